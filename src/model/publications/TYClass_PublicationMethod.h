// Publication methods: the built-in exports and the run of one configured
// publication, listed together for one tree node. A method reports its
// progress through three events (begin once, a step at a time, end always)
// and stops at the next step when Cancel is set.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/table/TY_Table.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_SQLParams.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include <QByteArray>
#include <QString>
#include <functional>

class IQuarvoPublicationNode;
class TYClass_Database;
class TYClass_Publication;
class TYClass_Publications;
class TYClass_PublicationElement;
class TYClass_SQLParamsDef;
class TYClass_Table;
class TYClass_YQQueryHelper;

// What an export method writes: the objects of the node's query, or the
// node's one object.
enum TExportMode : quint8 { em_Query = 0, em_singleObject = 1 };

#define TYClass_PublicationMethod_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, YOMName, SetYOMName, "YOMName")                                   \
    X(VALUE, 2, TY_PropertyString, String, MethodHint, SetMethodHint, "MethodHint")

class TYClass_PublicationMethod : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationMethod, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationMethod)
    void InitProperties() override;
    QString GetUserClassName() const override { return YOMName(); }

    virtual void InitMethod() {}
    virtual void Execute();
    virtual void BeforeCreateUserUI() {}
    virtual void AfterDestroyUserUI() {}
    virtual QString GetExecuteCaption() const;
    virtual bool GetExecuteEnabled() const { return true; }
    virtual bool CloseMethodAfterExecute() const { return false; }
    virtual qint32 MethodVUID() const { return FMethodVUID; }
    void SetMethodVUID(qint32 ID) { FMethodVUID = ID; }

    // OnBeforeExecute may refuse; then Execute, then OnAfterExecute (not
    // after an exception, which passes on).
    void Run();
    // The AutomationParams of the nearest method collection above; empty
    // without one.
    QString GetAutomationParams() const;
    bool InAutomationMode() const { return !GetAutomationParams().isEmpty(); }
    // Cancel, or the cancel of the progress window when the window asks.
    bool CancelRequested();
    // The run reports to the program's progress window: its begin starts the
    // window with the caption of CaptionRes (and the action text of
    // ActionRes, when not 0), a step shows its text and takes the window's
    // cancel, the end stops the window. Without a caption the window shows
    // the method's name.
    void ReportProgressToActionWindow(quint32 CaptionRes, quint16 ActionRes = 0);
    void ReportProgressToActionWindow();
    // Removes the hooks ReportProgressToActionWindow set.
    void ClearProgressHooks();

    // The symbol: a PNG, else the index among the large method images.
    QByteArray SymbolPNG;
    qint32 SymbolIndex = 150;

    // Run time.
    std::function<void(int ADoneCount, int ACount, const QString& AProgressText)> OnExportProgress;
    std::function<void(int AMaxCount)> OnExportProgressBegin;
    std::function<void(TYClass_PublicationMethod* Sender)> OnExportProgressEnd;
    std::function<void(TYClass_PublicationMethod* Sender, bool& CanExecute)> OnBeforeExecute;
    std::function<void(TYClass_PublicationMethod* Sender)> OnAfterExecute;
    // The progress window's cancel flag, asked between children of a step.
    std::function<bool()> OnCancelQuery;
    bool Cancel = false;
    TYClass_Database* Database = nullptr;        // not owned
    IQuarvoPublicationNode* YOMClass = nullptr;  // not owned

private:
    void ReportProgressSteps();

    qint32 FMethodVUID = -1;
};

// The progress of one run: begins with the maximum when made, ends when it
// goes, also on an exception.
class TQuarvoExportProgressScope {
public:
    TQuarvoExportProgressScope(TYClass_PublicationMethod& Method, int MaxCount);
    ~TQuarvoExportProgressScope();
    TQuarvoExportProgressScope(const TQuarvoExportProgressScope&) = delete;
    TQuarvoExportProgressScope& operator=(const TQuarvoExportProgressScope&) = delete;
    void Step(int ADoneCount, int ACount, const QString& AText);

private:
    TYClass_PublicationMethod& FMethod;
};

#define TYClass_PublicationMethods_ITEMS(X) X(COLLECTION, TY_Quarvo, "Items")

class TYClass_PublicationMethods : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationMethods, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationMethods)
    void InitProperties() override;
    QString GetUserClassName() const override;
    TYClass_PublicationMethod* Method(int Index) const;
    // The built-in methods the node offers (those whose classes the program
    // has), then one run method per publication of the list offered on the
    // node, sorted by name (case ignored; equal names all kept).
    void SetupMethods(TYClass_Database* Database, IQuarvoPublicationNode* Node,
                      const TYClass_Publications* Publications);
    // The first method of the class ID, or null.
    TYClass_PublicationMethod* FindMethod(quint16 ClassID) const;

    // Lines key=value of an automated start.
    QString AutomationParams;
};

#define TYClass_PublicationMethodUserConfig_ITEMS(X)                                                         \
    X(CHILD, 6, TYClass_Publication, PublicationConfig, "PublicationConfig")

class TYClass_PublicationMethodUserConfig : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodUserConfig, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodUserConfig)
    void InitProperties() override;

    // The elements one after the other on the publication copy; progress
    // maximum elements + 1. The run's ".YPC" file and its SHA-256 go to the
    // SQL log first.
    void Execute() override;
    void BeforeCreateUserUI() override;
    void AfterDestroyUserUI() override;
    bool CloseMethodAfterExecute() const override;
    // A run's parameter values and its active elements.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    TYClass_Publication* GetPublicationConfig() const { return PublicationConfig(); }
    // The publication's set, then those of the active SQL steps in order.
    QList<TYClass_SQLParamsDef*> ParamSets() const;
    TQuarvoBoundSQL AssignSQLParams(const QString& Text) const;

    TYClass_Table* SelectedData() const { return FSelectedData.get(); }
    TYClass_Table* PrepareSelectData();
    void RemoveSelectData();
    TYClass_YQQueryHelper* YQQueryHelper();

    bool IsFirstExport(const TYClass_PublicationElement* ACurrentElementSaveData) const;
    QString GetPreviousExportFileName(const TYClass_PublicationElement* ACurrentElementSaveData) const;

private:
    QuarvoPtr<TYClass_Table> FSelectedData;
    QuarvoPtr<TYClass_YQQueryHelper> FQueryHelper;
};

// The main window's queue of start-up actions, installed by the main window;
// the close-database step appends code 81 to it.
void SetQuarvoPublicationStartupQueue(std::function<void(int Code, int Param)> Queue);
void QueueQuarvoPublicationStartupAction(int Code, int Param);

// A built-in method the program has: created for the row of the method list
// when its class is registered.
struct TQuarvoBuiltinPublicationMethod {
    quint16 ClassID;
    TQuarvoPublicationQuestion Question;
    quint16 NameRes;
    quint16 HintRes;
    qint32 Symbol;
    qint32 MethodVUID;
    // The shapefile rows: only on these node classes (0: any).
    quint16 NodeClassA;
    quint16 NodeClassB;
};
const QList<TQuarvoBuiltinPublicationMethod>& QuarvoBuiltinPublicationMethods();
