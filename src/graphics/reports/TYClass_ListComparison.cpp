/*
 * Holds the settings of a list comparison and hands them to the calculation as run-time records.
 * The source type in the base is the switch shared by the whole class: it decides which parameter
 * list GetParams returns and which children the tree shows. In automatic mode CheckAutoParams
 * rebuilds the generated list from the base and the common settings, so it has to run after a
 * change of data type or programme before ParamCount and Param reflect it. Param then refreshes
 * one record from the stored values and returns it by reference, which lets the caller keep
 * computed limits in it.
 */
#include "graphics/reports/TYClass_ListComparison.h"

#include "core/TY_QuarvoTree.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/Quarvo_ReportParameters.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_ListComparisonBase)
QUARVO_ITEMS_IMPL(TYClass_ListComparisonBase)
QUARVO_CLASS_IMPL(TYClass_ListComparisonParam)
QUARVO_ITEMS_IMPL(TYClass_ListComparisonParam)
QUARVO_CLASS_IMPL(TYClass_ListComparisonManualParams)
QUARVO_ITEMS_IMPL(TYClass_ListComparisonManualParams)
QUARVO_CLASS_IMPL(TYClass_ListComparisonAutoParams)
QUARVO_ITEMS_IMPL(TYClass_ListComparisonAutoParams)
QUARVO_CLASS_IMPL(TYClass_ListComparison)
QUARVO_ITEMS_IMPL(TYClass_ListComparison)

namespace {

// Falls back to AOwn in three cases: no parent, no graphic element above it, or an element that is
// not a TY_Quarvo, since dynamic_cast gives null for the last two.
TY_Quarvo* NearestElementOr(TY_Quarvo* AFrom, TY_Quarvo* AOwn)
{
    if (AFrom)
        if (auto* element = dynamic_cast<TY_Quarvo*>(AFrom->GetParentGraphicElementar())) return element;
    return AOwn;
}

}  // namespace

// ---- Base ------------------------------------------------------------------------------------------

void TYClass_ListComparisonBase::InitProperties()
{
    inherited::InitProperties();
    // The numbers passed to Created are the item numbers of the ITEMS macro in the header; 4 is
    // ParameterSourceType. Renumbering an item there means changing the test here.
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A loaded base without the source type was made before programmes
    // supplied parameters: its parameters are the hand-entered ones.
    if (created.Created(4)) SetParameterSourceType(LoadedQuarvo() ? pms_Manuell : pms_Auto);
}

QString TYClass_ListComparisonBase::GetUserClassName() const
{
    return GetResString(3701);
}

// The parameter source is not part of the test, so a base can be defined with no programme named.
bool TYClass_ListComparisonBase::BaseDefined() const
{
    return !DataType().isEmpty() && !ListGroup().isEmpty() && !Listname().isEmpty();
}

// Both strings are filled in even when the result is false; a caller must go by the result, not by
// whether AProgram is empty.
bool TYClass_ListComparisonBase::GetMesProgram(QString& ADataType, QString& AProgram) const
{
    ADataType = DataType();
    AProgram = ParameterSource();
    return ParameterSourceType() == pms_Auto;
}

// ---- Parameter -------------------------------------------------------------------------------------

void TYClass_ListComparisonParam::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when item 2 was just created, so a stored sensitivity is not
    // overwritten.
    if (InitItems(QItems).Created(2)) SetSensitivity(100);
    SetHelpClassID(903);
}

// Takes over the whole run-time record, including a limit already found. A source of another class
// leaves the record as it was.
void TYClass_ListComparisonParam::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = dynamic_cast<const TYClass_ListComparisonParam*>(Source))
        FRunTime = other->FRunTime;
}

QString TYClass_ListComparisonParam::GetUserClassName() const
{
    return ParameterName().isEmpty() ? GetResString(6157) : GetUIMesParamName();
}

TY_Quarvo* TYClass_ListComparisonParam::GetFrameInfoHandler()
{
    return NearestElementOr(ParentQuarvo, this);
}

QString TYClass_ListComparisonParam::GetUIMesParamName() const
{
    return ReportParameterUIName(*this, ParameterName());
}

const TYClass_CompListField*
TYClass_ListComparisonParam::GetCompListEntry(const QString& ADataType, const QString& AListGroup,
                                              const QString& AListName, const QString& AParameter,
                                              const TYClass_MeasurementDescription* ADescription)
{
    const TYClass_MeasurementDescription* description =
        ADescription ? ADescription : QuarvoMeasurementDescription();
    if (!description) return nullptr;
    const TYClass_CompList* list = description->COMPLIST_FindList(ADataType, AListGroup, AListName);
    if (!list) return nullptr;
    // Cuts at the first colon: for "AB:CD" colon is 2 and mid(3) gives "CD", while "CD" alone
    // gives -1 and is used whole. The prefix is dropped without being compared with ADataType,
    // which alone selects the list.
    const qsizetype colon = AParameter.indexOf(QLatin1Char(':'));
    return list->FindField(colon < 0 ? AParameter : AParameter.mid(colon + 1));
}

// Only these four values are overwritten, on every call, so a change made to them through the
// reference lasts until the next call. RunTimeValues skips this refresh and can lag behind the
// stored properties.
TListComparisonParam& TYClass_ListComparisonParam::RunTime()
{
    FRunTime.ParameterName = ParameterName();
    FRunTime.Sensitivity = Sensitivity();
    FRunTime.ViewOptListParam = ViewOptListParam();
    FRunTime.ViewOptNILParam = ViewOptNILParam();
    return FRunTime;
}

// ---- Parameter lists -------------------------------------------------------------------------------

void TYClass_ListComparisonManualParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ListComparisonManualParams::GetUserClassName() const
{
    return GetResString(3700);
}

