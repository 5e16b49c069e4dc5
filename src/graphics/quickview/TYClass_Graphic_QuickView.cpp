// The document's quick-view operations: the run-time instances of the
// offered classes with their handlers, the selector-content macros, the
// element references and the right-click information of a quick layout.
#include "graphics/quickview/TQuarvoGraphicQuickView.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QHash>
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Returns null when there is no master site plan or when it is of another class, so callers need
// just one test.
TYClass_SitePlan* SitePlanOf(const TYClass_Graphic& Doc)
{
    return dynamic_cast<TYClass_SitePlan*>(Doc.MasterSitePlan());
}

bool IsFrame(const TYClass_GraphicElementar& E)
{
    return InOTypes(kYLOT_ObjectFrames, E.ElementType());
}

// Every direct child of every top-level frame.
template <class F>
void ForEachFrameChild(const TYClass_Graphic& Doc, F&& Proc)
{
    // Reads the document's own list and not AllElements, so a frame nested in another group is not
    // visited, nor are the children of a frame's child groups. Null children are left out.
    const TYClass_GraphicObjects& list = *Doc.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i) {
        auto* group = dynamic_cast<TYClass_GraphicGroup*>(list.ElementAt(i));
        if (!group || !IsFrame(*group)) continue;
        for (int c = 0; c < group->ChildCount(); ++c)
            if (TYClass_GraphicElementar* child = group->Child(c)) Proc(*child);
    }
}

// The selectors of the frames' children, sorted by name without regard to
// case, each name once (the first met): keyed by the name in upper case.
using TSelectorList = QMap<QString, TQuarvoTextItem>;

// Collects anew from the frames on each call, so the result reflects the elements as they are now.
// Callers that resolve several names should build it once and pass it on. When two frames offer
// the same name, the one earlier in the document's order is kept.
TSelectorList SelectorList(const TYClass_Graphic& Doc)
{
    TSelectorList sorted;
    ForEachFrameChild(Doc, [&](TYClass_GraphicElementar& Child) {
        TQuarvoTextList list;
        Child.QView_AddQVSelectors(list);
        for (const TQuarvoTextItem& item : std::as_const(list))
            if (const QString key = item.Text.toUpper(); !sorted.contains(key)) sorted.insert(key, item);
    });
    return sorted;
}

// The name is raised to upper case to match the keys. Null means either that the name is not
// listed or that the listed object is no selector.
TYClass_Selector* FindSelector(const TSelectorList& List, const QString& Name)
{
    const auto it = List.constFind(Name.toUpper());
    return it == List.cend() ? nullptr : dynamic_cast<TYClass_Selector*>(it->Object);
}

// The quick view's own instances are searched, not the stored class list, so the result is null
// until a refresh has created a selection that some element handles.
TYClass_QVC_SelectionSelElement* FirstSelection(const TYClass_Graphic& Doc)
{
    TYClass_GraphicQVConfig* config = QViewConfig(Doc);
    TYClass_QVConfigs* configs = config ? config->QVConfigs() : nullptr;
    if (!configs) return nullptr;
    for (int i = 0; i < configs->Count(); ++i)
        if (auto* selection = dynamic_cast<TYClass_QVC_SelectionSelElement*>(configs->At(i)))
            return selection;
    return nullptr;
}

// Has to stay in upper case, since it is searched for in an upper-case copy of the text.
const QString kSelectorPrefix = QStringLiteral("$%SELECTORCONTENT:");

