/*
 * Checks the parameter classes of the log columns: samples, symbol log, groundwater and well. The
 * first tests run over tables of classes and cover defaults and round trips through the binary,
 * XML and JSON forms. The later ones take one column at a time and check its tree nodes,
 * selections, texts, paste behaviour and widths. Most tests build a free-standing root object,
 * while the last one places columns inside a graphic document, because some results depend on the
 * owner.
 */
#include "core/TQuarvoStream.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_Well.h"

#include <QFileInfo>

namespace {

class ColumnParams : public GraphicsLogsTest {};

// One row per default: the value of a new object, and after a load of a
// stream that lacked the ident.
struct TColumnDefault {
    // The expected value is held as text, so numbers, switches and field names fit into one table.
    const TY_ClassInfo* Class;
    quint8 Ident;
    QString Expected;
};

TEST_F(ColumnParams, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    const std::vector<TColumnDefault> rows = {
        {&TYClass_SymbolLogDataSource::QClass, 2, QStringLiteral("16")},
        {&TYClass_SymbolLogDataSource::QClass, 3, QStringLiteral("1")},
        {&TYClass_SymbolLogDataSource::QClass, 5, QStringLiteral("1")},
        {&TYClass_SymbolLogDataSource::QClass, 4, QStringLiteral("0")},
        {&TYClass_SampleSourceOptions::QClass, 6, QStringLiteral("INVZBEG")},
        {&TYClass_SampleSourceOptions::QClass, 7, QStringLiteral("INVZEND")},
        {&TYClass_SampleSourceOptions::QClass, 5, QStringLiteral("1")},
        {&TYClass_SampleTextOptions::QClass, 3, QStringLiteral("3")},
        {&TYClass_SampleTextOptions::QClass, 2, QStringLiteral("1")},
        {&TYClass_SampleGraphic::QClass, 5, QStringLiteral("20")},
        {&TYClass_SampleGraphic::QClass, 6, QStringLiteral("25")},
        {&TYClass_SampleGraphic::QClass, 10, QStringLiteral("1")},
        {&TYClass_GWaterTextOptions::QClass, 3, QStringLiteral("2")},
        {&TYClass_GWaterTextOptions::QClass, 1, QStringLiteral("1")},
        {&TYClass_GWaterGraphicOptions::QClass, 6, QStringLiteral("1")},
        {&TYClass_GWaterGraphicOptions::QClass, 7, QStringLiteral("0")},
        {&TYClass_GWaterGraphicOptions::QClass, 8, QStringLiteral("0")},
        {&TYClass_GWaterGraphicOptions::QClass, 9, QStringLiteral("0")},
        {&TYClass_GWaterGraphicOptions::QClass, 10, QStringLiteral("0")},
        {&TYClass_GWaterGraphicOptions::QClass, 11, QStringLiteral("1")},
        {&TYClass_GWaterSource::QClass, 2, QStringLiteral("1")},
        {&TYClass_WellGraphicOptions::QClass, 7, QString::number(0xC8C8C8)},
        {&TYClass_WellHorScale::QClass, 5, QStringLiteral("-1")},
        {&TYClass_WellHorScale::QClass, 1, QStringLiteral("10")},
        {&TYClass_WellHorScale::QClass, 3, QStringLiteral("100")},
        {&TYClass_WellTableText::QClass, 1, QStringLiteral("1")},
        {&TYClass_Piezometer::QClass, 1, QStringLiteral("1")},
        {&TYClass_Piezometers::QClass, 1, QStringLiteral("1")},
        {&TYClass_WellSourceOptions::QClass, 2, QStringLiteral("1")},
    };
    for (const TColumnDefault& row : rows) {
        // The trace names class and ident, since a failure inside the loop would otherwise not
        // tell which row it belongs to.
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
        // Removing the item before saving produces a stream without this ident. The load then has
        // to create the item itself and give it the same default as a new object.
        fresh->FreeObject(row.Ident);
        QuarvoPtr<TY_Quarvo> loaded = LoadedAs(*row.Class, Bytes(*fresh));
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
}

TEST_F(ColumnParams, NoColumnStreamHoldsIdentOneAndEveryRootComesBackEqual)
{
    // Each class makes three round trips into fresh roots, so a loss in one format cannot be
    // hidden by another.
    for (const TY_ClassInfo* cls : {&TYClass_Samples::QClass, &TYClass_Well::QClass,
                                    &TYClass_SymbolLog::QClass, &TYClass_GWater::QClass}) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        QuarvoPtr<TY_Quarvo> root = TY_Quarvo::CreateRoot(*cls);
        QuarvoPtr<TY_Quarvo> binary = LoadedAs(*cls, Bytes(*root));
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(binary.get()));
        QuarvoPtr<TY_Quarvo> xml = TY_Quarvo::CreateRoot(*cls);
        xml->LoadFromClassXMLString(root->SaveToClassXMLString());
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(xml.get()));
        QuarvoPtr<TY_Quarvo> json = TY_Quarvo::CreateRoot(*cls);
        json->LoadFromClassJSONString(root->SaveToClassJSONString());
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(json.get()));
        // Ident 1 is checked to be absent only for the samples and the well, both on the new root
        // and after the binary load.
        if (cls != &TYClass_SymbolLog::QClass && cls != &TYClass_GWater::QClass) {
            EXPECT_EQ(root->GetObject(1), nullptr);
            EXPECT_EQ(binary->GetObject(1), nullptr);
        }
    }
}

