/*
 * Runs the tool window in which the objects of one site plan are shown, picked, added and removed,
 * and in which its meridian, hemisphere, factor and map limits are edited. The bound plan holds
 * the data: handlers write to it through the SitePlanTool functions, then read it back into the
 * controls. The list's selection is the one selection there is; map clicks and rubber bands set
 * it, and the map's paint callback reads it. FInSetup mutes handlers while controls are filled by
 * code. FAddingNode marks a running add, during which pending events are handled, so drops, map
 * tools and deletion are refused until it ends.
 */
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/GrfSectionNodes.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/tools/section/SectionToolSupport.h"
#include "ui/logs/tools/section/SitePlanToolModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Measured in widget pixels between press and release. A drag that stays within this distance on
// both axes counts as a click, not as a band.
constexpr int kPlanBandMinimum = 10;
constexpr int kSitePlanToolHeight = 700;
// Holds the object's address as a quintptr. It serves as a key for comparing and is not turned
// back into a pointer.
constexpr int kPlanObjectRole = Qt::UserRole + 1;
// Holds the object's position in the plan's collection, which settles the order of entries with
// equal names.
constexpr int kPlanOrderRole = Qt::UserRole + 2;

QToolButton* SitePlanToolButton(QWidget* Parent, const char* Name, int Glyph, const QString& Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setIcon(QuarvoGlyphPairIcon(Glyph));
    b->setToolTip(Hint);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

// Formats with the default locale's decimal sign but without group separators: 4500123.5 with
// Count 3 gives "4500123.500" under an English locale and "4500123,500" under a German one.
QString PlanDecimals(double Value, int Count)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'f', Count);
}

class TSitePlanListItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Equal names fall back to the collection order, so the sequence stays the same on each
    // refill: two entries with the same text and orders 3 and 7 stay in that order.
    bool operator<(const QListWidgetItem& Other) const override
    {
        const int c = QString::localeAwareCompare(text(), Other.text());
        if (c != 0) return c < 0;
        return data(kPlanOrderRole).toInt() < Other.data(kPlanOrderRole).toInt();
    }
};

// Common set-up for the numeric edits. No range is set here; callers that need one, such as
// EDCFact and EDR, set it afterwards.
TQuarvoSpinEdit* LimitEdit(QWidget* Parent, const char* Name, int Decimals, double Step)
{
    auto* e = new TQuarvoSpinEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->SetSpinValueType(vtFloat);
    e->SetFloatDecimals(Decimals);
    e->SetIncrement(Step);
    e->SetUseAutoSpinIncrement(true);
    // The limit is put on the inner line edit, which is looked up as a child; without one, the
    // length stays as it was.
    if (auto* line = e->findChild<QLineEdit*>()) line->setMaxLength(20);
    return e;
}

}  // namespace

