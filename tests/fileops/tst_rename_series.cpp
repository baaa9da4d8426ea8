// Rename series on real folders: numbering, extensions, collisions part way,
// refusals, the list afterwards, and the dialog's own series.
#include "naming_test_support.h"
#include "support/test_env.h"

#include "app/fileops_part.h"
#include "fileops/naming.h"
#include "fileops/rename_series.h"
#include "model/listing.h"
#include "ui/file_list_box.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace model;

// Drives the "Rename series" dialog against a real folder under a per-test home directory: each
// test writes files, starts the program on that folder, selects rows, opens the dialog, types a
// template and presses keypad Enter. The checks then read the folder on disk, the content census
// of the whole home, the warning boxes asked for, whether the dialog is still open, and the
// rebuilt list. The data-driven series covers numbering as "template_N" plus each file's own
// extension, collisions met part way, refusals and odd names. Two more tests cover a rejected
// empty template and a series resumed after a file vanished. The program is released before the
// environment in cleanup.
class TestRenameSeries : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void series_data();
    void series();
    void emptyTemplateThenRetry();
    void secondTryGoesOnAfterARefusal();

private:
    void start(const QStringList& files);
    void selectAll();
    // Returns null when no series dialog is open, which the tests use to check whether a confirm
    // closed it.
    fileops::RenameSeriesDialog* renameSeriesDialog() const { return app_->fileOps().renaming.seriesDialog().get(); }
    QLineEdit* templateBox() const { return renameSeriesDialog()->findChild<QLineEdit*>("templateBox"); }
    void confirm(const QString& pattern);

    std::unique_ptr<testing::TestEnv> env_;
    std::unique_ptr<app::Program> app_;
    QString dir_;
};

void TestRenameSeries::init()
{
    env_ = std::make_unique<testing::TestEnv>();
    // The folder sits inside the home so that the census of the home also covers a file moved out
    // of the folder.
    dir_ = env_->home + "/Pictures";
    QDir().mkpath(dir_);
}

void TestRenameSeries::cleanup()
{
    app_.reset();
    env_.reset();
}

void TestRenameSeries::start(const QStringList& files)
{
    for (const QString& f : files)
        testing::makeFile(dir_ + "/" + f);
    // The worked example expects "IMG001.JPG" to be renamed, so the listing must pick it up under
    // this lowercase pattern.
    app_ = env_->startIn(dir_, "*.gif;*.jpg;*.jpeg");
}

