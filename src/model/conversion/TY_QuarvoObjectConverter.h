// The object converter: carries one loaded object into a new object of
// another object type whose tables follow another layer-description schema.
// The converter is itself the destination object (a loaded object), so every
// table it fills is its own; the caller stores it like any new object. The
// table transformation maps fields and codes through the dictionaries of a
// private copy of a dictionary-code transformer.
#pragma once

#include "model/objects/TY_QuarvoObject.h"

#include <QStringList>

class IDictionaryLookup;
class TSEP3TreeConverter;
class TYClass_Database;
class TYClass_Record;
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

// Where the SEP3 conversion left its result.
enum TSEP3ConversionResult : quint8 { scrInConverter = 0, scrInSource = 1 };

// Where an erratum line of the tree converter goes: its field position in
// the SEP1 record (from the layer offset) and in the SEP3 record (-1 none).
struct TErratumDestDef {
    const char* Key;
    int FieldName_SEP1;
    int FieldName_SEP3;
};
inline constexpr TErratumDestDef ErratumDestDefs[] = {
    {"P:", 4, 9},  {"G:", 5, 10},  {"F:", 6, 11},  {"S:", 3, 8},  {"K:", 12, 17}, {"Z:", 7, 12},
    {"B:", 9, 14}, {"V:", 10, 15}, {"R:", 11, 16}, {"E:", 8, 13}, {"I:", 19, -1},
};

// The source schemas of the SEP3 conversion, by object-type descriptor.
enum class TSepFamily : quint8 { None, SEP1, SEP1OwnWell, SH, MVP, PORVIK, MOSN, SEP3 };
TSepFamily SepFamilyOf(const QString& AObjectType);

// A text list of code=value lines: the value of the first line whose name
// equals the code (case ignored); empty when none. Other lines are ignored.
QString CodeListValue(const QStringList& AList, const QString& ACode);
// The first row whose input code the value contains (case ignored); false
// when none matches.
struct TFeltCodeRow {
    const char* In;
    const char* Out;
};
bool FeltCodeContains(const TFeltCodeRow* ARows, int ACount, const QString& AValue, QString& AOut);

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

    // The schema conversions. Each changes the source's tables in memory
    // while it works and restores the layer texts it rewrote.
    // SEP1-like schemas into the standard SEP3 type; the answer says whether
    // the result lies in the converter or was completed inside the source.
    TSEP3ConversionResult CONVERT_SEPToSEP3(TYClass_QuarvoObject& SourceObject, QStringList& AnErrList,
                                            TLayerStatistic& AStatisticObj,
                                            const TYClass_ObjectConvertOptions* AObjectConvertOptions,
                                            const TYClass_SvzCodeTransformer* ASvzTransformer);
    // The groundwater notes of the source's layers into groundwater records;
    // the notes leave the source's "ZUSATZ" texts.
    void CONVERT_SEP1Groundwater(TYClass_QuarvoObject& SourceObject);
    // The master record of a layer version, in the converter's master table
    // or, with AInSource, in the source's own.
    void CONVERT_CreateLayerVersion(TYClass_QuarvoObject& SourceObject, int AVersion, bool AInSource);
    // Every source layer into the destination layer table; raises AVersion.
    // False when a cancel request ended the table early.
    bool CONVERT_SEP1Layers(TYClass_QuarvoObject& SourceObject, TYClass_Table& ASource,
                            TYClass_Table& ADestination, int ALayerOffset, bool AWithInterpretation,
                            QStringList& AErrList, int& AVersion);
    bool CONVERT_NeedsInterpretation(const TYClass_Table& ASource) const;

    void CONVERT_MOSN1ToMOSN2(TYClass_QuarvoObject& SourceObject);
    void CONVERT_SEPToMOSN2(TYClass_QuarvoObject& SourceObject,
                            const TYClass_ObjectConversion* AObjConversion);
    // One layer table into the layer version AVersion; its master record or null.
    TYClass_Record* CONVERT_CopyLayerVersion(TYClass_QuarvoObject& SourceObject,
                                             const QString& ATableDescriptor,
                                             const TYClass_ObjectConversion* AObjConversion, int& AVersion,
                                             int ASuffix);
    void CONVERT_SEPToCity(TYClass_QuarvoObject& SourceObject);
    void CONVERT_SEPToFELT(TYClass_QuarvoObject& SourceObject, const QStringList& APetroConvList,
                           const QStringList& AGeneseConvList, const QStringList& AStratConvList,
                           QStringList& AnErrList, TLayerStatistic& AStatisticObj);

private:
    QuarvoPtr<TYClass_DictCodeTransformer> FDictTransformer;

public:
    // Working data of one SEP3 conversion call.
    struct TSEP3Call;
    // The dictionaries the layer trees read (the program's registration by
    // default).
    void SetDictionaryLookup(const IDictionaryLookup* ALookup) { FLookup = ALookup; }

private:
    TSEP3Call* FCall = nullptr;
    const IDictionaryLookup* FLookup = nullptr;
    const IDictionaryLookup* DictionaryLookup() const;
    void CopyAndTransform(const TYClass_QuarvoObject& ASource, const QString& AFrom, const QString& ATo,
                          const QStringList* AChangeList = nullptr);
    void Sep1GeneralData(TYClass_QuarvoObject& ASource);
    void ShGeneralData(TYClass_QuarvoObject& ASource);
    void MvpGeneralData(TYClass_QuarvoObject& ASource);
    void Sep3WellConstruction(TYClass_QuarvoObject& ASource);
    void Sep3ReportBlock(QStringList& AnErrList) const;
    void Sep3SubLayerRecords(TSEP3TreeConverter& AConverter, TYClass_Table& ADestination,
                             TYClass_Record& AMain, int AVersion);
    void FeltLayers(TYClass_QuarvoObject& ASource, const QStringList& APetroConvList,
                    const QStringList& AGeneseConvList, const QStringList& AStratConvList,
                    QStringList& ALayerErrors, TLayerStatistic& AStatisticObj);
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
    // The source is the caller's loaded copy: a conversion changes its
    // tables in memory. An object that cannot be converted raises.
    virtual void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                               TYClass_QuarvoObject& ASource, QStringList& AnErrList) = 0;
};

// The runner of the converter's operations: tcvSah_Sep3 is the generic
// conversion (21734 without a conversion for the object's type); the other
// types call their schema conversion; tcvNoConversion does nothing.
class TQuarvoObjectConversionRunner : public IQuarvoObjectConversionRunner {
public:
    void ConvertObject(const TQuarvoConversionRun& ARun, TYClass_QuarvoObjectConverter& AConverter,
                       TYClass_QuarvoObject& ASource, QStringList& AnErrList) override;
};
