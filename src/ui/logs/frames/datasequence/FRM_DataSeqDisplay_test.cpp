// The display and layout frames of a data-sequence diagram as a user
// drives them: the draw type rebuilding its node, the curve under a
// diagram-wide break, the clamped break distance, the table's alignment,
// the single values' millimetres and macro, the link drawn as a band, the
// series arrangement rebuilding the series nodes, the grid and the title.
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqLayout.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/datasequence/DataSeqFramesTestFixture_test.h"

#include <QLabel>

using namespace DataSeqFramesTest;

namespace {

// These tests bind a frame to an object of the fixture's diagram, act on its controls and then
// check three things: the stored value, the state of the controls and the change codes posted.
// Codes() and TreeRebuilds() hand over what has gathered since their last call and empty it, so a
// test calls them once beforehand to drop the traces of its set-up. Objects are given known values
// before Bind, since the frame reads them when it is bound. Answering() stands in for the distance
// dialog and logs its captions in Asked.
class DataSeqDisplayFrames : public DataSeqFrames {
protected:
    // The distances the dialog answers, and the captions it was asked with.
    TDataSeqAskDistance Answering(double Metres)
    {
        // The answer is passed on unlimited, which leaves the limiting to the code under test. The
        // closure writes to Asked through this, so it must not outlive the fixture.
        return [this, Metres](const QString& Caption, double& Value) {
            Asked << Caption;
            Value = Metres;
            return true;
        };
    }
    // Grows over the whole test and is not emptied between steps, so its size counts all the
    // dialogs opened so far.
    QStringList Asked;
};

TEST_F(DataSeqDisplayFrames, TheDrawTypeIsStoredAndItsChildrenShownAgain)
{
    ShowTree();
    TYClass_DataSeqGraphic* graphic = Serie(0)->Graphic();
    // 9 lies outside the stored types 0-4, and the cast lets it through to the object unchanged.
    graphic->SetDrawType(TDataSeqDrawType(9));
    auto frame = Bind<TYFRM_DataSeqGraphic>(graphic);
    EXPECT_TRUE(frame->Buttons[4]->isChecked()) << "an unknown type shows curve and symbols";
    // Drops the tree actions recorded up to here, so that the list below holds those of the click
    // alone.
    TreeRebuilds();
    Click(frame->Buttons[3]);
    EXPECT_EQ(graphic->DrawType(), dsqdt_symbols);
    // The order counts: the old children must go before the node is expanded, or the new ones
    // would join nodes named for the former draw type.
    EXPECT_EQ(TreeRebuilds(), (QStringList{QStringLiteral("DeleteChildren ") + NodeName(graphic),
                                           QStringLiteral("Expand ") + NodeName(graphic)}));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The table node under symbols is named for single values.
    EXPECT_EQ(NodeName(graphic->Tabelle()), graphic->Tabelle()->GetUserClassName());
}

TEST_F(DataSeqDisplayFrames, ACurveUnderADiagramWideBreakShowsItFixed)
{
    TYClass_DataSeqSeriesExtOptions* ext = Diagram()->DrawSeries()->SeriesExtOptions();
    // The diagram's values differ from the curve's own (on and 2.5 against off and 1), so the
    // controls reveal which source they show.
    ext->SetCutCurve(true);
    ext->SetCutCurveDistance(2.5);
    TYClass_DataSeqCurve* curve = Serie(0)->Graphic()->Curve();
    curve->SetCutCurve(false);
    curve->SetCutCurveDistance(1);
    auto frame = Bind<TYFRM_DataSeqCurve>(curve);
    EXPECT_TRUE(frame->AllCut());
    EXPECT_TRUE(frame->CBCutCurve->isChecked());
    EXPECT_FALSE(frame->CBCutCurve->isEnabled());
    EXPECT_EQ(frame->EDDistance->Value(), 2.5);
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    EXPECT_FALSE(frame->LBCutBy->isEnabled());
    // Showing the diagram-wide break must not write it into the curve, or the curve would stay
    // broken after the diagram's setting is switched off.
    EXPECT_FALSE(curve->CutCurve());
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(DataSeqDisplayFrames, TheBreakDistanceIsClampedAndTheLabelTogglesTheBreak)
{
    TYClass_DataSeqCurve* curve = Serie(0)->Graphic()->Curve();
    curve->SetCutCurve(false);
    auto frame = Bind<TYFRM_DataSeqCurve>(curve);
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    // The click goes to the label, not to the box, and has to act as a click on the box would,
    // with a single code posted.
    QTest::mouseClick(frame->LBCutCurve, Qt::LeftButton);
    EXPECT_TRUE(curve->CutCurve());
    EXPECT_TRUE(frame->EDDistance->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Entered and stored distance: one below the lower limit, one above the upper and one in range
    // that must pass unchanged.
    const std::pair<double, double> typed[] = {{0.05, 0.1}, {20000, 10000}, {3.25, 3.25}};
    for (const auto& [entered, stored] : typed) {
        frame->AskDistance = Answering(entered);
        frame->EDDistanceEnter();
        EXPECT_DOUBLE_EQ(curve->CutCurveDistance(), stored) << entered;
        EXPECT_DOUBLE_EQ(frame->EDDistance->Value(), stored) << entered;
        // One code per round shows that putting the limited value back into EDDistance does not
        // count as a second change.
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    }
    EXPECT_EQ(Asked.value(0), GetResString(3233) + QLatin1Char(':'));
    // Entering the distance opens the dialog, once, after the focus event.
    frame->AskDistance = Answering(7);
    // Qt gives keyboard focus to a widget in the active window, so without this setFocus might
    // bring no focus event.
    frame->activateWindow();
    frame->EDDistance->setFocus();
    // The dialog opens from a later event and not inside setFocus, and handling it can queue
    // further events, hence several passes.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Three dialogs came from the loop above and one from the focus. A fifth would mean that the
    // focus returning after the dialog had opened it again.
    EXPECT_EQ(Asked.size(), 4);
    EXPECT_DOUBLE_EQ(curve->CutCurveDistance(), 7);
}

TEST_F(DataSeqDisplayFrames, TheColourLegendEnablesItsChoice)
{
    TYClass_DataSeqCurve* curve = Serie(0)->Graphic()->Curve();
    curve->CurveLegend()->SetUseLegend(false);
    // With the chart type preset, switching the legend on must open the chart's fields and leave
    // EDParam closed.
    curve->CurveLegend()->SetColorLegendType(tclt_chart);
    auto frame = Bind<TYFRM_DataSeqCurve>(curve);
    EXPECT_FALSE(frame->RBChartLegend->isEnabled());
    EXPECT_FALSE(frame->EDLinkTo->isEnabled());
    Click(frame->CBUseLegend);
    EXPECT_TRUE(curve->CurveLegend()->UseLegend());
    EXPECT_TRUE(frame->EDLinkTo->isEnabled());
    EXPECT_TRUE(frame->EDSerie->isEnabled());
    EXPECT_FALSE(frame->EDParam->isEnabled());
    Click(frame->RBSeriesLegend);
    EXPECT_EQ(curve->CurveLegend()->ColorLegendType(), tclt_serie);
    EXPECT_FALSE(frame->EDLinkTo->isEnabled());
    EXPECT_TRUE(frame->EDParam->isEnabled());
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures, GrfChange::RecalculatePictures}));
    // The chart link: the measurement-value charts the element offers.
    std::vector<quint16> offered;
    QString hint;
    frame->ChooseLink = [&](QString& Name, const QString& Hint, const std::vector<quint16>& Types) {
        hint = Hint;
        offered = Types;
        Name = QStringLiteral("Chart 1");
        return true;
    };
    // Called directly, because the series legend is chosen at this point and EDLinkTo is disabled
    // for the user.
    frame->EDLinkToEnter();
    EXPECT_EQ(hint, GetResString(1513) + QLatin1Char(':'));
    EXPECT_EQ(offered, std::vector<quint16>{kYLOT_DrawGDChart});
    EXPECT_EQ(curve->CurveLegend()->ChartName(), QStringLiteral("Chart 1"));
    EXPECT_EQ(frame->EDLinkTo->text(), QStringLiteral("Chart 1"));
    Click(frame->RBChartLegend);
    // A disabled edit takes no keys, so the test stops here rather than fail later on a number
    // that was never typed.
    ASSERT_TRUE(frame->EDSerie->isEnabled());
    Type(frame->EDSerie, QStringLiteral("12"));
    EXPECT_EQ(curve->CurveLegend()->ChartSerie(), 12);
}

