// The geotechnical configuration: one global tree saying what the external
// analysis program computes and how the program asks for it (analysis
// definitions, foundation classes and types, every input property, the
// geotechnical unit systems, the ground types and ground behaviours). It is
// loaded once at start-up from the CONFIG folder's "MorvelConfig.set"; a
// missing file is a valid, empty configuration. Ground masses, foundations
// and executions refer into it by GUID.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <memory>

class TYClass_MorvelO_Foundation;
class TYClass_DictionaryRegistration;

inline const QString MorvelConfigStreamID = QStringLiteral("QUARVO-MORVELCONFIG");
inline const QString MorvelGroundTypeDescriptor = QStringLiteral("$GEGTYPE");
inline const QString MorvelGroundBehaviourDescriptor = QStringLiteral("$GEGBEHA");

#define TYClass_Morvel_Config_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_InputProperties, 2, InputProperties, "InputProperties")                           \
    X(CHILD_AT, 3, TYClass_Morvel_Analyses, 6, Morvel_Analyses, "Morvel_Analyses")                           \
    X(CHILD_AT, 4, TYClass_Dictionary, 3, DictionaryGroundType, "DictionaryGroundType")                      \
    X(CHILD_AT, 5, TYClass_Morvel_FoundationClasses, 5, Morvel_FoundationClasses,                            \
      "Morvel_FoundationClasses")                                                                            \
    X(CHILD_AT, 6, TYClass_Morvel_UnitConfig, 1, Morvel_UnitConfig, "Morvel_UnitConfig")                     \
    X(VALUE, 7, TY_PropertyString, String, ConfigFileVersion, SetConfigFileVersion, "ConfigFileVersion")     \
    X(CHILD_AT, 8, TYClass_Dictionary, 4, DictionaryGroundBehaviour, "DictionaryGroundBehaviour")

class TYClass_Morvel_Config : public TY_Quarvo, public IQuarvoStream, public IQuarvoUnitSystemSettings {
    QUARVO_CLASS(TYClass_Morvel_Config, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Config)
    void InitProperties() override;
    void InitRuntime() override;
    // The code lists' descriptions, then the predefined foundations.
    void AfterCreateOrLoad() override;
    // 4959 "Geotechnical calculations".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The header must be "QUARVO-MORVELCONFIG" (else 4356, nothing loaded);
    // a file version below 3 keeps its texts in 8 bits.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // The file named by the system configuration, then the default unit
    // system by the ini's name (ignoring case). A missing file leaves the
    // configuration empty.
    void LoadConfigFile();
    // LoadConfigFile with the file and the ini's unit-system name given.
    void LoadConfigFile(const QString& FileName, const QString& DefaultUnitSystemName);
    void PrepareUnitFieldDef();
    // The two code lists, as copies, into the dictionary registration under
    // "$GEGTYPE" and "$GEGBEHA" (each replacing one loaded before).
    void PrepareDictionaries(TYClass_DictionaryRegistration* Registration);
    void PrepareDictionaries();

    QString UnitSystemName(const QString& UnitSystemGUID) const;
    bool HasUnitSystem(const QString& AGUID) const override;
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) override;
    void RemoveUnitSystem(const QString& AGUID) override;

    // The analysis definition with that GUID, or null.
    TYClass_Morvel_Analyse* FindAnalyse(const QString& AnalyseGUID) const;
    TYClass_Morvel_FoundationType* FindFoundationType(const QString& FoundationTypeGUID) const;

    // New ground masses (and foundations whose template asks) take it.
    QString DefaultUnitSystemGUID = MorvelGUID::DefaultUnitSystem;
    // The foundation a new foundation object starts as a copy of (owned).
    TYClass_MorvelO_Foundation* FoundationTemplate() const { return FFoundationTemplate.get(); }
    // What the input properties and values ask of the configuration.
    const IQuarvoMorvelConfigLookup& Lookup() const { return *FLookup; }

private:
    QuarvoPtr<TYClass_MorvelO_Foundation> FFoundationTemplate;
    std::unique_ptr<TQuarvoMorvelConfigLookup> FLookup;
};

// The program's configuration, or null (not owned). Installing one also
// installs it as the input properties' lookup; null removes both.
TYClass_Morvel_Config* QuarvoMorvelConfig();
void SetQuarvoMorvelConfig(TYClass_Morvel_Config* Config);
// The configuration an object of the geotechnical model answers to: the one
// it lies in, else the installed one (may be null).
TYClass_Morvel_Config* MorvelConfigOf(const TY_Quarvo* Object);

// Creates, loads and installs the global configuration (LoadConfigFile,
// PrepareUnitFieldDef, PrepareDictionaries, in this order), and registers it
// for the unit-system hooks; FreeQuarvoMorvelConfig undoes it.
void CreateQuarvoMorvelConfig();
void FreeQuarvoMorvelConfig();
