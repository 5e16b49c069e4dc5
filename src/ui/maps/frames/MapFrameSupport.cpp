/*
 * Converts and checks the values the map frames edit, keeps the coordinate-system dialog they
 * share, and lays out their controls. The row builder holds a running vertical position: what goes
 * directly on the panel is placed at that position and then moves it down, so the order of calls
 * is the order on screen. A labelled control is made in two steps, RowLabel for the caption
 * without moving the position and Place for the control with the move. The dialog sits in one
 * static slot that the setter replaces and the getter hands out by reference.
 */
#include "ui/maps/frames/MapFrameSupport.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/kernel/TGisCrs.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <cfenv>
#include <cmath>

namespace {

// Rounding to the nearest with halves to the even neighbour, whatever mode
// the caller left the floating-point unit in.
double MapFrameRoundHalfEven(double Value)
{
    // nearbyint follows the thread's current rounding mode, so the mode is saved, switched and put
    // back for the caller's own arithmetic. 2.5 gives 2, 3.5 gives 4.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(Value);
    std::fesetround(old);
    return result;
}

TMapFrameEPSGDialog& MapFrameEPSGDialogSlot()
{
    // Built on the first call, so it exists however early it is asked for. It starts empty and
    // then tests false.
    static TMapFrameEPSGDialog dialog;
    return dialog;
}

}  // namespace

double MapFrameTenthsToMillimetres(int Tenths)
{
    return Tenths / 10.0;
}

int MapFrameMillimetresToTenths(double Millimetres)
{
    // The cast alone would cut the fraction off: 0.35 mm is 3.5 tenths and would be stored as 3
    // instead of 4.
    return int(MapFrameRoundHalfEven(Millimetres * 10.0));
}

double MapFrameExtentIncrement(double Scale)
{
    const double x = Scale / 100.0;
    // Written as a negation so that NaN takes this way out too. Zero and negative scales also stop
    // here and never reach the logarithm.
    if (!(x >= 1)) return 0.1;
    const double whole = std::floor(x);
    // Digits before the point: 25000 gives x = 250, log10 about 2.4, so 3 digits and a unit of
    // 100; 250 / 100 = 2.5 rounds to 2 and the step is 200.
    const int digits = int(std::floor(std::log10(whole))) + 1;
    if (digits < 3) return 1;
    const double unit = std::pow(10.0, digits - 1);
    return MapFrameRoundHalfEven(x / unit) * unit;
}

int MapFrameEPSGFromText(const QString& Text)
{
    // Nine digits at most keep the number below the limit of int, so toInt cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const QString t = Text.trimmed();
    if (!digits.match(t).hasMatch()) return 0;
    const int code = t.toInt();
    // Zeros alone, such as "000", pass the pattern; they are stopped here before the registry is
    // asked.
    return code > 0 && TGisCrsRegistry::Instance().IsKnown(code) ? code : 0;
}

void SetMapFrameEPSGDialog(TMapFrameEPSGDialog Dialog)
{
    MapFrameEPSGDialogSlot() = std::move(Dialog);
}

const TMapFrameEPSGDialog& MapFrameEPSGDialog()
{
    return MapFrameEPSGDialogSlot();
}

QString MapFrameCaption(quint32 Text)
{
    return GetResStringColon(Text);
}

QString MapFrameCaptionMM(quint32 Text)
{
    return GetResString(Text) + QStringLiteral(" (mm):");
}

// ---- Rows ---------------------------------------------------------------------------------------

TMapFrameRows::TMapFrameRows(QWidget* Panel, int Width, int LabelWidth)
    : FPanel(Panel), FWidth(Width), FLabelWidth(LabelWidth)
{
}

TQuarvoLabel* TMapFrameRows::Label(const char* Name, quint32 Text, bool Colon)
{
    auto* label = new TQuarvoLabel(FPanel);
    label->setObjectName(QLatin1String(Name));
    label->setText(Colon ? GetResStringColon(Text) : GetResString(Text));
    label->setGeometry(8, FY, FWidth - 16, 18);
    FY += 22;
    return label;
}

QCheckBox* TMapFrameRows::Check(const char* Name, quint32 Text)
{
    auto* check = new TQuarvoCheckBox(FPanel);
    check->setObjectName(QLatin1String(Name));
    check->setText(GetResString(Text));
    check->setGeometry(8, FY, FWidth - 16, 20);
    FY += 24;
    return check;
}

