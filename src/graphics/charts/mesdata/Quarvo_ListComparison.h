// The table of a list-comparison report: the measured values of the
// comparison's parameters against the limits of a stored comparison list,
// with the limit, the percentage of it, the factor and the threshold of
// each value shown. The report definition reaches it through
// IListComparison, so that the report element can hand its own classes.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

#include <functional>

enum TListCmpViewOpt : quint8 { lcmpAll = 0, lcmpExceeding_only = 1 };
enum TListCmpNILOpt : quint8 { lcmpDisplayNILParam = 0, lcmpNoDisplayNILParam = 1 };

// One parameter of a comparison: "<data type>:<field>", its sensitivity in
// percent, what it shows, and at run time the limit of the list loaded last
// (-1: no limit), its unit and decimals.
struct TListComparisonParam {
    QString ParameterName;
    quint8 Sensitivity = 100;
    TListCmpViewOpt ViewOptListParam = lcmpAll;
    TListCmpNILOpt ViewOptNILParam = lcmpDisplayNILParam;
    double ListValue = -1;
    QString ListValueUnit;
    qint32 ListDecimals = 0;
};

class IListComparison {
public:
    virtual ~IListComparison() = default;
    virtual QString DataType() const = 0;
    virtual QString ListGroup() const = 0;
    virtual QString Listname() const = 0;
    virtual int ParamCount() const = 0;
    virtual TListComparisonParam& Param(int AIndex) = 0;
};

// Converts a value between two unit symbols; false when they do not convert.
using TUnitConverter = std::function<bool(const QString& AFrom, const QString& ATo, double& AValue)>;
// The program's unit system.
bool ConvertWithProgramUnits(const QString& AFrom, const QString& ATo, double& AValue);

// The comparison fields appended after the source's fields and the three
// sample fields, in this order.
enum TListComparisonColumn : int {
    lcc_ParamLong = 0,
    lcc_ParamShort = 1,
    lcc_ListUnit = 2,
    lcc_ListValue = 3,
    lcc_MesValue = 4,
    lcc_Percent = 5,
    lcc_Factor = 6,
    lcc_ListValueSens = 7,
    lcc_Sensitivity = 8,
    lcc_OrgValue = 9,
    lcc_OrgUnit = 10,
};

// One result field of the comparison table: name, type letter (C text, N
// number), length, decimals, display format and caption resource. The
// report definition lists the same fields for the column macros.
struct TLVCalcField {
    const char* Name;
    const char* Type;
    quint8 Length;
    quint8 Decimals;
    const char* Format;
    quint32 Caption;
};
inline constexpr int kListComparisonCalcFieldCount = 11;
// The fields in the order of TListComparisonColumn.
extern const TLVCalcField kListComparisonCalcFields[kListComparisonCalcFieldCount];

// Adds the fields and the rows of the shown values to AResultTable. Every
// parameter's limit is reset before the list is loaded, so that a switched
// list never compares with the limits of the one before. The index of the
// first comparison field; -1 when nothing was added.
int CalcLV(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
           IListComparison& AComparison, TYClass_Table& AResultTable,
           const TUnitConverter& AConvert = ConvertWithProgramUnits);
