#pragma once
// What the full-screen viewer and the slide show have in common: a fixed
// black window, centred, that stands in for the main window while it is
// shown; its picture box with a drawing area of 991 x 719 pixels; the
// message line that names a file it cannot show; and the word that it is
// leaving, on which the main window comes back.
#include <QWidget>

class QLabel;

namespace ui {
class PictureBox;
}

namespace viewer {

struct DecodedSlide;

class ViewerWindow : public QWidget {
    Q_OBJECT
signals:
    // The window is closing, already hidden: the main window comes back with
    // the listing's current entry selected, then deselectRow (when it is a
    // row) deselected.
    void leaving(int deselectRow);

protected:
    // windowTwips: the window's size in twips.
    ViewerWindow(const char* windowName, const QString& caption, QSize windowTwips);

    // Paints a decoded picture, or names the file when it could not be
    // decoded. The caller clears the box first.
    void paintSlide(const DecodedSlide& slide, const QString& name);
    void showLine(const QString& text);
    void hideLine();
    // The device pixels per area pixel pictures are decoded for.
    qreal renderScale() const;

    // Called on a right button pressed over the picture box.
    virtual void rightButtonPressed(const QPoint&) {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

    ui::PictureBox* pictureBox_ = nullptr;
    QLabel* messageLine_ = nullptr;
};

} // namespace viewer
