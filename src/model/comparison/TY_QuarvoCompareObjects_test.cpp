// Comparing one linked pair of objects: general data, layer tables and
// layer versions become elements only where they differ.
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"

#include <gtest/gtest.h>

namespace {

// Fixture for comparing boreholes built in memory. The expected trees give the states as numbers,
// destination before source: 1/1 is equal, 3/3 differs on both sides, 4/6 exists in the
// destination alone, 6/4 in the source alone, and 0/0 is a group whose states are not set.
// Renumbering the enumeration breaks these texts although the comparison still works.
class ComparePairs : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        RegisterQuarvoComparisonClasses();
        BuildBorehole();
        // Layer depths in centimetres, named as the details name them.
        TYClass_FieldDef* depth = Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"))
                                      ->GetFieldDefs()
                                      ->FindFieldDef(QStringLiteral("DEPTH"));
        // The expected detail names depend on these two settings: a layer entered as 4 has to read
        // as "Depth: 4.00".
        depth->SetField_Dec(2);
        depth->SetField_Long(QStringLiteral("Depth"));
        for (auto [id, text] : {std::pair{2142, "General data"}, std::pair{1158, "Layer data"}})
            Texts.Set(quint16(id), QString::fromLatin1(text));
        // Created last, after the comparison classes are registered and the texts are in place;
        // the element names in the expected trees come from those texts.
        Processing = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareProcessing>();
    }
    // A borehole named Name with layers (depth, soil).
    QuarvoPtr<TYClass_QuarvoObject>
    Borehole(const char* Name, std::initializer_list<std::pair<const char*, const char*>> Layers,
             quint32 ID = 42)
    {
        // The ID applies to the object alone; the rows below carry 42 even for an object made with
        // 77. The comparison ignores the first two fields of a record, so this has no effect on
        // the results.
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BOH", "ABC123", ID);
        AddRow(*object->TABLES_TableNeeded(QStringLiteral("LOC")), {"ABC123", "42", Name});
        TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAY"));
        for (const auto& [depth, soil] : Layers)
            AddRow(*layers, {"ABC123", "42", depth, soil});
        return object;
    }
    // Gives one line per element below E, depth first, with two more spaces of indent per level,
    // so one string list checks names, states, order and nesting together.
    static QStringList Tree(const TYClass_QuarvoCompareElement& E, const QString& Indent = QString())
    {
        QStringList lines;
        for (int i = 0; i < E.ChildCount(); ++i) {
            const TYClass_QuarvoCompareElement* c = E.Child(i);
            lines << QStringLiteral("%1%2 %3/%4")
                         .arg(Indent, c->ElementName())
                         .arg(int(c->DestinationCompareState()))
                         .arg(int(c->SourceCompareState()));
            lines << Tree(*c, Indent + QStringLiteral("  "));
        }
        return lines;
    }
    // The pair is no element itself, so its top-level elements are written here and the overload
    // above adds what lies below them.
    static QStringList Tree(const TYClass_QuarvoCompareObject& Pair)
    {
        QStringList lines;
        for (int i = 0; i < Pair.ElementCount(); ++i) {
            const TYClass_QuarvoCompareElement* e = Pair.Element(i);
            lines << QStringLiteral("%1 %2/%3")
                         .arg(e->ElementName())
                         .arg(int(e->DestinationCompareState()))
                         .arg(int(e->SourceCompareState()));
            lines << Tree(*e, QStringLiteral("  "));
        }
        return lines;
    }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_QuarvoCompareProcessing> Processing;
};

TEST_F(ComparePairs, AnEqualPairGivesNoCompareObject)
{
    auto destination = Borehole("B1", {{"2.5", "S"}, {"4", "T"}});
    // The other object ID must not count as a difference, so the two sides get 42 and 77.
    auto source = Borehole("B1", {{"2.5", "S"}, {"4", "T"}}, 77);
    EXPECT_EQ(Processing->AddCompareObject(QStringLiteral("B1"), *destination, *source, QStringLiteral("B1")),
              nullptr);
    // The pair is added to the collection before anything is compared, so this checks that it was
    // taken out again and not just that null came back.
    EXPECT_EQ(Processing->CompareObjects()->Count(), 0);
}

