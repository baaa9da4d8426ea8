#include "fileops/clipboard_commands.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "browser/recalcul.h"
#include "core/program_folder.h"
#include "fileops/clipboard_list.h"
#include "fileops/file_steps.h"
#include "platform/media_player.h"
#include "platform/message_boxes.h"
#include "platform/picture_box.h"
#include "shell/form1.h"

#include <QLabel>
#include <QSet>

namespace fileops {

namespace {
void releaseMedia(shell::Form1& form)
{
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
}

bool confirmDelete(shell::Form1& form, int selected)
{
    if (!form.demandeconfirmation)
        return true;
    return form.services().boxes.ask({QStringLiteral("Message Brannock"), deleteQuestion(selected),
                                      platform::BoxIcon::None, platform::BoxButtons::YesNo})
        == platform::BoxAnswer::Yes;
}

// Copy's steps; returns the names whose work copy is complete.
QStringList copyToClipboard(shell::Form1& form, shell::Origin origin, const QStringList& names,
                            FailureReport& report)
{
    form.apply(shell::events::ClipboardFilled{origin});
    return fillClipboard(form.services().fs, form.services().folder, form.File1->folder(), names, report);
}
} // namespace

QStringList selectedFileNames(shell::Form1& form)
{
    QStringList names;
    for (int row = 0; row < form.List1->count(); ++row) {
        if (form.List1->item(row)->isSelected() && row < form.File1->count())
            names.append(form.File1->name(row));
    }
    return names;
}

void rebuildList(shell::Form1& form)
{
    form.File1->refresh();
    form.List1->clear();
    form.Picture1->clear();
    form.Label1->clear();
    browser::Recalcul(form);
}

void copyCommand(shell::Form1& form, shell::Origin origin)
{
    FailureReport report;
    copyToClipboard(form, origin, selectedFileNames(form), report);
    showFailures(form.services().boxes, report);
}

void cutCommand(shell::Form1& form, shell::Origin origin)
{
    const QStringList names = selectedFileNames(form);
    FailureReport report;
    const QStringList copied = copyToClipboard(form, origin, names, report);
    // The player lets go of the current clip so that it can be deleted.
    releaseMedia(form);
    if (!confirmDelete(form, int(names.size()))) {
        browser::Recalcul(form);
        showFailures(form.services().boxes, report);
        return;
    }
    // Only a file whose work copy is complete is deleted; the others stay
    // and the message names them.
    deleteFiles(form.File1->folder(), copied, report);
    // A file that is its own work copy (the work folder browsed) stays.
    QSet<QString> accounted(copied.begin(), copied.end());
    for (const QString& name : report.names())
        accounted.insert(name);
    for (const QString& name : names) {
        if (!accounted.contains(name))
            report.add(QStringLiteral("deleted"), name, QStringLiteral("it is the clipboard's own copy"));
    }
    rebuildList(form);
    showFailures(form.services().boxes, report);
}

void pasteCommand(shell::Form1& form)
{
    FailureReport report;
    pasteInto(form.services().fs, form.services().folder, form.File1->folder(), report);
    rebuildList(form);
    showFailures(form.services().boxes, report);
}

void deleteCommand(shell::Form1& form)
{
    releaseMedia(form);
    const QStringList names = selectedFileNames(form);
    if (!confirmDelete(form, int(names.size()))) {
        browser::Recalcul(form);
        return;
    }
    FailureReport report;
    deleteFiles(form.File1->folder(), names, report);
    rebuildList(form);
    showFailures(form.services().boxes, report);
}

void wireFileClipboard(shell::Form1& form)
{
    form.setCommand(shell::Action::Copy, [&form](shell::Origin origin) { copyCommand(form, origin); });
    form.setCommand(shell::Action::Cut, [&form](shell::Origin origin) { cutCommand(form, origin); });
    form.setCommand(shell::Action::Paste, [&form](shell::Origin) { pasteCommand(form); });
    form.setCommand(shell::Action::Delete, [&form](shell::Origin) { deleteCommand(form); });
}

} // namespace fileops
