#pragma once
// Painting the current picture into the main window's preview box.
#include <QString>

namespace app {
class Program;
}

namespace preview {

// "Size in pixels :     640x480"
QString sizeCaption(int width, int height);

// Shows a picture file in the preview box by the fit-and-centre rule and
// writes its size under the box. The caller clears the box first. A file
// that cannot be decoded leaves the box as it is and the caption empty.
bool showPreview(app::Program& program, const QString& path);

} // namespace preview