// Qt::Tool makes this a window of its own although it has a parent. The parent still owns it and
// is the target of the messages ChangeTool posts.
TTool_SitePlan_Objects::TTool_SitePlan_Objects(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Tool_SitePlan_Objects"));
    setWindowTitle(GetResStringColon(2397) + QLatin1Char(' ') + GetResString(1408));
    resize(kSectionToolWidth, kSitePlanToolHeight);
    setMinimumSize(kSectionToolWidth, kSitePlanToolHeight);

    auto* top = new QVBoxLayout(this);
    auto* caption = new QLabel(GetResString(1439), this);
    caption->setObjectName(QStringLiteral("ST1LBCaption"));
    caption->setWordWrap(true);
    top->addWidget(caption);
    auto* c2 = new QLabel(GetResString(4289), this);
    c2->setObjectName(QStringLiteral("C2"));
    c2->setWordWrap(true);
    top->addWidget(c2);

    auto* tools = new QHBoxLayout;
    FTools = new QButtonGroup(this);
    FTools->setExclusive(true);
    struct TToolDef {
        TSectionMapToolType Tool;
        const char* Name;
        int Glyph;
        QString Hint;
    };
    const TToolDef defs[] = {{Zeiger, "ST1SpeedZeiger", 37, GetResString(1389)},
                             {ZoomIn, "ST1SpeedZoomIn", 24, SectionZoomHint(1382)},
                             {ZoomOut, "ST1SpeedZoomOut", 25, SectionZoomHint(1383)},
                             {Pan, "ST1SpeedPan", 26, GetResString(2876)}};
    for (const TToolDef& d : defs) {
        QToolButton* b = SitePlanToolButton(this, d.Name, d.Glyph, d.Hint);
        b->setCheckable(true);
        // The button id is the enum value itself, so the idClicked handler can cast it straight
        // back to a tool. Reordering the table is therefore harmless.
        FTools->addButton(b, int(d.Tool));
        tools->addWidget(b);
    }
    // A one-time action rather than a mode: it is not checkable and stays out of the exclusive
    // group.
    ST1SpeedPage = SitePlanToolButton(this, "ST1SpeedPage", 27, GetResString(1393));
    tools->addWidget(ST1SpeedPage);
    tools->addSpacing(16);
    BTScales = SitePlanToolButton(this, "BTScales", 154,
                                  GetResString(1120) + QStringLiteral(" / ") + GetResString(1256));
    BTScenes = SitePlanToolButton(this, "BTScenes", 156, GetResString(3654));
    BTHelp = SitePlanToolButton(this, "BTHelp", 20, GetResString(3005));
    for (QToolButton* b : {BTScales, BTScenes, BTHelp})
        tools->addWidget(b);
    tools->addStretch(1);
    top->addLayout(tools);

    auto* body = new QHBoxLayout;
    FMap = new TSectionOverviewMap(this);
    FMap->setObjectName(QStringLiteral("ST1Map"));
    body->addWidget(FMap, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(GetResStringColon(1322), this));
    ST1LBLocs = new QListWidget(this);
    ST1LBLocs->setObjectName(QStringLiteral("ST1LBLocs"));
    ST1LBLocs->setSelectionMode(QAbstractItemView::MultiSelection);
    // With sorting on, a row number says nothing about the object's index in the plan. Code that
    // goes between the two must use ItemOf and ObjectOf.
    ST1LBLocs->setSortingEnabled(true);
    ST1LBLocs->setAcceptDrops(true);
    ST1LBLocs->setDragDropMode(QAbstractItemView::DropOnly);
    // Drag events of an item view arrive at its viewport, not at the list itself, so eventFilter
    // has to watch the viewport.
    ST1LBLocs->viewport()->installEventFilter(this);
    ST1LBLocs->setMinimumWidth(260);
    side->addWidget(ST1LBLocs, 1);
    ST1BTDelete = new QPushButton(GetResString(1324), this);
    ST1BTDelete->setObjectName(QStringLiteral("ST1BTDelete"));
    side->addWidget(ST1BTDelete);
    // Adds a caption and value row to the side column and stores the value label in the member
    // passed by reference.
    auto value = [&](const QString& Name, QLabel*& Target, const char* ObjectName) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(Name, this));
        Target = new QLabel(this);
        Target->setObjectName(QString::fromLatin1(ObjectName));
        row->addWidget(Target, 1);
        side->addLayout(row);
    };
    value(QStringLiteral("X:"), ST1LBX, "ST1LBX");
    value(QStringLiteral("Y:"), ST1LBY, "ST1LBY");

    auto* meridian = new QGroupBox(GetResString(1325), this);
    meridian->setObjectName(QStringLiteral("ST1RGMeridian"));
    auto* m = new QHBoxLayout(meridian);
    ST1RGMeridian = new QButtonGroup(this);
    // The position in this array becomes the button id, 0 to 4. SitePlanItemOfMeridian and
    // SitePlanMeridianOfItem work with these ids, so the order here has to agree with them.
    const QString items[] = {GetResString(1326), QStringLiteral("6°"), QStringLiteral("9°"),
                             QStringLiteral("12°"), QStringLiteral("15°")};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(items[i], meridian);
        ST1RGMeridian->addButton(r, i);
        m->addWidget(r);
    }
    side->addWidget(meridian);
    ST1_CBSued = new QCheckBox(GetResString(1587), this);
    ST1_CBSued->setObjectName(QStringLiteral("ST1_CBSued"));
    side->addWidget(ST1_CBSued);

    auto* factor = new QGroupBox(GetResString(3522), this);
    factor->setObjectName(QStringLiteral("GBFactor"));
    auto* f = new QVBoxLayout(factor);
    EDCFact = LimitEdit(factor, "EDCFact", 8, 1.0);
    // LimitEdit switched this on; here the step stays at the fixed 1.0 instead.
    EDCFact->SetUseAutoSpinIncrement(false);
    // The minimum is one unit in the eighth and last decimal shown, which keeps zero out of the
    // edit's range.
    EDCFact->SetMinValue(1e-8);
    EDCFact->SetMaxValue(1e7);
    f->addWidget(EDCFact);
    side->addWidget(factor);

    auto* coords = new QGroupBox(GetResString(1450), this);
    coords->setObjectName(QStringLiteral("GBCoords"));
    auto* g = new QGridLayout(coords);
    RBUser = new QRadioButton(GetResString(1219), coords);
    RBUser->setObjectName(QStringLiteral("RBUser"));
    RBAuto = new QRadioButton(GetResString(1038), coords);
    RBAuto->setObjectName(QStringLiteral("RBAuto"));
    g->addWidget(RBUser, 0, 0);
    g->addWidget(RBAuto, 0, 1);
    REX1 = LimitEdit(coords, "REX1", 3, 100);
    REY1 = LimitEdit(coords, "REY1", 3, 100);
    REX2 = LimitEdit(coords, "REX2", 3, 100);
    REY2 = LimitEdit(coords, "REY2", 3, 100);
    g->addWidget(new QLabel(GetResString(5934) + QStringLiteral(" X:"), coords), 1, 0);
    g->addWidget(REX1, 1, 1);
    g->addWidget(new QLabel(GetResString(5934) + QStringLiteral(" Y:"), coords), 2, 0);
    g->addWidget(REY1, 2, 1);
    g->addWidget(new QLabel(GetResString(4082) + QStringLiteral(" X:"), coords), 3, 0);
    g->addWidget(REX2, 3, 1);
    g->addWidget(new QLabel(GetResString(4082) + QStringLiteral(" Y:"), coords), 4, 0);
    g->addWidget(REY2, 4, 1);
    BTSetMax = new QPushButton(GetResString(1451), coords);
    BTSetMax->setObjectName(QStringLiteral("BTSetMax"));
    g->addWidget(BTSetMax, 5, 0, 1, 2);
    CBR = new QCheckBox(GetResString(1452), coords);
    CBR->setObjectName(QStringLiteral("CBR"));
    g->addWidget(CBR, 6, 0);
    // Rounding has its own range from 0 upwards, unlike the four limit edits, which get no range
    // here.
    EDR = LimitEdit(coords, "EDR", 2, 10);
    EDR->SetMinValue(0);
    EDR->SetMaxValue(100000000);
    g->addWidget(EDR, 6, 1);
    side->addWidget(coords);
    body->addLayout(side);
    top->addLayout(body, 1);

    connect(FTools, &QButtonGroup::idClicked, this, [this](int Id) {
        if (!FAddingNode) FMap->SetTool(TSectionMapToolType(Id));
    });
    connect(ST1SpeedPage, &QToolButton::clicked, this, [this] {
        if (FCurrentSitePlan && !FAddingNode) FMap->ShowAll();
    });
    connect(BTScales, &QToolButton::clicked, this, [this] { ChangeTool(1); });
    connect(BTScenes, &QToolButton::clicked, this, [this] { ChangeTool(2); });
    connect(BTHelp, &QToolButton::clicked, this, [] { ShowHelpTopic(7434); });
    connect(ST1BTDelete, &QPushButton::clicked, this, [this] { ST1BTDeleteClick(); });
    // Here and for the buttons below, the clicked signals are used because setChecked() does not
    // emit them. Filling the controls from the plan thus cannot write back into it.
    connect(ST1_CBSued, &QCheckBox::clicked, this, [this] { ST1_CBSuedClick(); });
    connect(ST1RGMeridian, &QButtonGroup::idClicked, this, [this](int Id) { ST1RGMeridianClick(Id); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { ChooseAutoFrame(); });
    connect(RBAuto, &QRadioButton::clicked, this, [this] { ChooseAutoFrame(); });
    connect(BTSetMax, &QPushButton::clicked, this, [this] { BTSetMaxClick(); });
    connect(CBR, &QCheckBox::clicked, this, [this] { OnFrameCoordsChanged(CBR); });
    // editingFinished comes when the input is completed, not on each key, so a half-typed number
    // is not parsed. The edit itself is passed along because OnFrameCoordsChanged picks the field
    // by sender.
    for (TQuarvoSpinEdit* e : {EDCFact, REX1, REY1, REX2, REY2, EDR})
        if (auto* line = e->findChild<QLineEdit*>())
            connect(line, &QLineEdit::editingFinished, this, [this, e] { OnFrameCoordsChanged(e); });
    // FillList clears and rebuilds the list, which changes the selection several times. FInSetup
    // skips those steps, so code that fills the list has to call ShowValues and CheckDeleteButton
    // itself.
    connect(ST1LBLocs, &QListWidget::itemSelectionChanged, this, [this] {
        if (FInSetup) return;
        FMap->Area()->update();
        ShowValues();
        CheckDeleteButton();
    });
    FMap->OnPress = [this](QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers) {
        RunSectionToolHandler([&] { MapPress(Client, Button); });
    };
    FMap->OnMove = [this](QPoint Client, Qt::MouseButtons Buttons) { MapMove(Client, Buttons); };
    FMap->OnRelease = [this](QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) {
        RunSectionToolHandler([&] { MapRelease(Client, Button, Modifiers); });
    };
    // The map and the list share CheckDragOver and DropNode, so both accept the same nodes.
    FMap->OnDragOver = [this](const QMimeData* Data, QObject* Source) { return CheckDragOver(Data, Source); };
    FMap->OnDrop = [this](const QMimeData* Data, QObject* Source) { DropNode(Data, Source); };
    FMap->SetTool(Zeiger);
    // setChecked does not emit idClicked, so the map's tool and the pressed button have to be set
    // separately.
    if (QAbstractButton* b = FTools->button(int(Zeiger))) b->setChecked(true);
    // Comes last because it touches the map, the list and nearly every control created above; it
    // puts the window into its disabled state without a plan.
    Unbind();
}

