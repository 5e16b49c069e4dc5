// The data-sequence column's data pass and calculation over the layer
// column's fixture: a location type with the data-sequence register and
// value tables, the column beside the layer column (the frame's master).
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include <gtest/gtest.h>

// A frame showing several objects (registered under the multi-object
// frame's ID for the test), each a location of its own.
class TYTest_DataSeqMFrame : public DrawLogTest::TYTest_LogFrame {
    QUARVO_CLASS(TYTest_DataSeqMFrame, DrawLogTest::TYTest_LogFrame)
public:
    // An index below zero or past the end gives null, so an empty frame also answers null for its
    // first object.
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex >= 0 && ObjectIndex < qint32(Objects.size()) ? Objects[ObjectIndex].get()
                                                                        : nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return DATA_GetObject(0); }
    qint32 DATA_GetObjectCount() const override { return qint32(Objects.size()); }
    // Names count from one while indexes count from zero: index 0 is "B1". The cancel test
    // compares the progress texts with these names.
    QString DATA_GetObjectName(qint32 ObjectIndex) const override
    {
        return QStringLiteral("B%1").arg(ObjectIndex + 1);
    }
    // The frame owns the loaded objects; DATA_GetObject hands out plain pointers that stay good
    // only while the entry is in this vector.
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Objects;
};
QUARVO_CLASS_IMPL(TYTest_DataSeqMFrame)

namespace {

using namespace DrawLogTest;

// Both fields are text because the table stores text, which lets a test store a value such as "x"
// that is no number.
struct TSoundingRow {
    const char* Depth;
    const char* Value;
};

// Holds one location, the layer column Log as the frame's master and the column under test beside
// it. A test stores sequences with AddSounding, points series at them with ShowSerie, runs the
// data pass alone or through CalculateAll, and reads the result back as text with Pictures.
class DrawDataSequence : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        // Both tables must be described before the location type below names them, and the type
        // must exist before a location of it is made.
        Core("SNDREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDNAME"}});
        Core("SNDVAL", 11,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"SNDID", "N", 10},
              {"DEPTH", "N", 10},
              {"SNDVALUE", "N", 10}});
        Type("BORD", {"LOC", "LAY", "SNDREG", "SNDVAL"});
        // The layer rows carry the depths 3, 6 and 10, deeper than the sequences stored in most
        // tests, so the two depth ranges can be told apart.
        MakeLocation({{"3", "S"}, {"6", "T"}, {"10", "G"}}, "BORD");
        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Seq->SetElementPosition(1400, 300, 600, 2400);
    }
    void TearDown() override
    {
        // The frame holds the column as its child, so the pointer is dropped before the base
        // teardown and cannot outlive it.
        Seq = nullptr;
        DrawLogFixture::TearDown();
    }
    // A stored data sequence of the location.
    void AddSounding(const char* Name, std::initializer_list<TSoundingRow> Rows) const
    {
        TYClass_Table* table = Object()->DATASEQ_CreateNew(QString::fromLatin1(Name));
        // A fatal assertion in a helper leaves only the helper. The test itself goes on, and later
        // checks then fail for want of data.
        ASSERT_NE(table, nullptr);
        // The rows keep the order of the list, and all of them carry the sequence number 1
        // whatever the name; the name given to DATASEQ_CreateNew tells the sequences apart.
        for (const TSoundingRow& r : Rows)
            Row(*table, {{"SNDID", "1"}, {"DEPTH", r.Depth}, {"SNDVALUE", r.Value}});
    }
    TYClass_DataSeqSeries& Series() const { return *Seq->Series(); }
    TYClass_DataSeqSerie& Serie(int Index) const { return *Series().Serie(Index); }
    // Series I shows the data sequence Name.
    TYClass_DataSeqSerie& ShowSerie(int Index, const char* Name) const
    {
        // Missing series are added up to Index: asking for index 2 with one series present adds
        // two. The added ones in between have no parameter name until a later call sets it.
        while (Series().SerieCount() <= Index)
            Series().AddClassToCollection<TYClass_DataSeqSerie>();
        // A series that already exists is just renamed, which is how tests switch it to another
        // sequence, or to "NONE" for a table that does not exist.
        Serie(Index).ParamDef()->SetParamName(QString::fromLatin1(Name));
        return Serie(Index);
    }
    TYClass_DataSeqSeriesOptions& Options() const { return *Seq->SOParams()->DrawSeries()->SeriesOptions(); }
    // The data pass of every element, then the master's and the column's calculation.
    void CalculateAll() const
    {
        // The layer column goes first here and in the calculation because it is the master: the
        // column beside it is calculated on the master's finished state.
        Log->CreateElementPictures();
        Seq->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        Seq->CalcDraw(calc);
    }
    TYL_ProblemInfo Problem() const
    {
        // A fresh record on each call keeps an earlier report from showing through when
        // GetProblemInfo leaves a field alone.
        TYL_ProblemInfo info;
        Seq->GetProblemInfo(info);
        return info;
    }
    // Writes each picture as top-bottom=value, so 0-1=4 is the value 4 from depth 0 to 1. An
    // object index without data gives an empty list instead of a crash.
    QStringList Pictures(int Serie_ = 0, int Object_ = 0) const
    {
        QStringList out;
        const TDataSequenceObjectData* data = Serie(Serie_).SeriesData().ObjectDataAt(Object_);
        if (!data) return out;
        // An invalid picture prints "-" and its number is not read, so the comparison does not
        // depend on what Wert holds in that case.
        for (const TSVO_DataSeqPic* p : *data->SONPics)
            out << QStringLiteral("%1-%2=%3")
                       .arg(p->HG)
                       .arg(p->LG)
                       .arg(p->WertOK ? QString::number(p->Wert) : QStringLiteral("-"));
        return out;
    }

    // Not owned: the frame keeps the column, and SetUp and TearDown set and clear this pointer
    // around each test.
    TYClass_DrawDataSequence* Seq = nullptr;
};

