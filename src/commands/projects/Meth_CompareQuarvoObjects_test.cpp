// The object comparison window over two SQLite databases: it runs alone,
// links objects, and takes differences over until the objects are equal.
#include "commands/database/Meth_CompareQuarvoObjects.h"
#include "commands/database/Quarvo_CommandsDatabase.h"
#include "commands/projects/Meth_ProjectAddObjects.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include "model/comparison/TY_QuarvoCompareElement.h"
#include "model/comparison/TY_QuarvoCompareObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/comparison/Quarvo_CompareViews.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace ProjectTest;

namespace {

// Compares locations of two databases in the comparison window and takes the differences over from
// the source, Src, into the target, Geo. Starting the command on a query node of Geo fills the
// target list, and AddObjectsFromNode or a drop fills the source list. BtnAutoLink or a drop
// between the lists makes pairs, and BtnStart replaces the lists by the view of the pairs that
// differ. The accept buttons then write to Geo, which the tests read back from its tables. A
// derived fixture adds tables to the object type in BeforeOpen, before either database is opened.
class CompareObjectsWindow : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        // Placed between the base SetUp, whose installation the override changes, and OpenGeo
        // below, after which a new table definition would come too late.
        BeforeOpen();
        RegisterQuarvoComparisonClasses();
        RegisterQuarvoObjectTransferClass();
        RegisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoDatabaseCommands();
        WriteCon(QStringLiteral("Src"));
        // The command is offered only with this special function.
        const QString ini = Installation.Q(QStringLiteral("special.ini"));
        // The writing object ends with this statement; the configuration then reads through a
        // second one on the same path. The value must be in the file before that read.
        TExtIniFile(ini).WriteString(QStringLiteral("SpecialFunctions"), QStringLiteral("ObjectCompare"),
                                     QStringLiteral("1"));
        QuarvoConfig()->ConfigSpecialFunctions()->ReadFromQuarvoIni(TExtIniFile(ini));
        // The classes are taken out and registered once more now that the configuration knows the
        // special function. Done before the read above, the comparison command would still be
        // missing.
        Handler->UnRegisterMethodClasses();
        Handler->RegisterMethodClasses();
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        Databases = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases);
        Src = Databases->FindDatabaseByName(QStringLiteral("Src"));
        ASSERT_TRUE(Src);
        Src->TreeViewUI_ExpandNode(false);
    }
    void TearDown() override
    {
        // The add commands are started in one test alone, but their forms are cleared after each
        // test together with the comparison's.
        for (TMethodIdent ident : {CWT_CompareQuarvoObjects, CWT_ProjectAddObj, CWT_ProjectAddObjF})
            RegisterQuarvoMethodForm(ident, nullptr);
        ProjectCommands::TearDown();
        // The services stay registered until the base TearDown is through, as its work may still
        // find objects that were loaded with them.
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    // The installation's types complete before a database opens.
    virtual void BeforeOpen() {}
    // A project whose locations have those long names and notes.
    TYOMDB_Project* ProjectWith(TYOMDB_Database& Node, const QString& ID,
                                std::initializer_list<std::pair<const char*, const char*>> Locations)
    {
        // Null when the project cannot be made. The two values have separate parts in the tests:
        // the long name decides which objects are linked, the note whether a linked pair differs.
        // So {"B1", "old"} against {"B1", "new"} is one pair with one difference.
        TYOMDB_Project* project = CreateProject(Node, ID);
        if (!project) return nullptr;
        project->TreeViewUI_ExpandNode(false);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (const auto& [name, note] : Locations) {
            const qint32 id = access->OBJECT_NewToProject(Db(Node), QStringLiteral("DEMO"), ID);
            access->OBJECT_ReplaceObjectGeneralData(Db(Node), ID, id,
                                                    {QStringLiteral("LONGNAME=") + QLatin1String(name),
                                                     QStringLiteral("NOTE=") + QLatin1String(note)});
        }
        return project;
    }
    // The locations are written past the tree, so the query is marked as not executed and run
    // again. Without that the node could hand the window a list from before the writing. Null when
    // the project has no such node.
    TYOMDB_ObjectQuery* Queried(TYOMDB_Project& Project)
    {
        TYOMDB_ObjectQuery* all = AllObjects(Project);
        if (all && all->GetObjectQuery()) all->GetObjectQuery()->Executed = false;
        if (all) all->Refresh(true, false);
        return all;
    }
    // Null while no comparison window is open; the test of the refused start relies on that.
    TMethCompareQuarvoObjects* Window()
    {
        return qobject_cast<TMethCompareQuarvoObjects*>(
            Handler->Methods().FindMethodForm(CWT_CompareQuarvoObjects));
    }

    // Null until SetUp has found them. Databases is kept as a field because the command can also
    // be started on the root node and not just on a query.
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Database* Src = nullptr;
};

}  // namespace

