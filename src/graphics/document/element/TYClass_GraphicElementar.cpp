// The element base: life cycle, identity, style bits, position, the
// neutral answers of the hooks, information through the owners and the
// reactions to a changed property.
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TFlexPages.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_GraphicElementar)

namespace {

// The element types whose recalculation goes through the frame master.
bool IsMasterCapablePictureType(quint16 Type)
{
    // These types take their pages from the frame's master, so PropertyChangeCalcDrawPict sends
    // them through CALC_MasterCalcDraw; a type not listed here recalculates only itself.
    return Type == YLOT_DrawLog || Type == YLOT_DrawWell || Type == YLOT_DrawSamples ||
           Type == YLOT_DrawDataSequence;
}

// Brings a 64-bit result back into the stored 32-bit range by saturating, not wrapping: 4000000000
// becomes 2147483647, where a plain cast would give a negative size.
qint32 ClampToInt32(qint64 V)
{
    return qint32(
        std::clamp<qint64>(V, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

}  // namespace

// ---- Life cycle and identity --------------------------------------------------------------------

void TYClass_GraphicElementar::InitRuntime()
{
    inherited::InitRuntime();
    // The fresh record resets extents, flags and error codes at once, so the selection colour must
    // be set after it; set earlier, it would fall back to the record's own grey (192, 192, 192).
    Runtime = TGraphicElementarRuntime();
    Runtime.FSelectionColor = GraphicEditorOptions().DefaultSelectionColor;
    FScreenBuffer.reset();
}

void TYClass_GraphicElementar::DoneRuntime()
{
    // Goes through the virtual ClearScreenBuffer, so an overriding class can release its part too,
    // before the inherited run-time state is taken down.
    ClearScreenBuffer();
    inherited::DoneRuntime();
}

void TYClass_GraphicElementar::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The extent is derived from the stored position, so this has to follow the inherited step.
    // World coordinates are not computed here, unlike in SetElementRectangle.
    SetExtention();
}

void TYClass_GraphicElementar::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

bool TYClass_GraphicElementar::CollectionCompareItemID(QString& ID)
{
    ID = GetUserClassName();
    return true;
}

const TY_ClassInfo& TYClass_GraphicElementar::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // Compared by address: asking with a child such as Basic, or with null, gives the hint class.
    return ReferenzType == this ? ClassType() : TYHint_DblClickSelect::QClass;
}

// The number is set even without a graphic, where the name comes back empty. Without Basic the
// number is 0, and the graphic is asked for the name of layer 0.
void TYClass_GraphicElementar::GetLayerName(qint32& LayerNumber, QString& LayerName) const
{
    LayerNumber = ElementLayer();
    const IQuarvoGraphic* graphic = GetGraphic();
    LayerName = graphic ? graphic->LAYER_GetName(LayerNumber) : QString();
}

// The accessors below test this result for null before they use it, which is what lets an element
// without Basic give neutral answers; new code that reads Basic has to do the same.
TYClass_GraphicBasic* TYClass_GraphicElementar::GetBasic() const
{
    return QuarvoCast<TYClass_GraphicBasic>(GetChild(1));
}

TY_Quarvo* TYClass_GraphicElementar::GraphicProperties() const
{
    return GetChild(2);
}

quint16 TYClass_GraphicElementar::ElementType() const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->Ident() : 0;
}

quint8 TYClass_GraphicElementar::ElementLayer() const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->Layer() : 0;
}

QString TYClass_GraphicElementar::ElementName() const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->ElementName() : QString();
}

bool TYClass_GraphicElementar::GetGraphicInterface(IQuarvoGraphic*& AGraphic) const
{
    AGraphic = GetGraphic();
    return AGraphic != nullptr;
}

// ---- Style bits -----------------------------------------------------------------------------------

quint16 TYClass_GraphicElementar::Style() const
{
    // With 0 for a missing Basic, the header's bit tests report an element that is selectable and
    // not fixed, but can be neither moved nor scaled.
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->Style() : 0;
}

