// What assistive tools get from the main window: the information lines are
// read as what they show and announce their changes (once per change, not
// once per timer tick), the buttons are reached by Tab from left to right,
// and the right-click menus open from the keyboard.
#include "support/x_server.h"
#include "support/accessibility_bus.h"
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/preview_part.h"
#include "app/settings_part.h"
#include "platform/media/scripted_media_player.h"
#include "tools/tool_commands.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace model;

namespace {

// Every name-changed event assistive tools would receive, by object name.
QStringList g_nameChanges;
void recordUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && event->object())
        g_nameChanges << event->object()->objectName();
}

QString nameOf(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }
QString descriptionOf(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void informationLinesReadAsShown_data();
    void informationLinesReadAsShown();
    void changesAnnouncedOncePerChange();
    void tabReachesButtonsLeftToRight();
    void menuKeysOpenRightClickMenus_data();
    void menuKeysOpenRightClickMenus();
    void propertiesTextReadAsShown();
    void windowsNamedByTheirCaptions();

private:
    void click(int row);
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<platform::media::ScriptedMediaPlayer> player_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestAccessibility::initTestCase()
{
    // The bridge goes active once it has reached the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(recordUpdate);
}

void TestAccessibility::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    player_ = std::make_unique<platform::media::ScriptedMediaPlayer>();
    env_->player = player_.get();
    dir_ = env_->home + "/Mixed";
    // Rows: 0 a.bmp, 1 b.mp3, 2 c.jpg
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(64, 48)));
    testing::TestEnv::put(dir_ + "/b.mp3", "ID3");
    QVERIFY(testing::writePicture(dir_ + "/c.jpg", QSize(210, 138)));
    QDir().mkpath(dir_ + "/Sub");
    app_ = env_->startIn(dir_, "*.bmp;*.mp3;*.jpg");
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    // No window manager here gives the focus: take it, as a click would.
    app_->window().activateWindow();
    QApplication::setActiveWindow(&app_->window());
    QTRY_VERIFY(app_->window().isActiveWindow());
    g_nameChanges.clear();
}

void TestAccessibility::cleanup()
{
    app_.reset();
    player_.reset();
    env_.reset();
}

void TestAccessibility::click(int row)
{
    const QPoint at = app_->controls().fileList->visualItemRect(app_->controls().fileList->item(row)).center();
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::LeftButton, {}, at);
}

void TestAccessibility::informationLinesReadAsShown_data()
{
    QTest::addColumn<int>("row"); // -1: the folder as opened
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("previewLine");

    QTest::newRow("folder opened") << -1 << false << " 3 objects in folder " << "Size in pixels :     64x48";
    QTest::newRow("photo selected") << 2 << false << " 3 objects in folder -  1 object selected"
                                    << "Size in pixels :     210x138";
    QTest::newRow("sound playing") << 1 << true << " 3 objects in folder -  1 object selected"
                                   << "Elapsed time : 1' 5' Duration : 3' 41'";
}

void TestAccessibility::informationLinesReadAsShown()
{
    QFETCH(int, row);
    QFETCH(bool, playing);
    QFETCH(QString, countLine);
    QFETCH(QString, previewLine);
    if (row >= 0) {
        player_->setClip(221);
        click(row);
    }
    if (playing) {
        player_->startPlaying();
        player_->setElapsed(65.4);
        QTRY_COMPARE_WITH_TIMEOUT(app_->controls().previewCaption->text(), previewLine, 1000);
    }
    QCOMPARE(app_->controls().countLine->text(), countLine);
    QCOMPARE(app_->controls().previewCaption->text(), previewLine);
    // Read exactly as painted, spaces kept; the role is the description.
    QCOMPARE(nameOf(app_->controls().countLine), countLine);
    QCOMPARE(nameOf(app_->controls().previewCaption), previewLine);
    QCOMPARE(descriptionOf(app_->controls().countLine), QStringLiteral("Folder count"));
    QCOMPARE(descriptionOf(app_->controls().previewCaption), QStringLiteral("Preview information"));
}

