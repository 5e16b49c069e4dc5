// A new user's road through the program, walked through its widgets: a first
// start in an empty home (the real start-up, with the demo database and the
// layouts a user gets), a new database with a project and a borehole, ten
// layers entered by picking soil and colour codes, two samples and a
// groundwater level, found again after a restart, and the borehole log
// printed to a PDF; on the demo database of a first start, the cross section
// and the site plan of its three boreholes printed, the section saved as a
// layout and found in the layout overview; under a display of its own, the
// water chemistry of the demo's measuring point shown on the screen.
//
// Each step is one run of the program in a process of its own (this
// binary's disabled cases DISABLED_ProgramRoadChild.*, started by the cases
// of ProgramRoad, ProgramRoadDemo and ProgramRoadSystems), as a user starts
// and ends the program; a step starts from the folders the step before it
// left, kept by the process for the next (the steps before it run first
// when a case runs alone). On PostgreSQL and MariaDB of the test set-up
// (ProgramRoadSystems) the new database is a connection to the server
// instead of a new file.
#include "app/AppTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"
#include "app/TQuarvoProgramStart.h"

#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/projects/Meth_ProjectCreate.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/documents/TADCMan.h"
#include "ui/documents/TDlgAddADC.h"
#include "ui/documents/TDlgAddADCReg.h"
#include "ui/documents/TMETH_RTFEditor.h"
#include "ui/documents/TMethImportDocuments.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxDataSource.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_PropertyPanel.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/FRM_QVTreeFrames.h"
#include "ui/logs/frames/section/FRM_SObjectFrame.h"
#include "ui/logs/frames/section/FRM_Section.h"
#include "ui/logs/frames/section/FRM_SitePlanLook.h"
#include "ui/logs/tools/section/SectionToolSupport.h"
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/maps/TGisMapView.h"
#include "ui/maps/TMethWebMap.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ogr_feature.h>

#include <functional>
#include <map>
#include <memory>

namespace ProgramRoadTest {

// ---- The road's data -------------------------------------------------------------------------

const QString kDatabase = QStringLiteral("Field");
const QString kProject = QStringLiteral("Site A");
const QString kBorehole = QStringLiteral("B 1");

// Ten layers top-down: bottom depth, the soil's and the colour's long texts
// as the combos list them, their codes, a description.
struct TRoadLayer {
    const char* Depth;
    const char* Soil;
    const char* SoilCode;
    const char* Colour;
    const char* ColourCode;
    const char* Description;
};
const TRoadLayer kLayers[] = {
    {"0.40", "Topsoil", "Mu", "dark brown", "dbr", "humic, rooted"},
    {"1.10", "Sand", "S", "yellowish brown", "gebr", "loose, moist"},
    {"1.80", "Fine sand", "fS", "yellow", "ge", "medium dense"},
    {"2.60", "Silt", "U", "brown", "br", "soft, wet"},
    {"3.50", "Clay", "T", "grey", "gr", "stiff, plastic"},
    {"4.20", "Medium sand", "mS", "light grey", "hgr", "dense, water-bearing"},
    {"5.00", "Gravel", "G", "reddish brown", "rbr", "dense, rounded"},
    {"5.90", "Coarse sand", "gS", "olive", "ol", "very dense"},
    {"6.70", "Clay", "T", "dark brown", "dbr", "firm, with shells"},
    {"7.50", "Gravel", "G", "grey", "gr", "dense, stones"},
};
// Two samples: from, to, name, sample type (long text and code).
struct TRoadSample {
    const char* From;
    const char* To;
    const char* Name;
    const char* Type;
};
const TRoadSample kSamples[] = {{"1.20", "1.60", "S1", "BP"}, {"4.00", "4.20", "S2", "KP"}};
const char* const kWaterDepth = "2.35";

// ---- The child's side: the program as a user drives it ---------------------------------------

// The connection string of the test set-up's server the road runs on; empty
// for a new SQLite file.
QString RoadServerConnection()
{
    return qEnvironmentVariable("QUARVO_TEST_ROAD_CONNECTION");
}

// The program's window after a real start in the folders of the process's
// environment, with the dialogs recorded and the errors collected.
class TRoadProgram {
public:
    TRoadProgram()
    {
        FPrevious = QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& Error) {
                Errors << QString::fromUtf8(Error.what());
            }
        });
        Dialogs.Answer = mrYes;
        Start.SplashInterval = 10;
        Start.Init_CreateApplication();
        TQuarvoOM& window = *Start.Window();
        window.resize(1280, 800);
        // The first show runs the first activation: the splash, the system
        // data, on a first start the demo, then the start button.
        window.show();
        Serve([&] { return !window.FirstActivate; }, 30000);
        Serve([] { return false; }, 50);
        if (TQuarvoMethodHandler* handler = QuarvoMethodHandler())
            handler->ModalRunner = [this](TQuarvoMethodForm& Form) {
                if (!User) return 0;
                // Shown as the modal window is, so that clicks land on its controls.
                Form.show();
                Serve([] { return false; }, 20);
                const int result = User(Form);
                Form.hide();
                return result;
            };
    }
    ~TRoadProgram()
    {
        // The user closes the window: the open methods are asked and closed.
        Window().close();
        Serve([] { return false; }, 20);
        Start.FormDestroy();
        QuarvoApplication::SetMainForm(nullptr);
        QuarvoApplication::SetExceptionHandler(FPrevious);
    }
    TQuarvoOM& Window() const { return *Start.Window(); }
    QTreeWidget& Tree() const { return *Window().DB_TreeView; }

    // Lets the program's events run until Done or the time is up.
    static bool Serve(const std::function<bool()>& Done, int Ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!Done()) {
            if (t.elapsed() > Ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // The item of that caption path below the tree's top (the root's own
    // caption first), each on the way expanded as a user would.
    QTreeWidgetItem* Item(const QStringList& Path) const
    {
        QTreeWidgetItem* item = nullptr;
        for (const QString& caption : Path) {
            QTreeWidgetItem* next = nullptr;
            const int count = item ? item->childCount() : Tree().topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* child = item ? item->child(i) : Tree().topLevelItem(i);
                if (child->text(0) == caption) next = child;
            }
            if (!next) return nullptr;
            item = next;
            item->setExpanded(true);
            QCoreApplication::processEvents();
        }
        return item;
    }
    QStringList DatabasePath(const QStringList& Below) const
    {
        return QStringList{Tree().topLevelItem(0)->text(0)} + Below;
    }
    // Selects the item as a click does and double-clicks the method's entry
    // in the method list.
    void StartMethod(QTreeWidgetItem* Item, TMethodIdent Ident) const
    {
        ASSERT_NE(Item, nullptr);
        SelectCurrentItem(Window().DB_TreeView, Item);
        QCoreApplication::processEvents();
        TYOM_Elementar* node = Window().SelectedNode();
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->MethodList(), nullptr);
        int index = -1;
        for (int i = 0; i < node->MethodList()->Count(); ++i)
            if (node->MethodList()->At(i)->MethodIdent == Ident) index = i;
        ASSERT_GE(index, 0) << "the node does not offer " << Ident;
        QListWidgetItem* entry = nullptr;
        for (int i = 0; i < Window().MethodListView->count(); ++i)
            if (Window().MethodListView->item(i)->data(Qt::UserRole).toInt() == index)
                entry = Window().MethodListView->item(i);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->flags() & Qt::ItemIsEnabled) << "the method has its window";
        emit Window().MethodListView->itemDoubleClicked(entry);
        Serve([] { return false; }, 30);
    }
    template <class T>
    T* Method(TMethodIdent Ident) const
    {
        TQuarvoMethodHandler* handler = QuarvoMethodHandler();
        return handler ? dynamic_cast<T*>(handler->Methods().FindMethodForm(Ident)) : nullptr;
    }
    // The window as the user sees it, left in the build tree's screenshots
    // (by the road on a new file; on a server it looks the same).
    void Screenshot(const QString& Name) const
    {
        Serve([] { return false; }, 30);
        if (!RoadServerConnection().isEmpty()) return;
        const QString folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
        QDir().mkpath(folder);
        EXPECT_TRUE(Window().grab().save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
    }

    // What the program said: its errors and its messages.
    std::string Said() const { return (Errors + Dialogs.Shown).join(QLatin1Char('\n')).toStdString(); }

    RecordingDialogs Dialogs;
    QStringList Errors;
    // The user's part in a modal method window; 1 for OK.
    std::function<int(TQuarvoMethodForm&)> User;

private:
    TQuarvoExceptionHandler FPrevious;
    mutable TQuarvoProgramStart Start;
};

// Clicks the tool button of the action where the window shows one, else
// triggers the action as its shortcut does.
void Click(QWidget& Window, QAction* Action)
{
    ASSERT_NE(Action, nullptr);
    ASSERT_TRUE(Action->isEnabled()) << Action->toolTip().toStdString();
    for (QToolButton* button : Window.findChildren<QToolButton*>())
        if (button->defaultAction() == Action && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            return;
        }
    Action->trigger();
    QCoreApplication::processEvents();
}

// Presses the button as a click does (on its place when it is shown).
void Press(QAbstractButton* Button)
{
    ASSERT_NE(Button, nullptr);
    ASSERT_TRUE(Button->isEnabled()) << Button->objectName().toStdString();
    const bool checked = Button->isChecked();
    if (Button->isVisible() && !Button->rect().isEmpty()) {
        QTest::mouseClick(Button, Qt::LeftButton);
        // A radio button of a window the offscreen platform keeps unexposed
        // may not take the click: then as its shortcut does.
        if (Button->isCheckable() && !checked && !Button->isChecked()) Button->click();
    } else {
        Button->click();
    }
    QCoreApplication::processEvents();
}

// Types into a line edit as a user does: it gets the focus, the old text
// is selected, the new one typed.
void TypeInto(QWidget* Control, const QString& Text)
{
    ASSERT_NE(Control, nullptr);
    Control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (auto* line = qobject_cast<QLineEdit*>(Control)) line->selectAll();
    QTest::keyClicks(Control, Text);
}

// Types the text key by key into whatever has the focus (a grid's cell
// opens its editor at the first key, which takes the others).
void TypeKeys(const QString& Text)
{
    for (const QChar c : Text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, c.toLatin1());
    }
}

