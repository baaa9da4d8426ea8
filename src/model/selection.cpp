/*
 * Reads the sorted list's selection through its QItemSelectionModel and collapses selected cells
 * to row numbers. selectedNames then maps those rows to listing names.
 */
#include "model/selection.h"

#include "model/listing.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace model {

Selection::Selection(QItemSelectionModel& rows, QObject* parent) : QObject(parent), rows_(rows) {}

int Selection::rowCount() const
{
    const QAbstractItemModel* m = rows_.model();
    // With no model attached, the list counts as having zero rows.
    return m ? m->rowCount() : 0;
}

int Selection::selectedCount() const
{
    return int(selectedRows().size());
}

bool Selection::isSelected(int row) const
{
    // Any selected column selects the row, as for selectedRows().
    const QAbstractItemModel* m = rows_.model();
    // Out-of-range rows, and any row when there is no model, count as not selected.
    if (!m || row < 0 || row >= m->rowCount())
        return false;
    for (int column = 0; column < m->columnCount(); ++column) {
        if (rows_.isSelected(m->index(row, column)))
            return true;
    }
    return false;
}

QList<int> Selection::selectedRows() const
{
    // A row counts once however many of its columns are selected.
    QList<int> rows;
    for (const QModelIndex& index : rows_.selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    // Sorting first lets unique drop repeated rows: selected cells (3,0), (1,1) and (3,1) give
    // rows 1 and 3.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int Selection::currentRow() const
{
    const QModelIndex current = rows_.currentIndex();
    return current.isValid() ? current.row() : -1;
}

void Selection::requestProcessing()
{
    emit processingWanted();
}

QStringList selectedNames(const Selection& selection, const Listing& listing)
{
    QStringList names;
    for (int row : selection.selectedRows()) {
        // Selected rows come from valid indexes and are never negative, so only the upper bound
        // against the listing needs checking.
        if (row < listing.count())
            names.append(listing.name(row));
    }
    return names;
}

} // namespace model
