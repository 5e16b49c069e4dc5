/*
 * Lays the lines of a report out on pages and draws one page, either to a device or into an export
 * parent. A calculation has to come before the drawing: it sizes header and lines, stores the line
 * range of each page in FFlexPages and sets the align offsets and the extent. Drawing then reads
 * these results and breaks no pages itself; it paints the background, the header and the lines in
 * this order. Without data the header alone can be drawn, built from the column definition into
 * FHeaderOnly.
 */
#include "graphics/reports/TYClass_DrawReport.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/reports/Quarvo_ReportComputation.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DrawReport)
QUARVO_ITEMS_IMPL(TYClass_DrawReport)

namespace {

// The width given to a report whose lines or columns add up to less than 1, so that the element
// keeps an extent.
constexpr qint32 kMinReportWide = 50;

// Positions and sizes are added in 64 bits and cut to 32 only here. The lower bound is one above
// the least qint32, so that a result can be negated without overflow.
qint32 Clamped(qint64 Value)
{
    return qint32(std::clamp<qint64>(Value, -2147483647, 2147483647));
}

// Together with DrawsHorizontalLine this decides the grid of a cell: rpct_SimpleLeft has the
// vertical line only, rpct_SimpleBottom the horizontal line only, rpct_Simple and rpct_Picture
// have both.
bool DrawsVerticalLine(TYReportCellType Type)
{
    return Type == rpct_Simple || Type == rpct_SimpleLeft || Type == rpct_Picture;
}

bool DrawsHorizontalLine(TYReportCellType Type)
{
    return Type == rpct_Simple || Type == rpct_SimpleBottom || Type == rpct_SimpleBottomWide ||
           Type == rpct_Picture;
}

// A font whose alignment is the cell's, for the multi-line output that
// places each line by its font's alignment.
class TCellFont {
public:
    TCellFont() : FFont(TY_Quarvo::CreateRoot<TYClass_Font>()) {}
    // The source is copied only when its address differs from the last one, so a run of cells with
    // one font costs one copy. Alignment and angle are set on each call. The reference is to the
    // one shared copy: the next call changes it, so a text must be drawn before the next cell asks
    // for its font.
    TYClass_Font& For(const TYClass_Font& Source, quint8 HorAlign)
    {
        if (FSource != &Source) {
            FFont->AssignClass(&Source);
            FSource = &Source;
        }
        // Left 0, right 2, centre 6 of the stored alignments; text from the top.
        const quint16 flags = HorAlign == 1   ? kTextAlignCenter
                              : HorAlign == 2 ? kTextAlignRight
                                              : kTextAlignLeft;
        FFont->SetTextAlign(flags);
        FFont->SetFontAngle(0);
        return *FFont;
    }
    // The copy was changed for one cell (a link colour).
    void Invalidate() { FSource = nullptr; }

private:
    QuarvoPtr<TYClass_Font> FFont;
    // Compared by address and not read through; null forces a new copy at the next call.
    const TYClass_Font* FSource = nullptr;
};

}  // namespace

void TYClass_DrawReport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DrawReport::InitRuntime()
{
    inherited::InitRuntime();
    // The measurer and its cache stay here, as their heights depend on font, width and text and
    // not on the report shown. DoneRuntime releases them.
    FGraphicDrawReport.reset();
    FHeaderOnly.reset();
    FFlexPages.Clear();
    LastPluginError.clear();
    HorizontalAlignOffset = 0;
    VerticalAlignOffset = 0;
}

void TYClass_DrawReport::DoneRuntime()
{
    FGraphicDrawReport.reset();
    FHeaderOnly.reset();
    // The cache holds a plain pointer to the measurer without owning it, so it goes first.
    FCache.reset();
    FMeasurer.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawReport::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetIdent(YLOT_DrawReport);
}

// An element without a basic part, or with an empty name, answers with the same resource text as
// GetObjName.
QString TYClass_DrawReport::GetUserClassName() const
{
    const TYClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResString(3033) : name;
}

QString TYClass_DrawReport::GetObjName() const
{
    return GetResString(3033);
}

// Takes over the ownership of the report. The page ranges in FFlexPages still belong to the former
// report until CalcDrawWith has run, so a calculation has to follow before a page is drawn.
void TYClass_DrawReport::SetGraphicDrawReport(QuarvoPtr<TYClass_GraphicDrawReport> AReport)
{
    FGraphicDrawReport = std::move(AReport);
    Runtime.CalcOK = false;
}

