#include "tools/keyboard_shortcuts_window.h"

#include "tools/shortcuts_text.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace tools {

namespace {
using ui::toPixels;
} // namespace

KeyboardShortcutsWindow::KeyboardShortcutsWindow()
{
    ui::setUpFixedWindow(*this, {.objectName = "keyboardShortcutsWindow",
                                 .title = QStringLiteral("Keyboard shortcuts"),
                                 .sizeTwips = {10905, 6000},
                                 .kind = ui::FixedWindow::Kind::Window});

    shortcutsBox = new QPlainTextEdit(this);
    shortcutsBox->setObjectName(QStringLiteral("shortcutsBox"));
    shortcutsBox->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    shortcutsBox->setGeometry(toPixels(QRect(240, 240, 10455, 5535)));
    QPalette field = shortcutsBox->palette();
    field.setColor(QPalette::Base, ui::kFieldColour);
    field.setColor(QPalette::Text, Qt::black);
    shortcutsBox->setPalette(field);
    shortcutsBox->setFont(ui::fontFor(ui::FontRole::LargeFixed));
    shortcutsBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The box is made to hold the whole text: no scroll bars.
    shortcutsBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    shortcutsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only and out of reach of the mouse and the keyboard, but not
    // disabled, so the text stays black and a screen reader still reads it.
    shortcutsBox->setReadOnly(true);
    shortcutsBox->setTextInteractionFlags(Qt::NoTextInteraction);
    shortcutsBox->setFocusPolicy(Qt::NoFocus);
    shortcutsBox->setPlainText(shortcutsText());
}

void KeyboardShortcutsWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(toPixels(QPoint(120, 120)), toPixels(QPoint(10800, 5880))));
}

} // namespace tools
