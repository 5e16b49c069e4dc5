// The well column: life cycle, pictures, the horizontal scale and the
// calculation with the master's page division. The drawing is in
// TYClass_DrawWell_Drawing.cpp.
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/elements/Quarvo_LogFrameObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_DrawWell)
QUARVO_ITEMS_IMPL(TYClass_DrawWell)

namespace {

// The sample text of the depth texts' width and line height.
const QString kWellDepthSample = QStringLiteral("888.00");

// Saturates instead of wrapping. Callers widen the first operand to qint64, so the sum itself
// cannot overflow before it gets here: 2147483647 + 50 comes back as 2147483647.
qint32 WellClamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 WellRoundClamp(double Value)
{
    // NaN passes through std::clamp, and converting it or an infinity to an integer is undefined,
    // so both end as 0 here. Both limits below are exact doubles, which keeps the final conversion
    // in range.
    if (!std::isfinite(Value)) return 0;
    return qint32(std::clamp(std::nearbyint(Value), -2147483648.0, 2147483647.0));
}

bool WellHasUserBreak(const TYClass_ScaleParams& Scale, const QString& Unit)
{
    // A break interval of 0 counts as no user break. CalculateMasterPages relies on this when it
    // divides by the interval.
    return Scale.UserBreak() && Scale.GetUCSUserBreakBy(Unit) > 0;
}

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawWell::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawWell);
}

void TYClass_DrawWell::InitRuntime()
{
    inherited::InitRuntime();
    FWellElements = std::make_unique<TSVO_DrawWellElements>();
    SignTRC = 0;
    TextTRC = 0;
    NNHoehe = 0;
    YWideForUse = 0;
    ALineHigh = 0;
}

void TYClass_DrawWell::DoneRuntime()
{
    // The element's own data goes before the base class ends its run-time state, the reverse of
    // InitRuntime.
    FWellElements.reset();
    FTextTool.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawWell::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set once more after creating or loading, so that Basic carries this ident whatever value it
    // held before.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawWell);
}

TY_Quarvo* TYClass_DrawWell::TreeViewUI_DefaultClass()
{
    return INFO_GetScaleParams();
}

TYClass_Font* TYClass_DrawWell::GetFont() const
{
    // Null when the well or its text part is missing, so callers have to test the result.
    return Well() && Well()->WellText() ? Well()->WellText()->Schriftart() : nullptr;
}

void TYClass_DrawWell::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    // Without an object only the frame's own findings are reported. Of the calculation errors, 2
    // and 6 get a text here; the others leave ProblemInfo as the frame check filled it.
    if (!DATA_GetObject() || Runtime.CalcOK) return;
    if (FWellElements && FWellElements->HasWellDesignElements) {
        if (Runtime.CalcError == 2) {
            ProblemInfo.TheProblem = 1187;
            ProblemInfo.TheLoesung = 1188;
        } else if (Runtime.CalcError == 6) {
            ProblemInfo.TheProblem = 1198;
            ProblemInfo.TheLoesung = 1199;
        }
    } else {
        ProblemInfo.TheProblem = 1197;
        ProblemInfo.TheLoesung = 0;
    }
}

void TYClass_DrawWell::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo)
{
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    if (Runtime.CalcOK) RightInfo.RightIParam = 1;
}

void TYClass_DrawWell::LoadSgnSymTabs(const QString& SignLibName)
{
    Q_UNUSED(SignLibName);
    if (Well()) Well()->LoadSgnSymTabs();
}

bool TYClass_DrawWell::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                          TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropID);
    InfoHint = GetResString(2715);
    auto* text = QuarvoCast<TYClass_WellTableText>(PropQuarvo);
    TYClass_QuarvoObject* object = WellObject();
    if (!text || !object || !Tree) return true;
    // The result is true on every path. Table type 0, or a type without a structure description,
    // only sets the hint and leaves the tree as it is.
    const int tableType = text->TabType();
    if (tableType == 0) return true;
    const QString desc = object->TABLES_FindDataStructureDesc(tableType);
    if (!desc.isEmpty()) object->TRANSLATE_BuildParameters(Tree, nullptr, desc, true);
    return true;
}

