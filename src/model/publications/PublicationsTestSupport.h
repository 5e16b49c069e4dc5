// Test helpers of the publications: every class registered as the start-up
// registers it, the message texts installed, a tree node in memory and a
// stand-in of the save step (class ID 1442) that records what it saw.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace PublicationsTest {

// A node of the database tree in memory.
class TFakeNode : public IQuarvoPublicationNode {
public:
    quint16 ClassID = QuarvoPublicationNode_Project;
    QString Project = QStringLiteral("PRJ001");
    qint32 Location = 0;
    QString Inventory;
    TYClass_Database* Db = nullptr;
    std::vector<std::unique_ptr<TFakeNode>> Children;
    QList<TQuarvoPublicationQuestion> Yes;
    int QueryRuns = 0;

    TFakeNode* AddChild(qint32 Loc)
    {
        auto child = std::make_unique<TFakeNode>();
        child->ClassID = QuarvoPublicationNode_Object;
        child->Project = Project;
        child->Location = Loc;
        child->Db = Db;
        Children.push_back(std::move(child));
        return Children.back().get();
    }
    quint16 PublicationNodeClassID() const override { return ClassID; }
    QString PRJ_ID() const override { return Project; }
    qint32 LOC_ID() const override { return Location; }
    QString INV_ID() const override { return Inventory; }
    int PublicationChildCount() override { return int(Children.size()); }
    IQuarvoPublicationNode* PublicationChild(int Index) override { return Children.at(size_t(Index)).get(); }
    TYClass_Database* PublicationDatabase() const override { return Db; }
    bool PublicationCan(TQuarvoPublicationQuestion Question) override { return Yes.contains(Question); }
    void ExecutedObjectQueryNeeded() override { ++QueryRuns; }
};

// Stands in for the save step: what it finds in the run method, and a file
// name of its own for the steps after it.
class TTestSaveElement : public TYClass_PublicationElement {
    QUARVO_CLASS(TTestSaveElement, TYClass_PublicationElement)
public:
    QString GetUserClassName() const override { return Name(); }
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override
    {
        Q_UNUSED(Database);
        Q_UNUSED(Node);
        TYClass_PublicationMethodUserConfig* method = RunMethod();
        FirstExport = method->IsFirstExport(this);
        PreviousFile = method->GetPreviousExportFileName(this);
        Rows.clear();
        if (TYClass_Table* rows = method->SelectedData()) {
            Columns = rows->FieldDefs()->Count();
            for (int i = 0; i < rows->RecordCount(); ++i) {
                QStringList values;
                for (int f = 0; f < Columns; ++f)
                    values.append(rows->GetRecord(i)->GetValue(f));
                Rows.append(values.join(QLatin1Char('|')));
            }
        }
        if (OnRun) OnRun();
        Ran = true;
        return Result;
    }
    QString RuntimeExportFileName() const override { return FileName; }

    bool Result = true;
    QString FileName;
    std::function<void()> OnRun;
    bool Ran = false;
    bool FirstExport = false;
    QString PreviousFile;
    int Columns = 0;
    QStringList Rows;
};

inline void RegisterTestClasses()
{
    if (!QuarvoClassRegistry().GetQuarvoClass(1442)) RegisterQuarvoClass(TTestSaveElement::QClass, 1442);
}

// The classes of the start-up; the stand-in of the save step in addition.
inline void AddPublicationsTestRegistrations()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoPublicationsClassRegistration();
    AddQuarvoClassRegistration(qcg_Classes, &RegisterTestClasses);
}

class TPublicationsFixture : public ::testing::Test {
protected:
    TPublicationsFixture()
    {
        AddPublicationsTestRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ~TPublicationsFixture() override { SetQuarvoPublicationStartupQueue(nullptr); }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// The message number of the EQuarvoError a call raises; none when it raises
// nothing.
inline std::optional<quint16> RaisedBy(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const EQuarvoError& e) {
        return e.GDError();
    }
    return std::nullopt;
}

}  // namespace PublicationsTest
