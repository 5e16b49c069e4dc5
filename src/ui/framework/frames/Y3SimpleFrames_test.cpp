#include "core/EQuarvoError.h"
#include "core/IQuarvoGraphicElementar.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/QuarvoValueListEditor.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class NamedCollectionFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        Root = TY_Quarvo::CreateRoot(TYTestFrame_Root::QClass);
        Root->SetUserClassName(QStringLiteral("Group"));
        auto* items = static_cast<TYTestFrame_Root*>(Root.get())->Collection();
        items->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(QStringLiteral("A"));
    }
    void TearDown() override { TestCollection() = TestCollectionConfig(); }
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    RecordingFrameHost Host;
};

TEST_F(NamedCollectionFrameTest, EditsTheNameAndListsTheItems)
{
    TYFRM_NamedCollection frame;
    frame.SetPropertyClassObject(Root.get(), &Host);
    frame.SetupEdits();
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("EDName"));
    EXPECT_EQ(edit->text(), QStringLiteral("Group"));
    EXPECT_FALSE(frame.findChild<QWidget*>(QStringLiteral("pan_Top"))->isHidden());
    TYFRM_Collection* list = frame.CollectionFrame();
    EXPECT_EQ(list->objectName(), QStringLiteral("CollectionFrame"));
    EXPECT_EQ(list->SeriesView()->topLevelItemCount(), 1);
    EXPECT_EQ(list->GetPropertyClassObject(), Root->NamedCollectionItems());
    EXPECT_EQ(list->FrameHost(), &Host);
    edit->setText(QStringLiteral("Group 2 "));
    EXPECT_EQ(Root->GetUserClassName(), QStringLiteral("Group 2"));
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Code, 208);
}

TEST_F(NamedCollectionFrameTest, HidesTheNameWhenTheCollectionAsks)
{
    TestCollection().Options.CollectionFrameOption = tcfb_HideNameInput;
    TYFRM_NamedCollection frame;
    frame.SetPropertyClassObject(Root.get(), &Host);
    frame.SetupEdits();
    EXPECT_TRUE(frame.findChild<QWidget*>(QStringLiteral("pan_Top"))->isHidden());
    EXPECT_EQ(frame.CollectionFrame()->SeriesView()->topLevelItemCount(), 1);
}

// A drawing's element with a part below it (child 1); its layer, protocol
// and problem report are what the test sets.
class TYTestHint_Element : public TY_Quarvo, public IQuarvoGraphicElementar {
    QUARVO_CLASS(TYTestHint_Element, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass(TYTestFrame_Item::QClass, 1);
    }
    TY_Quarvo* Part() const { return GetChild(1); }
    void GetLayerName(qint32& LayerNumber, QString& LayerName) const override
    {
        LayerNumber = 7;
        LayerName = Layer;
    }
    void GetProtokoll(QString& Text) const override { Text = Protokoll; }
    void HandleProblemInfo(TYL_ProblemInfo& Info) override
    {
        ++Asked;
        Info = Problem;
    }
    QString Layer;
    QString Protokoll;
    TYL_ProblemInfo Problem;
    int Asked = 0;
};
QUARVO_CLASS_IMPL(TYTestHint_Element)

class HintFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        RegisterQuarvoClass<TYTestHint_Element>(4301);
        Root = TY_Quarvo::CreateRoot(TYTestHint_Element::QClass);
        Element = static_cast<TYTestHint_Element*>(Root.get());
        Loose = TY_Quarvo::CreateRoot(TYTestFrame_Item::QClass);
    }
    template <class F>
    QString Text(const F& Frame, const char* Name) const
    {
        if (auto* label = Frame.template findChild<QLabel*>(QLatin1String(Name))) return label->text();
        return Frame.template findChild<QPlainTextEdit*>(QLatin1String(Name))->toPlainText();
    }
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    QuarvoPtr<TY_Quarvo> Loose;
    TYTestHint_Element* Element = nullptr;
    RecordingFrameHost Host;
};

