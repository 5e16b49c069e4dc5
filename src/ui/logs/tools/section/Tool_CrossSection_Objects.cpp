/*
 * Builds and runs the tool window in which objects are added to a section, selected, deleted and
 * given their coordinate handling. The window is bound to one section at a time; without one its
 * list is empty and its controls are disabled. Dropped tree nodes become query results, these
 * become section objects, and the list and the map are then rebuilt from the section. The
 * selection lives in the list alone: the map asks for it while it paints, and presses or bands on
 * the map select list entries. FInSetup silences the handlers while code fills the controls, and
 * FAddingNode locks most actions while a long addition lets events run.
 */
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/editors/object/DlgSelectEPSGCode.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/GrfSectionNodes.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A band must be larger than this in X or Y to select.
constexpr int kBandMinimum = 10;

// Makes one flat 26 by 26 button owned by Parent; the caller places it in a layout and connects
// it.
QToolButton* ObjectsToolButton(QWidget* Parent, const char* Name, int Glyph, const QString& Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setIcon(QuarvoGlyphPairIcon(Glyph));
    b->setToolTip(Hint);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

// The handling modes in list order with their texts.
constexpr quint32 kHandlingTexts[] = {1810, 10137, 10138, 10139, 10140, 10141};

// The list entries carry their object's address; it is looked up in the
// section before use, so an entry never reaches a freed object.
constexpr int kObjectRole = Qt::UserRole + 1;

// Writes the number with the decimal sign of the user's locale but without group separators:
// 4500000.5 with 5 decimals gives 4500000.50000 or 4500000,50000.
QString Decimals(double Value, int Count)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'f', Count);
}

// The list sorts by the text only; equal names keep their object order.
class TObjectsListItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& Other) const override
    {
        // A locale-aware comparison puts accented letters where the user's language expects them
        // and not at their code points.
        const int c = QString::localeAwareCompare(text(), Other.text());
        if (c != 0) return c < 0;
        // The number under UserRole + 2 is the object's place in the section, set by FillList. It
        // gives entries of equal name a fixed order.
        return data(Qt::UserRole + 2).toInt() < Other.data(Qt::UserRole + 2).toInt();
    }
};

}  // namespace

