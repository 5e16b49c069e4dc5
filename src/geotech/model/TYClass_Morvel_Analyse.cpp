/*
 * Builds and queries the tree of analysis definitions: an analysis holds models, a model holds
 * norms, and a norm holds a ground model with its behaviours and a list of permitted foundation
 * types. InitItems sets up the stored items declared in the header, and the InitProperties methods
 * then give defaults to items it reports as created. Queries start at a collection and walk down
 * by GUID or by position, with the first match winning. Foundation types and ground behaviour
 * texts are not kept here but resolved through the configuration found above the object. Analysis
 * references work the same way, looking upwards for the analyses collection.
 */
#include "geotech/model/TYClass_Morvel_Analyse.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"

// The classes declared with QUARVO_CLASS and QUARVO_ITEMS in the header have one line in this list
// and one in the next. A class added there needs both.
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_GM_GBehaviour)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_GM_GBehaviours)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_GM)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_FD_Type)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_FD)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_Norm)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_Norms)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_Model)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse_Models)
QUARVO_CLASS_IMPL(TYClass_Morvel_ParameterTranslation)
QUARVO_CLASS_IMPL(TYClass_Morvel_ParameterTranslations)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyse)
QUARVO_CLASS_IMPL(TYClass_Morvel_Analyses)
QUARVO_CLASS_IMPL(TYClass_Morvel_AnalyseRef)

QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_GM_GBehaviour)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_GM_GBehaviours)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_GM)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_FD_Type)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_FD)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_Norm)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_Norms)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_Model)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse_Models)
QUARVO_ITEMS_IMPL(TYClass_Morvel_ParameterTranslation)
QUARVO_ITEMS_IMPL(TYClass_Morvel_ParameterTranslations)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyse)
QUARVO_ITEMS_IMPL(TYClass_Morvel_Analyses)
QUARVO_ITEMS_IMPL(TYClass_Morvel_AnalyseRef)

namespace {

// Gives a nameless item a readable caption: the stored text wins, and the resource string stands
// in when that text is empty.
QString TextOr(const QString& Text, quint32 MessageID)
{
    return Text.isEmpty() ? GetResString(MessageID) : Text;
}

}  // namespace

// ---- Ground model ----------------------------------------------------------------------------

void TYClass_Morvel_Analyse_GM_GBehaviour::InitProperties()
{
    inherited::InitProperties();
    // The number passed to Created is the item's ident in the header's table, not its position;
    // here 1 is GBehaviourCode. A code that was loaded is therefore not overwritten with "f".
    if (InitItems(QItems).Created(1)) SetGBehaviourCode(QStringLiteral("f"));
}

// The name is looked up on each call instead of being stored, so it follows changes in the
// dictionary. A missing configuration, a missing dictionary and a code without text all end in
// "?".
QString TYClass_Morvel_Analyse_GM_GBehaviour::GetUserClassName() const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    const QString text =
        config && config->DictionaryGroundBehaviour()
            ? config->DictionaryGroundBehaviour()->SEARCH_DefaultLong(GBehaviourCode(), false)
            : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}

void TYClass_Morvel_Analyse_GM_GBehaviours::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_GM_GBehaviours::GetUserClassName() const
{
    return GetResString(4859);
}

void TYClass_Morvel_Analyse_GM_GBehaviours::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Applied after the inherited call so that these button settings have the last word over the
    // base class's options.
    MorvelAllButtonsNoWork(CollectionOptions);
}

// Entries carry the behaviour object itself next to its name, so a list must not be used after the
// behaviours have been deleted. Existing entries in List are kept.
void TYClass_Morvel_Analyse_GM_GBehaviours::AddBehaviours(TQuarvoTextList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse_GM_GBehaviour* b = BehaviourAt(i)) List.append({b->GetUserClassName(), b});
}

void TYClass_Morvel_Analyse_GM::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_GM::GetUserClassName() const
{
    return GetResString(5065);
}

// ---- Foundation types of a norm ------------------------------------------------------------------

void TYClass_Morvel_Analyse_FD_Type::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_FD_Type::GetUserClassName() const
{
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    return type ? type->Name() : GetResString(3469);
}

// The norm stores just the GUID of the type; the type itself belongs to the configuration. Callers
// must be ready for null, as GetUserClassName is, because the object may stand outside a
// configuration or the GUID may match no type.
TYClass_Morvel_FoundationType* TYClass_Morvel_Analyse_FD_Type::GetFoundationType() const
{
    auto* config = static_cast<TYClass_Morvel_Config*>(GetParentClass(TYClass_Morvel_Config::QClass));
    return config ? config->Morvel_FoundationClasses()->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

void TYClass_Morvel_Analyse_FD::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_FD::GetUserClassName() const
{
    return GetResString(4975);
}

void TYClass_Morvel_Analyse_FD::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
}

