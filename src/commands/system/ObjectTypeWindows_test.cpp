// The object-type package windows over a small installation: a source
// folder with three packages (T1 with a dictionary, a query and a layout;
// T2 linking to T1; T3, which is installed already), the manager's install,
// update mode and zip sources, the untrusted-source question, the uninstall
// windows' link checks, the export archive, the properties and units
// functions and the question for a missing type.
#include "commands/system/Dlg_Sys_ObjectTypeWeb.h"
#include "commands/system/Func_ObjectTypeSystem.h"
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_Loctype_Delete.h"
#include "commands/system/Meth_loctype_export.h"
#include "commands/system/Meth_loctype_install_update.h"

#include "commands/update/ProgramUpdateTestSupport.h"
#include "commands/update/UpdateTestSupport_test.h"
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Gives each test its own small installation on disk and loads the global definitions from it.
// Packages lie below SRC and the installed state below SYSLIB, where T3 is present from the start.
// Message boxes go to Dialogs and codes sent to the main form go to Posted. The definitions, the
// mask registration and the handlers are global, so TearDown has to undo what SetUp did.
class ObjectTypeWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the first Package call creates objects of them and
        // before the load reads them back.
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMainClasses();
        System()->SetSyslibFolder(Q("SYSLIB/"));
        // On by default here; tests for the refusals switch it off themselves.
        System()->SetSystemEdit(true);
        QDir().mkpath(Q("SYSLIB"));
        QDir().mkpath(System()->LayoutFolder());
        QDir().mkpath(System()->QueryDefFolder());

        Package("SRC/A", "T1");
        // T1 carries one file of each kind, so a test can see which kinds follow an installation.
        Installation.Write("SRC/A/SOIL.YSD", "soil dictionary");
        Installation.Write("SRC/A/QUERYDEF/Q1.YLQ", "query");
        Installation.Write("SRC/A/LAYOUTS/L1.YLO", "layout");
        Package("SRC/B", "T2");
        Package("SRC/C", "T3");
        // T3 is both a package and installed, which the reinstall and update tests need.
        Package("SYSLIB", "T3");
        // A file that no package names, so the SYSLIB comparisons also cover something unrelated.
        Installation.Write("SYSLIB/OTHER.YSD", "unrelated");

        CreateInputMaskRegistration();
        // Has to follow the Package calls, since Package("SYSLIB", "T3") writes the file that is
        // loaded here.
        CreateQuarvoObjectTypeDefinitions()->LoadQuarvoClassFromFile(Q("SYSLIB/LTPDEF.SYS"), true);
        // The handler captures the fixture, so TearDown must remove it before the fixture goes.
        SetQuarvoMainFormMessageReceiver([this](int Code, qint64) { Posted << Code; });
    }
    void TearDown() override
    {
        SetQuarvoMainFormMessageReceiver({});
        SetSystemLauncherDialog({});
        FreeQuarvoObjectTypeDefinitions();
        FreeInputMaskRegistration();
    }
    static TYClass_QuarvoConfigSystem* System() { return QuarvoConfig()->ConfigSystem(); }
    QString Q(const QString& Relative) const { return Installation.Q(Relative); }
    // A package folder holding the types (T2 links to T1; T1 has the dictionary SOIL).
    void Package(const QString& Folder, const QString& Types)
    {
        // Builds the definitions in memory and saves them into the folder. Types is a comma list:
        // "T1,T2,T3" gives three types in one package.
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (const QString& desc : Types.split(u',')) {
            auto* s = d->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            // The core table name added below must be the same text, since it ties the type to its
            // structure: T1 goes with "T1_LOC".
            s->GetDescription()->SetTab_Desc(desc + "_LOC");
            s->GetDescription()->SetTab_Type(1);
            s->GetFieldDefs()->AddTextFieldDef(QStringLiteral("F"), 10, QStringLiteral("Field"));
            auto* t = d->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(desc);
            t->SetCanInstall(true);
            t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, desc + " name");
            t->CoreTableNames()->AddString(desc + "_LOC");
            if (desc == "T1") t->ObjectTypeDictionaries()->AddString("SOIL");
            if (desc == "T2") t->LinkedObjectTypes()->AddString("T1");
        }
        QDir().mkpath(Q(Folder));
        d->SaveUpdates(Q(Folder + "/"));
    }
    // T1, T2 (linking to T1) and T3 installed.
    void InstallAllThree()
    {
        // Rewrites the saved definitions and then reloads the global ones, so that memory and file
        // agree. Pointers to types fetched before this call are dead afterwards.
        Package("SYSLIB", "T1,T2,T3");
        FreeQuarvoObjectTypeDefinitions();
        CreateQuarvoObjectTypeDefinitions()->LoadQuarvoClassFromFile(Q("SYSLIB/LTPDEF.SYS"), true);
    }
    // Reads the definitions in memory, while Saved reads the file. Tests compare both, because a
    // change made only in memory would be lost at the next start. Sorting makes the order of
    // installation irrelevant.
    QStringList Installed() const
    {
        QStringList out;
        const TYClass_ObjectTypeDefinitions* d = QuarvoObjectTypeDefinitions();
        for (int i = 0; i < d->ObjectTypes()->Count(); ++i)
            out << d->ObjectTypes()->ObjectType(i)->Descriptor();
        out.sort();
        return out;
    }
    // The types of the saved "LTPDEF.SYS": what the next start sees.
    QStringList Saved() const
    {
        // A separate object, so that reading the file leaves the global definitions as they are.
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        d->LoadQuarvoClassFromFile(Q("SYSLIB/LTPDEF.SYS"), true);
        QStringList out;
        for (int i = 0; i < d->ObjectTypes()->Count(); ++i)
            out << d->ObjectTypes()->ObjectType(i)->Descriptor();
        out.sort();
        return out;
    }
    // Maps each relative path to a hash of its content. Two results are equal only when no file
    // was added, removed or changed.
    QMap<QString, QByteArray> Hashes(const QString& Relative) const
    {
        QMap<QString, QByteArray> out;
        const QDir root(Q(Relative));
        QDirIterator it(Q(Relative), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            out[root.relativeFilePath(file)] =
                QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        return out;
    }
    template <class Node>
    Node* MakeNode(const QString& Desc = {})
    {
        // The fixture owns the node. The returned pointer stays valid while the vector grows,
        // since growing moves the owning pointers and not the nodes.
        Nodes.push_back(TY_Quarvo::CreateRoot<Node>());
        auto* node = static_cast<Node*>(Nodes.back().get());
        // Decided at compile time, so node classes without ObjectTypeDesc can be made here too.
        if constexpr (std::is_same_v<Node, TYOMSY_ObjectType>) node->ObjectTypeDesc = Desc;
        return node;
    }
    // Takes a window through its opening steps without showing it. PrepareNode is expected to
    // succeed, so a test of a refusal has to build its window itself.
    template <class Window>
    std::unique_ptr<Window> Open(TYOM_Elementar* Node)
    {
        auto window = std::make_unique<Window>();
        window->Initialize();
        window->SetYOMClass(Node);
        EXPECT_TRUE(window->PrepareNode());
        window->InitAfterShow();
        return window;
    }
    // The leaves of the tree: "text|checked|enabled".
    static QStringList Leaves(const QTreeWidget& Tree)
    {
        // "T1 name   [T1]|0|1" reads as unchecked and enabled. A root without children counts as a
        // leaf too. The const_cast is there because the iterator takes a non-const tree; nothing
        // is changed.
        QStringList out;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&Tree)); *it; ++it)
            if ((*it)->childCount() == 0)
                out << QStringLiteral("%1|%2|%3")
                           .arg((*it)->text(0))
                           .arg((*it)->checkState(0) == Qt::Checked)
                           .arg(bool((*it)->flags() & Qt::ItemIsEnabled));
        return out;
    }
    static void Check(QTreeWidget& Tree, const QString& Descriptor)
    {
        // The brackets keep "T1" from matching "T10". Setting the state fires itemChanged, so the
        // buttons react as they do to a click. A descriptor that is not in the tree checks nothing
        // and reports nothing.
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
            if ((*it)->childCount() == 0 && (*it)->text(0).contains("[" + Descriptor + "]"))
                (*it)->setCheckState(0, Qt::Checked);
    }

    UsersTest::ScopedInstallation Installation;
    ScopedClassRegistry Registry;
    RecordingDialogs Dialogs;
    // Members are destroyed in reverse order, so the nodes go before the registry and the
    // installation they were made in.
    std::vector<QuarvoPtr<TY_Quarvo>> Nodes;
    QList<int> Posted;
};

