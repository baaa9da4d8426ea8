// The Copy to and Move to dialogs, opened from the main window and driven
// with the mouse and the keyboard on real folders.
#include "support/own_trash.h"
#include "support/test_env.h"

#include "app/fileops_part.h"
#include "fileops/destination_dialog.h"
#include "model/listing.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace model;
using Kind = fileops::DestinationDialog::Kind;

namespace {
// A control of a dialog, by its object name.
template <class Control>
Control* control(QWidget* dialog, const char* name)
{
    // findChild searches all descendants and returns nullptr when no control of that type has the
    // name, which the opening test checks before using the controls.
    return dialog->findChild<Control*>(QString::fromUtf8(name));
}
ui::FolderTree* folderTree(QWidget* dialog) { return control<ui::FolderTree>(dialog, "folderTree"); }
ui::DriveList* driveList(QWidget* dialog) { return control<ui::DriveList>(dialog, "driveList"); }
QPushButton* okButton(QWidget* dialog) { return control<QPushButton>(dialog, "okButton"); }
QPushButton* stopButton(QWidget* dialog) { return control<QPushButton>(dialog, "stopButton"); }
} // namespace

// init gives each test a fresh environment and program showing three files and a subfolder Other.
// Row numbers index the sorted list.
class TestDestinationDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void copyTo();
    void moveTo();
    void currentFolderAsDestination_data();
    void currentFolderAsDestination();
    void keys_data();
    void keys();
    void stopDoesNothing();
    void changeOfPlace();
    void failuresAreNamed();

private:
    void select(const QList<int>& rows);
    fileops::DestinationDialog* open(Kind kind);
    void clickFolder(fileops::DestinationDialog* dialog, const QString& name);
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    testing::OwnTrash trash_; // replaced files go there
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    // other_ lies inside dir_, so the dialog's folder tree, starting on dir_, lists it and
    // clickFolder can find it.
    QString dir_, other_;
};

void TestDestinationDialogs::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Pictures";
    other_ = env_->home + "/Pictures/Other";
    QDir().mkpath(other_);
    // Rows: a.jpg, b.gif, c.jpg
    for (const char* name : {"a.jpg", "b.gif", "c.jpg"})
        testing::TestEnv::put(dir_ + '/' + name, QByteArray("content of ") + name);
    // The pattern admits all three files, so the list has three rows, checked here before any test
    // relies on row numbers.
    app_ = env_->startIn(dir_, "*.jpg;*.gif");
    QCOMPARE(app_->controls().fileList->count(), 3);
}

void TestDestinationDialogs::cleanup()
{
    // The program is destroyed at the end of each test, before init replaces env_ for the next
    // one.
    app_.reset();
}

void TestDestinationDialogs::select(const QList<int>& rows)
{
    // Clearing first leaves only the given rows selected, whatever the previous step selected.
    app_->controls().fileList->clearSelection();
    for (int row : rows)
        app_->controls().fileList->item(row)->setSelected(true);
}

fileops::DestinationDialog* TestDestinationDialogs::open(Kind kind)
{
    // open goes through the menu action and returns the dialog the file operations part keeps;
    // get() hands back a plain pointer, so the test does not own it.
    app_->action(kind == Kind::CopyTo ? CommandId::CopyToItem : CommandId::MoveToItem)->trigger();
    return app_->fileOps().destinations.dialog(kind).get();
}

void TestDestinationDialogs::clickFolder(fileops::DestinationDialog* dialog, const QString& name)
{
    // The search runs over the whole tree and must find exactly one item, so a name that appears
    // twice fails here instead of clicking the wrong folder.
    const QList<QTreeWidgetItem*> found = folderTree(dialog)->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport
    // rather than to the tree widget itself.
    QTest::mouseClick(folderTree(dialog)->viewport(), Qt::LeftButton, {},
                      folderTree(dialog)->visualItemRect(found.first()).center());
}

void TestDestinationDialogs::opening_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<CommandId>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("copy to") << Kind::CopyTo << CommandId::CopyToButton << "Copy to";
    QTest::newRow("move to") << Kind::MoveTo << CommandId::MoveToButton << "D\u00e9placer vers";
}

