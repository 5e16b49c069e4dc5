/*
 * Checks how tables and single records are shown, alone and compared with a counterpart, and which
 * frame the registry picks for each key. Tables are built in memory, and a record is tied to its
 * counterpart through its compare information, which holds a state and the other record. The cell
 * colours and the row marks of the record view follow from that link, so it must be set before a
 * frame is filled.
 */
#include "ui/model/FRM_Table.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoCompare.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_FieldDefs_LocStrs.h"
#include "ui/model/FRM_ObjectType.h"
#include "ui/model/FRM_ObjectTypeVars.h"
#include "ui/model/FRM_TableDescription.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

namespace {

using namespace ModelEditorsTest;

class TableViewsTest : public TObjectTypeFixture {
protected:
    static QuarvoPtr<TYClass_Table> MakeTable(std::initializer_list<const char*> Fields)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const char* f : Fields)
            table->MakeOwnTableStructure()->GetFieldDefs()->AddField(QString::fromLatin1(f),
                                                                     QStringLiteral("C"), 10, 0);
        return table;
    }
    // Values go in by position, in the field order of that table: {"g", "B"} in a table of SOIL
    // and NAME gives SOIL "g" and NAME "B". Fields beyond the last value stay unset.
    static TYClass_Record* Row(TYClass_Table& Table, std::initializer_list<const char*> Values)
    {
        TYClass_Record* r = Table.AppendRecord();
        int i = 0;
        for (const char* v : Values)
            r->SetValue(i++, QString::fromLatin1(v));
        return r;
    }
    // Only Record gets the information; Other is not linked back, so a comparison is seen from one
    // side.
    static void Link(TYClass_Record* Record, TYClass_Record* Other, TClassCompareState State)
    {
        TY_QuarvoCompare* info = Record->Compare_QuarvoCompareNeeded();
        info->CompareState = State;
        info->CompareResultClass = Other;
    }
};

TEST_F(TableViewsTest, CompareColoursBySameClassAndByEqualAndDifferentCells)
{
    auto left = MakeTable({"NAME", "SOIL", "NOTE"});
    auto right = MakeTable({"SOIL", "NAME"});
    TYClass_Record* same = Row(*left, {"a", "S", ""});
    TYClass_Record* changed = Row(*left, {"b", "G", ""});
    TYClass_Record* plain = Row(*left, {"c", "U", ""});
    TYClass_Record* other = Row(*right, {"g", "B"});
    // No counterpart is needed here: the state alone colours every cell of the row as equal.
    Link(same, nullptr, ccmpst_SameClass);
    Link(changed, other, ccmpst_SameClassPropsDifferent);
    QColor c;
    for (int f = 0; f < 3; ++f) {
        ASSERT_TRUE(TableCompareCellColor(same, f, c));
        EXPECT_EQ(c, QColor(215, 228, 188));
    }
    // By field name and without case: NAME "b" = "B", SOIL "G" = "g";
    // NOTE is empty on both sides (missing counts as empty).
    ASSERT_TRUE(TableCompareCellColor(changed, 0, c));
    EXPECT_EQ(c, QColor(230, 185, 184));
    ASSERT_TRUE(TableCompareCellColor(changed, 2, c));
    EXPECT_EQ(c, QColor(230, 185, 184));
    // Field 0 of the right table is SOIL, which is field 1 on the left. "G" now meets "S", so that
    // cell changes to the colour for different values.
    other->SetValue(0, QStringLiteral("S"));
    ASSERT_TRUE(TableCompareCellColor(changed, 1, c));
    EXPECT_EQ(c, QColor(217, 151, 149));
    EXPECT_FALSE(TableCompareCellColor(plain, 0, c));
    // A new record has no counterpart to compare cells with, so it stays uncoloured, like one
    // without any compare information.
    Link(plain, nullptr, ccmpst_NewClass);
    EXPECT_FALSE(TableCompareCellColor(plain, 0, c));
}

TEST_F(TableViewsTest, TableFramesShowTheRowsWithTheirUnits)
{
    auto table = MakeTable({"NAME", "SOIL"});
    Row(*table, {"a", "S"});
    Row(*table, {"b", "G"});
    TYFRM_TableCompareView frame;
    frame.SetPropertyClassObject(table.get(), nullptr);
    frame.SetupEdits();
    ASSERT_NE(frame.Grid(), nullptr);
    TQuarvoCxTableView* view = frame.Grid()->QuarvoRootLevelView();
    EXPECT_TRUE(view->HeaderUnits());
    EXPECT_EQ(view->QuarvoCxDataSource()->rowCount(), 2);
    // The draw handler is what brings the compare colours into the grid. The plain table frame
    // below must leave it empty, so its rows are drawn without them.
    EXPECT_TRUE(bool(frame.Grid()->Events.YGrid_OnCellDrawOptions));
    TYFRM_Table plain;
    plain.SetPropertyClassObject(table.get(), nullptr);
    plain.SetupEdits();
    EXPECT_FALSE(bool(plain.Grid()->Events.YGrid_OnCellDrawOptions));
}

