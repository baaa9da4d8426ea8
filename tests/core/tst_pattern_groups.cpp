// The pattern groups: the stored and the list patterns built from a choice,
// the "cases.brk", "formats.brk" and "reglage.brk" values, SELECT
// ALL/NOTHING, and the kinds the same table gives.
#include "core/pattern_groups.h"
#include "core/start_settings.h"

#include <QtTest>

using namespace core;

namespace {
// A choice from the captions of the chosen boxes, in any order.
GroupChoice choose(const QStringList& boxes)
{
    // Every row starts unchosen.
    GroupChoice choice{};
    for (const QString& box : boxes) {
        bool found = false;
        // Every row whose box caption matches is set; the loop does not stop at the first match.
        for (std::size_t row = 0; row < kGroupCount; ++row) {
            if (box == QLatin1String(kPatternGroups[row].box)) {
                choice[row] = true;
                found = true;
            }
        }
        // An unknown caption aborts the run, so a mistyped row cannot pass by choosing nothing.
        if (!found)
            qFatal("no box %s", qPrintable(box));
    }
    return choice;
}
// The six boxes boxesValue writes, in the order of its six characters; BMP and the newer formats'
// box, PNG, are not among them.
const QString kAllBoxes[] = {"GIF", "JPG", "ICO", "WMF", "Activate video support", "Activate audio support"};
// The patterns of the newer formats' group, as the list pattern ends with them.
const QString kNewerFormats = ";*.png;*.webp;*.tif;*.tiff;*.svg;*.heic;*.heif;*.avif;*.jxl;*.cr2;*.cr3;*.nef;*.arw;"
                              "*.dng;*.orf;*.rw2;*.raf";
} // namespace

class TestPatternGroups : public QObject {
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void boxesReadBack_data();
    void boxesReadBack();
    void selectAllOrNothingTwice_data();
    void selectAllOrNothingTwice();
    void selectAllTakesNewerFormats_data();
    void selectAllTakesNewerFormats();
    void kindsFollowTheGroups();
    void listPatternParts_data();
    void listPatternParts();
    void listPatternAddsOwnFileGroups_data();
    void listPatternAddsOwnFileGroups();
    void ownFileValue_data();
    void ownFileValue();
    void groupOfName_data();
    void groupOfName();
    void advancedBoxes_data();
    void advancedBoxes();
};

void TestPatternGroups::pattern_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("casesValue");

    // With nothing chosen the three BMP patterns are still written, and six zeros.
    QTest::newRow("only BMP") << QStringList{} << "*.bmp;*.dib;*.rle" << "000000";
    QTest::newRow("BMP box itself changes nothing") << QStringList{"BMP"} << "*.bmp;*.dib;*.rle" << "000000";
    QTest::newRow("GIF and JPG") << QStringList{"GIF", "JPG"} << "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe"
                                 << "110000";
    // Patterns come out in group order, not in the order the boxes were named.
    QTest::newRow("checked in reverse order")
        << QStringList{"Activate audio support", "Activate video support", "WMF", "ICO"}
        << "*.bmp;*.dib;*.rle;*.ico;*.cur;*.wmf;*.mpg;*.avi;*.mpeg;*.ivf;*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u"
        << "001111";
    QTest::newRow("all seven")
        << QStringList(std::begin(kAllBoxes), std::end(kAllBoxes))
        << "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe;*.ico;*.cur;*.wmf;*.mpg;*.avi;*.mpeg;*.ivf;"
           "*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u"
        << "111111";
    // The newer formats' box is kept in a file of its own: the two older
    // files hold what they held without it.
    QTest::newRow("newer formats alone") << QStringList{"PNG"} << "*.bmp;*.dib;*.rle" << "000000";
    // PNG adds nothing to the stored pattern or to the six characters.
    QTest::newRow("GIF and the newer formats") << QStringList{"GIF", "PNG"} << "*.bmp;*.dib;*.rle;*.gif"
                                               << "100000";
    QTest::newRow("every box")
        << (QStringList(std::begin(kAllBoxes), std::end(kAllBoxes)) << "PNG")
        << "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe;*.ico;*.cur;*.wmf;*.mpg;*.avi;*.mpeg;*.ivf;"
           "*.wma;*.wav;*.mp3;*.mid;*.midi;*.m3u"
        << "111111";
}

