// The window's commands by tag: the table of texts, glyphs and tool modes,
// the tool buttons (checkable, in one group of which at most one is down),
// the dispatch, the enabled rules, the menus of edit, arrange and
// preferences filled when they open, the keys, and the edit, arrange and
// option commands, which the active surface carries out.
#include "ui/graphics/TGRF_MAIN.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYL_OTypes.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/graphics/GrfMessages.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The tool groups: 1 drawing tools, 2 frame and log tools, 3 zoom and pan.
enum TToolGroup : quint8 { kNoGroup = 0, kDrawing = 1, kFrames = 2, kZoomPan = 3 };

// One row drives several places: the action and where it is shown, its texts, and the surface mode
// it selects. A row with Mode >= 0 is a tool and is handled by ExecuteEditingCommand before its
// switch; a row with -1 needs a case there.
struct TGrfCommand {
    qint32 Tag;
    const char* Name;
    quint32 Caption;  // the menu caption ("text\tkey"), 0 for a tool button only
    quint32 Hint;     // the tool button's hint, 0 without a button
    quint32 Hint2;    // a second text of the hint ("/" between)
    int Glyph;        // -1 without a picture
    qint16 Mode;      // the surface mode of a tool tag, -1 for a command
    // Chooses the tool bar and is the unit that ReleaseToolButtons lets go. It doesn't limit which
    // tools exclude each other: all tools share one action group.
    quint8 Group;
    char Menu;  // 'E' edit, 'A' arrange, 'O' preferences, 0 a tool bar
};

