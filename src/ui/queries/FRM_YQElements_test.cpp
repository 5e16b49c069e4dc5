// The sub-query part frames bound to model objects: typing into the named
// controls, then the objects' values and the change codes reported.
#include "ui/queries/FRM_YQElements.h"
#include "ui/queries/FRM_YQQuery.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoValueListEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Receives the frame's property-change notifications.
struct TChanges : QObject, IQuarvoFrameHost {
    // Codes in the order they arrived, gathered until Take hands them out.
    QList<int> Codes;
    // Catches frame events by their type and passes everything else to QObject. The type must be
    // compared before the cast, because static_cast does not check that the event really is a
    // TQuarvoFrameEvent.
    bool event(QEvent* E) override
    {
        if (E->type() != TQuarvoFrameEvent::EventType()) return QObject::event(E);
        Codes << static_cast<TQuarvoFrameEvent*>(E)->Code();
        return true;
    }
    // The interface asks through a const method but needs an object that can receive events, hence
    // the const_cast. It is well defined here because the host is a non-const member of the
    // fixture.
    QPointer<QObject> MsgHandler() const override { return const_cast<TChanges*>(this); }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool) override {}
    // Returns the codes since the last call and empties the list, so a test can tie codes to the
    // step just before. A test that calls it late gets the codes of several steps together.
    QList<int> Take()
    {
        // Delivers events still queued for this host first. A change reported by a posted event
        // would otherwise be missing here and turn up in a later call.
        QCoreApplication::sendPostedEvents(this);
        QList<int> c = Codes;
        Codes.clear();
        return c;
    }
};

// Replaces the text as a user would, by real key events. The edit passes through the empty text
// and each partial text on the way, so one call can cause several change reports; tests using it
// therefore look for a code among those taken, or at the first one. Blanks in the text are typed
// too.
void Retype(QLineEdit* Edit, const QString& Text)
{
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

class QueryElementFrames : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so within one process the registration is repeated and
    // has to tolerate that.
    void SetUp() override { RegisterQuarvoQueriesClasses(); }
    // A fixture member, so it is new and empty for each test and outlives the frames, which are
    // locals of the test bodies.
    TChanges host;
};

}  // namespace

// Walks one frame through three conditions and checks that the enabled state of the parameter
// controls follows the text while the stored parameter settings do not change. It then checks that
// a new default reaches beyond the edited condition.
TEST_F(QueryElementFrames, AConditionWithoutParameterDisablesButKeepsTheParameterSettings)
{
    // The root owns the conditions added below it; the plain pointers taken from it are valid as
    // long as it lives. It is declared before the frame, so the frame is destroyed first.
    auto where = TY_Quarvo::CreateRoot<TYClass_YQWhere>();
    TYClass_YQAnd* condition =
        where->AddOr()->AddAnd(QStringLiteral("LOC.DEPTH"), QStringLiteral(">= :?"), true);
    // These settings go directly into the object before a frame is bound, so they cause no
    // reports.
    condition->SetDefaultValue(QStringLiteral("12"));
    condition->SetAddDistanceValue(true);
    condition->SetDistanceValue(50);
    // Sits below a second Or, so that the clearing checked further down has to cross from one
    // branch of the tree to another.
    TYClass_YQAnd* other = where->AddOr()->AddAnd(QStringLiteral("LOC.TOP"), QStringLiteral("< :?"), true);
    TYFRM_YQAnd frame;
    frame.SetPropertyClassObject(condition, &host);
    frame.SetupEdits();
    EXPECT_TRUE(host.Take().isEmpty()) << "filling reports nothing";

    const struct {
        const char* Name;
        QString Condition;
        bool Interval;
        bool ParamEnabled;
        bool WidthEnabled;
    } cases[] = {
        {"parameter with interval", QStringLiteral("= :?"), true, true, true},
        {"parameter without interval", QStringLiteral("= :?"), false, true, false},
        {"no parameter", QStringLiteral(">=1000"), true, false, false},
    };
    for (const auto& c : cases) {
        // The added blanks prove the trimming: "  = :?  " must be stored as "= :?".
        Retype(frame.EDCondition, QStringLiteral("  ") + c.Condition + QStringLiteral("  "));
        // Clicks only when the box can be used and has the wrong state. The interval was switched
        // on above, so the first case needs no click, and the second needs one to switch it off.
        // The point near the left edge hits the box itself; the default, the middle of the widget,
        // can miss it when the widget is wider than its caption.
        if (frame.CBDistance->isEnabled() && frame.CBDistance->isChecked() != c.Interval)
            QTest::mouseClick(frame.CBDistance, Qt::LeftButton, {},
                              QPoint(5, frame.CBDistance->height() / 2));
        EXPECT_EQ(condition->Condition(), c.Condition) << c.Name << ": stored trimmed";
        EXPECT_EQ(frame.EDDefaultValue->isEnabled(), c.ParamEnabled) << c.Name;
        EXPECT_EQ(frame.CBParamRequired->isEnabled(), c.ParamEnabled) << c.Name;
        EXPECT_EQ(frame.LBFormat->isEnabled(), c.ParamEnabled) << c.Name;
        EXPECT_EQ(frame.EDDistance->isEnabled(), c.WidthEnabled) << c.Name;
        EXPECT_EQ(condition->DefaultValue(), QStringLiteral("12")) << c.Name << ": kept";
        EXPECT_TRUE(condition->ParamRequired()) << c.Name;
        // Switching the interval off or removing the parameter disables the width but leaves the
        // 50 in the object, so it is there again when the user goes back.
        EXPECT_DOUBLE_EQ(condition->DistanceValue(), 50) << c.Name << ": the width stays";
        // The second case ends in the same text as the first and still reports, because retyping
        // passes through other texts.
        EXPECT_TRUE(host.Take().contains(306)) << c.Name;
    }

    // A new default clears the values asked before, in the whole where tree.
    Retype(frame.EDCondition, QStringLiteral("= :?"));
    // Filled in after the condition was retyped, so that the clearing found below can only come
    // from typing the default. The condition had to get its ":?" back first, as the default's edit
    // was disabled after the last case.
    for (TYClass_YQAnd* a : {condition, other}) {
        a->RuntimeParam = QStringLiteral("7");
        a->FinalCondition = QStringLiteral("= 7");
    }
    Retype(frame.EDDefaultValue, QStringLiteral("3 "));
    // The default keeps its trailing blank, unlike the condition and the field name, which are
    // trimmed.
    EXPECT_EQ(condition->DefaultValue(), QStringLiteral("3 ")) << "as typed";
    for (const TYClass_YQAnd* a : {condition, other}) {
        EXPECT_TRUE(a->RuntimeParam.isEmpty());
        EXPECT_TRUE(a->FinalCondition.isEmpty());
    }
    Retype(frame.EDFieldName, QStringLiteral(" LOC.TOP "));
    EXPECT_EQ(condition->FieldName(), QStringLiteral("LOC.TOP"));
}

