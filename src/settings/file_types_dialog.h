#pragma once
// The "File types" dialog: which kinds of file the list shows. Bitmaps
// always; each other group of the pattern table has a check box, the newer
// picture formats' in an area of their own at the bottom. Closing the
// window (its only way out) hands the choice over once, to be saved and
// applied at once.
#include "core/pattern_groups.h"

#include <QWidget>

class QCheckBox;

namespace settings {

class FileTypesDialog : public QWidget {
    Q_OBJECT
public:
    // Opens showing the choice in force.
    explicit FileTypesDialog(const core::GroupChoice& shown);

    core::GroupChoice choice() const;
    // Checks the box of a row of the pattern table.
    void switchOn(std::size_t row);

signals:
    // The first closing, by the close box, Escape or the end of the program;
    // the dialog is already out of sight.
    void closed(const core::GroupChoice& choice);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showChoice(const core::GroupChoice& choice);
    void selectAllOrNothing();

    std::array<QCheckBox*, core::kGroupCount> boxes_{};
    bool closed_ = false;
};

} // namespace settings
