#include "data/database/TYClass_ProjectParams.h"

QUARVO_CLASS_IMPL(TYClass_ProjectParams)
QUARVO_ITEMS_IMPL(TYClass_ProjectParams)
QUARVO_CLASS_IMPL(TYClass_ProjectList)
QUARVO_ITEMS_IMPL(TYClass_ProjectList)

void TYClass_ProjectParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ProjectList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

TYClass_ProjectParams* TYClass_ProjectList::ProjectParams(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return QuarvoCast<TYClass_ProjectParams>(At(Index));
}

int TYClass_ProjectList::IndexOf(const QString& ProjectID) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ProjectParams* p = ProjectParams(i);
            p && p->PrjID().compare(ProjectID, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TYClass_ProjectParams* TYClass_ProjectList::FindProjectParams(const QString& ProjectID) const
{
    return ProjectParams(IndexOf(ProjectID));
}

TYClass_ProjectParams* TYClass_ProjectList::AddProjectParams(const TYClass_ProjectParams& Params)
{
    return AddClassCopyToCollection(&Params);
}

TYClass_ProjectParams* TYClass_ProjectList::CheckAddProjectParams(const TYClass_ProjectParams& Params)
{
    if (TYClass_ProjectParams* existing = FindProjectParams(Params.PrjID())) return existing;
    return AddProjectParams(Params);
}

bool TYClass_ProjectList::RemoveProjectParams(const QString& ProjectID)
{
    const int index = IndexOf(ProjectID);
    if (index < 0) return false;
    AtFree(index);
    return true;
}
