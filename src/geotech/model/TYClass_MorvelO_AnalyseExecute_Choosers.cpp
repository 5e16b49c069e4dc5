// The execution's choice of its foundations and ground masses: two pick
// inputs over the project's objects, and the clean-up of considered results
// whose objects are gone.
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/objects/TY_QuarvoObject.h"

namespace {

const IQuarvoMorvelObjectAccess*& InstalledObjectAccess()
{
    static const IQuarvoMorvelObjectAccess* access = nullptr;
    return access;
}

// The GUID, the analyses and the names of a candidate, a foundation or a
// ground mass.
QString CandidateGUID(const TY_Quarvo* Data)
{
    if (const auto* f = QuarvoCast<TYClass_MorvelO_Foundation>(Data)) return f->GUID();
    if (const auto* m = QuarvoCast<TYClass_MorvelO_GroundMass>(Data)) return m->GUID();
    return {};
}

const TYClass_MorvelO_Analyses* CandidateAnalyses(const TY_Quarvo* Data)
{
    if (const auto* f = QuarvoCast<TYClass_MorvelO_Foundation>(Data)) return f->MorvelO_Analyses();
    if (const auto* m = QuarvoCast<TYClass_MorvelO_GroundMass>(Data)) return m->MorvelO_Analyses();
    return nullptr;
}

// A result's chooser names its object by the tree name.
void ShowTreeName(TY_Quarvo* Copy)
{
    if (auto* f = QuarvoCast<TYClass_MorvelO_Foundation>(Copy)) f->SetName(f->TreeName());
    if (auto* m = QuarvoCast<TYClass_MorvelO_GroundMass>(Copy)) m->SetName(m->TreeName());
}

}  // namespace

void SetMorvelObjectAccess(const IQuarvoMorvelObjectAccess* Access)
{
    InstalledObjectAccess() = Access;
}

const IQuarvoMorvelObjectAccess* MorvelObjectAccess()
{
    return InstalledObjectAccess();
}

// What differs between the two choosers.
struct TYClass_MorvelO_AnalyseExecute::TChooser {
    QString GUIDs;
    std::function<void(const QString&)> SetGUIDs;
    bool UseInName = true;
    std::function<void(bool)> SetUseInName;
    QString* SaveList = nullptr;
    QString ObjectType;
    quint16 ClassID = 0;
    quint32 Caption = 0;
    TYClass_InputPropertyValue* Input = nullptr;
};

TYClass_MorvelO_AnalyseExecute::TChooser TYClass_MorvelO_AnalyseExecute::Chooser(bool Foundations)
{
    if (Foundations)
        return {ActionGUIDs(),
                [this](const QString& V) { SetActionGUIDs(V); },
                UseActionInAnalysisName(),
                [this](bool V) { SetUseActionInAnalysisName(V); },
                &SaveActionGUIDSList,
                QStringLiteral("Y1GRACTN"),
                810,
                4938,
                FInputActions.get()};
    return {GroundMassGUIDs(),
            [this](const QString& V) { SetGroundMassGUIDs(V); },
            UseGroundMassInAnalysisName(),
            [this](bool V) { SetUseGroundMassInAnalysisName(V); },
            &SaveGroundMassGUIDSList,
            QStringLiteral("Y1GRGRM"),
            804,
            5065,
            FInputGroundMasses.get()};
}

void TYClass_MorvelO_AnalyseExecute::InitRuntime()
{
    inherited::InitRuntime();
    FInputActions = TY_Quarvo::CreateRuntime<TYClass_InputPropertyValue>(this);
    FInputGroundMasses = TY_Quarvo::CreateRuntime<TYClass_InputPropertyValue>(this);
    WireChooser(true);
    WireChooser(false);
}

void TYClass_MorvelO_AnalyseExecute::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(Source)) {
        SaveActionGUIDSList = other->SaveActionGUIDSList;
        SaveGroundMassGUIDSList = other->SaveGroundMassGUIDSList;
    }
}

