/*
 * Drives the dictionary editor's dialogs without their modal entry routines: a test fills a dialog
 * through Prepare or SetupEdits, calls its click methods and TryAccept directly, then reads its
 * public fields and widgets. Nested pickers are replaced through callbacks such as ChooseName,
 * ChooseType and ChooseColour, which have to be set before the click that uses them. Messages land
 * in the fixture's Dialogs.Shown, and Dialogs.Answer supplies the reply to a question. The
 * language and code type tests also check that the caller's data stays as it was while the dialog
 * collects changes in an action list or a copy.
 */
#include "ui/model/Dlg_DictionaryEditor.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/model/DictionaryEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace DictionaryEditorTest;

// Both accessors return references, so a test works on the fixture's own registration item and
// dictionary and changes them in place.
class DictionaryEditorDialogs : public TDictionaryEditorFixture {
protected:
    TYClass_DictionaryRegistrationItem& Item() { return *Node->RegistrationItem; }
    TYClass_Dictionary& Soils() { return *Reg->LoadStreamDictionary(QuarvoDemoSoilDictionary); }
};

TEST_F(DictionaryEditorDialogs, SettingsCheckTheNameAndKeepTheOptionBits)
{
    TDlgSelDicSettings dialog;
    // Bit 0 belongs to none of the boxes clicked below. The clicks set dico_AllowConcatCode and
    // clear dico_UseRecode, so a dialog that rebuilt the value from its boxes alone would lose bit
    // 0.
    const quint32 options = (1u << dico_UseRecode) | 1u;
    dialog.Prepare(Item(), options, true, false);
    EXPECT_TRUE(dialog.Cbx_DecodeOnInput->isChecked());
    EXPECT_FALSE(dialog.Cbx_KeyCombine->isChecked());
    dialog.Cbx_KeyCombine->click();
    dialog.Cbx_DecodeOnInput->click();
    EXPECT_EQ(dialog.FDicOpt, (1u << dico_AllowConcatCode) | 1u) << "bits outside the boxes stay";

    struct Case {
        const char* Name;
        qint32 Message;  // 0: accepted
    };
    // Read before the first attempt, because each refused name must leave the item exactly at this
    // value.
    const QString old = Item().DisplayNameCLDefault();
    // A name of blanks counts as empty and gives 1643. The other two differ only in case and both
    // give 4171, so names are compared without regard to case.
    for (const Case& c : {Case{"  ", 1643}, Case{"Demo colours", 4171}, Case{"Demo COLOURS", 4171}}) {
        Dialogs.Shown.clear();
        dialog.EDName->setText(QString::fromUtf8(c.Name));
        EXPECT_FALSE(dialog.TryAccept()) << c.Name;
        ASSERT_EQ(Dialogs.Shown.size(), 1) << c.Name;
        // Message 4171 quotes the name as typed, so "Demo COLOURS" is expected in that spelling.
        // Only the end of the shown text is compared, which leaves room for a prefix.
        const QString expected = c.Message == 4171 ? GetResStringFmt(4171, {QString::fromUtf8(c.Name)})
                                                   : GetResString(quint32(c.Message));
        EXPECT_TRUE(Dialogs.Shown.first().endsWith(expected)) << Dialogs.Shown.first().toStdString();
        EXPECT_EQ(Item().DisplayNameCLDefault(), old) << "the old name stays";
    }
    EXPECT_EQ(dialog.EDName->text(), old) << "a taken name is replaced by the old one";
    dialog.EDName->setText(QStringLiteral("Soils"));
    // Blanks at both ends are dropped on accept: " ,; " is stored as ",;".
    dialog.EdCutChars->setText(QStringLiteral(" ,; "));
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(Item().DisplayNameCLDefault(), QStringLiteral("Soils"));
    EXPECT_EQ(Item().Delimiters(), QStringLiteral(",;"));
}

