/*
 * Builds the edit frame for a measurement export method and keeps widgets and method in step.
 * FillEdits copies the method's values into the widgets, the handlers connected in the constructor
 * write user changes straight back, and AfterExecute reports the finished run. Both directions
 * share FFilling: while it is set, handlers ignore the signals that filling itself causes. The
 * method has to be attached with SetPropertyClassObject before SetupEdits, and lists given by a
 * caller must be in place by then too. Without a method nothing is written.
 */
#include "ui/publications/FRM_MeasurementExport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/measurementdefs/DLG_SelectParameters.h"
#include "ui/publications/DLG_SelectAccessDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportMES)

namespace {

// Takes the text between the last opening bracket and a closing bracket at the very end, so
// brackets inside the name do no harm. For "Laboratory  [L01]" the bracket is at 12 and the size
// is 17, so mid(13, 3) gives L01. Without such an ending, or for the empty text of index -1, the
// result is empty.
QString DescriptorOf(const QString& Entry)
{
    const qsizetype open = Entry.lastIndexOf(QLatin1Char('['));
    return open < 0 || !Entry.endsWith(QLatin1Char(']')) ? QString()
                                                         : Entry.mid(open + 1, Entry.size() - open - 2);
}

QCheckBox* Check(QWidget* Parent, QLayout* Layout, const char* Name, quint32 Text)
{
    auto* box = new QCheckBox(GetResString(Text), Parent);
    box->setObjectName(QLatin1String(Name));
    Layout->addWidget(box);
    return box;
}

// The edit is read-only and no handler listens to its text, so the button handlers have to write a
// chosen name to the method themselves.
TQuarvoButtonEdit* FileEdit(QWidget* Parent, QFormLayout* Layout, const char* Name)
{
    auto* edit = new TQuarvoButtonEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->SetButtonGlyph(btglyph_3Dots);
    edit->setReadOnly(true);
    Layout->addRow(GetResStringColon(10099), edit);
    return edit;
}

}  // namespace