// The commands this file adds; the file and page commands are the window's own.
constexpr TGrfCommand kCommands[] = {
    {105, "CmdEditBack", 1667, 0, 0, -1, -1, kNoGroup, 'E'},
    {106, "CmdEditRecall", 1723, 0, 0, -1, -1, kNoGroup, 'E'},
    {107, "CmdEditCut", 1668, 0, 0, -1, -1, kNoGroup, 'E'},
    {108, "CmdEditCopy", 1669, 0, 0, -1, -1, kNoGroup, 'E'},
    {109, "CmdEditCopyAll", 1681, 0, 0, -1, -1, kNoGroup, 'E'},
    {110, "CmdEditPaste", 1670, 0, 0, -1, -1, kNoGroup, 'E'},
    {111, "CmdEditDelete", 1671, 0, 0, -1, -1, kNoGroup, 'E'},
    {112, "CmdEditDuplicate", 1420, 0, 0, -1, -1, kNoGroup, 'E'},
    {113, "CmdEditSelAll", 1684, 0, 0, -1, -1, kNoGroup, 'E'},
    {114, "CmdEditSelEqual", 1095, 0, 0, -1, -1, kNoGroup, 'E'},
    {201, "CmdCreateGroup", 1107, 0, 0, -1, -1, kNoGroup, 'A'},
    {202, "CmdDeleteGroup", 1108, 0, 0, -1, -1, kNoGroup, 'A'},
    {203, "CmdJoinGroup", 1573, 0, 0, -1, -1, kNoGroup, 'A'},
    {206, "CmdArangeForward", 1111, 0, 0, -1, -1, kNoGroup, 'A'},
    {207, "CmdArangeBackward", 1112, 0, 0, -1, -1, kNoGroup, 'A'},
    {208, "CmdFix", 1113, 0, 0, -1, -1, kNoGroup, 'A'},
    {209, "CmdUnFix", 1114, 0, 0, -1, -1, kNoGroup, 'A'},
    {212, "CmdArangeNN", 1116, 0, 0, -1, -1, kNoGroup, 'A'},
    {213, "CmdOptSnap", 1265, 0, 0, -1, -1, kNoGroup, 'O'},
    {214, "CmdOptPrj", 1264, 0, 0, -1, -1, kNoGroup, 'O'},
    {215, "CmdOptLay", 1268, 0, 0, -1, -1, kNoGroup, 'O'},
    {217, "CmdOptVSnap", 1483, 0, 0, -1, -1, kNoGroup, 'O'},
    {218, "CmdOptVPrj", 1266, 0, 0, -1, -1, kNoGroup, 'O'},
    {224, "TB_ZoomIn", 0, 1382, 0, 24, YLOT_ZoomIn, kZoomPan, 0},
    {225, "TB_ZoomOut", 0, 1383, 0, 25, YLOT_ZoomOut, kZoomPan, 0},
    {227, "TB_Pan", 0, 2876, 0, 26, YLOT_PAN, kZoomPan, 0},
    {231, "TB_Section", 0, 3268, 0, 87, YLOT_SectionTool, kDrawing, 0},
    {1051, "TB_Arrow", 0, 1389, 0, 37, YLOT_Null, kDrawing, 0},
    {1052, "TB_Line", 0, 1027, 0, 67, YLOT_DrawLine, kDrawing, 0},
    {1053, "TB_PolyLine", 0, 1005, 0, 68, YLOT_DrawPolyLine, kDrawing, 0},
    {1054, "TB_PolyLineEdit", 0, 1390, 0, 69, YLOT_PolyEdit, kDrawing, 0},
    {1055, "TB_Rectangle", 0, 1004, 0, 70, YLOT_DrawRectangle, kDrawing, 0},
    {1056, "TB_Circle", 0, 1007, 0, 71, YLOT_DrawCircle, kDrawing, 0},
    {1057, "TB_Ellipse", 0, 1006, 0, 72, YLOT_DrawEllipse, kDrawing, 0},
    {1058, "TB_Text", 0, 1008, 0, 73, YLOT_DrawText, kDrawing, 0},
    {1059, "TB_Symbol", 0, 1061, 0, 74, YLOT_DrawSymbol, kDrawing, 0},
    {1060, "TB_Picture", 0, 1200, 0, 75, YLOT_DrawPicture, kDrawing, 0},
    {1061, "TB_ARahmen", 0, 1032, 0, 76, YLOT_SObjectFrame, kFrames, 0},
    {1062, "TB_DinCol", 0, 1064, 1081, 78, YLOT_DrawLog, kFrames, 0},
    {1063, "TB_LTable", 0, 3033, 0, 85, YLOT_DrawReport, kFrames, 0},
    {1064, "TB_Ausbau", 0, 1065, 0, 79, YLOT_DrawWell, kFrames, 0},
    {1065, "TB_Sondi", 0, 1066, 0, 88, YLOT_DrawDataSequence, kFrames, 0},
    {1066, "TB_MSkala", 0, 1214, 0, 141, YLOT_DrawDepthScale, kFrames, 0},
    {1067, "TB_Grundw", 0, 1231, 0, 80, YLOT_DrawGWater, kFrames, 0},
    {1068, "TB_Proben", 0, 1069, 0, 81, YLOT_DrawSamples, kFrames, 0},
    {1069, "TB_Sonder", 0, 1507, 0, 82, YLOT_DrawSymbolLog, kFrames, 0},
    {1070, "TB_VarText", 0, 1155, 0, 83, YLOT_DrawVarText, kFrames, 0},
    {1071, "TB_VarPict", 0, 1511, 0, 84, YLOT_DrawVarPicture, kFrames, 0},
    {1072, "TB_YDChart", 0, 1513, 0, 86, YLOT_DrawYDChart, kFrames, 0},
    {1073, "TB_OFrame", 0, 2998, 0, 77, YLOT_MObjectFrame, kFrames, 0},
    {1074, "TB_Legend", 0, 1335, 0, 142, YLOT_DrawGraphicLegend, kFrames, 0},
};

// Returns null for a tag outside the table, such as 210 or 1001, which the keys below use as well.
// Callers must test the result before they read Mode or Menu.
const TGrfCommand* FindCommand(qint32 Tag)
{
    for (const TGrfCommand& c : kCommands)
        if (c.Tag == Tag) return &c;
    return nullptr;
}

