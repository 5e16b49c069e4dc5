/*
 * Fills the frames for the scenes of a cross section: the scene list with its load and save,
 * single scenes, the objects shown in a scene, and the options of the ruler, the horizontal scale
 * and the elevations. FillEdits reads the property object, and a handler stores one change and
 * then reports it through PropertyChange. Lengths are kept as 16-bit tenths of a millimetre and
 * shown in millimetres, so limits and rounding matter on the way back. FInSetup must be set while
 * code fills controls, because several Qt signals fire then as well and would store the values
 * again.
 */
#include "ui/logs/frames/section/FRM_SectionScenes.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

// TYFRM_SceneSetFrame and TYFRM_SectionSceneSpecial have no line here; their constructors take
// more than a parent.
QUARVO_FRAME_IMPL(TYFRM_SectionScenes)
QUARVO_FRAME_IMPL(TYFRM_SectionScene)
QUARVO_FRAME_IMPL(TYFRM_SectionSceneObjectInfo)
QUARVO_FRAME_IMPL(TYFRM_SectionSceneHorScale)
QUARVO_FRAME_IMPL(TYFRM_SectionSceneLegend)
QUARVO_FRAME_IMPL(TYFRM_SectionSceneObjects)
QUARVO_FRAME_IMPL(TYFRM_SectionObjectInfoOptions)
QUARVO_FRAME_IMPL(TYFRM_SectionHorScaleGraphic)
QUARVO_FRAME_IMPL(TYFRM_SectionElevationOptions)

namespace {

constexpr int kScenesFrameWidth = 340;
// The scene lengths are 16-bit tenths: the edits end where they still hold.
constexpr double kMaxSceneMm = 3276.7;

using namespace SectionFrameParts;

TQuarvoSpinEdit* MmSpin(QWidget* Parent, const char* Name, const QRect& Rect, double Min)
{
    // One decimal and steps of 0.1 match the stored unit: 3276.7 mm is 32767 tenths, the largest
    // qint16. Offsets pass the negative limit as Min, sizes pass 1.
    return GrfSpin(Parent, Name, Rect, 1, Min, kMaxSceneMm, 0.1);
}

void SetSpin(TQuarvoSpinEdit* Edit, double Value)
{
    Edit->SetValue(Value);
}

}  // namespace

// ---- The scene list --------------------------------------------------------------------------------

TYFRM_SceneSetFrame::TYFRM_SceneSetFrame(quint32 FilterRes, const char* DialogKey, QWidget* Parent)
    : TY3PropertyFrame(Parent), FFilterRes(FilterRes), FDialogKey(QString::fromLatin1(DialogKey))
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 260);
    BTLoad = GrfSpeedButton(panel, "BTLoad", 8, 6, 46, 1323, [this] { BTLoadClick(); });
    GrfLabel(panel, "LBLoad", 36, 10, 100, GetResString(1323));
    BTSave = GrfSpeedButton(panel, "BTSave", 150, 6, 43, 1374, [this] { BTSaveClick(); });
    GrfLabel(panel, "LBSave", 178, 10, 100, GetResString(1374));
    // The sub-frame shows the list itself; this frame adds only the file buttons above it. The
    // cast relies on TYFRM_Collection::QFrameClass being the class asked for.
    Collection = static_cast<TYFRM_Collection*>(CreatePropertySubFrame(
        TYFRM_Collection::QFrameClass, panel, this, QStringLiteral("CollectionFrame"), 0, 36));
}

void TYFRM_SceneSetFrame::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The list works on the same object as this frame. ReplaceScenes later detaches and attaches
    // the sub-frame alone, while this frame keeps its object.
    Collection->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_SceneSetFrame::FillEdits()
{
    Collection->SetupEdits();
}

void TYFRM_SceneSetFrame::BTLoadClick()
{
    if (FInSetup || !GetPropertyClassObject()) return;
    QString file;
    // A cancelled dialog ends here. Otherwise the file goes to LoadScenesFromFile, which does its
    // own checks; its result is not needed, since read errors have been shown by then.
    if (!ExecuteOpenDialog(GetResString(FFilterRes), file, FDialogKey)) return;
    LoadScenesFromFile(file);
}

void TYFRM_SceneSetFrame::BTSaveClick()
{
    if (FInSetup || !GetPropertyClassObject()) return;
    QString file;
    // The save dialog takes its filters as a list, so the resource text is split at line breaks;
    // the open dialog gets the same text whole.
    if (!ExecuteSaveDialog(GetResString(FFilterRes).split(QLatin1Char('\n')), file, FDialogKey, false))
        return;
    SaveScenesToFile(file);
}

