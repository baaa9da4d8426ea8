#include "ui/file_list_box.h"

#include "ui/menu_key.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    // Rows are fixed-width text: never shorten them with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListBox::changed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &FileListBox::changed);
}

void FileListBox::changed()
{
    if (quiet_)
        return;
    if (actionDepth_ > 0) {
        changedDuringAction_ = true;
        return;
    }
    emit selectionProcessingWanted();
}

template <class F>
void FileListBox::asOneAction(F&& handler)
{
    if (actionDepth_++ == 0)
        changedDuringAction_ = false;
    handler();
    if (--actionDepth_ == 0 && changedDuringAction_) {
        changedDuringAction_ = false;
        emit selectionProcessingWanted();
    }
}

void FileListBox::setRows(const QStringList& rows)
{
    quiet_ = true;
    clear();
    addItems(rows);
    setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    quiet_ = false;
}

int FileListBox::selectedCount() const
{
    return int(selectionModel()->selectedIndexes().size());
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    emit buttonPressed(event->button(), event->globalPosition().toPoint());
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    asOneAction([&] { QListWidget::mousePressEvent(event); });
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event)
{
    asOneAction([&] { QListWidget::mouseReleaseEvent(event); });
}

void FileListBox::mouseMoveEvent(QMouseEvent* event)
{
    asOneAction([&] { QListWidget::mouseMoveEvent(event); });
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (ui::isMenuKey(*event)) {
        const QRect row = visualRect(currentIndex());
        emit menuKeyPressed(viewport()->mapToGlobal(row.isValid() ? row.center() : QPoint(0, 0)));
        return;
    }
    asOneAction([&] { QListWidget::keyPressEvent(event); });
}

void FileListBox::focusInEvent(QFocusEvent* event)
{
    // The view makes the first row current when the focus comes in by the
    // keyboard; that is not a choice of the user's. Undo it, so that the
    // first arrow key goes to the first row and shows it.
    const bool hadCurrent = currentIndex().isValid();
    quiet_ = true;
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    quiet_ = false;
}

} // namespace ui