// The images inform and do not block: text they mark is still stored. The run is where such text
// gets refused.
TEST_F(QueryElementFrames, TheValidationImagesFollowWhatWouldReachSql)
{
    auto where = TY_Quarvo::CreateRoot<TYClass_YQWhere>();
    TYClass_YQAnd* condition =
        where->AddOr()->AddAnd(QStringLiteral("LOC.DEPTH"), QStringLiteral(">= 10"), true);
    TYFRM_YQAnd frame;
    frame.SetPropertyClassObject(condition, &host);
    frame.SetupEdits();
    // The two flags are independent. "DEPTH" fails for lack of a table part, "LOC.DEPTH)--" for
    // characters no identifier has, and both leave the condition "= 1" unmarked. "= :?" is
    // accepted by itself but not with " OR 1=1" behind it.
    const struct {
        const char* Name;
        QString Field;
        QString Condition;
        bool FieldBad;
        bool ConditionBad;
    } cases[] = {
        {"valid", QStringLiteral("LOC.DEPTH"), QStringLiteral(">= 10"), false, false},
        {"parameter", QStringLiteral("LOC.DEPTH"), QStringLiteral(">= :?"), false, false},
        {"text after the marker", QStringLiteral("LOC.DEPTH"), QStringLiteral("= :? OR 1=1"), false, true},
        {"injected condition", QStringLiteral("LOC.DEPTH"), QStringLiteral("= 1; DROP TABLE X"), false, true},
        {"unqualified field", QStringLiteral("DEPTH"), QStringLiteral("= 1"), true, false},
        {"field with SQL", QStringLiteral("LOC.DEPTH)--"), QStringLiteral("= 1"), true, false},
    };
    // Both edits are retyped in each case, so no mark can be left over from the case before.
    for (const auto& c : cases) {
        Retype(frame.EDFieldName, c.Field);
        Retype(frame.EDCondition, c.Condition);
        // A QAction has a visible flag of its own, so this works although the frame is not shown;
        // isVisible of a widget would be false here.
        EXPECT_EQ(frame.FieldInvalid->isVisible(), c.FieldBad) << c.Name;
        EXPECT_EQ(frame.ConditionInvalid->isVisible(), c.ConditionBad) << c.Name;
        EXPECT_EQ(condition->Condition(), c.Condition) << c.Name << ": stored as typed, the run refuses it";
    }

    auto table = TY_Quarvo::CreateRoot<TYClass_YQTable>();
    TYFRM_YQTable tableFrame;
    tableFrame.SetPropertyClassObject(table.get(), &host);
    tableFrame.SetupEdits();
    QTest::keyClicks(tableFrame.EDName, QStringLiteral("LOC_DEMOLOC"));
    EXPECT_FALSE(tableFrame.NameInvalid->isVisible());
    // Typed behind the name already there, so the text judged is "LOC_DEMOLOC X; DROP". The same
    // edit turns from unmarked to marked.
    QTest::keyClicks(tableFrame.EDName, QStringLiteral(" X; DROP"));
    EXPECT_TRUE(tableFrame.NameInvalid->isVisible());
}

