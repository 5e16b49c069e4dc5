/*
 * Edits which part of the map a layout element shows: the automatic extent, a rectangle typed by
 * the user, or a centre typed or read through macros. Three radio buttons choose the mode and
 * Status shows the matching panel. A handler writes the new value to Extent(), lets RescaleFixed
 * restore a kept scale where the mode calls for it, and then calls PropertyChange; the order
 * matters because the rescale works from the stored settings. Handlers return early while FInSetup
 * is set, so code that fills controls does so under that flag. The scale itself is changed only
 * through a dialog, which ends in ApplyScale.
 */
#include "ui/maps/frames/FRM_RUZA_MapLayoutExtent.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/maps/frames/MapFrameSupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_RUZA_MapLayoutExtent)

namespace {

// The largest map a page can draw: 10 m in tenths of a millimetre.
constexpr int kExtentMaxDrawSize = 100000;
// The largest scale denominator handed to the input dialog, that is 1:10000000.
constexpr double kExtentMaxScale = 10000000;

QString ExtentNumber(double Value, int Decimals)
{
    // Fixed notation matters because ShownScale parses this text back: 10000000 stays "10000000"
    // and does not turn into an exponent. Both conversions use the C locale, so the decimal point
    // is the same on each system.
    return QString::number(Value, 'f', Decimals);
}

TQuarvoLabel* ExtentLabel(QWidget* Parent, const char* Name, const QString& Text, int X, int Y, int W)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setText(Text);
    label->setGeometry(X, Y, W, 18);
    return label;
}

QDoubleSpinBox* ExtentSpin(QWidget* Parent, const char* Name, int X, int Y, int W, double Min, double Max,
                           int Decimals)
{
    auto* spin = new QDoubleSpinBox(Parent);
    spin->setObjectName(QLatin1String(Name));
    // The decimals are set before the range because QDoubleSpinBox rounds its limits and values to
    // the decimals in force.
    spin->setDecimals(Decimals);
    spin->setRange(Min, Max);
    // With tracking off, valueChanged waits until typing is finished by Enter or by leaving the
    // field. Otherwise each digit of a coordinate would store an extent and could rescale the map.
    // The arrow buttons still report at once.
    spin->setKeyboardTracking(false);
    spin->setGeometry(X, Y, W, 22);
    return spin;
}

QCheckBox* ExtentCheck(QWidget* Parent, const char* Name, quint32 Text, int X, int Y, int W)
{
    auto* check = new TQuarvoCheckBox(Parent);
    check->setObjectName(QLatin1String(Name));
    check->setText(GetResString(Text));
    check->setGeometry(X, Y, W, 20);
    return check;
}

// A macro that is a plain number must name a system the services know; any
// other text is a macro read at drawing time.
bool ExtentEPSGMacroAcceptable(const QString& Text)
{
    // Digits with an optional sign count as a number, so "-5" must pass the EPSG lookup too. The
    // empty text and something like "12a" do not match and are accepted as macros.
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d+$"));
    const QString t = Text.trimmed();
    return !number.match(t).hasMatch() || MapFrameEPSGFromText(t) > 0;
}

}  // namespace

