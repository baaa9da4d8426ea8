// Browsing on real folders: the list build with its preview and commands,
// refresh, folder clicks and the two right-click menus.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/startup.h"
#include "app/browser_part.h"
#include "model/listing.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QBuffer>
#include <cstdio>
#include <QPushButton>
#include "app/command_table.h"
#include <QLabel>
#include <QMenu>
#include <QtTest>

using namespace app;
using namespace model;

// Each slot starts the program on a real Pictures folder under the temporary home, then drives the
// list, the tree, the drive list and the menus as a user would.
class TestBrowsing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listBuild_data();
    void listBuild();
    void firstPicturePreview_data();
    void firstPicturePreview();
    void refreshKeepsEntriesAndSurvivesVanishedFiles();
    void folderClicks();
    void fileListMenu();
    void folderTreeMenu();
    void driveNotReady();
    void oddFileNames();

private:
    void start(const QString& folder);
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

// Each test gets its own environment with an empty Pictures folder; the files are written before
// start is called.
void TestBrowsing::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Pictures";
    QDir().mkpath(dir_);
}

// The program is reset before the environment, so it is destroyed while the temporary environment
// it was started in still exists.
void TestBrowsing::cleanup()
{
    app_.reset();
    env_.reset();
}

// The pattern also takes sounds and a clip, which are listed and counted but are not pictures.
void TestBrowsing::start(const QString& folder)
{
    app_ = env_->startIn(folder, "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe;*.wav;*.mp3;*.avi");
}

void TestBrowsing::listBuild_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QStringList>("enabled");

    // With no listed rows the count line is empty and every checked command stays off.
    QTest::newRow("empty folder") << QStringList{} << "" << 0 << QStringList{};
    QTest::newRow("none matching") << QStringList{"notes.txt", "x.psd"} << "" << 0 << QStringList{};
    QTest::newRow("one picture") << QStringList{"a.bmp"} << " 1 object in folder " << 1
                                 << QStringList{"selectAllItem", "fullScreenItem", "fullScreenButton",
                                                "viewButton", "thumbnailsItem"};
    // Sounds are listed and counted but are no pictures, so only select-all comes on.
    QTest::newRow("only sounds") << QStringList{"a.wav", "b.mp3"} << " 2 objects in folder " << 0
                                 << QStringList{"selectAllItem"};
    // c.avi counts among the 3 objects but not the 2 pictures; with two pictures the slide show
    // and the tools menu come on, where one picture left them off.
    QTest::newRow("two pictures and a clip") << QStringList{"a.bmp", "b.jpg", "c.avi"} << " 3 objects in folder "
                                             << 2
                                             << QStringList{"selectAllItem", "fullScreenItem",
                                                            "fullScreenButton", "viewButton", "thumbnailsItem",
                                                            "toolsMenu", "slideShowItem"};
}

void TestBrowsing::listBuild()
{
    QFETCH(QStringList, files);
    QFETCH(QString, countLine);
    QFETCH(int, pictures);
    QFETCH(QStringList, enabled);
    // Only .bmp and .jpg get real pictures; every other file gets bytes that are no picture.
    for (const QString& f : files) {
        if (f.endsWith(u".bmp") || f.endsWith(u".jpg"))
            QVERIFY(testing::writePicture(dir_ + "/" + f, QSize(40, 30)));
        else
            testing::TestEnv::put(dir_ + "/" + f, "not decoded");
    }
    start(dir_);
    QCOMPARE(app_->controls().countLine->text(), countLine);
    QCOMPARE(app_->listing().pictureCount(), pictures);
    // The rows are the files whose extensions the pattern holds, so notes.txt and x.psd never
    // count.
    const int rows = int(files.filter(QRegularExpression("\\.(bmp|jpg|wav|mp3|avi)$")).size());
    QCOMPARE(app_->controls().fileList->count(), rows);
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    // Nothing is selected after a build, and the current row is the first one, or -1 with no rows.
    QCOMPARE(app_->listing().currentIndex(), rows > 0 ? 0 : -1);

    QStringList on;
    // The order of these ids fixes the order of the names, and the expected lists follow it.
    // SortedListItem, FileListSelectAllItem, PrintItem, EditMenu, CutButton and DeleteButton are
    // in no row's expected list.
    for (CommandId id : {CommandId::SelectAllItem, CommandId::FileListSelectAllItem, CommandId::FullScreenItem,
                         CommandId::FullScreenButton, CommandId::ViewButton, CommandId::ThumbnailsItem,
                         CommandId::SortedListItem, CommandId::ToolsMenu, CommandId::SlideShowItem,
                         CommandId::PrintItem, CommandId::EditMenu, CommandId::CutButton, CommandId::DeleteButton}) {
        // An id with no action is looked up as a button.
        const bool isOn = app_->action(id) ? app_->action(id)->isEnabled() : app_->button(id)->isEnabled();
        if (isOn)
            on << QString::fromUtf8(commandName(id));
    }
    QCOMPARE(on, enabled);
    // Refresh and the Options and Help menus are on in every row, the empty folder included.
    QVERIFY(app_->action(CommandId::RefreshItem)->isEnabled());
    QVERIFY(app_->action(CommandId::OptionsMenu)->isEnabled());
    QVERIFY(app_->action(CommandId::HelpMenu)->isEnabled());
}

