// The sample column's frames driven as a user drives them: the sample
// table's fields with the default sign field stored empty, a typed field
// without object, the box and its interval height, the standard whose
// library fails, the alignment map and the user's macro kept across types.
#include "ui/logs/frames/log/FRM_Samples.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Samples.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/testsupport/LogSideFramesTestFixture_test.h"

#include <QLabel>

#include <stdexcept>

using namespace LogSideFramesTest;

namespace {

// Holds one sample tree and a described element whose fields fill the lists. The accessors walk
// from the root to the part that a frame is bound to or writes to, so a test can set values before
// binding and read them back afterwards.
class SampleFrames : public SideFrames {
protected:
    SampleFrames() : Samples(TY_Quarvo::CreateRoot<TYClass_Samples>())
    {
        Element.Fields.Names = {QStringLiteral("Depth"), QStringLiteral("Sample type"),
                                QStringLiteral("Remark")};
        Element.Fields.NumericNames = {QStringLiteral("Top"), QStringLiteral("Bottom")};
        // The default is also one of the names above, so it can be chosen from the list like an
        // ordinary field.
        Element.Fields.DefaultSignField = QStringLiteral("Sample type");
    }
    TYClass_SampleGraphicOptions* GraphicOptions() const
    {
        return Samples->SampleDrawType()->SampleGraphicOptions();
    }
    TYClass_SampleGraphic* Graphic() const { return GraphicOptions()->SampleGraphic(); }
    TYClass_SampleSourceOptions* Source() const { return Samples->SampleSourceOptions(); }

