/*
 * Drives a curve's bands and the events that check values against them, and compares what comes
 * out with fixed expectations. The fixture keeps one root collection of events; a check hands it a
 * value with its limits, the collection calls back for what fires, and the callback appends to a
 * log that the test reads. Further tests look at a band's tables, at the defaults that bands and
 * events take from their owner, at a round trip through XML, at tree children and at display
 * names.
 */
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"

#include <cmath>
#include <limits>

namespace {

// A trend line's stand-in: bands and events as plain items. The other
// owners are the real classes, whose class IDs decide the defaults.
#define CurveOwnerStandIn_ITEMS(X) X(COLLECTION, TY_Quarvo, "Items")
// The item collection accepts plain TY_Quarvo, so the same object can hold bands and events side
// by side.
class CurveOwnerStandIn : public TY_Quarvo {
    QUARVO_CLASS(CurveOwnerStandIn, TY_Quarvo)
    QUARVO_ITEMS(CurveOwnerStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(CurveOwnerStandIn)
QUARVO_ITEMS_IMPL(CurveOwnerStandIn)

struct Fired {
    // The fields stand in the order of the callback's arguments, because the callback fills the
    // struct with a braced list.
    TValueCheckType Type;
    qint32 SMPID;
    QString DatTyp;
    QStringList Values;
};

class CurveBands : public ChartsTest {
protected:
    CurveBands()
    {
        RegisterQuarvoClass<CurveOwnerStandIn>(60400);
        Events = TY_Quarvo::CreateRoot<TYClass_RegressionMesValueEvents>();
        // The callback only appends, so a test that counts entries has to clear the log first. It
        // captures this and must not be called after the fixture is gone.
        OnCheck = [this](TValueCheckType t, qint32 id, const QString& d, const QStringList& v) {
            Log.push_back({t, id, d, v});
        };
    }
    // Adds an event that writes CHECK=HI to data type GWL, or one with no action at all. The event
    // belongs to the collection; do not use the returned pointer after Events->Clear().
    TYClass_RegressionMesValueEvent* Event(TEventTrigger ATrigger, bool AWithAction = true)
    {
        auto* e = Events->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        e->SetEventTrigger(ATrigger);
        e->SetEventDestDataType(QStringLiteral("GWL"));
        if (AWithAction) {
            auto* a = e->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
            a->SetEventDestField(QStringLiteral("CHECK"));
            a->SetEventValue(QStringLiteral("HI"));
        }
        return e;
    }
    // The tolerance band 1 around the generator value 10.
    std::vector<TValueCheckType> Check(double AValue, bool AHigh = true, bool ALow = true)
    {
        Log.clear();
        // The high flag stands before the callback and the low flag after it, while the limits
        // follow as low, then high. Swapping either pair still compiles.
        Events->CheckAndFireEvents(7, AHigh, OnCheck, ALow, 9, 11, AValue);
        std::vector<TValueCheckType> types;
        for (const Fired& f : Log)
            types.push_back(f.Type);
        return types;
    }

    QuarvoPtr<TYClass_RegressionMesValueEvents> Events;
    TValueCheckEvent OnCheck;
    std::vector<Fired> Log;
};

using Types = std::vector<TValueCheckType>;

TEST_F(CurveBands, BandEventsFireOnlyOnStrictViolationsOfTheCheckedBands)
{
    // One event with this trigger answers on both sides: 11.5 lies above 11 and gives cvt_ToHigh,
    // 8.5 lies below 9 and gives cvt_ToLow.
    Event(mvet_OnExceedOrBelow);
    EXPECT_EQ(Check(11.5), Types{cvt_ToHigh});
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].SMPID, 7);
    EXPECT_EQ(Log[0].DatTyp, QStringLiteral("GWL"));
    EXPECT_EQ(Log[0].Values, QStringList{QStringLiteral("CHECK=HI")});
    // A value exactly on the limit still belongs to the band.
    EXPECT_EQ(Check(11), Types{});
    EXPECT_EQ(Check(8.5), Types{cvt_ToLow});
    // The value lies below 9, but the low side is switched off, so nothing is reported.
    EXPECT_EQ(Check(8.5, true, false), Types{});
    EXPECT_EQ(Check(10), Types{});