// Each row gives the first file, the size of its red picture (invalid: bytes that are no picture),
// the rectangle painted in the 351x311 preview box, and the caption.
void TestBrowsing::firstPicturePreview_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("painted"); // empty: nothing painted
    QTest::addColumn<QString>("caption");

    // 100x100 fits the box and is centred: (351-100)/2 = 125.5 and (311-100)/2 = 105.5 land on 125
    // and 105.
    QTest::newRow("100x100") << "a.bmp" << QSize(100, 100) << QRect(125, 105, 100, 100)
                             << "Size in pixels :     100x100";
    QTest::newRow("800x600 jpeg") << "a.jpg" << QSize(800, 600) << QRect(0, 23, 351, 263)
                                  << "Size in pixels :     800x600";
    // 600x800 is scaled by 311/800 to 233.25 wide at full height; its left edge, (351-233.25)/2 =
    // 58.875, lands on 58.
    QTest::newRow("600x800") << "a.bmp" << QSize(600, 800) << QRect(58, 0, 233, 311) << "Size in pixels :     600x800";
    // 10000x1 is scaled to the full 351 width and still paints one row, at 155.
    QTest::newRow("10000x1 line") << "a.bmp" << QSize(10000, 1) << QRect(0, 155, 351, 1)
                                  << "Size in pixels :     10000x1";
    // A file that is no real picture paints nothing and leaves the caption empty.
    QTest::newRow("undecodable") << "a.bmp" << QSize() << QRect() << "";
    // When the first file is a sound, the preview stays empty even though z.bmp is a picture.
    QTest::newRow("first file a sound") << "a.wav" << QSize() << QRect() << "";
}