TYClass_LoadedQuarvoObject* TYClass_DrawWell::DATA_GetObject() const
{
    return LogColumnObject(*this, Well() ? Well()->WellSourceOptions() : nullptr);
}

void TYClass_DrawWell::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    AddLogColumnFrameObject(*this, Well() ? Well()->WellSourceOptions() : nullptr, IDList);
}

TYClass_QuarvoObject* TYClass_DrawWell::WellObject() const
{
    // Either step can yield null, the loaded wrapper or the object in it, so every user of this
    // method tests the result.
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

// ---- Pictures -----------------------------------------------------------------------------------

void TYClass_DrawWell::ClearElementPictures()
{
    // Only the content is cleared. The container itself lives on until DoneRuntime, and
    // CreateElementPictures fills it again.
    if (FWellElements) FWellElements->Clear();
}

QString TYClass_DrawWell::GetWellVersionName() const
{
    const TYClass_QuarvoObject* object = WellObject();
    if (!object || !Well()) return QString();
    return object->WELL_GetVersionNameByDesc(Well()->WellSourceOptions()->WellSource_VersionName());
}

// Builds the macro for the language in TextTRC, so TextTRC must be set before the call. Without an
// object or its graphics the macro becomes empty rather than keeping an old text.
void TYClass_DrawWell::SetDefaultTextMacro(TYClass_WellTableText& TableText)
{
    TYClass_QuarvoObject* object = WellObject();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    if (object && graphics)
        graphics->WELL_CreateDefaultTranslations(*object, TextTRC, TableText);
    else
        TableText.SetTextMacro(QString());
}

void TYClass_DrawWell::GetCalculateParams(TYClass_QuarvoObject& Object)
{
    TYClass_Well* well = Well();
    const QString version = GetGraphCOMASBVersionName();
    // A version name supplied by the graphic replaces the stored choice. It is written into the
    // well's own options, and the flag makes CreateElementPictures look the version up by name
    // instead of by number.
    if (!version.isEmpty()) {
        well->WellSourceOptions()->SetWellSource_VersionName(version);
        well->WellSourceOptions()->SetWellSource_UseForCOM(true);
    }
    const quint8 driver = quint8(Object.TRC_GetASBDrvNumb());
    // 0 stands for no choice of its own, and the object's driver number steps in. With WellTRC 0
    // and driver 3, SignTRC becomes 3; with WellTRC 5 it stays 5. The text language below follows
    // the same rule.
    SignTRC = well->WellGraphicOptions()->WellTRC() != 0 ? well->WellGraphicOptions()->WellTRC() : driver;
    const quint8 textDriver = well->WellText()->WellTextOptions()->TextTRC();
    TextTRC = textDriver != 0 ? textDriver : driver;
    // Runs last because SetDefaultTextMacro reads the TextTRC set just above. Texts of another
    // type keep their macro.
    for (TYClass_WellTableText* text : well->WellText()->TableTexts())
        if (text && text->TextType() == wtmt_default) SetDefaultTextMacro(*text);
}

void TYClass_DrawWell::CreateElementPictures()
{
    if (!FWellElements) FWellElements = std::make_unique<TSVO_DrawWellElements>();
    TSVO_DrawWellElements& e = *FWellElements;
    // Cleared before the checks, so that an early return or an error does not leave the pictures
    // of an earlier run behind.
    e.Clear();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_QuarvoObject* object = WellObject();
    TYClass_Well* well = Well();
    if (!graphics || !scale || !object || !well) return;
    try {
        // Has to come first: it may change the version options read next, and it sets SignTRC and
        // TextTRC, which are copied into the elements below.
        GetCalculateParams(*object);
        // Stays 0 for an object without versions.
        qint32 version = 0;
        if (object->WELL_HasVersions()) {
            const TYClass_WellSourceOptions* source = well->WellSourceOptions();
            version = source->WellSource_UseForCOM()
                          ? object->WELL_GetVersionByName(source->WellSource_VersionName())
                          : source->WellSource_Intv();
        }
        // Options, languages and borehole percentage must be in the elements before
        // WELL_CalcPictures, which receives them through e.
        e.WellGraphicOptions->AssignClass(well->WellGraphicOptions());
        e.WellTextOptions->AssignClass(well->WellText()->WellTextOptions());
        e.SignLanguageID = SignTRC;
        e.TextLanguageID = TextTRC;
        e.BoreHolePercent = well->WellHorScale()->BoreHolePercent();
        graphics->WELL_CalcPictures(*object, version, e, *well->Piezometers(), *well->WellText(),
                                    GetAngleFactorFromFrame(), INFO_UnitSystem());
        // The depths are adjusted in a fixed order: angle, scale factor, then elevation. The
        // offset is added last and is therefore not scaled: depth 10 with factor 2 and offset 3
        // gives 23, while adding first would give 26. MinDepth and MaxDepth are changed beside the
        // elements in each step; if one were left out, the page division would no longer match the
        // drawing.
        if (scale->UseAngleInGraphic()) {
            const double factor = GetAngleFactorFromFrame();
            e.RecalcBoreholeAngle(factor);
            e.MinDepth *= factor;
            e.MaxDepth *= factor;
        }
        if (scale->UseFactor()) {
            e.RecalcBoreholeAngle(scale->ScaleFactor());
            e.MinDepth *= scale->ScaleFactor();
            e.MaxDepth *= scale->ScaleFactor();
        }
        double largest = 0;
        if (DATA_MFrameUseElevation(largest)) {
            // The well moves down by the height it lacks to the frame's largest elevation. With
            // 100 as the largest and 95 for this object, all depths grow by 5. An offset that is
            // not finite is ignored, as it would spoil every depth.
            const double offset = largest - object->GENDATA_GetElevation();
            if (std::isfinite(offset)) {
                e.RecalcElevation(offset);
                e.MinDepth += offset;
                e.MaxDepth += offset;
            }
        }
        const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // Needs the final MinDepth, from which CalculateBasePY derives the space above the base
        // line.
        CorrectBasePY(world);
    } catch (const EQuarvoError&) {
        // The ordinary error of a table or a macro ends the preparation: the
        // element shows that it has nothing to draw.
    }
}

bool TYClass_DrawWell::HasPict() const
{
    return FWellElements && FWellElements->HasWellDesignElements;
}

double TYClass_DrawWell::GetMinTiefe() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !HasPict()) return 0;
    if (scale->AutoRange()) return FWellElements->MinDepth;
    // With a user range the result is the overlap of range and well. For a range of 2 to 20 and a
    // well from 0 to 15, this gives 2 and GetMaxTiefe gives 15. Without pictures both return 0.
    return std::max(scale->RangeFinalFrom(), FWellElements->MinDepth);
}

