/*
 * Holds the measurement data model in memory: investigation types that list data types by
 * descriptor, and root data types that carry trees of sub data types. Lookups by descriptor walk
 * these trees in one fixed order, and most other methods build on them. Loading fills a separate
 * object first and hands it over at the end, while saving takes the built-in data type "G78" out
 * for the duration of the write. Joins work through flags and column positions stored on the data
 * types themselves, so selecting must come before collecting or joining, and a new selection
 * replaces the state of the last one.
 */
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/IVO_Measurements.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QSet>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_MeasurementDescription)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDescription)

namespace {

// Appends one parameter to the group's definitions. The group's collection holds the new
// definition, so the returned pointer is only borrowed.
TYClass_FieldDef* AddGrainSizeParam(TYClass_MeasurementParameterGroup& AGroup, const QString& AName,
                                    const QString& AType, quint8 ALength, quint16 ACounter)
{
    auto* f = AGroup.ParamDefs()->AddClassToCollection<TYClass_FieldDef>();
    f->SetField_Name(AName);
    f->SetField_Type(AType);
    f->SetField_Len(ALength);
    f->SetField_Cnt(ACounter);
    // Bits 8 (MesParamVisible) and 9.
    f->SetField_Opt(768);
    // The same descriptor that DESCRIPTION_AddSystemDataTypes gives the group, so the parameter
    // names the group it sits in. The two must change together.
    f->SetField_Grp(kGrainSizeDataType);
    f->SetField_Long(AName);
    return f;
}

}  // namespace

void TYClass_MeasurementDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementDescription::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2104;
    Idf = QuarvoStmIdf(u"Quarvo20-INVDEF");
}

void TYClass_MeasurementDescription::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // Read into a new object and take its contents over only on success, so
    // that a failed load leaves this description as it was.
    const QuarvoPtr<TYClass_MeasurementDescription> fresh = CreateRoot<TYClass_MeasurementDescription>();
    fresh->LoadCurrentOrLegacy(S);
    // "G78" is not part of a saved description, so it is built again before the contents are
    // handed over.
    fresh->DESCRIPTION_AddSystemDataTypes();
    AssignClass(fresh.get());
    // Taken over beside AssignClass, also when it is false: the new object starts with false, so
    // loading a current stream after an older one clears the flag here.
    FLoadedLegacy = fresh->FLoadedLegacy;
    // Runs on the data types this description holds after AssignClass, not on those of the
    // temporary object, so that they react to their new parameters.
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i)) dt->MESPARAM_Changed();
}

// Reads into this very object without any protection against a half-read state;
// LoadQuarvoClassFromStream therefore calls it on a temporary one. The base class loader is named
// explicitly because a call to the override of this class would create another temporary object
// and come back here without end.
void TYClass_MeasurementDescription::LoadCurrentOrLegacy(TQuarvoStream& S)
{
    TSTMIdf idf;
    qint16 oldID = 0;
    GetStmIdf(oldID, idf);
    LoadQuarvoStoredVersions(S, idf, {{.UpToHi = 1, .Read = qsr_OlderTree, .OlderClass = &TIVO_INV::SClass}},
                             {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
                              .ConvertOlder =
                                  [this](const TSObject& Older) {
                                      ConvertLegacyDescription(static_cast<const TIVO_INV&>(Older));
                                      FLoadedLegacy = true;
                                  }});
}

// A description counts as a database's own when an object of class ID 1066 is among its parents; a
// free-standing one, such as the temporary object of a load, answers mesdest_System.
TMESDescriptionType TYClass_MeasurementDescription::DescriptionType() const
{
    return HasAsParent(1066) ? mesdest_Database : mesdest_System;
}

// Sets the dates back to -1.0, the value they have before a user picks a range. With a null data
// type only the description's own pair is reset.
void TYClass_MeasurementDescription::GUI_FullTimeRulerReset(TYClass_MeasurementDataType* ADataType)
{
    LastUserRulerMinDate = LastUserRulerMaxDate = -1.0;
    if (ADataType) ADataType->LastUserRulerMinDate = ADataType->LastUserRulerMaxDate = -1.0;
}

