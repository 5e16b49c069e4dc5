// The analysis execution (811): the class data of an object whose
// analyses, ground masses and foundations are combined into kernel runs. It
// is a generator while its owning object's "OBJECTOPT" is 1 (or it has no
// owning object) and a result (written by the import) when it is 2; an
// owning object of the type "Y1GRPANL" makes it a post-processing analysis.
// The run itself (the kernel files, the child process, the import) is the
// kernel library's; this class holds what it is run from.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TYClass_Database;
class TYClass_QuarvoObject;

// One object of a project read from the database: the object (which owns
// the class data) and its class data of the class asked for.
struct TMorvelReadObject {
    QuarvoPtr<TY_Quarvo> Object;
    TY_Quarvo* ClassData = nullptr;
};

#define TYClass_MorvelO_AnalyseExecute_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(CHILD, 2, TYClass_InputPropertiesValues, InputPropertiesValues, "InputPropertiesValues")               \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD_AT, 4, TYClass_MorvelO_ModelNorms, 0, SingleModelNorms, "SingleModelNorms")                      \
    X(VALUE, 5, TY_PropertyString, String, ActionGUIDs, SetActionGUIDs, "ActionGUIDs")                       \
    X(VALUE, 6, TY_PropertyString, String, GroundMassGUIDs, SetGroundMassGUIDs, "GroundMassGUIDs")           \
    X(VALUE, 7, TY_PropertyString, String, SingleAnalyseConfGUID, SetSingleAnalyseConfGUID,                  \
      "SingleAnalyseConfGUID")                                                                               \
    X(VALUE, 8, TY_PropertyString, String, ExecuteMessage, SetExecuteMessage, "ExecuteMessage")              \
    X(VALUE, 9, TY_PropertyString, String, Comment, SetComment, "Comment")                                   \
    X(VALUE, 10, TY_PropertyString, String, TreeName, SetTreeName, "TreeName")                               \
    X(VALUE, 11, TY_PropertyByte, Boolean, UseActionInAnalysisName, SetUseActionInAnalysisName,              \
      "UseActionInAnalysisName")                                                                             \
    X(VALUE, 12, TY_PropertyByte, Boolean, UseGroundMassInAnalysisName, SetUseGroundMassInAnalysisName,      \
      "UseGroundMassInAnalysisName")                                                                         \
    X(VALUE, 13, TY_PropertyString, String, KernelName, SetKernelName, "KernelName")                         \
    X(VALUE, 14, TY_PropertyString, String, KernelVersion, SetKernelVersion, "KernelVersion")                \
    X(VALUE, 15, TY_PropertyString, String, UnitSystemGUID, SetUnitSystemGUID, "UnitSystemGUID")             \
    X(CHILD, 16, TYClass_MorvelO_Analyses, MorvelO_Analyses, "MorvelO_Analyses")                             \
    X(VALUE, 17, TY_PropertyDateTime, TDateTime, KernelRun, SetKernelRun, "KernelRun")                       \
    X(VALUE, 18, TY_PropertyString, String, VariationName, SetVariationName, "VariationName")                \
    X(VALUE, 19, TY_PropertyString, String, FullName, SetFullName, "FullName")                               \
    X(CHILD, 20, TYClass_MorvelO_Analyse_ExeResults, PostProcExeResults, "PostProcExeResults")               \
    X(VALUE, 21, TY_PropertyString, String, ConfigVersion, SetConfigVersion, "ConfigVersion")

