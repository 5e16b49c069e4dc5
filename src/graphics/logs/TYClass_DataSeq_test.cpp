/*
 * Checks the settings of a data-sequence chart and of the related depth scale, font and legend
 * classes: defaults, storage, tree nodes, names and the answers they derive from their place in an
 * object tree. Each test builds its own root objects, changes them through setters and reads the
 * result back, so no chart state passes from one test to the next. Storage tests write an object
 * to bytes, XML or JSON and load it into a second object, which shows what loading adds or
 * overrides. Several answers depend on the owner, so the same class is asked both standing alone
 * and inside a diagram, and at the end inside a graphic document.
 */
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

namespace {

class DataSeqSettings : public GraphicsLogsTest {
protected:
    // Takes a const diagram yet hands back a series that can be changed, because most tests go on
    // to edit it. It relies on index 0 being filled, which holds for a new diagram; the test that
    // empties the set calls it before doing so.
    static TYClass_DataSeqSerie* FirstSerie(const TYClass_DataSeq& Diagram)
    {
        return Diagram.Series()->Serie(0);
    }
};

// Expected is text because both checks compare the variant's ToString(). Numbers, switches and
// enum values of different classes can therefore share one table.
struct TSettingDefault {
    const TY_ClassInfo* Class;
    quint8 Ident;
    QString Expected;
};

// Each default as a new object has it and as a stream without the ident
// loads it.
TEST_F(DataSeqSettings, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    // A class appears once for each ident tested, and rows expecting "0" count as much as the
    // others: they pin settings that must start switched off or at zero. A change to a default
    // here also changes what a stream lacking that ident means when it is loaded.
    const std::vector<TSettingDefault> rows = {
        {&TYClass_ValueAxisParams::QClass, 1, QStringLiteral("10")},
        {&TYClass_ValueAxisParams::QClass, 2, QStringLiteral("1")},
        {&TYClass_ValueAxisParams::QClass, 5, QStringLiteral("100")},
        {&TYClass_ValueAxisParams::QClass, 10, QStringLiteral("2")},
        {&TYClass_ValueAxisParams::QClass, 11, QStringLiteral("2")},
        {&TYClass_ValueAxisParams::QClass, 12, QStringLiteral("1")},
        {&TYClass_ValueAxisParams::QClass, 13, QStringLiteral("5")},
        {&TYClass_ValueAxisParams::QClass, 19, QStringLiteral("1")},
        {&TYClass_ExtValueAxisRange::QClass, 2, QStringLiteral("100")},
        {&TYClass_ExtValueAxisRange::QClass, 4, QStringLiteral("1")},
        {&TYClass_AngleParam::QClass, 4, QStringLiteral("270")},
        {&TYClass_AngleParam::QClass, 5, QStringLiteral("1")},
        {&TYClass_SimpleSegmentDef::QClass, 1, QStringLiteral("8")},
        {&TYClass_ColoredSegmentDef::QClass, 1, QStringLiteral("15")},
        {&TYClass_TickLine::QClass, 2, QStringLiteral("10")},
        {&TYClass_TickLine::QClass, 3, QStringLiteral("1")},
        {&TYClass_TickLine::QClass, 4, QStringLiteral("6")},
        {&TYClass_DataSeqParam::QClass, 7, QStringLiteral("1")},
        {&TYClass_DataSeqGraphic::QClass, 1, QStringLiteral("1")},
        {&TYClass_DataSeqCurve::QClass, 1, QStringLiteral("1")},
        {&TYClass_DataSeqCurve::QClass, 4, QStringLiteral("1")},
        {&TYClass_DataSeqCurveLegend::QClass, 3, QStringLiteral("1")},
        {&TYClass_DataSeqTable::QClass, 10, QStringLiteral("2")},
        {&TYClass_DataSeqLink::QClass, 2, QStringLiteral("1")},
        {&TYClass_DataSeqSeriesOptions::QClass, 2, QStringLiteral("1")},
        {&TYClass_DataSeqSeriesOptions::QClass, 5, QStringLiteral("1")},
        {&TYClass_DataSeqSeriesOptions::QClass, 6, QStringLiteral("400")},
        {&TYClass_DataSeqSeriesOptions::QClass, 7, QStringLiteral("1")},
        {&TYClass_DataSeqSeriesOptions::QClass, 8, QStringLiteral("100")},
        {&TYClass_DataSeqSeriesOptions::QClass, 3, QStringLiteral("0")},
        {&TYClass_DataSeqSeriesExtOptions::QClass, 2, QStringLiteral("1")},
        {&TYClass_ValueAxis::QClass, 1, QStringLiteral("1")},
        {&TYClass_ValueAxis::QClass, 5, QStringLiteral("1")},
        {&TYClass_ValueAxisText::QClass, 1, QStringLiteral("1")},
        {&TYClass_ValueAxisText::QClass, 2, QStringLiteral("1")},
        {&TYClass_DepthAxisParams::QClass, 1, QStringLiteral("1")},
        {&TYClass_DepthAxisParams::QClass, 2, QStringLiteral("1")},
        {&TYClass_DepthAxisParams::QClass, 4, QStringLiteral("2")},
        {&TYClass_DepthAxisText::QClass, 1, QStringLiteral("1")},
        {&TYClass_DepthAxisText::QClass, 3, QStringLiteral("1")},
        {&TYClass_DataSeqCaption::QClass, 1, QStringLiteral("1")},
        {&TYClass_DepthScaleAxis::QClass, 5, QStringLiteral("1")},
        {&TYClass_DepthScaleAxis::QClass, 9, QStringLiteral("2")},
        {&TYClass_DepthScaleAxis::QClass, 13, QStringLiteral("1")},
        {&TYClass_DepthScaleAxis::QClass, 6, QStringLiteral("0")},
        {&TYClass_DepthScaleText::QClass, 2, QStringLiteral("1")},
        {&TYClass_DepthScaleGraphic::QClass, 2, QStringLiteral("10")},
    };
    for (const TSettingDefault& row : rows) {
        // Names class and ident in the failure text, as the rows share the same checks.
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        // The property must already exist in a new object, otherwise the value below could come
        // from a fallback and FreeObject would have nothing to remove. The ASSERT ends the whole
        // test at the first row that breaks this.
        ASSERT_NE(fresh->GetProperty(row.Ident), nullptr);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
        // Removing the property makes Bytes() write a stream without this ident, so the second
        // check sees the value that loading falls back to. For ident 4 of TYClass_TickLine, the
        // fresh object and the one loaded from the shortened stream must both answer "6".
        fresh->FreeObject(row.Ident);
        // The class is known only at run time, so the load is given the row's class info instead
        // of a template type.
        QuarvoPtr<TY_Quarvo> loaded = LoadedAs(*row.Class, Bytes(*fresh));
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
}

TEST_F(DataSeqSettings, NewChildrenCarryTheirOwnersSettings)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    const TYClass_DataSeqGraphic* graphic = FirstSerie(*diagram)->Graphic();
    // The diagram's angle parameter starts at 0 and turns positively; a
    // parameter of its own starts at 270 and turns negatively.
    EXPECT_EQ(graphic->AngleParam()->ZeroPosition(), 0);
    EXPECT_EQ(graphic->AngleParam()->GetDirection(), rot_positiv);
    // The curve fill: brush 17, user colours, yellow.
    const TYClass_GraphicSign* sign = graphic->Curve()->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTYL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 17);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    // The low byte of a colour is red and the third byte blue, so 0x00FFFF is red plus green,
    // which is yellow. The same order makes 0xFF0000 blue and 0x0000FF red in the gradient checks
    // below.
    EXPECT_EQ(sign->Colors()->SignColor(), 0x00FFFFu);
    // Axis ticks: no minor tick, nothing on the bottom/right side.
    for (const TYClass_AxisGraphic* axes :
         {diagram->ParameterAchse()->Darstellung(), diagram->TiefenAchse()->Darstellung()}) {
        EXPECT_EQ(axes->TopLeft()->MainTick()->TickLength(), 10);
        EXPECT_EQ(axes->TopLeft()->HelpTick()->TickLength(), 0);
        EXPECT_EQ(axes->BottomRight()->MainTick()->TickLength(), 0);
        EXPECT_EQ(axes->BottomRight()->HelpTick()->TickLength(), 0);
    }
    EXPECT_EQ(diagram->Layout()->SeqCaption()->Schriftart()->TextAlign(), kTextAlignCenter);
    // The depth scale's minor ticks are longer than a new tick line.
    auto scale = TY_Quarvo::CreateRoot<TYClass_DepthScale>();
    // The table above gives a lone tick line a length of 10. The main tick keeps that, while the
    // depth scale sets its help tick to 15 when it creates it, so the 15 belongs to the owner and
    // not to the tick class.
    EXPECT_EQ(scale->MainTick()->TickLength(), 10);
    EXPECT_EQ(scale->HelpTick()->TickLength(), 15);
    // A coloured segment definition grades blue, green, yellow, red.
    auto segments = TY_Quarvo::CreateRoot<TYClass_ColoredSegmentDef>();
    // Must stop here on a wrong count, since the next lines read entries 0 and 3 directly.
    ASSERT_EQ(segments->GetSourceColors()->Count(), 4);
    EXPECT_EQ(segments->GetSourceColors()->GetColorName(0), QStringLiteral("0xFF0000"));
    EXPECT_EQ(segments->GetSourceColors()->GetColor(3), TWinColor(0x0000FF));
    // The four source colours are spread over 15 gradient entries, the same number the defaults
    // table expects for ident 1 of this class. The gradient is asked for only after this call.
    segments->CalculateGradient();
    EXPECT_EQ(segments->GradienColors()->Count(), 15);
}

