/*
 * Checks the names of sequences, saves and reloads import-filter definitions, and provides the
 * editor for one import filter and the dialog for a profile name. The name dialogs share one path:
 * ConfirmDataSeqName turns the result of CheckDataSeqName into a message, a rejection or an
 * acceptance. The filter editor works directly on the filter given to Open and shows one series at
 * a time, so the visible series must be stored before another is shown. FCurrent counts series
 * from 1, while the filter's series calls count from 0.
 */
#include "ui/editors/object/QuarvoDataSeqDialogs.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// A blank name is replaced by text 1746, a space and the index, so index 2 gives a name ending in
// " 2". Any other name is only trimmed.
QString DataSeqImportSeriesName(const QString& Typed, int Index)
{
    const QString name = Typed.trimmed();
    return name.isEmpty() ? GetResString(1746) + QLatin1Char(' ') + QString::number(Index) : name;
}

// Returns 0 for a usable new name, -1 for the unchanged one, and otherwise the number of the
// message to show. Callers rely on the sign.
int CheckDataSeqName(const QString& OldName, const QString& Typed, const QStringList& Existing)
{
    const QString name = Typed.trimmed();
    // Tested before the comparison with OldName, so that an empty entry in a dialog without an old
    // name is an error and not an unchanged name.
    if (name.isEmpty()) return 1643;
    // Comes before the search, because Existing may hold the sequence's own name, and keeping it
    // is not a conflict.
    if (name == OldName) return -1;
    // Case is ignored, so " upper " is refused when "Upper" is in use.
    if (Existing.contains(name, Qt::CaseInsensitive)) return 1644;
    return 0;
}

void ConfirmDataSeqName(QDialog* Dialog, QLineEdit* Edit, const QString& OldName, const QStringList& Existing)
{
    const int check = CheckDataSeqName(OldName, Edit->text(), Existing);
    if (check > 0) {
        ShowMessageDlg(GetResString(quint32(check)), GetResString(1635), mtWarning);
        Edit->setFocus();
        return;
    }
    // Callers read the field after the dialog closes, so the trimmed text must stand there first.
    // An unchanged name then rejects, which makes them treat it like Cancel and write nothing.
    Edit->setText(Edit->text().trimmed());
    if (check < 0)
        Dialog->reject();
    else
        Dialog->accept();
}

// Returns true only if the file was written. After an EQuarvoError the user sees the message and
// the definitions are read back from the file, so Defs may hold other contents afterwards than it
// had before the call.
bool SaveDataSeqImportFilterDefs(TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName)
{
    try {
        Defs.SaveImportFilterDefs(FileName);
        return true;
    } catch (const EQuarvoError& error) {
        ShowMessageDlg(error.Message(), GetResString(2581), mtError);
    }
    // What the file holds is what the filters are.
    ReloadDataSeqImportFilterDefs(Defs, FileName);
    return false;
}

void ReloadDataSeqImportFilterDefs(TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName)
{
    try {
        // ReplaceSpezialFilters runs only after a load that did not throw.
        Defs.LoadQuarvoClassFromFile(FileName, true);
        Defs.ReplaceSpezialFilters();
    } catch (const EPlatformError&) {
        // No file to read back: the set in memory stays, unsaved, as shown.
    }
}

// ---- The import-filter editor ---------------------------------------------------------------

TDlgImpFilt::TDlgImpFilt(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TDlgImpFilt"));
    setWindowTitle(GetResString(2581));
    auto* layout = new QFormLayout(this);
    const auto spin = [this](int Min, int Max) {
        auto* s = new QSpinBox(this);
        s->setRange(Min, Max);
        return s;
    };
    EdName = new QLineEdit(this);
    RETiefe = spin(0, 128);
    REBegData = spin(0, 100000);
    // The minimum of 1 here and in MNo keeps FCurrent - 1 from becoming a negative index.
    REColNums = spin(1, 128);
    EdChar = new QLineEdit(this);
    EdChar->setMaxLength(1);
    REReduk = spin(0, 500);
    MNo = spin(1, 128);
    EDMName = new QLineEdit(this);
    EDMName->setMaxLength(80);
    REDecV = spin(0, 10);
    layout->addRow(GetResStringColon(1087), EdName);
    layout->addRow(GetResString(2240), RETiefe);
    layout->addRow(GetResString(2241), REBegData);
    layout->addRow(GetResString(2242), REColNums);
    layout->addRow(GetResString(2244), EdChar);
    layout->addRow(GetResString(2245), REReduk);
    layout->addRow(new QLabel(GetResString(2582), this));
    layout->addRow(GetResString(2583), MNo);
    layout->addRow(GetResStringColon(1087), EDMName);
    layout->addRow(GetResString(2243), REDecV);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(GetResString(1651));
    buttons->button(QDialogButtonBox::Cancel)->setText(GetResString(1652));
    layout->addRow(buttons);
    // Confirm reports whether the entries were taken over; on false the window stays open with the
    // focus on the refused field.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Confirm()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(MNo, &QSpinBox::valueChanged, this, [this] { MNoChange(); });
    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(EdName, "EdName");
    name(RETiefe, "RETiefe");
    name(REBegData, "REBegData");
    name(REColNums, "REColNums");
    name(EdChar, "EdChar");
    name(REReduk, "REReduk");
    name(MNo, "MNo");
    name(EDMName, "EDMName");
    name(REDecV, "REDecV");
}