// ---- The manager ----------------------------------------------------------------------------

TEST_F(ObjectTypeWindows, TheManagerInstallsTheCheckedTypesFromAFolderAfterTheUntrustedQuestion)
{
    auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Install"));
    QStringList asked;
    // Takes the place of the message box and records what it was asked about.
    window->ConfirmUntrusted = [&](const QString& Source) {
        asked << Source;
        return true;
    };
    // SRC itself is no package; its three subfolders are found below it.
    window->ApplySourceFolder(Q("SRC"));
    EXPECT_EQ(Leaves(*window->FObjectTypeTree),
              (QStringList{"T1 name   [T1]|0|1", "T2 name   [T2]|0|1", "T3 name   [T3]|0|1"}));
    // In install mode nothing comes checked, so there is nothing to install yet.
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    Check(*window->FObjectTypeTree, "T1");
    Check(*window->FObjectTypeTree, "T3");
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    window->cbx_Layout->setChecked(false);
    window->ButtonOKClick();
    // Asked exactly once for two checked types, and with the source folder rather than a package.
    EXPECT_EQ(asked, QStringList{Q("SRC")});
    // The reinstalled T3 replaces the installed one; both saved for the next start.
    EXPECT_EQ(Installed(), (QStringList{"T1", "T3"}));
    EXPECT_EQ(Saved(), (QStringList{"T1", "T3"}));
    EXPECT_TRUE(QFile::exists(Q("SYSLIB/SOIL.YSD")));
    // Without standard layouts the queries still come.
    EXPECT_TRUE(QFile::exists(System()->QueryDefFolder() + "Q1.YLQ"));
    EXPECT_FALSE(QFile::exists(System()->LayoutFolder() + "L1.YLO"));
    // The message to the main form may still wait in the event queue, so the queue is worked off
    // before Posted is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Posted.contains(70));
    // ASSERT rather than EXPECT, because last() must not be called on an empty list.
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Dialogs.Shown.last(),
              QStringLiteral("Object type|%1|Installation completed").arg(int(mtInformation)));
}