// The order of the two starts is the point: the add window is open first, so the comparison has to
// refuse with a message and leave no form behind.
TEST_F(CompareObjectsWindow, ItDoesNotOpenBesideAnotherMethodWindow)
{
    // The add command belongs to the project commands, which the fixture does not register itself.
    RegisterQuarvoProjectCommands();
    TYOMDB_Project* project = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"B1", ""}});
    ASSERT_TRUE(project);
    Start(CWT_ProjectAddObj, project);
    ASSERT_TRUE(Handler->Methods().HasMethodForm(CWT_ProjectAddObj));
    Start(CWT_CompareQuarvoObjects, Databases);
    EXPECT_TRUE(ShownWith(GetResString(2570)));
    EXPECT_EQ(Window(), nullptr);
}

// A1 and Z9 share no long name, so linking by name finds no pair and says so. BtnStart depends on
// links and not on filled lists, hence it stays disabled before and after the attempt.
TEST_F(CompareObjectsWindow, ObjectsWithoutAMatchAreNotLinked)
{
    TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"A1", ""}});
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {{"Z9", ""}});
    ASSERT_TRUE(target && source);
    TYOMDB_ObjectQuery* targets = Queried(*target);
    Start(CWT_CompareQuarvoObjects, targets);
    TMethCompareQuarvoObjects* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FDestinationObjects->topLevelItemCount(), 1)
        << "the node's objects go to the target side";
    window->AddObjectsFromNode(Queried(*source), aot_Source);
    EXPECT_EQ(window->FSourceObjects->topLevelItemCount(), 1);
    // Linking is offered as soon as both sides hold an object, whether or not a match exists.
    EXPECT_TRUE(window->BtnAutoLink->isEnabled());
    EXPECT_FALSE(window->BtnStart->isEnabled());
    window->BtnAutoLink->click();
    EXPECT_TRUE(ShownWith(GetResString(6257)));
    EXPECT_EQ(window->FConnectedObjects->topLevelItemCount(), 0);
    EXPECT_FALSE(window->BtnStart->isEnabled());
}

