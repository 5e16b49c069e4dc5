/*
 * Draws a column of samples in a log: a symbol box or table row for each sample, with its text and
 * its depth lines. CreateElementPictures reads the sample table of the object and leaves the
 * result in PRBPics and CalcRes, on which paging, legend, width and drawing then rely.
 * PrepareCalculation fixes the widths, PageItems picks the samples of a page, and CalculatePlace
 * measures each text. CalculatePlace hands its results over in the shared Runtime fields, so
 * DrawSamplesOfPage must read them before it goes on to the next sample.
 */
#include "graphics/logs/elements/TYClass_DrawSamples.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/elements/Quarvo_LogFrameObject.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_DrawSamples)
QUARVO_ITEMS_IMPL(TYClass_DrawSamples)

using QuarvoLogText::TWrapExtent;

namespace {

// The table type of sample tables.
constexpr int kSampleTableType = 9;

// Coordinates are added up in 64 bits and brought back to 32 here. A sum outside the range stops
// at the limit instead of wrapping round: 2147483650 becomes 2147483647.
qint32 SampleClamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The text element of the column's texts, in the sample font.
TYClass_DrawText& SampleTextTool(TYClass_DrawSamples& Samples)
{
    // The tool is made at the first need and kept in FTextTool for later calls. DoneRuntime drops
    // it, and the next call makes a new one.
    auto* tool = QuarvoCast<TYClass_DrawText>(Samples.FTextTool.get());
    if (!tool) {
        Samples.FTextTool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
        tool = QuarvoCast<TYClass_DrawText>(Samples.FTextTool.get());
    }
    // Done on every call, not just after creation, so that a reused tool follows the column's
    // present layer and font. Without sample parameters the font passed is null.
    tool->PrepareSimpleText(&Samples, Samples.ElementLayer(),
                            Samples.SampleParams() ? Samples.SampleParams()->SampleText()->Schriftart()
                                                   : nullptr);
    // The lines of a text go into the column's group, not into one of their own.
    tool->BuildExpGroup = false;
    return *tool;
}

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawSamples::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawSamples);
}

void TYClass_DrawSamples::InitRuntime()
{
    inherited::InitRuntime();
    // Both codes stay 0 until GetCalculateParams takes them from the settings or from the object.
    SignTRC = 0;
    TextTRC = 0;
    PRBPics.reset();
    CalcRes = 0;
    FWrapCache.Clear();
}

void TYClass_DrawSamples::DoneRuntime()
{
    // The pictures, and the text tool that was prepared with a pointer to this column, go before
    // the base class ends its runtime.
    PRBPics.reset();
    FTextTool.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawSamples::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set here as well as in InitProperties, so that the ident is right even if loading put
    // another value there.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawSamples);
}

TY_Quarvo* TYClass_DrawSamples::TreeViewUI_DefaultClass()
{
    return INFO_GetScaleParams();
}

// Null without sample parameters, so callers have to test the result.
TYClass_Font* TYClass_DrawSamples::GetFont() const
{
    return Samples() ? Samples()->SampleText()->Schriftart() : nullptr;
}

// Adds a message only when there is an object and the calculation did not succeed. The three cases
// exclude each other. Before the first calculation CalcRes is 0 and PRBPics is null, which matches
// none of them, so nothing is reported.
void TYClass_DrawSamples::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!DATA_GetObject() || Runtime.CalcOK) return;
    if (!PRBPics && CalcRes == -2) {
        ProblemInfo.TheProblem = 6227;
        ProblemInfo.TheLoesung = 6228;
    } else if (!PRBPics && CalcRes == -1) {
        // CreateElementPictures uses -1 for several causes: no scale, object or sample table, an
        // EPlatformError, or a calculation that found no samples.
        ProblemInfo.TheProblem = 1238;
        ProblemInfo.TheLoesung = 0;
    } else if (PRBPics && Runtime.CalcError == 2) {
        ProblemInfo.TheProblem = 1237;
        ProblemInfo.TheLoesung = 1188;
    }
}

bool TYClass_DrawSamples::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                             TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropID);
    // Set before the checks, so the caller has the hint even when false comes back and no tree was
    // built.
    InfoHint = GetResString(2715);
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    const TYClass_ObjectTypeDefinitions* defs = loaded ? loaded->QuarvoObjectDefinitions() : nullptr;
    const QString table = SampleTableDesc();
    if (!Tree || !defs || table.isEmpty() || !Samples()) return false;
    // The text macro also offers the object type's sample variables.
    const bool macro = PropQuarvo == Samples()->SampleText()->SampleTextMacro();
    // defs can only be non-null if there is a loaded object, so loaded needs no test of its own
    // here.
    defs->BuildObjectTypeParameters(Tree, nullptr, loaded->ObjectDescriptor(), table, macro ? 1 : -1, 0,
                                    TLTO_BuildFieldListOptions(macro ? 1 : 0));
    return true;
}

