/*
 * Loads, builds and describes the scenes of a section; a scene holds one element, its object 2,
 * such as a log or a depth scale. LoadQuarvoSceneSet reads a set into a separate object and
 * assigns it to the target at the end. The table of SectionSceneKinds ties kinds to class IDs:
 * PrepareScene goes from kind to class, SceneObjectType from the element back to the kind, and
 * image, help, frame and tree follow from that answer. Sign and symbol libraries load on the user
 * interface thread; a scene loaded elsewhere only marks them pending, and EnsureSgnSymTabs catches
 * up.
 */
#include "graphics/logs/TYClass_SectionScenes.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/legacy/TSObject.h"
#include "core/legacy/YL_LogElements.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_Well.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>

QUARVO_CLASS_IMPL(TYClass_SectionSymbol)
QUARVO_ITEMS_IMPL(TYClass_SectionSymbol)
QUARVO_CLASS_IMPL(TYClass_SectionGroundLevel)
QUARVO_ITEMS_IMPL(TYClass_SectionGroundLevel)
QUARVO_CLASS_IMPL(TYClass_SectionObjectText)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectText)
QUARVO_CLASS_IMPL(TYClass_SectionObjectTexts)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectTexts)
QUARVO_CLASS_IMPL(TYClass_SectionObjectInfoOptions)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectInfoOptions)
QUARVO_CLASS_IMPL(TYClass_SectionObjectInfo)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectInfo)
QUARVO_CLASS_IMPL(TYClass_SectionHorScalePosition)
QUARVO_ITEMS_IMPL(TYClass_SectionHorScalePosition)
QUARVO_CLASS_IMPL(TYClass_SectionHorScaleGraphic)
QUARVO_ITEMS_IMPL(TYClass_SectionHorScaleGraphic)
QUARVO_CLASS_IMPL(TYClass_SectionHorScale)
QUARVO_ITEMS_IMPL(TYClass_SectionHorScale)
QUARVO_CLASS_IMPL(TYClass_SectionSceneObjects)
QUARVO_CLASS_IMPL(TYFrame_SectionSceneObjectInfo)
QUARVO_CLASS_IMPL(TYFrame_SectionSceneHorScale)
QUARVO_CLASS_IMPL(TYFrame_SectionSceneLegend)
QUARVO_CLASS_IMPL(TYClass_SectionScene)
QUARVO_ITEMS_IMPL(TYClass_SectionScene)
QUARVO_CLASS_IMPL(TYClass_SectionScenes)
QUARVO_ITEMS_IMPL(TYClass_SectionScenes)

namespace {

std::mutex& SceneSetLegacyConverterMutex()
{
    // A function-local static is made on first use, so a converter can be registered even while
    // other static objects are still being set up.
    static std::mutex m;
    return m;
}
TSceneSetLegacyConverter& SceneSetLegacyConverter()
{
    // Handed out by reference without a lock of its own: callers hold SceneSetLegacyConverterMutex
    // while they read or replace it.
    static TSceneSetLegacyConverter converter;
    return converter;
}

}  // namespace

void SetSceneSetLegacyConverter(TSceneSetLegacyConverter Converter)
{
    std::lock_guard lock(SceneSetLegacyConverterMutex());
    SceneSetLegacyConverter() = std::move(Converter);
}

