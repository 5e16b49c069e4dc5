// The objects tool window: selecting on the map, removing with the
// question, the coordinate handling and the factor; the finish dialog.
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"

#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"
#include "ui/logs/tools/section/Dlg_CrossSection_ObjectLinkType.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace LogFramesTest;

namespace {

// Drives the objects window with real mouse events and direct calls against a section of three
// objects, then checks the section, the controls and the change reports. The fixture shows and
// binds the window, and its helpers turn an object into map pixels, perform a drag and list names.
// Tests that alter the section directly bind it again, so that the window picks up the new state.
// The last test needs none of this and checks the link dialog alone.
class ObjectsTool : public SectionFixture {
protected:
    // The window is shown before it is bound, since hiding it drops the section, and the events
    // are processed so that the map area has its final size when pixel positions are computed.
    ObjectsTool()
    {
        A = AddObject(1000, 1000, QStringLiteral("Demo 1"));
        B = AddObject(2000, 1500, QStringLiteral("Demo 2"));
        C = AddObject(3000, 1000, QStringLiteral("Demo 3"));
        Window.show();
        Window.SetCurrentSection(Section.get());
        QApplication::processEvents();
    }
    QWidget* Area() const { return Window.Map()->Area(); }
    // Prepares the map for the current area size first, because the paper positions depend on it,
    // then adds the offset of 20 and subtracts the scroll position. A MapPapX of 130 with the bar
    // at 50 gives 100.
    QPoint ClientOf(const TYClass_SectionObject* O) const
    {
        PrepareSectionMap(*Section, Area()->size());
        return {O->MapPapX + 20 - Window.Map()->HorSB()->value(),
                O->MapPapY + 20 - Window.Map()->VerSB()->value()};
    }
    // Sorted, so comparisons do not depend on the order of selection.
    QStringList Selected() const
    {
        QStringList names;
        for (const TYClass_SectionObject* o : Window.SelectedObjects())
            names << o->LongName();
        names.sort();
        return names;
    }
    // The move event is built by hand to carry the left button as held. The modifiers go to the
    // release alone, which is where the window decides whether to add to the selection.
    void Drag(QPoint From, QPoint To, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, From);
        QMouseEvent move(QEvent::MouseMove, To, Area()->mapToGlobal(To), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Area(), &move);
        QTest::mouseRelease(Area(), Qt::LeftButton, Modifiers, To);
    }
    // Unsorted, in the section's own order.
    QStringList Names() const
    {
        QStringList names;
        for (const TYClass_SectionObject* o : Section->SectionObjects()->Objects())
            names << o->LongName();
        return names;
    }

    TTool_CrossSection_Objects Window;
    TYClass_SectionObject *A, *B, *C;
};

TEST_F(ObjectsTool, TheRubberBandSelectsWhatItSpans)
{
    ASSERT_EQ(Window.List()->count(), 3);
    const QPoint a = ClientOf(A), b = ClientOf(B), c = ClientOf(C);
    // A press on an object selects it without clearing others.
    QTest::mouseClick(Area(), Qt::LeftButton, Qt::NoModifier, c);
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("Demo 3")});
    EXPECT_FALSE(Window.ST1LBX->text().isEmpty());
    EXPECT_TRUE(Window.ST1BTDelete->isEnabled());
    // A band of 10 x 10 pixels selects nothing and keeps the selection.
    Drag(a - QPoint(5, 5), a + QPoint(5, 5));
    // The corners differ by exactly 10 in both directions, and a band must exceed 10 in at least
    // one.
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("Demo 3")});
    // Around A and B, in either direction, the same two.
    const QPoint topLeft(std::min(a.x(), b.x()) - 4, std::min(a.y(), b.y()) - 4);
    const QPoint bottomRight(std::max(a.x(), b.x()) + 4, std::max(a.y(), b.y()) + 4);
    Drag(topLeft, bottomRight);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2")}));
    // Cleared first, so the second result cannot be left over from the first drag.
    Window.UnSelectObjects();
    Drag(bottomRight, topLeft);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2")}));
    EXPECT_FALSE(Window.Map()->RubberBand().has_value());
    // With Shift at the release the earlier selection stays.
    Drag(c - QPoint(8, 8), c + QPoint(8, 8), Qt::ShiftModifier);
    EXPECT_EQ(Selected(),
              (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2"), QStringLiteral("Demo 3")}));
    // The same 16 pixel band without Shift replaces the selection instead of adding to it.
    Drag(c - QPoint(8, 8), c + QPoint(8, 8));
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("Demo 3")});
}

