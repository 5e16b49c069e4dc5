/*
 * Checks how an object's macro texts turn into plain values: fields, variables, formulas,
 * alternatives, RTF and tags. The first fixture builds a borehole with general data and three
 * layer rows, and its Translate helper runs a macro against the first row unless a test passes
 * another. The second fixture starts from the shared borehole tables and covers sub-tables, the
 * measurement model and the translation interfaces. Two tests need a service that is reached
 * through an installer object; they check for the exception first and install the fake afterwards,
 * so the order inside them matters.
 */
#include "model/objects/ObjectsTestSupport.h"

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoTree.h"
#include "data/database/EYdoErrors.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/TQuarvoTranslateCOREProducer.h"
#include "model/objects/TQuarvoTranslateElevationScope.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

namespace {

using namespace ObjectsTest;

// An RTF document whose text is everything between "{\rtf1 " and the last "}".
class FakeRTFText : public IQuarvoRTFText {
public:
    // The opening "{\rtf1 " is 7 characters long and the closing brace is 1, hence the 7 and the
    // 8: "{\rtf1 ab}" has 10 characters, and mid(7, 2) leaves "ab". The input must have exactly
    // this frame, since nothing here checks it.
    void SetRTFString(const QString& ARTF) override { FText = ARTF.mid(7, ARTF.size() - 8); }
    QString GetRTFString() const override { return QStringLiteral("{\\rtf1 ") + FText + QLatin1Char('}'); }
    int FindText(const QString& AText, int AFrom) const override { return int(FText.indexOf(AText, AFrom)); }
    QString GetTextRange(int AStart, int ALength) const override { return FText.mid(AStart, ALength); }
    void ReplaceText(int AStart, int ALength, const QString& ANewText) override
    {
        FText.replace(AStart, ALength, ANewText);
    }
    void ReplaceAll(const QString& AText, const QString& ANewText) override
    {
        FText.replace(AText, ANewText);
    }

private:
    QString FText;
};

// Each call hands out a new, empty text that the caller owns, so translations share no state
// through the factory.
class FakeRTFFactory : public IQuarvoRTFTextFactory {
public:
    std::unique_ptr<IQuarvoRTFText> CreateRTFText() const override { return std::make_unique<FakeRTFText>(); }
};

class ObjectTranslate : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"ZCOORDB", "N", 12}}, "BOH",
             true);
        // Rows and tests address these columns by position: DEPTH is 2, A is 3, B is 4, QC is 5
        // and SOIL is 6. A column put in between would shift the AddRow lists, SetValue(6, ...)
        // and the field index 4 of the description test.
        TYClass_TableStructure* lay = Core("LAY", 2,
                                           {{"PRJ_ID", "C", 6},
                                            {"LOCID", "N", 10},
                                            {"DEPTH", "N", 10},
                                            {"A"},
                                            {"B"},
                                            {"QC", "N", 10},
                                            {"SOIL"}});
        // The unit macros $QC~$ and <#MesUnit FieldName=QC> expect this text, not the value 12.5
        // in the row.
        lay->GetFieldDefs()->FindFieldDef(QStringLiteral("QC"))->SetField_Unit(QStringLiteral("MPa"));
        TYClass_ObjectType* type = Type("BOH", {"LOC", "LAY"});
        auto* vars = type->ObjectTypeVars();
        // INV is the variable that yields the object's identifier. Its value 54 is also the key
        // under which the general data test inserts a competing text.
        auto* var = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QStringLiteral("INV"));
        var->SetVarType(1);
        var->SetObjectTypeVarValue(QStringLiteral("54"));
        // OTHER is defined but of a kind that gives no text, which separates "unknown variable"
        // from "known variable without a text" in the cases.
        auto* other = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
        other->SetName(QStringLiteral("OTHER"));
        other->SetVarType(5);
        Object = NewObject("BOH");
        Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false, true);
        Layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
        // The gaps are deliberate: the first row has no A, the second only A, and the third
        // neither A nor B. Prefixes, alternatives and the joined SOIL list all depend on which of
        // these cells are empty.
        Layer = AddRow(*Layers, {"ABC123", "42", "2.5", nullptr, "beta", "12.5", "sand"});
        AddRow(*Layers, {"ABC123", "42", "4", "alpha", nullptr, nullptr, ""});
        AddRow(*Layers, {"ABC123", "42", "6", nullptr, nullptr, nullptr, "clay"});
    }
    // A null ARecord stands for the first layer row, so a test can't use this helper to translate
    // without a record; those tests call the object directly.
    QString Translate(const QString& AMacro, TSVO_TransOpts AOptions = 0,
                      const TYClass_Record* ARecord = nullptr)
    {
        return Object->TRANSLATE_RecordData(AMacro, 0, AOptions, Layers->GetTableStructure(),
                                            ARecord ? ARecord : Layer, QString());
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
    TYClass_Table* Layers = nullptr;
    TYClass_Record* Layer = nullptr;
};

