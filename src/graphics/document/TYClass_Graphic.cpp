/*
 * Builds a graphic document from its stored children, gives it run-time state, and answers
 * questions about its kind, source file, window, pages and layers. Creation sets up the children
 * first and the run-time objects next; loading and copying then renew what may not carry over,
 * above all the session ID, which is drawn from a counter shared by the whole process. Messages
 * reach the window through a shared holder, so that a queued one can outlast the document. Layer
 * questions go to the layer collection, with rules for editing and output added here. The small
 * companion classes at the top hold the attributes taken from an object type and the unit systems.
 */
#include "graphics/document/TYClass_Graphic.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDescription)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDescription)
QUARVO_CLASS_IMPL(TYClass_GraphicAttributes)
QUARVO_ITEMS_IMPL(TYClass_GraphicAttributes)
QUARVO_CLASS_IMPL(TYClass_GraphicUnitSystems)
QUARVO_ITEMS_IMPL(TYClass_GraphicUnitSystems)
QUARVO_CLASS_IMPL(TYClass_Graphic)
QUARVO_ITEMS_IMPL(TYClass_Graphic)
QUARVO_CLASS_IMPL(TYFrame_GraphicReadOnly)
QUARVO_CLASS_IMPL(TYFrame_GraphicLayout)

namespace {

// The one process-wide counter of the documents' session IDs.
std::atomic<qint16> gSessionIDCounter{0};

}  // namespace

// ---- Companions --------------------------------------------------------------------------------------

void TYClass_ObjectTypeDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicAttributes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_GraphicAttributes::Defined() const
{
    // The descriptor alone decides; a display name or options without it do not count as defined.
    return !ObjectTypeDescription()->Descriptor().isEmpty();
}

void TYClass_GraphicAttributes::SetFromObjectType(const TYClass_ObjectType& ObjectType,
                                                  const TYClass_ObjectTypeDefinitions& Definitions)
{
    // Both sets are cleared first, so that a type without a line or polyline table does not keep
    // the attributes of the type set before it.
    LineAttributes()->ResetProperties();
    PolylineAttributes()->ResetProperties();
    TYClass_ObjectTypeDescription* description = ObjectTypeDescription();
    description->SetDescriptor(ObjectType.Descriptor());
    description->SetDisplayName(ObjectType.DisplayNameCLDefault());
    description->SetOptions(ObjectType.Options());
    const TYClass_StringList* tables = ObjectType.CoreTableNames();
    // A type without a table list makes no pass here: its description is set and both attribute
    // sets stay at their reset values.
    for (int i = 0; tables && i < tables->Count(); ++i) {
        const TYClass_TableStructure* structure =
            Definitions.FindDefinitionsCoreStructure(tables->GetString(i));
        // A table name the definitions do not know, or a structure without a description, is
        // passed over and the remaining tables are still read.
        if (!structure || !structure->GetDescription()) continue;
        const quint32 option = structure->GetDescription()->Tab_Opt();
        // Tab_Opt is compared as a whole value, not as bits: 2 goes to the line attributes, 1 to
        // the polyline attributes, and a 3 to neither. With two tables of the same value the later
        // one is assigned last.
        if (option == 2) LineAttributes()->AssignClass(structure);
        if (option == 1) PolylineAttributes()->AssignClass(structure);
    }
}

void TYClass_GraphicAttributes::SetNewLTPDescriptor(const QString& Descriptor)
{
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    const TYClass_ObjectType* type = definitions ? definitions->FindObjectType(Descriptor) : nullptr;
    // Without loaded definitions, or with a descriptor they do not contain, the previous
    // description and attributes stay complete; nothing is half replaced.
    if (type) SetFromObjectType(*type, *definitions);
}

void TYClass_GraphicUnitSystems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GraphicUnitSystems::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The mark describes the current session only, so a created or loaded object starts without
    // it.
    QVCDefaultUnitSystemChanged = false;
}

QString TYClass_GraphicUnitSystems::GetUserClassName() const
{
    return GetResString(8385);
}

// ---- The document: layout and life cycle --------------------------------------------------------------

