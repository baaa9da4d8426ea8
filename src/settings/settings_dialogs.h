#pragma once
// File types, Advanced and Slide show configuration: the commands that open
// the settings dialogs, at most one of each, and what their closing saves
// and applies.
#include "core/pattern_groups.h"
#include "core/program_folder.h"
#include "core/start_settings.h"
#include "settings/advanced_dialog.h"
#include "settings/file_types_dialog.h"
#include "settings/slide_show_configuration_dialog.h"
#include "settings/unsaved_choices.h"
#include "ui/one_of_a_kind.h"

namespace model {
class DetailedProperties;
class FolderBrowser;
class Listing;
class Preferences;
class ViewMode;
} // namespace model

namespace platform {
class FileSystem;
class MediaRelease;
class MessageBoxes;
} // namespace platform

namespace ui {
class WindowsInFront;
}

namespace settings {

// What the settings work on.
struct SettingsParts {
    model::Listing& listing; // its pattern and hidden files
    model::Preferences& preferences;
    model::ViewMode& viewMode; // back to the sorted list when a dialog closes
    model::FolderBrowser& folderBrowser; // rebuilds the list with the settings applied
    model::DetailedProperties& properties;
    platform::FileSystem& fs;
    core::ProgramFolder folder; // where the settings files are
    platform::MessageBoxes& boxes;
    const platform::MediaRelease& releaseMedia;
    ui::WindowsInFront& windowsInFront; // the window a new dialog stays above
    ui::WindowSet& windowSet; // closes the dialogs when the program ends
};

class SettingsDialogs {
public:
    explicit SettingsDialogs(const SettingsParts& parts);
    SettingsDialogs(const SettingsDialogs&) = delete;
    SettingsDialogs& operator=(const SettingsDialogs&) = delete;

    // Options > File types: releases the media, then opens the dialog or
    // brings the open one forward.
    void fileTypes();
    // Options > Advanced: opens the dialog or brings the open one forward.
    // A clip that plays goes on playing.
    void advanced();
    // Options > Slide show configuration: opens the dialog or brings the
    // open one forward.
    void slideShowConfiguration();

    // The choice in force with the group of a row of the pattern table
    // switched on, applied as when the user checks its box and closes the
    // File types dialog. An open dialog shows the box checked too, so that
    // closing it keeps the group.
    void switchOnFileTypes(std::size_t row);

    const ui::OneOfAKind<FileTypesDialog>& fileTypesDialog() const { return fileTypes_; }
    const ui::OneOfAKind<AdvancedDialog>& advancedDialog() const { return advanced_; }
    const ui::OneOfAKind<SlideShowConfigurationDialog>& slideShowConfigurationDialog() const
    {
        return slideShowConfiguration_;
    }

private:
    // The open dialog of holder brought forward, or a new one made, kept
    // above the window in front and shown. A dialog already hidden is
    // closing: a new one reads the choice it saved.
    template <class Dialog, class Make>
    void showDialog(ui::OneOfAKind<Dialog>& holder, Make make);

    // The File types choice as saved, or as chosen when it could not be.
    core::GroupChoice fileTypesInForce() const;
    // What closing each dialog does: the choice applies at once, is saved,
    // and a message says when it could not be.
    void applyFileTypes(const core::GroupChoice& choice);
    void applyAdvanced(const core::AdvancedBoxes& boxes);
    void applySlideShow(const SlideShowChoice& choice);
    // The end of the File types and Advanced closings: the list view comes
    // back and the list is rebuilt with the settings just applied.
    void returnToSortedList();
    // The one message for settings that apply but could not be saved.
    void tellNotSaved(const QString& what);
    QString path(core::ProgramFile file) const;

    SettingsParts parts_;
    UnsavedChoices unsaved_;
    // Made in this order, they close in this order when the program ends.
    ui::OneOfAKind<FileTypesDialog> fileTypes_;
    ui::OneOfAKind<AdvancedDialog> advanced_;
    ui::OneOfAKind<SlideShowConfigurationDialog> slideShowConfiguration_;
};

} // namespace settings
