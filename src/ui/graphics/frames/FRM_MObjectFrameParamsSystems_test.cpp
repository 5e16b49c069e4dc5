// The object list of a multi-object frame over a real database on every
// database system (SQLite in the plain run, each server in the server
// suites): an object query node of the project, dropped with Ctrl, appends
// the project's locations in the query's order under their names.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "graphics/document/TYClass_Graphic.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/graphics/frames/FRM_MObjectFrameParams.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>

namespace MFrameSystemsTest {

// The database and project nodes above the query, outside a tree.
class TYTestMFS_DatabaseNode : public TYOM_Elementar {
    QUARVO_CLASS(TYTestMFS_DatabaseNode, TYOM_Elementar)
public:
    TYOMNodeKind NodeKind() const override { return yomk_Database; }
    TYClass_Database* NodeDatabase() const override { return Database; }
    TYClass_Database* Database = nullptr;
};

class TYTestMFS_ProjectNode : public TYOM_Elementar {
    QUARVO_CLASS(TYTestMFS_ProjectNode, TYOM_Elementar)
public:
    TYOMNodeKind NodeKind() const override { return yomk_Project; }
    TYClass_ProjectParams* GetProjectParams() const override { return Project; }
    TYClass_ProjectParams* Project = nullptr;
};

// The object query node of the program with its query given.
class TYTestMFS_QueryNode : public TYOMDB_ObjectQuery {
    QUARVO_CLASS(TYTestMFS_QueryNode, TYOMDB_ObjectQuery)
public:
    TYClass_YQQuery* GetObjectQuery() override { return Query; }
    TYClass_YQQuery* Query = nullptr;
};

}  // namespace MFrameSystemsTest

QUARVO_CLASS_IMPL(MFrameSystemsTest::TYTestMFS_DatabaseNode)
QUARVO_CLASS_IMPL(MFrameSystemsTest::TYTestMFS_ProjectNode)
QUARVO_CLASS_IMPL(MFrameSystemsTest::TYTestMFS_QueryNode)

using namespace FramesTest;
using namespace MFrameSystemsTest;

namespace {

class GraphicFramesSystemsBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        FramesBase::RegisterClasses();
        RegisterQuarvoClass<TYTestMFS_DatabaseNode>(60374);
        RegisterQuarvoClass<TYTestMFS_ProjectNode>(60375);
        RegisterQuarvoClass<TYTestMFS_QueryNode>(60376);
    }
    void InstallService() override
    {
        FramesBase::InstallService();
        RegisterQuarvoQueryDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoQueryDatabaseServices();
        FramesBase::RemoveService();
    }
};
class GraphicFramesSystems : public DatabaseTest::OnSystemUnderTest<GraphicFramesSystemsBase> {};

TEST_F(GraphicFramesSystems, AnObjectQueryDroppedWithCtrlAppendsTheProjectsLocationsInQueryOrder)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    frame->GetBasic()->SetLayer(1);
    // The list holds B3 of the project already.
    ASSERT_TRUE(frame->DATA_ConnectDataClass(Result({3}, ProjectParams.get()).get(), nullptr, 0));

    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(QStringLiteral("All objects"));
    query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    auto databaseNode = TY_Quarvo::CreateRoot<TYTestMFS_DatabaseNode>();
    databaseNode->Database = Database;
    auto* projectNode = databaseNode->AddClassToCollection<TYTestMFS_ProjectNode>();
    projectNode->Project = ProjectParams.get();
    auto* queryNode = projectNode->AddClassToCollection<TYTestMFS_QueryNode>();
    queryNode->Query = query.get();
    ASSERT_EQ(queryNode->YOMDATA_DatabaseName(), Database->DatabaseName());

    TYFRM_MObjectFrameParams f;
    f.SetPropertyClassObject(frame->FrameParams(), nullptr);
    f.SetupEdits();
    TGrfTreeNodeMimeData data(queryNode);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(f.ObjectsView->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(f.ObjectsView->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    const TYClass_YQResultObjects* objects = frame->FrameParams()->FrameElements()->Objects();
    QStringList names;
    QList<qint32> ids;
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        names << objects->VisNameAt(i);
        ids << objects->LocationIDAt(i);
    }
    QStringList queried;
    for (int i = 0; i < query->ObjectCount(); ++i)
        queried << query->ObjectAt(i)->VisName();
    ASSERT_EQ(query->ObjectCount(), 3) << queried.join(',').toStdString();
    // B3, listed already, stays first and once; the others follow as the
    // query gave them.
    QStringList expected{QStringLiteral("B3")};
    for (const QString& name : queried)
        if (name != QStringLiteral("B3")) expected << name;
    EXPECT_EQ(names, expected) << names.join(',').toStdString();
    EXPECT_EQ(names, (QStringList{"B3", "B1", "B2"}));
    EXPECT_EQ(ids, (QList<qint32>{IDs.at(2), IDs.at(0), IDs.at(1)}));
}

}  // namespace
