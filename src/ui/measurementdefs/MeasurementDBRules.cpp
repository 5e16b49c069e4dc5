/*
 * Supplies the rules for listing the parameters of a measurement data type and for comparing,
 * copying and editing their properties against a system definition. One static table drives the
 * comparison: its entries decide which properties apply to a field, how they read as text, which
 * editor they get and how they are copied. BuildDBParamRows pairs database and system parameters
 * by name and marks differences with the same table. TDBParamChangeBatch stands apart from this;
 * it gathers check changes by field name and hands the net additions and removals to a callback
 * when its timer runs out.
 */
#include "ui/measurementdefs/MeasurementDBRules.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/measurementdefs/MeasurementDefRules.h"

#include <QRegularExpression>

namespace {

// Length of the collecting window in milliseconds. Change starts the timer when it is idle and
// leaves a running one alone, so the window counts from the first change and later changes do not
// prolong it.
constexpr int KBatchMs = 200;
constexpr int KImageEqual = 423;
constexpr int KImageDiffers = 420;
constexpr int KImageNoSystem = 110;

// B must be a valid bit position. Table entries without an option bit carry -1, so callers test
// for that before coming here.
bool Bit(const TYClass_FieldDef& Field, int B)
{
    return (Field.Field_Opt() >> B) & 1u;
}

int GroupImage(int Group)
{
    switch (Group) {
    case 2324: return 25;
    case 6317: return 205;
    case 2416: return 153;
    case 5232: return 38;
    case 5832: return 169;
    // Group 1804 of the comparison table has no case of its own and takes this image.
    default: return 341;
    }
}

}  // namespace

QIcon QuarvoMeasurementDB::Image(int Index)
{
    return QuarvoImages(qil_PropertiesMasked).Icon(Index);
}

QString QuarvoMeasurementDB::Quoted(const QString& Text)
{
    return QLatin1Char('\'') + Text + QLatin1Char('\'');
}

// Adds up the counts per data type without matching names, so a field name present in two of them
// counts twice.
int QuarvoMeasurementDB::TreeParamCount(TYClass_MeasurementDataType& DataType)
{
    int count = 0;
    for (TYClass_MeasurementDataType* dt : DataType.COMPLEX_GetPointer())
        count += dt->INFO_FieldCount();
    return count;
}

// Lower case, blanks and other lengths are refused because nothing is trimmed or converted first:
// "A1B" passes, "a1b" and "AB" do not. The expression is static so that it is built once.
bool IsDataTypeDescriptor(const QString& Descriptor)
{
    static const QRegularExpression rule(QStringLiteral("^[A-Z0-9]{3}$"));
    return rule.match(Descriptor).hasMatch();
}

// Stops at the first descriptor that breaks the rule and names it in the exception; a normal
// return means the whole list passed.
void CheckDataTypeDescriptors(TYClass_MeasurementDataType& DataType)
{
    for (TYClass_MeasurementDataType* dt : DataType.COMPLEX_GetPointer())
        if (!IsDataTypeDescriptor(dt->Descriptor()))
            throw EQuarvoError::CreateResFmt(1919, {dt->Descriptor(), QStringLiteral("DATTYPES")});
}

bool PassesDBParamFilter(TDBParamFilter Mode, bool Used, qint64 Count, bool HasSystem, bool Differs)
{
    switch (Mode) {
    case dbpf_None: return true;
    case dbpf_Used: return Used;
    case dbpf_Unused: return !Used;
    case dbpf_UsedWithValues: return Used && ValueCountMayHaveValues(Count);
    // Needs a count of exactly 0, so a negative count does not pass as "without values".
    case dbpf_UsedWithoutValues: return Used && Count == 0;
    case dbpf_UsedWithoutSystem: return Used && !HasSystem;
    // HasSystem is tested as well because ParamDiffersFromSystem also reports true when there is
    // no system definition; without the test such parameters would show up here as well as under
    // dbpf_UsedWithoutSystem.
    case dbpf_UsedDiffering: return Used && HasSystem && Differs;
    }
    return true;
}

