// The thumbnail grid driven as the user drives it: real folders of real
// pictures, the real cache, clicks and keys on the grid, the scroll bar,
// the view commands. Each picture has its own colour, so a cell's colour
// tells which entry it shows.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "model/listing.h"
#include "app/thumbnails_part.h"
#include "platform/media/scripted_media_player.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace app;
using namespace model;

namespace {
// Gives each entry index its own colour, so a sampled pixel tells which entry a cell shows; entry
// 0 is (40, 250, 30) and entry 1 is (45, 247, 41). The red part, 40 + 5·i mod 200, differs for
// every i below 40, so the folders these tests build (at most 40 pictures) all get distinct
// colours.
QColor colourOf(int entry)
{
    return QColor(40 + (entry * 5) % 200, 250 - (entry * 3) % 200, 30 + (entry * 11) % 200);
}
// Colour the grid draws selection frames in; framed() and the frame checks compare sampled pixels
// against it exactly.
const QColor kFrame(192, 0, 0);
// Gives a point in the grid's drawing coordinates, not the widget's, inside the picture of the
// given cell; clickCell adds drawingOrigin before sending it as a mouse position.
QPoint cellCentre(int cell)
{
    // 75 is half of the 150-pixel side every test picture is written at, so the point sits in the
    // picture's middle, clear of frames and gaps.
    return thumbnails::cellPicture(cell) + QPoint(75, 75);
}
} // namespace

// Each private slot is one QtTest case, and those with a _data partner run once per data row;
// cleanup() tears down whatever a case built, so the next case starts from a fresh environment.
class TestThumbnailGrid : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void paging_data();
    void paging();
    void frames();
    void offPageSelectionFramedWhenScrolledOn();
    void hitTest_data();
    void hitTest();
    void clickWithScrollBar();
    void ctrlAddsAndPlainClickReplaces();
    void clickPastTheLastEntry();
    void rightButtonSelectsTheCurrentRow();
    void secondEntryUsesTheCache();
    void entryAfterAnotherWindowRebuilds();
    void viewTwice();
    void selectAllInTheGrid();
    void deselectAllInTheListClearsGridFrames();
    void soundsOnlyFolder();
    void viewKeepsASoundPlaying();
    void fullScreenFromTheGrid_data();
    void fullScreenFromTheGrid();

private:
    // A main window on a folder of count pictures (150 x 150, each its own
    // colour), in the thumbnails view.
    void openGrid(int count, const QByteArray& pattern = "*.bmp;*.mp3");
    // Waits until the build under way, if any, has written every entry.
    bool buildEnded() const
    {
        // qWaitFor keeps processing events while it polls and returns false after 60 seconds, so a
        // build that never ends fails the QVERIFY around it instead of hanging the run.
        return QTest::qWaitFor([this] { return !app_->thumbnails().view.building(); }, 60000);
    }
    // Reads the grid's drawn content image, so it takes drawing coordinates and still works while
    // the grid is hidden.
    QColor at(QPoint p) const { return app_->controls().thumbnailGrid->content().pixelColor(p); }
    QColor cellColour(int cell) const { return at(cellCentre(cell)); }
    void clickCell(int cell, Qt::KeyboardModifiers modifiers = {}) { clickAt(cellCentre(cell), modifiers); }
    void clickAt(QPoint drawingPoint, Qt::KeyboardModifiers modifiers = {})
    {
        // The widget takes mouse positions in its own coordinates, so the drawing point is shifted
        // by drawingOrigin.
        QTest::mouseClick(app_->controls().thumbnailGrid, Qt::LeftButton, modifiers,
                          drawingPoint + app_->controls().thumbnailGrid->drawingOrigin());
    }
    QString cacheFile(int position) const
    {
        // Cache files sit in the environment's thumbnail folder, named by list position; tests
        // delete or overwrite one to see whether an entry rebuilds it or reuses it.
        return core::joinPath(env_->entry(core::ProgramFile::ThumbnailFolder), thumbnails::cacheFileName(position));
    }
    bool framed(int cell) const
    {
        // Samples the middle of each of the four edges of the cell's frame rectangle; all four
        // must be exactly kFrame, so a frame missing on any side counts as unframed.
        const QRect c = thumbnails::frameCorners(cell);
        return at(QPoint(c.left(), c.center().y())) == kFrame && at(QPoint(c.right(), c.center().y())) == kFrame
            && at(QPoint(c.center().x(), c.top())) == kFrame && at(QPoint(c.center().x(), c.bottom())) == kFrame;
    }
    QList<int> selectedRows() const
    {
        // Selection is read from the file list even while the grid is shown, because clicks in the
        // grid select rows in that list; rows come out in ascending order.
        QList<int> rows;
        for (int i = 0; i < app_->controls().fileList->count(); ++i)
            if (app_->controls().fileList->item(i)->isSelected())
                rows << i;
        return rows;
    }

    // Owns the temporary home folder and the recorders the program is started with; it is reset
    // last in cleanup.
    std::unique_ptr<testing::TestEnv> env_;
    // Set only by fullScreenFromTheGrid, which hands its address to env_ before the program
    // starts.
    std::unique_ptr<platform::media::ScriptedMediaPlayer> player_;
    // Built from env_ by startIn; it is reset first, so it never outlives the environment or the
    // player it uses.
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestThumbnailGrid::cleanup()
{
    // The program goes before the player and the environment it points into.
    app_.reset();
    player_.reset();
    env_.reset();
}

