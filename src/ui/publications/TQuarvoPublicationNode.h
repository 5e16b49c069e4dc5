// The object manager's tree node as the publications see it: its class, the
// identifiers, the children (a query node's result objects once it has
// run), the database and the questions of the built-in methods.
#pragma once

#include "model/publications/IQuarvoPublicationNode.h"

#include <memory>
#include <vector>

class TYOM_Elementar;

class TQuarvoPublicationNode : public IQuarvoPublicationNode {
public:
    explicit TQuarvoPublicationNode(TYOM_Elementar* Node) : FNode(Node) {}
    TYOM_Elementar* Node() const { return FNode; }

    quint16 PublicationNodeClassID() const override;
    QString PRJ_ID() const override;
    qint32 LOC_ID() const override;
    QString INV_ID() const override;
    QString PublicationCaption() const override;
    int PublicationChildCount() override;
    IQuarvoPublicationNode* PublicationChild(int Index) override;
    TYClass_Database* PublicationDatabase() const override;
    bool PublicationCan(TQuarvoPublicationQuestion Question) override;
    void ExecutedObjectQueryNeeded() override;
    bool IsHiddenQueryMethod(qint32 MethodVUID) const override;
    TYClass_YQQuery* PublicationQuery() override;
    QList<qint32> PublicationGraphicDocumentIDs() const override;
    const IQuarvoLayerPreSelection* PublicationPreSelection() const override;
    bool PrepareObjectQuery(TY_Quarvo* Query) override;

private:
    TYOM_Elementar* FNode;  // not owned
    std::vector<std::unique_ptr<TQuarvoPublicationNode>> FChildren;
};
