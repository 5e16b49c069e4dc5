/*
 * Checks what an object does with texts and rules: warnings after saving, macro expansion, layer
 * syntax checks, layer query variables, sequence formulas and parameter trees. Each fixture
 * defines small object types and, where needed, puts a recording or fake helper in place of a
 * service, so that dialogs and syntax calls can be counted. Layer queries start at
 * SVQ_GetLayerQueryInfo, whose result carries the object's data and a callback for translating
 * single tokens. Sequences are stored as tables on the object; formulas read them by name and
 * write a target sequence, and the tree builders list them. Today's date and the program-wide
 * definitions are changed outside the fixtures, so the tests using them undo that themselves.
 */
#include "model/objects/ObjectsTestSupport.h"

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoTree.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

namespace {

using namespace ObjectsTest;

// ---- Checks after saving ----------------------------------------------------------------------

class ObjectPostSaveChecks : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Texts.Set(5950, QStringLiteral("Warning!"));
        Texts.Set(9117, QStringLiteral("TK25 differs"));
        Texts.Set(9118, QStringLiteral("archive number used"));
        Texts.Set(1635, QStringLiteral("Input control"));
        Texts.Set(1846, QStringLiteral("end depth deeper"));
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"TK25"}, {"ARNUM"}, {"ZCOORDE", "N", 10}},
             "BOH", true);
        Type("KELDVEKT", {"LOC"});
        Type("PORVIK", {"LOC"});
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    }
    // Returns an object tied to the fixture's database with number 42. The object is given a plain
    // pointer to the database, so it should not be kept beyond the fixture.
    QuarvoPtr<TYClass_QuarvoObject> InDatabase(const char* AType, const char* AProject)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_Initialisation(QString::fromLatin1(AProject), 42, QString::fromLatin1(AType), *Defs);
        return object;
    }

    TestResourceTable Texts;
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_Database> Database;
};

TEST_F(ObjectPostSaveChecks, OneWarningForTheMapSheetOfAVEKTLocation)
{
    auto object = InDatabase("KELDVEKT", "A12345");
    // Both TK25 and ARNUM are filled, so there is material for two checks, yet just one dialog is
    // expected at the end.
    object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("9999"), false, true);
    object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("17"), false, true);
    // Outside the VEKT location editing nothing is checked.
    EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());

    // The compatibility string switches the VEKT location editing on, with the object left
    // unchanged. The assertion confirms the switch, so a wrong string is not mistaken for a
    // missing warning.
    Database->Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=VEKT"));
    ASSERT_TRUE(Database->INFO_LocEditVEKT());
    EXPECT_TRUE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    // A recorded dialog is one string with parts split by "|": the caption from text 1635, a 0,
    // and the message joined from texts 5950 and 9117.
    EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("Input control|0|Warning! TK25 differs")});
}

TEST_F(ObjectPostSaveChecks, NoEndDepthWarningWithoutLayers)
{
    auto object = InDatabase("PORVIK", "ABC123");
    // An end depth is entered, but the type has only LOC and thus no layers to compare it with, so
    // no warning may appear.
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("12.5"), false, true);
    EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // Without a database no check runs at all.
    auto alone = NewObject("PORVIK");
    EXPECT_FALSE(alone->RUNTIME_SpecialWarningAfterEditAfterSave());
    EXPECT_FALSE(alone->RUNTIME_LocEditMELTO());
}

TEST_F(ObjectPostSaveChecks, SimpleMacrosKnowToday)
{
    // A fixed date makes the expected text stable. The setter hands back the function it replaced,
    // which is installed again before the result is checked.
    auto previous = SetQuarvoTodayFunction([] { return QDate(2024, 3, 1); });
    auto object = NewObject("PORVIK");
    // The variable belongs to the object type, not to the object. With kind 1 and value "11" the
    // macro $%TODAY$ becomes the date as day.month.year, so 1 March 2024 reads 01.03.2024 and the
    // text "on " stays in front.
    auto* var = object->ObjectType()->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetName(QStringLiteral("TODAY"));
    var->SetVarType(1);
    var->SetObjectTypeVarValue(QStringLiteral("11"));
    QString result;
    object->RUNTIME_CalcSimpleMacros(QStringLiteral("on $%TODAY$"), result);
    SetQuarvoTodayFunction(previous);
    EXPECT_EQ(result, QStringLiteral("on 01.03.2024"));
}

