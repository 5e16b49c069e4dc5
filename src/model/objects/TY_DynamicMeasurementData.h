// Results computed per location as whole tables (the result tables of a
// geotechnical analysis), kept as the class data of an object's table of
// table type 37. Charts and parameter trees address a field of such a table
// as ">DYM:" + structure descriptor + "." + field name.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

class TYClass_Table;
class TYClass_Tables;

// The prefix of the field addresses.
inline constexpr const char* kDynamicFieldPrefix = ">DYM:";

#define TYClass_DynamicMeasurementData_ITEMS(X) X(CHILD, 1, TYClass_Tables, DynTables, "DynTables")

class TYClass_DynamicMeasurementData : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DynamicMeasurementData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DynamicMeasurementData)
    void InitProperties() override;
    // "Quarvo-DynamicMeasurementData", without a class ID of the older format.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Message 8875 "Result tables".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 71; }
    // One node per table.
    void TreeViewUI_CreateChildNodes() override;

    // The table of the last "$...$" macro of the text (each macro is a table
    // descriptor, with or without ">DYM:", up to its first "."); null when
    // any macro names a missing table or the text has none.
    TYClass_Table* FindGraphicMacroTable(const QString& AGraphicMacro) const;
    // Every field of the table named by its address, so that records can be
    // evaluated against macros of that form.
    static void PrepareDynFieldNames(TYClass_Table& ADataTable);
    // Every field named by the text after its first "." again (empty without one).
    static void ResetDynFieldNames(TYClass_Table& ADataTable);
};