double TYClass_DrawWell::GetMaxTiefe() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !HasPict()) return 0;
    if (scale->AutoRange()) return FWellElements->MaxDepth;
    return std::min(scale->RangeFinalTo(), FWellElements->MaxDepth);
}

void TYClass_DrawWell::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = GetMaxTiefe() - GetMinTiefe();
    Maecht = 0;
}

QString TYClass_DrawWell::INFO_GetDepthUnitSymbol() const
{
    const TYClass_QuarvoObject* object = WellObject();
    if (!object) return QStringLiteral("m");
    // The first table found decides, type 4 before type 27. If it has no depth field or no unit,
    // the answer is "m" and the second table is not asked.
    for (int type : {4, 27}) {
        const TYClass_Table* table = object->TABLES_FindWellTableByType(type);
        if (!table) continue;
        const TYClass_TableStructure* structure = table->GetTableStructure();
        const TYClass_FieldDef* field =
            structure && structure->FieldDefs() ? structure->FieldDefs()->FindDepthField() : nullptr;
        if (!field) return QStringLiteral("m");
        const QString unit = field->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem());
        return unit.isEmpty() ? QStringLiteral("m") : unit;
    }
    return QStringLiteral("m");
}

QString TYClass_DrawWell::INFO_GetWidthUnitSymbol() const
{
    const TYClass_QuarvoObject* object = WellObject();
    if (!object) return QStringLiteral("mm");
    for (int type : {4, 27}) {
        const TYClass_Table* table = object->TABLES_FindWellTableByType(type);
        if (!table) continue;
        const TYClass_TableStructure* structure = table->GetTableStructure();
        // The width field of the borehole and pipe tables ("..WIDE").
        const TYClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        const TYClass_FieldDef* field = nullptr;
        // Stops at the first field whose name ends in WIDE, in upper or lower case. As with the
        // depth unit, only the first table found is searched.
        for (int i = 0; fields && i < fields->Count() && !field; ++i)
            if (fields->GetFieldName(i).endsWith(QLatin1String("WIDE"), Qt::CaseInsensitive))
                field = fields->FindFieldDef(fields->GetFieldName(i));
        if (!field) return QStringLiteral("mm");
        const QString unit = field->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem());
        return unit.isEmpty() ? QStringLiteral("mm") : unit;
    }
    return QStringLiteral("mm");
}

