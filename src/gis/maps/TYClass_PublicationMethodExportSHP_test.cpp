// The map layer export over a SQLite file: the points of a query node and
// the section lines of archived graphics become a layer, written as a
// shapefile (or GeoJSON in automation) that ogrinfo and Python read back;
// a folder without graphics and a run without a target write nothing.
#include "gis/maps/TYClass_PublicationMethodExportSHP.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "gis/maps/MapQueryLayerTestSupport_test.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TQuarvoMapDocumentSource.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A node of the object manager in memory: its class, database, query and
// graphic documents.
class TShpExportNode : public IQuarvoPublicationNode {
public:
    // The tests steer the method through this one field: a query node gives points, a document
    // element gives lines, and a project node leaves the mode undefined.
    quint16 ClassID = QuarvoPublicationNode_ObjectQuery;
    TYClass_Database* Db = nullptr;
    TYClass_YQQuery* Query = nullptr;
    QList<qint32> Documents;

    quint16 PublicationNodeClassID() const override { return ClassID; }
    QString PRJ_ID() const override { return QStringLiteral("AAA001"); }
    // Location 0 and the empty INV_ID below leave PRJ_ID as the only part of the object's identity
    // that is filled in.
    qint32 LOC_ID() const override { return 0; }
    QString INV_ID() const override { return QString(); }
    QString PublicationCaption() const override { return QStringLiteral("Points"); }
    int PublicationChildCount() override { return 0; }
    IQuarvoPublicationNode* PublicationChild(int) override { return nullptr; }
    TYClass_Database* PublicationDatabase() const override { return Db; }
    // Answers yes to every question, so a run that writes nothing in these tests was not stopped
    // by the node's permissions.
    bool PublicationCan(TQuarvoPublicationQuestion) override { return true; }
    TYClass_YQQuery* PublicationQuery() override { return Query; }
    QList<qint32> PublicationGraphicDocumentIDs() const override { return Documents; }
};

// ogrinfo's summary: the geometry line, the feature count, the field lines.
struct TShpOgrInfo {
    QString Text;
    // Stays -1 when ogrinfo did not finish or printed no count, so a failed call can't pass for an
    // empty layer with 0 features.
    int Count = -1;
};
// Runs ogrinfo read-only over the file's layers. With Summary it prints the schema, coordinate
// system and feature count; without it "-q" prints the features with their values but leaves the
// count out, so Count is then -1.
TShpOgrInfo ShpOgrInfo(const QString& File, bool Summary = true)
{
    QProcess process;
    process.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                              Summary ? QStringLiteral("-so") : QStringLiteral("-q"), File});
    // A missing ogrinfo ends here as well as one that takes more than 20 seconds; the caller gets
    // an empty Text, and its checks for contained text fail.
    if (!process.waitForFinished(20000)) return {};
    TShpOgrInfo info;
    info.Text = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(info.Text);
    if (m.hasMatch()) info.Count = m.captured(1).toInt();
    return info;
}

// The steps that prepare and clear the database for the export tests. Each override adds what the
// document archive and the section graphics need to the step of the query layer fixture, and has
// to call that step too.
class ShpExportBase : public MapsTest::QueryLayerBase {
protected:
    void RegisterClasses() override
    {
        MapsTest::QueryLayerBase::RegisterClasses();
        // The stored graphic is streamed out and read back as objects, so the section classes have
        // to be known as well as the map and publication classes.
        AddSectionTestClassRegistrations();
        RegisterQuarvoClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoRUZAClasses();
    }
    void InstallService() override
    {
        MapsTest::QueryLayerBase::InstallService();
        RegisterQuarvoDocumentDatabaseServices();
    }
    void RemoveService() override
    {
        // The document service goes first and the base's services after it, the reverse of the
        // order in InstallService.
        RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(nullptr);
        MapsTest::QueryLayerBase::RemoveService();
    }
    void DropTables() override
    {
        // StoreDocuments creates the archive tables, and the query tests don't call it, so the
        // names go to the helper that deals with existing tables. They carry the connection's
        // schema prefix.
        QStringList tables;
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS", "ADC_TDESC"})
            tables << Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        DatabaseTest::DropExistingTables(Link(), tables);
        MapsTest::QueryLayerBase::DropTables();
    }

