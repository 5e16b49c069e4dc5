// The object converter: the private transformer copy, the table
// transformation dictionary by dictionary, the generic conversion by table
// type and the runner the object transfer calls.
#include "model/conversion/TY_QuarvoObjectConverter.h"

#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/objects/ObjectsTestSupport.h"

using namespace ConversionTest;
using namespace ObjectsTest;

namespace {

// Fixture for all tests here: one source object of type SSGKRZV1 and one converter that is itself
// the destination object of type KELDSEP3. Rows go into the source tables, the converter fills its
// own tables, and the tests read those back by field name.
class ObjectConverter : public ObjectsFixture {
protected:
    // The base set-up and the class registrations run first, then the tables, then the object
    // types that list them, and only then the objects built from those types.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoClasses();
        // The old general data and the new one, the sounding register, a
        // table both types share.
        Core("SSGSVGEO", 1,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"NAME"}, {"KOORDFIN"}, {"ART"}, {"LEER"}}, "BOH",
             true);
        // AddRow fills fields by position, so the order here matters: ANAME is third, KFIND
        // fourth, BEM fifth. ART and LEER have the same names as in SSGSVGEO and can be copied by
        // name; NAME and KOORDFIN have no namesake here, so only a dictionary can bring them over.
        Core("S3STAMM", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"ANAME"},
              {"KFIND"},
              {"BEM", "C", 80},
              {"FLAG"},
              {"ART"},
              {"LEER"}},
             "BOH", true);
        Core("SNDOLD", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"NR", "N", 10}, {"KIND"}});
        Core("S3SNDREG", 10,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDART"}, {"KIND"}});
        Core("SHARED", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"VALUE"}});
        // OLDLAY and NEWLAY have different names but the same number 2, as OLDSMP and NEWSMP share
        // 9. That common table type is what leads the generic conversion from one to the other.
        Core("OLDLAY", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        Core("NEWLAY", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}, {"PETRO"}});
        // OLDVER carries 19 and PORSCHS3 carries 30, so this pair does not share a number; the
        // versioned layers reach PORSCHS3 by its name.
        Core("OLDVER", 19, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"DEPTH", "N", 10}});
        Core("PORSCHS3", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"DEPTH", "N", 10}});
        Core("OLDSMP", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"KIND"}});
        Core("NEWSMP", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"KIND"}, {"PART"}});
        Type("SSGKRZV1", {"SSGSVGEO", "SNDOLD", "SHARED", "OLDLAY", "OLDVER", "OLDSMP"});
        Type("KELDSEP3", {"S3STAMM", "S3SNDREG", "SHARED", "NEWLAY", "NEWSMP"});
        // Differs from KELDSEP3 in having PORSCHS3 and in lacking S3SNDREG, SHARED and NEWSMP, so
        // the same source can be converted with and without a place for versioned layers.
        Type("KELDVERS", {"S3STAMM", "NEWLAY", "PORSCHS3"});
        Source = NewObject("SSGKRZV1");
        Converter = NewConverter("KELDSEP3");
    }
    // Gives a destination with no rows yet. Tests that need a clean one, or another destination
    // type, call this instead of reusing Converter.
    QuarvoPtr<TYClass_QuarvoObjectConverter> NewConverter(const char* Type)
    {
        auto c = TYClass_QuarvoObjectConverter::Database_Create(nullptr);
        c->RUNTIME_InitialisationNewInProject(QStringLiteral("NEW001"), 7, QString::fromLatin1(Type), *Defs);
        return c;
    }
    // Used to fill tables, since it supplies the table on a new object too. Checks on a
    // conversion's result use TABLES_FindTable instead, which gives null for a table that was not
    // made and so can prove its absence.
    TYClass_Table& Table(TYClass_QuarvoObject& Object, const char* Desc)
    {
        TYClass_Table* t = Object.TABLES_TableNeeded(QString::fromLatin1(Desc));
        EXPECT_NE(t, nullptr) << Desc;
        return *t;
    }
    static QString Value(const TYClass_Table& T, int Row, const char* Field)
    {
        return T.GetRecord(Row)->GetValue(T.FindFieldIndex(QString::fromLatin1(Field)));
    }
    // A transformer with one dictionary into S3STAMM.
    QuarvoPtr<TYClass_DictCodeTransformer> Transformer(const char* Input, const char* Output,
                                                       TCodePairs Codes = {}, const char* Table = "S3STAMM")
    {
        // Each call points Dict at the dictionary of the new transformer, so a test can still
        // change it afterwards. Keep the returned pointer alive as long as Dict is used.
        auto t = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
        Dict = AddDictionary(*t, Input, Output, Table, Codes);
        return t;
    }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_QuarvoObject> Source;
    QuarvoPtr<TYClass_QuarvoObjectConverter> Converter;
    // Points into the transformer last built by Transformer(), not into the converter's copy. A
    // change made through it counts only after another CONVERT_InitTransformer.
    TYClass_DictCodeTransformDictionary* Dict = nullptr;
};