// The value of the macro body "NAME[@OPTION]"; false when the selector is
// not listed (the caller then stops replacing).
bool SelectorValue(const TSelectorList& List, const QString& Body, QString& Value)
{
    // Splits at the first "@". The body "Loc@R" gives the selector Loc and the option R, while
    // "Loc" alone gives an empty option.
    const qsizetype at = Body.indexOf(u'@');
    const QString name = at < 0 ? Body : Body.left(at);
    const QString option = at < 0 ? QString() : Body.mid(at + 1);
    TYClass_Selector* selector = FindSelector(List, name);
    if (!selector) return false;
    // A selector without a parameter has nothing to translate, so its macro expression stands in
    // for the content and the option is ignored.
    if (!selector->HasParam()) {
        Value = selector->ExpressionMacro();
        return true;
    }
    Value = selector->GetParamFrameText();
    // Just the first letter of the option counts, in either case. C keeps the parameter text as it
    // is, R asks the dictionary for the DIN form, and anything else, including no option, for the
    // Klartext form.
    const QChar first = option.isEmpty() ? QChar() : option.at(0).toUpper();
    if (!selector->SelectorDictionary().isEmpty() && first != u'C') {
        // Without a registered dictionary service the untranslated parameter text is the result,
        // and the macro still counts as resolved.
        if (const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration())
            // 2048: the translation appends blanks (its option bit 11).
            Value =
                registration->TRANSLATE_Content(Value, selector->SelectorDictionary(), 0,
                                                first == u'R' ? TWB_WhatText::DIN : TWB_WhatText::Klartext,
                                                TransOpt(to_AppendBlanks), false, 0);
    }
    return true;
}

// The characters Start up to End replaced by Value in the format of the
// first character replaced (as the RTF text's own replacement does, without
// searching the whole text again).
void ReplaceKeepingFormat(QTextDocument& Document, int Start, int End, const QString& Value)
{
    QTextCursor cursor(&Document);
    cursor.setPosition(Start);
    cursor.setPosition(End, QTextCursor::KeepAnchor);
    QTextCursor first(&Document);
    // A cursor reports the format of the character before it, so it has to stand one behind Start
    // to give the format of the first character replaced.
    first.setPosition(Start + 1);
    QString text = Value;
    // The pairs go first. If single carriage returns were replaced before them, each pair would
    // turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The insertion also removes the selected macro text. The format is read before that happens,
    // while the first character is still there.
    cursor.insertText(text, first.charFormat());
}

// One macro found: its characters Start up to End (exclusive) and its value.
struct TSelectorMacro {
    int Start;
    int End;
    QString Value;
};

// The macros of a text in order, up to the first one without a closing "$"
// or with a selector that is not listed. The prefix is found in any letter
// case; the search goes on behind each macro, so a value is never scanned
// (a value that holds a macro itself is not expanded again).
std::vector<TSelectorMacro> FindSelectorMacros(const QString& Text, const TSelectorList& List)
{
    // Worked example: in "A $%SELECTORCONTENT:Loc@R$ B" the prefix is found at 2 and is 18
    // characters long, so the body starts at 20, the closing "$" is at 25, and the macro is stored
    // with Start 2 and End 26.
    std::vector<TSelectorMacro> macros;
    QHash<QString, QString> values;
    const QString upper = Text.toUpper();
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = upper.indexOf(kSelectorPrefix, from);
        if (at < 0) break;
        const qsizetype body = at + kSelectorPrefix.size();
        // The search for the closing "$" begins behind the prefix, because the prefix itself
        // starts with that character.
        const qsizetype close = Text.indexOf(u'$', body);
        if (close < 0) break;
        // A macro met again has the value it had (translated once).
        const QString macro = Text.mid(body, close - body);
        // The key is the whole body with its option and its exact spelling, so "Loc@R" and "Loc@C"
        // are worked out separately.
        auto known = values.constFind(macro);
        if (known == values.cend()) {
            QString value;
            // A selector that is not listed ends the whole search, but the macros found before it
            // stay in the result and are still replaced.
            if (!SelectorValue(List, macro, value)) break;
            known = values.insert(macro, value);
        }
        macros.push_back({int(at), int(close + 1), *known});
        from = close + 1;
    }
    return macros;
}

}  // namespace

// ---- The run-time instances ------------------------------------------------------------------

