/*
 * Edits the length, the automatic length, the anchor and the line of a TYClass_TickLine. The
 * constructor makes the controls for the first three; the first binding decides whether the
 * alignment group stays and makes the line frame below what is left, so LineFrame is null until
 * then. User input goes through handlers that do nothing while FInSetup is set or no tick line is
 * bound. Length and anchor report a redraw, the automatic length a recalculation.
 */
#include "ui/graphics/frames/FRM_TickLine.h"

#include "core/TY_ClassIDTable.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_BasicTickLineHorz)

quint8 GrfTickLengthStored(double Millimetres)
{
    // The clamp keeps the product within 0..255. Without it 30 mm would give 300, which a quint8
    // turns into 44, or 4.4 mm. 1.04 mm gives 10.4 and is stored as 10.
    return quint8(std::lround(std::clamp(Millimetres, 0.0, 25.5) * 10.0));
}

namespace {

constexpr int kTickFrameWidth = 340;
constexpr int kTickLengthRow = 30;
constexpr int kTickAlignHeight = 46;

// Whether the tick line belongs to a chart element, found by its class ID
// so that this frame does not need the charts.
bool TickLineInChart(const TY_Quarvo* Tick)
{
    // An ID of 0 means the table does not know the class, and the tick line then counts as outside
    // a chart. Tick is dereferenced here, so the caller has to rule out null.
    const quint16 id = QuarvoTableClassID(QStringLiteral("TYClass_DrawGDChart"));
    return id != 0 && Tick->GetParentClass(id) != nullptr;
}

TQuarvoRadioButton* TickRadio(QWidget* Parent, const char* Name, int Left, quint32 Text)
{
    return GrfRadio(Parent, Name, Left, 18, 100, GetResString(Text));
}

}  // namespace

TYFRM_BasicTickLineHorz::TYFRM_BasicTickLineHorz(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kTickFrameWidth, kTickLengthRow + kTickAlignHeight);
    LBL = new TQuarvoLabel(panel);
    LBL->setObjectName(QStringLiteral("LBL"));
    LBL->setGeometry(8, 8, 70, 16);
    const QString length = GetResString(1363);
    LBL->setText(length.endsWith(QLatin1Char(':')) ? length : length + QLatin1Char(':'));
    EDTickLen = new TQuarvoSpinEdit(panel);
    EDTickLen->setObjectName(QStringLiteral("EDTickLen"));
    EDTickLen->setGeometry(80, 5, 64, 22);
    EDTickLen->SetSpinValueType(vtFloat);
    EDTickLen->SetFloatDecimals(1);
    EDTickLen->SetMinValue(0);
    // The length holds at most 25.5 mm: a longer one would wrap round.
    EDTickLen->SetMaxValue(25.5);
    EDTickLen->SetIncrement(0.1);
    CBAuto = new TQuarvoCheckBox(panel);
    CBAuto->setObjectName(QStringLiteral("CBAuto"));
    CBAuto->setGeometry(160, 6, 170, 20);
    CBAuto->setText(GetResString(1139));
    grp_Align = new TQuarvoGroupBox(panel);
    grp_Align->setObjectName(QStringLiteral("grp_Align"));
    grp_Align->setGeometry(4, kTickLengthRow, kTickFrameWidth - 8, kTickAlignHeight - 4);
    grp_Align->setTitle(GetResString(1168));
    rbt_Top = TickRadio(grp_Align, "rbt_Top", 8, 1020);
    rbt_Center = TickRadio(grp_Align, "rbt_Center", 112, 1018);
    rbt_Bottom = TickRadio(grp_Align, "rbt_Bottom", 216, 1021);

    if (auto* line = EDTickLen->findChild<QLineEdit*>())
        connect(line, &QLineEdit::textChanged, this, [this] { EDTickLenChange(); });
    connect(CBAuto, &QCheckBox::clicked, this, [this] { CBAutoClick(); });
    // toggled also fires for the button that goes off, so only the one that goes on runs its
    // handler and a switch is reported once. Unlike the check box's clicked, it fires on
    // setChecked as well, which is why SetAnchor has to look at FInSetup.
    auto onChecked = [this](TQuarvoRadioButton* Button, void (TYFRM_BasicTickLineHorz::*Handler)()) {
        connect(Button, &QRadioButton::toggled, this, [this, Handler](bool Checked) {
            if (Checked) (this->*Handler)();
        });
    };
    onChecked(rbt_Top, &TYFRM_BasicTickLineHorz::rbt_TopClick);
    onChecked(rbt_Center, &TYFRM_BasicTickLineHorz::rbt_CenterClick);
    onChecked(rbt_Bottom, &TYFRM_BasicTickLineHorz::rbt_BottomClick);
}

