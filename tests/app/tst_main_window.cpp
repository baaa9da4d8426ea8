// The main window as the user first meets it: controls, colours, menus with
// their captions, shortcuts and states, the two right-click menus, the title
// clock, the keypad volume keys and the names a screen reader announces.
#include "support/test_env.h"

#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"
#include "ui/picture_box.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

using namespace app;
using namespace model;

// Each test function and each data row gets a fresh environment and program from init; cleanup
// drops app_ before env_, the reverse of the order init makes them in.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void colours();
    void fixedPitchList();
    void menuBar();
    void rightClickMenus();
    void oneCommandPerAction();
    void titleClock();
    void keypadMovesVolume();
    void everyControlHasAnAccessibleName();
    void menuItemsAreNamed_data();
    void menuItemsAreNamed();

private:
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
};

void TestMainWindow::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    // init shows no window: controls checks visibility with isVisibleTo, which needs none shown,
    // and keypadMovesVolume shows the window itself before it sends keys.
    app_ = env_->makeForm();
}

void TestMainWindow::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestMainWindow::controls_data()
{
    // One row per control, looked up by object name; geometry is compared in pixels against the
    // control's own geometry, and an empty tooltip means no tooltip is set.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // pixels
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("drive list") << "driveList" << QRect(8, 8, 153, 20) << true << true << "" << "";
    QTest::newRow("folder tree") << "folderTree" << QRect(8, 32, 353, 351) << true << true << "" << "";
    QTest::newRow("preview box") << "previewBox" << QRect(8, 392, 353, 313) << true << true << "" << "";
    QTest::newRow("information line") << "previewCaption" << QRect(8, 706, 353, 17) << true << true << "" << "";
    // In the fresh program the volume slider and STOP start hidden, and among the buttons only
    // REFRESH starts enabled.
    QTest::newRow("volume") << "volumeSlider" << QRect(168, 8, 153, 18) << false << true << "" << "";
    QTest::newRow("STOP") << "stopButton" << QRect(328, 8, 33, 19) << false << false << "STOP" << "";
    QTest::newRow("CUT") << "cutButton" << QRect(376, 8, 49, 19) << true << false << "CUT" << "Couper";
    QTest::newRow("MOVE") << "moveToButton" << QRect(424, 8, 65, 19) << true << false << "MOVE" << "Dossier suivant";
    QTest::newRow("COPY") << "copyButton" << QRect(496, 8, 49, 19) << true << false << "COPY" << "";
    QTest::newRow("COPY TO") << "copyToButton" << QRect(544, 8, 81, 19) << true << false << "COPY TO"
                             << u"Dossier précédent"_qs;
    QTest::newRow("PASTE") << "pasteButton" << QRect(632, 8, 49, 19) << true << false << "PASTE" << "";
    QTest::newRow("delete") << "deleteButton" << QRect(688, 8, 25, 19) << true << false << u"×"_qs << "Supprimer";
    QTest::newRow("RENAME") << "renameButton" << QRect(720, 8, 65, 19) << true << false << "RENAME" << "";
    QTest::newRow("REFRESH") << "refreshButton" << QRect(792, 8, 73, 19) << true << true << "REFRESH" << "";
    QTest::newRow("FULL SCREEN") << "fullScreenButton" << QRect(872, 8, 81, 19) << true << false << "FULL SCREEN" << "";
    QTest::newRow("VIEW") << "viewButton" << QRect(960, 8, 41, 19) << true << false << "VIEW"
                          << "Alterner entre une liste et des diapositives";
    QTest::newRow("File header") << "fileHeader" << QRect(488, 40, 49, 17) << true << true << "File" << "";
    QTest::newRow("Size header") << "sizeHeader" << QRect(648, 40, 49, 17) << true << true << "Size" << "";
    QTest::newRow("Date header") << "dateHeader" << QRect(736, 40, 89, 17) << true << true << "Date and time" << "";
    QTest::newRow("Attribute header") << "attributeHeader" << QRect(864, 40, 49, 17) << true << true << "Attribute"
                                      << "";
    QTest::newRow("Extension header") << "extensionHeader" << QRect(928, 40, 65, 17) << true << true << "Extension"
                                      << "";
    QTest::newRow("file list") << "fileList" << QRect(368, 56, 633, 646) << true << true << "" << "";
    // The thumbnail grid covers the same columns as the headers and file list, x 368 and width
    // 633, but starts hidden, so the list is what shows first.
    QTest::newRow("thumbnails") << "thumbnailGrid" << QRect(368, 32, 633, 673) << false << true << "" << "";
    // Inside a picture box places count from its drawing area, one pixel in.
    QTest::newRow("thumbnail scroll bar") << "pageScrollBar" << QRect(617, 1, 17, 673) << false << true << "" << "";
    // The progress bar and the count line share the strip below the list; only the count line
    // starts visible.
    QTest::newRow("progress bar") << "thumbnailProgress" << QRect(368, 708, 633, 11) << false << true << "" << "";
    QTest::newRow("count line") << "countLine" << QRect(368, 706, 633, 17) << true << true << "" << "";
    QTest::newRow("sound animation") << "soundAnimation" << QRect(25, 9, 300, 300) << false << true << "" << "";
    // The player's surface is hidden and disabled at rest, at a 2 by 2 size.
    QTest::newRow("player at rest") << "videoSurface" << QRect(1, 1, 2, 2) << false << false << "" << "";
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    // findChild searches all descendants, so a control nested inside another widget is found too;
    // a missing one fails with its object name as the message.
    auto* w = app_->window().findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    // isVisibleTo tells whether the control would show once the window shows, which holds while
    // the window itself is still hidden.
    QCOMPARE(w->isVisibleTo(&app_->window()), visible);
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(w->toolTip(), tooltip);
    // The text column is checked only for buttons and labels; for any other widget it is not
    // compared.
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), text);
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), text);
}

