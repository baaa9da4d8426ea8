/*
 * Gives the rename and folder dialogs their shared frame. FileDialog sets up a fixed window,
 * places labels, name boxes and buttons by twips, draws its framing lines, and signals when it is
 * activated or closed. NameBox caps typing at kMaxTypedName and turns Enter into its confirmed
 * signal. styleDialogButton is the one button style, also used by the destination dialog.
 */
#include "fileops/dialog_look.h"
#include "fileops/dialog_button.h"

#include "fileops/naming.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fileops {

namespace {
constexpr QColor kButtonColour{255, 192, 128};
} // namespace

FileDialog::FileDialog(const char* windowName, const QString& title, QSize sizeTwips, std::span<const QLine> lines)
    : lines_(lines)
{
    ui::setUpFixedWindow(*this, {.objectName = windowName, .title = title, .sizeTwips = sizeTwips});
}

QLabel* FileDialog::addLabel(const char* name, const QString& text, QRect place, bool heading)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(ui::toPixels(place));
    // Plain text keeps a label that shows a file name from reading the name as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    if (heading) {
        label->setFont(ui::fontFor(ui::FontRole::Header));
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

QLineEdit* FileDialog::addNameBox(const char* name, QRect place)
{
    auto* box = new NameBox(this);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(ui::toPixels(place));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, ui::kFieldColour);
    box->setPalette(pal);
    return box;
}

void styleDialogButton(QPushButton* button)
{
    button->setFont(ui::fontFor(ui::FontRole::Button));
    button->setFlat(true);
    button->setAutoDefault(false);
    const QColor face = kButtonColour;
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; padding: 0px; }"
                                         "QPushButton:pressed { background-color: %3; }"
                                         "QPushButton:focus { border: 1px dotted black; }")
                              .arg(face.name(), face.darker(160).name(), face.darker(115).name()));
}

QPushButton* FileDialog::addButton(const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(caption);
    button->setGeometry(ui::toPixels(place));
    styleDialogButton(button);
    return button;
}

bool FileDialog::event(QEvent* event)
{
    // Emitted on every activation, not only the first, and before the base class handles the
    // event.
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return QWidget::event(event);
}

void FileDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    for (const QLine& line : lines_)
        p.drawLine(ui::toPixels(line));
}

void FileDialog::closeEvent(QCloseEvent* event)
{
    emit closed();
    QWidget::closeEvent(event);
}

NameBox::NameBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(kMaxTypedName);
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    // Enter is swallowed here: confirmed is emitted and QLineEdit never sees the key, so its own
    // returnPressed does not fire from it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit confirmed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace fileops