void TYFRM_SceneSetFrame::SaveScenesToFile(const QString& FileName)
{
    // Tested again because this can be called without the button. Whatever the saving throws is
    // shown as a message and goes no further, as Qt does not support exceptions leaving a slot.
    if (!GetPropertyClassObject()) return;
    try {
        GetPropertyClassObject()->SaveQuarvoClassToFile(FileName);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

bool TYFRM_SceneSetFrame::ReadScenarioFile(const QString& FileName, TY_Quarvo& Loaded)
{
    try {
        // The header is checked: another class stream or version is refused.
        Loaded.LoadQuarvoClassFromFile(FileName, true);
        return true;
    } catch (...) {
        // The error is shown here, so the caller needs only the result. After a failure Loaded may
        // be partly filled and must not be used.
        ShowErrorMessage(std::current_exception());
        return false;
    }
}

void TYFRM_SceneSetFrame::ReplaceScenes(TY_Quarvo& Scenes, const TY_Quarvo& Loaded)
{
    // The order matters. The list lets go of the scenes and drops its rows before AssignClass
    // replaces the content, so no row stands for a scene that is being exchanged. The tree is then
    // refreshed, and only after that is the list attached and filled again.
    Collection->SetPropertyClassObject(nullptr, FParentFrameHandler);
    Collection->SeriesView()->clear();
    Scenes.AssignClass(&Loaded);
    Scenes.TreeViewUI_RefreshChildNodes(false);
    Collection->SetPropertyClassObject(&Scenes, FParentFrameHandler);
    Collection->SetupEdits();
}

TYFRM_SectionScenes::TYFRM_SectionScenes(QWidget* Parent)
    : TYFRM_SceneSetFrame(kSectionScenarioFilterRes, kScenarioDialogKey, Parent)
{
}

TYClass_SectionScenes* TYFRM_SectionScenes::Scenes() const
{
    // Null when no scene list is attached; LoadScenesFromFile tests for it.
    return QuarvoCast<TYClass_SectionScenes>(GetPropertyClassObject());
}

bool TYFRM_SectionScenes::LoadScenesFromFile(const QString& FileName)
{
    TYClass_SectionScenes* scenes = Scenes();
    if (FInSetup || !scenes) return false;
    // The section is looked up before the file is opened, so without one nothing is read or
    // replaced.
    auto* section = QuarvoCast<TYClass_Section>(scenes->GetParentClass(TYClass_Section::QClass));
    if (!section) return false;
    // The file is read into a separate root object. If reading fails or the file holds no scenes,
    // the current ones stay as they are; an empty file is refused without a message.
    QuarvoPtr<TYClass_SectionScenes> loaded = TY_Quarvo::CreateRoot<TYClass_SectionScenes>();
    if (!ReadScenarioFile(FileName, *loaded) || loaded->Count() == 0) return false;
    ReplaceScenes(*scenes, *loaded);
    // Follows the replacement so that it works on the loaded scenes, and precedes the code that
    // announces them.
    section->SetFullSceneUsing();
    PropertyChange(GrfSectionChange::ScenesLoaded);
    return true;
}

// ---- One scene -------------------------------------------------------------------------------------

TSectionSceneEnabling SectionSceneEnabling(quint8 Kind, bool AutoWidth)
{
    // Fields not assigned below keep the defaults of the struct. A symbol scene with a stored
    // width gets no automatic choice, but an open width edit, a height and a Y offset. A
    // YLOT_DrawVarText scene with automatic width gets the automatic choice and a Y offset, but a
    // closed width edit and no height.
    TSectionSceneEnabling e;
    const bool symbolOrChart = Kind == YLOT_DrawSymbol || Kind == YLOT_DrawYDChart;
    if (Kind == YLOT_DrawReport) {
        // A report scene can't be given a width of its own, whatever AutoWidth says.
        e.WideUser = false;
        e.WideEdit = false;
    } else {
        e.WideAuto = !symbolOrChart;
        e.WideEdit = !AutoWidth;
    }
    e.Height = symbolOrChart || Kind == YLOT_DrawSectionObjectInfo;
    e.OffsetY = Kind == YLOT_DrawVarText || symbolOrChart || Kind == YLOT_DrawReport;
    return e;
}

TYFRM_SectionScene::TYFRM_SectionScene(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 330);
    GrfGroup(panel, "GBName", 4, 4, kScenesFrameWidth - 8, 50, GetResString(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(12, 24, 220, 22));
    CBVisible = GrfCheck(panel, "CBVisible", 240, 25, 90, GetResString(5938));
    GBWide = GrfGroup(panel, "GBWide", 4, 58, kScenesFrameWidth - 8, 80, GetResString(4627));
    GrfLabel(GBWide, "LBWide", 8, 22, 60, GetResStringColon(1242));
    RBWideAuto = GrfRadio(GBWide, "RBWideAuto", 70, 20, 100, GetResString(1356));
    RBWideUser = GrfRadio(GBWide, "RBWideUser", 170, 20, 100, GetResString(1357));
    EDWideUser = MmSpin(GBWide, "EDWideUser", QRect(260, 18, 64, 22), 1);
    GrfLabel(GBWide, "LBHeight", 8, 50, 60, GetResStringColon(1243));
    EDHeightUser = MmSpin(GBWide, "EDHeightUser", QRect(70, 46, 64, 22), 1);
    GBOffset = GrfGroup(panel, "GBOffset", 4, 142, kScenesFrameWidth - 8, 50, GetResString(1358));
    GrfLabel(GBOffset, "LBOX", 8, 24, 16, QStringLiteral("X:"));
    EdOX = MmSpin(GBOffset, "EdOX", QRect(26, 20, 80, 22), -kMaxSceneMm);
    GrfLabel(GBOffset, "LBOY", 130, 24, 16, QStringLiteral("Y:"));
    EdOY = MmSpin(GBOffset, "EdOY", QRect(148, 20, 80, 22), -kMaxSceneMm);
    GBObjects = GrfGroup(panel, "GBObjects", 4, 196, kScenesFrameWidth - 8, 90, GetResString(4304));
    RBObjectsUser = GrfRadio(GBObjects, "RBObjectsUser", 8, 20, 310, GetResString(4307));
    RBObjectsLeft = GrfRadio(GBObjects, "RBObjectsLeft", 8, 42, 310, GetResString(4305));
    RBObjectsRight = GrfRadio(GBObjects, "RBObjectsRight", 8, 64, 310, GetResString(4306));

    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(CBVisible, &QCheckBox::clicked, this, [this] { CBVisibleClick(); });
    OnRadio(RBWideAuto, this, [this] { RBWideClick(true); });
    OnRadio(RBWideUser, this, [this] { RBWideClick(false); });
    // All four edits share one handler, which tells them apart by the pointer captured by value.
    // The list copies the pointers, so the loop has to come after the edits are created.
    for (TQuarvoSpinEdit* e : {EDWideUser, EDHeightUser, EdOX, EdOY})
        GrfOnSpinEdited(e, this, [this, e] { EDSizeChange(e); });
    OnRadio(RBObjectsUser, this, [this] { RBObjectsClick(ssot_user); });
    OnRadio(RBObjectsLeft, this, [this] { RBObjectsClick(ssot_left); });
    OnRadio(RBObjectsRight, this, [this] { RBObjectsClick(ssot_right); });
}

TYClass_SectionScene* TYFRM_SectionScene::Scene() const
{
    return QuarvoCast<TYClass_SectionScene>(GetPropertyClassObject());
}

void TYFRM_SectionScene::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to take the object first, as Scene() reads it back from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TYClass_SectionScene* scene = Scene();
    // The ground-level line has a name and a visibility only.
    const bool line = scene && scene->SceneObjectType() == YLOT_DrawPolyLine;
    for (QWidget* w : std::initializer_list<QWidget*>{GBWide, GBOffset, GBObjects})
        w->setVisible(!line);
    // With the groups hidden the frame ends under the name group: 4 + 50 + 5 = 59. Otherwise it
    // ends under the objects group: 196 + 90 + 4 = 290. Without a scene the full height is used.
    const int bottom = line ? 4 + 50 + 5 : GBObjects->y() + GBObjects->height() + 4;
    FindFramePanel()->resize(FindFramePanel()->width(), bottom);
    resize(width(), bottom);
}

void TYFRM_SectionScene::FillEdits()
{
    TYClass_SectionScene* s = Scene();
    if (!s) return;
    EDName->setText(s->SceneName());
    CBVisible->setChecked(s->Visible());
    // A width of -1 is the mark for automatic, not a length.
    const bool automatic = s->UserWide() == -1;
    (automatic ? RBWideAuto : RBWideUser)->setChecked(true);
    // In automatic mode the closed edit shows the default width, since the mark itself would
    // appear as -0.1 mm. A type other than left or right is shown as the user's own choice of
    // objects.
    SetSpin(EDWideUser, LogTenthsMmShown(automatic ? TYClass_SectionScene::DefaultUserWide : s->UserWide()));
    SetSpin(EDHeightUser, LogTenthsMmShown(s->UserHeight()));
    SetSpin(EdOX, LogTenthsMmShown(s->OffsetX()));
    SetSpin(EdOY, LogTenthsMmShown(s->OffsetY()));
    (s->SceneObjectsType() == ssot_left    ? RBObjectsLeft
     : s->SceneObjectsType() == ssot_right ? RBObjectsRight
                                           : RBObjectsUser)
        ->setChecked(true);
    Enable();
}

void TYFRM_SectionScene::Enable()
{
    const TYClass_SectionScene* s = Scene();
    if (!s) return;
    // The rules are in SectionSceneEnabling; this only applies them to the controls. The X offset
    // is left out because it is open for every kind that shows the group.
    const TSectionSceneEnabling e = SectionSceneEnabling(quint8(s->SceneObjectType()), s->UserWide() == -1);
    RBWideAuto->setEnabled(e.WideAuto);
    RBWideUser->setEnabled(e.WideUser);
    EDWideUser->setEnabled(e.WideEdit);
    EDHeightUser->setEnabled(e.Height);
    EdOY->setEnabled(e.OffsetY);
}

void TYFRM_SectionScene::EDNameChange()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    // Only the stored name is trimmed; the edit keeps its trailing space, so typing a second word
    // is not disturbed.
    s->SetSceneName(RightTrimmed(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SectionScene::CBVisibleClick()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetVisible(CBVisible->isChecked());
    PropertyChange(GrfSectionChange::SceneObjectsChanged);
}

void TYFRM_SectionScene::RBWideClick(bool Automatic)
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    if (Automatic) {
        s->SetUserWide(-1);
    } else {
        // The user width starts at the width the element takes by itself.
        s->SetUserWide(TYClass_SectionScene::DefaultUserWide);
        // The default just stored has to appear in the edit, so the frame is refilled. Going to
        // automatic changes no number on screen, and closing the edit through Enable() is enough.
        SetupEdits();
    }
    Enable();
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionScene::EDSizeChange(TQuarvoSpinEdit* Edit)
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    // Widths and heights are kept at 1 tenth or more, which also keeps an entered width from ever
    // becoming -1 and being read as automatic. The offsets may be negative and use the other
    // conversion, without a lower limit of their own here.
    const double typed = Edit->Value();
    if (Edit == EDWideUser)
        s->SetUserWide(std::max<qint16>(1, LogTenthsMmWidthStored16(typed)));
    else if (Edit == EDHeightUser)
        s->SetUserHeight(std::max<qint16>(1, LogTenthsMmWidthStored16(typed)));
    else if (Edit == EdOX)
        s->SetOffsetX(LogTenthsMmStored16(typed));
    else
        s->SetOffsetY(LogTenthsMmStored16(typed));
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionScene::RBObjectsClick(quint8 Type)
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetSceneObjectsType(TSectionSceneObjectsType(Type));
    // The type decides which objects belong to the scene, so the tree's child nodes are renewed
    // before the change is reported.
    s->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfSectionChange::SceneObjectsChanged);
}

