#pragma once
// Where the program keeps its own state, and the one rule for joining a
// folder and a name that every part of the program uses.
#include <QString>

namespace core {

// Joins a folder and a name with "/", then reduces every "//" to "/", so a
// folder that already ends in "/" (such as the root) joins correctly.
QString joinPath(const QString& folder, const QString& name);

enum class ProgramFile {
    LastFolder,       // "directory.brk"
    AdvancedSettings, // "reglage.brk"
    SlideShow,        // "diapo.brk"
    FileTypes,        // "types.brk"
    FileTypeBoxes,    // "cases.brk"
    NewerFormats,     // "formats.brk": the File types box of the newer picture formats
    FileClipboard,    // "filecopy.brk"
    PlaceholderSound, // "tamponWMP.wav"
    Wallpaper,        // "fondBRK.bmp"
    WorkFolder,       // "traitement/"
    ThumbnailFolder,  // "thumbnail/"
};

class ProgramFolder {
public:
    // dataHome: the per-user data location the program folder lives in.
    explicit ProgramFolder(QString dataHome);
    // The real program folder of this user.
    static ProgramFolder forCurrentUser();

    // The program folder itself, ending in "/".
    QString path() const { return path_; }
    // Full path of one of its entries; folders end in "/".
    QString entry(ProgramFile which) const;
    // Full path of a file inside one of the two work folders.
    QString inside(ProgramFile folder, const QString& name) const;

private:
    QString path_;
};

} // namespace core
