#pragma once
// The preview of the current file: the picture in the preview box, the
// clips played there, the Detailed Properties windows and the following of
// the sorted list's selection, built from the program's state and controls.
#include "preview/media_playback.h"
#include "preview/picture_preview.h"
#include "preview/properties_window.h"
#include "preview/selection.h"

namespace app {

class Program;

struct PreviewPart {
    // Builds the preview's objects and binds the Stop and Detailed
    // properties commands.
    explicit PreviewPart(Program& program);

    preview::PicturePreview picture;
    preview::PropertiesWindows properties;
    preview::MediaPlayback playback;
    preview::SelectionProcessing selectionProcessing;
};

} // namespace app
