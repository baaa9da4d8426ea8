#include "fileops/rename_file.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "browser/recalcul.h"
#include "core/program_folder.h"
#include "fileops/naming.h"
#include "fileops/rename_series.h"
#include "shell/form1.h"
#include "shell/window_look.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace fileops {

namespace {
constexpr FrameLine kLines[] = {
    {120, 840, 4560, 840}, {120, 240, 120, 840}, {4560, 240, 4560, 840}, {4560, 240, 1560, 240}, {120, 240, 240, 240},
};
} // namespace

Form4::Form4(shell::Form1& form, const QString& folder, const QString& name)
    : FileDialog("Form4", QStringLiteral("Rename a file"), 4650, 1695, kLines),
      form_(form), folder_(folder), name_(name)
{
    const NameParts parts = splitName(name);
    extension_ = parts.extension;
    Label1 = addLabel("Label1", QStringLiteral("Selected file"), {360, 120, 1095, 255}, true);
    Label2 = addLabel("Label2", core::joinPath(folder, name), {240, 480, 4215, 255}, false);
    Label3 = addLabel("Label3", QStringLiteral("Select a new name for the file :"), {120, 960, 3735, 255}, false);
    Label3->setAlignment(Qt::AlignCenter);
    Text1 = addNameBox("Text1", {120, 1290, 3735, 285});
    Text1->setAccessibleName(QStringLiteral("New name for the file"));
    // A long name is shown whole; the user still types at most 30 characters
    // of a new one.
    Text1->setMaxLength(std::max<int>(kMaxTypedName, int(parts.base.size())));
    Text1->setText(parts.base);
    Command1 = addButton("Command1", QStringLiteral("OK"), {3960, 1080, 615, 255});
    Command2 = addButton("Command2", QStringLiteral("STOP"), {3960, 1320, 615, 255});

    connect(this, &FileDialog::activated, this, [this] {
        Text1->setFocus();
        Text1->selectAll();
    });
    connect(static_cast<NameBox*>(Text1), &NameBox::confirmed, this, &Form4::confirm);
    connect(Command1, &QPushButton::clicked, this, &Form4::confirm);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &FileDialog::closed, this, [this] { clearMainPreview(form_); });
}

void Form4::confirm()
{
    if (Text1->text().isEmpty()) {
        warn(form_, kInvalidFileName);
        browser::Recalcul(form_);
        return;
    }
    switch (renameInFolder(folder_, name_, Text1->text() + extension_)) {
    case platform::RenameResult::AlreadyExists:
        warn(form_, kFileExists);
        close();
        return;
    case platform::RenameResult::Refused:
        // The name is refused (by the file system, or because it would
        // leave the folder), or the file is gone: the dialog stays for
        // another try.
        return;
    case platform::RenameResult::Done:
        break;
    }
    form_.File1->refresh();
    form_.List1->setRows({});
    close();
    browser::Recalcul(form_);
}

void openRenameFile(shell::Form1& form)
{
    releaseMainMedia(form);
    if (auto* open = qobject_cast<Form4*>(form.form(QStringLiteral("Form4")))) {
        shell::showInFront(open);
        open->Text1->setFocus();
        open->Text1->selectAll();
        return;
    }
    const QString name = form.File1->currentName();
    if (name.isEmpty())
        return;
    auto* dialog = new Form4(form, form.File1->folder(), name);
    form.adopt(QStringLiteral("Form4"), dialog);
    shell::showInFront(dialog);
}

void wireRenaming(shell::Form1& form)
{
    form.setCommand(shell::Action::Rename, [&form](shell::Origin origin) {
        if (origin == shell::Origin::Button && form.List1->selectedCount() >= 2)
            openRenameSeries(form);
        else
            openRenameFile(form);
    });
    form.setCommand(shell::Action::RenameSeries, [&form](shell::Origin) { openRenameSeries(form); });
}

} // namespace fileops