TEST_F(TableViewsTest, RecordViewListsBothStructuresAndMarksTheDifferences)
{
    auto left = MakeTable({"NAME", "SOIL"});
    auto right = MakeTable({"NAME", "SOIL", "EXTRA"});
    TYClass_Record* mine = Row(*left, {"a", "S"});
    TYClass_Record* theirs = Row(*right, {"A", "G", "x"});
    // Without compare information the view lists just the record's own two fields.
    TYFRM_SingleRecordView alone;
    alone.SetPropertyClassObject(mine, nullptr);
    alone.SetupEdits();
    ASSERT_EQ(alone.List->topLevelItemCount(), 2);

    // The link adds the counterpart's fields, so a second frame is opened on the same record and
    // is expected to have three rows.
    Link(mine, theirs, ccmpst_SameClassPropsDifferent);
    TYFRM_SingleRecordView frame;
    frame.SetPropertyClassObject(mine, nullptr);
    frame.SetupEdits();
    QStringList rows;
    for (int i = 0; i < frame.List->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = frame.List->topLevelItem(i);
        rows << QStringLiteral("%1=%2:%3")
                    .arg(r->text(0), r->text(1))
                    .arg(r->data(0, Qt::UserRole + 3).toInt());
    }
    // "a" and "A" count as equal and give 423; "S" against "G" gives 452. EXTRA exists only on the
    // other side, so it comes last with an empty value, which differs from "x".
    EXPECT_EQ(rows, (QStringList{QStringLiteral("NAME=a:423"), QStringLiteral("SOIL=S:452"),
                                 QStringLiteral("EXTRA=:452")}));
}

TEST_F(TableViewsTest, EveryFrameOfTheEditorLinksToItsKey)
{
    // Makes the table classes known by name, as the keys below are looked up by class name.
    RegisterQuarvoTablesClasses();
    // A registry of its own, so the links made here stay out of the one the program uses.
    TQuarvoFrameClasses registry;
    std::vector<const TQuarvoFrameClass*> frames;
    // The five lists are joined first because the frames are linked in a single call.
    for (auto list : {ObjectTypeEditorFrameClasses(), ObjectTypeVarFrameClasses(),
                      TableStructureFrameClasses(), FieldDefsFrameClasses(), TableViewFrameClasses()})
        frames.insert(frames.end(), list.begin(), list.end());
    registry.LinkAvailable(frames, FindFrameKeyClass, false);
    // A key is either the class of the object shown or a TYFrame_ name that an object answers in
    // place of its class, as the core table list does with TYFrame_CoreTableRefs.
    const struct {
        const char* Key;
        const char* Frame;
    } expected[] = {{"TYFrame_ObjectTypeSystem", "TYfrm_ObjectTypeSystem"},
                    {"TYFrame_CoreTableRefs", "TYFRM_TableStructuresRef"},
                    {"TYClass_ObjectType", "TYFRM_ObjectType"},
                    {"TYClass_ObjectTypeInputCategory", "TYFRM_ObjectTypeInputCategory"},
                    {"TYClass_ObjectTypeVersionOptionSet", "TYFRM_ObjectTypeVersionOptionSet"},
                    {"TYClass_ObjectTypeVars", "TYFRM_ObjectTypeVars"},
                    {"TYFrame_ObjectTypeVarsCompare", "TYFRM_ObjectTypeVarsCompare"},
                    {"TYClass_ObjectTypeVar", "TYFRM_ObjectTypeVar"},
                    {"TYClass_TableStructure", "TYFRM_TableStructure"},
                    {"TYClass_TableExtOption_MainTab", "TYfrm_TableExtOption_MainTab"},
                    {"TYClass_FieldDefs", "TYFRM_FieldDefs_LocStrs"},
                    {"TYClass_Table", "TYFRM_Table"},
                    {"TYFrame_TableCompareView", "TYFRM_TableCompareView"},
                    {"TYFrame_SingleRecordView", "TYFRM_SingleRecordView"}};
    for (const auto& e : expected) {
        const TY_ClassInfo* key = FindFrameKeyClass(QString::fromLatin1(e.Key));
        ASSERT_NE(key, nullptr) << e.Key;
        const TQuarvoFrameClass* frame = registry.FindClassType(key);
        ASSERT_NE(frame, nullptr) << e.Key;
        EXPECT_STREQ(frame->Name, e.Frame);
    }
    // The object type's node shows the system frame; a table with compare
    // information the comparison view.
    EXPECT_STREQ(registry.FindClass(T1, nullptr)->Name, "TYfrm_ObjectTypeSystem");
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_STREQ(registry.FindClass(table.get(), nullptr)->Name, "TYFRM_Table");
    // The same table now yields another frame: the choice follows the object's present state, not
    // its class alone.
    table->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_SameClass;
    EXPECT_STREQ(registry.FindClass(table.get(), nullptr)->Name, "TYFRM_TableCompareView");
}

}  // namespace
