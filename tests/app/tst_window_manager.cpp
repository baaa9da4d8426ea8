// The program's windows as a real window manager (openbox) stacks them and
// as a screen reader reads them over AT-SPI: every secondary window is kept
// above the window it was opened from, the print question shows over a
// visible preview, and the viewers' names follow the file they show.
#include "support/accessibility_bus.h"
#include "support/atspi_reader.h"
#include "support/pictures_on_disk.h"
#include "support/test_env.h"
#include "support/x_server.h"

#include "app/viewer_part.h"
#include "model/listing.h"
#include "tools/tool_commands.h"
#include "ui/file_list_box.h"
#include "viewer/full_screen_viewer.h"
#include "viewer/slide_show_window.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace app;
using namespace model;

namespace {

testing::XServer* g_display = nullptr;
constexpr int kGenerous = 20000;

// Every name change assistive tools are told of, by object name; the
// bridge's own handler still gets each event.
QStringList g_nameChanges;
QAccessible::UpdateHandler g_bridge = nullptr;
void recordUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && event->object())
        g_nameChanges << event->object()->objectName();
    if (g_bridge)
        g_bridge(event);
}

quint32 idOf(QWidget* window) { return quint32(window->winId()); }

// The program's open window of that object name, held by one of its
// holders of a kind.
QWidget* openWindow(app::Program& program, const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && program.windowSet().holds(window))
            return window;
    }
    return nullptr;
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printPreviewShownOverMainWindow();
    void secondaryWindowsAboveTheirOwner_data();
    void secondaryWindowsAboveTheirOwner();
    void fullScreenNameFollowsTheFile();
    void slideShowNameFollowsTheFile();

private:
    void start();
    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<platform::WidgetMessageBoxes> boxes_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestWindowManager::initTestCase()
{
    QVERIFY(g_display && g_display->started());
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), kGenerous);
    g_bridge = QAccessible::installUpdateHandler(recordUpdate);
}

void TestWindowManager::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    boxes_ = std::make_unique<platform::WidgetMessageBoxes>();
    dir_ = env_->home + "/Pictures";
    // Rows: 0 a.bmp, 1 b.bmp, 2 c.bmp
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        QVERIFY(testing::writePicture(dir_ + "/" + name, QSize(120, 90)));
}

void TestWindowManager::cleanup()
{
    app_.reset();
    boxes_.reset();
    env_.reset();
}

void TestWindowManager::start()
{
    app_ = env_->startIn(dir_, "*.bmp");
    app_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->window()));
    QTRY_VERIFY_WITH_TIMEOUT(g_display->stackingOrder().contains(idOf(&app_->window())), kGenerous);
    app_->window().activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(app_->window().isActiveWindow(), kGenerous);
    app_->controls().fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(app_->listing().currentName(), QStringLiteral("a.bmp"));
}

void TestWindowManager::printPreviewShownOverMainWindow()
{
    // The real question box, as the program asks it.
    env_->messageBoxes = boxes_.get();
    start();
    boxes_->setOwner([this] { return app_->windowForMessages(); });

    // While the question waits for its answer: how the window manager
    // stacks the windows, then No.
    QList<quint32> stacking;
    quint32 question = 0, preview = 0, questionOwner = 0;
    bool previewSeen = false;
    QDeadlineTimer deadline(kGenerous);
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QList<quint32> now = g_display->stackingOrder();
        if (!now.contains(idOf(box)) && !deadline.hasExpired())
            return;
        watch.stop();
        stacking = now;
        question = idOf(box);
        questionOwner = g_display->transientFor(question);
        if (QWidget* window = app_->tools().printPreview().get()) {
            preview = idOf(window);
            previewSeen = g_display->isViewable(preview);
        }
        box->button(QMessageBox::No)->click();
    });
    watch.start();
    app_->runCommand(Action::Print, Origin::Menu);

    QVERIFY(question != 0);
    QVERIFY(preview != 0);
    QVERIFY(previewSeen);
    QVERIFY(!app_->tools().printPreview().get()); // No closes it
    QCOMPARE(g_display->transientFor(preview), idOf(&app_->window()));
    QCOMPARE(questionOwner, preview);
    const qsizetype main = stacking.indexOf(idOf(&app_->window()));
    QVERIFY(main >= 0);
    // The preview is the window just above the main window, the question above it.
    QCOMPARE(stacking.size(), main + 3);
    QCOMPARE(stacking.at(main + 1), preview);
    QCOMPARE(stacking.at(main + 2), question);
}

void TestWindowManager::secondaryWindowsAboveTheirOwner_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fromFullScreen"); // opened from the full-screen viewer

    QTest::newRow("file types") << int(Action::FileTypes) << "fileTypesDialog" << false;
    QTest::newRow("advanced") << int(Action::AdvancedSettings) << "advancedDialog" << false;
    QTest::newRow("slide show configuration")
        << int(Action::SlideShowConfiguration) << "slideShowConfigurationDialog" << false;
    QTest::newRow("keyboard shortcuts") << int(Action::KeyboardShortcuts) << "keyboardShortcutsWindow" << false;
    QTest::newRow("about") << int(Action::About) << "aboutWindow" << false;
    QTest::newRow("rename") << int(Action::Rename) << "renameFileDialog" << false;
    QTest::newRow("rename series") << int(Action::RenameSeries) << "renameSeriesDialog" << false;
    QTest::newRow("copy to") << int(Action::CopyTo) << "copyToDialog" << false;
    QTest::newRow("new folder") << int(Action::NewFolder) << "newFolderDialog" << false;
    QTest::newRow("detailed properties") << int(Action::DetailedProperties) << "picturePropertiesWindow" << false;
    QTest::newRow("properties in full screen") << int(Action::None) << "picturePropertiesWindow" << true;
}

