/*
 * Drives the layer frame through its own controls and checks after each step what the model
 * stores, what the controls show and which change codes the host was told. Bind attaches a layer
 * and empties the host's record, so a later Host.Take() returns only what the test itself caused.
 * Questions and messages go to the fixture's Dialogs: a test sets Answer beforehand and counts the
 * resource text with Asked afterwards. The expected texts, such as "main:S braun @3.00", are
 * generated by the style sheets set up for the tests, so a changed text shows that a generation
 * ran. Tests that replace the global dialogs, the save-file callback or the configuration put them
 * back or free them at their end.
 */
#include "ui/model/FRM_UGL_Layer.h"

#include "core/QuarvoXml.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace UGLFramesTest;

// The fixture's frame is built before the test body runs, so anything a frame must find at
// construction needs a frame of the test's own, as in the unit symbol test.
class UGLLayerFrameTest : public TUGLFrameFixture {
protected:
    // Binds in the order a host does: the object first, then the set-up that fills the controls
    // from it. The last call throws away any change reported on the way, otherwise the exact
    // comparisons with {296} would count it.
    void Bind(TY_Quarvo* Layer)
    {
        Bound = Layer;
        Frame.SetPropertyClassObject(Layer, &Host);
        Frame.SetupEdits();
        Host.Take();
    }
    // The line edit inside the spin edit takes raw text, so a test can enter an empty depth or
    // "2.5x", which a number setter could not pass on.
    static QLineEdit* Line(TQuarvoSpinEdit* Edit) { return Edit->findChild<QLineEdit*>(); }
    // Sets controls as the frame's set-up does, without its handlers.
    template <class F>
    void InSetup(F&& Body)
    {
        // With no layer bound the handlers have nothing to write to, so Body changes the controls
        // and leaves the model alone. SetupEdits is not called afterwards, so the control keeps
        // the text Body gave it even where the model holds another. Bind must have run before,
        // since Bound is what gets put back.
        Frame.SetPropertyClassObject(nullptr, &Host);
        Body();
        Frame.SetPropertyClassObject(Bound, &Host);
    }

    // The layer last given to Bind; InSetup needs it to bind the frame again.
    TY_Quarvo* Bound = nullptr;
    TYFRM_UGL_Layer Frame;
};

// Switching a sub-layer to "at" drops its bottom and its plot flag;
// switching back plots it again; every switch regenerates the text.
TEST_F(UGLLayerFrameTest, SubLayerAtAndFromTo)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    TYClass_UGL_SubLayer* sub = AddSubLayer(*layer, 1.0, 2.0);
    Bind(sub);
    EXPECT_FALSE(Frame.IsMainLayer());
    EXPECT_TRUE(Frame.RBFromTo()->isChecked());
    EXPECT_EQ(Line(Frame.EDUK())->text(), QStringLiteral("2.00"));
    EXPECT_TRUE(Frame.PNGUnit()->isHidden());
    EXPECT_FALSE(Frame.PNSubLayerOptions()->isHidden());

    Frame.RBAt()->click();
    EXPECT_TRUE(sub->AtDefined());
    // An undefined bottom also reads as 0.0, so the value alone would not tell it from a real
    // depth of zero; the flag on the next line does.
    EXPECT_EQ(sub->Bottom(), 0.0);
    EXPECT_FALSE(sub->BottomDefined());
    EXPECT_FALSE(sub->PlotToGraphic());
    EXPECT_TRUE(Line(Frame.EDUK())->text().isEmpty());
    EXPECT_FALSE(Frame.CBPlotToGraphic()->isChecked());
    EXPECT_TRUE(Frame.PNTo()->isHidden());
    // With "at" only the upper edit is left to hold the depth, so its label changes from text 1149
    // to text 1584 in lower case.
    EXPECT_EQ(Frame.LBFrom()->text(), GetResStringColon(1584).toLower());
    EXPECT_TRUE(sub->Description().startsWith(QStringLiteral("sub:U "))) << sub->Description().toStdString();
    // One click changes the mode, the bottom, the plot flag and the text, yet the host hears of it
    // once.
    EXPECT_EQ(Host.Take(), QList<int>{296});

    Frame.RBFromTo()->click();
    EXPECT_FALSE(sub->AtDefined());
    EXPECT_TRUE(sub->PlotToGraphic());
    EXPECT_TRUE(Frame.CBPlotToGraphic()->isChecked());
    EXPECT_FALSE(Frame.PNTo()->isHidden());
    EXPECT_EQ(Frame.LBFrom()->text(), GetResStringColon(1149));
}

