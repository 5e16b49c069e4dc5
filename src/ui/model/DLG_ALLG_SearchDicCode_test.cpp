/*
 * Checks the code search from outside: the tests fill the dialog's public fields, work its widgets
 * by object name and read the visible texts, labels and result. Most state is reached through the
 * fixture's Open, which sets a dialog up without showing it. The functions that run the dialog
 * modally are driven by a callback, registered beforehand, that plays the user and closes the
 * dialog. Search mode, full-text switch and size are shared by the whole process, so a test that
 * depends on one sets it before opening.
 */
#include "ui/model/DLG_ALLG_SearchDicCode.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QUrlQuery>

namespace {

using namespace ModelEditorsTest;

// Helper belongs to the fixture, so it outlives the dialogs a test opens, which keep a plain
// pointer to it. Each test starts with a new one, but cases looped within a test share it and must
// set its options anew.
class CodeSearchTest : public TModelEditorsFixture {
protected:
    // A dialog over the dictionary, set up as on its first show.
    std::unique_ptr<TDlgSearchCode> Open(TYClass_Dictionary* Dic, const QString& Codes = QString())
    {
        auto dialog = std::make_unique<TDlgSearchCode>();
        dialog->TheDic = Dic;
        dialog->TheCodes = Codes;
        dialog->QueryHelper = &Helper;
        // Setup comes after the fields are filled, and it stands in for the first show: the lists
        // and the preselected code can be read as soon as Open returns.
        dialog->Setup();
        return dialog;
    }
    static void Type(TDlgSearchCode& Dialog, const QString& Text)
    {
        // Replaces the whole text and filters within the call, so the visible texts can be
        // compared on the next line without running an event loop.
        Dialog.findChild<QLineEdit*>(QStringLiteral("LBEdit"))->setText(Text);
    }
    TDictionaryQueryHelper Helper;
};

TEST_F(CodeSearchTest, FullTextSearchFindsAnyPartStartsWithOnlyTheBeginning)
{
    auto dic = Make({{"A", "Abc"}, {"C", "cab"}, {"X", "xyz"}});
    auto dialog = Open(dic.get());
    EXPECT_EQ(dialog->VisibleTexts(), (QStringList{"Abc", "cab", "xyz"}));
    Type(*dialog, QStringLiteral("ab"));
    EXPECT_EQ(dialog->VisibleTexts(), (QStringList{"Abc", "cab"}));
    // The text "ab" stays in the field. Switching full text off filters again at once and drops
    // "cab", which has "ab" only at its end.
    dialog->findChild<QCheckBox*>(QStringLiteral("CBFull"))->setChecked(false);
    EXPECT_EQ(dialog->VisibleTexts(), QStringList{"Abc"});
    EXPECT_FALSE(DictionarySearchFullText());
    // The code list, searched by code.
    dialog->findChild<QRadioButton*>(QStringLiteral("RBCode"))->setChecked(true);
    // Full text is still off, so "c" is matched against the beginning of the codes A, C and X,
    // without regard to case.
    Type(*dialog, QStringLiteral("c"));
    EXPECT_EQ(dialog->VisibleTexts(), QStringList{"C"});
    EXPECT_EQ(DictionarySearchMode(), dlk_Codes);
}

TEST_F(CodeSearchTest, ListIsCollatedAndEqualLongTextsCarryTheirCode)
{
    // Given out of order on purpose. A2 and A3 share the long text "apple": the first keeps it
    // plain and the second is shown as "apple [A3]", so the two rows can be told apart.
    auto dic =
        Make({{"Z", "Zebra"}, {"B", "b"}, {"A2", "apple"}, {"AU", "Äpfel"}, {"A", "A"}, {"A3", "apple"}});
    auto dialog = Open(dic.get());
    // Not the code-point order "A Zebra apple b Äpfel": the alphabet's, in
    // which "Ä" stands with "a" ("Äpfel" before "apple" as "f" before "p").
    EXPECT_EQ(dialog->VisibleTexts(), (QStringList{"A", "Äpfel", "apple", "apple [A3]", "b", "Zebra"}));
}

TEST_F(CodeSearchTest, StandardTextSearchOnlyWithUniqueStandardTexts)
{
    struct Case {
        const char* Name;
        std::vector<TCodeLine> Codes;
        bool Offered;
    };
    const Case cases[] = {
        {"unique", {{"A", "a", "N1"}, {"B", "b", "N2"}}, true},
        {"two equal", {{"A", "a", "N1"}, {"B", "b", "N1"}}, false},
        {"none", {{"A", "a"}, {"B", "b"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set anew for each case, because opening the dialog on a dictionary that cannot offer
        // this search writes the text search back into the shared setting.
        SetDictionarySearchMode(dlk_NormTexts);
        auto dic = Make(c.Codes);
        auto dialog = Open(dic.get());
        EXPECT_EQ(dialog->CanShowNorm, c.Offered);
        EXPECT_EQ(dialog->findChild<QRadioButton*>(QStringLiteral("RBNorm"))->isEnabled(), c.Offered);
        // A remembered standard-text search falls back to the text search.
        EXPECT_EQ(DictionarySearchMode(), c.Offered ? dlk_NormTexts : dlk_LongTexts);
    }
}

TEST_F(CodeSearchTest, ResultByModeAndLongOption)
{
    auto dic = Make({{"S", "Sand", "N-S"}, {"G", "Kies", "N-G"}});
    struct Case {
        quint8 Mode;
        bool GetLong;
        const char* Result;
        const char* ResLabel;
    };
    // The result text depends on the long-text option alone, while the label beside it depends on
    // the mode: a search by text shows the code, the other two show the long text.
    const Case cases[] = {
        {dlk_LongTexts, false, "S", "S"},    {dlk_LongTexts, true, "Sand", "S"},
        {dlk_Codes, false, "S", "Sand"},     {dlk_Codes, true, "Sand", "Sand"},
        {dlk_NormTexts, false, "S", "Sand"}, {dlk_NormTexts, true, "Sand", "Sand"},
    };
    for (const Case& c : cases) {
        // Mode and option in one number, so a failure names its row: mode 1 with the long-text
        // option reads 11.
        SCOPED_TRACE(int(c.Mode) * 10 + c.GetLong);
        SetDictionarySearchMode(c.Mode);
        // The sido_ constants are bit positions, not masks, so each has to be shifted into place.
        Helper.SIDOptions = c.GetLong ? TSIDOptions(1u << sido_GetLong) : TSIDOptions(0);
        // Opening with "S" selects that code, so the result stands without a click.
        auto dialog = Open(dic.get(), QStringLiteral("S"));
        EXPECT_EQ(dialog->FResCode, QStringLiteral("S"));
        EXPECT_EQ(dialog->ResString, QString::fromUtf8(c.Result));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("ResLabel"))->text(),
                  QString::fromUtf8(c.ResLabel));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("DinLabel"))->text(), QStringLiteral("N-S"));
    }
}