TEST_F(ObjectTypeWindows, AnUntrustedSourceTheUserRefusesChangesNothing)
{
    auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
    window->ConfirmUntrusted = [](const QString&) { return false; };
    window->ApplySourceFolder(Q("SRC"));
    Check(*window->FObjectTypeTree, "T1");
    // Taken after checking T1, so that only the effect of the OK click is compared.
    const auto before = Hashes("SYSLIB");
    window->ButtonOKClick();
    EXPECT_EQ(Hashes("SYSLIB"), before);
    EXPECT_EQ(Installed(), QStringList{"T3"});
    // The refusal ends without the completion message.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(ObjectTypeWindows, InUpdateModeOnlyTheNodesTypeIsListedAndChecked)
{
    auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectType>("T3"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Update"));
    EXPECT_EQ(window->ButtonOK->text(), QStringLiteral("Update"));
    EXPECT_EQ(window->GetHelpID(), 2194);
    // The folder offers three packages, but only the one of the node may appear.
    window->ApplySourceFolder(Q("SRC"));
    EXPECT_EQ(Leaves(*window->FObjectTypeTree), QStringList{"T3 name   [T3]|1|1"});
    // The type comes checked, so the update can start without a click in the tree.
    EXPECT_TRUE(window->ButtonOK->isEnabled());
}

TEST_F(ObjectTypeWindows, AZipIsUnpackedIntoOnePrivateFolderThatGoesWhenTheWindowCloses)
{
    // "..zip" once made the temporary folder itself the unpack folder. The
    // temporary folder is one of this test's own, so that other tests
    // running beside it cannot change what it lists.
    QTemporaryDir privateTemp;
    ASSERT_TRUE(privateTemp.isValid());
    // QDir::tempPath() follows TMPDIR on Unix, and the variable belongs to the whole process, so
    // it has to be put back.
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    // Declared after privateTemp and so run before it: the variable is restored before the folder
    // is deleted. An empty saved value is treated as not set.
    const auto restoreTemp = qScopeGuard([&] {
        if (previousTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTemp);
    });
    // Stops here where the temporary path does not follow the variable; the listings below would
    // then show a shared folder.
    ASSERT_EQ(QDir::cleanPath(QDir::tempPath()), QDir::cleanPath(privateTemp.path()));
    for (const char* name : {"pkg.zip", "..zip"}) {
        SCOPED_TRACE(name);
        const QString zip = Q(QStringLiteral("ZIPS/") + QString::fromLatin1(name));
        QDir().mkpath(Q("ZIPS"));
        ASSERT_TRUE(ZipSingleFileEx(Q("SRC/B"), Q("SRC"), zip, 0));
        // Compared with the listing after closing, so a leftover of any name is noticed.
        const QStringList tempBefore =
            QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
        window->ApplySourceZip(zip);
        // Applying the same zip twice must reuse the folder, hence the single entry in m_DelList.
        window->ApplySourceZip(zip);
        ASSERT_EQ(window->m_DelList.size(), 1);
        // A copy of the path, needed because the folder is looked up again after the window has
        // closed.
        const QString unpacked = window->m_SourceDir;
        EXPECT_TRUE(unpacked.startsWith(QDir::tempPath()));
        // startsWith would also accept the temporary folder itself, which this line rules out.
        EXPECT_NE(QDir::cleanPath(unpacked), QDir::cleanPath(QDir::tempPath()));
        EXPECT_EQ(Leaves(*window->FObjectTypeTree), QStringList{"T2 name   [T2]|0|1"});
        EXPECT_EQ(window->BtnEdit_SelDir->text(), QStringLiteral("< no folder chosen >"));
        // The folder has to go when the window is closed, while the window object still exists,
        // and not only with its destructor.
        window->Finalize();
        EXPECT_FALSE(QFileInfo::exists(unpacked));
        EXPECT_EQ(QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tempBefore);
    }
}

// The update server's catalogue and packages, signed with a test key: a
// verified package installs without the untrusted question; a package whose
// bytes changed after signing is refused and changes no file.
TEST_F(ObjectTypeWindows, TheCatalogueInstallsOnlyVerifiedPackages)
{
    ProgramUpdateTest::TUpdateServerFiles server;
    // Uses EXPECT because ASSERT returns without a value, which a lambda that returns the bytes
    // does not allow.
    const auto zipOf = [&](const QStringList& Folders, const QString& Name) {
        const QString zip = Q("ZIPS/") + Name;
        QDir().mkpath(Q("ZIPS"));
        EXPECT_TRUE(ZipFileListEx(Folders, {}, Q("SRC"), 0, zip));
        QFile f(zip);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // The catalogue holds A and B but not C, so T3 must be missing from the list further down.
    const QByteArray catalogue = zipOf({Q("SRC/A"), Q("SRC/B")}, "ObjectTypesAll.zip");
    const QByteArray package = zipOf({Q("SRC/A")}, "A.zip");
    server.Files["/objecttypes/9/ObjectTypesAll.zip"] = catalogue;
    server.Files["/objecttypes/9/ObjectTypesAll.zip.sig"] = server.Sign(catalogue, server.Key);
    server.Files["/objecttypes/9/A.zip"] = package;
    // Signed once over the unchanged bytes. The signature stays in place in both passes, so the
    // altered package no longer fits it.
    server.Files["/objecttypes/9/A.zip.sig"] = server.Sign(package, server.Key);
    auto http = server.Serve();
    TUpdateTestServerConfig config;
    config.Base = http->URL(QStringLiteral("/"));
    config.Key = server.Key.first;

    // The altered package comes first, while T3 alone is installed. The other way round, T1 would
    // be there already and the check for "nothing installed" would fail.
    for (const bool tampered : {true, false}) {
        SCOPED_TRACE(tampered);
        QByteArray served = package;
        // XOR with a value other than zero is certain to change the byte, and the length stays the
        // same.
        if (tampered) served[served.size() / 2] = char(served[served.size() / 2] ^ 0x55);
        server.Files["/objecttypes/9/A.zip"] = served;
        auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
        // Has to be set before LoadCatalogue, which would otherwise use the program's own server
        // settings.
        window->ServerConfig = &config;
        int asked = 0;
        // Answers yes and counts. A question asked by mistake therefore shows up in the count
        // below and not as a missing installation.
        window->ConfirmUntrusted = [&](const QString&) { return ++asked > 0; };
        window->LoadCatalogue();
        EXPECT_TRUE(window->m_Http);
        // This list comes from the catalogue alone; A.zip is not fetched before the OK click.
        EXPECT_EQ(Leaves(*window->FObjectTypeTree),
                  (QStringList{"T1 name   [T1]|0|1", "T2 name   [T2]|0|1"}));
        Check(*window->FObjectTypeTree, "T1");
        const auto before = Hashes("SYSLIB");
        if (tampered) {
            // The direct call lets the exception through; a click on the button would hand it to
            // the application's handler.
            EXPECT_THROW(window->ButtonOKClick(), EQuarvoError);
            EXPECT_EQ(Hashes("SYSLIB"), before);
            EXPECT_EQ(Installed(), QStringList{"T3"});
        } else {
            window->ButtonOKClick();
            EXPECT_EQ(Installed(), (QStringList{"T1", "T3"}));
            EXPECT_TRUE(QFile::exists(Q("SYSLIB/SOIL.YSD")));
        }
        EXPECT_EQ(asked, 0);
    }
}

TEST_F(ObjectTypeWindows, AFolderWithoutObjectTypesLeavesTheTreeEmptyAndInstallDisabled)
{
    // A subfolder without definitions, so the search has something to enter and still finds no
    // type.
    QDir().mkpath(Q("EMPTY/sub"));
    auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
    window->ApplySourceFolder(Q("EMPTY"));
    EXPECT_TRUE(Leaves(*window->FObjectTypeTree).size() <= 1);  // the root node alone
    EXPECT_FALSE(window->ButtonOK->isEnabled());
}

// ---- Uninstall ------------------------------------------------------------------------------

TEST_F(ObjectTypeWindows, TheSingleUninstallRefusesALinkedTypeNamingTheReason)
{
    // T2 has to be installed here, because its link to T1 is what blocks the uninstall.
    InstallAllThree();
    // Built by hand, since Open expects PrepareNode to succeed and here it must return false.
    TLTDelete window;
    window.Initialize();
    window.SetYOMClass(MakeNode<TYOMSY_ObjectType>("T1"));
    EXPECT_FALSE(window.PrepareNode());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(
        QStringLiteral("Uninstall object type|%1|Unable to deinstall the object type. ").arg(int(mtError))));
    // The message has to name the type that holds the link, so the user knows what stands in the
    // way.
    EXPECT_TRUE(Dialogs.Shown[0].contains("T2")) << Dialogs.Shown[0].toStdString();
}

TEST_F(ObjectTypeWindows, TheSingleUninstallKeepsTheFilesWithoutTheBoxAndRemovesNothingWithoutSystemEditing)
{
    Installation.Write("SYSLIB/T3.YSD", "dictionary of T3");
    // Adds the dictionary to the installed type in memory, so T3 has a file of its own that an
    // uninstall could remove.
    QuarvoObjectTypeDefinitions()->FindObjectType("T3")->ObjectTypeDictionaries()->AddString("T3");
    {
        // Without system editing the OK click must end as a rejection and leave T3 installed.
        System()->SetSystemEdit(false);
        auto window = Open<TLTDelete>(MakeNode<TYOMSY_ObjectType>("T3"));
        window->ButtonOKClick();
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_EQ(Installed(), QStringList{"T3"});
        // Switched on again for the second half, which expects the uninstall to go through.
        System()->SetSystemEdit(true);
    }
    auto window = Open<TLTDelete>(MakeNode<TYOMSY_ObjectType>("T3"));
    EXPECT_EQ(window->LTName->text(), QStringLiteral("T3 name"));
    // With the box off, the type leaves the definitions but its dictionary file stays, as the last
    // check shows.
    window->CB1->setChecked(false);
    window->ButtonOKClick();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(Installed().isEmpty());
    EXPECT_TRUE(Saved().isEmpty());
    EXPECT_TRUE(QFile::exists(Q("SYSLIB/T3.YSD")));
}

TEST_F(ObjectTypeWindows, TheMultiUninstallKeepsATypeLinkedFromOutsideTheSelection)
{
    InstallAllThree();
    auto window = Open<TLTsDelete>(MakeNode<TYOMSY_ObjectTypes>());
    EXPECT_EQ(Leaves(*window->TV).size(), 3);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    // T2 is left unchecked on purpose: it links to T1 and so holds it back.
    Check(*window->TV, "T1");
    Check(*window->TV, "T3");
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    window->ButtonOKClick();
    // T1 stays for T2; T3 goes; the message says both.
    EXPECT_EQ(Installed(), (QStringList{"T1", "T2"}));
    EXPECT_EQ(Saved(), (QStringList{"T1", "T2"}));
    // One message covers both outcomes, so a partial uninstall does not bring a series of boxes.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains("Deinstallation successfull: T3"))
        << Dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Dialogs.Shown[0].contains("These object types were not uninstalled:"));
    EXPECT_TRUE(Dialogs.Shown[0].contains("T1"));

    // Together with the type that links to it, it may go.
    Dialogs.Shown.clear();
    // A new window, because the first one's tree was built while T3 was still installed.
    auto again = Open<TLTsDelete>(MakeNode<TYOMSY_ObjectTypes>());
    Check(*again->TV, "T1");
    Check(*again->TV, "T2");
    again->ButtonOKClick();
    EXPECT_TRUE(Installed().isEmpty());
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("Result|%1|Deinstallation successfull").arg(int(mtInformation))});
}