// ---- Lookups -------------------------------------------------------------------

TYClass_MeasurementDataType*
TYClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const
{
    return DataTypes()->FindDataType(ADescriptor);
}

// Searches sub data types as well as roots, by exact comparison. The first match in walk order
// wins, since the callback returns false as soon as something is found and so ends the walk.
TYClass_MeasurementDataType*
TYClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(const QString& ADescriptor) const
{
    TYClass_MeasurementDataType* found = nullptr;
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        if (dt.Descriptor() == ADescriptor) found = &dt;
        return !found;
    });
    return found;
}

// Appends in walk order without clearing the list or dropping duplicates.
void TYClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(QStringList& AList) const
{
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        AList.append(dt.Descriptor());
        return true;
    });
}

// Appends copies, so changes to the entries do not reach this description. AList must not be this
// description's own DataTypes: the walk asks for the count again at each step, and the list would
// grow under it.
void TYClass_MeasurementDescription::DATATYPE_COMPLEX_GetList(TYClass_MeasurementDataTypes* AList) const
{
    if (!AList) return;
    ForEachDataType([&](TYClass_MeasurementDataType& dt) {
        AList->AddClassCopyToCollection(&dt);
        return true;
    });
}

bool TYClass_MeasurementDescription::DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADescriptor) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADescriptor);
    return dt && dt->CalcFormulas()->HasActiveFormulas();
}

bool TYClass_MeasurementDescription::DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADescriptor) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADescriptor);
    return dt && dt->Plausibilities()->HasReadOnlyConditions();
}

bool TYClass_MeasurementDescription::DATATYPE_COMPLEX_HasValidationConditions(
    const QString& ADescriptor) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADescriptor);
    return dt && dt->Plausibilities()->HasValidationConditions();
}

// An unknown data type or field gives an empty string, which a caller cannot tell from a property
// that is itself empty.
QString TYClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& ADataType,
                                                                 const QString& AFieldName,
                                                                 const QString& AProperty) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADataType);
    const TYClass_FieldDef* f = dt ? dt->MESPARAM_DATTYPE_FindFieldDef(AFieldName) : nullptr;
    return f ? f->GetProperty(AProperty) : QString();
}

// Splits by position, not by searching for a separator: "ABC:TEMP" gives the data type "ABC" and
// the field "TEMP", and the character between them is skipped unread. This relies on descriptors
// of exactly three characters.
TYClass_FieldDef* TYClass_MeasurementDescription::COMPLEX_FindGraphicParam(const QString& AGraphicParam) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(AGraphicParam.left(3));
    return dt ? dt->MESPARAM_DATTYPE_FindFieldDef(AGraphicParam.mid(4)) : nullptr;
}

// With the long name "Temperature", "ABC:TEMP" becomes "Temperature   [ABC:TEMP]". A parameter
// that cannot be resolved is returned unchanged, so the user interface still has something to
// show.
QString TYClass_MeasurementDescription::COMPLEX_GetUIGraphicParamName(const QString& AGraphicParam) const
{
    const TYClass_FieldDef* f = COMPLEX_FindGraphicParam(AGraphicParam);
    return f ? f->Field_Long() + QStringLiteral("   [") + AGraphicParam + QLatin1Char(']') : AGraphicParam;
}

// Looks for the -1 that DESCRIPTION_ROOT_ResetRecordCount writes, on the roots only. A count of 0
// is a known count and does not match.
bool TYClass_MeasurementDescription::DATATYPE_ROOT_WithoutRecordCount() const
{
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = DataTypes()->DataType(i); dt && dt->RecordCount == -1)
            return true;
    return false;
}

