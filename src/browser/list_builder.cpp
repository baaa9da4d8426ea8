#include "browser/list_builder.h"

#include "app/main_window.h"
#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "core/row_format.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "preview/picture_preview.h"
#include "thumbnails/grid.h"
#include "thumbnails/view_switch.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QScrollBar>

namespace browser {

void rebuildListing(app::MainWindow& form)
{
    form.thumbnailsOutOfDate = true;
    form.pictureCount = 0;
    thumbnails::listingChanged(form);
    form.thumbnailGrid->clear();
    form.pageScrollBar->hide();
    form.previewBox->clear();
    form.previewCaption->clear();
    form.countLine->clear();

    model::Listing& files = *form.listing;
    QStringList rows;
    if (files.count() > 0) {
        files.setCurrentIndex(0);
        if (core::isPicture(files.currentName())) {
            form.soundAnimation->hide();
            form.previewBox->show();
            preview::showPreview(form, core::joinPath(files.folder(), files.currentName()));
        }
        form.countLine->setText(core::countLine(files.count()));
        rows.reserve(files.count());
        platform::FileSystem& fs = form.services().fs;
        // Names hold no "/", so every path is this prefix and the name.
        const QString prefix = core::joinPath(files.folder(), QString());
        for (const QString& name : files.entries()) {
            // A file that vanished since the folder was read still gets its row.
            rows.append(core::formatRow(name, fs.facts(prefix + name)));
            if (core::isPicture(name))
                ++form.pictureCount;
        }
    }
    form.fileList->setRows(rows);
    thumbnails::rebuildShownThumbnails(form);
    form.apply(model::events::ListBuilt{int(rows.size()), form.pictureCount, !form.thumbnailGrid->isHidden()});
}

} // namespace browser