// Creates the widgets first and connects the signals last, so the index changes caused by addItems
// in here reach no handler. The three option boxes lie under each other in one layout, and
// ShowFormatOptions decides which is seen.
TYFRM_PublicationMethodExportMES::TYFRM_PublicationMethodExportMES(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);

    gbDataTypes = new QGroupBox(GetResString(6420), this);
    gbDataTypes->setObjectName(QStringLiteral("gbDataTypes"));
    auto* types = new QHBoxLayout(gbDataTypes);
    cbDataTypes = new QComboBox(gbDataTypes);
    cbDataTypes->setObjectName(QStringLiteral("cbDataTypes"));
    btn_SelectParameters = new QPushButton(GetResString(8346), gbDataTypes);
    btn_SelectParameters->setObjectName(QStringLiteral("btn_SelectParameters"));
    types->addWidget(cbDataTypes, 1);
    types->addWidget(btn_SelectParameters);
    layout->addWidget(gbDataTypes);

    gbFormat = new QGroupBox(GetResString(10098), this);
    gbFormat->setObjectName(QStringLiteral("gbFormat"));
    auto* format = new QFormLayout(gbFormat);
    auto* buttons = new QHBoxLayout;
    // Radio buttons with one parent exclude each other by default, so the shared parent gbFormat
    // is what makes these three a single choice.
    RB_Excel = new QRadioButton(GetResString(3611), gbFormat);
    RB_Excel->setObjectName(QStringLiteral("RB_Excel"));
    RB_Access = new QRadioButton(GetResString(10100), gbFormat);
    RB_Access->setObjectName(QStringLiteral("RB_Access"));
    RB_CSV = new QRadioButton(GetResString(5698), gbFormat);
    RB_CSV->setObjectName(QStringLiteral("RB_CSV"));
    buttons->addWidget(RB_Excel);
    buttons->addWidget(RB_Access);
    buttons->addWidget(RB_CSV);
    buttons->addStretch(1);
    format->addRow(buttons);
    lbl_UnitSystem = new QLabel(GetResStringColon(8621), gbFormat);
    lbl_UnitSystem->setObjectName(QStringLiteral("lbl_UnitSystem"));
    cbUnitSystem = new QComboBox(gbFormat);
    cbUnitSystem->setObjectName(QStringLiteral("cbUnitSystem"));
    format->addRow(lbl_UnitSystem, cbUnitSystem);
    layout->addWidget(gbFormat);

    gbOptionsExcel = new QGroupBox(GetResStringColon(6611), this);
    gbOptionsExcel->setObjectName(QStringLiteral("gbOptionsExcel"));
    auto* excel = new QFormLayout(gbOptionsExcel);
    bteOptDestFile_Excel = FileEdit(gbOptionsExcel, excel, "bteOptDestFile_Excel");
    cbExcelHeader = new QComboBox(gbOptionsExcel);
    cbExcelHeader->setObjectName(QStringLiteral("cbExcelHeader"));
    // The position in this list is cast to TExportHeaderType when the user chooses, so the texts
    // have to stay in the order of the enum's values. The same goes for cbCSVHeader.
    cbExcelHeader->addItems(ExportHeaderTypeTexts(false));
    excel->addRow(GetResStringColon(3590), cbExcelHeader);
    auto* excelChecks = new QVBoxLayout;
    cbOpIDFields_Excel = Check(gbOptionsExcel, excelChecks, "cbOpIDFields_Excel", 2493);
    cbOpObjFields_Excel = Check(gbOptionsExcel, excelChecks, "cbOpObjFields_Excel", 2142);
    cbOpVisName_Excel = Check(gbOptionsExcel, excelChecks, "cbOpVisName_Excel", 8742);
    cbOpExcelSheets = Check(gbOptionsExcel, excelChecks, "cbOpExcelSheets", 6123);
    cbOpExcelStart = Check(gbOptionsExcel, excelChecks, "cbOpExcelStart", 8374);
    excel->addRow(excelChecks);
    layout->addWidget(gbOptionsExcel);

    gbOptionsAccess = new QGroupBox(GetResStringColon(6611), this);
    gbOptionsAccess->setObjectName(QStringLiteral("gbOptionsAccess"));
    auto* access = new QFormLayout(gbOptionsAccess);
    bteOptDestFile_Access = FileEdit(gbOptionsAccess, access, "bteOptDestFile_Access");
    lbOptATable = new QLabel(GetResStringColon(1173), gbOptionsAccess);
    lbOptATable->setObjectName(QStringLiteral("lbOptATable"));
    access->addRow(lbOptATable);
    auto* accessChecks = new QVBoxLayout;
    cbOpIDFields_Access = Check(gbOptionsAccess, accessChecks, "cbOpIDFields_Access", 2493);
    cbOpObjFields_Access = Check(gbOptionsAccess, accessChecks, "cbOpObjFields_Access", 2142);
    cbOpVisName_Access = Check(gbOptionsAccess, accessChecks, "cbOpVisName_Access", 8742);
    access->addRow(accessChecks);
    layout->addWidget(gbOptionsAccess);

    gbOptionsCSV = new QGroupBox(GetResStringColon(6611), this);
    gbOptionsCSV->setObjectName(QStringLiteral("gbOptionsCSV"));
    auto* csv = new QFormLayout(gbOptionsCSV);
    bteOptDestFile_CSV = FileEdit(gbOptionsCSV, csv, "bteOptDestFile_CSV");
    cbCSVHeader = new QComboBox(gbOptionsCSV);
    cbCSVHeader->setObjectName(QStringLiteral("cbCSVHeader"));
    cbCSVHeader->addItems(ExportHeaderTypeTexts(false));
    csv->addRow(GetResStringColon(3590), cbCSVHeader);
    auto* csvChecks = new QVBoxLayout;
    cbOpIDFields_CSV = Check(gbOptionsCSV, csvChecks, "cbOpIDFields_CSV", 2493);
    cbOpObjFields_CSV = Check(gbOptionsCSV, csvChecks, "cbOpObjFields_CSV", 2142);
    cbOpVisName_CSV = Check(gbOptionsCSV, csvChecks, "cbOpVisName_CSV", 8742);
    csv->addRow(csvChecks);
    layout->addWidget(gbOptionsCSV);
    layout->addStretch(1);

    connect(cbDataTypes, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (InSetup() || FFilling || !Method()) return;
        Method()->SetDataTypeDescriptor(DescriptorOf(cbDataTypes->itemText(Index)));
        // A parameter selection belongs to one data type, so a new type clears it. Filling the box
        // must therefore not come through here, or opening the frame would lose the stored
        // selection.
        Method()->SetParameterSelection(nullptr);
    });
    connect(btn_SelectParameters, &QPushButton::clicked, this, [this] { SelectParametersClick(); });
    const auto format_ = [this] {
        if (InSetup() || FFilling || !Method()) return;
        // A switch toggles two buttons, so this runs once for the one going off and once for the
        // one going on. It reads the buttons' states instead of the signal's argument, which makes
        // both runs end in the same format. Excel is also the result when neither other button is
        // checked.
        Method()->SetOutputFormat(RB_Access->isChecked() ? meff_Access
                                  : RB_CSV->isChecked()  ? meff_CSV
                                                         : meff_Excel);
        ShowFormatOptions();
    };
    for (QRadioButton* b : {RB_Excel, RB_Access, RB_CSV})
        connect(b, &QRadioButton::toggled, this, format_);
    connect(cbUnitSystem, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (InSetup() || FFilling || !Method()) return;
        // An index outside the list, such as the -1 of an emptied box, gives an empty GUID.
        Method()->SetUnitSystem(Index >= 0 && Index < UnitSystems.size() ? UnitSystems[Index].GUID
                                                                         : QString());
    });
    connect(cbExcelHeader, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && !FFilling && Method() && Index >= 0)
            Method()->ExportOptions_Excel()->SetHeaderType(TExportHeaderType(Index));
    });
    connect(cbCSVHeader, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && !FFilling && Method() && Index >= 0)
            Method()->ExportOptions_CSV()->SetHeaderType(TExportHeaderType(Index));
    });
    // The check boxes of one meaning in the three boxes edit the one property.
    const auto checks = [this] {
        if (InSetup() || FFilling || !Method()) return;
        // sender() tells which box was toggled and is valid only while a signal is being
        // delivered, so this lambda must not be called directly: box would be null.
        auto* box = qobject_cast<QCheckBox*>(sender());
        const bool on = box->isChecked();
        TYClass_PublicationMethodExportMES* m = Method();
        if (box == cbOpIDFields_Excel || box == cbOpIDFields_Access || box == cbOpIDFields_CSV)
            m->SetExportIdFields(on);
        else if (box == cbOpObjFields_Excel || box == cbOpObjFields_Access || box == cbOpObjFields_CSV)
            m->SetExportObjectFields(on);
        else if (box == cbOpVisName_Excel || box == cbOpVisName_Access || box == cbOpVisName_CSV)
            m->SetExportVisName(on);
        else if (box == cbOpExcelSheets)
            m->ExportOptions_Excel()->SetMesPointWorkSheets(on);
        else if (box == cbOpExcelStart)
            m->ExportOptions_Excel()->SetStartExcel(on);
        // Carries the new value to the matching boxes of the other formats. Ticking
        // cbOpIDFields_CSV sets ExportIdFields, and then cbOpIDFields_Excel and
        // cbOpIDFields_Access get ticked as well. FFilling, set inside the call, stops those
        // toggles from coming back here.
        SetOptionChecks(m->ExportIdFields(), m->ExportObjectFields(), m->ExportVisName());
    };
    // A further check box needs its place in this list and a branch above; without the branch its
    // toggle changes nothing in the method.
    for (QCheckBox* b : {cbOpIDFields_Excel, cbOpObjFields_Excel, cbOpVisName_Excel, cbOpExcelSheets,
                         cbOpExcelStart, cbOpIDFields_Access, cbOpObjFields_Access, cbOpVisName_Access,
                         cbOpIDFields_CSV, cbOpObjFields_CSV, cbOpVisName_CSV})
        connect(b, &QCheckBox::toggled, this, checks);

    connect(bteOptDestFile_Excel, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = bteOptDestFile_Excel->text();
        const QString filter = GetResString(8844);
        // A SelectTargetFile set by a caller replaces the save dialog. Either one receives the
        // current name in file, and on refusal neither the edit nor the method changes.
        if (SelectTargetFile ? SelectTargetFile(filter, file)
                             : ExecuteSaveDialogFilter(filter, file, QStringLiteral("ExportMES"), false)) {
            bteOptDestFile_Excel->setText(file);
            if (Method()) Method()->ExportOptions_Excel()->SetOutFileName(file);
        }
    });
    connect(bteOptDestFile_CSV, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = bteOptDestFile_CSV->text();
        const QString filter = GetResString(4690);
        if (SelectTargetFile ? SelectTargetFile(filter, file)
                             : ExecuteSaveDialogFilter(filter, file, QStringLiteral("ExportMES"), false)) {
            bteOptDestFile_CSV->setText(file);
            if (Method()) Method()->ExportOptions_CSV()->SetOutFileName(file);
        }
    });
    connect(bteOptDestFile_Access, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        TYClass_PublicationMethodExportMES* m = Method();
        if (!m) return;
        QString value = m->ExportOptions_Access()->OutFileName() + QLatin1Char('|') +
                        m->ExportOptions_Access()->Tablename();
        const bool chosen =
            SelectAccessTarget ? SelectAccessTarget(value) : SelectAccessDatabase(7206, true, value, this);
        if (!chosen) return;
        // Section 0 ends at the first bar and the table is all that follows it:
        // "/exp/mes.accdb|MES" gives the file /exp/mes.accdb and the table MES. A value without a
        // bar gives an empty table name.
        m->ExportOptions_Access()->SetOutFileName(value.section(QLatin1Char('|'), 0, 0));
        m->ExportOptions_Access()->SetTablename(value.section(QLatin1Char('|'), 1));
        bteOptDestFile_Access->setText(m->ExportOptions_Access()->OutFileName());
        lbOptATable->setText(GetResString(1173) + QStringLiteral(": ") +
                             m->ExportOptions_Access()->Tablename());
    });
}

