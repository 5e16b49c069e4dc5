// "Check measurements" (ident 153): measurement values imported but not yet
// checked are examined by a calculation series of a time-line graphic in the
// document archive of the selected object or measuring point (a regression,
// a generator line or a checked fixed line). Each value outside (or, for one
// kind of event, inside) the series' band fires a check event with field
// values to set; the method collects what the events would write into a
// to-do list, shows the events, and on confirmation writes them: changed
// fields of the checked records, and new records of an event data type.
// It also runs unattended from a parameter text (section "Regression").
//
// The graphics and their series are reached through IQuarvoCheckGraphics,
// which the graphics side installs: it lists the node's graphics, loads one
// without its first calculation, names its calculation series, hooks the
// chosen series' check events and runs the calculation with "RegressionEvents"
// set. Without an installed one the node has no graphics to offer.
#pragma once

#include "core/TY_Object.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class TExtMemIniFile;
class TYClass_DBData_DataType;
class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_Record;
class TYClass_Table;

enum TCheckStep : quint8 { cs_Step1, cs_Step2 };

// The graphic's series kinds that check values (its serie types
// ydtlsRegression, ydtlsGenerator and ydtlsCheckedFixedLine).
enum class TCheckSeriesKind : quint8 { Regression, Generator, CheckedFixedLine };

// What a source link knows of its object.
struct TCheckSourceInfo {
    bool Found = false;
    QString Problem;  // when not found
    QString Name;     // the link's name
    QString ProjectID;
    QString ObjectName;
    QString INVID;
    QString ParameterText;  // the parameter text as the link uses it ("$DWL:WLEVEL$")
};

// A check event of a series: state 0 below the lower band, 1 above the
// upper band, 2 inside; the record ID (sample ID) of the checked value; the
// field settings; the data type they belong to.
struct TCheckEvent {
    qint32 CheckState = 0;
    qint64 RecordID = 0;
    QList<std::pair<QString, QString>> Settings;
    QString DataTypeDesc;
};

struct TCheckEventSinks {
    std::function<void(const TCheckEvent&)> OnCheck;
    std::function<void(qint64 RecordID, const QString& Series, qint32 Count, double Mean)> OnMerged;
    std::function<void(qint64 RecordID, const QString& Parameter)> OnMissing;
};

// One loaded graphic.
class IQuarvoCheckGraphic {
public:
    virtual ~IQuarvoCheckGraphic() = default;
    // The names of its series of the three checking kinds, in their order.
    virtual QStringList SeriesNames() const = 0;
    virtual TCheckSeriesKind SeriesKind(int Index) const = 0;
    // Unhooks every series and hooks the chosen one; its master source link
    // and its influencing (regression or generator) links. False without a
    // master link.
    virtual bool SelectSeries(int Index, TCheckSourceInfo& Master, QList<TCheckSourceInfo>& Factors) = 0;
    // "RegressionEvents" := "1", then the graphic's calculation; the hooked
    // series raises its events into the sinks while it calculates.
    virtual void Calculate(const TCheckEventSinks& Sinks) = 0;
};

class IQuarvoCheckGraphics {
public:
    virtual ~IQuarvoCheckGraphics() = default;
    // The names of the node's graphic documents ("YGF").
    virtual QStringList GraphicNames(TYClass_Database& Database, const QString& ProjectID,
                                     const QString& INVID) = 0;
    // The graphic of that name, prepared without its first calculation, its
    // object frames showing the node (the object-manager node the method
    // works on); errors raise.
    virtual std::unique_ptr<IQuarvoCheckGraphic> LoadGraphic(TYClass_Database& Database,
                                                             const QString& ProjectID, const QString& INVID,
                                                             const QString& Name, TY_Quarvo* Node) = 0;
};
// Installs the graphics side (not owned; null removes it).
void SetQuarvoCheckGraphics(IQuarvoCheckGraphics* Graphics);
IQuarvoCheckGraphics* QuarvoCheckGraphics();

// The data-type code of a parameter text that uses exactly one ("$DWL:WLEVEL$"
// gives "DWL"); empty otherwise. The parameter: the part after the first ":"
// and before the next "$".
QString CheckParameterDataType(const QString& ParameterText);
QString CheckParameterName(const QString& ParameterText);

