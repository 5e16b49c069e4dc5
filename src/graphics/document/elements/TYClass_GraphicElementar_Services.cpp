// The services of the element base that work on the classes of the
// standard elements (legend items, attribute records, condition links and
// link maps): they are built with those classes, so that the element base
// itself needs only their names. Elements reach them through the standard
// element library, which links both.
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

// ---- Legends and attributes ------------------------------------------------------------------------

void TYClass_GraphicElementar::LEGEND_CollectItems(TLegendItemTypes ItemTypes,
                                                   TYClass_LegendItems* DestinationItems)
{
    // Items are only appended below, so a caller can gather several elements into one collection;
    // a second pass over the same stored items adds them again.
    if (!DestinationItems) return;
    TYClass_LegendItems* items = LEGEND_GetItems();
    if (!items) {
        // Without a collection of its own the element passes the request on with the whole mask.
        // An existing but empty collection does not come here: the loop then adds nothing.
        LEGEND_AddItems(ItemTypes, DestinationItems);
        return;
    }
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_LegendItem* item = items->Item(i);
        // ItemTypes holds one bit for each item type: with 5 (binary 101) types 0 and 2 pass,
        // while type 1 gives 1 << 1 = 2, and 5 & 2 is 0. The limit of 7 is tested first, because a
        // shift by the width of the integer or more is undefined.
        if (item->ItemType() > 7 || !(ItemTypes & (1u << item->ItemType()))) continue;
        DestinationItems->AddClassToCollection<TYClass_LegendItem>()->AssignClass(item);
    }
}

void TYClass_GraphicElementar::ATTRIBUTES_CheckType()
{
    TYClass_GraphicElementAttributes* attributes = GetAttributes();
    if (!attributes) return;
    const qint32 type = ATTRIBUTES_GetType();
    // Leaving here on a match is what keeps the values through repeated calls.
    if (attributes->AttributeType == type) return;
    // Values of another structure would be read under the wrong fields.
    attributes->Clear();
    // Set after the clearing, so that the next call finds a match and keeps what was entered in
    // between.
    attributes->AttributeType = type;
}

// ---- Portal links --------------------------------------------------------------------------------------

void TYClass_GraphicElementar::PORTAL_CalculateLink(const QString& DataSourceQueryName, qint32 MFrameObjIndex,
                                                    TYClass_YLConditionLinks* ConditionLinks,
                                                    const QString& ConditionText,
                                                    QuarvoPtr<TYClass_YLLinkParams>& LinkParams,
                                                    TWinColor& ConditionFontColor)
{
    const IQuarvoGraphic* graphic = GetGraphic();
    // This return comes before LinkParams is reset: with the portal off the caller keeps its old
    // parameters and colour.
    if (!graphic || !graphic->GetPortalEnabled()) return;
    // The caller counts frame objects from 1, the DATA calls below from 0: index 1 becomes 0.
    const qint32 objectIndex = MFrameObjIndex - 1;
    quint8 kind = 0;
    QString objectID;
    TYClass_LoadedQuarvoObject* loaded = nullptr;
    const TYClass_Record* record = nullptr;
    const TYClass_TableStructure* structure = nullptr;
    // Without a database, the ID stays empty and object, record and structure stay null. The
    // conditions are still tested, so a link that needs no record can work.
    if (GetDATA_Database()) {
        // Fills kind and objectID, which the frame query below needs to find the rows of this
        // object.
        DATA_GetFrameObjectID(objectIndex, kind, objectID);
        loaded = DATA_GetObject(objectIndex);
        TYClass_YQSingleQuery* sourceQuery = DATA_GetSourceQuery(DataSourceQueryName);
        if (sourceQuery && DATA_GetFrameQuery()) {
            // DATA_FrameQueryResultNeeded records the errors of the lower layers.
            TLoadedSingleQueryResult* result =
                DATA_FrameQueryResultNeeded(*sourceQuery, kind, objectID, nullptr, false);
            // Only the first record counts. Record and structure come from the same table, so that
            // values are read with their own fields; an empty result leaves both null.
            if (result && result->ResultTable && result->ResultTable->RecordCount() > 0) {
                record = result->ResultTable->GetRecord(0);
                structure = result->ResultTable->GetTableStructure();
            }
        }
    }
    // From here on the old parameters are gone, whatever follows. The reset stands before the test
    // of ConditionLinks so that a call without conditions also clears them.
    LinkParams.reset();
    if (!ConditionLinks) return;
    TYClass_YLConditionLink* condition =
        ConditionLinks->FindTrueCondition(ConditionText, record, structure, GetDATA_ObjectCount());
    // When no condition holds, the caller gets null parameters and its own colour back.
    if (!condition) return;
    // The colour follows the condition alone: it is set even if the link below yields no
    // parameters.
    ConditionFontColor = TWinColor(condition->FontColor());
    // Built in a local pointer and moved out only on success, so that the caller never receives
    // half-filled parameters.
    QuarvoPtr<TYClass_YLLinkParams> params = TY_Quarvo::Create<TYClass_YLLinkParams>();
    // When the frame gives no object, the link falls back on the element's database object, which
    // may be null too.
    if (!loaded) loaded = DATA_GetDBQuarvoObject();
    if (condition->YLLink()->GetLinkParams(*params, objectID, loaded ? loaded->LoadedObject() : nullptr,
                                           record, structure))
        LinkParams = std::move(params);
}

