// The File types and Advanced dialogs on a real temporary folder: what
// closing writes and applies, quitting while they are open, the return to
// the sorted list, and settings files that cannot be written. With the
// slide show configuration: one of each, and the order they close in when
// the program ends.
#include "support/test_env.h"

#include "app/settings_part.h"
#include "app/shutdown.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using core::ProgramFile;
using settings::AdvancedDialog;
using settings::FileTypesDialog;
using testing::TestEnv;

// Qt Test runs each private slot as one test; a slot ending in _data fills a table of rows, and
// the slot of the same name without that ending runs once per row and reads it with QFETCH or
// QTEST.
class TestSettingsDialogs : public QObject {
    Q_OBJECT
private slots:
    void fileTypesClosing_data();
    void fileTypesClosing();
    void fileTypesPlaces();
    void newerFormatsBox_data();
    void newerFormatsBox();
    void selectAllOrNothingTwice_data();
    void selectAllOrNothingTwice();
    void advancedClosing_data();
    void advancedClosing();
    void openingReleasesOnlyForFileTypes_data();
    void openingReleasesOnlyForFileTypes();
    void closingInGridReturnsToList_data();
    void closingInGridReturnsToList();
    void quitWhileOpenSaves();
    void unwritableFile_data();
    void unwritableFile();
    void reopenedRightAfterClosing_data();
    void reopenedRightAfterClosing();
    void notSavedAtQuitInClosingOrder_data();
    void notSavedAtQuitInClosingOrder();
};

namespace {
// Mixed-case extensions, a file that no pattern lists and one name starting with a dot let the
// tests check that matching ignores case, that unlisted types stay out, and that hidden files show
// only when the Advanced setting allows them.
const QStringList kFiles{"a.bmp", "b.GIF", "c.jpeg", "d.cur", "e.wmf", "f.avi", "g.mp3", "notes.txt", ".h.bmp"};
// The bitmap box cannot be unchecked, so this pattern starts every program and begins every
// "types.brk" value the tests expect.
const QByteArray kBmpOnly = "*.bmp;*.dib;*.rle";
// The newer formats' patterns, which the list pattern ends with while their
// box is checked and which never enter "types.brk".
const QByteArray kNewer = ";*.png;*.webp;*.tif;*.tiff;*.svg;*.heic;*.heif;*.avif;*.jxl;*.cr2;*.cr3;*.nef;*.arw;"
                          "*.dng;*.orf;*.rw2;*.raf";

// Each name in kFiles is written with the content "x" before the program starts in the home folder
// with the bitmap pattern. Extra files a test puts first, such as i.png, are there at start too.
std::unique_ptr<app::Program> startWithFiles(TestEnv& env)
{
    for (const QString& name : kFiles)
        TestEnv::put(env.home + "/" + name, "x");
    return env.startIn(env.home, kBmpOnly);
}

// Runs the menu command, then returns the dialog that the settings part now holds. Callers QVERIFY
// the result because it is null when no dialog was made.
FileTypesDialog* openFileTypes(app::Program& program)
{
    program.runCommand(model::Action::FileTypes, model::Origin::Menu);
    return program.settings().dialogs.fileTypesDialog().get();
}

// Works like openFileTypes, but for the Advanced command and the dialog the settings part keeps
// for it.
AdvancedDialog* openAdvanced(app::Program& program)
{
    program.runCommand(model::Action::AdvancedSettings, model::Origin::Menu);
    return program.settings().dialogs.advancedDialog().get();
}

// The open dialog of a settings command; nullptr when none.
QWidget* dialogOf(app::Program& program, model::Action command)
{
    const settings::SettingsDialogs& dialogs = program.settings().dialogs;
    // Only the three settings commands map to a dialog; any other Action falls to the default case
    // and gives nullptr.
    switch (command) {
    case model::Action::FileTypes: return dialogs.fileTypesDialog().get();
    case model::Action::AdvancedSettings: return dialogs.advancedDialog().get();
    case model::Action::SlideShowConfiguration: return dialogs.slideShowConfigurationDialog().get();
    default: return nullptr;
    }
}

// Searches all descendants by objectName and returns null when no check box has that name.
QCheckBox* boxNamed(QWidget* dialog, const QString& name)
{
    return dialog->findChild<QCheckBox*>(name);
}

// The form a value takes on disk: quoted and ended by CR LF. For example, stored("1") is the five
// bytes quote, 1, quote, CR, LF.
QByteArray stored(const QByteArray& value) { return '"' + value + "\"\r\n"; }

// Collects the objectName of every checked box among all descendants of the dialog.
QStringList checkedBoxes(QWidget* dialog)
{
    QStringList names;
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        if (box->isChecked())
            names.append(box->objectName());
    }
    // Sorting removes any dependence on the order findChildren returns, so the expected lists in
    // the data rows are written alphabetically.
    names.sort();
    return names;
}
} // namespace

