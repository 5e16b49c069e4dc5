/*
 * Checks how a table structure derives its answers from table type, descriptor, options and field
 * names, and how a list of structures finds, merges, reports and deletes its members. Tests mostly
 * build a structure in memory with a few named fields, change one property at a time and read the
 * derived result again. Later checks in a test therefore depend on the state earlier lines left
 * behind. Two small owner classes stand above the list where behaviour depends on the parent, and
 * recording or fake helpers take the place of tree views, unit catalogues and dictionaries.
 */
#include "data/tables/structures/TYClass_TableStructure.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/structures/StructuresTestSupport.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"

#include <gtest/gtest.h>

using namespace TablesTest;
using namespace StructuresTest;

namespace {

// Stand-ins for the object-type definitions, which hold structure lists and
// decide about deleting a structure.
class TYTest_DefinitionsHolder : public TY_Quarvo {
    QUARVO_CLASS(TYTest_DefinitionsHolder, TY_Quarvo)
    void InitProperties() override
    {
        // The inherited properties are set up first, then the structure list is created as child
        // 1. Structures() reads the same slot, so the two numbers must change together.
        inherited::InitProperties();
        InitQuarvoClass<TYClass_TableStructures>(1);
    }
    // The cast is unchecked. It holds because InitProperties puts a TYClass_TableStructures into
    // slot 1. The pointer is borrowed, as the list is a child of this object.
    TYClass_TableStructures* Structures() const { return static_cast<TYClass_TableStructures*>(GetChild(1)); }
};
QUARVO_CLASS_IMPL(TYTest_DefinitionsHolder)

class TYTest_ObjectTypeDefinitions : public TYTest_DefinitionsHolder {
    // Inherits the structure list from the holder and adds just the answer to a delete request, so
    // a list below it has an owner that can take over the deletion.
    QUARVO_CLASS(TYTest_ObjectTypeDefinitions, TYTest_DefinitionsHolder)
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override
    {
        // Remembering the item lets a test prove that the list passed on the same structure it was
        // asked about, and the flag proves that the answer travels back through the reference.
        Asked = Item;
        ItemRemoved = true;
    }
    // Borrowed pointer, null until a deletion has been asked about.
    TY_Quarvo* Asked = nullptr;
};
QUARVO_CLASS_IMPL(TYTest_ObjectTypeDefinitions)

class TableStructureTest : public TablesFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the two extra classes are registered. GoogleTest runs
        // SetUp before each test body, so both classes are known by the time a test calls
        // CreateRoot on them.
        TablesFixture::SetUp();
        RegisterQuarvoClass<TYTest_DefinitionsHolder>(1256);
        RegisterQuarvoClass<TYTest_ObjectTypeDefinitions>(951);
    }
};

