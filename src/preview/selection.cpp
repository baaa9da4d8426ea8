#include "preview/selection.h"

#include "app/main_window.h"
#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "core/row_format.h"
#include "model/listing.h"
#include "preview/media_playback.h"
#include "preview/picture_preview.h"
#include "preview/properties_window.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QLabel>

namespace preview {

namespace {
// Shows the current file; returns the kind it was shown as.
std::optional<core::FileKind> showCurrentFile(app::MainWindow& form)
{
    form.listing->setCurrentIndex(form.fileList->currentRow());
    const QString name = form.listing->currentName();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<core::FileKind> kind = core::kindOf(name);
    if (!kind)
        return std::nullopt;
    const QString path = core::joinPath(form.listing->folder(), name);
    form.previewBox->clear();
    if (*kind == core::FileKind::Picture) {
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

void selectionProcessing(app::MainWindow& form)
{
    form.closeDetailedProperties();
    const int selected = form.fileList->selectedCount();
    std::optional<core::FileKind> shown;
    if (form.previewFollowsSelection) {
        form.mediaRelease()();
        shown = showCurrentFile(form);
    }
    form.apply(model::events::SelectionChanged{selected, form.fileList->count(), shown});
    form.countLine->setText(core::countLine(form.listing->count(), selected));
}

void wireSelection(app::MainWindow& form)
{
    wireMediaPlayback(form);
    form.setCommand(model::Action::DetailedProperties, [&form](model::Origin) { openDetailedProperties(form); });
    QObject::connect(form.fileList, &ui::FileListBox::selectionProcessingWanted, &form,
                     [&form] { selectionProcessing(form); });
    // Whenever the preview box is cleared its tooltip names the current file.
    QObject::connect(form.previewBox, &ui::PictureBox::cleared, &form,
                     [&form] { form.previewBox->setToolTip(form.listing->currentName()); });
}

} // namespace preview
