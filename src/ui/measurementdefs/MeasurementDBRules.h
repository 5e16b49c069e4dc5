// The rules of the frames that edit the data types inside a database,
// without widgets: the parameters of a database data type laid over the
// system configuration's (rows, comparison, filter), the batch of check-box
// changes that keeps the net wish per parameter, and the table of the
// property comparison between a database parameter and the system one with
// its assignment rules.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QIcon>

#include <functional>

class TYClass_FieldDef;
class TYClass_MeasurementDataType;

// ---- Small helpers of the database frames ---------------------------------------------------
namespace QuarvoMeasurementDB {
// The data-type manager's settings key and the one-shot jump from the data
// type list to a parameter.
inline const QString KManagerKey = QStringLiteral("ChildWindows\\DATATYPEMANAGER");
inline const QString KJumpToParam = QStringLiteral("JumpToParam");
QIcon Image(int Index);
QString Quoted(const QString& Text);
// The parameters of the data type and of its sub data types.
int TreeParamCount(TYClass_MeasurementDataType& DataType);
}  // namespace QuarvoMeasurementDB

// A data type's short name becomes part of table names: exactly three of
// "A"-"Z", "0"-"9". The check raises 1919 (the descriptor, "DATTYPES") for
// the data type and each of its sub data types before any DDL runs.
bool IsDataTypeDescriptor(const QString& Descriptor);
void CheckDataTypeDescriptors(TYClass_MeasurementDataType& DataType);

// ---- Value counts --------------------------------------------------------------------------
// A parameter's value count: -1 not counted, -2 counting failed, else the
// number of values. Only a count known to be 0 means "no values": an
// unknown or failed count may hide values, so every guard that protects
// stored values treats it as holding some.
constexpr qint64 KValueCountUnknown = -1;
constexpr qint64 KValueCountFailed = -2;
constexpr bool ValueCountMayHaveValues(qint64 Count)
{
    return Count != 0;
}

// ---- The parameters of a database data type over the system ones ---------------------------
enum TDBParamFilter : int {
    dbpf_None = 0,
    dbpf_Used = 1,
    dbpf_Unused = 2,
    dbpf_UsedWithValues = 3,
    dbpf_UsedWithoutValues = 4,
    dbpf_UsedWithoutSystem = 5,
    dbpf_UsedDiffering = 6,
};

// Whether a row passes the filter mode. "Without measurements" is a count
// known to be 0; a failed count shows among the rows with measurements.
bool PassesDBParamFilter(TDBParamFilter Mode, bool Used, qint64 Count, bool HasSystem, bool Differs);

struct TDBParamRow {
    TYClass_FieldDef* DB = nullptr;   // the database's definition, null when unused
    TYClass_FieldDef* Sys = nullptr;  // the system configuration's of that name, or null
    bool Used() const { return DB != nullptr; }
    // The row's definition: the database's, else the system's.
    TYClass_FieldDef* Field() const { return DB ? DB : Sys; }
    // Used and different from the system definition (always without one).
    bool Differs = false;
};
struct TDBParamGroupRows {
    QString Descriptor;
    QString Name;
    bool InDatabase = false;  // D has a group of this descriptor
    QList<TDBParamRow> Rows;
};

// The rows in the frame's order: the system data type's groups in order
// (each with the system's parameters, used when D's group of that
// descriptor has them and unused when D has no field of that name at all,
// then D's parameters that the system group lacks), then D's groups that
// the system lacks. Groups without rows are left out. System may be null.
QList<TDBParamGroupRows> BuildDBParamRows(const TYClass_MeasurementDataType& DataType,
                                          const TYClass_MeasurementDataType* System);

// ---- The pending check-box changes ---------------------------------------------------------
// The check-box changes of the parameters frame gathered for 200 ms. Each
// parameter keeps the state it had when the batch began and the state the
// user wants now; a parameter toggled back drops out. Additions and
// removals are handed over separately, so a batch in both directions never
// runs all of its entries in the direction of its last change.
class TDBParamChangeBatch : public QObject {
    Q_OBJECT
public:
    explicit TDBParamChangeBatch(QObject* Parent = nullptr);

    // Records that the parameter's box changed from Before to Now; starts the
    // timer unless it runs.
    void Change(const QString& FieldName, bool Before, bool Now);
    // Runs the batch at once (the timer's work): OnRun gets the names to add
    // and the names to remove (each in the order of their first change), and
    // the batch is empty afterwards in every case.
    void flush();
    bool IsPending() const { return !FOrder.isEmpty(); }
    QStringList PendingAdditions() const;
    QStringList PendingRemovals() const;
    // The state each pending parameter had before the batch, to restore the
    // boxes of a declined run.
    bool OriginalState(const QString& FieldName) const { return FEntries.value(FieldName).Original; }
    QTimer& Timer() { return FTimer; }

