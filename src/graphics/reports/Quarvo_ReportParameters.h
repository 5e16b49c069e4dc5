// Where the calculated report definitions get their measurement parameters
// from: the graphic element that owns the report lists the fields of a data
// type or of a measurement program and gives a parameter's display name.
// An owner may answer through IQuarvoReportParameterLister (the report
// element does, and the tests do); otherwise the nearest graphic element
// above answers through its own operations.
#pragma once

#include <QString>
#include <QStringList>

class TY_Quarvo;

class IQuarvoReportParameterLister {
public:
    static constexpr const char* IID = "6C1E4F0B-5A0C-4E55-9B0E-2F7A61D3C9A4";
    virtual ~IQuarvoReportParameterLister() = default;
    // The field names of a data type: with a programme name those of the
    // programme, else those of the data type (numeric ones only with
    // ANumberFieldsOnly). Cleared first.
    virtual void GetMesProgramFieldNames(const QString& ADataType, const QString& AMesProgram,
                                         bool ANumberFieldsOnly, QStringList& AStrings) const = 0;
    // The display name of "<data type>:<parameter>".
    virtual QString GetMesParamUIName(const QString& AParameter) const = 0;
};

// The nearest object above AFrom that lists parameters; false (AStrings
// empty) without one.
bool ListReportParameters(const TY_Quarvo& AFrom, const QString& ADataType, const QString& AMesProgram,
                          bool ANumberFieldsOnly, QStringList& AStrings);
// The display name the nearest lister above gives; the stored name without one.
QString ReportParameterUIName(const TY_Quarvo& AFrom, const QString& AParameter);
