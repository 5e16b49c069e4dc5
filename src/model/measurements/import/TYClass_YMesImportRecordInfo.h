// The import state of each record of an import table and of its values: what
// the preview grid colours and explains, what the preview filters select,
// and what the execution writes (only new and updated records).
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/editing/Quarvo_TableEditing.h"
#include "data/tables/records/TY_Record.h"

#include <QString>

#include <optional>

// The state of a whole record, in stored order.
enum TYMesImportRecordState : quint8 {
    ymirs_WithoutMesParamLink,
    ymirs_WithoutMesPointLink,
    ymirs_WithoutData,
    ymirs_UpdateIgnore,
    ymirs_NewIgnore,
    ymirs_NotPlausible,
    ymirs_NewImport,
    ymirs_UpdateImport,
    ymirs_WithoutSampleData,
    ymirs_ErrorInSampleData,
    ymirs_ExistingSampleData,
};

enum TYMesImportValueValidState : quint8 { ymivs_IsValid, ymivs_IsInValid, ymivs_IsInValidEmpty };

enum TYMesImportValueUpdateState : quint8 {
    ymius_WithoutParameter,
    ymius_New,
    ymius_Keep,
    ymius_Update,
    ymius_NoUpdate,
    ymius_Calculate,
};

// Only these two states are written.
inline bool YMesImportStateImport(TYMesImportRecordState AState)
{
    return AState == ymirs_NewImport || AState == ymirs_UpdateImport;
}

// Colours are 0xRRGGBB; the grey text of the system is a named colour the
// preview grid takes from its palette.
using TYMesImportColor = quint32;
inline constexpr TYMesImportColor YMesImportSystemGrayText = 0xFF000011;

#define TYClass_YMesImportRecordValueInfo_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyInt16, Int16, FieldIndex, SetFieldIndex, "FieldIndex")                            \
    X(ENUM, 2, TY_PropertyByte, TYMesImportValueValidState, ValidState, SetValidState, "ValidState")         \
    X(VALUE, 3, TY_PropertyString, String, ValidMessage, SetValidMessage, "ValidMessage")                    \
    X(ENUM, 4, TY_PropertyByte, TYMesImportValueUpdateState, UpdateState, SetUpdateState, "UpdateState")     \
    X(VALUE, 5, TY_PropertyString, String, OldValue, SetOldValue, "OldValue")

// The state of one value: OldValue is the replaced value of an update, or
// the new value that was ignored.
class TYClass_YMesImportRecordValueInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportRecordValueInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportRecordValueInfo)
    void InitProperties() override;
    // The validation message of a value that is not valid; else the text
    // of its update state (8909, 8915, 7057) or empty.
    QString GetCellHint() const;
};

#define TYClass_YMesImportRecordValueInfos_ITEMS(X) X(COLLECTION, TYClass_YMesImportRecordValueInfo, "Values")

// At most one value info per field index.
class TYClass_YMesImportRecordValueInfos : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportRecordValueInfos, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportRecordValueInfos)
    void InitProperties() override;
    TYClass_YMesImportRecordValueInfo* ValueInfo(int Index) const;
    TYClass_YMesImportRecordValueInfo* FindValueInfo(int AFieldIndex) const;
    // The field's value info, made when missing.
    TYClass_YMesImportRecordValueInfo* NeedValueInfo(int AFieldIndex);
    TYClass_YMesImportRecordValueInfo* AddValidInfo(int AFieldIndex, TYMesImportValueValidState AState,
                                                    const QString& AMessage);
    TYClass_YMesImportRecordValueInfo* AddUpdateInfo(int AFieldIndex, TYMesImportValueUpdateState AState);
};

