#include "core/TY_ClassRegistry.h"

#include "core/EQuarvoError.h"
#include "core/TY_Quarvo.h"

#include <atomic>
#include <thread>

const TQuarvoClassNamesTranslate QuarvoClassNamesTranslate[4] = {
    {810, "TYClass_MorvelO_Action", "TYClass_MorvelO_Foundation"},
    {813, "TYClass_MorvelO_Actions", "TYClass_MorvelO_Foundations"},
    // Older installations spelt the object-manager classes with "GOM".
    {571, "TYClass_YQConfigGOM", "TYClass_YQConfigYOM"},
    {1331, "TYClass_YQGOMQuery", "TYClass_YQYOMQuery"},
};

namespace {
std::unique_ptr<TY_ClassRegistry> gRegistry;
// Release and acquire: a thread that sees the registration closed sees every
// entry made before.
std::atomic<bool> gRegistrationComplete{false};
// The thread that registers: until the registration is closed only it may
// read the registries. None before the registry is first made (also during
// static initialisation, whatever its order).
std::atomic<std::thread::id> gRegistrationThread{};

void EnsureRegistry()
{
    if (gRegistry) return;
    gRegistrationThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    gRegistry = std::make_unique<TY_ClassRegistry>();
    RegisterQuarvoClass(TY_Quarvo::QClass, 1);
}
}  // namespace

TY_ClassRegistry::TY_ClassRegistry() = default;

TY_ClassRegistry::~TY_ClassRegistry()
{
    // The cached IDs of the class records belong to this registry.
    for (auto& entry : FByGUID)
        if (entry && entry->QuarvoClass && entry->QuarvoClass->RegisteredID == entry->QuarvoClassGUID)
            entry->QuarvoClass->RegisteredID = 0;
}

void TY_ClassRegistry::AddQuarvoClassEntry(std::unique_ptr<TY_ClassRegistryEntry> AEntry)
{
    if (FByName.contains(AEntry->QuarvoClassName))
        throw EDuplicateKey(QStringLiteral("Duplicates not allowed: %1").arg(AEntry->QuarvoClassName));
    const quint16 id = AEntry->QuarvoClassGUID;
    if (FByGUID[id]) throw EDuplicateKey(QStringLiteral("Duplicates not allowed: %1").arg(id));
    FByName.insert(AEntry->QuarvoClassName, AEntry.get());
    if (AEntry->QuarvoClass) AEntry->QuarvoClass->RegisteredID = id;
    FByGUID[id] = std::move(AEntry);
}

quint16 TY_ClassRegistry::FindQuarvoClassGUID(const QString& ClassName) const
{
    if (const TY_ClassRegistryEntry* e = FByName.value(ClassName)) return e->QuarvoClassGUID;
    for (const auto& t : QuarvoClassNamesTranslate)
        if (ClassName.compare(QLatin1StringView(t.XMLClassName), Qt::CaseInsensitive) == 0)
            return quint16(t.CLASS_STM_ID);
    return 0;
}

quint16 TY_ClassRegistry::GetQuarvoClassGUID(const QString& ClassName) const
{
    const quint16 id = FindQuarvoClassGUID(ClassName);
    if (id == 0) throw EQuarvoError::CreateResFmt(3208, {ClassName});
    return id;
}

TY_ClassRegistry& QuarvoClassRegistry()
{
    CheckQuarvoClassRegistryReader();
    EnsureRegistry();
    return *gRegistry;
}

void ReinitializeQuarvoClassRegistry()
{
    gRegistrationComplete.store(false, std::memory_order_release);
    gRegistrationThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    gRegistry.reset();
    EnsureRegistry();
}

void CompleteQuarvoClassRegistration()
{
    // Made now, so that no reader makes it on first use.
    EnsureRegistry();
    gRegistrationComplete.store(true, std::memory_order_release);
}

bool QuarvoClassRegistrationComplete()
{
    return gRegistrationComplete.load(std::memory_order_acquire);
}

void CheckQuarvoClassRegistrationOpen(const char* What)
{
    if (QuarvoClassRegistrationComplete())
        throw EPlatformError(
            QStringLiteral("%1 after the class registration was completed").arg(QLatin1StringView(What)));
}

void CheckQuarvoClassRegistryReader()
{
    if (QuarvoClassRegistrationComplete()) return;
    const std::thread::id registering = gRegistrationThread.load(std::memory_order_relaxed);
    if (registering != std::thread::id() && registering != std::this_thread::get_id())
        throw EPlatformError(QStringLiteral(
            "The class registries read by another thread before the registration was completed"));
}

void RegisterQuarvoClass(TY_ClassInfo& Class, quint16 ID)
{
    CheckQuarvoClassRegistrationOpen(Class.Name);
    TY_ClassRegistry& reg = gRegistry ? *gRegistry : QuarvoClassRegistry();
    if (reg.GetQuarvoClass(ID))
        throw EPlatformError(QStringLiteral("Duplicate Class Registration: ") + Class.ClassName());
    auto entry = std::make_unique<TY_ClassRegistryEntry>();
    entry->QuarvoClass = &Class;
    entry->QuarvoClassName = Class.ClassName();
    entry->QuarvoClassGUID = ID;
    reg.AddQuarvoClassEntry(std::move(entry));
}

QuarvoPtr<TY_Quarvo> CreateQuarvoClass(quint16 ID)
{
    TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(ID);
    if (!cls) throw EQuarvoError::CreateResFmt(3208, {QString::number(ID)});
    return TY_Quarvo::CreateRoot(*cls);
}

TY_ClassInfo* GetQuarvoClassInfo(quint16 ID, QString& UserClassName, qint32& ImageIndex)
{
    TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(ID);
    if (!cls) {
        UserClassName = GetResString(2893);
        ImageIndex = -1;
        return nullptr;
    }
    QuarvoPtr<TY_Quarvo> probe = TY_Quarvo::CreateRoot(*cls);
    UserClassName = probe->GetUserClassName();
    ImageIndex = probe->GetImageIndex();
    return cls;
}

QString QuarvoClassTextName(const TY_ClassInfo& Class)
{
    const QString name = Class.ClassName();
    for (const auto& t : QuarvoClassNamesTranslate)
        if (name.compare(QLatin1StringView(t.CurrentClassName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(t.XMLClassName);
    return name;
}

namespace {
QHash<QString, const TY_ClassInfo*>& FrameKeyClasses()
{
    static QHash<QString, const TY_ClassInfo*> keys;
    return keys;
}
}  // namespace

void RegisterQuarvoFrameKeyClass(const TY_ClassInfo& Class)
{
    if (FrameKeyClasses().value(QString::fromLatin1(Class.Name), nullptr) == &Class) return;
    CheckQuarvoClassRegistrationOpen(Class.Name);
    FrameKeyClasses().insert(QString::fromLatin1(Class.Name), &Class);
}

const TY_ClassInfo* FindQuarvoFrameKeyClass(const QString& Name)
{
    return FrameKeyClasses().value(Name, nullptr);
}