// ---- Norms -----------------------------------------------------------------------------------

void TYClass_Morvel_Analyse_Norm::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Three independent defaults keyed by ident: 1 is GUID, 10 is IsActive, 4 is XMLName. Data
    // stored without ident 10 thus loads as an active norm, while a stored inactive flag is left
    // alone.
    if (created.Created(1)) SetGUID(CreateGUIDString());
    if (created.Created(10)) SetIsActive(true);
    // Older streams lack the program name: it starts as the display name.
    if (created.Created(4)) SetXMLName(Name());
}

void TYClass_Morvel_Analyse_Norm::AfterAddCollectionItem()
{
    // Replaces whatever GUID the item brought along. FindNorm stops at the first match, so two
    // norms sharing a GUID in one collection would leave the second unreachable.
    SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_Analyse_Norm::GetUserClassName() const
{
    return TextOr(Name(), 3898);
}

// Compares the whole GUID text, case included. A norm with no types listed permits none, so an
// empty list does not mean "no restriction".
bool TYClass_Morvel_Analyse_Norm::HasFoundationType(const QString& FoundationTypeGUID) const
{
    const TYClass_Morvel_Analyse_FD* types = Foundations();
    for (int i = 0; types && i < types->Count(); ++i)
        if (const TYClass_Morvel_Analyse_FD_Type* t = types->TypeAt(i);
            t && t->FoundationTypeGUID() == FoundationTypeGUID)
            return true;
    return false;
}

void TYClass_Morvel_Analyse_Norms::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_Norms::GetUserClassName() const
{
    return GetResString(4983);
}

void TYClass_Morvel_Analyse_Norms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
}

// Linear search with an exact, case-sensitive comparison. The result still belongs to the
// collection and is null when nothing matches.
TYClass_Morvel_Analyse_Norm* TYClass_Morvel_Analyse_Norms::FindNorm(const QString& NormGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse_Norm* n = NormAt(i); n && n->GUID() == NormGUID) return n;
    return nullptr;
}

// Collects from active and inactive norms alike and does not merge duplicates: if two norms each
// define behaviour "f", List gains two entries with the same name but different objects.
void TYClass_Morvel_Analyse_Norms::AddBehaviours(TQuarvoTextList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Morvel_Analyse_Norm* n = NormAt(i))
            n->GroundModel()->GroundBehaviours()->AddBehaviours(List);
}

// Both flags must be set. With norms A (active, default), B (inactive, default) and C (active,
// default) the result is "A,C"; with no such norm it is an empty string.
QString TYClass_Morvel_Analyse_Norms::GetDefaultNorms() const
{
    QStringList guids;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Morvel_Analyse_Norm* n = NormAt(i); n && n->IsActive() && n->UseAsDefault())
            guids.append(n->GUID());
    return guids.join(QLatin1Char(','));
}

// ---- Models ----------------------------------------------------------------------------------

void TYClass_Morvel_Analyse_Model::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

void TYClass_Morvel_Analyse_Model::AfterAddCollectionItem()
{
    // A fresh GUID on adding keeps FindModel unambiguous, for the same reason as with norms.
    SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_Analyse_Model::GetUserClassName() const
{
    return TextOr(ModelName(), 3771);
}

void TYClass_Morvel_Analyse_Models::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyse_Models::GetUserClassName() const
{
    return GetResString(4349);
}

void TYClass_Morvel_Analyse_Models::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 1);
}

TYClass_Morvel_Analyse_Model* TYClass_Morvel_Analyse_Models::FindModel(const QString& ModelGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse_Model* m = ModelAt(i); m && m->GUID() == ModelGUID) return m;
    return nullptr;
}

// Unlike the GUID lookups this one ignores case, so "Pile" finds a model tagged "PILE". Tags
// differing just in case therefore count as duplicates, and the earlier model wins.
TYClass_Morvel_Analyse_Model* TYClass_Morvel_Analyse_Models::ModelByXMLTagName(const QString& TagName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse_Model* m = ModelAt(i);
            m && m->ModelXMLTagName().compare(TagName, Qt::CaseInsensitive) == 0)
            return m;
    return nullptr;
}

// Passes the same list down through models, norms and ground models, so entries come out in model,
// then norm, then behaviour order.
void TYClass_Morvel_Analyse_Models::AddBehaviours(TQuarvoTextList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Morvel_Analyse_Model* m = ModelAt(i)) m->Morvel_Norms()->AddBehaviours(List);
}