// ---- Export ---------------------------------------------------------------------------------

TEST_F(ObjectTypeWindows, TheExportArchiveAlwaysHoldsTheUnitSystemsAndLayoutsOnlyWhenAsked)
{
    // The layout lies in a subfolder, so the export has to descend into it and not copy the top
    // level only.
    QDir().mkpath(System()->LayoutFolder() + "sub");
    QFile layout(System()->LayoutFolder() + "sub/STD.YLO");
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("standard layout");
    // Closing writes the buffered bytes out before the export reads the file.
    layout.close();
    for (const bool layouts : {false, true}) {
        SCOPED_TRACE(layouts);
        auto window = Open<TLTExport>(MakeNode<TYOMSY_ObjectType>("T3"));
        // Opened on T3, it comes checked; without a file Export stays off.
        EXPECT_EQ(Leaves(*window->TV), QStringList{"T3 name   [T3]|1|1"});
        EXPECT_FALSE(window->ButtonOK->isEnabled());
        // The folder of this name does not exist, so choosing the file must not enable the export.
        window->ChooseFile(Q("MISSING/out.zip"));
        EXPECT_FALSE(window->ButtonOK->isEnabled());
        // Created only now, after the check with the missing folder.
        QDir().mkpath(Q("OUT"));
        const QString zip = Q(layouts ? "OUT/with.zip" : "OUT/without.zip");
        window->ChooseFile(zip);
        EXPECT_TRUE(window->ButtonOK->isEnabled());
        window->cbx_LayoutDir->setChecked(layouts);
        window->ButtonOKClick();

        QTemporaryDir unpacked;
        ASSERT_TRUE(UnzipFileToFolder(zip, unpacked.path(), 0));
        QStringList files;
        QDirIterator it(unpacked.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(unpacked.path()).relativeFilePath(it.next());
        EXPECT_TRUE(files.contains("ZAVAZEVEDEDIRIDEVA.SYS")) << files.join(' ').toStdString();
        EXPECT_TRUE(files.contains("LTPDEF.SYS"));
        // filter() matches part of a path, so the layout is found whatever folder it has inside
        // the archive: one hit with layouts, none without.
        EXPECT_EQ(files.filter("sub/STD.YLO").size(), layouts ? 1 : 0) << files.join(' ').toStdString();
        // The package installs elsewhere: its definitions hold T3.
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // Read into an object of its own, so the result cannot come from the installed
        // definitions.
        d->LoadQuarvoClassFromFile(QDir(unpacked.path()).filePath("LTPDEF.SYS"), true);
        EXPECT_NE(d->FindObjectType("T3"), nullptr);
        EXPECT_EQ(Dialogs.Shown.last(),
                  QStringLiteral("Information|%1|Export finished").arg(int(mtInformation)));
    }
}

// ---- Properties and units -------------------------------------------------------------------

TEST_F(ObjectTypeWindows, ThePropertiesWriteBackOnlyTheCreationFlagsAndOnlyWithSystemEditing)
{
    TYClass_ObjectType* installed = QuarvoObjectTypeDefinitions()->FindObjectType("T3");
    // The test flips whatever value the type starts with, so it does not depend on the default.
    const bool before = installed->CanCreate();
    TPropertyEditOptions shownWith;
    // Stands in for the properties dialog: it edits the object as a user would and returns true
    // for OK.
    SetSystemLauncherDialog([&](TY_Quarvo* Object, const QString& Caption, QPoint, TEW_PosType,
                                TPropertyEditOptions Options, int, int, int) {
        EXPECT_EQ(Caption, QStringLiteral("Properties"));
        shownWith = Options;
        auto* copy = dynamic_cast<TYClass_ObjectType*>(Object);
        // The dialog must get a copy. With the installed object itself, every edit would take
        // effect at once, even without system editing.
        EXPECT_NE(copy, installed);
        copy->SetCanCreate(!before);
        // A change beyond the creation flag, which must not reach the installed type in either
        // pass.
        copy->DisplayName_LocalizeStrings()->SetString(ystr_automatic, "changed name");
        return true;
    });
    // The pass without editing has to come first, since the other one changes the flag for good
    // and "before" would no longer hold.
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        System()->SetSystemEdit(edit);
        TFunc_ObjectTypeSystem function;
        function.SetYOMClass(MakeNode<TYOMSY_ObjectType>("T3"));
        ASSERT_TRUE(function.PrepareNode());
        bool focus = false;
        function.ExecuteModalOK(focus);
        EXPECT_TRUE(focus);
        EXPECT_TRUE(shownWith.testFlag(tprop_ShowDisabled));
        EXPECT_EQ(installed->CanCreate(), edit ? !before : before);
        EXPECT_EQ(installed->DisplayNameCLDefault(), QStringLiteral("T3 name"));
    }
    auto saved = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Read back from disk, because the change has to be saved as well as made in memory.
    saved->LoadQuarvoClassFromFile(Q("SYSLIB/LTPDEF.SYS"), true);
    EXPECT_EQ(saved->FindObjectType("T3")->CanCreate(), !before);
}

