/*
 * Tests the variable grid, its comparison variant and the single-variable display against a real
 * object type. The tests bind a frame, act through its buttons or its grid view and then mostly
 * read the collection of T1, so they cover the whole way from the grid through the table back to
 * the model. A rebuild replaces the variable objects, so the tests fetch them again by index after
 * an action instead of keeping pointers.
 */
#include "ui/model/FRM_ObjectTypeVars.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QTableView>
#include <QTest>

namespace {

using namespace ModelEditorsTest;

class ObjectTypeVarsTest : public TObjectTypeFixture {
protected:
    ObjectTypeVarsTest()
    {
        // One variable for each case the frame tells apart: type 1 is a calculated parameter shown
        // in bold, type 5 takes a language, type 15 does neither. Tests refer to them as rows 0, 1
        // and 2.
        for (const auto& [desc, type] : {std::pair{"DEPTH", 1}, {"LOGTXT", 5}, {"MACRO", 15}}) {
            auto* v = T1->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
            v->SetDescriptor(QString::fromLatin1(desc));
            v->SetName(QString::fromLatin1(desc).toLower());
            v->SetVarType(type);
            v->SetObjectTypeVarValue(QStringLiteral("$") + QString::fromLatin1(desc) + u'$');
        }
    }
    // Reads the model, not the grid, so a changed order or count here proves that WriteBack ran.
    QStringList Descriptors() const
    {
        QStringList out;
        for (int i = 0; i < T1->ObjectTypeVars()->Count(); ++i)
            out << QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(i))->Descriptor();
        return out;
    }
    // Pending events are processed so that work queued by the focus change is done before the test
    // goes on.
    static void Focus(TYFRM_ObjectTypeVars& Frame, int Row)
    {
        Frame.Grid()->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(Row);
        QCoreApplication::processEvents();
    }
};

TEST_F(ObjectTypeVarsTest, GridShowsTheVariablesInTheColumnsOfTheVariableEditor)
{
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    TYClass_Table* table = frame.Table();
    ASSERT_EQ(table->RecordCount(), 3);
    // GetValue takes the record's field index, not the column: field 2 is the type although it is
    // displayed first.
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("LOGTXT"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(2).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(3), QStringLiteral("$LOGTXT$"));
    EXPECT_EQ(frame.Grid()->QuarvoRootLevelView()->FieldList(), (QList<int>{2, 0, 1, 4, 3}));
    // Binding and filling the grid must leave the collection itself untouched.
    EXPECT_EQ(Descriptors(),
              (QStringList{QStringLiteral("DEPTH"), QStringLiteral("LOGTXT"), QStringLiteral("MACRO")}));
}

TEST_F(ObjectTypeVarsTest, LanguageOnlyForStandardTextTypes)
{
    // Runs from 0 to 31, one step beyond the lowest and highest listed codes, to catch a range
    // that is too wide.
    for (int type = 0; type <= 31; ++type)
        EXPECT_EQ(ObjectTypeVarTakesLanguage(type), (type >= 5 && type <= 11) || type == 14) << type;
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    TQuarvoCxTableView* view = frame.Grid()->QuarvoRootLevelView();
    EXPECT_FALSE(view->State_CanEditCell(frame.Table()->GetRecord(0), 4));
    EXPECT_TRUE(view->State_CanEditCell(frame.Table()->GetRecord(1), 4));
    EXPECT_FALSE(view->State_CanEditCell(frame.Table()->GetRecord(2), 4));
    // The value, field 3, stays editable in a row whose language is locked.
    EXPECT_TRUE(view->State_CanEditCell(frame.Table()->GetRecord(0), 3));
    // The offered types: 29 of them, 26 and codes above 30 left out.
    const QStringList lines = ObjectTypeVarTypeLines();
    EXPECT_EQ(lines.size(), 29);
    // The newline and the tab pin the match to a whole code at the start of a line, so digits
    // inside a text cannot match.
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("\n26\t")));
    EXPECT_EQ(lines.first(), QStringLiteral("1\tBerechneter Parameter für Schichtdaten"));
}

TEST_F(ObjectTypeVarsTest, CalculatedParametersShowTheirDescriptorAndNameInBold)
{
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    // The handler is called directly, without painting. It ignores the field definition, so null
    // will do for that argument.
    const auto& draw = frame.Grid()->Events.YGrid_OnCellDrawOptions;
    ASSERT_TRUE(bool(draw));
    const auto bold = [&](int Row, int Field) {
        QColor back, text;
        QString name;
        QFont font;
        draw(frame.Grid()->QuarvoRootLevelView(), frame.Table()->GetRecord(Row), nullptr, Field, false, back,
             text, name, font);
        return font.bold();
    };
    EXPECT_TRUE(bold(0, 0));  // type 1
    EXPECT_TRUE(bold(0, 1));
    EXPECT_FALSE(bold(0, 3));  // the value stays plain
    EXPECT_FALSE(bold(1, 0));  // type 5
    EXPECT_FALSE(bold(2, 1));  // type 15
}

