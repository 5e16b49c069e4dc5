/*
 * Finds data-sequence types by GUID or sequence name and loads and saves them per object type. A
 * holder has one list per kind, a list holds types, and a type holds its field definition and its
 * name objects. The holder's searches without a kind go through the lists in a fixed order and
 * stop at the first match, ignoring case. Load and save check the descriptor, remember it and
 * build the same file name from it, so a saved holder is found again under the same folder and
 * descriptor.
 */
#include "model/objecttypes/TYClass_DataSequenceTypes.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_DataSequenceNameObj)
QUARVO_ITEMS_IMPL(TYClass_DataSequenceNameObj)
QUARVO_CLASS_IMPL(TYClass_DataSequenceNameObjs)
QUARVO_ITEMS_IMPL(TYClass_DataSequenceNameObjs)
QUARVO_CLASS_IMPL(TYClass_DataSequenceType)
QUARVO_ITEMS_IMPL(TYClass_DataSequenceType)
QUARVO_CLASS_IMPL(TYClass_DataSequenceTypes)
QUARVO_ITEMS_IMPL(TYClass_DataSequenceTypes)
QUARVO_CLASS_IMPL(TYClass_DataSequenceTypesHolder)
QUARVO_ITEMS_IMPL(TYClass_DataSequenceTypesHolder)

namespace {

// The order matters: a sequence name listed under several kinds resolves to CPT before DP before
// GD. A new kind needs an entry here and a case in GetList, because the loops over this array use
// the result of GetList without a null test.
constexpr TDataSequenceKind kDataSequenceKinds[] = {TDataSequenceKind::dsk_CPT, TDataSequenceKind::dsk_DP,
                                                    TDataSequenceKind::dsk_GD};

// The descriptor becomes part of a file name in SYSLIB and comes from
// definitions another installation may have written: a separator would let
// it name a file elsewhere.
void CheckDataSequenceFileDescriptor(const QString& ADesc)
{
    // An empty descriptor is refused as well, since it would give the bare name "_SNDTYPES.SYS",
    // which belongs to no object type.
    if (ADesc.isEmpty() || ADesc.contains(QLatin1Char('/')) || ADesc.contains(QLatin1Char('\\')) ||
        ADesc.contains(QChar(0)))
        throw EQuarvoError::CreateResFmt(2819, {ADesc});
}

QString DataSequenceSyslibFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    // A missing configuration and an empty folder end in the same error. Going on with an empty
    // folder would make QDir use the current directory.
    if (folder.isEmpty()) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("SYSLIB")});
    return folder;
}

}  // namespace

QString DataSequenceTypesFileName(const QString& AObjectTypeDesc)
{
    // The descriptor BOR gives "BOR_SNDTYPES.SYS". Load and save both use this routine, so their
    // names cannot drift apart.
    return AObjectTypeDesc + QStringLiteral("_SNDTYPES.SYS");
}

// ---- Name objects -----------------------------------------------------------------------------

void TYClass_DataSequenceNameObj::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSequenceNameObjs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_DataSequenceNameObj* TYClass_DataSequenceNameObjs::NameObj(int Index) const
{
    // An index out of range and an item of another class both give null, so the loops test the
    // result before they use it.
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_DataSequenceNameObj*>(AtQuarvo(Index));
}

TYClass_DataSequenceNameObj* TYClass_DataSequenceNameObjs::FindSNDName(const QString& ASNDName) const
{
    // The first match wins. An empty name is not refused and finds an item whose sequence name is
    // empty.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DataSequenceNameObj* n = NameObj(i))
            if (n->SNDName().compare(ASNDName, Qt::CaseInsensitive) == 0) return n;
    return nullptr;
}

void TYClass_DataSequenceNameObjs::List_AddDisplayNames(QStringList& AList) const
{
    // An item without a display name still adds an empty entry.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSequenceNameObj* n = NameObj(i)) AList << n->DisplayName();
}

// ---- Types ------------------------------------------------------------------------------------

void TYClass_DataSequenceType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSequenceTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_DataSequenceType* TYClass_DataSequenceTypes::SequenceType(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_DataSequenceType*>(AtQuarvo(Index));
}

TYClass_DataSequenceType* TYClass_DataSequenceTypes::FindDSTypeGUID(const QString& AGUID) const
{
    // Without this test an empty GUID would find the first type that has no GUID yet.
    if (AGUID.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DataSequenceType* t = SequenceType(i))
            if (t->DSTypeGUID().compare(AGUID, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}

TYClass_DataSequenceType*
TYClass_DataSequenceTypes::FindBySNDName(const QString& ASNDName,
                                         TYClass_DataSequenceNameObj** ANameObj) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DataSequenceType* t = SequenceType(i))
            if (TYClass_DataSequenceNameObj* n = t->DataSequenceNameObjs()->FindSNDName(ASNDName)) {
                // ANameObj is written on both outcomes, so the caller need not preset it and never
                // keeps a value from an earlier search.
                if (ANameObj) *ANameObj = n;
                return t;
            }
    if (ANameObj) *ANameObj = nullptr;
    return nullptr;
}

