// The selection processing driven the way the user drives it: clicks,
// Ctrl-clicks and keys on the real list, over real files.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/startup.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using namespace model;

// Drives the file list the way a user does, with mouse clicks, Ctrl- and Shift-clicks and keys on
// the shown list, over six real files. After each action it checks what the selection processing
// produced: the current row, the preview pixels and caption, the count line and which commands are
// enabled. Init writes the files and starts a visible program before each test, and cleanup
// releases it, so every test begins with no row chosen. The preview can be told to stop following
// the selection, so bulk changes leave the shown picture in place, and a Refresh empties the
// selection without running the processing.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickPreviewsAndEnables();
    void ctrlClicks();
    void keyboard();
    void undecodablePictureStillUpdatesCommands();
    void soundAndVideo();
    void bulkChangesLeaveThePreview();
    void rebuildAsksNothing();

private:
    void click(int row, Qt::KeyboardModifiers modifiers = {});
    QColor previewAt(int x, int y) const { return app_->controls().previewBox->content().pixelColor(x, y); }
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestSelection::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Pictures";
    // Rows: 0 a.bmp (red 100x100), 1 b.bmp (blue 640x480), 2 c.bmp (corrupt),
    // 3 d.mp3, 4 e.avi, 5 f.jpg (green 200x100)
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(100, 100), Qt::red));
    QVERIFY(testing::writePicture(dir_ + "/b.bmp", QSize(640, 480), Qt::blue));
    // The header starts like a bitmap but the rest is broken, so the row lists as a picture that
    // cannot be decoded.
    testing::TestEnv::put(dir_ + "/c.bmp", "BM\x10\0\0\0 broken");
    testing::TestEnv::put(dir_ + "/d.mp3", "ID3");
    testing::TestEnv::put(dir_ + "/e.avi", "RIFF");
    QVERIFY(testing::writePicture(dir_ + "/f.jpg", QSize(200, 100), Qt::green, "JPEG"));
    app_ = env_->startIn(dir_, "*.bmp;*.jpg;*.mp3;*.avi");
    app_->window().show();
    // Clicks are aimed at item rectangles on the viewport, so the window must be shown and laid
    // out first.
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    QCOMPARE(app_->controls().fileList->count(), 6);
}

void TestSelection::cleanup()
{
    // The program is released before the environment it was started in.
    app_.reset();
    env_.reset();
}

void TestSelection::click(int row, Qt::KeyboardModifiers modifiers)
{
    // The point is the centre of the row's rectangle in viewport coordinates, and the click goes
    // to the viewport because that is where the list takes mouse input.
    const QPoint at = app_->controls().fileList->visualItemRect(app_->controls().fileList->item(row)).center();
    QTest::mouseClick(app_->controls().fileList->viewport(), Qt::LeftButton, modifiers, at);
}

void TestSelection::clickPreviewsAndEnables()
{
    QSignalSpy runs(app_->controls().fileList, &ui::FileListBox::selectionProcessingWanted);
    click(1);
    QCOMPARE(runs.count(), 1); // one click, one processing
    QCOMPARE(app_->listing().currentIndex(), 1);
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     640x480"));
    // A point inside the scaled picture shows blue, while a point near the top edge stays the
    // box's black background.
    QCOMPARE(previewAt(175, 150), QColor(Qt::blue));
    QCOMPARE(previewAt(175, 22), QColor(Qt::black));
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    for (CommandId id : {CommandId::CutButton, CommandId::CopyButton, CommandId::DeleteButton, CommandId::CopyToButton,
                         CommandId::MoveToButton, CommandId::RenameButton})
        QVERIFY(app_->button(id)->isEnabled());
    for (CommandId id : {CommandId::EditMenu, CommandId::CutItem, CommandId::PrintItem, CommandId::WallpaperItem,
                   CommandId::FileListDetailedPropertiesItem, CommandId::SelectAllItem})
        QVERIFY(app_->action(id)->isEnabled());
    // Renaming a series needs more than one selected row.
    QVERIFY(!app_->action(CommandId::RenameSeriesItem)->isEnabled());
    QCOMPARE(env_->media.held(), env_->entry(core::ProgramFile::PlaceholderSound));
}

