// The mini layout's frame: slider moves re-blend or rebuild the pictures once
// the slider rests, the outline width counts from 1 in the frame and from 0
// in the store, and a layout file is only taken when it is one.
#include "ui/maps/frames/FRM_RUZA_MiniLayout.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A renderer that knows one page size for files named "*.ylo" holding "YLO".
class TMiniLayoutPages : public IMiniLayoutRenderer {
public:
    // Installs itself as the renderer for its own lifetime. The destructor sets null, not the
    // previous renderer, so two of these must not overlap.
    TMiniLayoutPages() { SetMiniLayoutRenderer(this); }
    ~TMiniLayoutPages() override { SetMiniLayoutRenderer(nullptr); }
    bool LayoutPageSize(const QString& FileName, QSize& PageSizeCMM) override
    {
        // Decides by content, not by suffix, so a file named "*.ylo" with other bytes is refused.
        // The page size is set on success only.
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != "YLO") return false;
        PageSizeCMM = QSize(500, 300);
        return true;
    }
    // These tests never need a rendered page, so an empty result will do.
    QByteArray RenderObjectLayout(const QString&, const QString&, const QString&, qint32) override
    {
        return {};
    }
};

// Binds a real mini layout to the frame and records what the frame reports. Config owns the object
// that Mini points to. Members are destroyed in reverse order, so Frame goes before the object and
// the host it is bound to.
class MiniLayoutFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes have to be registered before CreateRoot and AddClassToCollection can make
        // objects of them.
        MapsTest::RegisterMapClasses();
        Config = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
        Mini = Config->MiniLayouts()->AddClassToCollection<TYClass_RUZA_MiniLayout>();
    }
    // Flush empties the record, so a call returns just the codes since the one before. An empty
    // result thus means that nothing was reported in between.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    // Called after a test has prepared Mini, because SetupEdits copies the values of that moment.
    // Filling the controls must report no change, which would otherwise spoil the later counts.
    void Bind()
    {
        Frame.SetPropertyClassObject(Mini, &Host);
        Frame.SetupEdits();
        EXPECT_TRUE(Codes().empty());
    }
    // The file is closed when f goes out of scope on return, so its content is complete before the
    // frame or the renderer reads it.
    QString Layout(const QString& Name, const QByteArray& Content = "YLO")
    {
        const QString file = Folder.filePath(Name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Content);
        return file;
    }
    ScopedClassRegistry Registry;
    RecordingFrameHost Host;
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_RUZA_LayerConfig> Config;
    TYClass_RUZA_MiniLayout* Mini = nullptr;
    TYFRM_RUZA_MiniLayout Frame;
};

}  // namespace

TEST_F(MiniLayoutFrame, TenQuickMovesRefreshThePicturesOnceAfterTheSliderRests)
{
    // One cached picture: re-blending keeps it, rebuilding drops it.
    auto object = std::make_unique<TEGISOverlayObject>();
    object->ID = QStringLiteral("B1");
    Mini->SetActive(true);
    int rendered = 0;
    // Stands in for the real drawing with an 8 x 8 picture and counts its calls, so that a rebuild
    // would show as a second one.
    Mini->CreateOverlayImage = [&rendered](TEGISOverlayObject& O) {
        ++rendered;
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QBuffer buffer(&O.PNG);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return true;
    };
    // Puts one picture into the cache before the frame is bound; the later size checks tell
    // re-blending from rebuilding by it.
    Mini->ProcessOverlays(QString(), {{QStringLiteral("B1"), nullptr, 1}}, {}, {});
    ASSERT_EQ(Mini->OverlayObjects().size(), 1u);
    Bind();

    // Ten moves, each a few milliseconds after the one before (well within
    // the 250 ms of the timer, which each move starts again).
    QElapsedTimer clock, sinceLast;
    clock.start();
    for (int i = 1; i <= 10; ++i) {
        // Steps from 25 to 250, so a move differs from the one before and starts the timer again
        // instead of being skipped as unchanged.
        Frame.TrackBar_Transparacy->setValue(i * 25);
        sinceLast.start();
        QTest::qWait(5);
    }
    // The value is stored during the move, while the timer is still running.
    EXPECT_EQ(Mini->Alpha(), 250);
    QTest::qWait(100);
    // A loaded machine may oversleep the wait; the quiet time is only
    // checked while it is known to be quiet.
    if (sinceLast.elapsed() < 240) EXPECT_TRUE(Codes().empty()) << "not before 250 ms after the last move";
    // A single-shot timer is inactive once it has fired, and its handler has run by the time the
    // wait looks again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Frame.Timer_RefreshTransparacy->isActive(); }, 2000));
    // 240 instead of 250 leaves 10 ms for the difference between the two clocks.
    EXPECT_GE(sinceLast.elapsed(), 240);
    EXPECT_EQ(Codes(), std::vector<quint16>{307})
        << "one refresh for ten moves in " << clock.elapsed() << " ms";
    EXPECT_EQ(Mini->OverlayObjects().size(), 1u) << "re-blended, not rebuilt";
    EXPECT_EQ(rendered, 1);
    // Longer than the 250 ms interval, so a second pending refresh would have shown up by now.
    QTest::qWait(300);
    EXPECT_TRUE(Codes().empty()) << "once";

    // The overlap rebuilds the pictures, a second after the last move.
    Frame.TrackBar_Overlapping->setValue(20);
    QTest::qWait(100);
    // The second move comes 100 ms into the running second and starts it again, so a single 311 is
    // expected, counted from here.
    Frame.TrackBar_Overlapping->setValue(25);
    sinceLast.start();
    EXPECT_EQ(Mini->OverlapValue(), 25);
    QTest::qWait(500);
    if (sinceLast.elapsed() < 990) EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Frame.Timer_RefreshOverlapping->isActive(); }, 3000));
    EXPECT_GE(sinceLast.elapsed(), 990);
    EXPECT_EQ(Codes(), std::vector<quint16>{311});
    EXPECT_TRUE(Mini->OverlayObjects().empty()) << "the cache is dropped";
}