class TYClass_MorvelO_AnalyseExecute : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_AnalyseExecute, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_AnalyseExecute)
    void InitProperties() override;
    // The old one-analysis form moves into MorvelO_Analyses.
    void AfterCreateOrLoad() override;
    // Name for a generator, TreeName for a result.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 265; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override
    {
        Q_UNUSED(AClass);
        Q_UNUSED(ValidInfo);
        return true;
    }
    void AfterAddCollectionItem() override;
    MORVEL_NO_CLIPBOARD

    void GObjectClassData_AfterLoad() override;
    void GObjectClassData_AfterCreate(bool CreateCopy) override;
    void GObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString GObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void GObjectClassData_SetVersion() override;
    // Deleting the owning object deletes the results: the installed handler does it.
    void GObjectClassData_ObjectDeleted() override;
    // The names, values, norms and kernel data of the execution, of its
    // first ground mass and of its first foundation as general-data fields
    // of the owning object, and the tables "%GROUNDMODEL" and "%FOUNDATION"
    // (and, with a database, the foundation's own structure) added to its
    // type, so that graphic templates can show them. The ground mass and the
    // foundation are read through the installed reader (nothing of them
    // without one) and converted to AUnitSystem.
    void GObjectClassData_PrepareForGraphic(TY_Quarvo* ADatabase, const QString& AUnitSystem) override;

    TYClass_QuarvoObject* OwnerObject() const;
    bool IsGenerator() const;
    TMorvelAnalysisProcessType AnalysisProcessType() const;
    QString ParentProjectID() const;

    // Idents 5 and 6 cut at commas, trimmed, empty parts left out.
    QStringList ActionGUIDList() const;
    QStringList GroundMassGUIDList() const;
    QString FirstActionGUID() const;
    QString FirstGroundMassGUID() const;

    // The names of the owning object from the class data.
    void RefreshFieldContentOnSVObject();
    // The owning object's table of considered results ("Y1PCAREL": one
    // record per chosen result, "CONSANGUID" and "ANTYPEGUID"), when its
    // type has that table.
    void RefreshPostProcsOnSVObject();
    void SetupUnitSystem();

    // The analyses that run on their own: every analysis with a
    // configuration on which no other analysis of the list depends (those
    // run inside their dependant's serie).
    QList<TYClass_MorvelO_Analyse*> AnalysesToRun() const;
    // The analysis and those of its serie, the analysis first.
    QList<TYClass_MorvelO_Analyse*> AnalysisSerie(TYClass_MorvelO_Analyse* Analyse) const;
    // The result files one kernel run gives: the sum over the serie of
    // Count (the variation count of one analysis).
    qint64 ExpectedResults(TYClass_MorvelO_Analyse* Analyse,
                           const std::function<qint64(const TYClass_MorvelO_Analyse&)>& Count) const;
    // The count of each analysis in order joined by " + ", and " = " with
    // the total when there is more than one ("3 + 4 = 7"; "3").
    static QString VariationCountText(const QList<qint64>& Counts);

    // Whether the execution can run; otherwise the message and its caption
    // (5283 with 5277 without analyses of a post-processing analysis; 4938
    // or 5065, ":", a blank line and 5908 with 2787 for a basic one without
    // foundation or ground model).
    bool CanExecute(QString* Message, QString* Caption) const;

    // A debug run's files for the chosen file and the analysis's user class
    // name: the chosen path without its extension, "_", the name made safe
    // for file names and ".xml"; the output beside it ending "_MorvelOut.xml".
    static void DebugRunFileNames(const QString& DebugXMLFileName, const QString& AnalysisUserName,
                                  QString* InputFile, QString* OutputFile);

    // ---- The foundation and ground-mass choosers ----
    // Two pick inputs the frame shows, each over the objects of its type
    // in the project (a generator's: the generators whose analyses give
    // what this execution's need; a result's: the one it names). The
    // candidates are read once; ForgetChooserCandidates reads them again.
    TYClass_InputPropertyValue* InputActionGUIDS() const { return FInputActions.get(); }
    TYClass_InputPropertyValue* InputGroundMassGUIDS() const { return FInputGroundMasses.get(); }
    void PrepareInputAction();
    void PrepareInputGroundMass();
    void ForgetChooserCandidates();
    // Removes the considered results whose objects no longer exist (with a
    // database and the installed access), then rewrites the owning
    // object's table of them; true when one was removed.
    bool CheckExistingPostProcExeResults();
    QString SaveActionGUIDSList;
    QString SaveGroundMassGUIDSList;

    // Run-time state.
    int CurrentMaxResults = 0;
    int FCurrentErrors = 0;
    int FCurrentWarnings = 0;
    bool CopyEngineResultFiles = false;

    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

private:
    struct TChooser;
    TChooser Chooser(bool Foundations);
    void WireChooser(bool Foundations);
    void PrepareChooser(bool Foundations);
    const std::vector<TMorvelReadObject>& ChooserCandidates(bool Foundations);
    void GetPossibleChooserItems(bool Foundations, TY_Quarvo* Items);
    void GetCurrentChooserItems(bool Foundations, TY_Quarvo* Items);
    void SetCurrentChooserItems(bool Foundations, const TY_Quarvo* Items);
    void ChooserValueChange(bool Foundations, TYClass_InputPropertyValue* Value, TY_Quarvo* Selected);

    bool FAnalysesAdded = false;
    QuarvoPtr<TYClass_InputPropertyValue> FInputActions;
    QuarvoPtr<TYClass_InputPropertyValue> FInputGroundMasses;
    std::vector<TMorvelReadObject> FDBActions;
    std::vector<TMorvelReadObject> FDBGroundMasses;
    bool FActionsRead = false;
    bool FGroundMassesRead = false;
};

// Deletes the results of an execution whose object is deleted; installed by
// the library that runs analyses (the model cannot reach the database).
using TMorvelResultsDeleter = std::function<void(TYClass_MorvelO_AnalyseExecute&)>;
void SetMorvelResultsDeleter(TMorvelResultsDeleter Deleter);

// What the execution reads of the database: installed by the library that
// reads objects (the model cannot reach the object access).
class IQuarvoMorvelObjectAccess {
public:
    virtual ~IQuarvoMorvelObjectAccess() = default;
    // The objects of ObjectType in the project with class data of ClassID:
    // with a GUID the one of that GUID, else all of them; of the kind Kind
    // ("OBJECTOPT", 1 generators, 2 results) unless it is 0; ordered by
    // their long names.
    virtual std::vector<TMorvelReadObject> ReadObjects(TYClass_Database& Database, const QString& ProjectID,
                                                       const QString& ObjectType, quint16 ClassID,
                                                       qint32 Kind, const QString& GUID) const = 0;
    // Whether an object with that GUID exists.
    virtual bool HasResultObject(TYClass_Database& Database, const QString& GUID) const = 0;
};
void SetMorvelObjectAccess(const IQuarvoMorvelObjectAccess* Access);
const IQuarvoMorvelObjectAccess* MorvelObjectAccess();