TEST_F(ObjectTypeVarsTest, MovesStopAtTheEndsAndReorderTheVariables)
{
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    const QStringList start{QStringLiteral("DEPTH"), QStringLiteral("LOGTXT"), QStringLiteral("MACRO")};
    Focus(frame, 0);
    // Row 0 moved up has target -1. The click still writes the collection back, which must give
    // the same order.
    frame.spd_MoveUp->click();
    EXPECT_EQ(Descriptors(), start);
    Focus(frame, 2);
    frame.spd_MoveDown->click();
    EXPECT_EQ(Descriptors(), start);
    // Relies on the refused move down having left the focus on row 2; the move up then swaps rows
    // 2 and 1.
    frame.spd_MoveUp->click();
    EXPECT_EQ(Descriptors(),
              (QStringList{QStringLiteral("DEPTH"), QStringLiteral("MACRO"), QStringLiteral("LOGTXT")}));
    // The focus follows the moved variable from row 2 to row 1, so the next click would move the
    // same one again.
    EXPECT_EQ(frame.Grid()->QuarvoRootLevelView()->FocusedQuarvoRecordIndex(), 1);
    // The rebuild made new variables: the translations show the moved one's.
    ASSERT_NE(frame.LocalizeFrame(), nullptr);
    EXPECT_EQ(frame.LocalizeFrame()->GetPropertyClassObject(),
              QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(1))->DisplayName_LocalizeStrings());
}

TEST_F(ObjectTypeVarsTest, DeleteRemovesTheFocusedVariableOnly)
{
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    // Without a focused row nothing goes.
    frame.Grid()->QuarvoRootLevelView()->TableView()->setCurrentIndex(QModelIndex());
    // With the current index cleared no record is focused. The collection is still rebuilt from
    // the table and must keep its three variables.
    frame.spd_Delete->click();
    EXPECT_EQ(Descriptors().size(), 3);
    Focus(frame, 1);
    frame.spd_Delete->click();
    EXPECT_EQ(Descriptors(), (QStringList{QStringLiteral("DEPTH"), QStringLiteral("MACRO")}));
}

// Covers both lives of the translation frame: it appears with the focus and is gone after a post,
// because the post handler releases it before the write-back.
TEST_F(ObjectTypeVarsTest, TranslationsFollowTheFocusedRowAndGoWithAPost)
{
    TYFRM_ObjectTypeVars frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    Focus(frame, 1);
    ASSERT_NE(frame.LocalizeFrame(), nullptr);
    EXPECT_EQ(frame.LocalizeFrame()->objectName(), QStringLiteral("SubFrameLoc"));
    EXPECT_EQ(frame.LocalizeFrame()->GetPropertyClassObject(),
              QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(1))->DisplayName_LocalizeStrings());
    // An edited value is written back when the row is posted.
    TQuarvoCxTableView* view = frame.Grid()->QuarvoRootLevelView();
    view->BeginRecordEdit(frame.Table()->GetRecord(1));
    ASSERT_TRUE(view->ValidateCell(frame.Table()->GetRecord(1), 3, QStringLiteral("Standard log")));
    // FrameIsValid posts the open row, and that post is what carries the edited text into the
    // model.
    ASSERT_TRUE(frame.FrameIsValid(true));
    EXPECT_EQ(frame.LocalizeFrame(), nullptr);
    EXPECT_EQ(QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(1))->ObjectTypeVarValue(),
              QStringLiteral("Standard log"));
    // The write-back has to replace the variables, not append a second set.
    EXPECT_EQ(Descriptors().size(), 3);
}

TEST_F(ObjectTypeVarsTest, CompareVariantWritesNothingBack)
{
    TYFRM_ObjectTypeVarsCompare frame;
    frame.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.Table()->RecordCount(), 3);
    // The frame is never shown, so isVisible would be false for any button. isVisibleTo tells
    // whether the button would appear along with the frame.
    EXPECT_FALSE(frame.spd_Delete->isVisibleTo(&frame));
    TQuarvoCxTableView* view = frame.Grid()->QuarvoRootLevelView();
    // Takes the same path as the posting test above, but without handlers the text stays in the
    // table and T1 keeps "$DEPTH$".
    view->BeginRecordEdit(frame.Table()->GetRecord(0));
    view->ValidateCell(frame.Table()->GetRecord(0), 3, QStringLiteral("changed"));
    frame.FrameIsValid(true);
    EXPECT_EQ(QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(0))->ObjectTypeVarValue(),
              QStringLiteral("$DEPTH$"));
}

TEST_F(ObjectTypeVarsTest, SingleVariableDisplay)
{
    auto* v = QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(1));
    v->SetVarLanguage(2);
    TYFRM_ObjectTypeVar frame;
    frame.SetPropertyClassObject(v, nullptr);
    frame.SetupEdits();
    // The name is expected in lower case as the fixture set it, which tells it apart from the
    // descriptor "LOGTXT".
    EXPECT_EQ(frame.tbx_TabName->text(), QStringLiteral("logtxt"));
    EXPECT_EQ(frame.tbx_Desc->text(), QStringLiteral("LOGTXT"));
    EXPECT_EQ(frame.tbx_Type->text(), QStringLiteral("5"));
    EXPECT_EQ(frame.tbx_Language->text(), QStringLiteral("2"));
}

}  // namespace
