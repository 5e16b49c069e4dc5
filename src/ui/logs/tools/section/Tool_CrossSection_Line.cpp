/*
 * Turns presses on the overview map, edits in the node grid and button clicks into changes of the
 * bound section's nodes and object placements, then reports them to the section. SetCurrentSection
 * binds the window, and hideEvent stores the view in the section and unbinds again, so a hidden
 * window has to be bound anew. Map editing has two halves: MapPress changes the model and leaves
 * marks, MapRelease sends the report. MustCheckObjects and CheckFlag carry the choice of report
 * between steps, and FInSetup mutes the grid's change signal while code writes cells. FillGrid and
 * CheckButtons follow whenever the number of nodes changes.
 */
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/tools/section/SectionLineFile.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the flat 26 x 26 icon button shared by the tool row and the file buttons. The button is
// not checkable here; the constructor makes just the map tools checkable.
QToolButton* ToolButton(QWidget* Parent, const char* Name, int Glyph, const QString& Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setIcon(QuarvoGlyphPairIcon(Glyph));
    b->setToolTip(Hint);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

}  // namespace

// Works on its own QLocale object, so dropping the group separator does not touch the
// application's default locale. The text is rounded while the node keeps its full value:
// 3500000.123456 reads 3500000.12346 under an English locale.
QString SectionNodeCellText(double Value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'f', 5);
}