// ---- The layer syntax check -------------------------------------------------------------------

// A syntax class that refuses layers whose SOIL is "x" and counts its calls.
class FakeLayerSyntax : public IQuarvoLayerSyntaxClasses {
public:
    // BOH gets the operation number 3 and any other type -1, so this fake serves BOH objects only.
    int GetSyntaxOperationID(const QString& AObjectType, const QString&) const override
    {
        return AObjectType == QLatin1String("BOH") ? 3 : -1;
    }
    // An empty string means the layer is accepted; any other text is the error. Keeping AInfo lets
    // a test check which object data reached the syntax class.
    QString SVQMain_CheckSchichtSyntaxGLS(const TQuarvoObjectLayerQueryInfo& AInfo, const TYClass_Table&,
                                          const TYClass_Record& ARecord) const override
    {
        ++Calls;
        LastInfo = AInfo;
        return ARecord.GetValue(QStringLiteral("SOIL")) == QLatin1String("x") ? QStringLiteral("bad [SOIL]")
                                                                              : QString();
    }
    // Both members are mutable because the interface methods are const and still have to record
    // each call.
    mutable int Calls = 0;
    mutable TQuarvoObjectLayerQueryInfo LastInfo;
};

// Offers two layer tables of type 2: LAY, with one depth per row, and PARTS, flagged as having
// components, where LAYERID and LAYERCNTR tell a main layer from its parts.
class ObjectLayerSyntax : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"GISGW"}}, "BOH", true);
        Core("LAY", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        TYClass_TableStructure* parts = Core("PARTS", 2,
                                             {{"PRJ_ID", "C", 6},
                                              {"LOCID", "N", 10},
                                              {"DEPTHFROM", "N", 10},
                                              {"DEPTHTO", "N", 10},
                                              {"LAYERID", "N", 10},
                                              {"LAYERCNTR", "N", 10},
                                              {"SOIL"}});
        parts->GetDescription()->SetLayerHasComponents(true);
        Type("BOH", {"LOC", "LAY", "PARTS"});
        Object = NewObject("BOH");
    }

    FakeLayerSyntax Syntax;
    // Declared after Syntax, whose address it takes. Members are destroyed in reverse order, so
    // the fake is still alive while the installer is being destroyed.
    TQuarvoInstaller<const IQuarvoLayerSyntaxClasses*, const IQuarvoLayerSyntaxClasses*> Installed{
        QuarvoLayerSyntaxClasses, SetQuarvoLayerSyntaxClasses, &Syntax};
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectLayerSyntax, AWrongDepthIsTheOnlyError)
{
    TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    // The depths 1.0, 3.0, 2.0 break the order between the second and third row, while the fake
    // accepts all three soils. Any error therefore comes from the depths.
    AddRow(*layers, {"ABC123", "42", "1.0", "sand"});
    AddRow(*layers, {"ABC123", "42", "3.0", "clay"});
    AddRow(*layers, {"ABC123", "42", "2.0", "silt"});
    // The result is not a number of errors: 2 comes with two log lines here and with one line in
    // the next test. It fits the zero-based index of a faulty row: 1, the row with 3.0, without a
    // log, and 2, the row with 2.0, when the log collects further errors.
    EXPECT_EQ(Object->LAYERS_CheckSyntax(*layers, nullptr), 1);
    QStringList log;
    EXPECT_EQ(Object->LAYERS_CheckSyntax(*layers, &log), 2);
    ASSERT_EQ(log.size(), 2);
    // A depth error is logged as nine columns separated by tabs. The object number is padded to
    // four digits, the depth of the faulty row is in column 6, and the last column stays empty
    // because the syntax class had no complaint.
    const QStringList columns = log.first().split(QLatin1Char('\t'));
    ASSERT_EQ(columns.size(), 9);
    EXPECT_EQ(columns[0], QStringLiteral("ABC123"));
    EXPECT_EQ(columns[1], QStringLiteral("0042"));
    EXPECT_EQ(columns[2], QStringLiteral("LAY"));
    EXPECT_EQ(columns[5], QStringLiteral("0000"));
    EXPECT_EQ(columns[6], QStringLiteral("3.0"));
    EXPECT_TRUE(columns[8].isEmpty());
    // PARTS has no rows yet, and a table without errors gives -1, as 0 would be a valid row index.
    EXPECT_EQ(Object->LAYERS_CheckSyntax(*Object->TABLES_TableNeeded(QStringLiteral("PARTS")), nullptr), -1);
}