void TYFRM_SectionScene::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. Under the guard the name and size handlers return at
    // once, so an attached scene keeps its data.
    InSetupGuard([&] {
        EDName->setText(GetResString(1064));
        CBVisible->setChecked(true);
        RBWideAuto->setChecked(true);
        RBObjectsUser->setChecked(true);
        SetSpin(EDWideUser, 30);
    });
}

// ---- The ruler, horizontal scale and legend scenes ----------------------------------------------------

TYFRM_SectionSceneSpecial::TYFRM_SectionSceneSpecial(TKind Kind, QWidget* Parent)
    : TY3PropertyFrame(Parent), FKind(Kind)
{
    // One constructor serves three kinds. Name, visibility, alignment and the three offsets are
    // common; height exists only for ObjectInfo, minimum width and the slider only for HorScale.
    // Code that uses one of these must check the kind or the pointer first.
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 300);
    GrfGroup(panel, "GBName", 4, 4, kScenesFrameWidth - 8, 50, GetResString(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(12, 24, 220, 22));
    CBVisible = GrfCheck(panel, "CBVisible", 240, 25, 90, GetResString(5938));
    auto* pos = GrfGroup(panel, "GBPos", 4, 58, kScenesFrameWidth - 8, 130, GetResString(1256));
    const quint32 align = Kind == TKind::HorScale ? 5377 : 1168;
    GrfLabel(pos, "LBAlign", 8, 22, 120, GetResStringColon(align));
    RBTop = GrfRadio(pos, "RBTop", 130, 20, 80, GetResString(1020));
    RBBottom = GrfRadio(pos, "RBBottom", 210, 20, 80, GetResString(1021));
    GrfLabel(pos, "LBOY", 8, 48, 200, GetResStringColon(1358));
    EdOY = MmSpin(pos, "EdOY", QRect(210, 44, 80, 22), -kMaxSceneMm);
    // The start and end edits have the same place for all kinds, but each kind has its own
    // captions and, in FillEdits and EdStartEndChange, its own object behind them.
    const quint32 startText = Kind == TKind::ObjectInfo ? 8839 : Kind == TKind::HorScale ? 3286 : 2663;
    const quint32 endText = Kind == TKind::ObjectInfo ? 8842 : Kind == TKind::HorScale ? 3298 : 2664;
    GrfLabel(pos, "LBStart", 8, 76, 200, GetResStringColon(startText));
    EdStart = MmSpin(pos, "EdStart", QRect(210, 72, 80, 22), -kMaxSceneMm);
    GrfLabel(pos, "LBEnd", 8, 104, 200, GetResStringColon(endText));
    EdEnd = MmSpin(pos, "EdEnd", QRect(210, 100, 80, 22), -kMaxSceneMm);
    // The height follows the kind: 192 for a legend, which has nothing below the position group,
    // 246 with the size group and 272 with the slider.
    int bottom = 192;
    if (Kind == TKind::ObjectInfo) {
        auto* size = GrfGroup(panel, "GBSize", 4, 192, kScenesFrameWidth - 8, 50, GetResString(4627));
        GrfLabel(size, "LBHeight", 8, 24, 80, GetResStringColon(1243));
        EDHeight = MmSpin(size, "EDHeight", QRect(90, 20, 80, 22), 1);
        GrfOnSpinEdited(EDHeight, this, [this] { EDHeightChange(); });
        bottom = 246;
    } else if (Kind == TKind::HorScale) {
        GrfLabel(panel, "LBMinWidth", 12, 196, 180, GetResStringColon(3246));
        EDMinWidth = GrfSpin(panel, "EDMinWidth", QRect(214, 192, 80, 22), 1, 5, 1000, 0.1);
        GrfLabel(panel, "LBRelX", 12, 224, 300, GetResStringColon(5483));
        GrfLabel(panel, "LBLeft", 12, 246, 60, GetResStringCapitalized(1017));
        TBRelX = GrfTrackBar(panel, "TBRelX", 70, 244, 200, 0, 100);
        GrfLabel(panel, "LBRight", 276, 246, 60, GetResStringCapitalized(1019));
        GrfOnSpinEdited(EDMinWidth, this, [this] { EDMinWidthChange(); });
        // valueChanged also fires when FillEdits calls setValue, so TBRelXChange depends on its
        // FInSetup test.
        connect(TBRelX, &QSlider::valueChanged, this, [this] { TBRelXChange(); });
        bottom = 272;
    }
    panel->resize(kScenesFrameWidth, bottom);
    resize(kScenesFrameWidth, bottom);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(CBVisible, &QCheckBox::clicked, this, [this] { CBVisibleClick(); });
    OnRadio(RBTop, this, [this] { RBPosClick(true); });
    OnRadio(RBBottom, this, [this] { RBPosClick(false); });
    GrfOnSpinEdited(EdOY, this, [this] { EdOYChange(); });
    GrfOnSpinEdited(EdStart, this, [this] { EdStartEndChange(true); });
    GrfOnSpinEdited(EdEnd, this, [this] { EdStartEndChange(false); });
}