bool TYClass_DataSequenceTypes::CheckUniqueSNDName(const TYClass_DataSequenceNameObj* AItem,
                                                   const QString& ASNDName) const
{
    // AItem is skipped by address, so a name being edited does not clash with itself; with null
    // every name counts. Only this list is searched, so the same name may still stand under
    // another kind.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSequenceType* t = SequenceType(i))
            for (int j = 0; j < t->DataSequenceNameObjs()->Count(); ++j) {
                const TYClass_DataSequenceNameObj* n = t->DataSequenceNameObjs()->NameObj(j);
                if (n && n != AItem && n->SNDName().compare(ASNDName, Qt::CaseInsensitive) == 0) return false;
            }
    return true;
}

bool TYClass_DataSequenceTypes::CheckUniqueFDBB_ID(const TYClass_DataSequenceNameObj* AItem,
                                                   qint32 AFDBB_ID) const
{
    // Names without an exchange number all keep 0.
    if (AFDBB_ID == 0) return true;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DataSequenceType* t = SequenceType(i))
            for (int j = 0; j < t->DataSequenceNameObjs()->Count(); ++j) {
                const TYClass_DataSequenceNameObj* n = t->DataSequenceNameObjs()->NameObj(j);
                // Writing its own number back to AItem passes, while giving it a number that
                // another name already has, say 12, returns false.
                if (n && n != AItem && n->FDBB_ID() == AFDBB_ID) return false;
            }
    return true;
}

// ---- Holder -----------------------------------------------------------------------------------

void TYClass_DataSequenceTypesHolder::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSequenceTypesHolder::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // These two members are not among the stored items, so they are copied by hand. A source of
    // another class leaves them as they are.
    if (auto* holder = dynamic_cast<const TYClass_DataSequenceTypesHolder*>(Source)) {
        ObjectTypeDesc = holder->ObjectTypeDesc;
        SearchCondition = holder->SearchCondition;
    }
}

TYClass_DataSequenceTypes* TYClass_DataSequenceTypesHolder::GetList(TDataSequenceKind AKind) const
{
    switch (AKind) {
    case TDataSequenceKind::dsk_CPT: return DataSequenceTypesCPT();
    case TDataSequenceKind::dsk_DP: return DataSequenceTypesDP();
    case TDataSequenceKind::dsk_GD: return DataSequenceTypesGD();
    }
    // Reached only with a value outside the enumeration, such as one cast from a number.
    return nullptr;
}

void TYClass_DataSequenceTypesHolder::GetListBySNDType(TDataSequenceKind AKind,
                                                       QList<TYClass_DataSequenceType*>& AList) const
{
    // The list is emptied first, so it never mixes with an earlier result and stays empty for an
    // unknown kind. The pointers are valid only as long as the holder keeps the types.
    AList.clear();
    if (const TYClass_DataSequenceTypes* list = GetList(AKind))
        for (int i = 0; i < list->Count(); ++i)
            if (TYClass_DataSequenceType* t = list->SequenceType(i)) AList << t;
}

int TYClass_DataSequenceTypesHolder::CountTypes() const
{
    // Two CPT types, no DP type and three GD types give 5.
    int n = 0;
    for (TDataSequenceKind kind : kDataSequenceKinds)
        n += GetList(kind)->Count();
    return n;
}

TYClass_FieldDef*
TYClass_DataSequenceTypesHolder::FindDataSequenceTypeFieldDef(const QString& ATypeGUID) const
{
    for (TDataSequenceKind kind : kDataSequenceKinds)
        if (TYClass_DataSequenceType* t = GetList(kind)->FindDSTypeGUID(ATypeGUID)) return t->FieldDef();
    return nullptr;
}

QString TYClass_DataSequenceTypesHolder::FindDisplayName(const QString& ASNDName,
                                                         TDataSequenceKind AKind) const
{
    TYClass_DataSequenceNameObj* n = nullptr;
    // The search sets n to null when no type lists the name. An empty result can also mean a
    // listed name without a display name; HasSNDName tells the two apart.
    GetList(AKind)->FindBySNDName(ASNDName, &n);
    return n ? n->DisplayName() : QString();
}

bool TYClass_DataSequenceTypesHolder::HasSNDName(const QString& ASNDName, TDataSequenceKind AKind) const
{
    return GetList(AKind)->FindBySNDName(ASNDName) != nullptr;
}

QString TYClass_DataSequenceTypesHolder::FindDSTypeGUIDBySNDName(const QString& ASNDName) const
{
    for (TDataSequenceKind kind : kDataSequenceKinds)
        if (const TYClass_DataSequenceType* t = GetList(kind)->FindBySNDName(ASNDName))
            return t->DSTypeGUID();
    return QString();
}

