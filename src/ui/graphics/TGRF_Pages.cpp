/*
 * Keeps a list of pages in step with the tabs of a QTabWidget, index for index, and passes
 * requests on to the pages' surfaces. AddGRFPage, DeleteGRFPage and Clear change both sides; a tab
 * moved or removed elsewhere would make indexes name the wrong page. The list owns the pages but
 * not the surfaces, which a page holds through a QPointer that turns null once the widget is
 * freed.
 */
#include "ui/graphics/TGRF_Pages.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QTabWidget>

#include <algorithm>

TGRF_Page::TGRF_Page(QWidget* Tab)
{
    Q_UNUSED(Tab);
    FSurface = new TYGPaintForm();
    FSurface->EnableBackSteps();
}

TGRF_Page::~TGRF_Page()
{
    if (FSurface) FSurface->BeforeDestroy();
}

QString TGRF_Page::GetShortName() const
{
    return FSurface ? FSurface->GetShortPageName() : QString();
}

TGRF_Page* TGRF_Pages::Page(int Index) const
{
    return Index >= 0 && Index < Count() ? FPages[size_t(Index)].get() : nullptr;
}

int TGRF_Pages::IndexOf(const TGRF_Page* Page) const
{
    for (int i = 0; i < Count(); ++i)
        if (FPages[size_t(i)].get() == Page) return i;
    return -1;
}

TGRF_Page* TGRF_Pages::AddGRFPage(int Index, QTabWidget& PageControl)
{
    // With three pages, 9 becomes 3 and appends, and -1 becomes 0.
    const int at = std::clamp(Index, 0, Count());
    auto page = std::make_unique<TGRF_Page>(&PageControl);
    TGRF_Page* result = page.get();
    // The page goes in before its tab: inserting the first tab emits currentChanged, and a slot
    // asking for that index must find the page.
    FPages.insert(FPages.begin() + at, std::move(page));
    // The tab widget owns the surface from here on.
    PageControl.insertTab(at, result->GRFWin(), result->GRFWin()->GetGraphicShortFileName());
    result->GRFWin()->show();
    return result;
}

void TGRF_Pages::DeleteGRFPage(int Index, QTabWidget& PageControl)
{
    if (Index < 0 || Index >= Count()) return;
    // Deleting 2 of 0..3 activates 1. Deleting 0 keeps 0, now the page that was 1; with no page
    // left, Page(0) is null and nothing is activated.
    int next = Index - 1;
    if (next < 0) next = Index;
    QWidget* surface = FPages[size_t(Index)]->GRFWin();
    // Runs the page's destructor, and so BeforeDestroy, while the surface still exists.
    FPages.erase(FPages.begin() + Index);
    // The tab goes before the surface is freed, so that the tab widget never
    // shows a freed page.
    const bool blocked = PageControl.blockSignals(true);
    PageControl.removeTab(Index);
    PageControl.blockSignals(blocked);
    delete surface;
    if (next < Count() && next != PageControl.currentIndex()) PageControl.setCurrentIndex(next);
    if (TGRF_Page* page = Page(next); page && page->GRFWin() && page->GRFWin()->YGraphic())
        GraphicEditing(*page->GRFWin()->YGraphic()).G4_SelectionChangedSelectUnknown();
}

int TGRF_Pages::GetGRFPage(const QString& FileName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYGPaintForm* s = FPages[size_t(i)]->GRFWin();
            s && TYGPaintForm::SameFile(s->GetGraphicFullFileName(), FileName))
            return i;
    return -1;
}

void TGRF_Pages::SetMsgWinHandle(QObject* Window)
{
    for (const auto& page : FPages)
        if (page->GRFWin()) page->GRFWin()->SetMsgWinHandle(Window);
}

void TGRF_Pages::LanguageChanged()
{
    for (const auto& page : FPages)
        if (page->GRFWin()) page->GRFWin()->LanguageChanged();
}

void TGRF_Pages::FreezeBackStreams()
{
    for (const auto& page : FPages)
        if (page->GRFWin()) page->GRFWin()->FreezeBackStream();
}

void TGRF_Pages::GetSumGetBackStepInfo(qint32& Count, qint64& UsedMemory) const
{
    // The out parameter hides the method Count() here. Values passed in are overwritten, not added
    // to.
    Count = 0;
    UsedMemory = 0;
    for (const auto& page : FPages)
        if (const TYGPaintForm* s = page->GRFWin()) {
            Count += s->GetBackStepCount();
            UsedMemory += s->GetBackStepMemory();
        }
}

TGRF_Page* TGRF_Pages::InitLayoutListPage(int Index, const QString& LayoutListFileName, QObject* Window,
                                          qint32 LayoutNumber, const QByteArray* Stream)
{
    TGRF_Page* page = Page(Index);
    if (page && page->GRFWin())
        page->GRFWin()->InitLayoutListPage(LayoutListFileName, Stream, Window, LayoutNumber);
    return page;
}

void TGRF_Pages::Clear(QTabWidget& PageControl)
{
    // Going from the end keeps the lower indexes valid. With signals blocked, no currentChanged
    // tells listeners that the tabs are gone.
    while (Count() > 0) {
        const int last = Count() - 1;
        QWidget* surface = FPages[size_t(last)]->GRFWin();
        FPages.pop_back();
        const bool blocked = PageControl.blockSignals(true);
        PageControl.removeTab(last);
        PageControl.blockSignals(blocked);
        delete surface;
    }
}
