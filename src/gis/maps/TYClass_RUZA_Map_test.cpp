// The map document: its stream (header, 8-bit strings of old maps, newer
// versions refused), the build protocol (counted reports, one completion,
// late reports from workers, a map freed before its report), the viewer
// order and the layer groups, the load report, and drawing into a graphic
// (the centred destination, the screen buffer and the print path).
#include "gis/maps/TYClass_RUZA_Map.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/maps/MapsTestFixture.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace MapsTest;

namespace {

// A vector layer that reports only when told: a build on a worker.
class TDeferredLayer : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TDeferredLayer, TYClass_RUZA_LayerElementarVector)
public:
    void LoadLayerContent(TEGIS_LoadMode ALoadMode) override
    {
        Q_UNUSED(ALoadMode);
        ++Builds;
    }
    void Report()
    {
        SetTatukLayer(std::make_unique<TGisVectorLayer>(DisplayName()));
        AddToViewer();
        LayerLoaded(this);
    }
    int Builds = 0;
};
QUARVO_CLASS_IMPL(TDeferredLayer)

// The map information of a page: a display extent and the buffer choice.
class TMapInfo : public TADC_RUZAMapInfo {
public:
    TGisExtent DisplayExtent() const override { return Extent; }
    double MapScale() const override { return 1000; }
    void RecalcMapLayoutRect(const TIntRect& ElementRect) override { MapLayoutRect = ElementRect; }
    QSize CalculateScaleSize(double) const override { return QSize(); }
    bool GetDrawNorthArrow() const override { return false; }
    bool GetDrawScalebar() const override { return false; }
    qint32 GetScalebarWidth() const override { return 0; }
    bool GetDrawLegend() const override { return false; }
    qint32 GetLegendXPos() const override { return 0; }
    qint32 GetLegendYPos() const override { return 0; }
    qint32 GetLegendXWide() const override { return 0; }
    qint32 GetPRINT_MapUnits() const override { return 0; }
    qint32 GetPRINT_MapEPSG() const override { return 25832; }
    TGisExtent Extent;
};

