// The frame of a set of input values: one row per value in the set's order,
// the hint of an empty set, rows that a dependency hides taken out and the
// rows below moved up at once, validation that skips hidden values, the
// shared label length and the change notification. The value rows are a
// small stand-in frame registered for the value class, as the geotechnical
// value frame will be (InputPropertyFramesTestSupport.h).
#include "ui/model/FRM_InputPropertiesValues.h"

#include "core/TY_ValidInfo.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/InputPropertyFrameClasses.h"
#include "ui/model/InputPropertyFramesTestSupport.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QApplication>
#include <QLabel>

namespace {

using namespace InputPropertyTest;

class ValuesFrameTest : public TInputPropertyFixture {
protected:
    ValuesFrameTest()
    {
        QuarvoFrameClasses().Clear();
        EXPECT_TRUE(QuarvoFrameClasses().RegisterClass(&TYClass_InputPropertyValue::QClass,
                                                       &TValueRowStandIn::QFrameClass));
        A = Numeric("A", "Angle", 0, 0);
        // This is the longest of the three descriptions, with 20 characters, which the label test
        // relies on.
        B = Numeric("B", "Cohesion of the soil", 0, 0);
        C = Numeric("C", "Depth", 0, 0);
        // B is hidden while A is 1.
        B->Dependencies()->AddDependence()->SetExpression(QStringLiteral("$%A$ = 1"));
    }
    ~ValuesFrameTest() override { QuarvoFrameClasses().Clear(); }

    // A numeric property of the configuration with whole numbers.
    TYClass_InputProperty* Numeric(const char* Macro, const char* Description, int, double)
    {
        TYClass_InputProperty* p = Config->InputProperties()->AddProperty();
        p->SetMacroName(QString::fromUtf8(Macro));
        p->SetDescription(QString::fromUtf8(Description));
        p->SetPropertyType(iptp_numeric);
        p->NumericDefinitions()->SetDecimals(0);
        return p;
    }
    // The values of A, B and C, in this order.
    QuarvoPtr<TYClass_InputPropertiesValues> PreparedSet()
    {
        auto refs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
        // The references name the properties by GUID, and their order here is the row order the
        // tests expect: index 0 is A, 1 is B and 2 is C.
        for (const TYClass_InputProperty* p : {A, B, C})
            refs->AddRef()->SetGUID(p->PropertyGUID());
        auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
        set->PrepareFromConfig(Config->InputProperties(), refs.get(), {}, QString());
        return set;
    }
    static TYClass_InputPropertyValue* ValueOf(const TYClass_InputPropertiesValues& Set,
                                               const TYClass_InputProperty* Property)
    {
        return Set.GetPropertyValueByGUID(Property->PropertyGUID());
    }

    // The frame works on the caller's set without owning it, so tests declare the set first and it
    // is destroyed after the frame. There is no frame handler in these tests.
    std::unique_ptr<TYFRM_InputPropertiesValues> Bind(TYClass_InputPropertiesValues* Set)
    {
        auto frame = std::make_unique<TYFRM_InputPropertiesValues>();
        frame->SetPropertyClassObject(Set, nullptr);
        frame->SetupEdits();
        return frame;
    }
    static TValueRowStandIn* Row(const TYFRM_InputPropertiesValues& Frame, int Index)
    {
        // The unchecked cast holds because the fixture registers no other row frame.
        return static_cast<TValueRowStandIn*>(Frame.SubFrames().at(Index));
    }
    static QList<int> Tops(const TYFRM_InputPropertiesValues& Frame)
    {
        QList<int> tops;
        // A hidden row gives -1 instead of being left out, so a position in the result still
        // matches the row's index.
        for (TY3PropertyFrame* f : Frame.SubFrames())
            tops << (f->isHidden() ? -1 : f->y());
        return tops;
    }

    // Created by the configuration's AddProperty; the fixture keeps plain pointers and does not
    // delete them.
    TYClass_InputProperty *A = nullptr, *B = nullptr, *C = nullptr;
};

TEST_F(ValuesFrameTest, AnEmptySetShowsOnlyTheHint)
{
    auto empty = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    auto frame = Bind(empty.get());
    EXPECT_TRUE(frame->SubFrames().isEmpty());
    EXPECT_FALSE(frame->LBParHint->isHidden());
    EXPECT_EQ(frame->LBParHint->text(), GetResString(2251));
    // Without rows there is nothing to find invalid.
    EXPECT_TRUE(frame->FrameIsValid(false));

    // Values that take no part count as none.
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    // Visible is read while the frame is being bound, so it has to be cleared beforehand. Such
    // values get no sub-frame, whereas a dependency leaves a hidden one.
    for (int i = 0; i < set->Count(); ++i)
        set->ValueAt(i)->Visible = false;
    auto hidden = Bind(set.get());
    EXPECT_TRUE(hidden->SubFrames().isEmpty());
    EXPECT_FALSE(hidden->LBParHint->isHidden());

    // Shown values hide the hint.
    QuarvoPtr<TYClass_InputPropertiesValues> shown = PreparedSet();
    auto rows = Bind(shown.get());
    EXPECT_EQ(rows->SubFrames().size(), 3);
    EXPECT_TRUE(rows->LBParHint->isHidden());
}

TEST_F(ValuesFrameTest, RowsFollowTheSetAndAHiddenRowLetsTheOthersMoveUp)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    auto frame = Bind(set.get());
    ASSERT_EQ(frame->SubFrames().size(), 3);
    EXPECT_EQ(frame->SubFrames().at(0)->objectName(), QStringLiteral("SubFrame0"));
    EXPECT_EQ(Row(*frame, 1)->Value(), ValueOf(*set, B));
    EXPECT_EQ(Tops(*frame), QList<int>({10, 40, 70}));
    EXPECT_EQ(frame->height(), 105);

