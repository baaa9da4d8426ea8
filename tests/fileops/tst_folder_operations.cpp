// New folder, Rename folder and Delete folder on real folders, and the safe
// tree removal under them: links never followed, mounts never crossed.
#include "naming_test_support.h"
#include "support/own_trash.h"
#include "support/driving.h"
#include "support/test_env.h"

#include "app/fileops_part.h"
#include "fileops/folder_operations.h"
#include "model/listing.h"
#include "platform/folder_removal.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace app;
using namespace model;
using platform::BoxAnswer;
using platform::BoxRequest;

namespace {
// Records the object name of every watched window that is asked to close.
class CloseRecorder : public QObject {
public:
    QStringList closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->objectName();
        return QObject::eventFilter(watched, event);
    }
};

bool link(const QString& target, const QString& at)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}
QStringList treeLabels(const ui::FolderTree* tree)
{
    QStringList labels;
    for (QTreeWidgetItemIterator it(const_cast<ui::FolderTree*>(tree)); *it; ++it)
        labels << (*it)->text(0);
    return labels;
}
} // namespace

class TestFolderOperations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newFolder_data();
    void newFolder();
    void renameFolder_data();
    void renameFolder();
    void deleteFolder_data();
    void deleteFolder();
    void deletionStaysOnItsFileSystem_data();
    void deletionStaysOnItsFileSystem();
    void dialogsFollowTheCurrentFolder();
    void folderVanishedBeforeTheCommand();
    void currentFolderReachedThroughALink();
    void fullFileSystemMountedInside();
    void dialogsCloseWithTheMainWindow();

