#include "browser/list_builder.h"

#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "core/row_format.h"
#include "model/command_states.h"
#include "model/listing.h"
#include "model/preview.h"
#include "model/view_mode.h"
#include "platform/file_system.h"
#include "ui/file_list_box.h"

#include <QLabel>

namespace browser {

ListBuilder::ListBuilder(const ListBuilderParts& parts) : parts_(parts)
{
    connect(&parts_.listing, &model::Listing::folderChanged, this, &ListBuilder::rebuildListing);
}

void ListBuilder::rebuildListing()
{
    model::Listing& files = parts_.listing;
    // The thumbnails stop a build under way and clear the grid.
    files.beginRebuild();
    parts_.preview.clear();
    parts_.countLine.clear();

    QStringList rows;
    int pictures = 0;
    if (files.count() > 0) {
        files.setCurrentIndex(0);
        if (core::isPicture(files.currentName()))
            parts_.preview.showPicture(files.currentPath());
        parts_.countLine.setText(core::countLine(files.count()));
        rows.reserve(files.count());
        // Names hold no "/", so every path is this prefix and the name.
        const QString prefix = core::joinPath(files.folder(), QString());
        for (const QString& name : files.entries()) {
            // A file that vanished since the folder was read still gets its row.
            rows.append(core::formatRow(name, parts_.fs.facts(prefix + name)));
            if (core::isPicture(name))
                ++pictures;
        }
    }
    parts_.fileList.setRows(rows);
    // The thumbnails, when shown, are built again for the new rows.
    files.endRebuild(pictures);
    parts_.commands.apply(
        model::events::ListBuilt{int(rows.size()), files.pictureCount(), parts_.viewMode.showsThumbnails()});
}

} // namespace browser
