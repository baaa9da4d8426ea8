#include "settings/advanced_dialog.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "settings/dialog_support.h"
#include "ui/fixed_window.h"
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

QString advancedPath(app::Program& program)
{
    return program.services().folder.entry(core::ProgramFile::AdvancedSettings);
}
} // namespace

AdvancedDialog::AdvancedDialog(app::Program& program) : QWidget(nullptr), program_(program)
{
    setUpDialog(this, "advancedDialog", QStringLiteral("Advanced"), kSize);
    const core::AdvancedBoxes saved = core::advancedBoxesFromValue(readChoice(program_, advancedPath(program_)));
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        auto* check = new QCheckBox(QString::fromUtf8(kSwitches[i].caption), this);
        check->setObjectName(QString::fromUtf8(kSwitches[i].name));
        check->setGeometry(ui::toPixels(kSwitches[i].place));
        paintInProgramColour(check);
        check->setChecked(saved[i]);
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

void AdvancedDialog::saveAndApply()
{
    const QString value = core::advancedValue(checked());
    const bool saved = writeChoice(program_, advancedPath(program_), value);
    // The value means here what it means at start-up.
    core::AdvancedSettings settings;
    core::applyAdvancedValue(value, value.size(), settings);
    // Each switch re-reads the folder. Linux has no system attribute: that
    // switch is kept for the settings file and hides nothing either way.
    program_.listing().setShowSystemFiles(settings.showSystemFiles);
    program_.listing().setShowHiddenFiles(settings.showHiddenFiles);
    program_.preferences().setAskBeforeDelete(settings.askBeforeDelete);
    program_.preferences().setShowStartupScreen(settings.showStartupScreen);
    returnToSortedList(program_);
    if (!saved)
        tellNotSaved(program_, QStringLiteral("Advanced settings"));
}

void AdvancedDialog::closeEvent(QCloseEvent* event)
{
    // Closed by its close box or unloaded when the program ends: both save,
    // once.
    if (!closed_) {
        closed_ = true;
        // Out of sight first: a message about the save stands alone.
        hide();
        saveAndApply();
    }
    event->accept();
}

void openAdvancedSettings(app::Program& program)
{
    QWidget* open = program.findWindow(QStringLiteral("advancedDialog"));
    // A dialog that has closed is on its way out: a new one reads the saved switches.
    if (open && !open->isHidden()) {
        ui::showInFront(open);
        return;
    }
    auto* dialog = new AdvancedDialog(program);
    program.adoptWindow(QStringLiteral("advancedDialog"), dialog);
    ui::showInFront(dialog);
}

void wireAdvancedSettings(app::Program& program)
{
    program.setCommand(model::Action::AdvancedSettings, [&program](model::Origin) { openAdvancedSettings(program); });
}

} // namespace settings
