// The command groups: which commands each event switches on and off.
#include "shell/command_groups.h"
#include "shell/command_table.h"

#include <QtTest>

using namespace shell;
using C = Cmd;

namespace {
// Collects the names of the commands in ids that are on, in the order of ids, so each expected
// list must follow that order; with only Command10 and menu_liste on, it gives {"Command10",
// "menu_liste"}.
QStringList enabledAmong(const CommandStates& s, std::initializer_list<Cmd> ids)
{
    QStringList on;
    for (Cmd id : ids) {
        if (s.isEnabled(id))
            on << QString::fromUtf8(cmdName(id));
    }
    return on;
}

// Every command a folder's content can switch. The listBuild rows name their commands in this
// order, and any member a row leaves out must be off after the build, such as menu_couper,
// menu_coller and the mouse-menu entries.
const std::initializer_list<Cmd> kFolderContent{
    C::menu_selectionner_tout, C::menu_souris_selectionner_tout, C::menu_plein_ecran, C::Command10,
    C::Command11, C::menu_diapositives, C::menu_liste, C::menu_utilitaires, C::menu_diaporama,
    C::menu_imprimer, C::menu_souris_imprimer, C::menu_edition, C::menu_couper, C::Command2,
    C::menu_renommer_serie, C::menu_coller, C::Command4,
};
} // namespace

// QtTest runs each private slot as a test, and feeds every row of a slot ending in _data to the
// slot of the same name without that suffix.
class TestCommandGroups : public QObject {
    Q_OBJECT
private slots:
    void listBuild_data();
    void listBuild();
    void selection_data();
    void selection();
    void listBuildAfterSelectionKeepsDetailedProperties();
    void pasteAfterCutOrCopy();
    void folderCommands();
};

void TestCommandGroups::listBuild_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("thumbnails");
    QTest::addColumn<QStringList>("enabled");

    // An empty folder switches every member of kFolderContent off, select all included.
    QTest::newRow("empty folder") << 0 << 0 << false << QStringList{};
    QTest::newRow("only sounds") << 3 << 0 << false << QStringList{"menu_selectionner_tout"};
    QTest::newRow("one picture") << 1 << 1 << false
                                 << QStringList{"menu_selectionner_tout", "menu_plein_ecran", "Command10", "Command11",
                                                "menu_diapositives"};
    // From two pictures on, menu_utilitaires and menu_diaporama join the commands of a single
    // picture.
    QTest::newRow("two pictures") << 5 << 2 << false
                                  << QStringList{"menu_selectionner_tout", "menu_plein_ecran", "Command10", "Command11",
                                                 "menu_diapositives", "menu_utilitaires", "menu_diaporama"};
    // In the thumbnails, menu_liste takes the place of menu_diapositives; the other commands match
    // the non-thumbnail row.
    QTest::newRow("two pictures in the thumbnails") << 2 << 2 << true
                                                    << QStringList{"menu_selectionner_tout", "menu_plein_ecran",
                                                                   "Command10", "Command11", "menu_liste",
                                                                   "menu_utilitaires", "menu_diaporama"};
}

void TestCommandGroups::listBuild()
{
    QFETCH(int, rows);
    QFETCH(int, pictures);
    QFETCH(bool, thumbnails);
    QFETCH(QStringList, enabled);
    CommandStates s;
    // A selection before the build must not survive it.
    s.apply(events::SelectionChanged{2, 2, FileKind::Picture});
    // The earlier selection had two pictures selected, yet no row expects menu_edition,
    // menu_renommer_serie or menu_imprimer, so the build must switch those off.
    s.apply(events::ListBuilt{rows, pictures, thumbnails});
    QCOMPARE(enabledAmong(s, kFolderContent), enabled);
    // Commands that no folder switches stay on.
    for (Cmd id : {C::menu_rafraichir, C::Command8, C::menu_options, C::menu_aide, C::menu_quitter})
        QVERIFY(s.isEnabled(id));
}

void TestCommandGroups::selection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("kind"); // -1: none shown
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("one picture of three") << 1 << 3 << int(FileKind::Picture)
                                          << QStringList{"menu_edition", "menu_souris_proprietes_detaillees",
                                                         "Command9", "menu_selectionner_tout", "menu_imprimer",
                                                         "menu_papier_peint"};
    // With two or more selected, menu_renommer_serie comes on and menu_papier_peint goes off.
    QTest::newRow("two pictures of three") << 2 << 3 << int(FileKind::Picture)
                                           << QStringList{"menu_edition", "menu_souris_proprietes_detaillees",
                                                          "Command9", "menu_renommer_serie",
                                                          "menu_selectionner_tout", "menu_imprimer"};
    // With every row selected, select all goes off, since nothing is left to add.
    QTest::newRow("every row selected") << 3 << 3 << int(FileKind::Picture)
                                        << QStringList{"menu_edition", "menu_souris_proprietes_detaillees",
                                                       "Command9", "menu_renommer_serie", "menu_imprimer"};
    QTest::newRow("video") << 1 << 2 << int(FileKind::Video)
                           << QStringList{"menu_edition", "menu_souris_proprietes_detaillees", "Command9",
                                          "menu_selectionner_tout", "menu_plein_ecran"};
    QTest::newRow("sound") << 1 << 2 << int(FileKind::Sound)
                           << QStringList{"menu_edition", "menu_souris_proprietes_detaillees", "Command9",
                                          "menu_selectionner_tout"};
    // Nothing selected: the edit and properties commands go off, while select all and print follow
    // the picture still shown.
    QTest::newRow("current row deselected") << 0 << 2 << int(FileKind::Picture)
                                            << QStringList{"menu_selectionner_tout", "menu_imprimer"};
    QTest::newRow("empty list") << 0 << 0 << -1 << QStringList{};
}

