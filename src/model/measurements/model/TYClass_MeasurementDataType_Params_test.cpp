// Questions and reductions over the parameters of a data type and its tree:
// extra properties, laboratories, reserved names, dictionaries and the
// parameters a workbook import brings.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Checks parameter queries and reductions against a small tree that SetUp builds anew for each
// test. The root CHE holds NO3 and PH in group G1 and SELECT in G2; below it lies CH2, which
// starts without parameters. Add puts further parameters into either data type, and tests use it
// to tell answers for one data type from answers for the tree. Many expected counts and indexes
// follow from this layout, so a change in SetUp reaches into most of the tests.
class MeasurementParameterQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registrations come before CreateRoot and AddClassToCollection, which create objects
        // of the registered classes.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        dt = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QStringLiteral("CHE"));
        dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Chemistry"));
        Add(*dt, QStringLiteral("G1"), QStringLiteral("NO3"), QStringLiteral("Nitrate"),
            QStringLiteral("CAS=14797-55-8"), QStringLiteral("LAB1,LAB2"));
        // PH has no CAS property and just one laboratory, so it is the one that property
        // reductions drop and that a search for LAB1 misses.
        Add(*dt, QStringLiteral("G1"), QStringLiteral("PH"), QStringLiteral("pH value"), QString(),
            QStringLiteral("LAB2"));
        // SELECT is a reserved name, has the short CAS value 1 for the uniqueness cases and
        // belongs to no laboratory. Being alone in G2, it also shows what becomes of a group that
        // loses its last parameter.
        Add(*dt, QStringLiteral("G2"), QStringLiteral("SELECT"), QStringLiteral("Selected"),
            QStringLiteral("CAS=1"), QString());
        // Data types do not hang directly below one another: a data type group lies between parent
        // and child.
        auto* group =
            dt->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        sub = group->MeasurementDataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        sub->SetDescriptor(QStringLiteral("CH2"));
        sub->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Empty part"));
    }

    // Adds a numeric parameter and creates its group on first use, so the calls in SetUp need no
    // separate step for groups.
    static void Add(TYClass_MeasurementDataType& ADataType, const QString& AGroup, const QString& AName,
                    const QString& ALong, const QString& AProperties, const QString& ALabs)
    {
        TYClass_MeasurementParameterGroups* groups = ADataType.MeasurementParameterGroups();
        TYClass_MeasurementParameterGroup* g = groups->GROUPS_FindGroup(AGroup);
        if (!g) {
            g = groups->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            g->SetDescriptor(AGroup);
        }
        TYClass_FieldDef* f = g->ParamDefs()->AddField(AName, QStringLiteral("N"), 10, 2, ALong);
        f->SetField_Grp(AGroup);
        // Here the definition is already in the group, so the count needs no plus one: NO3 gets 1,
        // PH gets 2, and SELECT, first in its own group, gets 1.
        f->SetField_Cnt(quint16(g->ParamCount()));
        f->SetField_Prp(AProperties);
        f->SetField_Lab(ALabs);
        ADataType.MESPARAM_Changed();
    }

    QuarvoPtr<TYClass_MeasurementDataType> dt;
    // Points into the tree owned by dt and is valid only as long as that lives.
    TYClass_MeasurementDataType* sub = nullptr;
};