// Peeks at the header, picks the reading path by version and loads into a new object. For example,
// version 0.15 goes through the converter, 0.16 is read in the current form with ANSI texts, and
// 0.17 or 1.0 in the current form with UTF-16 texts. An error while reading leaves Target as it
// was, because the assignment comes last.
void LoadQuarvoSceneSet(TQuarvoStream& S, TY_Quarvo& Target, QStringView StmID)
{
    TSTMIdf idf;
    {
        std::lock_guard lock(QuarvoStmIdfMutex());
        // Copied under the lock, so that the checks and messages below work with one consistent
        // entry and the mutex is not held while the stream is read.
        idf = QuarvoStmIdf(StmID);
    }
    // The set need not begin at position 0. Each later step reads the header again by itself, so
    // the stream goes back to this position after the check and after the version was read.
    const qint64 start = S.Position();
    if (!S.HasCorrectHeader(idf)) throw EQuarvoError::CreateResFmt(1633, {idf.STM_ID});
    S.SetPosition(start);
    quint8 hi = 0;
    quint8 lo = 0;
    {
        // The word and the string are read only to get to the two version bytes behind them; their
        // values are dropped.
        TSReader R(S);
        R.ReadWord16();
        R.ReadAnsiString();
        hi = R.ReadByte();
        lo = R.ReadByte();
    }
    S.SetPosition(start);
    // Compares high byte first, then low byte. If the identifier knows version 1.2, then 1.3 and
    // 2.0 are refused while 0.200 is accepted. This error and the header error are thrown before
    // the try block, so they reach the caller without the general load message.
    if (hi > idf.STM_SVHi || (hi == idf.STM_SVHi && lo > idf.STM_SVLo))
        throw EQuarvoError::CreateResFmt(1634, {qint32(idf.STM_SVHi), qint32(idf.STM_SVLo)});

    // Made from the run-time class of Target, so a descendant of the scene set is loaded as that
    // descendant.
    QuarvoPtr<TY_Quarvo> loaded = TY_Quarvo::CreateRoot(Target.ClassType());
    try {
        if (hi == 0 && lo <= 15) {
            TSceneSetLegacyConverter converter;
            {
                std::lock_guard lock(SceneSetLegacyConverterMutex());
                // Only the copy is made under the lock. The converter then runs without it, so one
                // that registers or loads something itself cannot block on this non-recursive
                // mutex.
                converter = SceneSetLegacyConverter();
            }
            // Thrown inside the try block, so this message passes through the handler below like
            // any other read error.
            if (!converter)
                throw EQuarvoError::CreateStr(
                    QStringLiteral("Scene sets of the older program generation cannot be read yet."),
                    EC_DataStructureError);
            // The old form is one object whose stream ID is the header's old
            // class ID: it reads the header itself. Read as a file of its own,
            // its scenes' column records follow the file's version, not the
            // version of a graphic.
            TStreamStringEncodingGuard ansi(sse_SystemAnsi);
            std::unique_ptr<TSObject> legacy;
            {
                // The scope ends right after the read, so the standalone rule does not reach into
                // the conversion.
                const TStandaloneSceneLoadScope standalone;
                legacy = S.Get();
            }
            // The identifier table keeps no version of this file.
            ResetGraphicStreamVersions();
            // Ownership of the old object passes to the converter, which fills the new one.
            converter(std::move(legacy), *loaded);
        } else {
            // The guard has to live until the base load is done: it decides how the strings are
            // decoded. Only 0.16 combines the current structure with ANSI texts.
            TStreamStringEncodingGuard texts(hi == 0 && lo == 16 ? sse_SystemAnsi : sse_UTF16);
            // The base load: the class's own override is this function.
            loaded->TY_Quarvo::LoadQuarvoClassFromStream(S);
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1631, {}, EC_DataStructureError);
    }
    Target.AssignClass(loaded.get());
}

// A row holds the kind, the class ID of its element, a text number and the image index. The rows
// are searched in both directions, by Kind and by ClassID, so neither may occur twice: the first
// match wins.
const std::vector<TSectionSceneKind>& SectionSceneKinds()
{
    // The element classes by their class IDs: the chart (310) and the report
    // (251) parameters make a scene only once their libraries registered them.
    static const std::vector<TSectionSceneKind> kinds = {
        {YLOT_DrawLog, 177, 1064, 23},
        {YLOT_DrawWell, 263, 1065, 83},
        {YLOT_DrawDepthScale, 227, 1214, 51},
        {YLOT_DrawGWater, 278, 1231, 78},
        {YLOT_DrawSamples, 261, 1069, 77},
        {YLOT_DrawVarText, 191, 1155, 50},
        {YLOT_DrawPolyLine, 1010, 4692, 421},
        {YLOT_DrawDataSequence, 134, 1066, 57},
        {YLOT_DrawSymbol, 1009, 1061, 19},
        {YLOT_DrawSymbolLog, 198, 1507, 40},
        {YLOT_DrawYDChart, 310, 1513, 114},
        {YLOT_DrawReport, 251, 3033, 71},
        {YLOT_DrawSectionHorScale, 1320, 3239, 6},
        {YLOT_DrawGraphicLegend, 472, 1335, 186},
        {YLOT_DrawSectionObjectInfo, 1100, 8837, 407},
    };
    return kinds;
}

