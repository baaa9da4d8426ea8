// Finding a JPEG's Exif thumbnail in the head of the file, and refusing
// every damaged block without reading outside it.
#include "support/pictures_on_disk.h"

#include "core/exif_thumbnail.h"

#include <QtTest>

class TestExifThumbnail : public QObject {
    Q_OBJECT
private slots:
    void found();
    void bigEndianBlock();
    void junk_data();
    void junk();
};

namespace {
// The thumbnail: it begins and ends with the two-byte marks that open and close a JPEG, and the
// "thumbnail not a JPEG" row below changes its first byte to show the opening mark is checked.
const QByteArray kEmbedded = QByteArray("\xff\xd8 a small picture \xff\xd9", 21);
// A picture made of the start mark, one small block whose length field of 4 counts itself plus two
// letters, then the picture data block; the size 24 is passed because the literal holds zero
// bytes, and a QByteArray built without a size would stop at the first one.
const QByteArray kPhoto = QByteArray("\xff\xd8\xff\xe0\x00\x04JF\xff\xda\x00\x02picture data", 24);
} // namespace

void TestExifThumbnail::found()
{
    // The file holds an Exif block carrying kEmbedded, and the result must be those 21 bytes
    // exactly.
    const QByteArray file = testing::withExifThumbnail(kPhoto, kEmbedded);
    QCOMPARE(core::exifThumbnail(file), std::optional<QByteArray>(kEmbedded));
    // Behind another block too.
    const QByteArray later = kPhoto.left(8) + testing::exifBlock(kEmbedded) + kPhoto.mid(8);
    QCOMPARE(core::exifThumbnail(later), std::optional<QByteArray>(kEmbedded));
}

void TestExifThumbnail::bigEndianBlock()
{
    // "MM": every number big-endian; one directory entry pair.
    QByteArray tiff("MM\0*\0\0\0\x08" "\0\0" "\0\0\0\x0e" "\0\x02"
                    "\x02\x01\0\x04\0\0\0\x01\0\0\0\x2c"
                    "\x02\x02\0\x04\0\0\0\x01\0\0\0\x15" "\0\0\0\0",
                    44);
    tiff += kEmbedded;
    // The explicit 6 keeps the two zero bytes after "Exif".
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray file("\xff\xd8\xff\xe1", 4);
    // The block length is written high byte first and counts its own two bytes: 6 + 44 + 21 = 71
    // body bytes give 73, written as 0x00 then 0x49.
    file += char((body.size() + 2) >> 8);
    file += char((body.size() + 2) & 0xff);
    // kPhoto's own start mark is dropped because the file already begins with one.
    file += body + kPhoto.mid(2);
    QCOMPARE(core::exifThumbnail(file), std::optional<QByteArray>(kEmbedded));
}

void TestExifThumbnail::junk_data()
{
    QTest::addColumn<QByteArray>("head");
    const QByteArray good = testing::withExifThumbnail(kPhoto, kEmbedded);
    // Index of the first byte after "Exif\0\0" when the Exif block directly follows the start
    // mark, as in bigEndianBlock; the edits below count from it.
    const qsizetype tiff = 2 + 4 + 6; // marker, length, "Exif\0\0"
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + good.mid(2);
    QTest::newRow("no Exif block") << kPhoto;
    // 30 bytes end inside the Exif block, before the thumbnail.
    QTest::newRow("cut in the block") << good.left(30);
    // Keeps only 5 of the thumbnail's 21 bytes, so the length given in the block reaches past the
    // end of the data.
    QTest::newRow("cut in the thumbnail") << good.left(good.indexOf(kEmbedded) + 5);
    QByteArray badOrder = good;
    badOrder[tiff] = 'X';
    QTest::newRow("unknown byte order") << badOrder;
    QByteArray farOffset = good;
    farOffset[tiff + 16 + 12 + 8 + 3] = '\x7f'; // the thumbnail's offset
    QTest::newRow("offset outside the block") << farOffset;
    QByteArray longLength = good;
    longLength[tiff + 16 + 24 + 8 + 2] = '\x01'; // the thumbnail's length
    QTest::newRow("length outside the block") << longLength;
    QByteArray farDirectory = good;
    farDirectory[tiff + 4 + 3] = '\x40'; // the first directory
    QTest::newRow("directory outside the block") << farDirectory;
    QByteArray noSecond = good;
    noSecond[tiff + 10] = '\0'; // no second directory
    QTest::newRow("no second directory") << noSecond;
    QByteArray notJpeg = good;
    notJpeg[good.indexOf(kEmbedded)] = 'x';
    QTest::newRow("thumbnail not a JPEG") << notJpeg;
    QByteArray shortLength = good;
    // Bytes 4 and 5 are the Exif block's length field, just after the two marks; 1 is less than
    // the two bytes the field itself takes.
    shortLength[4] = '\0';
    shortLength[5] = '\x01'; // the block's length below 2
    QTest::newRow("block length below its own size") << shortLength;
    // The Exif block comes after the block that begins the picture data, so the search must not
    // reach it.
    QTest::newRow("picture data first") << kPhoto.left(8) + QByteArray("\xff\xda\0\x02", 4)
                                               + testing::exifBlock(kEmbedded);
}

void TestExifThumbnail::junk()
{
    QFETCH(QByteArray, head);
    // Each damaged head must give no value at all, never a partial thumbnail.
    QCOMPARE(core::exifThumbnail(head), std::nullopt);
}

QTEST_MAIN(TestExifThumbnail)
#include "tst_exif_thumbnail.moc"
