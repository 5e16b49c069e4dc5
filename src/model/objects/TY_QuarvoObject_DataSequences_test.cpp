/*
 * Checks how an object registers, finds, lists, merges and deletes its data sequences, and how it
 * keeps the read-only state of a record. A sequence has a row in the register table of type 10,
 * with its ID, name and type GUID, and its values in a table whose descriptor is formed from that
 * ID. Tests either write register rows directly or let DATASEQ_CreateNew make both parts. A change
 * to the shared definitions has to come before the creation of an object that is to see it.
 */
#include "core/EQuarvoError.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

using namespace ObjectsTest;

class ObjectDataSequences : public ObjectsFixture {
protected:
    // The type GUID field must be in the register's definitions before NewObject runs, or Object
    // would lack the column. It follows the four fields that are already there, so its index in a
    // register row is 4.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDREG"))
            ->GetFieldDefs()
            ->AddField(QStringLiteral("TYPEGUID"), QStringLiteral("C"), 38, 0);
        Object = NewObject("BOH");
    }
    // Writes only the register row and no value table, which is enough for tests of names and
    // descriptors. An ID of "1" corresponds to the descriptor SOND0001.
    void Register(const char* ID, const char* Name, const char* TypeGUID = nullptr)
    {
        AddRow(*Object->TABLES_TableNeeded(10), {"ABC123", "42", ID, Name, TypeGUID});
    }
    // A new object whose values are in "m" and "MPa", and whose type "{CPT}"
    // keeps its values in "kPa".
    QuarvoPtr<TYClass_QuarvoObject> ObjectWithCPTType()
    {
        TYClass_FieldDefs* core =
            Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDVAL"))->GetFieldDefs();
        // Field 3 is the depth and field 4 the value. Both units are set ahead of NewObject so
        // that the new object's definitions already carry them.
        core->Field(3)->SetField_Unit(QStringLiteral("m"));
        core->Field(4)->SetField_Unit(QStringLiteral("MPa"));
        auto object = NewObject("BOH");
        QuarvoPtr<TYClass_DataSequenceTypesHolder> holder =
            TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
        auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TYClass_DataSequenceType>();
        type->SetDSTypeGUID(QStringLiteral("{CPT}"));
        type->FieldDef()->SetField_Unit(QStringLiteral("kPa"));
        // The type goes into the object's own definitions, not into Defs. The move gives the
        // holder away, so the local pointer must not be used after this call.
        object->QuarvoObjectDefinitions()
            ->FindObjectType(QStringLiteral("BOH"))
            ->SetDataSequenceTypes(std::move(holder));
        return object;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectDataSequences, NewSequencesAndNames)
{
    Register("1", "CPT 1", "{G1}");
    Register("2", "_DPBE:CPT 1", "{G2}");
    Register("5", "cpt 1", "{G3}");
    // The new number follows the highest ID, 5 + 1 = 6; counting the three rows would give 4, and
    // the gap at 3 and 4 is not filled.
    EXPECT_EQ(Object->DATASEQ_GetNewDescriptor(), QStringLiteral("SOND0006"));
    QString descriptor;
    // This lookup ignores case and the first match wins: row 1, "CPT 1", is reported although row
    // 5 has the exact spelling "cpt 1".
    EXPECT_TRUE(Object->DATASEQ_IsRegistered(QStringLiteral("cpt 1"), &descriptor));
    EXPECT_EQ(descriptor, QStringLiteral("SOND0001"));
    EXPECT_FALSE(Object->DATASEQ_IsRegistered(QString()));
    // The type GUID goes by the simple name, exactly.
    EXPECT_EQ(Object->DATASEQ_GetTypeGUID(QStringLiteral("CPT 1")), QStringLiteral("{G1}"));
    EXPECT_EQ(Object->DATASEQ_GetTypeGUID(QStringLiteral("cpt 1")), QStringLiteral("{G3}"));
    // With the first row renamed, the only exact simple name left is the one behind the prefix in
    // "_DPBE:CPT 1", so the answer changes from {G1} to {G2}.
    Object->TABLES_FindTableByType(10)->GetRecord(0)->SetValue(3, QStringLiteral("Other"));
    EXPECT_EQ(Object->DATASEQ_GetTypeGUID(QStringLiteral("CPT 1")), QStringLiteral("{G2}"));

    // No unprefixed row is spelled "CPT 1" any more, yet the name is still refused because "cpt 1"
    // differs only in case. The refused call uses up no number: the next sequence still becomes
    // SOND0006.
    EXPECT_THROW(Object->DATASEQ_CreateNew(QStringLiteral("CPT 1")), EQuarvoError);
    const int registered = Object->TABLES_FindTableByType(10)->GetRecordCount();
    TYClass_Table* created = Object->DATASEQ_CreateNew(QStringLiteral("Gamma"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->TableDescriptor(), QStringLiteral("SOND0006"));
    EXPECT_EQ(Object->TABLES_FindTableByType(10)->GetRecordCount(), registered + 1);
    EXPECT_EQ(Object->DATASEQ_FindTableByName(QStringLiteral("GAMMA")), created);
    // EXPECT_THROW can't look at the error number, so the exception is caught by hand; ADD_FAILURE
    // covers the case that nothing is thrown.
    try {
        Object->DATASEQ_CreateNew(QStringLiteral("gamma"));
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2081);
    }
}