    std::function<void(const QStringList& Additions, const QStringList& Removals)> OnRun;

private:
    struct TEntry {
        bool Original = false;
        bool Desired = false;
    };
    QHash<QString, TEntry> FEntries;
    QStringList FOrder;
    QTimer FTimer;
};

// ---- The property comparison -----------------------------------------------------------------
enum TParamCompareAssign : int {
    pca_Structure = 0,  // only the definition row changes
    pca_Column = 1,     // the database column changes with it
};

enum TParamCompareShown : int {
    pcs_Always,
    pcs_HasLength,
    pcs_Negative,
    pcs_Unit,
    pcs_Format,
    pcs_Double,
    pcs_Text,
    pcs_DictionaryApplies,
    pcs_HasDictionary,
    pcs_CommentColumn,
    pcs_Laboratory,
    pcs_LaboratoryMethods,
};

struct TParamCompareEntry {
    int Key;
    int Group;    // the caption of its group row
    int Caption;  // the row's caption
    int Bit;      // the option bit of an option row, else -1
    TParamCompareShown Shown;
};

// The rows in display order (group rows are made from Group).
const QList<TParamCompareEntry>& ParamCompareEntries();
const TParamCompareEntry* FindParamCompareEntry(int Key);

struct TParamCompareContext {
    bool HasCommentColumn = false;  // the field-structure table has FIELD_DTL
    bool Laboratory = false;
    bool HasMethods = false;
    // The method's name by its ID text (key 21).
    std::function<QString(const QString& ID)> MethodName;
};

bool ParamCompareRowShown(const TParamCompareEntry& Spec, const TYClass_FieldDef& Field,
                          const TParamCompareContext& Context);
// The property's text; "-" without the field.
QString ParamCompareText(const TParamCompareEntry& Spec, const TYClass_FieldDef* Field,
                         const TParamCompareContext& Context);

struct TParamCompareRow {
    int Key = 0;  // 0 for a group row
    QString Caption;
    QString Database;
    QString System;
    int Image = 0;  // 423 equal, 420 different, 110 without a system field; group rows their own
    bool Differs() const { return Image == 420; }
};
// The rows of the dialog: a group row (with its image) before each group's
// first shown property row.
QList<TParamCompareRow> BuildParamCompareRows(const TYClass_FieldDef& Field, const TYClass_FieldDef* System,
                                              const TParamCompareContext& Context);
// Used and different from the system definition by the same rows.
bool ParamDiffersFromSystem(const TYClass_FieldDef& Field, const TYClass_FieldDef* System,
                            const TParamCompareContext& Context);

struct TParamAssignPlan {
    // The refusal's message texts (joined by a line break), empty when the
    // assignment may run.
    QList<int> Refusal;
    TParamCompareAssign Kind = pca_Structure;
    bool Refused() const { return !Refusal.isEmpty(); }
};
// Assigns the system's property of the row Key to New (a copy of Field)
// and says whether that is a column or a structure change; a refused
// assignment leaves New as it was. Field's value count decides the guards
// (an unknown or failed count may hide values). A numeric length is a
// column change like a text length, and shortening either while values may
// exist is refused. Keys 19 and 28 copy their option bit like their
// neighbours.
TParamAssignPlan PlanParamAssign(int Key, const TYClass_FieldDef& Field, const TYClass_FieldDef& System,
                                 TYClass_FieldDef& New);

// The small editor a system property of the comparison is edited with.
enum TParamEditKind : quint8 {
    pek_None,       // the row is not edited in the system configuration
    pek_List,       // a drop-down: the field types (1), dictionaries (16), input types (17)
    pek_Length,     // an integer spin within the type's lengths (2)
    pek_Text,       // one line, with the row's required flag and maximum length
    pek_MultiLine,  // several lines (22, 23)
    pek_Method,     // the measurement-method choice (21)
    pek_YesNo,      // the option bit
};
struct TParamEditor {
    TParamEditKind Kind = pek_None;
    QStringList Items;  // pek_List
    int Current = -1;   // pek_List: the field's present entry
    int Minimum = 0;    // pek_Length
    int Maximum = 0;    // pek_Length; pek_Text: the most characters, 0 for no limit
    bool Required = false;
};
// The editor of the row Key for the system's field. The dictionary list is
// the registered dictionaries' "name [descriptor]" texts (Dictionaries) and
// " <not selected> [ ]" last; a length row edits only a type that has a
// length (pek_None otherwise).
TParamEditor ParamCompareEditor(int Key, const TYClass_FieldDef& System, const QStringList& Dictionaries);
// Sets the system's property from a list entry: the type by its name, the
// dictionary by the entry's descriptor (none for "[ ]"), the input type by
// its text. False, changing nothing, for an entry that is not in the list.
bool ApplyParamCompareListEntry(int Key, const QString& Entry, TYClass_FieldDef& System,
                                const QStringList& Dictionaries);