// One changed general-data field, a layer bottom moved (2.50 to 2.60: layers
// pair by depth, so the moved one is one layer on each side) and a layer
// added: the elements say exactly that, and the details list it.
TEST_F(ComparePairs, TheDifferencesOfAPairAndTheirDetails)
{
    auto destination = Borehole("B1", {{"2.50", "S"}, {"4", "T"}});
    auto source = Borehole("B1 new", {{"2.60", "S"}, {"4", "T"}, {"6", "G"}}, 77);
    TYClass_QuarvoCompareObject* pair =
        Processing->AddCompareObject(QStringLiteral("B1"), *destination, *source, QStringLiteral("B1 new"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->DestObjectID(), 42);
    EXPECT_EQ(pair->SourceObjectID(), 77);
    // The layer group reads 0/0 because it only gathers children; the table below it carries the
    // states. The LAY table has no details yet, as comparing a pair stops at the table level.
    EXPECT_EQ(Tree(*pair), (QStringList{"General data 3/3", "Layer data 0/0", "  LAY 3/3"}));
    auto* general = QuarvoCast<TYClass_QuarvoCompareElementRecord>(pair->Element(0));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->RecordType(), CmpRecType_GeneralData);
    auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(pair->Element(1)->Child(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ElementType(), CmpEl_DataTable);
    EXPECT_EQ(table->TableType(), 2);
    EXPECT_EQ(table->DestinationDescriptor(), u"LAY");

    // The table's details, by depth, and what stays once the equal go.
    TYClass_QuarvoCompareProcessing::BuildTableRecordElements(
        *table, *destination->TABLES_FindTable(QStringLiteral("LAY")),
        *source->TABLES_FindTable(QStringLiteral("LAY")));
    // Pairing yields 2.50, 4.00, 2.60, 6.00, destination records first and then what the source
    // has left; sorting by depth gives the order expected here. The equal layer at 4.00 is listed
    // too.
    EXPECT_EQ(Tree(*table),
              (QStringList{"Depth: 2.50 4/6", "Depth: 2.60 6/4", "Depth: 4.00 1/1", "Depth: 6.00 6/4"}));
    pair->RemoveSameElements();
    // Only the 1/1 record goes. The table keeps three children, so the second phase of the removal
    // does not touch it or its group.
    EXPECT_EQ(Tree(*table), (QStringList{"Depth: 2.50 4/6", "Depth: 2.60 6/4", "Depth: 6.00 6/4"}));
}

TEST_F(ComparePairs, ALayerVersionOnlyTheSourceHasIsAVersionElementWithItsMasterAndTable)
{
    auto destination = Borehole("B1", {{"4", "T"}});
    auto source = Borehole("B1", {{"4", "T"}}, 77);
    int index = 0;
    // Version 2 is created in the source alone, so both its master record and its table lack a
    // destination side.
    TYClass_Table* version = source->CATTABS_VersionNeeded(CatT_LayerDescription, 2, index);
    ASSERT_NE(version, nullptr);
    AddRow(*version, {"ABC123", "42", "2", "3.5"});
    TYClass_QuarvoCompareObject* pair =
        Processing->AddCompareObject(QStringLiteral("B1"), *destination, *source, QStringLiteral("B1"));
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->ElementCount(), 1);
    const TYClass_QuarvoCompareElement* group = pair->Element(0);
    ASSERT_EQ(group->ChildCount(), 1);
    auto* element = QuarvoCast<TYClass_QuarvoCompareElementTable>(group->Child(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ElementType(), CmpEl_LayerVersion);
    // The version element carries the type of the master table, 18; its layers hang below it as a
    // table element of their own.
    EXPECT_EQ(element->TableType(), 18);
    EXPECT_EQ(element->DestinationDescriptor(), u"S3SCHTIT");
    EXPECT_EQ(element->SourceLayerVersionDesc(), u"SV_V0002");
    ASSERT_NE(element->GetLayerVersionMasterRecord(), nullptr);
    EXPECT_EQ(element->GetLayerVersionMasterRecord()->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(element->GetLayerVersionMasterRecord()->SourceCompareState(), ccmpst_NewClass);
    ASSERT_NE(element->GetLayerVersionTable(), nullptr);
    EXPECT_EQ(element->GetLayerVersionTable()->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(element->GetLayerVersionTable()->SourceCompareState(), ccmpst_NewClass);

    // The same version on both sides compares equal: nothing is left.
    int other = 0;
    AddRow(*destination->CATTABS_VersionNeeded(CatT_LayerDescription, 2, other),
           {"ABC123", "42", "2", "3.5"});
    // Frees the first pair and its whole tree: pair, group and element dangle from here on and
    // must not be used again.
    Processing->CompareObjects()->FreeAll();
    EXPECT_EQ(Processing->AddCompareObject(QStringLiteral("B1"), *destination, *source, QStringLiteral("B1")),
              nullptr);
}

// The boreholes of the ground descriptions pair by their description types:
// one changed, one on each side only.
TEST_F(ComparePairs, BoreholesOfTheGroundDescriptionsPairByTheirDescriptionTypes)
{
    // Class data keeps GD, though of type 2, out of the comparison of plain layer tables and sends
    // it to the comparison by boreholes.
    Core("GD", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}})->GetDescription()->SetIsClassData(true);
    Defs->FindObjectType(QStringLiteral("BOH"))->CoreTableNames()->AddString(QStringLiteral("GD"));
    auto destination = Borehole("B1", {{"4", "T"}});
    auto source = Borehole("B1", {{"4", "T"}}, 77);
    auto describe = [](TYClass_QuarvoObject& Object,
                       std::initializer_list<std::pair<const char*, int>> Boreholes) {
        TYClass_Table* table = Object.TABLES_TableNeeded(QStringLiteral("GD"));
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
        ASSERT_NE(ground, nullptr);
        for (const auto& [macro, standard] : Boreholes) {
            auto* borehole = ground->UGL_Boreholes()->AddClassToCollection<TYClass_UGL_Borehole>();
            borehole->SetDescriptionTypeMacro(QString::fromLatin1(macro));
            borehole->SetStandardID(quint16(standard));
        }
    };
    // FIELD is equal on both sides, though at another position in the source, and so gives no
    // element. LAB differs in its standard, 1 against 2; OLD and NEW each exist on one side.
    describe(*destination, {{"FIELD", 1}, {"LAB", 1}, {"OLD", 1}});
    describe(*source, {{"LAB", 2}, {"FIELD", 1}, {"NEW", 1}});
    TYClass_QuarvoCompareObject* pair =
        Processing->AddCompareObject(QStringLiteral("B1"), *destination, *source, QStringLiteral("B1"));
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->ElementCount(), 1);
    const TYClass_QuarvoCompareElement* group = pair->Element(0);
    QStringList classes;
    for (int i = 0; i < group->ChildCount(); ++i) {
        auto* element = QuarvoCast<TYClass_QuarvoCompareElementClass>(group->Child(i));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->QuarvoClassID(), 539);
        EXPECT_EQ(element->Descriptor(), u"GD");
        classes << QStringLiteral("%1 %2/%3")
                       .arg(element->SearchID())
                       .arg(int(element->DestinationCompareState()))
                       .arg(int(element->SourceCompareState()));
    }
    // The order is that of the destination's boreholes, followed by those that only the source
    // has; nothing is sorted by name.
    EXPECT_EQ(classes, (QStringList{"LAB 3/3", "OLD 4/6", "NEW 6/4"}));
}

}  // namespace
