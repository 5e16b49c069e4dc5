/*
 * Implements a data type of the measurement model, a node that carries parameter groups and,
 * through its data type groups, further data types. Operations on the whole tree go through
 * ForEachInTree, whose callback returns true to go on and false to stop. Many answers depend on
 * the description above the node, and those on edit rights also on the program's own description,
 * where the type is found again by its descriptor. A type without a description gets fixed
 * defaults. The EDIT methods turn the type's options into grid columns and field settings.
 */
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"

QUARVO_CLASS_IMPL(TYClass_MeasurementDataType)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataType)

TComplexDataTypeJoin::TComplexDataTypeJoin()
    : FComplexStructure(TY_Quarvo::CreateRoot<TYClass_TableStructure>())
{
}
TComplexDataTypeJoin::~TComplexDataTypeJoin() = default;

void TYClass_MeasurementDataType::InitProperties()
{
    inherited::InitProperties();
    // The GUID is generated only when InitItems reports item 10 as newly created, so a later run
    // over existing items leaves the GUID alone.
    if (InitItems(QItems).Created(10)) SetGUID(CreateGUIDString());
}

void TYClass_MeasurementDataType::InitRuntime()
{
    inherited::InitRuntime();
    FJoin.reset();
}

// Built on first use, even from const methods, and kept until InitRuntime or DoneRuntime drops it.
// Do not hold the returned reference across either of those calls.
TComplexDataTypeJoin& TYClass_MeasurementDataType::ComplexDataTypeJoin() const
{
    if (!FJoin) FJoin = std::make_unique<TComplexDataTypeJoin>();
    return *FJoin;
}

void TYClass_MeasurementDataType::DoneRuntime()
{
    // The join goes first, while the runtime state of the base class still exists.
    FJoin.reset();
    inherited::DoneRuntime();
}

void TYClass_MeasurementDataType::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Carries a plain stored name over into the localized strings. It does so only while there are
    // none, so existing translations are not overwritten, and an empty stored name adds no entry.
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() == 0 && !StoredDisplayName().isEmpty())
        names->SetString(ystr_automatic, StoredDisplayName());
    // Comes last, once the base class has finished loading, so that lookups by parameter name do
    // not work with what was known before.
    MESPARAM_Changed();
}

// Replaces the GUID unconditionally, unlike InitProperties; whatever still holds the old GUID no
// longer matches this type.
void TYClass_MeasurementDataType::AssignNewGUID()
{
    SetGUID(CreateGUIDString());
}

QString TYClass_MeasurementDataType::GetUserClassName() const
{
    // A type without a name shows resource text 6420 instead of an empty label.
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetResString(6420) : name;
}

// One localized entry is enough to put the stored name out of use; it is not consulted again even
// if GetUIString returns an empty text.
QString TYClass_MeasurementDataType::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names && names->Count() > 0 ? names->GetUIString() : StoredDisplayName();
}

QString TYClass_MeasurementDataType::DisplayNameIPLocalized() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names ? names->BuildIPString(ystr_automatic, DisplayNameCLDefault()) : DisplayNameCLDefault();
}

QString TYClass_MeasurementDataType::DisplayNameUIWithDescriptor() const
{
    // Two spaces stand before the bracket: the name Levels with descriptor W01 gives "Levels
    // [W01]".
    return DisplayNameCLDefault() + QStringLiteral("  [") + Descriptor() + QLatin1Char(']');
}

// Returns null for a type that stands alone, such as one made with CreateRoot, so callers have to
// check the result.
TYClass_MeasurementDescription* TYClass_MeasurementDataType::Description() const
{
    return dynamic_cast<TYClass_MeasurementDescription*>(
        GetParentClass(TYClass_MeasurementDescription::QClass));
}

// Updates existing parameters only: one that the source has and this tree lacks is skipped, not
// added. Both trees are walked in full, so every type here with a matching descriptor is updated,
// at whatever depth it sits. Descriptors are compared with regard to case.
void TYClass_MeasurementDataType::SYSTEM_UpdateParameterViews(const TYClass_MeasurementDataType* ASource)
{
    if (!ASource) return;
    // Walked with the source's own tree order; only the parameters of data
    // types with the source data type's descriptor are touched.
    const_cast<TYClass_MeasurementDataType*>(ASource)->ForEachInTree(
        [&](TYClass_MeasurementDataType& source) {
            QuarvoPtr<TYClass_FieldDefs> params = CreateRoot<TYClass_FieldDefs>();
            source.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(params.get(), dtfltp_ParametersOnly);
            ForEachInTree([&](TYClass_MeasurementDataType& own) {
                // True means "next type"; false would end the inner walk at the first type with
                // another descriptor.
                if (own.Descriptor() != source.Descriptor()) return true;
                for (int i = 0; i < params->Count(); ++i)
                    if (TYClass_FieldDef* field = own.MESPARAM_DATTYPE_FindFieldDef(params->GetFieldName(i)))
                        field->SYSTEM_Update(params->Field(i));
                return true;
            });
            return true;
        });
}

