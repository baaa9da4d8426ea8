#pragma once
// The printer: the system's print dialog (over CUPS) and one printed page.
// The dialog needs a person, so tests hand a scripted stand-in that accepts
// or cancels and sends the page to a PDF file instead of paper; the page
// itself is always drawn by the real code below.
#include <QRectF>
#include <QString>

class QImage;
class QPrinter;
class QWidget;

namespace platform {

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    virtual bool hasPrinter() const = 0;
    // Shows the print dialog for printer; false when the user cancels it.
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
};

class SystemPrinterDialog final : public PrinterDialog {
public:
    bool hasPrinter() const override;
    bool choose(QPrinter& printer, QWidget* parent) override;
};

// Accepts or cancels as told; an accepted dialog prints to pdfPath on an A4
// landscape page with quarter-inch margins. Without a printer it keeps the
// PDF file it was offered.
class ScriptedPrinterDialog final : public PrinterDialog {
public:
    bool printerPresent = true;
    bool accept = true;
    QString pdfPath;
    int shown = 0;
    QString offeredFile; // the output file set when the dialog was shown

    bool hasPrinter() const override { return printerPresent; }
    bool choose(QPrinter& printer, QWidget* parent) override;
};

enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };

// Offers the print dialog with a landscape page, then prints one page with
// picture drawn into place, given in twips (1/1440 inch) from the top left
// of the printable area. Without a printer, the dialog is offered for a PDF
// file at pdfFallback, or nothing happens (NoPrinter) when that is empty.
PrintResult printPicture(PrinterDialog& dialog, const QImage& picture, const QRectF& placeTwips,
                         QWidget* parent, const QString& pdfFallback = {});

} // namespace platform