// Builds the controls first, connects them afterwards and ends unbound, so the window can do
// nothing to a section until SetCurrentSection is called.
TTool_CrossSection_Objects::TTool_CrossSection_Objects(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Tool_CrossSection_Objects"));
    setWindowTitle(SectionToolCaption(1408));
    resize(kSectionToolWidth, kSectionToolHeight);
    setMinimumSize(kSectionToolWidth, kSectionToolHeight);
    // The choice of the code is a replaceable function; by default it opens the selection dialog.
    OnSelectEPSG = [](int& Code) { return SelectEPSGCode(10135, true, Code); };

    auto* top = new QVBoxLayout(this);
    auto* caption = new QLabel(GetResString(1321), this);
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
        QToolButton* b = ObjectsToolButton(this, d.Name, d.Glyph, d.Hint);
        b->setCheckable(true);
        // The tool's enum value serves as the button id, so a click and ToolButton can go from one
        // to the other by a cast.
        FTools->addButton(b, int(d.Tool));
        tools->addWidget(b);
    }
    ST1SpeedPage = ObjectsToolButton(this, "ST1SpeedPage", 27, GetResString(1393));
    tools->addWidget(ST1SpeedPage);
    ST1_CBSued = new QCheckBox(GetResString(1587), this);
    ST1_CBSued->setObjectName(QStringLiteral("ST1_CBSued"));
    tools->addWidget(ST1_CBSued);
    tools->addSpacing(16);
    BTLine = ObjectsToolButton(this, "BTLine", 67, GetResString(2776));
    BTScales = ObjectsToolButton(this, "BTScales", 154,
                                 GetResString(3862) + QStringLiteral(" / ") + GetResString(1256));
    BTScenes = ObjectsToolButton(this, "BTScenes", 156, GetResString(3652));
    BTHelp = ObjectsToolButton(this, "BTHelp", 20, GetResString(3005));
    for (QToolButton* b : {BTLine, BTScales, BTScenes, BTHelp})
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
    ST1LBLocs->setSortingEnabled(true);
    ST1LBLocs->setAcceptDrops(true);
    ST1LBLocs->setDragDropMode(QAbstractItemView::DropOnly);
    // Drag and drop events of an item view arrive at its viewport, so the filter sits there and
    // not on the list itself.
    ST1LBLocs->viewport()->installEventFilter(this);
    ST1LBLocs->setMinimumWidth(240);
    side->addWidget(ST1LBLocs, 1);
    ST1BTDelete = new QPushButton(GetResString(1324), this);
    ST1BTDelete->setObjectName(QStringLiteral("ST1BTDelete"));
    side->addWidget(ST1BTDelete);
    // Adds a row of a caption and an empty value label and stores the label in the member passed
    // by reference, where ShowValues finds it.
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
    value(GetResStringColon(1327), ST1LBH, "ST1LBH");
    value(GetResStringColon(1328), ST1LBET, "ST1LBET");
    auto* group = new QGroupBox(GetResStringColon(10133), this);
    group->setObjectName(QStringLiteral("Group_CoordinateHandling"));
    auto* g = new QVBoxLayout(group);
    Cbx_CoordHandlingMethod = new QComboBox(group);
    Cbx_CoordHandlingMethod->setObjectName(QStringLiteral("Cbx_CoordHandlingMethod"));
    g->addWidget(Cbx_CoordHandlingMethod);
    auto* factorLabel = new QLabel(GetResString(3522), group);
    factorLabel->setWordWrap(true);
    g->addWidget(factorLabel);
    ST4REFaktor = new TQuarvoSpinEdit(group);
    ST4REFaktor->setObjectName(QStringLiteral("ST4REFaktor"));
    ST4REFaktor->SetSpinValueType(vtFloat);
    ST4REFaktor->SetFloatDecimals(6);
    ST4REFaktor->SetIncrement(1.0);
    g->addWidget(ST4REFaktor);
    LB_SectionCoordinateSystem = new QLabel(GetResStringColon(10135), group);
    g->addWidget(LB_SectionCoordinateSystem);
    auto* epsg = new QHBoxLayout;
    BtnEdit_EPSG = new QLineEdit(group);
    BtnEdit_EPSG->setObjectName(QStringLiteral("BtnEdit_EPSG"));
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSGButton = new QToolButton(group);
    BtnEdit_EPSGButton->setObjectName(QStringLiteral("BtnEdit_EPSGButton"));
    BtnEdit_EPSGButton->setText(QStringLiteral("..."));
    epsg->addWidget(BtnEdit_EPSG, 1);
    epsg->addWidget(BtnEdit_EPSGButton);
    g->addLayout(epsg);
    side->addWidget(group);
    body->addLayout(side);
    top->addLayout(body, 1);

    // Filled before the change signal is connected, because adding the first entry already changes
    // the current index. The entries must stay in the order of the modes, since
    // FillCoordinateControls uses the mode as the index.
    for (quint32 text : kHandlingTexts)
        Cbx_CoordHandlingMethod->addItem(GetResString(text));

    connect(FTools, &QButtonGroup::idClicked, this, [this](int Id) {
        if (!FAddingNode) FMap->SetTool(TSectionMapToolType(Id));
    });
    connect(ST1SpeedPage, &QToolButton::clicked, this, [this] {
        if (FCurrentSection && !FAddingNode) FMap->ShowAll();
    });
    connect(BTLine, &QToolButton::clicked, this, [this] { ChangeTool(2); });
    connect(BTScales, &QToolButton::clicked, this, [this] { ChangeTool(3); });
    connect(BTScenes, &QToolButton::clicked, this, [this] { ChangeTool(4); });
    connect(BTHelp, &QToolButton::clicked, this, [] { ShowHelpTopic(7396); });
    connect(ST1BTDelete, &QPushButton::clicked, this, [this] { ST1BTDeleteClick(); });
    connect(ST1_CBSued, &QCheckBox::clicked, this, [this] { ST1_CBSuedClick(); });
    connect(Cbx_CoordHandlingMethod, &QComboBox::currentIndexChanged, this,
            [this] { Cbx_CoordHandlingMethodChange(); });
    connect(BtnEdit_EPSGButton, &QToolButton::clicked, this, [this] { BtnEdit_EPSGButtonClick(); });
    // The inner line edit is used because its editingFinished comes when the user is done, on
    // Enter or on leaving the field, and not for each typed digit.
    if (auto* line = ST4REFaktor->findChild<QLineEdit*>())
        connect(line, &QLineEdit::editingFinished, this, [this] { ST4REFaktorChange(); });
    connect(ST1LBLocs, &QListWidget::itemSelectionChanged, this, [this] {
        // During a setup the list is cleared and refilled; whoever set the flag shows the values
        // once at the end.
        if (FInSetup) return;
        FMap->Area()->update();
        ShowValues();
        CheckDeleteButton();
    });
    // Only the pointer tool acts on these three callbacks: the press sets MouseLButtonDown, the
    // move draws the band while it is set, and the release clears it and selects.
    FMap->OnPress = [this](QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers) {
        RunSectionToolHandler([&] { MapPress(Client, Button); });
    };
    FMap->OnMove = [this](QPoint Client, Qt::MouseButtons Buttons) { MapMove(Client, Buttons); };
    FMap->OnRelease = [this](QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) {
        RunSectionToolHandler([&] { MapRelease(Client, Button, Modifiers); });
    };
    FMap->OnDragOver = [this](const QMimeData* Data, QObject* Source) { return CheckDragOver(Data, Source); };
    FMap->OnDrop = [this](const QMimeData* Data, QObject* Source) { DropNode(Data, Source); };
    FMap->SetTool(Zeiger);
    // Checking a button from code emits no idClicked, so the map was given its tool separately in
    // the line above.
    if (QAbstractButton* b = FTools->button(int(Zeiger))) b->setChecked(true);
    Unbind();
}

