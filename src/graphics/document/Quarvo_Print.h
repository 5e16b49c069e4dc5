// The printer through which graphics are printed, over Qt's printer: its
// printable area and paper in tenths of a millimetre, the paper chosen by
// size (the standard formats by their Qt page size, any other as a custom
// size in millimetres), the printer dialog (through a callback the
// user-interface framework installs), and the job with its pages. One
// global instance, made at start-up and freed at the end.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class TQuarvoDC;
class TQuarvoPrinterDC;

struct TPrinterParams {
    // The printable area in tenths of a millimetre.
    QPoint PrintableSize;
    // The printable area in device pixels.
    QPoint Resolution;
    // The paper in tenths of a millimetre (a standard format's exact size).
    QPoint PaperSize;
    // The printer's physical offsets of the printable area, tenths of a millimetre.
    QPoint OffsetValue;
    qint32 PageFIndex = 0;
    qint32 PageFOrient = 0;
    QPoint Offset() const { return OffsetValue; }
};

// What the printer dialog is asked and answers.
struct TPrinterDialogRequest {
    // In: no page range offered (MaxPage -1), else pages 1 to MaxPage
    // preset 1 to ToPage; collation on.
    qint32 MaxPage = -1;
    qint32 FromPage = 1;
    qint32 ToPage = 1;
    // Out: all pages, else the range; the copies.
    bool AllPages = true;
    qint32 Copies = 1;
};

// Shows the dialog for Printer (the choice of printer goes into it);
// false when the user cancelled.
using TPrinterDialogCallback = std::function<bool(QPrinter& Printer, TPrinterDialogRequest& Request)>;

// The Qt page size ID of a printer paper code (9 A4, 8 A3, 11 A5, 66 A2,
// 1 Letter, 5 Legal, 3 Tabloid, 37 Monarch, 6 Statement, 7 Executive);
// -1 for any other code.
int QtPageSizeIdOfPaperCode(qint32 Code);

class TQuarvoPrinter {
public:
    TQuarvoPrinter();
    // Prints through a printer someone else owns (a print preview's).
    explicit TQuarvoPrinter(QPrinter& Printer);
    ~TQuarvoPrinter();
    TQuarvoPrinter(const TQuarvoPrinter&) = delete;
    TQuarvoPrinter& operator=(const TQuarvoPrinter&) = delete;

    QPrinter& Printer() const { return *FPrinter; }
    // Prints into a PDF file instead of a printer (the tests; export).
    void SetOutputFileName(const QString& FileName);

    // Recomputed on every call; zero sizes for a printer without a valid page.
    TPrinterParams PrinterParams() const;
    // Printer pixels per tenth of a millimetre; 0 without a printable area.
    qint32 PixX() const;
    qint32 PixY() const;

    // The page range of the last dialog; 0 and 0 for all pages.
    qint32 FromPage = 0;
    qint32 ToPage = 0;
    // The job title.
    QString Title;

    // The dialog through the installed callback; without one nothing is
    // chosen and the result is false. Cancelled: false, nothing changed.
    bool GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage);
    static void SetPrinterDialogCallback(TPrinterDialogCallback Callback);
    // FromPage outside 1..AMaxPageCount becomes 1, ToPage outside it AMaxPageCount.
    void CheckFromToPageNumbers(qint32 AMaxPageCount);
    // The paper of that size (tenths of a millimetre), the shorter side as
    // width, in the orientation of the size; whether it differs from the
    // paper before. Inside a job it applies from the next page on.
    bool SetPageParams(qint32 APaperSizeX, qint32 APaperSizeY);

    // The job: BeginDoc lets pending events run first and raises EQuarvoError
    // 20935 for a printer without a valid page; EndDoc ends it; NewPage
    // starts the next page; AbortDOC drops the job (so does the destructor).
    // Into a PDF file the job writes a file beside it that replaces the old
    // one at EndDoc: a file that cannot be written raises EQuarvoError 1709
    // naming it (at BeginDoc or EndDoc), a dropped job keeps the old file.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    void AbortDOC();
    bool Printing() const { return FDC != nullptr; }
    // The device context of the running job, else null.
    TQuarvoDC* Handle() const;

private:
    std::unique_ptr<QPrinter> FOwnPrinter;
    QPrinter* FPrinter;
    std::unique_ptr<TQuarvoPrinterDC> FDC;
    // The PDF file of the running job and the file written beside it.
    QString FTargetFile;
    QString FPartFile;
};

// The global printer: made by the start-up, freed at the end (in the order
// of the program's global objects); null before and after.
TQuarvoPrinter* CreateQuarvoPrinter();
void FreeQuarvoPrinter();
TQuarvoPrinter* QuarvoPrinter();