// Picks the entry of that text from a combo's list as a user does: the
// list opened, the entry clicked.
void Pick(QWidget* Control, const QString& Text)
{
    auto* combo = qobject_cast<QComboBox*>(Control);
    ASSERT_NE(combo, nullptr);
    const int at = combo->findText(Text, Qt::MatchExactly);
    ASSERT_GE(at, 0) << Text.toStdString() << " is not in the list";
    combo->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex entry = combo->model()->index(at, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(entry);
    const QRect place = list->visualRect(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->window()->isVisible()) << "the list closes with the choice";
    EXPECT_EQ(combo->currentText(), Text);
}

// The mask editor's control of the field on its current page.
QWidget* MaskControl(TQuarvoMaskEditor& Editor, const char* Field)
{
    for (TYClass_MaskItem_Edit* item : Editor.PageEditItems(Editor.currentIndex()))
        if (item->FieldName().compare(QLatin1String(Field), Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(item->EditComponent);
    return nullptr;
}

// ---- The parent's side: the steps as processes on kept folders -------------------------------

// The folders of one run: runtime, settings, data, home and temporary files.
struct TRoadFolders {
    QString Root;
    QString Path(const char* Sub) const { return Root + QLatin1Char('/') + QLatin1String(Sub); }
    QString DataFolder() const { return Path("data") + QStringLiteral("/quarvo/"); }
};

// The road's folders, one set for the process: each step works on what the
// steps before it left there, as a user's next start does.
struct TKeptRoad {
    QTemporaryDir Root;
    TRoadFolders Folders;
    std::vector<QString> Done;
    TKeptRoad()
    {
        Folders.Root = Root.path();
        for (const char* sub : {"runtime", "config", "data", "home", "tmp"})
            QDir().mkpath(Folders.Path(sub));
        QFile::setPermissions(Folders.Path("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};
// The steps in their order, in two roads: the user's own database, and the
// demo database a first start makes (its first step is a first start too).
const std::vector<QStringList>& RoadChains()
{
    static const std::vector<QStringList> chains = {
        {QStringLiteral("FirstStart"), QStringLiteral("Borehole"), QStringLiteral("Layers"),
         QStringLiteral("SamplesAndWater"), QStringLiteral("Reopen"), QStringLiteral("BoreholeLog")},
        {QStringLiteral("DemoFirstStart"), QStringLiteral("CrossSection"), QStringLiteral("SitePlan"),
         QStringLiteral("Documents"), QStringLiteral("OpenDocuments"), QStringLiteral("DocumentManager"),
         QStringLiteral("MapView"), QStringLiteral("ImportDocuments"), QStringLiteral("DemoReports")},
        // On a display of its own: a real drag needs a real window system.
        {QStringLiteral("DemoFirstStart"), QStringLiteral("SectionDrag"), QStringLiteral("SitePlanFrames"),
         QStringLiteral("WaterChemistry")}};
    return chains;
}
const QStringList& RoadOf(const QString& Step)
{
    for (const QStringList& chain : RoadChains())
        if (chain.contains(Step)) return chain;
    static const QStringList none;
    return none;
}

// One set of folders per road and database (empty: a new SQLite file).
TKeptRoad& KeptRoad(const QString& Connection, const QString& Step)
{
    static std::map<std::pair<QString, QString>, std::unique_ptr<TKeptRoad>> kept;
    std::unique_ptr<TKeptRoad>& road = kept[{Connection, RoadOf(Step).value(0)}];
    if (!road) road = std::make_unique<TKeptRoad>();
    return *road;
}

class ProgramRoad : public ::testing::Test {
protected:
    // Runs the child step on its road's folders, after the steps before it
    // that this process has not run yet (when a case runs alone).
    void RunStep(const QString& Step)
    {
        ASSERT_TRUE(RoadOf(Step).contains(Step)) << Step.toStdString();
        TKeptRoad& road = KeptRoad(Connection, Step);
        ASSERT_TRUE(road.Root.isValid());
        for (const QString& step : RoadOf(Step)) {
            if (step == Step) break;
            if (std::find(road.Done.begin(), road.Done.end(), step) != road.Done.end()) continue;
            ASSERT_NO_FATAL_FAILURE(RunChild(road.Folders, step))
                << "the step before, " << step.toStdString();
            road.Done.push_back(step);
        }
        ASSERT_NO_FATAL_FAILURE(RunChild(road.Folders, Step));
        road.Done.push_back(Step);
    }

    // The server's connection string the road's database takes; empty for
    // a new SQLite file.
    QString Connection;

private:
    void RunChild(const TRoadFolders& Folders, const QString& Step) const
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The drag step talks to the display the test runs on; the others
        // need none.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), RoadOf(Step).contains(QStringLiteral("SectionDrag")) &&
                                                              Step != QStringLiteral("DemoFirstStart")
                                                          ? QStringLiteral("xcb")
                                                          : QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folders.Path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Folders.Path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Folders.Path("data"));
        env.insert(QStringLiteral("HOME"), Folders.Path("home"));
        env.insert(QStringLiteral("TMPDIR"), Folders.Path("tmp"));
        env.insert(QStringLiteral("QUARVO_STARTUP_REPORT"),
                   Folders.Path("tmp") + QStringLiteral("/report.txt"));
        env.insert(QStringLiteral("QUARVO_TEST_ROAD_FOLDER"), Folders.Root);
        if (Connection.isEmpty())
            env.remove(QStringLiteral("QUARVO_TEST_ROAD_CONNECTION"));
        else
            env.insert(QStringLiteral("QUARVO_TEST_ROAD_CONNECTION"), Connection);
        env.insert(QStringLiteral("GTEST_FILTER"), QStringLiteral("DISABLED_ProgramRoadChild.") + Step);
        env.insert(QStringLiteral("GTEST_ALSO_RUN_DISABLED_TESTS"), QStringLiteral("1"));
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(child.waitForStarted(10000));
        const bool finished = child.waitForFinished(120000);
        if (!finished) child.kill();
        const QByteArray output = child.readAll();
        ASSERT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            << Step.toStdString() << ":\n"
            << output.toStdString();
        ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
};

// The road's tables on the test set-up's server (the demo type's and the
// system tables) dropped, so that its database starts as a new one.
void DropRoadTables(const QString& Connection)
{
    QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(kDatabase);
    db->INIT_CreatePhysicalLink(FDC_DataBase, kDatabase);
    db->Settings()->SetConnectionString(Connection);
    db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
    DropQuarvoDemoTables(*db->YDODatabase());
}

// The road's own database on PostgreSQL and MariaDB of the test set-up:
// "Create database connection" takes the server's connection string instead
// of a new file. The steps on the demo database are the plain road's.
class ProgramRoadSystems : public ProgramRoad {
protected:
    void SetUp() override
    {
        const QString server = qEnvironmentVariable("QUARVO_TEST_SERVER");
        if (server != QStringLiteral("postgresql") && server != QStringLiteral("mariadb"))
            GTEST_SKIP() << "the road runs on PostgreSQL and MariaDB of the test set-up";
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the test set-up";
        if (KeptRoad(Connection, QStringLiteral("FirstStart")).Done.empty())
            ASSERT_NO_FATAL_FAILURE(DropRoadTables(Connection));
    }
    static void TearDownTestSuite()
    {
        const QString connection = DatabaseTest::SystemUnderTest().ConnectionString;
        const QString server = qEnvironmentVariable("QUARVO_TEST_SERVER");
        if (!connection.isEmpty() &&
            (server == QStringLiteral("postgresql") || server == QStringLiteral("mariadb")))
            DropRoadTables(connection);
    }
};

}  // namespace ProgramRoadTest

using namespace ProgramRoadTest;

// ---- The steps in the program --------------------------------------------------------------

// Disabled in the ordinary run: only the cases of ProgramRoad start them,
// each in a process of its own (GTEST_ALSO_RUN_DISABLED_TESTS).
TEST(DISABLED_ProgramRoadChild, FirstStart)
{
    TRoadProgram program;
    // A new user's first look: the demo's first borehole selected.
    TYOM_Elementar* selected = program.Window().SelectedNode();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(program.Window().DB_TreeView->currentItem()->text(0), QStringLiteral("Demo 1"));
    program.Screenshot(QStringLiteral("road-1-first-start"));

    // "Create database connection" on the databases node: "Field", a new
    // SQLite file, or on a server of the test set-up its connection string.
    const QString databaseFile =
        qEnvironmentVariable("QUARVO_TEST_ROAD_FOLDER") + QStringLiteral("/data/Field.sqlite");
    program.User = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethDatabaseCreateConnection&>(Form);
        TypeInto(f.Edit_DBName, kDatabase);
        if (RoadServerConnection().isEmpty()) {
            Press(f.RdB_DBCreate);
            f.SaveFileDialog = [&](const QString&, QString& Name) {
                Name = databaseFile;
                return true;
            };
            Press(f.Btn_DBCreate);
        } else {
            Press(f.RB_UseConnectionString);
            TypeInto(f.P2_EdtConnectionString, RoadServerConnection());
        }
        Press(f.BtnOK);
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    program.StartMethod(program.Item(program.DatabasePath({})), CWT_DBConnectionCreate);
    ASSERT_NE(program.Item(program.DatabasePath({kDatabase})), nullptr) << program.Said();

    // "New project" on it: "Site A".
    program.User = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        TypeInto(f.Edit_Name, kProject);
        TypeInto(f.Edit_Author, QStringLiteral("Road"));
        Press(f.BtnOK);
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    ASSERT_TRUE(program.Errors.isEmpty()) << program.Said();
    program.StartMethod(program.Item(program.DatabasePath({kDatabase})), CWT_ProjectCreate);

    ASSERT_NE(program.Item(program.DatabasePath({kDatabase, kProject})), nullptr) << program.Said();
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

TEST(DISABLED_ProgramRoadChild, Borehole)
{
    TRoadProgram program;
    // "New object" on the project's "All objects": a borehole of the one type there is.
    program.User = {};
    const QStringList all =
        program.DatabasePath({kDatabase, kProject, QStringLiteral("Objects"), QStringLiteral("All objects")});
    program.StartMethod(program.Item(all), CWT_CreateLoc);
    QTreeWidgetItem* query = program.Item(all);
    ASSERT_NE(query, nullptr);
    ASSERT_EQ(query->childCount(), 1);

    // "Data management" on it: the name, the coordinates and the elevation.
    program.StartMethod(query->child(0), CWT_BASEditor);
    auto* editor = program.Method<TBAS_EDITOR>(CWT_BASEditor);
    ASSERT_NE(editor, nullptr);
    if (!editor->Action(102)->isChecked()) Click(*editor, editor->Action(102));
    TQuarvoMaskEditor* mask = editor->MaskEditor();
    ASSERT_NE(mask, nullptr);
    // Saved without a name, the borehole is refused with a message.
    TypeInto(MaskControl(*mask, "LONGNAME"), QString());
    QTest::keyClick(MaskControl(*mask, "LONGNAME"), Qt::Key_Delete);
    program.Dialogs.Shown.clear();
    Click(*editor, editor->Action(103));
    EXPECT_TRUE(
        program.Dialogs.Shown.join(QLatin1Char('\n')).contains(QStringLiteral("An entry is required here.")))
        << program.Said();
    TypeInto(MaskControl(*mask, "LONGNAME"), kBorehole);
    TypeInto(MaskControl(*mask, "XCOORD"), QStringLiteral("3500320"));
    TypeInto(MaskControl(*mask, "YCOORD"), QStringLiteral("5800140"));
    TypeInto(MaskControl(*mask, "ZCOORDB"), QStringLiteral("52.10"));
    // The letters of a depth are refused as they are typed.
    TypeInto(MaskControl(*mask, "DEPTH"), QStringLiteral("7x.5a0"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(MaskControl(*mask, "DEPTH"))->text(), QStringLiteral("7.50"));
    program.Screenshot(QStringLiteral("road-2-location"));
    Click(*editor, editor->Action(103));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    EXPECT_EQ(query->child(0)->text(0), kBorehole);
}

// The borehole's data editor opened from the tree as "Data management" does.
TBAS_EDITOR* OpenBorehole(TRoadProgram& Program)
{
    QTreeWidgetItem* item = Program.Item(Program.DatabasePath(
        {kDatabase, kProject, QStringLiteral("Objects"), QStringLiteral("All objects"), kBorehole}));
    EXPECT_NE(item, nullptr) << "the borehole is in the tree";
    if (!item) return nullptr;
    Program.StartMethod(item, CWT_BASEditor);
    return Program.Method<TBAS_EDITOR>(CWT_BASEditor);
}

// The layer table of the edited borehole.
TYClass_Table* EditedTable(TBAS_EDITOR& Editor, const QString& Table)
{
    return Editor.QuarvoObject() ? Editor.QuarvoObject()->TABLES_FindTable(Table) : nullptr;
}

TEST(DISABLED_ProgramRoadChild, Layers)
{
    TRoadProgram program;
    TBAS_EDITOR* editor = OpenBorehole(program);
    ASSERT_NE(editor, nullptr);
    Click(*editor, editor->Action(155));
    if (!editor->Action(102)->isChecked()) Click(*editor, editor->Action(102));
    // The profile preview below the form is shown once, at the end: drawn
    // anew at every change it would be most of the step's time.
    if (editor->Action(126)->isChecked()) Click(*editor, editor->Action(126));
    // Top-down: the first layer in the empty one the page shows, each next
    // one made by "Next layer" on the last; its depth typed, its soil and
    // colour picked from the lists by their texts, its description typed.
    bool first = true;
    for (const TRoadLayer& layer : kLayers) {
        SCOPED_TRACE(layer.Depth);
        if (!first) Click(*editor, editor->Action(121));
        first = false;
        TQuarvoMaskEditor* mask = editor->MaskEditor();
        ASSERT_NE(mask, nullptr);
        TypeInto(MaskControl(*mask, "DEPTH"), QString::fromLatin1(layer.Depth));
        Pick(MaskControl(*mask, "PETRO"), QString::fromLatin1(layer.Soil));
        Pick(MaskControl(*mask, "COLOR"), QString::fromLatin1(layer.Colour));
        TypeInto(MaskControl(*mask, "DESCRIPT"), QString::fromLatin1(layer.Description));
        ASSERT_TRUE(program.Errors.isEmpty()) << program.Said();
    }
    Click(*editor, editor->Action(126));
    program.Screenshot(QStringLiteral("road-3-layers"));
    Click(*editor, editor->Action(103));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    TYClass_Table* layers = EditedTable(*editor, QStringLiteral("DEMOLAY"));
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), int(std::size(kLayers)));
    for (int i = 0; i < layers->GetRecordCount(); ++i) {
        EXPECT_EQ(layers->GetRecord(i)->GetValue(QStringLiteral("PETRO")),
                  QString::fromLatin1(kLayers[i].SoilCode));
        EXPECT_EQ(layers->GetRecord(i)->GetValue(QStringLiteral("COLOR")),
                  QString::fromLatin1(kLayers[i].ColourCode));
    }
}

// The record grid's view a user types into: its current cell's field.
QString CurrentGridField(TQuarvoCxGrid& Grid)
{
    TQuarvoCxTableView* view = Grid.QuarvoRootLevelView();
    QTableView* table = view ? view->TableView() : nullptr;
    if (!table) return {};
    QTableView* focused = view->FixedView() && view->FixedView()->hasFocus() ? view->FixedView() : table;
    const QModelIndex current = focused->currentIndex();
    TYClass_Table* data = view->QuarvoTable();
    const int field =
        current.isValid() ? view->QuarvoCxDataSource()->FieldIndexOfColumn(current.column()) : -1;
    return data && field >= 0 ? data->FieldDefs()->GetFieldName(field) : QString();
}

// Clicks the current row's cell of the field, in whichever view shows it.
void ClickGridCell(TQuarvoCxGrid& Grid, const char* Field)
{
    TQuarvoCxTableView* view = Grid.QuarvoRootLevelView();
    ASSERT_NE(view, nullptr);
    TYClass_Table* data = view->QuarvoTable();
    ASSERT_NE(data, nullptr);
    const int column = view->ColumnOfField(data->FindFieldIndex(QString::fromLatin1(Field)));
    ASSERT_GE(column, 0) << Field;
    const QModelIndex current = view->TableView()->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    QTableView* table =
        view->IsFixedColumn(column) && view->FixedEditCols() > 0 ? view->FixedView() : view->TableView();
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(CurrentGridField(Grid), QString::fromLatin1(Field));
}

TEST(DISABLED_ProgramRoadChild, SamplesAndWater)
{
    TRoadProgram program;
    TBAS_EDITOR* editor = OpenBorehole(program);
    ASSERT_NE(editor, nullptr);
    Click(*editor, editor->Action(156));
    if (!editor->Action(102)->isChecked()) Click(*editor, editor->Action(102));
    TQuarvoCxGrid* grid = editor->ObjectGrid();
    ASSERT_NE(grid, nullptr);
    // Each sample a new row: its first cell clicked, the rest reached by Tab,
    // from the fixed band (identifier and interval) into the name and type.
    for (const TRoadSample& sample : kSamples) {
        SCOPED_TRACE(sample.Name);
        Click(*editor, editor->Action(122));
        ClickGridCell(*grid, "INVZBEG");
        const char* fields[] = {"INVZEND", "INVNAME", "INVTYPE"};
        int next = 0;
        for (const char* value : {sample.From, sample.To, sample.Name, sample.Type}) {
            TypeKeys(QString::fromLatin1(value));
            if (next < 3) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCoreApplication::processEvents();
                EXPECT_EQ(CurrentGridField(*grid), QString::fromLatin1(fields[next++]));
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    program.Screenshot(QStringLiteral("road-4-samples"));

    // The groundwater level on its page, named so by its button.
    QAction* water = editor->Action(152);
    EXPECT_EQ(water->toolTip(), QStringLiteral("Groundwater"));
    Click(*editor, water);
    grid = editor->ObjectGrid();
    ASSERT_NE(grid, nullptr);
    Click(*editor, editor->Action(122));
    ClickGridCell(*grid, "GWTIEFEA");
    TypeKeys(QString::fromLatin1(kWaterDepth));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TypeKeys(QStringLiteral("14.03.2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    program.Screenshot(QStringLiteral("road-5-groundwater"));
    Click(*editor, editor->Action(103));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    TYClass_Table* samples = EditedTable(*editor, QStringLiteral("DEMOSMP"));
    ASSERT_NE(samples, nullptr);
    EXPECT_EQ(samples->GetRecordCount(), 2);
    TYClass_Table* levels = EditedTable(*editor, QStringLiteral("DEMOGW"));
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(levels->GetRecord(0)->GetValueReal(QStringLiteral("GWTIEFEA")), 2.35);
}

TEST(DISABLED_ProgramRoadChild, Reopen)
{
    TRoadProgram program;
    TBAS_EDITOR* editor = OpenBorehole(program);
    ASSERT_NE(editor, nullptr);
    // The general data as typed.
    TQuarvoMaskEditor* mask = editor->MaskEditor();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(MaskControl(*mask, "LONGNAME"))->text(), kBorehole);
    EXPECT_EQ(qobject_cast<QLineEdit*>(MaskControl(*mask, "ZCOORDB"))->text(), QStringLiteral("52.10"));
    // The layers with their codes, their texts in the lists.
    Click(*editor, editor->Action(155));
    TYClass_Table* layers = EditedTable(*editor, QStringLiteral("DEMOLAY"));
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), int(std::size(kLayers)));
    for (int i = 0; i < layers->GetRecordCount(); ++i) {
        EXPECT_EQ(layers->GetRecord(i)->GetValue(QStringLiteral("PETRO")),
                  QString::fromLatin1(kLayers[i].SoilCode));
        EXPECT_EQ(layers->GetRecord(i)->GetValueReal(QStringLiteral("DEPTH")),
                  QString::fromLatin1(kLayers[i].Depth).toDouble());
    }
    mask = editor->MaskEditor();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(qobject_cast<QComboBox*>(MaskControl(*mask, "PETRO"))->currentText(),
              QString::fromLatin1(kLayers[0].Soil))
        << "a stored code shows its text";
    // The samples and the groundwater level.
    Click(*editor, editor->Action(156));
    ASSERT_NE(EditedTable(*editor, QStringLiteral("DEMOSMP")), nullptr);
    EXPECT_EQ(EditedTable(*editor, QStringLiteral("DEMOSMP"))->GetRecordCount(), 2);
    Click(*editor, editor->Action(152));
    ASSERT_NE(EditedTable(*editor, QStringLiteral("DEMOGW")), nullptr);
    EXPECT_EQ(EditedTable(*editor, QStringLiteral("DEMOGW"))->GetRecordCount(), 1);
    program.Screenshot(QStringLiteral("road-6-reopened"));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// The printer dialog as a user answers it to print into a PDF file.
class TRoadPdfDialog : public IQuarvoGraphicPrintDialog {
public:
    explicit TRoadPdfDialog(QString File) : FFile(std::move(File)) { SetQuarvoGraphicPrintDialog(this); }
    ~TRoadPdfDialog() override { SetQuarvoGraphicPrintDialog(nullptr); }
    bool Execute(QPrinter& Printer, TPrinterDialogRequest& Request) override
    {
        ++Shown;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(FFile);
        Request.AllPages = true;
        return true;
    }
    int Shown = 0;

private:
    QString FFile;
};

// The tree item of that caption anywhere below Item.
QTreeWidgetItem* FindItem(QTreeWidgetItem* Item, const QString& Caption)
{
    if (!Item) return nullptr;
    if (Item->text(0) == Caption) return Item;
    for (int i = 0; i < Item->childCount(); ++i)
        if (QTreeWidgetItem* found = FindItem(Item->child(i), Caption)) return found;
    return nullptr;
}

// The first page of a PDF as pdftoppm draws it at Dpi; null when the tool
// fails.
QImage RoadPdfPage(const QByteArray& Pdf, int Dpi)
{
    QTemporaryDir dir;
    QFile in(dir.filePath(QStringLiteral("page.pdf")));
    if (!in.open(QIODevice::WriteOnly) || in.write(Pdf) != Pdf.size()) return {};
    in.close();
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), in.fileName(), dir.filePath(QStringLiteral("page"))});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

// A program run's PDF file: the step's name in the temporary folder.
QString RoadPdf(const QString& Step)
{
    return qEnvironmentVariable("QUARVO_TEST_ROAD_FOLDER") + QStringLiteral("/tmp/") + Step +
           QStringLiteral(".pdf");
}

TEST(DISABLED_ProgramRoadChild, BoreholeLog)
{
    TRoadProgram program;
    QTreeWidgetItem* borehole = program.Item(program.DatabasePath(
        {kDatabase, kProject, QStringLiteral("Objects"), QStringLiteral("All objects"), kBorehole}));
    ASSERT_NE(borehole, nullptr);
    program.StartMethod(borehole, CWT_GrfMain);
    auto* graphics = program.Method<TGRF_MAIN>(CWT_GrfMain);
    ASSERT_NE(graphics, nullptr);
    ASSERT_TRUE(graphics->QuickView_Visible()) << "the graphic method starts in the quick view";
    // "Available layouts": the layouts a first start installed.
    QTreeWidget* tree = graphics->PropertyPanel().PropsTV();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Available layouts"));
    root->setExpanded(true);
    QCoreApplication::processEvents();
    QTreeWidgetItem* layout = nullptr;
    for (int i = 0; i < root->childCount() && !layout; ++i) {
        root->child(i)->setExpanded(true);
        QCoreApplication::processEvents();
        layout = FindItem(root->child(i), QStringLiteral("Borehole log"));
    }
    ASSERT_NE(layout, nullptr) << "the borehole log is offered";
    tree->scrollToItem(layout);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(layout).center());
    program.Serve([&] { return graphics->ActiveSurface() && graphics->ActiveSurface()->CurrentQVLayout; },
                  20000);
    program.Serve([] { return false; }, 100);
    ASSERT_NE(graphics->ActiveSurface(), nullptr);
    ASSERT_NE(graphics->ActiveSurface()->CurrentQVLayout, nullptr) << program.Said();
    program.Screenshot(QStringLiteral("road-7-borehole-log"));

    // Printed into a PDF through the quick view's print button.
    TRoadPdfDialog pdf(RoadPdf(QStringLiteral("BoreholeLog")));
    Click(*graphics, graphics->CommandAction(915));
    program.Serve([&] { return QFileInfo(RoadPdf(QStringLiteral("BoreholeLog"))).size() > 0; }, 20000);
    EXPECT_EQ(pdf.Shown, 1);
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    ASSERT_TRUE(QFileInfo::exists(RoadPdf(QStringLiteral("BoreholeLog"))));

    // The PDF as poppler reads it: the bottom depths and descriptions as text.
    QFile file(RoadPdf(QStringLiteral("BoreholeLog")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QString reason;
    const QString text = PictureTest::PdfText(bytes, reason).normalized(QString::NormalizationForm_KC);
    ASSERT_FALSE(text.isEmpty()) << reason.toStdString();
    for (const TRoadLayer& layer : kLayers) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(layer.Depth))) << layer.Depth;
        EXPECT_TRUE(text.contains(QString::fromLatin1(layer.Description))) << layer.Description;
    }
    // At 100 dpi each layer's middle in its soil's colour.
    TYClass_Graphic* printed = graphics->ActiveSurface()->CurrentQVLayout->Graphic();
    ASSERT_NE(printed, nullptr);
    TYClass_DrawLog* log = nullptr;
    for (TYClass_GraphicElementar* e : printed->GraphicObjects()->AllElements())
        if (auto* column = QuarvoCast<TYClass_DrawLog>(e)) log = column;
    ASSERT_NE(log, nullptr);
    const QImage page = RoadPdfPage(bytes, 100);
    ASSERT_FALSE(page.isNull());
    const TLogPageWalk walk = log->PageWalk(1);
    ASSERT_EQ(walk.Items.size(), std::size(kLayers));
    const double x = log->GetBasic()->BeginPX() + log->TRCBSWide / 2.0;
    for (size_t i = 0; i < walk.Items.size(); ++i) {
        SCOPED_TRACE(kLayers[i].Depth);
        const QPoint at(qRound(x * 100 / 254),
                        qRound((walk.Items[i].YTop + walk.Items[i].YBottom) / 2.0 * 100 / 254));
        EXPECT_EQ(DemoPicture::CommonColour(page, at, 2).name(),
                  DemoPicture::SoilColour(QString::fromLatin1(kLayers[i].SoilCode)).name());
    }
}

// Answers the next file dialog as a user does: the folder it starts in is
// noted, the filter picked from its list, the name typed and Enter pressed.
void AnswerFileDialog(QString& StartedIn, const QString& Filter, const QString& Name)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, &StartedIn, Filter, Name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && clock->elapsed() < 10000) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!dialog) {
            ADD_FAILURE() << "no file dialog opened";
            return;
        }
        // From the dialog's own loop, once it runs.
        QTimer::singleShot(0, dialog, [dialog, &StartedIn, Filter, Name] {
            StartedIn = dialog->directory().absolutePath();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!types || !name) {
                ADD_FAILURE() << "the dialog has its filter list and name edit";
                dialog->reject();
                return;
            }
            Pick(types, Filter);
            TypeInto(name, Name);
            QTest::keyClick(name, Qt::Key_Return);
        });
    });
    timer->start();
}