// "types" is the expected "types.brk" content and "cases" the six flags of "cases.brk". From the
// rows, the flags follow the order GIF, JPG, ICO, WMF, video, audio.
void TestSettingsDialogs::fileTypesClosing_data()
{
    QTest::addColumn<QStringList>("clicks"); // check boxes clicked, in order
    QTest::addColumn<QByteArray>("types");
    QTest::addColumn<QByteArray>("cases");
    QTest::addColumn<QStringList>("listed");

    // The newer formats' box starts checked and is left so: i.png is listed.
    QTest::newRow("only BMP") << QStringList{} << kBmpOnly << QByteArray("000000") << QStringList{"a.bmp", "i.png"};
    // Two clicks add the GIF pattern and three JPG patterns after the bitmap ones and set the
    // first two flags: "110000".
    QTest::newRow("GIF and JPG") << QStringList{"gifBox", "jpgBox"} << kBmpOnly + ";*.gif;*.jpg;*.jpeg;*.jpe"
                                 << QByteArray("110000") << QStringList{"a.bmp", "b.GIF", "c.jpeg", "i.png"};
    // The boxes are clicked from last to first, yet the patterns are still written in box order
    // (ICO, WMF, video, audio) and the flags read "001111". What is saved follows each box's
    // place, not the order of the clicks.
    QTest::newRow("checked in reverse order")
        << QStringList{"audioBox", "videoBox", "wmfBox", "icoBox"}
        << kBmpOnly + ";*.ico;*.cur;*.wmf;*.mpg;*.avi;*.mpeg;*.ivf;*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u"
        << QByteArray("001111") << QStringList{"a.bmp", "d.cur", "e.wmf", "f.avi", "g.mp3", "i.png"};
    // The six clickable boxes plus the fixed bitmap box make seven. Every flag becomes 1 and every
    // file except notes.txt and the hidden one is listed.
    QTest::newRow("all seven")
        << QStringList{"gifBox", "jpgBox", "icoBox", "wmfBox", "videoBox", "audioBox"}
        << kBmpOnly + ";*.gif;*.jpg;*.jpeg;*.jpe;*.ico;*.cur;*.wmf;*.mpg;*.avi;*.mpeg;*.ivf;"
                      "*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u"
        << QByteArray("111111")
        << QStringList{"a.bmp", "b.GIF", "c.jpeg", "d.cur", "e.wmf", "f.avi", "g.mp3", "i.png"};
}