// One general-data record in the source and one in the destination.
struct TTransformCase {
    const char* Name;
    // Runs on the finished transformer before it is handed to the converter. It must come first
    // because the converter works on its own copy.
    std::function<void(TYClass_DictCodeTransformer&, TYClass_DictCodeTransformDictionary&)> Setup;
    const char* SourceKoordfin;
    const char* DestinationBefore;  // KFIND before
    const char* Field;              // the destination field checked
    const char* Expected;
    // Passed on as the last argument of CONVERT_TransformTable. The one case that sets it leaves
    // the source field as plain KOORDFIN, without a table prefix, so the dictionary is skipped and
    // KFIND stays "old".
    bool OnlyQualified = false;
};

}  // namespace

TEST_F(ObjectConverter, TheTransformerIsAPrivateDeepCopy)
{
    auto t = Transformer("KOORDFIN", "KFIND", {{"A", "M"}});
    Converter->CONVERT_InitTransformer(t.get());
    ASSERT_NE(Converter->DictTransformer(), nullptr);
    EXPECT_NE(Converter->DictTransformer(), t.get());
    EXPECT_TRUE(const_cast<TYClass_DictCodeTransformer*>(Converter->DictTransformer())
                    ->Compare_ClassIdenticalWith(t.get()));
    // The item L to D goes into the original after the copy was taken. A shared dictionary would
    // now answer "D"; the copy has no item for L and returns the code unchanged.
    Dict->AddSimpleTransformItem(QStringLiteral("L"), QStringLiteral("D"));
    EXPECT_EQ(Converter->DictTransformer()->TranformCode(QStringLiteral("KOORDFIN"), QStringLiteral("L")),
              QStringLiteral("L"))
        << "a later change does not reach the converter";
    Converter->CONVERT_InitTransformer(nullptr);
    EXPECT_EQ(Converter->DictTransformer(), nullptr);
    // Without a transformer the transformation does nothing.
    TYClass_Table& from = Table(*Source, "SSGSVGEO");
    TYClass_Table& to = Table(*Converter, "S3STAMM");
    // The source code "A" would become "M" if the earlier transformer were still in place, so
    // "keep" proves that passing null removed it.
    AddRow(from, {"", "", "N", "A"});
    AddRow(to, {"", "", nullptr, "keep"});
    Converter->CONVERT_TransformTable(&from, &to, false);
    EXPECT_EQ(Value(to, 0, "KFIND"), QStringLiteral("keep"));
}