// The letters with Ctrl by program language. The German and Dutch tables
// differ from the other languages' in the letters of their own words.
enum TLanguageSet : quint8 { kGerman = 1, kDutch = 2, kOther = 4, kAll = 7 };
// A row matches when the key is equal, the current language is in the mask and the Shift rules
// agree. With both Shift flags false, Shift is ignored.
struct TLetterKey {
    Qt::Key Key;
    quint8 Languages;
    bool NeedsShift;  // Ctrl+Shift only (redo)
    bool NoShift;     // Ctrl without Shift only
    qint32 Tag;
    bool BlockedByEdit;  // left to an active panel edit field
};
// Searched from the top, and the first matching row wins. Ctrl+T gives 202 in Dutch and 226
// elsewhere. Ctrl+Z gives 105 in German and Ctrl+Shift+Z gives 106, while Dutch has 106 on Ctrl+Y
// and takes Ctrl+Z as 105 with or without Shift. A new row must not overlap an earlier one for the
// same key, language and Shift state.
constexpr TLetterKey kLetterKeys[] = {
    {Qt::Key_A, kAll, false, false, 113, true},
    {Qt::Key_B, kGerman | kDutch, false, false, 209, false},
    {Qt::Key_C, kAll, false, false, 108, true},
    {Qt::Key_D, kAll, false, false, 112, false},
    {Qt::Key_E, kGerman | kOther, false, false, 210, false},
    {Qt::Key_F, kAll, false, false, 208, false},
    {Qt::Key_G, kAll, false, false, 201, false},
    {Qt::Key_H, kDutch, false, false, 226, false},
    {Qt::Key_J, kAll, false, false, 214, false},
    {Qt::Key_K, kAll, false, false, 213, false},
    {Qt::Key_L, kDutch, false, false, 210, false},
    {Qt::Key_M, kOther, false, false, 209, false},
    {Qt::Key_N, kAll, false, false, 1002, false},
    {Qt::Key_O, kAll, false, false, 1001, false},
    {Qt::Key_P, kAll, false, false, 1008, false},
    {Qt::Key_S, kAll, false, false, 1003, false},
    {Qt::Key_T, kDutch, false, false, 202, false},
    {Qt::Key_T, kGerman | kOther, false, false, 226, false},
    {Qt::Key_U, kGerman | kOther, false, false, 202, false},
    {Qt::Key_V, kAll, false, false, 110, true},
    {Qt::Key_X, kAll, false, false, 107, true},
    {Qt::Key_Y, kDutch, false, false, 106, false},
    {Qt::Key_Z, kDutch, false, false, 105, true},
    {Qt::Key_Z, kGerman | kOther, false, true, 105, true},
    {Qt::Key_Z, kGerman | kOther, true, false, 106, true},
};

// Returns exactly one bit, so the & with a row's mask in KeyDown is a plain membership test.
// Languages other than German and Dutch share one set.
quint8 LanguageSetOf(TResourceLanguage Language)
{
    if (Language == ystr_german) return kGerman;
    if (Language == ystr_dutch) return kDutch;
    return kOther;
}

}  // namespace

// ---- The table -----------------------------------------------------------------------------------