void TestBrowsing::firstPicturePreview()
{
    QFETCH(QString, first);
    QFETCH(QSize, size);
    QFETCH(QRect, painted);
    QFETCH(QString, caption);
    if (size.isValid())
        QVERIFY(testing::writePicture(dir_ + "/" + first, size, Qt::red, first.endsWith(u"jpg") ? "JPEG" : "BMP"));
    else
        testing::TestEnv::put(dir_ + "/" + first, "BM not really a bitmap");
    // z.bmp is a second, blue picture; only the first file's red must show.
    QVERIFY(testing::writePicture(dir_ + "/z.bmp", QSize(20, 20), Qt::blue));
    start(dir_);

    QCOMPARE(app_->controls().previewCaption->text(), caption);
    const QImage box = app_->controls().previewBox->content();
    QCOMPARE(box.size(), QSize(351, 311));
    // The loose red test tolerates the colour drift that JPEG compression brings.
    auto isRed = [&](int x, int y) {
        const QColor c = box.pixelColor(x, y);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    auto isBlack = [&](int x, int y) { return box.pixelColor(x, y) == QColor(Qt::black); };
    // Nothing painted: a grid sampled every 10 pixels must be black throughout.
    if (painted.isEmpty()) {
        for (int y = 0; y < 311; y += 10)
            for (int x = 0; x < 351; x += 10)
                QVERIFY(isBlack(x, y));
        return;
    }
    QVERIFY(isRed(painted.left(), painted.top()));
    QVERIFY(isRed(painted.right(), painted.bottom()));
    QVERIFY(isRed(painted.center().x(), painted.center().y()));
    // Each neighbour just outside the rectangle is checked only when the rectangle does not touch
    // that edge of the box.
    if (painted.left() > 0)
        QVERIFY(isBlack(painted.left() - 1, painted.center().y()));
    if (painted.top() > 0)
        QVERIFY(isBlack(painted.center().x(), painted.top() - 1));
    if (painted.bottom() < 310)
        QVERIFY(isBlack(painted.center().x(), painted.bottom() + 1));
    if (painted.right() < 350)
        QVERIFY(isBlack(painted.right() + 1, painted.center().y()));
    // The preview's tool tip is the name of the file it shows.
    QCOMPARE(app_->controls().previewBox->toolTip(), first);
}

void TestBrowsing::refreshKeepsEntriesAndSurvivesVanishedFiles()
{
    for (const char* n : {"a.bmp", "b.bmp", "c.bmp"})
        QVERIFY(testing::writePicture(dir_ + "/" + n, QSize(10, 10)));
    start(dir_);
    // Row 1's text is kept, to show that refresh changes it.
    const QString before = app_->controls().fileList->item(1)->text();
    QVERIFY(QFile::remove(dir_ + "/b.bmp"));
    QVERIFY(testing::writePicture(dir_ + "/d.bmp", QSize(10, 10)));
    app_->action(CommandId::RefreshItem)->trigger();
    // The entries are not read again: the new file is not listed, the gone
    // one keeps its row with its details blank.
    QCOMPARE(app_->controls().fileList->count(), 3);
    // The row of the removed b.bmp keeps its name, but its size is gone.
    QVERIFY(app_->controls().fileList->item(1)->text().startsWith(QStringLiteral("b.bmp ")));
    QVERIFY(app_->controls().fileList->item(1)->text() != before);
    QVERIFY(!app_->controls().fileList->item(1)->text().contains(QStringLiteral("Ko")));
    // c.bmp, still on disk, keeps its details.
    QVERIFY(app_->controls().fileList->item(2)->text().contains(QStringLiteral("0Ko")));
    // Opening the folder again reads it.
    app_->browser().navigation.folderClicked(env_->home);
    app_->browser().navigation.folderClicked(dir_);
    QCOMPARE(app_->listing().entries(), (QStringList{"a.bmp", "c.bmp", "d.bmp"}));
}

// The folder commands are on only while the folder shown is not the root of a place.
void TestBrowsing::folderClicks()
{
    QDir().mkpath(dir_ + "/2026/June");
    start(env_->home);
    auto folderCommandsOn = [&] {
        return app_->action(CommandId::RenameFolderItem)->isEnabled()
            && app_->action(CommandId::DeleteFolderItem)->isEnabled()
            && app_->action(CommandId::FolderTreeRenameFolderItem)->isEnabled()
            && app_->action(CommandId::FolderTreeDeleteFolderItem)->isEnabled();
    };
    QVERIFY(!folderCommandsOn());

    // One click opens a sub-folder.
    QTreeWidgetItem* pictures = app_->controls().folderTree->topLevelItem(0)->child(0);
    QCOMPARE(ui::FolderTree::pathOf(pictures), dir_);
    emit app_->controls().folderTree->itemClicked(pictures, 0);
    QCOMPARE(app_->controls().folderTree->folder(), dir_);
    QCOMPARE(app_->listing().folder(), dir_);
    QVERIFY(folderCommandsOn());
    // After a folder click the player holds the placeholder sound.
    QCOMPARE(env_->media.held(), env_->entry(core::ProgramFile::PlaceholderSound)); // media released first

    app_->browser().navigation.folderClicked(dir_ + "/2026/June");
    // A deep folder keeps its ancestors in the tree, up to the home place at the top.
    QCOMPARE(app_->controls().folderTree->topLevelItem(0)->text(0), env_->home); // ancestors up to the place's root
    QVERIFY(folderCommandsOn());

    // A folder deleted meanwhile leaves everything where it was.
    QDir(dir_ + "/2026").removeRecursively();
    // Clicking a folder that no longer exists changes nothing and asks nothing.
    app_->browser().navigation.folderClicked(dir_ + "/2026");
    QCOMPARE(app_->controls().folderTree->folder(), dir_ + "/2026/June");
    QVERIFY(env_->boxes.asked().isEmpty());

    // The root entry: the home place's root, which cannot be renamed.
    emit app_->controls().folderTree->itemClicked(app_->controls().folderTree->topLevelItem(0), 0);
    QCOMPARE(app_->controls().folderTree->folder(), env_->home);
    QVERIFY(!folderCommandsOn());
}

// The file list's right-click menu opens only when rows are selected, or when the list is empty
// after a copy.
void TestBrowsing::fileListMenu()
{
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(10, 10)));
    QVERIFY(testing::writePicture(dir_ + "/b.bmp", QSize(10, 10)));
    start(dir_);
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    const QPoint onRow = app_->controls().fileList->visualItemRect(app_->controls().fileList->item(1)).center();

    // Rows but none selected: the right button opens nothing.
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::RightButton, {}, onRow);
    QVERIFY(!app_->controls().fileListMenu->isVisible());

    // Row 0 is selected, but the right click lands on row 1.
    app_->controls().fileList->item(0)->setSelected(true);
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::RightButton, {}, onRow);
    QVERIFY(app_->controls().fileListMenu->isVisible());
    QCOMPARE(app_->controls().fileListMenu->defaultAction(), app_->action(CommandId::FileListDetailedPropertiesItem));
    // The right button changes neither the selection nor the current row.
    QCOMPARE(app_->controls().fileList->selectedCount(), 1);
    QVERIFY(app_->controls().fileList->item(0)->isSelected());
    app_->controls().fileListMenu->hide();

    // An empty folder after a copy by menu: the menu opens on Paste.
    app_->commands().apply(events::ClipboardFilled{Origin::Menu});
    app_->browser().navigation.folderClicked(env_->home);
    QCOMPARE(app_->controls().fileList->count(), 0);
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(app_->controls().fileListMenu->isVisible());
    QCOMPARE(app_->controls().fileListMenu->defaultAction(), app_->action(CommandId::FileListPasteItem));
}