QRadioButton* TMapFrameRows::Radio(const char* Name, quint32 Text, QWidget* Parent)
{
    auto* radio = new TQuarvoRadioButton(Parent ? Parent : FPanel);
    radio->setObjectName(QLatin1String(Name));
    radio->setText(GetResString(Text));
    // The new button is already a child of Parent when it is counted, hence the minus one: the
    // first sits at 20, the second at 44. FY stays as it is, so the group's own height has to be
    // reserved with Skip.
    radio->setGeometry(Parent ? 12 : 8,
                       Parent ? 20 + 24 * (Parent->findChildren<QRadioButton*>().size() - 1) : FY,
                       FWidth - 32, 20);
    if (!Parent) FY += 24;
    return radio;
}

TQuarvoLabel* TMapFrameRows::RowLabel(const QString& Caption)
{
    auto* label = new TQuarvoLabel(FPanel);
    label->setText(Caption);
    // Three pixels lower than the row, which brings the caption about level with the middle of the
    // 22 pixel high control.
    label->setGeometry(8, FY + 3, FLabelWidth - 4, 18);
    return label;
}

template <class W>
W* TMapFrameRows::Place(W* Widget, const char* Name, TQuarvoLabel* Label, TQuarvoLabel** LabelOut)
{
    Widget->setObjectName(QLatin1String(Name));
    // With a width of 400 and labels of 170 the control starts at 178 and is 214 wide, ending 8
    // pixels before the right edge.
    Widget->setGeometry(8 + FLabelWidth, FY, FWidth - 16 - FLabelWidth, 22);
    if (Label) Label->setObjectName(QStringLiteral("LB_") + QLatin1String(Name));
    if (LabelOut) *LabelOut = Label;
    FY += 28;
    return Widget;
}

QSpinBox* TMapFrameRows::Spin(const char* Name, const QString& Caption, int Min, int Max,
                              TQuarvoLabel** LabelOut)
{
    TQuarvoLabel* label = RowLabel(Caption);
    auto* spin = new QSpinBox(FPanel);
    spin->setRange(Min, Max);
    // A number being typed is signalled when the entry is finished, not after each key, so
    // half-typed values are not passed on.
    spin->setKeyboardTracking(false);
    return Place(spin, Name, label, LabelOut);
}

QDoubleSpinBox* TMapFrameRows::Millimetres(const char* Name, const QString& Caption, int MinTenths,
                                           int MaxTenths, TQuarvoLabel** LabelOut)
{
    return Real(Name, Caption, MinTenths / 10.0, MaxTenths / 10.0, 1, LabelOut);
}

QDoubleSpinBox* TMapFrameRows::Real(const char* Name, const QString& Caption, double Min, double Max,
                                    int Decimals, TQuarvoLabel** LabelOut)
{
    TQuarvoLabel* label = RowLabel(Caption);
    auto* spin = new QDoubleSpinBox(FPanel);
    // The decimals come first because setRange rounds the limits to the decimals in force; a limit
    // of 0.126 would become 0.13 under the default of two.
    spin->setDecimals(Decimals);
    spin->setRange(Min, Max);
    spin->setSingleStep(Decimals > 0 ? std::pow(10.0, -Decimals) : 1);
    spin->setKeyboardTracking(false);
    return Place(spin, Name, label, LabelOut);
}

QComboBox* TMapFrameRows::Combo(const char* Name, const QString& Caption, TQuarvoLabel** LabelOut)
{
    TQuarvoLabel* label = RowLabel(Caption);
    return Place(new QComboBox(FPanel), Name, label, LabelOut);
}

QLineEdit* TMapFrameRows::Edit(const char* Name, const QString& Caption, TQuarvoLabel** LabelOut)
{
    TQuarvoLabel* label = RowLabel(Caption);
    return Place(new QLineEdit(FPanel), Name, label, LabelOut);
}

TQuarvoButtonEdit* TMapFrameRows::ButtonEdit(const char* Name, const QString& Caption,
                                             TQuarvoLabel** LabelOut)
{
    TQuarvoLabel* label = RowLabel(Caption);
    auto* edit = new TQuarvoButtonEdit(FPanel);
    edit->SetButtonGlyph(btglyph_3Dots);
    return Place(edit, Name, label, LabelOut);
}