// Emptying the top stores 0 without a top; an automatic text is generated
// anew, a user's text is kept and only marked for regeneration.
TEST_F(UGLLayerFrameTest, EmptyingTheTopRegeneratesOrMarks)
{
    // Both passes start with the same text "typed"; only the flag differs. That shows the flag,
    // not the wording, decides whether the text may be replaced.
    for (const bool user : {false, true}) {
        SCOPED_TRACE(user);
        TYClass_UGL_Layer* layer = LoadedLayer();
        TYClass_UGL_SubLayer* sub = AddSubLayer(*layer, 1.0, 2.0);
        sub->SetDescription(QStringLiteral("typed"));
        sub->SetUserDefinedDescription(user);
        Bind(sub);
        EXPECT_TRUE(Frame.BTUser()->isHidden());
        Line(Frame.EDOK())->clear();
        EXPECT_EQ(sub->Top(), 0.0);
        EXPECT_FALSE(sub->TopDefined());
        if (user)
            EXPECT_EQ(sub->Description(), QStringLiteral("typed"));
        else
            EXPECT_TRUE(sub->Description().startsWith(QStringLiteral("sub:U ")))
                << sub->Description().toStdString();
        // Taken before the button is clicked, so the last check covers both passes: the generated
        // text in the first, "typed" in the second.
        const QString shown = sub->Description();
        EXPECT_EQ(sub->MustCalcDescription, user);
        EXPECT_EQ(Frame.BTUser()->isHidden(), !user);
        EXPECT_EQ(Frame.MDescription()->toPlainText(), sub->Description());
        EXPECT_EQ(Host.Take(), QList<int>{296});
        // The button keeps the user's text and lowers the mark.
        Frame.BTUser()->click();
        // A click() also reaches a hidden button, so the automatic pass runs the handler too and
        // shows that it changes nothing there.
        EXPECT_FALSE(sub->MustCalcDescription);
        EXPECT_TRUE(Frame.BTUser()->isHidden());
        EXPECT_EQ(sub->Description(), shown);
    }
}

// A main layer's bottom is stored from the display unit; the next layer
// begins there and is generated anew; a text that is no number is refused.
TEST_F(UGLLayerFrameTest, MainLayerBottomAndTheNextLayer)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    // The text "old" cannot come from the style sheet, so finding it replaced later proves that
    // this layer was generated again.
    TYClass_UGL_Layer* next = AddLayer(*Borehole->LayerData(), 5.0, "old");
    // The next layer needs a code and a ground type of its own, or its generated text could not be
    // told apart by its "G".
    next->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
    SetType(*next->UGL_Description()->MainGroundType(), 1, {"G"});
    Bind(layer);
    EXPECT_TRUE(Frame.IsMainLayer());
    EXPECT_TRUE(Frame.PNSub()->isHidden());
    EXPECT_TRUE(Frame.PNFrom()->isHidden());
    EXPECT_FALSE(Frame.PNGUnit()->isHidden());
    EXPECT_TRUE(Frame.EDUnitSymbol()->isHidden());
    EXPECT_EQ(Frame.LBm1()->text(), QStringLiteral("m"));
    // Typing 2.5 moves the first layer's bottom from 3 to 2.5, hence "@2.50" in its text. The next
    // layer keeps its own bottom, hence "@5.00", and is generated again only because its top has
    // moved.
    Line(Frame.EDUK())->setText(QStringLiteral("2.5"));
    EXPECT_EQ(layer->Bottom(), 2.5);
    EXPECT_EQ(layer->Description(), QStringLiteral("main:S braun @2.50"));
    EXPECT_EQ(next->Description(), QStringLiteral("main:G @5.00"));
    // Two layers got a new text, but the host is told once.
    EXPECT_EQ(Host.Take(), QList<int>{296});
    // A refused text changes neither the model nor the host's record. It may stay in the edit
    // while the user is still typing; the stored 2.50 comes back when editing ends.
    Line(Frame.EDUK())->setText(QStringLiteral("2.5x"));
    EXPECT_EQ(layer->Bottom(), 2.5);
    EXPECT_TRUE(Host.Take().isEmpty());
    // Setting the text from code does not end the editing, so the signal is sent by hand.
    emit Frame.EDUK()->editingFinished();
    EXPECT_EQ(Line(Frame.EDUK())->text(), QStringLiteral("2.50"));
    // The ground unit loses its trailing blanks only.
    Frame.EDGroundUnit()->setText(QStringLiteral(" Unit A  "));
    EXPECT_EQ(layer->GroundUnit(), QStringLiteral(" Unit A"));
}

