#include "commands/database/Meth_DBImportQueriesRun.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

void Sep3WriteLines(const QString& FileName, const QStringList& Lines)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateResFmt(1709, {FileName});
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& line : Lines)
        out << line << "\r\n";
}

QString Sep3Stamp(const QDateTime& Time)
{
    return Time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

}  // namespace

bool Sep3LocidBound(const QString& Text, qint32& Bound)
{
    bool ok = false;
    const qint32 value = Text.trimmed().toInt(&ok);
    if (ok) Bound = value;
    return ok;
}

bool Sep3NameExcluded(const QString& Name, const QStringList& Wildcards)
{
    for (const QString& line : Wildcards) {
        const QString pattern = line.trimmed();
        if (pattern.isEmpty()) continue;
        // "*" and "?" only; every other character stands for itself, "/" too.
        QString expression = QRegularExpression::escape(pattern);
        expression.replace(QStringLiteral("\\*"), QStringLiteral(".*"))
            .replace(QStringLiteral("\\?"), QStringLiteral("."));
        const QRegularExpression re(QRegularExpression::anchoredPattern(expression),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(Name).hasMatch()) return true;
    }
    return false;
}

QString Sep3ProtocolName(TYClass_QuarvoObject& Object)
{
    const QString sheet = Object.GENDATA_GetFieldContent(QStringLiteral("BPKTKARTE"));
    const QString number = Object.GENDATA_GetFieldContent(QStringLiteral("LFD_ARNUM"));
    if (sheet.isEmpty() && number.isEmpty())
        return Object.GENDATA_GetFieldContent(QStringLiteral("LONGNAME"));
    bool ok = false;
    const qint64 n = number.trimmed().toLongLong(&ok);
    QString name =
        sheet + QLatin1Char('/') + (ok ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : number);
    const QString part = Object.GENDATA_GetFieldContent(QStringLiteral("ARFACH"));
    if (!part.isEmpty()) name += QLatin1Char('/') + part;
    return name;
}

QStringList Sep3ProtocolLines(const QDateTime& Start, const QDateTime& End, int Locations,
                              const TLayerStatistic& Statistic, const QStringList& Messages)
{
    QStringList lines;
    lines << QStringLiteral("S3ConvProtokoll: 1.1") << QStringLiteral("Start: ") + Sep3Stamp(Start)
          << QStringLiteral("Ende:  ") + Sep3Stamp(End)
          << QStringLiteral("Anzahl der Bohrungen:  ") + QString::number(Locations);
    lines << QStringLiteral("Schichtanzahl: \t") + QString::number(Statistic.LayerCnt)
          << QStringLiteral("davon \t") + QString::number(Statistic.succLayerCnt) + QStringLiteral(" OK")
          << QStringLiteral("und \t") + QString::number(Statistic.ErrLayerCnt) +
                 QStringLiteral(" fehlerhaft.")
          << QString() << QStringLiteral("Subschichten: \t") + QString::number(Statistic.SubLayerCnt)
          << QStringLiteral("davon \t") + QString::number(Statistic.succSubLayerCnt) + QStringLiteral(" OK")
          << QStringLiteral("und \t") + QString::number(Statistic.ErrSubLayerCnt) +
                 QStringLiteral(" fehlerhaft.");
    lines << QString(30, QLatin1Char('=')) << QString();
    lines << Messages;
    return lines;
}

