// Delete, Delete folder, Paste, Copy to and Move to with the desktop's
// Trash, driven through the main window on real folders: what is deleted or
// replaced can be found in the Trash with its ".trashinfo"; where no Trash
// can take it, nothing is deleted for good unless the user says so.
#include "support/own_trash.h"
#include "support/driving.h"
#include "support/test_env.h"

#include "app/fileops_part.h"
#include "fileops/destination_dialog.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace model;
using platform::BoxAnswer;
using platform::BoxRequest;

namespace {

// The caption shared by every box the program shows.
const QString kCaption = QStringLiteral("Message Brannock");

// An ordinary confirmation: no icon, Yes and No buttons.
BoxRequest question(const QString& text)
{
    return {kCaption, text, platform::BoxIcon::None, platform::BoxButtons::YesNo};
}
// The warning form, asked before deleting for good when no Trash can take the items.
BoxRequest forGoodQuestion(const QString& text)
{
    return {kCaption, text, platform::BoxIcon::Warning, platform::BoxButtons::YesNo};
}

// The commands that replace a file of the same name in another folder.
enum class Replacing { Paste, CopyTo, MoveTo };

} // namespace

// init() builds Pictures with five files and, inside it, Other holding an older a.jpg. cleanup()
// drops the program before its environment.
class TestFileTrash : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deleteMovesToTheTrash_data();
    void deleteMovesToTheTrash();
    void deleteFolderMovesToTheTrash_data();
    void deleteFolderMovesToTheTrash();
    void noUsableTrash_data();
    void noUsableTrash();
    void replacedFileGoesToTheTrash_data();
    void replacedFileGoesToTheTrash();
    void failingTrashKeepsBothFiles_data();
    void failingTrashKeepsBothFiles();

private:
    void select(const QList<int>& rows);
    // Only plain files are listed, so the Other subfolder does not count among dir_'s five.
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    // Where no Trash can be made: a file stands where the home trash would be.
    void blockTheTrash();
    // Copies a.jpg of the main folder into the other folder by the command.
    void replaceInOther(Replacing command);
    // The trashed item's info: where it was, and a deletion date of this test.
    void checkInfo(const QString& trashedName, const QString& original);

    // init() requires it empty, so each test sees only the items it trashed itself.
    testing::OwnTrash trash_;
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_, other_;
    // One second before the program started, the lower bound for every deletion date in the info
    // files.
    QDateTime started_;
};

void TestFileTrash::init()
{
    // The own trash must hold nothing before the test's files are made.
    QVERIFY(trash_.empty());
    env_ = std::make_unique<testing::TestEnv>();
    // The test's folders lie on the volume of the test's home.
    QVERIFY(env_->home.startsWith(QDir::tempPath()));
    // QFileInfo(homePath).path() is the home folder's parent, and the temporary folder must lie
    // below it.
    QVERIFY(QDir::tempPath().startsWith(QFileInfo(QDir::homePath()).path()));
    dir_ = env_->home + "/Pictures";
    other_ = dir_ + "/Other"; // shown in the destination dialogs' tree
    QDir().mkpath(other_);
    // Rows: a.jpg, b.gif, c.jpg, d.jpg, e.gif
    for (const char* name : {"a.jpg", "b.gif", "c.jpg", "d.jpg", "e.gif"})
        testing::TestEnv::put(dir_ + '/' + name, QByteArray("content of ") + name);
    // This older a.jpg is what Paste, Copy to and Move to replace.
    testing::TestEnv::put(other_ + "/a.jpg", "the older a.jpg");
    app_ = env_->startIn(dir_, "*.jpg;*.gif");
    QCOMPARE(app_->controls().fileList->count(), 5);
    // Whole seconds: the info file keeps no fraction.
    started_ = QDateTime::currentDateTime().addSecs(-1);
}

void TestFileTrash::cleanup()
{
    // The program goes before the environment it was started in, the reverse of creation.
    app_.reset();
    env_.reset();
}