void TQuarvoGraphicQuickView::QView_CreateClasses()
{
    // Rebuilds the instances from the stored IDs, leaving the stored list itself as it is. A
    // document without a quick-view configuration is left alone.
    TYClass_GraphicQVConfig* config = QViewConfig(FGraphic);
    if (!config) return;
    TYClass_GraphicQVClasses* classes = config->GraphicQVClasses();
    TYClass_QVConfigs* configs = classes->QVConfigs();
    // Starts from an empty list, so that a second run does not add to the instances of the first.
    configs->FreeAll();
    QList<quint16> done;
    for (int i = 0; i < classes->Count(); ++i) {
        const quint16 id = classes->ClassAt(i)->QVClassID();
        // A stored list that names a class twice shows it once.
        if (done.contains(id)) continue;
        // Noted before the checks below, so an ID that is turned down is not tried again when it
        // comes up a second time.
        done << id;
        const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(id);
        // The registry also knows classes that are no settings, so being registered is not enough:
        // the class has to descend from the elementary setting class.
        if (!cls || !cls->InheritsFrom(TYClass_QVC_Elementar::QClass)) continue;
        TY_Quarvo* instance = configs->AddClassToCollection(*cls);
        // A handler is asked with the instance in hand, so the instance has to be created first
        // and is taken out again when nobody wants it.
        if (instance && !QView_FindQVClassHandler(instance)) configs->FreeCollectionItem(instance);
    }
}

// Asks in a fixed order, and the first answer wins: the graphic itself for coordinates in the
// geothermic function, the layer list for layers, then the elements in their order, and the site
// plan last. QView_CreateClasses keeps an instance just when this returns something.
TY_Quarvo* TQuarvoGraphicQuickView::QView_FindQVClassHandler(TY_Quarvo* Config) const
{
    if (!Config) return nullptr;
    // The search changes nothing, but the graphic may itself be the handler and is returned as a
    // pointer that allows changes.
    auto* self = const_cast<TYClass_Graphic*>(&FGraphic);
    if (Config->IsClassType(TYClass_QVC_Coordinates::QClass) &&
        GraphicOperations(FGraphic).AdHocSpecialFunctionWASKGeothermic())
        return self;
    if (Config->IsClassType(TYClass_QVC_Layers::QClass) && FGraphic.GraphicLayers()->Layers()->HasQVCLayers())
        return FGraphic.GraphicLayers()->Layers();
    for (TYClass_GraphicElementar* element : FGraphic.GraphicObjects()->AllElements())
        if (TY_Quarvo* handler = element->QView_IAmQVClassHandler(Config)) return handler;
    if (TYClass_SitePlan* plan = SitePlanOf(FGraphic)) return plan->QView_IAmQVClassHandler(Config);
    return nullptr;
}

void TQuarvoGraphicQuickView::QView_PrepareClass(TY_Quarvo* Config)
{
    if (!Config) return;
    if (auto* coordinates = dynamic_cast<TYClass_QVC_Coordinates*>(Config);
        coordinates && GraphicOperations(FGraphic).AdHocSpecialFunctionWASKGeothermic()) {
        // A temporary object reads the search position out of the document's extended parameters,
        // the same list into which QView_DoPropChange writes SearchX and SearchY.
        QuarvoPtr<TYClass_WASKGeothermic> params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        params->InitParameters(*FGraphic.GraphicExtConfig()->GraphicExtParameters());
        coordinates->SetX(params->SearchX());
        coordinates->SetY(params->SearchY());
    }
    // There is no return after the coordinates above, so an element that handles them can still
    // fill in its own values. A handler that answers false passes the instance on to the next.
    for (TYClass_GraphicElementar* element : FGraphic.GraphicObjects()->AllElements())
        if (element->QView_IAmQVClassHandler(Config) && element->QView_PrepareConfigClass(Config)) return;
    // The site plan is reached just when no element has prepared the instance, and its answer is
    // not looked at.
    if (TYClass_SitePlan* plan = SitePlanOf(FGraphic); plan && plan->QView_IAmQVClassHandler(Config))
        plan->QView_PrepareConfigClass(Config);
}

void TQuarvoGraphicQuickView::QView_PrepareClasses()
{
    // Done ahead of the configuration check, so it also happens for a document that has no
    // quick-view settings.
    FGraphic.GraphicLayers()->Layers()->CreateVisTab();
    TYClass_GraphicQVConfig* config = QViewConfig(FGraphic);
    if (!config) return;
    TYClass_QVConfigs* configs = config->QVConfigs();
    for (int i = 0; i < configs->Count(); ++i)
        QView_PrepareClass(configs->AtQuarvo(i));
}

