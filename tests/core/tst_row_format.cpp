// The sorted list's row format, the extension rule, the kinds of file and
// the count line.
#include "core/file_kinds.h"
#include "core/row_format.h"
#include "core/date_text.h"

#include <QtTest>

using namespace core;

// Registers std::optional<FileKind> with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before a column can hold that type; rows with no kind use the empty optional.
Q_DECLARE_METATYPE(std::optional<FileKind>)

class TestRowFormat : public QObject {
    Q_OBJECT
private slots:
    void extension_data();
    void extension();
    void nameColumn_data();
    void nameColumn();
    void sizeColumn_data();
    void sizeColumn();
    void attributes_data();
    void attributes();
    void wholeRow();
    void countAndStatusLine_data();
    void countAndStatusLine();
};

// The rows show the extension rule: the last four characters of the name, lower-cased, with a
// leading dot dropped. So "a.bmp" gives "bmp", "notes.md" gives "s.md" and "README" gives "adme",
// while a name under four characters is kept whole. The kind follows from that text alone, so the
// bare name "bmp" is a picture and "x.pbmp" is none.
void TestRowFormat::extension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<std::optional<FileKind>>("kind");
    const std::optional<FileKind> none;
    QTest::newRow("bmp") << "a.bmp" << "bmp" << std::optional(FileKind::Picture);
    QTest::newRow("capitals") << "HOLIDAY.JPG" << "jpg" << std::optional(FileKind::Picture);
    QTest::newRow("jpeg") << "x.jpeg" << "jpeg" << std::optional(FileKind::Picture);
    QTest::newRow("jpe") << "x.jpe" << "jpe" << std::optional(FileKind::Picture);
    QTest::newRow("dib") << "x.dib" << "dib" << std::optional(FileKind::Picture);
    QTest::newRow("rle") << "x.rle" << "rle" << std::optional(FileKind::Picture);
    QTest::newRow("gif") << "x.gif" << "gif" << std::optional(FileKind::Picture);
    QTest::newRow("ico") << "x.ico" << "ico" << std::optional(FileKind::Picture);
    QTest::newRow("cur") << "x.cur" << "cur" << std::optional(FileKind::Picture);
    QTest::newRow("wmf") << "x.wmf" << "wmf" << std::optional(FileKind::Picture);
    QTest::newRow("midi") << "song.MIDI" << "midi" << std::optional(FileKind::Sound);
    QTest::newRow("mid") << "song.mid" << "mid" << std::optional(FileKind::Sound);
    QTest::newRow("wav") << "a.wav" << "wav" << std::optional(FileKind::Sound);
    QTest::newRow("mp3") << "a.mp3" << "mp3" << std::optional(FileKind::Sound);
    QTest::newRow("wma") << "a.wma" << "wma" << std::optional(FileKind::Sound);
    QTest::newRow("m3u") << "list.m3u" << "m3u" << std::optional(FileKind::Sound);
    QTest::newRow("mpeg") << "clip.mpeg" << "mpeg" << std::optional(FileKind::Video);
    QTest::newRow("mpg") << "clip.mpg" << "mpg" << std::optional(FileKind::Video);
    QTest::newRow("avi") << "clip.avi" << "avi" << std::optional(FileKind::Video);
    QTest::newRow("ivf") << "clip.ivf" << "ivf" << std::optional(FileKind::Video);
    QTest::newRow("two-letter extension") << "notes.md" << "s.md" << none;
    QTest::newRow("no extension") << "README" << "adme" << none;
    QTest::newRow("short name") << "ab" << "ab" << none;
    QTest::newRow("name that is an extension") << "bmp" << "bmp" << std::optional(FileKind::Picture);
    QTest::newRow("dot in the middle of four") << "x.pbmp" << "pbmp" << none;
    QTest::newRow("html") << "page.html" << "html" << none;
}

// Both functions take the whole name, so each row checks the extension text and the kind found
// from the same input.
void TestRowFormat::extension()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(std::optional<FileKind>, kind);
    QCOMPARE(extensionOf(name), extension);
    QCOMPARE(kindOf(name), kind);
}

// The column is 38 characters wide and ends in at least one space: "a.bmp" gets 33 spaces and a
// 37-character name gets one. From 38 characters on, the name is cut to its first 31 characters,
// then "...", its ending and a space. A 38-character ".gif" name gives 31 + 3 + 3 + 1 = 38, and
// the ".jpeg" row, ending in four letters, comes to 39.
void TestRowFormat::nameColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");
    QTest::newRow("five characters") << "a.bmp" << "a.bmp" + QString(33, ' ');
    QTest::newRow("capitals go lower case") << "SUN.GIF" << "sun.gif" + QString(31, ' ');
    const QString n37 = QString(33, 'a') + ".bmp";
    QTest::newRow("37 characters: one space") << n37 << n37 + " ";
    const QString n38 = QString(34, 'b') + ".gif";
    QTest::newRow("38 characters: shortened") << n38 << QString(31, 'b') + "...gif ";
    const QString n45 = QString(40, 'c') + ".jpeg";
    QTest::newRow("45 characters ending in .jpeg") << n45 << QString(31, 'c') + "...jpeg ";
    QTest::newRow("long name without extension") << QString(50, 'D') << QString(31, 'd') + "...ddd ";
    // Each control character becomes one "?", so the 9-character name keeps its length and is
    // padded with 29 spaces to 38.
    QTest::newRow("control characters shown as ?") << "a\nb\tc.bmp" << "a?b?c.bmp" + QString(29, ' ');
}

