// The topology tests' fixture: the program's texts, a map of the tests with
// layers of polygons made from WKT, and a process of operations connected to
// the map.
#pragma once

#include "core/EQuarvoError.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <initializer_list>

namespace TopologyTest {

// The shapes of a layer as WKT with a text field NAME ("S1", "S2" ...) and
// an integer field ID (1, 2 ...).
inline std::unique_ptr<TGisVectorLayer> ShapesLayer(const QString& Name,
                                                    std::initializer_list<const char*> WKTs)
{
    auto layer = std::make_unique<TGisVectorLayer>(Name);
    const int name = layer->AddField(QStringLiteral("NAME"), OFTString, 20);
    const int id = layer->AddField(QStringLiteral("ID"), OFTInteger);
    int n = 0;
    for (const char* wkt : WKTs) {
        const qint64 uid = layer->AddGeometry(*TGisGeometry::FromWKT(QString::fromLatin1(wkt)));
        ++n;
        layer->Feature(uid)->SetField(name, QStringLiteral("S%1").arg(n).toUtf8().constData());
        layer->Feature(uid)->SetField(id, n);
    }
    return layer;
}

// The two fixture polygons: squares on their corners, each of area 18,
// overlapping in a square of area 2.
inline constexpr const char* PolygonA = "POLYGON ((0 3, 3 6, 6 3, 3 0, 0 3))";
inline constexpr const char* PolygonB = "POLYGON ((4 3, 7 6, 10 3, 7 0, 4 3))";

class TopologyFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MapsTest::RegisterMapClasses();
        for (const ResourcesTest::TMessageRow& row : ResourcesTest::ReadMessageTable())
            if (row.Language == ystr_english) texts.Set(row.ID, row.Text);
        Map = TY_Quarvo::CreateRoot<MapsTest::TTestMap>();
        Map->Viewer = std::make_unique<MapsTest::TViewer>();
        Map->Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
        Processes = TY_Quarvo::CreateRoot<TYClass_RUZA_TopoProcesses>();
        Processes->ConnectMap(Map.get());
        Process = Processes->AddClassToCollection<TYClass_RUZA_TopoProcess>();
    }
    void TearDown() override
    {
        // The operations and their searches before the map they read.
        Processes.reset();
        Map.reset();
    }

    MapsTest::TTestVectorLayer* AddLayer(const QString& Name, std::unique_ptr<TGisVectorLayer> Source)
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<MapsTest::TTestVectorLayer>();
        layer->LayerBasic()->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->Source = std::move(Source);
        layer->BuildLayer(UseCompleteLoading);
        return layer;
    }
    TYClass_RUZA_TopoOperation* AddOperation(TTopoOpType Type, const QString& Name = QString())
    {
        auto* operation = Process->RUZA_TopoOperations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
        operation->SetOperationType(Type);
        operation->SetDisplayName(Name);
        return operation;
    }
    static void SetLayerSource(TYClass_RUZA_TSQSource* Source, const QString& Layer, TTSQLayerSourceType Type,
                               TMergeMode Merge = mm_Union, const QString& Condition = QString())
    {
        Source->SetSourceType(st_Layer);
        TYClass_RUZA_TSQLayerSource* layer = Source->RUZA_TSQLayerSource();
        layer->SetLayerName(Layer);
        layer->SetSourceType(Type);
        layer->SetMergeMode(Merge);
        layer->SetCondition(Condition);
    }
    static void SetLinkSource(TYClass_RUZA_TSQSource* Source, const QString& Operation)
    {
        Source->SetSourceType(st_ResultLink);
        Source->RUZA_TSQLinkSource()->SetLinkName(Operation);
    }
    // The events of the user-interface thread until the test holds or the
    // time has passed.
    static bool WaitUntil(const std::function<bool()>& Done, int Milliseconds = 4000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!Done() && timer.elapsed() < Milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Done();
    }
    static quint16 ErrorOf(const std::function<void()>& Run, QString* AText = nullptr)
    {
        try {
            Run();
        } catch (const EQuarvoError& e) {
            if (AText) *AText = e.Message();
            return e.GDError();
        }
        return 0;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<MapsTest::TTestMap> Map;
    QuarvoPtr<TYClass_RUZA_TopoProcesses> Processes;
    TYClass_RUZA_TopoProcess* Process = nullptr;
};

}  // namespace TopologyTest