// Each "DatType=..." line must name a data type present in some tree; the first that does not
// makes the answer false. The key ignores case, but the value is compared exactly and untrimmed,
// so "DatType= ABC" looks for " ABC". Lines with another key or without "=" are skipped, and a
// null list or one without such lines passes.
bool TYClass_MeasurementDescription::DESCRIPTION_CheckDataTypeConditions(
    const TYClass_StringList* AConditions) const
{
    if (!AConditions) return true;
    for (int i = 0; i < AConditions->Count(); ++i) {
        const QString line = AConditions->GetString(i);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).compare(QStringLiteral("DatType"), Qt::CaseInsensitive) != 0) continue;
        if (!DATATYPE_COMPLEX_FindDataType(line.mid(eq + 1))) return false;
    }
    return true;
}

// The first investigation type that lists the data type decides, even if later ones list it too.
// The result is -1 when none lists it or when there are no definitions, neither passed in nor
// global.
qint32
TYClass_MeasurementDescription::DATATYPE_COMPLEX_Language(const QString& ADescriptor,
                                                          const TYClass_ObjectTypeDefinitions* ADefs) const
{
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    for (int i = 0; i < InvTypes()->Count(); ++i)
        if (const TYClass_MeasurementInvType* t = InvTypes()->InvType(i); t && t->HasDataType(ADescriptor))
            return ADefs ? ADefs->FindInvTypeTranslationID(t->Descriptor()) : -1;
    return -1;
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADataType,
                                                                          const QString& AProgram,
                                                                          QStringList& AList) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADataType);
    if (const TYClass_MesProgram* program = dt ? dt->MESPROGRAM_Get(AProgram) : nullptr)
        program->GetFields(AList);
}

// For "-:  ABC:Depth" the prefix is cut off, "ABC" is looked up and "Depth" is searched among its
// user parameters. On each null return AField keeps the value the caller gave it.
TYClass_MeasurementDataType* TYClass_MeasurementDescription::COMPLEX_HasSndMesParam(const QString& AName,
                                                                                    QString& AField) const
{
    static const QStringList prefixes{QStringLiteral("-}  "), QStringLiteral("-;  "), QStringLiteral("-:  ")};
    bool prefixed = false;
    for (const QString& prefix : prefixes)
        prefixed = prefixed || AName.startsWith(prefix);
    if (!prefixed) return nullptr;
    // The three prefixes are all four characters long, two of them blanks, so one cut fits each of
    // them. A new prefix of another length would need its own cut.
    const QString rest = AName.mid(4);
    TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(rest.left(3));
    if (!dt) return nullptr;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const qsizetype dollar = rest.indexOf(QLatin1Char('$'));
    QString field = colon >= 0 ? rest.mid(colon + 1).trimmed() : QString();
    const bool byColon = !field.isEmpty();
    // The "$" form counts only when there is no colon or nothing but blanks after it. "ABC:X$Y" is
    // therefore searched as the field "X$Y", not as "Y".
    if (!byColon) field = dollar >= 0 ? rest.mid(dollar + 1).trimmed() : QString();
    if (field.isEmpty()) return nullptr;
    // Owns the definitions for the length of this call. The field found belongs to this list,
    // which is why its name is copied into AField and only the data type is returned.
    QuarvoPtr<TYClass_FieldDefs> fields = CreateRoot<TYClass_FieldDefs>();
    dt->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_UserParameters);
    const TYClass_FieldDef* found = fields->FindFieldDef(field);
    // The long name is tried only for the colon form and only after the field name has failed, so
    // a field name wins over an equal long name.
    if (!found && byColon) found = fields->FindFieldLongDynUnits(field);
    if (!found) return nullptr;
    // Written with the field name even when the input carried the long name, so callers get one
    // spelling for both.
    AField = dt->Descriptor() + QLatin1Char(':') + found->Field_Name();
    return dt;
}

