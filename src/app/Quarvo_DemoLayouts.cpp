#include "app/Quarvo_DemoLayouts.h"

#include "app/Quarvo_DemoChartLayouts.h"
#include "app/Quarvo_DemoLayoutKit.h"
#include "app/Quarvo_DemoReportLayouts.h"

#include "core/EQuarvoError.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/TYClass_GraphicObjectLink.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A4 upright in page units (tenths of a millimetre).
constexpr qint32 kA4Wide = 2100, kA4High = 2970;
// The cross section's columns run from here down.
constexpr qint32 kSectionTop = 470, kSectionHigh = 1530;
// The columns of the log run from here down to the legend.
constexpr qint32 kColumnTop = 520, kColumnHigh = 1930;
// The font every text of the layouts names (the drawing tests stand in
// DejaVu Sans for it).
const QString kLayoutFont = QStringLiteral("Arial");

using QuarvoDemoLayoutKit::AddToFrame;

void SetTextFont(TYClass_Font& Font, int Size, bool Bold = false)
{
    Font.SetFontName(kLayoutFont);
    Font.SetFontSize(Size);
    Font.SetFontBold(Bold);
    Font.SetTransparent(true);
}

// A text of the title block; its macros name general-data fields of the
// frame's object ($LONGNAME$).
template <class T>
T* AddTitleText(TYClass_GraphicGroup& Frame, const QString& Text, qint32 X, qint32 Y, qint32 Wide, int Size,
                bool Bold = false)
{
    T* text = AddToFrame<T>(Frame, X, Y, Wide, Size * 9);
    text->TextO()->TextParams()->SetText(Text);
    SetTextFont(*text->TextO()->Font(), Size, Bold);
    return text;
}

// A new layout: its description and page size.
using QuarvoDemoLayoutKit::NewLayout;

// The multi-object frame over a landscape page with a title box: the
// binding hands it the whole query result.
TYClass_MObjectFrame* AddLandscapeMultiFrame(TYClass_Graphic& Doc, const QString& Title)
{
    auto* frame = Doc.GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    frame->SetElementPosition(100, 100, kA4High - 200, kA4Wide - 200);
    frame->GetBasic()->SetLayer(1);
    AddToFrame<TYClass_DrawRectangle>(*frame, 100, 100, kA4High - 200, 200);
    AddTitleText<TYClass_DrawText>(*frame, Title, 140, 140, 1400, 16, true);
    return frame;
}

}  // namespace

QuarvoPtr<TYClass_Graphic> QuarvoCrossSectionLayout()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Cross section"), kA4High, kA4Wide);
    TYClass_MObjectFrame* frame = AddLandscapeMultiFrame(*doc, QStringLiteral("Cross section"));
    // The highest top is the frame's top; the others start lower by the
    // difference of their elevations.
    frame->FrameElevation()->SetAlignElevation(true);

    // Elevations (m) beside the columns, from the highest top down.
    auto* scale = AddToFrame<TYClass_DrawDepthScale>(*frame, 130, kSectionTop, 200, kSectionHigh);
    scale->DrawParam()->Text()->Schriftart()->SetFontName(kLayoutFont);
    scale->DrawParam()->Text()->SetAnzKomma(1);
    scale->DrawParam()->Axis()->SetDirection(dsc_absolute);
    scale->DrawParam()->Axis()->SetAnzahlTeil(4);

    constexpr qint32 columnWide = 780, columnStep = 850;
    for (int i = 0; i < QuarvoCrossSectionColumns; ++i) {
        const qint32 x = 450 + i * columnStep;
        const quint16 object = quint16(i + 1);
        auto* name = AddTitleText<TYClass_DrawVarText>(*frame, QStringLiteral("$LONGNAME$"), x, 340,
                                                       columnWide, 11, true);
        name->GraphicObjectLink()->SetMFrameObjIndex(object);
        auto* log = AddToFrame<TYClass_DrawLog>(*frame, x, kSectionTop, columnWide, kSectionHigh);
        log->GetBasic()->SetElementName(QStringLiteral("Log %1").arg(object));
        log->LogParams()->LogDataSource()->SetMFrameObjIndex(object);
        TYClass_LogText* text = log->LogParams()->LogText();
        text->Schriftart()->SetFontName(kLayoutFont);
        text->Schriftart()->SetFontSize(7);
        text->LogTextOptions()->SetDrawData(true);
        text->LogTextOptions()->SetDrawDepth(true);
        text->LogTextOptions()->SetSetDecimals(true);
        text->LogTextOptions()->SetDecimalsValue(2);
        text->LogTextMacro()->SetTextType(TWB_WhatText::Klartext);
    }
    return doc;
}