TTool_CrossSection_Objects::~TTool_CrossSection_Objects() = default;

// Gives null for a tool this window has no button for, as only the pointer, the two zooms and the
// panning are in the group.
QToolButton* TTool_CrossSection_Objects::ToolButton(TSectionMapToolType Tool) const
{
    return qobject_cast<QToolButton*>(FTools->button(int(Tool)));
}

// If the cast gives null, the window is unbound.
void TTool_CrossSection_Objects::SetCurrentOwner(TY_Quarvo* Owner)
{
    SetCurrentSection(QuarvoCast<TYClass_Section>(Owner));
}

// Binds the window to a section, or unbinds it for null. The controls are filled under FInSetup,
// and what the silenced handlers would have done, showing the values and setting the delete
// button, is made up for at the end.
void TTool_CrossSection_Objects::SetCurrentSection(TYClass_Section* Section)
{
    if (!Section) {
        Unbind();
        return;
    }
    // The old value is kept and put back instead of a plain false, so that FillCoordinateControls
    // and FillList, which do the same, do not end the setup of their caller.
    const bool old = FInSetup;
    FInSetup = true;
    FCurrentSection = Section;
    RestoreToolPlacement(*this, Section->ToolScreenRect);
    ST4REFaktor->SetValue(Section->SectionParams()->CoordFactor());
    FillCoordinateControls();
    // The computed coordinates are renewed before CalcMap, the same order as after a change of the
    // mode or of the EPSG code.
    RunSectionToolHandler([&] { Section->TransformCoordinates(); });
    Section->CalcMap();
    // The selection is passed as a function and not as a set, so the map gets the current one
    // whenever it asks.
    FMap->SetOwner(SectionMapOwner(*Section, false, [this] {
        QSet<const TYClass_SectionObject*> selected;
        for (const TYClass_SectionObject* o : SelectedObjects())
            selected.insert(o);
        return selected;
    }));
    // The scroll position was stored in the section by hideEvent, so each section comes back at
    // its own place.
    FMap->HorSB()->setValue(Section->MapScrollX);
    FMap->VerSB()->setValue(Section->MapScrollY);
    // If the same section is bound again, its selection survives: FillList looks the old entries
    // up in the section and selects those it still finds.
    FillList();
    FInSetup = old;
    ShowValues();
    CheckDeleteButton();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ST1SpeedPage, BTLine, BTScales, BTScenes, ST1_CBSued,
                                         Cbx_CoordHandlingMethod, ST4REFaktor, BtnEdit_EPSGButton})
        w->setEnabled(true);
}