// A diagram away from every default of the stored chart classes survives
// the three stored forms.
TEST_F(DataSeqSettings, EveryStoredValueSurvivesBinaryXMLAndJSON)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    // Has to be off for this test: with the master scale on, loading puts the master's values into
    // the series axis, as the next test shows. The step of 2.5 and its neighbours would then not
    // come back.
    diagram->ParameterAchse()->SetUseMasterSkala(false);
    TYClass_DataSeqSerie* serie = FirstSerie(*diagram);
    TYClass_ValueAxisParams* axis = serie->ParamAxisSerie();
    // From here on the values are chosen to differ from the defaults, so that a setting dropped by
    // one of the stored forms shows up as a difference instead of being hidden by the default that
    // loading fills in.
    axis->SetStep(2.5);
    axis->SetAnzahlTeil(4);
    axis->SetUserRange(true);
    axis->SetUserVon(-3.25);
    axis->SetUserBis(77.5);
    axis->SetUserAbstCMM(-120);
    axis->SetLogScale(true);
    axis->SetSpiegel(true);
    axis->SetUseAnzahlHaupt(true);
    axis->SetAnzahlHaupt(7);
    axis->SetDecimals(4);
    axis->SetRoundAuto(false);
    axis->SetRoundPercent(12);
    axis->SetCutDec(true);
    axis->SetUseExponent(true);
    axis->SetUseThousandSeparator(true);
    axis->SetYDrawOffset(-15);
    axis->SetDrawAxis(false);
    TYClass_ExtValueAxisRange* range = axis->ExtValueAxisRange();
    range->SetUseMinRange(true);
    range->SetMinRange(12.5);
    range->SetRangeData(true);
    range->SetRangeDataSerie(-4);
    range->SetUpperRangeDataType(trdt_MacroMax);
    range->SetLowerRangeDataType(trdt_Difference);
    range->SetUpperRangeMacro(QStringLiteral("[$MAX$]"));
    range->SetLowerRangeMacro(QStringLiteral("[$MIN$]"));
    TYClass_AngleParam* angle = serie->Graphic()->AngleParam();
    angle->SetFormula(QStringLiteral("DIR"));
    angle->SetTitle(QStringLiteral("Direction"));
    angle->SetZeroPosition(90);
    angle->SetDirection(rot_negativ);
    angle->GetSegmentDef()->SimpleSegmentDef()->SetSegmentCount(12);
    angle->GetSegmentDef()->ColoredSegmentDef()->SetSegmentCount(-3);
    TYClass_LegendMacros* macros = serie->LegendMacros();
    // The order of the two macros matters: the first entry acts as the master macro, so
    // GetMasterLegendMacro() must answer "[$NAME$]" after loading, and the one with translation 3
    // must be found at index 1.
    macros->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(QStringLiteral("[$NAME$]"));
    TYClass_LegendMacro* second = macros->AddClassToCollection<TYClass_LegendMacro>();
    second->SetMacro(QStringLiteral("Second"));
    second->SetTranslation(3);
    serie->SetUserCaption(QStringLiteral("Cone resistance"));
    serie->ParamDef()->SetParamName(QStringLiteral("QC"));
    serie->Graphic()->SetDrawType(dsqdt_symbols);

    // The binary form creates its object while loading. XML and JSON load into a new diagram that
    // already has a default series and default values, so there the stored values must replace
    // what is present.
    QuarvoPtr<TYClass_DataSeq> binary = Loaded<TYClass_DataSeq>(Bytes(*diagram));
    auto xml = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    xml->LoadFromClassXMLString(diagram->SaveToClassXMLString());
    auto json = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    json->LoadFromClassJSONString(diagram->SaveToClassJSONString());
    for (TYClass_DataSeq* copy : {binary.get(), xml.get(), json.get()}) {
        // Comparing pointers tells which stored form the failing copy came from.
        SCOPED_TRACE(copy == binary.get() ? "binary" : copy == xml.get() ? "xml" : "json");
        // The comparison covers the object as a whole but gives only yes or no. The single checks
        // after it name the value that was lost and do not depend on the comparison itself.
        EXPECT_TRUE(diagram->Compare_ClassIdenticalWith(copy));
        const TYClass_DataSeqSerie* back = FirstSerie(*copy);
        const TYClass_ValueAxisParams* backAxis = back->ParamAxisSerie();
        // Compares by ident, so a setting is covered without naming its getter; ident 15 is left
        // out. The ident is printed as int because a quint8 would be streamed as a character.
        for (quint8 ident = 1; ident <= 19; ++ident)
            if (ident != 15)
                EXPECT_EQ(backAxis->GetPropertyValueVariant(ident).ToString(),
                          axis->GetPropertyValueVariant(ident).ToString())
                    << "ident " << int(ident);
        EXPECT_EQ(backAxis->ExtValueAxisRange()->GetLowerRangeDataType(), trdt_Difference);
        EXPECT_EQ(backAxis->ExtValueAxisRange()->LowerRangeMacro(), QStringLiteral("[$MIN$]"));
        EXPECT_EQ(back->Graphic()->AngleParam()->GetSegmentDef()->SimpleSegmentDef()->SegmentCount(), 12);
        // Guards the access to index 1 below.
        ASSERT_EQ(back->LegendMacros()->Count(), 2);
        EXPECT_EQ(back->LegendMacros()->MacroAt(1)->Translation(), 3);
        EXPECT_EQ(back->LegendMacros()->GetMasterLegendMacro(), QStringLiteral("[$NAME$]"));
    }
    // The curve child keeps the name older files gave it.
    const QString graphicJSON = serie->Graphic()->SaveToClassJSONString();
    EXPECT_TRUE(graphicJSON.contains(QStringLiteral("\"SeriesExtOptions\""))) << graphicJSON.toStdString();
    // The quotes are part of the search text, so only a key or value that is exactly Curve would
    // match, not a longer name that contains the word.
    EXPECT_FALSE(graphicJSON.contains(QStringLiteral("\"Curve\"")));
}

