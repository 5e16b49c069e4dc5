// The pages of the graphic editor: one TGRF_Page per tab of the page
// control, in tab order. The tab's widget is the page's surface; one
// routine inserts a page with its tab and one removes both, so the two
// lists never differ in order or length.
#pragma once

#include "ui/graphics/IQuarvoGraphicArchiveEntry.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QPointer>

#include <memory>
#include <vector>

class QTabWidget;

class TGRF_Page {
public:
    // The surface on its tab, shown, with undo steps enabled.
    explicit TGRF_Page(QWidget* Tab);
    // BeforeDestroy of the surface; the tab widget frees it.
    ~TGRF_Page();
    TGRF_Page(const TGRF_Page&) = delete;
    TGRF_Page& operator=(const TGRF_Page&) = delete;

    TYGPaintForm* GRFWin() const { return FSurface; }
    // The caption of the tab.
    QString GetShortName() const;
    // A page of the document archive: it keeps its own copy of the entry.
    bool IsADCPage() const { return FADCObject != nullptr; }
    IQuarvoGraphicArchiveEntry* ADCObject() const { return FADCObject.get(); }
    void SetADCObject(std::unique_ptr<IQuarvoGraphicArchiveEntry> Entry) { FADCObject = std::move(Entry); }

private:
    std::unique_ptr<IQuarvoGraphicArchiveEntry> FADCObject;
    QPointer<TYGPaintForm> FSurface;
};

class TGRF_Pages {
public:
    int Count() const { return int(FPages.size()); }
    TGRF_Page* Page(int Index) const;
    int IndexOf(const TGRF_Page* Page) const;
    // A new page with its tab at Index (clamped to 0..Count), captioned
    // with the surface's short file name.
    TGRF_Page* AddGRFPage(int Index, QTabWidget& PageControl);
    // Frees page and tab at Index and activates Index - 1 (Index when that
    // is negative), telling its surface of an unknown selection change.
    void DeleteGRFPage(int Index, QTabWidget& PageControl);
    // The first page whose surface shows that file (the editor's file
    // identity), else -1.
    int GetGRFPage(const QString& FileName) const;
    void SetMsgWinHandle(QObject* Window);
    void LanguageChanged();
    // Every page's document drops the undo steps beyond the editor's limits.
    void FreezeBackStreams();
    // The undo steps of all pages and the memory they hold (bytes).
    void GetSumGetBackStepInfo(qint32& Count, qint64& UsedMemory) const;
    TGRF_Page* InitLayoutListPage(int Index, const QString& LayoutListFileName, QObject* Window,
                                  qint32 LayoutNumber, const QByteArray* Stream);
    // Every page freed with its tab.
    void Clear(QTabWidget& PageControl);

private:
    std::vector<std::unique_ptr<TGRF_Page>> FPages;
};
