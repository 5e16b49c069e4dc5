/*
 * Wraps the archive's own documents, folders and owners in the interfaces the object manager works
 * with. A read copies the owner fields into the archive's model, lets the services fill it and
 * then rebuilds the wrappers: first the items with their lookup by ID, then the node tree, which
 * finds its documents through that lookup. The wrappers refer to the model instead of copying it,
 * so they are good only as long as the model objects behind them. Single documents can also be
 * read as text records and turned back into items that own their model.
 */
#include "ui/main/YOM_DocumentArchiveModel.h"

#include "data/database/TYClass_Database.h"
#include "documents/model/TQuarvoDocumentServices.h"

#include <QHash>

#include <vector>

namespace {

// One document as the object manager sees it; the item belongs to the set
// (or, for an item made from a record, to the view).
class TArchiveItem : public IADCDocumentItem {
public:
    explicit TArchiveItem(TYClass_DocumentItem& Item) : FItem(Item) {}
    explicit TArchiveItem(QuarvoPtr<TYClass_DocumentItem> Owned) : FOwned(std::move(Owned)), FItem(*FOwned) {}
    qint32 ADC_ID() const override { return FItem.ADC_ID(); }
    QString ADC_NAME() const override { return FItem.ADC_NAME(); }
    QString ADC_TYPE() const override { return FItem.ADC_TYPE(); }
    double ADC_DATETIME() const override { return FItem.ADC_DATETIME(); }
    void SetADC_DATETIME(double Value) override { FItem.SetADC_DATETIME(Value); }
    qint64 ADC_SIZE() const override { return FItem.ADC_SIZE(); }
    void SetADC_SIZE(qint64 Value) override { FItem.SetADC_SIZE(qint32(Value)); }
    QString ADCLink_DatabaseName() const override { return FItem.ADCLink_DatabaseName(); }
    bool IsNULL() const override { return FItem.IsNULL(); }
    bool IsADCL() const override { return FItem.IsADCL(); }
    bool IsPDF() const override { return FItem.IsPDF(); }
    bool IsRTF() const override { return FItem.IsRTF(); }
    bool IsRUZAMap() const override { return FItem.IsRUZAMap(); }
    bool IsReadOnly() const override { return FItem.IsReadOnly(); }
    qint32 GetTreeViewImageIndex() const override { return FItem.GetTreeViewImageIndex(); }
    QString GetDocumentTypeName() const override { return FItem.GetDocumentTypeName(); }
    void ClearData() override { FItem.ClearData(); }
    void UnLoadData() override { FItem.UnLoadData(); }
    void UnPrepareData() override { FItem.UnPrepareData(); }
    TY_Quarvo* ModelItem() const override { return &FItem; }

private:
    // Has to stay declared before FItem: members are initialised in declaration order, and the
    // pointer must be moved in before FItem binds to its target. It is empty for a view of an item
    // owned elsewhere.
    QuarvoPtr<TYClass_DocumentItem> FOwned;
    TYClass_DocumentItem& FItem;
};

class TArchiveSet;

// The children are wrapped once, when the node is built, so the tree shows the folders as they
// were at the last Rebuild. Child checks its index through at(), which throws when it is out of
// range.
class TArchiveNode : public IADCStructureNode {
public:
    TArchiveNode(TArchiveSet& Set, TYClass_DocumentStructureNode& Node);
    TADC_TreeEntryType NodeType() const override { return FNode.NodeType(); }
    QString NodeName() const override { return FNode.NodeName(); }
    qint32 DocumentID() const override { return FNode.IsDocument() ? FNode.DocumentID() : 0; }
    IADCDocumentItem* DocumentItem() const override;
    int ChildCount() const override { return int(FChildren.size()); }
    IADCStructureNode* Child(int Index) const override { return FChildren.at(size_t(Index)).get(); }
    qint32 ImageIndex() const override { return FNode.GetImageIndex(); }
    bool IsReadOnly() const override { return FNode.IsReadOnly(); }
    bool AddsToPhysicalFolderOnly() const override { return FNode.AddDocumentToPhysicalFolderOnly(); }
    bool GetFolderDocumentsList(QStringList& List, bool YGFOnly) const override
    {
        return FNode.GetFolderDocumentsList(&List, YGFOnly);
    }
    QString GetADCFinderID() const override
    {
        // The finder ID is worked out by the structure the node lies in, so that structure is
        // looked up first; without one the ID is empty.
        const TYClass_DocumentStructure* tree = static_cast<const TYClass_DocumentStructure*>(
            FNode.GetParentClass(TYClass_DocumentStructure::QClass));
        return tree ? tree->GetADCFinderID(&FNode) : QString();
    }

private:
    TArchiveSet& FSet;
    TYClass_DocumentStructureNode& FNode;
    std::vector<std::unique_ptr<TArchiveNode>> FChildren;
};

class TArchiveSet : public IADCDocumentsOfObject {
public:
    QuarvoPtr<TYClass_DocumentsOfObject> Set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    std::vector<std::unique_ptr<TArchiveItem>> Items;
    // Points to the views owned by Items. They keep their addresses while the vector grows,
    // because it holds them by pointer.
    QHash<qint32, TArchiveItem*> ByID;
    std::unique_ptr<TArchiveNode> RootNode;