void TestSettingsDialogs::fileTypesClosing()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArray, types);
    QFETCH(QByteArray, cases);
    QFETCH(QStringList, listed);
    TestEnv env;
    // The PNG file exists before start-up so the list can show that the newer formats' patterns
    // apply both before and after closing.
    TestEnv::put(env.home + "/i.png", "x");
    auto program = startWithFiles(env);
    FileTypesDialog* dialog = openFileTypes(*program);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("File types"));
    // Grown by a row of the picture area for the newer formats' box.
    QCOMPARE(dialog->size(), QSize(4815 / 15, 5820 / 15));
    // The bitmap box is checked and cannot be changed; the others start from
    // the (missing) "cases.brk": unchecked, and the (missing) "formats.brk":
    // checked.
    QCOMPARE(checkedBoxes(dialog), (QStringList{"bmpBox", "newerFormatsBox"}));
    // The bitmap box is disabled, so a click could never clear it; clicks never names it.
    QVERIFY(!boxNamed(dialog, "bmpBox")->isEnabled());
    // Nothing changes until the dialog closes.
    for (const QString& name : clicks)
        boxNamed(dialog, name)->click();
    // After the clicks the pattern is still the start pattern plus the newer formats' patterns.
    // The list changes only when the dialog closes.
    QCOMPARE(program->listing().pattern(), QString::fromLatin1(kBmpOnly + kNewer));

    // close() returns true only when the close event is accepted. This is the step that writes the
    // three files and applies the new pattern.
    QVERIFY(dialog->close());
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypes)), stored(types));
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypeBoxes)), stored(cases));
    // "formats.brk" is written as "1" even though its box was never clicked.
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::NewerFormats)), stored("1"));
    // The newer formats' patterns are added after the saved types because their box stays checked;
    // they never appear in "types.brk" itself.
    QCOMPARE(program->listing().pattern(), QString::fromLatin1(types + kNewer));
    QCOMPARE(program->listing().entries(), listed);
    // The widget's row count must match the model, which shows the visible file list was rebuilt
    // and not only the pattern.
    QCOMPARE(program->controls().fileList->count(), listed.size());
    // A save that succeeds raises no message box.
    QVERIFY(env.boxes.asked().isEmpty());

    // Opened again, the dialog shows the saved choice.
    QStringList expected = clicks;
    // The boxes expected on reopening are the clicked ones plus the two that were checked from the
    // start, sorted as checkedBoxes sorts.
    expected.append("bmpBox");
    expected.append("newerFormatsBox");
    expected.sort();
    FileTypesDialog* again = openFileTypes(*program);
    // A different pointer shows that the command built a new dialog, which read its boxes back
    // from the files just written.
    QVERIFY(again && again != dialog);
    QCOMPARE(checkedBoxes(again), expected);
}

void TestSettingsDialogs::fileTypesPlaces()
{
    // The newer formats' box and label are one more row of the picture
    // area, under WMF; SELECT ALL/NOTHING and the video and sound area move
    // down by that row (pixels are twips / 15).
    TestEnv env;
    auto program = startWithFiles(env);
    FileTypesDialog* dialog = openFileTypes(*program);
    QVERIFY(dialog);
    // Rectangles are in pixels, that is twips / 15. Each row of the picture area is 32 pixels:
    // wmfBox at y 160, newerFormatsBox at 192, and the button at 224.
    const std::pair<const char*, QRect> places[] = {
        {"bmpBox", {16, 32, 49, 25}},
        {"wmfBox", {16, 160, 49, 25}},
        {"wmfLabel", {80, 165, 217, 17}},
        {"newerFormatsBox", {16, 192, 49, 25}},
        {"newerFormatsLabel", {80, 190, 217, 29}},
        {"selectAllButton", {96, 224, 129, 17}},
        {"videoBox", {16, 264, 137, 25}},
        {"audioBox", {16, 320, 137, 25}},
        {"audioLabel", {16, 352, 297, 17}},
    };
    // QVERIFY2 reports the missing control's name before the geometry is compared.
    for (const auto& [name, place] : places) {
        const QWidget* control = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control, name);
        QCOMPARE(control->geometry(), place);
    }
    // The box's caption is short, and the label beside it carries the full list of formats.
    QCOMPARE(boxNamed(dialog, "newerFormatsBox")->text(), QStringLiteral("PNG"));
    const auto* label = dialog->findChild<QLabel*>(QStringLiteral("newerFormatsLabel"));
    QCOMPARE(label->text(), QStringLiteral("PNG, WebP, TIFF, SVG, HEIC, AVIF, JXL and camera RAW images"));
    // Its words fit the label's two lines, none cut off.
    QVERIFY(label->wordWrap());
    // heightForWidth at the label's current width gives the height the wrapped text needs; if it
    // is no taller than the label, neither line is cut.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void TestSettingsDialogs::newerFormatsBox_data()
{
    QTest::addColumn<QByteArray>("before"); // "formats.brk" at start-up; "-": none
    QTest::addColumn<bool>("shown");        // its box checked when the dialog opens
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QByteArray>("after");  // "formats.brk" once the dialog closed
    QTest::addColumn<QStringList>("listed");

    // "older" is what the GIF and bitmap patterns list; "newer" adds the PNG and camera RAW files
    // that only the newer formats' patterns match.
    const QStringList older{"a.bmp", "b.GIF"};
    const QStringList newer{"a.bmp", "b.GIF", "i.png", "j.CR2"};
    // With no "formats.brk" the box starts checked. Leaving it so writes "1" on close.
    QTest::newRow("missing, left on") << QByteArray("-") << true << false << stored("1") << newer;
    QTest::newRow("missing, switched off") << QByteArray("-") << true << true << stored("0") << older;
    // A value the program cannot read is taken as on, as with a missing file, and is replaced by
    // the standard "1".
    QTest::newRow("junk, left on") << QByteArray("\"yes\"\r\n") << true << false << stored("1") << newer;
    QTest::newRow("on, switched off") << stored("1") << true << true << stored("0") << older;
    // Only an explicit "0" starts the box unchecked, and the newer files stay out of the list both
    // before and after.
    QTest::newRow("off, left off") << stored("0") << false << false << stored("0") << older;
    QTest::newRow("off, switched on") << stored("0") << false << true << stored("1") << newer;
}

