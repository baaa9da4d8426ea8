/*
 * Opens a path handed to the program. A folder is opened in the browser; for a file, its folder is
 * opened with that file selected and previewed. openPath resolves the path against the current
 * folder, finds the place that holds it and refuses a place that is not ready. It then closes the
 * Detailed Properties windows and releases the media before switching the drive and folder.
 * openPathMessage turns each failure into its warning text, and openHandedPath joins the two and
 * brings the main window to the front.
 */
#include "app/open_path.h"

#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_part.h"
#include "core/pattern_groups.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileInfo>

namespace app {

OpenPathResult openPath(Program& program, const QString& path)
{
    Services& s = program.services();
    if (path.isEmpty())
        return OpenPathResult::NotFound;
    // Relative paths count from the current folder, and cleanPath removes "." and ".." segments.
    // Example: "pics/../a.jpg" from /home becomes /home/a.jpg.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const bool isFolder = s.fs.isFolder(absolute);
    if (!isFolder && !s.fs.isFile(absolute))
        return OpenPathResult::NotFound;
    const QString folder = isFolder ? absolute : QFileInfo(absolute).absolutePath();
    const QList<platform::Place> places = s.places.list();
    const platform::Place* place = platform::placeOf(places, folder);
    if (!place || !s.places.isReady(*place))
        return OpenPathResult::NotFound;

    program.detailedProperties().closeAll();
    program.mediaRelease()();
    program.controls().driveList->setDrive(*place, /*silently=*/true);
    if (!program.folderBrowser().openFolder(folder))
        return OpenPathResult::NotFound;
    program.folderBrowser().updateFolderCommands();
    if (isFolder)
        return OpenPathResult::Opened;

    const QString name = QFileInfo(absolute).fileName();
    // indexOf gives -1 when the file is not among the listed entries.
    int row = int(program.listing().entries().indexOf(name));
    if (row < 0) {
        // A name in none of the pattern groups is not a picture, sound or video file, as the
        // NotAKind message says.
        const std::optional<std::size_t> group = core::groupOf(name);
        if (!group)
            return OpenPathResult::NotAKind;
        if (program.listing().hidesAsHidden(name))
            return OpenPathResult::HiddenFile;
        // The file's group is switched on only when the current pattern does not already match it.
        // The row is then looked up again.
        if (!program.listing().patternMatches(name))
            program.settings().dialogs.switchOnFileTypes(*group);
        row = int(program.listing().entries().indexOf(name));
        if (row < 0)
            return OpenPathResult::NotFound; // gone meanwhile
    }
    // One change, one processing: the row is chosen quietly, then shown.
    const bool shows = program.selection().previewFollows();
    program.selection().setPreviewFollows(false);
    program.controls().fileList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    program.selection().setPreviewFollows(shows);
    // Processing is requested once, after the preview-follows flag has been restored.
    program.selection().requestProcessing();
    // The list scrolls so the chosen row is visible.
    program.controls().fileList->scrollToItem(program.controls().fileList->item(row));
    return OpenPathResult::Opened;
}

QString openPathMessage(OpenPathResult result, const QString& path)
{
    switch (result) {
    // Opened gives an empty text, which openHandedPath reads as no warning.
    case OpenPathResult::Opened: return {};
    case OpenPathResult::NotFound: return QStringLiteral("Unable to open \"%1\" !").arg(path);
    case OpenPathResult::NotAKind:
        return QStringLiteral("Unable to show \"%1\" : not a picture, sound or video file !").arg(path);
    case OpenPathResult::HiddenFile:
        return QStringLiteral("Unable to show \"%1\" : hidden files are not listed (Options > Advanced) !").arg(path);
    }
    // A value outside the enum also gives an empty text.
    return {};
}

void openHandedPath(Program& program, const QString& path)
{
    if (!path.isEmpty()) {
        const QString message = openPathMessage(openPath(program, path), path);
        if (!message.isEmpty())
            ui::warn(program.services().boxes, message);
    }
    // The window is brought to the front whether or not the path opened, and also for an empty
    // path.
    ui::showInFront(&program.window());
}

} // namespace app