// Lets go of the section and leaves the window empty and disabled; also used by the constructor to
// set the first state.
void TTool_CrossSection_Objects::Unbind()
{
    // Cleared first, so that everything called below already finds no section.
    FCurrentSection = nullptr;
    FMap->ClearOwner();
    const bool old = FInSetup;
    FInSetup = true;
    ST1LBLocs->clear();
    FInSetup = old;
    // With an empty list this clears the four labels; the list's own signal was silenced by
    // FInSetup.
    ShowValues();
    CheckDeleteButton();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ST1SpeedPage, BTLine, BTScales, BTScenes, ST1_CBSued,
                                         Cbx_CoordHandlingMethod, ST4REFaktor, BtnEdit_EPSGButton})
        w->setEnabled(false);
}

void TTool_CrossSection_Objects::hideEvent(QHideEvent* Event)
{
    // A running AddNode stops after its current object.
    if (FAddingNode) FCancelAdding = true;
    if (FCurrentSection) {
        // Place and scroll position go into the section before Unbind drops the pointer, and also
        // when an addition is running.
        FCurrentSection->ToolScreenRect = geometry();
        FCurrentSection->MapScrollX = FMap->HorSB()->value();
        FCurrentSection->MapScrollY = FMap->VerSB()->value();
        // During an addition the unbinding is left to AddQueryObjects, which sees FCancelAdding
        // and does it after its loop.
        if (!FAddingNode) Unbind();
    }
    QWidget::hideEvent(Event);
}

void TTool_CrossSection_Objects::changeEvent(QEvent* Event)
{
    // Maximising or restoring changes the size of the map at a stroke, so the full extent is shown
    // again.
    if (Event->type() == QEvent::WindowStateChange && FCurrentSection && !FAddingNode) FMap->ShowAll();
    QWidget::changeEvent(Event);
}

// Handles drags over the list as the map does, with the same two functions; true keeps a handled
// event from the list's own drop code.
bool TTool_CrossSection_Objects::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ST1LBLocs->viewport() &&
        HandleToolListDrag(
            Event, [this](const QMimeData* Data, QObject* Source) { return CheckDragOver(Data, Source); },
            [this](const QMimeData* Data, QObject* Source) { DropNode(Data, Source); }))
        return true;
    return QWidget::eventFilter(Watched, Event);
}

// The other tools are not opened here: the parent gets a message with the wanted tool, 2 from
// BTLine, 3 from BTScales and 4 from BTScenes.
void TTool_CrossSection_Objects::ChangeTool(int Target)
{
    if (!FCurrentSection || FAddingNode) return;
    PostGrfSurfaceMessage(parentWidget(), 36, Target);
}

// ---- Adding ---------------------------------------------------------------------------------------

bool TTool_CrossSection_Objects::CheckDragOver(const QMimeData* Data, QObject* Source) const
{
    // Refuses while an addition runs, because its progress steps let events through and a second
    // drop could otherwise start inside the first.
    if (!FCurrentSection || FAddingNode) return false;
    return GrfNodeGivesSectionObjects(GrfDraggedNode(Data, Source));
}

void TTool_CrossSection_Objects::DropNode(const QMimeData* Data, QObject* Source)
{
    // Asked again at the drop, as the section or the running state may have changed since the last
    // hover.
    if (!CheckDragOver(Data, Source)) return;
    TYOM_Elementar* node = GrfDraggedNode(Data, Source);
    RunSectionToolHandler([&] { AddNode(node); });
}

// Turns a tree node into query results and adds them. Returns false without a section or node,
// while another addition runs, when the node gives no query, or when nothing was added.
bool TTool_CrossSection_Objects::AddNode(TYOM_Elementar* Node)
{
    if (!FCurrentSection || !Node || FAddingNode) return false;
    TYClass_YQQuery* query = nullptr;
    bool single = false;
    const std::vector<TYClass_YQResultObject*> objects = GrfNodeResultObjects(*Node, query, single);
    if (!query) return false;
    return AddQueryObjects(*query, objects, single);
}