bool TYClass_DrawWell::UseAbsoluteTiefenText() const
{
    return Well() && Well()->WellText()->WellTextOptions()->AbsoluteDepth();
}

bool TYClass_DrawWell::UseAngleTiefenText() const
{
    return Well() && Well()->WellText()->WellTextOptions()->UseObjectAngle();
}

void TYClass_DrawWell::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars)
{
    if (!Well()) return;
    const TYClass_WellHorScale* h = Well()->WellHorScale();
    // Inserts only what is missing, so a value already present under the same ID wins.
    auto add = [&](int ID, const QString& Value) {
        if (!CalcVars.HasValue(ID)) CalcVars.Insert(ID, Value);
    };
    add(4, QStringLiteral("1:%1").arg(h->Scale()));
    add(5, QString::number(h->BoreHolePercent()));
    add(6, QString::number(h->GetBlFactor(), 'f', 2));
    for (int string = 1; string <= 9; ++string) {
        const double length =
            FWellElements ? FWellElements->CasingElements.GetRohrFolgenLen(quint8(string)) : 0;
        // The casing strings 1 to 9 take the IDs 24 to 32. Without elements the length is given as
        // 0.00.
        add(23 + string, QString::number(length, 'f', 2));
    }
}

// ---- Horizontal scale ---------------------------------------------------------------------------

qint32 TYClass_DrawWell::ColumnWidth() const
{
    if (!Well()) return 0;
    // The diameter is rounded to a whole number before the width is derived; SetNewHorScale rounds
    // the same way, so the two widths can be compared.
    const double d = FWellElements ? std::nearbyint(FWellElements->MaxWellDiameter) : 0;
    return Well()->WellHorScale()->CalculateCurrentWidth(d);
}

double TYClass_DrawWell::CasingGap() const
{
    // Without casing the gap is 0, which CalcDraw accepts. The negated comparison also catches a
    // NaN diameter.
    if (!FWellElements || !(FWellElements->MaxCasingDiameter > 0) || FWellElements->CasingElements.IsEmpty())
        return 0;
    // The picture calculation spreads the strings with CasingDistance = one
    // string diameter plus one gap.
    return FWellElements->CasingDistance - FWellElements->MaxCasingDiameter;
}

double TYClass_DrawWell::OutScale() const
{
    // The result is depth per page unit: depths are divided by it and page heights multiplied by
    // it. It need not be positive, so users test it before dividing.
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol()) : 1;
}