// Does nothing for an empty descriptor, a null source or an investigation type the source does not
// have. Only source roots are looked at: a sub data type that the investigation type lists comes
// along inside its root or not at all.
void TYClass_MeasurementDescription::API_AddMeasurementDescription(
    const QString& AInvType, const TYClass_MeasurementDescription* ASource)
{
    if (AInvType.isEmpty() || !ASource) return;
    const TYClass_MeasurementInvType* source = ASource->InvTypes()->FindInvType(AInvType);
    if (!source) return;
    InvTypes()->AddClassCopyToCollection(source);
    const TYClass_MeasurementDataTypes* roots = ASource->DataTypes();
    // A root of the same descriptor that is already here stays as it is; its parameters are not
    // merged with those of the source.
    for (int i = 0; i < roots->Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = roots->DataType(i))
            if (source->HasDataType(dt->Descriptor()) && !DATATYPE_ROOT_FindDataType(dt->Descriptor()))
                DataTypes()->AddClassCopyToCollection(dt);
}

TYClass_CompListGroup* TYClass_MeasurementDescription::COMPLIST_FindGroup(const QString& ADataType,
                                                                          const QString& AGroup) const
{
    const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADataType);
    return dt ? dt->CompareLists()->GROUP_Get(AGroup) : nullptr;
}

TYClass_CompList* TYClass_MeasurementDescription::COMPLIST_FindList(const QString& ADataType,
                                                                    const QString& AGroup,
                                                                    const QString& AList) const
{
    const TYClass_CompListGroup* group = COMPLIST_FindGroup(ADataType, AGroup);
    return group ? group->COMPLIST_Get(AList) : nullptr;
}

int TYClass_MeasurementDescription::DATATYPE_COMPLEX_DetectUnknownUnitSymbols(QStringList& AProtocol) const
{
    int count = 0;
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
            count += dt->COMPLEX_DetectUnknownUnitSymbols(AProtocol);
    return count;
}

TResourceLanguage TYClass_MeasurementDescription::DATATYPE_COMPLEX_ResourceLanguage(
    const QString& ADescriptor, const TYClass_ObjectTypeDefinitions* ADefs) const
{
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    if (!types) return ystr_german;
    return types->GetTranslationTypeResourceLanguage(DATATYPE_COMPLEX_Language(ADescriptor, ADefs));
}

// Passes null definitions on, which selects the global ones. An investigation type is answered
// through its first data type, and the first investigation type listing that one decides: if A and
// B both list "X" first and A comes earlier, asking for B gives the ID of A. An investigation type
// without data types falls through to the base class.
qint32 TYClass_MeasurementDescription::GetChildClassLanguageID(const TY_Quarvo* AClass) const
{
    if (const auto* dt = dynamic_cast<const TYClass_MeasurementDataType*>(AClass))
        return DATATYPE_COMPLEX_Language(dt->Descriptor(), nullptr);
    if (const auto* type = dynamic_cast<const TYClass_MeasurementInvType*>(AClass))
        if (type->DataTypes()->Count() > 0)
            return DATATYPE_COMPLEX_Language(type->DataTypes()->GetString(0), nullptr);
    return TY_Quarvo::GetChildClassLanguageID(AClass);
}

// ---- Files ---------------------------------------------------------------------

void TYClass_MeasurementDescription::DESCRIPTION_LoadFromFolder(const QString& AFolder,
                                                                const QString& AFileName)
{
    const QString name =
        AFileName.isEmpty() ? QString::fromLatin1(kMeasurementDescriptionFileName) : AFileName;
    // One list of Cyrillic data types for the description and its side files.
    const TIVO_CyrillicDataTypesScope cyrillic;
    // The side files belong to the same load: nothing is taken over until
    // all of it has been read.
    const QuarvoPtr<TYClass_MeasurementDescription> fresh = CreateRoot<TYClass_MeasurementDescription>();
    fresh->LoadQuarvoClassFromFile(AFolder + name, true);
    // The flag was set on the temporary object while its file was read. The options have to go in
    // before AssignClass, because only what that object holds by then is taken over.
    if (fresh->FLoadedLegacy) fresh->LoadLegacyOptionsFile(AFolder);
    AssignClass(fresh.get());
    FLoadedLegacy = fresh->FLoadedLegacy;
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i)) dt->MESPARAM_Changed();
}