TYFRM_RUZA_MapLayoutExtent::TYFRM_RUZA_MapLayoutExtent(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FExecAsDialogMsg = 202;
    TQuarvoPanel* panel = CreateFramePanel(this, 440, 300);
    LBScale = ExtentLabel(panel, "LBScale", GetResStringColon(1120), 8, 11, 90);
    LB1 = ExtentLabel(panel, "LB1", QStringLiteral("1:"), 100, 11, 16);
    REScale = new QLineEdit(panel);
    REScale->setObjectName(QStringLiteral("REScale"));
    // Read only, since a scale must go through ApplyScale and its size check. The event filter
    // opens the dialog instead of typing.
    REScale->setReadOnly(true);
    REScale->setGeometry(118, 8, 120, 22);
    REScale->installEventFilter(this);
    CBKeep = ExtentCheck(panel, "CBKeep", 4122, 250, 9, 186);
    LBFrame = ExtentLabel(panel, "LBFrame", GetResStringColon(1450), 8, 40, 424);
    auto radio = [panel](const char* Name, quint32 Text, int Y) {
        auto* r = new TQuarvoRadioButton(panel);
        r->setObjectName(QLatin1String(Name));
        r->setText(GetResString(Text));
        r->setGeometry(16, Y, 400, 20);
        return r;
    };
    RB1 = radio("RB1", 1954, 60);
    RB2 = radio("RB2", 1280, 82);
    RB3 = radio("RB3", 4202, 104);

    // The three mode panels share one rectangle, from 130 to 292 within the frame's height of 300.
    // They lie on top of each other, so exactly one may be visible; Status sees to that.
    const int top = 130, height = 162;
    auto sub = [panel, top, height](const char* Name) {
        auto* p = new TQuarvoPanel(panel);
        p->setObjectName(QLatin1String(Name));
        p->setGeometry(0, top, 440, height);
        return p;
    };
    const QString xMin = GetResString(5934) + QStringLiteral(" X:"),
                  yMin = GetResString(5934) + QStringLiteral(" Y:");
    const QString xMax = GetResString(4082) + QStringLiteral(" X:"),
                  yMax = GetResString(4082) + QStringLiteral(" Y:");

    // The automatic extent: the printed map's corners, read only.
    PNAutoExtend = sub("PNAutoExtend");
    ExtentLabel(PNAutoExtend, "LBXMin", xMin, 16, 6, 70);
    LBVXMin = ExtentLabel(PNAutoExtend, "LBVXMin", QString(), 90, 6, 120);
    ExtentLabel(PNAutoExtend, "LBYMin", yMin, 220, 6, 70);
    LBVYMin = ExtentLabel(PNAutoExtend, "LBVYMin", QString(), 294, 6, 120);
    ExtentLabel(PNAutoExtend, "LBXMax", xMax, 16, 28, 70);
    LBVXMax = ExtentLabel(PNAutoExtend, "LBVXMax", QString(), 90, 28, 120);
    ExtentLabel(PNAutoExtend, "LBYMax", yMax, 220, 28, 70);
    LBVYMax = ExtentLabel(PNAutoExtend, "LBVYMax", QString(), 294, 28, 120);
    // CBR1 and EDR1 show the same rounding setting as CBR and EDR on the rectangle panel.
    // RoundingChanged and RoundStepChanged keep each pair equal.
    CBR1 = ExtentCheck(PNAutoExtend, "CBR1", 1452, 16, 56, 250);
    EDR1 = ExtentSpin(PNAutoExtend, "EDR1", 270, 55, 140, 0, 100000000, 2);

    // The user's rectangle.
    PNUserExtend = sub("PNUserExtend");
    ExtentLabel(PNUserExtend, "LBUXMin", xMin, 16, 9, 70);
    REX1 = ExtentSpin(PNUserExtend, "REX1", 90, 6, 120, -1e12, 1e12, 3);
    ExtentLabel(PNUserExtend, "LBUYMin", yMin, 220, 9, 70);
    REY1 = ExtentSpin(PNUserExtend, "REY1", 294, 6, 120, -1e12, 1e12, 3);
    ExtentLabel(PNUserExtend, "LBUXMax", xMax, 16, 37, 70);
    REX2 = ExtentSpin(PNUserExtend, "REX2", 90, 34, 120, -1e12, 1e12, 3);
    ExtentLabel(PNUserExtend, "LBUYMax", yMax, 220, 37, 70);
    REY2 = ExtentSpin(PNUserExtend, "REY2", 294, 34, 120, -1e12, 1e12, 3);
    BTSetMax = new TQuarvoButton(PNUserExtend);
    BTSetMax->setObjectName(QStringLiteral("BTSetMax"));
    BTSetMax->setText(GetResString(1451));
    BTSetMax->setGeometry(90, 64, 200, 26);
    CBR = ExtentCheck(PNUserExtend, "CBR", 1452, 16, 100, 250);
    EDR = ExtentSpin(PNUserExtend, "EDR", 270, 99, 140, 0, 100000000, 2);

    // The user's centre, typed or read from the object's data.
    PNUserCenter = sub("PNUserCenter");
    LBCenter = ExtentLabel(PNUserCenter, "LBCenter", GetResStringColon(8174), 16, 6, 400);
    ExtentLabel(PNUserCenter, "LBCX", QStringLiteral("X:"), 16, 31, 20);
    REXC = ExtentSpin(PNUserCenter, "REXC", 40, 28, 160, -1e12, 1e12, 3);
    ExtentLabel(PNUserCenter, "LBCY", QStringLiteral("Y:"), 220, 31, 20);
    REYC = ExtentSpin(PNUserCenter, "REYC", 244, 28, 170, -1e12, 1e12, 3);
    LBRead = ExtentLabel(PNUserCenter, "LBRead", GetResStringColon(2560), 16, 60, 400);
    // Creates one macro row on PNUserCenter, which must already exist. The label's name is the
    // edit's name with LB in front, so EDXMacro gets LBEDXMacro.
    auto macro = [this](const char* Name, const QString& Caption, int Y) {
        ExtentLabel(PNUserCenter, (QByteArray("LB") + Name).constData(), Caption, 16, Y + 3, 50);
        auto* e = new TQuarvoButtonEdit(PNUserCenter);
        e->setObjectName(QLatin1String(Name));
        e->SetButtonGlyph(btglyph_3Dots);
        e->setGeometry(70, Y, 344, 22);
        return e;
    };
    EDXMacro = macro("EDXMacro", QStringLiteral("X:"), 80);
    EDYMacro = macro("EDYMacro", QStringLiteral("Y:"), 106);
    EDEPSGMacro = macro("EDEPSGMacro", QStringLiteral("EPSG:"), 132);

    // Stores the switch but does not rescale by itself; RescaleFixed consults it at the next
    // change of extent or rounding.
    connect(CBKeep, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Extent()) return;
        Extent()->SetKeepScale(On);
        PropertyChange(293);
    });
    // A switch toggles both the old and the new button. Passing on only the one that comes on runs
    // ModeChanged once.
    for (QRadioButton* button : {RB1, RB2, RB3})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            if (On) ModeChanged();
        });
    for (QDoubleSpinBox* edit : {REX1, REY1, REX2, REY2})
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this] { UserExtentChanged(); });
    connect(BTSetMax, &QPushButton::clicked, this, [this] {
        TYClass_RUZA_MapLayoutExtent* extent = Extent();
        TADC_RUZAMapInfo* info = RUZAMapInfo();
        if (FInSetup || !extent || !info) return;
        // A copy, because RescaleFixed below refreshes the map information that this extent comes
        // from.
        const TGisExtent e = info->PrintExtent;
        // Without the guard each setValue would store a mix of old and new corners. Going from 0,
        // 0, 10, 10 to 5, 5, 20, 20, the first call alone would store 5, 0, 10, 10.
        InSetupGuard([this, &e] {
            REX1->setValue(e.XMin);
            REY1->setValue(e.YMin);
            REX2->setValue(e.XMax);
            REY2->setValue(e.YMax);
        });
        // Stores the extent itself rather than the spin box values, which are rounded to three
        // decimals.
        extent->SetUserExtent(e);
        RescaleFixed();
        PropertyChange(202);
    });
    connect(CBR, &QCheckBox::toggled, this, [this](bool On) { RoundingChanged(On); });
    connect(CBR1, &QCheckBox::toggled, this, [this](bool On) { RoundingChanged(On); });
    connect(EDR, &QDoubleSpinBox::valueChanged, this, [this](double V) { RoundStepChanged(V); });
    connect(EDR1, &QDoubleSpinBox::valueChanged, this, [this](double V) { RoundStepChanged(V); });
    // The centre handlers do not call RescaleFixed, because in this mode ApplyScale gives the
    // scale to the settings through SetCenterScale.
    connect(REXC, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (FInSetup || !Extent()) return;
        Extent()->SetCenterX(Value);
        PropertyChange(202);
    });
    connect(REYC, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (FInSetup || !Extent()) return;
        Extent()->SetCenterY(Value);
        PropertyChange(202);
    });
    // Each edit is paired with its property number, from which MacroChanged picks the setter and
    // MacroEntry the caption.
    const std::pair<TQuarvoButtonEdit*, quint8> macros[] = {
        {EDXMacro, 14}, {EDYMacro, 15}, {EDEPSGMacro, 16}};
    for (const auto& entry : macros) {
        // Copied into locals so that the lambdas capture values; the table is gone once the
        // constructor returns.
        TQuarvoButtonEdit* edit = entry.first;
        const quint8 prop = entry.second;
        connect(edit, &QLineEdit::textChanged, this, [this, edit, prop] { MacroChanged(edit, prop); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, edit, prop] { MacroEntry(edit, prop); });
    }
}

