/*
 * Builds the list of methods a tree node offers and runs a configured publication element by
 * element. SetupMethods first takes the built-in rows that fit the node, then the publications
 * whose conditions it meets, and gives each method the database and node as plain pointers. For a
 * configured publication, BeforeCreateUserUI fills the parameter inputs, Run asks the hooks and
 * calls Execute, and AfterDestroyUserUI releases the inputs. The elements of a run share its
 * Cancel flag, its parameter sets and the table of collected rows. Progress goes through optional
 * hooks, so a run also works without a window.
 */
#include "model/publications/TYClass_PublicationMethod.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_PublicationMethod)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethod)
QUARVO_CLASS_IMPL(TYClass_PublicationMethods)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethods)
QUARVO_CLASS_IMPL(TYClass_PublicationMethodUserConfig)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodUserConfig)

namespace {

Q_LOGGING_CATEGORY(lcPublications, "quarvo.publications")

std::function<void(int, int)>& StartupQueue()
{
    // A function-local static is built on first use, so it is ready even for a caller that runs
    // during static initialisation. It starts empty, which the queueing function below checks.
    static std::function<void(int, int)> queue;
    return queue;
}

// The SHA-256 of the file in hex; empty when it cannot be read.
QString FileHash(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

// Replaces the queue installed before; an empty function takes it away again.
void SetQuarvoPublicationStartupQueue(std::function<void(int Code, int Param)> Queue)
{
    StartupQueue() = std::move(Queue);
}

// Without an installed queue the action is dropped, not kept for later.
void QueueQuarvoPublicationStartupAction(int Code, int Param)
{
    if (StartupQueue()) StartupQueue()(Code, Param);
}

// The order of the rows is the order in the node's list. Class 1243 has two rows with the same
// name but their own hint and symbol, each limited to a pair of node classes. The list is built
// once and lives until the program ends, so the reference may be kept.
const QList<TQuarvoBuiltinPublicationMethod>& QuarvoBuiltinPublicationMethods()
{
    static const QList<TQuarvoBuiltinPublicationMethod> rows = {
        {1272, pubq_CanSendData, 10441, 8305, 163, 33, 0, 0},
        {1249, pubq_CanMesExport, 7206, 7207, 51, 26, 0, 0},
        {1188, pubq_CanSEPExport, 2374, 2376, 17, 65, 0, 0},
        {1243, pubq_CanSHPExport, 5754, 5755, 80, 64, QuarvoPublicationNode_ObjectQuery,
         QuarvoPublicationNode_MesQuery},
        {1243, pubq_CanSHPExport, 5754, 8457, 103, 64, QuarvoPublicationNode_DocumentElement,
         QuarvoPublicationNode_Documents},
        {1271, pubq_CanCreateDatabaseReport, 8386, 8303, 138, 54, 0, 0},
        {1248, pubq_CanXMLExport, 5703, 5717, 102, 43, 0, 0},
        {1273, pubq_CanAGSExport, 5416, 5418, 42, 73, 0, 0},
        {1312, pubq_CanUnzipDataSequences, 2796, 2796, 152, -1, 0, 0},
        {1275, pubq_CanGroundDescriptionsExport, 4294, 4294, 152, -1, 0, 0},
    };
    return rows;
}

// ---- The method base -----------------------------------------------------------------

void TYClass_PublicationMethod::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PublicationMethod::Execute() {}

QString TYClass_PublicationMethod::GetExecuteCaption() const
{
    return GetResString(3526);
}

// Cancel is not reset here. A method that was cancelled keeps the flag, and a caller that runs it
// again must clear it first, or a configured publication stops before its first element. A refusal
// by OnBeforeExecute leaves the flag alone and skips OnAfterExecute too.
void TYClass_PublicationMethod::Run()
{
    bool canExecute = true;
    if (OnBeforeExecute) OnBeforeExecute(this, canExecute);
    if (!canExecute) return;
    Execute();
    if (OnAfterExecute) OnAfterExecute(this);
}

QString TYClass_PublicationMethod::GetAutomationParams() const
{
    const auto* methods =
        static_cast<const TYClass_PublicationMethods*>(GetParentClass(TYClass_PublicationMethods::QClass));
    return methods ? methods->AutomationParams : QString();
}

void TYClass_PublicationMethod::ReportProgressToActionWindow(quint32 CaptionRes, quint16 ActionRes)
{
    // The two numbers are captured by value because the hook is called long after this function
    // has returned. The window is looked up on every call instead of being held, so one that is
    // missing or has been replaced does no harm.
    OnExportProgressBegin = [CaptionRes, ActionRes](int Max) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) {
            w->Start(CaptionRes, Max, ydaOpt_AllowCancel);
            if (ActionRes) w->SetActionRes(ActionRes);
        }
    };
    ReportProgressSteps();
}