void TestMainWindow::colours()
{
    // The 353 by 313 preview box has a 351 by 311 drawing area, one pixel in on each side; its
    // centre pixel, at 175 and 155, starts black.
    QCOMPARE(app_->controls().previewBox->drawingSize(), QSize(351, 311));
    QCOMPARE(app_->controls().previewBox->content().pixelColor(175, 155), QColor(Qt::black));
    // One field colour is expected on the file list, the folder tree and the drive list alike.
    const QColor field(255, 224, 192);
    QCOMPARE(app_->controls().fileList->palette().color(QPalette::Base), field);
    QCOMPARE(app_->controls().folderTree->palette().color(QPalette::Base), field);
    QCOMPARE(app_->controls().driveList->palette().color(QPalette::Base), field);
    QCOMPARE(app_->controls().countLine->palette().color(QPalette::WindowText), QColor(64, 0, 64));
    // The rename button's colour is looked for in its style sheet, not its palette, as the
    // colour's #rrggbb name inside the sheet text.
    QVERIFY(app_->button(CommandId::RenameButton)->styleSheet().contains(QColor(255, 128, 0).name()));
    // The window takes the program's colour when start-up asks for it.
    app_->window().useProgramColour();
    QCOMPARE(app_->window().palette().color(QPalette::Window), QColor(250, 210, 150));
}

void TestMainWindow::fixedPitchList()
{
    // The rows' columns only line up in a fixed-pitch font.
    const QFontInfo info(app_->controls().fileList->font());
    QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
    const QFontMetrics m(app_->controls().fileList->font());
    // Equal widths for five narrow and five wide letters show the fixed pitch in practice, not
    // only as QFontInfo reports it.
    QCOMPARE(m.horizontalAdvance(QStringLiteral("iiiii")), m.horizontalAdvance(QStringLiteral("WWWWW")));
}

