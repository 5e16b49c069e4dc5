/*
 * Keeps the analyses chosen for a foundation or ground mass and, for each model of an analysis,
 * the calculation norms selected for it. Only GUIDs are stored; names, flags and defaults are
 * looked up in the configuration above the object when needed, so a missing configuration gives
 * null or empty results. Adding an analysis fills its models with default norms and puts its
 * prerequisites in front of it. Loading first matches the stored models to the definition, then
 * drops invalid norms and finally builds the input fields. Edits return through callbacks that
 * write the GUID list, and validation applies the generator's rules to that list.
 */
#include "geotech/model/TYClass_MorvelO_Analyse.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"

#include <QSet>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_MorvelO_ModelNorm)
QUARVO_CLASS_IMPL(TYClass_MorvelO_ModelNorms)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Analyse)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Analyses)

QUARVO_ITEMS_IMPL(TYClass_MorvelO_ModelNorm)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_ModelNorms)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Analyse)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Analyses)

namespace {

// Where a model norm lies decides which of a norm's exclusive flags counts.
enum TMorvelPlace { mp_Foundation, mp_GroundMass, mp_Analysis };

// The foundation is tested first and wins if both kinds of parent are present. Anything under
// neither of them counts as a plain analysis.
TMorvelPlace PlaceOf(const TY_Quarvo& Object)
{
    if (Object.HasAsParent(TYClass_MorvelO_Foundation::QClass)) return mp_Foundation;
    if (Object.HasAsParent(TYClass_MorvelO_GroundMass::QClass)) return mp_GroundMass;
    return mp_Analysis;
}

QString LowerFirst(const QString& Text)
{
    return Text.isEmpty() ? Text : Text.left(1).toLower() + Text.mid(1);
}

}  // namespace

// ---- Model norms -----------------------------------------------------------------------------

void TYClass_MorvelO_ModelNorm::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The input object is a runtime helper and is wired right after it is created. Without the
// callbacks it could neither offer norms nor write a choice back.
void TYClass_MorvelO_ModelNorm::InitRuntime()
{
    inherited::InitRuntime();
    FInputModelNorm = TY_Quarvo::CreateRuntime<TYClass_InputPropertyValue>(this);
    WireInput();
}

// Takes over just the remembered list. The callbacks stay as they are, since they are bound to the
// object that created them and must not point to the source.
void TYClass_MorvelO_ModelNorm::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = QuarvoCast<TYClass_MorvelO_ModelNorm>(Source))
        SaveInputValueList = other->SaveInputValueList;
}

// Connects the generic input field to this model norm. The first three callbacks fill pick lists,
// the last two write back. They capture this object, so the input must not be used after the model
// norm is gone.
void TYClass_MorvelO_ModelNorm::WireInput()
{
    TYClass_InputPropertyValue* input = FInputModelNorm.get();
    input->OnGetPossiblePickupItems = [this](TY_Quarvo* Items, TInputPropertyVariationType Type) {
        GetPossibleNormConfigs(Items, Type);
    };
    input->OnGetDefaultPickupItems = [this](TY_Quarvo* Items) { GetDefaultNormConfigs(Items); };
    input->OnGetCurrentPickupItems = [this](TY_Quarvo* Items) { GetCurrentNormConfigs(Items); };
    input->OnSetCurrentPickupItems = [this](const TY_Quarvo* Items) { SetCurrentNormConfigs(Items); };
    input->OnPropertyValueChange = [this](TYClass_InputPropertyValue* Value, TY_Quarvo* Selected) {
        PropertyValueChange(Value, Selected);
    };
}

void TYClass_MorvelO_ModelNorm::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Inside an analysis the analysis cleans up after it has passed a
    // retired model's norms on (which would be dropped here first).
    if (!OwnerAnalyse()) RemoveInvalidModelNorms();
}

QString TYClass_MorvelO_ModelNorm::GetUserClassName() const
{
    const QString model = ModelName();
    const QString norms = NormNames();
    if (model.isEmpty() || norms.isEmpty()) return model + QStringLiteral(" : ???");
    return model + QStringLiteral(" : ") + norms;
}

// Null when no analysis lies above this object. The cast relies on GetParentClass having been
// asked for exactly this class.
TYClass_MorvelO_Analyse* TYClass_MorvelO_ModelNorm::OwnerAnalyse() const
{
    return static_cast<TYClass_MorvelO_Analyse*>(GetParentClass(TYClass_MorvelO_Analyse::QClass));
}

// The nearest answer counts: if a ground mass lies above, its generator flag decides even when it
// is false, and a foundation is not asked any more.
bool TYClass_MorvelO_ModelNorm::IsInGenerator() const
{
    if (auto* mass =
            static_cast<TYClass_MorvelO_GroundMass*>(GetParentClass(TYClass_MorvelO_GroundMass::QClass)))
        return mass->IsGenerator();
    if (auto* fd =
            static_cast<TYClass_MorvelO_Foundation*>(GetParentClass(TYClass_MorvelO_Foundation::QClass)))
        return fd->IsGenerator();
    return false;
}