// The questions come first and the reductions last, because the reductions take away parameters
// that the questions rely on.
TEST_F(MeasurementParameterQueries, PropertiesLongNamesAndLaboratories)
{
    // The old entry must be gone afterwards, which shows that the list is replaced and not
    // extended.
    QStringList list{QStringLiteral("old")};
    dt->MESPARAM_DATTYPE_GetByProperty(QStringLiteral("CAS"), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("NO3,14797-55-8"), QStringLiteral("SELECT,1")}));

    struct TCase {
        const char* Field;
        const char* Value;
        bool Unique;
    };
    // PH may not take 1, as SELECT has it, while SELECT may keep its own. The value 2 is free, and
    // an empty value or field name counts as unique.
    for (const TCase& c : {TCase{"PH", "1", false}, TCase{"SELECT", "1", true}, TCase{"PH", "2", true},
                           TCase{"PH", "", true}, TCase{"", "1", true}})
        EXPECT_EQ(dt->MESPARAM_DATTYPE_PropertyIsUnique(QString::fromLatin1(c.Field), QStringLiteral("CAS"),
                                                        QString::fromLatin1(c.Value)),
                  c.Unique)
            << c.Field << " " << c.Value;
    // The capitals show that case is ignored. In the next check NO3 is compared with the others
    // but not with itself.
    EXPECT_FALSE(dt->MESPARAM_DATTYPE_FieldLongIsUnique(QStringLiteral("PH"), QStringLiteral("NITRATE")));
    EXPECT_TRUE(dt->MESPARAM_DATTYPE_FieldLongIsUnique(QStringLiteral("NO3"), QStringLiteral("Nitrate")));
    EXPECT_TRUE(dt->MESPARAM_DATTYPE_FieldLongIsUnique(QString(), QStringLiteral("Nitrate")));
    // Without a program description no data type of it has the property.
    EXPECT_FALSE(dt->MESPARAM_DATTYPE_HasProperty(QStringLiteral("CAS")));

    // One name for each outcome: NO3 belongs to LAB1, PH only to LAB2, SELECT to none, and X is
    // not a parameter at all. The laboratory is asked for in small letters and still matches.
    QStringList names{QStringLiteral("NO3"), QStringLiteral("PH"), QStringLiteral("SELECT"),
                      QStringLiteral("X")};
    dt->MESPARAM_DATATYPE_ReduceListByLabor(names, QStringLiteral("lab1"));
    EXPECT_EQ(names, QStringList{QStringLiteral("NO3")});

    // CHE has three parameters, so the walk passes it and reports CH2 by its display name, not its
    // descriptor.
    EXPECT_EQ(dt->MESPARAM_COMPLEX_WithoutParameters(), QStringLiteral("Empty part"));
    // NO3 and SELECT carry CAS and stay, PH goes: three parameters become two. The field list
    // below then leaves NO3 alone.
    dt->MESPARAM_DATTYPE_ReduceOnProperty(QStringLiteral("CAS"));
    EXPECT_EQ(dt->MESPARAM_DATATYPE_Count(), 2);
    EXPECT_FALSE(dt->MESPARAM_DATTYPE_HasField(QStringLiteral("PH")));
    auto keep = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    keep->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2);
    dt->MESPARAM_DATTYPE_ReduceOnFieldDefs(keep.get());
    EXPECT_EQ(dt->MESPARAM_DATATYPE_Count(), 1);
    // G2 lost its only parameter and went with it.
    EXPECT_EQ(dt->MeasurementParameterGroups()->Count(), 1);
}

TEST_F(MeasurementParameterQueries, ReservedNamesAreListedWithTheMessage)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // A second reserved name one level down shows that the search covers the tree. CHE is visited
    // first, so SELECT has index 0 and ORDER index 1.
    Add(*sub, QStringLiteral("S1"), QStringLiteral("ORDER"), QStringLiteral("Order"), QString(), QString());
    dt->MESPARAM_COMPLEX_GetFieldsWithReservedName(fields.get());
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("ORDER"));
    EXPECT_EQ(dt->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage(),
              GetResString(5222) + QStringLiteral(":\n\nSelected :   SELECT\nOrder :   ORDER"));
    QString caption, message;
    // False means there is something to warn about. The warning uses the same lines as the message
    // above but has its own caption and closing texts.
    EXPECT_FALSE(dt->CheckClassWarning(caption, message));
    EXPECT_EQ(caption, GetResString(6291));
    EXPECT_EQ(message, QStringLiteral("Selected :   SELECT\nOrder :   ORDER\n") + GetResString(5223) +
                           QStringLiteral("\n\n") + GetResString(5226));
    // Both reserved names have to go, ORDER with the groups of CH2 and SELECT by its name, before
    // the message can be empty.
    sub->MeasurementParameterGroups()->FreeAll();
    dt->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(QStringLiteral("SELECT"));
    EXPECT_TRUE(dt->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage().isEmpty());
    // Cleared so that the last check proves the caption is left alone when there is no warning.
    caption.clear();
    EXPECT_TRUE(dt->CheckClassWarning(caption, message));
    EXPECT_TRUE(caption.isEmpty());
}