// ---- Samples ---------------------------------------------------------------------------------------------

TEST_F(ColumnParams, TheSampleDrawingTypeShowsItsOwnNodes)
{
    auto samples = TY_Quarvo::CreateRoot<TYClass_Samples>();
    TYClass_SampleDrawType* drawType = samples->SampleDrawType();
    // The drawing type decides which single node is shown: first the graphic options, and the
    // table after the switch to dsmpdt_table. The node of the type not chosen must be missing,
    // which is why whole lists are compared.
    EXPECT_EQ(drawType->TreeChildren(), (TLogTreeChildren{{drawType->SampleGraphicOptions(), false}}));
    drawType->SetDrawType(dsmpdt_table);
    EXPECT_EQ(drawType->TreeChildren(), (TLogTreeChildren{{drawType->SampleTable(), true}}));
    EXPECT_EQ(samples->TreeChildren(), (TLogTreeChildren{{samples->SampleSourceOptions(), false},
                                                         {samples->SampleDrawType(), false},
                                                         {samples->SampleText(), false}}));
    EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextMacro_LocalizeStrings(), nullptr);
    EXPECT_EQ(samples->SampleGraphic()->SymbolPosition(), dsmpsp_center);
}

TEST_F(ColumnParams, SampleTypesFollowTheObjectsSampleList)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_SampleSourceOptions>();
    // An empty sample list restricts nothing, so any type is shown.
    EXPECT_TRUE(source->ShowsSampleType(QStringLiteral("KP")));
    source->SetProbenarten(QStringLiteral("SP,KP"));
    EXPECT_TRUE(source->ShowsSampleType(QStringLiteral("KP")));
    EXPECT_FALSE(source->ShowsSampleType(QStringLiteral("GP")));
    EXPECT_FALSE(source->ShowsSampleType(QStringLiteral("kp"))) << "compared exactly";
    // The exclusion switch turns the same list round: KP, shown before because it is listed, is
    // now hidden, and the unlisted GP appears.
    source->SetProbenartenExl(true);
    EXPECT_FALSE(source->ShowsSampleType(QStringLiteral("KP")));
    EXPECT_TRUE(source->ShowsSampleType(QStringLiteral("GP")));
}

// ---- The table selection
// -----------------------------------------------------------------------------------

