#include "ui/queries/import/QuarvoImportHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "gis/kernel/TEGISFormatConverter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QRunnable>
#include <QThreadPool>

#include <exception>

namespace {

QMutex& ImportLoadHookLock()
{
    static QMutex lock;
    return lock;
}

TQuarvoExcelLoadHook& ImportLoadHook()
{
    static TQuarvoExcelLoadHook hook;
    return hook;
}

QString ImportErrorText(const std::exception_ptr& AError)
{
    try {
        std::rethrow_exception(AError);
    } catch (const EQuarvoError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return GetResString(1044);
    }
}

QuarvoPtr<TYClass_Table> NewImportTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->MakeOwnTableStructure();
    return table;
}

// A copy of the fields alone, for the fields as read.
QuarvoPtr<TYClass_Table> ImportFieldsCopy(const TYClass_Table& ATable)
{
    QuarvoPtr<TYClass_Table> copy = NewImportTable();
    for (int i = 0; i < ATable.FieldDefs()->Count(); ++i)
        copy->FieldDefs()->AddClassCopyToCollection(ATable.FieldDefs()->Field(i));
    return copy;
}

bool ImportRecordIsEmpty(const TYClass_Record* ARecord, int AFields)
{
    for (int f = 0; f < AFields; ++f)
        if (!ARecord->GetValue(f).trimmed().isEmpty()) return false;
    return true;
}

// One workbook load: owns its adapter until it hands it back to the
// user-interface thread, where the helper (when it still exists and the
// generation is still its own) takes it; otherwise it is freed there.
class TQuarvoExcelLoadTask : public QRunnable {
public:
    TQuarvoExcelLoadTask(
        std::shared_ptr<TQuarvoImportHelper*> ASelf, QString AFileName, quint64 AGeneration,
        std::function<void(TQuarvoImportHelper*, quint64, std::unique_ptr<TExcelAdapter>, const QString&)>
            ADeliver)
        : FSelf(std::move(ASelf)), FFileName(std::move(AFileName)), FGeneration(AGeneration),
          FDeliver(std::move(ADeliver))
    {
        setAutoDelete(true);
    }
    void run() override
    {
        TQuarvoExcelLoadHook hook;
        {
            QMutexLocker locker(&ImportLoadHookLock());
            hook = ImportLoadHook();
        }
        if (hook) hook(FFileName);
        auto adapter = std::make_unique<TExcelAdapter>();
        QString error;
        try {
            adapter->LoadFromFile(FFileName);
        } catch (...) {
            error = ImportErrorText(std::current_exception());
            adapter.reset();
        }
        // The hand-back runs on the application's thread; the shared slot
        // tells there whether the helper still exists.
        auto self = FSelf;
        auto deliver = FDeliver;
        const quint64 generation = FGeneration;
        auto shared = std::make_shared<std::unique_ptr<TExcelAdapter>>(std::move(adapter));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, deliver, generation, shared, error] {
                if (TQuarvoImportHelper* helper = *self)
                    deliver(helper, generation, std::move(*shared), error);
            },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<TQuarvoImportHelper*> FSelf;
    QString FFileName;
    quint64 FGeneration;
    std::function<void(TQuarvoImportHelper*, quint64, std::unique_ptr<TExcelAdapter>, const QString&)>
        FDeliver;
};

}  // namespace

TQuarvoExcelLoadHook SetQuarvoExcelLoadHook(TQuarvoExcelLoadHook AHook)
{
    QMutexLocker locker(&ImportLoadHookLock());
    TQuarvoExcelLoadHook previous = std::move(ImportLoadHook());
    ImportLoadHook() = std::move(AHook);
    return previous;
}

TQuarvoImportFileType QuarvoImportFileTypeOf(const QString& AFileName)
{
    if (AFileName.isEmpty()) return qift_None;
    const QString suffix = QFileInfo(AFileName).suffix().toUpper();
    if (suffix == QLatin1String("XLS")) return qift_Excel;
    if (suffix == QLatin1String("XLSX")) return qift_Excel2007;
    if (suffix == QLatin1String("MDB") || suffix == QLatin1String("ACCDB")) return qift_Access;
    if (suffix == QLatin1String("SHP")) return qift_Shape;
    return qift_Text;
}

QChar QuarvoImportSeparatorOf(const QString& AEntry)
{
    if (AEntry == GetResString(6213)) return QLatin1Char('\t');
    if (AEntry == GetResString(8977)) return QLatin1Char(' ');
    return AEntry.isEmpty() ? QLatin1Char(';') : AEntry.at(0);
}

QString TQuarvoImportHelper::FileFilter()
{
    return QStringLiteral(
        "*.xls;*.xlsx;*.mdb;*.accdb;*.txt;*.csv;*.shp;|*.xls;*.xlsx;*.mdb;*.accdb;*.txt;*.csv;"
        "*.shp;");
}

