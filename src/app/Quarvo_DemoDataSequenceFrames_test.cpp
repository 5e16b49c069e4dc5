// The value-axis frame of a data-sequence diagram driving the drawn page:
// the cone penetration curve of "Demo 3" of the first start's demo
// database in a data-sequence column (as the demo data-sequence test builds
// one), its axis's range dialog opened from the "from" edit, "0" and "20"
// typed and Enter; the page printed to a PDF then labels its value axis
// from 0 to 20 and with nothing above.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/logs/frames/datasequence/FRMDLG_SondUserRange.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqAxes.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture's path runs from the database to the printed page: SetUp loads the object, wraps it,
// hangs the column into the graphic's frame and calculates once. A test then changes Axis, calls
// Calculate again and reads the result through PrintedNumbers.
class DemoDataSequenceFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        QuarvoPtr<TYClass_QuarvoObject> object = Start->LoadLocation(*Db, QStringLiteral("Demo 3"));
        ASSERT_TRUE(object);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The wrapper takes the object over, so the null check has to come before this move.
        Loaded->SetLoadedObject(std::move(object));
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        const DemoPicture::TDemoFrameWithLog made =
            DemoPicture::AddDemoFrameWithLog(*Graphic, Loaded.get(), 250, 850);
        Log = made.Log;
        Seq = made.Frame->AddChild<TYClass_DrawDataSequence>();
        // In tenths of a millimetre: a column 900 wide and 2400 high from 1150, 300 ends at 2050,
        // 2700 and stays on the 2100 by 2970 page.
        Seq->SetElementPosition(1150, 300, 900, 2400);
        TYClass_DataSeq* seq = Seq->SOParams();
        for (TYClass_Font* font :
             {seq->TiefenAchse()->Beschriftung()->Schriftart(),
              seq->ParameterAchse()->Beschriftung()->Schriftart(), seq->Layout()->SeqCaption()->Schriftart()})
            font->SetFontName(QStringLiteral("DejaVu Sans"));
        // Only the value axis labels numbers.
        seq->TiefenAchse()->Beschriftung()->SetDrawText(false);
        // PrintedNumbers can't tell where a number was printed, so a caption or depth label that
        // parses as one would count as an axis label.
        seq->Layout()->SeqCaption()->SetDrawCaption(false);
        seq->DrawSeries()->SeriesOptions()->SetArangeHorizontal(true);
        // Without the shared scale the curve is drawn on its own axis, the one the test edits.
        seq->ParameterAchse()->SetUseMasterSkala(false);
        TYClass_DataSeqSerie* curve = Seq->Series()->Serie(0);
        curve->ParamDef()->SetParamName(QStringLiteral("Cone resistance qc [MPa]"));
        curve->Graphic()->SetDrawType(dsqdt_Curve);
        Axis = curve->ParamAxisSerie();
        // The range starts as automatic, so the test can see the dialog switch it to a user range.
        // With a step of 5 and no decimals, 0 to 20 is labelled 0, 5, 10, 15, 20, and both ends
        // get a label.
        Axis->SetUserRange(false);
        Axis->SetStep(5);
        Axis->SetUserAbstCMM(0);
        Axis->SetDecimals(0);
        Calculate();
        ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    }
    void TearDown() override
    {
        // Runs even when an assertion in SetUp failed, so some members may still be null. The
        // plain pointers into the graphic go first, then the graphic, the object, the database and
        // last the first start.
        Seq = nullptr;
        Log = nullptr;
        Graphic.reset();
        Loaded.reset();
        Db.reset();
        Start.reset();
    }
    // Needed after each change to the axis before printing. The recording device is thrown away;
    // what counts is the state the elements keep.
    void Calculate()
    {
        Log->CreateElementPictures();
        Seq->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        Seq->CalcDraw(calc);
    }
    // The numbers the diagram prints on its page.
    QList<double> PrintedNumbers(bool& Read)
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            // The inner block ends the device before the buffer is read, so the PDF is complete by
            // then.
            TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
            // At 300 dpi, 210 mm give 2480 pixels and 297 mm give 3508. The world maps 2100 by
            // 2970 tenths of a millimetre onto them, with y growing downwards.
            const int w = int(std::lround(210 / 25.4 * 300)), h = int(std::lround(297 / 25.4 * 300));
            const TWO_System world(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
            TYL_DrawOptions options;
            options.OutDest = YLDT_Printer;
            // The log is left out, so its numbers can't mix with the axis labels.
            Seq->DrawToDevice(&dc, nullptr, world, options);
            dc.Finish();
        }
        QString reason;
        const QString text = PictureTest::PdfText(pdf.data(), reason);
        // Null text means the PDF could not be read; a readable page without numbers gives an
        // empty list and Read true.
        Read = !text.isNull();
        if (!Read) Reason = reason;
        QList<double> numbers;
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const double v = word.toDouble(&ok);
            if (ok) numbers << v;
        }
        return numbers;
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDataSequence* Seq = nullptr;
    TYClass_ValueAxisParams* Axis = nullptr;
    QString Reason;
};

TEST_F(DemoDataSequenceFrames, ARangeTypedIntoTheDialogLabelsThePrintedAxis)
{
    TYFRM_ValueAxisParams frame;
    frame.SetPropertyClassObject(Axis, nullptr);
    frame.SetupEdits();
    frame.show();
    // Set-up took the drawn range of the sounding.
    double von = 0, bis = 0;
    Seq->GetDataSeqValueRange(von, bis);
    // Rules out an empty range, where the two comparisons below could hold with plain zeros.
    EXPECT_LT(von, bis);
    EXPECT_EQ(Axis->UserVon(), von);
    EXPECT_EQ(Axis->UserBis(), bis);

    // The modal dialog answered as a user does.
    bool answered = false;
    // UserRangeEnter blocks while the modal dialog is open, so the answer has to come from a timer
    // that fires inside the dialog's event loop and is started beforehand.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<TFRMDLG_SondUserRange*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before typing, so that no further tick can answer the dialog a second time.
        poll.stop();
        for (auto [edit, text] : {std::pair{dialog->REVon, QStringLiteral("0")},
                                  std::pair{dialog->REBis, QStringLiteral("20")}}) {
            edit->setFocus();
            // Typing replaces the selected text; otherwise the digits would be added to the value
            // already there.
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(dialog->REBis, Qt::Key_Return);
        answered = true;
    });
    poll.start();
    frame.UserRangeEnter(false);
    // If no dialog was answered, the checks below would say nothing about typed values.
    ASSERT_TRUE(answered);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_EQ(Axis->UserVon(), 0);
    EXPECT_EQ(Axis->UserBis(), 20);

    // What the editor does on that change: recalculate and draw.
    Calculate();
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    bool read = false;
    const QList<double> numbers = PrintedNumbers(read);
    // A machine that can't read PDFs skips the rest, but under CI the same case is a failure.
    if (!read) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << Reason.toStdString();
        GTEST_SKIP() << Reason.toStdString();
    }
    EXPECT_TRUE(numbers.contains(0));
    EXPECT_TRUE(numbers.contains(20));
    for (double n : numbers)
        EXPECT_LE(n, 20) << "a label above the range";
}

}  // namespace
