// What the tests of the project and location commands share: an
// installation with the SQLite database "Geo" (a ".CON" file), the
// program's object types "DEMO" and "WELL" (both creatable) and "HIDE" (not
// creatable), the real services of an opened database, the databases node
// in a recording tree, and a method handler with the program's method table
// and these windows, whose modal runner the test scripts.
#pragma once

#include "commands/projects/Quarvo_CommandsProjects.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace ProjectTest {

// Runs a test against a freshly set up installation whose global registries it fills in SetUp and
// empties in TearDown. A test usually calls OpenGeo to get an open database node, AllObjects to
// reach a project's objects, and Start to run a method on a node. The handler passes the method's
// window to ModalRunner, which counts it in Shown and lets the test's Runner act in place of the
// user. Results are then read from the database through Rows, from the recorded dialogs through
// ShownWith, and from Errors. AddDictionary must come before the code that looks the dictionary
// up.
class ProjectCommands : public MainTest::DatabaseBranch {
protected:
    // The base fixture is set up first and the class registrations follow, so the definitions,
    // types and dictionaries created afterwards find their classes registered. The types exist
    // before WriteCon and before any database is opened.
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoObjectsAccessClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoCoreClasses();
        Types = CreateQuarvoObjectTypeDefinitions();
        AddType(QStringLiteral("DEMO"), QStringLiteral("Demo location"), true);
        AddType(QStringLiteral("WELL"), QStringLiteral("Well"), true);
        AddType(QStringLiteral("HIDE"), QStringLiteral("Hidden"), false);
        Dictionaries = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        // The global registration is a plain pointer to the object that Dictionaries owns, which
        // is why TearDown clears it before releasing the owner.
        SetQuarvoGlobalDictionaryRegistration(Dictionaries.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoDictionaryDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        InstallQuarvoObjectGroups();
        WriteCon(QStringLiteral("Geo"));
        Handler = std::make_unique<TQuarvoMethodHandler>();
        Handler->RegisterMethodClasses();
        // Shown is raised before the script runs, so a Runner that reads it already sees its own
        // window counted: 1 in the first window, 2 in the second. Without a Runner the window ends
        // at once with result 0, which is not OK. Runner is looked up at each call, so a test may
        // replace it between two methods.
        Handler->ModalRunner = [this](TQuarvoMethodForm& Form) {
            ++Shown;
            return Runner ? Runner(Form) : 0;
        };
        RegisterQuarvoProjectCommands();
        // Rethrowing is the way to get at the object behind an exception_ptr. The text lands in
        // Errors, so a test can check it instead of facing an error dialog. The lambda holds this,
        // so it must not stay installed longer than the fixture lives.
        FPreviousHandler = QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& Error) {
                Errors << QString::fromUtf8(Error.what());
            }
        });
    }
    // Undoes SetUp largely in reverse. The exception handler goes back first because the installed
    // one writes into this fixture. The method handler is released before the base tears down the
    // tree and databases it works with, and the database services go in the opposite order of
    // their registration.
    void TearDown() override
    {
        QuarvoApplication::SetExceptionHandler(FPreviousHandler);
        for (TMethodIdent ident :
             {CWT_ProjectCreate, CWT_ProjectDelete, CWT_CreateLoc, CWT_CreateLocFunc, CWT_DeleteLoc,
              CWT_DeleteAllLocs, CWT_DuplicateLocDlg, CWT_ObjectCalculateFormulas, CWT_SampleMixer})
            RegisterQuarvoMethodForm(ident, nullptr);
        Handler.reset();
        DatabaseBranch::TearDown();
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr);
        UnregisterQuarvoObjectTypeDatabaseServices();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Dictionaries.reset();
        FreeQuarvoObjectTypeDefinitions();
        QuarvoUIBridge().ClearEvents();
    }

    // A type of the installation over its general data "<descriptor>LOC".
    TYClass_ObjectType* AddType(const QString& Descriptor, const QString& Name, bool Creatable)
    {
        // The structure and the type are tied together only by the table name: "DEMO" gives the
        // table "DEMOLOC" here and the same string in CoreTableNames below. Both must be built
        // alike, or the type would name a table without a structure.
        auto* s = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(Descriptor + QStringLiteral("LOC"));
        s->Description()->SetTab_Type(1);
        s->Description()->SetIsMainTab(true);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        for (const char* field : {"LONGNAME", "SHORTNAME", "ZCOORDB", "ZCOORDE", "NOTE"})
            s->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("C"), 40, 0, 0, 0,
                                     QString::fromLatin1(field));
        for (const char* field : {"XCOORD", "YCOORD"})
            s->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 2, 0, 0,
                                     QString::fromLatin1(field));
        auto* type = Types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(Descriptor);
        type->DisplayName_LocalizeStrings()->SetupNew(Name);
        // Creatable is what sets "HIDE" apart from "DEMO" and "WELL"; its table has the same
        // fields, so a difference in behaviour comes from this flag.
        type->SetCanCreate(Creatable);
        type->CoreTableNames()->AddString(Descriptor + QStringLiteral("LOC"));
        return type;
    }
    // A dictionary in memory, registered as loaded.
    TYClass_Dictionary* AddDictionary(const QString& Descriptor,
                                      std::initializer_list<std::pair<const char*, const char*>> Codes)
    {
        // The local pointer owns the dictionary until the registration takes it over at the end;
        // the plain pointer returned to the test is valid only as long as the registration keeps
        // the dictionary.
        QuarvoPtr<TYClass_Dictionary> dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dictionary->Description()->SetDescriptor(Descriptor);
        for (const auto& [code, text] : Codes) {
            auto* c = dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            // The text is read as UTF-8, so a test may use umlauts or other non-ASCII letters in
            // it, while the code is read as Latin-1.
            c->SetDefaultLong(QString::fromUtf8(text));
        }
        // Runs after the last code was added, so that what it derives covers the whole list; codes
        // added later would need another call.
        dictionary->REFRESH_CodesRuntimes();
        return Dictionaries->AddLoadedDictionary(std::move(dictionary));
    }

    // The databases node expanded and "Geo" opened, its connection's
    // further settings (lines name=value) given first.
    TYOMDB_Database* OpenGeo(const QString& Settings = QString())
    {
        TYOMDB_Databases* databases = Build();
        // The handler gets the node of the tree just built, so methods started later work on the
        // same tree as the test.
        Handler->YOMDB_Databases = databases;
        TYOMDB_Database* geo = databases->FindDatabaseByName(QStringLiteral("Geo"));
        EXPECT_NE(geo, nullptr);
        // EXPECT_NE records the failure but does not stop the function, so this return keeps the
        // lines below from using a null node.
        if (!geo) return nullptr;
        // Settings are applied before the node is expanded, because expanding opens the
        // connection. An empty text leaves the settings as they were read.
        if (!Settings.isEmpty()) geo->FDatabase->Settings()->SetCompatibilityString(Settings);
        // Each generated project ID a second later, so that two never meet.
        geo->FDatabase->SetProjectClock([t = QDateTime(QDate(2024, 5, 1), QTime(8, 0))]() mutable {
            t = t.addSecs(1);
            return t;
        });
        geo->TreeViewUI_ExpandNode(false);
        EXPECT_TRUE(geo->ConnectionIsOpen());
        return geo;
    }
    TYClass_Database& Db(TYOMDB_Database& Node) { return *Node.FDatabase; }
    TYDOBASDatabase& Link(TYOMDB_Database& Node) { return *Node.FDatabase->YDODatabase(); }
    // Counts the rows of a table, given without its schema prefix. Where is put into the statement
    // as it stands, without the word WHERE, and its values are passed in Params.
    int Rows(TYOMDB_Database& Node, const QString& Table, const QString& Where = QString(),
             const QVariantMap& Params = {})
    {
        TYDOBASDatabase& link = Link(Node);
        const QString name = link.YDO_GetSchemaPrefixTabName(Table);
        // A missing table counts as 0 rows, so a test can ask for a table that is created only on
        // first use; the result alone does not tell a missing table from an empty one.
        if (!link.TableInDBExists(name)) return 0;
        return link
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + name +
                                       (Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where),
                                   Params)
            .toInt();
    }
    // The "All objects" node of the project, expanded.
    TYOMDB_ObjectQuery* AllObjects(TYOMDB_Project& Project)
    {
        // The project is expanded before its folder is asked for, and the folder before its query,
        // since each step relies on the children of the one before. A null result means that no
        // folder was found.
        Project.TreeViewUI_ExpandNode(false);
        TYOMDB_Objects* folder = Project.GetLocationsNode();
        if (!folder) return nullptr;
        folder->TreeViewUI_ExpandNode(false);
        return folder->GetDescLocQuery(QString());
    }
    // Starts the method on the node as the main window does.
    void Start(TMethodIdent Ident, TYOM_Elementar* Node, TY_Quarvo* Params = nullptr)
    {
        Handler->ShowQuarvoMethod(Ident, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, Params);
    }
    // True when at least one recorded dialog line contains the part; the comparison is
    // case-sensitive.
    bool ShownWith(const QString& Part) const
    {
        for (const QString& line : Dialogs.Shown)
            if (line.contains(Part)) return true;
        return false;
    }

    // Not owned here: set in SetUp and given back through FreeQuarvoObjectTypeDefinitions in
    // TearDown, after which it must not be used.
    TYClass_ObjectTypeDefinitions* Types = nullptr;
    QuarvoPtr<TYClass_DictionaryRegistration> Dictionaries;
    std::unique_ptr<TQuarvoMethodHandler> Handler;
    // What the modal window does while it is shown; its result is the
    // dialog's (1 OK).
    std::function<int(TQuarvoMethodForm& Form)> Runner;
    int Shown = 0;
    RecordingDialogs Dialogs;
    // The texts of the exceptions the windows' buttons handed to the
    // program's error dialog.
    QStringList Errors;

private:
    // The handler that was active before SetUp, put back by TearDown so that the next test does
    // not inherit this one's.
    TQuarvoExceptionHandler FPreviousHandler;
};

}  // namespace ProjectTest