void TestPatternGroups::pattern()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, pattern);
    QFETCH(QString, casesValue);
    // choose aborts on any caption not in kPatternGroups, so every row's boxes are known captions.
    const GroupChoice choice = choose(boxes);
    QCOMPARE(storedPattern(choice), pattern);
    QCOMPARE(boxesValue(choice), casesValue);
    // Read back, the value gives the same boxes (BMP always counts as chosen).
    QCOMPARE(storedPattern(choiceFromBoxesValue(casesValue)), pattern);
}

void TestPatternGroups::boxesReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    // Only '1' reads as checked; any other character and any missing place read as unchecked, and
    // anything past the sixth is dropped, so writing back always gives six characters: "1x2 1-"
    // gives 100010.
    QTest::newRow("empty file") << "" << "000000";
    QTest::newRow("as written") << "101010" << "101010";
    QTest::newRow("short value: missing places unchecked") << "11" << "110000";
    QTest::newRow("longer than six: tail ignored") << "0000011111" << "000001";
    QTest::newRow("other characters unchecked") << "1x2 1-" << "100010";
}

void TestPatternGroups::boxesReadBack()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(boxesValue(choiceFromBoxesValue(value)), written);
}

void TestPatternGroups::selectAllOrNothingTwice_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterOnce");
    QTest::addColumn<QString>("afterTwice");

    // Only the four picture boxes switch: if all four are on they all go off, otherwise all go on;
    // the video and audio places are left as they were, as 000011 shows.
    QTest::newRow("GIF and JPG") << "110000" << "111100" << "000000";
    QTest::newRow("none, sound and video kept") << "000011" << "111111" << "000011";
    QTest::newRow("all four") << "111101" << "000001" << "111101";
}

void TestPatternGroups::selectAllOrNothingTwice()
{
    QFETCH(QString, before);
    QFETCH(QString, afterOnce);
    QFETCH(QString, afterTwice);
    GroupChoice choice = choiceFromBoxesValue(before);
    selectAllOrNothing(choice);
    QCOMPARE(boxesValue(choice), afterOnce);
    selectAllOrNothing(choice);
    QCOMPARE(boxesValue(choice), afterTwice);
}

void TestPatternGroups::selectAllTakesNewerFormats_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("newerBefore");
    QTest::addColumn<QString>("afterOnce");
    QTest::addColumn<bool>("newerAfterOnce");
    QTest::addColumn<QString>("afterTwice");
    QTest::addColumn<bool>("newerAfterTwice");

    // The newer formats' box counts as a fifth picture box: with it off, 111100 is not all on, so
    // the first call only turns it on, and the second turns all five off.
    QTest::newRow("the four on, newer formats off") << "111100" << false << "111100" << true << "000000" << false;
    QTest::newRow("only newer formats on") << "000001" << true << "111101" << true << "000001" << false;
    QTest::newRow("every picture box on") << "111110" << true << "000010" << false << "111110" << true;
}

void TestPatternGroups::selectAllTakesNewerFormats()
{
    // Its box is a picture box like GIF, JPG, ICO and WMF.
    QFETCH(QString, before);
    QFETCH(bool, newerBefore);
    QFETCH(QString, afterOnce);
    QFETCH(bool, newerAfterOnce);
    QFETCH(QString, afterTwice);
    QFETCH(bool, newerAfterTwice);
    // The newer formats' row is the last one in kPatternGroups.
    const std::size_t newer = kGroupCount - 1;
    // Guards the index above, so the newer formats' box really is the one tested.
    QCOMPARE(QLatin1String(kPatternGroups[newer].box), QLatin1String("PNG"));
    GroupChoice choice = choiceFromBoxesValue(before);
    // The six characters cannot hold this row, so it is set on its own.
    choice[newer] = newerBefore;
    selectAllOrNothing(choice);
    QCOMPARE(boxesValue(choice), afterOnce);
    QCOMPARE(choice[newer], newerAfterOnce);
    selectAllOrNothing(choice);
    QCOMPARE(boxesValue(choice), afterTwice);
    QCOMPARE(choice[newer], newerAfterTwice);
}

