// Soil-sample classification after NEN 5104 from the measured fractions and
// the descriptive fields of one sample record, without a table: the query
// method reads a record into a NenSample, classifies it and writes the
// NenResult back.
#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

// The inputs of one sample. Numbers are reals: a fraction stored as 12.5 or
// "8.0" is classified as stored, not read as 0.
struct NenSample {
    double P002 = 0;
    double P063 = 0;
    double P2 = 0;
    double P63 = 0;
    double P200 = 0;
    double PERCZAND = 0;
    double PORGSTOF = 0;
    double D50 = 0;
    double VPZK = 0;
    double KLEI_LEEML = 0;
    double PERCGRIND = 0;
    double COMPACTHEI = 0;
    double VERWGRAAD = 0;
    QString VVASTHEID;   // right-trimmed, upper case
    QString VVERWERING;  // right-trimmed, upper case
    QChar VZK = QLatin1Char(' ');
    QString GRADATIE;  // as stored
    std::optional<double> K_WAARDE;
    QString LMPK;   // right-trimmed, upper case
    QString PBHSY;  // right-trimmed, upper case
};

struct NenResult {
    int Group = 0;  // 0: nothing classified, GROEP keeps its value
    QString GRSOORT, TOEVOEG, BIJMENG, KODE;
    QString TOEVMEDIAA, TOEVGRADAT, TOEVCOMPAC, TOEVHUMUS, TOEVVERWER, TOEVKLEILA, TOEVVERH, TOEVKWAAR,
        TOEVLMPK, TOEVGRIND;
};

namespace NenClassifier {

// The value of a field by name; nullopt when the record's structure lacks it.
using FieldReader = std::function<std::optional<QString>(const QString& FieldName)>;

// The sample of a record. A number field that is empty or missing reads as
// 0; one that holds text that is no number is not read as 0: the result is
// false and BadField names it, so the record is reported, not classified.
bool ReadSample(const FieldReader& Read, NenSample& Sample, QString& BadField);

NenResult Classify(const NenSample& Sample);

}  // namespace NenClassifier