void TYClass_MorvelO_AnalyseExecute::WireChooser(bool Foundations)
{
    TYClass_InputPropertyValue* input = Foundations ? FInputActions.get() : FInputGroundMasses.get();
    input->OnGetPossiblePickupItems = [this, Foundations](TY_Quarvo* Items, TInputPropertyVariationType) {
        GetPossibleChooserItems(Foundations, Items);
    };
    input->OnGetCurrentPickupItems = [this, Foundations](TY_Quarvo* Items) {
        GetCurrentChooserItems(Foundations, Items);
    };
    input->OnSetCurrentPickupItems = [this, Foundations](const TY_Quarvo* Items) {
        SetCurrentChooserItems(Foundations, Items);
    };
    input->OnPropertyValueChange = [this, Foundations](TYClass_InputPropertyValue* Value,
                                                       TY_Quarvo* Selected) {
        ChooserValueChange(Foundations, Value, Selected);
    };
}

void TYClass_MorvelO_AnalyseExecute::ForgetChooserCandidates()
{
    FDBActions.clear();
    FDBGroundMasses.clear();
    FActionsRead = FGroundMassesRead = false;
}

const std::vector<TMorvelReadObject>& TYClass_MorvelO_AnalyseExecute::ChooserCandidates(bool Foundations)
{
    std::vector<TMorvelReadObject>& list = Foundations ? FDBActions : FDBGroundMasses;
    bool& read = Foundations ? FActionsRead : FGroundMassesRead;
    if (read) return list;
    TYClass_QuarvoObject* object = OwnerObject();
    TYClass_Database* database = object ? object->GetParentDatabase() : nullptr;
    const IQuarvoMorvelObjectAccess* access = MorvelObjectAccess();
    if (!database || !access) return list;
    read = true;
    const TChooser c = Chooser(Foundations);
    if (IsGenerator()) {
        list = access->ReadObjects(*database, ParentProjectID(), c.ObjectType, c.ClassID, 1, QString());
    } else if (!c.GUIDs.trimmed().isEmpty()) {
        list =
            access->ReadObjects(*database, ParentProjectID(), c.ObjectType, c.ClassID, 2, c.GUIDs.trimmed());
    }
    return list;
}

void TYClass_MorvelO_AnalyseExecute::GetPossibleChooserItems(bool Foundations, TY_Quarvo* Items)
{
    const bool generator = IsGenerator();
    QStringList possible;
    for (const TMorvelReadObject& candidate : ChooserCandidates(Foundations)) {
        if (!candidate.ClassData) continue;
        if (generator && !MorvelO_Analyses()->HasNeededParams(CandidateAnalyses(candidate.ClassData)))
            continue;
        possible << CandidateGUID(candidate.ClassData);
        if (Items) Items->AddClassCopyToCollection(candidate.ClassData);
    }
    // Only what was read can tell a choice gone: without the database (or
    // its access) the choice stays as stored.
    if (!generator || !(Foundations ? FActionsRead : FGroundMassesRead)) return;
    // A choice the analyses can no longer use goes; the rest keep their order.
    const TChooser c = Chooser(Foundations);
    QStringList kept;
    for (const QString& guid : MorvelListParts(c.GUIDs))
        for (const QString& p : possible)
            if (SameMorvelGUID(guid, p)) {
                kept << guid;
                break;
            }
    const QString joined = kept.join(QLatin1Char(','));
    if (joined != c.GUIDs) {
        c.SetGUIDs(joined);
        *c.SaveList = joined;
    }
}

