/*
 * Leads the user in four steps to a new object in the database: type and project, field mapping,
 * drawn geometry, general data. The steps talk through one session owned by the assistant: the
 * first leaves the table structures, the second the mapping lines, the third the WKT text and the
 * values found under the drawing. The last step first creates the object with those values and,
 * when it is carried out, stores the geometry. Until that save succeeds the object counts as
 * provisional and is deleted with the session.
 */
#include "ui/maps/TYClass_RUZA_Assistent.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/maps/TGisMapView.h"

QUARVO_CLASS_IMPL(TYClass_AssistentStepBase)
QUARVO_ITEMS_IMPL(TYClass_AssistentStepBase)
QUARVO_CLASS_IMPL(TYClass_AssistentStepElementar)
QUARVO_ITEMS_IMPL(TYClass_AssistentStepElementar)
QUARVO_CLASS_IMPL(TYClass_AssistentSteps)
QUARVO_ITEMS_IMPL(TYClass_AssistentSteps)
QUARVO_CLASS_IMPL(TYClass_Assistent)
QUARVO_ITEMS_IMPL(TYClass_Assistent)
QUARVO_CLASS_IMPL(TYClass_RUZA_AssistentStep_SelectObjectType)
QUARVO_ITEMS_IMPL(TYClass_RUZA_AssistentStep_SelectObjectType)
QUARVO_CLASS_IMPL(TYClass_RUZA_AssistentStep_FieldMapping)
QUARVO_CLASS_IMPL(TYClass_RUZA_AssistentStep_Geometrie)
QUARVO_ITEMS_IMPL(TYClass_RUZA_AssistentStep_Geometrie)
QUARVO_CLASS_IMPL(TYClass_RUZA_AssistentStep_MainDataMask)

namespace {

// Only the captions use this total, while StepCount() counts the steps really registered; a step
// added or dropped has to be matched here by hand.
constexpr int kAssistentStepCount = 4;
constexpr int kGeneralDataTableType = 1;
constexpr int kGeometryTableType = 34;
const QString kGeoWKTField = QStringLiteral("GEOWKT");

TYClass_ObjectTypeDefinitions* AssistentTypeDefinitions(TYClass_Database* Database)
{
    return Database ? QuarvoCast<TYClass_ObjectTypeDefinitions>(Database->ObjectTypeDefinitions()) : nullptr;
}

// The value part of a mapping line ("name=layer.field"); empty for a line
// without "=".
QString AssistentLineValue(const QString& Line)
{
    // Only the first "=" separates: "A=B.C=D" has the value "B.C=D".
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : Line.mid(eq + 1);
}

// The counterpart of AssistentLineValue, splitting at the same place; a line without "=" is all
// name.
QString AssistentLineName(const QString& Line)
{
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? Line : Line.left(eq);
}

// The layer's values of the shapes the drawn one meets. The drawing is in
// the map's system, the layer's shapes in the layer's own: the drawing is
// converted first (else a layer in another system matched whatever lay at
// the same numbers). Nothing when it cannot be converted.
QString AssistentMatchingValues(const TGeometryEditorSessionVariables& Session, const TGisGeometry& Shape,
                                const TYClass_RUZA_LayerElementarVector& Layer, const QString& Field)
{
    const TGisVectorLayer* vector = Layer.TatukVectorLayer();
    const int from = Session.MapEPSG();
    const int to = vector ? vector->EPSG() : 0;
    // With an unknown system on either side there is nothing to convert by, so the shape is
    // compared as it stands, as if the two systems were equal.
    if (from <= 0 || to <= 0 || from == to) return Layer.GetFieldValuesByMatchingShape(Shape, Field);
    const std::optional<TGisGeometry> converted = Shape.Transformed(from, to);
    return converted ? Layer.GetFieldValuesByMatchingShape(*converted, Field) : QString();
}

}  // namespace

// Splits at the last dot, so a layer name may contain dots itself: "a.b.NAME" gives the layer
// "a.b" and the field "NAME". Without a dot the whole text is the layer and the field stays empty,
// which the mapping code takes as nothing to look up.
TRUZALayerFieldRef SplitLayerField(const QString& AText)
{
    const qsizetype dot = AText.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {AText, QString()};
    return {AText.left(dot), AText.mid(dot + 1)};
}

// ---- TQuarvoObjectSerialize ----

TQuarvoObjectSerialize::TQuarvoObjectSerialize()
    : FDBDataObject(TY_Quarvo::CreateRoot<TYClass_DBData_Object>())
{
}

TQuarvoObjectSerialize::~TQuarvoObjectSerialize()
{
    // An object the user never finished would stay as an empty location.
    if (!FDataSaved) {
        // An exception that left a destructor would end the program, so a failed deletion is
        // dropped here.
        try {
            RemoveObject();
        } catch (...) {
        }
    }
}

// Gives the first general-data record. It is null until PrepareGeneralData has loaded the object
// and the first step has found the structure, and also when the table has no record, so a caller
// must check.
TYClass_Record* TQuarvoObjectSerialize::GENDATA_Record() const
{
    if (!FQuarvoObject || !FGeneralDataTableStructure) return nullptr;
    TYClass_Table* table =
        FQuarvoObject->TABLES_FindTable(FGeneralDataTableStructure->GetStructureDescriptor());
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}