void TQuarvoGraphicQuickView::QView_RefreshClasses()
{
    // Has to come first, since the preparation walks the list of instances that is built here.
    QView_CreateClasses();
    QView_PrepareClasses();
}

void TQuarvoGraphicQuickView::QView_PrepareGraphic()
{
    // The selection goes first, so that it is already gone when the thumbnail is made.
    GraphicEditing(FGraphic).G4_ResetAllSelection();
    QView_RefreshClasses();
    // The old thumbnail is dropped before a new one is asked for, so the picture is made after the
    // settings have been refreshed.
    FGraphic.QView_ClearThumb();
    QView_ThumbNeeded();
    // Set as the last step, so everything above still runs with the flag the document had before.
    FGraphic.SetIsQuickLayout(true);
}

// ---- Changes ---------------------------------------------------------------------------------

void TQuarvoGraphicQuickView::QView_DoPropChange(TY_Quarvo* Config, qint32 TheAction)
{
    // The destructor runs on each way out of the method, including the early returns, so
    // SetGRLPagesC is called whichever branch handled the change and even when Config is null.
    struct TFinally {
        TYClass_Graphic* Doc;
        ~TFinally() { Doc->SetGRLPagesC(); }
    } done{&FGraphic};
    // Comes ahead of the null check, so a page change needs no instance. Clearing IsBadGraph
    // belongs to this branch alone.
    if (TheAction == GrfChange::NewPage) {
        GraphicEditing(FGraphic).SetNewPage();
        FGraphic.IsBadGraph = false;
        return;
    }
    if (!Config) return;
    if (auto* selection = dynamic_cast<TYClass_QVC_SelectionSelElement*>(Config)) {
        // Both texts are copied before the walk, so each child is given the same values even if
        // its refresh touches the setting.
        const QString name = selection->SelectorName(), param = selection->Param();
        ForEachFrameChild(FGraphic, [&](TYClass_GraphicElementar& Child) {
            // A child that does not use this selector answers false and is skipped. The others
            // rebuild their own picture first and then refresh the elements that depend on them.
            if (!Child.QView_SelectorParamChange(name, param)) return;
            Child.CreateElementPicturesCalcDrawDC();
            Child.Link_RefreshDependingElements();
        });
        return;
    }
    if (auto* coordinates = dynamic_cast<TYClass_QVC_Coordinates*>(Config)) {
        TYClass_StringList* params = FGraphic.GraphicExtConfig()->GraphicExtParameters();
        // The numbers are stored as text with a decimal point on every locale, so a document reads
        // the same wherever it is opened.
        params->SetValue(QStringLiteral("SearchX"), FloatToStrGeneralPoint(coordinates->X()));
        params->SetValue(QStringLiteral("SearchY"), FloatToStrGeneralPoint(coordinates->Y()));
        // Just the first single-object frame is refreshed, and the elements that handle
        // coordinates are not called in this branch.
        if (auto* frame = dynamic_cast<TYClass_GraphicGroup*>(
                GraphicEditing(FGraphic).G4_GetFirstGroupByType(OTypeSet({YLOT_SObjectFrame}))))
            frame->DATA_Refresh(true);
        return;
    }
    if (Config->IsClassType(TYClass_QVC_SiteplanScale::QClass)) {
        // The flag is saved and put back, so a scale change through the site plan leaves the
        // document's IsBadGraph as it was, whatever the plan did to it.
        const bool bad = FGraphic.IsBadGraph;
        if (TYClass_SitePlan* plan = SitePlanOf(FGraphic))
            plan->QView_DoPropChange(Config, quint16(TheAction));
        FGraphic.IsBadGraph = bad;
        return;
    }
    // Unlike the preparation, this does not stop at the first handler: several elements may show
    // the same setting, and each has to follow it. The action code is not passed on to them.
    for (TYClass_GraphicElementar* element : FGraphic.GraphicObjects()->AllElements())
        if (element->QView_IAmQVClassHandler(Config)) element->QView_DoPropChange(Config);
}