// Opens through the toolbar button, then checks the controls by name, their fixed geometry, that
// the dialog is shown but not modal, and that it starts on the main window's place and folder.
void TestDestinationDialogs::opening()
{
    QFETCH(Kind, kind);
    QFETCH(CommandId, button);
    QFETCH(QString, title);
    select({0});
    app_->button(button)->click();
    fileops::DestinationDialog* dialog = app_->fileOps().destinations.dialog(kind).get();
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), kind == Kind::CopyTo ? QString("copyToDialog") : QString("moveToDialog"));
    QVERIFY(control<QLabel>(dialog, "heading"));
    QVERIFY(folderTree(dialog) && driveList(dialog) && okButton(dialog) && stopButton(dialog));
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(control<QLabel>(dialog, "heading")->text(), QString("Select destination folder"));
    QCOMPARE(okButton(dialog)->text(), QString("OK"));
    QCOMPARE(stopButton(dialog)->text(), QString("STOP"));
    QCOMPARE(folderTree(dialog)->geometry(), QRect(16, 48, 201, 171));
    QCOMPARE(stopButton(dialog)->geometry(), QRect(224, 192, 33, 25));
    // It shows the main window's place and folder.
    QCOMPARE(driveList(dialog)->drive(), app_->controls().driveList->drive());
    QCOMPARE(dialog->destination(), dir_);

    // Opening again brings the same dialog, still on the folder it shows.
    clickFolder(dialog, "Other");
    QCOMPARE(dialog->destination(), other_);
    // runCommand from the menu origin and the action fired in open are two separate ways in, and
    // both must reach the dialog already open.
    app_->runCommand(kind == Kind::CopyTo ? Action::CopyTo : Action::MoveTo, Origin::Menu);
    QCOMPARE(open(kind), dialog);
    QCOMPARE(dialog->destination(), other_);
}

void TestDestinationDialogs::copyTo()
{
    // Other already holds an older c.jpg; after OK it holds the copied content and no message was
    // asked, so an existing file is replaced without a question.
    testing::TestEnv::put(other_ + "/c.jpg", "older");
    select({0, 2});
    auto* dialog = open(Kind::CopyTo);
    clickFolder(dialog, "Other");
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QCOMPARE(filesIn(other_), (QStringList{"a.jpg", "c.jpg"}));
    QCOMPARE(testing::TestEnv::contentOf(other_ + "/c.jpg"), QByteArray("content of c.jpg"));
    QCOMPARE(filesIn(dir_).size(), 3);
    // The main list and its selection are as they were.
    QCOMPARE(app_->controls().fileList->count(), 3);
    QCOMPARE(app_->controls().fileList->selectedCount(), 2);
    QVERIFY(!dialog->isVisible());
    QVERIFY(env_->boxes.asked().isEmpty());
}

// a.jpg replaces an older a.jpg in Other and leaves the source, while b.gif, readable by its owner
// only, ends up in both folders. The list is rebuilt with two rows and nothing selected.
void TestDestinationDialogs::moveTo()
{
    // A read-only file is copied and stays; the message says so.
    QVERIFY(QFile::setPermissions(dir_ + "/b.gif", QFile::ReadOwner));
    testing::TestEnv::put(other_ + "/a.jpg", "older");
    select({0, 1});
    auto* dialog = open(Kind::MoveTo);
    clickFolder(dialog, "Other");
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QCOMPARE(filesIn(other_), (QStringList{"a.jpg", "b.gif"}));
    QCOMPARE(testing::TestEnv::contentOf(other_ + "/a.jpg"), QByteArray("content of a.jpg"));
    QCOMPARE(filesIn(dir_), (QStringList{"b.gif", "c.jpg"}));
    QCOMPARE(app_->controls().fileList->count(), 2);
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    QCOMPARE(env_->boxes.asked().size(), 1);
    QVERIFY(env_->boxes.asked()[0].text.contains("b.gif"));
    QVERIFY(!env_->boxes.asked()[0].text.contains("a.jpg"));
}

void TestDestinationDialogs::currentFolderAsDestination_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("copy to, same path") << Kind::CopyTo << false;
    QTest::newRow("copy to, linked path") << Kind::CopyTo << true;
    QTest::newRow("move to, same path") << Kind::MoveTo << false;
    QTest::newRow("move to, linked path") << Kind::MoveTo << true;
}