void TestAccessibility::changesAnnouncedOncePerChange()
{
    click(2);
    QCOMPARE(g_nameChanges.count(QStringLiteral("countLine")), 1);
    QCOMPARE(g_nameChanges.count(QStringLiteral("previewCaption")), 1);

    // While a clip plays the time line is rewritten four times a second; a
    // listener is told only when the words change.
    player_->setClip(221);
    click(1);
    player_->startPlaying();
    player_->setElapsed(10.2);
    QTRY_COMPARE_WITH_TIMEOUT(app_->controls().previewCaption->text(), QStringLiteral("Elapsed time : 0' 10' Duration : 3' 41'"),
                              1000);
    g_nameChanges.clear();
    QTest::qWait(1100); // four ticks or more, the same second
    QCOMPARE(g_nameChanges.count(QStringLiteral("previewCaption")), 0);
    player_->setElapsed(11.2);
    QTRY_COMPARE_WITH_TIMEOUT(app_->controls().previewCaption->text(), QStringLiteral("Elapsed time : 0' 11' Duration : 3' 41'"),
                              1000);
    QTest::qWait(600);
    QCOMPARE(g_nameChanges.count(QStringLiteral("previewCaption")), 1);
}

void TestAccessibility::tabReachesButtonsLeftToRight()
{
    click(0); // a picture selected: most buttons are enabled
    QList<QPushButton*> expected;
    for (QPushButton* b : app_->window().findChildren<QPushButton*>()) {
        if (b->objectName().endsWith(u"Button") && b->isVisible() && b->isEnabled())
            expected << b;
    }
    std::sort(expected.begin(), expected.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QVERIFY(expected.size() >= 8);

    app_->controls().fileList->setFocus(Qt::TabFocusReason);
    QList<QPushButton*> reached;
    for (int i = 0; i < 40 && reached.size() < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()))
            reached << b;
    }
    QCOMPARE(reached, expected);
}

void TestAccessibility::menuKeysOpenRightClickMenus_data()
{
    QTest::addColumn<bool>("inList");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("list, Menu key") << true << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("list, Shift+F10") << true << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("tree, Menu key") << false << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("tree, Shift+F10") << false << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestAccessibility::menuKeysOpenRightClickMenus()
{
    QFETCH(bool, inList);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget* target = inList ? static_cast<QWidget*>(app_->controls().fileList) : static_cast<QWidget*>(app_->controls().folderTree);
    QMenu* menu = inList ? app_->controls().fileListMenu : app_->controls().folderTreeMenu;
    if (inList) {
        // With nothing selected and no paste to offer, the list has no menu.
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!menu->isVisible());
        click(0);
    } else {
        app_->controls().folderTree->setCurrentItem(app_->controls().folderTree->topLevelItem(0));
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->defaultAction());
    menu->close();
}

void TestAccessibility::propertiesTextReadAsShown()
{
    click(0);
    app_->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    QWidget* window = app_->preview().properties.pictureWindow().get();
    QVERIFY(window);
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("propertiesText"));
    QVERIFY(box);
    QVERIFY(box->toPlainText().contains(QStringLiteral("Dimensions : 64x48")));
    QCOMPARE(nameOf(box), box->toPlainText());
    QCOMPARE(descriptionOf(box), QStringLiteral("Properties of the file"));
}

void TestAccessibility::windowsNamedByTheirCaptions()
{
    // The main window's caption is the title-bar clock: its name is the
    // caption as it is now, not a fixed text.
    QVERIFY(nameOf(&app_->window()).startsWith(QStringLiteral("Brannock's Picture Viewer  --  ")));
    QVERIFY(nameOf(&app_->window()).endsWith(QStringLiteral("15:09:26")));
    QCOMPARE(nameOf(&app_->window()), app_->window().windowTitle());

    click(0);
    app_->runCommand(Action::FileTypes, Origin::Menu);
    QCOMPARE(nameOf(app_->settings().dialogs.fileTypesDialog().get()), QStringLiteral("File types"));
    app_->runCommand(Action::KeyboardShortcuts, Origin::Menu);
    QCOMPARE(nameOf(app_->tools().keyboardShortcutsWindow().get()), QStringLiteral("Keyboard shortcuts"));
    app_->action(CommandId::FileListDetailedPropertiesItem)->trigger();
    QCOMPARE(nameOf(app_->preview().properties.pictureWindow().get()),
             QStringLiteral("Detailed Properties"));
}

// Runs on a real X server with Qt's AT-SPI bridge connected, as a desktop
// session with a screen reader would.
int main(int argc, char** argv)
{
    testing::XServer display;
    testing::AccessibilityBus bus;
    if (!bus.started())
        qFatal("dbus-daemon could not start a session bus");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessibility.moc"