TEST_F(DataSeqSettings, LoadForcesFontAlignmentsMasterScalesAndOneSeries)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    // 0 and 6 differ from the 14 and 10 expected after loading. That shows the load sets the
    // alignments itself, whatever was stored, and that value axis and depth axis get different
    // ones.
    diagram->ParameterAchse()->Beschriftung()->Schriftart()->SetTextAlign(0);
    diagram->TiefenAchse()->Beschriftung()->Schriftart()->SetTextAlign(6);
    // Master 5 and series 7 differ on purpose. The series with step 7 is removed just below, so a
    // step of 5 in the series that loading creates can only come from the master.
    diagram->ParameterAchse()->Skala()->SetStep(5);
    FirstSerie(*diagram)->ParamAxisSerie()->SetStep(7);
    TYClass_DataSeqSeries* series = diagram->Series();
    // Empties the set completely, which the collection allows in memory. The rule of at least one
    // series is restored on loading, not here.
    series->FreeAll();
    ASSERT_EQ(series->Count(), 0);

    auto xml = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    xml->LoadFromClassXMLString(diagram->SaveToClassXMLString());
    auto json = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    json->LoadFromClassJSONString(diagram->SaveToClassJSONString());
    for (const TYClass_DataSeq* copy : {xml.get(), json.get()}) {
        EXPECT_EQ(copy->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
        EXPECT_EQ(copy->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
        EXPECT_EQ(copy->Series()->Count(), 1);
    }
    QuarvoPtr<TYClass_DataSeq> loaded = Loaded<TYClass_DataSeq>(Bytes(*diagram));
    EXPECT_EQ(loaded->ParameterAchse()->Beschriftung()->Schriftart()->TextAlign(), 14);
    EXPECT_EQ(loaded->TiefenAchse()->Beschriftung()->Schriftart()->TextAlign(), 10);
    // Checked with ASSERT because the next lines use series 0, which exists only if the load has
    // added it.
    ASSERT_EQ(loaded->Series()->Count(), 1) << "a series set is never empty";
    EXPECT_EQ(loaded->Series()->Serie(0)->SortID, 1);
    EXPECT_EQ(loaded->Series()->Serie(0)->ParamAxisSerie()->Step(), 5) << "the new series takes the master";

    // With two series stored, each comes back with the master's scale; without
    // the master scale each keeps its own.
    diagram->Series()->AddClassToCollection<TYClass_DataSeqSerie>()->ParamAxisSerie()->SetStep(7);
    // Loading worked on copies, so this diagram's own set was still empty and the two additions
    // make exactly two series, with steps 7 and 8.
    diagram->Series()->AddClassToCollection<TYClass_DataSeqSerie>()->ParamAxisSerie()->SetStep(8);
    loaded = Loaded<TYClass_DataSeq>(Bytes(*diagram));
    ASSERT_EQ(loaded->Series()->Count(), 2);
    EXPECT_EQ(loaded->Series()->Serie(0)->ParamAxisSerie()->Step(), 5);
    EXPECT_EQ(loaded->Series()->Serie(1)->ParamAxisSerie()->Step(), 5);
    // Only the switch changes, not the steps. That 7 and 8 appear after this load proves the
    // master's 5 was put in while loading and never written into the diagram that was saved.
    diagram->ParameterAchse()->SetUseMasterSkala(false);
    loaded = Loaded<TYClass_DataSeq>(Bytes(*diagram));
    EXPECT_EQ(loaded->Series()->Serie(0)->ParamAxisSerie()->Step(), 7);
    EXPECT_EQ(loaded->Series()->Serie(1)->ParamAxisSerie()->Step(), 8);

    // Stored tick lengths stay; the run-time lengths are set afresh.
    diagram->ParameterAchse()->Darstellung()->BottomRight()->MainTick()->SetTickLength(33);
    // DefaultLength is a plain field, not a stored property. The 99 must vanish on loading, while
    // the 33 set through SetTickLength must come back.
    diagram->ParameterAchse()->Darstellung()->BottomRight()->MainTick()->DefaultLength = 99;
    loaded = Loaded<TYClass_DataSeq>(Bytes(*diagram));
    const TYClass_AxisGraphic* axes = loaded->ParameterAchse()->Darstellung();
    EXPECT_EQ(axes->BottomRight()->MainTick()->TickLength(), 33);
    // The run-time length depends on where the tick sits: 10 for the main tick at top/left, 0 for
    // its help tick and 0 for the main tick at bottom/right. It is independent of the stored
    // length, which here is 33.
    EXPECT_EQ(axes->BottomRight()->MainTick()->DefaultLength, 0);
    EXPECT_EQ(axes->TopLeft()->MainTick()->DefaultLength, 10);
    EXPECT_EQ(axes->TopLeft()->HelpTick()->DefaultLength, 0);
}

TEST_F(DataSeqSettings, AUserAddedSerieTakesTheMasterScaleAndStackedSeriesGoFirst)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    diagram->ParameterAchse()->Skala()->SetStep(4);
    TYClass_DataSeqSerie* added = diagram->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
    // The test calls the hook for items added by a user itself. The step of 4 is therefore what
    // holds after the hook, and says nothing about a series that was merely added by code.
    added->AfterNewUserCollectionItem();
    EXPECT_EQ(added->ParamAxisSerie()->Step(), 4);
    // With two series present, index 2 means the next one is appended at the end. Once stacking is
    // on, the answer becomes 0, so a new series goes in front of the existing ones.
    EXPECT_EQ(diagram->Series()->NewSerieIndex(), 2);
    diagram->DrawSeries()->SeriesOptions()->SetDrawStapel(true);
    EXPECT_EQ(diagram->Series()->NewSerieIndex(), 0);
    TCollectionOptions options;
    diagram->Series()->GetCollectionClassInfo(options);
    // The minimum of one matches the rule applied on loading. It is information handed out through
    // the options; FreeAll() still empties the set, as the test above relies on.
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.HintRes, 3101);
}

