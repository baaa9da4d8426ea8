#include "fileops/folder_operations.h"

#include "app/main_window.h"
#include "browser/navigation.h"
#include "core/program_folder.h"
#include "fileops/clipboard_list.h"
#include "fileops/naming.h"
#include "model/listing.h"
#include "platform/folder_removal.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/fixed_window.h"
#include "ui/folder_tree.h"
#include "ui/messages.h"

#include <QLabel>
#include <QPushButton>

namespace fileops {

namespace {

struct FolderDialogSpec {
    const char* windowName;
    const char* title;
    QRect label1; // twips
    const char* prompt;
    QLine lines[5]; // twips
};
constexpr FolderDialogSpec kNewFolder{
    "newFolderDialog", "New folder", {360, 120, 1215, 255}, "Select a name for the new sub-folder :",
    {{120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {120, 240, 240, 240}, {1680, 240, 4560, 240}},
};
constexpr FolderDialogSpec kRenameFolder{
    "renameFolderDialog", "Rename a folder", {240, 120, 1335, 255}, "Select a new name for the folder :",
    {{120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {120, 240, 240, 240}, {1560, 240, 4560, 240}},
};

const FolderDialogSpec& specOf(FolderNameDialog::Kind kind)
{
    return kind == FolderNameDialog::Kind::NewFolder ? kNewFolder : kRenameFolder;
}

// At most this many paths are named when a deletion leaves things behind.
constexpr int kPathsNamed = 10;

QString notDeletedText(const QStringList& paths)
{
    QString text = QStringLiteral("Some files or folders could not be deleted :");
    for (int i = 0; i < paths.size() && i < kPathsNamed; ++i)
        text += u'\n' + paths[i];
    if (paths.size() > kPathsNamed)
        text += QStringLiteral("\n... and %1 more").arg(paths.size() - kPathsNamed);
    return text;
}

bool isRoot(app::MainWindow& form, const QString& folder)
{
    return platform::isPlaceRoot(form.services().places, folder);
}

void refreshTree(app::MainWindow& form)
{
    form.folderTree->setFolder(form.folderTree->folder(), form.driveList->drive().root);
}

template <class Dialog>
Dialog* bringToFront(app::MainWindow& form, const char* windowName)
{
    auto* open = qobject_cast<Dialog*>(form.findWindow(QString::fromUtf8(windowName)));
    if (open) {
        ui::showInFront(open);
        open->nameBox->setFocus();
    }
    return open;
}

void openFolderDialog(app::MainWindow& form, FolderNameDialog::Kind kind)
{
    const char* name = specOf(kind).windowName;
    if (bringToFront<FolderNameDialog>(form, name))
        return;
    auto* dialog = new FolderNameDialog(form, kind);
    form.adoptWindow(QString::fromUtf8(name), dialog);
    ui::showInFront(dialog);
}

} // namespace

FolderNameDialog::FolderNameDialog(app::MainWindow& form, Kind kind)
    : FileDialog(specOf(kind).windowName, QString::fromUtf8(specOf(kind).title), {4680, 1725}, specOf(kind).lines),
      form_(form), kind_(kind)
{
    const FolderDialogSpec& spec = specOf(kind);
    heading = addLabel("heading", QStringLiteral("Current folder"), spec.label1, true);
    folderLabel = addLabel("folderLabel", form.folderTree->folder(), {240, 480, 4215, 255}, false);
    prompt = addLabel("prompt", QString::fromUtf8(spec.prompt), {120, 960, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    nameBox = addNameBox("nameBox", {120, 1290, 3735, 285});
    nameBox->setAccessibleName(QString::fromUtf8(spec.prompt).chopped(2));
    okButton = addButton("okButton", QStringLiteral("OK"), {3960, 1080, 615, 255});
    stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 1320, 615, 255});

    connect(this, &FileDialog::activated, this, [this] { nameBox->setFocus(); });
    connect(static_cast<NameBox*>(nameBox), &NameBox::confirmed, this, &FolderNameDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &FolderNameDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    // The dialog acts on the main window's folder as it is when the user
    // confirms, so it always shows that folder.
    connect(form.listing, &model::Listing::folderChanged, this,
            [this] { folderLabel->setText(form_.folderTree->folder()); });
}

void FolderNameDialog::confirm()
{
    if (kind_ == Kind::NewFolder)
        confirmNewFolder();
    else
        confirmRenameFolder();
}

void FolderNameDialog::confirmNewFolder()
{
    const QString name = nameBox->text();
    if (name.isEmpty()) {
        ui::warn(form_.services().boxes, kInvalidFolderName);
        return;
    }
    if (!isBareName(name))
        return;
    switch (platform::createFolder(core::joinPath(form_.folderTree->folder(), name))) {
    case platform::FolderCreation::Refused:
        return;
    case platform::FolderCreation::AlreadyExists:
        ui::warn(form_.services().boxes, kFolderExists);
        break;
    case platform::FolderCreation::Done:
        break;
    }
    refreshTree(form_);
    close();
}

void FolderNameDialog::confirmRenameFolder()
{
    const QString name = nameBox->text();
    if (name.isEmpty()) {
        ui::warn(form_.services().boxes, kInvalidFolderName);
        return;
    }
    const QString oldPath = form_.folderTree->folder();
    // The folder may have become a place root since the dialog opened.
    if (!isBareName(name) || isRoot(form_, oldPath))
        return;
    const QString newPath = core::joinPath(parentFolder(oldPath), name);
    switch (platform::renameNoReplace(oldPath, newPath)) {
    case platform::RenameResult::AlreadyExists:
        // The other folder (or file) of that name stays as it is, and so
        // does this one: the user may type another name.
        ui::warn(form_.services().boxes, kFolderExists);
        return;
    case platform::RenameResult::Refused:
        return;
    case platform::RenameResult::Done:
        break;
    }
    if (!browser::openFolder(form_, newPath))
        refreshTree(form_);
    browser::setFolderCommands(form_);
    close();
}

void openNewFolder(app::MainWindow& form)
{
    openFolderDialog(form, FolderNameDialog::Kind::NewFolder);
}

void openRenameFolder(app::MainWindow& form)
{
    if (isRoot(form, form.folderTree->folder()))
        return;
    openFolderDialog(form, FolderNameDialog::Kind::RenameFolder);
}

void deleteFolder(app::MainWindow& form)
{
    form.mediaRelease()();
    const QString folder = form.folderTree->folder();
    bool goAhead = true;
    if (form.askBeforeDelete) {
        goAhead = ui::askYesNo(form.services().boxes, kDeleteFolderQuestion);
    }
    if (goAhead && !isRoot(form, folder)) {
        const platform::FolderRemoval removal = platform::removeFolderTree(folder);
        if (!removal.complete())
            ui::warn(form.services().boxes, notDeletedText(removal.notRemoved));
        browser::openFolder(form, form.driveList->drive().root);
    }
    browser::setFolderCommands(form);
}

void wireFolderOperations(app::MainWindow& form)
{
    form.setCommand(model::Action::NewFolder, [&form](model::Origin) { openNewFolder(form); });
    form.setCommand(model::Action::RenameFolder, [&form](model::Origin) { openRenameFolder(form); });
    form.setCommand(model::Action::RemoveFolder, [&form](model::Origin) { deleteFolder(form); });
}

} // namespace fileops