QuarvoPtr<TYClass_Graphic> QuarvoSitePlanLayout()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Site plan"), kA4High, kA4Wide);
    AddLandscapeMultiFrame(*doc, QStringLiteral("Site plan"));
    auto* plan = QuarvoCast<TYClass_SitePlan>(doc->MasterSitePlan());
    if (!plan) throw EQuarvoError::CreateStr(QStringLiteral("The layout has no site plan."));
    plan->SetSitePlanName(QStringLiteral("Site plan"));
    plan->SetUseInLayoutOverview(true);
    TYClass_SitePlanParams& p = *plan->SitePlanParams();
    // The page stays A4 landscape: the plan takes the map size below it
    // and chooses the scale that fits the locations into it.
    p.SetKonfigurePage(false);
    p.SetKonfigureProjection(false);
    p.SetXPosition(300);
    p.SetYPosition(450);
    p.SetDefineMapSize(true);
    p.SetMapSizeX(kA4High - 600);
    p.SetMapSizeY(kA4Wide - 700);
    // The extent rounded to whole 50 m, with a grid line every 50 m: the
    // grid texts stay round numbers (a fit to a count of grid steps would
    // leave margins, but at odd steps).
    p.SetRoundStep(50);
    TYClass_SitePlanFrame* map = plan->SitePlanScenes()->Scenes().front()->Frame();
    map->Grid()->SetUseStepCount(false);
    map->Grid()->SetGridStep(50);
    map->Grid()->SetDrawHorizontalGrid(true);
    map->Grid()->SetDrawVerticalGrid(true);
    map->GridText()->SetLeftGridText(true);
    map->GridText()->SetBottomGridText(true);
    // Started once, so that every scene has its layer in the stored
    // layout, and stopped: the plan's locations come from the binding.
    plan->SitePlanStartStop();
    plan->SitePlanStartStop();
    return doc;
}