// Walks from the owning analysis to its definition and on to the model with this GUID. A gap at
// any step gives null, so callers have to test the result. The pointer belongs to the
// configuration.
TYClass_Morvel_Analyse_Model* TYClass_MorvelO_ModelNorm::ModelConfig() const
{
    const TYClass_MorvelO_Analyse* analyse = OwnerAnalyse();
    const TYClass_Morvel_Analyse* definition = analyse ? analyse->AnalyseConfig() : nullptr;
    return definition ? definition->Models()->FindModel(ModelGUID()) : nullptr;
}

QString TYClass_MorvelO_ModelNorm::ModelName() const
{
    const TYClass_Morvel_Analyse_Model* model = ModelConfig();
    return model ? model->GetUserClassName() : QString();
}

QString TYClass_MorvelO_ModelNorm::ModelNameXML() const
{
    const TYClass_Morvel_Analyse_Model* model = ModelConfig();
    return model ? model->ModelXMLTagName() : QString();
}

// Returns the selected norms in their stored order and silently skips GUIDs the model does not
// know. The result can therefore be shorter than NormCount: three stored GUIDs with one unknown
// give two norms here but a count of three. Inactive norms are still returned.
QList<TYClass_Morvel_Analyse_Norm*> TYClass_MorvelO_ModelNorm::CurrentNorms() const
{
    QList<TYClass_Morvel_Analyse_Norm*> norms;
    const TYClass_Morvel_Analyse_Model* model = ModelConfig();
    if (!model) return norms;
    for (const QString& guid : GetNormGUIDsList())
        if (TYClass_Morvel_Analyse_Norm* n = model->Morvel_Norms()->FindNorm(guid)) norms.append(n);
    return norms;
}

QString TYClass_MorvelO_ModelNorm::NormNames() const
{
    QStringList names;
    for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
        names.append(n->Name());
    return names.join(QLatin1Char(','));
}

QString TYClass_MorvelO_ModelNorm::NormNamesXML() const
{
    QStringList names;
    for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
        names.append(n->XMLName());
    return names.join(QLatin1Char(','));
}

QStringList TYClass_MorvelO_ModelNorm::GetNormGUIDsList() const
{
    return MorvelListParts(NormGUIDs());
}

// Counts the stored GUIDs without looking them up, so it works without a configuration.
int TYClass_MorvelO_ModelNorm::NormCount() const
{
    return int(GetNormGUIDsList().size());
}

bool TYClass_MorvelO_ModelNorm::HasNormGUID(const QString& GUID) const
{
    for (const QString& g : GetNormGUIDsList())
        if (SameMorvelGUID(g, GUID)) return true;
    return false;
}

// A norm has a separate exclusive flag for each place. The same norm can thus be exclusive under a
// foundation and an ordinary choice under a ground mass.
bool TYClass_MorvelO_ModelNorm::IsExclusiveHere(const TYClass_Morvel_Analyse_Norm& Norm) const
{
    switch (PlaceOf(*this)) {
    case mp_Foundation: return Norm.UseForExclusiveFoundation();
    case mp_GroundMass: return Norm.UseForExclusiveGroundModel();
    case mp_Analysis: return Norm.UseForExclusiveAnalysis();
    }
    return false;
}

// An empty result means that no current norm is exclusive here; the validation below and
// HasExclusiveModels use it as that test.
QString TYClass_MorvelO_ModelNorm::ExclusiveNorms() const
{
    QStringList names;
    for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
        if (IsExclusiveHere(*n)) names.append(n->Name());
    return names.join(QLatin1Char(','));
}

void TYClass_MorvelO_ModelNorm::RemoveInvalidModelNorms()
{
    const TYClass_MorvelO_Analyse* analyse = OwnerAnalyse();
    const TYClass_Morvel_Analyse* definition = analyse ? analyse->AnalyseConfig() : nullptr;
    // Without a definition nothing can be judged, so the stored norms are left alone. Otherwise an
    // object loaded without its configuration would lose its whole selection.
    if (!definition) return;
    QStringList kept;
    for (const QString& guid : GetNormGUIDsList())
        if (definition->Models()->IsValidModelNorm(ModelGUID(), guid)) kept.append(guid);
    // The surviving GUIDs keep their order. The list may become empty, which ClassIsValid reports
    // inside a generator.
    SetNormGUIDs(kept.join(QLatin1Char(',')));
}

