/*
 * Keeps the measurement programmes of a data type, which are named lists of field names with at
 * most one meant as the standard, and moves them to and from text files. A programme stores names
 * only; the data type turns them into field definitions when asked, so a name it does not know
 * simply drops out. Loops over the collection go through Program(), whose null result they skip.
 * Names and the standard flag can be set freely, and the rules about them are checked in
 * ClassIsValid.
 */
#include "model/measurements/model/TYClass_MesPrograms.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_MesProgram)
QUARVO_ITEMS_IMPL(TYClass_MesProgram)
QUARVO_CLASS_IMPL(TYClass_MesPrograms)
QUARVO_ITEMS_IMPL(TYClass_MesPrograms)

void TYClass_MesProgram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesPrograms::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Gives null for an index out of range and for an entry of another class, so callers have to test
// the result. The collection stays the owner.
TYClass_MesProgram* TYClass_MesPrograms::Program(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MesProgram*>(AtQuarvo(Index)) : nullptr;
}

QString TYClass_MesProgram::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(6124) : Name();
}

// Replaces the content of the list, unlike GetNames and MESPROGRAMS_GetList, which append.
void TYClass_MesProgram::GetFields(QStringList& AList) const
{
    AList.clear();
    for (int i = 0; i < FieldList()->Count(); ++i)
        AList.append(FieldList()->GetString(i));
}

// Makes the programme hold the given names, so fields missing from the list are removed as well.
// Fields that stay keep their places and new ones go to the end: A, B, C with the list C, D, A
// becomes A, C, D.
void TYClass_MesProgram::AddList(const QStringList& AList)
{
    TYClass_StringList* fields = FieldList();
    // Runs from the end, so that removing an entry does not shift those still to be checked.
    for (int i = fields->Count() - 1; i >= 0; --i)
        if (!AList.contains(fields->GetString(i))) fields->AtFree(i);
    for (const QString& name : AList)
        if (!fields->HasString(name, false)) fields->AddString(name);
}

// Setting the flag takes it from the other programmes of the collection. Clearing it names no
// successor, so the collection may be left without a standard.
void TYClass_MesProgram::SetStandardProgram(bool AValue)
{
    if (!AValue) {
        SetStandard(false);
        return;
    }
    // A programme outside a collection finds no parent here and only sets its own flag.
    if (auto* programs = static_cast<TYClass_MesPrograms*>(GetParentClass(TYClass_MesPrograms::QClass)))
        for (int i = 0; i < programs->Count(); ++i)
            if (TYClass_MesProgram* p = programs->Program(i)) p->SetStandard(false);
    // Has to follow the loop, which clears this programme's flag too.
    SetStandard(true);
}

QString TYClass_MesPrograms::GetUserClassName() const
{
    return GetResString(6569);
}

// Counts the names that begin with the given one, in exact case: for "A" the names "A", "A (2)"
// and "AB" make 3. An empty name counts every programme. The import numbers its programmes by
// this.
int TYClass_MesPrograms::CountMesProgram(const QString& AName) const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MesProgram* p = Program(i); p && p->Name().startsWith(AName)) ++n;
    return n;
}

// Sorts only its own entries, ignoring case, and puts them after what the list already holds.
// Names that differ only in case keep the order of the collection. The pointers belong to the
// collection and must not outlive its programmes.
void TYClass_MesPrograms::GetNames(QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    QList<QPair<QString, TY_Quarvo*>> names;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MesProgram* p = Program(i)) names.append({p->Name(), p});
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    AList.append(names);
}

namespace {

// Fills in the refusal and returns false, so that a check can end with it in a single expression.
bool RefuseProgram(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo, quint16 AMessage)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = AClass;
    ValidInfo.ErrorMessage = GetResString(AMessage);
    return false;
}

}  // namespace

// Reports the first rule broken: a missing name, then a name used twice, then a standard programme
// without fields.
bool TYClass_MesProgram::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (Name().isEmpty()) return RefuseProgram(this, ValidInfo, 1643);
    // Names are compared exactly, so "A" and "a" may stand side by side. Without a collection as
    // direct parent this check is left out.
    if (const auto* programs = dynamic_cast<const TYClass_MesPrograms*>(ParentQuarvo))
        for (int i = 0; i < programs->Count(); ++i)
            if (const TYClass_MesProgram* other = programs->Program(i);
                other && other != this && other->Name() == Name())
                return RefuseProgram(this, ValidInfo, 5670);
    // Other programmes may be empty; only the standard one needs a field.
    if (Standard() && FieldList()->Count() == 0) return RefuseProgram(this, ValidInfo, 7632);
    return true;
}

// Looks only at the first standard programme and is content when there is none. The refusal names
// the collection, not the programme, as the invalid object.
bool TYClass_MesPrograms::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MesProgram* p = Program(i); p && p->Standard())
            return p->FieldList()->Count() > 0 || RefuseProgram(this, ValidInfo, 7632);
    return true;
}

