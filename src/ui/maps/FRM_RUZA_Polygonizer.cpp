/*
 * Binds five controls to the polygonizer object the frame currently holds. A user's change runs
 * through a handler that writes one property and then posts GeneratorParametersChange; FillEdits
 * carries the values from the object to the controls. The handlers return while InSetup() is true
 * or when Polygonizer() yields null. Decimals and tolerance are coupled: the number of decimals
 * sets the precision of the tolerance box, so ShowTolerance refreshes that box both on filling and
 * after a change of decimals.
 */
#include "ui/maps/FRM_RUZA_Polygonizer.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_Polygonizer.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_RUZA_Generators.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_RUZA_Polygonizer)

namespace {

// Labels start at 8 and are 150 wide, so they end at 158, just before the edits at 160.
TQuarvoLabel* PolyFrameLabel(QWidget* Parent, const char* Name, const QString& Text, int Y)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setGeometry(8, Y, 150, 18);
    label->setText(Text);
    return label;
}

}  // namespace

TYFRM_RUZA_Polygonizer::TYFRM_RUZA_Polygonizer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 150);
    LB_Decimals = PolyFrameLabel(panel, "LB_Decimals", GetResStringColon(7086), 10);
    SpinEdit_Decimals = new QSpinBox(panel);
    SpinEdit_Decimals->setObjectName(QStringLiteral("SpinEdit_Decimals"));
    SpinEdit_Decimals->setGeometry(160, 6, 60, 22);
    SpinEdit_Decimals->setRange(0, 8);
    LB_Tolerance = PolyFrameLabel(panel, "LB_Tolerance", GetResStringColon(4955), 38);
    SpinEdit_Tolerance = new QDoubleSpinBox(panel);
    SpinEdit_Tolerance->setObjectName(QStringLiteral("SpinEdit_Tolerance"));
    SpinEdit_Tolerance->setGeometry(160, 34, 110, 22);
    SpinEdit_Tolerance->setRange(0, 1e9);
    LB_FieldName = PolyFrameLabel(panel, "LB_FieldName", GetResStringColon(6947), 66);
    Edit_AttributeField = new QLineEdit(panel);
    Edit_AttributeField->setObjectName(QStringLiteral("Edit_AttributeField"));
    Edit_AttributeField->setGeometry(160, 62, 192, 22);
    Cbx_IgnoreNoData = new QCheckBox(panel);
    Cbx_IgnoreNoData->setObjectName(QStringLiteral("Cbx_IgnoreNoData"));
    Cbx_IgnoreNoData->setGeometry(8, 92, 344, 20);
    Cbx_IgnoreNoData->setText(GetResString(11107));
    Cbx_SplitShapes = new QCheckBox(panel);
    Cbx_SplitShapes->setObjectName(QStringLiteral("Cbx_SplitShapes"));
    Cbx_SplitShapes->setGeometry(8, 118, 344, 20);
    Cbx_SplitShapes->setText(GetResString(11108));

    connect(SpinEdit_Decimals, &QSpinBox::valueChanged, this, [this](int Value) {
        if (InSetup() || !Polygonizer()) return;
        // The box's range of 0 to 8 keeps the cast to quint8 lossless.
        Polygonizer()->SetDecimals(quint8(Value));
        // Runs after SetDecimals because ShowTolerance reads the decimals back from the object.
        // The guard silences the tolerance handler: at one decimal the box rounds 1.234 to 1.2,
        // and unguarded that 1.2 would be written to the object and a second change posted.
        InSetupGuard([this] { ShowTolerance(); });
        PropertyChange(GeneratorParametersChange);
    });
    connect(SpinEdit_Tolerance, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        if (InSetup() || !Polygonizer()) return;
        Polygonizer()->SetTolerance(Value);
        PropertyChange(GeneratorParametersChange);
    });
    // Fires on each edit of the text, not on leaving the field, so typing a name posts a change
    // per keystroke.
    connect(Edit_AttributeField, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup() || !Polygonizer()) return;
        Polygonizer()->SetAttributeField(Text);
        PropertyChange(GeneratorParametersChange);
    });
    connect(Cbx_IgnoreNoData, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !Polygonizer()) return;
        Polygonizer()->SetIgnoreNoData(On);
        PropertyChange(GeneratorParametersChange);
    });
    connect(Cbx_SplitShapes, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !Polygonizer()) return;
        Polygonizer()->SetSplitShapes(On);
        PropertyChange(GeneratorParametersChange);
    });
}

TYClass_RUZA_Polygonizer* TYFRM_RUZA_Polygonizer::Polygonizer() const
{
    return QuarvoCast<TYClass_RUZA_Polygonizer>(FPropQuarvo);
}

void TYFRM_RUZA_Polygonizer::ShowTolerance()
{
    const TYClass_RUZA_Polygonizer* object = Polygonizer();
    if (!object) return;
    // Decimals go first because setValue rounds to the precision in force: a box still at 0
    // decimals would turn 2.75 into 3, and raising it to 2 afterwards would show 3.00. The clamp
    // keeps to the range of SpinEdit_Decimals, so 12 counts as 8.
    SpinEdit_Tolerance->setDecimals(std::clamp(int(object->Decimals()), 0, 8));
    SpinEdit_Tolerance->setValue(object->Tolerance());
}

void TYFRM_RUZA_Polygonizer::FillEdits()
{
    const TYClass_RUZA_Polygonizer* object = Polygonizer();
    if (!object) return;
    SpinEdit_Decimals->setValue(std::clamp(int(object->Decimals()), 0, 8));
    // Called directly, since the decimals handler does not run its body during setup, nor at all
    // when the number of decimals is unchanged.
    ShowTolerance();
    Edit_AttributeField->setText(object->AttributeField());
    Cbx_IgnoreNoData->setChecked(object->IgnoreNoData());
    Cbx_SplitShapes->setChecked(object->SplitShapes());
}

void TYFRM_RUZA_Polygonizer::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    InSetupGuard([this] {
        SpinEdit_Decimals->setValue(2);
        // Set before the value, so that 10.5 keeps its fraction and shows with two decimals.
        SpinEdit_Tolerance->setDecimals(2);
        SpinEdit_Tolerance->setValue(10.5);
        Edit_AttributeField->setText(QStringLiteral("Elevation"));
        Cbx_IgnoreNoData->setChecked(true);
        Cbx_SplitShapes->setChecked(false);
    });
}