void TYClass_GraphicElementar::PORTAL_BasicLinkMap(TYClass_YLConditionLinks* ConditionLinks,
                                                   const QString& HintText, const TWO_System& World,
                                                   TYClass_LinkMapItems* LinkMapItems,
                                                   QuarvoPtr<TYClass_YLLinkParams>& LinkParams,
                                                   TWinColor& ConditionFontColor)
{
    const IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic || !graphic->GetPortalEnabled()) return;
    // Unlike PORTAL_CalculateLink, this loop neither clears the parameters first nor stops at a
    // match. Parameters handed in survive if no link goes to a page; otherwise the last page link
    // decides. If the first page can be reached and the second cannot, LinkParams ends up null.
    if (ConditionLinks)
        for (int i = 0; i < ConditionLinks->Count(); ++i) {
            TYClass_YLConditionLink* condition = ConditionLinks->Item(i);
            if (condition->YLLink()->LinkType() != ylinkt_GoToPage) continue;
            if (condition->CheckCanGoToPage()) {
                // Parameters that are already there are filled again instead of being replaced.
                if (!LinkParams) LinkParams = TY_Quarvo::Create<TYClass_YLLinkParams>();
                // A jump to a page is worked out without object, record or structure.
                if (condition->YLLink()->GetLinkParams(*LinkParams, QString(), nullptr, nullptr, nullptr))
                    ConditionFontColor = TWinColor(condition->FontColor());
                else
                    LinkParams.reset();
            } else {
                // A page that cannot be reached takes the link away, and the text returns to the
                // element's own font colour. An element without a font leaves the colour as it
                // was.
                LinkParams.reset();
                if (const TYClass_Font* font = GetFont()) ConditionFontColor = TWinColor(font->FontColor());
            }
        }
    // The colour is settled by now, so a caller without a link map still gets it.
    if (!LinkParams || !LinkMapItems) return;
    TYClass_LinkMapItem* item = LinkMapItems->AddClassToCollection<TYClass_LinkMapItem>();
    // The clickable area is the element's rectangle in the screen coordinates of World.
    const TIntRect rect = GetScreenRect(World);
    item->SetRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    item->SetQuarvoServiceAction(LinkParams->QuarvoServiceAction());
    item->SetURLParams(LinkParams->URLParams());
    item->SetHREFMacro(LinkParams->HREFMacro());
    item->SetHintText(HintText);
    item->SetClientJumpPageNumber(quint16(LinkParams->ClientJumpPageNumber));
}

// ---- The portal's link editors ---------------------------------------------------------------------------

void TYClass_GraphicElementar::PORTAL_AddLayoutQueryNames(const TY_Quarvo* LinkObject,
                                                          TYClass_QuarvoTree* Tree) const
{
    if (!LinkObject) return;
    // Climbs from the edited object to the link that encloses it. The destination is asked of that
    // link, so its current link type decides the layout, not the branch in which the object lies.
    const auto* link = static_cast<const TYClass_YLLink*>(LinkObject->GetParentClass(TYClass_YLLink::QClass));
    QString layout;
    if (link && link->GetDestinationLayout(layout)) PORTAL_AddLayoutQueryNames(layout, Tree);
}