// Adds the objects one after another and returns whether at least one was taken. Single leaves out
// the progress display and its steps. The refresh comes once after the loop and not for each
// object.
bool TTool_CrossSection_Objects::AddQueryObjects(const TYClass_YQQuery& Query,
                                                 const std::vector<TYClass_YQResultObject*>& Objects,
                                                 bool Single)
{
    // A local copy, so that the loop can notice when the window has meanwhile been bound to
    // another section or to none.
    TYClass_Section* s = FCurrentSection;
    if (!s || FAddingNode) return false;
    int added = 0;
    FAddingNode = true;
    FCancelAdding = false;
    // Resets both flags on every way out, also when an exception passes. It is destroyed after the
    // progress block has ended, and FCancelAdding is still readable after the loop.
    struct TDone {
        TTool_CrossSection_Objects* W;
        ~TDone()
        {
            W->FAddingNode = false;
            W->FCancelAdding = false;
        }
    } done{this};
    {
        // The scope ends with this block, so the progress is over before the window is unbound or
        // raised.
        TQuarvoActionScope progress(!Single, 1319, qint32(Objects.size()),
                                    ydaOpt_AllowCancel | ydaOpt_StayOnTop);
        for (TYClass_YQResultObject* o : Objects) {
            if (FCancelAdding || QuarvoActionCancelled() || FCurrentSection != s) break;
            if (!Single) {
                QuarvoActionTxtInc(o->VisName());
                // The step let pending events run: a hidden window (its
                // section may be gone with its page) or a cancel stops here.
                if (FCancelAdding || QuarvoActionCancelled()) break;
            }
            // What was added stays also when a later object fails.
            try {
                // Only objects that the section reports as taken count; if it refuses all of them,
                // the method returns false and nothing is refreshed.
                if (s->AddQueryResult(Query, *o)) ++added;
            } catch (...) {
                // The refresh shows what is already in the section, then the error goes on to the
                // caller.
                if (added > 0) AfterObjectsChanged();
                throw;
            }
        }
    }
    // Hidden meanwhile: the window lets go of the section now.
    if (FCancelAdding) {
        Unbind();
        return added > 0;
    }
    // A cancel in the progress display also arrives here, unlike a hidden window: the section
    // stays bound, and the objects added before the cancel are shown.
    raise();
    activateWindow();
    if (added == 0) return false;
    AfterObjectsChanged();
    return true;
}

// Brings the whole window in line with the section's objects. CalcMap goes first, so that the
// repaint works with the new extent.
void TTool_CrossSection_Objects::AfterObjectsChanged()
{
    if (!FCurrentSection) return;
    FCurrentSection->CalcMap();
    FillList();
    FMap->Area()->update();
    ShowValues();
    CheckDeleteButton();
}

// ---- Map ------------------------------------------------------------------------------------------

void TTool_CrossSection_Objects::MapPress(QPoint Client, Qt::MouseButton Button)
{
    TYClass_Section* s = FCurrentSection;
    if (!s || Button != Qt::LeftButton || FMap->Tool() != Zeiger || FAddingNode) return;
    // Set also when the press hits no object, since a band usually starts on a free spot.
    MouseLButtonDown = true;
    // The hit test compares map pixels stored in the objects, so these are renewed for the current
    // area size first.
    PrepareSectionMap(*s, FMap->Area()->size());
    if (TYClass_SectionObject* hit =
            s->SectionObjects()->FirstInRect(FMap->ClientToMap(Client), kSectionHitHalfWidth)) {
        if (QListWidgetItem* item = ItemOf(hit)) {
            // A press only adds to the selection. Other entries are dropped when a band without
            // Shift ends, not by a click.
            item->setSelected(true);
            ST1LBLocs->scrollToItem(item);
        }
        FMap->Area()->update();
        ShowValues();
    }
}

void TTool_CrossSection_Objects::MapMove(QPoint Client, Qt::MouseButtons Buttons)
{
    // Both conditions count: the flag says that the press was taken by the pointer tool, the
    // button that it is still held.
    if (!MouseLButtonDown || !(Buttons & Qt::LeftButton)) return;
    FMap->SetRubberBand(QRect(FMap->MousePosDown(), Client));
}

void TTool_CrossSection_Objects::MapRelease(QPoint Client, Qt::MouseButton Button,
                                            Qt::KeyboardModifiers Modifiers)
{
    if (Button != Qt::LeftButton || !MouseLButtonDown) return;
    // Cleared before the selection, so that the press is finished whatever the band gives.
    MouseLButtonDown = false;
    FMap->SetRubberBand(std::nullopt);
    SelectObjectsInRectangle(FMap->MousePosDown(), Client, Modifiers & Qt::ShiftModifier);
}

