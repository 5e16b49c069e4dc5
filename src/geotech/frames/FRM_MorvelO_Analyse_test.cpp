// The frame of a chosen analysis: one model-norm frame per model norm with
// aligned inputs, the type's name, and "All models" / "Reset" choosing the
// norms anew and reporting the change.
#include "geotech/frames/FRM_MorvelO_Analyse.h"

#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace GeotechFramesTest;

// Takes its fixture from the shared support unchanged; Config and Host used below come from there.
class AnalyseFrameTest : public TGeotechFramesFixture {};

TEST_F(AnalyseFrameTest, EveryModelNormHasItsFrameAndTheButtonsChooseTheNorms)
{
    auto analyses = TY_Quarvo::CreateRoot<TYClass_MorvelO_Analyses>();
    TYClass_MorvelO_Analyse* a = analyses->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
    ASSERT_NE(a, nullptr);
    TYFRM_MorvelO_Analyse frame;
    frame.SetPropertyClassObject(a, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.EDType->text(), a->Name());
    const int norms = a->ModelNorms()->Count();
    // Stops the test when the analysis has no model norm, because the lines below read entry 0 of
    // the norms and of the frames.
    ASSERT_GT(norms, 0);
    ASSERT_EQ(frame.SubFrameNorms->SubFrames().size(), norms);
    EXPECT_NE(frame.findChild<TYFRM_MorvelO_ModelNorm*>(QStringLiteral("ModelNorm0")), nullptr);
    EXPECT_EQ(frame.SubFrameNorms->SubFrames().at(0)->y(), 5);
    // Emptied beforehand, so the check after the click passes only if the button really wrote the
    // norms again.
    a->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(QString());
    frame.BTAll->click();
    EXPECT_FALSE(a->ModelNorms()->ModelNormAt(0)->NormGUIDs().isEmpty());
    // Choosing the norms anew must neither double nor lose a frame.
    EXPECT_EQ(frame.SubFrameNorms->SubFrames().size(), norms);
    EXPECT_TRUE(Host.Posted().contains(296));
    // Pressed after "All models", so the norms start from that choice and must come back to the
    // defaults of the configuration's first model.
    frame.BTReset->click();
    EXPECT_EQ(a->ModelNorms()->ModelNormAt(0)->NormGUIDs(),
              Config->FindAnalyse(MorvelDefault::BearingAnalysis)
                  ->Models()
                  ->ModelAt(0)
                  ->Morvel_Norms()
                  ->GetDefaultNorms());
}

}  // namespace