TEST_F(DrawDataSequence, IdentityAndRegistration)
{
    EXPECT_EQ(Seq->ClassType().RegisteredID, 138);
    EXPECT_EQ(Seq->HelpClassID(), 1372);
    EXPECT_EQ(Seq->GetBasic()->HelpClassID(), 1374);
    EXPECT_EQ(Seq->ElementType(), kYLOT_DrawDataSequence);
    EXPECT_EQ(Seq->GetObjName(), GetResString(1066));
    EXPECT_EQ(Seq->CaptionPlaceHigh, 20);
    EXPECT_EQ(Seq->GetDefaultBasePX(), 150);
    // The master flag is set by hand, without a calculation, because the user-visible name gets
    // its second word from it.
    Seq->Runtime.IsMaster = true;
    EXPECT_EQ(Seq->GetUserClassName(), GetResString(1066) + QLatin1Char(' ') + GetResString(1082));
    // Both accessors must hand out the same object, or settings made through one would be missed
    // by code that reads the other.
    EXPECT_EQ(Seq->SOParams(), Seq->DataSeq());
}

TEST_F(DrawDataSequence, NoSeriesGivesNoValuesAndTheNoDataProblem)
{
    // The first entry is removed again and again because the rest move up; counting an index
    // upwards would skip every second series.
    while (Series().SerieCount() > 0)
        Serie(0).RemoveFromCollection();
    CalculateAll();
    EXPECT_EQ(Seq->INFO_GetDepthUnitSymbol(), QStringLiteral("m"));
    EXPECT_FALSE(Seq->HasPict());
    // The start values of -1 show that the call writes both results itself: without values the
    // range is 0 to 0.
    double from = -1, to = -1;
    Seq->GetDataSeqValueRange(from, to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 0);
    // The failed calculation and the problem number are checked together because the user sees the
    // number, while drawing depends on the flag.
    EXPECT_FALSE(Seq->Runtime.CalcOK);
    EXPECT_EQ(Problem().TheProblem, 1306);
}