    // The view of the set after a read.
    void Rebuild()
    {
        // The tree goes first and comes back last: its nodes filter and look up through ByID, so
        // the table must be complete before the root is built. For a repeated ID, insert replaces
        // the entry and the later view is the one found.
        RootNode.reset();
        Items.clear();
        ByID.clear();
        for (int i = 0; i < Set->DocumentCount(); ++i) {
            Items.push_back(std::make_unique<TArchiveItem>(*Set->Document(i)));
            ByID.insert(Set->Document(i)->ADC_ID(), Items.back().get());
        }
        RootNode = std::make_unique<TArchiveNode>(*this, *Set->DocumentStructure()->RootNode());
    }
    int DocumentCount() const override { return int(Items.size()); }
    IADCDocumentItem* Document(int Index) const override { return Items.at(size_t(Index)).get(); }
    IADCStructureNode* Root() const override { return RootNode.get(); }
};

// Wraps the whole subtree by recursion. A node left out takes everything below it along, and the
// indexes close up: of three children with the second left out, Child(1) is the third.
TArchiveNode::TArchiveNode(TArchiveSet& Set, TYClass_DocumentStructureNode& Node) : FSet(Set), FNode(Node)
{
    for (int i = 0; i < Node.ChildCount(); ++i) {
        TYClass_DocumentStructureNode* child = Node.Child(i);
        // A node whose document is gone is not shown.
        if (!child || (child->IsDocument() && !FSet.ByID.contains(child->DocumentID()))) continue;
        FChildren.push_back(std::make_unique<TArchiveNode>(Set, *child));
    }
}

IADCDocumentItem* TArchiveNode::DocumentItem() const
{
    return FNode.IsDocument() ? FSet.ByID.value(FNode.DocumentID()) : nullptr;
}

}  // namespace

std::unique_ptr<IADCDocumentsOfObject> TQuarvoDocumentArchiveModel::CreateDocumentsOfObject()
{
    return std::make_unique<TArchiveSet>();
}

void TQuarvoDocumentArchiveModel::ReadDocumentsOfObject(TYClass_Database& Database,
                                                        IADCDocumentsOfObject& Documents)
{
    // The cast is unchecked, so Documents must come from CreateDocumentsOfObject.
    auto& archive = static_cast<TArchiveSet&>(Documents);
    TYClass_DocumentsOfObject& set = *archive.Set;
    set.PRJID = Documents.PRJID;
    set.INVID = Documents.INVID;
    set.LinkType = Documents.LinkType;
    set.DocumentsReadOnly = Documents.DocumentsReadOnly;
    set.FolderStructureReadOnly = Documents.FolderStructureReadOnly;
    set.AllowEditAutoDocuments = Documents.AllowEditAutoDocuments;
    set.DocOwner = Documents.DocOwner;
    // The old nodes refer to structure nodes that the read may replace, so Root() is null from
    // here until Rebuild, and stays null if the read throws.
    archive.RootNode.reset();
    FServices.DOCUMENTS_ReadDocumentsOfObject(Database, &set);
    archive.Rebuild();
}

// Texts that are not numbers and IDs without a document are skipped, so the result can be shorter
// than IDs: "12", "x" and "15" give two records at most. Match records by their first field, not
// by position.
QList<QStringList> TQuarvoDocumentArchiveModel::ReadADCData(TYClass_Database& Database,
                                                            const QStringList& IDs)
{
    QList<QStringList> records;
    for (const QString& id : IDs) {
        bool ok = false;
        const qint32 number = id.toInt(&ok);
        if (!ok) continue;
        QuarvoPtr<TYClass_DocumentItem> item = FServices.Store(Database).ReadDocumentItem(number);
        if (!item) continue;
        // DocumentItemFromRecord reads these fields back by position, from 0 for the ID to 6 for
        // the INVID link, so a change of order has to be made in both places.
        records << QStringList{
            QString::number(item->ADC_ID()),   item->ADC_NAME(),      item->ADC_TYPE(),     item->ADC_FILE(),
            QString::number(item->ADC_SIZE()), item->ADCLink_PRJID(), item->ADCLink_INVID()};
    }
    return records;
}

std::unique_ptr<IADCDocumentItem>
TQuarvoDocumentArchiveModel::DocumentItemFromRecord(TYClass_Database& Database, const QStringList& Record)
{
    // A short record does not fail: value() gives an empty text for a missing position, and toInt
    // turns that into 0.
    auto item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    item->SetADC_ID(Record.value(0).toInt());
    item->SetADC_NAME(Record.value(1));
    item->SetADC_TYPE(Record.value(2));
    item->SetADC_FILE(Record.value(3));
    item->SetADC_SIZE(Record.value(4).toInt());
    item->SetADCLink_PRJID(Record.value(5));
    item->SetADCLink_INVID(Record.value(6));
    // The record does not carry the database name, so it comes from the database passed in.
    item->SetADCLink_DatabaseName(Database.DatabaseName());
    return std::make_unique<TArchiveItem>(std::move(item));
}

std::unique_ptr<IADCDocumentItem> ArchiveDocumentView(TYClass_DocumentItem& Item)
{
    return std::make_unique<TArchiveItem>(Item);
}

void InstallQuarvoDocumentArchive()
{
    // The cast gives null both when no services are registered and when they are of another class;
    // the archive registered so far then stays.
    auto* services =
        dynamic_cast<TQuarvoDocumentServices*>(QuarvoDatabaseServices<IQuarvoDocumentServices>());
    if (!services) return;
    // Static because the registration takes no ownership, so the object has to outlive this call.
    static TQuarvoDocumentArchiveModel archive(*services);
    SetQuarvoDocumentArchive(&archive);
}
