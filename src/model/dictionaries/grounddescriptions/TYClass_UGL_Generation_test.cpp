/*
 * Tests how a main layer or sub-layer becomes its description text: the borehole writes the layer
 * as an XML fragment, a style sheet chosen from the configuration transforms it, and the result is
 * stored in the layer. The fixture supplies one ground type with three properties, a default style
 * set and a named one, and each of their sheets writes its own mark, so that a text shows which
 * sheet made it. Tests prepare Standard and the dictionaries first, then load, and afterwards work
 * on Loaded(). The dictionary registration and the format settings are global and have to be put
 * back after use.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/dictionaries/DictionaryRussianEndings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"

namespace {

// Writes each layer's values as "values @ To" so that a test sees which
// sheet ran and what the fragment held.
QString GenSheet(const char* Mark, const char* Root = "MAINLAYER")
{
    // %1 is the mark and %2 the root element. A value is followed by a space and the @ is written
    // in any case: "braun" down to 3 m gives "main:braun @3.00", and a sub-layer without values or
    // depth gives "sub:@". The search for CONTENT goes to any depth, so a main layer's text also
    // takes in the values of its sub-layers. Run on the other root element the template does not
    // match, and the mark is missing.
    return QStringLiteral(
               "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
               "<xsl:output method=\"text\"/><xsl:template match=\"/%2\"><xsl:text>%1:</xsl:text>"
               "<xsl:for-each select=\".//CONTENT\"><xsl:value-of select=\"@Value\"/>"
               "<xsl:text> </xsl:text></xsl:for-each><xsl:text>@</xsl:text>"
               "<xsl:value-of select=\"@To\"/></xsl:template></xsl:stylesheet>")
        .arg(QLatin1String(Mark), QLatin1String(Root));
}

// Properties 1 and 2 name the dictionaries PETRO and COLOR, which exist only in tests that call
// AddDictionary; without them the values are free text. Property 3 has no dictionary at all.
class UGLGenerationTest : public GroundDescriptionTest::TUGLObjectFixture {
protected:
    UGLGenerationTest()
    {
        Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        // The global registration is a plain pointer to an object that Reg owns, so it must not
        // outlive the fixture.
        SetQuarvoGlobalDictionaryRegistration(Reg.get());
        AddProperty(*Standard, 1, "Art", "PETRO");
        AddProperty(*Standard, 2, "Farbe", "COLOR");
        AddProperty(*Standard, 3, "Bemerkung");
        AddGroundType(*Standard, 2, "Boden", {1, 2, 3})->SetCode(QStringLiteral("B"));
        TYClass_UGL_Conf_TransStyleSheets* set = Standard->UGL_Conf_TransStyleSheets();
        set->MainLayerXSL()->SetContent(GenSheet("main"));
        set->SubLayerXSL()->SetContent(GenSheet("sub", "SUBLAYER"));
        auto* named = Standard->UGL_Conf_ExtendedTransStyleSheets()
                          ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
        // Name and macro name differ in case only. The user styles in the tests below give the
        // macro, and "3=fancy" finds it as well as "3=FANCY".
        named->SetName(QStringLiteral("Fancy"));
        named->SetMacroName(QStringLiteral("FANCY"));
        named->MainLayerXSL()->SetContent(GenSheet("fancy"));
        named->SubLayerXSL()->SetContent(GenSheet("fancysub", "SUBLAYER"));
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while Reg
    // still holds its object.
    ~UGLGenerationTest() override { SetQuarvoGlobalDictionaryRegistration(nullptr); }

    // Fills the dictionary completely and refreshes its runtimes before handing it over. Reg owns
    // it afterwards, so the returned reference is good for as long as the fixture lives. Codes
    // that a test changes later need another REFRESH_CodesRuntimes. The comma among the delimiters
    // is what lets "mS,fS" count as two codes.
    TYClass_Dictionary& AddDictionary(const char* Descriptor,
                                      const std::vector<DictionariesTest::TCodeLine>& Codes)
    {
        QuarvoPtr<TYClass_Dictionary> dic = Make(Codes);
        dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
        dic->REFRESH_CodesRuntimes();
        return *Reg->AddLoadedDictionary(std::move(dic));
    }
    // A borehole with one main layer to 3 m of ground type 2.
    TYClass_UGL_Layer* LayerWith(const char* Art, const char* Farbe = "", const char* Remark = "")
    {
        // Loading happens here, so a test makes its changes to Standard before it calls LayerWith.
        Load();
        TYClass_UGL_Borehole* b = NewBorehole();
        TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 3.0);
        TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
        type->SetGroundTypeID(2);
        // Ground type first, then its properties, then the values: FindProperty is dereferenced
        // unchecked and needs the properties to be there. An empty value leaves a PROPERTY element
        // without CONTENT.
        type->PrepareNeededProperties(2, false);
        type->FindProperty(1)->SetPropValue(QString::fromUtf8(Art));
        type->FindProperty(2)->SetPropValue(QString::fromUtf8(Farbe));
        type->FindProperty(3)->SetPropValue(QString::fromUtf8(Remark));
        return layer;
    }
    // Takes main layers and sub-layers alike, as OfLayer finds the borehole for both; the root
    // element is then MAINLAYER or SUBLAYER.
    static QString Fragment(TY_Quarvo* Layer, qint32 Language = 1)
    {
        TQuarvoXmlDocument doc;
        TYClass_UGL_Borehole::OfLayer(Layer)->WriteLayerFragment(Layer, doc.DocumentNode(), Language);
        return doc.SaveToText();
    }
    static TQuarvoXmlDocument FragmentDoc(TY_Quarvo* Layer, qint32 Language = 1)
    {
        TQuarvoXmlDocument doc;
        TYClass_UGL_Borehole::OfLayer(Layer)->WriteLayerFragment(Layer, doc.DocumentNode(), Language);
        return doc;
    }
    // Looks only at the first ground type of the layer's own INTERBEDDING and returns an empty
    // node for an unknown ID. Both calls of first() need a child to be there, so the layer must
    // have a configured ground type: with an unknown one INTERBEDDING stays empty.
    static TQuarvoXmlNode PropertyElement(const TQuarvoXmlDocument& Doc, const char* ID)
    {
        const TQuarvoXmlNode type =
            Doc.DocumentElement().ChildElements().first().ChildElements().first();  // INTERBEDDING,
                                                                                    // GROUNDTYPE
        for (const TQuarvoXmlNode& p : type.ChildElements())
            if (p.Attribute(QStringLiteral("ID")) == QLatin1String(ID)) return p;
        return {};
    }

    QuarvoPtr<TYClass_DictionaryRegistration> Reg;
};

TEST_F(UGLGenerationTest, FragmentOfAMainLayerWithFreeAndUnloadedValues)
{
    // "COLOR" is not loaded: its value is free text like the property
    // without dictionary; user values arrive escaped.
    TYClass_UGL_Layer* layer = LayerWith("", "braun", "Sand <&\" hart");
    // Property 1 has no value and still gets its element. Code that picks properties by position
    // relies on this, as the sub-layer check of the endings test does with index 1 for property 2.
    const QString xml = Fragment(layer);
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<MAINLAYER From=\"0.00\" To=\"3.00\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"\">"
        "<GROUNDTYPE ID=\"2\" Code=\"B\" Name=\"Boden\"><PROPERTY ID=\"1\" Name=\"\"/>"
        "<PROPERTY ID=\"2\" Name=\"\"><CONTENT Type=\"Property\" Code=\"\" Value=\"braun\"/></PROPERTY>"
        "<PROPERTY ID=\"3\" Name=\"\"><CONTENT Type=\"Property\" Code=\"\" Value=\"Sand &lt;&amp;&quot; "
        "hart\"/>"
        "</PROPERTY></GROUNDTYPE></INTERBEDDING></MAINLAYER>")))
        << xml.toStdString();
    // A ground type without configured ground type writes nothing.
    layer->UGL_Description()->MainGroundType()->SetGroundTypeID(77);
    EXPECT_TRUE(Fragment(layer).contains(QStringLiteral("<INTERBEDDING Code=\"no\" Value=\"\"/>")));
}

TEST_F(UGLGenerationTest, RemarksAndSubLayerDepthsUseAPointWhateverTheSeparator)
{
    TYClass_UGL_Layer* layer = LayerWith("");
    TQuarvoFormatSettings comma = QuarvoFormatSettings();
    // A copy taken before the separator is changed. The settings are global, so they have to be
    // restored at the end; the loop uses EXPECT and not ASSERT, so that a failed case still gets
    // there.
    const TQuarvoFormatSettings saved = comma;
    comma.DecimalSeparator = u',';
    SetQuarvoFormatSettings(comma);
    struct TCase {
        bool At, TopDefined, BottomDefined;
        const char* Expected;
    };
    // At wins over From and To and shows the top alone. Otherwise each bound appears only if it is
    // defined, and Unit only if some depth is written. The last case includes the start of
    // INTERBEDDING to prove that SUBLAYER has no attribute at all.
    const TCase cases[] = {
        {true, true, false, "<SUBLAYER At=\"2.50\" Unit=\"m\">"},
        {false, true, true, "<SUBLAYER From=\"2.50\" To=\"2.75\" Unit=\"m\">"},
        {false, false, true, "<SUBLAYER To=\"2.75\" Unit=\"m\">"},
        {false, false, false, "<SUBLAYER><INTERBEDDING"},
    };
    for (const TCase& c : cases) {
        // Leaves one sub-layer per case. Otherwise the main layer's fragment would still hold the
        // elements of earlier cases, and the search could find one of those.
        layer->UGL_SubLayers()->FreeAll();
        auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        sub->SetAtDefined(c.At);
        // Both depths are set in every case, so only the flags decide what is written.
        sub->SetTop(2.5);
        sub->SetTopDefined(c.TopDefined);
        sub->SetBottom(2.75);
        sub->SetBottomDefined(c.BottomDefined);
        EXPECT_TRUE(Fragment(sub).contains(QLatin1String(c.Expected))) << Fragment(sub).toStdString();
        EXPECT_TRUE(Fragment(layer).contains(QLatin1String(c.Expected))) << "inside the main layer";
    }
    SetQuarvoFormatSettings(saved);
}

TEST_F(UGLGenerationTest, CodedValuesBecomeContentsWithTheirPlainTexts)
{
    AddDictionary("PETRO", {{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    TYClass_UGL_Layer* layer = LayerWith("mS,fS");
    const TQuarvoXmlDocument doc = FragmentDoc(layer);
    const QList<TQuarvoXmlNode> contents = PropertyElement(doc, "1").ChildElements();
    // Stops the test here, because the checks below index both entries.
    ASSERT_EQ(contents.size(), 2) << doc.SaveToText().toStdString();
    EXPECT_EQ(contents[0].Name(), QStringLiteral("CONTENT"));
    EXPECT_EQ(contents[0].Attribute(QStringLiteral("Code")), QStringLiteral("mS"));
    EXPECT_EQ(contents[0].Attribute(QStringLiteral("Value")), QStringLiteral("Mittelsand"));
    // A value found in a dictionary has the type UNKNOWN here, while free text has the type
    // Property.
    EXPECT_EQ(contents[0].Attribute(QStringLiteral("Type")), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(contents[1].Attribute(QStringLiteral("Code")), QStringLiteral("fS"));
}

TEST_F(UGLGenerationTest, RussianAndPortugueseEndingsFollowTheFirstProperty)
{
    TYClass_Dictionary& petro = AddDictionary("PETRO", {{"gl", "Ton"}});
    TYClass_Dictionary& color = AddDictionary("COLOR", {{"gr", "grau"}, {"x", "y"}});
    // Sets a code's text, gender and adaptation for one language. The code has to be in the
    // dictionary already, as the search result is used unchecked. With Adapts false a word keeps
    // its own form but can still pass on its gender, as the nouns in PETRO do; the colours have it
    // true and follow.
    const auto define = [](TYClass_Dictionary& Dic, const char* Code, quint16 Language, const char* Long,
                           TCWB_GrammatikType Gender, bool Adapts) {
        TYClass_DictionaryCode* code = Dic.Codes()->SEARCH_SearchCode(QString::fromLatin1(Code), false);
        TYClass_DictionaryCodeDef* def = code->CodeDefs()->LanguageCodeDefNeeded(Language);
        def->SetLong(QString::fromUtf8(Long));
        def->Grammar()->SetGrammarType(Gender);
        def->Grammar()->SetUseGrammar(Adapts);
    };
    define(petro, "gl", 22, "глина", gcgrat_frau, false);
    define(color, "gr", 22, "серый", gcgrat_man, true);
    define(color, "x", 22, "ы", gcgrat_man, true);
    define(petro, "gl", 8, "argila", gcgrat_frau, false);
    define(color, "gr", 8, "cinzento", gcgrat_man, true);
    define(petro, "gl", 1, "Ton", gcgrat_frau, false);
    define(color, "gr", 1, "grau", gcgrat_man, true);
    // The texts were changed after AddDictionary had refreshed the runtimes, so both dictionaries
    // need it again.
    petro.REFRESH_CodesRuntimes();
    color.REFRESH_CodesRuntimes();
    ResetRussianAdjectiveEndings();
    // The two colour codes give property 2 two CONTENT entries: the first tests the ending, the
    // second a text too short to have one.
    TYClass_UGL_Layer* layer = LayerWith("gl", "gr,x");
    struct TCase {
        qint32 Language;
        const char* Color;
        const char* Short;
    };
    // The noun in property 1 is feminine, the colours are entered as masculine. In language 22
    // "серый" swaps its last two letters and becomes "серая", in language 8 "cinzento" becomes
    // "cinzenta", and in language 1 "grau" stays although it is marked as adapting. An empty Short
    // means that the second value is not checked.
    const TCase cases[] = {
        {22, "серая", "ы"},  // a text shorter than its ending stays
        {8, "cinzenta", ""},
        {1, "grau", ""},
    };
    for (const TCase& c : cases) {
        const TQuarvoXmlDocument doc = FragmentDoc(layer, c.Language);
        const QList<TQuarvoXmlNode> values = PropertyElement(doc, "2").ChildElements();
        ASSERT_EQ(values.size(), 2) << doc.SaveToText().toStdString();
        EXPECT_EQ(values[0].Attribute(QStringLiteral("Value")), QString::fromUtf8(c.Color)) << c.Language;
        if (*c.Short) EXPECT_EQ(values[1].Attribute(QStringLiteral("Value")), QString::fromUtf8(c.Short));
        if (c.Language == 22) EXPECT_EQ(layer->LastFoundedGrammatik, gcgrat_frau);
    }
    // A sub-layer whose first property gives no gender follows its main layer.
    FragmentDoc(layer, 22);
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    TYClass_UGL_GroundType* subType = sub->UGL_Description()->MainGroundType();
    subType->SetGroundTypeID(2);
    subType->PrepareNeededProperties(2, false);
    // Property 1 of the sub-layer stays empty and "gr" itself is masculine, so the feminine form
    // expected below can only come from the main layer. Its fragment was written once more in
    // language 22 just before, because the loop ended with language 1.
    subType->FindProperty(2)->SetPropValue(QStringLiteral("gr"));
    const TQuarvoXmlDocument subDoc = FragmentDoc(sub, 22);
    const TQuarvoXmlNode content = subDoc.DocumentElement()
                                       .ChildElements()
                                       .first()  // INTERBEDDING
                                       .ChildElements()
                                       .first()             // GROUNDTYPE
                                       .ChildElements()[1]  // PROPERTY 2
                                       .ChildElements()
                                       .first();
    EXPECT_EQ(content.Attribute(QStringLiteral("Value")), QString::fromUtf8("серая"))
        << subDoc.SaveToText().toStdString();
}

TEST_F(UGLGenerationTest, StyleSetsChosenByUserStyleAndDescriptionType)
{
    TYClass_UGL_Layer* layer = LayerWith("", "braun");
    TYClass_UGL_Borehole* b = TYClass_UGL_Borehole::OfLayer(layer);
    struct TCase {
        const char* UserStyle;
        const char* Expected;
    };
    // An entry reads number=macro, and only those with 3 apply to this layer: "4=FANCY" changes
    // nothing.
    const TCase cases[] = {
        {"", "main:braun @3.00"},        {"3=FANCY", "fancy:braun @3.00"}, {"3=fancy", "fancy:braun @3.00"},
        {"3=NOPE", "main:braun @3.00"},  // an unknown macro: the default set
        {"4=FANCY", "main:braun @3.00"},
    };
    for (const TCase& c : cases) {
        // Skipping empty parts turns "" into an empty list and not into a list with one empty
        // entry.
        Loaded()->UserTranslationStyles = QString::fromLatin1(c.UserStyle).split(u';', Qt::SkipEmptyParts);
        // Set anew for each case to show that a direct GenerateDescription replaces even a user's
        // text and clears the flag.
        layer->SetUserDefinedDescription(true);
        layer->GenerateDescription();
        EXPECT_EQ(layer->Description(), QString::fromUtf8(c.Expected)) << c.UserStyle;
        EXPECT_FALSE(layer->UserDefinedDescription());
    }
    // A generated text leaves the GUID of the configuration's version history in the layer.
    EXPECT_EQ(layer->UGL_LayerStreamGUID(), Loaded()->VersionHistory()->StreamGUID());
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sub->GenerateDescription();
    EXPECT_EQ(sub->Description(), QStringLiteral("sub:@"));
    // The same entry also selects the sub-layer sheet of the named set.
    Loaded()->UserTranslationStyles = QStringList{QStringLiteral("3=FANCY")};
    sub->GenerateDescription();
    EXPECT_EQ(sub->Description(), QStringLiteral("fancysub:@"));

    // The named sets as fields of a record; fields the record lacks are skipped.
    QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddTextFieldDef(QStringLiteral("OTHER"), 40);
    fields->AddTextFieldDef(QStringLiteral("FANCY"), 254);
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // The layer has a sub-layer by now, but one without values, so the text is still "braun"
    // alone. Index 1 is the field FANCY; OTHER matches no set and stays empty.
    b->TranslateSpecialStyles(layer, *fields, *record);
    EXPECT_EQ(record->GetValue(1), QStringLiteral("fancy:braun @3.00"));
    EXPECT_TRUE(record->GetValue(0).isEmpty());

    // Without standard nothing is generated.
    b->SetStandardID(99);
    layer->SetDescription(QStringLiteral("kept"));
    layer->GenerateDescription();
    EXPECT_EQ(layer->Description(), QStringLiteral("kept"));
}

TEST_F(UGLGenerationTest, UserTextsAreRegeneratedOnlyWhenAsked)
{
    TYClass_UGL_Layer* layer = LayerWith("", "braun");
    TYClass_UGL_Borehole* b = TYClass_UGL_Borehole::OfLayer(layer);
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    layer->SetDescription(QStringLiteral("mine"));
    layer->SetUserDefinedDescription(true);
    sub->SetDescription(QStringLiteral("mine"));
    sub->SetUserDefinedDescription(true);
    // For a user's text this only sets MustCalcDescription and leaves the text as it is.
    layer->CheckAutoCalcDescription();
    sub->CheckAutoCalcDescription();
    EXPECT_EQ(layer->Description(), QStringLiteral("mine"));
    EXPECT_TRUE(layer->MustCalcDescription);
    EXPECT_TRUE(sub->MustCalcDescription);
    // With false the users' texts stay; with true, as in the next call, they are replaced,
    // sub-layers included, and the mark is cleared.
    b->GenerateDescriptionComplete(false);
    EXPECT_EQ(layer->Description(), QStringLiteral("mine"));
    EXPECT_EQ(sub->Description(), QStringLiteral("mine"));
    GD->UGL_Boreholes()->GenerateDescriptionComplete(true);
    EXPECT_EQ(layer->Description(), QStringLiteral("main:braun @3.00"));
    EXPECT_EQ(sub->Description(), QStringLiteral("sub:@"));
    EXPECT_FALSE(layer->MustCalcDescription);
    // A ground type asks its layer; a text that is no user's follows at once.
    layer->UGL_Description()->MainGroundType()->FindProperty(2)->SetPropValue(QStringLiteral("rot"));
    layer->UGL_Description()->MainGroundType()->CheckCalcDescription();
    EXPECT_EQ(layer->Description(), QStringLiteral("main:rot @3.00"));
    // A value XML cannot carry: no fragment, an error, the text kept.
    layer->UGL_Description()->MainGroundType()->FindProperty(2)->SetPropValue(QStringLiteral("a\u0001b"));
    EXPECT_THROW(layer->GenerateDescription(), EQuarvoError);
    EXPECT_EQ(layer->Description(), QStringLiteral("main:rot @3.00"));
}

TEST_F(UGLGenerationTest, BrokenSheetsRaiseWithTheLayerKindAndKeepTheText)
{
    // The two sheets fail at different stages: this one is cut off and cannot be parsed, while the
    // sub-layer's is well-formed and stops during the transform through its terminating message.
    // Both have to be reported in the same way.
    Standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral("<xsl:stylesheet"));
    Standard->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(QStringLiteral(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">stop</xsl:message></xsl:template>"
        "</xsl:stylesheet>"));
    TYClass_UGL_Layer* layer = LayerWith("", "braun");
    layer->SetDescription(QStringLiteral("before"));
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sub->SetDescription(QStringLiteral("before"));
    struct TCase {
        TY_Quarvo* Layer;
        quint32 Kind;
    };
    // Kind is the number of the resource text that the added message has to contain, one for main
    // layers and one for sub-layers.
    for (const TCase& c : {TCase{layer, 2659}, TCase{sub, 2660}}) {
        try {
            TYClass_UGL_Borehole::OfLayer(c.Layer)->GenerateDescription(c.Layer);
            ADD_FAILURE() << "generated";
        } catch (const EQuarvoError& e) {
            // At least two entries: the original error comes first and the message naming layer
            // kind and standard is appended last. With a single entry first() and last() would be
            // the same, and the checks below would not tell them apart.
            ASSERT_GE(e.Errors().size(), 2);
            const QString added = e.Errors().last();
            EXPECT_TRUE(added.contains(GetResString(c.Kind))) << added.toStdString();
            EXPECT_TRUE(added.endsWith(QStringLiteral("\r\n\r\n")));
            EXPECT_TRUE(added.contains(Standard->Name())) << "the standard's style-sheet description";
            EXPECT_FALSE(e.Errors().first().isEmpty()) << "the first error is kept";
        }
    }
    EXPECT_EQ(layer->Description(), QStringLiteral("before"));
    EXPECT_EQ(sub->Description(), QStringLiteral("before"));
}

TEST_F(UGLGenerationTest, DefaultMacrosOfBoreholesAndDescriptionTypes)
{
    // Only language 5 gets a macro, and it is added before Load. Language 1 therefore ends in the
    // fallback, and language 0, which stands for the standard's class language, does so too.
    auto* macro = Standard->UGL_Conf_DefaultMacros()->AddClassToCollection<TYClass_UGL_Conf_DefaultMacro>();
    macro->SetTranslateLanguage(5);
    macro->SetFullTextMacro(QStringLiteral("$EN$"));
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    // Without the C++ escapes the text is $DADORIVU$\§\$DADORIVU$§.
    const QString fallback = QStringLiteral("$DADORIVU$\\\u00A7\\$DADORIVU$\u00A7");
    EXPECT_EQ(b->GetDefaultMacro(5, 0), QStringLiteral("$EN$"));
    EXPECT_EQ(b->GetDefaultMacro(1, 2), fallback);
    EXPECT_EQ(b->GetDefaultMacro(0, 0), fallback) << "the standard's class language 9 has none";
}

TEST_F(UGLGenerationTest, CompiledSheetsAreReusedUntilTheTextChanges)
{
    Load();
    // Points to the very object whose content is replaced below. The address stays the same, so
    // the last check passes only if the reuse depends on the sheet's text and not on the object
    // alone.
    const TYClass_UGL_Conf_TransStyleSheet* sheet =
        Loaded()->Standard(0)->UGL_Conf_TransStyleSheets()->MainLayerXSL();
    const auto first = Loaded()->CompiledStyleSheet(*sheet);
    EXPECT_EQ(Loaded()->CompiledStyleSheet(*sheet), first);
    Loaded()->Standard(0)->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(GenSheet("other"));
    EXPECT_NE(Loaded()->CompiledStyleSheet(*sheet), first);
}

}  // namespace
