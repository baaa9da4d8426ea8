// The notification-area icon: put there at start-up with its menu, About
// opening the About window, Quit ending the program as the main window's
// Quit does, and the icon gone before the program ends. A desktop without a
// notification area runs the program without it, saying nothing.
#include "support/driving.h"
#include "support/test_env.h"

#include "app/tray_icon.h"
#include "tools/tool_commands.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace app;

class TestNotificationIcon : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void iconWithItsMenu();
    void aboutOpensAboutWindow();
    void quitEndsTheProgram();
    void noNotificationArea();

private:
    void start();
    TrayIcon* trayIcon() const { return app_->trayIcon().get(); }
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
};

void TestNotificationIcon::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    QDir().mkpath(env_->home + "/Holiday");
}

void TestNotificationIcon::start()
{
    testing::TestEnv::put(env_->entry(core::ProgramFile::AdvancedSettings), "\"0011\"\r\n");
    app_ = env_->makeForm();
    runStartup(*app_);
}

void TestNotificationIcon::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestNotificationIcon::iconWithItsMenu()
{
    start();
    QVERIFY(env_->tray.shown);
    QMenu* menu = env_->tray.menu;
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QStringLiteral("&About"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QStringLiteral("&Quit"));
    // Quit is the default item, which the menu shows in bold.
    QCOMPARE(menu->defaultAction(), items[2]);
    QCOMPARE(trayIcon()->quitItem, items[2]);
    // The window that holds the icon is never shown.
    QVERIFY(!trayIcon()->isVisible());
}

void TestNotificationIcon::aboutOpensAboutWindow()
{
    start();
    const QString folderBefore = app_->controls().folderTree->folder();
    trayIcon()->aboutItem->trigger();
    tools::AboutWindow* about = app_->tools().aboutWindow().get();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    // The main window stays as it was.
    QVERIFY(app_->window().isVisible());
    QCOMPARE(app_->controls().folderTree->folder(), folderBefore);
    QVERIFY(env_->tray.shown);
}

void TestNotificationIcon::quitEndsTheProgram()
{
    start();
    const QString work = env_->entry(core::ProgramFile::WorkFolder);
    const QString thumbs = env_->entry(core::ProgramFile::ThumbnailFolder);
    testing::TestEnv::put(work + "a.bmp", "copy");
    testing::TestEnv::put(thumbs + "0.bmp", "thumb");
    testing::clickFolder(*app_, env_->home + "/Holiday");

    bool iconGoneAtEnd = false;
    QObject::connect(&app_->window(), &MainWindow::ended, [this, &iconGoneAtEnd] { iconGoneAtEnd = !env_->tray.shown; });
    QSignalSpy ended(&app_->window(), &MainWindow::ended);
    env_->tray.menu->defaultAction()->trigger();

    QCOMPARE(ended.count(), 1);
    QVERIFY(iconGoneAtEnd);
    QVERIFY(!app_->window().isVisible());
    QVERIFY(!QFile::exists(work + "a.bmp"));
    QVERIFY(!QFile::exists(thumbs + "0.bmp"));
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::LastFolder)),
             "\"" + QDir::cleanPath(env_->home + "/Holiday").toUtf8() + "\"\r\n");
}

void TestNotificationIcon::noNotificationArea()
{
    env_->tray.available = false;
    start();
    QVERIFY(!env_->tray.shown);
    QVERIFY(env_->boxes.asked().isEmpty());
    QVERIFY(app_->window().isVisible());
    QVERIFY(trayIcon());
    // Closing still ends the program.
    QSignalSpy ended(&app_->window(), &MainWindow::ended);
    app_->window().close();
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(TestNotificationIcon)
#include "tst_notification_icon.moc"
