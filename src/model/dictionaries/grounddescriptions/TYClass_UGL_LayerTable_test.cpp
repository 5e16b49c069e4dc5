/*
 * Checks the layer table, the selection by depth and the tables derived for a graphic against
 * small ground descriptions built in memory. The fixture sets up a standard with two properties
 * and one ground type, and its helpers add values, sub-layers, samples and structures. Each test
 * calls Load() before it creates boreholes, then runs the code under test and compares records,
 * layers or texts with expected values. The host of the fixture stands in for the object: it
 * supplies structures and the sample table and keeps the derived tables for inspection.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"

namespace {

// The properties and the ground type are added in the constructor, so they are in the standard
// before a test calls Load(). A test that needs description types adds them before Load() as well.
class UGLLayerTableTest : public GroundDescriptionTest::TUGLObjectFixture {
protected:
    UGLLayerTableTest()
    {
        AddProperty(*Standard, 1, "Art");
        AddProperty(*Standard, 2, "Farbe");
        AddGroundType(*Standard, 2, "Boden", {1, 2});
    }
    // Fills both properties of ground type 2. The ground type and the found properties are used
    // unchecked, so the type must be set and its properties prepared first, and the standard must
    // define properties 1 and 2.
    static void SetValues(TYClass_UGL_Description& Description, const char* Art, const char* Farbe)
    {
        TYClass_UGL_GroundType* type = Description.MainGroundType();
        type->SetGroundTypeID(2);
        type->PrepareNeededProperties(2, false);
        type->FindProperty(1)->SetPropValue(QString::fromUtf8(Art));
        type->FindProperty(2)->SetPropValue(QString::fromUtf8(Farbe));
    }
    // Adds a sub-layer with both depths defined. A test that needs an open end switches the flag
    // off on the returned sub-layer.
    static TYClass_UGL_SubLayer* AddSub(TYClass_UGL_Layer& Layer, double Top, double Bottom)
    {
        auto* sub = Layer.UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        sub->SetAtDefined(false);
        sub->SetTop(Top);
        sub->SetTopDefined(true);
        sub->SetBottom(Bottom);
        sub->SetBottomDefined(true);
        return sub;
    }
    // Top and Bottom are depths in the borehole, while layers added to the sample afterwards count
    // from its top.
    static TYClass_UGL_Sample* AddSample(TYClass_UGL_Borehole& B, const char* INVID, double Top,
                                         double Bottom)
    {
        auto* s = B.SampleData()->UGL_Samples()->AddClassToCollection<TYClass_UGL_Sample>();
        s->SetINVID(QString::fromLatin1(INVID));
        s->SampleTop = Top;
        s->SampleBottom = Bottom;
        return s;
    }
    // A structure under the descriptor in the object, with the fields given.
    TYClass_TableStructure* ObjectStructure(const QString& Descriptor, const QStringList& Fields)
    {
        QuarvoPtr<TYClass_TableStructure> s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        for (const QString& f : Fields)
            s->FieldDefs()->AddTextFieldDef(f, 40);
        // The pointer is taken before the move, since the host owns the structure from then on and
        // the local owner is empty.
        TYClass_TableStructure* raw = s.get();
        Host.OwnStructures[Descriptor] = std::move(s);
        return raw;
    }
};

// Two layers and three sub-layers must give five records, each layer directly followed by its own
// sub-layers.
TEST_F(UGLLayerTableTest, LayerTableRecordsCarryIDsCountersValuesAndTags)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Layer* first = AddLayer(*b->LayerData(), 4.0);
    TYClass_UGL_Layer* second = AddLayer(*b->LayerData(), 6.0);
    SetValues(*first->UGL_Description(), "Ton", "");
    // The layer has the value "Ton" and becomes interbedded afterwards. Its record must still show
    // no property values, which proves that the code withholds them and not that they are missing.
    first->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
    first->UGL_Description()->CheckGroundTypeCount();
    AddSub(*first, 1.0, 2.0);
    TYClass_UGL_SubLayer* withValues = AddSub(*first, 2.0, 3.0);
    // This sub-layer is open at the bottom: its 3.5 must not reach the table.
    AddSub(*first, 3.0, 3.5)->SetBottomDefined(false);
    // This sub-layer is interbedded too, but its values must be written, unlike those of the main
    // layer.
    withValues->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
    withValues->UGL_Description()->CheckGroundTypeCount();
    SetValues(*withValues->UGL_Description(), "Sand", "grau");
    SetValues(*second->UGL_Description(), "Kies", "");

    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    b->LayerData()->CreateQuarvoLayerTable(*table);
    // Stops the test on a wrong count, because the loop below reads the five records by index
    // without a null check.
    ASSERT_EQ(table->RecordCount(), 5);
    const int id = table->FindFieldIndex(QStringLiteral("LAYERID"));
    const int counter = table->FindFieldIndex(QStringLiteral("LAYERCNTR"));
    const int from = table->FindFieldIndex(QStringLiteral("DEPTHFROM"));
    const int to = table->FindFieldIndex(QStringLiteral("DEPTHTO"));
    // The name combines standard 3 and property 1, both padded to four digits.
    const int art = table->FindFieldIndex(QStringLiteral("UGL_0003_0001"));
    const int farbe = table->FindFieldIndex(QStringLiteral("UGL_0003_0002"));
    ASSERT_GE(art, 0);
    struct TRow {
        const char* ID;
        const char* Counter;
        const char* From;
        const char* To;
        const char* Art;
        const char* Farbe;
        const TY_Quarvo* Tag;
    };
    // An empty string stands for a cell that was not written. The main layers have no DEPTHFROM,
    // and the last sub-layer has no DEPTHTO.
    const TRow rows[] = {
        {"0", "0", "", "4.00", "", "", first->UGL_Description()},  // interbedded: no values
        {"0", "1", "1.00", "2.00", "", "", first->UGL_SubLayers()->SubLayer(0)->UGL_Description()},
        {"0", "2", "2.00", "3.00", "Sand", "grau", withValues->UGL_Description()},
        {"0", "3", "3.00", "", "", "", first->UGL_SubLayers()->SubLayer(2)->UGL_Description()},
        {"1", "0", "", "6.00", "Kies", "", second->UGL_Description()},
    };
    for (int r = 0; r < 5; ++r) {
        const TYClass_Record* record = table->GetRecord(r);
        EXPECT_EQ(record->GetValue(id), QLatin1String(rows[r].ID)) << r;
        EXPECT_EQ(record->GetValue(counter), QLatin1String(rows[r].Counter)) << r;
        // The comma is replaced so that the comparison holds with either decimal separator.
        EXPECT_EQ(record->GetValue(from).replace(u',', u'.'), QLatin1String(rows[r].From)) << r;
        EXPECT_EQ(record->GetValue(to).replace(u',', u'.'), QLatin1String(rows[r].To)) << r;
        EXPECT_EQ(record->GetValue(art), QString::fromUtf8(rows[r].Art)) << r;
        EXPECT_EQ(record->GetValue(farbe), QString::fromUtf8(rows[r].Farbe)) << r;
        // Compares the identity of the description objects, so a tag that pointed to an equal copy
        // would fail.
        EXPECT_EQ(record->QuarvoTag, rows[r].Tag) << r;
    }
}

// The layers reach from 0 to 2 and from 2 to 5. The expressions read the ground unit and the
// description, which also checks that the fixed positions in FillOutLayerRecord fit the field
// names.
TEST_F(UGLLayerTableTest, SelectionAtADepthReadsTheMainLayer)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    AddLayer(*b->LayerData(), 2.0, "Sand")->SetGroundUnit(QStringLiteral("Q"));
    AddLayer(*b->LayerData(), 5.0, "Ton")->SetGroundUnit(QStringLiteral("T"));
    struct TCase {
        const char* Expression;
        double Depth;
        bool Expected;
    };
    // Depth 1.0 meets the first layer and 3.0 the second. At 5.0, exactly the bottom of the
    // deepest layer, no layer is found any more, so even the expression that fits "Ton" gives
    // false.
    const TCase cases[] = {
        {"$GROUNDUNIT$ = 'Q'", 1.0, true},  {"$GROUNDUNIT$ = 'Q'", 3.0, false},
        {"$DADORIVU$ = 'Ton'", 3.0, true},  {"$DADORIVU$ = 'Ton'", 5.0, false},  // below the deepest layer
        {"$DADORIVU$ = 'Ton'", 9.0, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(b->CalulateLayerSelection(QString::fromLatin1(c.Expression), c.Depth), c.Expected)
            << c.Expression << " at " << c.Depth;
}

TEST_F(UGLLayerTableTest, PreparingForAGraphicAddsTheFieldsOnceAndTheSampleLog)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    // The structure starts without UNITSYMBOL, so the preparation has to add the field itself.
    ObjectStructure(QStringLiteral("GEOLAY"), {QStringLiteral("LOCID")});
    TYClass_UGL_Sample* one = AddSample(*b, "S1", 1.0, 2.0);
    AddLayer(*one->LayerData(), 1.0, "A");
    TYClass_UGL_Sample* two = AddSample(*b, "S2", 3.0, 4.5);
    AddLayer(*two->LayerData(), 0.5, "B");
    AddLayer(*two->LayerData(), 1.5, "C");
    // This sample starts at 4.0, inside S2, which reaches to 4.5. Its layer D from 4 to 5 must
    // appear in the log only from 4.5 on.
    TYClass_UGL_Sample* overlapping = AddSample(*b, "S3", 4.0, 5.0);
    AddLayer(*overlapping->LayerData(), 1.0, "D");

    QuarvoPtr<TYClass_Table> samples = TY_Quarvo::CreateRoot<TYClass_Table>();
    samples->SetDataDescriptor(QStringLiteral("SAMPLES"));
    // INVID has to be the third field, since the code under test reads it at position 2.
    for (const char* f : {"LOCID", "RECID", "INVID"})
        samples->GetTableStructure()->FieldDefs()->AddTextFieldDef(QLatin1String(f), 40);
    // The order differs from that of the samples, so texts assigned by position would be noticed.
    // S9 has no sample and S3 has no record; neither may disturb the others.
    for (const char* invid : {"S2", "S1", "S9"})
        samples->AppendRecord()->SetValue(2, QLatin1String(invid));
    Host.Samples = samples.get();

    // The second round shows that a repeated preparation does not add the field again.
    for (int round = 0; round < 2; ++round)
        GD->GObjectClassData_PrepareForGraphic(nullptr, QString());
    int unitSymbols = 0;
    const TYClass_FieldDefs* fields = Host.ObjectStructure(QStringLiteral("GEOLAY"))->FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (fields->Field(i)->Field_Name() == QLatin1String("UNITSYMBOL")) ++unitSymbols;
    EXPECT_EQ(unitSymbols, 1);

    // The entry lists the descriptor, the display name, the source descriptor and the three
    // numbers passed on registration. The borehole has index 0, so the plain log is registered
    // first.
    ASSERT_EQ(Host.AddedStructures.first(),
              QStringLiteral("%Y1SMPGD|Sample ground descriptions|GEOLAY|1281|9|40"));
    auto* log =
        QuarvoCast<TYClass_UGL_Borehole>(Host.Tables[QStringLiteral("%Y1SMPGD")]->GetTableClassData());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->FSampleGD_Config_Descriptor, QStringLiteral("GEOLAY"));
    EXPECT_EQ(log->StandardID(), 3);
    // The first round's log (the second appends again to the same table).
    QStringList shape;
    // The gaps before S1 and between S1 and S2 add two empty layers to the four copied ones, which
    // makes six for one round.
    for (int l = 0; l < 6 && l < log->LayerData()->LayerCount(); ++l) {
        const TYClass_UGL_Layer* layer = log->LayerData()->Layer(l);
        shape << QStringLiteral("%1-%2%3")
                     .arg(layer->Top())
                     .arg(layer->Bottom())
                     .arg(layer->RuntimeEmptySampleLayer ? QStringLiteral(" empty")
                                                         : u' ' + layer->Description());
    }
    EXPECT_EQ(shape, QStringList({"0-1 empty", "1-2 A", "2-3 empty", "3-3.5 B", "3.5-4.5 C", "4.5-5 D"}));

    const int description = samples->FindFieldIndex(QStringLiteral("%SMPDESC"));
    ASSERT_GE(description, 0);
    // Record 0 is S2, whose two layer texts are joined into one.
    EXPECT_EQ(samples->GetRecord(0)->GetValue(description), QStringLiteral("B. C."));
    EXPECT_EQ(samples->GetRecord(1)->GetValue(description), QStringLiteral("A."));
    EXPECT_TRUE(samples->GetRecord(2)->GetValue(description).isEmpty());
}

// Both boreholes have a sample S1 and so compete for the same record. The text found there tells
// which of them wrote it.
TEST_F(UGLLayerTableTest, TheExportsDescriptionTypeChoosesTheWritingBorehole)
{
    AddDescriptionType(*Standard, "Field", "FIELD");
    AddDescriptionType(*Standard, "Lab", "LAB");
    Load();
    ObjectStructure(QStringLiteral("GEOLAY"), {QStringLiteral("LOCID")});
    TYClass_UGL_Borehole* field = NewBorehole();
    TYClass_UGL_Borehole* lab = NewBorehole();
    // New boreholes receive the description types in turn. The test depends on the second one
    // being LAB, so this is checked before anything is built on it.
    ASSERT_EQ(lab->DescriptionTypeMacro(), QStringLiteral("LAB"));
    AddLayer(*AddSample(*field, "S1", 0, 1)->LayerData(), 1.0, "field text");
    AddLayer(*AddSample(*lab, "S1", 0, 1)->LayerData(), 1.0, "lab text");
    QuarvoPtr<TYClass_Table> samples = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* f : {"LOCID", "RECID", "INVID"})
        samples->GetTableStructure()->FieldDefs()->AddTextFieldDef(QLatin1String(f), 40);
    samples->AppendRecord()->SetValue(2, QStringLiteral("S1"));
    Host.Samples = samples.get();
    struct TCase {
        const char* Choice;
        const char* Expected;
    };
    // Without a choice the first borehole writes the sample table. With LAB the second one writes
    // although it is not the first, and it replaces the text left by the case before, as the
    // sample table is kept.
    for (const TCase& c : {TCase{"", "field text."}, TCase{"LAB", "lab text."}}) {
        Host.ExportChoice = QString::fromLatin1(c.Choice);
        // The derived tables are dropped so that the second case does not append to the logs of
        // the first.
        Host.Tables.clear();
        GD->GObjectClassData_PrepareForGraphic(nullptr, QString());
        EXPECT_EQ(samples->GetRecord(0)->GetValue(samples->FindFieldIndex(QStringLiteral("%SMPDESC"))),
                  QLatin1String(c.Expected))
            << c.Choice;
    }
    // The borehole with the type LAB also gets a log of its own, beside the plain one.
    EXPECT_TRUE(Host.Tables.count(QStringLiteral("%Y1SMPGD:LAB")));
}

}  // namespace