// Needs both the system edit right of the configuration and an editable parent data type; if
// either object is missing, the answer is no.
bool TYClass_MesProgram::FRAME_CanEdit() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || !config->ConfigSystem()->SystemEdit()) return false;
    const auto* dataType =
        dynamic_cast<const TYClass_MeasurementDataType*>(GetParentClass(TYClass_MeasurementDataType::QClass));
    return dataType && dataType->INFO_FrameCanEdit();
}

// Adds the definitions in the programme's field order to what the target already holds. An unknown
// programme or a null target changes nothing.
void TYClass_MeasurementDataType::MESPROGRAMS_GetFieldDefs(const QString& AName,
                                                           TYClass_FieldDefs* AFieldDefs) const
{
    const TYClass_MesProgram* program = MESPROGRAM_Get(AName);
    if (!program || !AFieldDefs) return;
    for (int i = 0; i < program->FieldList()->Count(); ++i)
        if (const TYClass_FieldDef* f = FIELDDEFS_DATTYPE_FindFieldDef(program->FieldList()->GetString(i)))
            AFieldDefs->AddClassCopyToCollection(f);
}

// The name has to match exactly, including case; null when no programme has it.
TYClass_MesProgram* TYClass_MeasurementDataType::MESPROGRAM_Get(const QString& AName) const
{
    for (int i = 0; i < MesPrograms()->Count(); ++i)
        if (TYClass_MesProgram* p = MesPrograms()->Program(i); p && p->Name() == AName) return p;
    return nullptr;
}

// The first flagged programme wins, and null means that there is no standard.
TYClass_MesProgram* TYClass_MeasurementDataType::MESPROGRAM_GetStandard() const
{
    for (int i = 0; i < MesPrograms()->Count(); ++i)
        if (TYClass_MesProgram* p = MesPrograms()->Program(i); p && p->Standard()) return p;
    return nullptr;
}

void TYClass_MeasurementDataType::MESPROGRAMS_GetList(QStringList& AList) const
{
    for (int i = 0; i < MesPrograms()->Count(); ++i)
        if (const TYClass_MesProgram* p = MesPrograms()->Program(i)) AList.append(p->Name());
}

// Writes the heading, then for each programme its name in brackets followed by one field name per
// line, as in [FIELDLISTS], [A], PH. The standard flag is not written, so it does not come back
// with an import.
void TYClass_MeasurementDataType::MESPROGRAMS_Export(const QString& AFileName) const
{
    QStringList lines{QStringLiteral("[FIELDLISTS]")};
    for (int i = 0; i < MesPrograms()->Count(); ++i)
        if (const TYClass_MesProgram* p = MesPrograms()->Program(i)) {
            lines.append(QLatin1Char('[') + p->Name() + QLatin1Char(']'));
            for (int f = 0; f < p->FieldList()->Count(); ++f)
                lines.append(p->FieldList()->GetString(f));
        }
    WriteMeasurementListFile(AFileName, lines);
}

void TYClass_MeasurementDataType::MESPROGRAMS_Import(const QString& AFileName)
{
    // Everything is read first, so that a file that fails part-way adds
    // no programme.
    QList<QPair<QString, QStringList>> read;
    // An unreadable file raises 1044 itself.
    const QStringList lines = ReadMeasurementListFile(AFileName);
    if (lines.isEmpty()) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    // A file with another heading is passed over without an error and adds nothing.
    if (lines.first() != QStringLiteral("[FIELDLISTS]")) return;
    try {
        for (int i = 1; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (line.startsWith(QLatin1Char('['))) {
                // For "[PH]" the bracket is at 3, so two characters from position 1 give "PH".
                // Without a closing bracket the rest of the line is the name.
                const qsizetype close = line.indexOf(QLatin1Char(']'));
                read.append({line.mid(1, close < 0 ? -1 : close - 1), {}});
            } else {
                // A field line before the first name belongs to no programme. The error is caught
                // below and passed on together with 1044 and the file name.
                if (read.isEmpty()) throw EQuarvoError::CreateRes(7255);
                read.last().second.append(line);
            }
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1044, {AFileName});
    }
    for (const auto& [name, fields] : read) {
        // Counted before the new programme is added, so that it does not count itself, while those
        // added earlier in this loop do. Two sections "A" read into an empty collection become "A"
        // and "A (2)". Existing programmes are not overwritten.
        const int n = MesPrograms()->CountMesProgram(name);
        auto* p = MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
        p->SetName(n > 0 ? QStringLiteral("%1 (%2)").arg(name).arg(n + 1) : name);
        for (const QString& f : fields)
            p->FieldList()->AddString(f);
    }
}