void TestSettingsDialogs::newerFormatsBox()
{
    // The box reads and writes "formats.brk"; "types.brk" and "cases.brk"
    // hold what they held before the box existed, whatever it says.
    QFETCH(QByteArray, before);
    QFETCH(bool, shown);
    QFETCH(bool, clicked);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, listed);
    TestEnv env;
    TestEnv::put(env.home + "/i.png", "x");
    TestEnv::put(env.home + "/j.CR2", "x");
    // The flags "100000" check only the GIF box, which matches the start pattern given below.
    TestEnv::put(env.entry(ProgramFile::FileTypeBoxes), stored("100000"));
    // The "-" value of the row means the test writes no "formats.brk" at all.
    if (before != "-")
        TestEnv::put(env.entry(ProgramFile::NewerFormats), before);
    for (const QString& name : kFiles)
        TestEnv::put(env.home + "/" + name, "x");
    auto program = env.startIn(env.home, kBmpOnly + ";*.gif");
    // Start-up already honours "formats.brk": i.png is listed exactly when the box will show
    // checked.
    QCOMPARE(program->listing().entries().contains("i.png"), shown);

    FileTypesDialog* dialog = openFileTypes(*program);
    QVERIFY(dialog);
    QCOMPARE(boxNamed(dialog, "newerFormatsBox")->isChecked(), shown);
    if (clicked)
        boxNamed(dialog, "newerFormatsBox")->click();
    QVERIFY(dialog->close());

    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::NewerFormats)), after);
    // Whatever the box does, "types.brk" and "cases.brk" are rewritten with their old GIF-only
    // values.
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypes)), QByteArray("\"*.bmp;*.dib;*.rle;*.gif\"\r\n"));
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypeBoxes)), QByteArray("\"100000\"\r\n"));
    QCOMPARE(program->listing().entries(), listed);
    QVERIFY(env.boxes.asked().isEmpty());

    // The next start lists what the dialog left.
    auto next = env.makeForm();
    // A fresh form started from the same folder reads the files the dialog left, so its list must
    // match the one shown before quitting.
    app::runStartup(*next);
    QCOMPARE(next->listing().entries(), listed);
}

void TestSettingsDialogs::selectAllOrNothingTwice_data()
{
    QTest::addColumn<QByteArray>("cases");   // "cases.brk"
    QTest::addColumn<QByteArray>("formats"); // "formats.brk"; "-": none
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("once");
    QTest::addColumn<QStringList>("twice");

    // Here the first click checks every picture box, the newer formats' one included, and leaves
    // the sound box alone. The second click clears every picture box except the fixed bitmap one
    // and still leaves the sound box checked.
    QTest::newRow("GIF, JPG and sound, newer formats by default")
        << QByteArray("110001") << QByteArray("-")
        << QStringList{"audioBox", "bmpBox", "gifBox", "jpgBox", "newerFormatsBox"}
        << QStringList{"audioBox", "bmpBox", "gifBox", "icoBox", "jpgBox", "newerFormatsBox", "wmfBox"}
        << QStringList{"audioBox", "bmpBox"};
    // The only unchecked picture box is the newer formats' one, and that is enough for the first
    // click to check it. The second click then clears all but bitmap.
    QTest::newRow("the four older picture boxes, newer formats off")
        << QByteArray("111100") << stored("0") << QStringList{"bmpBox", "gifBox", "icoBox", "jpgBox", "wmfBox"}
        << QStringList{"bmpBox", "gifBox", "icoBox", "jpgBox", "newerFormatsBox", "wmfBox"}
        << QStringList{"bmpBox"};
    // The video box is outside the picture area, so both clicks leave it as it was.
    QTest::newRow("only the newer formats, and video")
        << QByteArray("000010") << stored("1") << QStringList{"bmpBox", "newerFormatsBox", "videoBox"}
        << QStringList{"bmpBox", "gifBox", "icoBox", "jpgBox", "newerFormatsBox", "videoBox", "wmfBox"}
        << QStringList{"bmpBox", "videoBox"};
}

