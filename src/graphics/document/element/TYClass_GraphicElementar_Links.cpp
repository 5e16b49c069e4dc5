// The element base's links between elements (a legend or a data-sequence
// diagram names the element it follows; an element whose properties
// change refreshes its followers), the search by name, the palette, the
// portal hooks and the quick-view selectors.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace {

// The compare name of object frames, which legends name to follow their frame.
const QString kObjectFrameLegendName = QStringLiteral("%ObjectFrameLegend");

// The classes of the layout lists (the document library) the element asks by
// class ID: the layouts, the named pictures and the picture itself, and the
// description of a layout (its name in the list).
constexpr quint16 kLayoutCollectionClassID = 201;
constexpr quint16 kLayoutListPicturesClassID = 206;
constexpr quint16 kPictureClassID = 147;
constexpr quint8 kLayoutDescriptionIdent = 3;

// These four types count as logs when Link_HasDependingElements decides whether the legends of the
// group need a look of their own.
bool IsLogType(quint16 Type)
{
    return Type == YLOT_DrawLog || Type == YLOT_DrawGWater || Type == YLOT_DrawSamples ||
           Type == YLOT_DrawSymbolLog;
}

// Link names are compared whole and without regard to case. Two empty names would be equal, so
// Link_GetLinkTo turns an empty link name away before it compares.
bool SameLinkName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The children of the group that are graphic elements.
template <class F>
void ForEachGroupElement(const IQuarvoGraphicGroup* Group, F&& Visit)
{
    // A missing group or child list simply means no visits, so callers can pass GetGroup()
    // unchecked.
    const TY_Quarvo* children = Group ? Group->GetChildList() : nullptr;
    if (!children) return;
    // Children that are not graphic elements are passed over. The visitor returns true to go on
    // and false to stop the walk, which is how searches end at their first match.
    for (TY_Object* item : children->Items())
        if (auto* element = QuarvoCast<TYClass_GraphicElementar>(item))
            if (!Visit(element)) return;
}

// Keeps a cycle of followers from refreshing itself without end.
class TLinkRefreshGuard {
public:
    explicit TLinkRefreshGuard(const TYClass_GraphicElementar* Element) : FElement(Element)
    {
        // An element already in the list is being refreshed further up the call stack. The guard
        // then stays not entered and its owner has to return without doing anything.
        FEntered = std::find(Active().begin(), Active().end(), Element) == Active().end();
        if (FEntered) Active().push_back(Element);
    }
    ~TLinkRefreshGuard()
    {
        // Just the guard that added the element takes it out. If a nested guard for the same
        // element did so too, the outer refresh would lose its protection while still running.
        if (FEntered) Active().erase(std::find(Active().begin(), Active().end(), FElement));
    }
    TLinkRefreshGuard(const TLinkRefreshGuard&) = delete;
    TLinkRefreshGuard& operator=(const TLinkRefreshGuard&) = delete;
    bool Entered() const { return FEntered; }

private:
    // Elements live on one thread each (the user interface's, or a quick
    // view loader's for its own document).
    static std::vector<const TYClass_GraphicElementar*>& Active()
    {
        // One list per thread, so no lock is needed and a refresh on one thread cannot block one
        // on another.
        thread_local std::vector<const TYClass_GraphicElementar*> active;
        return active;
    }
    const TYClass_GraphicElementar* FElement;
    bool FEntered = false;
};

}  // namespace

// ---- Link names and targets ------------------------------------------------------------------------------

QString TYClass_GraphicElementar::Link_CompareName() const
{
    // The name under which others link to this element. Both frame types share one fixed name
    // whatever they are called. A name that is a whole number stands for a scene: "12" becomes the
    // graphic's scene name for 12 on this element's layer, or stays "12" without a graphic. An
    // empty name is no number and comes back empty.
    const quint16 type = ElementType();
    if (type == YLOT_SObjectFrame || type == YLOT_MObjectFrame) return kObjectFrameLegendName;
    const QString name = ElementName();
    bool isNumber = false;
    const qint32 number = name.toInt(&isNumber);
    if (isNumber)
        if (const IQuarvoGraphic* graphic = GetGraphic())
            return graphic->SECTION_GetSceneName(number, ElementLayer());
    return name;
}