TYFRM_PublicationMethodExportMES::~TYFRM_PublicationMethodExportMES()
{
    // FillEdits stored callbacks in the method, and OnAfterExecute captures this frame. A method
    // that is still attached and outlives the frame would otherwise call into a destroyed object
    // at the end of its run.
    if (TYClass_PublicationMethodExportMES* m = Method()) {
        m->ClearProgressHooks();
        m->OnAfterExecute = nullptr;
    }
}

// Asks for the attached object at each call instead of keeping a pointer, so the handlers follow
// SetPropertyClassObject. The result can be null, and callers have to check it.
TYClass_PublicationMethodExportMES* TYFRM_PublicationMethodExportMES::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportMES>(GetPropertyClassObject());
}

// Leaves a list that already has entries alone, so types given by a caller win over the database.
// Without a method, a database or its description the list stays empty, and the next FillEdits
// tries again.
void TYFRM_PublicationMethodExportMES::BuildDataTypes()
{
    if (!DataTypes.isEmpty()) return;
    TYClass_PublicationMethodExportMES* m = Method();
    TYClass_MeasurementDescription* description =
        m && m->Database ? MeasurementDescriptionOf(*m->Database) : nullptr;
    if (!description) return;
    for (int i = 0; i < description->DataTypes()->Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = description->DataTypes()->DataType(i))
            DataTypes.append(dt->DisplayNameUIWithDescriptor());
}

