/*
 * Checks the layer-query preview on a borehole object with three layers: nothing is run or drawn
 * until both boxes hold a choice, after which the dialog calculates, paints and steps through the
 * records. The remembered file and classification are static and shared by all dialogs, so the
 * fixture clears them around a test. A recorder takes the place of the paint routine, which lets
 * the tests check the number of paints, the sign table and the device rectangle without drawing a
 * pattern.
 */
#include "ui/queries/TDLGSVQ.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TWO_System.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/queries/LayerQueryEditorTestSupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

namespace {

using namespace LayerQueryEditorTest;

// A borehole of the type with three layers.
class LayerQueryPreview : public EditorBase {
protected:
    void SetUp() override
    {
        EditorBase::SetUp();
        // The remembered choice outlives a dialog. Left over from an earlier test, it would be
        // preselected and the dialog would not open empty.
        TDLGSVQ::RememberedFile().clear();
        TDLGSVQ::RememberedClassification() = 0;
        Object = TYClass_QuarvoObject::Empty_Create();
        Object->RUNTIME_Initialisation(*QuarvoObjectTypeDefinitions(), QStringLiteral("BOHRUNG"));
        TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("BOHSCH"));
        const int depth = layers->FindFieldIndex(QStringLiteral("TIEFE"));
        const int petro = layers->FindFieldIndex(QStringLiteral("PETRO"));
        // A text holds the TIEFE and PETRO values around a bar: "1.5|mS" sets 1.5 and mS. The rows
        // become the records 0 to 2 in this order.
        for (const char* row : {"1.5|mS", "3|G", "7.25|fS"}) {
            TYClass_Record* r = layers->AppendObjectRecord(false);
            const QStringList v = QString::fromLatin1(row).split(QLatin1Char('|'));
            r->SetValue(depth, v.at(0));
            r->SetValue(petro, v.at(1));
        }
    }
    void TearDown() override
    {
        TDLGSVQ::RememberedFile().clear();
        TDLGSVQ::RememberedClassification() = 0;
        Object.reset();
        EditorBase::TearDown();
    }
    // A painter that records where it was asked to draw.
    void Record(TDLGSVQ& Dialog)
    {
        // The lambda writes into the fixture, which outlives the dialogs made in a test body. The
        // rectangle is normalized so that top is the smaller value whichever way the world's y
        // axis runs.
        Dialog.PaintSign = [this](TQuarvoDC&, const TWO_System& World, const TLayerSign&,
                                  const QString& Table) {
            ++Paints;
            SignTable = Table;
            Device = QRect(QPoint(World.ConWX(0), World.ConWY(0)), QPoint(World.ConWX(200), World.ConWY(300)))
                         .normalized();
        };
    }
    static void Choose(QComboBox* Box, const QString& Start)
    {
        // Entries are matched by their start, since "Sand [" is only the beginning of a longer
        // text. A missing entry is reported as a failure rather than leaving the old choice
        // unnoticed.
        for (int i = 0; i < Box->count(); ++i)
            if (Box->itemText(i).startsWith(Start)) {
                Box->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << Start.toStdString();
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
    int Paints = 0;
    QString SignTable;
    QRect Device;
};

TEST_F(LayerQueryPreview, NothingIsShownUntilAQueryAndAClassificationAreChosen)
{
    TDLGSVQ dialog(*Object, QStringLiteral("BOHSCH"), 0, 0);
    Record(dialog);
    dialog.PrevBox1->resize(150, 200);
    EXPECT_EQ(dialog.COB_YLQ1->currentIndex(), -1);
    EXPECT_EQ(dialog.COB_YLQ2->count(), 0);
    EXPECT_FALSE(dialog.Calculated());
    EXPECT_FALSE(dialog.ButtonPrev->isEnabled());
    EXPECT_TRUE(dialog.ButtonNext->isEnabled());
    dialog.RenderPicture();
    EXPECT_EQ(Paints, 0);

    Choose(dialog.COB_YLQ1, QStringLiteral("Sand ["));
    EXPECT_EQ(TDLGSVQ::RememberedFile(), UserFile);
    ASSERT_EQ(dialog.COB_YLQ2->count(), 1);
    Choose(dialog.COB_YLQ2, QStringLiteral("Klassen [1]"));
    EXPECT_EQ(TDLGSVQ::RememberedClassification(), 1);
    EXPECT_TRUE(dialog.Calculated());
    EXPECT_GT(dialog.ListBox1->count(), 0);
    dialog.RenderPicture();
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(SignTable, QStringLiteral("GEOSIGN"));
    // The 200 x 300 rectangle centred with 5 pixels of margin: the height
    // decides, the width is centred.
    EXPECT_EQ(Device.top(), 5);
    // Inside the margins 140 x 190 pixels remain. 190 / 300 is about 0.63 pixels a unit, less than
    // 140 / 200 = 0.7, so the 200 units take about 127 pixels around x = 75.
    EXPECT_EQ(Device.bottom(), 195);
    EXPECT_NEAR(Device.center().x(), 75, 1);
    EXPECT_GE(Device.left(), 5);

    dialog.Step(1);
    dialog.Step(1);
    EXPECT_EQ(dialog.RecordIndex(), 2);
    EXPECT_TRUE(dialog.ButtonPrev->isEnabled());
    EXPECT_FALSE(dialog.ButtonNext->isEnabled());
}

TEST_F(LayerQueryPreview, TheChoiceIsKeptForTheNextOpeningAndAnUnknownClassificationShowsNothing)
{
    {
        // This dialog is gone before the next one opens, so only the static choice can carry the
        // selection over.
        TDLGSVQ first(*Object, QStringLiteral("BOHSCH"), 1, 0);
        Choose(first.COB_YLQ1, QStringLiteral("Sand ["));
        Choose(first.COB_YLQ2, QStringLiteral("Klassen [1]"));
    }
    TDLGSVQ again(*Object, QStringLiteral("BOHSCH"), 1, 0);
    Record(again);
    EXPECT_TRUE(again.COB_YLQ1->currentText().startsWith(QStringLiteral("Sand [")));
    EXPECT_EQ(again.COB_YLQ2->currentText(), QStringLiteral("Klassen [1]"));
    EXPECT_TRUE(again.Calculated());

    // No classification of the file has this ID. The box must then stay without a selection
    // instead of taking another entry.
    TDLGSVQ::RememberedClassification() = 42;
    TDLGSVQ unknown(*Object, QStringLiteral("BOHSCH"), 1, 0);
    Record(unknown);
    unknown.PrevBox1->resize(150, 200);
    EXPECT_EQ(unknown.COB_YLQ2->currentIndex(), -1);
    EXPECT_FALSE(unknown.Calculated());
    EXPECT_EQ(unknown.ListBox1->count(), 0);
    unknown.RenderPicture();
    EXPECT_EQ(Paints, 0);

    // A table without layers: both steps are disabled and nothing is run.
    TDLGSVQ::RememberedClassification() = 1;
    // The remembered ID is a known one again, so it cannot be what keeps the dialog from
    // calculating.
    Object->TABLES_TableNeeded(QStringLiteral("BOHSCH"))->ClearRecords();
    TDLGSVQ empty(*Object, QStringLiteral("BOHSCH"), 0, 0);
    EXPECT_FALSE(empty.ButtonPrev->isEnabled());
    EXPECT_FALSE(empty.ButtonNext->isEnabled());
    EXPECT_FALSE(empty.Calculated());
}

}  // namespace
