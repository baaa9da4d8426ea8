#include "fileops/clipboard_commands.h"

#include "app/main_window.h"
#include "browser/list_builder.h"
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
bool confirmDelete(app::MainWindow& form, int selected)
{
    if (!form.askBeforeDelete)
        return true;
    return ui::askYesNo(form.services().boxes, deleteQuestion(selected));
}

// Copy's steps; returns the names whose work copy is complete.
QStringList copyToClipboard(app::MainWindow& form, model::Origin origin, const QStringList& names,
                            FailureReport& report)
{
    form.apply(model::events::ClipboardFilled{origin});
    return fillClipboard(form.services().fs, form.services().folder, form.listing->folder(), names, report);
}
} // namespace

QStringList selectedFileNames(app::MainWindow& form)
{
    QStringList names;
    for (int row = 0; row < form.fileList->count(); ++row) {
        if (form.fileList->item(row)->isSelected() && row < form.listing->count())
            names.append(form.listing->name(row));
    }
    return names;
}

void rebuildList(app::MainWindow& form)
{
    form.listing->refresh();
    form.fileList->clear();
    form.previewBox->clear();
    form.previewCaption->clear();
    browser::rebuildListing(form);
}

void copyCommand(app::MainWindow& form, model::Origin origin)
{
    FailureReport report;
    copyToClipboard(form, origin, selectedFileNames(form), report);
    showFailures(form.services().boxes, report);
}

void cutCommand(app::MainWindow& form, model::Origin origin)
{
    const QStringList names = selectedFileNames(form);
    FailureReport report;
    const QStringList copied = copyToClipboard(form, origin, names, report);
    // The player lets go of the current clip so that it can be deleted.
    form.mediaRelease()();
    if (!confirmDelete(form, int(names.size()))) {
        browser::rebuildListing(form);
        showFailures(form.services().boxes, report);
        return;
    }
    // Only a file whose work copy is complete is deleted; the others stay
    // and the message names them.
    deleteFiles(form.listing->folder(), copied, report);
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

void pasteCommand(app::MainWindow& form)
{
    FailureReport report;
    pasteInto(form.services().fs, form.services().folder, form.listing->folder(), report);
    rebuildList(form);
    showFailures(form.services().boxes, report);
}

void deleteCommand(app::MainWindow& form)
{
    form.mediaRelease()();
    const QStringList names = selectedFileNames(form);
    if (!confirmDelete(form, int(names.size()))) {
        browser::rebuildListing(form);
        return;
    }
    FailureReport report;
    deleteFiles(form.listing->folder(), names, report);
    rebuildList(form);
    showFailures(form.services().boxes, report);
}

void wireFileClipboard(app::MainWindow& form)
{
    form.setCommand(model::Action::Copy, [&form](model::Origin origin) { copyCommand(form, origin); });
    form.setCommand(model::Action::Cut, [&form](model::Origin origin) { cutCommand(form, origin); });
    form.setCommand(model::Action::Paste, [&form](model::Origin) { pasteCommand(form); });
    form.setCommand(model::Action::Delete, [&form](model::Origin) { deleteCommand(form); });
}

} // namespace fileops
