#include "tools/tool_commands.h"

#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/file_system.h"
#include "platform/pictures.h"
#include "platform/printer.h"
#include "tools/messages.h"
#include "tools/print_layout.h"
#include "ui/look.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace tools {

namespace {
constexpr auto kLaunchPrinting = "             Launch printing ?";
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

void ToolCommands::print()
{
    const QString source = parts_.listing.currentPath();
    if (source.isEmpty())
        return;
    const std::optional<platform::Picture> picture = platform::loadPicture(source);
    if (!picture) {
        // Nothing to preview or print: an earlier preview would show
        // another picture, so it closes too.
        printPreview_.close();
        ui::warn(parts_.boxes, kPictureUnreadable);
        return;
    }
    PrintPreviewWindow* preview = showWindow(printPreview_, [] { return new PrintPreviewWindow(); });
    const QSize natural = picture->naturalSize();
    const PreviewLayout layout =
        previewLayout(natural.width() * ui::kTwipsPerPixel, natural.height() * ui::kTwipsPerPixel);
    preview->showPicture(*picture, layout);

    if (!ui::askYesNo(parts_.boxes, kLaunchPrinting)) {
        printPreview_.close();
        return;
    }
    const TwipsRect place = printedPlace(layout.place);
    const std::optional<QImage> image = printedImage(*picture, place);
    if (!image) {
        ui::warn(parts_.boxes, kPictureUnreadable);
        return;
    }
    // Without a printer the print dialog can still write a PDF file, named
    // after the picture, in the user's documents.
    QString pdf;
    if (!parts_.desktop.printers.hasPrinter()) {
        if (!ui::askYesNo(parts_.boxes, kNoPrinter))
            return;
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!parts_.fs.isFolder(documents))
            documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        pdf = freePdfName(parts_.fs, documents, QFileInfo(source).completeBaseName());
    }
    // The preview stays open after printing, showing what was printed.
    switch (platform::printPicture(parts_.desktop.printers, *image,
                                   QRectF(place.left, place.top, place.width, place.height), preview, pdf)) {
    case platform::PrintResult::Printed:
    case platform::PrintResult::Cancelled:
    case platform::PrintResult::NoPrinter: return;
    case platform::PrintResult::Failed: ui::warn(parts_.boxes, kPrintFailed); return;
    }
}

} // namespace tools
