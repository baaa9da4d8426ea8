#include "browser/list_builder.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "core/row_format.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "model/preview.h"
#include "ui/file_list_box.h"

#include <QLabel>

namespace browser {

void rebuildListing(app::Program& program)
{
    model::Listing& files = program.listing();
    // The thumbnails stop a build under way and clear the grid.
    files.beginRebuild();
    model::Preview& preview = program.picturePreview();
    preview.clear();
    program.controls().countLine->clear();

    QStringList rows;
    int pictures = 0;
    if (files.count() > 0) {
        files.setCurrentIndex(0);
        if (core::isPicture(files.currentName()))
            preview.showPicture(files.currentPath());
        program.controls().countLine->setText(core::countLine(files.count()));
        rows.reserve(files.count());
        platform::FileSystem& fs = program.services().fs;
        // Names hold no "/", so every path is this prefix and the name.
        const QString prefix = core::joinPath(files.folder(), QString());
        for (const QString& name : files.entries()) {
            // A file that vanished since the folder was read still gets its row.
            rows.append(core::formatRow(name, fs.facts(prefix + name)));
            if (core::isPicture(name))
                ++pictures;
        }
    }
    program.controls().fileList->setRows(rows);
    // The thumbnails, when shown, are built again for the new rows.
    files.endRebuild(pictures);
    program.commands().apply(
        model::events::ListBuilt{int(rows.size()), files.pictureCount(), program.viewMode().showsThumbnails()});
}

} // namespace browser