TEST_F(DrawDataSequence, AStoredSequenceLoadsIntoPicturesAndItsValueRange)
{
    // The "x" sits between valid values, so the test also shows that a bad point does not stop the
    // rows after it from loading.
    AddSounding("CPT", {{"1", "4"}, {"2", "x"}, {"3", "9"}, {"4", "6"}});
    ShowSerie(0, "CPT");
    CalculateAll();
    ASSERT_TRUE(Seq->HasPict());
    // A value that is no number is an invalid point.
    EXPECT_EQ(Pictures(), (QStringList{"0-1=4", "1-2=-", "2-3=9", "3-4=6"}));
    double from = 0, to = 0;
    // The invalid point does not count: the range runs from 4 to 9 over the values 4, 9 and 6.
    Seq->GetDataSeqValueRange(from, to);
    EXPECT_EQ(from, 4);
    EXPECT_EQ(to, 9);
    EXPECT_EQ(Seq->PictCount(), 4);
    EXPECT_EQ(Seq->GetMaxTiefe(), 4);
    // The third picture runs from 2 to 3, so its top is 2. Index 9 is past the four pictures and
    // gives 0, not an error.
    EXPECT_EQ(Seq->PictHG(2), 2);
    EXPECT_EQ(Seq->PictLG(9), 0);
    EXPECT_EQ(Seq->GetMaxTiefeParams(), 4);
    EXPECT_TRUE(Seq->UseLocSondData(*Object()));
    EXPECT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    // A missing table gives no values, no exception.
    ShowSerie(0, "NONE");
    // The column still holds four pictures from the pass before, so this also checks that a new
    // pass drops the old ones.
    EXPECT_NO_THROW(CalculateAll());
    EXPECT_FALSE(Seq->HasPict());
    EXPECT_EQ(Problem().TheProblem, 1306);
}

TEST_F(DrawDataSequence, AGeneralDataValueReachesTheDeepestLoadedValue)
{
    AddSounding("CPT", {{"1", "4"}, {"4", "6"}});
    ShowSerie(0, "CPT");
    // The second series names a field of the location itself, one value without a depth, in place
    // of a stored sequence.
    ShowSerie(1, "-+  LOC:ZCOORDB");
    // The data pass alone is enough here, since pictures and value range are ready before any
    // calculation.
    Seq->CreateElementPictures();
    // The point at the surface and its copy at the deepest value.
    EXPECT_EQ(Pictures(1), (QStringList{"0-0=52.4", "0-4=52.4"}));
    double from = 0, to = 0;
    Seq->GetDataSeqValueRange(from, to);
    // The range spans both series: 4 is the smallest value of the stored sequence and 52.4 the
    // general value. The upper end allows a tolerance because 52.4 has no exact binary form.
    EXPECT_EQ(from, 4);
    EXPECT_NEAR(to, 52.4, 1e-9);
}

TEST_F(DrawDataSequence, ALinkedSeriesLoadsItsSecondParameterIntoLinkedData)
{
    AddSounding("CPT", {{"1", "4"}, {"2", "5"}});
    AddSounding("FRIC", {{"1", "40"}, {"2", "50"}, {"3", "60"}});
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT");
    // The link needs both the switch and a parameter name of its own; the series' first parameter
    // stays CPT.
    serie.Graphic()->Link()->SetUseLink(true);
    serie.Graphic()->Link()->ParamDef()->SetParamName(QStringLiteral("FRIC"));
    Seq->CreateElementPictures();
    const TDataSequenceObjectData* data = serie.SeriesData().ObjectDataAt(0);
    ASSERT_NE(data, nullptr);
    // One object gives one data entry holding both tables, not an entry for each parameter.
    EXPECT_EQ(serie.SeriesData().ObjectDataCount(), 1);
    EXPECT_EQ(data->Loaded().GetRecordCount(), 2);
    // The tables keep their own lengths, two rows and three: the linked values are not cut to the
    // depths of the first parameter. The check is fatal because the next line reads row 2.
    ASSERT_EQ(data->Linked().GetRecordCount(), 3);
    EXPECT_EQ(data->Linked().GetRecord(2)->GetValue(kDataSeqRowValue), QStringLiteral("60"));
}