TEST_F(ObjectTranslate, MacrosOfALayerText)
{
    struct TCase {
        const char* Macro;
        TSVO_TransOpts Options;
        const char* Expected;
    };
    // Some results need a second look. Copy(2,5) takes letters 2 to 4, so "sand" gives "and",
    // while the reversed Copy(5,2) leaves the value whole. $LAY(*;).SOIL$ joins the rows with ";"
    // and skips the second row, whose SOIL is empty, though COUNT still gives 3. $%INV$ contains
    // the project ABC123, the location 42 as 0042 and the type BOH. A formula that isn't closed
    // keeps its text behind %CERR[ and does not disturb the finished one before it.
    const TCase cases[] = {
        // Prefix and suffix only around a value.
        {"<$[(]A[)]$>", 0, "<>"},
        {"<$[(]B[)]$>", 0, "<(beta)>"},
        // A variable no definition holds stays unless unknown macros go.
        {"a $%X$ b", 0, "a $%X$ b"},
        {"a $%X$ b", TransOpt(to_IgnoreUnknownFields), "a  b"},
        {"a $NOFIELD$ b", TransOpt(to_IgnoreUnknownFields), "a  b"},
        // A variable of a kind without a text is no macro either.
        {"a $%OTHER$ b", 0, "a $%OTHER$ b"},
        {"a $%OTHER$ b", TransOpt(to_IgnoreUnknownFields), "a  b"},
        {"$LOCREGHD.LONGNAME$", 0, "Well 7"},
        {"{$A$|$B$|-}", 0, "beta"},
        {"$SOIL@Copy(2,5)$", 0, "and"},
        {"$SOIL@Copy(5,2)$", 0, "sand"},
        {"%CALC[1+2] and %CALC[3", 0, "3 and %CERR[3"},
        {"%CALC[1+2]", TransOpt(to_WithOutCalc), "%CALC[1+2]"},
        {"$LAY(*;).SOIL$", 0, "sand;clay"},
        {"$LAY.COUNT$", 0, "3"},
        {"$QC<#MesUnit FieldName=QC>$", 0, "MPa"},
        {"$QC~$", 0, "MPa"},
        {"$%INV$", 0, "ABC1230042BOH000"},
        {"x $A$ y", TransOpt(to_KeepEmptyFieldMacro), "x $A$ y"},
        {"{a}", TransOpt(to_WithOutOr), "{a}"},
        {"a\\b", TransOpt(to_UseChar13), "a\rb"},
        {"$B@PadLeft(6,*)$", 0, "**beta"},
        {"$", 0, "$"},
        {"", 0, ""},
    };
    // The macro is printed on failure because the cases share one assertion and would otherwise be
    // hard to tell apart.
    for (const TCase& c : cases)
        EXPECT_EQ(Translate(QString::fromUtf8(c.Macro), c.Options), QString::fromUtf8(c.Expected)) << c.Macro;
}