// Rebuilds the input field from the stored norms: the definition first, then the value and list,
// then the variation type, and last what the user may see and edit. It has to run again after the
// norm list was changed from outside the field, or the field goes on showing the old choice.
void TYClass_MorvelO_ModelNorm::PrepareInputModelNorm()
{
    TYClass_InputPropertyValue* input = FInputModelNorm.get();
    auto definition = TY_Quarvo::CreateRoot<TYClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    const TMorvelPlace place = PlaceOf(*this);
    QString title = ModelName();
    // Under a foundation or ground mass the title gets a leading resource text, so the first
    // letter of the model name is lowered to read on within the phrase.
    if (place != mp_Analysis) title = GetResString(8843) + QLatin1Char(' ') + LowerFirst(ModelName());
    definition->SetDescription(title);
    input->AssignInputPropertyDefinitions(definition.get(), QString());
    input->SetInputValue(NormNames());
    bool exclusive = false;
    for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
        exclusive |= IsExclusiveHere(*n);
    // An exclusive norm stands alone and must not become part of a list. Both the shown list and
    // the remembered one are emptied, so switching the field to a list starts without it.
    if (exclusive) {
        input->SetInputValueList(QString());
        SaveInputValueList.clear();
    } else {
        input->SetInputValueList(NormNames());
        SaveInputValueList = NormGUIDs();
    }
    // None or one norm is shown as a constant, two or more as a list.
    input->SetVariationType(NormCount() < 2 ? ipnt_constant : ipnt_list);
    input->SetUseInAnalysisName(UseNormInAnalysisName());
    if (place == mp_GroundMass) input->ShowUseInAnalysisName = false;
    // Outside a generator the field only displays the norms: no variations, no editing and no
    // choice about the analysis name.
    if (!IsInGenerator()) {
        input->ShowUseInAnalysisName = false;
        input->ShowVariations = false;
        input->AllowEdit = false;
    }
}

// Offers copies of the model's active norms, depending on how the user picks. With A, B, an
// exclusive X and an inactive Z, a constant pick offers A, B and X, while a list or the pick-all
// button offers A and B.
void TYClass_MorvelO_ModelNorm::GetPossibleNormConfigs(TY_Quarvo* Items,
                                                       TInputPropertyVariationType VariationType) const
{
    const TYClass_Morvel_Analyse_Model* model = ModelConfig();
    if (!Items || !model) return;
    const bool listPick = VariationType == ipnt_list || VariationType == ipnt_listAllButton;
    // If an exclusive norm is already selected, a list pick offers this one norm and nothing else,
    // so it cannot be combined. The pick-all request skips this step and gets the ordinary norms.
    if (VariationType == ipnt_list)
        for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
            if (IsExclusiveHere(*n)) {
                Items->AddClassCopyToCollection(n);
                return;
            }
    const TYClass_Morvel_Analyse_Norms* norms = model->Morvel_Norms();
    for (int i = 0; i < norms->Count(); ++i)
        if (const TYClass_Morvel_Analyse_Norm* n = norms->NormAt(i);
            n && n->IsActive() && !(listPick && IsExclusiveHere(*n)))
            Items->AddClassCopyToCollection(n);
}

void TYClass_MorvelO_ModelNorm::GetDefaultNormConfigs(TY_Quarvo* Items) const
{
    const TYClass_Morvel_Analyse_Model* model = ModelConfig();
    if (!Items || !model) return;
    const TYClass_Morvel_Analyse_Norms* norms = model->Morvel_Norms();
    // A default has to be active as well. Exclusive norms are not filtered out here.
    for (int i = 0; i < norms->Count(); ++i)
        if (const TYClass_Morvel_Analyse_Norm* n = norms->NormAt(i); n && n->IsActive() && n->UseAsDefault())
            Items->AddClassCopyToCollection(n);
}

void TYClass_MorvelO_ModelNorm::GetCurrentNormConfigs(TY_Quarvo* Items) const
{
    if (!Items) return;
    for (const TYClass_Morvel_Analyse_Norm* n : CurrentNorms())
        Items->AddClassCopyToCollection(n);
}

// Stores the picked norms in the order of the items. Items of another class are passed over, and
// null or an empty collection clears the selection.
void TYClass_MorvelO_ModelNorm::SetCurrentNormConfigs(const TY_Quarvo* Items)
{
    QStringList guids;
    if (Items)
        for (TY_Object* item : Items->Items())
            if (auto* n = QuarvoCast<TYClass_Morvel_Analyse_Norm>(item)) guids.append(n->GUID());
    SetNormGUIDs(guids.join(QLatin1Char(',')));
    // The remembered list has to follow, because PropertyValueChange writes it back for a list. An
    // outdated copy would undo this choice.
    SaveInputValueList = NormGUIDs();
}

void TYClass_MorvelO_ModelNorm::PropertyValueChange(TYClass_InputPropertyValue* Value,
                                                    TY_Quarvo* SelectedItem)
{
    if (!Value) return;
    // A list takes the GUIDs remembered from the last pick, since SelectedItem can carry only one
    // norm. A constant takes the selected norm, or clears the list if there is none. The
    // remembered list is not touched by a constant, so going from list A,B to constant A and back
    // to a list restores A,B.
    if (Value->VariationType() != ipnt_constant) {
        SetNormGUIDs(SaveInputValueList);
    } else {
        const auto* norm = QuarvoCast<TYClass_Morvel_Analyse_Norm>(SelectedItem);
        SetNormGUIDs(norm ? norm->GUID() : QString());
    }
    SetUseNormInAnalysisName(Value->UseInAnalysisName());
    // The node's caption contains the norm names and would otherwise still show the former choice.
    TreeViewUI_RefreshNodeName();
}

