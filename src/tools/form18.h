#pragma once
// The print preview: a white page on which Image1 shows the picture where
// the layout puts it, natural size or stretched.
#include <QWidget>

class QLabel;

namespace platform {
class Picture;
}

namespace tools {

struct PreviewLayout;

class Form18 : public QWidget {
    Q_OBJECT
public:
    Form18();
    QLabel* Image1 = nullptr;

    // Shows picture at layout (twips), replacing what was shown.
    void showPicture(const platform::Picture& picture, const PreviewLayout& layout);
};

} // namespace tools