// True as soon as one norm of one model lists the type. The IsActive flag of the norm plays no
// part.
bool TYClass_Morvel_Analyse_Models::HasFoundationType(const QString& FoundationTypeGUID) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Morvel_Analyse_Norms* norms = ModelAt(i) ? ModelAt(i)->Morvel_Norms() : nullptr;
        for (int j = 0; norms && j < norms->Count(); ++j)
            if (norms->NormAt(j) && norms->NormAt(j)->HasFoundationType(FoundationTypeGUID)) return true;
    }
    return false;
}

// Three nested walks that stop at the first type whose class can be resolved. An empty string
// means there is no configuration above, or that no listed type belongs to a known class.
QString TYClass_Morvel_Analyse_Models::GetFirstFoundationClassGUID() const
{
    auto* config = static_cast<TYClass_Morvel_Config*>(GetParentClass(TYClass_Morvel_Config::QClass));
    if (!config) return QString();
    const TYClass_Morvel_FoundationClasses* classes = config->Morvel_FoundationClasses();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Morvel_Analyse_Norms* norms = ModelAt(i) ? ModelAt(i)->Morvel_Norms() : nullptr;
        for (int j = 0; norms && j < norms->Count(); ++j) {
            const TYClass_Morvel_Analyse_FD* types =
                norms->NormAt(j) ? norms->NormAt(j)->Foundations() : nullptr;
            for (int k = 0; types && k < types->Count(); ++k) {
                const QString guid =
                    classes->FoundFoundationClassGUID(types->TypeAt(k)->FoundationTypeGUID());
                // An unresolved type is skipped and the walk goes on. If a norm lists T1, which no
                // class holds, and then T2 from class C, T1 yields an empty text and the result is
                // C.
                if (!guid.isEmpty()) return guid;
            }
        }
    }
    return QString();
}

// The norm is searched inside the given model, so a norm GUID that exists under a different model
// is not accepted.
bool TYClass_Morvel_Analyse_Models::IsValidModelNorm(const QString& ModelGUID, const QString& NormGUID) const
{
    const TYClass_Morvel_Analyse_Model* model = FindModel(ModelGUID);
    return model && model->Morvel_Norms()->FindNorm(NormGUID);
}

bool TYClass_Morvel_Analyse_Models::IsValidForNormAndFoundation(const QString& ModelGUID,
                                                                const QString& NormGUID, QString& NormName,
                                                                const QString& FoundationTypeGUID) const
{
    // Set before any lookup so that the caller has something to display even on failure. Unknown
    // model or norm: false with the GUID as name. Known norm without the foundation type: false,
    // but with the real name. Known norm with the type: true with the real name.
    NormName = NormGUID;
    const TYClass_Morvel_Analyse_Model* model = FindModel(ModelGUID);
    const TYClass_Morvel_Analyse_Norm* norm = model ? model->Morvel_Norms()->FindNorm(NormGUID) : nullptr;
    if (!norm) return false;
    NormName = norm->Name();
    return norm->HasFoundationType(FoundationTypeGUID);
}

// ---- Parameter translations ------------------------------------------------------------------------

void TYClass_Morvel_ParameterTranslation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_ParameterTranslation::GetUserClassName() const
{
    return TextOr(XMLName(), 1042);
}

void TYClass_Morvel_ParameterTranslations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_ParameterTranslations::GetUserClassName() const
{
    return GetResString(4245);
}

void TYClass_Morvel_ParameterTranslations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtons(CollectionOptions);
}

// ---- Analyses --------------------------------------------------------------------------------

void TYClass_Morvel_Analyse::TreeViewUI_CreateChildNodes()
{
    // Child nodes can be added just while the object is connected to a tree view; without one
    // there is nothing to build.
    if (!TreeViewUI_HasConnection()) return;
    // The process type picks the first child, so the nodes created here reflect the type at the
    // time of the call.
    if (AnalysisProcessType() == ganltp_postprocessing)
        TreeViewUI_AddChildClass(ExeResultTypes());
    else
        TreeViewUI_AddChildClass(Models());
    TreeViewUI_AddChildClass(PropertyRefs());
    TreeViewUI_AddChildClass(ParameterTranslations());
}

void TYClass_Morvel_Analyse::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Idents 1, 9 and 14 are GUID, IsActive and the process type text. Data stored without a
    // process type becomes a basic analysis, held as the text "0".
    if (created.Created(1)) SetGUID(CreateGUIDString());
    if (created.Created(9)) SetIsActive(true);
    if (created.Created(14)) SetAnalysisProcessType(ganltp_basic);
}

void TYClass_Morvel_Analyse::AfterAddCollectionItem()
{
    SetGUID(CreateGUIDString());
}

QString TYClass_Morvel_Analyse::GetUserClassName() const
{
    return TextOr(Name(), 3768);
}

