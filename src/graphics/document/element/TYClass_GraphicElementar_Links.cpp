// The element base's links between elements (a legend or a data-sequence
// diagram names the element it follows; an element whose properties
// change refreshes its followers), the search by name, the palette, the
// portal hooks and the quick-view selectors.
#include "core/TY_Resources.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <algorithm>

namespace {

// The compare name of object frames, which legends name to follow their frame.
const QString kObjectFrameLegendName = QStringLiteral("%ObjectFrameLegend");

bool IsLogType(quint16 Type)
{
    return Type == YLOT_DrawLog || Type == YLOT_DrawGWater || Type == YLOT_DrawSamples ||
           Type == YLOT_DrawSymbolLog;
}

bool SameLinkName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The children of the group that are graphic elements.
template <class F>
void ForEachGroupElement(const IQuarvoGraphicGroup* Group, F&& Visit)
{
    const TY_Quarvo* children = Group ? Group->GetChildList() : nullptr;
    if (!children) return;
    for (TY_Object* item : children->Items())
        if (auto* element = QuarvoCast<TYClass_GraphicElementar>(item))
            if (!Visit(element)) return;
}

// Keeps a cycle of followers from refreshing itself without end.
class TLinkRefreshGuard {
public:
    explicit TLinkRefreshGuard(const TYClass_GraphicElementar* Element) : FElement(Element)
    {
        FEntered = std::find(Active().begin(), Active().end(), Element) == Active().end();
        if (FEntered) Active().push_back(Element);
    }
    ~TLinkRefreshGuard()
    {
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
    QStringList names;
    if (const auto* owner =
            static_cast<const TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass)))
        if (wanted(owner->ElementType())) names << GetResString(1032);
    ForEachGroupElement(GetGroup(), [&](TYClass_GraphicElementar* Element) {
        if (wanted(Element->ElementType()) && !Element->ElementName().isEmpty())
            names << Element->Link_CompareName();
        return true;
    });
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
    if (linkName.isEmpty()) return nullptr;
    // The owning element first, so that a frame's legend finds its frame
    // even when an element inside carries the frame's compare name.
    if (auto* owner =
            static_cast<TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass)))
        if (SameLinkName(owner->Link_CompareName(), linkName)) return owner;
    TYClass_GraphicElementar* found = nullptr;
    ForEachGroupElement(GetGroup(), [&](TYClass_GraphicElementar* Element) {
        if (SameLinkName(Element->Link_CompareName(), linkName)) found = Element;
        return found == nullptr;
    });
    if (found) return found;
    return graphic ? graphic->SITEPLAN_GetByName(linkName) : nullptr;
}

TYClass_GraphicElementar* TYClass_GraphicElementar::Link_GetLinkToElementar() const
{
    return QuarvoCast<TYClass_GraphicElementar>(Link_GetLinkTo());
}

// ---- Followers --------------------------------------------------------------------------------------------

bool TYClass_GraphicElementar::Link_HasDependingElements(TQuarvoElementList* ElementList) const
{
    const IQuarvoGraphicGroup* group = GetGroup();
    if (!group) return false;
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
        const TY_Quarvo* target = Element->Link_GetLinkTo();
        // Legends of a log column (178), a single-object (137) or a multi-object frame (321).
        if (!target || !(target->IsClassType(quint16(178)) || target->IsClassType(quint16(137)) ||
                         target->IsClassType(quint16(321))))
            return true;
        if (std::find(List.begin(), List.end(), Element) == List.end()) {
            List.push_back(Element);
            added = true;
        }
        return true;
    });
    return added;
}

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
    for (TYClass_GraphicElementar* follower : followers) {
        const quint16 type = follower->ElementType();
        if (type == YLOT_DrawDataSequence) {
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
    if (ElementName().compare(AName, Qt::CaseInsensitive) == 0) Collection.push_back(this);
}

TYClass_Picture* TYClass_GraphicElementar::GetLayoutListPictureByName(const QString& PictureName) const
{
    // The pictures a layout list keeps for its layouts are read by the
    // layout lists themselves; an element without a layout list has none.
    Q_UNUSED(PictureName);
    return nullptr;
}

bool TYClass_GraphicElementar::AssignPropsFromPalette()
{
    // Without a user palette there is no choice to apply.
    return false;
}

// ---- Portal
// -------------------------------------------------------------------------------------------------

void TYClass_GraphicElementar::PORTAL_CalculateLink(const QString& DataSourceQueryName, qint32 MFrameObjIndex,
                                                    TYClass_YLConditionLinks* ConditionLinks,
                                                    const QString& ConditionText,
                                                    TYClass_YLLinkParams*& LinkParams,
                                                    TWinColor& ConditionFontColor)
{
    Q_UNUSED(DataSourceQueryName);
    Q_UNUSED(MFrameObjIndex);
    Q_UNUSED(ConditionLinks);
    Q_UNUSED(ConditionText);
    Q_UNUSED(LinkParams);
    Q_UNUSED(ConditionFontColor);
    // With the portal functions off the link parameters stay untouched; the
    // condition links that compute them belong to the portal.
}

void TYClass_GraphicElementar::PORTAL_BasicLinkMap(TYClass_YLConditionLinks* ConditionLinks,
                                                   const QString& HintText, const TWO_System& World,
                                                   TYClass_LinkMapItems* LinkMapItems,
                                                   TYClass_YLLinkParams*& LinkParams,
                                                   TWinColor& ConditionFontColor)
{
    Q_UNUSED(ConditionLinks);
    Q_UNUSED(HintText);
    Q_UNUSED(World);
    Q_UNUSED(LinkMapItems);
    Q_UNUSED(LinkParams);
    Q_UNUSED(ConditionFontColor);
}

// ---- Quick view
// ---------------------------------------------------------------------------------------------

QString TYClass_GraphicElementar::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText)
{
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
