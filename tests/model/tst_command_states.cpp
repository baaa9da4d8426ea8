// The command groups: which commands each event switches on and off, and
// the shared states that announce each event applied.
#include "app/command_table.h"
#include "model/command_states.h"

#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace model;
using C = CommandId;

namespace {
// Checks the command switches: a set of enabled flags started from initialCommandStates and
// changed by applying events such as a list build, a selection change, a filled clipboard, an
// opened folder or a switched view. Each test applies events in order and reads which commands are
// on; enabledAmong turns that into a list of command names kept in the order of the given ids, so
// expected lists must follow that order. The last test wraps the same events in the shared
// CommandStates object, checks its switches stay equal to a plain CommandSwitches fed the same
// events, and counts one changed signal per applied event.
QStringList enabledAmong(const CommandSwitches& s, std::initializer_list<CommandId> ids)
{
    QStringList on;
    for (CommandId id : ids) {
        if (s.isEnabled(id))
            on << QString::fromUtf8(commandName(id));
    }
    return on;
}

// The commands a folder's contents or a selection can switch; the order here is the order expected
// lists use.
const std::initializer_list<CommandId> kFolderContent{
    C::SelectAllItem, C::FileListSelectAllItem, C::FullScreenItem, C::FullScreenButton,
    C::ViewButton, C::ThumbnailsItem, C::SortedListItem, C::ToolsMenu, C::SlideShowItem,
    C::PrintItem, C::FileListPrintItem, C::EditMenu, C::CutItem, C::CutButton,
    C::RenameSeriesItem, C::PasteItem, C::PasteButton,
};
} // namespace

class TestCommandStates : public QObject {
    Q_OBJECT
private slots:
    void listBuild_data();
    void listBuild();
    void selection_data();
    void selection();
    void listBuildAfterSelectionKeepsDetailedProperties();
    void pasteAfterCutOrCopy();
    void folderCommands();
    void sharedStates();
};

void TestCommandStates::listBuild_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("thumbnails");
    QTest::addColumn<QStringList>("enabled");

    // An empty folder switches every one of these off.
    QTest::newRow("empty folder") << 0 << 0 << false << QStringList{};
    // Only Select All comes on; the full screen, view and slide show commands need at least one
    // picture.
    QTest::newRow("only sounds") << 3 << 0 << false << QStringList{"selectAllItem"};
    QTest::newRow("one picture") << 1 << 1 << false
                                 << QStringList{"selectAllItem", "fullScreenItem", "fullScreenButton", "viewButton",
                                                "thumbnailsItem"};
    // A second picture adds the Tools menu and the slide show.
    QTest::newRow("two pictures") << 5 << 2 << false
                                  << QStringList{"selectAllItem", "fullScreenItem", "fullScreenButton", "viewButton",
                                                 "thumbnailsItem", "toolsMenu", "slideShowItem"};
    // In the thumbnails view the sorted-list command comes on in place of the thumbnails one.
    QTest::newRow("two pictures in the thumbnails") << 2 << 2 << true
                                                    << QStringList{"selectAllItem", "fullScreenItem",
                                                                   "fullScreenButton", "viewButton", "sortedListItem",
                                                                   "toolsMenu", "slideShowItem"};
}

void TestCommandStates::listBuild()
{
    QFETCH(int, rows);
    QFETCH(int, pictures);
    QFETCH(bool, thumbnails);
    QFETCH(QStringList, enabled);
    CommandSwitches s(initialCommandStates());
    // A selection before the build must not survive it.
    s.apply(events::SelectionChanged{2, 2, core::FileKind::Picture});
    s.apply(events::ListBuilt{rows, pictures, thumbnails});
    // No row has Cut or the Edit menu on: the list build clears what the earlier selection
    // switched on.
    QCOMPARE(enabledAmong(s, kFolderContent), enabled);
    // Commands that no folder switches stay on.
    for (CommandId id : {C::RefreshItem, C::RefreshButton, C::OptionsMenu, C::HelpMenu, C::QuitItem})
        QVERIFY(s.isEnabled(id));
}

