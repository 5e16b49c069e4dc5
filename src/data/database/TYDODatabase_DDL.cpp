// DDL from field definitions and the catalogue: the texts built from a
// database's words, the DDL units and what the catalogue says about a table.
#include "data/database/TYDODatabase_DDL.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDLDialect.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <climits>

namespace {

// A word goes into the text as it is written, so only the characters of
// type names and phrases pass ("%s" marks the places of column and type).
void CheckWord(const char* Key, const QString& Word)
{
    // Quotes, semicolons, dots and dashes do not pass. An empty text does: Word refuses empty
    // words itself, while a SQLite column declared without a type comes here from
    // RebuildSQLiteTable with an empty one.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_ (),%]*$"));
    if (!form.match(Word).hasMatch())
        throw EYdoInternalError(YDO_IE_InvalidIdentifier,
                                QStringLiteral("%1 \"%2\"").arg(QLatin1String(Key), Word));
}

// Owner stays empty when the text has no dot, and CatalogueOwner reads that as "no owner written".
struct TTableName {
    QString Owner;
    QString Name;
};

// "name" or "owner.name", each part an identifier (a second dot fails).
TTableName SplitTableName(const QString& Text)
{
    TTableName t;
    // The cut is at the first dot: "A.B.C" would give the owner "A" and the name "B.C", and the
    // dot left in the name is what the check below refuses.
    const qsizetype dot = Text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        t.Owner = Text.left(dot);
        t.Name = Text.mid(dot + 1);
        YDO_CheckIdentifier(t.Owner);
    } else {
        t.Name = Text;
    }
    YDO_CheckIdentifier(t.Name);
    return t;
}

// The field check of the definitions, for entries that come without them.
void CheckFieldEntry(const TYDO_DF_FldEntry& Field)
{
    YDO_CheckIdentifier(Field.FldName);
    // The comparison also catches numbers beyond the last known type, so a value cast from
    // elsewhere cannot reach the switch in ColumnType.
    if (Field.FldType >= quarft_Unknown) throw EQuarvoError::CreateResFmt(1897, {Field.FldName});
    // A text needs a length because ColumnType writes it into the column type; an integer may have
    // 0, which picks the wider integer word.
    if (Field.FldType == quarft_Text && Field.FldLen == 0)
        throw EQuarvoError::CreateResFmt(1899, {Field.FldName, qint32(0)});
}

bool SameName(const QString& A, const QString& B)
{
    // The systems fold unquoted names to different cases, so a name from the catalogue and one
    // from a definition are compared without regard to case.
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

int IntOr(const QVariant& Value, int Default)
{
    // Catalogues leave length, precision or scale null where they do not apply; callers pass -1 as
    // the default to mean "not given".
    if (Value.isNull() || !Value.isValid()) return Default;
    bool ok = false;
    const qlonglong v = Value.toLongLong(&ok);
    if (!ok) return Default;
    // Clamped, not cut: a length of 4294967295, which some catalogues report for long texts,
    // becomes 2147483647, where a plain cast would make it -1 and so "not given".
    return int(std::clamp<qlonglong>(v, INT_MIN, INT_MAX));
}

// The letter, length and decimals a physical column stands for.
struct TFieldShape {
    QChar Letter;
    int Length = 0;
    int Decimals = 0;
};

// A check passes true for DetectTimeStamps, while reading a structure from a table leaves it to
// the caller's option. The result is a first guess from the column alone, and RunDDLCommand may
// replace it by the definition's shape.
TFieldShape ShapeOfColumn(const TYDO_PhysicalColumnType& Type, bool DetectTimeStamps)
{
    switch (Type.Type) {
    case ydopt_String:
        // A text of unknown length (-1) or of more than 255 characters is read as a memo. Lengths
        // stay within what the callers' quint8 casts can hold.
        if (Type.Length >= 1 && Type.Length <= 255) return {QLatin1Char('C'), Type.Length, 0};
        return {QLatin1Char('M'), 0, 0};
    case ydopt_SmallInt: return {QLatin1Char('N'), 4, 0};
    case ydopt_Integer: return {QLatin1Char('N'), 10, 0};
    case ydopt_BigInt: return {QLatin1Char('N'), 20, 0};
    case ydopt_Float: return {QLatin1Char('N'), 20, 4};
    case ydopt_Numeric: {
        const int decimals = std::clamp(Type.Scale, 0, 10);
        int length = Type.Length > 0 ? std::min(Type.Length, 20) : 20;
        // Keeps the length at least two above the decimals: NUMERIC(3,2) becomes length 4 with 2
        // decimals. NUMERIC(30,12) has already been cut to length 20 with 10 decimals and stays
        // so.
        if (decimals > 0 && length < decimals + 2) length = std::min(20, decimals + 2);
        return {QLatin1Char('N'), length, decimals};
    }
    case ydopt_Date: return {QLatin1Char('D'), 10, 0};
    case ydopt_DateTime:
        return DetectTimeStamps ? TFieldShape{QLatin1Char('S'), 20, 10}
                                : TFieldShape{QLatin1Char('D'), 10, 0};
    case ydopt_Time: return {QLatin1Char('C'), 12, 0};
    case ydopt_Blob: return {QLatin1Char('B'), 0, 0};
    // A type the classifier did not recognise ends here too and is read as a memo.
    case ydopt_Memo:
    case ydopt_Other:
    case ydopt_None: break;
    }
    return {QLatin1Char('M'), 0, 0};
}

TFieldShape ShapeOfEntry(const TYDO_DF_FldEntry& Entry)
{
    const TQuarvoFieldTypeDef& def = QuarvoFieldTypeDef(Entry.FldType);
    TFieldShape shape{def.TypeChar, def.DefaultLength, def.DefaultDecimals};
    // A text takes its length from the entry, and so does an integer that has one. The other
    // types, and an integer of length 0, keep the default of the type table.
    if (Entry.FldType == quarft_Text || (Entry.FldType == quarft_Int && Entry.FldLen > 0))
        shape.Length = Entry.FldLen;
    return shape;
}

// A default of a column as SQLite keeps it, put back only when it is a
// plain literal.
bool IsPlainLiteral(const QString& Text)
{
    // Passes 'it''s', -1.5, NULL and CURRENT_DATE; a call such as datetime('now') or an expression
    // in parentheses does not match, and RebuildSQLiteTable then stops before it has changed
    // anything.
    static const QRegularExpression form(
        QStringLiteral("^('([^']|'')*'|[-+]?[0-9]+(\\.[0-9]+)?|NULL|CURRENT_(DATE|TIME|TIMESTAMP))$"),
        QRegularExpression::CaseInsensitiveOption);
    return form.match(Text).hasMatch();
}

// Firebird's limit; index names are kept within it on every system, so that
// a structure made on one system can be made on every other.
constexpr int kMaxIndexName = 31;

// Each test table has a name of its own: two clients testing at once must
// not meet in one table.
QString TestTableName()
{
    // Eight hexadecimal digits with leading zeros, so the name has 20 characters whatever the
    // number: 0x1A2B gives QUARVO_TMP_T00001A2B.
    return QStringLiteral("QUARVO_TMP_T%1")
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
        .toUpper();
}
// A fixed name, unlike that of the test tables: RebuildSQLiteTable drops a table left under it
// before it makes a new one.
const char* const kRebuildTable = "QUARVO_TMP_REBUILD";

}  // namespace

