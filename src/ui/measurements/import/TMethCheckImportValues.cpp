/*
 * Checks stored measurements with the series of a graphic and turns the results into record
 * changes. PrepareNode() comes first: it fixes the database and the measuring points that may be
 * changed. Choosing a graphic and a series then decides whether RunCalculation() may run; its
 * events fill the list for the user and FTodoList with the pending records. The database is
 * written only in WriteTodoList(), after the user's confirmation. With start parameters,
 * InitAfterShow() takes the same path without questions and reports failures through COMErrorCode
 * and exceptions.
 */
#include "ui/measurements/import/TMethCheckImportValues.h"

#include "ui/measurements/import/QuarvoCheckGraphics.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Not owned here. Null means that no graphics are available, so the users of the pointer test it
// first.
IQuarvoCheckGraphics* gCheckGraphics = nullptr;

// Item data role under which an event row keeps its image number; ApplyFilters() reads it back,
// since an icon cannot be compared.
constexpr int kImageRole = Qt::UserRole + 1;

QString WithColon(quint32 ResID)
{
    return GetResString(ResID) + QLatin1Char(':');
}

// Runs a handler of the window; an error goes to the application's handler.
template <typename F>
void Guarded(F&& Work)
{
    // Exceptions must not travel through Qt's signal delivery, so they are caught here, whatever
    // their type.
    try {
        Work();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

double NowDays()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    double date = 0;
    double time = 0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    return ComposeDateTime(date, time);
}

// The sample's date and time: SMPDATE, with SMPTIME when the date has none.
double SampleDateTime(const TYClass_Record& Record)
{
    const double date = Record.GetValueDate(mrf_SMPDATE);
    const QString time = Record.GetValue(mrf_SMPTIME).trimmed();
    // A date with a fraction already carries its time: 45000.5 is returned unchanged, and so is
    // 45000 when SMPTIME is empty. Only a whole day number with a time text is combined.
    if (time.isEmpty() || date != std::floor(date)) return date;
    return ComposeDateTime(date, HMSStrToTime(time));
}

// Gives the first record whose Field holds the number, or null. Field may be another column that
// refers to a sample. A text that is no number reads as 0, so an ID of 0 would also match empty
// fields.
TYClass_Record* RecordOfSample(const TYClass_Table& Table, qint64 SMPID, int Field = mrf_SMPID)
{
    for (int i = 0; i < Table.GetRecordCount(); ++i)
        if (TYClass_Record* r = Table.GetRecord(i); r && r->GetValue(Field).toLongLong() == SMPID) return r;
    return nullptr;
}

// Writes the settings in their order, so the last one wins when a field occurs twice. Fields that
// the table does not have are skipped.
void ApplySettings(TYClass_Table& Table, TYClass_Record& Record,
                   const QList<std::pair<QString, QString>>& Settings)
{
    for (const auto& [field, value] : Settings)
        if (const int index = Table.FindFieldIndex(field); index >= 0) Record.SetValue(index, value);
}

}  // namespace

// Takes a pointer that the caller keeps alive while it is set; null removes it.
void SetQuarvoCheckGraphics(IQuarvoCheckGraphics* Graphics)
{
    gCheckGraphics = Graphics;
}

IQuarvoCheckGraphics* QuarvoCheckGraphics()
{
    return gCheckGraphics;
}

// Gives the data type code used by a parameter text, but only when it is unique.
// "$TW1:PH$+$tw1:COND$" gives TW1, as case is ignored and the first spelling is kept.
// "$TW1:PH$+$TW2:PH$" names two types and gives an empty text, as does a text without such a part.
QString CheckParameterDataType(const QString& ParameterText)
{
    static const QRegularExpression macro(QStringLiteral("\\$([^$:]{3}):[^$]*\\$"));
    QStringList codes;
    for (auto it = macro.globalMatch(ParameterText); it.hasNext();) {
        const QString code = it.next().captured(1);
        if (!codes.contains(code, Qt::CaseInsensitive)) codes << code;
    }
    return codes.size() == 1 ? codes.first() : QString();
}

