// The object-type update frame: one checked row per update with the versions
// and the published change log; a user's uncheck posts 350 and leaves the row
// out of the updates taken; a forced update says why and keeps all rows.
#include "ui/model/FRM_ObjectTypeUpdates.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Builds two updates, T1 and T2, each from version 1.0.0 to 2.0.0, and records the events the
// bound frame sends to its host. Tests set options on Updates first and then call Bind.
class ObjectTypeUpdateFrame : public ::testing::Test {
protected:
    ObjectTypeUpdateFrame()
    {
        // The classes are registered before CreateRoot builds the list; the Registry member
        // already exists when this body runs.
        RegisterQuarvoFoundationClasses();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        Updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
        for (const char* descriptor : {"T1", "T2"}) {
            auto* update = Updates->AddClassToCollection<TYClass_ObjectTypeUpdate>();
            update->SourceObjectType()->SetDescriptor(descriptor);
            update->SourceObjectType()
                ->ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(QStringLiteral("1.0.0"));
            update->DestObjectType()->SetDescriptor(descriptor);
            // The published type holds both versions, and the frame is expected to show 2.0.0 for
            // it.
            TYClass_ObjectTypeVersionOptionSets* sets =
                update->DestObjectType()->ObjectTypeVersionOptionSets();
            sets->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()->SetVersionStr(
                QStringLiteral("1.0.0"));
            sets->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()->SetVersionStr(
                QStringLiteral("2.0.0"));
            // A different file name per update lets a test tell which one was copied.
            update->SetURLFile(QString::fromLatin1(descriptor) + QStringLiteral(".zip"));
        }
    }
    // Binds the frame to the list, fills it through SetupEdits and shows it. The caller owns the
    // frame, which must go before the fixture because it is bound to Host and Updates.
    std::unique_ptr<TYfrm_ObjectTypeUpdates> Bind()
    {
        auto f = std::make_unique<TYfrm_ObjectTypeUpdates>();
        f->SetPropertyClassObject(Updates.get(), &Host);
        f->SetupEdits();
        f->show();
        // Drops the events recorded so far, so later calls report only what happens after binding.
        Codes();
        return f;
    }
    // Returns the codes of the property changes recorded since the previous call, in order, and
    // leaves out other event kinds. Each call uses up the record, so a second call straight after
    // returns an empty list.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }

    // Members are destroyed in reverse order, so Updates is released while Registry still exists.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    RecordingFrameHost Host;
    QuarvoPtr<TYClass_ObjectTypeUpdates> Updates;
};

}  // namespace

TEST_F(ObjectTypeUpdateFrame, AnUncheckedUpdateIsLeftOut)
{
    auto frame = Bind();
    // isHidden reports the panel's own hidden state, whether or not its parents are on screen.
    EXPECT_TRUE(frame->pan_Info->isHidden());
    ASSERT_EQ(frame->Tree->topLevelItemCount(), 2);
    QTreeWidgetItem* first = frame->Tree->topLevelItem(0);
    EXPECT_EQ(first->text(1), QStringLiteral("1.0.0"));
    EXPECT_EQ(first->text(2), QStringLiteral("2.0.0"));
    EXPECT_EQ(first->checkState(0), Qt::Checked);
    EXPECT_TRUE(first->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Codes(), std::vector<quint16>{}) << "filling posts nothing";

    // Setting the state by code raises the same itemChanged signal as a click, so this takes the
    // path of a user's uncheck.
    first->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Codes(), std::vector<quint16>{350});
    EXPECT_TRUE(frame->HasItemsChecked());
    auto taken = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    frame->GetUpdates(*taken);
    // Row 0 was T1, so T2 alone remains; its descriptor and file name show that the copy carries
    // both the source type and the update's own data.
    ASSERT_EQ(taken->Count(), 1);
    EXPECT_EQ(taken->Update(0)->SourceObjectType()->Descriptor(), QStringLiteral("T2"));
    EXPECT_EQ(taken->Update(0)->URLFile(), QStringLiteral("T2.zip"));
    frame->Tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // With both rows unchecked the search runs through the whole tree and finds nothing.
    EXPECT_FALSE(frame->HasItemsChecked());
}

TEST_F(ObjectTypeUpdateFrame, AForcedUpdateKeepsEveryRowChecked)
{
    // The flag must be set before Bind, because the rows and the info panel take it over only when
    // the list is filled.
    Updates->ForceUpdate = true;
    auto frame = Bind();
    EXPECT_FALSE(frame->pan_Info->isHidden());
    for (int i = 0; i < frame->Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = frame->Tree->topLevelItem(i);
        EXPECT_EQ(item->checkState(0), Qt::Checked);
        EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable);
    }
    auto taken = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    frame->GetUpdates(*taken);
    // Both updates are taken although their rows are disabled, since the check state alone
    // decides.
    EXPECT_EQ(taken->Count(), 2);
}

using ObjectTypeScreenshotsUpdates = ObjectTypeUpdateFrame;

TEST_F(ObjectTypeScreenshotsUpdates, TheForcedList)
{
    // Without a screenshot folder there is nowhere to write the picture, so the test is skipped
    // and not failed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    Updates->ForceUpdate = true;
    auto frame = Bind();
    // Resizing after Bind also refits the columns to the new width before the picture is taken.
    frame->resize(670, 220);
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("objecttype-updates-frame"));
}