void TYClass_Graphic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Sections, site plans and the quick-view configuration are classes of
    // the libraries above this one (the logs, the quick view), made once
    // those have registered them; a program without them keeps a stored one
    // whole, in its stored place.
    PlaceKeptChild(InitKeptQuarvoClass(kSectionClassID, 8), 11);
    // The calls must keep this order. Each child goes directly in front of child 11 and so behind
    // the one placed before it: with 11 at index 7, child 8 takes index 7 and pushes 11 to 8, then
    // child 9 takes index 8, which gives 8, 9, 10, 11. Children 13 and 14 line up in front of 15
    // in the same way.
    PlaceKeptChild(InitKeptQuarvoClass(kSitePlanClassID, 9), 11);
    PlaceKeptChild(InitKeptQuarvoClass(kQVConfigClassID, 10), 11);
    PlaceKeptChild(InitKeptQuarvoClass(kSectionsClassID, 13), 15);
    PlaceKeptChild(InitKeptQuarvoClass(kSiteplansClassID, 14), 15);
}

void TYClass_Graphic::PlaceKeptChild(TY_Quarvo* Child, quint8 BeforeIdent)
{
    // There may be no child to place, and then the order stays as it is.
    if (!Child) return;
    const int before = IndexOf(GetObject(BeforeIdent));
    // Only a child that stands behind the reference is moved. One already in front keeps its
    // place, and so does every child when the reference is not in the list.
    if (before >= 0 && IndexOf(Child) > before) MoveItem(IndexOf(Child), before);
}

void TYClass_Graphic::ResetRuntimeState()
{
    CurrentElementName.clear();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsChangedGraph = false;
    IsNewGraph = true;
    // 0 stands for no ID yet; CreateSessionID does not hand it out, so a caller of this reset has
    // to draw a new ID afterwards, as InitRuntime does.
    FSessionID = 0;
    // From here on, only the parent chain can tell that the document belongs to a layout list.
    FLayoutListReference = nullptr;
    FCOMBoreholeVersionName.clear();
    FCOMWellVersionName.clear();
    FGraphicStates = 0;
    PrintPageCounter = 1;
    FFileName.clear();
    PrintFrameResolution = 1000;
}

void TYClass_Graphic::InitRuntime()
{
    inherited::InitRuntime();
    // The holder is shared so that PostWindowMessage can keep a weak reference to it instead of to
    // the document.
    FSink = std::make_shared<TSinkHolder>();
    FMultiSelected = TY_Quarvo::CreateRuntime<TYClass_MultiSelectedObjects>(this);
    FDocumentsCache = TY_Quarvo::CreateRuntime<TYClass_GraphicDocumentsCache>(this);
    FSelectedElement = TY_Quarvo::CreateRuntime<TY_Quarvo>();
    FSelectionList = TY_Quarvo::CreateRuntime<TY_Quarvo>();
    MarkSelectionListStale();
    FSectionTool = std::make_unique<TYO_SectionTool>();
    FExceptionStack.clear();
    FOldUpdateRect = TIntRect();
    FNewUpdateRect = TIntRect();
    TheSize = 0;
    FEmbeddedLayoutReference = nullptr;
    // The option bits are stored values: a layout stays a layout.
    ResetRuntimeState();
    // This must follow ResetRuntimeState, which sets the ID back to 0.
    CreateSessionID();
}

void TYClass_Graphic::DoneRuntime()
{
    // A posted message still in the event loop finds no sink any more.
    if (FSink) FSink->Sink = nullptr;
    // From here on WindowSink returns null and SetWindowSink has no effect, until InitRuntime or
    // AssignRuntime makes a new holder.
    FSink.reset();
    FMultiSelected.reset();
    FDocumentsCache.reset();
    if (FSelectedElement) FSelectedElement->DeleteAll();
    FSelectedElement.reset();
    if (FSelectionList) FSelectionList->DeleteAll();
    FSelectionList.reset();
    FSectionTool.reset();
    FExceptionStack.clear();
    ReleasePreviewSignLibrary();
    inherited::DoneRuntime();
}

void TYClass_Graphic::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The page filter in LAYER_IsOutputVisible reads these two values, so a loaded document starts
    // as page 1 of 1 and not with the counts of an earlier output.
    GraphicPage()->PageInformation.CurrentPage = 1;
    GraphicPage()->PageInformation.PageCount = 1;
    // A quick layout is marked as such only while it is in use; after a load the mark has to be
    // set again.
    SetIsQuickLayout(false);
    // Picked layers point at elements that a load or copy has replaced.
    if (FSectionTool) FSectionTool->Reset();
    MarkSelectionListStale();
}