TEST_F(DataSeqDisplayFrames, TheValueTableShowsAnUnknownAlignmentAsCentre)
{
    TYClass_DataSeqTable* table = Serie(0)->Graphic()->Tabelle();
    // 7 is no known alignment code; the frame has to fall back to a button instead of leaving all
    // three unchecked.
    table->SetVerticalTextAlign(7);
    table->SetUseDecimals(false);
    auto frame = Bind<TYFRM_DataSeqTable>(table);
    EXPECT_TRUE(frame->RBCenter->isChecked());
    EXPECT_FALSE(frame->EdKomma->isEnabled());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), table->Schriftart());
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), table->Zwischenlinie());
    Click(frame->RBTop);
    EXPECT_EQ(table->VerticalTextAlign(), 1);
    Click(frame->RBBottom);
    EXPECT_EQ(table->VerticalTextAlign(), 2);
    // Moving the text within its row needs just a redraw, whereas the two check boxes below change
    // which values are written or how, and ask for a recalculation.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Redraw, GrfChange::Redraw}));
    Click(frame->CBUseDecimals);
    EXPECT_TRUE(frame->EdKomma->isEnabled());
    Click(frame->CBUseNullValues);
    EXPECT_EQ(table->UseNullValues(), frame->CBUseNullValues->isChecked());
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate}));
}

