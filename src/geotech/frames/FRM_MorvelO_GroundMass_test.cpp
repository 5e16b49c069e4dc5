// The frames of ground masses, ground units and foundations: a unit of a
// mass without analyses offers only "-unknown-", a ground type outside the
// code list is kept as typed, a behaviour change prepares the values of
// every unit again, a result mass shows its tree name read-only without a
// unit system, and a foundation outside the configuration has no "custom"
// box.
#include "geotech/frames/FRM_MorvelO_GroundMass.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "geotech/frames/GeotechFramesDatabaseSupport.h"
#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace GeotechFramesTest;

// Works on the configuration in memory: the test on this fixture builds its foundations itself and
// neither saves nor loads an object.
class GroundMassFrameTest : public TGeotechFramesFixture {};

// Object holds what Mass() loaded for as long as the test runs, because Mass() hands out only a
// plain pointer. A second call of Mass() replaces that holder, so a test should not go on using
// the mass of the first call.
class GroundMassResultTest : public TGeotechDatabaseFixture {
protected:
    // A generator mass of two units saved and loaded again into Object.
    TYClass_MorvelO_GroundMass* Mass(bool WithAnalysis)
    {
        Prepare();
        // The 1 stores a generator. The tests of a result pass 2 here and get a mass whose
        // IsGenerator() is false.
        SaveObject<TYClass_MorvelO_GroundMass>(
            "Y1GRGRM", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
                m.SetName(QStringLiteral("Demo ground"));
                // Without an analysis the behaviour list of a unit's frame offers only
                // "-unknown-", even though the units below store a behaviour.
                if (WithAnalysis)
                    m.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
                for (int i = 0; i < 2; ++i) {
                    TYClass_MorvelO_GroundUnit* u = m.MorvelO_GroundUnits()->AddUnit();
                    u->SetGroundBehaviour(QStringLiteral("f"));
                    // The two units get bottoms of 5 and 10.
                    u->SetBottom(5 * (i + 1));
                }
                // Comes last, when the analyses, behaviours and bottoms are in place; the test of
                // the behaviour change relies on the loaded units having values.
                m.PrepareProperties();
            });
        TYClass_MorvelO_GroundMass* mass = nullptr;
        Object = Load(LastLocID, "Y1GRGRM", &mass);
        return mass;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
    ModelEditorsTest::TRecordingFrameHost Host;
};

// A generator shows its coordinates (when it has them) and its analyses,
// then the ground units; a result only its ground units.
TEST_F(GroundMassResultTest, TheTreeShowsCoordinatesAndAnalysesOfAGeneratorOnly)
{
    // Builds the nodes of a mass in a recording tree and returns the captions of its direct
    // children. It can run several times on one mass, as it takes its connections down again at
    // the end.
    const auto children = [](TYClass_MorvelO_GroundMass& M) {
        RecordingTreeHandler tree;
        M.TreeViewUI_AddRootClassNode(&tree);
        M.TreeViewUI_CreateChildNodes();
        const QStringList shown = tree.ChildCaptions(M.TreeViewUI_TreeNode());
        // The tree lives only inside this lambda, so the mass has to let go of its nodes before
        // the return. The captions are copied out beforehand.
        M.TreeViewUI_ClearConnection();
        M.TreeViewUI_ClearChildsConnection();
        return shown;
    };
    TYClass_MorvelO_GroundMass* generator = Mass(true);
    ASSERT_NE(generator, nullptr);
    const QString coordinates = generator->Coordinates()->GetUserClassName();
    const QString analyses = generator->MorvelO_Analyses()->GetUserClassName();
    const QString units = generator->MorvelO_GroundUnits()->GetUserClassName();
    // The same mass is shown twice: with the flag on it has three children, with the flag off the
    // coordinates drop out and two remain.
    generator->HasCoordinates = true;
    EXPECT_EQ(children(*generator), (QStringList{coordinates, analyses, units}));
    EXPECT_EQ(generator->Coordinates()->ParentQuarvo, generator);
    generator->HasCoordinates = false;
    EXPECT_EQ(children(*generator), (QStringList{analyses, units}));

    SaveObject<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM", 2,
        [](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) { m.SetName(QStringLiteral("R")); });
    TYClass_MorvelO_GroundMass* result = nullptr;
    auto object = Load(LastLocID, "Y1GRGRM", &result);
    ASSERT_NE(result, nullptr);
    // The flag is set on the result as well, so the missing coordinates node can only come from
    // the mass being a result.
    result->HasCoordinates = true;
    EXPECT_EQ(children(*result), QStringList{units});
}