// ---- Data ---------------------------------------------------------------------------------------

TYClass_LoadedQuarvoObject* TYClass_DrawSamples::DATA_GetObject() const
{
    return LogColumnObject(*this, Samples() ? Samples()->SampleSourceOptions() : nullptr);
}

TYClass_QuarvoObject* TYClass_DrawSamples::SampleObject() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

void TYClass_DrawSamples::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    AddLogColumnFrameObject(*this, Samples() ? Samples()->SampleSourceOptions() : nullptr, IDList);
}

QString TYClass_DrawSamples::SampleTableDesc() const
{
    const TYClass_QuarvoObject* object = SampleObject();
    // An empty result stands for no object; BuildParameterTree takes it as a reason to stop.
    return object ? object->TABLES_FindDataStructureDesc(kSampleTableType) : QString();
}

void TYClass_DrawSamples::GetDefaultTextMacro(QString& Macro) const
{
    const TYClass_QuarvoObject* object = SampleObject();
    Macro = object ? object->SAMPLES_CreateDefaultTranslation() : QString();
}

// Runs from both CreateElementPictures and PrepareCalculation, so repeated calls must lead to the
// same result.
void TYClass_DrawSamples::GetCalculateParams()
{
    const TYClass_QuarvoObject* object = SampleObject();
    if (!Samples()) return;
    const quint8 objectTRC = object ? object->TRC_GetPRBDrvNumb() : 0;
    const quint8 sampleTRC = Samples()->SampleGraphic()->SampleTRC();
    const quint8 textTRC = Samples()->SampleText()->SampleTextOptions()->TextTRC();
    // A code of 0 in the settings hands the choice to the object. With a setting of 0 and an
    // object code of 4, SignTRC becomes 4; a setting of 2 wins over the object. Without an object
    // both codes may end as 0.
    SignTRC = sampleTRC != 0 ? sampleTRC : objectTRC;
    TextTRC = textTRC != 0 ? textTRC : objectTRC;
    TYClass_SampleTextMacro* macro = Samples()->SampleText()->SampleTextMacro();
    // A macro of the user type is left alone. Other types are brought back to the object's
    // standard text, and written only on a difference.
    if (object && macro->TextType() != dstmt_user) {
        QString standard;
        GetDefaultTextMacro(standard);
        if (macro->TextMacro() != standard) macro->SetTextMacro(standard);
    }
}

// Takes the unit from the field that holds the lower depth of the samples, and falls back to
// metres when the object, its table structure, the field or its unit is missing. GetPageEnd and
// PagedByPictures both look up the user break with this symbol, which keeps their decisions in
// step.
QString TYClass_DrawSamples::INFO_GetDepthUnitSymbol() const
{
    const TYClass_QuarvoObject* object = SampleObject();
    const TYClass_TableStructure* structure =
        object ? object->TABLES_FindDataStructure(kSampleTableType) : nullptr;
    const TYClass_FieldDef* field =
        structure && Samples() && structure->FieldDefs()
            ? structure->FieldDefs()->FindFieldDef(Samples()->SampleSourceOptions()->SampleEndField())
            : nullptr;
    const QString unit = field ? field->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem()) : QString();
    return unit.isEmpty() ? QStringLiteral("m") : unit;
}

// The library names come from SignTRC, not from the parameter, so GetCalculateParams has to have
// run before.
void TYClass_DrawSamples::LoadSgnSymTabs(const QString& SignLibName)
{
    Q_UNUSED(SignLibName);
    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(SignTRC, signTable, symbolTable);
    try {
        // Both loads share one try block: if the sign library fails, the symbol library is not
        // loaded either, and the error is noted instead of passed on.
        if (IQuarvoSignRegistry* registry = QuarvoSignRegistry()) registry->LoadSignLib(signTable, true);
        if (TSGN_SymReg* symbols = QuarvoSymReg()) symbols->LoadSymbolLib(symbolTable, true);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }
}

void TYClass_DrawSamples::LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems)
{
    if (!DestinationItems || !PRBPics || !Samples()) return;
    // ItemTypes is a set with one bit for each legend type; the shift builds the bit for samples.
    if (!(ItemTypes & TLegendItemTypes(1u << legit_Samples))) return;
    if (!Samples()->SampleGraphic()->ShowInLegend()) return;
    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(SignTRC, signTable, symbolTable);
    const TYClass_Line& line = *Samples()->SampleDrawType()->SampleGraphicOptions()->SymbolLine();
    // Each picture is handed over, even when several look alike; nothing is filtered here.
    for (qint32 i = 0; i < PRBPics->Count(); ++i)
        DestinationItems->AddSampleLegendSymbol(*PRBPics->At(i), signTable, symbolTable, line);
}

// ---- Pictures -----------------------------------------------------------------------------------

