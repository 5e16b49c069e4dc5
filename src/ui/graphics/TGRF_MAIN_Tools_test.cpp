// The cross section and the site plan started from the window: a new page
// right of a layout list, only a selection when the work runs already, the
// main window's question before its section method, and attribution only
// with the object types' dialog.
#include "core/TY_Resources.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/basic/DLG_GRF_SectionTool.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

using namespace GraphicEditorTest;

namespace {

class EditorTools : public GraphicEditorFixture {
protected:
    EditorTools()
    {
        // The documents' master section and site plan are these libraries'.
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        RegisterQuarvoClasses();
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window);
    }
    ~EditorTools() override { CloseEditorWindow(Window); }
    int Pages() const { return Window->GRFPages().Count(); }
    int Active() const { return Window->PageCt()->currentIndex(); }
    TYGPaintForm* Surface(int I) const { return Window->GRFPages().Page(I)->GRFWin(); }
    TYClass_Section* Section(int I) const
    {
        return dynamic_cast<TYClass_Section*>(Surface(I)->YGraphic()->MasterCross());
    }

    std::unique_ptr<TGRF_MAIN> Window;
};

TEST_F(EditorTools, TheSectionOfALayoutListPageGoesToANewPageRightOfIt)
{
    Window->LoadFile(WriteLayoutList(QStringLiteral("plans.YLL"), {QStringLiteral("A"), QStringLiteral("B")}),
                     false, true, false);
    ASSERT_EQ(Pages(), 2);
    const int listPage = Active();
    ASSERT_TRUE(Surface(listPage)->IsLayoutListPage());
    Window->SetNewLayoutListLayout(Window->GetActGRFPage(), 2, false);
    TYClass_Graphic* shownLayout = Surface(listPage)->YGraphic();
    ASSERT_NE(Section(listPage), nullptr);

    EXPECT_TRUE(Window->CrossSection_CanShowMethod());
    Window->ExecuteToolButtonClick(908);
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(Active(), listPage + 1);
    ASSERT_NE(Section(Active()), nullptr);
    EXPECT_TRUE(Section(Active())->WorkStarted);
    EXPECT_FALSE(Section(listPage)->WorkStarted) << "the list's layout is left as it was";
    EXPECT_EQ(Surface(listPage)->YGraphic(), shownLayout);
    EXPECT_EQ(Surface(listPage)->ActLayoutNumbofLayoutList(), 2);
    EXPECT_FALSE(Window->CrossSection_CanShowMethod()) << "its work runs";

    // Again where the work runs: only selected, no page, still running.
    const int sectionPage = Active();
    Window->ExecuteToolButtonClick(908);
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(Active(), sectionPage);
    EXPECT_TRUE(Section(sectionPage)->WorkStarted);
}

TEST_F(EditorTools, TheSitePlanStartsOnTheActivePage)
{
    Window->ExecuteToolButtonClick(909);
    EXPECT_EQ(Pages(), 1);
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Surface(0)->YGraphic()->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->WorkStarted);
    // Again: it stays started (a second start would stop it).
    Window->ExecuteToolButtonClick(909);
    EXPECT_TRUE(plan->WorkStarted);
}

// The master section and site plan are the document's children, shown in
// the panel's tree under the lists of further ones: starting the work
// selects its objects node there (the frame the tool windows follow), and a
// second start the section or plan itself, whose parts show under it.
TEST_F(EditorTools, StartingTheWorkSelectsItsObjectsNodeInThePanelsTree)
{
    TQuarvoFrameHandler& h = *Window->GraphicFrameHandler();
    TYClass_Graphic* doc = Surface(0)->YGraphic();
    auto* section = Section(0);
    auto* plan = dynamic_cast<TYClass_SitePlan*>(doc->MasterSitePlan());
    ASSERT_NE(section, nullptr);
    ASSERT_NE(plan, nullptr);
    struct Case {
        qint32 Tag;
        TY_Quarvo* First;
        TY_Quarvo* Again;
        TY_Quarvo* Parts;
    };
    const Case cases[] = {{908, section->SectionObjects(), section, section->SectionScenes()},
                          {909, plan->SitePlanObjects(), plan, plan->SitePlanScenes()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        Window->ExecuteToolButtonClick(c.Tag);
        ASSERT_EQ(h.PropertyObject(), doc);
        EXPECT_EQ(h.FrameSelectedClass(), c.First);
        EXPECT_TRUE(c.Parts->TreeViewUI_HasConnection());
        Window->ExecuteToolButtonClick(c.Tag);
        EXPECT_EQ(h.FrameSelectedClass(), c.Again);
    }
}

TEST_F(EditorTools, AttributionNeedsTheObjectTypesDialogAndEditsTheDocumentsDescriptor)
{
    Window->SetControlStatus();
    EXPECT_FALSE(Window->CommandAction(910)->isEnabled());
    QString seen = QStringLiteral("<not asked>");
    Surface(0)->YGraphic()->GraphicAttributes()->ObjectTypeDescription()->SetDescriptor(
        QStringLiteral("BOREHOLE"));
    TGRF_MAIN::SetAttributeDefinitionDialog([&](QString& Descriptor) {
        seen = Descriptor;
        return false;
    });
    Window->SetControlStatus();
    EXPECT_TRUE(Window->CommandAction(910)->isEnabled());
    Window->ExecuteToolButtonClick(910);
    EXPECT_EQ(seen, "BOREHOLE");
    EXPECT_EQ(Surface(0)->YGraphic()->GraphicAttributes()->ObjectTypeDescription()->Descriptor(), "BOREHOLE")
        << "cancelled: unchanged";
    TGRF_MAIN::SetAttributeDefinitionDialog(nullptr);
}

TEST_F(EditorTools, TheSectionButtonsPopupOpensTheSectionToolPreferences)
{
    bool shown = false;
    WidgetTest::WhenModal([&](QWidget* modal) {
        shown = qobject_cast<TDLG_GRF_SectionToolConfig*>(modal) != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    Window->ExecuteToolButtonClick(1020);
    EXPECT_TRUE(shown);
    auto* menu = Window->findChild<QMenu*>(QStringLiteral("PUSectionTool"));
    ASSERT_NE(menu, nullptr);

    // A right click anywhere on the button opens it at the button's lower right corner.
    auto* bar = Window->ToolHost()->findChild<QToolBar*>(QStringLiteral("GRFTBOBJ1"));
    QWidget* button = bar->widgetForAction(Window->CommandAction(231));
    ASSERT_NE(button, nullptr);
    emit button->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), button->mapToGlobal(button->rect().bottomRight()));
    EXPECT_EQ(menu->actions().value(0), Window->CommandAction(1020));
    EXPECT_EQ(Window->CommandAction(1020)->text(), GetResString(1545));
    menu->close();
}

}  // namespace