const TSectionSceneKind* FindSectionSceneKind(TYL_OType Kind)
{
    for (const TSectionSceneKind& row : SectionSceneKinds())
        if (row.Kind == Kind) return &row;
    // Also the answer for YLOT_Null, which has no row. Callers have to test the result.
    return nullptr;
}

// ---- Parameter classes --------------------------------------------------------------------

void TYClass_SectionSymbol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionSymbol::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Runs after creating as well as after loading, so a value of this flag that came with a
    // stored symbol is overwritten with false.
    if (GraphicSymbol() && GraphicSymbol()->SymbolDefs())
        GraphicSymbol()->SymbolDefs()->SetScaleRotatedSymbol(false);
}

void TYClass_SectionGroundLevel::InitProperties()
{
    inherited::InitProperties();
    // Created(n) tells whether item n was newly made. A default is set only then; without the test
    // it would overwrite the value a stream brought along. The other InitProperties methods here
    // follow the same rule.
    if (InitItems(QItems).Created(1)) SetGroundLevelType(secglt_objectpoints);
}

void TYClass_SectionObjectText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionObjectTexts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionObjectInfoOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetTextCaption(GetResString(8838) + QLatin1Char(':'));
    if (created.Created(2)) SetTextLineStartOffsetX(-200);
    if (created.Created(3)) SetTextLineEndOffsetX(200);
    if (created.Created(4)) SetTextMacro(QStringLiteral("$%Distance@.2$"));
    // Item 5 gets no value here and stays as InitItems made it.
    if (created.Created(6)) SetTextPositionType(spoitp_BetweenObjects);
}

void TYClass_SectionObjectInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionHorScalePosition::InitProperties()
{
    inherited::InitProperties();
    // The defaults start at item 2; item 1 keeps what InitItems gave it.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetStartOffsetX(-200);
    if (created.Created(3)) SetEndOffsetX(200);
    if (created.Created(4)) SetMinWidth(500);
    if (created.Created(5)) SetRelativeHorPosition(100);
}

void TYClass_SectionHorScaleGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDivisions(2);
    if (created.Created(2)) SetTickLength(20);
    if (created.Created(3)) SetScaleStyle(shscales_rectangles);
    if (created.Created(4)) SetRectangleHeight(10);
    if (created.Created(5)) SetLabelPos(shscalel_top);
    if (created.Created(6)) SetUnitType(shscalelu_auto);
    if (created.Created(7)) SetUnitSymbol(QStringLiteral("m"));
}

void TYClass_SectionHorScale::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Scene ----------------------------------------------------------------------------

namespace {

// The element classes that come with later libraries: a stored element of
// theirs is kept whole until they are registered.
constexpr quint16 kKeptSceneElementClassIDs[] = {310, 251};

// The stored class ID of the element a loaded scene holds as a kept node; 0
// when the element is none.
quint16 KeptSceneElementClassID(const TY_Quarvo* Element)
{
    // A kept element is still the generic loaded node and not an object of its real class, so the
    // cast tells the two apart.
    const auto* node = QuarvoCast<TY_QuarvoLoaded>(Element);
    return node ? node->LoadedQuarvoClassID : 0;
}

}  // namespace

void TYClass_SectionScene::InitProperties()
{
    inherited::InitProperties();
    // The stored class ID has to be looked up before InitItems runs. Example: the stream holds an
    // element with ID 310. If no class is registered for 310, kept becomes 310 and the raw data is
    // preserved below; if one is registered, kept stays 0 and InitItems builds the real element.
    quint16 kept = 0;
    if (const TY_QuarvoLoaded* loaded = LoadedQuarvo())
        if (const auto* stored = QuarvoCast<TY_QuarvoLoaded>(loaded->FindLoadedItem(2)))
            for (quint16 id : kKeptSceneElementClassIDs)
                if (stored->LoadedQuarvoClassID == id && !QuarvoClassRegistry().GetQuarvoClass(id)) kept = id;
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (kept) {
        // The placeholder the layout made would lose the element's data.
        FreeObject(2);
        // The kept node is taken out of the child list and put back right behind object 1, the
        // place a normally loaded element has. The smart pointer owns it between the two steps.
        if (TY_Quarvo* element = InitKeptQuarvoClass(kept, 2)) {
            QuarvoPtr<TY_Object> taken = DeleteChildObject(element);
            TY_Object* id = GetObject(1);
            AtInsert(id ? IndexOf(id) + 1 : 0, std::move(taken));
        }
    }
    // These defaults apply only to items the stream did not hold, so they also complete a scene
    // stored without them.
    if (created.Created(4)) SetUserWide(-1);
    if (created.Created(7)) SetVisible(true);
    if (created.Created(8)) SetSceneObjectsType(ssot_user);
    if (created.Created(9)) SetUserHeight(400);
    if (created.Created(10)) SetSectionSceneYPosition(ssyp_bottom);
}

