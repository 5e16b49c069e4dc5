// The number conversions as they were before the single-pass reader and the
// buffer-built writers, kept verbatim as the reference of the differential
// tests: every text and every value must give what these give.
#pragma once

#include <QString>
#include <QStringView>

namespace NumbersReference {

bool TryPointTextToDouble(QStringView text, double& value);
double StrToFloatPoint(QStringView Text);
bool IsFloatText(QStringView Text);
bool IsLocaleFloatText(QStringView Text, QChar DecimalSeparator);
// The strict reader's result; false where it raises.
bool StrToFloatStrict(const QString& Text, double& Value);
QString FloatToGeneralPointText(double Value, int Precision);
QString FloatToFixedPointText(double Value, int Decimals, int Precision);
QString FloatToStrExponentPoint(double Value);

}  // namespace NumbersReference