void TYClass_Graphic::AfterTGLoad()
{
    inherited::AfterTGLoad();
    // The loaded content counts as a new document, so the ID drawn at creation is replaced.
    CreateSessionID();
}

void TYClass_Graphic::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A copy has a selection and a sink slot of its own (never the window
    // of the original) and a new ID.
    if (!FSink) FSink = std::make_shared<TSinkHolder>();
    if (!FMultiSelected) FMultiSelected = TY_Quarvo::CreateRuntime<TYClass_MultiSelectedObjects>(this);
    // A copy reads its documents itself: the cache's items belong to the original's elements' owners.
    FDocumentsCache = TY_Quarvo::CreateRuntime<TYClass_GraphicDocumentsCache>(this);
    if (!FSelectedElement) FSelectedElement = TY_Quarvo::CreateRuntime<TY_Quarvo>();
    // The copy's own elements, read from their flags at the first look.
    FSelectionList = TY_Quarvo::CreateRuntime<TY_Quarvo>();
    MarkSelectionListStale();
    if (!FSectionTool) FSectionTool = std::make_unique<TYO_SectionTool>();
    // Drawn last and without a condition, so that original and copy can be told apart by their
    // IDs.
    CreateSessionID();
}

TY_Quarvo* TYClass_Graphic::GetDocumentsCache() const
{
    return FDocumentsCache.get();
}

// ---- Session IDs ---------------------------------------------------------------------------------------

void TYClass_Graphic::CreateSessionID()
{
    // The counter holds the ID given out last. Relaxed order is enough, since threads need to
    // agree on this one number only and no other data is published with it.
    qint16 current = gSessionIDCounter.load(std::memory_order_relaxed);
    qint16 next = 0;
    do {
        // -1 is continued as if it were 0, so that the next ID is 1 and 0 is skipped: after -2
        // comes -1, after -1 comes 1.
        const qint16 from = current == -1 ? qint16(0) : current;
        // The sum is formed unsigned and wraps: after 32767 comes -32768. Negative IDs are
        // therefore valid, and IDs repeat after 65535 documents.
        next = qint16(quint16(from) + 1u);
    } while (!gSessionIDCounter.compare_exchange_weak(current, next, std::memory_order_relaxed));
    // The exchange succeeds only if no other thread has drawn in between. On failure it loads the
    // newer value into current and the loop computes the next ID again, so two threads do not get
    // the same one.
    FSessionID = next;
}

qint16 TYClass_Graphic::SessionIDCounter()
{
    return gSessionIDCounter.load();
}

void TYClass_Graphic::SetSessionIDCounter(qint16 Value)
{
    // The value is taken as the last ID given: after 5 the next document gets 6, after -1 it gets
    // 1. Setting the counter back lets IDs of living documents occur again.
    gSessionIDCounter.store(Value);
}

// ---- Kinds and presentation ------------------------------------------------------------------------------

void TYClass_Graphic::SetGraphicOption(int Bit, bool Value)
{
    // Bit must lie from 0 to 31; the unsigned 1 keeps the shift for bit 31 defined.
    const quint32 mask = 1u << Bit;
    SetGraphicOptions(Value ? GraphicOptions() | mask : GraphicOptions() & ~mask);
}

bool TYClass_Graphic::IsLayout() const
{
    // Either the stored option or the place in a layout collection makes a layout, so a document
    // without the option still counts as one while it is inside such a collection.
    return GraphicOption(kOptionLayout) || HasAsParent(kLayoutCollectionClassID);
}

bool TYClass_Graphic::IsInLayoutList() const
{
    return FLayoutListReference || HasAsParent(kLayoutListClassID);
}

bool TYClass_Graphic::IsTiledQuickLayout() const
{
    return IsQuickLayout() && GraphicPage()->PageInformation.Tiled_SingleFrameCount > 1;
}

bool TYClass_Graphic::IsInsertedPicture() const
{
    return HasAsParent(kElementClassID);
}

QString TYClass_Graphic::GetUserClassName() const
{
    if (!Description().isEmpty()) return Description();
    return GetResString(IsLayout() ? 3032 : 1169);
}