// expected is one flat table: each menu title row is followed by its items in order, and a row
// with an empty caption stands for a separator.
void TestMainWindow::menuBar()
{
    struct Row {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    };
    // clang-format off
    const Row expected[] = {
        {"fileMenu", "&File", "", true},
        {"printItem", "&Print", "Ctrl+P", false}, {"", "", "", true},
        {"newFolderItem", "&New folder", "Ctrl+N", true}, {"renameFolderItem", "&Rename folder", "", false},
        {"deleteFolderItem", "&Delete folder", "", false}, {"", "", "", true},
        {"selectAllItem", "&Select all", "Ctrl+A", false}, {"", "", "", true},
        {"deselectAllItem", "D&eselect all", "Ctrl+D", false}, {"", "", "", true},
        {"quitItem", "&Quit", "Ctrl+Q", true},
        {"editMenu", "&Edit", "", false},
        {"cutItem", "&Cut", "Ctrl+X", false}, {"copyItem", "C&opy", "Ctrl+C", false},
        {"pasteItem", "&Paste", "Ctrl+V", false}, {"", "", "", true},
        {"deleteItem", "&Delete", "Del", false}, {"copyToItem", "Co&py to", "", false},
        {"moveToItem", "&Move to", "", false}, {"", "", "", true},
        {"renameItem", "&Rename", "F2", false}, {"renameSeriesItem", "R&ename series", "", false},
        {"viewMenu", "&View", "", true},
        {"refreshItem", "&Refresh", "F5", true}, {"", "", "", true},
        {"fullScreenItem", "&Full screen", "F6", false}, {"", "", "", true},
        {"thumbnailsItem", "&Thumbnails", "F11", false}, {"sortedListItem", "&Sorted list", "F12", false},
        {"toolsMenu", "&Tools", "", false},
        {"slideShowItem", "&Slide show", "Ctrl+Z", false}, {"", "", "", true},
        {"wallpaperItem", "&Wallpaper", "Ctrl+W", false},
        {"optionsMenu", "&Options", "", true},
        {"fileTypesItem", "&File types", "", true}, {"", "", "", true},
        {"slideShowConfigurationItem", "&Slide show configuration", "", true}, {"", "", "", true},
        {"advancedItem", "&Advanced", "", true},
        {"helpMenu", "&Help", "", true},
        {"keyboardShortcutsItem", "&Keyboard shortcuts and informations", "F1", true}, {"", "", "", true},
        {"aboutItem", "&About", "", true},
    };
    // clang-format on
    QStringList seen;
    for (QAction* title : app_->window().menuBar()->actions()) {
        seen << title->objectName();
        // After a title is appended, seen's size is that title's place in expected plus one; e.g.
        // the first title makes seen one long and reads expected[0], the File menu.
        QCOMPARE(title->text(), QString::fromUtf8(expected[seen.size() - 1].caption));
        QCOMPARE(title->isEnabled(), expected[seen.size() - 1].enabled);
        for (QAction* item : title->menu()->actions()) {
            // Read before the item is appended, so seen.size() points at the item's own row; for
            // the File menu's first item that is expected[1], Print.
            const Row& row = expected[seen.size()];
            seen << item->objectName();
            QCOMPARE(item->objectName(), QString::fromUtf8(row.name));
            // A separator's row has an empty caption; for separators only the object name and this
            // flag are compared.
            QCOMPARE(item->isSeparator(), !*row.caption);
            if (item->isSeparator())
                continue;
            QCOMPARE(item->text(), QString::fromUtf8(row.caption));
            QCOMPARE(item->shortcut(), QKeySequence(QString::fromUtf8(row.shortcut)));
            QCOMPARE(item->isEnabled(), row.enabled);
            QVERIFY(item->isVisible());
        }
    }
    // The loops only check what the menu bar holds, so this count catches rows of expected that no
    // title or item reached.
    QCOMPARE(seen.size(), int(std::size(expected)));
}

