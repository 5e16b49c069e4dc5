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
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include <QPushButton>

using namespace ProjectTest;

namespace {

class CompareObjectsWindow : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        RegisterQuarvoComparisonClasses();
        RegisterQuarvoObjectTransferClass();
        RegisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoDatabaseCommands();
        WriteCon(QStringLiteral("Src"));
        // The command is offered only with this special function.
        const QString ini = Installation.Q(QStringLiteral("special.ini"));
        TExtIniFile(ini).WriteString(QStringLiteral("SpecialFunctions"), QStringLiteral("ObjectCompare"),
                                     QStringLiteral("1"));
        QuarvoConfig()->ConfigSpecialFunctions()->ReadFromQuarvoIni(TExtIniFile(ini));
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
        for (TMethodIdent ident : {CWT_CompareQuarvoObjects, CWT_ProjectAddObj, CWT_ProjectAddObjF})
            RegisterQuarvoMethodForm(ident, nullptr);
        ProjectCommands::TearDown();
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    // A project whose locations have those long names and notes.
    TYOMDB_Project* ProjectWith(TYOMDB_Database& Node, const QString& ID,
                                std::initializer_list<std::pair<const char*, const char*>> Locations)
    {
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
    TYOMDB_ObjectQuery* Queried(TYOMDB_Project& Project)
    {
        TYOMDB_ObjectQuery* all = AllObjects(Project);
        if (all && all->GetObjectQuery()) all->GetObjectQuery()->Executed = false;
        if (all) all->Refresh(true, false);
        return all;
    }
    TMethCompareQuarvoObjects* Window()
    {
        return qobject_cast<TMethCompareQuarvoObjects*>(
            Handler->Methods().FindMethodForm(CWT_CompareQuarvoObjects));
    }

    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Database* Src = nullptr;
};

}  // namespace

TEST_F(CompareObjectsWindow, ItDoesNotOpenBesideAnotherMethodWindow)
{
    RegisterQuarvoProjectCommands();
    TYOMDB_Project* project = ProjectWith(*Geo, QStringLiteral("AB0001"), {{"B1", ""}});
    ASSERT_TRUE(project);
    Start(CWT_ProjectAddObj, project);
    ASSERT_TRUE(Handler->Methods().HasMethodForm(CWT_ProjectAddObj));
    Start(CWT_CompareQuarvoObjects, Databases);
    EXPECT_TRUE(ShownWith(GetResString(2570)));
    EXPECT_EQ(Window(), nullptr);
}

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
    EXPECT_TRUE(window->BtnAutoLink->isEnabled());
    EXPECT_FALSE(window->BtnStart->isEnabled());
    window->BtnAutoLink->click();
    EXPECT_TRUE(ShownWith(GetResString(6257)));
    EXPECT_EQ(window->FConnectedObjects->topLevelItemCount(), 0);
    EXPECT_FALSE(window->BtnStart->isEnabled());
}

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
    EXPECT_TRUE(window->PN_Load->isHidden());
    ASSERT_EQ(window->ShownCompareObjects(), 1) << "only the pair that differs";
    EXPECT_EQ(window->Lab_MainState->text(), GetResString(6232) + QStringLiteral(": 1"));
    Dialogs.Shown.clear();
    window->BtnAcceptNewAndChanged->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "an update that only changes asks nothing";
    EXPECT_EQ(window->ShownCompareObjects(), 0);
    EXPECT_EQ(window->Lab_MainState->text(), GetResString(6230));
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("NOTE = :N"),
                   {{QStringLiteral("N"), QStringLiteral("new")}}),
              1);
    // Back to the lists only after the question, No its default.
    window->BtnMainClose->click();
    EXPECT_TRUE(ShownWith(GetResString(6258)));
    EXPECT_TRUE(window->PN_Load->isHidden()) << "No keeps the comparison";
}
