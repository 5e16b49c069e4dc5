/*
 * Answers the publications' questions about a tree node by forwarding them to the node, which is
 * borrowed and never deleted here. Where the node is null, the methods that test for it give an
 * empty answer: 0, false, an empty text or a null pointer. A query node gets its children through
 * ExecutedObjectQueryNeeded. After that PublicationChildCount wraps them in adapters, and
 * PublicationChild hands these out. The count therefore has to be asked before the children, and a
 * new count destroys the adapters given out earlier.
 */
#include "ui/publications/TQuarvoPublicationNode.h"

#include "model/queries/object/TYClass_Selector.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOM_Elementar.h"

// The listed classes are tried in order and the first match wins. A listed class that derives from
// another listed one has to stand before it.
quint16 TQuarvoPublicationNode::PublicationNodeClassID() const
{
    if (!FNode) return 0;
    // A node kind derived from one of the bindable classes counts as it.
    for (quint16 id :
         {QuarvoPublicationNode_Database, QuarvoPublicationNode_Project, QuarvoPublicationNode_ObjectQuery,
          QuarvoPublicationNode_Object, QuarvoPublicationNode_MesQuery, QuarvoPublicationNode_MesPoint,
          QuarvoPublicationNode_Documents, QuarvoPublicationNode_DocumentElement})
        if (FNode->IsClassType(id)) return id;
    // A node outside the listed kinds keeps its own registered number, so it still has an identity
    // but matches none of the bindable ones.
    return FNode->ClassType().RegisteredID;
}

QString TQuarvoPublicationNode::PRJ_ID() const
{
    return FNode ? FNode->PRJ_ID() : QString();
}

qint32 TQuarvoPublicationNode::LOC_ID() const
{
    return FNode ? FNode->LOC_ID() : 0;
}

QString TQuarvoPublicationNode::INV_ID() const
{
    return FNode ? FNode->INV_ID() : QString();
}

QString TQuarvoPublicationNode::PublicationCaption() const
{
    return FNode ? FNode->GetUserClassName() : QString();
}

int TQuarvoPublicationNode::PublicationChildCount()
{
    if (!FNode) return 0;
    // The adapters follow the node's children as they are now.
    FChildren.clear();
    // Children that are not tree nodes are skipped, so an index counts adapters and not positions
    // in the node. With the children A, a foreign object and B, the count is 2 and index 1 is B.
    for (int i = 0; i < FNode->Count(); ++i)
        if (auto* child = QuarvoCast<TYOM_Elementar>(FNode->At<TY_Quarvo>(i)))
            FChildren.push_back(std::make_unique<TQuarvoPublicationNode>(child));
    return int(FChildren.size());
}

IQuarvoPublicationNode* TQuarvoPublicationNode::PublicationChild(int Index)
{
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    return Index >= 0 && size_t(Index) < FChildren.size() ? FChildren[size_t(Index)].get() : nullptr;
}

TYClass_Database* TQuarvoPublicationNode::PublicationDatabase() const
{
    return FNode ? FNode->GetDatabase() : nullptr;
}

bool TQuarvoPublicationNode::PublicationCan(TQuarvoPublicationQuestion Question)
{
    if (!FNode) return false;
    // There is no default branch: a question without a case leaves the switch and is answered with
    // false.
    switch (Question) {
    case pubq_CanSendData: return FNode->Publication_CanSendData();
    case pubq_CanMesExport: return FNode->Publication_CanMesExport();
    case pubq_CanSEPExport: return FNode->Publication_CanSEPExport();
    case pubq_CanSHPExport: return FNode->Publication_CanSHPExport();
    case pubq_CanCreateDatabaseReport: return FNode->Publication_CanCreateDatabaseReport();
    case pubq_CanXMLExport: return FNode->Publication_CanXMLExport();
    case pubq_CanAGSExport: return FNode->Publication_CanAGSExport();
    case pubq_CanUnzipDataSequences: return FNode->Publication_CanUnzipDataSequences();
    case pubq_CanGroundDescriptionsExport: return FNode->Publication_CanGroundDescriptionsExport();
    }
    return false;
}

void TQuarvoPublicationNode::ExecutedObjectQueryNeeded()
{
    if (!FNode) return;
    // The tree's own expand handling builds the children, just as when the user opens the node.
    // What it leaves in allow is not read.
    bool allow = true;
    FNode->TreeViewUI_HandleExpandingEvent(allow);
}

bool TQuarvoPublicationNode::IsHiddenQueryMethod(qint32 MethodVUID) const
{
    return FNode && FNode->IsHiddenQueryMethod(MethodVUID);
}

TYClass_YQQuery* TQuarvoPublicationNode::PublicationQuery()
{
    return FNode ? FNode->ObjectQueryNeeded() : nullptr;
}

QList<qint32> TQuarvoPublicationNode::PublicationGraphicDocumentIDs() const
{
    QStringList ids;
    if (FNode) FNode->GetADCIds(&ids, true);
    QList<qint32> out;
    // The IDs arrive as text, and whatever is no 32-bit number is dropped: "12", "x" and "7" give
    // 12 and 7.
    for (const QString& id : ids) {
        bool ok = false;
        const qint32 value = id.toInt(&ok);
        if (ok) out.append(value);
    }
    return out;
}

const IQuarvoLayerPreSelection* TQuarvoPublicationNode::PublicationPreSelection() const
{
    // Only a TYOMDB_MesSelection carries a preselection; other node kinds give null.
    const auto* selection = QuarvoCast<TYOMDB_MesSelection>(FNode);
    return selection ? selection->PSelection : nullptr;
}

bool TQuarvoPublicationNode::PrepareObjectQuery(TY_Quarvo* Query)
{
    return FNode && FNode->PrepareObjectQuery(Query);
}