TEST_F(ObjectsTool, RemovingAsksForUsedObjectsOnlyAndFreesTheirNodes)
{
    AddLinkedNode(A);
    // On a line from (1000, 1000) to (3500, 800) the foot of the perpendicular from Demo 2 lies at
    // about 0.38 of the length, so it falls between the ends.
    AddFreeNode(3500, 800);
    Section->CalcSectionPointsDistance();
    ASSERT_TRUE(Section->CheckVerticalIntersection(*B));
    Window.SetCurrentSection(Section.get());
    for (int i = 0; i < Window.List()->count(); ++i)
        Window.List()->item(i)->setSelected(true);
    // Demo 1 (direct) is confirmed, Demo 2 (projected) is not; Demo 3 is
    // not in the section and goes without a question.
    int questions = 0;
    // Answers Yes to the first question and No to later ones, and checks the buttons and the
    // default position each time.
    struct Answers : IQuarvoDialogs {
        int* Count;
        int ShowMessageDlgPos(const QString&, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons Buttons,
                              int DefaultPos, qint32, int, int, TEW_PosType) override
        {
            EXPECT_EQ(Buttons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
            EXPECT_EQ(DefaultPos, 2);
            return ++*Count == 1 ? mrYes : mrNo;
        }
    } answers;
    answers.Count = &questions;
    // Declared after answers and therefore destroyed before it.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> installed{QuarvoDialogs, SetQuarvoDialogs, &answers};
    Window.ST1BTDeleteClick();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Demo 2")});
    // The refused object stays and keeps its position type.
    EXPECT_EQ(B->PositionType(), spt_projection);
    // The node of the removed direct object stays in the line, free.
    ASSERT_EQ(Section->SectionPoints()->Count(), 2);
    // An id of -1 and an empty project mark a node without an object.
    EXPECT_EQ(Section->SectionPoints()->PointAt(0)->LocationID(), -1);
    EXPECT_TRUE(Section->SectionPoints()->PointAt(0)->ProjectID().isEmpty());
    EXPECT_EQ(Window.List()->count(), 1);
    // Two objects went, yet the whole removal gives one report.
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_DeleteObject});
}

TEST_F(ObjectsTool, TheHandlingModeDecidesTheHemisphereAndTheCodeControls)
{
    Section->SectionParams()->SetSouthernHemisphere(true);
    Window.SetCurrentSection(Section.get());
    EXPECT_TRUE(Window.ST1_CBSued->isChecked());
    // isVisibleTo asks whether the control would show within the window, independent of the
    // window's own visibility.
    EXPECT_FALSE(Window.BtnEdit_EPSG->isVisibleTo(&Window));
    // The list index doubles as the mode value, so the entries must stay in the order of the chm_
    // constants.
    Window.Cbx_CoordHandlingMethod->setCurrentIndex(chm_UseEPSG);
    EXPECT_EQ(Section->SectionParams()->CoordinateHandlingMode(), chm_UseEPSG);
    // The flag itself is cleared, not just its check box hidden, which is why it is still
    // unchecked after the later change of mode.
    EXPECT_FALSE(Section->SectionParams()->SouthernHemisphere());
    EXPECT_FALSE(Window.ST1_CBSued->isVisibleTo(&Window));
    EXPECT_TRUE(Window.BtnEdit_EPSG->isVisibleTo(&Window));
    // The code dialog's choice becomes the section's.
    Window.OnSelectEPSG = [](int& Code) {
        Code = 25832;
        return true;
    };
    Window.BtnEdit_EPSGButtonClick();
    EXPECT_EQ(Section->SectionParams()->EPSG(), 25832u);
    EXPECT_EQ(Window.BtnEdit_EPSG->text(), QStringLiteral("25832"));
    // Another mode shows the hemisphere again, unchecked.
    Window.Cbx_CoordHandlingMethod->setCurrentIndex(chm_Meridian9);
    EXPECT_EQ(Section->SectionParams()->CoordinateHandlingMode(), chm_Meridian9);
    EXPECT_EQ(Section->SectionParams()->Meridian(), 9.0);
    EXPECT_TRUE(Window.ST1_CBSued->isVisibleTo(&Window));
    EXPECT_FALSE(Window.ST1_CBSued->isChecked());
    EXPECT_FALSE(Window.BtnEdit_EPSG->isVisibleTo(&Window));
}

