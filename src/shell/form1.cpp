#include "shell/form1.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "browser/navigation.h"
#include "fileops/clipboard_commands.h"
#include "fileops/destination_dialog.h"
#include "fileops/folder_operations.h"
#include "fileops/rename_file.h"
#include "preview/selection.h"
#include "settings/advanced_dialog.h"
#include "settings/file_types_dialog.h"
#include "settings/form15.h"
#include "thumbnails/view_switch.h"
#include "viewer/launcher.h"
#include "tools/tool_commands.h"
#include "platform/clock.h"
#include "core/date_text.h"
#include "shell/form1_builder.h"
#include "shell/main_window_layout.h"
#include "shell/shutdown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace shell {

Form1::Form1(Services services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    File1 = new browser::FileList(services_.fs, this);
    File1->setObjectName(QStringLiteral("File1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &Form1::updateTitle);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(250);
    buildForm1(*this);
    showCommandStates(/*everyCommand=*/true);
    browser::wireNavigation(*this);
    preview::wireSelection(*this);
    viewer::wireLaunchers(*this);
    fileops::wireFileClipboard(*this);
    fileops::wireCopyAndMove(*this);
    settings::wireFileTypes(*this);
    settings::wireAdvancedSettings(*this);
    settings::wireSlideShowConfiguration(*this);
    fileops::wireRenaming(*this);
    fileops::wireFolderOperations(*this);
    tools::wireTools(*this);
    thumbnails::wireThumbnails(*this);
    setCommand(Action::Quit, [this](Origin) { runQuit(*this); });
    // The keyboard starts in the file list, where most of the work is done.
    List1->setFocus(Qt::OtherFocusReason);

    updateTitle();

    // The window's size is fixed: the control area under the menu bar.
    setFixedSize(toPixels(kControlAreaWidth), toPixels(kControlAreaHeight) + menuBar()->sizeHint().height());
    // The main window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

Form1::~Form1()
{
    qApp->removeEventFilter(this);
    // The other windows have no parent; none may outlive the main window.
    for (auto& [name, window] : forms_)
        delete window.data();
}

void Form1::showCommandStates(bool everyCommand)
{
    for (std::size_t i = 0; i < kCmdCount; ++i) {
        if (!everyCommand && !isGroupMember(static_cast<Cmd>(i)))
            continue;
        const bool on = commands_.isEnabled(static_cast<Cmd>(i));
        if (actions_[i])
            actions_[i]->setEnabled(on);
        if (buttons_[i])
            buttons_[i]->setEnabled(on);
    }
}

void Form1::setCommand(Action action, std::function<void(Origin)> handler)
{
    handlers_[action] = std::move(handler);
}

void Form1::runCommand(Action action, Origin origin)
{
    closeDetailedProperties();
    const auto it = handlers_.find(action);
    if (it != handlers_.end() && it->second)
        it->second(origin);
}

void Form1::closeDetailedProperties()
{
    unloadForms({"Form11", "Form13"});
}

void Form1::adopt(const QString& formName, QWidget* window)
{
    forms_[formName] = window;
    // A transient is kept above its owner by every window manager, also by
    // one that places a new window under the active one so as not to steal
    // the focus: no window opens hidden behind the one it came from. (On X11
    // Qt hands the link to the window manager for dialog-type windows only,
    // so every secondary window is made a Qt::Dialog.)
    QWidget* owner = frontWindow();
    if (!window || !window->isWindow() || owner == window)
        return;
    window->winId(); // the native windows, which carry the link
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

QWidget* Form1::frontWindow()
{
    if (!isHidden())
        return this;
    for (const char* name : {"Form6", "Form7"}) {
        QWidget* viewer = form(QString::fromUtf8(name));
        if (viewer && viewer->isVisible())
            return viewer;
    }
    return this;
}

QWidget* Form1::windowForMessages()
{
    if (lastShown_ && lastShown_->isVisible())
        return lastShown_;
    QWidget* active = QApplication::activeWindow();
    if (active && isAdopted(active) && active->isVisible())
        return active;
    return frontWindow();
}

bool Form1::isAdopted(const QObject* object) const
{
    return std::any_of(forms_.cbegin(), forms_.cend(), [object](const auto& entry) {
        return entry.second && entry.second == object;
    });
}

QWidget* Form1::form(const QString& formName) const
{
    const auto it = forms_.find(formName);
    return it == forms_.end() ? nullptr : it->second.data();
}

void Form1::unloadForms(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const auto it = forms_.find(QString::fromUtf8(name));
        if (it == forms_.end())
            continue;
        if (QWidget* w = it->second.data()) {
            w->close();
            w->deleteLater();
        }
        forms_.erase(it);
    }
}

void Form1::updateTitle()
{
    setWindowTitle(core::titleCaption(services_.clock.now()));
}

void Form1::useProgramColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(kWindowColour.r, kWindowColour.g, kWindowColour.b));
    setPalette(pal);
    setAutoFillBackground(true);
    centralWidget()->setAutoFillBackground(true);
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        closing_ = true;
        runMainWindowClosing(*this);
    }
    event->accept();
    emit ended();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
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
            const int step = key->key() == Qt::Key_Plus ? 1 : key->key() == Qt::Key_Minus ? -1 : 0;
            if (step != 0) {
                const int next = Slider1->value() + step;
                if (next >= Slider1->minimum() && next <= Slider1->maximum())
                    Slider1->setValue(next);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace shell