// Without Basic the bits are dropped silently. The cast is needed because the OR of two 16-bit
// values is computed as int.
void TYClass_GraphicElementar::AddStyle(quint16 Bits)
{
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetStyle(quint16(basic->Style() | Bits));
}

void TYClass_GraphicElementar::RemoveStyle(quint16 Bits)
{
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetStyle(quint16(basic->Style() & (255 - Bits)));
}

// Moving and scaling are switched together: 0x04 | 0x10 is 0x14, so fixing a style of 0x3F keeps
// 0x3F & 0xEB = 0x2B. Releasing adds both bits, also when only one of them was set before the
// element was fixed.
void TYClass_GraphicElementar::SetFixedVertical(bool Value)
{
    if (Value)
        RemoveStyle(kStyleCanMoveV | kStyleCanScaleV);
    else
        AddStyle(kStyleCanMoveV | kStyleCanScaleV);
    // The hook runs after the bits have changed, so an override sees the new style and can correct
    // it.
    CheckStyle();
}

// The horizontal pair is 0x02 | 0x08 = 0x0A, so fixing a style of 0x3F leaves 0x35; the vertical
// bits keep their state.
void TYClass_GraphicElementar::SetFixedHorizontal(bool Value)
{
    if (Value)
        RemoveStyle(kStyleCanMoveH | kStyleCanScaleH);
    else
        AddStyle(kStyleCanMoveH | kStyleCanScaleH);
    CheckStyle();
}

void TYClass_GraphicElementar::ChangeLayer(quint8 NewLayer, bool OnlyIfSelected)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic || (OnlyIfSelected && !basic->Selected())) return;
    basic->SetLayer(NewLayer);
}

// ---- Position ---------------------------------------------------------------------------------------

void TYClass_GraphicElementar::SetElementRectangle(const TIntRect& Rect)
{
    // Right and Bottom of Rect carry the width and height here. Basic has to be written first,
    // because SetExtention reads the stored position back; without Basic the two follow-up steps
    // still run.
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetElementRectangle(Rect);
    SetExtention();
    CalcWorldCoord();
}

void TYClass_GraphicElementar::SetElementPosition(qint32 AXPos, qint32 AYPos, qint32 AXWide, qint32 AYWide)
{
    SetElementRectangle({AXPos, AYPos, AXWide, AYWide});
}

// Turns edges into sizes: Left 100 and Right 350 store a width of 250. The subtraction is done in
// 64 bits, so edges of -2000000000 and 2000000000 give a width held at 2147483647. Reversed edges
// give a negative size, which is stored as it is.
void TYClass_GraphicElementar::SetElementPosition(const TIntRect& Bounds)
{
    SetElementRectangle({Bounds.Left, Bounds.Top, ClampToInt32(qint64(Bounds.Right) - Bounds.Left),
                         ClampToInt32(qint64(Bounds.Bottom) - Bounds.Top)});
}

// The position is set first, so an override of SetElementRectangle still sees the old layer. The
// fixed bit is added to the present style; the move and scale bits stay set, and it is BasicByXByY
// that takes the fixed state into account.
void TYClass_GraphicElementar::SetBasicProperties(qint32 AXPos, qint32 AYPos, qint32 AXWide, qint32 AYWide,
                                                  quint8 ALayer)
{
    SetElementPosition(AXPos, AYPos, AXWide, AYWide);
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetLayer(ALayer);
    AddStyle(kStyleFixed);
}

// Writes only to Basic and leaves its position alone. It does not call SetExtention, so the caller
// has to see to it that the extent follows the new size.
void TYClass_GraphicElementar::AfterInsert(qint32 AXWide, qint32 AYWide, double AWorld2, quint8 ALayer)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    basic->SetXWide(AXWide);
    basic->SetYWide(AYWide);
    basic->SetRXWide(AWorld2);
    basic->SetRYWide(AWorld2);
    basic->SetLayer(ALayer);
}

