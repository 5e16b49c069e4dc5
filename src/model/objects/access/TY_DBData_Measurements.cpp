/*
 * Writes, replaces and deletes measurement records: a register row per sample in MESREG, and its
 * values either in one wide sample row plus a value table or in value tables by parameter type. A
 * TMesWriter is prepared once for a database and data type, resolving tables, columns and INSERT
 * texts, and then turns records into commands. Each write runs these commands in one unit of work;
 * on failure the unit rolls back and the records get their old SMPID and GUID again. A
 * TMesRecordWriterReuse scope keeps prepared writers between single-record writes, while bulk
 * inserts prepare their own.
 */
#include "model/objects/access/TY_DBData_Measurements.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "model/objects/TY_ObjectDetails.h"
#include "model/objects/TY_ObjectRegistry.h"

#include <memory>
#include <optional>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_DBData_Measurements)
QUARVO_ITEMS_IMPL(TYClass_DBData_Measurements)

namespace {

// Recognises the condition by wording, ignoring case. "record size" and "too big" must occur
// together, since either alone may stand in an unrelated message.
bool MesTooWideText(const QString& AText)
{
    const QString text = AText.toLower();
    return text.contains(QLatin1String("too many columns")) ||
           text.contains(QLatin1String("row size too large")) ||
           text.contains(QLatin1String("can have at most")) ||
           (text.contains(QLatin1String("record size")) && text.contains(QLatin1String("too big")));
}

}  // namespace

// Looks first at the native code and driver text of a database error, then at the lines of the
// error itself, so an error that was wrapped and lost its database type is still recognised by its
// text.
bool QuarvoMesTableTooWide(const EQuarvoError& AError)
{
    if (const auto* db = dynamic_cast<const EYdoDatabaseError*>(&AError)) {
        const QString code = db->NativeCode().trimmed();
        // The codes are compared whole. Among the error lines only 54011 is searched for, because
        // a four-digit number could turn up in any message.
        if (code == QLatin1String("54011") || code == QLatin1String("1117") || code == QLatin1String("1118"))
            return true;
        if (MesTooWideText(db->DriverText())) return true;
    }
    for (const QString& line : AError.Errors())
        if (MesTooWideText(line) || line.contains(QLatin1String("54011"))) return true;
    return false;
}

namespace {

// Runs the write and adds hint 5166 to a too-wide table's error.
template <class F>
void MesWithWidthHint(F&& AWrite)
{
    try {
        AWrite();
    } catch (const EQuarvoError& e) {
        // A plain rethrow keeps the error's dynamic type, so callers can still catch the derived
        // class.
        if (!QuarvoMesTableTooWide(e)) throw;
        // From here on the error is a plain EQuarvoError: a handler for EYdoDatabaseError further
        // out no longer catches it, but the lines taken over from it remain with the hint behind
        // them.
        EQuarvoError error = EQuarvoError::CreateE(e);
        error.AddError(GetResString(5166));
        throw error;
    }
}

}  // namespace

// Named rather than anonymous: the reuse scope of the header keeps writers.
namespace QuarvoMesRecordWriting {

// One table the records go to, with the columns written (present in the
// database), and for a value table the places of its key and value columns
// and of the value-extension columns.
struct TMesWriteTable {
    QString Name;
    // False also for a value table that is in the database but lacks its SMPID or key column; the
    // write paths skip such a table.
    bool Exists = false;
    QuarvoPtr<TYClass_FieldDefs> Fields;
    QString InsertSQL;
    int ColINVID = -1;
    int ColSMPID = -1;
    // Stays -1 for the sample table, and AddRows and MesRecordAction tell the two kinds of table
    // apart by exactly this.
    int ColKey = -1;
    // May stay -1 in a value table; then only parameters with extension values get a row.
    int ColValue = -1;
    QList<QPair<int, int>> Extensions;  // column, extension number
    QString Letters;                    // parameter types written here
    // Resolved once for all rows: the record field of each column (the
    // sample table), the parameters whose type the table takes (a value table).
    std::vector<int> Sources;
    // Indexes into Complete, which serve as field numbers of the record and as indexes into
    // ParamDescs as well.
    std::vector<int> Params;
    // The command a bulk insert is filling; null means that the next record starts a new one.
    QuarvoPtr<TYDO_DF_ExecuteCommand> Pending;
    int PendingRows = 0;
    // The update of the sample table by its SMPID, made on its first use.
    std::optional<QStringList> UpdateSQL;
    // The columns of Fields as the commands take them, made on first use:
    // a command gets a copy instead of reading every field definition again.
    mutable std::unique_ptr<TYDO_DF_TabDef> Columns;
};

// Holds references to the database, its link and the data type, so it must not outlive them.
// Prepare has to run once before any other method, as the row methods rely on the columns and
// indexes it sets up. Later changes to the tables or parameters are not noticed.
class TMesWriter {
public:
    TMesWriter(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType)
        : Db(ADatabase), Link(*ADatabase.YDODatabase()), Dt(ADataType)
    {
    }

    TYClass_Database& Db;
    TYDOBASDatabase& Link;
    TYClass_MeasurementDataType& Dt;
    TMesWriteTable Register;
    // The order is the order in which the tables are written.
    std::vector<TMesWriteTable> Values;  // TAB01, TAB02 or VAL01, TXT01, DAT01
    QuarvoPtr<TYClass_FieldDefs> Complete;
    // Keyed by upper-case name, so a lookup must convert its name too. If a name occurs twice, the
    // later field wins.
    QHash<QString, int> CompleteIndex;
    // The parameter key of each field of Complete (empty before the parameters).
    std::vector<QString> ParamDescs;
    // The record field of each register column; the two kinds below stand
    // for the data type's descriptor and the investigation type.
    static constexpr int SourceDataType = -2;
    // The two kinds lie below -1, because -1 is what the lookup in CompleteIndex gives for a
    // column without a field.
    static constexpr int SourceInvType = -3;
    std::vector<int> RegisterSources;

