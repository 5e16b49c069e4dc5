// The data-sequence frames inside the graphic editor: a diagram of two
// superimposed series on the page, the frames the tree selection shows for
// the series' value axes, the range dialog opened from its edit by a click
// and answered by typing, the logarithmic refusal, and the screenshots of
// the panel and of the borderless dialog under its edit.
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/logs/Quarvo_UILogs.h"
#include "ui/logs/frames/datasequence/FRMDLG_SondUserRange.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqAxes.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqLayout.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Builds a diagram of two series, saves it and loads it into an editor window, then checks which
// frames the tree selection brings up for the value axes and how a typed range gets from the modal
// dialog into the axis. The tests work on the loaded copy, so they reach the model through
// Element() and Axis() and not through the objects made first. A node has to be selected before
// its frame can be looked up, because the panel holds the frames of the current node. The derived
// fixture answers the dialog from a timer, and its two tests share one scenario.
class DataSeqFramesEditor : public GraphicEditorTest::GraphicEditorFixture {
protected:
    DataSeqFramesEditor()
    {
        RegisterQuarvoLogFrames();
        RegisterPropertyFrames();
        // A cone penetration diagram of two superimposed series, each with
        // its own parameter axis.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* element = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawDataSequence>();
        element->SetElementPosition(300, 300, 900, 2400);
        // The count is read before each addition, so series the new element may already hold are
        // kept. Serie(0) and Serie(1) below rely on there being two.
        while (element->Series()->SerieCount() < 2)
            element->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
        element->Series()->Serie(0)->ParamDef()->SetParamName(QStringLiteral("Cone resistance"));
        element->Series()->Serie(1)->ParamDef()->SetParamName(QStringLiteral("Sleeve friction"));
        TYClass_DataSeqSeriesOptions* options = element->SOParams()->DrawSeries()->SeriesOptions();
        options->SetArangeHorizontal(false);
        options->SetParameterAxisEachSerie(true);
        element->SOParams()->ParameterAchse()->SetUseMasterSkala(false);
        for (int i = 0; i < 2; ++i) {
            // Both axes begin with the range 0 to 15 on a linear scale, so the 20 typed later is a
            // real change and the 0 is what the logarithmic scale refuses.
            TYClass_ValueAxisParams* axis = element->Series()->Serie(i)->ParamAxisSerie();
            axis->SetUserRange(true);
            axis->SetUserVon(0);
            axis->SetUserBis(15);
            axis->SetLogScale(false);
        }
        const QString file = Dir.filePath(QStringLiteral("sounding.YGF"));
        doc->SaveToFile(file);
        Window = std::make_unique<TGRF_MAIN>();
        GraphicEditorTest::OpenEditorWindow(*Window, QSize(1100, 800));
        Window->LoadFile(file, true, true, false);
        QCoreApplication::sendPostedEvents();
        // The diagram selected on the page, its properties in the panel.
        if (TYClass_DrawDataSequence* e = Element()) {
            // A missing element is passed over quietly, since gtest's fatal assertions can't be
            // used in a constructor; the first test reports it instead.
            GraphicEditing(*Window->ActiveSurface()->YGraphic()).SetSelectionToThis(e);
            Window->Props_Show();
            Window->CheckPropsElement();
            QCoreApplication::sendPostedEvents();
        }
    }
    ~DataSeqFramesEditor() override { GraphicEditorTest::CloseEditorWindow(Window); }

    TYClass_DrawDataSequence* Element() const
    {
        // Searches by class, so the place of the diagram among the page's objects doesn't matter.
        // The result is null when the page has none, and Axis() may only be called when there is
        // one.
        const TY_Quarvo* objects = Window->ActiveSurface()->YGraphic()->GraphicObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (auto* e = objects->CollectionItemClass<TYClass_DrawDataSequence>(i)) return e;
        return nullptr;
    }
    TYClass_ValueAxisParams* Axis(int Serie) const
    {
        return Element()->Series()->Serie(Serie)->ParamAxisSerie();
    }
    void Select(TY_Quarvo* Node)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on and its own
        // frame checks then fail too.
        ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(Node));
        QCoreApplication::sendPostedEvents();
    }
    template <class F>
    F* ShownFrame() const
    {
        // The first frame that is an F or derived from F is taken. The pointer holds only until
        // the next selection or refresh, so it has to be fetched again after either.
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* frame = qobject_cast<F*>(f)) return frame;
        return nullptr;
    }

    // Declared before Window and so destroyed after it: the folder of the loaded file outlives the
    // editor.
    QTemporaryDir Dir;
    std::unique_ptr<TGRF_MAIN> Window;
    RecordingDialogs Dialogs;
};

TEST_F(DataSeqFramesEditor, EachSeriesAxisOpensTheFrameOfTheOrder)
{
    ASSERT_NE(Element(), nullptr);
    // With one axis per series the two nodes lead to different frame classes, although both axes
    // are of the same class.
    Select(Axis(0));
    EXPECT_NE(ShownFrame<TYFRM_ValueAxisParams>(), nullptr);
    Select(Axis(1));
    EXPECT_NE(ShownFrame<TYFRM_DataSeqValueAxisEachSerie>(), nullptr);
    // "Draw parameter axis for each series" off: both get the range frame.
    Select(Element()->SOParams()->DrawSeries());
    auto* arrangement = ShownFrame<TYFRM_DataSeqDrawSeries>();
    ASSERT_NE(arrangement, nullptr);
    // The click below toggles the box, so it switches the option off only if the box starts
    // checked.
    ASSERT_TRUE(arrangement->CBParameterAxisEachSerie->isChecked());
    // The click goes near the left edge, onto the box itself. The default is the widget's middle,
    // which can lie beyond the label when the widget is wider than its text.
    QTest::mouseClick(arrangement->CBParameterAxisEachSerie, Qt::LeftButton, {},
                      QPoint(6, arrangement->CBParameterAxisEachSerie->height() / 2));
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(Element()->SOParams()->DrawSeries()->SeriesOptions()->ParameterAxisEachSerie());
    for (int i = 0; i < 2; ++i) {
        Select(Axis(i));
        EXPECT_NE(ShownFrame<TYFRM_ValueAxisRange>(), nullptr) << i;
    }
}

