// Cut, Copy, Paste and Delete driven through the main window's own buttons
// and menu items, on real folders.
#include "support/own_trash.h"
#include "support/driving.h"
#include "support/test_env.h"

#include "model/listing.h"
#include "ui/file_list_box.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace model;
using platform::BoxAnswer;

// Each slot runs after init() has built a fresh home with five files in Pictures, an empty Other
// folder and a program listing Pictures. QtTest feeds each *_data slot's rows, one at a time, to
// the slot of the same name.
class TestFileClipboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void questions_data();
    void questions();
    void listFileBytes();
    void pasteTwiceAndIntoTheSourceFolder();
    void onlyTheLastCopyIsPasted();
    void pasteEnabling_data();
    void pasteEnabling();
    void mediaRelease_data();
    void mediaRelease();
    void readOnlyFiles();
    void pasteWithoutListFile();
    void tamperedListStaysInTheFolder();
    void longListIsPastedWhole();
    void failedWorkCopyKeepsItsSource();
    void deletingEverything();

private:
    // Replaces the list's selection with exactly the given rows. The first of them becomes the
    // current row, and an empty list only clears the selection.
    void select(const QList<int>& rows);
    // Gives the names of plain files, hidden ones included, in QDir's default name order.
    // Subfolders are not counted.
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    // A failed open marks the test as failed, but QVERIFY returns only from this helper, so the
    // calling test goes on.
    void open(const QString& folder) { QVERIFY(testing::openFolder(*app_, folder)); }

    // Declared before env_ and app_, so it is built first and destroyed after both of them.
    testing::OwnTrash trash_; // Delete and Paste move files there
    // Rebuilt by each init(). app_ is started from it and is dropped before it is replaced.
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    // dir_ is the listed folder with the five files; other_ is a separate, initially empty folder
    // that receives pastes.
    QString dir_, other_;
};

void TestFileClipboard::init()
{
    // The previous test's program goes first, before the environment it was started in is replaced
    // on the next line.
    app_.reset();
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Pictures";
    other_ = env_->home + "/Other";
    QDir().mkpath(other_);
    // Rows: a.jpg, b.gif, c.jpg, d.jpg, e.gif
    for (const char* name : {"a.jpg", "b.gif", "c.jpg", "d.jpg", "e.gif"})
        testing::TestEnv::put(dir_ + '/' + name, QByteArray("content of ") + name);
    // The filter matches all five files, so the rows come out as a.jpg, b.gif, c.jpg, d.jpg,
    // e.gif, which the tests select by index.
    app_ = env_->startIn(dir_, "*.jpg;*.gif");
    QCOMPARE(app_->controls().fileList->count(), 5);
}

