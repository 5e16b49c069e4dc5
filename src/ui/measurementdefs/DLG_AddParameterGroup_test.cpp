// The group dialog: the short-name checks that keep OK disabled, the
// errors of OK, edit mode, Cancel; and the group frame's writes.
#include "ui/measurementdefs/DLG_AddParameterGroup.h"

#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace MeasurementDefsTest;

// The edits are private members of the dialog and the frame, so the helpers find the widgets by
// object name. Renaming one in the constructors breaks these tests.
class AddParameterGroupTest : public TMeasurementDefsFixture {
protected:
    // The group is added to the data type's collection because the dialog needs a parent: without
    // one there are no siblings to compare and TryAccept refuses.
    TYClass_MeasurementParameterGroup* NewGroup()
    {
        return DT->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    }
    static QLineEdit* Edit(QWidget& W, const char* Name)
    {
        return W.findChild<QLineEdit*>(QString::fromLatin1(Name));
    }
    static QPushButton* OK(QWidget& W) { return W.findChild<QPushButton*>(QStringLiteral("OKButton")); }
};

TEST_F(AddParameterGroupTest, ShortNameChecksKeepOKDisabled)
{
    TYClass_MeasurementParameterGroup* group = NewGroup();
    TAddParameterGroup dlg;
    dlg.Prepare(group, QPoint(10, 10), false);
    ASSERT_TRUE(Edit(dlg, "tbx_ShortName")->isEnabled());
    QTest::keyClicks(Edit(dlg, "tbx_NameBtn"), "Metals");
    // One case for each outcome: two or four characters give 1899, the taken G01 gives 8612, the
    // underscore gives 8709, and G03 passes with 0. The passing case stands last because TryAccept
    // below uses what it leaves in the copy.
    struct Case {
        const char* Typed;
        const char* Stored;  // after the box's upper-casing
        quint32 Message;
    } cases[] = {
        {"AB", "AB", 1899},     {"g01", "G01", 8612}, {"a_1", "A_1", 8709},
        {"abcd", "ABCD", 1899}, {"g03", "G03", 0},
    };
    for (const Case& c : cases) {
        QLineEdit* box = Edit(dlg, "tbx_ShortName");
        // Clearing also empties the copy's descriptor through ShortNameChanged, so each case
        // starts with OK disabled.
        box->clear();
        QTest::keyClicks(box, c.Typed);
        EXPECT_EQ(dlg.Copy()->Descriptor(), QString::fromLatin1(c.Stored)) << c.Typed;
        EXPECT_EQ(dlg.ShortNameCheck().Message, c.Message) << c.Typed;
        EXPECT_EQ(OK(dlg)->isEnabled(), c.Message == 0) << c.Typed;
        auto* notify = box->findChild<TQuarvoEditNotify*>();
        ASSERT_NE(notify, nullptr);
        EXPECT_EQ(notify->ImageIndex(), c.Message == 0 ? 364 : 93) << c.Typed;
    }
    // Nothing reached the group until OK.
    EXPECT_TRUE(group->Descriptor().isEmpty());
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(group->Descriptor(), QStringLiteral("G03"));
    EXPECT_EQ(group->DisplayNameCLDefault(), QStringLiteral("Metals"));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(AddParameterGroupTest, OKRefusesWhatSlippedPastTheBox)
{
    // A descriptor set behind the box (a copy pasted in) is checked again on OK.
    struct Case {
        const char* Descriptor;
        const char* Shown;
    } cases[] = {{"G01", "A parameter group with the short name G01 already exists."},
                 {"A_1", "Please enter a valid Shortname, containing letters and numbers."}};
    for (const Case& c : cases) {
        TYClass_MeasurementParameterGroup* group = NewGroup();
        TAddParameterGroup dlg;
        dlg.Prepare(group, QPoint(-1, -1), false);
        // Writing to the copy directly bypasses the box and UpdateOK. The box stays enabled, since
        // the descriptor was empty in Prepare, and so the duplicate test in TryAccept still runs.
        dlg.Copy()->SetDescriptor(QString::fromLatin1(c.Descriptor));
        Messages.Shown.clear();
        EXPECT_FALSE(dlg.TryAccept()) << c.Descriptor;
        // Exactly one message is expected, as TryAccept returns at the first check that fails.
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_EQ(Messages.Shown[0], QStringLiteral("Error|1|") + QString::fromLatin1(c.Shown));
        EXPECT_TRUE(group->Descriptor().isEmpty());
        // The group is removed so that the next case meets the same siblings.
        DT->MeasurementParameterGroups()->FreeCollectionItem(group);
    }
}

TEST_F(AddParameterGroupTest, EditModeKeepsTheShortNameAndCancelChangesNothing)
{
    TYClass_MeasurementParameterGroup* group = Group("G01");
    // Comparing the streamed bytes catches a change to any streamed field, not just to the name.
    const QByteArray before = QuarvoStreamBytes(*group);
    {
        TAddParameterGroup dlg;
        dlg.Prepare(group, QPoint(-1, -1), true);
        EXPECT_FALSE(Edit(dlg, "tbx_ShortName")->isEnabled());
        EXPECT_TRUE(OK(dlg)->isEnabled());
        // setText runs NameChanged, so the copy really differs from the group when the dialog is
        // rejected.
        Edit(dlg, "tbx_NameBtn")->setText(QStringLiteral("Anions"));
        dlg.reject();
    }
    EXPECT_EQ(QuarvoStreamBytes(*group), before);
    TAddParameterGroup dlg;
    dlg.Prepare(group, QPoint(-1, -1), true);
    Edit(dlg, "tbx_NameBtn")->clear();
    EXPECT_FALSE(OK(dlg)->isEnabled());
    // The outer spaces show that the stored name is trimmed; the leading ones alone would not
    // enable OK.
    QTest::keyClicks(Edit(dlg, "tbx_NameBtn"), "  Anions ");
    EXPECT_TRUE(OK(dlg)->isEnabled());
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(group->DisplayNameCLDefault(), QStringLiteral("Anions"));
    EXPECT_EQ(group->Descriptor(), QStringLiteral("G01"));
    // The parameters survive the assignment, since the copy carried them along with the name.
    EXPECT_EQ(group->ParamCount(), 2);
}

TEST_F(AddParameterGroupTest, GroupFrameWritesDescriptorAndDefaultLanguageName)
{
    TYClass_MeasurementParameterGroup* group = Group("G02");
    TYFRM_MeasurementParameterGroup frame;
    frame.SetPropertyClassObject(group, nullptr);
    // The object has to be set first, because SetupEdits fills the boxes from it.
    frame.SetupEdits();
    EXPECT_EQ(Edit(frame, "tbx_ShortName")->text(), QStringLiteral("G02"));
    EXPECT_EQ(Edit(frame, "tbx_LongName")->text(), QStringLiteral("Group G02"));
    // The spaces around both texts check that the frame's handlers trim before they store.
    Edit(frame, "tbx_ShortName")->setText(QStringLiteral(" G09 "));
    Edit(frame, "tbx_LongName")->setText(QStringLiteral(" Remarks "));
    EXPECT_EQ(group->Descriptor(), QStringLiteral("G09"));
    EXPECT_EQ(group->DisplayName_LocalizeStrings()->GetString(ystr_automatic), QStringLiteral("Remarks"));
}

}  // namespace
