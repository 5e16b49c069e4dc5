// The fixture of the measurement-data builders: a measurement description
// with the data types "D1" (PH), "D2" (CL, unit mg/l), the state type "ST"
// (LEVEL) and the depth type "DP" (offset OFFS, DEPTH, VAL), a list
// prepared with it whose cache the tests fill record by record, and a
// location of object type "GW" with its general data ("LOC", type 1), its
// filters ("FIL", 8) and samples ("UGSAMPLE", 9) with INVZBEG and INVZEND,
// a ground description ("GD", class data), dynamic measurement data
// ("DYN", class data of table type 37) and data sequences ("SNDREG",
// "SNDVAL").
#pragma once

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Builds a small in-memory world in two stages. The constructor sets up the measurement side: Desc
// gets its data types first, then List is initialised with it, and Rec puts records into the
// list's cache through Loaded. The object side waits until a test calls Object(), which creates
// Defs, then the table structures, then the object type, then FObject and its rows, each step
// needing the one before. Tests fill the cache, hand List and Object() to a builder and read the
// resulting table back with Column.
inline const QString kMesLocation = QStringLiteral("ABC1230001GWM000");
inline const QString kMesFilter = QStringLiteral("ABC1230001GWM001");
inline const QString kMesSample1 = QStringLiteral("ABC1230001PRB001");
inline const QString kMesSample2 = QStringLiteral("ABC1230001PRB002");

using TFieldValues = std::vector<std::pair<const char*, QString>>;

