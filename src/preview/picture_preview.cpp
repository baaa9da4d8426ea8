#include "preview/picture_preview.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/fit_and_centre.h"
#include "model/listing.h"
#include "platform/pictures.h"
#include "ui/picture_box.h"

#include <QLabel>

namespace preview {

QString sizeCaption(int width, int height)
{
    return QStringLiteral("Size in pixels :     %1x%2").arg(width).arg(height);
}

bool showPreview(app::Program& program, const QString& path)
{
    program.controls().previewCaption->clear();
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return false;
    const QSize natural = picture->naturalSize();
    const QRect target = core::fitAndCentre(natural, core::kPreviewFit);
    const std::optional<QImage> image = picture->render(target.size() * program.controls().previewBox->renderScale());
    if (!image)
        return false;
    program.controls().previewCaption->setText(sizeCaption(natural.width(), natural.height()));
    program.controls().previewBox->paintPicture(*image, target);
    program.controls().previewBox->setToolTip(program.listing().currentName());
    return true;
}

} // namespace preview
