/*
 * Connects a set of controls to the bound TYClass_RUZA_MiniLayout: the controls' signals write a
 * user's change straight into that object, and FillEdits carries the stored values back into the
 * controls. The signal handlers return while FInSetup is set, so filling does not write back. Work
 * that needs new pictures clears the overlay cache and sends 311, while a new transparency
 * re-blends the cached pictures and sends 307. Both sliders store their value immediately but
 * leave the refresh to single-shot timers. A file name, typed or picked, goes through
 * LayoutFileChanged, which checks it before it is stored.
 */
#include "ui/maps/frames/FRM_RUZA_MiniLayout.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_RUZA_MiniLayout)

namespace {

// Max must stay within 255, because the handlers narrow the slider's value to quint8 before
// storing it.
QSlider* MiniLayoutSlider(QWidget* Parent, const char* Name, int Max, int Y)
{
    auto* slider = new QSlider(Qt::Horizontal, Parent);
    slider->setObjectName(QLatin1String(Name));
    slider->setRange(0, Max);
    slider->setGeometry(8, Y, 300, 24);
    return slider;
}

// Whether the file can serve as a mini layout: it exists and the installed
// renderer reads a page from it (without one, a layout file by its type).
bool MiniLayoutFileUsable(const QString& File, quint32& Message)
{
    // Tested first, so that a missing file gets its own message and the renderer is asked about
    // existing files only. Message is written on failure alone; the caller presets it.
    if (!QFileInfo(File).isFile()) {
        Message = 3692;
        return false;
    }
    QSize page;
    // Without a renderer the suffix decides and the content is not read: "Chart.YLO" passes
    // whatever it holds. The page size is needed for the call and then dropped.
    const bool layout = MiniLayoutRenderer() ? MiniLayoutRenderer()->LayoutPageSize(File, page)
                                             : QFileInfo(File).suffix().compare(QStringLiteral("ylo"),
                                                                                Qt::CaseInsensitive) == 0;
    if (!layout) Message = 2819;
    return layout;
}

}  // namespace

