/*
 * Keeps an off-screen RGB32 canvas the size of the widget minus a one-pixel frame, measured in
 * device pixels, and draws into it instead of painting directly. Every access goes through
 * fitCanvas, which recreates the canvas filled with the background whenever its size no longer
 * matches, so a resize wipes what was drawn. For example, a 202x102 widget at ratio 2 gets a
 * 400x200 canvas. paintEvent draws the frame and copies the canvas inside it.
 */
#include "ui/picture_box.h"

#include <QPainter>

namespace ui {

namespace {
constexpr int kFrame = 1;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureBox::drawingSize() const
{
    // Clamped at zero, so a widget narrower or shorter than two pixels yields an empty size.
    return QSize(std::max(0, width() - 2 * kFrame), std::max(0, height() - 2 * kFrame));
}

QPoint PictureBox::drawingOrigin() const
{
    return QPoint(kFrame, kFrame);
}

void PictureBox::setBackground(const QColor& colour)
{
    background_ = colour;
    clear();
}

void PictureBox::clear()
{
    // Nulling the canvas makes fitCanvas refill it even when the size has not changed.
    canvas_ = QImage();
    fitCanvas();
    update();
    emit cleared();
}

void PictureBox::fitCanvas() const
{
    const qreal scale = devicePixelRatioF();
    const QSize device = drawingSize() * scale;
    if (!canvas_.isNull() && canvas_.size() == device)
        return;
    canvas_ = QImage(device, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(scale);
    canvas_.fill(background_);
}

const QImage& PictureBox::content() const
{
    fitCanvas();
    return canvas_;
}

void PictureBox::paintPicture(const QImage& picture, const QRect& target)
{
    fitCanvas();
    if (canvas_.isNull() || picture.isNull() || target.isEmpty())
        return;
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
    update();
}

void PictureBox::fillRectangle(const QRect& area, const QColor& colour)
{
    fitCanvas();
    if (canvas_.isNull() || area.isEmpty())
        return;
    QPainter p(&canvas_);
    p.fillRect(area, colour);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawImage(kFrame, kFrame, content());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitCanvas();
}

} // namespace ui
