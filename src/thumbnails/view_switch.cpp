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

void AfficheListe(shell::Form1& form)
{
    form.Picture2->hide();
    form.VScroll1->hide();
    form.List1->show();
    form.List1->setEnabled(true);
}

void AfficheMiniatures(shell::Form1& form, bool liberer)
{
    form.apply(shell::events::ViewSwitched{true});
    if (liberer) {
        platform::releaseMedia(form.services().media,
                               form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    }
    if (form.changementdossier) {
        buildAndShowFirstPage(form);
        return;
    }
    form.Picture2->show();
    form.List1->hide();
    form.List1->setEnabled(false);
    form.VScroll1->setVisible(form.List1->count() > kCells);
    AffichePremierePage(form);
    form.ProgressBar1->hide();
}

void returnToList(shell::Form1& form)
{
    form.apply(shell::events::ViewSwitched{false});
    form.changementdossier = false;
    AfficheListe(form);
    form.List1->setFocus(Qt::OtherFocusReason);
}

void rebuildShownThumbnails(shell::Form1& form)
{
    if (!form.Picture2->isHidden() && form.File1->count() > 0)
        buildAndShowFirstPage(form);
}

void wireThumbnails(shell::Form1& form)
{
    wireGridInput(form);
    form.setCommand(shell::Action::Thumbnails, [&form](shell::Origin) { AfficheMiniatures(form, true); });
    form.setCommand(shell::Action::SortedList, [&form](shell::Origin) { returnToList(form); });
    form.setCommand(shell::Action::SwitchView, [&form](shell::Origin) {
        if (!form.Picture2->isHidden())
            returnToList(form);
        else
            AfficheMiniatures(form, false);
    });
}

} // namespace thumbnails