void TestSettingsDialogs::selectAllOrNothingTwice()
{
    QFETCH(QByteArray, cases);
    QFETCH(QByteArray, formats);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, once);
    QFETCH(QStringList, twice);
    TestEnv env;
    TestEnv::put(env.entry(ProgramFile::FileTypeBoxes), stored(cases));
    if (formats != "-")
        TestEnv::put(env.entry(ProgramFile::NewerFormats), formats);
    auto program = startWithFiles(env);
    FileTypesDialog* dialog = openFileTypes(*program);
    QCOMPARE(checkedBoxes(dialog), opened);
    auto* button = dialog->findChild<QPushButton*>("selectAllButton");
    QCOMPARE(button->text(), QStringLiteral("SELECT ALL/NOTHING"));
    // The same button is clicked twice in a row; each press is compared against the expected set
    // of checked boxes.
    button->click();
    QCOMPARE(checkedBoxes(dialog), once);
    button->click();
    QCOMPARE(checkedBoxes(dialog), twice);
}

void TestSettingsDialogs::advancedClosing_data()
{
    // The four flags of the Advanced settings file. From the rows: first is system files, second
    // hidden files, third no confirmation, fourth no start-up screen.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("askBeforeDelete");
    QTest::addColumn<bool>("showStartupScreen");
    QTest::addColumn<QStringList>("listed");

    const QStringList bmp{"a.bmp"};
    // Clicking the hidden files box turns "0011" into "0111", and the dotted file then joins the
    // list in sorted order ahead of a.bmp.
    QTest::newRow("show hidden files") << QByteArray("0011") << QStringList{"showHiddenFilesBox"} << QByteArray("0111")
                                       << false << false << QStringList{".h.bmp", "a.bmp"};
    QTest::newRow("hide them again") << QByteArray("0111") << QStringList{"showHiddenFilesBox"} << QByteArray("0011")
                                     << false << false << bmp;
    // The first flag changes in the file, but the list stays the same.
    QTest::newRow("system files change nothing") << QByteArray("0011") << QStringList{"showSystemFilesBox"}
                                                 << QByteArray("1011") << false << false << bmp;
    // Clearing the third and fourth flags gives "0000", which means asking before delete and
    // showing the start-up screen.
    QTest::newRow("confirmation and start-up screen back")
        << QByteArray("0011") << QStringList{"noConfirmationBox", "noStartupScreenBox"} << QByteArray("0000") << true
        << true << bmp;
    // An empty file reads as "0000". One click on the fourth box writes "0001": ask before delete,
    // no start-up screen.
    QTest::newRow("empty file: boxes start unchecked")
        << QByteArray() << QStringList{"noStartupScreenBox"} << QByteArray("0001") << true << false << bmp;
}

