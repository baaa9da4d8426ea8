#pragma once
// The selected rows of the sorted list, read through the list's own
// selection model: the flags stay with the list, kept while it is hidden,
// and the parts that only read or announce the selection need no widget.
#include <QList>
#include <QObject>
#include <QStringList>

class QItemSelectionModel;

namespace model {

class Listing;

class Selection : public QObject {
    Q_OBJECT
public:
    explicit Selection(QItemSelectionModel& rows, QObject* parent = nullptr);

    int rowCount() const;
    int selectedCount() const;
    bool isSelected(int row) const;
    QList<int> selectedRows() const; // ascending
    int currentRow() const;          // -1 when there is none

    // False while a command changes many rows at once: the preview waits for
    // the command to finish instead of following every row.
    bool previewFollows() const { return previewFollows_; }
    void setPreviewFollows(bool follows) { previewFollows_ = follows; }

    // Asks for the selection to be processed once (emits processingWanted).
    void requestProcessing();

signals:
    // The selection or the current row changed: process it once.
    void processingWanted();

private:
    QItemSelectionModel& rows_;
    bool previewFollows_ = false;
};

// The bare names of the selected rows' entries, in row order; rows past the
// listing's end are skipped.
QStringList selectedNames(const Selection& selection, const Listing& listing);

} // namespace model