TTool_CrossSection_Line::TTool_CrossSection_Line(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Tool_CrossSection_Line"));
    setWindowTitle(SectionToolCaption(2776));
    resize(kSectionToolWidth, kSectionToolHeight);
    setMinimumSize(kSectionToolWidth, kSectionToolHeight);
    // The default can be replaced from outside, and an empty function is allowed: the grid handler
    // tests it before calling.
    OnBeep = [] { QApplication::beep(); };

    auto* top = new QVBoxLayout(this);
    auto* captions = new QHBoxLayout;
    auto* lb1 = new QLabel(GetResString(1329), this);
    lb1->setObjectName(QStringLiteral("ST2LBCapt1"));
    lb1->setWordWrap(true);
    auto* lb2 = new QLabel(GetResString(1330), this);
    lb2->setObjectName(QStringLiteral("ST2LBCapt2"));
    lb2->setWordWrap(true);
    captions->addWidget(lb1, 1);
    captions->addWidget(lb2, 1);
    top->addLayout(captions);

    auto* tools = new QHBoxLayout;
    FTools = new QButtonGroup(this);
    FTools->setExclusive(true);
    struct TToolDef {
        TSectionMapToolType Tool;
        const char* Name;
        int Glyph;
        QString Hint;
    };
    // The order here is the order of the buttons in the row. The enum value of each tool becomes
    // its button id, so the click handler and ToolButton can convert between the two with a plain
    // cast.
    const TToolDef defs[] = {{Zeiger, "ST2SpeedZeiger", 37, GetResString(1389)},
                             {ZoomIn, "ST2SpeedZoomIn", 24, SectionZoomHint(1382)},
                             {ZoomOut, "ST2SpeedZoomOut", 25, SectionZoomHint(1383)},
                             {Pan, "ST2SpeedPan", 26, GetResString(2876)},
                             {DrawLine, "ST2SpeedLine", 127, GetResString(1394)},
                             {DrawPrj, "ST2SpeedPrj", 128, GetResString(1395)}};
    for (const TToolDef& d : defs) {
        // The leading :: is needed: inside the class the member ToolButton, which looks a button
        // up by its tool, hides the free function that creates one.
        QToolButton* b = ::ToolButton(this, d.Name, d.Glyph, d.Hint);
        b->setCheckable(true);
        FTools->addButton(b, int(d.Tool));
        tools->addWidget(b);
        // The show-all button sits beside Pan but stays out of the exclusive group, because it is
        // a single action and not a mode. Clicking it leaves the current tool checked.
        if (d.Tool == Pan) {
            ST2SpeedPage = ::ToolButton(this, "ST2SpeedPage", 27, GetResString(1393));
            tools->addWidget(ST2SpeedPage);
        }
    }
    ST2SpeedPrjAll = ::ToolButton(this, "ST2SpeedPrjAll", 164, GetResString(4695));
    tools->addWidget(ST2SpeedPrjAll);
    tools->addSpacing(16);
    BTObjects = ::ToolButton(this, "BTObjects", 155, GetResString(1408));
    BTScales =
        ::ToolButton(this, "BTScales", 154, GetResString(3862) + QStringLiteral(" / ") + GetResString(1256));
    BTScenes = ::ToolButton(this, "BTScenes", 156, GetResString(3652));
    BTHelp = ::ToolButton(this, "BTHelp", 20, GetResString(3005));
    for (QToolButton* b : {BTObjects, BTScales, BTScenes, BTHelp})
        tools->addWidget(b);
    tools->addStretch(1);
    top->addLayout(tools);

    auto* body = new QHBoxLayout;
    FMap = new TSectionOverviewMap(this);
    FMap->setObjectName(QStringLiteral("ST2Map"));
    FMap->SetPointerIsArrow(true);
    body->addWidget(FMap, 1);
    auto* side = new QVBoxLayout;
    ST2LBKnoten = new QLabel(GetResStringColon(1331), this);
    side->addWidget(ST2LBKnoten);
    ST2PLGrid = new QTableWidget(1, 3, this);
    ST2PLGrid->setObjectName(QStringLiteral("ST2PLGrid"));
    ST2PLGrid->setHorizontalHeaderLabels({GetResString(1345), QStringLiteral("X"), QStringLiteral("Y")});
    ST2PLGrid->verticalHeader()->setDefaultSectionSize(20);
    ST2PLGrid->horizontalHeader()->setDefaultSectionSize(90);
    ST2PLGrid->setMinimumWidth(3 * 90 + 40);
    ST2PLGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    side->addWidget(ST2PLGrid, 1);
    ST2BTDelPunkt = new QPushButton(GetResString(1333), this);
    ST2BTDelPunkt->setObjectName(QStringLiteral("ST2BTDelPunkt"));
    ST2BTDelSchnitt = new QPushButton(GetResString(1332), this);
    ST2BTDelSchnitt->setObjectName(QStringLiteral("ST2BTDelSchnitt"));
    side->addWidget(ST2BTDelPunkt);
    side->addWidget(ST2BTDelSchnitt);
    auto* files = new QHBoxLayout;
    ST2BtLoadLine = ::ToolButton(this, "ST2BtLoadLine", 46, GetResString(1491));
    ST2BtSaveLine = ::ToolButton(this, "ST2BtSaveLine", 43, GetResString(1492));
    files->addWidget(ST2BtLoadLine);
    files->addWidget(new QLabel(GetResString(1491), this));
    files->addWidget(ST2BtSaveLine);
    files->addWidget(new QLabel(GetResString(1492), this));
    side->addLayout(files);
    body->addLayout(side);
    top->addLayout(body, 1);

    // idClicked comes from user clicks and not from setChecked, so SetTool can check the button
    // itself without calling back into this handler.
    connect(FTools, &QButtonGroup::idClicked, this, [this](int Id) { SetTool(TSectionMapToolType(Id)); });
    connect(ST2SpeedPage, &QToolButton::clicked, this, [this] { ST2SpeedPageClick(); });
    connect(ST2SpeedPrjAll, &QToolButton::clicked, this, [this] { ST2SpeedPrjAllClick(); });
    connect(BTObjects, &QToolButton::clicked, this, [this] { ChangeTool(1); });
    connect(BTScales, &QToolButton::clicked, this, [this] { ChangeTool(3); });
    connect(BTScenes, &QToolButton::clicked, this, [this] { ChangeTool(4); });
    connect(BTHelp, &QToolButton::clicked, this, [] { ShowHelpTopic(7398); });
    connect(ST2BTDelPunkt, &QPushButton::clicked, this, [this] { ST2BTDelPunktClick(); });
    connect(ST2BTDelSchnitt, &QPushButton::clicked, this, [this] { ST2BTDelSchnittClick(); });
    connect(ST2BtLoadLine, &QToolButton::clicked, this, [this] { ST2BtLoadLineClick(); });
    connect(ST2BtSaveLine, &QToolButton::clicked, this, [this] { ST2BtSaveLineClick(); });
    // The cell is committed once, when its editor closes: a keystroke
    // does not move the node (an intermediate line would drop projections).
    connect(ST2PLGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // FillGrid and WriteGridRow also raise itemChanged when they set texts. Without the
        // FInSetup test, filling the grid would be taken for typing and would edit the nodes.
        if (!FInSetup) ST2PLGridSetEditText(Item->row(), Item->column(), Item->text());
    });
    FMap->OnPress = [this](QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers) {
        RunSectionToolHandler([&] { MapPress(Client, Button); });
    };
    FMap->OnRelease = [this](QPoint, Qt::MouseButton Button, Qt::KeyboardModifiers) {
        RunSectionToolHandler([&] { MapRelease(Button); });
    };
    // These three calls need the map, the button group, the grid and all buttons to exist, so they
    // close the constructor. With no section bound they leave an empty, locked grid row and the
    // section's buttons disabled.
    SetTool(DrawLine);
    FillGrid();
    CheckButtons();
}