void TYClass_PublicationMethod::ReportProgressToActionWindow()
{
    // Captures this and reads the name when the run begins, so a name set after this call still
    // shows. A copy of the hook must not outlive the method.
    OnExportProgressBegin = [this](int Max) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) w->Start(YOMName(), Max, ydaOpt_AllowCancel);
    };
    ReportProgressSteps();
}

void TYClass_PublicationMethod::ReportProgressSteps()
{
    OnExportProgress = [this](int, int, const QString& Text) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) {
            w->SetActionTxtInc(Text);
            // The window's flag can set Cancel but not clear it, so a cancel that came from
            // elsewhere survives the next step.
            if (w->CancelFlag()) Cancel = true;
        }
    };
    OnCancelQuery = [] {
        IQuarvoActionWindow* w = QuarvoActionWindow();
        return w && w->CancelFlag();
    };
    OnExportProgressEnd = [](TYClass_PublicationMethod*) {
        if (IQuarvoActionWindow* w = QuarvoActionWindow()) w->Stop();
    };
}

// OnBeforeExecute, OnAfterExecute and Cancel stay as they are; just the four progress hooks go.
void TYClass_PublicationMethod::ClearProgressHooks()
{
    OnExportProgressBegin = nullptr;
    OnExportProgress = nullptr;
    OnCancelQuery = nullptr;
    OnExportProgressEnd = nullptr;
}

// Once Cancel is set the hook is not asked again, so the answer stays yes even if the window goes
// away in the meantime. Long steps call this between their parts, where no progress step would
// pick up the cancel.
bool TYClass_PublicationMethod::CancelRequested()
{
    if (!Cancel && OnCancelQuery && OnCancelQuery()) Cancel = true;
    return Cancel;
}

// Keeps a reference, so the method must outlive the scope. If the begin hook throws, the object
// was never made and the end hook is not called.
TQuarvoExportProgressScope::TQuarvoExportProgressScope(TYClass_PublicationMethod& Method, int MaxCount)
    : FMethod(Method)
{
    if (FMethod.OnExportProgressBegin) FMethod.OnExportProgressBegin(MaxCount);
}

// Runs while an exception passes through as well. The end hook must not throw, since an exception
// leaving a destructor ends the program.
TQuarvoExportProgressScope::~TQuarvoExportProgressScope()
{
    if (FMethod.OnExportProgressEnd) FMethod.OnExportProgressEnd(&FMethod);
}

void TQuarvoExportProgressScope::Step(int ADoneCount, int ACount, const QString& AText)
{
    if (FMethod.OnExportProgress) FMethod.OnExportProgress(ADoneCount, ACount, AText);
}

// ---- The methods of a node -------------------------------------------------------------

void TYClass_PublicationMethods::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationMethods::GetUserClassName() const
{
    return GetResString(2277);
}

// Null when the item is not a publication method, which is why FindMethod tests each result.
TYClass_PublicationMethod* TYClass_PublicationMethods::Method(int Index) const
{
    return QuarvoCast<TYClass_PublicationMethod>(At<TY_Quarvo>(Index));
}

TYClass_PublicationMethod* TYClass_PublicationMethods::FindMethod(quint16 ClassID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_PublicationMethod* m = Method(i); m && m->IsClassType(ClassID)) return m;
    return nullptr;
}