// Each field has its own rule for blanks: join text and SQL are trimmed at both ends, a table name
// at its end, and the display field's extension text keeps its leading blank. Unifying these rules
// would change stored values.
TEST_F(QueryElementFrames, TextFramesStoreAsTheirFieldsWant)
{
    auto join = TY_Quarvo::CreateRoot<TYClass_YQTemplateJoin>();
    TYFRM_YQTemplateJoin joinFrame;
    joinFrame.SetPropertyClassObject(join.get(), &host);
    joinFrame.SetupEdits();
    joinFrame.EDFrom->setFocus();
    QTest::keyClicks(joinFrame.EDFrom, QStringLiteral(" LOC_A A"));
    // The Return puts a line break into the edit. In the object a blank stands in its place, so
    // "LOC_A A" and "JOIN" do not run together.
    QTest::keyClick(joinFrame.EDFrom, Qt::Key_Return);
    QTest::keyClicks(joinFrame.EDFrom, QStringLiteral("JOIN LOC_B B ON A.ID = B.ID "));
    EXPECT_EQ(join->From(), QStringLiteral("LOC_A A JOIN LOC_B B ON A.ID = B.ID")) << "one line, trimmed";
    // value(0) gives 0 for an empty list, so a missing report fails the comparison instead of
    // reading past the end.
    EXPECT_EQ(host.Take().value(0), 306);

    auto sql = TY_Quarvo::CreateRoot<TYClass_YQUserSQL>();
    TYFRM_YQUserSQL sqlFrame;
    sqlFrame.SetPropertyClassObject(sql.get(), &host);
    sqlFrame.SetupEdits();
    QTest::keyClicks(sqlFrame.EDSQL, QStringLiteral(" SELECT COUNT(xxx) AS XCOUNT FROM yyy "));
    EXPECT_EQ(sql->SQL(), QStringLiteral("SELECT COUNT(xxx) AS XCOUNT FROM yyy"));

    auto table = TY_Quarvo::CreateRoot<TYClass_YQTable>();
    TYFRM_YQTable tableFrame;
    tableFrame.SetPropertyClassObject(table.get(), &host);
    tableFrame.SetupEdits();
    // The leading blank survives on purpose of this check: " LOC_DEMOLOC " becomes " LOC_DEMOLOC".
    QTest::keyClicks(tableFrame.EDName, QStringLiteral(" LOC_DEMOLOC "));
    EXPECT_EQ(table->TableName(), QStringLiteral(" LOC_DEMOLOC")) << "trailing blanks only";

    auto visual = TY_Quarvo::CreateRoot<TYClass_YQVisual>();
    TYFRM_YQVisual visualFrame;
    visualFrame.SetPropertyClassObject(visual.get(), &host);
    visualFrame.SetupEdits();
    // A new display field starts with ascending order, so the first click below is a real change.
    EXPECT_TRUE(visualFrame.RBAsc->isChecked());
    visualFrame.RBUn->click();
    EXPECT_EQ(visual->SortType(), yqvs_NoSort);
    visualFrame.RBDesc->click();
    QTest::keyClicks(visualFrame.EDExtendText, QStringLiteral(" m"));
    EXPECT_EQ(visual->SortType(), yqvs_DescSort);
    EXPECT_EQ(visual->ExtendText(), QStringLiteral(" m"));

    auto order = TY_Quarvo::CreateRoot<TYClass_YQOrder>();
    TYFRM_YQOrder orderFrame;
    orderFrame.SetPropertyClassObject(order.get(), &host);
    orderFrame.SetupEdits();
    // Both boxes start checked. One click on CBDB therefore switches its value off, and UseYOM,
    // shown by CBGOM, must stay on.
    EXPECT_TRUE(orderFrame.CBGOM->isChecked());
    orderFrame.RBDesc->click();
    orderFrame.CBDB->click();
    EXPECT_EQ(order->SortType(), yqvo_DescSort);
    EXPECT_FALSE(order->UseDB());
    EXPECT_TRUE(order->UseYOM());
}

// Checks the mapping between the editor's rows and the object's properties, whose orders differ. A
// shifted mapping would show as a value in a neighbouring field.
TEST_F(QueryElementFrames, TheDestinationFieldEditorWritesAllEightRowsTrimmed)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_YQTemplateDestFields>();
    TYFRM_YQTemplateDestFields frame;
    frame.SetPropertyClassObject(fields.get(), &host);
    frame.SetupEdits();
    TQuarvoValueListEditor* editor = frame.Editor;
    // An assertion, not an expectation, because the loop below reads rows 1 to 8 and must not run
    // on a shorter list.
    ASSERT_EQ(editor->rowCount(), 8);
    QStringList shown;
    for (int row = 1; row <= 8; ++row)
        shown << editor->Key(row) + QLatin1Char('=') + editor->Value(row);
    // A new object is not blank: four of the rows come with default names, and OID takes INVID
    // rather than a name like its own key.
    EXPECT_EQ(shown, QStringList({"PRJ_ID=", "LOCID=", "INVID=", "XCOORD=XCOORD", "YCOORD=YCOORD",
                                  "GEOWKT=", "OID=INVID", "EPSG=EPSG"}));
    EXPECT_TRUE(host.Take().isEmpty());

    editor->SetValue(1, QStringLiteral(" L.PRJ_ID "));
    editor->SetValue(6, QStringLiteral(" ST_AsText(G) "));
    // Clearing a row must not bring its default back: row 4 held "XCOORD" and the property becomes
    // empty.
    editor->SetValue(4, QString());
    EXPECT_EQ(fields->DestPRJIDField(), QStringLiteral("L.PRJ_ID"));
    EXPECT_EQ(fields->DestWKTField(), QStringLiteral("ST_AsText(G)")) << "the GEOWKT row is property 8";
    EXPECT_TRUE(fields->DestXCOORDField().isEmpty()) << "a cleared row stores an empty name";
    // These rows were not touched, yet they are checked because a change writes the whole list
    // back. Rows 5, 7 and 8 must land in their own properties again.
    EXPECT_EQ(fields->DestYCOORDField(), QStringLiteral("YCOORD")) << "the others stay";
    EXPECT_EQ(fields->DestOIDField(), QStringLiteral("INVID"));
    EXPECT_EQ(fields->DestEPSGField(), QStringLiteral("EPSG"));
    EXPECT_TRUE(host.Take().contains(306));

    // The frame with three edits trims as well, and typing in one of them leaves the others empty.
    auto where = TY_Quarvo::CreateRoot<TYClass_YQTemplateWhereFields>();
    TYFRM_YQTemplateWhereFields whereFrame;
    whereFrame.SetPropertyClassObject(where.get(), &host);
    whereFrame.SetupEdits();
    QTest::keyClicks(whereFrame.EDLOCID, QStringLiteral(" B.LOCID "));
    EXPECT_EQ(where->WhereLOCIDField(), QStringLiteral("B.LOCID"));
    EXPECT_TRUE(where->WherePRJIDField().isEmpty());
}