TEST_F(HintFrameTest, ElementInfoShowsTheReportOfTheNearestElement)
{
    struct Case {
        const char* Name;
        TYL_ProblemInfo Problem;
        const char *Pro, *ProText, *Sol, *SolText;
    };
    const Case cases[] = {
        {"no problem",
         {TYL_NoProblem, 0, {}, {}},
         "View information:",
         "The element will be shown correctly.",
         "",
         ""},
        {"resources",
         {3095, 3099, {}, {}},
         "Problem:",
         "Doubleclick element to select and edit",
         "Solution:",
         "Zoom to element"},
        {"texts before resources",
         {3095, 3099, QStringLiteral("No layer"), QStringLiteral("Add one")},
         "Problem:",
         "No layer",
         "Solution:",
         "Add one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Element->Problem = c.Problem;
        TYFRM_HintElementInfo frame;
        frame.SetPropertyClassObject(Element->Part(), &Host);
        frame.SetupEdits();
        EXPECT_EQ(Text(frame, "LBHint"), GetResString(3044));
        EXPECT_EQ(Text(frame, "LBPro"), QString::fromUtf8(c.Pro));
        EXPECT_EQ(Text(frame, "ProMemo"), QString::fromUtf8(c.ProText));
        EXPECT_EQ(Text(frame, "LBSol"), QString::fromUtf8(c.Sol));
        EXPECT_EQ(Text(frame, "SolMemo"), QString::fromUtf8(c.SolText));
    }
    EXPECT_TRUE(Host.Target.Flush().empty()) << "reading the report changes nothing";

    // Without an element above the object the texts stay empty.
    TYFRM_HintElementInfo lone;
    lone.SetPropertyClassObject(Loose.get(), &Host);
    lone.SetupEdits();
    EXPECT_TRUE(Text(lone, "ProMemo").isEmpty());
    EXPECT_TRUE(Text(lone, "SolMemo").isEmpty());
    EXPECT_EQ(Text(lone, "LBPro"), QStringLiteral("Problem:"));
}

TEST_F(HintFrameTest, ElementInfoReadsTheReportAgainOnlyForRefreshOne)
{
    Element->Problem = {3095, 0, {}, {}};
    TYFRM_HintElementInfo frame;
    frame.SetPropertyClassObject(Element, &Host);
    frame.SetupEdits();
    ASSERT_EQ(Element->Asked, 1);
    Element->Problem = {TYL_NoProblem, 0, {}, {}};
    frame.RefreshPropertyFrameData(2);
    EXPECT_EQ(Element->Asked, 1);
    frame.RefreshPropertyFrameData(1);
    EXPECT_EQ(Element->Asked, 2);
    EXPECT_EQ(Text(frame, "LBPro"), QStringLiteral("View information:"));

    // The help control shows the sample of an element without problem.
    TYFRM_HintElementInfo help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_EQ(Text(help, "LBPro"), QStringLiteral("View information:"));
    EXPECT_EQ(Text(help, "ProMemo"), GetResString(TYL_NoProblem));
    EXPECT_TRUE(Text(help, "LBSol").isEmpty());
}

TEST_F(HintFrameTest, ProtokollShowsTheElementsTextAndSavesItsLines)
{
    Element->Protokoll = QStringLiteral("line 1\nline 2");
    TYFRM_HintProtokoll frame;
    frame.SetPropertyClassObject(Element->Part(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(Text(frame, "LBPro"), QStringLiteral("Protocol:"));
    EXPECT_EQ(frame.findChild<QPushButton*>(QStringLiteral("BtSave"))->text(), QStringLiteral("Save..."));
    EXPECT_EQ(Text(frame, "ProMemo"), QStringLiteral("line 1\nline 2"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("protocol.txt"));
    frame.SaveProtokoll(file);
    EXPECT_EQ(TextToLines(LoadTextFromFileEnc(file)),
              (QStringList{QStringLiteral("line 1"), QStringLiteral("line 2")}));
    EXPECT_THROW(frame.SaveProtokoll(dir.filePath(QStringLiteral("missing/protocol.txt"))), EQuarvoError);

    TYFRM_HintProtokoll lone;
    lone.SetPropertyClassObject(Loose.get(), &Host);
    lone.SetupEdits();
    EXPECT_TRUE(Text(lone, "ProMemo").isEmpty());
}

TEST_F(HintFrameTest, DoubleClickHintNamesTheLayerOfAnElementAndZoomsOnRequest)
{
    Element->Layer = QStringLiteral("Boreholes");
    TYFRM_HintDblClickSelect frame;
    frame.SetPropertyClassObject(Element, &Host);
    frame.SetupEdits();
    EXPECT_EQ(Text(frame, "LBHint"), GetResString(3095));
    EXPECT_EQ(Text(frame, "LBAuf"), QStringLiteral("Boreholes"));
    auto* zoom = frame.findChild<QPushButton*>(QStringLiteral("BtZoom"));
    EXPECT_EQ(zoom->text(), QStringLiteral("Zoom to element"));
    zoom->click();
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, yfn_PropertyChange);
    EXPECT_EQ(events[0].Code, 290);

    // A part of the element is no element: the layer label is emptied.
    frame.SetPropertyClassObject(Element->Part(), &Host);
    frame.SetupEdits();
    EXPECT_TRUE(Text(frame, "LBAuf").isEmpty());
}

TEST(ValueListEditor, RowButtonsReportTheirOwnRowAlsoWhenScrolled)
{
    TQuarvoValueListEditor editor;
    editor.resize(300, 120);
    editor.SetShowButtons(true);
    EXPECT_EQ(editor.RowButton(1), nullptr) << "an empty grid gets no buttons";
    for (int i = 1; i <= 12; ++i)
        editor.AddRow(QStringLiteral("K%1").arg(i), QStringLiteral("V%1").arg(i));
    editor.SetShowButtons(true);
    editor.show();
    int reported = 0;
    editor.OnEditorButtonClick = [&](TQuarvoValueListEditor* E, int Row) {
        EXPECT_EQ(E, &editor);
        reported = Row;
    };
    editor.verticalScrollBar()->setValue(3);
    const int firstVisible = editor.rowAt(0);
    ASSERT_EQ(firstVisible, 3);
    QToolButton* button = editor.RowButton(firstVisible + 1);
    ASSERT_NE(button, nullptr);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(reported, 4);
    editor.SetShowButtons(false);
    EXPECT_EQ(editor.RowButton(4), nullptr);
}

TEST(ValueListEditor, DeleteEmptiesOnlyTheValue)
{
    TQuarvoValueListEditor editor;
    editor.AddRow(QStringLiteral("K1"), QStringLiteral("V1"));
    editor.AddRow(QStringLiteral("K2"), QStringLiteral("V2"));
    editor.setCurrentCell(1, TQuarvoValueListEditor::colKey);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&editor, &del);
    EXPECT_EQ(editor.Key(2), QStringLiteral("K2"));
    EXPECT_TRUE(editor.Value(2).isEmpty());
    EXPECT_EQ(editor.Value(1), QStringLiteral("V1"));
    editor.SetShowDeleteImages(true);
    ASSERT_NE(editor.RowDeleteMark(1), nullptr);
    editor.RowDeleteMark(1)->click();
    EXPECT_TRUE(editor.Value(1).isEmpty());
    EXPECT_EQ(editor.Key(1), QStringLiteral("K1"));
}

}  // namespace