private:
    void start(const QString& folder);
    // The open dialog of that window name.
    fileops::FolderNameDialog* dialog(const char* name) const
    {
        const fileops::FolderCommands& folders = app_->fileOps().folders;
        const QString windowName = QString::fromUtf8(name);
        fileops::FolderNameDialog* open = windowName == "newFolderDialog" ? folders.newFolderDialog().get()
                                                                         : folders.renameFolderDialog().get();
        return open && open->objectName() == windowName ? open : nullptr;
    }
    static QLabel* folderLabel(fileops::FolderNameDialog* d) { return d->findChild<QLabel*>("folderLabel"); }
    void confirm(fileops::FolderNameDialog* d, const QString& name)
    {
        auto* nameBox = d->findChild<QLineEdit*>("nameBox");
        QVERIFY(nameBox);
        nameBox->setText(name);
        QTest::keyClick(nameBox, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The user closes the dialog.
    void close(fileops::FolderNameDialog* d)
    {
        QVERIFY(d);
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool folderCommandsOn() const
    {
        bool on = true;
        for (CommandId id : {CommandId::RenameFolderItem, CommandId::DeleteFolderItem,
                             CommandId::FolderTreeRenameFolderItem, CommandId::FolderTreeDeleteFolderItem})
            on = on && app_->action(id)->isEnabled();
        return on;
    }

    testing::OwnTrash trash_; // Delete folder moves folders there
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString photos_;
    QStringList mounts_;
};

void TestFolderOperations::init()
{
    QVERIFY(trash_.empty());
    env_ = std::make_unique<testing::TestEnv>();
    photos_ = env_->home + "/photos";
    testing::makeFile(photos_ + "/old/a.jpg");
    testing::makeFile(photos_ + "/old/sub/b.jpg");
    testing::makeFile(photos_ + "/other/c.jpg");
    testing::makeFile(photos_ + "/top.jpg");
}

void TestFolderOperations::cleanup()
{
    app_.reset();
    for (const QString& m : std::as_const(mounts_))
        ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
    mounts_.clear();
    env_.reset();
}

void TestFolderOperations::start(const QString& folder)
{
    app_ = env_->startIn(folder, "*.jpg");
}

void TestFolderOperations::newFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QStringList>("folders"); // sub-folders of photos afterwards

    const QStringList before{"old", "other"};
    QTest::newRow("new name") << "new" << "" << false << QStringList{"new", "old", "other"};
    QTest::newRow("odd name") << "l'\"été\" 2" << "" << false << QStringList{"l'\"été\" 2", "old", "other"};
    QTest::newRow("name of a sub-folder") << "old" << "Folder already exists !" << false << before;
    QTest::newRow("name of a file") << "top.jpg" << "Folder already exists !" << false << before;
    QTest::newRow("empty") << "" << "Invalid folder name !" << true << before;
    QTest::newRow("slash") << "old/inner" << "" << true << before;
    QTest::newRow("dot") << "." << "" << true << before;
    QTest::newRow("dot dot") << ".." << "" << true << before;
}

void TestFolderOperations::newFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, stillOpen);
    QFETCH(QStringList, folders);
    start(photos_);
    const auto before = testing::census(env_->home);
    app_->action(CommandId::NewFolderItem)->trigger();
    fileops::FolderNameDialog* d = dialog("newFolderDialog");
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("New folder"));
    QCOMPARE(folderLabel(d)->text(), photos_);
    confirm(d, typed);

    QCOMPARE(QDir(photos_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
    QCOMPARE(testing::census(env_->home), before);
    QCOMPARE(env_->boxes.asked().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(env_->boxes.asked()[0],
                 (BoxRequest{"Message Brannock", message, platform::BoxIcon::Warning, platform::BoxButtons::Ok}));
    QCOMPARE(dialog("newFolderDialog") != nullptr, stillOpen);
    // The tree shows the sub-folders under the current folder, which stays.
    QCOMPARE(app_->controls().folderTree->folder(), photos_);
    QCOMPARE(app_->listing().folder(), photos_);
    const QStringList labels = treeLabels(app_->controls().folderTree);
    QCOMPARE(labels.mid(labels.size() - folders.size()), folders);
}

void TestFolderOperations::renameFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("current"); // the tree's folder afterwards, under photos
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("old to new") << "new" << "" << "new" << QStringList{"new", "other"};
    QTest::newRow("same name") << "old" << "" << "old" << QStringList{"old", "other"};
    QTest::newRow("name in use") << "other" << "Folder already exists !" << "old" << QStringList{"old", "other"};
    QTest::newRow("name of a file") << "top.jpg" << "Folder already exists !" << "old" << QStringList{"old", "other"};
    QTest::newRow("empty") << "" << "Invalid folder name !" << "old" << QStringList{"old", "other"};
    QTest::newRow("slash") << "../escaped" << "" << "old" << QStringList{"old", "other"};
    QTest::newRow("dot dot") << ".." << "" << "old" << QStringList{"old", "other"};
}

void TestFolderOperations::renameFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, current);
    QFETCH(QStringList, folders);
    start(photos_ + "/old");
    QVERIFY(folderCommandsOn());
    const auto before = testing::contents(testing::census(env_->home));
    app_->action(CommandId::FolderTreeRenameFolderItem)->trigger();
    fileops::FolderNameDialog* d = dialog("renameFolderDialog");
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Rename a folder"));
    confirm(d, typed);

    QCOMPARE(QDir(photos_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
    QCOMPARE(testing::contents(testing::census(env_->home)), before);
    QCOMPARE(app_->controls().folderTree->folder(), photos_ + "/" + current);
    QCOMPARE(app_->listing().folder(), photos_ + "/" + current);
    QCOMPARE(app_->listing().entries(), QStringList{"a.jpg"});
    QCOMPARE(env_->boxes.asked().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(env_->boxes.asked()[0].text, message);
    // Done: closed. Refused: open for another name.
    QCOMPARE(dialog("renameFolderDialog") == nullptr, current != "old" || typed == "old");
    QVERIFY(folderCommandsOn());
}

void TestFolderOperations::deleteFolder_data()
{
    QTest::addColumn<bool>("confirmations");
    QTest::addColumn<QList<BoxAnswer>>("answers");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("asked, yes") << true << QList<BoxAnswer>{BoxAnswer::Yes} << true;
    QTest::newRow("asked, no") << true << QList<BoxAnswer>{BoxAnswer::No} << false;
    QTest::newRow("confirmations off") << false << QList<BoxAnswer>{} << true;
}

void TestFolderOperations::deleteFolder()
{
    QFETCH(bool, confirmations);
    QFETCH(QList<BoxAnswer>, answers);
    QFETCH(bool, deleted);
    // Inside: read-only files and a folder without rights, a link to a
    // folder outside, a link to a file outside, odd names, a FIFO.
    const QString old = photos_ + "/old";
    testing::makeFile(old + "/l'\"été\" 2\nx.jpg");
    testing::makeFile(old + "/locked/ro.jpg");
    QVERIFY(QFile::setPermissions(old + "/a.jpg", QFileDevice::ReadOwner));
    QVERIFY(::chmod(QFile::encodeName(old + "/locked").constData(), 0500) == 0);
    QVERIFY(link(photos_ + "/other", old + "/to-other"));
    QVERIFY(link(photos_ + "/top.jpg", old + "/to-top.jpg"));
    QVERIFY(::mkfifo(QFile::encodeName(old + "/pipe").constData(), 0600) == 0);
    const auto outside = testing::census(photos_ + "/other");
    start(old);
    app_->preferences().setAskBeforeDelete(confirmations);
    env_->boxes.script(answers);
    const QString placeholder = env_->entry(core::ProgramFile::PlaceholderSound);
    env_->media.open(old + "/a.jpg");

    app_->action(CommandId::DeleteFolderItem)->trigger();

    QCOMPARE(env_->media.held(), placeholder);
    const QList<BoxRequest> expectedAsked =
        confirmations ? QList<BoxRequest>{{"Message Brannock", "Delete folder and all its content ?",
                                           platform::BoxIcon::None, platform::BoxButtons::YesNo}}
                      : QList<BoxRequest>{};
    QCOMPARE(env_->boxes.asked(), expectedAsked);
    QCOMPARE(QFileInfo::exists(old), !deleted);
    // What the links pointed to is untouched.
    QCOMPARE(testing::census(photos_ + "/other"), outside);
    QVERIFY(QFileInfo(photos_ + "/top.jpg").isFile());
    // Deleted: the tree and the list go to the place root, where the folder
    // commands are off. Declined: all stays.
    QCOMPARE(app_->controls().folderTree->folder(), deleted ? env_->home : old);
    QCOMPARE(app_->listing().folder(), deleted ? env_->home : old);
    QCOMPARE(folderCommandsOn(), !deleted);
    if (!deleted)
        QCOMPARE(app_->listing().count(), 3); // a.jpg, the odd name, the link to top.jpg
}

void TestFolderOperations::deletionStaysOnItsFileSystem_data()
{
    QTest::addColumn<bool>("bind"); // false: a tmpfs of its own
    QTest::newRow("another file system mounted inside") << false;
    QTest::newRow("a bind mount of the same file system inside") << true;
}

void TestFolderOperations::deletionStaysOnItsFileSystem()
{
    QFETCH(bool, bind);
    const QString old = photos_ + "/old";
    const QString mountPoint = old + "/mnt";
    QDir().mkpath(mountPoint);
    const QString source = env_->home + "/elsewhere";
    testing::makeFile(source + "/kept.jpg");
    const int rc = bind ? ::mount(QFile::encodeName(source).constData(), QFile::encodeName(mountPoint).constData(),
                                  nullptr, MS_BIND, nullptr)
                        : ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m");
    if (rc != 0)
        QSKIP("cannot mount here (needs root with the right to mount)");
    mounts_ << mountPoint;
    if (!bind)
        testing::makeFile(mountPoint + "/kept.jpg");
    const auto mounted = testing::census(mountPoint);
    QCOMPARE(mounted.size(), 1);

    start(old);
    // A folder holding a mount never goes to the Trash (the mount would go
    // with it): the user is asked to delete it for good, and says yes.
    env_->boxes.script({BoxAnswer::Yes});
    app_->action(CommandId::DeleteFolderItem)->trigger();

    // The mount and everything in it are left; the rest of the tree goes.
    QCOMPARE(testing::census(mountPoint), mounted);
    QVERIFY(!QFileInfo::exists(old + "/a.jpg"));
    QVERIFY(!QFileInfo::exists(old + "/sub"));
    QVERIFY(trash_.trashedNames().isEmpty());
    // Asked, then reported once, naming what stayed; then the tree is at the place root.
    QCOMPARE(env_->boxes.asked().size(), 2);
    QCOMPARE(env_->boxes.asked()[0].buttons, platform::BoxButtons::YesNo);
    QVERIFY(env_->boxes.asked()[0].text.contains("for good"));
    QCOMPARE(env_->boxes.asked()[1].icon, platform::BoxIcon::Warning);
    QVERIFY(env_->boxes.asked()[1].text.contains(mountPoint));
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
    QVERIFY(!folderCommandsOn());
}

void TestFolderOperations::dialogsFollowTheCurrentFolder()
{
    start(photos_ + "/old");
    app_->action(CommandId::RenameFolderItem)->trigger();
    fileops::FolderNameDialog* d = dialog("renameFolderDialog");
    QCOMPARE(folderLabel(d)->text(), photos_ + "/old");
    // The user opens another folder: the dialog shows, and renames, that one.
    testing::clickFolder(*app_, photos_ + "/other");
    QCOMPARE(folderLabel(d)->text(), photos_ + "/other");
    confirm(d, "renamed");
    QCOMPARE(QDir(photos_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"old", "renamed"}));
    // On the place root the folder commands are off, and a dialog left open
    // renames nothing there.
    app_->action(CommandId::RenameFolderItem)->trigger();
    d = dialog("renameFolderDialog");
    testing::clickFolder(*app_, env_->home);
    QVERIFY(!folderCommandsOn());
    confirm(d, "gone");
    QVERIFY(QFileInfo(env_->home).isDir());
    QVERIFY(!QFileInfo::exists(env_->temp.filePath("gone")));
    // Delete folder reached on the root by any path deletes nothing.
    const auto before = testing::census(env_->home);
    app_->fileOps().folders.deleteFolder();
    QCOMPARE(testing::census(env_->home), before);
}

void TestFolderOperations::folderVanishedBeforeTheCommand()
{
    start(photos_ + "/old");
    const auto before = testing::contents(testing::census(env_->home));
    // Another program moves the folder away while it is shown.
    QVERIFY(QDir().rename(photos_ + "/old", env_->home + "/moved"));
    app_->action(CommandId::RenameFolderItem)->trigger();
    confirm(dialog("renameFolderDialog"), "new");
    QVERIFY(dialog("renameFolderDialog")); // refused silently, the dialog stays
    QVERIFY(!QFileInfo::exists(photos_ + "/new"));
    close(dialog("renameFolderDialog"));
    app_->action(CommandId::DeleteFolderItem)->trigger();
    // Nothing was left to delete: no report; the tree goes to the root.
    QVERIFY(env_->boxes.asked().isEmpty());
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
    QCOMPARE(testing::contents(testing::census(env_->home)), before);
    QVERIFY(QFileInfo(env_->home + "/moved/sub/b.jpg").isFile());
}

void TestFolderOperations::currentFolderReachedThroughALink()
{
    // The user opened "linked", a link to the folder "other": deleting it
    // removes the link, never what it leads to.
    QVERIFY(link(photos_ + "/other", photos_ + "/linked"));
    const auto other = testing::census(photos_ + "/other");
    QVERIFY(!other.isEmpty());
    start(photos_ + "/linked");
    QCOMPARE(app_->listing().entries(), QStringList{"c.jpg"});
    app_->action(CommandId::DeleteFolderItem)->trigger();
    QVERIFY(!QFileInfo(photos_ + "/linked").isSymLink());
    QCOMPARE(testing::census(photos_ + "/other"), other);
    QVERIFY(env_->boxes.asked().isEmpty());
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
}

void TestFolderOperations::fullFileSystemMountedInside()
{
    // A tiny file system with no inode left, mounted as a folder of home.
    const QString full = env_->home + "/full";
    QDir().mkpath(full);
    if (::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, "size=64k,nr_inodes=8") != 0)
        QSKIP("cannot mount here (needs root with the right to mount)");
    mounts_ << full;
    testing::makeFile(full + "/a.jpg");
    testing::makeFile(full + "/b.jpg");
    for (int i = 0; i < 16; ++i)
        testing::makeFile(full + QStringLiteral("/filler%1.jpg").arg(i));
    QVERIFY(!QDir().mkdir(full + "/probe")); // it is full
    const auto before = testing::census(full);
    start(full);

    // New folder: refused by the file system, silently; the dialog stays.
    app_->action(CommandId::NewFolderItem)->trigger();
    confirm(dialog("newFolderDialog"), "x");
    QVERIFY(dialog("newFolderDialog"));
    QVERIFY(env_->boxes.asked().isEmpty());
    close(dialog("newFolderDialog"));
    // Rename folder on the mount's root: the system refuses to move it.
    app_->action(CommandId::RenameFolderItem)->trigger();
    confirm(dialog("renameFolderDialog"), "moved");
    QVERIFY(dialog("renameFolderDialog"));
    QVERIFY(!QFileInfo::exists(env_->home + "/moved"));
    close(dialog("renameFolderDialog"));
    // Delete folder on the mount's root: nothing of it is touched, and the
    // user is told.
    app_->action(CommandId::DeleteFolderItem)->trigger();
    QCOMPARE(env_->boxes.asked().size(), 1);
    QVERIFY(env_->boxes.asked()[0].text.contains(full));
    QCOMPARE(testing::census(full), before);
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
}