void TestRenameSeries::selectAll()
{
    for (int row = 0; row < app_->controls().fileList->count(); ++row)
        app_->controls().fileList->item(row)->setSelected(true);
    // NoUpdate moves the current row to 0 without replacing the selection made above.
    app_->controls().fileList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TestRenameSeries::confirm(const QString& pattern)
{
    templateBox()->setText(pattern);
    // The keypad Enter, not Return, confirms the dialog here.
    QTest::keyClick(templateBox(), Qt::Key_Enter, Qt::KeypadModifier);
    // Destroys objects queued with deleteLater, so a dialog closed by the confirm is gone before
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRenameSeries::series_data()
{
    QTest::addColumn<QStringList>("selected"); // in list order
    QTest::addColumn<QStringList>("others");   // in the folder, not selected
    QTest::addColumn<QString>("pattern");
    // The expected file names in any order; they are sorted case-insensitively before the
    // comparison.
    QTest::addColumn<QStringList>("onDisk");
    // Empty means no warning box may be asked for.
    QTest::addColumn<QString>("message");
    // Whether the dialog must still be open after the confirm.
    QTest::addColumn<bool>("stillOpen");

    QStringList ten;
    QStringList tenRenamed;
    // Ten files f0..f9 become s_1..s_10: the number has no padding, so "s_10" rather than "s_01"
    // style names.
    for (int i = 0; i < 10; ++i) {
        ten << QStringLiteral("f%1.jpg").arg(i);
        tenRenamed << QStringLiteral("s_%1.jpg").arg(i + 1);
    }
    // Puts "s_10.jpg" before "s_2.jpg", as a text sort does.
    std::sort(tenRenamed.begin(), tenRenamed.end());
    const QString none;
    // The number follows the position in the list, and each file keeps its extension with its
    // case: beach.jpeg is 1st, so Summer_1.jpeg; IMG001.JPG is 2nd, so Summer_2.JPG.
    QTest::newRow("worked example") << QStringList{"beach.jpeg", "IMG001.JPG", "x.gif"} << QStringList{} << "Summer"
                                    << QStringList{"Summer_1.jpeg", "Summer_2.JPG", "Summer_3.gif"} << none << false;
    QTest::newRow("ten files, no leading zeros") << ten << QStringList{} << "s" << tenRenamed << none << false;
    // The very first target exists, so nothing is renamed, one warning is shown and the dialog
    // closes.
    QTest::newRow("collision on the first file")
        << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{"Summer_1.jpg"} << "Summer"
        << QStringList{"a.jpg", "b.jpg", "c.jpg", "Summer_1.jpg"} << "Some files already exist !" << false;
    // The first two files are renamed before the third target collides; c.gif stays, the warning
    // is shown and the dialog closes.
    QTest::newRow("collision on the third file")
        << QStringList{"a.jpg", "b.jpg", "c.gif"} << QStringList{"Summer_3.gif"} << "Summer"
        << QStringList{"c.gif", "Summer_1.jpg", "Summer_2.jpg", "Summer_3.gif"} << "Some files already exist !"
        << false;
    // S_2.jpg is already the second name of the series, so renaming it to itself is no collision
    // and no box appears.
    QTest::newRow("same name counts as done")
        << QStringList{"a.jpg", "S_2.jpg", "z.jpg"} << QStringList{} << "S"
        << QStringList{"S_1.jpg", "S_2.jpg", "S_3.jpg"} << none << false;
    QTest::newRow("odd template: quotes, spaces, UTF-8")
        << QStringList{"a.jpg", "b.gif"} << QStringList{} << "l'\"été\" x"
        << QStringList{"l'\"été\" x_1.jpg", "l'\"été\" x_2.gif"} << none << false;
    QTest::newRow("a name with a line break") << QStringList{"line\nbreak.jpg", "b.jpg"} << QStringList{} << "N"
                                              << QStringList{"N_1.jpg", "N_2.jpg"} << none << false;
    // A template with a slash renames nothing and asks for no box, but leaves the dialog open.
    QTest::newRow("slash refused") << QStringList{"a.jpg", "b.jpg"} << QStringList{} << "../up"
                                   << QStringList{"a.jpg", "b.jpg"} << none << true;
}

void TestRenameSeries::series()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, others);
    QFETCH(QString, pattern);
    QFETCH(QStringList, onDisk);
    QFETCH(QString, message);
    QFETCH(bool, stillOpen);
    for (const QString& o : others)
        testing::makeFile(dir_ + "/" + o);
    start(selected);
    // Taken before any rename; comparing contents later shows no file data was lost or changed,
    // only names.
    const auto before = testing::census(env_->home);
    QStringList series; // the selected names in list order
    // Walks the listing rather than the data so that series holds the names in list order, the
    // order the numbers follow.
    for (int row = 0; row < app_->listing().count(); ++row) {
        if (selected.contains(app_->listing().name(row))) {
            app_->controls().fileList->item(row)->setSelected(true);
            series << app_->listing().name(row);
        }
    }
    app_->action(CommandId::RenameSeriesItem)->trigger();
    QVERIFY(renameSeriesDialog());
    QCOMPARE(renameSeriesDialog()->windowTitle(), QStringLiteral("Rename series"));
    // One line per file: a line break inside a name shows as "?".
    QCOMPARE(renameSeriesDialog()->findChild<QPlainTextEdit*>("namesBox")->toPlainText(),
             series.join(u'|').replace(u'\n', u'?').replace(u'|', u'\n') + u'\n');
    confirm(pattern);

    // Both sides are sorted case-insensitively so a name such as IMG001.JPG lands in the same
    // place in each.
    QStringList files = QDir(dir_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList expected = onDisk;
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(files, expected);
    QCOMPARE(testing::contents(testing::census(env_->home)), testing::contents(before));
    if (message.isEmpty())
        QVERIFY(env_->boxes.asked().isEmpty());
    else
        QCOMPARE(env_->boxes.asked(), (QList<platform::BoxRequest>{{"Message Brannock", message,
                                                                    platform::BoxIcon::Warning,
                                                                    platform::BoxButtons::Ok}}));
    QCOMPARE(renameSeriesDialog() != nullptr, stillOpen);
    // The list shows the names on disk, also after a stop part way.
    QStringList listed = app_->listing().entries();
    listed.sort(Qt::CaseInsensitive);
    QCOMPARE(listed, expected);
    // The widget rows must match the rebuilt listing, not just the model.
    QCOMPARE(app_->controls().fileList->count(), expected.size());
}

void TestRenameSeries::emptyTemplateThenRetry()
{
    start({"a.jpg", "b.jpg", "c.jpg"});
    // Rows 0 and 2 (a.jpg and c.jpg): with two rows selected the RENAME button opens the series
    // dialog.
    app_->controls().fileList->item(0)->setSelected(true);
    app_->controls().fileList->item(2)->setSelected(true);
    app_->controls().fileList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    app_->button(CommandId::RenameButton)->click();
    QVERIFY(renameSeriesDialog());
    confirm("");
    QCOMPARE(env_->boxes.asked().size(), 1);
    QCOMPARE(env_->boxes.asked()[0].text, QStringLiteral("Invalid file name !"));
    // After the refused template the list is rebuilt with nothing selected, while the dialog stays
    // open.
    QCOMPARE(app_->controls().fileList->selectedCount(), 0);
    QVERIFY(renameSeriesDialog());
    // The main selection changes; the series stays the one listed.
    app_->controls().fileList->item(1)->setSelected(true);
    // Bringing the dialog back does not take b.jpg from the new main selection: it keeps a.jpg and
    // c.jpg.
    app_->action(CommandId::FileListRenameSeriesItem)->trigger();
    QCOMPARE(renameSeriesDialog()->names(), (QStringList{"a.jpg", "c.jpg"}));
    confirm("T");
    // QDir::Name sorts case-sensitively, so the capital T names come before b.jpg.
    QCOMPARE(QDir(dir_).entryList(QDir::Files, QDir::Name), (QStringList{"T_1.jpg", "T_2.jpg", "b.jpg"}));
    QVERIFY(!renameSeriesDialog());
}

void TestRenameSeries::secondTryGoesOnAfterARefusal()
{
    start({"a.jpg", "b.jpg", "c.jpg"});
    selectAll();
    app_->action(CommandId::RenameSeriesItem)->trigger();
    // The second file vanishes before the user confirms: the first is
    // renamed, the series stops silently with the dialog open.
    QVERIFY(QFile::rename(dir_ + "/b.jpg", env_->home + "/b.jpg"));
    confirm("P");
    QVERIFY(env_->boxes.asked().isEmpty());
    QVERIFY(renameSeriesDialog());
    QCOMPARE(QDir(dir_).entryList(QDir::Files, QDir::Name), (QStringList{"P_1.jpg", "c.jpg"}));
    // The listing is sorted ignoring case, so c.jpg comes before P_1.jpg.
    QCOMPARE(app_->listing().entries(), (QStringList{"c.jpg", "P_1.jpg"}));
    // The dialog now lists P_1.jpg where a.jpg was, with the unrenamed files after it.
    QCOMPARE(renameSeriesDialog()->names(), (QStringList{"P_1.jpg", "b.jpg", "c.jpg"}));
    // The file is back: the same template finishes the series.
    QVERIFY(QFile::rename(env_->home + "/b.jpg", dir_ + "/b.jpg"));
    // P_1.jpg renamed to itself counts as done, so the series goes on to make P_2 and P_3.
    confirm("P");
    QVERIFY(!renameSeriesDialog());
    QCOMPARE(QDir(dir_).entryList(QDir::Files, QDir::Name), (QStringList{"P_1.jpg", "P_2.jpg", "P_3.jpg"}));
}

QTEST_MAIN(TestRenameSeries)
#include "tst_rename_series.moc"
