/*
 * Lets the user choose an import filter, a file and the reading parameters, and keeps the set of
 * filters itself. FFilter is the filter in use and FImportFile the chosen file; selecting, loading
 * and confirming keep the two in step, and ShowParameters followed by SetControlStates brings the
 * controls in line. Open must run before the dialog is shown. Confirm writes the choices into the
 * filter of the set, and ShowImportSondDlg hands back just its descriptor. New, edit and delete
 * change the set at once and save it, whether or not the dialog is later accepted.
 */
#include "ui/editors/object/QuarvoDataSeqImportDialog.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "ui/editors/object/QuarvoDataSeqDialogs.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Accepts a null filter, so callers can ask before anything has been selected.
bool IsRost(const TYClass_DataSeqImportFilter* Filter)
{
    return Filter && Filter->Descriptor().compare(QLatin1String("ROSTSOND"), Qt::CaseInsensitive) == 0;
}

QSpinBox* Spin(QWidget* Parent, const char* Name, int Min, int Max)
{
    auto* spin = new QSpinBox(Parent);
    spin->setObjectName(QString::fromLatin1(Name));
    spin->setRange(Min, Max);
    return spin;
}

}  // namespace

TDlgImpSon::TDlgImpSon(QWidget* Parent, TYClass_DataSeqImportFiltersDefs& Defs, const QString& FileName)
    : QDialog(Parent), FDefs(Defs), FFileName(FileName)
{
    setObjectName(QStringLiteral("TDlgImpSon"));
    setWindowTitle(GetResString(2238));
    auto* layout = new QVBoxLayout(this);
    auto* modes = new QGroupBox(this);
    auto* modeLayout = new QVBoxLayout(modes);
    RBNew = new QRadioButton(GetResString(2732), modes);
    RBCurrent = new QRadioButton(modes);
    RBNew->setObjectName(QStringLiteral("RBNew"));
    RBCurrent->setObjectName(QStringLiteral("RBCurrent"));
    modeLayout->addWidget(RBNew);
    modeLayout->addWidget(RBCurrent);
    layout->addWidget(modes);
    auto* filters = new QHBoxLayout;
    DescView = new QListWidget(this);
    DescView->setObjectName(QStringLiteral("DescView"));
    filters->addWidget(DescView, 1);
    auto* tools = new QVBoxLayout;
    TBWork = new QPushButton(GetResString(2427), this);
    TBDelete = new QPushButton(GetResString(1717), this);
    TBNew = new QPushButton(GetResString(1084), this);
    for (QPushButton* b : {TBWork, TBDelete, TBNew})
        tools->addWidget(b);
    tools->addStretch();
    filters->addLayout(tools);
    layout->addLayout(filters, 1);
    auto* params = new QFormLayout;
    RETiefe = Spin(this, "RETiefe", 1, 128);
    REColNums = Spin(this, "REColNums", 1, 128);
    EdChar = new QLineEdit(this);
    EdChar->setObjectName(QStringLiteral("EdChar"));
    EdChar->setMaxLength(1);
    REBegData = Spin(this, "REBegData", 1, 1000000);
    REDecV = Spin(this, "REDecV", 0, 10);
    REReduk = Spin(this, "REReduk", 1, 100000);
    params->addRow(GetResString(2240), RETiefe);
    params->addRow(GetResString(2241), REBegData);
    params->addRow(GetResString(2242), REColNums);
    params->addRow(GetResString(2243), REDecV);
    params->addRow(GetResString(2244), EdChar);
    params->addRow(GetResString(2245), REReduk);
    layout->addLayout(params);
    auto* file = new QHBoxLayout;
    BTFile = new QPushButton(GetResString(1705), this);
    BTFile->setObjectName(QStringLiteral("BTFile"));
    LBImpFName = new QLabel(this);
    LBImpFName->setObjectName(QStringLiteral("LBImpFName"));
    file->addWidget(BTFile);
    file->addWidget(LBImpFName, 1);
    layout->addLayout(file);
    MemoFile = new QPlainTextEdit(this);
    MemoFile->setObjectName(QStringLiteral("MemoFile"));
    MemoFile->setReadOnly(true);
    layout->addWidget(MemoFile, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonOK = new QPushButton(GetResString(1651), this);
    auto* cancel = new QPushButton(GetResString(1652), this);
    auto* help = new QPushButton(GetResString(2684), this);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // Fires for moves the user makes in the list; FillList blocks it while rebuilding.
    connect(DescView, &QListWidget::currentRowChanged, this, [this](int Row) { SelectFilter(Row); });
    // clicked and not toggled: setChecked in Open then only shows the mode and does not run
    // RG1Click, which would write into the filter.
    connect(RBNew, &QRadioButton::clicked, this, [this] { RG1Click(); });
    connect(RBCurrent, &QRadioButton::clicked, this, [this] { RG1Click(); });
    connect(BTFile, &QPushButton::clicked, this, [this] { BTFileClick(); });
    connect(TBNew, &QPushButton::clicked, this, [this] { TBNewClick(); });
    connect(TBWork, &QPushButton::clicked, this, [this] { TBWorkClick(); });
    connect(TBDelete, &QPushButton::clicked, this, [this] { TBDeleteClick(); });
    // The dialog closes only when Confirm agrees; otherwise it stays open with the entries kept.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (Confirm()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(2142); });
    resize(560, 600);
}

// Without a configuration the answer is no, which keeps new, edit and delete disabled.
bool TDlgImpSon::SystemEdit() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

// Rebuilds the list and marks the filter whose descriptor is Select, if there is one. Since no
// signal gets out, the caller has to set FFilter and refresh the parameters itself.
void TDlgImpSon::FillList(const QString& Select)
{
    // clear and setCurrentItem would otherwise emit currentRowChanged and call SelectFilter in the
    // middle of the rebuild.
    const QSignalBlocker block(DescView);
    DescView->clear();
    for (int i = 0; i < FDefs.Filters()->Count(); ++i)
        if (const TYClass_DataSeqImportFilter* f = FDefs.Filters()->Filter(i)) {
            auto* item = new QListWidgetItem(
                f->DisplayName() + QStringLiteral(" [") + f->Descriptor() + QLatin1Char(']'), DescView);
            // The item keeps the descriptor, not a pointer, because the filter objects can be
            // replaced when the set is read again from the file; SelectFilter looks the filter up
            // each time.
            item->setData(Qt::UserRole, f->Descriptor());
            if (!Select.isEmpty() && f->Descriptor().compare(Select, Qt::CaseInsensitive) == 0)
                DescView->setCurrentItem(item);
        }
}

void TDlgImpSon::Open(const QString& FilterDescriptor, const QString& CurrentName)
{
    // Updating the current object is offered only when there is one; Confirm relies on this hidden
    // state.
    RBCurrent->setVisible(!CurrentName.isEmpty());
    RBCurrent->setText(GetResString(2731).replace(QLatin1String("%s"), CurrentName));
    // Every filter, the user filter too; none selected at first.
    FillList(QString());
    // The filter passed in is in use right away and its parameters are shown, although no row is
    // marked. An unknown descriptor gives no filter, and the parameter fields stay disabled.
    FFilter = FDefs.GetFilterByDescriptor(FilterDescriptor);
    const bool current =
        FFilter && FFilter->ImportDataSeqMode == idsqm_UpdateCurrent && !CurrentName.isEmpty();
    (current ? RBCurrent : RBNew)->setChecked(true);
    ShowParameters();
}

void TDlgImpSon::SelectFilter(int Row)
{
    QListWidgetItem* item = DescView->item(Row);
    TYClass_DataSeqImportFilter* filter =
        item ? FDefs.GetFilterByDescriptor(item->data(Qt::UserRole).toString()) : nullptr;
    // Row -1 (no selection) has no item, so the filter in use so far is kept.
    if (!filter) return;
    // The file chosen so far goes with the new filter.
    filter->ImportFileName = FImportFile;
    FFilter = filter;
    ShowParameters();
}

// Without a filter the fields keep their last values and only the enabled states are refreshed.
void TDlgImpSon::ShowParameters()
{
    if (FFilter) {
        RETiefe->setValue(FFilter->DepthColumn());
        REColNums->setValue(std::max(1, FFilter->SeriesCount()));
        EdChar->setText(FFilter->DecimalDelimiter());
        REBegData->setValue(FFilter->DataStart());
        // One field stands for the decimals of all series, so the first series supplies the value;
        // a filter without series shows 2.
        REDecV->setValue(FFilter->SeriesCount() > 0 ? FFilter->GetSeriesDecimals(0) : 2);
        // A filter with a reduction of its own sets the field. With none, the field goes to 1 only
        // while no file is chosen; after that the number on screen stays, so 5 typed for a loaded
        // file survives a change to such a filter.
        if (FFilter->Reduction() > 0)
            REReduk->setValue(FFilter->Reduction());
        else if (FImportFile.isEmpty())
            REReduk->setValue(1);
    }
    SetControlStates();
}

// Only the free filter has editable columns and a choice of mode. Edit and delete are for the
// other stored filters, excluding the UniPlot and ROST ones, and need the system-edit right.
void TDlgImpSon::SetControlStates()
{
    const bool user = FFilter && FFilter->IsFreeFilter();
    const bool fixed = FFilter && (FFilter->IsUniPlot() || IsRost(FFilter));
    const bool columns = user;
    for (QWidget* w :
         {static_cast<QWidget*>(RETiefe), static_cast<QWidget*>(REColNums), static_cast<QWidget*>(EdChar),
          static_cast<QWidget*>(REBegData), static_cast<QWidget*>(REDecV)})
        w->setEnabled(columns);
    RBNew->setEnabled(user);
    RBCurrent->setEnabled(user);
    TBWork->setEnabled(FFilter && !user && !fixed && SystemEdit());
    TBDelete->setEnabled(TBWork->isEnabled());
    REReduk->setEnabled(FFilter && !IsRost(FFilter));
    // Must come after the loop above, which would enable the field again; an update of the current
    // object takes one series only.
    if (RBCurrent->isChecked()) REColNums->setEnabled(false);
    TBNew->setEnabled(SystemEdit());
}

// The mode goes into the filter at the click, not at OK. For the current object the count is cut
// to 1 first, so that ShowParameters shows 1 in the field it then locks; going back to new objects
// unlocks the field but leaves the count at 1.
void TDlgImpSon::RG1Click()
{
    if (!FFilter) return;
    if (RBCurrent->isChecked()) {
        FFilter->ImportDataSeqMode = idsqm_UpdateCurrent;
        FFilter->SetSeriesCount(1);
    } else {
        FFilter->ImportDataSeqMode = idsqm_ErrorWhenExisting;
    }
    ShowParameters();
}

void TDlgImpSon::LoadFile(const QString& FileName)
{
    MemoFile->clear();
    QFile in(FileName);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowMessageDlg(GetResString(1686).replace(QLatin1String("%s"), FileName), GetResString(2238),
                       mtError);
        // The path is cleared in the dialog, the filter and the label alike, so an earlier file
        // cannot be imported by mistake and Confirm refuses until another is chosen.
        FImportFile.clear();
        if (FFilter) FFilter->ImportFileName.clear();
        LBImpFName->clear();
        return;
    }
    FImportFile = FileName;
    if (FFilter) FFilter->ImportFileName = FileName;
    LBImpFName->setText(FileName);
    QTextStream text(&in);
    QStringList lines;
    // Only a preview: at most 100 lines are read, so a file with 5000 lines does not fill the
    // window.
    while (!text.atEnd() && lines.size() < 100)
        lines << text.readLine();
    MemoFile->setPlainText(lines.join(QLatin1Char('\n')));
}

