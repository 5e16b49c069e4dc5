#include "ui/model/DLG_GRF_GISAttributDef.h"

#include "ui/model/InputDefinitionsTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace ModelEditorsTest;

// Two attribute types "ATTB" ("Berry") and "ATTA" ("Apple") beside the
// ordinary "BH".
class AttributeStructure : public TInputDefinitionsFixture {
protected:
    AttributeStructure()
    {
        AddType("ATTB", "Berry")->SetIsGraphicAttribute(true);
        AddType("ATTA", "Apple")->SetIsGraphicAttribute(true);
    }
    void Choose(TDlgAttrStr& Dialog, const QString& Descriptor)
    {
        const QList<QTreeWidgetItem*> found = Dialog.SysTypes->findItems(Descriptor, Qt::MatchExactly, 1);
        ASSERT_EQ(found.size(), 1);
        Dialog.SysTypes->setCurrentItem(found.first());
    }
};

TEST_F(AttributeStructure, AFirstStructureIsTakenWithoutAQuestion)
{
    TDlgAttrStr dialog;
    dialog.Prepare(QString());
    EXPECT_EQ(dialog.Att->text(), QStringLiteral("not selected"));
    ASSERT_EQ(dialog.SysTypes->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.SysTypes->topLevelItem(0)->text(0), QStringLiteral("Apple"));
    EXPECT_EQ(dialog.SysTypes->currentItem()->text(1), QStringLiteral("ATTA"));
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Descriptor(), QStringLiteral("ATTA"));
    EXPECT_TRUE(Boxes.Texts.isEmpty());
}

TEST_F(AttributeStructure, TheSameTypeAgainCancelsAndAnotherOneAsksBeforeTheAttributesGo)
{
    TDlgAttrStr same;
    same.Prepare(QStringLiteral("attb"));
    EXPECT_EQ(same.Att->text(), QStringLiteral("Berry"));
    EXPECT_EQ(same.SysTypes->currentItem()->text(1), QStringLiteral("ATTB"));
    EXPECT_TRUE(same.TryAccept());
    EXPECT_EQ(same.result(), QDialog::Rejected);
    EXPECT_EQ(same.Descriptor(), QStringLiteral("attb"));

    TDlgAttrStr other;
    other.Prepare(QStringLiteral("ATTB"));
    Choose(other, QStringLiteral("ATTA"));
    Boxes.Answer = mrNo;
    EXPECT_FALSE(other.TryAccept());
    EXPECT_EQ(other.Descriptor(), QStringLiteral("ATTB"));
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_TRUE(
        Boxes.Texts.first().startsWith(QStringLiteral("Upon changing the current attribute structure")));
    Boxes.Answer = mrYes;
    EXPECT_TRUE(other.TryAccept());
    EXPECT_EQ(other.result(), QDialog::Accepted);
    EXPECT_EQ(other.Descriptor(), QStringLiteral("ATTA"));
}

TEST_F(AttributeStructure, AStructureNoLongerInstalledIsNamedAndAnotherCanBeChosen)
{
    TDlgAttrStr dialog;
    dialog.Prepare(QStringLiteral("GONE"));
    EXPECT_EQ(dialog.Att->text(), QStringLiteral("GONE"));
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_EQ(Boxes.Texts.first(),
              QStringLiteral("The object type 'GONE' for attribution is not installed. Please "
                             "(re)install the object type."));
    Choose(dialog, QStringLiteral("ATTB"));
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.Descriptor(), QStringLiteral("ATTB"));
    // Neither choosing nor cancelling touches the definitions.
    const QByteArray before = QuarvoStreamBytes(*Defs);
    TDlgAttrStr cancelled;
    cancelled.Prepare(QStringLiteral("ATTA"));
    Choose(cancelled, QStringLiteral("ATTB"));
    cancelled.ButtonCancel->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.Descriptor(), QStringLiteral("ATTA"));
    EXPECT_EQ(QuarvoStreamBytes(*Defs), before);
}

}  // namespace