TYClass_SectionScene* TYFRM_SectionSceneSpecial::Scene() const
{
    return QuarvoCast<TYClass_SectionScene>(GetPropertyClassObject());
}

namespace {

// A scene holds its element as a general object. The result is null when the element is not the
// ruler, and callers test for that, not for the kind alone.
TYClass_SectionObjectInfoOptions* InfoOptionsOf(const TYClass_SectionScene& S)
{
    auto* info = QuarvoCast<TYClass_SectionObjectInfo>(S.SceneObject());
    return info ? info->SectionObjectInfoOptions() : nullptr;
}

// The same for the horizontal scale: null when the scene holds another element.
TYClass_SectionHorScalePosition* HorScalePositionOf(const TYClass_SectionScene& S)
{
    auto* scale = QuarvoCast<TYClass_SectionHorScale>(S.SceneObject());
    return scale ? scale->SectionHorScalePosition() : nullptr;
}

}  // namespace

void TYFRM_SectionSceneSpecial::FillEdits()
{
    TYClass_SectionScene* s = Scene();
    if (!s) return;
    EDName->setText(s->SceneName());
    CBVisible->setChecked(s->Visible());
    (s->SectionSceneYPosition() == ssyp_top ? RBTop : RBBottom)->setChecked(true);
    SetSpin(EdOY, LogTenthsMmShown(s->OffsetY()));
    // Start and end come from a different object for each kind and are shown once at the end. They
    // stay 0 when the scene has no matching element.
    qint32 start = 0, end = 0;
    if (FKind == TKind::ObjectInfo) {
        if (const auto* o = InfoOptionsOf(*s)) {
            start = o->TextLineStartOffsetX();
            end = o->TextLineEndOffsetX();
        }
        SetSpin(EDHeight, LogTenthsMmShown(s->UserHeight()));
    } else if (FKind == TKind::HorScale) {
        if (const auto* p = HorScalePositionOf(*s)) {
            start = p->StartOffsetX();
            end = p->EndOffsetX();
            SetSpin(EDMinWidth, LogTenthsMmShown(p->MinWidth()));
            TBRelX->setValue(p->RelativeHorPosition());
        }
    } else if (const auto* legend = QuarvoCast<TYClass_GraphicLegend>(s->SceneObject())) {
        start = legend->LegendStartOffsetX();
        end = legend->LegendEndOffsetX();
    }
    SetSpin(EdStart, LogTenthsMmShown(start));
    SetSpin(EdEnd, LogTenthsMmShown(end));
}

void TYFRM_SectionSceneSpecial::EDNameChange()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetSceneName(RightTrimmed(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SectionSceneSpecial::CBVisibleClick()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetVisible(CBVisible->isChecked());
    PropertyChange(GrfSectionChange::SceneObjectsChanged);
}

void TYFRM_SectionSceneSpecial::RBPosClick(bool Top)
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    // Any stored value other than ssyp_top shows as bottom in FillEdits, so the two buttons always
    // give a definite choice.
    s->SetSectionSceneYPosition(Top ? ssyp_top : ssyp_bottom);
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionSceneSpecial::EdOYChange()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    s->SetOffsetY(LogTenthsMmStored16(EdOY->Value()));
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionSceneSpecial::EdStartEndChange(bool Start)
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    // Converted once, with the sign kept, as either end can be moved both ways. The kind then
    // decides which object takes the value and which code is sent.
    const qint16 v = LogTenthsMmStored16((Start ? EdStart : EdEnd)->Value());
    switch (FKind) {
    case TKind::ObjectInfo:
        if (auto* o = InfoOptionsOf(*s)) {
            Start ? o->SetTextLineStartOffsetX(v) : o->SetTextLineEndOffsetX(v);
            PropertyChange(233);
        }
        break;
    case TKind::HorScale:
        if (auto* p = HorScalePositionOf(*s)) {
            Start ? p->SetStartOffsetX(v) : p->SetEndOffsetX(v);
            PropertyChange(234);
        }
        break;
    case TKind::Legend:
        if (auto* legend = QuarvoCast<TYClass_GraphicLegend>(s->SceneObject()))
            Start ? legend->SetLegendStartOffsetX(v) : legend->SetLegendEndOffsetX(v);
        PropertyChange(GrfSectionChange::SceneObjectsChanged);
        break;
    }
}

void TYFRM_SectionSceneSpecial::EDHeightChange()
{
    TYClass_SectionScene* s = Scene();
    if (FInSetup || !s) return;
    // At least 1 tenth is stored, so the height can't become zero or negative whatever the edit
    // returns.
    s->SetUserHeight(std::max<qint16>(1, LogTenthsMmWidthStored16(EDHeight->Value())));
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionSceneSpecial::EDMinWidthChange()
{
    TYClass_SectionScene* s = Scene();
    // Scene and position are folded into one pointer, so the single test below covers a missing
    // scene as well as a scene without a horizontal scale.
    TYClass_SectionHorScalePosition* p = s ? HorScalePositionOf(*s) : nullptr;
    if (FInSetup || !p) return;
    // Repeats the limits of the edit: 5 to 1000 mm gives 50 to 10000 tenths, well inside 16 bits.
    p->SetMinWidth(LogTenthsMmWidthStored16(std::clamp(EDMinWidth->Value(), 5.0, 1000.0)));
    PropertyChange(234);
}

void TYFRM_SectionSceneSpecial::TBRelXChange()
{
    TYClass_SectionScene* s = Scene();
    TYClass_SectionHorScalePosition* p = s ? HorScalePositionOf(*s) : nullptr;
    if (FInSetup || !p) return;
    // The slider runs from 0 to 100, so the cast to qint16 loses nothing.
    p->SetRelativeHorPosition(qint16(TBRelX->value()));
    PropertyChange(234);
}

void TYFRM_SectionSceneSpecial::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDName->setText(GetResString(8837));
        CBVisible->setChecked(true);
        // Only the ruler has a height edit; for the two other kinds the pointer is null.
        if (EDHeight) SetSpin(EDHeight, 5);
    });
}