// Both outputs are -1 when there is no Basic to ask, so a caller can tell that case from a real
// minimum of 0.
void TYClass_GraphicElementar::GetMinXY(qint32& MinX, qint32& MinY) const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    MinX = basic ? basic->MinXWide() : -1;
    MinY = basic ? basic->MinYWide() : -1;
}

// ---- Neutral hooks with a body ------------------------------------------------------------------------

const TY_ClassInfo& TYClass_GraphicElementar::GetPositionFrameClass() const
{
    return TYFrame_BasicRectPos::QClass;
}

// Sets all four fields, so that a record used for several elements in turn carries nothing over
// from the one before.
void TYClass_GraphicElementar::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    ProblemInfo.TheProblem = TYL_NoProblem;
    ProblemInfo.TheLoesung = 0;
    ProblemInfo.TheProblemStr.clear();
    ProblemInfo.TheLoesungStr.clear();
}

void TYClass_GraphicElementar::POSITION_GetAxisLenghts(qint32& AXLength, qint32& AYLength) const
{
    AXLength = 0;
    AYLength = 0;
}

void TYClass_GraphicElementar::POSITION_SetAxisLenghts(qint32 AXLength, qint32 AYLength)
{
    Q_UNUSED(AXLength);
    Q_UNUSED(AYLength);
}

// The values are overwritten even though nothing was found, so a record reused from another
// element does not keep its old parameter, text or rectangle.
void TYClass_GraphicElementar::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt,
                                            TYL_RightInfo& RightInfo)
{
    Q_UNUSED(ThePage);
    Q_UNUSED(MousePnt);
    RightInfo.RightIParam = -1;
    RightInfo.RightDParam.clear();
    RightInfo.RightRect = TIntRect();
}

void TYClass_GraphicElementar::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = 0;
    Maecht = 0;
}

qint32 TYClass_GraphicElementar::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                              double& ObjYEnd)
{
    Q_UNUSED(AUserWide);
    ObjXWide = 0;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return 0;
}

// Short form for callers that need only the depth range: it passes -1 as the user width and drops
// the object width. The call is virtual, so an override of the long form serves this one too.
qint32 TYClass_GraphicElementar::GetMinElWide(double& ObjYBeg, double& ObjYEnd)
{
    qint32 width = 0;
    return GetMinElWide(-1, width, ObjYBeg, ObjYEnd);
}

// CalcOK is cleared before the pictures go, so code that looks at the element during the rebuild
// does not take the old calculation as valid. No calculation is started here; the caller has to
// follow with one.
void TYClass_GraphicElementar::SetParams()
{
    Runtime.CalcOK = false;
    ClearElementPictures();
    CreateElementPictures();
}

void TYClass_GraphicElementar::LoadSgnSymTabs(const QString& SignLibName)
{
    // The sign library of the element's fill; the symbol library of a symbol
    // element is its class's (the symbol comes with the symbol elements).
    TYClass_SignOutLine* style = GetSignOutLine();
    if (!style || !style->GetSign()) return;
    TYClass_MergedSign* defs = style->GetSign()->SignDefs();
    // An empty name keeps the library the sign already names. A given name is stored before the
    // registry is looked up, so it takes effect even when no registry is installed and nothing can
    // be loaded yet.
    if (!SignLibName.isEmpty()) defs->SetSignTab(SignLibName);
    IQuarvoSignRegistry* registry = QuarvoSignRegistry();
    if (!registry || defs->SignTab().isEmpty()) return;
    try {
        registry->LoadSignLib(defs->SignTab(), true);
    } catch (const EPlatformError& E) {
        // A library that cannot be loaded leaves the element drawn without
        // its pattern; the document reports why.
        INFO_AddGraphicException(E);
    }
}

// ---- Calculation support ------------------------------------------------------------------------------

void TYClass_GraphicElementar::CalcDraw(TQuarvoDC& CalcDC)
{
    // The recorded picture is out of date once the element is recalculated, so it goes first.
    // SetExtention then renews the refresh rectangle, which must happen before that rectangle is
    // reported; the other way round the old area would be repainted.
    Q_UNUSED(CalcDC);
    ClearScreenBuffer();
    SetExtention();
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
}