// System may be null, but DataType must have a group list. Example: system group G holds A, B, C;
// the database has A and D in G, and B in its own group H. G then lists A with both sides, C with
// the system side alone, and D; B is left out there and follows under H, still paired with its
// system definition. The rows point to the field definitions of both data types, so those must
// outlive the result.
QList<TDBParamGroupRows> BuildDBParamRows(const TYClass_MeasurementDataType& DataType,
                                          const TYClass_MeasurementDataType* System)
{
    QList<TDBParamGroupRows> result;
    const TYClass_MeasurementParameterGroups* dbGroups = DataType.MeasurementParameterGroups();
    const TYClass_MeasurementParameterGroups* sysGroups =
        System ? System->MeasurementParameterGroups() : nullptr;
    // A default context is used here, so rows that depend on laboratory settings, methods or a
    // comment column are judged by its defaults and not by the caller's situation.
    const TParamCompareContext context;
    // Looks up the system side by name across the data type rather than within one group, so a
    // parameter filed under another group in the database is still compared.
    auto used = [&](TYClass_FieldDef* DB) {
        TDBParamRow row;
        row.DB = DB;
        row.Sys = System ? System->MESPARAM_DATTYPE_FindFieldDef(DB->Field_Name()) : nullptr;
        row.Differs = ParamDiffersFromSystem(*DB, row.Sys, context);
        return row;
    };
    if (sysGroups)
        for (int g = 0; g < sysGroups->Count(); ++g) {
            const TYClass_MeasurementParameterGroup* sg = sysGroups->Group(g);
            if (!sg) continue;
            TDBParamGroupRows group{sg->Descriptor(), sg->DisplayNameCLDefault(), false, {}};
            const TYClass_MeasurementParameterGroup* dg = dbGroups->GROUPS_FindGroup(sg->Descriptor());
            group.InDatabase = dg != nullptr;
            for (int i = 0; i < sg->ParamCount(); ++i) {
                TYClass_FieldDef* p = sg->Param(i);
                TYClass_FieldDef* inGroup = dg ? dg->ParamDefs()->FindFieldDef(p->Field_Name()) : nullptr;
                if (inGroup) {
                    TDBParamRow row = used(inGroup);
                    // The definition from this very group replaces the one found by the lookup
                    // across the data type, and Differs is worked out again so that it matches the
                    // new pair.
                    row.Sys = p;
                    row.Differs = ParamDiffersFromSystem(*inGroup, p, context);
                    group.Rows.append(row);
                } else if (!DataType.MESPARAM_DATTYPE_FindFieldDef(p->Field_Name())) {
                    TDBParamRow row;
                    row.Sys = p;
                    group.Rows.append(row);
                }
            }
            if (dg)
                for (int i = 0; i < dg->ParamCount(); ++i)
                    if (TYClass_FieldDef* p = dg->Param(i); !sg->ParamDefs()->FindFieldDef(p->Field_Name()))
                        group.Rows.append(used(p));
            // A group can end up empty when its system parameters all sit in other database
            // groups; it is then dropped.
            if (!group.Rows.isEmpty()) result.append(group);
        }
    for (int g = 0; g < dbGroups->Count(); ++g) {
        const TYClass_MeasurementParameterGroup* dg = dbGroups->Group(g);
        // Groups known to the system were handled in the first loop; taking them again would list
        // their parameters twice.
        if (!dg || (sysGroups && sysGroups->GROUPS_FindGroup(dg->Descriptor()))) continue;
        TDBParamGroupRows group{dg->Descriptor(), dg->DisplayNameCLDefault(), true, {}};
        for (int i = 0; i < dg->ParamCount(); ++i)
            group.Rows.append(used(dg->Param(i)));
        if (!group.Rows.isEmpty()) result.append(group);
    }
    return result;
}

// ---- TDBParamChangeBatch ---------------------------------------------------------------------