qint32 TYClass_MeasurementDataType::GetLanguageID() const
{
    const TYClass_MeasurementDescription* d = Description();
    // A type outside any description has no language ID and answers -1.
    return d ? d->GetChildClassLanguageID(this) : -1;
}

bool TYClass_MeasurementDataType::ParameterTreeWithCAS() const
{
    return MESPARAM_DATTYPE_HasProperty(QStringLiteral("CAS"));
}

// Copies display names from ASource to this type and to those parameter groups whose descriptor
// ASource also has. Sub data types are not visited.
void TYClass_MeasurementDataType::PrepareLocalizeStrings(const TYClass_MeasurementDataType* ASource)
{
    if (!ASource) return;
    // A source without strings must not wipe out names that exist here; the same condition guards
    // the groups below.
    if (ASource->DisplayName_LocalizeStrings()->Count() > 0)
        DisplayName_LocalizeStrings()->AssignClass(ASource->DisplayName_LocalizeStrings());
    const TYClass_MeasurementParameterGroups* sourceGroups = ASource->MeasurementParameterGroups();
    TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = groups->Group(g))
            if (const TYClass_MeasurementParameterGroup* source =
                    sourceGroups->GROUPS_FindGroup(group->Descriptor()))
                if (source->DisplayName_LocalizeStrings()->Count() > 0)
                    group->DisplayName_LocalizeStrings()->AssignClass(source->DisplayName_LocalizeStrings());
}

TResourceLanguage TYClass_MeasurementDataType::INFO_Language() const
{
    const TYClass_MeasurementDescription* d = Description();
    return d ? d->DATATYPE_COMPLEX_ResourceLanguage(Descriptor(), nullptr) : ystr_german;
}

TMESDescriptionType TYClass_MeasurementDataType::DescriptionType() const
{
    const TYClass_MeasurementDescription* d = Description();
    return d ? d->DescriptionType() : mesdest_NotDefined;
}

// Sets or clears the option on the whole tree: mdmc_toLDM sets it, any other conversion clears it.
void TYClass_MeasurementDataType::MODEL_COMPLEX_Set(TMESDataModelConversion AConversion)
{
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        dt.SetOption(mdtob_LDM, AConversion == mdmc_toLDM);
        return true;
    });
}

void TYClass_MeasurementDataType::OPTIONS_Update(const TYClass_MeasurementDataType* ASource, int ABit)
{
    // The options are addressed as bits 0 to 31; a bit outside that range or a null source changes
    // nothing.
    if (ASource && ABit >= 0 && ABit < 32)
        SetItemOption(QIdent::Options, ABit, ASource->GetItemOption(QIdent::Options, ABit));
}

void TYClass_MeasurementDataType::OPTIONS_AssignSystemOptionsToDatabase(
    const TYClass_MeasurementDataType* ASource)
{
    // Only these two options are taken over; all others keep the value the database has.
    OPTIONS_Update(ASource, mdtob_ListCompare);
    OPTIONS_Update(ASource, mdtob_ShowIonBalance);
}

// ---- Tree -------------------------------------------------------------------

TYClass_MeasurementDataType* TYClass_MeasurementDataType::INFO_GetParentDataType() const
{
    return dynamic_cast<TYClass_MeasurementDataType*>(GetParentClass(TYClass_MeasurementDataType::QClass));
}

// Climbs until a type has no data type above it; for a root that is the type itself.
TYClass_MeasurementDataType* TYClass_MeasurementDataType::INFO_GetRootDataType()
{
    TYClass_MeasurementDataType* root = this;
    while (TYClass_MeasurementDataType* parent = root->INFO_GetParentDataType())
        root = parent;
    return root;
}