void TYClass_GraphicElementar::Link_GetLinkToList(QStringList& Items,
                                                  const std::vector<quint16>& ElementTypes) const
{
    auto wanted = [&](quint16 Type) {
        return std::find(ElementTypes.begin(), ElementTypes.end(), Type) != ElementTypes.end();
    };
    // Gathered apart from Items so that the sort touches the new names alone; entries already in
    // Items keep their order and stay in front.
    QStringList names;
    // The owning element is offered under a resource text instead of its own name, and just when
    // its type is asked for.
    if (const auto* owner =
            static_cast<const TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass)))
        if (wanted(owner->ElementType())) names << GetResString(1032);
    // The test is on the element's own name, so an unnamed frame is left out although its compare
    // name would not be empty. What is listed is the compare name, the one Link_GetLinkTo looks
    // for.
    ForEachGroupElement(GetGroup(), [&](TYClass_GraphicElementar* Element) {
        if (wanted(Element->ElementType()) && !Element->ElementName().isEmpty())
            names << Element->Link_CompareName();
        return true;
    });
    // Site plans are asked from the graphic, not found among the group's children.
    if (wanted(YLOT_SitePlan))
        if (const IQuarvoGraphic* graphic = GetGraphic()) graphic->SITEPLAN_GetNames(names);
    names.sort();
    Items << names;
}

TY_Quarvo* TYClass_GraphicElementar::Link_GetLinkTo() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    // A legend on a section-object layer belongs to the section of its layer.
    if (ElementType() == YLOT_DrawGraphicLegend && ElementInSectionObjectLayer())
        return graphic->SECTION_GetSectionOfLayer(ElementLayer());
    const QString linkName = GetLink_LinkToName();
    // No name means no link. Without this exit an unnamed element would match the empty name and
    // become the target by accident.
    if (linkName.isEmpty()) return nullptr;
    // The owning element first, so that a frame's legend finds its frame
    // even when an element inside carries the frame's compare name.
    if (auto* owner =
            static_cast<TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass)))
        if (SameLinkName(owner->Link_CompareName(), linkName)) return owner;
    TYClass_GraphicElementar* found = nullptr;
    // The first match in child order wins, so of two elements with the same compare name the later
    // one is not reached.
    ForEachGroupElement(GetGroup(), [&](TYClass_GraphicElementar* Element) {
        if (SameLinkName(Element->Link_CompareName(), linkName)) found = Element;
        return found == nullptr;
    });
    if (found) return found;
    // Site plans come last: an element of the group with the same name takes precedence over them.
    return graphic ? graphic->SITEPLAN_GetByName(linkName) : nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicElementar::Link_GetLinkToElementar() const
{
    // The target can be something other than a graphic element; the cast then gives null, so null
    // here does not prove that there is no link.
    return QuarvoCast<TYClass_GraphicElementar>(Link_GetLinkTo());
}

// ---- Followers --------------------------------------------------------------------------------------------

bool TYClass_GraphicElementar::Link_HasDependingElements(TQuarvoElementList* ElementList) const
{
    // Works in two ways. Without a list it is a plain question: it stops at the first follower and
    // has no side effects. With a list it gathers the followers, adds the legends of logs and
    // frames if the group holds a log, and may recalculate legends on the way, although the method
    // is const.
    const IQuarvoGraphicGroup* group = GetGroup();
    if (!group) return false;
    // Worked out once before the walk, since it is the same for each child and may need a question
    // to the graphic.
    const QString compareName = Link_CompareName();
    bool found = false;
    bool holdsLogs = false;
    ForEachGroupElement(group, [&](TYClass_GraphicElementar* Element) {
        if (IsLogType(Element->ElementType())) holdsLogs = true;
        if (Element->Link_IsLinkedTo(compareName)) {
            found = true;
            if (!ElementList) return false;
            ElementList->push_back(Element);
        }
        return true;
    });
    if (!ElementList) return found;
    // Legends count even if they do not name this element: in a group with a log and a legend
    // linked to it, the result is true for a neighbour that nobody follows. The recalculation runs
    // when at least one legend was newly added; one already gathered by name does not trigger it.
    if (holdsLogs && Link_CollectLegendLinks(*ElementList)) {
        Link_RefreshLegends();
        found = true;
    }
    return found;
}