// ---- Sources and names ----------------------------------------------------------------------------------

TEST_F(DataSeqSettings, SourcePrefixesAreExactWithTheirBlanks)
{
    struct TRow {
        const char* Name;
        TSV_DataSequenceSource Source;
        qint32 Image;
    };
    // The number of blanks decides. "-> Name" with one blank is already a sample, "->Name" without
    // one is a plain data sequence; "-| Layers" with one blank is also plain, because that prefix
    // needs two. A name without a known prefix, and the empty name, fall back to
    // dsqsource_DataSequence.
    const TRow rows[] = {
        {"-|  Layers:Colour", dsqsource_Layers, 28},
        {"-> Name", dsqsource_Samples, 77},
        {"->Name", dsqsource_DataSequence, 9},
        {"->  Name", dsqsource_Samples, 77},
        {"-| Layers", dsqsource_DataSequence, 9},
        {"-+  Depth", dsqsource_GeneralData, 34},
        {"-}  Sample", dsqsource_MESSamples, 98},
        {"-;  Filter", dsqsource_MESFilters, 98},
        {"-:  Object", dsqsource_MESObject, 98},
        {"QC", dsqsource_DataSequence, 9},
        {"", dsqsource_DataSequence, 9},
    };
    // One parameter serves all rows, so the source must follow the current name, with nothing left
    // over from the row before.
    auto param = TY_Quarvo::CreateRoot<TYClass_DataSeqParam>();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        param->SetParamName(QString::fromUtf8(row.Name));
        EXPECT_EQ(param->DataSequenceSource(), row.Source);
        EXPECT_EQ(param->DataSequenceSourceImage(), row.Image);
        // Image 98 is shared by the three measurement sources and by no other row, which makes it
        // usable here as the mark of a measurement.
        EXPECT_EQ(param->ParamFromMeasurement(), row.Image == 98);
        EXPECT_FALSE(param->ParamFromQuery());
    }
    // A query name beats the prefix: the same rows, including the empty name and the measurement
    // prefixes, now all answer dsqsource_Query with image 90.
    param->SetQueryName(QStringLiteral("Wells"));
    for (const TRow& row : rows) {
        param->SetParamName(QString::fromUtf8(row.Name));
        EXPECT_EQ(param->DataSequenceSource(), dsqsource_Query) << row.Name;
        EXPECT_EQ(param->DataSequenceSourceImage(), 90);
    }
}

