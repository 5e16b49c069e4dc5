// The group and system-query commands as a user reaches them in the main
// window: selecting a node and double-clicking an entry of its method list.
// A new group opens in the group editor, an object joins the open editor
// through "Add to group", and the system-query folder's commands make a
// query file and compare folders.
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/queries/Quarvo_QueryEditors.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/TObjectGroupCommands.h"
#include "ui/queries/TSystemQueryCommands.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

using namespace QueryEditorsTest;

namespace {

// Puts the real main window on top of the database that Site prepares. The window works on a
// second set of nodes, OwnDatabases and SystemRoot, beside the tree of the base class, so the
// tests here must use Geo and OwnProject for what the user sees, not the base's DatabaseNode and
// Project.
class CommandsInMainWindow : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        // A skip or a failed ASSERT in the base leaves only the base's function, so it has to be
        // asked for here. Without this line the set-up would go on without a database.
        if (IsSkipped() || HasFatalFailure()) return;
        // Cleaned so that the path built from it in the tests has plain separators.
        QueryDef = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
        ASSERT_TRUE(QDir().mkpath(QueryDef));
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        CreateQuarvoSystemQueries();
        Handler = std::make_unique<TQuarvoMethodHandler>();
        RegisterQuarvoQueryEditors();
        Handler->RegisterMethodClasses();
        // A modal window: the new system query's name typed and confirmed.
        Handler->ModalRunner = [this](TQuarvoMethodForm& Form) {
            if (auto* add = dynamic_cast<TMethNewSystemQuery*>(&Form)) {
                add->EDName->setText(NewQueryName);
                return add->WriteNewQuery() ? 1 : 0;
            }
            return 0;
        };
        OwnDatabases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
        SystemRoot = TY_Quarvo::CreateRoot<TYOMSY_System>();
        OM = std::make_unique<TQuarvoOM>();
        // Collects the messages instead of showing them. An exception raised by a command
        // therefore does not stop the test by itself; the tests check at their end that Errors is
        // empty.
        OM->Services.ShowException = [this](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& X) {
                Errors << QString::fromUtf8(X.what());
            }
        };
        OM->Init_YOMDesign(*OwnDatabases, *SystemRoot, *Handler);
        OM->InstallMessageReceiver();
        OM->resize(1200, 800);
        OM->show();
        // The nodes are expanded level by level, and each one is looked up only after its parent
        // has been expanded.
        OwnDatabases->TreeViewUI_ExpandNode(false);
        Geo = OwnDatabases->FindDatabaseByName(QStringLiteral("Geo"));
        ASSERT_NE(Geo, nullptr);
        Geo->TreeViewUI_ExpandNode(false);
        // With an empty list value(0) gives null instead of reading past the end, and the ASSERT
        // below reports it.
        OwnProject = Geo->ProjectNodes().value(0);
        ASSERT_NE(OwnProject, nullptr);
        OwnProject->TreeViewUI_ExpandNode(false);
    }
    // Runs after a skipped or broken SetUp as well, hence the null checks. The order is the
    // reverse of the set-up: open methods, the window, the handler, the node trees it was given by
    // reference, and the base last.
    void TearDown() override
    {
        if (Handler) Handler->Methods().CloseAllQuarvoMethods();
        if (OM) {
            OM->Done_YOMDesign();
            OM.reset();
            SetQuarvoMainMessageReceiver(nullptr);
        }
        UnregisterQuarvoQueryEditors();
        Handler.reset();
        OwnDatabases.reset();
        SystemRoot.reset();
        FreeQuarvoSystemQueries();
        Site::TearDown();
    }
    // The node needs its tree item, so its parent has to be expanded first. The posted events are
    // delivered at once, so that the method list can follow the selection before the caller reads
    // it.
    void Select(QTreeWidget* Tree, TYOM_Elementar& Node)
    {
        Tree->setCurrentItem(static_cast<QTreeWidgetItem*>(Node.TreeViewUI_TreeNode()));
        QCoreApplication::sendPostedEvents();
    }
    // Double-clicks the method-list entry of the caption; false when the
    // list offers none.
    bool DoubleClick(const QString& Caption)
    {
        for (int i = 0; i < OM->MethodListView->count(); ++i) {
            QListWidgetItem* item = OM->MethodListView->item(i);
            if (item->text() != Caption) continue;
            // Emits the list's signal directly, so neither mouse position nor visibility matters.
            // The command may rebuild the list; for that reason the item is not touched afterwards
            // and the loop ends here.
            emit OM->MethodListView->itemDoubleClicked(item);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            return true;
        }
        // Records the missing caption without stopping; the ASSERT_TRUE around the call is what
        // ends the test.
        ADD_FAILURE() << "no entry " << Caption.toStdString();
        return false;
    }
    // Null when no group editor is open, since the cast passes a null form through.
    TMethBuildObjectGroup* GroupEditor() const
    {
        return dynamic_cast<TMethBuildObjectGroup*>(Handler->Methods().FindMethodForm(CWT_BuildLocGroup));
    }

    QString QueryDef;
    QString NewQueryName = QStringLiteral("Wells");
    QStringList Errors;
    std::unique_ptr<TQuarvoMethodHandler> Handler;
    QuarvoPtr<TYOMDB_Databases> OwnDatabases;
    QuarvoPtr<TYOMSY_System> SystemRoot;
    std::unique_ptr<TQuarvoOM> OM;
    // Both point into the tree that OwnDatabases owns and are valid only until TearDown releases
    // it.
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Project* OwnProject = nullptr;
};

}  // namespace

