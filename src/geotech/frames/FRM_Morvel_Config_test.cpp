// The frames of the configuration's items: the analysis definition's
// dependency (the empty entry clears it) and its kind (the tree swaps its
// models for its result types at once), the sections-name field that
// follows "Use sublevel properties" and keeps its text, and the norm's and
// translation's trimmed texts.
#include "geotech/frames/FRM_Morvel_Config.h"

#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/frames/Quarvo_GeotechFrames.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace GeotechFramesTest;

// Checks that what a user does in a configuration frame arrives in the configuration object. Most
// tests follow one path: take an item from the fixture's Config, bind it with
// SetPropertyClassObject, call SetupEdits, act on a control and read the item back. The test of
// the process type goes through a whole edit panel instead, because the swap of tree nodes shows
// up there. User input is imitated by clicks or by emitting the signals that Qt reserves for real
// interaction.
class ConfigFramesTest : public TGeotechFramesFixture {
protected:
    static void Type(QLineEdit* Edit, const char* Text)
    {
        Edit->setText(QString::fromUtf8(Text));
        // QLineEdit emits textEdited for user input but not for setText, so the signal is sent by
        // hand; without it a handler of textEdited would not run.
        emit Edit->textEdited(Edit->text());
    }
};

TEST_F(ConfigFramesTest, TheEmptyDependencyClearsItAndAnAnalysisIsChosenByItsGUID)
{
    TYClass_Morvel_Analyse* settlement = Config->FindAnalyse(MorvelDefault::SettlementAnalysis);
    // Stored in lower case, while the entry chosen below must carry the GUID as the constant
    // spells it: the lookup may not depend on letter case.
    settlement->SetDependOnAnalysisGUID(MorvelDefault::BearingAnalysis.toLower());
    TYFRM_Morvel_Analyse frame;
    frame.SetPropertyClassObject(settlement, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBGUID->text(), QStringLiteral("GUID: ") + settlement->GUID());
    // One entry per analysis plus the empty one at index 0, so two analyses would give three
    // entries.
    ASSERT_EQ(frame.CbxDepAnalysis->count(), Config->Morvel_Analyses()->Count() + 1);
    EXPECT_EQ(frame.CbxDepAnalysis->currentData().toString(), MorvelDefault::BearingAnalysis);
    frame.CbxDepAnalysis->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted here.
    emit frame.CbxDepAnalysis->activated(0);
    EXPECT_TRUE(settlement->DependOnAnalysisGUID().isEmpty());
    Type(frame.EDName, "Settlement  ");
    EXPECT_EQ(settlement->Name(), QStringLiteral("Settlement"));
    Type(frame.EDXMLName, "  Settle ");
    EXPECT_EQ(settlement->XMLName(), QStringLiteral("Settle"));
}

TEST_F(ConfigFramesTest, PostProcessingSwapsTheModelsNodeForTheResultTypes)
{
    // Declared before the panel and so destroyed after it; the panel's frame handler is given its
    // address.
    TQuarvoFrameClasses registry;
    std::vector<const TQuarvoFrameClass*> frames;
    for (auto list : {GeotechFrameClasses()})
        frames.insert(frames.end(), list.begin(), list.end());
    registry.LinkAvailable(frames, FindFrameKeyClass, false);
    TYClass_Morvel_Analyse* bearing = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
    TQuarvoClassEditPanel panel;
    panel.resize(900, 600);
    panel.show();
    panel.FrameHandler()->SetFrameClasses(&registry);
    panel.InitLink(nullptr, true);
    panel.InitClassConnection(bearing);
    // The analysis starts as a basic one, so its models are in the tree and its result types are
    // not.
    EXPECT_TRUE(bearing->Models()->TreeViewUI_HasConnection());
    EXPECT_FALSE(bearing->ExeResultTypes()->TreeViewUI_HasConnection());
    // The panel creates the frame itself from the registry; a null pointer means no such frame was
    // made for the analysis.
    auto* frame = panel.findChild<TYFRM_Morvel_Analyse*>();
    ASSERT_NE(frame, nullptr);
    frame->RBPostProc->click();
    // Lets pending events run before the tree's connections are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(bearing->AnalysisProcessType(), ganltp_postprocessing);
    EXPECT_FALSE(bearing->Models()->TreeViewUI_HasConnection());
    EXPECT_TRUE(bearing->ExeResultTypes()->TreeViewUI_HasConnection());
    frame->RBBasic->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bearing->Models()->TreeViewUI_HasConnection());
    // Separates the analysis from the panel while both still exist; the analysis belongs to the
    // configuration and outlives the local panel.
    panel.ClearClassConnection();
}