bool TYClass_GraphicElementar::Link_CollectLegendLinks(TQuarvoElementList& List) const
{
    bool added = false;
    ForEachGroupElement(GetGroup(), [&](TYClass_GraphicElementar* Element) {
        if (Element->ElementType() != YLOT_DrawGraphicLegend) return true;
        // Resolved from the legend's side, so the owner, the group and the layer rule for section
        // objects are all taken into account. A legend without a target is passed over.
        const TY_Quarvo* target = Element->Link_GetLinkTo();
        // Legends of a log column (178), a single-object (137) or a multi-object frame (321).
        if (!target || !(target->IsClassType(quint16(178)) || target->IsClassType(quint16(137)) ||
                         target->IsClassType(quint16(321))))
            return true;
        // The legend may already be in the list because it names this element. A second entry
        // would have it refreshed twice.
        if (std::find(List.begin(), List.end(), Element) == List.end()) {
            List.push_back(Element);
            added = true;
        }
        return true;
    });
    return added;
}

// Recalculates the legend data of the group's YLOT_DrawLog elements, not of the other three log
// types, and then that of the owning element whatever its type. This happens while the followers
// are gathered, so it is done before Link_RefreshDependingElements redraws the legends.
void TYClass_GraphicElementar::Link_RefreshLegends() const
{
    ForEachGroupElement(GetGroup(), [](TYClass_GraphicElementar* Element) {
        if (Element->ElementType() == YLOT_DrawLog) Element->LEGEND_FinalCalculation();
        return true;
    });
    if (auto* owner =
            static_cast<TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass)))
        owner->LEGEND_FinalCalculation();
}

void TYClass_GraphicElementar::Link_RefreshDependingElements()
{
    // Followers may follow each other in a circle; each is refreshed once.
    const TLinkRefreshGuard guard(this);
    if (!guard.Entered()) return;
    TQuarvoElementList followers;
    if (!Link_HasDependingElements(&followers)) return;
    // The list can hold followers of other types too; those are gathered but not refreshed here.
    for (TYClass_GraphicElementar* follower : followers) {
        const quint16 type = follower->ElementType();
        if (type == YLOT_DrawDataSequence) {
            // A data sequence goes through its property change because its content depends on the
            // element it follows, while a legend further down is just calculated anew for drawing.
            // The screen area is reported after the calculation in both cases.
            follower->PropertyChangeCalcDrawPictDC();
            AddRectToUpdNew(follower->Runtime.ScreenRefreshRectangle);
        } else if (type == YLOT_DrawGraphicLegend) {
            follower->CalcDrawDC();
            AddRectToUpdNew(follower->Runtime.ScreenRefreshRectangle);
        }
    }
}

// ---- Names, pictures, palette --------------------------------------------------------------------------

void TYClass_GraphicElementar::FindElementsByName(const QString& AName, TQuarvoElementList& Collection)
{
    // Handles this element alone and adds to the collection without emptying it. The comparison
    // uses the plain element name, not the compare name, so an element called "12" is found under
    // "12" and not under its scene name.
    if (ElementName().compare(AName, Qt::CaseInsensitive) == 0) Collection.push_back(this);
}

TY_Quarvo* TYClass_GraphicElementar::GetLayoutListPictureByName(const QString& PictureName) const
{
    // The layout lists come with the document library: they are reached by
    // class ID, and a picture entry holds its name as ident 1.
    if (PictureName.isEmpty()) return nullptr;
    // Leads from the layout list to its child of named pictures and from there to the entry. A
    // missing list or picture collection gives null, the same answer as an unknown name.
    const TY_Quarvo* list = INFO_GetPictureLayoutList();
    const TY_Quarvo* pictures = list ? list->FindChildClass(kLayoutListPicturesClassID) : nullptr;
    if (!pictures) return nullptr;
    for (int i = 0; i < pictures->Count(); ++i) {
        const TY_Quarvo* entry = pictures->AtQuarvo(i);
        if (!entry || entry->GetPVString(1).compare(PictureName, Qt::CaseInsensitive) != 0) continue;
        // The first entry with the name decides. If it holds no picture the result is null, and
        // later entries of the same name are not tried.
        return entry->FindChildClass(kPictureClassID);
    }
    return nullptr;
}