void TYClass_DrawSamples::ClearElementPictures()
{
    PRBPics.reset();
}

void TYClass_DrawSamples::CreateElementPictures()
{
    // The old pictures go first, so that any early return leaves PRBPics null. A null PRBPics
    // together with CalcRes tells the other methods that there is nothing to draw.
    PRBPics.reset();
    // Without a sample table there is no sample data.
    CalcRes = -1;
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_QuarvoObject* object = SampleObject();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    if (!scale || !object || !graphics || !Samples() || !object->TABLES_FindDataStructure(kSampleTableType))
        return;
    // Must come before the calculation, which gets SignTRC, TextTRC and the text macro that are
    // settled here.
    GetCalculateParams();
    const TYClass_SampleSourceOptions* source = Samples()->SampleSourceOptions();
    const TYClass_SampleGraphic* graphic = Samples()->SampleGraphic();
    // Filled as a local object and moved to PRBPics only at the end, so a half-finished or failed
    // result is not seen by the drawing.
    auto pictures = std::make_unique<TSVO_SamplePics>();
    try {
        CalcRes = graphics->SAMPLES_CalculatePictures(
            *object, SignTRC, TextTRC, INFO_UnitSystem(), scale->RangeFinalFrom(), scale->RangeFinalTo(),
            GetAngleFactorFromFrame(), scale->AutoRange(), graphic->SymbolField(),
            Samples()->SampleText()->SampleTextMacro()->TextMacro(), source->Probenarten(),
            source->ProbenartenField(), source->ProbenartenExl(), source->Selection()->Expression(),
            *pictures, source->SampleBeginField(), source->SampleEndField());
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
        CalcRes = -1;
    }
    // A calculation that succeeds without finding a sample is turned from 0 into -1, so that
    // GetProblemInfo has something to report. Other codes, such as -2, stay as they are.
    if (CalcRes != 0 || pictures->IsEmpty()) {
        if (CalcRes == 0) CalcRes = -1;
        return;
    }
    // Angle and scale factor are applied one after the other, and the elevation further down
    // follows last, so that its shift does not pass through these two steps.
    if (scale->UseAngleInGraphic()) pictures->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (scale->UseFactor()) pictures->RecalcBoreholeAngle(scale->ScaleFactor());
    double maxElevation = 0;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    if (loaded && DATA_MFrameUseElevation(maxElevation)) {
        // With a reference of 120 and an elevation of 112.5 the pictures are recalculated by 7.5.
        // Equal values are skipped, as the shift would be 0.
        const double elevation = loaded->Elevation();
        // A missing elevation leaves the object where it is.
        if (std::isfinite(elevation) && elevation != 9999 && std::isfinite(maxElevation) &&
            maxElevation != elevation)
            pictures->RecalcElevation(maxElevation - elevation);
    }
    // From here on HasPict, paging and drawing can see the new pictures.
    PRBPics = std::move(pictures);
}

qint32 TYClass_DrawSamples::PictCount() const
{
    return PRBPics ? PRBPics->Count() : 0;
}

// The first picture does not report its own top but the start of the scale, so that the gap above
// it counts as part of the column. With an automatic range and a first sample from 2.5 to 3,
// PictHG(0) gives 0; later pictures give their own HG. A number out of range gives 0.
double TYClass_DrawSamples::PictHG(qint32 Nr) const
{
    if (!PRBPics || Nr < 0 || Nr >= PRBPics->Count()) return 0;
    if (Nr > 0) return PRBPics->At(Nr)->HG;
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return !scale || scale->AutoRange() ? 0 : scale->RangeFinalFrom();
}

double TYClass_DrawSamples::PictLG(qint32 Nr) const
{
    return PRBPics && Nr >= 0 && Nr < PRBPics->Count() ? PRBPics->At(Nr)->LG : 0;
}

double TYClass_DrawSamples::GetMinTiefe() const
{
    // Through the special case in PictHG this is the start of the range, not the top of the first
    // sample.
    return PictHG(0);
}

double TYClass_DrawSamples::GetMaxTiefe() const
{
    // Takes the bottom of the last picture without looking for the greatest one, and so relies on
    // the pictures being in order of depth.
    return PictCount() > 0 ? PictLG(PictCount() - 1) : 0;
}

// Reads the table itself instead of PRBPics, so it gives a depth even before any pictures were
// calculated.
double TYClass_DrawSamples::GetMaxTiefeParams() const
{
    const TYClass_QuarvoObject* object = SampleObject();
    const TYClass_Table* table = object ? object->TABLES_FindTableByType(kSampleTableType) : nullptr;
    if (!table || !Samples()) return 0;
    const int field = table->FindFieldIndex(Samples()->SampleSourceOptions()->SampleEndField());
    if (field < 0) return 0;
    // Starting from 0 means that a table without usable values gives 0. Empty cells and values
    // that are not finite are passed over: 1.5, empty and 4 give 4.
    double deepest = 0;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        const TYClass_Record* r = table->GetRecord(i);
        if (!r || r->GetValueEmpty(field)) continue;
        const double value = r->GetValueReal(field);
        if (std::isfinite(value)) deepest = std::max(deepest, value);
    }
    return deepest;
}

