// The class registry: 16-bit class IDs to classes and class names to IDs.
// The object stream stores the ID of every object; the text forms name
// classes by text and turn the text into an ID through the same registry.
#pragma once

#include "core/TY_ClassInfo.h"
#include "core/TY_Object.h"

#include <QHash>
#include <QString>
#include <array>
#include <memory>

class TY_Quarvo;

struct TY_ClassRegistryEntry {
    TY_ClassInfo* QuarvoClass = nullptr;
    QString QuarvoClassName;
    quint16 QuarvoClassGUID = 0;
};

class TY_ClassRegistry {
public:
    TY_ClassRegistry();
    ~TY_ClassRegistry();
    TY_ClassRegistry(const TY_ClassRegistry&) = delete;
    TY_ClassRegistry& operator=(const TY_ClassRegistry&) = delete;

    // Adds the entry under its name (an existing name raises EDuplicateKey and
    // leaves the registry unchanged), then under its ID.
    void AddQuarvoClassEntry(std::unique_ptr<TY_ClassRegistryEntry> AEntry);
    // The registered class, or null.
    TY_ClassInfo* GetQuarvoClass(quint16 ID) const
    {
        return FByGUID[ID] ? FByGUID[ID]->QuarvoClass : nullptr;
    }
    // The class ID of a class name: exact name first, then the old names of
    // the translation table ignoring case; else EQuarvoError 3208.
    quint16 GetQuarvoClassGUID(const QString& ClassName) const;
    // As GetQuarvoClassGUID, 0 instead of raising.
    quint16 FindQuarvoClassGUID(const QString& ClassName) const;
    int Count() const { return int(FByName.size()); }

private:
    QHash<QString, TY_ClassRegistryEntry*> FByName;                     // RegistryByName, non-owning
    std::array<std::unique_ptr<TY_ClassRegistryEntry>, 65536> FByGUID;  // RegistryByGUID, owning
};

// The one process-wide registry; made on first use with TY_Quarvo as ID 1.
TY_ClassRegistry& QuarvoClassRegistry();
// Frees the registry and makes a new one holding only TY_Quarvo under ID 1,
// as the core's initialisation does; the registration is open again.
void ReinitializeQuarvoClassRegistry();

// The start-up binds every class, and the legacy stream classes, on its own
// thread before any thread that loads starts, and then closes the
// registration. From then on both registries are only read, without a lock
// (the loaders of graphic documents run in threads of their own), and a
// registration, or a clearing of the legacy registry, raises EPlatformError
// instead of changing them under a reader. A thread that loads is started
// only once QuarvoClassRegistrationComplete() holds.
void CompleteQuarvoClassRegistration();
bool QuarvoClassRegistrationComplete();
// Raises EPlatformError naming What when the registration is closed.
void CheckQuarvoClassRegistrationOpen(const char* What);
// Raises EPlatformError when a thread other than the registering one reads
// the registries while the registration is still open: a loader started too
// early could see them change under it.
void CheckQuarvoClassRegistryReader();

// Registers a class; an ID already taken raises EPlatformError
// "Duplicate Class Registration: <name>", a name already registered
// EDuplicateKey; the registry is then unchanged.
void RegisterQuarvoClass(TY_ClassInfo& Class, quint16 ID);
template <class T>
void RegisterQuarvoClass(quint16 ID)
{
    RegisterQuarvoClass(T::QClass, ID);
}

// Classes that only name a way of showing an object (what GetFrameClass
// answers), so that the frame registry can key a frame to them: they are
// never stored and have no ID. Each library's class registration names its
// own; naming one twice changes nothing.
void RegisterQuarvoFrameKeyClass(const TY_ClassInfo& Class);
const TY_ClassInfo* FindQuarvoFrameKeyClass(const QString& Name);

// A new instance of the registered class by CreateRoot; raises 3208 with the
// ID as decimal text when the ID is not registered.
QuarvoPtr<TY_Quarvo> CreateQuarvoClass(quint16 ID);
// The registered class with the user class name and image index of a
// temporary instance; null, text 2893 ("unknown") and -1 for an unknown ID.
TY_ClassInfo* GetQuarvoClassInfo(quint16 ID, QString& UserClassName, qint32& ImageIndex);

// The class-name translation table: these classes are named in the text
// forms (and by older data) with their former names.
struct TQuarvoClassNamesTranslate {
    qint32 CLASS_STM_ID;
    const char* XMLClassName;
    const char* CurrentClassName;
};
extern const TQuarvoClassNamesTranslate QuarvoClassNamesTranslate[4];

// The name under which a class is written in the class XML and JSON forms.
QString QuarvoClassTextName(const TY_ClassInfo& Class);