void TYClass_DrawReport::REPORT_SetDataSource(const QString& DataSourceDesc)
{
    Report()->ReportDataSource()->SetDataSource(DataSourceDesc);
}

// Replaces the whole column list: one new column for each macro, in the order of the list. An
// empty list leaves the report without columns.
void TYClass_DrawReport::DATA_DefineCols(const QStringList& Macros)
{
    Report()->ReportColsDef()->SetColumDefinitionType(rcdft_Manually);
    TYClass_ReportCols& columns = *Report()->ReportCols();
    columns.FreeAll();
    for (const QString& macro : Macros)
        columns.AddClassToCollection<TYClass_ReportCol>()->TextParams()->SetText(macro);
}

// The rows follow the current line list, so after a pagination the caption copies put on later
// pages are among them. The flag beside a text comes from the format of its column, not from the
// cell. Without a drawn report the result is empty.
std::vector<TQuarvoReportRow> TYClass_DrawReport::REPORT_GetContent() const
{
    std::vector<TQuarvoReportRow> rows;
    if (!FGraphicDrawReport) return rows;
    const TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    rows.reserve(size_t(drawn.LineCount()));
    for (int r = 0; r < drawn.LineCount(); ++r) {
        const TYClass_YReportCells& cells = *drawn.LineAt(r)->Cells();
        TQuarvoReportRow row;
        for (int c = 0; c < cells.Count(); ++c)
            row.push_back({cells.CellAt(c)->CellText(), drawn.GetCellFormat(c) == 2});
        rows.push_back(std::move(row));
    }
    return rows;
}

// Records are appended to those already in the table, and cell c goes to field c by position. A
// line with fewer cells than fields leaves the remaining fields unset.
void TYClass_DrawReport::GetContentTable(TYClass_Table& Table) const
{
    if (!FGraphicDrawReport) return;
    const int fields = Table.FieldDefs()->Count();
    for (int r = 0; r < FGraphicDrawReport->LineCount(); ++r) {
        const TYClass_YReportCells& cells = *FGraphicDrawReport->LineAt(r)->Cells();
        TYClass_Record* record = Table.AppendRecord();
        // A line of more cells than the table has fields keeps only those.
        for (int c = 0; c < cells.Count() && c < fields; ++c)
            record->SetValue(c, cells.CellAt(c)->CellText());
    }
}

TQuarvoReportMargins TYClass_DrawReport::Margins() const
{
    const TYClass_ReportLayout& layout = *Report()->ReportLayout();
    return {layout.LeftMargin(), layout.TopMargin(), layout.RightMargin(), layout.BottomMargin()};
}

// Pages count from 1, and APage may be changed: a one-page report with SinglePageContinue answers
// page 5 with its page 1 and writes 1 back. A report of three pages refuses page 5 and leaves
// APage as it was.
bool TYClass_DrawReport::CheckDrawReport(qint32& APage) const
{
    if (APage >= 1 && APage <= FFlexPages.PageCount) return true;
    if (FFlexPages.PageCount == 1 && Report()->ReportLayout()->SinglePageContinue()) {
        APage = 1;
        return true;
    }
    return false;
}

// Adds the header height of the page and the heights of its lines to the element's top. With a top
// of 100, a first header of 20 and three lines of 10 the end is 150. The vertical align offset is
// not included; DrawPage adds it. Without a report, or for a page that does not exist, the top
// itself comes back.
qint32 TYClass_DrawReport::GetPagePictEnd(qint32 APage) const
{
    const qint32 top = Basic()->YPos();
    qint32 page = APage;
    if (!FGraphicDrawReport || !CheckDrawReport(page)) return top;
    qint64 y =
        qint64(top) + (page == 1 ? FGraphicDrawReport->HeaderHeight1 : FGraphicDrawReport->HeaderHeight2);
    for (qint32 i = FFlexPages.BeginPic(page); i <= FFlexPages.EndPic(page); ++i)
        if (const TYClass_YReportLine* line = FGraphicDrawReport->LineAt(i)) y += line->GraphicLineHeight;
    return Clamped(y);
}