void TestThumbnailGrid::openGrid(int count, const QByteArray& pattern)
{
    env_ = std::make_unique<testing::TestEnv>();
    dir_ = env_->home + "/Photos";
    // Names are zero-padded to three digits (p000.bmp, p013.bmp), so name order matches number
    // order and row i holds the picture coloured colourOf(i), as clickWithScrollBar checks for
    // p013.bmp at row 13.
    for (int i = 0; i < count; ++i)
        QVERIFY(testing::writePicture(dir_ + QStringLiteral("/p%1.bmp").arg(i, 3, 10, QLatin1Char('0')),
                                      QSize(150, 150), colourOf(i)));
    // The default pattern also admits .mp3 files, which the sound tests rely on when the program
    // moves to another folder.
    app_ = env_->startIn(dir_, pattern);
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    QCOMPARE(app_->controls().fileList->count(), count);
    // The command starts the thumbnail build; the views are checked only after buildEnded, so
    // every cell has been drawn.
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    QVERIFY(buildEnded());
    QVERIFY(app_->controls().thumbnailGrid->isVisible());
    QVERIFY(app_->controls().fileList->isHidden());
}

void TestThumbnailGrid::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("action"); // a QAbstractSlider::SliderAction, or -1 - position for the thumb
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("top");
    // A page holds 16 cells, so 16 entries need no scroll bar; 17 is one too many, and one arrow
    // step moves the top by a row of 4.
    QTest::newRow("16 entries: one page") << 16 << int(QAbstractSlider::SliderNoAction) << false << 0;
    QTest::newRow("17 entries: one arrow step") << 17 << int(QAbstractSlider::SliderSingleStepAdd) << true << 4;
    // A trough click moves a full page of 16 entries.
    QTest::newRow("40 entries: the trough") << 40 << int(QAbstractSlider::SliderPageStepAdd) << true << 16;
    // -1 - 3 is -4, which paging decodes back to position 3: the top may be any entry, so a page
    // can start mid-row.
    QTest::newRow("40 entries: thumb at 3") << 40 << -1 - 3 << true << 3;
    // With 40 entries the thumb reaches 39, leaving entry 39 in cell 0 and black in the other 15
    // cells.
    QTest::newRow("40 entries: thumb at the end") << 40 << -1 - 39 << true << 39;
    QTest::newRow("one entry") << 1 << int(QAbstractSlider::SliderNoAction) << false << 0;
}

void TestThumbnailGrid::paging()
{
    QFETCH(int, count);
    QFETCH(int, action);
    QFETCH(bool, bar);
    QFETCH(int, top);
    openGrid(count);
    QCOMPARE(app_->controls().pageScrollBar->isVisible(), bar);
    // Non-negative values go to triggerAction; negative ones become a slider position, e.g. -4
    // gives 3.
    if (action >= 0)
        app_->controls().pageScrollBar->triggerAction(QAbstractSlider::SliderAction(action));
    else
        app_->controls().pageScrollBar->setSliderPosition(-1 - action);
    // value() is the index of the entry shown in cell 0.
    QCOMPARE(app_->controls().pageScrollBar->value(), top);
    for (int k = 0; k < thumbnails::kCells; ++k) {
        // Cell k shows entry top + k, and cells past the last entry stay black; with 17 entries
        // and top 4, cells 13 to 15 are black.
        const QColor expected = top + k < count ? colourOf(top + k) : QColor(Qt::black);
        QVERIFY2(cellColour(k) == expected, qPrintable(QStringLiteral("cell %1").arg(k)));
    }
    // Only the shown page's pictures are held.
    QCOMPARE(int(app_->thumbnails().view.tables().pagePictures.size()), thumbnails::pageLength(top, count));
}