    // Builds a method bound to the node and to the fixture's database. The method is given the
    // node's address, so the node must outlive it; the tests declare the node first for that
    // reason.
    QuarvoPtr<TYClass_PublicationMethodExportSHP> MakeMethod(TShpExportNode& Node)
    {
        Node.Db = db.get();
        auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportSHP>();
        m->YOMClass = &Node;
        m->Database = db.get();
        // Must follow the three assignments: the mode and the document IDs that the tests read
        // straight after MakeMethod come from the node.
        m->InitMethod();
        return m;
    }

    // Stores documents in the archive of location 1 of AAA001: a graphic
    // whose main section runs along the points, and a PDF. Returns the IDs.
    QList<qint32> StoreDocuments(const std::vector<QPointF>& Line)
    {
        // The store makes its tables and the description table TDESC first, since the documents
        // below are filed under that description.
        TQuarvoDocumentStore store(*db);
        store.CheckOrCreateTables();
        store.CheckDescriptionTable(QStringLiteral("TDESC"));
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = QStringLiteral("AAA001");
        set->INVID = QStringLiteral("AAA0010001???000");
        QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* section = QuarvoCast<TYClass_Section>(graphic->MasterCross());
        // EPSG 25832 is ETRS89 / UTM zone 32N; the test of the sections looks for that zone in the
        // written shapefile.
        section->SectionParams()->SetEPSG(25832);
        // AddPoint gets the northing before the easting: the point {500000, 5700000} is passed as
        // 5700000, 500000.
        for (const QPointF& p : Line)
            section->SectionPoints()->AddPoint(0, 0, -1, QString(), p.y(), p.x());
        TQuarvoStream bytes;
        graphic->SaveQuarvoClassToStream(bytes);
        std::vector<TADCNewDocument> documents;
        // The order here is the order of the returned IDs: ids[0] is the graphic and ids[1] the
        // PDF. A bare PDF header is enough, as the PDF only serves as a document that yields no
        // line.
        for (const auto& [name, type, data] : {std::tuple{"Dam section", "YGF", bytes.Bytes()},
                                               std::tuple{"Report", "PDF", QByteArray("%PDF-1.4")}}) {
            TADCNewDocument d;
            d.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
            d.Item->SetADC_NAME(QString::fromLatin1(name));
            d.Item->SetADC_TYPE(QString::fromLatin1(type));
            d.Item->SetADC_DESC(QStringLiteral("TDESC"));
            d.Item->SetADC_DATETIME(46000.5);
            d.Item->SetData(data);
            documents.push_back(std::move(d));
        }
        return store.AddDocuments(*set, documents);
    }

    // Google Test makes a new fixture object for each test, so every test starts with its own
    // empty folder, and the folder goes with the fixture. The last test relies on that when it
    // expects the folder to be empty.
    QTemporaryDir Out;
};

// Runs the steps of the base against a new SQLite file.
class ShpExport : public DatabaseTest::OnNewSQLiteFile<ShpExportBase> {};