// The six file dialogs open at once close with the main window, in one
// fixed order, and are gone afterwards.
void TestFolderOperations::dialogsCloseWithTheMainWindow()
{
    start(photos_ + "/old");
    app_->controls().fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(app_->listing().currentName(), QStringLiteral("a.jpg"));
    for (Action action : {Action::RenameFolder, Action::MoveTo, Action::RenameSeries, Action::CopyTo, Action::Rename,
                          Action::NewFolder})
        app_->runCommand(action, Origin::Menu);
    const FileOpsPart& part = app_->fileOps();
    QList<QWidget*> dialogs{part.folders.newFolderDialog().get(),
                            part.renaming.fileDialog().get(),
                            part.destinations.dialog(fileops::DestinationDialog::Kind::CopyTo).get(),
                            part.destinations.dialog(fileops::DestinationDialog::Kind::MoveTo).get(),
                            part.renaming.seriesDialog().get(),
                            part.folders.renameFolderDialog().get()};
    CloseRecorder recorder;
    for (QWidget* d : dialogs) {
        QVERIFY(d);
        QVERIFY(d->isVisible());
        d->installEventFilter(&recorder);
    }

    QVERIFY(app_->window().close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(recorder.closed, (QStringList{"newFolderDialog", "renameFileDialog", "copyToDialog", "moveToDialog",
                                           "renameSeriesDialog", "renameFolderDialog"}));
    QVERIFY(!part.folders.newFolderDialog().get());
    QVERIFY(!part.folders.renameFolderDialog().get());
    QVERIFY(!part.renaming.fileDialog().get());
    QVERIFY(!part.renaming.seriesDialog().get());
    QVERIFY(!part.destinations.dialog(fileops::DestinationDialog::Kind::CopyTo).get());
    QVERIFY(!part.destinations.dialog(fileops::DestinationDialog::Kind::MoveTo).get());
}

QTEST_MAIN(TestFolderOperations)
#include "tst_folder_operations.moc"
