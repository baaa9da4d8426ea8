#pragma once
// The "File types" dialog: which kinds of file the list shows. Bitmaps
// always; each other group of the pattern table has a check box. Closing the window
// (its only way out) saves the choice and applies it at once.
#include "core/pattern_groups.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace app {
class Program;
}

namespace settings {

class FileTypesDialog : public QWidget {
    Q_OBJECT
public:
    explicit FileTypesDialog(app::Program& program);

    // The check box of a row of the pattern table.
    QCheckBox* box(std::size_t row) const { return boxes_[row]; }
    core::GroupChoice choice() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showChoice(const core::GroupChoice& choice);
    void selectAllOrNothing();
    void saveAndApply();

    app::Program& program_;
    std::array<QCheckBox*, core::kGroupCount> boxes_{};
    bool closed_ = false;
};

// What closing the dialog does with a choice: the pattern of the listing, then
// "types.brk" and "cases.brk" written, the sorted list back and rebuilt (a
// message when a file could not be written).
void applyFileTypes(app::Program& program, const core::GroupChoice& choice);
// The saved choice with the group of a row of the pattern table switched
// on, applied as when the user checks its box and closes the dialog. An open
// dialog shows the box checked too, so that closing it keeps the group.
void switchOnFileTypes(app::Program& program, std::size_t row);

// The File types item: releases the media, then opens the dialog (or brings the open
// one to the front).
void openFileTypes(app::Program& program);
void wireFileTypes(app::Program& program);

} // namespace settings