void TestPatternGroups::kindsFollowTheGroups()
{
    // Every pattern the dialog can write names a file of its group's kind,
    // and nothing outside the groups has a kind.
    int patterns = 0;
    for (const PatternGroup& group : kPatternGroups) {
        for (const QString& part : patternParts(groupPattern(group))) {
            QVERIFY(part.startsWith(QLatin1String("*.")));
            // part.mid(1) drops the star, so "*.bmp" becomes name.BMP; upper case checks that
            // kindOf ignores case.
            QCOMPARE(kindOf(QLatin1String("name") + part.mid(1).toUpper()), std::optional(group.kind));
            ++patterns;
        }
    }
    // 3 BMP + 1 GIF + 3 JPG + 2 ICO + 1 WMF + 4 video + 6 audio + 17 newer formats = 37.
    QCOMPARE(patterns, 37);
    QCOMPARE(kindOf(QStringLiteral("notes.txt")), std::nullopt);
    QCOMPARE(kindOf(QStringLiteral("picture.psd")), std::nullopt);
    QCOMPARE(kindOf(QStringLiteral("picture.png")), std::optional(FileKind::Picture));
    QCOMPARE(kindOf(QStringLiteral("IMG_0001.CR3")), std::optional(FileKind::Picture));
}

void TestPatternGroups::listPatternParts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("listPattern");
    QTest::addColumn<QStringList>("parts");

    // An empty stored value falls back to *.bmp; any other value is kept untouched, while
    // patternParts trims the spaces and drops empty parts.
    QTest::newRow("nothing stored") << "" << "*.bmp" << QStringList{"*.bmp"};
    QTest::newRow("as written") << "*.bmp;*.dib;*.rle" << "*.bmp;*.dib;*.rle" << QStringList{"*.bmp", "*.dib", "*.rle"};
    QTest::newRow("spaces and empty parts") << " *.gif ;; *.wmf;" << " *.gif ;; *.wmf;" << QStringList{"*.gif", "*.wmf"};
}

void TestPatternGroups::listPatternParts()
{
    QFETCH(QString, value);
    QFETCH(QString, listPattern);
    QFETCH(QStringList, parts);
    QCOMPARE(fileListPattern(value), listPattern);
    QCOMPARE(patternParts(fileListPattern(value)), parts);
}

void TestPatternGroups::listPatternAddsOwnFileGroups_data()
{
    QTest::addColumn<QString>("stored"); // the value of "types.brk"
    QTest::addColumn<bool>("newer");     // the newer formats' box
    QTest::addColumn<QString>("listPattern");

    // The newer formats' patterns are appended after the stored pattern whenever their box is
    // chosen, even on a first start with nothing stored.
    QTest::newRow("first start") << "" << true << "*.bmp" + kNewerFormats;
    QTest::newRow("first start, newer formats off") << "" << false << "*.bmp";
    QTest::newRow("GIF stored") << "*.bmp;*.dib;*.rle;*.gif" << true << "*.bmp;*.dib;*.rle;*.gif" + kNewerFormats;
    QTest::newRow("GIF stored, newer formats off") << "*.bmp;*.dib;*.rle;*.gif" << false << "*.bmp;*.dib;*.rle;*.gif";
}

void TestPatternGroups::listPatternAddsOwnFileGroups()
{
    QFETCH(QString, stored);
    QFETCH(bool, newer);
    QFETCH(QString, listPattern);
    // The older boxes are all ticked: they are in the stored pattern already,
    // never added again.
    GroupChoice choice = choiceFromBoxesValue(QStringLiteral("111111"));
    choice[kGroupCount - 1] = newer;
    QCOMPARE(core::listPattern(stored, choice), listPattern);
}