// SumM is the whole span of the samples and Maecht the greatest single height a page has to hold.
// Samples from 1 to 2 and from 5 to 6 give a SumM of 5. Maecht is 5 as well, because the second
// sample is also measured from the top of the first one, and not just by its own height of 1.
void TYClass_DrawSamples::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = 0;
    Maecht = 0;
    if (!PRBPics || PRBPics->IsEmpty()) return;
    // The first picture supplies the starting values; starting from 0 would stretch the span of
    // samples that begin deeper down.
    double smallestTop = PRBPics->At(0)->HG, greatestBottom = PRBPics->At(0)->LG;
    for (qint32 i = 0; i < PRBPics->Count(); ++i) {
        const TSVO_SamplePic* pic = PRBPics->At(i);
        smallestTop = std::min(smallestTop, pic->HG);
        greatestBottom = std::max(greatestBottom, pic->LG);
        Maecht = std::max(Maecht, pic->LG - pic->HG);
        // A sample together with the gap above it must also fit one page.
        if (i > 0) Maecht = std::max(Maecht, pic->LG - PRBPics->At(i - 1)->HG);
    }
    SumM = greatestBottom - smallestTop;
}

// The sources are asked in a fixed order: a user break first, then the master if this column is
// not the master itself, and last its own flexible pages. The result is 0 before a successful
// calculation, without pictures or for a page that does not exist.
double TYClass_DrawSamples::GetPageEnd(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.CalcOK || !HasPict()) return 0;
    if (scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0)
        return GetDrawBisUserBreak(OnPage);
    if (!Runtime.IsMaster) {
        const TYClass_GraphicElementar* master = CALC_GetMaster();
        // The comparison with this keeps the call from going round in circles if the master found
        // is this column.
        return master && master != this ? master->GetPageEnd(OnPage) : 0;
    }
    const TFlexPages* pages = CALC_GetFlexPages();
    if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
    // A page ends where the next one begins, so that the gap between two
    // samples belongs to the upper page.
    if (OnPage < pages->PageCount)
        return scale->AutoBreak() ? pages->BeginDepth(OnPage + 1) : PictHG(pages->BeginPic(OnPage + 1));
    // The last page has no successor, so it ends at its own stored depth or at the bottom of its
    // last picture.
    return scale->AutoBreak() ? pages->EndDepth(OnPage) : PictLG(pages->EndPic(OnPage));
}

qint32 TYClass_DrawSamples::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    // A user width of -1 stands for none and gives the default; either way the result is at least
    // kMinWide. The width is set even when the method returns 0 for want of a scale or pictures.
    ObjXWide = std::max(AUserWide != -1 ? AUserWide : kDefaultWide, kMinWide);
    ObjYBeg = 0;
    ObjYEnd = 0;
    if (!scale || !HasPict()) return 0;
    if (scale->AutoRange()) {
        ObjYEnd = GetMaxTiefe();
    } else {
        ObjYBeg = scale->RangeFrom();
        ObjYEnd = scale->RangeTo();
    }
    return 1;
}

QString TYClass_DrawSamples::GetPRBTxt(qint32 Index) const
{
    return PRBPics && Index >= 0 && Index < PRBPics->Count() ? PRBPics->At(Index)->TheText : QString();
}

// ---- Calculation --------------------------------------------------------------------------------

bool TYClass_DrawSamples::IsTableFace() const
{
    // Widths, text position and lines all depend on this one answer, so PrepareCalculation,
    // WideForText and DrawSamplesOfPage ask it here.
    return Samples() && Samples()->SampleDrawType()->DrawType() == dsmpdt_table;
}

void TYClass_DrawSamples::CalcDraw(TQuarvoDC& CalcDC)
{
    // Handed over before the calculation, while the rectangle still describes the column as it was
    // last drawn.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    // The cache key holds font, resolution, width and text. Other settings of the text are not
    // part of it, so the stored extents must not outlive a new calculation.
    FWrapCache.Clear();
    if (!Basic() || !Samples()) return;
    DoCalculation(CalcDC, false);
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
    FrameCALC_ChildUpdated(this, Runtime.IsMaster ? YLPU_Master : YLPU_NoMaster);
}

