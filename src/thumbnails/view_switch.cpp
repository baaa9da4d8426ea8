#include "thumbnails/view_switch.h"

#include "browser/file_list_box.h"
#include "platform/picture_box.h"
#include "shell/form1.h"

#include <QScrollBar>

namespace thumbnails {

void AfficheListe(shell::Form1& form)
{
    form.Picture2->hide();
    form.VScroll1->hide();
    form.List1->show();
    form.List1->setEnabled(true);
}

} // namespace thumbnails