void TYClass_PublicationMethods::SetupMethods(TYClass_Database* Database, IQuarvoPublicationNode* Node,
                                              const TYClass_Publications* Publications)
{
    // Frees the methods of the last node, so pointers to them must not be kept across this call.
    // Without a node the list stays empty.
    FreeAll();
    if (!Node) return;
    const quint16 nodeClass = Node->PublicationNodeClassID();
    for (const TQuarvoBuiltinPublicationMethod& row : QuarvoBuiltinPublicationMethods()) {
        // A row with NodeClassA 0 fits every node. Otherwise the node's class must be one of the
        // two: the documents row of class 1243 is passed over on an object query, which gets the
        // other row.
        if (row.NodeClassA && nodeClass != row.NodeClassA && nodeClass != row.NodeClassB) continue;
        if (!Node->PublicationCan(row.Question)) continue;
        // The export methods come with their own libraries; a program
        // without one offers its row not at all.
        QString name;
        qint32 image = -1;
        if (!GetQuarvoClassInfo(row.ClassID, name, image)) continue;
        auto* method = QuarvoCast<TYClass_PublicationMethod>(AddClassToCollection(row.ClassID));
        if (!method) continue;
        method->SetYOMName(GetResString(row.NameRes));
        method->SetMethodHint(GetResString(row.HintRes));
        method->SymbolIndex = row.Symbol;
        method->SetMethodVUID(row.MethodVUID);
        method->Database = Database;
        method->YOMClass = Node;
        // Comes last, so that an override already finds the database, the node and the texts in
        // place.
        method->InitMethod();
    }
    if (!Publications) return;
    QList<TYClass_Publication*> offered;
    for (int i = 0; i < Publications->Count(); ++i)
        if (TYClass_Publication* p = Publications->Publication(i);
            p && p->CheckPublicationConditions(Database, Node))
            offered.append(p);
    // Sorts pointers, so the order of the publications themselves does not change. Stable, so
    // names equal but for case keep their order: beta, Alpha, alpha becomes Alpha, alpha, beta.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const TYClass_Publication* A, const TYClass_Publication* B) {
                         return A->GetUserClassName().compare(B->GetUserClassName(), Qt::CaseInsensitive) < 0;
                     });
    for (TYClass_Publication* p : offered) {
        auto* method = AddClassToCollection<TYClass_PublicationMethodUserConfig>();
        method->SetYOMName(p->GetUserClassName());
        method->SetMethodHint(p->HintText());
        // The method runs a copy, so the publication can be edited afterwards without changing
        // what this method does. The file name is set on its own below, because Execute needs it
        // for its log note.
        method->PublicationConfig()->AssignClass(p);
        method->PublicationConfig()->FileName = p->FileName;
        method->SymbolPNG = p->MethodIconPNG();
        method->Database = Database;
        method->YOMClass = Node;
    }
}

// ---- The run of a configured publication ----------------------------------------------

void TYClass_PublicationMethodUserConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The pointers belong to the configuration and are valid as long as its elements are. With an
// active step A, an inactive B and an active C the list is the publication's set, then A's, then
// C's; B's parameters are neither asked for nor filled.
QList<TYClass_SQLParamsDef*> TYClass_PublicationMethodUserConfig::ParamSets() const
{
    TYClass_Publication* p = PublicationConfig();
    QList<TYClass_SQLParamsDef*> sets{p->GetSQLParamsDef()};
    for (int i = 0; i < p->GetElements()->Count(); ++i)
        if (auto* sql = QuarvoCast<TYClass_PublicationElementSQLExecute>(p->GetElements()->Element(i)))
            if (sql->Active()) sets.append(sql->GetSQLExecute()->GetSQLParamsDef());
    return sets;
}

TQuarvoBoundSQL TYClass_PublicationMethodUserConfig::AssignSQLParams(const QString& Text) const
{
    return QuarvoAssignSQLParams(Text, ParamSets());
}

// Makes the table on the first call and returns the same one until RemoveSelectData. This is what
// lets a later collecting step append to the rows of an earlier one.
TYClass_Table* TYClass_PublicationMethodUserConfig::PrepareSelectData()
{
    if (!FSelectedData) FSelectedData = TY_Quarvo::CreateRoot<TYClass_Table>();
    return FSelectedData.get();
}