// The enabled state depends on the query type and on the replacement box, while name and sequence
// setting stay in the object when their controls are disabled. Switching the type forth and back
// thus loses nothing.
TEST_F(QueryElementFrames, TheQueryFrameEnablesByTypeAndKeepsTheStoredValues)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryType(yqyqt_SysExecute);
    query->SetQueryName(QStringLiteral("Wells"));
    query->Queries()->SetExecuteSequence(true);
    TYFRM_YQQuery frame;
    frame.SetPropertyClassObject(query.get(), &host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RBTSys->isChecked());
    EXPECT_TRUE(frame.EDName->isEnabled());
    EXPECT_FALSE(frame.EDRepName->isEnabled()) << "no replacement yet";

    frame.RBTSysTemplate->click();
    EXPECT_EQ(query->QueryType(), yqyqt_SysTemplate);
    EXPECT_FALSE(frame.EDName->isEnabled());
    EXPECT_FALSE(frame.CBSeq->isEnabled());
    EXPECT_EQ(query->QueryName(), QStringLiteral("Wells")) << "kept";
    EXPECT_TRUE(query->Queries()->ExecuteSequence()) << "kept";
    // Back to the type that enables the name, since the next step types into that edit.
    frame.RBTSys->click();
    Retype(frame.EDName, QStringLiteral("Wells 2  "));
    EXPECT_EQ(query->QueryName(), QStringLiteral("Wells 2"));
    frame.CBReplaceDefQuery->click();
    EXPECT_TRUE(frame.EDRepName->isEnabled());
    QTest::keyClicks(frame.EDRepName, QStringLiteral(" Default "));
    EXPECT_EQ(query->DefaultQuarvoQueryName(), QStringLiteral("Default"));
    frame.RBResMes->click();
    EXPECT_EQ(query->QueryResultType(), yqqrt_mes);
    // Taken once at the end, so the list covers the changes of type, name, replacement and result
    // type together. This frame reports 305 where the frames of the sub-query's parts report 306.
    const QList<int> codes = host.Take();
    // Needed beside the next check, because all_of is true for an empty list and would pass if
    // nothing had been reported.
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](int c) { return c == 305; }));

    // A query of another kind shows as the template.
    auto user = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    user->SetQueryType(yqyqt_User);
    TYFRM_YQQuery other;
    other.SetPropertyClassObject(user.get(), &host);
    other.SetupEdits();
    EXPECT_TRUE(other.RBTSysTemplate->isChecked());
}