// Nothing is copied onto itself: Copy to just closes, Move to moves nothing
// and rebuilds the list.
void TestDestinationDialogs::currentFolderAsDestination()
{
    QFETCH(Kind, kind);
    QFETCH(bool, throughLink);
    // The link is a second path to dir_, so the link rows check that the current folder is
    // recognised as the destination even when reached through it.
    QVERIFY(QFile::link(dir_, env_->home + "/Link"));
    // moveTo shows that a read-only file being moved leads to a message, so the empty message list
    // at the end shows no move of a.jpg was tried.
    QVERIFY(QFile::setPermissions(dir_ + "/a.jpg", QFile::ReadOwner));
    select({0, 1, 2});
    auto* dialog = open(kind);
    if (throughLink)
        QVERIFY(folderTree(dialog)->setFolder(env_->home + "/Link", env_->home));
    // confirm() acts on whatever folder the dialog shows, here dir_ itself or the link to it.
    dialog->confirm();
    QCOMPARE(filesIn(dir_), (QStringList{"a.jpg", "b.gif", "c.jpg"}));
    for (const char* name : {"a.jpg", "b.gif", "c.jpg"})
        QCOMPARE(testing::TestEnv::contentOf(dir_ + '/' + name), QByteArray("content of ") + name);
    // Copy to leaves all three rows selected, while Move to rebuilds the list, which clears the
    // selection.
    QCOMPARE(app_->controls().fileList->selectedCount(), kind == Kind::CopyTo ? 3 : 0);
    QVERIFY(!dialog->isVisible());
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestDestinationDialogs::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("confirms");
    // Return, keypad Enter and the keypad comma confirm; Down and a letter are left to the tree
    // and do not.
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers{} << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers{Qt::KeypadModifier} << true;
    QTest::newRow("keypad separator") << int(Qt::Key_Comma) << Qt::KeyboardModifiers{Qt::KeypadModifier} << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers{} << false;
    QTest::newRow("letter") << int(Qt::Key_O) << Qt::KeyboardModifiers{} << false;
}

// Enter confirms into the highlighted folder; other keys move through the
// tree and leave the dialog open.
void TestDestinationDialogs::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, confirms);
    select({1});
    auto* dialog = open(Kind::CopyTo);
    const QList<QTreeWidgetItem*> found = folderTree(dialog)->findItems("Other", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Making Other the current item without a click puts the highlight there, and the confirming
    // keys then use it as the destination.
    folderTree(dialog)->setCurrentItem(found.first());
    QTest::keyClick(folderTree(dialog), Qt::Key(key), modifiers);
    // Only a confirming key copies b.gif, the one selected row, into Other and closes the dialog.
    QCOMPARE(filesIn(other_), confirms ? QStringList{"b.gif"} : QStringList{});
    QCOMPARE(dialog->isVisible(), !confirms);
}

void TestDestinationDialogs::stopDoesNothing()
{
    select({0});
    auto* dialog = open(Kind::MoveTo);
    clickFolder(dialog, "Other");
    // Stop closes the dialog without moving anything, and the main list keeps its selection.
    QTest::mouseClick(stopButton(dialog), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(filesIn(other_), QStringList{});
    QCOMPARE(app_->controls().fileList->selectedCount(), 1);
}

// Choosing another place shows that place's current folder; the main
// window stays where it was.
void TestDestinationDialogs::changeOfPlace()
{
    select({0});
    auto* dialog = open(Kind::CopyTo);
    QVERIFY(dialog);
    // At least two places are needed: the second is the file system root, and the first is the one
    // whose current folder is the home folder.
    const QList<platform::Place> places = env_->places.list();
    QVERIFY(places.size() >= 2);
    const platform::Place root = places.at(1);
    QCOMPARE(root.root, QString("/"));
    driveList(dialog)->setDrive(root);
    // Each change of place moves the destination to that place's current folder, as the
    // environment reports it.
    QCOMPARE(dialog->destination(), env_->places.currentFolder(root));
    driveList(dialog)->setDrive(places.first());
    QCOMPARE(dialog->destination(), env_->home);
    QCOMPARE(app_->controls().folderTree->folder(), dir_);
}

void TestDestinationDialogs::failuresAreNamed()
{
    // A folder holds c.jpg's name in the destination: c.jpg stays, the
    // others go, the message names c.jpg alone.
    QVERIFY(QDir().mkpath(other_ + "/c.jpg"));
    select({0, 2});
    auto* dialog = open(Kind::MoveTo);
    clickFolder(dialog, "Other");
    // a.jpg moves, but c.jpg cannot take the name a folder already holds, so it stays in dir_ and
    // Other gains only a.jpg.
    dialog->confirm();
    QCOMPARE(filesIn(dir_), (QStringList{"b.gif", "c.jpg"}));
    QCOMPARE(filesIn(other_), QStringList{"a.jpg"});
    QCOMPARE(env_->boxes.asked().size(), 1);
    // The failure is reported in one warning box whose text names the file that stayed and not the
    // one that moved.
    const platform::BoxRequest& box = env_->boxes.asked()[0];
    QCOMPARE(box.title, QString("Message Brannock"));
    QCOMPARE(box.icon, platform::BoxIcon::Warning);
    QVERIFY(box.text.contains("c.jpg"));
    QVERIFY(!box.text.contains("a.jpg"));
}

QTEST_MAIN(TestDestinationDialogs)
#include "tst_destination_dialogs.moc"
