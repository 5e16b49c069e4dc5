/*
 * Wraps a QPrinter, owned or borrowed, and runs print jobs on it. Page measures are read afresh
 * from Qt's layout whenever they are needed, while a job lives from BeginDoc to EndDoc or AbortDOC
 * and exists exactly as long as FDC is set. A PDF job prints into a temporary file beside its
 * target, and each way out of the job gives the printer its target name back. The dialog callback
 * and the global printer are state of the whole program, so a borrowed printer uses the same
 * dialog.
 */
#include "graphics/document/Quarvo_Print.h"

#include "core/EQuarvoError.h"
#include "graphics/basic/Quarvo_PaperFormats.h"
#include "graphics/basic/TQuarvoPainterDC.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

std::unique_ptr<TQuarvoPrinter> gQuarvoPrinter;
TPrinterDialogCallback gPrinterDialogCallback;

// Turns millimetres into whole tenths, 210.2 into 2102. The clamp keeps the cast within qint32,
// and v == v fails for NaN alone, which becomes 0.
qint32 RoundTenths(double Millimetres)
{
    const double v = std::nearbyint(Millimetres * 10);
    return v == v ? qint32(std::clamp(v, -2147483648.0, 2147483647.0)) : 0;
}

}  // namespace

int QtPageSizeIdOfPaperCode(qint32 Code)
{
    switch (Code) {
    case 9: return QPageSize::A4;
    case 8: return QPageSize::A3;
    case 11: return QPageSize::A5;
    case 66: return QPageSize::A2;
    case 1: return QPageSize::Letter;
    case 5: return QPageSize::Legal;
    case 3: return QPageSize::Tabloid;
    case 37: return QPageSize::EnvelopeMonarch;
    case 6: return QPageSize::Statement;
    case 7: return QPageSize::Executive;
    default: return -1;
    }
}

// FPrinter is what the methods use; FOwnPrinter only keeps the printer alive and stays null when
// the printer is borrowed.
TQuarvoPrinter::TQuarvoPrinter()
    : FOwnPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)), FPrinter(FOwnPrinter.get())
{
    FPrinter->setFullPage(false);
}

TQuarvoPrinter::TQuarvoPrinter(QPrinter& Printer) : FPrinter(&Printer) {}

TQuarvoPrinter::~TQuarvoPrinter()
{
    AbortDOC();
}

// The format is set outright because the name need not end in .pdf: the temporary names made by
// BeginDoc end in random characters.
void TQuarvoPrinter::SetOutputFileName(const QString& FileName)
{
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setOutputFileName(FileName);
}

TPrinterParams TQuarvoPrinter::PrinterParams() const
{
    TPrinterParams params;
    const QPageLayout layout = FPrinter->pageLayout();
    if (!layout.isValid()) return params;
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    if (full.width() <= 0 || full.height() <= 0) return params;
    params.PrintableSize = QPoint(RoundTenths(paint.width()), RoundTenths(paint.height()));
    const QRect pixels = layout.paintRectPixels(FPrinter->resolution());
    params.Resolution = QPoint(pixels.width(), pixels.height());
    params.OffsetValue = QPoint(RoundTenths(paint.left()), RoundTenths(paint.top()));
    QPoint paper(RoundTenths(full.width()), RoundTenths(full.height()));
    qint32 orientation = 1;
    // The lookup also sets orientation. A landscape A4 sheet gives 2, and the row's 2100 by 2970
    // is swapped to 2970 by 2100. Without a match the printable size stands in for the paper.
    const qint32 index = GetPaperFormatIndex(paper.x(), paper.y(), orientation);
    if (index >= 0) {
        const TPaperFormat& row = PaperFormats[size_t(index)];
        paper = orientation == 2 ? QPoint(row.Height, row.Width) : QPoint(row.Width, row.Height);
    } else {
        paper = params.PrintableSize;
    }
    params.PaperSize = paper;
    return params;
}

// Rounded to a whole number, so it is coarse: 600 dpi is 2.36 pixels per tenth and gives 2, 1200
// dpi is 4.72 and gives 5.
qint32 TQuarvoPrinter::PixX() const
{
    const TPrinterParams p = PrinterParams();
    return p.PrintableSize.x() > 0 ? qint32(std::nearbyint(double(p.Resolution.x()) / p.PrintableSize.x()))
                                   : 0;
}

qint32 TQuarvoPrinter::PixY() const
{
    const TPrinterParams p = PrinterParams();
    return p.PrintableSize.y() > 0 ? qint32(std::nearbyint(double(p.Resolution.y()) / p.PrintableSize.y()))
                                   : 0;
}

void TQuarvoPrinter::SetPrinterDialogCallback(TPrinterDialogCallback Callback)
{
    gPrinterDialogCallback = std::move(Callback);
}

bool TQuarvoPrinter::GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage)
{
    if (!gPrinterDialogCallback) return false;
    TPrinterDialogRequest request;
    request.MaxPage = InitMaxPage;
    request.FromPage = 1;
    request.ToPage = InitToPage;
    request.Copies = FPrinter->copyCount();
    FPrinter->setCollateCopies(true);
    if (InitMaxPage != -1) FPrinter->setFromTo(1, std::max(1, InitToPage));
    if (!gPrinterDialogCallback(*FPrinter, request)) return false;
    // All pages is stored as 0 and 0, which CheckFromToPageNumbers later widens to 1 up to the
    // page count.
    FromPage = request.AllPages ? 0 : request.FromPage;
    ToPage = request.AllPages ? 0 : request.ToPage;
    if (FPrinter->supportsMultipleCopies()) FPrinter->setCopyCount(std::max(1, request.Copies));
    return true;
}