TEST_F(ObjectConverter, EachDictionaryWritesItsFieldAsItsSettingsSay)
{
    using T = TYClass_DictCodeTransformer;
    using D = TYClass_DictCodeTransformDictionary;
    // Every case starts from the dictionary KOORDFIN to KFIND with the items A to M and L to D,
    // and Setup changes one aspect of it. After the name and Setup come the source KOORDFIN, the
    // KFIND value beforehand, the field to check and its expected value.
    const TTransformCase cases[] = {
        {"a code", [](T&, D&) {}, "A", "", "KFIND", "M"},
        {"a code no item lists stays", [](T&, D&) {}, "Q", "", "KFIND", "Q"},
        {"an empty output code keeps the value", [](T&, D& d) { d.AddSimpleTransformItem("X", ""); }, "X",
         "old", "KFIND", "old"},
        {"another destination table is skipped", [](T&, D& d) { d.SetInputTableName("S3PROBEN"); }, "A",
         "old", "KFIND", "old"},
        {"unless the transformer's destination is the table",
         [](T& t, D& d) {
             // Despite its name, this setting holds the destination table the dictionary writes
             // to. S3PROBEN does not match S3STAMM, yet the transformer's own destination table
             // does, so A still becomes M.
             d.SetInputTableName("S3PROBEN");
             t.SetDstTabName("S3STAMM");
         },
         "A", "old", "KFIND", "M"},
        {"a source field of another table is skipped",
         [](T&, D& d) { d.SetInputFieldName("SHSTMLOC.KOORDFIN"); }, "A", "old", "KFIND", "old"},
        {"a source field of this table, case ignored",
         [](T& t, D& d) {
             // The prefix matches SSGSVGEO although the case differs. DictionaryAt(0) is the same
             // dictionary as d; with its items gone the value is copied as it is, hence "A" and
             // not "M".
             d.SetInputFieldName("ssgsvgeo.KOORDFIN");
             t.GetDictCodeTransformDictionaries()->DictionaryAt(0)->GetDictCodeTransformItems()->FreeAll();
         },
         "A", "old", "KFIND", "A"},
        {"only qualified fields", [](T&, D&) {}, "A", "old", "KFIND", "old", true},
        {"a missing source field gives the default, over a value",
         [](T&, D& d) {
             // SSGSVGEO has no NOFIELD, so the default stands in for the value. "UN" has no item
             // and passes unchanged, replacing "old".
             d.SetInputFieldName("NOFIELD");
             d.SetDefaultValue("UN");
         },
         "A", "old", "KFIND", "UN"},
        {"an empty source value takes the default, then its code", [](T&, D& d) { d.SetDefaultValue("A"); },
         "", "", "KFIND", "M"},
        {"only into an empty destination",
         [](T&, D& d) {
             // KFIND already holds "old", so nothing is written. The check looks at FLAG to show
             // that the linked action is left out along with the write.
             d.SetNeedDestEmpty(true);
             d.SetLinkedAction("FLAG=1");
         },
         "A", "old", "FLAG", ""},
        {"appended", [](T&, D& d) { d.SetAppendContent(true); }, "A", "old", "KFIND", "old, M"},
        {"an alternative field with the tag",
         [](T&, D& d) {
             // The result goes to BEM, which starts as "note". The new text is added after a
             // comma, with the source field name as its tag: "note" becomes "note, KOORDFIN: BB".
             TYClass_DictCodeTransformItem* i = d.AddSimpleTransformItem("B", "BB");
             i->SetAlternativField("BEM");
             i->SetUseDescriptionTag(true);
         },
         "B", "", "BEM", "note, KOORDFIN: BB"},
        {"the alternative field's dictionary gives its default to the empty field",
         [](T&, D& d) {
             // The code BB goes to BEM, which would leave KFIND empty; the dictionary then puts
             // its default "UN" there.
             d.SetDefaultValue("UN");
             d.AddSimpleTransformItem("B", "BB")->SetAlternativField("BEM");
         },
         "B", "", "KFIND", "UN"},
        {"a linked action after a written value", [](T&, D& d) { d.SetLinkedAction("FLAG=1"); }, "A", "",
         "FLAG", "1"},
        {"a linked action on a field the table lacks", [](T&, D& d) { d.SetLinkedAction("NOPE=1"); }, "A", "",
         "FLAG", ""},
        {"no linked action while the target stays empty",
         [](T&, D& d) {
             // X maps to an empty code and KFIND was empty before, so the target is still empty
             // after the step and FLAG=1 is not carried out.
             d.AddSimpleTransformItem("X", "");
             d.SetLinkedAction("FLAG=1");
         },
         "X", "", "FLAG", ""},
        {"a destination field the table lacks is skipped", [](T&, D& d) { d.SetOutputFieldName("NOFIELD"); },
         "A", "old", "KFIND", "old"},
        {"without items the value is copied", [](T&, D& d) { d.GetDictCodeTransformItems()->FreeAll(); }, "L",
         "old", "KFIND", "L"},
    };
    for (const TTransformCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Source, destination and transformer are built anew for each case, so neither rows nor
        // dictionary changes carry over to the next one.
        auto source = NewObject("SSGKRZV1");
        auto converter = NewConverter("KELDSEP3");
        TYClass_Table& from = Table(*source, "SSGSVGEO");
        TYClass_Table& to = Table(*converter, "S3STAMM");
        AddRow(from, {"", "", "Nord", c.SourceKoordfin});
        AddRow(to, {"", "", nullptr, c.DestinationBefore, "note"});
        auto t = Transformer("KOORDFIN", "KFIND", {{"A", "M"}, {"L", "D"}});
        c.Setup(*t, *Dict);
        converter->CONVERT_InitTransformer(t.get());
        converter->CONVERT_TransformTable(&from, &to, c.OnlyQualified);
        EXPECT_EQ(Value(to, 0, c.Field), QString::fromUtf8(c.Expected));
    }
}

