/*
 * Tests the field definition grid against the T1LAYER structure of the test definitions. Each test
 * works on Layer, the definition list that the frame edits, whose positions the fixture sets out
 * of list order. Open binds a frame to it, so the definitions appear as table rows, and edits go
 * through the grid, the buttons or the replaceable dialog functions. FrameIsValid then checks the
 * rows and writes them back, which is why most results are read from Layer after that call.
 * Messages are collected in FDialogs, so an expected refusal can be examined and an unexpected one
 * fails the test.
 */
#include "ui/model/FRM_FieldDefs_LocStrs.h"

#include "data/tables/records/TY_Record.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/FRM_ObjectTypeVars.h"
#include "ui/model/ModelCheckLists.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace ModelEditorsTest;

class FieldDefsFrameTest : public TObjectTypeFixture {
protected:
    FieldDefsFrameTest()
    {
        Layer = Defs->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))->GetFieldDefs();
        // Positions 1, 2, 3 in another order than the list's.
        Layer->Field(0)->SetField_Cnt(2);
        Layer->Field(1)->SetField_Cnt(3);
        // The list order is LOCID, RECID, DEPTH and the positions are now 2, 3, 1, so the grid
        // must show DEPTH, LOCID, RECID. A frame that ignored the positions would show a different
        // first row.
        Layer->Field(2)->SetField_Cnt(1);
    }
    // The frame is bound before SetupEdits, which needs the object to fill the grid from. The
    // caller owns the frame, while Layer belongs to the fixture's definitions and outlives it.
    std::unique_ptr<TYFRM_FieldDefs_LocStrs> Open()
    {
        auto frame = std::make_unique<TYFRM_FieldDefs_LocStrs>();
        frame->SetPropertyClassObject(Layer, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Gives name@position in list order, so one comparison covers both the sequence of the list
    // and the stored numbers.
    QStringList Names() const
    {
        QStringList out;
        for (int i = 0; i < Layer->Count(); ++i)
            out << Layer->Field(i)->Field_Name() + u'@' + QString::number(Layer->Field(i)->Field_Cnt());
        return out;
    }
    // The three cells are accepted one by one even for a bad name such as 1ABC; the name is
    // refused later, when the whole row is checked. Returns null after a recorded failure, so a
    // caller that uses the row must test it.
    static TYClass_Record* AddRow(TYFRM_FieldDefs_LocStrs& Frame, const char* Name)
    {
        TQuarvoCxTableView* view = Frame.Grid()->QuarvoRootLevelView();
        TYClass_Record* row = view->AddNewRecord(true);
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        EXPECT_TRUE(view->ValidateCell(row, 1, QString::fromLatin1(Name)));
        EXPECT_TRUE(view->ValidateCell(row, 2, QStringLiteral("C")));
        EXPECT_TRUE(view->ValidateCell(row, 3, QStringLiteral("10")));
        return row;
    }
    TYClass_FieldDefs* Layer = nullptr;
    RecordingDialogs FDialogs;
};

TEST_F(FieldDefsFrameTest, RowsFollowThePositionsAndNewRowsComeAfterTheHighest)
{
    auto frame = Open();
    TYClass_Table* table = frame->Table();
    ASSERT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("DEPTH"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("LOCID"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("LOCID"));
    // Binding changed nothing.
    EXPECT_EQ(Names(),
              (QStringList{QStringLiteral("LOCID@2"), QStringLiteral("RECID@3"), QStringLiteral("DEPTH@1")}));

    // Delete the middle row (LOCID): the positions become 1..2 at once.
    frame->Grid()->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(1);
    // Deletion writes back without waiting for FrameIsValid. The list itself is reordered too:
    // DEPTH and RECID now stand in the order of their positions.
    frame->spd_Delete->click();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("DEPTH@1"), QStringLiteral("RECID@2")}));
    TYClass_Record* row = AddRow(*frame, "abc");
    ASSERT_NE(row, nullptr);
    // Column 5 holds the position and column 6 the option bits. With positions 1 and 2 taken, the
    // new row gets 3.
    EXPECT_EQ(row->GetValue(5).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(row->GetValue(6).trimmed(), QStringLiteral("0"));
    ASSERT_TRUE(frame->FrameIsValid(true));
    EXPECT_EQ(Names(),
              (QStringList{QStringLiteral("DEPTH@1"), QStringLiteral("RECID@2"), QStringLiteral("ABC@3")}));
    EXPECT_EQ(Layer->Field(2)->Field_Opt(), 0u);
    EXPECT_TRUE(FDialogs.Shown.isEmpty()) << FDialogs.Shown.join(u'\n').toStdString();
}

