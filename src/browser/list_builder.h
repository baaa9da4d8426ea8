#pragma once
// Building the sorted list from the listing: the rows, the count line, the
// preview of the first picture and the commands that follow the folder's
// content.
#include <QObject>

class QLabel;

namespace model {
class CommandStates;
class Listing;
class Preview;
class ViewMode;
} // namespace model
namespace platform {
class FileSystem;
}
namespace ui {
class FileListBox;
}

namespace browser {

struct ListBuilderParts {
    model::Listing& listing;
    ui::FileListBox& fileList;
    QLabel& countLine;
    model::Preview& preview;
    const model::ViewMode& viewMode;
    model::CommandStates& commands;
    platform::FileSystem& fs;
};

class ListBuilder final : public QObject {
    Q_OBJECT
public:
    // Rebuilds the list whenever the listing changes folder.
    explicit ListBuilder(const ListBuilderParts& parts);

    // Rebuilds everything that depends on the current folder from the
    // entries already read.
    void rebuildListing();

private:
    ListBuilderParts parts_;
};

} // namespace browser
