#include "ui/conversion/DLG_ShowDataTypeDiffs.h"

#include "model/objects/access/TY_DBData_Object.h"

#include <QStringList>

TDataTypeDiffCounts CountDataTypeDiffs(const TYClass_MeasurementDataTypeDiffs& ADiffs)
{
    TDataTypeDiffCounts counts;
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const quint8 type = quint8(ADiffs.Diff(i)->DataTypeDiffType());
        if (type < counts.Counts.size()) ++counts.Counts[type];
    }
    return counts;
}

qint32 DataTypeDiffImage(TMeasurementDataTypeDiffType AType)
{
    switch (AType) {
    case measdtdt_DataTypeMissing: return 122;
    case measdtdt_ParameterMissing: return 110;
    case measdtdt_ParameterUnitDiff: return 93;
    case measdtdt_ParameterLongNameDiff: return 420;
    }
    return -1;
}

quint32 ApplyDataTypeDiffChoices(const TDataTypeDiffCounts& ACounts, quint32 AOptions, bool AAddDataTypes,
                                 bool AAddParameters, bool ASkipEmptyDataTypes, bool& ADataLost)
{
    ADataLost = false;
    const quint32 types = AddObjectOption(MeasurementOption_AddMissingDataTypes);
    const quint32 parameters = AddObjectOption(MeasurementOption_AddMissingMesParameters);
    if (ACounts.Missing() == 0 || AAddDataTypes) {
        AOptions |= types;
    } else {
        AOptions &= ~types;
        ADataLost = true;
    }
    if (ACounts.MissingParameters() == 0 || AAddParameters) {
        AOptions |= parameters;
    } else {
        AOptions &= ~parameters;
        ADataLost = true;
    }
    if (ASkipEmptyDataTypes) AOptions |= AddObjectOption(MeasurementOption_SkipEmptyDataTypes);
    return AOptions;
}

QChar DataTypeDiffsListSeparator(QChar ADecimalSeparator)
{
    return ADecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

QString CsvField(const QString& AText, QChar ASeparator)
{
    if (!AText.contains(ASeparator) && !AText.contains(QLatin1Char('"')) &&
        !AText.contains(QLatin1Char('\n')) && !AText.contains(QLatin1Char('\r')))
        return AText;
    QString quoted = AText;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString DataTypeDiffsCsv(const TYClass_MeasurementDataTypeDiffs& ADiffs, QChar ASeparator)
{
    QString out;
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const TYClass_MeasurementDataTypeDiff* d = ADiffs.Diff(i);
        out += QStringList{CsvField(d->DiffDescription(), ASeparator),
                           CsvField(d->SourceParameterName(), ASeparator),
                           CsvField(d->DataTypeName(), ASeparator)}
                   .join(ASeparator);
        out += QStringLiteral("\r\n");
    }
    return out;
}