// Chooses a single norm by its XML name, ignoring case; the first match wins. Asking for constant
// candidates lets exclusive norms take part, while inactive ones are left out. An unknown name
// clears the selection instead of keeping the old one.
void TYClass_MorvelO_ModelNorm::SetFromXMLValue(const QString& Text)
{
    auto items = TY_Quarvo::CreateRoot<TYClass_Morvel_Analyse_Norms>();
    GetPossibleNormConfigs(items.get(), ipnt_constant);
    for (int i = 0; i < items->Count(); ++i)
        if (const TYClass_Morvel_Analyse_Norm* n = items->NormAt(i);
            n && n->XMLName().compare(Text, Qt::CaseInsensitive) == 0) {
            SetNormGUIDs(n->GUID());
            return;
        }
    SetNormGUIDs(QString());
}

// Outside a generator nothing is checked, not even by the base class. Inside, the order is: at
// least one norm, then its fit to the foundation type, then exclusive norms, then the base class.
// The first failure sets the message and ends the check.
bool TYClass_MorvelO_ModelNorm::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (!IsInGenerator()) return true;
    if (NormCount() == 0) {
        ValidInfo.ErrorMessage = ModelName() + QStringLiteral(":\r\n\r\n") + GetResString(5908);
        return false;
    }
    const TYClass_MorvelO_Analyse* analyse = OwnerAnalyse();
    const TYClass_Morvel_Analyse* definition = analyse ? analyse->AnalyseConfig() : nullptr;
    if (auto* fd =
            static_cast<TYClass_MorvelO_Foundation*>(GetParentClass(TYClass_MorvelO_Foundation::QClass));
        fd && definition)
        for (const QString& guid : GetNormGUIDsList()) {
            QString normName;
            // normName is filled by this call and is needed for the message; the first norm that
            // does not fit the foundation type is the one reported.
            if (!definition->Models()->IsValidForNormAndFoundation(ModelGUID(), guid, normName,
                                                                   fd->FoundationTypeGUID())) {
                ValidInfo.ErrorMessage = definition->Name() + QStringLiteral("\r\n") + ModelName() +
                                         QStringLiteral("\r\n") + normName + QStringLiteral("\r\n\r\n") +
                                         GetResString(4669);
                return false;
            }
        }
    // An exclusive norm is a problem only beside unrelated analyses; the owning analysis decides
    // whether that is the case.
    if (analyse && definition && !ExclusiveNorms().isEmpty() && !analyse->ExclusiveModelsAllowed()) {
        ValidInfo.ErrorMessage = definition->Name() + QStringLiteral("\r\n\r\n") + GetResString(8871) +
                                 QStringLiteral(":\r\n\r\n") + ModelName() + QStringLiteral(": ") +
                                 ExclusiveNorms();
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// ---- The model norms of an analysis ----------------------------------------------------------------

void TYClass_MorvelO_ModelNorms::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_ModelNorms::GetUserClassName() const
{
    return GetResString(5788);
}

void TYClass_MorvelO_ModelNorms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtons(CollectionOptions);
    CollectionOptions.PropsMsg = 296;
}

// Compares the GUID text exactly, unlike HasNormGUID, which goes through SameMorvelGUID. Null if
// the model has no entry.
TYClass_MorvelO_ModelNorm* TYClass_MorvelO_ModelNorms::FindModelNorm(const QString& ModelGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MorvelO_ModelNorm* m = ModelNormAt(i); m && m->ModelGUID() == ModelGUID) return m;
    return nullptr;
}

// Adds an entry with the model's default norms and does not look for an existing one. Callers have
// to search with FindModelNorm first to avoid two entries for one model.
TYClass_MorvelO_ModelNorm* TYClass_MorvelO_ModelNorms::AddModelNorm(const TYClass_Morvel_Analyse_Model* Model)
{
    if (!Model) return nullptr;
    TYClass_MorvelO_ModelNorm* norm = AddClassToCollection<TYClass_MorvelO_ModelNorm>();
    norm->SetModelGUID(Model->GUID());
    norm->SetNormGUIDs(Model->Morvel_Norms()->GetDefaultNorms());
    return norm;
}

// Only fills gaps: entries that exist keep their norms and position, and surplus ones stay.
// Removing and sorting is done by CheckConfigNorms.
void TYClass_MorvelO_ModelNorms::BuildupModelNorms(const TYClass_Morvel_Analyse* Definition)
{
    if (!Definition) return;
    const TYClass_Morvel_Analyse_Models* models = Definition->Models();
    for (int i = 0; i < models->Count(); ++i)
        if (const TYClass_Morvel_Analyse_Model* m = models->ModelAt(i); m && !FindModelNorm(m->GUID()))
            AddModelNorm(m);
}