    // Runs before any unit: the checks may change tables.
    void Prepare()
    {
        // The order matters: the structure checks come before the columns are read, and Complete
        // with its index must be filled before the register and value tables look up their fields
        // in it.
        MEASUREMENTS_CheckDataTypeStructures(Db, &Dt);
        const bool extension = Dt.INFO_NeedMESREGExtension();
        if (extension) MEASUREMENTS_DataBaseNeedMESREGExtension(Db, &Dt);
        Complete = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        Dt.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(Complete.get(), dtfltp_CompleteTable);
        for (int i = 0; i < Complete->Count(); ++i)
            CompleteIndex.insert(Complete->GetFieldName(i).toUpper(), i);
        // As long as Complete, so that a record field number serves as index without an offset;
        // the entries before the first parameter stay empty.
        ParamDescs.assign(size_t(std::max(0, Complete->Count())), QString());
        for (int i = MESPARAM_DATATYPE_ParameterStart; i < Complete->Count(); ++i)
            if (const TYClass_FieldDef* field = Complete->Field(i))
                ParamDescs[size_t(i)] = field->GetParamDesc(Dt.Descriptor());
        PrepareRegister(extension);
        // With SDM the numeric, date and text values share one row per sample, and the second
        // table takes further rows by parameter. Otherwise the three letter sets have no letter in
        // common, so a parameter goes to one table at most, and to none if its type letter is in
        // no set.
        if (Dt.Option_SDM()) {
            PrepareSampleTable();
            PrepareValueTable(dttt_tab01, Dt.INFO_TableTab02(), QStringLiteral("NCM"));
        } else {
            PrepareValueTable(dttt_val, Dt.INFO_TableTabVal(), QStringLiteral("N"));
            PrepareValueTable(dttt_txt, Dt.INFO_TableTabTxt(), QStringLiteral("CM"));
            PrepareValueTable(dttt_dat, Dt.INFO_TableTabDat(), QStringLiteral("DS"));
        }
    }

    // The text of register column c for the record.
    QString RegisterValue(const TYClass_Record& ARecord, int c) const
    {
        // Both special sources are resolved here, so the single-record path and the bulk path fill
        // DAT_TYPE and INV_TYPE alike.
        const int source = RegisterSources[size_t(c)];
        if (source == SourceDataType) return Dt.Descriptor();
        return ARecord.GetValue(source == SourceInvType ? int(mrf_INVTYPE) : source);
    }

    // The register row of the record (field values by register column).
    void RegisterValues(const TYClass_Record& ARecord, QStringList& AValues) const
    {
        AValues.clear();
        for (int c = 0; c < Register.Fields->Count(); ++c)
            AValues << RegisterValue(ARecord, c);
    }

    void AddRegisterRow(TYDO_DF_ExecuteCommand& ACommand, const TYClass_Record& ARecord) const
    {
        // The row pointer is filled before another row is appended. Its cells stand in the order
        // of Register.Fields, which is also the order of the command's columns.
        QString* row = ACommand.AppendTextRow();
        for (int c = 0; c < Register.Fields->Count(); ++c)
            if (QString value = RegisterValue(ARecord, c); !value.isEmpty()) row[c] = std::move(value);
    }

    // The value rows (or the sample row) of the record; their number.
    int AddRows(TMesWriteTable& ATable, TYDO_DF_ExecuteCommand& ACommand, const TYClass_Record& ARecord) const
    {
        // Relies on PrepareValueTable having switched off value tables without a key column; such
        // a table would otherwise be taken for the sample table here.
        if (ATable.ColKey < 0) {
            // The sample table: one row, columns by name.
            QString* row = ACommand.AppendTextRow();
            for (size_t c = 0; c < ATable.Sources.size(); ++c)
                if (QString value = ARecord.GetValue(ATable.Sources[c]); !value.isEmpty())
                    row[c] = std::move(value);
            // The sample row counts even if all its parameters are empty, so a sample without
            // values still has its row.
            return 1;
        }
        int rows = 0;
        const QString smpid = ARecord.GetValue(mrf_SMPID);
        const QString invid = ARecord.GetValue(mrf_INVID);
        for (const int i : ATable.Params) {
            const QString value = ARecord.GetValue(i);
            // An empty value gets no row, even if it has extension values. A record with 20
            // parameters of the table's types, 6 of them filled, gives 6 rows in a table with a
            // value column.
            if (value.isEmpty()) continue;
            QList<QPair<int, QString>> extensions;
            if (const TMEMClass_MesValueExtension* ext = ARecord.GetValueExtRead(i))
                for (const auto& [column, number] : ATable.Extensions) {
                    const QString v = ext->GetExtensionValue(number);
                    if (!v.isEmpty()) extensions << qMakePair(column, v);
                }
            // Without a value column the row would hold nothing but its keys.
            if (ATable.ColValue < 0 && extensions.isEmpty()) continue;
            QString* row = ACommand.AppendTextRow();
            for (const auto& [column, v] : extensions)
                row[column] = v;
            if (ATable.ColINVID >= 0) row[ATable.ColINVID] = invid;
            if (ATable.ColSMPID >= 0) row[ATable.ColSMPID] = smpid;
            // The key is the parameter's description from ParamDescs, not its field name; a reader
            // finds the value by this text.
            row[ATable.ColKey] = ParamDescs[size_t(i)];
            if (ATable.ColValue >= 0) row[ATable.ColValue] = value;
            ++rows;
        }
        return rows;
    }