// The first start alone: the demo database with its three boreholes.
TEST(DISABLED_ProgramRoadChild, DemoFirstStart)
{
    TRoadProgram program;
    QTreeWidgetItem* all =
        program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->childCount(), 3);
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// "Map view" on the demo project's "All objects": its three boreholes as
// points where PROJ puts their Gauss-Krueger coordinates, over the tiles of
// the test's own server; "Demo 2" clicked, "Data management" opens its data
// editor; the wheel and a drag change the view.
TEST(DISABLED_ProgramRoadChild, MapView)
{
    HTTPTest::LoopbackHTTPServer tiles([](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        // A light tile with a darker edge: the tiling shows in the picture.
        QImage tile(256, 256, QImage::Format_ARGB32);
        tile.fill(QColor(226, 236, 222));
        QPainter painter(&tile);
        painter.setPen(QColor(180, 196, 176));
        painter.drawRect(0, 0, 255, 255);
        painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, QString::fromUtf8(Request.Target));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        HTTPTest::Respond(Socket, 200, "OK", png, {"Content-Type: image/png"});
    });
    SetGisOSMTileServer(tiles.URL(QStringLiteral("/{z}/{x}/{y}.png")));
    TRoadProgram program;
    QTreeWidgetItem* all =
        program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr);
    program.StartMethod(all, CWT_WebMap);
    TMethWebMap* map = nullptr;
    program.Serve([&] { return (map = program.Method<TMethWebMap>(CWT_WebMap)) != nullptr; }, 10000);
    ASSERT_NE(map, nullptr) << program.Said();
    ASSERT_NE(map->PointLayer(), nullptr) << program.Said();
    EXPECT_NE(map->BaseLayer(), nullptr) << map->StatusMessage().toStdString();
    const TGisVectorLayer* points = map->PointLayer()->AsVectorLayer();
    ASSERT_EQ(points->FeatureCount(), 3);
    const QByteArray name = "LONGNAME";
    std::map<QString, QPointF> byName;
    points->ForEach([&](qint64, OGRFeature& F) {
        const auto* p = F.GetGeometryRef()->toPoint();
        byName[QString::fromUtf8(F.GetFieldAsString(name.constData()))] = QPointF(p->getX(), p->getY());
        return true;
    });
    const TGisViewport& viewport = map->MapView()->Viewport();
    for (const auto& [borehole, x, y] :
         {std::tuple{"Demo 1", 3500100.0, 5800100.0}, std::tuple{"Demo 2", 3500250.0, 5800180.0},
          std::tuple{"Demo 3", 3500400.0, 5800260.0}}) {
        SCOPED_TRACE(borehole);
        QProcess cs2cs;
        cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.3f"),
                                              QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:3857")});
        ASSERT_TRUE(cs2cs.waitForStarted(3000));
        // EPSG 31467 has northing first.
        cs2cs.write(QByteArray::number(y, 'f', 3) + ' ' + QByteArray::number(x, 'f', 3) + '\n');
        cs2cs.closeWriteChannel();
        ASSERT_TRUE(cs2cs.waitForFinished(4000));
        const QList<QByteArray> out = cs2cs.readAllStandardOutput().simplified().split(' ');
        ASSERT_GE(out.size(), 2);
        const QPointF expected = viewport.ToScreen(QPointF(out[0].toDouble(), out[1].toDouble()));
        ASSERT_TRUE(byName.count(QString::fromLatin1(borehole)));
        const QPointF shown = viewport.ToScreen(byName.at(QString::fromLatin1(borehole)));
        EXPECT_NEAR(shown.x(), expected.x(), 1.0);
        EXPECT_NEAR(shown.y(), expected.y(), 1.0);
        EXPECT_TRUE(map->MapView()->rect().contains(shown.toPoint()));
    }
    program.Serve([&] { return !map->MapView()->IsRendering(); }, 5000);
    map->MapView()->RenderNow();
    program.Serve([] { return false; }, 100);
    {
        const QString folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
        QDir().mkpath(folder);
        EXPECT_TRUE(map->grab().save(QDir(folder).filePath(QStringLiteral("map-view-demo.png"))));
    }

    // Wheel up zooms in at the pointer, a drag beside the points pans.
    TGisMapView* view = map->MapView();
    const double before = view->Viewport().Resolution();
    const QPoint inside(view->width() / 3, view->height() / 3);
    QWheelEvent wheel(QPointF(inside), QPointF(view->mapToGlobal(inside)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_NEAR(view->Viewport().Resolution(), before / 1.25, before * 1e-9);
    const QPointF centre = view->Viewport().Center();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(view, QPoint(80, 60));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(80, 60));
    program.Serve([] { return false; }, 30);
    EXPECT_NE(view->Viewport().Center(), centre);

    // "Demo 2" clicked: the popup; "Data management" opens its data editor.
    const QPoint demo2 = view->Viewport().ToScreen(byName.at(QStringLiteral("Demo 2"))).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, demo2);
    ASSERT_FALSE(map->ClickedINVID().isEmpty());
    map->Popup()->hide();
    map->PopupBaseEdit()->trigger();
    TBAS_EDITOR* editor = nullptr;
    program.Serve([&] { return (editor = program.Method<TBAS_EDITOR>(CWT_BASEditor)) != nullptr; }, 10000);
    ASSERT_NE(editor, nullptr) << program.Said();
    ASSERT_NE(editor->YOMClass(), nullptr);
    EXPECT_EQ(editor->YOMClass()->GetUserClassName(), QStringLiteral("Demo 2"));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    SetGisOSMTileServer(QString());
}