void TestThumbnailGrid::frames()
{
    openGrid(8);
    clickCell(0);
    // Ctrl is pressed on the grid and held across the next two clicks, so they add to the
    // selection instead of replacing it.
    QTest::keyPress(app_->controls().thumbnailGrid, Qt::Key_Control);
    clickCell(1);
    clickCell(4);
    QTest::keyRelease(app_->controls().thumbnailGrid, Qt::Key_Control);
    QCOMPARE(selectedRows(), (QList<int>{0, 1, 4}));
    QVERIFY(framed(0) && framed(1) && framed(4));
    QVERIFY(!framed(2) && !framed(5));
    // Neighbours in a row share one edge; the frames never cover a picture.
    QCOMPARE(at(QPoint(155, 90)), kFrame);
    QCOMPARE(at(QPoint(156, 90)), kFrame);
    QCOMPARE(at(QPoint(154, 90)), colourOf(0));
    QCOMPARE(at(QPoint(157, 90)), colourOf(1));
    // One above the other: black between the frames (rows 166 and 179).
    QCOMPARE(at(QPoint(80, 166)), kFrame);
    QCOMPARE(at(QPoint(80, 179)), kFrame);
    // Every row from 167 to 177 between the two frames must be black; row 178 is not sampled.
    for (int y = 167; y < 178; ++y)
        QCOMPARE(at(QPoint(80, y)), QColor(Qt::black));
}

// A selected row keeps its selection while scrolled off the page and is framed again when it
// scrolls back into view.
void TestThumbnailGrid::offPageSelectionFramedWhenScrolledOn()
{
    openGrid(40);
    app_->controls().pageScrollBar->setSliderPosition(16);
    // With the top at 16, cell k shows entry 16 + k, so cell 4 is entry 20.
    clickCell(4); // entry 20
    QCOMPARE(selectedRows(), QList<int>{20});
    app_->controls().pageScrollBar->setSliderPosition(0);
    // Top 0 shows entries 0 to 15, none of them selected, so no cell may be framed.
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(!framed(k));
    // Top 12 puts entry 20 in cell 8, while cell 4 now holds entry 16, which is not selected.
    app_->controls().pageScrollBar->setSliderPosition(12);
    QVERIFY(framed(8));
    QVERIFY(!framed(4));
}

void TestThumbnailGrid::hitTest_data()
{
    // Points are in drawing coordinates; columns repeat every 152 pixels from x 5 and rows every
    // 165 from y 15, each picture 150 wide. Cell 15, in column 3 and row 3, ends at 5 + 3·152 +
    // 149 = 610 and 15 + 3·165 + 149 = 659.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row"); // -1: nothing
    QTest::newRow("first pixel of cell 0") << QPoint(5, 15) << 0;
    QTest::newRow("last pixel of cell 0") << QPoint(154, 164) << 0;
    QTest::newRow("left of the grid") << QPoint(4, 90) << -1;
    QTest::newRow("gap between columns") << QPoint(155, 90) << -1;
    QTest::newRow("other side of the gap") << QPoint(157, 90) << 1;
    QTest::newRow("gap between rows") << QPoint(80, 170) << -1;
    QTest::newRow("last row of the gap") << QPoint(80, 179) << -1;
    QTest::newRow("first row of cell 4") << QPoint(80, 180) << 4;
    QTest::newRow("cell 15") << QPoint(610, 659) << 15;
    QTest::newRow("right of column 3") << QPoint(611, 90) << -1;
    QTest::newRow("under row 3") << QPoint(80, 660) << -1;
}