TEST_F(ShpExport, AQueryNodesPointsAreWrittenAsAShapefileWithoutTablePrefixes)
{
    CreatePoints();
    // One record gets a name with an umlaut, so that the text encoding can be followed into the
    // shapefile and back.
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET NAME = :N WHERE LOCID = 3").arg(Table(QStringLiteral("LOC_PTS"))),
        {{QStringLiteral("N"), QStringLiteral("Brunnen Müller")}});
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    FillPointsQuery(*query, false);
    query->TemplateObjID = QStringLiteral("AAA001");
    TShpExportNode node;
    node.Query = query.get();
    auto m = MakeMethod(node);
    EXPECT_EQ(m->ProduceMode(), prod_Points);
    EXPECT_EQ(m->GetUserClassName(), GetResString(5754));
    m->CreateLayer(&viewer);
    ASSERT_NE(m->ResultLayer, nullptr);
    auto* layer = dynamic_cast<TGisVectorLayer*>(m->ResultLayer->TatukLayer());
    ASSERT_NE(layer, nullptr);
    // The layer's own count is the yardstick for both the shapefile and the GeoJSON file. It must
    // be above zero, or two empty files would pass.
    const int count = int(layer->UIDs().size());
    ASSERT_GT(count, 0);
    EXPECT_EQ(viewer.Layers().Count(), 1) << "the preview shows the layer";

    // A side file of an earlier export goes; the names lose their table.
    const QString file = Out.filePath(QStringLiteral("points.shp"));
    // The side file's name is the full file name plus ".fld", thus "points.shp.fld", not
    // "points.fld".
    QFile side(file + QStringLiteral(".fld"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.close();
    m->TargetFileName = file;
    m->Execute();
    EXPECT_TRUE(m->ExportOK);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".fld")));
    const TShpOgrInfo info = ShpOgrInfo(file);
    EXPECT_EQ(info.Count, count) << info.Text.toStdString();
    EXPECT_TRUE(info.Text.contains(QStringLiteral("Geometry: Point"))) << info.Text.toStdString();
    // A word boundary also lies behind a dot, so this pattern would accept "LOC_PTS.NAME: String"
    // too. Only together with the next check does it prove that the table prefix is gone.
    EXPECT_TRUE(info.Text.contains(QRegularExpression(QStringLiteral("\\bNAME: String"))))
        << info.Text.toStdString();
    EXPECT_FALSE(info.Text.contains(QStringLiteral("LOC_PTS."))) << info.Text.toStdString();
    // The new map's system (the records' own ones transformed into it) in
    // the ".prj"; the umlaut read back as written.
    EXPECT_TRUE(info.Text.contains(QStringLiteral("Pseudo-Mercator"))) << info.Text.toStdString();
    // The summary holds no field values, so a second call lists the features themselves.
    const TShpOgrInfo features = ShpOgrInfo(file, false);
    EXPECT_TRUE(features.Text.contains(QStringLiteral("NAME (String) = Brunnen Müller")))
        << features.Text.toStdString();
    // The ".cpg" file replaces the extension and names the encoding of the attribute table;
    // readers such as GDAL decode the umlaut by it.
    QFile cpg(Out.filePath(QStringLiteral("points.cpg")));
    ASSERT_TRUE(cpg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cpg.readAll().contains("UTF-8"));

    // In automation the file name's type decides: GeoJSON, read by Python.
    auto methods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    // No TargetFileName is set on this method: the target comes from the parameters of its
    // collection. They are in place before the method is added and initialised.
    methods->AutomationParams = QStringLiteral("FileName=") + Out.filePath(QStringLiteral("points.json"));
    auto* automated = methods->AddClassToCollection<TYClass_PublicationMethodExportSHP>();
    automated->YOMClass = &node;
    automated->Database = db.get();
    automated->InitMethod();
    // The layer is built without a viewer here, since automation has no preview to show it in.
    automated->CreateLayer(nullptr);
    automated->Execute();
    EXPECT_TRUE(automated->ExportOK);
    QProcess python;
    // Python's own JSON parser counts the features, so the check doesn't rest on the library that
    // may have written the file.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; print(len(json.load(open(sys.argv[1]))['features']))"),
                  Out.filePath(QStringLiteral("points.json"))});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray::number(count));
}