void TYClass_SectionScene::InitRuntime()
{
    inherited::InitRuntime();
    // Linked to the scene (not among its items), so that its frame finds the
    // scene and the section above it.
    if (!FSectionSceneObjects)
        FSectionSceneObjects = TY_Quarvo::CreateRuntime<TYClass_SectionSceneObjects>(this);
}

// Gives the kind even for an element whose class is not registered: a kept node with ID 251 still
// answers YLOT_DrawReport. YLOT_Null means no element or one outside the table, and callers use it
// as their default case.
TYL_OType TYClass_SectionScene::SceneObjectType() const
{
    const TY_Quarvo* element = SceneObject();
    if (!element) return YLOT_Null;
    if (const quint16 kept = KeptSceneElementClassID(element)) {
        for (const TSectionSceneKind& row : SectionSceneKinds())
            if (row.ClassID == kept) return row.Kind;
        return YLOT_Null;
    }
    for (const TSectionSceneKind& row : SectionSceneKinds()) {
        // Null for a class that is not registered; such a row is passed over. The comparison is by
        // address of the class information.
        const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(row.ClassID);
        // Exactly the class: a descendant is another element.
        if (cls && &element->ClassType() == cls) return row.Kind;
    }
    return YLOT_Null;
}

qint32 TYClass_SectionScene::GetImageIndex() const
{
    const TSectionSceneKind* row = FindSectionSceneKind(SceneObjectType());
    // 1 is the image for a scene without an element or with one that has no row.
    return row ? row->Image : 1;
}

qint32 TYClass_SectionScene::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    switch (SceneObjectType()) {
    case YLOT_DrawSectionHorScale: return 10728;
    case YLOT_DrawSectionObjectInfo: return 10724;
    default: return 7406;
    }
}

// Three kinds have a frame of their own; the rest, including a scene without an element, use the
// inherited choice. It depends on the current element, so the answer changes when SetSceneObject
// puts in another kind.
const TY_ClassInfo& TYClass_SectionScene::GetFrameClass(TY_Quarvo* ReferenzType)
{
    switch (SceneObjectType()) {
    case YLOT_DrawSectionObjectInfo: return TYFrame_SectionSceneObjectInfo::QClass;
    case YLOT_DrawSectionHorScale: return TYFrame_SectionSceneHorScale::QClass;
    case YLOT_DrawGraphicLegend: return TYFrame_SectionSceneLegend::QClass;
    default: return inherited::GetFrameClass(ReferenzType);
    }
}

void TYClass_SectionSceneObjects::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                   TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // Discards whatever the caller had filled in and does not ask the inherited class, so the node
    // adds no clipboard options of its own.
    ClipboardInfo = TTY_ClipboardInfo();
}

// Asks the parents of the object and not the object itself, so it works only for one already
// linked into a section. The result can be null.
IQuarvoSceneProducer* FindSceneProducer(const TY_Quarvo& Object)
{
    return Object.ParentSupports<IQuarvoSceneProducer>();
}

bool TYClass_SectionScene::RequiresObjectLink() const
{
    switch (SceneObjectType()) {
    case YLOT_DrawDataSequence: {
        const auto* diagram = QuarvoCast<TYClass_DataSeq>(SceneObject());
        // A diagram depends on its content: it needs the link only if its series include a
        // measurement series. The chart and the report need it in every case, also as kept nodes,
        // since SceneObjectType recognises those too.
        return diagram && diagram->Series() && diagram->Series()->HasMeasurementSerie();
    }
    case YLOT_DrawReport:
    case YLOT_DrawYDChart: return true;
    default: return false;
    }
}

