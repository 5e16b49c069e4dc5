// The laboratory report's lines (their tree names and children by type, the
// programme line's name, the data types used) and the grain report tables'
// captions, which keep the language they were made in.
#include "graphics/reports/TYClass_ReportLabor.h"

#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"

namespace {

// Checks the report lines and the grain tables' settings as objects, without calculating a grid.
// The fixture registers numbered program texts, creates an empty laboratory report and appends
// lines of a chosen type to it. The tests then read back the names and tree children built from
// those lines, collect data types across them, and read and change the programme. The last test
// works on grain configurations alone and changes a text midway to see which captions follow.
class LaborLines : public ReportsTest {
protected:
    LaborLines()
    {
        Texts.Set(3685, QStringLiteral("Page break"));
        Texts.Set(4067, QStringLiteral("Dynamic captions"));
        Texts.Set(6367, QStringLiteral("All parameters"));
        Texts.Set(3331, QStringLiteral("Measurement program"));
        Labor = TY_Quarvo::CreateRoot<TYClass_ReportLabor>();
    }
    // The position in the collection becomes the number in front of the line's name, so the order
    // of the calls decides the expected "1: ", "2: " and so on.
    TYClass_ReportLaborLine* Add(TYReportLaborLine AType)
    {
        auto* line = QuarvoCast<TYClass_ReportLaborLine>(
            Labor->LaborLines()->AddClassToCollection(TYClass_ReportLaborLine::QClass));
        line->SetLineType(AType);
        return line;
    }
    QuarvoPtr<TYClass_ReportLabor> Labor;
};

TEST_F(LaborLines, EachLineIsNamedAndShowsTheContentOfItsType)
{
    TYClass_ReportLaborLine* param = Add(rplb_MesParam);
    EXPECT_EQ(param->GetCollectionItemListBoxText(), QStringLiteral("1: ")) << "a new line has no parameter";
    EXPECT_TRUE(param->LineParam()->ParameterName().isEmpty());
    param->LineParam()->SetParameterName(QStringLiteral("D1:FE"));
    TYClass_ReportLaborLine* text = Add(rplb_Text);
    // Backslash, carriage return, line feed and tab each become one blank, so the line break
    // leaves two blanks after "second".
    text->LineText()->TextParams()->SetText(QStringLiteral("First line\\second\r\nthird\tand a long rest"));
    TYClass_ReportLaborLine* page = Add(rplb_NewPage);
    TYClass_ReportLaborLine* programme = Add(rplb_MesProg);
    programme->LineMesProg()->SetDatType(QStringLiteral("XYZ"));
    TYClass_ReportLaborLine* captions = Add(rplb_DynamicCaptions);

    const QString shortText = text->LineText()->GetUserClassName();
    EXPECT_LE(shortText.size(), 30);
    // The limit of 30 includes the dots: 27 characters of text, ending in "an", plus three.
    EXPECT_EQ(shortText, QStringLiteral("First line second  third an..."));
    EXPECT_TRUE(shortText.endsWith(QStringLiteral("...")));
    struct Case {
        TYClass_ReportLaborLine* Line;
        QString Name;
        std::vector<TY_Quarvo*> Children;
    };
    // Children are compared as pointers and in order, so each line must hand out its own content
    // object and nothing else. A page break has no content and therefore no children.
    const std::vector<Case> cases = {
        {param, "1: D1:FE", {param->LineParam()}},
        {text, "2: " + shortText, {text->LineText()}},
        {page, "3: Page break", {}},
        {programme, "4: XYZ:All parameters", {programme->LineMesProg()}},
        {captions, "5: Dynamic captions", {captions->DynamicCaptions()}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Line->GetCollectionItemListBoxText(), c.Name);
        EXPECT_EQ(c.Line->TreeChildren(), c.Children) << c.Name.toStdString();
    }
    // A name of its own goes before the content.
    page->SetLineName(QStringLiteral("Break"));
    EXPECT_EQ(page->GetCollectionItemListBoxText(), QStringLiteral("3: Break"));
    // A text shows its font, fill sign and outline; a new one has no outline.
    TYClass_ReportLaborLineText& lineText = *text->LineText();
    EXPECT_EQ(lineText.TreeChildren(),
              (std::vector<TY_Quarvo*>{lineText.Font(), lineText.BackGround()->GetSign(),
                                       lineText.BackGround()->GetOutLine()}));
    EXPECT_EQ(lineText.BackGround()->GetOutLine()->Style(), 0);
    EXPECT_EQ(lineText.ReportTextParams(), lineText.TextParams());

    // The programme line: by its data type and programme.
    TYClass_ReportLaborLineMesProg& mesProg = *programme->LineMesProg();
    mesProg.SetMesProgName(QStringLiteral("Metals"));
    EXPECT_EQ(mesProg.GetUserClassName(), QStringLiteral("XYZ:Metals"));
    // Without a data type the programme name no longer counts: "Metals" is still set, yet the
    // general text appears. With a type but no name it was "XYZ:All parameters".
    mesProg.SetDatType(QString());
    EXPECT_EQ(mesProg.GetUserClassName(), QStringLiteral("Measurement program"));
    EXPECT_EQ(mesProg.SignifikantAnzahl(), 2);
    EXPECT_FALSE(mesProg.UseSignifikant());
}

TEST_F(LaborLines, DataTypesAndTheFirstProgramme)
{
    Add(rplb_MesParam)->LineParam()->SetParameterName(QStringLiteral("D1:FE"));
    // A name without a colon has no data type in front and adds nothing to the list.
    Add(rplb_MesParam)->LineParam()->SetParameterName(QStringLiteral("NOCOLON"));
    // Data types are also taken from the macros inside a text. DT2 is new, while D1 is already
    // known from the first line and is listed once.
    Add(rplb_Text)->LineText()->TextParams()->SetText(QStringLiteral("Limit $DT2:CL$ and $D1:FE$"));
    TYClass_ReportLaborLine* first = Add(rplb_MesProg);
    first->LineMesProg()->SetDatType(QStringLiteral("D3"));
    first->LineMesProg()->SetMesProgName(QStringLiteral("P1"));
    TYClass_ReportLaborLine* second = Add(rplb_MesProg);
    second->LineMesProg()->SetDatType(QStringLiteral("D4"));
    // A line holds every content; only that of its type counts.
    Add(rplb_NewPage)->LineParam()->SetParameterName(QStringLiteral("D9:X"));
    QStringList types;
    Labor->GetUsedDatTypes(types);
    // The order is that of first appearance along the lines. D9 is missing because it sits in the
    // parameter content of a page break.
    EXPECT_EQ(types, (QStringList{"D1", "DT2", "D3", "D4"}));

    QString type, programme;
    // With two programme lines present, reading and setting both go to the first one: D3:P1 is
    // returned, then D5 replaces D3 while the second line keeps D4.
    EXPECT_TRUE(Labor->GetMesProgram(type, programme));
    EXPECT_EQ(type + QLatin1Char(':') + programme, QStringLiteral("D3:P1"));
    EXPECT_TRUE(Labor->SetMesProgram(QStringLiteral("D5"), QStringLiteral("P5")));
    EXPECT_EQ(first->LineMesProg()->DatType(), QStringLiteral("D5"));
    EXPECT_EQ(second->LineMesProg()->DatType(), QStringLiteral("D4"));
    // The programme line's unused parameter content stays empty, and an empty name gives an empty
    // data type.
    EXPECT_EQ(first->LineParam()->GetDatType(), QString());
    EXPECT_EQ(Labor->MultiAnalysesCount(), 1);
    EXPECT_FALSE(Labor->UseMultiAnalyses());
}

TEST_F(LaborLines, GrainCaptionsAreThoseOfTheLanguageTheyWereMadeIn)
{
    // The texts have to be set before the configurations are created, because the captions are put
    // together at that moment.
    Texts.Set(5476, QStringLiteral("Help term"));
    Texts.Set(5310, QStringLiteral("(g)"));
    Texts.Set(5433, QStringLiteral("Particle sizes"));
    Texts.Set(5303, QStringLiteral("(mm)"));
    Texts.Set(4829, QStringLiteral("Share of total sample"));
    auto sedimentation = TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigA>();
    // Two texts are joined with a blank, the term from 5476 and the unit from 5310.
    EXPECT_EQ(sedimentation->Row2(), QStringLiteral("Help term (g)"));
    EXPECT_EQ(sedimentation->Row4(), QStringLiteral("Particle sizes (mm)"));
    EXPECT_EQ(sedimentation->Decimals(), 2);
    EXPECT_EQ(sedimentation->BasicCellWide(), 193);
    EXPECT_TRUE(sedimentation->DrawHeader());
    auto sieve = TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigF>();
    // The same caption sits in another row here: Row1 in this configuration, Row4 in the one
    // above. The two also differ in their basic cell width, 190 against 193.
    EXPECT_EQ(sieve->Row1(), QStringLiteral("Particle sizes (mm)"));
    EXPECT_EQ(sieve->Row5(), QStringLiteral("Share of total sample"));
    EXPECT_EQ(sieve->BasicCellWide(), 190);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigMain>()->Wide(), 350u);

    // Another language later: the stored captions stay.
    Texts.Set(5476, QStringLiteral("Hilfsgroesse"));
    // The copy that went through the stream must carry the saved caption, although a configuration
    // created at this point takes the new text, as the next check shows. Only the term changes
    // there; the unit text was not replaced, so "(g)" stays.
    EXPECT_EQ(ThroughStream<TYClass_ReportGrainConfigA>(*sedimentation)->Row2(),
              QStringLiteral("Help term (g)"));
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigA>()->Row2(),
              QStringLiteral("Hilfsgroesse (g)"));
}

}  // namespace