TQuarvoReportTextMeasureCache& TYClass_DrawReport::MeasureCache()
{
    // Made at the first use: the screen's context is asked for only then.
    if (!FMeasurer) {
        FMeasurer = std::make_unique<TQuarvoReportTextMeasurer>();
        FCache = std::make_unique<TQuarvoReportTextMeasureCache>(*FMeasurer);
    }
    return *FCache;
}

// The layout measures through MeasureCache and not on CalcDC, so the page breaks do not depend on
// the device passed in.
void TYClass_DrawReport::CalcDraw(TQuarvoDC& CalcDC)
{
    CalcDrawWith(MeasureCache());
    inherited::CalcDraw(CalcDC);
    FrameCALC_ChildUpdated(this, YLPU_NoMaster);
}

// The order of the steps matters: column widths are prepared before heights are measured, because
// they decide where texts wrap. The pages need the header heights, and the extent needs the final
// width and the horizontal offset. Any measurer will do, so the layout can also run on fixed
// metrics.
void TYClass_DrawReport::CalcDrawWith(IQuarvoReportTextMeasurer& Measurer)
{
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    FFlexPages.Clear();
    HorizontalAlignOffset = 0;
    VerticalAlignOffset = 0;
    TYClass_Report& report = *Report();
    if (FGraphicDrawReport && !report.IsReportPlugin()) {
        report.PrepareColWide();
        FGraphicDrawReport->RefreshColumnDefaults(*report.ReportCols());
    }
    if (HasPict()) {
        const TQuarvoReportMargins margins = Margins();
        FGraphicDrawReport->CalculateHeaderHeight(Measurer, margins);
        PaginateLines(Measurer, margins);
        // After a page limit error CalcOK stays false, though the ranges of the pages built so far
        // remain in FFlexPages.
        Runtime.CalcOK = Runtime.CalcError == 0;
        qint32 widest = 0;
        for (int i = 0; i < FGraphicDrawReport->LineCount(); ++i)
            widest = std::max(widest, FGraphicDrawReport->LineAt(i)->GraphicLineWidth);
        Basic()->SetXWide(widest < 1 ? kMinReportWide : widest);
        // At this point VerticalAlignOffset holds the free height that PaginateLines left in it.
        // It is passed by value, so the method can reset the member to 0 before it uses the
        // number.
        ComputeAlignOffsets(VerticalAlignOffset);
    } else if (DrawHeadersWithoutData()) {
        report.PrepareColWide();
        const qint64 sum = report.ReportCols()->GetSumColWidthDynamic(0);
        Basic()->SetXWide(sum < 1 ? kMinReportWide : Clamped(sum));
    }
    SetExtention();
    CalcWorldCoord();
}