// After the depth the first field that writes something loses the commas
// of its prefix, also behind fields left empty.
TEST_F(ObjectTranslate, TheFirstTextAfterTheDepthHasNoLeadingComma)
{
    // In the first row A is empty, so B is the first to write: its prefix ", " shrinks to " ",
    // while SOIL keeps the full ", ". The stored depth 2.5 comes out as 3.
    const QString macro = QStringLiteral("$DEPTH$:$[, ]A$$[, ]B$$[, ]SOIL$");
    EXPECT_EQ(Translate(macro), QStringLiteral("3: beta, sand"));
    EXPECT_EQ(Translate(macro, 0, Layers->GetRecord(1)), QStringLiteral("4: alpha"));
    EXPECT_EQ(Translate(macro, 0, Layers->GetRecord(2)), QStringLiteral("6: clay"));
}

// "a" in a number format takes the value from the elevation. In a scope
// of its object the elevation is read at the first text and kept for the
// scope's texts; other objects and texts after the scope read their own.
TEST_F(ObjectTranslate, AnElevationScopeReadsTheElevationOnceForItsObject)
{
    // The tests below read this as elevation minus 2: 100 gives 98, 50 gives 48 and 300 gives 298.
    const QString height = QStringLiteral("%CALC[2@a]");
    const auto set = [](TYClass_QuarvoObject& O, const char* Value) {
        O.GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QString::fromLatin1(Value), false, true);
    };
    set(*Object, "100");
    // Only the leading digits are fixed here, so the number of decimals stays open. The full
    // string is kept and serves as the exact expectation inside the scope.
    const QString plain = Translate(height);
    ASSERT_TRUE(plain.startsWith(QLatin1String("98"))) << plain.toStdString();
    QuarvoPtr<TYClass_QuarvoObject> other = NewObject("BOH");
    set(*other, "50");
    // No structure and no record are passed, as the formula needs nothing but the elevation from
    // the object's general data.
    const QString otherPlain = other->TRANSLATE_RecordData(height, 0, 0, nullptr, nullptr, QString());
    ASSERT_TRUE(otherPlain.startsWith(QLatin1String("48"))) << otherPlain.toStdString();
    {
        TQuarvoTranslateElevationScope scope(*Object);
        EXPECT_FALSE(scope.Elevation) << "read at the first text, not before";
        EXPECT_EQ(Translate(height), plain);
        // An assertion that ends the test, because the next line dereferences the optional value.
        ASSERT_TRUE(scope.Elevation);
        EXPECT_EQ(*scope.Elevation, 100);
        set(*Object, "300");
        EXPECT_EQ(Translate(height), plain) << "the value read at the first text holds";
        // The open scope belongs to Object, so the other object still computes 48 from its own 50
        // and does not pick up the kept 100.
        EXPECT_EQ(other->TRANSLATE_RecordData(height, 0, 0, nullptr, nullptr, QString()), otherPlain);
        {
            // Scopes nest: opening one for another object must not hide the outer one. Object now
            // holds 300, so losing the outer scope would show up as 298 here.
            TQuarvoTranslateElevationScope inner(*other);
            EXPECT_EQ(Translate(height), plain) << "the outer scope still serves its object";
        }
    }
    // With the scope gone the elevation is read again, and the 300 set inside it takes effect.
    EXPECT_TRUE(Translate(height).startsWith(QLatin1String("298")));
}

TEST_F(ObjectTranslate, AlternativesFallBackToTheLastWhenAllAreEmpty)
{
    // In this row both A and B are empty, which leaves the literal "-" as the last alternative.
    // The second row has A, so the first alternative wins there.
    const TYClass_Record* both = Layers->GetRecord(2);
    EXPECT_EQ(Translate(QStringLiteral("{$A$|$B$|-}"), 0, both), QStringLiteral("-"));
    EXPECT_EQ(Translate(QStringLiteral("{$A$|$B$|-}"), 0, Layers->GetRecord(1)), QStringLiteral("alpha"));
}

