/*
 * Shows the print dialog, then prints one picture on one page. printPicture first picks a printer
 * or a PDF fallback file, lets the dialog adjust the printer, then draws the picture into a
 * rectangle given in twips. The rectangle is scaled to the printer's resolution and measured from
 * the printable area's top left.
 */
#include "platform/printer.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

bool SystemPrinterDialog::hasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SystemPrinterDialog::choose(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // One picture on one page: page ranges and copies of a selection mean nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ScriptedPrinterDialog::choose(QPrinter& printer, QWidget*)
{
    ++shown;
    // Records the output file set before the dialog, so a test can see whether the PDF fallback
    // was offered.
    offeredFile = printer.outputFileName();
    if (!accept)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Without a printer, the fallback file that printPicture set is kept.
    if (printerPresent)
        printer.setOutputFileName(pdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return true;
}

PrintResult printPicture(PrinterDialog& dialog, const QImage& picture, const QRectF& placeTwips, QWidget* parent,
                         const QString& pdfFallback)
{
    // With no printer, the page still goes through the dialog, but into a PDF file at pdfFallback.
    const bool toFile = !dialog.hasPrinter();
    if (toFile && pdfFallback.isEmpty())
        return PrintResult::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    if (toFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFallback);
    }
    printer.setDocName(QStringLiteral("Brannock's Picture Viewer"));
    // The page the picture is laid out on is wider than high.
    printer.setPageOrientation(QPageLayout::Landscape);
    // The dialog may change the format, file, page size and margins, so the resolution is read
    // only after it returns.
    if (!dialog.choose(printer, parent))
        return PrintResult::Cancelled;
    // The painter's origin is the top left of the printable area.
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::Failed;
    // Device pixels per twip. At 1200 dpi this is 1200 / 1440 ≈ 0.833, so a place 1440 twips wide
    // becomes 1200 dots, one inch.
    const double scale = printer.resolution() / kTwipsPerInch;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(placeTwips.left() * scale, placeTwips.top() * scale, placeTwips.width() * scale,
                             placeTwips.height() * scale),
                      picture);
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace platform
