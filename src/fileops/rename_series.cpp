#include "fileops/rename_series.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "browser/recalcul.h"
#include "fileops/naming.h"
#include "shell/form1.h"
#include "shell/window_look.h"
#include "shell/main_window_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fileops {

Form17::Form17(shell::Form1& form, const QString& folder, const QStringList& names)
    : FileDialog("Form17", QStringLiteral("Rename series"), 4650, 3270), form_(form), folder_(folder), names_(names)
{
    Label1 = addLabel("Label1", QStringLiteral("Selected files :"), {120, 90, 1335, 255}, true);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Selected files"));
    Text1->setGeometry(inPixels({120, 360, 4455, 2085}));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, QColor(shell::kFieldColour.r, shell::kFieldColour.g, shell::kFieldColour.b));
    Text1->setPalette(pal);
    showNames();
    Label2 = addLabel("Label2", QStringLiteral("Select common template to use :"), {120, 2565, 3735, 255}, false);
    Label2->setAlignment(Qt::AlignCenter);
    Text2 = addNameBox("Text2", {120, 2850, 3735, 285});
    Text2->setAccessibleName(QStringLiteral("Common template"));
    Command1 = addButton("Command1", QStringLiteral("OK"), {3960, 2640, 615, 255});
    Command2 = addButton("Command2", QStringLiteral("STOP"), {3960, 2880, 615, 255});

    connect(this, &FileDialog::activated, this, [this] { Text2->setFocus(); });
    connect(static_cast<NameBox*>(Text2), &NameBox::confirmed, this, &Form17::confirm);
    connect(Command1, &QPushButton::clicked, this, &Form17::confirm);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &FileDialog::closed, this, [this] { clearMainPreview(form_); });
}

void Form17::showNames()
{
    // One line per file, each ending in a line break. A line break or tab
    // inside a name shows as "?", as in the list, so each file keeps one line.
    QString text;
    for (QString name : names_) {
        for (QChar& c : name) {
            if (c.category() == QChar::Other_Control)
                c = u'?';
        }
        text += name + u'\n';
    }
    Text1->setPlainText(text);
}

void Form17::confirm()
{
    const QString pattern = Text2->text();
    if (pattern.isEmpty()) {
        warn(form_, kInvalidFileName);
        browser::Recalcul(form_);
        return;
    }
    const SeriesRun run = renameSeries(folder_, names_, pattern);
    if (run.stop == platform::RenameResult::Done) {
        form_.File1->refresh();
        form_.List1->setRows({});
        close();
        browser::Recalcul(form_);
        return;
    }
    // Stopped part way: the dialog now lists the names on disk, so a second
    // try (after the user made room) goes on where this one stopped; the
    // files already renamed count as done.
    names_ = run.names;
    showNames();
    if (run.renamed > 0) {
        form_.File1->refresh();
        browser::Recalcul(form_);
    }
    if (run.stop == platform::RenameResult::AlreadyExists) {
        warn(form_, kSomeFilesExist);
        close();
    }
}

void openRenameSeries(shell::Form1& form)
{
    releaseMainMedia(form);
    if (auto* open = qobject_cast<Form17*>(form.form(QStringLiteral("Form17")))) {
        shell::showInFront(open);
        open->Text2->setFocus();
        return;
    }
    QStringList names;
    for (int row = 0; row < form.List1->count(); ++row) {
        if (form.List1->item(row)->isSelected() && row < form.File1->count())
            names << form.File1->name(row);
    }
    if (names.isEmpty())
        return;
    auto* dialog = new Form17(form, form.File1->folder(), names);
    form.adopt(QStringLiteral("Form17"), dialog);
    shell::showInFront(dialog);
}

} // namespace fileops
