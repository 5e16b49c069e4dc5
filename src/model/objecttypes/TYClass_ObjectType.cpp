/*
 * Implements one object type and the list that holds such types. Display name, version, category
 * lines and usable masks are worked out on request from the stored items. The chosen input
 * category, the data-sequence types and the run-time variables are plain members beside those
 * items. The list finds types by index or descriptor, strips references to a deleted table and
 * passes the deletion of a type up to the definitions above it. Entries are reached through
 * ObjectType(Index), which may give null, so callers test each one.
 */
#include "model/objecttypes/TYClass_ObjectType.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/structures/TableStructureClassIDs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QStringList>

QUARVO_CLASS_IMPL(TYClass_ObjectType)
QUARVO_ITEMS_IMPL(TYClass_ObjectType)

QUARVO_EXPORT_PROPERTIES(
    TYClass_ObjectType,
    QuarvoExportValue<&TYClass_ObjectType::Descriptor>("Descriptor", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_ObjectType::Options>("Options", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_ObjectType::CanInstall>("CanInstall", TQuarvoExportKind::Boolean),
    QuarvoExportValue<&TYClass_ObjectType::LinkInfo>("LinkInfo", TQuarvoExportKind::String),
    QuarvoExportObject<&TYClass_ObjectType::DisplayName_LocalizeStrings<>>("DisplayName_LocalizeStrings"));

void TYClass_ObjectType::GetJSONExportPropertyNames(QStringList& AList) const
{
    // The same five names as in the export registration above. The two lists are written
    // separately, so a property added there must be added here as well to be named.
    AList = {QStringLiteral("Descriptor"), QStringLiteral("Options"), QStringLiteral("CanInstall"),
             QStringLiteral("LinkInfo"), QStringLiteral("DisplayName_LocalizeStrings")};
}
QUARVO_CLASS_IMPL(TYFrame_ObjectTypeSystem)
QUARVO_CLASS_IMPL(TYFrame_CoreTableRefs)
QUARVO_CLASS_IMPL(TYClass_ObjectTypes)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypes)

namespace {
// Mask types as the masks number them.
constexpr int kObjectTypeGeneralDataMask = 0;
constexpr int kObjectTypeDocumentMask = 10;
}  // namespace

void TYClass_ObjectType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectType::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The category is not one of the stored items, so it is copied by hand. A source of another
    // class leaves the present value as it is.
    if (auto* Type = dynamic_cast<const TYClass_ObjectType*>(Source))
        CurrentInputCategory = Type->CurrentInputCategory;
}

const TY_ClassInfo& TYClass_ObjectType::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    return TYFrame_ObjectTypeSystem::QClass;
}

QString TYClass_ObjectType::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString text = names ? names->GetUIString() : QString();
    // Empty covers both a missing names object and names without a text, so the caller gets the
    // descriptor in either case.
    return text.isEmpty() ? Descriptor() : text;
}

void TYClass_ObjectType::SetDataSequenceTypes(QuarvoPtr<TYClass_DataSequenceTypesHolder> AHolder)
{
    // Takes ownership and replaces the former holder, so a pointer got earlier from
    // DataSequenceTypes() must not be kept across this call. Null removes the holder.
    FDataSequenceTypes = std::move(AHolder);
}

bool TYClass_ObjectType::VersionIsLower(const QString& AVersion) const
{
    // Result 0 means the first version is the lower one, just as 2 in VersionStr means the first
    // is the higher one.
    return CompareObjectTypeVersions(VersionStr(), AVersion, true) == 0;
}

QString TYClass_ObjectType::VersionStr() const
{
    // Acts as a floor: a history holding just "0.9.0" still gives "1.0.0".
    QString best = QStringLiteral("1.0.0");
    if (const TYClass_ObjectTypeVersionOptionSets* history = ObjectTypeVersionOptionSets())
        for (int i = 0; i < history->Count(); ++i) {
            const TYClass_ObjectTypeVersionOptionSet* entry = history->Entry(i);
            const QString v = entry ? entry->VersionStr() : QString();
            // Validity is tested before comparing. Since only a higher version replaces the best,
            // the order of the history does not matter: "1.2.0", "1.1.0", "1.3.0" moves best to
            // 1.2.0 and then to 1.3.0.
            if (IsValidVersionText(v) && CompareObjectTypeVersions(v, best, true) == 2) best = v;
        }
    return best;
}

void TYClass_ObjectType::GetCategoriesNamesDefault(QStringList& AList) const
{
    AList.clear();
    AList << QLatin1Char('(') + GetResString(2454) + QLatin1Char(')');
    if (const TYClass_ObjectTypeInputCategories* categories = InputCategories())
        for (int i = 0; i < categories->Count(); ++i)
            if (const TYClass_ObjectTypeInputCategory* c = categories->Category(i))
                AList << c->CategoryName() + QStringLiteral(" [") + c->CategoryCode() + QLatin1Char(']');
}

