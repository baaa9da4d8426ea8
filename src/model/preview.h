#pragma once
// The preview box of the main window, as the other parts use it.
#include <QString>

namespace model {

class Preview {
public:
    virtual ~Preview() = default;
    // Hides the sound animation, shows the box, paints the picture fitted
    // and centred in it and writes its size under the box. The caller clears
    // the box first. False when the picture cannot be decoded: the box is
    // left as it is and the caption empty.
    virtual bool showPicture(const QString& path) = 0;
    // Clears the box and its caption.
    virtual void clear() = 0;
};

} // namespace model