TEST_F(TableStructureTest, SpecialFieldsByTableType)
{
    // Each row gives a table type, the components option and the field names in order, followed by
    // the expected answers. Type 30 lists ELEND before ELBEG and expects From 1 and To 0, which
    // shows that fields are found by name and not by position.
    const struct {
        quint16 Type;
        bool Components;
        QStringList Fields;
        // Zero-based positions in Fields, with -1 for a field that the type does not use or the
        // table does not hold. In the first row DEPTHFROM is the fifth name, hence 4.
        int From, To, Width;
        // Expected sort fields, separated by commas. The name need not exist in the table: type 23
        // with four fields expects SUBID, while a fifth field makes it expect that field's own
        // name, FIFTH. Types 9 and 31 hold the same two fields yet sort by different ones.
        const char* Sort;
    } cases[] = {
        {2,
         true,
         {"LOCID", "RECID", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"},
         4,
         5,
         -1,
         "DEPTHTO,LAYERID,LAYERCNTR"},
        // A layer table without components has no depth-from field.
        {2, false, {"LOCID", "RECID", "DEPTH"}, -1, 2, -1, "DEPTH"},
        {19,
         true,
         {"INTV", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO"},
         3,
         4,
         -1,
         "INTV,DEPTHTO,LAYERID,LAYERCNTR"},
        {19, false, {"DEPTH"}, -1, 0, -1, "DEPTH"},
        {40, true, {"DEPTHFROM", "DEPTHTO"}, 0, 1, -1, ""},
        {4, false, {"LOCID", "RECID", "BLBEG", "BLEND", "BLWIDE"}, 2, 3, 4, "BLBEG"},
        {30, false, {"ELEND", "ELBEG", "ELWIDE"}, 1, 0, 2, "ELBEG"},
        {9, false, {"INVZBEG", "INVZEND"}, 0, 1, -1, "INVZEND"},
        {31, false, {"INVZBEG", "INVZEND"}, 0, 1, -1, "INVZBEG"},
        {16, false, {"GWTIEFEA"}, -1, 0, -1, ""},
        {26, false, {"INTV"}, -1, -1, -1, "INTV"},
        {22, false, {"SUBID"}, -1, -1, -1, "SUBID"},
        {23, false, {"A", "B", "C", "D"}, -1, -1, -1, "SUBID"},
        {23, false, {"A", "B", "C", "D", "FIFTH"}, -1, -1, -1, "FIFTH"},
        // A field the type names but the table lacks.
        {7, false, {"ELBEG"}, 0, -1, -1, "ELBEG"},
        {1, false, {"DEPTH", "DEPTHTO"}, -1, -1, -1, ""},
    };
    for (const auto& c : cases) {
        auto s = MakeStructure(QStringLiteral("T"), c.Type, {}, c.Components);
        for (const QString& n : c.Fields)
            s->GetFieldDefs()->AddTextFieldDef(n, 10, n);
        // The checks below don't print which row they belong to, so the trace adds type and
        // components option to each failure message.
        SCOPED_TRACE(testing::Message() << "type " << c.Type << (c.Components ? " with" : " without"));
        EXPECT_EQ(s->GetDepthFromFldNr(), c.From);
        EXPECT_EQ(s->GetDepthToFldNr(), c.To);
        EXPECT_EQ(s->GetWidthFld(), c.Width);
        EXPECT_EQ(s->GetDatabaseReadSortFieldName(), QString::fromLatin1(c.Sort));
        // The pointer form has to agree with the index form: a negative index gives null, any
        // other the very definition stored at that position.
        EXPECT_EQ(s->GetDepthToFld(), c.To < 0 ? nullptr : s->GetFieldDefs()->Field(c.To));
    }
}

TEST_F(TableStructureTest, LayerPlotDescriptionAndRegisterFields)
{
    // Layer IDs follow the components option whatever the table type.
    auto general =
        MakeStructure(QStringLiteral("T"), 1, {"LAYERID", "LAYERCNTR", "LONGNAME", "PLOTLAYER"}, true);
    EXPECT_EQ(general->GetDepthLayerIDFld(), 0);
    EXPECT_EQ(general->GetDepthLayerCntFld(), 1);
    EXPECT_TRUE(general->IsMainGeneralDataTable());
    EXPECT_EQ(general->GetPlotLayerFld(), -1);
    // The LAYERID field is still in the table. Switching the option off is enough to turn its
    // index from 0 to -1.
    general->GetDescription()->SetLayerHasComponents(false);
    EXPECT_EQ(general->GetDepthLayerIDFld(), -1);
    // The same PLOTLAYER field at index 3 was not reported under the descriptor T, so the
    // descriptor decides here and the type stays 1.
    general->GetDescription()->SetTab_Desc(QStringLiteral("r1SrClas"));
    EXPECT_EQ(general->GetPlotLayerFld(), 3);
    EXPECT_EQ(general->ShouldCreateINVID(), 0);
    EXPECT_TRUE(general->HasDEFTable());
    general->GetDescription()->SetIsClassData(true);
    EXPECT_FALSE(general->HasDEFTable());

    // One variable serves all three calls, so each must overwrite what the last one left. The
    // second call returns -1 but still hands back DESCRIPT, the name it looked for; the third
    // clears the name even though the table has a DESCRIPT field, because type 4 names none.
    QString name = QStringLiteral("old");
    auto layers = MakeStructure(QStringLiteral("T"), 19, {"DESCRIPT", "DADORIVU"});
    EXPECT_EQ(layers->GenerateDescriptionGetInfo(name), 1);
    EXPECT_EQ(name, QStringLiteral("DADORIVU"));
    auto plain = MakeStructure(QStringLiteral("T"), 17, {"X"});
    EXPECT_EQ(plain->GenerateDescriptionGetInfo(name), -1);
    EXPECT_EQ(name, QStringLiteral("DESCRIPT"));
    auto other = MakeStructure(QStringLiteral("T"), 4, {"DESCRIPT"});
    EXPECT_EQ(other->GenerateDescriptionGetInfo(name), -1);
    EXPECT_TRUE(name.isEmpty());

    // Type and fields both count. Type 8 returns 1 with INVID at index 1, type 6 without the field
    // returns -1, and type 7 returns -1 although INVID is there. The type 1 table above returned
    // 0.
    EXPECT_EQ(MakeStructure(QStringLiteral("T"), 8, {"A", "INVID"})->ShouldCreateINVID(), 1);
    EXPECT_EQ(MakeStructure(QStringLiteral("T"), 6, {"A"})->ShouldCreateINVID(), -1);
    EXPECT_EQ(MakeStructure(QStringLiteral("T"), 7, {"INVID"})->ShouldCreateINVID(), -1);
}

TEST_F(TableStructureTest, ProjectAndRecordIDPhysicalIndexes)
{
    auto s = MakeStructure(QStringLiteral("T"), 1, {"PRJ_ID", "RECID"});
    // A field definition has no physical position until one is set, so -1 is the starting answer
    // even though RECID exists.
    EXPECT_EQ(s->FieldRECIDPhysicalIndex(), -1);
    s->GetFieldDefs()->Field(0)->SetPhysicalIndex(5);
    s->GetFieldDefs()->Field(1)->SetPhysicalIndex(7);
    s->SaveFieldPrjIDIndex();
    EXPECT_EQ(s->PhysicalIndexFieldPRJ_ID(), 5);
    // Wipes the position after it was saved, so the 5 read back below can come from nowhere but
    // the saved value. RECID was not touched and keeps its 7.
    s->GetFieldDefs()->Field(0)->SetPhysicalIndex(-1);
    s->RestoreFieldPrjIDIndex();
    EXPECT_EQ(s->GetFieldDefs()->Field(0)->PhysicalIndex(), 5);
    EXPECT_EQ(s->FieldRECIDPhysicalIndex(), 7);
}

TEST_F(TableStructureTest, SEPDictionaryPartsOfLayerFields)
{
    // The part number depends on how far an index lies behind the first layer field. For type 2
    // that field is index 3, giving 3 to 1, 7 to 5, 8 to 2, 9 to 6 and 12 to 9. Type 19 has the
    // same sequence starting at 8 with components and at 4 without.
    auto layer = MakeStructure(QStringLiteral("T"), 2, {});
    AddNumberedFields(*layer, 14);
    auto withComponents = MakeStructure(QStringLiteral("T"), 19, {}, true);
    AddNumberedFields(*withComponents, 18);
    auto withoutComponents = MakeStructure(QStringLiteral("T"), 19, {});
    AddNumberedFields(*withoutComponents, 14);
    // A structure built from a DIN 4022 report: its layer fields lie 16 further on.
    auto report = MakeStructure(QStringLiteral("T"), 2,
                                {"QUARVO_LOC_SSGPROBE:PUNT", "QUARVO_LOC_SSGPROBE:PCOMM", "ROWNUMBERS",
                                 "QUARVO_LOC_SSGSVGEO:PETRO", "QUARVO_LOC_SSGSVGEO:BEMERK", "DEPTHFROM"});
    // With the shift of 16 the first layer field moves from 3 to 19. Index 3, which gives 1 in an
    // ordinary type 2 table, falls back to 2 here.
    AddNumberedFields(*report, 24);
    const struct {
        // Borrowed from the structures above, which outlive the table of cases.
        const TYClass_TableStructure* Structure;
        int Index;
        // 2 is also the fallback: indexes before or behind the layer fields, such as 0, -1 and 13
        // for type 2, give it.
        qint32 Part;
    } cases[] = {
        {layer.get(), 3, 1},
        {layer.get(), 7, 5},
        {layer.get(), 8, 2},
        {layer.get(), 9, 6},
        {layer.get(), 12, 9},
        {layer.get(), 13, 2},
        {layer.get(), 0, 2},
        {layer.get(), -1, 2},
        {report.get(), 19, 1},
        {report.get(), 3, 2},
        {withComponents.get(), 8, 1},
        {withComponents.get(), 12, 5},
        {withComponents.get(), 13, 2},
        {withComponents.get(), 14, 6},
        {withComponents.get(), 17, 9},
        {withoutComponents.get(), 4, 1},
        {withoutComponents.get(), 9, 2},
        {withoutComponents.get(), 10, 6},
        {withoutComponents.get(), 13, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Structure->GetSEPDefWB(c.Index), c.Part)
            << "type " << c.Structure->GetDescription()->Tab_Type() << " index " << c.Index;
    // A type without layer fields gives the fallback too, even for an index where type 2 would
    // answer 1.
    EXPECT_EQ(MakeStructure(QStringLiteral("T"), 1, {})->GetSEPDefWB(3), 2);
}

TEST_F(TableStructureTest, SEPCompatibleFields)
{
    auto layer = MakeStructure(QStringLiteral("T"), 2, {});
    layer->GetDescription()->SetIsSEP1Compatible(true);
    // No fields were added to this structure, so the answer comes from the index range of the type
    // and not from the fields present. For type 2 index 12 is the last accepted one, and -1 is
    // accepted as well.
    EXPECT_TRUE(layer->IsSEPCompatible(-1));
    EXPECT_TRUE(layer->IsSEPCompatible(12));
    EXPECT_FALSE(layer->IsSEPCompatible(13));
    auto versions = MakeStructure(QStringLiteral("T"), 19, {});
    versions->GetDescription()->SetIsSEP1Compatible(true);
    // For type 19 the accepted range is 8 to 17, checked on both sides of both ends.
    EXPECT_FALSE(versions->IsSEPCompatible(7));
    EXPECT_TRUE(versions->IsSEPCompatible(8));
    EXPECT_TRUE(versions->IsSEPCompatible(17));
    EXPECT_FALSE(versions->IsSEPCompatible(18));
    auto general = MakeStructure(QStringLiteral("T"), 1, {});
    general->GetDescription()->SetIsSEP1Compatible(true);
    // The option alone is not enough. A type 1 table refuses even -1, which type 2 accepts.
    EXPECT_FALSE(general->IsSEPCompatible(-1));
    // The other way round, a fitting type does not help once the option is off: -1 was accepted
    // above and is now refused.
    layer->GetDescription()->SetIsSEP1Compatible(false);
    EXPECT_FALSE(layer->IsSEPCompatible(-1));
    EXPECT_FALSE(layer->IsSEPCompatible(3));

    auto report = MakeStructure(QStringLiteral("REPORT"), 1,
                                {"QUARVO_LOC_SSGPROBE:PUNT", "QUARVO_LOC_SSGPROBE:PCOMM", "ROWNUMBERS",
                                 "QUARVO_LOC_SSGSVGEO:PETRO", "QUARVO_LOC_SSGSVGEO:BEMERK", "DEPTHFROM"});
    // The structure is recognised by its field names, as its type is 1 and its descriptor plain
    // REPORT. The call below then rewrites both, which is what lets the SEP rules for type 2
    // apply.
    EXPECT_TRUE(report->IsSEPDIN4022Report());
    report->SetSEPDIN4022Report();
    EXPECT_EQ(report->GetStructureDescriptor(), QStringLiteral("SSGSVGEO"));
    EXPECT_EQ(report->GetDescription()->Tab_Type(), 2);
    // Any field of the report structure follows the rules.
    EXPECT_TRUE(report->IsSEPCompatible(40));
    auto notReport = MakeStructure(QStringLiteral("KEEP"), 1, {"ROWNUMBERS", "DEPTHFROM"});
    // ROWNUMBERS and DEPTHFROM alone don't make a report, so the call must leave descriptor and
    // option as they were.
    notReport->SetSEPDIN4022Report();
    EXPECT_EQ(notReport->GetStructureDescriptor(), QStringLiteral("KEEP"));
    EXPECT_FALSE(notReport->GetDescription()->IsSEP1Compatible());
}

TEST_F(TableStructureTest, TableOptionsAndMaskKinds)
{
    auto s = MakeStructure(QStringLiteral("y1GrWaer"), 23, {});
    // No option bit is stored, yet option 4 reads as set. It comes from the descriptor, as the
    // change to OTHER further down removes it while the type stays 23.
    EXPECT_EQ(s->GetDescription()->Tab_Opt(), 0u);
    EXPECT_TRUE(s->HasTableOption(4));
    EXPECT_FALSE(s->HasTableOption(5));
    s->GetDescription()->SetTab_Desc(QStringLiteral("OTHER"));
    EXPECT_FALSE(s->HasTableOption(4));
    // Option numbers are bit positions: option 5 is 1u << 5, or 32.
    s->GetDescription()->SetTab_Opt(1u << 5);
    EXPECT_TRUE(s->HasTableOption(5));

    // 136 is 128 + 8. The bit worth 128 must not change the answer, so this value is treated like
    // the plain grid mask in the next check.
    EXPECT_TRUE(s->CanUseMask(136));  // grid data with the highest bit
    EXPECT_TRUE(s->CanUseMask(ymaskt_GridData));
    EXPECT_FALSE(s->CanUseMask(ymaskt_LayerData));
    // Runs through the types 0 to 40 on the same structure, so these two masks are refused
    // whatever the type. The loop leaves type 40 behind, which is why the type is set again
    // afterwards.
    for (quint16 type = 0; type <= 40; ++type) {
        s->GetDescription()->SetTab_Type(type);
        EXPECT_FALSE(s->CanUseMask(ymaskt_GeneralData)) << type;
        EXPECT_FALSE(s->CanUseMask(ymaskt_SearchAndReplace)) << type;
    }
    s->GetDescription()->SetTab_Type(19);
    EXPECT_TRUE(s->CanUseMask(ymaskt_LayerData));
    EXPECT_FALSE(s->CanUseMask(ymaskt_SubLayerData));
    // Sublayers need the components option in addition to type 19: the same mask was refused just
    // before.
    s->GetDescription()->SetLayerHasComponents(true);
    EXPECT_TRUE(s->CanUseMask(ymaskt_SubLayerData));
    s->GetDescription()->SetTab_Type(26);
    EXPECT_TRUE(s->CanUseMask(ymaskt_GeneralDataWellDesign));
    // 200 is 128 + 72, so it carries the high bit too. Having that bit does not make an unknown
    // mask acceptable.
    EXPECT_FALSE(s->CanUseMask(200));
}

TEST_F(TableStructureTest, CodeScanSupportAndFormulaDestinations)
{
    auto s = MakeStructure(QStringLiteral("T"), 1, {"BARCODE", "VALUE"});
    TYClass_CodeScanConfig* scan = s->GetCodeScanConfig();
    scan->SetNewRecordCodeField(QStringLiteral("barcode"));
    // Support needs two things at once: the new-record switch and a code field that exists in the
    // table. Here the field matches, ignoring case, but the switch is still off.
    EXPECT_FALSE(s->HasCodeScanSupport());
    scan->SetNewRecord(true);
    EXPECT_TRUE(s->HasCodeScanSupport());
    // The switch stays on, so a field name the table lacks is enough to withdraw the support.
    scan->SetNewRecordCodeField(QStringLiteral("MISSING"));
    EXPECT_FALSE(s->HasCodeScanSupport());

    EXPECT_FALSE(s->FieldDef_HasFormula(QStringLiteral("VALUE")));
    // The plain getter reports null and creates nothing. LocVarFormulasNeeded creates the list on
    // first use and hands out the same one afterwards, so code that merely wants to look should
    // call the getter and expect null.
    EXPECT_EQ(s->LocVarFormulas(), nullptr);
    auto* f = s->LocVarFormulasNeeded()->AddClassToCollection<TYClass_CalcFormula>();
    EXPECT_EQ(s->LocVarFormulasNeeded(), s->LocVarFormulas());
    f->SetDestination(QStringLiteral("VALUE"));
    // Both formula lists are searched, ignoring case: VALUE is a destination in the local-variable
    // list, BARCODE below in the ordinary one.
    EXPECT_TRUE(s->FieldDef_HasFormula(QStringLiteral("value")));
    auto* g = s->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    g->SetDestination(QStringLiteral("BARCODE"));
    EXPECT_TRUE(s->FieldDef_HasFormula(QStringLiteral("BARCODE")));
    EXPECT_FALSE(s->FieldDef_HasFormula(QStringLiteral("OTHER")));
}

TEST_F(TableStructureTest, ListLookupsDuplicatesAndDeletion)
{
    // The list starts with two descriptors that differ in case and one unrelated structure.
    // Lookups ignore case while the duplicate check respects it, and the test switches one
    // spelling back and forth to show both rules.
    auto list = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    TYClass_TableStructure* upper = AddStructure(*list, QStringLiteral("LOCDEPTH"), 2, {"DEPTH"});
    TYClass_TableStructure* lower = AddStructure(*list, QStringLiteral("locdepth"), 2, {"DEPTH"});
    TYClass_TableStructure* other = AddStructure(*list, QStringLiteral("LOCHEAD"), 1, {"LOCID"});
    upper->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Layers"));
    other->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Head"));

    // The descriptors differ in case only: no duplicate, both found as the first.
    EXPECT_FALSE(upper->DescriptorDuplicate());
    EXPECT_FALSE(lower->DescriptorDuplicate());
    EXPECT_FALSE(upper->GetDescription()->DescriptorDuplicate());
    EXPECT_EQ(list->TableStructureByDescriptor(QStringLiteral("LocDepth")), upper);
    EXPECT_EQ(list->TableStructureByName(QStringLiteral("LAYERS")), upper);
    EXPECT_EQ(list->TableStructureByName(QStringLiteral("nothing")), nullptr);
    EXPECT_TRUE(list->HasTable(QStringLiteral("lochead")));
    EXPECT_FALSE(list->HasTable(QStringLiteral("LOC")));

    // With identical spelling both structures count as duplicates, and the description gives the
    // same answer as its structure.
    lower->GetDescription()->SetTab_Desc(QStringLiteral("LOCDEPTH"));
    EXPECT_TRUE(upper->DescriptorDuplicate());
    EXPECT_TRUE(lower->GetDescription()->DescriptorDuplicate());
    // This structure carries the same descriptor but belongs to no list, so there is nothing it
    // could be a duplicate of.
    EXPECT_FALSE(MakeStructure(QStringLiteral("LOCDEPTH"), 2, {})->DescriptorDuplicate());
    // Puts the lower-case spelling back, so that the deletion at the end has to match two
    // different spellings.
    lower->GetDescription()->SetTab_Desc(QStringLiteral("locdepth"));

    EXPECT_FALSE(list->StructureChecked(QStringLiteral("LOCHEAD")));
    // The result tells whether a structure was found and flagged. An unknown descriptor returns
    // false and leaves no trace, so asking for it afterwards is false too.
    EXPECT_TRUE(list->SetStructureFlag(QStringLiteral("lochead")));
    EXPECT_TRUE(list->StructureChecked(QStringLiteral("LOCHEAD")));
    EXPECT_FALSE(list->SetStructureFlag(QStringLiteral("MISSING")));
    EXPECT_FALSE(list->StructureChecked(QStringLiteral("MISSING")));

    // Removes each structure whose descriptor matches without regard to case. The list drops from
    // three to one, and the pointers upper and lower are not used after this point.
    list->DeleteTableStructure(QStringLiteral("LOCDEPTH"));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Structure(0), other);
}

TEST_F(TableStructureTest, DatabaseStructuresAndInsertedFields)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    AddStructure(*list, QStringLiteral("LOCHEAD"), 1, {"LOCID"});
    // The model has three fields, the physical table these and EXTRA. The added structure leaves
    // out PRJ_ID and takes on EXTRA, so 3 - 1 + 1 gives three again, with LOCID first and EXTRA
    // last.
    auto model = MakeStructure(QStringLiteral("LOCDEPTH"), 2, {"PRJ_ID", "LOCID", "DEPTH"});
    TYDO_DF_TabDef physical;
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("PRJ_ID"), quarft_Text, 6, 0, 24, 0));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("LOCID"), quarft_Int, 4, 0, 3, 1));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("DEPTH"), quarft_Double, 20, 0, 6, 2));
    physical.Insert(TYDO_DF_FldEntry::Create(QStringLiteral("EXTRA"), quarft_Text, 20, 0, 24, 3));

    list->AddDatabaseStructure(model.get(), physical, true);
    ASSERT_EQ(list->Count(), 2);
    const TYClass_FieldDefs* fields = list->Structure(1)->GetFieldDefs();
    ASSERT_EQ(fields->Count(), 3);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("LOCID"));
    // The 3 comes from the fourth number-like argument of the LOCID entry above, showing that the
    // physical description is carried over into the new definition.
    EXPECT_EQ(fields->Field(0)->PhysicalDataType(), 3);
    EXPECT_EQ(fields->GetFieldName(2), QStringLiteral("EXTRA"));
    EXPECT_EQ(model->GetFieldDefs()->Count(), 3) << "the source stays as it was";

    // A descriptor the list has already changes nothing.
    auto again = MakeStructure(QStringLiteral("locdepth"), 2, {"OTHER"});
    list->AddDatabaseStructure(again.get(), physical, false);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Structure(1)->GetFieldDefs()->Count(), 3);

    // Inserting replaces fields of the same name and adds nothing.
    auto source = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    // Holds one name known to the target in another spelling and one unknown name. The length 99
    // marks the incoming definition, so the target can be seen to have taken it.
    TYClass_TableStructure* update = AddStructure(*source, QStringLiteral("LOCDEPTH"), 2, {"extra", "NEW"});
    update->GetFieldDefs()->Field(0)->SetField_Len(99);
    AddStructure(*source, QStringLiteral("UNKNOWN"), 2, {"A"});
    list->InsertStructures(source.get());
    EXPECT_EQ(list->Count(), 2);
    // The pointer was fetched before the insertion and is still used, so the list object has to
    // stay in place while single definitions inside it are exchanged.
    ASSERT_EQ(fields->Count(), 3);
    EXPECT_EQ(fields->Field(2)->Field_Len(), 99);
    // The spelling of the replacement wins: EXTRA has become extra, at the same position.
    EXPECT_EQ(fields->GetFieldName(2), QStringLiteral("extra"));
    EXPECT_EQ(fields->FindFieldIndex(QStringLiteral("NEW")), -1);
}