TTool_SitePlan_Objects::~TTool_SitePlan_Objects() = default;

// The result of the cast is passed on as it is; a null result unbinds the window.
void TTool_SitePlan_Objects::SetCurrentOwner(TY_Quarvo* Owner)
{
    SetCurrentSitePlan(SitePlanToolCast(Owner));
}

// Binds the window to Plan, or unbinds it for null. The plan is not owned, and the map callbacks
// set below keep its raw pointer, so it has to stay alive until another plan is bound or Unbind
// runs.
void TTool_SitePlan_Objects::SetCurrentSitePlan(TYClass_SitePlan* Plan)
{
    if (!Plan) {
        Unbind();
        return;
    }
    // The old value is put back rather than false, so that a fill called from within another fill
    // does not end the outer one's muting. The same pattern is used throughout.
    const bool old = FInSetup;
    FInSetup = true;
    // Set before the fill methods run, since they read the plan from this member and FillMeridian
    // does so without a null test.
    FCurrentSitePlan = Plan;
    RestoreToolPlacement(*this, SitePlanToolScreenRect(*Plan));
    EDCFact->SetValue(SitePlanToolRead(*Plan).CoordFactor);
    FillMeridian();
    FillLimits();
    TOverviewMapOwner owner;
    owner.HasObjects = [Plan] { return SitePlanToolHasObjects(*Plan); };
    // Called for each paint, so it takes the list's selection as it is at that moment; a changed
    // selection needs no more than an update of the map area.
    owner.Paint = [this, Plan](QPainter& Painter, QSize Box, qint32 VX, qint32 VY) {
        // The plan draws the selection by index of its collection.
        QSet<int> selected;
        // Rows are sorted by name, so the index has to be looked up. With a collection of "B", "A"
        // and the row "A" selected, the set gets 1, although "A" is the first row.
        const std::vector<TYClass_SitePlanObject*> all = SitePlanToolObjects(*Plan)->Objects();
        for (const TYClass_SitePlanObject* o : SelectedObjects())
            if (auto at = std::find(all.begin(), all.end(), o); at != all.end())
                selected.insert(int(at - all.begin()));
        try {
            SitePlanToolPaint(*Plan, Painter, Box, VX, VY, selected);
        } catch (...) {
            // A paint that fails leaves the box as far as it got.
        }
    };
    // Any action other than YLOT_ZoomIn reaches the plan as false.
    owner.Zoom = [Plan](quint16 Action, QPoint MapPoint, TSectionMapScroll& H, TSectionMapScroll& V) {
        SitePlanToolZoom(*Plan, Action == YLOT_ZoomIn, MapPoint, H.Position, H.Maximum, V.Position,
                         V.Maximum);
    };
    owner.SetFactor = [Plan](qint32 Factor) { SitePlanToolSetFactor(*Plan, Factor); };
    FMap->SetOwner(std::move(owner));
    // Brings back the scroll positions that hideEvent stored in the plan.
    FMap->HorSB()->setValue(SitePlanToolScrollX(*Plan));
    FMap->VerSB()->setValue(SitePlanToolScrollY(*Plan));
    FillList();
    FInSetup = old;
    // The selection handler was muted while the list was filled, so the values and the delete
    // button are brought up to date here.
    ShowValues();
    CheckDeleteButton();
    // The limit and rounding controls are missing from this list on purpose: FillLimits has
    // already enabled or disabled them according to the plan's own flags.
    for (QWidget* w : std::initializer_list<QWidget*>{ST1SpeedPage, BTScales, BTScenes, ST1_CBSued, EDCFact,
                                                      RBUser, RBAuto})
        w->setEnabled(true);
    for (QAbstractButton* b : ST1RGMeridian->buttons())
        b->setEnabled(true);
}