qint32 TYClass_Graphic::GetImageIndex() const
{
    return IsLayout() ? 145 : 59;
}

QString TYClass_Graphic::GetDocumentType() const
{
    return IsLayout() ? QStringLiteral("YLO") : QStringLiteral("YGF");
}

void TYClass_Graphic::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // Whatever the caller had filled in is replaced by an empty description.
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_Graphic::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection() || !CanEdit()) return;
    // A kept child whose class is not registered yet has nothing to show.
    auto addRegistered = [this](TY_Quarvo* Child, quint16 ClassID) {
        if (Child && Child->IsClassType(ClassID)) TreeViewUI_AddChildClass(Child);
    };
    TreeViewUI_AddChildClass(GraphicPage()->PageParams());
    TreeViewUI_AddChildClass(GraphicLayers());
    addRegistered(QVConfig(), kQVConfigClassID);
    addRegistered(SubSections(), kSectionsClassID);
    addRegistered(SubSiteplans(), kSiteplansClassID);
    TreeViewUI_AddChildClass(GraphicExtConfig());
    TreeViewUI_AddChildClass(GraphicObjects());
    TreeViewUI_AddChildClass(GraphicUnitSystems());
}

const TY_ClassInfo& TYClass_Graphic::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // Tested first, so a document that cannot be edited gets the read-only frame even when it is
    // opened from a layout list.
    if (!CanEdit()) return TYFrame_GraphicReadOnly::QClass;
    if (ReferenzType && ReferenzType->IsClassType(kLayoutListClassID)) return TYFrame_GraphicLayout::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

qint32 TYClass_Graphic::GetHelpClassID(int ReferenzType) const
{
    return ReferenzType == kLayoutListClassID ? 3728 : 33;
}

void TYClass_Graphic::SetCOM_VersionName(const QString& Value)
{
    const qsizetype tab = Value.indexOf(QLatin1Char('\t'));
    // The part before the first tab is the borehole version, the rest the well version: "A", tab,
    // "B" sets both. A plain "A" sets the borehole version and leaves the well version as it was,
    // and a leading tab empties the borehole version.
    FCOMBoreholeVersionName = tab < 0 ? Value : Value.left(tab);
    if (tab >= 0) FCOMWellVersionName = Value.mid(tab + 1);
}

TY_Quarvo* TYClass_Graphic::GetLayoutList() const
{
    // An explicit reference takes precedence over a list found among the parents.
    return FLayoutListReference ? FLayoutListReference : GetParentClass(kLayoutListClassID);
}

QString TYClass_Graphic::GetGraphSourceFileName() const
{
    // A layout in a list has its source in the file of that list, so its own file name is not
    // consulted there, even if the list has none.
    if (const TY_Quarvo* list = GetLayoutList()) return list->GetClassFileName();
    return FFileName;
}

QString TYClass_Graphic::GetGraphSourceFolder() const
{
    const QString file = GetGraphSourceFileName();
    // Empty means that there is no file. It has to be told apart from ".", which a file name
    // without a folder gives.
    return file.isEmpty() ? QString() : QFileInfo(file).path();
}

bool TYClass_Graphic::GetPortalEnabled() const
{
    return GraphicExtConfig()->EnablePortalFunctions();
}

// ---- The window
// ---------------------------------------------------------------------------------------------

void TYClass_Graphic::SetWindowSink(IQuarvoGraphicWindowSink* Sink)
{
    // The sink is not owned. A window that goes before the document has to pass null here, since
    // later messages are sent through the stored pointer.
    if (FSink) FSink->Sink = Sink;
}

IQuarvoGraphicWindowSink* TYClass_Graphic::WindowSink() const
{
    return FSink ? FSink->Sink : nullptr;
}

void TYClass_Graphic::SendWindowMessage(qint32 Code, qint64 Argument)
{
    // The window is called directly and has handled the message when this returns;
    // PostWindowMessage is the way to defer it.
    if (IQuarvoGraphicWindowSink* sink = WindowSink()) sink->notify(Code, Argument);
}

