#include "model/queries/object/TYClass_YQResult.h"

#include "core/EQuarvoError.h"
#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QSet>

QUARVO_CLASS_IMPL(TYClass_YQResultObject)
QUARVO_ITEMS_IMPL(TYClass_YQResultObject)
QUARVO_CLASS_IMPL(TYClass_YQResultObjects)
QUARVO_ITEMS_IMPL(TYClass_YQResultObjects)
QUARVO_CLASS_IMPL(TYClass_YQResult)
QUARVO_ITEMS_IMPL(TYClass_YQResult)
QUARVO_CLASS_IMPL(TYClass_YQConfigSysExecute)
QUARVO_ITEMS_IMPL(TYClass_YQConfigSysExecute)
QUARVO_CLASS_IMPL(TYClass_YQConfigYOM)
QUARVO_ITEMS_IMPL(TYClass_YQConfigYOM)
QUARVO_CLASS_IMPL(TYClass_YQConfig)
QUARVO_ITEMS_IMPL(TYClass_YQConfig)
QUARVO_CLASS_IMPL(TYClass_YQQueryDef)
QUARVO_ITEMS_IMPL(TYClass_YQQueryDef)
QUARVO_CLASS_IMPL(TYClass_YQQueryDefs)
QUARVO_ITEMS_IMPL(TYClass_YQQueryDefs)

namespace {

QString YQResultKey(TYQResultObjectType Type, const QString& ID)
{
    return QString::number(int(Type)) + QLatin1Char(':') + ID;
}

QString YQLocationKey(const QString& PrjID, qint32 LocID)
{
    return TQuarvoInvid::LocationKey(PrjID, LocID);
}

}  // namespace

// ---- Result object -----------------------------------------------------------------------------

void TYClass_YQResultObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQResultObject::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQResultObject>(Source)) ExtendedInfo = s->ExtendedInfo;
}

qint32 TYClass_YQResultObject::GetImageIndex() const
{
    return ObjectType() == tmofot_mespoint ? PR_SingleInv : PR_SingleLoc;
}

TY_Variant TYClass_YQResultObject::GetSortValue() const
{
    return TY_Variant(VisName());
}

void TYClass_YQResultObject::SetObjectIdent(const QString& Value)
{
    SetObjectIdentValue(Value);
    if (auto* list = QuarvoCast<TYClass_YQResultObjects>(ParentQuarvo)) list->FIndexedCount = -1;
}

// ---- Result objects ----------------------------------------------------------------------------

void TYClass_YQResultObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQResultObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQResultObject::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_onlymovedeletebuttons;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_YQResultObjects::ReIndex()
{
    FByID.clear();
    FByLocation.clear();
    FIndexedCount = 0;
    for (int i = 0; i < Count(); ++i)
        IndexAt(i);
}

void TYClass_YQResultObjects::IndexAt(int Position)
{
    const TYClass_YQResultObject* o = ObjectAt(Position);
    const QString key = YQResultKey(o->ObjectType(), o->ObjectIdent());
    if (!FByID.contains(key)) FByID.insert(key, Position);
    if (o->ObjectType() == tmofot_location && !FByLocation.contains(o->SVObjectID()))
        FByLocation.insert(o->SVObjectID(), Position);
    FIndexedCount = Position + 1;
}

void TYClass_YQResultObjects::EnsureIndexed() const
{
    if (FIndexedCount != Count()) const_cast<TYClass_YQResultObjects*>(this)->ReIndex();
}