quint8 TYClass_DrawSamples::PrepareCalculation(const TWO_System& World)
{
    GetCalculateParams();
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Samples()) return 0;
    CorrectBasePX(World);
    const bool table = IsTableFace();
    // InnerRight is counted from the left edge of the column. For a table it is the inner right
    // margin, otherwise the right end of the symbol box, beside which the texts begin.
    Runtime.InnerRight = table ? basic->XWide() - 20 : Samples()->SampleGraphic()->RectangleWidth();
    if (Samples()->SampleDrawType()->AutoXWide()) {
        // The widest text, unwrapped, on the 96-dpi reference of the screen.
        qint32 widest = 0;
        TYClass_Font* font = Samples()->SampleText()->Schriftart();
        if (font && PRBPics && Samples()->SampleText()->SampleTextOptions()->DrawData()) {
            for (qint32 i = 0; i < PRBPics->Count(); ++i) {
                const QString& text = PRBPics->At(i)->TheText;
                if (text.isEmpty()) continue;
                qint32 w = 0, h = 0;
                GetTextExtend(*font, World, text, w, h);
                widest = std::max(widest, w);
            }
        }
        // The 40 are the margins that WideForText takes off again. A widest text of 130 beside a
        // box of 50 needs 220, and WideForText then gives 220 - 50 - 40 = 130, just enough. The
        // column is only ever widened: one of 200 grows to 220, one of 300 stays.
        const qint64 needed = qint64(widest) + (table ? 0 : Runtime.InnerRight) + 40;
        if (needed > basic->XWide()) basic->SetXWide(SampleClamp32(needed));
        // For a table InnerRight hangs on the width and has to be worked out again after the
        // change above.
        if (table) Runtime.InnerRight = basic->XWide() - 20;
    }
    return 0;
}

qint32 TYClass_DrawSamples::WideForText() const
{
    const TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Samples()) return 0;
    if (IsTableFace()) return basic->XWide() - 40;
    const bool data = Samples()->SampleText()->SampleTextOptions()->DrawData();
    // The margins count only if texts are drawn. The result can be negative in a narrow column: a
    // width of 60 with a box of 50 gives -30.
    return basic->XWide() - Runtime.InnerRight - (data ? 40 : 0);
}

// Measures the text of one sample and aligns it in its row, with the results left in Runtime.
// Returns false if the text is wider than its column; TheText is filled in either case.
bool TYClass_DrawSamples::CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr,
                                         qint32 PictHigh, QString& TheText)
{
    TGraphicElementarRuntime& r = Runtime;
    TheText = GetPRBTxt(PictNr);
    // Cleared first, so that a sample without text does not keep the extent of the one before.
    r.RealMLineTextXWide = 0;
    r.ScreenTextBlockHigh = 0;
    if (!Samples()) return true;
    const TYClass_SampleTextOptions* options = Samples()->SampleText()->SampleTextOptions();
    const TYClass_SampleGraphic* graphic = Samples()->SampleGraphic();
    TYClass_Font* font = Samples()->SampleText()->Schriftart();
    bool fits = true;
    if (options->DrawData() && font && !TheText.isEmpty()) {
        const qint32 wide = WideForText();
        const QString fontKey = FontForDevice(*font, &World).key();
        // The function passed in runs only if this combination was not measured before, so nothing
        // after this call may count on the text tool being set up for this text.
        const TWrapExtent extent = FWrapCache.Get({fontKey, CalcDC.DpiX(), wide, TheText}, [&] {
            TYClass_DrawText& tool = SampleTextTool(*this);
            tool.TextO()->TextParams()->SetWordBreak(true);
            // WideForText may give 0 or less, hence the lower limit of 1. The comparison further
            // down still uses the real width.
            tool.Basic()->SetXWide(std::max(1, wide));
            tool.OutPutText = TheText;
            tool.OutScreenOnly = false;
            // The font must be selected in the device while CalcExtention measures, and
            // ReleaseFont has to follow in pair with it.
            SelectFont(*tool.GetFont(), &World, CalcDC, false, false);
            qint32 rx = 0, ry = 0, ml = 0;
            tool.CalcExtention(CalcDC, World, rx, ry, ml);
            ReleaseFont(*tool.GetFont(), CalcDC);
            return TWrapExtent{ml, ry};
        });
        r.RealMLineTextXWide = extent.Widest;
        r.ScreenTextBlockHigh = extent.Height;
        // A word wider than the text column cannot be wrapped.
        fits = extent.Widest <= wide;
    }
    const qint32 block = r.ScreenTextBlockHigh;
    // The height the row takes up. With interval heights it is the larger of text and sample.
    // Otherwise a box of 30 with a text of 12 gives 35, while a text of 40 keeps its own 40.
    qint32 net = block;
    if (graphic->UseIntervallHeight())
        net = std::max(block, PictHigh);
    else if (block < graphic->RectangleHeight())
        net = graphic->RectangleHeight() + 5;
    // Alignments outside top, centre and bottom count as bottom, the default.
    const int align =
        options->TextAlignTRC() >= 1 && options->TextAlignTRC() <= 3 ? options->TextAlignTRC() : 3;
    qint32 top = 0;
    CheckTextAlign(align, true, net, block, top);
    return fits;
}

