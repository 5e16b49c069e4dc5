// What the build steps of the imports share: the conversion of source values
// into the kind of their target field, the comparison of values, the search
// values of dates, the transfer of a row into an import record and the
// undoing of the preview's structure.
#pragma once

#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <QStringList>

class TAffineConstant;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_MeasurementDataType;
class TYClass_QuarvoObject;
struct TYMesImportRun;
class TYClass_Record;
class TYClass_Table;
class TYClass_YMesImport;
class TYDOUnitOfWork;

struct TYMesImportConvertedValue {
    QString Value;
    // The value cannot be imported as it stands (Message says why).
    bool Invalid = false;
    QString Message;
    // Below the detection limit: the value is the negated bound and its
    // extension gets the sign "<".
    bool BelowDetectionLimit = false;
};

// Converts the text of a source value by the kind of its target field:
// texts (SMPTIME its first five characters; cut to the field length when
// asked), numbers (decimal comma or point; "n.t." and "n.d." of every
// language become -88 and -99; "<x" becomes -x, converted first and negated
// after; the no-data codes are converted only where the field allows
// negative values; a number written with "."), dates of the source's pattern
// as "DD.MM.YYYY" (with the time for time stamps), memos.
class TYMesImportValueConverter {
public:
    explicit TYMesImportValueConverter(const QString& ADateFormat);
    TYMesImportConvertedValue Convert(const QString& AValue, const TYClass_FieldDef& ATarget,
                                      const TYClass_FieldDef* ASource, const TAffineConstant* AConverter,
                                      bool ACutText, bool AIsSMPTIME) const;

private:
    void ConvertNumber(const QString& AValue, const TYClass_FieldDef& ATarget,
                       const TAffineConstant* AConverter, TYMesImportConvertedValue& AResult) const;
    QString FDatePattern;
    QStringList FNotTested;
    QStringList FNotDetected;
};

// Numbers as numbers, dates as dates, anything else exactly.
bool YMesImportSameValue(const QString& A, const QString& B, TQuarvoFieldType AType);
// The search form of a date: a time stamp as it reads back; else the day as
// eight digits (year, month, day), with AWithTime a blank and "hh:mm"
// (midnight for no time).
QString YMesImportDateSearchValue(const QString& ADMYDate, const QString& ATime, bool ATimeStamp,
                                  bool AWithTime);
// The linked values of the source row into the import record, by its state:
// a record to update keeps what it has unless the update type replaces, and
// every value that differs says so in its update state.
void YMesImportTransferValues(TYClass_YMesImport& AJob, const TYMesImportValueConverter& AConverter,
                              const TYClass_Table& ASource, const TYClass_Record& ARow,
                              TYClass_Record& AImport, bool AWithExtensions);
// Per source column its target field in the import table and conversion;
// each linked field's value counter 1, every other 0. Whether a column is
// linked.
bool YMesImportPrepareDestinations(TYClass_YMesImport& AJob, const TYClass_Table& ASource,
                                   TYClass_Table& AImport);
// The time field under its name, date fields of the target with their types
// again, the state columns removed.
void YMesImportUndoPreviewStructure(TYClass_YMesImport& AJob, const TYClass_FieldDefs* ATargetFields);
// "Data import completed." or, after a cancel, "Data import cancelled." and
// the line that nothing was kept.
void YMesImportProtocolEnd(TYClass_YMesImport& AJob, bool ACancelled);
double YMesImportNowStamp(const TYClass_YMesImport& AJob);
// The progress window's step text 3293 for the next record; whether the
// user cancelled.
bool YMesImportRecordStepCancelled(int& AStep, int ATotal);
// Ends the execution's unit of work (rolled back after a cancel, else
// committed) and the protocol; whether the execution ran to its end.
bool YMesImportFinishExecution(TYClass_YMesImport& AJob, TYDOUnitOfWork& AWork, bool ACancelled);

// The object of an INVID (project and object number in its first ten
// characters), loaded once into the run's cache with its general data and
// its measuring-point and sample tables; null without one.
TYClass_QuarvoObject* YMesImportObjectOfINVID(TYMesImportRun& ARun, const QString& AINVID);

// Sample mode (TYClass_YMesImport_Samples.cpp).
void YMesImportCheckExistingSamples(TYClass_YMesImport& AJob);
// False when cancelled.
bool YMesImportExecuteSamples(TYClass_YMesImport& AJob, TYClass_MeasurementDataType& ADataType,
                              const TYClass_Table* ASourceTable);