TEST_F(DataSeqDisplayFrames, SingleValuesTakeMillimetresAndAMacroOnlyFromMeasurementsOrQueries)
{
    TYClass_DataSeqSerie* serie = Serie(0);
    serie->Graphic()->SetDrawType(dsqdt_symbols);
    serie->ParamDef()->SetParamName(QStringLiteral("Cone resistance"));
    TYClass_DataSeqTable* table = serie->Graphic()->Tabelle();
    // -25 tenths are shown as -2.5, so the fraction survives the way to the edit.
    table->SetTextOffsetX(-25);
    auto frame = Bind<TYFRM_DataSeqSingleValues>(table);
    EXPECT_EQ(frame->EDX->Value(), -2.5);
    // Compared with the table's own answer, so the check holds whatever the fixture's series
    // allows at this point.
    EXPECT_EQ(frame->EDOptM->isEnabled(), table->OptionalMacroAllowed());
    Type(frame->EDY, QStringLiteral("-60"));
    // -60 is below the limit of -50, which is stored in tenths as -500.
    EXPECT_EQ(table->TextOffsetY(), -500);
    Type(frame->EDX, QStringLiteral("2.5"));
    EXPECT_EQ(table->TextOffsetX(), 25);
    // The number of codes is left open, as typing may post more than one; what matters is that an
    // offset asks for nothing beyond a redraw.
    for (quint16 code : Codes())
        EXPECT_EQ(code, GrfChange::Redraw);
    // From a query the macro may be set.
    serie->ParamDef()->SetQueryName(QStringLiteral("Q1"));
    serie->ParamDef()->SetParamName(QStringLiteral("$VALUE$"));
    ASSERT_TRUE(table->OptionalMacroAllowed());
    // The series was changed behind the bound frame, so the frame has to read its object again
    // before EDOptM can follow the new answer.
    frame->SetupEdits();
    EXPECT_TRUE(frame->EDOptM->isEnabled());
    QString caption;
    frame->EditMacro = [&](const QString& Caption, QString& Macro) {
        caption = Caption;
        Macro = QStringLiteral("$VALUE$ MPa");
        return true;
    };
    frame->EDOptMEnter();
    EXPECT_EQ(caption, GetResString(1941));
    EXPECT_EQ(table->OptionalMacro(), QStringLiteral("$VALUE$ MPa"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(DataSeqDisplayFrames, TheSymbolSizeIsStoredInTenths)
{
    TYClass_DataSeqSymbol* symbol = Serie(0)->Graphic()->Symbol();
    symbol->SetXWide(20);
    auto frame = Bind<TYFRM_DataSeqSymbol>(symbol);
    EXPECT_EQ(frame->EDX->Value(), 2);
    Type(frame->EDX, QStringLiteral("2.5"));
    EXPECT_EQ(symbol->XWide(), 25);
    Type(frame->EDY, QStringLiteral("80"));
    // 80 exceeds the upper limit of 50, which is stored in tenths as 500.
    EXPECT_EQ(symbol->YWide(), 500);
    for (quint16 code : Codes())
        EXPECT_EQ(code, GrfChange::Redraw);
}

TEST_F(DataSeqDisplayFrames, PeakValuesBindTheirFontAndTags)
{
    TYClass_DataSeqPeakValues* peaks = Serie(0)->Graphic()->Ausreisser();
    peaks->SetDrawValues(false);
    auto frame = Bind<TYFRM_DataSeqPeakValues>(peaks);
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), peaks->Schriftart());
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), peaks->Anstrich());
    // The line's label must start under the end of the font frame, or the two child frames would
    // overlap.
    EXPECT_GT(frame->LBLine->y(), frame->SubFrameFont->BottomEnd());
    Click(frame->CBDrawValues);
    EXPECT_TRUE(peaks->DrawValues());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

