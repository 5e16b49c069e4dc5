/*
 * Finds the condition link that applies to an element's cell text, record and object count.
 * FindTrueCondition walks the list, asks CheckCanGoToPage whether a page jump has a target, and
 * then asks ConditionHolds; the first link to pass both ends the walk. Record conditions are
 * evaluated on the record's fields, result conditions on the cell text read as the type that
 * CellFieldType gives. The parents of a link, found by class ID, decide its property frame and how
 * many links a list may hold.
 */
#include "graphics/document/elements/TYClass_YLConditionLinks.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

// The two frame classes have no items macro here because their declarations have none.
QUARVO_CLASS_IMPL(TYClass_YLConditionLink)
QUARVO_ITEMS_IMPL(TYClass_YLConditionLink)
QUARVO_CLASS_IMPL(TYFrame_YLConditionLink_Simple)
QUARVO_CLASS_IMPL(TYFrame_YLConditionLink_NameOnly)
QUARVO_CLASS_IMPL(TYClass_YLConditionLinks)
QUARVO_ITEMS_IMPL(TYClass_YLConditionLinks)
QUARVO_CLASS_IMPL(TYClass_YLPortalLink)
QUARVO_ITEMS_IMPL(TYClass_YLPortalLink)

namespace {

// These must equal the IDs under which the owner classes are registered. Otherwise GetFrameClass
// no longer recognises the owner and falls back to the inherited frame.
constexpr quint16 kMapLayoutClassID = 884;
constexpr quint16 kDrawPictureClassID = 148;

// Both kinds of condition are evaluated with this pair, so LIKE patterns mean the same in each:
// 's%' matches "sand", while 's_n' does not, because it covers three characters only.
const QChar kAnySequence(u'%');
const QChar kAnyCharacter(u'_');

}  // namespace

// ---- A condition link -----------------------------------------------------------------------------

void TYClass_YLConditionLink::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Item 2 is the link type and item 4 the cell text format. A new link therefore applies
    // unconditionally, and once it gets a result condition it compares numbers, since format 2 is
    // quarft_Double.
    if (created.Created(2)) SetConditionLinkType(tcl_withoutcondition);
    if (created.Created(4)) SetCellTextFormat(2);
}

QString TYClass_YLConditionLink::GetUserClassName() const
{
    QString text = ConditionLinkName();
    if (text.isEmpty()) {
        // Exactly 15 characters are shown whole, and the dots appear from 16 on: "$%CELLTEXT$ >
        // 100000" becomes "$%CELLTEXT$ > 1...". With neither name nor condition only the number
        // remains, as in "3.) ".
        text = Condition().left(15);
        if (Condition().size() > 15) text += QStringLiteral("...");
    }
    return QString::number(SortID) + QStringLiteral(".) ") + text;
}

const TY_ClassInfo& TYClass_YLConditionLink::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The map layout is tested first, so it wins if a link has several of these owners above it.
    if (HasAsParent(kMapLayoutClassID)) return TYFrame_YLConditionLink_Simple::QClass;
    if (HasAsParent(kTimeLineAxisClassID) || HasAsParent(kDrawPictureClassID))
        return TYFrame_YLConditionLink_NameOnly::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

TQuarvoFieldType TYClass_YLConditionLink::CellFieldType() const
{
    switch (CellTextFormat()) {
    case 2: return quarft_Double;
    case 4: return quarft_Date;
    case 8: return quarft_TimeStamp;
    default: return quarft_Text;
    }
}

bool TYClass_YLConditionLink::CheckCanGoToPage() const
{
    const TYClass_YLGoToPage* goTo = YLLink()->LinkGoToPage();
    if (YLLink()->LinkType() != ylinkt_GoToPage) return true;
    const auto* element =
        static_cast<const TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass));
    TPageInformation info;
    // Without an enclosing element or page information the target cannot be judged, and the link
    // counts as usable.
    if (!element || !element->PORTAL_GetGraphicPageInfo(info)) return true;
    const TGoToPageAction action = goTo->GoToPageAction();
    const bool backwards = action == gotopa_first || action == gotopa_prev;
    const bool forwards = action == gotopa_next || action == gotopa_last;
    // In a tiled layout the window of objects counts, not the page number. With 10 objects and 4
    // per frame, start 0 allows forwards (0 + 4 < 10) but not backwards, and start 6 allows
    // backwards but not forwards (6 + 4 = 10). The sum is formed in 64 bits so that it cannot
    // overflow.
    if (info.IsTiledQuickLayout) {
        if (backwards) return info.Tiled_ObjectStartIndex != 0;
        if (forwards)
            return qint64(info.Tiled_ObjectStartIndex) + info.Tiled_SingleFrameCount <
                   info.Tiled_YOMObjectCount;
        return true;
    }
    // Pages count from 1. "First" is treated like "previous" and "last" like "next", so a jump to
    // the page already shown is refused too.
    if (backwards) return info.CurrentPage != 1;
    if (forwards) return info.CurrentPage != info.PageCount;
    return true;
}