TEST_F(ObjectLayerSyntax, OnlyMainLayersMeetTheSyntaxClass)
{
    TYClass_Table* parts = Object->TABLES_TableNeeded(QStringLiteral("PARTS"));
    // The sixth value, LAYERCNTR, is 0 for a main layer. The second row has 1 and is skipped
    // although its soil is "x", so the fake is called twice and refuses only the third row, index
    // 2.
    AddRow(*parts, {"ABC123", "42", "0", "2.0", "1", "0", "sand"});
    AddRow(*parts, {"ABC123", "42", "0.5", "1.0", "1", "1", "x"});
    AddRow(*parts, {"ABC123", "42", "2.0", "4.0", "2", "0", "x"});
    QStringList log;
    EXPECT_EQ(Object->LAYERS_CheckSyntax(*parts, &log), 2);
    EXPECT_EQ(Syntax.Calls, 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("bad [SOIL]")});
    EXPECT_EQ(Syntax.LastInfo.ObjectID, 42);
    EXPECT_EQ(Syntax.LastInfo.ObjectDescriptor, QStringLiteral("BOH"));
}

TEST_F(ObjectLayerSyntax, MOSNSTV2TakesTheLayerTablesOwnGroundwaterWithoutGISGW)
{
    Type("MOSNSTV2", {"LOC", "LAY"});
    auto object = NewObject("MOSNSTV2");
    // The info is a copy of the state at the time of the call, so it has to be fetched again after
    // GISGW is set. An empty GISGW leaves the level marked as absent and does not count as 0.
    TQuarvoObjectLayerQueryInfo info = object->SVQ_GetLayerQueryInfo(QStringLiteral("LAY"));
    EXPECT_FALSE(info.HasGroundWaterLevel);
    object->GENDATA_SetFieldContent(QStringLiteral("GISGW"), QStringLiteral("2.5"), false, true);
    info = object->SVQ_GetLayerQueryInfo(QStringLiteral("LAY"));
    EXPECT_TRUE(info.HasGroundWaterLevel);
    EXPECT_DOUBLE_EQ(info.GroundWaterLevel, 2.5);
    // Other object types never read GISGW.
    Object->GENDATA_SetFieldContent(QStringLiteral("GISGW"), QStringLiteral("2.5"), false, true);
    EXPECT_FALSE(Object->SVQ_GetLayerQueryInfo(QStringLiteral("LAY")).HasGroundWaterLevel);
}