TDBParamChangeBatch::TDBParamChangeBatch(QObject* Parent) : QObject(Parent)
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(KBatchMs);
    connect(&FTimer, &QTimer::timeout, this, &TDBParamChangeBatch::flush);
}

// Before counts just for the first change of a name within a batch; later calls replace the
// desired state alone. Switching a box from off to on and back to off leaves Original false and
// Desired false, so the name appears in neither pending list and the two clicks cancel out.
void TDBParamChangeBatch::Change(const QString& FieldName, bool Before, bool Now)
{
    auto it = FEntries.find(FieldName);
    if (it == FEntries.end()) {
        if (Before == Now) return;
        FEntries.insert(FieldName, {Before, Now});
        // FOrder keeps the names in order of first change, and the pending lists walk it. A name
        // must be in both containers or in neither: one left in FEntries alone would be updated
        // but never reported.
        FOrder.append(FieldName);
    } else {
        it->Desired = Now;
    }
    if (!FTimer.isActive()) FTimer.start();
}

QStringList TDBParamChangeBatch::PendingAdditions() const
{
    QStringList list;
    for (const QString& name : FOrder)
        if (const TEntry e = FEntries.value(name); e.Desired && !e.Original) list.append(name);
    return list;
}

QStringList TDBParamChangeBatch::PendingRemovals() const
{
    QStringList list;
    for (const QString& name : FOrder)
        if (const TEntry e = FEntries.value(name); !e.Desired && e.Original) list.append(name);
    return list;
}

// The timer is stopped first so that a direct call does not leave a timeout behind. The lists are
// built before the containers are cleared, as they are derived from them. A batch whose changes
// cancelled out does not call OnRun.
void TDBParamChangeBatch::flush()
{
    FTimer.stop();
    const QStringList additions = PendingAdditions();
    const QStringList removals = PendingRemovals();
    // Emptied before the run: the run's own box changes (a declined run
    // restoring them) must not start a new batch from old entries.
    FEntries.clear();
    FOrder.clear();
    if ((!additions.isEmpty() || !removals.isEmpty()) && OnRun) OnRun(additions, removals);
}

// ---- The property comparison -----------------------------------------------------------------

const QList<TParamCompareEntry>& ParamCompareEntries()
{
    static const QList<TParamCompareEntry> specs{
        {1, 2324, 2854, -1, pcs_Always},
        {2, 2324, 7087, -1, pcs_HasLength},
        {4, 2324, 5236, fob_MesParamNegativeAllowed, pcs_Negative},
        {5, 6317, 6317, -1, pcs_Unit},
        {7, 2416, 7093, -1, pcs_Always},
        {8, 2416, 7785, -1, pcs_Format},
        {9, 5232, 7786, -1, pcs_Always},
        {10, 5232, 7792, fob_IsRequired, pcs_Always},
        {11, 5232, 2612, fob_IsReadOnly, pcs_Always},
        {13, 5232, 6146, fob_EditExponent, pcs_Double},
        {29, 5232, 3651, fob_EditOnceSetting, pcs_Text},
        {14, 5232, 7858, fob_MesParamLastValueDefault, pcs_Always},
        {15, 5232, 7905, fob_IsLastFixedCol, pcs_Always},
        {16, 5832, 5832, -1, pcs_DictionaryApplies},
        {17, 5832, 4658, -1, pcs_HasDictionary},
        {18, 1804, 7788, fob_IsMesParamOffset, pcs_Negative},
        {19, 1804, 7056, fob_MesParamInorganic, pcs_Negative},
        {25, 1804, 8976, fob_WithoutChangeProtocol, pcs_Always},
        {22, 1804, 2778, -1, pcs_CommentColumn},
        {20, 1804, 7891, -1, pcs_Laboratory},
        {21, 1804, 3845, -1, pcs_LaboratoryMethods},
        {23, 1804, 7095, -1, pcs_Laboratory},
        {24, 1804, 7441, -1, pcs_Laboratory},
        {26, 1804, 3928, fob_IsEventField_DatTypDesc, pcs_Always},
        {27, 1804, 3930, fob_IsEventField_Param, pcs_Always},
        {28, 1804, 8719, fob_IsEventField_RecordID, pcs_Always},
    };
    return specs;
}

