/*
 * Reads the version history of an object type to collect messages for a database, report errors
 * and build a change log. Entries that apply to a database are copied into a separate list and
 * marked there with the type's name and both versions. GetErrorTexts prints that name, so it is
 * meant for such a collected list, not for the bare history.
 */
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Patterns.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeVersionOptionSet)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVersionOptionSet)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeVersionOptionSets)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVersionOptionSets)

void TYClass_ObjectTypeVersionOptionSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeVersionOptionSet::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class leaves these three fields as they are.
    if (auto* Entry = dynamic_cast<const TYClass_ObjectTypeVersionOptionSet*>(Source)) {
        OTLongName = Entry->OTLongName;
        DBVersionStr = Entry->DBVersionStr;
        SysVersionStr = Entry->SysVersionStr;
    }
}

void TYClass_ObjectTypeVersionOptionSets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectTypeVersionOptionSet* TYClass_ObjectTypeVersionOptionSets::Entry(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    // An item of another class gives null too, so the loops below test each entry before use.
    return dynamic_cast<TYClass_ObjectTypeVersionOptionSet*>(AtQuarvo(Index));
}

void TYClass_ObjectTypeVersionOptionSets::GetObjectTypeValidVersionMessage(
    const QString& DBVersion, const QString& SysVersion, TYClass_ObjectTypeVersionOptionSets& Destination,
    TActionType Action, const QString& ObjectTypeName) const
{
    // Without this, entries that carry no action would match the comparison below and be
    // collected.
    if (Action == TActionType::at_None) return;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ObjectTypeVersionOptionSet* entry = Entry(i);
        // An entry without a valid version has nothing to compare the database with. For an entry
        // at 2.0, a database at 2.5 is skipped, while one at 2.0 or 1.5 gets the message, as does
        // an empty database version.
        if (!entry || entry->ActionType() != Action || entry->ValidVersion().isEmpty()) continue;
        // 2: the database is past the entry; an invalid version (3) gets it.
        if (!DBVersion.isEmpty() && CompareObjectTypeVersions(DBVersion, entry->ValidVersion(), true) == 2)
            continue;
        // The marks go on a copy, so the history itself stays unchanged.
        QuarvoPtr<TY_Quarvo> copy = entry->CreateRootClassCopy();
        auto* item = static_cast<TYClass_ObjectTypeVersionOptionSet*>(copy.get());
        item->OTLongName = ObjectTypeName;
        item->DBVersionStr = DBVersion;
        item->SysVersionStr = SysVersion;
        // Ownership passes to the destination by release; two owners would delete the copy twice.
        // Inserting at Count() appends, so entries of several types can gather in one list.
        // Destination must not be this list, because the loop would then run on into its own
        // copies.
        Destination.AtInsert(Destination.Count(), QuarvoPtr<TY_Object>(copy.release()));
    }
}

QString TYClass_ObjectTypeVersionOptionSets::GetErrorTexts(const QString& DatabaseName) const
{
    // The heading is put in whether or not an error entry follows; HasError tells if there is one.
    QString text = GetResStringFmt(8797, {DatabaseName});
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ObjectTypeVersionOptionSet* entry = Entry(i);
        if (!entry || entry->ErrorType() != TErrorType::et_Error) continue;
        text += QStringLiteral("\r\n") + entry->OTLongName + QStringLiteral(": ") +
                entry->ValidVersionMessage()->GetUIString() + QStringLiteral("; ");
    }
    return text;
}

bool TYClass_ObjectTypeVersionOptionSets::HasError() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ObjectTypeVersionOptionSet* entry = Entry(i);
            entry && entry->ErrorType() == TErrorType::et_Error)
            return true;
    return false;
}

QStringList TYClass_ObjectTypeVersionOptionSets::GetChangeLog(const QString& AFromVersion) const
{
    // A start version that is not valid lists the whole history.
    const bool all = !IsValidVersionText(AFromVersion);
    QStringList lines;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ObjectTypeVersionOptionSet* entry = Entry(i);
        // Entries without a valid version are left out even when everything is listed. Starting
        // from 1.5, a history of 1.2, 1.5 and 2.0 gives the lines for 1.5 and 2.0, in the order of
        // the list.
        if (!entry || !IsValidVersionText(entry->VersionStr())) continue;
        // 2 higher, 1 equal: the start version's own changes are listed too.
        if (!all && CompareObjectTypeVersions(entry->VersionStr(), AFromVersion, true) == 0) continue;
        lines << entry->VersionStr() + QStringLiteral(": ") + entry->VersionMessage()->GetUIString();
    }
    return lines;
}