TEST_F(DataSeqSettings, CaptionsLayerTablesAndTreeNames)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    TYClass_DataSeqSerie* serie = FirstSerie(*diagram);
    // The name has three parts: the prefix "-|  ", the table "Layers" and, after the colon, the
    // column "Colour". The table name and the caption each take their own part, while the tree
    // name shows the whole text.
    serie->ParamDef()->SetParamName(QStringLiteral("-|  Layers:Colour"));
    EXPECT_EQ(TYClass_DataSeqSerie::GetLayerTabName(serie->GetFinalFirstParamName(nullptr)),
              QStringLiteral("Layers"));
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), QStringLiteral("Colour"));
    EXPECT_EQ(serie->GetUserClassName(), QStringLiteral("-|  Layers:Colour"));
    // A user caption replaces the derived one, but in the tree it is only added in brackets, so
    // the parameter stays visible.
    serie->SetUserCaption(QStringLiteral("Mine"));
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), QStringLiteral("Mine"));
    EXPECT_EQ(serie->GetUserClassName(), QStringLiteral("-|  Layers:Colour (Mine)"));
    // Clears the caption again, since it would hide the names derived from the parameter in the
    // next checks.
    serie->SetUserCaption(QString());
    // The colon splits a name only after a layer prefix; here it is an ordinary character and the
    // caption stays "QC:raw".
    serie->ParamDef()->SetParamName(QStringLiteral("QC:raw"));
    EXPECT_EQ(serie->GetCaptionParamName(nullptr), QStringLiteral("QC:raw")) << "no prefix: the whole name";
    // A name of blanks counts as not set and calls for an automatic choice. That choice needs an
    // object, so with nullptr the answer is empty.
    serie->ParamDef()->SetParamName(QStringLiteral("  "));
    EXPECT_EQ(serie->GetFinalFirstParamName(nullptr), QString()) << "without an object nothing is automatic";
    serie->ParamDef()->SetParamName(QString());
    EXPECT_EQ(serie->GetUserClassName(), QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'));
    serie->ParamDef()->SetParamName(QStringLiteral("$[$A$]"));
    EXPECT_EQ(serie->GetFinalFirstParamName(nullptr), QStringLiteral("$[$A$]"))
        << "macros kept without an object";
    serie->ParamDef()->SetParamName(QStringLiteral("-+  Depth"));
    EXPECT_TRUE(serie->IsBasedOnGeneralData());

    struct TImage {
        TDataSeqDrawType Type;
        qint32 Image;
    };
    for (const TImage& row : {TImage{dsqdt_Curve, 65}, TImage{dsqdt_bar, 315}, TImage{dsqdt_table, 64},
                              TImage{dsqdt_symbols, 314}, TImage{dsqdt_CurveSymbols, 312}}) {
        serie->Graphic()->SetDrawType(row.Type);
        EXPECT_EQ(serie->GetImageIndex(), row.Image) << int(row.Type);
    }
    // The children take their tree names and help numbers from the graphic's current draw type.
    // The same curve object answers with text 1290 for bars and 1289 for symbols, so such a name
    // must be asked for again after the draw type changes.
    serie->Graphic()->SetDrawType(dsqdt_bar);
    EXPECT_EQ(serie->Graphic()->Curve()->GetUserClassName(), GetResString(1290));
    EXPECT_EQ(serie->Graphic()->Link()->GetUserClassName(), GetResString(4576));
    EXPECT_EQ(serie->Graphic()->Tabelle()->GetHelpClassID(0), 1601);
    serie->Graphic()->SetDrawType(dsqdt_symbols);
    EXPECT_EQ(serie->Graphic()->Curve()->GetUserClassName(), GetResString(1289));
    EXPECT_EQ(serie->Graphic()->Tabelle()->GetUserClassName(), GetResString(1292));
    EXPECT_EQ(serie->Graphic()->Tabelle()->GetHelpClassID(0), 4127);
    EXPECT_EQ(serie->Graphic()->Link()->GetUserClassName(), GetResString(2604));
    // The help number of a parameter depends on its place: 4130 under the link, 1426 directly
    // under the series.
    EXPECT_EQ(serie->Graphic()->Link()->ParamDef()->GetHelpClassID(0), 4130);
    EXPECT_EQ(serie->ParamDef()->GetHelpClassID(0), 1426);

    // Both axes use the same class for their tick graphics, so the different texts must come from
    // the owner. The ticks follow the same pattern: 1467 under the value axis, 3056 and 3057 under
    // a depth scale.
    const TYClass_AxisGraphic* valueAxes = diagram->ParameterAchse()->Darstellung();
    const TYClass_AxisGraphic* depthAxes = diagram->TiefenAchse()->Darstellung();
    EXPECT_EQ(valueAxes->TopLeft()->GetUserClassName(), GetResString(3038));
    EXPECT_EQ(valueAxes->BottomRight()->GetUserClassName(), GetResString(3039));
    EXPECT_EQ(depthAxes->TopLeft()->GetUserClassName(), GetResString(3040));
    EXPECT_EQ(depthAxes->BottomRight()->GetHelpClassID(0), 1405);
    EXPECT_EQ(valueAxes->TopLeft()->MainTick()->GetUserClassName(), GetResString(1467));
    auto scale = TY_Quarvo::CreateRoot<TYClass_DepthScale>();
    EXPECT_EQ(scale->MainTick()->GetUserClassName(), GetResString(3056));
    EXPECT_EQ(scale->HelpTick()->GetUserClassName(), GetResString(3057));
    EXPECT_EQ(diagram->Layout()->Gitter()->GridHor()->GetUserClassName(), GetResString(3097));
    EXPECT_EQ(diagram->Layout()->Gitter()->GridVer()->GetHelpClassID(0), 1633);
}

TEST_F(DataSeqSettings, ColourLegendsNeedANameAndADrawTypeThatColours)
{
    struct TRow {
        bool Use;
        TColorLegendType Type;
        const char* Chart;
        const char* Sequence;
        TDataSeqDrawType Draw;
        // The two members with an underscore are the expected answers; the others are input.
        bool Chart_;
        bool Serie_;
    };
    // The name must fit the legend type: with tclt_serie the chart name "Grain" alone gives no
    // legend, and only the sequence name "Colour" does. A chart legend also needs a draw type that
    // colours, so the same "Grain" counts for curves but not for a table or for symbols.
    const TRow rows[] = {
        {true, tclt_chart, "", "", dsqdt_Curve, false, false},
        {true, tclt_chart, "Grain", "", dsqdt_Curve, true, false},
        {true, tclt_chart, "Grain", "", dsqdt_CurveSymbols, true, false},
        {true, tclt_chart, "Grain", "", dsqdt_table, false, false},
        {true, tclt_chart, "Grain", "", dsqdt_symbols, false, false},
        {false, tclt_chart, "Grain", "", dsqdt_bar, false, false},
        {true, tclt_serie, "Grain", "", dsqdt_bar, false, false},
        {true, tclt_serie, "", "Colour", dsqdt_bar, false, true},
    };
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    TYClass_DataSeqSerie* serie = FirstSerie(*diagram);
    TYClass_DataSeqCurveLegend* legend = serie->Graphic()->Curve()->CurveLegend();
    for (const TRow& row : rows) {
        // Each row sets all five inputs, because legend and series are reused and a value left out
        // would carry over from the row before.
        legend->SetUseLegend(row.Use);
        legend->SetColorLegendType(row.Type);
        legend->SetChartName(QString::fromUtf8(row.Chart));
        legend->SetDataSequenceParam(QString::fromUtf8(row.Sequence));
        serie->Graphic()->SetDrawType(row.Draw);
        SCOPED_TRACE(std::string(row.Chart) + "/" + row.Sequence + " draw " + std::to_string(int(row.Draw)));
        EXPECT_EQ(serie->UseChartLegend(), row.Chart_);
        EXPECT_EQ(serie->UseSeriesLegend(), row.Serie_);
        EXPECT_EQ(serie->HasColorLegend(), row.Chart_ || row.Serie_);
        // The set is linked to a chart only while the legend is really in use. A stored name alone
        // is not enough, as the table row with "Grain" shows.
        EXPECT_EQ(diagram->Series()->IsLinkedTo(QStringLiteral("GRAIN")), row.Chart_) << "names without case";
    }
}

