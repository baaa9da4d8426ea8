/*
 * Shows one picture on a white, fixed-size window. The label's geometry from the constructor is
 * replaced on every showPicture call by the layout's place, converted from twips and rounded to
 * pixels.
 */
#include "tools/print_preview_window.h"

#include "platform/pictures.h"
#include "tools/print_layout.h"
#include "ui/fixed_window.h"
#include "ui/look.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace tools {

PrintPreviewWindow::PrintPreviewWindow()
{
    ui::setUpFixedWindow(*this, {.objectName = "printPreviewWindow",
                                 .title = QStringLiteral("Print preview"),
                                 .sizeTwips = {14760, 10125},
                                 .background = QColor(Qt::white),
                                 .kind = ui::FixedWindow::Kind::Window});

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setAccessibleName(QStringLiteral("Picture to print"));
    pictureLabel->setGeometry(ui::toPixels(QRect(840, 720, 4455, 4095)));
}

void PrintPreviewWindow::showPicture(const platform::Picture& picture, const PreviewLayout& layout)
{
    using ui::toPixelsRounded;
    // Width and height are kept at least 1 pixel, so a layout whose width or height rounds to zero
    // still gets a one-pixel place.
    const QRect place(toPixelsRounded(layout.place.left), toPixelsRounded(layout.place.top),
                      std::max(1, toPixelsRounded(layout.place.width)), std::max(1, toPixelsRounded(layout.place.height)));
    pictureLabel->setScaledContents(layout.stretch);
    pictureLabel->setGeometry(place);
    // Stretched or not, the picture is drawn at the size it takes here.
    const std::optional<QImage> image = layout.stretch ? picture.render(place.size()) : picture.renderNatural();
    // A failed render clears the pixmap, so the label does not keep showing the previous picture.
    pictureLabel->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
}

} // namespace tools
