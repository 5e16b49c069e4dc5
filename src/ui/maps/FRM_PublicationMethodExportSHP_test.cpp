// The map layer export's frame: the hint of its kind, the preview built
// when the frame is set up with its attribute table, the run allowed only
// with a layer and its closing note; a folder without graphics shows 8559.
#include "ui/maps/FRM_PublicationMethodExportSHP.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/TGisMapView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An archive of graphics whose main section runs along a line, by ID.
class TExportFrameDocuments : public IMapDocumentSource {
public:
    // Keyed by document ID. An ID without an entry is read as nullopt, so a test controls what the
    // archive knows by filling this map.
    std::map<qint32, TMapDocumentInfo> Docs;
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        const auto it = Docs.find(ID);
        return it == Docs.end() ? std::nullopt : std::optional<TMapDocumentInfo>(it->second);
    }
    QString PrepareLocalFile(const TMapDocumentInfo&, const QString&) override { return QString(); }
    // The info passed in is ignored: each call builds a new graphic with the same three section
    // points. The number of rows in the attribute table therefore tells how many documents became
    // shapes, not which geometry they had.
    QuarvoPtr<TY_Quarvo> PrepareGraphic(const TMapDocumentInfo&) override
    {
        QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* section = QuarvoCast<TYClass_Section>(graphic->MasterCross());
        // The points below are metres in this system, so the code and the coordinates have to be
        // changed together.
        section->SectionParams()->SetEPSG(25832);
        // The list holds easting first, while AddPoint is given y before x. The first point thus
        // goes in as 5700000, 500000; swapping the two would put the line far from its place.
        for (const QPointF& p :
             {QPointF(500000, 5700000), QPointF(500150, 5700080), QPointF(500300, 5700000)})
            section->SectionPoints()->AddPoint(0, 0, -1, QString(), p.y(), p.x());
        // Ownership moves from the typed pointer to one of the base class: release gives the
        // graphic up, and the returned pointer is then its sole owner.
        return QuarvoPtr<TY_Quarvo>(graphic.release());
    }
};

// The smallest node the export can start from: a document element without children or database,
// whose content is just the list of document IDs. It agrees to whatever PublicationCan asks, so no
// refusal in these tests stems from the node.
class TExportFrameNode : public IQuarvoPublicationNode {
public:
    QList<qint32> Documents;
    quint16 PublicationNodeClassID() const override { return QuarvoPublicationNode_DocumentElement; }
    QString PRJ_ID() const override { return QStringLiteral("AAA001"); }
    qint32 LOC_ID() const override { return 0; }
    QString INV_ID() const override { return QString(); }
    int PublicationChildCount() override { return 0; }
    IQuarvoPublicationNode* PublicationChild(int) override { return nullptr; }
    TYClass_Database* PublicationDatabase() const override { return nullptr; }
    bool PublicationCan(TQuarvoPublicationQuestion) override { return true; }
    QList<qint32> PublicationGraphicDocumentIDs() const override { return Documents; }
};

// Shared ground for the export tests. Members are destroyed in reverse order, so Method goes
// before the Node and Host it was connected with, and the registry outlives them. The frame is a
// local of each test and thus goes before Method; keep that order when adding members.
class ShpExportFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSectionTestClassRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterQuarvoRUZAClasses();
        ASSERT_TRUE(Out.isValid());
    }
    // The method of a document folder holding the documents, its frame set up.
    std::unique_ptr<TYFRM_PublicationMethodExportSHP> Open(QList<qint32> IDs)
    {
        Node.Documents = std::move(IDs);
        Method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportSHP>();
        Method->YOMClass = &Node;
        Method->InitMethod();
        // The source must be in place before SetupEdits, because the preview is built during
        // set-up and reads its documents from here. Document 7 is a graphic, document 8 a PDF that
        // yields no shape.
        auto source = std::make_unique<TExportFrameDocuments>();
        source->Docs[7] = {7, QStringLiteral("Dam"), QStringLiteral("YGF"), 1, QString()};
        source->Docs[8] = {8, QStringLiteral("Report"), QStringLiteral("PDF"), 1, QString()};
        Method->DocumentSource = std::move(source);
        auto frame = std::make_unique<TYFRM_PublicationMethodExportSHP>();
        // Both handlers are set before SetupEdits as well: an empty folder reports its error
        // during set-up, and without a handler the program's own message would be used.
        frame->ShowError = [this](const QStringList& Lines) { Errors << Lines; };
        frame->ShowInformation = [this](const QString& Text) { Notes << Text; };
        frame->SetPropertyClassObject(Method.get(), &Host);
        frame->SetupEdits();
        return frame;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingFrameHost Host;
    TExportFrameNode Node;
    QuarvoPtr<TYClass_PublicationMethodExportSHP> Method;
    QStringList Errors;
    QStringList Notes;
    QTemporaryDir Out;
};

TEST_F(ShpExportFrame, TheSectionLinesArePreviewedWithTheirAttributesAndWritten)
{
    auto frame = Open({7, 8});
    EXPECT_EQ(frame->LBHint->text(), GetResString(8457));
    EXPECT_TRUE(frame->LB_ProcessPreview->isHidden());
    EXPECT_FALSE(frame->PageControl->isHidden());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
    ASSERT_NE(Method->ResultLayer, nullptr);
    EXPECT_EQ(frame->GISViewer->Layers().Count(), 1);
    const auto* model = qobject_cast<const QStandardItemModel*>(frame->DBGrid1->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 1);
    // The column is looked up by its header, so the test does not depend on the order of the
    // attributes.
    int nameColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->horizontalHeaderItem(c)->text() == QLatin1String("Name")) nameColumn = c;
    ASSERT_GE(nameColumn, 0);
    EXPECT_EQ(model->item(0, nameColumn)->text(), QStringLiteral("Dam"));

    Method->TargetFileName = Out.filePath(QStringLiteral("dam.shp"));
    Method->Run();
    EXPECT_TRUE(Method->ExportOK);
    EXPECT_TRUE(QFile::exists(Method->TargetFileName));
    EXPECT_EQ(Notes, QStringList{GetResString(8176)});

    // The frame goes before the method: the map leaves its viewer first.
    frame.reset();
    // The method is still alive here, yet its layer and map are gone: destroying the frame alone
    // must clear both.
    EXPECT_EQ(Method->ResultLayer, nullptr);
    EXPECT_EQ(Method->QuarvoMap(), nullptr);
}

TEST_F(ShpExportFrame, AFolderWithoutGraphicsShowsTheMessageAndTheRunIsRefused)
{
    auto frame = Open({8});
    // Exactly one message is expected, raised by opening the frame and before any run.
    EXPECT_EQ(Errors, QStringList{GetResString(8559)});
    EXPECT_EQ(Method->ResultLayer, nullptr);
    EXPECT_FALSE(frame->PageControl->isHidden()) << "shown again after the error";
    Method->TargetFileName = Out.filePath(QStringLiteral("none.shp"));
    Method->Run();
    EXPECT_FALSE(Method->ExportOK);
    EXPECT_FALSE(QFile::exists(Method->TargetFileName));
    EXPECT_TRUE(Notes.isEmpty());
}

TEST_F(ShpExportFrame, MapScreenshotsShapeExport)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    auto frame = Open({7});
    frame->setWindowTitle(GetResString(5754));
    frame->resize(640, 420);
    frame->show();
    // The frame's first idle time zooms the preview to the layer.
    QApplication::processEvents();
    // Rendered after the zoom and before the picture is taken, so the screenshot shows the layer
    // at its final extent.
    frame->GISViewer->RenderNow();
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("map-shape-export"));
}

}  // namespace
