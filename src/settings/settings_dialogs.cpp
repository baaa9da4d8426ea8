/*
 * Opens the three settings dialogs, keeping at most one of each in its OneOfAKind, and handles
 * what their closing hands over. Each new dialog is built from the value read through unsaved_.
 * Its closed signal calls the matching apply method. That method writes the value back through
 * unsaved_, applies it at once to the listing or the preferences, and warns if a write failed.
 * File types and Advanced then bring back the sorted list and rebuild it; the slide show choice
 * only updates the preferences.
 */
#include "settings/settings_dialogs.h"

#include "model/detailed_properties.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preferences.h"
#include "model/view_mode.h"
#include "platform/media_player.h"
#include "ui/messages.h"
#include "ui/windows_in_front.h"

namespace settings {

SettingsDialogs::SettingsDialogs(const SettingsParts& parts)
    : parts_(parts),
      unsaved_(parts.fs),
      fileTypes_(parts.windowSet),
      advanced_(parts.windowSet),
      slideShowConfiguration_(parts.windowSet)
{
}

template <class Dialog, class Make>
void SettingsDialogs::showDialog(ui::OneOfAKind<Dialog>& holder, Make make)
{
    // An open, visible dialog is brought forward. A hidden one counts as closed, since closing
    // hides a dialog before it emits, so a new dialog is made and reads the value just saved.
    if (holder.raiseOpen(/*hiddenIsClosed=*/true))
        return;
    // The holder takes ownership of the new dialog, kept above the current front window.
    Dialog* dialog = holder.adopt(make(), parts_.windowsInFront.frontWindow());
    ui::showInFront(dialog);
}

void SettingsDialogs::fileTypes()
{
    // Only this command releases media; advanced and slideShowConfiguration leave a clip alone.
    parts_.releaseMedia();
    showDialog(fileTypes_, [this] {
        auto* dialog = new FileTypesDialog(fileTypesInForce());
        // The dialog is the connection's context, so the handler goes away with it, and each
        // dialog emits closed at most once.
        QObject::connect(dialog, &FileTypesDialog::closed, dialog,
                         [this](const core::GroupChoice& choice) { applyFileTypes(choice); });
        return dialog;
    });
}

void SettingsDialogs::advanced()
{
    showDialog(advanced_, [this] {
        const QString value = unsaved_.read(path(core::ProgramFile::AdvancedSettings));
        auto* dialog = new AdvancedDialog(core::advancedBoxesFromValue(value));
        QObject::connect(dialog, &AdvancedDialog::closed, dialog,
                         [this](const core::AdvancedBoxes& boxes) { applyAdvanced(boxes); });
        return dialog;
    });
}

void SettingsDialogs::slideShowConfiguration()
{
    parts_.properties.closeAll();
    showDialog(slideShowConfiguration_, [this] {
        const QString value = unsaved_.read(path(core::ProgramFile::SlideShow));
        auto* dialog = new SlideShowConfigurationDialog(SlideShowChoice::fromValue(value));
        QObject::connect(dialog, &SlideShowConfigurationDialog::closed, dialog,
                         [this](const SlideShowChoice& choice) { applySlideShow(choice); });
        return dialog;
    });
}

void SettingsDialogs::switchOnFileTypes(std::size_t row)
{
    // The choice starts from what is in force, not from an open dialog's boxes, so changes not yet
    // handed over by an open dialog are not applied here.
    core::GroupChoice choice = fileTypesInForce();
    choice[row] = true;
    FileTypesDialog* open = fileTypes_.get();
    // A hidden dialog has already handed over its choice, so only a visible one gets the box
    // checked.
    if (open && !open->isHidden())
        open->switchOn(row);
    applyFileTypes(choice);
}

void SettingsDialogs::applyFileTypes(const core::GroupChoice& choice)
{
    // The stored pattern is what gets written; the listing gets the list pattern built from it and
    // the choice.
    const QString pattern = core::storedPattern(choice);
    // Setting the pattern re-reads the folder.
    parts_.listing.setPattern(core::listPattern(pattern, choice));
    bool saved = unsaved_.write(path(core::ProgramFile::FileTypes), pattern);
    // Each write is called before the && with the earlier result, so one failed write does not
    // skip the writes after it.
    saved = unsaved_.write(path(core::ProgramFile::FileTypeBoxes), core::boxesValue(choice)) && saved;
    for (const core::OwnFileValue& own : core::ownFileValues(choice))
        saved = unsaved_.write(path(own.file), own.value) && saved;
    returnToSortedList();
    if (!saved)
        tellNotSaved(QStringLiteral("File types"));
}

core::GroupChoice SettingsDialogs::fileTypesInForce() const
{
    core::GroupChoice choice = core::choiceFromBoxesValue(unsaved_.read(path(core::ProgramFile::FileTypeBoxes)));
    // readOwnFiles receives the choice and a reader that fetches any program file's value through
    // unsaved_.
    core::readOwnFiles(choice, [this](core::ProgramFile file) { return unsaved_.read(path(file)); });
    return choice;
}

void SettingsDialogs::applyAdvanced(const core::AdvancedBoxes& boxes)
{
    const QString value = core::advancedValue(boxes);
    const bool saved = unsaved_.write(path(core::ProgramFile::AdvancedSettings), value);
    // The value means here what it means at start-up.
    core::AdvancedSettings settings;
    // Passing value.size() parses the whole string, and the switches below come from the parsed
    // settings rather than from boxes directly.
    core::applyAdvancedValue(value, value.size(), settings);
    // Each switch re-reads the folder. Linux has no system attribute: that
    // switch is kept for the settings file and hides nothing either way.
    parts_.listing.setShowSystemFiles(settings.showSystemFiles);
    parts_.listing.setShowHiddenFiles(settings.showHiddenFiles);
    parts_.preferences.setAskBeforeDelete(settings.askBeforeDelete);
    parts_.preferences.setShowStartupScreen(settings.showStartupScreen);
    returnToSortedList();
    if (!saved)
        tellNotSaved(QStringLiteral("Advanced settings"));
}

void SettingsDialogs::applySlideShow(const SlideShowChoice& choice)
{
    // Unlike the other two closings, this one neither returns to the sorted list nor uses
    // tellNotSaved; it has its own message.
    const bool written = unsaved_.write(path(core::ProgramFile::SlideShow), choice.value());
    // The choice holds for this run even when it could not be kept.
    core::SlideShowSettings slideShow = parts_.preferences.slideShow();
    // applyTo starts from the settings in force, so when no interval box is checked the interval
    // already in force is kept.
    choice.applyTo(slideShow);
    parts_.preferences.setSlideShow(slideShow);
    if (!written)
        ui::warn(parts_.boxes, u"The slide show configuration could not be saved !");
}

void SettingsDialogs::returnToSortedList()
{
    parts_.listing.setThumbnailsOutOfDate(false);
    parts_.viewMode.setView(model::ViewMode::View::SortedList);
    parts_.folderBrowser.rebuildListing();
}

void SettingsDialogs::tellNotSaved(const QString& what)
{
    ui::warn(parts_.boxes, what + QStringLiteral(" could not be saved ! They apply until you quit."));
}

QString SettingsDialogs::path(core::ProgramFile file) const
{
    // Every settings file's path comes from the program folder held in the parts.
    return parts_.folder.entry(file);
}

} // namespace settings
