/*
 * Turns data-sequence files into object data in two ways: each file becomes a new object, or files
 * are matched by name to the link field of objects a query has found. A run takes a filter that
 * carries the path of the current file, and the object reads its sequences through that filter.
 * PrepareDataSeqImportFilter sets up the reduction and the base line and belongs before a run.
 * Both runs reset Imported, advance a progress display and stop between items when the user
 * cancels, keeping what was stored until then.
 */
#include "ui/editors/object/QuarvoDataSeqImport.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_QueryMethod_ImportDataSequences)

QString DataSeqImportObjectName(const QString& Path)
{
    // Only the last extension is cut: "data/CPT.01.txt" becomes "CPT.01". Long names are shortened
    // without a check for duplicates, so two files that agree in their first 40 characters get the
    // same name.
    return QFileInfo(Path).completeBaseName().left(40);
}

QString TakeDataSeqImportFile(QStringList& Files, const QString& Content)
{
    // The match is removed from the caller's list, so one file cannot serve two objects, and what
    // is left at the end is the list of unused files. Returning at once also keeps the index valid
    // after the removal.
    for (qsizetype i = 0; i < Files.size(); ++i)
        if (QFileInfo(Files.at(i)).completeBaseName().compare(Content, Qt::CaseInsensitive) == 0)
            return Files.takeAt(i);
    return {};
}

QStringList DataSeqImportProtocol(const QStringList& Found, const QStringList& NotFound,
                                  const QStringList& Remaining)
{
    const QString rule(60, QLatin1Char('_'));
    QStringList lines;
    const auto section = [&](quint32 Caption, const QStringList& Lines) {
        lines << GetResStringColon(Caption) << QString() << Lines;
        // The extra blank line follows only a section that has entries: one entry gives six lines
        // with caption and rule, none gives four.
        if (!Lines.isEmpty()) lines << QString();
        lines << rule << QString();
    };
    section(4076, Found);
    section(4091, NotFound);
    lines << GetResStringColon(4093) << QString();
    for (const QString& file : Remaining)
        lines << QFileInfo(file).fileName();
    return lines;
}

QStringList DataSeqImportFolderFiles(const QString& Folder, const QString& Mask)
{
    QStringList files;
    GetFileList(Folder, Mask, files, false);
    return files;
}

int DataSeqImportReduction(int Reduction)
{
    return Reduction < 1 ? 1 : Reduction;
}

bool PrepareDataSeqImportFilter(TYClass_DataSeqImportFilter& Filter, int Reduction,
                                const std::function<bool(double&)>& EditBaseLine)
{
    // The base line is asked for before the reduction is touched, so a cancelled run leaves the
    // filter's reduction as it was. Without a callback the 0.5 stands.
    if (Filter.Descriptor().compare(QLatin1String("ROSTSOND"), Qt::CaseInsensitive) == 0) {
        Filter.RostBaseLine = 0.5;
        // Cancel means no run: a sounding read with a base line the user
        // turned down would be imported wrong without a word.
        if (EditBaseLine && !EditBaseLine(Filter.RostBaseLine)) return false;
    }
    Filter.SetReduction(qint16(Reduction));
    Filter.UsedReduction = DataSeqImportReduction(Filter.Reduction());
    return true;
}

