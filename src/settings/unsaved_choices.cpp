#include "settings/unsaved_choices.h"

#include "core/settings_file.h"

namespace settings {

QString UnsavedChoices::read(const QString& path) const
{
    // The file is read either way: a missing one is created empty.
    const QString value = core::SettingsFiles(fs_).read(path);
    const auto it = unsaved_.constFind(path);
    return it != unsaved_.cend() ? *it : value;
}

bool UnsavedChoices::write(const QString& path, const QString& value)
{
    if (core::SettingsFiles(fs_).write(path, value)) {
        unsaved_.remove(path);
        return true;
    }
    unsaved_.insert(path, value);
    return false;
}

} // namespace settings
