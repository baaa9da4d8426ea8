#include "fileops/rename_series.h"

#include "app/main_window.h"
#include "app/program.h"
#include "fileops/naming.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fileops {

RenameSeriesDialog::RenameSeriesDialog(app::Program& program, const QString& folder, const QStringList& names)
    : FileDialog("renameSeriesDialog", QStringLiteral("Rename series"), {4650, 3270}), program_(program), folder_(folder),
      names_(names)
{
    heading = addLabel("heading", QStringLiteral("Selected files :"), {120, 90, 1335, 255}, true);
    namesBox = new QPlainTextEdit(this);
    namesBox->setObjectName(QStringLiteral("namesBox"));
    namesBox->setAccessibleName(QStringLiteral("Selected files"));
    namesBox->setGeometry(ui::toPixels(QRect(120, 360, 4455, 2085)));
    namesBox->setReadOnly(true);
    namesBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    namesBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = namesBox->palette();
    pal.setColor(QPalette::Base, ui::kFieldColour);
    namesBox->setPalette(pal);
    showNames();
    prompt = addLabel("prompt", QStringLiteral("Select common template to use :"), {120, 2565, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    templateBox = addNameBox("templateBox", {120, 2850, 3735, 285});
    templateBox->setAccessibleName(QStringLiteral("Common template"));
    okButton = addButton("okButton", QStringLiteral("OK"), {3960, 2640, 615, 255});
    stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 2880, 615, 255});

    connect(this, &FileDialog::activated, this, [this] { templateBox->setFocus(); });
    connect(static_cast<NameBox*>(templateBox), &NameBox::confirmed, this, &RenameSeriesDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &RenameSeriesDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &FileDialog::closed, this, [this] { clearMainPreview(program_); });
}

void RenameSeriesDialog::showNames()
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
    namesBox->setPlainText(text);
}

void RenameSeriesDialog::confirm()
{
    const QString pattern = templateBox->text();
    if (pattern.isEmpty()) {
        ui::warn(program_.services().boxes, kInvalidFileName);
        program_.folderBrowser().rebuildListing();
        return;
    }
    const SeriesRun run = renameSeries(folder_, names_, pattern);
    if (run.stop == platform::RenameResult::Done) {
        program_.listing().refresh();
        program_.controls().fileList->setRows({});
        close();
        program_.folderBrowser().rebuildListing();
        return;
    }
    // Stopped part way: the dialog now lists the names on disk, so a second
    // try (after the user made room) goes on where this one stopped; the
    // files already renamed count as done.
    names_ = run.names;
    showNames();
    if (run.renamed > 0) {
        program_.listing().refresh();
        program_.folderBrowser().rebuildListing();
    }
    if (run.stop == platform::RenameResult::AlreadyExists) {
        ui::warn(program_.services().boxes, kSomeFilesExist);
        close();
    }
}

void openRenameSeries(app::Program& program)
{
    program.mediaRelease()();
    if (auto* open = qobject_cast<RenameSeriesDialog*>(program.findWindow(QStringLiteral("renameSeriesDialog")))) {
        ui::showInFront(open);
        open->templateBox->setFocus();
        return;
    }
    QStringList names;
    for (int row = 0; row < program.controls().fileList->count(); ++row) {
        if (program.controls().fileList->item(row)->isSelected() && row < program.listing().count())
            names << program.listing().name(row);
    }
    if (names.isEmpty())
        return;
    auto* dialog = new RenameSeriesDialog(program, program.listing().folder(), names);
    program.adoptWindow(QStringLiteral("renameSeriesDialog"), dialog);
    ui::showInFront(dialog);
}

} // namespace fileops
