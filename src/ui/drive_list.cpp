/*
 * Keeps a combo box of places in step with shown_, the index of the drive last reported. The box's
 * current index can move while the popup is browsed, but driveChanged fires only when shown_
 * changes. Each time the popup opens, reloadPlaces rebuilds the items.
 */
#include "ui/drive_list.h"

#include <QAbstractItemView>

namespace ui {

DriveList::DriveList(const platform::Places& places, QWidget* parent)
    : QComboBox(parent), places_(places)
{
    reloadPlaces();
    view()->setAccessibleName(QStringLiteral("Places"));
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Picking the drive already shown raises nothing.
        if (index == shown_)
            return;
        shown_ = index;
        emit driveChanged();
    });
}

platform::Place DriveList::drive() const
{
    // When no valid entry is shown, the home place stands in.
    if (shown_ < 0 || shown_ >= count())
        return places_.home();
    return {itemText(shown_), itemData(shown_).toString()};
}

void DriveList::setDrive(const platform::Place& place, bool silently)
{
    int index = findData(place.root);
    // A place that is not in the list is appended, so any place can be shown.
    if (index < 0) {
        addItem(place.label, place.root);
        index = count() - 1;
    }
    setCurrentIndex(index);
    if (index == shown_)
        return;
    shown_ = index;
    if (!silently)
        emit driveChanged();
}

void DriveList::reloadPlaces()
{
    const QString current = shown_ >= 0 ? itemData(shown_).toString() : QString();
    const QString currentLabel = shown_ >= 0 ? itemText(shown_) : QString();
    // Keeps the box's signals quiet while its items are cleared and added again.
    const QSignalBlocker block(this);
    clear();
    for (const platform::Place& p : places_.list())
        addItem(p.label, p.root);
    shown_ = current.isEmpty() ? -1 : findData(current);
    if (shown_ < 0 && !current.isEmpty()) {
        // The volume went away: keep showing it until the user picks another.
        addItem(currentLabel, current);
        shown_ = count() - 1;
    }
    setCurrentIndex(shown_);
}

void DriveList::showPopup()
{
    reloadPlaces();
    QComboBox::showPopup();
}

} // namespace ui