// The context is destroyed when this returns, so an override of CalcDraw must not keep a reference
// to it.
void TYClass_GraphicElementar::CalcDrawDC()
{
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    CalcDraw(*dc);
}

// Asks through the virtual CALC_GetFlexPages, so a class that supplies its own page table gets the
// matching count without overriding this as well.
qint32 TYClass_GraphicElementar::CALC_GetPageCount() const
{
    const TFlexPages* pages = CALC_GetFlexPages();
    return pages ? pages->PageCount : 1;
}

// The table belongs to the group: callers must not delete it, and get null for an element outside
// a group.
TFlexPages* TYClass_GraphicElementar::CALC_GetFlexPages() const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->CALC_GetFlexPages() : nullptr;
}

TYClass_QuarvoObjectGraphics* TYClass_GraphicElementar::CALC_GetQuarvoObjectGraphics() const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->CALC_GetQuarvoObjectGraphics() : nullptr;
}

void TYClass_GraphicElementar::CALC_CreateAllPictures()
{
    if (IQuarvoGraphicGroup* group = GetGroup()) group->CALC_CreateAllPictures();
}

// Only reads the group's present master, whereas CALC_DetermineMaster makes the group choose one
// again.
TYClass_GraphicElementar* TYClass_GraphicElementar::CALC_GetMaster() const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->CALC_GetFrameMaster() : nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicElementar::CALC_DetermineMaster()
{
    IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->CALC_SetFrameMaster() : nullptr;
}

void TYClass_GraphicElementar::CALC_MasterCalcDraw(TQuarvoDC& CalcDC)
{
    // The master is chosen anew, not merely read, because the change that led here may have
    // altered which element qualifies.
    TYClass_GraphicElementar* master = CALC_DetermineMaster();
    // The test against this matters: the master's CalcDraw is called directly, not its
    // CALC_MasterCalcDraw, so the hand-over happens once and cannot go round in circles. Without a
    // group there is no master, and the element calculates itself.
    if (!master || master == this)
        CalcDraw(CalcDC);
    else
        master->CalcDraw(CalcDC);
}

qint32 TYClass_GraphicElementar::CALC_GetMaxYBaseOffset() const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->CALC_GetFrameMaxYBaseOffset() : 0;
}

TYClass_ScaleParams* TYClass_GraphicElementar::INFO_GetScaleParams() const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->INFO_GetScaleParams() : nullptr;
}

// ---- Reactions to a changed property ---------------------------------------------------------------------

void TYClass_GraphicElementar::PropertyChangeRedraw(TY_Quarvo* Sender)
{
    // Repaints without recalculating. The refresh rectangle is reported twice: first as it was, so
    // that the old picture is erased, and again at the end, after the legend and the dependent
    // elements have been dealt with.
    Q_UNUSED(Sender);
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    ClearScreenBuffer();
    LEGEND_FinalCalculation();
    Link_RefreshDependingElements();
    // The picture may have grown.
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
}

void TYClass_GraphicElementar::PropertyChangeCalcDraw(TQuarvoDC& CalcDC, TY_Quarvo* Sender)
{
    Q_UNUSED(Sender);
    // Has to come before CalcDraw, which moves the refresh rectangle; afterwards the old area
    // would be unknown and its picture would remain on the screen.
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    LEGEND_FinalCalculation();
    Link_RefreshDependingElements();
    CalcDraw(CalcDC);
    // The base CalcDraw already reports the new area; this second report covers overrides that do
    // not, or that change the rectangle later.
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
}

void TYClass_GraphicElementar::PropertyChangeCalcDrawPict(TQuarvoDC& CalcDC)
{
    // The order counts: the old area is reported while it is still known, the pictures are rebuilt
    // before the calculation that places them, and dependent elements follow only when the new
    // extent stands.
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    ClearElementPictures();
    CreateElementPictures();
    // For the log types the master's CalcDraw runs in place of this element's own whenever the
    // group chooses another element as master.
    if (IsMasterCapablePictureType(ElementType()))
        CALC_MasterCalcDraw(CalcDC);
    else
        CalcDraw(CalcDC);
    Link_RefreshDependingElements();
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
}