void TDlgImpSon::BTFileClick()
{
    QString file;
    if (!ExecuteOpenDialog(GetResString(IsRost(FFilter) ? 9091 : 2206), file,
                           QStringLiteral("ImportDataSequences")))
        return;
    LoadFile(file);
}

// Checks first and writes afterwards, so a refused OK leaves the filter's column settings
// unchanged. A missing filter or file is refused without a message.
bool TDlgImpSon::Confirm()
{
    if (!FFilter || FImportFile.isEmpty()) return false;
    if (EdChar->text().isEmpty()) {
        ShowMessageDlg(GetResString(1637), GetResString(2238), mtError);
        EdChar->setFocus();
        return false;
    }
    // isHidden and not isVisible: it reports the button's own state as set in Open, even while the
    // dialog itself is not on screen.
    if (!RBCurrent->isHidden() && RBCurrent->isChecked()) {
        // The current object can take exactly one sequence, so the fixed formats and a count above
        // 1 are refused.
        if (FFilter->IsUniPlot() || IsRost(FFilter) || REColNums->value() > 1) {
            ShowMessageDlg(GetResString(2733), GetResString(2238), mtError);
            return false;
        }
        FFilter->ImportDataSeqMode = idsqm_UpdateCurrent;
    } else {
        FFilter->ImportDataSeqMode = idsqm_ErrorWhenExisting;
    }
    FFilter->ImportFileName = FImportFile;
    // Only the reduction for this run is set; the filter's stored Reduction is not written here.
    FFilter->UsedReduction = REReduk->value();
    // For the other filters these fields are disabled and merely show the stored values, so
    // nothing is written back. The count comes before the decimals, so that they are applied to
    // the series of the new count.
    if (FFilter->IsFreeFilter()) {
        FFilter->SetDepthColumn(qint16(RETiefe->value()));
        FFilter->SetDataStart(qint16(REBegData->value()));
        FFilter->SetSeriesCount(REColNums->value());
        FFilter->SetAllSeriesDecimals(REDecV->value());
        FFilter->SetDecimalDelimiter(EdChar->text().left(1));
    }
    return true;
}