// Empty groups do not count: a type with two groups and no data type in either has no sub data
// types.
bool TYClass_MeasurementDataType::INFO_HasSubDataTypes() const
{
    const TYClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = groups->Group(g))
            if (group->MeasurementDataTypes()->Count() > 0) return true;
    return false;
}

// Looks one level down only and returns the first match in the order of the groups, so
// grandchildren are not found.
TYClass_MeasurementDataType*
TYClass_MeasurementDataType::INFO_FindDirectChildDataType(const QString& ADescriptor) const
{
    const TYClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = groups->Group(g))
            if (TYClass_MeasurementDataType* dt = group->MeasurementDataTypes()->FindDataType(ADescriptor))
                return dt;
    return nullptr;
}

// Collects this type and all types below it in tree order. The pointers own nothing and hold only
// until the tree changes.
std::vector<TYClass_MeasurementDataType*> TYClass_MeasurementDataType::COMPLEX_GetPointer()
{
    std::vector<TYClass_MeasurementDataType*> list;
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        list.push_back(&dt);
        return true;
    });
    return list;
}

void TYClass_MeasurementDataType::INFO_COMPLEX_GetDescriptors(QStringList& AList, bool AIncludeRoot)
{
    const QString own = Descriptor();
    ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        // The root is left out by its descriptor, without regard to case, not by its address. For
        // W01 with W02 below it the result is W02 alone. The list is appended to, not cleared.
        if (AIncludeRoot || dt.Descriptor().compare(own, Qt::CaseInsensitive) != 0)
            AList.append(dt.Descriptor());
        return true;
    });
}

int TYClass_MeasurementDataType::INFO_COMPLEX_DataTypeCount()
{
    return int(COMPLEX_GetPointer().size());
}

bool TYClass_MeasurementDataType::INFO_HasParentDatabase() const
{
    return HasAsParent(1066);
}

// ---- Questions --------------------------------------------------------------

bool TYClass_MeasurementDataType::INFO_UseTimeStamp() const
{
    // All three options must be set; the time stamp option alone has no effect on a type without
    // date or time.
    return Option_UseTimpStamp() && Option_WithDateTime() && Option_WithTime();
}

bool TYClass_MeasurementDataType::INFO_HasTimeStampParameter()
{
    // The callback goes on while no time stamp parameter is found and stops at the first one.
    // ForEachInTree then returns false, so its negated result means "found".
    return !ForEachInTree([](TYClass_MeasurementDataType& dt) {
        return !dt.MeasurementParameterGroups()->MESPARAM_HasTimeStampParameter();
    });
}

bool TYClass_MeasurementDataType::INFO_NeedMESREGExtension() const
{
    return INFO_IsSubDatType() || INFO_HasSubDataTypes() || Option_QuarvoGUID() || INFO_UseTimeStamp();
}

bool TYClass_MeasurementDataType::INFO_CanImportData() const
{
    return !Option_QuarvoClass() && !Option_Hidden() && !Option_ReadOnly();
}

// True for a capital L followed by a number above zero in two characters: L01 gives 1 and counts,
// L00 gives 0 and does not, and LAB is no number.
bool TYClass_MeasurementDataType::INFO_IsGeotechnical() const
{
    const QString d = Descriptor();
    if (d.size() != 3 || d.at(0) != QLatin1Char('L')) return false;
    bool ok = false;
    const int n = d.mid(1, 2).toInt(&ok);
    return ok && n > 0;
}

bool TYClass_MeasurementDataType::INFO_IsGrainSize() const
{
    return Descriptor() == kGrainSizeDataType;
}

QString TYClass_MeasurementDataType::INFO_GetModelName() const
{
    return GetResString(Option_SDM() ? 5212 : 5213);
}

int TYClass_MeasurementDataType::INFO_FieldCount() const
{
    return MeasurementParameterGroups()->ParamCount();
}

QString TYClass_MeasurementDataType::INFO_FindFirstInvTypeDescriptor() const
{
    QStringList list;
    INVTYPES_GetList(list);
    return list.isEmpty() ? QString() : list.first();
}

void TYClass_MeasurementDataType::INVTYPES_GetList(QStringList& AList) const
{
    const TYClass_MeasurementDescription* d = Description();
    // Without a description the list stays as it was; otherwise descriptors are appended in the
    // order of the description's InvTypes.
    if (!d) return;
    const TYClass_MeasurementInvTypes* types = d->InvTypes();
    for (int i = 0; i < types->Count(); ++i)
        if (const TYClass_MeasurementInvType* t = types->InvType(i))
            if (t->HasDataType(Descriptor())) AList.append(t->Descriptor());
}