// Creates the object in the database once, saves it empty, puts the mapped values in and loads it
// back. An ID other than -1 shows that this has happened: a later call, after the user went back
// and forward again, returns at once and leaves the object as it is.
void TQuarvoObjectSerialize::PrepareGeneralData()
{
    if (FAssignedLOCID != -1) return;
    if (!FDatabase) throw EQuarvoError::CreateRes(2013);
    // A copy goes into the call because OBJECT_New may hand back another project in it. The
    // comparison below ignores case, so "abc" returned for "ABC" keeps the assigned spelling.
    QString project = FAssignedPRJID;
    const qint32 id = FDBDataObject->OBJECT_New(*FDatabase, FOTDescriptor, project);
    // Noted before the try block, since RemoveObject needs the ID to delete the new object when
    // one of the next steps fails.
    FAssignedLOCID = id;
    if (project.compare(FAssignedPRJID, Qt::CaseInsensitive) != 0) FAssignedPRJID = project;
    try {
        TYClass_ObjectTypeDefinitions* definitions = AssistentTypeDefinitions(FDatabase);
        if (!definitions) throw EQuarvoError::CreateRes(2013);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FDatabase);
        object->RUNTIME_InitialisationNewInProject(FAssignedPRJID, 0, FOTDescriptor, *definitions);
        FQuarvoObject = std::move(object);
        const TPJO_SaveLOCOptions options = SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History);
        FDBDataObject->OBJECT_SaveData(*FDatabase, *FQuarvoObject, options);
        // The mapped values go in after the first save, so that the save of
        // the new (empty) object cannot write over them.
        if (FValueReplaceList)
            FDBDataObject->OBJECT_ReplaceObjectGeneralData(*FDatabase, FAssignedPRJID, FAssignedLOCID,
                                                           *FValueReplaceList);
        // The replacement went straight to the database, so the object in memory still has its
        // empty state. A fresh load brings the mapped values in before the mask shows them and the
        // final save writes them.
        QuarvoPtr<TYClass_QuarvoObject> loaded = TYClass_QuarvoObject::Database_Create(FDatabase);
        FDBDataObject->OBJECT_LoadData(*FDatabase, *loaded, FAssignedPRJID, FAssignedLOCID);
        FQuarvoObject = std::move(loaded);
    } catch (...) {
        // The first error is kept before cleaning up, since the deletion can fail as well; the
        // caller then learns the real cause. A successful deletion sets the ID back to -1, so the
        // creation can be tried again.
        const std::exception_ptr error = std::current_exception();
        try {
            RemoveObject();
        } catch (...) {
        }
        std::rethrow_exception(error);
    }
}