void TestCommandGroups::selection()
{
    QFETCH(int, selected);
    QFETCH(int, rows);
    QFETCH(int, kind);
    QFETCH(QStringList, enabled);
    CommandStates s;
    // A picture shown with one row selected before: print and wallpaper on.
    s.apply(events::SelectionChanged{1, 5, FileKind::Picture});
    // A kind of -1 stays nullopt, so the event carries no shown file.
    std::optional<FileKind> shown;
    if (kind >= 0)
        shown = FileKind(kind);
    s.apply(events::SelectionChanged{selected, rows, shown});
    QStringList expected = enabled;
    // In the "empty list" row this gives {"menu_imprimer", "menu_papier_peint"}, which keeps the
    // order of the list compared next, because both come from the first event, where one picture
    // of five was selected.
    if (kind < 0) // nothing shown: print and wallpaper keep their states
        expected << "menu_imprimer" << "menu_papier_peint";
    QCOMPARE(enabledAmong(s, {C::menu_edition, C::menu_souris_proprietes_detaillees, C::Command9,
                              C::menu_renommer_serie, C::menu_selectionner_tout, C::menu_imprimer,
                              C::menu_papier_peint, C::menu_plein_ecran}),
             expected);
    // In every row, each mouse-menu twin, and Command10, must match its main-menu command.
    QCOMPARE(s.isEnabled(C::menu_souris_selectionner_tout), s.isEnabled(C::menu_selectionner_tout));
    QCOMPARE(s.isEnabled(C::menu_souris_imprimer), s.isEnabled(C::menu_imprimer));
    QCOMPARE(s.isEnabled(C::menu_souris_papier_peint), s.isEnabled(C::menu_papier_peint));
    QCOMPARE(s.isEnabled(C::Command10), s.isEnabled(C::menu_plein_ecran));
}

void TestCommandGroups::listBuildAfterSelectionKeepsDetailedProperties()
{
    CommandStates s;
    s.apply(events::SelectionChanged{1, 4, FileKind::Picture});
    s.apply(events::ListBuilt{4, 4, false});
    // The build turns the mouse-menu cut off, as it does for all of kFolderContent, but leaves the
    // detailed properties of the earlier selection on.
    QVERIFY(!s.isEnabled(C::menu_souris_couper));
    QVERIFY(s.isEnabled(C::menu_souris_proprietes_detaillees));
    // The wallpaper commands wait for the next selection change.
    QVERIFY(s.isEnabled(C::menu_papier_peint));
}

void TestCommandGroups::pasteAfterCutOrCopy()
{
    CommandStates byMenu;
    // A cut or copy from the menu keeps Paste and the Edit menu on even across the build of an
    // empty folder, while cut stays off because nothing is selected.
    byMenu.apply(events::ClipboardFilled{Origin::Menu});
    byMenu.apply(events::ListBuilt{0, 0, false}); // a newly opened empty folder
    QVERIFY(byMenu.isEnabled(C::menu_edition));
    QVERIFY(byMenu.isEnabled(C::menu_coller));
    QVERIFY(byMenu.isEnabled(C::menu_souris_coller));
    QVERIFY(byMenu.isEnabled(C::Command4));
    QVERIFY(!byMenu.isEnabled(C::menu_couper));
    // Nothing selected: the whole Edit menu goes off, Paste stays on the button.
    byMenu.apply(events::SelectionChanged{0, 3, std::nullopt});
    QVERIFY(!byMenu.isEnabled(C::menu_edition));
    QVERIFY(byMenu.isEnabled(C::Command4));

    CommandStates byButton;
    // A cut or copy from the button switches on only the button's paste, Command4; the menu paste
    // and the Edit menu stay off.
    byButton.apply(events::ClipboardFilled{Origin::Button});
    byButton.apply(events::ListBuilt{0, 0, false});
    QVERIFY(byButton.isEnabled(C::Command4));
    QVERIFY(!byButton.isEnabled(C::menu_coller));
    QVERIFY(!byButton.isEnabled(C::menu_souris_coller));
    QVERIFY(!byButton.isEnabled(C::menu_edition));
}

void TestCommandGroups::folderCommands()
{
    CommandStates s;
    const std::initializer_list<Cmd> folder{C::menu_renommer_dossier, C::menu_supprimer_dossier,
                                            C::menu_souris_renommer_dossier, C::menu_souris_supprimer_dossier};
    // FolderOpened{false} turns on all four rename and delete commands, in both menus;
    // FolderOpened{true} turns all four off, and new folder stays on either way.
    s.apply(events::FolderOpened{false});
    QCOMPARE(enabledAmong(s, folder).size(), 4);
    s.apply(events::FolderOpened{true});
    QCOMPARE(enabledAmong(s, folder).size(), 0);
    QVERIFY(s.isEnabled(C::menu_nouveau_dossier));
    QVERIFY(s.isEnabled(C::menu_souris_nouveau_dossier));
}

// Builds a main function that runs the test class under a QCoreApplication, with no GUI
// application.
QTEST_GUILESS_MAIN(TestCommandGroups)
#include "tst_command_groups.moc"