void TestMainWindow::rightClickMenus()
{
    // Flattens a menu to one string per action: "-" for a separator, otherwise its caption with "
    // (off)" added when it is disabled.
    auto captions = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
        return out;
    };
    QCOMPARE(app_->controls().fileListMenu->title(), QStringLiteral("Souris"));
    // With nothing selected, every entry of the file list's menu is off.
    QCOMPARE(captions(app_->controls().fileListMenu),
             (QStringList{"Print (off)", "-", "Cut (off)", "Copy (off)", "Paste (off)", "-", "Delete (off)",
                          "Copy to (off)", "Move to (off)", "-", "Rename (off)", "Rename series (off)", "-",
                          "Select all (off)", "Deselect all (off)", "-", "Wallpaper (off)", "-",
                          "Detailed properties (off)"}));
    QCOMPARE(app_->controls().folderTreeMenu->title(), QStringLiteral("Souris_dossier"));
    // In the folder tree's menu only New folder is enabled, as in the File menu.
    QCOMPARE(captions(app_->controls().folderTreeMenu),
             (QStringList{"New folder", "-", "Rename folder (off)", "Delete folder (off)"}));
    // Neither appears in the menu bar.
    for (QAction* title : app_->window().menuBar()->actions()) {
        QVERIFY(title->menu() != app_->controls().fileListMenu);
        QVERIFY(title->menu() != app_->controls().folderTreeMenu);
    }
}

void TestMainWindow::oneCommandPerAction()
{
    QList<Origin> runs;
    // Cut's handler is replaced by one that records the origin of each run, so the test sees how
    // many runs there were and where each came from.
    app_->setCommand(Action::Cut, [&](Origin o) { runs << o; });
    // Make the three cut commands clickable, as a selection does.
    app_->commands().apply(events::SelectionChanged{1, 1, core::FileKind::Picture});
    app_->action(CommandId::CutItem)->trigger();
    app_->action(CommandId::FileListCutItem)->trigger();
    QTest::mouseClick(app_->button(CommandId::CutButton), Qt::LeftButton);
    // Both menu entries, the menu bar's and the file list's, report Menu; only the button reports
    // Button.
    QCOMPARE(runs, (QList<Origin>{Origin::Menu, Origin::Menu, Origin::Button}));

    // The window shows each state change of the groups.
    QVERIFY(app_->button(CommandId::RenameButton)->isEnabled());
    QVERIFY(app_->action(CommandId::EditMenu)->isEnabled());
    // A ListBuilt event with zero counts and false turns the rename button and the Edit menu off
    // again.
    app_->commands().apply(events::ListBuilt{0, 0, false});
    QVERIFY(!app_->button(CommandId::RenameButton)->isEnabled());
    QVERIFY(!app_->action(CommandId::EditMenu)->isEnabled());
}

// The title is driven by the test clock held in env_, not by the wall clock.
void TestMainWindow::titleClock()
{
    // The tests run in the C locale: Qt's C short date ("d MMM yyyy") and
    // long time, without the time zone.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    // The clock starts 100 ms before midnight at the turn of a year, so the next tick changes the
    // day, the month and the year together.
    const QDateTime before(QDate(2026, 12, 31), QTime(23, 59, 59, 900));
    env_->clock.set(before);
    app_->window().updateTitle();
    QCOMPARE(app_->window().windowTitle(), QStringLiteral("Brannock's Picture Viewer  --  31 Dec 2026  --  23:59:59"));

    // At midnight the next tick of the clock timer writes the new date.
    env_->clock.set(before.addMSecs(200));
    QVERIFY(app_->controls().titleClock->isActive());
    // With a 250 ms timer the new title is due within one tick of moving the clock; the 5000 ms
    // timeout only bounds a slow run.
    QCOMPARE(app_->controls().titleClock->interval(), 250);
    const QString midnight = QStringLiteral("Brannock's Picture Viewer  --  1 Jan 2027  --  00:00:00");
    // 200 ms on from 23:59:59.900 is 00:00:00.100, which the long time format shows as 00:00:00.
    QTRY_COMPARE_WITH_TIMEOUT(app_->window().windowTitle(), midnight, 5000);
}

