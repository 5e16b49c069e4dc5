/*
 * Checks how a legend collects entries from drawn objects, folds equal ones together and places
 * them in rows and columns. A test fills the fixture's item list through the helper or the list's
 * own adders, then reads back texts, symbols or rectangles. The current resource language is
 * shared state: an adder may switch it while loading texts and has to hand it back, even when the
 * loading throws.
 */
#include "graphics/document/elements/TYClass_GraphicLegend.h"

#include "core/EQuarvoError.h"
#include "core/legacy/SignRecords.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "model/objects/TSVO_ObjectPictures.h"

namespace {

class LegendModel : public StandardElementClasses {
protected:
    QuarvoPtr<TYClass_LegendItems> Items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    QuarvoPtr<TYClass_LegendItemStructure> Structure = TY_Quarvo::CreateRoot<TYClass_LegendItemStructure>();

    // The lines made here differ in nothing but colour, so two entries have equal symbols exactly
    // when LineColor is the same.
    TYClass_LegendItem* Item(const QString& Text, TWinColor LineColor)
    {
        auto* item = Items->AddClassToCollection<TYClass_LegendItem>();
        item->SetText(Text);
        auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
        line->SetColor(LineColor);
        item->AddLineLegendSymbol(*line);
        return item;
    }
    QStringList Texts() const
    {
        QStringList t;
        for (int i = 0; i < Items->Count(); ++i)
            t << Items->Item(i)->Text();
        return t;
    }
};

TEST_F(LegendModel, CompactRemovesDuplicatesSortsAndMergesEqualSymbols)
{
    // The repeated Sand drops out first, leaving four entries. The two with 0x00FF00 then merge
    // into one and the two with 0x0000FF into another, their texts joined by a line break.
    Item(QStringLiteral("Sand"), 0x0000FF);
    Item(QStringLiteral("Gravel"), 0x0000FF);
    Item(QStringLiteral("clay"), 0x00FF00);
    Item(QStringLiteral("Clay"), 0x00FF00);
    Item(QStringLiteral("Sand"), 0x0000FF);  // identical to the first
    Items->Compact();
    // Case-sensitive: upper case first; Clay and clay share their symbol.
    EXPECT_EQ(Texts(), QStringList({"Clay\r\nclay", "Gravel\r\nSand"}));
    for (int i = 0; i < Items->Count(); ++i)
        EXPECT_EQ(Items->Item(i)->SortID, i + 1);
    // Lines already in the first text are not repeated.
    Items->FreeAll();
    Item(QStringLiteral("A\r\nB"), 1);
    // Lines are compared with the first entry's text alone: B is already there and goes, both Cs
    // are new to it and stay, so a repeat inside the second text survives.
    Item(QStringLiteral("B\r\nC\r\nC"), 1);
    Items->Compact();
    EXPECT_EQ(Texts(), QStringList({"A\r\nB\r\nC\r\nC"}));
}

TEST_F(LegendModel, TheLayoutOfRowsAndColumns)
{
    // Five items in 1000 units, ElementSpaceX 50, BorderSpaceX 30.
    Structure->SetSymbolWidth(100);
    Structure->SetSymbolHeight(50);
    for (int i = 0; i < 5; ++i)
        Item(QString::number(i), TWinColor(i))->TextSizeX = 80;
    // sx goes in as the available width and comes back as the width used. Three columns less the
    // gap after the last, plus two borders, give 900 - 50 + 60 = 910.
    qint32 sx = 1000, sy = 0;
    Items->CalculatePositions(*Structure, sx, sy, 100, 40, 50, 50, 30, 20);
    // W = 100 + 100 + 100 = 300: (1000 + 50 - 60) div 300 = 3 columns, 2 rows.
    EXPECT_EQ(sx, 910);
    EXPECT_EQ(sy, 2 * (50 + 50) + 40 - 50);
    // Entries fill row by row: index 3 opens the second row at 20 + 100 = 120, and index 2 stands
    // in the third column, two widths of 300 along.
    EXPECT_EQ(Items->Item(3)->SymbolRect, (TIntRect{30, 120, 130, 170}));
    EXPECT_EQ(Items->Item(2)->SymbolRect.Left, 30 + 600);
    // The text begins after symbol and gap, 30 + 100 + 50 = 180, and its rectangle takes the whole
    // column of 100, not the measured 80.
    EXPECT_EQ(Items->Item(0)->TextRect, (TIntRect{180, 20 + 25 - 0, 280, 20 + 25 + 40}));
    // One item: W + 2 * BorderSpaceX.
    while (Items->Count() > 1)
        Items->AtFree(1);
    // The call above left 910 in sx, so the available width is set anew. A single entry keeps its
    // trailing gap: 360, not 310.
    sx = 5000;
    Items->CalculatePositions(*Structure, sx, sy, 100, 40, 50, 50, 30, 20);
    EXPECT_EQ(sx, 300 + 60);
    // Text left of the symbol: right-aligned to the text column.
    Structure->SetTextAlign(0);
    Items->CalculatePositions(*Structure, sx, sy, 100, 40, 50, 50, 30, 20);
    // The text column now comes first and ends at 30 + 100 = 130, so a text 80 wide starts at 50.
    EXPECT_EQ(Items->Item(0)->TextRect.Left, 30 + 100 - 80);
    EXPECT_EQ(Items->Item(0)->SymbolRect.Left, 30 + 100 + 50);
}

TEST_F(LegendModel, AddersOfLogData)
{
    TConsistencyRefPair refs;
    refs[0].DrawType = 42;
    refs[0].LegendText = QStringLiteral("none");
    refs[1].DrawType = 0;
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    Items->AddConsistencyLegendSymbol(refs, QString(), *line);
    EXPECT_EQ(Items->Count(), 0);

    const TResourceLanguage before = CurrentResourceLanguage();
    // Types 8 and 9 get no entry, unlike type 5 below.
    for (quint8 type : {quint8(8), quint8(9)}) {
        auto gw = TSVO_GWaterPic::Create(1.0, type, {}, {}, {}, -1, -1, nullptr);
        Items->AddGroundwaterLegendSymbol(*gw, 0, *line, false);
    }
    EXPECT_EQ(Items->Count(), 0);
    auto gw = TSVO_GWaterPic::Create(1.0, 5, {}, {}, {}, -1, -1, nullptr);
    Items->AddGroundwaterLegendSymbol(*gw, 0, *line, false);
    ASSERT_EQ(Items->Count(), 1);
    EXPECT_EQ(Items->Item(0)->Text(), QStringLiteral("-"));
    EXPECT_EQ(Items->Item(0)->ItemType(), legit_Groundwater);
    EXPECT_EQ(CurrentResourceLanguage(), before);

    TLegendSign sign;
    sign.SignIndex1 = 3;
    TYClass_SignOutLine* outline = Items->AddSignOutLineItem(QStringLiteral("Silt"), legit_LayerMainSign,
                                                             QStringLiteral("QUARDEF"), sign);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(Items->Item(1)->LegendSymbols()->Count(), 1);
    auto symbol = TY_Quarvo::CreateRoot<TYClass_SingleSymbol>();
    // The table name differs in case from the one passed to the adder, so the hit at index 4 shows
    // that table names match regardless of case.
    symbol->SetSymbTab(QStringLiteral("quardef"));
    symbol->SetIndex(4);
    Items->AddComponentLegendSymbol(QStringLiteral("QUARDEF"), QStringLiteral("Stones"), 4, 30, -1, *outline);
    EXPECT_TRUE(Items->HasSymbol(*symbol));
    symbol->SetIndex(5);
    EXPECT_FALSE(Items->HasSymbol(*symbol));
    EXPECT_FALSE(Items->HasTextSymbol());
}

TEST_F(LegendModel, AWellFilterShowsTheFirstSampleTypeInItsOwnFill)
{
    TDrawSign fill;
    // Main sign 12 and the back colour must reappear in the sign inside the symbol, while the
    // symbol itself stays index 0 of $Sampletypes.
    fill.MainSignC = 1;
    fill.MainSign[0].Index = 12;
    fill.BackColor = 0x00C0FF;
    auto filter = TSVO_WellPic::Create(0, 4.0, 6.0, 0.1, 0, 0.01, fill, 3, 2, 1, 0);
    filter->LegendText = QStringLiteral("Filter slot 1 mm");
    Items->AddFilterLegendSymbol(*filter, QStringLiteral("WELLSIGNS"));
    ASSERT_EQ(Items->Count(), 1);
    const TYClass_LegendItem* item = Items->Item(0);
    EXPECT_EQ(item->Text(), QStringLiteral("Filter slot 1 mm"));
    EXPECT_EQ(item->ItemType(), legit_MeasurementPoint);
    ASSERT_EQ(item->LegendSymbols()->Count(), 1);
    auto* s = QuarvoCast<TYClass_DataSeqSymbol>(item->LegendSymbols()->AtQuarvo(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->XWide(), 35);
    EXPECT_EQ(s->YWide(), -1);
    EXPECT_EQ(s->Symbol()->SymbolDefs()->SymbTab(), QStringLiteral("$Sampletypes"));
    EXPECT_EQ(s->Symbol()->SymbolDefs()->Index(), 0);
    const TYClass_GraphicSign* sign = s->Symbol()->SignOutLine()->GetSign();
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("WELLSIGNS"));
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 12);
    EXPECT_EQ(sign->Colors()->BackColor(), TWinColor(0x00C0FF));
    // The filter's symbol is the same whatever the pipe string: two filters
    // of one fill are one legend entry after compacting.
    auto second = TSVO_WellPic::Create(0, 8.0, 9.0, 0.1, 0, 0.01, fill, 3, 2, 1, 0);
    second->LegendText = QStringLiteral("Filter slot 1 mm");
    Items->AddFilterLegendSymbol(*second, QStringLiteral("WELLSIGNS"));
    Items->Compact();
    EXPECT_EQ(Items->Count(), 1);
}