void TGRF_MAIN::CreateEditingCommands()
{
    QToolBar* obj1 = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBOBJ1"));
    QToolBar* obj2 = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBOBJ2"));
    QToolBar* page = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBPage"));
    QToolBar* menuBar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBMenu"));
    FToolGroup = new QActionGroup(this);
    // ExclusiveOptional lets a click on the pressed tool release it. ExecuteEditingCommand relies
    // on this to end a tool; with plain exclusive checking the button would stay down and that
    // branch would not be reached.
    FToolGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Makes a menu owned by the window and a button for it in the menu bar. The button's object
    // name is the key by which CreateEditingHints finds it again to set its text.
    auto makeMenu = [this, menuBar](const char* Button, const char* Menu) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(Menu));
        auto* button = new QToolButton(menuBar);
        button->setObjectName(QLatin1String(Button));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        menuBar->addWidget(button);
        return menu;
    };
    FEditMenu = makeMenu("TB_CmdEdit", "PUEdit");
    FArangeMenu = makeMenu("TB_CmdArange", "PUArange");
    FOptionsMenu = makeMenu("TB_CmdOptions", "PUOptions");
    for (const TGrfCommand& c : kCommands) {
        QToolBar* bar = nullptr;
        // Menu commands have Mode -1 and keep a null bar. Of the tools, zoom and pan go to the
        // page bar, the frame tools to the second object bar and the rest to the first, so
        // TB_Section sits with the drawing tools.
        if (c.Mode >= 0) bar = c.Group == kZoomPan ? page : (c.Group == kFrames ? obj2 : obj1);
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(c.Name));
        action->setData(c.Tag);
        if (c.Glyph >= 0) action->setIcon(QuarvoGlyphPairIcon(c.Glyph));
        if (c.Mode >= 0) {
            action->setCheckable(true);
            FToolGroup->addAction(action);
        }
        // Copied so that the slot holds the number itself and doesn't refer to the loop's row.
        const qint32 tag = c.Tag;
        // Qt emits triggered when the user activates the action, after its check state has
        // changed, and not on setChecked. The dispatch can therefore read isChecked() as the new
        // state, and the setChecked calls in this file don't start a command again.
        connect(action, &QAction::triggered, this, [this, tag]() { SafeExecute(tag); });
        if (bar) bar->addAction(action);
        if (c.Menu == 'E') FEditMenu->addAction(action);
        if (c.Menu == 'A') FArangeMenu->addAction(action);
        if (c.Menu == 'O') FOptionsMenu->addAction(action);
        FActions.insert(c.Tag, action);
    }
    // These are switches and stay out of the tool group, so each can be on by itself and turning
    // one on leaves the current tool pressed.
    for (qint32 tag : {213, 214, 215})
        FActions.value(tag)->setCheckable(true);
    // The pointer is the starting tool. This sets the button alone; the surface's mode isn't
    // touched.
    FActions.value(1051)->setChecked(true);
    // The menus are brought up to date each time they open, as what is allowed depends on the
    // active surface and its selection at that moment.
    connect(FEditMenu, &QMenu::aboutToShow, this, [this]() { PUEditPopup(); });
    connect(FArangeMenu, &QMenu::aboutToShow, this, [this]() { PUArangePopup(); });
    connect(FOptionsMenu, &QMenu::aboutToShow, this, [this]() { PUOptionsPopup(); });
    // The tab's context menu: the file menu without the commands that are
    // not about the page.
    FPageCt->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPageCt->tabBar(), &QWidget::customContextMenuRequested, this, [this](QPoint At) {
        // The menu's commands act on the current page, so a right click on another tab, or beside
        // the tabs, opens nothing.
        if (FPageCt->tabBar()->tabAt(At) != FPageCt->currentIndex()) return;
        // Holds while the menu is being filled and shown, and is taken back below, so that an
        // opening from the tab can be told from one by the menu button.
        FilePopupFromTab = true;
        if (OnShowFileMenu) {
            // QMenu emits this itself when it is shown by exec. A handler that shows the menu in
            // its own way gets it by hand, or the menu's entries would not be prepared.
            emit FFileMenu->aboutToShow();
            OnShowFileMenu(*FFileMenu);
        } else
            FFileMenu->exec(FPageCt->tabBar()->mapToGlobal(At));
        FilePopupFromTab = false;
        // New and Open are tool buttons as well.
        for (qint32 tag : {1001, 1002, 1018})
            FActions.value(tag)->setVisible(true);
    });
    // Installed on the application, so the filter sees the events of all its objects, other
    // windows included. eventFilter narrows them down to this window.
    qApp->installEventFilter(this);
}

// Sets texts only and creates nothing, so it can run again, for example after the resource
// language has changed.
void TGRF_MAIN::CreateEditingHints()
{
    for (const TGrfCommand& c : kCommands) {
        QAction* action = FActions.value(c.Tag);
        if (!action) continue;
        QString hint = c.Hint ? GetResString(c.Hint) : QString();
        // For tag 1062 this joins the texts 1064 and 1081 with a slash into one hint.
        if (c.Hint2) hint += QStringLiteral("/") + GetResString(c.Hint2);
        // A caption "text\tkey" shows the key; the key handler performs it.
        action->setText(c.Caption ? GetResString(c.Caption) : hint);
        // Menu commands have no hint of their own and show their caption instead.
        action->setToolTip(hint.isEmpty() ? action->text() : hint);
    }
    const std::pair<const char*, quint32> buttons[] = {
        {"TB_CmdEdit", 1666}, {"TB_CmdArange", 1106}, {"TB_CmdOptions", 1263}};
    for (const auto& [name, id] : buttons)
        if (auto* button = FToolHost->findChild<QToolButton*>(QLatin1String(name)))
            button->setText(GetResString(id));
    if (TYGPaintForm* s = ActiveSurface()) s->CreatePopUp();
}

