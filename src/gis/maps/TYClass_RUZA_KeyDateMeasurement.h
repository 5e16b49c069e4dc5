// The values of one measurement parameter nearest a key date: for every
// measuring point of the map's database with a value within the tolerance
// of days around the date, the nearest value (fewest days away, then the
// earlier date, then the earlier time) placed at its location's
// coordinates, as the point layer "PreviewLayer" labelled with the
// location's name, the date and the value.
//
// One portable statement per table with the dates as bound values serves
// every database system; the nearest value is chosen here, not by the
// server (the older per-system statements ranked by date_part of an age,
// which is no day distance: a month and a day away counted as one day).
// The statements run on the user-interface thread: a database connection
// belongs to the thread that opened it.
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <QDate>

class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_Table;

#define TYClass_RUZA_KeyDateMeasurement_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyDateTime, TDateTime, ReferenceDate, SetReferenceDate, "ReferenceDate")            \
    X(VALUE, 2, TY_PropertyInt32, Int32, Tolerance, SetTolerance, "Tolerance")                               \
    X(VALUE, 3, TY_PropertyString, String, ParameterName, SetParameterName, "ParameterName")

class TYClass_RUZA_KeyDateMeasurement : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_KeyDateMeasurement, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_KeyDateMeasurement)
public:
    static inline const QString PreviewLayerName = QStringLiteral("PreviewLayer");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;

    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;
    // The error of the last run, else 10306 with the values found and the
    // measuring points that had a value within the tolerance.
    void GetFinishedMessage(QString& AText) override;

    // "DD.MM.YYYY" of the key date.
    QString KeyDateText() const;
    // The data type's descriptor and the field of ParameterName (before
    // and after the first ":"; both empty without one).
    QString DataTypeDescriptor() const;
    QString FieldName() const;
    // "<descriptor>:<field>" of every numeric parameter of the database's
    // data types of the small data model, in the description's order: the
    // choices of the parameter.
    QStringList NumericParameterNames() const;
    TYClass_Table* ResultTable() const { return FResultTable.get(); }
    TGisVectorLayer* Result() const;
    // The database to read (the parent map's unless one is set).
    TYClass_Database* Database() const;
    void SetDatabase(TYClass_Database* Value) { FDatabase = Value; }

private:
    TYClass_MeasurementDataType* FindDataType() const;
    void ReadValues(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& AType,
                    TGisVectorLayer& ALayer);

    QuarvoPtr<TYClass_Table> FResultTable;
    QString FExceptionMessage;
    TYClass_Database* FDatabase = nullptr;
    int FCandidates = 0;
};