namespace {

bool OnUserInterfaceThread()
{
    // Without an application object the answer is false, so a program without one counts as being
    // off the user interface thread and leaves the libraries pending.
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void TYClass_SectionScene::LoadSgnSymTabs()
{
    // The registries belong to the user interface thread.
    if (!OnUserInterfaceThread()) {
        // Only the wish is recorded. Trace: a worker thread loads a scene, AfterCreateOrLoad comes
        // here and sets the flag; a later EnsureSgnSymTabs on the user interface thread loads the
        // libraries and clears it.
        FSgnSymTabsPending = true;
        return;
    }
    // Cleared before the element is tested, so a scene without an element is not asked again
    // either.
    FSgnSymTabsPending = false;
    TY_Quarvo* element = SceneObject();
    if (!element) return;
    // One branch per element class that has libraries. Others, and kept nodes, match none and load
    // nothing, so a new element class with signs or symbols needs its own branch here.
    if (auto* log = QuarvoCast<TYClass_Log>(element)) {
        log->LoadSgnSymTabs();
    } else if (auto* diagram = QuarvoCast<TYClass_DataSeq>(element)) {
        diagram->LoadSgnSymTabs(QString());
    } else if (auto* samples = QuarvoCast<TYClass_Samples>(element)) {
        samples->LoadSgnSymTabs();
    } else if (auto* well = QuarvoCast<TYClass_Well>(element)) {
        well->LoadSgnSymTabs();
    } else if (auto* symbol = QuarvoCast<TYClass_SectionSymbol>(element)) {
        // A symbol hands over its symbol table as the last argument, the ruler below its sign
        // table as the one before it.
        if (symbol->GraphicSymbol() && symbol->GraphicSymbol()->SymbolDefs())
            LoadLogSignAndSymbolLibraries(*this, QString(), symbol->GraphicSymbol()->SymbolDefs()->SymbTab());
    } else if (auto* ruler = QuarvoCast<TYClass_SectionObjectInfo>(element)) {
        if (ruler->FrameStyle() && ruler->FrameStyle()->Sign() && ruler->FrameStyle()->Sign()->SignDefs())
            LoadLogSignAndSymbolLibraries(*this, ruler->FrameStyle()->Sign()->SignDefs()->SignTab(),
                                          QString());
    }
}

void TYClass_SectionScene::EnsureSgnSymTabs()
{
    // Cheap enough to call before each use: it does nothing unless a load is pending. Called off
    // the user interface thread, it leaves the flag set.
    if (FSgnSymTabsPending) LoadSgnSymTabs();
}

void TYClass_SectionScene::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    LoadSgnSymTabs();
}

// Lists the nodes shown below the scene in display order, which is the order of the add calls. The
// flag with each child marks a leaf.
TLogTreeChildren TYClass_SectionScene::TreeChildren() const
{
    TLogTreeChildren shown;
    // Leaves out missing children, so the branches need not test each accessor.
    auto add = [&shown](TY_Quarvo* Child, bool Leaf) {
        if (Child) shown.push_back({Child, Leaf});
    };
    TY_Quarvo* element = SceneObject();
    switch (SceneObjectType()) {
    case YLOT_DrawLog:
        if (const auto* log = QuarvoCast<TYClass_Log>(element)) {
            add(log->LogDataSource(), false);
            add(log->LogGraphic(), false);
            add(log->LogText(), false);
        }
        break;
    case YLOT_DrawVarText:
        if (const auto* text = QuarvoCast<TYClass_TextOut>(element)) {
            add(text->TextParams(), true);
            add(text->Font(), true);
            add(text->TextFrame(), true);
        }
        break;
    case YLOT_DrawDepthScale:
        if (const auto* scale = QuarvoCast<TYClass_DepthScale>(element)) {
            add(scale->Axis(), false);
            add(scale->Text(), false);
            add(scale->Graphic(), false);
        }
        break;
    case YLOT_DrawDataSequence:
        if (const auto* diagram = QuarvoCast<TYClass_DataSeq>(element)) {
            add(diagram->DrawSeries(), false);
            add(diagram->ParameterAchse(), false);
            add(diagram->TiefenAchse(), false);
            add(diagram->Layout(), false);
        }
        break;
    case YLOT_DrawSymbolLog:
        if (const auto* symbols = QuarvoCast<TYClass_SymbolLog>(element)) {
            add(symbols->SymbolLogDataSource(), false);
            add(symbols->LineType(), true);
        }
        break;
    case YLOT_DrawSamples:
        if (const auto* samples = QuarvoCast<TYClass_Samples>(element)) {
            add(samples->SampleSourceOptions(), false);
            add(samples->SampleDrawType(), false);
            add(samples->SampleText(), false);
        }
        break;
    case YLOT_DrawGWater:
        if (const auto* water = QuarvoCast<TYClass_GWater>(element)) {
            add(water->GWaterDataSource(), false);
            add(water->TextOptions(), false);
            add(water->GraphicOptions(), false);
        }
        break;
    case YLOT_DrawWell:
        if (const auto* well = QuarvoCast<TYClass_Well>(element)) {
            add(well->WellHorScale(), false);
            add(well->WellSourceOptions(), false);
            add(well->WellGraphicOptions(), false);
            add(well->WellText(), false);
            add(well->Piezometers(), false);
        }
        break;
    case YLOT_DrawSymbol:
        // GraphicSymbol is itself no node: its two parts are shown directly below the scene. That
        // is why it is tested here, before add can look at the parts.
        if (const auto* symbol = QuarvoCast<TYClass_SectionSymbol>(element);
            symbol && symbol->GraphicSymbol()) {
            add(symbol->GraphicSymbol()->SymbolDefs(), true);
            add(symbol->GraphicSymbol()->SignOutLine(), true);
        }
        break;
    case YLOT_DrawPolyLine:
        if (const auto* ground = QuarvoCast<TYClass_SectionGroundLevel>(element)) {
            add(ground->LineStyle(), true);
            add(ground->PolyCurve(), true);
        }
        break;
    case YLOT_DrawSectionObjectInfo:
        if (const auto* ruler = QuarvoCast<TYClass_SectionObjectInfo>(element)) {
            add(ruler->SectionObjectInfoOptions(), true);
            add(ruler->ObjectsFont(), true);
            add(ruler->FrameStyle(), true);
        }
        break;
    case YLOT_DrawSectionHorScale:
        if (const auto* scale = QuarvoCast<TYClass_SectionHorScale>(element))
            add(scale->SectionHorScaleGraphic(), false);
        break;
    case YLOT_DrawGraphicLegend:
        // The legend belongs to the standard elements' library: its options,
        // item structure and outline are its children in tree order.
        if (element)
            for (const TLogTreeChild& child : SortedLogTreeChildren(*element))
                shown.push_back(child);
        break;
    case YLOT_DrawYDChart:
    case YLOT_DrawReport:
        // Their own libraries order their nodes; a kept element shows none.
        if (element && !KeptSceneElementClassID(element))
            for (const TLogTreeChild& child : SortedLogTreeChildren(*element))
                shown.push_back(child);
        break;
    default: break;
    }
    // Comes last, behind the element's nodes, and does not depend on the element: a scene with
    // user-chosen objects and no element shows just this node.
    if (SceneObjectsType() == ssot_user) add(SectionSceneObjects(), true);
    return shown;
}

// Takes ownership of the element and replaces the one before; null removes it.
void TYClass_SectionScene::SetSceneObject(QuarvoPtr<TY_Quarvo> Object)
{
    if (!Object) {
        FreeObject(2);
        return;
    }
    // The element stays where the layout puts it (after the ID), as a
    // loaded scene holds it: the comparison of scenes goes by position.
    TY_Quarvo* element = SetObject(2, std::move(Object));
    // DeleteChildObject hands the element back and does not destroy it. It is detached before the
    // index is computed, so the index counts the list without it: with the ID at 0 the element
    // goes to 1, and without an ID to 0.
    QuarvoPtr<TY_Object> taken = DeleteChildObject(element);
    TY_Object* id = GetObject(1);
    AtInsert(id ? IndexOf(id) + 1 : 0, std::move(taken));
}

// Creates a new element of the kind, gives it and the scene their starting values and attaches it
// at the end. The objects type is set first because some kinds replace it: a polyline, scale bar,
// legend or ruler ends up with ssot_right whatever was asked for.
void TYClass_SectionScene::PrepareScene(TYL_OType AType, TSectionSceneObjectsType ASceneObjectsType)
{
    SetSceneObjectsType(ASceneObjectsType);
    const TSectionSceneKind* row = FindSectionSceneKind(AType);
    const TY_ClassInfo* cls = row ? QuarvoClassRegistry().GetQuarvoClass(row->ClassID) : nullptr;
    // Covers a kind without a row and a class not registered yet. The offsets and sizes below are
    // then not set.
    if (!cls) {
        // No element: the scene draws nothing and shows only its objects node.
        FreeObject(2);
        return;
    }
    QuarvoPtr<TY_Quarvo> element = TY_Quarvo::CreateRoot(*cls);
    switch (AType) {
    case YLOT_DrawLog:
        // Depth, data and plasticity are switched off. Each group of settings is tested on its
        // own, so a missing child leaves out only its own settings.
        if (auto* log = QuarvoCast<TYClass_Log>(element.get())) {
            if (log->LogText() && log->LogText()->LogTextOptions()) {
                log->LogText()->LogTextOptions()->SetDrawDepth(false);
                log->LogText()->LogTextOptions()->SetDrawData(false);
            }
            if (log->LogGraphic() && log->LogGraphic()->LogSpecialElements() &&
                log->LogGraphic()->LogSpecialElements()->LogPlasticity())
                log->LogGraphic()->LogSpecialElements()->LogPlasticity()->SetDrawPlasticity(false);
        }
        break;
    case YLOT_DrawDepthScale:
        if (auto* scale = QuarvoCast<TYClass_DepthScale>(element.get())) {
            if (scale->Graphic()) scale->Graphic()->SetDrawType(dsdt_rectangles);
            if (scale->Axis()) {
                scale->Axis()->SetCrossSectionHeight(true);
                scale->Axis()->SetUserRange(true);
                scale->Axis()->SetDirection(dsc_absolute);
            }
            if (scale->Text())
                scale->Text()->SetTickOrientation(ASceneObjectsType == ssot_right ? dsto_right : dsto_left);
        }
        // Applies to both sides; CheckDefaultScenes replaces it with -400 for the left scale and
        // 200 for the right one after this method has returned.
        SetOffsetX(-300);
        break;
    case YLOT_DrawVarText:
        if (auto* text = QuarvoCast<TYClass_TextOut>(element.get())) {
            if (text->TextParams()) text->TextParams()->SetText(QStringLiteral("$LONGNAME$"));
            // Centred, top.
            if (text->Font()) text->Font()->SetTextAlign(6);
        }
        SetOffsetY(-50);
        break;
    case YLOT_DrawPolyLine: SetSceneObjectsType(ssot_right); break;
    case YLOT_DrawSymbol:
        if (auto* symbol = QuarvoCast<TYClass_SectionSymbol>(element.get());
            symbol && symbol->GraphicSymbol() && symbol->GraphicSymbol()->SymbolDefs())
            symbol->GraphicSymbol()->SymbolDefs()->SetIndex(69);
        SetUserWide(20);
        SetUserHeight(20);
        // Half of the height of 20 set just before, as a negative offset; the two belong together
        // when the size changes.
        SetOffsetY(-10);
        break;
    case YLOT_DrawYDChart:
        SetUserWide(600);
        SetUserHeight(500);
        break;
    case YLOT_DrawSectionHorScale:
        SetSceneObjectsType(ssot_right);
        SetUserHeight(20);
        break;
    case YLOT_DrawGraphicLegend:
        SetSceneObjectsType(ssot_right);
        SetUserHeight(300);
        break;
    case YLOT_DrawSectionObjectInfo:
        SetSceneObjectsType(ssot_right);
        SetUserHeight(50);
        break;
    default: break;
    }
    SetSceneObject(std::move(element));
}

// ---- Scene set ------------------------------------------------------------------------

void TYClass_SectionScenes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionScenes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.PropsMsg = 225;
    CollectionOptions.HintRes = 3256;
    // Allows a set without scenes, the state that CheckDefaultScenes fills.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_SectionScenes::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Forms the intersection of the inherited options and these four. If the inherited class
    // allows pasting and some fifth option, only pasting remains; an option it did not allow is
    // not added.
    TClipInsertOptions allowed;
    for (TClipInsertOption option :
         {tclpo_PasteClass, tclpo_ReplaceItems, tclpo_AddItems, tclpo_AddNewElement})
        if (ClipboardInfo.ClipboardInfo.Contains(option)) allowed.Include(option);
    ClipboardInfo.ClipboardInfo = allowed;
}