TEST_F(GroundMassResultTest, AResultMassShowsItsTreeNameReadOnlyWithoutUnitSystem)
{
    Prepare();
    SaveObject<TYClass_MorvelO_GroundMass>("Y1GRGRM", 2,
                                           [](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
                                               // The name and the tree name differ, so the text in
                                               // the edit proves which of the two was read.
                                               m.SetName(QStringLiteral("Demo ground"));
                                               m.SetTreeName(QStringLiteral("Run / Demo ground"));
                                           });
    TYClass_MorvelO_GroundMass* mass = nullptr;
    auto object = Load(LastLocID, "Y1GRGRM", &mass);
    ASSERT_NE(mass, nullptr);
    ASSERT_FALSE(mass->IsGenerator());
    TYFRM_MorvelO_GroundMass frame;
    // The frame must know its object before SetupEdits() fills the edits from it.
    frame.SetPropertyClassObject(mass, nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.EDName->text(), QStringLiteral("Run / Demo ground"));
    EXPECT_TRUE(frame.EDName->isReadOnly());
    // The frame is never shown, so isVisible() would be false for every widget; isHidden() tells
    // whether this one was hidden on purpose.
    EXPECT_TRUE(frame.CBUnitSystem->isHidden());
    EXPECT_TRUE(frame.LBVarCount->isHidden());
    // The comment label starts 30 pixels below the top of the name edit, so no gap is left for the
    // hidden unit system.
    EXPECT_EQ(frame.LBComment->y(), frame.EDName->y() + 26 + 4);
}

TEST_F(GroundMassResultTest, AGeneratorMassEditsItsNameAndCountsItsVariations)
{
    Prepare();
    SaveObject<TYClass_MorvelO_GroundMass>(
        "Y1GRGRM", 1, [&](TYClass_QuarvoObject&, TYClass_MorvelO_GroundMass& m) {
            m.SetName(QStringLiteral("Demo ground"));
            m.MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
            m.MorvelO_GroundUnits()->AddUnit()->SetBottom(5);
            m.PrepareProperties();
        });
    TYClass_MorvelO_GroundMass* mass = nullptr;
    auto object = Load(LastLocID, "Y1GRGRM", &mass);
    ASSERT_NE(mass, nullptr);
    TYFRM_MorvelO_GroundMass frame;
    frame.SetPropertyClassObject(mass, nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.CBUnitSystem->isHidden());
    EXPECT_EQ(frame.CBUnitSystem->currentText(), QStringLiteral("SI"));
    EXPECT_FALSE(frame.LBVarCount->isHidden());
    EXPECT_EQ(frame.LBVarCount->text(),
              QStringLiteral("Count of variations: ") + QString::number(mass->VariationCount()));
    // setText() does not emit textEdited, so the signal is sent by hand to act like typing. The
    // blanks at both ends must be gone from the stored name.
    frame.EDName->setText(QStringLiteral("  Clay  "));
    emit frame.EDName->textEdited(frame.EDName->text());
    EXPECT_EQ(mass->Name(), QStringLiteral("Clay"));
    // Renaming the mass must reach the object around it too: its LONGNAME field follows the class
    // name of the mass.
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), mass->GetUserClassName());
}