// Demo 1's documents under its documents node: the user folder with the
// photo, the report, the note and the linked file, each with its icon.
TEST(DISABLED_ProgramRoadChild, Documents)
{
    TRoadProgram program;
    QTreeWidgetItem* documents = program.Item(program.DatabasePath(
        {QStringLiteral("Demo"), QStringLiteral("Demo project"), QStringLiteral("Objects"),
         QStringLiteral("All objects"), QStringLiteral("Demo 1"), GetResString(2857)}));
    QTreeWidgetItem* demo1 = program.Item(program.DatabasePath(
        {QStringLiteral("Demo"), QStringLiteral("Demo project"), QStringLiteral("Objects"),
         QStringLiteral("All objects"), QStringLiteral("Demo 1")}));
    ASSERT_NE(demo1, nullptr) << program.Said();
    QStringList below;
    for (int i = 0; i < demo1->childCount(); ++i)
        below << demo1->child(i)->text(0);
    ASSERT_NE(documents, nullptr) << below.join(QLatin1Char('|')).toStdString() << program.Said();
    QStringList captions;
    for (int i = 0; i < documents->childCount(); ++i)
        captions << documents->child(i)->text(0);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Borehole log layout", "Drilling report", "Photos", "Site note"}));
    EXPECT_NE(program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                                 QStringLiteral("Objects"), QStringLiteral("All objects"),
                                                 QStringLiteral("Demo 1"), GetResString(2857),
                                                 QStringLiteral("Photos"), QStringLiteral("Core boxes")})),
              nullptr);
    for (int i = 0; i < documents->childCount(); ++i)
        EXPECT_FALSE(documents->child(i)->icon(0).isNull()) << captions.value(i).toStdString();
    SelectCurrentItem(program.Window().DB_TreeView, documents);
    program.Screenshot(QStringLiteral("main-window-documents"));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// Demo 1's note and photo opened from the tree as a user does: a double
