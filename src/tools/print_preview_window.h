#pragma once
// The print preview: a white page on which a label shows the picture where
// the layout puts it, natural size or stretched.
#include <QWidget>

class QLabel;

namespace platform {
class Picture;
}

namespace tools {

struct PreviewLayout;

class PrintPreviewWindow : public QWidget {
    Q_OBJECT
public:
    PrintPreviewWindow();
    QLabel* pictureLabel = nullptr;

    // Shows picture at layout (twips), replacing what was shown.
    void showPicture(const platform::Picture& picture, const PreviewLayout& layout);
};

} // namespace tools
