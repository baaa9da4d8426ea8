#pragma once
// The Detailed Properties windows, one for pictures and one for sound and
// video: a few read-only lines about the current file and a CLOSE button.
#include "model/detailed_properties.h"
#include "ui/one_of_a_kind.h"

#include <QWidget>

namespace model {
class Listing;
}
namespace platform {
class FileSystem;
class MediaPlayer;
} // namespace platform
namespace ui {
class WindowsInFront;
}

namespace preview {

class PropertiesWindow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Picture, Clip };
    // Lines beyond those the window's box holds (seven for a picture, nine
    // for a clip) make the window taller by a line each.
    PropertiesWindow(Kind kind, const QString& text, QWidget* owner);
    QString text() const { return text_; }

private:
    QString text_;
};

// The two windows, at most one of each, opened over the window in front.
class PropertiesWindows final : public model::DetailedProperties {
public:
    PropertiesWindows(const model::Listing& listing, platform::FileSystem& fs, platform::MediaPlayer& player,
                      ui::WindowsInFront& windowsInFront, ui::WindowSet& windowSet);

    void closeAll() override;
    // Closes both windows, then opens the one for the kind of the current
    // file (none for a file of no kind).
    void showForCurrentFile() override;
    // The picture window for the current file whatever its extension.
    void showPictureProperties() override;

    ui::OneOfAKind<PropertiesWindow>& pictureWindow() { return pictureWindow_; }
    ui::OneOfAKind<PropertiesWindow>& clipWindow() { return clipWindow_; }

private:
    void show(PropertiesWindow::Kind kind, const QString& text);
    QString currentPath() const;

    const model::Listing& listing_;
    platform::FileSystem& fs_;
    platform::MediaPlayer& player_;
    ui::WindowsInFront& windowsInFront_;
    ui::OneOfAKind<PropertiesWindow> pictureWindow_;
    ui::OneOfAKind<PropertiesWindow> clipWindow_;
};

} // namespace preview