TEST_F(ObjectConverter, RecordsArePairedByPositionAndTheSoundingRegisterIsMarked)
{
    TYClass_Table& from = Table(*Source, "SNDOLD");
    TYClass_Table& to = Table(*Converter, "S3SNDREG");
    // Seven source rows meet five destination rows. Rows 0 to 4 pair with "a" to "e"; "f" and "g"
    // have no partner and no rows are added for them.
    for (const char* kind : {"a", "b", "c", "d", "e", "f", "g"})
        AddRow(from, {"", "", "1", kind});
    for (int i = 0; i < 5; ++i)
        AddRow(to, {"", "", nullptr, nullptr, "x"});
    // The dictionary writes only into another table; the register is marked all the same.
    auto t = Transformer("KIND", "KIND", {}, "S3PROBEN");
    Converter->CONVERT_InitTransformer(t.get());
    Converter->CONVERT_TransformTable(&from, &to, false);
    ASSERT_EQ(to.GetRecordCount(), 5) << "the extra source records are ignored";
    for (int i = 0; i < 5; ++i) {
        // Fields 2 and 3 are SNDID and SNDART, which started as null. Each row gets the same "1"
        // and "Messung", while KIND keeps "x" because the dictionary names another table.
        EXPECT_EQ(to.GetRecord(i)->GetValue(2), QStringLiteral("1"));
        EXPECT_EQ(to.GetRecord(i)->GetValue(3), QStringLiteral("Messung"));
        EXPECT_EQ(Value(to, i, "KIND"), QStringLiteral("x"));
    }
    Dict->SetInputTableName(QStringLiteral("S3SNDREG"));
    // The converter must be given the transformer again, since its copy still names S3PROBEN.
    // Without codes the value is then copied, so the last row gets "e" from the fifth source row.
    Converter->CONVERT_InitTransformer(t.get());
    Converter->CONVERT_TransformTable(&from, &to, false);
    EXPECT_EQ(Value(to, 4, "KIND"), QStringLiteral("e"));
}