TTool_CrossSection_Line::~TTool_CrossSection_Line() = default;

// Finds the button by the id given in the constructor. All six map tools are registered there,
// which is why CheckButtons can use the result without a null test.
QToolButton* TTool_CrossSection_Line::ToolButton(TSectionMapToolType Tool) const
{
    return qobject_cast<QToolButton*>(FTools->button(int(Tool)));
}

// An owner for which the cast gives null takes the same path as no owner at all: the window is
// unbound.
void TTool_CrossSection_Line::SetCurrentOwner(TY_Quarvo* Owner)
{
    SetCurrentSection(QuarvoCast<TYClass_Section>(Owner));
}

// Keeps the map's tool and the checked button in step. Code that switches tools has to come
// through here; setting the tool on the map alone would leave the old button checked.
void TTool_CrossSection_Line::SetTool(TSectionMapToolType Tool)
{
    FMap->SetTool(Tool);
    if (QAbstractButton* b = FTools->button(int(Tool))) b->setChecked(true);
}

void TTool_CrossSection_Line::SetCurrentSection(TYClass_Section* Section)
{
    if (!Section) {
        Unbind();
        return;
    }
    // From here on the grid and button helpers read the new section. Placement and scroll values
    // are those hideEvent stored in the section, so each section gets its own view back.
    FCurrentSection = Section;
    RestoreToolPlacement(*this, Section->ToolScreenRect);
    Section->CalcMap();
    FMap->SetOwner(SectionMapOwner(*Section, true));
    FMap->HorSB()->setValue(Section->MapScrollX);
    FMap->VerSB()->setValue(Section->MapScrollY);
    FillGrid();
    CheckButtons();
}

// The pointer is cleared first, because FillGrid and CheckButtons read it: with null they count
// zero nodes, empty the grid and disable the buttons that need a section.
void TTool_CrossSection_Line::Unbind()
{
    FCurrentSection = nullptr;
    FMap->ClearOwner();
    FillGrid();
    CheckButtons();
}

void TTool_CrossSection_Line::hideEvent(QHideEvent* Event)
{
    // The view is stored before Unbind, which drops the pointer to the section. A second hide
    // while unbound finds no section and stores nothing, so the saved values stay.
    if (FCurrentSection) {
        FCurrentSection->ToolScreenRect = geometry();
        FCurrentSection->MapScrollX = FMap->HorSB()->value();
        FCurrentSection->MapScrollY = FMap->VerSB()->value();
        Unbind();
    }
    QWidget::hideEvent(Event);
}

void TTool_CrossSection_Line::changeEvent(QEvent* Event)
{
    // Minimised, maximised or restored: the whole extent again.
    if (Event->type() == QEvent::WindowStateChange && FCurrentSection) ST2SpeedPageClick();
    QWidget::changeEvent(Event);
}

// The buttons of this window pass 1 for objects, 3 for scales and 4 for scenes. The message goes
// to the parent widget; this window does not switch anything itself.
void TTool_CrossSection_Line::ChangeTool(int Target)
{
    if (!FCurrentSection) return;
    PostGrfSurfaceMessage(parentWidget(), 36, Target);
}