// click on "Site note" opens it on a tab of the RTF editor; the words typed
// there are saved into the database, and the document manager's preview of
// the note shows them; a double click on the photo shows it in the preview
// window.
TEST(DISABLED_ProgramRoadChild, OpenDocuments)
{
    TRoadProgram program;
    const QStringList demo1 = program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                                    QStringLiteral("Objects"), QStringLiteral("All objects"),
                                                    QStringLiteral("Demo 1")});
    QTreeWidgetItem* note =
        program.Item(demo1 + QStringList{GetResString(2857), QStringLiteral("Site note")});
    ASSERT_NE(note, nullptr) << program.Said();
    SelectCurrentItem(program.Window().DB_TreeView, note);
    emit program.Window().DB_TreeView->itemDoubleClicked(note, 0);
    TMETH_RTFEditor* editor = nullptr;
    program.Serve([&] { return (editor = program.Method<TMETH_RTFEditor>(CWT_ADCRTF)) != nullptr; }, 10000);
    ASSERT_NE(editor, nullptr) << program.Said();
    ASSERT_EQ(editor->PageCount(), 1);
    TRTF_Page* page = editor->ActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RTFEdit->toPlainText().contains(QStringLiteral("Groundwater met at 2.10 m")));
    QTextCursor end = page->RTFEdit->textCursor();
    end.movePosition(QTextCursor::End);
    page->RTFEdit->setTextCursor(end);
    page->RTFEdit->setFocus();
    QTest::keyClicks(page->RTFEdit, QStringLiteral(" Sampled twice."));
    QTest::mouseClick(editor->BTSave, Qt::LeftButton);
    EXPECT_FALSE(page->RTFEdit->document()->isModified()) << program.Said();
    const int asked = program.Dialogs.Shown.size();
    QTest::mouseClick(editor->BTClose, Qt::LeftButton);
    EXPECT_EQ(editor->PageCount(), 0);
    EXPECT_EQ(program.Dialogs.Shown.size(), asked) << "a saved tab closes without a question";

    // The manager on Demo 1 reads the note again from the database.
    QString previewed;
    program.User = [&](TQuarvoMethodForm& Form) {
        auto& manager = dynamic_cast<TADCMan&>(Form);
        QTreeWidgetItem* entry = nullptr;
        for (QTreeWidgetItemIterator it(manager.DocTreeView); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("Site note")) entry = *it;
        if (!entry) {
            ADD_FAILURE() << "no note in the manager";
            return 0;
        }
        manager.SelectItem(entry);
        manager.CBPreview->setChecked(true);
        manager.PreviewPage->setCurrentIndex(1);
        QCoreApplication::processEvents();
        previewed = manager.PreviewRichEdit->toPlainText();
        Press(manager.ButtonEnd);
        return 1;
    };
    program.StartMethod(program.Item(demo1), CWT_ADCManager);
    // Typed at the end of the text, the template's last, empty paragraph.
    EXPECT_EQ(previewed.simplified(),
              QStringLiteral("Groundwater met at 2.10 m below the top. Sampled twice."))
        << previewed.toStdString();

    QTreeWidgetItem* photo = program.Item(
        demo1 + QStringList{GetResString(2857), QStringLiteral("Photos"), QStringLiteral("Core boxes")});
    ASSERT_NE(photo, nullptr) << program.Said();
    SelectCurrentItem(program.Window().DB_TreeView, photo);
    emit program.Window().DB_TreeView->itemDoubleClicked(photo, 0);
    TADCPreview* preview = nullptr;
    program.Serve([&] { return (preview = program.Method<TADCPreview>(CWT_ADCPreview)) != nullptr; }, 10000);
    ASSERT_NE(preview, nullptr) << program.Said();
    program.Serve([] { return false; }, 50);
    // The photo's core boxes drawn: its brown among the preview's pixels.
    const QImage shown = preview->PaintBoxPreview->grab().toImage();
    bool brown = false;
    for (int y = 0; y < shown.height() && !brown; y += 2)
        for (int x = 0; x < shown.width() && !brown; x += 2)
            brown = shown.pixelColor(x, y) == QColor(196, 170, 120);
    EXPECT_TRUE(brown) << program.Said();
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

TEST(DISABLED_ProgramRoadChild, DocumentManager)
{
    TRoadProgram program;
    const QStringList demo1 = program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                                    QStringLiteral("Objects"), QStringLiteral("All objects"),
                                                    QStringLiteral("Demo 1")});
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("Water level.png"));
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(png));
    // The manager on "Demo 1": "New document" on its root folder, the PNG
    // chosen in the add dialog, "Next", "OK", then "Close".
    int added = 0;
    program.User = [&](TQuarvoMethodForm& Form) {
        auto& manager = dynamic_cast<TADCMan&>(Form);
        if (!manager.DocTreeView->topLevelItem(0)) {
            ADD_FAILURE() << "no tree: " << manager.NoLocTypesLabel->text().toStdString() << program.Said();
            return 0;
        }
        QTreeWidgetItem* root = manager.DocTreeView->topLevelItem(0)->child(0);
        manager.SelectItem(root);
        WidgetTest::WhenModal([&](QWidget* Modal) {
            auto* dialog = qobject_cast<TDlgAddADC*>(Modal);
            if (!dialog) {
                ADD_FAILURE() << "no add dialog";
                qobject_cast<QDialog*>(Modal)->reject();
                return;
            }
            dialog->AddFiles({png});
            dialog->CBZip->setChecked(false);
            Press(dialog->ButtonOK);
            Press(dialog->ButtonOK);
            added = dialog->AddedDocs.size();
        });
        Press(manager.BTNewDoc);
        if (RoadServerConnection().isEmpty()) {
            QDir().mkpath(QStringLiteral(QUARVO_BUILD_SCREENSHOTS));
            EXPECT_TRUE(manager.grab().save(QDir(QStringLiteral(QUARVO_BUILD_SCREENSHOTS))
                                                .filePath(QStringLiteral("document-manager-road.png"))));
        }
        Press(manager.ButtonEnd);
        return manager.result() == QDialog::Accepted ? 1 : 0;
    };
    program.StartMethod(program.Item(demo1), CWT_ADCManager);
    EXPECT_EQ(added, 1) << program.Said();
    QStringList documentsPath = demo1;
    documentsPath << GetResString(2857);
    QTreeWidgetItem* documents = program.Item(documentsPath);
    ASSERT_NE(documents, nullptr) << program.Said();
    QStringList captions;
    for (int i = 0; i < documents->childCount(); ++i)
        captions << documents->child(i)->text(0);
    EXPECT_TRUE(captions.contains(QStringLiteral("Water level"))) << captions.join('|').toStdString();
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// Photos named as the demo's boreholes imported in one run from the demo
// project's "All objects": "Demo 1.jpg" and "Demo 2.jpg" land in a folder
// of each borehole's documents, Demo 3 has none and says so.
TEST(DISABLED_ProgramRoadChild, ImportDocuments)
{
    TRoadProgram program;
    QTemporaryDir dir;
    for (const char* name : {"Demo 1", "Demo 2", "Nobody"}) {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(QColor(120, 100, 80));
        ASSERT_TRUE(photo.save(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".jpg"))));
    }
    const QStringList all = program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                                  QStringLiteral("Objects"), QStringLiteral("All objects")});
    // The system configuration of this site knows a photo description, which
    // no database has registered yet.
    TYClass_ObjectTypeDefinitions* system = TQuarvoObjectTypeDatabaseServices::SystemDefinitions();
    ASSERT_NE(system, nullptr);
    auto* photo = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    photo->SetDescriptor(QStringLiteral("PHOTO"));
    photo->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Photo description"));
    photo->SetIsDocumentDescription(true);
    QStringList protocol;
    program.User = [&](TQuarvoMethodForm& Form) {
        auto& window = dynamic_cast<TMethImportDocuments&>(Form);
        window.ChooseFolder = [&](QString& Folder) {
            Folder = dir.path();
            return true;
        };
        window.AskFileType = [](QString& Type) {
            Type = QStringLiteral("jpg");
            return true;
        };
        window.ShowProtocol = [&](const QStringList& Lines) { protocol = Lines; };
        Press(window.btn_FileType);
        Press(window.SpeedSelDir);
        EXPECT_EQ(window.FFileList.size(), 3);
        Press(window.btn_Mapping);
        window.cbx_UserDefinedFields->setChecked(false);
        Press(window.btn_Documents);
        // The demo has no description type yet: one of the program's is
        // registered from the window, as its panel offers.
        EXPECT_FALSE(window.pan_RegisterDocDescr->isHidden());
        WidgetTest::WhenModal([&](QWidget* Modal) {
            auto* dialog = qobject_cast<TDlgAddADCReg*>(Modal);
            if (!dialog || dialog->SysTypes->topLevelItemCount() == 0) {
                ADD_FAILURE() << "no registration dialog with the program's types";
                qobject_cast<QDialog*>(Modal)->reject();
                return;
            }
            EXPECT_TRUE(dialog->Register(dialog->SysTypes->topLevelItem(0)->text(1)));
            dialog->accept();
        });
        Press(window.btn_RegisterDocDescr);
        if (window.DescView->topLevelItemCount() == 0) {
            ADD_FAILURE() << "no description type: " << window.lbl_RegisterDocDescr->text().toStdString();
            return 0;
        }
        window.DescView->topLevelItem(0)->setSelected(true);
        TypeInto(window.tbx_Path, QStringLiteral("Imported photos"));
        EXPECT_TRUE(window.ButtonOK->isEnabled());
        if (RoadServerConnection().isEmpty()) {
            QDir().mkpath(QStringLiteral(QUARVO_BUILD_SCREENSHOTS));
            EXPECT_TRUE(window.grab().save(QDir(QStringLiteral(QUARVO_BUILD_SCREENSHOTS))
                                               .filePath(QStringLiteral("import-documents.png"))));
        }
        Press(window.ButtonOK);
        return window.result() == QDialog::Accepted ? 1 : 0;
    };
    program.StartMethod(program.Item(all), CWT_DocumentImport);
    ASSERT_FALSE(protocol.isEmpty()) << program.Said();
    // The protocol as its dialog shows it.
    if (RoadServerConnection().isEmpty()) {
        TDlgShowProtokoll shown;
        shown.Prepare(protocol, GetResString(6634), GetResStringColon(6634));
        shown.resize(640, 320);
        shown.show();
        TRoadProgram::Serve([] { return false; }, 50);
        QDir().mkpath(QStringLiteral(QUARVO_BUILD_SCREENSHOTS));
        EXPECT_TRUE(shown.grab().save(QDir(QStringLiteral(QUARVO_BUILD_SCREENSHOTS))
                                          .filePath(QStringLiteral("import-documents-result.png"))));
    }
    EXPECT_EQ(protocol.value(0), GetResString(8337) + QStringLiteral(": 2"));
    EXPECT_TRUE(protocol.filter(GetResStringFmt(2956, {QStringLiteral("Demo 3")})).size() == 1)
        << protocol.join('\n').toStdString();
    for (const char* name : {"Demo 1", "Demo 2"}) {
        SCOPED_TRACE(name);
        QStringList path = all;
        path << QString::fromLatin1(name) << GetResString(2857) << QStringLiteral("Imported photos");
        QTreeWidgetItem* folder = program.Item(path);
        ASSERT_NE(folder, nullptr) << program.Said();
        ASSERT_EQ(folder->childCount(), 1);
        EXPECT_EQ(folder->child(0)->text(0), GetResString(2891));
    }
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// The active page printed into the step's PDF through the graphic window's
// print command (the print dialog answered once), and the text pdftotext
// reads from it: empty, with a failure, when no PDF came.
QString PrintedRoadText(TRoadProgram& Program, TGRF_MAIN& Graphics, const QString& Step)
{
    TRoadPdfDialog pdf(RoadPdf(Step));
    Click(Graphics, Graphics.CommandAction(1008));
    Program.Serve([&] { return QFileInfo(RoadPdf(Step)).size() > 0; }, 20000);
    EXPECT_EQ(pdf.Shown, 1);
    QFile file(RoadPdf(Step));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no PDF of " << Step.toStdString();
        return QString();
    }
    QString reason;
    const QString text =
        PictureTest::PdfText(file.readAll(), reason).normalized(QString::NormalizationForm_KC);
    EXPECT_FALSE(text.isEmpty()) << reason.toStdString();
    return text;
}