TEST_F(DrawDataSequence, StartOnDataSequenceSetsTheRangeAndRebuildsTheLogColumn)
{
    AddSounding("CPT", {{"4.5", "1"}, {"5", "2"}, {"7.5", "3"}});
    ShowSerie(0, "CPT");
    // The automatic range is on as well, so the test shows that the data pass replaces it with
    // fixed ends and switches it off.
    Scale()->SetStartOnDataSequence(true);
    Scale()->SetAutoRange(true);
    // The layer column is built first, on the whole range.
    Log->CreateElementPictures();
    ASSERT_TRUE(Log->HasPict());
    EXPECT_EQ(Log->PictHG(0), 0);
    // The counter is read just before the pass, so a higher value afterwards can come only from
    // the column's own data pass.
    const int changes = Graphic->Changes;
    Seq->CreateElementPictures();
    // The range starts at the first stored depth, 4.5, and not at 0, where the first picture would
    // otherwise begin.
    EXPECT_EQ(Scale()->RangeFrom(), 4.5);
    EXPECT_EQ(Scale()->RangeTo(), 7.5);
    EXPECT_FALSE(Scale()->AutoRange());
    EXPECT_GT(Graphic->Changes, changes);
    // The layer column was built once more on the new range.
    EXPECT_NEAR(Log->PictHG(0), 4.5, 1e-9);
    EXPECT_NEAR(Log->GetMaxTiefe(), 7.5, 1e-9);

    // A negative minimum depth leaves the range alone.
    TYClass_DrawDataSequence* other = Frame->AddChild<TYClass_DrawDataSequence>();
    AddSounding("NEG", {{"-1", "1"}, {"2", "2"}});
    // Series 0 is used without being added, so a newly made column must come with a series of its
    // own.
    other->Series()->Serie(0)->ParamDef()->SetParamName(QStringLiteral("NEG"));
    // A range of 1 to 9 matches neither end of the new data, so taking over -1 or 2 by mistake
    // would show.
    Scale()->SetRangeFrom(1);
    Scale()->SetRangeTo(9);
    other->CreateElementPictures();
    EXPECT_EQ(Scale()->RangeFrom(), 1);
    EXPECT_EQ(Scale()->RangeTo(), 9);
}

TEST_F(DrawDataSequence, WidthRulesAndSideBySideErrors)
{
    AddSounding("CPT", {{"1", "4"}, {"2", "5"}, {"3", "7"}});
    Options().SetArangeHorizontal(true);
    // With the automatic width off, each arranged series takes the user width, so the needed width
    // is plainly count times width.
    Options().SetAutoHorizontalWide(false);
    Options().SetUserHorizontalWide(2000);
    // Six series of 2000 need 12000, over the limit of 10000. All may show the same sequence
    // because the width depends on their number, not on their data.
    for (int i = 0; i < 6; ++i)
        ShowSerie(i, "CPT");
    CalculateAll();
    EXPECT_EQ(Seq->UsedArangedSeriesCount, 6);
    EXPECT_EQ(Seq->Runtime.CalcError, 9) << "12000 is beyond 10000";
    EXPECT_FALSE(Seq->Runtime.CalcOK);
    EXPECT_EQ(Problem().TheProblem, 1310);
    EXPECT_EQ(Problem().TheLoesung, 1311);

    // Three of 300 fit.
    while (Series().SerieCount() > 3)
        Serie(3).RemoveFromCollection();
    Options().SetUserHorizontalWide(300);
    CalculateAll();
    EXPECT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    // Three series of 300 make 900, so the calculation overwrites the width of 600 given in SetUp.
    EXPECT_EQ(Seq->Basic()->XWide(), 900);

    // Every series empty and empty series not drawn: nothing to arrange
    // when the empty diagram is prepared.
    for (int i = 0; i < 3; ++i)
        ShowSerie(i, "NONE");
    Options().SetDrawEmptySeries(false);
    // Drawing without data must be on, or the calculation would not get as far as arranging an
    // empty diagram, the step that gives code 12.
    Seq->SOParams()->Layout()->Gitter()->SetDrawWithOutData(true);
    CalculateAll();
    EXPECT_TRUE(Seq->CheckDrawWithOutData());
    EXPECT_EQ(Seq->Runtime.CalcError, 12);
    EXPECT_FALSE(Seq->Runtime.CalcOK);
    // Code 12 is reported to the user under the same number as a column without any series.
    EXPECT_EQ(Problem().TheProblem, 1306);
}

