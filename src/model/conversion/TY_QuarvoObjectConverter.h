// The object converter: carries one loaded object into a new object of
// another object type whose tables follow another layer-description schema.
// The converter is itself the destination object (a loaded object), so every
// table it fills is its own; the caller stores it like any new object. The
// table transformation maps fields and codes through the dictionaries of a
// private copy of a dictionary-code transformer.
#pragma once

#include "model/objects/TY_QuarvoObject.h"

#include <QStringList>

class TYClass_Database;
class TYClass_DictCodeTransformer;
class TYClass_ObjectConversion;
class TYClass_ObjectConvertOptions;
class TYClass_SvzCodeTransformer;
class TYClass_Table;
class TLayerStatistic;

// The conversions the object transfer offers (stored as a byte).
enum TConversionType : quint8 {
    tcvNoConversion = 0,
    tcvSep1_Sep3 = 1,
    tcvMvp_Sep3 = 2,
    tcvWolt_Sep3 = 3,
    tcvSah_Sep3 = 4,
    tcvSep1_Felt = 5,
    tcvSep1_Mosn2 = 6,
    tcvSep1_City = 7,
};

class TYClass_QuarvoObjectConverter : public TYClass_QuarvoObject {
    QUARVO_CLASS(TYClass_QuarvoObjectConverter, TYClass_QuarvoObject)
    void InitRuntime() override;
    void DoneRuntime() override;

    // A converter as an object of the destination database (the parent is
    // only recorded); the caller then initialises it as a new object.
    static QuarvoPtr<TYClass_QuarvoObjectConverter> Database_Create(TYClass_Database* AParentDatabase);

    // Set by the general-data steps of the schema conversions; shown in
    // progress and error reports.
    QString FSep3ShortName;
    QString FSep3LocName;

    // Frees the private transformer; with ATransformer, takes a deep copy
    // of it (later changes to ATransformer do not reach the converter).
    void CONVERT_InitTransformer(const TYClass_DictCodeTransformer* ATransformer);
    const TYClass_DictCodeTransformer* DictTransformer() const { return FDictTransformer.get(); }
    // Source record i into destination record i, dictionary by dictionary;
    // nothing without a private transformer, source records or destination.
    void CONVERT_TransformTable(const TYClass_Table* ASource, TYClass_Table* ADestination,
                                bool AOnlyQualified);
    // The generic conversion: general data, same-named tables, then tables by type.
    void CONVERT_ObjectConvert(const TYClass_QuarvoObject& SourceObject,
                               const TYClass_ObjectConversion& AObjConversion);

    // The schema conversions. Not available in this version: each raises 21733
    // naming itself, and the converter is left as it was.
    void CONVERT_SEPToSEP3(const TYClass_QuarvoObject& SourceObject, QStringList& AnErrList,
                           TLayerStatistic& AStatisticObj,
                           const TYClass_ObjectConvertOptions* AObjectConvertOptions,
                           const TYClass_SvzCodeTransformer* ASvzTransformer);
    void CONVERT_MOSN1ToMOSN2(const TYClass_QuarvoObject& SourceObject);
    void CONVERT_SEPToMOSN2(const TYClass_QuarvoObject& SourceObject,
                            const TYClass_ObjectConversion* AObjConversion);
    void CONVERT_SEPToCity(const TYClass_QuarvoObject& SourceObject);
    void CONVERT_SEPToFELT(const TYClass_QuarvoObject& SourceObject, const QStringList& APetroConvList,
                           const QStringList& AGeneseConvList, const QStringList& AStratConvList,
                           QStringList& AnErrList, TLayerStatistic& AStatisticObj);

private:
    QuarvoPtr<TYClass_DictCodeTransformer> FDictTransformer;
};

// What a run of the object transfer hands to the conversion of one object.
struct TQuarvoConversionRun {
    TConversionType ConversionType = tcvNoConversion;
    // The conversion found for the source object's type; may be null.
    const TYClass_ObjectConversion* ObjectConversion = nullptr;
    TLayerStatistic* Statistic = nullptr;  // the run's statistics (not owned)
    // The FELT conversion's lists: petrography, genesis, stratigraphy.
    QStringList PetroConvList, GeneseConvList, StratConvList;
};

// The conversion of one object that the object transfer calls, so that the
// transfer does not depend on which schema conversions exist.
class IQuarvoObjectConversionRunner {
public:
    virtual ~IQuarvoObjectConversionRunner() = default;
    // Fills the converter from the source as the run's conversion type says;
    // report lines (the layers not converted cleanly) go to AnErrList.
    virtual void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                               const TYClass_QuarvoObject& ASource, QStringList& AnErrList) = 0;
};

// The runner of the converter's operations: tcvSah_Sep3 is the generic
// conversion (21734 without a conversion for the object's type); the other
// types call their schema conversion; tcvNoConversion does nothing.
class TQuarvoObjectConversionRunner : public IQuarvoObjectConversionRunner {
public:
    void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                       const TYClass_QuarvoObject& ASource, QStringList& AnErrList) override;
};