TEST_F(TableStructureTest, CopiesHoldTheirOwnRuntimeLists)
{
    auto source = MakeStructure(QStringLiteral("T"), 1, {"A"});
    source->SetStructurePhysicalChecked(true);
    source->GetFieldDefs()->Field(0)->SetPhysicalIndex(3);
    source->SaveFieldPrjIDIndex();
    auto defaults = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    defaults->AddTextFieldDef(QStringLiteral("DEF"), 5);
    // Ownership moves into the structure and the local pointer must not be used again. The tests
    // below read the list through the getter.
    source->SetDefaultTableFieldDefs(std::move(defaults));
    auto history = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    history->AddTextFieldDef(QStringLiteral("HIS"), 5);
    source->SetHistoryTableFieldDefs(std::move(history));
    source->LocVarFormulasNeeded()->AddClassToCollection(TYClass_CalcFormula::QClass);

    // The copy is returned as a pointer to the base class, hence the cast. The variable copied
    // owns the object and copy merely borrows it.
    QuarvoPtr<TY_Quarvo> copied = source->CreateCopy();
    auto* copy = static_cast<TYClass_TableStructure*>(copied.get());
    EXPECT_TRUE(copy->StructurePhysicalChecked());
    ASSERT_NE(copy->DefaultTableFieldDefs(), nullptr);
    // Different addresses prove that the copy has a list of its own. A shared one would have two
    // owners.
    EXPECT_NE(copy->DefaultTableFieldDefs(), source->DefaultTableFieldDefs());
    EXPECT_EQ(copy->DefaultTableFieldDefs()->GetFieldName(0), QStringLiteral("DEF"));
    // The copied list must point to the copy as its parent, not to the structure it was copied
    // from.
    EXPECT_EQ(copy->DefaultTableFieldDefs()->ParentQuarvo, copy);
    ASSERT_NE(copy->HistoryTableFieldDefs(), nullptr);
    EXPECT_NE(copy->HistoryTableFieldDefs(), source->HistoryTableFieldDefs());
    // A list the source never had stays null in the copy and is not created empty.
    EXPECT_EQ(copy->ClassTableFieldDefs(), nullptr);
    ASSERT_NE(copy->LocVarFormulas(), nullptr);
    EXPECT_EQ(copy->LocVarFormulas()->Count(), 1);
    ASSERT_NE(copy->InputMasksRef(), nullptr);
    EXPECT_NE(copy->InputMasksRef(), source->InputMasksRef());

    // Copying a source without the lists frees the copy's.
    copy->SetClassTableFieldDefs(TY_Quarvo::CreateRoot<TYClass_FieldDefs>());
    auto bare = MakeStructure(QStringLiteral("T"), 1, {"A"});
    copy->AssignClass(bare.get());
    EXPECT_EQ(copy->DefaultTableFieldDefs(), nullptr);
    EXPECT_EQ(copy->HistoryTableFieldDefs(), nullptr);
    EXPECT_EQ(copy->ClassTableFieldDefs(), nullptr);
    EXPECT_EQ(copy->LocVarFormulas(), nullptr);
    EXPECT_FALSE(copy->StructurePhysicalChecked());
    // Unlike the optional lists, the reference to the input masks is still there after assigning
    // from the bare structure.
    EXPECT_NE(copy->InputMasksRef(), nullptr);
}

