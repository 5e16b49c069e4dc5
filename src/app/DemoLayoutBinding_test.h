// A shipped layout bound to Demo 2 as the quick view binds it: the layout's
// single-object frame is given an object-manager node of the location (and
// of a measuring point) and calculated, the objects loaded through a cached
// object access.
#pragma once

#include "app/DemoMeasuringPointTestSupport.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_ProjectParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <gtest/gtest.h>

// A location's node of the object manager, with a measuring point when
// MesPoint is set.
class TYTest_DemoLayoutNode : public TY_Quarvo, public IQuarvoYOMDataNode {
    QUARVO_CLASS(TYTest_DemoLayoutNode, TY_Quarvo)
public:
    bool YOMDATA_IsDatabaseNode() const override { return false; }
    bool YOMDATA_IsProjectNode() const override { return false; }
    TYClass_Database* YOMDATA_Database() const override { return nullptr; }
    QString YOMDATA_DatabaseName() const override { return Project ? Project->PrjDatabaseName() : QString(); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return Project.get(); }
    void YOMDATA_ProjectNeeded() override {}
    qint32 YOMDATA_LocationID() const override { return LocationID; }
    QString YOMDATA_MesPointINVID() const override { return MesPoint; }
    QuarvoPtr<TYClass_ProjectParams> Project;
    qint32 LocationID = 0;
    QString MesPoint;
};

void RegisterDemoLayoutNodeOnce();

class DemoLayoutBindingTest : public DemoMeasuringPointTest {
protected:
    void SetUp() override
    {
        RegisterDemoLayoutNodeOnce();
        DemoMeasuringPointTest::SetUp();
        if (HasFatalFailure()) return;
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());
    }
    void TearDown() override
    {
        Doc.reset();
        Node.reset();
        SetQuarvoObjectLoader(nullptr);
        Access.reset();
        DemoMeasuringPointTest::TearDown();
    }
    // The installed layout AFile bound to a location of ADatabase (and the
    // measuring point AMesPoint, when not empty): Frame is its frame. The
    // callers stop on a fatal failure (HasFatalFailure).
    void BindLayoutTo(const QString& AFile, const QString& AMesPoint, TYClass_Database& ADatabase,
                      const QString& AProjectID, qint32 ALocationID)
    {
        Frame = nullptr;
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->LoadFromFileExt(Start->Folder() + QStringLiteral("LAYOUTS/") + AFile);
        ASSERT_TRUE(Doc->IsLayout());
        const TYClass_ProjectParams* found = ADatabase.PROJECT_FindParams(AProjectID);
        ASSERT_NE(found, nullptr);
        Node = TY_Quarvo::CreateRoot<TYTest_DemoLayoutNode>();
        Node->Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Node->Project->AssignClass(found);
        Node->Project->SetPrjDatabaseName(ADatabase.DatabaseName());
        Node->LocationID = ALocationID;
        Node->MesPoint = AMesPoint;
        TYClass_SObjectFrame* frame = nullptr;
        for (TYClass_GraphicElementar* e : Doc->GraphicObjects()->AllElements())
            if (auto* f = QuarvoCast<TYClass_SObjectFrame>(e)) frame = f;
        ASSERT_NE(frame, nullptr);
        frame->DATA_ConnectDataClassCalc(Node.get(), nullptr, 0);
        Frame = frame;
    }
    // The same for Demo 2 of the demo database.
    void BindLayoutToDemo2(const QString& AFile, const QString& AMesPoint)
    {
        const auto locations = Start->Locations();
        const auto at = locations.find(QStringLiteral("Demo 2"));
        ASSERT_NE(at, locations.end());
        BindLayoutTo(AFile, AMesPoint, *Db, at->second.ProjectID, at->second.ObjectID);
    }

    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYTest_DemoLayoutNode> Node;
    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_SObjectFrame* Frame = nullptr;
};