TSep3RunResult RunSep3DatabaseConversion(TYClass_Database& Source, TYClass_Database& Destination,
                                         const TSep3RunSettings& Settings,
                                         const TSep3ObjectConversion& Conversion,
                                         const std::function<QDateTime()>& Clock)
{
    TSep3RunResult result;
    qint32 startBound = 0, endBound = 0;
    const bool hasStart = Sep3LocidBound(Settings.LocidStart, startBound);
    const bool hasEnd = Sep3LocidBound(Settings.LocidEnd, endBound);
    QStringList projectFilter = Settings.PrjIdList;
    if (Settings.Projekt.trimmed().size() == 6) projectFilter = {Settings.Projekt.trimmed().toUpper()};
    const QString excluded = Settings.ProjektExclude.trimmed().toUpper();
    QStringList excludedProjects;
    for (const QString& id : Settings.ExcludePrj)
        if (!id.trimmed().isEmpty()) excludedProjects << id.trimmed().toUpper();

    TYClass_ProjectList* sourceProjects = Source.GetProjectList();
    const int projectCount = sourceProjects ? sourceProjects->Count() : 0;
    const TQuarvoActionScope progress(true, 2558, projectCount + 1, 1);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(Destination.ObjectTypeDefinitions());
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    quint32 options = AddObjectOption(ObjectOption_UseObjectID);
    if (Settings.CopyMeasurements)
        options |= AddObjectOption(MeasurementOption_HandleMeasurements) |
                   AddObjectOption(MeasurementOption_AddMissingDataTypes) |
                   AddObjectOption(MeasurementOption_AddMissingMesParameters);
    if (Settings.CopyDocuments) options |= AddObjectOption(DocumentOption_HandleDocuments);

    for (int p = 0; p < projectCount && !QuarvoActionCancelled(); ++p) {
        const auto* params = QuarvoCast<TYClass_ProjectParams>(sourceProjects->AtQuarvo(p));
        if (!params) continue;
        const QString id = params->PrjID().toUpper();
        if (window) window->SetActionTxtInc(params->PrjName());
        if (!projectFilter.isEmpty() && !projectFilter.contains(id, Qt::CaseInsensitive)) continue;
        if (excludedProjects.contains(id) || (!excluded.isEmpty() && id == excluded)) continue;
        // A project already in the destination is never touched.
        if (Destination.PRJMAN_PrjIdExists(id)) continue;

        TLayerStatistic statistic;
        statistic.Reset();
        const QDateTime start = Clock();
        QStringList messages;
        TYClass_DatabaseProject* project = Destination.PROJECT_Add(*params);
        struct TCacheProject {
            TYClass_Database& Database;
            TYClass_DatabaseProject* Project;
            ~TCacheProject() { Database.PROJECT_Close(Project); }
        } cache{Destination, project};
        TYClass_ProjectParams& newParams = *project->GetProjectParams();
        newParams.SetPrjDatabaseName(Destination.DatabaseName());
        Destination.PROJECT_Create(newParams);
        Destination.PROJECT_Open(*project);
        result.ConvertedProjects << id;
        OBJECT_PrepareLinkedObjectTypes(Destination, Sep3ConversionObjectType, nullptr, 0, 0, 0, id);
        Destination.DICTIONARY_LoadObjectTypeDictionaries(Sep3ConversionObjectType, 0);
        Destination.OBJECTTYPE_CheckObjectTypeLOCTables(Sep3ConversionObjectType);
        if (QuarvoActionCancelled()) {
            result.Cancelled = true;
            break;
        }
        auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
        Source.PROJECT_GetLocationList(params->PrjID(), *locations);
        const int idField = locations->FindFieldIndex(QStringLiteral("LOCID"));
        const int typeField = locations->FindFieldIndex(QStringLiteral("LOCTYPE"));
        const int nameField = locations->FindFieldIndex(QStringLiteral("LONGNAME"));
        int added = 0;
        {
            const TQuarvoActionScope nested(true, 2558, locations->GetRecordCount(), 1);
            for (int i = 0; i < locations->GetRecordCount(); ++i) {
                if (QuarvoActionCancelled()) {
                    result.Cancelled = true;
                    break;
                }
                const TYClass_Record* row = locations->GetRecord(i);
                const qint32 locid = row->GetValueInt(idField);
                if ((hasStart && locid < startBound) || (hasEnd && locid > endBound)) continue;
                const QString type = row->GetValue(typeField);
                if (!Conversion.HasConversion || !Conversion.HasConversion(type)) continue;
                const QString listName = row->GetValue(nameField);
                if (window) window->SetActionTxtInc(listName);
                if (Sep3NameExcluded(listName, Settings.Excludes)) continue;
                QString protocolName = listName;
                const QString errorFile =
                    Settings.ListPath + id + QLatin1Char('_') + QString::number(i) + QStringLiteral(".txt");
                try {
                    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Source);
                    access->OBJECT_LoadData(Source, *object, params->PrjID(), locid);
                    protocolName = Sep3ProtocolName(*object);
                    messages << QStringLiteral("aktuelle Bohrung: ") + protocolName;
                    QuarvoPtr<TYClass_QuarvoObjectConverter> converter =
                        TYClass_QuarvoObjectConverter::Database_Create(&Destination);
                    converter->RUNTIME_InitialisationNewInProject(id, locid, Sep3ConversionObjectType,
                                                                  *definitions);
                    TYClass_QuarvoObject* stored = converter.get();
                    if (Conversion.Convert(*object, *converter, messages, statistic)) stored = object.get();
                    stored->Params()->SetLocationID(quint32(locid));
                    // The location with its measurements is one unit.
                    TYDOUnitOfWork work(*Destination.YDODatabase());
                    access->OBJECT_Add(&Source, Destination, *stored, id, options,
                                       FormulaCalculationOption(trecfcopt_ObjectTable),
                                       {Sep3ConversionObjectType}, nullptr, true);
                    work.Commit();
                    ++added;
                } catch (...) {
                    QStringList lines{QStringLiteral("aktuelle Bohrung: ") + protocolName, QString()};
                    GetQuarvoErrorLines(std::current_exception(), lines);
                    Sep3WriteLines(errorFile, lines);
                    ++result.FailedLocations;
                }
            }
        }
        result.Locations += added;
        Sep3WriteLines(Settings.ListPath + id + QStringLiteral(".txt"),
                       Sep3ProtocolLines(start, Clock(), added, statistic, messages));
        if (result.Cancelled) break;
    }
    if (QuarvoActionCancelled()) result.Cancelled = true;
    return result;
}