TEST_F(DataSeqSettings, SeriesSetQuestions)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    TYClass_DataSeqSeries* series = diagram->Series();
    TYClass_DataSeqSerie* second = series->AddClassToCollection<TYClass_DataSeqSerie>();
    EXPECT_FALSE(series->AllSeriesAsTabelle());
    FirstSerie(*diagram)->Graphic()->SetDrawType(dsqdt_table);
    second->Graphic()->SetDrawType(dsqdt_table);
    EXPECT_TRUE(series->AllSeriesAsTabelle());
    // Tables that stand alone do not count here. The answer turns true only below, when the second
    // series draws a curve and also has its table values switched on.
    EXPECT_FALSE(series->HasGraphWithTab());
    second->Graphic()->SetDrawType(dsqdt_Curve);
    second->Graphic()->Tabelle()->SetDrawValues(true);
    EXPECT_TRUE(series->HasGraphWithTab());
    EXPECT_FALSE(series->HasMeasurementSerie());
    // The prefix makes this a measurement series, and that also permits optional macros in its
    // table. The first series has no such name and must still refuse them, so the permission
    // belongs to the single series.
    second->ParamDef()->SetParamName(QStringLiteral("-:  Object"));
    EXPECT_TRUE(series->HasMeasurementSerie());
    EXPECT_TRUE(second->Graphic()->Tabelle()->OptionalMacroAllowed());
    EXPECT_FALSE(FirstSerie(*diagram)->Graphic()->Tabelle()->OptionalMacroAllowed());
    EXPECT_FALSE(series->HasAllMFrameSeries());
    // Setting index 0 is what makes the series count as one for all objects; before this call the
    // set answers no. The question whether to show them all still gets no, because there is no
    // frame around the diagram.
    second->ParamDef()->SetMFrameObjIndex(0);
    EXPECT_TRUE(series->HasAllMFrameSeries());
    EXPECT_FALSE(second->ShowAllMFrameObjects()) << "only inside a multi-object frame";
    // Switching the link on is not enough for a full link; it also needs a parameter name.
    second->Graphic()->Link()->SetUseLink(true);
    EXPECT_FALSE(second->Graphic()->Link()->HasUseFullLink());
    // The blanks around the name are deliberate: they must not keep the link from showing the
    // difference values.
    second->Graphic()->Link()->ParamDef()->SetParamName(QStringLiteral(" QS "));
    EXPECT_TRUE(second->Graphic()->Link()->ShowDifferenzValues());
    EXPECT_TRUE(second->DrawSeparateParamAxis());
    // Only the draw type changes between the two checks. A table therefore takes away the separate
    // parameter axis even though the link is still switched on.
    second->Graphic()->SetDrawType(dsqdt_table);
    EXPECT_FALSE(second->DrawSeparateParamAxis());
    EXPECT_FALSE(series->HasQVSelectors());
}

// ---- Property tree --------------------------------------------------------------------------------------

