// The extras menu: the document's master cross section and site plan
// started from the window (or from the main window for a node), and the
// attribution of drawn lines through the object types' dialog.
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/basic/DLG_GRF_SectionTool.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

TGRF_MAIN::TAttributeDefinitionDialog& AttributeDialog()
{
    static TGRF_MAIN::TAttributeDefinitionDialog dialog;
    return dialog;
}

}  // namespace

// The node of the object in the panel's tree, expanded to it and selected.
void TGRF_MAIN::SelectInPanel(TY_Quarvo* Object)
{
    if (!Object) return;
    // The tree makes the nodes of an object's children when it expands:
    // from the top, each ancestor that has its node is expanded.
    QList<TY_Quarvo*> chain;
    for (TY_Quarvo* o = Object->ParentQuarvo; o; o = o->ParentQuarvo)
        chain.prepend(o);
    for (TY_Quarvo* o : chain)
        if (o->TreeViewUI_HasConnection()) o->TreeViewUI_ExpandNode(false);
    GraphicFrameHandler()->SelectObjectNode(Object);
}

void TGRF_MAIN::SetAttributeDefinitionDialog(TAttributeDefinitionDialog Dialog)
{
    AttributeDialog() = std::move(Dialog);
}

void TGRF_MAIN::CreateExtrasMenu()
{
    QToolBar* menuBar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBMenu"));
    if (!menuBar) return;
    FExtrasMenu = new QMenu(this);
    FExtrasMenu->setObjectName(QStringLiteral("PUExtras"));
    auto* button = new QToolButton(menuBar);
    button->setObjectName(QStringLiteral("TB_CmdExtras"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(FExtrasMenu);
    // After View: File, Edit, View, Extras, Arrange, Preferences.
    QAction* before = nullptr;
    const QList<QAction*> actions = menuBar->actions();
    for (int i = 0; i + 1 < actions.size(); ++i)
        if (QWidget* w = menuBar->widgetForAction(actions[i]);
            w && w->objectName() == QLatin1String("TB_CmdView"))
            before = actions[i + 1];
    if (before)
        menuBar->insertWidget(before, button);
    else
        menuBar->addWidget(button);
    FExtrasMenu->addAction(AddSafeCommand(nullptr, 908, -1, "CmdGeoProfil"));
    FExtrasMenu->addAction(AddSafeCommand(nullptr, 909, -1, "CmdLageplan"));
    FExtrasMenu->addAction(AddSafeCommand(nullptr, 910, -1, "CmdAttribute"));
    auto texts = [this, button]() {
        button->setText(GetResString(1317));
        FActions.value(908)->setText(GetResString(2382));
        FActions.value(909)->setText(GetResString(2397));
        FActions.value(910)->setText(GetResString(2745));
    };
    texts();
    // A right click on the section button offers its preferences.
    auto* sectionMenu = new QMenu(this);
    sectionMenu->setObjectName(QStringLiteral("PUSectionTool"));
    QAction* config = AddSafeCommand(nullptr, 1020, -1, "CmdToolConfig");
    sectionMenu->addAction(config);
    if (auto* obj1 = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBOBJ1")))
        if (QAction* section = FActions.value(231))
            if (QWidget* sectionButton = obj1->widgetForAction(section)) {
                sectionButton->setContextMenuPolicy(Qt::CustomContextMenu);
                // At the button's lower right corner, wherever it was clicked.
                connect(
                    sectionButton, &QWidget::customContextMenuRequested, this, [sectionMenu, sectionButton] {
                        sectionMenu->popup(sectionButton->mapToGlobal(sectionButton->rect().bottomRight()));
                    });
            }
    connect(sectionMenu, &QMenu::aboutToShow, this, [config]() { config->setText(GetResString(1545)); });
    connect(FExtrasMenu, &QMenu::aboutToShow, this, [this, texts]() {
        texts();
        SetControlStatus();
    });
}

bool TGRF_MAIN::GetToolControlStatus(qint32 Tag, bool& Enabled) const
{
    const TYGPaintForm* s = ActiveSurface();
    switch (Tag) {
    case 908:
    case 909: Enabled = s && s->YGraphic(); return true;
    case 910: Enabled = s && s->YGraphic() && AttributeDialog() != nullptr; return true;
    case 1020: Enabled = true; return true;
    default: return false;
    }
}

bool TGRF_MAIN::ExecuteToolCommand(qint32 Tag)
{
    switch (Tag) {
    case 908: StartSectionOrSitePlan(true, false); return true;
    case 909: StartSectionOrSitePlan(false, false); return true;
    case 910: DoAttribute(); return true;
    case 1020: CmdToolConfigClick(); return true;
    default: return false;
    }
}

namespace {

// The distance the line of a section made through its objects reaches past
// the first and the last, metres.
constexpr double kSectionLineBeyond = 20;

// The result objects of a node: its own when it stands for one, else its
// query's (the query run when it has not run yet).
std::vector<TYClass_YQResultObject*> NodeResultObjects(TYOM_Elementar& Node, TYClass_YQQuery*& Query)
{
    std::vector<TYClass_YQResultObject*> objects;
    Query = Node.ExecutedObjectQueryNeeded();
    if (!Query || !Query->QueryResult()) return objects;
    if (TYClass_YQResultObject* one = Node.GetQueryResultObject()) {
        objects.push_back(one);
        return objects;
    }
    TYClass_YQResultObjects* all = Query->QueryResult()->Objects();
    for (int i = 0; i < all->ObjectCount(); ++i)
        if (TYClass_YQResultObject* o = all->ObjectAt(i); o && all->ObjectTypeAt(i) == tmofot_location)
            objects.push_back(o);
    return objects;
}

}  // namespace

QWidget* TGRF_MAIN::SectionToolWindow(TQuarvoSectionToolKind Kind) const
{
    for (const std::unique_ptr<QWidget>& w : FToolWindows)
        if (auto* tool = dynamic_cast<IQuarvoSectionToolWindow*>(w.get());
            tool && tool->SectionToolKind() == Kind)
            return w.get();
    return nullptr;
}

void TGRF_MAIN::CrossSection_HandleTVChange(TY_Quarvo* Selected)
{
    auto* section =
        Selected ? QuarvoCast<TYClass_Section>(Selected->GetParentClass(TYClass_Section::QClass)) : nullptr;
    const bool objects = section && Selected == section->SectionObjects();
    const bool line = section && Selected == section->SectionPoints();
    QWidget* objectsWindow = SectionToolWindow(TQuarvoSectionToolKind::SectionObjects);
    QWidget* lineWindow = SectionToolWindow(TQuarvoSectionToolKind::SectionLine);
    auto show = [section](QWidget* Window) {
        if (!Window) return;
        dynamic_cast<IQuarvoSectionToolWindow*>(Window)->SetCurrentOwner(section);
        Window->show();
        Window->raise();
    };
    // The window that goes is hidden first: hiding lets go of the section.
    if (lineWindow && !line) lineWindow->hide();
    if (objectsWindow && !objects) objectsWindow->hide();
    if (objects) show(objectsWindow);
    if (line) show(lineWindow);
    // The site plan's objects window follows its plan's object list.
    auto* plan =
        Selected ? QuarvoCast<TYClass_SitePlan>(Selected->GetParentClass(TYClass_SitePlan::QClass)) : nullptr;
    const bool planObjects = plan && Selected == plan->SitePlanObjects();
    if (QWidget* planWindow = SectionToolWindow(TQuarvoSectionToolKind::SitePlanObjects)) {
        if (!planObjects) {
            planWindow->hide();
        } else {
            dynamic_cast<IQuarvoSectionToolWindow*>(planWindow)->SetCurrentOwner(plan);
            planWindow->show();
            planWindow->raise();
        }
    }
}

bool TGRF_MAIN::AddNodeThroughToolWindow(TQuarvoSectionToolKind Kind)
{
    QWidget* window = SectionToolWindow(Kind);
    auto* tool = dynamic_cast<IQuarvoSectionToolWindow*>(window);
    TYGPaintForm* s = ActiveSurface();
    TYClass_Graphic* doc = s ? s->YGraphic() : nullptr;
    if (!tool || !doc) return false;
    // The window is bound to the page's master section or site plan and
    // adds the method's node itself (its progress, cancel and list).
    TY_Quarvo* owner =
        Kind == TQuarvoSectionToolKind::SitePlanObjects ? doc->MasterSitePlan() : doc->MasterCross();
    if (!owner) return false;
    tool->SetCurrentOwner(owner);
    if (!tool->AddNode(YOMClass())) return true;
    // A section started from a node has no line yet: the objects give it,
    // as without the window, and the window shows it.
    if (auto* section = dynamic_cast<TYClass_Section*>(owner);
        section && section->SectionPoints()->Count() < 2) {
        section->LineThroughObjects(kSectionLineBeyond);
        section->SectionObjectsChanged(socfl_RecalcAllObjects);
        tool->SetCurrentOwner(owner);
    }
    RefreshPropsTree();
    s->FullScreenRedraw();
    return true;
}

bool TGRF_MAIN::AddNodeToSection(TYOM_Elementar* Node)
{
    TYGPaintForm* s = ActiveSurface();
    TYClass_Graphic* doc = s ? s->YGraphic() : nullptr;
    auto* section = doc ? dynamic_cast<TYClass_Section*>(doc->MasterCross()) : nullptr;
    if (!section || !Node) return false;
    TYClass_YQQuery* query = nullptr;
    const std::vector<TYClass_YQResultObject*> objects = NodeResultObjects(*Node, query);
    if (!query) return false;
    int added = 0;
    {
        TQuarvoActionScope progress(true, 1319, qint32(objects.size()), ydaOpt_AllowCancel);
        for (TYClass_YQResultObject* o : objects) {
            if (QuarvoActionCancelled()) break;
            QuarvoActionTxtInc(o->VisName());
            if (section->AddQueryResult(*query, *o)) ++added;
        }
    }
    if (added == 0) return false;
    // No line tool window draws the line here: the objects give it.
    section->LineThroughObjects(kSectionLineBeyond);
    section->SectionObjectsChanged(socfl_RecalcAllObjects);
    RefreshPropsTree();
    s->FullScreenRedraw();
    return true;
}

bool TGRF_MAIN::AddNodeToSitePlan(TYOM_Elementar* Node)
{
    TYGPaintForm* s = ActiveSurface();
    TYClass_Graphic* doc = s ? s->YGraphic() : nullptr;
    auto* plan = doc ? dynamic_cast<TYClass_SitePlan*>(doc->MasterSitePlan()) : nullptr;
    if (!plan || !Node) return false;
    TYClass_YQQuery* query = nullptr;
    const std::vector<TYClass_YQResultObject*> objects = NodeResultObjects(*Node, query);
    if (!query) return false;
    const bool hadObjects = plan->SitePlanObjects()->Count() > 0;
    int added = 0;
    {
        TQuarvoActionScope progress(true, 2397, qint32(objects.size()), ydaOpt_AllowCancel);
        for (TYClass_YQResultObject* o : objects) {
            if (QuarvoActionCancelled()) break;
            QuarvoActionTxtInc(o->VisName());
            if (plan->ReturnBrg(o->PRJID(), o->LocationID())) continue;
            const TYClass_ProjectParams* params =
                query->QueryResult()->Projects()->FindProjectParams(o->PRJID());
            if (params && plan->AddSitePlanObject(*params, o->LocationID())) ++added;
        }
    }
    if (added == 0) return false;
    plan->SitePlanObjects()->HandleObjectsChange();
    if (!hadObjects || plan->SitePlanParams()->AutoFrame()) plan->SetFrameToObjectMax();
    plan->CheckSitePlanObjects(sitecfl_AddObjects);
    RefreshPropsTree();
    s->FullScreenRedraw();
    return true;
}

void TGRF_MAIN::DoGeoProfil()
{
    StartSectionOrSitePlan(true, true);
}

void TGRF_MAIN::DoLageplan()
{
    StartSectionOrSitePlan(false, true);
}

void TGRF_MAIN::StartSectionOrSitePlan(bool Section, bool CallFromYOM)
{
    // A section or site plan is detail work.
    QuickView_DetailViewNeeded();
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()) return;
    // A layout of a list keeps its page: the work goes to a new page right
    // of it.
    if (page->GRFWin()->IsLayoutListPage()) {
        DoFileNew(true);
        page = GetActGRFPage();
    }
    TYGPaintForm* s = page->GRFWin();
    TYClass_Graphic* doc = s->YGraphic();
    if (!doc) return;
    Props_Show();
    CheckPropsElement();
    if (Section) {
        auto* section = dynamic_cast<TYClass_Section*>(doc->MasterCross());
        if (!section) return;
        if (section->WorkStarted) {
            SelectInPanel(section);
        } else {
            section->SectionStart();
            SelectInPanel(section->SectionObjects());
            if (CallFromYOM) QCoreApplication::postEvent(this, new TGrfSurfaceEvent(35, 0));
        }
    } else {
        auto* plan = dynamic_cast<TYClass_SitePlan*>(doc->MasterSitePlan());
        if (!plan) return;
        if (plan->WorkStarted) {
            SelectInPanel(plan);
        } else {
            plan->SitePlanStartStop();
            SelectInPanel(plan->SitePlanObjects());
            if (CallFromYOM) QCoreApplication::postEvent(this, new TGrfSurfaceEvent(37, 0));
        }
    }
    s->FullScreenRedraw();
    SetControlStatus();
    SetControlText();
}

bool TGRF_MAIN::CrossSection_CanShowMethod()
{
    const TYGPaintForm* s = ActiveSurface();
    const auto* section =
        s && s->YGraphic() ? dynamic_cast<const TYClass_Section*>(s->YGraphic()->MasterCross()) : nullptr;
    if (!section) return true;
    return !section->WorkStarted && section->SectionObjects()->Count() == 0;
}

void TGRF_MAIN::DoAttribute()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || !s->YGraphic() || !AttributeDialog()) return;
    ResetToPointerMode();
    QString descriptor = s->YGraphic()->GraphicAttributes()->ObjectTypeDescription()->Descriptor();
    if (!AttributeDialog()(descriptor)) return;
    s->YGraphic()->ATTRIBUTES_ChangeLTPDescriptor(descriptor);
}

void TGRF_MAIN::CmdToolConfigClick()
{
    ShowSectionToolConfigDlg(mapToGlobal(rect().center()));
}
