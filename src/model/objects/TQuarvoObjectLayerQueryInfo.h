// What a layer-query run knows of the object it runs over, and how it asks
// the object for the value of a dollar variable on a layer record. The
// object answers it (SVQ_GetLayerQueryInfo) and the layer queries, which
// come after the objects, take it.
#pragma once

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <functional>

class TYClass_Record;
class TYClass_TableStructure;
class TLTO_CalculatedLocTypeVars;

// Evaluates one dollar variable on a layer record (the object subsystem
// supplies it): the text value, and the variable's field type in CalcVarType.
// The run asks with TransOpts to_WithOutReformat: the value as stored, so
// that a number reads as one.
using TOnTranslateRecordData =
    std::function<QString(const QString& TextMacro, int TranslateLanguage, const QString& AUnitSystem,
                          const TYClass_Record* TranslateRecord, const TYClass_TableStructure* TableStructure,
                          const TLTO_CalculatedLocTypeVars& TheValueList, TQuarvoFieldType& CalcVarType,
                          const QString& AnInvid, TSVO_TransOpts TransOpts)>;

// What the run knows of the object.
struct TQuarvoObjectLayerQueryInfo {
    qint32 ObjectID = 0;
    QString ObjectDescriptor;
    double GroundWaterLevel = 0;
    bool HasGroundWaterLevel = false;
    double BoreholeElevation = 0;
    TOnTranslateRecordData OnTranslateRecordData;
};