// With the folder "C:/App", "$%QUARVOROOT$/bin/x.exe" becomes "C:/App/bin/x.exe". Without a
// configuration the folder is empty and the placeholder simply disappears, leaving "/bin/x.exe".
// The stored ExecuteApplication is not changed.
QString TYClass_Morvel_Analyse::FinalExecuteApplication() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder = config ? config->ConfigSystem()->ApplicationFolder() : QString();
    return ReplaceAllIgnoreCase(ExecuteApplication(), QStringLiteral("$%QUARVOROOT$"), folder);
}

// The item is stored as text, so it is interpreted on each read. " 1 " is trimmed and means
// post-processing; "", "0", "2" and "01" all give a basic analysis. A further process type would
// need its own case here, although the setter would already write its number.
TMorvelAnalysisProcessType TYClass_Morvel_Analyse::AnalysisProcessType() const
{
    return AnalysisProcessTypeText().trimmed() == QLatin1String("1") ? ganltp_postprocessing : ganltp_basic;
}

void TYClass_Morvel_Analyse::SetAnalysisProcessType(TMorvelAnalysisProcessType Value)
{
    SetAnalysisProcessTypeText(QString::number(int(Value)));
}

void TYClass_Morvel_Analyses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Morvel_Analyses::GetUserClassName() const
{
    return GetResString(8567);
}

void TYClass_Morvel_Analyses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtons(CollectionOptions, 1);
}

TYClass_Morvel_Analyse* TYClass_Morvel_Analyses::FindAnalyse(const QString& AnalyseGUID) const
{
    // An empty GUID means nothing is referenced. Without this test it would match an analysis
    // whose own GUID is empty.
    if (AnalyseGUID.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse* a = AnalyseAt(i); a && a->GUID() == AnalyseGUID) return a;
    return nullptr;
}

void TYClass_Morvel_Analyses::GetActiveAnalysis(TQuarvoTextList& List,
                                                TMorvelAnalysisProcessType ProcessType) const
{
    // Matches are gathered separately and then appended in one go, after the entries List already
    // holds.
    TQuarvoTextList found;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Morvel_Analyse* a = AnalyseAt(i);
            a && a->IsActive() && a->AnalysisProcessType() == ProcessType)
            found.append({a->GetUserClassName(), a});
    List.append(found);
}

// Looks in the reverse direction: AnalyseGUID is the analysis depended upon, and the outputs
// identify the one that needs it. If B names A in DependOnAnalysisGUID, asking for A returns B.
// Just direct dependencies are seen, and inactive analyses count too.
bool TYClass_Morvel_Analyses::IsDependedAnalysis(const QString& AnalyseGUID, QString& DependedGUID,
                                                 QString& DependedName) const
{
    // Clearing first means a false result does not leave values from an earlier call in the
    // outputs.
    DependedGUID.clear();
    DependedName.clear();
    // Analyses without a dependency have an empty DependOnAnalysisGUID, so an empty argument would
    // otherwise match the first of them.
    if (AnalyseGUID.isEmpty()) return false;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Morvel_Analyse* a = AnalyseAt(i); a && a->DependOnAnalysisGUID() == AnalyseGUID) {
            DependedGUID = a->GUID();
            DependedName = a->Name();
            return true;
        }
    return false;
}

// ---- Analysis references -------------------------------------------------------------------------

void TYClass_Morvel_AnalyseRef::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetModuleExecutionType(met_Sequential);
    // TempDisplayName is a plain member outside the item table, so InitItems does not reset it and
    // it has to be cleared by hand.
    TempDisplayName.clear();
}

// Carries the unstored display name over to a copy, which could otherwise not name an unresolved
// reference. A source of another class leaves the current name untouched.
void TYClass_Morvel_AnalyseRef::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* ref = QuarvoCast<TYClass_Morvel_AnalyseRef>(Source))
        TempDisplayName = ref->TempDisplayName;
}

// Resolved anew on each call and not cached, so a deleted analysis yields null here instead of a
// stale pointer.
TYClass_Morvel_Analyse* TYClass_Morvel_AnalyseRef::ReferencedAnalyse() const
{
    auto* analyses = static_cast<TYClass_Morvel_Analyses*>(GetParentClass(TYClass_Morvel_Analyses::QClass));
    return analyses ? analyses->FindAnalyse(GUID()) : nullptr;
}

QString TYClass_Morvel_AnalyseRef::GetUserClassName() const
{
    // The live name takes precedence over TempDisplayName, so renaming the analysis shows up in
    // its references without updating them.
    if (const TYClass_Morvel_Analyse* a = ReferencedAnalyse()) return a->Name();
    return TempDisplayName.isEmpty() ? GetResString(8953) : TempDisplayName;
}