void TestBrowsing::folderTreeMenu()
{
    QDir().mkpath(dir_ + "/sub");
    start(dir_);
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    // The path runs home, then Pictures, then sub.
    QTreeWidgetItem* sub = app_->controls().folderTree->topLevelItem(0)->child(0)->child(0);
    QCOMPARE(ui::FolderTree::pathOf(sub), dir_ + "/sub");
    QTest::mouseClick(app_->controls().folderTree->viewport(), Qt::RightButton, {},
                      app_->controls().folderTree->visualItemRect(sub).center());
    QVERIFY(app_->controls().folderTreeMenu->isVisible());
    QCOMPARE(app_->controls().folderTreeMenu->defaultAction(), app_->action(CommandId::FolderTreeNewFolderItem));
    QCOMPARE(app_->controls().folderTree->folder(), dir_); // the right button opens nothing
    // The tree stays on Pictures, which is not a root, so its rename command is on.
    QVERIFY(app_->action(CommandId::FolderTreeRenameFolderItem)->isEnabled());
}

namespace {
// Removable media need hardware: this stand-in lists the temporary home,
// "/" and a stick whose medium is out.
class PlacesWithEmptyDrive final : public platform::Places {
public:
    // The stick is shown as "STICK  (" plus its path plus ")" and keeps that path as its root.
    explicit PlacesWithEmptyDrive(QString home, QString stick) : real_(home), stick_{"STICK  (" + stick + ")", stick} {}
    // The real places, with the stick added at the end.
    QList<platform::Place> list() const override { return real_.list() << stick_; }
    platform::Place home() const override { return real_.home(); }
    // The stick is never ready; every other place answers as the real ones do.
    bool isReady(const platform::Place& p) const override { return p.root != stick_.root && real_.isReady(p); }
    QString currentFolder(const platform::Place& p) const override { return real_.currentFolder(p); }

private:
    platform::SystemPlaces real_;
    platform::Place stick_;
};
} // namespace

void TestBrowsing::driveNotReady()
{
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(10, 10)));
    const QString stick = env_->temp.filePath(QStringLiteral("media/STICK"));
    QDir().mkpath(stick);
    PlacesWithEmptyDrive places(env_->home, stick);
    // The stored last folder makes start-up open Pictures.
    testing::TestEnv::put(env_->entry(core::ProgramFile::LastFolder), "\"" + dir_.toUtf8() + "\"\r\n");
    // The program is built by hand so that it can take these places; every other service comes
    // from the environment.
    app::Program program(app::Services{env_->fs, env_->boxes, env_->clock, *env_->player, places, env_->folder,
                               {env_->desktopTools, env_->links, env_->printers, env_->tray}, env_->trash});
    runStartup(program);
    QCOMPARE(program.controls().folderTree->folder(), dir_);
    const int index = program.controls().driveList->findData(stick);
    QVERIFY(index >= 0);
    program.controls().driveList->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so the signal is emitted here, as a user's
    // choice would.
    emit program.controls().driveList->activated(index);
    // The drive list shows the chosen drive; the tree and the list stay.
    QCOMPARE(program.controls().driveList->drive().root, stick);
    QCOMPARE(program.controls().folderTree->folder(), dir_);
    QCOMPARE(program.listing().folder(), dir_);
    QCOMPARE(program.controls().fileList->count(), 1);
    QVERIFY(env_->boxes.asked().isEmpty());
    // The folder shown is still no root: its commands stay on.
    QVERIFY(program.action(CommandId::RenameFolderItem)->isEnabled());
    // Back to the home drive: its current folder opens, a root.
    const int home = program.controls().driveList->findData(env_->home);
    // Choosing the home drive again opens its current folder, which is a root, so renaming it goes
    // off.
    program.controls().driveList->setCurrentIndex(home);
    emit program.controls().driveList->activated(home);
    QCOMPARE(program.controls().folderTree->folder(), env_->home);
    QVERIFY(!program.action(CommandId::RenameFolderItem)->isEnabled());
}

