#include "core/TY_SmallRecords.h"

#include "core/TQuarvoAttribute.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"

QUARVO_CLASS_IMPL(TYClass_QuarvoCollection)
QUARVO_CLASS_IMPL(TYClass_TreeNodeData)
QUARVO_CLASS_IMPL(TYClass_TreeNodeDatas)
QUARVO_CLASS_IMPL(TYClass_CopyGUIDsDiff)
QUARVO_CLASS_IMPL(TYClass_CopyGUIDsDiffs)
QUARVO_CLASS_IMPL(TYClass_QuarvoDataset)
QUARVO_CLASS_IMPL(TYClass_QuarvoDatasets)
QUARVO_CLASS_IMPL(TYClass_QuarvoDataContainer)

QUARVO_ITEMS_IMPL(TYClass_QuarvoCollection)
QUARVO_ITEMS_IMPL(TYClass_TreeNodeData)
QUARVO_ITEMS_IMPL(TYClass_TreeNodeDatas)
QUARVO_ITEMS_IMPL(TYClass_CopyGUIDsDiff)
QUARVO_ITEMS_IMPL(TYClass_CopyGUIDsDiffs)
QUARVO_ITEMS_IMPL(TYClass_QuarvoDataset)
QUARVO_ITEMS_IMPL(TYClass_QuarvoDatasets)
QUARVO_ITEMS_IMPL(TYClass_QuarvoDataContainer)

namespace {

void ItemCollection(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.MinItemCount = 0;
}

}  // namespace

// ---- TYClass_QuarvoCollection -----------------------------------------------------------------

void TYClass_QuarvoCollection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_QuarvoCollection::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_QuarvoCollection::BuildStringCollection(const QStringList& Items)
{
    for (const QString& line : Items)
        AddClassToCollection<TYClass_String>()->SetStringValue(line);
}

// ---- TYClass_TreeNodeData, TYClass_TreeNodeDatas ------------------------------------------------

void TYClass_TreeNodeData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TreeNodeData::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (Source && Source->IsClassType(QClass))
        FFieldDef = static_cast<const TYClass_TreeNodeData*>(Source)->FFieldDef;
}

TY_Variant TYClass_TreeNodeData::GetSortValue() const
{
    return TY_Variant(GetName() + GetDescriptor());
}

TYClass_QuarvoTreeNode* TYClass_TreeNodeData::AddToTree(TYClass_QuarvoTree* ATree,
                                                        TYClass_QuarvoTreeNode* AParentNode) const
{
    if (!ATree) return nullptr;
    return ATree->AddNameDescriptorNodeExt(AParentNode, GetName(), GetDescriptor(), GetNodeImageIndex(),
                                           FFieldDef, this);
}

void TYClass_TreeNodeDatas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TreeNodeDatas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollection(CollectionOptions);
}

TYClass_TreeNodeData* TYClass_TreeNodeDatas::AddFieldItem(const QString& AName, const QString& ADescriptor,
                                                          const QString& AMesUnit, qint32 AImageIndex,
                                                          void* AFieldDef)
{
    auto* item = AddClassToCollection<TYClass_TreeNodeData>();
    item->SetName(AName);
    item->SetDescriptor(ADescriptor);
    item->SetMesUnit(AMesUnit);
    item->SetNodeImageIndex(AImageIndex);
    item->SetFieldDef(AFieldDef);
    return item;
}

void TYClass_TreeNodeDatas::AddNameDescList(const QStringList& AList, qint32 AImageIndex)
{
    for (const QString& line : AList) {
        QString name, descriptor;
        const qsizetype open = line.indexOf(QLatin1Char('['));
        if (open >= 0) {
            name = line.left(open).trimmed();
            const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
            if (close > open) descriptor = line.mid(open + 1, close - open - 1);
        } else if (const qsizetype tab = line.indexOf(QLatin1Char('\t')); tab >= 0) {
            name = line.left(tab);
        } else {
            qsizetype end = line.size();
            while (end > 0 && line.at(end - 1).isSpace())
                --end;
            name = line.left(end);
        }
        AddFieldItem(name, descriptor, QString(), AImageIndex, nullptr);
    }
}

void TYClass_TreeNodeDatas::AddToTree(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParentNode) const
{
    for (TY_Object* item : FItems)
        if (const auto* node = QuarvoCast<TYClass_TreeNodeData>(item)) node->AddToTree(ATree, AParentNode);
}

// ---- TYClass_CopyGUIDsDiff, TYClass_CopyGUIDsDiffs ------------------------------------------------

void TYClass_CopyGUIDsDiff::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CopyGUIDsDiff::InitRuntime()
{
    inherited::InitRuntime();
    FIsEqualGUID = false;
}

void TYClass_CopyGUIDsDiff::AfterTGLoad()
{
    inherited::AfterTGLoad();
    // A reload keeps the run-time fields; the flag belongs to one check only.
    FIsEqualGUID = false;
}

void TYClass_CopyGUIDsDiff::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (Source && Source->IsClassType(QClass))
        FIsEqualGUID = static_cast<const TYClass_CopyGUIDsDiff*>(Source)->FIsEqualGUID;
}

void TYClass_CopyGUIDsDiffs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CopyGUIDsDiffs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollection(CollectionOptions);
}

// ---- Data sets ----------------------------------------------------------------------------------

void TYClass_QuarvoDataset::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetDataFormat(sfJSON);
}

void TYClass_QuarvoDatasets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoDatasets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollection(CollectionOptions);
}

void TYClass_QuarvoDataContainer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Registration -------------------------------------------------------------------------------

void RegisterQuarvoValueListClasses()
{
    EnsureQuarvoTableClass<TYClass_IDList>();
    EnsureQuarvoTableClass<TYClass_StringList>();
    EnsureQuarvoTableClass<TYClass_FloatList>();
    EnsureQuarvoTableClass<TYClass_String>();
    EnsureQuarvoTableClass<TYClass_Strings>();
    EnsureQuarvoTableClass<TYClass_MessageStack>();
    EnsureQuarvoTableClass<TYClass_QuarvoCollection>();
    EnsureQuarvoTableClass<TYClass_TreeNodeData>();
    EnsureQuarvoTableClass<TYClass_TreeNodeDatas>();
    EnsureQuarvoTableClass<TYClass_CopyGUIDsDiff>();
    EnsureQuarvoTableClass<TYClass_CopyGUIDsDiffs>();
    EnsureQuarvoTableClass<TYClass_QuarvoDataset>();
    EnsureQuarvoTableClass<TYClass_QuarvoDatasets>();
    EnsureQuarvoTableClass<TYClass_QuarvoDataContainer>();
}

void AddQuarvoValueListClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoValueListClasses);
}