// Pointers obtained from SelectedData or PrepareSelectData are dangling after this.
void TYClass_PublicationMethodUserConfig::RemoveSelectData()
{
    FSelectedData.reset();
}

// Made on first need and kept until the method goes, so all parameters share one helper.
TYClass_YQQueryHelper* TYClass_PublicationMethodUserConfig::YQQueryHelper()
{
    if (!FQueryHelper) FQueryHelper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    return FQueryHelper.get();
}

bool TYClass_PublicationMethodUserConfig::CloseMethodAfterExecute() const
{
    return PublicationConfig()->CloseDatabaseAfterExecute();
}

void TYClass_PublicationMethodUserConfig::Execute()
{
    TYClass_Publication* p = PublicationConfig();
    TYClass_PublicationElements* elements = p->GetElements();
    // Whoever may write into the configuration folder decides what runs
    // here: each run names its file and the file's hash.
    if (!p->FileName.isEmpty()) {
        // A file that cannot be read is noted too; the note then ends after SHA-256 with no hash.
        const QString note = p->FileName + QStringLiteral(" SHA-256 ") + FileHash(p->FileName);
        // The note is passed as an argument and not as the format, so a percent sign in a file
        // name is printed as it stands.
        qCInfo(lcPublications, "run %s", qUtf8Printable(note));
        if (TYDOLogger* log = TYDOLogger::Instance())
            log->AddNote(QString(), QStringLiteral("PUBLICATION"), note);
    }

    const int count = elements->Count();
    // With three elements the begin hook gets 4 while the steps report 1, 2 and 3, so the maximum
    // is not reached by the steps. As a local object it also ends the progress when an element
    // throws.
    TQuarvoExportProgressScope progress(*this, count + 1);
    // An exception skips the removal at the end, so rows of a failed run may still be here.
    // Without this line the next run would append to them.
    RemoveSelectData();
    for (int i = 0; i < count; ++i) {
        TYClass_PublicationElement* element = elements->Element(i);
        // Reported for inactive and missing elements as well, so the number follows the position
        // in the list. It must come before the test of Cancel, because the step hook may set the
        // flag.
        progress.Step(i + 1, count, element ? element->ParsedName(YOMClass) : QString());
        if (Cancel) break;
        if (!element || !element->Active()) continue;
        // False means the element was cancelled; errors arrive as exceptions. Either way the
        // elements already done are not taken back here.
        if (!element->Execute(Database, YOMClass)) {
            Cancel = true;
            break;
        }
    }
    RemoveSelectData();
}

void TYClass_PublicationMethodUserConfig::BeforeCreateUserUI()
{
    for (TYClass_SQLParamsDef* set : ParamSets()) {
        TYClass_SQLParams* params = set->GetSQLParams();
        for (int i = 0; i < params->Count(); ++i) {
            TYClass_SQLParam* param = params->Param(i);
            if (!param->IsDefined()) continue;
            // A definition that is already there is kept when this runs again, whereas the input
            // value below goes back to the default each time.
            if (!param->InputFieldDef()) {
                auto def = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
                static const char* const startTypes[] = {"N", "C", "D", "S", "C"};
                // A parameter type beyond the table takes its last entry: type 7 becomes index 4.
                // Adding a type in the middle of the enumeration means changing this table with
                // it.
                def->SetField_Type(QString::fromLatin1(startTypes[qMin<int>(param->ParamType(), 4)]));
                if (!param->QuarvoFieldName().isEmpty() && Database) {
                    // A known field replaces the start type and whatever else the definition held.
                    // Without a field name, a database or a match the start type stays. This has
                    // to come before the dictionary is cleared, or the copy would bring it back.
                    if (const TYClass_FieldDef* known =
                            YQQueryHelper()->FieldDefNeeded(Database, param->QuarvoFieldName(), 0))
                        def->AssignClass(known);
                }
                // Possible entries replace any dictionary: the input offers
                // exactly them, and the check is against them.
                if (param->EnumerationValues()->Count() > 0) def->SetField_Dic(QString());
                param->SetInputFieldDef(std::move(def));
            }
            param->InputValue = param->DefaultValue();
        }
    }
    // The elements follow the parameters, so an element preparing its own input finds the
    // parameter values already set.
    TYClass_PublicationElements* elements = PublicationConfig()->GetElements();
    for (int i = 0; i < elements->Count(); ++i)
        if (TYClass_PublicationElement* e = elements->Element(i); e && e->Active()) e->BeforeCreateUserUI();
}