QuarvoPtr<TYClass_Graphic> QuarvoBoreholeLogLayout()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Borehole log"), kA4Wide, kA4High);

    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1900, 2770);
    frame->GetBasic()->SetLayer(1);

    // The title block: the sheet's title and the location's name on the
    // left, its coordinates and elevation on the right.
    AddToFrame<TYClass_DrawRectangle>(*frame, 100, 100, 1900, 340);
    AddTitleText<TYClass_DrawText>(*frame, QStringLiteral("Borehole log"), 140, 130, 900, 16, true);
    AddTitleText<TYClass_DrawVarText>(*frame, QStringLiteral("$LONGNAME$"), 140, 290, 900, 14, true);
    AddTitleText<TYClass_DrawVarText>(*frame, QStringLiteral("Easting: $XCOORD$"), 1100, 140, 860, 10);
    AddTitleText<TYClass_DrawVarText>(*frame, QStringLiteral("Northing: $YCOORD$"), 1100, 230, 860, 10);
    AddTitleText<TYClass_DrawVarText>(*frame, QStringLiteral("Elevation: $ZCOORDB$ m"), 1100, 320, 860, 10);

    // The depth scale left of the column.
    auto* depth = AddToFrame<TYClass_DrawDepthScale>(*frame, 130, kColumnTop, 150, kColumnHigh);
    depth->DrawParam()->Text()->Schriftart()->SetFontName(kLayoutFont);
    depth->DrawParam()->Axis()->SetAnzahlTeil(4);

    // The layer column, master of the frame's depth pages: fills, depth
    // texts on its left, the layer texts of the type's plain text on its right.
    auto* log = AddToFrame<TYClass_DrawLog>(*frame, 430, kColumnTop, 1020, kColumnHigh);
    log->GetBasic()->SetElementName(QStringLiteral("Log"));
    TYClass_LogText* text = log->LogParams()->LogText();
    text->Schriftart()->SetFontName(kLayoutFont);
    text->LogTextOptions()->SetDrawData(true);
    text->LogTextOptions()->SetDrawDepth(true);
    text->LogTextOptions()->SetSetDecimals(true);
    text->LogTextOptions()->SetDecimalsValue(2);
    text->LogTextMacro()->SetTextType(TWB_WhatText::Klartext);

    // The groundwater levels, and the samples with their names and intervals.
    auto* water = AddToFrame<TYClass_DrawGWater>(*frame, 1460, kColumnTop, 200, kColumnHigh);
    water->GWaterParams()->TextOptions()->Schriftart()->SetFontName(kLayoutFont);
    water->GWaterParams()->TextOptions()->SetDrawDepth(true);
    auto* samples = AddToFrame<TYClass_DrawSamples>(*frame, 1670, kColumnTop, 320, kColumnHigh);
    TYClass_SampleText* sampleText = samples->SampleParams()->SampleText();
    sampleText->Schriftart()->SetFontName(kLayoutFont);
    sampleText->SampleTextMacro()->SetTextType(dstmt_user);
    sampleText->SampleTextMacro()->SetTextMacro(QStringLiteral("$INVNAME$ $INVZBEG$-$INVZEND$ m"));

    // The legend of the column's signs below it.
    auto* legend =
        AddToFrame<TYClass_DrawGraphicLegend>(*frame, 130, kColumnTop + kColumnHigh + 60, 1840, 300);
    legend->GraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Log"));
    SetTextFont(*legend->GraphicLegend()->LegendItemStructure()->Font(), 9);
    return doc;
}

QStringList WriteQuarvoDemoLayouts(const QString& LayoutFolder)
{
    const QString folder = QDir::fromNativeSeparators(LayoutFolder);
    if (!QDir().mkpath(folder)) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + folder});
    QStringList written;
    const struct {
        const QString& File;
        QuarvoPtr<TYClass_Graphic> (*Make)();
    } layouts[] = {{QuarvoBoreholeLogLayoutFile, QuarvoBoreholeLogLayout},
                   {QuarvoCrossSectionLayoutFile, QuarvoCrossSectionLayout},
                   {QuarvoSitePlanLayoutFile, QuarvoSitePlanLayout},
                   {QuarvoWaterChemistryLayoutFile, QuarvoWaterChemistryLayout},
                   {QuarvoWaterLevelsLayoutFile, QuarvoWaterLevelsLayout},
                   {QuarvoSamplesGrainSizeLayoutFile, QuarvoSamplesGrainSizeLayout},
                   {QuarvoWaterLevelStatisticsLayoutFile, QuarvoWaterLevelStatisticsLayout}};
    const QDir dir(folder);
    for (const auto& l : layouts)
        if (!QFileInfo::exists(dir.filePath(l.File))) {
            l.Make()->SaveToFile(dir.filePath(l.File));
            written << l.File;
        }
    if (!QFileInfo::exists(dir.filePath(QuarvoLayoutListFile))) {
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        for (const auto& l : layouts)
            list->AddLayout(l.Make());
        list->SaveToFileExt(dir.filePath(QuarvoLayoutListFile));
        written << QuarvoLayoutListFile;
    }
    return written;
}
