// Renaming one file: the no-replace rename on real folders (both the
// kernel's way and the link fallback), the base/extension split, and the
// "Rename a file" dialog driven from the main window.
#include "naming_test_support.h"
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/fileops_part.h"
#include "fileops/naming.h"
#include "fileops/rename_file.h"
#include "fileops/rename_series.h"
#include "model/listing.h"
#include "platform/file_rename.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace app;
using namespace model;
using platform::RenameResult;

// Checks renaming one file: the no-replace rename tried both with the kernel's call and the link
// fallback on a real folder with files, a subfolder, an empty folder and a dangling link;
// splitName's split of a name into base and extension; and the "Rename a file" dialog opened from
// the main window. Each dialog test writes files under a per-test home, starts the program there,
// selects rows and triggers a command, then checks the folder, the home's content census, the
// warning boxes, whether the dialog is open and the rebuilt list. Other tests check that the
// dialog keeps its first file, survives a vanished file, and which dialog each trigger opens after
// the held media is switched to a placeholder. RenameResult is registered as a metatype so it can
// serve as a test data column.
Q_DECLARE_METATYPE(platform::RenameResult)

class TestRenaming : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void splitName_data();
    void splitName();
    void renameNoReplace_data();
    void renameNoReplace();
    void renameDialog_data();
    void renameDialog();
    void dialogKeepsItsFile();
    void triggersReleaseMediaAndPickTheDialog();

private:
    void start(const QStringList& files);
    void select(const QList<int>& rows);
    // Returns null when no single-file dialog is open.
    fileops::RenameFileDialog* renameFileDialog() const { return app_->fileOps().renaming.fileDialog().get(); }
    fileops::RenameSeriesDialog* renameSeriesDialog() const { return app_->fileOps().renaming.seriesDialog().get(); }
    // The open rename dialog's controls, by object name.
    template <class Control>
    Control* control(const char* name) const
    {
        // Dereferences the file dialog directly, so it may only be used while that dialog is open.
        return renameFileDialog()->findChild<Control*>(QString::fromUtf8(name));
    }
    QLineEdit* nameBox() const { return control<QLineEdit>("nameBox"); }

    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestRenaming::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Pictures";
    QDir().mkpath(dir_);
}

void TestRenaming::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestRenaming::start(const QStringList& files)
{
    for (const QString& f : files)
        testing::makeFile(dir_ + "/" + f);
    // *.wav is in the pattern so a sound file can be listed and renamed in the media test.
    app_ = env_->startIn(dir_, "*.bmp;*.gif;*.jpg;*.jpeg;*.wav");
}

void TestRenaming::select(const QList<int>& rows)
{
    app_->controls().fileList->clearSelection();
    for (int row : rows)
        app_->controls().fileList->item(row)->setSelected(true);
    // rows must not be empty: its first row becomes the current row, which the single-file dialog
    // takes its file from.
    app_->controls().fileList->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
}

void TestRenaming::splitName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::newRow("three letters") << "photo.jpg" << "photo" << ".jpg";
    QTest::newRow("four letters") << "photo.jpeg" << "photo" << ".jpeg";
    // The split is at the last dot, so earlier dots stay in the base.
    QTest::newRow("dots in the base") << "a.b.gif" << "a.b" << ".gif";
    QTest::newRow("capitals kept") << "IMG001.JPG" << "IMG001" << ".JPG";
    // A two-letter extension is split off as well, not only three or four letters.
    QTest::newRow("short extension keeps every character") << "notes.md" << "notes" << ".md";
    QTest::newRow("no dot at all") << "README" << "README" << "";
    // Without a dot the whole name is the base and the extension is empty.
    QTest::newRow("shorter than an extension") << "ab" << "ab" << "";
}

void TestRenaming::splitName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    const fileops::NameParts parts = fileops::splitName(name);
    QCOMPARE(parts.base, base);
    QCOMPARE(parts.extension, extension);
    // The two parts must join back to the exact name.
    QCOMPARE(parts.base + parts.extension, name); // no character lost or changed
}