// The set owns the new scene; the returned pointer is for further settings, such as an offset that
// replaces the one from PrepareScene.
TYClass_SectionScene* TYClass_SectionScenes::AddScene(const QString& AName, TYL_OType AType,
                                                      TSectionSceneObjectsType ASceneObjectsType)
{
    auto* scene = AddClassToCollection<TYClass_SectionScene>();
    scene->SetSceneName(AName);
    scene->PrepareScene(AType, ASceneObjectsType);
    // The element is null if the class of the kind is not registered; the scene is kept all the
    // same.
    if (TY_Quarvo* element = scene->SceneObject()) element->SortID = 1;
    return scene;
}

void TYClass_SectionScenes::CheckDefaultScenes()
{
    // A set with even one scene is left alone, so calling this again adds nothing.
    if (!Scenes().empty()) return;
    AddScene(GetResString(1064), YLOT_DrawLog, ssot_user);
    AddScene(GetResString(1360), YLOT_DrawVarText, ssot_user)->SetOffsetY(-50);
    AddScene(GetResString(1214) + QLatin1Char(' ') + GetResString(1017), YLOT_DrawDepthScale, ssot_left)
        ->SetOffsetX(-400);
    AddScene(GetResString(1214) + QLatin1Char(' ') + GetResString(1019), YLOT_DrawDepthScale, ssot_right)
        ->SetOffsetX(200);
}