TEST_F(GroundMassFrameTest, OnlyAPredefinedFoundationHasTheCustomBox)
{
    TYClass_Morvel_FoundationType* strip = Config->FindFoundationType(MorvelDefault::Strip);
    TYClass_MorvelO_Foundation* predefined = strip->PreDefinedFoundations()->AddFoundation();
    predefined->SetName(QStringLiteral("Strip 2 m"));
    predefined->SetFoundationTypeGUID(MorvelDefault::Strip);
    TYFRM_MorvelO_Foundation frame;
    frame.SetPropertyClassObject(predefined, &Host);
    frame.SetupEdits();
    EXPECT_FALSE(frame.CBCustom->isHidden());
    EXPECT_FALSE(frame.CBUnitSystem->isHidden());
    // click() toggles the box and emits clicked as a user would; setChecked() would not emit that
    // signal.
    frame.CBCustom->click();
    EXPECT_TRUE(predefined->IsConfigCustom());
    // A foundation created as a root has no configuration above it, which is the case where the
    // box must stay hidden.
    auto loose = TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>();
    TYFRM_MorvelO_Foundation other;
    other.SetPropertyClassObject(loose.get(), nullptr);
    other.SetupEdits();
    EXPECT_TRUE(other.CBCustom->isHidden());
}

TEST_F(GroundMassResultTest, AUnitWithoutAnalysesOffersOnlyUnknownAndKeepsATypedGroundType)
{
    TYClass_MorvelO_GroundMass* m = Mass(false);
    ASSERT_NE(m, nullptr);
    TYClass_MorvelO_GroundUnit* unit = m->MorvelO_GroundUnits()->UnitAt(0);
    TYFRM_MorvelO_GroundUnit frame;
    frame.SetPropertyClassObject(unit, &Host);
    frame.SetupEdits();
    EXPECT_FALSE(frame.PNEdit->isHidden());
    ASSERT_EQ(frame.CB_GroundBehaviour->count(), 1);
    EXPECT_EQ(frame.CB_GroundBehaviour->itemText(0), QStringLiteral("-unknown-"));
    EXPECT_FALSE(frame.EDTop->isEnabled());
    // Edit mode must not open the top edit: it is disabled both before and after the switch.
    frame.SetFrameEditMode(true);
    EXPECT_FALSE(frame.EDTop->isEnabled());
    // The text is not picked from the list, yet it has to reach the unit unchanged, comma
    // included, and report the change to the host.
    frame.CB_GroundTypeName->setEditText(QStringLiteral("Marl, weathered"));
    EXPECT_EQ(unit->GroundType(), QStringLiteral("Marl, weathered"));
    EXPECT_TRUE(Host.Posted().contains(296));
}

TEST_F(GroundMassResultTest, ABehaviourChangePreparesTheValuesOfEveryUnit)
{
    TYClass_MorvelO_GroundMass* m = Mass(true);
    ASSERT_NE(m, nullptr);
    TYClass_MorvelO_GroundUnit* first = m->MorvelO_GroundUnits()->UnitAt(0);
    TYClass_MorvelO_GroundUnit* second = m->MorvelO_GroundUnits()->UnitAt(1);
    // Taken before one value is removed: the second unit goes from this count to one less, and
    // must be back at it after the change in the first unit.
    const int values = second->InputPropertiesValues()->Count();
    ASSERT_GT(values, 0);
    // A value gone from the second unit comes back with the first unit's change.
    second->InputPropertiesValues()->FreeCollectionItem(second->InputPropertiesValues()->ValueAt(0));
    TYFRM_MorvelO_GroundUnit frame;
    frame.SetPropertyClassObject(first, &Host);
    frame.SetupEdits();
    ASSERT_GE(frame.CB_GroundBehaviour->count(), 1);
    EXPECT_NE(frame.CB_GroundBehaviour->itemText(0), QStringLiteral("-unknown-"));
    // setCurrentIndex() does not emit activated, so the signal follows by hand. The last entry
    // exists because the count was checked to be at least 1.
    frame.CB_GroundBehaviour->setCurrentIndex(frame.CB_GroundBehaviour->count() - 1);
    emit frame.CB_GroundBehaviour->activated(frame.CB_GroundBehaviour->count() - 1);
    EXPECT_FALSE(first->GroundBehaviour().isEmpty());
    EXPECT_EQ(second->InputPropertiesValues()->Count(), values);
    EXPECT_FALSE(frame.SubFrameProps->isHidden());
}

}  // namespace