TEST_F(DrawDataSequence, AMiniTableThatDoesNotFitAndTheBaseOffsets)
{
    AddSounding("CPT", {{"1", "4"}, {"2", "5"}, {"3", "7"}});
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT");
    // A curve with its values written beside it needs room for the depth axis and for the numbers,
    // which makes the narrow width below fail.
    serie.Graphic()->SetDrawType(dsqdt_Curve);
    serie.Graphic()->Tabelle()->SetDrawValues(true);
    Seq->GetMainValueAxisParams()->SetUserAbstCMM(0);
    CalculateAll();
    // The good result comes first, so the code 5 that follows is due to the narrowing alone.
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    // Narrowed below the base offset and the widest single value.
    Seq->Basic()->SetXWide(100);
    // The preparation is called directly because a whole calculation could set the width anew. Its
    // result is the error code itself.
    EXPECT_EQ(int(Seq->PrepareCalculation(TWO_System::CreatePage(2100, 2970))), 5);
    EXPECT_GT(Seq->WertWide, 20);

    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TYClass_DepthAxis& depth = *Seq->SOParams()->TiefenAchse();
    depth.Darstellung()->TopLeft()->MainTick()->SetTickLength(30);
    depth.Darstellung()->TopLeft()->HelpTick()->SetTickLength(12);
    qint32 w = 0, h = 0;
    // The expected size is measured with the same font and page as in the column, so the test
    // holds whatever fonts the machine has.
    GetTextExtend(*depth.Beschriftung()->Schriftart(), world, QStringLiteral("888.00"), w, h);
    ASSERT_GT(w, 0);
    // Only the longer of the two ticks counts: 30 and not 30 + 12, then 10 as a margin beside the
    // label width.
    EXPECT_EQ(Seq->CalculateBasePX(world), w + 30 + 10);
    serie.Graphic()->SetDrawType(dsqdt_table);
    EXPECT_EQ(Seq->CalculateBasePX(world), 0) << "a table has no depth axis";

    TYClass_ValueAxis& values = *Seq->SOParams()->ParameterAchse();
    values.Darstellung()->TopLeft()->MainTick()->SetTickLength(25);
    // Here the helper tick is the longer one, unlike on the depth axis above, so the two axes
    // together show that the larger length is taken whichever tick has it.
    values.Darstellung()->TopLeft()->HelpTick()->SetTickLength(40);
    qint32 cw = 0, ch = 0, lw = 0, lh = 0;
    GetTextExtend(*Seq->SOParams()->Layout()->SeqCaption()->Schriftart(), world, QStringLiteral("Wq"), cw,
                  ch);
    GetTextExtend(*values.Beschriftung()->Schriftart(), world, QStringLiteral("8"), lw, lh);
    // From the outside in: caption height, a gap of 20, label height, the longer tick with 40, and
    // a margin of 10.
    EXPECT_EQ(Seq->CalculateBasePY(world), ch + 20 + lh + 40 + 10);
    // The call also stores the caption height it measured, in place of the starting value 20.
    EXPECT_EQ(Seq->CaptionPlaceHigh, ch);
}