// The layer queries ask the object for a variable's text and its field
// type; only a numeric type makes them compare as numbers.
class ObjectLayerQueryVariables : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}}, "BOH", true);
        Core("LAY", 2,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 12}, {"LAYNO", "N", 10}, {"SOIL"}});
        // Type returns the object type it has just defined, so the first variable can be added
        // directly; the second looks the type up again by name.
        Var(*Type("BOH", {"LOC", "LAY"}), "TOP", 1, "4");
        Var(*Defs->FindObjectType(QStringLiteral("BOH")), "INV", 1, "54");
        Object = NewObject("BOH");
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false, true);
        Layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
        Layer = AddRow(*Layers, {"ABC123", "42", "2.5", "3", "sand"});
        // The depths are set apart from the layer row. TOP can then be recognised by 1.25, a
        // number that does not occur in any field of the row.
        TLTO_DepthInfo depth;
        depth.Top = 1.25;
        depth.Bottom = 2.5;
        Values.SetLAYERInfo(depth);
    }
    // Adds one variable to an object type. The collection creates the entry, and name, kind and
    // value are set on it afterwards.
    static void Var(TYClass_ObjectType& AType, const char* AName, qint32 AKind, const char* AValue)
    {
        auto* var = AType.ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromLatin1(AName));
        var->SetVarType(AKind);
        var->SetObjectTypeVarValue(QString::fromLatin1(AValue));
    }
    // Translates one token for the fixture's layer as a layer query would. AType is reset to
    // unknown first, so a type left over from an earlier call cannot pass for an answer.
    QString Ask(const char* AToken, TQuarvoFieldType& AType)
    {
        const TQuarvoObjectLayerQueryInfo info = Object->SVQ_GetLayerQueryInfo(QStringLiteral("LAY"));
        AType = quarft_Unknown;
        return info.OnTranslateRecordData(QString::fromLatin1(AToken), 0, QString(), Layer,
                                          Layers->GetTableStructure(), Values, AType, QString(),
                                          TransOpt(to_WithOutReformat));
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
    TYClass_Table* Layers = nullptr;
    TYClass_Record* Layer = nullptr;
    TLTO_CalculatedLocTypeVars Values;
};

TEST_F(ObjectLayerQueryVariables, TheTypeIsThatOfTheNamedFieldOrVariable)
{
    // The cases fix where a name is searched. "$LONGNAME$" is not a layer field and gets the text
    // type, while "$LOCREGHD.LONGNAME$" reaches the general data. Both number fields are "N", yet
    // DEPTH with 12 gives a double and LAYNO with 10 an integer. The value of INV is built from
    // project ABC123, number 0042, BOH and 000. Unknown and empty names fall back to text, so they
    // are not compared as numbers.
    const struct {
        const char* Token;
        TQuarvoFieldType Type;
        const char* Value;  // null: not compared
    } cases[] = {
        {"$DEPTH$", quarft_Double, "2.5"},
        {"$%DEPTH$", quarft_Text, nullptr},  // no variable of that name: the field "%DEPTH" does not exist
        {"$DEPTH[NULL>2]$", quarft_Double, nullptr},
        {"$LAYNO$", quarft_Int, "3"},
        {"$SOIL$", quarft_Text, "sand"},
        {"$LONGNAME$", quarft_Text, nullptr},  // a field of the general data, not of the layer table
        {"$LOCREGHD.LONGNAME$", quarft_Text, "Well 7"},
        {"$%TOP$", quarft_Double, "1.25"},
        {"$%INV$", quarft_Text, "ABC1230042BOH000"},
        {"$NOSUCH$", quarft_Text, nullptr},
        {"$$", quarft_Text, nullptr},
    };
    for (const auto& c : cases) {
        TQuarvoFieldType type = quarft_Unknown;
        const QString value = Ask(c.Token, type);
        EXPECT_EQ(int(type), int(c.Type)) << c.Token;
        // Only the type matters for the cases without a value, so they must not be compared with
        // an empty string.
        if (c.Value) EXPECT_EQ(value, QString::fromUtf8(c.Value)) << c.Token;
    }
}