// Changes this description while it writes. The "G78" present afterwards is a newly built object,
// so a pointer to the earlier one must not be kept across this call.
void TYClass_MeasurementDescription::DESCRIPTION_SaveToFolder(const QString& AFolder)
{
    DESCRIPTION_DeleteSystemDataTypes();
    try {
        SaveQuarvoClassToFile(AFolder + QString::fromLatin1(kMeasurementDescriptionFileName));
    } catch (...) {
        // A failed write must not leave the description without its built-in data type, so it is
        // restored before the error travels on.
        DESCRIPTION_AddSystemDataTypes();
        throw;
    }
    DESCRIPTION_AddSystemDataTypes();
}

// The lookup comes first, so an unknown descriptor leaves the investigation types untouched. One
// call removes one data type, the first match in walk order, together with its sub data types.
bool TYClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataType(const QString& ADescriptor)
{
    TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADescriptor);
    if (!dt) return false;
    for (int i = 0; i < InvTypes()->Count(); ++i)
        if (TYClass_MeasurementInvType* t = InvTypes()->InvType(i)) t->RemoveDataType(ADescriptor);
    if (auto* owner = dynamic_cast<TY_Quarvo*>(dt->ParentQuarvo)) owner->FreeI(dt);
    return true;
}

void TYClass_MeasurementDescription::DESCRIPTION_DeleteSystemDataTypes()
{
    // Repeats until the lookup finds nothing, since a description may hold "G78" more than once
    // and one call deletes only the first match.
    while (DATATYPE_COMPLEX_DeleteDataType(kGrainSizeDataType)) {
    }
}

// Can be called repeatedly: the data type is built only when no tree has it, and an investigation
// type gets the descriptor only when it lacks it.
void TYClass_MeasurementDescription::DESCRIPTION_AddSystemDataTypes()
{
    if (!DATATYPE_COMPLEX_FindDataType(kGrainSizeDataType)) {
        auto* dt = DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(kGrainSizeDataType);
        dt->DisplayName_LocalizeStrings()->SetupFromResource(5434);
        dt->SetOption(mdtob_WithoutDateTime, true);
        dt->SetOption(mdtob_WithoutName, true);
        dt->SetOption(mdtob_System, true);
        dt->SetOption(mdtob_QuarvoClass, true);
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(kGrainSizeDataType);
        group->DisplayName_LocalizeStrings()->SetupFromResource(5434);
        group->SetMeasurementGroupOptions(3);
        AddGrainSizeParam(*group, QStringLiteral("GRZRESULT"), QStringLiteral("M"), 0, 1);
        AddGrainSizeParam(*group, QStringLiteral("GRZSOIL"), QStringLiteral("C"), 60, 2);
        // Comes after both parameters are in the group, so that the data type reacts to the
        // complete set.
        dt->MESPARAM_Changed();
    }
    // Runs even when "G78" already exists, so that investigation types added since the last call
    // get it too. Only those of registry type mprt_PrbReg are given it.
    for (int i = 0; i < InvTypes()->Count(); ++i)
        if (TYClass_MeasurementInvType* t = InvTypes()->InvType(i))
            if (t->GetRegTyp() == mprt_PrbReg && !t->HasDataType(kGrainSizeDataType))
                t->DataTypes()->AddString(kGrainSizeDataType);
}

