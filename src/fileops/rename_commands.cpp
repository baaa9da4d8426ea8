/*
 * Opens the Rename and Rename series dialogs, keeping at most one of each through the OneOfAKind
 * holders. Both commands release media first. They fix the file or files a new dialog acts on from
 * the listing and selection at that moment.
 */
#include "fileops/rename_commands.h"

#include "model/listing.h"
#include "model/selection.h"
#include "platform/media_player.h"
#include "ui/windows_in_front.h"

namespace fileops {

RenameCommands::RenameCommands(const FileOpsParts& parts, ui::OneOfAKind<RenameFileDialog>& fileDialog,
                               ui::OneOfAKind<RenameSeriesDialog>& seriesDialog)
    : parts_(parts), fileDialog_(fileDialog), seriesDialog_(seriesDialog)
{
}

void RenameCommands::rename(model::Origin origin)
{
    // Only the RENAME button with two or more selected rows opens the series dialog; any other
    // origin renames the current file alone, however many rows are selected.
    if (origin == model::Origin::Button && parts_.selection.selectedCount() >= 2)
        renameSeries();
    else
        renameFile();
}

void RenameCommands::renameFile()
{
    // Media is released before the open check, so even raising an existing dialog releases it.
    parts_.releaseMedia();
    if (RenameFileDialog* open = fileDialog_.raiseOpen()) {
        open->focusNameBox();
        return;
    }
    const QString name = parts_.listing.currentName();
    // With no current file, no dialog opens.
    if (name.isEmpty())
        return;
    auto* dialog = fileDialog_.adopt(new RenameFileDialog(parts_, parts_.listing.folder(), name),
                                     parts_.windowsInFront.frontWindow());
    ui::showInFront(dialog);
}

void RenameCommands::renameSeries()
{
    parts_.releaseMedia();
    if (RenameSeriesDialog* open = seriesDialog_.raiseOpen()) {
        open->focusTemplateBox();
        return;
    }
    const QStringList names = model::selectedNames(parts_.selection, parts_.listing);
    // An empty selection opens nothing.
    if (names.isEmpty())
        return;
    auto* dialog = seriesDialog_.adopt(new RenameSeriesDialog(parts_, parts_.listing.folder(), names),
                                       parts_.windowsInFront.frontWindow());
    ui::showInFront(dialog);
}

} // namespace fileops
