// The parameter text of the automatic import.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/YMesImportDatabaseAccess.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include <QFile>
#include <QFileInfo>

namespace {

// "true" in any case or "1"; another value false; missing or empty the
// default.
bool ParamBool(const TExtMemIniFile& AIni, const char* AIdent, bool ADefault)
{
    // Values are read from the ImportOptions section alone. Spaces around them are cut first, so a
    // value of blanks counts as empty and gives the default.
    const QString v =
        AIni.ReadString(QStringLiteral("ImportOptions"), QLatin1String(AIdent), QString()).trimmed();
    if (v.isEmpty()) return ADefault;
    // A default of true covers a missing value only: "AddRecords=yes" gives false, though the
    // default there is true.
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
}

// Every line of the error, the password (when there is one) taken out.
void AddErrorLines(std::exception_ptr AError, bool AReversed, const QString& APassword, QStringList& ALines)
{
    // The lines are collected apart, so the replacing below touches this error alone and not the
    // messages the caller already holds.
    QStringList lines;
    if (AReversed)
        GetQuarvoErrorLinesReversed(AError, lines);
    else
        GetQuarvoErrorLines(AError, lines);
    // An empty search text matches between all characters, so without the test an empty password
    // would fill each line with asterisks.
    for (QString& line : lines)
        if (!APassword.isEmpty()) line.replace(APassword, QStringLiteral("***"));
    ALines += lines;
}

// The column separator of a text source: ";" when the first line holds one.
QString TextSeparator(const QString& AFileName)
{
    // Only a plain file, and only so much of its first line: a device named
    // in the text must not be read without end.
    QFile f(AFileName);
    // A file that is missing or can't be opened gives the comma without a message; the caller
    // checks the path itself afterwards and reports it.
    if (!QFileInfo(AFileName).isFile() || !f.open(QIODevice::ReadOnly)) return QStringLiteral(",");
    // At most 1048576 bytes are read, and one semicolon anywhere in them decides: "POINT;NO3"
    // gives ";", "POINT,NO3" gives ",".
    return f.readLine(1 << 20).contains(';') ? QStringLiteral(";") : QStringLiteral(",");
}

// A command file: its root must be the legacy configuration and every
// object in it one of the classes it is made of.
bool OnlyLegacyConfigurationClasses(const TY_Quarvo& AObject)
{
    // Walks down the whole tree and stops at the first object of a foreign class. The class of
    // AObject itself is not tested here, and an object without items passes.
    for (TY_Object* item : AObject.Items()) {
        const TY_Quarvo* child = AsQuarvo(item);
        // Items that are no TY_Quarvo have no class ID to compare and are passed over.
        if (!child) continue;
        const quint16 id = child->GetQuarvoClassRegGUID();
        // Both ends belong to the range, so 511 and 517 are accepted and 510 and 518 are refused,
        // at any depth.
        if (id < 511 || id > 517 || !OnlyLegacyConfigurationClasses(*child)) return false;
    }
    return true;
}

// Gives the loaded configuration, owned by the caller, or null both for a file that can't be
// loaded and for one that holds a foreign class. The caller can't tell the two apart and has one
// message for them.
QuarvoPtr<TYClass_MesImport> LoadCommandFile(const QString& AFileName)
{
    QuarvoPtr<TYClass_MesImport> legacy = TY_Quarvo::CreateRoot<TYClass_MesImport>();
    try {
        legacy->LoadFromClassXMLFile(AFileName);
    } catch (const std::exception&) {
        // A half-filled configuration is freed here with its pointer, so nothing of a failed load
        // reaches the import.
        return nullptr;
    }
    // The classes can be checked only after loading. The move is written out because a local named
    // inside a conditional expression is not moved by itself on return.
    return OnlyLegacyConfigurationClasses(*legacy) ? std::move(legacy) : nullptr;
}

}  // namespace

