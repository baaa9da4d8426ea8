#include "preview/selection.h"

#include "app/main_window.h"
#include "app/program.h"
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
std::optional<core::FileKind> showCurrentFile(app::Program& program)
{
    program.listing().setCurrentIndex(program.controls().fileList->currentRow());
    const QString name = program.listing().currentName();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<core::FileKind> kind = core::kindOf(name);
    if (!kind)
        return std::nullopt;
    const QString path = core::joinPath(program.listing().folder(), name);
    program.controls().previewBox->clear();
    if (*kind == core::FileKind::Picture) {
        program.controls().soundAnimation->hide();
        // A picture that cannot be decoded leaves the box cleared and the
        // caption empty; the commands below still follow the selection.
        showPreview(program, path);
    } else {
        mediaStart(program, *kind);
    }
    return kind;
}
} // namespace

void selectionProcessing(app::Program& program)
{
    program.closeDetailedProperties();
    const int selected = program.controls().fileList->selectedCount();
    std::optional<core::FileKind> shown;
    if (program.selection().previewFollows()) {
        program.mediaRelease()();
        shown = showCurrentFile(program);
    }
    program.commands().apply(model::events::SelectionChanged{selected, program.controls().fileList->count(), shown});
    program.controls().countLine->setText(core::countLine(program.listing().count(), selected));
}

void wireSelection(app::Program& program)
{
    wireMediaPlayback(program);
    program.setCommand(model::Action::DetailedProperties, [&program](model::Origin) { openDetailedProperties(program); });
    QObject::connect(program.controls().fileList, &ui::FileListBox::selectionProcessingWanted, &program.window(),
                     [&program] { selectionProcessing(program); });
    // Whenever the preview box is cleared its tooltip names the current file.
    QObject::connect(program.controls().previewBox, &ui::PictureBox::cleared, &program.window(),
                     [&program] { program.controls().previewBox->setToolTip(program.listing().currentName()); });
}

} // namespace preview
