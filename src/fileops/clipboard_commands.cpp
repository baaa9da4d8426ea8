/*
 * Carries out Copy, Cut, Paste and Delete on the file list's selected rows; wireFileClipboard
 * registers them as the program's commands. Names are taken from the selected rows of the list
 * widget that the listing also holds. Copying fills the clipboard's work folder through
 * fillClipboard, and deleting goes through deleteFiles. Each step adds its failures to one
 * FailureReport, which is shown at the end, after the listing has been rebuilt.
 */
#include "fileops/clipboard_commands.h"

#include "app/main_window.h"
#include "app/program.h"
#include "fileops/clipboard_list.h"
#include "fileops/file_steps.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/messages.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QSet>

namespace fileops {

namespace {
bool confirmDelete(app::Program& program, int selected)
{
    // With the preference off, deletion goes ahead without a question.
    if (!program.preferences().askBeforeDelete())
        return true;
    return ui::askYesNo(program.services().boxes, deleteQuestion(selected));
}

// Copy's steps; returns the names whose work copy is complete.
QStringList copyToClipboard(app::Program& program, model::Origin origin, const QStringList& names,
                            FailureReport& report)
{
    program.commands().apply(model::events::ClipboardFilled{origin});
    return fillClipboard(program.services().fs, program.services().folder, program.listing().folder(), names, report);
}
} // namespace

QStringList selectedFileNames(app::Program& program)
{
    QStringList names;
    for (int row = 0; row < program.controls().fileList->count(); ++row) {
        // A selected widget row beyond the listing's count is skipped, so the two lists differing
        // in length never indexes past the listing.
        if (program.controls().fileList->item(row)->isSelected() && row < program.listing().count())
            names.append(program.listing().name(row));
    }
    return names;
}

void rebuildList(app::Program& program)
{
    program.folderBrowser().reloadListing();
}

void copyCommand(app::Program& program, model::Origin origin)
{
    FailureReport report;
    copyToClipboard(program, origin, selectedFileNames(program), report);
    showFailures(program.services().boxes, report);
}

void cutCommand(app::Program& program, model::Origin origin)
{
    const QStringList names = selectedFileNames(program);
    FailureReport report;
    const QStringList copied = copyToClipboard(program, origin, names, report);
    // The player lets go of the current clip so that it can be deleted.
    program.mediaRelease()();
    // Refusing leaves the clipboard already filled. The list is rebuilt to restore its rows, and
    // the copy failures are still shown.
    if (!confirmDelete(program, int(names.size()))) {
        program.folderBrowser().rebuildListing();
        showFailures(program.services().boxes, report);
        return;
    }
    // Only a file whose work copy is complete is deleted; the others stay
    // and the message names them.
    deleteFiles(program.listing().folder(), copied, report);
    // A file that is its own work copy (the work folder browsed) stays.
    QSet<QString> accounted(copied.begin(), copied.end());
    // Every selected name ends up either copied or named in the report. With a and b selected, a
    // copied and nothing reported, b gets the "clipboard's own copy" entry.
    for (const QString& name : report.names())
        accounted.insert(name);
    for (const QString& name : names) {
        if (!accounted.contains(name))
            report.add(QStringLiteral("deleted"), name, QStringLiteral("it is the clipboard's own copy"));
    }
    rebuildList(program);
    showFailures(program.services().boxes, report);
}

void pasteCommand(app::Program& program)
{
    FailureReport report;
    // Pastes into the folder being listed, then reloads it so the new files show.
    pasteInto(program.services().fs, program.services().folder, program.listing().folder(), report);
    rebuildList(program);
    showFailures(program.services().boxes, report);
}

void deleteCommand(app::Program& program)
{
    // The player lets go before the question, so the file can be deleted if the answer is yes.
    program.mediaRelease()();
    const QStringList names = selectedFileNames(program);
    if (!confirmDelete(program, int(names.size()))) {
        program.folderBrowser().rebuildListing();
        return;
    }
    FailureReport report;
    deleteFiles(program.listing().folder(), names, report);
    rebuildList(program);
    showFailures(program.services().boxes, report);
}

void wireFileClipboard(app::Program& program)
{
    // The commands hold program by reference, so program must outlive them. Paste and Delete
    // ignore the origin.
    program.setCommand(model::Action::Copy, [&program](model::Origin origin) { copyCommand(program, origin); });
    program.setCommand(model::Action::Cut, [&program](model::Origin origin) { cutCommand(program, origin); });
    program.setCommand(model::Action::Paste, [&program](model::Origin) { pasteCommand(program); });
    program.setCommand(model::Action::Delete, [&program](model::Origin) { deleteCommand(program); });
}

} // namespace fileops