// Adds line heights to the header height until a line no longer fits, then closes the page before
// that line. With a page height of 100, a first header of 20, a later header of 10 and lines of
// 30, page 1 takes two lines (80), as a third would make 110. Page 2 starts at 10 and takes three
// lines, exactly 100. Returns false when the page limit stopped it.
bool TYClass_DrawReport::PaginateLines(IQuarvoReportTextMeasurer& Measurer,
                                       const TQuarvoReportMargins& AMargins)
{
    TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    // The caption copies of an earlier calculation go first; otherwise each run would add its
    // copies to the old ones and count them as lines of the report.
    drawn.RemoveInsertedDynCaptions();
    const qint64 pageHeight = Basic()->YWide();
    TYClass_YReportLines& lines = *drawn.GetLines();

    // The lines of the pages are collected into a new list: a repeated
    // caption is put in front of each page's first line as the list is
    // built, never inserted into the middle of the old one.
    std::vector<QuarvoPtr<TY_Object>> source;
    source.reserve(size_t(lines.Count()));
    // Taken from the end, so that no remaining line has to move up; the reversal afterwards
    // restores the order.
    while (lines.Count() > 0)
        source.push_back(lines.AtDelete(lines.Count() - 1));
    std::reverse(source.begin(), source.end());

    std::vector<TPagePictRange> pages;
    qint32 pageBegin = 0;
    qint64 used = drawn.HeaderHeight1;
    bool pageStart = true;
    // Only inserted captions stand before the line on its page: the line
    // counts as the page's first, or a caption and a line higher than the
    // page together would open page after page.
    bool onlyCaptionsBefore = true;
    const TYClass_YReportLine* repeatCaption = nullptr;
    bool stopped = false;
    // Pages are counted before they are built: the page after the limit is
    // an error before its lines are taken.
    const auto beginPage = [&](qint32 AtLine) {
        // Ranges include both ends, so the closed page ends one line before AtLine. The last page
        // of a report is not closed here but after the loop. Were the limit 3, closing the third
        // page here would mean that a fourth is needed, and the loop stops; a report ending on
        // page 3 passes.
        pages.push_back({pageBegin, AtLine - 1});
        if (qint32(pages.size()) >= kMaxDrawReportPages) {
            stopped = true;
            return;
        }
        pageBegin = AtLine;
        used = drawn.HeaderHeight2;
        pageStart = true;
        onlyCaptionsBefore = true;
    };

    // The lines are sized in the new list so that CalculateSizeOfLine
    // (which works by index) sees them at their final place.
    const auto appendAndSize = [&](QuarvoPtr<TY_Object> Item) -> TYClass_YReportLine* {
        lines.Insert(std::move(Item));
        return drawn.CalculateSizeOfLine(lines.Count() - 1, Measurer, AMargins);
    };

    size_t next = 0;
    // The counter next moves on only when a line has kept its place. A line that does not fit goes
    // back to source and is sized again as the first line of the next page.
    while (next < source.size() && !stopped) {
        TYClass_YReportLine* line = appendAndSize(std::move(source[next]));
        const qint32 index = lines.Count() - 1;
        // From here on the latest such line is the one repeated. If it does not fit and is offered
        // again on the next page, repeatCaption already points to it, and the test below then puts
        // no copy in front of it.
        if (line->IsRepeatDynCaption) repeatCaption = line;
        if (!line->IsNewPageLine) {
            // A page that opens with a dynamic caption of its own gets no copy, neither before
            // this line nor later, because pageStart is false once the line is accepted.
            if (pageStart && repeatCaption && !line->IsDynCaption && repeatCaption != line) {
                // The caption's copy goes before the line: take the line out
                // again, add the copy, then the line.
                QuarvoPtr<TY_Object> self = lines.AtDelete(index);
                auto* copy = static_cast<TYClass_YReportLine*>(lines.AddClassCopyToCollection(repeatCaption));
                // The copy does not pass through CalculateSizeOfLine; it takes over the sizes
                // measured for the caption itself.
                copy->GraphicLineHeight = repeatCaption->GraphicLineHeight;
                copy->GraphicLineWidth = repeatCaption->GraphicLineWidth;
                // Marks the copy as no line of the source, so that the next calculation can take
                // it out again.
                copy->InsertedDynCaption = true;
                used += copy->GraphicLineHeight;
                lines.Insert(std::move(self));
                line = lines.LineAt(lines.Count() - 1);
                pageStart = false;
            }
            // Taken anew, because a caption copy in front has moved the line one place beyond
            // index.
            const qint32 at = lines.Count() - 1;
            // A line higher than the page is cut to the page height: 250 becomes 100 on a page of
            // 100. Together with a header it still exceeds the page, and then stays only as the
            // page's first line.
            if (line->GraphicLineHeight > pageHeight) line->GraphicLineHeight = qint32(pageHeight);
            used += line->GraphicLineHeight;
            // A line that fills the page exactly still fits. The first line of a page is accepted
            // whatever its height, or the loop would open pages for it without end.
            if (pageHeight >= used || at == pageBegin || onlyCaptionsBefore) {
                pageStart = false;
                onlyCaptionsBefore = false;
                ++next;
            } else {
                // The line opens the next page: taken back and offered again.
                source[next] = lines.AtDelete(at);
                // The variable used still counts the line taken back; opening the page replaces it
                // with the height of the later header.
                beginPage(at);
            }
        } else {
            // A break that is not the last line opens the next page with itself.
            ++next;
            // The counter has already moved past the break, so the first test asks whether a line
            // follows. The second keeps a break at the very start of the report from closing an
            // empty first page: its index 0 is not above pageBegin 0.
            if (next < source.size() && index > pageBegin) beginPage(index);
        }
    }
    if (stopped) {
        // The lines not reached stay in the report, after the ones paged.
        for (; next < source.size(); ++next)
            if (source[next]) lines.Insert(std::move(source[next]));
        // The lines put back above belong to no page range. This error makes CalcDrawWith leave
        // CalcOK false.
        Runtime.CalcError = kDrawReportPageLimitError;
    } else {
        // A report without lines gets the range 0 to -1, an empty page over which the drawing
        // loops do not run.
        pages.push_back({pageBegin, lines.Count() - 1});
    }
    FFlexPages.PagePictures = std::move(pages);
    FFlexPages.PageCount = std::max<qint32>(1, qint32(FFlexPages.PagePictures.size()));
    VerticalAlignOffset = Clamped(pageHeight - used);
    return !stopped;
}