// Texts that fail to load, noting the resource language they were asked in.
class TFailingTexts : public IQuarvoResourceLookup {
public:
    QString LookupResString(quint16) const override
    {
        AskedIn = CurrentResourceLanguage();
        throw EQuarvoError::CreateStr(QStringLiteral("texts not loaded"));
    }
    // Mutable because the lookup is const. The start value differs from ystr_english, so finding
    // English later proves that the lookup was reached.
    mutable TResourceLanguage AskedIn = ystr_automatic;
};

class TEnglishTypes : public IQuarvoTranslationTypes {
public:
    // Answers English whatever the type, so the 7 passed below selects a language other than the
    // German set beforehand.
    TResourceLanguage GetTranslationTypeResourceLanguage(qint32) const override { return ystr_english; }
};

TEST_F(LegendModel, TheResourceLanguageComesBackAfterAFailure)
{
    TFailingTexts texts;
    TEnglishTypes types;
    const IQuarvoResourceLookup* savedTexts = QuarvoResourceLookup();
    const IQuarvoTranslationTypes* savedTypes = QuarvoTranslationTypes();
    const TResourceLanguage before = CurrentResourceLanguage();
    SetCurrentResourceLanguage(ystr_german);
    SetQuarvoResourceLookup(&texts);
    SetQuarvoTranslationTypes(&types);
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    auto gw = TSVO_GWaterPic::Create(1.0, 0, {}, {}, {}, -1, -1, nullptr);
    EXPECT_THROW(Items->AddGroundwaterLegendSymbol(*gw, 7, *line, false), EQuarvoError);
    // Read before the clean-up, which sets the language itself and would hide a failure to switch
    // back.
    const TResourceLanguage after = CurrentResourceLanguage();
    // The lookups point at objects local to this test, so the saved ones must return before those
    // objects go out of scope.
    SetQuarvoResourceLookup(savedTexts);
    SetQuarvoTranslationTypes(savedTypes);
    SetCurrentResourceLanguage(before);
    EXPECT_EQ(texts.AskedIn, ystr_english);
    EXPECT_EQ(after, ystr_german);
}