void TYClass_MorvelO_AnalyseExecute::GetCurrentChooserItems(bool Foundations, TY_Quarvo* Items)
{
    if (!Items) return;
    const TChooser c = Chooser(Foundations);
    const std::vector<TMorvelReadObject>& candidates = ChooserCandidates(Foundations);
    for (const QString& guid : MorvelListParts(c.GUIDs))
        for (const TMorvelReadObject& candidate : candidates)
            if (candidate.ClassData && SameMorvelGUID(CandidateGUID(candidate.ClassData), guid)) {
                TY_Quarvo* copy = Items->AddClassCopyToCollection(candidate.ClassData);
                if (!IsGenerator()) ShowTreeName(copy);
                break;
            }
}

void TYClass_MorvelO_AnalyseExecute::SetCurrentChooserItems(bool Foundations, const TY_Quarvo* Items)
{
    QStringList guids;
    if (Items)
        for (TY_Object* item : Items->Items())
            if (const QString guid = CandidateGUID(QuarvoCast<TY_Quarvo>(item)); !guid.isEmpty())
                guids << guid;
    const TChooser c = Chooser(Foundations);
    c.SetGUIDs(guids.join(QLatin1Char(',')));
    *c.SaveList = guids.join(QLatin1Char(','));
}

void TYClass_MorvelO_AnalyseExecute::ChooserValueChange(bool Foundations, TYClass_InputPropertyValue* Value,
                                                        TY_Quarvo* Selected)
{
    if (!Value) return;
    const TChooser c = Chooser(Foundations);
    if (Value->VariationType() != ipnt_constant)
        c.SetGUIDs(*c.SaveList);
    else
        c.SetGUIDs(CandidateGUID(Selected));
    c.SetUseInName(Value->UseInAnalysisName());
}

void TYClass_MorvelO_AnalyseExecute::PrepareInputAction()
{
    PrepareChooser(true);
}

void TYClass_MorvelO_AnalyseExecute::PrepareInputGroundMass()
{
    PrepareChooser(false);
}

void TYClass_MorvelO_AnalyseExecute::PrepareChooser(bool Foundations)
{
    // The possible items first: they drop what can no longer be chosen.
    GetPossibleChooserItems(Foundations, nullptr);
    const TChooser c = Chooser(Foundations);
    TYClass_InputPropertyValue* input = c.Input;
    auto definition = TY_Quarvo::CreateRoot<TYClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    definition->SetDescription(GetResString(c.Caption));
    input->AssignInputPropertyDefinitions(definition.get(), QString());
    auto current = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    GetCurrentChooserItems(Foundations, current.get());
    QStringList names;
    for (TY_Object* item : current->Items())
        if (auto* q = QuarvoCast<TY_Quarvo>(item)) names << q->GetUserClassName();
    input->SetInputValue(names.join(QLatin1Char(',')));
    input->SetInputValueList(names.join(QLatin1Char(',')));
    *c.SaveList = c.GUIDs;
    input->SetVariationType(MorvelListParts(c.GUIDs).size() >= 2 ? ipnt_list : ipnt_constant);
    input->SetUseInAnalysisName(c.UseInName);
    input->ShowUseInAnalysisName = false;
    if (!IsGenerator()) {
        input->ShowVariations = false;
        input->AllowEdit = false;
    }
}

bool TYClass_MorvelO_AnalyseExecute::CheckExistingPostProcExeResults()
{
    TYClass_QuarvoObject* object = OwnerObject();
    TYClass_Database* database = object ? object->GetParentDatabase() : nullptr;
    const IQuarvoMorvelObjectAccess* access = MorvelObjectAccess();
    if (!database || !access) return false;
    TYClass_MorvelO_Analyse_ExeResults* results = PostProcExeResults();
    QStringList gone;
    for (int i = 0; i < results->Count(); ++i)
        if (const TYClass_MorvelO_Analyse_ExeResult* r = results->ResultAt(i);
            r && !access->HasResultObject(*database, r->ResultAnalysisGUID()))
            gone << r->ResultAnalysisGUID();
    for (const QString& guid : gone)
        results->DeleteResult(guid);
    if (!gone.isEmpty()) RefreshPostProcsOnSVObject();
    return !gone.isEmpty();
}