// Selects the objects whose map pixel lies in the band between two client points. The corners may
// come in any order.
void TTool_CrossSection_Objects::SelectObjectsInRectangle(QPoint Corner1, QPoint Corner2, bool AddToSelection)
{
    TYClass_Section* s = FCurrentSection;
    if (!s) return;
    // Up to 10 pixels in both directions count as a click: from (100, 100) to (110, 104) nothing
    // happens, while to (111, 104) a band is taken. The return comes before the selection is
    // cleared, so a slightly shaky click does not lose it.
    if (std::abs(Corner1.x() - Corner2.x()) <= kBandMinimum &&
        std::abs(Corner1.y() - Corner2.y()) <= kBandMinimum)
        return;
    if (!AddToSelection) UnSelectObjects();
    PrepareSectionMap(*s, FMap->Area()->size());
    // The objects store map pixels without margin and scroll, so the corners are converted before
    // they are compared.
    const QPoint a = FMap->ClientToMap(Corner1);
    const QPoint b = FMap->ClientToMap(Corner2);
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    QListWidgetItem* first = nullptr;
    for (const TYClass_SectionObject* o : s->SectionObjects()->Objects()) {
        // The left and top edges belong to the band, the right and bottom ones do not: from 50 to
        // 80 an object at 50 is taken and one at 80 is left.
        if (o->MapPapX < left || o->MapPapX >= right || o->MapPapY < top || o->MapPapY >= bottom) continue;
        if (QListWidgetItem* item = ItemOf(o)) {
            item->setSelected(true);
            if (!first) first = item;
        }
    }
    // The list scrolls to the first hit in the section's object order, which need not be the
    // topmost one in the sorted list.
    if (first) ST1LBLocs->scrollToItem(first);
    FMap->Area()->update();
    ShowValues();
}

void TTool_CrossSection_Objects::UnSelectObjects()
{
    ST1LBLocs->clearSelection();
    FMap->Area()->update();
}

// ---- List -----------------------------------------------------------------------------------------

QListWidgetItem* TTool_CrossSection_Objects::ItemOf(const TYClass_SectionObject* Object) const
{
    // A search through the rows is needed because sorting breaks the tie between row and object
    // index. Only the address is compared, nothing is read through it.
    for (int i = 0; i < ST1LBLocs->count(); ++i)
        if (ST1LBLocs->item(i)->data(kObjectRole).value<quintptr>() == quintptr(Object))
            return ST1LBLocs->item(i);
    return nullptr;
}

TYClass_SectionObject* TTool_CrossSection_Objects::ObjectOf(const QListWidgetItem* Item) const
{
    if (!FCurrentSection || !Item) return nullptr;
    // The stored number serves only for comparing; the pointer returned is the one the section
    // holds now.
    const quintptr address = Item->data(kObjectRole).value<quintptr>();
    for (TYClass_SectionObject* o : FCurrentSection->SectionObjects()->Objects())
        if (quintptr(o) == address) return o;
    return nullptr;
}

// Returns the objects in list order, that is by name. Entries whose object is no longer in the
// section are left out.
std::vector<TYClass_SectionObject*> TTool_CrossSection_Objects::SelectedObjects() const
{
    std::vector<TYClass_SectionObject*> objects;
    for (int i = 0; i < ST1LBLocs->count(); ++i)
        if (ST1LBLocs->item(i)->isSelected())
            if (TYClass_SectionObject* o = ObjectOf(ST1LBLocs->item(i))) objects.push_back(o);
    return objects;
}

void TTool_CrossSection_Objects::FillList()
{
    const bool old = FInSetup;
    FInSetup = true;
    QSet<quintptr> selected;
    // Collected before the list is cleared, as the selection exists nowhere else. A deleted object
    // is not found in the section any more and drops out here.
    for (const TYClass_SectionObject* o : SelectedObjects())
        selected.insert(quintptr(o));
    ST1LBLocs->clear();
    if (FCurrentSection) {
        int order = 0;
        for (const TYClass_SectionObject* o : FCurrentSection->SectionObjects()->Objects()) {
            auto* item = new TObjectsListItem(o->LongName());
            item->setData(kObjectRole, QVariant::fromValue(quintptr(o)));
            // Set before the item joins the list: sorting is on, so its place is found on
            // insertion and the comparison needs this number for equal names.
            item->setData(Qt::UserRole + 2, order++);
            ST1LBLocs->addItem(item);
            // An item can only be selected once it belongs to a list, so this must follow addItem.
            item->setSelected(selected.contains(quintptr(o)));
        }
    }
    FInSetup = old;
}