TEST_F(ObjectTranslate, ProtectedBracesAreNoAlternatives)
{
    // Position 6 is SOIL. The braces and the bar are now part of the data, not of the macro.
    Layer->SetValue(6, QStringLiteral("{x|y}"));
    // The two options are used as a pair, and with both set the value's braces come out unchanged.
    // Without them the inserted "{x|y}" is read as a choice and its first filled part, "x",
    // remains.
    const TSVO_TransOpts protect = TransOpt(to_GKtoSymbol) | TransOpt(to_SymboltoGK);
    EXPECT_EQ(Translate(QStringLiteral("$SOIL$"), protect), QStringLiteral("{x|y}"));
    // Without protection a replaced value takes part in the alternatives.
    EXPECT_EQ(Translate(QStringLiteral("$SOIL$")), QStringLiteral("x"));
}

TEST_F(ObjectTranslate, CopyTakesTheLettersFromTo)
{
    Layer->SetValue(6, QStringLiteral("ABCDEFG"));
    // The second number is the position after the last letter taken: from "ABCDEFG", 2 and 5 give
    // the letters 2, 3 and 4. A start that is no number leaves the value uncut.
    EXPECT_EQ(Translate(QStringLiteral("$SOIL@Copy(2,5)$")), QStringLiteral("BCD"));
    EXPECT_EQ(Translate(QStringLiteral("$SOIL@Copy(x,5)$")), QStringLiteral("ABCDEFG"));
}

TEST_F(ObjectTranslate, GeneralDataWithoutARecord)
{
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("[$LONGNAME$]"), 0, 0, QString()),
              QStringLiteral("[Well 7]"));
    TLTO_CalculatedLocTypeVars vars;
    // The entry for 54 must lose: the identifier passed in the call is what $%INV$ returns,
    // neither "given" nor the object's own ABC1230042BOH000.
    vars.Insert(54, QStringLiteral("given"));
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$%INV$"), 0, TransOpt(to_StringInApostroph),
                                            QStringLiteral("XYZ9990001PRB001"), &vars, QString()),
              QStringLiteral("'XYZ9990001PRB001'"));
    // A quoted value is a formula literal: its apostrophe is doubled.
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("O'Brien"), false, true);
    // Only the inserted value is quoted and doubled. The 'x' that already stands in the macro
    // stays as written.
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$LONGNAME$ = 'x'"), 0,
                                            TransOpt(to_StringInApostroph), QString()),
              QStringLiteral("'O''Brien' = 'x'"));
}

TEST_F(ObjectTranslate, RTFTextsGoThroughTheRTFService)
{
    const QString rtf = QStringLiteral("{\\rtf1 Soil: $SOIL$}");
    // This has to run before the fake is installed, since it expects the error raised when an RTF
    // text is translated without a factory.
    EXPECT_THROW(Translate(rtf, TransOpt(to_AsRTF)), EYdoInternalError);
    // Declared before the installer, so the factory is destroyed after it and the installed
    // pointer stays valid for as long as the installer lives.
    FakeRTFFactory factory;
    TQuarvoInstaller<const IQuarvoRTFTextFactory*, const IQuarvoRTFTextFactory*> installed{
        QuarvoRTFTextFactory, SetQuarvoRTFTextFactory, &factory};
    EXPECT_EQ(Translate(rtf, TransOpt(to_AsRTF)), QStringLiteral("{\\rtf1 Soil: sand}"));
    // The outer RTF braces must survive while the inner pair is resolved as alternatives. The
    // second formula lacks its "]" and is marked as in plain text.
    EXPECT_EQ(Translate(QStringLiteral("{\\rtf1 %CALC[1+2] {$A$|$B$} %CALC[4}"), TransOpt(to_AsRTF)),
              QStringLiteral("{\\rtf1 3 beta %CERR[4}"));
}

