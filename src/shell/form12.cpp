#include "shell/form12.h"

#include "platform/notification_icon.h"
#include "shell/form1.h"
#include "shell/shutdown.h"
#include "tools/help_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

namespace shell {

Form12::Form12(Form1& form) : QWidget(nullptr), form_(form)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Form12"));
    mnuPopup = new QMenu(QStringLiteral("Systray Menu Popup Menu"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuAbout = mnuPopup->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    sep1 = mnuPopup->addSeparator();
    sep1->setObjectName(QStringLiteral("sep1"));
    mnuClose = mnuPopup->addAction(QStringLiteral("&Quit"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    // Quit is the default item, shown in bold.
    mnuPopup->setDefaultAction(mnuClose);

    // About leaves the main window as it is (the Detailed Properties
    // windows stay open), unlike the main window's own commands.
    connect(mnuAbout, &QAction::triggered, this, [this] { tools::showAbout(form_); });
    // Quit ends the program as the main window's Quit does; the main
    // window's closing then closes this window, which takes the icon away.
    connect(mnuClose, &QAction::triggered, this, [this] { runQuit(form_); });

    iconShown_ = form_.services().desktop.tray.add(QApplication::windowIcon(), mnuPopup);
}

Form12::~Form12()
{
    removeIcon();
}

void Form12::removeIcon()
{
    if (!iconShown_)
        return;
    form_.services().desktop.tray.remove();
    iconShown_ = false;
}

void Form12::closeEvent(QCloseEvent* event)
{
    removeIcon();
    event->accept();
}

bool loadForm12(Form1& form)
{
    auto* window = qobject_cast<Form12*>(form.form(QStringLiteral("Form12")));
    if (!window) {
        window = new Form12(form);
        form.adopt(QStringLiteral("Form12"), window);
    }
    return window->iconShown();
}

} // namespace shell
