/*
 * Runs the start-up sequence: shows the main window, prepares the program folder, reads the stored
 * settings into the listing and preferences, shows the start-up screen when asked, then opens the
 * first path or the last folder and sets the folder commands. The settings steps come before any
 * folder opens, so the first list is built with the stored hidden-file, system-file and file-type
 * choices. A step that reports FolderUnavailable is followed at once by the fall-back step, which
 * opens the home place.
 */
#include "app/startup.h"

#include "app/browser_part.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/open_path.h"
#include "app/startup_screen.h"
#include "app/tray_icon.h"
#include "core/pattern_groups.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/start_settings.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/fixed_window.h"
#include "ui/folder_tree.h"
#include "ui/messages.h"

#include <QApplication>
#include <QFile>

namespace app {

namespace {
// A Qt resource, copied into the program folder as the placeholder sound when that file is
// missing.
constexpr auto kPlaceholderResource = ":/sounds/tamponWMP.wav";

StepOutcome openLastFolder(Program& program, core::SettingsFiles& settings)
{
    Services& s = program.services();
    const QString lastFolderFile = s.folder.entry(core::ProgramFile::LastFolder);
    const QString value = settings.read(lastFolderFile);
    // A missing or empty stored file counts as size 0: the home place is chosen with its change
    // event and its own folder opened.
    if (settings.size(lastFolderFile).value_or(0) == 0) {
        program.controls().driveList->setDrive(s.places.home());
        return program.browser().navigation.openPlaceFolder() ? StepOutcome::Done : StepOutcome::FolderUnavailable;
    }
    // Otherwise the stored text must lie on a known place that is ready and still be a folder; any
    // miss reports FolderUnavailable, and runSteps then opens the home place.
    const QString folder = platform::cleanFolderPath(value);
    const QList<platform::Place> places = s.places.list();
    const platform::Place* place = platform::placeOf(places, folder);
    if (!place || !s.places.isReady(*place) || !s.fs.isFolder(folder))
        return StepOutcome::FolderUnavailable;
    // The stored folder is known to open, so the drive is set without its
    // change event: opening the drive's own folder first would only build a
    // list that is replaced at once.
    program.controls().driveList->setDrive(*place, /*silently=*/true);
    return program.folderBrowser().openFolder(folder) ? StepOutcome::Done : StepOutcome::FolderUnavailable;
}

// The fall-back step: the same home-place opening as an empty last-folder file.
StepOutcome fallBackToHome(Program& program)
{
    program.controls().driveList->setDrive(program.services().places.home());
    return program.browser().navigation.openPlaceFolder() ? StepOutcome::Done : StepOutcome::FolderUnavailable;
}
} // namespace

bool prepareProgramFolder(platform::FileSystem& fs, const core::ProgramFolder& folder)
{
    bool ok = fs.makeFolders(folder.path());
    // Each call comes before && ok, so one failure does not skip the later folders or the sound.
    ok = fs.makeFolders(folder.entry(core::ProgramFile::WorkFolder)) && ok;
    ok = fs.makeFolders(folder.entry(core::ProgramFile::ThumbnailFolder)) && ok;
    const QString sound = folder.entry(core::ProgramFile::PlaceholderSound);
    // An existing sound is left as it is; only a missing one is copied, and a resource that cannot
    // be opened makes the result false.
    if (!fs.isFile(sound)) {
        QFile resource(QString::fromUtf8(kPlaceholderResource));
        ok = resource.open(QIODevice::ReadOnly) && fs.writeFile(sound, resource.readAll()) && ok;
    }
    return ok;
}

std::vector<StepReport> runStartup(Program& program, const QString& firstPath)
{
    Services& s = program.services();
    core::SettingsFiles settings(s.fs);
    const Step steps[] = {
        {"show the main window",
         [&] {
             program.window().show();
             ui::centreOnScreen(&program.window());
             return StepOutcome::Done;
         }},
        {"no thumbnails yet",
         [&] {
             program.listing().setThumbnailsOutOfDate(false);
             return StepOutcome::Done;
         }},
        {"prepare the program folder", [&] { return doneIf(prepareProgramFolder(s.fs, s.folder)); }},
        {"add the notification-area icon", [&] { return doneIf(addTrayIcon(program)); }},
        {"apply the slide show settings",
         [&] {
             program.preferences().setSlideShow(core::slideShowFromValue(settings.read(s.folder.entry(core::ProgramFile::SlideShow))));
             return StepOutcome::Done;
         }},
        {"apply the advanced settings",
         [&] {
             // The current values are the starting point; the stored value and its file size may
             // change some of them, and all four are written back.
             core::AdvancedSettings a{program.listing().showSystemFiles(), program.listing().showHiddenFiles(),
                                program.preferences().askBeforeDelete(), program.preferences().showStartupScreen()};
             const QString advancedFile = s.folder.entry(core::ProgramFile::AdvancedSettings);
             core::applyAdvancedValue(settings.read(advancedFile), settings.size(advancedFile), a);
             program.listing().setShowSystemFiles(a.showSystemFiles);
             program.listing().setShowHiddenFiles(a.showHiddenFiles);
             program.preferences().setAskBeforeDelete(a.askBeforeDelete);
             program.preferences().setShowStartupScreen(a.showStartupScreen);
             return StepOutcome::Done;
         }},
        {"show the start-up screen",
         [&] {
             // With the screen turned off the main window is made visible here; with it on, the
             // screen makes it visible when its timer closes it.
             if (!program.preferences().showStartupScreen()) {
                 program.window().setVisible(true);
                 return StepOutcome::Done;
             }
             StartupScreen* screen =
                 program.startupScreen().adopt(new StartupScreen(&program.window()), &program.window());
             screen->show();
             screen->raise();
             // Paint it now: the list build that follows may take a while.
             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
             return StepOutcome::Done;
         }},
        {"colour the window",
         [&] {
             program.window().useProgramColour();
             return StepOutcome::Done;
         }},
        {"show selections",
         [&] {
             program.selection().setPreviewFollows(true);
             return StepOutcome::Done;
         }},
        {"apply the file types",
         [&] {
             const QString stored = settings.read(s.folder.entry(core::ProgramFile::FileTypes));
             // The boxes kept in files of their own add their groups; their
             // files are read, never made, here.
             core::GroupChoice choice = core::choiceFromBoxesValue(QString());
             core::readOwnFiles(choice, [&](core::ProgramFile file) {
                 return settings.readExisting(s.folder.entry(file));
             });
             // Set before the folder opens, so the first list already uses the stored file types
             // and the groups read above.
             program.listing().setPattern(core::listPattern(stored, choice));
             return StepOutcome::Done;
         }},
        {"open the last folder",
         [&] {
             if (!firstPath.isEmpty()) {
                 const OpenPathResult result = openPath(program, firstPath);
                 // For example, a path that is not found warns and falls through to the last
                 // folder; a hidden file warns but keeps its own folder open.
                 if (result != OpenPathResult::Opened)
                     ui::warn(s.boxes, openPathMessage(result, firstPath));
                 // Its folder is open unless it was not found.
                 if (result != OpenPathResult::NotFound)
                     return StepOutcome::Done;
             }
             return openLastFolder(program, settings);
         }},
        {"set the folder commands",
         [&] {
             program.folderBrowser().updateFolderCommands();
             return StepOutcome::Done;
         }},
    };
    // Only the last-folder step reports FolderUnavailable here; the fall-back's report follows
    // right after it, and the folder commands step still runs afterwards.
    return runSteps(steps, startupLog(), {"fall back to the home place", [&] { return fallBackToHome(program); }});
}

} // namespace app