TEST_F(ObjectDataSequences, BlobTextHasOneLinePerDepth)
{
    TYClass_Table* values = Object->DATASEQ_CreateNew(QStringLiteral("CPT"));
    // The three rows give two lines. The one without a depth is left out with its value 3, while
    // the one without a value keeps its depth and ends right after the tab.
    AddRow(*values, {"", "", "1", "1.5", "12"});
    AddRow(*values, {"", "", "1", nullptr, "3"});
    AddRow(*values, {"", "", "1", "2.0", nullptr});
    EXPECT_EQ(TYClass_QuarvoObject::DATASEQ_CreateSndBlobString(*values),
              QStringLiteral("1.5\t12\r\n2.0\t\r\n"));
    EXPECT_EQ(TYClass_QuarvoObject::DATASEQ_CreateSndBlobBytes(*values), QByteArray("1.5\t12\r\n2.0\t\r\n"));
}

TEST_F(ObjectDataSequences, NameListsByKind)
{
    Register("1", "_DPBE:Prof A");
    Register("2", "_DPLE:Prof A");
    Register("3", "_DPHE:Prof A");
    Register("4", "Cone resistance");
    Register("5", "_GDS:Soil");
    QStringList list;
    // The three estimates of "Prof A" collapse into one entry, which carries the descriptor of the
    // best estimate. The list isn't cleared between the calls here, so each expected single entry
    // also shows that a call replaces the earlier content.
    Object->DATASEQ_AddNames(list, false, sndlt_dp, true, false);
    EXPECT_EQ(list, QStringList{QStringLiteral("Prof A [SOND0001]")});
    // With true as second argument a tab stands before the descriptor instead of a space. The
    // prefixed sequences don't count as this kind.
    Object->DATASEQ_AddNames(list, true, sndlt_pcpt, false, false);
    EXPECT_EQ(list, QStringList{QStringLiteral("Cone resistance\t[SOND0004]")});
    // With true as last argument the name comes without its descriptor, and the "_GDS:" prefix is
    // removed.
    Object->DATASEQ_AddNames(list, false, sndlt_gds, true, true);
    EXPECT_EQ(list, QStringList{QStringLiteral("Soil")});
}

TEST_F(ObjectDataSequences, EmptySequencesAreDeleted)
{
    TYClass_Table* empty = Object->DATASEQ_CreateNew(QStringLiteral("Empty"));
    // This table has a record, but only with the sequence ID. A record without depth and value
    // doesn't keep a sequence alive, whereas the depth alone in "Kept" does.
    AddRow(*empty, {"", "", "1"});
    TYClass_Table* kept = Object->DATASEQ_CreateNew(QStringLiteral("Kept"));
    AddRow(*kept, {"", "", "2", "1.0"});
    Object->DATASEQ_DeleteEmptySndTables();
    QStringList names;
    Object->DATASEQ_AddNames(names, false, sndlt_all, false, true);
    EXPECT_EQ(names, QStringList{QStringLiteral("Kept")});
}

TEST_F(ObjectDataSequences, SummaryTableMergesByDepth)
{
    TYClass_Table* a = Object->DATASEQ_CreateNew(QStringLiteral("A"));
    AddRow(*a, {"", "", "1", "1.0", "10"});
    AddRow(*a, {"", "", "1", "2.0", "20"});
    TYClass_Table* b = Object->DATASEQ_CreateNew(QStringLiteral("B"));
    // This depth differs from 2.0 by only 1e-13, so it has to fall into the row of sequence A and
    // not open one of its own. The depth text "2.0" of A stays.
    AddRow(*b, {"", "", "2", "2.0000000000001", "200"});
    AddRow(*b, {"", "", "2", "0.5", "5"});
    AddRow(*b, {"", "", "2", "0.5", "6"});  // two at one depth: the later wins
    QuarvoPtr<TYClass_Table> summary = Object->DATASEQ_CreateSummaryTable(true, QString());
    EXPECT_EQ(summary->FieldDefs()->GetFieldName(3), QStringLiteral(">DS:DEPTH"));
    EXPECT_EQ(summary->FieldDefs()->GetFieldName(4), QStringLiteral(">DS:A"));
    EXPECT_EQ(summary->FieldDefs()->GetFieldName(5), QStringLiteral(">DS:B"));
    // The rows come out sorted by depth although 0.5 was added last. A sequence without a value at
    // a depth leaves its cell empty, as A does at 0.5 and B at 1.0.
    EXPECT_EQ(Column(*summary, 3), (QStringList{"0.5", "1.0", "2.0"}));
    EXPECT_EQ(Column(*summary, 4), (QStringList{"", "10", "20"}));
    EXPECT_EQ(Column(*summary, 5), (QStringList{"6", "", "200"}));
}

