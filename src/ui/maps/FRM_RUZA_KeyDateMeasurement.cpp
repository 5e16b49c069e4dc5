/*
 * Binds a date, a tolerance in days and a parameter name to the object the frame currently holds.
 * The constructor builds the controls and connects each to a setter on that object; FillEdits
 * carries the values back from the object to the controls. Both directions fetch the object anew
 * through KeyDate() and do nothing when it yields null. The change handlers also return while
 * InSetup() is true, so controls can be filled without writing to the object.
 */
#include "ui/maps/FRM_RUZA_KeyDateMeasurement.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_KeyDateMeasurement.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_RUZA_Generators.h"

#include <QDateEdit>
#include <QSpinBox>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_RUZA_KeyDateMeasurement)

namespace {

// Labels are 100 wide: one at X = 8 ends at 108, just before the edits that start at 112.
TQuarvoLabel* KeyFrameLabel(QWidget* Parent, const char* Name, const QString& Text, int X, int Y)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setGeometry(X, Y, 100, 18);
    label->setText(Text);
    return label;
}

}  // namespace

TYFRM_RUZA_KeyDateMeasurement::TYFRM_RUZA_KeyDateMeasurement(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 100);
    LB_Date = KeyFrameLabel(panel, "LB_Date", GetResStringColon(5185), 8, 10);
    Edit_Date = new QDateEdit(panel);
    Edit_Date->setObjectName(QStringLiteral("Edit_Date"));
    Edit_Date->setGeometry(112, 6, 120, 22);
    Edit_Date->setCalendarPopup(true);
    Edit_Date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    LB_Tolerance = KeyFrameLabel(panel, "LB_Tolerance", GetResStringColon(4955), 8, 38);
    Spin_Tolerance = new QSpinBox(panel);
    Spin_Tolerance->setObjectName(QStringLiteral("Spin_Tolerance"));
    Spin_Tolerance->setGeometry(112, 34, 70, 22);
    Spin_Tolerance->setRange(0, 365);
    LB_Days = KeyFrameLabel(panel, "LB_Days", GetResString(3390), 190, 38);
    LB_Parameter = KeyFrameLabel(panel, "LB_Parameter", GetResStringColon(6157), 8, 66);
    BtnEdit_ParameterName = new TQuarvoButtonEdit(panel);
    BtnEdit_ParameterName->setObjectName(QStringLiteral("BtnEdit_ParameterName"));
    BtnEdit_ParameterName->setGeometry(112, 62, 240, 22);
    BtnEdit_ParameterName->SetButtonGlyph(btglyph_3Dots);

    connect(Edit_Date, &QDateEdit::dateChanged, this, [this](QDate Date) {
        if (InSetup() || !KeyDate()) return;
        double value = 0;
        // A date that fails to encode leaves the stored reference date untouched.
        if (TryEncodeDate(Date.year(), Date.month(), Date.day(), value)) KeyDate()->SetReferenceDate(value);
    });
    connect(Spin_Tolerance, &QSpinBox::valueChanged, this, [this](int Value) {
        if (InSetup() || !KeyDate()) return;
        KeyDate()->SetTolerance(std::max(0, Value));
    });
    // textChanged fires for setText as well as for typing, so this handler is also the path by
    // which ChooseParameter's pick reaches the object.
    connect(BtnEdit_ParameterName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup() || !KeyDate()) return;
        KeyDate()->SetParameterName(Text);
        PropertyChange(GeneratorParametersChange);
    });
    connect(BtnEdit_ParameterName, &TQuarvoButtonEdit::ButtonClick, this, [this] { ChooseParameter(); });
}

TYClass_RUZA_KeyDateMeasurement* TYFRM_RUZA_KeyDateMeasurement::KeyDate() const
{
    return QuarvoCast<TYClass_RUZA_KeyDateMeasurement>(FPropQuarvo);
}

bool TYFRM_RUZA_KeyDateMeasurement::ChooseParameter()
{
    const TYClass_RUZA_KeyDateMeasurement* object = KeyDate();
    IQuarvoDialogs* dialogs = QuarvoDialogs();
    if (!object || !dialogs) return false;
    const QStringList names = object->NumericParameterNames();
    const int chosen = dialogs->ChooseFromList(GetResString(6157), GetResString(6157), names);
    // Covers a negative result and an index past the end; with an empty list no index passes, so
    // the method returns false.
    if (chosen < 0 || chosen >= names.size()) return false;
    // Picking the name already shown returns true but stores and posts nothing, since textChanged
    // fires only on a real change.
    BtnEdit_ParameterName->setText(names[chosen]);
    return true;
}

void TYFRM_RUZA_KeyDateMeasurement::FillEdits()
{
    const TYClass_RUZA_KeyDateMeasurement* object = KeyDate();
    if (!object) return;
    int y = 0, m = 0, d = 0;
    if (TryDecodeDate(object->ReferenceDate(), y, m, d)) Edit_Date->setDate(QDate(y, m, d));
    // The clamp matches the spin box's range: a stored 400 shows as 365, a stored -3 as 0.
    Spin_Tolerance->setValue(std::clamp(int(object->Tolerance()), 0, 365));
    BtnEdit_ParameterName->setText(object->ParameterName());
}

void TYFRM_RUZA_KeyDateMeasurement::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // The values are fixed samples; under the guard the handlers don't write them to a bound
    // object.
    InSetupGuard([this] {
        Edit_Date->setDate(QuarvoToday());
        Spin_Tolerance->setValue(2);
    });
}