class TMapItem : public IADCGraphicDocumentItem {
public:
    QString ADC_TYPE() const override { return QStringLiteral("YGM"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    QString ADC_NAME() const override { return QStringLiteral("Site map"); }
    bool IsRUZAMap() const override { return true; }
    TADC_RUZAMapInfo* RUZAMapInfo() const override { return Info.get(); }
    std::unique_ptr<TMapInfo> Info = std::make_unique<TMapInfo>();
};

class MapDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    }
    template <class T>
    T* AddLayer(const char* Name, bool Active = true)
    {
        T* layer = Map->RUZA_Layers()->AddClassToCollection<T>();
        layer->LayerBasic()->SetDisplayName(QString::fromLatin1(Name));
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->LayerBasic()->SetActive(Active);
        return layer;
    }
    QByteArray Saved()
    {
        TQuarvoStream s;
        Map->SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
    static QByteArray Header(quint8 Hi, quint8 Lo)
    {
        const QByteArray id = "Quarvo20-QuarvoEmbeddedGISMap";
        QByteArray h = QByteArray::fromHex("0000") + QByteArray(1, char(id.size())) + QByteArray(1, 0) + id;
        return h + QByteArray(1, char(Hi)) + QByteArray(1, char(Lo));
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // The viewer of an interactive map outlives the map, as a map window's.
    TViewer Viewer;
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

TEST_F(MapDocument, TheStreamStartsWithItsHeaderAndComesBackWhole)
{
    AddLayer<TYClass_RUZA_LayerElementarVector>("Wells");
    Map->MapSettings()->SetEPSGCode(25832);
    EXPECT_TRUE(Map->NeedSave(nullptr));
    const QByteArray bytes = Saved();
    EXPECT_TRUE(bytes.startsWith(Header(6, 0))) << bytes.left(40).toHex().toStdString();
    EXPECT_EQ(Map->GetInternalVersion(), 6);
    EXPECT_EQ(Map->GetDocumentType(), QStringLiteral("YGM"));

    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream in(bytes);
    read->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(read->GetInternalVersion(), 6);
    ASSERT_EQ(read->RUZA_Layers()->Count(), 1);
    EXPECT_EQ(read->GetLayer(0)->DisplayName(), QStringLiteral("Wells"));
    EXPECT_EQ(read->MapSettings()->EPSGCode(), 25832u);
    EXPECT_FALSE(read->NeedSave(Map.get())) << "an unchanged copy needs no save";
    read->MapSettings()->SetEPSGCode(3857);
    EXPECT_TRUE(read->NeedSave(Map.get()));
}

TEST_F(MapDocument, OldMapsReadEightBitStringsAndNewerVersionsAreRefused)
{
    // A version-2 map: its settings (778, ident 2) with the hierarchy text
    // (ident 6) as 8-bit text with a 2-byte length.
    const QByteArray v2 = Header(2, 0) +
                          QByteArray::fromHex("0100AC0201000000"
                                              "01020A0301000000"
                                              "02060400") +
                          QByteArray("Gr\xF6\xDF");
    TQuarvoStream in(v2);
    ASSERT_NO_THROW(Map->LoadQuarvoClassFromStream(in));
    EXPECT_EQ(Map->GetInternalVersion(), 2);
    EXPECT_EQ(Map->MapSettings()->Hierarchy(), QStringLiteral("Gr\u00F6\u00DF"));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // A damaged old map fails, and the strings are Unicode again.
    TQuarvoStream damaged(v2.left(v2.size() - 3));
    EXPECT_ANY_THROW(Map->LoadQuarvoClassFromStream(damaged));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // Version 7 and 6.1 are newer than this program: refused, nothing read.
    AddLayer<TYClass_RUZA_LayerElementarVector>("Kept");
    const int layers = Map->RUZA_Layers()->Count();
    for (const QByteArray& newer : {Header(7, 0), Header(6, 1)}) {
        const QByteArray bytes = Saved().replace(0, Header(6, 0).size(), newer);
        TQuarvoStream s(bytes);
        try {
            Map->LoadQuarvoClassFromStream(s);
            ADD_FAILURE() << "a newer map was read";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 1627);
        }
        EXPECT_EQ(Map->RUZA_Layers()->Count(), layers);
    }
    // Another identifier is refused as well.
    QByteArray other = Saved();
    other[10] = 'X';
    TQuarvoStream s(other);
    EXPECT_ANY_THROW(Map->LoadQuarvoClassFromStream(s));
}

TEST_F(MapDocument, AMapWithoutLayersFinishesAtOnce)
{
    int loaded = 0;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++loaded; };
    Map->MapSettings()->SetEPSGCode(25832);
    Map->RenderMap(&Viewer, nullptr, UseThreadLoading);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Map->WasInitialized());
    EXPECT_FALSE(Map->GetMapInLoadSettings());
    EXPECT_EQ(Viewer.Viewport().EPSG(), 25832);
    ASSERT_EQ(Map->LayerGroups().Count(), 1);
    EXPECT_EQ(Map->LayerGroups().At(0).Caption, QStringLiteral("All layers"));
}

TEST_F(MapDocument, ReportsAreCountedAndTheMapCompletesOnce)
{
    TDeferredLayer* first = AddLayer<TDeferredLayer>("First");
    TDeferredLayer* second = AddLayer<TDeferredLayer>("Second");
    int loaded = 0;
    std::vector<std::pair<int, int>> progress;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++loaded; };
    Map->OnMapLoadProgress = [&](int Done, int Count) { progress.emplace_back(Done, Count); };
    Map->RenderMap(&Viewer, nullptr, UseThreadLoading);
    EXPECT_EQ(first->Builds, 1);
    EXPECT_EQ(second->Builds, 1);
    EXPECT_EQ(Map->ActiveLoaders(), 2);
    EXPECT_EQ(loaded, 0) << "nothing reported yet";
    // The second reports first: the viewer holds it below the first until
    // the map puts them in collection order.
    second->Report();
    EXPECT_EQ(loaded, 0);
    first->Report();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    ASSERT_EQ(Viewer.Layers().Count(), 2);
    EXPECT_EQ(Viewer.Layers().At(0).Layer, first->TatukLayer()) << "the viewer follows the collection";
    EXPECT_EQ(Viewer.Layers().At(1).Layer, second->TatukLayer());
    // A report too many changes nothing.
    first->Report();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(progress.size(), 2u);

    // Both layers in the one group, by their kit layers' names.
    ASSERT_EQ(Map->LayerGroups().Count(), 1);
    EXPECT_EQ(Map->LayerGroups().At(0).Layers.size(), 2);
    // The groups written back and read again on the next build; a text of
    // an older program gives the one group again.
    Map->GetCurrentMapSettingsFromGIS(ControlStatus(scs_LayerGroup));
    const QString text = Map->MapSettings()->Hierarchy();
    EXPECT_TRUE(text.startsWith(QStringLiteral("QuarvoLayerGroups 1\ngroup All layers\tAll layers\n")))
        << text.toStdString();
    TRUZALayerGroups groups;
    ASSERT_TRUE(groups.SetText(text));
    EXPECT_EQ(groups.Text(), text);
    EXPECT_FALSE(groups.SetText(QStringLiteral("<hierarchy of another program>")));
    EXPECT_TRUE(groups.IsEmpty());
}

