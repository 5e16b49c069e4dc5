/*
 * Turns object trees read from the older storage format into the current graphic classes, copying
 * field by field and mapping old number codes to current enums. ConvertLegacyGraphic drives one
 * document: layers and page first, then the units and their elements, then cross section, site
 * plan and attributes, with notes about left-out parts handed over last. The ConvertLegacy
 * functions below it each translate one settings record and are shared by elements, section and
 * site plan scenes, layout lists and palettes. Kinds built elsewhere come in through registered
 * converters kept behind one mutex. InstallQuarvoLegacyGraphicConverters connects it all to the
 * loading classes.
 */
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/YL_Graphics.h"
#include "core/legacy/YL_LogElements.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionObjects.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/Quarvo_LegacyObjectTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

namespace {

// ---- Registration points -----------------------------------------------------------------------

struct TLegacyHooks {
    // Guards the three members below. It is a plain std::mutex, so a thread that already holds it
    // must not lock it again; for that reason the conversion copies a converter out under the lock
    // and calls it after releasing it.
    std::mutex Lock;
    std::map<quint8, TLegacyElementConverter> Elements;
    TLegacySectionConverter Section;
    TLegacySitePlanConverter SitePlan;
};

// The hooks live in a function-local static, built on the first call. A registration made from
// another file's static initialiser therefore finds them ready, whatever order the files are
// initialised in.
TLegacyHooks& LegacyHooks()
{
    static TLegacyHooks hooks;
    return hooks;
}

// Hands back a copy, so the lock ends with this function and the converter runs without it. An
// Ident without a registration gives a default-constructed converter, which the caller tests
// before calling.
TLegacyElementConverter FindLegacyElementConverter(quint8 Ident)
{
    TLegacyHooks& hooks = LegacyHooks();
    std::lock_guard lock(hooks.Lock);
    const auto it = hooks.Elements.find(Ident);
    return it == hooks.Elements.end() ? TLegacyElementConverter() : it->second;
}

// The element kinds whose target classes come with later libraries, named
// in the note of a kind that was left out.
QString LegacyKindName(quint8 Ident)
{
    // Doubles as the filter for registered converters: Element looks one up only for a kind that
    // has a name here. A converter registered for any Ident besides 43 and 45 is therefore not
    // reached until that Ident is added to this switch.
    switch (Ident) {
    case 43: return QStringLiteral("chart");
    case 45: return QStringLiteral("report table");
    default: return QString();
    }
}

// ---- The conversion of one document --------------------------------------------------------------

class TLegacyGraphicConversion {
public:
    // Keeps a reference to the target, which must outlive the conversion. One object serves one
    // document, so notes and the chart flag start fresh each time, also for a graphic nested in a
    // picture.
    explicit TLegacyGraphicConversion(TYClass_Graphic& Target) : FTarget(Target) {}

    // Whether chart elements were made.
    bool Run(const TYL_Coll& Legacy);

private:
    void Layers(const TYL_Coll& Legacy);
    void Page(const TYLO_PrjSystem& Legacy);
    void Unit(const TYLO_EBasis& Legacy, TY_Quarvo& List);
    TYClass_GraphicElementar* Element(const TYLO_EBasis& Legacy, TY_Quarvo& List);
    void Children(const TYLO_EGroup& Legacy, TY_Quarvo& List);
    void Frame(const TYLO_Profil& Legacy, TYClass_SObjectFrame& Frame);
    void Attributes(const TSObject* Definition);
    // Repeated lines are dropped. A document with twenty charts and no chart converter gets one
    // note, not twenty.
    void Note(const QString& Line)
    {
        if (!FNotes.contains(Line)) FNotes << Line;
    }

