#pragma once
// A picture box: a black area drawn in pixels that keeps what is painted
// into it until it is cleared. A one-pixel frame surrounds the drawing area.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The drawing area: the box less its frame.
    QSize drawingSize() const;
    QPoint drawingOrigin() const;
    void setBackground(const QColor& colour);
    // Removes the picture and everything painted.
    void clear();
    // Paints a picture into a rectangle of the drawing area (it may reach
    // outside; what falls outside is cut off), scaled with smooth filtering.
    void paintPicture(const QImage& picture, const QRect& target);
    // Fills a rectangle of the drawing area with one colour, kept like a
    // painted picture.
    void fillRectangle(const QRect& area, const QColor& colour);
    // Device pixels per drawing-area pixel: render pictures this much larger
    // so they stay sharp on a high-density screen.
    qreal renderScale() const { return devicePixelRatioF(); }
    // Everything shown in the drawing area.
    const QImage& content() const;

signals:
    void cleared();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor background_ = Qt::black;
    // Sized lazily: a hidden box gets no resize events until it is shown.
    void fitCanvas() const;

    mutable QImage canvas_;
};

} // namespace ui