TEST_F(CommandsInMainWindow, NewGroupOpensTheEditorAndAddToGroupFillsIt)
{
    // Stored before the folder is expanded, so that the "all objects" query has something to list.
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_Objects* folder = OwnProject->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    folder->TreeViewUI_ExpandNode(false);
    Select(OM->DB_TreeView, *folder);
    ASSERT_TRUE(DoubleClick(GetResString(2350)));
    TMethBuildObjectGroup* editor = GroupEditor();
    ASSERT_NE(editor, nullptr) << Errors.join(QLatin1Char('\n')).toStdString();
    auto* group = dynamic_cast<TYOMDB_ObjectQuery*>(editor->YOMClass());
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->QPrjDefItem->IsLocGroup());
    EXPECT_TRUE(editor->MethodVisible());

    // The object below the project's "all objects" query offers "Add to group".
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    all->TreeViewUI_ExpandNode(false);
    ASSERT_GT(all->Count(), 0);
    auto* object = dynamic_cast<TYOM_Elementar*>(all->AtQuarvo(0));
    Select(OM->DB_TreeView, *object);
    ASSERT_TRUE(DoubleClick(GetResString(2340)));
    // The editor pointer from the first command is used again on purpose: the object must arrive
    // in the editor that is already open, both in its working query and in its visible list.
    EXPECT_EQ(editor->WorkQuery()->ObjectCount(), 1);
    EXPECT_EQ(editor->ObjectListView->count(), 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CommandsInMainWindow, TheSystemQueryFolderMakesAQueryFileAndOpensItForEditing)
{
    SystemRoot->TreeViewUI_ExpandNode(false);
    // The cast is unchecked and relies on the class ID asked for; the next line catches only a
    // missing node.
    auto* node = static_cast<TYOMSY_SystemQueries*>(SystemRoot->GetSystemClass(TYOMSY_SystemQueries::QClass));
    ASSERT_NE(node, nullptr);
    node->TreeViewUI_ExpandNode(false);
    OM->MainPageControl->setCurrentIndex(1);
    Select(OM->SY_TreeView, *node);
    // The edit that the new query starts shows the property dialog: it is
    // closed as soon as it is shown, which leaves the file as written.
    int closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            ++closed;
        }
    });
    // An interval of 0 fires on each pass of the event loop, also in the loop of a modal dialog.
    // Without it the double-click below would wait for a user. The timer keeps running and closes
    // the folder choice further down too.
    closer.start(0);
    ASSERT_TRUE(DoubleClick(GetResString(2341)));
    const QString file = QueryDef + QStringLiteral("/Wells.YSQ");
    ASSERT_TRUE(QFileInfo::exists(file));
    // Read from disk into a fresh object, so the check is on what was written and not on what the
    // node holds in memory.
    auto stored = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    stored->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(stored->QueryType(), yqyqt_SysExecute);
    EXPECT_NE(node->FindQueryByFileName(file), nullptr) << "the folder node shows the new file";
    EXPECT_EQ(closed, 1) << "the new query opened for editing";

    // The comparison asks for a folder first; cancelling it writes nothing.
    const QDateTime written = QFileInfo(file).lastModified();
    Select(OM->SY_TreeView, *node);
    ASSERT_TRUE(DoubleClick(GetResString(5512)));
    EXPECT_EQ(closed, 2) << "the folder choice was shown";
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
    // The whole folder is compared, so an additional file left by the cancelled comparison would
    // fail here.
    EXPECT_EQ(QDir(QueryDef).entryList(QDir::Files), QStringList{QStringLiteral("Wells.YSQ")});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}
