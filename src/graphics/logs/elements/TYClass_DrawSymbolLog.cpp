/*
 * Draws a column of symbols beside a borehole log, each over the depth interval of its picture and
 * scaled by the pages of another element, the master. CreateElementPictures reads the object's
 * layer table and leaves corrected pictures in FSymbolLogPictures, or null if there is nothing to
 * show. CalcDraw then sets CalcOK from those pictures and the master's state, so the master has to
 * be calculated first. DrawToDevice draws the symbols or, without CalcOK, a coloured box that
 * tells the reason. FLanguageID, set along with the pictures, selects the same sign and symbol
 * tables for drawing and legend.
 */
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/Quarvo_LogFrameObject.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DrawSymbolLog)
QUARVO_ITEMS_IMPL(TYClass_DrawSymbolLog)

namespace {

// "The object contains no extra information in the chosen layer table."
constexpr quint16 kNoPicturesProblem = 1508;

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawSymbolLog::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawSymbolLog);
}

void TYClass_DrawSymbolLog::InitRuntime()
{
    inherited::InitRuntime();
    FSymbolLogPictures.reset();
    FLanguageID = 0;
}

void TYClass_DrawSymbolLog::DoneRuntime()
{
    // The pictures are released before the base class takes down its own run-time state.
    FSymbolLogPictures.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawSymbolLog::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set again here, so the column ends up with its own ident whatever the loaded data brought
    // along.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawSymbolLog);
}

TY_Quarvo* TYClass_DrawSymbolLog::TreeViewUI_DefaultClass()
{
    return SymbolLog() ? SymbolLog()->SymbolLogDataSource() : nullptr;
}

void TYClass_DrawSymbolLog::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    // The frame object check reports first. Its result is replaced only if an object is loaded and
    // no pictures came out of it; with pictures present and a failed master it stays.
    GetProblemInfoFrameObjects(ProblemInfo);
    if (DATA_GetObject() && !Runtime.CalcOK && !FSymbolLogPictures) {
        ProblemInfo.TheProblem = kNoPicturesProblem;
        ProblemInfo.TheLoesung = 0;
    }
}

void TYClass_DrawSymbolLog::CheckStyle()
{
    // Vertical placement follows the depths on the master's page, so the user may not move or
    // stretch the column in that direction.
    RemoveStyle(kStyleCanMoveV | kStyleCanScaleV);
}

// ---- Data ---------------------------------------------------------------------------------------

TYClass_LoadedQuarvoObject* TYClass_DrawSymbolLog::DATA_GetObject() const
{
    return LogColumnObject(*this, SymbolLog() ? SymbolLog()->SymbolLogDataSource() : nullptr);
}

TYClass_QuarvoObject* TYClass_DrawSymbolLog::SymbolLogObject() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

void TYClass_DrawSymbolLog::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    AddLogColumnFrameObject(*this, SymbolLog() ? SymbolLog()->SymbolLogDataSource() : nullptr, IDList);
}

void TYClass_DrawSymbolLog::ClearElementPictures()
{
    FSymbolLogPictures.reset();
}