void TestSettingsDialogs::advancedClosing()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, clicks);
    QFETCH(QByteArray, after);
    QFETCH(bool, askBeforeDelete);
    QFETCH(bool, showStartupScreen);
    QFETCH(QStringList, listed);
    TestEnv env;
    auto program = startWithFiles(env);
    // The file is written after the program started, yet the dialog shows it. The dialog reads the
    // file when it opens. The empty case is written as zero bytes, not as a quoted empty value.
    TestEnv::put(env.entry(ProgramFile::AdvancedSettings), before.isEmpty() ? before : stored(before));
    AdvancedDialog* dialog = openAdvanced(*program);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Advanced"));
    // The size is in twips / 15: 3570 / 15 = 238 and 2010 / 15 = 134 pixels.
    QCOMPARE(dialog->size(), QSize(3570 / 15, 2010 / 15));
    // advancedValue turns the dialog's checked states into the four-character flag string; an
    // empty file must show as "0000".
    QCOMPARE(core::advancedValue(dialog->checked()), QString::fromLatin1(before.isEmpty() ? "0000" : before));
    for (const QString& name : clicks)
        boxNamed(dialog, name)->click();
    QVERIFY(dialog->close());

    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::AdvancedSettings)), stored(after));
    QCOMPARE(program->preferences().askBeforeDelete(), askBeforeDelete);
    QCOMPARE(program->preferences().showStartupScreen(), showStartupScreen);
    QCOMPARE(program->listing().entries(), listed);
    // Row r of the widget is matched with entry r of the model, so the two must be in the same
    // order.
    for (int row = 0; row < program->controls().fileList->count(); ++row) {
        // Hidden files show their attribute before the extension column.
        const QString text = program->controls().fileList->item(row)->text();
        // Hidden entries end with an H attribute, with or without A before it, then the extension
        // column. A row ends this way exactly when its name starts with a dot.
        QCOMPARE(text.endsWith(QLatin1String("   H       BMP")) || text.endsWith(QLatin1String("  AH       BMP")),
                 listed[row].startsWith('.'));
    }

    // The start-up screen follows the fourth box at the next start.
    auto next = env.makeForm();
    // The start-up screen exists at the next start only when the fourth flag was left clear.
    app::runStartup(*next);
    QCOMPARE(next->startupScreen().get() != nullptr, showStartupScreen);
}

void TestSettingsDialogs::openingReleasesOnlyForFileTypes_data()
{
    QTest::addColumn<model::Action>("command");
    QTest::addColumn<QString>("windowName");
    // Whether opening the dialog makes the media player give up the clip it holds.
    QTest::addColumn<bool>("released");

    QTest::newRow("File types") << model::Action::FileTypes << "fileTypesDialog" << true;
    QTest::newRow("Advanced") << model::Action::AdvancedSettings << "advancedDialog" << false;
}

void TestSettingsDialogs::openingReleasesOnlyForFileTypes()
{
    QFETCH(model::Action, command);
    QFETCH(QString, windowName);
    QFETCH(bool, released);
    TestEnv env;
    auto program = startWithFiles(env);
    const QString clip = env.home + "/g.mp3";
    // A sound file is held by the media player before the dialog opens.
    env.media.open(clip);
    program->runCommand(command, model::Origin::Menu);
    QWidget* dialog = dialogOf(*program, command);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->objectName(), windowName);
    // File types swaps the held file for the placeholder sound; Advanced leaves the clip held.
    QCOMPARE(env.media.held(), released ? env.entry(ProgramFile::PlaceholderSound) : clip);
    // The menu again brings the same window forward: one of each at most.
    program->runCommand(command, model::Origin::Menu);
    QCOMPARE(dialogOf(*program, command), dialog);
}

void TestSettingsDialogs::closingInGridReturnsToList_data()
{
    QTest::addColumn<model::Action>("command");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<bool>("byEscape");

    QTest::newRow("File types, close box") << model::Action::FileTypes << "fileTypesDialog" << false;
    QTest::newRow("File types, Escape") << model::Action::FileTypes << "fileTypesDialog" << true;
    QTest::newRow("Advanced, close box") << model::Action::AdvancedSettings << "advancedDialog" << false;
    QTest::newRow("Advanced, Escape") << model::Action::AdvancedSettings << "advancedDialog" << true;
}

void TestSettingsDialogs::closingInGridReturnsToList()
{
    QFETCH(model::Action, command);
    QFETCH(QString, windowName);
    QFETCH(bool, byEscape);
    TestEnv env;
    auto program = startWithFiles(env);
    // The grid covers the list.
    program->controls().fileList->hide();
    program->controls().fileList->setEnabled(false);
    program->controls().thumbnailGrid->show();
    program->runCommand(command, model::Origin::Menu);
    // A file that arrives meanwhile shows once the list is rebuilt.
    TestEnv::put(env.home + "/new.bmp", "x");
    // QPointer becomes null when the dialog is deleted, which the Escape path waits for.
    QPointer<QWidget> dialog = dialogOf(*program, command);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), windowName);
    if (byEscape) {
        // Escape reaches the dialog from the control that has the focus.
        QWidget* focused = dialog->findChildren<QWidget*>().constFirst();
        QTest::keyClick(focused, Qt::Key_Escape);
        // Closing by Escape is not finished at once, so QTRY_VERIFY keeps processing events until
        // the dialog is deleted.
        QTRY_VERIFY(!dialog);
    } else {
        QVERIFY(dialog->close());
    }

    // Either way of closing hides the grid and its page scroll bar and shows and enables the list
    // again.
    QVERIFY(!program->controls().thumbnailGrid->isVisible());
    QVERIFY(!program->controls().pageScrollBar->isVisible());
    QVERIFY(program->controls().fileList->isVisible());
    QVERIFY(program->controls().fileList->isEnabled());
    // Two rows: a.bmp and new.bmp. The dotted bitmap file stays hidden, and the other files match
    // no pattern.
    QCOMPARE(program->controls().fileList->count(), 2);
    QCOMPARE(program->listing().entries(), (QStringList{"a.bmp", "new.bmp"}));
}