// Free text becomes lists here: lines become conditions, and numbers separated by commas become
// method keys.
TEST_F(QueryElementFrames, ConfigurationFramesStoreConditionsAndMethodKeys)
{
    // The text splits into "27", " 31", "x", "" and "90". The blank before 31 is tolerated, while
    // "x" and the empty part are dropped without spoiling the other keys.
    EXPECT_EQ(ParseMethodKeyList(QStringLiteral("27, 31,x,,90")), QList<quint32>({27, 31, 90}));
    EXPECT_TRUE(ParseMethodKeyList(QString()).isEmpty()) << "an empty list offers every method";

    auto config = TY_Quarvo::CreateRoot<TYClass_YQConfig>();
    TYFRM_YQConfig configFrame;
    configFrame.SetPropertyClassObject(config.get(), &host);
    configFrame.SetupEdits();
    QTest::keyClicks(configFrame.EDLocTypes, QStringLiteral("  LOCTYPE=ENISOBOR  "));
    QTest::keyClick(configFrame.EDLocTypes, Qt::Key_Return);
    QTest::keyClicks(configFrame.EDLocTypes, QStringLiteral("Username=geo"));
    // The Return separates two entries, and the blanks around the first are gone.
    EXPECT_EQ(config->QueryConditions()->Count(), 2);
    EXPECT_EQ(config->QueryConditions()->GetString(0), QStringLiteral("LOCTYPE=ENISOBOR"));

    TYClass_YQConfigYOM* yom = config->ConfigYOM();
    TYFRM_YQConfigYOM yomFrame;
    yomFrame.SetPropertyClassObject(yom, &host);
    yomFrame.SetupEdits();
    QTest::keyClicks(yomFrame.EDListQ, QStringLiteral("27,31"));
    EXPECT_EQ(yom->MethodListQuery()->IDs(), QList<quint32>({27, 31}));
    // Emptied by a call instead of by keys; the stored list must follow this too and not keep 27
    // and 31.
    yomFrame.EDListQ->clear();
    EXPECT_EQ(yom->MethodListQuery()->Count(), 0);

    TYClass_YQConfigSysExecute* place = config->ConfigSysExecute();
    TYFRM_YQConfigSysExecute placeFrame;
    placeFrame.SetPropertyClassObject(place, &host);
    placeFrame.SetupEdits();
    // Guards the access to index 4 below. The position of a button in the list stands for a node
    // type, so reordering the buttons changes what a click stores.
    ASSERT_EQ(placeFrame.RBNodeTypes.size(), 6);
    EXPECT_TRUE(placeFrame.RBNodeTypes.at(0)->isChecked()) << "the database by default";
    placeFrame.RBNodeTypes.at(4)->click();
    EXPECT_EQ(place->ParentNodeType(), yqqn_Location);
    placeFrame.EDSortOrder->setValue(12);
    EXPECT_EQ(place->OrderID(), 12);
}

// Three kinds of change on one frame report three codes: 305 for the combining word, 306 for the
// type and 304 for the name. The codes are taken after each step, so a mix-up shows at the step
// that caused it.
TEST_F(QueryElementFrames, ASubQueryOfUserSqlDisablesTheCombiningWord)
{
    auto single = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    single->SetQueryType(yqsqt_UserTemplate);
    TYFRM_YQSingleQuery frame;
    frame.SetPropertyClassObject(single.get(), &host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RBOr->isEnabled());
    frame.RBAnd->click();
    EXPECT_TRUE(single->AndTreeValue());
    EXPECT_EQ(host.Take().value(0), 305);
    frame.RBUserSQL->click();
    EXPECT_EQ(single->QueryType(), yqsqt_UserSQL);
    // With user SQL the choice between And and Or is disabled, but the And chosen before remains
    // stored.
    EXPECT_FALSE(frame.RBOr->isEnabled());
    EXPECT_FALSE(frame.GBTree->isEnabled());
    EXPECT_TRUE(single->AndTreeValue()) << "kept";
    EXPECT_EQ(host.Take().value(0), 306);
    Retype(frame.EDName, QStringLiteral("Sub-query 1 "));
    EXPECT_EQ(single->QueryName(), QStringLiteral("Sub-query 1"));
    EXPECT_EQ(host.Take().value(0), 304);
}

// The sub-queries of a graphic object frame get their own frame; a name given
// there that another query of the frame has is made unique.
TEST_F(QueryElementFrames, AFrameQueryNamedLikeItsSiblingGetsAUniqueName)
{
    auto frameQueries = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
    TYClass_YQSingleQuery* wells = frameQueries->Queries()->AddQuery();
    wells->SetQueryName(QStringLiteral("Wells"));
    TYClass_YQSingleQuery* soil = frameQueries->Queries()->AddQuery();
    soil->SetQueryName(QStringLiteral("Soil"));
    // The frame class is chosen by where the sub-query hangs, not by its type alone: the same
    // class below frame queries gets this frame, and as a root it does not. The addresses are
    // compared because a frame class is identified by its one object.
    EXPECT_EQ(&soil->GetFrameClass(nullptr), &TYFrame_YQSingleQueryGraphicFrame::QClass);
    auto alone = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    EXPECT_NE(&alone->GetFrameClass(nullptr), &TYFrame_YQSingleQueryGraphicFrame::QClass);

    TYFRM_YQSingleQueryGraphicFrame frame;
    frame.SetPropertyClassObject(soil, &host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.EDName->isReadOnly());
    // "WELLS" differs from the sibling's "Wells" only in case and still counts as taken, so " (1)"
    // is added. "Other" is cancelled, so the name from the first case stays and nothing is
    // reported. "Soil 2" is free and is stored as typed.
    const struct {
        const char* Typed;
        bool Confirm;
        const char* Stored;
        QList<int> Codes;
    } cases[] = {
        {"WELLS", true, "WELLS (1)", {304}},
        {"Other", false, "WELLS (1)", {}},
        {"Soil 2", true, "Soil 2", {304}},
    };
    for (const auto& c : cases) {
        QString caption;
        // Stands in for the input dialog. It writes the new text even when it returns false, which
        // proves that a cancelled input is ignored whatever it left in Value. It is set anew in
        // each pass because it refers to that pass's variables.
        frame.InputName = [&](QString& Value, const QString& Caption, QPoint) {
            caption = Caption;
            Value = QString::fromLatin1(c.Typed);
            return c.Confirm;
        };
        EXPECT_EQ(frame.EditName(), c.Confirm) << c.Typed;
        EXPECT_EQ(caption, GetResString(2051));
        EXPECT_EQ(soil->QueryName(), QString::fromLatin1(c.Stored)) << c.Typed;
        // The edit must show the name as stored, with the added number, not the name as typed.
        EXPECT_EQ(frame.EDName->text(), soil->QueryName()) << c.Typed;
        // Compared as a whole list: one confirmed name gives one report, however long the name is.
        EXPECT_EQ(host.Take(), c.Codes) << c.Typed;
    }
    EXPECT_EQ(wells->QueryName(), QStringLiteral("Wells")) << "the sibling keeps its name";

    // The combining word reports 306 here; the timestamp detection nothing.
    frame.RBAnd->click();
    EXPECT_EQ(host.Take(), QList<int>{306});
    // The value is written although the host hears nothing of it, so a missing code does not mean
    // a missing change.
    frame.CBDetectDT->click();
    EXPECT_TRUE(soil->DetectDateTimeFields());
    EXPECT_TRUE(host.Take().isEmpty());
}

