// The investigation-type frame: the registry kind shown and chosen, the
// descriptor only as three characters, the unique descriptor, and a rename
// recorded by validation for the editor's OK step instead of changing the
// table structures at once.
#include "ui/measurementdefs/FRM_MeasurementInvType.h"

#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

class InvTypeFrameTest : public TMeasurementDefsFixture {};

// Covers both directions of the type box, from stored value to shown entry and back, and then the
// list of data types for another type.
TEST_F(InvTypeFrameTest, RegistryKindShownAndChosen)
{
    TYClass_MeasurementInvType* brg = InvType("BRG");
    // The last pair is the out-of-range case: 7 has no entry and must fall back to entry 0.
    for (auto [stored, shown] : {std::pair{0u, 0}, {1u, 1}, {2u, 2}, {3u, 3}, {7u, 0}}) {
        brg->SetOptions(stored);
        auto frame = Bind<TYFRM_MeasurementInvType>(brg);
        EXPECT_EQ(Child<QComboBox>(*frame, "ddl_Type")->currentIndex(), shown) << stored;
    }
    auto frame = Bind<TYFRM_MeasurementInvType>(brg);
    // The loop left 7 stored while entry 0 is shown, so this choice does not change the index. It
    // must store 0 all the same.
    Choose(Child<QComboBox>(*frame, "ddl_Type"), 0);
    EXPECT_EQ(brg->Options(), 0u) << "choosing the shown \"unknown\" stores 0";
    Choose(Child<QComboBox>(*frame, "ddl_Type"), 3);
    EXPECT_EQ(brg->Options(), 3u);
    // Where it is used: FIL allows W01.
    auto filFrame = Bind<TYFRM_MeasurementInvType>(InvType("FIL"));
    auto* used = Child<QListWidget>(*filFrame, "LV_UsedDT");
    ASSERT_GE(used->count(), 1);
    EXPECT_FALSE(used->findItems(QStringLiteral("W01"), Qt::MatchContains).isEmpty());
}

TEST_F(InvTypeFrameTest, DescriptorIsThreeCharactersAndUnique)
{
    TYClass_MeasurementInvType* brg = InvType("BRG");
    auto frame = Bind<TYFRM_MeasurementInvType>(brg);
    auto* desc = Child<QLineEdit>(*frame, "tbx_Descriptor");
    desc->clear();
    QTest::keyClicks(desc, "b2");
    EXPECT_EQ(desc->text(), QStringLiteral("B2"));
    EXPECT_EQ(brg->Descriptor(), QStringLiteral("BRG")) << "two characters are not taken";
    // The "-" is refused by the validator and the "x" is upper-cased, so "B2" becomes "B2X". With
    // three characters the text is complete and reaches the object.
    QTest::keyClicks(desc, "-x");
    EXPECT_EQ(brg->Descriptor(), QStringLiteral("B2X"));
    EXPECT_TRUE(frame->FrameIsValid(true));
    // Three valid characters, so the object takes "FIL" at once although another type has it.
    // Uniqueness is checked by FrameIsValid, not while typing.
    desc->setText(QStringLiteral("FIL"));
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().endsWith(
        QStringLiteral("The descriptor (FIL) must be unique. This one is already in use.")));
    EXPECT_TRUE(Messages.Shown.first().startsWith(QStringLiteral("Error|")));
    Messages.Shown.clear();
    // With messages off the result must still be false, and the list emptied above must stay
    // empty.
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(InvTypeFrameTest, RenameIsRecordedOnValidationOnly)
{
    TYClass_MeasurementInvType* brg = InvType("BRG");
    auto frame = Bind<TYFRM_MeasurementInvType>(brg);
    // Setting the text from code also emits textChanged, so this takes the same path as typing;
    // the frame was bound while the descriptor was still "BRG".
    Child<QLineEdit>(*frame, "tbx_Descriptor")->setText(QStringLiteral("BOH"));
    EXPECT_TRUE(System->INVTYPES_PendingRenames().isEmpty()) << "typing changes no structure";
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(frame->FrameIsValid(true));
    const QList<QPair<QString, QString>> once{{QStringLiteral("BRG"), QStringLiteral("BOH")}};
    EXPECT_EQ(System->INVTYPES_PendingRenames(), once) << "validated twice, recorded once";
    // A new entry (no descriptor when bound) records nothing.
    auto* fresh = System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    // Bound before a descriptor is set, which leaves FBoundDescriptor empty. Typing "NEW" is then
    // no rename, and the list keeps its single BRG to BOH entry.
    auto freshFrame = Bind<TYFRM_MeasurementInvType>(fresh);
    Child<QLineEdit>(*freshFrame, "tbx_Descriptor")->setText(QStringLiteral("NEW"));
    EXPECT_TRUE(freshFrame->FrameIsValid(true));
    EXPECT_EQ(System->INVTYPES_PendingRenames(), once);
}

}  // namespace
