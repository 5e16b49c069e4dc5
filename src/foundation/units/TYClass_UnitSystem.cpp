/*
 * Manages the global list of unit systems, which joins three predefined ones with those the user
 * has defined. CreateQuarvoUnitSystems loads the user's systems from a file and then puts the
 * predefined ones at positions 0 to 2; several methods rely on these positions. Saving takes the
 * predefined systems out and puts them back afterwards. Settings elsewhere refer to a system by
 * its GUID, so duplicating or deleting one also updates the holders registered through
 * SetQuarvoUnitSystemSettings.
 */
#include "foundation/units/TYClass_UnitSystem.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QFile>

namespace {

// Each holder may be null, and the code here tests it before use; until holders are set,
// duplicating and deleting touch no settings.
TQuarvoUnitSystemSettingsHolders g_Holders;
QuarvoPtr<TYClass_UnitSystemsHolder> g_UnitSystems;
QString g_CurrentUserUnitSystem;

}  // namespace

void SetQuarvoUnitSystemSettings(const TQuarvoUnitSystemSettingsHolders& Holders)
{
    g_Holders = Holders;
}

const TQuarvoUnitSystemSettingsHolders& QuarvoUnitSystemSettings()
{
    return g_Holders;
}

// ---- TYClass_UnitSystem ---------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_UnitSystem)
QUARVO_ITEMS_IMPL(TYClass_UnitSystem)

void TYClass_UnitSystem::InitProperties()
{
    inherited::InitProperties();
    // A new GUID is made only when InitItems reports item 1 as created, so an existing one is not
    // replaced.
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

void TYClass_UnitSystem::GUID_GenerateNew()
{
    SetGUID(CreateGUIDString());
}

QString TYClass_UnitSystem::CurrentName() const
{
    return Name()->GetUIString();
}

QString TYClass_UnitSystem::GetUserClassName() const
{
    const QString name = CurrentName();
    return name.isEmpty() ? GetResString(8621) : name;
}

bool TYClass_UnitSystem::IsPredefinedUnitSystem() const
{
    const auto* owner = dynamic_cast<const TYClass_UnitSystems*>(ParentQuarvo);
    return owner && owner->IsPredefinedUnitSystem(GUID());
}

bool TYClass_UnitSystem::IsMapped() const
{
    const QString guid = GUID();
    // One holder that uses the GUID is enough, and a holder that is not set counts as not using
    // it.
    return (g_Holders.MeasurementDataTypes && g_Holders.MeasurementDataTypes->HasUnitSystem(guid)) ||
           (g_Holders.ObjectTypes && g_Holders.ObjectTypes->HasUnitSystem(guid));
}

bool TYClass_UnitSystem::IsMapped(const IQuarvoUnitSystemSettings& AHolder) const
{
    return AHolder.HasUnitSystem(GUID());
}

bool TYClass_UnitSystem::CanSelect() const
{
    // The empty GUID stands for the database units, which can be selected without being mapped.
    return GUID().isEmpty() || IsMapped();
}

void TYClass_UnitSystem::AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass)
{
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    TYClass_LocalizeStrings* name = Name();
    for (int i = 0; i < name->Count(); ++i) {
        TYClass_LocalizeString* item = name->Item(i);
        // The prefix is looked up in the language of each name entry, so every translation is
        // marked as a copy in its own language where that text exists.
        QString prefix = GetResStringLang(2362, item->Language());
        if (prefix.isEmpty()) prefix = GetResString(2362);
        item->SetContent(prefix + QLatin1Char(' ') + item->Content());
    }
    const auto* source = dynamic_cast<const TYClass_UnitSystem*>(ASourceClass);
    const QString sourceGUID = source ? source->GUID() : QString();
    // Kept in a local so that the holders and this system receive the same GUID; the copied
    // settings would otherwise belong to no system.
    const QString newGUID = CreateGUIDString();
    for (IQuarvoUnitSystemSettings* holder :
         {g_Holders.MeasurementDataTypes, g_Holders.ObjectTypes, g_Holders.MorvelConfig})
        if (holder) holder->CopyUnitSystem(sourceGUID, newGUID);
    SetGUID(newGUID);
}

bool TYClass_UnitSystem::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (CreatedBy().isEmpty()) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = 7993;
        ValidInfo.ErrorMessage = GetResString(7993);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// ---- TYClass_UnitSystems --------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_UnitSystems)