TEST_F(DrawDataSequence, OneValueIsTheSingleValueProblem)
{
    AddSounding("CPT", {{"2", "4"}});
    ShowSerie(0, "CPT").Graphic()->SetDrawType(dsqdt_Curve);
    CalculateAll();
    ASSERT_TRUE(Seq->HasPict());
    // A curve needs two points to draw a line, so one value loads and gives a picture but fails
    // the calculation with code 8.
    EXPECT_EQ(Seq->Runtime.CalcError, 8);
    EXPECT_EQ(Problem().TheProblem, 1308);
    // A table shows the single value.
    Serie(0).Graphic()->SetDrawType(dsqdt_table);
    CalculateAll();
    EXPECT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    // Only the draw type changes back; without a new data pass the pictures stay, so the reports
    // below are made for a column that has data.
    Serie(0).Graphic()->SetDrawType(dsqdt_Curve);
    ASSERT_TRUE(Seq->HasPict());
    // Other codes leave the frame-object report of the base as it is.
    TYL_ProblemInfo frame;
    // What the base reports depends on the frame, so it is read first and serves as the expected
    // result for code 4.
    Seq->GetProblemInfoFrameObjects(frame);
    for (const auto& [error, problem, hint] :
         {std::tuple{2, 1307, 1188}, std::tuple{8, 1308, 1309}, std::tuple{9, 1310, 1311},
          std::tuple{4, int(frame.TheProblem), int(frame.TheLoesung)}}) {
        // The state is set by hand, so each code can be checked without building a drawing that
        // leads to it.
        Seq->Runtime.CalcOK = false;
        Seq->Runtime.CalcError = quint8(error);
        EXPECT_EQ(Problem().TheProblem, problem) << error;
        EXPECT_EQ(Problem().TheLoesung, hint) << error;
    }
}

TEST_F(DrawDataSequence, SumAndThicknessAndMinimalWidth)
{
    qint32 wide = 0;
    double from = -1, to = -1;
    // Before any data the call returns 0 but still sets the width: 20 is raised to the minimum of
    // 50, and -1 asks for the default of 500.
    EXPECT_EQ(Seq->GetMinElWide(20, wide, from, to), 0) << "no pictures";
    EXPECT_EQ(wide, 50);
    Seq->GetMinElWide(-1, wide, from, to);
    EXPECT_EQ(wide, 500);

    AddSounding("CPT", {{"2", "4"}, {"5", "6"}});
    ShowSerie(0, "CPT");
    Scale()->SetStartOnDataSequence(true);
    Scale()->SetAutoRange(false);
    Scale()->SetRangeFrom(0);
    Scale()->SetRangeTo(5);
    Seq->CreateElementPictures();
    // The data pass moved the range to the data; start at 0 again.
    Scale()->SetRangeFrom(0);
    double sum = 0, thickest = 0;
    Seq->GetSumAndMae(sum, thickest);
    // The pictures 0-2 and 2-5 are 2 and 3 thick, which gives the sum 5 and the greatest thickness
    // 3.
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(thickest, 3);
    // With data the result turns to 1. A width of 700 is above the minimum and stays, and the
    // depths 0 and 5 are the range as set.
    EXPECT_EQ(Seq->GetMinElWide(700, wide, from, to), 1);
    EXPECT_EQ(wide, 700);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 5);
}

