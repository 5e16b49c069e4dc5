#pragma once

// The tests' database with the object-type service registered and one small
// set of program definitions: the type "T1" of three core tables, a general
// data table with a history (T1HEAD), layers (T1LAYER, table type 2) and
// samples (T1SAMPLE, table type 9), at version 1.6; its history holds an
// error entry for databases up to version 1.5.

#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QStringList>

namespace DBObjectTypesTesting {

inline TYClass_TableStructure* AddStructure(TYClass_ObjectTypeDefinitions& Definitions,
                                            TYClass_ObjectType& Type, const QString& Descriptor,
                                            int TableType, const QString& Name)
{
    auto* s = Definitions.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(Descriptor);
    s->Description()->SetTab_Type(quint16(TableType));
    s->Description()->SetDisplayNameCLDefault(Name);
    // The object is the key of a general-data table, one of many rows elsewhere.
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, TableType == 1 ? 3 : 1,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    Type.CoreTableNames()->AddString(Descriptor);
    return s;
}

// A measurement service whose database description starts empty, which
// records the calls it gets; registered while it lives.
class EmptyMeasurementServices : public DatabaseTest::FakeMeasurementServices {
public:
    EmptyMeasurementServices() { RegisterQuarvoMeasurementsModelClasses(); }
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database& Database) override
    {
        return TY_Quarvo::CreateRuntime<TYClass_MeasurementDescription>(&Database);
    }
};

// The program's definitions of "T1"; WithNewField adds NOTE C 10 to T1HEAD
// and widens LOCNAME from 20 to 40 characters, as a newer program version does.
inline QuarvoPtr<TYClass_ObjectTypeDefinitions> MakeSystemDefinitions(bool WithNewField)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T1"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Test boring"));
    type->SetOptions((1u << otob_CanCreate) | 1u);
    TYClass_TableStructure* head =
        AddStructure(*defs, *type, QStringLiteral("T1HEAD"), 1, QStringLiteral("Head"));
    head->Description()->SetIsMainTab(true);
    head->Description()->SetHasHistory(true);
    head->FieldDefs()->AddField(QStringLiteral("LOCNAME"), QStringLiteral("C"), WithNewField ? 40 : 20, 0, 0,
                                0, QStringLiteral("Name"));
    head->FieldDefs()->AddField(QStringLiteral("ELEV"), QStringLiteral("N"), 10, 2, 0, 0,
                                QStringLiteral("Elevation"));
    head->FieldDefs()->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 40, 0, 0, 0,
                                QStringLiteral("GUID"));
    if (WithNewField)
        head->FieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 10, 0, 0, 0,
                                    QStringLiteral("Note"));
    TYClass_TableStructure* layer =
        AddStructure(*defs, *type, QStringLiteral("T1LAYER"), 2, QStringLiteral("Layers"));
    layer->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4, 0, 0,
                                 QStringLiteral("Depth"));
    layer->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0, 0, 0,
                                 QStringLiteral("Soil"));
    TYClass_TableStructure* sample =
        AddStructure(*defs, *type, QStringLiteral("T1SAMPLE"), 9, QStringLiteral("Samples"));
    sample->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0, 0, 1,
                                  QStringLiteral("Sample"));
    auto* entry =
        type->ObjectTypeVersionOptionSets()->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
    entry->SetActionType(TActionType::at_OnOpenDB);
    entry->SetErrorType(TErrorType::et_Error);
    entry->SetValidVersion(QStringLiteral("1.5"));
    entry->SetVersionStr(QStringLiteral("1.6"));
    entry->ValidVersionMessage()->SetupNew(QStringLiteral("The layers need 1.6"));
    return defs;
}

// The definitions of MakeSystemDefinitions with a second type "T2" beside
// T1: one general-data table with a history (T2HEAD), the same version 1.6
// and history entry; WithNewField adds NOTE C 10 to T2HEAD too.
inline QuarvoPtr<TYClass_ObjectTypeDefinitions> MakeTwoTypeDefinitions(bool WithNewField)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = MakeSystemDefinitions(WithNewField);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("T2"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Test well"));
    type->SetOptions((1u << otob_CanCreate) | 1u);
    TYClass_TableStructure* head =
        AddStructure(*defs, *type, QStringLiteral("T2HEAD"), 1, QStringLiteral("Well head"));
    head->Description()->SetIsMainTab(true);
    head->Description()->SetHasHistory(true);
    head->FieldDefs()->AddField(QStringLiteral("LOCNAME"), QStringLiteral("C"), 20, 0, 0, 0,
                                QStringLiteral("Name"));
    head->FieldDefs()->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 40, 0, 0, 0,
                                QStringLiteral("GUID"));
    if (WithNewField)
        head->FieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 10, 0, 0, 0,
                                    QStringLiteral("Note"));
    auto* entry =
        type->ObjectTypeVersionOptionSets()->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
    entry->SetActionType(TActionType::at_OnOpenDB);
    entry->SetErrorType(TErrorType::et_Error);
    entry->SetValidVersion(QStringLiteral("1.5"));
    entry->SetVersionStr(QStringLiteral("1.6"));
    entry->ValidVersionMessage()->SetupNew(QStringLiteral("The well head needs 1.6"));
    return defs;
}

// The database with the object-type service over MakeSystemDefinitions(false).
class DBObjectTypesTestBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override { RegisterQuarvoObjectTypesClasses(); }
    void InstallService() override
    {
        system = MakeSystemDefinitions(false);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(system.get());
        RegisterQuarvoObjectTypeDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectTypeDatabaseServices();
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
    }

    int SystemRows(const QString& Descriptor) { return Count(db->SQL_GetTableName(Descriptor)); }
    TYClass_ObjectTypeDefinitions& DatabaseDefinitions()
    {
        return *dynamic_cast<TYClass_ObjectTypeDefinitions*>(db->ObjectTypeDefinitions());
    }
    void SetDatabaseVersion(const QString& Version)
    {
        Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET GEN_VERS = :V")
                              .arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))),
                          {{QStringLiteral("V"), Version}});
    }
    // The columns of a table as its catalogue lists them; none when it is missing.
    QuarvoPtr<TYClass_TableStructure> Columns(const QString& PhysicalTable)
    {
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        if (Link().TableInDBExists(PhysicalTable)) Link().CreateTabStructureFromTable(PhysicalTable, s.get());
        return s;
    }
    // Firebird 3 has no "DROP TABLE IF EXISTS"; the views of a test go first.
    void DropTables() override
    {
        for (const char* view : {"QUARVO_HIS_T1HEAD", "QUARVO_HIS_T2HEAD"})
            try {
                Link().ExecuteSQL(QStringLiteral("DROP VIEW ") + Table(QString::fromLatin1(view).mid(7)));
            } catch (const EQuarvoError&) {
            }
        QStringList names;
        for (const char* pool : {"LOC_", "DEF_", "HIS_", "ADC_"})
            for (const char* s :
                 {"T1HEAD", "T1LAYER", "T1SAMPLE", "T1SND", "T2HEAD", "SMPMIXGD", "SMPMIXMB", "SSGPROBE"})
                names.append(QString::fromLatin1(pool) + QString::fromLatin1(s));
        DropTablesAndSystemTables(names);
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> system;
};

class DBObjectTypesTest : public DatabaseTest::OnNewSQLiteFile<DBObjectTypesTestBase> {};
class DBObjectTypesSystems : public DatabaseTest::OnSystemUnderTest<DBObjectTypesTestBase> {};

}  // namespace DBObjectTypesTesting