TEST_F(TableStructureTest, StoredWithTheRulesAndExportedWithoutSome)
{
    // Fills each kind of rule with one entry before storing, so that a part lost on the way
    // through the stream would show up as a count or value that differs.
    auto s = MakeStructure(QStringLiteral("LOCDEPTH"), 2, {"DEPTH"});
    auto* rule = s->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Depth [DEPTH]"));
    rule->SetFormula(QStringLiteral("$DEPTH$ > 0"));
    rule->SetPlausiType(pt_Message);
    rule->SetPlausiEnabled(true);
    auto* formula = s->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    formula->SetDestination(QStringLiteral("DEPTH"));
    formula->SetOptions(1u << 13);
    auto* dependency = s->GetFieldDependencyDefs()->AddClassToCollection<TYClass_FieldDependencyDef>();
    dependency->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>()->SetFieldName(
        QStringLiteral("DEPTH"));
    s->GetCodeScanConfig()->SetNewRecord(true);
    s->GetCodeScanConfig()->Formulas()->AddClassToCollection(TYClass_CalcFormula::QClass);
    s->SetStructurePhysicalChecked(true);

    auto loaded = StreamCopy(*s);
    // The structures compare as identical although the checked flag is set in one and not in the
    // other. Run-time state is thus no part of the comparison.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(s.get()));
    ASSERT_EQ(loaded->GetPlausibilities()->Count(), 1);
    EXPECT_EQ(loaded->GetPlausibilities()->Plausibility(0)->PlausiType(), pt_Message);
    EXPECT_EQ(loaded->GetCalcFormulas()->Formula(0)->DTLType(), cfdtl_Value);
    QStringList chain;
    loaded->GetFieldDependencyDefs()->DependencyDef(0)->GetFieldNames(chain);
    EXPECT_EQ(chain, QStringList{QStringLiteral("DEPTH")});
    EXPECT_TRUE(loaded->GetCodeScanConfig()->NewRecord());
    EXPECT_EQ(loaded->GetCodeScanConfig()->Formulas()->Count(), 1);
    EXPECT_FALSE(loaded->StructurePhysicalChecked()) << "a loaded structure is not checked";

    // A reload keeps the run-time state.
    TQuarvoStream stream;
    s->SaveQuarvoClassToStream(stream);
    // Writing leaves the stream at its end, so it has to be wound back before the same structure
    // reads itself again.
    stream.SetPosition(0);
    s->LoadQuarvoClassFromStream(stream);
    // Loading into a new object gave false above, while loading into this one keeps true: the flag
    // is neither stored nor reset by the load.
    EXPECT_TRUE(s->StructurePhysicalChecked());

    QStringList names;
    s->GetJSONExportPropertyNames(names);
    // Names and order are both compared. The code-scan configuration and the field dependencies
    // are left out although both were filled above, and the exported text is checked for the same
    // two.
    EXPECT_EQ(names, (QStringList{"StructureDescriptor", "Description", "FieldDefs", "Plausibilities",
                                  "CalcFormulas"}));
    const QString json = s->SaveToJSONExportString();
    EXPECT_TRUE(json.contains(QLatin1String("\"StructureDescriptor\""))) << json.toStdString();
    EXPECT_TRUE(json.contains(QLatin1String("LOCDEPTH")));
    EXPECT_FALSE(json.contains(QLatin1String("CodeScanConfig")));
    EXPECT_FALSE(json.contains(QLatin1String("FieldDependencyDefs")));
}