// The lists' drops: a query node of the object-manager tree fills a side;
// an object of one list dropped on an object of the other links the two.
TEST_F(CompareObjectsWindow, DropsFillASideFromTheTreeAndLinkAnObjectOfTheOtherList)
{
    TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"A1", ""}, {"A2", ""}});
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {{"Z9", ""}});
    ASSERT_TRUE(target && source);
    // Puts A1 and A2 on the target side; the source side stays empty until the drop below.
    Start(CWT_CompareQuarvoObjects, Queried(*target));
    TMethCompareQuarvoObjects* window = Window();
    ASSERT_NE(window, nullptr);

    // The object-manager tree with the source's query node current; a plain
    // folder node or another widget is no source.
    TQuarvoTreeView tree;
    // Both items are children of the tree, which deletes them when it goes out of scope at the end
    // of the test.
    auto* queryItem = new QTreeWidgetItem(&tree, {QStringLiteral("All objects")});
    // A drop from a tree works on the tree object tied to the current item, so the items need
    // these objects and not just a text.
    SetQuarvoItemObject(queryItem, Queried(*source));
    auto* projectItem = new QTreeWidgetItem(&tree, {QStringLiteral("Project")});
    SetQuarvoItemObject(projectItem, source);
    // The current item alone decides: the same tree is refused with the project current and taken
    // with the query current.
    tree.setCurrentItem(projectItem);
    EXPECT_FALSE(window->ListDragOver(aot_Source, &tree, nullptr)) << "a project node is no source";
    EXPECT_FALSE(window->ListDragOver(aot_Source, window->BtnStart, nullptr));
    tree.setCurrentItem(queryItem);
    ASSERT_TRUE(window->ListDragOver(aot_Source, &tree, nullptr));
    // ListDragOver just answers whether a drop is allowed; this call does the work, so the lists
    // are unchanged up to here.
    window->ListDragDrop(aot_Source, &tree, nullptr);
    ASSERT_EQ(window->FSourceObjects->topLevelItemCount(), 1) << "the query's objects are the source side";

    QTreeWidgetItem* z9 = window->FSourceObjects->topLevelItem(0);
    QTreeWidgetItem* a2 = nullptr;
    // Looked up by its text, so the test does not depend on the order of the list.
    for (int i = 0; i < window->FDestinationObjects->topLevelItemCount(); ++i)
        if (window->FDestinationObjects->topLevelItem(i)->text(0).contains(QStringLiteral("A2")))
            a2 = window->FDestinationObjects->topLevelItem(i);
    ASSERT_NE(a2, nullptr);
    // From the other list only with one object selected and onto an object.
    EXPECT_FALSE(window->ListDragOver(aot_Destination, window->FSourceObjects, a2)) << "nothing selected";
    z9->setSelected(true);
    EXPECT_FALSE(window->ListDragOver(aot_Destination, window->FSourceObjects, nullptr))
        << "not on an object";
    EXPECT_FALSE(window->ListDragOver(aot_Destination, window->FDestinationObjects, a2)) << "its own list";
    ASSERT_TRUE(window->ListDragOver(aot_Destination, window->FSourceObjects, a2));
    window->ListDragDrop(aot_Destination, window->FSourceObjects, a2);

    ASSERT_EQ(window->FConnectedObjects->topLevelItemCount(), 1);
    QTreeWidgetItem* link = window->FConnectedObjects->topLevelItem(0);
    // In the list of links column 0 holds the target and column 2 the source, although the drag
    // went from the source to the target.
    EXPECT_TRUE(link->text(0).contains(QStringLiteral("A2"))) << "the target object first";
    EXPECT_TRUE(link->text(2).contains(QStringLiteral("Z9")));
    // Linking clears the selection on both sides, so the hidden Z9 cannot be dragged a second time
    // as the selected object.
    EXPECT_TRUE(window->FSourceObjects->selectedItems().isEmpty());
    EXPECT_TRUE(window->FDestinationObjects->selectedItems().isEmpty());
    EXPECT_TRUE(window->BtnStart->isEnabled());
    // Hidden items still count in topLevelItemCount, which is why the visible ones are counted by
    // hand: A1 adds 1 and the linked A2 adds 0.
    int shownTargets = 0;
    for (int i = 0; i < window->FDestinationObjects->topLevelItemCount(); ++i)
        shownTargets += window->FDestinationObjects->topLevelItem(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shownTargets, 1) << "the linked object is hidden, A1 stays";
}