TEST_F(CodeSearchTest, MultiCodeChoiceJoinsCodesAndRefusesRepeatsInUniqueDictionaries)
{
    auto dic = Make({{"S", "Sand"}, {"G", "Kies"}}, 1u << dico_UniqueCodeInput);
    Helper.SIDOptions = TSIDOptions((1u << sido_GetLong) | (1u << sido_EditMultiLong));
    RecordingDialogs messages;
    {
        // Nothing chosen: "Apply" gives an empty code list.
        auto dialog = Open(dic.get());
        // With several codes allowed, an empty choice is a valid answer, unlike in the single
        // search, where applying without a choice is refused.
        ASSERT_TRUE(dialog->TryAccept());
        EXPECT_EQ(dialog->ResString, QString());
    }
    // The list is split at the comma and trimmed. "G" is a known code and appears by its long text
    // "Kies", while "typed" is no code and stays as it was written.
    auto dialog = Open(dic.get(), QStringLiteral("G, typed"));
    auto* choice = dialog->findChild<QListWidget*>(QStringLiteral("LBSel"));
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->item(0)->text(), QStringLiteral("Kies"));
    EXPECT_EQ(choice->item(1)->text(), QStringLiteral("typed"));
    Type(*dialog, QStringLiteral("sand"));
    // Filtering down to a single row does not choose it. The plus button needs a current row.
    dialog->AddChoice();
    EXPECT_EQ(choice->count(), 2) << "nothing chosen, nothing added";
    auto* list = dialog->findChild<QListView*>(QStringLiteral("LBKlar"));
    list->setCurrentIndex(list->model()->index(0, 0));
    dialog->AddChoice();
    // The second attempt to add the same code is refused with one message that names 'Sand', so
    // the count ends at 3 and not at 4.
    dialog->AddChoice();
    EXPECT_EQ(choice->count(), 3);
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.first().contains(QStringLiteral("'Sand'")))
        << messages.Shown.first().toStdString();
    ASSERT_TRUE(dialog->TryAccept());
    // The typed part has no code and is left out.
    EXPECT_EQ(dialog->ResString, QStringLiteral("G,S"));
}