// Shared by the actions and the keys, so both report errors in the same way. Qt doesn't support
// exceptions that leave a slot or an event handler.
void TGRF_MAIN::SafeExecute(qint32 Tag)
{
    // Nothing may leave a slot or the key handler: the error is shown.
    try {
        ExecuteToolButtonClick(Tag);
    } catch (...) {
        QStringList lines;
        // current_exception() is valid here because the handler is still running; the helper turns
        // it into the lines of the message.
        GetQuarvoErrorLines(std::current_exception(), lines);
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
        // The command may have stopped halfway, so the buttons are set again from the actual
        // state.
        SetControlStatus();
    }
}

// ---- Tools ----------------------------------------------------------------------------------------

void TGRF_MAIN::SetDrawObjekt(qint32 Tag)
{
    TYGPaintForm* s = ActiveSurface();
    const TGrfCommand* c = FindCommand(Tag);
    // The test for a negative mode must come before the cast: -1 as a quint8 would be 255 and
    // reach the surface as a mode.
    if (!s || !c || c->Mode < 0) return;
    s->SetObjectType(quint8(c->Mode));
}

// Lifts the buttons of one group without changing the surface's mode; a caller that also wants the
// pointer uses ResetToPointerMode. Group 0 is refused because the switches 213 to 215 belong to it
// and are checkable, so they would be turned off.
void TGRF_MAIN::ReleaseToolButtons(quint8 Group)
{
    for (const TGrfCommand& c : kCommands)
        if (c.Group == Group && Group != kNoGroup)
            if (QAction* a = FActions.value(c.Tag); a && a->isCheckable()) a->setChecked(false);
}

// Button and mode are separate states and must change together. Checking the pointer lifts the
// tool that was down, through the group, but emits no triggered, so the surface has to be told in
// a second step.
void TGRF_MAIN::ResetToPointerMode()
{
    if (QAction* pointer = FActions.value(1051)) pointer->setChecked(true);
    if (TYGPaintForm* s = ActiveSurface()) s->SetObjectType(YLOT_Null);
}

void TGRF_MAIN::SelectSectionTool()
{
    if (QAction* a = FActions.value(231)) a->setChecked(true);
    if (TYGPaintForm* s = ActiveSurface()) s->SetObjectType(YLOT_SectionTool);
}

void TGRF_MAIN::SelectPanTool()
{
    if (QAction* a = FActions.value(227)) a->setChecked(true);
    if (TYGPaintForm* s = ActiveSurface()) s->SetObjectType(YLOT_PAN);
}

void TGRF_MAIN::DoSectionToolEnd()
{
    if (TYGPaintForm* s = ActiveSurface()) s->SectionToolEnd();
}