// Writes the drawing into the object's single geometry record and saves the whole object. The
// object, a text that is not blank, the geometry structure and its WKT field are checked before a
// table or record is created, so a failed check leaves the object as it was.
void TQuarvoObjectSerialize::SaveFinal(const QString& AWKTString)
{
    if (!FQuarvoObject || !FDatabase) throw EQuarvoError::CreateRes(2017);
    if (AWKTString.trimmed().isEmpty()) throw EQuarvoError::CreateRes(11002);
    if (!FGeometryTableStructure) throw EQuarvoError::CreateRes(2017);
    const int field = FGeometryTableStructure->GetFieldDefs()->FindFieldIndex(kGeoWKTField);
    if (field < 0) throw EQuarvoError::CreateRes(2017);
    TYClass_Table* table = FQuarvoObject->TABLES_FindTable(FGeometryTableStructure->GetStructureDescriptor());
    if (!table) table = FQuarvoObject->TABLES_CreateObjectTable(*FGeometryTableStructure);
    if (!table) throw EQuarvoError::CreateRes(2017);
    TYClass_Record* record = nullptr;
    if (table->GetRecordCount() == 1) {
        record = table->GetRecord(0);
    } else if (table->GetRecordCount() == 0) {
        // A new object may have no geometry record yet: without one the
        // drawn geometry would be lost. (A changed record of an ID the table
        // did not load is the one the save inserts.)
        record = table->AppendObjectRecord(false);
    } else {
        // Which of several geometries the drawing replaces is not known.
        throw EQuarvoError::CreateRes(2017);
    }
    // The record's state and the table's flag are both set by hand, because the save that follows
    // is asked to work with update flags.
    record->SetRecordState(trst_update);
    record->SetValue(field, AWKTString);
    table->TableData()->WasUpdateC = true;
    FDBDataObject->OBJECT_SaveData(*FDatabase, *FQuarvoObject,
                                   SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    // Reached only when the save threw nothing. From here on the destructor leaves the object in
    // the database.
    FDataSaved = true;
}

// Deletes the provisional object and does nothing when none was created. The ID is reset only
// after the deletion: if that throws, the ID remains and the destructor tries once more.
void TQuarvoObjectSerialize::RemoveObject()
{
    if (FAssignedLOCID == -1 || !FDatabase) return;
    const qint32 id = FAssignedLOCID;
    FDBDataObject->OBJECT_Delete(*FDatabase, FAssignedPRJID, id, 0);
    FAssignedLOCID = -1;
    FQuarvoObject.reset();
}

// ---- TGeometryEditorSessionVariables ----

TGeometryEditorSessionVariables::TGeometryEditorSessionVariables()
    : FQuarvoObjectSerialize(std::make_unique<TQuarvoObjectSerialize>())
{
}

TGeometryEditorSessionVariables::~TGeometryEditorSessionVariables() = default;

// The database follows the map. Without a map there is no database either, and a new object cannot
// be created.
void TGeometryEditorSessionVariables::SetQuarvoMap(TYClass_RUZA_Map* Value)
{
    FQuarvoMap = Value;
    FQuarvoObjectSerialize->SetDatabase(Value ? QuarvoCast<TYClass_Database>(Value->MapDatabase()) : nullptr);
}

TYClass_TableStructure* TGeometryEditorSessionVariables::GeometryTableStructure() const
{
    return FQuarvoObjectSerialize->GeometryTableStructure();
}

TYClass_TableStructure* TGeometryEditorSessionVariables::GeneralDataTableStructure() const
{
    return FQuarvoObjectSerialize->GeneralDataTableStructure();
}

// The set of geometry kinds the object's table takes, as bits. 0 means that nothing is known, not
// that nothing is allowed: the geometry step then accepts any kind.
TSupportedGeometries TGeometryEditorSessionVariables::SupportedGeometries() const
{
    const TYClass_TableStructure* structure = GeometryTableStructure();
    if (!structure || !structure->GetDescription()) return 0;
    const TYClass_TableExtOptions* options = structure->GetDescription()->Tab_ExtOptions();
    return options ? options->GetSupportedGeometries() : TSupportedGeometries(0);
}

// 0 without a map or viewer, which AssistentMatchingValues reads as an unknown system.
int TGeometryEditorSessionVariables::MapEPSG() const
{
    IGisMapViewer* viewer = FQuarvoMap ? FQuarvoMap->GISView() : nullptr;
    return viewer ? viewer->Viewport().EPSG() : 0;
}

// Cut to the same number of lines that the reader asks for, in the session as well as in the
// registry, so both hold the same list.
void TGeometryEditorSessionVariables::SaveFieldMappings(const QStringList& AList)
{
    FFieldMappings = AList.mid(0, MaxMappingLines);
    RegWriteStringList(RegistryKey, MappingSection, MappingPrefix, FFieldMappings);
}

void TGeometryEditorSessionVariables::InitFieldMappingsFromRegistry()
{
    QStringList lines;
    RegReadStringList(RegistryKey, MappingSection, MappingPrefix, MaxMappingLines, lines);
    FFieldMappings = lines;
}

// Turns the resolved lines into "field=value" entries, the field name being the part in square
// brackets: "Name [INVID]=W2" becomes "INVID=W2". The list is not emptied first. An entry for the
// same field, whatever its case, is overwritten in place, so a field occurs once and the last
// value counts.
void TGeometryEditorSessionVariables::GetReplaceList(QStringList& AList) const
{
    const auto put = [&AList](const QString& Name, const QString& Value) {
        const QString prefix = Name + QLatin1Char('=');
        for (QString& line : AList)
            if (line.startsWith(prefix, Qt::CaseInsensitive)) {
                line = prefix + Value;
                return;
            }
        AList << prefix + Value;
    };
    for (const QString& line : FFieldValues) {
        const QString value = AssistentLineValue(line);
        // A mapping that found nothing is left out, so it does not blank the field.
        if (value.isEmpty()) continue;
        const QString field = ExtractEnclosed(AssistentLineName(line), QLatin1Char('['), QLatin1Char(']'));
        // A name with ";" in it does not stand for one single field, so there is no target for the
        // value.
        if (field.isEmpty() || field.contains(QLatin1Char(';'))) continue;
        put(field, value);
    }
    // Put last so that it wins over a mapped field of the same name: the drawing is stored in the
    // map's system, and this number has to say so.
    put(QStringLiteral("EPSG"), QString::number(MapEPSG()));
}

// ---- Step framework ----

void TYClass_AssistentStepBase::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_AssistentStepElementar::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Accepts by default; a step with conditions overrides it. Messages belong to the latest check, so
// they are emptied at the start of each one.
bool TYClass_AssistentStepElementar::StepValid()
{
    Messages.clear();
    return true;
}

// Found by climbing the parents, so a step outside an assistant gets null. EditorSession,
// MessageHandler and QuarvoMap pass that null on, which is why the steps test the session before
// using it.
TYClass_Assistent* TYClass_AssistentStepElementar::Assistent() const
{
    return QuarvoCast<TYClass_Assistent>(GetParentClass(TYClass_Assistent::QClass));
}

TGeometryEditorSessionVariables* TYClass_AssistentStepElementar::EditorSession() const
{
    TYClass_Assistent* assistent = Assistent();
    return assistent ? assistent->EditorSession() : nullptr;
}

QObject* TYClass_AssistentStepElementar::MessageHandler() const
{
    TYClass_Assistent* assistent = Assistent();
    return assistent ? assistent->MessageHandler : nullptr;
}

TYClass_RUZA_Map* TYClass_AssistentStepElementar::QuarvoMap() const
{
    TGeometryEditorSessionVariables* session = EditorSession();
    return session ? session->QuarvoMap() : nullptr;
}

// Fills text 11005 with the step's number, the total and the step's name; step 2 passes 2, 4 and
// text 11007.
QString TYClass_AssistentStepElementar::StepCaption(int ANumber, quint32 ANameResID)
{
    return GetResStringFmt(11005, {ANumber, kAssistentStepCount, GetResString(ANameResID)});
}

void TYClass_AssistentSteps::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_AssistentSteps::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The collection may be empty, since the steps come in later through RegisterStep.
    CollectionOptions.MinItemCount = 0;
}