// The fields of an event data type that tell which checked value fired the
// event (written when the event data type has them).
inline const QString CheckEventDataTypeField = QStringLiteral("EVDATTYPE");
inline const QString CheckEventParamField = QStringLiteral("EVPARAM");
inline const QString CheckEventRecordField = QStringLiteral("EVSMPID");

// The images of the event kinds.
enum : qint32 { CheckImageGood = 364, CheckImageInfo = 406, CheckImageWarning = 420, CheckImageAlarm = 442 };

class TMethCheckImportValues : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethCheckImportValues(QWidget* Parent = nullptr);
    ~TMethCheckImportValues() override;
    bool PrepareNode() override;
    void AssignStartParams(TY_Quarvo* Params) override;
    void InitAfterShow() override;
    bool ExecuteWithoutShow() override { return InCOMMode(); }
    void ExecuteModalOK(bool& TreeFocus) override;
    bool InCOMMode() const { return FCOMParams != nullptr; }

    void ListBox_GraphicsClick(int Row);
    void ListBox_SeriesNamesClick(int Row);
    void Btn_NextClick();
    void Btn_PrevClick();
    // The filter buttons: each shows or hides the rows of its image.
    void ApplyFilters();
    // Writes the to-do list in its order (updates of the checked data type
    // keep their sample IDs; records of another data type are inserted).
    void WriteTodoList();
    // The records of the to-do list, in all.
    int TodoRecordCount() const;
    // The to-do list: one entry per data type in the order first met.
    const std::vector<std::pair<QString, QuarvoPtr<TYClass_DBData_DataType>>>& TodoList() const
    {
        return FTodoList;
    }
    // The loads of one run ((data type, INVID) once each).
    int LoadsThisRun() const { return FLoads; }

    TCheckStep FActiveDialogStep = cs_Step1;
    bool FLinkedObjOK = false;
    QString FEventDataTypeDesc;
    QString FEventParam;
    QStringList FAllInvIDs;

    QListWidget* ListBox_Graphics = nullptr;
    QListWidget* ListBox_SeriesNames = nullptr;
    QTreeWidget* FactorList = nullptr;
    QLabel* LabProject = nullptr;
    QLabel* LabName = nullptr;
    QLabel* LabObject = nullptr;
    QLabel* LabParameter = nullptr;
    QTreeWidget* FEventList = nullptr;
    QLabel* LabCount = nullptr;
    QToolButton* SBtn_RedFlags = nullptr;
    QToolButton* SBtn_Info = nullptr;
    QToolButton* SBtn_Warning = nullptr;
    QToolButton* SBtn_Good = nullptr;
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QPushButton* Btn_Cancel = nullptr;

private:
    void ShowStep(TCheckStep Step);
    void UpdateNext();
    void SelectGraphic(int Row, bool Unattended);
    void SelectSeries(int Row, bool Unattended);
    void RunCalculation();
    void OnCheckEvent(const TCheckEvent& Event);
    void AddEventRow(qint32 Image, qint64 RecordID, const QString& Text);
    // The loaded records of a data type for an INVID, once per run.
    TYClass_Table* Records(const TYClass_MeasurementDataType& Type, const QString& INVID);
    TYClass_Table* TodoTable(const TYClass_MeasurementDataType& Type);

    TYClass_Database* FDatabase = nullptr;  // not owned
    QString FProjectID;
    QString FINVID;
    QString FMasterINVID;
    std::unique_ptr<IQuarvoCheckGraphic> FGraphic;
    int FLastGraphicRow = -1;
    std::unique_ptr<TExtMemIniFile> FCOMParams;
    std::vector<std::pair<QString, QuarvoPtr<TYClass_DBData_DataType>>> FTodoList;
    std::map<std::pair<QString, QString>, QuarvoPtr<TYClass_DBData_DataType>> FLoaded;
    int FLoads = 0;
    int FEventNumber = 0;
    QStackedWidget* FPages = nullptr;
};

void RegisterQuarvoCheckImportValuesCommand();
void UnregisterQuarvoCheckImportValuesCommand();
