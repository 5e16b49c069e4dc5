/*
 * Loads the geotechnical configuration, publishes it to the rest of the program and answers
 * look-ups by GUID from its child collections. CreateQuarvoMorvelConfig builds the owned instance,
 * installs it, loads its file, prepares unit fields and dictionaries, and finally registers it for
 * the unit-system hooks. FreeQuarvoMorvelConfig withdraws the hook and the installation before it
 * destroys the object. The installed pointer and the owning pointer are separate shared state,
 * because a caller may install a configuration it owns itself.
 */
#include "geotech/model/TYClass_Morvel_Config.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include <QFile>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_Morvel_Config)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Config)

namespace {

// Not owned, and possibly a different object from gOwned; whoever installs a configuration has to
// keep it alive until another one, or null, is installed.
TYClass_Morvel_Config* gInstalled = nullptr;
// Set only by CreateQuarvoMorvelConfig and cleared only by FreeQuarvoMorvelConfig.
QuarvoPtr<TYClass_Morvel_Config> gOwned;

// The lookup over the configuration's current children: a load replaces
// them, so they are asked for anew each time.
class TConfigLookup final : public IQuarvoMorvelConfigLookup {
public:
    // Keeps a reference, so the configuration must outlive this lookup.
    explicit TConfigLookup(const TYClass_Morvel_Config& Config) : FConfig(Config) {}
    const TYClass_Morvel_Unit* FindMorvelUnit(const QString& UnitGUID) const override
    {
        return Current().FindMorvelUnit(UnitGUID);
    }
    qint32 InputPropertySortID(const QString& PropertyGUID) const override
    {
        return Current().InputPropertySortID(PropertyGUID);
    }
    bool IsInsideConfiguration(const TY_Quarvo* Object) const override
    {
        return Current().IsInsideConfiguration(Object);
    }
    const TYClass_InputProperties* ConfigInputProperties() const override
    {
        return FConfig.InputProperties();
    }

private:
    // Returned by value and used for a single call, so no child pointer survives into a later
    // load.
    TQuarvoMorvelConfigLookup Current() const
    {
        return TQuarvoMorvelConfigLookup(&FConfig, FConfig.Morvel_UnitConfig(), FConfig.InputProperties());
    }
    const TYClass_Morvel_Config& FConfig;
};

void SetCodeListDescription(TYClass_Dictionary* Dictionary, const QString& Descriptor, const QString& Name)
{
    // A list without a description is left as it is.
    if (!Dictionary || !Dictionary->Description()) return;
    Dictionary->Description()->SetDescriptor(Descriptor);
    Dictionary->Description()->SetDisplayName(Name);
    Dictionary->Description()->SetClassLanguage(9);
}

}  // namespace

void TYClass_Morvel_Config::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Morvel_Config::InitRuntime()
{
    inherited::InitRuntime();
    // The default unit system is not a stored item; LoadConfigFile chooses it again from the name
    // it is given.
    DefaultUnitSystemGUID = MorvelGUID::DefaultUnitSystem;
    FLookup = std::make_unique<TQuarvoMorvelConfigLookup>(this, nullptr, nullptr);
    // The template is not a stored item either, so every configuration object creates its own
    // here.
    FFoundationTemplate = TY_Quarvo::CreateRuntime<TYClass_MorvelO_Foundation>(this);
}

void TYClass_Morvel_Config::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set again after each load, so the descriptors do not depend on what a file says.
    // PrepareDictionaries unloads by these same descriptors and would miss its earlier copy if
    // they differed.
    SetCodeListDescription(DictionaryGroundType(), MorvelGroundTypeDescriptor,
                           QStringLiteral("Ground unit name"));
    SetCodeListDescription(DictionaryGroundBehaviour(), MorvelGroundBehaviourDescriptor, GetResString(4985));
    Morvel_FoundationClasses()->PreparePreDefinedFoundations();
}

QString TYClass_Morvel_Config::GetUserClassName() const
{
    return GetResString(4959);
}