// Gives the name between the first colon and the next dollar sign: in "$TW1:PH$" the colon is at 4
// and the sign at 7, so two characters from 5 on give PH. Without a closing sign the rest of the
// text is taken, without a colon the result is empty. Later parts are not looked at.
QString CheckParameterName(const QString& ParameterText)
{
    const qsizetype colon = ParameterText.indexOf(QLatin1Char(':'));
    if (colon < 0) return QString();
    const qsizetype end = ParameterText.indexOf(QLatin1Char('$'), colon + 1);
    return ParameterText.mid(colon + 1, end < 0 ? -1 : end - colon - 1);
}

// ---- The window ---------------------------------------------------------------------------------

TMethCheckImportValues::TMethCheckImportValues(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_CheckImportValues;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethCheckImportValues"));
    setWindowTitle(GetResString(8566));
    setMinimumSize(660, 446);
    setMaximumSize(900, 800);
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    QLabel* caption = nullptr;
    QLabel* help = nullptr;
    AddMethodHead(this, layout, image, caption, help);
    caption->setText(GetResString(8566));
    if (help) help->setText(GetResString(8569));

    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);
    // Step 1: graphic, series, details.
    auto* step1 = new QWidget(FPages);
    auto* grid = new QGridLayout(step1);
    grid->addWidget(new QLabel(WithColon(4359), step1), 0, 0);
    grid->addWidget(new QLabel(WithColon(10166), step1), 0, 1);
    ListBox_Graphics = new QListWidget(step1);
    ListBox_Graphics->setObjectName(QStringLiteral("ListBox_Graphics"));
    ListBox_SeriesNames = new QListWidget(step1);
    ListBox_SeriesNames->setObjectName(QStringLiteral("ListBox_SeriesNames"));
    grid->addWidget(ListBox_Graphics, 1, 0);
    grid->addWidget(ListBox_SeriesNames, 1, 1);
    auto* details = new QWidget(step1);
    auto* form = new QGridLayout(details);
    form->addWidget(new QLabel(WithColon(5757), details), 0, 0, 1, 2);
    form->addWidget(new QLabel(GetResString(8575), details), 1, 0, 1, 2);
    int row = 2;
    // The loop creates the labels and stores each through the address of its member, so
    // SelectSeries() can fill them later.
    for (auto [res, label] : {std::pair{2126, &LabProject}, std::pair{2051, &LabName},
                              std::pair{2226, &LabObject}, std::pair{3050, &LabParameter}}) {
        form->addWidget(new QLabel(WithColon(quint32(res)), details), row, 0);
        *label = new QLabel(details);
        form->addWidget(*label, row++, 1);
    }
    form->addWidget(new QLabel(GetResString(8540), details), row++, 0, 1, 2);
    FactorList = new QTreeWidget(details);
    FactorList->setObjectName(QStringLiteral("FactorList"));
    FactorList->setHeaderLabels({GetResString(2051), GetResString(2226), GetResString(3050)});
    FactorList->setRootIsDecorated(false);
    form->addWidget(FactorList, row, 0, 1, 2);
    grid->addWidget(details, 2, 0, 1, 2);
    FPages->addWidget(step1);

    // Step 2: the filters, the event list, the count.
    auto* step2 = new QWidget(FPages);
    auto* events = new QVBoxLayout(step2);
    auto* bar = new QHBoxLayout;
    auto filter = [&](const char* Name, quint32 Hint) {
        auto* b = new QToolButton(step2);
        b->setObjectName(QString::fromLatin1(Name));
        b->setCheckable(true);
        // Checked before toggled is connected: ApplyFilters() walks FEventList, which is created
        // only further down.
        b->setChecked(true);
        b->setToolTip(GetResString(Hint));
        b->setText(GetResString(Hint));
        connect(b, &QToolButton::toggled, this, [this] { ApplyFilters(); });
        bar->addWidget(b);
        return b;
    };
    SBtn_RedFlags = filter("SBtn_RedFlags", 8595);
    SBtn_Info = filter("SBtn_Info", 8596);
    SBtn_Warning = filter("SBtn_Warning", 4335);
    SBtn_Good = filter("SBtn_Good", 8599);
    bar->addStretch(1);
    events->addLayout(bar);
    FEventList = new QTreeWidget(step2);
    FEventList->setObjectName(QStringLiteral("FEventList"));
    FEventList->setHeaderLabels({QString(), GetResString(7829), QStringLiteral("SMPID"), GetResString(8590)});
    FEventList->setRootIsDecorated(false);
    FEventList->header()->resizeSection(0, 28);
    FEventList->header()->resizeSection(1, 50);
    FEventList->header()->resizeSection(2, 70);
    FEventList->header()->resizeSection(3, 300);
    events->addWidget(FEventList, 1);
    LabCount = new QLabel(step2);
    LabCount->setObjectName(QStringLiteral("LabCount"));
    events->addWidget(LabCount);
    FPages->addWidget(step2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Btn_Prev = new QPushButton(GetResString(7959), this);
    Btn_Prev->setObjectName(QStringLiteral("Btn_Prev"));
    Btn_Next = new QPushButton(GetResString(7958), this);
    Btn_Next->setObjectName(QStringLiteral("Btn_Next"));
    Btn_Cancel = new QPushButton(GetResString(1652), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    auto* helpButton = new QPushButton(GetResString(2684), this);
    for (QPushButton* b : {Btn_Prev, Btn_Next, Btn_Cancel, helpButton})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // currentRowChanged also reports moves by keyboard, and -1 when no row is left, so both
    // handlers must accept a negative row.
    connect(ListBox_Graphics, &QListWidget::currentRowChanged, this,
            [this](int Row) { Guarded([&] { ListBox_GraphicsClick(Row); }); });
    connect(ListBox_SeriesNames, &QListWidget::currentRowChanged, this,
            [this](int Row) { Guarded([&] { ListBox_SeriesNamesClick(Row); }); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Guarded([&] { Btn_NextClick(); }); });
    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_PrevClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(700, 520);
    // Last, because it uses the pages and the buttons created above.
    ShowStep(cs_Step1);
}

TMethCheckImportValues::~TMethCheckImportValues() = default;

// Accepts a measuring point or an object as node and returns false when the window must not be
// used. On success FAllInvIDs holds the measuring points whose records may be changed;
// SelectSeries() compares the series with it.
bool TMethCheckImportValues::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    auto* point = dynamic_cast<TYOMDB_MesPoint*>(node);
    auto* object = dynamic_cast<TYOMDB_Object*>(node);
    FDatabase = node ? node->GetDatabase() : nullptr;
    if ((!point && !object) || !FDatabase) return false;
    // The method writes records: a database that may not be written refuses.
    if (FDatabase->INFO_StateIsReadOnly() || FDatabase->INFO_StateQueriesOnly()) {
        ShowMessageDlg(GetResString(2612), GetResString(8566), mtInformation);
        return false;
    }
    FProjectID = node->PRJ_ID();
    FINVID = point ? point->INV_ID() : node->ObjectINVID();
    FAllInvIDs.clear();
    // A point stands for itself. For an object the points of all its types are collected, each ID
    // once even if several types list it.
    if (point) {
        FAllInvIDs << point->INV_ID();
    } else {
        QuarvoPtr<TYClass_DataEditNodeInfo> info = TY_Quarvo::CreateRoot<TYClass_DataEditNodeInfo>();
        node->DataEdit_GetNodeInfo(info.get(), 1);
        for (int i = 0; i < info->NodeInvTypes()->Count(); ++i) {
            const TYClass_MESEditInvType* type = info->NodeInvTypes()->Entry(i);
            if (!type) continue;
            QStringList ids, names;
            TY_Quarvo* selectors = nullptr;
            node->MESEdit_GetInvIDList(type->InvTypeDesc(), ids, names, selectors);
            for (const QString& id : ids)
                if (!FAllInvIDs.contains(id)) FAllInvIDs << id;
        }
    }
    ListBox_Graphics->clear();
    // Without graphics the list stays empty, no series can be chosen and Next remains disabled.
    if (IQuarvoCheckGraphics* graphics = QuarvoCheckGraphics())
        ListBox_Graphics->addItems(graphics->GraphicNames(*FDatabase, FProjectID, FINVID));
    UpdateNext();
    return true;
}

