/*
 * Builds a small program description in memory and gives the measurement tests a database that
 * works with it. The free functions assemble the data types, groups and parameters, and
 * MakeSystemDescription joins them into one tree with predictable names and GUIDs. The fixture
 * base keeps that description alive while the measurement service points to it, and its helpers
 * move data types from the system side to the database side, look at the resulting tables and
 * reopen the database. The two fixtures at the end run the same base on a new SQLite file or on
 * the systems under test.
 */
#pragma once

// The tests' database with the measurement service registered and a small
// program description: "W01" (SDM, groups G1 with PH and COND, G2 with
// NOTE; measuring-point type "GWM"), "L01" (LDM with extended parameters,
// laboratory conditions and quality checks) and the tree "C01" (its group
// "Parts" holds "C02" and "C03", and "C02" the group "Deep" with "C04").

#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QStringList>
#include <initializer_list>

namespace MeasurementsDatabaseTesting {

struct TParam {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

inline TYClass_MeasurementParameterGroup* AddGroup(TYClass_MeasurementDataType& DataType,
                                                   const QString& Descriptor,
                                                   std::initializer_list<TParam> Params)
{
    auto* group =
        DataType.MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(Descriptor);
    group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Group ") + Descriptor);
    for (const TParam& p : Params) {
        // Length and decimals are narrowed to eight bits, so a test's parameters have to stay
        // within 255.
        TYClass_FieldDef* f = group->ParamDefs()->AddField(
            QString::fromLatin1(p.Name), QString::fromLatin1(p.Type), quint8(p.Length), quint8(p.Decimals));
        f->SetField_Long(QStringLiteral("Long ") + QString::fromLatin1(p.Name));
    }
    // Called once after the last parameter, so the data type learns of the finished group and not
    // of half of it.
    DataType.MESPARAM_Changed();
    return group;
}

inline TYClass_MeasurementDataType* AddDataType(TYClass_MeasurementDataTypes& List, const QString& Descriptor,
                                                quint32 Options = 0)
{
    auto* dt = List.AddClassToCollection<TYClass_MeasurementDataType>();
    dt->SetDescriptor(Descriptor);
    dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Type ") + Descriptor);
    dt->SetOptions(Options);
    return dt;
}

// Puts a sub data type under the parent's group of that name and makes the group if there is none
// yet. C02 and C03 thus share one "Parts" group. Each sub data type gets a single numeric
// parameter, VAL in group S1.
inline TYClass_MeasurementDataType* AddSub(TYClass_MeasurementDataType& Parent, const QString& GroupName,
                                           const QString& Descriptor)
{
    TYClass_MeasurementDataTypeGroups* groups = Parent.MeasurementDataTypeGroups();
    TYClass_MeasurementDataTypeGroup* group = nullptr;
    for (int i = 0; i < groups->Count(); ++i)
        if (groups->Group(i)->Name() == GroupName) group = groups->Group(i);
    if (!group) {
        group = groups->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        group->SetName(GroupName);
        // The GUID is derived from the name, "{G-Parts}" for example, so tests can expect a fixed
        // value; two groups of the same name under different parents would share it.
        group->SetGUID(QStringLiteral("{G-") + GroupName + QLatin1Char('}'));
    }
    TYClass_MeasurementDataType* dt = AddDataType(*group->MeasurementDataTypes(), Descriptor);
    AddGroup(*dt, QStringLiteral("S1"), {{"VAL", "N", 10, 2}});
    return dt;
}

inline constexpr quint32 OptionBit(TMeasurementDataTypeOptionBit Bit)
{
    // The enumerator is the position of the bit and not its mask: position 3 gives 8. It has to
    // stay below 32.
    return 1u << Bit;
}

inline QuarvoPtr<TYClass_MeasurementDescription> MakeSystemDescription()
{
    auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    TYClass_MeasurementDataType* w = AddDataType(*d->DataTypes(), QStringLiteral("W01"));
    AddGroup(*w, QStringLiteral("G1"), {{"PH", "N", 10, 2}, {"COND", "N", 10, 1}});
    AddGroup(*w, QStringLiteral("G2"), {{"NOTE", "C", 40, 0}});
    TYClass_MeasurementDataType* l =
        AddDataType(*d->DataTypes(), QStringLiteral("L01"),
                    OptionBit(mdtob_LDM) | OptionBit(mdtob_ExtendedParameters) |
                        OptionBit(mdtob_LabCondition) | OptionBit(mdtob_QualityCheck));
    AddGroup(*l, QStringLiteral("G1"), {{"NO3", "N", 10, 2}, {"REMARK", "C", 80, 0}, {"SEEN", "D", 10, 0}});
    TYClass_MeasurementDataType* c = AddDataType(*d->DataTypes(), QStringLiteral("C01"));
    AddGroup(*c, QStringLiteral("G1"), {{"DEPTH", "N", 10, 2}});
    // C04 hangs below C02 and not below C01, which gives the tests a tree two groups deep.
    TYClass_MeasurementDataType* c2 = AddSub(*c, QStringLiteral("Parts"), QStringLiteral("C02"));
    AddSub(*c, QStringLiteral("Parts"), QStringLiteral("C03"));
    AddSub(*c2, QStringLiteral("Deep"), QStringLiteral("C04"));
    // The GUIDs are set only when the tree is complete, so the walk reaches the sub data types
    // too. C04 gets "{DT-C04}"; returning true lets the walk go on.
    for (int i = 0; i < d->DataTypes()->Count(); ++i)
        d->DataTypes()->DataType(i)->ForEachInTree([](TYClass_MeasurementDataType& dt) {
            dt.SetGUID(QStringLiteral("{DT-") + dt.Descriptor() + QLatin1Char('}'));
            return true;
        });
    auto* gwm = d->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    gwm->SetDescriptor(QStringLiteral("GWM"));
    gwm->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Groundwater"));
    // The measuring-point type lists the sub data types by name as well, not just the three roots.
    for (const char* desc : {"W01", "L01", "C01", "C02", "C03", "C04"})
        gwm->DataTypes()->AddString(QString::fromLatin1(desc));
    return d;
}

// The database with the measurement service over MakeSystemDescription.
class MeasurementsDatabaseTestBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
    }
    void InstallService() override
    {
        // The description must be in place before the service is registered, and the service
        // receives only a raw pointer; the fixture remains the owner.
        system = MakeSystemDescription();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(system.get());
        RegisterQuarvoMeasurementDatabaseServices();
    }
    void RemoveService() override
    {
        // Unregistering comes first, so that no registered service is left without its
        // description.
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
    }