// The frame is bound to the collection of display fields, but the macros belong to the sub-query
// above it. The frame has to find that parent and must cope when there is none.
TEST_F(QueryElementFrames, TheDisplayFieldsFrameWritesTheMacrosOfItsSubQueryOnly)
{
    auto single = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    TYFRM_YQVisuals frame;
    frame.SetPropertyClassObject(single->Visuals(), &host);
    frame.SetupEdits();
    EXPECT_EQ(frame.ParentQuery(), single.get());
    EXPECT_EQ(frame.CollectionFrame->GetPropertyClassObject(), single->Visuals());
    // setPlainText changes the text in one step, so each memo gives one 306, unlike typing. The
    // trailing blanks and the line break do not reach the object.
    frame.MemoMacro->setPlainText(QStringLiteral("$LONGNAME$  "));
    frame.MemoMacroUpdate->setPlainText(QStringLiteral("$XCOORD$\n"));
    EXPECT_EQ(single->VisualMacro(), QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(single->VisualUpdateMacro(), QStringLiteral("$XCOORD$"));
    EXPECT_EQ(host.Take(), (QList<int>{306, 306}));

    auto loose = TY_Quarvo::CreateRoot<TYClass_YQVisuals>();
    TYFRM_YQVisuals alone;
    alone.SetPropertyClassObject(loose.get(), &host);
    alone.SetupEdits();
    EXPECT_FALSE(alone.MemoMacro->isEnabled()) << "without a sub-query there is nothing to write";
    // Disabling a control stops the user but not the program: the text still changes and its
    // signal still comes. The frame must therefore handle a missing sub-query itself and not rely
    // on the disabled state.
    alone.MemoMacro->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(host.Take().isEmpty());
}

// The button reports 292 and leaves the run to the host; no other code may come with it.
TEST_F(QueryElementFrames, TheFrameQueriesFrameAsksForARunOfAllQueries)
{
    auto frameQueries = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
    frameQueries->Queries()->AddQuery();
    TYFRM_YQFrameQueries frame;
    frame.SetPropertyClassObject(frameQueries.get(), &host);
    frame.SetupEdits();
    EXPECT_EQ(frame.CollectionFrame->GetPropertyClassObject(), frameQueries->Queries());
    frame.BTRefresh->click();
    EXPECT_EQ(host.Take(), QList<int>{292});
}

TEST_F(QueryElementFrames, TheSqlPreviewShowsTheStatementBelowAProjectAndBelowTheDatabase)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    TYClass_YQSingleQuery* single = query->FirstSingleQuery();
    // Stops the test here, since the pointer is used in the lines that follow.
    ASSERT_NE(single, nullptr);
    single->SetQueryName(QStringLiteral("Wells"));
    single->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"),
                                     QStringLiteral("LIKE 'B%'"), true);
    const QStringList lines = SingleQuerySQLPreview(*single);
    const QString project = GetResString(3479) + QLatin1Char(' ') + GetResString(2084) + QLatin1Char(':');
    const QString database = GetResString(3479) + QLatin1Char(' ') + GetResString(2324) + QLatin1Char(':');
    // Two blocks of the same build: heading at 0 and 6, statement three lines further at 3 and 9,
    // with two empty lines between the blocks. The fixed count also guards the access to lines[9].
    ASSERT_EQ(lines.size(), 10) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], project);
    // The underline is as long as the heading, which depends on the language of the resource
    // texts.
    EXPECT_EQ(lines[1], QString(project.size(), QLatin1Char('_')));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("SELECT"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("B%"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].isEmpty() && lines[5].isEmpty());
    EXPECT_EQ(lines[6], database);
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("SELECT")));
    EXPECT_NE(lines[3], lines[9]) << "below the database the project is part of the result";

    QStringList shown;
    QString caption, comment;
    // The bridge outlives this test, and the function refers to local variables. It is taken out
    // again right after the click so that nothing can call it once they are gone.
    QuarvoUIBridge().UIOnShowProtokoll = [&](const QStringList& L, const QString& C, const QString& M) {
        shown = L;
        caption = C;
        comment = M;
    };
    TYFRM_YQSingleQuery frame;
    frame.SetPropertyClassObject(single, &host);
    frame.SetupEdits();
    frame.BTSQL1->click();
    QuarvoUIBridge().UIOnShowProtokoll = nullptr;
    // The button must show the same lines the function gives, so both go by one way of building
    // the preview.
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(caption, GetResString(1951));
    EXPECT_EQ(comment, GetResString(3467) + QStringLiteral(": Wells"));
}

