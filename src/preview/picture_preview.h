#pragma once
// Painting the current picture into the main window's preview box.
#include "model/preview.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace model {
class Listing;
}
namespace ui {
class PictureBox;
}

namespace preview {

// "Size in pixels :     640x480"
QString sizeCaption(int width, int height);

class PicturePreview final : public QObject, public model::Preview {
    Q_OBJECT
public:
    // soundAnimation: what stands in the box while a sound plays.
    PicturePreview(ui::PictureBox& previewBox, QLabel& previewCaption, QWidget& soundAnimation,
                   const model::Listing& listing);

    bool showPicture(const QString& path) override;
    void clear() override;

    // Paints a picture file into the box by the fit-and-centre rule and
    // writes its size under the box, the box and the animation left as they
    // are. The caller clears the box first. A file that cannot be decoded
    // leaves the box as it is and the caption empty.
    bool paint(const QString& path);

private:
    ui::PictureBox& previewBox_;
    QLabel& previewCaption_;
    QWidget& soundAnimation_;
    const model::Listing& listing_;
};

} // namespace preview