TEST_F(ObjectDataSequences, TheEditorShowsValuesAsTextUnlessTheTypeHasAValueField)
{
    TYClass_FieldDefs* core = Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDVAL"))->GetFieldDefs();
    auto object = ObjectWithCPTType();

    // The third case has a GUID that no type carries. It must behave like a plain sequence for the
    // value, but like a typed one for the depth.
    const struct {
        const char* Name;
        const char* TypeGUID;
        TQuarvoFieldType Type;
        const char* Unit;
    } cases[] = {
        {"Plain", nullptr, quarft_Text, "MPa"},
        {"Typed", "{CPT}", quarft_Double, "kPa"},
        {"Unknown type", "{NONE}", quarft_Text, "MPa"},
    };
    for (const auto& c : cases) {
        TYClass_Table* values = object->DATASEQ_CreateNew(QString::fromLatin1(c.Name));
        ASSERT_NE(values, nullptr);
        TYClass_Table* reg = object->TABLES_FindTableByType(10);
        // The sequence just created is the last register row. Its GUID must be written before
        // DATASEQ_PrepareEditStructure, which looks the type up through the descriptor.
        if (c.TypeGUID)
            reg->GetRecord(reg->GetRecordCount() - 1)->SetValue(4, QString::fromLatin1(c.TypeGUID));
        // The depth unit is blanked first, so that an "m" found afterwards can only come from the
        // preparation.
        values->TableStructure()->GetFieldDefs()->Field(3)->SetField_Unit(QString());
        object->DATASEQ_PrepareEditStructure(*values, values->TableDescriptor());
        const TYClass_FieldDef* value = values->TableStructure()->GetFieldDefs()->Field(4);
        EXPECT_EQ(int(value->FieldTypeType()), int(c.Type)) << c.Name;
        EXPECT_EQ(value->Field_Unit(), QString::fromLatin1(c.Unit)) << c.Name;
        EXPECT_EQ(object->DATASEQ_GetSystemValueFieldUnit(values->TableDescriptor(), QString()),
                  c.Type == quarft_Double ? QStringLiteral("kPa") : QString())
            << c.Name;
        // The depth takes the units of the definitions' depth only with a type GUID.
        EXPECT_EQ(values->TableStructure()->GetFieldDefs()->Field(3)->Field_Unit(),
                  c.TypeGUID ? QStringLiteral("m") : QString())
            << c.Name;
    }
    // The definitions' structure itself is never changed.
    EXPECT_EQ(core->Field(4)->Field_Type(), QStringLiteral("N"));
}

TEST_F(ObjectDataSequences, AValueUnitInAMacroIsTheUnitOfTheSequencesType)
{
    auto object = ObjectWithCPTType();
    TYClass_Table* plain = object->DATASEQ_CreateNew(QStringLiteral("Plain"));
    TYClass_Table* typed = object->DATASEQ_CreateNew(QStringLiteral("Typed"));
    TYClass_Table* reg = object->TABLES_FindTableByType(10);
    // "Typed" was created last, so its register row is the last one and "Plain" stays without a
    // type.
    reg->GetRecord(reg->GetRecordCount() - 1)->SetValue(4, QStringLiteral("{CPT}"));
    const TYClass_Record* plainRow = AddRow(*plain, {"", "", "1", "1.0", "3"});
    const TYClass_Record* typedRow = AddRow(*typed, {"", "", "2", "1.0", "3"});
    const TYClass_Record* lostRow = AddRow(*typed, {"", "", "9", "1.0", "3"});  // no sequence 9

    // This is the structure from the definitions, whose value field says "MPa". A result of "kPa"
    // can therefore come only from the record: its sequence ID 2 leads to the register row and
    // from there to the type "{CPT}".
    const TYClass_TableStructure* values = object->TABLES_FindDataStructure(11);
    ASSERT_NE(values, nullptr);
    const TYClass_FieldDef& depth = *values->GetFieldDefs()->Field(3);
    const TYClass_FieldDef& value = *values->GetFieldDefs()->Field(4);
    const struct {
        const TYClass_Record* Record;
        const TYClass_FieldDef* Field;
        const char* Unit;
    } cases[] = {
        {typedRow, &value, "kPa"}, {plainRow, &value, "MPa"}, {nullptr, &value, "MPa"},
        {lostRow, &value, "MPa"},  {typedRow, &depth, "m"},
    };
    // Without a record, or with an ID that has no register row, the field's own unit is the
    // fallback. The depth keeps "m" even in a typed sequence, because the type replaces the unit
    // of the value only.
    for (const auto& c : cases)
        EXPECT_EQ(object->TRANSLATE_GetFieldUnitText(*values, c.Record, *c.Field, 0, QString(), QString()),
                  QString::fromLatin1(c.Unit))
            << c.Unit << " " << c.Field->Field_Name().toStdString();
    // The same value field of another table type keeps its own unit.
    const TYClass_TableStructure* layers = object->TABLES_FindDataStructure(2);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(object->TRANSLATE_GetFieldUnitText(*layers, typedRow, value, 0, QString(), QString()), "MPa");
}

