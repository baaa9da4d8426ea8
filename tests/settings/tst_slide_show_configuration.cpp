// The slide show configuration dialog clicked as the user clicks it, on a
// real program folder: the boxes it shows for what "diapo.brk" holds, the
// bytes it leaves there, and what it hands to the slide show.
#include "support/test_env.h"

#include "app/settings_part.h"
#include "app/shutdown.h"
#include "settings/slide_show_configuration_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QtTest>

using namespace app;
using namespace model;

namespace {
// The check boxes in the dialog's order: the directions, then the
// intervals from 1/10 to 5 seconds.
const char* const kBoxNames[] = {
    "forwardBox",    "reverseBox",      "tenthSecondBox", "halfSecondBox",  "oneSecondBox",
    "twoSecondsBox", "threeSecondsBox", "fourSecondsBox", "fiveSecondsBox",
};

// The check box of a place in the dialog's order, 1 to 9.
QCheckBox* boxAt(QWidget* dialog, int place)
{
    return dialog->findChild<QCheckBox*>(QString::fromLatin1(kBoxNames[place - 1]));
}

// On the box's square, where a click always lands.
void click(QCheckBox* box)
{
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
}
} // namespace

class TestSlideShowConfiguration : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void quitWhileOpen();
    void cannotBeSaved();
    void oneDialogAtATime();

private:
    settings::SlideShowConfigurationDialog* open();
    QString checkedBoxes(settings::SlideShowConfigurationDialog* dialog) const;
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString slideShowFile_;
};

void TestSlideShowConfiguration::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    slideShowFile_ = env_->entry(core::ProgramFile::SlideShow);
}

void TestSlideShowConfiguration::cleanup()
{
    app_.reset();
    env_.reset();
}

settings::SlideShowConfigurationDialog* TestSlideShowConfiguration::open()
{
    app_ = env_->startIn(env_->home, "*.bmp");
    app_->action(CommandId::SlideShowConfigurationItem)->trigger();
    return app_->settings().dialogs.slideShowConfigurationDialog().get();
}

// The captions of the checked boxes, in the dialog's order.
QString TestSlideShowConfiguration::checkedBoxes(settings::SlideShowConfigurationDialog* dialog) const
{
    QStringList on;
    for (int place = 1; place <= int(std::size(kBoxNames)); ++place) {
        const QCheckBox* box = boxAt(dialog, place);
        if (!box)
            on.append(QStringLiteral("(no %1)").arg(QLatin1String(kBoxNames[place - 1])));
        else if (box->isChecked())
            on.append(box->text());
    }
    return on.join(u' ');
}

void TestSlideShowConfiguration::clicks_data()
{
    QTest::addColumn<QByteArray>("before");    // "diapo.brk" at start-up, "-" for no file
    QTest::addColumn<QString>("opensWith");    // the checked boxes when the dialog opens
    QTest::addColumn<QList<int>>("clicks");    // the boxes in window order, 1..9
    QTest::addColumn<QString>("closesWith");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<float>("intervalMs");
    QTest::newRow("no file, open and close") << QByteArray("-") << "Forward 1" << QList<int>{} << "Forward 1"
                                             << QByteArray("\"13\"\r\n") << true << 1000.0f;
    QTest::newRow("empty file, open and close") << QByteArray("") << "Forward 1" << QList<int>{} << "Forward 1"
                                                << QByteArray("\"13\"\r\n") << true << 1000.0f;
    // Unchecking the interval leaves none: the show keeps its interval.
    QTest::newRow("1/2 twice") << QByteArray("\"16\"\r\n") << "Forward 4" << QList<int>{4, 4} << "Forward"
                               << QByteArray("\"1\"\r\n") << true << 4000.0f;
    QTest::newRow("Reverse twice") << QByteArray("") << "Forward 1" << QList<int>{2, 2} << "Forward 1"
                                   << QByteArray("\"13\"\r\n") << true << 1000.0f;
    QTest::newRow("Forward unchecked checks Reverse") << QByteArray("\"13\"\r\n") << "Forward 1" << QList<int>{1}
                                                      << "Reverse 1" << QByteArray("\"23\"\r\n") << false << 1000.0f;
    QTest::newRow("reverse at a tenth") << QByteArray("\"13\"\r\n") << "Forward 1" << QList<int>{2, 3}
                                        << "Reverse 1/10" << QByteArray("\"21\"\r\n") << false << 100.0f;
    QTest::newRow("one interval at a time") << QByteArray("\"27\"\r\n") << "Reverse 5" << QList<int>{5, 6, 8}
                                            << "Reverse 4" << QByteArray("\"26\"\r\n") << false << 4000.0f;
    QTest::newRow("junk shows the defaults") << QByteArray("\"x9\"\r\n") << "Forward 1" << QList<int>{}
                                             << "Forward 1" << QByteArray("\"13\"\r\n") << true << 1000.0f;
}