TEST_F(DataSeqDisplayFrames, ALinkUnderABarSeriesIsABandWithoutDifferences)
{
    ShowTree();
    TYClass_DataSeqGraphic* graphic = Serie(0)->Graphic();
    // Set before Bind, because the frame takes its layout, band or differences, from the draw
    // type.
    graphic->SetDrawType(dsqdt_bar);
    TYClass_DataSeqLink* link = graphic->Link();
    link->SetUseLink(false);
    auto band = Bind<TYFRM_DataSeqLink>(link);
    EXPECT_EQ(band->CBLink->text(), GetResString(4576));
    EXPECT_TRUE(band->CBValues->isHidden());
    EXPECT_TRUE(band->EdKomma->isHidden());
    EXPECT_EQ(band->LBKomma->text(), QStringLiteral("(") + GetResString(4577) + QStringLiteral(")"));
    // The note moves into the place left by the hidden value controls: the left edge of CBLink and
    // the row of CBValues.
    EXPECT_EQ(band->LBKomma->x(), band->CBLink->x());
    EXPECT_EQ(band->LBKomma->y(), band->CBValues->y());
    EXPECT_FALSE(band->LBKomma->isEnabled());
    TreeRebuilds();
    Click(band->CBLink);
    EXPECT_TRUE(link->UseLink());
    EXPECT_TRUE(band->LBKomma->isEnabled());
    EXPECT_EQ(TreeRebuilds(), (QStringList{QStringLiteral("DeleteChildren ") + NodeName(link),
                                           QStringLiteral("Expand ") + NodeName(link)}));
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // The band's frame is destroyed before the draw type changes, so no frame with the band layout
    // stays bound to a link that is now drawn as differences.
    band.reset();

    graphic->SetDrawType(dsqdt_symbols);
    auto differences = Bind<TYFRM_DataSeqLink>(link);
    EXPECT_EQ(differences->CBLink->text(), GetResString(2357));
    EXPECT_FALSE(differences->CBValues->isHidden());
    Click(differences->CBValues);
    EXPECT_EQ(link->DrawValues(), differences->CBValues->isChecked());
    Type(differences->EdKomma, QStringLiteral("3"));
    EXPECT_EQ(link->AnzahlKomma(), 3);
    // Kept in a variable because a second call to Codes() would return an empty list. The
    // assertion after it makes sure that the loop has something to check.
    const CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    for (quint16 code : codes)
        EXPECT_EQ(code, GrfChange::Redraw);
}