// ---- The objects of a scene --------------------------------------------------------------------------

TYFRM_SectionSceneObjects::TYFRM_SectionSceneObjects(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 300);
    ObjectsView = new QListWidget(panel);
    ObjectsView->setObjectName(QStringLiteral("ObjectsView"));
    ObjectsView->setGeometry(4, 4, kScenesFrameWidth - 40, 200);
    SB_Add = GrfSpeedButton(panel, "SB_Add", kScenesFrameWidth - 32, 4, 5, 1400,
                            [this] { SBAddDeleteClick(true); });
    SB_Delete = GrfSpeedButton(panel, "SB_Delete", kScenesFrameWidth - 32, 32, 4, 1401,
                               [this] { SBAddDeleteClick(false); });
    auto* pos = GrfGroup(panel, "GBPos", 4, 210, kScenesFrameWidth - 8, 50, GetResString(2471));
    GrfLabel(pos, "LBOX", 8, 24, 16, QStringLiteral("X:"));
    EdOX = MmSpin(pos, "EdOX", QRect(26, 20, 80, 22), -kMaxSceneMm);
    LBOY = GrfLabel(pos, "LBOY", 130, 24, 16, QStringLiteral("Y:"));
    EdOY = MmSpin(pos, "EdOY", QRect(148, 20, 80, 22), -kMaxSceneMm);
    // itemChanged gives the item, while the handler needs its row, because rows are what links the
    // view to FListed.
    connect(ObjectsView, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* Item) { ObjectsViewItemChanged(ObjectsView->row(Item)); });
    connect(ObjectsView, &QListWidget::currentRowChanged, this, [this] {
        // Selecting a row only shows its offsets and must not store them, hence the guard. During
        // a fill the call is skipped, and FillEdits calls ShowOffsets itself at the end.
        if (!FInSetup) InSetupGuard([&] { ShowOffsets(); });
    });
    GrfOnSpinEdited(EdOX, this, [this] { EdOffsetChange(true); });
    GrfOnSpinEdited(EdOY, this, [this] { EdOffsetChange(false); });
}

TYClass_Section* TYFRM_SectionSceneObjects::Section() const
{
    TY_Quarvo* o = GetPropertyClassObject();
    // Section and scene are both found by going up from the property object. Either can be
    // missing, so the callers test them.
    return o ? QuarvoCast<TYClass_Section>(o->GetParentClass(TYClass_Section::QClass)) : nullptr;
}

TYClass_SectionScene* TYFRM_SectionSceneObjects::Scene() const
{
    TY_Quarvo* o = GetPropertyClassObject();
    return o ? QuarvoCast<TYClass_SectionScene>(o->GetParentClass(TYClass_SectionScene::QClass)) : nullptr;
}

void TYFRM_SectionSceneObjects::FillEdits()
{
    // The view and FListed are cleared together: row i of the view must always stand for
    // FListed[i]. Without a section or scene both stay empty.
    ObjectsView->clear();
    FListed.clear();
    TYClass_Section* section = Section();
    TYClass_SectionScene* scene = Scene();
    if (!section || !scene) return;
    // In their order along the line.
    section->SectionObjects()->SortUp(false);
    for (TYClass_SectionObject* o : section->SectionObjects()->Objects()) {
        // Usable: placed, with its frame holding its data object.
        if (!o->IsPlaced() || !o->ObjectFrame || !o->ObjectFrame->DATA_GetFirstObject()) continue;
        // Giving the view as parent adds the item at once. Setting flags and check state then
        // raises itemChanged, which ObjectsViewItemChanged ignores during the fill.
        auto* item = new QListWidgetItem(o->LongName(), ObjectsView);
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        // An object belongs to the scene when its ID list holds the ID of the scene; the check
        // mark is no more than a view of that.
        item->setCheckState(o->SceneIDs()->HasID(scene->ID()) ? Qt::Checked : Qt::Unchecked);
        // Added only for objects that got a row. Skipped objects appear in neither list, which
        // keeps the indexes equal.
        FListed.push_back(o);
    }
    if (ObjectsView->count() > 0) ObjectsView->setCurrentRow(0);
    ShowOffsets();
}

void TYFRM_SectionSceneObjects::ShowOffsets()
{
    TYClass_SectionScene* scene = Scene();
    // currentRow() is -1 when nothing is selected. Then, as without a scene, the edits are closed
    // and show 0, since a default QPoint is (0, 0).
    const int row = ObjectsView->currentRow();
    auto* o = row >= 0 && row < int(FListed.size()) ? QuarvoCast<TYClass_SectionObject>(FListed[size_t(row)])
                                                    : nullptr;
    const bool enabled = o && scene;
    const quint8 kind = scene ? quint8(scene->SceneObjectType()) : 0;
    // The Y offset is open for these kinds only; with another kind it is shown but can't be
    // edited.
    const bool y = kind == YLOT_DrawVarText || kind == YLOT_DrawSymbol || kind == YLOT_DrawYDChart ||
                   kind == YLOT_DrawReport || kind == YLOT_DrawSectionObjectInfo;
    EdOX->setEnabled(enabled);
    EdOY->setEnabled(enabled && y);
    LBOY->setEnabled(enabled && y);
    const QPoint offset = enabled ? o->ScenePositions()->GetPosition(scene->ID()) : QPoint();
    // Stored tenths become millimetres: 125 shows as 12.5. Callers must hold the setup guard, or
    // the new value would come back through EdOffsetChange.
    SetSpin(EdOX, offset.x() / 10.0);
    SetSpin(EdOY, offset.y() / 10.0);
}

void TYFRM_SectionSceneObjects::ObjectsViewItemChanged(int Row)
{
    TYClass_SectionScene* scene = Scene();
    // The row is checked against FListed, not the view: while an item is being added, the view is
    // already one row longer than the list.
    if (FInSetup || !scene || Row < 0 || Row >= int(FListed.size())) return;
    auto* o = QuarvoCast<TYClass_SectionObject>(FListed[size_t(Row)]);
    const bool checked = ObjectsView->item(Row)->checkState() == Qt::Checked;
    // Both calls tell whether the ID list really changed. Setting a mark that matches the data
    // already sends no code.
    const bool changed =
        checked ? o->SceneIDs()->AddNotExistingID(scene->ID()) : o->SceneIDs()->DeleteID(scene->ID());
    // The code is handled once this slot has returned; no events run here.
    if (changed) PropertyChange(GrfSectionChange::SceneObjectsChanged);
    // Shows the offsets of the current row, which need not be the row whose mark was changed.
    InSetupGuard([&] { ShowOffsets(); });
}

