// The digitising assistant: a new location of an object type with a
// geometry table, drawn in an open map. Four steps, each edited in its own
// frame: the object type and project (typed, or read from a map field at
// the drawn geometry), the mapping of map-layer fields to general-data
// fields, the geometry drawn with the geometry editor, and the general-data
// mask. The object is created in the database on entering the mask step
// (once, also when the user goes back and forth) and completed with its
// general data and its "GEOWKT" on finishing it.
//
// The context (TGeometryEditorSessionVariables) carries the data between the
// steps; its serializer (TQuarvoObjectSerialize) owns the new object. An
// object created and never saved is removed when the assistant goes, so that
// an abandoned assistant leaves no half-made location behind.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/TYClass_TableDescription.h"
#include "ui/maps/TGeometryEditor.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_GeoEditor_Behavior;
class TYClass_Mask;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_RUZA_LayerElementarVector;
class TYClass_RUZA_Map;
class TYClass_FieldDef;
class TYClass_TableStructure;

enum TStepDirection : quint8 { tsd_next, tsd_prev };
enum TProjectAssignment : quint8 { pa_Manuel, pa_FromMap };

using TOnStepEvent = std::function<void(int AOldStepIndex, int ANewStepIndex, TStepDirection AStepDirection)>;

// The new object between the steps: created once by PrepareGeneralData,
// completed by SaveFinal. Without a save the destructor removes it again.
class TQuarvoObjectSerialize {
public:
    TQuarvoObjectSerialize();
    ~TQuarvoObjectSerialize();
    TQuarvoObjectSerialize(const TQuarvoObjectSerialize&) = delete;
    TQuarvoObjectSerialize& operator=(const TQuarvoObjectSerialize&) = delete;

    // Creates the object in the database (nothing when it exists already):
    // OBJECT_New, the replace list written into its general data, saved and
    // loaded again. Any failure after the object was made deletes it and
    // passes on.
    void PrepareGeneralData();
    // Writes the WKT into "GEOWKT" of the object's geometry record (a
    // record is appended when there is none) and saves the object. An empty
    // text raises 11002, a geometry table the object type lacks or several
    // geometry records raise 2017; nothing is then saved and DataSaved stays
    // false.
    void SaveFinal(const QString& AWKTString);
    // Deletes the object from the database (nothing when none was made).
    void RemoveObject();

    // The first record of the object's general-data table; null when there
    // is no object or table.
    TYClass_Record* GENDATA_Record() const;

    const QString& AssignedPRJID() const { return FAssignedPRJID; }
    void SetAssignedPRJID(const QString& Value) { FAssignedPRJID = Value; }
    qint32 AssignedLOCID() const { return FAssignedLOCID; }
    TYClass_QuarvoObject* QuarvoObject() const { return FQuarvoObject.get(); }
    TYClass_DBData_Object* DBDataObject() const { return FDBDataObject.get(); }
    bool DataSaved() const { return FDataSaved; }
    TYClass_TableStructure* GeometryTableStructure() const { return FGeometryTableStructure; }
    void SetGeometryTableStructure(TYClass_TableStructure* Value) { FGeometryTableStructure = Value; }
    TYClass_TableStructure* GeneralDataTableStructure() const { return FGeneralDataTableStructure; }
    void SetGeneralDataTableStructure(TYClass_TableStructure* Value) { FGeneralDataTableStructure = Value; }
    TYClass_Database* Database() const { return FDatabase; }
    void SetDatabase(TYClass_Database* Value) { FDatabase = Value; }
    const QString& OTDescriptor() const { return FOTDescriptor; }
    void SetOTDescriptor(const QString& Value) { FOTDescriptor = Value; }
    // "FIELD=value" lines for the new object's general data (not owned).
    void SetValueReplaceList(const QStringList* Value) { FValueReplaceList = Value; }

private:
    QString FAssignedPRJID;
    qint32 FAssignedLOCID = -1;
    QuarvoPtr<TYClass_QuarvoObject> FQuarvoObject;
    QuarvoPtr<TYClass_DBData_Object> FDBDataObject;
    bool FDataSaved = false;
    TYClass_TableStructure* FGeometryTableStructure = nullptr;
    TYClass_TableStructure* FGeneralDataTableStructure = nullptr;
    TYClass_Database* FDatabase = nullptr;
    QString FOTDescriptor;
    const QStringList* FValueReplaceList = nullptr;
};

// The assistant's editing context.
class TGeometryEditorSessionVariables {
public:
    static inline const QString RegistryKey = QStringLiteral("ChildWindows\\RUZA");
    static inline const QString MappingSection = QStringLiteral("LastUsedFieldMapping");
    static inline const QString MappingPrefix = QStringLiteral("FLD");
    static constexpr quint8 MaxMappingLines = 255;

    TGeometryEditorSessionVariables();
    ~TGeometryEditorSessionVariables();

    QString FWKTString;
    QStringList FFieldMappings;
    QStringList FFieldValues;
    TProjectAssignment FProjectAssignment = pa_Manuel;
    QString FPRJIDFieldInMap;