void TTool_CrossSection_Objects::ShowValues()
{
    const std::vector<TYClass_SectionObject*> selected = SelectedObjects();
    if (selected.empty()) {
        for (QLabel* l : {ST1LBX, ST1LBY, ST1LBH, ST1LBET})
            l->clear();
        return;
    }
    // With several objects selected, the topmost one in the list is shown.
    const TYClass_SectionObject* o = selected.front();
    // The stored coordinate comes first, the computed one in brackets.
    ST1LBX->setText(Decimals(o->XCoord(), 5) + QStringLiteral(" (") + Decimals(o->XCalcCoord(), 5) +
                    QLatin1Char(')'));
    ST1LBY->setText(Decimals(o->YCoord(), 5) + QStringLiteral(" (") + Decimals(o->YCalcCoord(), 5) +
                    QLatin1Char(')'));
    ST1LBH->setText(Decimals(o->ZCoordB(), 3));
    ST1LBET->setText(Decimals(o->ZCoordE(), 3));
}

void TTool_CrossSection_Objects::CheckDeleteButton()
{
    ST1BTDelete->setEnabled(FCurrentSection && !ST1LBLocs->selectedItems().isEmpty());
}

// Deletes the selected objects from the section. The window is refreshed once after the loop.
void TTool_CrossSection_Objects::ST1BTDeleteClick()
{
    TYClass_Section* s = FCurrentSection;
    if (!s || FAddingNode) return;
    // A copy of the selection, so that the loop does not depend on the list while objects go.
    const std::vector<TYClass_SectionObject*> selected = SelectedObjects();
    if (selected.empty()) return;
    RunSectionToolHandler([&] {
        bool placedRemoved = false;
        for (TYClass_SectionObject* o : selected) {
            const TSectionPositionType position = o->PositionType();
            // Only objects placed in the section need a confirmation; unplaced ones go at once.
            // Any answer but Yes keeps this object, and the loop goes on with the next.
            if (position != spt_none &&
                AskMessageDlgResFmt(4290, {o->LongName()}, 1324, MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                                    mbNo, mtConfirmation) != mrYes)
                continue;
            // The nodes linked to a direct object are unlinked but not removed, so the line keeps
            // its course.
            if (position == spt_direct)
                for (TYClass_SectionPoint* p : s->SectionPoints()->Points())
                    if (p->ProjectID() == o->ProjectID() && p->LocationID() == o->LocationID()) p->Unlink();
            s->CheckRemoveGraphicObjects(*o);
            // The property panel may show the object: its node goes first,
            // so that the tree keeps no pointer to it.
            o->TreeViewUI_RemoveClass();
            // From here on the object must not be touched, which is why its position type was read
            // before.
            s->SectionObjects()->FreeI(o);
            if (position != spt_none) placedRemoved = true;
        }
        s->CalcMap();
        FillList();
        FMap->Area()->update();
        ShowValues();
        CheckDeleteButton();
        // One report for the whole deletion, and only if a placed object went; deleting unplaced
        // ones alone reports nothing.
        if (placedRemoved) SectionToolReporter().ObjectsChanged(*s, socfl_DeleteObject);
    });
}

// ---- Coordinates ----------------------------------------------------------------------------------

void TTool_CrossSection_Objects::FillCoordinateControls()
{
    const bool old = FInSetup;
    FInSetup = true;
    // Needs a bound section: SetCurrentSection sets the pointer before it calls this.
    const TYClass_SectionParams* p = FCurrentSection->SectionParams();
    const int mode = int(p->CoordinateHandlingMode());
    // The mode is the index into the six texts; a stored value outside 0 to 5 shows the first
    // entry.
    Cbx_CoordHandlingMethod->setCurrentIndex(mode >= 0 && mode < int(std::size(kHandlingTexts)) ? mode : 0);
    // Relies on the order of the enum: the box is shown for the modes before chm_UseEPSG.
    ST1_CBSued->setVisible(p->CoordinateHandlingMode() < chm_UseEPSG);
    ST1_CBSued->setChecked(p->SouthernHemisphere());
    BtnEdit_EPSG->setText(QString::number(p->EPSG()));
    const bool epsg = p->CoordinateHandlingMode() == chm_UseEPSG;
    BtnEdit_EPSG->setVisible(epsg);
    BtnEdit_EPSGButton->setVisible(epsg);
    LB_SectionCoordinateSystem->setVisible(epsg);
    FInSetup = old;
}