// Sends each instance through QView_DoPropChange with the action 0, which is not the page code, so
// the class of the instance decides the branch. The closing SetGRLPagesC therefore runs once for
// each instance.
void TQuarvoGraphicQuickView::QView_AllParamsToGraphic()
{
    TYClass_GraphicQVConfig* config = QViewConfig(FGraphic);
    if (!config) return;
    TYClass_QVConfigs* configs = config->QVConfigs();
    for (int i = 0; i < configs->Count(); ++i)
        QView_DoPropChange(configs->AtQuarvo(i), 0);
}

// Stores the ID in each multi-object frame at the top level and leaves the drawing as it is; a
// caller that wants to see the new selection has to redraw the frames.
void TQuarvoGraphicQuickView::QView_SetSelectedObjectIDsToMFrames(const QString& INVID)
{
    const TYClass_GraphicObjects& list = *FGraphic.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* frame = dynamic_cast<TYClass_MObjectFrame*>(list.ElementAt(i)))
            frame->FrameParams()->CurrentSelectedObjectINVID = INVID;
}

void TQuarvoGraphicQuickView::QView_RedrawAllMFrameDataSequences()
{
    // Cleared once ahead of the loop and not for each frame.
    FGraphic.ClearNewUpdateRect();
    const TYClass_GraphicObjects& list = *FGraphic.GraphicObjects();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(list.ElementAt(i));
            group && group->ElementType() == YLOT_MObjectFrame)
            group->RedrawAllMFrameDataSequences();
}

// ---- Selectors -------------------------------------------------------------------------------

void TQuarvoGraphicQuickView::QView_GetQVSelectorNames(TY_Quarvo* Config, QStringList& List)
{
    // The names come out sorted without regard to case, because the map is keyed in upper case,
    // but they are listed in the spelling of the first selector met.
    List.clear();
    const TSelectorList selectors = SelectorList(FGraphic);
    for (const TQuarvoTextItem& item : selectors)
        List << item.Text;
    // A second result besides the names: the selection is tied to the selector its stored name
    // refers to now, or to null when no frame offers that name any more.
    if (auto* selection = dynamic_cast<TYClass_QVC_SelectionSelElement*>(Config))
        selection->SelectorInstance = FindSelector(selectors, selection->SelectorName());
}

TY_Quarvo* TQuarvoGraphicQuickView::QView_SelectorInstanceByName(const QString& Name)
{
    // Without a selection setting among the instances the answer is null, even if a frame has a
    // selector of that name.
    TYClass_QVC_SelectionSelElement* selection = FirstSelection(FGraphic);
    if (!selection) return nullptr;
    QStringList names;
    // Called for its effect on the selection, whose SelectorInstance is brought up to date; the
    // names themselves are not needed here.
    QView_GetQVSelectorNames(selection, names);
    return FindSelector(SelectorList(FGraphic), Name);
}