// Measurement types are ready in each test, while object definitions and rows exist only after
// Object() has run. Structure and ObjectRow are its helpers: they use Defs and FObject without a
// check, so a test may call them itself only after Object().
class MesdataTest : public ChartsTest {
protected:
    // The types are added before the list is initialised with the description, so the list sees
    // D1, D2, ST and DP from the start.
    MesdataTest()
    {
        Desc = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        Type("D1", 0, {{"PH", "N", 10, 2, "pH value", ""}});
        Type("D2", 0, {{"CL", "N", 10, 2, "Chloride", "mg/l"}});
        // The options are a bit set, so the option's number is shifted into a mask; the other
        // types pass 0, with no bit set.
        Type("ST", 1u << mdtob_DescribeStateOrDefaults, {{"LEVEL", "N", 10, 2, "Level", "m"}});
        TYClass_MeasurementDataType* dp = Type("DP", 0,
                                               {{"OFFS", "N", 10, 2, "Offset", "m"},
                                                {"DEPTH", "N", 10, 2, "Depth", "m"},
                                                {"VAL", "N", 10, 2, "Value", ""}});
        dp->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("OFFS"))->SetIsMesParamOffset(true);
        // Type() has already reported its fields as changed, but before the offset mark was set,
        // so the change is reported a second time.
        dp->MESPARAM_Changed();
        List = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Desc, QString());
    }

    // Filled by brace lists in member order. The texts are read as Latin-1, and Length and
    // Decimals are narrowed to quint8, so they must stay within 0 to 255.
    struct TParam {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
        const char* Long;
        const char* Unit;
    };
    // Adds a data type with one parameter group "G1" that holds all given parameters, and reports
    // the change once the last field is in. The returned pointer lets the caller adjust the type
    // further, as the constructor does with DP; whoever changes fields that way calls
    // MESPARAM_Changed again.
    TYClass_MeasurementDataType* Type(const char* ADesc, quint32 AOptions,
                                      std::initializer_list<TParam> AParams)
    {
        auto* dt = Desc->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QString::fromLatin1(ADesc));
        dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Type ") + QString::fromLatin1(ADesc));
        dt->SetOptions(AOptions);
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Group"));
        for (const TParam& p : AParams) {
            TYClass_FieldDef* f =
                group->ParamDefs()->AddField(QString::fromLatin1(p.Name), QString::fromLatin1(p.Type),
                                             quint8(p.Length), quint8(p.Decimals));
            f->SetField_Long(QString::fromLatin1(p.Long));
            f->SetField_Unit(QString::fromLatin1(p.Unit));
        }
        dt->MESPARAM_Changed();
        return dt;
    }
    // The water analysis "WAS" of the hydrochemical tests: the seven main
    // ions in mg/l.
    TYClass_MeasurementDataType* WaterAnalysisType()
    {
        // The constructor does not add this type, so a test that needs WAS calls this method
        // before it asks for the type or writes records of it.
        return Type("WAS", 0,
                    {{"CA", "N", 12, 4, "Calcium", "mg/l"},
                     {"MG", "N", 12, 4, "Magnesium", "mg/l"},
                     {"NA", "N", 12, 4, "Sodium", "mg/l"},
                     {"K", "N", 12, 4, "Potassium", "mg/l"},
                     {"HCO3", "N", 12, 4, "Hydrogen carbonate", "mg/l"},
                     {"CL", "N", 12, 4, "Chloride", "mg/l"},
                     {"SO4", "N", 12, 4, "Sulphate", "mg/l"}});
    }
    const TYClass_MeasurementDataType& DataType(const char* ADesc) const
    {
        // The lookup goes through the list's description rather than Desc. The result is
        // dereferenced at once, so ADesc must name a type that was added before.
        return *List->MesDescription()->DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(ADesc));
    }
    // The data type loaded (and empty) for the INVID.
    TYClass_Table& Loaded(const QString& AInvid, const char* ADesc)
    {
        // Rec comes through here for each record, so this also runs on a table that already holds
        // rows; nothing here clears them.
        TYClass_DBData_DataType* loaded =
            List->NeedInvidMesdataData(AInvid).DBData_DataTypes()->NeedMesdataDataType(DataType(ADesc), true);
        // The state is set by hand because the tests supply the records themselves.
        loaded->StateLoaded = true;
        return *loaded->LoadedDataTypeTable();
    }
    // A record of the data type for the INVID.
    TYClass_Record* Rec(const QString& AInvid, const char* ADesc, const QString& ASmpName,
                        const QString& ASmpDate, const TFieldValues& AValues = {},
                        const QString& ASmpTime = QString())
    {
        // The four leading fields are written by their fixed mrf_ index, the parameters by name
        // through the table. A call such as Rec(kMesSample1, "D1", "S1", "20200101", {{"PH",
        // "7.1"}}) therefore leaves the sample time empty and puts 7.1 into PH.
        TYClass_Table& table = Loaded(AInvid, ADesc);
        TYClass_Record* record = table.AppendRecord();
        record->SetValue(mrf_INVID, AInvid);
        record->SetValue(mrf_SMPNAME, ASmpName);
        record->SetValue(mrf_SMPDATE, ASmpDate);
        record->SetValue(mrf_SMPTIME, ASmpTime);
        for (const auto& [name, value] : AValues)
            record->SetValue(table.FindFieldIndex(QString::fromLatin1(name)), value);
        return record;
    }

    // The location with its tables (made on first use).
    TYClass_QuarvoObject& Object()
    {
        // FObject doubles as the mark that the object is built, so later calls return the same
        // object with any changes a test has made to it.
        if (FObject) return *FObject;
        // Structure() adds to Defs, so this has to come before the first call of it.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("LOC", 1, {"PRJ_ID", "LOCID", "LONGNAME", "ZCOORDB"})->GetDescription()->SetIsMainTab(true);
        Structure("FIL", 8, {"PRJ_ID", "LOCID", "INVID", "INVZBEG", "INVZEND"});
        Structure("UGSAMPLE", 9, {"PRJ_ID", "LOCID", "INVID", "INVZBEG", "INVZEND"});
        // The ground description: class data of a borehole description.
        Structure("GD", 2, {"PRJ_ID", "LOCID"})->GetDescription()->SetIsClassData(true);
        // The dynamic measurement data: class data of table type 37.
        Structure("DYN", 37, {"PRJ_ID"})->GetDescription()->SetIsClassData(true);
        // Data sequences: their register (10) and their values (11).
        Structure("SNDREG", 10, {"PRJ_ID", "LOCID", "SNDID", "SNDNAME", "PARDESC", "TYPEGUID"});
        TYClass_TableStructure* values =
            Structure("SNDVAL", 11, {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "SNDVALUE"});
        // Structure() makes each field a "C" field of length 16; these three hold numbers and are
        // switched to "N" afterwards.
        for (const char* numeric : {"SNDID", "DEPTH", "SNDVALUE"})
            values->GetFieldDefs()
                ->FindFieldDef(QString::fromLatin1(numeric))
                ->SetField_Type(QStringLiteral("N"));
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GW"));
        // The object type refers to its tables by name, so these texts must match the names given
        // to Structure() above.
        for (const char* table : {"LOC", "FIL", "UGSAMPLE", "GD", "DYN", "SNDREG", "SNDVAL"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));
        FObject = TYClass_QuarvoObject::Empty_Create();
        // The object is initialised from Defs, so the structures and the type are complete by now.
        // The ID constants at the top begin with the same ABC123, followed by 0001.
        FObject->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("GW"), *Defs);
        TYClass_Table* loc = FObject->TABLES_TableNeeded(1);
        TYClass_Record* r = loc->AppendObjectRecord(false);
        r->SetValue(loc->FindFieldIndex(QStringLiteral("LONGNAME")), QStringLiteral("Well 1"));
        r->SetValue(loc->FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("52.4"));
        // ObjectRow reads FObject, which is set by now. The depths cover two cases: sample 1 (1.5
        // to 2) ends exactly at the filter's top of 2, while sample 2 (4 to 4.5) lies inside the
        // filter's 2 to 6.
        ObjectRow(8, kMesFilter, "2", "6");
        ObjectRow(9, kMesSample1, "1.5", "2");
        ObjectRow(9, kMesSample2, "4", "4.5");
        return *FObject;
    }
    // Serves table types 8 and 9, whose structures have INVID, INVZBEG and INVZEND; a table
    // without these fields does not fit.
    void ObjectRow(int ATableType, const QString& AInvid, const char* ATop, const char* ABottom)
    {
        TYClass_Table* table = FObject->TABLES_TableNeeded(ATableType);
        TYClass_Record* r = table->AppendObjectRecord(false);
        r->SetValue(table->FindFieldIndex(QStringLiteral("INVID")), AInvid);
        r->SetValue(table->FindFieldIndex(QStringLiteral("INVZBEG")), QString::fromLatin1(ATop));
        r->SetValue(table->FindFieldIndex(QStringLiteral("INVZEND")), QString::fromLatin1(ABottom));
    }
    // Returns the structure so that the caller can set flags or change field types, as Object()
    // does.
    TYClass_TableStructure* Structure(const char* ADesc, quint16 ATableType,
                                      std::initializer_list<const char*> AFields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(ADesc));
        s->GetDescription()->SetTab_Type(ATableType);
        for (const char* f : AFields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
        return s;
    }

    // The values of the field in every row of the table.
    static QStringList Column(const TYClass_Table& ATable, const QString& AField)
    {
        QStringList values;
        // A missing field gives "<no field>" once per row, so a comparison fails with a readable
        // text. A table without rows gives an empty list whether the field exists or not.
        const int f = ATable.FindFieldIndex(AField);
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            values << (f < 0 ? QStringLiteral("<no field>") : ATable.GetRecord(i)->GetValue(f));
        return values;
    }

    QuarvoPtr<TYClass_MeasurementDescription> Desc;
    QuarvoPtr<TYClass_MesdataInvidList> List;
    // Null until Object() is called, as is FObject.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> FObject;
};
