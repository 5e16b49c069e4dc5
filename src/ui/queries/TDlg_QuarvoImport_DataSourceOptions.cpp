/*
 * Lets the user choose how an import reads its source and, for the column format, which fields
 * group the rows and which hold the parameter and the value. The entry function copies the current
 * settings, runs the dialog on the live options object and puts the copy back unless the dialog
 * was accepted. A click on a format writes it at once, while the field choices are written on OK
 * and then checked; a refusal leaves the dialog open. One driver, kept for the whole process, can
 * take the place of the modal loop.
 */
#include "ui/queries/TDlg_QuarvoImport_DataSourceOptions.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/import/TYClass_YMesImport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A static inside a function is created on first use, so it can be set or read at any time; an
// empty driver means the modal run.
TQuarvoImportOptionsDriver& OptionsDriver()
{
    static TQuarvoImportOptionsDriver driver;
    return driver;
}

// The settings this dialog can change, held by value. The comparison covers all four members, so a
// setting added to the dialog has to be added here too, or it would be neither restored nor
// reported as changed.
struct TImportOptionsState {
    TYMesImportFormat Format;
    QStringList Groups;
    QString Parameter;
    QString Value;
    bool operator==(const TImportOptionsState&) const = default;
};

TImportOptionsState OptionsStateOf(TYClass_YMesImportDataSource& AOptions)
{
    TYClass_YMesImportDataSourceLDM* ldm = AOptions.OptionsLDM();
    return {AOptions.ImportFormat(), ldm->GroupFields(), ldm->ParameterField(), ldm->ValueField()};
}

void ApplyOptionsState(TYClass_YMesImportDataSource& AOptions, const TImportOptionsState& AState)
{
    AOptions.SetImportFormat(AState.Format);
    TYClass_YMesImportDataSourceLDM* ldm = AOptions.OptionsLDM();
    // Setting an empty text clears the list first; without that the restored groups would be
    // appended to the ones chosen in the dialog.
    ldm->GroupFieldList()->SetText(QString());
    for (const QString& g : AState.Groups)
        ldm->GroupFieldList()->AddString(g);
    ldm->SetParameterField(AState.Parameter);
    ldm->SetValueField(AState.Value);
}

}  // namespace

// The checks run in a fixed order and the first failure wins: with no group and no parameter field
// the result is 8962. Names are compared with the groups ignoring case, so "sample" collides with
// the group "SAMPLE".
quint32 CheckImportColumnFormat(const QStringList& AGroupFields, const QString& AParameterField,
                                const QString& AValueField)
{
    if (AGroupFields.isEmpty()) return 8962;
    if (AParameterField.isEmpty() || AGroupFields.contains(AParameterField, Qt::CaseInsensitive)) return 8965;
    if (AValueField.isEmpty() || AGroupFields.contains(AValueField, Qt::CaseInsensitive)) return 8967;
    return 0;
}

