// The commands of this area as the object-manager tree offers them, and the
// layer versions of a project copy: what is left unticked is what the copy
// leaves out.
#include "commands/database/Meth_DBImportQueries.h"
#include "commands/database/Meth_DatabaseAddObjects.h"
#include "commands/database/Quarvo_CommandsDatabase.h"
#include "commands/projects/Meth_ProjectAddObjects.h"
#include "commands/projects/Meth_ProjectCopy.h"
#include "commands/projects/Meth_ProjectCopyAll.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QPushButton>
#include <QTreeWidgetItem>

using namespace ProjectTest;

namespace {

// Shares one set-up among the tests: the base fixture is extended by the transfer class, the
// measurement services and the database commands, and the tests switch special functions on and
// ask nodes for their commands through the two helpers below.
class ProjectCopyTree : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        RegisterQuarvoObjectTransferClass();
        RegisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoDatabaseCommands();
    }
    void TearDown() override
    {
        // Passing null for these idents takes back their form registration, so that one test's
        // forms do not carry over into the next; this happens before the base fixture is torn
        // down.
        for (TMethodIdent ident : {CWT_ProjectCopy, CWT_ProjectCopyAll, CWT_ProjectAddObj, CWT_ProjectAddObjF,
                                   CWT_DatabaseAddObjects})
            RegisterQuarvoMethodForm(ident, nullptr);
        ProjectCommands::TearDown();
        // The services stay registered while the base teardown runs and are dropped after it, not
        // in the plain reverse of SetUp.
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    void SpecialFunctions(const char* Lines)
    {
        const QString file = Installation.Q(QStringLiteral("special.ini"));
        {
            // The inner block ends this TExtIniFile before a second one reads the same file, so
            // the written keys are there to be read. "DBSep3Convert ObjectCompare" gives two keys,
            // both with the value 1.
            TExtIniFile ini(file);
            for (const QString& key : QString::fromLatin1(Lines).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                ini.WriteString(QStringLiteral("SpecialFunctions"), key, QStringLiteral("1"));
        }
        ASSERT_TRUE(QuarvoConfig());
        QuarvoConfig()->ConfigSpecialFunctions()->ReadFromQuarvoIni(TExtIniFile(file));
    }
    static bool Offers(TYOM_Elementar& Node, TMethodIdent Ident)
    {
        // The method list is asked for before the lookup because the tests question the same node
        // again after the special functions or the open forms have changed, and expect a new
        // answer.
        Node.GetMethodList();
        return Node.HasMethodInList(Ident);
    }
};

}  // namespace

TEST_F(ProjectCopyTree, EachCommandIsOfferedByItsNodeAndOpensFromIt)
{
    // ObjectCompare is left out at first, so that the check on the databases node can fail here
    // and succeed after the second call at the end of the test.
    SpecialFunctions("DBSep3Convert");
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* project = CreateProject(*geo, QStringLiteral("AB0001"));
    ASSERT_TRUE(project);
    auto* databases = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases);
    EXPECT_TRUE(Offers(*project, CWT_ProjectCopy));
    EXPECT_TRUE(Offers(*geo, CWT_ProjectCopyAll));
    EXPECT_TRUE(Offers(*geo, CWT_ImportQueries));
    EXPECT_FALSE(Offers(*databases, CWT_CompareQuarvoObjects)) << "only with ObjectCompare";
    // The command for adding objects is asked for after the node has been expanded, which opens
    // the project.
    project->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(Offers(*project, CWT_ProjectAddObj));

    QStringList opened;
    // The runner takes the place of showing a form: it notes the object name and returns 0 without
    // pressing a button, so no copy is started.
    Runner = [&](TQuarvoMethodForm& Form) {
        opened << Form.objectName();
        return 0;
    };
    Start(CWT_ProjectCopy, project);
    Start(CWT_ProjectCopyAll, geo);
    EXPECT_EQ(opened, (QStringList{"TMethProjectCopy", "TMethProjectCopyAll"}));
    // Unlike the two copy forms, this one is looked up through FindMethodForm after Start has
    // returned, so it is expected to stay open.
    Start(CWT_ProjectAddObj, project);
    EXPECT_NE(qobject_cast<TMethProjectAddObjects*>(Handler->Methods().FindMethodForm(CWT_ProjectAddObj)),
              nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    SpecialFunctions("DBSep3Convert ObjectCompare");
    EXPECT_TRUE(Offers(*databases, CWT_CompareQuarvoObjects));
}

TEST_F(ProjectCopyTree, ADatabaseNumberedAsAWholeOffersAddingObjectsAndNoCopyOfProjects)
{
    // This setting is what sets the database apart from the one in the test above, whose node does
    // offer the copy of all projects.
    TYOMDB_Database* geo = OpenGeo(QStringLiteral("UniqueLocationID=1"));
    ASSERT_TRUE(geo);
    EXPECT_TRUE(Offers(*geo, CWT_DatabaseAddObjects));
    EXPECT_FALSE(Offers(*geo, CWT_ProjectCopyAll));
    Start(CWT_DatabaseAddObjects, geo);
    EXPECT_NE(
        qobject_cast<TMethDatabaseAddObjects*>(Handler->Methods().FindMethodForm(CWT_DatabaseAddObjects)),
        nullptr);
    EXPECT_FALSE(Offers(*geo, CWT_DatabaseAddObjects)) << "once open, not offered again";
}

TEST_F(ProjectCopyTree, AnUntickedLayerVersionIsLeftOutOfTheCopy)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* project = CreateProject(*geo, QStringLiteral("AB0001"));
    ASSERT_TRUE(project);
    QStringList unticked, removed;
    bool versionsShown = false;
    Dialogs.Answer = mrYes;  // the copy goes into the same database
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCopy&>(Form);
        f.FormActivate();
        EXPECT_TRUE(f.FOptionNodeVersions->isHidden()) << "no versions in the project";
        EXPECT_FALSE(f.FOptionNodeADC->flags() & Qt::ItemIsEnabled) << "no documents in the project";
        EXPECT_EQ(f.FOptionNodeADC->checkState(0), Qt::Unchecked);
        // The versions as a SEP3 project would list them.
        f.FQuarvoObjectTransfer->VersionCodes = {"ERST", "BEARB"};
        // Setting FirstActivate back makes the second FormActivate go through the first-time
        // set-up again, now with two version codes to list.
        f.FirstActivate = false;
        f.FormActivate();
        versionsShown = !f.FOptionNodeVersions->isHidden() && f.FOptionNodeVersions->childCount() == 2;
        // The child nodes follow the order of VersionCodes, so child 1 is BEARB; ERST at child 0
        // stays ticked and must not turn up in the result.
        f.FOptionNodeVersions->child(1)->setCheckState(0, Qt::Unchecked);
        unticked = f.UntickedVersionCodes();
        f.BtnOK->click();
        // The list is taken while the form is at hand; the expectations on it follow once Start
        // has returned.
        removed = f.FQuarvoObjectTransfer->RemoveLayerVersions;
        return 0;
    };
    Start(CWT_ProjectCopy, project);
    EXPECT_TRUE(versionsShown);
    EXPECT_EQ(unticked, QStringList{QStringLiteral("BEARB")});
    EXPECT_TRUE(ShownWith(GetResString(2553)));
    // The copy was handed the unticked code.
    EXPECT_EQ(removed, QStringList{QStringLiteral("BEARB")});
    // Two nodes are AB0001 and its copy, since the answer mrYes sent the copy into the same
    // database.
    EXPECT_EQ(geo->ProjectNodes().size(), 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}