TEST_F(ObjectLayerQueryVariables, AVariableOnlyTheProgramsDefinitionsHoldIsFound)
{
    // These definitions are separate from the fixture's and must be freed in this test, or later
    // tests would find their variables too.
    TYClass_ObjectTypeDefinitions* global = CreateQuarvoObjectTypeDefinitions();
    auto* type = global->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    Var(*type, "BOTTOM", 1, "5");
    // TOP has value "5" here and "4" in the object's own type. If this one won, the answer would
    // equal that of BOTTOM and not 1.25.
    Var(*type, "TOP", 1, "5");  // the object's own "TOP" goes first
    TQuarvoFieldType kind = quarft_Unknown;
    const QString bottom = Ask("$%BOTTOM$", kind);
    const QString top = Ask("$%TOP$", kind);
    const QString unknown = Ask("$%NONE$", kind);
    // The three answers are held in strings of their own, so the definitions can go before they
    // are checked. The last query then runs without them, and the same token that was just
    // resolved comes back unchanged with the text type.
    FreeQuarvoObjectTypeDefinitions();
    EXPECT_EQ(bottom, Values.GetValue(TLTO_CalculatedLocTypeVars::BottomDepthID));
    EXPECT_FALSE(bottom.isEmpty());
    EXPECT_EQ(top, QStringLiteral("1.25"));
    EXPECT_EQ(unknown, QStringLiteral("$%NONE$"));  // unresolved macros stay
    // Without the program's definitions the variable is unknown.
    EXPECT_EQ(Ask("$%BOTTOM$", kind), QStringLiteral("$%BOTTOM$"));
    EXPECT_EQ(int(kind), int(quarft_Text));
}

TEST_F(ObjectLayerSyntax, LayerQueryTextsPerPicture)
{
    TSVO_LayerPics pictures;
    TSVO_LayerTexts texts;
    // Without any picture there is nothing to produce, and the call reports false.
    EXPECT_FALSE(Object->SVQ_CalcGLQTexte(QStringLiteral("$%X$"), &pictures, texts));
    auto* withValues = pictures.Add(QuarvoPtr<TSVO_LayerPic>(new TSVO_LayerPic(0, 2.0)));
    QuarvoPtr<TYClass_Record> values = TY_Quarvo::CreateRoot<TYClass_Record>();
    // This record supplies the values for one picture; entries 3 and 4 match its bounds 0 and 2.
    values->SetValue(3, QStringLiteral("0"));
    values->SetValue(4, QStringLiteral("2"));
    // The record moves into the picture, so "values" must not be used after this line.
    withValues->GLQParams = std::move(values);
    pictures.Add(QuarvoPtr<TSVO_LayerPic>(new TSVO_LayerPic(2.0, 5.0)));
    // The text list keeps one entry per picture. The first has parameters and gets "to 4" from
    // 2*2; the second has none, so its text is empty but its place is kept.
    EXPECT_TRUE(Object->SVQ_CalcGLQTexte(QStringLiteral("to %CALC[2*2]"), &pictures, texts));
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("to 4"));
    EXPECT_DOUBLE_EQ(texts.At(1)->LG, 5.0);
    EXPECT_TRUE(texts.At(1)->TheText.isEmpty());
}

// ---- Parameter trees and sequence formulas ----------------------------------------------------

class ObjectParameterTrees : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Object = NewObject("BOH");
    }
    // Creates a named sequence and writes each pair into fields 3 and 4, the position and its
    // value. An empty list still creates the table.
    void Sequence(const char* AName, std::initializer_list<std::pair<const char*, const char*>> AValues)
    {
        TYClass_Table* table = Object->DATASEQ_CreateNew(QString::fromLatin1(AName));
        for (const auto& v : AValues) {
            TYClass_Record* r = table->AppendObjectRecord(false);
            r->SetValue(3, QString::fromLatin1(v.first));
            r->SetValue(4, QString::fromLatin1(v.second));
        }
    }
    // Reads a sequence back as "position=value" lines. An unknown name gives an empty list,
    // because the loop condition tests the table pointer before using it.
    QStringList Values(const char* AName)
    {
        const TYClass_Table* table = Object->DATASEQ_FindTableByName(QString::fromLatin1(AName));
        QStringList lines;
        for (int i = 0; table && i < table->GetRecordCount(); ++i)
            lines << table->GetRecord(i)->GetValue(3) + QLatin1Char('=') + table->GetRecord(i)->GetValue(4);
        return lines;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectParameterTrees, SequencesInNameOrderForXY)
{
    // B is created before a, and by character code "B" would also sort first. The order a, B thus
    // shows sorting by name without regard to letter case.
    Sequence("B", {});
    Sequence("a", {});
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object->DATASEQ_BuildParameters(tree.get(), nullptr, QString(), BuildFieldListOption(lbtvo_SndForXY));
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNodes* items = tree->GetItems()->Node(0)->GetItems();
    ASSERT_EQ(items->NodeCount(), 2);
    EXPECT_EQ(items->Node(0)->Text(), QStringLiteral("a   [>DS:a]"));
    EXPECT_EQ(items->Node(1)->Text(), QStringLiteral("B   [>DS:B]"));
}