TYClass_AssistentStepElementar* TYClass_AssistentSteps::Step(int Index) const
{
    // An index outside the collection gives null, and CurrentStep relies on that for a StepIndex
    // that fits no step.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_AssistentStepElementar>(At(Index)) : nullptr;
}

void TYClass_Assistent::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Assistent::InitRuntime()
{
    inherited::InitRuntime();
    FEditorSession = std::make_unique<TGeometryEditorSessionVariables>();
}

// Freeing the session also deletes an object that was created but not finished. This comes before
// the base class lets go of its own state, the reverse of the order in InitRuntime.
void TYClass_Assistent::DoneRuntime()
{
    // The geometry step's editor no longer writes into the context once it
    // is gone (its handler is cleared before the editor is freed).
    FEditorSession.reset();
    inherited::DoneRuntime();
}

// Appends a step by its class number, so the order of the calls is the order in which the user
// meets the steps. Null means that there is no collection or that the class was not accepted as a
// step.
TYClass_AssistentStepElementar* TYClass_Assistent::RegisterStep(quint16 AQuarvoClassGUID)
{
    TYClass_AssistentSteps* steps = AssistentSteps();
    if (!steps) return nullptr;
    try {
        return QuarvoCast<TYClass_AssistentStepElementar>(steps->AddClassToCollection(AQuarvoClassGUID));
    } catch (const std::exception&) {
        // A registered class that is no step: the collection refuses it.
        return nullptr;
    }
}

int TYClass_Assistent::StepCount() const
{
    return AssistentSteps() ? AssistentSteps()->Count() : 0;
}

TYClass_AssistentStepElementar* TYClass_Assistent::CurrentStep() const
{
    return AssistentSteps() ? AssistentSteps()->Step(StepIndex) : nullptr;
}

// The old index -1 tells the handler that no step is being left. Without steps the index is still
// stored, but no event is sent.
void TYClass_Assistent::Start(int AIndex)
{
    StepIndex = AIndex;
    if (StepCount() > 0 && OnStepEvent) OnStepEvent(-1, AIndex, tsd_next);
}

// Runs the step's check afresh on each call, which also refills its Messages: a frame that asks
// whether to enable its button gets the current reasons along with the answer.
bool TYClass_Assistent::CanStepNext() const
{
    if (StepIndex < 0 || StepIndex >= StepCount()) return false;
    TYClass_AssistentStepElementar* step = CurrentStep();
    return step && step->StepValid();
}

bool TYClass_Assistent::CanStepPrev() const
{
    return StepIndex >= 1 && StepIndex < StepCount() && StepIndex <= 255;
}

bool TYClass_Assistent::IsLastStep() const
{
    return StepCount() == StepIndex + 1;
}

// Forward, the step is checked and carried out before the index moves; if its action throws, the
// user stays on it and no event is sent. With four steps, next on index 1 goes to 2 and reports
// (1, 2, tsd_next), while next on index 3 calls OnFinish and leaves the index at 3. Back neither
// checks nor carries out anything, so an incomplete step can be left that way.
void TYClass_Assistent::DoStep(TStepDirection ADirection)
{
    if (ADirection == tsd_next) {
        if (!CanStepNext()) return;
        CurrentStep()->DoStep();
        if (IsLastStep()) {
            if (OnFinish) OnFinish();
            return;
        }
        const int old = StepIndex++;
        if (OnStepEvent) OnStepEvent(old, StepIndex, tsd_next);
    } else {
        if (!CanStepPrev()) return;
        const int old = StepIndex--;
        if (OnStepEvent) OnStepEvent(old, StepIndex, tsd_prev);
    }
}

// ---- Step 1: object type and project ----

void TYClass_RUZA_AssistentStep_SelectObjectType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default is set only when the item has just been created, so a choice already there is
    // kept.
    if (created.Created(3)) SetProjectAssignmentValue(pa_Manuel);
}

QString TYClass_RUZA_AssistentStep_SelectObjectType::GetFrameMainCaption() const
{
    return StepCaption(1, 11006);
}

void TYClass_RUZA_AssistentStep_SelectObjectType::SetDescriptor(const QString& Value)
{
    SetDescriptorValue(Value);
    ApplyDescriptor();
}

