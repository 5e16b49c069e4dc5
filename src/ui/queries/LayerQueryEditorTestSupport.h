// The fixture of the layer-query editor's tests: an installation with its
// query-definition folder as the system folder, a user folder, the global
// object types with the type "BOHRUNG" (layer table "BOHSCH" with PETRO and
// the number MAECHT), the layer-query cache and the system tree's
// "Layer queries" node with one node per file.
#pragma once

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/LayerQueryTestSupport.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace LayerQueryEditorTest {

// Builds its surroundings from the bottom up: object types, then query files, then the cache that
// searches their folders, then the tree nodes. Tests derived from it, or using it under another
// name, find all of these ready.
class EditorBase : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoMainClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoQueriesClasses();
        // The configuration is reached through a global accessor, so the switch is set to a known
        // state here and put back in TearDown for a test that turns it on.
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
        TYClass_ObjectTypeDefinitions* defs = CreateQuarvoObjectTypeDefinitions();
        // Adds a table with the two number fields that both tables share and returns it, so that
        // the caller can add more. The structure belongs to the definitions, and the returned
        // pointer is only borrowed.
        auto structure = [defs](const char* Desc, quint16 Type) {
            auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(Type);
            s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            return s;
        };
        structure("BOHLOC", 1)->GetDescription()->SetIsMainTab(true);
        TYClass_TableStructure* layers = structure("BOHSCH", 2);
        layers->GetFieldDefs()->AddField(QStringLiteral("TIEFE"), QStringLiteral("N"), 10, 2);
        // The type letter decides how a condition is checked: "C" makes the value of PETRO a
        // quoted literal, while "N" makes MAECHT a number.
        layers->GetFieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 40, 0);
        layers->GetFieldDefs()->AddField(QStringLiteral("MAECHT"), QStringLiteral("N"), 10, 2);
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOHRUNG"));
        // Tables are attached by name, so these strings must match the descriptions given to the
        // structures above.
        type->CoreTableNames()->AddString(QStringLiteral("BOHLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("BOHSCH"));
        // Cleaned paths have one spelling, without doubled separators or a trailing one, so tests
        // can compare them as text.
        SystemFolder = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
        ASSERT_TRUE(QDir().mkpath(SystemFolder));
        UserFolder = QDir::cleanPath(User.path());
        // Both files are on disk before the cache is given its search path. They hold the same
        // kind of query and differ in name and folder.
        UserFile = Write(UserFolder, "Sand.YLQ");
        SystemFile = Write(SystemFolder, "System.YLQ");
        TSVQ_LayerQueries* cache = CreateQuarvoLayerQueries(nullptr);
        cache->SetSearchPath({SystemFolder, UserFolder});
        Root = TY_Quarvo::CreateRoot<TYOMSY_System>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        // Must come before the calls of Node, which adds to this collection.
        Queries = Root->AddClassToCollection<TYOMSY_LayerQueries>();
        UserNode = Node(UserFile);
        SystemNode = Node(SystemFile);
    }
    void TearDown() override
    {
        // Releasing the root first ends the tree while the cache and the object types still exist.
        // Queries, UserNode and SystemNode must not be used after this.
        Root.reset();
        FreeQuarvoLayerQueries();
        FreeQuarvoObjectTypeDefinitions();
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    }
    // Saves the standard test query under the given object type and returns its full path. Another
    // type name gives a file whose object type is not defined here.
    static QString Write(const QString& Folder, const char* Name,
                         const QString& ObjectType = QStringLiteral("BOHRUNG"))
    {
        auto q = LayerQueryTest::MakeQuery();
        q->SetObjectTypeDesc(ObjectType);
        const QString file = QDir(Folder).filePath(QString::fromLatin1(Name));
        q->SaveQuarvoClassToFile(file);
        return file;
    }
    // The collection owns the new node. It is tied to its file by the path alone, which is not
    // checked here.
    TYOMSY_LayerQuery* Node(const QString& File)
    {
        auto* node = Queries->AddClassToCollection<TYOMSY_LayerQuery>();
        node->PhysFileName = File;
        return node;
    }
    // The raw content, for telling whether a file was rewritten. A file that cannot be opened
    // gives an empty array, the same as an empty file.
    static QByteArray Bytes(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Loads a separate object straight from the file, so a test sees the saved state and not that
    // of an open editor.
    static QuarvoPtr<TYClass_SVQ_LayerQuery> Read(const QString& File)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        q->LoadQuarvoClassFromFile(File, true);
        return q;
    }

    // Declared first and therefore destroyed last, so the installation is still there while the
    // other members go.
    UsersTest::ScopedInstallation installation;
    QTemporaryDir User;
    QString SystemFolder;
    QString UserFolder;
    QString UserFile;
    QString SystemFile;
    MainTest::ExpandingTreeHandler Tree;
    QuarvoPtr<TYOMSY_System> Root;
    // These three point into the tree held by Root and own nothing.
    TYOMSY_LayerQueries* Queries = nullptr;
    TYOMSY_LayerQuery* UserNode = nullptr;
    TYOMSY_LayerQuery* SystemNode = nullptr;
};

}  // namespace LayerQueryEditorTest
