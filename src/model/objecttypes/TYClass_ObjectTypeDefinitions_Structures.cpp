/*
 * Answers questions about the table structures of an object type and changes some of them: the
 * table types a variable refers to, the columns a grid shows, the units a depth field takes over.
 * The methods find structures by object type or descriptor and then work on their field
 * definitions, and a failed lookup mostly ends in an empty result or no change. Where a second set
 * of definitions is passed in, it serves as the reference, and its structures are matched with
 * those here by descriptor.
 */
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QRegularExpression>

namespace {

// -1 stands for a null structure as well as for one without a description, so callers can compare
// the result with a type number without a null check of their own.
int StructuresTableType(const TYClass_TableStructure* S)
{
    const TYClass_TableDescription* d = S ? S->GetDescription() : nullptr;
    return d ? int(d->Tab_Type()) : -1;
}

bool StructuresIsWellTableType(int Type)
{
    // Types 3 to 8 and 15 pass; 2, 9 and the -1 of a missing description do not.
    return (Type >= 3 && Type <= 8) || Type == 15;
}

bool StructuresIsRecordKey(const QString& AName)
{
    for (const char* key : {"PRJ_ID", "LOCID", "RECID"})
        if (SameTextAscii(AName, QString::fromLatin1(key))) return true;
    return false;
}

// The first field of that name with a unit in the structures of that table type.
const TYClass_FieldDef* StructuresDepthField(const TDefinitionsDataStructures& Structures, int ATableType,
                                             const QString& AName)
{
    for (const TYClass_TableStructure* s : Structures) {
        if (StructuresTableType(s) != ATableType) continue;
        const TYClass_FieldDef* f = s->GetFieldDefs()->FindFieldDef(AName);
        // A field of the right name without a unit does not end the search, since a later
        // structure of the same type may have one. A unit of blanks counts as none.
        if (f && !f->Field_Unit().trimmed().isEmpty()) return f;
    }
    return nullptr;
}

}  // namespace

QSet<int> TYClass_ObjectTypeDefinitions::GetTabSetForObjectTypeVar(const QString& AObjectTypeDesc,
                                                                   const TYClass_ObjectTypeVar* AVar) const
{
    QSet<int> out;
    if (!AVar || !FindObjectType(AObjectTypeDesc)) return out;
    // "$LOC_A.DEPTH$" gives group 1 "LOC_A" and group 2 "DEPTH"; "$DEPTH$" gives group 1 only. A
    // closing dollar is used up by its match, so "$A$B$" yields A and not B.
    static const QRegularExpression macro(QStringLiteral("\\$([A-Za-z0-9_]+)(?:\\.([A-Za-z0-9_]+))?\\$"));
    const TObjectTypeDataStructures structures = ObjectTypeDataStructures(AObjectTypeDesc);
    for (auto it = macro.globalMatch(AVar->ObjectTypeVarValue()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 2 needs at least one character when it takes part, so a length of 0 means that
        // there was no dot and group 1 is the field, not the table.
        const bool qualified = m.capturedLength(2) > 0;
        const QString table = qualified ? m.captured(1) : QString();
        const QString field = qualified ? m.captured(2) : m.captured(1);
        for (const TYClass_TableStructure* s : structures) {
            if (qualified && !SameTextAscii(s->GetStructureDescriptor(), table)) continue;
            // A bare field name collects the type of every structure that has the field, a
            // qualified one only that of the named table. The set keeps a type once, however many
            // macros lead to it.
            if (s->GetFieldDefs()->FindFieldDef(field)) out.insert(StructuresTableType(s));
        }
    }
    return out;
}

void TYClass_ObjectTypeDefinitions::UpdateParameterViews(const TYClass_ObjectTypeDefinitions& ASource,
                                                         const QString& AObjectTypeDesc)
{
    for (TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc)) {
        const TYClass_TableStructure* source =
            ASource.FindObjectTypeDataStructure(AObjectTypeDesc, s->GetStructureDescriptor());
        // The two definitions may be the same object, in which case there is nothing to take over.
        // Structures that only the source has are not added here.
        if (!source || source == s) continue;
        TYClass_FieldDefs* fields = s->GetFieldDefs();
        for (int i = 0; i < fields->Count(); ++i)
            if (TYClass_FieldDef* f = fields->Field(i))
                f->AssignSystemParameterViews(source->GetFieldDefs()->FindFieldDef(f->Field_Name()));
    }
}

bool TYClass_ObjectTypeDefinitions::NeedsENISO0002FILUpdate(
    const TYClass_ObjectTypeDefinitions& AGlobal) const
{
    const QString standard = QStringLiteral("ENISO002");
    if (!FindObjectType(standard) || !AGlobal.FindObjectType(standard)) return false;
    // The comparison runs one way: a well table of AGlobal that is absent here asks for an update,
    // while extra tables here or differing fields in a table both have do not.
    for (const TYClass_TableStructure* s : AGlobal.ObjectTypeDataStructures(standard)) {
        if (!StructuresIsWellTableType(StructuresTableType(s))) continue;
        if (!FindObjectTypeDataStructure(standard, s->GetStructureDescriptor())) return true;
    }
    return false;
}