void TYFRM_SectionSceneObjects::SBAddDeleteClick(bool Add)
{
    TYClass_SectionScene* scene = Scene();
    if (FInSetup || !scene) return;
    // Each setCheckState raises itemChanged. Under the guard the handler ignores these, so marking
    // 20 objects sends a single change code after the loop instead of 20.
    InSetupGuard([&] {
        for (size_t i = 0; i < FListed.size(); ++i) {
            auto* o = QuarvoCast<TYClass_SectionObject>(FListed[i]);
            if (Add)
                o->SceneIDs()->AddNotExistingID(scene->ID());
            else
                o->SceneIDs()->DeleteID(scene->ID());
            ObjectsView->item(int(i))->setCheckState(Add ? Qt::Checked : Qt::Unchecked);
        }
    });
    PropertyChange(GrfSectionChange::SceneObjectsChanged);
}

void TYFRM_SectionSceneObjects::EdOffsetChange(bool X)
{
    TYClass_SectionScene* scene = Scene();
    const int row = ObjectsView->currentRow();
    // The range test has to come before FListed is indexed; row is -1 when nothing is selected.
    if (FInSetup || !scene || row < 0 || row >= int(FListed.size())) return;
    auto* o = QuarvoCast<TYClass_SectionObject>(FListed[size_t(row)]);
    // Offsets are kept per object and scene, so moving an object here leaves its place in other
    // scenes alone. Only the edited axis is written below.
    TYClass_SectionObjectScenePosition* p = o->ScenePositions()->PositionNeed(scene->ID());
    const qint16 v = LogTenthsMmStored16((X ? EdOX : EdOY)->Value());
    if (X)
        p->SetX(v);
    else
        p->SetY(v);
    PropertyChange(GrfSectionChange::DimensionChanged);
}

// ---- The ruler's options -----------------------------------------------------------------------------

TYFRM_SectionObjectInfoOptions::TYFRM_SectionObjectInfoOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 150);
    GrfLabel(panel, "LBCaption", 8, 8, 90, GetResStringColon(3171));
    EDCaption = GrfLineEdit(panel, "EDCaption", QRect(100, 4, 230, 22));
    GrfLabel(panel, "LBMacro", 8, 36, 90, GetResStringColon(5935));
    EDMacro = GrfLineEdit(panel, "EDMacro", QRect(100, 32, 200, 22));
    BTMacro = new QPushButton(QStringLiteral("..."), panel);
    BTMacro->setObjectName(QStringLiteral("BTMacro"));
    BTMacro->setGeometry(304, 32, 26, 22);
    GrfLabel(panel, "LBNorm", 8, 64, 90, GetResStringColon(1128));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(100, 60, 230, 22);
    GrfLabel(panel, "LBPos", 8, 94, 90, GetResStringColon(1256));
    RBBelow = GrfRadio(panel, "RBBelow", 100, 92, 230, GetResString(8840));
    RBBetween = GrfRadio(panel, "RBBetween", 100, 116, 230, GetResString(8841));
    // The macro editor is held in a replaceable function. The default opens it at the position
    // GetCenterPos() gives; BTMacroClick passes it the options object and a text it may change,
    // and reads the result as "accepted".
    OnEditMacro = [this](TY_Quarvo* Object, QString& Macro) {
        return GrfMacroEditorAt([this] { return GetCenterPos(); })(Object, 4, GetResString(1941), QString(),
                                                                   Macro);
    };
    connect(EDCaption, &QLineEdit::textChanged, this, [this] { EDCaptionChange(); });
    connect(EDMacro, &QLineEdit::textChanged, this, [this] { EDMacroChange(); });
    connect(BTMacro, &QPushButton::clicked, this, [this] { BTMacroClick(); });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] { CBL_TRCChange(); });
    OnRadio(RBBelow, this, [this] { RBPosClick(true); });
    OnRadio(RBBetween, this, [this] { RBPosClick(false); });
}

TYClass_SectionObjectInfoOptions* TYFRM_SectionObjectInfoOptions::Options() const
{
    return QuarvoCast<TYClass_SectionObjectInfoOptions>(GetPropertyClassObject());
}

void TYFRM_SectionObjectInfoOptions::FillEdits()
{
    TYClass_SectionObjectInfoOptions* o = Options();
    if (!o) return;
    EDCaption->setText(o->TextCaption());
    EDMacro->setText(o->TextMacro());
    // The list is filled before the stored type is selected in it. Both steps can raise
    // currentIndexChanged, which CBL_TRCChange must ignore, or filling would overwrite the stored
    // type.
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->TranslateTRC());
    (o->TextPositionType() == spoitp_BetweenObjects ? RBBetween : RBBelow)->setChecked(true);
}

void TYFRM_SectionObjectInfoOptions::EDCaptionChange()
{
    if (FInSetup || !Options()) return;
    // The caption is stored exactly as typed, spaces included, while the macro below is trimmed.
    Options()->SetTextCaption(EDCaption->text());
    PropertyChange(233);
}

void TYFRM_SectionObjectInfoOptions::EDMacroChange()
{
    if (FInSetup || !Options()) return;
    Options()->SetTextMacro(EDMacro->text().trimmed());
    PropertyChange(233);
}

void TYFRM_SectionObjectInfoOptions::BTMacroClick()
{
    if (FInSetup || !Options() || !OnEditMacro) return;
    QString macro = EDMacro->text();
    // The text is not stored here: setText raises textChanged, and EDMacroChange stores it and
    // sends the code. If the editor is cancelled, or the text is the same as before, nothing is
    // sent.
    if (OnEditMacro(Options(), macro)) EDMacro->setText(macro);
}

void TYFRM_SectionObjectInfoOptions::CBL_TRCChange()
{
    if (FInSetup || !Options()) return;
    Options()->SetTranslateTRC(GrfChosenTranslationType(CBL_TRC));
    PropertyChange(233);
}

void TYFRM_SectionObjectInfoOptions::RBPosClick(bool Below)
{
    if (FInSetup || !Options()) return;
    // Any stored type other than spoitp_BetweenObjects is shown as "below" in FillEdits.
    Options()->SetTextPositionType(Below ? spoitp_BelowObject : spoitp_BetweenObjects);
    PropertyChange(233);
}

void TYFRM_SectionObjectInfoOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDCaption->setText(GetResString(1360));
        EDMacro->setText(QStringLiteral("$SHORTNAME$"));
        RBBelow->setChecked(true);
    });
}

// ---- The horizontal scale's look ---------------------------------------------------------------------

