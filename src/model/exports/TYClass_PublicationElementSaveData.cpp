/*
 * Runs the save step of a publication. Settings come in pairs: a stored one, and a User field that
 * counts where the stored one is left open; FinalFormat and FinalHeaderType decide between them.
 * BeforeCreateUserUI derives UserFileName from the configured name, ClassIsValid checks it,
 * Execute writes the collected rows there, and AfterDestroyUserUI drops a derived name again. A
 * successful write leaves its path in FWrittenFile, which RuntimeExportFileName hands out.
 */
#include "model/exports/TYClass_PublicationElementSaveData.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/publications/TYClass_PublicationMethod.h"

QUARVO_CLASS_IMPL(TYClass_PublicationElementSaveData)
QUARVO_ITEMS_IMPL(TYClass_PublicationElementSaveData)
QUARVO_CLASS_IMPL(TYFrame_PublicationElementSaveData_Options)

void TYClass_PublicationElementSaveData::InitProperties()
{
    inherited::InitProperties();
    // Only items created by this call get a default; a value that is already there stays.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::ExportFormat)) SetExportFormat(meff_UserDefined);
    if (created.Created(QIdent::ExportHeaderType)) SetExportHeaderType(meh_UserDefined);
    if (created.Created(QIdent::ExportFileNameEnhancement)) SetExportFileNameEnhancement(mefne_Without);
}

void TYClass_PublicationElementSaveData::InitRuntime()
{
    inherited::InitRuntime();
    // These values count only while the stored format and heading type are meff_UserDefined and
    // meh_UserDefined. A fresh step therefore writes Excel with long headings and units.
    UserFormat = meff_Excel;
    UserHeaderType = meh_LongWithUnit;
    UserFileName.clear();
    FWrittenFile.clear();
}

QString TYClass_PublicationElementSaveData::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(2438) : Name();
}

const TY_ClassInfo* TYClass_PublicationElementSaveData::GetExecuteOptionsClass() const
{
    return &TYFrame_PublicationElementSaveData_Options::QClass;
}

TExportFileFormat TYClass_PublicationElementSaveData::FinalFormat() const
{
    return ExportFormat() == meff_UserDefined ? UserFormat : ExportFormat();
}

TExportHeaderType TYClass_PublicationElementSaveData::FinalHeaderType() const
{
    return ExportHeaderType() == meh_UserDefined ? UserHeaderType : ExportHeaderType();
}

QString TYClass_PublicationElementSaveData::ExportFileName() const
{
    return ExportFileNameLocalizeStrings()->GetUIString();
}

QString TYClass_PublicationElementSaveData::ExportWorksheetName() const
{
    return ExportWorksheetNameLocalizeStrings()->GetUIString();
}

// The box is hidden in one case only: the step appends, has no configured file, and its run method
// says that it is not the first export. Without a run method it is shown.
bool TYClass_PublicationElementSaveData::ShowExportFileName() const
{
    if (!ExcelAppend() || !ExportFileName().isEmpty()) return true;
    const TYClass_PublicationMethodUserConfig* method = RunMethod();
    return !method || method->IsFirstExport(this);
}

QString TYClass_PublicationElementSaveData::AccessDatabaseName() const
{
    return UserFileName.section(QLatin1Char('|'), 0, 0);
}

QString TYClass_PublicationElementSaveData::AccessTableName() const
{
    const qsizetype bar = UserFileName.indexOf(QLatin1Char('|'));
    // Everything after the first bar belongs to the table name: "a|b|c" gives "b|c", and a name
    // without a bar gives an empty one.
    return bar < 0 ? QString() : UserFileName.mid(bar + 1);
}

// Execute reads only UserFileName, never the configured name, so this has to run before it when a
// file is configured. The extension follows FinalFormat, so UserFormat must be set by then.
void TYClass_PublicationElementSaveData::BeforeCreateUserUI()
{
    const QString configured = ExportFileName();
    if (configured.isEmpty()) {
        // Drops a name left from an earlier run, so that the user has to choose one.
        UserFileName.clear();
        return;
    }
    UserFileName = ExportEnhancedFileName(configured, ExportFileNameEnhancement(), FinalFormat(),
                                          Now ? Now() : QDateTime::currentDateTime());
}

void TYClass_PublicationElementSaveData::AfterDestroyUserUI()
{
    // A derived name may carry the date of this run and must not be reused. A name the user typed
    // stays, since nothing could derive it again.
    if (!ExportFileName().isEmpty()) UserFileName.clear();
}

bool TYClass_PublicationElementSaveData::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (InExecuteMode()) {
        // Appending without a file of its own takes the earlier step's file.
        if (Active() && UserFileName.isEmpty() && !ExcelAppend()) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorNumber = 6049;
            ValidInfo.ErrorMessage = GetResString(6049);
            return false;
        }
        return true;
    }
    const QString file = ExportFileName();
    // An empty name is valid because the file is then chosen at run time. Otherwise one separator
    // of either kind is enough: "/exp/wells.xlsx" passes, "wells.xlsx" does not.
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 10099;
    ValidInfo.ErrorNumber2 = 6114;
    ValidInfo.ErrorMessage =
        GetResString(10099) + QStringLiteral(": ") + GetResString(6114) + QLatin1Char('!');
    return false;
}

bool TYClass_PublicationElementSaveData::Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node)
{
    Q_UNUSED(Database);
    Q_UNUSED(Node);
    // Cleared first, so a run that writes nothing or fails does not report the file of the run
    // before.
    FWrittenFile.clear();
    TYClass_PublicationMethodUserConfig* method = RunMethod();
    // Without collected rows there is nothing to write. The step counts as done and no file is
    // touched.
    if (!method || !method->SelectedData()) return true;
    const TYClass_Table& rows = *method->SelectedData();
    switch (FinalFormat()) {
    case meff_Excel: {
        TExcelAdapter book;
        QString file = UserFileName;
        if (ExcelAppend()) {
            // A local copy is used, so the borrowed path does not end up in UserFileName.
            if (file.isEmpty()) file = method->GetPreviousExportFileName(this);
            QuarvoPrepareExportTarget(file);
            book.LoadFromFile(file);
        } else {
            QuarvoPrepareExportTarget(file);
        }
        // Chosen before the caption and the rows, which both go to the active sheet. A negative
        // index means the first sheet.
        book.SetActiveWorksheet(std::max(0, ExportWorksheetIndex()));
        if (const QString caption = ExportWorksheetName(); !caption.isEmpty()) {
            QStringList others;
            for (int i = 0; i < book.SheetCount(); ++i)
                if (i != book.ActiveSheetIndex()) others.append(book.SheetCaption(i));
            book.SetActiveWorkSheetCaption(QuarvoExportSheetName(caption, others));
        }
        book.SetRowIndex(0);
        book.ConnectTable(rows, FinalHeaderType(), QString());
        book.ApplyBestFit();
        book.SaveToFile(file);
        FWrittenFile = file;
        break;
    }
    // The call raises, so control does not run on into the CSV case and the rows are kept.
    case meff_Access: QuarvoRefuseAccessExport(AccessDatabaseName());
    case meff_CSV:
        QuarvoPrepareExportTarget(UserFileName);
        rows.SaveToSimpleCSV(UserFileName, FinalHeaderType(), QString());
        FWrittenFile = UserFileName;
        break;
    // Reached only when the user's format is undecided as well; nothing is written and the rows
    // stay.
    case meff_UserDefined: return true;
    }
    // Comes after the write, so an exception on the way leaves the rows in place for later steps.
    method->RemoveSelectData();
    return true;
}