// Unlike CheckDefaultScenes, this does not ask whether scenes exist: it removes them and sets up a
// log and a text, without depth scales.
void TYClass_SectionScenes::CheckDefaultScenesView3D()
{
    for (TYClass_SectionScene* scene : Scenes())
        FreeCollectionItem(scene);
    AddScene(GetResString(1064), YLOT_DrawLog, ssot_user);
    AddScene(GetResString(1360), YLOT_DrawVarText, ssot_user);
}

bool TYClass_SectionScenes::RequiresObjectLink() const
{
    // One scene that needs the link is enough; an empty set needs none.
    for (const TYClass_SectionScene* scene : Scenes())
        if (scene->RequiresObjectLink()) return true;
    return false;
}

TYClass_SectionScene* TYClass_SectionScenes::FindSceneByID(int AnID) const
{
    for (TYClass_SectionScene* scene : Scenes())
        if (scene->ID() == AnID) return scene;
    // No scene has this ID. Callers have to expect null.
    return nullptr;
}

bool TYClass_SectionScenes::BeforeUserAddCollectionItem()
{
    // The scene ID is a byte from 1 to 50: a 51st scene would get -1.
    if (GetFreeSceneID() == -1) throw EQuarvoError::CreateRes(20980);
    return inherited::BeforeUserAddCollectionItem();
}