    // ARows: the rows expected, room for which is taken at once.
    QuarvoPtr<TYDO_DF_ExecuteCommand> NewCommand(const TMesWriteTable& ATable, const QString& ASQL,
                                                 int ARows = 1) const
    {
        QuarvoPtr<TYDO_DF_ExecuteCommand> command = TYDO_DF_ExecuteCommand::Create();
        command->SQLCmd = ASQL;
        // Cached in the table although it is const here. Fields must not change after the first
        // command, or the cached columns would no longer fit the SQL text.
        if (!ATable.Columns) {
            ATable.Columns = std::make_unique<TYDO_DF_TabDef>();
            ATable.Fields->AssignToDFTabDef(*ATable.Columns);
        }
        for (const TYDO_DF_FldEntry* e : *ATable.Columns)
            command->TabDef.Insert(TYDO_DF_FldEntry::Create(e->FldName, e->FldType, e->FldLen, e->FldOpt,
                                                            e->FldBDETyp, e->PhysIndex));
        // TextRows is one flat list of cells: 500 rows of a register with 7 columns take 3,500.
        // The number is only a reservation, and more rows may follow.
        command->TextRows.reserve(qsizetype(ARows) * command->TabDef.Count());
        return command;
    }

private:
    void PrepareRegister(bool AExtension)
    {
        Register.Name = Db.SQL_GetTableName(QStringLiteral("MESREG"));
        Register.Exists = Link.TableInDBExists(Register.Name);
        Register.Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        QuarvoPtr<TYClass_TableStructure> structure = Db.DatabaseSystemStructure(QStringLiteral("MESREG"));
        QuarvoPtr<TYClass_TableStructure> columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        // Reads the columns the table really has. If it does not exist, the structure stays empty
        // and the extension columns below are left out.
        if (Register.Exists) Link.CreateTabStructureFromTable(Register.Name, columns.get());
        static const char* const builtIn[] = {"SMPID",   "INVID",    "SMPNAME", "SMPDATE",
                                              "SMPTIME", "INV_TYPE", "DAT_TYPE"};
        if (structure)
            for (const char* name : builtIn)
                if (const TYClass_FieldDef* f =
                        structure->FieldDefs()->FindFieldDef(QString::fromLatin1(name)))
                    Register.Fields->AddClassCopyToCollection(f);
        // The extension columns are written only if the table has them; naming a missing column
        // would make every insert into the register fail.
        if (AExtension) {
            if (columns->FieldDefs()->HasField(QStringLiteral("PARSMPID")))
                Register.Fields->AddField(QStringLiteral("PARSMPID"), QStringLiteral("N"), 10, 0);
            if (columns->FieldDefs()->HasField(QStringLiteral("QUARVOGUID")))
                Register.Fields->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 40, 0);
        }
        // The type is changed before the INSERT text is built and before any command copies the
        // columns, since both come from these definitions.
        if (Dt.INFO_UseTimeStamp())
            if (TYClass_FieldDef* date = Register.Fields->FindFieldDef(QStringLiteral("SMPDATE")))
                date->SetField_Type(QStringLiteral("S"));
        // RegisterSources runs parallel to Register.Fields: entry c tells where column c gets its
        // value. Fields added after this loop would have no source.
        for (int c = 0; c < Register.Fields->Count(); ++c) {
            const QString name = Register.Fields->GetFieldName(c).toUpper();
            RegisterSources.push_back(name == QLatin1String("DAT_TYPE")   ? SourceDataType
                                      : name == QLatin1String("INV_TYPE") ? SourceInvType
                                                                          : CompleteIndex.value(name, -1));
        }
        // Without SMPID there is no key to build the statement on, and the text stays empty.
        // value(0) takes the first statement, or an empty text if there is none.
        if (Register.Exists && Register.Fields->HasField(QStringLiteral("SMPID")))
            Register.InsertSQL = Link.IDCMD_RecordActionSQL(tecmd_insert, *Register.Fields,
                                                            QStringLiteral("SMPID"), Register.Name)
                                     .value(0);
    }