qint16 SectionHorScaleLengthStored(double Millimetres)
{
    // Must come first: std::clamp hands NaN back unchanged, and that has no integer value.
    // Infinity gives 0 as well, not the upper limit.
    if (!std::isfinite(Millimetres)) return 0;
    // Rounds to whole millimetres and only then turns them into tenths: 2.4 becomes 2 and is
    // stored as 20, 7 is limited to 5 and stored as 50, -1 is stored as 0.
    return qint16(LogRoundHalfEven(std::clamp(Millimetres, 0.0, 5.0)) * 10);
}

TYFRM_SectionHorScaleGraphic::TYFRM_SectionHorScaleGraphic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 230);
    auto* div = GrfGroup(panel, "GBDiv", 4, 4, 160, 46, GetResString(4706));
    RBDiv1 = GrfRadio(div, "RBDiv1", 8, 20, 40, QStringLiteral("1"));
    RBDiv2 = GrfRadio(div, "RBDiv2", 56, 20, 40, QStringLiteral("2"));
    RBDiv4 = GrfRadio(div, "RBDiv4", 104, 20, 40, QStringLiteral("4"));
    auto* style = GrfGroup(panel, "GBStyle", 170, 4, 166, 70, GetResString(3300));
    RBStyleRectangles =
        GrfRadio(style, "RBStyleRectangles", 8, 20, 90, GetResString(3300) + QStringLiteral(" 1"));
    RBStyleRectangles->setText(QStringLiteral("▭▬"));
    RBStyleSimple = GrfRadio(style, "RBStyleSimple", 8, 44, 90, QStringLiteral("├┼┤"));
    EDRectH = GrfSpin(style, "EDRectH", QRect(100, 18, 44, 22), 1, 0, 5, 1, 3);
    GrfLabel(style, "LBmm", 146, 22, 20, QStringLiteral("mm"));
    auto* lpos = GrfGroup(panel, "GBLPos", 4, 78, 160, 46, GetResString(6380));
    RBLTop = GrfRadio(lpos, "RBLTop", 8, 20, 70, GetResStringCapitalized(1020));
    RBLBot = GrfRadio(lpos, "RBLBot", 80, 20, 70, GetResStringCapitalized(1021));
    GrfLabel(panel, "LBTickL", 176, 84, 80, GetResStringColon(1167));
    EDTickL = GrfSpin(panel, "EDTickL", QRect(260, 80, 44, 22), 0, 0, 5, 1, 3);
    auto* unit = GrfGroup(panel, "GBUnit", 4, 128, kScenesFrameWidth - 8, 74, GetResString(6968));
    RBUnitAuto = GrfRadio(unit, "RBUnitAuto", 8, 20, 120, GetResString(1038));
    LBAuto = GrfLabel(unit, "LBAuto", 130, 22, 190, QString());
    RBUnitMan = GrfRadio(unit, "RBUnitMan", 8, 46, 120, GetResStringCapitalized(7497));
    EDUnit = GrfLineEdit(unit, "EDUnit", QRect(130, 44, 120, 22));
    // Builds the handlers for the controls below, so that the setup test, the null test and the
    // change code are written once. Set is captured by value because the handler outlives this
    // constructor. Graphic() is asked at each event, so the handlers follow a change of the
    // property object.
    auto write = [this](std::function<void(TYClass_SectionHorScaleGraphic&)> Set) {
        return [this, Set] {
            if (FInSetup || !Graphic()) return;
            Set(*Graphic());
            Changed();
        };
    };
    OnRadio(RBDiv1, this, write([](auto& G) { G.SetDivisions(1); }));
    OnRadio(RBDiv2, this, write([](auto& G) { G.SetDivisions(2); }));
    OnRadio(RBDiv4, this, write([](auto& G) { G.SetDivisions(4); }));
    OnRadio(RBStyleRectangles, this, write([](auto& G) { G.SetScaleStyle(shscales_rectangles); }));
    OnRadio(RBStyleSimple, this, write([](auto& G) { G.SetScaleStyle(shscales_simple); }));
    OnRadio(RBLTop, this, write([](auto& G) { G.SetLabelPos(shscalel_top); }));
    OnRadio(RBLBot, this, write([](auto& G) { G.SetLabelPos(shscalel_bottom); }));
    GrfOnSpinEdited(EDRectH, this, write([this](auto& G) {
                        G.SetRectangleHeight(SectionHorScaleLengthStored(EDRectH->Value()));
                    }));
    GrfOnSpinEdited(EDTickL, this, write([this](auto& G) {
                        G.SetTickLength(SectionHorScaleLengthStored(EDTickL->Value()));
                    }));
    // The signal's text argument is dropped; the handler reads the edit itself and stores the unit
    // without surrounding spaces.
    connect(EDUnit, &QLineEdit::textChanged, this,
            write([this](auto& G) { G.SetUnitSymbol(EDUnit->text().trimmed()); }));
}

TYClass_SectionHorScaleGraphic* TYFRM_SectionHorScaleGraphic::Graphic() const
{
    return QuarvoCast<TYClass_SectionHorScaleGraphic>(GetPropertyClassObject());
}

void TYFRM_SectionHorScaleGraphic::FillEdits()
{
    // Values without a button of their own still select one: divisions other than 1 or 2 show as
    // 4, an unknown style as the simple one, an unknown label position as top.
    TYClass_SectionHorScaleGraphic* g = Graphic();
    if (!g) return;
    (g->Divisions() == 1 ? RBDiv1 : g->Divisions() == 2 ? RBDiv2 : RBDiv4)->setChecked(true);
    (g->ScaleStyle() == shscales_rectangles ? RBStyleRectangles : RBStyleSimple)->setChecked(true);
    // Stored tenths are shown as millimetres, so 20 appears as 2. The way back is
    // SectionHorScaleLengthStored.
    SetSpin(EDRectH, g->RectangleHeight() / 10.0);
    (g->LabelPos() == shscalel_bottom ? RBLBot : RBLTop)->setChecked(true);
    SetSpin(EDTickL, g->TickLength() / 10.0);
    const bool automatic = g->UnitType() == shscalelu_auto;
    (automatic ? RBUnitAuto : RBUnitMan)->setChecked(true);
    EDUnit->setText(g->UnitSymbol());
    LBAuto->setText(automatic ? QStringLiteral("EPSG: ") + QString::number(g->SectionEPSG)
                              : QStringLiteral("EPSG: -"));
    // The unit type is only shown here.
    RBUnitAuto->setEnabled(false);
    RBUnitMan->setEnabled(!automatic);
    // The symbol can be typed only with the manual unit. With the automatic unit the label shows
    // the section's EPSG number instead of a dash.
    EDUnit->setEnabled(!automatic);
}

void TYFRM_SectionHorScaleGraphic::Changed()
{
    PropertyChange(234);
}