TEST_F(CodeSearchTest, TreeFilterKeepsTheWayToMatchesAndTheListHintShowsThePath)
{
    auto dic = Make({{"S", "Sand"}, {"G", "Kies"}, {"T", "Ton"}});
    TYClass_DictionaryTreeNode* root = dic->RootNode();
    ASSERT_NE(root, nullptr);
    root->SetNodeName(QStringLiteral("Test"));
    TYClass_DictionaryTreeNode* coarse =
        root->AddChildNode(dicttn_class, QStringLiteral("Coarse"), QString());
    // A code node may have children of its own. S is therefore both a possible match and the way
    // to G, which the two filters below tell apart.
    TYClass_DictionaryTreeNode* s = coarse->AddChildNode(dicttn_code, QStringLiteral("S"));
    s->AddChildNode(dicttn_code, QStringLiteral("G"));
    root->AddChildNode(dicttn_class, QStringLiteral("Fine"), QString())
        ->AddChildNode(dicttn_code, QStringLiteral("T"));
    root->AddChildNode(dicttn_class, QStringLiteral("Empty"), QString());
    auto dialog = Open(dic.get());
    ASSERT_TRUE(dialog->CanShowTree());
    dialog->SetTreeView(true);
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("DictionaryView"));
    // Reads the view's filtered model afresh at each call and writes a dot per level, so "...G" is
    // a node three levels below the root.
    auto shown = [view] {
        QStringList out;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int level) {
            for (int r = 0; r < view->model()->rowCount(parent); ++r) {
                const QModelIndex i = view->model()->index(r, 0, parent);
                out << QString(level, u'.') + i.data().toString();
                walk(i, level + 1);
            }
        };
        walk(QModelIndex(), 0);
        return out;
    };
    const QStringList all = shown();
    // Without a filter all seven nodes show: Test, Coarse, S, G, Fine, T and Empty, the last
    // although it holds no code.
    EXPECT_EQ(all.size(), 7) << all.join(u' ').toStdString();
    // "Kies" matches G below S: S stays as its way, "Fine" and "Empty" go.
    Type(*dialog, QStringLiteral("kies"));
    EXPECT_EQ(shown(), (QStringList{"Test", ".Coarse", "..S", "...G"}));
    // S matches itself although its child does not.
    Type(*dialog, QStringLiteral("sand"));
    EXPECT_EQ(shown(), (QStringList{"Test", ".Coarse", "..S"}));
    // Choosing in the tree: the node's code; Apply needs a code node.
    dialog->SetTreeView(false);
    // Clearing the search brings all three codes back, which the lookup of "Kies" in the list
    // needs further down.
    Type(*dialog, QString());
    dialog->SetTreeView(true);
    // The first row is the root, a class node without a code, so there is nothing to apply.
    view->setCurrentIndex(view->model()->index(0, 0));
    EXPECT_FALSE(dialog->TryAccept());
    // The hint of the list's entry: its path, three blanks per level.
    dialog->SetTreeView(false);
    // PathHint counts visible rows, so the row is taken from the texts the list shows at that
    // moment and not from the order of the dictionary.
    const int kies = int(dialog->VisibleTexts().indexOf(QStringLiteral("Kies")));
    EXPECT_EQ(dialog->PathHint(kies), QStringLiteral("Test\n   Coarse\n      S - Sand\n         G - Kies"));
}