TEST_F(ObjectDataSequences, ParameterDescriptions)
{
    // The Object from SetUp was created before this field was added, so the test needs a new
    // object that has the column.
    Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDREG"))
        ->GetFieldDefs()
        ->AddField(QStringLiteral("PARDESC"), QStringLiteral("C"), 100, 0);
    auto object = NewObject("BOH");
    AddRow(*object->TABLES_TableNeeded(10), {"ABC123", "42", "1", "Log"});
    object->DATASEQ_SetUniplotParamDescription(QStringLiteral("SOND0001"),
                                               QStringLiteral("MorvelDepthName: Depth (m)"));
    // The header is the text after "MorvelDepthName: ". The stored description has no entry for
    // the status line, which is why that one is empty.
    EXPECT_EQ(object->DATASEQ_GetUniplotParamDescriptionHeader(QStringLiteral("SOND0001")),
              QStringLiteral("Depth (m)"));
    EXPECT_TRUE(object->DATASEQ_GetUniplotParamDescriptionStatusLine(QStringLiteral("SOND0001")).isEmpty());
}

}  // namespace

#include "data/tables/structures/TYClass_Plausibilities.h"

namespace {

using namespace ObjectsTest;

class ObjectReadOnlyRecords : public ObjectsFixture {};

TEST_F(ObjectReadOnlyRecords, TheConditionComesFromTheObjectsOwnDefinitions)
{
    BuildBorehole();
    // The rule is added to the layer definitions before NewObject, so the object gets it with the
    // rest of its definitions.
    auto* rule = Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"))
                     ->GetPlausibilities()
                     ->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Locked rock"));
    // SOIL is column 3 of a layer row, the "Rock" or "Sand" of the rows below. In the mode
    // pm_Plausible a formula that holds makes the read-only condition true.
    rule->SetFormula(QStringLiteral("$SOIL$ = 'Rock'"));
    rule->SetPlausiType(pt_RecordReadOnly);
    rule->SetPlausiMode(pm_Plausible);
    rule->SetPlausiEnabled(true);
    auto object = NewObject("BOH");
    TYClass_Table* layers = object->TABLES_TableNeeded(2);
    TYClass_Record* rock = AddRow(*layers, {"", "", "1", "Rock"});
    TYClass_Record* sand = AddRow(*layers, {"", "", "2", "Sand"});
    EXPECT_EQ(object->RECORD_CalculateReadOnlyCondition(*rock), rroyt_ReadOnlyConditionTrue);
    EXPECT_EQ(object->RECORD_CalculateReadOnlyCondition(*sand), rroyt_ReadOnlyConditionFalse);
    // Calculated once: a changed value keeps the state until it is reset.
    sand->SetValue(3, QStringLiteral("Rock"));
    EXPECT_EQ(object->RECORD_CalculateReadOnlyCondition(*sand), rroyt_ReadOnlyConditionFalse);
    // The rules of the definitions given at creation, not of later ones.
    rule->SetFormula(QStringLiteral("$SOIL$ = 'Clay'"));
    // Only this reset leads to a new calculation. If the object read the changed rule in Defs,
    // "Rock" = 'Clay' would now give false.
    rock->RecordReadOnlyType = rroyt_NotCalculated;
    EXPECT_EQ(object->RECORD_CalculateReadOnlyCondition(*rock), rroyt_ReadOnlyConditionTrue);
}

}  // namespace
