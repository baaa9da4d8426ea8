#include "fileops/rename_file.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "fileops/naming.h"
#include "fileops/rename_series.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"
#include "ui/messages.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace fileops {

namespace {
constexpr QLine kLines[] = {
    {120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {4560, 240, 1560, 240}, {120, 240, 240, 240},
};
} // namespace

RenameFileDialog::RenameFileDialog(app::Program& program, const QString& folder, const QString& name)
    : FileDialog("renameFileDialog", QStringLiteral("Rename a file"), {4650, 1695}, kLines),
      program_(program), folder_(folder), name_(name)
{
    const NameParts parts = splitName(name);
    extension_ = parts.extension;
    heading = addLabel("heading", QStringLiteral("Selected file"), {360, 120, 1095, 255}, true);
    fileLabel = addLabel("fileLabel", core::joinPath(folder, name), {240, 480, 4215, 255}, false);
    prompt = addLabel("prompt", QStringLiteral("Select a new name for the file :"), {120, 960, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    nameBox = addNameBox("nameBox", {120, 1290, 3735, 285});
    nameBox->setAccessibleName(QStringLiteral("New name for the file"));
    // A long name is shown whole; the user still types at most 30 characters
    // of a new one.
    nameBox->setMaxLength(std::max<int>(kMaxTypedName, int(parts.base.size())));
    nameBox->setText(parts.base);
    okButton = addButton("okButton", QStringLiteral("OK"), {3960, 1080, 615, 255});
    stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 1320, 615, 255});

    connect(this, &FileDialog::activated, this, [this] {
        nameBox->setFocus();
        nameBox->selectAll();
    });
    connect(static_cast<NameBox*>(nameBox), &NameBox::confirmed, this, &RenameFileDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &RenameFileDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &FileDialog::closed, this, [this] { clearMainPreview(program_); });
}

void RenameFileDialog::confirm()
{
    if (nameBox->text().isEmpty()) {
        ui::warn(program_.services().boxes, kInvalidFileName);
        program_.folderBrowser().rebuildListing();
        return;
    }
    switch (renameInFolder(folder_, name_, nameBox->text() + extension_)) {
    case platform::RenameResult::AlreadyExists:
        ui::warn(program_.services().boxes, kFileExists);
        close();
        return;
    case platform::RenameResult::Refused:
        // The name is refused (by the file system, or because it would
        // leave the folder), or the file is gone: the dialog stays for
        // another try.
        return;
    case platform::RenameResult::Done:
        break;
    }
    program_.listing().refresh();
    program_.controls().fileList->setRows({});
    close();
    program_.folderBrowser().rebuildListing();
}

void openRenameFile(app::Program& program)
{
    program.mediaRelease()();
    if (auto* open = qobject_cast<RenameFileDialog*>(program.findWindow(QStringLiteral("renameFileDialog")))) {
        ui::showInFront(open);
        open->nameBox->setFocus();
        open->nameBox->selectAll();
        return;
    }
    const QString name = program.listing().currentName();
    if (name.isEmpty())
        return;
    auto* dialog = new RenameFileDialog(program, program.listing().folder(), name);
    program.adoptWindow(QStringLiteral("renameFileDialog"), dialog);
    ui::showInFront(dialog);
}

void wireRenaming(app::Program& program)
{
    program.setCommand(model::Action::Rename, [&program](model::Origin origin) {
        if (origin == model::Origin::Button && program.controls().fileList->selectedCount() >= 2)
            openRenameSeries(program);
        else
            openRenameFile(program);
    });
    program.setCommand(model::Action::RenameSeries, [&program](model::Origin) { openRenameSeries(program); });
}

} // namespace fileops
