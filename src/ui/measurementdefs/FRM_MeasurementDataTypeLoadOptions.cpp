/*
 * Edits the load options of one data type and writes each change directly into the options object,
 * with no separate save step. FillEdits reads the object into the controls, and the ruler check
 * box decides through ApplyEnabling whether the other two can be used. FInSetup keeps values set
 * by code from being stored as if the user had entered them.
 */
#include "ui/measurementdefs/FRM_MeasurementDataTypeLoadOptions.h"

#include "model/measurements/model/TYClass_ShortCut.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/measurementdefs/MeasurementSatelliteRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementDataTypeLoadOptions)

using namespace SatelliteFrames;

TYFRM_MeasurementDataTypeLoadOptions::TYFRM_MeasurementDataTypeLoadOptions(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    FUseRuler = Named<QCheckBox>(this, "CBUseTimeLineRuler", GetResString(3449));
    layout->addWidget(FUseRuler);
    auto* row = new QHBoxLayout;
    auto* label = Named<QLabel>(this, "LBInitRecCount", GetResStringColon(3451));
    FRecordCount = Named<TQuarvoSpinEdit>(this, "EDInitRecCount");
    FRecordCount->SetSpinValueType(vtInteger);
    FRecordCount->SetMinValue(LoadOptionsMinRecords);
    // StoreRecordCount casts to qint16, so this limit must not go above 32767.
    FRecordCount->SetMaxValue(LoadOptionsMaxRecords);
    FRecordCount->SetIncrement(1000);
    label->setBuddy(FRecordCount);
    row->addWidget(label);
    row->addSpacing(10);
    row->addWidget(FRecordCount);
    row->addStretch(1);
    layout->addLayout(row);
    FFrequency = Named<QCheckBox>(this, "CBBuildMesFrequency", GetResString(4396));
    layout->addWidget(FFrequency);
    layout->addStretch(1);

    connect(FUseRuler, &QCheckBox::clicked, this, [this](bool Checked) {
        // Does nothing during set-up or when the frame is bound to no options object.
        if (FInSetup || !Options()) return;
        Options()->SetUseTimeLineRuler(Checked);
        ApplyEnabling();
    });
    connect(FFrequency, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !Options()) return;
        Options()->SetBuildMesFrequency(Checked);
    });
    // The spin's own text box: every typed change and every step is written.
    if (auto* edit = FRecordCount->findChild<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &TYFRM_MeasurementDataTypeLoadOptions::StoreRecordCount);
    connect(FRecordCount, &QAbstractSpinBox::editingFinished, this,
            &TYFRM_MeasurementDataTypeLoadOptions::StoreRecordCount);
    SetDesignSize(this, 420, 0);
}

TYClass_MeasurementDataTypeLoadOptions* TYFRM_MeasurementDataTypeLoadOptions::Options() const
{
    return QuarvoCast<TYClass_MeasurementDataTypeLoadOptions>(GetPropertyClassObject());
}

// Called on every text change and again when editing ends. SetValue changes the text too, so
// without the FInSetup check, filling the frame would write back.
void TYFRM_MeasurementDataTypeLoadOptions::StoreRecordCount()
{
    if (FInSetup || !Options()) return;
    Options()->SetInitiallyRecordCount(qint16(FRecordCount->CheckedIntValue()));
}

// Only enables or disables: count and frequency keep their values while the ruler is off.
void TYFRM_MeasurementDataTypeLoadOptions::ApplyEnabling()
{
    const bool ruler = FUseRuler->isChecked();
    FRecordCount->setEnabled(ruler);
    FFrequency->setEnabled(ruler);
}

void TYFRM_MeasurementDataTypeLoadOptions::FillEdits()
{
    const TYClass_MeasurementDataTypeLoadOptions* o = Options();
    if (!o) return;
    FUseRuler->setChecked(o->UseTimeLineRuler());
    FRecordCount->SetValue(o->InitiallyRecordCount());
    FFrequency->setChecked(o->BuildMesFrequency());
    ApplyEnabling();
}

void TYFRM_MeasurementDataTypeLoadOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard keeps the 5000 from reaching a bound options
    // object through StoreRecordCount.
    InSetupGuard([this] {
        FUseRuler->setChecked(true);
        FRecordCount->SetValue(5000);
        FFrequency->setChecked(true);
        ApplyEnabling();
    });
}
