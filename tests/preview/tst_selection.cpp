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
    QColor previewAt(int x, int y) const { return form_->previewBox->content().pixelColor(x, y); }
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<MainWindow> form_;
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
    testing::TestEnv::put(dir_ + "/c.bmp", "BM\x10\0\0\0 broken");
    testing::TestEnv::put(dir_ + "/d.mp3", "ID3");
    testing::TestEnv::put(dir_ + "/e.avi", "RIFF");
    QVERIFY(testing::writePicture(dir_ + "/f.jpg", QSize(200, 100), Qt::green, "JPEG"));
    form_ = env_->startIn(dir_, "*.bmp;*.jpg;*.mp3;*.avi");
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->fileList->count(), 6);
}

void TestSelection::cleanup()
{
    form_.reset();
    env_.reset();
}

void TestSelection::click(int row, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = form_->fileList->visualItemRect(form_->fileList->item(row)).center();
    QTest::mouseClick(form_->fileList->viewport(), Qt::LeftButton, modifiers, at);
}

void TestSelection::clickPreviewsAndEnables()
{
    QSignalSpy runs(form_->fileList, &ui::FileListBox::selectionProcessingWanted);
    click(1);
    QCOMPARE(runs.count(), 1); // one click, one processing
    QCOMPARE(form_->listing->currentIndex(), 1);
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     640x480"));
    QCOMPARE(previewAt(175, 150), QColor(Qt::blue));
    QCOMPARE(previewAt(175, 22), QColor(Qt::black));
    QCOMPARE(form_->countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    for (CommandId id : {CommandId::CutButton, CommandId::CopyButton, CommandId::DeleteButton, CommandId::CopyToButton,
                         CommandId::MoveToButton, CommandId::RenameButton})
        QVERIFY(form_->button(id)->isEnabled());
    for (CommandId id : {CommandId::EditMenu, CommandId::CutItem, CommandId::PrintItem, CommandId::WallpaperItem,
                   CommandId::FileListDetailedPropertiesItem, CommandId::SelectAllItem})
        QVERIFY(form_->action(id)->isEnabled());
    QVERIFY(!form_->action(CommandId::RenameSeriesItem)->isEnabled());
    QCOMPARE(env_->media.held(), env_->entry(core::ProgramFile::PlaceholderSound));
}

void TestSelection::ctrlClicks()
{
    click(0);
    click(5, Qt::ControlModifier);
    QCOMPARE(form_->fileList->selectedCount(), 2);
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
    QVERIFY(form_->action(CommandId::RenameSeriesItem)->isEnabled());
    QVERIFY(!form_->action(CommandId::WallpaperItem)->isEnabled()); // two rows selected
    QVERIFY(form_->action(CommandId::PrintItem)->isEnabled());

    // Ctrl-clicking a selected row deselects it, but it is still the
    // current row and its picture is shown.
    click(5, Qt::ControlModifier);
    QCOMPARE(form_->fileList->selectedCount(), 1);
    QCOMPARE(form_->listing->currentName(), QStringLiteral("f.jpg"));
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     200x100"));
    QCOMPARE(form_->countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    QVERIFY(!form_->action(CommandId::RenameSeriesItem)->isEnabled());
    QVERIFY(form_->action(CommandId::WallpaperItem)->isEnabled());

    // Every row selected: Select all goes off.
    form_->fileList->setFocus();
    QTest::keyClick(form_->fileList, Qt::Key_End, Qt::ShiftModifier);
    click(0, Qt::ShiftModifier);
    QCOMPARE(form_->fileList->selectedCount(), 6);
    QVERIFY(!form_->action(CommandId::SelectAllItem)->isEnabled());
    QVERIFY(!form_->action(CommandId::FileListSelectAllItem)->isEnabled());
}

void TestSelection::keyboard()
{
    form_->fileList->setFocus();
    QTest::keyClick(form_->fileList, Qt::Key_Down);
    QCOMPARE(form_->listing->currentIndex(), 0); // the first key goes to the first row
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     100x100"));
    QTest::keyClick(form_->fileList, Qt::Key_Down);
    QCOMPARE(form_->listing->currentIndex(), 1);
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     640x480"));
    QCOMPARE(form_->countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
}

void TestSelection::undecodablePictureStillUpdatesCommands()
{
    click(0);
    QCOMPARE(previewAt(175, 155), QColor(Qt::red));
    click(2); // c.bmp cannot be decoded
    QCOMPARE(form_->listing->currentName(), QStringLiteral("c.bmp"));
    QCOMPARE(form_->previewCaption->text(), QString()); // not the previous picture's size
    QCOMPARE(previewAt(175, 155), QColor(Qt::black));
    QVERIFY(form_->button(CommandId::DeleteButton)->isEnabled()); // it can still be deleted
    QVERIFY(form_->action(CommandId::DeleteItem)->isEnabled());
    QCOMPARE(form_->countLine->text(), QStringLiteral(" 6 objects in folder -  1 object selected"));
    QCOMPARE(form_->previewBox->toolTip(), QStringLiteral("c.bmp"));
}

void TestSelection::soundAndVideo()
{
    click(0);
    QVERIFY(form_->action(CommandId::PrintItem)->isEnabled());
    click(3); // a sound
    QVERIFY(!form_->action(CommandId::PrintItem)->isEnabled());
    QVERIFY(!form_->action(CommandId::FileListWallpaperItem)->isEnabled());
    QCOMPARE(previewAt(175, 155), QColor(Qt::black));
    click(4); // a video
    QVERIFY(form_->action(CommandId::FullScreenItem)->isEnabled());
    QVERIFY(form_->button(CommandId::FullScreenButton)->isEnabled());
    QVERIFY(!form_->action(CommandId::WallpaperItem)->isEnabled());
}

void TestSelection::bulkChangesLeaveThePreview()
{
    click(0);
    const QImage before = form_->previewBox->content();
    form_->previewFollowsSelection = false;
    for (int row = 0; row < 6; ++row)
        form_->fileList->item(row)->setSelected(true);
    form_->fileList->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    form_->previewFollowsSelection = true;
    QCOMPARE(form_->previewBox->content(), before);
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     100x100"));
    QCOMPARE(form_->countLine->text(), QStringLiteral(" 6 objects in folder -  6 objects selected"));
    QVERIFY(!form_->action(CommandId::SelectAllItem)->isEnabled());
    QVERIFY(form_->action(CommandId::RenameSeriesItem)->isEnabled());
}

void TestSelection::rebuildAsksNothing()
{
    click(1);
    QSignalSpy runs(form_->fileList, &ui::FileListBox::selectionProcessingWanted);
    form_->action(CommandId::RefreshItem)->trigger();
    QCOMPARE(runs.count(), 0);
    QCOMPARE(form_->fileList->selectedCount(), 0);
    QCOMPARE(form_->fileList->currentRow(), -1);
    // The focus arriving by the keyboard chooses no row either.
    form_->folderTree->setFocus();
    QTest::keyClick(form_->folderTree, Qt::Key_Tab);
    QCOMPARE(runs.count(), 0);
    QCOMPARE(form_->previewCaption->text(), QStringLiteral("Size in pixels :     100x100")); // first picture again
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
