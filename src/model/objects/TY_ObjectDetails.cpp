#include "model/objects/TY_ObjectDetails.h"

QUARVO_CLASS_IMPL(TYClass_ObjectDetails)

namespace {

bool ObjectNumberOf(const QString& AINVID, qint32& ANumber)
{
    bool ok = false;
    ANumber = AINVID.mid(6, 4).toInt(&ok);
    return ok && AINVID.size() >= 10;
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
    TObjectDetailsProject& project = FSearcher[AINVID.left(6)];
    project.ProjectID = AINVID.left(6);
    qint32 number = 0;
    if (!ObjectNumberOf(AINVID, number)) return;
    TObjectDetailsObject& object = project.Objects[number];
    object.ObjectID = number;
    if (AINVID.mid(13, 3) == QLatin1String("000")) object.IsObject = true;
    object.MesPoints.insert(AINVID.mid(10, 6));
}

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
    const auto project = FSearcher.find(AINVID.left(6));
    qint32 number = 0;
    if (project == FSearcher.end() || !ObjectNumberOf(AINVID, number)) return;
    const auto object = project->Objects.find(number);
    if (object == project->Objects.end()) return;
    if (!object->MesPoints.remove(AINVID.mid(10, 6))) return;
    if (AINVID.mid(13, 3) == QLatin1String("000")) object->IsObject = false;
    if (object->MesPoints.isEmpty()) project->Objects.erase(object);
    if (project->Objects.isEmpty()) FSearcher.erase(project);
}

const TObjectDetailsObject* TYClass_ObjectDetails::FindObject(const QString& AProjectID,
                                                              qint32 AObjectID) const
{
    const auto project = FSearcher.constFind(AProjectID);
    if (project == FSearcher.constEnd()) return nullptr;
    const auto object = project->Objects.constFind(AObjectID);
    return object == project->Objects.constEnd() ? nullptr : &*object;
}

bool TYClass_ObjectDetails::HasINVID(const QString& AINVID) const
{
    qint32 number = 0;
    if (AINVID.size() != 16 || !ObjectNumberOf(AINVID, number)) return false;
    const TObjectDetailsObject* object = FindObject(AINVID.left(6), number);
    return object && object->MesPoints.contains(AINVID.mid(10, 6));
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
