/*
 * Builds the shipped geotechnical configuration as an object tree in memory.
 * BuildQuarvoDefaultMorvelConfig creates the root, fills in units, properties, dictionaries and
 * foundation types, then adds two analyses through AddAnalysis, which calls FillNorm for each
 * norm. The parts refer to one another by GUID text, and the ground behaviours by a dictionary
 * code. Nothing here checks that a referenced GUID or code exists, so a new reference needs its
 * matching entry added too.
 */
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"

#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_Morvel_Config.h"

namespace {

struct TDefaultUnitRow {
    const char* GUID;
    const char* Name;
    const char* Symbol;
};
// The SI units of the shipped properties.
constexpr TDefaultUnitRow kUnits[] = {
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E01}", "Metre", "m"},
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E02}", "Kilonewton", "kN"},
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E03}", "Kilopascal", "kPa"},
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E04}", "Kilonewton per cubic metre", "kN/m\u00B3"},
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E05}", "Degree", "\u00B0"},
    {"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0E06}", "Megapascal", "MPa"},
};
// Each member is an index into kUnits, so both must keep the same order: u_kPa is 2 and picks the
// Kilopascal row. A row inserted without its member would silently shift the units of the
// properties after it.
enum TDefaultUnit { u_m, u_kN, u_kPa, u_kNm3, u_deg, u_MPa };

QString UnitGUID(TDefaultUnit Unit)
{
    return QString::fromLatin1(kUnits[Unit].GUID);
}

// Default, Min and Max are plain numbers in the given Unit, with no conversion: UnitWeight starts
// at 19 kN/m³ with the bounds 5 and 30. Decimals is narrowed to one byte, so it must stay within 0
// to 255.
void AddNumeric(TYClass_InputProperties& Properties, const QString& GUID, const char* Macro,
                const char* Description, const char* XMLName, TDefaultUnit Unit, int Decimals, double Default,
                double Min, double Max)
{
    TYClass_InputProperty* p = Properties.AddProperty();
    p->SetPropertyGUID(GUID);
    p->SetMacroName(QString::fromUtf8(Macro));
    p->SetDescription(QString::fromUtf8(Description));
    p->SetXMLName(QString::fromUtf8(XMLName));
    p->SetPropertyType(iptp_numeric);
    TYClass_InputPropertyNumeric* n = p->NumericDefinitions();
    n->SetPropertyUnitGUID(UnitGUID(Unit));
    n->SetDecimals(quint8(Decimals));
    n->SetDefaultValue(Default);
    n->SetMinValue(Min);
    n->SetMaxValue(Max);
    n->SetAllowInputTypeConstant(true);
    n->SetAllowInputTypeList(true);
    n->SetAllowInputTypeIncrement(true);
    // The text definition's code list is named after the property's GUID,
    // which the property got only after it was created.
    p->AfterCreateOrLoad();
}

// Appends one reference per GUID in the order given. It neither clears the list nor looks for
// duplicates, so a second call on the same list adds to the first.
void Refer(TYClass_InputPropertyRefs* Refs, std::initializer_list<QString> GUIDs)
{
    for (const QString& guid : GUIDs)
        Refs->AddRef()->SetGUID(guid);
}

// A norm of one of the two analyses: the behaviours with their unit
// properties, the three foundation types with theirs.
void FillNorm(TYClass_Morvel_Analyse_Norm& Norm, bool Settlement)
{
    using namespace MorvelDefault;
    TYClass_Morvel_Analyse_GM_GBehaviours* behaviours = Norm.GroundModel()->GroundBehaviours();
    TYClass_Morvel_Analyse_GM_GBehaviour* drained = behaviours->AddBehaviour();
    // The codes "f" and "c" must equal the ones entered in the ground behaviour dictionary below.
    // The display order is separate from the code order: drained comes first here although "c"
    // sorts before "f".
    drained->SetGBehaviourCode(QStringLiteral("f"));
    drained->SetDisplayOrder(1);
    TYClass_Morvel_Analyse_GM_GBehaviour* undrained = behaviours->AddBehaviour();
    undrained->SetGBehaviourCode(QStringLiteral("c"));
    undrained->SetDisplayOrder(2);
    // Settlement works with stiffness, so both behaviours get the same three properties. Bearing
    // resistance works with strength, which differs: friction angle and cohesion when drained, the
    // undrained strength alone when undrained.
    if (Settlement) {
        Refer(drained->InputPropertyRefs(), {UnitWeight, BuoyantUnitWeight, ConstrainedModulus});
        Refer(undrained->InputPropertyRefs(), {UnitWeight, BuoyantUnitWeight, ConstrainedModulus});
    } else {
        Refer(drained->InputPropertyRefs(), {Phi, Cohesion, UnitWeight, BuoyantUnitWeight});
        Refer(undrained->InputPropertyRefs(), {UndrainedStrength, UnitWeight, BuoyantUnitWeight});
    }
    TYClass_Morvel_Analyse_FD* types = Norm.Foundations();
    for (const QString& type : {Strip, Rectangular, Circular}) {
        TYClass_Morvel_Analyse_FD_Type* t = types->AddType();
        t->SetFoundationTypeGUID(type);
        // Only the rectangle has a Length; strip and circle get by with Width, which holds the
        // diameter for a circle.
        if (type == Rectangular)
            Refer(t->FoundationPropertyRefs(), {Width, Length, Depth, Load});
        else
            Refer(t->FoundationPropertyRefs(), {Width, Depth, Load});
    }
}