void TestSettingsDialogs::quitWhileOpenSaves()
{
    TestEnv env;
    auto program = startWithFiles(env);
    // A dialog is opened and changed in each of the two windows, and neither is closed before the
    // quit.
    boxNamed(openFileTypes(*program), "jpgBox")->click();
    boxNamed(openAdvanced(*program), "showHiddenFilesBox")->click();
    // Quitting with the dialogs still open writes their pending choices just as closing them
    // would.
    app::runQuit(*program);
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypes)), stored(kBmpOnly + ";*.jpg;*.jpeg;*.jpe"));
    // Only the second flag, JPG, is set, and "formats.brk" is written as "1" as well.
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::FileTypeBoxes)), stored("010000"));
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::NewerFormats)), stored("1"));
    // The click sets the second flag, for hidden files; the other three keep the values the
    // program started with.
    QCOMPARE(TestEnv::contentOf(env.entry(ProgramFile::AdvancedSettings)), stored("0111"));
    QVERIFY(env.boxes.asked().isEmpty());
}

void TestSettingsDialogs::unwritableFile_data()
{
    QTest::addColumn<model::Action>("command");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QList<ProgramFile>>("unwritable");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");

    const QString types = "File types could not be saved ! They apply until you quit.";
    QTest::newRow("cases.brk") << model::Action::FileTypes << "fileTypesDialog" << QList{ProgramFile::FileTypeBoxes}
                               << "gifBox" << QStringList{"a.bmp", "b.GIF"} << types;
    // Two files fail here, yet the user sees a single message.
    QTest::newRow("types.brk and cases.brk: one message")
        << model::Action::FileTypes << "fileTypesDialog" << QList{ProgramFile::FileTypes, ProgramFile::FileTypeBoxes}
        << "gifBox" << QStringList{"a.bmp", "b.GIF"} << types;
    // A failure on "formats.brk" alone gives the same File types message.
    QTest::newRow("formats.brk") << model::Action::FileTypes << "fileTypesDialog" << QList{ProgramFile::NewerFormats}
                                 << "gifBox" << QStringList{"a.bmp", "b.GIF"} << types;
    QTest::newRow("reglage.brk") << model::Action::AdvancedSettings << "advancedDialog"
                                 << QList{ProgramFile::AdvancedSettings} << "showHiddenFilesBox"
                                 << QStringList{".h.bmp", "a.bmp"}
                                 << "Advanced settings could not be saved ! They apply until you quit.";
}

void TestSettingsDialogs::unwritableFile()
{
    QFETCH(model::Action, command);
    QFETCH(QString, windowName);
    QFETCH(QList<ProgramFile>, unwritable);
    QFETCH(QString, box);
    QFETCH(QStringList, listed);
    QFETCH(QString, message);
    TestEnv env;
    auto program = startWithFiles(env);
    // A folder where the file should be: no one can write it, not even root.
    for (ProgramFile file : unwritable) {
        QFile::remove(env.entry(file));
        QVERIFY(QDir().mkpath(env.entry(file)));
    }
    program->runCommand(command, model::Origin::Menu);
    QWidget* dialog = dialogOf(*program, command);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), windowName);
    // The chosen box must differ from its start state so that there is a change to save and apply.
    boxNamed(dialog, box)->click();
    QVERIFY(dialog->close());

    // The choice applies all the same, and one message says it was not saved.
    QCOMPARE(program->listing().entries(), listed);
    // There is exactly one message box, checked for its title, text and warning icon.
    QCOMPARE(env.boxes.asked().size(), 1);
    const platform::BoxRequest& asked = env.boxes.asked().front();
    QCOMPARE(asked.title, QStringLiteral("Message Brannock"));
    QCOMPARE(asked.text, message);
    QCOMPARE(asked.icon, platform::BoxIcon::Warning);
    // The folders are still there: the failed save leaves them as they were.
    for (ProgramFile file : unwritable)
        QVERIFY(QFileInfo(env.entry(file)).isDir());

    // Opened again in the same run, the dialog shows the choice in force.
    program->runCommand(command, model::Origin::Menu);
    QWidget* again = dialogOf(*program, command);
    QVERIFY(again);
    QVERIFY(boxNamed(again, box)->isChecked());
}

