/*
 * Drives the dictionary editor's model over a small real dictionary and checks both what the grid
 * shows and what reaches the dictionary. Edits go through setData as from a grid, while results
 * are often read from the dictionary's own collections, so a write that stopped in the model would
 * be noticed. The fixture's row order (codes, then the parameter, then the type parameter)
 * underlies the row numbers used in the tests. Refusals are collected through OnRefused and
 * accepted writes counted through OnChanged. Separate tests cover the filter proxy and the free
 * text functions.
 */
#include "ui/model/DictionaryEditModel.h"

#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QElapsedTimer>

namespace {

using namespace ModelEditorsTest;

class DictionaryEditModel : public TModelEditorsFixture {
protected:
    // Leaves G, S and U in rows 0 to 2, "$PLUS" in row 3 and "$TYP4" in row 4. The tests address
    // rows by these numbers, so another code or parameter here shifts them.
    DictionaryEditModel()
    {
        Dic = Make({{"S", "Sand"}, {"G", "Gravel"}, {"U", "Silt"}});
        // A second language (2) for sand only, a parameter and a type.
        Dic->Codes()->CodeAt(1)->CodeDefs()->LanguageCodeDefNeeded(2)->SetLong(QStringLiteral("Sable"));
        auto* param = Dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        param->SetParamName(QStringLiteral("$PLUS"));
        param->SetDefaultContent(QStringLiteral("and "));
        auto* type = Dic->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        type->SetTypeID(4);
        type->SetTypeName(QStringLiteral("Number"));
        Dic->REFRESH_CodesRuntimes();
        Model.SetDictionary(Dic.get(), true);
        // Connected after the dictionary is set, so Changes counts only what a test itself writes.
        Model.OnChanged = [this] { ++Changes; };
    }
    // Takes the full path of a grid edit: trimming, checks, then the write. False means refused.
    bool Set(int Row, int Column, const QString& Text)
    {
        return Model.setData(Model.index(Row, Column), Text, Qt::EditRole);
    }
    QString Cell(int Row, int Column) const { return Model.CellText(Row, Column); }
    // Reads the dictionary rather than the model's rows, to show that a change really arrived
    // there.
    QStringList CodeList() const
    {
        QStringList out;
        for (int i = 0; i < Dic->Codes()->Count(); ++i)
            out << Dic->Codes()->CodeAt(i)->Code();
        return out;
    }