void TestSelection::ctrlClicks()
{
    click(0);
    click(5, Qt::ControlModifier);
    QCOMPARE(app_->controls().fileList->selectedCount(), 2);
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
    QVERIFY(app_->action(CommandId::RenameSeriesItem)->isEnabled());
    // Wallpaper needs exactly one selected row, whereas printing allows several.
    QVERIFY(!app_->action(CommandId::WallpaperItem)->isEnabled()); // two rows selected
    QVERIFY(app_->action(CommandId::PrintItem)->isEnabled());

    // Ctrl-clicking a selected row deselects it, but it is still the
    // current row and its picture is shown.
    click(5, Qt::ControlModifier);
    QCOMPARE(app_->controls().fileList->selectedCount(), 1);
    QCOMPARE(app_->listing().currentName(), QStringLiteral("f.jpg"));
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    QVERIFY(!app_->action(CommandId::RenameSeriesItem)->isEnabled());
    QVERIFY(app_->action(CommandId::WallpaperItem)->isEnabled());

    // Every row selected: Select all goes off.
    app_->controls().fileList->setFocus();
    // Shift+End extends the selection to the last row, and the Shift-click on row 0 then covers
    // rows 0 to 5.
    QTest::keyClick(app_->controls().fileList, Qt::Key_End, Qt::ShiftModifier);
    click(0, Qt::ShiftModifier);
    QCOMPARE(app_->controls().fileList->selectedCount(), 6);
    // With every row already selected, both Select all commands are disabled.
    QVERIFY(!app_->action(CommandId::SelectAllItem)->isEnabled());
    QVERIFY(!app_->action(CommandId::FileListSelectAllItem)->isEnabled());
}

void TestSelection::keyboard()
{
    app_->controls().fileList->setFocus();
    QTest::keyClick(app_->controls().fileList, Qt::Key_Down);
    QCOMPARE(app_->listing().currentIndex(), 0); // the first key goes to the first row
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     100x100"));
    QTest::keyClick(app_->controls().fileList, Qt::Key_Down);
    QCOMPARE(app_->listing().currentIndex(), 1);
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     640x480"));
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
}

void TestSelection::undecodablePictureStillUpdatesCommands()
{
    click(0);
    QCOMPARE(previewAt(175, 155), QColor(Qt::red));
    click(2); // c.bmp cannot be decoded
    QCOMPARE(app_->listing().currentName(), QStringLiteral("c.bmp"));
    QCOMPARE(app_->controls().previewCaption->text(), QString()); // not the previous picture's size
    // The preview is blanked to black instead of keeping the red picture from row 0.
    QCOMPARE(previewAt(175, 155), QColor(Qt::black));
    QVERIFY(app_->button(CommandId::DeleteButton)->isEnabled()); // it can still be deleted
    QVERIFY(app_->action(CommandId::DeleteItem)->isEnabled());
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    QCOMPARE(app_->controls().previewBox->toolTip(), QStringLiteral("c.bmp"));
}

void TestSelection::soundAndVideo()
{
    click(0);
    QVERIFY(app_->action(CommandId::PrintItem)->isEnabled());
    click(3); // a sound
    // A sound cannot be printed or used as wallpaper, and it shows no picture.
    QVERIFY(!app_->action(CommandId::PrintItem)->isEnabled());
    QVERIFY(!app_->action(CommandId::FileListWallpaperItem)->isEnabled());
    QCOMPARE(previewAt(175, 155), QColor(Qt::black));
    click(4); // a video
    QVERIFY(app_->action(CommandId::FullScreenItem)->isEnabled());
    QVERIFY(app_->button(CommandId::FullScreenButton)->isEnabled());
    QVERIFY(!app_->action(CommandId::WallpaperItem)->isEnabled());
}

void TestSelection::bulkChangesLeaveThePreview()
{
    click(0);
    const QImage before = app_->controls().previewBox->content();
    // While the preview does not follow the selection, the selection changes below must not
    // replace the shown picture.
    app_->selection().setPreviewFollows(false);
    for (int row = 0; row < 6; ++row)
        app_->controls().fileList->item(row)->setSelected(true);
    // NoUpdate moves the current row without changing the selection.
    app_->controls().fileList->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    app_->selection().setPreviewFollows(true);
    // Turning following back on keeps the picture from row 0. The count line and the commands
    // still reflect all six selected rows.
    QCOMPARE(app_->controls().previewBox->content(), before);
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     100x100"));
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 6 objects in folder -  6 objects selected"));
    QVERIFY(!app_->action(CommandId::SelectAllItem)->isEnabled());
    QVERIFY(app_->action(CommandId::RenameSeriesItem)->isEnabled());
}

void TestSelection::rebuildAsksNothing()
{
    click(1);
    QSignalSpy runs(app_->controls().fileList, &ui::FileListBox::selectionProcessingWanted);
    // Refresh rebuilds the list with no row selected and no current row, and emits no processing
    // request.
    app_->action(CommandId::RefreshItem)->trigger();
    QCOMPARE(runs.count(), 0);
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    QCOMPARE(app_->controls().fileList->currentRow(), -1);
    // The focus arriving by the keyboard chooses no row either.
    app_->controls().folderTree->setFocus();
    // Tabbing into the list gives it focus without making any row current.
    QTest::keyClick(app_->controls().folderTree, Qt::Key_Tab);
    QCOMPARE(runs.count(), 0);
    QCOMPARE(app_->controls().previewCaption->text(), QStringLiteral("Size in pixels :     100x100")); // first picture again
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