void AddAnalysis(TYClass_Morvel_Analyses& Analyses, const QString& GUID, const char* Name,
                 const char* XMLName, const QString& ModelGUID, const QString& Characteristic,
                 const QString& DA2, bool Settlement)
{
    TYClass_Morvel_Analyse* a = Analyses.AddAnalyse();
    a->SetGUID(GUID);
    a->SetName(QString::fromUtf8(Name));
    a->SetXMLName(QString::fromUtf8(XMLName));
    a->SetExecuteApplication(QStringLiteral("$%QUARVOROOT$/quarvo-geotech-kernel"));
    a->SetExecuteApplicationVersion(QStringLiteral("1.0"));
    a->SetDefaultUserName(QString::fromUtf8(Name));
    TYClass_Morvel_Analyse_Model* model = a->Models()->AddModel();
    model->SetGUID(ModelGUID);
    model->SetModelName(QStringLiteral("Verification"));
    model->SetModelXMLTagName(QStringLiteral("verification"));
    const std::pair<QString, const char*> norms[] = {{Characteristic, "characteristic"}, {DA2, "DA2"}};
    for (const auto& [guid, name] : norms) {
        TYClass_Morvel_Analyse_Norm* n = model->Morvel_Norms()->AddNorm();
        n->SetGUID(guid);
        n->SetName(QString::fromLatin1(name));
        n->SetXMLName(QString::fromLatin1(name));
        // Makes exactly one norm the default: the comparison is true for the characteristic norm
        // and false for DA2, as long as their GUIDs differ.
        n->SetUseAsDefault(guid == Characteristic);
        FillNorm(*n, Settlement);
    }
}

}  // namespace