QString TYClass_DataSequenceTypesHolder::FindParDescBySNDName(const QString& ASNDName) const
{
    for (TDataSequenceKind kind : kDataSequenceKinds) {
        TYClass_DataSequenceNameObj* n = nullptr;
        // The first kind that lists the name decides, even when its description is empty; later
        // kinds are then not asked.
        if (GetList(kind)->FindBySNDName(ASNDName, &n)) return n->ParDesc();
    }
    return QString();
}

QString TYClass_DataSequenceTypesHolder::GetUnitSymbol(const QString& ASNDName,
                                                       const QString& AUnitSystem) const
{
    // The unit belongs to the type, not to the name, so all sequence names of one type share its
    // symbol. An empty result may mean an unknown name as well as a field without a symbol.
    for (TDataSequenceKind kind : kDataSequenceKinds)
        if (const TYClass_DataSequenceType* t = GetList(kind)->FindBySNDName(ASNDName))
            return t->FieldDef()->GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem);
    return QString();
}

QString TYClass_DataSequenceTypesHolder::GetUnitFmt(const QString& ASNDName, const QString& AUnitSystem) const
{
    for (TDataSequenceKind kind : kDataSequenceKinds)
        if (const TYClass_DataSequenceType* t = GetList(kind)->FindBySNDName(ASNDName))
            return t->FieldDef()->GetUnitFmt(AUnitSystem);
    return QString();
}

bool TYClass_DataSequenceTypesHolder::PrepareDataSeqInfo(const QString& AUnitSystem, const QString& ATypeGUID,
                                                         QString& AUnitSymbol, QString& ADisplayName,
                                                         const QString& ASequenceName) const
{
    // Both outputs are emptied before the search, so a false return leaves nothing from an earlier
    // call.
    AUnitSymbol.clear();
    ADisplayName.clear();
    for (TDataSequenceKind kind : kDataSequenceKinds)
        if (const TYClass_DataSequenceType* t = GetList(kind)->FindDSTypeGUID(ATypeGUID)) {
            AUnitSymbol = t->FieldDef()->GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem);
            // The GUID alone picks the type, and the name is looked up only within it. A listed
            // name with an empty display name falls back to ASequenceName just as an unlisted one
            // does, and the result is still true.
            const TYClass_DataSequenceNameObj* n = t->DataSequenceNameObjs()->FindSNDName(ASequenceName);
            ADisplayName = n && !n->DisplayName().isEmpty() ? n->DisplayName() : ASequenceName;
            return true;
        }
    return false;
}

bool TYClass_DataSequenceTypesHolder::IsG1() const
{
    // The answer comes from the global definitions and the remembered descriptor, so it is false
    // while no definitions exist or when they do not know the object type. Load or save sets the
    // descriptor, so one of them, or an assignment, has to come first.
    const TYClass_ObjectTypeDefinitions* system = QuarvoObjectTypeDefinitions();
    const TYClass_ObjectType* type = system ? system->FindObjectType(ObjectTypeDesc) : nullptr;
    return type && CompareObjectTypeVersions(type->VersionStr(), QStringLiteral("1"), false) == 1;
}

bool TYClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& AObjectTypeDesc)
{
    return LoadByObjecttypeDesc(DataSequenceSyslibFolder(), AObjectTypeDesc);
}

bool TYClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& AFolder,
                                                           const QString& AObjectTypeDesc)
{
    // The check comes before the descriptor is stored, so a refused one leaves the holder
    // unchanged.
    CheckDataSequenceFileDescriptor(AObjectTypeDesc);
    ObjectTypeDesc = AObjectTypeDesc;
    const QString fileName = QDir(AFolder).filePath(DataSequenceTypesFileName(AObjectTypeDesc));
    // Having no file is not an error: the descriptor is already remembered, so the holder can be
    // filled and saved under it, and the lists keep what they held.
    if (!QFileInfo::exists(fileName)) return false;
    try {
        LoadFromClassXMLFile(fileName);
    } catch (...) {
        // A read that breaks off may have filled some of the lists already. All three are emptied,
        // so the caller never works with half a file, and then the error goes on with the file
        // name added.
        for (TDataSequenceKind kind : kDataSequenceKinds)
            GetList(kind)->FreeAll();
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {fileName});
    }
    return true;
}

void TYClass_DataSequenceTypesHolder::SaveByObjecttypeDesc(const QString& AObjectTypeDesc)
{
    SaveByObjecttypeDesc(DataSequenceSyslibFolder(), AObjectTypeDesc);
}

void TYClass_DataSequenceTypesHolder::SaveByObjecttypeDesc(const QString& AFolder,
                                                           const QString& AObjectTypeDesc)
{
    CheckDataSequenceFileDescriptor(AObjectTypeDesc);
    // The descriptor is set before the file is written, so it stays changed even when the write
    // fails.
    ObjectTypeDesc = AObjectTypeDesc;
    SaveToClassXMLFile(QDir(AFolder).filePath(DataSequenceTypesFileName(AObjectTypeDesc)));
}