TQuarvoImportHelper::TQuarvoImportHelper(QObject* AParent)
    : QObject(AParent), FTableLabel(GetResString(1946) + QLatin1Char(':')),
      FSelf(std::make_shared<TQuarvoImportHelper*>(this))
{
}

TQuarvoImportHelper::~TQuarvoImportHelper()
{
    // A load under way keeps its own adapter and finds no helper when it
    // hands back.
    *FSelf = nullptr;
}

void TQuarvoImportHelper::ForgetTableData()
{
    FTableData.reset();
    FOriginalData.reset();
    FOriginalFields.reset();
}

void TQuarvoImportHelper::SetSelectedFile(const QString& AFileName)
{
    ForgetTableData();
    FAdapter.reset();
    ++FGeneration;
    FLoading = false;
    FLoadError.clear();
    FSelectedFile = AFileName;
    FSelectedTable.clear();
    FTableNames.clear();
    FFileType = QuarvoImportFileTypeOf(AFileName);
    FTableLabel = GetResString(1946) + QLatin1Char(':');
    switch (FFileType) {
    case qift_Excel:
    case qift_Excel2007:
        if (OnOpenStart) OnOpenStart();
        StartExcelLoad();
        break;
    case qift_Access: {
        std::unique_ptr<TYDOBASDatabase> db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("MDBIMPORT"));
        try {
            db->YDO_OpenMSAccessDataBase(FSelectedFile);
            db->GetTableNames_AccessOnly(FTableNames);
            db->YDO_CloseDataBase();
        } catch (...) {
            db.reset();
            throw;
        }
        break;
    }
    case qift_Text:
        FTableLabel = GetResString(1791) + QLatin1Char(':');
        FTableNames = {QStringLiteral(","),  QStringLiteral(";"), QStringLiteral("/"),
                       QStringLiteral("\\"), GetResString(6213),  GetResString(8977)};
        break;
    case qift_Shape: FTableNames = {QFileInfo(FSelectedFile).fileName()}; break;
    default: break;
    }
}

void TQuarvoImportHelper::StartExcelLoad()
{
    FLoading = true;
    auto* task = new TQuarvoExcelLoadTask(
        FSelf, FSelectedFile, FGeneration,
        [](TQuarvoImportHelper* Helper, quint64 Generation, std::unique_ptr<TExcelAdapter> Adapter,
           const QString& Error) { Helper->FinishExcelLoad(Generation, std::move(Adapter), Error); });
    try {
        QThreadPool::globalInstance()->start(task);
    } catch (...) {
        delete task;
        FLoading = false;
        throw;
    }
}

void TQuarvoImportHelper::FinishExcelLoad(quint64 AGeneration, std::unique_ptr<TExcelAdapter> AAdapter,
                                          const QString& AError)
{
    // A load of an earlier selection: its adapter goes with it.
    if (AGeneration != FGeneration) return;
    FLoading = false;
    FLoadError = AError;
    FAdapter = std::move(AAdapter);
    FTableNames.clear();
    if (FAdapter)
        for (int i = 0; i < FAdapter->SheetCount(); ++i)
            FTableNames << FAdapter->SheetCaption(i);
    if (OnOpenFinish) OnOpenFinish();
}

void TQuarvoImportHelper::SetSelectedTable(const QString& ATable)
{
    ForgetTableData();
    FSelectedTable = ATable;
    if (FFileType == qift_None) return;
    if (FFileType != qift_Text && FFileType != qift_Shape && ATable.isEmpty()) return;
    try {
        ReadSelectedTable();
    } catch (...) {
        ForgetTableData();
        throw;
    }
}

void TQuarvoImportHelper::SetFirstLineHeader(bool AValue)
{
    if (AValue == FFirstLineHeader) return;
    FFirstLineHeader = AValue;
    const bool rereads = FFileType == qift_Excel || FFileType == qift_Excel2007 || FFileType == qift_Text;
    if (rereads && (!FSelectedTable.isEmpty() || FFileType == qift_Text)) SetSelectedTable(FSelectedTable);
}