// setChecked emits toggled at once, so FFilling must be set around the calls. It is cleared at the
// end whatever it was before: a caller that is itself filling has to finish first, as FillEdits
// does.
void TYFRM_PublicationMethodExportMES::SetOptionChecks(bool TheId, bool TheObject, bool TheVisName)
{
    FFilling = true;
    for (QCheckBox* b : {cbOpIDFields_Excel, cbOpIDFields_Access, cbOpIDFields_CSV})
        b->setChecked(TheId);
    for (QCheckBox* b : {cbOpObjFields_Excel, cbOpObjFields_Access, cbOpObjFields_CSV})
        b->setChecked(TheObject);
    for (QCheckBox* b : {cbOpVisName_Excel, cbOpVisName_Access, cbOpVisName_CSV})
        b->setChecked(TheVisName);
    FFilling = false;
}

void TYFRM_PublicationMethodExportMES::FillEdits()
{
    TYClass_PublicationMethodExportMES* m = Method();
    if (!m) return;
    BuildDataTypes();
    // clear and addItems change the current index. Without the flag the data type handler would
    // overwrite the method's descriptor before the loop below compares it, and would drop the
    // parameter selection.
    FFilling = true;
    cbDataTypes->clear();
    cbDataTypes->addItems(DataTypes);
    // Index 0 is the fallback for a descriptor that isn't in the list. With W01 and L01 offered, a
    // method holding l01 gives index 1, since case is ignored, and one holding X99 gives 0.
    int index = 0;
    for (int i = 0; i < DataTypes.size(); ++i)
        if (DescriptorOf(DataTypes[i]).compare(m->DataTypeDescriptor(), Qt::CaseInsensitive) == 0) index = i;
    cbDataTypes->setCurrentIndex(DataTypes.isEmpty() ? -1 : index);
    // Writes the shown type back, so that method and box agree after a fallback. An empty list
    // leaves the method's descriptor untouched.
    if (!DataTypes.isEmpty()) m->SetDataTypeDescriptor(DescriptorOf(DataTypes[index]));
    btn_SelectParameters->setEnabled(!DataTypes.isEmpty());

    if (UnitSystems.isEmpty())
        if (TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems())
            for (int i = 0; i < holder->GetUnitSystems()->Count(); ++i)
                if (const TYClass_UnitSystem* s = holder->GetUnitSystems()->System(i))
                    UnitSystems.append({s->GetCurrentName(), s->GUID()});
    // Without unit systems to choose from the choice goes.
    lbl_UnitSystem->setVisible(!UnitSystems.isEmpty());
    cbUnitSystem->setVisible(!UnitSystems.isEmpty());
    cbUnitSystem->clear();
    // QComboBox makes the first item added current by itself; a later match moves the index to the
    // item just added. An empty GUID in the method finds an entry whose GUID is empty.
    for (const TUnitSystemEntry& s : UnitSystems) {
        cbUnitSystem->addItem(s.Name);
        if (s.GUID == m->UnitSystem()) cbUnitSystem->setCurrentIndex(cbUnitSystem->count() - 1);
    }

    // The order of the three calls doesn't matter. Qt ignores setChecked(false) on the checked
    // button of an exclusive group, and setChecked(true) turns the others off: from Excel to CSV
    // the first call does nothing and the third moves the check.
    RB_Excel->setChecked(m->OutputFormat() == meff_Excel);
    RB_Access->setChecked(m->OutputFormat() == meff_Access);
    RB_CSV->setChecked(m->OutputFormat() == meff_CSV);
    bteOptDestFile_Excel->setText(m->ExportOptions_Excel()->OutFileName());
    // A stored type beyond meh_LongWithUnit is shown as meh_LongWithUnit. As FFilling is set, the
    // limited index isn't written back, so the stored value survives until the user chooses
    // another.
    cbExcelHeader->setCurrentIndex(std::min<int>(m->ExportOptions_Excel()->HeaderType(), meh_LongWithUnit));
    cbOpExcelSheets->setChecked(m->ExportOptions_Excel()->MesPointWorkSheets());
    cbOpExcelStart->setChecked(m->ExportOptions_Excel()->StartExcel());
    bteOptDestFile_Access->setText(m->ExportOptions_Access()->OutFileName());
    lbOptATable->setText(m->ExportOptions_Access()->Tablename().isEmpty()
                             ? GetResStringColon(1173)
                             : GetResString(1173) + QStringLiteral(": ") +
                                   m->ExportOptions_Access()->Tablename());
    bteOptDestFile_CSV->setText(m->ExportOptions_CSV()->OutFileName());
    cbCSVHeader->setCurrentIndex(std::min<int>(m->ExportOptions_CSV()->HeaderType(), meh_LongWithUnit));
    FFilling = false;
    SetOptionChecks(m->ExportIdFields(), m->ExportObjectFields(), m->ExportVisName());
    // The radio buttons' handler was held back by FFilling, so the option box has to be switched
    // here.
    ShowFormatOptions();

    // The run reports to the program's progress window.
    m->ReportProgressToActionWindow(7206, 2370);
    m->OnAfterExecute = [this](TYClass_PublicationMethod*) { AfterExecute(); };
}