void TYClass_DrawSymbolLog::CreateElementPictures()
{
    // Cleared before any early return, so pictures of a former object or table cannot survive a
    // failed attempt.
    FSymbolLogPictures.reset();
    TYClass_QuarvoObject* object = SymbolLogObject();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    if (!object || !graphics || !SymbolLog()) return;
    const TYClass_SymbolLogDataSource* source = SymbolLog()->SymbolLogDataSource();
    const QString sourceDesc = GetFinalLogDataSourceDesc(source->DataSource());
    const TYClass_TableStructure* structure =
        object->TABLES_FindDataStructure(GetFinalLogDataTableDesc(source->DataSource()));
    if (!structure) return;
    const TYClass_TableDescription* description = structure->Description();
    // A translation type chosen in the data source wins; 0 means none chosen and falls back to the
    // table's language, or to 0 without a description.
    FLanguageID = source->SymbolLogTRC() != 0 ? source->SymbolLogTRC()
                                              : (description ? qint32(description->Tab_Language()) : 0);
    // Filled in a local object and handed to the member only at the end, so the member never holds
    // a half-built list.
    auto pictures = std::make_unique<TYOG_SymbolLogPictures>();
    bool made = false;
    try {
        // The values are clamped before they are narrowed: a group code of 300 becomes 255, where
        // a plain cast would wrap it to 44. FLanguageID itself keeps its unclamped value.
        made = graphics->LAYERS_CalcSymbolLogPictures(
            *object, sourceDesc, quint8(std::clamp<qint32>(source->GroupCode(), 0, 255)),
            source->UseComponentData(), *pictures, quint16(std::clamp<qint32>(FLanguageID, 0, 65535)));
    } catch (const EPlatformError& E) {
        // The error is recorded and treated as no pictures, so one unreadable table does not stop
        // the rest of the calculation.
        INFO_AddGraphicException(E);
        made = false;
    }
    // An empty list counts as none, which lets the other methods test the pointer alone.
    if (!made || pictures->IsEmpty()) return;
    // The angle and depth factors are applied before the elevation shift below, so the shift
    // itself is not multiplied by them.
    if (UseAngleInGraphic()) pictures->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) pictures->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double maxElevation = 0;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    // Objects are lined up by elevation: with a maximum of 120 and an own elevation of 100 the
    // pictures are shifted by 20. The object at the maximum needs no shift.
    if (loaded && DATA_MFrameUseElevation(maxElevation)) {
        const double elevation = loaded->Elevation();
        // A missing elevation leaves the object where it is.
        if (std::isfinite(elevation) && elevation != 9999 && std::isfinite(maxElevation) &&
            maxElevation != elevation)
            pictures->RecalcElevation(maxElevation - elevation);
    }
    FSymbolLogPictures = std::move(pictures);
}

qint32 TYClass_DrawSymbolLog::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                           double& ObjYEnd)
{
    // -1 means that no width was asked for. Any smaller wish is raised to kMinWide as well.
    ObjXWide = std::max(AUserWide == -1 ? kMinWide : AUserWide, kMinWide);
    ObjYBeg = 0;
    ObjYEnd = 0;
    return HasPict() ? 1 : 0;
}

void TYClass_DrawSymbolLog::SignTables(QString& SignTable, QString& SymbolTable) const
{
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(FLanguageID, SignTable, SymbolTable);
    // Each table falls back on its own, so a translation type that names just one of them keeps
    // that one.
    if (SignTable.isEmpty()) SignTable = QStringLiteral("QUARDEF");
    if (SymbolTable.isEmpty()) SymbolTable = QStringLiteral("QUARDEF");
}

void TYClass_DrawSymbolLog::LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems)
{
    if (!DestinationItems || !FSymbolLogPictures || !SymbolLog()) return;
    // ItemTypes is a bit set, one bit per legend item type; this column answers to the consistency
    // bit only.
    if (!(ItemTypes & TLegendItemTypes(1u << legit_Consistency))) return;
    if (!SymbolLog()->SymbolLogDataSource()->ShowInLegend()) return;
    QString signTable, symbolTable;
    SignTables(signTable, symbolTable);
    for (qint32 i = 0; i < FSymbolLogPictures->Count(); ++i)
        DestinationItems->AddConsistencyLegendSymbol(FSymbolLogPictures->At(i)->ConsistencyRefs, signTable,
                                                     *SymbolLog()->LineType());
}

// ---- Calculation --------------------------------------------------------------------------------

