/*
 * Keeps an analysis execution in step with the object that owns it and answers what a run needs to
 * know. Defaults and the move out of the one-analysis form happen at creation or load.
 * InitProperties notes in FAnalysesAdded whether the analyses list is new, and AfterCreateOrLoad
 * uses that and clears it, so the two must run in that order. After that, names, GUID and
 * considered results are pushed from here into the owner's fields and table, while the kind of
 * execution is read back from the owner. For a run, AnalysesToRun gives the starting analyses,
 * AnalysisSerie expands each one and ExpectedResults sums over that serie.
 */
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_MorvelO_AnalyseExecute)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_AnalyseExecute)

namespace {

// The function-local static is built on first use, so a handler can be installed even while other
// static objects are still being initialised. It is returned by reference because
// SetMorvelResultsDeleter assigns through it.
TMorvelResultsDeleter& ResultsDeleter()
{
    static TMorvelResultsDeleter deleter;
    return deleter;
}

}  // namespace

void SetMorvelResultsDeleter(TMorvelResultsDeleter Deleter)
{
    ResultsDeleter() = std::move(Deleter);
}

void TYClass_MorvelO_AnalyseExecute::InitProperties()
{
    inherited::InitProperties();
    // Each default below is set only if its item was created by this call; otherwise the existing
    // value stays.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetGUID(CreateGUIDString());
    if (created.Created(11)) SetUseActionInAnalysisName(true);
    if (created.Created(12)) SetUseGroundMassInAnalysisName(true);
    if (created.Created(15)) SetUnitSystemGUID(MorvelGUID::DefaultUnitSystem);
    // Only a stream of the older one-analysis form lacks the analyses.
    FAnalysesAdded = created.Created(16);
}

void TYClass_MorvelO_AnalyseExecute::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The older form named one analysis (ident 7) with its norms (ident 4).
    // It moves over once: when the analyses were made new for this object,
    // not on every load of an object that has them.
    if (FAnalysesAdded && !SingleAnalyseConfGUID().isEmpty()) {
        // Without a configuration, or with a GUID it doesn't know, nothing is moved, and the flag
        // is still cleared below.
        const TYClass_Morvel_Config* config = MorvelConfigOf(this);
        if (const TYClass_Morvel_Analyse* definition =
                config ? config->FindAnalyse(SingleAnalyseConfGUID()) : nullptr) {
            auto* analyse = MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
            analyse->SetGUIDByConfigItem(definition);
            analyse->ModelNorms()->AssignClass(SingleModelNorms());
        }
    }
    // SingleAnalyseConfGUID keeps its text after the move, so this flag is what stops a second
    // call from adding the same analysis again.
    FAnalysesAdded = false;
    // Comes after the move so that an analysis just taken over gets its pick inputs too.
    MorvelO_Analyses()->PrepareInputModelNorms();
    // Both switches are forced on here, whatever value was loaded.
    SetUseActionInAnalysisName(true);
    SetUseGroundMassInAnalysisName(true);
}

QString TYClass_MorvelO_AnalyseExecute::GetUserClassName() const
{
    return IsGenerator() ? Name() : TreeName();
}

// An added item gets its own GUID, so one added as a copy does not share the identity of its
// source.
void TYClass_MorvelO_AnalyseExecute::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    SetGUID(CreateGUIDString());
}

TYClass_QuarvoObject* TYClass_MorvelO_AnalyseExecute::OwnerObject() const
{
    return static_cast<TYClass_QuarvoObject*>(GetParentClass(TYClass_QuarvoObject::QClass));
}

bool TYClass_MorvelO_AnalyseExecute::IsGenerator() const
{
    const TYClass_QuarvoObject* object = OwnerObject();
    return !object || const_cast<TYClass_QuarvoObject*>(object)->GENDATA_GetFieldContentInteger(
                          QStringLiteral("OBJECTOPT")) == 1;
}

// The type name is compared without regard to case, and an execution with no owning object counts
// as basic.
TMorvelAnalysisProcessType TYClass_MorvelO_AnalyseExecute::AnalysisProcessType() const
{
    const TYClass_QuarvoObject* object = OwnerObject();
    return object && object->ObjectDescriptor().compare(QLatin1String("Y1GRPANL"), Qt::CaseInsensitive) == 0
               ? ganltp_postprocessing
               : ganltp_basic;
}

