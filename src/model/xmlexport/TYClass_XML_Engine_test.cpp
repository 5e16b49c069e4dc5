// The run of a template over one object: the structure and self phases, the
// repeating of nodes, the attribute and writing rules, the value kinds and
// the error list.
#include "model/xmlexport/XmlExportTestSupport.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

using namespace XmlExportTest;

namespace {

// Adds nothing to XmlFixture; it gives the engine tests a suite name of their own. The later
// fixtures derive from XmlFixture directly because they need extra services, rows or table
// structures.
class XmlEngine : public XmlFixture {};

}  // namespace

// Later sibling table nodes are expanded also behind a node that put
// copies of itself in its place.
TEST_F(XmlEngine, EverySiblingTableIsExpandedBehindRepeatedNodes)
{
    // The counts 2, 0 and 3 are chosen so that the tree grows during the walk. Three template
    // nodes become 2 + 1 + 3 = 6. A walk that kept the first count of three would end after
    // Sample, Sample, Filter and leave Pipe unexpanded.
    Rows("SMP", {{"P1", "s1"}, {"P2", "s2"}});
    Rows("FIL", {});
    Rows("PIPES", {{"1"}, {"2"}, {"3"}});
    Macro(Table(Root(), "Sample", "SMP", gt_multiplyMyself), "Name", "$INVNAME$", "template");
    // FIL exists but has no records: the node stays once with its template text, and the run
    // reports no error for it.
    Macro(Table(Root(), "Filter", "FIL", gt_multiplyMyself), "Name", "$INVNAME$", "template");
    Macro(Table(Root(), "Pipe", "PIPES", gt_multiplyMyself), "Tour", "$TOURID$", "template");
    EXPECT_EQ(Run(), QStringLiteral(
                         "<Borehole>"
                         "<Sample><Name>s1</Name></Sample><Sample><Name>s2</Name></Sample>"
                         "<Filter><Name>template</Name></Filter>"
                         "<Pipe><Tour>1</Tour></Pipe><Pipe><Tour>2</Tour></Pipe><Pipe><Tour>3</Tour></Pipe>"
                         "</Borehole>"));
    ExpectWellFormed();
    EXPECT_FALSE(Doc->HasError());
}

TEST_F(XmlEngine, SubNodesRepeatPerRecordInGroups)
{
    Rows("SMP", {{"P1", "s1"}, {"P2", "s2"}, {"P3", "s3"}});
    // With gt_multiplySubnodes the table node itself stays single and its sub-nodes are repeated.
    // Each sub-node gets its whole group before the next starts, so 2 sub-nodes and 3 records give
    // A, A, A, B, B, B and not A, B, A, B.
    TYClass_XML_Node* samples = Table(Root(), "Samples", "SMP", gt_multiplySubnodes);
    Macro(samples, "A", "A-$INVNAME$");
    Macro(samples, "B", "B-$INVID$");
    Node(Root(), "After", "x");
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Samples>"
                                    "<A>A-s1</A><A>A-s2</A><A>A-s3</A><B>B-P1</B><B>B-P2</B><B>B-P3</B>"
                                    "</Samples><After>x</After></Borehole>"));
    ExpectWellFormed();
    // Asked after the run, when sub-node 0 is one of the repeated A nodes. A repeated sub-node
    // answers OneToMany, while the root, which no table repeats, stays OneToOne.
    EXPECT_EQ(samples->SubNode(0)->GetRelationType(), OneToMany);
    EXPECT_EQ(Root()->GetRelationType(), OneToOne);
}

TEST_F(XmlEngine, ATableWithoutRecordsOrWithoutTable)
{
    // Three cases that must be kept apart: a table with no records, a table name that does not
    // exist, and the same missing table with the record count check switched on. The first two
    // keep their sub-nodes once with the template text.
    Rows("FIL", {});
    Macro(Table(Root(), "Filters", "FIL", gt_multiplySubnodes), "F", "$INVNAME$", "none");
    TYClass_XML_Node* missing = Table(Root(), "Missing", "NOSUCH", gt_multiplySubnodes);
    Node(missing, "M", "kept");
    TYClass_XML_Node* checked = Table(Root(), "Checked", "NOSUCH", gt_multiplySubnodes);
    // The check turns a missing table from "leave the node alone" into "remove the node with its
    // sub-nodes". Without it, Checked would be written just like Missing above.
    checked->XML_TransformItem()->XML_TransformItem_Table()->SetCheckRecordCount(true);
    Node(checked, "C", "gone");
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Filters><F>none</F></Filters><Missing><M>kept</M></Missing>"
                                    "</Borehole>"));
    ExpectWellFormed();
    // The pointer may still be used here because a removed node is marked as deleted and not
    // destroyed during the run.
    EXPECT_TRUE(checked->Deleted()) << "removed, kept by the document until it goes";
}

