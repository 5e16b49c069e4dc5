// The cross-section layer: the lines of a graphic's main section and its
// further sections, the stored copy drawn while the document is unchanged,
// lines of another system refused, graphics without a usable line, missing
// documents, and the web map's export without the document IDs.
#include "gis/maps/TYClass_RUZA_LayerCrossSection.h"

#include "core/TY_Resources.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// One section of a graphic: its points (x, y) and its system.
struct TSectionRecipe {
    std::vector<QPointF> Points;
    // Recipes that name no code use this one, so only the test about mixed systems has to spell
    // codes out.
    quint32 EPSG = 25832;
};

// Archived graphics made from recipes: the main section first, then the
// further ones.
class TGraphicDocuments : public IMapDocumentSource {
public:
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        // An ID never added gives no document, which is how the tests produce a missing one.
        const auto it = Docs.find(ID);
        if (it == Docs.end()) return std::nullopt;
        return it->second;
    }
    // The empty path makes the load skip its check for an existing file, so no files are needed on
    // disk.
    QString PrepareLocalFile(const TMapDocumentInfo&, const QString&) override { return QString(); }
    QuarvoPtr<TY_Quarvo> PrepareGraphic(const TMapDocumentInfo& Document) override
    {
        // Counts over all layers and maps that use this source, whereas the layer's
        // PreparedGraphics covers only its last load.
        ++Prepared;
        QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        // Add fills both tables under the same ID, so a document that was found also has its
        // recipe.
        const std::vector<TSectionRecipe>& recipe = Recipes.at(Document.ADC_ID);
        for (size_t i = 0; i < recipe.size(); ++i) {
            // The first recipe fills the section the graphic already has; the others are added to
            // its section list. The layer's search has to find both places.
            TYClass_Section* section =
                i == 0
                    ? QuarvoCast<TYClass_Section>(graphic->MasterCross())
                    : QuarvoCast<TY_Quarvo>(graphic->SubSections())->AddClassToCollection<TYClass_Section>();
            section->SectionParams()->SetEPSG(recipe[i].EPSG);
            // AddPoint takes y before x here, while the recipes are written as (x, y).
            for (const QPointF& p : recipe[i].Points)
                section->SectionPoints()->AddPoint(0, 0, -1, QString(), p.y(), p.x());
        }
        // Ownership moves from the pointer of the derived class to one of the base class; nothing
        // is copied.
        return QuarvoPtr<TY_Quarvo>(graphic.release());
    }
    void Add(qint32 ID, const QString& Name, double Date, std::vector<TSectionRecipe> Recipe)
    {
        // An ID added again replaces the earlier document together with its recipe.
        Docs[ID] = TMapDocumentInfo{ID, Name, QStringLiteral("YGF"), Date, QString()};
        Recipes[ID] = std::move(Recipe);
    }
    std::map<qint32, TMapDocumentInfo> Docs;
    std::map<qint32, std::vector<TSectionRecipe>> Recipes;
    int Prepared = 0;
};

class CrossSectionLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSectionTestClassRegistrations();
        RegisterMapClasses();
        // The graphic's groups.
        RegisterQuarvoClasses();
        // Created only now because the classes have to be registered first. The map is handed the
        // addresses of the source and viewer, and its message handler refers to the fixture.
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Map->SetDocumentSource(&Documents);
        Map->SetGISView(&Viewer);
        Map->OnMapMessage = [this](const QString& Message) { Messages << Message; };
    }
    // The map's layer collection holds the new layer, so the returned pointer is for use only
    // while the map lives. The references keep the order of the given IDs, which is also the order
    // of drawing.
    TYClass_RUZA_LayerCrossSection* Layer(std::initializer_list<qint32> IDs)
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerCrossSection>();
        layer->SetDisplayName(QStringLiteral("Sections"));
        for (qint32 id : IDs)
            layer->AddDocReference(id);
        return layer;
    }
    // Gives each feature as name and number of points, such as "Dam/3", so one comparison shows
    // which sections were drawn and in what order. All geometries have to be lines.
    static QStringList Names(const TGisVectorLayer& Kit)
    {
        QStringList names;
        Kit.ForEach([&](qint64, OGRFeature& F) {
            names << QString::fromUtf8(F.GetFieldAsString("Name")) + QLatin1Char('/') +
                         QString::number(F.GetGeometryRef()->toLineString()->getNumPoints());
            return true;
        });
        return names;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    TViewer Viewer;
    TGraphicDocuments Documents;
    QStringList Messages;
    // Declared last and therefore destroyed first, while the viewer, the documents and the message
    // list it refers to still exist.
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

TEST_F(CrossSectionLayer, AGraphicsSectionsBecomeLinesAndAnUnchangedDocumentDrawsFromItsCopy)
{
    // The sections have 2, 3 and 2 points, so the expected names show all three lines with the
    // longer one in the middle.
    Documents.Add(7, QStringLiteral("Dam"), 45000.5,
                  {{{{500000, 5700000}, {500100, 5700000}}},
                   {{{500000, 5700050}, {500050, 5700080}, {500100, 5700050}}},
                   {{{500020, 5700010}, {500030, 5700020}}}});
    TYClass_RUZA_LayerCrossSection* layer = Layer({7});
    EXPECT_EQ(layer->LayerType(), lt_QuarvoYGF);
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    const TGisVectorLayer* kit = layer->AsVectorLayer();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(Names(*kit),
              (QStringList{QStringLiteral("Dam/2"), QStringLiteral("Dam/3"), QStringLiteral("Dam/2")}))
        << "the main section first";
    EXPECT_EQ(kit->EPSG(), 25832);
    EXPECT_EQ(kit->Feature(1)->GetFieldAsInteger("ADC_ID"), 7);
    EXPECT_EQ(layer->GetObjIDFieldname(), QStringLiteral("ADC_ID"));
    const TYClass_CrossSectionRef* ref = layer->CrossSectionRefs()->Ref(0);
    EXPECT_EQ(ref->CSTimeStamp(), 45000.5);
    // One copy per section is kept, the main section's included.
    EXPECT_EQ(ref->BufferedSectionPoints()->Count(), 3);
    EXPECT_EQ(Documents.Prepared, 1);

    // Saved and opened again: the copy draws, nothing is prepared.
    TQuarvoStream saved;
    Map->SaveQuarvoClassToStream(saved);
    // The viewer outlives the map it shows.
    TViewer other;
    auto reopened = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream in(saved.Bytes());
    reopened->LoadQuarvoClassFromStream(in);
    reopened->SetDocumentSource(&Documents);
    reopened->SetGISView(&other);
    auto* again = dynamic_cast<TYClass_RUZA_LayerCrossSection*>(reopened->GetLayer(0));
    ASSERT_NE(again, nullptr);
    again->BuildLayer(UseCompleteLoading);
    // Still 1 from the first map's load: the reopened map drew from the copies stored in the
    // stream.
    EXPECT_EQ(Documents.Prepared, 1);
    EXPECT_EQ(again->PreparedGraphics(), 0);
    ASSERT_NE(again->AsVectorLayer(), nullptr);
    EXPECT_EQ(Names(*again->AsVectorLayer()), Names(*kit));

    // A changed document is prepared again.
    Documents.Docs[7].Date = 45001.0;
    again->FreeKitLayer();
    again->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(again->PreparedGraphics(), 1);
    EXPECT_EQ(again->CrossSectionRefs()->Ref(0)->CSTimeStamp(), 45001.0);
}

TEST_F(CrossSectionLayer, LinesOfAnotherSystemAreRefused)
{
    // North is referenced first, so its line is already in the layer when South arrives in 31467.
    // South is refused with text 10326, and one feature remains.
    Documents.Add(1, QStringLiteral("North"), 1, {{{{500000, 5700000}, {500100, 5700000}}, 25832}});
    Documents.Add(2, QStringLiteral("South"), 1, {{{{3500000, 5700000}, {3500100, 5700000}}, 31467}});
    TYClass_RUZA_LayerCrossSection* layer = Layer({1, 2});
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_NE(layer->AsVectorLayer(), nullptr);
    EXPECT_EQ(layer->AsVectorLayer()->FeatureCount(), 1);
    EXPECT_TRUE(layer->ErrorStack().contains(GetResString(10326)));
}

TEST_F(CrossSectionLayer, AGraphicWithoutAUsableLineIsReportedByTheNumberOfReferences)
{
    // A single point makes no line, so this document yields nothing to draw.
    Documents.Add(1, QStringLiteral("Empty"), 1, {{{{500000, 5700000}}}});
    Documents.Add(2, QStringLiteral("Good"), 1, {{{{500000, 5700000}, {500010, 5700000}}}});
    TYClass_RUZA_LayerCrossSection* one = Layer({1});
    one->BuildLayer(UseCompleteLoading);
    EXPECT_TRUE(one->ErrorStack().contains(GetResString(3747)));
    // With one reference the text is an error of the layer and no message reaches the map.
    EXPECT_TRUE(Messages.isEmpty());

    // The same document beside a usable one: now the text goes to the map with the document's name
    // in front, and the layer's errors stay free of it.
    TYClass_RUZA_LayerCrossSection* two = Layer({1, 2});
    two->BuildLayer(UseCompleteLoading);
    EXPECT_FALSE(two->ErrorStack().contains(GetResString(3747)));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Empty: ") + GetResString(3747)});
    EXPECT_EQ(two->AsVectorLayer()->FeatureCount(), 1);

    TYClass_RUZA_LayerCrossSection* missing = Layer({99, 2});
    missing->BuildLayer(UseCompleteLoading);
    // A missing document leaves two entries, the general load error and then the text with its ID.
    // Being the first reference, 99 puts them at the head of the list.
    EXPECT_EQ(missing->ErrorStack().mid(0, 2),
              (QStringList{missing->MsgLoadError(), GetResStringFmt(2132, {99})}));
    EXPECT_EQ(missing->AsVectorLayer()->FeatureCount(), 1) << "the other reference still draws";
}

TEST_F(CrossSectionLayer, TheWebMapsExportLeavesTheDocumentIDsOut)
{
    Documents.Add(3, QStringLiteral("Dam"), 1, {{{{500000, 5700000}, {500100, 5700000}}}});
    TYClass_RUZA_LayerCrossSection* layer = Layer({3});
    layer->BuildLayer(UseCompleteLoading);
    QTemporaryDir dir;
    // The name already ends in json, so the export writes straight to it without renaming.
    const QString file = dir.filePath(QStringLiteral("web.json"));
    layer->WEBMAP_LayerToJSON(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray json = f.readAll();
    EXPECT_TRUE(json.contains("\"Name\": \"Dam\"")) << json.toStdString();
    EXPECT_FALSE(json.contains("ADC_ID"));

    // The reference holds document 3, which the table maps to 30, so the stored ID has to follow.
    QHash<qint32, qint32> links{{3, 30}};
    layer->ChangeInternalDocumentLinks(links);
    EXPECT_EQ(layer->CrossSectionRefs()->Ref(0)->ADCID(), 30u);
}

}  // namespace