// Runs in a fixed order: database, data type, source file, links, options. The first refusal adds
// its message and returns, and what was set before it stays set. AErrorMessages is only added to.
// A null ADatabase asks for opening by the text, and the opened one is handed back through the
// reference even when a later step refuses.
void TYClass_YMesImport::InitializeFromParams(TY_Quarvo*& ADatabase, const QString& AParams,
                                              QStringList& AErrorMessages, qint32& AResultCode)
{
    // The code becomes 6 for a failed opening only. The other refusals leave it 0, so a caller
    // must look at the messages as well.
    AResultCode = 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(AParams);
    const QString params = QStringLiteral("Params");
    ParamsImpRepFile = ini.ReadString(params, QStringLiteral("ImpRepFile"), QString());

    IYMesImportDatabaseAccess* access = YMesImportDatabaseAccess();
    if (!ADatabase) {
        QString password = ini.ReadString(params, QStringLiteral("Password"), QString());
        try {
            ADatabase = access->WebServiceDataBaseNeeded(
                ini.ReadString(params, QStringLiteral("Database"), QString()),
                ini.ReadString(params, QStringLiteral("Username"), QString()), password);
        } catch (...) {
            // The masking has to come before the fill: fill keeps the length but overwrites the
            // characters, and the password would no longer be found in the lines.
            AddErrorLines(std::current_exception(), true, password, AErrorMessages);
            password.fill(QChar(0));
            AResultCode = 6;
            return;
        }
        // The password served the opening only.
        password.fill(QChar(0));
        password.clear();
    }

    const QString descriptor = ini.ReadString(params, QStringLiteral("DatType"), QString());
    // Stored before the lookup, so the link object keeps the descriptor even when the data type
    // turns out to be unknown.
    ParameterLink()->SetDataObjectTypeDesc(descriptor);
    TYClass_MeasurementDescription* description = access->MeasurementDescription(ADatabase);
    // A database without a description ends in the same message as an unknown descriptor.
    TYClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(descriptor) : nullptr;
    if (!dataType) {
        AErrorMessages << GetResStringFmt(6852, {descriptor});
        return;
    }
    // A data type that is read-only or hidden is refused before its tables are checked.
    if (dataType->Option_ReadOnly() || dataType->Option_Hidden()) {
        AErrorMessages << GetResString(6197);
        return;
    }
    try {
        access->CheckDataTypeStructures(ADatabase, dataType);
    } catch (...) {
        // No password plays a part here, so the empty one leaves the lines as they are, and they
        // come in the normal order.
        AddErrorLines(std::current_exception(), false, QString(), AErrorMessages);
        return;
    }

    const QString type = ini.ReadString(params, QStringLiteral("ImpType"), QString());
    // The kind is searched for inside the text, so "CSV,COL" counts as CSV. The tests run in the
    // order ACC, DBF, CSV and the first match wins.
    const QString source = ini.ReadString(params, QStringLiteral("ImpDatFile"), QString());
    // The kinds are told apart as the callers write them: upper case only.
    if (type.contains(QLatin1String("ACC"))) {
        ParamsFirstLineHeader = false;
        // The first bar splits file and table: "a.mdb|T" gives "a.mdb" and "T". Without a bar both
        // stay empty, and the file check below refuses the import with an empty name in its
        // message.
        const int bar = source.indexOf(QLatin1Char('|'));
        ParamsImportFile = bar < 0 ? QString() : source.left(bar);
        ParamsImportTable = bar < 0 ? QString() : source.mid(bar + 1);
    } else if (type.contains(QLatin1String("DBF"))) {
        ParamsFirstLineHeader = false;
        ParamsImportFile = source;
        // The table is the file name with its extension and without its folder.
        ParamsImportTable = QFileInfo(source).fileName();
    } else if (type.contains(QLatin1String("CSV"))) {
        ParamsFirstLineHeader = true;
        ParamsImportFile = source;
        // For a text source the table field carries the column separator instead of a name.
        ParamsImportTable = TextSeparator(source);
    } else {
        AErrorMessages << GetResStringFmt(7882, {type});
        return;
    }
    // The Params fields are already set at this point and keep their values after the refusal.
    if (ParamsImportFile.isEmpty() || !QFileInfo(ParamsImportFile).isFile()) {
        AErrorMessages << GetResStringFmt(3692, {ParamsImportFile});
        return;
    }

    // With "COL" in the type a command file named in the text is disregarded, even one that
    // doesn't exist, and the links come from the text.
    const QString commandFile = type.contains(QLatin1String("COL"))
                                    ? QString()
                                    : ini.ReadString(params, QStringLiteral("ImpCmdFile"), QString());
    if (commandFile.isEmpty()) {
        const QString ds = QStringLiteral("DataSource");
        TYClass_YMesImportDataSource* dataSource = DataSource();
        // Only "Col", in any case, sets the format; another or missing value leaves the one the
        // data source already has.
        if (ini.ReadString(ds, QStringLiteral("ImportFormat"), QString())
                .compare(QLatin1String("Col"), Qt::CaseInsensitive) == 0)
            dataSource->SetImportFormat(ymipfo_ldm);
        TYClass_YMesImportDataSourceLDM* ldm = dataSource->OptionsLDM();
        // Emptied first, so groups from an earlier use of this object don't mix with those of the
        // text.
        ldm->GroupFieldList()->FreeAll();
        // Gaps in the numbering are allowed: GroupField0 and GroupField3 alone give a list of two,
        // in that order.
        for (int i = 0; i <= 9; ++i) {
            const QString group = ini.ReadString(ds, QStringLiteral("GroupField%1").arg(i), QString());
            if (!group.isEmpty()) ldm->GroupFieldList()->AddString(group);
        }
        ldm->SetParameterField(ini.ReadString(ds, QStringLiteral("ParameterField"), QString()));
        ldm->SetValueField(ini.ReadString(ds, QStringLiteral("ValueField"), QString()));
        QStringList lines;
        ini.ReadSectionValues(QStringLiteral("MesPointLink"), lines);
        MesPointLink()->ImportLinks(lines, true);
        // MesPointLink is both a section, with the links just imported, and a key in DataSource,
        // whose value is passed here.
        MesPointLink()->PrepareAddedLinks(ini.ReadString(ds, QStringLiteral("MesPointLink"), QString()));
        ini.ReadSectionValues(QStringLiteral("ParameterLink"), lines);
        ParameterLink()->ImportLinks(lines);
    } else {
        const QuarvoPtr<TYClass_MesImport> legacy = LoadCommandFile(commandFile);
        if (!legacy) {
            AErrorMessages << GetResStringFmt(1629, {commandFile});
            return;
        }
        // The configuration is lent for this call only; it is freed at the end of the branch.
        AssignDefinitions(legacy.get());
    }
    // Comes after both branches, so the links are in place whether they came from the text or from
    // a command file.
    ParameterLink()->SetupDataTypeFields(dataType, false);

    // Nothing below refuses the import: an unusable option falls back to a default or leaves the
    // old value.
    TYClass_YMesImportOptionsRecords* records = Options()->Records();
    records->SetAddRecords(ParamBool(ini, "AddRecords", true));
    records->SetUpdateRecords(ParamBool(ini, "UpdateRecords", false));
    const QString options = QStringLiteral("ImportOptions");
    // Missing, empty or unknown values give the defaults, as missing
    // booleans do, also after a command file.
    const QString search = ini.ReadString(options, QStringLiteral("SearchRecords"), QString()).trimmed();
    if (search.compare(QLatin1String("SMPNAME"), Qt::CaseInsensitive) == 0)
        records->SetSearchBy(ymirsb_SmpName);
    else if (search.compare(QLatin1String("SMPID"), Qt::CaseInsensitive) == 0)
        records->SetSearchBy(ymirsb_SmpID);
    else
        records->SetSearchBy(ymirsb_SmpDate);
    const QString update = ini.ReadString(options, QStringLiteral("UpdateType"), QString()).trimmed();
    if (update.compare(QLatin1String("Extend"), Qt::CaseInsensitive) == 0)
        records->SetUpdateType(ymirup_Extend);
    else if (update.compare(QLatin1String("Ignore"), Qt::CaseInsensitive) == 0)
        records->SetUpdateType(ymirup_Ignore);
    else
        records->SetUpdateType(ymirup_Replace);
    TYClass_YMesImportOptionsValidation* validation = Options()->Validation();
    validation->SetCutText(ParamBool(ini, "CutText", false));
    validation->SetIgnorePlausibilityErrors(ParamBool(ini, "IgnorePlausibilityErrors", false));
    validation->SetCalcRecordChanges(ParamBool(ini, "CalcRecordChanges", false));
    validation->SetDetailProtocol(ParamBool(ini, "DetailProtocol", true));
    // The switch and the date are independent: a date without the switch is stored but not turned
    // on.
    validation->SetUseAutoDate(ParamBool(ini, "AddMissingSmpDate", false));
    // DMYStrToDate answers 0 for a text that is no valid date.
    const double date =
        DMYStrToDate(ini.ReadString(options, QStringLiteral("MissingSmpDate"), QString()).trimmed());
    // An invalid date such as 31.02.2024 keeps the date the options already hold instead of
    // overwriting it with 0.
    if (date != 0) validation->SetAutoDate(date);
    validation->SetUseAutoName(ParamBool(ini, "AddMissingSmpName", false));
    // Unlike the date, the name is stored as read, untrimmed, and a missing one as empty text.
    validation->SetAutoName(ini.ReadString(options, QStringLiteral("MissingSmpName"), QString()));
}
