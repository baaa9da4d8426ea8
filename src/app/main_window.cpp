/*
 * Runs the program's main window. The constructor starts a title clock and calls buildMainWindow
 * to fill the controls, actions and buttons. It then copies the command states onto them and
 * refreshes them on each change. Every menu item and button reaches runCommand, which calls the
 * before-every-command hook and then the handler registered for the action. finishSetUp must come
 * after the features are wired; it fixes the size and installs the application-wide event filter,
 * which the destructor removes. The same filter records the dialog last shown, so that messages
 * can be placed over it.
 */
#include "app/main_window.h"

#include "app/main_window_builder.h"
#include "app/main_window_layout.h"
#include "core/date_text.h"
#include "model/listing.h"
#include "platform/clock.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"
#include "ui/window_set.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace app {

// The flags include no maximize button, which suits the size that finishSetUp later fixes.
MainWindow::MainWindow(model::CommandStates& commands, platform::Clock& clock, platform::MediaPlayer& player,
                       platform::Places& places, platform::FileSystem& fs, model::Listing& listing,
                       const ui::WindowSet& windowSet)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      commands_(commands),
      windowSet_(windowSet),
      clock_(clock)
{
    setObjectName(QStringLiteral("mainWindow"));
    controls_.titleClock = new QTimer(this);
    controls_.titleClock->setObjectName(QStringLiteral("titleClock"));
    // The title is rebuilt from the clock every 250 ms, four times a second.
    controls_.titleClock->setInterval(250);
    connect(controls_.titleClock, &QTimer::timeout, this, &MainWindow::updateTitle);
    controls_.titleClock->start();
    controls_.timeLineTimer = new QTimer(this);
    controls_.timeLineTimer->setObjectName(QStringLiteral("timeLineTimer"));
    // The timer is only created and timed here; nothing in this file starts it.
    controls_.timeLineTimer->setInterval(250);
    buildMainWindow(*this, fs, places, player, listing);
    // The first pass sets every bound action and button, overriding the enabled flags from the
    // tables. Later changes refresh only the commands that are switched by a group.
    showCommandStates(/*everyCommand=*/true);
    connect(&commands_, &model::CommandStates::changed, this, [this] { showCommandStates(); });
}

void MainWindow::finishSetUp()
{
    // The keyboard starts in the file list, where most of the work is done.
    controls_.fileList->setFocus(Qt::OtherFocusReason);

    // The title is set at once, so it does not stay empty until the clock's first tick.
    updateTitle();

    // The window's size is fixed: the control area under the menu bar.
    setFixedSize(ui::toPixels(kControlAreaWidth), ui::toPixels(kControlAreaHeight) + menuBar()->sizeHint().height());
    // The main window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The filter is removed here so the application never sends events through a window that is
    // being destroyed.
    qApp->removeEventFilter(this);
}

void MainWindow::showCommandStates(bool everyCommand)
{
    // Slot i of actions_ and buttons_ belongs to the command whose id is i. An empty slot means
    // that command has no menu item or no button.
    for (std::size_t i = 0; i < model::kCommandCount; ++i) {
        if (!everyCommand && !model::isSwitchedByGroup(static_cast<model::CommandId>(i)))
            continue;
        const bool on = commands_.isEnabled(static_cast<model::CommandId>(i));
        if (actions_[i])
            actions_[i]->setEnabled(on);
        if (buttons_[i])
            buttons_[i]->setEnabled(on);
    }
}

void MainWindow::setCommand(model::Action action, std::function<void(model::Origin)> handler)
{
    handlers_[action] = std::move(handler);
}

void MainWindow::runCommand(model::Action action, model::Origin origin)
{
    // The hook runs even when no handler is registered for the action.
    if (beforeEveryCommand_)
        beforeEveryCommand_();
    const auto it = handlers_.find(action);
    // An unknown action or an empty handler does nothing.
    if (it != handlers_.end() && it->second)
        it->second(origin);
}

void MainWindow::popupFileListMenu(const QPoint& globalPos, model::CommandId defaultItem)
{
    // The caller's item becomes the menu's default action, which styles usually draw in bold.
    controls_.fileListMenu->setDefaultAction(action(defaultItem));
    controls_.fileListMenu->popup(globalPos);
}

void MainWindow::popupFolderTreeMenu(const QPoint& globalPos)
{
    controls_.folderTreeMenu->setDefaultAction(action(model::CommandId::FolderTreeNewFolderItem));
    controls_.folderTreeMenu->popup(globalPos);
}

QWidget* MainWindow::frontWindow()
{
    // While the main window is visible, or no viewer source is set, the main window is the front
    // window. A hidden main window hands over to the viewer, or falls back to itself when the
    // viewer source returns nullptr.
    if (!isHidden() || !shownViewer_)
        return this;
    QWidget* viewer = shownViewer_();
    return viewer ? viewer : this;
}

QWidget* MainWindow::windowForMessages()
{
    // lastShown_ is a QPointer, so a destroyed dialog reads as null and is passed over.
    if (lastShown_ && lastShown_->isVisible())
        return lastShown_;
    QWidget* active = QApplication::activeWindow();
    // Only the program's own windows count; an active window that is not in the window set falls
    // through.
    if (active && isAdopted(active) && active->isVisible())
        return active;
    return frontWindow();
}

bool MainWindow::isAdopted(const QObject* object) const
{
    return windowSet_.holds(object);
}

void MainWindow::updateTitle()
{
    setWindowTitle(core::titleCaption(clock_.now()));
}

void MainWindow::useProgramColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);
    centralWidget()->setAutoFillBackground(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A repeated close event does not emit closing again, but ended is emitted each time.
    if (!closing_) {
        closing_ = true;
        emit closing();
    }
    event->accept();
    emit ended();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Which window came last to the front: one of the program's dialogs and
    // viewers shown, or the main window activated.
    if (event->type() == QEvent::WindowActivate && watched == this)
        lastShown_ = nullptr;
    else if (event->type() == QEvent::Show && isAdopted(watched)
             && static_cast<QWidget*>(watched)->windowType() == Qt::Dialog)
        lastShown_ = static_cast<QWidget*>(watched);
    // The keypad's plus and minus keys move the volume slider one position,
    // whichever control of the window has the focus.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::KeypadModifier) {
            // Keypad plus gives +1 and keypad minus gives -1. Any other keypad key gives 0 and
            // goes on to its target.
            const int step = key->key() == Qt::Key_Plus ? 1 : key->key() == Qt::Key_Minus ? -1 : 0;
            if (step != 0) {
                const int next = controls_.volumeSlider->value() + step;
                // Example: with the slider at 10, its maximum, plus gives 11. That is out of
                // range, so the value stays at 10.
                if (next >= controls_.volumeSlider->minimum() && next <= controls_.volumeSlider->maximum())
                    controls_.volumeSlider->setValue(next);
                // The key is consumed even at the ends of the range, so the focused control never
                // sees keypad plus or minus.
                return true;
            }
        }
    }
    // Every other event goes on to its target unchanged.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