// Offsets apply to basic reports only; other types keep 0 in both directions.
void TYClass_DrawReport::ComputeAlignOffsets(qint32 FreeHeight)
{
    HorizontalAlignOffset = 0;
    VerticalAlignOffset = 0;
    const TYClass_Report& report = *Report();
    if (report.ReportType() != grfrp_basic) return;
    const TYClass_ReportColsDef& def = *report.ReportColsDef();
    // The shift is the width that the empty columns would have taken. Two empty columns of 300 and
    // 201 give 501: a right-aligned report moves by 501, a centred one by 250. With a fixed report
    // width there is no shift.
    if (!def.UseReportWidthFixed() && def.ReportHorizontalAlign() != rha_Left) {
        qint64 removed = 0;
        const TYClass_ReportCols& columns = *report.ReportCols();
        for (int i = 0; i < columns.Count(); ++i)
            if (const TYClass_ReportCol* column = columns.ColumnAt(i);
                column && column->ColParams()->IsEmptyColumn)
                removed += column->ColParams()->ColumnWidthDynamic;
        // Integer halves toward zero, as the widths are whole world units.
        HorizontalAlignOffset = Clamped(def.ReportHorizontalAlign() == rha_Center ? removed / 2 : removed);
    }
    // Only a report of one page is moved down. With a free height of 30 a centred report moves by
    // 15, and one aligned to the bottom by 30.
    if (FFlexPages.PageCount == 1 && def.ReportVerticalAlign() != rva_Top)
        VerticalAlignOffset = def.ReportVerticalAlign() == rva_Center ? FreeHeight / 2 : FreeHeight;
}

// The extent follows the horizontal offset but not the vertical one, and its bottom is the page
// height below YPos, not the end of the lines. Without a basic part the former extent stays.
void TYClass_DrawReport::SetExtention()
{
    const TYClass_GraphicBasic* b = GetBasic();
    if (!b) return;
    const qint64 left = qint64(b->XPos()) + HorizontalAlignOffset;
    Runtime.ExtR = TIntRect{Clamped(left), b->YPos(), Clamped(left + b->XWide()),
                            Clamped(qint64(b->YPos()) + b->YWide())};
    Runtime.ScreenRefreshRectangle = Runtime.ExtR;
}

void TYClass_DrawReport::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      TYL_DrawOptions DrawOpt)
{
    if (!CanDrawReport() && !DrawHeadersWithoutData()) {
        // The coloured rectangle needs a device and an option that asks for it; otherwise a report
        // that cannot be drawn leaves nothing behind.
        if (DrawDC && DrawOptionsNoData(DrawOpt)) {
            // Blue without a database, red for lines that could not be laid
            // out, magenta for a report without lines.
            const TWinColor color = !GetDATA_Database() ? WinRGB(0, 0, 255)
                                    : HasPict()         ? WinRGB(255, 0, 0)
                                                        : WinRGB(255, 0, 255);
            DrawErrorFaks(*DrawDC, World, color);
        }
        return;
    }
    // A local copy, because CheckDrawReport may turn it into page 1. A page out of range draws
    // nothing.
    qint32 page = GetGraphActPage();
    if (!CheckDrawReport(page)) return;
    DrawPage(DrawDC, ParentClass, World, page);
}