TEST_F(DictionaryEditorDialogs, SettingsOfAUsedOrFixedDictionary)
{
    // Use by a type locks the name alone; options and cut characters can still be edited.
    TDlgSelDicSettings used;
    used.Prepare(Item(), 0, true, true);
    EXPECT_FALSE(used.EDName->isEnabled()) << "used by a data or object type";
    EXPECT_TRUE(used.Cbx_KeyCombine->isEnabled());
    EXPECT_TRUE(used.EdCutChars->isEnabled());

    // Without editable options the name is locked too, even though nothing uses the dictionary.
    // With nothing left to confirm, OK goes and Cancel takes text 3195, the one the usage dialog
    // has on its close button.
    TDlgSelDicSettings fixed;
    fixed.Prepare(Item(), 0, false, false);
    EXPECT_FALSE(fixed.EDName->isEnabled());
    EXPECT_FALSE(fixed.Cbx_KeyCombine->isEnabled());
    // isHidden instead of isVisible: the dialog is never shown, so none of its children would
    // count as visible, while isHidden still tells which ones were hidden explicitly.
    EXPECT_TRUE(fixed.BtOK->isHidden());
    EXPECT_EQ(fixed.BtCancel->text(), GetResString(3195));
}

TEST_F(DictionaryEditorDialogs, LanguageChangesWaitForOK)
{
    TYClass_Dictionary& dic = Soils();
    // The reference state for the comparison further down, which has to come before the test
    // itself writes to the dictionary.
    const QuarvoPtr<TY_Quarvo> before = dic.CreateCopy();
    TDlgSelDicLang dialog;
    dialog.SetupEdits(dic, QPoint(10, 10), true);
    EXPECT_EQ(dialog.ListedIDs(), QList<quint16>()) << "language 0 has no translation type";
    QStringList offered;
    dialog.ChooseName = [&offered](quint32, const QStringList& Names, int& Index, QPoint) {
        offered = Names;
        // indexOf gives -1 for a name that is not offered, and the callback then reports a
        // cancelled choice. The second SB_AddClick takes this way, so FAddedIds keeps a single 5.
        Index = int(Names.indexOf(QStringLiteral("English norm 5")));
        return Index >= 0;
    };
    dialog.SB_AddClick();
    ASSERT_EQ(dialog.ListedIDs(), QList<quint16>{5});
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end(), [](const QString& A, const QString& B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    }));
    dialog.SB_AddClick();
    EXPECT_FALSE(offered.contains(QStringLiteral("English norm 5")))
        << "an added language is not offered again";
    EXPECT_EQ(dialog.FAddedIds, QList<quint16>{5});

    // Duplicate and default act on the dictionary only when applied.
    dialog.Lbx_DicLanguages->setCurrentRow(0);
    ASSERT_EQ(dialog.SelectedID(), 5);
    EXPECT_TRUE(dialog.SB_Delete->isEnabled());
    // Deleting asks first; the reply must be set before the click or the removal would depend on
    // the fixture's default answer.
    Dialogs.Answer = mrYes;
    dialog.SB_DeleteClick();
    EXPECT_TRUE(Dialogs.Shown.last().contains(QStringLiteral("\"English norm 5\""))) << "2559 names it";
    EXPECT_TRUE(dialog.FAddedIds.isEmpty()) << "removing an added language forgets it";
    EXPECT_TRUE(dialog.FDeletedIDs.isEmpty());
    EXPECT_TRUE(dic.Compare_ClassIdenticalWith(before.get())) << "nothing before OK";

    // Applied: a duplicated language gets the definitions of its source.
    TYClass_DictionaryCode* sand = dic.Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
    // Gives code S a text in language 1, the source that the Duplicate action below copies to
    // language 9.
    sand->CodeDefs()->LanguageCodeDefNeeded(1)->SetLong(QStringLiteral("Sand 1"));
    TDlgSelDicLang::Apply(dic, {{TDicLanguageAction::Duplicate, 1, 9}});
    ASSERT_NE(sand->CodeDefs()->FindCodeDef(9), nullptr);
    EXPECT_EQ(sand->CodeDefs()->FindCodeDef(9)->Long(), QStringLiteral("Sand 1"));
    // Remove takes its language from To; From is unused and stays 0.
    TDlgSelDicLang::Apply(dic, {{TDicLanguageAction::Remove, 0, 9}});
    EXPECT_EQ(sand->CodeDefs()->FindCodeDef(9), nullptr);
}