// Finds or creates both the data type and the investigation type, then links them, so a second
// call with the same argument adds nothing. The data type is searched among the roots only and,
// unlike in the other lookups, without regard to case.
TYClass_MeasurementDataType*
TYClass_MeasurementDescription::DATATYPE_AddEmptyDataTypeSampleImport(const QString& AInvType)
{
    TYClass_MeasurementDataType* dt = nullptr;
    for (int i = 0; i < DataTypes()->Count() && !dt; ++i)
        if (TYClass_MeasurementDataType* d = DataTypes()->DataType(i);
            d && d->Descriptor().compare(kSampleImportDataType, Qt::CaseInsensitive) == 0)
            dt = d;
    if (!dt) {
        dt = DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(kSampleImportDataType);
        dt->DisplayName_LocalizeStrings()->SetupFromResource(6133);
        dt->SetOption(mdtob_WithoutDateTime, true);
        dt->SetOption(mdtob_WithoutName, true);
    }
    TYClass_MeasurementInvType* t = InvTypes()->FindInvType(AInvType);
    if (!t) {
        t = InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        t->SetDescriptor(AInvType);
    }
    // Uses the descriptor as the data type spells it, not the constant, because the one found may
    // differ in case while later lookups compare exactly.
    if (!t->HasDataType(dt->Descriptor())) t->DataTypes()->AddString(dt->Descriptor());
    return dt;
}

// ---- Checks and repairs ----------------------------------------------------------

void TYClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const
{
    // Errors from any of the checks, those of CheckOwnDefinitions included, go through the handler
    // below, which passes them on with resource 6834.
    try {
        QSet<QString> seen;
        for (int i = 0; i < InvTypes()->Count(); ++i)
            if (const TYClass_MeasurementInvType* t = InvTypes()->InvType(i)) {
                if (seen.contains(t->Descriptor())) throw EQuarvoError::CreateResFmt(6835, {t->Descriptor()});
                seen.insert(t->Descriptor());
            }
        // Emptied between the two checks, so an investigation type and a data type may share a
        // descriptor.
        seen.clear();
        ForEachDataType([&](TYClass_MeasurementDataType& dt) {
            if (seen.contains(dt.Descriptor())) throw EQuarvoError::CreateResFmt(6819, {dt.Descriptor()});
            seen.insert(dt.Descriptor());
            return true;
        });
        // A second walk, so that a repeated descriptor is reported before any problem inside a
        // single data type.
        ForEachDataType([](TYClass_MeasurementDataType& dt) {
            dt.CheckOwnDefinitions();
            return true;
        });
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 6834);
    }
}

void TYClass_MeasurementDescription::DESCRIPTION_COMPLEX_ResetValueCount()
{
    ForEachDataType([](TYClass_MeasurementDataType& dt) {
        dt.MeasurementParameterGroups()->MESPARAM_ResetValueCount();
        return true;
    });
}

// Marks the counts of the roots as unknown, the state DATATYPE_ROOT_WithoutRecordCount asks for.
// Sub data types keep their value.
void TYClass_MeasurementDescription::DESCRIPTION_ROOT_ResetRecordCount()
{
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i)) dt->RecordCount = -1;
}

// Reads rights of type 2 in the form "descriptor=number", the number being a decimal bit set in
// which mdtob_Hidden and mdtob_ReadOnly are bit positions. Entries without "=", with an unreadable
// number or for an unknown data type are skipped.
void TYClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(const TYClass_UserRights* ARights)
{
    if (!ARights) return;
    for (int i = 0; i < ARights->Count(); ++i) {
        const auto* right = dynamic_cast<const TYClass_UserRight*>(ARights->AtQuarvo(i));
        if (!right || right->Typ() != 2) continue;
        const QString value = right->Val();
        const int eq = value.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        bool ok = false;
        const quint32 options = value.mid(eq + 1).trimmed().toUInt(&ok);
        TYClass_MeasurementDataType* dt = ok ? DATATYPE_COMPLEX_FindDataType(value.left(eq)) : nullptr;
        if (!dt) continue;
        // Both options are written in either direction, so a clear bit removes an option set
        // before. With several rights for one data type the last one counts.
        dt->SetOption(mdtob_Hidden, options & (1u << mdtob_Hidden));
        dt->SetOption(mdtob_ReadOnly, options & (1u << mdtob_ReadOnly));
    }
}

quint32 TYClass_MeasurementDescription::COMPLEX_PARAMID_GetLast() const
{
    quint32 highest = 0;
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
            highest = std::max(highest, dt->MESPARAM_COMPLEX_PARAMID_GetHighest());
    return highest;
}

