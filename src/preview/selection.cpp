#include "preview/selection.h"

#include "core/file_kinds.h"
#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "core/row_format.h"
#include "platform/media_player.h"
#include "platform/picture_box.h"
#include "preview/media_playback.h"
#include "preview/picture_preview.h"
#include "preview/properties_window.h"
#include "shell/form1.h"
#include "core/program_folder.h"

#include <QLabel>

namespace preview {

namespace {
// Shows the current file; returns the kind it was shown as.
std::optional<shell::FileKind> showCurrentFile(shell::Form1& form)
{
    form.File1->setCurrentIndex(form.List1->currentRow());
    const QString name = form.File1->currentName();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<shell::FileKind> kind = core::kindOf(name);
    if (!kind)
        return std::nullopt;
    const QString path = core::joinPath(form.File1->folder(), name);
    form.Picture1->clear();
    if (*kind == shell::FileKind::Picture) {
        form.Gif89a1->hide();
        // A picture that cannot be decoded leaves the box cleared and the
        // caption empty; the commands below still follow the selection.
        showPreview(form, path);
    } else {
        mediaStart(form, *kind);
    }
    return kind;
}
} // namespace

void selectionProcessing(shell::Form1& form)
{
    form.closeDetailedProperties();
    const int selected = form.List1->selectedCount();
    std::optional<shell::FileKind> shown;
    if (form.selectbol) {
        platform::releaseMedia(form.services().media,
                               form.services().folder.entry(core::ProgramFile::PlaceholderSound));
        shown = showCurrentFile(form);
    }
    form.apply(shell::events::SelectionChanged{selected, form.List1->count(), shown});
    form.Label7->setText(core::countLine(form.File1->count(), selected));
}

void wireSelection(shell::Form1& form)
{
    wireMediaPlayback(form);
    form.setCommand(shell::Action::DetailedProperties, [&form](shell::Origin) { openDetailedProperties(form); });
    QObject::connect(form.List1, &browser::FileListBox::selectionProcessingWanted, &form,
                     [&form] { selectionProcessing(form); });
    // Whenever the preview box is cleared its tooltip names the current file.
    QObject::connect(form.Picture1, &platform::PictureBox::cleared, &form,
                     [&form] { form.Picture1->setToolTip(form.File1->currentName()); });
}

} // namespace preview
