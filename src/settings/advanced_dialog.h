#pragma once
// The "Advanced" dialog: four switches kept in "reglage.brk". Closing the
// window (its only way out) saves them and applies them at once.
#include "core/start_settings.h"

#include <QWidget>

class QCheckBox;

namespace app {
class Program;
}

namespace settings {

class AdvancedDialog : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedDialog(app::Program& program);

    QCheckBox* box(std::size_t index) const { return boxes_[index]; }
    core::AdvancedBoxes checked() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void saveAndApply();

    app::Program& program_;
    std::array<QCheckBox*, std::tuple_size_v<core::AdvancedBoxes>> boxes_{};
    bool closed_ = false;
};

// The Advanced item: opens the dialog (or brings the open one to the
// front). A clip that plays goes on playing.
void openAdvancedSettings(app::Program& program);
void wireAdvancedSettings(app::Program& program);

} // namespace settings