void TestRenaming::renameNoReplace_data()
{
    QTest::addColumn<bool>("byLink");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<RenameResult>("result");
    // Every case runs once through each function, the row tag naming the way.
    for (bool byLink : {false, true}) {
        const char* way = byLink ? "link fallback: " : "renameat2: ";
        auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString::fromUtf8(way) + name));
        };
        row("free name") << byLink << "a.jpg" << "new.jpg" << RenameResult::Done;
        row("taken by a file") << byLink << "a.jpg" << "b.jpg" << RenameResult::AlreadyExists;
        // The target name is taken by a folder, which also counts as existing.
        row("taken by a folder") << byLink << "a.jpg" << "sub" << RenameResult::AlreadyExists;
        // The link points nowhere, yet its name exists, so it still blocks the rename.
        row("taken by a dangling link") << byLink << "a.jpg" << "dangling" << RenameResult::AlreadyExists;
        // Renaming a file to its own name reports Done.
        row("same name") << byLink << "a.jpg" << "a.jpg" << RenameResult::Done;
        row("source gone") << byLink << "gone.jpg" << "new.jpg" << RenameResult::Refused;
        // Plain POSIX rename would replace an empty target folder; the no-replace rename must
        // refuse it.
        row("folder onto an empty folder") << byLink << "sub" << "empty" << RenameResult::AlreadyExists;
        row("folder to a free name") << byLink << "sub" << "renamed" << RenameResult::Done;
        row("odd name: quotes, spaces, UTF-8, line break") << byLink << "a.jpg"
                                                          << "l'\"été\" 2\nx.jpg" << RenameResult::Done;
        row("into a missing folder") << byLink << "a.jpg" << "missing/x.jpg" << RenameResult::Refused;
    }
}

void TestRenaming::renameNoReplace()
{
    QFETCH(bool, byLink);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(RenameResult, result);
    testing::makeFile(dir_ + "/a.jpg");
    testing::makeFile(dir_ + "/b.jpg");
    testing::makeFile(dir_ + "/sub/inside.jpg");
    QDir().mkpath(dir_ + "/empty");
    // "dangling" is a symbolic link to a path that does not exist.
    QVERIFY(::symlink("nowhere", QFile::encodeName(dir_ + "/dangling").constData()) == 0);
    const auto before = testing::census(dir_);

    const QString f = dir_ + "/" + from, t = dir_ + "/" + to;
    QCOMPARE(byLink ? platform::renameByLinkNoReplace(f, t) : platform::renameNoReplace(f, t), result);

    const auto after = testing::census(dir_);
    // Contents are compared regardless of names: nothing may be lost or changed in any case.
    QCOMPARE(testing::contents(after), testing::contents(before)); // nothing lost, nothing changed
    QVERIFY(QFileInfo(dir_ + "/dangling").isSymLink());
    QVERIFY(QFileInfo(dir_ + "/empty").isDir());
    // A same-name Done falls into the else branch, so it must leave the folder exactly as it was,
    // names included.
    if (result == RenameResult::Done && from != to) {
        QVERIFY(!QFileInfo::exists(f));
        QVERIFY(QFileInfo(t).exists());
    } else if (from != "gone.jpg") {
        QCOMPARE(after, before);
    }
}

void TestRenaming::renameDialog_data()
{
    QTest::addColumn<QString>("file");
    // The base name, without its extension, which the box shows first.
    QTest::addColumn<QString>("shown");   // the base name in the box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("stillOpen");

    const QString none;
    QTest::newRow("photo.jpg to holiday") << "photo.jpg" << "photo" << "holiday"
                                          << QStringList{"holiday.jpg", "other.jpg"} << none << false;
    QTest::newRow("photo.jpeg to x") << "photo.jpeg" << "photo" << "x" << QStringList{"other.jpg", "x.jpeg"} << none
                                     << false;
    QTest::newRow("a.b.gif keeps a.b") << "a.b.gif" << "a.b" << "c" << QStringList{"c.gif", "other.jpg"} << none
                                       << false;
    // A dot typed by the user stays part of the base; the original extension is still appended.
    QTest::newRow("typed dot: day.2") << "photo.jpg" << "photo" << "day.2"
                                      << QStringList{"day.2.jpg", "other.jpg"} << none << false;
    QTest::newRow("same name counts as done") << "photo.jpg" << "photo" << "photo"
                                              << QStringList{"other.jpg", "photo.jpg"} << none << false;
    QTest::newRow("odd name") << "photo.jpg" << "photo" << "l'\"été\" 2"
                              << QStringList{"l'\"été\" 2.jpg", "other.jpg"} << none << false;
    QTest::newRow("a name with a line break") << "line\nbreak.jpg" << "line\nbreak" << "one line"
                                              << QStringList{"one line.jpg", "other.jpg"} << none << false;
    // An empty name is refused with a box and the dialog stays open for another try.
    QTest::newRow("empty") << "photo.jpg" << "photo" << "" << QStringList{"other.jpg", "photo.jpg"}
                           << "Invalid file name !" << true;
    // A taken name renames nothing, shows a box and closes the dialog.
    QTest::newRow("taken") << "photo.jpg" << "photo" << "other" << QStringList{"other.jpg", "photo.jpg"}
                           << "File already exists !" << false;
    // A slash in the name renames nothing, shows no box and keeps the dialog open.
    QTest::newRow("slash reaches no other folder") << "photo.jpg" << "photo" << "../up"
                                                   << QStringList{"other.jpg", "photo.jpg"} << none << true;
}

