// Loaded objects and the objects cache: graphic documents, comparisons, the
// object editor and the measurement import keep the locations they use in
// one cache, so that a location is loaded once per document, found again by
// project and object ID, and the object-type definitions of many objects
// are stored once.
//
// The cache loads through IQuarvoObjectLoader (the object data access
// implements it, a library built after this one) and prepares objects for
// drawing through IQuarvoObjectGraphicPreparation (the borehole logs), so
// that neither library is needed here.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class TYClass_Database;
class TYClass_ObjectTypeDefinitions;
class TYClass_ObjectTypeDefinitionsCache;
class TYClass_ProjectParams;

// The options of the load of one object, a set with bit i for the option of ordinal i.
enum TObjectLoadOption : quint8 {
    oblopt_LockMeasurementPoints = 0,
    oblopt_LoadTabsDictionaries = 1,
    oblopt_RemoveParameterViews = 2,
    oblopt_NoRegisterDictionaries = 3,
    oblopt_WithoutGeneralDataDefaults = 4,
    // The caller prepared the object's type for this load
    // (TYClass_DBData_Object::OBJECT_PrepareLoadObjectType with the same
    // options): a run loading many objects of one type prepares it once
    // instead of re-reading the type's rows and tables for each object.
    oblopt_ObjectTypePrepared = 5,
    // The object refers to one copy of its type's definitions that the
    // loading access object keeps (TYClass_DBData_Object, which must outlive
    // the object), made at the first such load of the type, instead of
    // getting a copy of its own. For many objects whose values are read and
    // edited, never their structures: with a unit system or
    // oblopt_RemoveParameterViews, which change the structures, the object
    // gets its own copy.
    oblopt_ShareObjectTypeDefinitions = 6,
    // The load prepares the object's type (as without
    // oblopt_ObjectTypePrepared) only at the first load of that type by the
    // loading access object; its later loads take it as prepared. For a run
    // that loads many objects whose types it does not know beforehand.
    oblopt_PrepareObjectTypeOnce = 7,
};
using TObjectLoadOptions = quint32;
constexpr TObjectLoadOptions ObjectLoadOption(TObjectLoadOption o)
{
    return TObjectLoadOptions(1) << o;
}

// Loads one stored object into an object made by the caller; raises on
// failure (the caller frees the object).
class IQuarvoObjectLoader {
public:
    static constexpr const char* IID = "IQuarvoObjectLoader";
    virtual void LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                                  const QString& AProjectID, quint32 AObjectID, const TLTO_TabSet& ALoadSet,
                                  const TLTO_TabSet& ASkipSet, TObjectLoadOptions AOptions,
                                  const QString& AUnitSystem) = 0;

protected:
    ~IQuarvoObjectLoader() = default;
};
// The loader the caches use when they were given none; installed by the
// start-up (non-owning), none until then.
void SetQuarvoObjectLoader(IQuarvoObjectLoader* ALoader);
IQuarvoObjectLoader* QuarvoObjectLoader();

// Prepares an object for drawing: the project information of the database
// in its general data, its class data for the unit system.
class IQuarvoObjectGraphicPreparation {
public:
    virtual void PrepareQuarvoObjectForGraphic(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                                               const QString& AUnitSystem) = 0;

protected:
    ~IQuarvoObjectGraphicPreparation() = default;
};
void SetQuarvoObjectGraphicPreparation(IQuarvoObjectGraphicPreparation* APreparation);
IQuarvoObjectGraphicPreparation* QuarvoObjectGraphicPreparation();

// ---- One loaded object -----------------------------------------------------------------------

class TYClass_LoadedQuarvoObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LoadedQuarvoObject, TY_Quarvo)
    void InitRuntime() override;
    // Frees the object it holds, or forgets it.
    void DoneRuntime() override;
    // The object's YOMClassName, else its long name.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 97; }
    qint32 GetLanguageID() const override;

    TYClass_QuarvoObject* LoadedObject() const { return FLoadedObject; }
    // Takes the object; with HoldQuarvoObjectInstance the wrapper frees it.
    void SetLoadedObject(QuarvoPtr<TYClass_QuarvoObject> AObject);
    // Refers to an object its owner keeps (HoldQuarvoObjectInstance false).
    void BorrowLoadedObject(TYClass_QuarvoObject& AObject);
    bool HoldQuarvoObjectInstance = true;
    bool LinkFounded = false;

    QString ObjectDescriptor() const;
    double Elevation() const;
    QString ObjectINVID() const;
    QString ObjectPrjID() const;
    TYClass_ObjectTypeDefinitions* QuarvoObjectDefinitions() const;
    // The object descriptor, ":" and the general-data value of the field;
    // false and empty when the value is empty.
    bool BuildLinkIdent(const QString& AFieldName, QString& AIdent) const;

    // ---- The cache's bookkeeping ----
    // Loaded by the cache itself: such an object may be freed by the limit
    // while no caller holds it.
    bool LoadedByCache = false;
    // Callers that hold the object (THoldLoadedQuarvoObject).
    int HoldCount = 0;
    // When it was last found (the cache's counter).
    quint64 LastFound = 0;
    // The key it was indexed under.
    QPair<QString, qint32> IndexKey;

private:
    TYClass_QuarvoObject* FLoadedObject = nullptr;
};

// Keeps a loaded object from being freed by the cache's limit while it lives.
class THoldLoadedQuarvoObject {
public:
    explicit THoldLoadedQuarvoObject(TYClass_LoadedQuarvoObject* AWrapper);
    ~THoldLoadedQuarvoObject();
    THoldLoadedQuarvoObject(const THoldLoadedQuarvoObject&) = delete;
    THoldLoadedQuarvoObject& operator=(const THoldLoadedQuarvoObject&) = delete;

private:
    QuarvoPtr<TY_Quarvo> FRef;  // borrows the wrapper: a freed wrapper drops out
};