TEST_F(MapDocument, CompleteLoadingOnAPageSkipsInactiveLayersAndCompletesOnce)
{
    auto points = AddLayer<TTestVectorLayer>("Points");
    points->Source = HundredPoints();
    auto inactive = AddLayer<TDeferredLayer>("Inactive", false);
    int loaded = 0;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++loaded; };
    Map->SetMapMode(emm_Layout);
    Map->RenderMap(&Viewer, nullptr, UseCompleteLoading);
    EXPECT_EQ(inactive->Builds, 0) << "an inactive layer on a page is not built";
    EXPECT_EQ(loaded, 1) << "it does not hold the completion back, and the end of the build adds none";
    EXPECT_EQ(Map->ActiveLoaders(), 0);

    std::vector<TMapLayerLoadInfo> infos;
    const QString time = Map->GetMapLoadInfos(infos);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$")).match(time).hasMatch())
        << time.toStdString();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].DisplayName, QStringLiteral("Points"));
}

TEST_F(MapDocument, AReportFromAWorkerArrivesOnTheUserInterfaceThreadAndNeverAtAFreedMap)
{
    TDeferredLayer* layer = AddLayer<TDeferredLayer>("Late");
    int loaded = 0;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++loaded; };
    Map->RenderMap(&Viewer, nullptr, UseThreadLoading);
    // The worker reports through the map's handler; the step waits for the
    // user-interface thread.
    layer->SetTatukLayer(std::make_unique<TGisVectorLayer>(QStringLiteral("Late")));
    std::thread worker([&] { layer->OnLayerLoaded(layer); });
    worker.join();
    EXPECT_EQ(loaded, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded, 1);

    // A second map freed before its worker's report is delivered.
    auto gone = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TDeferredLayer* orphan = gone->RUZA_Layers()->AddClassToCollection<TDeferredLayer>();
    orphan->LayerBasic()->SetLayerType(lt_SHP);
    int goneLoaded = 0;
    gone->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++goneLoaded; };
    TViewer other;
    gone->RenderMap(&other, nullptr, UseThreadLoading);
    auto report = orphan->OnLayerLoaded;
    std::thread late([&] { report(orphan); });
    late.join();
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(goneLoaded, 0);
}

TEST_F(MapDocument, LoadErrorsAreListedWithSeparatorsAndStopAPagePreparation)
{
    // Stored layers of the base class fail with 4876.
    AddLayer<TYClass_RUZA_LayerElementarVector>("Broken 1");
    AddLayer<TYClass_RUZA_LayerElementarVector>("Broken 2");
    const QByteArray bytes = Saved();
    TQuarvoStream in(bytes);
    Map->LoadQuarvoClassFromStream(in);
    TMapItem item;
    try {
        Map->PrepareForDocumentItem(item);
        ADD_FAILURE() << "a map with failed layers was prepared";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 4957);
    }
    QStringList errors;
    Map->GetMapLoadErrors(errors);
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0], QStringLiteral("The layer Broken 1 could not be created."));
    EXPECT_EQ(errors[1], QString(80, QLatin1Char('_')));
    EXPECT_EQ(errors[2], QStringLiteral("The layer Broken 2 could not be created."));
    EXPECT_TRUE(Map->ContainsErrorLayer());
    EXPECT_EQ(Map->GetUserClassName(), QStringLiteral("Site map"));
}