void TYClass_DrawSymbolLog::CalcDraw(TQuarvoDC& CalcDC)
{
    // The old screen area is noted before CalcWorldCoord runs, so the place the column leaves gets
    // repainted too.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    // Without pictures CalcOK stays false and CalcError stays 0. With pictures the error is 1 if
    // another element is master but was not calculated, and 10 if there is no master or the column
    // is the master itself.
    if (FSymbolLogPictures) {
        const TYClass_GraphicElementar* master = CALC_GetMaster();
        if (master && master != this && master->Runtime.CalcOK)
            Runtime.CalcOK = true;
        else
            Runtime.CalcError = master && master != this ? 1 : 10;
    }
    // Runs after a failure as well, since the column still takes its place on the page and shows
    // its error box there.
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
}

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawSymbolLog::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                         TYL_DrawOptions DrawOpt)
{
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_GraphicBasic* basic = Basic();
    if (Runtime.CalcOK && master && scale && basic && FSymbolLogPictures && SymbolLog()) {
        TSGN_SgnReg* registry = QuarvoSgnReg();
        // Leaves without a box: CalcOK holds, so none of the error colours below would apply.
        if (!registry) return;
        const double outScale = scale->GetGraphicOutScaleUCS(master->INFO_GetDepthUnitSymbol());
        QString signTable, symbolTable;
        SignTables(signTable, symbolTable);
        // A failed load is recorded and drawing goes on. Both libraries share the try, so an error
        // in the sign library also skips the symbol library.
        try {
            registry->LoadSignLib(signTable, true);
            if (TSGN_SymReg* symbols = QuarvoSymReg()) symbols->LoadSymbolLib(symbolTable, true);
        } catch (const EPlatformError& E) {
            INFO_AddGraphicException(E);
        }
        const qint32 page = GetGraphActPage();
        // The page limits come from the master, which keeps the symbols level with the layers
        // beside them.
        const double start = master->GetPageBeg(page);
        const double end = master->GetPageEnd(page);
        // Without an export block of its own the column adds its output directly to ParentClass.
        TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
        TY_Quarvo* parent = group ? group : ParentClass;
        // The symbols form the block "SYMBOLLOG" of the export.
        if (TYClass_GrfExpElements* elements = parent ? GrfExpElementsOf(parent) : nullptr) {
            auto* symbolGroup = elements->AddClassToCollection<TYClass_GrfExpGroup>();
            symbolGroup->SetBaseInfo(Runtime.ExtR.Left, Runtime.ExtR.Top, Runtime.ExtR.Right,
                                     Runtime.ExtR.Bottom, basic->Layer(), QStringLiteral("SYMBOLLOG"));
            parent = symbolGroup;
        }
        const qint32 wide = basic->XWide();
        // The symbols take half the column's width and start a quarter in: at a width of 200 they
        // begin 50 inside the left edge and are 100 wide. The sum is formed in 64 bits so that it
        // cannot overflow on the way.
        const qint32 x = qint32(qint64(basic->XPos()) + wide / 2 - wide / 4);
        const bool bmpFill = DrawOpt.OutDest == YLDT_Screen;
        for (qint32 i = 0; i < FSymbolLogPictures->Count(); ++i) {
            const TYOG_SymbolLogPicture* pic = FSymbolLogPictures->At(i);
            double top = 0, bottom = 0;
            TIntRect rect;
            // Skips pictures outside the page and fills rect with the page position of the others.
            if (!LayerOnPage(page, start, end, pic->PictureTop, pic->PictureBottom, outScale, top, bottom,
                             rect))
                continue;
            // A mark at the bottom depth belongs to the page that holds it.
            if (pic->ConsistencyRefs[0].DrawType == kBottomMarkDrawType &&
                !(start <= pic->PictureBottom && pic->PictureBottom <= end))
                continue;
            registry->DrawKons(DrawDC, parent, *SymbolLog()->LineType(), signTable, symbolTable,
                               pic->ConsistencyRefs, wide / 2, wide / 2, rect.Bottom, rect.Top, x, bmpFill,
                               QStringLiteral("SYMBOLLOG"), basic->Layer(), World);
        }
        // Everything below is for a column that could not be drawn.
        return;
    }
    if (!DrawDC || !DrawOptionsNoData(DrawOpt)) return;
    // Blue stands for no object loaded. Further down, red means pictures without a valid
    // calculation and magenta no pictures at all.
    if (!DATA_GetObject()) {
        DrawErrorFaks(*DrawDC, World, WinRGB(0, 0, 255));
        return;
    }
    // In a section's object layer a column without result stays blank instead of showing a box.
    if (ElementInSectionObjectLayer()) return;
    DrawErrorFaks(*DrawDC, World, FSymbolLogPictures ? WinRGB(255, 0, 0) : WinRGB(255, 0, 255));
}

void TYClass_DrawSymbolLog::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                     int ActCorner, qint32 ByX, qint32 ByY)
{
    // Only moving has an outline of its own; the other corners use the base's.
    if (!Basic() || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TIntRect r = DrawExtR();
    // Added as doubles, so a large drag offset cannot overflow the integer coordinates.
    const double left = double(r.Left) + ByX, right = double(r.Right) + ByX;
    const double top = double(r.Top) + ByY, bottom = double(r.Bottom) + ByY;
    const double third = (bottom - top) / 3;
    World.Line(FaksDC, left, top, right, top);
    World.Line(FaksDC, left, bottom, right, bottom);
    // The ellipse fills the middle third between the two lines: with a height of 300 it spans 100
    // to 200.
    World.Ellipse(FaksDC, left, top + third, right, bottom - third);
}