void TYClass_ListComparisonManualParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ListComparisonParam::QClass, 3256, 0);
}

// Returns null when no item of the parameter class could be added, so callers test the result
// before using it.
TYClass_ListComparisonParam* TYClass_ListComparisonManualParams::AddParam(const QString& AName)
{
    auto* param =
        QuarvoCast<TYClass_ListComparisonParam>(AddClassToCollection(TYClass_ListComparisonParam::QClass));
    if (param) param->SetParameterName(AName);
    return param;
}

void TYClass_ListComparisonAutoParams::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetSensitivity(100);
}

QString TYClass_ListComparisonAutoParams::GetUserClassName() const
{
    return GetResString(3858);
}

// The value is stored first for parameters generated later, then pushed into the existing ones,
// replacing any individual choice made there.
void TYClass_ListComparisonAutoParams::SetViewOptListParam(TListCmpViewOpt Value)
{
    SetStoredViewOptListParam(Value);
    for (int i = 0; i < Params()->Count(); ++i)
        if (TYClass_ListComparisonParam* param = Params()->ParamAt(i)) param->SetViewOptListParam(Value);
}

void TYClass_ListComparisonAutoParams::SetViewOptNILParam(TListCmpNILOpt Value)
{
    SetStoredViewOptNILParam(Value);
    for (int i = 0; i < Params()->Count(); ++i)
        if (TYClass_ListComparisonParam* param = Params()->ParamAt(i)) param->SetViewOptNILParam(Value);
}

// ---- The list comparison ---------------------------------------------------------------------------

void TYClass_ListComparison::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ListComparison::GetUserClassName() const
{
    return GetResString(6186);
}

TY_Quarvo* TYClass_ListComparison::GetFrameInfoHandler()
{
    return NearestElementOr(ParentQuarvo, this);
}

// Uses the same switch as GetParams, so the tree shows the branch whose parameters are in force.
std::vector<TY_Quarvo*> TYClass_ListComparison::TreeChildren() const
{
    if (Base()->ParameterSourceType() == pms_Manuell) return {Base(), ManualParams()};
    return {Base(), AutoParams()};
}

void TYClass_ListComparison::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// Automatic settings wrap a list of the same class as the manual one, so callers work with either
// without knowing the mode.
TYClass_ListComparisonManualParams* TYClass_ListComparison::GetParams() const
{
    return Base()->ParameterSourceType() == pms_Manuell ? ManualParams() : AutoParams()->Params();
}

void TYClass_ListComparison::CheckAutoParams()
{
    const TYClass_ListComparisonBase& base = *Base();
    // Leaves before anything is freed, so manual mode keeps the generated list untouched.
    if (base.ParameterSourceType() != pms_Auto) return;
    TYClass_ListComparisonAutoParams& settings = *AutoParams();
    TYClass_ListComparisonManualParams& generated = *settings.Params();
    // Emptying comes before the data type test, so a base without a data type ends with no
    // generated parameters rather than those of the previous type. Pointers and references to the
    // old parameters must not be used afterwards, and limits held in their run-time records are
    // gone.
    generated.FreeAll();
    if (base.DataType().isEmpty()) return;
    QStringList fields;
    ListReportParameters(*this, base.DataType(), base.ParameterSource(), true, fields);
    for (const QString& field : fields) {
        // Joins data type and field, such as "AB" and "CD" to "AB:CD", the form GetCompListEntry
        // takes apart again.
        TYClass_ListComparisonParam* param = generated.AddParam(base.DataType() + QLatin1Char(':') + field);
        if (!param) continue;
        param->SetSensitivity(settings.Sensitivity());
        param->SetViewOptListParam(settings.ViewOptListParam());
        param->SetViewOptNILParam(settings.ViewOptNILParam());
    }
}

void TYClass_ListComparison::BuildListComparisonParameters(TYClass_QuarvoTree* ATree) const
{
    if (!ATree) return;
    TYClass_QuarvoTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, 3709u, QStringLiteral("CALCPARS"), 131, nullptr);
    const QString prefix = Base()->DataType() + QLatin1Char(':');
    ATree->AddNameDescriptorNode(root, 6153u, prefix + QStringLiteral("SMPNAME"), 110, nullptr);
    ATree->AddNameDescriptorNode(root, 6161u, prefix + QStringLiteral("SMPDATE"), 110, nullptr);
    ATree->AddNameDescriptorNode(root, 6167u, prefix + QStringLiteral("SMPTIME"), 110, nullptr);
    std::vector<std::pair<QString, QString>> results;
    // Captions are looked up before sorting because the order follows the displayed text, not the
    // internal names.
    for (const TLVCalcField& field : kListComparisonCalcFields)
        results.emplace_back(GetResString(field.Caption), QString::fromLatin1(field.Name));
    // Captions that differ only in case count as equal, and the stable sort keeps those in their
    // table order.
    std::stable_sort(results.begin(), results.end(), [](const auto& A, const auto& B) {
        return A.first.compare(B.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [caption, name] : results)
        ATree->AddNameDescriptorNode(root, caption, name, 46, nullptr);
}

QString TYClass_ListComparison::DataType() const
{
    return Base()->DataType();
}

QString TYClass_ListComparison::ListGroup() const
{
    return Base()->ListGroup();
}

QString TYClass_ListComparison::Listname() const
{
    return Base()->Listname();
}

int TYClass_ListComparison::ParamCount() const
{
    return GetParams()->Count();
}

// AIndex must lie between 0 and ParamCount() - 1, as the item is used without a null test. The
// reference points into the parameter itself, so it must not be held across CheckAutoParams in
// automatic mode.
TListComparisonParam& TYClass_ListComparison::Param(int AIndex)
{
    return GetParams()->ParamAt(AIndex)->RunTime();
}