TEST_F(DataSeqSettings, TheTreeShowsWhatTheSettingsUse)
{
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    TYClass_ValueAxis* valueAxis = diagram->ParameterAchse();
    TYClass_DataSeqSeriesOptions* options = diagram->DrawSeries()->SeriesOptions();
    TYClass_DataSeqSerie* serie = FirstSerie(*diagram);
    // Looks for the node by address, so it finds this very object and not merely one of the same
    // class.
    auto hasNode = [](const TLogTreeChildren& Children, const TY_Quarvo* Node) {
        for (const TLogTreeChild& c : Children)
            if (c.Child == Node) return true;
        return false;
    };
    // Side by side with the master scale: the axis shows it, no series does.
    options->SetArangeHorizontal(true);
    EXPECT_TRUE(hasNode(valueAxis->TreeChildren(), valueAxis->Skala()));
    EXPECT_FALSE(hasNode(serie->TreeChildren(), serie->ParamAxisSerie()));
    EXPECT_FALSE(valueAxis->Beschriftung()->SeparateAxisOnSeries());
    // Side by side without the master scale, the scale moves from the axis node to the series
    // nodes. The axis text must agree that each series has its own axis.
    valueAxis->SetUseMasterSkala(false);
    EXPECT_FALSE(hasNode(valueAxis->TreeChildren(), valueAxis->Skala()));
    EXPECT_TRUE(hasNode(serie->TreeChildren(), serie->ParamAxisSerie()));
    EXPECT_TRUE(valueAxis->Beschriftung()->SeparateAxisOnSeries());
    // The master switch is still off here, yet the axis shows its scale again: the switch matters
    // only when the series lie side by side.
    options->SetArangeHorizontal(false);
    EXPECT_TRUE(hasNode(valueAxis->TreeChildren(), valueAxis->Skala()));
    // A second way to separate axes that needs no side-by-side layout; it hides the common scale
    // in the same way.
    options->SetParameterAxisEachSerie(true);
    EXPECT_FALSE(hasNode(valueAxis->TreeChildren(), valueAxis->Skala()));
    EXPECT_TRUE(valueAxis->Beschriftung()->SeparateAxisOnSeries());
    // Without an axis as owner there are no series to ask about, and the text settings must answer
    // no.
    EXPECT_FALSE(TY_Quarvo::CreateRoot<TYClass_ValueAxisText>()->SeparateAxisOnSeries());

    TYClass_DataSeqGraphic* graphic = serie->Graphic();
    graphic->SetDrawType(dsqdt_table);
    EXPECT_EQ(graphic->TreeChildren(), (TLogTreeChildren{{graphic->Tabelle(), false}}));
    // The lists are compared whole, so the order of the nodes is fixed too. A table shows one
    // child, while curve with symbols shows all six.
    graphic->SetDrawType(dsqdt_CurveSymbols);
    EXPECT_EQ(graphic->TreeChildren(), (TLogTreeChildren{{graphic->Curve(), false},
                                                         {graphic->Symbol(), false},
                                                         {graphic->Tabelle(), false},
                                                         {graphic->Ausreisser(), false},
                                                         {graphic->Link(), false},
                                                         {graphic->AngleParam(), false}}));

    TYClass_DataSeqLink* link = graphic->Link();
    EXPECT_TRUE(link->TreeChildren().empty());
    // Until the link is switched on it shows no children, so its settings cannot be reached in the
    // tree. What appears then depends on the draw type: three nodes for curve with symbols, and
    // for bars only the parameter.
    link->SetUseLink(true);
    EXPECT_EQ(
        link->TreeChildren(),
        (TLogTreeChildren{{link->ParamDef(), false}, {link->Line(), false}, {link->Schriftart(), false}}));
    graphic->SetDrawType(dsqdt_bar);
    EXPECT_EQ(link->TreeChildren(), (TLogTreeChildren{{link->ParamDef(), false}})) << "a band has no line";

    TYClass_DataSeqCurve* curve = graphic->Curve();
    EXPECT_EQ(curve->TreeChildren().size(), 2u);
    // A legend takes over the colouring, so of the two nodes shown before only the outline
    // remains.
    curve->CurveLegend()->SetUseLegend(true);
    EXPECT_EQ(curve->TreeChildren(), (TLogTreeChildren{{curve->SignOutLine()->OutLine(), false}}));

    EXPECT_EQ(diagram->TreeChildren(), (TLogTreeChildren{{diagram->DrawSeries(), false},
                                                         {diagram->ParameterAchse(), false},
                                                         {diagram->TiefenAchse(), false},
                                                         {diagram->Layout(), false}}))
        << "no scale parameters outside a document";
}

// ---- Depth scale and pasted fonts -----------------------------------------------------------------------

TEST_F(DataSeqSettings, SwitchingAutomaticLengthOnTakesTheRunTimeLength)
{
    auto tick = TY_Quarvo::CreateRoot<TYClass_TickLine>();
    EXPECT_EQ(tick->DefaultLength, 10);
    // Gives the run-time length a value unlike the stored 10, so that each check below can tell
    // which of the two was used.
    tick->DefaultLength = 25;
    tick->SwitchAutoLength(false);
    EXPECT_EQ(tick->TickLength(), 10) << "switching off keeps the stored length";
    // Switching on copies the run-time length into the stored one, which turns from 10 to 25.
    // DefaultLength must therefore be set before this call.
    tick->SwitchAutoLength(true);
    EXPECT_TRUE(tick->AutoLength());
    EXPECT_EQ(tick->TickLength(), 25);
}

TEST_F(DataSeqSettings, CrossSectionHeightSetsTheUserRange)
{
    auto scale = TY_Quarvo::CreateRoot<TYClass_DepthScale>();
    // The start lies above the end, 120.5 against 80.0, and the two must be kept in that order.
    // The call also turns the user range on, without a separate setter.
    scale->Axis()->CheckCrossSectionHeight(120.5, 80.0);
    EXPECT_TRUE(scale->Axis()->UserRange());
    EXPECT_EQ(scale->Axis()->RangeFrom(), 120.5);
    EXPECT_EQ(scale->Axis()->RangeTo(), 80.0);
    // The replacement for a step of 0 is made on reading: EffectiveStep() gives 1.0 while Step()
    // stays 0. Code that needs a usable step has to ask for the effective one.
    scale->Axis()->SetStep(0);
    EXPECT_EQ(scale->Axis()->EffectiveStep(), 1.0);
    QuarvoPtr<TYClass_DepthScale> loaded = Loaded<TYClass_DepthScale>(Bytes(*scale));
    EXPECT_TRUE(scale->Compare_ClassIdenticalWith(loaded.get()));
    EXPECT_EQ(loaded->Axis()->Step(), 0) << "a stored 0 stays stored";
    EXPECT_EQ(loaded->Axis()->GetProperty(7), nullptr);
}