TEST_F(DictionaryEditorDialogs, DuplicateAndDefaultAreAppliedOnlyAfterOK)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    // Makes 1 the default language, which is why row 0 below offers neither deletion nor setting
    // as default.
    dic->Description()->SetClassLanguage(1);
    auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("S"));
    code->SetDefaultLong(QStringLiteral("Sand"));
    // The lower case text is what tells language 5 apart from the default "Sand" when the copy is
    // checked at the end.
    code->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("sand"));
    dic->REFRESH_CodesRuntimes();
    const QuarvoPtr<TY_Quarvo> before = dic->CreateCopy();
    TDlgSelDicLang dialog;
    dialog.SetupEdits(*dic, QPoint(), true);
    ASSERT_EQ(dialog.ListedIDs(), (QList<quint16>{1, 5}));
    dialog.Lbx_DicLanguages->setCurrentRow(0);
    EXPECT_FALSE(dialog.SB_Delete->isEnabled()) << "the default language stays";
    EXPECT_FALSE(dialog.spd_SetDefault->isEnabled());
    // Row 1 is language 5, the source of the copy; the callback picks the target, French norm,
    // which has ID 6.
    dialog.Lbx_DicLanguages->setCurrentRow(1);
    dialog.ChooseName = [](quint32, const QStringList& Names, int& Index, QPoint) {
        Index = int(Names.indexOf(QStringLiteral("French norm")));
        return Index >= 0;
    };
    dialog.spd_CopyClick();
    EXPECT_EQ(dialog.ListedIDs(), (QList<quint16>{1, 5, 6}));
    // Selects language 5 again, so that it becomes the default wherever the copy left the
    // selection.
    dialog.Lbx_DicLanguages->setCurrentRow(1);
    EXPECT_TRUE(dialog.spd_SetDefault->isEnabled());
    dialog.spd_SetDefaultClick();
    EXPECT_TRUE(dic->Compare_ClassIdenticalWith(before.get())) << "the dialog changed the dictionary";

    // Plays back the two recorded actions in click order: duplicate 5 to 6, then make 5 the
    // default. Language 6 therefore holds "sand".
    TDlgSelDicLang::Apply(*dic, dialog.FActions);
    EXPECT_EQ(dic->DefaultLanguage(), 5);
    ASSERT_NE(code->CodeDefs()->FindCodeDef(6), nullptr);
    EXPECT_EQ(code->CodeDefs()->FindCodeDef(6)->Long(), QStringLiteral("sand"));
}

TEST_F(DictionaryEditorDialogs, CodeTypesRefuseATypeTwice)
{
    TYClass_Dictionary& dic = Soils();
    // The dictionary's parameters tie type IDs to names: the picker returns a name, while the
    // code's lists hold IDs, here 4 for Number and 5 for Percent.
    for (quint32 id : {4u, 5u}) {
        auto* type = dic.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        type->SetTypeID(id);
        type->SetTypeName(id == 4 ? QStringLiteral("Number") : QStringLiteral("Percent"));
    }
    auto types = TY_Quarvo::CreateRoot<TYClass_DictionaryCodeTypes>();
    types->Types()->AddID(4);
    TDLG_DicEdit_CodeTypes dialog;
    dialog.Prepare(dic, QStringLiteral("S"), *types);
    EXPECT_EQ(dialog.windowTitle(), GetResString(2675) + QStringLiteral(" : S"));
    ASSERT_EQ(dialog.ListTexts(0).size(), 1);
    QString choice = QStringLiteral("Number");
    // Captures choice by reference, so assigning choice later changes what the next PlusClick
    // picks.
    dialog.ChooseType = [&choice](const QStringList&, QString& Name) {
        Name = choice;
        return true;
    };
    // Number is ID 4, already in the list of types, so message 2812 appears and the change flag
    // stays false.
    dialog.PlusClick(0);
    EXPECT_FALSE(dialog.CTypesChange);
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(GetResString(2812)));
    choice = QStringLiteral("Percent");
    // List 2 holds the attributes; Percent goes in there as ID 5.
    dialog.PlusClick(2);
    EXPECT_TRUE(dialog.CTypesChange);
    EXPECT_EQ(dialog.CTypes->Attributes()->IDs(), QList<quint32>{5});
    dialog.ViewTyp->setCurrentRow(0);
    dialog.MinusClick(0);
    EXPECT_EQ(dialog.CTypes->Types()->Count(), 0);
    EXPECT_EQ(types->Types()->IDs(), QList<quint32>{4}) << "the caller's types stay until it takes the copy";

    // Without code change the lists show and stay.
    dic.Description()->SetOption(dico_NoCodeChange, true);
    TDLG_DicEdit_CodeTypes fixed;
    fixed.Prepare(dic, QStringLiteral("S"), *types);
    EXPECT_FALSE(fixed.BtTypPlus->isEnabled());
    EXPECT_FALSE(fixed.BtAttMin->isEnabled());
    EXPECT_EQ(fixed.ListTexts(0).size(), 1);
    fixed.ChooseType = dialog.ChooseType;
    // Calls the handler directly, past the disabled button. Percent is not yet among these
    // attributes, so only the dictionary's option can refuse it, not the check for duplicates.
    fixed.PlusClick(2);
    EXPECT_FALSE(fixed.CTypesChange);
}