TEST_F(TableStructureTest, NamesImagesAndFramesByOwner)
{
    auto holder = TY_Quarvo::CreateRoot<TYTest_DefinitionsHolder>();
    TYClass_TableStructure* held = AddStructure(*holder->Structures(), QStringLiteral("LOCDEPTH"), 2, {});
    held->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Layers"));
    held->GetDescription()->SetTab_Language(3);
    // Below the definitions the display name is followed by the descriptor in brackets. The list
    // without such a parent gives the display name alone, and the sort value leaves the descriptor
    // out in both arrangements shown here.
    EXPECT_EQ(held->GetUserClassName(), QStringLiteral("Layers[LOCDEPTH]"));
    EXPECT_EQ(held->GetSortValue(), TY_Variant(QStringLiteral("Layers")));
    EXPECT_EQ(held->GetLanguageID(), 3);
    QString id;
    EXPECT_TRUE(held->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("LOCDEPTH"));
    // Class objects are compared by address, which tests for the very class and not for a similar
    // one. The structure and its list both choose another frame when no definitions stand above
    // them.
    EXPECT_EQ(&held->GetFrameClass(nullptr), &TYClass_TableStructure::QClass);
    EXPECT_EQ(&holder->Structures()->GetFrameClass(nullptr), &TYFrame_TableStructuresCollection::QClass);

    auto units = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    TYClass_TableStructure* free = AddStructure(*units, QStringLiteral("LOCDEPTH"), 2, {});
    free->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Layers"));
    EXPECT_EQ(free->GetUserClassName(), QStringLiteral("Layers"));
    EXPECT_EQ(&free->GetFrameClass(nullptr), &TYFrame_TableStructureUnits::QClass);
    EXPECT_EQ(&units->GetFrameClass(nullptr), &TYClass_TableStructures::QClass);
    EXPECT_EQ(units->GetUserClassName(), QStringLiteral("Tables"));

    // The type decides where it has an image of its own. Type 0 falls back on the descriptor,
    // ignoring case, so prbreg gives 34 and the unknown OTHER gives 132. Type 17 with LOCREG also
    // ends at 34.
    const struct {
        quint16 Type;
        const char* Descriptor;
        qint32 Image;
    } images[] = {{1, "X", 34},        {2, "X", 23},      {5, "X", 83},      {29, "X", 83},
                  {31, "X", 41},       {9, "X", 77},      {10, "X", 8},      {13, "X", 112},
                  {23, "X", 44},       {36, "X", 111},    {0, "prbreg", 34}, {0, "YLQEXEC", 23},
                  {0, "ADCLINK", 157}, {0, "OTHER", 132}, {17, "LOCREG", 34}};
    for (const auto& c : images)
        EXPECT_EQ(MakeStructure(QString::fromLatin1(c.Descriptor), c.Type, {})->GetImageIndex(), c.Image)
            << c.Type << " " << c.Descriptor;
}