// ---- Attributes -------------------------------------------------------------------------------------

TY_Quarvo* TYClass_GraphicElementar::ATTRIBUTES_GraphicAttributes() const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetGraphicAttributes() : nullptr;
}

bool TYClass_GraphicElementar::ATTRIBUTES_Defined() const
{
    // Defined once the attributes name the object type they come from
    // (the descriptor, ident 1 of their object-type description).
    const TY_Quarvo* attributes = ATTRIBUTES_GraphicAttributes();
    const TY_Quarvo* description = attributes ? attributes->GetChild(1) : nullptr;
    return description && !description->GetPVString(1).isEmpty();
}

// ---- The user palette ---------------------------------------------------------------------------------

bool TYClass_GraphicElementar::AssignPropsFromPalette()
{
    // Copies from the active palette the one property chosen there. The result is true if
    // something was really taken over. It stays false when there is no palette, when nothing is
    // selected in it, or when the element has no such property and its getter returns null.
    const TYClass_UserPalette* palette = ActiveUserPalette();
    if (!palette) return false;
    bool assigned = false;
    switch (SelectedPaletteStyle()) {
    case sbsUsrFill:
        // The palette writes into the element's sign itself and reports whether it did; the
        // element type goes along so that it can take the type into account.
        if (TYClass_SignOutLine* style = GetSignOutLine())
            assigned = palette->SelectedGraphicSignToSign(*style->Sign(), TYL_OType(ElementType()));
        break;
    case sbsUsrLine:
        if (TYClass_Line* line = GetOutLine())
            if (const TYClass_Line* selected = palette->SelectedLine()) {
                line->AssignClass(selected);
                assigned = true;
            }
        break;
    case sbsUsrFont:
        if (TYClass_Font* font = GetFont())
            if (const TYClass_Font* selected = palette->SelectedFont()) {
                // The typeface only: angle, alignment, transparency, back
                // colour and character set stay the element's.
                font->SetFontName(selected->FontName());
                font->SetFontSize(selected->FontSize());
                font->SetFontBold(selected->FontBold());
                font->SetFontItalic(selected->FontItalic());
                font->SetFontUnderline(selected->FontUnderline());
                font->SetFontStrikeOut(selected->FontStrikeOut());
                font->SetFontColor(selected->FontColor());
                // Reported before the calculation and once more at the end of the method. If
                // CalcDrawDC moves the rectangle, the old area and the new one are both redrawn.
                AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
                CalcDrawDC();
                assigned = true;
            }
        break;
    case sbsUsrSymb:
        if (TYClass_GraphicSymbol* symbol = GetSymbol())
            if (const TYClass_GraphicSymbol* selected = palette->SelectedSymbol()) {
                // The symbol itself is taken over in any case, its outline and fill just when the
                // palette is set to include them.
                symbol->SymbolDefs()->AssignClass(selected->SymbolDefs());
                if (palette->AssignSymbolOutLine())
                    symbol->SignOutLine()->AssignClass(selected->SignOutLine());
                assigned = true;
            }
        break;
    // One colour has to find its place: the fill comes first, then the line, then the font. An
    // element that has a fill and a font gets the fill changed and the font left alone.
    case sbsUsrColor: {
        const TWinColor color = palette->SelectedColor();
        if (TYClass_SignOutLine* style = GetSignOutLine()) {
            TYClass_SignColors* colors = style->Sign()->Colors();
            // A brush carries the chosen colour as its sign colour; the other sign types take it
            // as the colour behind the pattern, so the pattern's own colour is kept.
            if (style->Sign()->SignDefs()->SignType() != FTYL_Brush)
                colors->SetBackColor(color);
            else
                colors->SetSignColor(color);
            colors->SetUserDefined(true);
            assigned = true;
        } else if (TYClass_Line* line = GetOutLine()) {
            line->SetColor(color);
            assigned = true;
        } else if (TYClass_Font* font = GetFont()) {
            font->SetFontColor(color);
            assigned = true;
        }
        break;
    }
    default: break;
    }
    // Shared by all styles, so a new case has to do no more than set assigned to get its redraw.
    if (assigned) AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    return assigned;
}

