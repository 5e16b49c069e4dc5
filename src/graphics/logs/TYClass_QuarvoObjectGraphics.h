// The stateless service between a loaded location and the log columns: it
// reads the object's tables and fills what the caller owns. Every object
// frame group makes one at run time; the objects cache has one prepare each
// object loaded for a graphic.
#pragma once

#include "core/TSVO_TransOpt.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "data/tables/TYClass_FieldDef.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QString>
#include <QStringList>

class TLTO_CalculatedLocTypeVars;
class TSVO_ComponentPics;
class TSVO_DrawWellElements;
class TSVO_SamplePics;
class TSVO_WellPics;
class TYClass_Piezometers;
class TYClass_WellTableText;
class TYClass_WellText;
class TSVO_LayerPics;
class TYOG_SymbolLogPictures;
class TYClass_TableStructure;
class TSVO_LayerTexts;
class TSVO_SubLayerTexts;
class TYClass_Database;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;
class TYClass_WASKGeothermic;

class TYClass_QuarvoObjectGraphics : public TY_Quarvo, public IQuarvoObjectGraphicPreparation {
    QUARVO_CLASS(TYClass_QuarvoObjectGraphics, TY_Quarvo)

public:
    // The project fields, then the class data.
    void PrepareQuarvoObjectForGraphic(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                                       const QString& AUnitSystem) override;

    // The object's project as general-data fields "%Project_" + name for the
    // text macros. The definitions are added once per structure; the
    // project-manager table is only read, and what cannot be read of it is
    // left out silently.
    void GENDATA_AddProjectInfo(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database* ADatabase);
    // Lets the class data of each table compute what it needs for drawing.
    void CLASSDATA_PrepareForGraphic(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database* ADatabase,
                                     const QString& AUnitSystem);

    // ---- Layer texts ----
    // One text per layer of the data source (a layer table, DataTable when
    // given, or a ground description's borehole), appended to ResTxte; the
    // component sections between two "§" go to ResSubs when given, else
    // into the layer's text. With Auto false only layers that overlap
    // Von..Bis get a text. Errors of the translation propagate.
    void LAYERS_CalculateMacro(TYClass_QuarvoObject& AQuarvoObject, TYClass_Table* DataTable,
                               const QString& TabDesc, qint32 TranslationID, const QString& AUnitSystem,
                               double Von, double Bis, bool Auto, TSVO_TransOpts TransOpts,
                               const QString& Macro, double AngleFactor, TSVO_LayerTexts& ResTxte,
                               TSVO_SubLayerTexts* ResSubs);
    // The text of one layer record whose depths and variables are known.
    void LAYERS_CalculateRecordMacro(TYClass_QuarvoObject& AQuarvoObject, const TYClass_Table& Table,
                                     const TYClass_Record& GRecord, double HG, double LG,
                                     const QString& Macro, qint32 TranslationID, const QString& AUnitSystem,
                                     const TLTO_CalculatedLocTypeVars& CalcVars, TSVO_TransOpts TransOpts,
                                     TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs);
    // The text of one layer record with its component sections joined in;
    // empty when it gives none.
    QString LAYERS_CalculateRecordMacro(TYClass_QuarvoObject& AQuarvoObject, TFieldUnitType AFieldUnitType,
                                        const QString& AUnitSystem, const TYClass_Table& Table,
                                        const TYClass_Record& GRecord, const QString& Macro,
                                        qint32 TranslationID, TSVO_TransOpts TransOpts);

    // ---- Layer pictures and signs (TYClass_QuarvoObjectGraphics_Signs.cpp) ----
    // One picture per layer of the data source with its signs, consistency
    // references and components, at the levels ResDINPic's settings name;
    // true when at least one picture was made.
    bool LAYERS_CalculateMergedTablePictures(TYClass_QuarvoObject& AQuarvoObject, const QString& TabDesc,
                                             TSVO_LayerPics& ResDINPic);
    // The signs of one layer record at one code level; an empty sign when
    // the record has no constituents there.
    void LAYERS_CalculateRecordSign(TYClass_QuarvoObject& AQuarvoObject, const TYClass_Record& ARecord,
                                    const TYClass_TableStructure& AStructure, quint8 ATRCDrv, quint8 TextTrc,
                                    quint8 ALevel, TLayerSignType ASignType, TLayerSign& ASign,
                                    TConsistencyRefPair& AKonsistenz);