// ---- Map ------------------------------------------------------------------------------------------

void TTool_CrossSection_Line::MapPress(QPoint Client, Qt::MouseButton Button)
{
    // Handles just the two editing tools; a press with another tool or button changes nothing
    // here. The model changes at once so that the map shows it, while the section is told in
    // MapRelease.
    TYClass_Section* s = FCurrentSection;
    if (!s || Button != Qt::LeftButton) return;
    const TSectionMapToolType tool = FMap->Tool();
    if (tool != DrawLine && tool != DrawPrj) return;
    MouseLButtonDown = true;
    // Has to run before the hit test with the area's current size, since FirstInRect is asked in
    // map pixels and not in world coordinates.
    PrepareSectionMap(*s, FMap->Area()->size());
    const QPoint map = FMap->ClientToMap(Client);
    TYClass_SectionObject* hit = s->SectionObjects()->FirstInRect(map, kSectionHitHalfWidth);
    // A press toggles the projection of the object hit. A projected object goes back to spt_none
    // and is reported as deleted; an unplaced one is reported as new if CheckVerticalIntersection
    // accepts it. A press beside all objects does nothing.
    if (tool == DrawPrj) {
        if (!hit) return;
        MustCheckObjects = true;
        if (hit->PositionType() == spt_projection) {
            hit->SetPositionType(spt_none);
            CheckFlag = socfl_DeleteObject;
        } else if (hit->PositionType() == spt_none && s->CheckVerticalIntersection(*hit)) {
            CheckFlag = socfl_NewObject;
        }
        FMap->Area()->update();
        return;
    }
    // An object that is already placed, as a node or as a projection, adds no further node, so
    // drawing cannot enter the same object twice.
    if (hit && hit->PositionType() != spt_none) return;
    if (hit) {
        hit->SetPositionType(spt_direct);
        MustCheckObjects = true;
        CheckFlag = socfl_NewObject;
        // AddPoint takes Y before X for the world coordinates, but x before y for the map pixels.
        // Both calls in this method depend on that order.
        s->SectionPoints()->AddPoint(map.x(), map.y(), hit->LocationID(), hit->ProjectID(), hit->YCalcCoord(),
                                     hit->XCalcCoord());
    } else {
        // A press on empty ground makes a free node: location -1 and an empty project, with the
        // world position computed back from the map pixel. It sets FFreeNodeAdded and not
        // MustCheckObjects, since no object changed its placement.
        const TSectionXY world = SectionMapToWorld(*s, map);
        s->SectionPoints()->AddPoint(map.x(), map.y(), -1, QString(), world.Y, world.X);
        FFreeNodeAdded = true;
    }
    FillGrid();
    // Selects the X cell of the last row, which after the third node is row 2, column 1.
    // ST2BTDelPunktClick works on the current row, so it then removes the node just drawn.
    ST2PLGrid->setCurrentCell(s->SectionPoints()->Count() - 1, 1);
    FMap->Area()->update();
    CheckButtons();
}

void TTool_CrossSection_Line::MapRelease(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton) return;
    MouseLButtonDown = false;
    TYClass_Section* s = FCurrentSection;
    // Copied and cleared before the section is tested, so that unbinding between press and release
    // leaves no free-node mark behind for a later section.
    const bool freeNode = FFreeNodeAdded;
    FFreeNodeAdded = false;
    if (!s) return;
    // One release sends at most one report, and a change of objects takes precedence. The mark is
    // cleared before the call, so a release that follows does not send the same report again.
    if (MustCheckObjects) {
        MustCheckObjects = false;
        SectionToolReporter().ObjectsChanged(*s, CheckFlag);
    } else if (freeNode) {
        // The section's stations follow the new node at once, so that the
        // graphic never shows another line than the one stored.
        SectionToolReporter().DimensionChanged(*s);
    }
}

// ---- Buttons ----------------------------------------------------------------------------------------

void TTool_CrossSection_Line::ST2SpeedPageClick()
{
    if (!FCurrentSection) return;
    FMap->ShowAll();
}