// In the program's description the type's own flag decides. Elsewhere the flag stored on this type
// is ignored and the program's type with the same descriptor decides, so a database cannot grant
// itself the right. No such type, or no program description, means no.
bool TYClass_MeasurementDataType::CanChangeSystemDT() const
{
    if (DescriptionType() == mesdest_System) return CanChangeSystemDTStored();
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const TYClass_MeasurementDataType* dt =
        system ? system->DATATYPE_COMPLEX_FindDataType(Descriptor()) : nullptr;
    return dt && dt != this ? dt->CanChangeSystemDTStored() : false;
}

bool TYClass_MeasurementDataType::INFO_CanChangeDataModell() const
{
    return !Option_System() || CanChangeSystemDT();
}

bool TYClass_MeasurementDataType::INFO_CanAddParameters() const
{
    return !Option_System() || CanChangeSystemDT();
}

bool TYClass_MeasurementDataType::INFO_FrameCanEdit() const
{
    // CanChangeSystemDT has one meaning everywhere: a system data type with
    // it set may be changed, here as in INFO_CanAddParameters.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // The config is tested first, so without one the answer is no and nothing is dereferenced. A
    // type outside the system types needs only system edit mode.
    return config && config->ConfigSystem()->SystemEdit() && (!Option_System() || CanChangeSystemDT());
}

// Returns a field index, or -1 when no option asks for a fixed column. The order of the tests
// matters: a time stamp takes precedence over a separate time column, so date and time give 5, but
// the same with a time stamp gives 4.
int TYClass_MeasurementDataType::EDIT_GetFixedCol() const
{
    if (Option_UseTimpStamp()) return 4;
    if (Option_WithTime()) return 5;
    if (Option_WithDateTime()) return 4;
    if (Option_WithName()) return 3;
    return -1;
}

// Returns the text of the first rule that is broken, or an empty string when the type is valid, so
// later faults appear only once the earlier ones are gone.
QString TYClass_MeasurementDataType::ValidityMessage() const
{
    if (DisplayNameCLDefault().isEmpty()) return GetResString(1643);
    if (Descriptor().size() != 3) return GetResString(7049);
    if (const TYClass_MeasurementDescription* d = Description()) {
        bool other = false;
        // The walk stops at the first other type with the same descriptor, so the last value
        // written to the flag is the answer. Without the address test the type would count as its
        // own duplicate.
        d->ForEachDataType([&](TYClass_MeasurementDataType& dt) {
            other = &dt != this && dt.Descriptor() == Descriptor();
            return !other;
        });
        if (other) return GetResString(5687);
        // Only a root has to be used by some InvType; sub data types are exempt.
        if (INFO_IsRootDataType()) {
            QStringList invTypes;
            INVTYPES_GetList(invTypes);
            if (invTypes.isEmpty()) return GetResString(5699);
        }
    }
    if (!ShortCut()->IsValidCombination()) return GetResString(8629);
    return QString();
}

bool TYClass_MeasurementDataType::INFO_SupportsTimeLineRuler() const
{
    if (!INFO_IsRootDataType() || !Option_WithDateTime()) return false;
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const TYClass_MeasurementDataType* dt =
        system ? system->DATATYPE_COMPLEX_FindDataType(Descriptor()) : nullptr;
    // A type the program's description does not know is allowed the ruler; a known one follows the
    // load options kept there, not those of this type.
    return !dt || dt->LoadOptions()->UseTimeLineRuler();
}

bool TYClass_MeasurementDataType::INFO_HasCodeScanSupport() const
{
    const TYClass_CodeScanConfig* scan = CodeScanConfig();
    // The configured code field must also exist in this type; otherwise there would be no field to
    // take the scanned code.
    return scan && scan->NewRecord() && FIELDDEFS_DATTYPE_FindFieldIndex(scan->NewRecordCodeField()) >= 0;
}

// Each step prepends, so the code runs backwards from the final order: INVID, SMPNAME, SMPDATE,
// SMPTIME, then what the list already held. A column whose option is off drops out without
// disturbing the rest.
void TYClass_MeasurementDataType::EDIT_CheckAddIdentFields(QList<int>& AGridIDs, bool AShowINVID) const
{
    if (Option_WithDateTime()) {
        if (Option_WithTime() && !Option_UseTimpStamp()) AGridIDs.prepend(mrf_SMPTIME);
        AGridIDs.prepend(mrf_SMPDATE);
    }
    if (Option_WithName() && !INFO_IsGeotechnical()) AGridIDs.prepend(mrf_SMPNAME);
    if (AShowINVID) AGridIDs.prepend(mrf_INVID);
}