TEST_F(ObjectsTool, AMeridianModeMovesTheObjectsIntoItsStrip)
{
    // The oracle: PROJ's own conversion from strip 3 into strip 4.
    QProcess cs2cs;
    // Four decimals are well inside the tolerance of 0.01 used below.
    cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.4f"),
                                          QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:31468")});
    if (!cs2cs.waitForStarted(3000)) GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
    // Northing first: the axis order of these systems.
    cs2cs.write("5500000 3500000\n");
    // Closing the input tells cs2cs that no more points follow; otherwise it would keep waiting
    // and the finish would time out.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished(4000));
    const QStringList out =
        QString::fromLatin1(cs2cs.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    ASSERT_GE(out.size(), 2);
    const double northing = out[0].toDouble(), easting = out[1].toDouble();
    TYClass_SectionObject* o = AddObject(3500000, 5500000, QStringLiteral("GK"));
    Window.SetCurrentSection(Section.get());
    Window.Cbx_CoordHandlingMethod->setCurrentIndex(chm_Meridian12);
    EXPECT_NEAR(o->XCalcCoord(), easting, 0.01);
    EXPECT_NEAR(o->YCalcCoord(), northing, 0.01);
    // Only the calculated coordinates move; the stored one keeps its value.
    EXPECT_EQ(o->XCoord(), 3500000);
    // The same entry again changes nothing.
    const double x = o->XCalcCoord();
    Window.Cbx_CoordHandlingMethod->setCurrentIndex(chm_Meridian12);
    // Compared exactly, since even a tiny drift would mean a second transformation.
    EXPECT_EQ(o->XCalcCoord(), x);
}

TEST_F(ObjectsTool, TheFactorTakesOnlyPositivePlainNumbers)
{
    // The rows run in order on one window, so 2.5 in the refused rows is the value left by the
    // first. A decimal comma is accepted, while an exponent is refused although 1e3 is positive.
    const struct {
        const char* Text;
        double Stored;
        std::vector<Report> Reports;
    } cases[] = {{"2,5", 2.5, {kDimension}}, {"0", 2.5, {}},   {"-1", 2.5, {}},
                 {"1e3", 2.5, {}},           {"nan", 2.5, {}}, {"0.000001", 0.000001, {kDimension}}};
    for (const auto& c : cases) {
        QLineEdit* line = Window.ST4REFaktor->findChild<QLineEdit*>();
        line->setText(QString::fromLatin1(c.Text));
        Window.ST4REFaktorChange();
        EXPECT_EQ(Section->SectionParams()->CoordFactor(), c.Stored) << c.Text;
        // Taking the reports in each row keeps them apart; a refused text must give none.
        EXPECT_EQ(TakeReports(), c.Reports) << c.Text;
    }
}

TEST_F(ObjectsTool, OnlyTreeNodesOfObjectsAreTakenFromADrag)
{
    QMimeData plain;
    plain.setText(QStringLiteral("Demo 1"));
    EXPECT_FALSE(Window.CheckDragOver(&plain, nullptr));
    EXPECT_FALSE(Window.CheckDragOver(nullptr, nullptr));
    EXPECT_FALSE(Window.AddNode(nullptr));
    // Hiding unbinds the section, so the window no longer has one to drop into.
    Window.hide();
    EXPECT_EQ(Window.CurrentSection(), nullptr);
    EXPECT_FALSE(Window.CheckDragOver(&plain, nullptr));
}

TEST(ObjectLinkTypeDialog, WithoutEmbeddingTheLinkIsChecked)
{
    TDlg_CrossSection_ObjectLinkType dialog;
    // When embedding is not allowed, the requested link value is overridden: false with false
    // still gives a checked link. One dialog serves all rows, so Prepare must also replace the
    // choice left by the row before.
    const struct {
        bool Link, Allowed;
        bool Checked, EmbedEnabled;
    } cases[] = {{true, true, true, true},
                 {false, true, false, true},
                 {false, false, true, false},
                 {true, false, true, false}};
    for (const auto& c : cases) {
        dialog.Prepare(c.Link, c.Allowed);
        EXPECT_EQ(dialog.Link(), c.Checked) << c.Link << c.Allowed;
        EXPECT_EQ(dialog.RBEmb->isEnabled(), c.EmbedEnabled) << c.Link << c.Allowed;
    }
}

}  // namespace