void TYClass_GraphicElementar::PropertyChangeCalcDrawPictDC()
{
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    PropertyChangeCalcDrawPict(*dc);
}

// For a changed depth range. The update area is cleared before the calculation, because CalcDraw
// adds its rectangles to it; clearing later would lose them. The group's pictures are remade
// before the master calculates, since the page table refers to the master's pictures. Outside a
// group only this element is calculated, without new pictures.
void TYClass_GraphicElementar::PropertyChangeRange(TQuarvoDC& CalcDC)
{
    if (IQuarvoGraphicGroup* group = GetGroup()) group->CALC_CheckScaleField();
    ClearRectUpdNew();
    CALC_CreateAllPictures();
    CALC_MasterCalcDraw(CalcDC);
}

// Same steps as PropertyChangeRange, except that the pictures are kept: a new scale changes where
// they are placed, not which ones there are.
void TYClass_GraphicElementar::PropertyChangeScale(TQuarvoDC& CalcDC)
{
    if (IQuarvoGraphicGroup* group = GetGroup()) group->CALC_CheckScaleField();
    ClearRectUpdNew();
    CALC_MasterCalcDraw(CalcDC);
}

// Calculates this element directly, without asking for the master, and does not clear old pictures
// first, so CreateElementPictures has to cope with those already present. Dependent elements come
// last and see the new extent.
void TYClass_GraphicElementar::CreateElementPicturesCalcDrawDC()
{
    CreateElementPictures();
    CalcDrawDC();
    Link_RefreshDependingElements();
}

// ---- Information through the owners -----------------------------------------------------------------------

TYClass_GraphicPage* TYClass_GraphicElementar::GetGraphicPage() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetGraphicPage() : nullptr;
}

// The fallback of 1 fits page numbers that count from 1, as in TFlexPages, so page lookups also
// work for an element without a page.
qint32 TYClass_GraphicElementar::GetGraphActPage() const
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageInformation.CurrentPage : 1;
}

qint32 TYClass_GraphicElementar::GetGraphMaxPage() const
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageInformation.PageCount : 1;
}

qint32 TYClass_GraphicElementar::GetGraphPageFX() const
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    // 2100 tenths of a millimetre are 210 mm, the width of an upright A4 sheet; GetGraphPageFY
    // gives the matching height of 297 mm.
    return page ? page->PageParams()->PageSizeX() : 2100;
}

qint32 TYClass_GraphicElementar::GetGraphPageFY() const
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    return page ? page->PageParams()->PageSizeY() : 2970;
}

bool TYClass_GraphicElementar::InPrimaryCalc() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->IsInFirstCalculation();
}

bool TYClass_GraphicElementar::IsInLayout() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->GetIsLayout();
}

bool TYClass_GraphicElementar::PortalEnabled() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->GetPortalEnabled();
}

bool TYClass_GraphicElementar::AllLayerEnabled() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_AllEnabled();
}

// Const for the element only: it is the graphic that gets marked as changed.
void TYClass_GraphicElementar::SetGraphBad() const
{
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->SetGraphicChanged();
}

// -1 keeps an unanswered question apart from layer 0, which is a possible layer number.
qint32 TYClass_GraphicElementar::GetGraphLayerNumber(const QString& AName) const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->LAYER_GetNumber(AName) : -1;
}

QString TYClass_GraphicElementar::GetGraphFullFileName() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetFullFileName() : QString();
}

QString TYClass_GraphicElementar::GetGraphSourceFileName() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetSourceFileName() : QString();
}

// Takes the folder part only, so "/data/plans/a.txt" gives "/data/plans"; a bare file name gives
// ".", the current folder.
QString TYClass_GraphicElementar::GetGraphSourceFolder() const
{
    const QString file = GetGraphSourceFileName();
    return file.isEmpty() ? QString() : QFileInfo(file).path();
}