// Tries every object that is still unplaced and sends a single report for all of them.
// MustCheckObjects serves as the "something was accepted" mark in the loop; if it stays false,
// neither a repaint nor a report follows.
void TTool_CrossSection_Line::ST2SpeedPrjAllClick()
{
    TYClass_Section* s = FCurrentSection;
    if (!s) return;
    RunSectionToolHandler([&] {
        MustCheckObjects = false;
        // The loop must not stop at the first success, because each unplaced object needs its own
        // CheckVerticalIntersection call. Placed objects are skipped by the first half of the
        // condition.
        for (TYClass_SectionObject* o : s->SectionObjects()->Objects())
            if (o->PositionType() == spt_none && s->CheckVerticalIntersection(*o)) MustCheckObjects = true;
        if (!MustCheckObjects) return;
        MustCheckObjects = false;
        FMap->Area()->update();
        SectionToolReporter().ObjectsChanged(*s, socfl_NewObject);
    });
}

// Closes a grid edit or a node deletion: ObjectsChanged with the collected flag if a placement
// changed, otherwise DimensionChanged for a line that merely moved. The callers have already made
// sure that a section is bound.
void TTool_CrossSection_Line::Report()
{
    TYClass_Section* s = FCurrentSection;
    if (MustCheckObjects) {
        MustCheckObjects = false;
        SectionToolReporter().ObjectsChanged(*s, CheckFlag);
    } else {
        SectionToolReporter().DimensionChanged(*s);
    }
}

// Moves one node and then settles its link to an object. Column 1 is X and column 2 is Y; the name
// column is ignored. The steps run in a fixed order: set the coordinate, release the old object,
// look for an object at the new position, recompute the line, report.
void TTool_CrossSection_Line::ST2PLGridSetEditText(int Row, int Column, const QString& Text)
{
    TYClass_Section* s = FCurrentSection;
    if (!s || Column < 1 || Column > 2) return;
    RunSectionToolHandler([&] {
        MustCheckObjects = false;
        CheckFlag = socfl_RecalcAllObjects;
        TYClass_SectionPoint* node =
            Row >= 0 && Row < s->SectionPoints()->Count() ? s->SectionPoints()->PointAt(Row) : nullptr;
        if (!node) {
            SectionToolReporter().DimensionChanged(*s);
            return;
        }
        const double current = Column == 1 ? node->XCoord() : node->YCoord();
        const std::optional<double> typed = LogParseStrictNumber(Text);
        if (!typed) {
            // Not a number: the coordinate stays, the rest of the edit runs.
            if (OnBeep) OnBeep();
        } else if (*typed == current) {
            // The same value in another spelling, such as 12.5 for 12.50000, only gets its
            // standard text back. The node keeps its link and the section is not told.
            WriteGridRow(Row);
            return;
        } else if (Column == 1) {
            node->SetXCoord(*typed);
        } else {
            node->SetYCoord(*typed);
        }
        // A linked node takes its position from an object, so an edit cuts the link first. The old
        // object loses its graphic objects and its placement before the search below, which may
        // then find another object or the same one.
        if (!node->IsFree()) {
            if (TYClass_SectionObject* o =
                    s->SectionObjects()->ReturnBrg(node->ProjectID(), node->LocationID())) {
                s->CheckRemoveGraphicObjects(*o);
                o->SetPositionType(spt_none);
            }
            node->Unlink();
            MustCheckObjects = true;
            CheckFlag = socfl_DeleteObject;
        }
        // A position that meets an object exactly links the node to it. Example: a linked node is
        // moved onto another object, the flag goes from DeleteObject to NewObject, and one report
        // is sent. If no object is there, the node stays free and the flag remains DeleteObject.
        if (TYClass_SectionObject* o = s->SectionObjects()->FirstOnPnt(node->XCoord(), node->YCoord())) {
            o->SetPositionType(spt_direct);
            node->LinkTo(o->ProjectID(), o->LocationID());
            MustCheckObjects = true;
            CheckFlag = socfl_NewObject;
        }
        WriteGridRow(Row);
        // The distances along the line are renewed before the projections are checked against it;
        // ST2BTDelPunktClick keeps the same order. A flag set by the linking steps above is kept,
        // and DeleteObject is filled in only if a projection was the sole change.
        s->CalcSectionPointsDistance();
        if (s->CheckProjectedObjects()) {
            if (!MustCheckObjects) CheckFlag = socfl_DeleteObject;
            MustCheckObjects = true;
        }
        FMap->Area()->update();
        Report();
    });
}