int TYClass_SectionScenes::GetFreeSceneID() const
{
    // 51 places make index 50 valid; place 0 stays unused. The range test on each ID keeps values
    // outside 1 to 50 from writing past the array.
    bool used[51] = {};
    for (const TYClass_SectionScene* scene : Scenes())
        if (scene->ID() >= 1 && scene->ID() <= 50) used[scene->ID()] = true;
    // Takes the lowest gap, so IDs of deleted scenes are used again: with 1, 2 and 4 taken the
    // answer is 3.
    for (int id = 1; id <= 50; ++id)
        if (!used[id]) return id;
    return -1;
}

// Clears the field of the scenes themselves; those of their elements are not touched.
void TYClass_SectionScenes::ResetFrameInfoHandler()
{
    for (TYClass_SectionScene* scene : Scenes())
        scene->FrameInfoHandler = nullptr;
}

// ---- Scenario files -------------------------------------------------------------------

bool SaveSceneSetToScenarioFile(TY_Quarvo& Set, quint32 FilterRes)
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Without a registered file dialog nothing is written and the answer is false, the same as
    // when the user cancels or the name comes back empty.
    if (!bridge.UIOnGetSaveFileName) return false;
    QString file;
    if (!bridge.UIOnGetSaveFileName(GetResString(FilterRes), file, QString::fromLatin1(kScenarioDialogKey),
                                    false) ||
        file.isEmpty())
        return false;
    // Errors while writing are not turned into false here: an exception goes on to the caller, and
    // true means that the call returned normally.
    Set.SaveQuarvoClassToFile(file);
    return true;
}

bool LoadSceneSetFromScenarioFile(TY_Quarvo& Set, quint32 FilterRes)
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Same rule as for saving: false means that no file was chosen and Set was not touched.
    if (!bridge.UIOnGetOpenFileName) return false;
    QString file;
    if (!bridge.UIOnGetOpenFileName(GetResString(FilterRes), file, QString::fromLatin1(kScenarioDialogKey)) ||
        file.isEmpty())
        return false;
    Set.LoadQuarvoClassFromFile(file, true);
    return true;
}
