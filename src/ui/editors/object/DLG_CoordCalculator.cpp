/*
 * Converts the coordinates of an object into another coordinate system and shows the result.
 * SetupEdits comes first and fills the input from the object and the target from the registry; the
 * user may then choose another target and calculate, and the caller reads XCOORD, YCOORD and
 * EPSGCode. The edits themselves hold the state, as each step reads its numbers back from them.
 * After each step UpdateCalculatorButtons decides anew which buttons can be used.
 */
#include "ui/editors/object/DLG_CoordCalculator.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "gis/QuarvoCoordSystems.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/editors/object/DlgSelectEPSGCode.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes the input fields as well as the output fields. All four are read-only, so their values
// come from SetupEdits and Btn_CalculateClick and not from typing.
TQuarvoSpinEdit* OutputEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new TQuarvoSpinEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(10);
    edit->setReadOnly(true);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return edit;
}

// Being read-only, these fields hold either nothing or a number written by this dialog, which is
// why the codes can be read back with toInt.
QLineEdit* CodeEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TDLG_CoordCalculator::TDLG_CoordCalculator(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_CoordCalculator"));
    FGroup_Input = new QGroupBox(this);
    LB_SourceCSName = new QLabel(FGroup_Input);
    LB_SourceCSName->setAlignment(Qt::AlignCenter);
    LB_SourceCSName->setWordWrap(true);
    Edit_InputX = OutputEdit(FGroup_Input, "Edit_InputX");
    Edit_InputY = OutputEdit(FGroup_Input, "Edit_InputY");
    Edit_SourceEPSG = CodeEdit(FGroup_Input, "Edit_SourceEPSG");
    auto* input = new QGridLayout(FGroup_Input);
    input->addWidget(LB_SourceCSName, 0, 0, 1, 6);
    input->addWidget(new QLabel(QStringLiteral("X:"), FGroup_Input), 1, 0);
    input->addWidget(Edit_InputX, 1, 1);
    input->addWidget(new QLabel(QStringLiteral("Y:"), FGroup_Input), 1, 2);
    input->addWidget(Edit_InputY, 1, 3);
    input->addWidget(new QLabel(QStringLiteral("EPSG:"), FGroup_Input), 1, 4);
    input->addWidget(Edit_SourceEPSG, 1, 5);

    FGroup_DestCS = new QGroupBox(this);
    LB_DestCSName = new QLabel(FGroup_DestCS);
    LB_DestCSName->setAlignment(Qt::AlignCenter);
    LB_DestCSName->setWordWrap(true);
    BtnEdit_EPSG = CodeEdit(FGroup_DestCS, "BtnEdit_EPSG");
    BtnEdit_EPSGButton = new QToolButton(FGroup_DestCS);
    BtnEdit_EPSGButton->setObjectName(QStringLiteral("BtnEdit_EPSGButton"));
    BtnEdit_EPSGButton->setText(QStringLiteral("..."));
    auto* dest = new QGridLayout(FGroup_DestCS);
    dest->addWidget(LB_DestCSName, 0, 0, 1, 2);
    dest->addWidget(BtnEdit_EPSG, 1, 0);
    dest->addWidget(BtnEdit_EPSGButton, 1, 1);

    Btn_Calculate = new QPushButton(this);
    Btn_Calculate->setObjectName(QStringLiteral("Btn_Calculate"));
    Edit_OutputX = OutputEdit(this, "Edit_OutputX");
    Edit_OutputY = OutputEdit(this, "Edit_OutputY");
    Edit_OutputEPSG = CodeEdit(this, "Edit_OutputEPSG");
    auto* output = new QGridLayout;
    output->addWidget(new QLabel(QStringLiteral("X:"), this), 0, 0);
    output->addWidget(new QLabel(QStringLiteral("Y:"), this), 0, 1);
    output->addWidget(new QLabel(QStringLiteral("EPSG:"), this), 0, 2);
    output->addWidget(Edit_OutputX, 1, 0);
    output->addWidget(Edit_OutputY, 1, 1);
    output->addWidget(Edit_OutputEPSG, 1, 2);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ButtonOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGroup_Input);
    layout->addWidget(FGroup_DestCS);
    layout->addWidget(Btn_Calculate);
    layout->addLayout(output);
    layout->addStretch();
    layout->addLayout(bottom);
    resize(407, 392);

    connect(BtnEdit_EPSGButton, &QToolButton::clicked, this, [this] { BtnEdit_EPSGButtonClick(); });
    // A failed conversion throws, and an exception must not leave a slot and pass through Qt's
    // event loop, so it is caught here. Btn_CalculateClick itself lets it through to a direct
    // caller.
    connect(Btn_Calculate, &QPushButton::clicked, this, [this] {
        try {
            Btn_CalculateClick();
        } catch (const EQuarvoError& e) {
            // The outputs keep their values; the user sees why.
            ShowMessageDlg(e.Message(), windowTitle(), mtError);
        }
    });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    SetControlText();
    // Must come after all edits exist. Both code fields are still empty here, so both buttons
    // start disabled.
    UpdateCalculatorButtons();
}

