/*
 * Builds two ready-made report pages for the demo database, one with the samples and their grain
 * size results and one with water level statistics. Each builder makes an empty A4 page, puts a
 * frame and a title line on it, then stacks named report elements below and returns the finished
 * document to the caller. The helpers hand out plain pointers to parts placed in that document, so
 * they are used only while the builder still holds it. Only layout and macros are set here; no
 * database is opened.
 */
#include "app/Quarvo_DemoReportLayouts.h"

#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoLayoutKit.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "graphics/reports/TYClass_YReport.h"

// Named: the unit shares its build with the other layouts.
namespace DemoReportLayouts {

using QuarvoDemoLayoutKit::kA4Long;
using QuarvoDemoLayoutKit::kA4Short;
// A font every installation has, so that the lines break alike everywhere.
const QString kReportFont = QStringLiteral("DejaVu Sans");

using QuarvoDemoLayoutKit::AddToFrame;

QuarvoPtr<TYClass_Graphic> NewLayout(const QString& ADescription)
{
    return QuarvoDemoLayoutKit::NewLayout(ADescription, kA4Short, kA4Long);
}

TYClass_SObjectFrame* AddPageFrame(TYClass_Graphic& ADoc)
{
    return QuarvoDemoLayoutKit::AddPageFrame(ADoc, kA4Short, kA4Long);
}

// Fixed heading on the left, the object's name on the right. The two boxes span 140 to 1140 and
// 1150 to 1850 across, and both end above 350, where the first report of either page begins.
void AddTitle(TYClass_SObjectFrame& AFrame, const QString& AHeading)
{
    // Generic because the fixed and the variable text are different element classes; both offer
    // the same text and font access.
    const auto text = [](auto* AText, const QString& AValue, int ASize) {
        AText->TextO()->TextParams()->SetText(AValue);
        TYClass_Font* font = AText->TextO()->Font();
        font->SetFontName(kReportFont);
        font->SetFontSize(ASize);
        font->SetFontBold(true);
        font->SetTransparent(true);
    };
    text(AddToFrame<TYClass_DrawText>(AFrame, 140, 130, 1000, 150), AHeading, 16);
    text(AddToFrame<TYClass_DrawVarText>(AFrame, 1150, 140, 700, 130), QStringLiteral("$LONGNAME$"), 14);
}

// Each report starts at 150 and is 1700 wide, so only the vertical place and height vary. The
// element stays in the frame; the caller gets its report to fill in.
TYClass_Report* AddReport(TYClass_SObjectFrame& AFrame, const QString& AName, qint32 AY, qint32 AHigh)
{
    auto* element = AddToFrame<TYClass_DrawReport>(AFrame, 150, AY, 1700, AHigh);
    element->GetBasic()->SetElementName(AName);
    return element->Report();
}

// Appends on the right, so the order of calls is the order of the columns.
void AddColumn(TYClass_Report& AReport, const QString& AMacro, const QString& ATitle, quint16 AWidth,
               quint8 AFormat = 0)
{
    auto* column = AReport.ReportCols()->AddClassToCollection<TYClass_ReportCol>();
    column->TextParams()->SetText(AMacro);
    column->ColParams()->SetColumnTitle(ATitle);
    column->ColParams()->SetColumnWidth(AWidth);
    column->ColParams()->SetCellTextFormat(AFormat);
}

QuarvoPtr<TYClass_Graphic> SamplesGrainSize()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Samples and grain size"));
    TYClass_SObjectFrame* frame = AddPageFrame(*doc);
    AddTitle(*frame, QStringLiteral("Samples and grain size"));

    // The three reports leave gaps of 50: 350 + 700 ends at 1050, the next runs from 1100 to 1600,
    // the last from 1650 to 2750. A taller report means moving those below it.
    TYClass_Report& samples = *AddReport(*frame, QuarvoSamplesReportName, 350, 700);
    samples.SetReportType(grfrp_basic);
    samples.ReportDataSource()->SetDataSource(QuarvoDemoSampleTable);
    // Clears whatever columns the report already holds, so that exactly the four below remain.
    // Their widths, 400 + 400 + 400 + 500, fill the element's 1700.
    samples.ReportCols()->FreeAll();
    AddColumn(samples, QStringLiteral("$INVNAME$"), QStringLiteral("Sample"), 400);
    AddColumn(samples, QStringLiteral("$INVZBEG$"), QStringLiteral("Top [m]"), 400, 2);
    AddColumn(samples, QStringLiteral("$INVZEND$"), QStringLiteral("Bottom [m]"), 400, 2);
    AddColumn(samples, QStringLiteral("$INVTYPE$"), QStringLiteral("Type"), 500);

    TYClass_Report& parameters = *AddReport(*frame, QuarvoGrainParametersReportName, 1100, 500);
    parameters.SetReportType(grfrp_calculated);
    // The calculated kind decides which settings object counts: this one is set up through the
    // main grain configuration, the sieve table below through its own.
    parameters.SetCalcReportType(grfcrp_GrainMain);
    TYClass_ReportGrainConfigMain& main = *parameters.ReportGrainConfigMain();
    main.Font()->SetFontName(kReportFont);
    main.SetWide(1700);
    // One result per line, separated by line breaks; the text between dollar signs is the
    // placeholder, the rest is printed as label and unit.
    main.SetParams(QStringLiteral("d10 = $%GRAINd10$ mm\r\nd30 = $%GRAINd30$ mm\r\nd60 = $%GRAINd60$ mm\r\n"
                                  "U = $%GRAIN_U$\r\nC = $%GRAIN_C$\r\nkf (Hazen) = $%GRAINKf_Hazen$\r\n"
                                  "DIN 18196: $%GRAINDIN18196$"));

    TYClass_Report& sieves = *AddReport(*frame, QuarvoSieveTableReportName, 1650, 1100);
    sieves.SetReportType(grfrp_calculated);
    sieves.SetCalcReportType(grfcrp_GrainF);
    sieves.ReportGrainConfigF()->Font()->SetFontName(kReportFont);
    sieves.ReportGrainConfigF()->FontHeader()->SetFontName(kReportFont);
    sieves.ReportGrainConfigF()->SetDrawHeader(true);
    return doc;
}

QuarvoPtr<TYClass_Graphic> WaterLevelStatistics()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Water level statistics"));
    TYClass_SObjectFrame* frame = AddPageFrame(*doc);
    AddTitle(*frame, QStringLiteral("Water level statistics"));
    TYClass_Report& report = *AddReport(*frame, QuarvoWaterLevelStatisticsReportName, 350, 2400);
    report.SetReportType(grfrp_calculated);
    report.SetCalcReportType(grfcrp_YearStatistic);
    TYClass_ReportYearStat& year = *report.ReportYearStat();
    // The macro is put together from the measurement type's constant, so it follows a change of
    // that name.
    year.SetFormula(QLatin1Char('$') + QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL$"));
    year.SetUserRange(false);
    year.SetStartMonth(1);
    year.Config()->Font()->SetFontName(kReportFont);
    year.Config()->SetDecimals(2);
    return doc;
}

}  // namespace DemoReportLayouts

QuarvoPtr<TYClass_Graphic> QuarvoSamplesGrainSizeLayout()
{
    return DemoReportLayouts::SamplesGrainSize();
}

QuarvoPtr<TYClass_Graphic> QuarvoWaterLevelStatisticsLayout()
{
    return DemoReportLayouts::WaterLevelStatistics();
}