void TYFRM_PublicationMethodExportMES::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // With no method attached FillEdits returns early and doesn't reach ShowFormatOptions, so the
    // state of the picture is set by hand and a later SetupEdits leaves it alone.
    InSetupGuard([&] {
        RB_Excel->setChecked(true);
        gbOptionsExcel->setVisible(true);
        gbOptionsAccess->setVisible(false);
        gbOptionsCSV->setVisible(false);
    });
}

void TYFRM_PublicationMethodExportMES::ShowFormatOptions()
{
    // Goes by the method's format, not by the buttons, so a handler has to store the format first.
    // Without a method the Excel options show.
    const TExportFileFormat format = Method() ? Method()->OutputFormat() : meff_Excel;
    gbOptionsExcel->setVisible(format == meff_Excel);
    gbOptionsAccess->setVisible(format == meff_Access);
    gbOptionsCSV->setVisible(format == meff_CSV);
}

void TYFRM_PublicationMethodExportMES::SelectParametersClick()
{
    TYClass_PublicationMethodExportMES* m = Method();
    if (!m) return;
    const TYClass_MeasurementDataType* dataType = nullptr;
    if (FindDataType) {
        dataType = FindDataType(m->DataTypeDescriptor());
    } else if (m->Database) {
        if (TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*m->Database))
            dataType = description->DATATYPE_ROOT_FindDataType(m->DataTypeDescriptor());
    }
    if (!dataType) return;
    // The earlier selection of this data type is the pre-selection and
    // comes back on cancel.
    QuarvoPtr<TYClass_MeasurementDataType> saved;
    if (m->ParameterSelection() && m->ParameterSelection()->Descriptor() == dataType->Descriptor()) {
        saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        saved->AssignClass(m->ParameterSelection());
    }
    // The dialog cuts down this copy; the data type of the measurement description must keep all
    // its parameters for the next choice.
    auto selection = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    selection->AssignClass(dataType);
    const bool ok = SelectParameters
                        ? SelectParameters(*selection, saved.get())
                        : SelectDataTypeParameters(dataType->DisplayNameCLDefault(), GetResString(8347),
                                                   *selection, true, saved.get(), this);
    // Cancel with no earlier selection of this type passes null, which clears the method's
    // selection.
    m->SetParameterSelection(ok ? selection.get() : saved.get());
}

void TYFRM_PublicationMethodExportMES::AfterExecute()
{
    TYClass_PublicationMethodExportMES* m = Method();
    if (!m || m->Cancel) return;
    // StartExcel counts only for the Excel format, so a CSV run with that option still on does
    // show the closing message.
    if (m->OutputFormat() == meff_Excel && m->ExportOptions_Excel()->StartExcel()) return;
    QString text =
        GetResString(7321) + QLatin1Char(' ') + GetResStringFmt(6266, {QString::number(m->ExportCount)});
    // Parameters the unit system has no unit for kept their stored values.
    if (!m->Warnings.isEmpty()) text += QStringLiteral("\r\n\r\n") + m->Warnings.join(QStringLiteral("\r\n"));
    if (ShowInformation)
        ShowInformation(text, GetResString(7207));
    else
        ShowMessageDlg(text, GetResString(7207), mtInformation);
}

std::span<const TQuarvoFrameClass* const> TableExportFrameClasses()
{
    // Static, because the returned span only refers to the array and would dangle after the return
    // otherwise.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationMethodExportMES::QFrameClass,
    };
    return frames;
}
