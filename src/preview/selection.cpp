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
std::optional<shell::FileKind> showCurrentFile(shell::MainWindow& form)
{
    form.listing->setCurrentIndex(form.fileList->currentRow());
    const QString name = form.listing->currentName();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<shell::FileKind> kind = core::kindOf(name);
    if (!kind)
        return std::nullopt;
    const QString path = core::joinPath(form.listing->folder(), name);
    form.previewBox->clear();
    if (*kind == shell::FileKind::Picture) {
        form.soundAnimation->hide();
        // A picture that cannot be decoded leaves the box cleared and the
        // caption empty; the commands below still follow the selection.
        showPreview(form, path);
    } else {
        mediaStart(form, *kind);
    }
    return kind;
}
} // namespace

void selectionProcessing(shell::MainWindow& form)
{
    form.closeDetailedProperties();
    const int selected = form.fileList->selectedCount();
    std::optional<shell::FileKind> shown;
    if (form.previewFollowsSelection) {
        platform::releaseMedia(form.services().media,
                               form.services().folder.entry(core::ProgramFile::PlaceholderSound));
        shown = showCurrentFile(form);
    }
    form.apply(shell::events::SelectionChanged{selected, form.fileList->count(), shown});
    form.countLine->setText(core::countLine(form.listing->count(), selected));
}

void wireSelection(shell::MainWindow& form)
{
    wireMediaPlayback(form);
    form.setCommand(shell::Action::DetailedProperties, [&form](shell::Origin) { openDetailedProperties(form); });
    QObject::connect(form.fileList, &browser::FileListBox::selectionProcessingWanted, &form,
                     [&form] { selectionProcessing(form); });
    // Whenever the preview box is cleared its tooltip names the current file.
    QObject::connect(form.previewBox, &platform::PictureBox::cleared, &form,
                     [&form] { form.previewBox->setToolTip(form.listing->currentName()); });
}

} // namespace preview