TEST_F(DictionaryEditorDialogs, SignDialogSecondSignRules)
{
    TCodeEditSign sign;
    sign.SignTab = QStringLiteral("QUARDEF");
    sign.SignNr1 = 2;
    sign.SignNr2 = 3;
    sign.PenCol = 0;
    // Stored colours keep red in the low byte, so this is red FF, green E0, blue 80. Pen and
    // background both match the sign's own, which makes Prepare select the standard pattern mode.
    sign.BackCol = 0x80E0FF;  // sign 2's own background
    TDlgWbSigParam dialog;
    dialog.Prepare(sign, QStringLiteral("Fill"), false, false, false);
    EXPECT_TRUE(dialog.RBFCDef->isChecked()) << "the sign's own colours";
    EXPECT_FALSE(dialog.SColorBox->isEnabled());
    EXPECT_TRUE(dialog.BtHelp->isHidden());
    EXPECT_TRUE(dialog.RBSign2->isEnabled());
    EXPECT_TRUE(dialog.PNSignDesc->isHidden());

    // A first sign of the additional kind takes no second one.
    const int dots = QuarvoSgnReg()->GetSignIndexByNumber(QStringLiteral("QUARDEF"), 20);
    // Choosing sign 20 as the first sign resets SignNr2 from 3 to 0 and locks the second button.
    dialog.SignBoxChange(dots);
    EXPECT_EQ(dialog.WorkDP.SignNr1, 20);
    EXPECT_EQ(dialog.WorkDP.SignNr2, 0);
    EXPECT_FALSE(dialog.RBSign2->isEnabled());

    // No first sign: the second goes on OK.
    dialog.SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(QStringLiteral("QUARDEF"), 3));
    // The checked button decides which sign a pick replaces, so the next SignBoxChange writes
    // SignNr2.
    dialog.RBSign2->setChecked(true);
    dialog.SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(QStringLiteral("QUARDEF"), 4));
    EXPECT_EQ(dialog.WorkDP.SignNr2, 4);
    // Set directly in the working copy to reach a second sign without a first, which TryAccept has
    // to clear up.
    dialog.WorkDP.SignNr1 = 0;
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.WorkDP.SignNr2, 0);

    // Background colour from the colour dialog.
    dialog.ColourModeClick(1);
    EXPECT_TRUE(dialog.SColorBox->isEnabled());
    dialog.ChooseColour = [](quint32& Colour) {
        Colour = 0x123456;
        return true;
    };
    // In background mode the chosen colour goes to BackCol.
    dialog.SBtnMoreClick();
    EXPECT_EQ(dialog.WorkDP.BackCol, 0x123456u);
}