// Builds the controls and timers first and connects them last, so the ranges set on the way reach
// no handler. The object's own values arrive later through FillEdits.
TYFRM_RUZA_MiniLayout::TYFRM_RUZA_MiniLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 330);
    CB_Active = new TQuarvoCheckBox(panel);
    CB_Active->setObjectName(QStringLiteral("CB_Active"));
    CB_Active->setText(GetResString(4357));
    CB_Active->setGeometry(8, 6, 300, 20);
    auto label = [panel](const char* Name, quint32 Text, int Y) {
        auto* l = new TQuarvoLabel(panel);
        l->setObjectName(QLatin1String(Name));
        l->setText(GetResStringColon(Text));
        l->setGeometry(8, Y, 404, 18);
        return l;
    };
    LB_LayoutFile = label("LB_LayoutFile", 3032, 32);
    BtnEdit_LayoutFile = new TQuarvoButtonEdit(panel);
    BtnEdit_LayoutFile->setObjectName(QStringLiteral("BtnEdit_LayoutFile"));
    BtnEdit_LayoutFile->SetButtonGlyph(btglyph_3Dots);
    BtnEdit_LayoutFile->setGeometry(8, 52, 404, 22);

    LB_Align = label("LB_Align", 1168, 82);
    Group_Placement = new QButtonGroup(this);
    Group_Placement->setExclusive(true);
    // Listed row by row from the top left. The position in this table becomes the button's id and
    // is cast to TPlacementCorner, so the order must match that enum's values.
    const struct {
        const char* Name;
        int Glyph;
        QToolButton** Button;
    } corners[9] = {{"SB_TopLeft", 408, &SB_TopLeft},           {"SB_TopCenter", 409, &SB_TopCenter},
                    {"SB_TopRight", 410, &SB_TopRight},         {"SB_CenterLeft", 414, &SB_CenterLeft},
                    {"SB_CenterCenter", 527, &SB_CenterCenter}, {"SB_CenterRight", 416, &SB_CenterRight},
                    {"SB_BottomLeft", 411, &SB_BottomLeft},     {"SB_BottomCenter", 412, &SB_BottomCenter},
                    {"SB_BottomRight", 413, &SB_BottomRight}};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(corners[i].Name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(corners[i].Glyph));
        // Column i % 3 and row i / 3, 26 pixels apart: SB_CenterRight with i = 5 lands at x = 8 +
        // 26 * 2 = 60 and y = 102 + 26 * 1 = 128.
        button->setGeometry(8 + 26 * (i % 3), 102 + 26 * (i / 3), 24, 24);
        Group_Placement->addButton(button, i);
        *corners[i].Button = button;
    }

    LB_Transparacy = label("LB_Transparacy", 4916, 184);
    TrackBar_Transparacy = MiniLayoutSlider(panel, "TrackBar_Transparacy", 255, 202);
    LB_Overlapping = label("LB_Overlapping", 10213, 228);
    TrackBar_Overlapping = MiniLayoutSlider(panel, "TrackBar_Overlapping", 100, 246);
    Check_RemoveWhite = new TQuarvoCheckBox(panel);
    Check_RemoveWhite->setObjectName(QStringLiteral("Check_RemoveWhite"));
    Check_RemoveWhite->setText(GetResString(10220));
    Check_RemoveWhite->setGeometry(8, 274, 300, 20);
    Check_DrawBorder = new TQuarvoCheckBox(panel);
    Check_DrawBorder->setObjectName(QStringLiteral("Check_DrawBorder"));
    Check_DrawBorder->setText(GetResString(1477));
    Check_DrawBorder->setGeometry(8, 300, 150, 22);
    ColorBox = new TQuarvoGDIComboBox(panel);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(sbsColor);
    ColorBox->setGeometry(160, 300, 150, 22);
    EdWidthPixel = new QSpinBox(panel);
    EdWidthPixel->setObjectName(QStringLiteral("EdWidthPixel"));
    EdWidthPixel->setRange(1, 50);
    // Typing 12 reports 12 once the entry is finished, instead of storing 1 on the way.
    EdWidthPixel->setKeyboardTracking(false);
    EdWidthPixel->setGeometry(318, 300, 60, 22);

    Timer_RefreshOverlapping = new QTimer(this);
    Timer_RefreshOverlapping->setObjectName(QStringLiteral("Timer_RefreshOverlapping"));
    // Calling start() on a running timer begins its interval again, so a drag keeps pushing the
    // refresh back and ends in a single timeout.
    Timer_RefreshOverlapping->setSingleShot(true);
    Timer_RefreshOverlapping->setInterval(1000);
    // Coarse timers may fire a few per cent early; the refresh waits its time.
    Timer_RefreshOverlapping->setTimerType(Qt::PreciseTimer);
    Timer_RefreshTransparacy = new QTimer(this);
    Timer_RefreshTransparacy->setObjectName(QStringLiteral("Timer_RefreshTransparacy"));
    Timer_RefreshTransparacy->setSingleShot(true);
    Timer_RefreshTransparacy->setInterval(250);
    Timer_RefreshTransparacy->setTimerType(Qt::PreciseTimer);

    connect(CB_Active, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !MiniLayout()) return;
        MiniLayout()->SetActive(On);
        MiniLayout()->ClearOverlayCache();
        PropertyChange(311);
    });
    connect(BtnEdit_LayoutFile, &TQuarvoButtonEdit::ButtonClick, this, [this] { LayoutFileButtonClick(); });
    connect(BtnEdit_LayoutFile, &QLineEdit::editingFinished, this, [this] { LayoutFileChanged(); });
    // idClicked comes from a user's click and not from setChecked, so States can press a button
    // without ending up here again.
    connect(Group_Placement, &QButtonGroup::idClicked, this, [this](int Id) {
        if (FInSetup || !MiniLayout()) return;
        MiniLayout()->SetPlacementCorner(TPlacementCorner(Id));
        States();
        PropertyChange(307);
    });
    connect(TrackBar_Transparacy, &QSlider::valueChanged, this, [this](int Value) {
        // A value equal to the stored one starts no timer. Otherwise the object has the new value
        // at once, and just the refresh of the pictures waits.
        if (FInSetup || !MiniLayout() || Value == MiniLayout()->Alpha()) return;
        MiniLayout()->SetAlpha(quint8(Value));
        Timer_RefreshTransparacy->start();
    });
    connect(TrackBar_Overlapping, &QSlider::valueChanged, this, [this](int Value) {
        if (FInSetup || !MiniLayout() || Value == MiniLayout()->OverlapValue()) return;
        MiniLayout()->SetOverlapValue(quint8(Value));
        Timer_RefreshOverlapping->start();
    });
    connect(Timer_RefreshTransparacy, &QTimer::timeout, this, [this] {
        // The object is looked up again here, as the frame may have lost it while the timer ran.
        if (!MiniLayout()) return;
        // The cached pictures only take the new transparency.
        MiniLayout()->RefreshAllAlphaImages();
        PropertyChange(307);
    });
    connect(Timer_RefreshOverlapping, &QTimer::timeout, this, [this] {
        if (!MiniLayout()) return;
        // Cleared before the notification, so that whoever redraws on 311 finds no pictures made
        // with the old overlap.
        MiniLayout()->ClearOverlayCache();
        PropertyChange(311);
    });
    connect(Check_DrawBorder, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !MiniLayout()) return;
        MiniLayout()->SetDrawOutLine(On);
        // Colour and width can be edited only while the outline is drawn, so their enabled state
        // follows this box.
        States();
        PropertyChange(311);
    });
    connect(Check_RemoveWhite, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !MiniLayout()) return;
        MiniLayout()->SetRemoveWhite(On);
        MiniLayout()->ClearOverlayCache();
        States();
        PropertyChange(311);
    });
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] {
        if (FInSetup || !MiniLayout()) return;
        MiniLayout()->OutLine()->SetColor(quint32(ColorBox->GDIColor()));
        PropertyChange(307);
    });
    // The range 1 to 50 becomes 0 to 49 in the store, which fits the quint8.
    connect(EdWidthPixel, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FInSetup || !MiniLayout()) return;
        // The frame counts the thinnest line as 1, the store as 0.
        MiniLayout()->OutLine()->SetWidth(quint8(std::max(0, Value - 1)));
        States();
    });
}