// ---- Portal
// -------------------------------------------------------------------------------------------------

void TYClass_GraphicElementar::PORTAL_AddPortalInformation(TYClass_QuarvoTree* Tree, qint32 What) const
{
    // Fills the tree with one parent node and the names below it: layouts for What 1, the other
    // two file kinds for What 2. Without a source file there is no folder to search, and any other
    // value adds nothing.
    const QString fileName = GetGraphSourceFileName();
    if (!Tree || fileName.isEmpty() || (What != 1 && What != 2)) return;
    auto byName = [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; };
    if (What == 1) {
        // A layout of a layout list links to the list's other layouts by
        // their names (the descriptions); layouts without one cannot be named.
        const TY_Quarvo* list = INFO_GetPictureLayoutList();
        // Ends the method even if no layout has a name; the parent node is then added without
        // children. The folder is searched for What 1 just when there is no such list.
        if (const TY_Quarvo* layouts = list ? list->FindChildClass(kLayoutCollectionClassID) : nullptr) {
            QStringList names;
            for (int i = 0; i < layouts->Count(); ++i)
                if (const TY_Quarvo* layout = layouts->AtQuarvo(i))
                    if (const QString name = layout->GetPVString(kLayoutDescriptionIdent); !name.isEmpty())
                        names << name;
            std::sort(names.begin(), names.end(), byName);
            // Carries the file's name here, since the layouts live inside that file; the search
            // below uses the folder instead.
            TYClass_QuarvoTreeNode* node =
                Tree->AddNameDescriptorNode(nullptr, 3511u, fileName, 145, nullptr);
            for (const QString& name : names)
                Tree->AddNameNode(node, name, 145, nullptr);
            return;
        }
    }
    const QString folder = QFileInfo(fileName).absolutePath();
    const QStringList filters = What == 1 ? QStringList{QStringLiteral("*.YLO")}
                                          : QStringList{QStringLiteral("*.YLL"), QStringLiteral("*.YLC")};
    const qint32 image = What == 1 ? 145 : 144;
    TYClass_QuarvoTreeNode* node =
        Tree->AddNameDescriptorNode(nullptr, What == 1 ? 3511u : 5930u, folder, image, nullptr);
    QDir dir(folder);
    QStringList names;
    // The portal's files keep their upper-case extensions on servers that
    // tell case apart, and older ones were written in lower case.
    for (const QFileInfo& file : dir.entryInfoList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.completeBaseName();
    // A base name that is already listed is not added again, so a file matched in both passes
    // appears once. The base name loses its last extension alone: "Well.A.YLO" is listed as
    // "Well.A".
    for (const QString& suffix : filters)
        for (const QFileInfo& file : dir.entryInfoList({suffix.toLower()}, QDir::Files))
            if (!names.contains(file.completeBaseName())) names << file.completeBaseName();
    // Sorted again because the second pass appends its finds at the end, and the names of two
    // extensions have to be merged into one order.
    std::sort(names.begin(), names.end(), byName);
    for (const QString& name : names)
        Tree->AddNameNode(node, name, image, nullptr);
}

void TYClass_GraphicElementar::PORTAL_AddLayoutQueryNames(const QString& DestinationLayout,
                                                          TYClass_QuarvoTree* Tree) const
{
    // Passes the request on to the graphic; with no graphic, no tree or no layout name the tree
    // stays as it is and no error is raised.
    const IQuarvoGraphic* graphic = GetGraphic();
    if (graphic && Tree && !DestinationLayout.isEmpty())
        graphic->PORTAL_AddLayoutQueryNames(DestinationLayout, Tree);
}

void TYClass_GraphicElementar::PORTAL_AddLayoutQVCNames(const QString& DestinationLayout,
                                                        QStringList& List) const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    if (graphic && !DestinationLayout.isEmpty()) graphic->QView_GetLayoutClasses(DestinationLayout, List);
}