TYClass_RUZA_MapLayoutExtent* TYFRM_RUZA_MapLayoutExtent::Extent() const
{
    return QuarvoCast<TYClass_RUZA_MapLayoutExtent>(FPropQuarvo);
}

// Besides binding the property, this looks up the picture among its parents. Scale and printed
// extent come from that picture, so with a null FParentPic the scale stays blank and ScaleEntry
// does nothing.
void TYFRM_RUZA_MapLayoutExtent::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FParentPic =
        AProperty
            ? QuarvoCast<TYClass_DrawVarPicture>(AProperty->GetParentClass(TYClass_DrawVarPicture::QClass))
            : nullptr;
}

TADC_RUZAMapInfo* TYFRM_RUZA_MapLayoutExtent::RUZAMapInfo() const
{
    // Asked each time: the picture makes its map information when it shows
    // the map, which may come after the binding.
    return FParentPic ? FParentPic->RUZA_GetMapInfo() : nullptr;
}

// Gives 0 for an empty or unreadable field, which RescaleFixed takes as "no scale to restore".
double TYFRM_RUZA_MapLayoutExtent::ShownScale() const
{
    bool ok = false;
    const double scale = REScale->text().toDouble(&ok);
    return ok ? scale : 0;
}

void TYFRM_RUZA_MapLayoutExtent::FillEdits()
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (!extent) return;
    // Of the mode flags checked next, the user's rectangle wins if both are set, and the automatic
    // extent applies if neither is.
    CBKeep->setChecked(extent->KeepScale());
    (extent->UseUserExtent() ? RB2 : extent->UseUserCenter() ? RB3 : RB1)->setChecked(true);
    double increment = 1;  // without a map there is no scale to step by
    // Emptied first, so that without map information no numbers of an earlier map remain.
    for (TQuarvoLabel* label : {LBVXMin, LBVYMin, LBVXMax, LBVYMax})
        label->clear();
    REScale->clear();
    if (TADC_RUZAMapInfo* info = RUZAMapInfo()) {
        const double scale = info->MapScale();
        // The field holds a whole number: a map scale of 24999.6 shows as 25000, and 25000 is also
        // what RescaleFixed later restores.
        REScale->setText(ExtentNumber(std::round(scale), 0));
        const TGisExtent e = info->PrintExtent;
        LBVXMin->setText(ExtentNumber(e.XMin, 3));
        LBVYMin->setText(ExtentNumber(e.YMin, 3));
        LBVXMax->setText(ExtentNumber(e.XMax, 3));
        LBVYMax->setText(ExtentNumber(e.YMax, 3));
        increment = MapFrameExtentIncrement(scale);
    }
    const TGisExtent user = extent->UserExtent();
    const std::pair<QDoubleSpinBox*, double> corners[] = {
        {REX1, user.XMin}, {REY1, user.YMin}, {REX2, user.XMax}, {REY2, user.YMax}};
    for (auto [edit, value] : corners) {
        edit->setSingleStep(increment);
        edit->setValue(value);
    }
    CBR->setChecked(extent->RoundMapLimits());
    CBR1->setChecked(extent->RoundMapLimits());
    EDR->setValue(extent->RoundStep());
    EDR1->setValue(extent->RoundStep());
    // When only the element's position changed, the centre and macros keep what the user is
    // typing, and the validity flag stays with that text.
    if (!RefreshPosEvent) {
        REXC->setValue(extent->CenterX());
        REYC->setValue(extent->CenterY());
        EDXMacro->setText(extent->XCoordMacro());
        EDYMacro->setText(extent->YCoordMacro());
        EDEPSGMacro->setText(extent->EPSGMacro());
        // The stored macro replaces any rejected text, and MacroChanged returns early during
        // setup, so the flag and the red colour are reset here.
        FEPSGMacroValid = true;
        EDEPSGMacro->setStyleSheet(QString());
    }
    // ModeChanged does not run its course during setup, so the panels are switched here.
    Status();
}