TEST_F(ObjectTranslate, GeneratedDescriptionIsCutAndMarked)
{
    // The generator takes its macro from this variable of the object's type. A is empty in the
    // first layer, so the whole text would be "sand and more text", without the separator in
    // front.
    auto* var = Object->ObjectType()->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetName(QStringLiteral("LAY_MainLayerDescription"));
    var->SetVarType(14);
    var->SetObjectTypeVarValue(QStringLiteral("$[, ]A$$[, ]SOIL$ and more text"));
    // Field 4 is B, the target of the description. Eight characters hold exactly "sand and", which
    // shows that the text is cut to the field length.
    Layers->GetTableStructure()->GetFieldDefs()->Field(4)->SetField_Len(8);
    Object->TRANSLATE_GenerateDescription(*Layers->GetTableStructure(), *Layer, 4, -1);
    EXPECT_EQ(Layer->GetValue(4), QStringLiteral("sand and"));
    EXPECT_EQ(Layer->GetRecordState(), trst_update);
    // Reset to the read state, so that the call with field -1 can prove it leaves the record
    // unmarked.
    Layer->SetRecordState(trst_read);
    Object->TRANSLATE_GenerateDescription(*Layers->GetTableStructure(), *Layer, -1, -1);
    EXPECT_EQ(Layer->GetRecordState(), trst_read);
}

TEST(TranslateProducer, TagsAreHandedToTheHandler)
{
    TQuarvoTranslateCOREProducer producer(QStringLiteral("DT:F"), transpt_ParamExt);
    // Writes the tag name and each parameter as |name=value, which makes visible how the producer
    // split the tag before calling.
    producer.OnHTMLTag = [](const TQuarvoTranslateCOREProducer&, const QString& Tag,
                            const TQuarvoTagParams& Params) {
        QString out = Tag;
        for (const auto& p : Params)
            out += QLatin1Char('|') + p.first + QLatin1Char('=') + p.second;
        return out;
    };
    struct TCase {
        const char* Text;
        const char* Expected;
    };
    // A ">" inside quotes does not end the tag, and a parameter without "=" arrives with an empty
    // value. A tag or quote left open is no tag at all: its text passes through and the handler
    // adds nothing.
    const TCase cases[] = {
        {"a <#MesUnit FieldName=QC> b", "a MesUnit|FieldName=QC b"},
        {"<#T x=\"1 > 2\" y>", "T|x=1 > 2|y="},
        {"<#T>-<#U a=b>", "T-U|a=b"},
        {"open <#T x=1", "open <#T x=1"},
        {"<#T x=\"open>", "<#T x=\"open>"},
        {"plain", "plain"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(producer.Content(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Expected)) << c.Text;
    // Parameter names are matched without regard to case.
    EXPECT_EQ(TQuarvoTranslateCOREProducer::TagParam({{QStringLiteral("ExtType"), QStringLiteral("v")}},
                                                     QStringLiteral("exttype")),
              QStringLiteral("v"));
}

}  // namespace

namespace {

using namespace ObjectsTest;

// Returns its three arguments joined by slashes, so the result shows which data type, field and
// property were asked for.
class FakeFieldProperties : public IQuarvoMeasurementFieldProperties {
public:
    QString GetFieldProperty(const QString& ADataType, const QString& AFieldName,
                             const QString& APropertyName) const override
    {
        return ADataType + QLatin1Char('/') + AFieldName + QLatin1Char('/') + APropertyName;
    }
};

class ObjectTranslateTables : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Object = NewObject("BOH");
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectTranslateTables, ATableAndItsSubTableByTheGroupOfTheRecord)
{
    TYClass_Table* reg = Object->TABLES_TableNeeded(QStringLiteral("SUBREG"));
    // The third column is the group that ties SUBDAT rows to a SUBREG row: group 1 has one time,
    // group 2 has two. $SUBREG(2).SUBDAT(2).TIME$ is therefore 21, the second row within group 2,
    // not the second row of the table, which is 20.
    AddRow(*reg, {"ABC123", "42", "1"});
    AddRow(*reg, {"ABC123", "42", "2"});
    TYClass_Table* data = Object->TABLES_TableNeeded(QStringLiteral("SUBDAT"));
    AddRow(*data, {"ABC123", "42", "1", "10"});
    AddRow(*data, {"ABC123", "42", "2", "20"});
    AddRow(*data, {"ABC123", "42", "2", "21"});
    Object->TTABS_CreateTempTableSet(CatT_Pumpingtest);
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$SUBREG(2).SUBDAT(2).TIME$"), 0, 0, QString()),
              QStringLiteral("21"));
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$SUBREG(1).SUBDAT.TIME$"), 0, 0, QString()),
              QStringLiteral("10"));
    // A record number beyond the table's end leaves the macro standing.
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$SUBREG(5).SUBDAT.TIME$"), 0, 0, QString()),
              QStringLiteral("$SUBREG(5).SUBDAT.TIME$"));
}