int TYClass_YQResultObjects::Lookup(const QHash<QString, int>& Index, const QString& Key,
                                    TYQResultObjectType Type, bool WholeID) const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureIndexed();
        const auto it = Index.constFind(Key);
        if (it == Index.constEnd()) return -1;
        const TYClass_YQResultObject* o = *it < Count() ? ObjectAt(*it) : nullptr;
        const QString id =
            o ? (WholeID ? YQResultKey(o->ObjectType(), o->ObjectIdent()) : o->SVObjectID()) : QString();
        if (o && o->ObjectType() == Type && id == Key) return *it;
        FIndexedCount = -1;
    }
    return -1;
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddObject(TYQResultObjectType Type, const QString& ID,
                                                           const QString& VisName)
{
    EnsureIndexed();
    TYClass_YQResultObject* o = AddClassToCollection<TYClass_YQResultObject>();
    o->SetObjectType(Type);
    o->SetObjectIdentValue(ID);
    o->SetVisName(VisName);
    IndexAt(Count() - 1);
    return o;
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddLocationObject(const QString& PrjID, qint32 LocID,
                                                                   const QString& VisName)
{
    YQ_CheckProjectID(PrjID);
    // A longer number would make an ID of 17 characters, which neither the
    // location look-up nor the object-ID check accepts.
    if (LocID < 0 || LocID > 9999)
        throw EQuarvoError::CreateResFmt(5931, {PrjID + QString::number(LocID) + QStringLiteral("???000")});
    return AddObject(tmofot_location, YQLocationKey(PrjID, LocID) + QStringLiteral("???000"), VisName);
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddLocationObject(const QString& ObjectID,
                                                                   const QString& VisName)
{
    return AddObject(tmofot_location, ObjectID, VisName);
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddMesPointObject(const QString& INVID,
                                                                   const QString& VisName)
{
    return AddObject(tmofot_mespoint, INVID, VisName);
}

TYClass_YQResultObject* TYClass_YQResultObjects::FindObject(TYQResultObjectType ObjectType,
                                                            const QString& ObjectID) const
{
    const int at = Lookup(FByID, YQResultKey(ObjectType, ObjectID), ObjectType, true);
    return at < 0 ? nullptr : ObjectAt(at);
}

TYClass_YQResultObject* TYClass_YQResultObjects::FindLocationObject(const QString& PrjID, qint32 LocID) const
{
    const int at = Lookup(FByLocation, YQLocationKey(PrjID, LocID), tmofot_location, false);
    return at < 0 ? nullptr : ObjectAt(at);
}

bool TYClass_YQResultObjects::UseThisProject(const QString& PrjID) const
{
    for (int i = 0; i < Count(); ++i)
        if (ObjectAt(i)->PRJID().compare(PrjID, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TYClass_YQResultObjects::OnlyLocations() const
{
    for (int i = 0; i < Count(); ++i)
        if (ObjectAt(i)->ObjectType() != tmofot_location) return false;
    return true;
}

bool TYClass_YQResultObjects::OnlyMesPoints() const
{
    for (int i = 0; i < Count(); ++i)
        if (ObjectAt(i)->ObjectType() != tmofot_mespoint) return false;
    return true;
}

void TYClass_YQResultObjects::GetObjectIDs(QStringList& Items) const
{
    for (int i = 0; i < Count(); ++i)
        Items.append(ObjectAt(i)->ObjectIdent());
}

void TYClass_YQResultObjects::GetObjectIDs(QStringList& Items, QStringList* DictionaryNames,
                                           const QString& InvType) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQResultObject* o = ObjectAt(i);
        if (!InvType.isEmpty() && o->INVTYPE().compare(InvType, Qt::CaseInsensitive) != 0) continue;
        Items.append(o->ObjectIdent());
        if (DictionaryNames) DictionaryNames->append(o->ObjectIdent() + QLatin1Char('\t') + o->VisName());
    }
}

void TYClass_YQResultObjects::GetObjectIDsDictionary(QStringList& DictionaryNames) const
{
    for (int i = 0; i < Count(); ++i)
        DictionaryNames.append(ObjectAt(i)->ObjectIdent() + QLatin1Char('\t') + ObjectAt(i)->VisName());
}

void TYClass_YQResultObjects::GetObjectINVTypes(QStringList& InvTypesList) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString t = ObjectAt(i)->INVTYPE();
        if (!InvTypesList.contains(t)) InvTypesList.append(t);
    }
}

void TYClass_YQResultObjects::ResetKeepSequence()
{
    for (int i = 0; i < Count(); ++i)
        ObjectAt(i)->KeepSequence = false;
}

void TYClass_YQResultObjects::RemoveUnkeepedSequenceObjects()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (!ObjectAt(i)->KeepSequence) AtFree(i);
    ResetKeepSequence();
    ReIndex();
}

void TYClass_YQResultObjects::ClearObjects()
{
    FreeAll();
    ReIndex();
}

// ---- Result ------------------------------------------------------------------------------------

void TYClass_YQResult::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_YQResult::CheckAddProject(const TYClass_ProjectParams& PrjParams)
{
    const int at = Projects()->IndexOf(PrjParams.PrjID());
    if (at >= 0) return at;
    Projects()->AddProjectParams(PrjParams);
    return Projects()->Count() - 1;
}

void TYClass_YQResult::Clear()
{
    Objects()->ClearObjects();
    Projects()->FreeAll();
}

void TYClass_YQResult::DeleteUnUsedProjects()
{
    // One pass over the objects; projects compare ignoring case, as
    // CheckAddProject finds them, so a project in use is never dropped.
    QSet<QString> used;
    const TYClass_YQResultObjects* objects = Objects();
    for (int i = 0; i < objects->Count(); ++i)
        used.insert(objects->ObjectAt(i)->PRJID().toUpper());
    TYClass_ProjectList* projects = Projects();
    for (int i = projects->Count() - 1; i >= 0; --i)
        if (!used.contains(projects->ProjectParams(i)->PrjID().toUpper())) projects->AtFree(i);
}

// ---- Configuration -----------------------------------------------------------------------------

void TYClass_YQConfigSysExecute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQConfigSysExecute::GetUserClassName() const
{
    return GetResString(3488);
}

qint32 TYClass_YQConfigSysExecute::GetImageIndex() const
{
    return PR_TreeView;
}

void TYClass_YQConfigYOM::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    if (created.Created(1)) SetAllowOpenChildNodes(true);
    if (created.Created(2)) SetDetailsForChildsNodes(true);
}

QString TYClass_YQConfigYOM::GetUserClassName() const
{
    return GetResString(5814);
}

qint32 TYClass_YQConfigYOM::GetImageIndex() const
{
    return PR_Objects;
}

bool TYClass_YQConfigYOM::IsHiddenQueryMethod(quint32 MethodVUID) const
{
    const TYClass_IDList* list = MethodListQuery();
    return list->Count() > 0 && !list->HasID(MethodVUID);
}

bool TYClass_YQConfigYOM::IsHiddenResultObjectsMethod(quint32 MethodVUID) const
{
    const TYClass_IDList* list = MethodListResultObjects();
    return list->Count() > 0 && !list->HasID(MethodVUID);
}

void TYClass_YQConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQConfig::GetUserClassName() const
{
    return GetResString(3477);
}

qint32 TYClass_YQConfig::GetImageIndex() const
{
    return PR_DataSource;
}

void TYClass_YQQueryDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQQueryDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQQueryDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQQueryDef::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}