// Returns whether the tag was dealt with here, not whether anything was done: a command the
// surface doesn't allow at the moment still gives true. False means there is no surface or the tag
// has no case here. The permissions are asked again in each case because keys arrive without the
// menu having been opened.
bool TGRF_MAIN::ExecuteEditingCommand(qint32 Tag)
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return false;
    if (const TGrfCommand* c = FindCommand(Tag); c && c->Mode >= 0) {
        QAction* button = FActions.value(Tag);
        // The click has already toggled the button. A first click on 1055 finds it checked and
        // sets the rectangle mode; a second finds it released and goes back to the pointer. A
        // click on the pressed pointer releases it too, and the reset below presses it again.
        if (button && button->isChecked())
            SetDrawObjekt(Tag);
        else {
            // The section tool has to finish while it is still the surface's mode, so this comes
            // before the reset.
            if (Tag == 231) DoSectionToolEnd();
            ResetToPointerMode();
        }
        return true;
    }
    bool canCopy = false, canDuplicate = false, imageOnly = false;
    switch (Tag) {
    case 105:
        if (s->CanDoBackStep()) s->RestoreFromBackStream();
        break;
    case 106:
        if (s->CanDoRecall()) s->RecallFromBackStream();
        break;
    case 107:
        if (s->AllowEditCutDelete()) {
            // The copy must come first, since the delete removes what is to be copied.
            s->DoCopyToClipboard(true, true, false);
            s->DeleteSelected(true);
        }
        break;
    case 108:
        s->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
        // The image case is tested first: if both flags are set, the image is what gets copied,
        // with the first argument false.
        if (imageOnly)
            s->DoCopyToClipboard(false, true, false);
        else if (canCopy)
            s->DoCopyToClipboard(true, true, false);
        break;
    case 109:
        if (s->AllowEditAll()) s->DoCopyToClipboard(true, true, true);
        break;
    case 110:
        // The flag is filled by the call but not needed here; the popup uses it to choose the menu
        // text.
        if (s->AllowEditPaste(imageOnly)) {
            // An active tool is given up before the surface receives the pasted objects.
            ResetToPointerMode();
            s->PasteFromClipboard();
        }
        break;
    case 111:
        if (s->AllowEditCutDelete()) s->DeleteSelected(false);
        break;
    case 112:
        s->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
        if (canDuplicate) s->Duplicate();
        break;
    case 113:
        if (s->AllowEditAll()) {
            ResetToPointerMode();
            s->SelectAll();
        }
        break;
    case 114:
        if (s->CanSelectEqual()) {
            ResetToPointerMode();
            s->SelectEqualObj();
        }
        break;
    case 201:
        if (s->CanCreateGroup()) s->CreateGroup();
        break;
    case 202:
        if (s->CanDestroyGroup()) s->DestroyGroup();
        break;
    case 203:
        if (s->CanJoinGroups()) s->JoinGroups();
        break;
    case 206:
        if (s->AllowFuncForSel()) s->ArangeForward();
        break;
    case 207:
        if (s->AllowFuncForSel()) s->ArangeBackward();
        break;
    case 208:
    case 209:
        if (s->AllowFuncForSel()) {
            ResetToPointerMode();
            if (Tag == 208)
                s->Fixieren(true);
            else
                s->UnFixieren(true);
        }
        break;
    case 212:
        if (s->AllowArangeNN()) {
            ResetToPointerMode();
            s->ArangeNN();
        }
        break;
    case 213: {
        // The program-wide snap: a tolerance of 0 is off; on again it takes
        // the distance it had.
        TGraphicEditorOptions& options = GraphicEditorOptions();
        // Holds the state after the command. With a tolerance of 35, the first call stores 35 and
        // sets 0, and the next sets 35 again. If nothing was ever stored, turning it on gives 20.
        const bool on = options.SnapTolerance <= 0;
        if (on)
            options.SnapTolerance = FSnapDistance > 0 ? FSnapDistance : 20;
        else {
            FSnapDistance = options.SnapTolerance;
            options.SnapTolerance = 0;
        }
        // Set explicitly because a call by key doesn't toggle the action as a menu click does;
        // this makes the mark right for both.
        FActions.value(213)->setChecked(on);
        break;
    }
    case 214: {
        s->SetPrjSysOn(!s->GetPrjSystemIsOn());
        // Read back from the surface instead of assumed, so the mark stays right even if the
        // surface doesn't take the change.
        FActions.value(214)->setChecked(s->GetPrjSystemIsOn());
        const QString text = FPanels[1]->Text();
        PostGrfSurfaceMessage(this, grfmsg_StatusTexts,
                              text.indexOf(QLatin1Char('\t')) == text.length() ? 0 : 1);
        break;
    }
    case 215:
        s->ChangeShowAllLayer(!s->GetShowAllLayer());
        FActions.value(215)->setChecked(s->GetShowAllLayer());
        break;
    case 218:
        if (s->Graphic_CanEdit()) s->ChangePrjSysParams();
        break;
    default: return false;
    }
    return true;
}

// ---- Enabled rules --------------------------------------------------------------------------------

bool TGRF_MAIN::GetEditingControlStatus(qint32 Tag, bool& Enabled) const
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) {
        Enabled = false;
        return true;
    }
    const bool canEdit = s->Graphic_CanEdit();
    switch (Tag) {
    case 227:
    // Pan and pointer change nothing in the document, so they stay available when it can't be
    // edited.
    case 1051: Enabled = true; return true;
    case 231:
    case 1052:
    case 1053:
    case 1055:
    case 1056:
    case 1057:
    case 1058:
    case 1059:
    case 1060:
    case 1061:
    case 1073: Enabled = canEdit; return true;
    case 1054: Enabled = canEdit && s->SelectedElementHasType(YLOT_DrawPolyLine); return true;
    case 1062:
    case 1063:
    case 1064:
    case 1065:
    case 1066:
    case 1067:
    case 1068:
    case 1069:
    case 1070:
    case 1071:
    case 1072:
    // These tools need a selected frame as well as the right to edit.
    case 1074: Enabled = canEdit && s->SelectedElementIsFrame(); return true;
    default: break;
    }
    // The menu commands are decided when their menu opens; until then
    // they stay available to the keys, which ask the surface themselves.
    if (const TGrfCommand* c = FindCommand(Tag); c && c->Menu) {
        Enabled = true;
        return true;
    }
    return false;
}