    void PrepareSampleTable()
    {
        TMesWriteTable table;
        table.Name = Link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + Dt.INFO_TableTab01());
        table.Exists = Link.TableInDBExists(table.Name);
        table.Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        Dt.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, table.Fields.get());
        // Maps each column of the table to its field in the record by name, so the two may be in
        // different order.
        for (int c = 0; c < table.Fields->Count(); ++c)
            table.Sources.push_back(CompleteIndex.value(table.Fields->GetFieldName(c).toUpper(), -1));
        if (table.Exists && table.Fields->HasField(QStringLiteral("SMPID")))
            table.InsertSQL =
                Link.IDCMD_RecordActionSQL(tecmd_insert, *table.Fields, QStringLiteral("SMPID"), table.Name)
                    .value(0);
        Values.push_back(std::move(table));
    }

    void PrepareValueTable(TDataTypeTableType AType, const QString& AName, const QString& ALetters)
    {
        TMesWriteTable table;
        table.Name = Link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + AName);
        table.Exists = Link.TableInDBExists(table.Name);
        table.Letters = ALetters;
        table.Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        for (int i = MESPARAM_DATATYPE_ParameterStart; i < Complete->Count(); ++i)
            if (const TYClass_FieldDef* field = Complete->Field(i)) {
                // Only the first letter of the type decides. An empty letter has to be excluded,
                // because contains() is true for an empty string.
                const QString letter = field->Field_Type().left(1).toUpper();
                if (!letter.isEmpty() && ALetters.contains(letter)) table.Params.push_back(i);
            }
        if (table.Exists) {
            QStringList columns;
            QList<qint32> positions;
            MEASUREMENTS_CMD_LDMMapping(Db, &Dt, AType, columns, positions);
            QuarvoPtr<TYClass_FieldDefs> types = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            // The value table of an SDM data type takes its field definitions from the plain value
            // table, while the mapping above is still asked for the type passed in.
            Dt.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(AType == dttt_tab01 ? dttt_val : AType,
                                                           types.get());
            for (int c = 0; c < columns.size(); ++c) {
                // Mapped columns without a position, name or definition are left out, so the place
                // in the mapping (c) and the place in the row (at) can differ. If mapping column 1
                // is dropped, the value column with c = 3 lands at place 2, and ColValue becomes
                // 2.
                if (positions.value(c, -1) < 0 || columns[c].isEmpty()) continue;
                const TYClass_FieldDef* f = types->FindFieldDef(columns[c]);
                if (!f) continue;
                const int at = table.Fields->Count();
                table.Fields->AddClassCopyToCollection(f);
                const QString name = columns[c].toUpper();
                if (name == QLatin1String("INVID"))
                    table.ColINVID = at;
                else if (name == QLatin1String("SMPID"))
                    table.ColSMPID = at;
                else if (name == QLatin1String("PARAM_DESC"))
                    table.ColKey = at;
                else if (c == 3)
                    table.ColValue = at;
                else
                    for (const TMesValueExtensionType& ext : MesValueExtensionTypes)
                        if (name == QLatin1String(ext.MVExt_Type))
                            table.Extensions << qMakePair(at, int(ext.MVExt_Value));
            }
            // Both columns are needed: updates and deletions find the rows by SMPID, and without
            // the key a value could not be assigned to its parameter. A table lacking one is
            // treated as absent.
            if (table.ColSMPID >= 0 && table.ColKey >= 0)
                table.InsertSQL = Link.IDCMD_RecordActionSQL(tecmd_insert, *table.Fields,
                                                             QStringLiteral("SMPID"), table.Name)
                                      .value(0);
            else
                table.Exists = false;
        }
        Values.push_back(std::move(table));
    }
};

}  // namespace QuarvoMesRecordWriting

namespace {

using QuarvoMesRecordWriting::TMesWriter;
using QuarvoMesRecordWriting::TMesWriteTable;

// A text value as the named parameter of its field's type.
QVariant MesParamValue(const QString& AText, const TYClass_FieldDef& AField)
{
    // Empty text becomes a null that still carries its type, so the driver knows what is bound; an
    // empty number is thus stored as NULL and not as 0.
    switch (AField.FieldTypeType()) {
    case quarft_Int:
        if (AText.isEmpty()) return QVariant(QMetaType::fromType<qint64>());
        return AText.trimmed().toLongLong();
    case quarft_Double:
        if (AText.isEmpty()) return QVariant(QMetaType::fromType<double>());
        // Accepts a decimal comma as well as a point: "3,5" and "3.5" both give 3.5.
        return QString(AText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    case quarft_Date:
        if (AText.isEmpty()) return QVariant(QMetaType::fromType<QDate>());
        // Keeps the day only; a time in the text is dropped, unlike in the time stamp case below.
        return QuarvoDateTimeOfValue(DMYStrToDateTime(AText)).date();
    case quarft_TimeStamp:
        if (AText.isEmpty()) return QVariant(QMetaType::fromType<QDateTime>());
        return QuarvoDateTimeOfValue(DMYStrToDateTime(AText));
    default:
        if (AText.isEmpty()) return QVariant(QMetaType::fromType<QString>());
        return AText;
    }
}

// Draws the next free SMPID and writes the record's register row with it,
// with the database layer's retry when another writer took the ID first.
qint32 MesInsertRegisterWithFreeID(TMesWriter& AWriter, const TYClass_Record& ARecord)
{
    QStringList values;
    AWriter.RegisterValues(ARecord, values);
    QStringList columns;
    QStringList names;
    QVariantMap params;
    for (int c = 0; c < AWriter.Register.Fields->Count(); ++c) {
        const QString column = AWriter.Register.Fields->GetFieldName(c);
        columns << column;
        // SMPID gets its mark but no value: InsertWithFreeID supplies the ID. The other marks are
        // numbered by column, so for SMPID, INVID the statement ends in VALUES (:SMPID, :C1).
        if (column.compare(QLatin1String("SMPID"), Qt::CaseInsensitive) == 0) {
            names << QStringLiteral(":SMPID");
            continue;
        }
        const QString name = QStringLiteral("C%1").arg(c);
        names << QLatin1Char(':') + name;
        params.insert(name, MesParamValue(values[c], *AWriter.Register.Fields->Field(c)));
    }
    return AWriter.Link.InsertWithFreeID(AWriter.Register.Name, QStringLiteral("SMPID"),
                                         QStringLiteral("INSERT INTO ") + AWriter.Register.Name +
                                             QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                                             QStringLiteral(") VALUES (") + names.join(QStringLiteral(", ")) +
                                             QLatin1Char(')'),
                                         params);
}

}  // namespace

// ---- TMesRecordWriterReuse --------------------------------------------------------------

struct TMesRecordWriterReuse::TPrepared {
    // These three pointers are the key of the entry and are not owned. They are compared by
    // address, so the database and the data type must live as long as the entry.
    TYClass_Database* Db;
    TYDOBASDatabase* Link;
    TYClass_MeasurementDataType* Dt;
    std::unique_ptr<QuarvoMesRecordWriting::TMesWriter> Writer;
};

// FOuter takes the scope active so far before the body replaces it. Scopes may nest but must end
// in reverse order, and the access object must outlive them. An inner scope prepares its own
// writers and does not use those of the outer one.
TMesRecordWriterReuse::TMesRecordWriterReuse(TYClass_DBData_Measurements& AAccess)
    : FAccess(AAccess), FOuter(AAccess.FWriterReuse)
{
    FAccess.FWriterReuse = this;
}

TMesRecordWriterReuse::~TMesRecordWriterReuse()
{
    FAccess.FWriterReuse = FOuter;
}

void TMesRecordWriterReuse::Forget()
{
    // Needed once tables or parameters have changed, since a writer keeps what it read in Prepare.
    // Pointers handed out by Kept are invalid afterwards.
    FPrepared.clear();
}

QuarvoMesRecordWriting::TMesWriter* TMesRecordWriterReuse::Kept(TYClass_Database& ADatabase,
                                                                TYClass_MeasurementDataType& ADataType)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    // The link belongs to the key because a writer holds a reference to it: after the database
    // gets another link, the old writer no longer matches.
    for (const std::unique_ptr<TPrepared>& p : FPrepared)
        if (p->Db == &ADatabase && p->Link == link && p->Dt == &ADataType) return p->Writer.get();
    // Prepared as without the scope; kept only once the preparation passed.
    auto writer = std::make_unique<TMesWriter>(ADatabase, ADataType);
    // If this throws, the writer is destroyed and nothing is kept, so the next call prepares from
    // scratch.
    writer->Prepare();
    FPrepared.push_back(
        std::make_unique<TPrepared>(TPrepared{&ADatabase, link, &ADataType, std::move(writer)}));
    // The entries are held by pointer, so the writer stays at its address when the vector grows.
    return FPrepared.back()->Writer.get();
}