// The new filter is edited outside the set and joins it only after OK, so a cancel leaves nothing
// to remove.
void TDlgImpSon::TBNewClick()
{
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    filter->SetDescriptor(FDefs.GetNewDescriptor());
    filter->SetDisplayName(GetResString(2584));
    filter->SetSeriesCount(1);
    if (!EditImportFilterDlg(*filter)) return;
    auto* added = FDefs.Filters()->AddClassToCollection<TYClass_DataSeqImportFilter>();
    added->AssignClass(filter.get());
    // Copied before the save: a failed save reads the set again, after which added may no longer
    // be valid.
    const QString descriptor = added->Descriptor();
    SaveDataSeqImportFilterDefs(FDefs, FFileName);
    FillList(descriptor);
    // FillList marks the new row silently, so the selection is passed on by hand; this also gives
    // the new filter the chosen file.
    SelectFilter(DescView->currentRow());
}

// Edits a copy, because the editor writes series names while the user moves between series; a
// cancel then leaves the filter in the set as it was.
void TDlgImpSon::TBWorkClick()
{
    if (!FFilter) return;
    const QString descriptor = FFilter->Descriptor();
    QuarvoPtr<TYClass_DataSeqImportFilter> copy = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    copy->AssignClass(FFilter);
    if (!EditImportFilterDlg(*copy)) return;
    FFilter->AssignClass(copy.get());
    FFilter->ImportFileName = FImportFile;
    SaveDataSeqImportFilterDefs(FDefs, FFileName);
    FillList(descriptor);
    // Looked up again by descriptor, since the save may have replaced the objects of the set and
    // the old pointer with them.
    FFilter = FDefs.GetFilterByDescriptor(descriptor);
    ShowParameters();
}