TEST_F(ObjectParameterTrees, FormulasWriteTheirFormatAndReplaceTheTarget)
{
    // A and B share only position 2, and Sum already holds a row that must disappear when the
    // formula writes its result.
    Sequence("A", {{"1", "1.5"}, {"2", "2"}});
    Sequence("B", {{"2", "3"}, {"3", "4"}});
    Sequence("Sum", {{"9", "9"}});
    Object->DATASEQ_CalculateFormula(QStringLiteral("$Sum[,1]$ = $>DS:A$ + $>DS:B$"));
    QStringList sum = Values("Sum");
    // The result covers the positions of both sequences, 1, 2 and 3. Only 2 has a value in each, 2
    // + 3, and "[,1]" writes it with a decimal comma and one digit as 5,0. For 1 and 3 just the
    // position is checked.
    ASSERT_EQ(sum.size(), 3);
    EXPECT_EQ(sum[0].section(QLatin1Char('='), 0, 0), QStringLiteral("1"));
    EXPECT_EQ(sum[1], QStringLiteral("2=5,0"));
    EXPECT_EQ(sum[2].section(QLatin1Char('='), 0, 0), QStringLiteral("3"));
    // "[4]" without a comma gives a decimal point and four digits: 1.5 * 2 becomes 3.0000. It also
    // shows that a target can be calculated again under the same name.
    Object->DATASEQ_CalculateFormula(QStringLiteral("$Sum[4]$ = $>DS:A$ * 2"));
    EXPECT_EQ(Values("Sum")[0], QStringLiteral("1=3.0000"));
    // No "=", no target or no expression change nothing.
    for (const char* formula : {"$Sum$ $>DS:A$", "Sum = $>DS:A$", "$Sum$ = "}) {
        Object->DATASEQ_CalculateFormula(QString::fromLatin1(formula));
        EXPECT_EQ(Values("Sum")[0], QStringLiteral("1=3.0000")) << formula;
    }
}

}  // namespace

namespace {

using namespace ObjectsTest;

// Uses the plain borehole definitions without sequences, so the branches checked here come from
// the table structures.
class ObjectParameterBranches : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Object = NewObject("BOH");
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectParameterBranches, SampleAndLayerBranches)
{
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The call both fills the tree and returns a name, "PRB", so the result and the new branch are
    // checked separately.
    EXPECT_EQ(Object->DATASEQ_BuildSampleParameters(tree.get(), nullptr), QStringLiteral("PRB"));
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    EXPECT_GT(tree->GetItems()->Node(0)->GetItems()->NodeCount(), 0);
    QuarvoPtr<TYClass_QuarvoTree> layers = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object->DATASEQ_BuildLayerParameters(layers.get(), nullptr);
    // At least one branch must exist before Node(0) is read; further layer branches are allowed.
    // Only the end of the text is compared, which leaves the display name in front of "[LAY]" free
    // to change.
    ASSERT_GE(layers->GetItems()->NodeCount(), 1);
    EXPECT_TRUE(layers->GetItems()->Node(0)->Text().endsWith(QStringLiteral("[LAY]")))
        << layers->GetItems()->Node(0)->Text().toStdString();
    EXPECT_GT(layers->GetItems()->Node(0)->GetItems()->NodeCount(), 0);
}

}  // namespace