void TYClass_GraphicElementar::PORTAL_AddLayoutQVCNames(const TY_Quarvo* LinkObject, QStringList& List) const
{
    if (!LinkObject) return;
    const auto* link = static_cast<const TYClass_YLLink*>(LinkObject->GetParentClass(TYClass_YLLink::QClass));
    QString layout;
    // The same climb as for the query names; List is extended, not cleared, by this method.
    if (link && link->GetDestinationLayout(layout)) PORTAL_AddLayoutQVCNames(layout, List);
}

namespace {

// The object type's location variables or its head tables, as the option asks.
void AddObjectTypeParameters(const TYClass_QuarvoObject* Object, TLTO_BuildFieldListOption AOption,
                             TYClass_QuarvoTree* Tree)
{
    // Callers may pass a null object: the tree then stays as it is.
    const TYClass_ObjectTypeDefinitions* definitions = Object ? Object->QuarvoObjectDefinitions() : nullptr;
    if (definitions)
        definitions->BuildObjectTypeParameters(Tree, BuildFieldListOption(AOption),
                                               Object->ObjectDescriptor());
}

}  // namespace

// Chooses by the class of the edited object what its editor offers. Nodes are added in the order
// of the calls, so that order is what the user sees.
void TYClass_GraphicElementar::PORTAL_BuildLinkParameters(TYClass_QuarvoObject* CurrentObject,
                                                          const QString& DataSourceQueryName,
                                                          const TY_Quarvo* LinkObject, qint32 PropID,
                                                          TYClass_QuarvoTree* Tree) const
{
    if (!LinkObject || !Tree) return;
    auto is = [LinkObject](const TY_ClassInfo& Class) { return LinkObject->IsClassType(Class); };
    if (const auto* condition = dynamic_cast<const TYClass_YLConditionLink*>(LinkObject)) {
        // A record condition is tested on the fields of the query's record, the other conditions
        // on the cell's text.
        if (condition->ConditionLinkType() == tcl_recordcondition)
            AddDataSourceQueryParams(DataSourceQueryName, Tree);
        else
            condition->BuildCellTextParameters(Tree);
    } else if (is(TYClass_YLGetPortalPage::QClass) || is(TYClass_YLGetPortalData::QClass)) {
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        // Selector 1 lists the layouts beside the graphic, selector 2 the layout lists.
        PORTAL_AddPortalInformation(Tree, 1);
    } else if (const auto* report = dynamic_cast<const TYClass_YLGetPortalReport*>(LinkObject)) {
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        // Property 1 is the choice of the layout list; the other properties get the report names
        // instead.
        if (PropID == 1)
            PORTAL_AddPortalInformation(Tree, 2);
        else
            report->AddReportNames(Tree);
    } else if (is(TYClass_YLObjectID::QClass) || is(TYClass_YLObjectIDs::QClass)) {
        // An object ID is built from the location variables.
        AddObjectTypeParameters(CurrentObject, lbtvo_locvars, Tree);
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
    } else if (is(TYClass_YLQueryParam::QClass) || is(TYClass_YLQueryParams::QClass) ||
               is(TYClass_YLQLSettingParam::QClass) || is(TYClass_YLQLSettingParams::QClass) ||
               is(TYClass_YLGoToURL::QClass) || is(TYClass_YLShowDocument::QClass) ||
               is(TYClass_YLLink::QClass)) {
        // The head tables of the current object's type, the query's tables,
        // then the object's location variables.
        AddObjectTypeParameters(CurrentObject, lbtvo_addallheadtables, Tree);
        AddDataSourceQueryParams(DataSourceQueryName, Tree);
        AddObjectTypeParameters(CurrentObject, lbtvo_locvars, Tree);
    } else if (is(TYClass_YLQuery::QClass) || is(TYClass_YLQueries::QClass)) {
        PORTAL_AddLayoutQueryNames(LinkObject, Tree);
    }
}
