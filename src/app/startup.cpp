#include "app/startup.h"

#include "app/main_window.h"
#include "app/open_path.h"
#include "app/startup_screen.h"
#include "app/tray_icon.h"
#include "browser/navigation.h"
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
constexpr auto kPlaceholderResource = ":/sounds/tamponWMP.wav";

StepOutcome openLastFolder(MainWindow& form, core::SettingsFiles& settings)
{
    Services& s = form.services();
    const QString lastFolderFile = s.folder.entry(core::ProgramFile::LastFolder);
    const QString value = settings.read(lastFolderFile);
    if (settings.size(lastFolderFile).value_or(0) == 0) {
        form.driveList->setDrive(s.places.home());
        return browser::openDriveFolder(form) ? StepOutcome::Done : StepOutcome::FolderUnavailable;
    }
    const QString folder = platform::cleanFolderPath(value);
    const QList<platform::Place> places = s.places.list();
    const platform::Place* place = platform::placeOf(places, folder);
    if (!place || !s.places.isReady(*place) || !s.fs.isFolder(folder))
        return StepOutcome::FolderUnavailable;
    // The stored folder is known to open, so the drive is set without its
    // change event: opening the drive's own folder first would only build a
    // list that is replaced at once.
    form.driveList->setDrive(*place, /*silently=*/true);
    return browser::openFolder(form, folder) ? StepOutcome::Done : StepOutcome::FolderUnavailable;
}

StepOutcome fallBackToHome(MainWindow& form)
{
    form.driveList->setDrive(form.services().places.home());
    return browser::openDriveFolder(form) ? StepOutcome::Done : StepOutcome::FolderUnavailable;
}
} // namespace

bool prepareProgramFolder(platform::FileSystem& fs, const core::ProgramFolder& folder)
{
    bool ok = fs.makeFolders(folder.path());
    ok = fs.makeFolders(folder.entry(core::ProgramFile::WorkFolder)) && ok;
    ok = fs.makeFolders(folder.entry(core::ProgramFile::ThumbnailFolder)) && ok;
    const QString sound = folder.entry(core::ProgramFile::PlaceholderSound);
    if (!fs.isFile(sound)) {
        QFile resource(QString::fromUtf8(kPlaceholderResource));
        ok = resource.open(QIODevice::ReadOnly) && fs.writeFile(sound, resource.readAll()) && ok;
    }
    return ok;
}

std::vector<StepReport> runStartup(MainWindow& form, const QString& firstPath)
{
    Services& s = form.services();
    core::SettingsFiles settings(s.fs);
    const Step steps[] = {
        {"show the main window",
         [&] {
             form.show();
             ui::centreOnScreen(&form);
             return StepOutcome::Done;
         }},
        {"no thumbnails yet",
         [&] {
             form.thumbnailsOutOfDate = false;
             return StepOutcome::Done;
         }},
        {"prepare the program folder", [&] { return doneIf(prepareProgramFolder(s.fs, s.folder)); }},
        {"add the notification-area icon", [&] { return doneIf(addTrayIcon(form)); }},
        {"apply the slide show settings",
         [&] {
             form.slideShow = core::slideShowFromValue(settings.read(s.folder.entry(core::ProgramFile::SlideShow)));
             return StepOutcome::Done;
         }},
        {"apply the advanced settings",
         [&] {
             core::AdvancedSettings a{form.listing->showSystemFiles(), form.listing->showHiddenFiles(),
                                form.askBeforeDelete, form.showStartupScreen};
             const QString advancedFile = s.folder.entry(core::ProgramFile::AdvancedSettings);
             core::applyAdvancedValue(settings.read(advancedFile), settings.size(advancedFile), a);
             form.listing->setShowSystemFiles(a.showSystemFiles);
             form.listing->setShowHiddenFiles(a.showHiddenFiles);
             form.askBeforeDelete = a.askBeforeDelete;
             form.showStartupScreen = a.showStartupScreen;
             return StepOutcome::Done;
         }},
        {"show the start-up screen",
         [&] {
             if (!form.showStartupScreen) {
                 form.setVisible(true);
                 return StepOutcome::Done;
             }
             auto* screen = new StartupScreen(&form);
             form.adoptWindow(QStringLiteral("startupScreen"), screen);
             screen->show();
             screen->raise();
             // Paint it now: the list build that follows may take a while.
             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
             return StepOutcome::Done;
         }},
        {"colour the window",
         [&] {
             form.useProgramColour();
             return StepOutcome::Done;
         }},
        {"show selections",
         [&] {
             form.previewFollowsSelection = true;
             return StepOutcome::Done;
         }},
        {"apply the file types",
         [&] {
             form.listing->setPattern(
                 core::fileListPattern(settings.read(s.folder.entry(core::ProgramFile::FileTypes))));
             return StepOutcome::Done;
         }},
        {"open the last folder",
         [&] {
             if (!firstPath.isEmpty()) {
                 const OpenPathResult result = openPath(form, firstPath);
                 if (result != OpenPathResult::Opened)
                     ui::warn(s.boxes, openPathMessage(result, firstPath));
                 // Its folder is open unless it was not found.
                 if (result != OpenPathResult::NotFound)
                     return StepOutcome::Done;
             }
             return openLastFolder(form, settings);
         }},
        {"set the folder commands",
         [&] {
             browser::setFolderCommands(form);
             return StepOutcome::Done;
         }},
    };
    return runSteps(steps, startupLog(), {"fall back to the home place", [&] { return fallBackToHome(form); }});
}

} // namespace app