// ---- TYClass_DBData_Measurements --------------------------------------------------------

void TYClass_DBData_Measurements::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DBData_Measurements::InitRuntime()
{
    inherited::InitRuntime();
    FCalcFormulasResults = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
}

void TYClass_DBData_Measurements::DoneRuntime()
{
    // Released before the inherited part is taken down, the reverse of InitRuntime.
    FCalcFormulasResults.reset();
    inherited::DoneRuntime();
}

void TYClass_DBData_Measurements::AddCalculatedDataType(const QString& ADescriptor)
{
    // The list is kept sorted and free of duplicates, which the binary search depends on: with A
    // and C present, B goes between them, and a second B changes nothing. Appending elsewhere
    // without regard to the order would break the search.
    const auto at = std::lower_bound(CalculatedDataTypes.begin(), CalculatedDataTypes.end(), ADescriptor);
    if (at == CalculatedDataTypes.end() || *at != ADescriptor) CalculatedDataTypes.insert(at, ADescriptor);
}

namespace {

void MesRegisterDetails(TYClass_Database& ADatabase, const QString& AINVID)
{
    // Does nothing if the database has no registry or the registry no measurement details.
    if (auto* registry = ObjectRegistryOf(ADatabase))
        if (TYClass_ObjectDetails* details = registry->MeasurementDetails()) details->CheckAddINVID(AINVID);
}

}  // namespace