void TYClass_MorvelO_ModelNorms::PrepareInputModelNorms()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MorvelO_ModelNorm* m = ModelNormAt(i)) m->PrepareInputModelNorm();
}

// Multiplies the norm counts of the models: 2, 3 and 1 norms give 6 combinations. An empty list
// gives 1, the neutral start value. The product goes through MorvelSaturatedProduct, since many
// models could exceed the number range.
qint64 TYClass_MorvelO_ModelNorms::VariationCount() const
{
    qint64 count = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MorvelO_ModelNorm* m = ModelNormAt(i))
            count = MorvelSaturatedProduct(count, m->NormCount());
    return count;
}

// Text is replaced in either case and is empty when the result is false. Otherwise it holds one
// line per affected model.
bool TYClass_MorvelO_ModelNorms::HasExclusiveModels(QString& Text) const
{
    QStringList lines;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MorvelO_ModelNorm* m = ModelNormAt(i); m && !m->ExclusiveNorms().isEmpty())
            lines.append(m->ModelName() + QStringLiteral(": ") + m->ExclusiveNorms());
    Text = lines.join(QStringLiteral("\r\n"));
    return !lines.isEmpty();
}

// ---- Analysis objects ----------------------------------------------------------------------------

void TYClass_MorvelO_Analyse::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MorvelO_Analyse::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The order matters. The models are matched first, because the norms of a retired model have
    // to reach its successor before anything is dropped. Then norms the definition does not accept
    // are removed, and the input fields are built last from the final lists.
    CheckConfigNorms();
    TYClass_MorvelO_ModelNorms* norms = ModelNorms();
    for (int i = 0; i < norms->Count(); ++i)
        if (TYClass_MorvelO_ModelNorm* m = norms->ModelNormAt(i)) m->RemoveInvalidModelNorms();
    norms->PrepareInputModelNorms();
}

QString TYClass_MorvelO_Analyse::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? GetResString(4974) : name;
}

// Null without a configuration above or when the stored GUID is unknown there. The name, the
// models and the validity of the analysis all depend on this lookup.
TYClass_Morvel_Analyse* TYClass_MorvelO_Analyse::AnalyseConfig() const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    return config ? config->FindAnalyse(GUID()) : nullptr;
}

// Gives the definition of the prerequisite, whether or not the object's own list contains that
// analysis; FindSubAnalysis answers the latter.
TYClass_Morvel_Analyse* TYClass_MorvelO_Analyse::DependOnAnalysisConfig() const
{
    const TYClass_Morvel_Analyse* own = AnalyseConfig();
    if (!own || own->DependOnAnalysisGUID().isEmpty()) return nullptr;
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    return config ? config->FindAnalyse(own->DependOnAnalysisGUID()) : nullptr;
}

QString TYClass_MorvelO_Analyse::Name() const
{
    const TYClass_Morvel_Analyse* definition = AnalyseConfig();
    return definition ? definition->Name() : QString();
}

void TYClass_MorvelO_Analyse::SetGUIDByConfigItem(const TYClass_Morvel_Analyse* Definition)
{
    if (Definition) SetGUID(Definition->GUID());
}

// Looks at the direct parent only, so an analysis held elsewhere gets null.
TYClass_MorvelO_Analyses* TYClass_MorvelO_Analyse::OwnerAnalyses() const
{
    return QuarvoCast<TYClass_MorvelO_Analyses>(ParentQuarvo);
}

// Brings the entries in line with the definition: one per model, in the same order, without
// leftovers. With models A, B, C and stored entries C, A, R the result is A, B, C, where B is new
// with its default norms and C and A keep theirs.
void TYClass_MorvelO_Analyse::CheckConfigNorms()
{
    TYClass_MorvelO_ModelNorms* norms = ModelNorms();
    const TYClass_MorvelO_ModelNorm* retired = norms->FindModelNorm(MorvelGUID::RetiredModel);
    // The text is taken out before the loops, because the entry of the retired model is normally
    // freed at the end of this method.
    const QString remembered = retired ? retired->NormGUIDs() : QString();
    const TYClass_Morvel_Analyse* definition = AnalyseConfig();
    if (!definition) return;
    const TYClass_Morvel_Analyse_Models* models = definition->Models();
    for (int i = 0; i < models->Count(); ++i) {
        const TYClass_Morvel_Analyse_Model* model = models->ModelAt(i);
        if (!model) continue;
        TYClass_MorvelO_ModelNorm* norm = norms->FindModelNorm(model->GUID());
        if (!norm) {
            norm = norms->AddModelNorm(model);
            // The remembered norms go only to a successor created just now. One that was already
            // stored keeps its own selection.
            if (model->GUID() == MorvelGUID::RetiredModelSuccessor && !remembered.isEmpty())
                norm->SetNormGUIDs(remembered);
        }
        const int at = norms->IndexOf(norm);
        // Puts the entry at the position of its model. The second test guards against a list
        // shorter than i, which can happen when the definition has empty slots that were skipped.
        if (at != i && i < norms->Count()) norms->MoveItem(at, i);
    }
    // Runs backwards, so freeing an entry does not shift those still to be visited.
    for (int i = norms->Count() - 1; i >= 0; --i)
        if (const TYClass_MorvelO_ModelNorm* n = norms->ModelNormAt(i);
            !n || !models->FindModel(n->ModelGUID()))
            norms->AtFree(i);
}

