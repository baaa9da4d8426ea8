#include "tools/form5.h"

#include "shell/fonts.h"
#include "shell/main_window_layout.h"
#include "shell/window_look.h"
#include "tools/shortcuts_text.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace tools {

namespace {
using shell::toPixels;

QColor colour(shell::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}
} // namespace

Form5::Form5()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Keyboard shortcuts"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(10905), toPixels(6000));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(shell::kWindowColour));
    setPalette(pal);
    setAutoFillBackground(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    Text1->setGeometry(toPixels(240), toPixels(240), toPixels(10455), toPixels(5535));
    QPalette field = Text1->palette();
    field.setColor(QPalette::Base, colour(shell::kFieldColour));
    field.setColor(QPalette::Text, Qt::black);
    Text1->setPalette(field);
    // "Andale Mono" 9.75 bold, or its fixed-width stand-in.
    shell::installFontSubstitutes();
    QFont font(QStringLiteral("Andale Mono"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    Text1->setFont(font);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The box is made to hold the whole text: no scroll bars.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only and out of reach of the mouse and the keyboard, but not
    // disabled, so the text stays black and a screen reader still reads it.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::NoTextInteraction);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setPlainText(shortcutsText());
    shell::centreOnScreen(this);
}

void Form5::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(toPixels(120), toPixels(120)), QPoint(toPixels(10800), toPixels(5880))));
}

} // namespace tools