// In a comparison view the controls whose values differ from the compared
// object's show red.
TEST_F(QueryElementFrames, ComparedValuesThatDifferShowRed)
{
    auto left = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    auto right = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    left->SetQueryType(yqyqt_SysExecute);
    right->Queries()->SetExecuteSequence(true);
    left->QueryConfig()->QueryConditions()->SetText(QStringLiteral("LOCTYPE=ENISOBOR"));
    left->QueryConfig()->ConfigSysExecute()->SetParentNodeType(TYQ_QueryParentNodeType(2));
    right->QueryConfig()->ConfigSysExecute()->SetParentNodeType(TYQ_QueryParentNodeType(4));
    const auto red = [](QWidget* W) { return W->styleSheet().contains(QStringLiteral("255, 0, 0")); };

    for (const bool compared : {false, true}) {
        if (compared) {
            // Set for the query, its configuration and its place in the tree, because each of the
            // three frames below is bound to a different one of these objects.
            left->Compare_QuarvoCompareNeeded()->CompareClass = right.get();
            left->QueryConfig()->Compare_QuarvoCompareNeeded()->CompareClass = right->QueryConfig();
            left->QueryConfig()->ConfigSysExecute()->Compare_QuarvoCompareNeeded()->CompareClass =
                right->QueryConfig()->ConfigSysExecute();
        }
        TYFRM_YQQuery queryFrame;
        queryFrame.SetPropertyClassObject(left.get(), &host);
        queryFrame.SetupEdits();
        EXPECT_EQ(red(queryFrame.CBSeq), compared);
        // This setting was changed on neither side, so it stays unmarked in the comparison too.
        EXPECT_FALSE(red(queryFrame.CBAllowForeignObjects));
        TYFRM_YQConfig configFrame;
        configFrame.SetPropertyClassObject(left->QueryConfig(), &host);
        configFrame.SetupEdits();
        EXPECT_EQ(red(configFrame.EDLocTypes), compared);
        TYFRM_YQConfigSysExecute placeFrame;
        placeFrame.SetPropertyClassObject(left->QueryConfig()->ConfigSysExecute(), &host);
        placeFrame.SetupEdits();
        QList<bool> marks;
        for (QRadioButton* rb : placeFrame.RBNodeTypes)
            marks << red(rb);
        // Two buttons turn red, not one: index 2 for the object's own type and index 4 for that of
        // the compared object.
        EXPECT_EQ(marks,
                  compared ? (QList<bool>{false, false, true, false, true, false}) : QList<bool>(6, false));
    }
    // Discards whatever was reported; the codes are not part of this check.
    host.Take();
}

// Works on plain text and needs neither model classes nor a host, hence no fixture.
TEST(DestinationFields, OnlyNamesAndClosedExpressionsAreTaken)
{
    // What counts is whether a sign stands inside a literal: the ";" in 'a;b' is accepted, the one
    // in "X; DROP TABLE Y" is not. A doubled quote, as in 'it''s', leaves the literal closed.
    // "COUNT((X)" opens two brackets and closes one, and "X)" closes one that was not opened.
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"", true},
        {"XCOORD", true},
        {" L.PRJ_ID ", true},
        {"ST_AsText(G)", true},
        {"CAST(L.X AS INTEGER) + 1", true},
        {"'a;b' || L.NAME", true},
        {"'it''s'", true},
        {"\"Odd name\"", true},
        {"1X", false},
        {"L..X", false},
        {"X; DROP TABLE Y", false},
        {"X -- rest", false},
        {"X /* c */", false},
        {"X # c", false},
        {"'open", false},
        {"COUNT((X)", false},
        {"X)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DestinationFieldIsValid(QString::fromLatin1(c.Text)), c.Valid) << c.Text;
}