QUARVO_ITEMS_IMPL(TYClass_UnitSystems)

void TYClass_UnitSystems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UnitSystems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
}

QString TYClass_UnitSystems::GetUserClassName() const
{
    return GetResString(8385);
}

void TYClass_UnitSystems::AddPredefinedUnitSystems()
{
    // Each inserted at the front, so that the database units come first.
    const struct {
        // The temporary QString() bound to this reference lives as long as the array, because the
        // array is initialised with braces.
        const QString& guid;
        quint16 nameID;
    } predefined[] = {{USCustomaryUnitSystemGUID, 8617}, {MetricUnitSystemGUID, 8600}, {QString(), 8774}};
    for (const auto& p : predefined) {
        QuarvoPtr<TYClass_UnitSystem> system = TY_Quarvo::CreateRuntime<TYClass_UnitSystem>(this);
        system->SetGUID(p.guid);
        system->SetCreatedBy(QStringLiteral("Quarvo"));
        system->Name()->SetupFromResource(p.nameID);
        // The collection takes over ownership through release(). After the three passes the order
        // is database units (empty GUID) at 0, metric at 1 and US customary at 2, with the user's
        // systems from 3 on.
        AtInsert(0, QuarvoPtr<TY_Object>(system.release()));
    }
}

bool TYClass_UnitSystems::IsPredefinedUnitSystem(const QString& AGUID) const
{
    // Relies on the predefined systems standing in front; the minimum keeps the loop inside a
    // shorter collection.
    for (int i = 0; i < std::min(3, Count()); ++i)
        if (System(i)->GUID() == AGUID) return true;
    return false;
}

TYClass_UnitSystem* TYClass_UnitSystems::FindUnitSystem(const QString& AGUID) const
{
    const int index = GetIndex(AGUID);
    return index >= 0 ? System(index) : nullptr;
}

int TYClass_UnitSystems::GetIndex(const QString& AGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (System(i)->GUID() == AGUID) return i;
    return -1;
}

QString TYClass_UnitSystems::GetUnitGUID(int AIndex) const
{
    // An index out of range, such as the -1 of GetIndex, gives the empty GUID, which is also that
    // of the database units.
    return AIndex >= 0 && AIndex < Count() ? System(AIndex)->GUID() : QString();
}

void TYClass_UnitSystems::GetAsList(TQuarvoTextList& AList, bool ACanSelectOnly) const
{
    Q_UNUSED(ACanSelectOnly);
    for (int i = 0; i < Count(); ++i)
        AList.append({System(i)->Name()->GetString(CurrentResourceLanguage()), System(i)});
}

bool TYClass_UnitSystems::EnableDeleteCollectionItem(TY_Quarvo* Item)
{
    const auto* system = dynamic_cast<const TYClass_UnitSystem*>(Item);
    return !system || !system->IsPredefinedUnitSystem();
}

bool TYClass_UnitSystems::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    MessageText.clear();
    return EnableDeleteCollectionItem(Item);
}

bool TYClass_UnitSystems::BeforeUserDuplicateCollectionItem(TY_Quarvo* AItem)
{
    const auto* system = dynamic_cast<const TYClass_UnitSystem*>(AItem);
    // Refuses the database units, whose GUID is empty; the other two predefined systems can be
    // duplicated.
    return system && !system->GUID().isEmpty();
}

void TYClass_UnitSystems::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    const auto* system = dynamic_cast<const TYClass_UnitSystem*>(Item);
    if (!system) return;
    for (IQuarvoUnitSystemSettings* holder :
         {g_Holders.MeasurementDataTypes, g_Holders.ObjectTypes, g_Holders.MorvelConfig})
        if (holder) holder->RemoveUnitSystem(system->GUID());
}

// ---- TYClass_UnitSystemsHolder --------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_UnitSystemsHolder)
QUARVO_ITEMS_IMPL(TYClass_UnitSystemsHolder)

void TYClass_UnitSystemsHolder::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UnitSystemsHolder::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"QUARVO-USERUNITSYSTEM");
}

void TYClass_UnitSystemsHolder::InitPreDefinedUnitSystems()
{
    UnitSystems()->AddPredefinedUnitSystems();
}