// Gives the parameters new IDs, so anything that stored an old ID no longer matches.
void TYClass_MeasurementDescription::COMPLEX_PARAMID_RepairAll()
{
    // All roots are cleared before the first is numbered; otherwise old IDs in later roots could
    // coincide with new ones in earlier roots.
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
            dt->MESPARAM_COMPLEX_PARAMID_ClearAll();
    quint32 highest = 0;
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
            highest = dt->MESPARAM_COMPLEX_PARAMID_Actualize(highest);
}

void TYClass_MeasurementDescription::FIXInvalidFieldDefGroup()
{
    DataTypes()->FIXInvalidFieldDefGroup();
}

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem()
{
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
            dt->COMPLEX_ConvertDynamicUnitToUCSSystem();
}

// ---- Joins and SQL ---------------------------------------------------------------

void TYClass_MeasurementDescription::COMPLEX_ResetSelection()
{
    // Clears the two flags on roots and sub data types alike. The column positions of an earlier
    // join stay, so they mean something only on data types selected since.
    ForEachDataType([](TYClass_MeasurementDataType& dt) {
        dt.ComplexDataTypeJoin().Selected = false;
        dt.ComplexDataTypeJoin().HasSelectedSubs = false;
        return true;
    });
}

// Marks each named data type and its parents up to the root: with C below B below A, "C" marks all
// three. The parents are needed because collecting and joining go down from the roots and stop at
// the first unmarked data type. Marks add to those already set, and unknown descriptors are
// ignored.
void TYClass_MeasurementDescription::COMPLEX_SelectPaths(const QStringList& AList)
{
    for (const QString& d : AList)
        for (TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(d); dt;
             dt = dt->INFO_GetParentDataType())
            dt->ComplexDataTypeJoin().Selected = true;
}

namespace {
// Lists a parent before its sub data types and skips descriptors the list already has.
void CollectSelectedDataTypes(TYClass_MeasurementDataType& ADataType, QStringList& AList)
{
    if (!ADataType.ComplexDataTypeJoin().Selected) return;
    if (!AList.contains(ADataType.Descriptor())) AList.append(ADataType.Descriptor());
    const TYClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = groups->Group(g))
            for (int i = 0; i < group->MeasurementDataTypes()->Count(); ++i)
                if (TYClass_MeasurementDataType* sub = group->MeasurementDataTypes()->DataType(i))
                    CollectSelectedDataTypes(*sub, AList);
}

// Appends the fields of one data type to the root's combined structure, then does the same for its
// selected sub data types, depth first. AIndex is the next free column: a root with 10 fields
// takes 0 to 9, a sub data type with 6 then takes 10 to 15, and AIndex ends at 16. The positions
// hold only if the structure was empty at the start.
void JoinDataTypeFields(TYClass_MeasurementDataType& ARoot, TYClass_MeasurementDataType& ADataType,
                        int& AIndex)
{
    TComplexDataTypeJoin& join = ADataType.ComplexDataTypeJoin();
    const QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_CompleteTable);
    TYClass_FieldDefs* target = ARoot.ComplexDataTypeJoin().ComplexStructure()->FieldDefs();
    const QString prefix = ADataType.Descriptor() + QLatin1Char(':');
    for (int i = 0; i < fields->Count(); ++i) {
        auto* copy = static_cast<TYClass_FieldDef*>(target->AddClassCopyToCollection(fields->Field(i)));
        // The descriptor in front keeps fields apart that several data types have in common, such
        // as "ABC:SMPID" and "DEF:SMPID".
        copy->SetField_Name(prefix + copy->Field_Name());
    }
    join.DataTypeStart = AIndex;
    join.DataTypeEnd = AIndex + fields->Count() - 1;
    // mrf_SMPID is the position within the data type's own fields, so the start column is added to
    // get the position in the combined structure.
    join.DataTypeSMPID = AIndex + mrf_SMPID;
    join.DataTypeParentSMPID = fields->FindFieldIndex(QStringLiteral("PARSMPID"));
    AIndex = join.DataTypeEnd + 1;
    const TYClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = groups->Group(g))
            for (int i = 0; i < group->MeasurementDataTypes()->Count(); ++i)
                if (TYClass_MeasurementDataType* sub = group->MeasurementDataTypes()->DataType(i);
                    sub && sub->ComplexDataTypeJoin().Selected) {
                    // Set on the root whatever the depth, so one look at the root tells whether
                    // the join covers more than its own fields.
                    ARoot.ComplexDataTypeJoin().HasSelectedSubs = true;
                    JoinDataTypeFields(ARoot, *sub, AIndex);
                }
}
}  // namespace