// Hands the chosen type to the session and looks up the two table structures the later steps work
// with, one for the drawing and one for the general data. The descriptor is passed on even without
// a database; the structures have to wait for its definitions, and AfterStep runs this again.
void TYClass_RUZA_AssistentStep_SelectObjectType::ApplyDescriptor()
{
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return;
    TQuarvoObjectSerialize& serialize = session->QuarvoObjectSerialize();
    session->SetOTDescriptor(Descriptor());
    TYClass_ObjectTypeDefinitions* definitions = AssistentTypeDefinitions(serialize.Database());
    if (!definitions) return;
    if (TYClass_TableStructure* geometry =
            definitions->FindObjectTypeDataStructure(Descriptor(), kGeometryTableType, -1, true))
        serialize.SetGeometryTableStructure(geometry);
    if (TYClass_TableStructure* general =
            definitions->FindObjectTypeDataStructure(Descriptor(), kGeneralDataTableType, -1, true))
        serialize.SetGeneralDataTableStructure(general);
}

// The value is kept twice: as the step's own item, which AfterStep stores for the next time, and
// in the session, where the geometry step reads it.
void TYClass_RUZA_AssistentStep_SelectObjectType::SetProjectAssignment(TProjectAssignment Value)
{
    SetProjectAssignmentValue(Value);
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->FProjectAssignment = Value;
}

void TYClass_RUZA_AssistentStep_SelectObjectType::SetAssignedPRJID(const QString& Value)
{
    SetAssignedPRJIDValue(Value);
    if (TGeometryEditorSessionVariables* session = EditorSession())
        session->QuarvoObjectSerialize().SetAssignedPRJID(Value);
}

void TYClass_RUZA_AssistentStep_SelectObjectType::SetPRJIDFieldInMap(const QString& Value)
{
    SetPRJIDFieldInMapValue(Value);
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->FPRJIDFieldInMap = Value;
}

void TYClass_RUZA_AssistentStep_SelectObjectType::BeforeStep()
{
    TQuarvoStream stream;
    // Nothing stored yet, or nothing readable: the step keeps its present values.
    if (RegReadBinaryStream(TGeometryEditorSessionVariables::RegistryKey, SettingsSection, SettingsIdent,
                            stream) <= 0)
        return;
    // The stored choice is read into a copy first: a damaged value leaves
    // the step as it is.
    QuarvoPtr<TYClass_RUZA_AssistentStep_SelectObjectType> stored =
        TY_Quarvo::CreateRoot<TYClass_RUZA_AssistentStep_SelectObjectType>();
    try {
        // Loading has to begin at the first byte, wherever filling the stream left the position.
        stream.SetPosition(0);
        stored->LoadQuarvoClassFromStream(stream);
    } catch (...) {
        return;
    }
    SetDescriptorValue(stored->Descriptor());
    // Whatever is not pa_FromMap, an unknown stored number included, becomes the manual
    // assignment, so StepValid can be satisfied by one of its two cases.
    SetProjectAssignmentValue(stored->ProjectAssignmentValue() == pa_FromMap ? pa_FromMap : pa_Manuel);
    SetAssignedPRJIDValue(stored->AssignedPRJID());
    SetPRJIDFieldInMapValue(stored->PRJIDFieldInMap());
}

// Stores the step as one binary value that the next BeforeStep reads back. The descriptor is
// applied again because a choice restored by BeforeStep has only reached the step's own item, not
// the session and its structures.
void TYClass_RUZA_AssistentStep_SelectObjectType::AfterStep()
{
    TQuarvoStream stream;
    SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    RegWriteBinaryStream(TGeometryEditorSessionVariables::RegistryKey, SettingsSection, SettingsIdent,
                         stream);
    ApplyDescriptor();
}

// The project needs the value that belongs to the chosen assignment: an ID for the manual one, a
// map field for the other. An ID left over from before does not help when the project is to come
// from the map. Project and type are judged separately, so both messages can appear together.
bool TYClass_RUZA_AssistentStep_SelectObjectType::StepValid()
{
    Messages.clear();
    const bool project = (ProjectAssignment() == pa_Manuel && !AssignedPRJID().isEmpty()) ||
                         (ProjectAssignment() == pa_FromMap && !PRJIDFieldInMap().isEmpty());
    if (!project) Messages << GetResString(11001);
    if (Descriptor().isEmpty()) Messages << GetResString(11000);
    return project && !Descriptor().isEmpty();
}

// ---- Step 2: field mapping ----

QString TYClass_RUZA_AssistentStep_FieldMapping::GetFrameMainCaption() const
{
    return StepCaption(2, 11007);
}

// One mapped field is enough: "[A]=wells.INVID" passes, while "[A]=" counts as not mapped. Without
// a session the step is invalid, with the same message.
bool TYClass_RUZA_AssistentStep_FieldMapping::StepValid()
{
    Messages.clear();
    TGeometryEditorSessionVariables* session = EditorSession();
    if (session)
        for (const QString& line : session->FFieldMappings)
            if (!AssistentLineValue(line).isEmpty()) return true;
    Messages << GetResString(11004);
    return false;
}

// Offers the fields of the general-data table in their order, without the ID fields. The list
// stays empty until the first step has found the structure.
void TYClass_RUZA_AssistentStep_FieldMapping::GetFieldNames(QStringList& AList) const
{
    AList.clear();
    TGeometryEditorSessionVariables* session = EditorSession();
    const TYClass_TableStructure* structure = session ? session->GeneralDataTableStructure() : nullptr;
    if (!structure) return;
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* field = fields->Field(i); field && !field->IsIDField())
            AList << field->GetUserClassName();
}