void TYClass_Graphic::PostWindowMessage(qint32 Code, qint64 Argument)
{
    // With no window at this moment the message is dropped, not kept for a window that is set
    // later.
    if (!WindowSink() || !QCoreApplication::instance()) return;
    // The queued call captures neither the document nor a strong reference, so it may run after
    // the document has gone and does not keep the holder alive.
    std::weak_ptr<TSinkHolder> holder = FSink;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [holder, Code, Argument] {
            // The sink is read on delivery, not when posting: a window exchanged in between means
            // that the new one gets the message.
            if (auto alive = holder.lock(); alive && alive->Sink) alive->Sink->notify(Code, Argument);
        },
        Qt::QueuedConnection);
}

// ---- Page and update areas -------------------------------------------------------------------------------

void TYClass_Graphic::UpdatePageInformation(const TPageInformation& Info)
{
    // Three fields are taken over; page number, page count and frame count of the document stay,
    // even if Info carries others.
    TPageInformation& page = GraphicPage()->PageInformation;
    page.IsTiledQuickLayout = Info.IsTiledQuickLayout;
    page.LinkMapItemsPageNumber = Info.LinkMapItemsPageNumber;
    page.PortalServiceQuery = Info.PortalServiceQuery;
}

TYClass_GraphicPage* TYClass_Graphic::GetPageInformation()
{
    // The page's link-map page and portal request are kept as the editing
    // and the portal output set them; only the tiling is the document's own.
    TPageInformation info = GraphicPage()->PageInformation;
    // Worked out anew at each request, because it depends on the quick-layout mark and the frame
    // count, which can change in between.
    info.IsTiledQuickLayout = IsTiledQuickLayout();
    UpdatePageInformation(info);
    return GraphicPage();
}

namespace {

void UniteRect(TIntRect& Into, const TIntRect& Rect)
{
    // An empty or inverted rectangle adds nothing; united like the others, it would stretch the
    // area to its corner.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    // An empty area is replaced, not extended. Uniting 0,0,0,0 with 10,20,30,40 (left, top, right,
    // bottom) by minimum and maximum would reach to the origin; this way it gives 10,20,30,40, and
    // adding 5,25,15,50 then gives 5,20,30,50.
    if (Into.Right <= Into.Left || Into.Bottom <= Into.Top) {
        Into = Rect;
        return;
    }
    Into.Left = std::min(Into.Left, Rect.Left);
    Into.Top = std::min(Into.Top, Rect.Top);
    Into.Right = std::max(Into.Right, Rect.Right);
    Into.Bottom = std::max(Into.Bottom, Rect.Bottom);
}

}  // namespace

void TYClass_Graphic::AddNewUpdateRect(const TIntRect& Rect)
{
    UniteRect(FNewUpdateRect, Rect);
}

void TYClass_Graphic::AddOldUpdateRect(const TIntRect& Rect)
{
    UniteRect(FOldUpdateRect, Rect);
}

// ---- Layers
// ------------------------------------------------------------------------------------------------

QString TYClass_Graphic::LAYER_GetName(qint32 LayerNumber) const
{
    return GraphicLayers()->Layers()->NameByNumber(LayerNumber);
}

TYClass_LoadedQuarvoObject* TYClass_Graphic::GetFirstLoadedObject() const
{
    // The first object frame in list order decides: if it has no object loaded, its answer is
    // returned and later frames are not asked. Elements of the frame type that do not offer the
    // frame interface are passed over.
    const TY_Quarvo& list = *GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* e = dynamic_cast<const TYClass_GraphicElementar*>(list.At(i)))
            if (e->ElementType() == YLOT_SObjectFrame)
                if (const auto* frame = dynamic_cast<const IQuarvoObjectFrame*>(e))
                    return frame->DATA_GetFirstObject();
    return nullptr;
}

qint32 TYClass_Graphic::LAYER_GetNumber(const QString& LayerName) const
{
    return GraphicLayers()->Layers()->NumberByName(LayerName);
}

bool TYClass_Graphic::LAYER_IsVisible(qint32 LayerNumber) const
{
    return GraphicLayers()->Layers()->VisTab(LayerNumber);
}

bool TYClass_Graphic::LAYER_IsSectionObjectLayer(qint32 LayerNumber) const
{
    return GraphicLayers()->Layers()->IsSectionObjectLayer(LayerNumber);
}