void TYClass_DBData_Measurements::MesRecordAction(TYClass_Database& ADatabase,
                                                  TYClass_MeasurementDataType& DataType,
                                                  TYClass_Record& GRecord, TYDO_ExecuteCommandType CmdAction,
                                                  TMESSaveOptions SaveOptions)
{
    MesWithWidthHint([&] {
        std::unique_ptr<TMesWriter> own;
        // The writer is fetched before the unit of work starts, because Prepare may change tables.
        // Without a reuse scope it lives for this one record only.
        TMesWriter* kept = FWriterReuse ? FWriterReuse->Kept(ADatabase, DataType) : nullptr;
        if (!kept) {
            own = std::make_unique<TMesWriter>(ADatabase, DataType);
            own->Prepare();
        }
        TMesWriter& writer = kept ? *kept : *own;
        TYDOBASDatabase& link = writer.Link;
        const QString oldGuid = GRecord.GetValue(mrf_QUARVOGUID);
        const QString oldSMPID = GRecord.GetValue(mrf_SMPID);
        // The GUID must be set before any row is built from the record; an existing one is kept.
        if (DataType.Option_QuarvoGUID() && oldGuid.isEmpty())
            GRecord.SetValue(mrf_QUARVOGUID, CreateGUIDString());
        try {
            // Declared inside the try block, so on an exception the unit is already gone, and
            // rolled back, when the handler restores the record.
            TYDOUnitOfWork work(link);
            if (CmdAction == tecmd_delete) {
                const QVariantMap key{
                    {QStringLiteral("SMPID"), GRecord.GetValue(mrf_SMPID).trimmed().toLongLong()}};
                // The value rows go before the register row, all in one unit, so no sample is left
                // half deleted.
                for (const TMesWriteTable& table : writer.Values)
                    if (table.Exists)
                        link.ExecuteSQL(QStringLiteral("DELETE FROM ") + table.Name +
                                            QStringLiteral(" WHERE SMPID = :SMPID"),
                                        key);
                if (writer.Register.Exists)
                    link.ExecuteSQL(QStringLiteral("DELETE FROM ") + writer.Register.Name +
                                        QStringLiteral(" WHERE SMPID = :SMPID"),
                                    key);
                work.Commit();
                // Leaves only the lambda, before the steps at its end: after a deletion neither
                // the details nor the record state are touched.
                return;
            }
            const bool insert = CmdAction == tecmd_insert;
            // Only an update can leave out the register row; for an insert the option has no
            // effect.
            const bool registerRow =
                !(CmdAction == tecmd_update && HasMESSaveOption(SaveOptions, msop_WithOutMESREGUpdate));
            TYDO_DF_ExecuteCommandSet set;
            if (insert && !HasMESSaveOption(SaveOptions, msop_KeepSMPID)) {
                // The ID is drawn and its register row written at once, with
                // the database layer's retry when another writer took it.
                const qint32 id = MesInsertRegisterWithFreeID(writer, GRecord);
                // The new ID must be in the record before the value rows are built, as AddRows
                // reads SMPID from it.
                GRecord.SetValueInt(mrf_SMPID, id);
            } else if (registerRow && writer.Register.Exists) {
                // An action can need more than one statement; each gets a command of its own with
                // the same register row.
                for (const QString& sql : link.IDCMD_RecordActionSQL(
                         CmdAction, *writer.Register.Fields, QStringLiteral("SMPID"), writer.Register.Name)) {
                    TYDO_DF_ExecuteCommand* command = set.Insert(writer.NewCommand(writer.Register, sql));
                    writer.AddRegisterRow(*command, GRecord);
                }
            }
            const QString smpid = GRecord.GetValue(mrf_SMPID);
            for (TMesWriteTable& table : writer.Values) {
                if (!table.Exists) continue;
                const bool sampleTable = table.ColKey < 0;
                // The single sample row is updated in place. Value tables cannot do that, since
                // the set of filled parameters may have changed: their old rows are deleted and
                // the current ones inserted.
                if (sampleTable && CmdAction == tecmd_update) {
                    // Stays in the table and so serves later records too when the writer is kept
                    // by a reuse scope.
                    if (!table.UpdateSQL)
                        table.UpdateSQL = link.IDCMD_RecordActionSQL(
                            tecmd_update, *table.Fields, QStringLiteral("SMPID"), table.Name, true);
                    for (const QString& sql : *table.UpdateSQL) {
                        TYDO_DF_ExecuteCommand* command = set.Insert(writer.NewCommand(table, sql));
                        writer.AddRows(table, *command, GRecord);
                    }
                    continue;
                }
                if (!insert) {
                    // The record's old rows go first, in the set, whose
                    // statements the connection keeps from record to record.
                    QuarvoPtr<TYDO_DF_ExecuteCommand> clear = TYDO_DF_ExecuteCommand::Create();
                    clear->SQLCmd =
                        QStringLiteral("DELETE FROM ") + table.Name + QStringLiteral(" WHERE SMPID = :P0");
                    clear->TabDef.Insert(
                        TYDO_DF_FldEntry::Create(QStringLiteral("SMPID"), quarft_Int, 10, 0, 0, 0));
                    *clear->AppendTextRow() = QString::number(smpid.trimmed().toLongLong());
                    // Must enter the set before the insert below, or it would delete the new rows
                    // as well.
                    set.Insert(std::move(clear));
                }
                QuarvoPtr<TYDO_DF_ExecuteCommand> command = writer.NewCommand(table, table.InsertSQL);
                // A command without rows is dropped. For a record whose parameters have all been
                // emptied, only the deletion remains, and the value table ends up with no rows for
                // it.
                if (writer.AddRows(table, *command, GRecord) > 0) set.Insert(std::move(command));
            }
            // The record's unit rolls back whole on any failure: the set
            // needs no savepoint of its own inside it.
            if (set.Count() > 0)
                link.YDO_ExecuteCommandSet(set, TYDOBASDatabase::TCommandSetUnit::PartOfUnit);
            work.Commit();
        } catch (...) {
            // The rolled back ID and GUID are not in the database, so the record must not keep
            // them.
            GRecord.SetValue(mrf_SMPID, oldSMPID);
            GRecord.SetValue(mrf_QUARVOGUID, oldGuid);
            throw;
        }
        // Runs after the commit, so the details never learn of an INVID whose insert failed.
        if (CmdAction == tecmd_insert) MesRegisterDetails(ADatabase, GRecord.GetValue(mrf_INVID));
        GRecord.SetRecordState(trst_read);
    });
}

void TYClass_DBData_Measurements::InsertMesTableData(TYClass_Database& ADatabase,
                                                     TYClass_MeasurementDataType& DataType,
                                                     TYClass_Table& MesTable, quint32 ActionCaption,
                                                     TMESSaveOptions SaveOptions)
{
    std::vector<TYClass_Record*> records;
    // A negative count would turn into a huge size when converted, hence the lower bound of 0. The
    // vector only borrows the records; the table must stay unchanged while they are written.
    records.reserve(size_t(std::max(0, MesTable.GetRecordCount())));
    for (int i = 0; i < MesTable.GetRecordCount(); ++i)
        records.push_back(MesTable.GetRecord(i));
    InsertMesRecords(ADatabase, DataType, records, ActionCaption, SaveOptions);
}