TDLG_CoordCalculator::~TDLG_CoordCalculator() = default;

void TDLG_CoordCalculator::SetControlText()
{
    setWindowTitle(GetResString(8226));
    FGroup_Input->setTitle(GetResString(20994) + QLatin1Char(':'));
    FGroup_DestCS->setTitle(GetResString(8470) + QLatin1Char(':'));
    Btn_Calculate->setText(GetResString(4537));
    ButtonOK->setText(GetResString(1651));
}

// A code that is not found gives an empty name, which leaves the label blank while the number
// still shows in its field.
QString TDLG_CoordCalculator::SystemName(int AEPSG)
{
    const std::optional<TQuarvoCoordSystem> system = FindCoordSystemByEPSG(AEPSG);
    return system ? system->Name : QString();
}

void TDLG_CoordCalculator::SetupEdits(TYClass_QuarvoObject& AQuarvoObject)
{
    FInSetup = true;
    FQuarvoObject = &AQuarvoObject;
    Edit_InputX->SetValue(AQuarvoObject.GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")));
    Edit_InputY->SetValue(AQuarvoObject.GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")));
    const int source = AQuarvoObject.GENDATA_GetFieldContentInteger(QStringLiteral("EPSG"));
    Edit_SourceEPSG->setText(QString::number(source));
    LB_SourceCSName->setText(SystemName(source));
    // Without a stored code the target is 4326, the EPSG code of WGS 84 in degrees.
    const int target = RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 4326);
    BtnEdit_EPSG->setText(QString::number(target));
    LB_DestCSName->setText(SystemName(target));
    FInSetup = false;
    // The fields were filled by code, so the buttons have to be brought up to date by hand.
    UpdateCalculatorButtons();
}

double TDLG_CoordCalculator::XCOORD() const
{
    return Edit_OutputX->Value();
}

double TDLG_CoordCalculator::YCOORD() const
{
    return Edit_OutputY->Value();
}

// Reads the code stored with the result, not the chosen target. After a calculation for 4326 and a
// new choice of 25832 this still returns 4326, the system XCOORD and YCOORD are in. Before the
// first calculation the field is empty and the result 0.
int TDLG_CoordCalculator::EPSGCode() const
{
    return Edit_OutputEPSG->text().trimmed().toInt();
}

void TDLG_CoordCalculator::BtnEdit_EPSGButtonClick()
{
    // The code goes in as the present choice and comes back as the new one. It is written to the
    // fields only when the selection returns true, so a cancelled one changes nothing.
    int code = BtnEdit_EPSG->text().toInt();
    if (SelectEPSGCode(11137, true, code)) {
        LB_DestCSName->setText(SystemName(code));
        BtnEdit_EPSG->setText(QString::number(code));
    }
    UpdateCalculatorButtons();
}

// The conversion overwrites x and y in place, so they start as copies of the input. The three
// output fields are written only after it has returned; when it throws, they keep the earlier
// result and its code together.
void TDLG_CoordCalculator::Btn_CalculateClick()
{
    double x = Edit_InputX->Value();
    double y = Edit_InputY->Value();
    const int target = BtnEdit_EPSG->text().toInt();
    RequiredQuarvoEditCoordinateServices().ConvertCoordinate2D(Edit_SourceEPSG->text().toInt(), target, x, y);
    Edit_OutputX->SetValue(x);
    Edit_OutputY->SetValue(y);
    Edit_OutputEPSG->setText(QString::number(target));
    UpdateCalculatorButtons();
}

// Zero counts as "no value" throughout: an input of X 0 and Y 5500000 keeps Calculate disabled.
// Call this after any change to the fields, as no signal of theirs is connected to it.
void TDLG_CoordCalculator::UpdateCalculatorButtons()
{
    bool targetOk = false;
    // An empty field makes toInt fail and leaves targetOk false.
    const int target = BtnEdit_EPSG->text().trimmed().toInt(&targetOk);
    Btn_Calculate->setEnabled(Edit_InputX->Value() != 0 && Edit_InputY->Value() != 0 && targetOk &&
                              target != 0);
    // OK needs a complete result, both coordinates and their code, so the dialog cannot be
    // accepted with its button before a calculation.
    ButtonOK->setEnabled(Edit_OutputX->Value() != 0 && Edit_OutputY->Value() != 0 && EPSGCode() != 0);
}