// Null when the bound object is missing or of another class; the methods and handlers that use the
// result test for that.
TYClass_RUZA_MiniLayout* TYFRM_RUZA_MiniLayout::MiniLayout() const
{
    return QuarvoCast<TYClass_RUZA_MiniLayout>(FPropQuarvo);
}

// Brings the pressed corner and the enabled state of colour and width in line with the object. An
// id without a button, outside 0 to 8, leaves the pressed corner as it was.
void TYFRM_RUZA_MiniLayout::States()
{
    const TYClass_RUZA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    if (QAbstractButton* button = Group_Placement->button(int(mini->PlacementCorner())))
        button->setChecked(true);
    ColorBox->setEnabled(mini->DrawOutLine());
    EdWidthPixel->setEnabled(mini->DrawOutLine());
}

// Copies the object's values into the controls. This sets off the same change signals as a user's
// edit, so it relies on FInSetup being set meanwhile.
void TYFRM_RUZA_MiniLayout::FillEdits()
{
    TYClass_RUZA_MiniLayout* mini = MiniLayout();
    if (!mini) return;
    CB_Active->setChecked(mini->Active());
    // Kept so that LayoutFileChanged can put this name back after refusing another.
    FShownFile = mini->FileName();
    BtnEdit_LayoutFile->setText(FShownFile);
    BtnEdit_LayoutFile->setToolTip(mini->GetPVString(1));
    TrackBar_Transparacy->setValue(mini->Alpha());
    TrackBar_Overlapping->setValue(mini->OverlapValue());
    Check_RemoveWhite->setChecked(mini->RemoveWhite());
    Check_DrawBorder->setChecked(mini->DrawOutLine());
    ColorBox->SetGDIColor(TWinColor(mini->OutLine()->Color()));
    // The reverse of the handler's step: a stored 0 shows as 1, a stored 2 as 3.
    EdWidthPixel->setValue(mini->OutLine()->Width() + 1);
    States();
}

// Cancelling leaves the edit untouched. Setting the text from code emits no editingFinished, hence
// the direct call to LayoutFileChanged.
void TYFRM_RUZA_MiniLayout::LayoutFileButtonClick()
{
    QString file = BtnEdit_LayoutFile->text();
    if (!ExecuteOpenDialog(GetResString(1407), file, QStringLiteral("RUZAMiniLayout"))) return;
    BtnEdit_LayoutFile->setText(file);
    LayoutFileChanged();
}

void TYFRM_RUZA_MiniLayout::LayoutFileChanged()
{
    TYClass_RUZA_MiniLayout* mini = MiniLayout();
    if (FInSetup || !mini) return;
    const QString file = BtnEdit_LayoutFile->text().trimmed();
    // editingFinished also comes when the edit merely loses focus. Comparing before the file check
    // means an unchanged name is neither checked nor reported, even if its file has since gone.
    if (file.compare(mini->FileName(), Qt::CaseInsensitive) == 0) return;
    quint32 message = 0;
    // An empty name skips the check and is stored, which leaves the mini layout without a file.
    if (!file.isEmpty() && !MiniLayoutFileUsable(file, message)) {
        ShowMessageDlgResFmt(message, {file}, mtWarning, 3032);
        InSetupGuard([this] { BtnEdit_LayoutFile->setText(FShownFile); });
        return;
    }
    mini->SetFileName(file);
    // Read back from the object instead of taken from the edit, since the resolved name can differ
    // from the text typed.
    FShownFile = mini->FileName();
    BtnEdit_LayoutFile->setToolTip(mini->GetPVString(1));
    // The object's display name follows its file, so the shown name has to be renewed after
    // SetFileName.
    RefreshClassName();
    mini->ClearOverlayCache();
    PropertyChange(311);
}

// Fills in sample values for the help mode. They are set under the setup guard, so the handlers
// neither write them to a bound object nor start a timer.
void TYFRM_RUZA_MiniLayout::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        CB_Active->setChecked(true);
        BtnEdit_LayoutFile->setText(QStringLiteral("Borehole chart.ylo"));
        SB_TopLeft->setChecked(true);
        TrackBar_Transparacy->setValue(200);
        TrackBar_Overlapping->setValue(25);
    });
}