// Drops the plan and leaves an empty, disabled window. It can be called when nothing is bound, as
// the constructor does.
void TTool_SitePlan_Objects::Unbind()
{
    // Cleared first, so that everything called below already sees no plan: ObjectOf then returns
    // null and the delete button goes off.
    FCurrentSitePlan = nullptr;
    FMap->ClearOwner();
    const bool old = FInSetup;
    FInSetup = true;
    ST1LBLocs->clear();
    FInSetup = old;
    ShowValues();
    CheckDeleteButton();
    // Disables more than SetCurrentSitePlan enables, because the limit and rounding controls get
    // their state back through FillLimits.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ST1SpeedPage, BTScales, BTScenes, ST1_CBSued, EDCFact, RBUser,
                                         RBAuto, REX1, REY1, REX2, REY2, BTSetMax, CBR, EDR})
        w->setEnabled(false);
    for (QAbstractButton* b : ST1RGMeridian->buttons())
        b->setEnabled(false);
}

void TTool_SitePlan_Objects::hideEvent(QHideEvent* Event)
{
    // An add is still on the call stack when its event handling hides the window. It is only told
    // to stop; AddQueryObjects then does the Unbind that is skipped below.
    if (FAddingNode) FCancelAdding = true;
    if (FCurrentSitePlan) {
        // Placement and scroll positions go into the plan for its next binding. This must precede
        // Unbind, which drops the plan pointer.
        SitePlanToolScreenRect(*FCurrentSitePlan) = geometry();
        SitePlanToolScrollX(*FCurrentSitePlan) = FMap->HorSB()->value();
        SitePlanToolScrollY(*FCurrentSitePlan) = FMap->VerSB()->value();
        if (!FAddingNode) Unbind();
    }
    QWidget::hideEvent(Event);
}