TEST_F(ObjectTranslateTables, ParamExtAsksTheMeasurementModel)
{
    // The name is split at the colon: WATER becomes the data type and PH the field. The property
    // comes from the ExtType parameter.
    TQuarvoTranslateCOREProducer producer(QStringLiteral("WATER:PH"), transpt_ParamExt);
    const TQuarvoTagParams params{{QStringLiteral("ExtType"), QStringLiteral("Method")}};
    EXPECT_THROW(Object->TRANSLATE_OnMacroText(producer, QStringLiteral("ParamExt"), params),
                 EYdoInternalError);
    FakeFieldProperties properties;
    TQuarvoInstaller<const IQuarvoMeasurementFieldProperties*, const IQuarvoMeasurementFieldProperties*>
        installed{QuarvoMeasurementFieldProperties, SetQuarvoMeasurementFieldProperties, &properties};
    EXPECT_EQ(Object->TRANSLATE_OnMacroText(producer, QStringLiteral("ParamExt"), params),
              QStringLiteral("WATER/PH/Method"));
    // A tag of the other kind gives nothing.
    EXPECT_TRUE(Object->TRANSLATE_OnMacroText(producer, QStringLiteral("MesUnit"), params).isEmpty());
}

TEST_F(ObjectTranslateTables, FormulasAndGroundDescriptionsTranslateThroughTheObject)
{
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Well 7"), false, true);
    TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    TYClass_Record* layer = AddRow(*layers, {"ABC123", "42", "2.5", "sand"});
    const IQuarvoObjectMacroTranslation* translation = QuarvoObjectMacroTranslation();
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->TranslateObjectMacroText(Object.get(), *layer,
                                                    QStringLiteral("$SOIL$ of $LOCREGHD.LONGNAME$")),
              QStringLiteral("sand of Well 7"));
    // Without an object nothing is translated, even though $SOIL$ could be answered from the
    // record that is passed along.
    EXPECT_EQ(translation->TranslateObjectMacroText(nullptr, *layer, QStringLiteral("$SOIL$")),
              QStringLiteral("$SOIL$"));
    // Called through the host interface, so the override that other modules reach is tested, not
    // just the object's own method.
    IUGLObjectHost& host = *Object;
    EXPECT_EQ(host.TranslateRecordData(QStringLiteral("[$SOIL$]"), *layer, *layers->GetTableStructure(), 0,
                                       QString()),
              QStringLiteral("[sand]"));
}

TEST_F(ObjectTranslateTables, ParametersOfALayerTableWithItsVariables)
{
    auto* vars = Object->ObjectType()->ObjectTypeVars();
    // Two kinds of variable, of which the list for a layer table must offer the first and leave
    // out the second.
    for (const auto& [name, kind] : {std::pair{"NORM", 1}, std::pair{"WELLVAR", 12}}) {
        auto* var = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromLatin1(name));
        var->SetVarType(kind);
    }
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object->TRANSLATE_BuildParameters(tree.get(), nullptr, QStringLiteral("LAY"), true);
    QStringList texts;
    for (int i = 0; i < tree->GetItems()->NodeCount(); ++i)
        texts << tree->GetItems()->Node(i)->Text();
    EXPECT_TRUE(texts.contains(QStringLiteral("NORM   [%NORM]")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("WELLVAR   [%WELLVAR]")));
    // NORM accounts for one entry; the list must hold something besides it.
    EXPECT_GE(texts.size(), 2);
}

}  // namespace