// Applies a changed horizontal scale without a full calculation and keeps the well's axis in
// place. It returns false and leaves UpRect alone when there is no valid calculation or no change.
// Otherwise UpRect covers the old and the new extent, so that the area the column has left is
// redrawn too.
bool TYClass_DrawWell::SetNewHorScale(TIntRect& UpRect)
{
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Well() || !Runtime.CalcOK) return false;
    TYClass_WellHorScale* h = Well()->WellHorScale();
    if (!h->ParamsChanged()) return false;
    UpRect = Runtime.ExtR;
    const double d = FWellElements ? std::nearbyint(FWellElements->MaxWellDiameter) : 0;
    const qint32 previous = h->CalculatePreviousWidth(d);
    const qint32 w = h->CalculateCurrentWidth(d);
    // Half the change goes to the left. From 200 to 260 the shift is 30: XPos falls by 30 and
    // XWide grows by 30, so the right edge stays. A narrower column gives a negative shift and
    // moves XPos to the right.
    const qint32 shift = WellClamp32((qint64(w) - previous) / 2);
    basic->SetXPos(WellClamp32(qint64(basic->XPos()) - shift));
    basic->SetXWide(WellClamp32(qint64(basic->XWide()) + shift));
    SetExtention();
    UpRect = {std::min(UpRect.Left, Runtime.ExtR.Left), std::min(UpRect.Top, Runtime.ExtR.Top),
              std::max(UpRect.Right, Runtime.ExtR.Right), std::max(UpRect.Bottom, Runtime.ExtR.Bottom)};
    // Storing the new width keeps the next CalcDraw from shifting the column a second time for the
    // same change. The parameters are saved only now, because the previous width had to be read
    // from them first.
    h->SetLastGraphicWidth(qint16(std::clamp(w, -32768, 32767)));
    h->SaveParams();
    return true;
}

bool TYClass_DrawWell::SetNewHorScale()
{
    TIntRect rect;
    return SetNewHorScale(rect);
}

// ---- Calculation --------------------------------------------------------------------------------

qint32 TYClass_DrawWell::CalculateBasePX(const TWO_System& World)
{
    const TYClass_WellText* text = Well() ? Well()->WellText() : nullptr;
    // Without depth or data texts a fixed margin of 150 is enough, and ALineHigh keeps its value.
    // Otherwise the margin is the sample's width plus 50, and ALineHigh is set as a side effect.
    if (!text || !(text->WellTextOptions()->DrawDepth() || text->DataTextOn())) return 150;
    qint32 width = 0, height = 0;
    if (TYClass_Font* font = text->Schriftart()) GetTextExtend(*font, World, kWellDepthSample, width, height);
    ALineHigh = height;
    return WellClamp32(qint64(width) + 50);
}

// Space for the part of the well above depth 0. With MinDepth -1.5 and 0.01 depth units per page
// unit, b is -150 and the result 150; a start at or below depth 0 needs none. With a user range
// only the start of the range counts, not MinDepth.
qint32 TYClass_DrawWell::CalculateBasePY(const TWO_System& World)
{
    Q_UNUSED(World);
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !FWellElements) return 0;
    const double s = OutScale();
    if (!(s > 0)) return 0;
    double b = 0;
    if (scale->AutoRange())
        b = std::nearbyint(FWellElements->MinDepth / s);
    else if (scale->RangeFinalFrom() < 0)
        b = std::nearbyint(scale->RangeFinalFrom() / s);
    return b < 0 ? WellRoundClamp(-b) : 0;
}

qint32 TYClass_DrawWell::CALC_GetYBaseOffset() const
{
    return Basic() ? Basic()->BasePY() : 0;
}

quint8 TYClass_DrawWell::PrepareCalculation(const TWO_System& World)
{
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Well() || !FWellElements) return 0;
    // The left margin comes first, since InnerRight is measured from BasePX in both branches.
    CorrectBasePX(World);
    const TYClass_WellHorScale* h = Well()->WellHorScale();
    if (h->UseConstantWide()) {
        Runtime.InnerRight = WellClamp32(qint64(basic->BasePX()) + h->ConstantWide());
    } else {
        const double f = h->GetBlFactor();
        const double unit = h->GetOutHorScaleUCS(INFO_GetWidthUnitSymbol());
        // Scale 0 has no horizontal scale: the column keeps the width of 10.
        const qint32 width = unit > 0 ? WellRoundClamp(f * FWellElements->MaxWellDiameter / unit) : 10;
        Runtime.InnerRight = WellClamp32(qint64(basic->BasePX()) + width);
    }
    return 0;
}

qint32 TYClass_DrawWell::PagesCount() const
{
    const TFlexPages* pages = Runtime.IsMaster ? CALC_GetFlexPages() : nullptr;
    // Only a master with flexible pages knows its own count. Every other case asks the frame's
    // master.
    if (pages) return pages->PageCount;
    return CALC_GetMasterPageCount();
}