void TestCommandStates::selection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rows");
    // A kind of -1 becomes no shown file at all.
    QTest::addColumn<int>("kind"); // -1: none shown
    QTest::addColumn<QStringList>("enabled");

    // With exactly one picture selected Wallpaper comes on; with two it goes off and Rename series
    // comes on.
    QTest::newRow("one picture of three") << 1 << 3 << int(core::FileKind::Picture)
                                          << QStringList{"editMenu", "fileListDetailedPropertiesItem",
                                                         "renameButton", "selectAllItem", "printItem",
                                                         "wallpaperItem"};
    QTest::newRow("two pictures of three") << 2 << 3 << int(core::FileKind::Picture)
                                           << QStringList{"editMenu", "fileListDetailedPropertiesItem",
                                                          "renameButton", "renameSeriesItem",
                                                          "selectAllItem", "printItem"};
    // Every row selected: Select All goes off.
    QTest::newRow("every row selected") << 3 << 3 << int(core::FileKind::Picture)
                                        << QStringList{"editMenu", "fileListDetailedPropertiesItem",
                                                       "renameButton", "renameSeriesItem", "printItem"};
    // A video enables Full screen but not Print.
    QTest::newRow("video") << 1 << 2 << int(core::FileKind::Video)
                           << QStringList{"editMenu", "fileListDetailedPropertiesItem", "renameButton",
                                          "selectAllItem", "fullScreenItem"};
    QTest::newRow("sound") << 1 << 2 << int(core::FileKind::Sound)
                           << QStringList{"editMenu", "fileListDetailedPropertiesItem", "renameButton",
                                          "selectAllItem"};
    // Nothing selected while a picture is still shown: only Select All and Print stay on.
    QTest::newRow("current row deselected") << 0 << 2 << int(core::FileKind::Picture)
                                            << QStringList{"selectAllItem", "printItem"};
    QTest::newRow("empty list") << 0 << 0 << -1 << QStringList{};
}

void TestCommandStates::selection()
{
    QFETCH(int, selected);
    QFETCH(int, rows);
    QFETCH(int, kind);
    QFETCH(QStringList, enabled);
    CommandSwitches s(initialCommandStates());
    // A picture shown with one row selected before: print and wallpaper on.
    s.apply(events::SelectionChanged{1, 5, core::FileKind::Picture});
    std::optional<core::FileKind> shown;
    if (kind >= 0)
        shown = core::FileKind(kind);
    s.apply(events::SelectionChanged{selected, rows, shown});
    QStringList expected = enabled;
    if (kind < 0) // nothing shown: print and wallpaper keep their states
        expected << "printItem" << "wallpaperItem";
    QCOMPARE(enabledAmong(s, {C::EditMenu, C::FileListDetailedPropertiesItem, C::RenameButton,
                              C::RenameSeriesItem, C::SelectAllItem, C::PrintItem,
                              C::WallpaperItem, C::FullScreenItem}),
             expected);
    // Each menu, list-menu or button twin must follow its partner.
    QCOMPARE(s.isEnabled(C::FileListSelectAllItem), s.isEnabled(C::SelectAllItem));
    QCOMPARE(s.isEnabled(C::FileListPrintItem), s.isEnabled(C::PrintItem));
    QCOMPARE(s.isEnabled(C::FileListWallpaperItem), s.isEnabled(C::WallpaperItem));
    QCOMPARE(s.isEnabled(C::FullScreenButton), s.isEnabled(C::FullScreenItem));
}

void TestCommandStates::listBuildAfterSelectionKeepsDetailedProperties()
{
    CommandSwitches s(initialCommandStates());
    s.apply(events::SelectionChanged{1, 4, core::FileKind::Picture});
    // The list build switches off the cut command but leaves Detailed properties and Wallpaper as
    // the selection left them.
    s.apply(events::ListBuilt{4, 4, false});
    QVERIFY(!s.isEnabled(C::FileListCutItem));
    QVERIFY(s.isEnabled(C::FileListDetailedPropertiesItem));
    // The wallpaper commands wait for the next selection change.
    QVERIFY(s.isEnabled(C::WallpaperItem));
}

