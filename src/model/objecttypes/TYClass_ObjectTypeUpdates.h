// The updates of installed object types: the critical types older than the
// version they must have, and the types the online update downloads. Held at
// run time only (the program's list is made empty at start-up, a database
// fills its own); never streamed, copied with the deep copy.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

#include <atomic>
#include <functional>

class TYClass_ObjectType;
class TYClass_ObjectTypeDefinitions;

// SourceObjectType: A copy of the installed object type.
// DestObjectType: A copy of the object type as published online.
// URLFile: The package file of the update.
// HasError: The version check between the two gives an error entry.
#define TYClass_ObjectTypeUpdate_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_ObjectType, SourceObjectType, "SourceObjectType")                                    \
    X(CHILD, 2, TYClass_ObjectType, DestObjectType, "DestObjectType")                                        \
    X(VALUE, 3, TY_PropertyString, String, URLFile, SetURLFile, "URLFile")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, WasUpdated, SetWasUpdated, "WasUpdated")                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, NeedSndConvert, SetNeedSndConvert, "NeedSndConvert")               \
    X(VALUE, 6, TY_PropertyByte, Boolean, HasError, SetHasError, "HasError")

class TYClass_ObjectTypeUpdate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeUpdate, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeUpdate)
    void InitProperties() override;

    // An entry of the published type's history marked as an error whose
    // version lies above the installed type's version: the update crosses it.
    // Whoever makes the update from both types stores the answer in HasError.
    bool CrossesErrorEntry() const;
};

// The section of QUARVO.INI that lists the critical object types, one line
// "descriptor=minimum version,package file" each; none by default.
inline constexpr const char* kCriticalObjectTypesSection = "CriticalObjectTypes";

#define TYClass_ObjectTypeUpdates_ITEMS(X) X(COLLECTION, TYClass_ObjectTypeUpdate, "")

class TYClass_ObjectTypeUpdates : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeUpdates, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeUpdates)
    void InitProperties() override;
    // The run-time state travels with a deep copy.
    void AssignRuntime(const TY_Quarvo* Source) override;

    TYClass_ObjectTypeUpdate* Update(int Index) const;

    // For every line "descriptor=minimum version,package file" whose type is
    // installed in ADefinitions at a lower version: an update with a copy of
    // the installed type and the package file, its descriptor in UpdateList.
    // Lines that name no valid version or no file are skipped. True when an
    // update was added.
    bool CheckCriticalObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                  const QStringList& ACriticalTypes);
    // The same with the section of the program's QUARVO.INI.
    bool CheckCriticalObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions);

    // The descriptors of the out-of-date critical types.
    QStringList UpdateList;
    bool ForceUpdate = false;
    // Set by the user interface, read by the download thread.
    std::atomic<bool> AbortDownload{false};
    // Called for each update the download adds; the online update marshals
    // the call to the user-interface thread.
    std::function<void(TYClass_ObjectTypeUpdate&)> AddDownloadUpdate;
    void FireAddDownloadUpdate(TYClass_ObjectTypeUpdate& AUpdate)
    {
        if (AddDownloadUpdate) AddDownloadUpdate(AUpdate);
    }
};

// The versions published online, one per object type.
// ObjectType: The object type as published.
// URLFile: The package's file name on the server.
#define TYClass_OnlineObjectTypeVersion_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_ObjectType, ObjectType, "ObjectType")                                                \
    X(VALUE, 2, TY_PropertyString, String, URLFile, SetURLFile, "URLFile")

class TYClass_OnlineObjectTypeVersion : public TY_Quarvo {
    QUARVO_CLASS(TYClass_OnlineObjectTypeVersion, TY_Quarvo)
    QUARVO_ITEMS(TYClass_OnlineObjectTypeVersion)
    void InitProperties() override;
    TYClass_ObjectType* GetObjectType() const { return ObjectType(); }
};

#define TYClass_OnlineObjectTypeVersions_ITEMS(X) X(COLLECTION, TYClass_OnlineObjectTypeVersion, "")

class TYClass_OnlineObjectTypeVersions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_OnlineObjectTypeVersions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_OnlineObjectTypeVersions)
    void InitProperties() override;

    TYClass_OnlineObjectTypeVersion* Version(int Index) const;
    // The first version whose type has that descriptor (letters a-z
    // ignoring case); null when none.
    TYClass_OnlineObjectTypeVersion* GetByDescriptor(const QString& ADescriptor) const;
    // Its package file; empty when none.
    QString GetURLFile(const QString& ADescriptor) const;
};

#define TYClass_OnlineObjectTypeVersionsHolder_ITEMS(X)                                                      \
    X(CHILD, 1, TYClass_OnlineObjectTypeVersions, OnlineObjectTypeVersions, "OnlineObjectTypeVersions")

class TYClass_OnlineObjectTypeVersionsHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_OnlineObjectTypeVersionsHolder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_OnlineObjectTypeVersionsHolder)
    void InitProperties() override;
    TYClass_OnlineObjectTypeVersions* GetOnlineObjectTypeVersions() const
    {
        return OnlineObjectTypeVersions();
    }
    TYClass_OnlineObjectTypeVersion* GetByDescriptor(const QString& ADescriptor) const
    {
        return OnlineObjectTypeVersions()->GetByDescriptor(ADescriptor);
    }
    QString GetURLFile(const QString& ADescriptor) const
    {
        return OnlineObjectTypeVersions()->GetURLFile(ADescriptor);
    }
};

// Start-up step 4: the program's updates, empty; freed at the end.
void CreateObjectTypeUpdates();
void FreeObjectTypeUpdates();
// Null outside the program's run.
TYClass_ObjectTypeUpdates* QuarvoObjectTypeUpdates();