void TestPatternGroups::ownFileValue_data()
{
    QTest::addColumn<QString>("value");   // as read: empty for a missing or empty file
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("written"); // what saving the choice writes back

    // Only exactly "0" reads as off; anything else, empty included, reads as chosen and is written
    // back as "1".
    QTest::newRow("missing or empty file") << "" << true << "1";
    QTest::newRow("on") << "1" << true << "1";
    QTest::newRow("off") << "0" << false << "0";
    QTest::newRow("junk") << "x" << true << "1";
    QTest::newRow("off with a tail") << "00" << true << "1";
    QTest::newRow("a cases.brk value") << "010000" << true << "1";
}

void TestPatternGroups::ownFileValue()
{
    QFETCH(QString, value);
    QFETCH(bool, chosen);
    QFETCH(QString, written);
    // Every other box stays as "cases.brk" says: only the newer formats' row
    // reads its own file, "formats.brk".
    GroupChoice choice = choiceFromBoxesValue(QStringLiteral("101010"));
    QList<ProgramFile> asked;
    // The reader records each file it is asked for and answers every one with the row's value.
    readOwnFiles(choice, [&](ProgramFile file) {
        asked.append(file);
        return value;
    });
    // Only the newer formats' file is read.
    QCOMPARE(asked, QList{ProgramFile::NewerFormats});
    QCOMPARE(choice[kGroupCount - 1], chosen);
    // The other boxes keep what the cases value set.
    QCOMPARE(boxesValue(choice), QStringLiteral("101010"));
    // Saving gives one value, for the newer formats' file alone.
    const QList<OwnFileValue> values = ownFileValues(choice);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.front().file, ProgramFile::NewerFormats);
    QCOMPARE(values.front().value, written);
}

void TestPatternGroups::groupOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row"); // -1: no group
    // The expected numbers are rows of kPatternGroups; the extension is matched without regard to
    // case.
    QTest::newRow("bitmap") << "a.bmp" << 0;
    QTest::newRow("device-independent bitmap") << "a.dib" << 0;
    QTest::newRow("photo, capitals") << "IMG_0001.JPG" << 2;
    QTest::newRow("four-letter extension") << "photo.jpeg" << 2;
    QTest::newRow("cursor") << "arrow.cur" << 3;
    QTest::newRow("metafile") << "plan.wmf" << 4;
    QTest::newRow("video") << "clip.mpeg" << 5;
    QTest::newRow("MIDI") << "tune.midi" << 6;
    QTest::newRow("screenshot") << "x.png" << 7;
    QTest::newRow("four-letter newer format") << "scan.TIFF" << 7;
    QTest::newRow("camera raw") << "IMG_0001.CR3" << 7;
    QTest::newRow("no kind of ours") << "x.psd" << -1;
    QTest::newRow("no extension") << "README" << -1;
    // A name with no dot has no extension, even when the whole name is one.
    QTest::newRow("extension only in the name") << "jpg" << -1;
}

void TestPatternGroups::groupOfName()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    const std::optional<std::size_t> group = core::groupOf(name);
    QCOMPARE(group ? int(*group) : -1, row);
}

void TestPatternGroups::advancedBoxes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    // Same reading rule as the cases value, over four places: '1' is checked, other characters and
    // missing places unchecked, extra places dropped, so 1a11111 gives 1011.
    QTest::newRow("empty file") << "" << "0000";
    QTest::newRow("as written") << "0110" << "0110";
    QTest::newRow("short") << "1" << "1000";
    QTest::newRow("junk and tail") << "1a11111" << "1011";
}

void TestPatternGroups::advancedBoxes()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(advancedValue(advancedBoxesFromValue(value)), written);
}

QTEST_APPLESS_MAIN(TestPatternGroups)
#include "tst_pattern_groups.moc"