void TestSettingsDialogs::reopenedRightAfterClosing_data()
{
    QTest::addColumn<model::Action>("command");

    QTest::newRow("File types") << model::Action::FileTypes;
    QTest::newRow("Advanced") << model::Action::AdvancedSettings;
    QTest::newRow("Slide show configuration") << model::Action::SlideShowConfiguration;
}

void TestSettingsDialogs::reopenedRightAfterClosing()
{
    // The menu chosen again before the closed dialog is gone: a new dialog
    // opens and stays, the closed one is not shown again to vanish.
    QFETCH(model::Action, command);
    TestEnv env;
    auto program = startWithFiles(env);
    program->runCommand(command, model::Origin::Menu);
    // The closed dialog is held through a QPointer, since it is deleted later, once events run.
    QPointer<QWidget> closed = dialogOf(*program, command);
    QVERIFY(closed);
    QVERIFY(closed->close());
    // The command is run again at once, before the event loop has deleted the closed dialog.
    program->runCommand(command, model::Origin::Menu);
    QPointer<QWidget> opened = dialogOf(*program, command);
    QVERIFY(opened);
    QVERIFY(opened != closed);
    // The old dialog goes away once events run; the new one must still exist and stay visible
    // after that.
    QTRY_VERIFY(!closed);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
}

void TestSettingsDialogs::notSavedAtQuitInClosingOrder_data()
{
    QTest::addColumn<QList<model::Action>>("opened"); // in this order

    using A = model::Action;
    // Opened in one order here and in the opposite order in the next row, the three dialogs must
    // close in the same fixed order.
    QTest::newRow("opened in the menu's order") << QList{A::FileTypes, A::SlideShowConfiguration, A::AdvancedSettings};
    QTest::newRow("opened the other way round")
        << QList{A::AdvancedSettings, A::SlideShowConfiguration, A::FileTypes};
}

void TestSettingsDialogs::notSavedAtQuitInClosingOrder()
{
    // The three dialogs open when the program ends, none of their files
    // writable: they close File types first, then Advanced, then the slide
    // show configuration, each with its message, whatever order they were
    // opened in.
    QFETCH(QList<model::Action>, opened);
    TestEnv env;
    auto program = startWithFiles(env);
    // "formats.brk" stays writable. The two unwritable File types files still give one message, so
    // three messages are expected, not four.
    for (ProgramFile file : {ProgramFile::FileTypes, ProgramFile::FileTypeBoxes, ProgramFile::AdvancedSettings,
                             ProgramFile::SlideShow}) {
        QFile::remove(env.entry(file));
        QVERIFY(QDir().mkpath(env.entry(file)));
    }
    for (model::Action command : opened) {
        program->runCommand(command, model::Origin::Menu);
        // Each command must have made its dialog before the quit begins.
        QVERIFY(dialogOf(*program, command));
    }
    // Quitting closes every open dialog. Each failed save queues its message, and those messages
    // are collected in the order they were asked.
    app::runQuit(*program);

    QStringList messages;
    for (const platform::BoxRequest& asked : env.boxes.asked())
        messages.append(asked.text);
    QCOMPARE(messages, (QStringList{"File types could not be saved ! They apply until you quit.",
                                    "Advanced settings could not be saved ! They apply until you quit.",
                                    "The slide show configuration could not be saved !"}));
}

// QTEST_MAIN makes the application object that the widgets need and runs each test slot in order.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settings_dialogs.moc"