    TYClass_Graphic& FTarget;
    QStringList FNotes;
    // Set in Element when a registered converter returns a chart element, and returned by Run. It
    // is not lowered again within a document, so a single chart is enough.
    bool FCharts = false;
};

template <class T>
T* AppendElement(TY_Quarvo& List)
{
    return List.AddClassToCollection<T>();
}

// A stored position plus the offset of its group or column, held within the
// coordinate range (a file may store both near the range's ends).
qint32 OffsetCoordinate(qint32 Position, qint32 Offset)
{
    // Summed in 64 bits, because two 32-bit values near the limits would overflow, which is
    // undefined for signed integers. For example 2147483000 + 1000 gives 2147484000, which the
    // clamp brings down to 2147483647.
    const qint64 sum = qint64(Position) + qint64(Offset);
    return qint32(
        std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Old elements store XPos and YPos relative to the rectangle of their group, so its corner is
// added here: XPos 200 in a group with Left 1000 becomes 1200. RXPos and RYPos are copied without
// any offset.
void SetPosition(const TYLO_EBasis& Legacy, TYClass_GraphicBasic& Basic)
{
    Basic.SetSelected(Legacy.Selecte);
    Basic.SetLayer(Legacy.Layer);
    Basic.SetStyle(Legacy.Style);
    Basic.SetXPos(OffsetCoordinate(Legacy.XPos, Legacy.GroupRect.Left));
    Basic.SetYPos(OffsetCoordinate(Legacy.YPos, Legacy.GroupRect.Top));
    Basic.SetRXPos(Legacy.RXPos);
    Basic.SetRYPos(Legacy.RYPos);
}

// Sizes do not depend on the group's corner, so the widths and minimum widths are copied as
// stored, while the position still goes through SetPosition.
void SetPositionAndSize(const TYLO_ESized& Legacy, TYClass_GraphicBasic& Basic)
{
    SetPosition(Legacy, Basic);
    Basic.SetXWide(Legacy.XWide);
    Basic.SetYWide(Legacy.YWide);
    Basic.SetMinXWide(Legacy.MinXWide);
    Basic.SetMinYWide(Legacy.MinYWide);
    Basic.SetRXWide(Legacy.RXWide);
    Basic.SetRYWide(Legacy.RYWide);
}

// The element of class T at the end of List, placed as the old element.
template <class T>
T* PlacedElement(const TYLO_ESized& Legacy, TY_Quarvo& List)
{
    T* element = AppendElement<T>(List);
    SetPositionAndSize(Legacy, *element->GetBasic());
    return element;
}

// The order matters at the end: the notes are passed on after every step that can add one. The
// target's object list is emptied and refilled, so a target that already held objects ends up with
// the converted ones alone.
bool TLegacyGraphicConversion::Run(const TYL_Coll& Legacy)
{
    // The cast keeps the low 16 bits, so an ID held as -1 becomes 65535. The layout ID lists in
    // ConvertLegacyLayoutList are widened by way of quint16 as well, which keeps the two sides
    // comparable.
    FTarget.SetLListID(quint16(Legacy.LListID));
    FTarget.SetDescription(Legacy.LongName);
    Layers(Legacy);
    // Without a stored projection record the page settings of the target stay as they were.
    if (Legacy.PrjSystem) Page(*Legacy.PrjSystem);
    TYClass_GraphicObjects& objects = *FTarget.GraphicObjects();
    objects.FreeAll();
    for (qsizetype i = 0; i < Legacy.Count(); ++i)
        Unit(*Legacy.Unit(i), objects);
    // Called once the list is complete, so that it covers all top-level units; Children does the
    // same for the members of each group.
    objects.SetSortIDsByOrder();

    if (Legacy.SchnittParams) {
        // The converter is copied inside the inner block and called after the lock is gone. A
        // section converter that converts a nested document or registers something would otherwise
        // lock the same mutex twice on one thread.
        TLegacySectionConverter convert;
        {
            std::lock_guard lock(LegacyHooks().Lock);
            convert = LegacyHooks().Section;
        }
        // Decides just whether a note is worth writing. A section record without boreholes had
        // nothing placed, so it is dropped silently when no converter takes it.
        const bool placed = Legacy.SchnittParams->BrgList && Legacy.SchnittParams->BrgList->Count() > 0;
        // Three choices in order: a target whose master cross is a TYClass_Section is filled
        // directly, otherwise a registered converter gets the whole document, otherwise a note is
        // left. A registered converter is thus bypassed whenever the direct way is open.
        if (auto* section = dynamic_cast<TYClass_Section*>(FTarget.MasterCross()))
            ConvertLegacySection(*Legacy.SchnittParams, *section);
        else if (convert)
            convert(*Legacy.SchnittParams, FTarget);
        else if (placed)
            Note(LegacyElementLeftOutNote(QStringLiteral("cross section")));
    }
    if (Legacy.PlanParams) {
        TLegacySitePlanConverter convert;
        {
            std::lock_guard lock(LegacyHooks().Lock);
            convert = LegacyHooks().SitePlan;
        }
        const bool placed = Legacy.PlanParams->BrgList && Legacy.PlanParams->BrgList->Count() > 0;
        // Same precedence as for the cross section: the target's own TYClass_SitePlan first, then
        // the registered converter, then a note if boreholes had been placed.
        if (auto* plan = dynamic_cast<TYClass_SitePlan*>(FTarget.MasterSitePlan()))
            ConvertLegacySitePlan(*Legacy.PlanParams, *plan);
        else if (convert)
            convert(*Legacy.PlanParams, FTarget);
        else if (placed)
            Note(LegacyElementLeftOutNote(QStringLiteral("site plan")));
    }
    Attributes(Legacy.AttributeDef.get());
    FTarget.AddExceptionMessages(FNotes);
    return FCharts;
}

// Replaces the layers of the target. CreateVisTab comes last, after every layer has its number and
// visible flag.
void TLegacyGraphicConversion::Layers(const TYL_Coll& Legacy)
{
    TYClass_GraphicLayers& layers = *FTarget.GraphicLayers();
    TYClass_Layers& list = *layers.Layers();
    list.FreeAll();
    // A document without a layer list fails the first test and leaves the target with an empty
    // list; the active layer number is still copied. Empty slots inside the list are skipped.
    for (qsizetype i = 0; Legacy.GraphLayer && i < Legacy.GraphLayer->Count(); ++i) {
        const TYLO_Layer* old = Legacy.GraphLayer->Layer(i);
        if (!old) continue;
        auto* layer = list.AddClassToCollection<TYClass_Layer>();
        layer->SetNumber(old->Number);
        layer->SetName(old->Name);
        layer->SetVisible(old->IsVisible());
    }
    layers.SetActLayer(Legacy.ActLayer);
    list.CreateVisTab();
}

// Copies the paper and world origin, scales, axis directions, page size and units. Values are
// taken over one to one, with no conversion between units.
void TLegacyGraphicConversion::Page(const TYLO_PrjSystem& Legacy)
{
    TYClass_GraphicPage& page = *FTarget.GraphicPage();
    TYClass_ProjectionParams& p = *page.ProjectionParams();
    p.SetPaperPosX(Legacy.PapX);
    p.SetPaperPosY(Legacy.PapY);
    p.SetWorldPosX(Legacy.WldX);
    p.SetWorldPosY(Legacy.WldY);
    p.SetScaleX(Legacy.WldXS);
    p.SetScaleY(Legacy.WldYS);
    p.SetXDirectionRight(Legacy.ToRight);
    p.SetYDirectionDown(Legacy.ToDown);
    p.SetUseProjection(Legacy.IsOn);
    page.PageParams()->SetPageSizeX(Legacy.PageFX);
    page.PageParams()->SetPageSizeY(Legacy.PageFY);
    page.SetDefaultUnitFactor(Legacy.DefFaktor);
    page.SetDefaultUnitName(Legacy.DefUnit);
    // Used for both position and size units. The target list is emptied before the null check in
    // the loop, so a missing old list yields an empty list and not the units the target happened
    // to have.
    auto units = [](const TYLO_Units* From, TYClass_ProjectionUnits& To) {
        To.FreeAll();
        for (qsizetype i = 0; From && i < From->Count(); ++i) {
            auto* unit = To.AddClassToCollection<TYClass_ProjectionUnit>();
            unit->SetProjectionUnitName(From->Unit(i)->ProjectionUnitName);
            unit->SetProjectionUnitFactor(From->Unit(i)->Faktor);
        }
    };
    units(Legacy.PosUnits.get(), *page.PositionUnits());
    units(Legacy.SizeUnits.get(), *page.SizeUnits());
}

// Converts the members of a group into List, which is the member list of the new group or frame.
// Element may return null for a member it cannot convert; that member is left out and the rest go
// on.
void TLegacyGraphicConversion::Children(const TYLO_EGroup& Legacy, TY_Quarvo& List)
{
    for (qsizetype i = 0; i < Legacy.ObjectCount(); ++i)
        Element(*Legacy.Object(i), List);
    List.SetSortIDsByOrder();
}

// Handles the top level of a document: groups and object frames become containers with their
// members inside, shape units are dissolved, and a unit with another Ident is skipped without a
// note.
void TLegacyGraphicConversion::Unit(const TYLO_EBasis& Legacy, TY_Quarvo& List)
{
    const auto* group = dynamic_cast<const TYLO_EGroup*>(&Legacy);
    if (!group) return;  // a top-level unit is always group-shaped
    switch (Legacy.Ident) {
    case YLOT_GraphicGroup: {
        auto* g = PlacedElement<TYClass_GraphicGroup>(*group, List);
        // The members are converted before SetExtention is called, so the group is complete at
        // that point. The same order is kept for object frames below.
        Children(*group, *g->GroupObjects());
        g->SetExtention();
        break;
    }
    // These units add no container: their members go straight into the top-level list. A unit with
    // Ident 22 holding one rectangle (Ident 5) gives a single TYClass_DrawRectangle in List, and
    // the unit's own position is not used here.
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 38:
        // The unit of one shape: only its shape is kept.
        for (qsizetype i = 0; i < group->ObjectCount(); ++i)
            Element(*group->Object(i), List);
        break;
    case YLOT_SObjectFrame: {
        auto* frame = PlacedElement<TYClass_SObjectFrame>(*group, List);
        // A frame unit that is not a TYLO_Profil is still created and gets its members, but keeps
        // the frame parameters it was built with.
        if (const auto* profil = dynamic_cast<const TYLO_Profil*>(group)) Frame(*profil, *frame);
        Children(*group, *frame->GroupObjects());
        frame->SetExtention();
        break;
    }
    default: break;
    }
}

// Carries over what the frame is connected to, its project, its scale and, for a data connection,
// the embedded object data.
void TLegacyGraphicConversion::Frame(const TYLO_Profil& Legacy, TYClass_SObjectFrame& Frame)
{
    const TYLPG_ProfilDP& p = Legacy.PGParams;
    TYClass_SObjectFrameParams& params = *Frame.FrameParams();
    // 1 is a data connection and 2 a link. Every other stored value, such as 0 or 3, counts as no
    // connection.
    params.SetConnectionType(p.JoinTyp == 1 ? YLSCon_Data : (p.JoinTyp == 2 ? YLSCon_Link : YLSCon_Empty));
    if (p.ThePrjID) ConvertLegacyProjectParams(*p.ThePrjID, *params.ProjectParams());
    params.SetLocationID(p.ActLocID);
    params.SetINVID(p.ActINVID);
    TYClass_ScaleParams& scale = *params.ScaleParams();
    ConvertLegacyScaleParams(p.ScaleP, scale);
    // These three must follow ConvertLegacyScaleParams, which resets the scale field and the user
    // break. Set earlier, ScaleVon, UserBreak and UserBreakD would be wiped out.
    scale.SetScaleField(p.ScaleVon);
    scale.SetUserBreak(p.UserBreak);
    scale.SetUserBreakBy(p.UserBreakD);
    // The object data the frame showed, embedded in the document: the bytes
    // it was read from are an object stream of its own.
    if (p.JoinTyp == 1 && !Legacy.TheSVBytes.isEmpty() && Frame.QuarvoObjectsCache()) {
        // The cache is cleared first so that the embedded object replaces whatever it held. The
        // object is loaded before it is moved into the cache, because the local pointer must not
        // be used after the move.
        Frame.QuarvoObjectsCache()->ClearCache();
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Graphic_Create(&FTarget);
        TQuarvoStream data(Legacy.TheSVBytes);
        object->LoadQuarvoClassFromStream(data);
        Frame.QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
    }
}

// Ident chooses the expected old class and the dynamic_cast confirms it. In the cases handled
// directly here the cast comes before anything is added, so an element whose class does not fit
// its Ident returns null and leaves List unchanged. A new kind needs a case with the same order:
// cast, append, settings, created.
TYClass_GraphicElementar* TLegacyGraphicConversion::Element(const TYLO_EBasis& Legacy, TY_Quarvo& List)
{
    TYClass_GraphicElementar* created = nullptr;
    const auto* sized = dynamic_cast<const TYLO_ESized*>(&Legacy);
    switch (Legacy.Ident) {
    case 5:
        if (const auto* r = dynamic_cast<const TYLO_ERectangle*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawRectangle>(*r, List);
            ConvertLegacyFillOutLine(r->DrawParam, *e->SignOutLine());
            created = e;
        }
        break;
    case 7:
        if (const auto* r = dynamic_cast<const TYLO_EEllipse*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawEllipse>(*r, List);
            ConvertLegacyFillOutLine(r->DrawParam, *e->SignOutLine());
            created = e;
        }
        break;
    case 8:
        if (const auto* c = dynamic_cast<const TYLO_ECircle*>(&Legacy)) {
            // A circle has no width and height but a radius, so it cannot go through
            // PlacedElement. The radius is stored in XWide as it stands, not doubled: Radius 50
            // gives XWide 50. No Y width is set.
            auto* e = AppendElement<TYClass_DrawCircle>(List);
            TYClass_GraphicBasic& basic = *e->GetBasic();
            SetPosition(*c, basic);
            basic.SetXWide(c->Radius);
            basic.SetRXWide(c->RRadius);
            basic.SetMinXWide(c->MinRadius);
            ConvertLegacyFillOutLine(c->DrawParam, *e->SignOutLine());
            created = e;
        }
        break;
    case 9:
        if (const auto* t = dynamic_cast<const TYLO_EText*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawText>(*t, List);
            ConvertLegacyText(t->TextParam, *e->TextO());
            created = e;
        }
        break;
    case 10:
        if (const auto* l = dynamic_cast<const TYLO_ELine*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawLine>(*l, List);
            // The outline can be null, in which case the line element is kept with its placement
            // and without the stored pen.
            if (TYClass_Line* line = e->GetOutLine()) ConvertLegacyLine(l->DrawParam, *line);
            created = e;
        }
        break;
    case 11:
        if (const auto* p = dynamic_cast<const TYLO_EPolyline*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawPolyLine>(*p, List);
            ConvertLegacyFillOutLine(p->DrawParam, *e->SignOutLine());
            // The points are added in stored order, before the common SetExtention at the end of
            // the method, so the extent is set with the whole polyline present.
            for (qsizetype i = 0; i < p->PointCount(); ++i) {
                const TYLO_EPolyPoint* pt = p->Point(i);
                e->PolyPoints()->AddPoint(pt->X, pt->Y, pt->RX, pt->RY, false);
            }
            created = e;
        }
        break;
    case 13:
        if (const auto* p = dynamic_cast<const TYLO_EPicture*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawPicture>(*p, List);
            ConvertLegacyPicture(p->PictParam, *e->Picture());
            created = e;
        }
        break;
    case 19:
        // The same old class as for Ident 9. Ident alone tells the two apart, which is why 9
        // yields a TYClass_DrawText and 19 a TYClass_DrawVarText from otherwise equal records.
        if (const auto* t = dynamic_cast<const TYLO_EText*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawVarText>(*t, List);
            ConvertLegacyText(t->TextParam, *e->TextO());
            created = e;
        }
        break;
    case 37:
        if (const auto* s = dynamic_cast<const TYLO_ESymbol*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawSymbol>(*s, List);
            ConvertLegacySymbol(s->DrawParam, *e->Symbol());
            created = e;
        }
        break;
    case 41:
        if (const auto* v = dynamic_cast<const TYLO_EVarPict*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawVarPicture>(*v, List);
            ConvertLegacyVarPicture(v->PictParam, v->VarPictParam, *e->Picture());
            created = e;
        }
        break;
    case 14:
        if (const auto* c = dynamic_cast<const TYLO_EDinCol*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawLog>(*c, List);
            // The base point comes from the inner rectangle of the column, while the position set
            // by PlacedElement comes from the element itself plus its group offset. No group
            // offset is added to the base point.
            e->GetBasic()->SetBasePX(c->InnRect.Left);
            e->GetBasic()->SetBasePY(c->InnRect.Top);
            ConvertLegacyLogColumn(c->DrawParam, *e->LogParams());
            created = e;
        }
        break;
    case 15:
        if (const auto* c = dynamic_cast<const TYLO_EAusbau*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawWell>(*c, List);
            e->GetBasic()->SetBasePX(c->InnRect.Left);
            // A well adds GOKBeg to the top of the inner rectangle, which the log column does not:
            // Top 500 with GOKBeg 120 gives 620. OffsetCoordinate keeps the sum within the 32-bit
            // range.
            e->GetBasic()->SetBasePY(OffsetCoordinate(c->InnRect.Top, c->GOKBeg));
            ConvertLegacyWell(c->DrawParam, *e->Well());
            created = e;
        }
        break;
    case 16:
        if (const auto* c = dynamic_cast<const TYLO_EMSkala*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawDepthScale>(*c, List);
            ConvertLegacyDepthScale(c->DrawParam, *e->DepthScale());
            created = e;
        }
        break;
    case 17:
        if (const auto* c = dynamic_cast<const TYLO_EGrundW*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawGWater>(*c, List);
            ConvertLegacyGroundwater(c->DrawParam, *e->GWater());
            created = e;
        }
        break;
    case 18:
        if (const auto* c = dynamic_cast<const TYLO_EProben*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawSamples>(*c, List);
            ConvertLegacySamples(c->DrawParam, *e->Samples());
            created = e;
        }
        break;
    case 35:
        if (const auto* c = dynamic_cast<const TYLO_ESondi*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawDataSequence>(*c, List);
            e->GetBasic()->SetBasePX(c->InnRect.Left);
            e->GetBasic()->SetBasePY(c->InnRect.Top);
            ConvertLegacySounding(c->DrawParam, *e->DataSeq());
            created = e;
        }
        break;
    case 39:
        if (const auto* c = dynamic_cast<const TYLO_ESonder*>(&Legacy)) {
            auto* e = PlacedElement<TYClass_DrawSymbolLog>(*c, List);
            ConvertLegacySymbolLog(c->DrawParam, *e->SymbolLog());
            created = e;
        }
        break;
    default:
        // Reached by idents without a case above. One without a name in LegacyKindName is dropped
        // silently; a named one goes to its registered converter, or leaves a note if none is
        // registered.
        if (const QString kind = LegacyKindName(Legacy.Ident); !kind.isEmpty() && sized) {
            if (const TLegacyElementConverter convert = FindLegacyElementConverter(Legacy.Ident)) {
                // The converter receives List and returns the element it made, or null. It can use
                // PlaceLegacyElement to get the same placement as the elements built here.
                created = convert(Legacy, List);
                // Only these come from a registered converter: the loader
                // need not walk the whole document for charts.
                if (created && created->ElementType() == YLOT_DrawYDChart) FCharts = true;
            } else
                Note(LegacyElementLeftOutNote(kind));
        }
        break;
    }
    // Runs for every element that was made, whether built here or by a registered converter, after
    // its settings are in place.
    if (created) created->SetExtention();
    return created;
}

// Uses the first object type of the definition, index 0; further types are ignored. Without a
// definition, or with one that yields no object types, the target's attributes are left alone.
void TLegacyGraphicConversion::Attributes(const TSObject* Definition)
{
    if (!Definition) return;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = ConvertLegacyObjectTypeDefinitions(Definition);
    if (!defs || !defs->HasObjectTypes()) return;
    if (const TYClass_ObjectType* type = defs->ObjectTypes()->ObjectType(0))
        FTarget.GraphicAttributes()->SetFromObjectType(*type, *defs);
}

// ---- Installed converters ------------------------------------------------------------------------

const TYL_Coll& AsLegacyGraphic(const std::unique_ptr<TSObject>& Legacy)
{
    if (!Legacy || !Legacy->InheritsFrom(TYL_Coll::SClass))
        throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    return static_cast<const TYL_Coll&>(*Legacy);
}

}  // namespace

// The text depends on the kind alone, so two left-out elements of one kind give equal lines and
// Note can drop the second.
QString LegacyElementLeftOutNote(const QString& Kind)
{
    return QStringLiteral("A %1 element of the older format could not be converted and was left out.")
        .arg(Kind);
}

// Opens the placement rules of the unnamed namespace to converters in other files, including the
// group offset and the clamping of coordinates.
void PlaceLegacyElement(const TYLO_ESized& Legacy, TYClass_GraphicElementar& Element)
{
    SetPositionAndSize(Legacy, *Element.GetBasic());
}

// A second registration for the same Ident replaces the first. It takes effect from the next
// lookup; an element already handed to the former converter is finished by it, as that call works
// on a copy.
void RegisterLegacyElementConverter(quint8 Ident, TLegacyElementConverter Converter)
{
    std::lock_guard lock(LegacyHooks().Lock);
    LegacyHooks().Elements[Ident] = std::move(Converter);
}

// There is one slot, so the latest registration wins. It is consulted when the target's master
// cross is not a TYClass_Section.
void RegisterLegacySectionConverter(TLegacySectionConverter Converter)
{
    std::lock_guard lock(LegacyHooks().Lock);
    LegacyHooks().Section = std::move(Converter);
}

void RegisterLegacySitePlanConverter(TLegacySitePlanConverter Converter)
{
    std::lock_guard lock(LegacyHooks().Lock);
    LegacyHooks().SitePlan = std::move(Converter);
}

// Converts into an existing target and returns whether charts were made. It is called again from
// ConvertLegacyPicture for a graphic inside a picture, so the depth of the calls follows the
// nesting in the document.
bool ConvertLegacyGraphic(const TYL_Coll& Legacy, TYClass_Graphic& Target)
{
    return TLegacyGraphicConversion(Target).Run(Legacy);
}

// ---- Shared records ------------------------------------------------------------------------------

void ConvertLegacyLine(const TYLBT_BaseLineParam& Legacy, TYClass_Line& Target)
{
    Target.SetExtendedPen(false);
    Target.SetStyle(quint8(Legacy.PenInd));
    Target.SetColor(Legacy.PenColor);
    Target.SetWidth(quint8(Legacy.PenWidth));
}

void ConvertLegacyFont(const TYLBT_Font& Legacy, quint32 Color, TYClass_Font& Target)
{
    Target.SetFontName(Legacy.lfFaceName);
    // Points of a 96-dpi height; a positive (cell) height gives the same size.
    const double points = std::round(std::fabs(double(Legacy.lfHeight) * 72.0 / 96.0));
    Target.SetFontSize(quint16(std::min(points, 65535.0)));
    // Weights are on the usual scale where 400 is normal and 700 bold. The comparison is strict,
    // so 400 stays normal and 500 already counts as bold.
    Target.SetFontBold(Legacy.lfWeight > 400);
    Target.SetFontItalic(Legacy.lfItalic != 0);
    Target.SetFontUnderline(Legacy.lfUnderline != 0);
    Target.SetFontStrikeOut(Legacy.lfStrikeOut != 0);
    Target.SetFontColor(Color);
    const qint32 angle = Legacy.lfEscapement;
    // The angle is in tenths of a degree. 0 to 3599 is kept, and anything outside becomes 0
    // instead of being wrapped: 900 stays 900, while -900 and 3600 both give 0. ConvertLegacyText
    // relies on this when it reads the angle back.
    Target.SetFontAngle(angle < 0 || angle > 3599 ? 0 : quint16(angle));
    Target.SetFontCharSet(Legacy.lfCharSet);
    // Comes after the name and the character set have been assigned, since it checks the finished
    // font.
    Target.CheckFontCharSet();
}

// Fills signs and colours, the part that plain fills and raster fills have in common. It clears
// the sign definitions first, so callers must set sign table and sign type after this call, not
// before.
void ConvertLegacySigns(const T3SDSign& Legacy, TYClass_GraphicSign& Target)
{
    TYClass_MergedSign& defs = *Target.SignDefs();
    defs.Clear();
    TYClass_SingleSign* mains[4] = {defs.MainSign1(), defs.MainSign2(), defs.MainSign3(), defs.MainSign4()};
    // The current sign reads an intensity of 0 or above 5 as 1: taken so
    // here, the converted document equals itself stored and read again.
    auto intensity = [](quint8 Q) { return Q == 0 || Q > 5 ? quint8(1) : Q; };
    // The target has four main signs, and a larger stored count would run past the array. With a
    // count of 2 the first two are filled and the other two stay as Clear left them.
    const int count = std::min<int>(Legacy.MainSignC, 4);
    for (int i = 0; i < count; ++i) {
        mains[i]->SetIndex(quint16(Legacy.MainSign[size_t(i)].SIdx));
        mains[i]->SetIntensity(intensity(Legacy.MainSign[size_t(i)].SQu));
    }
    defs.HelpSign()->SetIndex(quint16(Legacy.NebenSign.SIdx));
    defs.HelpSign()->SetIntensity(intensity(Legacy.NebenSign.SQu));
    TYClass_SignColors& colors = *Target.Colors();
    colors.SetBackColor(Legacy.BackColor);
    colors.SetSignColor(Legacy.SignColor);
    colors.SetTransparent(Legacy.Transparent);
    // The colours come from the stored record, so they are marked as user-defined.
    colors.SetUserDefined(true);
}

// Adds to the common signs what a full fill record has besides: sign table, sign type and sign pen
// width. FillType 1 means vector signs and every other value a brush.
void ConvertLegacyFill(const TYLBT_BaseFillParam& Legacy, TYClass_GraphicSign& Target)
{
    ConvertLegacySigns(Legacy.FillSign, Target);
    Target.SignDefs()->SetSignTab(Legacy.SignTab);
    Target.SignDefs()->SetSignType(Legacy.FillType == 1 ? FTYL_Vector : FTYL_Brush);
    Target.Colors()->SetPenWidth(quint8(Legacy.SignPenW));
}

// The fill goes to the sign and the pen fields of the same record to the outline. The pen is
// treated as in ConvertLegacyLine, with the same eight-bit limits for style and width.
void ConvertLegacyFillOutLine(const TYLBT_BaseFillParam& Legacy, TYClass_SignOutLine& Target)
{
    ConvertLegacyFill(Legacy, *Target.Sign());
    TYClass_Line& line = *Target.OutLine();
    line.SetExtendedPen(false);
    line.SetStyle(quint8(Legacy.PenInd));
    line.SetColor(Legacy.PenColor);
    line.SetWidth(quint8(Legacy.PenWidth));
}

// Differs from ConvertLegacyFillOutLine in the sign: the type is fixed to a brush, and neither a
// sign table nor a sign pen width is set.
void ConvertLegacyRasterFill(const TYLBT_RasterFillParam& Legacy, TYClass_SignOutLine& Target)
{
    ConvertLegacySigns(Legacy.FillSign, *Target.Sign());
    Target.Sign()->SignDefs()->SetSignType(FTYL_Brush);
    TYClass_Line& line = *Target.OutLine();
    line.SetExtendedPen(false);
    line.SetStyle(quint8(Legacy.PenInd));
    line.SetColor(Legacy.PenColor);
    line.SetWidth(quint8(Legacy.PenWidth));
}

void ConvertLegacySymbol(const TYLBT_SymbolParam& Legacy, TYClass_GraphicSymbol& Target)
{
    Target.SymbolDefs()->SetSymbTab(Legacy.SymbTab);
    Target.SymbolDefs()->SetIndex(quint16(Legacy.SymbNr));
    ConvertLegacyRasterFill(Legacy.SymbDraw, *Target.SignOutLine());
    // Must stay after ConvertLegacyRasterFill, which sets transparency from the fill record. For a
    // symbol the background mode decides instead: 0 is transparent, any other value opaque.
    Target.SignOutLine()->Sign()->Colors()->SetTransparent(Legacy.BackMode == 0);
}

void ConvertLegacyText(const TYLBT_TextParam& Legacy, TYClass_TextOut& Target)
{
    TYClass_Font& font = *Target.Font();
    ConvertLegacyFont(Legacy.TheFont, Legacy.TextCol, font);
    // Read back from the font and not from the record, so that an angle out of range already
    // counts as 0. A stored -450 thus ends as unrotated text and keeps its alignment.
    const quint16 angle = font.FontAngle();
    // The stored alignment survives for text along the axes. At 450, which is 45 degrees, it is
    // replaced by 0; at 900 or 1800 it is kept.
    const bool oblique = angle != 0 && angle != 900 && angle != 1800 && angle != 2700 && angle != 3600;
    font.SetTextAlign(oblique ? 0 : quint16(Legacy.TheAlign));
    font.SetTransparent(Legacy.BackMode == 0);
    font.SetBackColor(Legacy.BackColor);
    TYClass_TextParams& params = *Target.TextParams();
    params.SetText(Legacy.TheText);
    params.SetTranslation(Legacy.TrcNumb);
    params.SetWordBreak(Legacy.WordBreak);
    params.SetIgnoreDBBackSlash(Legacy.IgnDBBS);
    params.SetReplaceDBBackSlash(Legacy.ReplBS);
}

namespace {

void SetPictureDrawOptions(const TYLBT_PictParam& Legacy, TYClass_Picture& Target)
{
    TYClass_PictureDrawOptions& o = *Target.PictureDrawOptions();
    o.SetTransparent(Legacy.Transparent);
    o.SetMonochromeColor(qint32(Legacy.MonoColor));
    o.SetKeepAspect(Legacy.OriXYLen);
}

// The stream is replaced as a whole by one built from the bytes, so nothing of earlier picture
// data remains behind shorter new data.
void SetPictureBytes(TYClass_PictureDataSource& Source, const QByteArray& Bytes)
{
    TQuarvoStream& data = Source.PictureDataNeeded();
    data = TQuarvoStream(Bytes);
}

}  // namespace

// BildType tells which of the stored forms counts; the others are ignored even if present. The
// data stream is emptied first, so a record whose form is missing or unknown leaves no picture
// data. The drawing options are copied in every case.
void ConvertLegacyPicture(const TYLBT_PictParam& Legacy, TYClass_Picture& Target)
{
    TYClass_PictureDataSource& source = *Target.PictureDataSource();
    source.PictureDataNeeded() = TQuarvoStream();
    switch (Legacy.BildType) {
    case 1:
        if (Legacy.AnBitmap) {
            SetPictureBytes(source, Legacy.AnBitmap->FImage);
            source.SetPictureType(gpt_mcm);
            source.SetPictureSubType(yifmt_bmp);
        }
        break;
    case 2:
        if (!Legacy.AnMetafile.isEmpty()) {
            SetPictureBytes(source, Legacy.AnMetafile);
            source.SetPictureType(gpt_wmf);
        }
        break;
    case 3:
        if (Legacy.AnQuarvo) {
            // A nested document is converted in full by a conversion of its own, then saved in the
            // current format as the picture's data. Its notes go to the inner graphic, not to the
            // document around it.
            QuarvoPtr<TYClass_Graphic> inner = TY_Quarvo::CreateLocal<TYClass_Graphic>();
            ConvertLegacyGraphic(*Legacy.AnQuarvo, *inner);
            inner->SaveQuarvoClassToStream(source.PictureDataNeeded());
            // Saving leaves the stream at its end; it is set back to the start so that whoever
            // reads the picture data next finds the document.
            source.PictureDataNeeded().SetPosition(0);
            source.SetPictureType(gpt_quarvo);
        }
        break;
    case 4:
        if (!Legacy.AnJPG.isEmpty()) {
            SetPictureBytes(source, Legacy.AnJPG);
            source.SetPictureType(gpt_mcm);
            // Unlike the bitmap case, the image format is not fixed here: it is taken from the
            // record by a direct cast to TQuarvoImageFormat, so AnJPGType has to use the numbering
            // of that enum.
            source.SetPictureSubType(TQuarvoImageFormat(Legacy.AnJPGType));
        }
        break;
    // Types 5 and 6 refer to a picture by name. No bytes are stored, so the data stream stays
    // empty.
    case 5:
        source.SetDataSourceName(Legacy.AnName);
        source.SetPictureType(gpt_Layoutlist);
        break;
    case 6:
        source.SetDataSourceName(Legacy.AnName);
        source.SetPictureType(gpt_adc);
        break;
    default: break;
    }
    SetPictureDrawOptions(Legacy, Target);
}

// A variable picture is found when it is shown, so just its source, link and macro are copied and
// no picture bytes. An unknown ImageSource falls back to the file source with an empty type, an
// unknown ImageLayer to the location link. Of the plain picture record the drawing options alone
// are used.
void ConvertLegacyVarPicture(const TYLBT_PictParam& Legacy, const TYLPG_VarPictParam& Var,
                             TYClass_Picture& Target)
{
    TYClass_PictureDataSource& source = *Target.PictureDataSource();
    switch (Var.ImageSource) {
    case 1:
        source.SetPictureType(gpt_Layoutlist);
        source.SetVarPictureSource(gvps_layoutlist);
        break;
    case 2:
        source.SetPictureType(gpt_adc);
        source.SetVarPictureSource(gvps_adc);
        break;
    default:
        source.SetPictureType(gpt_empty);
        source.SetVarPictureSource(gvps_file);
        break;
    }
    switch (Var.ImageLayer) {
    case 1: source.SetPictureADCLink(gpadcl_project); break;
    case 2: source.SetPictureADCLink(gpadcl_database); break;
    case 3: source.SetPictureADCLink(gpadcl_invid); break;
    default: source.SetPictureADCLink(gpadcl_location); break;
    }
    source.SetPictureSourceMacro(Var.TheVar);
    source.SetMacroTRC(Var.TrcNumb);
    source.SetPrintIcon(Var.PrintIcon);
    SetPictureDrawOptions(Legacy, Target);
}

void ConvertLegacyScaleParams(const TYLPG_ScaleP& Legacy, TYClass_ScaleParams& Target)
{
    // The inner cast drops any sign extension before the value is widened. A scale held as -25536
    // is read as 40000; widened directly to 32 bits it would become a huge number.
    Target.SetScale(quint32(quint16(Legacy.BSVerScale)));
    Target.SetAutoScale(Legacy.BSAutoScale);
    Target.SetFitToPage(Legacy.BSPageScale);
    Target.SetRangeFrom(Legacy.BSDrawVon);
    Target.SetRangeTo(Legacy.BSDrawBis);
    Target.SetAutoRange(Legacy.BSDrawAuto);
    // These four have no source in the record and are reset so that nothing of an earlier scale
    // remains. The object frame writes the first three again after this call.
    Target.SetScaleField(QString());
    Target.SetUserBreak(false);
    Target.SetUserBreakBy(0);
    Target.SetAutoBreak(false);
}

// The stored parameters first pass through a TPJO_PrjID, whose FillFromV2PrjParams maps them to
// the newer set of fields; the target is then filled from that and not from the record directly.
void ConvertLegacyProjectParams(const TPJO_BasicPrjParam& Legacy, TYClass_ProjectParams& Target)
{
    TPJO_PrjID id;
    id.FillFromV2PrjParams(Legacy);
    Target.SetPrjID(id.PrjId);
    Target.SetPrjName(id.PrjName);
    Target.SetPrjAlias(id.PrjAlias);
    Target.SetPrjOptions(id.PrjOpt);
    Target.SetPrjAuthor(id.PrjAutor);
    Target.SetPrjCreateDate(id.PrjDate);
    Target.SetPrjDatabaseName(id.DBIdent);
}

// ---- Log column settings -------------------------------------------------------------------------

void ConvertLegacyWell(const TYLPG_EAusbauDP& Legacy, TYClass_Well& Target)
{
    TYClass_WellHorScale& scale = *Target.WellHorScale();
    scale.SetScale(quint16(Legacy.ASBHorScale));
    scale.SetBoreHolePercent(Legacy.ASBHorScaleKorr);
    // 0 means no constant width, and the scale settings are left as they are. Otherwise the value
    // is multiplied by ten, so 25 becomes 250; up to 6553 the product fits the 16-bit target.
    if (Legacy.ASBHorConst != 0) {
        scale.SetUseConstantWide(true);
        scale.SetConstantWide(quint16(Legacy.ASBHorConst * 10));
    }
    Target.WellSourceOptions()->SetWellSource_VersionName(Legacy.DrawVersion);
    TYClass_WellGraphicOptions& g = *Target.WellGraphicOptions();
    g.SetWellTRC(Legacy.TrcDrvASB);
    g.SetDrawColors(Legacy.ASBColDraw);
    g.SetSignPenWidth(Legacy.SignLineWide);
    g.SetDrawWallThickness(Legacy.ASBDrawWand);
    g.SetDrawBorehole(!Legacy.HideBohrl);
    g.SetDrawSpecialCasing(!Legacy.HideSEinb);
    g.SetWallColor(qint32(Legacy.ASBWandColor));
    g.Lines()->CasingLineOptions()->SetExtendedPen(false);
    g.Lines()->CasingLineOptions()->SetWidth(quint8(Legacy.ASBLineWide));
    TYClass_WellTextOptions& t = *Target.WellText()->WellTextOptions();
    t.SetTextTRC(Legacy.TrcDrvTxArt);
    t.SetDrawDepth(Legacy.TXTeufe);
    t.SetAbsoluteDepth(Legacy.TXTeufeNN);
    t.SetDrawData(true);
    ConvertLegacyFont(Legacy.TXFont, Legacy.TXFontC, *Target.WellText()->Schriftart());
    TYClass_Piezometers& pz = *Target.Piezometers();
    pz.SetAutoOffsets(Legacy.ASBAutoDist);
    // Turns nine separately named members into an array, so that index i of HideRT and
    // ASBDistanzen meets piezometer i + 1: HideRT[0] concerns Piezometer1. The loop bound has to
    // match this array.
    TYClass_Piezometer* each[9] = {pz.Piezometer1(), pz.Piezometer2(), pz.Piezometer3(),
                                   pz.Piezometer4(), pz.Piezometer5(), pz.Piezometer6(),
                                   pz.Piezometer7(), pz.Piezometer8(), pz.Piezometer9()};
    for (size_t i = 0; i < 9; ++i) {
        each[i]->SetDrawPiezometer(!Legacy.HideRT[i]);
        each[i]->SetPiezometerOffset(Legacy.ASBDistanzen[i]);
    }
}

void ConvertLegacySamples(const TYLPG_EProbenDP& Legacy, TYClass_Samples& Target)
{
    Target.SampleSourceOptions()->SetProbenarten(Legacy.PBArten);
    Target.SampleSourceOptions()->SetProbenartenExl(Legacy.PBArtenAsExcl);
    TYClass_SampleDrawType& draw = *Target.SampleDrawType();
    // 1 selects the graphic and every other value the table. The settings of both forms are filled
    // below regardless, so switching the type later finds the stored lines in either.
    draw.SetDrawType(Legacy.PrbDrawType == 1 ? dsmpdt_graphic : dsmpdt_table);
    draw.SetAutoXWide(Legacy.PBCorrBreite);
    TYClass_SampleGraphic& g = *draw.SampleGraphicOptions()->SampleGraphic();
    g.SetSampleTRC(Legacy.TrcDrvPB);
    g.SetDrawColors(Legacy.PBColDraw);
    g.SetDrawTicks(Legacy.TXAnstrich);
    g.SetDrawIntervall(Legacy.PBDrawInt);
    g.SetRectangleWidth(quint16(Legacy.TrcDrvPBWide));
    // A height of 0 means that the sample's interval gives the height. Any other value is a fixed
    // height, and the interval height is switched off along with it.
    if (Legacy.TrcDrvPBHigh != 0) {
        g.SetUseIntervallHeight(false);
        g.SetRectangleHeight(quint16(Legacy.TrcDrvPBHigh));
    } else {
        g.SetUseIntervallHeight(true);
    }
    ConvertLegacyLine(Legacy.LNGrenze, *draw.SampleGraphicOptions()->BottomTick());
    ConvertLegacyLine(Legacy.LNAnstrich, *draw.SampleGraphicOptions()->DepthTick());
    TYClass_SampleTable& table = *draw.SampleTable();
    ConvertLegacyLine(Legacy.LNGrenze, *table.Boundaries());
    ConvertLegacyLine(Legacy.LNRand, *table.Sides());
    ConvertLegacyLine(Legacy.LNAnstrich, *table.Ticks());
    // Without ticks the table's lines get style 0, whatever pen index was stored. This has to
    // follow the three line conversions above, which would overwrite the style.
    if (!Legacy.TXAnstrich)
        for (TYClass_Line* line : {table.Boundaries(), table.Sides(), table.Ticks()})
            line->SetStyle(0);
    TYClass_SampleTextOptions& t = *Target.SampleText()->SampleTextOptions();
    t.SetTextTRC(Legacy.TrcDrvTxArt);
    t.SetDrawData(Legacy.TXText);
    t.SetTextAlignTRC(Legacy.TrcDrvTxAlign);
    t.SetAllowOverlapping(Legacy.PBIgnoreLapp);
    // The text type is fixed to the user macro, because the old record supplies the text as a
    // formula in TXFormel.
    Target.SampleText()->SampleTextMacro()->SetTextType(dstmt_user);
    Target.SampleText()->SampleTextMacro()->SetTextMacro(Legacy.TXFormel);
    ConvertLegacyFont(Legacy.TXFont, Legacy.TXFontC, *Target.SampleText()->Schriftart());
}

void ConvertLegacyDepthScale(const TYLPG_EMSkalaDP& Legacy, TYClass_DepthScale& Target)
{
    TYClass_DepthScaleAxis& axis = *Target.Axis();
    // 1 counts downwards, 2 upwards, and every other value gives absolute depths.
    axis.SetDirection(Legacy.MSTyp == 1 ? dsc_down : (Legacy.MSTyp == 2 ? dsc_up : dsc_absolute));
    axis.SetStep(Legacy.MSStep);
    axis.SetUserRange(Legacy.MSUseO);
    axis.SetRangeFrom(Legacy.MSBeg);
    axis.SetRangeTo(Legacy.MSEnd);
    axis.SetAnzahlTeil(Legacy.MSTeil);
    TYClass_DepthScaleText& text = *Target.Text();
    text.SetTickOrientation(Legacy.MSOrient != 0 ? dsto_left : dsto_right);
    ConvertLegacyFont(Legacy.TXFont, Legacy.TXFontC, *text.Schriftart());
    text.SetAnzKomma(Legacy.TXKomma);
    TYClass_DepthScaleGraphic& g = *Target.Graphic();
    g.SetDrawType(Legacy.MSMess ? dsdt_rectangles : dsdt_simple);
    // From the old scale just two colours are kept for the lines: one for the axis and one shared
    // by main and help ticks. Their styles and widths stay as the target has them.
    g.AxisLine()->SetColor(Legacy.MSColSk);
    g.MainTick()->Line()->SetColor(Legacy.MSColAn);
    g.HelpTick()->Line()->SetColor(Legacy.MSColAn);
}

void ConvertLegacyGroundwater(const TYLPG_EGrundwDP& Legacy, TYClass_GWater& Target)
{
    // With ActTabAuto set, the stored table description is ignored even when one is present. The
    // symbol log and the log column treat their data source the same way.
    Target.GWaterDataSource()->SetDataSource(Legacy.ActTabAuto ? QString() : Legacy.ActTabDesc);
    TYClass_GWaterTextOptions& t = *Target.TextOptions();
    t.SetDrawDepth(Legacy.GWTiefe);
    t.SetAbsoluteDepth(Legacy.GWNN);
    t.SetDecimals(Legacy.TXKomma);
    t.SetDrawData(Legacy.GWText);
    t.SetDrawDataExt(Legacy.GWText2);
    ConvertLegacyFont(Legacy.TXFont, Legacy.TXFontC, *t.Schriftart());
    // The stored flag says opaque and the font wants transparent, hence the negation.
    // ConvertLegacyFont does not touch transparency, so it has to be set here.
    t.Schriftart()->SetTransparent(!Legacy.TXFontOpaque);
    TYClass_GWaterGraphicOptions& g = *Target.GraphicOptions();
    g.SetDrawTicks(Legacy.GWAnstriche);
    g.SetAutoXWide(Legacy.GWCorrBreite);
    g.Symbols()->SetColor(Legacy.GWDRColor);
    g.Ticks()->SetColor(Legacy.GWASColor);
}

// Carries over the data source, the group code and the colour of the line; its style and width are
// not changed.
void ConvertLegacySymbolLog(const TYLPG_ESonderDP& Legacy, TYClass_SymbolLog& Target)
{
    Target.SymbolLogDataSource()->SetDataSource(Legacy.ActTabAuto ? QString() : Legacy.ActTabDesc);
    Target.SymbolLogDataSource()->SetGroupCode(Legacy.SpezCode);
    Target.LineType()->SetColor(Legacy.DrawColor);
}

// Works through the three parts of a log column: where the layers come from, how they are drawn
// and how they are labelled. Settings for alternatives that are not in use, such as the table form
// of a borehole drawing, are copied too and so stay available.
void ConvertLegacyLogColumn(const TYLPG_EDinColDP& Legacy, TYClass_Log& Target)
{
    TYClass_LogDataSource& source = *Target.LogDataSource();
    source.SetDataSource(Legacy.ActTabAuto ? QString() : Legacy.ActTabDesc);
    source.SetSignSourceType(Legacy.SignSVQuery ? dlogsst_query : dlogsst_data);
    TYClass_LogLayerQuery& query = *source.LayerQuery();
    // 1 is a single query. For the rest the type is an operation: 2 generalisation, 3 profile
    // type, and any other value, 0 included, classification.
    if (Legacy.SVQueryType == 1) {
        query.SetLayerQueryType(dloglqt_singlequery);
    } else {
        query.SetLayerQueryType(dloglqt_operation);
        query.LayerQueryOperation()->SetOperationType(Legacy.SVQueryType == 2   ? dloglct_generalisation
                                                      : Legacy.SVQueryType == 3 ? dloglct_profiletype
                                                                                : dloglct_classification);
    }
    TYClass_LogLayerSingleQuery& single = *query.LayerSingleQuery();
    single.SetQueryField(Legacy.SVQueryField);
    single.SetQueryDefinition(Legacy.SVQueryDef);
    TYClass_GraphicSign& sign = *single.GraphicSign();
    sign.SignDefs()->SetSignTab(Legacy.SVQuerySign.SignTab);
    sign.SignDefs()->MainSign1()->SetIndex(quint16(Legacy.SVQuerySign.SignNr1));
    // Both query signs get the fixed intensity 1, the same value ConvertLegacySigns uses when a
    // stored intensity is out of range.
    sign.SignDefs()->MainSign1()->SetIntensity(1);
    sign.SignDefs()->MainSign2()->SetIndex(quint16(Legacy.SVQuerySign.SignNr2));
    sign.SignDefs()->MainSign2()->SetIntensity(1);
    sign.Colors()->SetBackColor(Legacy.SVQuerySign.BackCol);
    sign.Colors()->SetSignColor(Legacy.SVQuerySign.PenCol);
    sign.Colors()->SetUserDefined(true);
    query.LayerQueryOperation()->SetOperationFile(Legacy.SVQueryFile);
    query.LayerQueryOperation()->SetOperationID(Legacy.SVQueryID);

    TYClass_LogGraphic& graphic = *Target.LogGraphic();
    graphic.SetDrawType(Legacy.ColDrawType == 1 ? dlogdt_Borhole : dlogdt_table);
    TYClass_LogLayers& layers = *graphic.LogBorhole()->LogLayers();
    layers.SetDrawLayers(!Legacy.NoDrawCol);
    layers.SetLogTRC(quint8(Legacy.TrcDrvBS));
    // A stored width of 0 stands for an automatic width. The width itself is written just for
    // other values, so in the automatic case the target keeps the one it had.
    layers.SetLogWidthAuto(Legacy.TrcDrvBSWide == 0);
    if (Legacy.TrcDrvBSWide != 0) layers.SetLogWidth(Legacy.TrcDrvBSWide);
    TYClass_MainLayers& main = *layers.MainLayers();
    main.SetDrawColors(Legacy.BSColDraw);
    main.SetTransparent(Legacy.BSTransparent);
    main.SetSignPenWidth(quint8(Legacy.SignLineWide));
    // The stored number is cast to the enum after a range check: 1 to 5 are taken over, while 0 or
    // 6 give the automatic sign type. TLayerSignType must therefore keep its numbering.
    main.LayerSign()->SetSignType(Legacy.TrcDrvBSArt >= 1 && Legacy.TrcDrvBSArt <= 5
                                      ? TLayerSignType(Legacy.TrcDrvBSArt)
                                      : dlogst_auto);
    main.LayerSignLevel()->SetMergedLevel(Legacy.WhatSignUse);
    ConvertLegacyLine(Legacy.LNGrenze, *main.LayerBorders()->Boundaries());
    ConvertLegacyLine(Legacy.LNRand, *main.LayerBorders()->Sides());
    TYClass_LogSpecialElements& special = *graphic.LogSpecialElements();
    special.LogPlasticity()->SetDrawPlasticity(Legacy.KSDraw);
    special.LogPlasticity()->LineType()->SetColor(Legacy.KSColor);
    special.LogLines()->SetDrawLines(Legacy.DrawVertLine);
    // The old record has three pens for the whole column. LNRand serves the sides of layers and
    // table and also this centre line; LNGrenze serves the boundaries and the bottom line.
    ConvertLegacyLine(Legacy.LNRand, *special.LogLines()->CenterLine());
    ConvertLegacyLine(Legacy.LNGrenze, *special.LogLines()->BottomLine());
    special.LogFilters()->SetDrawFilters(Legacy.BSDrawFilter);
    TYClass_LogTable& table = *graphic.LogTable();
    table.SetTableType(Legacy.TabUmrType >= 1 && Legacy.TabUmrType <= 3 ? TLogTableType(Legacy.TabUmrType)
                                                                        : dlogtt_table);
    ConvertLegacyLine(Legacy.LNGrenze, *table.Boundaries());
    ConvertLegacyLine(Legacy.LNRand, *table.Sides());
    ConvertLegacyLine(Legacy.LNAnstrich, *table.Ticks());
    ConvertLegacyRasterFill(Legacy.TabUmrFill, *table.SignOutLine());

    TYClass_LogText& text = *Target.LogText();
    TYClass_LogTextOptions& options = *text.LogTextOptions();
    options.SetTextTRC(Legacy.TrcDrvTxArt);
    options.SetDrawDepth(Legacy.TXTeufe);
    options.SetAbsoluteDepth(Legacy.TXTeufeNN);
    options.SetDrawData(Legacy.TXGeologie);
    options.SetDepthRelatedComponents(Legacy.DepthRelSubs);
    options.SetTextAlignTRC(Legacy.TrcDrvTxAlign);
    ConvertLegacyLine(Legacy.LNAnstrich, *options.TextTicks());
    TYClass_LogTextMacro& macro = *text.LogTextMacro();
    // 0 to 3 are cast directly to TWB_WhatText and larger values fall back to DIN, so the first
    // four values of that enum must keep their numbers.
    macro.SetTextType(Legacy.TXWhat <= 3 ? TWB_WhatText(Legacy.TXWhat) : TWB_WhatText::DIN);
    macro.SetTextMacro(Legacy.TXFormel);
    macro.SetIgnoreBackSlashInDBFields(Legacy.IgnDBBS);
    macro.SetReduce(Legacy.TXReducEqual);
    TYClass_Font& font = *text.Schriftart();
    ConvertLegacyFont(Legacy.TXFont, Legacy.TXFontC, font);
    font.SetTransparent(!Legacy.TXFontOpaque);
    // Any rotation forces alignment 6 here, including 900 and 1800, whereas ConvertLegacyText
    // keeps the stored alignment at right angles. The angle is read after ConvertLegacyFont has
    // turned out-of-range values into 0.
    if (font.FontAngle() != 0) font.SetTextAlign(6);
}

namespace {

// The first selection of an old selection list, when there is one.
const TIVO_DatSelection* FirstLegacySelection(const TIVO_Selections* List)
{
    return List && List->Count() > 0 ? List->AtAs<TIVO_DatSelection>(0) : nullptr;
}

}  // namespace

// An old sounding column holds one curve and perhaps a second one linked to it, so the target's
// series are emptied and a single one is built, with the second parameter placed in its link. The
// axes and the grid follow, sharing the same few stored pens.
void ConvertLegacySounding(const TYLPG_ESondiDP& Legacy, TYClass_DataSeq& Target)
{
    TYClass_DataSeqSeries& series = *Target.DrawSeries()->Series();
    series.FreeAll();
    auto* serie = series.AddClassToCollection<TYClass_DataSeqSerie>();
    TYClass_DataSeqParam& param = *serie->ParamDef();
    param.SetParamName(Legacy.ActTabAuto ? QString() : Legacy.SondiName);
    param.SetProbenarten(Legacy.PBArten);
    param.SetProbenartenExl(Legacy.PBArtenAsExcl);
    if (const TIVO_DatSelection* selection = FirstLegacySelection(Legacy.MessSelections.get()))
        ConvertLegacyPreSelection(*selection, *param.PreSelection());

    TYClass_DataSeqGraphic& graphic = *serie->Graphic();
    // 1 to 3 give curve, bars and table. Everything else, including 4, is drawn with symbols.
    switch (Legacy.SOTypVerb) {
    case 1: graphic.SetDrawType(dsqdt_Curve); break;
    case 2: graphic.SetDrawType(dsqdt_bar); break;
    case 3: graphic.SetDrawType(dsqdt_table); break;
    default: graphic.SetDrawType(dsqdt_symbols); break;
    }
    graphic.Curve()->SetCloseToAxis(Legacy.SOLineToNull);
    ConvertLegacyRasterFill(Legacy.SOFill, *graphic.Curve()->SignOutLine());
    TYClass_DataSeqTable& table = *graphic.Tabelle();
    // Type 4 suppresses the printed values in the table settings even when the flag is set. The
    // link further down uses the flag on its own.
    table.SetDrawValues(Legacy.SOWertWHor && Legacy.SOTypVerb != 4);
    table.SetUseNullValues(Legacy.SOWertDNull);
    table.SetInterpretValues(Legacy.SOWertINull);
    // One font and one line are stored for all value texts; they are applied to the table here and
    // to the peak values and the link below.
    ConvertLegacyFont(Legacy.SOWertFont, Legacy.SOWertFontC, *table.Schriftart());
    ConvertLegacyLine(Legacy.SOWertLine, *table.Zwischenlinie());
    ConvertLegacySymbol(Legacy.SymbParam, *graphic.Symbol()->Symbol());
    graphic.Symbol()->SetXWide(Legacy.SOPointWideX);
    graphic.Symbol()->SetYWide(Legacy.SOPointWideY);
    TYClass_DataSeqPeakValues& peaks = *graphic.Ausreisser();
    peaks.SetDrawValues(Legacy.SOWertOverX);
    ConvertLegacyFont(Legacy.SOWertFont, Legacy.SOWertFontC, *peaks.Schriftart());
    ConvertLegacyLine(Legacy.SOWertLine, *peaks.Anstrich());
    TYClass_DataSeqLink& link = *graphic.Link();
    // There is no separate flag for the link: it is in use exactly when a second parameter name
    // was stored.
    link.SetUseLink(!Legacy.SecSondiName.isEmpty());
    link.SetDrawValues(Legacy.SOWertWHor);
    link.ParamDef()->SetParamName(Legacy.SecSondiName);
    link.ParamDef()->SetProbenarten(Legacy.SecPBArten);
    link.ParamDef()->SetProbenartenExl(Legacy.SecPBArtenAsExcl);
    if (const TIVO_DatSelection* selection = FirstLegacySelection(Legacy.SecMessSelections.get()))
        ConvertLegacyPreSelection(*selection, *link.ParamDef()->PreSelection());
    ConvertLegacyLine(Legacy.SOWertLine, *link.Line());
    ConvertLegacyFont(Legacy.SOWertFont, Legacy.SOWertFontC, *link.Schriftart());
    link.SetAnzahlKomma(Legacy.SODiffKomma);

    // Gives both sides of an axis, top or left and bottom or right, the same three pens, since the
    // old format stored one set for the two.
    auto axisLines = [](TYClass_AxisGraphic& Axes, const TYLBT_BaseLineParam& AxisLine,
                        const TYLBT_BaseLineParam& Main, const TYLBT_BaseLineParam& Help) {
        for (TYClass_Axis* axis : {Axes.TopLeft(), Axes.BottomRight()}) {
            ConvertLegacyLine(AxisLine, *axis->AxisLine());
            ConvertLegacyLine(Main, *axis->MainTick()->Line());
            ConvertLegacyLine(Help, *axis->HelpTick()->Line());
        }
    };
    TYClass_ValueAxis& values = *Target.ParameterAchse();
    TYClass_ValueAxisParams& scale = *values.Skala();
    scale.SetStep(Legacy.SOHorStep);
    scale.SetAnzahlTeil(Legacy.SOHorTeil);
    scale.SetUserRange(Legacy.SOHorUser);
    scale.SetUserVon(Legacy.SOHorUserVon);
    scale.SetUserBis(Legacy.SOHorUserBis);
    // The distance is multiplied by ten in 32 bits and then limited to the 16-bit target: 400
    // becomes 4000, while 4000 would be 40000 and is held at 32767.
    scale.SetUserAbstCMM(qint16(std::clamp(qint32(Legacy.SOHorAbstand) * 10, -32768, 32767)));
    scale.SetLogScale(Legacy.SOHorLogScale);
    // On a logarithmic scale the step is taken from SOHorKomma, replacing the SOHorStep set above,
    // so this line must stay behind the first SetStep.
    if (Legacy.SOHorLogScale) scale.SetStep(Legacy.SOHorKomma);
    scale.SetSpiegel(Legacy.SOHorSpiegel);
    values.Beschriftung()->SetDrawText(Legacy.SOHorText);
    values.Beschriftung()->SetAnzKomma(Legacy.SOHorKomma);
    ConvertLegacyFont(Legacy.SOGittFont, Legacy.SOGittFontC, *values.Beschriftung()->Schriftart());
    // The pens cross over: the axis line takes the main pen of the other direction, the ticks
    // those of their own. The depth axis below does the same with the roles exchanged.
    axisLines(*values.Darstellung(), Legacy.SOVerMainLine, Legacy.SOHorMainLine, Legacy.SOHorHelpLine);
    // Passes the finished value scale on to the series, so it has to stay after the last setter on
    // scale.
    series.ParamAxisChange(scale);

    TYClass_DepthAxis& depth = *Target.TiefenAchse();
    depth.Skala()->SetStep(Legacy.SOVerStep);
    depth.Skala()->SetAnzahlTeil(Legacy.SOVerTeil);
    depth.Beschriftung()->SetDrawText(Legacy.SOVerText);
    depth.Beschriftung()->SetAbsTiefe(Legacy.SOVerNN);
    depth.Beschriftung()->SetAnzKomma(Legacy.SOVerKomma);
    ConvertLegacyFont(Legacy.SOGittFont, Legacy.SOGittFontC, *depth.Beschriftung()->Schriftart());
    axisLines(*depth.Darstellung(), Legacy.SOHorMainLine, Legacy.SOVerMainLine, Legacy.SOVerHelpLine);

    TYClass_DataSeqLayout& layout = *Target.Layout();
    TYClass_DataSeqGrid& grid = *layout.Gitter();
    grid.SetBisEndtiefe(Legacy.SOGittEndLen != 0);
    grid.SetVordergrund(Legacy.SOGittVorder);
    // Horizontal grid lines use the pens of the depth ticks and vertical ones those of the value
    // ticks, so each grid line looks like the tick it continues.
    ConvertLegacyLine(Legacy.SOVerMainLine, *grid.GridHor()->MainLine());
    ConvertLegacyLine(Legacy.SOVerHelpLine, *grid.GridHor()->HelpLine());
    ConvertLegacyLine(Legacy.SOHorMainLine, *grid.GridVer()->MainLine());
    ConvertLegacyLine(Legacy.SOHorHelpLine, *grid.GridVer()->HelpLine());
    ConvertLegacyLine(Legacy.SOHorMainLine, *grid.Begrenzungslinie());
    ConvertLegacyRasterFill(Legacy.GittFill, *layout.BackFill());
    layout.SeqCaption()->SetDrawCaption(Legacy.SOHeaderDraw);
    ConvertLegacyFont(Legacy.SOCaptFont, Legacy.SOCaptFontC, *layout.SeqCaption()->Schriftart());
}

// ---- Cross section -------------------------------------------------------------------------------

namespace {

// The settings of a section scene's element parameters from the column
// record of its kind.
void ConvertLegacySceneObject(const TYLO_SScene& Legacy, TYClass_SectionScene& Scene)
{
    // The runtime class of the scene's object selects the record, not the stored scene number. A
    // null object or one of another class matches no branch and keeps its defaults. Texts and
    // symbol logs have their records in the scene itself; the others are in Columns.
    TY_Quarvo* object = Scene.SceneObject();
    const TYLO_SceneColumns& c = Legacy.Columns;
    if (auto* log = dynamic_cast<TYClass_Log*>(object))
        ConvertLegacyLogColumn(c.DinColP, *log);
    else if (auto* well = dynamic_cast<TYClass_Well*>(object))
        ConvertLegacyWell(c.AusbauP, *well);
    else if (auto* scale = dynamic_cast<TYClass_DepthScale*>(object))
        ConvertLegacyDepthScale(c.MSkalaP, *scale);
    else if (auto* water = dynamic_cast<TYClass_GWater*>(object))
        ConvertLegacyGroundwater(c.GrundwP, *water);
    else if (auto* samples = dynamic_cast<TYClass_Samples*>(object))
        ConvertLegacySamples(c.ProbenP, *samples);
    else if (auto* text = dynamic_cast<TYClass_TextOut*>(object))
        ConvertLegacyText(Legacy.VTextP, *text);
    else if (auto* seq = dynamic_cast<TYClass_DataSeq*>(object))
        ConvertLegacySounding(c.SondiP, *seq);
    else if (auto* symbols = dynamic_cast<TYClass_SymbolLog*>(object))
        ConvertLegacySymbolLog(Legacy.SonderP, *symbols);
}

}  // namespace

// Rebuilds the boreholes, adds the projects, copies the section settings and section line, and
// finishes with the scenes. Each of the old lists may be missing and then counts as empty.
void ConvertLegacySection(const TYLO_Schnitt& Legacy, TYClass_Section& Target)
{
    TYClass_SectionObjects& objects = *Target.SectionObjects();
    objects.FreeAll();
    for (qsizetype i = 0; Legacy.BrgList && i < Legacy.BrgList->Count(); ++i) {
        const TYLO_PSBrg* old = Legacy.BrgList->Borehole(i);
        auto* o = objects.AddClassToCollection<TYClass_SectionObject>();
        o->SetProjectID(old->PrjID);
        o->SetLocationID(old->LocID);
        o->SetShortName(old->ShortName);
        o->SetLongName(old->LongName);
        o->SetXCoord(old->XCoord);
        o->SetYCoord(old->YCoord);
        o->SetZCoordB(old->ZBeg);
        o->SetZCoordE(old->ZEnd);
        o->SetXCalcCoord(old->XCoordKorr);
        o->SetYCalcCoord(old->YCoordKorr);
        o->SetXIntersectCoord(old->VIXCoord);
        o->SetYIntersectCoord(old->VIYCoord);
        o->SetLineSection(old->Abschnitt);
        o->SetPositionType(old->PosArt == 1 ? spt_direct : old->PosArt == 2 ? spt_projection : spt_none);
        TYClass_IDList& ids = *o->SceneIDs();
        ids.FreeAll();
        // ScUse holds one flag per scene, and a set flag at index n becomes scene ID n + 1: flags
        // 1, 0, 1 give the IDs 1 and 3. At most 50 flags are read, fewer if the stored array is
        // shorter.
        for (qsizetype n = 0; n < std::min<qsizetype>(old->ScUse.size(), 50); ++n)
            if (old->ScUse.at(n) != 0) ids.AddID(quint32(n + 1));
    }
    for (qsizetype i = 0; Legacy.PrjList && i < Legacy.PrjList->Count(); ++i)
        if (const auto* old = dynamic_cast<const TPJO_BasicPrjParam*>(Legacy.PrjList->At(i))) {
            QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
            ConvertLegacyProjectParams(*old, *params);
            Target.ProjectList()->CheckAddProjectParams(*params);
        }

    TYClass_SectionParams& params = *Target.SectionParams();
    ConvertLegacyScaleParams(Legacy.ScaleP, *params.ScaleParams());
    params.SetHorizontalScale(Legacy.HorScale);
    params.SetMeridian(Legacy.Meridian);
    params.SetXPosition(Legacy.PosX);
    params.SetYPosition(Legacy.PosY);
    params.SetCutAbsolute(Legacy.CutNN);
    params.SetCutAbsoluteValue(Legacy.CutNNValue);
    params.SetCalculateAbsoluteVar(Legacy.CalcNNVar);
    params.SetSouthernHemisphere(Legacy.Sueden);
    params.SetKonfigurePage(Legacy.KonfPage);
    params.SetKonfigureProjection(Legacy.KonfPrj);
    params.SetKonfigureLayers(Legacy.KonfLay);

    for (qsizetype i = 0; Legacy.SchnittL && i < Legacy.SchnittL->Count(); ++i)
        if (const auto* p = dynamic_cast<const TYLO_SLinePoint*>(Legacy.SchnittL->At(i)))
            Target.SectionPoints()->AddPoint(0, 0, p->LocID, p->PrjID, p->RY, p->RX);

    if (Legacy.Scenen)
        ConvertLegacySectionScenes(*Legacy.Scenen, *Target.SectionScenes());
    else
        Target.SectionScenes()->FreeAll();
}

// Also called directly when a scene set is loaded by itself, outside a section, so it empties the
// target itself.
void ConvertLegacySectionScenes(const TYLO_SScenen& Legacy, TYClass_SectionScenes& Target)
{
    Target.FreeAll();
    for (qsizetype i = 0; i < Legacy.SceneCount(); ++i) {
        const TYLO_SScene* old = Legacy.Scene(i);
        if (!old) continue;
        // Built once and shared by later calls. It translates the stored scene number into the
        // element type AddScene expects: 29 becomes YLOT_DrawLog. A number missing here, such as
        // 35, skips the scene without a note.
        static const std::map<quint8, TYL_OType> kinds = {
            {29, YLOT_DrawLog},          {30, YLOT_DrawWell},      {31, YLOT_DrawDepthScale},
            {32, YLOT_DrawGWater},       {33, YLOT_DrawSamples},   {34, YLOT_DrawVarText},
            {36, YLOT_DrawDataSequence}, {40, YLOT_DrawSymbolLog},
        };
        const auto kind = kinds.find(old->ScType);
        if (kind == kinds.end()) continue;
        TYClass_SectionScene* scene = Target.AddScene(old->ScName, kind->second, ssot_user);
        // AddScene can refuse by returning null; the stored scene is then skipped and the loop
        // goes on with the next.
        if (!scene) continue;
        scene->SetUserWide(old->UsrWide);
        scene->SetOffsetX(old->OffX);
        scene->SetOffsetY(old->OffY);
        ConvertLegacySceneObject(*old, *scene);
    }
}

// ---- Site plan -----------------------------------------------------------------------------------

namespace {

void ConvertLegacySitePlanFrame(const TYLP_LPRahmDef& Legacy, TYClass_SitePlanFrame& Target)
{
    TYClass_SitePlanBorders& borders = *Target.Borders();
    // RahmDraw is indexed top, bottom, left, right. The order comes from the stored record and
    // must not be rearranged to suit the target.
    borders.SetDrawTopBorder(Legacy.RahmDraw[0]);
    borders.SetDrawBottomBorder(Legacy.RahmDraw[1]);
    borders.SetDrawLeftBorder(Legacy.RahmDraw[2]);
    borders.SetDrawRightBorder(Legacy.RahmDraw[3]);
    ConvertLegacyLine(Legacy.RahmLineP, *borders.BorderLine());
    TYClass_SitePlanGrid& grid = *Target.Grid();
    grid.SetDrawHorizontalGrid(Legacy.GittDraw[0]);
    grid.SetDrawVerticalGrid(Legacy.GittDraw[1]);
    grid.SetGridStep(Legacy.GittStep);
    ConvertLegacyLine(Legacy.GittLineP, *grid.GridLine());
    TYClass_SitePlanGridText& text = *Target.GridText();
    // Two flags control four sides: index 0 stands for left and right together, index 1 for top
    // and bottom.
    text.SetLeftGridText(Legacy.TextDraw[0]);
    text.SetRightGridText(Legacy.TextDraw[0]);
    text.SetTopGridText(Legacy.TextDraw[1]);
    text.SetBottomGridText(Legacy.TextDraw[1]);
    text.SetTextDecimals(Legacy.TextKomma);
    ConvertLegacyFont(Legacy.TextFontP, Legacy.TextFontC, *text.Font());
}

// Symbol, colour and size each have a fixed value and a data field, with a type number that is 0
// for the fixed one. Both are copied whichever is active, so SymType 1 reads the symbol from
// SymFld while the stored index stays in place.
void ConvertLegacySitePlanSymbol(const TYLP_LPSymDef& Legacy, TYClass_SitePlanSymbol& Target)
{
    TYClass_SitePlanSymbolType& symbol = *Target.SymbolType();
    symbol.SetSymbTab(Legacy.SymbolP.SymbTab);
    symbol.SetIndex(quint16(Legacy.SymbolP.SymbNr));
    symbol.SetReadFromData(Legacy.SymType != 0);
    symbol.SetDataSource(Legacy.SymFld);
    TYClass_SitePlanColorType& color = *Target.ColorType();
    color.SetColor(qint32(Legacy.SymbolP.SymbDraw.FillSign.SignColor));
    color.SetReadFromData(Legacy.ColType != 0);
    color.SetDataSource(Legacy.ColFld);
    color.SetTransparent(Legacy.SymbolP.BackMode == 0);
    TYClass_SitePlanSizeType& size = *Target.SizeType();
    // The old symbol has one width, used here for both directions, so converted symbols start out
    // square.
    size.SetSizeX(quint16(Legacy.SWide));
    size.SetSizeY(quint16(Legacy.SWide));
    size.SetReadFromData(Legacy.WidType != 0);
    size.SetDataSource(Legacy.WidFld);
    Target.SymbolParams()->SetLineColorFromSymbol(Legacy.PenType == 0);
}

}  // namespace

// Follows the same course as the cross section, but each object carries no scene list and the
// scenes are converted by the site plan's own rules.
void ConvertLegacySitePlan(const TYLO_Plan& Legacy, TYClass_SitePlan& Target)
{
    TYClass_SitePlanObjects& objects = *Target.SitePlanObjects();
    objects.FreeAll();
    for (qsizetype i = 0; Legacy.BrgList && i < Legacy.BrgList->Count(); ++i) {
        const TYLO_LPBrg* old = Legacy.BrgList->Borehole(i);
        auto* o = objects.AddClassToCollection<TYClass_SitePlanObject>();
        o->SetProjectID(old->PrjID);
        o->SetLocationID(old->LocID);
        o->SetShortName(old->ShortName);
        o->SetLongName(old->LongName);
        o->SetXCoord(old->XCoord);
        o->SetYCoord(old->YCoord);
        o->SetXCalcCoord(old->XCoordKorr);
        o->SetYCalcCoord(old->YCoordKorr);
    }
    // The objects are put in order after all of them are added, and HandleObjectsChange is called
    // after the sorting, so it sees the final list.
    objects.SortDown(false);
    objects.HandleObjectsChange();
    for (qsizetype i = 0; Legacy.PrjList && i < Legacy.PrjList->Count(); ++i)
        if (const auto* old = dynamic_cast<const TPJO_BasicPrjParam*>(Legacy.PrjList->At(i))) {
            QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
            ConvertLegacyProjectParams(*old, *params);
            Target.ProjectList()->CheckAddProjectParams(*params);
        }

    TYClass_SitePlanParams& params = *Target.SitePlanParams();
    params.SetMapScale(Legacy.MapScale);
    params.SetMeridian(Legacy.Meridian);
    params.SetRoundMapLimits(Legacy.RoundEcken);
    params.SetRoundStep(Legacy.StepWide);
    params.SetSouthernHemisphere(Legacy.Sueden);
    params.SetCTPIgnoreLimits(Legacy.DPBZIgnLimit);
    params.SetCTPIgnoreOverlapping(Legacy.DPBZOver);
    params.SetCTPMaxTickLen(quint16(Legacy.DPBZAnWide));
    params.SetCTPTickToSymbolCenter(Legacy.DPBZCenter);
    params.SetXPosition(Legacy.PosX);
    params.SetYPosition(Legacy.PosY);
    params.SetKonfigurePage(Legacy.KonfPage);
    params.SetKonfigureProjection(Legacy.KonfPrj);

    if (Legacy.Scenen)
        ConvertLegacySitePlanScenes(*Legacy.Scenen, *Target.SitePlanScenes());
    else
        Target.SitePlanScenes()->FreeAll();
}

void ConvertLegacySitePlanScenes(const TYLO_PScenen& Legacy, TYClass_SitePlanScenes& Target)
{
    Target.FreeAll();
    for (qsizetype i = 0; i < Legacy.SceneCount(); ++i) {
        const TYLO_PScene* old = Legacy.Scene(i);
        if (!old) continue;
        // Scene number 34 is treated as 24, so both become the text scene and take their settings
        // from VTextP in the switch below.
        const quint8 type = old->ScType == 34 ? 24 : old->ScType;
        // There is no table of kinds here: the stored number is cast straight to TYL_OType, and a
        // type AddScene does not accept is recognised by its null result.
        TYClass_SitePlanScene* scene = Target.AddScene(old->ScName, TYL_OType(type));
        if (!scene) continue;
        scene->SetUserWide(old->UsrWide);
        scene->SetOffsetX(old->OffX);
        scene->SetOffsetY(old->OffY);
        TY_Quarvo* object = scene->SceneObject();
        // Each branch checks the class of the scene's object before filling it. A scene with any
        // other type number is kept with its name, width and offsets but without further settings.
        switch (type) {
        case 21:
            if (auto* frame = dynamic_cast<TYClass_SitePlanFrame*>(object))
                ConvertLegacySitePlanFrame(old->LPRahmP, *frame);
            break;
        case 24:
            if (auto* text = dynamic_cast<TYClass_TextOut*>(object)) ConvertLegacyText(old->VTextP, *text);
            break;
        case 25:
            if (auto* line = dynamic_cast<TYClass_Line*>(object)) ConvertLegacyLine(old->AnstrichP, *line);
            break;
        case 38:
            if (auto* symbol = dynamic_cast<TYClass_SitePlanSymbol*>(object))
                ConvertLegacySitePlanSymbol(old->LPSymP, *symbol);
            break;
        default: break;
        }
    }
}

// ---- Layout lists and palettes -------------------------------------------------------------------

void ConvertLegacyLayoutList(const TYL_LayoutList& Legacy, TYClass_LayoutList& Target)
{
    // The four lists of the old layout list must exist, though they may be empty; an empty one
    // just adds nothing. Each layout is a whole document and runs through ConvertLegacyGraphic,
    // after which it is marked as a layout.
    for (qsizetype i = 0; i < Legacy.LayoutList->Count(); ++i) {
        auto* layout = Target.Layouts()->AddClassToCollection<TYClass_Graphic>();
        ConvertLegacyGraphic(*Legacy.Layout(i), *layout);
        layout->SetIsLayout(true);
    }
    for (qsizetype i = 0; i < Legacy.LayoutImages->Count(); ++i) {
        const auto* old = Legacy.LayoutImages->AtAs<TYL_LayoutImage>(i);
        auto* picture = Target.LayoutListPictures()->AddClassToCollection<TYClass_LayoutListPicture>();
        picture->SetPictureName(old->ImageName);
        // If the entry holds a picture object of another class, the entry stays with its name and
        // without image data.
        if (auto* p = dynamic_cast<TYClass_Picture*>(picture->Picture()))
            ConvertLegacyPicture(old->Image, *p);
    }
    // Shared by groups and reports. The IDs are stored signed, so they pass through quint16 before
    // being widened: -1 becomes 65535 and not 4294967295, in line with the layout IDs set in Run.
    auto ids = [](const TColl* From, TYClass_IDList& To) {
        for (qint16 id : LegacyLayoutIDs(From))
            To.AddID(quint32(quint16(id)));
    };
    for (qsizetype i = 0; i < Legacy.LayoutGroups->Count(); ++i) {
        const auto* old = Legacy.LayoutGroups->AtAs<TYL_LayoutGroup>(i);
        auto* group = Target.LayoutGroups()->AddClassToCollection<TYClass_LayoutGroup>();
        group->NamedIDs()->SetName(old->GroupName);
        ids(old->LayoutIDs.get(), *group->LayoutIDs());
    }
    for (qsizetype i = 0; i < Legacy.LayoutReports->Count(); ++i) {
        const auto* old = Legacy.LayoutReports->AtAs<TYL_LayoutReport>(i);
        auto* report = Target.Reports()->AddClassToCollection<TYClass_LayoutReport>();
        report->NamedIDs()->SetName(old->ReportName);
        ids(old->LayoutIDs.get(), *report->LayoutIDs());
    }
}

// Fills the four palettes in the same way: empty the target, copy the entries of the old palette
// with index 0, then make the minimum check. Every entry gets the same untitled text from the
// resources as its name.
void ConvertLegacyUserPalette(const TPALO_UserPals& Legacy, TYClass_UserPalette& Target)
{
    const QString untitled = GetResString(1042);
    Target.SetPaletteName(QStringLiteral("USER"));

    TYClass_GraphicSignPalette& signs = *Target.SignPalette();
    signs.FreeAll();
    if (const TPALO_UsrFillPal* pal = Legacy.GetFillPal(0))
        for (qsizetype i = 0; i < pal->EntryCount(); ++i) {
            auto* entry = signs.AddClassToCollection<TYClass_NamedGraphicSign>();
            entry->SetEntryName(untitled);
            ConvertLegacyFill(pal->EntryAt(i)->FillParam, *entry->GraphicSign());
        }
    // Called whether or not an old palette was found, since the list has just been emptied and may
    // still have no entry. The other three palettes end with the matching call.
    signs.CheckMinOneSign();

    TYClass_LinePalette& lines = *Target.LinePalette();
    lines.FreeAll();
    if (const TPALO_UsrLinePal* pal = Legacy.GetLinePal(0))
        for (qsizetype i = 0; i < pal->EntryCount(); ++i) {
            auto* entry = lines.AddClassToCollection<TYClass_NamedLine>();
            entry->SetEntryName(untitled);
            ConvertLegacyLine(pal->EntryAt(i)->LineParam, *entry->Line());
        }
    lines.CheckMinOneLine();

    TYClass_FontPalette& fonts = *Target.FontPalette();
    fonts.FreeAll();
    if (const TPALO_UsrFontPal* pal = Legacy.GetFontPal(0))
        for (qsizetype i = 0; i < pal->EntryCount(); ++i) {
            auto* entry = fonts.AddClassToCollection<TYClass_NamedFont>();
            entry->SetEntryName(untitled);
            // Font entries are stored as complete text records. Font and colour are used; text,
            // alignment and background are not.
            const TYLBT_TextParam& t = pal->EntryAt(i)->TextParam;
            ConvertLegacyFont(t.TheFont, t.TextCol, *entry->Font());
        }
    fonts.CheckMinOneFont();

    TYClass_SymbolPalette& symbols = *Target.SymbolPalette();
    symbols.FreeAll();
    if (const TPALO_UsrSymbPal* pal = Legacy.GetSymbPal(0))
        for (qsizetype i = 0; i < pal->EntryCount(); ++i) {
            auto* entry = symbols.AddClassToCollection<TYClass_NamedSymbol>();
            entry->SetEntryName(untitled);
            ConvertLegacySymbol(pal->EntryAt(i)->SymbParam, *entry->Symbol());
        }
    symbols.CheckMinOneSymbol();
}

// ---- Installation --------------------------------------------------------------------------------

void InstallQuarvoLegacyGraphicConverters()
{
    // The function receives ownership of the old tree, which stays alive until the conversion
    // returns and is then freed. That covers the reference AsLegacyGraphic gives back.
    TYClass_Graphic::SetLegacyConverter([](std::unique_ptr<TSObject> Legacy, TYClass_Graphic& Target) {
        return ConvertLegacyGraphic(AsLegacyGraphic(Legacy), Target);
    });
    TYClass_LayoutList::SetLegacyConverter([](std::unique_ptr<TSObject> Legacy, TYClass_LayoutList& Target) {
        // The class is checked before the cast below; a null pointer or an object of another class
        // ends in the data structure error before the target is touched.
        if (!Legacy || !Legacy->InheritsFrom(TYL_LayoutList::SClass))
            throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
        ConvertLegacyLayoutList(static_cast<const TYL_LayoutList&>(*Legacy), Target);
    });
    // Source and target must fit together: section scenes go into section scenes and site plan
    // scenes into site plan scenes. A mixed pair, for instance TYLO_SScenen with a
    // TYClass_SitePlanScenes target, passes both tests and reaches the throw.
    SetSceneSetLegacyConverter([](std::unique_ptr<TSObject> Legacy, TY_Quarvo& Target) {
        if (Legacy && Legacy->InheritsFrom(TYLO_SScenen::SClass))
            if (auto* scenes = QuarvoCast<TYClass_SectionScenes>(&Target)) {
                ConvertLegacySectionScenes(static_cast<const TYLO_SScenen&>(*Legacy), *scenes);
                return;
            }
        if (Legacy && Legacy->InheritsFrom(TYLO_PScenen::SClass))
            if (auto* scenes = QuarvoCast<TYClass_SitePlanScenes>(&Target)) {
                ConvertLegacySitePlanScenes(static_cast<const TYLO_PScenen&>(*Legacy), *scenes);
                return;
            }
        throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    });
    // Unlike the other three, this one is given the stream and reads the old object itself, so it
    // also has to choose the string encoding.
    SetUserPaletteLegacyConverter([](TQuarvoStream& S, TYClass_UserPalette& Target) {
        std::unique_ptr<TSObject> legacy;
        {
            // Strings of the old palette are read in the system's ANSI encoding. The guard is
            // confined to this block so that the setting covers the read alone and has ended
            // before the conversion starts.
            const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
            legacy = S.Get();
        }
        if (!legacy || !legacy->InheritsFrom(TPALO_UserPals::SClass))
            throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
        ConvertLegacyUserPalette(static_cast<const TPALO_UserPals&>(*legacy), Target);
    });
}
