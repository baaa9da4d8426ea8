// Times as the file list writes them: the program's own writer gives
// exactly what QLocale gives, in the formats it fills in itself and in
// those it leaves to QLocale.
#include "core/date_text.h"

#include <QtTest>

class TestTimeText : public QObject {
    Q_OBJECT
private slots:
    void sameAsQLocale_data();
    void sameAsQLocale();
};

void TestTimeText::sameAsQLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("direct");
    QTest::newRow("C") << "C" << "HH:mm:ss" << true;
    QTest::newRow("German") << "de_DE" << "HH:mm:ss" << true;
    QTest::newRow("Finnish dots") << "fi_FI" << "H.mm.ss" << true;
    QTest::newRow("single letters") << "C" << "H:m:s" << true;
    QTest::newRow("repeated letters") << "C" << "HHH-mmm-sss" << true;
    QTest::newRow("Chinese separators") << "zh_CN" << QString::fromUtf8("HH\xe6\x97\xb6mm\xe5\x88\x86ss") << true;
    QTest::newRow("12-hour clock") << "en_US" << "h:mm:ss AP" << false;
    QTest::newRow("milliseconds") << "C" << "HH:mm:ss.zzz" << false;
    QTest::newRow("quoted text") << "C" << "HH'h'mm" << false;
    QTest::newRow("Persian digits") << "fa_IR" << "H:mm:ss" << false;
}

void TestTimeText::sameAsQLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(bool, direct);
    const QLocale l(locale);
    const core::TimeWriter write(l, format);
    QCOMPARE(write.direct(), direct);
    // Every hour, minute and second value (7 is prime to 60), with milliseconds.
    for (int s = 0; s < 24 * 3600; s += 7) {
        const QTime t = QTime(0, 0).addSecs(s).addMSecs(s % 1000);
        const QString expected = l.toString(t, format);
        if (write(t) != expected)
            QCOMPARE(write(t), expected); // reports the first difference only
    }
    QCOMPARE(write(QTime()), l.toString(QTime(), format));
}

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_time_text.moc"