QString TYClass_GraphicElementar::GetGraphCOMSVVersionName() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetCOM_SVVersionName() : QString();
}

QString TYClass_GraphicElementar::GetGraphCOMASBVersionName() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetCOM_ASBVersionName() : QString();
}

QString TYClass_GraphicElementar::INFO_UnitSystem() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetDefaultUnitSystem() : QString();
}

TY_Quarvo* TYClass_GraphicElementar::INFO_GetPictureLayoutList() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetLayoutList() : nullptr;
}

void TYClass_GraphicElementar::INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars) const
{
    // The two sources are independent: an element outside a group still gets the graphic's values.
    if (IQuarvoGraphicGroup* group = GetGroup()) group->INFO_AddGroupMacroParameters(CalcVars);
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->AddCalculatedLocTypeVars(CalcVars);
}

void TYClass_GraphicElementar::INFO_AddGraphicException(const EPlatformError& E) const
{
    IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic) return;
    // An EQuarvoError can carry several lines, which are passed on one by one; any other error, or
    // one with an empty list, is reported by its single message. Without a graphic the report is
    // dropped.
    const auto* quarvoError = dynamic_cast<const EQuarvoError*>(&E);
    graphic->AddExceptionMessages(quarvoError && !quarvoError->Errors().isEmpty() ? quarvoError->Errors()
                                                                                  : QStringList{E.Message()});
}

bool TYClass_GraphicElementar::INFO_IsPartOfSFrame() const
{
    return HasAsParent(quint16(137));
}

bool TYClass_GraphicElementar::INFO_IsPartOfMFrame() const
{
    return HasAsParent(quint16(321));
}

// An element without Basic counts as lying on layer 0 in this and the following layer tests.
bool TYClass_GraphicElementar::ElementInVisibleLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsVisible(ElementLayer());
}

bool TYClass_GraphicElementar::ElementInSectionObjectLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsSectionObjectLayer(ElementLayer());
}

bool TYClass_GraphicElementar::ElementInSitePlanLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsSitePlanLayer(ElementLayer());
}

bool TYClass_GraphicElementar::ElementInEmbeddedLayoutLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsEmbeddedLayoutLayer(ElementLayer());
}

bool TYClass_GraphicElementar::ElementInPlainLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsPlain(ElementLayer());
}

bool TYClass_GraphicElementar::ElementInWorkLayer() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsEditable(ElementLayer());
}

bool TYClass_GraphicElementar::ElementLayerOnOutput(TYL_DestType OutDest) const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsDrawn(ElementLayer(), OutDest);
}

void TYClass_GraphicElementar::FrameCALC_ChildUpdated(TYClass_GraphicElementar* AChild,
                                                      TYL_PUType AUpdateType) const
{
    // The group is told about AChild, which need not be this element; outside a group the notice
    // is dropped.
    if (IQuarvoGraphicGroup* group = GetGroup()) group->ChildChanged(AChild, AUpdateType);
}

bool TYClass_GraphicElementar::GroupINFO_ExtRectangle(TIntRect& Rect) const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    // Rect is left untouched on failure, so the caller must check the result before using it.
    if (!group) return false;
    Rect = group->INFO_GroupRectangle();
    return true;
}

TYClass_GraphicElementar* TYClass_GraphicElementar::GroupFIND_ElementByIdent(quint16 AIdent,
                                                                             const QString& ALayerName) const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    return group ? group->FIND_ElementByIdent(AIdent, ALayerName) : nullptr;
}

// False can mean that there is no group or that the group refused; callers cannot tell the two
// apart.
bool TYClass_GraphicElementar::EDIT_Explose(qint32 AValue) const
{
    IQuarvoGraphicGroup* group = GetGroup();
    return group && group->EDIT_FrameExplose(AValue);
}

bool TYClass_GraphicElementar::PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) const
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return false;
    // Hands out a copy, so the caller's values stay the same when the page moves on; on failure
    // the caller's record keeps its old contents.
    PageInformation = page->PageInformation;
    return true;
}