// Setting an interbedded layer to "no" asks: No keeps the code and both
// ground types, Yes keeps the first only. "No" in capitals is not the
// non-interbedded code and applies without a question.
TEST_F(UGLLayerFrameTest, InterbeddingToNo)
{
    // Typed and Answer are the input, with mrNone where no question may come up. Questions, Code
    // and Types are what must be found afterwards.
    struct TCase {
        const char* Typed;
        int Answer;
        int Questions;
        const char* Code;
        int Types;
    };
    for (const TCase& c :
         {TCase{"no", mrNo, 1, "w", 2}, TCase{"no", mrYes, 1, "no", 1}, TCase{"No", mrNone, 0, "No", 2}}) {
        SCOPED_TRACE(std::string(c.Typed) + " " + std::to_string(c.Answer));
        TYClass_UGL_Layer* layer = LoadedLayer();
        TYClass_UGL_Description* d = layer->UGL_Description();
        d->SetInterbeddedCode(QStringLiteral("w"));
        // Brings the number of ground types in line with the code "w". The two types are asserted
        // next, because a later count of 1 means a removal only if there were two before.
        d->CheckGroundTypeCount();
        ASSERT_EQ(d->UGL_GroundTypes()->Count(), 2);
        Bind(layer);
        Dialogs.Shown.clear();
        Dialogs.Answer = c.Answer;
        Frame.EDInter()->setText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(Asked(GetResString(5837)), c.Questions);
        EXPECT_EQ(d->InterbeddedCode(), QString::fromLatin1(c.Code));
        // After a No the edit must go back to "w" as well, so that it does not show a code the
        // layer does not have.
        EXPECT_EQ(Frame.EDInter()->text(), QString::fromLatin1(c.Code));
        EXPECT_EQ(d->UGL_GroundTypes()->Count(), c.Types);
        // An answer of No leaves the layer as it was, so nothing is reported; the other two cases
        // report one change each.
        EXPECT_EQ(Host.Take().size(), c.Answer == mrNo ? 0 : 1);
    }
}

// The interbedding code must validate against the dictionary.
TEST_F(UGLLayerFrameTest, InvalidInterbeddingKeepsTheFrameInvalid)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer);
    EXPECT_TRUE(Frame.FrameIsValid(true));
    for (const char* bad : {"", "zz"}) {
        Dialogs.Shown.clear();
        // The code is set in the model and not through the edit, so the frame has to judge the
        // stored code. The empty code counts as invalid just like the unknown "zz".
        layer->UGL_Description()->SetInterbeddedCode(QString::fromLatin1(bad));
        EXPECT_FALSE(Frame.FrameIsValid(true)) << bad;
        EXPECT_EQ(Asked(GetResString(5864)), 1);
    }
}

// Typing makes the text the user's; the button regenerates it, asking first
// unless the memo is empty.
TEST_F(UGLLayerFrameTest, UserTextAndTheGenerateButton)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer);
    Frame.MDescription()->setPlainText(QStringLiteral("my words  "));
    // Trailing blanks are dropped on the way to the model: "my words  " is stored as "my words".
    EXPECT_EQ(layer->Description(), QStringLiteral("my words"));
    EXPECT_TRUE(layer->UserDefinedDescription());
    // The label beside the memo names the origin of the text: 5888 for the user's, 5887 for a
    // generated one.
    EXPECT_EQ(Frame.LBAuto()->text(), u'(' + GetResString(5888) + u')');
    EXPECT_EQ(Host.Take(), QList<int>{296});

    // No must leave the typed text alone; Yes replaces it and lowers the user flag, so later
    // changes generate the text again.
    Dialogs.Answer = mrNo;
    Frame.BTDesc()->click();
    EXPECT_EQ(Asked(GetResString(3503)), 1);
    EXPECT_EQ(layer->Description(), QStringLiteral("my words"));
    Dialogs.Answer = mrYes;
    Frame.BTDesc()->click();
    EXPECT_EQ(layer->Description(), QStringLiteral("main:S braun @3.00"));
    EXPECT_FALSE(layer->UserDefinedDescription());
    EXPECT_EQ(Frame.LBAuto()->text(), u'(' + GetResString(5887) + u')');

    // The earlier questions are still in the list, so it is emptied before counting to zero.
    Dialogs.Shown.clear();
    Frame.MDescription()->clear();
    Frame.BTDesc()->click();
    EXPECT_EQ(Asked(GetResString(3503)), 0);
    EXPECT_EQ(layer->Description(), QStringLiteral("main:S braun @3.00"));
}