void TGRF_MAIN::ScheduleControlStatus()
{
    // Several requests within one event lead to a single refresh.
    if (FControlStatusPending) return;
    FControlStatusPending = true;
    QTimer::singleShot(0, this, [this]() {
        // Cleared before the refresh, so a request made while it runs schedules another one
        // instead of being lost. With this as the timer's context, the call is dropped if the
        // window is destroyed first.
        FControlStatusPending = false;
        SetControlStatus();
    });
}

// Sets the edit actions from the active surface. The state stays on the actions after the menu
// closes and may then be out of date, which does no harm to the keys: ExecuteEditingCommand asks
// the surface again and doesn't look at the actions.
void TGRF_MAIN::PUEditPopup()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    auto set = [this](qint32 Tag, bool On) { FActions.value(Tag)->setEnabled(On); };
    set(105, s->CanDoBackStep());
    // Names the step that would be undone, or goes back to the general caption, which would
    // otherwise keep the name of an earlier step.
    FActions.value(105)->setText(s->CanDoBackStep() ? s->GetBackStepMenuName() : GetResString(1667));
    set(106, s->CanDoRecall());
    set(107, s->AllowEditCutDelete());
    set(111, s->AllowEditCutDelete());
    bool canCopy = false, canDuplicate = false, imageOnly = false;
    s->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    set(108, canCopy || imageOnly);
    // Copy is offered for objects or for an image alone, and the text tells which of them it will
    // be. It is set in both cases because the action keeps its last text.
    FActions.value(108)->setText(GetResString(imageOnly ? 4674 : 1669));
    set(112, canDuplicate);
    bool pasteImage = false;
    set(110, s->AllowEditPaste(pasteImage));
    FActions.value(110)->setText(GetResString(pasteImage ? 4675 : 1670));
    set(109, s->AllowEditAll());
    set(113, s->AllowEditAll());
    set(114, s->CanSelectEqual());
}

void TGRF_MAIN::PUArangePopup()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    auto set = [this](qint32 Tag, bool On) { FActions.value(Tag)->setEnabled(On); };
    set(201, s->CanCreateGroup());
    set(202, s->CanDestroyGroup());
    set(203, s->CanJoinGroups());
    // Moving forward or backward, fixing and releasing share one condition, the same one their
    // commands test.
    for (qint32 tag : {206, 207, 208, 209})
        set(tag, s->AllowFuncForSel());
    set(212, s->AllowArangeNN());
}

void TGRF_MAIN::PUOptionsPopup()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    // Snap is program-wide, while the two marks below belong to the surface. All are read again
    // here because a change of page or another window can alter them without these actions
    // noticing.
    FActions.value(213)->setChecked(GraphicEditorOptions().SnapTolerance > 0);
    FActions.value(214)->setChecked(s->GetPrjSystemIsOn());
    FActions.value(215)->setChecked(s->GetShowAllLayer());
    FActions.value(218)->setEnabled(s->Graphic_CanEdit());
}

// ---- Keys -----------------------------------------------------------------------------------------

