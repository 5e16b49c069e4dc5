// Pictures of the dictionary editor for a person to look at, written by the
// screenshot run under Xvfb into <build>/screenshots; skipped in the
// ordinary offscreen run: the editor on the demo soils in two languages with
// a code's sign, the sign dialog, and the usage of the soils.
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/DictionaryEditorTestSupport.h"
#include "ui/model/Dlg_DictionaryEditor.h"

#include <QTest>

namespace {

using namespace DictionaryEditorTest;

class DictionaryEditorScreenshots : public TDictionaryEditorFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(DictionaryEditorScreenshots, EditorWithTwoLanguagesAndTheSign)
{
    // English texts beside the default ones.
    TYClass_Dictionary* dic = Reg->LoadStreamDictionary(QuarvoDemoSoilDictionary);
    const char* const english[][2] = {{"S", "sand (en)"},
                                      {"G", "gravel (en)"},
                                      {"fS", "fine sand (en)"},
                                      {"U", "silt (en)"},
                                      {"T", "clay (en)"}};
    for (const auto& line : english)
        dic->Codes()
            ->SEARCH_SearchCode(QString::fromLatin1(line[0]), false)
            ->CodeDefs()
            ->LanguageCodeDefNeeded(5)
            ->SetLong(QString::fromLatin1(line[1]));
    dic->Codes()->PrepareLanguageList();
    // Sand with the test library's dotted pattern, drawn in the preview.
    TYClass_DictionaryCode* sand = dic->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
    sand->DefaultCodeDef()->Sign()->SetSign1(4);
    sand->DefaultCodeDef()->Sign()->SetSignColor(0x404040);
    auto editor = Open();
    editor->FocusRow(editor->GridModel()->RowOf(sand), TDictionaryEditModel::ColDefaultLanguage);
    ASSERT_EQ(editor->GridModel()->columnCount(), 5);
    WidgetTest::SaveScreenshot(editor.get(), QStringLiteral("dictionary-editor"));
}

TEST_F(DictionaryEditorScreenshots, SignDialog)
{
    TCodeEditSign sign;
    sign.SignTab = QStringLiteral("QUARDEF");
    sign.SignNr1 = 3;
    sign.PenCol = 0;
    sign.BackCol = 0x60C0E0;
    TDlgWbSigParam dialog;
    dialog.Prepare(sign, GetResString(1561) + QStringLiteral(" [QUARDEF]"), true, false, false);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("dictionary-sign"));
}

TEST_F(DictionaryEditorScreenshots, UsageDialog)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    AddQuarvoDemoObjectType(*defs);
    TDlgShowDictionaryUsage dialog;
    dialog.Prepare(*Node->RegistrationItem, nullptr, defs.get());
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("dictionary-usage"));
}

}  // namespace