TEST_F(MiniLayoutFrame, TheOutlineWidthCountsFromOneAndTheColourNeedsAFrame)
{
    // Set before Bind, so the edit shows 0 + 1 = 1.
    Mini->OutLine()->SetWidth(0);
    Bind();
    EXPECT_EQ(Frame.EdWidthPixel->value(), 1);
    EXPECT_FALSE(Frame.EdWidthPixel->isEnabled()) << "no frame, no width";
    // click() goes through the toggled signal as a user would; it stores the flag, enables the
    // width and reports 311.
    Frame.Check_DrawBorder->click();
    EXPECT_TRUE(Mini->DrawOutLine());
    EXPECT_TRUE(Frame.EdWidthPixel->isEnabled());
    Frame.EdWidthPixel->setValue(3);
    EXPECT_EQ(Mini->OutLine()->Width(), 2);
    // The spin box cuts 80 down to its maximum of 50, which is stored as 50 - 1 = 49.
    Frame.EdWidthPixel->setValue(80);
    EXPECT_EQ(Mini->OutLine()->Width(), 49) << "50 pixels at most";
    // The one code comes from the border box; the two width changes are stored without adding
    // another.
    EXPECT_EQ(Codes(), std::vector<quint16>{311});

    // The placement buttons: the stored corner is the one pressed.
    Mini->SetPlacementCorner(pc_CenterRight);
    // The corner was changed behind the frame's back, so the edits must be filled again to show
    // it. This reports nothing, as the single 307 at the end confirms.
    Frame.SetupEdits();
    EXPECT_TRUE(Frame.SB_CenterRight->isChecked());
    EXPECT_FALSE(Frame.SB_TopLeft->isChecked());
    Frame.SB_TopLeft->click();
    EXPECT_EQ(Mini->PlacementCorner(), pc_TopLeft);
    // The group is exclusive, so pressing one corner releases the other.
    EXPECT_FALSE(Frame.SB_CenterRight->isChecked());
    EXPECT_EQ(Codes(), std::vector<quint16>{307});
}

TEST_F(MiniLayoutFrame, OnlyALayoutFileIsTakenAndTheSameNameInOtherLettersChangesNothing)
{
    TMiniLayoutPages pages;
    // Catches the messages, so that the refusals below can be read instead of waiting for a user.
    RecordingDialogs dialogs;
    const QString chart = Layout(QStringLiteral("Chart.ylo"));
    const QString other = Layout(QStringLiteral("Other.ylo"), "not a layout");
    Mini->SetFileName(chart);
    Bind();
    EXPECT_EQ(Frame.BtnEdit_LayoutFile->text(), chart);

    // The whole path changes its letters, folder included. The comparison ends the call before the
    // file is looked up, so this also holds where file names are case-sensitive.
    Frame.BtnEdit_LayoutFile->setText(chart.toUpper());
    Frame.LayoutFileChanged();
    EXPECT_EQ(Mini->FileName(), chart) << "the same file in other letters";
    EXPECT_TRUE(Codes().empty());

    // Two different refusals: this file does not exist, while the next one exists but the renderer
    // finds no page in it. Their order fixes which message stands at index 0 and 1.
    Frame.BtnEdit_LayoutFile->setText(Folder.filePath(QStringLiteral("missing.ylo")));
    Frame.LayoutFileChanged();
    Frame.BtnEdit_LayoutFile->setText(other);
    Frame.LayoutFileChanged();
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("does not exist")))
        << dialogs.Shown[0].toStdString();
    EXPECT_TRUE(dialogs.Shown[1].contains(QStringLiteral("cannot be used")))
        << dialogs.Shown[1].toStdString();
    // Neither refusal has touched the stored name, and no code was sent.
    EXPECT_EQ(Mini->FileName(), chart);
    EXPECT_EQ(Frame.BtnEdit_LayoutFile->text(), chart) << "the old name is shown again";
    EXPECT_TRUE(Codes().empty());

    const QString second = Layout(QStringLiteral("Second.ylo"));
    Frame.BtnEdit_LayoutFile->setText(second);
    Frame.LayoutFileChanged();
    EXPECT_EQ(Mini->FileName(), second);
    EXPECT_EQ(Codes(), std::vector<quint16>{311});
    // The display name is the file's name without folder and suffix.
    EXPECT_EQ(Mini->GetUserClassName(), QStringLiteral("Second"));
}