// Starts over: the entries and the user's choices are discarded and built anew from the
// definition. Pointers to former model norms are invalid afterwards. Since clearing comes first,
// an unknown definition leaves the analysis with no entries.
void TYClass_MorvelO_Analyse::PrepareModelNorms(bool SpudcanPresets)
{
    TYClass_MorvelO_ModelNorms* norms = ModelNorms();
    norms->FreeAll();
    const TYClass_Morvel_Analyse* definition = AnalyseConfig();
    if (!definition) return;
    const TYClass_Morvel_Analyse_Models* models = definition->Models();
    for (int i = 0; i < models->Count(); ++i) {
        const TYClass_Morvel_Analyse_Model* model = models->ModelAt(i);
        if (!model) continue;
        TYClass_MorvelO_ModelNorm* norm = norms->AddClassToCollection<TYClass_MorvelO_ModelNorm>();
        norm->SetModelGUID(model->GUID());
        // With the presets, two models get fixed norm lists and the others start without a norm,
        // which a generator reports until the user selects one.
        if (!SpudcanPresets)
            norm->SetNormGUIDs(model->Morvel_Norms()->GetDefaultNorms());
        else if (SameMorvelGUID(model->GUID(), MorvelGUID::SpudcanPresetModel1))
            norm->SetNormGUIDs(MorvelGUID::SpudcanPresetNorms1);
        else if (SameMorvelGUID(model->GUID(), MorvelGUID::SpudcanPresetModel2))
            norm->SetNormGUIDs(MorvelGUID::SpudcanPresetNorms2);
        norm->PrepareInputModelNorm();
    }
    // The owner's properties are prepared after the models are complete, not once per model.
    if (TYClass_MorvelO_Analyses* list = OwnerAnalyses()) list->PrepareObjectProperties();
}

void TYClass_MorvelO_Analyse::AfterUserAddCollectionItem()
{
    PrepareModelNorms(false);
    TYClass_MorvelO_Analyses* list = OwnerAnalyses();
    if (!list) return;
    // The chain of prerequisites goes in front; an analysis already in the
    // list (a dependency cycle among them) ends it.
    QSet<QString> seen{GUID()};
    TYClass_MorvelO_Analyse* current = this;
    // If A needs B and B needs C, the list goes from A to B,A and then to C,B,A. Each step inserts
    // in front of the one just added and then asks that one for its own prerequisite.
    for (const TYClass_Morvel_Analyse* needed = current->DependOnAnalysisConfig();
         needed && !seen.contains(needed->GUID()) && !list->FindAnalyse(needed->GUID());
         needed = current->DependOnAnalysisConfig()) {
        seen.insert(needed->GUID());
        auto* added = list->InsertClassToCollection<TYClass_MorvelO_Analyse>(list->IndexOf(current));
        added->SetGUID(needed->GUID());
        // Needs the GUID set on the line above to find the definition. It is called directly
        // rather than through AfterUserAddCollectionItem, because this loop already follows the
        // chain.
        added->PrepareModelNorms(false);
        current = added;
    }
}

void TYClass_MorvelO_Analyse::SelectAllOrDefaultNorms(bool DefaultNorms)
{
    TYClass_MorvelO_ModelNorms* norms = ModelNorms();
    for (int i = 0; i < norms->Count(); ++i)
        if (TYClass_MorvelO_ModelNorm* m = norms->ModelNormAt(i))
            m->InputModelNorm()->SelectAllOrDefaultPickupItems(DefaultNorms);
}

// Exclusive norms are accepted if the analysis is linked to another by the configuration, in
// either direction, or if it stands alone in its list. The links are not checked against the list.
// Two or more entries without such a link make the answer false.
bool TYClass_MorvelO_Analyse::ExclusiveModelsAllowed() const
{
    const TYClass_MorvelO_Analyses* list = OwnerAnalyses();
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    QString guid, name;
    if (config && config->Morvel_Analyses()->IsDependedAnalysis(GUID(), guid, name)) return true;
    if (DependOnAnalysisConfig()) return true;
    return !list || list->Count() < 2;
}

bool TYClass_MorvelO_Analyse::IsPartOfGenerator() const
{
    const TYClass_MorvelO_Analyses* list = OwnerAnalyses();
    return list && list->IsPartOfGenerator();
}