void TQuarvoGraphicQuickView::QView_ReplaceSelectorContent(const QString& Text, bool AsRTF, QString& Result,
                                                           bool& Changed)
{
    // Set first, so that each early return hands the text back unchanged with Changed at false.
    Result = Text;
    Changed = false;
    TYClass_QVC_SelectionSelElement* selection = FirstSelection(FGraphic);
    if (!selection) return;
    QStringList names;
    QView_GetQVSelectorNames(selection, names);
    // Built once here and used for all macros of the text, since each build asks the children of
    // all frames again.
    const TSelectorList selectors = SelectorList(FGraphic);
    if (AsRTF) {
        TQuarvoRTF rtf;
        rtf.SetRTFString(Result);
        // The macros are searched in this text because their positions are used directly as cursor
        // positions in the document.
        const QString positions = rtf.PositionText();
        const std::vector<TSelectorMacro> macros = FindSelectorMacros(positions, selectors);
        // From the last to the first, so that the positions found stay valid;
        // each replacement keeps the formatting of the macro's text.
        // One edit block: the document lays its text out once, not after
        // every replacement.
        QTextCursor block(&rtf.Document());
        block.beginEditBlock();
        for (auto it = macros.rbegin(); it != macros.rend(); ++it)
            ReplaceKeepingFormat(rtf.Document(), it->Start, it->End, it->Value);
        block.endEditBlock();
        Changed = !macros.empty();
        // The RTF is written anew just when something was replaced. Otherwise Result keeps the
        // text exactly as it was passed in.
        if (Changed) Result = rtf.RTFString();
        return;
    }
    const std::vector<TSelectorMacro> macros = FindSelectorMacros(Text, selectors);
    if (macros.empty()) return;
    QString out;
    out.reserve(Text.size());
    // Marks the end of what has been copied so far. With one macro from 2 to 26 in "A
    // $%SELECTORCONTENT:Loc@R$ B" the loop adds "A " and the value and moves to 26, and the line
    // behind the loop adds " B".
    qsizetype at = 0;
    for (const TSelectorMacro& macro : macros) {
        out += QStringView(Text).mid(at, macro.Start - at);
        out += macro.Value;
        at = macro.End;
    }
    out += QStringView(Text).mid(at);
    Result = out;
    Changed = true;
}

// ---- Element references ----------------------------------------------------------------------

void TQuarvoGraphicQuickView::QView_GetQVClassHandlerReferences(TY_Quarvo* Config, TYL_OTypes ElementTypes,
                                                                TY_Quarvo* QVC_ElementReferences)
{
    auto* references = dynamic_cast<TYClass_QVC_ElementReferences*>(QVC_ElementReferences);
    if (!references) return;
    // Emptied before the walk, so references from an earlier setting do not mix with the new ones.
    // An object of another class was turned away above and stays untouched.
    references->FreeAll();
    for (TYClass_GraphicElementar* element : FGraphic.GraphicObjects()->AllElements())
        if (element->ElementInVisibleLayer())
            element->QView_AddElementReferences(Config, ElementTypes, references);
}

// ---- Right click -----------------------------------------------------------------------------

bool TQuarvoGraphicQuickView::G4_RightInfoOK(const TWO_System* World, QPoint AMousePos,
                                             TYL_RightInfo& ARightInfo)
{
    FGraphic.ClearNewUpdateRect();
    const QPoint p = QuarvoEditing::ToWorld(World, AMousePos);
    // The catch radius follows the marker size converted to world units, but does not drop below
    // 3, so that thin elements can still be hit when the view is strongly enlarged.
    const qint32 selWide =
        std::max<qint32>(3, QuarvoEditing::WorldLength(World, GraphicEditorOptions().MarkerWide));
    // Reset before the search, so values from an earlier click do not remain when nothing is hit.
    ARightInfo.RightIParam = -1;
    ARightInfo.RightDParam.clear();
    TYClass_GraphicLayers* layers = FGraphic.GraphicLayers();
    struct TRestore {
        TYClass_GraphicLayers* Layers;
        bool Old;
        ~TRestore() { Layers->SetUseAllLayers(Old); }
    } restore{layers, layers->UseAllLayers()};
    // All layers take part in the search while the method runs. The object above puts the old
    // setting back on both returns.
    layers->SetUseAllLayers(true);
    // In the editor the selected element has precedence, wherever the click was. A quick layout
    // skips it and goes by the mouse position alone.
    TYClass_GraphicElementar* element =
        FGraphic.IsQuickLayout() ? nullptr : GraphicEditing(FGraphic).G4_SelectedElement();
    if (!element) element = FGraphic.GraphicObjects()->GetSelectableElementByMouse(p, selWide, false);
    // Groups are a last resort for the editor: they are tried when no single element was hit, and
    // a quick layout does not offer them.
    if (!element && !FGraphic.IsQuickLayout())
        element = FGraphic.GraphicObjects()->GetSelectableGroupByMouse(false, p, selWide);
    // Stored ahead of the check, so after a result of false the caller finds null here and not an
    // older element.
    ARightInfo.RightElement = element;
    if (!element) return false;
    element->GetRightInfo(FGraphic.GraphicPage(), p, ARightInfo);
    return true;
}
