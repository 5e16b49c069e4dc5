// Test helpers of the records: a small in-memory table (the rows are the
// items of a row list under it, its structure a plain object holding a
// description and a field list) registered under the table's class ID, and
// a dictionary registration whose dictionaries have code trees and code types.
// The classes are implemented in RecordsTestSupport_test.cpp.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/records/IQuarvoRecordTable.h"
#include "data/tables/records/TY_Record.h"

#include <QMap>
#include <QMultiMap>
#include <QSet>
#include <memory>

namespace RecordsTest {

// A table structure as far as records read it: description 1, field list 2.
class TestStructure : public TY_Quarvo {
    QUARVO_CLASS(TestStructure, TY_Quarvo)
    void InitProperties() override;
};

// A table: child 1 its structure (description 1, field list 2), child 2 the
// list of its rows.
class TestRecordTable : public TY_Quarvo, public IQuarvoRecordTable {
    QUARVO_CLASS(TestRecordTable, TY_Quarvo)
    void InitProperties() override;

    TYClass_TableDescription* Description() const;
    TYClass_FieldDefs* Fields() const;
    TY_Quarvo* Rows() const { return GetChild(2); }
    TYClass_Record* AddRecord();
    TYClass_Record* Record(int Index) const { return Rows()->At<TYClass_Record>(Index); }
    int MainRecordIndex = -1;

    TY_Quarvo* GetRecordTableStructure() const override { return GetChild(1); }
    int GetRecordTableRecordIndex(const TYClass_Record* ARecord) const override
    {
        return Rows()->IndexOf(ARecord);
    }
    int GetRecordTableMainRecordIndex(const TYClass_Record*) const override { return MainRecordIndex; }
};

// A stand-in for classes of other subsystems that records carry as class data.
class TestClassData : public TY_Quarvo {
    QUARVO_CLASS(TestClassData, TY_Quarvo)
};

// The tables fixture; records whose class data must count as a table carry
// the real table class, which holds the table's class ID.
class RecordsFixture : public TablesTest::TablesFixture {
protected:
    // A table whose fields are given as (name, type letter, length, decimals).
    struct FieldRow {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
    };
    static QuarvoPtr<TestRecordTable> MakeTable(std::initializer_list<FieldRow> Fields, quint16 TabType = 0)
    {
        QuarvoPtr<TestRecordTable> table = TY_Quarvo::CreateRoot<TestRecordTable>();
        table->Description()->SetTab_Type(TabType);
        for (const FieldRow& f : Fields)
            table->Fields()->AddField(QString::fromUtf8(f.Name), QString::fromUtf8(f.Type), quint8(f.Length),
                                      quint8(f.Decimals));
        return table;
    }
};

// ---- Dictionaries with code trees ----------------------------------------------------------

class TreeDictionary : public TablesTest::FakeDictionary {
public:
    // Code is a node below Parent (empty: below the root).
    TreeDictionary& Node(const QString& Code, const QString& Parent = QString())
    {
        if (!Find(Code, false)) Add(Code, Code);
        Children.insert(Parent, Code);
        return *this;
    }
    QMultiMap<QString, QString> Children;  // parent code to child codes
    QMap<QString, QSet<qint32>> Types;
    // A code node whose code the dictionary lacks.
    QSet<QString> Missing;

    bool TREE_HasTree() const override { return Children.contains(QString()); }
    bool TREE_GetTreeNodeCodes(const QString& Code, QStringList& NodeCodes) const override
    {
        bool inTree = false;
        for (const QString& child : Children)
            inTree = inTree || child == Code;
        if (!inTree) return false;
        Walk(Code, NodeCodes);
        return true;
    }
    bool TYPES_CodeHasType(const QString& Code, qint32 TypeNumber) const override
    {
        return !Code.isEmpty() && Find(Code, false) && Types.value(Code).contains(TypeNumber);
    }

private:
    void Walk(const QString& Code, QStringList& NodeCodes) const
    {
        if (!Missing.contains(Code)) NodeCodes << Code;
        QStringList children = Children.values(Code);
        std::reverse(children.begin(), children.end());  // in insertion order
        for (const QString& child : children)
            Walk(child, NodeCodes);
    }
};

// Installs its dictionaries as the registration while it lives.
class TreeDictionaryRegistration : public IQuarvoDictionaryRegistration {
public:
    TreeDictionary& Add(const QString& Descriptor)
    {
        auto& d = FDictionaries[Descriptor.toUpper()];
        if (!d) d = std::make_unique<TreeDictionary>();
        return *d;
    }
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override
    {
        auto it = FDictionaries.find(Descriptor.toUpper());
        return it == FDictionaries.end() ? nullptr : it->second.get();
    }
    bool CanUseDictionary(const QString& Descriptor) const override
    {
        return GetDictionaryByDescriptor(Descriptor) != nullptr;
    }
    bool ValidateDictionary(int, const QString&, TTY_ValidInfo& ValidInfo) const override
    {
        ValidInfo.IsValid = true;
        return true;
    }

private:
    std::map<QString, std::unique_ptr<TreeDictionary>> FDictionaries;
    TQuarvoInstaller<const IQuarvoDictionaryRegistration*, const IQuarvoDictionaryRegistration*> FInstalled{
        QuarvoDictionaryRegistration, SetQuarvoDictionaryRegistration, this};
};

}  // namespace RecordsTest