// The eight rows are stored together or not at all. One refused row holds back the others until it
// is corrected.
TEST_F(QueryElementFrames, ADestinationFieldThatIsNoExpressionIsRefusedWithItsRowFocused)
{
    // Declared before the frame so that it is in place for the whole test; it collects the
    // messages, which are read from Shown below.
    RecordingDialogs dialogs;
    auto fields = TY_Quarvo::CreateRoot<TYClass_YQTemplateDestFields>();
    TYFRM_YQTemplateDestFields frame;
    frame.SetPropertyClassObject(fields.get(), &host);
    frame.SetupEdits();
    // Shown because the refusal moves the focus to the row, which needs a visible window.
    frame.show();
    TQuarvoValueListEditor* editor = frame.Editor;
    editor->SetValue(1, QStringLiteral("L.PRJ_ID"));
    ASSERT_EQ(fields->DestPRJIDField(), QStringLiteral("L.PRJ_ID"));
    // Drops the reports of the accepted change, so that the empty list below speaks for the
    // refused one alone.
    host.Take();
    editor->SetValue(2, QStringLiteral("L.LOCID; DELETE FROM X"));
    EXPECT_EQ(frame.InvalidRow, 2);
    EXPECT_EQ(editor->currentRow(), 2);
    // The value column, so the user can correct the text at once.
    EXPECT_EQ(editor->currentColumn(), int(TQuarvoValueListEditor::colValue));
    EXPECT_TRUE(fields->DestLOCIDField().isEmpty()) << "nothing of it is stored";
    EXPECT_TRUE(host.Take().isEmpty());
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResString(6931)));
    // While that row stands, no other change is stored either.
    editor->SetValue(3, QStringLiteral("L.INVID"));
    EXPECT_TRUE(fields->DestINVIDField().isEmpty());
    // Correcting row 2 also stores row 3, whose text was kept in the editor meanwhile, and sets
    // InvalidRow back to -1.
    editor->SetValue(2, QStringLiteral("L.LOCID"));
    EXPECT_EQ(frame.InvalidRow, -1);
    EXPECT_EQ(fields->DestLOCIDField(), QStringLiteral("L.LOCID"));
    EXPECT_EQ(fields->DestINVIDField(), QStringLiteral("L.INVID"));
}

// The help's illustrations show their samples and write nothing into the
// object the frame is bound to.
TEST_F(QueryElementFrames, TheHelpSamplesShowAndWriteNothing)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    TYClass_YQSingleQuery* single = query->FirstSingleQuery();
    TYClass_YQAnd* condition =
        single->Where()->AddOr()->AddAnd(QStringLiteral("L.X"), QStringLiteral("= 1"), true);
    auto visual = TY_Quarvo::CreateRoot<TYClass_YQVisual>();
    // Copied before the samples are shown, as the names are compared at the end with what the
    // objects then hold.
    const QString queryName = query->QueryName(), singleName = single->QueryName();
    TYFRM_YQQuery queryFrame;
    queryFrame.SetPropertyClassObject(query.get(), &host);
    queryFrame.SetupEdits();
    // Measured before the call, because the illustration widens the frame by half.
    const int width = queryFrame.width();
    queryFrame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(queryFrame.EDName->text(), GetResString(5488) + QStringLiteral(" 1"));
    EXPECT_EQ(queryFrame.width(), width * 3 / 2);
    TYFRM_YQSingleQuery singleFrame;
    singleFrame.SetPropertyClassObject(single, &host);
    singleFrame.SetupEdits();
    singleFrame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(singleFrame.EDName->text(), GetResString(3467) + QStringLiteral(" 1"));
    TYFRM_YQAnd andFrame;
    andFrame.SetPropertyClassObject(condition, &host);
    andFrame.SetupEdits();
    andFrame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(andFrame.EDCondition->text(), QStringLiteral(">=1000"));
    TYFRM_YQConfig configFrame;
    configFrame.SetPropertyClassObject(query->QueryConfig(), &host);
    configFrame.SetupEdits();
    configFrame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(configFrame.EDLocTypes->toPlainText(), QStringLiteral("LOCTYPE=ENISOBOR"));
    TYFRM_YQVisual visualFrame;
    visualFrame.SetPropertyClassObject(visual.get(), &host);
    visualFrame.SetupEdits();
    visualFrame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(visualFrame.EDExtendText->text(), QStringLiteral("m"));
    EXPECT_TRUE(visual->ExtendText().isEmpty());
    EXPECT_EQ(query->QueryName(), queryName);
    EXPECT_EQ(single->QueryName(), singleName);
    EXPECT_EQ(condition->Condition(), QStringLiteral("= 1"));
    EXPECT_TRUE(query->QueryConfig()->QueryConditions()->Text().isEmpty());
    // Asked once at the end, so it covers the five frames above: filling in samples must not
    // report a change in any of them.
    EXPECT_TRUE(host.Take().isEmpty());
}

// Entering the frame query's name opens its input; the focus coming back
// when the input closes does not open it again.
TEST_F(QueryElementFrames, EnteringTheFrameQueryNameOpensTheInputOnce)
{
    auto frameQueries = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
    TYClass_YQSingleQuery* query = frameQueries->Queries()->AddQuery();
    TYFRM_YQSingleQueryGraphicFrame frame;
    frame.SetPropertyClassObject(query, &host);
    frame.SetupEdits();
    int asked = 0;
    frame.InputName = [&](QString& Value, const QString&, QPoint) {
        ++asked;
        Value = QStringLiteral("Wells");
        return true;
    };
    for (const auto& [reason, opens] :
         {std::pair{Qt::TabFocusReason, true}, std::pair{Qt::MouseFocusReason, true},
          std::pair{Qt::ActiveWindowFocusReason, false}, std::pair{Qt::PopupFocusReason, false}}) {
        const int before = asked;
        QFocusEvent in(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(frame.EDName, &in);
        // Without a receiver this delivers the queued events of all objects in this thread, so an
        // input opened by a posted call is counted in the right pass.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(asked - before, opens ? 1 : 0) << int(reason);
    }
    // The input was confirmed twice with the same text. The query's own name does not count as
    // taken, so no number is added.
    EXPECT_EQ(query->QueryName(), QStringLiteral("Wells"));
}