void TestFileClipboard::select(const QList<int>& rows)
{
    app_->controls().fileList->clearSelection();
    for (int row : rows)
        app_->controls().fileList->item(row)->setSelected(true);
    // NoUpdate moves the current item without selecting or deselecting anything, so the selection
    // stays exactly the rows set above.
    if (!rows.isEmpty())
        app_->controls().fileList->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

// Covers Delete and Cut, each by menu item and by button, with one file and with all five. Cut
// asks the same Delete question because it removes its sources, and the text states the count only
// when more than one file is selected.
void TestFileClipboard::questions_data()
{
    QTest::addColumn<CommandId>("trigger");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("question");
    QTest::newRow("delete one") << CommandId::DeleteButton << QList<int>{2} << "Delete selected file ?";
    QTest::newRow("delete five") << CommandId::DeleteItem << QList<int>{0, 1, 2, 3, 4} << "Delete 5 selected files ?";
    QTest::newRow("cut one") << CommandId::CutItem << QList<int>{1} << "Delete selected file ?";
    QTest::newRow("cut five") << CommandId::CutButton << QList<int>{0, 1, 2, 3, 4} << "Delete 5 selected files ?";
}

// The question, declined: nothing deleted, the list rebuilt with nothing
// selected; a declined Cut still acts as a Copy.
void TestFileClipboard::questions()
{
    QFETCH(CommandId, trigger);
    QFETCH(QList<int>, rows);
    QFETCH(QString, question);
    // With confirmations on, each row's command must raise exactly one question before touching
    // any file.
    app_->preferences().setAskBeforeDelete(true);
    select(rows);
    // Menu commands are found as a QAction; when there is none, the command is a button and is
    // clicked instead.
    if (QAction* a = app_->action(trigger))
        a->trigger();
    else
        app_->button(trigger)->click();

    // The one box expected: the program's caption, the row's question, no icon, and Yes and No
    // buttons.
    const platform::BoxRequest asked{"Message Brannock", question, platform::BoxIcon::None,
                                     platform::BoxButtons::YesNo};
    QCOMPARE(env_->boxes.asked(), QList<platform::BoxRequest>{asked});
    QCOMPARE(filesIn(dir_).size(), 5);
    QCOMPARE(app_->controls().fileList->count(), 5);
    // After the declined question the list is rebuilt with nothing selected, which is also why
    // Copy is disabled on the next line.
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    QVERIFY(!app_->commands().isEnabled(CommandId::CopyItem));

    // A declined Cut has still filled the clipboard, so the paste into other_ gives rows.size()
    // files (1 or 5). A declined Delete leaves nothing to paste, so 0.
    const bool cut = trigger == CommandId::CutItem || trigger == CommandId::CutButton;
    open(other_);
    app_->runCommand(Action::Paste, Origin::Menu);
    QCOMPARE(filesIn(other_).size(), cut ? rows.size() : 0);
}

void TestFileClipboard::listFileBytes()
{
    select({0, 1});
    app_->action(CommandId::CopyItem)->trigger();
    // Each copied name is written in double quotes followed by CR LF, here a.jpg then b.gif.
    QCOMPARE(testing::TestEnv::contentOf(env_->entry(core::ProgramFile::FileClipboard)),
             QByteArray("\"a.jpg\"\r\n\"b.gif\"\r\n"));
    // Copy also writes each file's bytes into the work folder under its own name. The later tests
    // show that Paste takes the files from there.
    QCOMPARE(testing::TestEnv::contentOf(env_->folder.inside(core::ProgramFile::WorkFolder, "b.gif")),
             QByteArray("content of b.gif"));
    // Copy leaves the list and its selection alone.
    QCOMPARE(app_->controls().fileList->selectedCount(), 2);
    // Copy never asks anything.
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestFileClipboard::pasteTwiceAndIntoTheSourceFolder()
{
    select({0, 2});
    app_->action(CommandId::CopyItem)->trigger();
    open(other_);
    // The second paste overwrites the first paste's results instead of adding files: the same two
    // names with the same content after each round.
    for (int i = 0; i < 2; ++i) {
        app_->action(CommandId::PasteItem)->trigger();
        QCOMPARE(filesIn(other_), (QStringList{"a.jpg", "c.jpg"}));
        QCOMPARE(testing::TestEnv::contentOf(other_ + "/c.jpg"), QByteArray("content of c.jpg"));
    }
    // After a paste, the list shows the destination folder's two files.
    QCOMPARE(app_->controls().fileList->count(), 2);
    open(dir_);
    // Pasting into the folder the files came from replaces each file by its own copy. The five
    // names stay, a.jpg keeps its content, and no box appears.
    app_->button(CommandId::PasteButton)->click();
    QCOMPARE(filesIn(dir_), (QStringList{"a.jpg", "b.gif", "c.jpg", "d.jpg", "e.gif"}));
    QCOMPARE(testing::TestEnv::contentOf(dir_ + "/a.jpg"), QByteArray("content of a.jpg"));
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestFileClipboard::onlyTheLastCopyIsPasted()
{
    // The first Copy puts a.jpg on the clipboard; the second, from other_, puts x.jpg there.
    select({0});
    app_->action(CommandId::CopyItem)->trigger();
    testing::TestEnv::put(other_ + "/x.jpg", "x");
    open(other_);
    // other_ holds only x.jpg, so row 0 is x.jpg.
    select({0});
    app_->action(CommandId::CopyItem)->trigger();
    const QString third = env_->home + "/Third";
    QDir().mkpath(third);
    open(third);
    app_->action(CommandId::PasteItem)->trigger();
    // Only x.jpg arrives, so a Copy replaces the whole list rather than adding to it.
    QCOMPARE(filesIn(third), QStringList{"x.jpg"});
}

// Each of the six ways to Copy or Cut enables Paste. The menus column tells whether the Paste menu
// items and the Edit menu end up enabled: only when a menu item did the copy, not a button.
void TestFileClipboard::pasteEnabling_data()
{
    QTest::addColumn<CommandId>("trigger");
    QTest::addColumn<bool>("menus");
    QTest::newRow("COPY button") << CommandId::CopyButton << false;
    QTest::newRow("CUT button") << CommandId::CutButton << false;
    QTest::newRow("Edit menu Copy") << CommandId::CopyItem << true;
    QTest::newRow("Edit menu Cut") << CommandId::CutItem << true;
    QTest::newRow("list menu Copy") << CommandId::FileListCopyItem << true;
    QTest::newRow("list menu Cut") << CommandId::FileListCutItem << true;
}

void TestFileClipboard::pasteEnabling()
{
    QFETCH(CommandId, trigger);
    QFETCH(bool, menus);
    // Nothing has been copied in a fresh environment, so all three paste commands start disabled.
    for (CommandId paste : {CommandId::PasteButton, CommandId::PasteItem, CommandId::FileListPasteItem})
        QVERIFY(!app_->commands().isEnabled(paste));
    // Row 1 is b.gif.
    select({1});
    if (QAction* a = app_->action(trigger))
        a->trigger();
    else
        app_->button(trigger)->click();
    // Nothing disables Paste again: not another folder, not an empty one.
    open(other_);
    // other_ is empty, so the list has no rows, yet the Paste button stays enabled.
    QCOMPARE(app_->controls().fileList->count(), 0);
    QVERIFY(app_->button(CommandId::PasteButton)->isEnabled());
    QCOMPARE(app_->action(CommandId::PasteItem)->isEnabled(), menus);
    QCOMPARE(app_->action(CommandId::FileListPasteItem)->isEnabled(), menus);
    QCOMPARE(app_->action(CommandId::EditMenu)->isEnabled(), menus);
}

// releases tells whether the command makes the player let go of the clip. Cut and Delete remove
// the file, so they do; Copy leaves the file in place, so it does not.
void TestFileClipboard::mediaRelease_data()
{
    QTest::addColumn<Action>("command");
    QTest::addColumn<bool>("releases");
    QTest::newRow("cut") << Action::Cut << true;
    QTest::newRow("delete") << Action::Delete << true;
    QTest::newRow("copy") << Action::Copy << false;
}

void TestFileClipboard::mediaRelease()
{
    QFETCH(Action, command);
    QFETCH(bool, releases);
    select({0});
    const QString clip = dir_ + "/a.jpg";
    // The player holds a.jpg open, the selected row 0.
    env_->media.open(clip);
    app_->runCommand(command, Origin::Menu);
    // A released clip is replaced by the placeholder sound entry of the program folder. Copy must
    // leave a.jpg held.
    QCOMPARE(env_->media.held() == env_->entry(core::ProgramFile::PlaceholderSound), releases);
}

void TestFileClipboard::readOnlyFiles()
{
    // Cut and Delete remove read-only files; Paste keeps a read-only
    // destination's content and says so.
    QVERIFY(QFile::setPermissions(dir_ + "/a.jpg", QFile::ReadOwner));
    // d.jpg is also read-only, for the Delete that follows the Cut.
    QVERIFY(QFile::setPermissions(dir_ + "/d.jpg", QFile::ReadOwner));
    testing::TestEnv::put(other_ + "/a.jpg", "older");
    // A read-only older a.jpg in other_ is what the later paste would replace.
    QVERIFY(QFile::setPermissions(other_ + "/a.jpg", QFile::ReadOwner));
    select({0});
    app_->action(CommandId::CutItem)->trigger();
    select({2}); // d.jpg, now row 2
    app_->action(CommandId::DeleteItem)->trigger();
    // Both read-only sources are gone without any question being asked.
    QCOMPARE(filesIn(dir_), (QStringList{"b.gif", "c.jpg", "e.gif"}));
    QVERIFY(env_->boxes.asked().isEmpty());

    open(other_);
    app_->action(CommandId::PasteItem)->trigger();
    QCOMPARE(testing::TestEnv::contentOf(other_ + "/a.jpg"), QByteArray("older"));
    // Exactly one warning, naming a.jpg, reports that the read-only destination kept its content.
    QCOMPARE(env_->boxes.asked().size(), 1);
    QCOMPARE(env_->boxes.asked()[0].icon, platform::BoxIcon::Warning);
    QVERIFY(env_->boxes.asked()[0].text.contains("a.jpg"));
}

void TestFileClipboard::pasteWithoutListFile()
{
    const QString list = env_->entry(core::ProgramFile::FileClipboard);
    // The clipboard list is removed before anything has ever been copied.
    QFile::remove(list);
    open(other_);
    app_->runCommand(Action::Paste, Origin::Button);
    // Pasting with no list recreates it empty and pastes nothing, without a box.
    QVERIFY(QFile::exists(list));
    QCOMPARE(testing::TestEnv::contentOf(list), QByteArray());
    QVERIFY(filesIn(other_).isEmpty());
}

void TestFileClipboard::tamperedListStaysInTheFolder()
{
    const QString work = env_->entry(core::ProgramFile::WorkFolder);
    testing::TestEnv::put(env_->folder.inside(core::ProgramFile::WorkFolder, "ok.jpg"), "ok");
    testing::TestEnv::put(env_->temp.filePath("outside.jpg"), "outside");
    // The list names outside.jpg by a relative path, the parent entry "..", an absolute path, and
    // the legitimate ok.jpg from the work folder.
    testing::TestEnv::put(env_->entry(core::ProgramFile::FileClipboard),
                          "\"../../outside.jpg\"\r\n\"..\"\r\n\"/etc/hostname\"\r\n\"ok.jpg\"\r\n");
    open(other_);
    app_->runCommand(Action::Paste, Origin::Menu);
    // Only the name that resolves inside the work folder is pasted. Every entry that points
    // elsewhere is dropped.
    QCOMPARE(filesIn(other_), QStringList{"ok.jpg"});
    // Nothing escapes into the home folder either, and the dropped entries raise no box.
    QCOMPARE(filesIn(env_->home), QStringList{});
    QVERIFY(env_->boxes.asked().isEmpty());
}

// A cut of 4 500 files with 250-byte names leaves a list of more than 1 MiB:
// the names past the first MiB are pasted too.
void TestFileClipboard::longListIsPastedWhole()
{
    const QDir work(env_->entry(core::ProgramFile::WorkFolder));
    QStringList names;
    QByteArray list;
    for (int i = 0; i < 4500; ++i) {
        // 240 'n's, a six-digit number from 100000 to 104499 and ".jpg" make a 250-character name.
        // The fixed width keeps the names distinct and makes their name order the creation order.
        const QString name = QString(240, u'n') + QString::number(100000 + i) + QStringLiteral(".jpg");
        names << name;
        list += "\"" + name.toUtf8() + "\"\r\n";
        testing::TestEnv::put(work.filePath(name), name.toUtf8());
    }
    // Each list line is 250 + 2 quotes + CR LF = 254 bytes, and 4500 × 254 = 1 143 000, above the
    // 1 048 576 bytes of 1 MiB.
    QVERIFY(list.size() > 1 << 20);
    testing::TestEnv::put(env_->entry(core::ProgramFile::FileClipboard), list);

    open(other_);
    app_->runCommand(Action::Paste, Origin::Menu);
    // filesIn sorts by name, which matches names' creation order, so every entry, the last ones
    // included, must have arrived.
    QCOMPARE(filesIn(other_), names);
    QCOMPARE(testing::TestEnv::contentOf(other_ + '/' + names.last()), names.last().toUtf8());
    // All 4500 files match the *.jpg filter, so each one is a row.
    QCOMPARE(app_->controls().fileList->count(), 4500);
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestFileClipboard::failedWorkCopyKeepsItsSource()
{
    // A folder holds a.jpg's name in the work folder: its copy fails, so
    // Cut keeps it, deletes the others, and says which one stayed.
    QVERIFY(QDir().mkpath(env_->folder.inside(core::ProgramFile::WorkFolder, "a.jpg")));
    select({0, 1});
    app_->action(CommandId::CutItem)->trigger();
    // b.gif was cut and deleted, but a.jpg, whose work copy failed, stays in place.
    QCOMPARE(filesIn(dir_), (QStringList{"a.jpg", "c.jpg", "d.jpg", "e.gif"}));
    QCOMPARE(env_->boxes.asked().size(), 1);
    const platform::BoxRequest& box = env_->boxes.asked()[0];
    // The failure box uses the program's caption. It names a.jpg but not b.gif, which succeeded.
    QCOMPARE(box.title, QString("Message Brannock"));
    QVERIFY(box.text.contains("a.jpg"));
    QVERIFY(!box.text.contains("b.gif"));
    open(other_);
    app_->action(CommandId::PasteItem)->trigger();
    // Only b.gif reached the work folder, so only b.gif is pasted.
    QCOMPARE(filesIn(other_), QStringList{"b.gif"});
}

void TestFileClipboard::deletingEverything()
{
    select({0, 1, 2, 3, 4});
    // All five rows are deleted through the toolbar button.
    app_->button(CommandId::DeleteButton)->click();
    QCOMPARE(filesIn(dir_), QStringList{});
    QCOMPARE(app_->controls().fileList->count(), 0);
    // With no files left, the count line is emptied rather than showing a zero count.
    QCOMPARE(app_->controls().countLine->text(), QString());
}

QTEST_MAIN(TestFileClipboard)
#include "tst_file_clipboard.moc"