TEST_F(CodeSearchTest, QueryWritesBackByInputTypeAndCancelChangesNothing)
{
    auto dic = Make({{"S", "Sand"}, {"G", "Kies"}}, 0, QStringLiteral(","));
    struct Case {
        TVAL_InpFldType Type;
        const char* Edit;
        const char* Field;
        int SelStart;
        bool Apply;
        const char* ExpectEdit;
        const char* ExpectField;
    };
    // Edit text and field data part in the TVQK_Single row: the edit shows "Sand" while the field
    // stores "S". In the TVQC_Multi rows the cursor stands behind "G", so the new code follows it
    // after the separator.
    const Case cases[] = {
        {TVQC_Single, "", "", 0, true, "S", "S"},
        {TVQK_Single, "Kies", "G", 4, true, "Sand", "S"},
        {TVQC_Multi, "G", "G", 1, true, "G,S", "G,S"},
        {TVQC_Multi, "G", "G", 1, false, "G", "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type) * 10 + c.Apply);
        // A new query for each case, because the call writes its result into it.
        TDictionaryQueryHelper query;
        query.InpFldType = c.Type;
        query.EditText = QString::fromUtf8(c.Edit);
        query.FieldData = QString::fromUtf8(c.Field);
        query.EditSelStart = c.SelStart;
        const bool apply = c.Apply;
        // Registered before the query, which blocks in its modal loop until the dialog closes.
        // Both ways through the callback, reject and the OK button, end that loop.
        WidgetTest::WhenModal([apply](QWidget* modal) {
            auto* dialog = qobject_cast<TDlgSearchCode*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("LBEdit"));
            // Real key events, in contrast to the setText of Type. "san" leaves "Sand" as the
            // single row, since "Kies" does not contain it.
            QTest::keyClicks(edit, QStringLiteral("san"));
            if (!apply) {
                dialog->reject();
                return;
            }
            auto* list = dialog->findChild<QListView*>(QStringLiteral("LBKlar"));
            ASSERT_EQ(list->model()->rowCount(), 1);
            list->setCurrentIndex(list->model()->index(0, 0));
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        EXPECT_EQ(QueryDictionaryCode(dic.get(), query), c.Apply);
        EXPECT_EQ(query.EditText, QString::fromUtf8(c.ExpectEdit));
        EXPECT_EQ(query.FieldData, QString::fromUtf8(c.ExpectField));
        // The cursor position is compared after a cancel alone, where it must be untouched. An
        // accepted choice may move it.
        if (!c.Apply) EXPECT_EQ(query.EditSelStart, c.SelStart);
    }
}

TEST_F(CodeSearchTest, SettingsOutliveTheDialog)
{
    auto dic = Make({{"S", "Sand"}});
    {
        auto dialog = Open(dic.get());
        dialog->findChild<QRadioButton*>(QStringLiteral("RBCode"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("CBFull"))->setChecked(false);
        dialog->resize(700, 640);
        // done is what keeps the size. It is called directly because the dialog was never run, and
        // the rejected result shows that a cancel keeps the size as well.
        dialog->done(QDialog::Rejected);
    }
    auto dialog = Open(dic.get());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("RBCode"))->isChecked());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("CBFull"))->isChecked());
    EXPECT_EQ(DictionarySearchDialogSize(), QSize(700, 640));
    // Puts the size back, since the setting lives on for the tests that follow in the same
    // process.
    SetDictionarySearchDialogSize(QSize(550, 550));
}

TEST_F(CodeSearchTest, EmptyClassRestrictionAndMissingDictionaryAreReported)
{
    RecordingDialogs messages;
    auto dic = Make({{"S", "Sand"}});
    // A class that the dictionary does not have leaves no code to offer, so the list is empty
    // instead of falling back to all codes.
    Helper.Restriction.ClassNodes = QStringLiteral("nosuchclass");
    auto dialog = Open(dic.get());
    EXPECT_TRUE(dialog->VisibleTexts().isEmpty());
    EXPECT_FALSE(dialog->TryAccept());
    // One message in all for opening the dialog and for the refused apply together.
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.first().contains(QStringLiteral("'Test'")))
        << messages.Shown.first().toStdString();

    QLineEdit edit;
    edit.setText(QStringLiteral("G"));
    // Without a dictionary no dialog opens, so no modal callback is needed. The message is
    // recorded as title, type and text joined by "|", and the edit keeps its "G".
    AppendDictionaryCode(nullptr, &edit);
    ASSERT_EQ(messages.Shown.size(), 2);
    EXPECT_EQ(
        messages.Shown.last(),
        QStringLiteral("%1|%2|%3").arg(GetResString(4084)).arg(int(mtInformation)).arg(GetResString(2737)));
    EXPECT_EQ(edit.text(), QStringLiteral("G"));
}