bool TYClass_YLConditionLink::ConditionHolds(const QString& AConditionText, const TYClass_Record* DS,
                                             const TYClass_TableStructure* TableStructure,
                                             qint32 CurrentObjectCount) const
{
    // The block encloses the text preparation as well as the evaluation, so a std::exception from
    // either makes the condition false.
    try {
        switch (ConditionLinkType()) {
        case tcl_withoutcondition: return true;
        case tcl_recordcondition: {
            if (!TableStructure || Condition().isEmpty() || !DS) return false;
            bool hadEmpty = false;
            return EvaluateRecordSelection(Condition(), DS, TableStructure->GetFieldDefs(), false, hadEmpty,
                                           kAnySequence, kAnyCharacter);
        }
        case tcl_resultcondition: {
            if (Condition().isEmpty()) return false;
            QString condition = Condition();
            // The count is put in as digits before evaluation, in any letter case: "$%objectcount$
            // > 3" with 5 objects is evaluated as "5 > 3".
            condition.replace(QStringLiteral("$%ObjectCount$"), QString::number(CurrentObjectCount),
                              Qt::CaseInsensitive);
            // The cell text is brought into the form its type is compared in. For numbers a
            // decimal comma becomes a point, so "1,5" is compared as 1.5. Plain text stays as it
            // is.
            const TQuarvoFieldType type = CellFieldType();
            QString value = AConditionText;
            if (type == quarft_Double)
                value.replace(QLatin1Char(','), QLatin1Char('.'));
            else if (type == quarft_Date)
                value = NormalizeDateText(value);
            else if (type == quarft_TimeStamp)
                value = NormalizeDateTimeText(value);
            return EvaluateCellSelection(value, condition, type, true, kAnySequence, kAnyCharacter);
        }
        // The type is stored as a byte, and a value outside the three known ones never holds.
        default: return false;
        }
    } catch (const std::exception&) {
        // A condition that cannot be evaluated is false: the next link is tried.
        return false;
    }
}

void TYClass_YLConditionLink::BuildCellTextParameters(TYClass_QuarvoTree* Tree) const
{
    if (!Tree) return;
    TYClass_QuarvoTreeNode* root =
        Tree->AddNameDescriptorNode(nullptr, GetResString(3308), QStringLiteral("CALCPARS"), 46, nullptr);
    // The descriptors carry the names a result condition uses between dollar signs.
    Tree->AddNameDescriptorNode(root, GetResString(3439), QStringLiteral("%CELLTEXT"), 110, nullptr);
    Tree->AddNameDescriptorNode(root, GetResString(4133), QStringLiteral("%ObjectCount"), 110, nullptr);
}

// ---- The list ---------------------------------------------------------------------------------------

void TYClass_YLConditionLinks::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLConditionLinks::GetUserClassName() const
{
    return GetResString(5818);
}

void TYClass_YLConditionLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YLConditionLink::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = kLinkClassChangeMsg;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    // Elsewhere the limit stays as the inherited call left it, which is why that call comes first.
    if (HasAsParent(kTimeLineAxisClassID)) CollectionOptions.MaxItemCount = 1;
}

TYClass_YLConditionLink*
TYClass_YLConditionLinks::FindTrueCondition(const QString& AConditionText, const TYClass_Record* DS,
                                            const TYClass_TableStructure* TableStructure,
                                            qint32 CurrentObjectCount) const
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YLConditionLink* link = Item(i);
        // The page check comes before the condition, so an unconditional "previous" link on page 1
        // does not block the links after it.
        if (!link->CheckCanGoToPage()) continue;
        if (link->ConditionHolds(AConditionText, DS, TableStructure, CurrentObjectCount)) return link;
    }
    return nullptr;
}

void TYClass_YLConditionLinks::AddQueryFieldNames(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YLConditionLink* link = Item(i);
        // Result conditions are left out because their markers stand for the cell text and the
        // object count, not for fields of the query. The link's own fields are added whatever its
        // condition type.
        if (link->ConditionLinkType() == tcl_recordcondition) AddDollarMacrosUpper(link->Condition(), List);
        link->YLLink()->AddQueryFieldNames(List);
    }
}

// ---- The portal link of a picture --------------------------------------------------------------------

void TYClass_YLPortalLink::InitProperties()
{
    inherited::InitProperties();
    // The number is 1-based, so a new portal link refers to the first frame object.
    if (InitItems(QItems).Created(1)) SetMFrameObjIndex(1);
}

QString TYClass_YLPortalLink::GetUserClassName() const
{
    return QStringLiteral("Portal link");
}