void TestThumbnailGrid::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, row);
    openGrid(16);
    // Selecting cell 7 first means a click that hits nothing must clear that selection, not merely
    // leave it alone.
    clickCell(7);
    clickAt(point);
    QCOMPARE(selectedRows(), row < 0 ? QList<int>{} : QList<int>{row});
    if (row >= 0) {
        QVERIFY(framed(row));
        // A hit also makes the clicked entry the listing's current one.
        QCOMPARE(app_->listing().currentIndex(), row);
    }
    // No row in the data is 7, so whether the click hits another cell or nothing, the earlier
    // frame must be gone.
    QVERIFY(!framed(7));
}

void TestThumbnailGrid::clickWithScrollBar()
{
    openGrid(40);
    // Top 8 makes cell 5 show entry 13.
    app_->controls().pageScrollBar->setSliderPosition(8);
    clickCell(5);
    QCOMPARE(selectedRows(), QList<int>{13});
    QCOMPARE(app_->controls().fileList->currentRow(), 13);
    QCOMPARE(app_->listing().currentName(), QStringLiteral("p013.bmp"));
    // The count line is compared whole, spacing included.
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 40 objects in folder -  1 object selected"));
    QVERIFY(framed(5));
}

void TestThumbnailGrid::ctrlAddsAndPlainClickReplaces()
{
    openGrid(8);
    QTest::keyPress(app_->controls().thumbnailGrid, Qt::Key_Control);
    // The grid tracks Ctrl from its own key events, so the press must reach the grid for ctrlHeld
    // to change.
    QVERIFY(app_->thumbnails().input.ctrlHeld());
    clickCell(0);
    clickCell(3);
    clickCell(3); // no toggling off
    QCOMPARE(selectedRows(), (QList<int>{0, 3}));
    QVERIFY(framed(0) && framed(3));
    QTest::keyRelease(app_->controls().thumbnailGrid, Qt::Key_Control);
    QVERIFY(!app_->thumbnails().input.ctrlHeld());
    // Once Ctrl is released, a plain click replaces the whole selection.
    clickCell(1);
    QCOMPARE(selectedRows(), QList<int>{1});
    QVERIFY(framed(1) && !framed(0) && !framed(3));

    // Ctrl pressed while another control has the focus: a plain click.
    QTest::keyPress(app_->controls().folderTree, Qt::Key_Control);
    clickCell(2);
    QCOMPARE(selectedRows(), QList<int>{2});
}

void TestThumbnailGrid::clickPastTheLastEntry()
{
    openGrid(2);
    clickCell(0);
    // With two entries cell 2 is empty; a click there clears the selection, and the count line
    // then drops its selected part.
    clickCell(2);
    QVERIFY(selectedRows().isEmpty());
    QVERIFY(!framed(0));
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 2 objects in folder "));
}

void TestThumbnailGrid::rightButtonSelectsTheCurrentRow()
{
    openGrid(4);
    QTest::mousePress(app_->controls().thumbnailGrid, Qt::RightButton, {}, cellCentre(0));
    QVERIFY(!app_->controls().fileListMenu->isVisible()); // nothing selected, no current row
    app_->controls().fileListMenu->hide();
    clickCell(2);
    // Unselecting the item leaves row 2 as the list's current row.
    app_->controls().fileList->item(2)->setSelected(false); // still the current row
    // The right press on cell 0 selects the current row 2, not the clicked cell, and opens the
    // file list's menu with detailed properties as its default item.
    QTest::mousePress(app_->controls().thumbnailGrid, Qt::RightButton, {}, cellCentre(0));
    QCOMPARE(selectedRows(), QList<int>{2});
    QVERIFY(app_->controls().fileListMenu->isVisible());
    QCOMPARE(app_->controls().fileListMenu->defaultAction(), app_->action(CommandId::FileListDetailedPropertiesItem));
    app_->controls().fileListMenu->hide();
}

void TestThumbnailGrid::secondEntryUsesTheCache()
{
    openGrid(3);
    // A cache file changed behind the program's back shows as it is: the
    // second entry builds nothing.
    QVERIFY(QFile::remove(cacheFile(0)));
    // The stock audio square is saved as a BMP in place of entry 0's cache file.
    QVERIFY(QImage(thumbnails::stockThumbnail(thumbnails::Stock::Audio)).save(cacheFile(0), "BMP"));
    app_->runCommand(Action::SortedList, Origin::Menu);
    QVERIFY(app_->controls().fileList->isVisible());
    // Leaving through the SortedList command keeps the thumbnails marked up to date, so the next
    // entry reads the cache.
    QVERIFY(!app_->listing().thumbnailsOutOfDate());
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    // No wait for a build here: building() must already be false right after the command.
    QVERIFY(!app_->thumbnails().view.building());
    QCOMPARE(cellColour(0), QColor(Qt::black)); // the stock square's middle
    QCOMPARE(cellColour(1), colourOf(1));
}