// Returns null for an unknown key. The pointer leads into the static table and stays valid after
// the call.
const TParamCompareEntry* FindParamCompareEntry(int Key)
{
    for (const TParamCompareEntry& entry : ParamCompareEntries())
        if (entry.Key == Key) return &entry;
    return nullptr;
}

// Field and context alone decide; the system definition is not asked. Callers pass the database
// field, so a property that applies just to the system side gets no row.
bool ParamCompareRowShown(const TParamCompareEntry& Spec, const TYClass_FieldDef& Field,
                          const TParamCompareContext& Context)
{
    switch (Spec.Shown) {
    case pcs_Always: return true;
    case pcs_HasLength: return Field.IsCharField() || Field.IsNumeric();
    case pcs_Negative: return Field.Field_NegativeAllowed_Used();
    case pcs_Unit: return Field.Field_Unit_Used();
    case pcs_Format: return Field.Field_Fmt_Used();
    case pcs_Double: return Field.IsDouble();
    case pcs_Text: return Field.IsCharField();
    case pcs_DictionaryApplies: return Field.Field_Dic_Used();
    case pcs_HasDictionary: return Field.IsDicField();
    case pcs_CommentColumn: return Context.HasCommentColumn;
    case pcs_Laboratory: return Context.Laboratory;
    case pcs_LaboratoryMethods: return Context.Laboratory && Context.HasMethods;
    }
    return true;
}

// A null field reads as "-". Entries with an option bit are answered before the switch, so their
// keys need no case there.
QString ParamCompareText(const TParamCompareEntry& Spec, const TYClass_FieldDef* Field,
                         const TParamCompareContext& Context)
{
    if (!Field) return QStringLiteral("-");
    if (Spec.Bit >= 0) return GetResString(Bit(*Field, Spec.Bit) ? 3025 : 3026);
    switch (Spec.Key) {
    case 1: return Field->FieldTypeName();
    case 2: return QString::number(Field->Field_Len());
    case 5: return Field->Field_Unit();
    case 7: return Field->Field_Long();
    case 8: return Field->Field_Fmt();
    case 9: return Field->Field_Def();
    case 16: return Field->Field_Dic();
    case 17: return Field->DictionaryInputTypeDescription();
    case 20: return Field->Field_Lab();
    // With a MethodName function the comparison works on the method's display name, otherwise on
    // the stored value.
    case 21: return Context.MethodName ? Context.MethodName(Field->Field_Met()) : Field->Field_Met();
    case 22: return Field->Field_Com();
    case 23: return Field->Field_Prp();
    case 24: return Field->Field_Dtl();
    default: return QString();
    }
}

QList<TParamCompareRow> BuildParamCompareRows(const TYClass_FieldDef& Field, const TYClass_FieldDef* System,
                                              const TParamCompareContext& Context)
{
    QList<TParamCompareRow> rows;
    // No table entry uses group 0, so the first shown entry always triggers a heading. Headings
    // are written after the visibility test, which keeps groups without shown entries out.
    int group = 0;
    for (const TParamCompareEntry& entry : ParamCompareEntries()) {
        if (!ParamCompareRowShown(entry, Field, Context)) continue;
        if (entry.Group != group) {
            group = entry.Group;
            rows.append({0, GetResString(group), QString(), QString(), GroupImage(group)});
        }
        TParamCompareRow row{entry.Key, GetResString(entry.Caption), ParamCompareText(entry, &Field, Context),
                             ParamCompareText(entry, System, Context), KImageNoSystem};
        // Equality is judged on the displayed texts: lengths 10 and 20 give image 420, 10 and 10
        // give 423. Without a system definition the row keeps image 110.
        if (System) row.Image = row.Database == row.System ? KImageEqual : KImageDiffers;
        rows.append(row);
    }
    return rows;
}

