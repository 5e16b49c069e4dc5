// The unit-system frame over a document's settings and the global unit
// systems (the three predefined ones and one of the user's): the fixed list
// and its check tree, the "unknown" entries of GUIDs no system has, and the
// quick layout's choice that lasts as long as the frame.
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"

#include "core/TY_ValueLists.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QTreeWidgetItem>

using namespace GraphicEditorTest;

namespace {

// Contains upper-case letters, so its toLower() form is a different string that must still name
// the same system.
const QString kSiteGUID = QStringLiteral("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}");
// Given to no system of the collection, so the frame has to show it as "unknown".
const QString kGoneGUID = QStringLiteral("{DEADBEEF-0000-4000-8000-000000000001}");

// Gives each test a fresh global collection and a new document. The collection has to exist before
// a frame is made, because the drop-down and the tree are filled from it.
class UnitSystemsFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    UnitSystemsFrameTest()
    {
        TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(SettingsDir.path());
        auto* site = holder->GetUnitSystems()->AddClassToCollection<TYClass_UnitSystem>();
        site->SetGUID(kSiteGUID);
        site->Name()->SetString(ystr_english, QStringLiteral("Site units"));
        Doc = NewDocument(true);
    }
    // The collection is global, so it is freed here to keep the added system out of the next test.
    ~UnitSystemsFrameTest() override { FreeQuarvoUnitSystems(); }