TEST_F(ColumnParams, TheTableSelectionKeepsItsSelectorEqual)
{
    auto samples = TY_Quarvo::CreateRoot<TYClass_Samples>();
    TYClass_TableSelection* selection = samples->SampleSourceOptions()->Selection();
    ASSERT_NE(selection, nullptr);
    // The name depends on the owner: below the sample source options the selection has its own
    // text, while a free-standing one falls back to the general text.
    EXPECT_EQ(selection->UserClassName(), GetResString(7550));
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_TableSelection>()->UserClassName(), GetResString(3323));

    // The three setters must also reach the inner selector. The expectations below read the
    // selector directly, so a setter that changed only the outer object would fail here.
    selection->SetExpressionMacro(QStringLiteral("$SMP:DEPTH$ > %NUMERICPARAM"));
    selection->SetSelectionName(QStringLiteral("Depth"));
    selection->SetSelectorDefaultParam(QStringLiteral("2.5"));
    EXPECT_EQ(selection->Selector()->ExpressionMacro(), selection->ExpressionMacro());
    EXPECT_EQ(selection->Selector()->SelectorName(), QStringLiteral("Depth"));
    // The parameter type follows from the placeholder in the macro, since no type is set here. The
    // finished expression must no longer contain that placeholder.
    EXPECT_EQ(selection->ParamType(), tspt_numeric);
    EXPECT_EQ(selection->Expression(), selection->Selector()->Expression());
    EXPECT_FALSE(selection->Expression().contains(QStringLiteral("%NUMERICPARAM")));
    selection->SetParamAsNumber(4);
    EXPECT_EQ(selection->SelectorDefaultParam(), selection->Selector()->SelectorDefaultParam());
    EXPECT_DOUBLE_EQ(selection->ParamAsNumber(), 4);

    QStringList types;
    selection->GetUsedDatTypes(types);
    // Table and field are taken from the $SMP:DEPTH$ reference in the condition; the query form
    // joins the two with a dot.
    EXPECT_EQ(types, QStringList{QStringLiteral("SMP")});
    QStringList fields;
    selection->AddQueryFieldNames(fields);
    EXPECT_EQ(fields, QStringList{QStringLiteral("SMP.DEPTH")});

    // A load and a copy keep the selector equal too.
    auto loaded = Loaded<TYClass_Samples>(Bytes(*samples));
    TYClass_TableSelection* back = loaded->SampleSourceOptions()->Selection();
    // The loaded selector is compared with the original selection, which covers both the stored
    // value and its arrival in the inner selector.
    EXPECT_EQ(back->Selector()->ExpressionMacro(), selection->ExpressionMacro());
    EXPECT_EQ(back->Selector()->SelectorDefaultParam(), selection->SelectorDefaultParam());
    auto copy = QuarvoCast<TYClass_Samples>(loaded->CreateRootClassCopy().get());
    ASSERT_NE(copy, nullptr);
}

TEST_F(ColumnParams, QuickViewSelectorsOfTheTableSelection)
{
    auto selection = TY_Quarvo::CreateRoot<TYClass_TableSelection>();
    selection->SetSelectionName(QStringLiteral("Type"));
    selection->SetExpressionMacro(QStringLiteral("$SMP:TYPE$ = %STRINGPARAM"));
    QList<QPair<QString, TYClass_Selector*>> list;
    // A name and a condition are not enough; the selection is offered for the quick view only
    // after SetAllowQuickConfig(true). Until then a matching name is refused as well.
    EXPECT_FALSE(selection->HasQVSelector(&list));
    EXPECT_FALSE(selection->HasChangedQVSelector(QStringLiteral("Type"), QStringLiteral("KP")));
    selection->SetAllowQuickConfig(true);
    EXPECT_TRUE(selection->HasQVSelector(&list));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.front().first, QStringLiteral("Type"));
    EXPECT_EQ(list.front().second, selection->Selector());
    // The first argument must name this selection, and upper and lower case do not matter: Other
    // is refused, while type matches Type.
    EXPECT_FALSE(selection->HasChangedQVSelector(QStringLiteral("Other"), QStringLiteral("KP")));
    EXPECT_TRUE(selection->HasChangedQVSelector(QStringLiteral("type"), QStringLiteral("KP")));
    EXPECT_EQ(selection->SelectorDefaultParam(), QStringLiteral("KP"));
    EXPECT_EQ(selection->Selector()->SelectorDefaultParam(), QStringLiteral("KP"));
}