TEST_F(XmlEngine, ARecordConditionSelectsTheRepeatedRecords)
{
    Rows("SMP", {{"P1", "sand", "3"}, {"P2", "clay", "1"}, {"P3", "sandy", "5"}});
    TYClass_XML_Node* t = Table(Root(), "S", "SMP", gt_multiplyMyself);
    // The condition is evaluated per record with that record's value put in: 3 > 2 and 5 > 2 hold,
    // 1 > 2 does not, so P1 and P3 are repeated and P2 is passed over.
    t->XML_TransformItem()->XML_TransformItem_Table()->SetRecordCondition(QStringLiteral("$INVZBEG$ > 2"));
    Macro(t, "N", "$INVNAME$");
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><S><N>sand</N></S><S><N>sandy</N></S></Borehole>"));
    EXPECT_EQ(Doc->LocObj()->TABLES_FindTable(QStringLiteral("SMP"))->GetRecordCount(), 3)
        << "the selection works on a copy";
}

TEST_F(XmlEngine, AttributeAndWritingRules)
{
    TYClass_XML_Node* n = Node(Root(), "N", "text");
    // The four attributes of this node cover one rule each: a macro with a value replaces the
    // template text, an unknown field is left standing, an empty value removes the attribute, and
    // a plain attribute passes through.
    MacroAttribute(n, "computed", "$LONGNAME$", "template");
    // A field name that cannot be resolved stays in the value as the macro text itself. The
    // template text does not come back in its place.
    MacroAttribute(n, "kept", "$NOFIELD$", "template");
    MacroAttribute(n, "empty", "", "");
    n->AddAttribute(QStringLiteral("plain"), QStringLiteral("p"));
    Node(Root(), "Nothing");  // no text, attributes or sub-nodes: not written
    // An attribute alone is enough for a node to be written, here in the short form with no end
    // tag. Compare the node Nothing above.
    TYClass_XML_Node* onlyAttr = Node(Root(), "OnlyAttr");
    onlyAttr->AddAttribute(QStringLiteral("a"), QStringLiteral("1"));
    Macro(Root(), "Emptied", "", "template text");  // a value kind with an empty value empties the text
    const QString out = Run();
    EXPECT_EQ(out, QStringLiteral("<Borehole><N computed=\"Well 7\" kept=\"$NOFIELD$\" plain=\"p\">text</N>"
                                  "<OnlyAttr a=\"1\"/></Borehole>"));
    // Four attributes were added and the empty one is gone from the node itself, not just from the
    // output.
    EXPECT_EQ(n->XML_Attributes()->Count(), 3) << "the empty attribute is freed";
    ExpectWellFormed();
}

// A name that slipped past the validity check is not written either.
TEST_F(XmlEngine, TheWriterRefusesNamesXmlDoesNotAllow)
{
    // A bad tag name costs the whole node with its text, a bad attribute name just the attribute:
    // Good is still written with its text. Either case adds one export error, hence the count of
    // 2.
    Node(Root(), "bad tag", "x");
    Node(Root(), "Good", "y")->AddAttribute(QStringLiteral("bad name"), QStringLiteral("v"));
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Good>y</Good></Borehole>"));
    EXPECT_EQ(Doc->ExportErrors()->Count(), 2);
    ExpectWellFormed();
}

TEST_F(XmlEngine, TextIsWrittenAsTextAndForbiddenCharactersAreLeftOut)
{
    Node(Root(), "Amp", "A & B < C");
    // U+0001 cannot appear in XML 1.0, not even as a character reference, so it has to be dropped.
    // The C++ escape ends before z because z is not a hex digit; a letter from a to f there would
    // become part of the escape.
    Node(Root(), "Ctl", "a\x01z");
    TYClass_XML_Node* a = Node(Root(), "Att");
    a->AddAttribute(QStringLiteral("v"), QStringLiteral("\"q\" & <x>"));
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Amp>A &amp; B &lt; C</Amp><Ctl>az</Ctl>"
                                    "<Att v=\"&quot;q&quot; &amp; &lt;x&gt;\"/></Borehole>"));
    EXPECT_EQ(Lint(), QString());
    // Escaping loses nothing and is not reported; dropping a character is. That leaves one error,
    // which names the node that held the character.
    ASSERT_EQ(Doc->ExportErrors()->Count(), 1);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->ErrorType(), eet_XMLTransform);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->NodeName(), QStringLiteral("Ctl"));
}

