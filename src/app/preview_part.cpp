#include "app/preview_part.h"

#include "app/main_window.h"
#include "app/program.h"
#include "preview/picture_preview.h"
#include "ui/picture_box.h"

#include <QLabel>

namespace app {

bool PreviewPart::showPicture(const QString& path)
{
    const MainWindowControls& c = program_.controls();
    c.soundAnimation->hide();
    c.previewBox->show();
    return preview::showPreview(program_, path);
}

void PreviewPart::clear()
{
    const MainWindowControls& c = program_.controls();
    c.previewBox->clear();
    c.previewCaption->clear();
}

} // namespace app
