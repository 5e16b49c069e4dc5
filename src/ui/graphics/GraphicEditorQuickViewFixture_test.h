// The quick view's test set-up: the editor's fixture with the quick-view
// classes, a program data folder whose LAYOUTS folder the quick-view tree
// offers, the program's configuration on it, and a window that counts the
// node's objects as the test says.
#pragma once

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"

#include <QDeadlineTimer>
#include <QDir>

namespace GraphicEditorTest {

// The node's query result size is the test's (a real query needs a server).
class QuickViewTestWindow : public TGRF_MAIN {
public:
    qint32 NodeObjects = 0;

protected:
    qint32 QuickView_NodeObjectCount(TYOM_Elementar* Node) override { return Node ? NodeObjects : 0; }
};

class QuickViewWindowFixture : public GraphicEditorFixture {
protected:
    QuickViewWindowFixture()
    {
        // Directly, not as a start-up routine: those would stay for the
        // other tests of the binary, some of which stand in for these classes.
        RegisterQuarvoGraphicsQuickViewClasses();
        QDir().mkpath(Root.filePath(QStringLiteral("LAYOUTS")));
        CreateQuarvoConfig(Root.path());
        QuarvoConfig()->SystemLayoutLists.clear();
        QuarvoConfig()->SystemLayoutFolders.clear();
        QVLoaderHold = false;
    }
    ~QuickViewWindowFixture() override
    {
        CloseWindow();
        EXPECT_TRUE(WaitForQVLoaders(4000));
        FreeGlobalQVLayouts();
        FreeQuarvoConfig();
    }
    // The window as the program starts it (in the quick view unless told).
    void OpenWindow(bool StartWithQV = true, QSize Size = QSize(1100, 800))
    {
        // Loader threads start only once the registration is closed (a test
        // registers its own classes before).
        CompleteQuarvoClassRegistration();
        Window = std::make_unique<QuickViewTestWindow>();
        OpenEditorWindow(*Window, Size, StartWithQV);
        Deliver();
    }
    void CloseWindow() { CloseEditorWindow(Window); }
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    QString LayoutsFolder() const { return Root.filePath(QStringLiteral("LAYOUTS")); }
    // Count layout files "L01".."Lnn" in the LAYOUTS folder.
    void WriteLayouts(int Count)
    {
        for (int i = 1; i <= Count; ++i) {
            QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
            doc->SetDescription(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')));
            AddRectangle(*doc, {200 + 40 * i, 300, 1200, 1500}, WinRGB(40 + 10 * i, 120, 200));
            doc->SaveToFile(
                QDir(LayoutsFolder()).filePath(QStringLiteral("L%1.YLO").arg(i, 2, 10, QLatin1Char('0'))));
        }
    }
    // A layout list among the tree's roots.
    void ConfigureList(const QString& File)
    {
        RegWriteStringList(QVRegistryPath, QStringLiteral("QVLayoutLists"), QStringLiteral("E"), {File});
    }
    TYClass_QVLayouts* Tree() const { return GlobalQVLayouts(); }
    // The tree's root folder of the LAYOUTS folder.
    TYClass_QVLayoutFolder* LayoutsRoot() const
    {
        TYClass_QVLayouts* tree = Tree();
        if (!tree) return nullptr;
        for (int i = 0; i < tree->LayoutFolders()->Count(); ++i)
            if (tree->LayoutFolders()->FolderAt(i)->LayoutFolderType == qvlft_folder)
                return tree->LayoutFolders()->FolderAt(i);
        return nullptr;
    }
    // Selects the node as the panel's tree would.
    void SelectInTree(TY_Quarvo* Node)
    {
        if (!Window->GraphicFrameHandler()->SelectObjectNode(Node)) {
            Tree()->SelectedNode = Node;
            Window->QuickView_HandleTVChange(Window->GetActGRFPage());
        }
        Deliver();
    }
    static bool ServeUntil(const std::function<bool()>& Done, int TimeoutMs = 4000)
    {
        QDeadlineTimer deadline(TimeoutMs);
        while (!Done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    QTemporaryDir Root;
    std::unique_ptr<QuickViewTestWindow> Window;
};

}  // namespace GraphicEditorTest