// ---- The collection ------------------------------------------------------------------------------

#define TYClass_LoadedQuarvoObjects_ITEMS(X) X(COLLECTION, TYClass_LoadedQuarvoObject, "")

class TYClass_LoadedQuarvoObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LoadedQuarvoObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LoadedQuarvoObjects)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    TYClass_LoadedQuarvoObject* Wrapper(int AIndex) const { return At<TYClass_LoadedQuarvoObject>(AIndex); }
    // Appends a wrapper that takes the object.
    TYClass_LoadedQuarvoObject* AddWrapper(QuarvoPtr<TYClass_QuarvoObject> AObject);
    // Indexes the wrapper under its object's key (its first wrapper wins).
    void IndexWrapper(TYClass_LoadedQuarvoObject& AWrapper);
    // The first wrapper of that project ID (case-sensitive) and object ID,
    // through the index; null when none.
    TYClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& AProjectID, qint32 AObjectID) const;
    // Characters 1 to 6 the project, 7 to 10 the object number; null when
    // the text cannot be split.
    TYClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& AObjectIDText) const;
    void RemoveQuarvoObject(const QString& AProjectID, qint32 AObjectID);
    void BuildIdentDictionary(const QString& AFieldName);
    TYClass_LoadedQuarvoObject* FindIdent(const QString& AIdent) const
    {
        return FIdentDictionary.value(AIdent);
    }
    void GetObjectTypeDefinitionsGUIDs(QStringList& AList) const;
    // A wrapper being freed leaves the index (called by the wrapper).
    void ForgetWrapper(TYClass_LoadedQuarvoObject* AWrapper);

private:
    QHash<QString, TYClass_LoadedQuarvoObject*> FIdentDictionary;
    QHash<QPair<QString, qint32>, TYClass_LoadedQuarvoObject*> FIndex;
};

// ---- The cache --------------------------------------------------------------------------------------

#define TYClass_QuarvoObjectsCache_ITEMS(X)                                                                  \
    X(CHILD, 1, TYClass_LoadedQuarvoObjects, QuarvoObjects, "QuarvoObjects")                                 \
    X(CHILD, 2, TYClass_ObjectTypeDefinitionsCache, ObjectTypeDefinitionsCache, "ObjectTypeDefinitionsCache")

class TYClass_QuarvoObjectsCache : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoObjectsCache, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoObjectsCache)
    void InitProperties() override;
    void InitRuntime() override;

    // At most this many objects the cache loaded itself and no caller holds
    // stay; the registry value "System\ObjectsCacheLimit" (default 500), read
    // when the cache first needs it unless set before.
    int ObjectsCacheLimit();
    void SetObjectsCacheLimit(int Limit) { FObjectsCacheLimit = Limit; }
    // The loader and graphic preparation of this cache; null: the installed ones.
    IQuarvoObjectLoader* Loader = nullptr;
    IQuarvoObjectGraphicPreparation* GraphicPreparation = nullptr;

    // Frees every wrapper (with the objects it owns) and cached definitions,
    // then clears the owner's definitions cache.
    void ClearCache();
    TYClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& AProjectID, qint32 AObjectID);
    TYClass_LoadedQuarvoObject* FindLQuarvoObject(const QString& AObjectIDText);
    void RemoveQuarvoObject(const QString& AProjectID, qint32 AObjectID);

    TYClass_LoadedQuarvoObject* LoadQuarvoObjectToGraphic(TY_Quarvo* AParentGraphic,
                                                          TYClass_Database* ADatabase,
                                                          const QString& AUnitSystem, qint32 AObjectID,
                                                          const TYClass_ProjectParams& AProjectParams);
    TYClass_LoadedQuarvoObject* AddLoadedGraphicQuarvoObject(TYClass_Database* ADatabase,
                                                             QuarvoPtr<TYClass_QuarvoObject> AObject,
                                                             const QString& AUnitSystem);
    TYClass_LoadedQuarvoObject* AddObjectFrameEmbeddedQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject);
    TYClass_LoadedQuarvoObject* AddRuntimeFrameQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject);
    // The same for an object its owner keeps: the cache never frees it.
    TYClass_LoadedQuarvoObject* AddBorrowedRuntimeFrameQuarvoObject(TYClass_QuarvoObject& AObject);
    TYClass_LoadedQuarvoObject* AddDatabaseQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject,
                                                        quint32 ACacheOptions);
    void CacheFrameEmbeddedObjectTypeDefinitions(TYClass_QuarvoObject& AObject);
    // The object a formula of another object needs: found, else loaded once.
    TYClass_QuarvoObject* FormelQuarvoObjectNeeded(TYClass_Database* ADatabase, const QString& AObjectIDText,
                                                   const TLTO_TabSet& ALoadSet);

private:
    IQuarvoObjectLoader* NeedLoader() const;
    void Touch(TYClass_LoadedQuarvoObject* AWrapper);
    // Frees the least recently found objects the cache loaded and nobody
    // holds until one more fits under the limit.
    void MakeRoomForLoad();
    void ShareDefinitions(TYClass_QuarvoObject& AObject, TY_Quarvo* AHolder);
    quint64 FFoundCounter = 0;
    // Every group and frame of a document makes a cache, and most never load
    // an object: the setting is read on the first load, not at creation.
    std::optional<int> FObjectsCacheLimit;
};