void TYClass_MeasurementDescription::COMPLEX_GetSelected(QStringList& AList) const
{
    for (int i = 0; i < DataTypes()->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = DataTypes()->DataType(i)) CollectSelectedDataTypes(*dt, AList);
}

// AList is input and output. The caller's entries keep their place, and missing parents are added
// behind them: with B below A, {"B"} becomes {"B", "A"}. Descriptors that match no data type stay
// in the list.
void TYClass_MeasurementDescription::COMPLEX_CreateComplexList(QStringList& AList)
{
    COMPLEX_ResetSelection();
    COMPLEX_SelectPaths(AList);
    COMPLEX_GetSelected(AList);
}

// Replaces any earlier selection and builds one combined structure per selected root. Root
// descriptors are appended to ARootDatTypeList, which is not cleared first.
void TYClass_MeasurementDescription::COMPLEX_PrepareJoin(const QStringList& ADatTypeList,
                                                         QStringList& ARootDatTypeList)
{
    COMPLEX_ResetSelection();
    COMPLEX_SelectPaths(ADatTypeList);
    for (int i = 0; i < DataTypes()->Count(); ++i) {
        TYClass_MeasurementDataType* root = DataTypes()->DataType(i);
        if (!root || !root->ComplexDataTypeJoin().Selected) continue;
        ARootDatTypeList.append(root->Descriptor());
        // Empties the structure left by an earlier join; without this the new fields would land
        // behind the old ones and the positions counted from 0 would point at the wrong columns.
        root->ComplexDataTypeJoin().ComplexStructure()->FieldDefs()->FreeAll();
        int index = 0;
        JoinDataTypeFields(*root, *root, index);
    }
}

// " 12 " and "7" give "SMPID = 12 OR SMPID = 7"; an empty list gives an empty clause. There are no
// outer parentheses, so a caller that combines the result with AND has to add them. When an entry
// raises 7038, AClause holds the part built so far.
void TYClass_MeasurementDescription::SQL_GetClauselSMPIDList(const QStringList& ASMPIDList, QString& AClause)
{
    AClause.clear();
    for (const QString& entry : ASMPIDList) {
        bool ok = false;
        const qint64 id = entry.trimmed().toLongLong(&ok);
        // Sample numbers reach the statement only as numbers.
        if (!ok) throw EQuarvoError::CreateRes(7038);
        AClause += (AClause.isEmpty() ? QStringLiteral("SMPID = ") : QStringLiteral(" OR SMPID = ")) +
                   QString::number(id);
    }
}

// Investigation IDs are text, so they are quoted and a quote inside is doubled: A'1 becomes INVID
// = 'A''1'. Entries are not trimmed, and empty ones are compared as empty strings. As with the
// sample numbers, the OR chain has no parentheses of its own.
void TYClass_MeasurementDescription::SQL_GetClauselINVIDList(const QStringList& AINVIDList, QString& AClause)
{
    AClause.clear();
    for (const QString& entry : AINVIDList) {
        QString quoted = entry;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        AClause += (AClause.isEmpty() ? QStringLiteral("INVID = '") : QStringLiteral(" OR INVID = '")) +
                   quoted + QLatin1Char('\'');
    }
}