TEST_F(CodeSearchTest, AppendAddsTheChosenCodeAfterAComma)
{
    auto dic = Make({{"S", "Sand"}, {"G", "Kies"}});
    QLineEdit edit;
    edit.setText(QStringLiteral("G"));
    // Must be in place before AppendDictionaryCode, which does not return until the dialog is
    // closed.
    WidgetTest::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgSearchCode*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("LBEdit")), QStringLiteral("sand"));
        auto* list = dialog->findChild<QListView*>(QStringLiteral("LBKlar"));
        list->setCurrentIndex(list->model()->index(0, 0));
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    AppendDictionaryCode(dic.get(), &edit);
    EXPECT_EQ(edit.text(), QStringLiteral("G,S"));
}

}  // namespace

namespace {

TEST_F(CodeSearchTest, InformationLinkIsEncodedAndOnlyForWebAddresses)
{
    // Left unencoded, the "&" would end the value and the "#" would start the fragment of the
    // address. The decoded value and the count of two query items below show that both were
    // encoded.
    auto dic = Make({{"S&T #1", "Sand"}});
    QuarvoPtr<TYClass_DictionaryRegistration> registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    TYClass_DictionaryRegistrationItem* item = registration->AddRegistrationItem(
        QStringLiteral("TEST"), QStringLiteral("Test"), QString(), 0, 1, QString());
    ASSERT_NE(item->DictionaryRegistrationItemLocal(), nullptr);
    TYClass_DRIL_LinkInfo* link = item->DictionaryRegistrationItemLocal()->DRIL_LinkInfo();
    ASSERT_NE(link, nullptr);
    link->SetUseLinkInfo(true);
    // The registration is global and set as a plain pointer, while this test owns the object. The
    // previous one is put back at the end, before the local one is destroyed. The assertions stand
    // before the switch, so a failing one leaves the global value alone.
    TYClass_DictionaryRegistration* previous = QuarvoGlobalDictionaryRegistration();
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    struct Case {
        const char* Base;
        bool Shown;
    };
    for (const Case c :
         {Case{"https://codes.example/", true}, Case{"file:///usr/bin/", false}, Case{"/usr/bin/", false}}) {
        SCOPED_TRACE(c.Base);
        link->SetLinkInfoBaseURL(QString::fromLatin1(c.Base));
        auto dialog = Open(dic.get(), QStringLiteral("S&T #1"));
        // The dialog is not shown, so isVisible would be false in every case. isVisibleTo asks
        // whether the label would appear together with the dialog.
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lbl_Link"))->isVisibleTo(dialog.get()), c.Shown);
        if (!c.Shown) {
            EXPECT_TRUE(dialog->LinkUrl().isEmpty());
            continue;
        }
        const QUrl url = dialog->LinkUrl();
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("Code"), QUrl::FullyDecoded), QStringLiteral("S&T #1"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("Dictionary")), QStringLiteral("TEST"));
        EXPECT_EQ(query.queryItems().size(), 2);
    }
    SetQuarvoGlobalDictionaryRegistration(previous);
}

}  // namespace

namespace {

TEST_F(CodeSearchTest, WithoutADictionaryTheDialogIsEmptyAndOnlyCancels)
{
    TDictionaryQueryHelper query;
    query.InpFldType = TVQC_Single;
    query.EditText = QStringLiteral("X");
    query.FieldData = QStringLiteral("X");
    WidgetTest::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgSearchCode*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->VisibleTexts().isEmpty());
        EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("LabelCode"))->text().isEmpty());
        // The click finds no choice and leaves the dialog running, which the next check confirms.
        // The click on Cancel is then needed to end the modal loop.
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "Apply without a choice keeps it open";
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    });
    // The typed "X" must survive in the edit as well as in the field, because a cancelled search
    // writes nothing back.
    EXPECT_FALSE(QueryDictionaryCode(nullptr, query));
    EXPECT_EQ(query.EditText, QStringLiteral("X"));
    EXPECT_EQ(query.FieldData, QStringLiteral("X"));
}

}  // namespace
