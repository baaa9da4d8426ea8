#include "settings/advanced_dialog.h"

#include "settings/dialog_support.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QCloseEvent>

namespace settings {

namespace {
constexpr QSize kSize{3570, 2010}; // twips

// The boxes in the order of "reglage.brk".
struct Switch {
    const char* name;
    QRect place; // twips
    const char* caption;
};
constexpr std::array<Switch, std::tuple_size_v<core::AdvancedBoxes>> kSwitches{{
    {"showSystemFilesBox", {120, 120, 3255, 375}, "Show system files."},
    {"showHiddenFilesBox", {120, 600, 3135, 375}, "Show hidden files."},
    {"noConfirmationBox", {120, 1080, 3375, 375}, "No confirmation before file or folder delete"},
    {"noStartupScreenBox", {120, 1560, 3015, 375}, "Disable startup screen"},
}};
} // namespace

AdvancedDialog::AdvancedDialog(const core::AdvancedBoxes& shown) : QWidget(nullptr)
{
    setUpDialog(this, "advancedDialog", QStringLiteral("Advanced"), kSize);
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(kSwitches[i].caption), this);
        check->setObjectName(QString::fromUtf8(kSwitches[i].name));
        check->setGeometry(ui::toPixels(kSwitches[i].place));
        paintInProgramColour(check);
        check->setChecked(shown[i]);
        boxes_[i] = check;
    }
}

core::AdvancedBoxes AdvancedDialog::checked() const
{
    core::AdvancedBoxes boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = boxes_[i]->isChecked();
    return boxes;
}

void AdvancedDialog::closeEvent(QCloseEvent* event)
{
    // Closed by its close box or unloaded when the program ends: both hand
    // the switches over, once.
    if (!closed_) {
        closed_ = true;
        // Out of sight first: a message about the save stands alone.
        hide();
        emit closed(checked());
    }
    event->accept();
}

} // namespace settings