QString TYClass_MorvelO_AnalyseExecute::ParentProjectID() const
{
    const TYClass_QuarvoObject* object = OwnerObject();
    return object ? object->ProjectID() : QString();
}

QStringList TYClass_MorvelO_AnalyseExecute::ActionGUIDList() const
{
    return MorvelListParts(ActionGUIDs());
}

QStringList TYClass_MorvelO_AnalyseExecute::GroundMassGUIDList() const
{
    return MorvelListParts(GroundMassGUIDs());
}

QString TYClass_MorvelO_AnalyseExecute::FirstActionGUID() const
{
    return ActionGUIDs().section(QLatin1Char(','), 0, 0);
}

QString TYClass_MorvelO_AnalyseExecute::FirstGroundMassGUID() const
{
    return GroundMassGUIDs().section(QLatin1Char(','), 0, 0);
}

void TYClass_MorvelO_AnalyseExecute::GObjectClassData_AfterLoad()
{
    if (TYClass_QuarvoObject* object = OwnerObject()) {
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), GetUserClassName(), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), GetUserClassName(), false, true);
    }
}

// The GUID is renewed before it is written to "OBJECTGUID", so the class data and the owner's
// field agree. A copy also gets a new GUID and becomes a generator, even when its source was a
// result.
void TYClass_MorvelO_AnalyseExecute::GObjectClassData_AfterCreate(bool CreateCopy)
{
    SetGUID(CreateGUIDString());
    if (TYClass_QuarvoObject* object = OwnerObject()) {
        object->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), false, true);
        object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
    // A copy keeps the unit system of its source; only a new execution takes the configuration's
    // default.
    if (CreateCopy) return;
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(this))
        SetUnitSystemGUID(config->DefaultUnitSystemGUID);
}

void TYClass_MorvelO_AnalyseExecute::GObjectClassData_SetVersion()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    SetConfigVersion(config ? config->ConfigFileVersion() : QString());
}

void TYClass_MorvelO_AnalyseExecute::GObjectClassData_ObjectDeleted()
{
    // Calling an empty std::function throws, so without an installed handler the deletion passes
    // with no action.
    if (ResultsDeleter()) ResultsDeleter()(*this);
}

// For a result, GetUserClassName is TreeName, so all three fields hold the same text. For a
// generator the first two hold Name and only "RESOBJNAME" holds TreeName.
void TYClass_MorvelO_AnalyseExecute::RefreshFieldContentOnSVObject()
{
    if (TYClass_QuarvoObject* object = OwnerObject()) {
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), GetUserClassName(), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), GetUserClassName(), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), false, true);
    }
}

void TYClass_MorvelO_AnalyseExecute::RefreshPostProcsOnSVObject()
{
    TYClass_QuarvoObject* object = OwnerObject();
    if (!object || !object->TABLES_HasDataStructure(QStringLiteral("Y1PCAREL"))) return;
    TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("Y1PCAREL"));
    if (!table) return;
    // The table is rebuilt from PostProcExeResults each time, so records of results no longer
    // chosen disappear.
    table->ClearRecords();
    const int guidField = table->FindFieldIndex(QStringLiteral("CONSANGUID"));
    const int typeField = table->FindFieldIndex(QStringLiteral("ANTYPEGUID"));
    const TYClass_MorvelO_Analyse_ExeResults* results = PostProcExeResults();
    for (int i = 0; i < results->Count(); ++i) {
        const TYClass_MorvelO_Analyse_ExeResult* r = results->ResultAt(i);
        TYClass_Record* record = r ? table->AppendObjectRecord(false) : nullptr;
        if (!record) continue;
        // A column the table lacks has a negative index and is skipped; the other column is still
        // filled.
        if (guidField >= 0) record->SetValue(guidField, r->ResultAnalysisGUID());
        if (typeField >= 0) record->SetValue(typeField, r->ResultAnalysisTypeGUID());
    }
    // Set even when no record was added, because emptying the table is a change as well.
    table->TableData()->WasUpdateC = true;
}

void TYClass_MorvelO_AnalyseExecute::SetupUnitSystem()
{
    InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
}