// For 5 pages, 0 to 9 becomes 1 to 5. With a count of 0 the result is 1 to 0, an empty range.
void TQuarvoPrinter::CheckFromToPageNumbers(qint32 AMaxPageCount)
{
    if (FromPage < 1 || FromPage > AMaxPageCount) FromPage = 1;
    if (ToPage < 1 || ToPage > AMaxPageCount) ToPage = AMaxPageCount;
}

// The old paper must be read before the new one is set. Qt takes the size upright and the
// orientation apart, so 5000 by 1234 becomes a page of 123.4 by 500 mm turned to landscape.
bool TQuarvoPrinter::SetPageParams(qint32 APaperSizeX, qint32 APaperSizeY)
{
    const bool differs = PrinterParams().PaperSize != QPoint(APaperSizeX, APaperSizeY);
    qint32 code = -1;
    qint32 orientation = 1;
    GetPaperFormatCode(APaperSizeX, APaperSizeY, code, orientation);
    const qint32 width = std::min(APaperSizeX, APaperSizeY);
    const qint32 length = std::max(APaperSizeX, APaperSizeY);
    const int id = QtPageSizeIdOfPaperCode(code);
    const QPageSize size = id >= 0 ? QPageSize(QPageSize::PageSizeId(id))
                                   : QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter,
                                               QString(), QPageSize::ExactMatch);
    if (size.isValid()) FPrinter->setPageSize(size);
    FPrinter->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return differs;
}

void TQuarvoPrinter::BeginDoc()
{
    if (FDC) return;
    // Pending window messages run first, so that the windows are drawn
    // before the job takes the time.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    const TPrinterParams params = PrinterParams();
    if (params.PaperSize.x() <= 0 || params.PaperSize.y() <= 0 || params.PrintableSize.x() <= 0 ||
        params.PrintableSize.y() <= 0)
        throw EQuarvoError::CreateRes(20935);
    if (!Title.isEmpty()) FPrinter->setDocName(Title);
    // A file is written beside itself and takes the place of the old one
    // only when the job ends: a failed or dropped job keeps the old file.
    const QString target =
        FPrinter->outputFormat() == QPrinter::PdfFormat ? FPrinter->outputFileName() : QString();
    QString part;
    if (!target.isEmpty()) {
        // The file is opened only to reserve a unique name and to prove that the folder can be
        // written to. Automatic removal is off because the file has to outlive this object.
        QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open()) throw EQuarvoError::CreateResFmt(1709, {target});
        part = file.fileName();
        file.close();
        FPrinter->setOutputFileName(part);
    }
    auto dc = std::make_unique<TQuarvoPrinterDC>(*FPrinter);
    if (!dc->Painter() || !dc->Painter()->isActive()) {
        // The device context goes first, since Qt does not let the output name change while the
        // printer is active.
        dc.reset();
        if (!target.isEmpty()) {
            FPrinter->setOutputFileName(target);
            QFile::remove(part);
            throw EQuarvoError::CreateResFmt(1709, {target});
        }
        throw EQuarvoError::CreateRes(20935);
    }
    FDC = std::move(dc);
    FTargetFile = target;
    FPartFile = part;
}

void TQuarvoPrinter::NewPage()
{
    if (FDC) FDC->NewPage();
}

// The job's fields are cleared before anything can throw, so after a failure no job is left
// running. An empty part file counts as a failure and never replaces the target.
void TQuarvoPrinter::EndDoc()
{
    if (!FDC) return;
    FDC->Finish();
    FDC.reset();
    if (FTargetFile.isEmpty()) return;
    const QString target = std::exchange(FTargetFile, QString());
    const QString part = std::exchange(FPartFile, QString());
    FPrinter->setOutputFileName(target);
    // The rename replaces the old file in one step.
    if (QFileInfo(part).size() <= 0 ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        throw EQuarvoError::CreateResFmt(1709, {target});
    }
}

// Does nothing without a job, so the destructor can call it after EndDoc. It raises no error of
// its own for a part file that cannot be removed.
void TQuarvoPrinter::AbortDOC()
{
    if (!FDC) return;
    FPrinter->abort();
    FDC->Finish();
    FDC.reset();
    if (FTargetFile.isEmpty()) return;
    FPrinter->setOutputFileName(std::exchange(FTargetFile, QString()));
    QFile::remove(std::exchange(FPartFile, QString()));
}

TQuarvoDC* TQuarvoPrinter::Handle() const
{
    return FDC.get();
}

// An earlier global printer is destroyed first, which drops its running job and leaves pointers to
// it dangling.
TQuarvoPrinter* CreateQuarvoPrinter()
{
    FreeQuarvoPrinter();
    gQuarvoPrinter = std::make_unique<TQuarvoPrinter>();
    return gQuarvoPrinter.get();
}

void FreeQuarvoPrinter()
{
    gQuarvoPrinter.reset();
}

TQuarvoPrinter* QuarvoPrinter()
{
    return gQuarvoPrinter.get();
}