void TestSlideShowConfiguration::clicks()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, clicks);
    if (before != "-")
        testing::TestEnv::put(slideShowFile_, before);
    settings::SlideShowConfigurationDialog* dialog = open();
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTEST(checkedBoxes(dialog), "opensWith");
    for (int box : clicks)
        click(boxAt(dialog, box));
    QTEST(checkedBoxes(dialog), "closesWith");
    dialog->close();
    QTEST(testing::TestEnv::contentOf(slideShowFile_), "after");
    QTEST(app_->preferences().slideShow().forward, "forward");
    QTEST(app_->preferences().slideShow().intervalMs, "intervalMs");
    QVERIFY(env_->boxes.asked().isEmpty());
}

void TestSlideShowConfiguration::quitWhileOpen()
{
    settings::SlideShowConfigurationDialog* dialog = open();
    QVERIFY(dialog);
    click(boxAt(dialog, 2)); // Reverse
    click(boxAt(dialog, 3)); // 1/10
    app_->action(CommandId::QuitItem)->trigger();
    QCOMPARE(testing::TestEnv::contentOf(slideShowFile_), QByteArray("\"21\"\r\n"));
}

void TestSlideShowConfiguration::cannotBeSaved()
{
    // A folder where the file should be: no one, not even root, can write it.
    QVERIFY(QDir().mkpath(slideShowFile_));
    settings::SlideShowConfigurationDialog* dialog = open();
    QVERIFY(dialog);
    click(boxAt(dialog, 4)); // 1/2
    dialog->close();
    QVERIFY(QFileInfo(slideShowFile_).isDir());
    QCOMPARE(app_->preferences().slideShow().intervalMs, 500.0f); // still applies for this run
    QCOMPARE(env_->boxes.asked().size(), 1);
    const platform::BoxRequest& box = env_->boxes.asked().front();
    QCOMPARE(box.title, QStringLiteral("Message Brannock"));
    QCOMPARE(box.icon, platform::BoxIcon::Warning);
    QVERIFY(box.text.contains(QStringLiteral("could not be saved")));

    // Opened again, the dialog shows the choice in force, not the file's.
    app_->action(CommandId::SlideShowConfigurationItem)->trigger();
    settings::SlideShowConfigurationDialog* again = app_->settings().dialogs.slideShowConfigurationDialog().get();
    QVERIFY(again && again != dialog);
    QVERIFY(boxAt(again, 4)->isChecked()); // 1/2
    QVERIFY(!boxAt(again, 5)->isChecked()); // 1 s, the file's (missing) value
}

void TestSlideShowConfiguration::oneDialogAtATime()
{
    settings::SlideShowConfigurationDialog* dialog = open();
    QVERIFY(dialog);
    app_->action(CommandId::SlideShowConfigurationItem)->trigger();
    QCOMPARE(app_->settings().dialogs.slideShowConfigurationDialog().get(), dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("slideShowConfigurationDialog"));
    int dialogs = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        dialogs += qobject_cast<settings::SlideShowConfigurationDialog*>(w) != nullptr;
    QCOMPARE(dialogs, 1);
}

QTEST_MAIN(TestSlideShowConfiguration)
#include "tst_slide_show_configuration.moc"