QList<TYClass_MorvelO_Analyse*> TYClass_MorvelO_AnalyseExecute::AnalysesToRun() const
{
    QList<TYClass_MorvelO_Analyse*> run;
    const TYClass_MorvelO_Analyses* analyses = MorvelO_Analyses();
    for (int i = 0; i < analyses->Count(); ++i) {
        TYClass_MorvelO_Analyse* a = analyses->AnalyseAt(i);
        const TYClass_Morvel_Analyse* config = a ? a->AnalyseConfig() : nullptr;
        // If A depends on B, B is skipped here and A is listed; B then comes back through
        // AnalysisSerie(A). The pointers returned still belong to the analyses list.
        if (!config || analyses->IsDependedOnAnalysis(config->GUID())) continue;
        run << a;
    }
    return run;
}

QList<TYClass_MorvelO_Analyse*>
TYClass_MorvelO_AnalyseExecute::AnalysisSerie(TYClass_MorvelO_Analyse* Analyse) const
{
    QList<TYClass_MorvelO_Analyse*> serie;
    MorvelO_Analyses()->GetAnalysisSerie(Analyse, serie);
    return serie;
}

qint64 TYClass_MorvelO_AnalyseExecute::ExpectedResults(
    TYClass_MorvelO_Analyse* Analyse,
    const std::function<qint64(const TYClass_MorvelO_Analyse&)>& Count) const
{
    qint64 total = 0;
    for (const TYClass_MorvelO_Analyse* a : AnalysisSerie(Analyse)) {
        const qint64 n = Count ? Count(*a) : 0;
        // Comparing with the room left, instead of adding first, keeps the sum from overflowing.
        // Once total reaches MorvelMaxVariationCount the room is 0, so any further positive count
        // leaves it at the maximum.
        total = n > MorvelMaxVariationCount - total ? MorvelMaxVariationCount : total + n;
    }
    return total;
}

// Counts of 3, 4 and 5 give "3 + 4 + 5 = 12", and an empty list gives empty text. Only the total
// is capped; the single counts are printed as they are.
QString TYClass_MorvelO_AnalyseExecute::VariationCountText(const QList<qint64>& Counts)
{
    QStringList parts;
    qint64 total = 0;
    for (qint64 n : Counts) {
        parts << QString::number(n);
        total = n > MorvelMaxVariationCount - total ? MorvelMaxVariationCount : total + n;
    }
    QString text = parts.join(QStringLiteral(" + "));
    if (Counts.size() > 1) text += QStringLiteral(" = ") + QString::number(total);
    return text;
}

bool TYClass_MorvelO_AnalyseExecute::CanExecute(QString* Message, QString* Caption) const
{
    // Both out pointers may be null, and on success neither string is touched.
    const auto refuse = [&](const QString& Text, quint32 CaptionID) {
        if (Message) *Message = Text;
        if (Caption) *Caption = GetResString(CaptionID);
        return false;
    };
    if (AnalysisProcessType() == ganltp_postprocessing) {
        if (MorvelO_Analyses()->Count() == 0) return refuse(GetResString(5283), 5277);
        return true;
    }
    const QString required = QStringLiteral(":\r\n\r\n") + GetResString(5908);
    // The foundation is checked first, so when both are lacking only its message is reported.
    if (ActionGUIDList().isEmpty()) return refuse(GetResString(4938) + required, 2787);
    if (GroundMassGUIDList().isEmpty()) return refuse(GetResString(5065) + required, 2787);
    return true;
}

void TYClass_MorvelO_AnalyseExecute::DebugRunFileNames(const QString& DebugXMLFileName,
                                                       const QString& AnalysisUserName, QString* InputFile,
                                                       QString* OutputFile)
{
    QString safe = AnalysisUserName;
    // Each listed character becomes one underscore, dots included, while spaces stay: "A: B/C"
    // turns into "A_ B_C".
    for (const QChar c : QStringLiteral("?<>|\"'*.,/\\:;"))
        safe.replace(c, QLatin1Char('_'));
    const QFileInfo chosen(DebugXMLFileName);
    // completeBaseName drops only the last extension. For "/tmp/run.v2.xml" and the name "A:B" the
    // input is "/tmp/run.v2_A_B.xml" and the output "/tmp/run.v2_A_B_MorvelOut.xml".
    const QString base = chosen.path() + QLatin1Char('/') + chosen.completeBaseName();
    const QString input = base + QLatin1Char('_') + safe + QStringLiteral(".xml");
    if (InputFile) *InputFile = input;
    // The 4 is the length of ".xml", so the two must change together.
    if (OutputFile) *OutputFile = input.left(input.size() - 4) + QStringLiteral("_MorvelOut.xml");
}
