/*
 * Runs the quit and main-window-closing sequences as named steps through runSteps, so a failed or
 * throwing step is logged and the next one still runs. Quit's last step closes the main window,
 * which runs the closing sequence; the last folder is therefore stored twice, once by each
 * sequence.
 */
#include "app/shutdown.h"

#include "app/main_window.h"
#include "app/program.h"
#include "app/thumbnails_part.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "fileops/clipboard_list.h"
#include "platform/file_system.h"
#include "ui/folder_tree.h"

namespace app {

namespace {
StepOutcome storeLastFolder(Program& program)
{
    core::SettingsFiles settings(program.services().fs);
    const QString lastFolderFile = program.services().folder.entry(core::ProgramFile::LastFolder);
    // An empty tree folder writes nothing and the step fails; the write is tried only when there
    // is a folder.
    return doneIf(!program.controls().folderTree->folder().isEmpty() && settings.write(lastFolderFile, program.controls().folderTree->folder()));
}
} // namespace

bool deleteFilesIn(platform::FileSystem& fs, const QString& folder)
{
    if (!fs.isFolder(folder))
        return false;
    bool all = true;
    for (const QString& name : fs.fileNames(folder))
        all = fs.deleteFile(core::joinPath(folder, name)) && all;
    return all;
}

bool deleteClipboardCopies(platform::FileSystem& fs, const core::ProgramFolder& folder)
{
    const std::optional<QStringList> names = fileops::readClipboardList(fs, folder);
    // A list that cannot be read fails the step and nothing is deleted.
    if (!names)
        return false;
    bool all = true;
    for (const QString& name : *names) {
        const QString path = folder.inside(core::ProgramFile::WorkFolder, name);
        if (!fs.isFile(path))
            continue;
        all = fs.deleteFile(path) && all;
    }
    return all;
}

std::vector<StepReport> runQuit(Program& program)
{
    const Step steps[] = {
        {"close the detailed properties", [&] { program.detailedProperties().closeAll(); return StepOutcome::Done; }},
        {"store the last folder", [&] { return storeLastFolder(program); }},
        {"delete the clipboard copies",
         [&] { return doneIf(deleteClipboardCopies(program.services().fs, program.services().folder)); }},
        {"close the main window", [&] { return doneIf(program.window().close()); }},
    };
    return runSteps(steps, quitLog());
}

std::vector<StepReport> runMainWindowClosing(Program& program)
{
    platform::FileSystem& fs = program.services().fs;
    const core::ProgramFolder& folder = program.services().folder;
    const Step steps[] = {
        // No thumbnail is written once the cache folder is being emptied.
        {"stop the thumbnail build",
         [&] {
             program.thumbnails().view.stopBuild();
             return StepOutcome::Done;
         }},
        {"empty the work folder", [&] { return doneIf(deleteFilesIn(fs, folder.entry(core::ProgramFile::WorkFolder))); }},
        {"empty the thumbnail folder",
         [&] { return doneIf(deleteFilesIn(fs, folder.entry(core::ProgramFile::ThumbnailFolder))); }},
        {"store the last folder", [&] { return storeLastFolder(program); }},
        {"unload the other windows",
         [&] {
             // Every other window is held one of a kind; they close in the
             // order their holders were made.
             program.windowSet().closeAll();
             return StepOutcome::Done;
         }},
    };
    return runSteps(steps, closingLog());
}

} // namespace app