TEST(DISABLED_ProgramRoadChild, CrossSection)
{
    TRoadProgram program;
    // "Cross-section" on the demo project's "All objects": its three
    // boreholes on a line through them, in the graphic window.
    QTreeWidgetItem* all =
        program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr);
    program.StartMethod(all, CWT_StartSchnitt);
    TGRF_MAIN* graphics = nullptr;
    TYClass_Section* section = nullptr;
    program.Serve(
        [&] {
            graphics = program.Method<TGRF_MAIN>(CWT_GrfMain);
            TYGPaintForm* s = graphics ? graphics->ActiveSurface() : nullptr;
            section =
                s && s->YGraphic() ? dynamic_cast<TYClass_Section*>(s->YGraphic()->MasterCross()) : nullptr;
            return section && section->SectionObjects()->Count() == 3;
        },
        20000);
    ASSERT_NE(section, nullptr) << program.Said();
    ASSERT_EQ(section->SectionObjects()->Count(), 3) << program.Said();
    EXPECT_GT(section->SectionPoints()->Count(), 2) << "a line through the boreholes";
    program.Serve([] { return false; }, 100);
    program.Screenshot(QStringLiteral("road-8-cross-section"));

    // Printed into a PDF through the window's print command.
    const QString text = PrintedRoadText(program, *graphics, QStringLiteral("CrossSection"));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
    ASSERT_FALSE(text.isEmpty());
    for (const char* name : {"Demo 1", "Demo 2", "Demo 3"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
    // The depth scales from the highest top (52.40) to below the deepest
    // bottom (51.20 - 8.00).
    for (int level = 52; level >= 44; --level)
        EXPECT_TRUE(text.contains(QStringLiteral("%1.0").arg(level))) << level;
    // Each column holds its borehole's layers.
    for (TYClass_SectionObject* o : section->SectionObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        TYClass_DrawLog* log = nullptr;
        for (TYClass_SectionScene* scene : section->SectionScenes()->Scenes())
            if (scene->SceneObjectType() == YLOT_DrawLog)
                log = QuarvoCast<TYClass_DrawLog>(section->FindObjectSceneElement(*o, *scene));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->PageWalk(1).Items.size(), o->LongName() == QStringLiteral("Demo 1") ? 4u : 5u);
    }

    // Saved as a layout: "Save as" starts in the layout folder, the layout
    // filter chosen, the name typed.
    QString startedIn;
    AnswerFileDialog(startedIn, QStringLiteral("Quarvo-Layout (*.ylo)"), QStringLiteral("Demo section"));
    Click(*graphics, graphics->CommandAction(1004));
    const QString layouts =
        qEnvironmentVariable("QUARVO_TEST_ROAD_FOLDER") + QStringLiteral("/data/quarvo/LAYOUTS/");
    EXPECT_EQ(QDir(startedIn).canonicalPath(), QDir(layouts).canonicalPath());
    ASSERT_TRUE(QFileInfo::exists(layouts + QStringLiteral("Demo section.YLO"))) << program.Said();
    EXPECT_TRUE(graphics->ActiveSurface()->Graphic_IsLayout());

    // The layout overview lists it, also after its folder is refreshed.
    Click(*graphics, graphics->CommandAction(236));
    ASSERT_TRUE(graphics->QuickView_Visible());
    QTreeWidget* tree = graphics->PropertyPanel().PropsTV();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(root).center());
    QCoreApplication::processEvents();
    auto* config = graphics->findChild<TYFRM_QVLayoutsConfig*>();
    ASSERT_NE(config, nullptr) << "the overview's settings for its root";
    QListWidgetItem* folder = nullptr;
    for (int i = 0; i < config->LBXFolders->count(); ++i)
        if (QDir(config->LBXFolders->item(i)->text()).canonicalPath() == QDir(layouts).canonicalPath())
            folder = config->LBXFolders->item(i);
    ASSERT_NE(folder, nullptr) << "the layout folder is one of the overview's";
    QTest::mouseClick(config->LBXFolders->viewport(), Qt::LeftButton, Qt::NoModifier,
                      config->LBXFolders->visualItemRect(folder).center());
    Press(config->SBRefreshFolder);
    root = tree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < root->childCount(); ++i) {
        root->child(i)->setExpanded(true);
        QCoreApplication::processEvents();
    }
    EXPECT_NE(FindItem(root, QStringLiteral("Demo section")), nullptr);
    program.Screenshot(QStringLiteral("road-9-saved-layout"));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// "Site plan" on the demo project's "All objects" in the graphic window,
// served until the plan holds the three boreholes.
void StartDemoSitePlan(TRoadProgram& Program, TGRF_MAIN*& Graphics, TYClass_SitePlan*& Plan)
{
    QTreeWidgetItem* all =
        Program.Item(Program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr);
    Program.StartMethod(all, CWT_StartLageplan);
    Program.Serve(
        [&] {
            Graphics = Program.Method<TGRF_MAIN>(CWT_GrfMain);
            TYGPaintForm* s = Graphics ? Graphics->ActiveSurface() : nullptr;
            Plan = s && s->YGraphic() ? dynamic_cast<TYClass_SitePlan*>(s->YGraphic()->MasterSitePlan())
                                      : nullptr;
            return Plan && Plan->SitePlanObjects()->Count() == 3;
        },
        20000);
    ASSERT_NE(Plan, nullptr) << Program.Said();
}

TEST(DISABLED_ProgramRoadChild, SitePlan)
{
    TRoadProgram program;
    // "Site plan" on the demo project's "All objects": its three boreholes
    // at their coordinates.
    TGRF_MAIN* graphics = nullptr;
    TYClass_SitePlan* plan = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartDemoSitePlan(program, graphics, plan));
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 3) << program.Said();
    program.Serve([] { return false; }, 100);
    program.Screenshot(QStringLiteral("road-10-site-plan"));

    const QString text = PrintedRoadText(program, *graphics, QStringLiteral("SitePlan"));
    ASSERT_FALSE(text.isEmpty());
    for (const char* name : {"Demo 1", "Demo 2", "Demo 3"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
    // The user leaves without saving the plan.
    program.Dialogs.Answer = mrNo;
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// Selects the object's node in the graphic window's property panel, as a
// click on it does.
void GraphicFrameHandler_Select(TGRF_MAIN& Graphics, TY_Quarvo* Object)
{
    ASSERT_TRUE(Graphics.GraphicFrameHandler()->SelectObjectNode(Object));
    QCoreApplication::processEvents();
}

// The pointer moved by the window system's own test input (xdotool): a
// press on From, a slow way to To and a release there, as a hand drags.
// Runs beside the event loop, which the program keeps turning meanwhile.
bool DragWithThePointer(QPoint From, QPoint To)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "xdotool is not installed (make deps)";
        return false;
    }
    auto at = [](QPoint P) { return QStringList{QString::number(P.x()), QString::number(P.y())}; };
    QStringList script = QStringList{QStringLiteral("mousemove")} + at(From);
    script << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousedown")
           << QStringLiteral("1");
    // Past the start distance in small steps, then on to the target.
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = From + (To - From) * step / 8;
        script << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove") << at(p);
    }
    script << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousemove")
           << at(To + QPoint(2, 2));
    script << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
           << QStringLiteral("1");
    QProcess drag;
    drag.setProcessChannelMode(QProcess::MergedChannels);
    drag.start(tool, script);
    if (!drag.waitForStarted(5000)) {
        ADD_FAILURE() << "xdotool did not start";
        return false;
    }
    // The program's events run while the pointer moves: the drag itself
    // turns its own loop inside them.
    TRoadProgram::Serve([&] { return drag.state() == QProcess::NotRunning; }, 20000);
    TRoadProgram::Serve([] { return false; }, 200);
    if (drag.state() != QProcess::NotRunning) drag.kill();
    EXPECT_EQ(drag.exitCode(), 0) << drag.readAll().toStdString();
    return drag.exitStatus() == QProcess::NormalExit && drag.exitCode() == 0;
}