void TTool_CrossSection_Objects::Cbx_CoordHandlingMethodChange()
{
    TYClass_Section* s = FCurrentSection;
    if (FInSetup || !s) return;
    ST1_CBSued->setVisible(true);
    TCoordinateHandlingMode mode = chm_None;
    const QString chosen = Cbx_CoordHandlingMethod->currentText();
    // The position of the matching text is the mode, so kHandlingTexts must keep the order of the
    // enum. Without a match the mode stays chm_None.
    for (int i = 0; i < int(std::size(kHandlingTexts)); ++i)
        if (GetResString(kHandlingTexts[i]).compare(chosen, Qt::CaseInsensitive) == 0) {
            mode = TCoordinateHandlingMode(i);
            break;
        }
    TYClass_SectionParams* p = s->SectionParams();
    if (mode == p->CoordinateHandlingMode()) return;
    p->SetCoordinateHandlingMode(mode);
    if (mode == chm_UseEPSG) {
        // The hemisphere box is hidden in this mode, so its setting is switched off with it and
        // cannot stay on unseen.
        p->SetSouthernHemisphere(false);
        // setChecked does not emit clicked, so ST1_CBSuedClick does not run from here.
        ST1_CBSued->setChecked(false);
        ST1_CBSued->setVisible(false);
    }
    const bool epsg = mode == chm_UseEPSG;
    BtnEdit_EPSG->setVisible(epsg);
    BtnEdit_EPSGButton->setVisible(epsg);
    LB_SectionCoordinateSystem->setVisible(epsg);
    RunSectionToolHandler([&] { s->TransformCoordinates(); });
    s->CalcMap();
    FMap->Area()->update();
    ShowValues();
}

void TTool_CrossSection_Objects::BtnEdit_EPSGButtonClick()
{
    TYClass_Section* s = FCurrentSection;
    if (FInSetup || !s || !OnSelectEPSG) return;
    int code = 0;
    // A cancelled choice and a code of 0 or less change nothing. The check must come before the
    // cast, which would turn -1 into 4294967295.
    if (!OnSelectEPSG(code) || code <= 0) return;
    s->SectionParams()->SetEPSG(quint32(code));
    BtnEdit_EPSG->setText(QString::number(code));
    RunSectionToolHandler([&] { s->TransformCoordinates(); });
    s->CalcMap();
    FMap->Area()->update();
    ShowValues();
}

void TTool_CrossSection_Objects::ST1_CBSuedClick()
{
    TYClass_Section* s = FCurrentSection;
    if (FInSetup || !s) return;
    // The coordinates themselves stay as they are, so no transformation follows; only the map is
    // worked out and drawn again.
    s->SectionParams()->SetSouthernHemisphere(ST1_CBSued->isChecked());
    s->CalcMap();
    FMap->Area()->update();
}

void TTool_CrossSection_Objects::ST4REFaktorChange()
{
    TYClass_Section* s = FCurrentSection;
    if (FInSetup || !s) return;
    // A factor of 0 collapses every station and a negative one mirrors them:
    // only a positive plain number is taken; anything else shows the stored one.
    const std::optional<double> typed = LogParseStrictNumber(ST4REFaktor->text());
    // Written as a negated comparison, so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!typed || !(*typed > 0)) {
        const bool old = FInSetup;
        FInSetup = true;
        ST4REFaktor->SetValue(s->SectionParams()->CoordFactor());
        FInSetup = old;
        QApplication::beep();
        return;
    }
    // editingFinished can come twice for one input, on Enter and again when the field loses focus;
    // the second time ends here without a report.
    if (*typed == s->SectionParams()->CoordFactor()) return;
    s->SectionParams()->SetCoordFactor(*typed);
    // Reported only after the new factor is stored, so that whoever reacts finds it in the
    // section.
    RunSectionToolHandler([&] { SectionToolReporter().DimensionChanged(*s); });
}