// Keypad plus and minus move the volume one step from its start at 5, whether the file list or the
// folder tree gets the key.
void TestMainWindow::keypadMovesVolume()
{
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    QCOMPARE(app_->controls().volumeSlider->value(), 5);
    QTest::keyClick(app_->controls().fileList, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(app_->controls().volumeSlider->value(), 6);
    // Eight more presses from 6 would reach 14; the slider stops at 10.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(app_->controls().folderTree, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(app_->controls().volumeSlider->value(), 10); // never past the top
    // Twelve presses from 10 would reach -2; the slider stops at 0.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(app_->controls().fileList, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(app_->controls().volumeSlider->value(), 0);
    // The main keyboard's plus is not the volume key.
    QTest::keyClick(app_->controls().fileList, Qt::Key_Plus);
    // Without the KeypadModifier the same key code leaves the volume where it was.
    QCOMPARE(app_->controls().volumeSlider->value(), 0);
}

void TestMainWindow::everyControlHasAnAccessibleName()
{
    QStringList unnamed;
    // Only controls the window would show, with an object name and not one of Qt's own qt_
    // widgets, must offer a screen reader a name or a description.
    for (QWidget* w : app_->window().findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&app_->window()) || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // An information line is read as what it shows, empty while it shows
        // nothing; its role is in its description.
        const bool named = a && (!a->text(QAccessible::Name).isEmpty() || !a->text(QAccessible::Description).isEmpty());
        if (!named)
            unnamed << w->objectName();
    }
    // Every unnamed control is listed in one failure message instead of the test stopping at the
    // first.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    // The accessible name is not the object name: fileList reads as File list, and deleteButton,
    // whose text is ×, reads as Delete.
    QCOMPARE(QAccessible::queryAccessibleInterface(app_->controls().fileList)->text(QAccessible::Name),
             QStringLiteral("File list"));
    QCOMPARE(QAccessible::queryAccessibleInterface(app_->button(CommandId::DeleteButton))->text(QAccessible::Name),
             QStringLiteral("Delete"));
}

void TestMainWindow::menuItemsAreNamed_data()
{
    // One row per kind of menu: the Edit menu in the menu bar, the file list's right-click menu
    // and the folder tree's right-click menu.
    QTest::addColumn<CommandId>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Edit menu: Cut") << CommandId::CutItem << "Cut";
    QTest::newRow("file list's menu: Detailed properties") << CommandId::FileListDetailedPropertiesItem
                                                           << "Detailed properties";
    QTest::newRow("folder tree's menu: New folder") << CommandId::FolderTreeNewFolderItem << "New folder";
}

// A screen reader reads a menu item by its caption, without the mnemonic's "&".
void TestMainWindow::menuItemsAreNamed()
{
    QFETCH(CommandId, command);
    QFETCH(QString, name);
    QAction* action = app_->action(command);
    QVERIFY(action);
    // The action's first associated object is taken as the menu it sits in; the row fails if that
    // object is not a QMenu.
    auto* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
    QVERIFY(menu);
    QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(menuFace);
    QAccessibleInterface* item = nullptr;
    // Walks the menu's accessible children for the one whose object is this action, stopping at
    // the first match.
    for (int i = 0; i < menuFace->childCount() && !item; ++i) {
        if (QAccessibleInterface* child = menuFace->child(i); child && child->object() == action)
            item = child;
    }
    QVERIFY2(item, "the menu does not offer the item to a screen reader");
    QCOMPARE(item->role(), QAccessible::MenuItem);
    // E.g. the Edit menu's caption &Cut must be read as Cut.
    QCOMPARE(item->text(QAccessible::Name), name);
}

// QTEST_MAIN builds the application object and runs every private slot, with init and cleanup
// around each test function and each data row.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
