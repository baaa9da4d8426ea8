// Printing: the preview layout in twips, the page printed to a PDF file and
// measured, and the question and the dialog: No closes the preview, a
// cancelled dialog prints nothing, no printer is said.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "model/listing.h"
#include "tools/messages.h"
#include "tools/print_layout.h"
#include "tools/tool_commands.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace app;
using namespace model;

// Each test slot runs between init and cleanup, so every one starts from a new TestEnv whose
// scripted message boxes and printers record what the program asked and showed; app_ exists only
// once startWith has run.
class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void printedRectangle_data();
    void printedRectangle();
    void previewWindow();
    void answers_data();
    void answers();
    void pdfNeverReplacesAFile();

private:
    void startWith(QSize pixels);
    // Null until a print command has made the preview window; the answers test uses this to tell a
    // closed preview from an open one.
    tools::PrintPreviewWindow* preview() const { return app_->tools().printPreview().get(); }
    // Rebuilt in init for every test, so scripted answers and counts never carry over from one
    // slot to the next.
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    // Handed to the scripted printers in init, so whether this file exists afterwards tells
    // whether anything was printed.
    QString pdf_;
};

void TestPrint::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    pdf_ = env_->temp.filePath(QStringLiteral("page.pdf"));
    // Pages go to a file in the per-test temporary folder, so a page from one test never shows up
    // in another.
    env_->printers.pdfPath = pdf_;
}

void TestPrint::cleanup()
{
    // The program goes first because it was started from env_ and may still use the environment
    // while it shuts down.
    app_.reset();
    env_.reset();
}

// A main window on a folder holding one red picture of that many pixels.
void TestPrint::startWith(QSize pixels)
{
    const QString folder = env_->home + "/Pictures";
    QVERIFY(testing::writePicture(folder + "/photo.bmp", pixels, Qt::red));
    app_ = env_->startIn(folder, "*.bmp");
    QCOMPARE(app_->listing().currentName(), QStringLiteral("photo.bmp"));
    // Forgets the boxes shown while the program started, so asked() later holds only what the
    // print command showed; the tests count on the launch question being the first entry.
    env_->boxes.forget();
}

void TestPrint::layout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<tools::TwipsRect>("preview");
    QTest::addColumn<bool>("stretch");
    // The area is 14850 x 10150 twips, as the first row shows; printed is the preview place moved
    // by 541 across and 481 down. For example, the small row goes from 5925, 4325 to 6466, 4806,
    // and 5925 = (14850 - 3000) / 2 and 4325 = (10150 - 1500) / 2.
    QTest::addColumn<tools::TwipsRect>("printed");
    // The worked values.
    QTest::newRow("fills the area") << 14850 << 10150 << tools::TwipsRect{0, 0, 14850, 10150} << false
                                    << tools::TwipsRect{541, 481, 14850, 10150};
    // Wider in ratio than the area: 30000 / 20000 = 1.5 against 14850 / 10150, so the width
    // becomes 14850, the height 14850 / 1.5 = 9900 and the top (10150 - 9900) / 2 = 125.
    QTest::newRow("wide, larger") << 30000 << 20000 << tools::TwipsRect{0, 125, 14850, 9900} << true
                                  << tools::TwipsRect{541, 606, 14850, 9900};
    // Taller in ratio than the area: the height fills 10150 and the width is 10150 × 12000 / 15000
    // = 8120.
    QTest::newRow("tall") << 12000 << 15000 << tools::TwipsRect{3364, 0, 8120, 10150} << true
                          << tools::TwipsRect{3906, 481, 8120, 10150};
    // A square is limited by the area's height, so it becomes 10150 on both sides, with left
    // (14850 - 10150) / 2 = 2350.
    QTest::newRow("square, larger") << 20000 << 20000 << tools::TwipsRect{2350, 0, 10150, 10150} << true
                                    << tools::TwipsRect{2891, 481, 10150, 10150};
    // Smaller than the area: natural size, centred.
    QTest::newRow("small") << 3000 << 1500 << tools::TwipsRect{5925, 4325, 3000, 1500} << false
                           << tools::TwipsRect{6466, 4806, 3000, 1500};
    // Filling the area exactly on one side: the same as its natural size.
    QTest::newRow("fills the width") << 14850 << 9000 << tools::TwipsRect{0, 575, 14850, 9000} << false
                                     << tools::TwipsRect{541, 1056, 14850, 9000};
    // 12000 x 10150 already fits, so stretch stays false and only the left moves: (14850 - 12000)
    // / 2 = 1425.
    QTest::newRow("fills the height") << 12000 << 10150 << tools::TwipsRect{1425, 0, 12000, 10150} << false
                                      << tools::TwipsRect{1966, 481, 12000, 10150};
    // Wider than high but less than the area: fitted to the width, it
    // overflows the area's height.
    QTest::newRow("larger, overflows") << 16000 << 12000 << tools::TwipsRect{0, -494, 14850, 11137} << true
                                       << tools::TwipsRect{541, -12, 14850, 11137};
    // The expected width here is fractional, which is why layout compares widths within a
    // tolerance and not exactly.
    QTest::newRow("a line, ratio clamped") << 15 << 1500000 << tools::TwipsRect{7399, 0, 50.75, 10150}
                                           << true << tools::TwipsRect{7941, 481, 50.75, 10150};
}