// Divides the depth into pages and ends with either CalcOK or an error: 2 when the page has no
// usable height, 4 when there are too many pages. It uses scale, basic and elements unchecked,
// because CalcDraw has tested them before the call.
void TYClass_DrawWell::CalculateMasterPages(const TWO_System& World)
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_GraphicBasic* basic = Basic();
    TFlexPages* pages = CALC_GetFlexPages();
    if (pages) pages->Clear();
    const QString unit = INFO_GetDepthUnitSymbol();
    qint64 count = 1;
    if (!WellHasUserBreak(*scale, unit)) {
        // The scale is settled first, as both BasePY and OutScale depend on it.
        CheckAutoScaling();
        CorrectBasePY(World);
        const double s = OutScale();
        // 100 units of the height stay free. The same deduction is made in the user-break branch
        // and for a column that follows a master; all three have to agree, because page lengths
        // are computed from YWideForUse.
        YWideForUse = WellClamp32(qint64(basic->YWide()) - basic->BasePY() - 100);
        // A page without usable height would divide by zero: the thickest
        // interval cannot fit on it.
        if (YWideForUse < 2 || !(s > 0)) {
            Runtime.CalcError = 2;
            return;
        }
        if (scale->AutoRange()) {
            // For MaxDepth 25, 0.01 per unit and a usable height of 1001, n is 2500 and 2500 /
            // 1000 + 1 gives 3 pages. The upper limit keeps the conversion to qint64 defined, and
            // the check above keeps the divisor at 1 or more.
            const double n = std::nearbyint(FWellElements->MaxDepth / s);
            count = qint64(std::clamp(n, 0.0, 9.0e15)) / (YWideForUse - 1) + 1;
        } else {
            // Pages of one length L from the range start on; the last may be shorter.
            const qint64 o = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
            const double length = double(YWideForUse - o) * s;
            const double span = std::min(scale->RangeFinalTo(), GetMaxTiefe()) - scale->RangeFinalFrom();
            if (!(length > 0)) {
                Runtime.CalcError = 2;
                return;
            }
            // The small deduction absorbs rounding noise: a quotient of 3.0000000001 gives 3
            // pages, not 4. A quotient of 1 or less still gives one page.
            const double c = std::ceil(span / length - 1e-9);
            count = c > 1 ? qint64(std::min(c, 9.0e15)) : 1;
        }
    } else {
        const double by = scale->GetUCSUserBreakBy(unit);
        const double length = scale->AutoRange()
                                  ? GetMaxTiefe()
                                  : std::min(scale->RangeFinalTo(), GetMaxTiefe()) - scale->RangeFinalFrom();
        // An incomplete last interval takes a page of its own: 12 m in steps of 5 give 3 pages.
        // The divisor is positive because WellHasUserBreak has checked it.
        const double c = std::ceil(length / by);
        count = c > 1 ? qint64(std::min(c, 9.0e15)) : 1;
        if (count <= kMaxPages) YWideForUse = WellClamp32(qint64(basic->YWide()) - basic->BasePY() - 100);
    }
    // Checked in 64 bits, before the count is narrowed for PageCount.
    if (count > kMaxPages) {
        Runtime.CalcError = 4;
        return;
    }
    if (pages) pages->PageCount = qint32(count);
    Runtime.CalcOK = true;
}

