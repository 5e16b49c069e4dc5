// A node of the object manager in memory for the tests of the export
// methods: a query node with its result objects, or one object; it answers
// yes to the one question of its export.
#pragma once

#include "model/publications/IQuarvoPublicationNode.h"

#include <QString>

#include <memory>
#include <vector>

template <TQuarvoPublicationQuestion Can, const char* DefaultProject>
class TExportTestNode : public IQuarvoPublicationNode {
public:
    quint16 ClassID = QuarvoPublicationNode_ObjectQuery;
    QString Caption;
    QString Project = QString::fromLatin1(DefaultProject);
    qint32 Location = 0;
    std::vector<std::unique_ptr<TExportTestNode>> Children;

    TExportTestNode* AddObject(const QString& AName, qint32 ALoc)
    {
        auto child = std::make_unique<TExportTestNode>();
        child->ClassID = QuarvoPublicationNode_Object;
        child->Caption = AName;
        child->Project = Project;
        child->Location = ALoc;
        Children.push_back(std::move(child));
        return Children.back().get();
    }
    quint16 PublicationNodeClassID() const override { return ClassID; }
    QString PRJ_ID() const override { return Project; }
    qint32 LOC_ID() const override { return Location; }
    QString INV_ID() const override { return QString(); }
    QString PublicationCaption() const override { return Caption; }
    int PublicationChildCount() override { return int(Children.size()); }
    IQuarvoPublicationNode* PublicationChild(int Index) override { return Children.at(size_t(Index)).get(); }
    TYClass_Database* PublicationDatabase() const override { return nullptr; }
    bool PublicationCan(TQuarvoPublicationQuestion Question) override { return Question == Can; }
};