// A tool window, as the screen shows it, into the build tree's screenshots.
void ToolScreenshot(QWidget& Window, const QString& Name)
{
    TRoadProgram::Serve([] { return false; }, 50);
    const QString folder = QStringLiteral(QUARVO_BUILD_SCREENSHOTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(Window.grab().save(QDir(folder).filePath(Name + QStringLiteral(".png"))));
}

TEST(DISABLED_ProgramRoadChild, SectionDrag)
{
    TRoadProgram program;
    program.Window().move(0, 0);
    // The graphic window on the demo project's "All objects", a new cross
    // section started from its tools menu: no line, no objects yet.
    QTreeWidgetItem* all =
        program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr);
    program.StartMethod(all, CWT_GrfMain);
    auto* graphics = program.Method<TGRF_MAIN>(CWT_GrfMain);
    ASSERT_NE(graphics, nullptr) << program.Said();
    Click(*graphics, graphics->CommandAction(908));
    program.Serve([] { return false; }, 100);
    TYGPaintForm* surface = graphics->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->YGraphic(), nullptr);
    auto* section = dynamic_cast<TYClass_Section*>(surface->YGraphic()->MasterCross());
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->SectionObjects()->Count(), 0);
    ASSERT_EQ(section->SectionPoints()->Count(), 0);
    auto* objects = dynamic_cast<TTool_CrossSection_Objects*>(
        graphics->SectionToolWindow(TQuarvoSectionToolKind::SectionObjects));
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->isVisible()) << "the started section shows its objects window";
    // Beside the object tree, so that the pointer's way between them is free.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    objects->move(std::max(screen.width() - objects->width(), 320), 120);
    objects->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(objects));
    program.Serve([] { return false; }, 100);

    // The query node dragged from the main window's tree onto the window's list.
    QTreeWidget& tree = program.Tree();
    tree.scrollToItem(all);
    program.Serve([] { return false; }, 50);
    const QPoint from = tree.viewport()->mapToGlobal(tree.visualItemRect(all).center());
    QWidget* list = objects->List()->viewport();
    const QPoint to = list->mapToGlobal(list->rect().center());
    ASSERT_TRUE(DragWithThePointer(from, to));
    program.Serve([&] { return section->SectionObjects()->Count() == 3; }, 10000);
    ASSERT_EQ(section->SectionObjects()->Count(), 3) << program.Said();
    QStringList names;
    for (TYClass_SectionObject* o : section->SectionObjects()->Objects())
        names << o->LongName();
    names.sort();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2"), QStringLiteral("Demo 3")}));
    EXPECT_EQ(objects->List()->count(), 3) << "the window lists what it added";
    ToolScreenshot(*objects, QStringLiteral("section-objects-tool"));

    // The line window: three presses on the boreholes draw the line through them.
    TYClass_SectionObject* demo2 = nullptr;
    for (TYClass_SectionObject* o : section->SectionObjects()->Objects())
        if (o->LongName() == QStringLiteral("Demo 2")) demo2 = o;
    ASSERT_NE(demo2, nullptr);
    const double stationBefore = demo2->StartDistance;
    GraphicFrameHandler_Select(*graphics, section->SectionPoints());
    auto* line = dynamic_cast<TTool_CrossSection_Line*>(
        graphics->SectionToolWindow(TQuarvoSectionToolKind::SectionLine));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible()) << "the section's line shows the line window";
    line->move(std::max(screen.width() - line->width(), 320), 120);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(line));
    QTest::mouseClick(line->ToolButton(DrawLine), Qt::LeftButton);
    ASSERT_EQ(line->ActPntType(), DrawLine);
    QWidget* area = line->Map()->Area();
    std::vector<TYClass_SectionObject*> byName = section->SectionObjects()->Objects();
    std::sort(byName.begin(), byName.end(),
              [](const TYClass_SectionObject* A, const TYClass_SectionObject* B) {
                  return A->LongName() < B->LongName();
              });
    for (TYClass_SectionObject* o : byName) {
        PrepareSectionMap(*section, area->size());
        const QPoint client(o->MapPapX + 20 - line->Map()->HorSB()->value(),
                            o->MapPapY + 20 - line->Map()->VerSB()->value());
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, client);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, client);
        program.Serve([] { return false; }, 30);
    }
    ASSERT_EQ(section->SectionPoints()->Count(), 3) << program.Said();
    EXPECT_EQ(line->Grid()->rowCount(), 3);
    program.Serve([] { return false; }, 100);
    // The page follows the line: Demo 2 now stands at its distance along it.
    EXPECT_NE(demo2->StartDistance, stationBefore);
    EXPECT_NEAR(demo2->StartDistance, std::hypot(150.0, 80.0), 1.0);
    ToolScreenshot(*line, QStringLiteral("section-line-tool"));

    // The section's parameters in the property panel.
    GraphicFrameHandler_Select(*graphics, section->SectionParams());
    program.Serve([] { return false; }, 100);
    EXPECT_NE(graphics->findChild<TYFRM_SectionParams*>(), nullptr) << "the section's frame is shown";
    // The graphic window with its panel showing the frame.
    ToolScreenshot(*graphics, QStringLiteral("section-frames"));
    program.Dialogs.Answer = mrNo;
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

TEST(DISABLED_ProgramRoadChild, SitePlanFrames)
{
    TRoadProgram program;
    program.Window().move(0, 0);
    // "Site plan" on the demo project's "All objects": the objects window
    // lists the three boreholes inside the automatic limits.
    TGRF_MAIN* graphics = nullptr;
    TYClass_SitePlan* plan = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartDemoSitePlan(program, graphics, plan));
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 3);
    GraphicFrameHandler_Select(*graphics, plan->SitePlanObjects());
    auto* objects = dynamic_cast<TTool_SitePlan_Objects*>(
        graphics->SectionToolWindow(TQuarvoSectionToolKind::SitePlanObjects));
    ASSERT_NE(objects, nullptr);
    ASSERT_TRUE(objects->isVisible()) << "the plan's objects show its objects window";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    objects->move(std::max(screen.width() - objects->width(), 320), 60);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(objects));
    ASSERT_EQ(objects->List()->count(), 3);
    // Automatic limits: the plan's frame follows its objects.
    Press(objects->RBAuto);
    program.Serve([] { return false; }, 50);
    ASSERT_TRUE(plan->SitePlanParams()->AutoFrame());
    const TSitePlanExtent before = plan->SitePlanParams()->FinalExtent();
    for (const TYClass_SitePlanObject* o : plan->SitePlanObjects()->Objects()) {
        EXPECT_GE(o->XCoord(), before.MinR);
        EXPECT_LE(o->XCoord(), before.MaxR);
    }
    ToolScreenshot(*objects, QStringLiteral("site-plan-objects-tool"));

    // Demo 3 removed after Yes: two objects, the limits drawn in to them.
    QListWidgetItem* demo3 = nullptr;
    for (int i = 0; i < objects->List()->count(); ++i)
        if (objects->List()->item(i)->text().contains(QStringLiteral("Demo 3")))
            demo3 = objects->List()->item(i);
    ASSERT_NE(demo3, nullptr);
    objects->List()->setCurrentItem(demo3);
    program.Dialogs.Answer = mrYes;
    Press(objects->ST1BTDelete);
    program.Serve([] { return false; }, 100);
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 2) << program.Said();
    EXPECT_EQ(objects->List()->count(), 2);
    // The automatic limits are computed again for the two that stay and
    // shown in the window.
    const TSitePlanExtent after = plan->SitePlanParams()->FinalExtent();
    EXPECT_DOUBLE_EQ(objects->REX1->Value(), plan->SitePlanParams()->MinRP());
    EXPECT_DOUBLE_EQ(objects->REX2->Value(), plan->SitePlanParams()->MaxRP());
    EXPECT_LE(plan->SitePlanParams()->MaxRP(), 3500400) << "Demo 3's easting no longer bounds the frame";
    for (const TYClass_SitePlanObject* o : plan->SitePlanObjects()->Objects()) {
        EXPECT_GE(o->XCoord(), after.MinR);
        EXPECT_LE(o->XCoord(), after.MaxR);
        EXPECT_NE(o->LongName(), QStringLiteral("Demo 3"));
    }

    // The frame's grid every 10 m, set in its frame.
    TYClass_SitePlanScene* frameScene = nullptr;
    for (TYClass_SitePlanScene* scene : plan->SitePlanScenes()->Scenes())
        if (scene->Frame()) frameScene = scene;
    ASSERT_NE(frameScene, nullptr);
    TYClass_SitePlanGrid* grid = frameScene->Frame()->Grid();
    GraphicFrameHandler_Select(*graphics, grid);
    auto* gridFrame = graphics->findChild<TYFRM_SitePlanGrid*>();
    ASSERT_NE(gridFrame, nullptr) << "the grid's frame is shown";
    if (!gridFrame->CBVer->isChecked()) Press(gridFrame->CBVer);
    if (!gridFrame->CBHor->isChecked()) Press(gridFrame->CBHor);
    if (!gridFrame->RBAbstand->isChecked()) Press(gridFrame->RBAbstand);
    TypeInto(gridFrame->EDAbst->findChild<QLineEdit*>(), QStringLiteral("10"));
    program.Serve([] { return false; }, 100);
    EXPECT_EQ(grid->GridStep(), 10);
    EXPECT_TRUE(grid->DrawVerticalGrid());
    ToolScreenshot(*graphics, QStringLiteral("site-plan-frames"));

    // An object frame on the page bound to Demo 2 of the demo project: its
    // binding frame lists the project's boreholes from the object manager.
    TYClass_Graphic* doc = graphics->ActiveSurface()->YGraphic();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    TYClass_SObjectFrameParams* params = frame->FrameParams();
    const TYClass_ProjectParams* demo = plan->ProjectList()->FindProjectParams(QStringLiteral("DEMO01"));
    ASSERT_NE(demo, nullptr);
    params->ProjectParams()->AssignClass(demo);
    params->SetLocationID(2);
    params->SetConnectionType(YLSCon_Link);
    // The element selected on the page: the panel shows it, its binding
    // opened below it as the user does.
    program.Dialogs.Answer = mrNo;
    graphics->ActiveSurface()->SetSelectionToThisElement(frame);
    graphics->CheckPropsElement();
    program.Serve([] { return false; }, 50);
    frame->TreeViewUI_ExpandNode(false);
    frame->FrameProperties()->TreeViewUI_ExpandNode(false);
    GraphicFrameHandler_Select(*graphics, params);
    auto* link = graphics->findChild<TYFRM_SObjectFrame*>();
    ASSERT_NE(link, nullptr) << "the object frame's binding frame is shown";
    ASSERT_EQ(link->Hint(), TSObjectFrameHint::List) << program.Said();
    QStringList listed;
    for (int i = 0; i < link->LocList->count(); ++i)
        listed << link->LocList->item(i)->text();
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2"), QStringLiteral("Demo 3")}));
    ASSERT_NE(link->LocList->currentItem(), nullptr);
    EXPECT_EQ(link->LocList->currentItem()->text(), QStringLiteral("Demo 2"));
    ToolScreenshot(*graphics, QStringLiteral("object-frame-link"));
    // The object manager's lookup at its failing steps: no such database,
    // no such project in it.
    IQuarvoObjectManagerLookup* lookup = QuarvoObjectManagerLookup();
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup->ProjectLocationsQuery(QStringLiteral("Nowhere"), QStringLiteral("DEMO01")), nullptr);
    EXPECT_EQ(lookup->ProjectLocationsQuery(QStringLiteral("Demo"), QStringLiteral("NOPE01")), nullptr);
    EXPECT_NE(lookup->ProjectLocationsQuery(QStringLiteral("Demo"), QStringLiteral("DEMO01")), nullptr);
    program.Dialogs.Answer = mrNo;
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// Demo 2's measuring point below the demo project's "Groundwater levels":
// the graphic method from its method list, "Water chemistry" picked in the
// quick view's layouts; the surface on the screen shows the page as the
// same document drawn directly does.
TEST(DISABLED_ProgramRoadChild, WaterChemistry)
{
    TRoadProgram program;
    program.Window().move(0, 0);
    QTreeWidgetItem* query = program.Item(
        program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                              QStringLiteral("Measurement points"), QStringLiteral("Groundwater levels")}));
    ASSERT_NE(query, nullptr) << program.Said();
    QTreeWidgetItem* point = nullptr;
    QStringList offered;
    for (int i = 0; i < query->childCount(); ++i) {
        offered << query->child(i)->text(0);
        if (query->child(i)->text(0).startsWith(QStringLiteral("Demo 2"))) point = query->child(i);
    }
    ASSERT_NE(point, nullptr) << offered.join(QStringLiteral(", ")).toStdString();
    program.StartMethod(point, CWT_GrfMain);
    auto* graphics = program.Method<TGRF_MAIN>(CWT_GrfMain);
    ASSERT_NE(graphics, nullptr) << program.Said();
    ASSERT_TRUE(graphics->QuickView_Visible()) << "the graphic method starts in the quick view";
    QTreeWidget* tree = graphics->PropertyPanel().PropsTV();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    root->setExpanded(true);
    QCoreApplication::processEvents();
    QTreeWidgetItem* layout = FindItem(root, QStringLiteral("Water chemistry"));
    for (int i = 0; i < root->childCount() && !layout; ++i) {
        root->child(i)->setExpanded(true);
        QCoreApplication::processEvents();
        layout = FindItem(root->child(i), QStringLiteral("Water chemistry"));
    }
    ASSERT_NE(layout, nullptr) << "the measuring point's layouts offer the water chemistry";
    tree->scrollToItem(layout);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(layout).center());
    program.Serve([&] { return graphics->ActiveSurface() && graphics->ActiveSurface()->CurrentQVLayout; },
                  20000);
    TYGPaintForm* surface = graphics->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->CurrentQVLayout, nullptr) << program.Said();
    TYClass_Graphic* doc = surface->YGraphic();
    ASSERT_NE(doc, nullptr);
    TYClass_SObjectFrame* frame = nullptr;
    for (TYClass_GraphicElementar* e : doc->GraphicObjects()->AllElements())
        if (auto* f = QuarvoCast<TYClass_SObjectFrame>(e)) frame = f;
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->FrameParams()->INVID().isEmpty()) << "the frame shows the measuring point";
    program.Serve([] { return false; }, 200);
    ToolScreenshot(program.Window(), QStringLiteral("chart-demo-water-chemistry"));

    // The surface as the screen shows it, and the same document drawn
    // directly in the surface's world with the options of its paint.
    surface->viewport()->repaint();
    const QImage shown = surface->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    QImage direct(shown.size(), QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        TYL_DrawOptions options;
        InitDrawOptions(doc->ActLayer(), options);
        options.OutDest = YLDT_Screen;
        options.NoDataScreen = true;
        options.NoDataOther = false;
        options.DrawGroup = false;
        options.DrawEmptyFrames = true;
        options.OnlyLayer = -1;
        options.UsePrj = true;
        TWO_System world = surface->CreateScreenWorld();
        doc->CheckLegendCalcDraw();
        doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
        world.DrawWorldPage(dc);
    }
    EXPECT_EQ(PictureTest::CheckSamePicture(shown, direct, QStringLiteral("road-water-chemistry-surface"),
                                            PictureTest::kTextTolerance),
              QString());
    // Not blank: the charts' lines darken a good part of the page.
    qint64 dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, shown.width() * shown.height() / 200) << "the page shows its charts";
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// Demo 2 under "All objects", the graphic method from its method list, the
// quick view's "Samples and grain size": the layout shows Demo 2's samples
// and the group of its analysed sample.
TEST(DISABLED_ProgramRoadChild, DemoReports)
{
    TRoadProgram program;
    QTreeWidgetItem* all =
        program.Item(program.DatabasePath({QStringLiteral("Demo"), QStringLiteral("Demo project"),
                                           QStringLiteral("Objects"), QStringLiteral("All objects")}));
    ASSERT_NE(all, nullptr) << program.Said();
    QTreeWidgetItem* demo2 = nullptr;
    for (int i = 0; i < all->childCount(); ++i)
        if (all->child(i)->text(0).startsWith(QStringLiteral("Demo 2"))) demo2 = all->child(i);
    ASSERT_NE(demo2, nullptr);
    program.StartMethod(demo2, CWT_GrfMain);
    auto* graphics = program.Method<TGRF_MAIN>(CWT_GrfMain);
    ASSERT_NE(graphics, nullptr) << program.Said();
    ASSERT_TRUE(graphics->QuickView_Visible());
    QTreeWidget* tree = graphics->PropertyPanel().PropsTV();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    root->setExpanded(true);
    QCoreApplication::processEvents();
    QTreeWidgetItem* layout = FindItem(root, QStringLiteral("Samples and grain size"));
    for (int i = 0; i < root->childCount() && !layout; ++i) {
        root->child(i)->setExpanded(true);
        QCoreApplication::processEvents();
        layout = FindItem(root->child(i), QStringLiteral("Samples and grain size"));
    }
    ASSERT_NE(layout, nullptr) << "the location's layouts offer the samples and grain size";
    tree->scrollToItem(layout);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(layout).center());
    program.Serve([&] { return graphics->ActiveSurface() && graphics->ActiveSurface()->CurrentQVLayout; },
                  20000);
    TYGPaintForm* surface = graphics->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->CurrentQVLayout, nullptr) << program.Said();
    TYClass_Graphic* doc = surface->YGraphic();
    ASSERT_NE(doc, nullptr);
    QMap<QString, QStringList> reports;
    for (TYClass_GraphicElementar* e : doc->GraphicObjects()->AllElements())
        if (auto* r = QuarvoCast<TYClass_DrawReport>(e))
            if (const TYClass_GraphicDrawReport* drawn = r->GraphicDrawReport())
                for (const QStringList& row : drawn->GetContentRows())
                    reports[r->GetBasic()->ElementName()] << row.join(QLatin1Char('|'));
    EXPECT_TRUE(reports.value(QStringLiteral("Samples")).value(0).startsWith(QStringLiteral("P1|")))
        << reports.value(QStringLiteral("Samples")).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(reports.value(QStringLiteral("Grain parameters"))
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("DIN 18196: SU")));
    EXPECT_TRUE(program.Errors.isEmpty()) << program.Said();
}