// The rows run one after another on the same data type, so each one sees the groups and parameters
// that earlier rows created.
TEST_F(MeasurementParameterQueries, AWorkbookFindsOrAddsItsGroupsAndParameters)
{
    struct TCase {
        const char* Group;
        const char* Field;
        bool Known;
        int Counter;
    };
    // PH is known and keeps counter 2 even when asked for in G9, which it does not belong to. TEMP
    // is the third in G1 after NO3 and PH, and COND the first in the new G8.
    for (const TCase& c : {TCase{"G1", "PH", true, 2}, TCase{"G9", "PH", true, 2},
                           TCase{"G1", "TEMP", false, 3}, TCase{"G8", "COND", false, 1}}) {
        SCOPED_TRACE(c.Field);
        const int before = dt->MESPARAM_DATATYPE_Count();
        TYClass_FieldDef* f =
            dt->ImportFromXLSGetFieldDefAndGroup(QString::fromLatin1(c.Group), QString::fromLatin1(c.Field));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Field_Name(), QString::fromLatin1(c.Field));
        EXPECT_EQ(dt->MESPARAM_DATATYPE_Count(), before + (c.Known ? 0 : 1));
        EXPECT_EQ(f->Field_Cnt(), c.Counter);
        // Holds for the G9 row too: the group is created although the known parameter stays in G1.
        EXPECT_NE(dt->MeasurementParameterGroups()->GROUPS_FindGroup(QString::fromLatin1(c.Group)), nullptr);
    }
    EXPECT_EQ(dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("COND"))->Field_Grp(), QStringLiteral("G8"));
}

// Each level gets its own dictionary, NIT in CHE and BOD in CH2. DICT_Need on CHE must not see
// BOD, whereas the list and the renaming reach both levels.
TEST_F(MeasurementParameterQueries, DictionariesOfTheTree)
{
    dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"))->SetField_Dic(QStringLiteral("NIT"));
    Add(*sub, QStringLiteral("S1"), QStringLiteral("SOIL"), QStringLiteral("Soil"), QString(), QString());
    sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("BOD"));
    EXPECT_TRUE(dt->DICT_Need(QStringLiteral("NIT")));
    EXPECT_FALSE(dt->DICT_Need(QStringLiteral("BOD")));
    EXPECT_FALSE(dt->DICT_Need(QString()));
    QStringList list;
    dt->DICT_COMPLEX_GetList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("NIT"), QStringLiteral("BOD")}));
    dt->MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(QStringLiteral("BOD"), QStringLiteral("BO2"));
    EXPECT_EQ(sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("SOIL"))->Field_Dic(), QStringLiteral("BO2"));
}