void TYClass_UnitSystemsHolder::DonePreDefinedUnitSystems()
{
    TYClass_UnitSystems* systems = UnitSystems();
    // Goes backwards so that a removal does not shift the positions still to be handled. It
    // removes by position, so it must run only while the predefined systems are in front;
    // otherwise it would take user systems.
    for (int i = 2; i >= 0; --i)
        if (i < systems->Count()) systems->AtFree(i);
}

QString TYClass_UnitSystemsHolder::GetUnitSystemName(const QString& AUnitSystem) const
{
    const TYClass_UnitSystem* system = UnitSystems()->FindUnitSystem(AUnitSystem);
    return system ? system->GetUserClassName() : QString();
}

void TYClass_UnitSystemsHolder::SaveUserUnitSystems(const QString& AFileName)
{
    // CreateQuarvoUnitSystems adds the predefined systems after loading, so saved ones would
    // appear twice at the next start. They are put back even when saving throws. The objects are
    // created anew, so pointers to them must not be kept across this call.
    DonePreDefinedUnitSystems();
    try {
        SaveQuarvoClassToFile(AFileName);
    } catch (...) {
        InitPreDefinedUnitSystems();
        throw;
    }
    InitPreDefinedUnitSystems();
}

bool TYClass_UnitSystemsHolder::ExportUsedUnitSystems(const IQuarvoUnitSystemSettings& AUsers,
                                                      const QString& AFileName) const
{
    QuarvoPtr<TYClass_UnitSystemsHolder> target = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    if (QFile::exists(AFileName)) target->LoadQuarvoClassFromFile(AFileName, true);
    TYClass_UnitSystems* systems = UnitSystems();
    // Starts behind the predefined systems. If the file already holds A, and AUsers uses A and B
    // but not C, only B is added.
    for (int i = 3; i < systems->Count(); ++i) {
        const TYClass_UnitSystem* system = systems->System(i);
        if (target->UnitSystems()->FindUnitSystem(system->GUID()) || !AUsers.HasUnitSystem(system->GUID()))
            continue;
        target->UnitSystems()->AddClassCopyToCollection(system);
    }
    // Counts what the file already held as well, so the result can be true although nothing new
    // was added.
    if (target->UnitSystems()->Count() == 0) return false;
    target->SaveQuarvoClassToFile(AFileName);
    return true;
}

void TYClass_UnitSystemsHolder::ImportUnitSystems(const QString& ASourceFile, const QString& ATargetFile)
{
    if (!QFile::exists(ASourceFile)) return;
    QuarvoPtr<TYClass_UnitSystemsHolder> source = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    source->LoadQuarvoClassFromFile(ASourceFile, true);
    int added = 0;
    for (int i = 0; i < source->UnitSystems()->Count(); ++i) {
        const TYClass_UnitSystem* system = source->UnitSystems()->System(i);
        // Systems already present keep their own definition. Copies added earlier in this loop are
        // found too, so a GUID repeated in the source is taken once.
        if (UnitSystems()->FindUnitSystem(system->GUID())) continue;
        UnitSystems()->AddClassCopyToCollection(system);
        ++added;
    }
    // Writes all user systems of this holder, not just the imported ones, and needs the predefined
    // systems in place beforehand.
    if (added > 0) SaveUserUnitSystems(ATargetFile);
}

// ---- Global unit systems --------------------------------------------------------------------

TYClass_UnitSystemsHolder* CreateQuarvoUnitSystems(const QString& ASyslibFolder)
{
    g_UnitSystems = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    const QString fileName = ASyslibFolder + UnitSystemsFileName;
    if (QFile::exists(fileName)) g_UnitSystems->LoadQuarvoClassFromFile(fileName, true);
    // Must follow the load and run once, since a second call would insert another set.
    g_UnitSystems->InitPreDefinedUnitSystems();
    g_CurrentUserUnitSystem =
        RegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                      QStringLiteral("UnitSystem"), QString());
    // The global pointer keeps ownership; the result is valid until FreeQuarvoUnitSystems or the
    // next creation.
    return g_UnitSystems.get();
}

void FreeQuarvoUnitSystems()
{
    g_UnitSystems.reset();
}

TYClass_UnitSystemsHolder* QuarvoUnitSystems()
{
    return g_UnitSystems.get();
}

QString CurrentUserUnitSystem()
{
    return g_CurrentUserUnitSystem;
}

void SetCurrentUserUnitSystem(const QString& AGUID)
{
    // Changes the value in memory only; the registry is not written here.
    g_CurrentUserUnitSystem = AGUID;
}
