/*
 * Builds small table definitions in memory, fills objects from them and checks what an object does
 * with numbered layer versions, layer previews, samples, text replacement, ground units and links.
 * Each fixture first declares core structures and an object type, then NewObject makes objects of
 * that type. The tests write rows directly, call one of the object's LAYERS_, SAMPLES_ or TABLES_
 * methods and read the tables back. Values are mostly compared as text, so number formats such as
 * "10.00" count too. Many columns are addressed by position, which ties the tests to the field
 * order of the structures.
 */
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/LayersTestSupport.h"

#include <QFileInfo>

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

// The helpers take the object as an argument because some tests work with a source and a
// destination at once.
class LayerVersions : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        BuildBorehole();
    }
    // A version with its title and layers of these depths.
    static void AddVersion(TYClass_QuarvoObject& O, qint32 V, std::initializer_list<const char*> Depths,
                           const char* Group = "")
    {
        // CATTABS_VersionNeeded returns the layer table of version V and sets index to the row of
        // its title in the master table. The title can therefore be reached only after this call.
        int index = -1;
        TYClass_Table* layers = O.CATTABS_VersionNeeded(CatT_LayerDescription, V, index);
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on and
        // reports its own failures.
        ASSERT_TRUE(layers);
        TYClass_Table* titles = O.CATTABS_FindMasterTable(CatT_LayerDescription);
        // Written by position: column 3 of the title holds the group here, whereas the titles of
        // LayerVersionRanks hold it in column 4.
        titles->GetRecord(index)->SetValue(3, QString::fromLatin1(Group));
        for (const char* d : Depths) {
            TYClass_Record* r = layers->AppendObjectRecord(false);
            // Each layer carries its version number in column 2 and its depth in column 3. An
            // empty Depths list leaves a version that has a title and no layers.
            r->SetValueInt(2, V);
            r->SetValue(3, QString::fromLatin1(d));
        }
    }
    static int LayerCount(const TYClass_QuarvoObject& O, qint32 V)
    {
        // -1 means that the version has no layer table, 0 that the table exists but is empty.
        // Tests that care about the difference compare with 0 exactly.
        const TYClass_Table* t = O.TTABS_FindTempTable(CatT_LayerDescription, V);
        return t ? t->GetRecordCount() : -1;
    }
};