void TestFileTrash::select(const QList<int>& rows)
{
    app_->controls().fileList->clearSelection();
    for (int row : rows)
        app_->controls().fileList->item(row)->setSelected(true);
    if (!rows.isEmpty())
        app_->controls().fileList->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

void TestFileTrash::blockTheTrash()
{
    // A plain file written at the trash's path, so that no Trash folder can be created there.
    testing::TestEnv::put(trash_.path(), "in the way");
}

void TestFileTrash::checkInfo(const QString& trashedName, const QString& original)
{
    // The info file is read as a map whose keys include its section header.
    const QMap<QString, QString> info = trash_.info(trashedName);
    QVERIFY2(info.contains("[Trash Info]"), qPrintable(trashedName));
    QCOMPARE(info.value("Path"), original);
    const QDateTime deleted = QDateTime::fromString(info.value("DeletionDate"), Qt::ISODate);
    QVERIFY2(deleted.isValid(), qPrintable(info.value("DeletionDate")));
    // started_ allows one second of rounding down, and the upper bound allows one second ahead.
    QVERIFY(deleted >= started_);
    QVERIFY(deleted <= QDateTime::currentDateTime().addSecs(1));
}

void TestFileTrash::replaceInOther(Replacing command)
{
    select({0}); // a.jpg
    // Paste needs a Copy from Pictures, then other_ opened, before it runs.
    if (command == Replacing::Paste) {
        app_->action(CommandId::CopyItem)->trigger();
        QVERIFY(testing::openFolder(*app_, other_));
        app_->action(CommandId::PasteItem)->trigger();
        return;
    }
    // The chosen command decides which of the two destination dialogs is looked up.
    const auto kind = command == Replacing::CopyTo ? fileops::DestinationDialog::Kind::CopyTo
                                                   : fileops::DestinationDialog::Kind::MoveTo;
    app_->action(command == Replacing::CopyTo ? CommandId::CopyToItem : CommandId::MoveToItem)->trigger();
    fileops::DestinationDialog* dialog = app_->fileOps().destinations.dialog(kind).get();
    QVERIFY(dialog);
    auto* tree = dialog->findChild<ui::FolderTree*>("folderTree");
    // other_ lies inside dir_, so the dialog's tree shows exactly one "Other" item.
    const QList<QTreeWidgetItem*> found = tree->findItems("Other", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // A click on the item's centre selects it. The dialog's destination must then be other_ before
    // OK is clicked.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    QCOMPARE(dialog->destination(), other_);
    QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
}

void TestFileTrash::deleteMovesToTheTrash_data()
{
    QTest::addColumn<bool>("confirmations");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("trashed");
    QTest::addColumn<QList<BoxRequest>>("asked");
    // With confirmations on, one question gives the count when more than one file is selected.
    // With them off, nothing is asked.
    QTest::newRow("one file, asked") << true << QList<int>{2} << QStringList{"c.jpg"}
                                     << QList<BoxRequest>{question("Delete selected file ?")};
    QTest::newRow("three files, asked") << true << QList<int>{0, 1, 4} << QStringList{"a.jpg", "b.gif", "e.gif"}
                                        << QList<BoxRequest>{question("Delete 3 selected files ?")};
    QTest::newRow("two files, not asked") << false << QList<int>{1, 3} << QStringList{"b.gif", "d.jpg"}
                                          << QList<BoxRequest>{};
}

void TestFileTrash::deleteMovesToTheTrash()
{
    QFETCH(bool, confirmations);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, trashed);
    QFETCH(QList<BoxRequest>, asked);
    // A read-only file goes like the others.
    QVERIFY(QFile::setPermissions(dir_ + '/' + trashed.first(), QFile::ReadOwner));
    app_->preferences().setAskBeforeDelete(confirmations);
    // One Yes is scripted, and it is used only when confirmations are on.
    env_->boxes.script({BoxAnswer::Yes});
    select(rows);

    app_->action(CommandId::DeleteItem)->trigger();

    QCOMPARE(env_->boxes.asked(), asked);
    QCOMPARE(trash_.trashedNames(), trashed);
    for (const QString& name : trashed) {
        QVERIFY(!QFileInfo::exists(dir_ + '/' + name));
        // Each file lies in files/ under its own name, with an info file recording its old path.
        QCOMPARE(testing::TestEnv::contentOf(trash_.path() + "/files/" + name), "content of " + name.toUtf8());
        checkInfo(name, dir_ + '/' + name);
    }
    // The folder and the list both lose exactly the trashed files.
    QCOMPARE(filesIn(dir_).size(), 5 - trashed.size());
    QCOMPARE(app_->controls().fileList->count(), 5 - trashed.size());
}

void TestFileTrash::deleteFolderMovesToTheTrash_data()
{
    QTest::addColumn<bool>("confirmations");
    QTest::addColumn<QList<BoxRequest>>("asked");
    QTest::newRow("asked") << true << QList<BoxRequest>{question("Delete folder and all its content ?")};
    QTest::newRow("not asked") << false << QList<BoxRequest>{};
}

void TestFileTrash::deleteFolderMovesToTheTrash()
{
    QFETCH(bool, confirmations);
    QFETCH(QList<BoxRequest>, asked);
    // A file in a subfolder makes sure the whole tree goes, not only the top files.
    testing::TestEnv::put(dir_ + "/inner/deep.jpg", "deep inside");
    app_->preferences().setAskBeforeDelete(confirmations);
    env_->boxes.script({BoxAnswer::Yes});

    app_->action(CommandId::DeleteFolderItem)->trigger();

    QCOMPARE(env_->boxes.asked(), asked);
    QVERIFY(!QFileInfo::exists(dir_));
    // The folder is one trashed item, with its content inside it.
    QCOMPARE(trash_.trashedNames(), QStringList{"Pictures"});
    QCOMPARE(testing::TestEnv::contentOf(trash_.path() + "/files/Pictures/inner/deep.jpg"), "deep inside");
    QCOMPARE(testing::TestEnv::contentOf(trash_.path() + "/files/Pictures/e.gif"), "content of e.gif");
    checkInfo("Pictures", dir_);
    // As after any deletion of the folder: the place's root is opened.
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
    // Both the tree and the listing open the home folder, the place's root.
    QCOMPARE(app_->listing().folder(), env_->home);
}

// With confirmations on, the ordinary question comes first, then the for-good warning. With them
// off, only the warning is asked. A No anywhere keeps everything.
void TestFileTrash::noUsableTrash_data()
{
    QTest::addColumn<bool>("folder"); // Delete folder, else Delete of rows 0 and 2
    QTest::addColumn<bool>("confirmations");
    QTest::addColumn<QList<BoxAnswer>>("answers");
    QTest::addColumn<QList<BoxRequest>>("asked");
    QTest::addColumn<bool>("deleted");

    const BoxRequest files = question("Delete 2 selected files ?");
    const BoxRequest filesForGood = forGoodQuestion(
        "The 2 selected files cannot be moved to the Trash.\nDelete them for good ? They cannot be brought back.");
    const BoxRequest folder = question("Delete folder and all its content ?");
    const BoxRequest folderForGood = forGoodQuestion("This folder cannot be moved to the Trash.\n"
                                                     "Delete it and all its content for good ? It cannot be brought back.");
    QTest::newRow("files, asked twice, no") << false << true << QList<BoxAnswer>{BoxAnswer::Yes, BoxAnswer::No}
                                            << QList<BoxRequest>{files, filesForGood} << false;
    QTest::newRow("files, asked twice, yes") << false << true << QList<BoxAnswer>{BoxAnswer::Yes, BoxAnswer::Yes}
                                             << QList<BoxRequest>{files, filesForGood} << true;
    QTest::newRow("files, first question declined")
        << false << true << QList<BoxAnswer>{BoxAnswer::No} << QList<BoxRequest>{files} << false;
    QTest::newRow("files, confirmations off, no")
        << false << false << QList<BoxAnswer>{BoxAnswer::No} << QList<BoxRequest>{filesForGood} << false;
    QTest::newRow("files, confirmations off, yes")
        << false << false << QList<BoxAnswer>{BoxAnswer::Yes} << QList<BoxRequest>{filesForGood} << true;
    QTest::newRow("folder, asked twice, no") << true << true << QList<BoxAnswer>{BoxAnswer::Yes, BoxAnswer::No}
                                             << QList<BoxRequest>{folder, folderForGood} << false;
    QTest::newRow("folder, asked twice, yes") << true << true << QList<BoxAnswer>{BoxAnswer::Yes, BoxAnswer::Yes}
                                              << QList<BoxRequest>{folder, folderForGood} << true;
    QTest::newRow("folder, confirmations off, no")
        << true << false << QList<BoxAnswer>{BoxAnswer::No} << QList<BoxRequest>{folderForGood} << false;
    QTest::newRow("folder, confirmations off, yes")
        << true << false << QList<BoxAnswer>{BoxAnswer::Yes} << QList<BoxRequest>{folderForGood} << true;
}

void TestFileTrash::noUsableTrash()
{
    QFETCH(bool, folder);
    QFETCH(bool, confirmations);
    QFETCH(QList<BoxAnswer>, answers);
    QFETCH(QList<BoxRequest>, asked);
    QFETCH(bool, deleted);
    // The trash is blocked before any command runs, so each row must reach the for-good warning.
    blockTheTrash();
    app_->preferences().setAskBeforeDelete(confirmations);
    env_->boxes.script(answers);

    if (folder) {
        app_->action(CommandId::DeleteFolderItem)->trigger();
    } else {
        select({0, 2});
        app_->action(CommandId::DeleteItem)->trigger();
    }

    QCOMPARE(env_->boxes.asked(), asked);
    // Deleting rows 0 and 2 (a.jpg, c.jpg) leaves three files, deleting the folder leaves none,
    // and a refusal leaves all five.
    const QStringList left = deleted ? (folder ? QStringList{} : QStringList{"b.gif", "d.jpg", "e.gif"})
                                     : QStringList{"a.jpg", "b.gif", "c.jpg", "d.jpg", "e.gif"};
    QCOMPARE(filesIn(dir_), left);
    QCOMPARE(QFileInfo::exists(dir_), !(deleted && folder));
    // TestEnv::contentOf gives an empty array once a.jpg is gone.
    QCOMPARE(testing::TestEnv::contentOf(dir_ + "/a.jpg"), deleted ? QByteArray() : QByteArray("content of a.jpg"));
    // Nothing went anywhere else: the file in the trash's way is as it was.
    QCOMPARE(testing::TestEnv::contentOf(trash_.path()), "in the way");
    // The list is built again either way; the folder's deletion opens the root.
    QCOMPARE(app_->listing().folder(), deleted && folder ? env_->home : dir_);
    // Only the file rows check the list: a deleted folder opens home, whose list these checks do
    // not cover.
    if (!folder) {
        QCOMPARE(app_->controls().fileList->count(), left.size());
        QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    }
}

void TestFileTrash::replacedFileGoesToTheTrash_data()
{
    QTest::addColumn<Replacing>("command");
    QTest::newRow("paste") << Replacing::Paste;
    QTest::newRow("copy to") << Replacing::CopyTo;
    QTest::newRow("move to") << Replacing::MoveTo;
}

void TestFileTrash::replacedFileGoesToTheTrash()
{
    QFETCH(Replacing, command);
    replaceInOther(command);

    // Replacing raises no box when the Trash can take the older file.
    QVERIFY(env_->boxes.asked().isEmpty());
    QCOMPARE(testing::TestEnv::contentOf(other_ + "/a.jpg"), "content of a.jpg");
    QCOMPARE(filesIn(other_), QStringList{"a.jpg"});
    // Only the replaced older a.jpg is trashed. The new a.jpg, with the content from Pictures,
    // takes its place.
    QCOMPARE(trash_.trashedNames(), QStringList{"a.jpg"});
    QCOMPARE(testing::TestEnv::contentOf(trash_.path() + "/files/a.jpg"), "the older a.jpg");
    // The info records where the older file lay: other_/a.jpg.
    checkInfo("a.jpg", other_ + "/a.jpg");
    // A move deletes its source (for good: the copy holds it); the others keep it.
    QCOMPARE(QFileInfo::exists(dir_ + "/a.jpg"), command != Replacing::MoveTo);
}

void TestFileTrash::failingTrashKeepsBothFiles_data()
{
    QTest::addColumn<Replacing>("command");
    QTest::addColumn<QString>("reason");
    // The reason is shown in parentheses after the file name, below a heading that names the
    // command's verb.
    const QString reason = "no Trash can take the file it would replace";
    QTest::newRow("paste") << Replacing::Paste << "This file was not pasted:\n    a.jpg  (" + reason + ")";
    QTest::newRow("copy to") << Replacing::CopyTo << "This file was not copied:\n    a.jpg  (" + reason + ")";
    QTest::newRow("move to") << Replacing::MoveTo << "This file was not moved:\n    a.jpg  (" + reason + ")";
}

void TestFileTrash::failingTrashKeepsBothFiles()
{
    QFETCH(Replacing, command);
    QFETCH(QString, reason);
    // With the trash blocked, the older file cannot be set aside, so the command must give up on
    // a.jpg.
    blockTheTrash();
    replaceInOther(command);

    // The one box is a warning with only an OK button, giving the command's failure text.
    QCOMPARE(env_->boxes.asked(),
             QList<BoxRequest>{BoxRequest({kCaption, reason, platform::BoxIcon::Warning, platform::BoxButtons::Ok})});
    // Both files are kept: the older one in other_, and the source in Pictures even for Move to.
    QCOMPARE(testing::TestEnv::contentOf(other_ + "/a.jpg"), "the older a.jpg");
    QCOMPARE(testing::TestEnv::contentOf(dir_ + "/a.jpg"), "content of a.jpg");
    // No half copy is left beside it.
    QCOMPARE(filesIn(other_), QStringList{"a.jpg"});
    // The file blocking the trash is untouched, so nothing was put in its place.
    QCOMPARE(testing::TestEnv::contentOf(trash_.path()), "in the way");
}

QTEST_MAIN(TestFileTrash)
#include "tst_file_trash.moc"
