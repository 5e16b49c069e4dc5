/*
 * Drives the SEP3 dialog through its two setup calls, SetupSyntax and SetupCodeTree, without
 * running it as a modal window. A fixture supplies a small dictionary, a lookup that finds it and
 * a valid info whose field names it. The tests set a content, build a dialog on a lookup, call one
 * setup method and read the child widgets by object name. SetupSyntax also writes its result back
 * into the valid info, so the error fields are checked there as well.
 */
#include "ui/model/DLG_BaseEdit_Sep3Quarvo.h"

#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

namespace {

using namespace ModelEditorsTest;

// The descriptor S3PETRO ties the parts together: the dialog gets only the lookup and finds the
// dictionary by the name in InFieldDictionary. Whoever renames one has to rename the other.
class Sep3DialogTest : public TModelEditorsFixture {
protected:
    Sep3DialogTest()
    {
        Dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}, {"u", "schluffig"}}, 1u << dico_IsSEP3,
                   QStringLiteral(",-()"));
        Dic->Description()->SetDescriptor(QStringLiteral("S3PETRO"));
        Lookup.Add(Dic.get());
        Info.InFieldDictionary = QStringLiteral("S3PETRO");
        Info.InFieldLongName = QStringLiteral("Petrography");
        Info.InFieldMaxLen = 10;
    }
    static QStringList Nodes(const QTreeWidget& View)
    {
        QStringList out;
        // The iterator wants a non-const tree, hence the cast; nothing is changed. It visits all
        // levels, a parent before its children, so nested nodes are listed too.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&View)); *it; ++it)
            out << (*it)->text(0);
        return out;
    }
    // Stands before Lookup because members are destroyed in reverse order: the list that was given
    // the raw pointer goes first, then the dictionary.
    QuarvoPtr<TYClass_Dictionary> Dic;
    TDictionaryListLookup Lookup;
    TTY_ValidInfo Info;
};

// The content has 10 characters and the added x makes 11, against a maximum of 10. The whole
// content then counts as the error, start 0 and length 11, and the tree stays empty.
TEST_F(Sep3DialogTest, ContentOverTheMaximumIsNotParsed)
{
    Info.InLayerFieldData = QStringLiteral("mS,fS,mS,u");
    Info.InLayerFieldData += u'x';  // one character over the maximum
    // A leftover position that the length check has to overwrite with 0.
    Info.ErrorStart = 3;
    TDLG_Sep3Quarvo dialog(&Lookup);
    dialog.SetupSyntax(Info, false);
    EXPECT_EQ(Info.ErrorNumber, 8894);
    EXPECT_EQ(Info.ErrorStart, 0);
    EXPECT_EQ(Info.ErrorLength, 11);
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TV"));
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.findChild<QListWidget*>(QStringLiteral("LBCodes"))->isVisibleTo(&dialog));
    const QString message = dialog.findChild<QLabel*>(QStringLiteral("LSyn1"))->text();
    EXPECT_TRUE(message.contains(QStringLiteral("10"))) << message.toStdString();
    EXPECT_EQ(dialog.windowTitle(), GetResString(1635) + QStringLiteral(" : Petrography"));
}

TEST_F(Sep3DialogTest, FailedCheckShowsTheParsedTreeWithTheErrorAndNoListForSoilMapping)
{
    for (bool ka4 : {false, true}) {
        SCOPED_TRACE(ka4);
        // The second comma follows the first directly, so the check fails after mS. The part
        // before the error must still appear in the tree.
        Info.InLayerFieldData = QStringLiteral("mS,,fS");
        TDLG_Sep3Quarvo dialog(&Lookup);
        dialog.SetupSyntax(Info, ka4);
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TV"));
        EXPECT_GT(tree->topLevelItemCount(), 0);
        EXPECT_TRUE(Nodes(*tree).contains(QStringLiteral("mS"))) << Nodes(*tree).join(u' ').toStdString();
        EXPECT_NE(Info.ErrorNumber, 0);
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("LSyn1"))->text().isEmpty());
        if (ka4)
            EXPECT_FALSE(dialog.findChild<QListWidget*>(QStringLiteral("LBCodes"))->isVisibleTo(&dialog));
    }
}

