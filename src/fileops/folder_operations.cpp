/*
 * Runs New folder, Rename folder and Delete folder on the folder browser's current folder.
 * FolderCommands keeps at most one FolderNameDialog of each kind through its OneOfAKind holders,
 * raising an open one instead of making another. Each dialog takes its texts and heading place
 * from the FolderDialogLook its kind selects. On confirm it creates or renames the folder,
 * refreshes the browser and closes. Delete folder asks first when the preferences say so, never
 * touches a place root, sends the folder to the Trash or removes it for good with the user's
 * consent, then opens the place's root.
 */
#include "fileops/folder_operations.h"

#include "core/program_folder.h"
#include "fileops/clipboard_list.h"
#include "fileops/naming.h"
#include "fileops/trash_texts.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preferences.h"
#include "platform/file_system.h"
#include "platform/folder_removal.h"
#include "platform/media_player.h"
#include "platform/places.h"
#include "platform/trash.h"
#include "ui/messages.h"
#include "ui/windows_in_front.h"

#include <QLabel>
#include <QPushButton>

namespace fileops {

namespace {

// Everything that differs between the New folder and Rename folder dialogs; both share size, field
// places and buttons.
struct FolderDialogLook {
    const char* windowName;
    const char* title;
    QRect headingPlace; // twips
    const char* prompt;
    QLine lines[5]; // twips
};
constexpr FolderDialogLook kNewFolder{
    "newFolderDialog", "New folder", {360, 120, 1215, 255}, "Select a name for the new sub-folder :",
    {{120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {120, 240, 240, 240}, {1680, 240, 4560, 240}},
};
constexpr FolderDialogLook kRenameFolder{
    "renameFolderDialog", "Rename a folder", {240, 120, 1335, 255}, "Select a new name for the folder :",
    {{120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {120, 240, 240, 240}, {1560, 240, 4560, 240}},
};

// Any kind other than NewFolder gets the rename look.
const FolderDialogLook& lookOf(FolderNameDialog::Kind kind)
{
    return kind == FolderNameDialog::Kind::NewFolder ? kNewFolder : kRenameFolder;
}

// At most this many paths are named when a deletion leaves things behind.
constexpr int kPathsNamed = 10;

// Builds the warning shown after a partial removal, naming at most kPathsNamed paths; with 13
// paths it lists the first 10, then "... and 3 more".
QString notDeletedText(const QStringList& paths)
{
    QString text = QStringLiteral("Some files or folders could not be deleted :");
    for (int i = 0; i < paths.size() && i < kPathsNamed; ++i)
        text += u'\n' + paths[i];
    if (paths.size() > kPathsNamed)
        text += QStringLiteral("\n... and %1 more").arg(paths.size() - kPathsNamed);
    return text;
}

} // namespace

// The look is looked up again for each argument because the base class must be built before any
// member can hold it.
FolderNameDialog::FolderNameDialog(const FileOpsParts& parts, Kind kind)
    : FileDialog(lookOf(kind).windowName, QString::fromUtf8(lookOf(kind).title), {4680, 1725}, lookOf(kind).lines),
      parts_(parts), kind_(kind)
{
    const FolderDialogLook& look = lookOf(kind);
    addLabel("heading", QStringLiteral("Current folder"), look.headingPlace, true);
    folderLabel_ = addLabel("folderLabel", parts_.folderBrowser.currentFolder(), {240, 480, 4215, 255}, false);
    QLabel* prompt = addLabel("prompt", QString::fromUtf8(look.prompt), {120, 960, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    nameBox_ = addNameBox("nameBox", {120, 1290, 3735, 285});
    // chopped(2) drops the prompt's trailing " :", so "Select a new name for the folder :" becomes
    // the accessible name without it.
    nameBox_->setAccessibleName(QString::fromUtf8(look.prompt).chopped(2));
    QPushButton* okButton = addButton("okButton", QStringLiteral("OK"), {3960, 1080, 615, 255});
    QPushButton* stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 1320, 615, 255});

    connect(this, &FileDialog::activated, this, &FolderNameDialog::focusNameBox);
    connect(static_cast<NameBox*>(nameBox_), &NameBox::confirmed, this, &FolderNameDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &FolderNameDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    // The dialog acts on the main window's folder as it is when the user
    // confirms, so it always shows that folder.
    connect(&parts_.listing, &model::Listing::folderChanged, this,
            [this] { folderLabel_->setText(parts_.folderBrowser.currentFolder()); });
}

void FolderNameDialog::focusNameBox()
{
    nameBox_->setFocus();
}

void FolderNameDialog::confirm()
{
    if (kind_ == Kind::NewFolder)
        confirmNewFolder();
    else
        confirmRenameFolder();
}

// An empty name warns and keeps the dialog open; a name isBareName refuses, or a creation the
// system refuses, returns silently with the dialog still open for another try.
void FolderNameDialog::confirmNewFolder()
{
    const QString name = nameBox_->text();
    if (name.isEmpty()) {
        ui::warn(parts_.boxes, kInvalidFolderName);
        return;
    }
    if (!isBareName(name))
        return;
    switch (platform::createFolder(core::joinPath(parts_.folderBrowser.currentFolder(), name))) {
    case platform::FolderCreation::Refused:
        return;
    // An existing folder of that name is only reported; the tree is still refreshed and the dialog
    // closes.
    case platform::FolderCreation::AlreadyExists:
        ui::warn(parts_.boxes, kFolderExists);
        break;
    case platform::FolderCreation::Done:
        break;
    }
    parts_.folderBrowser.refreshFolderTree();
    close();
}

// Renames the current folder within its parent, never replacing anything; the current folder is
// read again here, so it is the one shown at confirm time.
void FolderNameDialog::confirmRenameFolder()
{
    const QString name = nameBox_->text();
    if (name.isEmpty()) {
        ui::warn(parts_.boxes, kInvalidFolderName);
        return;
    }
    const QString oldPath = parts_.folderBrowser.currentFolder();
    // The folder may have become a place root since the dialog opened.
    if (!isBareName(name) || platform::isPlaceRoot(parts_.places, oldPath))
        return;
    const QString newPath = core::joinPath(parentFolder(oldPath), name);
    switch (platform::renameNoReplace(oldPath, newPath)) {
    case platform::RenameResult::AlreadyExists:
        // The other folder (or file) of that name stays as it is, and so
        // does this one: the user may type another name.
        ui::warn(parts_.boxes, kFolderExists);
        return;
    case platform::RenameResult::Refused:
        return;
    case platform::RenameResult::Done:
        break;
    }
    // When the renamed folder cannot be opened, the tree is at least refreshed so the old name
    // disappears from it.
    if (!parts_.folderBrowser.openFolder(newPath))
        parts_.folderBrowser.refreshFolderTree();
    parts_.folderBrowser.updateFolderCommands();
    close();
}

FolderCommands::FolderCommands(const FileOpsParts& parts, ui::OneOfAKind<FolderNameDialog>& newFolderDialog,
                               ui::OneOfAKind<FolderNameDialog>& renameFolderDialog)
    : parts_(parts), newFolderDialog_(newFolderDialog), renameFolderDialog_(renameFolderDialog)
{
}

void FolderCommands::newFolder()
{
    openDialog(newFolderDialog_, FolderNameDialog::Kind::NewFolder);
}

void FolderCommands::renameFolder()
{
    if (platform::isPlaceRoot(parts_.places, parts_.folderBrowser.currentFolder()))
        return;
    openDialog(renameFolderDialog_, FolderNameDialog::Kind::RenameFolder);
}

// updateFolderCommands runs whatever happened, including a refusal or a place root.
void FolderCommands::deleteFolder()
{
    parts_.releaseMedia();
    const QString folder = parts_.folderBrowser.currentFolder();
    bool goAhead = true;
    // With the preference off, goAhead stays true and nothing is asked.
    if (parts_.preferences.askBeforeDelete()) {
        goAhead = ui::askYesNo(parts_.boxes, kDeleteFolderQuestion);
    }
    // The place root check comes after the question, so a root is never discarded even when the
    // user said yes; navigation to the root happens only when discardFolder reports the folder
    // gone.
    if (goAhead && !platform::isPlaceRoot(parts_.places, folder) && discardFolder(folder))
        parts_.folderBrowser.openFolder(parts_.folderBrowser.currentPlace().root);
    parts_.folderBrowser.updateFolderCommands();
}

bool FolderCommands::discardFolder(const QString& folder)
{
    // A folder already gone counts as deleted, so the caller still moves to the place's root.
    if (!parts_.fs.isFolder(folder))
        return true; // nothing left to delete
    if (!parts_.trash.hasUsableTrash(folder)) {
        // Deleted for good only when the user says so, before anything goes.
        if (!ui::askWarningYesNo(parts_.boxes, deleteFolderForGoodQuestion()))
            return false;
        const platform::FolderRemoval removal = platform::removeFolderTree(folder);
        // A partial removal still returns true: what was removed is gone, so the current folder is
        // left even though some paths remain.
        if (!removal.complete())
            ui::warn(parts_.boxes, notDeletedText(removal.notRemoved));
        return true;
    }
    const platform::TrashResult result = parts_.trash.moveToTrash(folder);
    // Only these two outcomes are reported; any other outcome of moveToTrash is taken as done, and
    // the function returns true either way.
    if (result.outcome == platform::TrashResult::Outcome::NoUsableTrash
        || result.outcome == platform::TrashResult::Outcome::Failed)
        ui::warn(parts_.boxes, folderNotTrashedText(folder, result));
    return true;
}

void FolderCommands::openDialog(ui::OneOfAKind<FolderNameDialog>& holder, FolderNameDialog::Kind kind)
{
    // A dialog already open keeps its own kind and state; it is only raised and given the
    // keyboard.
    if (FolderNameDialog* open = holder.raiseOpen()) {
        open->focusNameBox();
        return;
    }
    // The new dialog is handed to the holder, which tracks it as the one open dialog of this kind,
    // with the front window as its parent.
    auto* dialog = holder.adopt(new FolderNameDialog(parts_, kind), parts_.windowsInFront.frontWindow());
    ui::showInFront(dialog);
}

} // namespace fileops