// A stored item of a class this program does not know becomes a failed
// layer on the page's hidden viewer; the map goes without reaching that
// viewer after it (a sanitizer run reports a late access).
TEST_F(MapDocument, APageMapWithAnUnknownLayerClassIsFreedCleanly)
{
    AddLayer<TYClass_RUZA_LayerElementarVector>("first");
    AddLayer<TYClass_RUZA_LayerElementarVector>("stranger");
    QByteArray bytes = Saved();
    // The second layer's class ID 1210 becomes one no class has: 40000.
    const QByteArray id1210("\xBA\x04", 2);
    const qsizetype first = bytes.indexOf(id1210);
    const qsizetype second = bytes.indexOf(id1210, first + 2);
    ASSERT_GT(second, first);
    bytes[second] = char(0x40);
    bytes[second + 1] = char(0x9C);
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream in(bytes);
    read->LoadQuarvoClassFromStream(in);
    ASSERT_EQ(read->RUZA_Layers()->UnknownItems().size(), 1u);
    TMapItem item;
    EXPECT_THROW(read->PrepareForDocumentItem(item), EQuarvoError);
    ASSERT_NE(read->RUZA_Layers()->LayerOrPlaceholder(1), nullptr);
    EXPECT_TRUE(read->RUZA_Layers()->LayerOrPlaceholder(1)->HasLoadErrors());
    ASSERT_NE(read->RUZA_Layers()->LayerOrPlaceholder(1)->TatukLayer(), nullptr) << "its empty entry";
    EXPECT_GE(read->GetGISView()->Layers().IndexOf(read->RUZA_Layers()->LayerOrPlaceholder(1)->TatukLayer()),
              0);
    read.reset();
}

// The map on a page: centred at its extent's aspect; the screen buffer
// serves an unchanged draw and the print path draws the same picture.
TEST_F(MapDocument, APageDrawsTheMapCentredFromItsBufferOrStraight)
{
    auto* points = AddLayer<TTestVectorLayer>("Points");
    points->Source = HundredPoints();
    TMapItem item;
    item.Info->Extent = {499990, 5699995, 500100, 5700100};  // 110 x 105
    ASSERT_NO_THROW(Map->PrepareForDocumentItem(item));
    EXPECT_EQ(Map->MapMode(), emm_Layout);
    const TGisExtent full = Map->PRINT_MapExtent();
    EXPECT_DOUBLE_EQ(full.XMin, 500000);
    EXPECT_DOUBLE_EQ(full.YMax, 5700090);
    EXPECT_DOUBLE_EQ(item.Info->PrintExtent.XMax, 500090);

    auto draw = [&](bool Buffered, const TIntRect& Clip, TIntRect& Destination) {
        item.Info->UseScreenBuffer = Buffered;
        TQuarvoImageDC dc(QSize(300, 200), 96);
        Destination = {0, 0, 300, 200};
        EXPECT_TRUE(Map->DrawQuarvoClass(dc, 96, Destination, Clip, item.Info.get()));
        return dc.Finish();
    };
    const TIntRect all{0, 0, 300, 200};
    TIntRect destination;
    const QImage buffered = draw(true, all, destination);
    // 110 x 105 map units into 300 x 200 pixels: 200 high, 209.5 wide.
    EXPECT_EQ(destination.Top, 0);
    EXPECT_EQ(destination.Bottom, 200);
    EXPECT_NEAR(destination.Left, 45, 1);
    EXPECT_NEAR(destination.Right, 255, 1);
    auto blue = [](const QImage& Image) {
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (QColor(Image.pixel(x, y)).blue() > 200 && QColor(Image.pixel(x, y)).red() < 80) ++n;
        return n;
    };
    const int drawn = blue(buffered);
    EXPECT_GT(drawn, 100) << "the points are drawn";
    for (int y = 0; y < 200; ++y)
        ASSERT_EQ(buffered.pixel(20, y), qRgb(255, 255, 255)) << "nothing left of the map's part, row " << y;

    const QImage straight = draw(false, all, destination);
    EXPECT_NEAR(blue(straight), drawn, drawn / 20) << "one renderer for both paths";

    // Hide every point: an unchanged draw still comes from the buffer, a
    // draw of another part renders anew and finds nothing.
    TGisVectorLayer* kit = points->AsVectorLayer();
    for (qint64 uid : kit->UIDs())
        kit->SetHidden(uid, true);
    Viewer.Layers().Invalidate(kit);
    Map->GetGISView()->Layers().Invalidate(kit);
    EXPECT_EQ(blue(draw(true, all, destination)), drawn) << "the buffer serves an unchanged draw";
    EXPECT_EQ(blue(draw(true, {0, 0, 300, 150}, destination)), 0) << "another clip renders anew";
}

}  // namespace