// True if the flexible pages are to be read as picture numbers instead of depths. A column that is
// not the master follows the page depths of its master, so it gets false.
bool TYClass_DrawSamples::PagedByPictures() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.IsMaster) return false;
    const bool userBreak = scale->UserBreak() && scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) > 0;
    return !userBreak && !scale->AutoBreak();
}

// Drawing and GetRightInfo both take their samples from here, so a click meets the same areas that
// were drawn.
std::vector<TSamplePageItem> TYClass_DrawSamples::PageItems(qint32 Page) const
{
    std::vector<TSamplePageItem> items;
    if (!PRBPics || !Samples()) return items;
    const double start = GetPageBeg(Page);
    const double end = GetPageEnd(Page);
    const double outScale = GetOutScaleFromFrame();
    const bool byPictures = PagedByPictures();
    const bool intervalHeight = Samples()->SampleGraphic()->UseIntervallHeight();
    qint32 first = 0, last = PRBPics->Count() - 1;
    if (byPictures) {
        if (const TFlexPages* pages = CALC_GetFlexPages()) {
            // Both ends are held inside the existing pictures; if nothing remains, first lies
            // behind last and the loop does not run.
            first = std::max(pages->BeginPic(Page), 0);
            last = std::min(pages->EndPic(Page), last);
        }
    }
    for (qint32 i = first; i <= last; ++i) {
        const TSVO_SamplePic* pic = PRBPics->At(i);
        TSamplePageItem item;
        item.Index = i;
        item.Pic = pic;
        TIntRect rect;
        // The page end is stretched to the sample's bottom, since samples may overlap: if the next
        // page begins at 4.6, a sample from 3 to 5 still gets an end of 5 and is not cut.
        if (byPictures) {
            // The page's own samples, whole, from the page's first top.
            if (!LayerOnPage(Page, start, std::max(end, pic->LG), pic->HG, pic->LG, outScale, item.Top,
                             item.Bottom, rect))
                continue;
        } else {
            // The test after this one leaves out the start of the page and includes its end. With
            // pages from 0 to 5 and from 5 to 10, a sample that ends at 5 goes to the first page
            // only. With interval heights the test is skipped, so a sample across the break shows
            // on both pages.
            if (!LayerOnPage(Page, start, end, pic->HG, pic->LG, outScale, item.Top, item.Bottom, rect))
                continue;
            // A sample is drawn once, on the page that holds its bottom.
            if (!intervalHeight && !(start < pic->LG && pic->LG <= end)) continue;
        }
        item.YTop = rect.Top;
        item.YBottom = rect.Bottom;
        items.push_back(item);
    }
    return items;
}

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawSamples::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                       TYL_DrawOptions DrawOpt)
{
    if (!Samples() || !Basic()) return;
    if (Runtime.CalcOK) {
        const qint32 page = GetGraphActPage();
        if (!DRAW_IsOnPage(page)) return;
        // If no group comes back, the samples go straight into ParentClass.
        TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
        DrawSamplesOfPage(DrawDC, group ? group : ParentClass, World, DrawOpt, page);
        return;
    }
    if (!DrawDC || !DrawOptionsNoData(DrawOpt)) return;
    // The colour of the error frame tells the cause: blue for no object, magenta for no pictures,
    // red for pictures whose calculation failed. In a section's object layer, missing pictures
    // leave no frame.
    if (!DATA_GetObject()) {
        DrawErrorFaks(*DrawDC, World, WinRGB(0, 0, 255));
    } else if (!PRBPics) {
        if (!ElementInSectionObjectLayer()) DrawErrorFaks(*DrawDC, World, WinRGB(255, 0, 255));
    } else {
        DrawErrorFaks(*DrawDC, World, WinRGB(255, 0, 0));
    }
}

