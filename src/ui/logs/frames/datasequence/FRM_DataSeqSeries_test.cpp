// The series title and data-source frames as a user drives them: the
// automatic caption, the sample-type field list of the shown object with
// its default field, the object number inside a multi-object frame, the
// bracketed query name, the inverted interval-point list, the enabling by
// data source and the dialogs behind the buttons.
#include "ui/logs/frames/datasequence/FRM_DataSeqSeries.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/DataSeqFramesTestFixture_test.h"

#include <QLabel>

using namespace DataSeqFramesTest;

namespace {

// Tests bind a frame to a series or its data source, work the edits like a user, then compare the
// stored property, the tree and the reported change codes. BindParam replaces the frame's four
// dialogs with lambdas that log to Calls, answer with Reply and return Confirm, so a test sets
// those members before it presses a button. The checks count on Codes() handing over only what was
// reported since it was last called.
class DataSeqSeriesFrames : public DataSeqFrames {
protected:
    DataSeqSeriesFrames()
    {
        // A borehole type whose sample table (type 9) has the sample type
        // as its first sign field.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The structure's name PRB has to match the entry added to the type's CoreTableNames
        // below, which is how the borehole type refers to this table.
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("PRB"));
        s->GetDescription()->SetTab_Type(9);
        // Of these eight fields the frame is expected to offer only the last three; the ids and
        // depths before them must stay out of the list.
        for (const char* f : {"LOCID", "RECID", "PRBID", "ZBEG", "ZEND", "PRBART", "PRBNOTE", "PRBKIND"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        // This option marks PRBART as the sample type. PRBNOTE and PRBKIND do not get it, so the
        // default field can be told from the other offered ones.
        s->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("PRBART"))
            ->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("PRB"));
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        // The table structure and the type are complete before the object is initialised, because
        // it gets the descriptor BOH together with these definitions.
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 7, QStringLiteral("BOH"), *Defs);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));
    }
    // A diagram in a single-object frame showing the borehole.
    TYClass_DataSeqParam* ParamInFrame()
    {
        // The frame is kept in a member because the returned data source belongs to its element
        // tree and must stay valid after this method returns.
        Frame = TY_Quarvo::CreateRoot<TYTest_Frame>();
        Frame->Object = Loaded.get();
        auto* element = Frame->AddChild<TYClass_DrawDataSequence>();
        element->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
        return element->Series()->Serie(0)->ParamDef();
    }
    // Binds the frame in a fixed order: dialogs replaced, object set, edits filled, widget shown.
    // The lambdas capture the fixture, so the returned frame must not outlive the test.
    std::unique_ptr<TYFRM_DataSeqParam> BindParam(TYClass_DataSeqParam* P)
    {
        auto frame = std::make_unique<TYFRM_DataSeqParam>();
        frame->EditMacro = [this](TY_Quarvo*, quint8 PropID, const QString& Caption, const QString&,
                                  QString& Macro) {
            // Logged before Macro is overwritten, so the entry shows the text the frame passed in,
            // for instance "macro 1", the caption and "$FIELD$".
            Calls << QStringLiteral("macro %1 %2 %3").arg(PropID).arg(Caption, Macro);
            // The reply is written even when Confirm is false, so on a cancel the frame has to go
            // by the return value and not by the text.
            Macro = Reply;
            return Confirm;
        };
        frame->EditMacroField = [this](const QString& Caption, QString& Value) {
            Calls << QStringLiteral("field %1 %2").arg(Caption, Value);
            Value = Reply;
            return Confirm;
        };
        frame->InputFormula = [this](const QString& Label, QString& Text) {
            Calls << QStringLiteral("formula %1|%2").arg(Label, Text);
            Text = Reply;
            return Confirm;
        };
        frame->ChooseQuery = [this](QString& Descriptor) {
            Calls << QStringLiteral("query %1").arg(Descriptor);
            Descriptor = Reply;
            return Confirm;
        };
        frame->SetPropertyClassObject(P, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    static QStringList Items(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }

    // Members are destroyed in reverse order: the frame goes first, then the loaded object it
    // points to without owning, then the definitions. Keep this order when adding members.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Frame> Frame;
    QStringList Calls;
    QString Reply;
    bool Confirm = true;
};

// The blanks are dropped from the stored title only; the edit still reports a change for each of
// them, so "qc  " gives four codes.
TEST_F(DataSeqSeriesFrames, TheTitleIsStoredWithoutTrailingBlanksAndRenamesTheNode)
{
    ShowTree();
    Serie(0)->ParamDef()->SetParamName(QStringLiteral("Cone resistance"));
    auto frame = Bind<TYFRM_DataSeqSerie>(Serie(0));
    Tree.Calls.clear();
    Type(frame->EDName, QStringLiteral("qc  "));
    EXPECT_EQ(Serie(0)->UserCaption(), QStringLiteral("qc"));
    EXPECT_EQ(NodeName(Serie(0)), Serie(0)->GetUserClassName());
    EXPECT_TRUE(NodeName(Serie(0)).contains(QStringLiteral("qc")));
    // Kept in a local because both the count and the last code are needed, and a second call to
    // Codes() would no longer return them.
    const CodeList codes = Codes();
    ASSERT_EQ(codes.size(), 4u) << "one per keystroke";
    EXPECT_EQ(codes.back(), GrfChange::Recalculate);
}

// An empty parameter name stands for the automatic caption. The edit shows the caption text, and
// typing that same text stores an empty name again instead of the literal words.
TEST_F(DataSeqSeriesFrames, TheParameterEditStoresEmptyForTheAutomaticCaption)
{
    ShowTree();
    TYClass_DataSeqParam* p = Serie(1)->ParamDef();
    p->SetParamName(QString());
    auto frame = BindParam(p);
    EXPECT_EQ(frame->EDParam->text(), DataSeqAutomaticCaption());
    // Filling the edits must not count as a user change.
    EXPECT_EQ(Codes(), CodeList{});
    // Blanks are removed at both ends here, unlike the title test, which covers trailing ones
    // only.
    Type(frame->EDParam, QStringLiteral(" Blow count "));
    EXPECT_EQ(p->ParamName(), QStringLiteral("Blow count"));
    EXPECT_TRUE(NodeName(Serie(1)).contains(QStringLiteral("Blow count")));
    // A new parameter name also rebuilds the nodes below the data source, not just the series
    // caption.
    EXPECT_TRUE(TreeRebuilds().contains(QStringLiteral("DeleteChildren ") + NodeName(p)));
    EXPECT_EQ(Codes().back(), GrfChange::RecalculatePictures);
    Type(frame->EDParam, DataSeqAutomaticCaption());
    EXPECT_EQ(p->ParamName(), QString());
    // The button: the field chooser for a parameter, caption "Parameter".
    Reply = QStringLiteral("-> PRBWC");
    frame->EDParamButtonClick();
    // The entry ends in a blank followed by nothing: the chooser receives the empty stored name,
    // not the automatic caption shown in the edit.
    EXPECT_EQ(Calls.value(0), QStringLiteral("field %1 ").arg(GetResString(3050)));
    EXPECT_EQ(p->ParamName(), QStringLiteral("-> PRBWC"));
    EXPECT_EQ(frame->EDParam->text(), QStringLiteral("-> PRBWC"));
}

TEST_F(DataSeqSeriesFrames, AQueryMacroIsEditedAsTextAndTheQueryStoresItsBracketedName)
{
    TYClass_DataSeqParam* p = Serie(0)->ParamDef();
    auto frame = BindParam(p);
    // The query's line as the chooser shows it.
    Reply = QStringLiteral("[Q1]   description");
    frame->EDQueryButtonClick();
    // Only the text between the brackets is stored, so "[Q1]   description" becomes "Q1".
    EXPECT_EQ(p->QueryName(), QStringLiteral("Q1"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    Type(frame->EDQuery, QStringLiteral("no brackets"));
    // Text without brackets names no query and clears the stored name.
    EXPECT_EQ(p->QueryName(), QString());
    // Discards the codes from typing, so that the next check sees the macro edit alone.
    Codes();
    Calls.clear();
    p->SetQueryName(QStringLiteral("Q1"));
    p->SetParamName(QStringLiteral("$FIELD$"));
    // With a query set and a macro as the name, the same button must open the macro editor instead
    // of the field chooser.
    ASSERT_TRUE(p->ParamFromQuery());
    Reply = QStringLiteral("$DEPTH$");
    frame->EDParamButtonClick();
    EXPECT_EQ(Calls.value(0), QStringLiteral("macro 1 %1 $FIELD$").arg(GetResString(3050)));
    EXPECT_EQ(p->ParamName(), QStringLiteral("$DEPTH$"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The depth fields through the macro editor, captioned "Depth column".
    Calls.clear();
    Reply = QStringLiteral("ZEND");
    frame->DepthFieldButtonClick(frame->EDDepthField);
    EXPECT_EQ(Calls.value(0), QStringLiteral("macro 10 %1 ").arg(GetResString(2240)));
    EXPECT_EQ(p->DepthFieldName(), QStringLiteral("ZEND"));
    Reply = QStringLiteral("ZBEG");
    // Both depth edits share one handler; the edit passed in decides which property is written.
    frame->DepthFieldButtonClick(frame->tbx_INVZBEG);
    EXPECT_EQ(p->INVZBEGFieldName(), QStringLiteral("ZBEG"));
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures, GrfChange::RecalculatePictures}));
}

// Outer blanks are trimmed, but the broken expression "$PARAM$ * / (" is accepted, which shows
// that the frame does not check syntax.
TEST_F(DataSeqSeriesFrames, TheFormulaIsStoredAsTypedAndNeverEvaluated)
{
    TYClass_DataSeqParam* p = Serie(0)->ParamDef();
    p->SetFormel(QStringLiteral("$PARAM$"));
    auto frame = BindParam(p);
    Reply = QStringLiteral("  $PARAM$ * / (  ");
    frame->EDFormelButtonClick();
    // The label carries a sample formula, "$PARAM$ * 1.5"; the part after the bar is the current
    // formula handed to the dialog.
    EXPECT_EQ(Calls.value(0), QStringLiteral("formula %1; %2 $PARAM$ * 1.5|$PARAM$")
                                  .arg(GetResString(4616), GetResStringColon(4223)));
    EXPECT_EQ(p->Formel(), QStringLiteral("$PARAM$ * / ("));
    EXPECT_EQ(frame->EDFormel->text(), p->Formel());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Cancelled or unchanged: nothing.
    Confirm = false;
    frame->EDFormelButtonClick();
    Confirm = true;
    Reply = p->Formel();
    frame->EDFormelButtonClick();
    // One check covers both clicks: the refused dialog and the confirmed but identical formula.
    EXPECT_EQ(Codes(), CodeList{});
}

// List rows run against the stored values: row 0 is value 2, row 1 is value 1 and row 2 is value
// 0. Starting at 1, Up gives 2, and two Downs pass through 1 to reach 0.
TEST_F(DataSeqSeriesFrames, TheIntervalPointListIsInverted)
{
    TYClass_DataSeqParam* p = Serie(0)->ParamDef();
    p->SetParamName(QStringLiteral("-> PRBWC"));
    p->SetPunktDarstellung(1);
    auto frame = BindParam(p);
    EXPECT_EQ(frame->IntvType->currentText(), GetResString(5056));
    frame->IntvType->setFocus();
    QTest::keyClick(frame->IntvType, Qt::Key_Up);
    EXPECT_EQ(frame->IntvType->currentText(), GetResString(7863));
    EXPECT_EQ(p->PunktDarstellung(), 2) << "top reference";
    QTest::keyClick(frame->IntvType, Qt::Key_Down);
    QTest::keyClick(frame->IntvType, Qt::Key_Down);
    EXPECT_EQ(p->PunktDarstellung(), 0) << "bottom reference";
    // One code for each of the three key presses.
    EXPECT_EQ(Codes(), CodeList(3, GrfChange::RecalculatePictures));
    // A value outside 0 to 2 must still select an entry rather than leave the box blank.
    p->SetPunktDarstellung(9);
    frame->SetupEdits();
    EXPECT_EQ(frame->IntvType->currentText(), GetResString(7864));
}

// The prefix of the parameter name decides the source. Samples covers the sample-type edit and the
// exclude button, Sediment the group box and the interval point; only the "-;" row separates the
// two.
TEST_F(DataSeqSeriesFrames, TheSampleFilterIsEnabledByTheDataSource)
{
    struct Case {
        const char* Param;
        bool Samples, Sediment;
    };
    const Case cases[] = {
        {"Cone resistance", false, false},  // a data sequence of the object
        {"-> PRBWC", true, true},           // samples
        {"-}  WC", true, true},             // measurement samples
        {"-;  WC", false, true},            // measurement filters
        {"-|  LAYCODE", false, false},      // layers
    };
    for (const Case& c : cases) {
        TYClass_DataSeqParam* p = Serie(0)->ParamDef();
        p->SetParamName(QString::fromUtf8(c.Param));
        // A new frame for each case, so no enabled state carries over from the previous one.
        auto frame = BindParam(p);
        EXPECT_EQ(frame->EDArten->isEnabled(), c.Samples) << c.Param;
        EXPECT_EQ(frame->RBEx->isEnabled(), c.Samples) << c.Param;
        EXPECT_EQ(frame->GBSed->isEnabled(), c.Sediment) << c.Param;
        EXPECT_EQ(frame->IntvType->isEnabled(), c.Sediment) << c.Param;
    }
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(DataSeqSeriesFrames, TheFieldListComesFromTheFramesObjectWithItsDefaultField)
{
    TYClass_DataSeqParam* p = ParamInFrame();
    p->SetParamName(QStringLiteral("-> PRBWC"));
    p->SetProbenartenField(QString());
    auto frame = BindParam(p);
    EXPECT_NE(frame->GraphicElementar(), nullptr);
    EXPECT_FALSE(frame->EDIndex->isEnabled()) << "no multi-object frame";
    EXPECT_EQ(Items(frame->CBFields), (QStringList{"PRBART", "PRBNOTE", "PRBKIND"}));
    // Compared in upper case because the test does not fix the case in which the field name is
    // returned.
    EXPECT_EQ(frame->DefPrbSignField().toUpper(), QStringLiteral("PRBART"));
    // The stored name is empty, yet the box shows the default field's name.
    EXPECT_EQ(frame->CBFields->currentText(), frame->DefPrbSignField());
    EXPECT_EQ(Codes(), CodeList{});
    frame->CBFields->setFocus();
    QTest::keyClick(frame->CBFields, Qt::Key_Down);
    QTest::keyClick(frame->CBFields, Qt::Key_Down);
    // Two steps down from PRBART pass PRBNOTE and end on PRBKIND.
    EXPECT_EQ(p->ProbenartenField(), QStringLiteral("PRBKIND"));
    frame->CBFields->setEditText(QStringLiteral("prbart"));
    // Choosing the default field is stored as an empty name, so "prbart" clears the property
    // although its case differs.
    EXPECT_EQ(p->ProbenartenField(), QString()) << "the default field in any case";
    for (quint16 code : Codes())
        EXPECT_EQ(code, GrfChange::RecalculatePictures);
    Click(frame->RBEx);
    EXPECT_TRUE(p->ProbenartenExl());
    Type(frame->EDArten, QStringLiteral("BK"));
    EXPECT_EQ(p->Probenarten(), QStringLiteral("BK"));
}

TEST_F(DataSeqSeriesFrames, ObjectNumberZeroInAMultiObjectFrameLeavesTheFieldListEmpty)
{
    // Declared before the bound frame, so the data source outlives the frame that points to it.
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    auto* element = multi->GroupObjects()->AddClassToCollection<TYClass_DrawDataSequence>();
    element->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
    TYClass_DataSeqParam* p = element->Series()->Serie(0)->ParamDef();
    p->SetParamName(QStringLiteral("-> PRBWC"));
    p->SetMFrameObjIndex(2);
    p->SetProbenartenField(QStringLiteral("PRBKIND"));
    auto frame = BindParam(p);
    EXPECT_TRUE(frame->EDIndex->isEnabled());
    EXPECT_TRUE(frame->GBMultiFrame->isEnabled());
    EXPECT_EQ(frame->EDIndex->Value(), 2);
    // The frame lists no objects: no table to take fields from, and the
    // box keeps its text.
    EXPECT_EQ(frame->CBFields->count(), 0);
    Type(frame->EDIndex, QStringLiteral("0"));
    EXPECT_EQ(p->MFrameObjIndex(), 0);
    EXPECT_EQ(frame->CBFields->count(), 0);
    EXPECT_EQ(Codes().back(), GrfChange::RecalculatePictures);
    Type(frame->EDIndex, QStringLiteral("70000"));
    // The number is capped at 65000, so typing 70000 stores the limit.
    EXPECT_EQ(p->MFrameObjIndex(), 65000);
}

// No data source is bound here: help mode has to fill the edits on its own and report no change.
TEST_F(DataSeqSeriesFrames, HelpModeShowsTheDemoSource)
{
    TYFRM_DataSeqParam frame;
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.EDParam->text(), QStringLiteral("Cone Resistance"));
    EXPECT_TRUE(frame.RBInc->isChecked());
    EXPECT_FALSE(frame.EDIndex->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
