// The data-sequence page of the editor on a location with two sequences:
// the list beside the grid of the selected one, the grid following the
// selection, a removal that lets go of the shown table first; and its
// picture for the screenshot run ("object-editor-datasequences.png").
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/object/QuarvoDataSeqPanel.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTreeWidget>

using namespace ObjectEditorTest;

namespace {

class ObjectEditorDataSeq : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSND"), 10, {}, {QStringLiteral("SNDID")})
            ->FieldDefs()
            ->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0, QStringLiteral("Name"));
        TYClass_TableStructure* values =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSNV"), 11, {},
                     {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
        values->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
    }
    // Two stored sequences of the location.
    void StoreSequences()
    {
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        for (auto [name, rows] : {std::pair{"Cone resistance", 4}, std::pair{"Friction", 2}}) {
            TYClass_Table* sequence = object->DATASEQ_CreateNew(QString::fromLatin1(name));
            for (int i = 1; i <= rows; ++i) {
                TYClass_Record* record = sequence->AppendObjectRecord(false);
                record->SetValue(3, QString::number(i * 0.75, 'f', 2));
                record->SetValue(4, QString::number(i * 1.25, 'f', 2));
            }
        }
        object->TTABS_UpdateSummaryTable(CatT_DataSequence);
        Save(*object);
    }
    QStringList ListNames(TDataSeqPanel& Panel) const
    {
        QStringList names;
        for (int i = 0; i < Panel.FDataSequenceTreeList->topLevelItemCount(); ++i)
            names << Panel.FDataSequenceTreeList->topLevelItem(i)->text(1);
        return names;
    }
};

TEST_F(ObjectEditorDataSeq, TheGridShowsTheSelectedSequenceAndARemovalLetsGoOfItFirst)
{
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.resize(900, 500);
    e.Editor_SetExternal(DataSeq_Editor);
    TDataSeqPanel* panel = e.DataSeqPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ListNames(*panel),
              QStringList({QStringLiteral("Cone resistance"), QStringLiteral("Friction")}));
    ASSERT_NE(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 4);
    panel->SelectDataSeq(QStringLiteral("Friction"), false);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 2);

    Click(e, 102);
    panel->Ask = [](const QString&, const QString&) { return true; };
    panel->BT_SND3->click();
    EXPECT_EQ(ListNames(*panel), QStringList({QStringLiteral("Cone resistance")}));
    ASSERT_NE(e.ObjectGrid(), nullptr) << "the first sequence shown again";
    EXPECT_EQ(e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 4);

    // Another page and back: the panel goes and comes with the page.
    e.Editor_SetExternal(::GenData_Editor);
    EXPECT_EQ(e.DataSeqPanel(), nullptr);
}

TEST_F(ObjectEditorDataSeq, ANewRecordTakesTheDepthBeforePlusTheInterval)
{
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(DataSeq_Editor);
    TDataSeqPanel* panel = e.DataSeqPanel();
    ASSERT_NE(panel, nullptr);
    Click(e, 102);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    TYClass_Table* table = e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    const int depth = table->FindFieldIndex(QStringLiteral("DEPTH"));
    panel->CBAutoTiefe->setChecked(true);
    panel->RETiefe->setValue(0.5);
    e.ObjectGrid()->SetFocusedQuarvoRecordIndex(3);  // the record ending at 3
    Click(e, 122);
    ASSERT_EQ(table->GetRecordCount(), 5);
    QStringList depths;
    for (int i = 0; i < table->GetRecordCount(); ++i)
        depths << table->GetRecord(i)->GetValue(depth);
    EXPECT_TRUE(depths.contains(QStringLiteral("3.5")) || depths.contains(QStringLiteral("3.50")))
        << depths.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(table->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def(), QStringLiteral("3.5"));

    // Without the automatic interval the default goes.
    panel->CBAutoTiefe->setChecked(false);
    Click(e, 122);
    EXPECT_TRUE(table->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def().isEmpty());
}

TEST_F(ObjectEditorDataSeq, Screenshot)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    StoreSequences();
    TBAS_EDITOR& e = *Open();
    e.resize(1000, 560);
    e.Editor_SetExternal(DataSeq_Editor);
    QTest::qWait(50);
    ASSERT_NE(e.DataSeqPanel(), nullptr);
    const QImage picture = e.grab().toImage();
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(picture.save(
        QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-datasequences.png"))));
}

}  // namespace