TEST_F(MeasurementParameterQueries, OffsetFieldListsAndGridIndexes)
{
    // No parameter is marked as offset yet, so the three questions answer false, -1 and a null
    // pointer.
    EXPECT_FALSE(dt->MESPARAM_DATTYPE_HasOffsetField());
    EXPECT_EQ(dt->MESPARAM_DATTYPE_GetOffsetFieldIndex(), -1);
    EXPECT_EQ(dt->MESPARAM_DATTYPE_GetOffsetField(), nullptr);
    dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("SELECT"))->SetIsMesParamOffset(true);
    EXPECT_EQ(dt->MESPARAM_DATTYPE_GetOffsetFieldName(), QStringLiteral("SELECT"));
    // NO3, PH, SELECT after the eight record fields.
    EXPECT_EQ(dt->MESPARAM_DATTYPE_GetOffsetFieldIndex(), 10);
    EXPECT_EQ(dt->MESPARAM_DATTYPE_GetOffsetField(),
              dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("SELECT")));

    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // X is unknown and not counted. The result follows the order of the data type, so NO3 comes
    // before SELECT although it was asked for last.
    EXPECT_EQ(dt->MESPARAM_DATATYPE_FieldDefsByFieldList(
                  fields.get(), {QStringLiteral("SELECT"), QStringLiteral("X"), QStringLiteral("NO3")}),
              2);
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("NO3"));
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("SELECT"));

    const QStringList names{QStringLiteral("SELECT"), QStringLiteral("INVID"), QStringLiteral("X"),
                            QStringLiteral("PH")};
    // The 99 shows that indexes are appended. SELECT gives 10, INVID is a record field at 0, X is
    // left out and PH gives 9, in the order of the names.
    QList<int> grid{99};
    dt->MESPARAM_DATTYPE_BuildGridFields(names, grid);
    EXPECT_EQ(grid, (QList<int>{99, 10, 0, 9}));
    grid.clear();
    // With a group given, only PH remains: SELECT is in G2 and the record field INVID is left out
    // too. The small g1 still finds G1.
    dt->MESPARAM_DATTYPE_BuildGridFields(names, grid, QStringLiteral("g1"));
    EXPECT_EQ(grid, QList<int>{9});
    grid.clear();
    dt->MESPARAM_DATTYPE_BuildGridFields(names, grid, QStringLiteral("G7"));
    EXPECT_TRUE(grid.isEmpty());
}

TEST_F(MeasurementParameterQueries, StateIndexesAndUnitSymbolsTheCatalogueDoesNotKnow)
{
    Add(*sub, QStringLiteral("S1"), QStringLiteral("LEVEL"), QStringLiteral("Level"), QString(), QString());
    dt->MESPARAM_COMPLEX_SetStateIndexes(3);
    // Three parameters in CHE and one in CH2 make four; changing PH to 1 then leaves three.
    EXPECT_EQ(dt->MESPARAM_COMPLEX_CountStateIndexes(3), 4);
    dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->StateIndex = 1;
    EXPECT_EQ(dt->MESPARAM_COMPLEX_CountStateIndexes(3), 3);
    EXPECT_EQ(dt->MeasurementParameterGroups()->MESPARAM_CountStateIndexes(1), 1);

    QStringList protocol;
    // Without a unit catalogue nothing can be told.
    EXPECT_EQ(dt->COMPLEX_DetectUnknownUnitSymbols(protocol), 0);
    // The folder of the catalogue file is passed with a slash at its end, not the file itself.
    ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                      QLatin1Char('/')),
              nullptr);
    // Frees the unit system when the test ends, also when a failed assertion leaves it early, so
    // that later tests start without a catalogue again.
    struct TFreeUnits {
        ~TFreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    // The catalogue knows mg/l, so NO3 stays out of the protocol. One unknown symbol on each level
    // gives a total of 2 and one block for each data type.
    dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"))->SetField_Unit(QStringLiteral("mg/l"));
    dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Unit(QStringLiteral("zz/q"));
    sub->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("LEVEL"))->SetField_Unit(QStringLiteral("qq"));
    EXPECT_EQ(dt->COMPLEX_DetectUnknownUnitSymbols(protocol), 2);
    const QString header = GetResString(6420) + QLatin1Char(':');
    EXPECT_EQ(protocol, (QStringList{QString(), QString(80, QLatin1Char('_')), header, QStringLiteral("CHE"),
                                     QStringLiteral("PH [zz/q]"), QString(), QString(80, QLatin1Char('_')),
                                     header, QStringLiteral("CH2"), QStringLiteral("LEVEL [qq]")}));
}

}  // namespace