// An analysis without a definition is rejected outside a generator too, unlike the norm checks.
bool TYClass_MorvelO_Analyse::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (!AnalyseConfig()) {
        ValidInfo.ErrorMessage = GetResString(4232);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// ---- The analyses of an object -------------------------------------------------------------------

void TYClass_MorvelO_Analyses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_Analyses::GetUserClassName() const
{
    return GetResString(4973);
}

void TYClass_MorvelO_Analyses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelSelectAddDelete(CollectionOptions);
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.NeedFullRefresh = true;
}

TYClass_MorvelO_Analyse* TYClass_MorvelO_Analyses::FindAnalyse(const QString& GUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MorvelO_Analyse* a = AnalyseAt(i); a && a->GUID() == GUID) return a;
    return nullptr;
}

// The GUID has to be set before the follow-up step, which finds the definition through it.
// Prerequisites may be inserted in front, so the returned analysis need not be the only new entry.
// Duplicates are not checked here; SelectableDefinitions leaves out those already present.
TYClass_MorvelO_Analyse* TYClass_MorvelO_Analyses::AddAnalyse(const TYClass_Morvel_Analyse* Definition)
{
    if (!Definition) return nullptr;
    auto* added = AddClassToCollection<TYClass_MorvelO_Analyse>();
    added->SetGUIDByConfigItem(Definition);
    added->AfterUserAddCollectionItem();
    return added;
}

// Collects pointers into the configuration, in list order and without removing repeats. They are
// not owned by the caller.
QList<TYClass_Morvel_Analyse_Norm*> TYClass_MorvelO_Analyses::NormConfigs() const
{
    QList<TYClass_Morvel_Analyse_Norm*> norms;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_ModelNorms* models = AnalyseAt(i) ? AnalyseAt(i)->ModelNorms() : nullptr;
        for (int j = 0; models && j < models->Count(); ++j)
            if (const TYClass_MorvelO_ModelNorm* m = models->ModelNormAt(j)) norms.append(m->CurrentNorms());
    }
    return norms;
}

void TYClass_MorvelO_Analyses::GetNormConfigs(TY_Quarvo* Collection) const
{
    if (!Collection) return;
    for (const TYClass_Morvel_Analyse_Norm* n : NormConfigs())
        Collection->AddClassCopyToCollection(n);
}

void TYClass_MorvelO_Analyses::PrepareInputModelNorms()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MorvelO_Analyse* a = AnalyseAt(i)) a->ModelNorms()->PrepareInputModelNorms();
}

// Asks the direct parent only. At most one of the two casts can apply, and with another parent
// nothing happens.
void TYClass_MorvelO_Analyses::PrepareObjectProperties()
{
    if (auto* mass = QuarvoCast<TYClass_MorvelO_GroundMass>(ParentQuarvo)) mass->PrepareProperties();
    if (auto* fd = QuarvoCast<TYClass_MorvelO_Foundation>(ParentQuarvo)) fd->PrepareProperties();
}

// Here a ground mass that is not a generator does not end the search; a foundation above is still
// asked.
bool TYClass_MorvelO_Analyses::IsPartOfGenerator() const
{
    if (auto* mass =
            static_cast<TYClass_MorvelO_GroundMass*>(GetParentClass(TYClass_MorvelO_GroundMass::QClass)))
        if (mass->IsGenerator()) return true;
    if (auto* fd =
            static_cast<TYClass_MorvelO_Foundation*>(GetParentClass(TYClass_MorvelO_Foundation::QClass)))
        if (fd->IsGenerator()) return true;
    return false;
}

// True only when the dependent analysis is in this very list. A dependency that exists just in the
// configuration is not enough.
bool TYClass_MorvelO_Analyses::IsDependedOnAnalysis(const QString& DefinitionGUID) const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    if (!config) return false;
    QString guid, name;
    return config->Morvel_Analyses()->IsDependedAnalysis(DefinitionGUID, guid, name) && FindAnalyse(guid);
}

TYClass_MorvelO_Analyse*
TYClass_MorvelO_Analyses::FindSubAnalysis(const TYClass_MorvelO_Analyse* Analyse) const
{
    const TYClass_Morvel_Analyse* needed = Analyse ? Analyse->DependOnAnalysisConfig() : nullptr;
    return needed ? FindAnalyse(needed->GUID()) : nullptr;
}

// Appends the master first and then its prerequisites as far as the list contains them: A, B, C if
// A needs B and B needs C. Serie is not cleared, and an analysis already in it ends the walk,
// which also stops dependency loops.
void TYClass_MorvelO_Analyses::GetAnalysisSerie(TYClass_MorvelO_Analyse* Master,
                                                QList<TYClass_MorvelO_Analyse*>& Serie) const
{
    for (TYClass_MorvelO_Analyse* a = Master; a && !Serie.contains(a); a = FindSubAnalysis(a))
        Serie.append(a);
}