    struct Case {
        TEventTrigger Trigger;
        double Value;
        bool High, Low;
        Types Expected;
    };
    // A good value needs both sides switched on and a value strictly between the limits: 10 fires
    // with both flags, but not with one of them, and 11 does not fire at all.
    const Case cases[] = {
        {mvet_OnExceed, 11.5, true, true, {cvt_ToHigh}},
        {mvet_OnExceed, 11, true, true, {}},
        {mvet_OnExceed, 11.5, false, true, {}},
        {mvet_OnExceed, 8, true, true, {}},
        {mvet_OnBelow, 8, true, true, {cvt_ToLow}},
        {mvet_OnBelow, 9, true, true, {}},
        {mvet_OnBelow, 8, true, false, {}},
        {mvet_OnGoodValue, 10, true, true, {cvt_GoodVal}},
        {mvet_OnGoodValue, 11, true, true, {}},
        {mvet_OnGoodValue, 10, true, false, {}},
        {mvet_OnGoodValue, 10, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Trigger) << " " << c.Value << " " << c.High << c.Low);
        // Leaves just the event of the current case. The OnExceedOrBelow event from above, for
        // instance, would report cvt_ToLow at 8, where the OnExceed case expects nothing.
        Events->Clear();
        Event(c.Trigger);
        EXPECT_EQ(Check(c.Value, c.High, c.Low), c.Expected);
    }
}

TEST_F(CurveBands, MissingValuesAndEventsWithoutActionsFireNothing)
{
    // Every ordered comparison with NaN is false. A good-value test written as "not above and not
    // below" would therefore accept it, which is why that trigger is among the three.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Event(mvet_OnExceed);
    Event(mvet_OnGoodValue);
    Event(mvet_OnExceedOrBelow);
    EXPECT_EQ(Check(nan), Types{});
    // A band value that is no number fires nothing either.
    Log.clear();
    Events->CheckAndFireEvents(7, true, OnCheck, true, nan, nan, 12);
    EXPECT_TRUE(Log.empty());
    // This overload takes one limit instead of a band: the 5 is the limit and the NaN is the
    // value.
    Events->CheckAndFireEvents(7, OnCheck, 5, nan);
    EXPECT_TRUE(Log.empty());
    // Without a callback nothing is asked.
    Events->CheckAndFireEvents(7, true, TValueCheckEvent(), true, 9, 11, 12);

    Events->Clear();
    // The value 50 is far above 11, so only the lack of a field action can keep this event silent.
    Event(mvet_OnExceed, false);
    EXPECT_EQ(Check(50), Types{});
}

TEST_F(CurveBands, LimitEventsKnowOnlyExceedingAndFallingBelow)
{
    // All four triggers are present at once, yet each violation below must give a single entry,
    // and the value on the limit must give none, not even a good value.
    Event(mvet_OnExceed);
    Event(mvet_OnBelow);
    Event(mvet_OnExceedOrBelow);
    Event(mvet_OnGoodValue);
    // Does the work of Check for the overload with one limit, which takes the id, the callback,
    // the limit and the value.
    const auto limit = [this](double AValue) {
        Log.clear();
        Events->CheckAndFireEvents(3, OnCheck, 5, AValue);
        Types types;
        for (const Fired& f : Log)
            types.push_back(f.Type);
        return types;
    };
    EXPECT_EQ(limit(6), Types{cvt_ToHigh});
    EXPECT_EQ(limit(4), Types{cvt_ToLow});
    EXPECT_EQ(limit(5), Types{});
}