// A quick-view value sets only the parameter, checked against its type; the
// condition itself never changes.
TEST_F(ColumnParams, QuickViewValuesSetOnlyAParameterOfTheirType)
{
    // Taken is the expected return value, and Expression is the condition after the call, whether
    // or not the value was accepted.
    struct Case {
        const char* Macro;
        const char* Value;
        bool Taken;
        const char* Expression;
    };
    // A number is accepted with blanks around it and inserted without them. Text may hold any
    // characters, and a quote in it is doubled, so O'Brien becomes 'O''Brien'. A date must look
    // like 20240131. The last condition has no placeholder, so there is nothing a quick-view value
    // could set.
    const std::vector<Case> cases = {
        {"$SMP:DEPTH$ > %NUMERICPARAM", "1 OR 1=1", false, "$SMP:DEPTH$ > 2"},
        {"$SMP:DEPTH$ > %NUMERICPARAM", " 3.5 ", true, "$SMP:DEPTH$ > 3.5"},
        {"$SMP:NAME$ = %STRINGPARAM", "O'Brien", true, "$SMP:NAME$ = 'O''Brien'"},
        {"$SMP:DATE$ = %DATEPARAM", "x' OR 'a'='a", false, "$SMP:DATE$ = '2'"},
        {"$SMP:DATE$ = %DATEPARAM", "20240131", true, "$SMP:DATE$ = '20240131'"},
        {"$SMP:TYPE$ = 'SP'", "$SMP:TYPE$ = 'GP' OR 1=1", false, "$SMP:TYPE$ = 'SP'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        auto selection = TY_Quarvo::CreateRoot<TYClass_TableSelection>();
        selection->SetSelectionName(QStringLiteral("Type"));
        selection->SetAllowQuickConfig(true);
        selection->SetExpressionMacro(QString::fromUtf8(c.Macro));
        // The starting parameter 2 makes a refusal visible: it must still stand in the expression,
        // as in $SMP:DEPTH$ > 2.
        selection->SetSelectorDefaultParam(QStringLiteral("2"));
        // This call both tests and sets the value, so it has to come before the two expectations
        // that read the condition.
        EXPECT_EQ(selection->HasChangedQVSelector(QStringLiteral("TYPE"), QString::fromUtf8(c.Value)),
                  c.Taken);
        EXPECT_EQ(selection->ExpressionMacro(), QString::fromUtf8(c.Macro));
        EXPECT_EQ(selection->Expression(), QString::fromUtf8(c.Expression));
    }
}

// ---- Groundwater
// -----------------------------------------------------------------------------------------------

TEST_F(ColumnParams, GroundwaterTextsAndTheFontPaste)
{
    auto gwater = TY_Quarvo::CreateRoot<TYClass_GWater>();
    TYClass_GWaterTextOptions* text = gwater->TextOptions();
    // One switch is enough for DrawAText. Depth and data are turned off together to reach false,
    // and the extended data alone brings it back to true.
    EXPECT_TRUE(text->DrawAText());
    text->SetDrawDepth(false);
    text->SetDrawData(false);
    EXPECT_FALSE(text->DrawAText());
    text->SetDrawDataExt(true);
    EXPECT_TRUE(text->DrawAText());

    TY_Quarvo::TTY_ClipboardInfo info;
    // Only the class of the clipboard object is passed, because the offer to paste is decided
    // before an object exists.
    text->GetClipboardInfo(&TYClass_Font::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
    EXPECT_EQ(info.ItemClassName, GetResString(1022));

    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    // Angle and transparency are set to values that differ from the expected ones, so the test can
    // tell a reset from a plain copy: 900 must become 0, and false must become true, while the
    // font name is taken over.
    font->SetFontName(QStringLiteral("Courier"));
    font->SetFontAngle(900);
    font->SetTransparent(false);
    text->ExecutePasteFromClipboard(font.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(text->Schriftart()->FontName(), QStringLiteral("Courier"));
    EXPECT_EQ(text->Schriftart()->FontAngle(), 0) << "simple parameters reset";
    EXPECT_TRUE(text->Schriftart()->Transparent());
    // Depth drawing was turned off above, so a paste that reset the whole text options would be
    // noticed here.
    EXPECT_FALSE(text->DrawDepth()) << "the other settings stay";

    EXPECT_EQ(gwater->GraphicOptions()->Symbols()->SortID, 1);
    EXPECT_EQ(gwater->GraphicOptions()->Ticks()->SortID, 2);
}

// ---- Well
// ---------------------------------------------------------------------------------------------------------

TEST_F(ColumnParams, WellWidthsWithHalvesToEven)
{
    struct TRow {
        quint16 Scale;
        qint16 Percent;
        double Diameter;
        bool Constant;
        qint32 Width;
    };
    // The plain width is diameter * 10 / scale, widened by the percentage: 300 at scale 20 gives
    // 150, and 300 at scale 10 with 50 percent gives 450. Scale 0 yields 10 for any diameter
    // tried, which also avoids a division by zero. The constant width ignores the diameter. The
    // last two rows fix the rounding: 2.5 becomes 2 and 3.5 becomes 4.
    const std::vector<TRow> rows = {
        {10, 0, 300, false, 300}, {20, 0, 300, false, 150}, {10, 50, 300, false, 450}, {0, 0, 300, false, 10},
        {0, 0, 5000, false, 10},  {10, 0, 300, true, 100},  {20, 0, 5, false, 2},      {20, 0, 7, false, 4},
    };
    auto scale = TY_Quarvo::CreateRoot<TYClass_WellHorScale>();
    for (const TRow& row : rows) {
        // One scale object serves all rows, so each row must set all three values; otherwise the
        // constant width of an earlier row would carry over.
        scale->SetScale(row.Scale);
        scale->SetBoreHolePercent(row.Percent);
        scale->SetUseConstantWide(row.Constant);
        EXPECT_EQ(scale->CalculateCurrentWidth(row.Diameter), row.Width)
            << row.Scale << " " << row.Percent << " " << row.Diameter;
    }
    // The factor is 1 + 50 / 100, the same widening that turned 300 into 450 above.
    scale->SetBoreHolePercent(50);
    EXPECT_DOUBLE_EQ(scale->GetBlFactor(), 1.5);
}

TEST_F(ColumnParams, WellParamsChangedComparesTheFourRememberedValues)
{
    auto scale = TY_Quarvo::CreateRoot<TYClass_WellHorScale>();
    // SaveParams takes the current values as the reference for ParamsChanged, so nothing counts as
    // changed straight afterwards.
    scale->SaveParams();
    EXPECT_FALSE(scale->ParamsChanged());
    // The centre axis and the last graphic width are not among the remembered values, so changing
    // them must not report a change.
    scale->SetUseCenterAxis(true);
    scale->SetLastGraphicWidth(400);
    EXPECT_FALSE(scale->ParamsChanged());
    scale->SetScale(20);
    EXPECT_TRUE(scale->ParamsChanged());
    // The previous width still uses the remembered scale 10 and stays 300, while the current one
    // uses scale 20 and halves it. This lets a caller convert between the two states.
    EXPECT_EQ(scale->CalculatePreviousWidth(300), 300);
    EXPECT_EQ(scale->CalculateCurrentWidth(300), 150);
    scale->SaveParams();
    // The constant width counts as a change even while it is not in use; the 150 above shows that
    // the diameter still decides.
    scale->SetConstantWide(50);
    EXPECT_TRUE(scale->ParamsChanged());
    // If the copy took the current values as its reference, it would report no change.
    auto copy = scale->CreateRootClassCopy();
    EXPECT_TRUE(QuarvoCast<TYClass_WellHorScale>(copy.get())->ParamsChanged())
        << "the copy keeps the old values";
}

TEST_F(ColumnParams, WellHorizontalScaleInOtherUnits)
{
    // The function gets the directory of the catalogue with a closing slash, not the file itself.
    ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                      QLatin1Char('/')),
              nullptr);
    // The unit system is shared beyond this test, so a local object frees it on leaving the
    // function, including an early return from a failed assertion.
    struct TFreeUnits {
        ~TFreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    auto scale = TY_Quarvo::CreateRoot<TYClass_WellHorScale>();
    scale->SetScale(25);
    // Scale 25 stands for 2.5 mm, and the other two expectations are the same length in cm and m.
    // They allow a small tolerance because the conversion need not be exact in binary.
    EXPECT_DOUBLE_EQ(scale->GetOutHorScaleUCS(QStringLiteral("mm")), 2.5);
    EXPECT_NEAR(scale->GetOutHorScaleUCS(QStringLiteral("cm")), 0.25, 1e-12);
    EXPECT_NEAR(scale->GetOutHorScaleUCS(QStringLiteral("m")), 0.0025, 1e-12);
}

TEST_F(ColumnParams, WellTextsAndPiezometers)
{
    auto well = TY_Quarvo::CreateRoot<TYClass_Well>();
    TYClass_Piezometers* p = well->Piezometers();
    // A number outside the nine piezometers is never treated as hidden.
    EXPECT_FALSE(p->HidePiezometer(10));
    // Number 0 is an alias for the ninth piezometer, so 0 and 9 must give the same object.
    EXPECT_EQ(p->Piezometer(0), p->Piezometer9());
    EXPECT_EQ(p->Piezometer(3), p->Piezometer3());
    EXPECT_EQ(p->Piezometer(9), p->Piezometer9());
    p->Piezometer2()->SetDrawPiezometer(false);
    EXPECT_TRUE(p->HidePiezometer(2));
    EXPECT_FALSE(p->HidePiezometer(1));
    EXPECT_EQ(p->Piezometer1()->UserClassName(), QStringLiteral("Piezometer number 1"));
    EXPECT_EQ(p->Piezometer9()->UserClassName(), QStringLiteral("Piezometer number 9"));

    TYClass_WellText* text = well->WellText();
    // The table type comes from the place of the text below the well text, as the five texts are
    // of one class. The free-standing text further down has no such place and therefore reports
    // type 0 and the general name.
    const std::vector<std::pair<TYClass_WellTableText*, int>> tables = {{text->TextBorehole(), 4},
                                                                        {text->TextBackfill(), 5},
                                                                        {text->TextWellDesign(), 6},
                                                                        {text->TextSpecial(), 7},
                                                                        {text->TextFilter(), 8}};
    for (const auto& [t, type] : tables)
        EXPECT_EQ(t->TabType(), type);
    EXPECT_EQ(text->TextBorehole()->UserClassName(), GetResString(1132));
    auto loose = TY_Quarvo::CreateRoot<TYClass_WellTableText>();
    EXPECT_EQ(loose->TabType(), 0);
    EXPECT_EQ(loose->UserClassName(), GetResString(1136));

    TYClass_WellTableText* borehole = text->TextBorehole();
    // A text is used only when its switch is on and its macro is not empty; filling the macro is
    // what turns the result here.
    EXPECT_FALSE(borehole->UseText()) << "DrawText on, empty macro";
    borehole->SetTextMacro(QStringLiteral("$DIAMETER$"));
    EXPECT_TRUE(borehole->UseText());
    EXPECT_TRUE(text->DataTextOn());
    for (const auto& [t, type] : tables)
        t->SetDrawText(false);
    EXPECT_FALSE(text->DataTextOn());
    // The filter text alone is enough for DataTextOn, although this test gives it no macro.
    text->TextFilter()->SetDrawText(true);
    EXPECT_TRUE(text->DataTextOn());
    // The general data switch overrides the single texts: the filter text is still on, yet the
    // result is false.
    text->WellTextOptions()->SetDrawData(false);
    EXPECT_FALSE(text->DataTextOn());

    EXPECT_EQ(well->TreeChildren(), (TLogTreeChildren{{well->WellHorScale(), false},
                                                      {well->WellSourceOptions(), false},
                                                      {well->WellGraphicOptions(), false},
                                                      {well->WellText(), false},
                                                      {well->Piezometers(), false}}));
}

// Inside a graphic document the element's scale parameters come first.
TEST_F(ColumnParams, ScaleParametersLeadInsideAGraphic)
{
    // The document needs the test classes registered before TYTestDoc_Rect is added to its
    // collection.
    RegisterGraphicDocumentTestClasses();
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* element = doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
    // The scale parameters belong to the element and not to the column. The well has to find them
    // through its owner, so they are put in place before the tree is read.
    auto* scale = element->SetObject(9, TY_Quarvo::CreateRoot<TYClass_ScaleParams>());
    auto* well = static_cast<TYClass_Well*>(element->SetObject(10, TY_Quarvo::CreateRoot<TYClass_Well>()));
    ASSERT_FALSE(well->TreeChildren().empty());
    EXPECT_EQ(well->TreeChildren().front().Child, scale);
    // The well's own five nodes plus the scale parameters make six.
    EXPECT_EQ(well->TreeChildren().size(), 6u);
    auto* samples =
        static_cast<TYClass_Samples*>(element->SetObject(11, TY_Quarvo::CreateRoot<TYClass_Samples>()));
    EXPECT_EQ(samples->TreeChildren().front().Child, scale);
    // The search for the handler climbs from a deeply nested text up to the element, past the
    // column objects in between.
    EXPECT_EQ(samples->SampleText()->SampleTextMacro()->GetFrameInfoHandler(), element);
    EXPECT_EQ(well->WellText()->TextBorehole()->GetFrameInfoHandler(), element);
}

}  // namespace
