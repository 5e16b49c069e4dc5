// What the tests of the location commands share: the installation of the
// project commands' tests with one opened project "AB0001" of "Geo", the
// object types' formulas installed, locations made through the objects
// access, rows written into their tables, and message boxes that answer
// from a script.
#pragma once

#include "commands/projects/ProjectCommandsTestSupport.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include <QList>

namespace ProjectTest {

// Message boxes whose questions answer in turn from Answers (then from
// Answer), the rest as RecordingDialogs.
class ScriptedDialogs : public RecordingDialogs {
public:
    QList<int> Answers;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 Help, int X, int Y,
                          TEW_PosType PosType) override
    {
        const int answer = RecordingDialogs::ShowMessageDlgPos(Text, Caption, DlgType, Buttons,
                                                               DefaultButtonPos, Help, X, Y, PosType);
        if (Buttons == MsgDlgButton(mbOK) || Answers.isEmpty()) return answer;
        return Answers.takeFirst();
    }
};

class LocationCommands : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        InstallQuarvoObjectFormulas();
        PrepareGeo();
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        Project = CreateProject(*Geo, PrjID);
        ASSERT_TRUE(Project);
    }
    void TearDown() override
    {
        UninstallQuarvoObjectFormulas();
        ProjectCommands::TearDown();
    }
    // Before "Geo" is opened: a suite of a database server points it there.
    virtual void PrepareGeo() {}
    TYClass_Database& Database() { return Db(*Geo); }
    // A table of the type (of the installation, before its first location)
    // of many records per location: LOCID (indexed), RECID and the fields,
    // numbers for the names given as numeric.
    TYClass_TableStructure* AddTable(const QString& Type, const QString& Table, quint16 TabType,
                                     const QStringList& Fields, const QStringList& Numbers = {})
    {
        auto* s = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(Table);
        s->Description()->SetTab_Type(TabType);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 1,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        for (const QString& field : Fields)
            s->FieldDefs()->AddField(field, QStringLiteral("C"), 40, 0, 0, 0, field);
        for (const QString& field : Numbers)
            s->FieldDefs()->AddField(field, QStringLiteral("N"), 10, 2, 0, 0, field);
        Types->FindObjectType(Type)->CoreTableNames()->AddString(Table);
        return s;
    }
    // A location of the type with its long name in the register and the
    // general data; its ID.
    qint32 NewLocation(const QString& Name, const QString& Type = QStringLiteral("DEMO"))
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Database(), Type, PrjID);
        access->OBJECT_ReplaceObjectGeneralData(Database(), PrjID, id, {QStringLiteral("LONGNAME=") + Name});
        return id;
    }
    // The location loaded.
    QuarvoPtr<TYClass_QuarvoObject> Load(qint32 ID)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Database(), *object, PrjID, ID);
        return object;
    }
    void Save(TYClass_QuarvoObject& Object)
    {
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_SaveData(
            Database(), Object, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    }
    // Appends a record to the location's table of that descriptor, the
    // fields by name, and saves it.
    void AddRow(qint32 ID, const QString& Table,
                std::initializer_list<std::pair<const char*, QString>> Values)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = Load(ID);
        TYClass_Table* table = object->TABLES_TableNeeded(Table);
        ASSERT_TRUE(table) << Table.toStdString();
        TYClass_Record* record = table->AppendObjectRecord(false);
        for (const auto& [field, value] : Values) {
            const int index = table->FindFieldIndex(QLatin1String(field));
            ASSERT_GE(index, 0) << field;
            record->SetValue(index, value);
        }
        Save(*object);
    }
    // The register's option word: bit 1 forbids deleting the location. The
    // registry reads it again.
    void SetRegisterOptions(qint32 ID, int Options)
    {
        Link(*Geo).ExecuteSQL(
            QStringLiteral("UPDATE %1 SET OPT_PARAM = :O WHERE PRJ_ID = :P AND LOCID = :L")
                .arg(Link(*Geo).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
            {{QStringLiteral("O"), Options}, {QStringLiteral("P"), PrjID}, {QStringLiteral("L"), ID}});
        if (TYClass_ObjectRegistry* registry = ObjectRegistryOf(Database()))
            registry->DeleteLOCRegistryItem(PrjID, ID);
    }
    // The "All objects" node, its query run again.
    TYOMDB_ObjectQuery* All()
    {
        TYOMDB_ObjectQuery* all = AllObjects(*Project);
        if (!all) return nullptr;
        if (all->GetObjectQuery()) all->GetObjectQuery()->Executed = false;
        all->Refresh(true, false);
        return all;
    }
    QStringList Captions(const TYOM_Elementar& Node) const
    {
        QStringList names;
        for (int i = 0; i < Node.Count(); ++i)
            names << Node.AtQuarvo(i)->GetUserClassName();
        return names;
    }
    QStringList RegisterNames()
    {
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        Database().PROJECT_GetLocationList(PrjID, *table);
        QStringList names;
        for (int i = 0; i < table->GetRecordCount(); ++i)
            names << table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("LONGNAME")));
        return names;
    }

    const QString PrjID = QStringLiteral("AB0001");
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Project* Project = nullptr;
};

}  // namespace ProjectTest
