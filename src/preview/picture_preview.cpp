/*
 * Shows the current picture in the preview box. showPicture hides the sound animation and shows
 * the box. Then paint() decodes the file, fits it into the preview area by the fit-and-centre rule
 * and writes its natural size as the caption.
 */
#include "preview/picture_preview.h"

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

PicturePreview::PicturePreview(ui::PictureBox& previewBox, QLabel& previewCaption, QWidget& soundAnimation,
                               const model::Listing& listing)
    : previewBox_(previewBox), previewCaption_(previewCaption), soundAnimation_(soundAnimation), listing_(listing)
{
    // Whenever the box is cleared its tooltip names the current file.
    connect(&previewBox_, &ui::PictureBox::cleared, this,
            [this] { previewBox_.setToolTip(listing_.currentName()); });
}

bool PicturePreview::showPicture(const QString& path)
{
    soundAnimation_.hide();
    previewBox_.show();
    return paint(path);
}

void PicturePreview::clear()
{
    previewBox_.clear();
    previewCaption_.clear();
}

bool PicturePreview::paint(const QString& path)
{
    // Cleared first, so a failed load or render leaves the caption empty.
    previewCaption_.clear();
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return false;
    const QSize natural = picture->naturalSize();
    const QRect target = core::fitAndCentre(natural, core::kPreviewFit);
    // Rendered at the target size times the box's render scale, while the box is handed the
    // unscaled target rectangle.
    const std::optional<QImage> image = picture->render(target.size() * previewBox_.renderScale());
    if (!image)
        return false;
    // Captions the picture's natural size, not the fitted one.
    previewCaption_.setText(sizeCaption(natural.width(), natural.height()));
    previewBox_.paintPicture(*image, target);
    previewBox_.setToolTip(listing_.currentName());
    return true;
}

} // namespace preview