void TYClass_QueryMethod_ImportDataSequences::ExecuteImportNewObjects(
    TYClass_Database& Database, TYClass_YQQuery* ResultGroup, TYClass_DataSeqImportFilter& Filter,
    const QString& ObjectTypeDesc, const QString& ProjectID, const QStringList& Files)
{
    Imported = 0;
    TQuarvoActionScope progress(true, 2586, int(Files.size()) + 1, ydaOpt_AllowCancel);
    QString project = ProjectID;
    // The free ID is fetched once, before the loop, so all files of the run go into the same
    // project.
    if (project.isEmpty()) {
        Database.STRUCTURE_PrepareDatabase();
        qint32 unused = 0;
        Database.OBJECT_GetFreeUniqueID(project, unused);
    }
    OBJECT_PrepareLinkedObjectTypes(Database, ObjectTypeDesc, nullptr, 0, 0, 0, project);
    const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(Database);
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->LOCDEF_GetDefaults(Database, ObjectTypeDesc, project);
    for (const QString& path : Files) {
        QuarvoActionTxtInc(path);
        // Cancelling is checked before the object is created, so the file just announced is not
        // imported and no half-filled object is stored.
        if (QuarvoActionCancelled()) break;
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        object->RUNTIME_InitialisationNewInProject(project, -1, ObjectTypeDesc, *definitions);
        object->GENDATA_SetDefaults(*definitions);
        const QString name = DataSeqImportObjectName(path);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, false, true);
        // DATASEQ_Import gets no path of its own; the filter must name the file before the call,
        // and it still names the last one after the run.
        Filter.ImportFileName = path;
        object->DATASEQ_Import(Filter);
        const qint32 id = access->OBJECT_Add(
            nullptr, Database, *object, project,
            AddObjectOption(DocumentOption_Update) | AddObjectOption(MeasurementOption_AddMissingDataTypes),
            FormulaCalculationOption(trecfcopt_ObjectTable) | FormulaCalculationOption(trecfcopt_ObjectEdit),
            {});
        // Counted only once OBJECT_Add has returned, so an error raised by a file leaves the
        // number of objects stored before it.
        ++Imported;
        if (ResultGroup)
            QUERY_CheckAddGroupLocationObject(Database, ResultGroup, project, object->GENDATA_GetLongName(),
                                              id);
    }
}

void TYClass_QueryMethod_ImportDataSequences::ExecuteUpdateObjects(
    TYClass_Database& Database, TYClass_YQQuery& Query, const QString& LinkField, QStringList& Protocol,
    TYClass_DataSeqImportFilter* Filter, const QStringList& Files)
{
    Imported = 0;
    TQuarvoActionScope progress(true, 4143, Query.ObjectCount() + 1, ydaOpt_AllowCancel);
    QStringList remaining = Files;
    // Tables 10 and 11 are loaded only when sequences will be imported and saved; a check needs
    // just the link field and the long name.
    TLTO_TabSet tables;
    tables.set(1);
    if (Filter) {
        tables.set(10);
        tables.set(11);
    }
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    QStringList found, notFound;
    for (int i = 0; i < Query.ObjectCount(); ++i) {
        const TYClass_YQResultObject* result = Query.ObjectAt(i);
        QuarvoActionTxtInc(result->VisName());
        if (QuarvoActionCancelled()) break;
        // Other result types still advance the progress but appear in neither protocol list.
        if (result->ObjectType() != tmofot_location) continue;
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        access->OBJECT_LoadData(Database, *object, result->PRJID(), result->LocationID(), tables, {});
        const QString content = object->GENDATA_GetFieldContent(LinkField);
        // When two objects hold the same content and one file fits, the earlier object in the
        // query gets it and the later one is listed as not found.
        const QString file = TakeDataSeqImportFile(remaining, content);
        const QString line =
            object->GENDATA_GetLongName() + QStringLiteral("; ") + LinkField + QStringLiteral(": ") + content;
        if (file.isEmpty()) {
            notFound << line;
            continue;
        }
        found << line;
        // In a check the file has been used up and listed exactly as in a real run, so the
        // protocol shows the same matches while Imported stays 0.
        if (!Filter) continue;
        Filter->ImportFileName = file;
        object->DATASEQ_Import(*Filter);
        access->OBJECT_SaveData(Database, *object,
                                SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
        ++Imported;
    }
    // Also reached after a cancel: objects not yet visited are in neither list, and their files
    // count as left over. An error raised in the loop leaves the caller's Protocol untouched.
    Protocol = DataSeqImportProtocol(found, notFound, remaining);
}
