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

// Items of any class are written with their class names.
QUARVO_ATTRIBUTES(TYClass_QuarvoCollection, {0, "TY_Quarvo", "Item"});
QUARVO_ATTRIBUTES(TYClass_TreeNodeData, {1, "TY_PropertyString", "Name"},
                  {2, "TY_PropertyString", "Descriptor"}, {3, "TY_PropertyString", "MesUnit"},
                  {4, "TY_PropertyString", "SymbolCAS"}, {5, "TY_PropertyInt32", "ImageIndex"});
QUARVO_ATTRIBUTES(TYClass_TreeNodeDatas, {0, "TYClass_TreeNodeData", "TreeNodeData"});
QUARVO_ATTRIBUTES(TYClass_CopyGUIDsDiff, {1, "TY_PropertyByte", "TypeObject"},
                  {2, "TY_PropertyString", "GUID"}, {3, "TY_PropertyString", "SourceName"},
                  {4, "TY_PropertyString", "DestName"});
QUARVO_ATTRIBUTES(TYClass_CopyGUIDsDiffs, {0, "TYClass_CopyGUIDsDiff", "CopyGUIDsDiff"});
QUARVO_ATTRIBUTES(TYClass_QuarvoDataset, {1, "TY_PropertyString", "Descriptor"},
                  {2, "TY_PropertyByte", "DataFormat"}, {3, "TY_PropertyString", "Table"});
QUARVO_ATTRIBUTES(TYClass_QuarvoDatasets, {0, "TYClass_QuarvoDataset", "QuarvoDataset"});
QUARVO_ATTRIBUTES(TYClass_QuarvoDataContainer, {1, "TYClass_QuarvoDatasets", "QuarvoDatasets"});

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
    LoadClassCollection(TY_Quarvo::QClass);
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
    InitProperty<TY_PropertyString>(1);
    InitProperty<TY_PropertyString>(2);
    InitProperty<TY_PropertyString>(3);
    InitProperty<TY_PropertyString>(4);
    InitProperty<TY_PropertyInt32>(5);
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
    LoadClassCollection(TYClass_TreeNodeData::QClass);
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
    InitProperty<TY_PropertyByte>(1);
    InitProperty<TY_PropertyString>(2);
    InitProperty<TY_PropertyString>(3);
    InitProperty<TY_PropertyString>(4);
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
    LoadClassCollection(TYClass_CopyGUIDsDiff::QClass);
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
    InitProperty<TY_PropertyString>(1);
    if (InitProperty<TY_PropertyByte>(2)) SetDataFormat(sfJSON);
    InitProperty<TY_PropertyString>(3);
}

void TYClass_QuarvoDatasets::InitProperties()
{
    inherited::InitProperties();
    LoadClassCollection(TYClass_QuarvoDataset::QClass);
}

void TYClass_QuarvoDatasets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollection(CollectionOptions);
}

void TYClass_QuarvoDataContainer::InitProperties()
{
    inherited::InitProperties();
    InitQuarvoClass<TYClass_QuarvoDatasets>(1);
}

TYClass_QuarvoDatasets* TYClass_QuarvoDataContainer::QuarvoDatasets() const
{
    TY_Quarvo* child = GetChild(1);
    return child && child->IsClassType(TYClass_QuarvoDatasets::QClass)
               ? static_cast<TYClass_QuarvoDatasets*>(child)
               : nullptr;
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
