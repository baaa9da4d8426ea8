#pragma once
// The Detailed Properties windows, one for pictures and one for sound and
// video: a few read-only lines about the current file and a CLOSE button.
#include <QWidget>

class QPlainTextEdit;

namespace app {
class Program;
}

namespace preview {

class PropertiesWindow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Picture, Clip };
    PropertiesWindow(Kind kind, const QString& text, QWidget* owner);
    QString text() const { return text_; }

private:
    QString text_;
};

// The "Detailed properties" command: closes both windows, then opens the
// one for the kind of the current file (none for a file of no kind).
void openDetailedProperties(app::Program& program);
// Opens the picture properties window for the current file whatever its extension.
void openPictureProperties(app::Program& program);

} // namespace preview
