#pragma once
// Following the sorted list's selection: the current file is shown and the
// commands and the count line follow what is selected.
#include <QObject>

class QLabel;
class QWidget;

namespace model {
class CommandStates;
class DetailedProperties;
class Listing;
class Selection;
} // namespace model
namespace platform {
class MediaRelease;
}
namespace ui {
class FileListBox;
class PictureBox;
} // namespace ui

namespace preview {

class MediaPlayback;
class PicturePreview;

struct SelectionProcessingParts {
    model::Selection& selection;
    model::Listing& listing;
    ui::FileListBox& fileList;
    ui::PictureBox& previewBox;
    QWidget& soundAnimation;
    PicturePreview& picturePreview;
    MediaPlayback& mediaPlayback;
    QLabel& countLine;
    model::CommandStates& commands;
    model::DetailedProperties& properties;
    const platform::MediaRelease& releaseMedia;
};

class SelectionProcessing final : public QObject {
    Q_OBJECT
public:
    // Runs on every processingWanted of the selection.
    explicit SelectionProcessing(const SelectionProcessingParts& parts);

    // The current file follows the current row and is shown (a picture
    // previewed, a clip started), and the commands and the count line
    // follow the selection.
    void run();

private:
    SelectionProcessingParts parts_;
};

} // namespace preview
