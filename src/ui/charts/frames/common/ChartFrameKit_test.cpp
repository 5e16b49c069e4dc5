// The binding kinds the chart frames share, driven on a small frame of
// their own over chart classes: what set-up shows, what a user's change
// stores, and the code it posts.
#include "ui/charts/frames/common/ChartFrameKit.h"

#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ChartFramesTest;

namespace {

// Each row ties a control, by its object name, to a property number, a kind of conversion and the
// code a change posts. The three codes differ so that the test can tell which row posted.
constexpr TGrfBinding kAxisKinds[] = {
    {"Inverted", 7, TGrfBindKind::InvertedBoolean, 0, TGrfBindTrim::None, 201},
    {"ByteCheck", 13, TGrfBindKind::ByteCheck, 0, TGrfBindTrim::None, 202},
    {"Tenths", 18, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, 203},
};
constexpr TGrfBinding kTextKinds[] = {
    {"Memo", 3, TGrfBindKind::CrMemo, 0, TGrfBindTrim::None, 202},
};
// Uses property 3 like the memo row above: the same text property is shown once as lines and once
// as a key.
constexpr TGrfBinding kKeyKinds[] = {
    {"Keys", 3, TGrfBindKind::BracketKey, 0, TGrfBindTrim::None, 203},
};

// A row that names no code of its own.
constexpr TGrfBinding kNoCodeKinds[] = {
    {"ByteCheck", 13, TGrfBindKind::ByteCheck, 0, TGrfBindTrim::None, 0},
};

// The Stiff record type (ident 11 of a time range) by radio buttons.
constexpr TGrfBinding kRadioKinds[] = {
    {"First", 11, TGrfBindKind::RadioValue, srt_First, TGrfBindTrim::None, 203},
    {"Last", 11, TGrfBindKind::RadioValue, srt_Last, TGrfBindTrim::None, 203},
};

// Holds the controls for all the tables above; the rows passed in decide which of them are bound
// in a given test.
class KitFrame : public TYFRM_GrfBoundFrame {
public:
    explicit KitFrame(std::span<const TGrfBinding> Rows) : TYFRM_GrfBoundFrame(Rows, nullptr)
    {
        TQuarvoPanel* panel = CreateFramePanel(this, 300, 200);
        GrfCheck(panel, "Inverted", 8, 4, 200, QStringLiteral("inverted"));
        GrfCheck(panel, "ByteCheck", 8, 28, 200, QStringLiteral("byte"));
        // The limits are those of a signed 16-bit number in tenths: -32768 to 32767 become -3276.8
        // to 3276.7.
        GrfSpin(panel, "Tenths", {8, 52, 90, 22}, 1, -3276.8, 3276.7, 0.1, 0);
        auto* memo = new QPlainTextEdit(panel);
        memo->setObjectName(QStringLiteral("Memo"));
        auto* keys = new QComboBox(panel);
        keys->setObjectName(QStringLiteral("Keys"));
        GrfRadio(panel, "First", 8, 150, 100, QStringLiteral("first"));
        GrfRadio(panel, "Last", 120, 150, 100, QStringLiteral("last"));
        keys->addItems({QStringLiteral("(Automatic) []"), QStringLiteral("Water level [WAS:GW]"),
                        QStringLiteral("Nested [A[1]]")});
        // Comes last, since the rows find their controls by object name and these must exist by
        // then.
        ConnectBindings();
    }
};

class ChartFrameKit : public FrameBench {
protected:
    // The object is bound before the edits are set up from it, and the codes are then read once to
    // drop what set-up posted. The tests create the object before the frame, so the frame is
    // destroyed first.
    std::unique_ptr<KitFrame> Frame(std::span<const TGrfBinding> Rows, TY_Quarvo* Object)
    {
        auto f = std::make_unique<KitFrame>(Rows);
        f->SetPropertyClassObject(Object, &Host);
        f->SetupEdits();
        Codes();
        return f;
    }
};

TEST_F(ChartFrameKit, CheckAndSpinKinds)
{
    auto axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    // The inverted kind shows false as checked; the click further down unchecks the box and so
    // stores true.
    axis->SetLogScale(false);
    axis->SetRoundPercent(5);  // not 1: unchecked
    // Stored in tenths: 455 shows as 45.5, and the 12.3 entered below is stored as 123.
    axis->SetYDrawOffset(455);
    auto f = Frame(kAxisKinds, axis.get());
    auto* inverted = Control<QAbstractButton>(f.get(), "Inverted");
    auto* byteCheck = Control<QAbstractButton>(f.get(), "ByteCheck");
    auto* tenths = Control<TQuarvoSpinEdit>(f.get(), "Tenths");
    EXPECT_TRUE(inverted->isChecked());
    EXPECT_FALSE(byteCheck->isChecked());
    EXPECT_DOUBLE_EQ(tenths->Value(), 45.5);
    EXPECT_EQ(Codes(), CodeList{});

    Click(inverted);
    EXPECT_TRUE(axis->LogScale());
    // The first click checks the box and replaces the stored 5 with 1, the second stores 0. The 5
    // does not come back.
    Click(byteCheck);
    EXPECT_EQ(axis->RoundPercent(), 1);
    Click(byteCheck);
    EXPECT_EQ(axis->RoundPercent(), 0);
    // Sets the text of the spin edit's inner line edit, so the value arrives as typed text and not
    // through the spin edit's own setter.
    tenths->findChild<QLineEdit*>()->setText(QStringLiteral("12.3"));
    EXPECT_EQ(axis->YDrawOffset(), 123);
    EXPECT_EQ(Codes(), (CodeList{201, 202, 202, 203}));
}

// A write without a code of its own marks the document with 293, only
// when the value changed.
TEST_F(ChartFrameKit, AWriteWithoutItsOwnCodeMarksTheDocument)
{
    auto axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    // Any value but 1 shows unchecked, so the first click goes from 7 to 1 and the second from 1
    // to 0, each a change that posts 293.
    axis->SetRoundPercent(7);
    auto f = Frame(kNoCodeKinds, axis.get());
    auto* box = Control<QAbstractButton>(f.get(), "ByteCheck");
    Click(box);
    EXPECT_EQ(axis->RoundPercent(), 1);
    EXPECT_EQ(Codes(), CodeList{293});
    Click(box);
    EXPECT_EQ(axis->RoundPercent(), 0);
    EXPECT_EQ(Codes(), CodeList{293});
    // A stored 7 shows unchecked; unchecking again (set-up of 0 first) writes
    // the same 0 and marks nothing.
    f->SetupEdits();
    axis->SetRoundPercent(0);
    // Emits the signal directly: the box is already unchecked, so setChecked(false) would emit
    // nothing and a click would check it. The write of 0 over 0 must then post no code.
    QMetaObject::invokeMethod(box, "toggled", Q_ARG(bool, false));
    EXPECT_EQ(axis->RoundPercent(), 0);
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(ChartFrameKit, RadioValuesWithNoneChecked)
{
    auto range = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    struct Row {
        int Stored;
        bool First, Last;
    };
    // A stored 7 belongs to neither button, so none is checked, and the byte must still be 7
    // afterwards: showing a value does not correct it.
    for (const Row& r : {Row{srt_First, true, false}, Row{srt_Last, false, true}, Row{7, false, false}}) {
        range->SetPVByte(11, quint8(r.Stored));
        auto f = Frame(kRadioKinds, range.get());
        EXPECT_EQ(Control<QAbstractButton>(f.get(), "First")->isChecked(), r.First) << r.Stored;
        EXPECT_EQ(Control<QAbstractButton>(f.get(), "Last")->isChecked(), r.Last) << r.Stored;
        EXPECT_EQ(range->GetPVByte(11), r.Stored);
    }
    // The loop left 7 stored, so this frame starts with no button checked and both clicks below
    // are real changes.
    auto f = Frame(kRadioKinds, range.get());
    Click(Control<QAbstractButton>(f.get(), "Last"));
    EXPECT_EQ(range->StiffRecordType(), srt_Last);
    Click(Control<QAbstractButton>(f.get(), "First"));
    EXPECT_EQ(range->StiffRecordType(), srt_First);
    // One code per choice, none for the button turned off.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

TEST_F(ChartFrameKit, MemoAndBracketKeyKinds)
{
    auto labels = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisText>();
    labels->SetDateTimeFormat(QStringLiteral("DD.MM\rYYYY"));
    auto f = Frame(kTextKinds, labels.get());
    auto* memo = Control<QPlainTextEdit>(f.get(), "Memo");
    EXPECT_EQ(memo->blockCount(), 2);
    // The trailing blanks and the empty last line are dropped on storing, although the row asks
    // for no trimming: the memo kind does this itself. The inner line break becomes a carriage
    // return.
    memo->setPlainText(QStringLiteral("MM\nYYYY  \n"));
    EXPECT_EQ(labels->DateTimeFormat(), QStringLiteral("MM\rYYYY"));
    EXPECT_EQ(Codes(), CodeList{202});

    struct Row {
        const char* Stored;
        int Selected, Count;
    };
    // The empty key matches the item with empty brackets, index 0. "A[1]" matches the third item,
    // so the key runs to the matching bracket and not to the first closing one. "OTHER" is in no
    // item and is appended as the fourth, index 3.
    for (const Row& r : {Row{"WAS:GW", 1, 3}, Row{"", 0, 3}, Row{"A[1]", 2, 3}, Row{"OTHER", 3, 4}}) {
        SCOPED_TRACE(r.Stored);
        labels->SetDateTimeFormat(QString::fromLatin1(r.Stored));
        auto k = Frame(kKeyKinds, labels.get());
        auto* keys = Control<QComboBox>(k.get(), "Keys");
        EXPECT_EQ(keys->currentIndex(), r.Selected);
        EXPECT_EQ(keys->count(), r.Count);
        EXPECT_EQ(labels->DateTimeFormat(), QString::fromLatin1(r.Stored));
    }
    // "OTHER" is still stored from the last row, so the new frame starts on its added item and
    // choosing index 1 is a change.
    auto k = Frame(kKeyKinds, labels.get());
    Control<QComboBox>(k.get(), "Keys")->setCurrentIndex(1);
    EXPECT_EQ(labels->DateTimeFormat(), QStringLiteral("WAS:GW"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST(ChartFrameKitValues, HalvesToEvenAndTimeUnits)
{
    // Ties go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4 and -2.5 gives
    // -2.
    for (auto [in, out] : {std::pair{2.5, 2LL}, {3.5, 4LL}, {-2.5, -2LL}, {0.49, 0LL}})
        EXPECT_EQ(ChartRoundHalfEven(in), out) << in;
    EXPECT_EQ(ChartRoundHalfEven(std::nan("")), 0);
    QComboBox box;
    FillChartTimeUnitList(&box);
    // Ordinals 0 to 4 select themselves; 9, -1 and 255 lie outside the list and fall back to index
    // 3, months.
    for (auto [stored, shown] : {std::pair{0, 0}, {4, 4}, {9, 3}, {-1, 3}, {255, 3}}) {
        SelectChartTimeUnit(&box, stored);
        EXPECT_EQ(box.currentIndex(), shown) << stored;
    }
    // With the selection cleared, reading the list must give months too, the same fallback as on
    // selecting.
    box.setCurrentIndex(-1);
    EXPECT_EQ(ChartTimeUnitOfList(&box), tiaxrt_months);
}

}  // namespace