bool TGRF_MAIN::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        // Null for objects that aren't widgets. Qt passes a key to the native window object before
        // the widget, and that first delivery is skipped here.
        auto* widget = qobject_cast<QWidget*>(Watched);
        // Only keys meant for this window's widgets.
        if (widget && (widget == this || isAncestorOf(widget)) && widget->window() == window()) {
            auto* key = static_cast<QKeyEvent*>(Event);
            // Returning true consumes the key, so the focused widget doesn't see it. With false it
            // goes on to the widget as usual.
            if (KeyDown(key->key(), key->modifiers())) return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// Returns whether the key is used up. The order matters: F10 works in both views, the quick view
// then ends the search, and the editing keys follow. Commands run through SafeExecute, so an error
// is shown and the key still counts as used.
bool TGRF_MAIN::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return false;
    s->UnDrawPositionAligns();
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool shift = Shift & Qt::ShiftModifier;
    const bool alt = Shift & Qt::AltModifier;
    // Without the panel's own test: a text field of this window that has
    // the focus keeps the keys it edits with.
    bool editActive = false;
    // If a test is installed, its answer stands alone and the focus isn't looked at.
    if (PanelEditActive) {
        editActive = PanelEditActive();
    } else if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) {
        editActive = qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
                     qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus);
    }
    auto run = [this](qint32 Tag) {
        SafeExecute(Tag);
        return true;
    };
    if (!ctrl && !alt && Key == Qt::Key_F10) return run(236);
    if (QuickView_Visible()) {
        // The quick view has no editing: F5 calculates, the rest is left.
        if (!ctrl && !alt && Key == Qt::Key_F5) return run(918);
        return false;
    }
    switch (Key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool up = Key == Qt::Key_PageUp;
        // Ctrl is tried first. If its command is disabled, the key can still arrange the selection
        // when Shift is held as well.
        if (ctrl && GetControlStatus(up ? 229 : 228)) return run(up ? 229 : 228);
        if (shift && s->AllowFuncForSel()) return run(up ? 206 : 207);
        return false;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (editActive) return false;
        // Shift moves by 10 and Ctrl by 1, and Shift wins when both are held. Shift+Up gives (0,
        // -10), as up is negative. Without either the step is 0 and the key is passed on.
        const qint32 step = shift ? 10 : (ctrl ? 1 : 0);
        if (step == 0) return false;
        const qint32 dx = Key == Qt::Key_Left ? -step : (Key == Qt::Key_Right ? step : 0);
        const qint32 dy = Key == Qt::Key_Up ? -step : (Key == Qt::Key_Down ? step : 0);
        s->KeyboardMoveSelected(dx, dy);
        return true;
    }
    // The surface reacts, but the key isn't used up, so others waiting for Escape still receive
    // it.
    case Qt::Key_Escape: s->EscapePressed(); return false;
    default: break;
    }
    // F5 is the quick view's calculation; the detail view keeps it from
    // the main window all the same.
    if (Key == Qt::Key_F5 && !ctrl && !alt) return true;
    // Alt is excluded because on Windows AltGr arrives as Ctrl+Alt, and characters typed with it
    // must not start commands.
    if (ctrl && !alt) {
        if (Key == Qt::Key_F4) return run(1005);
        // Qt reports Shift+Tab as Backtab, so both forms are accepted for going the other way.
        if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab)
            return WechsleGRFPage(shift || Key == Qt::Key_Backtab);
        const quint8 language = LanguageSetOf(CurrentResourceLanguage());
        for (const TLetterKey& k : kLetterKeys) {
            if (k.Key != Key || !(k.Languages & language)) continue;
            if (k.NeedsShift && !shift) continue;
            if (k.NoShift && shift) continue;
            // Leaves the loop at once instead of trying further rows, so the text field receives
            // the key and does its own copy, paste or undo.
            if (k.BlockedByEdit && editActive) return false;
            // A disabled 226 does nothing, but the key is still consumed and doesn't reach the
            // widget.
            if (k.Tag == 226 && !GetControlStatus(226)) return true;
            return run(k.Tag);
        }
    }
    // Also reached with Ctrl held, since the letter table has no row for this key. Ctrl+Insert
    // copies and Shift+Insert pastes; with both, it copies.
    if (Key == Qt::Key_Insert && !editActive) {
        if (ctrl) return run(108);
        if (shift) return run(110);
    }
    if (Key == Qt::Key_Delete && !editActive) {
        // While a polyline is being edited, Delete goes to its points and not to the whole object,
        // with or without Shift.
        if (s->InPolyEdit()) {
            s->DeleteKnoten();
            return true;
        }
        // Shift+Delete cuts, so the selection goes to the clipboard; Delete alone removes it.
        return run(shift ? 107 : 111);
    }
    return false;
}