#define TYClass_YMesImportRecordInfo_ITEMS(X)                                                                \
    X(ENUM, 1, TY_PropertyByte, TYMesImportRecordState, RecordState, SetRecordState, "RecordState")          \
    X(CHILD, 2, TYClass_YMesImportRecordValueInfos, ValueInfos, "ValueInfos")                                \
    X(VALUE, 3, TY_PropertyString, String, PlausiMessage, SetPlausiMessage, "PlausiMessage")                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, NeedINVZBEG, SetNeedINVZBEG, "NeedINVZBEG")                        \
    X(VALUE, 5, TY_PropertyByte, Boolean, NeedINVZEND, SetNeedINVZEND, "NeedINVZEND")                        \
    X(VALUE, 6, TY_PropertyByte, Boolean, NeedINVZNAME, SetNeedINVZNAME, "NeedINVZNAME")

// The class data of one import record.
class TYClass_YMesImportRecordInfo : public TY_Quarvo, public IQuarvoImportRecordInfo {
    QUARVO_CLASS(TYClass_YMesImportRecordInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportRecordInfo)
    void InitProperties() override;

    // IQuarvoImportRecordInfo, for the validation of the tables.
    bool ImportStateNewOrUpdate() const override { return YMesImportStateImport(RecordState()); }
    void SetValueInvalid(int AFieldIndex, bool AInvalidEmpty, const QString& AErrorMessage) override;

    TYClass_YMesImportRecordValueInfos* GetValueInfos() const { return ValueInfos(); }
    TYClass_YMesImportRecordValueInfo* FindValueInfo(int AFieldIndex) const;
    TYClass_YMesImportRecordValueInfo* AddValidInfo(int AFieldIndex, TYMesImportValueValidState AState,
                                                    const QString& AMessage);
    TYClass_YMesImportRecordValueInfo* AddUpdateInfo(int AFieldIndex, TYMesImportValueUpdateState AState);
    bool HasValidState(TYMesImportValueValidState AState) const;
    bool HasUpdateState(TYMesImportValueUpdateState AState) const;
    // Without a value info a linked field is new and valid, another one
    // without parameter and valid; with one, its states.
    void GetFieldStates(int AFieldIndex, bool AFieldLinked, TYMesImportValueValidState& AValidState,
                        TYMesImportValueUpdateState& AUpdateState) const;
};

// The colours of a preview cell (AInfo may be null: no value info).
void GetCellDrawInfo(const TYClass_YMesImportRecordInfo* AInfo, int AFieldIndex, bool AFieldLinked,
                     TYMesImportColor& ABackground, TYMesImportColor& AText);
// The hint of a preview cell; empty without a value info.
QString GetCellHint(const TYClass_YMesImportRecordValueInfo* AValueInfo);
// Why a record is not written (lines joined by "\n"); empty for the states
// that are written.
QString GetRecordStateText(const TYClass_YMesImportRecordInfo& AInfo, bool AUpdateRecords,
                           bool AGenDataImport);

// The values of the three state columns of one record.
struct TYMesImportStateColumns {
    qint32 WriteState = 4;              // MIMPRECWRISTATE
    std::optional<qint32> ValueState;   // MIMPRECVALSTATE
    std::optional<qint32> UpdateState;  // MIMPRECUPDSTATE
};
// From the import state and the table layer's state of the record: 1 new,
// 2 updated, 3 to import without change, 4 not imported.
TYMesImportStateColumns YMesImportStateColumnsOf(const TYClass_YMesImportRecordInfo& AInfo,
                                                 TRecordState ARecordState);

// One preview filter: the import table's field and the code it selects
// (entry 0 clears the filter), and the resource of its text.
struct TYMesImportRecStateFilter {
    const char* FieldName;
    qint32 Code;
    quint16 LongText;
};
inline constexpr TYMesImportRecStateFilter YMesImportRecStateFilters[] = {
    {"", 0, 5195},
    {"MIMPRECWRISTATE", 1, 8926},
    {"MIMPRECWRISTATE", 2, 8927},
    {"MIMPRECWRISTATE", 3, 8928},
    {"MIMPRECWRISTATE", 4, 8925},
    {"MIMPRECVALSTATE", 1, 8921},
    {"MIMPRECVALSTATE", 2, 8922},
    {"MIMPRECUPDSTATE", 1, 8920},
    {"MIMPRECUPDSTATE", 2, 8924},
};