// Keeps the first text it is given as an ini text; later calls and parameters of another class are
// ignored.
void TMethCheckImportValues::AssignStartParams(TY_Quarvo* Params)
{
    if (FCOMParams) return;
    const auto* text = QuarvoCast<TYClass_String>(Params);
    if (!text) return;
    FCOMParams = std::make_unique<TExtMemIniFile>();
    FCOMParams->SetStringsFromString(text->GetStringValue());
}

// The run without a user: picks graphic and series by name, calculates, writes and asks for the
// closing. Each failure throws before WriteTodoList(), so nothing has been written then.
void TMethCheckImportValues::InitAfterShow()
{
    if (!InCOMMode()) return;
    const QString layout =
        FCOMParams->ReadString(QStringLiteral("Regression"), QStringLiteral("LAYOUT"), QString());
    const QString series =
        FCOMParams->ReadString(QStringLiteral("Regression"), QStringLiteral("SeriesName"), QString());
    // MatchFixedString compares the whole text without regard to case. With equal names the first
    // row is taken.
    const QList<QListWidgetItem*> graphics = ListBox_Graphics->findItems(layout, Qt::MatchFixedString);
    if (layout.isEmpty() || graphics.isEmpty()) {
        // Code 4 stands for a graphic or series name that is empty or not in its list;
        // SelectSeries() sets 5 when the series itself cannot be used. It is set before the throw,
        // which ends the method.
        COMErrorCode = 4;
        throw EQuarvoError::CreateResFmt(10167, {layout});
    }
    SelectGraphic(ListBox_Graphics->row(graphics.first()), true);
    const QList<QListWidgetItem*> found = ListBox_SeriesNames->findItems(series, Qt::MatchFixedString);
    if (series.isEmpty() || found.isEmpty()) {
        COMErrorCode = 4;
        throw EQuarvoError::CreateResFmt(10168, {series});
    }
    SelectSeries(ListBox_SeriesNames->row(found.first()), true);
    RunCalculation();
    WriteTodoList();
    // setResult() only notes the result and does not close the dialog. The closing is asked for by
    // the message posted next.
    setResult(QDialog::Accepted);
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
}