TEST_F(LegendModel, OptionsShowTheObjectFrameByName)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_LegendOptions>();
    EXPECT_EQ(options->ElementSpaceX(), 50);
    EXPECT_EQ(options->BorderSpaceX(), 30);
    EXPECT_EQ(options->BorderSpaceY(), 20);
    EXPECT_EQ(options->FixedWidth(), 500);
    EXPECT_EQ(options->Align(), 1);
    // The reserved name is matched regardless of case in both directions and comes back in its
    // fixed spelling; an ordinary name such as Log 1 passes through unchanged.
    options->SetSourceElementName(QStringLiteral("%objectframelegend"));
    EXPECT_EQ(options->DisplaySourceElementName(), QStringLiteral("Object frame"));
    options->SetDisplaySourceElementName(QStringLiteral("OBJECT FRAME"));
    EXPECT_EQ(options->SourceElementName(), QStringLiteral("%ObjectFrameLegend"));
    options->SetDisplaySourceElementName(QStringLiteral("Log 1"));
    EXPECT_EQ(options->SourceElementName(), QStringLiteral("Log 1"));
    auto legend = TY_Quarvo::CreateRoot<TYClass_GraphicLegend>();
    EXPECT_EQ(legend->LegendStartOffsetX(), -200);
    EXPECT_EQ(legend->LegendEndOffsetX(), 200);
    EXPECT_EQ(legend->LegendItemStructure()->TextAlign(), 1);
    EXPECT_EQ(legend->LegendItemStructure()->SymbolWidth(), 100);
}

}  // namespace