// Model and norm have to meet in the same entry, but it does not matter which analysis holds that
// entry.
bool TYClass_MorvelO_Analyses::HasModelNorm(const QString& ModelGUID, const QString& NormGUID) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_ModelNorms* norms = AnalyseAt(i) ? AnalyseAt(i)->ModelNorms() : nullptr;
        for (int j = 0; norms && j < norms->Count(); ++j)
            if (const TYClass_MorvelO_ModelNorm* m = norms->ModelNormAt(j);
                m && m->ModelGUID() == ModelGUID && m->HasNormGUID(NormGUID))
                return true;
    }
    return false;
}

// This list is the requirement and Candidates the supply. Required norms 1 and 2 are met by a
// candidate with 1, 2 and 3, but not by one with 1 alone; extras do no harm. An empty requirement
// gives false, as does a required model without norms, so incomplete settings never count as a
// match.
bool TYClass_MorvelO_Analyses::HasNeededParams(const TYClass_MorvelO_Analyses* Candidates) const
{
    if (Count() == 0 || !Candidates) return false;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_Analyse* required = AnalyseAt(i);
        if (!required || !Candidates->FindAnalyse(required->GUID())) return false;
        const TYClass_MorvelO_ModelNorms* norms = required->ModelNorms();
        for (int j = 0; j < norms->Count(); ++j) {
            const TYClass_MorvelO_ModelNorm* m = norms->ModelNormAt(j);
            if (!m || m->NormCount() == 0) return false;
            for (const QString& guid : m->GetNormGUIDsList())
                if (!Candidates->HasModelNorm(m->ModelGUID(), guid)) return false;
        }
    }
    return true;
}

// Returns the active definitions that can still be added. Under a foundation, the foundation type
// must be known and supported by the models, and the process type plays no part. Elsewhere only
// basic analyses are offered. Definitions already in the list are left out.
QList<TYClass_Morvel_Analyse*> TYClass_MorvelO_Analyses::SelectableDefinitions() const
{
    QList<TYClass_Morvel_Analyse*> offered;
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    if (!config) return offered;
    const TYClass_Morvel_Analyses* all = config->Morvel_Analyses();
    const auto* fd =
        static_cast<TYClass_MorvelO_Foundation*>(GetParentClass(TYClass_MorvelO_Foundation::QClass));
    for (int i = 0; i < all->Count(); ++i) {
        TYClass_Morvel_Analyse* d = all->AnalyseAt(i);
        if (!d || !d->IsActive() || FindAnalyse(d->GUID())) continue;
        if (fd) {
            if (fd->GetFoundationType() && d->Models()->HasFoundationType(fd->FoundationTypeGUID()))
                offered.append(d);
        } else if (d->AnalysisProcessType() == ganltp_basic) {
            offered.append(d);
        }
    }
    return offered;
}

QString TYClass_MorvelO_Analyses::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    // The class is offered only while a definition is left to choose, so the user does not start
    // adding an entry that cannot be filled.
    if (!SelectableDefinitions().isEmpty()) NewClasses.append(&TYClass_MorvelO_Analyse::QClass);
    return GetResString(4973);
}

bool TYClass_MorvelO_Analyses::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    const auto* analyse = QuarvoCast<TYClass_MorvelO_Analyse>(Item);
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    if (!analyse || !config) return true;
    QString guid, name;
    // An analysis stays as long as one that depends on it is in this list; the dependent one has
    // to be deleted first. The call fills guid for the search and name for the message.
    if (config->Morvel_Analyses()->IsDependedAnalysis(analyse->GUID(), guid, name) && FindAnalyse(guid)) {
        MessageText = GetResStringFmt(4671, {analyse->Name(), name});
        return false;
    }
    return true;
}

bool TYClass_MorvelO_Analyses::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // An empty list is accepted on ordinary objects. In a generator it would leave nothing to
    // calculate.
    if (Count() == 0 && IsPartOfGenerator()) {
        ValidInfo.ErrorMessage = GetResString(4232);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// Gathers the result types of the postprocessing analyses, in order of first appearance and
// without repeats. Analyses whose definition is not found are skipped, as are result types without
// a GUID.
QStringList TYClass_MorvelO_Analyses::GetPostProcessingResultAnalysisTypesGuids() const
{
    QStringList guids;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MorvelO_Analyse* a = AnalyseAt(i);
        const TYClass_Morvel_Analyse* config = a ? a->AnalyseConfig() : nullptr;
        if (!config || config->AnalysisProcessType() != ganltp_postprocessing) continue;
        const TYClass_Morvel_Analyse_ExeResultTypes* types = config->ExeResultTypes();
        for (int t = 0; t < types->Count(); ++t) {
            const TYClass_Morvel_Analyse_ExeResultType* type = types->ResultTypeAt(t);
            if (!type || type->ResultAnalysisTypeGUID().isEmpty()) continue;
            bool known = false;
            // The known GUIDs are compared one by one through SameMorvelGUID, the same comparison
            // the norm lists use, instead of by plain text.
            for (const QString& g : guids)
                known = known || SameMorvelGUID(g, type->ResultAnalysisTypeGUID());
            if (!known) guids << type->ResultAnalysisTypeGUID();
        }
    }
    return guids;
}