// The records were already written before the dialog was accepted, so nothing is left to do but
// give the focus back to the tree.
void TMethCheckImportValues::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
}

void TMethCheckImportValues::ShowStep(TCheckStep Step)
{
    FActiveDialogStep = Step;
    FPages->setCurrentIndex(Step == cs_Step1 ? 0 : 1);
    Btn_Prev->setEnabled(Step == cs_Step2);
    UpdateNext();
}

// In step 1 Next needs a series whose measuring point belongs to the node; in step 2 it starts the
// writing and is enabled.
void TMethCheckImportValues::UpdateNext()
{
    Btn_Next->setEnabled(FActiveDialogStep == cs_Step2 || FLinkedObjOK);
}

void TMethCheckImportValues::ListBox_GraphicsClick(int Row)
{
    SelectGraphic(Row, false);
}

// Loads the graphic of the row and lists its series. The state of the former graphic is dropped
// first, so a failed load leaves no series and no valid link behind.
void TMethCheckImportValues::SelectGraphic(int Row, bool Unattended)
{
    Q_UNUSED(Unattended);
    // The row counts as done only if its graphic was loaded; after a failed load the same row is
    // tried again.
    if (Row == FLastGraphicRow && FGraphic) return;
    {
        // Clearing would report a change of row and run SelectSeries() in the middle of this
        // change.
        const QSignalBlocker blocker(ListBox_SeriesNames);
        ListBox_SeriesNames->clear();
    }
    FGraphic.reset();
    FLinkedObjOK = false;
    FLastGraphicRow = Row;
    if (Row >= 0 && QuarvoCheckGraphics() && FDatabase) {
        FGraphic = QuarvoCheckGraphics()->LoadGraphic(*FDatabase, FProjectID, FINVID,
                                                      ListBox_Graphics->item(Row)->text(), YOMClass());
        if (FGraphic) {
            const QSignalBlocker blocker(ListBox_SeriesNames);
            ListBox_SeriesNames->addItems(FGraphic->SeriesNames());
        }
    }
    // Needed when the row comes from InitAfterShow() and not from a click. The blocker keeps the
    // list from calling this method again.
    if (ListBox_Graphics->currentRow() != Row) {
        const QSignalBlocker blocker(ListBox_Graphics);
        ListBox_Graphics->setCurrentRow(Row);
    }
    UpdateNext();
}