void TYClass_DrawSamples::DrawSamplesOfPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                            const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                            qint32 Page)
{
    // Basic and Samples are used without a test here, because DrawToDevice has already checked
    // both.
    TYClass_GraphicBasic* basic = Basic();
    TSGN_SgnReg* registry = QuarvoSgnReg();
    const TYClass_SampleDrawType* drawType = Samples()->SampleDrawType();
    const TYClass_SampleGraphicOptions* graphicOptions = drawType->SampleGraphicOptions();
    const TYClass_SampleGraphic* graphic = graphicOptions->SampleGraphic();
    const TYClass_SampleTable* tableLines = drawType->SampleTable();
    const TYClass_SampleTextOptions* options = Samples()->SampleText()->SampleTextOptions();
    const bool table = IsTableFace();
    const bool screen = DrawOpt.OutDest == YLDT_Screen;
    const quint8 layer = basic->Layer();

    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(SignTRC, signTable, symbolTable);
    try {
        if (registry) registry->LoadSignLib(signTable, true);
        if (TSGN_SymReg* symbols = QuarvoSymReg()) symbols->LoadSymbolLib(symbolTable, true);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }

    const qint64 xPos = basic->XPos();
    const qint64 xRight = xPos + basic->XWide();
    // Together with WideForText this leaves 20 free on the right: in a column of 220 with a box of
    // 50, the text runs from 70 to 200.
    const qint64 textLeft = table ? xPos + 20 : xPos + Runtime.InnerRight + 20;
    const qint32 textWide = WideForText();
    const qint64 elementBottom = qint64(basic->YPos()) + basic->YWide();
    TYClass_DrawText& text = SampleTextTool(*this);
    text.TextO()->TextParams()->SetWordBreak(true);
    // The horizontal alignment is the default (left); the vertical stays.
    if (TYClass_Font* font = text.GetFont()) font->SetTextAlign(quint16(font->TextAlign() & ~quint16(6)));

    // Exports without a device measure on the screen's reference.
    std::unique_ptr<TQuarvoDC> screenDC;
    // Serves for measuring only. The drawing calls below still get DrawDC, which may be null in an
    // export.
    TQuarvoDC* measureDC = DrawDC;
    if (!measureDC) {
        screenDC = CreateScreenInfoDC();
        measureDC = screenDC.get();
    }

    // A running mark for the lower end of the rows so far. It has to start at the top of the
    // column for each page, and the samples must be taken in order for it to move downwards.
    Runtime.ScreenActTextBegin = basic->YPos();
    for (const TSamplePageItem& item : PageItems(Page)) {
        const TSVO_SamplePic& pic = *item.Pic;
        // Top and bottom of the sample are put into Runtime before CalculatePlace, whose alignment
        // step works with these fields.
        Runtime.ScreenRealPictureBegin = item.YTop;
        Runtime.ScreenActTextEnd = item.YBottom;
        QString sampleText;
        CalculatePlace(*measureDC, World, item.Index, item.YBottom - item.YTop, sampleText);
        const qint32 blockHigh = Runtime.ScreenTextBlockHigh;
        qint64 blockTop = Runtime.AlignedTextBlockTop;
        // With a bottom of 200, a block of 50 and a block top of 170, the text would reach 220, so
        // it is moved up to 150.
        if (options->AllowOverlapping()) {
            // Every text ends at its own sample's bottom at the latest.
            Runtime.ScreenActTextBegin = item.YBottom;
            if (blockTop + blockHigh > item.YBottom) blockTop = qint64(item.YBottom) - blockHigh;
        }
        // Read only now, because both CalculatePlace and the overlapping case above can move the
        // mark.
        const qint64 rowEnd = Runtime.ScreenActTextBegin;
        // The screen leaves out what runs below the element; printers and
        // exports write everything.
        if (screen && blockTop + blockHigh > elementBottom) continue;

        if (!table) {
            qint64 boxTop = 0, boxBottom = rowEnd;
            const qint64 boxHigh = graphic->UseIntervallHeight() ? qint64(item.YBottom) - item.YTop
                                                                 : qint64(graphic->RectangleHeight());
            // By default the box stands on the lower end of the row, which may lie below the
            // sample if texts have pushed the row down.
            boxTop = rowEnd - boxHigh;
            // A symbol of fixed height is placed by the sample's own interval instead. Centred
            // between 100 and 200 with a height of 30, it runs from 135 to 165.
            if (pic.DrawType == kSymbolDrawType && !graphic->UseIntervallHeight()) {
                switch (graphic->SymbolPosition()) {
                case dsmpsp_top: boxTop = item.YTop; break;
                case dsmpsp_bottom: boxTop = qint64(item.YBottom) - boxHigh; break;
                case dsmpsp_center: boxTop = (qint64(item.YTop) + item.YBottom) / 2 - boxHigh / 2; break;
                }
                boxBottom = boxTop + boxHigh;
            }
            // A width of 0 switches the symbol off; texts and lines are still drawn.
            if (graphic->RectangleWidth() != 0 && registry)
                registry->DrawSample(DrawDC, ParentClass, graphic->DrawColors(), symbolTable, signTable,
                                     {SampleClamp32(xPos), SampleClamp32(boxTop),
                                      SampleClamp32(xPos + graphic->RectangleWidth()),
                                      SampleClamp32(boxBottom)},
                                     *graphicOptions->SymbolLine(), pic.DrawType, pic.FillSign, pic.SymbolNr,
                                     screen, layer, World);
            if (graphic->DrawIntervall()) {
                // A closed bar, 4 wide, shows the true interval of the sample, whatever the place
                // of its row. Its ticks lead on to the right edge of the column.
                const double l = double(xRight - 24), r = double(xRight - 20);
                const double t = item.YTop, b = item.YBottom;
                const TYClass_Line* bar = graphicOptions->BottomTick();
                bar->DrawWorld(DrawDC, ParentClass, World, layer, l, t, r, t);
                bar->DrawWorld(DrawDC, ParentClass, World, layer, r, t, r, b);
                bar->DrawWorld(DrawDC, ParentClass, World, layer, r, b, l, b);
                bar->DrawWorld(DrawDC, ParentClass, World, layer, l, b, l, t);
                if (graphic->DrawTicks()) {
                    const TYClass_Line* tick = graphicOptions->DepthTick();
                    tick->DrawWorld(DrawDC, ParentClass, World, layer, l, t, double(xRight), t);
                    tick->DrawWorld(DrawDC, ParentClass, World, layer, l, b, double(xRight), b);
                }
            }
        }

        if (options->DrawData() && !sampleText.isEmpty())
            text.RectangleTextOutFontAlign(DrawDC, ParentClass, World, DrawOpt, true,
                                           {SampleClamp32(textLeft), SampleClamp32(blockTop),
                                            SampleClamp32(textLeft + textWide),
                                            SampleClamp32(blockTop + blockHigh)},
                                           sampleText);

        const double bottom = item.YBottom;
        if (table) {
            const double innerLeft = double(xPos + 20), innerRight = double(xRight - 20);
            // The line takes the lower of row end and sample bottom. If the text pushed the row to
            // 230 and the sample ends at 200, the inner line lies at 230 and the ticks on both
            // sides slant back to 200, the true depth, at the edges.
            const double lineY = bottom < rowEnd ? double(rowEnd) : bottom;
            tableLines->Boundaries()->DrawWorld(DrawDC, ParentClass, World, layer, innerLeft, lineY,
                                                innerRight, lineY);
            tableLines->Ticks()->DrawWorldAnstrich(DrawDC, ParentClass, World, layer, 3, innerLeft, lineY,
                                                   double(xPos + 10), bottom, double(xPos), bottom, 0, 0);
            tableLines->Ticks()->DrawWorldAnstrich(DrawDC, ParentClass, World, layer, 3, innerRight, lineY,
                                                   double(xRight - 10), bottom, double(xRight), bottom, 0, 0);
            tableLines->Boundaries()->DrawWorld(DrawDC, ParentClass, World, layer, double(xPos),
                                                double(blockTop), double(xRight), double(blockTop));
            tableLines->Sides()->DrawWorld(DrawDC, ParentClass, World, layer, double(xPos), double(blockTop),
                                           double(xPos), bottom);
            tableLines->Sides()->DrawWorld(DrawDC, ParentClass, World, layer, double(xRight),
                                           double(blockTop), double(xRight), bottom);
        } else if (graphic->DrawTicks()) {
            // As in the table, but with one slanted tick, on the right, because the symbols stand
            // on the left.
            const double y = std::max(double(rowEnd), bottom);
            graphicOptions->BottomTick()->DrawWorld(DrawDC, ParentClass, World, layer,
                                                    double(xPos + Runtime.InnerRight), y, double(xRight - 20),
                                                    y);
            graphicOptions->DepthTick()->DrawWorldAnstrich(DrawDC, ParentClass, World, layer, 3,
                                                           double(xRight - 20), y, double(xRight - 10),
                                                           bottom, double(xRight), bottom, 0, 0);
        }
    }
}