TYClass_FieldDef* TYClass_RUZA_AssistentStep_FieldMapping::GetQuarvoFieldDef(const QString& ADescriptor) const
{
    TGeometryEditorSessionVariables* session = EditorSession();
    const TYClass_TableStructure* structure = session ? session->GeneralDataTableStructure() : nullptr;
    return structure ? structure->GetFieldDefs()->FindFieldDef(ADescriptor) : nullptr;
}

void TYClass_RUZA_AssistentStep_FieldMapping::SaveCurrentMappingToSession(const QStringList& AList)
{
    if (TGeometryEditorSessionVariables* session = EditorSession()) session->SaveFieldMappings(AList);
}

// ---- Step 3: geometry ----

void TYClass_RUZA_AssistentStep_Geometrie::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetLastUsedGeometryTypeValue(gmPoint);
}

void TYClass_RUZA_AssistentStep_Geometrie::DoneRuntime()
{
    // The editor goes first, while the step can still reach its parents; its change handler looks
    // the session up through them.
    FreeEditor();
    inherited::DoneRuntime();
}

// Stores the drawing settings, then takes the editor down. The handler is cleared before the
// layer, so that a change reported by the clearing cannot overwrite the session's WKT text, which
// the last step still has to save.
void TYClass_RUZA_AssistentStep_Geometrie::FreeEditor()
{
    if (FEditorBehavior) {
        FEditorBehavior->SaveToUserRegistry(BehaviorKey, BehaviorIdent);
        FEditorBehavior.reset();
    }
    if (FGeometryEditor) {
        FGeometryEditor->OnChangeGeometryEvent = nullptr;
        if (FGeometryEditor->GIS()) FGeometryEditor->ClearLayer();
        delete FGeometryEditor.data();
    }
}

// Makes the editor at first use, so a mouse event or a mode button may be what brings it to life.
// It is null as long as there is no map or the map's viewer is no TGisMapView, and the step's
// methods then leave the drawing alone.
TGeometryEditor* TYClass_RUZA_AssistentStep_Geometrie::GeometryEditor()
{
    if (FGeometryEditor) return FGeometryEditor.data();
    TYClass_RUZA_Map* map = QuarvoMap();
    auto* view = map ? dynamic_cast<TGisMapView*>(map->GISView()) : nullptr;
    if (!view) return nullptr;
    map->CreateRuntimeEditorLayer();
    FGeometryEditor = new TGeometryEditor(view, lnNo);
    // A reported change puts the new WKT text into the session, where StepValid, AfterStep and the
    // final save read it.
    FGeometryEditor->OnChangeGeometryEvent = [this](const QString& AWKTString) {
        if (TGeometryEditorSessionVariables* session = EditorSession()) session->FWKTString = AWKTString;
    };
    if (TGeometryEditorSessionVariables* session = EditorSession())
        FGeometryEditor->SetSupportedGeometries(session->SupportedGeometries());
    FGeometryEditor->SetGeometryMode(LastUsedGeometryType());
    // Clicks on the view are the editor's while the step draws.
    FGeometryEditor->SetGISMode(int(TGisMouseMode::Select));
    EnsureQuarvoTableClass<TYClass_GeoEditor_Behavior>();
    FEditorBehavior = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Behavior>();
    FEditorBehavior->LoadFromUserRegistry(BehaviorKey, BehaviorIdent);
    FGeometryEditor->SetShapeProperties(FEditorBehavior.get());
    return FGeometryEditor.data();
}

QString TYClass_RUZA_AssistentStep_Geometrie::GetFrameMainCaption() const
{
    return StepCaption(3, 11008);
}

// Only remembers the kind when there is no editor yet; GeometryEditor() starts with it later.
void TYClass_RUZA_AssistentStep_Geometrie::SetLastUsedGeometryType(TGeometryMode Value)
{
    SetLastUsedGeometryTypeValue(Value);
    if (FGeometryEditor) FGeometryEditor->SetGeometryMode(Value);
}

void TYClass_RUZA_AssistentStep_Geometrie::SetEditMode(TGeometryEditor::TEditMode aEditMode)
{
    if (TGeometryEditor* editor = GeometryEditor()) editor->SetEditMode(aEditMode);
}

// With aItemIsChecked the drawing stays and only the mode is set. Otherwise the old drawing is
// dropped before the mode changes, and the session gets the text the editor then has, so that
// StepValid does not judge a shape that is gone.
void TYClass_RUZA_AssistentStep_Geometrie::ClearLayerAndSetNewMode(bool aItemIsChecked,
                                                                   TGeometryMode aGeometryMode)
{
    TGeometryEditor* editor = GeometryEditor();
    if (!editor) return;
    if (!aItemIsChecked) {
        editor->ClearLayer();
        if (TGeometryEditorSessionVariables* session = EditorSession())
            session->FWKTString = editor->GetWKTString();
    }
    editor->SetGeometryMode(aGeometryMode);
}

void TYClass_RUZA_AssistentStep_Geometrie::ClearLayer()
{
    TGeometryEditor* editor = GeometryEditor();
    if (!editor) return;
    // The session's text is fetched from the editor afterwards and does not depend on the change
    // event having been sent.
    editor->ClearLayer();
    if (TGeometryEditorSessionVariables* session = EditorSession())
        session->FWKTString = editor->GetWKTString();
}