TEST_F(ShpExport, ArchivedCrossSectionsBecomeLinesAndAFolderWithoutGraphicsIsRefused)
{
    const QList<qint32> ids = StoreDocuments({{500000, 5700000}, {500100, 5700050}, {500200, 5700000}});
    ASSERT_EQ(ids.size(), 2);

    // The document source reads the archive.
    TQuarvoMapDocumentSource source(*db);
    const std::optional<TMapDocumentInfo> info = source.ReadDocumentItem(ids[0]);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ADC_TYPE, QStringLiteral("YGF"));
    EXPECT_EQ(info->ADC_NAME, QStringLiteral("Dam section"));
    // An ID that isn't in the archive gives an empty optional instead of an error.
    EXPECT_FALSE(source.ReadDocumentItem(9999));
    // The local copy is named after the ID and the type in lower case: ID 1 of type YGF becomes
    // "1.ygf". The document's name plays no part.
    const QString local = source.PrepareLocalFile(*info, Out.path());
    EXPECT_EQ(QFileInfo(local).fileName(), QString::number(ids[0]) + QStringLiteral(".ygf"));

    TShpExportNode node;
    node.ClassID = QuarvoPublicationNode_DocumentElement;
    node.Documents = ids;
    auto m = MakeMethod(node);
    EXPECT_EQ(m->ProduceMode(), prod_Lines);
    // The ID of the PDF is taken over too; documents without a section line drop out only when the
    // layer is built.
    EXPECT_EQ(m->ADCIDs, (QStringList{QString::number(ids[0]), QString::number(ids[1])}));
    m->CreateLayer(&viewer);
    ASSERT_NE(m->ResultLayer, nullptr);
    const QString file = Out.filePath(QStringLiteral("sections.shp"));
    m->TargetFileName = file;
    m->Execute();
    EXPECT_TRUE(m->ExportOK);
    const TShpOgrInfo lines = ShpOgrInfo(file);
    // Two documents went in and one feature comes out: the three section points form a single
    // line, and the PDF adds nothing.
    EXPECT_EQ(lines.Count, 1) << lines.Text.toStdString();
    EXPECT_TRUE(lines.Text.contains(QStringLiteral("Line String"))) << lines.Text.toStdString();
    EXPECT_TRUE(lines.Text.contains(QStringLiteral("UTM zone 32N"))) << "the sections' system";

    // Only the PDF: 8559 when the layer is built, and the run writes nothing.
    node.Documents = {ids[1]};
    // A second method is needed, since the first one already holds its IDs and its layer.
    auto none = MakeMethod(node);
    const QStringList errors = QuarvoErrorLinesOf([&] { none->CreateLayer(&viewer); });
    // value(0) gives an empty string when no error was raised, so the comparison fails cleanly
    // instead of reading past the list.
    EXPECT_EQ(errors.value(0), GetResString(8559));
    EXPECT_EQ(none->ResultLayer, nullptr);
    // With a target set, only the missing layer can be what stops the run.
    none->TargetFileName = Out.filePath(QStringLiteral("none.shp"));
    none->Execute();
    EXPECT_FALSE(none->ExportOK);
    EXPECT_FALSE(QFile::exists(Out.filePath(QStringLiteral("none.shp"))));
}

TEST_F(ShpExport, WithoutATargetOrANodeNothingIsWritten)
{
    CreatePoints();
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    FillPointsQuery(*query, false);
    TShpExportNode node;
    node.Query = query.get();
    auto m = MakeMethod(node);
    // The layer is there, so the missing target alone has to stop Execute.
    m->CreateLayer(nullptr);
    ASSERT_NE(m->ResultLayer, nullptr);
    // No save dialog is installed here: the dialog's cancel.
    m->Execute();
    EXPECT_FALSE(m->ExportOK);
    EXPECT_TRUE(QDir(Out.path()).isEmpty());
    // A node of another kind sets no mode and builds no layer.
    node.ClassID = QuarvoPublicationNode_Project;
    auto other = MakeMethod(node);
    EXPECT_EQ(other->ProduceMode(), prod_Undefined);
    other->CreateLayer(nullptr);
    EXPECT_EQ(other->ResultLayer, nullptr);
    // The extension is matched without regard to letter case, and a name without an extension
    // falls back to 1152.
    EXPECT_EQ(TYClass_PublicationMethodExportSHP::FilterIDOfFile(QStringLiteral("a.GeoJSON")), 1156);
    EXPECT_EQ(TYClass_PublicationMethodExportSHP::FilterIDOfFile(QStringLiteral("a.kml")), 1105);
    EXPECT_EQ(TYClass_PublicationMethodExportSHP::FilterIDOfFile(QStringLiteral("a")), 1152);
}

}  // namespace