// The dialog keeps a pointer to Filter and edits it in place, so the filter must outlive the
// dialog's use.
void TDlgImpFilt::Open(TYClass_DataSeqImportFilter& Filter)
{
    FFilter = &Filter;
    // Setting MNo emits valueChanged when the dialog last stood on another series. MNoChange would
    // then store the old fields into the newly opened filter, so it does nothing while this flag
    // is set.
    FOpening = true;
    EdName->setText(Filter.DisplayName());
    RETiefe->setValue(Filter.DepthColumn());
    REColNums->setValue(std::max(1, Filter.SeriesCount()));
    EdChar->setText(Filter.DecimalDelimiter().left(1));
    REBegData->setValue(Filter.DataStart());
    REReduk->setValue(Filter.Reduction());
    MNo->setValue(1);
    FCurrent = 1;
    ShowSeries();
    FOpening = false;
}

void TDlgImpFilt::ShowSeries()
{
    EDMName->setText(FFilter->GetSeriesName(FCurrent - 1));
    REDecV->setValue(FFilter->GetSeriesDecimals(FCurrent - 1));
}

void TDlgImpFilt::StoreSeries()
{
    // The series must exist before it is written. With FCurrent at 3 and a filter of two series,
    // the count grows to 3 and index 2 is filled.
    if (FFilter->SeriesCount() < FCurrent) FFilter->SetSeriesCount(FCurrent);
    FFilter->SetSeriesName(FCurrent - 1, DataSeqImportSeriesName(EDMName->text(), FCurrent - 1));
    FFilter->SetSeriesDecimals(FCurrent - 1, REDecV->value());
}

void TDlgImpFilt::MNoChange()
{
    const int wanted = MNo->value();
    if (FOpening || !FFilter || wanted < 1 || wanted > 128 || wanted == FCurrent) return;
    // Must run while FCurrent still names the series on screen. Going from 1 to 5 writes index 0,
    // moves FCurrent to 5, raises the filter's count and REColNums to at least 5, and then shows
    // index 4.
    StoreSeries();
    FCurrent = wanted;
    if (FFilter->SeriesCount() < FCurrent) FFilter->SetSeriesCount(FCurrent);
    if (REColNums->value() < FCurrent) REColNums->setValue(FCurrent);
    ShowSeries();
}

bool TDlgImpFilt::Confirm()
{
    if (!FFilter) return false;
    const auto refuse = [this](QWidget* Field, quint32 Message) {
        ShowMessageDlg(GetResString(Message), GetResString(2581), mtError);
        Field->setFocus();
        return false;
    };
    // All checks come before the first setter, so a refused entry changes nothing in the filter
    // during this call. A blank series name is refused here, whereas switching to another series
    // gives it a default name.
    if (EdName->text().trimmed().isEmpty()) return refuse(EdName, 1643);
    if (EDMName->text().trimmed().isEmpty()) return refuse(EDMName, 1643);
    if (EdChar->text().isEmpty()) return refuse(EdChar, 1637);
    FFilter->SetDisplayName(EdName->text().trimmed());
    FFilter->SetDepthColumn(qint16(RETiefe->value()));
    FFilter->SetDataStart(qint16(REBegData->value()));
    FFilter->SetDecimalDelimiter(EdChar->text().left(1));
    FFilter->SetReduction(qint16(REReduk->value()));
    // Storing first matters because StoreSeries can raise the count to FCurrent. With series 5 on
    // screen and REColNums lowered to 3, the reverse order would bring the count back to 5.
    StoreSeries();
    FFilter->SetSeriesCount(REColNums->value());
    return true;
}

// True means that Confirm has already written the entries into Filter, so there is nothing left to
// copy.
bool EditImportFilterDlg(TYClass_DataSeqImportFilter& Filter)
{
    TDlgImpFilt dialog(QApplication::activeWindow());
    dialog.Open(Filter);
    return dialog.exec() == QDialog::Accepted;
}

// ---- The design-profile name ----------------------------------------------------------------

TDlg_SndProfileName::TDlg_SndProfileName(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TDlg_SndProfileName"));
    auto* layout = new QFormLayout(this);
    LBParam = new QLabel(GetResStringColon(3050), this);
    LBName = new QLabel(GetResStringColon(3356), this);
    EDF_Names = new QComboBox(this);
    EDName = new QLineEdit(this);
    EDName->setMaxLength(MaxNameLength);
    EDF_Names->setObjectName(QStringLiteral("EDF_Names"));
    EDName->setObjectName(QStringLiteral("EDName"));
    layout->addRow(LBParam, EDF_Names);
    layout->addRow(LBName, EDName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(GetResString(1651));
    buttons->button(QDialogButtonBox::Cancel)->setText(GetResString(1652));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only a choice by the user overwrites the name. Filling the list in EditSndProfileNameDlg
    // does not, so the name passed in stays in the field.
    connect(EDF_Names, &QComboBox::activated, this,
            [this](int Index) { EDName->setText(EDF_Names->itemText(Index)); });
}

void TDlg_SndProfileName::Confirm()
{
    ConfirmDataSeqName(this, EDName, OldName, Existing);
}

bool EditSndProfileNameDlg(quint32 CaptionResID, const QStringList& DictionaryTexts,
                           const QStringList& Existing, QString& Name)
{
    return EditSndProfileNameDlg(GetResString(CaptionResID), DictionaryTexts, Existing, Name);
}

// Name goes in as the start text and as the old name, and is replaced only on acceptance. False
// therefore means cancelled or unchanged, and Name is as before in both cases.
bool EditSndProfileNameDlg(const QString& Caption, const QStringList& DictionaryTexts,
                           const QStringList& Existing, QString& Name)
{
    TDlg_SndProfileName dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Caption);
    dialog.EDF_Names->addItems(DictionaryTexts);
    dialog.OldName = Name;
    dialog.Existing = Existing;
    dialog.EDName->setText(Name);
    if (dialog.exec() != QDialog::Accepted) return false;
    Name = dialog.EDName->text();
    return true;
}