void TQuarvoImportHelper::ReadSelectedTable()
{
    QuarvoPtr<TYClass_Table> table = NewImportTable();
    ++FReadCount;
    switch (FFileType) {
    case qift_Excel:
    case qift_Excel2007: {
        if (!FAdapter) return;
        bool known = false;
        for (int i = 0; i < FAdapter->SheetCount() && !known; ++i)
            known = FAdapter->SheetCaption(i).compare(FSelectedTable, Qt::CaseInsensitive) == 0;
        if (!known) return;
        FAdapter->SheetToTable(FSelectedTable, FFirstLineHeader, *table);
        TYClass_FieldDefs* fields = table->FieldDefs();
        for (int i = 0; i < fields->Count(); ++i)
            fields->Field(i)->SetField_Name(fields->Field(i)->Field_Long());
        while (table->GetRecordCount() > 0 &&
               ImportRecordIsEmpty(table->GetRecord(table->GetRecordCount() - 1), fields->Count()))
            table->DeleteRecord(table->GetRecordCount() - 1);
        break;
    }
    case qift_Access: {
        // Only a table the database lists is read: the entry chooses it and
        // never becomes statement text itself.
        std::unique_ptr<TYDOBASDatabase> db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("MDBIMPORT"));
        db->YDO_OpenMSAccessDataBase(FSelectedFile);
        QStringList tables;
        db->GetTableNames_AccessOnly(tables);
        QString listed;
        for (const QString& t : std::as_const(tables))
            if (t.compare(FSelectedTable, Qt::CaseInsensitive) == 0) listed = t;
        if (!listed.isEmpty()) {
            db->ReadUnstructuredTableData(listed, QStringLiteral("*"),
                                          ReadTableContentOption(rtcoo_ExpandStructure), *table, false,
                                          QString(), QString());
            TYClass_FieldDefs* fields = table->FieldDefs();
            for (int i = 0; i < fields->Count(); ++i)
                fields->Field(i)->SetField_Long(fields->Field(i)->Field_Name());
        }
        db->YDO_CloseDataBase();
        if (listed.isEmpty()) return;
        break;
    }
    case qift_Shape: {
        TEGISFormatConverter converter;
        if (!converter.GISFileToTable(FSelectedFile, *table)) return;
        break;
    }
    case qift_Text:
        table->ReadFromASCII(FSelectedFile, QuarvoImportSeparatorOf(FSelectedTable), FFirstLineHeader);
        break;
    default: return;
    }
    table->FieldDefs()->DetectImportUnits();
    FOriginalFields = ImportFieldsCopy(*table);
    FTableData = std::move(table);
}

bool TQuarvoImportHelper::GetHasImportData() const
{
    return FTableData && FTableData->GetRecordCount() > 0 && FTableData->FieldDefs()->Count() > 0;
}

const TYClass_FieldDefs* TQuarvoImportHelper::OriginalFieldDefs() const
{
    return FOriginalFields ? FOriginalFields->FieldDefs() : nullptr;
}

void TQuarvoImportHelper::GetSourceFieldNames(QStringList& AList) const
{
    if (!FTableData) return;
    const TYClass_FieldDefs* fields = FTableData->FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        AList << fields->Field(i)->Field_Name();
}

QStringList TQuarvoImportHelper::GetSourceFieldNames() const
{
    QStringList list;
    GetSourceFieldNames(list);
    return list;
}

QString TQuarvoImportHelper::GetFieldContents(const QString& AFieldName) const
{
    if (!FTableData) return QString();
    const int field = FTableData->FindFieldIndex(AFieldName);
    if (field < 0) return QString();
    QStringList values;
    for (int r = 0; r < std::min(10, FTableData->GetRecordCount()); ++r) {
        const QString value = FTableData->GetRecord(r)->GetValue(field);
        if (!value.isEmpty()) values << value;
    }
    QString hint = AFieldName + QStringLiteral("  ") + GetResString(4716) + QStringLiteral(": ") +
                   values.join(QStringLiteral("; "));
    if (hint.size() > 120) hint = hint.left(120) + QStringLiteral("...");
    return hint;
}

void TQuarvoImportHelper::KeepAsRead()
{
    if (!FOriginalData) FOriginalData = std::move(FTableData);
}

bool TQuarvoImportHelper::TransformDataSourceLDM(const IQuarvoImportDataSourceLDM* AOptions)
{
    const TYClass_Table* source = FOriginalData ? FOriginalData.get() : FTableData.get();
    if (!source || !AOptions) return false;
    QuarvoPtr<TYClass_Table> table = NewImportTable();
    if (!table->TransformLDMTable(source, AOptions)) return false;
    table->FieldDefs()->DetectImportUnits();
    KeepAsRead();
    FTableData = std::move(table);
    return true;
}

bool TQuarvoImportHelper::TransformDataSourceOctoware()
{
    if (FSelectedFile.isEmpty()) return false;
    QuarvoPtr<TYClass_Table> table = NewImportTable();
    if (!table->TransformOctowareTable(FSelectedFile)) return false;
    KeepAsRead();
    FTableData = std::move(table);
    return true;
}

void TQuarvoImportHelper::RestoreOriginalData()
{
    if (FOriginalData) FTableData = std::move(FOriginalData);
}
