// The groundwater, well and symbol-log frames driven as a user drives
// them: unknown tables kept as bracketed entries, the element without
// object, the well version's name and number, the horizontal scale and its
// number dialog, the tabular texts and the special symbol codes.
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/log/FRM_GWater.h"
#include "ui/logs/frames/log/FRM_SymbolLog.h"
#include "ui/logs/frames/log/FRM_Well.h"
#include "ui/logs/testsupport/LogSideFramesTestFixture_test.h"

#include <QLabel>

#include <stdexcept>

using namespace LogSideFramesTest;

namespace {

// Holds one groundwater, one well and one symbol column, whose settings the tests bind to frames.
// Codes() is expected to give the change codes posted since it was last read, so consecutive
// checks each list just the newest action.
class WaterAndWellFrames : public SideFrames {
protected:
    WaterAndWellFrames()
        : Water(TY_Quarvo::CreateRoot<TYClass_DrawGWater>()), Well(TY_Quarvo::CreateRoot<TYClass_DrawWell>()),
          Symbols(TY_Quarvo::CreateRoot<TYClass_DrawSymbolLog>())
    {
        // Entries have the form "name [key]". Layer and water tables are separate lists, so a test
        // can tell which of them a frame offers.
        Element.LayerTables = {QStringLiteral("Layers [SV_VERST]")};
        Element.WaterTables = {QStringLiteral("Water levels [GW]")};
        // The second version has a key that isn't a number, for the case where no version number
        // can be read.
        Element.Versions = {QStringLiteral("V1 [1]"), QStringLiteral("V2 [x]")};
    }
    TYClass_GWaterSource* WaterSource() const { return Water->GWaterParams()->GWaterDataSource(); }
    TYClass_Well* WellParams() const { return Well->WellParams(); }
    TYClass_SymbolLogDataSource* SymbolSource() const
    {
        return Symbols->SymbolLogParams()->SymbolLogDataSource();
    }