void TYClass_DrawSamples::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                   int ActCorner, qint32 ByX, qint32 ByY)
{
    // Only a move gets the special outline; other corners, or a column without Basic, are left to
    // the base class.
    if (!Basic() || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TIntRect r = DrawExtR();
    const double left = double(r.Left) + ByX, right = double(r.Right) + ByX;
    const double top = double(r.Top) + ByY, bottom = double(r.Bottom) + ByY;
    // Lines mark the top and bottom, and a box fills the middle third: a column from 0 to 90 gets
    // its box from 30 to 60.
    const double third = (bottom - top) / 3;
    World.Line(FaksDC, left, top, right, top);
    World.Line(FaksDC, left, bottom, right, bottom);
    World.Rectangle(FaksDC, left, top + third, right, bottom - third);
}

void TYClass_DrawSamples::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt,
                                       TYL_RightInfo& RightInfo)
{
    // Called first, so that its values remain if no sample is hit.
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    if (!Runtime.CalcOK || !Basic()) return;
    const qint64 left = Basic()->XPos();
    const qint64 right = left + Basic()->XWide();
    for (const TSamplePageItem& item : PageItems(GetGraphActPage())) {
        // Left and top edges count as inside, right and bottom as outside, so a point on a shared
        // edge belongs to the lower sample. Where samples overlap, the first in order wins.
        if (MousePnt.x() < left || MousePnt.x() >= right || MousePnt.y() < item.YTop ||
            MousePnt.y() >= item.YBottom)
            continue;
        // Counted from 1: the first sample gives 1, not 0.
        RightInfo.RightIParam = item.Index + 1;
        RightInfo.RightRect = {SampleClamp32(left), item.YTop, SampleClamp32(right), item.YBottom};
        return;
    }
}