// A style sheet that does not compile shows the model's message; the text
// stays and can still be typed.
TEST_F(UGLLayerFrameTest, ABrokenStyleSheetLeavesTheTextEditable)
{
    // The text is not well-formed XML, so each generation for a main layer fails from here on.
    Standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral("<xsl:broken"));
    TYClass_UGL_Layer* layer = LoadedLayer();
    layer->SetDescription(QStringLiteral("kept"));
    Bind(layer);
    // The depth is stored although the generation it sets off fails: the bottom becomes 4 while
    // the text stays "kept".
    Line(Frame.EDUK())->setText(QStringLiteral("4"));
    EXPECT_EQ(layer->Bottom(), 4.0);
    EXPECT_EQ(layer->Description(), QStringLiteral("kept"));
    // Asserted, because last() on an empty list would be undefined.
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Dialogs.Shown.last().startsWith(GetResString(1635) + QStringLiteral("|1|")));
    EXPECT_FALSE(Frame.MDescription()->isReadOnly());
    Frame.MDescription()->setPlainText(QStringLiteral("typed"));
    EXPECT_EQ(layer->Description(), QStringLiteral("typed"));
}

// A sample's layer shows no ground unit.
TEST_F(UGLLayerFrameTest, SampleDescriptionHidesTheGroundUnit)
{
    // Called for its set-up only; the layer under test is added to a sample's own layer data
    // below.
    LoadedLayer();
    auto* sample = Borehole->SampleData()->UGL_Samples()->AddClassToCollection<TYClass_UGL_Sample>();
    TYClass_UGL_Layer* layer = AddLayer(*sample->LayerData(), 0.4);
    Bind(layer);
    EXPECT_TRUE(Frame.IsSampleDescription());
    EXPECT_TRUE(Frame.PNGUnit()->isHidden());
    EXPECT_EQ(Line(Frame.EDUK())->text(), QStringLiteral("0.40"));
}

// The debug export writes one file per translation type, each a UTF-8
// document with the MAINLAYER element as its root.
TEST_F(UGLLayerFrameTest, DebugXMLExport)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer);
    QTemporaryDir out;
    const QStringList files = Frame.ExportDebugXML(out.filePath(QStringLiteral("layer.xml")));
    QStringList names;
    for (const QString& f : files)
        names << QFileInfo(f).fileName();
    // The list comes back in the order of the translation types, 0, 31, 22, 25, not sorted by
    // number.
    EXPECT_EQ(names, QStringList({"layer_0.xml", "layer_31.xml", "layer_22.xml", "layer_25.xml"}));
    // Counting the folder as well shows that no file was written beyond those returned.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 4);
    // An optional second opinion: where xmllint is not installed, the files are checked by the
    // program's own parser alone.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    for (const QString& f : files) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared as raw bytes, so the declaration must be the very first thing in the file, with
        // no byte order mark before it.
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
            << bytes.left(60).constData();
        TQuarvoXmlDocument doc = TQuarvoXmlDocument::Parse(bytes);
        EXPECT_EQ(doc.DocumentElement().Name(), QStringLiteral("MAINLAYER"));
        if (xmllint.isEmpty()) continue;
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), f});
        ASSERT_TRUE(lint.waitForFinished(4000));
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
    }
}

// Differences from the compared layer are red, RGB(255, 0, 0).
TEST_F(UGLLayerFrameTest, ComparisonMarksTheDifferingValues)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    // Only the bottom differs, 4 against 3; the interbedding code is made the same, so one edit
    // must be marked and the other not.
    TYClass_UGL_Layer* other = AddLayer(*Borehole->LayerData(), 4.0);
    other->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
    // Set before Bind, so that the colours are already there after the first set-up.
    layer->Compare_QuarvoCompareNeeded()->CompareClass = other;
    Bind(layer);
    const auto red = [](QWidget* W) { return W->property("quarvoDifferent").toBool(); };
    EXPECT_TRUE(red(Frame.EDUK()));
    EXPECT_FALSE(red(Frame.EDInter()));
    EXPECT_EQ(Frame.EDUK()->palette().color(QPalette::Text), QColor(255, 0, 0));
    layer->Compare_QuarvoCompareClear();
}

