// A user's first day, in the program's own start-up and tree: a new SQLite
// database, a project and a location made through the commands as a user
// starts them (the node selected, its method double-clicked in the method
// list), then the program shut down. It runs in a process of its own,
// started by the process test that then starts the real program again on
// the same folders (QuarvoProgram_test.cpp); the program's globals are one
// run's only. Its folders and database file come from that test.
#include "app/TQuarvoProgramStart.h"

#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/projects/Meth_ProjectCreate.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/queries/TMethBuildObjectQuery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

// The item of that caption path below the tree's top, each item on the way
// expanded as a user would.
QTreeWidgetItem* ProgramCommandsItem(QTreeWidget& Tree, const QStringList& Path)
{
    QTreeWidgetItem* item = nullptr;
    for (const QString& caption : Path) {
        QTreeWidgetItem* next = nullptr;
        const int count = item ? item->childCount() : Tree.topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* child = item ? item->child(i) : Tree.topLevelItem(i);
            if (child->text(0) == caption) next = child;
        }
        if (!next) return nullptr;
        item = next;
        item->setExpanded(true);
        QCoreApplication::processEvents();
    }
    return item;
}

// Selects the item and double-clicks the method's entry in the method list.
void ProgramCommandsStart(TQuarvoOM& Window, QTreeWidgetItem* Item, TMethodIdent Ident)
{
    ASSERT_NE(Item, nullptr);
    SelectCurrentItem(Window.DB_TreeView, Item);
    QCoreApplication::processEvents();
    TYOM_Elementar* node = Window.SelectedNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->MethodList(), nullptr);
    int index = -1;
    for (int i = 0; i < node->MethodList()->Count(); ++i)
        if (node->MethodList()->At(i)->MethodIdent == Ident) index = i;
    ASSERT_GE(index, 0) << "the node does not offer " << Ident;
    QListWidgetItem* entry = nullptr;
    for (int i = 0; i < Window.MethodListView->count(); ++i)
        if (Window.MethodListView->item(i)->data(Qt::UserRole).toInt() == index)
            entry = Window.MethodListView->item(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->flags() & Qt::ItemIsEnabled) << "the method has its window";
    emit Window.MethodListView->itemDoubleClicked(entry);
    QCoreApplication::processEvents();
}

}  // namespace

// Disabled in the ordinary run: only the process test starts it, in folders
// of its own (GTEST_ALSO_RUN_DISABLED_TESTS).
TEST(DISABLED_ProgramCommandsChild, ADatabaseAProjectAndALocationThroughTheTree)
{
    const QString databaseFile = qEnvironmentVariable("QUARVO_TEST_FIELD_FILE");
    ASSERT_FALSE(databaseFile.isEmpty());
    RecordingDialogs dialogs;
    dialogs.Answer = mrYes;
    QStringList errors;
    const TQuarvoExceptionHandler previous =
        QuarvoApplication::SetExceptionHandler([&](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& Error) {
                errors << QString::fromUtf8(Error.what());
            }
        });
    {
        TQuarvoProgramStart start;
        start.Init_CreateApplication();
        ASSERT_TRUE(start.Init_FirstActivate(false));
        TQuarvoOM& window = *start.Window();
        TQuarvoMethodHandler* handler = QuarvoMethodHandler();
        ASSERT_NE(handler, nullptr);
        std::function<int(TQuarvoMethodForm&)> user;
        handler->ModalRunner = [&](TQuarvoMethodForm& Form) { return user ? user(Form) : 0; };
        window.TB_StartClick();
        QTreeWidget& tree = *window.DB_TreeView;

        // "Create database connection" on the databases node: "Field", a new SQLite file.
        user = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethDatabaseCreateConnection&>(Form);
            f.Edit_DBName->setText(QStringLiteral("Field"));
            f.RdB_DBCreate->setChecked(true);
            f.SaveFileDialog = [&](const QString&, QString& Name) {
                Name = databaseFile;
                return true;
            };
            f.Btn_DBCreateClick();
            f.BtnOKClick();
            return f.result() == QDialog::Accepted ? 1 : 0;
        };
        ProgramCommandsStart(window, ProgramCommandsItem(tree, {tree.topLevelItem(0)->text(0)}),
                             CWT_DBConnectionCreate);
        ASSERT_TRUE(QFileInfo::exists(databaseFile));

        // "New project" on the opened database: "Site A" by "Test".
        user = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectCreate&>(Form);
            f.Edit_Name->setText(QStringLiteral("Site A"));
            f.Edit_Author->setText(QStringLiteral("Test"));
            f.BtnOK->click();
            return f.result() == QDialog::Accepted ? 1 : 0;
        };
        const QString root = tree.topLevelItem(0)->text(0);
        ProgramCommandsStart(window, ProgramCommandsItem(tree, {root, QStringLiteral("Field")}),
                             CWT_ProjectCreate);

        // "New object" on its "All objects": the one type there is, at once.
        user = {};
        const QStringList all{root, QStringLiteral("Field"), QStringLiteral("Site A"),
                              QStringLiteral("Objects"), QStringLiteral("All objects")};
        ProgramCommandsStart(window, ProgramCommandsItem(tree, all), CWT_CreateLoc);
        QTreeWidgetItem* query = ProgramCommandsItem(tree, all);
        ASSERT_NE(query, nullptr);
        ASSERT_EQ(query->childCount(), 1);
        EXPECT_EQ(query->child(0)->text(0), QStringLiteral("New object"));

        // "New query" on the objects: the builder opens on it; a sub-query of
        // all objects, renamed and applied, is the selected new node.
        user = [&](TQuarvoMethodForm& Form) {
            auto& b = dynamic_cast<TMethBuildObjectQuery&>(Form);
            b.NewSubQuery();
            for (QTreeWidgetItemIterator it(b.TemplateTV); *it; ++it)
                if ((*it)->text(0) == QStringLiteral("All objects")) b.TemplateTV->setCurrentItem(*it);
            b.StepAssign();
            b.StepAssign();
            b.S1ED_QueryName->setText(QStringLiteral("Mine"));
            b.BtnOK->click();
            return b.result() == QDialog::Accepted ? 1 : 0;
        };
        const QStringList objects{root, QStringLiteral("Field"), QStringLiteral("Site A"),
                                  QStringLiteral("Objects")};
        ProgramCommandsStart(window, ProgramCommandsItem(tree, objects), CWT_AddLocQuery);
        QCoreApplication::processEvents();
        QTreeWidgetItem* mine = tree.currentItem();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->text(0), QStringLiteral("Mine"));
        EXPECT_EQ(mine->parent(), ProgramCommandsItem(tree, objects));
        mine->setExpanded(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(mine->childCount(), 1);
        EXPECT_EQ(mine->child(0)->text(0), QStringLiteral("New object"));

        start.FormDestroy();
        QuarvoApplication::SetMainForm(nullptr);
    }
    QuarvoApplication::SetExceptionHandler(previous);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}