void TYClass_DBData_Measurements::InsertMesRecords(TYClass_Database& ADatabase,
                                                   TYClass_MeasurementDataType& DataType,
                                                   const std::vector<TYClass_Record*>& Records,
                                                   quint32 ActionCaption, TMESSaveOptions SaveOptions)
{
    const int count = int(Records.size());
    if (count == 0) return;
    MesWithWidthHint([&] {
        // A bulk insert does not use the reuse scope: its writer starts without pending rows and
        // ends with the call, so nothing left over from a failed run can reach a later one.
        TMesWriter writer(ADatabase, DataType);
        writer.Prepare();
        TYDOBASDatabase& link = writer.Link;
        // The rows of a command run through one statement prepared once on
        // every system (bound arrays where the driver has them, the layer's
        // own row binding elsewhere): the rows go in commands of the array
        // size, while the progress and the cancel question keep their step.
        const int rowsPerCommand = DataType.Option_SDM() ? 500 : 100;
        // rowsPerCommand must stay a multiple of batch, because a full command is looked for only
        // at a batch step. With 250 records, a limit of 100 and steps of 10, the rows are sent
        // after 100 and 200 records, and the last 50 after the loop.
        const int batch = !link.SupportsArrayCommands() ? 10 : rowsPerCommand;
        const bool newIDs = HasMESSaveOption(SaveOptions, msop_NewSMPID);
        const TQuarvoActionScope progress(true, ActionCaption, count, ydaOpt_AllowCancel);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        // What the records had before, so that a failed unit leaves the table as it was.
        QStringList oldIDs;
        QStringList oldGuids;
        // Collected in full before the first record changes, so the handler below can restore
        // every record by its index.
        for (int i = 0; i < count; ++i) {
            oldIDs << Records[size_t(i)]->GetValue(mrf_SMPID);
            oldGuids << Records[size_t(i)]->GetValue(mrf_QUARVOGUID);
        }
        QStringList invids;
        try {
            TYDOUnitOfWork work(link);
            qint32 first = 0;
            const bool placeholder = newIDs && count > 1 && writer.Register.Exists;
            // A single record draws its ID with its register row.
            const bool single = newIDs && count == 1 && writer.Register.Exists;
            if (placeholder) {
                // The first ID is drawn with the placeholder right after the
                // reserved range, with the database layer's retry when another
                // writer took it; concurrent writers then draw beyond the range.
                // The record count is our own number, not outside input.
                const QVariantMap params{{QStringLiteral("INV"), QString()},
                                         {QStringLiteral("DT"), DataType.Descriptor()}};
                // If 3 records are written and the free ID is 101, the placeholder gets 101 + 3 =
                // 104 and the records get 101 to 103. The call returns the drawn 101, not the ID
                // of the placeholder.
                first = link.InsertWithFreeID(
                    writer.Register.Name, QStringLiteral("SMPID"),
                    QStringLiteral("INSERT INTO ") + writer.Register.Name +
                        QStringLiteral(" (SMPID, INVID, DAT_TYPE) VALUES (CAST(:SMPID AS "
                                       "INTEGER) + %1, :INV, :DT)")
                            .arg(count),
                    params);
            } else if (newIDs && !single) {
                first = link.GetFreeID(writer.Register.Name, QStringLiteral("SMPID"));
            }
            const auto flush = [&] {
                TYDO_DF_ExecuteCommandSet set;
                // The register command goes in first, so the samples are in the register before
                // their values are written. Without new IDs the register is not written here at
                // all.
                if (newIDs && writer.Register.Pending && writer.Register.PendingRows > 0)
                    set.Insert(std::move(writer.Register.Pending));
                for (TMesWriteTable& table : writer.Values)
                    if (table.Pending && table.Pending->RowCount() > 0) set.Insert(std::move(table.Pending));
                // Also drops commands that got no rows. With every pointer null, the next record
                // starts new commands, and a second flush in a row does nothing.
                writer.Register.Pending.reset();
                writer.Register.PendingRows = 0;
                for (TMesWriteTable& table : writer.Values)
                    table.Pending.reset();
                // Part of this unit, which rolls back on any failure: no
                // savepoint per batch (SQLite keeps a copy of every page a
                // savepoint changes, in a journal of its own).
                if (set.Count() > 0)
                    link.YDO_ExecuteCommandSet(set, TYDOBASDatabase::TCommandSetUnit::PartOfUnit);
            };
            int prepared = 0;
            for (int i = 0; i < count; ++i) {
                // Cancelling is not an error: the records prepared so far are still written and
                // committed, and the rest keep their old SMPID.
                if (QuarvoActionCancelled()) break;
                TYClass_Record& record = *Records[size_t(i)];
                if (DataType.Option_QuarvoGUID() && record.GetValueEmpty(mrf_QUARVOGUID))
                    record.SetValue(mrf_QUARVOGUID, CreateGUIDString());
                if (single) {
                    record.SetValueInt(mrf_SMPID, MesInsertRegisterWithFreeID(writer, record));
                } else if (newIDs) {
                    // Record i gets first + i, so the IDs follow the order of the records without
                    // gaps.
                    record.SetValueInt(mrf_SMPID, first + i);
                    if (writer.Register.Exists) {
                        if (!writer.Register.Pending)
                            writer.Register.Pending =
                                writer.NewCommand(writer.Register, writer.Register.InsertSQL, rowsPerCommand);
                        writer.AddRegisterRow(*writer.Register.Pending, record);
                        ++writer.Register.PendingRows;
                    }
                }
                for (TMesWriteTable& table : writer.Values) {
                    if (!table.Exists) continue;
                    // The reservation counts one row per record; a table by parameter takes one
                    // row per filled value and can grow well beyond it.
                    if (!table.Pending)
                        table.Pending = writer.NewCommand(table, table.InsertSQL, rowsPerCommand);
                    writer.AddRows(table, *table.Pending, record);
                }
                invids << record.GetValue(mrf_INVID);
                ++prepared;
                // Progress and cancelling are handled only at these steps, which keeps the window
                // from being updated for every record.
                if (prepared % batch == 0) {
                    if (window) {
                        window->SetActionTxt(GetResString(6574) + QLatin1Char('\n') +
                                             GetResStringFmt(3293, {qint32(prepared), qint32(count)}));
                        window->SetPosition(prepared);
                    }
                    const bool cancelled = QuarvoActionCancelled();
                    // On cancelling, the rows collected so far are sent at once, even if the
                    // command is not full.
                    if (cancelled || prepared % rowsPerCommand == 0) flush();
                    if (cancelled) break;
                }
            }
            // Sends the rest that did not fill a command; it has to come before the commit.
            flush();
            // The placeholder has done its work once the real rows are in. It is removed in the
            // same unit, so it never remains after a commit, even when the user cancelled.
            if (placeholder)
                link.ExecuteSQL(QStringLiteral("DELETE FROM ") + writer.Register.Name +
                                    QStringLiteral(" WHERE SMPID = :SMPID"),
                                QVariantMap{{QStringLiteral("SMPID"), qint64(first) + count}});
            work.Commit();
        } catch (...) {
            for (int i = 0; i < count; ++i) {
                Records[size_t(i)]->SetValue(mrf_SMPID, oldIDs[i]);
                Records[size_t(i)]->SetValue(mrf_QUARVOGUID, oldGuids[i]);
            }
            throw;
        }
        // Runs after the commit and only for the records prepared. An INVID shared by several
        // records is passed once for each of them.
        for (const QString& invid : invids)
            MesRegisterDetails(ADatabase, invid);
    });
}