void TYClass_RUZA_AssistentStep_Geometrie::SetShapeProperties()
{
    // The order matters: the call in the condition may be the one that creates the editor and
    // loads FEditorBehavior, which is read after it.
    if (TGeometryEditor* editor = GeometryEditor()) editor->SetShapeProperties(FEditorBehavior.get());
}

void TYClass_RUZA_AssistentStep_Geometrie::SetSnapping(bool aSnappingEnable, const QString& aLayerName)
{
    // The layer's name is kept even when snapping is off or no editor can be made.
    SetSnapLayer(aLayerName);
    if (TGeometryEditor* editor = GeometryEditor()) editor->SnappingOnOff(aSnappingEnable, aLayerName);
}

void TYClass_RUZA_AssistentStep_Geometrie::GISMouseDown(Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                                        int X, int Y)
{
    if (TGeometryEditor* editor = GeometryEditor()) editor->GISMouseDown(Button, Buttons, X, Y);
}

void TYClass_RUZA_AssistentStep_Geometrie::GISMouseMove(Qt::MouseButtons Buttons, int X, int Y)
{
    if (TGeometryEditor* editor = GeometryEditor()) editor->GISMouseMove(Buttons, X, Y);
}

void TYClass_RUZA_AssistentStep_Geometrie::GISMouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (TGeometryEditor* editor = GeometryEditor()) editor->GISMouseUp(Button, X, Y);
}

// Reads the project from the map below the drawing: for "areas.PRJ" it takes the values of PRJ
// from the shapes of the layer "areas" that the drawing meets. The result is empty when the
// project is set by hand, the map is missing, the text is no valid WKT or the layer is unknown;
// StepValid turns that into a message.
QString TYClass_RUZA_AssistentStep_Geometrie::ProjectIDFromMap() const
{
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session || session->FProjectAssignment != pa_FromMap || !session->QuarvoMap()) return QString();
    const std::optional<TGisGeometry> shape = TGisGeometry::FromWKT(session->FWKTString);
    if (!shape) return QString();
    const TRUZALayerFieldRef ref = SplitLayerField(session->FPRJIDFieldInMap);
    TYClass_RUZA_LayerElementarVector* layer = session->QuarvoMap()->GetQuarvoLayerVector(ref.Layer);
    return layer ? AssistentMatchingValues(*session, *shape, *layer, ref.Field) : QString();
}

// Goes through drawing, mappings and project without stopping at the first problem, so the user
// sees all the messages at once. Only a missing session ends it early.
bool TYClass_RUZA_AssistentStep_Geometrie::StepValid()
{
    Messages.clear();
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return false;
    bool valid = true;
    // A missing drawing and one of the wrong kind give the same message. The kind is compared only
    // when the table names its kinds: its bit must then be in the set, so a line fails where only
    // points are taken.
    if (session->FWKTString.isEmpty()) {
        Messages << GetResString(11002);
        valid = false;
    } else if (const TSupportedGeometries kinds = session->SupportedGeometries();
               kinds != 0 &&
               !(kinds & GeometryModeBit(TGeometryModeState::getGeometryMode(session->FWKTString, 0xFF)))) {
        // A kind the object's geometry table does not take: draw again.
        Messages << GetResString(11002);
        valid = false;
    }
    // Mappings that cannot be resolved would silently leave fields empty.
    TYClass_RUZA_Map* map = session->QuarvoMap();
    // Checks one "layer.field" text against the map and adds the fitting message itself. The field
    // is compared without regard to case. A layer name alone passes, while an unknown field in a
    // known layer gives message 8133.
    const auto checkRef = [&](const QString& Text) {
        const TRUZALayerFieldRef ref = SplitLayerField(Text);
        TYClass_RUZA_LayerElementarVector* layer = map ? map->GetQuarvoLayerVector(ref.Layer) : nullptr;
        if (!layer) {
            Messages << GetResStringFmt(8131, {ref.Layer});
            return false;
        }
        if (!ref.Field.isEmpty() && !layer->FieldNames().contains(ref.Field, Qt::CaseInsensitive)) {
            Messages << GetResStringFmt(8133, {ref.Layer, ref.Field});
            return false;
        }
        return true;
    };
    // Lines without a value are not mapped and need no check; the others are all looked at, so
    // several bad references are all reported.
    for (const QString& line : session->FFieldMappings)
        if (const QString value = AssistentLineValue(line); !value.isEmpty() && !checkRef(value))
            valid = false;
    // The project depends on what lies under the drawing; without a drawing the message about it
    // is enough.
    if (session->FProjectAssignment == pa_FromMap && !session->FWKTString.isEmpty()) {
        if (!checkRef(session->FPRJIDFieldInMap)) {
            valid = false;
        } else {
            const QString project = ProjectIDFromMap();
            TYClass_Database* database = session->QuarvoObjectSerialize().Database();
            // An empty result and an ID that the database does not know are turned away alike,
            // before an object is created for them.
            if (project.isEmpty() || !database || !database->PRJMAN_PrjIdExists(project)) {
                Messages << GetResStringFmt(2466, {project});
                valid = false;
            }
        }
    }
    return valid;
}

