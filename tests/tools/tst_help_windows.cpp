// The keyboard shortcuts window's text, byte for byte, and the About
// window's links, opened through the desktop's own programs; the tools'
// windows close when the program ends.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/main_window.h"
#include "tools/shortcuts_text.h"
#include "tools/tool_commands.h"

#include <QAction>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QtTest>

using namespace app;
using namespace model;

// Each private slot is a test case; init gives every case a fresh environment and form, and
// cleanup destroys them in reverse order.
class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortcutsTextLines_data();
    void shortcutsTextLines();
    void shortcutsTextLayout();
    void shortcutsWindowShowsTextOnceOpen();
    void aboutLinksOpenTheirAddress_data();
    void aboutLinksOpenTheirAddress();
    void configuredAddressesAreUsable();
    void aboutLabels();
    void windowsCloseWithTheProgram();

private:
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
};

void TestHelpWindows::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    // makeForm builds the program without opening a folder; windowsCloseWithTheProgram replaces it
    // with one started in a folder.
    app_ = env_->makeForm();
}

void TestHelpWindows::cleanup()
{
    // The program is destroyed before the environment it was built from.
    app_.reset();
    env_.reset();
}

void TestHelpWindows::shortcutsTextLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Lines are numbered from 1. Keys are padded with spaces to ten characters, so "F1" gets 8
    // spaces and "F11" 7, and every description starts at the eleventh character.
    QTest::newRow("title") << 1 << "Keyboard shortcuts :";
    QTest::newRow("19 hyphens") << 2 << QString(19, u'-');
    QTest::newRow("F1, 8 spaces") << 3 << "F1        Show this window";
    QTest::newRow("F11, 7 spaces") << 7 << "F11       Thumbnail mode";
    QTest::newRow("Suppr, 5 spaces") << 9 << "Suppr     Delete a file";
    QTest::newRow("CTRL+W") << 16 << "CTRL+W    Set desktop wallpaper with selected file";
    QTest::newRow("volume") << 19 << "+ et -    Increase, decrease volume";
    QTest::newRow("empty line") << 20 << "";
    QTest::newRow("13 hyphens") << 22 << QString(13, u'-');
    QTest::newRow("last line")
        << 24 << "AUDIO and VIDEO files appear in full screen mode and slide show if necessary.";
}

void TestHelpWindows::shortcutsTextLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    // Splitting on CR LF alone means a stray lone LF would leave two lines joined and change the
    // count of 24.
    const QStringList lines = tools::shortcutsText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.at(line - 1), text);
}

void TestHelpWindows::shortcutsTextLayout()
{
    const QString text = tools::shortcutsText();
    // 23 line breaks, each CR LF, none after the last line.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 23);
    // LF and CR each counting exactly as many as the CR LF pairs proves there is no lone LF or
    // lone CR.
    QCOMPARE(text.count(u'\n'), 23);
    QCOMPARE(text.count(u'\r'), 23);
    QVERIFY(text.endsWith(u'.'));
    // Every description of lines 3 to 19 starts in column 11.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int i = 2; i < 19; ++i) {
        QVERIFY2(lines[i].at(9) == u' ' && lines[i].at(10) != u' ', qPrintable(lines[i]));
    }
}