// B1 differs in its note and B2 is equal, so two links lead to one shown pair. After the update
// that pair is equal too, and the view is empty.
TEST_F(CompareObjectsWindow, TakingTheDifferencesOverAsksNothingAndTheEqualObjectLeavesTheView)
{
    TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"B1", "old"}, {"B2", "same"}});
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {{"B1", "new"}, {"B2", "same"}});
    ASSERT_TRUE(target && source);
    Start(CWT_CompareQuarvoObjects, Queried(*target));
    TMethCompareQuarvoObjects* window = Window();
    ASSERT_NE(window, nullptr);
    window->AddObjectsFromNode(Queried(*source), aot_Source);
    window->BtnAutoLink->click();
    ASSERT_EQ(window->FConnectedObjects->topLevelItemCount(), 2) << "linked by their long names";
    EXPECT_TRUE(window->FDestinationObjects->topLevelItem(0)->isHidden()) << "linked objects are hidden";
    window->BtnStart->click();
    // The panel with the lists gives way to the comparison; the same check at the end tells
    // whether the window went back.
    EXPECT_TRUE(window->PN_Load->isHidden());
    ASSERT_EQ(window->ShownCompareObjects(), 1) << "only the pair that differs";
    EXPECT_EQ(window->Lab_MainState->text(), GetResString(6232) + QStringLiteral(": 1"));
    // Messages from the steps before must not count, as the check below is about the update alone.
    Dialogs.Shown.clear();
    window->BtnAcceptNewAndChanged->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "an update that only changes asks nothing";
    EXPECT_EQ(window->ShownCompareObjects(), 0);
    EXPECT_EQ(window->Lab_MainState->text(), GetResString(6230));
    // Read from the table of Geo and not from the view: B1 held "old" before, so the one row with
    // "new" is the value taken over.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("NOTE = :N"),
                   {{QStringLiteral("N"), QStringLiteral("new")}}),
              1);
    // Back to the lists only after the question, No its default.
    window->BtnMainClose->click();
    EXPECT_TRUE(ShownWith(GetResString(6258)));
    EXPECT_TRUE(window->PN_Load->isHidden()) << "No keeps the comparison";
}

// The selection tools of the main view take over only the chosen pair.
TEST_F(CompareObjectsWindow, TheSelectionToolsTakeOverOnlyWhatIsSelected)
{
    // Both pairs differ here, so that a tool ignoring the selection would change B1 as well and be
    // noticed.
    TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"B1", "old"}, {"B2", "left"}});
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {{"B1", "new"}, {"B2", "right"}});
    ASSERT_TRUE(target && source);
    Start(CWT_CompareQuarvoObjects, Queried(*target));
    TMethCompareQuarvoObjects* window = Window();
    ASSERT_NE(window, nullptr);
    window->AddObjectsFromNode(Queried(*source), aot_Source);
    window->BtnAutoLink->click();
    window->BtnStart->click();
    ASSERT_EQ(window->ShownCompareObjects(), 2);
    EXPECT_FALSE(window->BtnAcceptSelected->isEnabled()) << "nothing selected";
    EXPECT_FALSE(window->BtnDeleteSelected->isEnabled());

    // The pairs are children of a single root item in the main view, not top-level items as in the
    // lists.
    QTreeWidgetItem* root = window->FMainCompareView->TreeList()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* b2 = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0).contains(QStringLiteral("B2"))) b2 = root->child(i);
    ASSERT_NE(b2, nullptr) << "the pair of B2 in the main view";
    // Selecting the item is what enables the button, and a click on a disabled button would do
    // nothing.
    b2->setSelected(true);
    ASSERT_TRUE(window->BtnAcceptSelected->isEnabled());
    Dialogs.Shown.clear();
    window->BtnAcceptSelected->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(window->ShownCompareObjects(), 1) << "B2 is equal now and leaves the view";
    // Counts the locations in Geo with that note. B2 goes from "left" to "right", while B1 keeps
    // "old" and "new" must not turn up at all.
    const auto notes = [&](const char* Note) {
        return Rows(*Geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("NOTE = :N"),
                    {{QStringLiteral("N"), QString::fromLatin1(Note)}});
    };
    EXPECT_EQ(notes("right"), 1);
    EXPECT_EQ(notes("old"), 1) << "B1 was not selected";
    EXPECT_EQ(notes("new"), 0);
    EXPECT_FALSE(window->BtnAcceptSelected->isEnabled()) << "the rebuilt view has no selection";
}