    int SystemRows(const QString& Descriptor, const QString& Where = QString(),
                   const QVariantMap& Params = {})
    {
        return Count(db->SQL_GetTableName(Descriptor), Where, Params);
    }
    TYClass_MeasurementDescription& Description()
    {
        return *dynamic_cast<TYClass_MeasurementDescription*>(db->MeasurementDescription());
    }
    // The data type as the program describes it; DatabaseType gives the one the open database
    // holds. Both search the whole tree, so "C04" is found like a root.
    TYClass_MeasurementDataType* SystemType(const char* Descriptor)
    {
        return system->DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(Descriptor));
    }
    TYClass_MeasurementDataType* DatabaseType(const char* Descriptor)
    {
        return Description().DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(Descriptor));
    }
    // Brings a data type of the program description into the database and links it to the
    // measuring-point type GWM.
    bool Add(const char* Descriptor, quint32 Options = 0)
    {
        return MEASUREMENTS_ROOT_AddDataType(*db, SystemType(Descriptor), Options, {},
                                             {QStringLiteral("GWM")});
    }
    // The columns of a table as its catalogue lists them; none when it is missing.
    QuarvoPtr<TYClass_TableStructure> Columns(const QString& Name)
    {
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        if (Exists(Name)) Link().CreateTabStructureFromTable(Table(Name), s.get());
        return s;
    }
    void Reopen()
    {
        // ASSERT_TRUE can only stand in a function returning void, and its failure leaves this
        // function only: the calling test goes on.
        db->QuarvoClose();
        ASSERT_TRUE(db->QuarvoOpen());
    }
    void DropTables() override
    {
        // Each data type is combined with all five table suffixes, whichever kind it is, for
        // example MES_W01TAB01 and MES_W01VAL01: 7 times 5 makes 35 names. X01 is not in the
        // description but is cleaned up too.
        QStringList names;
        for (const char* dt : {"W01", "L01", "C01", "C02", "C03", "C04", "X01"})
            for (const char* suffix : {"TAB01", "TAB02", "VAL01", "TXT01", "DAT01"})
                names.append(QStringLiteral("MES_") + QString::fromLatin1(dt) + QString::fromLatin1(suffix));
        DropTablesAndSystemTables(names);
    }

    // Must stay alive for as long as the service is registered; RemoveService clears the pointer
    // to it before the fixture is destroyed.
    QuarvoPtr<TYClass_MeasurementDescription> system;
};

class MeasurementsDatabaseTest : public DatabaseTest::OnNewSQLiteFile<MeasurementsDatabaseTestBase> {};
class MeasurementsDatabaseSystems : public DatabaseTest::OnSystemUnderTest<MeasurementsDatabaseTestBase> {};

}  // namespace MeasurementsDatabaseTesting