// Fits the whole plan into the map again when the window is maximised, minimised or restored.
void TTool_SitePlan_Objects::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::WindowStateChange && FCurrentSitePlan && !FAddingNode) FMap->ShowAll();
    QWidget::changeEvent(Event);
}

// Returns true for a drag event that was handled, which keeps it from the list's own drop code.
// Other events go on as usual.
bool TTool_SitePlan_Objects::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ST1LBLocs->viewport() &&
        HandleToolListDrag(
            Event, [this](const QMimeData* Data, QObject* Source) { return CheckDragOver(Data, Source); },
            [this](const QMimeData* Data, QObject* Source) { DropNode(Data, Source); }))
        return true;
    return QWidget::eventFilter(Watched, Event);
}

// Target is 1 from BTScales and 2 from BTScenes. The switch is left to the parent, which gets it
// as a posted message.
void TTool_SitePlan_Objects::ChangeTool(int Target)
{
    if (!FCurrentSitePlan || FAddingNode) return;
    PostGrfSurfaceMessage(parentWidget(), 38, Target);
}

void TTool_SitePlan_Objects::Repaint()
{
    // update() only schedules a paint, so several calls within one handler end in a single redraw.
    FMap->Area()->update();
}

// ---- Adding ---------------------------------------------------------------------------------------

bool TTool_SitePlan_Objects::CheckDragOver(const QMimeData* Data, QObject* Source) const
{
    // Asked while a drag hovers and once more on the drop. A running add refuses both, since its
    // event handling could otherwise start a second add inside the first.
    if (!FCurrentSitePlan || FAddingNode) return false;
    return GrfNodeGivesSectionObjects(GrfDraggedNode(Data, Source));
}

void TTool_SitePlan_Objects::DropNode(const QMimeData* Data, QObject* Source)
{
    // Tested again because the plan or the adding state may have changed since the last hover.
    if (!CheckDragOver(Data, Source)) return;
    TYOM_Elementar* node = GrfDraggedNode(Data, Source);
    RunSectionToolHandler([&] { AddNode(node); });
}

// Resolves the node to its query and result objects and passes them on. Without a query nothing is
// added. The result tells whether at least one object was added.
bool TTool_SitePlan_Objects::AddNode(TYOM_Elementar* Node)
{
    if (!FCurrentSitePlan || !Node || FAddingNode) return false;
    TYClass_YQQuery* query = nullptr;
    bool single = false;
    const std::vector<TYClass_YQResultObject*> objects = GrfNodeResultObjects(*Node, query, single);
    if (!query) return false;
    return AddQueryObjects(*query, objects, single);
}

// Adds the objects to the bound plan with a progress display that can be cancelled. Events are
// handled in between, so the user may hide the window or another plan may be bound before this
// returns; the checks below deal with both.
bool TTool_SitePlan_Objects::AddQueryObjects(const TYClass_YQQuery& Query,
                                             const std::vector<TYClass_YQResultObject*>& Objects, bool Single)
{
    // Kept as a local copy so that a later comparison with FCurrentSitePlan shows whether the
    // binding changed during the add.
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (!plan || FAddingNode) return false;
    FAddingNode = true;
    FCancelAdding = false;
    // Resets both flags on every way out, exceptions included. If FAddingNode stayed set, the
    // window would refuse further drops and deletions.
    struct TDone {
        TTool_SitePlan_Objects* W;
        ~TDone()
        {
            W->FAddingNode = false;
            W->FCancelAdding = false;
        }
    } done{this};
    int added = 0;
    // Fills the controls only if something was added and the same plan is still bound; otherwise
    // the list would be rebuilt for nothing or for another plan.
    auto refresh = [&] {
        if (added == 0 || FCurrentSitePlan != plan) return;
        FillLimits();
        FillList();
        Repaint();
        ShowValues();
        CheckDeleteButton();
    };
    try {
        // The scope object ends with the try block, so the progress display is finished before the
        // window is raised and filled below.
        TQuarvoActionScope progress(!Single, 2397, qint32(Objects.size()),
                                    ydaOpt_AllowCancel | ydaOpt_StayOnTop);
        added = SitePlanToolAddResults(*plan, Query, Objects, [&](const TYClass_YQResultObject& O) {
            if (FCancelAdding || QuarvoActionCancelled() || FCurrentSitePlan != plan) return false;
            if (!Single) {
                // Reporting the name lets pending events run, which is why the cancel flags are
                // tested both before and after it. A single object skips this step.
                QuarvoActionTxtInc(O.VisName());
                // Pending events ran: a hidden window or a cancel stops here.
                if (FCancelAdding || QuarvoActionCancelled()) return false;
            }
            return true;
        });
    } catch (...) {
        refresh();
        throw;
    }
    // The window was hidden during the add, and hideEvent left the unbinding to this place. The
    // window is not raised again, but objects already added still count in the result.
    if (FCancelAdding) {
        Unbind();
        return added > 0;
    }
    raise();
    activateWindow();
    refresh();
    return added > 0;
}

