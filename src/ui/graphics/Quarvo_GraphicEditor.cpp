/*
 * Connects the graphic editor to the rest of the program. The setters fill file-level slots that
 * the getters hand back, while registration installs three callbacks: the window's factory, the
 * print dialog and the question for a replacement database. The print callback reads its slot at
 * each call, so a dialog may be set before or after registration.
 */
#include "ui/graphics/Quarvo_GraphicEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "graphics/document/Quarvo_Print.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Plain pointers that nothing here deletes: whoever sets one keeps the object alive until it is
// replaced or reset to null.
IQuarvoGraphicEditorDocuments* gDocuments = nullptr;
IQuarvoGraphicPrintDialog* gPrintDialog = nullptr;
IQuarvoSectionToolWindowsFactory* gToolWindows = nullptr;

TQuarvoSectionFinishDialog& SectionFinishDialogSlot()
{
    // Built on first use, so a setter called during static initialisation still finds a
    // constructed object.
    static TQuarvoSectionFinishDialog dialog;
    return dialog;
}

// Qt's print dialog: its print-to-file writes PDF.
bool ExecuteQtPrintDialog(QPrinter& Printer, TPrinterDialogRequest& Request)
{
    QPrintDialog dialog(&Printer, QApplication::activeWindow());
    // With MaxPage 12, FromPage 2 and ToPage 5 the dialog accepts pages 1 to 12 and starts at 2 to
    // 5.
    if (Request.MaxPage > 0) {
        dialog.setMinMax(1, Request.MaxPage);
        dialog.setFromTo(Request.FromPage, Request.ToPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    // Cancelling returns before Request is written, so the caller's values stay as they were.
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!Printer.outputFileName().isEmpty()) Printer.setOutputFormat(QPrinter::PdfFormat);
    // Any choice other than a page range, a selection included, counts as all pages.
    Request.AllPages = Printer.printRange() != QPrinter::PageRange;
    Request.FromPage = Printer.fromPage();
    Request.ToPage = Printer.toPage();
    Request.Copies = Printer.copyCount();
    return true;
}

}  // namespace

void SetQuarvoGraphicEditorDocuments(IQuarvoGraphicEditorDocuments* Documents)
{
    gDocuments = Documents;
}

IQuarvoGraphicEditorDocuments* QuarvoGraphicEditorDocuments()
{
    return gDocuments;
}

void SetQuarvoGraphicPrintDialog(IQuarvoGraphicPrintDialog* Dialog)
{
    gPrintDialog = Dialog;
}

IQuarvoGraphicPrintDialog* QuarvoGraphicPrintDialog()
{
    return gPrintDialog;
}

void SetQuarvoSectionToolWindowsFactory(IQuarvoSectionToolWindowsFactory* Factory)
{
    gToolWindows = Factory;
}

IQuarvoSectionToolWindowsFactory* QuarvoSectionToolWindowsFactory()
{
    return gToolWindows;
}

void SetQuarvoSectionFinishDialog(TQuarvoSectionFinishDialog Dialog)
{
    SectionFinishDialogSlot() = std::move(Dialog);
}

// Returns the slot itself, not a copy: a later set shows through a reference already held.
const TQuarvoSectionFinishDialog& QuarvoSectionFinishDialog()
{
    return SectionFinishDialogSlot();
}

void RegisterQuarvoGraphicEditor()
{
    RegisterQuarvoMethodForm(CWT_GrfMain, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TGRF_MAIN>(Parent);
    });
    TQuarvoPrinter::SetPrinterDialogCallback([](QPrinter& Printer, TPrinterDialogRequest& Request) {
        if (IQuarvoGraphicPrintDialog* dialog = QuarvoGraphicPrintDialog())
            return dialog->Execute(Printer, Request);
        return ExecuteQtPrintDialog(Printer, Request);
    });
    // A graphic's linked object names a database that is not configured:
    // the user may choose another one, unless no dialog may be shown.
    QuarvoUIHandler().ChooseGraphicLinkDatabaseDialog = [](const QString& DatabaseName,
                                                           QString& NewDatabaseName) {
        // On this path NewDatabaseName is left untouched.
        if (!QuarvoDialogs()) return false;
        return AskLinkDatabase(DatabaseName, NewDatabaseName);
    };
}

// Resets the three callbacks but not the slots, whose pointers stay set until their setters are
// called with null.
void UnregisterQuarvoGraphicEditor()
{
    RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
    TQuarvoPrinter::SetPrinterDialogCallback(nullptr);
    QuarvoUIHandler().ChooseGraphicLinkDatabaseDialog = nullptr;
}
