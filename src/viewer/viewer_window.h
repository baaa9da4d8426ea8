#pragma once
// What the full-screen viewer and the slide show have in common: a fixed
// black window, centred, that stands in for the main window while it is
// shown; its picture box with a drawing area of 991 x 719 pixels; the
// message line that names a file it cannot show; and the way back to the
// main window when it closes.
#include <QWidget>

class QLabel;

namespace ui {
class PictureBox;
}
namespace app {
class Program;
}

namespace viewer {

struct DecodedSlide;

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    ui::PictureBox* pictureBox = nullptr;
    QLabel* messageLine = nullptr;

protected:
    // windowTwips: the window's size in twips.
    ViewerWindow(app::Program& program, const char* windowName, const QString& caption, QSize windowTwips);

    // Paints a decoded picture, or names the file when it could not be
    // decoded. The caller clears the box first.
    void paintSlide(const DecodedSlide& slide, const QString& name);
    void showLine(const QString& text);
    void hideLine();
    // Brings the main window back in the sorted-list view with the current
    // entry of the listing as its current and selected row; selecting it runs
    // the selection processing, which previews it or starts its clip. The slide
    // show then deselects the row it started from (deselectRow).
    void returnToMainWindow(int deselectRow = -1);
    // The device pixels per area pixel pictures are decoded for.
    qreal renderScale() const;

    // Called on a right button pressed over the picture box.
    virtual void rightButtonPressed(const QPoint&) {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    app::Program& program_;
};

} // namespace viewer