namespace {

// The demo locations with layers (depth and soil), so that a pair's
// details hold a table of records.
class CompareViewsWindow : public CompareObjectsWindow {
protected:
    // Defines the table and adds its name to the type DEMO; the definition alone would not make it
    // a table of these locations. Both have to be done before the databases open.
    void BeforeOpen() override
    {
        auto* layers = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        layers->Description()->SetTab_Desc(QStringLiteral("DEMOLAY"));
        layers->Description()->SetTab_Type(2);
        layers->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        layers->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        // DEPTH is a character field like SOIL, so its values sort as text unless a query converts
        // them, as TargetLayers does.
        for (const char* field : {"DEPTH", "SOIL"})
            layers->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("C"), 10, 0, 0, 0,
                                          QString::fromLatin1(field));
        Types->FindObjectType(QStringLiteral("DEMO"))->CoreTableNames()->AddString(QStringLiteral("DEMOLAY"));
    }
    // One location B1 in each database: the target's layers 1.5 S, 2.5 U
    // (only there) and 4 T; the source's 1.5 S, 4 G (changed) and 6 X (new).
    TMethCompareQuarvoObjects* ComparedWindow()
    {
        TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"B1", ""}});
        TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {{"B1", ""}});
        if (!target || !source) return nullptr;
        // The rows must be stored before the comparison starts. Layers are paired by depth and not
        // by record number: depth 4 is RECID 3 in the target but RECID 2 in the source, and still
        // appears as one changed layer.
        Layers(*Geo, QStringLiteral("AB0001"), {{"1.5", "S"}, {"2.5", "U"}, {"4", "T"}});
        Layers(*Src, QStringLiteral("SR0001"), {{"1.5", "S"}, {"4", "G"}, {"6", "X"}});
        Start(CWT_CompareQuarvoObjects, Queried(*target));
        TMethCompareQuarvoObjects* window = Window();
        if (!window) return nullptr;
        window->AddObjectsFromNode(Queried(*source), aot_Source);
        window->BtnAutoLink->click();
        window->BtnStart->click();
        // The window is handed over after the start, so the tests begin in the main view with the
        // one pair shown.
        return window;
    }
    // Inside this method the parameter Rows hides the function of that name which counts records.
    void Layers(TYOMDB_Database& Node, const QString& Project,
                std::initializer_list<std::pair<const char*, const char*>> Rows)
    {
        TYDOBASDatabase& link = Link(Node);
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY"));
        // Takes the highest LOCID of the project, which is right because these projects have one
        // location. With several, the rows would go to the last numbered one.
        const qint32 id =
            link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT MAX(LOCID) FROM ") +
                                           link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC")) +
                                           QStringLiteral(" WHERE PRJ_ID = :P"),
                                       {{QStringLiteral("P"), Project}})
                .toInt();
        // Counts up before its use, so the records get 1, 2, 3 in the order given.
        int recid = 0;
        for (const auto& [depth, soil] : Rows)
            link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, SOIL) "
                                           "VALUES (:P, :L, :R, :D, :S)")
                                .arg(table),
                            {{QStringLiteral("P"), Project},
                             {QStringLiteral("L"), id},
                             {QStringLiteral("R"), ++recid},
                             {QStringLiteral("D"), QString::fromLatin1(depth)},
                             {QStringLiteral("S"), QString::fromLatin1(soil)}});
    }
    // The layer table element of the only pair, found through the main view.
    static TYClass_QuarvoCompareElementTable* LayerTable(TMethCompareQuarvoObjects& Window)
    {
        // Walks the whole tree, since the table lies below the pair's node. The cast gives null
        // for nodes of other classes, and the element type picks the table of records out of other
        // table elements. Null when there is none.
        for (QTreeWidgetItemIterator it(Window.FMainCompareView->TreeList()); *it; ++it)
            if (auto* table =
                    QuarvoCast<TYClass_QuarvoCompareElementTable>(TQuarvoClassCompareView::NodeObject(*it));
                table && table->ElementType() == CmpEl_DataTable)
                return table;
        return nullptr;
    }
    // The iterator visits hidden items too. The tests need that, for they look up equal layers in
    // order to check that they are hidden.
    static QTreeWidgetItem* NodeNamed(TQuarvoClassCompareView& View, const QString& Name)
    {
        for (QTreeWidgetItemIterator it(View.TreeList()); *it; ++it)
            if (TY_Quarvo* o = TQuarvoClassCompareView::NodeObject(*it); o && o->GetUserClassName() == Name)
                return *it;
        return nullptr;
    }
    // Reads by a query of its own on the database's connection, so the result does not depend on
    // what the views hold. The cast sorts by number: as text a depth "10" would come before "4". A
    // layer comes back as "1.5 S".
    QStringList TargetLayers()
    {
        QStringList layers;
        TYDOBASDatabase& link = Link(*Geo);
        QSqlQuery q(QSqlDatabase::database(link.QtConnectionName()));
        q.exec(QStringLiteral("SELECT DEPTH, SOIL FROM %1 ORDER BY CAST(DEPTH AS REAL)")
                   .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY"))));
        while (q.next())
            layers << q.value(0).toString() + u' ' + q.value(1).toString();
        return layers;
    }
    // Whether a pixel of the row's left column is near the colour (text is
    // drawn smoothed: its strokes' cores carry the colour).
    static bool RowHasColour(TQuarvoClassCompareView& View, QTreeWidgetItem* Item, const QColor& Colour)
    {
        const QImage image = View.TreeList()->viewport()->grab().toImage();
        // The item's rectangle is in viewport coordinates and therefore fits the grabbed viewport.
        // It is cut to the first column so that colours in the other columns do not count.
        QRect rect = View.TreeList()->visualItemRect(Item);
        rect.setWidth(View.TreeList()->columnWidth(0));
        // The bottom and right of a QRect are the last pixels inside it, hence the comparison with
        // <=.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // On a screen with scaling the grabbed image has more pixels than the viewport has
                // units. With a viewport 900 wide and an image 1800 wide, x = 10 reads pixel 20.
                const QColor c = image.pixelColor(x * image.width() / View.TreeList()->viewport()->width(),
                                                  y * image.height() / View.TreeList()->viewport()->height());
                // The three channel differences are added up and must stay below 40. Against pure
                // red, (240, 10, 10) gives 15 + 10 + 10 = 35 and matches; black against navy gives
                // 128 and white against silver 189, so neither passes.
                if (std::abs(c.red() - Colour.red()) + std::abs(c.green() - Colour.green()) +
                        std::abs(c.blue() - Colour.blue()) <
                    40)
                    return true;
            }
        return false;
    }
};

}  // namespace

