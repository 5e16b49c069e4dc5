// The road from the input-definition frames to the object editor: what the
// system administrator sets in a mask's and a rule's frames is what the
// user's editor enforces, on the SQLite installation of the object editor's
// tests.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/TY_Resources.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/model/FRM_MaskItems.h"
#include "ui/model/FRM_Plausibility.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace ObjectEditorTest;

class MaskDefinitionRoad : public ObjectEditor {
protected:
    // Types Text into the line edit of a frame's spin edit.
    static void TypeInto(QWidget* Edit, const QString& Text)
    {
        auto* line = qobject_cast<QLineEdit*>(Edit);
        if (!line) line = Edit->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->setText(Text);
    }
};

TEST_F(MaskDefinitionRoad, ARangeSetInTheFrameIsEnforcedAndARuleFromItsFrameWarns)
{
    texts.Set(1635, QStringLiteral("Input control"));
    texts.Set(1639, QStringLiteral("This value lies outside the range from %d  to %d."));
    // The layer mask's AVAL gets the value range 0..50 through the frames,
    // and the mask is saved to its file.
    {
        TYClass_Mask* mask = Masks->LoadQuarvoMask(QStringLiteral("DEMOLAYM"));
        ASSERT_NE(mask, nullptr);
        TYClass_MaskItem_Edit* aval = mask->FindItem_Edit(QStringLiteral("AVAL"));
        ASSERT_NE(aval, nullptr);
        TYFRM_MaskItem_Edit frame;
        frame.SetPropertyClassObject(aval, nullptr);
        frame.SetupEdits();
        ASSERT_FALSE(frame.MissingField());
        frame.Radio(mvr_Range)->click();
        EXPECT_EQ(aval->ValidationType(), VRangeV);
        TYFRM_MaskItem_EditValidRange range;
        range.SetPropertyClassObject(aval->EditValidRange(), nullptr);
        range.SetupEdits();
        TypeInto(range.EDMin, QStringLiteral("0"));
        TypeInto(range.EDMax, QStringLiteral("50"));
        ASSERT_TRUE(range.CheckClassValid(false));
        mask->SaveQuarvoClassToFile(TYClass_InputMaskRegistration::MaskFileName(QStringLiteral("DEMOLAYM")));
        Masks->UnloadQuarvoMask(QStringLiteral("DEMOLAYM"));
    }
    TBAS_EDITOR& e = *Open();
    // A rule of the layers the location's definitions use, written through its frame.
    TYClass_TableStructure* layers =
        e.QuarvoObject()->QuarvoObjectDefinitions()->FindDefinitionsDataStructure(QStringLiteral("DEMOLAY"));
    ASSERT_NE(layers, nullptr);
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    {
        auto* rule = layers->GetPlausibilities()->AddClassToCollection<TYClass_Plausibility>();
        TYFRM_Plausibility frame;
        frame.SetPropertyClassObject(rule, nullptr);
        frame.SetupEdits();
        ASSERT_TRUE(frame.Panel->isEnabled());
        frame.Edit_Name->setText(QStringLiteral("Value [AVAL]"));
        frame.cbx_Enabled->setChecked(true);
        frame.RdB_Plausible->click();
        frame.rbt_Message->click();
        frame.Memo_Formula->setPlainText(QStringLiteral("$AVAL$ > 10"));
        frame.Memo_Message->setPlainText(QStringLiteral("AVAL is small"));
        EXPECT_EQ(rule->PlausiType(), pt_Message);
    }
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);

    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    Type(e, "DEPTH", QStringLiteral("2"));
    Type(e, "AVAL", QStringLiteral("60"));
    Script.Shown.clear();
    QTest::keyClick(Control(e, "AVAL"), Qt::Key_Return);
    EXPECT_FALSE(e.CanChangeNode(true));
    const QString shown = (Script.Shown + Errors).join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("This value lies outside the range from 0  to 50.")))
        << shown.toStdString() << "|" << e.MaskEditor()->ValidInfo().ErrorMessage.toStdString();

    // 5 lies in the range but breaks the rule: a warning as input control.
    Script.Shown.clear();
    Type(e, "AVAL", QStringLiteral("5"));
    QTest::keyClick(Control(e, "AVAL"), Qt::Key_Return);
    EXPECT_TRUE(e.CanChangeNode(true));
    ASSERT_EQ(Script.Shown.size(), 1);
    EXPECT_TRUE(Script.Shown[0].startsWith(QStringLiteral("Input control|")))
        << Script.Shown[0].toStdString();
    EXPECT_TRUE(Script.Shown[0].endsWith(QStringLiteral("AVAL is small"))) << Script.Shown[0].toStdString();
}

}  // namespace