    // ---- Components and symbol logs (TYClass_QuarvoObjectGraphics_Components.cpp) ----
    // The layer components of the six component-log object types; false
    // without looking for any other type.
    bool LAYERS_ComponentsY1(TYClass_QuarvoObject& AQuarvoObject, const QString& TabDesc,
                             TSVO_ComponentPics& ResCOMPic);
    // Symbol and layer components by the graphic type of each record's code
    // in LayerTypeField.
    bool LAYERS_ComponentsVEKT_Z1(TYClass_QuarvoObject& AQuarvoObject, const QString& TabDesc,
                                  const QString& LayerTypeField, TSVO_ComponentPics& ResCOMPic);
    // Up to two symbols per layer from the codes of one symbol-log group;
    // with AUseComponentData the components get their own pictures and the
    // layer's picture is split around them.
    bool LAYERS_CalcSymbolLogPictures(TYClass_QuarvoObject& AQuarvoObject, const QString& ADataSourceDesc,
                                      quint8 ASymbolLogGroup, bool AUseComponentData,
                                      TYOG_SymbolLogPictures& ASymbolLogPictures, quint16 ASymbolLogTRC);
    // ---- Well construction (TYClass_QuarvoObjectGraphics_Wells.cpp) ----
    // Clears and fills everything the well column draws for the version.
    void WELL_CalcPictures(TYClass_QuarvoObject& AQuarvoObject, qint32 AWellVersion,
                           TSVO_DrawWellElements& ADrawWellElements,
                           const TYClass_Piezometers& APiezometersSettings, const TYClass_WellText& AWellText,
                           double AAngleFactor, const QString& AUnitSystem);
    // The measuring points of the pipe strings as filter pictures.
    bool WELL_CalcFILPics(TYClass_QuarvoObject& AQuarvoObject, qint32 AWellVersion, quint8 ATRCDrv,
                          TSVO_WellPics& ResFILPics);
    // Sets the text's macro to the object type's default for its table.
    void WELL_CreateDefaultTranslations(TYClass_QuarvoObject& AQuarvoObject, quint8 ATRCDrv,
                                        TYClass_WellTableText& AText);
    // ---- Samples and data sequences (TYClass_QuarvoObjectGraphics_Samples.cpp) ----
    // The selected samples as pictures: -2 without sample structure, begin
    // or end field or selected sample; else 0 when ResPRBPic holds a
    // picture, -1 when it holds none.
    qint32 SAMPLES_CalculatePictures(TYClass_QuarvoObject& AQuarvoObject, quint8 ATRCDrv, quint8 TRCTx,
                                     const QString& AUnitSystem, double Von, double Bis, double Angle,
                                     bool Auto, const QString& SymbolField, const QString& Macro,
                                     const QString& PBArten, const QString& PBArtenField, bool PBArtenAsExcl,
                                     const QString& OptionalSelection, TSVO_SamplePics& ResPRBPic,
                                     const QString& SampleBegField, const QString& SampleEndField);
    // Loads the stored data sequence of that name (empty: all) into the
    // object's temporary tables, each blob once; a read error propagates
    // with the sequences read before marked loaded.
    void DATASEQ_CheckLoadData(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database& ADatabase,
                               bool AddToDataTable, const QString& AUnitSystem, const QString& AName);
    void DATASEQ_CheckLoadData(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database& ADatabase,
                               bool AddToDataTable, const QString& AUnitSystem, const QStringList& ANames);
    // Depth-value points (field 0 depth, field 1 value) into the caller's table.
    void DATASEQ_CreateFromSamples(TYClass_QuarvoObject& AQuarvoObject, const QString& AGraphicParamName,
                                   const QStringList& AINVIDList, quint8 APointMode,
                                   TYClass_Table& ADestTable);
    void DATASEQ_CreateFromGenData(TYClass_QuarvoObject& AQuarvoObject, const QString& GraphicParamName,
                                   TYClass_Table& FinalParamValues);
    void DATASEQ_CreateFromLayers(TYClass_QuarvoObject& AQuarvoObject, const QString& GraphicParamName,
                                  TYClass_Table& FinalParamValues);

    // ---- Geothermal portal (TYClass_QuarvoObjectGraphics_Geothermic.cpp) ----
    // Fills the run-time object for a geothermal layout: the search point
    // in its general data, the locations found around it ("%SEARCHRESULT",
    // nearest first, those that contributed) and the mean conductivity per
    // depth interval ("%GEOTHERMICLOG"). The search table and its fields
    // must be those of the location structure, the extra condition only
    // comparisons of its fields; else 6931 or 6927 and nothing is read.
    // Only locations of projects in the database's project list count.
    // Database errors propagate.
    void WASK_CalculateGeothermic_PrepareForGraphic(TYClass_QuarvoObject& AQuarvoObject,
                                                    TYClass_Database& ADatabase,
                                                    const TYClass_WASKGeothermic& WASKGeothermic);
};

// Registers the class, installs it as the objects cache's preparation and
// as the factory of the groups' run-time service (called at program start).
void InstallQuarvoObjectGraphics();