TEST_F(DataSeqDisplayFrames, TheSeriesOrderRebuildsTheSeriesAndEnablesItsOptions)
{
    ShowTree();
    TYClass_DataSeqSeriesOptions* o = Options();
    o->SetArangeHorizontal(false);
    o->SetParameterAxisEachSerie(false);
    o->SetAutoHorizontalWide(false);
    // 399 tenths are 39.9, which the edit shows as 39. The odd last digit serves to prove later
    // that the shown value is not written back.
    o->SetUserHorizontalWide(399);
    // Switched on here so that the later click on the axis per series can be seen to switch it
    // off.
    Diagram()->ParameterAchse()->SetUseMasterSkala(true);
    auto frame = Bind<TYFRM_DataSeqDrawSeries>(Diagram()->DrawSeries());
    EXPECT_TRUE(frame->RBOverlap->isChecked());
    EXPECT_TRUE(frame->RBSingle->isChecked()) << "two groups of their own";
    EXPECT_TRUE(frame->CBParameterAxisEachSerie->isEnabled());
    // These controls belong to the side-by-side arrangement and must be closed while the series
    // overlap. The object name in the message tells which one failed.
    for (QWidget* w :
         std::initializer_list<QWidget*>{frame->CBDrawEmptySeries, frame->CBUserWide, frame->EDUserWide,
                                         frame->CBUserDistance, frame->EDUserDistance})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(frame->EDUserWide->Value(), 39);
    EXPECT_EQ(Codes(), CodeList{});
    TreeRebuilds();

    Click(frame->RBArange);
    EXPECT_TRUE(o->ArangeHorizontal());
    EXPECT_FALSE(frame->CBParameterAxisEachSerie->isEnabled());
    EXPECT_TRUE(frame->EDUserWide->isEnabled());
    // The parameter axis loses its children without being expanded again, while the series node is
    // deleted and reopened. The axis comes first.
    EXPECT_EQ(TreeRebuilds(),
              (QStringList{QStringLiteral("DeleteChildren ") + NodeName(Diagram()->ParameterAchse()),
                           QStringLiteral("DeleteChildren ") + NodeName(Series()),
                           QStringLiteral("Expand ") + NodeName(Series())}));
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});

    // Automatic width: the stored one stays.
    Click(frame->CBUserWide);
    // The box stands for the opposite of the stored flag: unchecking the user width switches the
    // automatic width on.
    EXPECT_TRUE(o->AutoHorizontalWide());
    // Had the shown 39 been stored again, this would be 390.
    EXPECT_EQ(o->UserHorizontalWide(), 399);
    EXPECT_FALSE(frame->EDUserWide->isEnabled());
    Click(frame->CBUserDistance);
    EXPECT_FALSE(o->AutoHorizontalDistance());
    Type(frame->EDUserDistance, QStringLiteral("-21"));
    // -21 is limited to -20 and stored in tenths as -200.
    EXPECT_EQ(o->UserHorizontalDistance(), -200);
    // Drops the codes of the distance steps, so that the count further down covers just the next
    // two clicks.
    Codes();

    // Back to overlapping, because the axis per series cannot be chosen while the series are
    // arranged side by side.
    Click(frame->RBOverlap);
    TreeRebuilds();
    Click(frame->CBParameterAxisEachSerie);
    EXPECT_TRUE(o->ParameterAxisEachSerie());
    // An axis for each series and the master scale exclude each other, so choosing the one clears
    // the other.
    EXPECT_FALSE(Diagram()->ParameterAchse()->UseMasterSkala());
    EXPECT_EQ(TreeRebuilds(),
              QStringList{QStringLiteral("DeleteChildren ") + NodeName(Diagram()->ParameterAchse())});
    // One code for the return to overlapping and one for the axis check box.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate}));
    Click(frame->RBStapel);
    EXPECT_TRUE(o->DrawStapel());
    EXPECT_TRUE(frame->CBStapel100->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(DataSeqDisplayFrames, TheDiagramWideBreakAndDrawingOrder)
{
    TYClass_DataSeqSeriesExtOptions* ext = Diagram()->DrawSeries()->SeriesExtOptions();
    ext->SetCutCurve(false);
    auto frame = Bind<TYFRM_DataSeqSeriesExtOptions>(ext);
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    Click(frame->CBCutCurve);
    EXPECT_TRUE(ext->CutCurve());
    EXPECT_TRUE(frame->LBCutBy->isEnabled());
    frame->AskDistance = Answering(0.05);
    frame->EDDistanceEnter();
    EXPECT_DOUBLE_EQ(ext->CutCurveDistance(), 0.1);
    // One code comes from the check box and one from the distance, which is limited from 0.05 to
    // 0.1 as for a single curve.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures, GrfChange::RecalculatePictures}));
    QTest::mouseClick(frame->LBOriDrawOrder, Qt::LeftButton);
    // The starting state is not preset, so the stored flag is compared with the box and not with a
    // fixed value.
    EXPECT_EQ(ext->OriginalDrawOrder(), frame->CBOriDrawOrder->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

TEST_F(DataSeqDisplayFrames, GridAndTitle)
{
    TYClass_DataSeqGrid* grid = Diagram()->Layout()->Gitter();
    auto g = Bind<TYFRM_DataSeqGrid>(grid);
    Click(g->CBEndtiefe);
    Click(g->CBVordergrund);
    Click(g->CBDrawWithOutData);
    EXPECT_EQ(grid->BisEndtiefe(), g->CBEndtiefe->isChecked());
    EXPECT_EQ(grid->DrawWithOutData(), g->CBDrawWithOutData->isChecked());
    // The codes stand in click order: end depth and foreground need a redraw, drawing without data
    // a recalculation.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Redraw, GrfChange::Redraw, GrfChange::Recalculate}));

    TYClass_DataSeqCaption* caption = Diagram()->Layout()->SeqCaption();
    caption->SetXOffset(-25);
    auto c = Bind<TYFRM_DataSeqCaption>(caption);
    // The caption's offset is shown in whole numbers with the fraction cut towards zero: -25
    // tenths give -2, not -3. The single values keep theirs.
    EXPECT_EQ(c->EDX->Value(), -2);
    EXPECT_EQ(c->SubFrameFont->GetPropertyClassObject(), caption->Schriftart());
    Type(c->EDY, QStringLiteral("-600"));
    // -600 is limited to -500 and stored in tenths as -5000. This range is ten times that of the
    // single values' offset.
    EXPECT_EQ(caption->YOffset(), -5000);
    for (quint16 code : Codes())
        EXPECT_EQ(code, GrfChange::Redraw);
    Click(c->CBDrawCaption);
    EXPECT_EQ(caption->DrawCaption(), c->CBDrawCaption->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

TEST_F(DataSeqDisplayFrames, NoFramePostsDuringSetUpOrHelpMode)
{
    TYClass_DataSeqGraphic* graphic = Serie(0)->Graphic();
    // Keeps all frames alive together until the codes are checked, so a late post from an earlier
    // frame would still be seen.
    std::vector<std::unique_ptr<TY3PropertyFrame>> frames;
    frames.push_back(Bind<TYFRM_DataSeqGraphic>(graphic));
    frames.push_back(Bind<TYFRM_DataSeqCurve>(graphic->Curve()));
    frames.push_back(Bind<TYFRM_DataSeqTable>(graphic->Tabelle()));
    // The same table is bound to a second frame, which must not take the other's set-up for a
    // change either.
    frames.push_back(Bind<TYFRM_DataSeqSingleValues>(graphic->Tabelle()));
    frames.push_back(Bind<TYFRM_DataSeqSymbol>(graphic->Symbol()));
    frames.push_back(Bind<TYFRM_DataSeqPeakValues>(graphic->Ausreisser()));
    frames.push_back(Bind<TYFRM_DataSeqLink>(graphic->Link()));
    frames.push_back(Bind<TYFRM_DataSeqDrawSeries>(Diagram()->DrawSeries()));
    frames.push_back(Bind<TYFRM_DataSeqSeriesExtOptions>(Diagram()->DrawSeries()->SeriesExtOptions()));
    frames.push_back(Bind<TYFRM_DataSeqGrid>(Diagram()->Layout()->Gitter()));
    frames.push_back(Bind<TYFRM_DataSeqCaption>(Diagram()->Layout()->SeqCaption()));
    for (auto& f : frames) {
        // Filling the controls again and switching the help mode both touch them from code;
        // neither may be taken for an entry by the user.
        f->RefreshPropertyFrameData(0);
        f->SetHelpCtrlClassMode(1);
    }
    // One check at the end covers binding, refilling and help mode of all the frames, as nothing
    // has emptied the list in between.
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