void TYFRM_RUZA_MapLayoutExtent::Status()
{
    PNAutoExtend->setVisible(RB1->isChecked());
    PNUserExtend->setVisible(RB2->isChecked());
    PNUserCenter->setVisible(RB3->isChecked());
    // Keeping the scale applies to the two extent modes. The box is only disabled in centre mode
    // and keeps its check mark.
    CBKeep->setEnabled(!RB3->isChecked());
}

// Puts the map back to the scale in the field after a change of extent, if the scale is to be
// kept. Callers must store their change in the settings first.
void TYFRM_RUZA_MapLayoutExtent::RescaleFixed()
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (!FParentPic || !RUZAMapInfo() || !extent || !extent->KeepScale()) return;
    // Read before the refresh, so that it is the scale shown before the change, whatever the
    // refresh brings about.
    const double scale = ShownScale();
    FParentPic->RUZA_RefreshMapInfo();
    if (scale > 0) FParentPic->RUZA_ScaleMap(scale);
}

void TYFRM_RUZA_MapLayoutExtent::ModeChanged()
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    // Both flags are written each time: RB1 gives false and false, RB2 true and false, RB3 false
    // and true. So the two are not set together from here.
    extent->SetUseUserExtent(RB2->isChecked());
    extent->SetUseUserCenter(RB3->isChecked());
    if (extent->UseUserCenter()) {
        extent->AdjustUserCenter();
        // The centre is read back because AdjustUserCenter may have moved it. The guard keeps the
        // values rounded by the spin boxes from being stored in turn.
        InSetupGuard([this, extent] {
            REXC->setValue(extent->CenterX());
            REYC->setValue(extent->CenterY());
        });
    } else {
        RescaleFixed();
    }
    Status();
    PropertyChange(202);
}