TEST_F(DrawDataSequence, MeasurementAndQuerySourcesGoThroughTheInstalledBuilders)
{
    // Stands in for the installed builders and logs each call, so the test sees which of the two
    // was asked and with what.
    struct TFakeSources : IQuarvoDataSeqValueSources {
        void MakeMesSondi(TYClass_QuarvoObject*, const QString& AParamName, const QString&, const QString&,
                          const QString&, const QString&, TSV_DataSequenceSource ASource,
                          const QStringList& AINVIDList, const QStringList& ADataTypes,
                          const TYClass_PreSelection*, quint8, TYClass_Table& ADestTable,
                          const TYClass_MesdataInvidList*, QStringList&) override
        {
            Calls << QStringLiteral("mes %1 %2 %3 %4")
                         .arg(AParamName)
                         .arg(int(ASource))
                         .arg(AINVIDList.join(','), ADataTypes.join(','));
            // The rows go straight into the destination table under the two row fields, the form
            // in which the column then reads them.
            for (const auto& [d, v] : {std::pair{"1", "3"}, std::pair{"2", "8"}}) {
                TYClass_Record* r = ADestTable.AppendRecord();
                r->SetValue(kDataSeqRowDepth, QString::fromLatin1(d));
                r->SetValue(kDataSeqRowValue, QString::fromLatin1(v));
            }
        }
        void MakeQuerySondi(TYClass_QuarvoObject*, TYClass_YQSingleQuery*, quint8, const QString&,
                            const QString&, const QString&, const QString&, const QString&,
                            TSV_DataSequenceSource, const TYClass_PreSelection*, const TYClass_LegendMacros*,
                            TYClass_Table&) override
        {
            // A query call adds an entry too, so taking the wrong way would change the logged text
            // or the number of calls.
            Calls << QStringLiteral("query");
        }
        QStringList Calls;
    };
    ShowSerie(0, "-:  W01:PH");
    // None installed: no values.
    Seq->CreateElementPictures();
    EXPECT_FALSE(Seq->HasPict());

    TFakeSources fake;
    SetQuarvoDataSeqValueSources(&fake);
    Seq->CreateElementPictures();
    // The installed pointer refers to a local object. It is taken out before the first fatal
    // check, which could leave the test early and let a dangling pointer reach later tests.
    SetQuarvoDataSeqValueSources(nullptr);
    ASSERT_EQ(fake.Calls.size(), 1);
    // Only the start and the end of the text are compared, since the ID list between them depends
    // on the fixture.
    EXPECT_TRUE(fake.Calls[0].startsWith(QStringLiteral("mes -:  W01:PH 5 "))) << fake.Calls[0].toStdString();
    EXPECT_TRUE(fake.Calls[0].endsWith(QStringLiteral(" W01"))) << "the data type of the parameter";
    // The two rows of the fake pass through the same picture building as stored sequences: depths
    // 1 and 2 become 0-1 and 1-2.
    EXPECT_EQ(Pictures(), (QStringList{"0-1=3", "1-2=8"}));
}

TEST_F(DrawDataSequence, ACancelKeepsTheObjectsLoadedSoFar)
{
    RegisterQuarvoClass<TYTest_DataSeqMFrame>(321);
    auto* frame = Graphic->AddElement<TYTest_DataSeqMFrame>();
    frame->SetElementPosition(0, 0, 2100, 2970);
    frame->UseScale();
    for (int i = 0; i < 3; ++i) {
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BORD");
        TYClass_Table* table = object->DATASEQ_CreateNew(QStringLiteral("CPT"));
        ASSERT_NE(table, nullptr);
        // The first object starts with 10 and the others with 20, so the value tells later which
        // object was kept.
        Row(*table, {{"SNDID", "1"}, {"DEPTH", "1"}, {"SNDVALUE", i == 0 ? "10" : "20"}});
        Row(*table, {{"SNDID", "1"}, {"DEPTH", "2"}, {"SNDVALUE", "30"}});
        auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The location moves into its wrapper and the wrapper into the frame, so no local pointer
        // holds on to it.
        loaded->SetLoadedObject(std::move(object));
        frame->Objects.push_back(std::move(loaded));
    }
    auto* seq = frame->AddChild<TYClass_DrawDataSequence>();
    TYClass_DataSeqSerie& serie = *seq->Series()->Serie(0);
    serie.ParamDef()->SetParamName(QStringLiteral("CPT"));
    serie.ParamDef()->SetMFrameObjIndex(0);
    // The series shows all objects although its own index is 0. MFrameGetUsedObjects below still
    // lists just that index.
    ASSERT_TRUE(serie.ShowAllMFrameObjects());
    EXPECT_TRUE(seq->INFO_ElementDrawAllMFrameSeries());
    QList<qint32> used;
    seq->MFrameGetUsedObjects(used);
    EXPECT_EQ(used, QList<qint32>{0});

    RecordingActionWindow window;
    seq->CreateElementPictures();
    EXPECT_EQ(serie.SeriesData().ObjectDataCount(), 3) << "every object without a cancel";
    // The first text announces the recalculation and is skipped; one text for each object follows,
    // in frame order.
    EXPECT_EQ(window.Texts.mid(1), (QStringList{"B1", "B2", "B3"}));
    // The texts: the recalculation, the first object, the second one (cancel).
    window.CancelAfter = 3;
    window.Texts.clear();
    seq->CreateElementPictures();
    // The cancel comes while the second object is announced, so that one leaves no entry behind
    // and the first stays complete.
    ASSERT_EQ(serie.SeriesData().ObjectDataCount(), 1);
    const TDataSequenceObjectData& first = *serie.SeriesData().ObjectDataAt(0);
    ASSERT_EQ(first.Loaded().GetRecordCount(), 2);
    EXPECT_EQ(first.Loaded().GetRecord(0)->GetValue(kDataSeqRowValue), QStringLiteral("10"));
    EXPECT_TRUE(seq->HasPict()) << "the loaded object's pictures are built";
    // Starts and stops must match after the cancelled pass too, or the progress window would stay
    // open.
    EXPECT_EQ(window.Starts, window.Stops);
}