TEST_F(TableStructureTest, TreeNodesUnderTheDefinitions)
{
    auto holder = TY_Quarvo::CreateRoot<TYTest_DefinitionsHolder>();
    TYClass_TableStructure* s = AddStructure(*holder->Structures(), QStringLiteral("LOCHEAD"), 1, {"LOCID"});
    s->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Head"));
    s->GetDescription()->SetIsMainTab(true);
    RecordingTreeHandler tree;
    s->TreeViewUI_AddRootClassTree(&tree);
    // Stops the test here if no root was recorded, since the next line reads element 0. The count
    // of eight children protects the reads up to index 7 in the same way.
    ASSERT_EQ(tree.Roots.size(), 1u);
    const QStringList children = tree.ChildCaptions(tree.Roots[0]);
    ASSERT_EQ(children.size(), 8) << children.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(children[1], QStringLiteral("Data fields"));
    EXPECT_EQ(children[2], QStringLiteral("Input forms"));
    EXPECT_EQ(children[6], QStringLiteral("Code-scanner configuration"));
    EXPECT_EQ(children[7], QStringLiteral("Project options"));

    // Outside the definitions a structure shows no children.
    auto alone = MakeStructure(QStringLiteral("LOCHEAD"), 1, {"LOCID"});
    RecordingTreeHandler other;
    alone->TreeViewUI_AddRootClassTree(&other);
    ASSERT_EQ(other.Roots.size(), 1u);
    EXPECT_TRUE(other.ChildCaptions(other.Roots[0]).isEmpty());
}

TEST_F(TableStructureTest, UnitSettingsListShowsOnlyFieldsWithUnits)
{
    // Declared first and therefore destroyed last, so the units stay known while the structures
    // and the tree exist.
    ScopedUnitCatalogue catalogue;
    auto units = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    TYClass_TableStructure* withUnit = AddStructure(*units, QStringLiteral("LOCDEPTH"), 2, {"DEPTH", "CODE"});
    withUnit->GetDescription()->SetDisplayNameCLDefault(QStringLiteral("Layers"));
    // Type N, two decimals and the unit m turn DEPTH into a field with a unit. CODE is left as
    // plain text, and LOCHEAD gets no unit at all.
    withUnit->GetFieldDefs()->Field(0)->SetField_Type(QStringLiteral("N"));
    withUnit->GetFieldDefs()->Field(0)->SetField_Dec(2);
    withUnit->GetFieldDefs()->Field(0)->SetField_Unit(QStringLiteral("m"));
    AddStructure(*units, QStringLiteral("LOCHEAD"), 1, {"LOCID"});
    // Checks the precondition: if the field had no unit, the list would be empty for a reason
    // other than the filter under test.
    ASSERT_TRUE(withUnit->GetFieldDefs()->Field(0)->HasUnit());
    RecordingTreeHandler tree;
    units->TreeViewUI_AddRootClassTree(&tree);
    ASSERT_EQ(tree.Roots.size(), 1u);
    const QStringList structures = tree.ChildCaptions(tree.Roots[0]);
    // LOCHEAD is left out entirely, not shown as an empty node. Below Layers one child remains,
    // because CODE is filtered as well.
    ASSERT_EQ(structures, QStringList{QStringLiteral("Layers")});
    const auto* node = tree.Roots[0]->Children[0];
    EXPECT_EQ(tree.ChildCaptions(const_cast<RecordingTreeHandler::Node*>(node)).size(), 1);
}

TEST_F(TableStructureTest, DeletingAStructureAsksTheDefinitions)
{
    auto definitions = TY_Quarvo::CreateRoot<TYTest_ObjectTypeDefinitions>();
    TYClass_TableStructure* s = AddStructure(*definitions->Structures(), QStringLiteral("T"), 1, {});
    // Starts as false, so the later true must have come from the owner that the list asked.
    bool removed = false;
    definitions->Structures()->BeforeDeleteCollectionItem(s, removed);
    EXPECT_EQ(definitions->Asked, s);
    EXPECT_TRUE(removed);
    auto alone = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    removed = false;
    // The same structure is passed to a list without an owner. Nobody takes over the deletion, so
    // the flag keeps the false it was given.
    alone->BeforeDeleteCollectionItem(s, removed);
    EXPECT_FALSE(removed);
}

