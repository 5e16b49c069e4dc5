/*
 * Finds installed object types that are older than a required minimum, collects one update for
 * each, and looks up the versions published online by descriptor. Lines of the configuration
 * section are parsed, matched against the installed definitions and turned into entries of the
 * update collection. UpdateList holds the descriptors of those entries and also serves as the
 * duplicate check, so both must grow together. The program-wide list sits in a file-local pointer
 * that is filled at start-up and emptied at the end.
 */
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"

#include "core/QuarvoAsciiText.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_ObjectTypeUpdate)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeUpdate)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeUpdates)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeUpdates)
QUARVO_CLASS_IMPL(TYClass_OnlineObjectTypeVersion)
QUARVO_ITEMS_IMPL(TYClass_OnlineObjectTypeVersion)
QUARVO_CLASS_IMPL(TYClass_OnlineObjectTypeVersions)
QUARVO_ITEMS_IMPL(TYClass_OnlineObjectTypeVersions)
QUARVO_CLASS_IMPL(TYClass_OnlineObjectTypeVersionsHolder)
QUARVO_ITEMS_IMPL(TYClass_OnlineObjectTypeVersionsHolder)

void TYClass_ObjectTypeUpdate::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeUpdates::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeUpdates::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class brings over only what the inherited method copies.
    if (const auto* s = dynamic_cast<const TYClass_ObjectTypeUpdates*>(Source)) {
        UpdateList = s->UpdateList;
        ForceUpdate = s->ForceUpdate;
        // An atomic has no copy assignment, so the flag is read and stored as two separate steps.
        AbortDownload.store(s->AbortDownload.load());
        AddDownloadUpdate = s->AddDownloadUpdate;
    }
}

TYClass_ObjectTypeUpdate* TYClass_ObjectTypeUpdates::Update(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_ObjectTypeUpdate>(At(Index)) : nullptr;
}

bool TYClass_ObjectTypeUpdates::CheckCriticalObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                                         const QStringList& ACriticalTypes)
{
    bool added = false;
    for (const QString& line : ACriticalTypes) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 means there is no equals sign and 0 means nothing stands before it, as in
        // "=2.0,X.zip"; neither names a type.
        if (eq <= 0) continue;
        const QString desc = line.left(eq).trimmed();
        const QString rest = line.mid(eq + 1);
        // Only the first comma splits. "T1=2.0,T1.zip" gives the descriptor T1, the minimum 2.0
        // and the file T1.zip, and further commas stay in the file name.
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0) continue;
        const QString minimum = rest.left(comma).trimmed();
        const QString file = rest.mid(comma + 1).trimmed();
        if (file.isEmpty() || !IsValidVersionText(minimum)) continue;
        const TYClass_ObjectType* installed = ADefinitions.FindObjectType(desc);
        if (!installed || !installed->VersionIsLower(minimum)) continue;
        // The first line that fits wins: after "t1=2.0,T1.zip" a line "T1=3.0,T1b.zip" is ignored
        // although it asks for more. UpdateList outlives the call, so a second check on the same
        // object does not add the type again and may return false.
        if (UpdateList.contains(installed->Descriptor(), Qt::CaseInsensitive)) continue;
        auto* update = AddClassToCollection<TYClass_ObjectTypeUpdate>();
        update->SourceObjectType()->AssignClass(installed);
        update->SetURLFile(file);
        // The installed type's own spelling is stored, not that of the line, so that later lines
        // compare against one form.
        UpdateList << installed->Descriptor();
        added = true;
    }
    return added;
}

bool TYClass_ObjectTypeUpdates::CheckCriticalObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration, a file name or an existing file the answer is false, the same as
    // when no type is out of date.
    if (!config || config->QuarvoIniFileName().isEmpty() || !QFileInfo::exists(config->QuarvoIniFileName()))
        return false;
    QStringList lines;
    TExtIniFile(config->QuarvoIniFileName())
        .ReadSectionValues(QString::fromLatin1(kCriticalObjectTypesSection), lines);
    return CheckCriticalObjectTypes(ADefinitions, lines);
}

bool TYClass_ObjectTypeUpdate::CrossesErrorEntry() const
{
    const TYClass_ObjectType* source = SourceObjectType();
    const TYClass_ObjectTypeVersionOptionSets* history =
        DestObjectType() ? DestObjectType()->ObjectTypeVersionOptionSets() : nullptr;
    // The null checks stand in the loop condition, so a missing source or history ends in false.
    // With 1.5 installed, an error entry at 1.2 is passed over and one at 2.0 is crossed.
    for (int i = 0; source && history && i < history->Count(); ++i)
        if (const TYClass_ObjectTypeVersionOptionSet* entry = history->Entry(i);
            entry && entry->ErrorType() == TErrorType::et_Error &&
            source->VersionIsLower(entry->VersionStr()))
            return true;
    return false;
}

void TYClass_OnlineObjectTypeVersion::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_OnlineObjectTypeVersions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_OnlineObjectTypeVersion* TYClass_OnlineObjectTypeVersions::Version(int Index) const
{
    // An index outside the list gives null, which the search below relies on when it tests each
    // version.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_OnlineObjectTypeVersion>(At(Index)) : nullptr;
}

TYClass_OnlineObjectTypeVersion*
TYClass_OnlineObjectTypeVersions::GetByDescriptor(const QString& ADescriptor) const
{
    // An empty descriptor must not match a published type whose own descriptor is empty.
    if (ADescriptor.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_OnlineObjectTypeVersion* v = Version(i);
            v && v->GetObjectType() && SameTextAscii(v->GetObjectType()->Descriptor(), ADescriptor))
            return v;
    return nullptr;
}

QString TYClass_OnlineObjectTypeVersions::GetURLFile(const QString& ADescriptor) const
{
    const TYClass_OnlineObjectTypeVersion* v = GetByDescriptor(ADescriptor);
    return v ? v->URLFile() : QString();
}

void TYClass_OnlineObjectTypeVersionsHolder::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

namespace {
QuarvoPtr<TYClass_ObjectTypeUpdates> gUpdatesGlobal;
}

void CreateObjectTypeUpdates()
{
    // Creating again replaces the former list, so pointers fetched before must not be kept across
    // this call.
    gUpdatesGlobal = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
}

void FreeObjectTypeUpdates()
{
    gUpdatesGlobal.reset();
}

TYClass_ObjectTypeUpdates* QuarvoObjectTypeUpdates()
{
    // The caller gets a plain pointer and must not delete it; the file-local pointer stays the
    // owner.
    return gUpdatesGlobal.get();
}