TEST_F(FieldDefsFrameTest, RowNamesAreNormalisedOrRefused)
{
    const struct {
        const char* Typed;
        const char* Stored;
        int Message;
    } cases[] = {{" abc ", "ABC", 0},
                 {"1ABC", "1ABC", 8616},
                 {"A_1", "A_1", 0},
                 {"TOOLONGNAME1", "TOOLONGNAME1", 8616},
                 {"", "", 8616}};
    // The name is changed in place even when it is refused: it comes back trimmed and in upper
    // case, and the message must quote that form. The id starts at -1 so that a passing name has
    // to set it to 0.
    for (const auto& c : cases) {
        QString name = QString::fromLatin1(c.Typed);
        int id = -1;
        const QString message = TYFRM_FieldDefs_LocStrs::CheckRowName(name, id);
        EXPECT_EQ(name, QString::fromLatin1(c.Stored)) << c.Typed;
        EXPECT_EQ(id, c.Message) << c.Typed;
        if (c.Message) EXPECT_TRUE(message.contains(name)) << message.toStdString();
    }
    // Typed in lower case on purpose: the reserved word is found after the change to upper case.
    QString reserved = QStringLiteral("select");
    int id = 0;
    TYFRM_FieldDefs_LocStrs::CheckRowName(reserved, id);
    EXPECT_EQ(id, 5148);

    // Through the grid: a refused row is not posted, and its name never
    // reaches the definition the new row made.
    auto frame = Open();
    // The returned row is not needed here, because the test looks at the definition behind it.
    // That definition exists already, so the count is 4, but its name stays empty.
    AddRow(*frame, "1ABC");
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(Layer->Count(), 4);
    EXPECT_TRUE(Layer->Field(3)->Field_Name().isEmpty());
}

