/*
 * Wraps the program's file preview widget as an import source panel and forwards the panel
 * interface to it. Queries go straight to the preview or its helper, while the preview's callbacks
 * are passed on to whichever handlers the host has set. Steps that open or reload data run through
 * one guard that turns exceptions into the last error text. A busy flag follows loads that may
 * outlast the call that started them. The register function at the end installs the factory that
 * creates these panels.
 */
#include "ui/measurements/import/TQuarvoImportFilePreviewSource.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "ui/queries/QuarvoImportFilePreview.h"
#include "ui/queries/import/QuarvoImportHelper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The text panel stored a tab or a blank as the separator itself.
QString PreviewSourceTableEntry(const QString& ATable)
{
    // Translates a stored separator into the text the preview's table list shows: a tab becomes
    // "TAB" in the test, while ";" or a workbook's table name passes unchanged.
    if (ATable == QLatin1String("\t")) return GetResString(6213);
    if (ATable == QLatin1String(" ")) return GetResString(8977);
    return ATable;
}

}  // namespace

TQuarvoImportFilePreviewSource::TQuarvoImportFilePreviewSource(QWidget* AParent, const QString& ARegistryKey)
    : QWidget(AParent), FPreview(new TQuarvoImportFilePreview(this))
{
    setObjectName(QStringLiteral("TQuarvoImportFilePreviewSource"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPreview);
    FPreview->SetRegistryKey(ARegistryKey);
    FPreview->SetAllowDelete(true);
    // Handlers are looked up when the event fires, so the host may set or replace them after
    // construction.
    FPreview->OnChange = [this] {
        if (OnDataSourceChange) OnDataSourceChange();
    };
    FPreview->OnExcelOpened = [this] {
        SetBusy(false);
        if (OnDataSourceChange) OnDataSourceChange();
    };
    // Busy goes on here and off in OnExcelOpened; OpenFile and OpenSource also clear it when no
    // load is running on their way out.
    FPreview->Helper()->OnOpenStart = [this] { SetBusy(true); };
    FPreview->OnDateFormatChange = [this] {
        if (OnDateFormatChange) OnDateFormatChange();
    };
    FPreview->OnAfterDeleteRecords = [this](TQuarvoCxTableView*, TYClass_Table*) {
        if (OnAfterDeleteRecords) OnAfterDeleteRecords();
    };
    // The measurement formats (list format, Octoware) through the job's data source.
    FPreview->OnGetOptions = [this]() -> TYClass_YMesImportDataSource* {
        return OnGetOptionsClass ? OnGetOptionsClass() : nullptr;
    };
    FPreview->SetFormatOptionsVisible(true);
}

void TQuarvoImportFilePreviewSource::SetFormatOptionsVisible(bool AValue)
{
    FPreview->SetFormatOptionsVisible(AValue);
}

QString TQuarvoImportFilePreviewSource::ImportFile() const
{
    return FPreview->ImportFile();
}

QString TQuarvoImportFilePreviewSource::ImportTable() const
{
    return FPreview->ImportTable();
}

bool TQuarvoImportFilePreviewSource::FirstLineHeader() const
{
    return FPreview->FirstLineHeader();
}

QString TQuarvoImportFilePreviewSource::DateFormat() const
{
    return FPreview->GetDateFormat();
}

TYClass_Table* TQuarvoImportFilePreviewSource::SourceTable() const
{
    // Null until the helper has import data, so callers must check it.
    return FPreview->Helper()->GetHasImportData() ? FPreview->Helper()->TableData() : nullptr;
}

QStringList TQuarvoImportFilePreviewSource::GetSourceFieldNames() const
{
    return FPreview->Helper()->GetSourceFieldNames();
}

QString TQuarvoImportFilePreviewSource::GetFieldContents(const QString& AField) const
{
    return FPreview->Helper()->GetFieldContents(AField);
}

bool TQuarvoImportFilePreviewSource::Guarded(const std::function<void()>& AStep)
{
    // Each guarded step starts with an empty error, so a later success erases an earlier failure.
    FLastError.clear();
    try {
        AStep();
    } catch (const EQuarvoError& e) {
        FLastError = e.Message();
    } catch (const std::exception& e) {
        FLastError = QString::fromUtf8(e.what());
    }
    return FLastError.isEmpty();
}

void TQuarvoImportFilePreviewSource::SetBusy(bool ABusy)
{
    // Only real changes reach the host, so clearing the flag twice is harmless.
    if (FBusy == ABusy) return;
    FBusy = ABusy;
    if (OnBusyChange) OnBusyChange(ABusy);
}

void TQuarvoImportFilePreviewSource::OpenFile()
{
    Guarded([this] { FPreview->OpenFile(); });
    // A load that could not start ends here.
    if (!FPreview->Helper()->IsLoading()) SetBusy(false);
}

bool TQuarvoImportFilePreviewSource::OpenSource(const QString& AFile, const QString& ATable,
                                                bool AFirstLineHeader)
{
    if (!Guarded([&] {
            // The header choice is set before the file so that it is already in place when loading
            // begins.
            FPreview->SetFirstLineHeader(AFirstLineHeader);
            FPreview->SetImportFile(AFile);
            QElapsedTimer clock;
            clock.start();
            // Waits at most 120000 ms, two minutes. Events must keep running for the load to
            // finish, so other handlers can run in the middle of this call.
            while (FPreview->Helper()->IsLoading() && clock.elapsed() < 120000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(5);
            }
            // A load failure arrives as text; throwing it skips the table selection and lets
            // Guarded record it.
            if (!FPreview->Helper()->LoadError().isEmpty())
                throw EQuarvoError::CreateStr(FPreview->Helper()->LoadError());
            FPreview->SetImportTable(PreviewSourceTableEntry(ATable));
        })) {
        if (!FPreview->Helper()->IsLoading()) SetBusy(false);
        return false;
    }
    if (!FPreview->Helper()->IsLoading()) SetBusy(false);
    // The result can be false with an empty last error, when nothing threw but no data came in.
    return FPreview->Helper()->GetHasImportData();
}

void TQuarvoImportFilePreviewSource::SetFirstLineHeader(bool AValue)
{
    const bool setup = FPreview->InSetup();
    // The previous setup state is put back afterwards, so calls made during an outer setup don't
    // end it early.
    FPreview->SetInSetup(true);
    Guarded([&] { FPreview->SetFirstLineHeader(AValue); });
    FPreview->SetInSetup(setup);
}

void TQuarvoImportFilePreviewSource::SetDateFormat(const QString& AValue)
{
    FPreview->SetDateFormat(AValue);
}

void TQuarvoImportFilePreviewSource::SelectTable(const QString& ATable)
{
    // Signals are blocked so that the list shows the entry without announcing a change. An unknown
    // name gives index -1, which clears the selection.
    const QSignalBlocker block(FPreview->TableList);
    FPreview->TableList->setCurrentIndex(FPreview->TableList->findText(PreviewSourceTableEntry(ATable)));
}

void TQuarvoImportFilePreviewSource::RefreshPreview()
{
    // Without a file nothing runs, and the last error stays as it was.
    if (FPreview->ImportFile().isEmpty()) return;
    Guarded([this] { FPreview->RefreshPreview(); });
}

void RegisterQuarvoImportFilePreviewSource()
{
    SetQuarvoImportFilePreviewFactory(
        [](QWidget* AParent, const QString& ARegistryKey) -> std::unique_ptr<IQuarvoImportSourcePanel> {
            // The returned pointer owns the panel even though it has a Qt parent, so it must be
            // released before that parent is destroyed.
            return std::make_unique<TQuarvoImportFilePreviewSource>(AParent, ARegistryKey);
        });
}

void UnregisterQuarvoImportFilePreviewSource()
{
    // Panels already handed out keep working; only later creations are affected.
    SetQuarvoImportFilePreviewFactory(nullptr);
}
