// The layer page in the text editor for a person to look at, written by the
// screenshot run under Xvfb into <build>/screenshots as
// "object-editor-layer-text.png": three layers of the fixture's location in
// edit mode, the syntax check's selection on the code the petrography
// dictionary does not know, the layer preview below (no layout template
// here: depths and texts beside an empty picture column); skipped in the
// ordinary offscreen run.
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/ObjectEditorTestSupport.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>

using namespace ObjectEditorTest;

namespace {

class ObjectEditorScreenshotsLayerText : public ObjectEditor {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        ObjectEditor::SetUp();
    }
    void AdjustTypes() override
    {
        TYClass_Dictionary* petro = AddDictionary(
            QStringLiteral("%PETRO"), {{"mS", "medium sand"}, {"fS", "fine sand"}, {"G", "gravel"}});
        petro->Description()->SetDelimiters(QStringLiteral(",;()-"));
        petro->Description()->SetOption(dico_TwoDelimiters, true);
        petro->REFRESH_CodesRuntimes();
        TYClass_TableStructure* layers = Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"));
        layers->FieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 40, 0, 0, 0,
                                      QStringLiteral("Petrography"));
        layers->FieldDefs()->FindFieldDef(QStringLiteral("PETRO"))->SetField_Dic(QStringLiteral("%PETRO"));
    }
};

TEST_F(ObjectEditorScreenshotsLayerText, LayerText)
{
    for (auto [depth, soil, petro] : {std::tuple{"1.00", "Sand", "mS"}, std::tuple{"2.00", "Clay", "fS"},
                                      std::tuple{"3.50", "Silt", "mS"}})
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTH", QString::fromLatin1(depth)},
                {"SOIL", QString::fromLatin1(soil)},
                {"PETRO", QString::fromLatin1(petro)}});
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), true);
    TBAS_EDITOR& e = *Open();
    e.resize(900, 640);
    e.Editor_SetExternal(Layer_Editor);
    Click(e, 102);
    TSynLayerEdit* text = e.LayerTextEditor();
    ASSERT_NE(text, nullptr);
    text->MoveCaretTo(int(text->Lines().at(1).size()), 1);
    QTest::keyClicks(text, QStringLiteral(",xx"));
    EXPECT_TRUE(text->HasSyntaxMsg());
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("xx"))
        << text->Lines().join(QLatin1Char('\n')).toStdString() << " " << text->ErrorMsg.toStdString();
    text->setFocus();
    QTest::qWait(50);
    const QImage picture = e.grab().toImage();
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(picture.save(
        QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-layer-text.png"))));
}

}  // namespace