void TYClass_DrawReport::DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                  qint32 APage)
{
    // With a parent the shapes go into its export block, and the calls below get a null device, so
    // that nothing is drawn twice. If there is no block for the parent, the page is left out.
    TY_Quarvo* target = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
    if (ParentClass && !target) return;
    const TYClass_GraphicBasic& basic = *Basic();
    const bool withData = CanDrawReport();
    TYClass_GraphicDrawReport* drawn = withData ? FGraphicDrawReport.get() : nullptr;
    if (!drawn) {
        // The header of the definition's columns alone.
        FHeaderOnly = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        // The order counts: the column defaults take over the prepared widths, and the header
        // height can be measured only when columns and header are in place. The result is kept in
        // the member because drawn points into it until the end of the method.
        Report()->PrepareColWide();
        FHeaderOnly->RefreshColumnDefaults(*Report()->ReportCols());
        FHeaderOnly->RefreshHeader(*Report()->ReportHeader());
        FHeaderOnly->CalculateHeaderHeight(MeasureCache(), Margins());
        drawn = FHeaderOnly.get();
    }
    // Lines, header and background of page 1 move down by the same offset, so they stay together.
    // With a YPos of 100, a header of 20 and an offset of 15 the body starts at 135.
    const qint32 vOffset = APage == 1 ? VerticalAlignOffset : 0;
    const qint32 left = Clamped(qint64(basic.XPos()) + HorizontalAlignOffset);
    const qint32 right = Clamped(qint64(left) + basic.XWide());
    const qint32 bodyTop = Clamped(
        qint64(basic.YPos()) + (APage == 1 ? qint64(drawn->HeaderHeight1) + vOffset : drawn->HeaderHeight2));
    if (withData) {
        const qint32 bottom = Clamped(qint64(GetPagePictEnd(APage)) + vOffset);
        const TYClass_GraphicSign& sign = *Report()->ReportLayout()->BackGround();
        // The background lies behind the lines only, not behind the header, and is left out when
        // the page has no height to fill. It is drawn first, so that the header and lines painted
        // later stay on top.
        if (bottom > bodyTop && !sign.IsEmptySign()) {
            auto background = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            background->GetSign()->AssignClass(&sign);
            // Style 0 means no outline, so the filled area gets no frame of its own.
            background->GetOutLine()->SetStyle(0);
            background->DrawRectangle(target ? nullptr : DrawDC, target, World, ElementLayer(), left, bodyTop,
                                      right, bottom, false);
        }
    }
    const TYClass_YReportHeader& header = *drawn->GetHeader();
    if (header.DrawHeader() && (header.RepeatHeader() || APage == 1))
        DrawHeader(target ? nullptr : DrawDC, target, World, *drawn, Clamped(qint64(basic.YPos()) + vOffset),
                   left, right);
    if (withData) DrawLines(target ? nullptr : DrawDC, target, World, *drawn, APage, bodyTop, left);
}

void TYClass_DrawReport::DrawHeader(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    const TYClass_GraphicDrawReport& AReport, qint32 Top, qint32 Left,
                                    qint32 Right)
{
    const TYClass_YReportHeader& header = *AReport.GetHeader();
    const qint32 bottom = Clamped(qint64(Top) + AReport.HeaderHeight1);
    header.Design()->DrawRectangle(DrawDC, ParentClass, World, ElementLayer(), Left, Top, Right, bottom,
                                   false);
    const TQuarvoReportMargins margins = Margins();
    TCellFont cellFont;
    const TYClass_YReportColumnDefaults& defaults = *AReport.GetColumnDefaults();
    // The visible columns are gathered first so that the loop knows which one is last. An empty
    // column at the end then leaves no separator hanging after the last title.
    std::vector<int> shown;
    for (int i = 0; i < defaults.Count(); ++i)
        if (!defaults.DefaultAt(i)->ColParams()->IsEmptyColumn) shown.push_back(i);
    qint64 x = Left;
    for (size_t n = 0; n < shown.size(); ++n) {
        const TYClass_ReportColParams& params = *defaults.DefaultAt(shown[n])->ColParams();
        const qint64 width = params.ColumnWidthDynamic;
        const QString title = params.GetFinalTitle();
        if (!title.isEmpty()) {
            // The header font's alignment is translated into the codes 0, 1 and 2, because the
            // copy's own alignment flags are overwritten by For.
            TYClass_Font& font = cellFont.For(*header.Font(), header.Font()->TextAlignCenter()  ? 1
                                                              : header.Font()->TextAlignRight() ? 2
                                                                                                : 0);
            const qint64 textLeft = x + margins.Left, textRight = x + width - margins.Right;
            // The anchor is the point at which the font's alignment places the text. For a column
            // from 0 to 200 with margins of 10 it is 10 for left, 100 for centre and 190 for
            // right.
            const qint64 anchor = font.TextAlignCenter()  ? (textLeft + textRight) / 2
                                  : font.TextAlignRight() ? textRight
                                                          : textLeft;
            const qint32 px = World.ConWX(double(anchor));
            // The area is open to the right and below, so a title is not wrapped at its column's
            // width.
            TIntRect area{px, World.ConWY(double(Top) + margins.Top), 2147483647, 2147483647};
            // The device is null during an export; the font is then neither selected nor released.
            if (DrawDC) SelectFont(font, &World, *DrawDC, true, false);
            DrawMultiLineText(font, DrawDC, World, ParentClass, ElementLayer(), title, TIntRect{}, area,
                              false, 0, 0, 1, 1, nullptr);
            if (DrawDC) ReleaseFont(font, *DrawDC);
        }
        x += width;
        if (n + 1 < shown.size())
            header.Lines()->DrawWorld(DrawDC, ParentClass, World, ElementLayer(), double(x), double(Top),
                                      double(x), double(bottom));
    }
}