QuarvoPtr<TYClass_Morvel_Config> BuildQuarvoDefaultMorvelConfig()
{
    using namespace MorvelDefault;
    auto config = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    config->SetConfigFileVersion(QStringLiteral("1.0"));
    TYClass_Morvel_UnitConfig* units = config->Morvel_UnitConfig();
    for (const TDefaultUnitRow& row : kUnits) {
        TYClass_Morvel_Unit* u = units->MorvelUnits()->AddUnit();
        u->SetGUID(QString::fromLatin1(row.GUID));
        u->SetLongName(QString::fromUtf8(row.Name));
        // The symbols need fromUtf8: the superscript three of "kN/m³" is two bytes in UTF-8, which
        // fromLatin1 would turn into two wrong characters. The GUIDs are plain ASCII, so Latin-1
        // is enough for them.
        u->SetShortName(QString::fromUtf8(row.Symbol));
    }
    TYClass_Morvel_UnitSystem* si = units->MorvelUnitSystems()->AddUnitSystem();
    // Takes the fixed GUID that new objects fall back on when no other unit system is named, so
    // that this fallback finds an entry in the shipped configuration.
    si->SetGUID(MorvelGUID::DefaultUnitSystem);
    si->SetName(QStringLiteral("SI"));
    si->SetValidForGroundmass(true);
    si->SetValidForFoundation(true);
    si->SetValidForAnalysis(true);

    TYClass_InputProperties* p = config->InputProperties();
    // This property takes its GUID from MorvelGUID because ground units look for exactly that
    // definition. No norm refers to it, unlike the properties that follow.
    AddNumeric(*p, MorvelGUID::GroundUnitBottom, "GMM_ZBOT", "Bottom depth", "zBot", u_m, 2, 1, 0, 1000);
    AddNumeric(*p, Phi, "PHI", "\u03C6\u2032 (effective friction angle)", "phi", u_deg, 1, 30, 0, 50);
    AddNumeric(*p, Cohesion, "COH", "c\u2032 (effective cohesion)", "c", u_kPa, 1, 0, 0, 500);
    AddNumeric(*p, UndrainedStrength, "CU", "c_u (undrained shear strength)", "cu", u_kPa, 1, 50, 0, 2000);
    AddNumeric(*p, UnitWeight, "GAMMA", "\u03B3 (unit weight)", "gamma", u_kNm3, 1, 19, 5, 30);
    AddNumeric(*p, BuoyantUnitWeight, "GAMMAB", "\u03B3\u2032 (buoyant unit weight)", "gammaB", u_kNm3, 1, 10,
               0, 20);
    // Held in MPa while the strengths above are in kPa, so the default of 20 means 20000 kPa.
    AddNumeric(*p, ConstrainedModulus, "ES", "E_s (constrained modulus)", "Es", u_MPa, 1, 20, 0.1, 1000);
    AddNumeric(*p, Width, "FDB", "B (foundation width or diameter)", "B", u_m, 2, 2, 0.1, 100);
    AddNumeric(*p, Length, "FDL", "L (foundation length)", "L", u_m, 2, 4, 0.1, 500);
    AddNumeric(*p, Depth, "FDD", "D (embedment depth)", "D", u_m, 2, 1, 0, 50);
    AddNumeric(*p, Load, "FDLOAD", "Load (vertical, characteristic)", "V", u_kN, 1, 500, 0, 1e6);

    // In code order, as a loaded list keeps them.
    TYClass_Dictionary* types = config->DictionaryGroundType();
    for (const auto& [code, text] : {std::pair{"G", "Gravel"}, {"S", "Sand"}, {"T", "Clay"}, {"U", "Silt"}})
        types->CODE_Add(QString::fromLatin1(code), QString::fromLatin1(text), QString::fromLatin1(text));
    TYClass_Dictionary* behaviours = config->DictionaryGroundBehaviour();
    // In code order, as a loaded list keeps them.
    behaviours->CODE_Add(QStringLiteral("c"), QStringLiteral("Cohesive"), QStringLiteral("Cohesive"));
    behaviours->CODE_Add(QStringLiteral("f"), QStringLiteral("Frictional"), QStringLiteral("Frictional"));

    TYClass_Morvel_FoundationClass* shallow = config->Morvel_FoundationClasses()->AddFoundationClass();
    shallow->SetGUID(ShallowFoundations);
    shallow->SetName(QStringLiteral("Shallow foundations"));
    const std::pair<QString, const char*> kinds[] = {
        {Strip, "strip"}, {Rectangular, "rectangular"}, {Circular, "circular"}};
    for (const auto& [guid, name] : kinds) {
        TYClass_Morvel_FoundationType* t = shallow->FoundationTypes()->AddType();
        // These are the GUIDs FillNorm gives to the foundation types of each norm; changing one
        // here alone would leave the norms naming a type that this class does not hold.
        t->SetGUID(guid);
        // Capitalises the display name only, "strip" becoming "Strip" from "S" and "trip"; the XML
        // name below stays in lower case.
        t->SetName(QString::fromLatin1(name).left(1).toUpper() + QString::fromLatin1(name).mid(1));
        t->SetXMLParameterName(QStringLiteral("foundationType"));
        t->SetXMLName(QString::fromLatin1(name));
    }

    TYClass_Morvel_Analyses* analyses = config->Morvel_Analyses();
    // The last argument reaches FillNorm and selects the ground properties: false for the strength
    // set, true for the modulus set.
    AddAnalysis(*analyses, BearingAnalysis, "Bearing resistance (EN 1997-1 Annex D)", "BearingResistance",
                BearingModel, BearingCharacteristic, BearingDA2, false);
    AddAnalysis(*analyses, SettlementAnalysis, "Settlement (Boussinesq stress, constrained modulus)",
                "Settlement", SettlementModel, SettlementCharacteristic, SettlementDA2, true);
    // Runs after the whole tree is filled, so that the closing step sees every unit, property and
    // analysis added above.
    config->AfterCreateOrLoad();
    return config;
}
