#include "tools/print_preview_window.h"

#include "app/main_window_layout.h"
#include "platform/pictures.h"
#include "tools/print_layout.h"
#include "ui/fixed_window.h"

#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace tools {

namespace {
using ui::toPixels;

int pixels(double twips)
{
    return int(std::lround(twips / ui::kTwipsPerPixel));
}
} // namespace

PrintPreviewWindow::PrintPreviewWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("printPreviewWindow"));
    setWindowTitle(QStringLiteral("Print preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(14760), toPixels(10125));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setAccessibleName(QStringLiteral("Picture to print"));
    pictureLabel->setGeometry(toPixels(840), toPixels(720), toPixels(4455), toPixels(4095));
    ui::centreOnScreen(this);
}

void PrintPreviewWindow::showPicture(const platform::Picture& picture, const PreviewLayout& layout)
{
    const QRect place(pixels(layout.place.left), pixels(layout.place.top), std::max(1, pixels(layout.place.width)),
                      std::max(1, pixels(layout.place.height)));
    pictureLabel->setScaledContents(layout.stretch);
    pictureLabel->setGeometry(place);
    // Stretched or not, the picture is drawn at the size it takes here.
    const std::optional<QImage> image = layout.stretch ? picture.render(place.size()) : picture.renderNatural();
    pictureLabel->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
}

} // namespace tools
