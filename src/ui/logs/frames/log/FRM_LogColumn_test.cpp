// The main column's frames driven as a user drives them: what each set-up
// shows without posting, the codes each edit posts, the enabling, the width
// in its tenths, and a standard whose library cannot be loaded.
#include "ui/logs/frames/log/FRM_LogColumn.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Log.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace {

using CodeList = std::vector<quint16>;

// Fixture shared by the tests below. It owns one log, a host that records what the frames post and
// a recorder for message dialogs. A test writes start values into the log, binds a frame to one of
// its parts, drives the widgets and then compares the log with the codes drained from the host.
class LogColumnFrames : public GraphicEditorTest::GraphicEditorFixture {
protected:
    LogColumnFrames() : Log(TY_Quarvo::CreateRoot<TYClass_Log>()) {}

    // Gives the frame its object and host first, because SetupEdits reads the stored values from
    // them. The frame is shown so that clicks, keys and focus reach its widgets. The caller's
    // pointer is a local of the test, so the frame is gone before the fixture's log and host are
    // destroyed.
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    // Flush hands over the recorded events and empties the recorder, so a call returns just what
    // was posted since the previous one. Events of another kind are dropped on the way. Two calls
    // in a row therefore give the codes and then an empty list.
    CodeList Codes()
    {
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    // At the indicator, as a user clicks a check box or radio button.
    static void Click(QAbstractButton* Button)
    {
        // Without a position QTest clicks the centre, which on a wide button with a short text can
        // lie outside the area that reacts.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    // Selects the old number first so that the typed one replaces it, and ends with Return to
    // commit it. Typing and committing may post more than once, so callers check that codes came
    // and which ones, not how many.
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        // The keys go to the line edit inside the spin edit, since that is the widget holding the
        // text.
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, Text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    TYClass_LogLayers* Layers() const { return Log->LogGraphic()->LogBorhole()->LogLayers(); }
    TYClass_LogLayerQueryGeothermic* Geothermic() const
    {
        return Log->LogDataSource()->LayerQuery()->LayerQueryOperation()->GeothermicOptions();
    }

    QuarvoPtr<TYClass_Log> Log;
    RecordingFrameHost Host;
    RecordingDialogs Dialogs;
};

// Clicks one button after another and checks the code and the stored value for each. The rows
// share their frames and run in order, so a row starts from the state its predecessors left.
TEST_F(LogColumnFrames, SwitchesWriteTheirValueAndPostTheirCode)
{
    TYClass_LogGraphic* graphic = Log->LogGraphic();
    TYClass_MainLayers* main = Layers()->MainLayers();
    TYClass_LogLayerQuery* query = Log->LogDataSource()->LayerQuery();
    // The start values differ from what the clicks will set, so that each of these clicks is a
    // real change: table becomes graphic, circle becomes rounded rectangle, and the switches set
    // to false are turned on.
    graphic->SetDrawType(dlogdt_table);
    graphic->LogTable()->SetTableType(dlogtt_circle);
    main->SetDrawColors(false);
    query->SetLayerQueryType(dloglqt_singlequery);
    Log->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(false);
    Log->LogGraphic()->LogSpecialElements()->LogLines()->SetDrawLines(false);

    auto drawType = Bind<TYFRM_LogDrawType>(graphic);
    auto tableType = Bind<TYFRM_LogTableType>(graphic->LogTable());
    auto mainLayers = Bind<TYFRM_LogMainLayers>(main);
    auto lines = Bind<TYFRM_LogLines>(Log->LogGraphic()->LogSpecialElements()->LogLines());
    auto filters = Bind<TYFRM_LogFilters>(Log->LogGraphic()->LogSpecialElements()->LogFilters());
    auto kind = Bind<TYFRM_LogLayerQuery>(query);
    // Set-up shows the stored values and posts nothing.
    EXPECT_TRUE(drawType->RBTable->isChecked());
    EXPECT_TRUE(tableType->RBCircle->isChecked());
    EXPECT_FALSE(mainLayers->CBDrawColors->isChecked());
    EXPECT_TRUE(kind->RBQuery->isChecked());
    EXPECT_FALSE(filters->CBDrawFilters->isChecked());
    EXPECT_FALSE(lines->CBDrawLines->isChecked());
    EXPECT_EQ(Codes(), CodeList{});

    // Stored is evaluated after the click and reads the log, not the widget. For the transparent
    // and main layers rows no start value was set, so they compare the log with the box as it
    // stands after the click. With the box checked, Transparent() != !true holds just when the
    // stored value is true.
    const struct {
        const char* Name;
        QAbstractButton* Button;
        CodeList Codes;
        std::function<bool()> Stored;
    } rows[] = {
        {"graphic",
         drawType->RBGraphic,
         {GrfChange::LogDrawType},
         [&] { return graphic->DrawType() == dlogdt_Borhole; }},
        {"rounded rectangle",
         tableType->RBRoundRectangle,
         {GrfChange::Recalculate},
         [&] { return graphic->LogTable()->TableType() == dlogtt_roundrectangle; }},
        {"table",
         tableType->RBTable,
         {GrfChange::Recalculate},
         [&] { return graphic->LogTable()->TableType() == dlogtt_table; }},
        {"colours", mainLayers->CBDrawColors, {GrfChange::Redraw}, [&] { return main->DrawColors(); }},
        {"transparent",
         mainLayers->CBTransparent,
         {GrfChange::Redraw},
         [&] { return main->Transparent() != !mainLayers->CBTransparent->isChecked(); }},
        {"main layers off",
         mainLayers->CBDrawMainLayers,
         {GrfChange::Redraw},
         [&] { return main->DrawMainLayers() == mainLayers->CBDrawMainLayers->isChecked(); }},
        {"lines",
         lines->CBDrawLines,
         {GrfChange::Redraw},
         [&] { return Log->LogGraphic()->LogSpecialElements()->LogLines()->DrawLines(); }},
        {"filters",
         filters->CBDrawFilters,
         {GrfChange::Redraw},
         [&] { return Log->LogGraphic()->LogSpecialElements()->LogFilters()->DrawFilters(); }},
        {"query file",
         kind->RBFile,
         {GrfChange::RecalculatePictures},
         [&] { return query->LayerQueryType() == dloglqt_operation; }},
    };
    for (const auto& row : rows) {
        Click(row.Button);
        // The whole list is compared, so a second code from one click fails the row. Draining here
        // also keeps a row's codes out of the next one.
        EXPECT_EQ(Codes(), row.Codes) << row.Name;
        EXPECT_TRUE(row.Stored()) << row.Name;
    }
}

TEST_F(LogColumnFrames, AStoredTableTypeOutsideTheFourChecksNone)
{
    TYClass_LogTable* table = Log->LogGraphic()->LogTable();
    // The cast puts a number into the log that none of the four buttons stands for, as a stored
    // document could hold.
    table->SetTableType(TLogTableType(7));
    auto frame = Bind<TYFRM_LogTableType>(table);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             frame->RBTable, frame->RBRectangle, frame->RBRoundRectangle, frame->RBCircle})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(Codes(), CodeList{});
    // With no button checked the group still works: the first click checks its button, replaces
    // the 7 and posts once.
    Click(frame->RBRectangle);
    EXPECT_EQ(table->TableType(), dlogtt_rectangle);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

// The frame adds one when it shows the stored width and takes one off when it writes: 0 is shown
// as 1, and a typed 50 is stored as 49. Both directions are tested, because a shift missing on one
// side would change the width at each edit.
TEST_F(LogColumnFrames, TheFillThicknessIsShownOneAboveItsStoredValue)
{
    TYClass_MainLayers* main = Layers()->MainLayers();
    main->SetSignPenWidth(0);
    auto frame = Bind<TYFRM_LogMainLayers>(main);
    EXPECT_EQ(frame->EdWidth->Value(), 1);
    Type(frame->EdWidth, QStringLiteral("50"));
    EXPECT_EQ(main->SignPenWidth(), 49);
    // Printing only: marked changed, not redrawn.
    ASSERT_FALSE(Codes().empty());
    // Writes the log behind the frame's back and runs set-up again on the same frame. The edit
    // must follow to 5 without its change handler taking this for user input; the codes of the
    // first typing were already drained by the check above.
    main->SetSignPenWidth(4);
    frame->SetupEdits();
    EXPECT_EQ(frame->EdWidth->Value(), 5);
    EXPECT_EQ(Codes(), CodeList{});
    Type(frame->EdWidth, QStringLiteral("3"));
    EXPECT_EQ(main->SignPenWidth(), 2);
    const CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    // Each code is checked, since one redraw or recalculation among them would already be wrong
    // for this value.
    for (quint16 c : codes)
        EXPECT_EQ(c, GrfChange::Modified);
}

// The stored width counts tenths of a millimetre. 255 is shown as 25, so the rest is cut off and
// not rounded up to 26.
TEST_F(LogColumnFrames, TheColumnWidthIsShownInWholeMillimetresAndStoredInTenths)
{
    TYClass_LogLayers* layers = Layers();
    // A user width is needed here: with the automatic width the edit is disabled and takes no
    // typing.
    layers->SetLogWidthAuto(false);
    layers->SetLogWidth(255);
    auto frame = Bind<TYFRM_LogLayers>(layers);
    EXPECT_EQ(frame->EdWidth->Value(), 25);
    EXPECT_TRUE(frame->EdWidth->isEnabled());
    EXPECT_TRUE(frame->RBUserWidth->isChecked());
    EXPECT_EQ(Codes(), CodeList{});
    // Typing the number already shown still counts as an edit: 25 is written as 25 * 10 = 250, and
    // the half millimetre that the display had hidden is lost.
    Type(frame->EdWidth, QStringLiteral("25"));
    EXPECT_EQ(layers->LogWidth(), 250);
    const CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    for (quint16 c : codes)
        EXPECT_EQ(c, GrfChange::LogBoreholeWidth);
}

TEST_F(LogColumnFrames, AutomaticWidthPostsTheWidthCodeOnlyWhenItChanges)
{
    const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
    // Two standards of different log widths.
    qint32 narrow = 0, wide = 0;
    // Takes the first standard with a log width of 100 and the first with 200 from the catalogue,
    // so the test does not depend on particular numbers. Ids start at 1, which leaves 0 free to
    // mean that none was found yet.
    for (qint32 id = 1; id <= 41; ++id) {
        if (!narrow && types.GetBoreholeLogWide(id) == 100) narrow = id;
        if (!wide && types.GetBoreholeLogWide(id) == 200) wide = id;
    }
    ASSERT_TRUE(narrow && wide);
    TYClass_LogLayers* layers = Layers();
    layers->SetLogTRC(quint8(narrow));
    layers->SetLogWidthAuto(false);
    // Equal to the width of the narrow standard, so switching to automatic computes 100 over a
    // stored 100 and there is no change to post.
    layers->SetLogWidth(100);
    auto frame = Bind<TYFRM_LogLayers>(layers);
    QStringList loaded;
    // Stands in for the loading of libraries and notes the standard asked for, so the test needs
    // no library files.
    frame->LoadLibraries = [&](quint8 T) { loaded << QString::number(T); };

    // Automatic at the width already stored: nothing for the editor to set.
    Click(frame->RBAutoWidth);
    EXPECT_TRUE(layers->LogWidthAuto());
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
    // Another standard of another width: the width first, then the redraw.
    const int at = frame->CBL_TRC->findText(QStringLiteral("[%1]").arg(wide), Qt::MatchEndsWith);
    ASSERT_GT(at, 0);
    frame->CBL_TRC->setFocus();
    // Walks to the entry one key at a time, as a user would. The standards passed on the way are
    // selected as well, so they may load libraries and post codes of their own. That is why the
    // checks below look for the wanted values in the lists and do not compare whole lists.
    while (frame->CBL_TRC->currentIndex() != at)
        QTest::keyClick(frame->CBL_TRC, frame->CBL_TRC->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(layers->LogTRC(), wide);
    EXPECT_EQ(layers->LogWidth(), 200);
    // The edit follows the computed width, again in whole millimetres: 200 / 10 = 20.
    EXPECT_EQ(frame->EdWidth->Value(), 20);
    EXPECT_TRUE(loaded.contains(QString::number(wide)));
    const CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    // The redraw must be the last code. The width code found in the same list therefore came
    // before it.
    EXPECT_EQ(codes.back(), GrfChange::RecalculatePictures);
    EXPECT_NE(std::find(codes.begin(), codes.end(), GrfChange::LogBoreholeWidth), codes.end());
    // User width again: no width computed, nothing posted but the switch's own nothing.
    Click(frame->RBUserWidth);
    EXPECT_FALSE(layers->LogWidthAuto());
    EXPECT_TRUE(frame->EdWidth->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
}

// Loading comes before storing. When it throws, the standard stays 0, the box goes back to its old
// row, one message is shown and nothing is posted, so box and log still agree.
TEST_F(LogColumnFrames, AStandardWhoseLibraryFailsIsNotStored)
{
    TYClass_LogLayers* layers = Layers();
    layers->SetLogTRC(0);
    auto frame = Bind<TYFRM_LogLayers>(layers);
    frame->LoadLibraries = [](quint8) { throw std::runtime_error("no such library"); };
    // Makes sure that the Down key has an entry to move to; otherwise the test would pass without
    // a load being tried.
    ASSERT_GT(frame->CBL_TRC->count(), 2);
    frame->CBL_TRC->setFocus();
    QTest::keyClick(frame->CBL_TRC, Qt::Key_Down);
    EXPECT_EQ(layers->LogTRC(), 0);
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    // The error reaches the user as a dialog. It has to be caught inside the frame, because Qt
    // does not support exceptions that leave an event handler.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(LogColumnFrames, TheQueryOperationKeepsAMissingFileAndResetsTheOperationOnlyOnAChoice)
{
    TYClass_LogLayerQueryOperation* o = Log->LogDataSource()->LayerQuery()->LayerQueryOperation();
    const QString missing = QStringLiteral("/nowhere/Old query.YLQ");
    o->SetOperationFile(missing);
    o->SetOperationType(dloglct_generalisation);
    o->SetOperationID(7);
    // Bind is not used here, since it runs set-up at once and Queries has to be replaced before
    // that.
    TYFRM_LogLayerQueryOperation frame;
    // A null list means that no query file could be read. The cast gives the lambda the pointer
    // type that Queries returns.
    frame.Queries = [] { return static_cast<TSVQ_LayerQueries*>(nullptr); };
    frame.SetPropertyClassObject(o, &Host);
    frame.SetupEdits();
    frame.show();
    // The stored file is the one entry although it cannot be opened, so looking at the frame does
    // not lose its name.
    ASSERT_EQ(frame.CBFiles->count(), 1);
    EXPECT_EQ(frame.CBFiles->currentText(), missing);
    EXPECT_TRUE(frame.RBGen->isChecked());
    // Set-up neither resets the stored operation nor posts.
    EXPECT_EQ(o->OperationID(), 7);
    EXPECT_EQ(Codes(), CodeList{});

    // The operations as the user picks them by keyboard.
    frame.CBOps->addItems({QStringLiteral("Sand [3]"), QStringLiteral("Op"), QStringLiteral("Clay [12]")});
    frame.CBOps->setCurrentIndex(0);
    frame.CBOps->setFocus();
    // The id is the number in the brackets, and an entry without brackets gives -1. From row 0 the
    // keys go to Op (-1), Clay [12] (12), back to Op (-1) and to Sand [3] (3).
    const struct {
        Qt::Key Key;
        qint16 Stored;
    } picks[] = {{Qt::Key_Down, -1}, {Qt::Key_Down, 12}, {Qt::Key_Up, -1}, {Qt::Key_Up, 3}};
    for (const auto& p : picks) {
        QTest::keyClick(frame.CBOps, p.Key);
        EXPECT_EQ(o->OperationID(), p.Stored) << frame.CBOps->currentText().toStdString();
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    }
    // Another kind always starts at operation 0.
    Click(frame.RBGeothermic);
    EXPECT_EQ(o->OperationType(), dloglct_geothermic);
    EXPECT_EQ(o->OperationID(), 0);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Choosing the file again keeps its name and starts at 0 as well.
    o->SetOperationID(5);
    // With a single entry no key can change the row, so the signal is emitted directly. Qt sends
    // activated also when the user picks the row that is already current.
    emit frame.CBFiles->activated(0);
    EXPECT_EQ(o->OperationFileName(), missing);
    EXPECT_EQ(o->OperationID(), 0);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

// The intervals and their label belong to the interval display and the depth to the single log;
// the layer display uses neither. The log starts with layers and that row comes last, so each
// click changes the display.
TEST_F(LogColumnFrames, GeothermalOptionsEnableWhatTheirDisplayUses)
{
    TYClass_LogLayerQueryGeothermic* o = Geothermic();
    o->SetGeothermicDisplay(lqgtd_Layers);
    o->SetIntervalls(QStringLiteral("10,20"));
    auto frame = Bind<TYFRM_LogLayerQueryGeothermic>(o);
    EXPECT_EQ(Codes(), CodeList{});
    const struct {
        QAbstractButton* Button;
        TLayerQueryGeothermicDisplay Display;
        bool Intervals, Depth;
    } rows[] = {
        {frame->RB_Intervalls, lqgtd_Intervalls, true, false},
        {frame->RB_Single, lqgtd_SingleLog, false, true},
        {frame->RB_Layers, lqgtd_Layers, false, false},
    };
    for (const auto& row : rows) {
        Click(row.Button);
        EXPECT_EQ(o->GeothermicDisplay(), row.Display);
        EXPECT_EQ(frame->EDI->isEnabled(), row.Intervals) << int(row.Display);
        EXPECT_EQ(frame->LBI->isEnabled(), row.Intervals) << int(row.Display);
        EXPECT_EQ(frame->EDMaxDepth->isEnabled(), row.Depth) << int(row.Display);
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    }
    // The text choice is a setting of its own beside the display, written and posted in the same
    // way.
    Click(frame->RBSum);
    EXPECT_EQ(o->GeothermicText(), lqgtv_sum);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(LogColumnFrames, TheIntervalsDialogOpensOnceAfterTheFocusArrives)
{
    TYClass_LogLayerQueryGeothermic* o = Geothermic();
    o->SetGeothermicDisplay(lqgtd_Intervalls);
    o->SetIntervalls(QStringLiteral("10,20"));
    auto frame = Bind<TYFRM_LogLayerQueryGeothermic>(o);
    QStringList asked;
    // Plays the dialog: it notes the text offered and answers with blanks around the new one,
    // which the frame must trim before storing. It also sends a focus event while still open, and
    // that must not ask a second time.
    frame->AskIntervals = [&](const QString&, QString& Text) {
        asked << Text;
        Text = QStringLiteral(" 40,50,60 ");
        // Closing the dialog gives the focus back to the edit first.
        QFocusEvent back(QEvent::FocusIn);
        QCoreApplication::sendEvent(frame->EDI, &back);
        return true;
    };
    // Sent straight to the edit, so the test does not depend on the window system making the
    // window active.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(frame->EDI, &in);
    EXPECT_TRUE(asked.isEmpty());  // not inside the focus event
    // A queued call may queue another, hence several rounds. The short wait after them runs the
    // event loop, which timers need in order to fire.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    QTest::qWait(5);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(o->Intervalls(), QStringLiteral("40,50,60"));
    // Afterwards the focus is handed to the host. Left in the edit, it could bring the dialog up
    // again.
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

}  // namespace