    TYClass_GraphicUnitSystems* Units() const { return Doc->GraphicUnitSystems(); }
    // Binds the settings before SetupEdits, so the items exist when the values are shown. Tests
    // must prepare Units() before calling this. The frame is never shown, which is why the tests
    // ask isHidden() and not isVisible().
    std::unique_ptr<TYFRM_GraphicUnitSystems> Frame()
    {
        auto frame = std::make_unique<TYFRM_GraphicUnitSystems>();
        frame->SetPropertyClassObject(Units(), &Host);
        frame->SetupEdits();
        return frame;
    }
    static QStringList Items(const TYFRM_GraphicUnitSystems& F)
    {
        QStringList items;
        for (int i = 0; i < F.CBDefault->count(); ++i)
            items << F.CBDefault->itemText(i);
        return items;
    }
    // Returns null when no node has the text. BuildTree clears the tree and deletes its nodes, so
    // a pointer from here must be fetched again after a click or choice that rebuilds it.
    static QTreeWidgetItem* Node(const TYFRM_GraphicUnitSystems& F, const QString& Text)
    {
        for (int i = 0; i < F.FTree->topLevelItemCount(); ++i)
            if (F.FTree->topLevelItem(i)->text(0) == Text) return F.FTree->topLevelItem(i);
        return nullptr;
    }
    // setCurrentIndex does not emit activated, so the handler is called directly. A text that is
    // not found gives index -1, which the handler ignores.
    static void Choose(TYFRM_GraphicUnitSystems& F, const QString& Text)
    {
        F.CBDefault->setCurrentIndex(F.CBDefault->findText(Text));
        F.CBDefaultChange();
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST_F(UnitSystemsFrameTest, FixedListKeepsTheDefaultAndEmptiesWhenSwitchedOff)
{
    Units()->SetDefaultUnitSystem(MetricUnitSystemGUID);
    Units()->SetUnitSystemFixed(true);
    Units()->UnitSystemGUIDs()->AddString(MetricUnitSystemGUID);
    Units()->UnitSystemGUIDs()->AddString(kSiteGUID);
    auto frame = Frame();
    EXPECT_FALSE(frame->PNTree->isHidden());
    // The drop-down stands on the default, so its text finds the metric node without the test
    // having to spell out the name.
    QTreeWidgetItem* metric = Node(*frame, frame->CBDefault->currentText());
    ASSERT_TRUE(metric);
    EXPECT_FALSE(metric->flags() & Qt::ItemIsEnabled) << "the default cannot be unchecked in a fixed list";
    EXPECT_EQ(Node(*frame, QStringLiteral("Site units"))->checkState(0), Qt::Checked);

    // FillEdits had checked the box, so the first click switches the list off and takes it from
    // two entries to none. The second switches it on and adds the default, which gives one.
    frame->CBFixed->click();
    EXPECT_FALSE(Units()->UnitSystemFixed());
    EXPECT_EQ(Units()->UnitSystemGUIDs()->Count(), 0);
    EXPECT_TRUE(frame->PNTree->isHidden());
    frame->CBFixed->click();
    ASSERT_EQ(Units()->UnitSystemGUIDs()->Count(), 1);
    EXPECT_EQ(Units()->UnitSystemGUIDs()->GetString(0), MetricUnitSystemGUID);
    EXPECT_EQ(Node(*frame, QStringLiteral("Site units"))->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(Codes().empty()) << "the list changes post nothing";

    // The same default again neither recalculates nor posts; another one
    // joins the fixed list and posts 291.
    Choose(*frame, frame->CBDefault->currentText());
    EXPECT_TRUE(Codes().empty());
    Choose(*frame, QStringLiteral("Site units"));
    EXPECT_EQ(Units()->DefaultUnitSystem(), kSiteGUID);
    EXPECT_EQ(Codes(), std::vector<quint16>{291});
    // Searched with case respected: the GUID must have been added exactly as the system carries
    // it.
    EXPECT_TRUE(Units()->UnitSystemGUIDs()->HasString(kSiteGUID, false));
    // The node is looked up again because choosing the default rebuilt the tree; it is now the
    // locked one.
    EXPECT_FALSE(Node(*frame, QStringLiteral("Site units"))->flags() & Qt::ItemIsEnabled);
}

TEST_F(UnitSystemsFrameTest, GUIDsOfOtherCaseAndUnknownGUIDsCanBeUnchecked)
{
    Units()->SetDefaultUnitSystem(kGoneGUID);
    Units()->SetUnitSystemFixed(true);
    // The list holds one GUID in the other case and one without a system, two entries that must be
    // told apart.
    Units()->UnitSystemGUIDs()->AddString(kSiteGUID.toLower());
    Units()->UnitSystemGUIDs()->AddString(kGoneGUID);
    auto frame = Frame();
    // The default has no system, so the extra item sits at index 0 and is the current one.
    EXPECT_EQ(frame->CBDefault->currentIndex(), 0);
    EXPECT_EQ(frame->CBDefault->currentText(), QStringLiteral("unknown"));

    QTreeWidgetItem* site = Node(*frame, QStringLiteral("Site units"));
    ASSERT_TRUE(site);
    EXPECT_EQ(site->checkState(0), Qt::Checked) << "listed in lower case";
    // Checking it again adds no second entry in the other case.
    site->setCheckState(0, Qt::Unchecked);
    // The entry was stored in lower case while the node carries upper case, so the count falls
    // from 2 to 1 just when deletion ignores case. Checking brings it back to 2, and setting the
    // same state again must leave it there.
    EXPECT_EQ(Units()->UnitSystemGUIDs()->Count(), 1);
    site->setCheckState(0, Qt::Checked);
    site->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Units()->UnitSystemGUIDs()->Count(), 2);

    // Only the GUID no system has is "unknown", not the one in other case.
    QTreeWidgetItem* unknown = Node(*frame, QStringLiteral("unknown"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->data(0, kUnitSystemGUIDRole).toString(), kGoneGUID);
    unknown->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(Units()->UnitSystemGUIDs()->HasString(kGoneGUID, true));
    EXPECT_TRUE(Units()->UnitSystemGUIDs()->HasString(kSiteGUID, true));

    // Choosing a known default takes "unknown" out of the drop-down.
    Choose(*frame, QStringLiteral("Site units"));
    // After this choice the default is a known system, and the item for the old GUID could no
    // longer be chosen to any effect.
    EXPECT_EQ(frame->CBDefault->findText(QStringLiteral("unknown")), -1);
}

TEST_F(UnitSystemsFrameTest, QuickLayoutChoiceLastsAsLongAsTheFrame)
{
    // Has to be set before Frame(), since the frame reads the mode when it is given its settings
    // object.
    Doc->SetIsQuickLayout(true);
    Units()->SetDefaultUnitSystem(MetricUnitSystemGUID);
    Units()->SetUnitSystemFixed(true);
    Units()->UnitSystemGUIDs()->AddString(MetricUnitSystemGUID);
    // Lower case on purpose: the filter of the drop-down must still let this system through.
    Units()->UnitSystemGUIDs()->AddString(kSiteGUID.toLower());
    {
        auto frame = Frame();
        EXPECT_TRUE(frame->IsQuickLayout());
        EXPECT_EQ(frame->height(), frame->CBDefault->y() + frame->CBDefault->height() + 7);
        EXPECT_EQ(frame->LBDefault->text(), QStringLiteral("Unit system:"));
        // The collection has four systems, but the fixed list names two of them.
        ASSERT_EQ(Items(*frame).size(), 2)
            << "only the fixed list's systems: " << Items(*frame).join(',').toStdString();
        EXPECT_EQ(Items(*frame).at(1), QStringLiteral("Site units"));
        Choose(*frame, QStringLiteral("Site units"));
        EXPECT_EQ(Units()->DefaultUnitSystem(), kSiteGUID);
        EXPECT_EQ(Codes(), std::vector<quint16>{291});
        EXPECT_EQ(Units()->UnitSystemGUIDs()->Count(), 2) << "the quick view changes no list";
    }
    EXPECT_EQ(Units()->DefaultUnitSystem(), MetricUnitSystemGUID);
    // The destructor found the chosen GUID different from the saved one and noted that before
    // restoring metric.
    EXPECT_TRUE(Units()->QVCDefaultUnitSystemChanged);

    // A frame that changed nothing leaves the flag cleared.
    {
        // Made and destroyed with no choice in between, so the destructor overwrites the true left
        // by the first frame with false.
        auto frame = Frame();
    }
    EXPECT_FALSE(Units()->QVCDefaultUnitSystemChanged);
}

TEST_F(UnitSystemsFrameTest, QuickSettingOptionIsStored)
{
    auto frame = Frame();
    EXPECT_FALSE(frame->IsQuickLayout());
    // A new document has no fixed list here, so the tree panel stays hidden.
    EXPECT_TRUE(frame->PNTree->isHidden());
    frame->CBQuickConfig->click();
    EXPECT_TRUE(Units()->AllowQuickConfig());
    // The option is stored in the settings, yet the handler posts no change code.
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
