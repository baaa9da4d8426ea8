// The selection read through the sorted list's own selection model: which
// rows are selected however they were selected (single rows, ranges, several
// columns of one row), the current row, the selected entries' names, and
// the request to process the selection.
#include "model/listing.h"
#include "model/selection.h"
#include "platform/file_system.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using Ranges = QList<QPair<int, int>>; // first and last row of each selected range

class TestSelectedRows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rows_data();
    void rows();
    void columnsOfOneRow();
    void currentRow();
    void rowsPastTheListing();
    void processing();

private:
    void select(QItemSelectionModel& selection, const Ranges& ranges);
    std::unique_ptr<QTemporaryDir> temp_;
    platform::RealFileSystem fs_;
    // The sorted list's model: one row per entry, two columns.
    QStandardItemModel rows_{5, 2};
};

void TestSelectedRows::init()
{
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    for (const char* name : {"e.gif", "B.png", "a.jpg", "d.wav", "c.avi"}) {
        QFile f(temp_->filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestSelectedRows::select(QItemSelectionModel& selection, const Ranges& ranges)
{
    for (const auto& [first, last] : ranges)
        selection.select(QItemSelection(rows_.index(first, 0), rows_.index(last, 0)),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TestSelectedRows::rows_data()
{
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << Ranges{} << QList<int>{} << QStringList{};
    QTest::newRow("one") << Ranges{{2, 2}} << QList<int>{2} << QStringList{"c.avi"};
    QTest::newRow("range") << Ranges{{1, 3}} << QList<int>{1, 2, 3} << QStringList{"B.png", "c.avi", "d.wav"};
    // Selected last row first: the rows still come in row order.
    QTest::newRow("out of order") << Ranges{{4, 4}, {0, 0}, {2, 2}} << QList<int>{0, 2, 4}
                                  << QStringList{"a.jpg", "c.avi", "e.gif"};
    QTest::newRow("overlapping") << Ranges{{0, 2}, {1, 3}} << QList<int>{0, 1, 2, 3}
                                 << QStringList{"a.jpg", "B.png", "c.avi", "d.wav"};
    QTest::newRow("all") << Ranges{{0, 4}} << QList<int>{0, 1, 2, 3, 4}
                         << QStringList{"a.jpg", "B.png", "c.avi", "d.wav", "e.gif"};
}

void TestSelectedRows::rows()
{
    QFETCH(Ranges, ranges);
    QFETCH(QList<int>, selectedRows);
    QFETCH(QStringList, names);
    model::Listing listing(fs_);
    QVERIFY(listing.setFolder(temp_->path()));
    QItemSelectionModel itemSelection(&rows_);
    select(itemSelection, ranges);
    const model::Selection selection(itemSelection);

    QCOMPARE(selection.rowCount(), 5);
    QCOMPARE(selection.selectedRows(), selectedRows);
    QCOMPARE(selection.selectedCount(), int(selectedRows.size()));
    for (int row = -1; row <= 5; ++row)
        QCOMPARE(selection.isSelected(row), selectedRows.contains(row));
    QCOMPARE(model::selectedNames(selection, listing), names);
}

void TestSelectedRows::columnsOfOneRow()
{
    // Both cells of a row selected one by one: still one selected row.
    QItemSelectionModel itemSelection(&rows_);
    itemSelection.select(rows_.index(3, 0), QItemSelectionModel::Select);
    itemSelection.select(rows_.index(3, 1), QItemSelectionModel::Select);
    itemSelection.select(rows_.index(1, 1), QItemSelectionModel::Select);
    const model::Selection selection(itemSelection);
    QCOMPARE(selection.selectedRows(), QList<int>({1, 3}));
    QCOMPARE(selection.selectedCount(), 2);
    // A row with only its second column selected is selected too.
    QVERIFY(selection.isSelected(1));
    QVERIFY(selection.isSelected(3));
    QVERIFY(!selection.isSelected(2));
}

void TestSelectedRows::currentRow()
{
    QItemSelectionModel itemSelection(&rows_);
    const model::Selection selection(itemSelection);
    QCOMPARE(selection.currentRow(), -1);
    // The current row is not necessarily a selected one.
    itemSelection.setCurrentIndex(rows_.index(4, 1), QItemSelectionModel::NoUpdate);
    QCOMPARE(selection.currentRow(), 4);
    QCOMPARE(selection.selectedCount(), 0);
    itemSelection.clearCurrentIndex();
    QCOMPARE(selection.currentRow(), -1);
}

void TestSelectedRows::rowsPastTheListing()
{
    // The list still shows rows of files the listing no longer holds (a file
    // went away before the list was rebuilt): only the listed ones are named.
    QVERIFY(QFile::remove(temp_->filePath("e.gif")));
    QVERIFY(QFile::remove(temp_->filePath("d.wav")));
    model::Listing listing(fs_);
    QVERIFY(listing.setFolder(temp_->path()));
    QCOMPARE(listing.count(), 3);
    QItemSelectionModel itemSelection(&rows_);
    select(itemSelection, {{1, 1}, {2, 4}});
    const model::Selection selection(itemSelection);
    QCOMPARE(selection.selectedCount(), 4);
    QCOMPARE(model::selectedNames(selection, listing), QStringList({"B.png", "c.avi"}));
}

void TestSelectedRows::processing()
{
    QItemSelectionModel itemSelection(&rows_);
    model::Selection selection(itemSelection);
    QSignalSpy wanted(&selection, &model::Selection::processingWanted);
    // Changing rows by hand asks for nothing: the list announces its changes.
    select(itemSelection, {{0, 1}});
    QCOMPARE(wanted.count(), 0);
    selection.requestProcessing();
    selection.requestProcessing();
    QCOMPARE(wanted.count(), 2);

    // The preview does not follow until start-up lets it.
    QCOMPARE(selection.previewFollows(), false);
    selection.setPreviewFollows(true);
    QCOMPARE(selection.previewFollows(), true);
    selection.setPreviewFollows(false);
    QCOMPARE(selection.previewFollows(), false);
}

QTEST_GUILESS_MAIN(TestSelectedRows)
#include "tst_selected_rows.moc"