TEST_F(TableStructureTest, ValidationOptionsByTableAndDataModel)
{
    // Immediate validation follows from type or descriptor together with the field name. Letter
    // case is not treated alike everywhere: vfcode and wdmethod match in lower case, whereas
    // wlmtype does not match where WLMTYPE does. WLMTYPE in turn counts for Y1BORLOG and not for
    // OTHER.
    const struct {
        const char* Descriptor;
        quint16 Type;
        const char* Field;
        bool Immediate;
    } cases[] = {
        {"T", 5, "vfcode", true},          {"T", 4, "VFCODE", false},
        {"T", 6, "ELCODE", true},          {"T", 7, "ELCODE", true},
        {"FELTHYDI", 1, "abfolge", true},  {"FELTHYDI", 1, "OTHER", false},
        {"zordsep3", 1, "BFIRMASL", true}, {"Y1BORLOG", 1, "wdmethod", true},
        {"Y1BORLOG", 1, "WLMTYPE", true},  {"Y1BORLOG", 1, "WLRX", true},
        {"Y1BORLOG", 1, "wlmtype", false}, {"OTHER", 1, "WLMTYPE", false},
    };
    for (const auto& c : cases) {
        auto s = MakeStructure(QString::fromLatin1(c.Descriptor), c.Type, {});
        s->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(c.Field), 10, QStringLiteral("F"));
        s->PrepareValidationOptions();
        const TYClass_FieldValidate* options = s->GetFieldDefs()->Field(0)->ValidateOptions();
        // Stops before the options are dereferenced if preparing did not leave any on the field.
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->ValidateImmediateChangeEvent(), c.Immediate) << c.Descriptor << " " << c.Field;
        EXPECT_FALSE(options->ValidateFieldIsReadOnly());
    }

    auto link = MakeStructure(QStringLiteral("LNKREG"), 12, {"INVID", "LNKINVIDT"});
    link->PrepareValidationOptions();
    const TYClass_FieldDef* linked = link->GetFieldDefs()->Field(1);
    // The link table singles out one field: LNKINVIDT becomes required, read-only and gets the
    // link validation, while INVID beside it stays editable.
    EXPECT_TRUE(linked->IsRequired());
    EXPECT_EQ(linked->ValidateOptions()->ValidateType(), VLinkV);
    EXPECT_TRUE(linked->ValidateOptions()->ValidateFieldIsReadOnly());
    EXPECT_FALSE(link->GetFieldDefs()->Field(0)->ValidateOptions()->ValidateFieldIsReadOnly());

    auto locked = MakeStructure(QStringLiteral("T"), 1, {"A"});
    // Forbidding edits on the table makes its field read-only, though neither the type nor the
    // field name asks for it.
    locked->GetDescription()->SetAllowEdit(false);
    locked->PrepareValidationOptions();
    EXPECT_TRUE(locked->GetFieldDefs()->Field(0)->ValidateOptions()->ValidateFieldIsReadOnly());
}

TEST_F(TableStructureTest, ValidationInfoOfAField)
{
    auto s = MakeStructure(QStringLiteral("T"), 2, {});
    s->GetDescription()->SetIsSEP1Compatible(true);
    AddNumberedFields(*s, 5);
    s->GetFieldDefs()->Field(3)->SetField_Dic(QStringLiteral("DICT"));
    s->GetFieldDefs()->Field(3)->SetField_Long(QStringLiteral("Rock"));
    TTY_ValidInfo info;
    s->PrepareValidationInfo(3, info);
    EXPECT_EQ(info.InFieldIndex, 3);
    EXPECT_EQ(info.InFieldLongName, QStringLiteral("Rock"));
    EXPECT_EQ(info.InFieldMaxLen, 10);
    EXPECT_EQ(info.InFieldDictionary, QStringLiteral("DICT"));
    EXPECT_TRUE(info.InFieldLayerSEP1);
    // The same part number that GetSEPDefWB gives for type 2 and index 3.
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 1);
    TTY_ValidInfo outside;
    s->PrepareValidationInfo(9, outside);
    // For an index outside the fields the call still records the index but fills in no dictionary,
    // so the caller gets a usable, empty description.
    EXPECT_EQ(outside.InFieldIndex, 9);
    EXPECT_TRUE(outside.InFieldDictionary.isEmpty());
}

TEST_F(TableStructureTest, MeasurementValueExtensionColumns)
{
    auto s = MakeStructure(QStringLiteral("LDMVAL"), 16,
                           {"INVID", "meschar", "MESVALUE", "METHODID", "MESLABDATE"});
    TMesValueExtensionItems items;
    // An entry with conspicuous values is put in beforehand. Three items at the end instead of
    // four show that the call empties the list before filling it.
    items.Insert(TMesValueExtensionItem::Create(99, mvert_float, 99));
    s->PrepareMesValueExtensionItems(items);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.At(0)->MVExt_Value, 2);
    EXPECT_EQ(items.At(0)->MVExt_Read, mvert_string);
    // The index is the field's position in this table, found without regard to case: meschar is 1,
    // METHODID 3 and MESLABDATE 4. INVID and MESVALUE produce no item.
    EXPECT_EQ(items.At(0)->MVExt_Index, 1);
    EXPECT_EQ(items.At(1)->MVExt_Value, 5);
    EXPECT_EQ(items.At(1)->MVExt_Read, mvert_integer);
    EXPECT_EQ(items.At(1)->MVExt_Index, 3);
    EXPECT_EQ(items.At(2)->MVExt_Read, mvert_date);
    EXPECT_EQ(items.At(2)->MVExt_Index, 4);
}

TEST_F(TableStructureTest, BreakPercentageFromTheSignDictionaries)
{
    FakeDictionaryRegistration registration;
    // The result starts at 60 and can just be raised by a dictionary. The three values lie below
    // it, above it and higher still, so each rule can be told apart.
    registration.Add(QStringLiteral("LOW")).BreakProzent = 40;
    registration.Add(QStringLiteral("HIGH")).BreakProzent = 75;
    registration.Add(QStringLiteral("HIGHER")).BreakProzent = 90;

    auto s = MakeStructure(QStringLiteral("T"), 2, {"SOIL", "DEPTH", "ROCK", "COLOUR"});
    EXPECT_EQ(s->CalcBreakProz(0), 60) << "no dictionary fields";
    // Gives a field a dictionary and marks its kind by option bit kind + 1: kind 1 sets bit 2,
    // kind 2 sets bit 3. The bits are added to the existing options, not put in their place.
    auto field = [&](int i, const char* dic, int kind) {
        TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
        f->SetField_Dic(QString::fromLatin1(dic));
        f->SetField_Opt(f->Field_Opt() | (1u << (kind + 1)));
    };
    field(2, "LOW", 1);
    EXPECT_EQ(s->CalcBreakProz(0), 60) << "a smaller percentage does not lower it";
    field(3, "HIGH", 2);
    EXPECT_EQ(s->CalcBreakProz(0), 75);
    // The argument picks the kind of field, and 0 takes both. With 40 on kind 1 and 75 on kind 2,
    // argument 1 stays at 60 while 0 and 2 give 75.
    EXPECT_EQ(s->CalcBreakProz(1), 60);
    EXPECT_EQ(s->CalcBreakProz(2), 75);
    // Fields up to the depth-to field do not count.
    field(0, "HIGHER", 2);
    EXPECT_EQ(s->CalcBreakProz(2), 75);
    // A dictionary that is not registered adds nothing. What is left is the 40 on ROCK, which
    // can't raise the 60.
    field(3, "MISSING", 2);
    EXPECT_EQ(s->CalcBreakProz(0), 60);
}