void TestRowFormat::nameColumn()
{
    QFETCH(QString, name);
    QFETCH(QString, column);
    QCOMPARE(core::nameColumn(name), column);
}

// Sizes are whole kilobytes of 1000 bytes, rounded down, so 1999 gives 1. The count follows one
// space, right-aligned in six characters, then "Ko". 1234567890 gives 1234567, seven digits, so
// the column grows to ten characters instead of being cut.
void TestRowFormat::sizeColumn_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("column");
    QTest::newRow("0") << qint64(0) << "      0Ko";
    QTest::newRow("999") << qint64(999) << "      0Ko";
    QTest::newRow("1000") << qint64(1000) << "      1Ko";
    QTest::newRow("1999") << qint64(1999) << "      1Ko";
    QTest::newRow("one million") << qint64(1000000) << "   1000Ko";
    QTest::newRow("eight digits") << qint64(12345678) << "  12345Ko";
    QTest::newRow("ten digits: no padding") << qint64(1234567890) << " 1234567Ko";
    // 5000000000 bytes is beyond a 32-bit int, so this row checks that the size is carried as
    // 64-bit all the way to the text.
    QTest::newRow("past 2^31") << qint64(5000000000) << " 5000000Ko";
}

void TestRowFormat::sizeColumn()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, column);
    QCOMPARE(core::sizeColumn(bytes), column);
}

// Each value maps to four characters, right-aligned. The letter order within a combination is
// fixed by this table and is not alphabetical: 3 gives "RH" and 7 gives "SHR". Any value that
// includes 2048 is written as its decimal number instead, so 34 + 2048 gives "2082".
void TestRowFormat::attributes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    const std::pair<int, const char*> rows[] = {
        {0, "    "},  {1, "   R"},  {2, "   H"},  {3, "  RH"},  {4, "   S"},  {5, "  SR"},  {6, "  SH"},
        {7, " SHR"},  {32, "   A"}, {33, "  RA"}, {34, "  AH"}, {35, " HRA"}, {36, "  AS"}, {38, " ASH"},
        {39, "SHRA"}, {37, " ASR"}, {2048, "2048"}, {34 + 2048, "2082"},
    };
    // addRow names each row by its value, so a failure report shows which attribute number went
    // wrong.
    for (const auto& [value, text] : rows)
        QTest::addRow("%d", value) << value << QString::fromLatin1(text);
}

void TestRowFormat::attributes()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(attributeText(value), text);
}

void TestRowFormat::wholeRow()
{
    platform::FileFacts facts;
    facts.exists = true;
    facts.size = 2500;
    facts.modified = QDateTime(QDate(2026, 5, 17), QTime(8, 4, 9));
    facts.attributes = platform::ReadOnly;
    // The tests run in the C locale: Qt's C short date ("d MMM yyyy") and
    // long time, without the time zone.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    // The expected row is built from its columns: the 38-character name column (10 characters plus
    // 28 spaces), 2500 bytes as 2Ko, two spaces, date and time, four spaces, "   R" for read-only,
    // seven spaces and the extension in capitals.
    const QString row = formatRow(QStringLiteral("Beach.JPEG"), facts);
    QCOMPARE(row, "beach.jpeg" + QString(28, ' ') + "      2Ko" + "  " + "17 May 2026 08:04:09" + "    " + "   R"
                      + "       " + "JPEG");

    // At midnight the date stands alone.
    facts.modified = QDateTime(QDate(2026, 5, 17), QTime(0, 0));
    QCOMPARE(core::generalDateText(facts.modified), QStringLiteral("17 May 2026"));

    // A file gone since the folder was read keeps its row, its extension in
    // the same column as its neighbours'.
    platform::FileFacts gone;
    // A time other than midnight makes the present row carry both date and time, so the length
    // comparison below is made against a full row.
    facts.modified = QDateTime(QDate(2026, 5, 17), QTime(23, 59, 59));
    const QString present = formatRow(QStringLiteral("a.bmp"), facts);
    const QString missing = formatRow(QStringLiteral("a.bmp"), gone);
    QVERIFY(missing.startsWith(QStringLiteral("a.bmp ")));
    QVERIFY(missing.endsWith(QStringLiteral("       BMP")));
    QCOMPARE(missing.size(), present.size());
    // mid(5, size - 8) takes everything after "a.bmp" and before the final "BMP", so a missing
    // file must show no size, date or attributes at all.
    QCOMPARE(missing.mid(5, missing.size() - 8).trimmed(), QString());
}

// An empty folder gives an empty line. Otherwise the count follows a space, with "object" singular
// for 1. A selection adds "-  N object(s) selected" after the folder part's trailing space.
void TestRowFormat::countAndStatusLine_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << 0 << 0 << "";
    QTest::newRow("one") << 1 << 0 << " 1 object in folder ";
    QTest::newRow("twelve") << 12 << 0 << " 12 objects in folder ";
    QTest::newRow("one of one selected") << 1 << 1 << " 1 object in folder -  1 object selected";
    QTest::newRow("three of twelve") << 12 << 3 << " 12 objects in folder -  3 objects selected";
}

void TestRowFormat::countAndStatusLine()
{
    QFETCH(int, entries);
    QFETCH(int, selected);
    QFETCH(QString, line);
    QCOMPARE(countLine(entries, selected), line);
}

QTEST_GUILESS_MAIN(TestRowFormat)
#include "tst_row_format.moc"