// Uses the same visibility and text rules as BuildParamCompareRows, so with the same context and a
// system definition it is true exactly when one of those rows carries the "differs" image. Keep
// the two in step.
bool ParamDiffersFromSystem(const TYClass_FieldDef& Field, const TYClass_FieldDef* System,
                            const TParamCompareContext& Context)
{
    if (!System) return true;
    for (const TParamCompareEntry& entry : ParamCompareEntries())
        if (ParamCompareRowShown(entry, Field, Context) &&
            ParamCompareText(entry, &Field, Context) != ParamCompareText(entry, System, Context))
            return true;
    return false;
}

// Writes to New alone and changes little beyond the keyed property, so New must already hold the
// definition to build on. A refusal returns before New is touched and carries resource numbers for
// the reason. Type and length set pca_Column; the other keys leave Kind at its default.
TParamAssignPlan PlanParamAssign(int Key, const TYClass_FieldDef& Field, const TYClass_FieldDef& System,
                                 TYClass_FieldDef& New)
{
    TParamAssignPlan plan;
    const bool mayHaveValues = ValueCountMayHaveValues(Field.ValueCount());
    switch (Key) {
    case 1:
        // Where values may exist, the one type change let through is from an integer field to a
        // double system type; a text field with values, for instance, is refused.
        if (mayHaveValues && !(Field.IsIntField() && System.IsDouble())) {
            plan.Refusal = {5252, 5254};
            return plan;
        }
        New.SetField_Type(System.Field_Type());
        New.SetField_Len(System.Field_Len());
        New.SetField_Dec(System.Field_Dec());
        // Runs after type and decimals are set, because both the test and the argument read the
        // new state of New. The dictionary is cleared below for the same reason: it is kept for
        // character fields alone.
        if (New.IsDouble()) New.SetField_FmtDecimals(New.Field_Dec());
        if (!New.IsCharField()) New.SetField_Dic(QString());
        plan.Kind = pca_Column;
        return plan;
    case 2:
        // A length has meaning only within its type, so differing types are refused first. With
        // equal types, 10 to 20 goes through, while 20 to 10 is refused if values may exist.
        if (Field.Field_Type().compare(System.Field_Type(), Qt::CaseInsensitive) != 0) {
            plan.Refusal = {5253};
            return plan;
        }
        // A number's length is its column's precision as a text's is its
        // width: both are column changes, and neither shrinks over values.
        if (System.Field_Len() < Field.Field_Len() && mayHaveValues) {
            plan.Refusal = {5252, 5255};
            return plan;
        }
        New.SetField_Len(System.Field_Len());
        plan.Kind = pca_Column;
        return plan;
    case 5: New.SetField_Unit(System.Field_Unit()); return plan;
    case 7:
        // The stored name and its translations are copied together; copying one alone would leave
        // New with a mixture of both definitions.
        New.SetStoredLongName(System.StoredLongName());
        New.Field_LongLocalizeStrings()->AssignClass(System.Field_LongLocalizeStrings());
        return plan;
    case 8: New.SetField_Fmt(System.Field_Fmt()); return plan;
    case 9: New.SetField_Def(System.Field_Def()); return plan;
    case 16: New.SetField_Dic(System.Field_Dic()); return plan;
    case 17: New.SetDictionaryInputType(System.DictionaryInputType()); return plan;
    case 20: New.SetField_Lab(System.Field_Lab()); return plan;
    case 21: New.SetField_Met(System.Field_Met()); return plan;
    case 22: New.SetField_Com(System.Field_Com()); return plan;
    case 23: New.SetField_Prp(System.Field_Prp()); return plan;
    case 24: New.SetField_Dtl(System.Field_Dtl()); return plan;
    default: break;
    }
    const TParamCompareEntry* entry = FindParamCompareEntry(Key);
    if (entry && entry->Bit >= 0) {
        const quint32 mask = quint32(1) << entry->Bit;
        // Replaces one bit and keeps the others of New, including earlier changes to it. With bit
        // 3 the mask is 8: New 5 and system 8 give (5 & ~8) | 8 = 13.
        New.SetField_Opt((New.Field_Opt() & ~mask) | (System.Field_Opt() & mask));
    }
    return plan;
}

