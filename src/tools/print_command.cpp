#include "tools/print_command.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/pictures.h"
#include "platform/printer.h"
#include "tools/messages.h"
#include "tools/open_form.h"
#include "tools/print_layout.h"
#include "tools/print_preview_window.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace tools {

namespace {
constexpr auto kLaunchPrinting = "             Launch printing ?";
const QString kPrintPreviewName = QStringLiteral("printPreviewWindow");
// Pictures larger than this on paper are drawn from a smaller rendering:
// finer detail than 300 dots per inch would not show.
constexpr double kPrintDotsPerInch = 300;
constexpr double kTwipsPerInch = 1440;

// The picture at the size it is printed at, but never above its own.
std::optional<QImage> printedImage(const platform::Picture& picture, const TwipsRect& place)
{
    const QSize natural = picture.naturalSize();
    const QSize onPaper(int(std::ceil(place.width / kTwipsPerInch * kPrintDotsPerInch)),
                        int(std::ceil(place.height / kTwipsPerInch * kPrintDotsPerInch)));
    if (natural.width() <= onPaper.width() && natural.height() <= onPaper.height())
        return picture.renderNatural();
    return picture.render(natural.scaled(onPaper, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}
// A PDF file name in folder that no file has yet, so printing never
// replaces one of the user's files: "name.pdf", else "name (2).pdf", ...
QString freePdfName(platform::FileSystem& fs, const QString& folder, const QString& name)
{
    QString path = core::joinPath(folder, name + QStringLiteral(".pdf"));
    for (int n = 2; fs.isFile(path) || fs.isFolder(path); ++n)
        path = core::joinPath(folder, QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
    return path;
}
} // namespace

void printCurrentPicture(app::Program& program)
{
    app::Services& s = program.services();
    if (program.listing().currentName().isEmpty())
        return;
    const QString source = core::joinPath(program.listing().folder(), program.listing().currentName());
    const std::optional<platform::Picture> picture = platform::loadPicture(source);
    if (!picture) {
        // Nothing to preview or print: an earlier preview would show
        // another picture, so it closes too.
        program.closeWindows({"printPreviewWindow"});
        ui::warn(s.boxes, kPictureUnreadable);
        return;
    }
    PrintPreviewWindow* preview =
        openForm<PrintPreviewWindow>(program, kPrintPreviewName, [] { return new PrintPreviewWindow(); });
    const QSize natural = picture->naturalSize();
    const PreviewLayout layout =
        previewLayout(natural.width() * ui::kTwipsPerPixel, natural.height() * ui::kTwipsPerPixel);
    preview->showPicture(*picture, layout);

    if (!ui::askYesNo(s.boxes, kLaunchPrinting)) {
        program.closeWindows({"printPreviewWindow"});
        return;
    }
    const TwipsRect place = printedPlace(layout.place);
    const std::optional<QImage> image = printedImage(*picture, place);
    if (!image) {
        ui::warn(s.boxes, kPictureUnreadable);
        return;
    }
    // Without a printer the print dialog can still write a PDF file, named
    // after the picture, in the user's documents.
    QString pdf;
    if (!s.desktop.printers.hasPrinter()) {
        if (!ui::askYesNo(s.boxes, kNoPrinter))
            return;
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!s.fs.isFolder(documents))
            documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        pdf = freePdfName(s.fs, documents, QFileInfo(source).completeBaseName());
    }
    // The preview stays open after printing, showing what was printed.
    switch (platform::printPicture(s.desktop.printers, *image,
                                   QRectF(place.left, place.top, place.width, place.height), preview, pdf)) {
    case platform::PrintResult::Printed:
    case platform::PrintResult::Cancelled:
    case platform::PrintResult::NoPrinter: return;
    case platform::PrintResult::Failed: ui::warn(s.boxes, kPrintFailed); return;
    }
}

} // namespace tools