void TYClass_DrawWell::CalcDraw(TQuarvoDC& CalcDC)
{
    // The old area is registered before anything moves, so that it is redrawn even if the column
    // ends up elsewhere.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    // Starts as not calculated. A missing part or a well without design elements leaves CalcOK
    // false with error 0, which GetProblemInfo tells apart through HasWellDesignElements.
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    NNHoehe = 0;
    TYClass_GraphicBasic* basic = Basic();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!basic || !Well() || !scale || !FWellElements) return;
    TSVO_DrawWellElements& e = *FWellElements;
    TYClass_QuarvoObject* object = WellObject();
    if (object && e.HasWellDesignElements) {
        // A constant column width without any diameter gets 100 as a stand-by value, written into
        // the elements, so later width calculations use it too.
        if (Well()->WellHorScale()->UseConstantWide() && e.MaxWellDiameter == 0) e.MaxWellDiameter = 100;
        NNHoehe = object->GENDATA_GetElevation();
        const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        Runtime.CalcError = PrepareCalculation(world);
        // The strings cannot be placed side by side in the borehole.
        if (Runtime.CalcError == 0 && CasingGap() < 0) Runtime.CalcError = 6;
        if (Runtime.CalcError == 0) {
            CorrectBasePY(world);
            if (Runtime.IsMaster) {
                CalculateMasterPages(world);
            } else {
                TYClass_GraphicElementar* master = CALC_GetMaster();
                // A column that is not the master needs another element to follow: error 7 when
                // there is none or it would be itself, error 1 when that element has no valid
                // calculation.
                if (!master || master == this) {
                    Runtime.CalcError = 7;
                } else if (!master->Runtime.CalcOK) {
                    Runtime.CalcError = 1;
                } else {
                    const TYClass_GraphicBasic* mb = master->GetBasic();
                    // The height below the base line must be at least the master's. Master 2000
                    // with base 100 has 1900; own 1800 with base 50 has 1750, so YWide becomes
                    // 2000 + 50 - 100 = 1950, again 1900 below the base. A taller column is not
                    // shortened.
                    if (mb && qint64(basic->YWide()) - basic->BasePY() < qint64(mb->YWide()) - mb->BasePY())
                        basic->SetYWide(WellClamp32(qint64(mb->YWide()) + basic->BasePY() - mb->BasePY()));
                    YWideForUse = WellClamp32(qint64(basic->YWide()) - basic->BasePY() - 100);
                    Runtime.CalcOK = true;
                }
            }
        }
    }
    if (Runtime.CalcOK) {
        TYClass_WellHorScale* h = Well()->WellHorScale();
        const qint32 w = ColumnWidth();
        // A stored width of -1 means there is no earlier width to compare with, so the column
        // stays where it is. Otherwise half the difference moves the left edge and the axis keeps
        // its place.
        if (h->UseCenterAxis() && h->LastGraphicWidth() != -1 && w != h->LastGraphicWidth()) {
            const qint32 d = WellClamp32((qint64(w) - h->LastGraphicWidth()) / 2);
            basic->SetXPos(WellClamp32(qint64(basic->XPos()) - d));
            basic->SetXWide(WellClamp32(qint64(basic->XWide()) + d));
        }
        h->SetLastGraphicWidth(qint16(std::clamp(w, -32768, 32767)));
    } else {
        // The placeholder has no part above the base line. The top moves down by BasePY and the
        // height shrinks by the same amount, so the bottom edge stays: 100 + 500 becomes 150 + 450
        // for a base of 50. BasePY has to be read twice before it is set to 0.
        basic->SetYPos(WellClamp32(qint64(basic->YPos()) + basic->BasePY()));
        basic->SetYWide(WellClamp32(qint64(basic->YWide()) - basic->BasePY()));
        basic->SetBasePY(0);
        Runtime.InnerRight = kPlaceholderInnerRight;
    }
    // Comes after both branches, as each may still change YWide; CalcWorldCoord then needs the
    // final InnerRight and BasePY. The frame is told last, when the result is complete.
    Runtime.InnerBottom = basic->YWide();
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
    FrameCALC_ChildUpdated(this, Runtime.IsMaster ? YLPU_Master : YLPU_NoMaster);
}

double TYClass_DrawWell::GetPageBeg(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.CalcOK || !FWellElements) return 0;
    if (!Runtime.IsMaster) {
        double value = CALC_GetMasterPageStartDepth(OnPage);
        const TYClass_GraphicBasic* basic = Basic();
        // The master's first page may start below the top of this well. With space above the base
        // line, page 1 therefore begins at the well's own MinDepth.
        if (OnPage == 1 && basic && basic->BasePY() > 0 && scale->AutoRange())
            value = FWellElements->MinDepth;
        return value;
    }
    if (OnPage < 1 || OnPage > PagesCount()) return 0;
    const QString unit = INFO_GetDepthUnitSymbol();
    const double s = OutScale();
    const qint64 o = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
    const double length = double(YWideForUse - o) * s;
    double begin = 0;
    // Page 1 starts at the top of the well or range. With automatic range, later pages start at
    // multiples of the page length counted from depth 0, not from MinDepth: for a length of 10,
    // page 3 begins at 20.
    if (OnPage == 1)
        begin = scale->AutoRange() ? FWellElements->MinDepth : scale->RangeFinalFrom();
    else if (WellHasUserBreak(*scale, unit))
        begin = GetDrawVonUserBreak(OnPage);
    else if (scale->AutoRange())
        begin = length * (OnPage - 1);
    else
        begin = scale->RangeFinalFrom() + length * (OnPage - 1);
    if (!scale->AutoRange()) begin = std::max(begin, scale->RangeFinalFrom());
    return begin;
}