// ---- The road ----------------------------------------------------------------------------------

TEST_F(ProgramRoad, AFirstStartANewDatabaseAndAProject)
{
    RunStep(QStringLiteral("FirstStart"));
}

TEST_F(ProgramRoad, ABoreholeWithItsCoordinatesAndItsBadInputRefused)
{
    RunStep(QStringLiteral("Borehole"));
}

TEST_F(ProgramRoad, TenLayersPickedFromTheSoilAndColourLists)
{
    RunStep(QStringLiteral("Layers"));
}

TEST_F(ProgramRoad, TwoSamplesAndAGroundwaterLevelInTheirGrids)
{
    RunStep(QStringLiteral("SamplesAndWater"));
}

TEST_F(ProgramRoad, AfterARestartEverythingIsThere)
{
    RunStep(QStringLiteral("Reopen"));
}

TEST_F(ProgramRoad, TheBoreholeLogPrintsTheLayersWithTheirDepthsTextsAndColours)
{
    RunStep(QStringLiteral("BoreholeLog"));
}

// The demo's boreholes after a first start.
using ProgramRoadDemo = ProgramRoad;

TEST_F(ProgramRoadDemo, AFirstStartMakesTheDemoWithItsThreeBoreholes)
{
    RunStep(QStringLiteral("DemoFirstStart"));
}

TEST_F(ProgramRoadDemo, TheCrossSectionOfTheDemoBoreholesPrintsTheirNamesAndDepths)
{
    RunStep(QStringLiteral("CrossSection"));
}

TEST_F(ProgramRoadDemo, TheSitePlanOfTheDemoBoreholesPrintsTheirNames)
{
    RunStep(QStringLiteral("SitePlan"));
}

TEST_F(ProgramRoadDemo, DemoOneShowsItsDocumentsUnderItsDocumentsNode)
{
    RunStep(QStringLiteral("Documents"));
}

TEST_F(ProgramRoadDemo, TheDemoNoteIsEditedInTheRtfEditorAndThePhotoShownInThePreview)
{
    RunStep(QStringLiteral("OpenDocuments"));
}

TEST_F(ProgramRoadDemo, TheDocumentManagerAddsAPictureThatTheDocumentsNodeShows)
{
    RunStep(QStringLiteral("DocumentManager"));
}

TEST_F(ProgramRoadDemo, TheMapViewShowsTheDemoBoreholesAndOpensTheEditorOfOne)
{
    RunStep(QStringLiteral("MapView"));
}

TEST_F(ProgramRoadDemo, PhotosNamedAsTheBoreholesAreImportedIntoTheirDocuments)
{
    RunStep(QStringLiteral("ImportDocuments"));
}

TEST_F(ProgramRoadDemo, DemoTwosGraphicMethodShowsItsSamplesAndGrainSize)
{
    RunStep(QStringLiteral("DemoReports"));
}

// Under Xvfb only: the drag goes through the window system.
class ProgramRoadDrag : public ProgramRoad {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "a real drag only under Xvfb";
    }
};

TEST_F(ProgramRoadDrag, TheDemoQueryDraggedOntoTheSectionsObjectsWindowAddsItsBoreholes)
{
    RunStep(QStringLiteral("SectionDrag"));
}

TEST_F(ProgramRoadDrag, TheSitePlansWindowAndFramesAndAnObjectFramesBinding)
{
    RunStep(QStringLiteral("SitePlanFrames"));
}

TEST_F(ProgramRoadDrag, DemoTwosMeasuringPointShowsTheWaterChemistryLayoutOnTheScreen)
{
    RunStep(QStringLiteral("WaterChemistry"));
}

// ---- The road on the servers of the test set-up ----------------------------------------------

TEST_F(ProgramRoadSystems, AFirstStartAndAProjectInAConnectionToTheServer)
{
    RunStep(QStringLiteral("FirstStart"));
}

TEST_F(ProgramRoadSystems, ABoreholeWithItsCoordinatesAndItsBadInputRefused)
{
    RunStep(QStringLiteral("Borehole"));
}

TEST_F(ProgramRoadSystems, TenLayersPickedFromTheSoilAndColourLists)
{
    RunStep(QStringLiteral("Layers"));
}

TEST_F(ProgramRoadSystems, TwoSamplesAndAGroundwaterLevelInTheirGrids)
{
    RunStep(QStringLiteral("SamplesAndWater"));
}

TEST_F(ProgramRoadSystems, AfterARestartEverythingIsThere)
{
    RunStep(QStringLiteral("Reopen"));
}

TEST_F(ProgramRoadSystems, TheBoreholeLogPrintsTheLayersWithTheirDepthsTextsAndColours)
{
    RunStep(QStringLiteral("BoreholeLog"));
}