TEST_F(TableStructureTest, UnknownUnitsReportedPerTable)
{
    ScopedUnitCatalogue catalogue;
    auto list = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    TYClass_TableStructure* good = AddStructure(*list, QStringLiteral("GOOD"), 2, {"DEPTH"});
    good->GetFieldDefs()->Field(0)->SetField_Unit(QStringLiteral("m"));
    TYClass_TableStructure* bad = AddStructure(*list, QStringLiteral("BAD"), 2, {"DEPTH", "RATE"});
    bad->GetFieldDefs()->Field(0)->SetField_Unit(QStringLiteral("parsec"));
    bad->GetFieldDefs()->Field(1)->SetField_Unit(QStringLiteral("furlong"));
    // Filled beforehand to show that messages are appended. The final four are this entry, one
    // heading for BAD and one line for each of its two unknown units.
    QStringList protocol{QStringLiteral("first")};
    list->DetectUnknownUnitSymbols(protocol);
    ASSERT_EQ(protocol.size(), 4) << protocol.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(protocol[0], QStringLiteral("first"));
    // The heading is a single entry with line breaks inside: a rule of 80 underscores, then the
    // table. GOOD gets no heading, as its unit is known.
    EXPECT_EQ(protocol[1], QStringLiteral("\r\n") + QString(80, QLatin1Char('_')) +
                               QStringLiteral("\r\nTable:\r\nBAD\r\n"));
    EXPECT_TRUE(protocol[2].contains(QLatin1String("parsec")));
    EXPECT_TRUE(protocol[3].contains(QLatin1String("furlong")));

    QStringList none;
    // With the faulty table gone nothing at all may be written, not even a heading.
    list->DeleteTableStructure(QStringLiteral("BAD"));
    list->DetectUnknownUnitSymbols(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(TableStructureTest, PreparedForTheDatabaseComparison)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    TYClass_TableStructure* s = AddStructure(*list, QStringLiteral("T"), 1, {"A"});
    // One entry of each rule kind and two switched options are set, so that every part the
    // preparation has to reset starts in a state other than empty.
    s->GetPlausibilities()->AddClassToCollection(TYClass_Plausibility::QClass);
    s->GetCalcFormulas()->AddClassToCollection(TYClass_CalcFormula::QClass);
    s->GetFieldDependencyDefs()->AddClassToCollection(TYClass_FieldDependencyDef::QClass);
    s->GetCodeScanConfig()->SetNewRecord(true);
    s->GetFieldDefs()->Field(0)->SetMesParamNegativeAllowed(true);
    list->PrepareForDBCompare();
    EXPECT_EQ(s->GetPlausibilities()->Count(), 0);
    EXPECT_EQ(s->GetCalcFormulas()->Count(), 0);
    EXPECT_EQ(s->GetFieldDependencyDefs()->Count(), 0);
    EXPECT_FALSE(s->GetCodeScanConfig()->NewRecord());
    EXPECT_FALSE(s->GetFieldDefs()->Field(0)->MesParamNegativeAllowed());
    // The field itself must survive, since the preparation strips rules and options but not the
    // table layout.
    EXPECT_EQ(s->GetFieldDefs()->Count(), 1);
}

TEST_F(TableStructureTest, FieldListsForParameterTrees)
{
    auto s = MakeStructure(QStringLiteral("T"), 1, {"ZETA", "ALPHA"});
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    s->AddFieldDefsParams(tree.get(), true);
    TYClass_QuarvoTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), QStringLiteral("Data fields"));
    EXPECT_EQ(root->GetImageIndex(), 275);
    ASSERT_EQ(root->TotalChildCount(), 2);
    // With true passed the field name stands between dollar signs, and the fields keep the order
    // of the table, ZETA before ALPHA.
    EXPECT_EQ(root->GetFirstChild()->Text(), QStringLiteral("ZETA   [$ZETA$]"));
    EXPECT_EQ(root->GetFirstChild()->GetImageIndex(), 274);
    EXPECT_EQ(root->GetLastChild()->Text(), QStringLiteral("ALPHA   [$ALPHA$]"));

    // The option-set form sorts the fields by their texts.
    auto sorted = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint = QStringLiteral("old");
    // Asked as any object is by the macro dialog.
    TY_Quarvo* asObject = s.get();
    EXPECT_TRUE(asObject->BuildParameterTree(nullptr, 0, hint, sorted.get()));
    EXPECT_FALSE(asObject->ParameterTreeWithCAS());
    EXPECT_TRUE(hint.isEmpty());
    TYClass_QuarvoTreeNode* byText = sorted->RootNode();
    ASSERT_NE(byText, nullptr);
    ASSERT_EQ(byText->TotalChildCount(), 2);
    EXPECT_EQ(byText->GetFirstChild()->Text(), QStringLiteral("ALPHA   [ALPHA]"));
    // Each node carries its definition as data. ALPHA is first in the tree but still field 1 of
    // the structure, so sorting affects the tree alone.
    EXPECT_EQ(byText->GetFirstChild()->Data(), s->GetFieldDefs()->Field(1));
}

TEST_F(TableStructureTest, SoundingUnitsAndFieldDictionaries)
{
    FakeDictionaryRegistration registration;
    FakeDictionary& soils = registration.Add(QStringLiteral("SOILS"));
    auto s = MakeStructure(QStringLiteral("SNDDATA"), 11, {"DEPTH", "SNDVALUE", "SOIL"});
    // Takes no field name: the unit lands on SNDVALUE, the second field.
    s->SNDDATA_SetUnit(QStringLiteral("MPa"));
    EXPECT_EQ(s->GetFieldDefs()->Field(1)->Field_Unit(), QStringLiteral("MPa"));
    s->GetFieldDefs()->Field(2)->SetField_Dic(QStringLiteral("soils"));
    // Field name and dictionary name are both matched without regard to case, and the result is
    // the registered object itself. A field without a dictionary and an unknown field name both
    // give null.
    EXPECT_EQ(s->GetFieldDictionary(QStringLiteral("soil")), &soils);
    EXPECT_EQ(s->GetFieldDictionary(2), &soils);
    EXPECT_EQ(s->GetFieldDictionary(0), nullptr);
    EXPECT_EQ(s->GetFieldDictionary(QStringLiteral("MISSING")), nullptr);
    EXPECT_FALSE(s->HasDictionarySEP3());
    // Using a dictionary is not enough for the SEP3 answer. It turns true once the name is also
    // listed among the registration's SEP descriptors.
    registration.SEPDescriptors << QStringLiteral("SOILS");
    EXPECT_TRUE(s->HasDictionarySEP3());
}

}  // namespace
