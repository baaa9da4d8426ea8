/*
 * Gives each ProgramFile a fixed name inside a per-user program folder and builds full paths with
 * joinPath. The constructor works out the folder once from the data home. entry looks the name up
 * in kEntries, and inside adds a name under a folder entry.
 */
#include "core/program_folder.h"

#include "platform/user_data.h"

#include <array>

namespace core {

namespace {
constexpr auto kProgramFolderName = "Brannock's Picture Viewer/";

struct EntryName {
    ProgramFile which;
    const char* name;
};
constexpr std::array kEntries{
    EntryName{ProgramFile::LastFolder, "directory.brk"},
    EntryName{ProgramFile::AdvancedSettings, "reglage.brk"},
    EntryName{ProgramFile::SlideShow, "diapo.brk"},
    EntryName{ProgramFile::FileTypes, "types.brk"},
    EntryName{ProgramFile::FileTypeBoxes, "cases.brk"},
    EntryName{ProgramFile::NewerFormats, "formats.brk"},
    EntryName{ProgramFile::FileClipboard, "filecopy.brk"},
    EntryName{ProgramFile::PlaceholderSound, "tamponWMP.wav"},
    EntryName{ProgramFile::Wallpaper, "fondBRK.bmp"},
    EntryName{ProgramFile::WorkFolder, "traitement/"},
    EntryName{ProgramFile::ThumbnailFolder, "thumbnail/"},
};
} // namespace

QString joinPath(const QString& folder, const QString& name)
{
    QString joined = folder + u'/' + name;
    // "/" joined with "x" gives "//x", which becomes "/x"; a doubled slash anywhere in the name is
    // reduced in the same way.
    joined.replace(QLatin1String("//"), QLatin1String("/"));
    return joined;
}

ProgramFolder::ProgramFolder(QString dataHome)
    : path_(joinPath(dataHome, QString::fromUtf8(kProgramFolderName)))
{
}

ProgramFolder ProgramFolder::forCurrentUser()
{
    return ProgramFolder(platform::userDataHome());
}

QString ProgramFolder::entry(ProgramFile which) const
{
    for (const EntryName& e : kEntries) {
        if (e.which == which)
            return joinPath(path_, QString::fromUtf8(e.name));
    }
    // A ProgramFile with no row in kEntries gives an empty path.
    return {};
}

QString ProgramFolder::inside(ProgramFile folder, const QString& name) const
{
    // A folder entry ends in "/", so joining gives "…/traitement/" + "/" + "a.jpg", which the
    // reduction turns into "…/traitement/a.jpg".
    return joinPath(entry(folder), name);
}

} // namespace core