TEST_F(LayerVersions, CopyingAVersionWithoutLayersCopiesItsTitleOnly)
{
    auto object = NewObject("BOH");
    AddVersion(*object, 1, {}, "ERST");
    int index = -1;
    // Version 1 is the only one, so the copy gets number 2, and index receives its title row, 1,
    // counted from 0.
    EXPECT_EQ(object->LAYERS_CopyVersion(1, index), 2);
    const TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
    ASSERT_EQ(index, 1);
    const TYClass_Record* copy = titles->GetRecord(index);
    EXPECT_EQ(Value(copy, *titles, "INTV"), "2");
    // The group "ERST" stays with version 1 and is not copied. The two checks of
    // LAYERS_SEP3SchichtVersionIsERST below depend on this.
    EXPECT_EQ(Value(copy, *titles, "INTGRUPPE"), "");
    EXPECT_EQ(Value(copy, *titles, "INTNEU"), "2");
    EXPECT_EQ(Value(copy, *titles, "INTBASIS"), "0");
    // Accepts both a missing table (-1) and an empty one (0), as a version without layers may have
    // either.
    EXPECT_LE(LayerCount(*object, 2), 0);
    // There is no version 7, so nothing is copied and the result is -1 instead of a new number.
    EXPECT_EQ(object->LAYERS_CopyVersion(7, index), -1);

    // Versions 1 and 2 exist by now. The copy of version 3 becomes version 4 and, unlike the first
    // copy, has layers to take along: both of them.
    AddVersion(*object, 3, {"1.0", "2.0"});
    EXPECT_EQ(object->LAYERS_CopyVersion(3, index), 4);
    EXPECT_EQ(LayerCount(*object, 4), 2);
    EXPECT_EQ(object->LAYERS_GetSVVersionCount(), 4);
    EXPECT_TRUE(object->LAYERS_SEP3SchichtVersionIsERST(1));
    EXPECT_FALSE(object->LAYERS_SEP3SchichtVersionIsERST(2));
    // The long form "SV_V0003" is turned into the plain number without leading zeros. A version
    // that does not exist gives an empty string.
    EXPECT_EQ(object->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0003")), "3");
    EXPECT_EQ(object->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0009")), "");

    // Removal takes the four digits without the "SV_V" prefix. "0009" matches nothing and is
    // passed over, so the four versions become three.
    object->LAYERS_RemoveVersions({"0001", "0009"});
    EXPECT_EQ(object->LAYERS_GetSVVersionCount(), 3);
}

TEST_F(LayerVersions, TakingOverAVersionReplacesOrAdds)
{
    // The source gets its own identification so that the two objects are not the same location.
    auto source = NewObject("BOH", "SRC001", 1);
    AddVersion(*source, 1, {"1.0", "2.0"});
    AddVersion(*source, 2, {"5.0"});
    auto object = NewObject("BOH");
    AddVersion(*object, 1, {"0.5", "1.5", "3.0"});

    // The last argument says whether the layers are copied. With false, the three old layers are
    // still removed and the version is left empty, ready to be filled.
    EXPECT_EQ(object->LAYERS_KEBZ_AssignVersion(*source, QStringLiteral("0001"), false),
              TYClass_QuarvoObject::DestinationReplace);
    // The old layers are gone even without copying.
    EXPECT_EQ(LayerCount(*object, 1), 0);
    // Replacing keeps version 1 and its title, so the count does not grow.
    EXPECT_EQ(object->LAYERS_GetSVVersionCount(), 1);
    EXPECT_EQ(object->LAYERS_KEBZ_AssignVersion(*source, QStringLiteral("0001"), true),
              TYClass_QuarvoObject::DestinationReplace);
    // With copying switched on, the two layers of the source fill the table emptied before.
    EXPECT_EQ(LayerCount(*object, 1), 2);

    // The destination has no version 2 yet, so the same call now adds one instead of replacing.
    EXPECT_EQ(object->LAYERS_KEBZ_AssignVersion(*source, QStringLiteral("0002"), true),
              TYClass_QuarvoObject::DestinationAdd);
    EXPECT_EQ(LayerCount(*object, 2), 1);
    EXPECT_EQ(object->LAYERS_KEBZ_AssignVersion(*source, QStringLiteral("0009"), true),
              TYClass_QuarvoObject::SourceNotFound);
    // The new version takes the next number of the destination, not that of the source: version 2
    // arrives as 3, since 1 and 2 are taken.
    EXPECT_EQ(object->LAYERS_AddSourceVersion(*source, QStringLiteral("SV_V0002")), "SV_V0003");
    // Exactly 0 and not -1: the layer table of the new version exists, but no layers were copied
    // into it.
    EXPECT_EQ(LayerCount(*object, 3), 0);
}

TEST_F(LayerVersions, AnObjectWithoutTitleTableCountsOneVersion)
{
    Core("LOCP", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
    // The type lists a location and a layer table but no title table, so there is nowhere to look
    // up versions.
    Type("PLAIN", {"LOCP", "LAY"});
    auto object = NewObject("PLAIN");
    // Without titles the layers count as one version, yet that version has no name to be found.
    EXPECT_EQ(object->LAYERS_GetSVVersionCount(), 1);
    EXPECT_EQ(object->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0001")), "");
}

// Adds a second layer table, LAYC, whose rows can be components of a layer. LAYERID numbers the
// layers from 0; LAYERCNTR is 0 for the layer itself and 1 or more for its components.
class LayerPreviewAndSamples : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        BuildBorehole();
        LayerStructure("LAYC", 2, true,
                       {{"PRJ_ID", "C", 6},
                        {"LOCID", "N", 10},
                        {"DEPTHFROM", "N", 10},
                        {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10},
                        {"LAYERCNTR", "N", 10},
                        {"SOIL"}});
        Type("BOHC", {"LOC", "LAY", "SMP", "LAYC"});
    }
};

TEST_F(LayerPreviewAndSamples, APreviewScalesComponentsIntoThePreviewHeight)
{
    auto source = NewObject("BOHC");
    TYClass_Table* t = source->TABLES_TableNeeded(QStringLiteral("LAYC"));
    // The bottom of this first layer, 2.0, is the top of the next one, whose own row has no
    // DEPTHFROM.
    Row(*t, {{"DEPTHTO", "2.0"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
    Row(*t, {{"DEPTHTO", "4.0"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"SOIL", "main"}});
    Row(*t,
        {{"DEPTHFROM", "2.0"}, {"DEPTHTO", "3.0"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", "sub"}});
    auto preview = NewObject("BOHC", "030164", 9999);
    // Draws layer 1 of the source at a height of 10. The null argument is the place for a layer
    // collection, which is needed only for ground descriptions.
    preview->LAYERS_LayerPreview_Change(*source, QStringLiteral("LAYC"), QStringLiteral("LAYC"), nullptr, 1,
                                        10);
    const TYClass_Table* draw = preview->TABLES_FindTable(QStringLiteral("LAYC"));
    ASSERT_TRUE(draw);
    // Only layer 1 and its component arrive; layer 0 of the source is left out.
    ASSERT_EQ(draw->GetRecordCount(), 2);
    EXPECT_EQ(Value(draw->GetRecord(0), *draw, "SOIL"), "main");
    EXPECT_EQ(Value(draw->GetRecord(0), *draw, "DEPTHTO"), "10.00");
    EXPECT_EQ(Value(draw->GetRecord(1), *draw, "DEPTHFROM"), "0.00");
    // The layer reaches from 2.0 to 4.0 and the component ends at 3.0, halfway down: (3.0 - 2.0) /
    // (4.0 - 2.0) * 10 = 5.00.
    EXPECT_EQ(Value(draw->GetRecord(1), *draw, "DEPTHTO"), "5.00");
    // The first layer has no components: one record of the preview height.
    preview->LAYERS_LayerPreview_Change(*source, QStringLiteral("LAYC"), QStringLiteral("LAYC"), nullptr, 0,
                                        7.5);
    // The table is looked up again after the second change. One record instead of three shows that
    // a change replaces the earlier preview and does not append to it.
    draw = preview->TABLES_FindTable(QStringLiteral("LAYC"));
    ASSERT_EQ(draw->GetRecordCount(), 1);
    EXPECT_EQ(Value(draw->GetRecord(0), *draw, "DEPTHTO"), "7.50");
}

TEST_F(LayerPreviewAndSamples, APreviewHeightInMetresIsConvertedIntoTheDepthUnit)
{
    // The unit system is given the directory of the catalogue. QFileInfo::absolutePath() returns
    // it without a trailing slash, so one is added.
    ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                      QLatin1Char('/')),
              nullptr);
    // Frees the unit system in a destructor because a failed ASSERT returns from the middle of the
    // test. The objects made in the loop are destroyed before it.
    struct TFreeUnits {
        ~TFreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    // The height passed in is always 10 metres. With "cm" the layer must end at 1000.00 and the
    // component, which fills the upper half, at 500.00.
    const struct {
        const char* Unit;
        const char* Main;
        const char* ComponentTo;
    } cases[] = {
        {"cm", "1000.00", "500.00"},  // the component stays in the upper half
        {"m", "10.00", "5.00"},
        {"", "10.00", "5.00"},
        {"no unit", "10.00", "5.00"},  // not convertible: taken as it is
    };
    for (const auto& c : cases) {
        // The unit is changed in the shared definition, so this comes before the source and the
        // preview of the pass are created.
        Field(*Defs->FindDefinitionsCoreStructure(QStringLiteral("LAYC")), "DEPTHTO")
            ->SetField_Unit(QString::fromLatin1(c.Unit));
        auto source = NewObject("BOHC");
        TYClass_Table* t = source->TABLES_TableNeeded(QStringLiteral("LAYC"));
        Row(*t, {{"DEPTHTO", "2.0"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
        Row(*t, {{"DEPTHTO", "4.0"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}});
        Row(*t, {{"DEPTHFROM", "2.0"}, {"DEPTHTO", "3.0"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}});
        // A second component without DEPTHTO: an empty depth must not be scaled as if it were 0.
        Row(*t, {{"DEPTHFROM", "2.0"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}});
        auto preview = NewObject("BOHC", "030164", 9999);
        preview->LAYERS_LayerPreview_Change(*source, QStringLiteral("LAYC"), QStringLiteral("LAYC"), nullptr,
                                            1, 10);
        const TYClass_Table* draw = preview->TABLES_FindTable(QStringLiteral("LAYC"));
        ASSERT_TRUE(draw);
        // One layer and two components. The unit is added to each message to tell which case
        // failed.
        ASSERT_EQ(draw->GetRecordCount(), 3) << c.Unit;
        EXPECT_EQ(Value(draw->GetRecord(0), *draw, "DEPTHTO"), c.Main) << c.Unit;
        EXPECT_EQ(Value(draw->GetRecord(1), *draw, "DEPTHFROM"), "0.00") << c.Unit;
        EXPECT_EQ(Value(draw->GetRecord(1), *draw, "DEPTHTO"), c.ComponentTo) << c.Unit;
        // A component's empty depth stays empty.
        EXPECT_EQ(Value(draw->GetRecord(2), *draw, "DEPTHTO"), "") << c.Unit;
    }
}

TEST_F(LayerPreviewAndSamples, SamplesBelongToTheLayerTheyLieInTopExcluded)
{
    auto object = NewObject("BOHC");
    TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*layers, {{"DEPTH", "1.0"}});
    Row(*layers, {{"DEPTH", "2.0"}});
    TYClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SMP"));
    // The identification of each sample equals its depth, so the expected lists below can be read
    // as depths.
    for (const char* d : {"0", "1.0", "1.5", "2.0", "3.0"})
        Row(*samples, {{"INVID", d}, {"INVZBEG", d}, {"TESTTYPE", "K"}});
    // Accepts a null table and gives an empty list for it, since SAMPLES_CreateSampleList can
    // return null.
    const auto invids = [](const QuarvoPtr<TYClass_Table>& T) {
        QStringList out;
        for (int i = 0; T && i < T->GetRecordCount(); ++i)
            out << T->GetRecord(i)->GetValue(2);
        return out;
    };
    // Layer 0 reaches from 0 to 1.0. The sample at 0 lies on its top and is excluded; the one at
    // 1.0 lies on its bottom and belongs to it.
    EXPECT_EQ(invids(object->SAMPLES_CreateSampleList(QStringLiteral("LAY"), 0, -1)), QStringList({"1.0"}));
    // The sample at 1.0 is on the top of layer 1 and is not listed twice. The one at 3.0 lies
    // below the last layer and is in neither list.
    EXPECT_EQ(invids(object->SAMPLES_CreateSampleList(QStringLiteral("LAY"), 1, -1)),
              QStringList({"1.5", "2.0"}));
    // A layer number that does not exist gives null, not an empty table.
    EXPECT_EQ(object->SAMPLES_CreateSampleList(QStringLiteral("LAY"), 5, -1), nullptr);
    EXPECT_EQ(object->SAMPLES_CreateSampleList(5, 9, QString()), nullptr);
    TYClass_Record* found = nullptr;
    TYClass_TableStructure* structure = nullptr;
    EXPECT_TRUE(object->SAMPLES_FindSampleByInvID(QStringLiteral("1.5"), found, structure));
    // The same record as in the table, not a copy: the sample at 1.5 was the third one added.
    EXPECT_EQ(found, samples->GetRecord(2));
    EXPECT_FALSE(object->SAMPLES_FindSampleByInvID(QStringLiteral("7"), found, structure));
    EXPECT_EQ(object->SAMPLES_CreateDefaultTranslation(), "$INVZBEG$");
}

TEST_F(LayerPreviewAndSamples, SearchAndReplaceWithWildcardsAndReadOnlyFields)
{
    auto object = NewObject("BOHC");
    TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*layers, {{"DEPTH", "1"}, {"SOIL", "Fein Sand"}});
    Row(*layers, {{"DEPTH", "2"}});
    Row(*layers, {{"DEPTH", "3"}, {"SOIL", "Kies"}});
    // Starts as true so that the later EXPECT_FALSE passes only if a call has cleared it.
    bool readOnly = true;
    // "* *" asks for the empty values only: the blank of a value is no pattern.
    EXPECT_EQ(object->TABLES_SearchAndReplace(QStringLiteral("LAY"), QStringLiteral("SOIL"),
                                              QStringLiteral("* *"), QStringLiteral("Leer"), readOnly, true),
              1);
    // Only the second row, which has no SOIL, is filled. "Fein Sand" contains a blank and still
    // stays as it is.
    EXPECT_EQ(Column(*layers, 3), QStringList({"Fein Sand", "Leer", "Kies"}));
    EXPECT_EQ(object->TABLES_SearchAndReplace(QStringLiteral("LAY"), QStringLiteral("SOIL"),
                                              QStringLiteral("*"), QStringLiteral("Ton"), readOnly, true),
              3);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(Column(*layers, 3), QStringList({"Ton", "Ton", "Ton"}));
    // From here on the field refuses changes. "Ton" stands in all three rows, so the 0 below does
    // not come from a missing match; the flag tells the two cases apart.
    layers->FieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetIsReadOnly(true);
    EXPECT_EQ(object->TABLES_SearchAndReplace(QStringLiteral("LAY"), QStringLiteral("SOIL"),
                                              QStringLiteral("Ton"), QStringLiteral("Lehm"), readOnly, false),
              0);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(Column(*layers, 3), QStringList({"Ton", "Ton", "Ton"}));
    // An unknown table is no error: nothing is replaced and the result is 0.
    EXPECT_EQ(object->TABLES_SearchAndReplace(QStringLiteral("NONE"), QStringLiteral("SOIL"),
                                              QStringLiteral("*"), QStringLiteral("x"), readOnly, true),
              0);
}

TEST_F(LayerPreviewAndSamples, GroundUnitsOfDataRecordsAndTheirLayersOnce)
{
    auto object = NewObject("BOHC");
    TYClass_Table* holder = object->TABLES_TableNeeded(QStringLiteral("LAYC"));
    QuarvoPtr<TYClass_UGL_Borehole> borehole = TY_Quarvo::CreateRoot<TYClass_UGL_Borehole>();
    struct TLayer {
        double Bottom;
        const char* Unit;
    };
    // The layers reach down to 2.0, 5.0 and 7.0. The units "Q" and "q" differ only in case, to
    // test both ways of comparing them.
    for (const TLayer& l : {TLayer{2.0, "Q"}, TLayer{5.0, "T"}, TLayer{7.0, "q"}}) {
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(l.Bottom);
        layer->SetGroundUnit(QString::fromLatin1(l.Unit));
    }
    // The table takes over ownership and the local pointer is null afterwards, so the layers have
    // to be added before this.
    holder->SetTableClassData(std::move(borehole));
    QuarvoPtr<TYClass_Table> data = TY_Quarvo::CreateRoot<TYClass_Table>();
    QuarvoPtr<TYClass_Table> depths = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (TYClass_Table* t : {data.get(), depths.get()})
        for (const char* f : {"A", "B", "C"})
            t->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
    // Column 0 holds the depth by which each row finds its layer; the unit is written to column 2.
    for (const char* d : {"1.0", "1.5", "3.0", "6.0", "9.0"})
        data->AppendObjectRecord(false)->SetValue(0, QString::fromLatin1(d));
    object->LAYERS_AddGroundUnitData(*data, *depths, QStringLiteral("$LAYC.GROUNDUNIT$"));
    // 1.0 and 1.5 lie in the first layer, 3.0 in the second and 6.0 in the third. 9.0 is below the
    // last bottom of 7.0 and gets no unit.
    EXPECT_EQ(Column(*data, 2), QStringList({"Q", "Q", "T", "q", ""}));
    // "q" counts as met with "Q" (names compared without case), so the look-up
    // of its layers, which compares exactly, never runs for it.
    EXPECT_EQ(Column(*depths, 2), QStringList({"Q", "T"}));
}

}  // namespace

namespace {

class LayerVersionRanks : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        // Title() writes by position: INTGRUPPE must stay column 4 and RANK column 6. F5 only
        // keeps the place between them.
        Core("MOSTIT", 18,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INTV", "N", 10},
              {"NAME"},
              {"INTGRUPPE"},
              {"F5"},
              {"RANK", "N", 10}});
        LayerStructure("MOSDAT", 19, true,
                       {{"PRJ_ID", "C", 6},
                        {"LOCID", "N", 10},
                        {"INTV", "N", 10},
                        {"DEPTHFROM", "N", 10},
                        {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10},
                        {"LAYERCNTR", "N", 10},
                        {"INTGRUPPE"}});
        // The link test asks for this table by its type number, 12, and reads the columns INV1 to
        // INVT as 2 to 5.
        Core("LNK", 12,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INV1", "C", 16},
              {"INV2", "C", 16},
              {"INV3", "C", 16},
              {"INVT", "C", 3}});
        Type("MOS", {"LOC", "MOSTIT", "MOSDAT", "LNK"});
        Object = NewObject("MOS");
    }
    // Creates the version if needed and sets rank and group of its title. The returned record
    // still belongs to the title table.
    TYClass_Record* Title(qint32 V, const char* Rank, const char* Group = "")
    {
        int index = -1;
        Object->CATTABS_VersionNeeded(CatT_LayerDescription, V, index);
        TYClass_Table* titles = Object->CATTABS_FindMasterTable(CatT_LayerDescription);
        TYClass_Record* t = titles->GetRecord(index);
        t->SetValue(6, QString::fromLatin1(Rank));
        t->SetValue(4, QString::fromLatin1(Group));
        return t;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(LayerVersionRanks, TheBestVersionHasTheLargestRankTheFirstOnATie)
{
    Title(1, "");
    // A single version is the best one even with an empty rank.
    EXPECT_EQ(Object->LAYERS_GetBestMOSN2(), "SV_V0001");
    Title(2, "3");
    Title(3, "7");
    Title(4, "7");
    Title(5, "2");
    // The ranks are 3, 7, 7 and 2 for versions 2 to 5. Versions 3 and 4 share the largest, and the
    // lower number wins.
    EXPECT_EQ(Object->LAYERS_GetBestMOSN2(), "SV_V0003");
}

TEST_F(LayerVersionRanks, ANewLayerOfAVersionTakesTheTitlesInterpretationGroup)
{
    Title(2, "", "INTA");
    // Asks for layer 1 of a version that has no layers yet. Layer 0 is created along with it,
    // which makes two records.
    ASSERT_TRUE(Object->LAYERS_RecordNeeded(QStringLiteral("SV_V0002"), 1, -1, false, false));
    const TYClass_Table* layers = Object->TTABS_FindTempTable(CatT_LayerDescription, 2);
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(Value(layers->GetRecord(1), *layers, "INTGRUPPE"), "INTA");
    EXPECT_EQ(Value(layers->GetRecord(1), *layers, "INTV"), "2");

    Object->LAYERS_SetIntGruppe(2, QStringLiteral("INTB"));
    // The group is also written into layers that already exist, here seen in the first one.
    EXPECT_EQ(Value(layers->GetRecord(0), *layers, "INTGRUPPE"), "INTB");
    EXPECT_FALSE(Object->LAYERS_TableHasIntKlassen(2));
}

TEST_F(LayerVersionRanks, ALinkRecordNamesTheLocationTwiceAndTheLinkedPoint)
{
    Object->TABLES_InsertLink(12, QStringLiteral("ABC1230042PRB001"), QStringLiteral("PRB"));
    const TYClass_Table* links = Object->TABLES_FindTableByType(12);
    ASSERT_TRUE(links);
    ASSERT_EQ(links->GetRecordCount(), 1);
    const TYClass_Record* r = links->GetRecord(0);
    EXPECT_EQ(r->GetValue(2), Object->INVID_GetLocationINVID());
    // INV1 and INV3 both hold the location, while the linked point stands between them in INV2.
    EXPECT_EQ(r->GetValue(4), Object->INVID_GetLocationINVID());
    EXPECT_EQ(r->GetValue(3), "ABC1230042PRB001");
    EXPECT_EQ(r->GetValue(5), "PRB");
    // No table of that type: nothing.
    Object->TABLES_InsertLink(13, QStringLiteral("X"), QStringLiteral("Y"));
    // The insert has not created the missing table either.
    EXPECT_EQ(Object->TABLES_FindTableByType(13), nullptr);
}

}  // namespace

namespace {

class GroundDescriptionPreview : public LayersFixture {};

TEST_F(GroundDescriptionPreview, APreviewLayerOfAGroundDescriptionScalesItsSubLayers)
{
    Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
    // Marks the table as class data: its content is a tree of objects reached through
    // GetTableClassData(), not a list of records.
    Core("UGLT", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}})->GetDescription()->SetIsClassData(true);
    Type("UGLO", {"LOC", "UGLT"});
    auto source = NewObject("UGLO");
    auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        source->TABLES_TableNeeded(QStringLiteral("UGLT"))->GetTableClassData());
    ASSERT_TRUE(ground);
    TYClass_UGL_Borehole* borehole = ground->UGL_Boreholes()->AddBorehole();
    ASSERT_TRUE(borehole);
    borehole->SetStandardID(3);
    TYClass_UGL_Layers* layers = borehole->LayerData()->UGL_Layers();
    // The bottom of the first layer, 2.0, is the top of the second, against which the sub-layer is
    // scaled.
    layers->AddClassToCollection<TYClass_UGL_Layer>()->SetBottom(2.0);
    auto* second = layers->AddClassToCollection<TYClass_UGL_Layer>();
    second->SetBottom(4.0);
    auto* sub = second->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sub->SetTop(2.5);
    sub->SetTopDefined(true);
    sub->SetBottom(3.0);
    sub->SetBottomDefined(true);

    auto preview = NewObject("UGLO", "030164", 9999);
    // Here the layer collection is passed in, and 1 picks its second layer.
    preview->LAYERS_LayerPreview_Change(*source, QStringLiteral("UGLT"), QStringLiteral("UGLT"), layers, 1,
                                        10);
    const auto* drawn = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        preview->TABLES_FindTable(QStringLiteral("UGLT"))->GetTableClassData());
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->UGL_Boreholes()->Count(), 1);
    const TYClass_UGL_Borehole* b = drawn->UGL_Boreholes()->Borehole(0);
    // The borehole made in the preview takes over the standard of the source borehole.
    EXPECT_EQ(b->StandardID(), 3);
    ASSERT_EQ(b->LayerData()->LayerCount(), 1);
    const TYClass_UGL_Layer* layer = b->LayerData()->Layer(0);
    EXPECT_EQ(layer->Bottom(), 10);
    ASSERT_EQ(layer->UGL_SubLayers()->Count(), 1);
    // (2.5 - 2.0) / (4.0 - 2.0) * 10 is 2.5 again, the same as in the source. The scaling shows in
    // the bottom, which goes from 3.0 to 5.0.
    EXPECT_DOUBLE_EQ(layer->UGL_SubLayers()->SubLayer(0)->Top(), 2.5);
    EXPECT_DOUBLE_EQ(layer->UGL_SubLayers()->SubLayer(0)->Bottom(), 5.0);
    // The source keeps its own layers.
    EXPECT_EQ(second->Bottom(), 4.0);
    EXPECT_DOUBLE_EQ(sub->Top(), 2.5);

    // -1 cannot be a result here, so the checks show that both values were really set.
    double top = -1, bottom = -1;
    source->LAYERS_UGL_GetMinMaxDepth(top, bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 4.0);
    // Its UGLT table was never requested, so the 4.0 checked below is left over from the call on
    // the source.
    auto plain = NewObject("UGLO");
    plain->LAYERS_UGL_GetMinMaxDepth(top, bottom);  // no table: both unchanged
    EXPECT_EQ(bottom, 4.0);
}

}  // namespace
