/*
 * Answers whether an INVID or object has details from a hash of projects, each with a hash of its
 * objects and their point texts. An INVID is cut into project, object number and point; AddINVID
 * builds the levels on demand, and DeleteObject and DeleteINVID take a level away once it is
 * empty. The Has methods read through FindObject and do not change the index. Initialize alone
 * sets FInitialized, so adding single INVIDs does not count as having loaded the list.
 */
#include "model/objects/TY_ObjectDetails.h"

#include "foundation/helpers/TQuarvoInvid.h"

QUARVO_CLASS_IMPL(TYClass_ObjectDetails)

namespace {

// The length test comes first, since the number stands in characters 7 to 10: "ABC1230042BOH000"
// gives 42.
bool ObjectNumberOf(const QString& AINVID, qint32& ANumber)
{
    return AINVID.size() >= 10 && TQuarvoInvid::TryLocationIDOf(AINVID, ANumber);
}

}  // namespace

void TYClass_ObjectDetails::InitRuntime()
{
    inherited::InitRuntime();
    FInitialized = false;
    FSearcher.clear();
}

void TYClass_ObjectDetails::DoneRuntime()
{
    FSearcher.clear();
    inherited::DoneRuntime();
}

void TYClass_ObjectDetails::AddINVID(const QString& AINVID)
{
    if (AINVID.size() != 16) return;
    TObjectDetailsProject& project = FSearcher[TQuarvoInvid::ProjectOf(AINVID)];
    project.ProjectID = TQuarvoInvid::ProjectOf(AINVID);
    qint32 number = 0;
    if (!ObjectNumberOf(AINVID, number)) return;
    TObjectDetailsObject& object = project.Objects[number];
    object.ObjectID = number;
    // Set and not assigned: a later point such as PRB003 must not reset the flag that BOH000 set.
    if (TQuarvoInvid::IsLocationText(AINVID)) object.IsObject = true;
    object.MesPoints.insert(TQuarvoInvid::PointOf(AINVID));
}

// Adds to what is already there, so a caller that wants a fresh index calls Clear first. An empty
// list also counts as initialized.
void TYClass_ObjectDetails::Initialize(const QStringList& AINVIDs)
{
    for (const QString& invid : AINVIDs)
        AddINVID(invid);
    FInitialized = true;
}

void TYClass_ObjectDetails::CheckAddINVID(const QString& AINVID)
{
    if (!HasINVID(AINVID)) AddINVID(AINVID);
}

void TYClass_ObjectDetails::DeleteObject(const QString& AProjectID, qint32 AObjectID)
{
    const auto project = FSearcher.find(AProjectID);
    if (project == FSearcher.end()) return;
    project->Objects.remove(AObjectID);
    if (project->Objects.isEmpty()) FSearcher.erase(project);
}

void TYClass_ObjectDetails::DeleteINVID(const QString& AINVID)
{
    const auto project = FSearcher.find(TQuarvoInvid::ProjectOf(AINVID));
    qint32 number = 0;
    if (project == FSearcher.end() || !ObjectNumberOf(AINVID, number)) return;
    const auto object = project->Objects.find(number);
    if (object == project->Objects.end()) return;
    // An INVID that was not registered ends here, so the flag and both levels stay as they are.
    if (!object->MesPoints.remove(TQuarvoInvid::PointOf(AINVID))) return;
    if (TQuarvoInvid::IsLocationText(AINVID)) object->IsObject = false;
    if (object->MesPoints.isEmpty()) project->Objects.erase(object);
    if (project->Objects.isEmpty()) FSearcher.erase(project);
}

const TObjectDetailsObject* TYClass_ObjectDetails::FindObject(const QString& AProjectID,
                                                              qint32 AObjectID) const
{
    const auto project = FSearcher.constFind(AProjectID);
    if (project == FSearcher.constEnd()) return nullptr;
    const auto object = project->Objects.constFind(AObjectID);
    // Points into the hash, so it must not be kept across a call that adds or deletes entries.
    return object == project->Objects.constEnd() ? nullptr : &*object;
}

bool TYClass_ObjectDetails::HasINVID(const QString& AINVID) const
{
    qint32 number = 0;
    if (AINVID.size() != 16 || !ObjectNumberOf(AINVID, number)) return false;
    const TObjectDetailsObject* object = FindObject(TQuarvoInvid::ProjectOf(AINVID), number);
    return object && object->MesPoints.contains(TQuarvoInvid::PointOf(AINVID));
}

bool TYClass_ObjectDetails::HasObject(const QString& AProjectID, qint32 AObjectID) const
{
    const TObjectDetailsObject* object = FindObject(AProjectID, AObjectID);
    return object && !object->MesPoints.isEmpty();
}

bool TYClass_ObjectDetails::HasObjectINVID(const QString& AProjectID, qint32 AObjectID) const
{
    const TObjectDetailsObject* object = FindObject(AProjectID, AObjectID);
    return object && object->IsObject;
}