void TTool_CrossSection_Line::ST2BTDelPunktClick()
{
    TYClass_Section* s = FCurrentSection;
    if (!s) return;
    // The grid shows one empty row even without nodes, so the current row can be 0 while the count
    // is 0. The range test catches this as well as -1 for no selection.
    const int row = ST2PLGrid->currentRow();
    if (row < 0 || row >= s->SectionPoints()->Count()) return;
    RunSectionToolHandler([&] {
        MustCheckObjects = false;
        CheckFlag = socfl_RecalcAllObjects;
        TYClass_SectionPoint* node = s->SectionPoints()->PointAt(row);
        // The object is looked up through the node's project and location, so this has to happen
        // before the node is removed. A free node has no object to release.
        if (!node->IsFree()) {
            if (TYClass_SectionObject* o =
                    s->SectionObjects()->ReturnBrg(node->ProjectID(), node->LocationID())) {
                s->CheckRemoveGraphicObjects(*o);
                o->SetPositionType(spt_none);
                MustCheckObjects = true;
                CheckFlag = socfl_DeleteObject;
            }
        }
        s->SectionPoints()->FreeI(node);
        FillGrid();
        s->CalcSectionPointsDistance();
        if (s->CheckProjectedObjects()) {
            if (!MustCheckObjects) CheckFlag = socfl_DeleteObject;
            MustCheckObjects = true;
        }
        FMap->Area()->update();
        // Fewer than two nodes make no line to project onto, and CheckButtons disables the
        // projection button. Leaving the tool here prevents a disabled button from staying the
        // active one.
        if (s->SectionPoints()->Count() < 2 && FMap->Tool() == DrawPrj) SetTool(Zeiger);
        CheckButtons();
        Report();
    });
}

