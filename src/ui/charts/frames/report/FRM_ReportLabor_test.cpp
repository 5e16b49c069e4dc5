/*
 * Drives the laboratory report frames through their own controls and checks both what reaches the
 * report objects and which change codes the host receives. A fixture holds one report with a
 * single laboratory line, and each test shows a frame on that line, one of its parts or the
 * report's laboratory settings. Choosers and the measurement description are replaced by lambdas,
 * so no dialog opens. The tests read Codes() after each step and rely on it giving just the codes
 * posted since the last reading.
 */
#include "ui/charts/frames/report/FRM_ReportLabor.h"

#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ChartFramesTest;

namespace {

class LaborFrames : public FrameBench {
protected:
    // Line is fetched through Root, so Root has to stay declared before it: members are
    // initialised in the order of declaration, not of this list.
    LaborFrames()
        : Root(TY_Quarvo::CreateRoot<TYClass_DrawReport>()),
          Line(Root->Report()->ReportLabor()->LaborLines()->AddClassToCollection<TYClass_ReportLaborLine>())
    {
    }

    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_ReportLaborLine* Line;
};

TEST_F(LaborFrames, RemovingEmptyHeadersIsOfferedForHeaderLinesOnly)
{
    auto f = Frame<TYFRM_ReportLaborLine>(Line);
    struct Case {
        QAbstractButton* Button;
        TYReportLaborLine Type;
        bool Headers, Repeat;
    };
    // One row per line kind, with the state the two check boxes must have after its button is
    // clicked. Header removal is open to text, new-page and dynamic-caption lines, repetition to
    // dynamic captions alone.
    const Case cases[] = {
        {f->RBText, rplb_Text, true, false},
        {f->RBMesParam, rplb_MesParam, false, false},
        {f->RBNewPage, rplb_NewPage, true, false},
        {f->RBMesProg, rplb_MesProg, false, false},
        {f->RBDynCaptions, rplb_DynamicCaptions, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        Click(c.Button);
        EXPECT_EQ(Line->LineType(), c.Type);
        EXPECT_EQ(f->CBEmptyHeaders->isEnabled(), c.Headers);
        EXPECT_EQ(f->CBRDyn->isEnabled(), c.Repeat);
        EXPECT_EQ(Codes(), CodeList{203});
    }
    // The loop ends on the dynamic-caption kind, where header removal is enabled. A click on the
    // label must then switch the option and post one code, just as the box would.
    QTest::mouseClick(f->LBRH, Qt::LeftButton);
    EXPECT_TRUE(Line->RemoveHeaders());
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(LaborFrames, ProgrammeLineOffersAllParametersFirst)
{
    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    auto* type = description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("WAS"));
    for (const char* p : {"P2", "P1"})
        type->MesPrograms()->AddClassToCollection<TYClass_MesProgram>()->SetName(QString::fromLatin1(p));
    TYClass_ReportLaborLineMesProg* prog = Line->LineMesProg();
    prog->SetDatType(QStringLiteral("WAS"));
    prog->SetMesProgName(QStringLiteral("P1"));
    // Built by hand because Description must be replaced before SetupEdits fills the programme
    // list from it.
    auto f = std::make_unique<TYFRM_ReportLaborLineMesProg>();
    f->Description = [&] { return description.get(); };
    f->SetPropertyClassObject(prog, &Host);
    f->SetupEdits();
    f->show();
    // Two programmes plus the leading entry for all parameters make three.
    ASSERT_EQ(f->Cbx_Messprogramm->count(), 3);
    EXPECT_EQ(f->Cbx_Messprogramm->currentText(), QStringLiteral("P1"));
    // The first entry is a placeholder, so choosing it must store an empty programme name and not
    // its caption.
    f->Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_EQ(prog->MesProgName(), QString());
    EXPECT_EQ(Codes(), CodeList{203});
    // Compared with the stored switch and not with a fixed value, so the check holds whichever
    // state a new line starts in.
    EXPECT_EQ(f->tbx_SignifikantAnzahl->isEnabled(), prog->UseSignifikant());
    Click(f->cbx_UseSignifikant);
    EXPECT_EQ(f->tbx_SignifikantAnzahl->isEnabled(), prog->UseSignifikant());
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(LaborFrames, TextOfALaboratoryLinePosts203AndHasNoWordBreak)
{
    TYClass_TextParams* params = Line->LineText()->TextParams();
    auto f = Frame<TYFRM_VarTextMacro>(Line->LineText());
    EXPECT_EQ(f->ChangeCode(), 203);
    EXPECT_FALSE(f->PNWordBreak->isVisible());
    EXPECT_FALSE(f->PNChoice->isVisible());
    EXPECT_TRUE(f->TextMemo->isVisible());
    // The memo separates lines with a line feed while the stored text uses a carriage return, so
    // the two forms differ in that one character.
    f->TextMemo->setPlainText(QStringLiteral("$A$\n$B$"));
    EXPECT_EQ(params->Text(), QStringLiteral("$A$\r$B$"));
    // One edit may post more than once. The test asks for at least one code and for 203 in each of
    // them.
    const CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    for (quint16 c : codes)
        EXPECT_EQ(c, 203);

    // The text parameters of another text: 202, the word break offered, the
    // break width in hundredths of a centimetre.
    auto other = TY_Quarvo::CreateRoot<TYClass_TextParams>();
    auto g = Frame<TYFRM_VarTextMacro>(other.get());
    EXPECT_EQ(g->ChangeCode(), 202);
    EXPECT_TRUE(g->PNWordBreak->isVisible());
    Click(g->CBWordBreak);
    EXPECT_TRUE(g->EdBreakBy->isEnabled());
    // 2.25 in the edit must be stored as 225, since the model keeps whole hundredths.
    Type(g->EdBreakBy, QStringLiteral("2.25"));
    EXPECT_EQ(other->WordBreakBy(), 225);
    for (quint16 c : Codes())
        EXPECT_EQ(c, 202);
}

TEST_F(LaborFrames, AnalysesPerLineAndTheLineParameter)
{
    TYClass_ReportLabor* labor = Root->Report()->ReportLabor();
    auto f = Frame<TYFRM_ReportLabor>(labor);
    Click(f->CBMulti);
    EXPECT_TRUE(labor->ShowMultiAnalyses());
    Type(f->EDCount, QStringLiteral("4"));
    EXPECT_EQ(labor->MultiAnalysesCount(), 4);
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);

    Root->Report()->ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    auto p = Frame<TYFRM_ReportLaborLineParam>(Line->LineParam());
    // The chooser answers with a display text; only the key inside the brackets, WAS:ARS, may be
    // stored.
    p->ChooseParameter = [](QString& Key) {
        Key = QStringLiteral("Arsen   [WAS:ARS]");
        return true;
    };
    p->EDParam->Button()->click();
    EXPECT_EQ(Line->LineParam()->ParameterName(), QStringLiteral("WAS:ARS"));
    EXPECT_EQ(Codes(), CodeList{203});
}

}  // namespace
