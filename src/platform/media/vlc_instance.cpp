#include "platform/media/vlc_instance.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>
#include <vector>
#include <vlc/vlc.h>

namespace platform::media {

namespace {

// libVLC unloads its plugins when its last instance is released, and the
// MIDI synthesiser's sound-font library cannot be loaded twice in one
// process (its GLib types outlive it; libVLC then hangs on the next MIDI
// clip). So one bare instance stays until the program ends.
void keepPluginsLoaded()
{
    static const std::unique_ptr<libvlc_instance_t, void (*)(libvlc_instance_t*)> keeper(
        libvlc_new(0, nullptr), &libvlc_release);
}

// The General MIDI sound font MIDI clips play with: Debian's system-wide
// choice (the default-GM alternative, which the package's sound font
// provides), else that font itself. Left to itself, libVLC's synthesiser
// loads the first *.sf2 of /usr/share/sounds/sf2 by name, which on another
// machine may hold no piano at all.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

QByteArray installedSoundFont()
{
    for (const char* font : kSoundFonts) {
        const QFileInfo file(QString::fromLatin1(font));
        if (file.isFile() && file.isReadable())
            return QFile::encodeName(file.filePath());
    }
    return {};
}

} // namespace

VideoPlacement videoPlacement()
{
    const QString system = QGuiApplication::platformName();
    if (system == QLatin1String("xcb"))
        return VideoPlacement::Embedded;
    if (system.isEmpty() || system == QLatin1String("offscreen") || system == QLatin1String("minimal"))
        return VideoPlacement::Nowhere;
    return VideoPlacement::OwnWindow;
}

libvlc_instance_t* startEngine(const QStringList& extra, VideoPlacement placement)
{
    keepPluginsLoaded();
    QByteArrayList args = {
        "--no-video-title-show", // no file name written over the picture
        "--no-xlib",             // Qt shares the process: only xcb video outputs
        "--no-stats",
        "--no-sub-autodetect-file",
        "--no-snapshot-preview",
    };
    if (placement == VideoPlacement::Nowhere)
        args << "--no-video";
    if (const QByteArray font = installedSoundFont(); !font.isEmpty())
        args << "--soundfont=" + font;
    for (const QString& option : extra)
        args << option.toUtf8();
    std::vector<const char*> argv;
    for (const QByteArray& arg : args)
        argv.push_back(arg.constData());
    return libvlc_new(static_cast<int>(argv.size()), argv.data());
}

} // namespace platform::media