// ---- Commands -------------------------------------------------------------------------

QuarvoPtr<TYDO_DDLCommand> TYDO_DDLCommand::Create(TYDO_DDLAction Action, const QString& TableName,
                                                   TYDO_DDLCommandOptions Options)
{
    QuarvoPtr<TYDO_DDLCommand> c(new TYDO_DDLCommand());
    c->DDLAction = Action;
    c->TableName = TableName;
    c->CommandOptions = Options;
    return c;
}

// The set owns the command; the caller gets a borrowed pointer to fill in TabDef, IndexDefs and
// FieldDefs, and must not use it after the set is gone.
TYDO_DDLCommand* TYDO_DDLCommandSet::Add(TYDO_DDLAction Action, const QString& TableName,
                                         TYDO_DDLCommandOptions Options)
{
    QuarvoPtr<TYDO_DDLCommand> c = TYDO_DDLCommand::Create(Action, TableName, Options);
    // Taken before the move, which leaves c empty.
    TYDO_DDLCommand* raw = c.get();
    Insert(std::move(c));
    return raw;
}

// ---- Texts -------------------------------------------------------------------------------

QString TYDO_DDLTexts::Word(const char* Key) const
{
    const QString word = FWords.GetDDLWord(QLatin1StringView(Key)).trimmed();
    // The word was trimmed first, so one made of blanks counts as missing too. Throwing here keeps
    // a statement with a gap in it from being built.
    if (word.isEmpty()) throw EYdoInternalError(YDO_IE_EmptyDDLWord, QLatin1String(Key));
    CheckWord(Key, word);
    return word;
}

// Besides building texts this serves as a check: YDO_DDLCommandSet calls it for the fields of a
// command and throws the result away, so that a bad field or a missing word shows up before any
// statement runs.
QString TYDO_DDLTexts::ColumnType(const TYDO_DF_FldEntry& Field) const
{
    CheckFieldEntry(Field);
    switch (Field.FldType) {
    case quarft_Text: {
        const QString word = Word("DDL_VARCHAR");
        // A word with parentheses brings its own length, and the field's is not added. With the
        // word VARCHAR and length 30 the result is VARCHAR(30); VARCHAR(100) would come back as it
        // is.
        if (word.contains(QLatin1Char('('))) return word;
        return word + QLatin1Char('(') + QString::number(Field.FldLen) + QLatin1Char(')');
    }
    // Four digits reach 9999 and fit a 16-bit integer, which ends at 32767; five digits would not.
    // Length 0 means no length was given and takes the wider type.
    case quarft_Int: return Word(Field.FldLen >= 1 && Field.FldLen <= 4 ? "DDL_SMALLINT" : "DDL_INTEGER");
    case quarft_Double: return Word("DDL_FLOAT");
    case quarft_Date: return Word("DDL_DATE");
    case quarft_TimeStamp: return Word("DDL_DATETIME");
    case quarft_Memo: return Word("DDL_MEMO");
    case quarft_Blob: return Word("DDL_BLOB");
    case quarft_Unknown: break;
    }
    throw EQuarvoError::CreateResFmt(1897, {Field.FldName});
}