void TYClass_DrawReport::DrawLines(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   TYClass_GraphicDrawReport& AReport, qint32 APage, qint32 Top, qint32 Left)
{
    const TQuarvoReportMargins margins = Margins();
    const TYClass_ReportLayout& layout = *Report()->ReportLayout();
    const TYClass_Line& verLines = *layout.VerLines();
    const TYClass_Line& horLines = *layout.HorLines();
    const quint8 layer = ElementLayer();
    // At least one world unit, also where a pixel is smaller than that, so that the insets below
    // do not vanish.
    const qint32 onePixel = std::max<qint32>(1, qint32(World.ConToW(1)));
    TCellFont cellFont;
    qint64 y = Top;
    const qint32 first = FFlexPages.BeginPic(APage), last = FFlexPages.EndPic(APage);
    for (qint32 r = first; r <= last; ++r) {
        const TYClass_YReportLine* line = AReport.LineAt(r);
        // A missing line takes no height, as in GetPagePictEnd, so the background and the lines
        // end at the same place.
        if (!line) continue;
        const qint64 height = line->GraphicLineHeight;
        qint64 x = Left;
        const TYClass_YReportCells& cells = *line->Cells();
        for (int c = 0; c < cells.Count(); ++c) {
            // A hidden column is skipped before x moves, so the next visible cell closes the gap.
            if (!AReport.IsColumnShown(c)) continue;
            TYClass_YReportCell* cell = cells.CellAt(c);
            const qint64 width = AReport.GetCellWide(c, cell);
            const TYReportCellType type = cell->CellType();
            const TYClass_YReportColumnDefault* def = AReport.GetColumnDefault(c);
            // The background of a designed cell, inside the grid lines.
            if (TYClass_GraphicCellDesign* design = cell->CellDesign()) {
                TYClass_SignOutLine& back = *design->BackGround();
                // The grid lines of the cells to the left and above are already drawn, so the fill
                // starts one pixel further in to leave them visible. For x 100, width 200 and a
                // pixel of 3 it runs from 103 to 300, or to 297 with an outline. A
                // rpct_SimpleBottomWide cell is filled from 100 to 300.
                const bool outlined = back.GetOutLine()->Style() != 0 && type != rpct_SimpleBottomWide;
                const qint64 inset = type == rpct_SimpleBottomWide ? 0 : onePixel;
                back.DrawRectangle(DrawDC, ParentClass, World, layer, double(x + inset), double(y + inset),
                                   double(x + width - (outlined ? onePixel : 0)),
                                   double(y + height - (outlined ? onePixel : 0)), false);
            }
            if (type == rpct_Picture) {
                // The archive's documents are not reached from here: a picture
                // cell with a document shows its placeholder frame, so the
                // report keeps its place.
                if (!cell->CellDocumentName().isEmpty()) {
                    // Without automatic row height the placeholder keeps to the column's minimum
                    // height. If a neighbour's text makes the row 400 high and the minimum is 150,
                    // the placeholder takes the upper 150.
                    qint64 ph = height;
                    if (def && !def->ColParams()->AutoRowHeight() && ph > def->ColParams()->MinRowHeight())
                        ph = def->ColParams()->MinRowHeight();
                    const qint64 l = x + margins.Left + onePixel, t = y + margins.Top + onePixel;
                    const qint64 rr = x + width - margins.Right - onePixel,
                                 b = y + ph - margins.Bottom - onePixel;
                    // Margins may use up the whole of a small cell; nothing is drawn then.
                    if (rr > l && b > t) {
                        // Two diagonals from corner to corner, in the style of the horizontal grid
                        // lines.
                        horLines.DrawWorld(DrawDC, ParentClass, World, layer, double(l), double(t),
                                           double(rr), double(b));
                        horLines.DrawWorld(DrawDC, ParentClass, World, layer, double(l), double(b),
                                           double(rr), double(t));
                    }
                }
            } else if (type != rpct_EmptyLine && !cell->CellText().isEmpty()) {
                // A cell's own design goes before the column default, and the alignments below
                // come from the same side as the font. With neither of them the text is left out.
                const TYClass_Font* source =
                    cell->CellDesign() ? cell->CellDesign()->Font() : (def ? def->Font() : nullptr);
                if (source) {
                    const quint8 hor = cell->CellDesign() ? source->SpecialHorAlign()
                                                          : (def ? def->ColParams()->HorAlign() : 0);
                    const quint8 ver = cell->CellDesign() ? source->SpecialVerAlign()
                                                          : (def ? def->ColParams()->VerAlign() : 0);
                    TYClass_Font& font = cellFont.For(*source, hor);
                    if (cell->HasTrueLink) {
                        font.SetFontColor(quint32(cell->TrueLinkColor));
                        // Without this the next cell with the same source font would keep the link
                        // colour.
                        cellFont.Invalidate();
                    }
                    const qint32 textWidth = Clamped(width - margins.Left - margins.Right);
                    qint64 textTop = y + margins.Top;
                    // Only centred and bottom-aligned texts need their height. For a row at 500
                    // that is 100 high, a text of 40 and a bottom margin of 5, centred text starts
                    // at 530 and bottom text at 555. Centring does not count the margins.
                    if (ver != 0) {
                        qint32 textHeight = 0;
                        // Asked before the font is selected into DrawDC, because measuring may
                        // select the same font into the measurer's own context. The cache exists
                        // only once MeasureCache has been called; until then the height counts as
                        // 0.
                        if (FCache) textHeight = FCache->TextHeight(font, cell->CellText(), textWidth, true);
                        textTop = ver == 1 ? y + (height - textHeight) / 2
                                           : y + height - margins.Bottom - textHeight;
                    }
                    const qint64 textLeft = x + margins.Left, textRight = x + width - margins.Right;
                    const qint64 anchor = hor == 1   ? (textLeft + textRight) / 2
                                          : hor == 2 ? textRight
                                                     : textLeft;
                    const qint32 px = World.ConWX(double(anchor));
                    // Uses the same lower limit of one pixel as the measurer, so a column narrower
                    // than its margins wraps alike in both.
                    const qint32 widthPx = std::max(1, World.ConWS(textWidth));
                    // Each line is placed at its anchor by the font's alignment;
                    // the width only sets where the lines wrap.
                    TIntRect area{px, World.ConWY(double(textTop)), px + widthPx, 2147483647};
                    if (DrawDC) SelectFont(font, &World, *DrawDC, true, false);
                    DrawMultiLineText(font, DrawDC, World, ParentClass, layer, cell->CellText(), TIntRect{},
                                      area, false, 0, 0, 1, 1, nullptr);
                    if (DrawDC) ReleaseFont(font, *DrawDC);
                }
            }
            // Drawn after the cell's background and text, at its right edge; the last cell of a
            // line has none.
            if (DrawsVerticalLine(type) && c + 1 < cells.Count())
                verLines.DrawWorld(DrawDC, ParentClass, World, layer, double(x + width), double(y),
                                   double(x + width), double(y + height));
            // The last line of a page gets no line below it, so the grid leaves the lower edge
            // open.
            if (DrawsHorizontalLine(type) && r < last)
                horLines.DrawWorld(DrawDC, ParentClass, World, layer, double(x), double(y + height),
                                   double(x + width), double(y + height));
            x += width;
        }
        y += height;
    }
}
