#include "fileops/file_commands.h"

#include "fileops/clipboard_list.h"
#include "fileops/file_steps.h"
#include "fileops/trash_texts.h"
#include "model/command_states.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preferences.h"
#include "model/selection.h"
#include "platform/media_player.h"
#include "ui/messages.h"

#include <QSet>

namespace fileops {

FileCommands::FileCommands(const FileOpsParts& parts) : parts_(parts) {}

bool FileCommands::confirmDelete(int selected) const
{
    if (!parts_.preferences.askBeforeDelete())
        return true;
    return ui::askYesNo(parts_.boxes, deleteQuestion(selected));
}

QStringList FileCommands::copyToClipboard(model::Origin origin, const QStringList& names, FailureReport& report)
{
    parts_.commands.apply(model::events::ClipboardFilled{origin});
    return fillClipboard(parts_.fs, parts_.folder, parts_.listing.folder(), names, report);
}

void FileCommands::copy(model::Origin origin)
{
    FailureReport report;
    copyToClipboard(origin, model::selectedNames(parts_.selection, parts_.listing), report);
    showFailures(parts_.boxes, report);
}

void FileCommands::cut(model::Origin origin)
{
    const QStringList names = model::selectedNames(parts_.selection, parts_.listing);
    FailureReport report;
    const QStringList copied = copyToClipboard(origin, names, report);
    // The player lets go of the current clip so that it can be deleted.
    parts_.releaseMedia();
    if (!confirmDelete(int(names.size()))) {
        parts_.folderBrowser.rebuildListing();
        showFailures(parts_.boxes, report);
        return;
    }
    // Only a file whose work copy is complete is deleted; the others stay
    // and the message names them.
    deleteFiles(parts_.listing.folder(), copied, report);
    // A file that is its own work copy (the work folder browsed) stays.
    QSet<QString> accounted(copied.begin(), copied.end());
    for (const QString& name : report.names())
        accounted.insert(name);
    for (const QString& name : names) {
        if (!accounted.contains(name))
            report.add(QStringLiteral("deleted"), name, QStringLiteral("it is the clipboard's own copy"));
    }
    parts_.folderBrowser.reloadListing();
    showFailures(parts_.boxes, report);
}

void FileCommands::paste()
{
    FailureReport report;
    pasteInto(parts_.fs, parts_.trash, parts_.folder, parts_.listing.folder(), report);
    parts_.folderBrowser.reloadListing();
    showFailures(parts_.boxes, report);
}

void FileCommands::deleteSelected()
{
    parts_.releaseMedia();
    const QStringList names = model::selectedNames(parts_.selection, parts_.listing);
    if (!confirmDelete(int(names.size()))) {
        parts_.folderBrowser.rebuildListing();
        return;
    }
    // Before anything goes: the files no Trash can take are deleted for good
    // only when the user says so, and No deletes none of the files.
    const QString folder = parts_.listing.folder();
    const QStringList forGood = namesWithoutTrash(parts_.fs, parts_.trash, folder, names);
    if (!forGood.isEmpty()
        && !ui::askWarningYesNo(parts_.boxes, deleteForGoodQuestion(int(forGood.size()), int(names.size())))) {
        parts_.folderBrowser.rebuildListing();
        return;
    }
    QStringList trashed = names;
    for (const QString& name : forGood)
        trashed.removeOne(name);
    FailureReport report;
    trashFiles(parts_.fs, parts_.trash, folder, trashed, report);
    deleteFiles(folder, forGood, report);
    parts_.folderBrowser.reloadListing();
    showFailures(parts_.boxes, report);
}

} // namespace fileops