    TYClass_RUZA_Map* QuarvoMap() const { return FQuarvoMap; }
    // Also makes the map's database the serializer's.
    void SetQuarvoMap(TYClass_RUZA_Map* Value);
    TQuarvoObjectSerialize& QuarvoObjectSerialize() const { return *FQuarvoObjectSerialize; }

    const QString& OTDescriptor() const { return FQuarvoObjectSerialize->OTDescriptor(); }
    void SetOTDescriptor(const QString& Value) { FQuarvoObjectSerialize->SetOTDescriptor(Value); }
    TYClass_TableStructure* GeometryTableStructure() const;
    TYClass_TableStructure* GeneralDataTableStructure() const;
    // The kinds the geometry table's options allow; none without a table.
    TSupportedGeometries SupportedGeometries() const;
    // The map viewer's EPSG code, 0 without a viewer.
    int MapEPSG() const;

    // Takes the lines and writes them to the registry (the section replaced).
    void SaveFieldMappings(const QStringList& AList);
    // The lines of the registry, at most 255.
    void InitFieldMappingsFromRegistry();
    // "field=value" for every resolved mapping line, then "EPSG" = the
    // map's code.
    void GetReplaceList(QStringList& AList) const;

private:
    TYClass_RUZA_Map* FQuarvoMap = nullptr;
    std::unique_ptr<TQuarvoObjectSerialize> FQuarvoObjectSerialize;
};

#define TYClass_AssistentStepBase_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, StepName, SetStepName, "StepName")

class TYClass_AssistentStepBase : public TY_Quarvo {
    QUARVO_CLASS(TYClass_AssistentStepBase, TY_Quarvo)
    QUARVO_ITEMS(TYClass_AssistentStepBase)
public:
    void InitProperties() override;
};

class TYClass_Assistent;

#define TYClass_AssistentStepElementar_ITEMS(X)                                                              \
    X(CHILD, 1, TYClass_AssistentStepBase, AssistentStepBase, "AssistentStepBase")

// One step: whether it lets the user go on (StepValid with its reasons in
// Messages) and what it does on entering, leaving and finishing.
class TYClass_AssistentStepElementar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_AssistentStepElementar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_AssistentStepElementar)
public:
    void InitProperties() override;

    virtual void BeforeStep() {}
    virtual void AfterStep() {}
    virtual void DoStep() {}
    // Clears Messages; true.
    virtual bool StepValid();
    virtual QString GetFrameMainCaption() const { return QString(); }
    void Fire_BeforeStep() { BeforeStep(); }
    void Fire_AfterStep() { AfterStep(); }

    QStringList Messages;
    // Of the nearest assistant above; null without one.
    TYClass_Assistent* Assistent() const;
    TGeometryEditorSessionVariables* EditorSession() const;
    QObject* MessageHandler() const;
    TYClass_RUZA_Map* QuarvoMap() const;

protected:
    // "Step n of 4: name".
    static QString StepCaption(int ANumber, quint32 ANameResID);
};

#define TYClass_AssistentSteps_ITEMS(X) X(COLLECTION, TYClass_AssistentStepElementar, "")

class TYClass_AssistentSteps : public TY_Quarvo {
    QUARVO_CLASS(TYClass_AssistentSteps, TY_Quarvo)
    QUARVO_ITEMS(TYClass_AssistentSteps)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_AssistentStepElementar* Step(int Index) const;
};

#define TYClass_Assistent_ITEMS(X) X(CHILD, 1, TYClass_AssistentSteps, AssistentSteps, "AssistentSteps")

class TYClass_Assistent : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Assistent, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Assistent)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    qint32 GetImageIndex() const override { return 100; }

    // A new step of the class at the end; null for an ID that is not a
    // registered step class.
    TYClass_AssistentStepElementar* RegisterStep(quint16 AQuarvoClassGUID);
    void Start(int AIndex);
    bool CanStepNext() const;
    bool CanStepPrev() const;
    void DoStep(TStepDirection ADirection);
    bool IsLastStep() const;
    int StepCount() const;
    TYClass_AssistentStepElementar* CurrentStep() const;

    int StepIndex = -1;
    TOnStepEvent OnStepEvent;
    std::function<void()> OnFinish;
    QObject* MessageHandler = nullptr;
    TGeometryEditorSessionVariables* EditorSession() const { return FEditorSession.get(); }

private:
    std::unique_ptr<TGeometryEditorSessionVariables> FEditorSession;
};

#define TYClass_RUZA_AssistentStep_SelectObjectType_ITEMS(X)                                                 \
    X(VALUE, 2, TY_PropertyString, String, Descriptor, SetDescriptorValue, "Descriptor")                     \
    X(VALUE, 3, TY_PropertyByte, Byte, ProjectAssignmentValue, SetProjectAssignmentValue,                    \
      "ProjectAssignment")                                                                                   \
    X(VALUE, 4, TY_PropertyString, String, AssignedPRJID, SetAssignedPRJIDValue, "AssignedPRJID")            \
    X(VALUE, 5, TY_PropertyString, String, PRJIDFieldInMap, SetPRJIDFieldInMapValue, "PRJIDFieldInMap")

