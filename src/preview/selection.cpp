/*
 * Keeps the preview, the command states and the count line in step with the file list. Each
 * processingWanted from the selection calls run, which first closes the property windows. When the
 * selection says the preview follows, run releases media and shows the current row's file, either
 * painting a picture or starting playback. The kind shown, or none, goes with the selected and
 * total counts into a SelectionChanged event for the commands. The count line is rewritten last.
 */
#include "preview/selection.h"

#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "core/row_format.h"
#include "model/command_states.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "model/selection.h"
#include "platform/media_player.h"
#include "preview/media_playback.h"
#include "preview/picture_preview.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QLabel>

namespace preview {

namespace {
// Shows the current file; returns the kind it was shown as.
std::optional<core::FileKind> showCurrentFile(const SelectionProcessingParts& p)
{
    // The listing's current index follows the row before its name is read. An empty name, or a
    // name with no known kind, returns no kind before the box is cleared, so the preview stays as
    // it was.
    p.listing.setCurrentIndex(p.fileList.currentRow());
    const QString name = p.listing.currentName();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<core::FileKind> kind = core::kindOf(name);
    if (!kind)
        return std::nullopt;
    const QString path = core::joinPath(p.listing.folder(), name);
    p.previewBox.clear();
    if (*kind == core::FileKind::Picture) {
        // Only pictures hide the sound animation, which also stops its movie.
        p.soundAnimation.hide();
        // A picture that cannot be decoded leaves the box cleared and the
        // caption empty; the commands below still follow the selection.
        p.picturePreview.paint(path);
    } else {
        p.mediaPlayback.start(*kind);
    }
    return kind;
}
} // namespace

SelectionProcessing::SelectionProcessing(const SelectionProcessingParts& parts) : parts_(parts)
{
    connect(&parts_.selection, &model::Selection::processingWanted, this, &SelectionProcessing::run);
}

void SelectionProcessing::run()
{
    parts_.properties.closeAll();
    const int selected = parts_.fileList.selectedCount();
    std::optional<core::FileKind> shown;
    if (parts_.selection.previewFollows()) {
        // Media is released before the next file is shown, so the old clip is let go even when the
        // new file cannot be shown.
        parts_.releaseMedia();
        shown = showCurrentFile(parts_);
    }
    // When the preview does not follow, shown stays empty, so the commands are told of no kind.
    parts_.commands.apply(model::events::SelectionChanged{selected, parts_.fileList.count(), shown});
    parts_.countLine.setText(core::countLine(parts_.listing.count(), selected));
}

} // namespace preview