TEST_F(Sep3DialogTest, CodeTreeShowsTheTranslationAndAHintIsComputedOncePerNode)
{
    TDLG_Sep3Quarvo dialog(&Lookup);
    dialog.SetupCodeTree(*Dic, QStringLiteral("mS,fS"));
    EXPECT_EQ(dialog.windowTitle(), GetResString(4048));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Lf"))->text(), GetResString(1798));
    const QString text = dialog.findChild<QLabel*>(QStringLiteral("LSyn1"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Mittelsand"))) << text.toStdString();
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TV"));
    QTreeWidgetItem* ms = nullptr;
    // Keeps the node itself and not its text, because the hint is remembered per tree item.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == QLatin1String("mS")) ms = *it;
    ASSERT_NE(ms, nullptr) << Nodes(*tree).join(u' ').toStdString();
    EXPECT_EQ(dialog.NodeHint(ms), QStringLiteral("Mittelsand"));
    // The second request for the same node must be answered from the remembered text, so the
    // counter stays at 1.
    dialog.NodeHint(ms);
    EXPECT_EQ(dialog.HintComputations(), 1);
}

// Main components (type 1) with transition 10 between the sands only: a
// transition to gravel is refused and the dialog lists the codes allowed.
TEST_F(Sep3DialogTest, TransitionErrorListsTheAllowedCodesExceptForSoilMapping)
{
    // Has the same descriptor as the fixture's dictionary, so Info needs no change; the local
    // lookup decides that this one is found.
    auto petro = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}, {"gS", "Grobsand"}, {"G", "Kies"}, {"u"}},
                      1u << dico_IsSEP3, QStringLiteral(",;()-"));
    petro->Description()->SetDescriptor(QStringLiteral("S3PETRO"));
    for (const auto& [id, name, option] :
         {std::tuple{1u, "Haupt", SEP3Type::OptionMainComponent}, std::tuple{2u, "Attribut", 0u}}) {
        auto* t = petro->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(id);
        t->SetTypeName(QString::fromLatin1(name));
        t->SetTypeOption(option);
    }
    // Gives one code exactly the ids passed, whatever it held before, by emptying its lists first.
    // The code must be among those given to Make, because the search result is used at once.
    auto types = [&](const char* Code, QList<quint32> Types, QList<quint32> Transitions) {
        auto* codeTypes = petro->Codes()->SEARCH_SearchCode(QString::fromLatin1(Code), false)->CodeTypes();
        codeTypes->Types()->Clear();
        codeTypes->Transitions()->Clear();
        codeTypes->Attributes()->Clear();
        for (quint32 id : Types)
            codeTypes->Types()->AddID(id);
        for (quint32 id : Transitions)
            codeTypes->Transitions()->AddID(id);
    };
    for (const char* c : {"mS", "fS", "gS"})
        types(c, {1}, {10});
    // Gravel is a main component like the sands but has transition 11 where they have 10. With
    // nothing in common, mS-G fails at G.
    types("G", {1}, {11});
    types("u", {2}, {});
    TDictionaryListLookup lookup;
    lookup.Add(petro.get());
    for (bool ka4 : {false, true}) {
        SCOPED_TRACE(ka4);
        Info.InLayerFieldData = QStringLiteral("mS-G");
        TDLG_Sep3Quarvo dialog(&lookup);
        dialog.SetupSyntax(Info, ka4);
        ASSERT_EQ(Info.ErrorNumber, 4018);
        auto* codes = dialog.findChild<QListWidget*>(QStringLiteral("LBCodes"));
        EXPECT_EQ(codes->isVisibleTo(&dialog), !ka4);
        if (ka4) continue;
        // The codes sharing transition 10 with mS are expected. G drops out by its 11, and u by
        // its type 2 without any transition.
        QStringList listed;
        for (int i = 0; i < codes->count(); ++i)
            listed << codes->item(i)->text();
        // The list box sorts its entries.
        EXPECT_EQ(listed, (QStringList{"fS", "gS", "mS"}));
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TV"));
        ASSERT_NE(tree->currentItem(), nullptr) << "the failing node is selected";
    }
}

}  // namespace