void TestThumbnailGrid::entryAfterAnotherWindowRebuilds()
{
    openGrid(3);
    // The full-screen viewer closing puts the list back without touching
    // the flag: the next entry rebuilds.
    app_->thumbnails().view.showSortedList();
    // Entry 0's cache file is deleted, so only a rebuild can bring it back.
    QVERIFY(QFile::remove(cacheFile(0)));
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    QVERIFY(buildEnded());
    // The rebuild wrote the file again and drew the real picture in cell 0.
    QVERIFY(QFileInfo::exists(cacheFile(0)));
    QCOMPARE(cellColour(0), colourOf(0));
}

void TestThumbnailGrid::viewTwice()
{
    openGrid(3);
    app_->runCommand(Action::SortedList, Origin::Menu);
    // SwitchView from the button toggles between the two views; afterwards the menu enables only
    // the item for the view that is not shown.
    app_->runCommand(Action::SwitchView, Origin::Button);
    QVERIFY(app_->controls().thumbnailGrid->isVisible());
    QVERIFY(app_->action(CommandId::SortedListItem)->isEnabled());
    QVERIFY(!app_->action(CommandId::ThumbnailsItem)->isEnabled());
    app_->runCommand(Action::SwitchView, Origin::Button);
    QVERIFY(app_->controls().thumbnailGrid->isHidden());
    QVERIFY(app_->controls().fileList->isVisible() && app_->controls().fileList->isEnabled());
    // Toggling back to the list still leaves the thumbnails marked up to date.
    QVERIFY(!app_->listing().thumbnailsOutOfDate());
    QVERIFY(!app_->action(CommandId::SortedListItem)->isEnabled());
    QVERIFY(app_->action(CommandId::ThumbnailsItem)->isEnabled());
}

void TestThumbnailGrid::selectAllInTheGrid()
{
    openGrid(40);
    // Scrolling first lets the test see select-all bring the page back to the top.
    app_->controls().pageScrollBar->setSliderPosition(16);
    // Removing the last entry's cache file shows select-all rebuilds the whole folder, not just
    // the shown page.
    QVERIFY(QFile::remove(cacheFile(39)));
    app_->action(CommandId::SelectAllItem)->trigger();
    QVERIFY(buildEnded());
    QCOMPARE(selectedRows().size(), 40);
    QVERIFY(QFileInfo::exists(cacheFile(39))); // rebuilt
    QCOMPARE(app_->controls().pageScrollBar->value(), 0);
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(framed(k));
    // With several entries selected, the preview caption is empty.
    QCOMPARE(app_->controls().previewCaption->text(), QString());
    QCOMPARE(app_->controls().countLine->text(), QStringLiteral(" 40 objects in folder -  40 objects selected"));
    app_->action(CommandId::DeselectAllItem)->trigger();
    QVERIFY(selectedRows().isEmpty());
    for (int k = 0; k < thumbnails::kCells; ++k)
        QVERIFY(!framed(k));
}

void TestThumbnailGrid::deselectAllInTheListClearsGridFrames()
{
    openGrid(4);
    clickCell(1);
    QVERIFY(framed(1));
    app_->runCommand(Action::SortedList, Origin::Menu);
    // Deselect-all run in the list view still clears the frames in the grid's content image.
    app_->runCommand(Action::DeselectAll, Origin::Menu);
    QVERIFY(!framed(1));
    app_->runCommand(Action::SelectAll, Origin::Menu); // the list view builds nothing
    QCOMPARE(selectedRows().size(), 4);
    // Selecting every row from the list view draws no frames into the grid image.
    QVERIFY(!framed(1));
}