// Follows the target's layers through two tools: taking over changes and adds but does not delete,
// and deleting is a separate step with a question.
TEST_F(CompareViewsWindow, TheTableViewTakesTheSourceOverAndDeletesWhatOnlyTheTargetHas)
{
    TMethCompareQuarvoObjects* window = ComparedWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ShownCompareObjects(), 1);
    TYClass_QuarvoCompareElementTable* table = LayerTable(*window);
    ASSERT_NE(table, nullptr);
    // Opens the table view in place of the main view, so the two are not visible together.
    window->ShowDetails(table);
    ASSERT_TRUE(window->FTableCompareView->isVisibleTo(window));
    EXPECT_FALSE(window->PN_Main->isVisibleTo(window));
    EXPECT_EQ(window->FTableCompareView->ClassCompareDisplay(), ccmpstd_AllDiffs);
    EXPECT_EQ(window->FTableCompareView->CompareTools()->FToolsCaption->text(), GetResString(6205));
    QTreeWidgetItem* equal = NodeNamed(*window->FTableCompareView, QStringLiteral("DEPTH: 1.5"));
    ASSERT_NE(equal, nullptr);
    EXPECT_TRUE(equal->isHidden()) << "All differences hides the equal layer";
    ASSERT_TRUE(window->FTableCompareView->ToolEnabled(5));

    // Synchronize all: the changed and the new layer, no question.
    Dialogs.Shown.clear();
    window->FTableCompareView->ToolClick(5);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // The target began with 1.5 S, 2.5 U, 4 T. Depth 4 takes the source's G and 6 X is added,
    // while 2.5 U stays because the source has no such layer.
    EXPECT_EQ(TargetLayers(), (QStringList{"1.5 S", "2.5 U", "4 G", "6 X"}));
    // Delete all additional: asked first; No keeps the layer.
    ASSERT_TRUE(window->FTableCompareView->ToolEnabled(7));
    window->FTableCompareView->ToolClick(7);
    EXPECT_TRUE(ShownWith(GetResString(6220)));
    EXPECT_EQ(TargetLayers(), (QStringList{"1.5 S", "2.5 U", "4 G", "6 X"}));
    // The same tool is clicked again with the other answer, so the dialog's answer is what makes
    // the difference.
    Dialogs.Answer = mrYes;
    window->FTableCompareView->ToolClick(7);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TargetLayers(), (QStringList{"1.5 S", "4 G", "6 X"}));
    // The caption has moved on from the text at the start, as no difference is left in the table.
    EXPECT_EQ(window->FTableCompareView->CompareTools()->FToolsCaption->text(), GetResString(6207));
    // Back: the pair is equal now and leaves the main view.
    window->FTableCompareView->ToolClick(1);
    EXPECT_TRUE(window->PN_Main->isVisibleTo(window));
    EXPECT_FALSE(window->FTableCompareView->isVisibleTo(window));
    EXPECT_EQ(window->ShownCompareObjects(), 0);
    EXPECT_EQ(window->Lab_MainState->text(), GetResString(6230));
}