TEST_F(ObjectTypeWindows, TheUnitsCommandDoesNotOpenWhileADatabaseIsOpen)
{
    TFunc_EditObjectTypeUnits function;
    // Reports an open database, so the test does not need a real one.
    function.DatabaseOpen = [] { return true; };
    function.SetYOMClass(MakeNode<TYOMSY_ObjectType>("T3"));
    EXPECT_FALSE(function.PrepareNode());
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("Measurement units|%1|Please close all open databases before "
                                         "using this function.")
                              .arg(int(mtInformation))});
}

// ---- The missing type -----------------------------------------------------------------------

TEST_F(ObjectTypeWindows, TheMissingTypeQuestionOffersOnlyCloseWithoutSystemEditing)
{
    // Set before the dialog is constructed, since the checks follow the constructor directly.
    System()->SetSystemEdit(false);
    TDlg_Sys_ObjectTypeWeb closed;
    // isHidden() tells whether the button was hidden itself. isVisible() would be false for every
    // control here, as the dialog is never shown.
    EXPECT_TRUE(closed.ButtonOK->isHidden());
    EXPECT_EQ(closed.ButtonCancel->text(), QStringLiteral("Close"));
    EXPECT_TRUE(closed.LB2->text().contains("It is currently not possible to install this object type."));

    System()->SetSystemEdit(true);
    TDlg_Sys_ObjectTypeWeb dialog;
    EXPECT_FALSE(dialog.ButtonOK->isHidden());
    EXPECT_EQ(dialog.ButtonOK->text(), QStringLiteral("Install"));
    dialog.NeededObjectType = "T9";
    QStringList asked;
    // Stands in for the installation. The check inside shows that the button is off while it runs,
    // so a second click cannot start another one.
    dialog.Install = [&](const QStringList& Types) {
        asked = Types;
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        return true;
    };
    dialog.ButtonOKClick();
    EXPECT_EQ(asked, QStringList{"T9"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The button comes back on once the installation has returned.
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
}

TEST_F(ObjectTypeWindows, InSilentModeTheMissingTypeIsNotAskedFor)
{
    // The setting is global, so its value is kept and put back for the tests that follow.
    const bool enabled = YActionEnabled();
    SetYActionEnabled(false);
    // The answer is no without a dialog, so an unattended run does not wait for a user.
    EXPECT_FALSE(AskInstallObjectTypeFromWeb("T9", "Nine"));
    SetYActionEnabled(enabled);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// ---- Screenshot -----------------------------------------------------------------------------

using SystemScreenshotsObjectTypes = ObjectTypeWindows;

// The alias gives the picture a suite name of its own, which a test filter can select or leave
// out, while the fixture stays the same.
TEST_F(SystemScreenshotsObjectTypes, TheManagerWithThreePackages)
{
    // Without a target folder the test is skipped, not failed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    auto window = Open<TLTManager>(MakeNode<TYOMSY_ObjectTypes>());
    // ApplySourceFolder does not write the path into the edit, so it is set here for the picture.
    window->BtnEdit_SelDir->setText(QDir::toNativeSeparators(Q("SRC")));
    window->ApplySourceFolder(Q("SRC"));
    Check(*window->FObjectTypeTree, "T1");
    // A fixed size keeps the pictures of different runs comparable.
    window->resize(560, 520);
    WidgetTest::SaveScreenshot(window.get(), QStringLiteral("objecttype-manager"));
}

}  // namespace