void TestThumbnailGrid::soundsOnlyFolder()
{
    openGrid(20);
    const QString sounds = env_->home + "/Sounds";
    testing::TestEnv::put(sounds + "/a.mp3", "ID3");
    testing::TestEnv::put(sounds + "/b.mp3", "ID3");
    // Moving to another folder while the grid is shown rebuilds it for that folder's two sounds;
    // 20 entries fall to 2, so the scroll bar hides.
    QVERIFY(app_->listing().setFolder(sounds));
    QVERIFY(buildEnded());
    QVERIFY(app_->controls().thumbnailGrid->isVisible());
    QVERIFY(app_->controls().pageScrollBar->isHidden());
    // Cell 1's whole 150 by 150 picture must match the stock audio thumbnail pixel for pixel.
    QCOMPARE(app_->controls().thumbnailGrid->content().copy(QRect(cellCentre(1) - QPoint(75, 75), QSize(150, 150))),
             thumbnails::stockThumbnail(thumbnails::Stock::Audio));
    QCOMPARE(cellColour(2), QColor(Qt::black)); // cleared by the rebuild
    // In a folder holding only sounds, the list view can be chosen neither by the menu nor by the
    // view button.
    QVERIFY(!app_->action(CommandId::SortedListItem)->isEnabled());
    QVERIFY(!app_->button(CommandId::ViewButton)->isEnabled());
}

void TestThumbnailGrid::viewKeepsASoundPlaying()
{
    openGrid(2);
    const QString mixed = env_->home + "/Mixed";
    // Sorted by name, a.bmp is row 0 and song.mp3 row 1, so cell 1 is the sound.
    QVERIFY(testing::writePicture(mixed + "/a.bmp", QSize(20, 20)));
    testing::TestEnv::put(mixed + "/song.mp3", "ID3");
    QVERIFY(app_->listing().setFolder(mixed));
    QVERIFY(buildEnded());
    clickCell(1); // the sound starts
    const QString song = core::joinPath(mixed, QStringLiteral("song.mp3"));
    QCOMPARE(env_->media.held(), song);
    app_->runCommand(Action::SwitchView, Origin::Button);
    // Two SwitchView presses, out of the grid and back, leave the song held.
    app_->runCommand(Action::SwitchView, Origin::Button);
    QVERIFY(app_->controls().thumbnailGrid->isVisible());
    QCOMPARE(env_->media.held(), song);
    app_->runCommand(Action::SortedList, Origin::Menu);
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    // Going out and back in by the menu commands instead makes the media recorder hold the
    // placeholder sound.
    QCOMPARE(env_->media.held(), env_->entry(core::ProgramFile::PlaceholderSound));
}

void TestThumbnailGrid::fullScreenFromTheGrid_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad enter";
    QTest::newRow("double-click") << "double-click";
}

void TestThumbnailGrid::fullScreenFromTheGrid()
{
    QFETCH(QString, trigger);
    // A video selected in the grid goes to the player's full-screen display,
    // by the same command as FULL SCREEN.
    env_ = std::make_unique<testing::TestEnv>();
    // The scripted player is handed to the environment before startIn, so the program uses it and
    // the test can drive playback and read its display size.
    player_ = std::make_unique<platform::media::ScriptedMediaPlayer>();
    platform::media::ScriptedMediaPlayer& player = *player_;
    env_->player = &player;
    dir_ = env_->home + "/Clips";
    QVERIFY(testing::writePicture(dir_ + "/a.bmp", QSize(20, 20)));
    // b.avi sorts after a.bmp, so the clip is in cell 1.
    testing::TestEnv::put(dir_ + "/b.avi", "RIFF");
    app_ = env_->startIn(dir_, "*.bmp;*.avi");
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    app_->runCommand(Action::Thumbnails, Origin::Menu);
    QVERIFY(buildEnded());
    clickCell(1);
    // The clip is playing at normal size before the trigger is sent.
    player.startPlaying();
    QCOMPARE(player.displaySize(), int(platform::MediaPlayer::Normal));
    // Return, keypad Enter and a double-click on the selected cell must all reach the same
    // full-screen command.
    if (trigger == "enter")
        QTest::keyClick(app_->controls().thumbnailGrid, Qt::Key_Return);
    else if (trigger == "keypad enter")
        QTest::keyClick(app_->controls().thumbnailGrid, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::mouseDClick(app_->controls().thumbnailGrid, Qt::LeftButton, {},
                           cellCentre(1) + app_->controls().thumbnailGrid->drawingOrigin());
    QCOMPARE(player.displaySize(), int(platform::MediaPlayer::FullScreen));
    // Going full screen leaves the selection on the clip.
    QCOMPARE(selectedRows(), QList<int>{1});
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestThumbnailGrid)
#include "tst_thumbnail_grid.moc"
