#include "tools/keyboard_shortcuts_window.h"

#include "app/main_window_layout.h"
#include "tools/shortcuts_text.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace tools {

namespace {
using ui::toPixels;

QColor colour(app::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}
} // namespace

KeyboardShortcutsWindow::KeyboardShortcutsWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("keyboardShortcutsWindow"));
    setWindowTitle(QStringLiteral("Keyboard shortcuts"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(10905), toPixels(6000));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(app::kWindowColour));
    setPalette(pal);
    setAutoFillBackground(true);

    shortcutsBox = new QPlainTextEdit(this);
    shortcutsBox->setObjectName(QStringLiteral("shortcutsBox"));
    shortcutsBox->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    shortcutsBox->setGeometry(toPixels(240), toPixels(240), toPixels(10455), toPixels(5535));
    QPalette field = shortcutsBox->palette();
    field.setColor(QPalette::Base, colour(app::kFieldColour));
    field.setColor(QPalette::Text, Qt::black);
    shortcutsBox->setPalette(field);
    // "Andale Mono" 9.75 bold, or its fixed-width stand-in.
    ui::installFontSubstitutes();
    QFont font(QStringLiteral("Andale Mono"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    shortcutsBox->setFont(font);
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
    ui::centreOnScreen(this);
}

void KeyboardShortcutsWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(toPixels(120), toPixels(120)), QPoint(toPixels(10800), toPixels(5880))));
}

} // namespace tools