// Walks the same sets and elements as BeforeCreateUserUI. An element switched off between the two
// calls is passed over here, and its inputs are not released.
void TYClass_PublicationMethodUserConfig::AfterDestroyUserUI()
{
    for (TYClass_SQLParamsDef* set : ParamSets()) {
        TYClass_SQLParams* params = set->GetSQLParams();
        for (int i = 0; i < params->Count(); ++i)
            if (params->Param(i)->IsDefined()) params->Param(i)->ReleaseInput();
    }
    TYClass_PublicationElements* elements = PublicationConfig()->GetElements();
    for (int i = 0; i < elements->Count(); ++i)
        if (TYClass_PublicationElement* e = elements->Element(i); e && e->Active()) e->AfterDestroyUserUI();
}

bool TYClass_PublicationMethodUserConfig::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (auto* set = QuarvoCast<TYClass_SQLParamsDef>(AClass)) {
        // The publication's own set has no element above it and is checked in any case. The set of
        // an inactive step counts as valid, since the run will not use it.
        auto* owner =
            static_cast<TYClass_PublicationElement*>(set->GetParentClass(TYClass_PublicationElement::QClass));
        if (!owner || owner->Active()) return set->ValidateSQLParams(ValidInfo);
        return true;
    }
    // Other objects are not judged here. From this point on the question is about the run as a
    // whole, asked with null or with the method itself.
    if (AClass && AClass != this) return true;
    TYClass_PublicationElements* elements = PublicationConfig()->GetElements();
    for (int i = 0; i < elements->Count(); ++i) {
        TYClass_PublicationElement* e = elements->Element(i);
        if (e && e->Active() && !e->ClassIsValid(e, ValidInfo)) {
            ValidInfo.IsValid = false;
            // Keeps a more exact object the element may already have named, and falls back to the
            // element itself. The first invalid element ends the search.
            if (!ValidInfo.InvalidClass) ValidInfo.InvalidClass = e;
            return false;
        }
    }
    return true;
}

// Looks back from the given element for an active one of class 1442. The argument must come from
// this run's own copy, as it is looked up by its pointer and the original publication holds other
// objects.
bool TYClass_PublicationMethodUserConfig::IsFirstExport(
    const TYClass_PublicationElement* ACurrentElementSaveData) const
{
    TYClass_PublicationElements* elements = PublicationConfig()->GetElements();
    const int p = elements->IndexOf(const_cast<TYClass_PublicationElement*>(ACurrentElementSaveData));
    for (int i = p - 1; i >= 0; --i) {
        TYClass_PublicationElement* e = elements->Element(i);
        if (e && e->Active() && e->IsClassType(1442)) return false;
    }
    return true;
}

// Takes the nearest earlier export that has a file name and passes over those without one. If
// element 0 wrote a.txt and element 1 has no name, element 2 gets a.txt. An empty result therefore
// does not mean that IsFirstExport is true.
QString TYClass_PublicationMethodUserConfig::GetPreviousExportFileName(
    const TYClass_PublicationElement* ACurrentElementSaveData) const
{
    TYClass_PublicationElements* elements = PublicationConfig()->GetElements();
    const int p = elements->IndexOf(const_cast<TYClass_PublicationElement*>(ACurrentElementSaveData));
    for (int i = p - 1; i >= 0; --i) {
        TYClass_PublicationElement* e = elements->Element(i);
        if (e && e->Active() && e->IsClassType(1442) && !e->RuntimeExportFileName().isEmpty())
            return e->RuntimeExportFileName();
    }
    return QString();
}