    // Holds the root; the accessors above hand out plain pointers into its tree.
    QuarvoPtr<TYClass_Samples> Samples;
};

// Showing and storing are opposite steps: an empty field is shown as the default's name, and the
// default's name is stored as an empty field.
TEST_F(SampleFrames, TheDefaultSignFieldIsStoredEmpty)
{
    // Both fields are emptied before binding, so the name shown below can come only from the
    // default.
    Graphic()->SetSymbolField(QString());
    Source()->SetProbenartenField(QString());
    auto graphic = Bind<TYFRM_SampleGraphicOptions>(GraphicOptions());
    auto source = Bind<TYFRM_SampleSourceOptions>(Source());
    EXPECT_EQ(graphic->DefPrbSignField, QStringLiteral("Sample type"));
    // An empty field shows the default sign field.
    EXPECT_EQ(graphic->CBFields->currentText(), QStringLiteral("Sample type"));
    EXPECT_EQ(source->CBFields->currentText(), QStringLiteral("Sample type"));
    EXPECT_EQ(Items(source->CBSampleBeg), (QStringList{QStringLiteral("Top"), QStringLiteral("Bottom")}));
    // Filling the edits must not count as a change by the user. Reading the codes also empties the
    // list, so each later check sees just what came after the previous one.
    EXPECT_EQ(Codes(), CodeList{});

    // The order matters: Remark first makes the field non-empty, so the empty result of the next
    // row is really written. The third row stays empty but still reports a change.
    const struct {
        const char* Chosen;
        QString Stored;
    } rows[] = {
        {"Remark", QStringLiteral("Remark")},
        {"Sample type", QString()},
        {"SAMPLE TYPE", QString()},  // the default compared ignoring case
        {"Depth", QStringLiteral("Depth")},
    };
    for (const auto& r : rows) {
        // The text is set instead of an index, because the upper-case spelling is not an entry of
        // the list.
        graphic->CBFields->setEditText(QString::fromLatin1(r.Chosen));
        EXPECT_EQ(Graphic()->SymbolField(), r.Stored) << r.Chosen;
        EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);
        source->CBFields->setEditText(QString::fromLatin1(r.Chosen));
        EXPECT_EQ(Source()->ProbenartenField(), r.Stored) << r.Chosen;
        EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);
    }
    // The interval fields are stored as chosen.
    source->CBSampleEnd->setCurrentIndex(1);
    // Index 1 of the numeric names Top and Bottom is Bottom. Unlike the sign field, this name is
    // not exchanged for an empty one.
    EXPECT_EQ(Source()->SampleEndField(), QStringLiteral("Bottom"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

// With no object there are no field names to offer, but a stored or typed name must survive, since
// it cannot be checked against a list.
TEST_F(SampleFrames, WithoutAnObjectTheListsAreEmptyAndATypedFieldIsKept)
{
    Element.Object = false;
    // This name is in none of the fixture's lists, so seeing it in the box proves that the stored
    // text is shown even without a matching entry.
    Graphic()->SetSymbolField(QStringLiteral("OLDSIGN"));
    auto graphic = Bind<TYFRM_SampleGraphicOptions>(GraphicOptions());
    auto source = Bind<TYFRM_SampleSourceOptions>(Source());
    EXPECT_EQ(graphic->CBFields->count(), 0);
    EXPECT_EQ(source->CBSampleBeg->count(), 0);
    EXPECT_EQ(graphic->CBFields->currentText(), QStringLiteral("OLDSIGN"));
    EXPECT_EQ(graphic->LBSelNorm->text(), QString());
    EXPECT_EQ(Codes(), CodeList{});
    graphic->CBFields->setEditText(QStringLiteral("PRBART"));
    EXPECT_EQ(Graphic()->SymbolField(), QStringLiteral("PRBART"));
    source->CBSampleBeg->setEditText(QStringLiteral("TOP_M"));
    EXPECT_EQ(Source()->SampleBeginField(), QStringLiteral("TOP_M"));
    source->EDArten->setText(QStringLiteral("SP,GP"));
    EXPECT_EQ(Source()->Probenarten(), QStringLiteral("SP,GP"));
    Click(source->RBEx);
    EXPECT_TRUE(Source()->ProbenartenExl());
    // Several edits lie behind this point, so the kind of each code is checked and not how many
    // there are.
    for (quint16 c : Codes())
        EXPECT_EQ(c, GrfChange::RecalculatePictures);
    // Outside a multi-object frame the object number stays disabled.
    EXPECT_FALSE(source->Multi.EDIndex->isEnabled());
    EXPECT_EQ(source->Multi.EDIndex->toolTip(), QStringLiteral("Current: B 1"));
}

TEST_F(SampleFrames, TheBoxIsShownInWholeMillimetresAndIntervalHeightDisablesItsHeight)
{
    // Tenths of a millimetre: 25 is 2.5 mm and 40 is 4 mm. The uneven width shows how the fraction
    // is dropped, the even height that a whole value comes through unchanged.
    Graphic()->SetRectangleWidth(25);
    Graphic()->SetRectangleHeight(40);
    // Set before binding so that the height starts enabled and the click below turns the interval
    // height on.
    Graphic()->SetUseIntervallHeight(false);
    auto frame = Bind<TYFRM_SampleGraphicOptions>(GraphicOptions());
    EXPECT_EQ(frame->EdWidth->Value(), 2);  // 2.5 mm shown in whole millimetres
    EXPECT_EQ(frame->EDHeight->Value(), 4);
    EXPECT_TRUE(frame->EDHeight->isEnabled());
    // Typing 3 stores 3 * 10 = 30.
    Type(frame->EdWidth, QStringLiteral("3"));
    EXPECT_EQ(Graphic()->RectangleWidth(), 30);
    EXPECT_EQ(LastCode(), GrfChange::Recalculate);
    Click(frame->CBIntv);
    EXPECT_TRUE(Graphic()->UseIntervallHeight());
    EXPECT_FALSE(frame->EDHeight->isEnabled());
    EXPECT_EQ(Graphic()->RectangleHeight(), 40);  // kept for a later switch back
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    // The three drawing switches need just a Redraw, while the legend switch asks for a
    // Recalculate.
    const struct {
        QAbstractButton* Box;
        quint16 Code;
    } rows[] = {{frame->CBDrawColors, GrfChange::Redraw},
                {frame->CBDrawTicks, GrfChange::Redraw},
                {frame->CBDrawIntervall, GrfChange::Redraw},
                {frame->CBLegend, GrfChange::Recalculate}};
    for (const auto& r : rows) {
        Click(r.Box);
        // The object name tells which box failed, as the loop runs the same check for all four.
        EXPECT_EQ(Codes(), CodeList{r.Code}) << r.Box->objectName().toStdString();
    }
    // Compared with the box and not with a fixed value, because the starting state is not set in
    // this test.
    EXPECT_EQ(Graphic()->ShowInLegend(), frame->CBLegend->isChecked());
}

// The library is loaded before the standard is stored, so a failure has to leave the property, the
// list and the change codes as they were.
TEST_F(SampleFrames, AStandardWhoseLibraryFailsIsNotStored)
{
    Graphic()->SetSampleTRC(0);
    Element.ObjectTRC = 0;
    auto frame = Bind<TYFRM_SampleGraphicOptions>(GraphicOptions());
    // Declared outside the loaders, which capture it by reference, so it gathers the calls of
    // both.
    QList<quint8> loaded;
    frame->LoadLibraries = [&](quint8 T) {
        // Noted before the throw, so that the failed attempt is counted too.
        loaded << T;
        throw std::runtime_error("no such library");
    };
    // Stops the test here if the list is too short for the key strokes below to reach another
    // entry.
    ASSERT_GT(frame->CBL_TRC->count(), 2);
    frame->CBL_TRC->setFocus();
    // A real key stroke goes the way of a user's choice; the focus is set first so that the box is
    // ready for it.
    QTest::keyClick(frame->CBL_TRC, Qt::Key_Down);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(Graphic()->SampleTRC(), 0);
    // The key had moved the list to another entry; it must return to 0, or the box would show a
    // standard that is not stored.
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    // The user is told once, and the exception does not leave the frame.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Codes(), CodeList{});
    // A library that loads: stored, and the label empty for a chosen standard.
    frame->LoadLibraries = [&](quint8 T) { loaded << T; };
    QTest::keyClick(frame->CBL_TRC, Qt::Key_Down);
    // Which number follows 0 depends on the list's entries, so the test asks just for a change.
    EXPECT_NE(Graphic()->SampleTRC(), 0);
    EXPECT_EQ(frame->LBSelNorm->text(), QString());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

// The label names the object's standard while the stored value is 0. Once a standard is chosen the
// label is empty, even if it is the very same one.
TEST_F(SampleFrames, TheCurrentStandardIsNamedOnlyWhileAutomatic)
{
    // A frame without a property, used to read the text of a real list entry, so that the test
    // does not fix the name or number of a standard.
    TYFRM_SampleText probe;
    GrfFillTranslationTypes(probe.CBL_TRC);
    ASSERT_GT(probe.CBL_TRC->count(), 1);
    const QString entry = probe.CBL_TRC->itemText(1);
    // The number is taken out of the entry's own text and made the object's standard, so the label
    // must then show exactly this entry.
    Element.ObjectTRC = quint8(LogBracketKey(entry).toInt());
    TYClass_SampleTextOptions* o = Samples->SampleText()->SampleTextOptions();
    o->SetTextTRC(0);
    auto frame = Bind<TYFRM_SampleText>(Samples->SampleText());
    EXPECT_EQ(frame->LBSelNorm->text(), QStringLiteral("current:  ") + entry);
    // Entry 1 is the standard that was in force automatically. The stored value goes from 0 to its
    // number and the label is cleared.
    Choose(frame->CBL_TRC, 1);
    EXPECT_EQ(o->TextTRC(), Element.ObjectTRC);
    EXPECT_EQ(frame->LBSelNorm->text(), QString());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

// Reading accepts any stored number, while writing gives just 1, 2 or 3.
TEST_F(SampleFrames, TheTextAlignmentMapsTopCentreAndAllElseToBottom)
{
    TYClass_SampleTextOptions* o = Samples->SampleText()->SampleTextOptions();
    const struct {
        quint8 Stored;
        // An index into the button array below, whose place 0 is a null pointer so that 1, 2 and 3
        // match the stored numbers. The rows 0 and 7 lie outside that range and show as 3, the
        // bottom.
        int Shown;
    } rows[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& r : rows) {
        o->SetTextAlignTRC(r.Stored);
        // Each row binds a new frame, because the value is set on the property directly and is
        // read when the edits are filled.
        auto frame = Bind<TYFRM_SampleText>(Samples->SampleText());
        QAbstractButton* shown[] = {nullptr, frame->RBTop, frame->RBCenter, frame->RBBottom};
        EXPECT_TRUE(shown[r.Shown]->isChecked()) << int(r.Stored);
    }
    auto frame = Bind<TYFRM_SampleText>(Samples->SampleText());
    // Empties the list, so that the first click below is checked against its own code alone.
    Codes();
    // The last row above left 7 stored, so RBBottom is checked at the start. Beginning with RBTop
    // makes every click a real change, and the last one replaces the 7 by 3.
    const struct {
        QAbstractButton* Button;
        quint8 Stored;
    } clicks[] = {{frame->RBTop, 1}, {frame->RBCenter, 2}, {frame->RBBottom, 3}};
    for (const auto& c : clicks) {
        Click(c.Button);
        EXPECT_EQ(o->TextAlignTRC(), c.Stored);
        EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    }
    Click(frame->CBOverlapp);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Click(frame->CBData);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

TEST_F(SampleFrames, TheDrawTypeSwitchesTheTreeAndTheWidth)
{
    TYClass_SampleDrawType* d = Samples->SampleDrawType();
    // Set before binding, so that the click on RBTable is a change and not a click on the button
    // already checked.
    d->SetDrawType(dsmpdt_graphic);
    auto frame = Bind<TYFRM_SampleDrawType>(d);
    EXPECT_TRUE(frame->RBGraphic->isChecked());
    Click(frame->RBTable);
    EXPECT_EQ(d->DrawType(), dsmpdt_table);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    Click(frame->CBAutoX);
    EXPECT_EQ(d->AutoXWide(), frame->CBAutoX->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

// Goes from user to default and back: the default overwrites the stored text, so the user's macro
// can return only from the copy the frame kept.
TEST_F(SampleFrames, TheUsersMacroComesBackAfterTheDefault)
{
    TYClass_SampleTextMacro* m = Samples->SampleText()->SampleTextMacro();
    m->SetTextType(dstmt_user);
    // The property parts lines with a carriage return, the memo with a line feed; the frame
    // converts in both directions.
    m->SetTextMacro(QStringLiteral("$PRBNR$\r$DEPTH$"));
    // Built by hand instead of with Bind, so that DefaultMacro is replaced before the frame gets
    // its property and fills its edits.
    TYFRM_SampleTextMacro frame;
    int asked = 0;
    frame.DefaultMacro = [&](TYClass_SampleTextMacro&) -> std::optional<QString> {
        ++asked;
        return QStringLiteral("$INVZEND$");
    };
    frame.SetPropertyClassObject(m, &Host);
    frame.SetupEdits();
    frame.show();
    EXPECT_TRUE(frame.TextMemo->isEnabled());
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$PRBNR$\n$DEPTH$"));
    EXPECT_EQ(Codes(), CodeList{});

    Click(frame.RBDefault);
    // The default is asked for by the click and not while binding, where the type was user.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m->TextType(), dstmt_default);
    EXPECT_EQ(m->TextMacro(), QStringLiteral("$INVZEND$"));
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$INVZEND$"));
    // The default's text can be read but not edited; the memo and BTCreate are enabled for the
    // user type alone.
    EXPECT_FALSE(frame.TextMemo->isEnabled());
    EXPECT_FALSE(frame.BTCreate->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});

    Click(frame.RBUser);
    EXPECT_EQ(m->TextType(), dstmt_user);
    // The text comes back with its carriage return, exactly as it was stored before the switch.
    EXPECT_EQ(m->TextMacro(), QStringLiteral("$PRBNR$\r$DEPTH$"));
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$PRBNR$\n$DEPTH$"));
    EXPECT_TRUE(frame.BTCreate->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});

    // Typed lines are stored with single carriage returns, trailing blanks cut.
    frame.TextMemo->setPlainText(QStringLiteral("$A$\n$B$  \n"));
    // The two blanks after $B$ and the last line feed are gone, and the inner line feed has become
    // one carriage return.
    EXPECT_EQ(m->TextMacro(), QStringLiteral("$A$\r$B$"));
    EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);

    // Outside a sample column there is no default: the macro stays.
    frame.DefaultMacro = [](TYClass_SampleTextMacro&) -> std::optional<QString> { return std::nullopt; };
    Click(frame.RBDefault);
    EXPECT_EQ(m->TextType(), dstmt_default);
    // With nullopt the type still changes to default, but the text is left alone and not cleared.
    EXPECT_EQ(m->TextMacro(), QStringLiteral("$A$\r$B$"));
}

// The frames are built without a property, so the help mode has to fill the controls with fixed
// values and must not reach for an object.
TEST_F(SampleFrames, HelpModesShowTheDemoValues)
{
    TYFRM_SampleDrawType drawType;
    drawType.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(drawType.RBGraphic->isChecked());
    EXPECT_TRUE(drawType.CBAutoX->isChecked());
    TYFRM_SampleGraphicOptions graphic;
    graphic.SetHelpCtrlClassMode(1);
    // The list holds this one entry instead of the full set of standards.
    EXPECT_EQ(Items(graphic.CBL_TRC), QStringList{QStringLiteral("Automatic")});
    EXPECT_EQ(graphic.EdWidth->Value(), 2);
    EXPECT_TRUE(graphic.CBDrawTicks->isChecked());
    TYFRM_SampleSourceOptions source;
    source.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(source.RBInc->isChecked());
    TYFRM_SampleText text;
    text.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(text.RBBottom->isChecked());
    EXPECT_TRUE(text.CBData->isChecked());
    TYFRM_SampleTextMacro macro;
    macro.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(macro.RBDefault->isChecked());
    EXPECT_EQ(macro.TextMemo->toPlainText(), QStringLiteral("$INVZEND$"));
    // The demo shows the default type, so the button is disabled as it is for a bound frame of
    // that type.
    EXPECT_FALSE(macro.BTCreate->isEnabled());
    // Setting the demo values runs through the same controls as a user's edits, yet no change may
    // be reported.
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