// ---- Map ------------------------------------------------------------------------------------------

void TTool_SitePlan_Objects::MapPress(QPoint Client, Qt::MouseButton Button)
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (!plan || Button != Qt::LeftButton || FMap->Tool() != Zeiger || FAddingNode) return;
    // Set only for a left press with the Zeiger tool on a bound plan. MapMove and MapRelease do
    // nothing without it, so the other tools never draw a selection band.
    MouseLButtonDown = true;
    // The search below works in map coordinates, so the plan is prepared for the present size of
    // the map area first.
    SitePlanToolPrepareMap(*plan, FMap->Area()->size());
    int index = -1;
    // A hit is added to the selection and nothing is deselected, so successive clicks collect
    // objects. A real band without Shift starts afresh.
    if (TYClass_SitePlanObject* hit =
            SitePlanToolObjects(*plan)->FirstInRect(FMap->ClientToMap(Client), kSectionHitHalfWidth, index)) {
        // The entry that carries the object: the list sorts by name, the
        // collection by easting.
        if (QListWidgetItem* item = ItemOf(hit)) item->setSelected(true);
        Repaint();
        ShowValues();
    }
}

void TTool_SitePlan_Objects::MapMove(QPoint Client, Qt::MouseButtons Buttons)
{
    // Needs both the flag from MapPress and a button still held, so a plain hover draws no band.
    if (!MouseLButtonDown || !(Buttons & Qt::LeftButton)) return;
    FMap->SetRubberBand(QRect(FMap->MousePosDown(), Client));
}

void TTool_SitePlan_Objects::MapRelease(QPoint Client, Qt::MouseButton Button,
                                        Qt::KeyboardModifiers Modifiers)
{
    if (Button != Qt::LeftButton || !MouseLButtonDown) return;
    // Flag and band are cleared before selecting, so neither is left behind when the drag turns
    // out too small.
    MouseLButtonDown = false;
    FMap->SetRubberBand(std::nullopt);
    SelectObjectsInRectangle(FMap->MousePosDown(), Client, Modifiers & Qt::ShiftModifier);
}

// Selects the objects whose map position lies between two corners given in widget pixels. With
// AddToSelection the present selection is kept.
void TTool_SitePlan_Objects::SelectObjectsInRectangle(QPoint Corner1, QPoint Corner2, bool AddToSelection)
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (!plan) return;
    // Both sides must be small to be ignored: from (100,100) to (110,104) the distances 10 and 4
    // stop here, while (111,104) goes on because 11 exceeds the minimum.
    if (std::abs(Corner1.x() - Corner2.x()) <= kPlanBandMinimum &&
        std::abs(Corner1.y() - Corner2.y()) <= kPlanBandMinimum)
        return;
    // Placed after the size test; otherwise the release of a plain click would clear what MapPress
    // has just selected.
    if (!AddToSelection) UnSelectObjects();
    SitePlanToolPrepareMap(*plan, FMap->Area()->size());
    const QPoint a = FMap->ClientToMap(Corner1);
    const QPoint b = FMap->ClientToMap(Corner2);
    // Orders the corners so that the band works in whichever direction it was drawn.
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    QListWidgetItem* first = nullptr;
    for (const TYClass_SitePlanObject* o : SitePlanToolObjects(*plan)->Objects()) {
        // Left and top belong to the band, right and bottom do not. With left 200 and right 300,
        // an object at 200 is taken and one at 300 is not; if left equals right, nothing is.
        if (o->MapPapX < left || o->MapPapX >= right || o->MapPapY < top || o->MapPapY >= bottom) continue;
        if (QListWidgetItem* item = ItemOf(o)) {
            item->setSelected(true);
            if (!first) first = item;
        }
    }
    // This is the first match in the collection's order, which need not be the topmost selected
    // row.
    if (first) ST1LBLocs->scrollToItem(first);
    Repaint();
    ShowValues();
}

void TTool_SitePlan_Objects::UnSelectObjects()
{
    ST1LBLocs->clearSelection();
    Repaint();
}

// ---- List -----------------------------------------------------------------------------------------

QListWidgetItem* TTool_SitePlan_Objects::ItemOf(const TYClass_SitePlanObject* Object) const
{
    // Compares addresses row by row and gives null if the object has no entry, so callers have to
    // test the result.
    for (int i = 0; i < ST1LBLocs->count(); ++i)
        if (ST1LBLocs->item(i)->data(kPlanObjectRole).value<quintptr>() == quintptr(Object))
            return ST1LBLocs->item(i);
    return nullptr;
}