TEST_F(CurveBands, ABandShowsOnlyTheTablesOfItsLevelTypeAndClearsThem)
{
    auto results = TY_Quarvo::CreateRoot<TYClass_CurveVisualResults>();
    auto* band = results->AddClassToCollection<TYClass_CurveVisualResult>();
    EXPECT_EQ(band->GetUserClassName(), QStringLiteral("untitled"));
    EXPECT_TRUE(band->ShowLine());
    EXPECT_FALSE(band->ShowSymbol());
    EXPECT_TRUE(band->ShowInLegend());
    EXPECT_EQ(band->LevelType(), tlt_BothBand);
    ASSERT_NE(band->TABLE_LowBand(), nullptr);
    // This row has to be gone at the end of the test, although the low table cannot be reached
    // through its accessor while the level type is tlt_HighBand.
    band->TABLE_LowBand()->AppendRecord()->SetValueReal(0, 1);
    band->SetLevelType(tlt_HighBand);
    EXPECT_EQ(band->TABLE_LowBand(), nullptr);
    ASSERT_NE(band->TABLE_HighBand(), nullptr);
    TYClass_Record* r = band->TABLE_HighBand()->AppendRecord();
    r->SetValueReal(0, 45010);
    r->SetValueReal(1, 2);
    // The span comes first and the start second: x = 45010 becomes (45010 - 45000) / 20 = 0.5.
    results->NormiereDisplayXResults(20, 45000);
    EXPECT_DOUBLE_EQ(band->TABLE_HighBand()->GetRecord(0)->GetValueReal(0), 0.5);
    band->SetLevelValue(0.9);
    EXPECT_EQ(band->GetSortValue().ToDouble(), 0.9);
    band->SetDisplayName(QStringLiteral("95 %"));
    EXPECT_EQ(band->GetUserClassName(), QStringLiteral("95 %"));
    results->ClearDisplays();
    EXPECT_EQ(band->TABLE_HighBand()->GetRecordCount(), 0);
    // Switching back makes the low table reachable again, which shows that its row did not survive
    // the clearing.
    band->SetLevelType(tlt_BothBand);
    EXPECT_EQ(band->TABLE_LowBand()->GetRecordCount(), 0);
    EXPECT_EQ(results->GetUserClassName(), QStringLiteral("Confining bands"));
}

TEST_F(CurveBands, NewAndOldBandsAndEventsTakeTheDefaultsOfTheirOwner)
{
    // Where each owner keeps its bands and events (a checked fixed line has
    // no bands).
    using Holder = std::function<TY_Quarvo*(TY_Quarvo&)>;
    const Holder items = [](TY_Quarvo& o) { return &o; };
    struct Case {
        const char* Owner;
        QuarvoPtr<TY_Quarvo> Object;
        Holder Bands, Events;
        double Level;
        TCalculationMode Mode;
        TEventTrigger Trigger;
    };
    // The generator differs with level 1 and a tolerance band, the checked fixed line with the
    // trigger mvet_OnExceed. The fixed line has no band holder, so its level and mode are never
    // compared.
    Case cases[] = {
        {"regression", TY_Quarvo::CreateRoot<TYClass_YDTimeLineRegression>(),
         [](TY_Quarvo& o) { return QuarvoCast<TYClass_YDTimeLineRegression>(&o)->CurveVisualResults(); },
         [](TY_Quarvo& o) {
             return QuarvoCast<TYClass_YDTimeLineRegression>(&o)
                 ->CurveVisualResults()
                 ->ResultAt(0)
                 ->MesValueEvents();
         },
         0.95, clm_ConfidenceDovelkamera, mvet_OnExceedOrBelow},
        {"generator", TY_Quarvo::CreateRoot<TYClass_YDTimeLineGenerator>(),
         [](TY_Quarvo& o) { return QuarvoCast<TYClass_YDTimeLineGenerator>(&o)->CurveVisualResults(); },
         [](TY_Quarvo& o) {
             return QuarvoCast<TYClass_YDTimeLineGenerator>(&o)
                 ->CurveVisualResults()
                 ->ResultAt(0)
                 ->MesValueEvents();
         },
         1, clm_ToleranceBand, mvet_OnExceedOrBelow},
        {"checked fixed line", TY_Quarvo::CreateRoot<TYClass_YDTimeLineCheckedFixedLine>(), nullptr,
         [](TY_Quarvo& o) { return QuarvoCast<TYClass_YDTimeLineCheckedFixedLine>(&o)->MesValueEvents(); },
         0.95, clm_ConfidenceBand, mvet_OnExceed},
        {"trend line", TY_Quarvo::CreateRoot<CurveOwnerStandIn>(), items, items, 0.95, clm_ConfidenceBand,
         mvet_OnExceedOrBelow},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Owner);
        // An empty std::function tests as false, which skips the band checks for the checked fixed
        // line.
        if (c.Bands) {
            // The band must be added before the event: for the regression and the generator, the
            // event holder goes through ResultAt(0), which is this band.
            auto* band = c.Bands(*c.Object)->AddClassToCollection<TYClass_CurveVisualResult>();
            EXPECT_EQ(band->LevelValue(), c.Level);
            EXPECT_EQ(band->CalculationMode(), c.Mode);
        }
        auto* event = c.Events(*c.Object)->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        EXPECT_EQ(event->EventTrigger(), c.Trigger);
        if (!c.Bands) continue;

        // A stored band keeps its level; one from before the level existed
        // gets its owner's.
        auto* band = dynamic_cast<TYClass_CurveVisualResult*>(c.Bands(*c.Object)->CollectionItemClass(0));
        // Level 0.8 and the prediction band differ from every default in the table, so a reload
        // that fell back to a default would be noticed.
        band->SetLevelValue(0.8);
        band->SetCalculationMode(clm_PredictionBand);
        const QString xml = c.Object->SaveToClassXMLString();
        auto reloaded = TY_Quarvo::Create(c.Object->ClassType());
        reloaded->LoadFromClassXMLString(xml);
        auto* kept = dynamic_cast<TYClass_CurveVisualResult*>(c.Bands(*reloaded)->CollectionItemClass(0));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->LevelValue(), 0.8);
        EXPECT_EQ(kept->CalculationMode(), clm_PredictionBand);

        QString old = xml;
        // The level is the band's real property 6.
        old.remove(QStringLiteral(" P06FL=\"0.8\""));
        // If the attribute were written differently, nothing would be removed and the lines below
        // would load the current form instead of the old one.
        ASSERT_NE(old, xml);
        auto fromOld = TY_Quarvo::Create(c.Object->ClassType());
        fromOld->LoadFromClassXMLString(old);
        auto* aged = dynamic_cast<TYClass_CurveVisualResult*>(c.Bands(*fromOld)->CollectionItemClass(0));
        ASSERT_NE(aged, nullptr);
        EXPECT_EQ(aged->LevelValue(), c.Level);
        // The stored mode was still in the XML, yet without a level the mode also goes back to the
        // owner's default instead of staying clm_PredictionBand.
        EXPECT_EQ(aged->CalculationMode(), c.Mode);
    }
}