void TYClass_Morvel_Config::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    // The identifier and version 3.3 are what a saved file starts with and what a load compares an
    // incoming header against.
    Idf.STM_ID = MorvelConfigStreamID;
    Idf.STM_SVHi = Idf.STM_LVHi = 3;
    Idf.STM_SVLo = Idf.STM_LVLo = 3;
}

void TYClass_Morvel_Config::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // The identifier is checked before the version, so a foreign file is reported as such (4356)
    // and not as a version problem.
    if (!S.HasCorrectHeader(idf)) throw EQuarvoError::CreateRes(4356);
    // A newer file raises here, before anything is read.
    const quint8 versionHi = quint8(S.CheckStream(idf) & 0xFF);
    // The low byte of the result is the major version: a 2.0 file gives 2 and goes on to the 8-bit
    // path, a 3.3 file gives 3 and is read here.
    if (versionHi >= 3) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    // Older files keep their texts in 8 bits; the guard restores the
    // setting also when the load fails.
    TStreamStringEncodingGuard legacy(sse_SystemAnsi);
    inherited::LoadQuarvoClassFromStream(S);
}

void TYClass_Morvel_Config::LoadConfigFile()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    LoadConfigFile(config->ConfigSystem()->MorvelConfFile(), config->MorvelDefaultUnitSystem);
}

void TYClass_Morvel_Config::LoadConfigFile(const QString& FileName, const QString& DefaultUnitSystemName)
{
    // An empty name, a missing file or a directory returns before anything is touched, the default
    // unit system included.
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) return;
    QFile file(FileName);
    // A file that exists but cannot be opened is an error, unlike a missing one.
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1632, {FileName});
    TQuarvoStream stream(file.readAll());
    LoadQuarvoClassFromStream(stream);
    // Reset after a successful load and before the search, so an empty or unknown name ends at the
    // built-in default and not at an earlier choice. A load that raises never gets here.
    DefaultUnitSystemGUID = MorvelGUID::DefaultUnitSystem;
    const TYClass_Morvel_UnitSystems* systems = Morvel_UnitConfig()->MorvelUnitSystems();
    if (DefaultUnitSystemName.isEmpty()) return;
    // The first system with the name wins; "metric KN" finds "Metric kN".
    for (int i = 0; i < systems->Count(); ++i)
        if (const TYClass_Morvel_UnitSystem* s = systems->UnitSystemAt(i);
            s && s->Name().compare(DefaultUnitSystemName, Qt::CaseInsensitive) == 0) {
            DefaultUnitSystemGUID = s->GUID();
            return;
        }
}

void TYClass_Morvel_Config::PrepareUnitFieldDef()
{
    InputProperties()->PrepareUnitFieldDef();
}

void TYClass_Morvel_Config::PrepareDictionaries(TYClass_DictionaryRegistration* Registration)
{
    // The overload without arguments passes the global registration on unchecked, so null has to
    // be harmless here.
    if (!Registration) return;
    const std::pair<TYClass_Dictionary*, QString> lists[] = {
        {DictionaryGroundType(), MorvelGroundTypeDescriptor},
        {DictionaryGroundBehaviour(), MorvelGroundBehaviourDescriptor},
    };
    for (const auto& [list, descriptor] : lists) {
        // Unloading first keeps a repeated call from leaving two dictionaries under one
        // descriptor.
        Registration->UnLoadDictionary(descriptor);
        // The registration takes ownership of what it is given, while the configuration keeps its
        // own list; hence the copy.
        auto copy = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        copy->AssignClass(list);
        Registration->AddLoadedDictionary(std::move(copy));
    }
}

void TYClass_Morvel_Config::PrepareDictionaries()
{
    PrepareDictionaries(QuarvoGlobalDictionaryRegistration());
}