void TYClass_DBData_Measurements::DeleteProject(TYClass_Database& ADatabase, const QString& AProjectID)
{
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    // The project ID is a literal part of the pattern: its own "_" and "%"
    // must not match other projects' INVIDs.
    QString escaped;
    for (const QChar c : AProjectID) {
        // The escape character must itself be escaped: "A_1" becomes "A!_1", and "A!1" becomes
        // "A!!1". Only the joker appended below acts as a wildcard.
        if (c == QLatin1Char('!') || c == QLatin1Char('_') || c == QLatin1Char('%'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    const QString condition = QStringLiteral("INVID LIKE :PRJLIKE ESCAPE '!'");
    const QVariantMap params{{QStringLiteral("PRJLIKE"), escaped + link.GetMultiJoker()}};
    auto* description = MeasurementDescriptionOf(ADatabase);
    {
        // One unit spans all data types and the register, so a failure in any of them leaves the
        // whole project in place. Without a measurement description only the register rows are
        // deleted.
        TYDOUnitOfWork work(link);
        if (description)
            for (int i = 0; i < description->DataTypes()->Count(); ++i)
                MEASUREMENTS_ROOT_DeleteData(ADatabase, description->DataTypes()->DataType(i), condition,
                                             params);
        ADatabase.MEASUREMENTS_DeleteMESREGData(QString(), condition, params);
        work.Commit();
    }
    // The details follow once the deletion is committed; after a failure they still match the
    // data.
    if (auto* registry = ObjectRegistryOf(ADatabase))
        if (TYClass_ObjectDetails* details = registry->MeasurementDetails())
            details->DeleteProject(AProjectID);
}

// ---- The object operations' service ------------------------------------------------------

namespace {
// The one instance of the service. Only its address is registered, so nobody has to release it.
TQuarvoObjectMeasurementRecords GObjectMeasurementRecords;
}

void TQuarvoObjectMeasurementRecords::CopyObjectMeasurements(
    TYClass_Database& ASource, TYClass_Database& ADestination, const QString& ASourceProjectID,
    qint32 ASourceObjectID, const QString& ADestinationProjectID, qint32 ADestinationObjectID,
    quint32 AOptions, const QStringList& ASourceObjectTypes)
{
    QuarvoPtr<TYClass_DBData_Measurements> measurements =
        TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    // The first source object type is also passed as the main one; for an empty list that is an
    // empty text. The access object is made for this call alone, so no calculation results carry
    // over to the next copy.
    measurements->COMPLEX_CopyObjectMeasurements(ASource, ADestination, ASourceObjectTypes.value(0),
                                                 ASourceProjectID, ADestinationProjectID, ASourceObjectID,
                                                 ADestinationObjectID, ASourceObjectTypes, AOptions);
}

void TQuarvoObjectMeasurementRecords::DeleteProjectMeasurements(TYClass_Database& ADatabase,
                                                                const QString& AProjectID)
{
    QuarvoPtr<TYClass_DBData_Measurements> measurements =
        TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    measurements->DeleteProject(ADatabase, AProjectID);
}

void RegisterQuarvoObjectMeasurementRecords()
{
    SetQuarvoObjectMeasurementRecords(&GObjectMeasurementRecords);
}

void UnregisterQuarvoObjectMeasurementRecords()
{
    // Clears the registration only if it is still this instance, so a service registered later by
    // someone else stays in place.
    if (QuarvoObjectMeasurementRecords() == &GObjectMeasurementRecords)
        SetQuarvoObjectMeasurementRecords(nullptr);
}
