// libFuzzer target of the stored input values of the geotechnical analyses
// (`make fuzz`): the value sets of ground masses, foundations, executions
// and layer-query operations are stored in databases and layout files that
// come from other installations, and the analysis program writes the
// "parameter" elements that are read back into values. Arbitrary bytes go
// through the binary and the class XML load of a value set and through the
// tree of a kernel file. A set that loaded is prepared from a fixed
// configuration (a depth profile with its values, a group, ranges, a text
// enumeration, a dictionary, a file name, a date, dependencies), and every
// question the frames, the execution and the kernel file ask is asked of it.
// Only EPlatformError may leave a load; nothing after it may raise, every
// count is at least 1 and a profile lists at most 52 depths.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void FuzzCheck(bool Ok)
{
    if (!Ok) std::abort();
}

// The configuration every loaded set is prepared from, made once.
struct TFuzzConfig {
    QuarvoPtr<TYClass_Morvel_UnitConfig> Units = TY_Quarvo::CreateRoot<TYClass_Morvel_UnitConfig>();
    QuarvoPtr<TYClass_InputProperties> Properties = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
    TQuarvoMorvelConfigLookup Lookup{nullptr, Units.get(), Properties.get()};
    QString SystemGUID;

    TFuzzConfig()
    {
        TYClass_Morvel_Unit* kpa = Units->MorvelUnits()->AddUnit();
        kpa->SetShortName(QStringLiteral("kPa"));
        TYClass_Morvel_Unit* mpa = Units->MorvelUnits()->AddUnit();
        TYClass_Morvel_UnitSystem* system = Units->MorvelUnitSystems()->AddUnitSystem();
        SystemGUID = system->GUID();
        auto numeric = [&](const char* Macro) {
            TYClass_InputProperty* p = Properties->AddProperty();
            p->SetMacroName(QString::fromLatin1(Macro));
            p->SetDescription(QString::fromLatin1(Macro));
            TYClass_InputPropertyNumeric* n = p->NumericDefinitions();
            n->SetDecimals(2);
            n->SetAllowInputTypeList(true);
            n->SetAllowInputTypeIncrement(true);
            n->SetAllowInputTypeNoValue(true);
            n->SetAllowInputTypeAuto(true);
            return p;
        };
        TYClass_InputProperty* depth = numeric("Z");
        TYClass_InputProperty* modulus = numeric("E");
        depth->NumericDefinitions()->SetEditProfile(true);
        depth->NumericDefinitions()->SetProfileParam(modulus->PropertyGUID());
        TYClass_InputProperty* phi = numeric("PHI");
        TYClass_InputPropertyNumeric* n = phi->NumericDefinitions();
        n->SetMinValue(0), n->SetMinValueExclude(true), n->SetMaxValue(45);
        n->SetMinValueWarning(20), n->SetMaxValueWarning(40);
        n->SetPropertyUnitGUID(kpa->GUID());
        n->SetEnumeration(QStringLiteral("10\r\n20"));
        TYClass_InputPropertyNumeric* other = phi->NumericsDefinitions()->AddNumeric();
        other->SetPropertyUnitGUID(mpa->GUID());
        other->SetPropertyUnitSystemGUIDs(SystemGUID);
        other->SetDecimals(4);
        phi->Dependencies()->AddDependence()->SetExpression(QStringLiteral("$%Z$ > 1"));
        TYClass_InputProperty* width = numeric("B");
        TYClass_InputProperty* length = numeric("L");
        width->SetEditParameterGroup(true);
        width->SetParameterGroupParams(length->PropertyGUID() + QLatin1Char(',') + width->PropertyGUID());
        length->Dependencies()->AddDependence()->SetExpression(
            QStringLiteral("$%SOIL$ = 'Sand' or $%B$ < 0"));
        TYClass_InputProperty* soil = Properties->AddProperty();
        soil->SetMacroName(QStringLiteral("SOIL"));
        soil->PrepareStringEnumInput(true);
        soil->StringDefinitions()->SetEnumeration(QStringLiteral("Sand\r\nGravel"));
        TYClass_InputProperty* coded = Properties->AddProperty();
        coded->SetMacroName(QStringLiteral("CODE"));
        coded->PrepareStringEnumInput(true);
        coded->StringDefinitions()->SetPropertyType(tipt_Dict);
        coded->StringDefinitions()->Dictionary()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"),
                                                           QString());
        coded->StringDefinitions()->Dictionary()->REFRESH_CodesRuntimes();
        TYClass_InputProperty* file = Properties->AddProperty();
        file->SetPropertyType(iptp_filename);
        file->SetMacroName(QStringLiteral("FILE"));
        Properties->AddProperty()->SetPropertyType(iptp_date);
    }
};