void TDlgImpSon::TBDeleteClick()
{
    if (!FFilter) return;
    const TQuarvoMsgDlgButtons buttons = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
    // No is the default button, so a stray Enter does not delete the filter.
    if (ShowMessageDlgPos(GetResString(2580), GetResString(2238), mtConfirmation, buttons,
                          MsgDlgDefaultButtonPos(buttons, mbNo), 0, -1, -1, ewpt_Center) != mrYes)
        return;
    FDefs.Filters()->FreeI(FFilter);
    // Cleared before anything reads it again; ShowParameters then finds no filter and disables
    // edit and delete until a row is selected.
    FFilter = nullptr;
    SaveDataSeqImportFilterDefs(FDefs, FFileName);
    FillList(QString());
    ShowParameters();
}

// FilterDescriptor preselects a filter on the way in and names the chosen one on the way out;
// after a cancel it is unchanged. File, mode and reduction are not returned but stand in that
// filter of the shared set, where the caller finds them by the descriptor.
bool ShowImportSondDlg(QString& FilterDescriptor, const QString& CurrentName)
{
    TYClass_DataSeqImportFiltersDefs* defs = QuarvoDataSeqImportFilters();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!defs) return false;
    const QString file = QDir(config ? config->ConfigSystem()->SyslibFolder() : QString())
                             .filePath(QStringLiteral("SONIFLTR.SYS"));
    TDlgImpSon dialog(QApplication::activeWindow(), *defs, file);
    dialog.Open(FilterDescriptor, CurrentName);
    if (dialog.exec() != QDialog::Accepted || !dialog.Filter()) return false;
    FilterDescriptor = dialog.Filter()->Descriptor();
    return true;
}