void TestWindowManager::secondaryWindowsAboveTheirOwner()
{
    QFETCH(int, action);
    QFETCH(QString, window);
    QFETCH(bool, fromFullScreen);
    start();
    QWidget* owner = &app_->window();
    if (fromFullScreen) {
        app_->runCommand(Action::FullScreen, Origin::Menu);
        owner = app_->viewer().launcher.fullScreenViewer().get();
        QVERIFY(owner);
        QTRY_VERIFY_WITH_TIMEOUT(g_display->isViewable(idOf(owner)), kGenerous);
        QTRY_VERIFY_WITH_TIMEOUT(owner->isActiveWindow(), kGenerous);
        auto* properties = owner->findChild<QAction*>(QStringLiteral("detailedPropertiesItem"));
        QVERIFY(properties);
        properties->trigger();
    } else {
        app_->runCommand(Action(action), Origin::Menu);
    }
    QWidget* opened = openWindow(*app_, window);
    QVERIFY(opened);
    QVERIFY(opened->windowHandle());
    QTRY_VERIFY_WITH_TIMEOUT(g_display->isViewable(idOf(opened)), kGenerous);
    QCOMPARE(g_display->transientFor(idOf(opened)), idOf(owner));
    const QList<quint32> stacking = g_display->stackingOrder();
    QVERIFY(stacking.contains(idOf(owner)));
    QVERIFY(stacking.indexOf(idOf(opened)) > stacking.indexOf(idOf(owner)));
    // Shown raised and active: the keys go to it.
    QTRY_VERIFY_WITH_TIMEOUT(opened->isActiveWindow(), kGenerous);
}

void TestWindowManager::fullScreenNameFollowsTheFile()
{
    start();
    app_->runCommand(Action::FullScreen, Origin::Menu);
    viewer::FullScreenViewer* viewer = app_->viewer().launcher.fullScreenViewer().get();
    QVERIFY(viewer);
    QTRY_VERIFY_WITH_TIMEOUT(viewer->isActiveWindow(), kGenerous);
    QCOMPARE(g_display->transientFor(idOf(viewer)), idOf(&app_->window()));

    testing::AtSpiReader reader;
    QTRY_VERIFY_WITH_TIMEOUT(reader.findProgram(), kGenerous);
    const QString caption = QStringLiteral(" Mode plein \u00e9cran : ");
    QTRY_VERIFY_WITH_TIMEOUT(reader.windowNames().contains(caption + "a.bmp"), kGenerous);
    QVERIFY(!reader.windowNames().contains(QStringLiteral("Full screen mode")));

    // Down steps forward, round at the end; Up steps back. Each step is
    // heard: the window's name changes, and listeners are told once.
    const QList<std::pair<Qt::Key, QString>> steps{
        {Qt::Key_Down, "b.bmp"}, {Qt::Key_Down, "c.bmp"}, {Qt::Key_Down, "a.bmp"}, {Qt::Key_Up, "c.bmp"}};
    for (const auto& [key, name] : steps) {
        g_nameChanges.clear();
        QTest::keyClick(viewer, key);
        QCOMPARE(viewer->windowTitle(), caption + name);
        QTRY_VERIFY_WITH_TIMEOUT(reader.windowNames().contains(caption + name), kGenerous);
        QCOMPARE(g_nameChanges.count(QStringLiteral("fullScreenViewer")), 1);
    }
}

void TestWindowManager::slideShowNameFollowsTheFile()
{
    start();
    // Slides are stepped here, not by the clock.
    core::SlideShowSettings slideShow = app_->preferences().slideShow();
    slideShow.intervalMs = 3600000;
    app_->preferences().setSlideShow(slideShow);
    app_->runCommand(Action::SlideShow, Origin::Menu);
    viewer::SlideShowWindow* show = app_->viewer().launcher.slideShow().get();
    QVERIFY(show);
    QTRY_VERIFY_WITH_TIMEOUT(show->isActiveWindow(), kGenerous);
    QCOMPARE(g_display->transientFor(idOf(show)), idOf(&app_->window()));

    testing::AtSpiReader reader;
    QTRY_VERIFY_WITH_TIMEOUT(reader.findProgram(), kGenerous);
    QTRY_VERIFY_WITH_TIMEOUT(reader.windowNames().contains(QStringLiteral("Slide show")), kGenerous);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "a.bmp"}) {
        g_nameChanges.clear();
        show->tick();
        const QString expected = QStringLiteral(" Diaporama : ") + QString::fromUtf8(name);
        QCOMPARE(show->windowTitle(), expected);
        QTRY_VERIFY_WITH_TIMEOUT(reader.windowNames().contains(expected), kGenerous);
        QCOMPARE(g_nameChanges.count(QStringLiteral("slideShowWindow")), 1);
    }
}

// Runs on a private X server managed by openbox, with Qt's AT-SPI bridge on
// a private session bus, as a desktop session with a screen reader would.
int main(int argc, char** argv)
{
    testing::XServer display(testing::XServer::WindowManager::Openbox);
    if (!display.started())
        qFatal("Xvfb with openbox could not start");
    g_display = &display;
    testing::AccessibilityBus bus;
    if (!bus.started())
        qFatal("dbus-daemon could not start a session bus");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
