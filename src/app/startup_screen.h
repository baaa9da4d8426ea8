#pragma once
// The start-up screen: one 800 x 600 picture, centred, without a frame. It
// closes itself on the first tick of its one-second timer, which only comes
// once start-up has finished, and then shows the main window.
#include <QPointer>
#include <QWidget>

class QTimer;

namespace app {

class StartupScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartupScreen(QWidget* mainWindow);

private:
    QTimer* closeTimer_ = nullptr;
    QPointer<QWidget> mainWindow_;
};

} // namespace app