TEST_F(ObjectConverter, TheGenericConversionCopiesByNameAndTransformsByTableType)
{
    AddRow(Table(*Source, "SSGSVGEO"), {"", "", "Nord", "A", "Kern", ""});
    AddRow(Table(*Source, "SHARED"), {"", "", "same"});
    AddRow(Table(*Source, "OLDLAY"), {"", "", "1.5", "G"});
    AddRow(Table(*Source, "OLDLAY"), {"", "", "3", "S"});
    AddRow(Table(*Source, "OLDSMP"), {"", "", "P1", "Kern"});
    AddRow(Table(*Source, "OLDVER"), {"", "", "1", "2"});
    auto conversion = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
    // The general transformer serves the general data: KOORDFIN "A" becomes KFIND "M", and NAME
    // goes to ANAME without codes.
    AddDictionary(*conversion->GetGenCodeTransformer(), "KOORDFIN", "KFIND", "S3STAMM", {{"A", "M"}});
    AddDictionary(*conversion->GetGenCodeTransformer(), "NAME", "ANAME", "S3STAMM");
    auto* samples = conversion->GetDictTransformers()->AddClassToCollection<TYClass_DictCodeTransformer>();
    // A further transformer is found by this destination table name. PART has no namesake in
    // OLDSMP, so its value can come only from here: KIND "Kern" gives "KP".
    samples->SetDstTabName(QStringLiteral("NEWSMP"));
    AddDictionary(*samples, "KIND", "PART", "NEWSMP", {{"Kern", "KP"}});
    auto* shared = conversion->GetDictTransformers()->AddClassToCollection<TYClass_DictCodeTransformer>();
    shared->SetDstTabName(QStringLiteral("SHARED"));
    // A trap: if this transformer were applied, "same" would turn into "changed". SHARED exists
    // under one name in both types, so its rows are copied and the transformer is left alone.
    AddDictionary(*shared, "VALUE", "VALUE", "SHARED", {{"same", "changed"}});

    Converter->CONVERT_ObjectConvert(*Source, *conversion);
    const TYClass_Table* general = Converter->TABLES_FindTable(QStringLiteral("S3STAMM"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(Value(*general, 0, "ANAME"), QStringLiteral("Nord"));
    EXPECT_EQ(Value(*general, 0, "KFIND"), QStringLiteral("M"));
    EXPECT_EQ(Value(*general, 0, "ART"), QStringLiteral("Kern")) << "copied by field name";
    const TYClass_Table* sharedTable = Converter->TABLES_FindTable(QStringLiteral("SHARED"));
    ASSERT_NE(sharedTable, nullptr);
    EXPECT_EQ(Value(*sharedTable, 0, "VALUE"), QStringLiteral("same")) << "a same-named table is copied only";
    const TYClass_Table* layers = Converter->TABLES_FindTable(QStringLiteral("NEWLAY"));
    ASSERT_NE(layers, nullptr);
    // Both layer rows must arrive, in source order; the second one carries "S".
    ASSERT_EQ(layers->GetRecordCount(), 2);
    EXPECT_EQ(Value(*layers, 1, "SOIL"), QStringLiteral("S"));
    const TYClass_Table* newSamples = Converter->TABLES_FindTable(QStringLiteral("NEWSMP"));
    ASSERT_NE(newSamples, nullptr);
    EXPECT_EQ(Value(*newSamples, 0, "INVID"), QStringLiteral("P1"));
    EXPECT_EQ(Value(*newSamples, 0, "PART"), QStringLiteral("KP")) << "the further transformer of the table";
    // The converter keeps the transformer it used last. That it is the one for NEWSMP also shows
    // that the SHARED one, added after it, was not put in place.
    EXPECT_EQ(Converter->DictTransformer()->DstTabName(), QStringLiteral("NEWSMP"));
    // The source type lists SNDOLD, but this test adds no row to it, so its counterpart is not
    // created in the destination.
    EXPECT_EQ(Converter->TABLES_FindTable(QStringLiteral("S3SNDREG")), nullptr)
        << "no source records, no table";

    // Versioned layers go to "PORSCHS3" only where the destination type has it.
    auto versions = NewConverter("KELDVERS");
    // The same source and conversion serve a second destination. The OLDVER row with INTV 1 and
    // DEPTH 2 now has a table to go to, whereas KELDSEP3 does not list PORSCHS3 and the first
    // converter has none.
    versions->CONVERT_ObjectConvert(*Source, *conversion);
    const TYClass_Table* versioned = versions->TABLES_FindTable(QStringLiteral("PORSCHS3"));
    ASSERT_NE(versioned, nullptr);
    EXPECT_EQ(Value(*versioned, 0, "DEPTH"), QStringLiteral("2"));
    EXPECT_EQ(Converter->TABLES_FindTable(QStringLiteral("PORSCHS3")), nullptr);
}

TEST_F(ObjectConverter, TheRunnerCallsTheConversionOfTheRunsType)
{
    AddRow(Table(*Source, "SSGSVGEO"), {"", "", "Nord", "A"});
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    auto* conversion = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
    conversion->SetObjectTypes(QStringLiteral("SSGKRZV1"));
    AddDictionary(*conversion->GetGenCodeTransformer(), "KOORDFIN", "KFIND", "S3STAMM", {{"A", "M"}});
    TQuarvoObjectConversionRunner runner;
    // The calls go through the interface, so the test covers the runner the way a caller holding
    // only the interface reaches it.
    IQuarvoObjectConversionRunner& seam = runner;
    TQuarvoConversionRun run;
    QStringList errors;
    // With this type the runner returns without converting: the source has a general-data row, yet
    // no S3STAMM appears in the destination.
    run.ConversionType = tcvNoConversion;
    seam.ConvertObject(run, *Converter, *Source, errors);
    EXPECT_EQ(Converter->TABLES_FindTable(QStringLiteral("S3STAMM")), nullptr);
    // A conversion type is set but the run has no ObjectConversion yet. The runner reports one
    // error line naming the source object's type.
    run.ConversionType = tcvSah_Sep3;
    EXPECT_EQ(
        QuarvoErrorLinesOf([&] { seam.ConvertObject(run, *Converter, *Source, errors); }),
        QStringList{QStringLiteral("No object conversion is configured for the object type SSGKRZV1.")});
    // The lookup uses the descriptor of the source, not of the destination, and finds the
    // conversion registered for SSGKRZV1. The same run then converts "A" to "M".
    run.ObjectConversion = config->GetObjectConversion(Source->ObjectDescriptor());
    seam.ConvertObject(run, *Converter, *Source, errors);
    EXPECT_EQ(Value(*Converter->TABLES_FindTable(QStringLiteral("S3STAMM")), 0, "KFIND"),
              QStringLiteral("M"));
    // The list stays empty over all three calls. The message about the absent conversion went out
    // as an error line and was not added here.
    EXPECT_TRUE(errors.isEmpty());
}
