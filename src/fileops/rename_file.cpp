#include "fileops/rename_file.h"

#include "core/program_folder.h"
#include "fileops/naming.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preview.h"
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

RenameFileDialog::RenameFileDialog(const FileOpsParts& parts, const QString& folder, const QString& name)
    : FileDialog("renameFileDialog", QStringLiteral("Rename a file"), {4650, 1695}, kLines),
      parts_(parts), folder_(folder), name_(name)
{
    const NameParts nameParts = splitName(name);
    extension_ = nameParts.extension;
    addLabel("heading", QStringLiteral("Selected file"), {360, 120, 1095, 255}, true);
    addLabel("fileLabel", core::joinPath(folder, name), {240, 480, 4215, 255}, false);
    QLabel* prompt = addLabel("prompt", QStringLiteral("Select a new name for the file :"), {120, 960, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    nameBox_ = addNameBox("nameBox", {120, 1290, 3735, 285});
    nameBox_->setAccessibleName(QStringLiteral("New name for the file"));
    // A long name is shown whole; the user still types at most 30 characters
    // of a new one.
    nameBox_->setMaxLength(std::max<int>(kMaxTypedName, int(nameParts.base.size())));
    nameBox_->setText(nameParts.base);
    QPushButton* okButton = addButton("okButton", QStringLiteral("OK"), {3960, 1080, 615, 255});
    QPushButton* stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 1320, 615, 255});

    connect(this, &FileDialog::activated, this, &RenameFileDialog::focusNameBox);
    connect(static_cast<NameBox*>(nameBox_), &NameBox::confirmed, this, &RenameFileDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &RenameFileDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    // Closing clears the main window's preview and its caption.
    connect(this, &FileDialog::closed, this, [this] { parts_.preview.clear(); });
}

void RenameFileDialog::focusNameBox()
{
    nameBox_->setFocus();
    nameBox_->selectAll();
}

void RenameFileDialog::confirm()
{
    if (nameBox_->text().isEmpty()) {
        ui::warn(parts_.boxes, kInvalidFileName);
        parts_.folderBrowser.rebuildListing();
        return;
    }
    switch (renameInFolder(folder_, name_, nameBox_->text() + extension_)) {
    case platform::RenameResult::AlreadyExists:
        ui::warn(parts_.boxes, kFileExists);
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
    parts_.listing.refresh();
    close();
    parts_.folderBrowser.rebuildListing();
}

} // namespace fileops