TEST_F(CurveBands, TheTreeShowsTheStylesInUseAndTheEventsOnlyWhereTheyAreChecked)
{
    auto regression = TY_Quarvo::CreateRoot<TYClass_YDTimeLineRegression>();
    auto* band = regression->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    EXPECT_EQ(band->TreeChildren(),
              (TLogTreeChildren{{band->CurveLine(), true}, {band->MesValueEvents(), false}}));
    // With the line off and the symbol on, the style entry changes, while the events entry stays
    // in second place.
    band->SetShowLine(false);
    band->SetShowSymbol(true);
    EXPECT_EQ(band->TreeChildren(),
              (TLogTreeChildren{{band->CurveSymbol(), true}, {band->MesValueEvents(), false}}));
    auto trend = TY_Quarvo::CreateRoot<CurveOwnerStandIn>();
    auto* trendBand = trend->AddClassToCollection<TYClass_CurveVisualResult>();
    EXPECT_EQ(trendBand->TreeChildren(), (TLogTreeChildren{{trendBand->CurveLine(), true}}));
}

TEST_F(CurveBands, NamesOfEventsAndTheirFieldActions)
{
    TYClass_RegressionMesValueEvent* e = Event(mvet_OnExceed);
    EXPECT_EQ(e->GetUserClassName(), QStringLiteral("Event"));
    EXPECT_EQ(Events->GetUserClassName(), QStringLiteral("Events"));
    EXPECT_EQ(e->EventFieldActions()->GetUserClassName(), QStringLiteral("Data fields"));
    TYClass_EventFieldAction* a = e->EventFieldActions()->ActionAt(0);
    EXPECT_EQ(a->GetUserClassName(), QStringLiteral("CHECK --> HI"));
    a->SetEventValue(QString());
    EXPECT_EQ(a->GetUserClassName(), QStringLiteral("Data field"));
    // The old entry must disappear, since the call replaces the list instead of adding to it.
    QStringList list{QStringLiteral("stale")};
    e->PrepareFieldValueList(list);
    // An empty value still yields an entry, "CHECK=", even though the action's name has fallen
    // back to "Data field".
    EXPECT_EQ(list, QStringList{QStringLiteral("CHECK=")});
}

}  // namespace