TEST_F(DataSeqSettings, APastedFontKeepsNameSizeColourAndLosesItsSimpleParameters)
{
    auto scale = TY_Quarvo::CreateRoot<TYClass_DepthScale>();
    auto diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
    struct TTarget {
        TY_Quarvo* Object;
        TYClass_Font* Font;
        // True where a paste sets angle, alignment, transparency and background back to plain
        // values; false where the target takes the font as it is.
        bool Resets;
    };
    // For the depth scale the paste goes to the text settings, but the font that must change
    // belongs to the scale itself. The sequence caption is the one target that keeps the simple
    // parameters too.
    const TTarget targets[] = {
        {scale->Text(), scale->Schriftart(), true},
        {diagram->TiefenAchse()->Beschriftung(), diagram->TiefenAchse()->Beschriftung()->Schriftart(), true},
        {FirstSerie(*diagram)->Graphic()->Ausreisser(),
         FirstSerie(*diagram)->Graphic()->Ausreisser()->Schriftart(), true},
        {diagram->Layout()->SeqCaption(), diagram->Layout()->SeqCaption()->Schriftart(), false},
    };
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Courier"));
    font->SetFontSize(14);
    font->SetFontColor(0x0000FF);
    // This value and the next three differ from what a reset leaves, which is 0, 0, true and
    // 0xFFFFFF. Kept and reset parameters can thus be told apart.
    font->SetFontAngle(900);
    font->SetTextAlign(8);
    font->SetTransparent(false);
    font->SetBackColor(0x123456);
    for (const TTarget& target : targets) {
        SCOPED_TRACE(target.Object->ClassType().ClassName().toStdString());
        TY_Quarvo::TTY_ClipboardInfo info;
        target.Object->GetClipboardInfo(&TYClass_Font::QClass, info);
        EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
        EXPECT_EQ(info.ItemClassName, GetResString(1022));
        // The same font is pasted into each target in turn, so a paste must leave its source
        // unchanged or the later rows would fail.
        target.Object->ExecutePasteFromClipboard(font.get(), TY_Quarvo::tclpo_PasteClass);
        EXPECT_EQ(target.Font->FontName(), QStringLiteral("Courier"));
        EXPECT_EQ(target.Font->FontSize(), 14);
        EXPECT_EQ(target.Font->FontColor(), 0x0000FFu);
        EXPECT_EQ(target.Font->FontAngle(), target.Resets ? 0 : 900);
        EXPECT_EQ(target.Font->TextAlign(), target.Resets ? 0 : 8);
        // The source font is not transparent, so true can only come from the reset, and the flag
        // itself is the expected value.
        EXPECT_EQ(target.Font->Transparent(), target.Resets);
        EXPECT_EQ(target.Font->BackColor(), target.Resets ? 0xFFFFFFu : 0x123456u);
    }
    // Another object pasted into the text settings replaces them whole.
    auto other = TY_Quarvo::CreateRoot<TYClass_DepthScaleText>();
    other->SetAnzKomma(4);
    scale->Text()->ExecutePasteFromClipboard(other.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(scale->Text()->AnzKomma(), 4);
}

TEST_F(DataSeqSettings, AnglesOutsideACircleChartTurnAsTheDirectionSays)
{
    struct TRow {
        quint16 Zero;
        TRotationDir Direction;
        double Value;
        double Expected;
    };
    // Positive direction gives zero position plus value, negative direction the same sum with a
    // minus sign: 270 and 90 give 360 or -360, and 90 and 10 turned negatively give -100. The
    // result is not brought back into one turn, so callers must accept values such as 360 and
    // -360.
    const TRow rows[] = {
        {0, rot_positiv, 37.5, 37.5}, {270, rot_positiv, 90, 360}, {270, rot_negativ, 90, -360},
        {270, rot_negativ, 0, -270},  {90, rot_negativ, 10, -100},
    };
    auto angle = TY_Quarvo::CreateRoot<TYClass_AngleParam>();
    // States the condition for the whole table: the rows hold only for a parameter that is not
    // part of a circle chart.
    EXPECT_FALSE(angle->IsCircleChart());
    for (const TRow& row : rows) {
        angle->SetZeroPosition(row.Zero);
        angle->SetDirection(row.Direction);
        // Exact comparison of doubles works here because these sums, including 37.5, have an exact
        // binary form.
        EXPECT_EQ(angle->Angle(row.Value), row.Expected)
            << row.Zero << " " << int(row.Direction) << " " << row.Value;
    }
}

TEST_F(DataSeqSettings, LegendMacrosAnswerOutsideTheirList)
{
    auto macros = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
    // An empty list answers in two ways: the text to show is "?", the macro itself is an empty
    // string.
    EXPECT_EQ(macros->GetMasterLegendText(), QStringLiteral("?"));
    EXPECT_EQ(macros->GetMasterLegendMacro(), QString());
    TYClass_LegendMacro* macro = macros->AddClassToCollection<TYClass_LegendMacro>();
    macro->SetMacro(QStringLiteral("[$A_VERY_LONG_MACRO$]"));
    // LegendText is a plain field for the evaluated text and stands beside the macro, so setting
    // one does not change the other.
    macro->LegendText = QStringLiteral("Evaluated");
    EXPECT_EQ(macros->GetLegendText(0), QStringLiteral("Evaluated"));
    // The list has one entry, so -1 and 1 lie just outside on either side. Both must give "?"
    // instead of reaching past the list.
    EXPECT_EQ(macros->GetLegendText(-1), QStringLiteral("?"));
    EXPECT_EQ(macros->GetLegendText(1), QStringLiteral("?"));
    // The tree name is the sort number, a colon and the macro cut short with dots. Only the first
    // eight characters of the macro are pinned, so the exact cutting length is left open.
    EXPECT_TRUE(
        macro->GetUserClassName().startsWith(QString::number(macro->SortID) + QStringLiteral(": [$A_VERY")));
    EXPECT_TRUE(macro->GetUserClassName().endsWith(QStringLiteral("...")));
    macros->ResetLegendTexts();
    // After the reset the entry still exists, so its text is empty; "?" is kept for an index that
    // has no entry.
    EXPECT_EQ(macros->GetLegendText(0), QString());
}

// Inside a graphic document the element's scale parameters come first, and
// the chart classes answer through the element.
TEST_F(DataSeqSettings, InsideAGraphicTheScaleLeadsAndTheElementHandlesFrames)
{
    // Done before the document is given an element of one of the test classes.
    RegisterGraphicDocumentTestClasses();
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* element = doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
    // Scale and diagram are neighbours under the same element, at idents 9 and 10. The diagram has
    // to go through its owner to find the scale, which is why the stand-alone diagram above shows
    // four nodes and this one five.
    auto* scale = element->SetObject(9, TY_Quarvo::CreateRoot<TYClass_ScaleParams>());
    auto* diagram =
        static_cast<TYClass_DataSeq*>(element->SetObject(10, TY_Quarvo::CreateRoot<TYClass_DataSeq>()));
    // Also guards front(), which must not be called on an empty list.
    ASSERT_EQ(diagram->TreeChildren().size(), 5u);
    EXPECT_EQ(diagram->TreeChildren().front().Child, scale);
    TYClass_DataSeqSerie* serie = FirstSerie(*diagram);
    // The range sits several levels below the element and must still find it by going up through
    // its owners. The legend macro does the same from another branch of the series.
    EXPECT_EQ(serie->ParamAxisSerie()->ExtValueAxisRange()->GetFrameInfoHandler(), element);
    TYClass_LegendMacro* macro = serie->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>();
    EXPECT_EQ(macro->GetFrameInfoHandler(), element);
    // Called before the help number is read. The number 4273 depends on the macro lying under a
    // data-sequence series.
    macro->InitHelp();
    EXPECT_EQ(macro->GetHelpClassID(0), 4273) << "under a data-sequence series";
}

}  // namespace