TEST_F(DrawDataSequence, AChartLegendGoesToTheLinkedChartOnly)
{
    struct TFakeLegend : IQuarvoDataSeqChartLegend {
        void CalculateLegend(TYClass_GraphicElementar& AChart, qint32 AChartSerie,
                             const TSVO_DataSeqPics& AMasterPics) override
        {
            // Logs the chart's name, the series number and the number of pictures, which is enough
            // to tell who got the legend and from what data.
            Calls << QStringLiteral("%1 %2 %3")
                         .arg(AChart.ElementName())
                         .arg(AChartSerie)
                         .arg(AMasterPics.Count());
        }
        QStringList Calls;
    };
    AddSounding("CPT", {{"1", "4"}, {"2", "5"}});
    TYClass_DataSeqCurveLegend* legend = ShowSerie(0, "CPT").Graphic()->Curve()->CurveLegend();
    Serie(0).Graphic()->SetDrawType(dsqdt_Curve);
    legend->SetUseLegend(true);
    legend->SetColorLegendType(tclt_chart);
    legend->SetChartName(QStringLiteral("Chart"));
    legend->SetChartSerie(2);
    EXPECT_EQ(Seq->GetLink_LinkToName(), QStringLiteral("Chart"));
    // An empty name must match nothing, or an element without a name would count as linked.
    EXPECT_FALSE(Seq->Link_IsLinkedTo(QString()));
    auto* chart = Frame->AddChild<TYTest_RectElement>();
    chart->Basic()->SetElementName(QStringLiteral("Chart"));
    TFakeLegend fake;
    SetQuarvoDataSeqChartLegend(&fake);
    // An element of another kind under the chart's name gets nothing.
    Seq->CreateElementPictures();
    EXPECT_TRUE(fake.Calls.isEmpty());
    // Only the kind changes while name and link stay, so the call that now comes is due to the
    // kind alone.
    chart->Basic()->SetIdent(kYLOT_DrawGDChart);
    Seq->CreateElementPictures();
    SetQuarvoDataSeqChartLegend(nullptr);
    // The series set as 2 arrives as 1, counted from zero; the last 2 is the number of pictures.
    EXPECT_EQ(fake.Calls, QStringList{QStringLiteral("Chart 1 2")});
}

TEST_F(DrawDataSequence, TheProgressShowsRecalculation)
{
    AddSounding("CPT", {{"1", "4"}, {"2", "5"}});
    ShowSerie(0, "CPT");
    RecordingActionWindow window;
    Seq->CreateElementPictures();
    // Reading with value() gives a default for an empty list, so a missing text fails the
    // comparison instead of ending the program.
    EXPECT_EQ(window.Captions.value(0), 1098u);
    EXPECT_EQ(window.Texts.value(0), GetResString(1494));
    EXPECT_EQ(window.Starts, window.Stops);
}

}  // namespace