void TYFRM_RUZA_MapLayoutExtent::UserExtentChanged()
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    // All four corners are stored at each change, including the three that were not edited.
    extent->SetUserExtent(TGisExtent{REX1->value(), REY1->value(), REX2->value(), REY2->value()});
    RescaleFixed();
    PropertyChange(202);
}

void TYFRM_RUZA_MapLayoutExtent::RoundingChanged(bool On)
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    extent->SetRoundMapLimits(On);
    // Brings the check box on the other panel into line. Without the guard its toggled signal
    // would run this method a second time.
    InSetupGuard([this, On] {
        CBR->setChecked(On);
        CBR1->setChecked(On);
    });
    Status();
    RescaleFixed();
    PropertyChange(202);
}

void TYFRM_RUZA_MapLayoutExtent::RoundStepChanged(double Step)
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    extent->SetRoundStep(Step);
    // Typing 100 into EDR sets EDR1 to 100 as well, and the guard stops that from coming back as a
    // new change.
    InSetupGuard([this, Step] {
        EDR->setValue(Step);
        EDR1->setValue(Step);
    });
    Status();
    RescaleFixed();
    PropertyChange(202);
}

void TYFRM_RUZA_MapLayoutExtent::MacroChanged(QLineEdit* Edit, quint8 PropID)
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    const QString text = Edit->text().trimmed();
    // Only the EPSG macro is checked. While a code is typed digit by digit the text may turn red;
    // the settings keep the last accepted text meanwhile, and FrameIsValid returns false.
    if (PropID == 16) {
        FEPSGMacroValid = ExtentEPSGMacroAcceptable(text);
        Edit->setStyleSheet(FEPSGMacroValid ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
        if (!FEPSGMacroValid) return;  // a number no system has is not stored
    }
    switch (PropID) {
    case 14: extent->SetXCoordMacro(text); break;
    case 15: extent->SetYCoordMacro(text); break;
    default: extent->SetEPSGMacro(text); break;
    }
    PropertyChange(202);
}

void TYFRM_RUZA_MapLayoutExtent::MacroEntry(TQuarvoButtonEdit* Edit, quint8 PropID)
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    if (FInSetup || !extent) return;
    const QString prefix = PropID == 14   ? QStringLiteral("X ")
                           : PropID == 15 ? QStringLiteral("Y ")
                                          : QStringLiteral("EPSG ");
    // The dialog edits a copy. Only when it is accepted does setText trigger MacroChanged, which
    // checks and stores the text as if it had been typed.
    QString macro = Edit->text();
    if (EditMacroTextDlg(extent, PropID, prefix + GetResStringColon(2560), tedmt_makro, macro,
                         GetCenterPos()))
        Edit->setText(macro);
    SetFocusToTreeView();
}