void TestCommandStates::pasteAfterCutOrCopy()
{
    CommandSwitches byMenu(initialCommandStates());
    // Cut from the menu: after an empty folder opens, paste is on in every place, and the Edit
    // menu with it.
    byMenu.apply(events::ClipboardFilled{Origin::Menu});
    byMenu.apply(events::ListBuilt{0, 0, false}); // a newly opened empty folder
    QVERIFY(byMenu.isEnabled(C::EditMenu));
    QVERIFY(byMenu.isEnabled(C::PasteItem));
    QVERIFY(byMenu.isEnabled(C::FileListPasteItem));
    QVERIFY(byMenu.isEnabled(C::PasteButton));
    QVERIFY(!byMenu.isEnabled(C::CutItem));
    // Nothing selected: the whole Edit menu goes off, Paste stays on the button.
    byMenu.apply(events::SelectionChanged{0, 3, std::nullopt});
    QVERIFY(!byMenu.isEnabled(C::EditMenu));
    QVERIFY(byMenu.isEnabled(C::PasteButton));

    CommandSwitches byButton(initialCommandStates());
    // Cut by the button: only the Paste button comes on; the menu items and the Edit menu stay
    // off.
    byButton.apply(events::ClipboardFilled{Origin::Button});
    byButton.apply(events::ListBuilt{0, 0, false});
    QVERIFY(byButton.isEnabled(C::PasteButton));
    QVERIFY(!byButton.isEnabled(C::PasteItem));
    QVERIFY(!byButton.isEnabled(C::FileListPasteItem));
    QVERIFY(!byButton.isEnabled(C::EditMenu));
}

void TestCommandStates::folderCommands()
{
    CommandSwitches s(initialCommandStates());
    const std::initializer_list<CommandId> folder{C::RenameFolderItem, C::DeleteFolderItem,
                                            C::FolderTreeRenameFolderItem, C::FolderTreeDeleteFolderItem};
    // With false all four folder commands come on; with true all four go off, while New folder
    // stays on either way.
    s.apply(events::FolderOpened{false});
    QCOMPARE(enabledAmong(s, folder).size(), 4);
    s.apply(events::FolderOpened{true});
    QCOMPARE(enabledAmong(s, folder).size(), 0);
    QVERIFY(s.isEnabled(C::NewFolderItem));
    QVERIFY(s.isEnabled(C::FolderTreeNewFolderItem));
}

void TestCommandStates::sharedStates()
{
    // The shared states switch exactly as the switches do, and announce
    // every event so the window shows the result.
    CommandStates shared(initialCommandStates());
    CommandSwitches alone(initialCommandStates());
    // Counts changed signals: every applied event must emit exactly one.
    QSignalSpy changed(&shared, &CommandStates::changed);
    QVERIFY(shared.switches() == alone);
    // Start-up: nothing selected, no picture shown, the sorted list.
    QVERIFY(shared.isEnabled(C::RefreshButton));
    QVERIFY(!shared.isEnabled(C::CutItem));
    QVERIFY(!shared.isEnabled(C::PasteButton));

    // Each step is checked against a state written out here, not only
    // against the switches.
    shared.apply(events::ListBuilt{3, 2, false});
    alone.apply(events::ListBuilt{3, 2, false});
    QCOMPARE(changed.count(), 1);
    QVERIFY(shared.switches() == alone);
    QVERIFY(shared.isEnabled(C::SlideShowItem));

    shared.apply(events::SelectionChanged{1, 3, core::FileKind::Picture});
    QCOMPARE(changed.count(), 2);
    QVERIFY(shared.isEnabled(C::CutItem));
    QVERIFY(shared.isEnabled(C::WallpaperItem));

    shared.apply(events::ClipboardFilled{Origin::Button});
    shared.apply(events::ViewSwitched{true});
    // Two events, two more signals: the count is now 4.
    QCOMPARE(changed.count(), 4);
    QVERIFY(shared.isEnabled(C::PasteButton));
    QVERIFY(!shared.isEnabled(C::PasteItem));
    QVERIFY(shared.isEnabled(C::SortedListItem));
    QVERIFY(!shared.isEnabled(C::ThumbnailsItem));

    // Going back to the list view swaps the sorted-list and thumbnails commands again.
    shared.apply(events::ListViewReturned{});
    QCOMPARE(changed.count(), 5);
    QVERIFY(!shared.isEnabled(C::SortedListItem));
    QVERIFY(shared.isEnabled(C::ThumbnailsItem));
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCommandStates)
#include "tst_command_states.moc"