namespace {

// Has the bracket form of a dictionary entry but with a blank inside, so it can go through the
// same descriptor extraction and trimming in ApplyParamCompareListEntry.
QString ParamNotSelectedEntry()
{
    return QStringLiteral(" <") + GetResString(2454) + QStringLiteral("> [ ]");
}

}  // namespace

// Describes the input control for one property, preset from the system definition. An unknown key,
// or a length the field type does not use, returns the default editor.
TParamEditor ParamCompareEditor(int Key, const TYClass_FieldDef& System, const QStringList& Dictionaries)
{
    TParamEditor editor;
    const TParamCompareEntry* entry = FindParamCompareEntry(Key);
    if (!entry) return editor;
    if (entry->Bit >= 0) {
        editor.Kind = pek_YesNo;
        return editor;
    }
    switch (Key) {
    case 1:
        editor.Kind = pek_List;
        TYClass_FieldDef::BuildFieldTypesList(editor.Items);
        // Becomes -1 when the current type name is not among the offered ones, which means no
        // preselection.
        editor.Current = int(editor.Items.indexOf(System.FieldTypeName()));
        break;
    case 2:
        if (!System.Field_Len_Used()) break;
        editor.Kind = pek_Length;
        editor.Minimum = System.Field_Len_Min();
        editor.Maximum = System.Field_Len_Max();
        break;
    case 5:
    case 8: editor = {pek_Text, {}, -1, 0, 40, false}; break;
    case 7: editor = {pek_Text, {}, -1, 0, 140, true}; break;
    case 9: editor = {pek_Text, {}, -1, 0, 120, false}; break;
    case 20:
    case 24: editor.Kind = pek_Text; break;
    case 22:
    case 23: editor.Kind = pek_MultiLine; break;
    case 16:
        editor.Kind = pek_List;
        editor.Items = Dictionaries;
        editor.Items.append(ParamNotSelectedEntry());
        // Starts on the "not selected" entry, which is last, and moves if a dictionary matches.
        // With two dictionaries the preset is 2, or 0 if the first one matches. The check for an
        // empty Field_Dic keeps an entry without a descriptor from matching a field that has no
        // dictionary.
        editor.Current = int(editor.Items.size()) - 1;
        for (int i = 0; i < Dictionaries.size(); ++i)
            if (!System.Field_Dic().isEmpty() &&
                ExtractBracketDescriptor(Dictionaries[i]).trimmed() == System.Field_Dic())
                editor.Current = i;
        break;
    case 17:
        editor.Kind = pek_List;
        TYClass_FieldDef::BuildDictionaryInputTypeList(editor.Items);
        editor.Current = int(editor.Items.indexOf(System.DictionaryInputTypeDescription()));
        break;
    case 21: editor.Kind = pek_Method; break;
    default: break;
    }
    return editor;
}

// Rebuilds the editor and accepts Entry just when it equals an offered item, so Dictionaries must
// be the list the choice was made from. On false, System is unchanged. Keys without a list editor
// are turned down too.
bool ApplyParamCompareListEntry(int Key, const QString& Entry, TYClass_FieldDef& System,
                                const QStringList& Dictionaries)
{
    const TParamEditor editor = ParamCompareEditor(Key, System, Dictionaries);
    if (editor.Kind != pek_List || !editor.Items.contains(Entry)) return false;
    switch (Key) {
    case 1: System.SetFieldTypeName(Entry); break;
    case 16: System.SetField_Dic(ExtractBracketDescriptor(Entry).trimmed()); break;
    case 17: System.SetDictionaryInputTypeFromDescription(Entry); break;
    default: return false;
    }
    return true;
}
