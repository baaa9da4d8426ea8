#include "thumbnails/view_switch.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "core/program_folder.h"
#include "platform/media_player.h"
#include "platform/picture_box.h"
#include "shell/form1.h"
#include "thumbnails/grid.h"
#include "thumbnails/grid_input.h"
#include "thumbnails/thumbnail_layout.h"

#include <QProgressBar>
#include <QScrollBar>

namespace thumbnails {

void showSortedList(shell::MainWindow& form)
{
    form.thumbnailGrid->hide();
    form.pageScrollBar->hide();
    form.fileList->show();
    form.fileList->setEnabled(true);
}

void showThumbnails(shell::MainWindow& form, bool releaseMediaFirst)
{
    form.apply(shell::events::ViewSwitched{true});
    if (releaseMediaFirst) {
        platform::releaseMedia(form.services().media,
                               form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    }
    if (form.thumbnailsOutOfDate) {
        buildAndShowFirstPage(form);
        return;
    }
    form.thumbnailGrid->show();
    form.fileList->hide();
    form.fileList->setEnabled(false);
    form.pageScrollBar->setVisible(form.fileList->count() > kCells);
    showFirstPage(form);
    form.thumbnailProgress->hide();
}

void returnToList(shell::MainWindow& form)
{
    form.apply(shell::events::ViewSwitched{false});
    form.thumbnailsOutOfDate = false;
    showSortedList(form);
    form.fileList->setFocus(Qt::OtherFocusReason);
}

void rebuildShownThumbnails(shell::MainWindow& form)
{
    if (!form.thumbnailGrid->isHidden() && form.listing->count() > 0)
        buildAndShowFirstPage(form);
}

void wireThumbnails(shell::MainWindow& form)
{
    wireGridInput(form);
    form.setCommand(shell::Action::Thumbnails, [&form](shell::Origin) { showThumbnails(form, true); });
    form.setCommand(shell::Action::SortedList, [&form](shell::Origin) { returnToList(form); });
    form.setCommand(shell::Action::SwitchView, [&form](shell::Origin) {
        if (!form.thumbnailGrid->isHidden())
            returnToList(form);
        else
            showThumbnails(form, false);
    });
}

} // namespace thumbnails
