#include "fileops/folder_operations.h"

#include "app/main_window.h"
#include "app/program.h"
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

bool isRoot(app::Program& program, const QString& folder)
{
    return platform::isPlaceRoot(program.services().places, folder);
}

void refreshTree(app::Program& program)
{
    program.folderBrowser().refreshFolderTree();
}

template <class Dialog>
Dialog* bringToFront(app::Program& program, const char* windowName)
{
    auto* open = qobject_cast<Dialog*>(program.findWindow(QString::fromUtf8(windowName)));
    if (open) {
        ui::showInFront(open);
        open->nameBox->setFocus();
    }
    return open;
}

void openFolderDialog(app::Program& program, FolderNameDialog::Kind kind)
{
    const char* name = specOf(kind).windowName;
    if (bringToFront<FolderNameDialog>(program, name))
        return;
    auto* dialog = new FolderNameDialog(program, kind);
    program.adoptWindow(QString::fromUtf8(name), dialog);
    ui::showInFront(dialog);
}

} // namespace

FolderNameDialog::FolderNameDialog(app::Program& program, Kind kind)
    : FileDialog(specOf(kind).windowName, QString::fromUtf8(specOf(kind).title), {4680, 1725}, specOf(kind).lines),
      program_(program), kind_(kind)
{
    const FolderDialogSpec& spec = specOf(kind);
    heading = addLabel("heading", QStringLiteral("Current folder"), spec.label1, true);
    folderLabel = addLabel("folderLabel", program.controls().folderTree->folder(), {240, 480, 4215, 255}, false);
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
    connect(&program.listing(), &model::Listing::folderChanged, this,
            [this] { folderLabel->setText(program_.controls().folderTree->folder()); });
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
        ui::warn(program_.services().boxes, kInvalidFolderName);
        return;
    }
    if (!isBareName(name))
        return;
    switch (platform::createFolder(core::joinPath(program_.controls().folderTree->folder(), name))) {
    case platform::FolderCreation::Refused:
        return;
    case platform::FolderCreation::AlreadyExists:
        ui::warn(program_.services().boxes, kFolderExists);
        break;
    case platform::FolderCreation::Done:
        break;
    }
    refreshTree(program_);
    close();
}

void FolderNameDialog::confirmRenameFolder()
{
    const QString name = nameBox->text();
    if (name.isEmpty()) {
        ui::warn(program_.services().boxes, kInvalidFolderName);
        return;
    }
    const QString oldPath = program_.controls().folderTree->folder();
    // The folder may have become a place root since the dialog opened.
    if (!isBareName(name) || isRoot(program_, oldPath))
        return;
    const QString newPath = core::joinPath(parentFolder(oldPath), name);
    switch (platform::renameNoReplace(oldPath, newPath)) {
    case platform::RenameResult::AlreadyExists:
        // The other folder (or file) of that name stays as it is, and so
        // does this one: the user may type another name.
        ui::warn(program_.services().boxes, kFolderExists);
        return;
    case platform::RenameResult::Refused:
        return;
    case platform::RenameResult::Done:
        break;
    }
    if (!program_.folderBrowser().openFolder(newPath))
        refreshTree(program_);
    program_.folderBrowser().updateFolderCommands();
    close();
}

void openNewFolder(app::Program& program)
{
    openFolderDialog(program, FolderNameDialog::Kind::NewFolder);
}

void openRenameFolder(app::Program& program)
{
    if (isRoot(program, program.controls().folderTree->folder()))
        return;
    openFolderDialog(program, FolderNameDialog::Kind::RenameFolder);
}

void deleteFolder(app::Program& program)
{
    program.mediaRelease()();
    const QString folder = program.controls().folderTree->folder();
    bool goAhead = true;
    if (program.preferences().askBeforeDelete()) {
        goAhead = ui::askYesNo(program.services().boxes, kDeleteFolderQuestion);
    }
    if (goAhead && !isRoot(program, folder)) {
        const platform::FolderRemoval removal = platform::removeFolderTree(folder);
        if (!removal.complete())
            ui::warn(program.services().boxes, notDeletedText(removal.notRemoved));
        program.folderBrowser().openFolder(program.controls().driveList->drive().root);
    }
    program.folderBrowser().updateFolderCommands();
}

void wireFolderOperations(app::Program& program)
{
    program.setCommand(model::Action::NewFolder, [&program](model::Origin) { openNewFolder(program); });
    program.setCommand(model::Action::RenameFolder, [&program](model::Origin) { openRenameFolder(program); });
    program.setCommand(model::Action::RemoveFolder, [&program](model::Origin) { deleteFolder(program); });
}

} // namespace fileops