// Builds the controls from the options and writes nothing back. AOptions must outlive the dialog
// and must not be null.
TDlg_QuarvoImport_DataSourceOptions::TDlg_QuarvoImport_DataSourceOptions(
    TYClass_YMesImportDataSource* AOptions, const QStringList& AFields, TQuarvoImportFileType AFileType,
    QWidget* AParent)
    : TQuarvoDlgForm(AParent), FOptions(AOptions)
{
    setObjectName(QStringLiteral("TDlg_QuarvoImport_DataSourceOptions"));
    setWindowTitle(GetResString(8969));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(GetResString(8970), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    RBSDM = new QRadioButton(GetResString(6107), this);
    RBSDM->setObjectName(QStringLiteral("RBSDM"));
    RBLDM = new QRadioButton(GetResString(6108), this);
    RBLDM->setObjectName(QStringLiteral("RBLDM"));
    RBOCT = new QRadioButton(GetResString(7807), this);
    RBOCT->setObjectName(QStringLiteral("RBOCT"));
    RBOCT->setEnabled(AFileType == qift_Text);
    layout->addWidget(RBSDM);
    layout->addWidget(RBLDM);
    auto* form = new QFormLayout;
    LBGroupFields = new QListWidget(this);
    LBGroupFields->setObjectName(QStringLiteral("LBGroupFields"));
    CBParameterField = new QComboBox(this);
    CBParameterField->setObjectName(QStringLiteral("CBParameterField"));
    CBValueField = new QComboBox(this);
    CBValueField->setObjectName(QStringLiteral("CBValueField"));
    TYClass_YMesImportDataSourceLDM* ldm = FOptions->OptionsLDM();
    const QStringList groups = ldm->GroupFields();
    for (const QString& f : AFields) {
        auto* item = new QListWidgetItem(f, LBGroupFields);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Stored groups are matched ignoring case. One that is not among the source's fields gets
        // no item and so drops out when the column format is confirmed.
        item->setCheckState(groups.contains(f, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
    // The blank first entry stands for "nothing chosen" and is what the check on OK finds empty.
    CBParameterField->addItem(QString());
    CBParameterField->addItems(AFields);
    CBValueField->addItem(QString());
    CBValueField->addItems(AFields);
    // findText gives -1 for a name that is not in the list; the maximum turns that into 0, the
    // blank entry.
    CBParameterField->setCurrentIndex(std::max(0, CBParameterField->findText(ldm->ParameterField())));
    CBValueField->setCurrentIndex(std::max(0, CBValueField->findText(ldm->ValueField())));
    form->addRow(GetResString(8961), LBGroupFields);
    form->addRow(GetResString(8963), CBParameterField);
    form->addRow(GetResString(8964), CBValueField);
    layout->addLayout(form);
    layout->addWidget(RBOCT);
    auto* buttons = new QDialogButtonBox(this);
    ButtonOK = buttons->addButton(QDialogButtonBox::Ok);
    ButtonCancel = buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    switch (FOptions->ImportFormat()) {
    case ymipfo_ldm: RBLDM->setChecked(true); break;
    // A stored Octoware format cannot be shown for a file that is not text, since its button is
    // disabled; the row format is checked instead.
    case ymipfo_octoware: (RBOCT->isEnabled() ? RBOCT : RBSDM)->setChecked(true); break;
    default: RBSDM->setChecked(true); break;
    }
    // The clicked signal is not sent by setChecked, so the selection made just above does not
    // write to the options.
    for (QRadioButton* b : {RBSDM, RBLDM, RBOCT})
        connect(b, &QRadioButton::clicked, this, [this] { FormatClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateColumnControls();
}

void TDlg_QuarvoImport_DataSourceOptions::FormatClick()
{
    FOptions->SetImportFormat(RBLDM->isChecked()   ? ymipfo_ldm
                              : RBOCT->isChecked() ? ymipfo_octoware
                                                   : ymipfo_sdm);
    UpdateColumnControls();
}

void TDlg_QuarvoImport_DataSourceOptions::UpdateColumnControls()
{
    const bool ldm = RBLDM->isChecked();
    LBGroupFields->setEnabled(ldm);
    CBParameterField->setEnabled(ldm);
    CBValueField->setEnabled(ldm);
}

void TDlg_QuarvoImport_DataSourceOptions::ButtonOKClick()
{
    // Writes the format once more, because the user may confirm without having clicked a format
    // button.
    FormatClick();
    // The other formats need no fields, so the dialog closes and the stored column settings stay
    // as they were.
    if (FOptions->ImportFormat() != ymipfo_ldm) {
        accept();
        return;
    }
    QStringList groups;
    for (int i = 0; i < LBGroupFields->count(); ++i)
        if (LBGroupFields->item(i)->checkState() == Qt::Checked) groups << LBGroupFields->item(i)->text();
    TYClass_YMesImportDataSourceLDM* ldm = FOptions->OptionsLDM();
    // The choices are written before they are checked. After a refusal the options therefore hold
    // the refused state until a later OK or the restore on cancel.
    ldm->GroupFieldList()->SetText(QString());
    for (const QString& g : std::as_const(groups))
        ldm->GroupFieldList()->AddString(g);
    ldm->SetParameterField(CBParameterField->currentText());
    ldm->SetValueField(CBValueField->currentText());
    switch (CheckImportColumnFormat(groups, CBParameterField->currentText(), CBValueField->currentText())) {
    case 8962: ShowMessageDlgRes(8962, 8960, mtWarning); return;
    case 8965:
        ShowMessageDlg(GetResString(8965) + QLatin1Char('\n') + GetResString(8966), GetResString(8960),
                       mtWarning);
        CBParameterField->setFocus();
        return;
    case 8967:
        ShowMessageDlg(GetResString(8967) + QLatin1Char('\n') + GetResString(8966), GetResString(8960),
                       mtWarning);
        CBValueField->setFocus();
        return;
    default: accept();
    }
}

void SetImportDataSourceOptionsDriver(TQuarvoImportOptionsDriver ADriver)
{
    OptionsDriver() = std::move(ADriver);
}

bool ExecuteImportDataSourceOptions(TYClass_YMesImportDataSource* AOptions, const TYClass_FieldDefs* AFields,
                                    TQuarvoImportFileType AFileType)
{
    if (!AOptions) return false;
    QStringList fields;
    // A null field list gives an empty list, and the dialog opens without fields to choose.
    for (int i = 0; AFields && i < AFields->Count(); ++i)
        fields << AFields->Field(i)->Field_Name();
    // Has to be taken before the dialog exists, since the first click on a format already changes
    // the options.
    const TImportOptionsState before = OptionsStateOf(*AOptions);
    TDlg_QuarvoImport_DataSourceOptions dialog(AOptions, fields, AFileType);
    dialog.MoveToParentCenter();
    bool accepted = false;
    if (OptionsDriver()) {
        OptionsDriver()(dialog);
        // The driver returns nothing; its decision is read from the dialog's result, which counts
        // as not accepted if it neither accepts nor rejects.
        accepted = dialog.result() == QDialog::Accepted;
    } else {
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        ApplyOptionsState(*AOptions, before);
        return false;
    }
    // Confirming an unchanged dialog returns false, so the caller learns of real differences only.
    return !(OptionsStateOf(*AOptions) == before);
}