class TYClass_RUZA_AssistentStep_SelectObjectType : public TYClass_AssistentStepElementar {
    QUARVO_CLASS(TYClass_RUZA_AssistentStep_SelectObjectType, TYClass_AssistentStepElementar)
    QUARVO_ITEMS(TYClass_RUZA_AssistentStep_SelectObjectType)
public:
    static inline const QString SettingsSection = QStringLiteral("DigiToolSettings");
    static inline const QString SettingsIdent = QStringLiteral("Step1");

    void InitProperties() override;
    QString GetFrameMainCaption() const override;
    void BeforeStep() override;
    void AfterStep() override;
    bool StepValid() override;

    // The setters that also reach the context.
    void SetDescriptor(const QString& Value);
    TProjectAssignment ProjectAssignment() const { return TProjectAssignment(ProjectAssignmentValue()); }
    void SetProjectAssignment(TProjectAssignment Value);
    void SetAssignedPRJID(const QString& Value);
    void SetPRJIDFieldInMap(const QString& Value);

private:
    void ApplyDescriptor();
};

class TYClass_RUZA_AssistentStep_FieldMapping : public TYClass_AssistentStepElementar {
    QUARVO_CLASS(TYClass_RUZA_AssistentStep_FieldMapping, TYClass_AssistentStepElementar)
public:
    QString GetFrameMainCaption() const override;
    bool StepValid() override;
    // The display names of the general data's fields that are no ID fields.
    void GetFieldNames(QStringList& AList) const;
    TYClass_FieldDef* GetQuarvoFieldDef(const QString& ADescriptor) const;
    void SaveCurrentMappingToSession(const QStringList& AList);
};

#define TYClass_RUZA_AssistentStep_Geometrie_ITEMS(X)                                                        \
    X(VALUE, 2, TY_PropertyByte, Byte, LastUsedGeometryTypeValue, SetLastUsedGeometryTypeValue,              \
      "LastUsedGeometryType")                                                                                \
    X(VALUE, 3, TY_PropertyString, String, SnapLayer, SetSnapLayer, "SnapLayer")

class TYClass_RUZA_AssistentStep_Geometrie : public TYClass_AssistentStepElementar {
    QUARVO_CLASS(TYClass_RUZA_AssistentStep_Geometrie, TYClass_AssistentStepElementar)
    QUARVO_ITEMS(TYClass_RUZA_AssistentStep_Geometrie)
public:
    static inline const QString BehaviorKey = QStringLiteral("ChildWindows\\GeometryEditor");
    static inline const QString BehaviorIdent = QStringLiteral("UserSettings");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetFrameMainCaption() const override;
    bool StepValid() override;
    void AfterStep() override;

    TGeometryMode LastUsedGeometryType() const { return TGeometryMode(LastUsedGeometryTypeValue()); }
    void SetLastUsedGeometryType(TGeometryMode Value);
    void SetEditMode(TGeometryEditor::TEditMode aEditMode);
    void ClearLayerAndSetNewMode(bool aItemIsChecked, TGeometryMode aGeometryMode);
    void ClearLayer();
    void SetShapeProperties();
    void SetSnapping(bool aSnappingEnable, const QString& aLayerName);
    void GISMouseDown(Qt::MouseButton Button, Qt::MouseButtons Buttons, int X, int Y);
    void GISMouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void GISMouseUp(Qt::MouseButton Button, int X, int Y);

    // The editor on the map's viewer, made on first need; null without a
    // map view.
    TGeometryEditor* GeometryEditor();
    TYClass_GeoEditor_Behavior* EditorBehavior() const { return FEditorBehavior.get(); }
    // The project ID the map holds at the drawn geometry ("layer.field" of
    // the context); empty unless the project comes from the map.
    QString ProjectIDFromMap() const;

private:
    void FreeEditor();
    // The editor is a child of the map view: it may go with the view.
    QPointer<TGeometryEditor> FGeometryEditor;
    QuarvoPtr<TYClass_GeoEditor_Behavior> FEditorBehavior;
};

class TYClass_RUZA_AssistentStep_MainDataMask : public TYClass_AssistentStepElementar {
    QUARVO_CLASS(TYClass_RUZA_AssistentStep_MainDataMask, TYClass_AssistentStepElementar)
public:
    QString GetFrameMainCaption() const override;
    bool StepValid() override;
    void BeforeStep() override;
    void DoStep() override;
    // The object type's general-data mask, or null.
    TYClass_Mask* GetMask() const;
    std::function<void()> OnFinalGetMaskData;
};

// "layer.field" split at its last "." (layer names may hold dots: "wells.shp").
struct TRUZALayerFieldRef {
    QString Layer;
    QString Field;
};
TRUZALayerFieldRef SplitLayerField(const QString& AText);

// The assistant's classes under their class IDs.
void RegisterQuarvoAssistentClasses();