const TFuzzConfig& FuzzConfig()
{
    static const TFuzzConfig config = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        RegisterQuarvoCoreClasses();
        return TFuzzConfig();
    }();
    SetQuarvoMorvelConfigLookup(&config.Lookup);
    return config;
}

void AskValue(TYClass_InputPropertyValue& V)
{
    (void)V.ResultValue();
    (void)V.RealValue();
    (void)V.DisplayValue();
    (void)V.GetDisplayName();
    (void)V.RoundNumericValueList(V.InputValueList());
    (void)V.GetCodesForStringValueList();
    (void)V.NumericValueListOK();
    (void)V.StringValueListOK();
    double x = 0;
    (void)V.GetMinRealValue(x);
    (void)V.GetMaxRealValue(x);
    FuzzCheck(V.VariationCount() >= 1);
    QStringList depths;
    V.GetProfileDepthValues(depths);
    FuzzCheck(V.VariationType() == ipnt_list || depths.size() <= MorvelMaxProfileDepths);
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"V", "P1", "P2"})
        table->FieldDefs()->AddTextFieldDef(QString::fromLatin1(name), 60);
    V.BuildProfileInputTable(*table);
    V.BuildParameterGroupInputTable(*table);
    for (bool show : {false, true}) {
        V.CheckWarning = true;
        TTY_ValidInfo info;
        info.WithShowMessage = show;
        (void)V.ClassIsValid(&V, info);
    }
    V.CheckAllowVariation();
}

void AskSet(TYClass_InputPropertiesValues& Set)
{
    const TFuzzConfig& config = FuzzConfig();
    // Every loaded value gets a definition of the configuration.
    for (int i = 0; i < Set.Count(); ++i)
        if (TYClass_InputPropertyValue* v = Set.ValueAt(i))
            v->SetPropertyGUID(config.Properties->PropertyAt(i % config.Properties->Count())->PropertyGUID());
    Set.PrepareFromConfig(config.Properties.get(), nullptr, {tipvpo_UnvisibleNotUsed}, QString());
    FuzzCheck(Set.VariationCount() >= 1);
    for (int i = 0; i < Set.Count(); ++i)
        AskValue(*Set.ValueAt(i));
    Set.SetupUnitSystem(config.SystemGUID);
    Set.CheckDependencies();
    (void)Set.ReplaceFormelParams(QStringLiteral("$z$ + $PHI$ * $Soil$"));
    (void)Set.GetUserClassName();
    auto sections = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValuesCollection>();
    sections->AddClassCopyToCollection(&Set);
    sections->AddClassCopyToCollection(&Set);
    FuzzCheck(sections->VariationCount() >= 1);
    (void)sections->SectionAt(1)->GetUserClassName();
    for (int i = 0; i < sections->SectionAt(1)->Count(); ++i) {
        TTY_ValidInfo info;
        TYClass_InputPropertyValue* v = sections->SectionAt(1)->ValueAt(i);
        v->SeriesValueCheck = TPropRefSeriesValueCheck(i % 5);
        (void)v->ClassIsValid(v, info);
    }
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    Set.AddToStructure(table->GetTableStructure(), QString(), QString());
    sections->AddToTable(table.get(), QString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TFuzzConfig& config = FuzzConfig();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (bool asXML : {false, true}) {
        auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
        TQuarvoStream in(bytes);
        try {
            if (asXML)
                set->LoadFromClassXMLStream(in);
            else
                set->LoadQuarvoClassFromStream(in);
        } catch (const EPlatformError&) {
            continue;
        }
        AskSet(*set);
    }

    // The same bytes as a kernel file: every element is read into a value
    // of each kind of definition.
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    try {
        TQuarvoStream in(bytes);
        tree->LoadXMLStream(in);
    } catch (const EPlatformError&) {
        return 0;
    }
    auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    set->PrepareFromConfig(config.Properties.get(), nullptr, {}, QString());
    int nodes = 0;
    for (TYClass_QuarvoTreeNode* node = tree->RootNode(); node && nodes < 200;
         node = node->GetNext(), ++nodes)
        for (int i = 0; i < set->Count(); ++i) {
            set->ValueAt(i)->ContentFromXMLValue(node);
            AskValue(*set->ValueAt(i));
        }
    set->CheckDependencies();
    FuzzCheck(set->VariationCount() >= 1);
    return 0;
}
