/*
 * Drives the quick-view settings of a graphic document from the stored class list to the elements
 * that use them. A test attaches handlers, offers class IDs and then refreshes, which builds the
 * run-time instances that it reads, changes and sends back to the handlers. Handlers and offers
 * have to come before the refresh, because an instance that nothing handles is dropped while the
 * list is built. The portal tests share one fixture with four settings and feed them text lines,
 * while the date tests swap the global today or now function and restore it through a destructor.
 * The remaining tests pin the class table, the defaults and the class IDs.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/quickview/QuickViewTestFixture_test.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

QUARVO_CLASS_IMPL(TYTestQV_Handler)

namespace {

const QString kText = QStringLiteral("TYClass_QVC_TextSelElement");
const QString kVerScale = QStringLiteral("TYClass_QVC_ScaleParamsVerScale");

TEST_F(QuickViewTest, OnlyRegisteredAndHandledClassesGetAnInstanceAndTheStoredListKeepsAll)
{
    // The handler claims classes by their class names, so of the four offers below just 499 can
    // end with an instance.
    AddHandler({kText});
    Offer(9999);  // not registered
    Offer(447);   // vertical scale: nothing handles it
    Offer(499);
    Offer(499);  // a stored duplicate
    // Each stored ID passes three hurdles in turn: 9999 falls at the registry lookup, 447 at the
    // search for a handler, and the second 499 at the check for IDs already met. That leaves one
    // instance from four entries.
    GraphicQuickView(*Doc).QView_RefreshClasses();
    EXPECT_EQ(ConfigNames(), QStringList{kText}) << "each handled class once";
    ASSERT_EQ(Classes().Count(), 4);
    EXPECT_EQ(Classes().ClassAt(0)->QVClassID(), 9999);
    EXPECT_EQ(Classes().ClassAt(1)->QVClassID(), 447);
    // An entry whose ID no class is registered for still has to answer, since the stored list
    // keeps it: the name is then "unknown" and the image index -1.
    EXPECT_EQ(Classes().ClassAt(0)->GetUserClassName(), QStringLiteral("unknown"));
    EXPECT_EQ(Classes().ClassAt(0)->GetImageIndex(), -1);
    EXPECT_EQ(Classes().ClassAt(2)->GetUserClassName(), QStringLiteral("Content for text elements"));

    // The instances are not stored: a saved and loaded layout has the list only.
    const QuarvoPtr<TYClass_Graphic> back = Loaded(Bytes(*Doc));
    TYClass_GraphicQVConfig* config = QViewConfig(*back);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GraphicQVClasses()->Count(), 4);
    EXPECT_EQ(config->QVConfigs()->Count(), 0);
    // The calculation refreshes them (the test handler's classes are not stored).
    auto* handler = dynamic_cast<TYTestQV_Handler*>(back->GraphicObjects()->ElementAt(0));
    ASSERT_NE(handler, nullptr);
    // The names have to be set before the calculation runs. A handler with an empty list claims
    // nothing, and the refresh would again end with no instance.
    handler->Handles = {kText};
    // The loaded list still holds 9999, 447, 499 and 499, so the refresh inside the calculation
    // sorts it out just as the first one did and again ends with one instance.
    back->CALC_Initialization();
    EXPECT_EQ(config->QVConfigs()->Count(), 1);
}

// Covers the two different walks over the handlers: QView_PrepareClass returns at the first one
// whose preparation answers true, while QView_DoPropChange goes on through the whole element list.
TEST_F(QuickViewTest, PreparingTakesTheFirstHandlerThatAnswersButChangesReachEvery)
{
    TYTestQV_Handler* first = AddHandler({kText});
    TYTestQV_Handler* second = AddHandler({kText});
    TYTestQV_Handler* third = AddHandler({kText});
    // Declining has to pass the instance on to the next handler. The first is therefore asked
    // once, the second fills in the text and ends the walk, and the third is not reached.
    first->PrepareAnswer = false;
    second->OnPrepare = [](TY_Quarvo* C) { C->SetPVString(2, QStringLiteral("from the second")); };
    Offer(499);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    ASSERT_EQ(Configs().Count(), 1);
    auto* config = dynamic_cast<TYClass_QVC_TextSelElement*>(Configs().AtQuarvo(0));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Text(), QStringLiteral("from the second"));
    EXPECT_EQ(first->Prepared, 1);
    EXPECT_EQ(third->Prepared, 0) << "preparing stops at the first true answer";
    // The handler the frames see is the first in the enumeration.
    EXPECT_EQ(config->GetFrameInfoHandler(), first);

    // The instance is neither a selection, coordinates nor the site plan scale, so it takes the
    // general path, in which each element that handles the class gets the change once.
    GraphicQuickView(*Doc).QView_DoPropChange(config, 202);
    EXPECT_EQ(first->Changes, 1);
    EXPECT_EQ(second->Changes, 1);
    EXPECT_EQ(third->Changes, 1);
    // A changed page: SetNewPage, and the document is not bad afterwards.
    Doc->GraphicPage()->PageParams()->SetPageSizeX(2970);
    // The code 263 is dealt with ahead of any look at the instance, so the handlers' counters stay
    // at 1 even though a setting is passed along.
    GraphicQuickView(*Doc).QView_DoPropChange(config, 263);
    EXPECT_FALSE(Doc->IsBadGraph);
    EXPECT_EQ(Doc->GraphicPage()->PageParams()->OldPageSizeX, 2970) << "SetNewPage ran";
    EXPECT_EQ(first->Changes, 1) << "the page change does not look at the setting";
    // Every instance to the graphic: the change reaches the handlers again.
    GraphicQuickView(*Doc).QView_AllParamsToGraphic();
    // There is one instance in the list, so sending all of them adds exactly one change for each
    // handler: 1 becomes 2.
    EXPECT_EQ(first->Changes, 2);
    EXPECT_EQ(third->Changes, 2);
}

TEST_F(QuickViewTest, PreparingTheQuickLayoutResetsTheSelectionAndMakesAThumbnail)
{
    TYTestQV_Handler* element = AddHandler({kText});
    // An element is selected first so that the null selection checked below can come from nothing
    // but the reset at the start of QView_PrepareGraphic.
    GraphicEditing(*Doc).SetG4_SelectedElement(element);
    Offer(499);
    GraphicQuickView(*Doc).QView_PrepareGraphic();
    EXPECT_TRUE(Doc->IsQuickLayout());
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), nullptr);
    EXPECT_FALSE(Doc->ThumbBitmap.isNull());
    EXPECT_EQ(Configs().Count(), 1);
}

// The standard variable text handles the page print number with the
// setting's stored value (a Word16): prepared from the element, changed back.
TEST_F(QuickViewTest, AVariableTextTakesThePagePrintNumber)
{
    auto* text = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawVarText>();
    text->GetBasic()->SetLayer(1);
    text->TextO()->TextParams()->SetText(QStringLiteral("Page $%PRNPAGE$"));
    Offer(491);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    ASSERT_EQ(Configs().Count(), 1);
    auto* start = dynamic_cast<TYClass_QVC_PrintPageStartNumber*>(Configs().AtQuarvo(0));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->StartNumber(), 1);
    // Changing the instance alone does not touch the element; the value 7 gets there with the
    // QView_DoPropChange call that follows.
    start->SetStartNumber(7);
    GraphicQuickView(*Doc).QView_DoPropChange(start, start->GetClassChangeMsg());
    // The instance is overwritten with 0 so that the 7 expected below has to be read back from the
    // element and cannot be left over from the line before.
    start->SetStartNumber(0);
    GraphicQuickView(*Doc).QView_PrepareClass(start);
    EXPECT_EQ(start->StartNumber(), 7);
}

TEST_F(QuickViewTest, TheSelectedObjectGoesToEveryMultiObjectFrame)
{
    auto* first = Doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    // A single-object frame stands between the two others to show that the walk passes over it and
    // still reaches the frame behind it.
    auto* single = Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    auto* second = Doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    GraphicQuickView(*Doc).QView_SetSelectedObjectIDsToMFrames(QStringLiteral("P1|L7"));
    EXPECT_EQ(first->DATA_GetSelectedObjectINVID(), QStringLiteral("P1|L7"));
    EXPECT_EQ(second->DATA_GetSelectedObjectINVID(), QStringLiteral("P1|L7"));
    EXPECT_TRUE(single->DATA_GetSelectedObjectINVID().isEmpty());
}

// ---- Portal ----------------------------------------------------------------------------------

class QuickViewPortalTest : public QuickViewTest {
protected:
    // One handler claims all four classes, and it is added ahead of the refresh, so each offered
    // ID ends with an instance that Find can return.
    QuickViewPortalTest()
    {
        AddHandler({QStringLiteral("TYClass_QVC_TimeLineAxisRange"),
                    QStringLiteral("TYClass_QVC_Coordinates"),
                    QStringLiteral("TYClass_QVC_TimeLineStartRelative"), kVerScale});
        for (quint16 id : {476, 1080, 448, 447})
            Offer(id);
        GraphicQuickView(*Doc).QView_RefreshClasses();
    }
    // Looks an instance up by the class ID registered for T. The result is null when the refresh
    // kept no such instance, which is why the tests assert it before use.
    template <class T>
    T* Find() const
    {
        return dynamic_cast<T*>(Configs().FindConfigByClassID(T::QClass.RegisteredID));
    }
};

// Builds the serial number the settings store, from year, month and day in that order and a time
// down to the millisecond. The outcome of the two encoding calls is not checked, so pass real
// dates and times.
double Serial(int Y, int M, int D, int H = 0, int N = 0, int S = 0, int Z = 0)
{
    double date = 0, time = 0;
    TryEncodeDate(Y, M, D, date);
    TryEncodeTime(H, N, S, Z, time);
    return ComposeDateTime(date, time);
}

TEST_F(QuickViewPortalTest, LinesReachTheirClassByIDOrPortalNameAndBadLinesAreSkipped)
{
    auto* range = Find<TYClass_QVC_TimeLineAxisRange>();
    auto* coordinates = Find<TYClass_QVC_Coordinates>();
    ASSERT_TRUE(range && coordinates);
    // Known values are set first, so that a line which wrongly assigned something would show in
    // the checks below.
    coordinates->SetX(1);
    coordinates->SetY(2);
    const double start = range->StartAbsolute(), end = range->EndAbsolute();
    // Three lines that must be passed over without an error: an ID with no values behind it, an ID
    // that no instance has, and one value for a class that needs two.
    Classes().SetPortalParams({QStringLiteral("476"),
                               QStringLiteral("9999+Param1=01.01.2020+Param2=01.01.2021"),
                               QStringLiteral("coordinates~Param1=100.5")});
    EXPECT_EQ(range->StartAbsolute(), start) << "one part, or an ID no class has";
    EXPECT_EQ(range->EndAbsolute(), end);
    EXPECT_EQ(coordinates->X(), 1) << "one value assigns nothing";
    range->AssignPortalParams({QStringLiteral("01.01.2020")});
    EXPECT_EQ(range->StartAbsolute(), start) << "one date assigns nothing";

    // The first part of a line picks the instance by class ID or portal name, and the values
    // follow it. Both "+" and "~" separate the parts; 447 further down takes "~" after an ID as
    // well.
    Classes().SetPortalParams({QStringLiteral("476+Param1=01.01.2020+Param2=01.01.2021"),
                               QStringLiteral("COORDINATES~Param1=100.5~Param2=200.25")});
    EXPECT_EQ(range->StartAbsolute(), Serial(2020, 1, 1));
    EXPECT_EQ(range->EndAbsolute(), Serial(2021, 1, 1));
    EXPECT_EQ(coordinates->X(), 100.5);
    EXPECT_EQ(coordinates->Y(), 200.25);

    // Serial numbers with either separator; a value that is no date keeps its end.
    range->AssignPortalParams({QStringLiteral("43831,5"), QStringLiteral("no date")});
    EXPECT_EQ(range->StartAbsolute(), 43831.5);
    EXPECT_EQ(range->EndAbsolute(), Serial(2021, 1, 1));
    // The day comes first, so "02.03.2020" is 2 March, and the milliseconds follow the seconds
    // after a colon. A date text and a serial number may be mixed in one call.
    range->AssignPortalParams({QStringLiteral("02.03.2020 10:20:30:400"), QStringLiteral("44000.25")});
    EXPECT_EQ(range->StartAbsolute(), Serial(2020, 3, 2, 10, 20, 30, 400));
    EXPECT_EQ(range->EndAbsolute(), 44000.25);
    QStringList back;
    range->GetPortalParams(back);
    ASSERT_EQ(back.size(), 2);
    // The values come back in the "Param1=" form that the incoming lines use.
    EXPECT_TRUE(back.at(0).startsWith(QStringLiteral("Param1=")));
}

TEST_F(QuickViewPortalTest, TheStartRelativeClassTakesExactlyTwoIntegers)
{
    auto* relative = Find<TYClass_QVC_TimeLineStartRelative>();
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(relative->StartRelative(), 10);
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_years);
    struct Case {
        QStringList Values;
        int Count;
        TTimeRange Type;
    };
    // The rows build on each other: each one runs on the instance as the row before left it. The
    // second and third rows therefore expect 3 hours, which is what the first row assigned,
    // because one value or three values change nothing.
    const Case cases[] = {
        {{QStringLiteral("3"), QStringLiteral("1")}, 3, tiaxrt_hours},
        {{QStringLiteral("4")}, 3, tiaxrt_hours},  // one value: nothing
        {{QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("0")}, 3, tiaxrt_hours},  // three
        {{QStringLiteral("6"), QStringLiteral("7")}, 6, tiaxrt_years},
        {{QStringLiteral("7"), QStringLiteral("0")}, 7, tiaxrt_minutes},
        {{QStringLiteral("8"), QStringLiteral("3")}, 8, tiaxrt_months},
    };
    for (const Case& c : cases) {
        // The second value picks the time unit: 0 gives minutes, 1 hours and 3 months. The 7 in
        // the fourth row names no unit of its own there, yet the row is accepted and ends in years
        // instead of keeping the hours from before.
        relative->AssignPortalParams(c.Values);
        EXPECT_EQ(relative->StartRelative(), c.Count) << c.Values.join(u',').toStdString();
        EXPECT_EQ(relative->StartRelativeType(), c.Type) << c.Values.join(u',').toStdString();
    }
    // No integer: an error naming the class and the value; nothing changes.
    try {
        // The first value is a proper integer and the second is not. Both have to be read before
        // either is stored, otherwise the count would be 9 afterwards and not the 8 checked below.
        relative->AssignPortalParams({QStringLiteral("9"), QStringLiteral("x1")});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("x1")));
        EXPECT_TRUE(e.Message().contains(relative->GetUserClassName()));
    }
    EXPECT_EQ(relative->StartRelative(), 8);
    auto* scale = Find<TYClass_QVC_ScaleParamsVerScale>();
    ASSERT_NE(scale, nullptr);
    // The error is not swallowed on its way through the class list: SetPortalParams hands it on to
    // its caller, and the scale keeps its 100.
    EXPECT_THROW(Classes().SetPortalParams({scale->GetPortalName() + QStringLiteral("~Param1=abc")}),
                 EQuarvoError);
    EXPECT_EQ(scale->Scale(), 100u);
    Classes().SetPortalParams({QStringLiteral("447~Param1=250")});
    EXPECT_EQ(scale->Scale(), 250u);
}

TEST_F(QuickViewPortalTest, ParameterDescriptions)
{
    struct Case {
        quint16 ID;
        int Count;
        QStringList Lines;
    };
    const Case cases[] = {
        {476, 2, {QStringLiteral("Start time (Numeric)"), QStringLiteral("End time (Numeric)")}},
        {1080, 2, {QStringLiteral("X co-ordinate (Numeric)"), QStringLiteral("Y co-ordinate (Numeric)")}},
        {448, 2, {QStringLiteral("Start type"), QStringLiteral("Value")}},
        {447, 1, {QStringLiteral("Vertical scale")}},
        {482, 1, {QStringLiteral("Parameter for left axis (Alphanumeric)")}},
        {499, -1, {}},
        {9999, -1, {}},
    };
    // A count of -1 stands both for a class without portal parameters, such as 499, and for an ID
    // that is not registered. The name "unknown" and the image index -1 tell the second case
    // apart.
    for (const Case& c : cases) {
        QString name;
        qint32 image = 0;
        QStringList lines;
        EXPECT_EQ(GetQVCPortalParameterInfo(c.ID, name, image, &lines), c.Count) << c.ID;
        EXPECT_EQ(lines, c.Lines) << c.ID;
        // The line list is optional: with a null pointer the count must be the same as with a
        // list.
        EXPECT_EQ(GetQVCPortalParameterInfo(c.ID, name, image, nullptr), c.Count) << "without a list";
        if (c.ID == 9999) {
            EXPECT_EQ(name, QStringLiteral("unknown"));
            EXPECT_EQ(image, -1);
        }
    }
}

// ---- Time-line variables ---------------------------------------------------------------------

QDate June15()
{
    return QDate(2024, 6, 15);
}

TEST_F(QuickViewTest, TheTimeRangeStartsAroundTodayAndAddsItsCalendarVariables)
{
    // The replaced function is kept and put back by the destructor below. A failed ASSERT leaves
    // the test body early, and the fixed day would otherwise stay in force for the tests that
    // follow.
    const TQuarvoTodayFunction old = SetQuarvoTodayFunction(&June15);
    struct TRestore {
        TQuarvoTodayFunction Old;
        ~TRestore() { SetQuarvoTodayFunction(Old); }
    } restore{old};
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineAxisRange>();
    // The default range runs from 1 January of the previous year to 1 January of the next one, so
    // 15 June 2024 gives 2023 to 2025.
    EXPECT_EQ(range->StartAbsolute(), Serial(2023, 1, 1));
    EXPECT_EQ(range->EndAbsolute(), Serial(2025, 1, 1));
    TLTO_CalculatedLocTypeVars vars;
    range->AddCalculatedLocTypeVars(vars);
    ASSERT_EQ(vars.Count(), 8);
    // The week variables 65 and 66 come directly behind the plain start and end, ahead of the
    // month and year ones. The position in the list is checked here and the values below go by ID.
    const int order[] = {55, 56, 65, 66, 57, 58, 59, 60};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(vars.At(i).ID(), order[i]);
    const auto value = [&](int ID) { return vars.GetValue(ID); };
    EXPECT_EQ(value(55), FloatToStrGeneralPoint(Serial(2023, 1, 1)));
    // 57 and 58 widen the range to whole months and 59 and 60 to whole years. The end of 1 January
    // 2025 becomes 31 January for the month and 31 December for the year, each at midnight.
    EXPECT_EQ(value(57), FloatToStrGeneralPoint(Serial(2023, 1, 1)));
    EXPECT_EQ(value(58), FloatToStrGeneralPoint(Serial(2025, 1, 31)));
    EXPECT_EQ(value(59), FloatToStrGeneralPoint(Serial(2023, 1, 1)));
    EXPECT_EQ(value(60), FloatToStrGeneralPoint(Serial(2025, 12, 31)));
    // 65 and 66 widen the range to whole weeks from Monday to Sunday. 1 January 2023 is a Sunday,
    // so its week starts on 26 December 2022; 1 January 2025 is a Wednesday, so its week ends on 5
    // January, here at the last millisecond of the day.
    EXPECT_EQ(value(65), FloatToStrGeneralPoint(Serial(2022, 12, 26)));
    EXPECT_EQ(value(66), FloatToStrGeneralPoint(Serial(2025, 1, 5, 23, 59, 59, 999)));
    EXPECT_FALSE(value(66).contains(u',')) << "the point form on every locale";
    // An end in December: the month ends on 31 December.
    range->SetEndAbsolute(Serial(2024, 12, 10));
    vars.Clear();
    range->AddCalculatedLocTypeVars(vars);
    EXPECT_EQ(vars.GetValue(58), FloatToStrGeneralPoint(Serial(2024, 12, 31)));
    // The class list adds the variables of its instances.
    AddHandler({QStringLiteral("TYClass_QVC_TimeLineAxisRange")});
    Offer(476);
    GraphicQuickView(*Doc).QView_RefreshClasses();
    vars.Clear();
    Classes().AddCalculatedLocTypeVars(vars);
    // The list's instance is a new one with the default range for the fixed day. The end set on
    // the separate range above does not reach it, hence 1 January 2025.
    EXPECT_EQ(vars.GetValue(56), FloatToStrGeneralPoint(Serial(2025, 1, 1)));
    // The document's page variables bring them along.
    TLTO_CalculatedLocTypeVars page;
    Doc->AddCalculatedLocTypeVars(page);
    EXPECT_EQ(page.GetValue(55), FloatToStrGeneralPoint(Serial(2023, 1, 1)));
    EXPECT_EQ(page.GetValue(8), QStringLiteral("1"));
}

// ---- The classes' table and defaults -----------------------------------------------------------

TEST_F(QuickViewTest, EveryRowNamesARegisteredClassWithItsTexts)
{
    // Counts the rows whose class can be offered as a setting, as opposed to the categories that
    // just group them.
    int leaves = 0;
    for (const TQVCClassRow& row : QVCClassRows()) {
        const QString name = QString::fromLatin1(row.ClassName);
        if (row.ClassID == 0) continue;  // the data-sequence category
        // The table and the registry are tied together by the ID: the class registered under it
        // must carry the row's name, and an instance made from it must show the row's image.
        const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(row.ClassID);
        ASSERT_NE(cls, nullptr) << row.ClassName;
        EXPECT_EQ(cls->ClassName(), name);
        const QuarvoPtr<TY_Quarvo> instance = CreateQuarvoClass(row.ClassID);
        EXPECT_FALSE(instance->GetUserClassName().isEmpty()) << row.ClassName;
        EXPECT_EQ(instance->GetImageIndex(), row.ImageIndex) << row.ClassName;
        if (instance->IsClassType(TYClass_QVC_Elementar::QClass)) {
            ++leaves;
            EXPECT_EQ(instance->StateIndex, 0) << row.ClassName;
        }
    }
    // The total is fixed on purpose: adding a setting to the table or taking one out has to be
    // matched here.
    EXPECT_EQ(leaves, 27);
    QString name;
    qint32 image = 0;
    const struct {
        quint16 ID;
        const char* Name;
        quint16 Change;
    } cases[] = {{492, "Data sequence - Interval", 213},
                 {448, "Time line presentation for the last...", 203},
                 {1080, "Coordinates", 321},
                 {1076, "Scale", 244},
                 {1054, "Drawing layer", 0}};
    for (const auto& c : cases) {
        const QuarvoPtr<TY_Quarvo> instance = CreateQuarvoClass(c.ID);
        EXPECT_EQ(instance->GetUserClassName(), QString::fromUtf8(c.Name));
        // The change code belongs to the class and is read from a fresh instance; the drawing
        // layer setting has 0.
        EXPECT_EQ(instance->GetClassChangeMsg(), c.Change) << c.Name;
        EXPECT_NE(GetQuarvoClassInfo(c.ID, name, image), nullptr);
    }
}

QDateTime FixedNow()
{
    return QDateTime(QDate(2024, 6, 15), QTime(10, 30));
}

TEST_F(QuickViewTest, NewValuesAreTheDefaultsAndLoadedOnesStay)
{
    const TQuarvoNowFunction old = SetQuarvoNowFunction(&FixedNow);
    struct TRestore {
        TQuarvoNowFunction Old;
        ~TRestore() { SetQuarvoNowFunction(Old); }
    } restore{old};
    auto wizard = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLine_Wizzard>();
    // Both ends take the same moment, so a new wizard starts with a range of no length.
    EXPECT_EQ(wizard->TimeScale_UserStart(), Serial(2024, 6, 15, 10, 30));
    EXPECT_EQ(wizard->TimeScale_UserEnd(), Serial(2024, 6, 15, 10, 30));
    EXPECT_TRUE(wizard->ShowSymbols());
    EXPECT_EQ(wizard->BreakValue(), 60u);
    EXPECT_EQ(wizard->BreakTime(), tiaxrt_days);
    EXPECT_EQ(wizard->YScale_StepValue(), 2);
    EXPECT_EQ(wizard->TimeScaleType(), tiaxt_auto);
    EXPECT_EQ(wizard->Series(), nullptr) << "no series class yet";
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_QVC_PrintPageStartNumber>()->StartNumber(), 1);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>()->UserTo(), 100);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_QVC_SiteplanScale>()->MapScale(), 25000);
    auto axis = TY_Quarvo::CreateRoot<TYClass_QVC_XAxisParam>();
    EXPECT_EQ(axis->UserBis(), 100);
    EXPECT_EQ(axis->Decimals(), 2);
    EXPECT_EQ(axis->GetFrameCaption(), QStringLiteral("X-Axis parameter"));
    // A stored value is not replaced by its default.
    auto scale = TY_Quarvo::CreateRoot<TYClass_QVC_ScaleParamsHorScale>();
    // Zero is a value that a test for "not set" could easily confuse with a missing one, so it
    // shows whether loading keeps what was stored.
    scale->SetScale(0);
    const QuarvoPtr<TYClass_QVC_ScaleParamsHorScale> back =
        QuarvoLoadedFromBytes<TYClass_QVC_ScaleParamsHorScale>(QuarvoStreamBytes(*scale));
    EXPECT_EQ(back->Scale(), 0u);
}

}  // namespace

namespace {

// The report element knows the two report settings and the selection by
// these class IDs and fills their run-time values through the interfaces.
TEST_F(QuickViewTest, TheReportSettingsCarryTheIDsAndValuesTheReportsUse)
{
    // The constants are fixed numbers, while the registry finds the ID by class name. Renaming or
    // renumbering one of these classes without the other side breaks the match.
    TY_ClassRegistry& registry = QuarvoClassRegistry();
    EXPECT_EQ(registry.FindQuarvoClassGUID(QStringLiteral("TYClass_QVC_ListComparison")),
              kQVCListComparisonClassID);
    EXPECT_EQ(registry.FindQuarvoClassGUID(QStringLiteral("TYClass_QVC_MesProgram")), kQVCMesProgramClassID);
    EXPECT_EQ(registry.FindQuarvoClassGUID(QStringLiteral("TYClass_QVC_SelectionSelElement")),
              kQVCSelectionSelElementClassID);
    auto list = TY_Quarvo::CreateRoot<TYClass_QVC_ListComparison>();
    // The value is set through the interface and read from the class itself, which shows that both
    // reach the same field.
    auto* listSetting = dynamic_cast<IQuarvoQVCListComparison*>(list.get());
    ASSERT_NE(listSetting, nullptr);
    listSetting->SetQVCDataType(QStringLiteral("SOI"));
    EXPECT_EQ(list->DataType, QStringLiteral("SOI"));
    // The numbered property access reaches the stored texts: number 2 is the list name here, and
    // number 1 is the data type of the program setting below.
    list->SetPVString(2, QStringLiteral("Playground"));
    EXPECT_EQ(list->Listname(), QStringLiteral("Playground"));
    auto program = TY_Quarvo::CreateRoot<TYClass_QVC_MesProgram>();
    EXPECT_TRUE(program->WithDatTypeSelect);
    auto* programSetting = dynamic_cast<IQuarvoQVCMesProgram*>(program.get());
    ASSERT_NE(programSetting, nullptr);
    programSetting->SetQVCWithDatTypeSelect(false);
    EXPECT_FALSE(program->WithDatTypeSelect);
    program->SetPVString(1, QStringLiteral("GWA"));
    EXPECT_EQ(program->DatType(), QStringLiteral("GWA"));
}

}  // namespace