// The golden document, checked by xmllint against the schema kept beside
// the template.
TEST_F(XmlEngine, GoldenDocumentPassesItsSchema)
{
    Doc->LocObj()->GENDATA_SetFieldContent(QStringLiteral("LOCID"), QStringLiteral("42"), false, true);
    // Two decimals in the field definition decide how the number is written: the stored 1.5 comes
    // out as 1.50 and 4 as 4.00. It has to be set before the run that formats the values.
    Doc->LocObj()
        ->QuarvoObjectDefinitions()
        ->FindDefinitionsCoreStructure(QStringLiteral("SMP"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("INVZBEG"))
        ->SetField_Dec(2);
    // The second record has an empty last field, so its kind attribute is empty and missing from
    // the second Sample, which covers the optional attribute in the schema check as well.
    Rows("SMP", {{"P1", "first", "1.5", "2", "core"}, {"P2", "second", "4", "5", ""}});
    MacroAttribute(Root(), "id", "$LOCID$");
    Macro(Root(), "Name", "$LONGNAME$");
    TYClass_XML_Node* s = Table(Root(), "Sample", "SMP", gt_multiplyMyself);
    MacroAttribute(s, "top", "$INVZBEG$");
    MacroAttribute(s, "kind", "$TESTTYPE$");
    Macro(s, "Title", "$INVNAME$ ($INVID$)");
    Node(Root(), "Note", "end");
    const QString out = Run();
    EXPECT_EQ(out, QStringLiteral("<Borehole id=\"42\"><Name>Well 7</Name>"
                                  "<Sample top=\"1.50\" kind=\"core\"><Title>first (P1)</Title></Sample>"
                                  "<Sample top=\"4.00\"><Title>second (P2)</Title></Sample>"
                                  "<Note>end</Note></Borehole>"));
    // The text returned by Run() carries no XML declaration, so the declaration is checked on the
    // raw bytes in Output.
    EXPECT_TRUE(Output.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QString lint = Lint(QStringLiteral(QUARVO_TESTDATA "/borehole.xsd"));
    // The skip comes after the text comparison, so a machine without xmllint still checks the
    // document's content and loses just the schema check.
    if (lint == QLatin1String("skip")) GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(lint, QString());
}

TEST_F(XmlEngine, AMacroThatCannotBeEvaluatedGivesAnExportError)
{
    // Three conditions with three outcomes. One that cannot be parsed empties the node and reports
    // an error, one with an OnError result takes that result, and one that is simply false empties
    // the node without an error.
    TYClass_XML_Node* bad = Macro(Root(), "Bad", "$LONGNAME$", "template");
    bad->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroCondition(QStringLiteral("1 +* 2"));
    // The same broken expression as above, but the OnError part supplies true. The macro is
    // therefore used and no error is added, which keeps the error count at 1.
    TYClass_XML_Node* guarded = Macro(Root(), "Guarded", "$LONGNAME$");
    guarded->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroCondition(
        QStringLiteral("1 +* 2 [OnError:Result=true]"));
    TYClass_XML_Node* no = Macro(Root(), "No", "$LONGNAME$", "template");
    no->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroCondition(
        QStringLiteral("'$LONGNAME$' = 'x'"));
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Guarded>Well 7</Guarded></Borehole>"));
    ASSERT_EQ(Doc->ExportErrors()->Count(), 1);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->ErrorType(), eet_XMLTransform);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->NodeName(), QStringLiteral("Bad"));
}

TEST_F(XmlEngine, SimpleItemsMapOnlyKnownCodes)
{
    struct TCase {
        const char* Value;
        const char* Condition;
        const char* Expected;
    };
    const TCase cases[] = {
        {"b", "", "two"},   {"a", "", "first"},  // two rows of the same key: the first wins
        {"z", "", ""},                           // unmapped: empty
        {"", "", ""},                            // an empty key never matches
        {"b", "1 = 2", ""},                      // a false condition: empty whatever the list holds
    };
    int i = 0;
    for (const TCase& c : cases) {
        // The temporary QString and QByteArray live until the end of the full expression, so the
        // pointer from constData() is valid during the call to Node. It must not be kept in a
        // variable for later use.
        TYClass_XML_Node* n = Node(Root(), QString(QStringLiteral("N%1").arg(i++)).toLatin1().constData());
        n->XML_TransformItem()->SetTransformType(Transform_Simple);
        TYClass_XML_TransformItem_Simple* s = n->XML_TransformItem()->XML_TransformItem_Simple();
        s->SetMacroText(QString::fromLatin1(c.Value));
        s->SetMacroCondition(QString::fromLatin1(c.Condition));
        // Stored unsorted: the search still finds every key.
        s->GetInternalTransformNodes()->AddTransformNode(QStringLiteral("c"), QStringLiteral("three"));
        s->GetInternalTransformNodes()->AddTransformNode(QStringLiteral("b"), QStringLiteral("two"));
        // The order of the two rows with key a matters: the case for a expects the one added
        // first.
        s->GetInternalTransformNodes()->AddTransformNode(QStringLiteral("a"), QStringLiteral("first"));
        s->GetInternalTransformNodes()->AddTransformNode(QStringLiteral("a"), QStringLiteral("second"));
    }
    // The copy has to be taken before the run, because the run empties the lists of the document
    // it works on. Taken afterwards, it would have nothing left to compare with.
    auto stored = Doc->CreateCopy();
    // The returned text is of no use here, since nodes with an empty result are not written. They
    // do stay in the tree, so the loop below can read every node by its index.
    Run();
    for (int k = 0; k < i; ++k)
        EXPECT_EQ(Root()->SubNode(k)->NodeText(), QString::fromLatin1(cases[k].Expected)) << cases[k].Value;
    // The list served its node once and is emptied; the template's own
    // list is untouched.
    EXPECT_EQ(Root()
                  ->SubNode(0)
                  ->XML_TransformItem()
                  ->XML_TransformItem_Simple()
                  ->GetInternalTransformNodes()
                  ->Count(),
              0);
    // CreateCopy returns a more general type, so the cast is needed to reach the root node of the
    // copied document.
    auto* storedRoot = static_cast<TYClass_XML_Document*>(stored.get())->GetRootNode();
    // The first key is still c, the first one added, which shows that the copy's list was neither
    // emptied nor sorted by the run on the other document.
    EXPECT_EQ(storedRoot->SubNode(0)
                  ->XML_TransformItem()
                  ->XML_TransformItem_Simple()
                  ->GetInternalTransformNodes()
                  ->Node(0)
                  ->SourceKey(),
              QStringLiteral("c"));
}