void TestPrint::layout()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(tools::TwipsRect, preview);
    QFETCH(bool, stretch);
    QFETCH(tools::TwipsRect, printed);
    // previewLayout places the picture in the preview area and says whether it was scaled;
    // printedPlace then moves that place onto the page, so each row checks both steps.
    const tools::PreviewLayout laid = tools::previewLayout(w, h);
    QCOMPARE(laid.place.left, preview.left);
    QCOMPARE(laid.place.top, preview.top);
    // Fitted widths keep the single-precision ratio's last digits.
    QVERIFY2(std::abs(laid.place.width - preview.width) < 0.001, qPrintable(QString::number(laid.place.width, 'f', 6)));
    QCOMPARE(laid.place.height, preview.height);
    QCOMPARE(laid.stretch, stretch);
    const tools::TwipsRect onPage = tools::printedPlace(laid.place);
    QCOMPARE(onPage.left, printed.left);
    QCOMPARE(onPage.top, printed.top);
    // The same tolerance holds on the page, since every row expects the printed width to equal the
    // preview width.
    QVERIFY2(std::abs(onPage.width - printed.width) < 0.001, qPrintable(QString::number(onPage.width, 'f', 6)));
    QCOMPARE(onPage.height, printed.height);
}

void TestPrint::printedRectangle_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<tools::TwipsRect>("printed");
    // 990 x 676 pixels print as 14850 x 10140 twips, 15 twips a pixel, which fits the area; only
    // the top is centred: 481 + (10150 - 10140) / 2 = 486.
    QTest::newRow("natural size") << QSize(990, 676) << tools::TwipsRect{541, 486, 14850, 10140};
    // 800 x 1000 has the ratio of layout's tall row and 1500 x 1500 that of its square row, so
    // they land on the same printed rectangles.
    QTest::newRow("fitted to the height") << QSize(800, 1000) << tools::TwipsRect{3906, 481, 8120, 10150};
    QTest::newRow("square") << QSize(1500, 1500) << tools::TwipsRect{2891, 481, 10150, 10150};
}