bool TYClass_ObjectTypeDefinitions::PrepareGridFldIndexes(const QString& AObjectTypeDesc,
                                                          const QString& ATableDesc,
                                                          QList<int>& AIndexes) const
{
    // Cleared before the lookup, so that a false result never leaves the indexes of an earlier
    // call behind.
    AIndexes.clear();
    const TYClass_TableStructure* s = FindObjectTypeDataStructure(AObjectTypeDesc, ATableDesc);
    if (!s) return false;
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (!StructuresIsRecordKey(fields->GetFieldName(i))) AIndexes << i;
    return true;
}

TYClass_FieldDef* TYClass_ObjectTypeDefinitions::FindINVZInfoField(const QString& AObjectTypeDesc,
                                                                   int ATableType) const
{
    // The first structure with the field decides. Unlike in StructuresDepthField, a field without
    // a unit is accepted.
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc, ATableType))
        if (TYClass_FieldDef* f = s->GetFieldDefs()->FindFieldDef(QStringLiteral("INVZBEG"))) return f;
    return nullptr;
}

TYClass_TableStructure* TYClass_ObjectTypeDefinitions::AddStructure_PrepareForGraphic(
    const QString& AObjectTypeDesc, const QString& ADescriptor, const QString& AName, quint32 ATabOpt,
    quint16 ALanguage, quint16 ATableType)
{
    TYClass_ObjectType* type = FindObjectType(AObjectTypeDesc);
    // All checks come before the structure is created, so a null result leaves the type unchanged.
    // A descriptor already in use is refused because structures are looked up by it.
    if (!type || ADescriptor.trimmed().isEmpty() || FindObjectTypeDataStructure(AObjectTypeDesc, ADescriptor))
        return nullptr;
    auto* s = type->SystemViewTableStructures()->AddClassToCollection<TYClass_TableStructure>();
    TYClass_TableDescription* d = s->GetDescription();
    d->SetTab_Desc(ADescriptor);
    d->SetDisplayNameCLDefault(AName);
    d->SetTab_Opt(ATabOpt);
    d->SetTab_Language(ALanguage);
    d->SetTab_Type(ATableType);
    // Both record keys are in place before the caller gets the structure; PrepareGridFldIndexes
    // leaves them out again by name.
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
    return s;
}

void TYClass_ObjectTypeDefinitions::ResetGeneralDataDefaults(const TYClass_ObjectTypeDefinitions& AGlobal)
{
    for (TYClass_TableStructure* s : DefinitionsDataStructures()) {
        if (StructuresTableType(s) != 1) continue;
        const TYClass_TableStructure* source =
            AGlobal.FindDefinitionsDataStructure(s->GetStructureDescriptor());
        // A structure without a counterpart in AGlobal keeps its defaults.
        if (source && source != s) s->GetFieldDefs()->AssignDefaultValues(source->GetFieldDefs());
    }
}

void TYClass_ObjectTypeDefinitions::InsertStructures(const TYClass_TableStructures* ATableStructures)
{
    CoreStructures()->InsertStructures(ATableStructures);
}

bool TYClass_ObjectTypeDefinitions::ApplyDepthRegisterFieldUnits(TYClass_FieldDef* AField) const
{
    if (!AField) return false;
    bool isDepth = false;
    for (const char* name : {"ZCOORDB", "ZCOORDE", "INVZBEG", "INVZEND"})
        isDepth = isDepth || SameTextAscii(AField->Field_Name(), QString::fromLatin1(name));
    if (!isDepth) return false;
    const TDefinitionsDataStructures structures = DefinitionsDataStructures();
    // ZCOORDB of table type 1 is preferred; INVZBEG of type 2 is asked only when no ZCOORDB there
    // has a unit.
    const TYClass_FieldDef* depth = StructuresDepthField(structures, 1, QStringLiteral("ZCOORDB"));
    if (!depth) depth = StructuresDepthField(structures, 2, QStringLiteral("INVZBEG"));
    // The reference field itself may be passed in. It keeps its units, and the false result tells
    // that nothing was assigned.
    if (!depth || depth == AField) return false;
    AField->AssignSystemUnitDefs(depth);
    return true;
}

QString TYClass_ObjectTypeDefinitions::GroundDescription_GetSelection(
    const TGroundDescriptionSelection* ASelection) const
{
    if (!ASelection) return {};
    if (ASelection->TableDescriptor.trimmed().isEmpty())
        return GroundDescription_GetObjectStructureDescriptor();
    const TYClass_TableStructure* s = FindDefinitionsDataStructure(ASelection->TableDescriptor.trimmed());
    // The answer has the structure's own spelling of the descriptor, and is empty when the
    // selection names an unknown structure.
    return s ? s->GetStructureDescriptor() : QString();
}

const TGroundDescriptionSelection*
TYClass_ObjectTypeDefinitions::GroundDescription_GetSelection(const QString& ASelectionName) const
{
    const IQuarvoGroundDescriptionConfigs* configs = QuarvoGroundDescriptionConfigs();
    // Without an installed service there are no selections. The null can go straight into the
    // overload above, which answers it with an empty string.
    if (!configs || ASelectionName.trimmed().isEmpty()) return nullptr;
    return configs->FindSelection(ASelectionName.trimmed());
}