void TestHelpWindows::shortcutsWindowShowsTextOnceOpen()
{
    app_->action(CommandId::KeyboardShortcutsItem)->trigger();
    // The tool commands keep the opened window, so the test reaches it through them.
    tools::KeyboardShortcutsWindow* window = app_->tools().keyboardShortcutsWindow().get();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Keyboard shortcuts"));
    // The box shows the text with its line breaks as lines.
    QCOMPARE(window->shortcutsBox->document()->blockCount(), 24);
    // toPlainText joins paragraphs with LF, so the expected text has its CR LF pairs turned into
    // LF.
    QCOMPARE(window->shortcutsBox->toPlainText(),
             tools::shortcutsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A fixed-pitch font keeps the padded descriptions aligned in one column.
    QVERIFY(QFontInfo(window->shortcutsBox->font()).fixedPitch());
    QVERIFY(window->shortcutsBox->isReadOnly());
    // F1 again brings the same window forward.
    app_->action(CommandId::KeyboardShortcutsItem)->trigger();
    // Getting the same pointer back shows no second window was made.
    QCOMPARE(app_->tools().keyboardShortcutsWindow().get(), window);
}

void TestHelpWindows::aboutLinksOpenTheirAddress_data()
{
    // mailAddress is what the window is given, clickMail picks the mail link over the web link,
    // opened is what the links recorder must receive, and shown is the label's text.
    QTest::addColumn<QString>("mailAddress");
    QTest::addColumn<bool>("clickMail");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<QString>("shown");
    const QUrl web(QStringLiteral("https://example.org/viewer"));
    QTest::newRow("web site") << "maker@example.org" << false << QList<QUrl>{web} << web.toString();
    QTest::newRow("e-mail") << "maker@example.org" << true
                            << QList<QUrl>{QUrl(QStringLiteral("mailto:maker@example.org"))}
                            << "maker@example.org";
    // With an empty mail address the label reads "(none given)" and clicking it opens nothing.
    QTest::newRow("no e-mail given") << "" << true << QList<QUrl>{} << "(none given)";
}

void TestHelpWindows::aboutLinksOpenTheirAddress()
{
    QFETCH(QString, mailAddress);
    QFETCH(bool, clickMail);
    QFETCH(QList<QUrl>, opened);
    QFETCH(QString, shown);
    // The window is built directly with the environment's links recorder, so opening an address is
    // recorded rather than sent to the desktop.
    tools::AboutWindow about(
        env_->links, {QStringLiteral("A. Maker"), QUrl(QStringLiteral("https://example.org/viewer")), mailAddress});
    about.show();
    tools::LinkLabel* label = clickMail ? about.mailLink : about.webLink;
    QCOMPARE(label->text(), shown);
    // The accessible name carries the same text as the label.
    QCOMPARE(label->accessibleName(), shown);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(env_->links.opened, opened);
    // Enter on a link that has the focus does the same.
    env_->links.opened.clear();
    QTest::keyClick(label, Qt::Key_Return);
    QCOMPARE(env_->links.opened, opened);
    QVERIFY(about.isVisible());
}

void TestHelpWindows::configuredAddressesAreUsable()
{
    // Whatever the build was configured with is a valid web address, and a
    // mail address when one is given.
    const tools::MakerDetails maker = tools::configuredMaker();
    QVERIFY(maker.webPage.isValid());
    // isValid alone also accepts a relative address, so the scheme is checked as well.
    QVERIFY(!maker.webPage.scheme().isEmpty());
    QVERIFY(!maker.author.isEmpty());
    if (!maker.mailAddress.isEmpty())
        QVERIFY(tools::mailTo(maker.mailAddress).isValid());
    // Help > About opens the window with them.
    app_->action(CommandId::AboutItem)->trigger();
    tools::AboutWindow* about = app_->tools().aboutWindow().get();
    QVERIFY(about);
    // The window's web link holds the configured web page.
    QCOMPARE(about->webLink->address(), maker.webPage);
}

void TestHelpWindows::aboutLabels()
{
    app_->action(CommandId::AboutItem)->trigger();
    tools::AboutWindow* about = app_->tools().aboutWindow().get();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About ..."));
    // The whole texts (a label too narrow for its font shows an ellipsis).
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("versionLabel"))->accessibleName(),
             QStringLiteral("Version : 1.00"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("titleLabel"))->accessibleName(),
             QStringLiteral("Title : Brannock's picture viewer"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("authorLabel"))->accessibleName(),
             QStringLiteral("Author : ") + tools::configuredMaker().author);
    // No label reaches past the frame's right side (320 pixels).
    for (const QLabel* label : about->findChildren<QLabel*>())
        QVERIFY2(label->geometry().right() < 320, qPrintable(label->objectName()));
    // Headings are underlined and the description is not.
    QVERIFY(about->findChild<QLabel*>(QStringLiteral("webHeading"))->font().underline());
    QVERIFY(!about->findChild<QLabel*>(QStringLiteral("descriptionLabel"))->font().underline());
    // The emblem is shown at 100 by 100.
    QCOMPARE(about->emblem->pixmap().size(), QSize(100, 100));
}

void TestHelpWindows::windowsCloseWithTheProgram()
{
    // A picture for the print preview, which stays open once the print
    // dialog is cancelled.
    app_.reset();
    const QString folder = env_->home + "/Pictures";
    QVERIFY(testing::writePicture(folder + "/photo.bmp", QSize(64, 48), Qt::red));
    app_ = env_->startIn(folder, "*.bmp");
    // A printer exists but the print dialog is refused, which leaves the print preview open.
    env_->printers.printerPresent = true;
    env_->printers.accept = false;
    // Queues a Yes answer for a message box shown during these commands.
    env_->boxes.script({platform::BoxAnswer::Yes});
    app_->runCommand(Action::KeyboardShortcuts, Origin::Menu);
    app_->runCommand(Action::About, Origin::Menu);
    app_->runCommand(Action::Print, Origin::Menu);
    const tools::ToolCommands& tools = app_->tools();
    // A QPointer clears itself when its widget is destroyed, so these handles show afterwards
    // whether each window really went away.
    const QList<QPointer<QWidget>> windows{tools.keyboardShortcutsWindow().get(), tools.aboutWindow().get(),
                                           tools.printPreview().get()};
    for (const QPointer<QWidget>& window : windows)
        QVERIFY(window && window->isVisible());

    // close() returns true only if the main window accepted being closed.
    QVERIFY(app_->window().close());
    // Deletions queued with deleteLater happen only when deferred-delete events are processed;
    // this runs them before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows)
        QVERIFY(!window);
    // The tool commands must also drop each window, not only the windows be destroyed.
    QVERIFY(!tools.keyboardShortcutsWindow().get());
    QVERIFY(!tools.aboutWindow().get());
    QVERIFY(!tools.printPreview().get());
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestHelpWindows)
#include "tst_help_windows.moc"