void TMethCheckImportValues::ListBox_SeriesNamesClick(int Row)
{
    SelectSeries(Row, false);
}

void TMethCheckImportValues::SelectSeries(int Row, bool Unattended)
{
    // Reset first, so every early return or exception below leaves the link invalid.
    FLinkedObjOK = false;
    FactorList->clear();
    for (QLabel* l : {LabProject, LabName, LabObject, LabParameter})
        l->clear();
    if (!FGraphic || Row < 0) {
        UpdateNext();
        return;
    }
    if (ListBox_SeriesNames->currentRow() != Row) {
        const QSignalBlocker blocker(ListBox_SeriesNames);
        ListBox_SeriesNames->setCurrentRow(Row);
    }
    TCheckSourceInfo master;
    QList<TCheckSourceInfo> factors;
    // Next is updated before the throw, because the call at the end is then not reached.
    if (!FGraphic->SelectSeries(Row, master, factors)) {
        if (Unattended) COMErrorCode = 5;
        UpdateNext();
        throw EQuarvoError::CreateRes(8568);
    }
    if (!master.Found) {
        ShowMessageDlg(master.Problem, GetResString(3189), mtError);
    } else {
        // Both values come from the master's parameter text. OnCheckEvent() uses the first to find
        // the checked data type and the second to fill new event records.
        FEventDataTypeDesc = CheckParameterDataType(master.ParameterText);
        FEventParam = CheckParameterName(master.ParameterText);
        FMasterINVID = master.INVID;
        // A graphic can refer to a measuring point elsewhere. Its records must not be changed from
        // this node, so the series is shown but cannot be calculated.
        FLinkedObjOK = FAllInvIDs.contains(master.INVID);
        if (!FLinkedObjOK) {
            // Without a user a message would wait for an answer, so the refusal becomes an error
            // code and an exception.
            if (Unattended) {
                COMErrorCode = 5;
                throw EQuarvoError::CreateRes(8597);
            }
            ShowMessageDlg(GetResString(8597), GetResString(3189), mtInformation);
        }
        LabProject->setText(master.ProjectID);
        LabName->setText(master.Name);
        LabObject->setText(master.ObjectName);
        LabParameter->setText(CheckParameterName(master.ParameterText));
    }
    for (const TCheckSourceInfo& f : factors) {
        auto* item = new QTreeWidgetItem(FactorList);
        item->setText(0, f.Name);
        // A factor whose source was not found stays in the list, with a substitute text for object
        // and parameter.
        item->setText(1, f.Found ? f.ObjectName : GetResString(2893));
        item->setText(2, f.Found ? CheckParameterName(f.ParameterText) : GetResString(2893));
    }
    UpdateNext();
}

