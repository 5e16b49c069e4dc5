// The coordinates frame of a ground mass: nothing without a coordinates row
// or without the mask, the row in the mask "Y1GRCOOR" otherwise, the edit
// mode passed on, and the tree shows the coordinates of a generator only.
#include "geotech/frames/FRM_MorvelO_Coordinates.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/UsersTestSupport.h"
#include "geotech/frames/GeotechFramesTestSupport.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"

namespace {

using namespace GeotechFramesTest;

// Gives each test a ground mass with an empty coordinates table and no registered mask; a test
// adds the row and the mask itself, so it can check the frame at each stage.
class CoordinatesFrameTest : public TGeotechFramesFixture {
protected:
    void SetUp() override
    {
        TGeotechFramesFixture::SetUp();
        Mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
        Mass->Y1GROOPTTable = TY_Quarvo::CreateRuntime<TYClass_Table>();
        TYClass_TableStructure* s = Mass->Y1GROOPTTable->GetTableStructure();
        s->GetDescription()->SetTab_Desc(QStringLiteral("Y1GROOPT"));
        // The order fixes the field indexes used below: LATITUDE is 0 and LONGITUDE is 1.
        for (const char* f : {"LATITUDE", "LONGITUDE"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("N"), 12, 6);
    }
    void TearDown() override
    {
        // The mask registration is shared beyond this fixture, so it is freed here to keep the
        // mask from reaching a later test.
        FreeInputMaskRegistration();
        TGeotechFramesFixture::TearDown();
    }
    // The mask registered in the installation's system library, an edit per
    // coordinate.
    void RegisterMask()
    {
        auto registration = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
        auto* item =
            registration->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        // The registration item and the mask below carry the same descriptor, the one the frame
        // asks for.
        item->SetDescriptor(QString::fromLatin1(TYFRM_MorvelO_Coordinates::kMask));
        item->SetMaskType(ymaskt_GeneralData);
        registration->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/MSKREG.SYS")));
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetDescriptor(QString::fromLatin1(TYFRM_MorvelO_Coordinates::kMask));
        mask->SetWidth(300);
        mask->SetHeight(120);
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        // Places the edits one below the other: LATITUDE at 10 and LONGITUDE at 40, which leaves 9
        // between edits of height 21.
        int top = 10;
        for (const char* f : {"LATITUDE", "LONGITUDE"}) {
            auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
            edit->SetFieldName(QString::fromLatin1(f));
            edit->SetValidationType(VNoV);
            edit->Position()->SetLeft(10);
            edit->Position()->SetTop(qint16(top));
            edit->Position()->SetWidth(150);
            edit->Position()->SetHeight(21);
            top += 30;
        }
        mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/Y1GRCOOR.YSM")));
        // Comes last, when both the registration and the mask have been written.
        LoadInputMaskRegistration();
    }

    // Declared before Mass, so it is built first and destroyed after it.
    UsersTest::ScopedInstallation Installation;
    QuarvoPtr<TYClass_MorvelO_GroundMass> Mass;
};

}  // namespace

TEST_F(CoordinatesFrameTest, TheFirstCoordinatesRowInItsMask)
{
    TYFRM_MorvelO_Coordinates frame;
    // No row: nothing to show, and valid.
    frame.SetPropertyClassObject(Mass->Coordinates(), nullptr);
    // The frame was given the coordinates object, so this checks the way back to its parent.
    EXPECT_EQ(frame.Mass(), Mass.get());
    EXPECT_EQ(frame.MaskEditor(), nullptr);
    EXPECT_TRUE(frame.FrameIsValid(false));

    // A row but no mask registered: nothing either.
    TYClass_Record* row = Mass->Y1GROOPTTable->AppendRecord();
    row->SetValue(0, QStringLiteral("52.5"));
    row->SetValue(1, QStringLiteral("13.4"));
    // The frame looks at the table only when it is given an object, so the same object is set
    // again after each change to the row or the masks.
    frame.SetPropertyClassObject(Mass->Coordinates(), nullptr);
    EXPECT_EQ(frame.MaskEditor(), nullptr);
    EXPECT_TRUE(frame.FrameIsValid(false));

    RegisterMask();
    frame.SetPropertyClassObject(Mass->Coordinates(), nullptr);
    TQuarvoMaskEditor* editor = frame.MaskEditor();
    // The editor is dereferenced from here on, so a missing one has to end the test.
    ASSERT_NE(editor, nullptr);
    // Compares pointers: the editor must work on the table's own record, not on a copy.
    EXPECT_EQ(editor->CurrentRecord(), row);
    EXPECT_EQ(editor->InputMask()->Descriptor(), QStringLiteral("Y1GRCOOR"));
    frame.SetFrameEditMode(false);
    EXPECT_FALSE(editor->InEditMode());
    frame.SetFrameEditMode(true);
    EXPECT_TRUE(editor->InEditMode());
    // Unlike the two calls above, this one has an editor and so runs through the posting branch.
    EXPECT_TRUE(frame.FrameIsValid(false));
    EXPECT_EQ(row->GetValue(0), QStringLiteral("52.5")) << "posting keeps the row";

    // A rebuild frees the editor before it makes the next one.
    QPointer<TQuarvoMaskEditor> old(editor);
    frame.SetPropertyClassObject(Mass->Coordinates(), nullptr);
    // The QPointer turns null when the editor is deleted. The plain pointer "editor" dangles from
    // here on and must not be used again.
    EXPECT_TRUE(old.isNull());
    EXPECT_NE(frame.MaskEditor(), nullptr);
}
