#pragma once
// The "Advanced" dialog: four switches kept in "reglage.brk". Closing the
// window (its only way out) hands them over once, to be saved and applied
// at once.
#include "core/start_settings.h"

#include <QWidget>

class QCheckBox;

namespace settings {

class AdvancedDialog : public QWidget {
    Q_OBJECT
public:
    // Opens showing the switches in force.
    explicit AdvancedDialog(const core::AdvancedBoxes& shown);

    core::AdvancedBoxes checked() const;

signals:
    // The first closing, by the close box, Escape or the end of the program;
    // the dialog is already out of sight.
    void closed(const core::AdvancedBoxes& boxes);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QCheckBox*, std::tuple_size_v<core::AdvancedBoxes>> boxes_{};
    bool closed_ = false;
};

} // namespace settings