TEST_F(CompareViewsWindow, ARecordIsTakenOverFieldByFieldInTheRecordView)
{
    TMethCompareQuarvoObjects* window = ComparedWindow();
    ASSERT_NE(window, nullptr);
    TYClass_QuarvoCompareElementTable* table = LayerTable(*window);
    ASSERT_NE(table, nullptr);
    window->ShowDetails(table);
    QTreeWidgetItem* changed = NodeNamed(*window->FTableCompareView, QStringLiteral("DEPTH: 4"));
    ASSERT_NE(changed, nullptr);
    // Showing the details of a record node goes one level deeper, from the table view to the
    // record view.
    window->ShowDetails(TQuarvoClassCompareView::NodeObject(changed));
    ASSERT_TRUE(window->FRecordCompareView->isVisibleTo(window));
    EXPECT_TRUE(window->FRecordCompareView->HeaderCaption().endsWith(QStringLiteral(" / DEPTH: 4")))
        << window->FRecordCompareView->HeaderCaption().toStdString();
    TCompareTreeList* values = window->FRecordCompareView->TreeList();
    QTreeWidgetItem* soil = nullptr;
    // Equal fields are hidden, and DEPTH is 4 on both sides. That leaves SOIL as the visible row
    // which the loop keeps.
    for (int i = 0; i < values->topLevelItemCount(); ++i)
        if (!values->topLevelItem(i)->isHidden()) soil = values->topLevelItem(i);
    ASSERT_NE(soil, nullptr);
    // Column 1 is the target's value and column 2 the source's.
    EXPECT_EQ(soil->text(1), QStringLiteral("T"));
    EXPECT_EQ(soil->text(2), QStringLiteral("G"));
    soil->setSelected(true);
    window->FRecordCompareView->ToolClick(4);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // The row is still the same item after the update, so its changed text can be read without
    // looking it up again.
    EXPECT_EQ(soil->text(1), QStringLiteral("G"));
    EXPECT_EQ(window->FRecordCompareView->CompareTools()->FToolsCaption->text(), GetResString(6182));
    // Just this one record was written: depth 4 is now G, but the source's 6 X is not there,
    // unlike after the table view's tool for everything.
    EXPECT_EQ(TargetLayers(), (QStringList{"1.5 S", "2.5 U", "4 G"}));
    // Back to the table view, where the record now counts as equal.
    window->FRecordCompareView->ToolClick(1);
    EXPECT_TRUE(window->FTableCompareView->isVisibleTo(window));
    // Looked up anew and not read through the earlier pointer, as the table view may have built
    // its items again.
    EXPECT_TRUE(NodeNamed(*window->FTableCompareView, QStringLiteral("DEPTH: 4"))->isHidden());
}