void TYClass_ObjectType::GetOptionList(QStringList& AList)
{
    // Fixed texts, shown as they are; bit 1's text has always lacked its
    // closing parenthesis.
    AList.clear();
    AList << QStringLiteral("Veraltet-ignorieren: Quarvo-Systemobjektart (kann nicht verändert werden)")
          << QStringLiteral("SEP1-kompatible Objektart (unterstützt SEP1-Text Import")
          << QStringLiteral("Objektart wird beim 'Anlegen' angezeigt")
          << QStringLiteral("Objektart verlangt Verknüpfung zu anderen Objekten")
          << QStringLiteral("Objektart erlaubt Erstellung von Standardmessprogrammen")
          << QStringLiteral("Objektart für Attributierung von Grafikelementen")
          << QStringLiteral("Objektart enthält Dynamische Einheiten")
          << QStringLiteral("Objektart für Dokumentbeschreibung")
          << QStringLiteral("Objektart für mobile Endgeräte verfügbar");
}

bool TYClass_ObjectType::CanUseMask(int MaskType) const
{
    // Tested first, so it wins when both bits are set: Options 160 (bits 5 and 7) refuses mask
    // type 10, while Options 128 (bit 7 alone) accepts it.
    if (IsGraphicAttribute()) return false;
    if (IsDocumentDescription()) return MaskType == kObjectTypeDocumentMask;
    return MaskType == kObjectTypeGeneralDataMask;
}

void TYClass_ObjectTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectType* TYClass_ObjectTypes::ObjectType(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_ObjectType*>(AtQuarvo(Index));
}

void TYClass_ObjectTypes::DeleteTable(const QString& TableDescriptor)
{
    // A table may be listed more than once, hence the inner loop. HasString and DeleteString must
    // get the same flag, because a name found but not deleted would keep the loop running.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_StringList* tables = ObjectType(i) ? ObjectType(i)->CoreTableNames() : nullptr)
            while (tables->HasString(TableDescriptor, true))
                tables->DeleteString(TableDescriptor, true);
}

TYClass_ObjectType* TYClass_ObjectTypes::ObjectTypeByDescriptor(const QString& ADescriptor) const
{
    // An empty descriptor never enters the loop, so it cannot match a type whose own descriptor is
    // empty. With duplicates the first one wins.
    for (int i = 0; !ADescriptor.isEmpty() && i < Count(); ++i)
        if (TYClass_ObjectType* t = ObjectType(i); t && SameTextAscii(t->Descriptor(), ADescriptor)) return t;
    return nullptr;
}

void TYClass_ObjectTypes::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    // Without definitions above the list, ItemRemoved stays as the caller set it.
    if (TY_Quarvo* definitions = GetParentClass(kObjectTypeDefinitionsClassID))
        definitions->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

namespace {

// Name becomes both the name and the descriptor of the variable; CalculatedID becomes its value,
// written as text.
struct TRuntimeVarDef {
    const char* Name;
    int CalculatedID;
};
constexpr TRuntimeVarDef kTimelineVars[] = {
    {"QS_TIMELINE_START", 55},     {"QS_TIMELINE_END", 56},       {"QS_TIMELINE_STARTMONTH", 57},
    {"QS_TIMELINE_ENDMONTH", 58},  {"QS_TIMELINE_STARTYEAR", 59}, {"QS_TIMELINE_ENDYEAR", 60},
    {"QS_TIMELINE_STARTWEEK", 65}, {"QS_TIMELINE_ENDWEEK", 66},
};
// The kind of a variable whose value is the ID of a calculated variable.
constexpr qint32 kCalculatedVarKind = 22;

}  // namespace

void TYClass_ObjectType::AddRuntimeObjectTypeVars()
{
    // The new list is filled completely before it replaces the old one, so an exception on the way
    // leaves the former variables in place.
    QuarvoPtr<TYClass_ObjectTypeVars> vars = CreateRuntime<TYClass_ObjectTypeVars>(this);
    for (const TRuntimeVarDef& def : kTimelineVars) {
        auto* var = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetName(QString::fromLatin1(def.Name));
        var->SetDescriptor(QString::fromLatin1(def.Name));
        var->SetVarType(kCalculatedVarKind);
        // QS_TIMELINE_START, for example, ends up with kind 22 and the value "55".
        var->SetObjectTypeVarValue(QString::number(def.CalculatedID));
    }
    FRuntimeObjectTypeVars = std::move(vars);
}

TYClass_ObjectTypeVars* TYClass_ObjectType::RuntimeObjectTypeVars() const
{
    // The member is declared with the base class, but AddRuntimeObjectTypeVars is what fills it,
    // with this very class, so the static cast holds. Null passes through.
    return static_cast<TYClass_ObjectTypeVars*>(FRuntimeObjectTypeVars.get());
}