TEST_F(XmlEngine, WktCoordinates)
{
    struct TCase {
        const char* Text;
        const char* Expected;
    };
    // A comma becomes a space, and together with the space behind it that gives two spaces between
    // points: "1 2, 3 4" turns into "1 2  3 4". Text without parentheses is just trimmed, and a
    // missing closing parenthesis gives an empty result.
    const TCase cases[] = {
        {"POINT (3 4)", "3 4"},
        {"LINESTRING (1 2, 3 4)", "1 2  3 4"},
        {"POLYGON ((1 2, 3 4, 1 2))", "(1 2  3 4  1 2"},
        {"  5 6  ", "5 6"},
        {"POINT (3 4", ""},
        {"", ""},
    };
    int i = 0;
    for (const TCase& c : cases) {
        TYClass_XML_Node* n = Node(Root(), QString(QStringLiteral("W%1").arg(i++)).toLatin1().constData());
        n->XML_TransformItem()->SetTransformType(Transform_WKTCoords);
        n->XML_TransformItem()->XML_TransformItem_WKTCoords()->SetMacroText(QString::fromLatin1(c.Text));
    }
    Run();
    for (int k = 0; k < i; ++k)
        EXPECT_EQ(Root()->SubNode(k)->NodeText(), QString::fromLatin1(cases[k].Expected)) << cases[k].Text;
}

TEST_F(XmlEngine, LayerCopiesComeAfterAllSiblings)
{
    Rows("LAY", {{"2", "sand"}, {"5", "clay"}});
    Node(Root(), "Before", "b");
    // Layer stands between Before and After in the template, yet its copies are written behind
    // After. Nodes repeated by gt_multiplyMyself keep their place instead.
    TYClass_XML_Node* gen = Node(Root(), "Layer");
    gen->XML_TransformItem()->SetTransformType(Transform_LayerGenerator);
    // The generator has no table setting of its own here; it takes its source from the node's
    // table item, although the transform type is not a table type.
    gen->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAY"));
    Macro(gen, "Soil", "$SOIL$");
    Node(Root(), "After", "a");
    EXPECT_EQ(Run(),
              QStringLiteral("<Borehole><Before>b</Before><After>a</After>"
                             "<Layer><Soil>sand</Soil></Layer><Layer><Soil>clay</Soil></Layer></Borehole>"));
    ExpectWellFormed();
}

