// The macro builder of a variable text's frame on real data: a location
// read from the database of the system under test (SQLite in the plain
// run, every database server of the test set-up in the server suites) sits
// in a test frame; the builder's field list offers the head table of the
// location's object type with its fields.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/testsupport/FramedLocationTest.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/frames/FRM_RTFText.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

const auto* const MacroServers = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Borehole type "BH": the head table BHLOC with the long name and the drilling firm.
class MacroOnDataBase : public DatabaseTest::FramedLocationTestBase {
protected:
    void DescribeTables() override { Structure("BHLOC", 1, {"LONGNAME", "DRILLER"}, true); }
    void CreateTables() override
    {
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40), DRILLER VARCHAR(40))"));
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES ('ABC123', 42, 1, 'Well 42', 'Drill & Co')"));
    }
};

class GraphicFramesSystemsMacroBuilder : public DatabaseTest::OnSystemUnderTest<MacroOnDataBase> {};

TEST_F(GraphicFramesSystemsMacroBuilder, ListsTheHeadTableFieldsOfTheLocationsObjectType)
{
    ASSERT_NE(Loaded->LoadedObject(), nullptr);
    auto* text = Frame->AddChild<TYClass_DrawVarText>();
    text->TextO()->TextParams()->SetText(QStringLiteral("Borehole "));
    TYFRM_RTFVarTextMacro frame;
    frame.SetPropertyClassObject(text->TextO()->TextParams(), nullptr);
    frame.SetupEdits();

    // The builder is modal: read its list and close it once it shows.
    QStringList tables;
    QStringList macros;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(w);
            if (!dlg || !dlg->isVisible()) continue;
            seen = true;
            for (int i = 0; i < dlg->ParameterList()->topLevelItemCount(); ++i)
                tables << dlg->ParameterList()->topLevelItem(i)->text(1);
            for (QTreeWidgetItemIterator it(dlg->ParameterList()); *it; ++it)
                macros << (*it)->text(1);
            dlg->reject();
        }
    });
    frame.BTCreateClick();
    ASSERT_TRUE(seen) << "the builder did not open";
    EXPECT_TRUE(tables.contains(QStringLiteral("BHLOC"))) << tables.join(QLatin1Char(',')).toStdString();
    for (const char* field : {"LONGNAME", "DRILLER"})
        EXPECT_TRUE(macros.contains(QLatin1String(field)))
            << field << ": " << macros.join(QLatin1Char(',')).toStdString();
    // Cancelled: the text stays.
    EXPECT_EQ(text->TextO()->TextParams()->Text(), u"Borehole ");
}

}  // namespace