void TYFRM_SectionHorScaleGraphic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard matters most for the unit edit, whose
    // textChanged would otherwise store the "m".
    InSetupGuard([&] {
        RBDiv1->setChecked(true);
        RBStyleRectangles->setChecked(true);
        RBLTop->setChecked(true);
        RBUnitMan->setChecked(true);
        EDUnit->setText(QStringLiteral("m"));
        LBAuto->clear();
    });
}

// ---- The elevation options -----------------------------------------------------------------------------

TYFRM_SectionElevationOptions::TYFRM_SectionElevationOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScenesFrameWidth, 320);
    auto* nn = GrfGroup(panel, "GBNN", 4, 4, kScenesFrameWidth - 8, 120, GetResString(2606));
    auto* lbnn = GrfLabel(nn, "LBNN", 8, 20, kScenesFrameWidth - 24, GetResString(2197));
    lbnn->setWordWrap(true);
    // The explanation wraps over several lines; its 64 pixels end at 84, just above the field list
    // at 88.
    lbnn->resize(lbnn->width(), 64);
    NNFields = new TQuarvoCBDropDown(nn);
    NNFields->setObjectName(QStringLiteral("NNFields"));
    NNFields->setGeometry(8, 88, kScenesFrameWidth - 24, 22);
    auto* ga = GrfGroup(panel, "GBA", 4, 128, kScenesFrameWidth - 8, 74, GetResString(5821));
    UseAngle = GrfCheck(ga, "UseAngle", 8, 20, 300, GetResString(5827));
    GrfLabel(ga, "LBA", 8, 48, 90, GetResStringColon(5821));
    CBAngle = GrfLineEdit(ga, "CBAngle", QRect(100, 44, 220, 22));
    auto* gh = GrfGroup(panel, "GBH", 4, 206, kScenesFrameWidth - 8, 100, GetResString(1243));
    CBCut = GrfCheck(gh, "CBCut", 8, 20, 60, GetResString(1584));
    EDCut = GrfSpin(gh, "EDCut", QRect(70, 18, 90, 22), 2, 0, 0, 1);
    GrfLabel(gh, "LBBei", 8, 44, 310, GetResString(1583));
    CBCutGOK = GrfCheck(gh, "CBCutGOK", 8, 66, 220, GetResString(4701));
    EDCutGOK = GrfSpin(gh, "EDCutGOK", QRect(230, 64, 90, 22), 2, 0, 100000, 1);
    connect(NNFields, &QComboBox::currentIndexChanged, this, [this] { NNFieldsChange(); });
    connect(CBAngle, &QLineEdit::textChanged, this, [this] { CBAngleChange(); });
    // The boxes pass themselves to Changed(), the two spin edits pass null, and Changed() uses
    // that to decide what to store.
    for (TQuarvoCheckBox* b : {UseAngle, CBCut, CBCutGOK})
        connect(b, &QCheckBox::clicked, this, [this, b] { Changed(b); });
    GrfOnSpinEdited(EDCut, this, [this] { Changed(nullptr); });
    GrfOnSpinEdited(EDCutGOK, this, [this] { Changed(nullptr); });
}

TYClass_SectionParams* TYFRM_SectionElevationOptions::Params() const
{
    TY_Quarvo* o = GetPropertyClassObject();
    auto* section = o ? QuarvoCast<TYClass_Section>(o->GetParentClass(TYClass_Section::QClass)) : nullptr;
    // The frame edits the parameters of the section that its property object belongs to, not that
    // object itself. Null when there is no section above it.
    return section ? section->SectionParams() : nullptr;
}

void TYFRM_SectionElevationOptions::FillEdits()
{
    TYClass_SectionParams* p = Params();
    if (!p) return;
    auto* section = QuarvoCast<TYClass_Section>(p->GetParentClass(TYClass_Section::QClass));
    QStringList fields;
    section->GetGenDataFieldNames(fields);
    // Emptying and refilling the list raises currentIndexChanged. NNFieldsChange ignores it during
    // setup; otherwise the stored field would be replaced by the blank first entry.
    NNFields->clear();
    // The blank entry at index 0 lets the user choose no field.
    NNFields->addItem(QString());
    NNFields->addItems(fields);
    // The search starts behind the blank entry and compares keys in the form NNFieldsChange stores
    // them. If two entries give the same key, the later one is selected; if none does, the index
    // stays -1 and the box shows no choice.
    int index = -1;
    for (int i = 1; i < NNFields->count(); ++i)
        if (LogBracketKey(NNFields->itemText(i)) == p->CalculateAbsoluteVar()) index = i;
    NNFields->setCurrentIndex(index);
    UseAngle->setChecked(p->ScaleParams()->UseAngleInGraphic());
    CBAngle->setText(p->ScaleParams()->AngleField());
    CBCut->setChecked(p->CutAbsolute());
    SetSpin(EDCut, p->CutAbsoluteValue());
    // A cut value can be edited only while its box is checked; Changed() keeps to the same rule
    // after each click.
    EDCut->setEnabled(p->CutAbsolute());
    CBCutGOK->setChecked(p->CutGOK());
    SetSpin(EDCutGOK, p->CutGOKValue());
    EDCutGOK->setEnabled(p->CutGOK());
}

void TYFRM_SectionElevationOptions::NNFieldsChange()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    // The key is taken from the text, not the index, so the stored choice doesn't depend on the
    // order of the fields.
    p->SetCalculateAbsoluteVar(LogBracketKey(NNFields->currentText()));
    PropertyChange(GrfSectionChange::DimensionChanged);
}

void TYFRM_SectionElevationOptions::CBAngleChange()
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    p->ScaleParams()->SetAngleField(CBAngle->text().trimmed());
    PropertyChange(GrfSectionChange::ScenesChanged);
}

void TYFRM_SectionElevationOptions::Changed(TQuarvoCheckBox* Box)
{
    TYClass_SectionParams* p = Params();
    if (FInSetup || !p) return;
    // A click stores the flag of the clicked box alone, leaving the other settings as they are.
    if (Box == UseAngle) p->ScaleParams()->SetUseAngleInGraphic(UseAngle->isChecked());
    if (Box == CBCut) p->SetCutAbsolute(CBCut->isChecked());
    if (Box == CBCutGOK) p->SetCutGOK(CBCutGOK->isChecked());
    // Null means one of the spin edits changed. Which one isn't known here, so both values are
    // stored.
    if (!Box) {
        p->SetCutAbsoluteValue(EDCut->Value());
        p->SetCutGOKValue(EDCutGOK->Value());
    }
    // Taken from the stored flags rather than the boxes, so the edits follow what the parameters
    // now hold.
    EDCut->setEnabled(p->CutAbsolute());
    EDCutGOK->setEnabled(p->CutGOK());
    PropertyChange(GrfSectionChange::ScenesChanged);
}