QString TYDO_DDLTexts::CreateTable(const QString& Table, const TYDO_DF_TabDef& Fields) const
{
    // Called for its exception; the parts are not needed. The name goes into the statement as the
    // caller wrote it, while column names go through the dialect's Identifier.
    SplitTableName(Table);
    QStringList columns;
    for (int i = 0; i < Fields.Count(); ++i)
        columns.append(FDialect.Identifier(Fields.At(i)->FldName) + QLatin1Char(' ') +
                       ColumnType(*Fields.At(i)));
    return QStringLiteral("CREATE TABLE ") + Table + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TYDO_DDLTexts::DropTable(const QString& Table) const
{
    SplitTableName(Table);
    return QStringLiteral("DROP TABLE ") + Table;
}

// The word may place column and type itself or leave them to follow it. For column C and type
// INTEGER, "ADD" gives "ADD C INTEGER", "MODIFY %s" gives "MODIFY C INTEGER" and "ALTER COLUMN %s
// TYPE %s" gives "ALTER COLUMN C TYPE INTEGER".
QString TYDO_DDLTexts::Phrase(const char* Key, const QString& Column, const QString& Type) const
{
    QString word = Word(Key);
    // A "%d" adds to the count of "%" but not to that of "%s", so the two counts differ and the
    // word is refused.
    const qsizetype places = word.count(QStringLiteral("%s"));
    // Every "%" must begin a place, and a drop has no place for a type.
    if (places != word.count(QLatin1Char('%')) || places > (Type.isEmpty() ? 1 : 2))
        throw EYdoInternalError(YDO_IE_InvalidIdentifier,
                                QStringLiteral("%1 \"%2\"").arg(QLatin1String(Key), word));
    if (places == 0)
        return word + QLatin1Char(' ') + Column + (Type.isEmpty() ? QString() : QLatin1Char(' ') + Type);
    // Split first, so that a "%" in a name is not taken for a place.
    const QStringList parts = word.split(QStringLiteral("%s"));
    // Splitting at n places gives n + 1 parts: parts[1] exists here because places is at least 1,
    // and parts[2] only when it is 2.
    QString text = parts[0] + Column + parts[1];
    if (places == 2)
        text += Type + parts[2];
    else if (!Type.isEmpty())
        text += QLatin1Char(' ') + Type;
    return text;
}

QString TYDO_DDLTexts::AddColumn(const QString& Table, const TYDO_DF_FldEntry& Field) const
{
    SplitTableName(Table);
    // ColumnType also checks the field's name, which is why no identifier check stands here as it
    // does in DropColumn.
    const QString type = ColumnType(Field);
    return QStringLiteral("ALTER TABLE ") + Table + QLatin1Char(' ') +
           Phrase("DDL_ADDCOLUMN", FDialect.Identifier(Field.FldName), type);
}

QString TYDO_DDLTexts::ModifyColumn(const QString& Table, const TYDO_DF_FldEntry& Field) const
{
    SplitTableName(Table);
    const QString type = ColumnType(Field);
    return QStringLiteral("ALTER TABLE ") + Table + QLatin1Char(' ') +
           Phrase("DDL_ALTERCOLUMN", FDialect.Identifier(Field.FldName), type);
}

QString TYDO_DDLTexts::DropColumn(const QString& Table, const QString& Column) const
{
    SplitTableName(Table);
    // Here there is no field entry whose check would cover the name, so it is checked directly.
    YDO_CheckIdentifier(Column);
    return QStringLiteral("ALTER TABLE ") + Table + QLatin1Char(' ') +
           Phrase("DDL_DROPCOLUMN", FDialect.Identifier(Column), QString());
}

// Repeats the whole phrase for each column, as in "ALTER TABLE T DROP A, DROP B" for the word
// DROP. The list must not be empty, or the statement would end after the table name; both callers
// test for that first.
QString TYDO_DDLTexts::DropColumns(const QString& Table, const QStringList& Columns) const
{
    SplitTableName(Table);
    QStringList phrases;
    for (const QString& column : Columns) {
        YDO_CheckIdentifier(column);
        phrases.append(Phrase("DDL_DROPCOLUMN", FDialect.Identifier(column), QString()));
    }
    return QStringLiteral("ALTER TABLE ") + Table + QLatin1Char(' ') + phrases.join(QStringLiteral(", "));
}

QString TYDO_DDLTexts::CreateIndex(const QString& Table, const TYDO_DDLIndexDef& Index) const
{
    const TTableName table = SplitTableName(Table);
    // An index without fields would also leave nothing to derive a name from, so this stands
    // before the name is made.
    if (Index.Fields.isEmpty())
        throw EYdoInternalError(YDO_IE_InvalidIdentifier, QStringLiteral("index without fields"));
    for (const QString& field : Index.Fields)
        YDO_CheckIdentifier(field);
    // A derived name uses the table's name without its owner, since a dot could not stand in an
    // index name.
    const QString name =
        Index.Name.isEmpty() ? YDO_DDLIndexName(table.Name, Index.Fields, Index.Unique) : Index.Name;
    YDO_CheckIdentifier(name);
    // Concerns names given by the caller: those from YDO_DDLIndexName are cut to the limit
    // already.
    if (name.size() > kMaxIndexName)
        throw EYdoInternalError(YDO_IE_InvalidIdentifier,
                                QStringLiteral("index name longer than 31: ") + name);
    return QStringLiteral("CREATE ") + (Index.Unique ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX ") + name + QStringLiteral(" ON ") + Table + QStringLiteral(" (") +
           FDialect.IdentifierList(Index.Fields) + QLatin1Char(')');
}

// Turns the index options of the fields into index definitions with one field each. Their names
// stay empty, so CreateIndex derives them from table and field.
TYDO_DDLIndexDefs TYDO_DDLTexts::FieldIndexes(const TYDO_DF_TabDef& Fields)
{
    TYDO_DDLIndexDefs indexes;
    for (int i = 0; i < Fields.Count(); ++i) {
        const TYDO_DF_FldEntry* f = Fields.At(i);
        // Memos and blobs get no index even when their options ask for one.
        if (f->FldType == quarft_Memo || f->FldType == quarft_Blob) continue;
        // Tested first, so a field with both options gets the unique index and not a second plain
        // one.
        if (f->FldOpt & FieldOptionBit(fob_HasUniqueIndex))
            indexes.append({QString(), {f->FldName}, true});
        else if (f->FldOpt & FieldOptionBit(fob_HasIndex))
            indexes.append({QString(), {f->FldName}, false});
    }
    return indexes;
}

// The same table, fields and kind give the same name on each run and each system, and the prefix
// keeps a unique and a plain index on the same fields apart. A change to this scheme would give
// indexes in existing databases other names than the ones derived here.
QString YDO_DDLIndexName(const QString& Table, const QStringList& Fields, bool Unique)
{
    constexpr int kMax = kMaxIndexName;
    const QString prefix = Unique ? QStringLiteral("XU_") : QStringLiteral("XI_");
    // Raised to upper case before hashing, so that the spelling of table and fields does not
    // change the hash.
    const QString base = (Table + QLatin1Char('_') + Fields.join(QLatin1Char('_'))).toUpper();
    // The prefix takes 3 characters, which leaves 28: CUSTOMER with the unique field NAME gives
    // XU_CUSTOMER_NAME.
    if (prefix.size() + base.size() <= kMax) return prefix + base;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Md5).toHex().left(8).toUpper());
    // Leaves 31 - 3 - 1 - 8 = 19 characters of the base. ORDERPOSITIONS_CUSTOMERNUMBER has 29, so
    // it becomes ORDERPOSITIONS_CUST, an underscore and 8 hash digits, 31 with the prefix. The
    // hash is taken over the whole base and tells apart names that agree in the first 19
    // characters.
    return prefix + base.left(kMax - prefix.size() - 1 - hash.size()) + QLatin1Char('_') + hash;
}

// Brings the type names of the different systems down to one set of kinds. Arguments in
// parentheses are cut out of the text first, then the bare name is tested. Length, Precision and
// Scale from the catalogue go before numbers in the text; a negative value counts as not given.
TYDO_PhysicalColumnType YDO_ClassifyColumnType(const QString& TypeText, int Length, int Precision, int Scale)
{
    QString t = TypeText.simplified().toUpper();
    int arg1 = -1, arg2 = -1;
    bool max = false;
    const qsizetype open = t.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = t.indexOf(QLatin1Char(')'), open);
        // Without a closing parenthesis the rest of the text is taken as the arguments.
        const QStringList args = t.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(','));
        bool ok = false;
        if (!args.isEmpty()) {
            max = args[0].trimmed() == QLatin1String("MAX");
            arg1 = args[0].trimmed().toInt(&ok);
            // A failed toInt gives 0, which would look like a real length; -1 keeps "not given"
            // apart.
            if (!ok) arg1 = -1;
        }
        if (args.size() > 1) {
            arg2 = args[1].trimmed().toInt(&ok);
            if (!ok) arg2 = -1;
        }
        // What follows the parentheses is kept: "TIMESTAMP(6) WITH TIME ZONE" becomes "TIMESTAMP
        // WITH TIME ZONE", and "NUMERIC(10,2)" becomes "NUMERIC" with the arguments 10 and 2.
        t = (t.left(open) + (close < 0 ? QString() : t.mid(close + 1))).simplified();
    }
    const auto is = [&](std::initializer_list<const char*> Names) {
        for (const char* n : Names)
            if (t == QLatin1String(n)) return true;
        return false;
    };
    TYDO_PhysicalColumnType r;
    // Must come before the test for BLOB further down: Firebird declares its text memos as blobs
    // with a sub-type, and they would be taken for binary data there.
    if (t.contains(QLatin1String("SUB_TYPE TEXT")) || t.contains(QLatin1String("SUB_TYPE 1"))) {
        r.Type = ydopt_Memo;
    } else if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("VARYING")) || is({"STRING"})) {
        // May stay -1 when neither the catalogue nor the text gives a length; the column is still
        // a string here, and ShapeOfColumn then reads it as a memo.
        r.Length = Length > 0 ? Length : arg1;
        // VARCHAR(MAX) and lengths over 65535 are memos in all but name.
        r.Type = max || r.Length > 65535 ? ydopt_Memo : ydopt_String;
    } else if (is({"TEXT", "LONGTEXT", "MEDIUMTEXT", "TINYTEXT", "NTEXT", "CLOB", "NCLOB", "MEMO", "LONG",
                   "LONGCHAR"})) {
        r.Type = ydopt_Memo;
    } else if (is({"SMALLINT", "INT2", "TINYINT", "SHORT"})) {
        r.Type = ydopt_SmallInt;
    } else if (is({"INTEGER", "INT", "INT4", "MEDIUMINT", "SERIAL"})) {
        r.Type = ydopt_Integer;
    } else if (is({"BIGINT", "INT8", "BIGSERIAL"})) {
        r.Type = ydopt_BigInt;
    } else if (is({"FLOAT", "DOUBLE", "DOUBLE PRECISION", "REAL", "FLOAT4", "FLOAT8", "BINARY_DOUBLE",
                   "BINARY_FLOAT"})) {
        // Listed by full name before the test for BINARY below, which would otherwise take
        // BINARY_DOUBLE and BINARY_FLOAT for blobs.
        r.Type = ydopt_Float;
    } else if (is({"NUMERIC", "DECIMAL", "NUMBER", "MONEY"})) {
        r.Length = Precision > 0 ? Precision : arg1;
        r.Scale = Scale >= 0 ? Scale : std::max(arg2, 0);
        // With no decimals the number is an integer, sized by its digits: NUMERIC(4) is small,
        // NUMERIC(10) or a bare NUMERIC is an integer, NUMERIC(18) is big. NUMERIC(10,2) stays
        // numeric.
        r.Type = r.Scale == 0 ? (r.Length > 0 && r.Length <= 4   ? ydopt_SmallInt
                                 : r.Length > 0 && r.Length > 10 ? ydopt_BigInt
                                                                 : ydopt_Integer)
                              : ydopt_Numeric;
    } else if (is({"DATE"})) {
        r.Type = ydopt_Date;
    } else if (t.startsWith(QLatin1String("TIMESTAMP")) ||
               is({"DATETIME", "SMALLDATETIME", "DATETIME2", "DATETIMEOFFSET"})) {
        // TIMESTAMP has to be tested before TIME, because it begins with the same four letters.
        r.Type = ydopt_DateTime;
    } else if (t.startsWith(QLatin1String("TIME"))) {
        r.Type = ydopt_Time;
    } else if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BINARY")) ||
               is({"BYTEA", "IMAGE", "RAW", "LONG RAW", "OLEOBJECT"})) {
        r.Type = ydopt_Blob;
    } else {
        r.Type = ydopt_Other;
    }
    return r;
}