    QList<TYClass_InputPropertyValue*> heard;
    // The listener is set after binding, so the list holds just the changes entered below.
    frame->OnValueChange = [&](TYClass_InputPropertyValue* Value, TY_Quarvo*) { heard << Value; };
    // Entering 1 makes B's expression true; this one entry must report A, hide B and move C up.
    Row(*frame, 0)->Enter("1");
    EXPECT_EQ(heard, QList<TYClass_InputPropertyValue*>({ValueOf(*set, A)}));
    EXPECT_TRUE(ValueOf(*set, B)->DependenceUnvisible);
    // C takes the place B had at 40, and the height becomes 10 + 60 + 5 = 75.
    EXPECT_EQ(Tops(*frame), QList<int>({10, -1, 40}));
    EXPECT_EQ(frame->height(), 75);

    // With A at 2 the expression is false again, and B returns to its old place between A and C
    // without a new binding.
    Row(*frame, 0)->Enter("2");
    EXPECT_EQ(Tops(*frame), QList<int>({10, 40, 70}));
    EXPECT_EQ(heard.size(), 2);
}

// On a plain panel the panel follows the frame's height; a caption panel
// is the frame handler's to fit.
TEST_F(ValuesFrameTest, APlainPanelHoldingTheFrameTakesItsHeight)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    TQuarvoPanel panel;
    panel.resize(480, 400);
    // The panel is the Qt parent and deletes the frame, so the frame is created with new and not
    // held in a smart pointer.
    auto* frame = new TYFRM_InputPropertiesValues(&panel);
    frame->SetPropertyClassObject(set.get(), nullptr);
    frame->SetupEdits();
    // The panel started at 400 and shrinks to the frame's 105; after B is hidden it follows down
    // to 75.
    EXPECT_EQ(panel.height(), 105);
    static_cast<TValueRowStandIn*>(frame->SubFrames().at(0))->Enter("1");
    EXPECT_EQ(panel.height(), 75);

    TQuarvoCaptionPanel caption;
    caption.resize(480, 400);
    auto* inCaption = new TYFRM_InputPropertiesValues(&caption);
    inCaption->SetPropertyClassObject(set.get(), nullptr);
    // The binding has already stacked the rows here, so an unchanged 400 shows that the caption
    // panel was left alone.
    EXPECT_EQ(caption.height(), 400);
}

TEST_F(ValuesFrameTest, ValidationSkipsAValueADependencyHides)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    // The bad text goes into B before the binding, while B is still shown, so the first check has
    // to fail.
    ValueOf(*set, B)->SetInputValue(QStringLiteral("no number"));
    auto frame = Bind(set.get());
    EXPECT_FALSE(frame->FrameIsValid(false));
    Row(*frame, 0)->Enter("1");
    EXPECT_TRUE(frame->FrameIsValid(false)) << "B is hidden";
    // The general check of the base class must agree; it would fail if it reached B's hidden row.
    EXPECT_TRUE(frame->CheckFrameValid(false));
    // C is still at index 2, since B's hidden row keeps its place in the list.
    Row(*frame, 2)->Enter("no number");
    EXPECT_FALSE(frame->FrameIsValid(false)) << "C is shown";
}

TEST_F(ValuesFrameTest, RowsShareTheLongestLabel)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    // Labels are aligned during binding only for a set with this property, so the test would prove
    // nothing without it.
    ASSERT_TRUE(set->HorizontalInputProperties());
    auto frame = Bind(set.get());
    const int longest = int(B->Description().size()) * 7;
    EXPECT_EQ(frame->IPVLabelLength(), longest);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row(*frame, i)->AlignedTo, longest) << i;
}

TEST_F(ValuesFrameTest, ClearingStopsTheReports)
{
    QuarvoPtr<TYClass_InputPropertiesValues> set = PreparedSet();
    auto frame = Bind(set.get());
    // A QPointer turns null when its object is deleted, which lets the test see the row's end
    // without touching freed memory.
    QPointer<TY3PropertyFrame> first = frame->SubFrames().at(0);
    ASSERT_TRUE(Row(*frame, 0)->Reports());
    frame->Clear();
    EXPECT_TRUE(frame->SubFrames().isEmpty());
    // Null straight after Clear, without an event loop, shows that rows are deleted at once and
    // not later.
    EXPECT_TRUE(first.isNull());
    // Binding again makes new rows.
    frame->SetPropertyClassObject(set.get(), nullptr);
    EXPECT_EQ(frame->SubFrames().size(), 3);
}

TEST(InputPropertyFramesStartup, FramesServeTheirKeys)
{
    registerModelEditorFrames();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame : InputPropertyFrameClasses()) {
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
        // The key comes from the frame's own name: TYFRM_InputPropertiesValues is looked up as
        // TYClass_InputPropertiesValues.
        const QString key =
            QString::fromLatin1(frame->Name).replace(QStringLiteral("TYFRM_"), QStringLiteral("TYClass_"));
        const TQuarvoFrameTableRow* row = FindQuarvoFrameTableRow(key);
        // A missing row ends the test here, because the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << frame->Name;
        EXPECT_STREQ(row->FrameName, frame->Name);
    }
}

}  // namespace
