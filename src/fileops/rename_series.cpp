#include "fileops/rename_series.h"

#include "fileops/naming.h"
#include "model/folder_browser.h"
#include "model/listing.h"
#include "model/preview.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fileops {

RenameSeriesDialog::RenameSeriesDialog(const FileOpsParts& parts, const QString& folder, const QStringList& names)
    : FileDialog("renameSeriesDialog", QStringLiteral("Rename series"), {4650, 3270}), parts_(parts), folder_(folder),
      names_(names)
{
    addLabel("heading", QStringLiteral("Selected files :"), {120, 90, 1335, 255}, true);
    namesBox_ = new QPlainTextEdit(this);
    namesBox_->setObjectName(QStringLiteral("namesBox"));
    namesBox_->setAccessibleName(QStringLiteral("Selected files"));
    namesBox_->setGeometry(ui::toPixels(QRect(120, 360, 4455, 2085)));
    namesBox_->setReadOnly(true);
    namesBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    namesBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = namesBox_->palette();
    pal.setColor(QPalette::Base, ui::kFieldColour);
    namesBox_->setPalette(pal);
    showNames();
    QLabel* prompt = addLabel("prompt", QStringLiteral("Select common template to use :"), {120, 2565, 3735, 255}, false);
    prompt->setAlignment(Qt::AlignCenter);
    templateBox_ = addNameBox("templateBox", {120, 2850, 3735, 285});
    templateBox_->setAccessibleName(QStringLiteral("Common template"));
    QPushButton* okButton = addButton("okButton", QStringLiteral("OK"), {3960, 2640, 615, 255});
    QPushButton* stopButton = addButton("stopButton", QStringLiteral("STOP"), {3960, 2880, 615, 255});

    connect(this, &FileDialog::activated, this, &RenameSeriesDialog::focusTemplateBox);
    connect(static_cast<NameBox*>(templateBox_), &NameBox::confirmed, this, &RenameSeriesDialog::confirm);
    connect(okButton, &QPushButton::clicked, this, &RenameSeriesDialog::confirm);
    connect(stopButton, &QPushButton::clicked, this, &QWidget::close);
    // Closing clears the main window's preview and its caption.
    connect(this, &FileDialog::closed, this, [this] { parts_.preview.clear(); });
}

void RenameSeriesDialog::focusTemplateBox()
{
    templateBox_->setFocus();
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
    namesBox_->setPlainText(text);
}

void RenameSeriesDialog::confirm()
{
    const QString pattern = templateBox_->text();
    if (pattern.isEmpty()) {
        ui::warn(parts_.boxes, kInvalidFileName);
        parts_.folderBrowser.rebuildListing();
        return;
    }
    const SeriesRun run = renameSeries(folder_, names_, pattern);
    if (run.stop == platform::RenameResult::Done) {
        parts_.listing.refresh();
        close();
        parts_.folderBrowser.rebuildListing();
        return;
    }
    // Stopped part way: the dialog now lists the names on disk, so a second
    // try (after the user made room) goes on where this one stopped; the
    // files already renamed count as done.
    names_ = run.names;
    showNames();
    if (run.renamed > 0) {
        parts_.listing.refresh();
        parts_.folderBrowser.rebuildListing();
    }
    if (run.stop == platform::RenameResult::AlreadyExists) {
        ui::warn(parts_.boxes, kSomeFilesExist);
        close();
    }
}

} // namespace fileops