TYClass_TickLine* TYFRM_BasicTickLineHorz::TickLine() const
{
    return QuarvoCast<TYClass_TickLine>(GetPropertyClassObject());
}

void TYFRM_BasicTickLineHorz::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQuarvoPanel* panel = FindFramePanel();
    // Runs at the first binding only, so the layout chosen then stays for objects bound later.
    // With the group the line frame starts at 30 + 42 + 4 = 76, without it at 8 + 16 + 8 = 32. The
    // null test must come before TickLineInChart.
    if (!LineFrame) {
        int top = grp_Align->y() + grp_Align->height() + 4;
        if (!AProperty || !TickLineInChart(AProperty)) {
            grp_Align->hide();
            top = LBL->y() + LBL->height() + 8;
        }
        LineFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
            TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"), 0, top));
        // The panel and the frame end where the line frame ends, so hiding the group leaves no gap
        // below.
        panel->resize(panel->width(), LineFrame->BottomEnd());
        resize(width(), LineFrame->BottomEnd());
    }
    TYClass_TickLine* tick = TickLine();
    LineFrame->SetPropertyClassObject(tick ? tick->Line() : nullptr, AParentFrameHandler);
}

// Needs a bound tick line: it has no null test, and both callers make one first. The field is
// locked while the length is automatic. The guard is needed when CBAutoClick calls, as otherwise
// showing the length would store it again and report a redraw.
void TYFRM_BasicTickLineHorz::ShowAutoLength()
{
    TYClass_TickLine* tick = TickLine();
    EDTickLen->setEnabled(!tick->AutoLength());
    InSetupGuard([&] { EDTickLen->SetValue(tick->TickLength() / 10.0); });
}

// An anchor that is neither centre nor bottom is shown as rbt_Top. The stored value is left alone,
// provided the caller has set FInSetup.
void TYFRM_BasicTickLineHorz::FillEdits()
{
    TYClass_TickLine* tick = TickLine();
    if (!tick) return;
    CBAuto->setChecked(tick->AutoLength());
    ShowAutoLength();
    (tick->TickAnchor() == kTickAnchorCentre   ? rbt_Center
     : tick->TickAnchor() == kTickAnchorBottom ? rbt_Bottom
                                               : rbt_Top)
        ->setChecked(true);
    if (LineFrame) LineFrame->SetupEdits();
}

void TYFRM_BasicTickLineHorz::EDTickLenChange()
{
    TYClass_TickLine* tick = TickLine();
    if (FInSetup || !tick) return;
    // An emptied field stores 0. A typed 30 is stored as 255, since the conversion limits the
    // value again whatever the edit lets through.
    tick->SetTickLength(GrfTickLengthStored(EDTickLen->IsEmpty() ? 0.0 : EDTickLen->Value()));
    PropertyChange(GrfChange::Redraw);
}

// Common end of the three radio handlers, with the checks for setup and for a missing tick line in
// one place.
void TYFRM_BasicTickLineHorz::SetAnchor(quint8 Anchor)
{
    TYClass_TickLine* tick = TickLine();
    if (FInSetup || !tick) return;
    tick->SetTickAnchor(Anchor);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_BasicTickLineHorz::rbt_TopClick()
{
    SetAnchor(kTickAnchorTop);
}

void TYFRM_BasicTickLineHorz::rbt_CenterClick()
{
    SetAnchor(kTickAnchorCentre);
}

void TYFRM_BasicTickLineHorz::rbt_BottomClick()
{
    SetAnchor(kTickAnchorBottom);
}

void TYFRM_BasicTickLineHorz::CBAutoClick()
{
    TYClass_TickLine* tick = TickLine();
    if (FInSetup || !tick) return;
    // On, the axis's own length replaces the stored one and is shown.
    tick->SwitchAutoLength(CBAuto->isChecked());
    // Has to follow the switch, because it reads the length and the flag that the switch has just
    // set.
    ShowAutoLength();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_BasicTickLineHorz::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Shows a sample of an automatic 2 mm with the field locked; under the guard none of it
    // reaches a bound tick line.
    InSetupGuard([&] {
        CBAuto->setChecked(true);
        EDTickLen->SetValue(2);
        EDTickLen->setEnabled(false);
    });
    if (LineFrame) LineFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}