double TYClass_DrawWell::GetPageEnd(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.CalcOK || !FWellElements) return 0;
    // The master's page end is passed on as it is, without a cut at this well's MaxDepth.
    if (!Runtime.IsMaster) return CALC_GetMasterPageEndDepth(OnPage);
    if (OnPage < 1 || OnPage > PagesCount()) return 0;
    const QString unit = INFO_GetDepthUnitSymbol();
    const double s = OutScale();
    const qint64 o = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
    const double length = double(YWideForUse - o) * s;
    double end = 0;
    if (WellHasUserBreak(*scale, unit))
        end = GetDrawBisUserBreak(OnPage);
    else if (scale->AutoRange())
        end = length * OnPage;
    else
        end = GetPageBeg(OnPage) + length;
    // The last page may be shorter: with a length of 10 and a MaxDepth of 25, page 3 ends at 25
    // instead of 30. A user range then cuts the end once more.
    end = std::min(end, FWellElements->MaxDepth);
    if (!scale->AutoRange()) end = std::min(end, scale->RangeFinalTo());
    return end;
}

// Returns 1 with the needed width and depth span, or 0 without pictures; in that case ObjXWide is
// left unchanged. The user's width has no influence.
qint32 TYClass_DrawWell::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    Q_UNUSED(AUserWide);
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    ObjYBeg = 0;
    ObjYEnd = 0;
    if (!scale || !HasPict() || !Well()) return 0;
    qint64 width = qint64(ColumnWidth()) + 150;
    if (Well()->WellText()->DataTextOn()) width += 500;
    // At least 400: a column of 200 needs 350 and gets 400, with data texts it gets 850.
    ObjXWide = WellClamp32(std::max<qint64>(width, 400));
    if (scale->AutoRange()) {
        ObjYEnd = FWellElements->MaxDepth;
    } else {
        ObjYBeg = scale->RangeFrom();
        ObjYEnd = scale->RangeTo();
    }
    // A part above depth 0 lengthens the span: MinDepth -2 and MaxDepth 20 give an end of 22.
    if (FWellElements->MinDepth < 0) ObjYEnd -= FWellElements->MinDepth;
    return 1;
}

void TYClass_DrawWell::CalcWorldCoord()
{
    inherited::CalcWorldCoord();
    TYClass_GraphicBasic* basic = Basic();
    if (!basic) return;
    TYClass_GraphicPage* page = GetGraphicPage();
    // World coordinates need the page's mapping; without a page the reference point is set to 0.
    if (!page) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    // The reference point is the well's axis on the base line.
    const qint64 axis = qint64(basic->BeginPX()) + (qint64(Runtime.InnerRight) - basic->BasePX()) / 2;
    basic->SetRXPos(page->GetWX(WellClamp32(axis)));
    basic->SetRYPos(page->GetWY(WellClamp32(qint64(basic->YPos()) + basic->BasePY())));
}

void TYClass_DrawWell::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    // The base class has to set the point first, because the code below only moves it, from the
    // element's corner to the well's axis on the base line. BasePX 150 and InnerRight 350 move it
    // 250 to the right.
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = Basic();
    if (!page || !basic) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointX1 = WellClamp32(qint64(p.ObjPointX1) + basic->BasePX() +
                               (qint64(Runtime.InnerRight) - basic->BasePX()) / 2);
    p.ObjPointY1 = WellClamp32(qint64(p.ObjPointY1) + basic->BasePY());
    // Recomputed from the moved point, otherwise the world coordinates would still belong to the
    // corner.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}