TEST_F(DictionaryEditorDialogs, SignTableThatDoesNotLoadKeepsTheOldOne)
{
    TCodeEditSign sign;
    sign.SignTab = QStringLiteral("QUARDEF");
    sign.SignNr1 = 2;
    TDlgWbSigParam dialog;
    // With the sign tables shown, the panel for combining two signs is hidden.
    dialog.Prepare(sign, QStringLiteral("Fill"), true, true, true);
    EXPECT_TRUE(dialog.CBSignTabs->isEnabled());
    EXPECT_TRUE(dialog.PNSignCombi->isHidden());
    // The exception reaches the caller, yet table, sign number and combo text must all be back at
    // the previous table afterwards.
    EXPECT_THROW(dialog.CBSignTabsChange(QStringLiteral("NOSUCH")), std::exception);
    EXPECT_EQ(dialog.WorkDP.SignTab, QStringLiteral("QUARDEF"));
    EXPECT_EQ(dialog.WorkDP.SignNr1, 2);
    EXPECT_EQ(dialog.CBSignTabs->currentText(), QStringLiteral("QUARDEF"));
}

TEST_F(DictionaryEditorDialogs, TreeDialogShowsTheTreeAndEditsOnlyWhenAllowed)
{
    TYClass_Dictionary& dic = Soils();
    TYClass_DictionaryTreeNode* root = dic.RootNode();
    root->SetNodeName(QStringLiteral("Soils"));
    TYClass_DictionaryTreeNode* coarse = root->AddChildNode(dicttn_class, QStringLiteral("Coarse"));
    coarse->AddChildNode(dicttn_code, QStringLiteral("G"));
    coarse->AddChildNode(dicttn_code, QStringLiteral("S"));
    TShowDicTree dialog;
    dialog.Prepare(dic, true);
    EXPECT_TRUE(dialog.BTEdit->isEnabled());
    ASSERT_GE(dialog.DictionaryView->topLevelItemCount(), 1);
    QStringList texts;
    // A std::function because the lambda calls itself for the children; codes sit below the class
    // node, not at the top level.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* Item) {
        texts << Item->text(0);
        for (int i = 0; i < Item->childCount(); ++i)
            walk(Item->child(i));
    };
    for (int i = 0; i < dialog.DictionaryView->topLevelItemCount(); ++i)
        walk(dialog.DictionaryView->topLevelItem(i));
    EXPECT_TRUE(texts.contains(QStringLiteral("G"))) << texts.join(u'|').toStdString();
    // A property dialog that ends without OK must not mark the dictionary as changed.
    dialog.EditRoot = [](TY_Quarvo*, const QString&) { return false; };
    dialog.BTEditClick();
    EXPECT_FALSE(dialog.DicChanged);
    dialog.EditRoot = [](TY_Quarvo*, const QString&) { return true; };
    dialog.BTEditClick();
    EXPECT_TRUE(dialog.DicChanged);

    dic.Description()->SetOption(dico_NoCodeChange, true);
    TShowDicTree fixed;
    // MayEdit is true here, so the button is disabled by dico_NoCodeChange alone.
    fixed.Prepare(dic, true);
    EXPECT_FALSE(fixed.BTEdit->isEnabled());
}

TEST_F(DictionaryEditorDialogs, UsageDialogNamesTheDictionary)
{
    TDlgShowDictionaryUsage dialog;
    dialog.Prepare(Item());
    EXPECT_EQ(dialog.LBName->text(), GetResString(5832) + QStringLiteral(": Demo soils (SEP3)"));
    EXPECT_EQ(dialog.windowTitle(), GetResString(4129));
    EXPECT_EQ(dialog.ButtonClose->text(), GetResString(3195));

    // The demo's borehole type keeps its soils in the layer table.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    AddQuarvoDemoObjectType(*defs);
    TDlgShowDictionaryUsage used;
    // A null description means the program's own, while the object types come from the local
    // definitions instead of the program's.
    used.Prepare(Item(), nullptr, defs.get());
    // Stops the test here if the count is wrong, since topLevelItem(0) would give null on an empty
    // tree.
    ASSERT_EQ(used.UsageTree->topLevelItemCount(), 1);
    QTreeWidgetItem* type = used.UsageTree->topLevelItem(0);
    EXPECT_EQ(type->text(1), QuarvoDemoObjectType);
    EXPECT_GE(type->childCount(), 1);
    EXPECT_TRUE(type->isExpanded());
}

}  // namespace