// Finds the entry's object by comparing the stored address with the plan's present objects. The
// address is not dereferenced, so an entry whose object has left the collection gives null instead
// of a stale pointer.
TYClass_SitePlanObject* TTool_SitePlan_Objects::ObjectOf(const QListWidgetItem* Item) const
{
    if (!FCurrentSitePlan || !Item) return nullptr;
    const quintptr address = Item->data(kPlanObjectRole).value<quintptr>();
    for (TYClass_SitePlanObject* o : SitePlanToolObjects(*FCurrentSitePlan)->Objects())
        if (quintptr(o) == address) return o;
    return nullptr;
}

// Returns the objects in row order, so front() belongs to the topmost selected row. Entries
// without a present object are left out.
std::vector<TYClass_SitePlanObject*> TTool_SitePlan_Objects::SelectedObjects() const
{
    std::vector<TYClass_SitePlanObject*> objects;
    for (int i = 0; i < ST1LBLocs->count(); ++i)
        if (ST1LBLocs->item(i)->isSelected())
            if (TYClass_SitePlanObject* o = ObjectOf(ST1LBLocs->item(i))) objects.push_back(o);
    return objects;
}

void TTool_SitePlan_Objects::FillList()
{
    const bool old = FInSetup;
    FInSetup = true;
    // The selection is noted by address before the list is cleared, and set again on the new
    // entries. Objects that are no longer in the plan drop out by themselves.
    QSet<quintptr> selected;
    for (const TYClass_SitePlanObject* o : SelectedObjects())
        selected.insert(quintptr(o));
    ST1LBLocs->clear();
    if (FCurrentSitePlan) {
        int order = 0;
        for (const TYClass_SitePlanObject* o : SitePlanToolObjects(*FCurrentSitePlan)->Objects()) {
            auto* item = new TSitePlanListItem(o->LongName());
            // Both roles are set before addItem, because a sorted list places the entry on
            // insertion and operator< reads the order role for equal names.
            item->setData(kPlanObjectRole, QVariant::fromValue(quintptr(o)));
            item->setData(kPlanOrderRole, order++);
            ST1LBLocs->addItem(item);
            // Has to follow addItem: an item that is not in a list cannot be selected.
            item->setSelected(selected.contains(quintptr(o)));
        }
    }
    FInSetup = old;
}

// Shows the coordinates of one object. With several selected it is the topmost selected row; with
// none, both labels are emptied.
void TTool_SitePlan_Objects::ShowValues()
{
    const std::vector<TYClass_SitePlanObject*> selected = SelectedObjects();
    if (selected.empty()) {
        ST1LBX->clear();
        ST1LBY->clear();
        return;
    }
    const TYClass_SitePlanObject* o = selected.front();
    // The calculated value follows in brackets: 12.5 and 25 appear as "12.50000 (25.00000)" where
    // the locale uses a decimal point.
    ST1LBX->setText(PlanDecimals(o->XCoord(), 5) + QStringLiteral(" (") + PlanDecimals(o->XCalcCoord(), 5) +
                    QLatin1Char(')'));
    ST1LBY->setText(PlanDecimals(o->YCoord(), 5) + QStringLiteral(" (") + PlanDecimals(o->YCalcCoord(), 5) +
                    QLatin1Char(')'));
}

void TTool_SitePlan_Objects::CheckDeleteButton()
{
    ST1BTDelete->setEnabled(FCurrentSitePlan && !ST1LBLocs->selectedItems().isEmpty());
}

void TTool_SitePlan_Objects::ST1BTDeleteClick()
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (!plan || FAddingNode) return;
    const std::vector<TYClass_SitePlanObject*> selected = SelectedObjects();
    if (selected.empty()) return;
    // Removing takes the objects' elements off the page: asked first, No preselected.
    if (AskMessageDlgRes(6245, 1324, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    RunSectionToolHandler([&] {
        // The list is rebuilt right after the removal, so its rows match the collection again
        // before ShowValues looks up the selection.
        const bool removed = SitePlanToolRemove(*plan, selected);
        FillList();
        if (removed) FillLimits();
        Repaint();
        ShowValues();
        CheckDeleteButton();
    });
}

// ---- Meridian, hemisphere, limits -----------------------------------------------------------------

void TTool_SitePlan_Objects::FillMeridian()
{
    // Relies on the caller having bound a plan. The result is empty if the stored meridian matches
    // none of the buttons.
    const std::optional<int> item = SitePlanItemOfMeridian(SitePlanToolRead(*FCurrentSitePlan).Meridian);
    // Another stored value selects none, not the previous plan's item.
    ST1RGMeridian->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop.
    for (QAbstractButton* b : ST1RGMeridian->buttons())
        b->setChecked(false);
    ST1RGMeridian->setExclusive(true);
    if (item) ST1RGMeridian->button(*item)->setChecked(true);
    ST1_CBSued->setChecked(SitePlanToolRead(*FCurrentSitePlan).SouthernHemisphere);
}

// Shows the plan's limits, frame mode and rounding. EDCFact is not among them, so callers that may
// have changed the factor set that edit themselves.
void TTool_SitePlan_Objects::FillLimits()
{
    if (!FCurrentSitePlan) return;
    const bool old = FInSetup;
    FInSetup = true;
    const TSitePlanToolValues v = SitePlanToolRead(*FCurrentSitePlan);
    REX1->SetValue(v.MinRP);
    REY1->SetValue(v.MinHP);
    REX2->SetValue(v.MaxRP);
    REY2->SetValue(v.MaxHP);
    RBAuto->setChecked(v.AutoFrame);
    RBUser->setChecked(!v.AutoFrame);
    // Limits can be typed, or set to the maximum, only while the plan does not work them out by
    // itself. Rounding depends on a separate flag further down.
    for (QWidget* w : std::initializer_list<QWidget*>{REX1, REY1, REX2, REY2, BTSetMax})
        w->setEnabled(!v.AutoFrame);
    CBR->setChecked(v.RoundMapLimits);
    EDR->SetValue(v.RoundStep);
    CBR->setEnabled(v.AllowRoundCorners);
    EDR->setEnabled(v.AllowRoundCorners);
    FInSetup = old;
}

void TTool_SitePlan_Objects::ST1RGMeridianClick(int Item)
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (FInSetup || !plan) return;
    RunSectionToolHandler([&] {
        // When the plan reports no change, the controls and the map are left alone. Otherwise the
        // limits and the selected object's values are read again.
        if (!SitePlanToolSetMeridian(*plan, SitePlanMeridianOfItem(Item))) return;
        FillLimits();
        Repaint();
        ShowValues();
    });
}