// The modal range dialog answered by typing, as a user does.
class DataSeqRangeTyping : public DataSeqFramesEditor {
protected:
    // Polls for the modal dialog, then types the bounds and Enter.
    void AnswerTheDialog(const QString& Von, const QString& Bis, const QString& ScreenshotName)
    {
        // A timer still runs inside a modal dialog's event loop, so the dialog gets its answer
        // even while the click that opened it has not returned. The window owns the timer and
        // frees it if no dialog ever comes.
        auto* poll = new QTimer(Window.get());
        poll->setInterval(20);
        // The texts are captured by value, because the lambda runs after this method has returned.
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, Von, Bis, ScreenshotName] {
            auto* dialog = qobject_cast<TFRMDLG_SondUserRange*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // Stopped before the waiting and typing, during which another tick could start a
            // second answer. It is deleted later because its own signal is still running this
            // lambda.
            poll->stop();
            poll->deleteLater();
            DialogPos = dialog->pos();
            Frameless = dialog->windowFlags() & Qt::FramelessWindowHint;
            if (!ScreenshotName.isEmpty() && !WidgetTest::ScreenshotFolder().isEmpty()) {
                QTest::qWait(200);
                // From the screen: the dialog with the frame under it.
                const QRect area = dialog->frameGeometry().adjusted(-200, -120, 200, 40);
                // Window 0 is the whole screen, so the area is in screen coordinates. A dialog of
                // 300 by 100 gives a picture of 700 by 260.
                const QPixmap shot =
                    dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
                QDir().mkpath(WidgetTest::ScreenshotFolder());
                Grabbed = shot.save(
                    QDir(WidgetTest::ScreenshotFolder()).filePath(ScreenshotName + QStringLiteral(".png")));
            }
            for (auto [edit, text] : {std::pair{dialog->REVon, Von}, std::pair{dialog->REBis, Bis}}) {
                // Selecting everything makes the typed bound replace the old text instead of being
                // inserted into it.
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
            QTest::keyClick(dialog->REBis, Qt::Key_Return);
            // Set last, so the wait in TypeTheRange() ends only after both bounds and Return have
            // been sent.
            Answered = true;
        });
        poll->start();
    }
    void TypeTheRange();
    QPoint DialogPos;
    bool Frameless = false;
    bool Answered = false;
    bool Grabbed = false;
};

void DataSeqRangeTyping::TypeTheRange()
{
    Select(Axis(0));
    auto* frame = ShownFrame<TYFRM_ValueAxisParams>();
    ASSERT_NE(frame, nullptr);
    // The timer has to be running before the click, as the click may not return until the dialog
    // is closed.
    AnswerTheDialog(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("data-sequence-range-dialog"));
    // The focus that opens the dialog reaches only an active window.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::mouseClick(frame->REUserXV, Qt::LeftButton);
    // Waits at most 150 times 20 ms, about three seconds, and stops early once the dialog is
    // answered.
    for (int i = 0; i < 150 && !Answered; ++i)
        QTest::qWait(20);
    ASSERT_TRUE(Answered) << "the click opened no range dialog";
    QCoreApplication::sendPostedEvents();
    if (!WidgetTest::ScreenshotFolder().isEmpty()) EXPECT_TRUE(Grabbed);
    EXPECT_TRUE(Frameless);
    // The dialog's corner belongs 5 pixels below the label, at its left edge: with a label 20 high
    // that is 25 below the label's top.
    EXPECT_EQ(DialogPos, frame->LBRange->mapToGlobal(QPoint(0, frame->LBRange->height() + 5)));
    EXPECT_TRUE(Axis(0)->UserRange());
    EXPECT_EQ(Axis(0)->UserVon(), 0);
    EXPECT_EQ(Axis(0)->UserBis(), 20);
    // The frame may have been made again by the editor's refresh.
    frame = ShownFrame<TYFRM_ValueAxisParams>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->REUserXB->text(), QStringLiteral("20"));
    EXPECT_EQ(frame->REEdit->MinValue(), 0.2);
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("data-sequence-frames"));

    // Logarithmic with "from" 0: refused with 1222.
    QTest::mouseClick(frame->CBLog, Qt::LeftButton, {}, QPoint(6, frame->CBLog->height() / 2));
    EXPECT_FALSE(Axis(0)->LogScale());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    // The parts of an entry are divided by a bar and counted from 0, so "a|b|text" gives "text".
    // Comparing with the resource string keeps the check free of any fixed wording.
    EXPECT_EQ(Dialogs.Shown.last().section(QLatin1Char('|'), 2), GetResString(1222));
}

// Run offscreen and, for the screenshots, once more under Xvfb.
class LogFramesScreenshotsDataSequence : public DataSeqRangeTyping {
protected:
    void SetUp() override
    {
        // The skip keeps the test's body from running, but the constructor has already opened the
        // window by then.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(DataSeqRangeTyping, AClickOnFromOpensTheDialogUnderTheIntervalAndTypedBoundsAreStored)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRange());
}

TEST_F(LogFramesScreenshotsDataSequence, ThePanelAndTheRangeDialogUnderItsEdit)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRange());
}

}  // namespace
