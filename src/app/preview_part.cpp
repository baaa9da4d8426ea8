/*
 * Builds the preview feature from the program's controls and shared state, binds its two commands
 * and feeds the file list's selection changes into selection processing. Its four members hold
 * references to one another, so they are made in the header's declaration order: the picture
 * preview and the properties windows, then playback, which takes the properties, then selection
 * processing, which takes all three.
 */
#include "app/preview_part.h"

#include "app/main_window.h"
#include "app/program.h"
#include "ui/file_list_box.h"

namespace app {

// Member initialisers run in declaration order, not in the order written here; reordering the
// header's fields would hand playback or selection processing a reference to an object not yet
// built.
PreviewPart::PreviewPart(Program& program)
    : picture(*program.controls().previewBox, *program.controls().previewCaption, *program.controls().soundAnimation,
              program.listing()),
      properties(program.listing(), program.services().fs, program.services().media, program.windowsInFront(),
                 program.windowSet()),
      playback({.player = program.services().media,
                .listing = program.listing(),
                .videoSurface = *program.controls().videoSurface,
                .soundAnimation = *program.controls().soundAnimation,
                .stopButton = *program.button(model::CommandId::StopButton),
                .volumeSlider = *program.controls().volumeSlider,
                .timeLineTimer = *program.controls().timeLineTimer,
                .previewCaption = *program.controls().previewCaption,
                .fileList = *program.controls().fileList,
                .properties = properties}),
      selectionProcessing({.selection = program.selection(),
                           .listing = program.listing(),
                           .fileList = *program.controls().fileList,
                           .previewBox = *program.controls().previewBox,
                           .soundAnimation = *program.controls().soundAnimation,
                           .picturePreview = picture,
                           .mediaPlayback = playback,
                           .countLine = *program.controls().countLine,
                           .commands = program.commands(),
                           .properties = properties,
                           .releaseMedia = program.mediaRelease()})
{
    // Stop goes through the program's shared media release, the same one selection processing is
    // given; the lambda holds the program by reference, so the program must outlive the bound
    // command.
    program.setCommand(model::Action::Stop, [&program](model::Origin) { program.mediaRelease()(); });
    // Shows the window for whichever file is current when the command runs; the command's origin
    // is ignored.
    program.setCommand(model::Action::DetailedProperties,
                       [this](model::Origin) { properties.showForCurrentFile(); });
    // Every change of the list's selection or current row is processed once.
    QObject::connect(program.controls().fileList, &ui::FileListBox::selectionProcessingWanted, &program.selection(),
                     &model::Selection::requestProcessing);
}

} // namespace app