TEST_F(XmlEngine, SummaryReportAndCalculatedVariables)
{
    // One error of each kind, to show how the report words them: the litho error gets a heading
    // with the node name and an indented text, the next two are set into a resource text, and the
    // unknown kind is written bare. The lines keep the order in which the errors were added.
    Doc->AddExportError(eet_Sep3Litho, QStringLiteral("Litho"), QStringLiteral("bad code"));
    Doc->AddExportError(eet_XMLTransform, QStringLiteral("N"), QStringLiteral("no value"));
    Doc->AddExportError(eet_APIError, QStringLiteral("N"), QStringLiteral("refused"));
    Doc->AddExportError(eet_unknown, QStringLiteral("N"), QStringLiteral("other"));
    const std::unique_ptr<QStringList> report = Doc->CreateSummaryErrorReport();
    EXPECT_EQ(*report,
              QStringList({QStringLiteral("PRJ_ID=ABC123"), QStringLiteral("LOCID=42"),
                           GetResStringFmt(8292, {QStringLiteral("Litho")}), QStringLiteral("  bad code"),
                           GetResStringFmt(8440, {QStringLiteral("no value")}),
                           GetResStringFmt(8438, {QStringLiteral("refused")}), QStringLiteral("other")}));

    // Date and time are held as a day number with a fraction: 17 May 2024 is 45429 days after 30
    // December 1899, and noon is half a day, 0.5. A fixed moment keeps the expected texts
    // constant.
    Doc->InitCalcVars(QDateTime(QDate(2024, 5, 17), QTime(12, 0)));
    EXPECT_EQ(Doc->CalcVars()->GetValue(11), QStringLiteral("45429"));
    EXPECT_EQ(Doc->CalcVars()->GetValue(12), QStringLiteral("0.5"));
    int finished = 0;
    Doc->OnTransformationFinished = [&](TYClass_XML_Document* d) {
        EXPECT_EQ(d, Doc.get());
        ++finished;
    };
    // One call does both jobs: afterwards the variables are gone and the handler has been called
    // exactly once, with this document.
    Doc->FreeCalcVarsAndFireFinishEvent();
    EXPECT_EQ(Doc->CalcVars(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(XmlEngine, TheRunWritesNumbersWithAPointAndRestoresTheSettings)
{
    // The opposite of what XML needs: with these settings in force the value would be written as
    // 1,25. A result with a point therefore shows that the run uses settings of its own.
    TQuarvoFormatSettings comma = QuarvoFormatSettings();
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    const TQuarvoFormatSettings saved = QuarvoFormatSettings();
    SetQuarvoFormatSettings(comma);
    Doc->LocObj()
        ->QuarvoObjectDefinitions()
        ->FindDefinitionsCoreStructure(QStringLiteral("SMP"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("INVZBEG"))
        ->SetField_Dec(2);
    Rows("SMP", {{"P1", "s", "1.25"}});
    Macro(Table(Root(), "S", "SMP", gt_multiplyMyself), "Top", "$INVZBEG$");
    const QString out = Run();
    // Read before the saved settings are put back; one line later it would show the restored value
    // and no longer what the run left behind.
    const QChar after = QuarvoFormatSettings().DecimalSeparator;
    // The settings are global, so they are put back before the checks and later tests do not
    // inherit the comma.
    SetQuarvoFormatSettings(saved);
    EXPECT_EQ(out, QStringLiteral("<Borehole><S><Top>1.25</Top></S></Borehole>"));
    EXPECT_EQ(after, QLatin1Char(','));
}

TEST(XmlLithology, PercentagesRoundHalfToEven)
{
    double main = 0;
    std::vector<double> secondary;
    // Two main parts with no secondary part share the whole, 50 each. In the next call one main
    // and one secondary part get 72.73 and 27.27, which add up to 100 after rounding.
    XmlLithoPercentages(2, {}, main, secondary);
    EXPECT_DOUBLE_EQ(main, 50);
    XmlLithoPercentages(1, {3}, main, secondary);
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_DOUBLE_EQ(secondary[0], 27.27);
    EXPECT_DOUBLE_EQ(main, 72.73);
    // 0.125 and 0.625 are exact in binary and so true ties: 12.5 goes to the even 12 and 62.5 to
    // the even 62. Rounding half up would give 0.13 and 0.63.
    EXPECT_DOUBLE_EQ(XmlRoundHalfEven2(0.125), 0.12);
    EXPECT_DOUBLE_EQ(XmlRoundHalfEven2(0.625), 0.62);
    EXPECT_DOUBLE_EQ(XmlRoundHalfEven2(0.135), 0.14);
    try {
        // With no main and no secondary part there is nothing to divide by, so the call must
        // throw. ADD_FAILURE is reached just when it returns normally.
        XmlLithoPercentages(0, {}, main, secondary);
        ADD_FAILURE() << "no part to share by";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("internal Error: 5253/210111")))
            << e.Message().toStdString();
    }
}

namespace {

// The coordinate kind with the program's PROJ services; cs2cs of the
// installed PROJ is the reference.
class XmlCoordinates : public XmlFixture {
protected:
    void SetUp() override
    {
        XmlFixture::SetUp();
        FSaved = QuarvoEditCoordinateServices();
        // The global pointer now refers to a member of this fixture. TearDown has to put the
        // former one back, or it would point to a destroyed object after the test.
        SetQuarvoEditCoordinateServices(&FServices);
    }
    void TearDown() override { SetQuarvoEditCoordinateServices(FSaved); }
    TYClass_XML_Node* Coord(const QString& From, const QString& To, double X, double Y, const QString& Z,
                            TZCOORDOption Option)
    {
        // Adds one coordinate node below the root; callers later find it by the order of their
        // calls. X is easting or longitude and Y northing or latitude. Z is passed as text so that
        // a test can also give an empty or a non-numeric height.
        TYClass_XML_Node* n = Node(Root(), "P");
        n->XML_TransformItem()->SetTransformType(Transform_Coord);
        TYClass_XML_TransformItem_Coord* c = n->XML_TransformItem()->XML_TransformItem_Coord();
        c->SetMacro_SourceEPSG(From);
        c->SetMacro_DestEPSG(To);
        // The fixed format matters: the default format of QString::number would turn 3500000 into
        // 3.5e+06. Six decimals also match the precision of the reference input.
        c->SetMacro_SourceCoordX(QString::number(X, 'f', 6));
        c->SetMacro_SourceCoordY(QString::number(Y, 'f', 6));
        c->SetMacro_SourceCoordZ(Z);
        c->SetZCoordOption(Option);
        return n;
    }
    // cs2cs takes and gives the axes in the systems' own order.
    static QList<QList<double>> Reference(const QString& From, const QString& To, const QString& Input)
    {
        // Holds one list of numbers per output line. It stays empty if cs2cs is not found, so
        // callers must check the size before they index it.
        QList<QList<double>> rows;
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
        if (tool.isEmpty()) return rows;
        QProcess p;
        p.start(tool, {QStringLiteral("-f"), QStringLiteral("%.6f"), From, To});
        p.write(Input.toUtf8());
        // cs2cs reads until its input ends. Without closing the channel it would keep waiting, and
        // waitForFinished would run into its ten seconds.
        p.closeWriteChannel();
        p.waitForFinished(10000);
        // simplified() turns tabs and runs of spaces into single spaces, so one split serves for
        // both separators. Blank lines, such as the one after the last line break, give no values
        // and are left out.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            QList<double> values;
            for (const QString& v : line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                values << v.toDouble();
            if (!values.isEmpty()) rows << values;
        }
        return rows;
    }
    TQuarvoProjCoordinateServices FServices;
    const IQuarvoEditCoordinateServices* FSaved = nullptr;
};

}  // namespace

TEST_F(XmlCoordinates, ConvertedPointsEqualTheReferenceWithinAMillimetre)
{
    struct TPoint {
        double X, Y;  // easting, northing or longitude, latitude
    };
    const TPoint gk[] = {{3500000, 5400000}, {3570000, 5600000}, {3450000, 5300000}};
    const TPoint geo[] = {{9.0, 48.7}, {10.5, 51.0}, {8.2, 53.1}};
    QString gkInput, geoInput;
    for (const TPoint& p : gk) {
        Coord(QStringLiteral("31467"), QStringLiteral("25832"), p.X, p.Y, QStringLiteral("12.5"), zco_Use3D);
        gkInput += QStringLiteral("%1 %2 12.5\n").arg(p.Y, 0, 'f', 6).arg(p.X, 0, 'f', 6);  // northing first
    }
    // These three nodes follow the three above, so indexes 0 to 2 are the points with a height and
    // 3 to 5 those without. The reference rows are joined in the same order below.
    for (const TPoint& p : geo) {
        Coord(QStringLiteral("4326"), QStringLiteral("25832"), p.X, p.Y, QString(), zco_use2D);
        geoInput += QStringLiteral("%1 %2\n").arg(p.Y, 0, 'f', 6).arg(p.X, 0, 'f', 6);  // latitude first
    }
    Run();
    EXPECT_FALSE(Doc->HasError()) << ErrorTexts().join(QLatin1Char('\n')).toStdString();
    QList<QList<double>> expected =
        Reference(QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:25832"), gkInput);
    expected += Reference(QStringLiteral("EPSG:4326"), QStringLiteral("EPSG:25832"), geoInput);
    // Three rows from each call are needed. The check that the run had no errors stands before
    // this, so it also works without cs2cs.
    if (expected.size() != 6) GTEST_SKIP() << "cs2cs is not installed";
    for (int i = 0; i < 6; ++i) {
        const QStringList got = Root()->SubNode(i)->NodeText().split(QLatin1Char(' '));
        // A height adds a third number to the text. The size is asserted first because the lines
        // below index the parts.
        ASSERT_EQ(got.size(), i < 3 ? 3 : 2) << Root()->SubNode(i)->NodeText().toStdString();
        EXPECT_NEAR(got[0].toDouble(), expected[i][0], 0.001) << i;
        EXPECT_NEAR(got[1].toDouble(), expected[i][1], 0.001) << i;
        if (i < 3) EXPECT_EQ(got[2], QStringLiteral("12.5"));
    }
}

TEST_F(XmlCoordinates, TwoDimensionsKeepZAndBadInputGivesNothing)
{
    // Source and target are the same system, so the position stays as it is and the test sees just
    // the handling of the input: the height 101.50 is written as 101.5, and in the 3D case below
    // an empty height becomes 0.
    Coord(QStringLiteral("4326"), QStringLiteral("4326"), 9.5, 48.25, QStringLiteral("101.50"), zco_use2D);
    Coord(QStringLiteral("4326"), QStringLiteral("4326"), 9.5, 48.25, QString(), zco_Use3D);
    // A source code that is not a number, or a height such as "high", gives an empty text without
    // an export error. The unknown code 999999 does report one, so the six nodes end with two
    // errors.
    Coord(QStringLiteral("x"), QStringLiteral("4326"), 9.5, 48.25, QString(), zco_use2D);
    Coord(QStringLiteral("4326"), QStringLiteral("4326"), 9.5, 48.25, QStringLiteral("high"), zco_use2D);
    Coord(QStringLiteral("999999"), QStringLiteral("4326"), 9.5, 48.25, QString(), zco_use2D);
    // The same unknown code with another point: the second error shows that a failure is reported
    // for the node even if the code has failed before.
    Coord(QStringLiteral("999999"), QStringLiteral("4326"), 1, 2, QString(), zco_use2D);
    Run();
    EXPECT_EQ(Root()->SubNode(0)->NodeText(), QStringLiteral("9.5 48.25 101.5"));
    EXPECT_EQ(Root()->SubNode(1)->NodeText(), QStringLiteral("9.5 48.25 0"));
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(Root()->SubNode(i)->NodeText(), QString()) << i;
    // An unknown code: one export error per node, no exception.
    ASSERT_EQ(Doc->ExportErrors()->Count(), 2) << ErrorTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->ErrorType(), eet_XMLTransform);
}

TEST_F(XmlCoordinates, TheSourceSystemIsMappedThroughTheKeyList)
{
    TYClass_XML_Node* n =
        Coord(QStringLiteral("GK3"), QStringLiteral("4326"), 9.5, 48.25, QString(), zco_use2D);
    TYClass_XML_TransformItem_Coord* c = n->XML_TransformItem()->XML_TransformItem_Coord();
    c->SetKeyListDescriptor(QStringLiteral("EPSG"));
    c->RuntimeNodes()->AddTransformNode(QStringLiteral("WGS"), QStringLiteral("4326"));
    c->RuntimeNodes()->AddTransformNode(QStringLiteral("GK3"), QStringLiteral("4326"));
    // The keys were added as WGS, GK3, which is not their sorted order, so the list is sorted
    // before it is copied and searched.
    c->RuntimeNodes()->SortBySourceKey();
    auto copy = Doc->CreateCopy();
    auto* doc = static_cast<TYClass_XML_Document*>(copy.get());
    EXPECT_EQ(doc->GetRootNode()
                  ->SubNode(0)
                  ->XML_TransformItem()
                  ->XML_TransformItem_Coord()
                  ->RuntimeNodes()
                  ->Count(),
              2)
        << "a copy of the template keeps the key list it read";
    // The copy is run, not Doc, so the result depends on the copied key list. GK3 is no number and
    // would give an empty text, as in the test before; a written coordinate proves that it was
    // mapped to 4326.
    doc->RunTransformation();
    EXPECT_EQ(doc->GetRootNode()->SubNode(0)->NodeText(), QStringLiteral("9.5 48.25"));
}

TEST_F(XmlEngine, PiezometerCopiesStandAtTheirPlaceWithTheirRows)
{
    Rows("PIPES", {{"1", "0", "5"}, {"1", "5", "10"}, {"2", "0", "3"}});
    // Called after the rows are in place and before the run, so that the piezometer set can be
    // built from them.
    Doc->LocObj()->TTABS_CreateTempTableSet(CatT_Piezometer);
    Node(Root(), "Before", "b");
    TYClass_XML_Node* well = Node(Root(), "Well");
    // One Well is made for each pipe number, not for each row: the two rows of pipe 1 go into the
    // first copy and the single row of pipe 2 into the second. Unlike layer copies, they stay
    // between Before and After.
    well->XML_TransformItem()->SetTransformType(Transform_PiezoGenerator);
    MacroAttribute(well, "no", "$TOURID$");
    TYClass_XML_Node* pipe = Node(well, "Pipe");
    pipe->XML_TransformItem()->SetTransformType(Transform_Piezo);
    MacroAttribute(pipe, "from", "$ELBEG$");
    Node(Root(), "After", "a");
    EXPECT_EQ(Run(), QStringLiteral("<Borehole><Before>b</Before>"
                                    "<Well no=\"2\"><Pipe from=\"0\"/><Pipe from=\"5\"/></Well>"
                                    "<Well no=\"3\"><Pipe from=\"0\"/></Well>"
                                    "<After>a</After></Borehole>"));
}

namespace {

class XmlVelmark : public XmlFixture {
protected:
    const char* TypeDescriptor() const override { return "TAMBREL"; }
    // Builds one layer record from the few fields a case names. The table is created on the first
    // call and kept in Layers, so later calls append to it and the returned record lives on in
    // that table.
    TYClass_Record* Row(std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        if (!Layers) {
            Layers = TY_Quarvo::CreateRoot<TYClass_Table>();
            TYClass_FieldDefs* fields = Layers->MakeOwnTableStructure()->GetFieldDefs();
            for (const char* f : {"PET1B4", "PET5", "PET6", "PET7", "PET16", "PET17", "PET8", "PET18",
                                  "PET19", "PET9", "PET20", "PET21"})
                fields->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        }
        TYClass_Record* r = Layers->AppendObjectRecord(false);
        // Every field starts as "..", which stands for no entry. A case that sets two fields thus
        // yields one rock part and no empty ones.
        for (int i = 0; i < Layers->FieldDefs()->Count(); ++i)
            r->SetValue(i, QStringLiteral(".."));
        for (auto [field, value] : Values)
            r->SetValue(Layers->FindFieldIndex(QString::fromLatin1(field)), QString::fromLatin1(value));
        return r;
    }
    QuarvoPtr<TYClass_Table> Layers;
};

}  // namespace

TEST_F(XmlVelmark, RegionalLithologyRowsFollowTheFixedMapping)
{
    struct TCase {
        std::initializer_list<std::pair<const char*, const char*>> Values;
        const char* Expected;
    };
    // One template node R becomes one node per rock part. A part has either a fixed percentage or
    // a range, and since empty attributes are dropped, p or the pair f and t appears: Ton has p
    // 20, Kies has 30 to 50.
    const TCase cases[] = {
        {{{"PET1B4", "SV1"}, {"PET5", "Sand"}}, "<R n=\"Sand\" p=\"100\"/>"},
        {{{"PET1B4", "G"}, {"PET5", "Kies"}, {"PET7", "Ton"}, {"PET9", "Holz"}},
         "<R n=\"Kies\" f=\"30\" t=\"50\"/><R n=\"Ton\" p=\"20\"/><R n=\"Holz\" f=\"1\" t=\"4\"/>"},
    };
    for (const TCase& c : cases) {
        // The same document serves both cases, so the nodes of the previous case must go before
        // the next holder is added.
        Root()->XML_Nodes()->FreeAll();
        TYClass_XML_Node* holder = Node(Root(), "L");
        TYClass_XML_Node* r = Node(holder, "R");
        r->XML_TransformItem()->SetTransformType(Transform_LithoVelmark);
        MacroAttribute(r, "n", "$ROCKNAME$");
        MacroAttribute(r, "p", "$PERCENTAGE$");
        MacroAttribute(r, "f", "$PERCENTAGEFROM$");
        MacroAttribute(r, "t", "$PERCENTAGETO$");
        // The self phase is called directly with the layer record, without a full run. Output is
        // therefore filled by hand in the next line.
        holder->TransformSelf({Row(c.Values), nullptr, nullptr});
        Output = Doc->SaveOutputBytes();
        const QString text = QString::fromUtf8(Output);
        // Cuts off the XML declaration with the first line break. If there were no line break,
        // indexOf would give -1 and the whole text would be compared.
        EXPECT_EQ(text.mid(text.indexOf(QLatin1Char('\n')) + 1).trimmed(),
                  QStringLiteral("<Borehole><L>") + QString::fromUtf8(c.Expected) +
                      QStringLiteral("</L></Borehole>"));
    }
}

namespace {

// A layer table whose layers have components (sequences).
class XmlSubLayers : public XmlFixture {
protected:
    void ExtraStructures() override
    {
        TYClass_TableStructure* s = Core("LAYS", 2,
                                         {{"PRJ_ID", "C", 6},
                                          {"LOCID", "N", 10},
                                          {"DEPTHFROM", "N", 10},
                                          {"DEPTHTO", "N", 10},
                                          {"LAYERID", "N", 10},
                                          {"LAYERCNTR", "N", 10},
                                          {"ABFOLGE"}});
        // The flag marks LAYS as a table whose layers can have components; the line after it also
        // lists the table under the first object type.
        s->GetDescription()->SetLayerHasComponents(true);
        Defs->ObjectTypes()->ObjectType(0)->CoreTableNames()->AddString(QStringLiteral("LAYS"));
    }
};

}  // namespace

TEST_F(XmlSubLayers, ComponentCopiesFollowTheirLayersOtherSubNodes)
{
    // Rows with 0 in LAYERCNTR are the layers, and those with 1 and 2 are components of the layer
    // with the same LAYERID. Here layer 0 has none, and layer 1, ending at 4, is divided into 2 to
    // 3 and 3 to 4.
    TYClass_Table* t = Doc->LocObj()->TABLES_TableNeeded(QStringLiteral("LAYS"));
    for (auto row : {std::vector<const char*>{"", "2", "0", "0", ""},
                     {"", "4", "1", "0", ""},
                     {"2", "3", "1", "1", "a"},
                     {"3", "4", "1", "2", "b"}}) {
        TYClass_Record* r = t->AppendObjectRecord(false);
        // The offset of 2 skips PRJ_ID and LOCID, so the five values go to DEPTHFROM up to
        // ABFOLGE.
        for (int i = 0; i < 5; ++i)
            r->SetValue(i + 2, QString::fromLatin1(row[size_t(i)]));
    }
    TYClass_XML_Node* layer = Node(Root(), "Layer");
    layer->XML_TransformItem()->SetTransformType(Transform_LayerGenerator);
    layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAYS"));
    // Part is added before Depth on purpose: in the output its copies stand behind Depth. In the
    // layer without components the node vanishes, as no record is left to fill it.
    TYClass_XML_Node* part = Node(layer, "Part");
    part->XML_TransformItem()->SetTransformType(Transform_SubLayer);
    MacroAttribute(part, "a", "$ABFOLGE$");
    Macro(layer, "Depth", "$DEPTHTO$");
    EXPECT_EQ(Run(),
              QStringLiteral("<Borehole><Layer><Depth>2</Depth></Layer>"
                             "<Layer><Depth>4</Depth><Part a=\"a\"/><Part a=\"b\"/></Layer></Borehole>"));
    ExpectWellFormed();
}