void TTool_SitePlan_Objects::ST1_CBSuedClick()
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (FInSetup || !plan) return;
    RunSectionToolHandler([&] { SitePlanToolSetHemisphere(*plan, ST1_CBSued->isChecked()); });
    Repaint();
}

// Common handler for the rounding box and the six edits. It turns the sender into a field and a
// number, stores that in the plan and shows what the plan holds afterwards.
void TTool_SitePlan_Objects::OnFrameCoordsChanged(QObject* Sender)
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (FInSetup || !plan) return;
    TSitePlanFrameField field;
    double value = 0;
    if (Sender == CBR) {
        field = TSitePlanFrameField::RoundMapLimits;
        // One store function takes a double for each field, so the box travels as 1 or 0.
        value = CBR->isChecked() ? 1 : 0;
    } else {
        // A sender of another type gives null here, matches none of the edits and leaves through
        // the final return.
        auto* edit = qobject_cast<TQuarvoSpinEdit*>(Sender);
        if (edit == REX1)
            field = TSitePlanFrameField::MinRP;
        else if (edit == REY1)
            field = TSitePlanFrameField::MinHP;
        else if (edit == REX2)
            field = TSitePlanFrameField::MaxRP;
        else if (edit == REY2)
            field = TSitePlanFrameField::MaxHP;
        else if (edit == EDR)
            field = TSitePlanFrameField::RoundStep;
        else if (edit == EDCFact)
            field = TSitePlanFrameField::CoordFactor;
        else
            return;
        // Only a plain decimal: "nan", "inf" or a word never reach the limits.
        const std::optional<double> typed = LogParseStrictNumber(edit->text());
        // Input that is not a number leaves the plan as it was: the stored limits and factor
        // replace the typed text.
        if (!typed) {
            QApplication::beep();
            FillLimits();
            const bool old = FInSetup;
            FInSetup = true;
            EDCFact->SetValue(SitePlanToolRead(*plan).CoordFactor);
            FInSetup = old;
            return;
        }
        value = *typed;
    }
    RunSectionToolHandler([&] {
        bool corrected = false;
        if (!SitePlanToolStoreFrameValue(*plan, field, value, &corrected)) QApplication::beep();
        // The stored values again: a refused one, a corrected maximum.
        FillLimits();
        const bool old = FInSetup;
        FInSetup = true;
        // FillLimits leaves the factor out, so it is read back here, with FInSetup set as for the
        // other edits.
        EDCFact->SetValue(SitePlanToolRead(*plan).CoordFactor);
        FInSetup = old;
        Repaint();
    });
}

void TTool_SitePlan_Objects::ChooseAutoFrame()
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (FInSetup || !plan) return;
    // Both radio buttons end up here, so the choice is read from RBAuto: a click on RBUser passes
    // false.
    RunSectionToolHandler([&] { SitePlanToolChooseAutoFrame(*plan, RBAuto->isChecked()); });
    Repaint();
    // Besides showing the limits, this enables or disables the limit edits and BTSetMax for the
    // chosen mode.
    FillLimits();
}

void TTool_SitePlan_Objects::BTSetMaxClick()
{
    TYClass_SitePlan* plan = FCurrentSitePlan;
    if (FInSetup || !plan) return;
    RunSectionToolHandler([&] { SitePlanToolSetToMaximum(*plan); });
    Repaint();
    // Puts the limits the plan has now into the edits, which still show the earlier ones.
    FillLimits();
}