void TestBrowsing::oddFileNames()
{
    // Names Linux allows and a careless list would trip on. Every one is
    // previewed but the name that is not UTF-8: Qt cannot carry its bytes
    // back to the disk, so that file cannot be opened.
    struct OddName {
        QByteArray bytes;
        bool previewed;
    };
    // The long name is 251 bytes plus ".bmp", 255 bytes in all.
    const QList<OddName> oddNames{
        {"line\nbreak.bmp", true},       {"tab\there.bmp", true},       {"-starts-with-dash.bmp", true},
        {"  spaces  .bmp", true},        {"quote\"d.bmp", true},        {QByteArray(251, 'L') + ".bmp", true},
        {"bad-utf8-\xff\xfe.bmp", false}, {"\xc3\xa9t\xc3\xa9.bmp", true},
    };
    QList<QByteArray> names;
    QStringList expectedPreviews;
    for (const OddName& odd : oddNames) {
        names << odd.bytes;
        if (odd.previewed)
            expectedPreviews << QString::fromUtf8(odd.bytes);
    }
    for (const QByteArray& n : names) {
        QImage image(QSize(8, 6), QImage::Format_RGB32);
        image.fill(Qt::green);
        // encodeName turns the folder into local bytes, and the raw name bytes are then appended
        // unchanged.
        const QByteArray path = QFile::encodeName(dir_) + "/" + n;
        // Write through the raw name so that bytes which are not UTF-8 stay as they are.
        FILE* raw = std::fopen(path.constData(), "wb");
        QVERIFY(raw);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        // The picture is encoded as BMP in memory, then written through the raw path.
        std::fwrite(bmp.constData(), 1, size_t(bmp.size()), raw);
        std::fclose(raw);
    }
    start(dir_);
    QCOMPARE(app_->controls().fileList->count(), int(names.size()));
    for (int row = 0; row < app_->controls().fileList->count(); ++row) {
        const QString text = app_->controls().fileList->item(row)->text();
        // Every row stays one line of printable text.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f]"))), qPrintable(text));
        // Each row still ends with "BMP", however odd its name.
        QVERIFY(text.endsWith(QStringLiteral("BMP")));
    }
    // Each picture with a name Qt can carry is previewed by its row; the
    // other one leaves the preview empty.
    QStringList previewed;
    int emptyPreviews = 0;
    for (int row = 0; row < app_->controls().fileList->count(); ++row) {
        // Selecting each row in turn makes the preview load that file.
        app_->controls().fileList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        const QString caption = app_->controls().previewCaption->text();
        // An empty caption means the file could not be opened.
        if (caption.isEmpty()) {
            ++emptyPreviews;
            continue;
        }
        QCOMPARE(caption, QStringLiteral("Size in pixels :     8x6"));
        previewed << app_->listing().currentName();
    }
    previewed.sort();
    expectedPreviews.sort();
    QCOMPARE(previewed, expectedPreviews);
    QCOMPARE(emptyPreviews, 1);
    // The name that starts with spaces is in row 0.
    QCOMPARE(app_->controls().fileList->item(0)->text().left(6), QStringLiteral("  spac"));
    // The files are removed by their raw bytes, since Qt cannot reach the one whose name is not
    // UTF-8.
    for (const QByteArray& n : names) // bytes Qt cannot carry: removed by their raw name
        std::remove((QFile::encodeName(dir_) + "/" + n).constData());
}

QTEST_MAIN(TestBrowsing)
#include "tst_browsing.moc"