// ---- Quick view
// ---------------------------------------------------------------------------------------------

namespace {

// Keeps the lock beside the value it guards. Service is read and replaced under Lock alone, in the
// two functions that follow.
struct TQuickViewReferencesHolder {
    std::mutex Lock;
    TYClass_GraphicElementar::TQuickViewReferences Service;
};

TQuickViewReferencesHolder& QuickViewReferences()
{
    // Created on first use, which the language makes safe across threads, so it does not depend on
    // the order in which other static objects are set up.
    static TQuickViewReferencesHolder Holder;
    return Holder;
}

TYClass_GraphicElementar::TQuickViewReferences CurrentQuickViewReferences()
{
    // Returns a copy made under the lock. Callers run the callbacks after the lock is released, so
    // a callback may itself call SetQuickViewReferences without a deadlock, and a replacement does
    // not disturb a call already running.
    std::lock_guard lock(QuickViewReferences().Lock);
    return QuickViewReferences().Service;
}

}  // namespace

void TYClass_GraphicElementar::SetQuickViewReferences(TQuickViewReferences Service)
{
    // Replaces both callbacks in one step. One that is empty switches its function off: adding or
    // resolving references then answers false.
    std::lock_guard lock(QuickViewReferences().Lock);
    QuickViewReferences().Service = std::move(Service);
}

bool TYClass_GraphicElementar::QView_AddElementReference(TY_Quarvo* References, const QString& Name,
                                                         TY_Quarvo* Element, TY_Quarvo* Detail)
{
    const TQuickViewReferences service = CurrentQuickViewReferences();
    return References && service.Add && service.Add(References, Name, Element, Detail);
}

bool TYClass_GraphicElementar::QView_ConfigElementReference(const TY_Quarvo* Config, TY_Quarvo*& Element,
                                                            TY_Quarvo*& Detail)
{
    // Cleared before anything can fail, so without a config or a callback the caller gets two null
    // pointers and not its old values. A callback that reports success but leaves Element null
    // still counts as a failure.
    Element = nullptr;
    Detail = nullptr;
    const TQuickViewReferences service = CurrentQuickViewReferences();
    return Config && service.OfConfig && service.OfConfig(Config, Element, Detail) && Element;
}

bool TYClass_GraphicElementar::QView_MayOfferReference(TY_Quarvo* Config, quint64 ElementTypes)
{
    const int type = ElementType();
    // ElementTypes is a set of bits, bit n standing for type n: type 5 is listed if the mask
    // contains 32. The range check comes first because shifting a 64-bit value by 64 or more is
    // undefined; types from 64 upwards can therefore not be listed.
    const bool listed = type >= 0 && type < 64 && ((ElementTypes >> type) & 1u);
    // The element must also be the one that QView_IAmQVClassHandler names for this config, so a
    // config handled by another element is not offered here.
    return Config && listed && ElementInVisibleLayer() && QView_IAmQVClassHandler(Config) == this;
}

bool TYClass_GraphicElementar::QView_IsOwnConfig(const TY_Quarvo* Config) const
{
    TY_Quarvo* element = nullptr;
    TY_Quarvo* detail = nullptr;
    // A config that names no element belongs to whoever asks, so the answer is true; a null config
    // ends up the same way. If it does name one, just that element gets true.
    return !QView_ConfigElementReference(Config, element, detail) || element == this;
}

QString TYClass_GraphicElementar::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText)
{
    // Reset before the early return, so text parsed without a graphic does not keep the flag of an
    // earlier text. The text then comes back unchanged; otherwise the graphic replaces the
    // selectors and reports through found whether there were any.
    Runtime.HasSelectorContent = false;
    IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic) return TranslatedText;
    bool found = false;
    const QString result = graphic->QView_ParseQVSelectors(TranslatedText, UseRTFText, found);
    Runtime.HasSelectorContent = found;
    return result;
}

TY_Quarvo* TYClass_GraphicElementar::QView_FindSelectorInstance(const QString& SelectorName) const
{
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->QView_FindSelectorInstance(SelectorName) : nullptr;
}
