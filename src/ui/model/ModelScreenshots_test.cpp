// Pictures of the model editors' pickers for a person to look at, written by
// the screenshot run under Xvfb (CTest quarvo_uimodel_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run. Each also
// checks that filling the picture changed no model object.
#include "core/TY_ValidInfo.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/DLG_BaseEdit_Sep3Quarvo.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QLineEdit>

namespace {

using namespace ModelEditorsTest;

// Each test copies its model object once it is completely set up, shows it in a dialog, saves the
// picture and compares the object with the copy. A change made after the copy would count as a
// change by the dialog.
class ModelScreenshots : public TModelEditorsFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so no dialog is built without a
        // screenshot folder.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
    // A soil dictionary with a small code tree.
    QuarvoPtr<TYClass_Dictionary> Soils()
    {
        // Six codes under two classes: Coarse holds G and S, with fS and mS below S, and Fine
        // holds U and T. The tree nodes name codes by their short text, so a code renamed in this
        // list must be renamed in the tree too.
        auto dic = Make({{"G", "gravel", "Gr"},
                         {"S", "sand", "Sa"},
                         {"fS", "fine sand", "fSa"},
                         {"mS", "medium sand", "mSa"},
                         {"U", "silt", "Si"},
                         {"T", "clay", "Cl"}});
        TYClass_DictionaryTreeNode* root = dic->RootNode();
        root->SetNodeName(QStringLiteral("Soils"));
        TYClass_DictionaryTreeNode* coarse =
            root->AddChildNode(dicttn_class, QStringLiteral("Coarse"), QString());
        coarse->AddChildNode(dicttn_code, QStringLiteral("G"));
        TYClass_DictionaryTreeNode* sand = coarse->AddChildNode(dicttn_code, QStringLiteral("S"));
        sand->AddChildNode(dicttn_code, QStringLiteral("fS"));
        sand->AddChildNode(dicttn_code, QStringLiteral("mS"));
        TYClass_DictionaryTreeNode* fine =
            root->AddChildNode(dicttn_class, QStringLiteral("Fine"), QString());
        fine->AddChildNode(dicttn_code, QStringLiteral("U"));
        fine->AddChildNode(dicttn_code, QStringLiteral("T"));
        return dic;
    }
};

TEST_F(ModelScreenshots, CodeSearchHelpPicture)
{
    // The dialog gets plain pointers to the dictionary and the helper. Both are declared before it
    // and are therefore destroyed after it.
    auto dic = Soils();
    const QuarvoPtr<TY_Quarvo> before = dic->CreateCopy();
    TDictionaryQueryHelper helper;
    helper.FieldData = QStringLiteral("S");
    TDlgSearchCode dialog;
    dialog.TheDic = dic.get();
    dialog.QueryHelper = &helper;
    dialog.FillHelpPicture();
    // Counts the texts the dialog shows, not the codes, of which Soils has six.
    EXPECT_EQ(dialog.VisibleTexts().size(), 8);
    EXPECT_EQ(dialog.VisibleTexts().first(), GetResString(1160) + QStringLiteral(" 1"));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("code-search"));
    EXPECT_TRUE(dic->Compare_ClassIdenticalWith(before.get()));
    // The search text is still "S" and no long code was collected, so filling the picture left the
    // caller's query as it was.
    EXPECT_EQ(helper.FieldData, QStringLiteral("S"));
    EXPECT_EQ(helper.LongCodes.Count(), 0);
}

TEST_F(ModelScreenshots, CodeSearchTree)
{
    auto dic = Soils();
    const QuarvoPtr<TY_Quarvo> before = dic->CreateCopy();
    TDictionaryQueryHelper helper;
    TDlgSearchCode dialog;
    dialog.TheDic = dic.get();
    // The dictionary, codes, translation and helper are assigned before Setup, and the switch to
    // the tree view follows it.
    dialog.TheCodes = QStringLiteral("S");
    dialog.TheTranslation = QStringLiteral("sand");
    dialog.QueryHelper = &helper;
    dialog.Setup();
    dialog.SetTreeView(true);
    // The edit is found by its object name; findChild returns null for an unknown name, so
    // renaming the control breaks this line.
    dialog.findChild<QLineEdit*>(QStringLiteral("LBEdit"))->setText(QStringLiteral("sand"));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("code-search-tree"));
    EXPECT_TRUE(dic->Compare_ClassIdenticalWith(before.get()));
}

TEST_F(ModelScreenshots, Sep3Syntax)
{
    // dico_IsSEP3 is a bit number and is shifted to make the option word. The delimiters cover the
    // comma and brackets that occur in the field text below.
    auto dic = Make({{"mS", "medium sand"}, {"fS", "fine sand"}, {"u", "silty"}}, 1u << dico_IsSEP3,
                    QStringLiteral(",-()"));
    dic->Description()->SetDescriptor(QStringLiteral("S3PETRO"));
    const QuarvoPtr<TY_Quarvo> before = dic->CreateCopy();
    TDictionaryListLookup lookup;
    lookup.Add(dic.get());
    TTY_ValidInfo info;
    // The same descriptor as set on the dictionary above, which is the one dictionary in the
    // lookup; the two texts must stay equal.
    info.InFieldDictionary = QStringLiteral("S3PETRO");
    info.InFieldLongName = QStringLiteral("Petrography");
    info.InFieldMaxLen = 80;
    // Ten characters, well within the maximum of 80, built from the three codes of the dictionary
    // with two empty places after "u".
    info.InLayerFieldData = QStringLiteral("mS,fS(u,,)");
    TDLG_Sep3Quarvo dialog(&lookup);
    dialog.SetupSyntax(info, false);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("sep3-syntax"));
    EXPECT_EQ(info.InLayerFieldData, QStringLiteral("mS,fS(u,,)"));
    EXPECT_TRUE(dic->Compare_ClassIdenticalWith(before.get()));
}

TEST_F(ModelScreenshots, LocalizeStrings)
{
    QuarvoPtr<TYClass_LocalizeStrings> strings = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    strings->SetString(ystr_german, QStringLiteral("Bodenart"));
    strings->SetString(ystr_english, QStringLiteral("Soil type"));
    strings->SetString(ystr_dutch, QStringLiteral("Grondsoort"));
    const QuarvoPtr<TY_Quarvo> before = strings->CreateCopy();
    // The dialog is handed the object itself, not a copy made here, so the comparison below would
    // notice text written back while it was built or shown.
    TDlgEditLocalizeStrings dialog(*strings);
    dialog.setWindowTitle(QStringLiteral("Name"));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("localize-strings"));
    EXPECT_TRUE(strings->Compare_ClassIdenticalWith(before.get()));
}

}  // namespace