void TYClass_MeasurementDataType::EDIT_PrepareSubDataTypeFields(const TYClass_FieldDefs* AFields,
                                                                QList<int>& AGridIDs) const
{
    if (!AFields) return;
    for (int i = 0; i < AFields->Count(); ++i) {
        // Names are compared in capitals, so the spelling in the field definitions does not
        // matter.
        const QString name = AFields->GetFieldName(i).toUpper();
        if (name == QLatin1String("INVID") || name == QLatin1String("INVTYPE") ||
            name == QLatin1String("SMPID") || name == QLatin1String("PARSMPID") ||
            name == QLatin1String("QUARVOGUID"))
            continue;
        if (name == QLatin1String("SMPNAME") && (!Option_WithName() || INFO_IsGeotechnical())) continue;
        if (name == QLatin1String("SMPDATE") && !Option_WithDateTime()) continue;
        if (name == QLatin1String("SMPTIME") && !(Option_WithDateTime() && Option_WithTime())) continue;
        // What is stored is the position in AFields, so the list fits only that set of fields in
        // that order.
        AGridIDs.append(i);
    }
}

void TYClass_MeasurementDataType::EDIT_PrepareINVIDField(TYClass_TableStructure* AStructure,
                                                         const QString& ADictionary,
                                                         bool AReadOnlyINVID) const
{
    TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    TYClass_FieldDef* invid = fields ? fields->FindFieldDef(QStringLiteral("INVID")) : nullptr;
    if (!invid) return;
    // Set before the dictionary is loaded, so the field keeps its dictionary even when loading
    // fails.
    invid->SetField_Dic(ADictionary);
    // A measuring-point dictionary that does not load leaves the field a
    // plain dictionary field: the editor still opens.
    const TYClass_Dictionary* dictionary = nullptr;
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration()) {
        // Only EQuarvoError is absorbed; any other exception goes on to the caller.
        try {
            dictionary = registration->LoadStreamDictionary(ADictionary);
        } catch (const EQuarvoError&) {
            dictionary = nullptr;
        }
    }
    if (dictionary) {
        invid->SetField_Long(dictionary->Description()->DisplayName());
        // The width follows the longest text plus 3, so 20 characters give the format "23". With a
        // length of 0 the existing format stays.
        if (const int longest = dictionary->MaxLongLen(); longest > 0)
            invid->SetField_Fmt(QString::number(longest + 3));
    }
    invid->SetIsRequired(true);
    invid->SetDictionaryCodeToDB(true);
    bool normTextsEmpty = true;
    // The order of the operands matters: the call fills normTextsEmpty, which is read after it.
    // Without a dictionary the call is skipped and the result is false.
    const bool uniqueNormCodes =
        dictionary && dictionary->SEARCH_UniqueDinCodes(normTextsEmpty) && !normTextsEmpty;
    // Codes that identify an entry uniquely let the field work with a single code and no
    // drop-down; in the other case, also without a dictionary, the user picks from the list.
    if (uniqueNormCodes) {
        invid->SetDictionaryDropDown(false);
        invid->SetDictionaryOneCodeOnly(true);
        invid->SetDictionaryRecodeDefaultText(true);
    } else {
        invid->SetDictionaryDropDown(true);
        invid->SetDictionaryEditLongText(false);
    }
    // INVID itself is the fallback: it stays the last fixed column when it is read-only, when
    // EDIT_GetFixedCol gives -1 or when there is no field at that index. With only the name option
    // set, the index is 3.
    TYClass_FieldDef* lastFixed = invid;
    if (!AReadOnlyINVID)
        if (const int index = EDIT_GetFixedCol(); index >= 0)
            if (TYClass_FieldDef* f = fields->Field(index)) lastFixed = f;
    // The flag is written to all fields, not just the chosen one, so a mark left from an earlier
    // call is cleared and a single field carries it.
    for (int i = 0; i < fields->Count(); ++i)
        if (TYClass_FieldDef* f = fields->Field(i)) f->SetIsLastFixedCol(f == lastFixed);
}