void TestPrint::printedRectangle()
{
    QFETCH(QSize, pixels);
    QFETCH(tools::TwipsRect, printed);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Skipped rather than failed when the tool is missing, since the page can only be read back as
    // an image through it.
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the printed page cannot be looked at");
    startWith(pixels);
    // Yes answers the launch question; with the dialog left as TestEnv sets it, the test expects
    // one dialog and a page written to pdf_.
    env_->boxes.script({platform::BoxAnswer::Yes});
    app_->runCommand(Action::Print, Origin::Menu);
    QCOMPARE(env_->printers.shown, 1);
    QVERIFY(env_->boxes.asked().size() == 1); // the question only: no warning

    // 144 dots per inch: 10 twips a pixel.
    const QString stem = env_->temp.filePath(QStringLiteral("page"));
    // -singlefile writes stem.png with no page number added, which is the name loaded next; a
    // nonzero exit fails the test before any image is read.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "144", "-png", "-singlefile", pdf_, stem}), 0);
    const QImage page(stem + ".png");
    QVERIFY(!page.isNull());
    // One landscape page.
    QVERIFY(page.width() > page.height());
    // Grows to the bounding box of every strongly red dot, so a few blurred edge dots widen it by
    // at most a dot or two, inside kTolerance.
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    // Places count from the printable area, a quarter inch (360 twips) in.
    constexpr double kMargin = 360, kTwipsPerDot = 10, kTolerance = 2;
    // With the square row's numbers, left must be (360 + 2891) / 10 = 325.1 dots, give or take 2.
    QVERIFY2(std::abs(red.left() - (kMargin + printed.left) / kTwipsPerDot) <= kTolerance,
             qPrintable(QString::number(red.left())));
    QVERIFY2(std::abs(red.top() - (kMargin + printed.top) / kTwipsPerDot) <= kTolerance,
             qPrintable(QString::number(red.top())));
    QVERIFY2(std::abs(red.width() - printed.width / kTwipsPerDot) <= kTolerance,
             qPrintable(QString::number(red.width())));
    QVERIFY2(std::abs(red.height() - printed.height / kTwipsPerDot) <= kTolerance,
             qPrintable(QString::number(red.height())));
    // The preview stays open after printing.
    QVERIFY(preview() && preview()->isVisible());
}

void TestPrint::previewWindow()
{
    startWith(QSize(800, 1000));
    env_->boxes.script({platform::BoxAnswer::Yes});
    // The dialog is refused, so nothing is printed and only the window is looked at.
    env_->printers.accept = false;
    app_->runCommand(Action::Print, Origin::Menu);
    tools::PrintPreviewWindow* window = preview();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Print preview"));
    QCOMPARE(window->size(), QSize(984, 675));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    // Fitted to the height: 8120 x 10150 twips at left 3364.
    QCOMPARE(window->pictureLabel->geometry(), QRect(224, 0, 541, 677));
    // Scaled contents stretch the picture to the label's geometry rather than showing it at its
    // own size.
    QVERIFY(window->pictureLabel->hasScaledContents());
    // The same command again reuses the window.
    env_->boxes.script({platform::BoxAnswer::Yes});
    app_->runCommand(Action::Print, Origin::Menu);
    // The same pointer means the second command made no new window.
    QCOMPARE(preview(), window);
}

void TestPrint::answers_data()
{
    QTest::addColumn<QList<platform::BoxAnswer>>("answers");
    QTest::addColumn<bool>("printerPresent");
    QTest::addColumn<bool>("dialogAccepted");
    QTest::addColumn<int>("dialogShown");
    QTest::addColumn<QString>("secondQuestion");
    QTest::addColumn<bool>("printed");
    // printed is read as whether pdf_ exists, previewOpen as whether preview() is non-null and
    // visible once deferred deletions have run.
    QTest::addColumn<bool>("previewOpen");
    using A = platform::BoxAnswer;
    using Answers = QList<A>;
    QTest::newRow("Yes, printed") << Answers{A::Yes} << true << true << 1 << "" << true << true;
    // No to the launch question ends there: no dialog, nothing printed, and the preview is closed.
    QTest::newRow("No closes the preview") << Answers{A::No} << true << true << 0 << "" << false << false;
    // Yes, but the dialog is cancelled: it was shown once, no PDF exists, and the preview stays
    // open.
    QTest::newRow("dialog cancelled") << Answers{A::Yes} << true << false << 1 << "" << false << true;
    // Without a printer a second Yes/No question with kNoPrinter follows; No to it means the
    // dialog is never shown.
    QTest::newRow("no printer, no PDF") << Answers{A::Yes, A::No} << false << true << 0 << tools::kNoPrinter << false
                                        << true;
    // Yes to kNoPrinter shows the dialog offering a PDF; it is refused here, so nothing is
    // written.
    QTest::newRow("no printer, PDF offered") << Answers{A::Yes, A::Yes} << false << false << 1 << tools::kNoPrinter
                                             << false << true;
}