TEST_F(FieldDefsFrameTest, MetreFieldsNeedDisplayUnits)
{
    const struct {
        const char* Unit;
        bool Views;
        bool Valid;
    } cases[] = {{"cm", false, false},
                 {"m", false, false},
                 {"mm", false, true},
                 {"cm", true, true},
                 {"", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        // A check writes the rows back in the order of the positions.
        TYClass_FieldDef* depth = Layer->FindFieldDef(QStringLiteral("DEPTH"));
        ASSERT_NE(depth, nullptr);
        depth->SetField_Unit(QString::fromLatin1(c.Unit));
        depth->SetField_Long(QStringLiteral("Depth"));
        // The definition lives on from case to case, so the views of an earlier case must go
        // first. Otherwise a later case could pass because of units it did not ask for.
        depth->Field_ParameterViews()->FreeAll();
        if (c.Views) depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
        auto frame = Open();
        FDialogs.Shown.clear();
        EXPECT_EQ(frame->FrameIsValid(true), c.Valid);
        // One message for a refused field and none for a valid one. A bare "m" or "cm" is refused,
        // while "mm", no unit at all, or "cm" with a view passes.
        ASSERT_EQ(FDialogs.Shown.size(), c.Valid ? 0 : 1) << FDialogs.Shown.join(u'\n').toStdString();
        if (!c.Valid) {
            EXPECT_TRUE(FDialogs.Shown[0].startsWith(GetResString(8369) + u'|'));
            EXPECT_TRUE(FDialogs.Shown[0].contains(QStringLiteral("Depth [DEPTH]")))
                << FDialogs.Shown[0].toStdString();
        }
    }
}

TEST_F(FieldDefsFrameTest, ButtonsFollowTheFocusedRowAndOptionsComeFromTheDialog)
{
    Layer->Field(1)->SetField_Dic(QStringLiteral("SOIL"));
    auto frame = Open();
    TQuarvoCxTableView* view = frame->Grid()->QuarvoRootLevelView();
    view->SetFocusedQuarvoRecordIndex(0);  // DEPTH: N 10.2
    EXPECT_TRUE(frame->spd_Unit->isEnabled());
    EXPECT_FALSE(frame->spd_DictionaryInput->isEnabled());
    ASSERT_NE(frame->LocalizeFrame(), nullptr);
    // DEPTH is row 0 but still index 2 in the list, since binding does not reorder the
    // definitions.
    EXPECT_EQ(frame->LocalizeFrame()->GetPropertyClassObject(), Layer->Field(2)->Field_LongLocalizeStrings());
    view->SetFocusedQuarvoRecordIndex(2);  // RECID with a dictionary
    EXPECT_FALSE(frame->spd_Unit->isEnabled());
    EXPECT_TRUE(frame->spd_DictionaryInput->isEnabled());

    QStringList captions;
    frame->EditOptions = [&](const QString& Caption, const QStringList& Texts, quint32& Options) {
        captions = Texts;
        EXPECT_EQ(Caption, GetResString(3675));
        // Sets bit 5 and keeps the bits that came in: 1 | 32 = 33, the text expected back in the
        // cell below.
        Options |= 1u << 5;
        return true;
    };
    QString content = QStringLiteral("1");
    ASSERT_TRUE(frame->Grid()->Events.YGrid_OnUserBtnContent(view, view->FocusedQuarvoRecord(), 6, content));
    EXPECT_EQ(content, QStringLiteral("33"));
    EXPECT_EQ(captions.size(), 25);
    EXPECT_EQ(captions.at(8), QStringLiteral("veraltet"));

    // A start value that no choice uses, so the check after the click fails if the dialog function
    // was not called, and also if it was offered no current entry.
    int offered = -2;
    frame->ChooseName = [&](quint32 Caption, const QStringList& Names, int& Index, QPoint) {
        EXPECT_EQ(Caption, 8614u);
        EXPECT_EQ(Names.size(), 8);
        offered = Index;
        Index = 5;  // TVKK_NoEditC
        return true;
    };
    frame->spd_DictionaryInput->click();
    EXPECT_GE(offered, 0);
    ASSERT_TRUE(frame->FrameIsValid(true));
    // Index 2 is now RECID, not DEPTH: the check has put the list in the order of the positions.
    EXPECT_EQ(Layer->Field(2)->DictionaryInputType(), TVKK_NoEditC);
}

TEST_F(FieldDefsFrameTest, EditsThroughTheFramesSurviveSavingAndReloading)
{
    auto* v1 = T1->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    v1->SetDescriptor(QStringLiteral("FIRST"));
    auto* v2 = T1->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    v2->SetDescriptor(QStringLiteral("SECOND"));
    {
        auto fields = Open();
        // Typed in lower case; the definition must end up as SOIL, in fourth place behind the
        // three existing fields.
        AddRow(*fields, "soil");
        ASSERT_TRUE(fields->FrameIsValid(true));
        TYFRM_ObjectTypeVars vars;
        vars.SetPropertyClassObject(T1->ObjectTypeVars(), nullptr);
        vars.SetupEdits();
        // Row 1 is SECOND. Moving it up puts it before FIRST, an order that the file must
        // preserve.
        vars.Grid()->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(1);
        vars.spd_MoveUp->click();
        ASSERT_TRUE(vars.FrameIsValid(true));
    }
    EXPECT_EQ(Layer->Field(3)->Field_Name(), QStringLiteral("SOIL"));
    EXPECT_EQ(QuarvoCast<TYClass_ObjectTypeVar>(T1->ObjectTypeVars()->At(0))->Descriptor(),
              QStringLiteral("SECOND"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Holder->SaveStructures(folder.path());
    QuarvoPtr<TYClass_ObjectTypeDefinitions> loaded = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(QDir(folder.path()).filePath(QStringLiteral("LTPDEF.SYS")), true);
    // Compares the whole tree first; the checks after it name the two edits, so a loss common to
    // both sides would still show.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Defs));
    const TYClass_ObjectType* type = loaded->FindObjectType(QStringLiteral("T1"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(QuarvoCast<TYClass_ObjectTypeVar>(type->ObjectTypeVars()->At(0))->Descriptor(),
              QStringLiteral("SECOND"));
    EXPECT_EQ(loaded->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))->GetFieldDefs()->Count(), 4);
}

}  // namespace