bool TYFRM_RUZA_MapLayoutExtent::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == REScale && !FInSetup) {
        const bool click = Event->type() == QEvent::MouseButtonRelease;
        // The event type is tested first, as only then is the cast to QKeyEvent valid.
        const bool key =
            Event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Enter ||
                                                  static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F2);
        if (click || key) {
            ScaleEntry();
            // Returning true consumes the event, so the field does not handle it as well. Other
            // events go on to the base class.
            return true;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_RUZA_MapLayoutExtent::ScaleEntry()
{
    if (FInSetup || !FParentPic || !RUZAMapInfo()) return;
    // Starts at 0 when the field shows no scale.
    double value = ShownScale();
    const QPoint at = REScale->mapToGlobal(QPoint(1, 1));
    if (InputRealDlg(value, GetResString(1120), QStringLiteral("1 :"), 100, kExtentMaxScale, 0, 1, at))
        ApplyScale(value);
    else
        SetFocusToTreeView();
}

// Applies a scale entered by the user and returns whether it was taken. It refuses zero, negative
// values and NaN, the last because the test is written as !(Value > 0).
bool TYFRM_RUZA_MapLayoutExtent::ApplyScale(double Value)
{
    TYClass_RUZA_MapLayoutExtent* extent = Extent();
    TADC_RUZAMapInfo* info = RUZAMapInfo();
    if (!extent || !FParentPic || !info || !(Value > 0)) return false;
    bool taken = false;
    if (extent->UseUserCenter()) {
        // Through the centre: the element keeps its size, the extent follows.
        extent->SetCenterScale(Value);
        REScale->setText(ExtentNumber(std::round(Value), 0));
        PropertyChange(202);
        taken = true;
    } else {
        // The map's drawn size at the wanted scale, in tenths of a millimetre. It is checked
        // before anything is changed, so a scale that makes the map too large leaves settings and
        // field as they were.
        const QSize size = info->CalculateScaleSize(Value);
        if (size.width() > kExtentMaxDrawSize || size.height() > kExtentMaxDrawSize) {
            // Integer division gives whole metres: 125000 by 84000 is reported as "12m : 8m".
            const QString extension =
                QStringLiteral("%1m : %2m").arg(size.width() / 10000).arg(size.height() / 10000);
            ShowMessageDlgResFmt(4083, {extension, QStringLiteral("10m")}, mtWarning, 1120);
        } else {
            // RUZA_ScaleMap returns the scale it applied, and the field shows that one rather than
            // the value asked for.
            const double applied = FParentPic->RUZA_ScaleMap(Value);
            REScale->setText(ExtentNumber(std::round(applied), 0));
            // An entered scale is meant to last, so keeping is switched on; otherwise the next
            // change of extent would not restore it. The guard stops CBKeep from reporting a
            // second change.
            extent->SetKeepScale(true);
            InSetupGuard([this] { CBKeep->setChecked(true); });
            PropertyChange(291);
            taken = true;
        }
    }
    SetFocusToTreeView();
    return taken;
}

void TYFRM_RUZA_MapLayoutExtent::RefreshPropertyFrameData(int Param)
{
    if (Param != 1) {
        TY3PropertyFrame::RefreshPropertyFrameData(Param);
        return;
    }
    // The element moved: the rest follows it, what the user types stays.
    RefreshPosEvent = true;
    SetupEdits();
    RefreshPosEvent = false;
}

// A rejected EPSG number exists only in the edit, so without this test the user could leave
// believing it had been stored. The base class check runs only once the number is in order.
bool TYFRM_RUZA_MapLayoutExtent::FrameIsValid(bool ShowErrorMessage)
{
    if (!FEPSGMacroValid) {
        if (ShowErrorMessage) ShowMessageDlgResFmt(2819, {EDEPSGMacro->text().trimmed()}, mtWarning, 1120);
        return false;
    }
    return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
}

void TYFRM_RUZA_MapLayoutExtent::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample is a map of 2000 by 5000 units at 1:25000 with rounding to 100. Both rounding
    // pairs are set by hand, because the handlers that match them return early under the guard.
    InSetupGuard([this] {
        RB1->setChecked(true);
        REScale->setText(QStringLiteral("25000"));
        LBVXMin->setText(ExtentNumber(0, 3));
        LBVYMin->setText(ExtentNumber(0, 3));
        LBVXMax->setText(ExtentNumber(2000, 3));
        LBVYMax->setText(ExtentNumber(5000, 3));
        CBR1->setChecked(true);
        CBR->setChecked(true);
        EDR1->setValue(100);
        EDR->setValue(100);
        // Needed for the same reason: checking RB1 does not switch the panels during setup.
        Status();
    });
}