    // The frames are local to the tests and so are destroyed before these roots, whose settings
    // they point to.
    QuarvoPtr<TYClass_DrawGWater> Water;
    QuarvoPtr<TYClass_DrawWell> Well;
    QuarvoPtr<TYClass_DrawSymbolLog> Symbols;
};

TEST_F(WaterAndWellFrames, AnUnknownWaterTableStaysAsTheLastBracketedEntry)
{
    const QString automatic = QStringLiteral("(Automatic)");
    // The label can differ from the selected entry: an empty key selects entry 0 but names the
    // first table, Layers. The unknown key GONE adds a fourth entry at index 3.
    const struct {
        const char* Stored;
        QStringList Items;
        int Selected;
        const char* Label;
    } rows[] = {
        {"", {automatic, "Layers [SV_VERST]", "Water levels [GW]"}, 0, "Layers [SV_VERST]"},
        {"GW", {automatic, "Layers [SV_VERST]", "Water levels [GW]"}, 2, "Water levels [GW]"},
        {"GONE", {automatic, "Layers [SV_VERST]", "Water levels [GW]", "[GONE]"}, 3, "[GONE]"},
    };
    for (const auto& r : rows) {
        WaterSource()->SetDataSource(QString::fromLatin1(r.Stored));
        // A new frame is bound for each row, so no list is left over from the row before.
        auto frame = Bind<TYFRM_GWaterDataSource>(WaterSource());
        EXPECT_EQ(Items(frame->CBSources), r.Items) << r.Stored;
        EXPECT_EQ(frame->CBSources->currentIndex(), r.Selected) << r.Stored;
        EXPECT_EQ(frame->LBSelTab->text(), QString::fromLatin1(r.Label)) << r.Stored;
        EXPECT_EQ(frame->LBSelTab->toolTip(), frame->LBSelTab->text());
        // Showing values, even an unknown key, must not count as a change.
        EXPECT_EQ(Codes(), CodeList{});
    }
    // The kept entry and the automatic one are chosen like any other.
    auto frame = Bind<TYFRM_GWaterDataSource>(WaterSource());
    // The loop leaves GONE stored. Picking entry 1 replaces it by the key in the brackets, without
    // the table's name.
    Choose(frame->CBSources, 1);
    EXPECT_EQ(WaterSource()->DataSource(), QStringLiteral("SV_VERST"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The automatic entry has no square brackets and is stored as an empty key.
    Choose(frame->CBSources, 0);
    EXPECT_EQ(WaterSource()->DataSource(), QString());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(WaterAndWellFrames, WithoutAShownObjectOnlyTheAutomaticEntryIsOffered)
{
    // The real element of a column outside any frame shows no object.
    WaterSource()->SetDataSource(QString());
    // Passing false leaves the frame with the real element instead of the fixture's.
    auto water = Bind<TYFRM_GWaterDataSource>(WaterSource(), false);
    EXPECT_EQ(Items(water->CBSources), QStringList{QStringLiteral("(Automatic)")});
    // An element exists here but shows nothing, so the label gives the reason. With no element at
    // all it is empty, as checked further below.
    EXPECT_EQ(water->LBSelTab->text(), QStringLiteral("no linked object"));
    EXPECT_FALSE(water->Multi.EDIndex->isEnabled());
    auto well = Bind<TYFRM_WellDataSource>(WellParams()->WellSourceOptions(), false);
    EXPECT_EQ(Items(well->CBSources), QStringList{QStringLiteral("(Automatic)")});
    auto symbols = Bind<TYFRM_SymbolLogDataSource>(SymbolSource(), false);
    EXPECT_EQ(Items(symbols->CBSources), QStringList{QStringLiteral("(Automatic)")});
    EXPECT_EQ(Codes(), CodeList{});

    // Without any element the lists and the label stay empty.
    Element.Element = false;
    auto alone = Bind<TYFRM_SymbolLogDataSource>(SymbolSource());
    EXPECT_EQ(alone->CBSources->count(), 0);
    EXPECT_EQ(alone->LBSelTab->text(), QString());
    // A frame bound again to an object outside any element keeps no old list.
    for (TLogSideFrame* f : std::initializer_list<TLogSideFrame*>{water.get(), well.get(), symbols.get()}) {
        // A default-made element stands for none. The three frames still hold their automatic
        // entry from above, so a count of 0 proves that the set-up clears the list.
        f->ElementOf = [](TY_Quarvo*) { return std::make_unique<TLogSideElement>(); };
        f->SetPropertyClassObject(f->GetPropertyClassObject(), &Host);
        f->SetupEdits();
        // The loop has only the base class pointer, so the list is found by its object name.
        EXPECT_EQ(f->findChild<QComboBox*>(QStringLiteral("CBSources"))->count(), 0) << f->FrameClass().Name;
    }
}

TEST_F(WaterAndWellFrames, AWellVersionStoresItsNameAndNumber)
{
    TYClass_WellSourceOptions* s = WellParams()->WellSourceOptions();
    // Name and number together pick the entry "V1 [1]".
    s->SetWellSource_Intv(1);
    s->SetWellSource_VersionName(QStringLiteral("V1"));
    auto frame = Bind<TYFRM_WellDataSource>(s);
    EXPECT_EQ(frame->CBSources->currentText(), QStringLiteral("V1 [1]"));
    const struct {
        int Index;
        QString Name;
        qint32 Number;
    } rows[] = {{2, QStringLiteral("V2"), -1}, {0, QString(), -1}, {1, QStringLiteral("V1"), 1}};
    // Entry 2 has the key x, which isn't a number, so its number becomes -1. The order 2, 0, 1
    // makes every step a real change and ends on V1.
    for (const auto& r : rows) {
        Choose(frame->CBSources, r.Index);
        EXPECT_EQ(s->WellSource_VersionName(), r.Name) << r.Index;
        EXPECT_EQ(s->WellSource_Intv(), r.Number) << r.Index;
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    }
    // The automatic version shows the automatic entry.
    s->SetWellSource_Intv(-1);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBSources->currentIndex(), 0);
    // Inside a multi-object frame the object number is edited.
    Element.InMFrame = true;
    auto inFrame = Bind<TYFRM_WellDataSource>(s);
    EXPECT_TRUE(inFrame->Multi.EDIndex->isEnabled());
    Type(inFrame->Multi.EDIndex, QStringLiteral("3"));
    EXPECT_EQ(s->MFrameObjIndex(), 3);
    // The tool tip is renewed with the number just typed and names the object it leads to.
    EXPECT_EQ(inFrame->Multi.EDIndex->toolTip(), QStringLiteral("Current: B 3"));
    EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);
}

// Splits an entry into name and number without a frame. Leading spaces and the blank before the
// bracket are dropped, so "  Deep well [12]" gives "Deep well" and 12. A key that isn't numeric
// gives -1, and a missing name stays empty.
TEST_F(WaterAndWellFrames, TheVersionEntriesReadBack)
{
    const struct {
        const char* Entry;
        const char* Name;
        qint32 Number;
    } rows[] = {
        {"(Automatic)", "", -1},
        {"V2 [x]", "V2", -1},
        {"  Deep well [12]", "Deep well", 12},
        {"[7]", "", 7},
    };
    for (const auto& r : rows) {
        const TWellVersionChoice c = WellVersionOf(QString::fromLatin1(r.Entry));
        EXPECT_EQ(c.Name, QString::fromLatin1(r.Name)) << r.Entry;
        EXPECT_EQ(c.Number, r.Number) << r.Entry;
    }
}

TEST_F(WaterAndWellFrames, ConstantWidthGreysTheScaleButKeepsIt)
{
    TYClass_WellHorScale* h = WellParams()->WellHorScale();
    h->SetScale(50);
    h->SetUseConstantWide(false);
    // The width is stored in tenths of the unit shown: 255 appears as 25, the remainder being cut
    // off, and a typed 30 is stored as 300.
    h->SetConstantWide(255);
    // A value unlike the scale, so that finding 50 afterwards proves the set-up has recorded it.
    h->OldScale = 7;
    auto frame = Bind<TYFRM_WellHorScale>(h);
    // Set-up shows the values and records them for the editor's comparison.
    EXPECT_EQ(frame->REScale->Value(), 50);
    EXPECT_EQ(frame->REConstWide->Value(), 25);
    EXPECT_EQ(h->OldScale, 50);
    EXPECT_FALSE(h->ParamsChanged());
    EXPECT_EQ(Codes(), CodeList{});
    // Switches the constant width on. The scale's edit is greyed, but edit and object both keep 50
    // for the time it is switched off again.
    Click(frame->CBConst);
    EXPECT_TRUE(h->UseConstantWide());
    EXPECT_FALSE(frame->REScale->isEnabled());
    EXPECT_EQ(frame->REScale->Value(), 50);
    EXPECT_EQ(h->Scale(), 50);
    EXPECT_EQ(Codes(), CodeList{GrfChange::WellHorizontalScale});
    Type(frame->REConstWide, QStringLiteral("30"));
    EXPECT_EQ(h->ConstantWide(), 300);
    EXPECT_EQ(LastCode(), GrfChange::WellHorizontalScale);
    // Below the lower limit, hence stored as -500.
    Type(frame->EdPerc, QStringLiteral("-900"));
    EXPECT_EQ(h->BoreHolePercent(), -500);
    EXPECT_EQ(LastCode(), GrfChange::WellHorizontalScale);
    // Centring leaves the scale alone and posts just Modified.
    Click(frame->CBCenter);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
}

TEST_F(WaterAndWellFrames, TheScaleDialogRerunsTheSetUpAndPosts212)
{
    TYClass_WellHorScale* h = WellParams()->WellHorScale();
    h->SetScale(50);
    h->SetUseConstantWide(false);
    auto frame = Bind<TYFRM_WellHorScale>(h);
    QStringList asked;
    // Takes the place of the number dialog. It notes the caption, the value offered and whether
    // the dialog belongs to REScale, then answers 25.5.
    frame->AskNumber = [&](const QString& Caption, double& Value, QWidget* At) {
        asked << QStringLiteral("%1 %2 %3").arg(Caption).arg(Value).arg(At == frame->REScale);
        Value = 25.5;
        return true;
    };
    // The window's activation may give the first edit the focus: it goes
    // to another control first.
    frame->CBCenter->setFocus();
    // Runs the events still waiting, so that a question raised by showing the window is over
    // before the record is cleared.
    Settle();
    asked.clear();
    QFocusEvent in(QEvent::FocusIn);
    // sendEvent delivers at once and returns. The question must not come until the later Settle,
    // which shows that the frame puts it off until the focus event has ended.
    QCoreApplication::sendEvent(frame->REScale, &in);
    EXPECT_TRUE(asked.isEmpty());  // not inside the focus event
    Settle();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Scale 50 1")});
    // 25.5 lies midway between 25 and 26 and goes to the even 26.
    EXPECT_EQ(h->Scale(), 26);  // the half to the even neighbour
    EXPECT_EQ(frame->REScale->Value(), 26);
    EXPECT_EQ(h->OldScale, 26);  // the set-up ran again
    EXPECT_EQ(Codes(), CodeList{GrfChange::WellHorizontalScale});
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
    // A cancelled dialog changes nothing and posts nothing.
    frame->AskNumber = [&](const QString&, double&, QWidget*) { return false; };
    // Lets what the first dialog left behind finish, so that the next focus event is tested alone.
    // The same event object can be sent again because sendEvent doesn't delete it.
    Settle();
    QCoreApplication::sendEvent(frame->REScale, &in);
    Settle();
    EXPECT_EQ(h->Scale(), 26);
    EXPECT_EQ(Codes(), CodeList{});
}

// Four of the five table texts allow their tags to be aligned. The filter text doesn't, and its
// group and buttons are greyed.
TEST_F(WaterAndWellFrames, TheFilterTextHasNoTagAlignment)
{
    TYClass_WellText* text = WellParams()->WellText();
    const struct {
        TYClass_WellTableText* Text;
        bool Align;
    } rows[] = {{text->TextBorehole(), true},
                {text->TextBackfill(), true},
                {text->TextWellDesign(), true},
                {text->TextSpecial(), true},
                {text->TextFilter(), false}};
    for (const auto& r : rows) {
        auto frame = Bind<TYFRM_WellTableText>(r.Text);
        EXPECT_EQ(frame->GBAlign->isEnabled(), r.Align) << r.Text->TabType();
        EXPECT_EQ(frame->RBARand->isEnabled(), r.Align) << r.Text->TabType();
    }
    // Stored tags: 1 centred, 2 border, all else automatic; written back so.
    TYClass_WellTableText* t = text->TextBorehole();
    const struct {
        quint8 Stored;
        int Button;
    } shown[] = {{0, 0}, {1, 1}, {2, 2}, {9, 0}};
    // The second number is the position in the button array below. The stored 9 is out of range
    // and must show as automatic.
    for (const auto& s : shown) {
        t->SetTickAlign(s.Stored);
        auto frame = Bind<TYFRM_WellTableText>(t);
        QAbstractButton* buttons[] = {frame->RBAAuto, frame->RBAMitte, frame->RBARand};
        EXPECT_TRUE(buttons[s.Button]->isChecked()) << int(s.Stored);
    }
    auto frame = Bind<TYFRM_WellTableText>(t);
    // The way back: the border button stores 2 and the automatic one 0, each with one code.
    Click(frame->RBARand);
    EXPECT_EQ(t->TickAlign(), 2);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    Click(frame->RBAAuto);
    EXPECT_EQ(t->TickAlign(), 0);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(WaterAndWellFrames, TheUsersTableMacroComesBackAfterTheDefault)
{
    TYClass_WellTableText* t = WellParams()->WellText()->TextWellDesign();
    t->SetTextType(wtmt_user);
    // The object separates lines by a carriage return, while the memo's plain text uses a line
    // feed. Both directions of that conversion are checked.
    t->SetTextMacro(QStringLiteral("$ELART$\r$DM$"));
    // Made by hand instead of through Bind, so that DefaultMacro is already replaced when the
    // object is bound.
    TYFRM_WellTableText frame;
    frame.DefaultMacro = [](TYClass_WellTableText& T) {
        T.SetTextMacro(QStringLiteral("$ELTEXT$"));
        return true;
    };
    frame.SetPropertyClassObject(t, &Host);
    frame.SetupEdits();
    frame.show();
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$ELART$\n$DM$"));
    // The default overwrites the user's macro in the object, so the frame itself has to keep the
    // user's text for the way back.
    Click(frame.RBDefault);
    EXPECT_EQ(t->TextType(), wtmt_default);
    EXPECT_EQ(t->TextMacro(), QStringLiteral("$ELTEXT$"));
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$ELTEXT$"));
    EXPECT_FALSE(frame.TextMemo->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    Click(frame.RBUser);
    // The kept macro returns with its carriage return, not with the memo's line feed.
    EXPECT_EQ(t->TextMacro(), QStringLiteral("$ELART$\r$DM$"));
    EXPECT_EQ(frame.TextMemo->toPlainText(), QStringLiteral("$ELART$\n$DM$"));
    EXPECT_TRUE(frame.BTCreate->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Another text forgets the kept macro.
    TYClass_WellTableText* other = WellParams()->WellText()->TextBackfill();
    other->SetTextType(wtmt_default);
    frame.SetPropertyClassObject(other, &Host);
    frame.SetupEdits();
    // Set behind the frame's back after the set-up. If the macro kept for the first text had
    // survived the new binding, the click would overwrite this one.
    other->SetTextMacro(QStringLiteral("$OWN$"));
    Click(frame.RBUser);
    EXPECT_EQ(other->TextMacro(), QStringLiteral("$OWN$"));
}

TEST_F(WaterAndWellFrames, AWellStandardWhoseLibraryFailsIsNotStored)
{
    TYClass_WellGraphicOptions* o = WellParams()->WellGraphicOptions();
    o->SetWellTRC(0);
    // The borehole starts undrawn, which greys cbx_UseBLCODE until the first click of the table
    // below.
    o->SetDrawBorehole(false);
    auto frame = Bind<TYFRM_WellGraphic>(o);
    EXPECT_FALSE(frame->cbx_UseBLCODE->isEnabled());
    // Stands for a symbol library that can't be loaded.
    frame->LoadLibraries = [](quint8) { throw std::runtime_error("no such library"); };
    frame->CBL_TRC->setFocus();
    // A real key press, since the choice has to come from the user. After the failure the object
    // still holds 0, the list has gone back to entry 0, one message was shown and nothing was
    // posted.
    QTest::keyClick(frame->CBL_TRC, Qt::Key_Down);
    EXPECT_EQ(o->WellTRC(), 0);
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Codes(), CodeList{});
    const struct {
        QAbstractButton* Box;
        quint16 Code;
    } rows[] = {{frame->CBDrawBorehole, GrfChange::RecalculatePictures},
                {frame->cbx_UseBLCODE, GrfChange::RecalculatePictures},
                {frame->CBDrawColors, GrfChange::Redraw},
                {frame->CBDrawCasingWall, GrfChange::Redraw},
                {frame->cbx_DrawBackfill, GrfChange::RecalculatePictures}};
    // The order matters: the first click draws the borehole and so enables cbx_UseBLCODE for the
    // second.
    for (const auto& r : rows) {
        Click(r.Box);
        EXPECT_EQ(Codes(), CodeList{r.Code}) << r.Box->objectName().toStdString();
    }
    EXPECT_TRUE(o->DrawBorehole());
    EXPECT_TRUE(frame->cbx_UseBLCODE->isEnabled());
    EXPECT_EQ(o->UseBLCODE(), frame->cbx_UseBLCODE->isChecked());
    // The edit shows the stored width plus one: 0 appears as 1, and a typed 50 is stored as 49.
    o->SetSignPenWidth(0);
    frame->SetupEdits();
    EXPECT_EQ(frame->EdWidth->Value(), 1);
    Type(frame->EdWidth, QStringLiteral("50"));
    EXPECT_EQ(o->SignPenWidth(), 49);
    EXPECT_EQ(LastCode(), GrfChange::Modified);
}

TEST_F(WaterAndWellFrames, DepthTextsGreyTheirOptionsAndTheInclinationForcesTheAngle)
{
    TYClass_GWaterTextOptions* g = Water->GWaterParams()->TextOptions();
    // Both options start greyed, with the absolute depth stored as on, to show that greying
    // doesn't clear the check.
    g->SetDrawDepth(false);
    g->SetAbsoluteDepth(true);
    g->SetUseObjectAngle(false);
    auto water = Bind<TYFRM_GWaterText>(g);
    EXPECT_FALSE(water->CBDepthAbs->isEnabled());
    EXPECT_TRUE(water->CBDepthAbs->isChecked());  // greyed, still stored
    EXPECT_FALSE(water->CBAngle->isEnabled());
    // The font frame is looked up by the object name given when it was created.
    EXPECT_NE(water->findChild<TY3PropertyFrame*>(QStringLiteral("SubFrameFont")), nullptr);
    // Enables both dependent checks and posts one code, although several controls change.
    Click(water->CBDepth);
    EXPECT_TRUE(water->CBDepthAbs->isEnabled());
    EXPECT_TRUE(water->CBAngle->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    Click(water->CBAngle);
    EXPECT_TRUE(g->UseObjectAngle());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Type(water->EdKomma, QStringLiteral("3"));
    EXPECT_EQ(g->Decimals(), 3);
    EXPECT_EQ(LastCode(), GrfChange::Recalculate);

    // Drawn with the object's inclination: the angle checked and disabled.
    Element.Inclined = true;
    TYClass_WellTextOptions* w = WellParams()->WellText()->WellTextOptions();
    w->SetDrawDepth(true);
    w->SetUseObjectAngle(false);
    // An alignment outside the known values, which must show as automatic.
    w->SetDepthAlign(TDepthAlign(7));
    auto well = Bind<TYFRM_WellText>(WellParams()->WellText());
    EXPECT_TRUE(well->CBAngle->isChecked());
    EXPECT_FALSE(well->CBAngle->isEnabled());
    EXPECT_TRUE(well->RBAlignAuto->isChecked());  // outside 1-3: automatic
    // Forcing the angle check and showing the unknown alignment are display only and post nothing.
    EXPECT_EQ(Codes(), CodeList{});
    const struct {
        QAbstractButton* Button;
        TDepthAlign Stored;
    } aligns[] = {{well->RBTop, da_Top},
                  {well->RBBottom, da_Bottom},
                  {well->RBCenter, da_Center},
                  {well->RBAlignAuto, da_Automatic}};
    // Automatic comes last, so its click changes a stored alignment too.
    for (const auto& a : aligns) {
        Click(a.Button);
        EXPECT_EQ(w->DepthAlign(), a.Stored);
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    }
    EXPECT_EQ(well->LBAusr->text(), QStringLiteral("Alignment to depth:"));
}

// Separates the switches that alter the layout from those that need just a redraw. Each row holds
// the box, the code expected and a function that reads the stored value.
TEST_F(WaterAndWellFrames, GroundwaterSwitchesPostWhatTheyChange)
{
    TYClass_GWaterGraphicOptions* o = Water->GWaterParams()->GraphicOptions();
    auto frame = Bind<TYFRM_GWaterGraphicOptions>(o);
    const struct {
        QAbstractButton* Box;
        quint16 Code;
        std::function<bool()> Stored;
    } rows[] = {
        {frame->CBSymbol, GrfChange::Redraw, [&] { return o->DrawSymbol(); }},
        {frame->CBTicksDic, GrfChange::Redraw, [&] { return o->TickColorFromDictionary(); }},
        {frame->cbx_DrawToLeft, GrfChange::RecalculatePictures, [&] { return o->DrawToLeft(); }},
        {frame->CBAutoXWide, GrfChange::RecalculatePictures, [&] { return o->AutoXWide(); }},
        {frame->CBLegend, GrfChange::Redraw, [&] { return o->ShowInLegend(); }},
    };
    for (const auto& r : rows) {
        Click(r.Box);
        // Compares the object with the box and not with a fixed value, so the test doesn't depend
        // on how a switch is preset.
        EXPECT_EQ(r.Stored(), r.Box->isChecked()) << r.Box->objectName().toStdString();
        EXPECT_EQ(Codes(), CodeList{r.Code}) << r.Box->objectName().toStdString();
    }
    Choose(frame->CBL_TRC, 1);
    // The entry's own code isn't fixed here, just that it is no longer 0.
    EXPECT_NE(o->Language(), 0);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(WaterAndWellFrames, TheWellsLineFramesEditTheirOwnLines)
{
    TYClass_WellGraphicLines* lines = WellParams()->WellGraphicOptions()->Lines();
    lines->SetDrawCenterLine(false);
    auto frame = Bind<TYFRM_WellGraphicLines>(lines);
    const struct {
        const char* Name;
        TY_Quarvo* Line;
    } rows[] = {{"SubFrameBLine", lines->BoreholeLineOptions()},
                {"SubFrameRLine", lines->CasingLineOptions()},
                {"SubFrameCenterLine", lines->CenterLineOptions()}};
    // Carries the lower edge of the frame before. Each top must lie below it, so the three frames
    // can't overlap whatever their heights are.
    int bottom = 0;
    for (const auto& r : rows) {
        auto* sub = frame->findChild<TY3PropertyFrame*>(QString::fromLatin1(r.Name));
        ASSERT_NE(sub, nullptr) << r.Name;
        // The three frames look alike; this makes sure that none of them edits a neighbour's line.
        EXPECT_EQ(sub->GetPropertyClassObject(), r.Line) << r.Name;
        EXPECT_GT(sub->y(), bottom) << r.Name;  // stacked, none over another
        bottom = sub->BottomEnd();
    }
    // The borehole line has to get the horizontal variant of the line frame.
    EXPECT_TRUE(qobject_cast<TYFRM_BasicLineHorz*>(frame->BLine));
    EXPECT_EQ(Codes(), CodeList{});
    Click(frame->cbx_DrawCenterLine);
    EXPECT_TRUE(lines->DrawCenterLine());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

TEST_F(WaterAndWellFrames, PiezometersStoreTheirOffsetInTenths)
{
    TYClass_Piezometer* p = WellParams()->Piezometers()->Piezometer(2);
    // -155 tenths appear as -15, whereas rounding down would give -16.
    p->SetPiezometerOffset(-155);
    auto frame = Bind<TYFRM_WellPiezo>(p);
    EXPECT_EQ(frame->EDAbst->Value(), -15);  // truncated toward zero
    // The typed -250 is limited to -200 and stored in tenths as -2000.
    Type(frame->EDAbst, QStringLiteral("-250"));
    EXPECT_EQ(p->PiezometerOffset(), -2000);
    EXPECT_EQ(LastCode(), GrfChange::Redraw);
    Click(frame->CBDrawRT);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The frame for all piezometers has its own switch for automatic offsets, which needs a redraw
    // only.
    auto all = Bind<TYFRM_WellPiezometers>(WellParams()->Piezometers());
    Click(all->CBAutoRTDist);
    EXPECT_EQ(WellParams()->Piezometers()->AutoOffsets(), all->CBAutoRTDist->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

TEST_F(WaterAndWellFrames, SpecialSymbolTypesSkipCode17)
{
    // The codes run from 16 to 30 without 17, so from the second entry on the code is the index
    // plus 17: index 1 gives 18 and index 13 gives 30.
    const qint16 codes[] = {16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int i = 0; i < kSymbolLogGroupCount; ++i) {
        EXPECT_EQ(SymbolLogGroupCode(i), codes[i]) << i;
        // Turning the code back into its index must give the same entry.
        EXPECT_EQ(SymbolLogGroupIndex(codes[i]), i) << i;
    }
    EXPECT_EQ(SymbolLogGroupCode(-1), 16);  // no selection
    // The gap, the first code past the end, zero and a negative code all have no entry.
    for (qint16 code : {qint16(17), qint16(31), qint16(0), qint16(-16)})
        EXPECT_EQ(SymbolLogGroupIndex(code), -1) << code;

    TYClass_SymbolLogDataSource* s = SymbolSource();
    // A stored code without an entry leaves the list unselected instead of showing a wrong group,
    // and the 14 entries stay as they are.
    for (qint16 stored : {qint16(17), qint16(31)}) {
        s->SetGroupCode(stored);
        auto frame = Bind<TYFRM_SymbolLogDataSource>(s);
        EXPECT_EQ(frame->CBGroups->currentIndex(), -1) << stored;
        EXPECT_EQ(frame->CBGroups->count(), 14);
    }
    // The object still holds 31 here, so the choice that follows starts from no selection.
    auto frame = Bind<TYFRM_SymbolLogDataSource>(s);
    EXPECT_EQ(frame->CBGroups->itemText(13), QStringLiteral("Group 4"));
    Choose(frame->CBGroups, 13);
    EXPECT_EQ(s->GroupCode(), 30);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Clearing the selection by program emits no activated, so the signal is sent by hand. The
    // handler then stores 16, the code used for no selection.
    frame->CBGroups->setCurrentIndex(-1);
    emit frame->CBGroups->activated(-1);
    EXPECT_EQ(s->GroupCode(), 16);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Layer tables only: no groundwater table is offered.
    EXPECT_EQ(Items(frame->CBSources),
              (QStringList{QStringLiteral("(Automatic)"), QStringLiteral("Layers [SV_VERST]")}));
    // The choice stores the key alone, as in the groundwater frame.
    Choose(frame->CBSources, 1);
    EXPECT_EQ(s->DataSource(), QStringLiteral("SV_VERST"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    Click(frame->CBSub);
    EXPECT_EQ(s->UseComponentData(), frame->CBSub->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(WaterAndWellFrames, HelpModesShowTheDemoValues)
{
    // None of these frames is bound to an object; the help mode has to fill the controls by
    // itself.
    TYFRM_GWaterDataSource water;
    water.SetHelpCtrlClassMode(1);
    EXPECT_EQ(Items(water.CBSources), QStringList{QStringLiteral("(Automatic)")});
    // The label has the word without the round brackets that the list entry carries.
    EXPECT_EQ(water.LBSelTab->text(), QStringLiteral("Automatic"));
    TYFRM_GWaterText waterText;
    waterText.SetHelpCtrlClassMode(1);
    EXPECT_EQ(waterText.EdKomma->Value(), 2);
    TYFRM_WellHorScale scale;
    scale.SetHelpCtrlClassMode(1);
    EXPECT_EQ(scale.REScale->Value(), 10);
    EXPECT_EQ(scale.REConstWide->Value(), 20);
    TYFRM_WellTableText table;
    table.SetHelpCtrlClassMode(1);
    EXPECT_EQ(table.TextMemo->toPlainText(), QStringLiteral("$MACRO$"));
    EXPECT_TRUE(table.RBAAuto->isChecked());
    TYFRM_SymbolLogDataSource symbols;
    symbols.SetHelpCtrlClassMode(1);
    // A single sample entry replaces the usual 14 groups.
    EXPECT_EQ(Items(symbols.CBGroups), QStringList{QStringLiteral("Soil strength")});
    // The sample values must not be reported as changes.
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