void TTool_CrossSection_Line::ST2BTDelSchnittClick()
{
    TYClass_Section* s = FCurrentSection;
    if (!s || s->SectionPoints()->Count() == 0) return;
    // Every node and every placement goes: asked first, No preselected.
    if (AskMessageDlgRes(5839, 1332, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // The whole line changes at once, so one report with socfl_RecalcAllObjects replaces separate
    // reports per node or object.
    RunSectionToolHandler([&] {
        s->ClearSchnittLine();
        FillGrid();
        FMap->Area()->update();
        CheckButtons();
        SectionToolReporter().ObjectsChanged(*s, socfl_RecalcAllObjects);
    });
}

void TTool_CrossSection_Line::ST2BtLoadLineClick()
{
    if (!FCurrentSection) return;
    QString file;
    if (!ExecuteOpenDialog(GetResString(1712), file, QStringLiteral("CrossSectionLine"))) return;
    LoadLineFromFile(file);
}

// Returns true once the line has been applied, even if a later step of the handler does not
// finish. Without a section, or when the handler ends before that point, the result is false.
bool TTool_CrossSection_Line::LoadLineFromFile(const QString& FileName)
{
    TYClass_Section* s = FCurrentSection;
    if (!s) return false;
    bool loaded = false;
    RunSectionToolHandler([&] {
        // Read first: a file that is no line leaves the line as it was.
        const std::vector<TSectionXY> vertices = ReadSectionLineFile(FileName);
        ApplySectionLine(*s, vertices);
        loaded = true;
        FillGrid();
        // The loaded line may lie outside the visible part of the map, so the view goes back to
        // the whole extent.
        FMap->ShowAll();
        CheckButtons();
        SectionToolReporter().ObjectsChanged(*s, socfl_RecalcAllObjects);
    });
    return loaded;
}

void TTool_CrossSection_Line::ST2BtSaveLineClick()
{
    if (!FCurrentSection) return;
    QString file;
    // The same resource text serves both dialogs, but the save dialog takes the filters as a list,
    // hence the split at line breaks.
    if (!ExecuteSaveDialog(GetResString(1712).split(QLatin1Char('\n')), file,
                           QStringLiteral("CrossSectionLine"), true))
        return;
    SaveLineToFile(file);
}

// Writes whatever nodes the section has. The minimum of two nodes is kept by CheckButtons, which
// enables the save button, and not by this method.
void TTool_CrossSection_Line::SaveLineToFile(const QString& FileName)
{
    if (!FCurrentSection) return;
    RunSectionToolHandler([&] { FCurrentSection->SectionPoints()->SaveAsUngenerateLin(FileName); });
}

// ---- Grid -------------------------------------------------------------------------------------------

QString TTool_CrossSection_Line::NodeObjectName(int Index) const
{
    const TYClass_SectionPoint* node = FCurrentSection->SectionPoints()->PointAt(Index);
    if (node->IsFree()) return QString();
    const TYClass_SectionObject* o =
        FCurrentSection->SectionObjects()->ReturnBrg(node->ProjectID(), node->LocationID());
    if (!o) return QString();
    return o->LongName().isEmpty() ? QStringLiteral("???") : o->LongName();
}

// Writes the three cells of one node, reusing existing items and creating missing ones. Row must
// be a valid node index. The old FInSetup value is restored instead of false, because FillGrid
// calls this while its own guard must stay on.
void TTool_CrossSection_Line::WriteGridRow(int Row)
{
    const bool old = FInSetup;
    FInSetup = true;
    const TYClass_SectionPoint* node = FCurrentSection->SectionPoints()->PointAt(Row);
    auto cell = [&](int Column, const QString& Text) {
        QTableWidgetItem* item = ST2PLGrid->item(Row, Column);
        if (!item) {
            item = new QTableWidgetItem;
            ST2PLGrid->setItem(Row, Column, item);
        }
        // The name comes from the linked object and cannot be typed. The tooltip shows it in full
        // when the column is too narrow.
        if (Column == 0) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setToolTip(Text);
        }
        item->setText(Text);
    };
    cell(0, NodeObjectName(Row));
    cell(1, SectionNodeCellText(node->XCoord()));
    cell(2, SectionNodeCellText(node->YCoord()));
    FInSetup = old;
}

void TTool_CrossSection_Line::FillGrid()
{
    const bool old = FInSetup;
    FInSetup = true;
    const int nodes = FCurrentSection ? FCurrentSection->SectionPoints()->Count() : 0;
    // At least one data row, which the first node fills.
    ST2PLGrid->clearContents();
    // No nodes give one blank row, three nodes give rows 0 to 2. Row 0 gets fresh items in either
    // case, so its name cell is locked even while it is empty; WriteGridRow creates the items of
    // the other rows.
    ST2PLGrid->setRowCount(std::max(1, nodes));
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem;
        if (column == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        ST2PLGrid->setItem(0, column, item);
    }
    for (int i = 0; i < nodes; ++i)
        WriteGridRow(i);
    FInSetup = old;
}

// Derives the button states from the node count, with no section counting as zero. With one node,
// deleting is possible and the grid can be edited; from two nodes on there is a line, so
// projecting and saving are enabled too. Loading needs just a bound section, since it can start
// from an empty line.
void TTool_CrossSection_Line::CheckButtons()
{
    const int nodes = FCurrentSection ? FCurrentSection->SectionPoints()->Count() : 0;
    ToolButton(DrawPrj)->setEnabled(nodes > 1);
    ST2SpeedPrjAll->setEnabled(nodes > 1);
    ST2BtSaveLine->setEnabled(nodes > 1);
    ST2BTDelSchnitt->setEnabled(nodes >= 1);
    ST2BTDelPunkt->setEnabled(nodes >= 1);
    ST2PLGrid->setEditTriggers(nodes >= 1
                                   ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
    for (QToolButton* b : {ST2BtLoadLine, ST2SpeedPage, BTObjects, BTScales, BTScenes})
        b->setEnabled(FCurrentSection != nullptr);
}