// Replaces the references by what the map holds under the drawing: "[NAME]=wells.INVID" becomes
// "[NAME]=W2" when the drawing meets well W2. This is done on a copy. The mappings themselves keep
// their references, so coming back with another drawing looks the values up afresh.
void TYClass_RUZA_AssistentStep_Geometrie::AfterStep()
{
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session || session->FWKTString.isEmpty()) return;
    session->FFieldValues = session->FFieldMappings;
    TYClass_RUZA_Map* map = session->QuarvoMap();
    IGisMapViewer* viewer = map ? map->GISView() : nullptr;
    if (viewer) viewer->Layers().Lock();
    // Releases the layer lock on each way out, the early returns and exceptions included; a lock
    // left behind would outlast the step. Without a viewer it does nothing.
    struct TUnlock {
        IGisMapViewer* Viewer;
        ~TUnlock()
        {
            if (Viewer) Viewer->Layers().Unlock();
        }
    } unlock{viewer};
    const std::optional<TGisGeometry> shape = TGisGeometry::FromWKT(session->FWKTString);
    if (!shape) return;
    for (QString& line : session->FFieldValues) {
        const QString value = AssistentLineValue(line);
        if (value.isEmpty()) continue;
        const TRUZALayerFieldRef ref = SplitLayerField(value);
        TYClass_RUZA_LayerElementarVector* layer = map ? map->GetQuarvoLayerVector(ref.Layer) : nullptr;
        if (!layer) return;
        if (!ref.Field.isEmpty())
            line = AssistentLineName(line) + QLatin1Char('=') +
                   AssistentMatchingValues(*session, *shape, *layer, ref.Field);
    }
    // Settled here because the next step creates the object in the assigned project.
    if (session->FProjectAssignment == pa_FromMap)
        session->QuarvoObjectSerialize().SetAssignedPRJID(ProjectIDFromMap());
}

// ---- Step 4: general-data mask ----

QString TYClass_RUZA_AssistentStep_MainDataMask::GetFrameMainCaption() const
{
    return StepCaption(4, 11009);
}

// Sets no condition of its own; a missing or blank geometry makes SaveFinal throw.
bool TYClass_RUZA_AssistentStep_MainDataMask::StepValid()
{
    Messages.clear();
    return true;
}

// Creates the object with the mapped values, ready for the mask. The serializer keeps only a
// pointer to the replace list, and the list is a local variable, so the pointer is taken back
// after success as well as after a failure. The error itself goes on to the caller.
void TYClass_RUZA_AssistentStep_MainDataMask::BeforeStep()
{
    TGeometryEditorSessionVariables* session = EditorSession();
    if (!session) return;
    QStringList replace;
    session->GetReplaceList(replace);
    TQuarvoObjectSerialize& serialize = session->QuarvoObjectSerialize();
    serialize.SetValueReplaceList(&replace);
    try {
        serialize.PrepareGeneralData();
    } catch (...) {
        serialize.SetValueReplaceList(nullptr);
        throw;
    }
    serialize.SetValueReplaceList(nullptr);
}

// The mask gets the chance to hand over its entries first, since SaveFinal writes the object as it
// then stands. An exception from the save leaves DoStep of the assistant before OnFinish, so the
// assistant does not report an object that was not stored. Without an object there is nothing to
// save.
void TYClass_RUZA_AssistentStep_MainDataMask::DoStep()
{
    if (OnFinalGetMaskData) OnFinalGetMaskData();
    TGeometryEditorSessionVariables* session = EditorSession();
    if (session && session->QuarvoObjectSerialize().QuarvoObject())
        session->QuarvoObjectSerialize().SaveFinal(session->FWKTString);
}

// Null without a session, a mask registration or a chosen type, so the frame has to be ready to
// show no mask.
TYClass_Mask* TYClass_RUZA_AssistentStep_MainDataMask::GetMask() const
{
    TGeometryEditorSessionVariables* session = EditorSession();
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    if (!session || !masks || session->OTDescriptor().isEmpty()) return nullptr;
    return masks->PrepareSpecificMask(session->OTDescriptor(), ymaskt_GeneralData, QStringLiteral("2"), 0);
}

// Has to run before RegisterStep is used, which finds a step's class by its number.
void RegisterQuarvoAssistentClasses()
{
    EnsureQuarvoTableClass<TYClass_AssistentStepBase>();                    // 1546
    EnsureQuarvoTableClass<TYClass_AssistentStepElementar>();               // 1547
    EnsureQuarvoTableClass<TYClass_AssistentSteps>();                       // 1548
    EnsureQuarvoTableClass<TYClass_Assistent>();                            // 1549
    EnsureQuarvoTableClass<TYClass_RUZA_AssistentStep_SelectObjectType>();  // 1550
    EnsureQuarvoTableClass<TYClass_RUZA_AssistentStep_Geometrie>();         // 1551
    EnsureQuarvoTableClass<TYClass_RUZA_AssistentStep_MainDataMask>();      // 1552
    EnsureQuarvoTableClass<TYClass_RUZA_AssistentStep_FieldMapping>();      // 1553
    EnsureQuarvoTableClass<TYClass_GeoEditor_Behavior>();
}