// Step 1 calculates and lets RunCalculation() turn the page. Step 2 writes, but only after a Yes;
// No is the default button, so a hasty Enter changes nothing.
void TMethCheckImportValues::Btn_NextClick()
{
    if (FActiveDialogStep == cs_Step1) {
        RunCalculation();
        return;
    }
    if (AskMessageDlg(GetResString(8534), GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    WriteTodoList();
    ShowMessageDlg(GetResString(1043), GetResString(3189), mtInformation);
    accept();
}

// The pending records are kept, but they cannot be written from step 1: the next calculation
// starts by clearing them.
void TMethCheckImportValues::Btn_PrevClick()
{
    ShowStep(cs_Step1);
}

// Starts each run from nothing. The loaded records are dropped as well, so a second run sees what
// the database holds by then and the events are not added to those of the run before.
void TMethCheckImportValues::RunCalculation()
{
    if (!FGraphic || !FDatabase) return;
    FTodoList.clear();
    FLoaded.clear();
    FLoads = 0;
    FEventNumber = 0;
    FEventList->clear();
    Btn_Next->setEnabled(false);
    // The selection again: the series is hooked afresh for this run.
    SelectSeries(ListBox_SeriesNames->currentRow(), InCOMMode());
    // The new selection may have failed; the window then stays in step 1 with an empty to-do list.
    if (!FLinkedObjOK) return;
    TCheckEventSinks sinks;
    // Only this sink leads to record changes; the other two just add rows to the list.
    sinks.OnCheck = [this](const TCheckEvent& E) { OnCheckEvent(E); };
    sinks.OnMerged = [this](qint64 RecordID, const QString& Series, qint32 Count, double Mean) {
        AddEventRow(CheckImageInfo, RecordID,
                    GetResStringFmt(8560, {QString::number(Mean, 'g', 12), QString::number(Count), Series}));
    };
    sinks.OnMissing = [this](qint64 RecordID, const QString& Parameter) {
        AddEventRow(CheckImageWarning, RecordID, GetResStringFmt(8592, {Parameter}));
    };
    FGraphic->Calculate(sinks);
    // Counted after the calculation, which fills the list. It is the number of records and not of
    // events: two events on one sample of the checked type give one record.
    LabCount->setText(WithColon(10198) + QLatin1Char(' ') + QString::number(TodoRecordCount()));
    ShowStep(cs_Step2);
    // New rows are added visible, so filters switched off earlier must be applied again.
    ApplyFilters();
}

// Loads the records of a data type at one measuring point on first use and takes them from FLoaded
// afterwards, which matters as this is called for each event. The table belongs to the holder in
// FLoaded and is valid until the next run clears it.
TYClass_Table* TMethCheckImportValues::Records(const TYClass_MeasurementDataType& Type, const QString& INVID)
{
    // The descriptor is put in upper case because descriptors are compared without case elsewhere;
    // two spellings would load the same records twice.
    const auto key = std::make_pair(Type.Descriptor().toUpper(), INVID);
    auto it = FLoaded.find(key);
    if (it == FLoaded.end()) {
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(Type, true);
        holder->LoadDataType(*FDatabase, Type, QString(), nullptr, nullptr, 0, INVID);
        ++FLoads;
        it = FLoaded.emplace(key, std::move(holder)).first;
    }
    return it->second->LoadedDataTypeTable();
}

// Gives the table of pending records for a data type and creates it on first use. It is
// initialized but not loaded, so it holds nothing but records to be written.
TYClass_Table* TMethCheckImportValues::TodoTable(const TYClass_MeasurementDataType& Type)
{
    for (auto& [desc, holder] : FTodoList)
        if (desc.compare(Type.Descriptor(), Qt::CaseInsensitive) == 0) return holder->LoadedDataTypeTable();
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(Type, true);
    FTodoList.emplace_back(Type.Descriptor(), std::move(holder));
    return FTodoList.back().second->LoadedDataTypeTable();
}

// Turns one check event into a pending record and a row of the list. If the event's type is the
// checked type, the sample's own record is changed; otherwise a separate record of the event's
// type is made that points to the sample. An event whose type is unknown is passed over without a
// row.
void TMethCheckImportValues::OnCheckEvent(const TCheckEvent& Event)
{
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    TYClass_MeasurementDataType* eventType =
        description ? description->DATATYPE_ROOT_FindDataType(Event.DataTypeDesc) : nullptr;
    if (!eventType) return;
    TYClass_MeasurementDataType* checked = description->DATATYPE_COMPLEX_FindDataType(FEventDataTypeDesc);
    if (!checked) return;
    // The checked records of the master's measuring point, loaded once a run.
    const TYClass_Table* loaded = Records(*checked, FMasterINVID);
    // All records are counted instead of stopping at the first match: none or several mean that
    // the sample cannot be told for certain, and the calculation ends with an error.
    TYClass_Record* source = nullptr;
    int matches = 0;
    for (int i = 0; i < loaded->GetRecordCount(); ++i)
        if (TYClass_Record* r = loaded->GetRecord(i);
            r && r->GetValue(mrf_SMPID).toLongLong() == Event.RecordID) {
            source = r;
            ++matches;
        }
    if (matches != 1) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/161012"));
    if (eventType->Descriptor().compare(checked->Descriptor(), Qt::CaseInsensitive) == 0) {
        // One to-do record per sample: the settings of all its events merged
        // in event order, so no later copy undoes an earlier setting.
        TYClass_Table* todo = TodoTable(*checked);
        TYClass_Record* target = RecordOfSample(*todo, Event.RecordID);
        if (!target) {
            target = todo->AppendRecord();
            // The copy carries all other fields of the stored record along, so the later update
            // has the complete record and not just the settings.
            target->AssignValues(source);
        }
        ApplySettings(*todo, *target, Event.Settings);
        target->SetRecordState(trst_update);
    } else {
        // The new record belongs to the measuring point of the checked sample.
        const QString invid = source->GetValue(mrf_INVID);
        const TYClass_Table* existing = Records(*eventType, invid);
        const int recordField = existing->FindFieldIndex(CheckEventRecordField);
        // Looks for a stored record that already says the same about this sample, so repeated runs
        // do not pile up equal records. All settings must agree, without regard to case: with A=1
        // and B=2, a stored A=1 and B=3 does not count. An event without settings is known as soon
        // as any record refers to the sample.
        bool known = false;
        for (int i = 0; !known && recordField >= 0 && i < existing->GetRecordCount(); ++i) {
            const TYClass_Record* r = existing->GetRecord(i);
            if (!r || r->GetValue(recordField).toLongLong() != Event.RecordID) continue;
            bool same = true;
            for (const auto& [field, value] : Event.Settings) {
                const int index = existing->FindFieldIndex(field);
                same = same && index >= 0 && r->GetValue(index).compare(value, Qt::CaseInsensitive) == 0;
            }
            known = same;
        }
        if (!known) {
            TYClass_Table* todo = TodoTable(*eventType);
            const int todoRecord = todo->FindFieldIndex(CheckEventRecordField);
            // Several events on one sample share one new record in this run; where they set the
            // same field, the later one wins.
            TYClass_Record* target =
                todoRecord >= 0 ? RecordOfSample(*todo, Event.RecordID, todoRecord) : nullptr;
            if (!target) {
                target = todo->AppendRecord();
                // The new record is dated with the present moment; the sample's own time goes to
                // ALARMDATE below, if the type has that field.
                target->SetValueDate(mrf_SMPDATE, NowDays());
                target->SetValue(mrf_INVID, invid);
                target->SetValue(mrf_INVTYPE, TQuarvoInvid::InvTypeOf(invid));
                // The link fields are looked up by name and filled only where the event's type has
                // them.
                if (const int f = todo->FindFieldIndex(CheckEventDataTypeField); f >= 0)
                    target->SetValue(f, checked->Descriptor());
                if (const int f = todo->FindFieldIndex(CheckEventParamField); f >= 0)
                    target->SetValue(f, FEventParam);
                if (todoRecord >= 0) target->SetValue(todoRecord, QString::number(Event.RecordID));
                if (const int f = todo->FindFieldIndex(QStringLiteral("ALARMDATE")); f >= 0)
                    target->SetValueDate(f, SampleDateTime(*source));
            }
            // Also done for a record found in the list, which would otherwise keep the settings of
            // the earlier event alone.
            ApplySettings(*todo, *target, Event.Settings);
        }
    }
    // The row is added even when the record was already known, so the list can have more events
    // than there are records to write.
    QStringList settings;
    for (const auto& [field, value] : Event.Settings)
        settings << field + QLatin1Char('=') + value;
    AddEventRow(Event.CheckState == 2 ? CheckImageGood : CheckImageAlarm, Event.RecordID,
                GetResStringFmt(10194, {settings.join(QLatin1Char(','))}));
}

// Adds a row and numbers it. RunCalculation() resets the counter, so each run starts at 1, and a
// number stays with its row when filters hide others.
void TMethCheckImportValues::AddEventRow(qint32 Image, qint64 RecordID, const QString& Text)
{
    auto* item = new QTreeWidgetItem(FEventList);
    item->setData(0, kImageRole, Image);
    // Any image other than the three named ones gets the apply icon, which is how good results are
    // shown.
    const QStyle::StandardPixmap icon = Image == CheckImageAlarm     ? QStyle::SP_MessageBoxCritical
                                        : Image == CheckImageWarning ? QStyle::SP_MessageBoxWarning
                                        : Image == CheckImageInfo    ? QStyle::SP_MessageBoxInformation
                                                                     : QStyle::SP_DialogApplyButton;
    item->setIcon(0, style()->standardIcon(icon));
    item->setText(1, QString::number(++FEventNumber));
    item->setText(2, QString::number(RecordID));
    item->setText(3, Text);
}

// Hides rows but does not touch FTodoList: the changes of a hidden event are still written. A row
// with an image that has no button would stay hidden.
void TMethCheckImportValues::ApplyFilters()
{
    for (int i = 0; i < FEventList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FEventList->topLevelItem(i);
        const qint32 image = item->data(0, kImageRole).toInt();
        const bool shown = (image == CheckImageAlarm && SBtn_RedFlags->isChecked()) ||
                           (image == CheckImageInfo && SBtn_Info->isChecked()) ||
                           (image == CheckImageWarning && SBtn_Warning->isChecked()) ||
                           (image == CheckImageGood && SBtn_Good->isChecked());
        item->setHidden(!shown);
    }
}

int TMethCheckImportValues::TodoRecordCount() const
{
    int count = 0;
    for (const auto& [desc, holder] : FTodoList)
        count += holder->LoadedDataTypeTable()->GetRecordCount();
    return count;
}

// Writes the pending records type by type. Records of the checked type exist already, so they are
// updated under their SMPID; records of another type are inserted and get a new one.
// FEventDataTypeDesc must still be that of the calculation, which holds because step 2 is reached
// only through RunCalculation().
void TMethCheckImportValues::WriteTodoList()
{
    if (!FDatabase) return;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    if (!description) return;
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    for (const auto& [desc, holder] : FTodoList) {
        TYClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(desc);
        // A type that the description no longer finds is skipped with its records.
        if (!type) continue;
        const bool checked = desc.compare(FEventDataTypeDesc, Qt::CaseInsensitive) == 0;
        TYClass_Table* table = holder->LoadedDataTypeTable();
        for (int i = 0; i < table->GetRecordCount(); ++i)
            if (TYClass_Record* record = table->GetRecord(i))
                writer->MesRecordAction(*FDatabase, *type, *record, checked ? tecmd_update : tecmd_insert,
                                        checked ? MESSaveOption(msop_KeepSMPID) |
                                                      MESSaveOption(msop_WithOutMESREGUpdate)
                                                : MESSaveOption(msop_NewSMPID));
    }
}

void RegisterQuarvoCheckImportValuesCommand()
{
    // The graphics are installed before the window is registered, so a window opened by the
    // command finds them.
    InstallQuarvoCheckGraphics();
    RegisterQuarvoMethodForm(CWT_CheckImportValues,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMethCheckImportValues>(Parent);
                             });
}

void UnregisterQuarvoCheckImportValuesCommand()
{
    // A null factory takes the window out of the command; the installed graphics are not touched
    // here.
    RegisterQuarvoMethodForm(CWT_CheckImportValues, nullptr);
}
