// Printing a quick-view layout for every selected object: the single-object
// frames are tiled over the objects page by page. On the object frames'
// database fixture (SQLite in the plain run, the servers of the test set-up
// in the suites quarvo_graphicsquickview_<system>).
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class QVPrintBase : public FramesBase {
protected:
    // The fixture's classes, with the frames registered directly: added to
    // the start-up's routines, they would stay for the other tests of this
    // binary, whose document test classes take some of the frames' IDs.
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterQuarvoGraphicsFramesClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_UsingElement>(60110);
        RegisterQuarvoClass<TYTest_DatabaseNode>(60111);
        RegisterQuarvoClass<TYTest_LayerBands>(60112);
        RegisterQuarvoClass<TYTest_ObjectNode>(60113);
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        // Seven locations in all: B1 to B3 of the fixture and B4 to B7.
        for (int n = 4; n <= 7; ++n) {
            TakeDatabaseBack();
            IDs.append(NewLocation(QStringLiteral("B%1").arg(n).toLatin1().constData(), 95.0 + n, {1}));
            Database = db.get();
            QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        }
        TQuarvoPrinter::SetPrinterDialogCallback([](QPrinter&, TPrinterDialogRequest&) { return true; });
    }
    void TearDown() override
    {
        TQuarvoPrinter::SetPrinterDialogCallback(nullptr);
        Tree.reset();
        FramesBase::TearDown();
    }
    // A layout in a disk folder of the tree with Frames single-object frames.
    TYClass_QVLayout* LayoutWithFrames(int Frames)
    {
        Tree = TY_Quarvo::CreateRoot<TYClass_QVLayouts>();
        auto* folder = Tree->LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetDescription(QStringLiteral("Sheet"));
        for (int i = 0; i < Frames; ++i) {
            auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
            frame->SetElementPosition(100 + 600 * i, 100, 500, 500);
            frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
        }
        TYClass_QVLayout* layout = folder->AddLayout();
        layout->ReplaceGraphic(*doc, nullptr);
        return layout;
    }
    void SelectAll()
    {
        for (int n = 1; n <= IDs.size(); ++n)
            Tree->YOMObjects()->Objects()->AddLocationObject(kProject, IDs.at(n - 1),
                                                             QStringLiteral("B%1").arg(n));
        Tree->YOMObjects()->Projects()->AddProjectParams(*ProjectParams);
    }
    static int PdfPages(const QString& File)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {File});
        if (!info.waitForFinished(4000)) return -1;
        for (const QString& line : QString::fromLatin1(info.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
        return -1;
    }
    QuarvoPtr<TYClass_QVLayouts> Tree;
    QTemporaryDir Out;
};

class QVPrintSystems : public DatabaseTest::OnSystemUnderTest<QVPrintBase> {};

TEST_F(QVPrintSystems, SevenObjectsOnPagesOfThreeFramesPrintThreePages)
{
    TYClass_QVLayout* layout = LayoutWithFrames(3);
    ASSERT_EQ(layout->SingleFrameCount, 3);
    SelectAll();
    ASSERT_EQ(Tree->YOMObjects()->Objects()->ObjectCount(), 7);
    TQuarvoPrinter printer;
    const QString file = Out.filePath(QStringLiteral("seven.pdf"));
    printer.SetOutputFileName(file);
    layout->Print(printer);
    EXPECT_EQ(PdfPages(file), 3);
    // The last page started at object 6 and shows it alone.
    EXPECT_EQ(layout->ObjectStartIndex, 6);
    const TPageInformation& info = layout->Graphic()->GraphicPage()->PageInformation;
    EXPECT_EQ(info.QVPrint_FirstValidYOMObject, 6);
    EXPECT_EQ(info.CurrentPage, 1);
    EXPECT_EQ(Tree->Config()->LastObjectStartIndex, 6);
}

}  // namespace