TEST_F(ConfigFramesTest, UncheckingSublevelPropertiesDisablesTheNameAndKeepsIt)
{
    TYClass_Morvel_FoundationType* strip =
        Config->Morvel_FoundationClasses()->FoundFoundationType(MorvelDefault::Strip);
    ASSERT_NE(strip, nullptr);
    // Has to be true before SetupEdits: click() toggles the box, so the step below unticks it only
    // if it starts ticked.
    strip->SetHasSections(true);
    strip->SetSectionsName(QStringLiteral("Pile Section Generator"));
    TYFRM_Morvel_FoundationType frame;
    frame.SetPropertyClassObject(strip, nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.EDSublevelName->isEnabled());
    frame.CB_UseExtProps->click();
    EXPECT_FALSE(strip->HasSections());
    EXPECT_FALSE(frame.EDSublevelName->isEnabled());
    // The name must survive in the object as well as in the disabled control.
    EXPECT_EQ(strip->SectionsName(), QStringLiteral("Pile Section Generator"));
    EXPECT_EQ(frame.EDSublevelName->text(), QStringLiteral("Pile Section Generator"));
    frame.RBSpudcan->click();
    EXPECT_EQ(strip->DrawType(), morvfddt_spudcan);
}

TEST_F(ConfigFramesTest, NormAndTranslationStoreTheirTexts)
{
    TYClass_Morvel_Analyse_Norm* norm =
        Config->FindAnalyse(MorvelDefault::BearingAnalysis)->Models()->ModelAt(0)->Morvel_Norms()->NormAt(0);
    TYFRM_Morvel_Analyse_Norm frame;
    frame.SetPropertyClassObject(norm, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.LBGuid->text(), QStringLiteral("GUID: ") + norm->GUID());
    Type(frame.EDName, " EC7  ");
    // The leading blank stays and the two trailing ones go.
    EXPECT_EQ(norm->Name(), QStringLiteral(" EC7"));
    frame.Check_Foundation->click();
    // Compared with the box and not with a fixed value, so the test holds whichever state the norm
    // starts in.
    EXPECT_EQ(norm->UseForExclusiveFoundation(), frame.Check_Foundation->isChecked());

    auto* translation = Config->FindAnalyse(MorvelDefault::BearingAnalysis)
                            ->ParameterTranslations()
                            ->AddClassToCollection<TYClass_Morvel_ParameterTranslation>();
    TYFRM_Morvel_ParameterTranslation tr;
    tr.SetPropertyClassObject(translation, nullptr);
    tr.SetupEdits();
    Type(tr.EDDisplName, "  Bearing value ");
    EXPECT_EQ(translation->DisplayName(), QStringLiteral("Bearing value"));
}

TEST_F(ConfigFramesTest, AFoundationTypeReferenceChoosesAmongTheConfiguredTypes)
{
    auto* ref = Config->FindAnalyse(MorvelDefault::BearingAnalysis)
                    ->Models()
                    ->ModelAt(0)
                    ->Morvel_Norms()
                    ->NormAt(0)
                    ->Foundations()
                    ->AddClassToCollection<TYClass_Morvel_Analyse_FD_Type>();
    // Set before SetupEdits so that the chooser opens on this type.
    ref->SetFoundationTypeGUID(MorvelDefault::Circular);
    TYFRM_Morvel_Analyse_FD_Type frame;
    frame.SetPropertyClassObject(ref, nullptr);
    frame.SetupEdits();
    // Tied to the configuration the fixture loads; a change to its foundation types changes this
    // number.
    EXPECT_EQ(frame.CbxName->count(), 3);
    EXPECT_EQ(frame.CbxName->currentData().toString(), MorvelDefault::Circular);
    // Found by GUID, so the order of the entries does not matter.
    const int strip = frame.CbxName->findData(MorvelDefault::Strip);
    frame.CbxName->setCurrentIndex(strip);
    emit frame.CbxName->activated(strip);
    EXPECT_EQ(ref->FoundationTypeGUID(), MorvelDefault::Strip);
}

}  // namespace