void TestRenaming::renameDialog()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, message);
    QFETCH(bool, stillOpen);
    // other.jpg gives the "taken" row a name to collide with.
    start({file, "other.jpg"});
    const auto before = testing::census(env_->home);
    // Listing entries and widget rows share the same index.
    const int row = app_->listing().entries().indexOf(file);
    select({row});
    QVERIFY(app_->action(CommandId::RenameItem)->isEnabled());
    app_->action(CommandId::RenameItem)->trigger();
    fileops::RenameFileDialog* dialog = renameFileDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Rename a file"));
    QCOMPARE(nameBox()->text(), shown);
    // The label shows the full path of the file being renamed.
    QCOMPARE(control<QLabel>("fileLabel")->text(), dir_ + "/" + file);

    nameBox()->setText(typed);
    QTest::keyClick(nameBox(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The data lists onDisk in the order QDir::Name gives, so no sort is needed here.
    QCOMPARE(QDir(dir_).entryList(QDir::Files, QDir::Name), onDisk);
    QCOMPARE(testing::contents(testing::census(env_->home)), testing::contents(before));
    const QList<platform::BoxRequest> asked = env_->boxes.asked();
    if (message.isEmpty()) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0], (platform::BoxRequest{"Message Brannock", message, platform::BoxIcon::Warning,
                                                 platform::BoxButtons::Ok}));
    }
    QCOMPARE(renameFileDialog() != nullptr, stillOpen);
    // Only after a successful rename is the list compared, and in onDisk's order.
    if (!stillOpen && message.isEmpty()) {
        // Done: the list is rebuilt from the disk with nothing selected.
        QCOMPARE(app_->listing().entries(), onDisk);
        QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    }
}

void TestRenaming::dialogKeepsItsFile()
{
    start({"a.jpg", "b.jpg", "c.jpg"});
    select({0});
    app_->action(CommandId::FileListRenameItem)->trigger();
    QVERIFY(renameFileDialog());
    // An empty name: the list is rebuilt (selection gone), the dialog stays.
    nameBox()->clear();
    control<QPushButton>("okButton")->click();
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    QVERIFY(renameFileDialog());
    // Another file chosen in the main window, then Rename again: the same
    // dialog with the same file comes to the front.
    select({2});
    nameBox()->setText("typed");
    // Deselects the typed text so that selecting it again below shows the dialog was brought to
    // the front.
    nameBox()->deselect();
    app_->action(CommandId::RenameItem)->trigger();
    // Still the first file, not c.jpg, which the main window now has as the current row.
    QCOMPARE(renameFileDialog()->name(), QStringLiteral("a.jpg"));
    QCOMPARE(nameBox()->selectedText(), QStringLiteral("typed"));
    // The file vanishes before the user confirms: nothing happens, the
    // dialog stays.
    QVERIFY(QFile::remove(dir_ + "/a.jpg"));
    nameBox()->setText("z");
    control<QPushButton>("okButton")->click();
    QVERIFY(renameFileDialog());
    QVERIFY(!QFileInfo::exists(dir_ + "/z.jpg"));
    QCOMPARE(QDir(dir_).entryList(QDir::Files, QDir::Name), (QStringList{"b.jpg", "c.jpg"}));
    // STOP closes it and clears the main preview.
    app_->controls().previewCaption->setText("something");
    control<QPushButton>("stopButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!renameFileDialog());
    QCOMPARE(app_->controls().previewCaption->text(), QString());
}

void TestRenaming::triggersReleaseMediaAndPickTheDialog()
{
    start({"a.wav", "b.jpg", "c.jpg"});
    // The placeholder sound the media is switched to, taken from the environment's program files.
    const QString placeholder = env_->entry(core::ProgramFile::PlaceholderSound);
    select({0, 1});
    // a.wav is the held media before each trigger, so the checks show that the trigger released
    // it.
    env_->media.open(dir_ + "/a.wav");
    // The RENAME button with two rows opens the series; the menu item the
    // single-file dialog on the current file.
    app_->button(CommandId::RenameButton)->click();
    QCOMPARE(env_->media.held(), placeholder);
    QVERIFY(renameSeriesDialog());
    QVERIFY(!renameFileDialog());
    // Opened again because the previous trigger switched the media away from it.
    env_->media.open(dir_ + "/a.wav");
    // The single-file dialog takes the current row, row 0, even while two rows are selected and
    // the series dialog is open.
    app_->action(CommandId::RenameItem)->trigger();
    QCOMPARE(env_->media.held(), placeholder);
    QVERIFY(renameFileDialog());
    QCOMPARE(renameFileDialog()->name(), QStringLiteral("a.wav"));
    // The user closes both.
    renameFileDialog()->close();
    renameSeriesDialog()->close();
    // Closed dialogs are destroyed here so the getters below return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    select({2});
    // With one row selected the same button opens the single-file dialog instead.
    app_->button(CommandId::RenameButton)->click();
    QVERIFY(renameFileDialog());
    QVERIFY(!renameSeriesDialog());
}

QTEST_MAIN(TestRenaming)
#include "tst_renaming.moc"
