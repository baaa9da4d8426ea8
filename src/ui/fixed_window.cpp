#include "ui/fixed_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

void setUpFixedWindow(QWidget& window, const FixedWindow& spec)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint;
    if (spec.kind == FixedWindow::Kind::Window)
        flags |= Qt::WindowSystemMenuHint;
    window.setWindowFlags(flags);
    window.setObjectName(QString::fromUtf8(spec.objectName));
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowTitle(spec.title);
    window.setFixedSize(toPixels(spec.sizeTwips));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, spec.background);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    centreOnScreen(&window);
}

void keepAbove(QWidget* window, QWidget* owner)
{
    // A transient is kept above its owner by every window manager, also by
    // one that places a new window under the active one so as not to steal
    // the focus: no window opens hidden behind the one it came from. (On X11
    // Qt hands the link to the window manager for dialog-type windows only,
    // so every secondary window is made a Qt::Dialog.)
    if (!window || !owner || !window->isWindow() || owner == window)
        return;
    window->winId(); // the native windows, which carry the link
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void showInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace ui