void TestPrint::answers()
{
    QFETCH(QList<platform::BoxAnswer>, answers);
    QFETCH(bool, printerPresent);
    QFETCH(bool, dialogAccepted);
    QFETCH(int, dialogShown);
    QFETCH(QString, secondQuestion);
    QFETCH(bool, printed);
    QFETCH(bool, previewOpen);
    startWith(QSize(64, 48));
    env_->printers.printerPresent = printerPresent;
    env_->printers.accept = dialogAccepted;
    env_->boxes.script(answers);
    // A disabled QAction ignores trigger(), so the action is enabled first to make the menu item's
    // own path run.
    app_->action(CommandId::PrintItem)->setEnabled(true);
    app_->action(CommandId::PrintItem)->trigger();

    QVERIFY(!env_->boxes.asked().isEmpty());
    const platform::BoxRequest question = env_->boxes.asked().first();
    QCOMPARE(question.title, QStringLiteral("Message Brannock"));
    QCOMPARE(question.text, QStringLiteral("             Launch printing ?"));
    QCOMPARE(question.icon, platform::BoxIcon::None);
    QCOMPARE(question.buttons, platform::BoxButtons::YesNo);
    QCOMPARE(env_->printers.shown, dialogShown);
    QCOMPARE(QFile::exists(pdf_), printed);
    if (secondQuestion.isEmpty()) {
        QCOMPARE(env_->boxes.asked().size(), 1);
    } else {
        QCOMPARE(env_->boxes.asked().size(), 2);
        QCOMPARE(env_->boxes.asked().at(1).text, secondQuestion);
        QCOMPARE(env_->boxes.asked().at(1).buttons, platform::BoxButtons::YesNo);
    }
    // Only rows without a printer that reached the dialog have an offered file to check.
    if (!printerPresent && dialogShown > 0) {
        // The dialog offers a PDF file named after the picture.
        QVERIFY2(env_->printers.offeredFile.endsWith(QStringLiteral("/photo.pdf")),
                 qPrintable(env_->printers.offeredFile));
    }
    // Runs pending deferred deletions, so any deletion the command scheduled has happened before
    // preview() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(preview() != nullptr && preview()->isVisible(), previewOpen);
}

void TestPrint::pdfNeverReplacesAFile()
{
    const QByteArray home = qgetenv("HOME");
    const QString user = env_->temp.filePath(QStringLiteral("user"));
    // QStandardPaths reads HOME here, so the documents folder it returns lies under the temporary
    // folder and earlier PDFs can be planted there.
    qputenv("HOME", user.toUtf8());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    testing::TestEnv::put(documents + "/photo.pdf", "an earlier print");
    // photo.pdf and photo (2).pdf are taken, so the next free name is photo (3).pdf.
    testing::TestEnv::put(documents + "/photo (2).pdf", "another one");
    startWith(QSize(64, 48));
    env_->printers.printerPresent = false;
    // No printer and a refused dialog: the two Yes answers reach the dialog's offer without
    // writing anything.
    env_->printers.accept = false;
    env_->boxes.script({platform::BoxAnswer::Yes, platform::BoxAnswer::Yes});
    app_->runCommand(Action::Print, Origin::Menu);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // HOME changed.
    qputenv("HOME", home);
    QCOMPARE(env_->printers.offeredFile, documents + "/photo (3).pdf");
    // The earlier print keeps its content, so offering a new name did not overwrite it.
    QCOMPARE(testing::TestEnv::contentOf(documents + "/photo.pdf"), QByteArray("an earlier print"));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