TEST_F(CompareViewsWindow, TheTableViewShowsTheThreeStatesInTheirColours)
{
    TMethCompareQuarvoObjects* window = ComparedWindow();
    ASSERT_NE(window, nullptr);
    TYClass_QuarvoCompareElementTable* table = LayerTable(*window);
    ASSERT_NE(table, nullptr);
    // The window shown on its own, as the screen shows it in the method area.
    QWidget* area = window->parentWidget();
    // setParent hides the widget, so the show() below is needed although the window was open.
    // Without a parent it is a window of its own, and the size set here applies.
    window->setParent(nullptr);
    window->setWindowTitle(GetResString(6233));
    window->resize(900, 500);
    window->show();
    window->ShowDetails(table);
    // Lets the event loop run so that layout and painting are done before pixels are read.
    QTest::qWait(50);
    TQuarvoClassCompareView& view = *window->FTableCompareView;
    QTreeWidgetItem* changed = NodeNamed(view, QStringLiteral("DEPTH: 4"));
    QTreeWidgetItem* only = NodeNamed(view, QStringLiteral("DEPTH: 2.5"));
    QTreeWidgetItem* added = NodeNamed(view, QStringLiteral("DEPTH: 6"));
    ASSERT_TRUE(changed && only && added);
    EXPECT_TRUE(RowHasColour(view, changed, QColor(0xFF, 0, 0))) << "changed: red";
    EXPECT_TRUE(RowHasColour(view, only, QColor(0, 0, 0x80))) << "only in the target: navy";
    EXPECT_TRUE(RowHasColour(view, added, QColor(0xC0, 0xC0, 0xC0))) << "missing in the target: silver";
    // The counterpart to the matches: a colour test that accepted anything would fail here.
    EXPECT_FALSE(RowHasColour(view, added, QColor(0xFF, 0, 0)));
    // The picture is written when a folder for it is set; the checks above do not depend on it.
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(window, QStringLiteral("compare-views"));
    window->hide();
    // Goes back under its old parent before the test ends, so that the fixture takes it down like
    // any other method window.
    window->setParent(area);
}

TEST_F(CompareViewsWindow, TheWindowTakesNoInputAndStaysOpenWhileItUpdates)
{
    TMethCompareQuarvoObjects* window = ComparedWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ShownCompareObjects(), 1);
    EXPECT_TRUE(window->CanDestroyMethod());
    // Seen from the events the update lets through between its objects.
    bool closable = true;
    bool enabled = true;
    bool seen = false;
    // A zero timer fires when events are next processed. click() returns after the update is
    // finished, so the function can run before that just from within the update. With window as
    // its context it is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [&] {
        seen = true;
        closable = window->CanDestroyMethod();
        enabled = window->isEnabled();
    });
    window->BtnAcceptNewAndChanged->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Proves that events were let through during the run; without it the two values below would
    // say nothing.
    ASSERT_TRUE(seen);
    EXPECT_FALSE(closable);
    EXPECT_FALSE(enabled);
    // The lock has to be lifted once the update is over, or the window could neither be used nor
    // closed.
    EXPECT_TRUE(window->CanDestroyMethod()) << "after the run";
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(TargetLayers(), (QStringList{"1.5 S", "2.5 U", "4 G", "6 X"}))
        << "new and changed taken over, the target's own layer kept";
}