// The unit symbol is offered only while the database option asks for
// symbols and the standard names their dictionary.
TEST_F(UGLLayerFrameTest, UnitSymbolFollowsTheDatabaseOption)
{
    // Set for both passes, so the database option is the only thing that varies.
    Standard->SetUnitSymbolDictionary(QStringLiteral("USYM"));
    TYClass_UGL_Layer* layer = LoadedLayer();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        QTemporaryDir folder;
        QFile ini(folder.filePath(QStringLiteral("QUARVO.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The off pass writes an empty file, which also checks that the option is off when it is
        // absent.
        ini.write(on ? "[Database]\r\nGroundDescriptionUnitSymbol=1\r\n" : "");
        ini.close();
        ASSERT_NE(CreateQuarvoConfig(folder.path() + u'/'), nullptr);
        // A new frame for each pass, built after its configuration exists; the fixture's frame is
        // older than both.
        TYFRM_UGL_Layer frame;
        frame.SetPropertyClassObject(layer, &Host);
        frame.SetupEdits();
        EXPECT_EQ(frame.EDUnitSymbol()->isHidden(), !on);
        EXPECT_EQ(frame.LBUSYM()->isHidden(), !on);
        FreeQuarvoConfig();
    }
}

// The interbedding search replaces a whole "no" in any case, else works on
// the edit's selection; its result goes through the change handler.
TEST_F(UGLLayerFrameTest, InterbeddingSearchReplacesNo)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer);
    const TQuarvoDictionaryDialogs saved = QuarvoDictionaryDialogs();
    TQuarvoDictionaryDialogs dialogs = saved;
    QList<QPair<int, int>> selections;
    // Stands in for the dictionary dialog: it notes the selection it was given and answers as if
    // the user had picked "w", with the cursor behind it.
    dialogs.QueryDictionaryCode = [&](IQuarvoDictionary*, TDictionaryQueryHelper& Query) {
        selections << qMakePair(int(Query.EditSelStart), int(Query.EditSelLength));
        Query.EditText = QStringLiteral("w");
        Query.EditSelStart = 1;
        Query.EditSelLength = 0;
        return true;
    };
    SetQuarvoDictionaryDialogs(dialogs);
    for (const char* text : {"no", "NO", "x"}) {
        // Done as set-up, so that entering "no" is not taken for the user's input and does not
        // reach the layer before the search.
        InSetup([&] { Frame.EDInter()->setText(QString::fromLatin1(text)); });
        // Puts the cursor behind the first character with nothing selected. For "x" the search
        // gets just that, {1, 0}; for "no" and "NO" it gets the whole word, {0, 2}.
        Frame.EDInter()->setCursorPosition(1);
        emit Frame.EDInter()->ButtonClick();
    }
    // The replaced dialog refers to this test's local list, so it must not outlive the test.
    SetQuarvoDictionaryDialogs(saved);
    EXPECT_EQ(selections, (QList<QPair<int, int>>{{0, 2}, {0, 2}, {1, 0}}));
    EXPECT_EQ(layer->UGL_Description()->InterbeddedCode(), QStringLiteral("w"));
}

// The button asks for the file name; a cancelled choice writes nothing.
TEST_F(UGLLayerFrameTest, DebugXMLButton)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer);
    QTemporaryDir out;
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    const auto saved = bridge.UIOnGetSaveFileName;
    QString filter;
    bool accept = false;
    // The name is filled in even when the choice is cancelled, so the frame has to go by the
    // return value and not by whether a name is there.
    bridge.UIOnGetSaveFileName = [&](const QString& AFilter, QString& FileName, const QString&, bool) {
        filter = AFilter;
        FileName = out.filePath(QStringLiteral("dbg.xml"));
        return accept;
    };
    Frame.BTXML()->click();
    EXPECT_EQ(filter, GetResString(8408));
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    accept = true;
    Frame.BTXML()->click();
    bridge.UIOnGetSaveFileName = saved;
    // The folder is listed by name, so 22 and 25 come before 31 here, unlike in the order of
    // writing.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"dbg_0.xml", "dbg_22.xml", "dbg_25.xml", "dbg_31.xml"}));
}

}  // namespace