bool TYClass_Graphic::LAYER_IsSitePlanLayer(qint32 LayerNumber) const
{
    return GraphicLayers()->Layers()->IsSitePlanLayer(LayerNumber);
}

bool TYClass_Graphic::LAYER_IsEmbeddedLayoutLayer(qint32 LayerNumber) const
{
    return GraphicLayers()->Layers()->IsEmbeddedLayoutLayer(LayerNumber);
}

bool TYClass_Graphic::LAYER_IsPlain(qint32 LayerNumber) const
{
    return !LAYER_IsSectionObjectLayer(LayerNumber) && !LAYER_IsSitePlanLayer(LayerNumber) &&
           !LAYER_IsEmbeddedLayoutLayer(LayerNumber);
}

bool TYClass_Graphic::LAYER_IsEditable(qint32 LayerNumber) const
{
    // The active layer can be edited even while it is hidden; another layer needs both the setting
    // that enables all layers and its own visibility. Layers of sections, site plans and embedded
    // layouts are excluded even when active.
    return LAYER_IsPlain(LayerNumber) &&
           (LayerNumber == ActLayer() || (LAYER_AllEnabled() && LAYER_IsVisible(LayerNumber)));
}

void TYClass_Graphic::LAYER_Delete(qint32 LayerNumber)
{
    GraphicLayers()->Layers()->DeleteLayer(LayerNumber);
}

qint32 TYClass_Graphic::LAYER_SetName(qint32 LayerNumber, const QString& LayerName, qint32 OptionBit)
{
    TYClass_Layers* layers = GraphicLayers()->Layers();
    // An existing layer is only renamed and OptionBit is ignored.
    if (TYClass_Layer* layer = layers->ByNumber(LayerNumber)) {
        layer->SetName(LayerName);
        layers->SortByName();
        return layer->Number();
    }
    // The new layer need not get the number that was asked for, so callers have to go on with the
    // returned one.
    TYClass_Layer* layer = layers->AddNewLayer(LayerName);
    // A value outside 0 to 31, such as -1, adds the layer without an option.
    if (OptionBit >= 0 && OptionBit < 32) {
        layer->SetOption(OptionBit, true);
        layers->CreateVisTab();
    }
    return layer->Number();
}

bool TYClass_Graphic::LAYER_IsOutputVisible(qint32 LayerNumber, TYL_DestType OutDest) const
{
    const TYClass_Layers* layers = GraphicLayers()->Layers();
    const bool quick = IsQuickLayout();
    bool visible = true;
    switch (OutDest) {
    // On the screen the layer's screen setting counts for quick layouts only; a normal document
    // shows the layer here regardless, while HTML output follows the setting in both cases.
    case YLDT_Screen: visible = quick ? layers->ScreenTab(LayerNumber) : true; break;
    case YLDT_Printer: visible = layers->PrinterTab(LayerNumber); break;
    case YLDT_DXF: visible = true; break;
    case YLDT_HTML: visible = layers->ScreenTab(LayerNumber); break;
    }
    // The page test can only hide a layer, not bring one back. It applies to quick layouts on
    // every destination and otherwise to the printer, so a layer left out of page 2 is missing
    // from that printed page but stays on a normal document's screen. For a number without a layer
    // the result above stands.
    if (visible && (quick || OutDest == YLDT_Printer))
        if (const TYClass_Layer* layer = layers->ByNumber(LayerNumber)) {
            const TPageInformation& page = GraphicPage()->PageInformation;
            visible = layer->OnPage(page.CurrentPage, page.PageCount);
        }
    return visible;
}

// ---- The object-type definitions cache
// ----------------------------------------------------------------------

QString TYClass_Graphic::ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& Definitions,
                                                        TObjectTypeDefinitionsCacheOptions Options)
{
    Q_UNUSED(Options);
    return ObjectTypeDefinitionsCache()->AddDifferentObjectTypeDefinitions(Definitions);
}

TYClass_ObjectTypeDefinitions* TYClass_Graphic::ObjectTypeDefinitionsCache_Find(const QString& AKey) const
{
    const TYClass_ObjectTypeDefinitionsCache* cache = ObjectTypeDefinitionsCache();
    // Null when the document has no cache, so callers have to test the result.
    return cache ? cache->FindObjectTypeDefinitions(AKey) : nullptr;
}