// ---- Running -------------------------------------------------------------------------------

void TYDOBASDatabase::ExecDDL(const QString& SQL)
{
    // Tested for each statement, because CheckDDLAllowed does not make this test for a
    // check-or-create.
    CheckWriteAllowed(SQL);
    QSqlDatabase db = Connection(true);
    // A kept read of a table this changes would run on its old columns.
    DropKeptStatements();
    ExecLogged(db, QStringLiteral("DDL"), SQL);
}

// Returns the rows as a finished copy. The query ends with this method, so callers can run DDL on
// the same tables, or ask further questions, while they walk through the result.
QList<QVariantList> TYDOBASDatabase::QueryRows(const QString& SQL, const QVariantMap& Params)
{
    QSqlDatabase db = Connection(false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    bool ok = query.prepare(SQL);
    if (ok) {
        // The keys in Params are written without the colon, which is put before them here and in
        // the log: NAME is bound as :NAME.
        for (auto it = Params.cbegin(); it != Params.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        ok = query.exec();
    }
    QList<QVariantList> rows;
    while (ok && query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    // next() returns false both at the end of the rows and on an error while fetching; without
    // this test a broken read would pass for a short result.
    if (ok && query.lastError().isValid()) ok = false;
    QList<QPair<QString, QVariant>> logged;
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        logged.append({QLatin1Char(':') + it.key(), it.value()});
    // Logged before the error is raised, so that a failed query leaves its entry as well.
    LogCommand(ok ? QStringLiteral("CATALOGUE") : QStringLiteral("CATALOGUE FAILED"), SQL, timer.elapsed(),
               rows.size(), logged);
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
    return rows;
}

namespace {

// The owner the catalogue is asked for: the name's own, on PostgreSQL else
// the settings' schema.
QString CatalogueOwner(const TTableName& Table, TYDO_ProviderType Provider, const QString& Schema)
{
    if (!Table.Owner.isEmpty()) return Table.Owner;
    // An empty result means that the question is put without an owner: the callers then choose the
    // SQL without one and bind no OWNER.
    if (Provider != ProviderType_PostGre) return {};
    const QString schema = Schema.trimmed();
    // The schema comes from the settings and has not been through SplitTableName, so it is checked
    // here.
    if (!schema.isEmpty()) YDO_CheckIdentifier(schema);
    return schema;
}

}  // namespace

bool TYDOBASDatabase::TableExists(const QString& TableName)
{
    const TTableName table = SplitTableName(TableName);
    const TYDO_DDLDialect& dialect = YDO_DDLDialect(GetProviderType());
    if (!dialect.HasCatalogueSQL()) {
        // Without catalogue SQL the driver's list is searched by the bare name: an owner plays no
        // part here, and since the list holds views as well, a view counts as existing.
        QStringList names;
        GetTableNames_AccessOnly(names);
        for (const QString& name : names)
            if (SameName(name, table.Name)) return true;
        return false;
    }
    const QString owner = CatalogueOwner(table, GetProviderType(), Settings()->Schema());
    // Bound in upper case, as in ReadColumns, so the dialect's SQL has to compare with names in
    // upper case.
    QVariantMap params{{QStringLiteral("NAME"), table.Name.toUpper()}};
    if (!owner.isEmpty()) params.insert(QStringLiteral("OWNER"), owner.toUpper());
    const QList<QVariantList> rows = QueryRows(dialect.TableExistsSQL(!owner.isEmpty()), params);
    // The SQL answers with a count in its first value. No row, a null or something that is not a
    // number counts as "not there".
    return !rows.isEmpty() && !rows.first().isEmpty() && IntOr(rows.first().first(), 0) > 0;
}

// Gives the columns in the order the source returns them; callers use the position as the physical
// index. RunDDLCommand relies on this after each change, and an empty list can mean that the table
// does not exist.
QList<TYDO_CatalogueColumn> TYDOBASDatabase::ReadColumns(const QString& TableName)
{
    const TTableName table = SplitTableName(TableName);
    const TYDO_DDLDialect& dialect = YDO_DDLDialect(GetProviderType());
    QList<TYDO_CatalogueColumn> columns;
    if (!dialect.HasCatalogueSQL()) {
        // The driver's record: its value types say what the column holds.
        QElapsedTimer timer;
        timer.start();
        const QSqlRecord record = Connection(false).record(TableName);
        LogCommand(QStringLiteral("CATALOGUE"), QStringLiteral("(columns of ") + TableName + QLatin1Char(')'),
                   timer.elapsed(), record.count());
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            // The driver gives value types and no type names, so a name is made up and sent
            // through the same classifier as the catalogue's. Both ways therefore end in the same
            // kinds.
            QString type;
            switch (field.metaType().id()) {
            case QMetaType::QString:
                type = field.length() >= 1 && field.length() <= 255
                           ? QStringLiteral("VARCHAR(%1)").arg(field.length())
                           : QStringLiteral("MEMO");
                break;
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Bool: type = QStringLiteral("SMALLINT"); break;
            case QMetaType::Int:
            case QMetaType::UInt: type = QStringLiteral("INTEGER"); break;
            case QMetaType::LongLong:
            case QMetaType::ULongLong: type = QStringLiteral("BIGINT"); break;
            case QMetaType::Double:
            case QMetaType::Float: type = QStringLiteral("DOUBLE"); break;
            case QMetaType::QDate: type = QStringLiteral("DATE"); break;
            case QMetaType::QDateTime: type = QStringLiteral("DATETIME"); break;
            case QMetaType::QTime: type = QStringLiteral("TIME"); break;
            case QMetaType::QByteArray: type = QStringLiteral("BLOB"); break;
            // The classifier does not know this word and answers ydopt_Other, which is later read
            // as a memo.
            default: type = QStringLiteral("UNKNOWN"); break;
            }
            columns.append({field.name(), type, YDO_ClassifyColumnType(type)});
        }
        return columns;
    }
    const QString owner = CatalogueOwner(table, GetProviderType(), Settings()->Schema());
    QVariantMap params{{QStringLiteral("NAME"), table.Name.toUpper()}};
    if (!owner.isEmpty()) params.insert(QStringLiteral("OWNER"), owner.toUpper());
    for (const QVariantList& row : QueryRows(dialect.ColumnsSQL(!owner.isEmpty()), params)) {
        // The values are used by position: name, type, length, precision, scale.
        if (row.size() < 5) continue;
        QString name = row[0].toString().trimmed();
        // A name all in lower case was most likely folded by the server, so "customer" is given
        // back as CUSTOMER; "Customer" can only have been made with quotes and keeps its spelling.
        if (dialect.FoldsToLowerCase() && name == name.toLower()) name = name.toUpper();
        const QString type = row[1].toString().trimmed();
        // A null number becomes -1, and the classifier then falls back on the numbers in the type
        // text.
        columns.append(
            {name, type,
             YDO_ClassifyColumnType(type, IntOr(row[2], -1), IntOr(row[3], -1), IntOr(row[4], -1))});
    }
    return columns;
}

void TYDOBASDatabase::CheckDDLAllowed(const QString& TableName, bool MayChangeNothing)
{
    // A check-or-create that finds its table complete writes nothing: a
    // database flagged read-only refuses its first DDL statement instead.
    if (MayChangeNothing)
        CheckWriteKind();
    else
        CheckWriteAllowed(TableName);
    // YDO_DDLCommandSet makes this check before it opens its own transaction, so the depth counts
    // only transactions of the caller. Where DDL commits by itself, a statement run inside one
    // would commit the caller's data along with it.
    if (TransactionDepth() > 0)
        throw EYdoInternalError(YDO_IE_TransactionNesting,
                                QStringLiteral("DDL inside an open data transaction (") + TableName +
                                    QLatin1Char(')'));
}

void TYDOBASDatabase::CreateTable(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts)
{
    ExecDDL(Texts.CreateTable(Command.TableName, Command.TabDef));
    // Set before the indexes are made: if one of them fails, the table exists all the same until
    // it is dropped or rolled back.
    Command.Changed = true;
    try {
        // The indexes asked for by field options come first, then the ones listed in the command.
        for (const TYDO_DDLIndexDef& index : TYDO_DDLTexts::FieldIndexes(Command.TabDef) + Command.IndexDefs)
            ExecDDL(Texts.CreateIndex(Command.TableName, index));
    } catch (...) {
        // Where the unit cannot roll back, a half-made table goes again.
        if (!Dialect().TransactionalDDL()) {
            // A failure of this drop is swallowed so that the error of the index reaches the
            // caller. Changed then stays true, because the table is still there.
            try {
                ExecDDL(Texts.DropTable(Command.TableName));
                Command.Changed = false;
            } catch (const EQuarvoError&) {
            }
        }
        throw;
    }
}

void TYDOBASDatabase::ModifyColumn(const QString& TableName, const TYDO_DF_FldEntry& Field,
                                   const TYDO_DDLTexts& Texts)
{
    if (YDO_DDLDialect(GetProviderType()).AltersColumns()) {
        // No look at the catalogue first: a missing column is reported by the database itself. The
        // way below has to look for it and raises the error on its own.
        ExecDDL(Texts.ModifyColumn(TableName, Field));
        return;
    }
    const QString type = Texts.ColumnType(Field);
    for (const TYDO_CatalogueColumn& column : ReadColumns(TableName)) {
        if (!SameName(column.Name, Field.FldName)) continue;
        // SQLite stores any length within a storage class, but the declared
        // type is what the catalogue (and every later check of the column)
        // reads: a column change rebuilds the table whenever the declared
        // type differs, so that the column says what the definition says.
        if (column.TypeText.trimmed().compare(type, Qt::CaseInsensitive) == 0) return;
        // A column declared VARCHAR(30) whose definition now says VARCHAR(40) comes here. The
        // catalogue's spelling of the name is handed on.
        RebuildSQLiteTable(TableName, column.Name, type);
        return;
    }
    throw EYdoDatabaseError(QStringLiteral("no such column: ") + Field.FldName, QString(),
                            Texts.ModifyColumn(TableName, Field));
}

// SQLite's way of changing a column: a new table, the rows copied, the old
// table dropped, the new one renamed and the indexes made again, all inside
// the unit's transaction, so that a failure keeps the old table.
void TYDOBASDatabase::RebuildSQLiteTable(const QString& TableName, const QString& Column,
                                         const QString& NewType)
{
    // Does two jobs, told apart by NewType: with a type the column gets that type, and with an
    // empty one the column is dropped. All that can be refused is refused while reading, before
    // the first statement runs.
    const TTableName table = SplitTableName(TableName);
    const QVariantMap name{{QStringLiteral("NAME"), table.Name.toUpper()}};
    QStringList definitions, columns, keys;
    for (const QVariantList& row : QueryRows(
             QStringLiteral(
                 "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(:NAME) ORDER BY cid"),
             name)) {
        const QString column = row[0].toString();
        YDO_CheckIdentifier(column);
        // Skipping the column here leaves it out of the definitions, the key and the list for the
        // copy, so its values are not carried over.
        if (NewType.isEmpty() && SameName(column, Column)) continue;
        const QString type = SameName(column, Column) ? NewType : row[1].toString();
        // The declared type was read from the database and goes into the new CREATE TABLE
        // unquoted, so it passes the same test as the words of the settings.
        CheckWord("column type", type);
        QString definition = Dialect().Identifier(column) + QLatin1Char(' ') + type;
        if (IntOr(row[2], 0) != 0) definition += QStringLiteral(" NOT NULL");
        // Null means that no default was declared; a declared default of NULL arrives as the text
        // "NULL".
        if (!row[3].isNull()) {
            const QString value = row[3].toString();
            if (!IsPlainLiteral(value))
                throw EYdoInternalError(YDO_IE_InvalidIdentifier,
                                        QStringLiteral("default \"%1\"").arg(value));
            definition += QStringLiteral(" DEFAULT ") + value;
        }
        // pk is 0 for columns outside the primary key.
        if (IntOr(row[4], 0) > 0) keys.append(Dialect().Identifier(column));
        definitions.append(definition);
        columns.append(Dialect().Identifier(column));
    }
    // Written as a clause of the table, which serves a key of one column and one of several alike.
    if (!keys.isEmpty())
        definitions.append(QStringLiteral("PRIMARY KEY (") + keys.join(QStringLiteral(", ")) +
                           QLatin1Char(')'));
    // The texts must be read now: dropping the table removes its indexes, and their entries in
    // sqlite_master with them.
    QList<QVariantList> indexes;
    for (const QVariantList& index :
         QueryRows(QStringLiteral("SELECT sql, name FROM sqlite_master WHERE type = 'index' "
                                  "AND UPPER(tbl_name) = :NAME AND sql IS NOT NULL"),
                   name)) {
        // An index on a dropped column goes with it.
        bool onDropped = false;
        // An index over several columns is left out as a whole when one of them is the dropped
        // column; its text would name a column that no longer exists. A change of type keeps all
        // names, so nothing is asked then.
        if (NewType.isEmpty())
            for (const QVariantList& part :
                 QueryRows(QStringLiteral("SELECT name FROM pragma_index_info(:INDEX)"),
                           {{QStringLiteral("INDEX"), index.value(1)}}))
                onDropped = onDropped || SameName(part.value(0).toString(), Column);
        if (!onDropped) indexes.append(index);
    }
    // The current setting is kept so that the connection is left as it was found: if it was on
    // already, it is not switched off afterwards.
    const QList<QVariantList> legacy = QueryRows(QStringLiteral("PRAGMA legacy_alter_table"), {});
    const bool wasLegacy = !legacy.isEmpty() && IntOr(legacy.first().value(0), 0) != 0;
    const QString temporary = QLatin1String(kRebuildTable);
    const QString list = columns.join(QStringLiteral(", "));
    ExecDDL(QStringLiteral("DROP TABLE IF EXISTS ") + temporary);
    ExecDDL(QStringLiteral("CREATE TABLE ") + temporary + QStringLiteral(" (") +
            definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // Both sides name the columns in the same order, so the copy does not depend on positions,
    // which differ from the old table's once a column is dropped.
    ExecDDL(QStringLiteral("INSERT INTO ") + temporary + QStringLiteral(" (") + list +
            QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + TableName);
    // Without the legacy rename a view on the table fails the rename: it
    // names a table that is dropped at that moment.
    ExecDDL(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    try {
        ExecDDL(QStringLiteral("DROP TABLE ") + TableName);
        ExecDDL(QStringLiteral("ALTER TABLE ") + temporary + QStringLiteral(" RENAME TO ") + TableName);
    } catch (...) {
        // Needed on this path too, or the connection would stay in legacy mode after a failed
        // change. An error here is swallowed in favour of the one being rethrown.
        if (!wasLegacy) {
            try {
                ExecDDL(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
            } catch (const EQuarvoError&) {
            }
        }
        throw;
    }
    if (!wasLegacy) ExecDDL(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    // Last, because the texts name the table by its own name, which exists again only after the
    // rename, and because the index names became free when the old table was dropped.
    for (const QVariantList& index : indexes)
        ExecDDL(index.value(0).toString());
}

void TYDOBASDatabase::DropColumns(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts)
{
    // Read once, before anything is dropped, to decide which of the named columns there are.
    const QList<TYDO_CatalogueColumn> present = ReadColumns(Command.TableName);
    QStringList columns;
    for (int i = 0; i < Command.TabDef.Count(); ++i) {
        const QString& name = Command.TabDef.At(i)->FldName;
        const bool there = std::any_of(present.cbegin(), present.cend(),
                                       [&](const TYDO_CatalogueColumn& c) { return SameName(c.Name, name); });
        const bool listed = std::any_of(columns.cbegin(), columns.cend(),
                                        [&](const QString& c) { return SameName(c, name); });
        // Names that the table does not have are passed over, and a name given twice counts once.
        // A second run of the same command therefore finds nothing to do and leaves Changed false.
        if (there && !listed) columns.append(name);
    }
    if (columns.isEmpty()) return;
    const TYDO_DDLDialect& dialect = YDO_DDLDialect(GetProviderType());
    if (!dialect.AltersColumns()) {
        // One rebuild for each column: three columns mean three copies of the table, each starting
        // from the definition the one before has left.
        for (const QString& column : columns)
            RebuildSQLiteTable(Command.TableName, column, QString());
    } else {
        const TTableName table = SplitTableName(Command.TableName);
        // An empty text means that this dialect needs no separate step for indexes. Otherwise they
        // go first, and the question is asked anew for each column, so that an index over two
        // dropped columns, gone with the first, is not met again with the second.
        if (const QString indexes = dialect.ColumnIndexesSQL(); !indexes.isEmpty())
            for (const QString& column : columns)
                for (const QVariantList& row :
                     QueryRows(indexes, {{QStringLiteral("NAME"), table.Name.toUpper()},
                                         {QStringLiteral("COLUMN"), column.toUpper()}})) {
                    const QString index = row.value(0).toString().trimmed();
                    YDO_CheckIdentifier(index);
                    ExecDDL(QStringLiteral("DROP INDEX ") + index);
                }
        // Where DDL commits by itself one statement drops them all or none.
        if (Dialect().TransactionalDDL())
            for (const QString& column : columns)
                ExecDDL(Texts.DropColumn(Command.TableName, column));
        else
            ExecDDL(Texts.DropColumns(Command.TableName, columns));
    }
    Command.Changed = true;
}

// Runs one command that YDO_DDLCommandSet has checked. The two kinds of drop return at once; the
// others go on to read the table back, so that the entries describe what is now in the database,
// and a check also compares the two.
void TYDOBASDatabase::RunDDLCommand(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts)
{
    const TYDO_DDLDialect& dialect = YDO_DDLDialect(GetProviderType());
    switch (Command.DDLAction) {
    case tddl_DropFields: DropColumns(Command, Texts); return;
    case tddl_Drop:
        ExecDDL(Texts.DropTable(Command.TableName));
        Command.Changed = true;
        return;
    case tddl_Create: CreateTable(Command, Texts); break;
    case tddl_CheckOrCreate:
        if (!TableExists(Command.TableName)) {
            CreateTable(Command, Texts);
            break;
        } else {
            const QList<TYDO_CatalogueColumn> present = ReadColumns(Command.TableName);
            // Collects the columns that are added, so that field options lead to indexes on new
            // columns alone; an existing column is not touched. The command's IndexDefs come into
            // play when the table is created, not here.
            TYDO_DF_TabDef added;
            for (int i = 0; i < Command.TabDef.Count(); ++i) {
                const TYDO_DF_FldEntry* field = Command.TabDef.At(i);
                const bool there =
                    std::any_of(present.cbegin(), present.cend(), [&](const TYDO_CatalogueColumn& c) {
                        return SameName(c.Name, field->FldName);
                    });
                if (there) continue;
                ExecDDL(Texts.AddColumn(Command.TableName, *field));
                Command.Changed = true;
                // A new entry is made for this list, and the command keeps its own.
                added.Insert(TYDO_DF_FldEntry::Create(field->FldName, field->FldType, field->FldLen,
                                                      field->FldOpt, field->FldBDETyp, field->PhysIndex));
            }
            for (const TYDO_DDLIndexDef& index : TYDO_DDLTexts::FieldIndexes(added))
                ExecDDL(Texts.CreateIndex(Command.TableName, index));
        }
        break;
    case tddl_ModifyFields:
        for (int i = 0; i < Command.TabDef.Count(); ++i)
            ModifyColumn(Command.TableName, *Command.TabDef.At(i), Texts);
        Command.Changed = Command.TabDef.Count() > 0;
        break;
    case tddl_Check: break;
    }

    // What the table holds now: the physical types go back into the
    // entries, and a check compares.
    const QList<TYDO_CatalogueColumn> columns = ReadColumns(Command.TableName);
    // Gets one field per column in catalogue order, so that an index into columns is also an index
    // into physical; the write-back below uses that.
    auto physical = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    for (int i = 0; i < columns.size(); ++i) {
        const TYDO_CatalogueColumn& column = columns[i];
        TFieldShape shape = ShapeOfColumn(column.Type, true);
        int e = 0;
        // Leaves e at Count() when the command has no entry for the column, which then keeps the
        // shape read from its type.
        while (e < Command.TabDef.Count() && !SameName(Command.TabDef.At(e)->FldName, column.Name))
            ++e;
        if (e < Command.TabDef.Count()) {
            // The column is of the kind this database makes for the
            // definition (SQLite's TEXT serves dates, time stamps and memos
            // alike): it then stands for the definition, but a text keeps
            // its own length where the system enforces it.
            const TYDO_DF_FldEntry& expected = *Command.TabDef.At(e);
            // FieldDefs and TabDef are taken to run in parallel, one entry per field in the same
            // order, so the index found in one is used for the other.
            const TYClass_FieldDef* definition =
                Command.FieldDefs && e < Command.FieldDefs->Count() ? Command.FieldDefs->Field(e) : nullptr;
            // The definition is turned into this database's type and classified like the column.
            // If dates are made as TEXT, both sides come out as memo and the column takes the
            // date's shape, where its own type would have made it a memo and failed the check.
            if (YDO_ClassifyColumnType(Texts.ColumnType(expected)).Type == column.Type.Type) {
                const int ownLength = shape.Length;
                shape = definition ? TFieldShape{definition->Field_TypeC(), definition->Field_Len(),
                                                 definition->Field_Dec()}
                                   : ShapeOfEntry(expected);
                // With a definition of 30, a column of 50 is recorded as 50 on any system. A
                // column of 20 is recorded as 20 where lengths are enforced; elsewhere it holds 30
                // as well and keeps the definition's 30.
                if (column.Type.Type == ydopt_String &&
                    (dialect.EnforcesTextLength() || ownLength > shape.Length))
                    shape.Length = ownLength;
            }
        }
        physical->AddField(column.Name, QString(shape.Letter), quint8(shape.Length), quint8(shape.Decimals));
    }
    for (int i = 0; i < Command.TabDef.Count(); ++i) {
        TYDO_DF_FldEntry* entry = Command.TabDef.At(i);
        // Reset first, so that a field without a column is left with ydopt_None and -1 and not
        // with values from an earlier run.
        entry->FldBDETyp = ydopt_None;
        entry->PhysIndex = -1;
        for (int c = 0; c < columns.size(); ++c) {
            if (!SameName(columns[c].Name, entry->FldName)) continue;
            entry->FldBDETyp = columns[c].Type.Type;
            entry->PhysIndex = c;
            // A text entry takes on the length found in the database; if the column was read as
            // something other than a character field, the entry keeps its own.
            if (entry->FldType == quarft_Text && physical->Field(c)->IsCharField())
                entry->FldLen = physical->Field(c)->Field_Len();
            break;
        }
    }
    if (Command.DDLAction != tddl_Check) return;
    // Declared outside the branch because against is a plain pointer into it and is still used
    // after the branch ends.
    QuarvoPtr<TYClass_FieldDefs> expected;
    const TYClass_FieldDefs* against = Command.FieldDefs;
    if (!against) {
        expected = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        for (int i = 0; i < Command.TabDef.Count(); ++i) {
            const TFieldShape shape = ShapeOfEntry(*Command.TabDef.At(i));
            expected->AddField(Command.TabDef.At(i)->FldName, QString(shape.Letter), quint8(shape.Length),
                               quint8(shape.Decimals));
        }
        against = expected.get();
    }
    try {
        physical->CompareFieldDefs(against, 0);
    } catch (const EQuarvoError& e) {
        // The comparison reports a difference by throwing. Without this option the difference is
        // an answer and not a failure: its message goes into the command and the set runs on.
        if (Command.CommandOptions & DDLCommandOption(ctopt_RaiseException)) throw;
        Command.CheckMessage = e.Message();
    }
}

// Runs in two passes: the first builds and discards texts to find errors and changes nothing, the
// second runs the commands. Where DDL can be rolled back, the second pass is one transaction and
// the set takes effect as a whole; elsewhere, commands that ran before a failure stay done.
void TYDOBASDatabase::YDO_DDLCommandSet(TYDO_DDLCommandSet& Set)
{
    const TYDO_DDLTexts texts(*Settings()->DDL(), Dialect());
    bool changes = false;
    bool drops = false, others = false;
    // Everything is checked before the first statement runs.
    for (int i = 0; i < Set.Count(); ++i) {
        TYDO_DDLCommand* command = Set.At(i);
        // Results of an earlier run are cleared, so that a set can be run again.
        command->Changed = false;
        command->CheckMessage.clear();
        SplitTableName(command->TableName);
        if (command->DDLAction == tddl_DropFields) {
            // Only the names count; the drop word must be there.
            QStringList names;
            for (int f = 0; f < command->TabDef.Count(); ++f)
                names.append(command->TabDef.At(f)->FldName);
            // The text is thrown away; building it checks the names and the drop word. An empty
            // list is left out, as DropColumns needs at least one column.
            if (!names.isEmpty()) texts.DropColumns(command->TableName, names);
            drops = true;
        } else {
            for (int f = 0; f < command->TabDef.Count(); ++f)
                texts.ColumnType(*command->TabDef.At(f));
            // Dropping a whole table counts among the others as well; a check changes nothing and
            // may stand beside a drop of columns.
            others = others || command->DDLAction != tddl_Check;
        }
        // Finds a bad field name, or an index name that is too long, before its table has been
        // created.
        for (const TYDO_DDLIndexDef& index : command->IndexDefs)
            texts.CreateIndex(command->TableName, index);
        if (command->DDLAction != tddl_Check) {
            CheckDDLAllowed(command->TableName, command->DDLAction == tddl_CheckOrCreate);
            changes = true;
        }
    }
    // A drop cannot be undone where DDL commits by itself: it runs in a
    // unit of its own, so that a failing change after it leaves no table
    // without its columns.
    if (drops && others && !Dialect().TransactionalDDL())
        throw EYdoInternalError(YDO_IE_TransactionNesting,
                                QStringLiteral("a drop of columns shares its DDL unit with other changes"));
    // A set made up of checks opens no transaction.
    const bool unit = changes && Dialect().TransactionalDDL();
    if (unit) YDO_BeginTransaction();
    try {
        for (int i = 0; i < Set.Count(); ++i)
            RunDDLCommand(*Set.At(i), texts);
        if (unit) YDO_CommitTransaction();
    } catch (...) {
        if (unit) {
            try {
                YDO_RollbackTransaction();
            } catch (const EQuarvoError&) {
                // The first failure is the one to report.
            }
            // After a rollback none of the changes stands. Without a unit the flags are left
            // alone, and they tell which commands had taken effect before the failure.
            for (int i = 0; i < Set.Count(); ++i)
                Set.At(i)->Changed = false;
        }
        throw;
    }
}

// ---- The calls -------------------------------------------------------------------------

namespace {

void CheckFieldDefs(const QString& TableName, const TYClass_FieldDefs* FieldDefs)
{
    // CheckTableInDB and CreateTestTableInDB use the pointer right after this call, so a null has
    // to end here.
    if (!FieldDefs) throw EYdoInternalError(YDO_IE_UnknownStructure, TableName);
    for (int i = 0; i < FieldDefs->Count(); ++i)
        if (const TYClass_FieldDef* f = FieldDefs->Field(i)) f->CheckBasicProperties();
}

}  // namespace

bool TYDOBASDatabase::CheckTableInDB(const QString& TableName, TYDO_DDLAction Action,
                                     const TYDO_DDLIndexDefs& IndexDefs, TYDO_DDLCommandOptions Options,
                                     TYClass_FieldDefs* FieldDefs)
{
    CheckFieldDefs(TableName, FieldDefs);
    TYDO_DDLCommandSet set;
    // The option is added whatever the caller passes, so a table that differs from its definition
    // comes back as an exception. The return value says only whether the database was changed: a
    // check that finds everything in order returns false.
    TYDO_DDLCommand* command = set.Add(Action, TableName, Options | DDLCommandOption(ctopt_RaiseException));
    FieldDefs->AssignToDFTabDef(command->TabDef);
    command->IndexDefs = IndexDefs;
    // Borrowed for the length of this call; the set goes out of scope before the caller can
    // release the definitions.
    command->FieldDefs = FieldDefs;
    YDO_DDLCommandSet(set);
    // Carries the physical types that RunDDLCommand wrote into the entries back to the caller's
    // definitions. After a drop there is no table they could describe.
    if (Action != tddl_Drop) FieldDefs->GetPhysDataTypesFromDFTabDef(command->TabDef);
    return command->Changed;
}

bool TYDOBASDatabase::CheckTableInDB(const QString& TableName, TYDO_DDLAction Action,
                                     TYClass_FieldDefs* FieldDefs)
{
    return CheckTableInDB(TableName, Action, {}, 0, FieldDefs);
}

bool TYDOBASDatabase::TableInDBExists(const QString& TableName)
{
    return TableExists(TableName);
}

void TYDOBASDatabase::CreateTableInDB(TYClass_FieldDefs* FieldDefs, const QString& TableName)
{
    CheckTableInDB(TableName, tddl_Create, FieldDefs);
}

void TYDOBASDatabase::DropTableInDB(const QString& TableName)
{
    // No fields are needed for a drop. Whether the table exists is not asked, so a missing one is
    // reported by the database.
    TYDO_DDLCommandSet set;
    set.Add(tddl_Drop, TableName, DDLCommandOption(ctopt_RaiseException));
    YDO_DDLCommandSet(set);
}

bool TYDOBASDatabase::CreateTestTableInDB(TYClass_FieldDefs* FieldDefs)
{
    const QString name = TestTableName();
    // Both checks stand outside the try block: a bad definition, or DDL that is not allowed at
    // this moment, is thrown to the caller. The answer false is kept for a database that refuses
    // the table.
    CheckFieldDefs(name, FieldDefs);
    CheckDDLAllowed(name);
    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* command = set.Add(tddl_Create, name, DDLCommandOption(ctopt_RaiseException));
    FieldDefs->AssignToDFTabDef(command->TabDef);
    try {
        YDO_DDLCommandSet(set);
    } catch (const EYdoDatabaseError&) {
        return false;
    }
    // Runs as a unit of its own after the creation has been committed, and an error here goes to
    // the caller although the test itself succeeded.
    DropTableInDB(name);
    return true;
}

void TYDOBASDatabase::AlterTableModifyField(const QString& TableName, const TYClass_FieldDef* FieldDef)
{
    if (!FieldDef) throw EYdoInternalError(YDO_IE_UnknownStructure, TableName);
    FieldDef->CheckBasicProperties();
    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* command = set.Add(tddl_ModifyFields, TableName, DDLCommandOption(ctopt_RaiseException));
    // The command gets an entry but no FieldDefs, so RunDDLCommand works out the field's shape
    // from the entry with ShapeOfEntry.
    command->TabDef.Insert(TYDO_DF_FldEntry::Create(FieldDef->Field_Name(), FieldDef->FieldTypeType(),
                                                    FieldDef->Field_Len(), FieldDef->Field_Opt(),
                                                    FieldDef->PhysicalDataType(), FieldDef->PhysicalIndex()));
    YDO_DDLCommandSet(set);
}

void TYDOBASDatabase::AlterTableDropFields(const QString& TableName, const QStringList& FieldNames)
{
    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* command = set.Add(tddl_DropFields, TableName, DDLCommandOption(ctopt_RaiseException));
    // Type and length are fillers, as a drop of columns looks at the names alone.
    for (const QString& name : FieldNames)
        command->TabDef.Insert(TYDO_DF_FldEntry::Create(name, quarft_Text, 1, 0, 0, 0));
    YDO_DDLCommandSet(set);
}

void TYDOBASDatabase::CreateTabStructureFromTable(const QString& TableName, TYClass_TableStructure* Structure,
                                                  TYDO_TabStructureOptions Options)
{
    if (!Structure) throw EYdoInternalError(YDO_IE_UnknownStructure, TableName);
    const QList<TYDO_CatalogueColumn> columns = ReadColumns(TableName);
    // The second question is put only when no columns came back, to tell a missing table from one
    // for which none were listed.
    if (columns.isEmpty() && !TableExists(TableName))
        throw EYdoDatabaseError(QStringLiteral("no such table: ") + TableName, QString(), QString());
    const bool timeStamps = Options & TabStructureOption(ctsopt_DetectTimeStamps);
    TYClass_FieldDefs* fields = Structure->FieldDefs();
    // Cleared only after the table has been read, so that a failed read leaves the structure as it
    // was.
    fields->FreeAll();
    for (int i = 0; i < columns.size(); ++i) {
        const TFieldShape shape = ShapeOfColumn(columns[i].Type, timeStamps);
        TYClass_FieldDef* f = fields->AddField(columns[i].Name, QString(shape.Letter), quint8(shape.Length),
                                               quint8(shape.Decimals));
        // The field number counts from 1, the physical index set below from 0.
        f->SetField_Cnt(quint16(i + 1));
        // The catalogue columns read here say nothing about a sign, so negative values are allowed
        // rather than shut out.
        if (f->FieldTypeNumeric()) f->SetMesParamNegativeAllowed(true);
        f->SetPhysicalDataType(columns[i].Type.Type);
        f->SetPhysicalIndex(i);
    }
}

void TYDOBASDatabase::GetTableNames_AccessOnly(QStringList& List)
{
    QElapsedTimer timer;
    timer.start();
    const QSqlDatabase db = Connection(false);
    // Replaces what the caller had in the list. Views are included, and TableExists finds them
    // through this list.
    List = db.tables(QSql::Tables) + db.tables(QSql::Views);
    LogCommand(QStringLiteral("CATALOGUE"), QStringLiteral("(tables and views)"), timer.elapsed(),
               List.size());
}