    // Declared before Model because members are destroyed in reverse order: the model holds plain
    // pointers into the dictionary and must go first.
    QuarvoPtr<TYClass_Dictionary> Dic;
    TDictionaryEditModel Model;
    int Changes = 0;
};

TEST_F(DictionaryEditModel, RowsAndColumnsFollowTheDictionary)
{
    // Codes sorted (G, S, U), then the parameter, then the type parameter.
    ASSERT_EQ(Model.rowCount(), 5);
    // Code, DB-code, options and languages 1 and 2. One definition, that of sand, is enough to
    // give language 2 a column for all rows.
    ASSERT_EQ(Model.columnCount(), 5);
    EXPECT_EQ(Model.FieldName(0), QStringLiteral("CODE_INP"));
    EXPECT_EQ(Model.FieldName(2), QStringLiteral("CODE_OPT"));
    EXPECT_EQ(Model.FieldName(3), QStringLiteral("CODE_L1"));
    EXPECT_EQ(Model.FieldName(4), QStringLiteral("CODE_L2"));
    EXPECT_EQ(Model.ColumnLanguage(4), 2);
    EXPECT_EQ(Model.ColumnLanguage(0), 1) << "other columns stand for the default language";
    EXPECT_EQ(Model.Row(0).Kind, drk_Code);
    EXPECT_EQ(Model.Row(3).Kind, drk_Param);
    EXPECT_EQ(Model.Row(4).Kind, drk_TypeParam);
    EXPECT_EQ(Cell(1, 0), QStringLiteral("S"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("Sable"));
    EXPECT_EQ(Cell(0, 4), QString());
    EXPECT_EQ(Cell(3, 3), QStringLiteral("and '")) << "a trailing blank is shown with an apostrophe";
    EXPECT_EQ(Cell(4, 0), QStringLiteral("$TYP4"));
    EXPECT_EQ(Cell(4, 3), QStringLiteral("Number"));
    EXPECT_FALSE(Model.ColumnVisible(1)) << "the DB-code shows only with recoding";
    EXPECT_FALSE(Model.ColumnVisible(2));
}

TEST_F(DictionaryEditModel, TypingIntoTheFirstCellDecidesTheRowKind)
{
    // A new row typed "X" becomes a code with the long text "New code [X]".
    ASSERT_TRUE(Model.insertRows(Model.rowCount(), 1));
    const int fresh = Model.rowCount() - 1;
    // Without a kind the row has no object to write to, so its text cells stay closed until the
    // first cell is filled.
    EXPECT_FALSE(Model.flags(Model.index(fresh, 3)) & Qt::ItemIsEditable);
    ASSERT_TRUE(Set(fresh, 0, QStringLiteral("X ")));
    EXPECT_EQ(Model.Row(fresh).Kind, drk_Code);
    EXPECT_EQ(Cell(fresh, 0), QStringLiteral("X")) << "right-trimmed";
    EXPECT_EQ(Cell(fresh, 3), QStringLiteral("New code [X]"));
    EXPECT_TRUE(Dic->SEARCH_CODEExists(QStringLiteral("X")));

    // "$TYP12" on a code row: a type parameter 12 and the code gone.
    ASSERT_TRUE(Set(0, 0, QStringLiteral("$TYP12")));
    EXPECT_EQ(Model.Row(0).Kind, drk_TypeParam);
    ASSERT_NE(Dic->TypeParams()->FindParamByID(12), nullptr);
    EXPECT_EQ(Dic->TypeParams()->FindParamByID(12)->TypeName(), QStringLiteral("New parameter [$TYP12]"));
    EXPECT_FALSE(CodeList().contains(QStringLiteral("G")));

    // Another "$" text: a parameter; back to a code: the parameter is freed.
    ASSERT_TRUE(Set(fresh, 0, QStringLiteral("$MINUS")));
    EXPECT_EQ(Model.Row(fresh).Kind, drk_Param);
    EXPECT_EQ(Dic->Params()->FindParam(QStringLiteral("$MINUS"))->DefaultContent(),
              QStringLiteral("New parameter [$MINUS]"));
    EXPECT_FALSE(CodeList().contains(QStringLiteral("X")));
    ASSERT_TRUE(Set(fresh, 0, QStringLiteral("Y")));
    EXPECT_EQ(Dic->Params()->FindParam(QStringLiteral("$MINUS")), nullptr);
    EXPECT_TRUE(CodeList().contains(QStringLiteral("Y")));
    // X, $TYP12, $MINUS and Y make one change each: a kind change reports once although it removes
    // one object and adds another, and inserting the empty row reports nothing.
    EXPECT_EQ(Changes, 4);
}

TEST_F(DictionaryEditModel, CellChecksRefuseWithTheDictionaryMessages)
{
    struct Case {
        int Row, Column;
        const char* Text;
        qint32 Message;
    };
    const Case cases[] = {
        {0, 0, "S", 1771},      // another code has it
        {0, 0, "", 1770},       // empty code
        {0, 0, "A B", 1801},    // blank inside
        {0, 3, "Sand", 1772},   // another code's long text
        {0, 3, "  ", 1769},     // empty after trimming
        {3, 0, "$typ4", 1771},  // type number of another type parameter
        {3, 0, "$TYPx", 7038},  // no number after $TYP
        {4, 0, "$plus", 1771},  // parameter names compare without case
    };
    // ValidateCell writes nothing, so each case meets the untouched fixture and the order of the
    // cases does not matter.
    for (const Case& c : cases) {
        QString message;
        EXPECT_FALSE(Model.ValidateCell(c.Row, c.Column, QString::fromUtf8(c.Text), message)) << c.Text;
        // Compared with the resource text instead of a literal, so the wording of a message can
        // change without touching this test.
        EXPECT_EQ(message, GetResString(quint32(c.Message))) << c.Text;
    }
    // Codes compare with case: "g" beside "G" is a new code.
    EXPECT_TRUE(Set(2, 0, QStringLiteral("g")));
    EXPECT_EQ(CodeList(), (QStringList{"G", "S", "g"}));
    // A refused cell changes nothing and reports the message.
    QStringList refused;
    // The handler captures a local list by reference, so it may only be called while this test
    // body runs.
    Model.OnRefused = [&](const QString& Message, qint32) { refused << Message; };
    EXPECT_FALSE(Set(0, 0, QStringLiteral("S")));
    EXPECT_EQ(refused, QStringList{GetResString(1771)});
    EXPECT_EQ(Cell(0, 0), QStringLiteral("G"));
}

TEST_F(DictionaryEditModel, DeletionAndKindChangeKeepTheLastAndTheTreeLinkedCode)
{
    // A tree node naming S is what makes that code undeletable; G and U have none.
    Dic->DictionaryTree()->RootNode()->AddChildNode(dicttn_code, QStringLiteral("S"));
    QStringList refused;
    Model.OnRefused = [&](const QString& Message, qint32 Caption) {
        refused << QStringLiteral("%1|%2").arg(Caption).arg(Message);
    };
    EXPECT_FALSE(Model.removeRows(1, 1)) << "S is in the tree";
    // The text "$S" would turn the code into a parameter and so remove the code, which the tree
    // still needs.
    EXPECT_FALSE(Set(1, 0, QStringLiteral("$S"))) << "a kind change runs the same check";
    EXPECT_TRUE(CodeList().contains(QStringLiteral("S")));
    // Takes G out, which moves S to row 0 and U to row 1.
    EXPECT_TRUE(Model.removeRows(0, 1));
    EXPECT_TRUE(Model.removeRows(1, 1));  // U (now at row 1)
    ASSERT_EQ(CodeList(), QStringList{"S"});
    // With the tree node gone, being the only code is the one reason left to refuse S, so the next
    // two refusals test that rule alone.
    Dic->DictionaryTree()->RootNode()->ChildNodes()->FreeCollectionItem(
        Dic->DictionaryTree()->RootNode()->Child(0));
    EXPECT_FALSE(Model.removeRows(0, 1)) << "the only code";
    EXPECT_FALSE(Set(0, 0, QStringLiteral("$TYP7")));
    EXPECT_EQ(CodeList(), QStringList{"S"});
    // Two refusals for the tree link and two for the only code, each pair being one deletion and
    // one kind change.
    EXPECT_EQ(refused.size(), 4);
    EXPECT_TRUE(refused.at(0).startsWith(QStringLiteral("1797|"))) << refused.at(0).toStdString();
    EXPECT_TRUE(refused.at(2).endsWith(GetResString(1796))) << refused.at(2).toStdString();
    // Parameter rows go without a question.
    EXPECT_TRUE(Model.removeRows(1, 2));
    EXPECT_EQ(Dic->Params()->Count() + Dic->TypeParams()->Count(), 0);
}

TEST_F(DictionaryEditModel, RenamingACodeRenamesItsTreeNode)
{
    TYClass_DictionaryTreeNode* node =
        Dic->DictionaryTree()->RootNode()->AddChildNode(dicttn_code, QStringLiteral("S"));
    // CodeBefore is not set here, so the old name has to be found without a focus change. The node
    // pointer taken above stays valid because the node is renamed in place.
    ASSERT_TRUE(Set(1, 0, QStringLiteral("S2")));
    EXPECT_EQ(node->NodeName(), QStringLiteral("S2"));
}

TEST_F(DictionaryEditModel, LanguageCellsAndParameterContents)
{
    TYClass_DictionaryCode* sand = Dic->Codes()->CodeAt(1);
    TYClass_DictionaryCodeDef* french = sand->CodeDefs()->FindCodeDef(2);
    // Gives the definition a second text, so that dropping and recreating it on clearing would
    // show as a loss.
    french->SetNorm(QStringLiteral("Sa"));
    // Clearing a language cell clears its text and keeps the definition.
    ASSERT_TRUE(Set(1, 4, QString()));
    // Compares pointers: an equal but newly made definition would fail here.
    ASSERT_EQ(sand->CodeDefs()->FindCodeDef(2), french);
    EXPECT_EQ(french->Long(), QString());
    EXPECT_EQ(french->Norm(), QStringLiteral("Sa"));
    // An empty cell of a language without definition makes none.
    const int defs = Dic->Codes()->CodeAt(0)->CodeDefs()->Count();
    // The blank is trimmed to an empty text first; the call still succeeds, though there is
    // nothing to store.
    ASSERT_TRUE(Set(0, 4, QStringLiteral(" ")));
    EXPECT_EQ(Dic->Codes()->CodeAt(0)->CodeDefs()->Count(), defs);
    ASSERT_TRUE(Set(0, 4, QStringLiteral("Gravier")));
    EXPECT_EQ(Dic->Codes()->CodeAt(0)->CodeDefs()->FindCodeDef(2)->Long(), QStringLiteral("Gravier"));

    // A parameter's shown apostrophe goes, the blank stays.
    TYClass_DictionaryParam* plus = Dic->Params()->Param(0);
    // Trimming cuts only at the right end, so the apostrophe protects the blank before it: "with
    // '" passes unchanged and is then stored as "with ".
    ASSERT_TRUE(Set(3, 3, QStringLiteral("with '")));
    EXPECT_EQ(plus->DefaultContent(), QStringLiteral("with "));
    // The parameter had no definition for language 2 until now; the text creates it.
    ASSERT_TRUE(Set(3, 4, QStringLiteral("et '")));
    EXPECT_EQ(plus->ParamDefs()->FindCodeDef(2)->Content(), QStringLiteral("et "));
    EXPECT_EQ(Cell(3, 4), QStringLiteral("et '"));
}

TEST_F(DictionaryEditModel, WhatMayBeEdited)
{
    auto* numbers = Dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
    numbers->SetParamName(QStringLiteral("$TRNUMB1"));
    numbers->SetDefaultContent(QStringLiteral("one "));
    // The parameter was added behind the model's back, so the rows must be read again. It takes
    // row 4 and pushes the type parameter to row 5.
    Model.Rebuild();
    const int trnumb = 4;
    ASSERT_EQ(Cell(trnumb, 0), QStringLiteral("$TRNUMB1"));
    EXPECT_EQ(Cell(trnumb, 3), QStringLiteral("one ")) << "no apostrophe for $TRNUMB";
    // Asks for the flags anew on each call, so the same cells can be tested again after a setting
    // changes.
    auto editable = [&](int Row, int Column) {
        return bool(Model.flags(Model.index(Row, Column)) & Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(0, 0));
    EXPECT_TRUE(editable(0, 4));
    EXPECT_TRUE(editable(3, 4)) << "an ordinary parameter's languages";
    EXPECT_FALSE(editable(3, 1));
    EXPECT_TRUE(editable(trnumb, 0));
    EXPECT_FALSE(editable(trnumb, 4));
    EXPECT_FALSE(editable(5, 4)) << "type parameter";
    EXPECT_TRUE(editable(5, 3));

    // Without code change: codes, DB-codes and default texts are fixed,
    // the other languages stay open.
    Dic->Description()->SetOption(dico_NoCodeChange, true);
    EXPECT_FALSE(editable(0, 0));
    EXPECT_FALSE(editable(0, 3));
    EXPECT_TRUE(editable(0, 4));
    EXPECT_FALSE(Model.insertRows(0, 1));
    EXPECT_FALSE(Model.removeRows(0, 1));
    // In view mode nothing.
    Dic->Description()->SetOption(dico_NoCodeChange, false);
    Model.SetDictionary(Dic.get(), false);
    EXPECT_FALSE(editable(0, 4));
    EXPECT_FALSE(Set(0, 4, QStringLiteral("x")));
}

TEST_F(DictionaryEditModel, FilterMatchesVisibleColumnsWithoutCase)
{
    TDictionaryEditFilter filter;
    filter.setSourceModel(&Model);
    // Gives U a match in the DB-code column alone; its long text "Silt" does not contain "sa".
    Dic->Codes()->CodeAt(2)->SetCodeDB(QStringLiteral("SABLE"));
    filter.SetSearchText(QStringLiteral("sa"));
    // "Sand" and "Sable" (language 2) of S; the DB-code column is hidden.
    EXPECT_EQ(filter.rowCount(), 1);
    Dic->Description()->SetOption(dico_UseRecode, true);
    filter.SetSearchText(QStringLiteral("SA"));
    // The option was set on the dictionary directly and not through the model, so the proxy is
    // made to test its rows again.
    filter.invalidate();
    EXPECT_EQ(filter.rowCount(), 2) << "U's DB-code counts once it shows";
    // Matches "$TYP4" despite the lower case, and "$PLUS" not at all.
    filter.SetSearchText(QStringLiteral("$typ"));
    EXPECT_EQ(filter.rowCount(), 1);
    filter.SetSearchText(QString());
    EXPECT_EQ(filter.rowCount(), Model.rowCount());
}

TEST(DictionaryEditText, TypeNumbersAndParameterContents)
{
    struct Case {
        const char* Text;
        bool Ok;
        quint32 Number;
    };
    // Blanks before the number are accepted, but a letter after it, a sign, or no digits at all
    // fail and give 0.
    for (const Case& c : {Case{"$TYP12", true, 12}, Case{"$typ 3", true, 3}, Case{"$TYP", false, 0},
                          Case{"$TYP1a", false, 0}, Case{"$TYP-1", false, 0}, Case{"$PLUS", false, 0}}) {
        // Starts as true, so a failing case passes only if the function really sets it to false.
        bool ok = true;
        EXPECT_EQ(DictionaryTypeNumber(QString::fromUtf8(c.Text), ok), c.Number) << c.Text;
        EXPECT_EQ(ok, c.Ok) << c.Text;
    }
    // Strips the trailing blank and both apostrophes, then stops: the blank before them is
    // content.
    EXPECT_EQ(DictionaryParamStored(QStringLiteral("a '' ")), QStringLiteral("a "));
    // Shown as " x '" and stored back as " x ", so showing and storing a content leaves both its
    // outer blanks intact.
    EXPECT_EQ(DictionaryParamStored(DictionaryParamShown(QStringLiteral(" x "), false)),
              QStringLiteral(" x "));
}

TEST_F(DictionaryEditModel, TenThousandPastedRowsStayInTheModel)
{
    const int before = Model.rowCount();
    // The empty rows are appended in one call and then filled one by one, as a paste would do.
    ASSERT_TRUE(Model.insertRows(before, 10000));
    // Row before + i stays right throughout because rows keep their places until Rebuild, wherever
    // the new codes sort in the dictionary.
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(Set(before + i, 0, QStringLiteral("P%1").arg(i)));
    // The 10000 pasted codes and the fixture's three.
    EXPECT_EQ(Dic->Codes()->Count(), 10003);
    Dic->REFRESH_CodesRuntimes();
    Model.Rebuild();
    // Reading the rows again from the dictionary gives the same number, so none was lost or
    // doubled while pasting.
    EXPECT_EQ(Model.rowCount(), before + 10000);
}

}  // namespace
