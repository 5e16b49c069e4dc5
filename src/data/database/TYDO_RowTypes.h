// The option sets and records of the row operations of TYDOBASDatabase:
// reads into in-memory tables, record commands and sets of read commands.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class TYClass_Table;

enum TReadTableContentOption : quint8 {
    // The table takes the fields of the result that it lacks.
    rtcoo_ExpandStructure = 0,
    // Result columns go to fields by name (case ignored) in any order; they
    // always do, so the option changes nothing.
    rtcoo_AllowAlternateOrder = 1,
    // The fields only, no rows.
    rtcoo_GetStructureOnly = 2,
    // A text field that the result added becomes a date ("D") or time-stamp
    // ("S") field when each of its values is one.
    rtcoo_DetectDateTimeFields = 3,
};
using TReadTableContentOptions = quint32;
constexpr TReadTableContentOptions ReadTableContentOption(TReadTableContentOption Option)
{
    return TReadTableContentOptions(1) << Option;
}
constexpr bool HasReadTableContentOption(TReadTableContentOptions Options, TReadTableContentOption Option)
{
    return (Options & ReadTableContentOption(Option)) != 0;
}

// What a record command does with the row of its key (the stored ordinals).
enum TYDO_ExecuteCommandType : quint8 {
    tecmd_insert = 0,
    tecmd_update = 1,
    tecmd_delete = 2,
};

// One read of a set: the select with its named values, the table it fills
// (not owned) and the read options.
struct TYDO_DF_ReadCommand {
    QString SQL;
    QVariantMap Params;
    TYClass_Table* Table = nullptr;
    TReadTableContentOptions Options = 0;
};
using TYDO_DF_ReadCommandSet = QList<TYDO_DF_ReadCommand>;