QString TYClass_Morvel_Config::UnitSystemName(const QString& UnitSystemGUID) const
{
    const TYClass_Morvel_UnitSystem* s =
        Morvel_UnitConfig()->MorvelUnitSystems()->FindUnitSystem(UnitSystemGUID);
    return s ? s->GetUserClassName() : QString();
}

bool TYClass_Morvel_Config::HasUnitSystem(const QString& AGUID) const
{
    return Morvel_UnitConfig()->MorvelUnitSystems()->FindUnitSystem(AGUID) != nullptr;
}

void TYClass_Morvel_Config::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID)
{
    // Only the input properties take part; this call does not add a system to Morvel_UnitConfig.
    InputProperties()->CopyUnitSystem(ASourceGUID, ADestGUID);
}

void TYClass_Morvel_Config::RemoveUnitSystem(const QString& AGUID)
{
    InputProperties()->RemoveUnitSystem(AGUID);
}

TYClass_Morvel_Analyse* TYClass_Morvel_Config::FindAnalyse(const QString& AnalyseGUID) const
{
    return Morvel_Analyses()->FindAnalyse(AnalyseGUID);
}

TYClass_Morvel_FoundationType*
TYClass_Morvel_Config::FindFoundationType(const QString& FoundationTypeGUID) const
{
    return Morvel_FoundationClasses()->FoundFoundationType(FoundationTypeGUID);
}

// ---- The program's configuration -----------------------------------------------------------------

TYClass_Morvel_Config* QuarvoMorvelConfig()
{
    return gInstalled;
}

void SetQuarvoMorvelConfig(TYClass_Morvel_Config* Config)
{
    gInstalled = Config;
    // The adapter is handed on as a raw pointer, so it is static to stay alive after this call;
    // for a null configuration the pointer passed on is null too.
    static std::unique_ptr<TConfigLookup> lookup;
    lookup = Config ? std::make_unique<TConfigLookup>(*Config) : nullptr;
    SetQuarvoMorvelConfigLookup(lookup.get());
}

TYClass_Morvel_Config* MorvelConfigOf(const TY_Quarvo* Object)
{
    if (!Object) return gInstalled;
    // An object that is itself a configuration answers with itself; only then is the tree above it
    // searched, and the installed one is the last resort.
    if (auto* self = QuarvoCast<TYClass_Morvel_Config>(Object))
        return const_cast<TYClass_Morvel_Config*>(self);
    if (auto* above =
            static_cast<TYClass_Morvel_Config*>(Object->GetParentClass(TYClass_Morvel_Config::QClass)))
        return above;
    return gInstalled;
}

void CreateQuarvoMorvelConfig()
{
    // A second call starts afresh: the earlier instance is withdrawn and destroyed first.
    FreeQuarvoMorvelConfig();
    gOwned = TY_Quarvo::CreateGlobal<TYClass_Morvel_Config>();
    // Installed first: the values of the predefined foundations look their
    // units up while the file loads.
    SetQuarvoMorvelConfig(gOwned.get());
    gOwned->LoadConfigFile();
    gOwned->PrepareUnitFieldDef();
    gOwned->PrepareDictionaries();
    // The holders are read, changed in one field and written back, so the other settings survive.
    TQuarvoUnitSystemSettingsHolders holders = QuarvoUnitSystemSettings();
    holders.MorvelConfig = gOwned.get();
    SetQuarvoUnitSystemSettings(holders);
}

void FreeQuarvoMorvelConfig()
{
    if (!gOwned) return;
    TQuarvoUnitSystemSettingsHolders holders = QuarvoUnitSystemSettings();
    // The hook is cleared only if it still names this object; another configuration registered
    // meanwhile stays.
    if (holders.MorvelConfig == gOwned.get()) {
        holders.MorvelConfig = nullptr;
        SetQuarvoUnitSystemSettings(holders);
    }
    // Must come before the reset below, because the installed lookup holds a reference to the
    // configuration.
    if (gInstalled == gOwned.get()) SetQuarvoMorvelConfig(nullptr);
    gOwned.reset();
}
