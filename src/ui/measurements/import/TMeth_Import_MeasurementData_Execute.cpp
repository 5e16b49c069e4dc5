// The import page of the wizard: the preview of every source row and cell
// as the job would import it, its filter and legend, the record and field
// options that rebuild it, the counts, the protocol preview, the import
// itself and its protocol.
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/measurements/import/TMesImportValidationFrame.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The state columns the filters select on: in the view, never shown.
const char* const StateColumns[] = {"MIMPRECWRISTATE", "MIMPRECVALSTATE", "MIMPRECUPDSTATE"};

// The system gray marker stands for no RGB value, so it is tested first and resolved through the
// palette's disabled text colour, which follows the user's theme. Other values keep their low 24
// bits, read as red, green, blue from the high byte down: 0xFFFFFF gives white. fromRgb ignores
// the alpha byte, so the result is opaque.
QColor ColorOf(TYMesImportColor AColor, const QPalette& APalette)
{
    if (AColor == YMesImportSystemGrayText) return APalette.color(QPalette::Disabled, QPalette::Text);
    return QColor::fromRgb(QRgb(AColor & 0xFFFFFF));
}

// Adds one colour square with its caption and returns the caption label, so that a caller can
// change its text later, as UpdateLegend does.
QLabel* LegendLine(QWidget* AParent, QGridLayout* AGrid, int ARow, quint16 AText, const QColor& ABackground,
                   const QColor& ATextColor)
{
    auto* square = new QLabel(AParent);
    square->setFixedSize(16, 16);
    square->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray").arg(ABackground.name()));
    auto* text = new QLabel(GetResString(AText), AParent);
    Q_UNUSED(ATextColor);
    // Two legend entries share a grid row, each taking two columns. ARow 3 gives grid row 1 with
    // the square in column 2 and the text in column 3; ARow 4 starts grid row 2 at column 0.
    AGrid->addWidget(square, ARow / 2, (ARow % 2) * 2);
    AGrid->addWidget(text, ARow / 2, (ARow % 2) * 2 + 1);
    return text;
}

// The fields the preview never shows.
bool HiddenPreviewField(const QString& AName)
{
    // The comparison takes whole names without regard to case, so PARSMPID needs its own entry
    // next to SMPID. INVID is not in the list, so the object column stays visible.
    static const QStringList hidden{QStringLiteral("PRJ_ID"),   QStringLiteral("LOCID"),
                                    QStringLiteral("RECID"),    QStringLiteral("INVIDMI"),
                                    QStringLiteral("INVTYPE"),  QStringLiteral("SMPID"),
                                    QStringLiteral("PARSMPID"), QStringLiteral("QUARVOGUID")};
    return hidden.contains(AName, Qt::CaseInsensitive);
}

}  // namespace

// Only creates and connects the controls. Their values come later from the job's options through
// EnterExecutePage and ReloadExecuteControls, so nothing here may rely on FMesImport.
void TMeth_Import_MeasurementData::BuildExecutePage(QWidget* APage)
{
    auto* layout = new QVBoxLayout(APage);
    auto* title = new QHBoxLayout;
    layout->addLayout(title);
    title->addWidget(new QLabel(GetResString(8923) + QLatin1Char(':'), APage));
    CBPreviewFilter = new QComboBox(APage);
    CBPreviewFilter->setObjectName(QStringLiteral("CBPreviewFilter"));
    // The entries go in with the order of YMesImportRecStateFilters because ApplyPreviewFilter
    // uses the combo index directly as the index into that table. Sorting the combo or inserting
    // an extra entry would select the wrong filter.
    for (const TYMesImportRecStateFilter& filter : YMesImportRecStateFilters)
        CBPreviewFilter->addItem(GetResString(filter.LongText));
    title->addWidget(CBPreviewFilter);
    CBShowLegend = new QCheckBox(GetResString(4879), APage);
    CBShowLegend->setObjectName(QStringLiteral("CBShowLegend"));
    title->addWidget(CBShowLegend);
    CBShowAllParams = new QCheckBox(GetResString(8984), APage);
    CBShowAllParams->setObjectName(QStringLiteral("CBShowAllParams"));
    title->addWidget(CBShowAllParams);
    title->addStretch(1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    // The preview area: the grid (or, after an import, the protocol).
    auto* area = new QWidget(APage);
    // ProtocolShown and Execute_ShowProtocolPage get this layout back by a static_cast of the
    // parent widget's layout. It must therefore stay a QStackedLayout, and both pages must stay
    // direct children of this area.
    auto* stack = new QStackedLayout(area);
    FPreviewArea = new QWidget(area);
    auto* previewLayout = new QVBoxLayout(FPreviewArea);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    LBPreviewBuild = new QLabel(GetResString(8919), FPreviewArea);
    LBPreviewBuild->setObjectName(QStringLiteral("LBPreviewBuild"));
    QFont bold = LBPreviewBuild->font();
    bold.setBold(true);
    LBPreviewBuild->setFont(bold);
    LBPreviewBuild->setAlignment(Qt::AlignCenter);
    // The banner and its cancel button are visible only while BuildPreview runs; it shows them at
    // the start and hides them on both ways out.
    LBPreviewBuild->hide();
    BTCancelPreview = new QPushButton(GetResString(1652), FPreviewArea);
    BTCancelPreview->setObjectName(QStringLiteral("BTCancelPreview"));
    BTCancelPreview->hide();
    previewLayout->addWidget(LBPreviewBuild);
    previewLayout->addWidget(BTCancelPreview, 0, Qt::AlignHCenter);
    // The grid is deleted and created again for each build, so this lasting host keeps its place
    // between the banner and the legend. BuildPreviewGrid adds the new grid to the host's layout,
    // which therefore has to exist.
    FPreviewGridHost = new QWidget(FPreviewArea);
    FPreviewGridHost->setObjectName(QStringLiteral("PN_Preview"));
    auto* hostLayout = new QVBoxLayout(FPreviewGridHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(FPreviewGridHost, 1);
    LegendPanel = new QFrame(FPreviewArea);
    LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
    auto* legend = new QGridLayout(LegendPanel);
    // These colours are written out here, while the cells get theirs from
    // Execute_OnCellDrawOptions and GetCellDrawInfo. A colour changed on one side has to be
    // changed on the other, or the legend no longer explains the grid; 192, 80, 77, for example,
    // is also the background of rows that are not plausible.
    LegendLine(LegendPanel, legend, 0, 8910, Qt::white, Qt::black);
    LegendLine(LegendPanel, legend, 1, 8911, QColor(215, 228, 188), Qt::black);
    LegendLine(LegendPanel, legend, 2, 8912, QColor(166, 194, 107), Qt::black);
    // This caption is kept because the line serves two update types, and UpdateLegend switches its
    // text.
    LBLegendUpdate = LegendLine(LegendPanel, legend, 3, 8913, QColor(178, 161, 199), Qt::black);
    LBLegendUpdate->setObjectName(QStringLiteral("LBLegendUpdate"));
    LegendLine(LegendPanel, legend, 4, 8916, QColor(192, 80, 77), Qt::white);
    LegendLine(LegendPanel, legend, 5, 8917, QColor(217, 151, 149), Qt::white);
    LegendLine(LegendPanel, legend, 6, 8933, QColor(149, 179, 215), Qt::black);
    previewLayout->addWidget(LegendPanel);
    stack->addWidget(FPreviewArea);
    FProtocolArea = new QWidget(area);
    auto* protocolLayout = new QVBoxLayout(FProtocolArea);
    protocolLayout->addWidget(new QLabel(GetResString(6634) + QLatin1Char(':'), FProtocolArea));
    MemoProtocol = new QPlainTextEdit(FProtocolArea);
    MemoProtocol->setObjectName(QStringLiteral("MemoProtocol"));
    MemoProtocol->setReadOnly(true);
    protocolLayout->addWidget(MemoProtocol, 1);
    BTSaveProtocol = new QPushButton(GetResString(8956), FProtocolArea);
    BTSaveProtocol->setObjectName(QStringLiteral("BTSaveProtocol"));
    protocolLayout->addWidget(BTSaveProtocol, 0, Qt::AlignLeft);
    stack->addWidget(FProtocolArea);
    body->addWidget(area, 1);

    // The options and the execution.
    auto* side = new QVBoxLayout;
    body->addLayout(side);
    auto* records = new QGroupBox(GetResString(8903), APage);
    records->setObjectName(QStringLiteral("GBRecordOptions"));
    auto* recordLayout = new QGridLayout(records);
    CBAddRecords = new QCheckBox(GetResString(8898), records);
    CBAddRecords->setObjectName(QStringLiteral("CBAddRecords"));
    CBUpdateRecords = new QCheckBox(GetResString(8899), records);
    CBUpdateRecords->setObjectName(QStringLiteral("CBUpdateRecords"));
    LBSearchField = new QLabel(GetResString(1693) + QLatin1Char(':'), records);
    CBSearchField = new QComboBox(records);
    CBSearchField->setObjectName(QStringLiteral("CBSearchField"));
    // The position carries the meaning: index 0 is the search by ymirsb_SmpDate and index 1 the
    // search by ymirsb_SmpName. ReloadExecuteControls and Execute_SearchFieldChange both depend on
    // this order.
    CBSearchField->addItem(GetResString(1944) + QLatin1Char('/') + GetResString(1945));
    CBSearchField->addItem(GetResString(1943));
    // The three radio buttons exclude each other only because they share the group box as parent;
    // moving one to another parent would allow two update types to be checked at once.
    RBUpdateFull = new QRadioButton(GetResString(8900), records);
    RBUpdateFull->setObjectName(QStringLiteral("RBUpdateFull"));
    RBUpdatePart = new QRadioButton(GetResString(8901), records);
    RBUpdatePart->setObjectName(QStringLiteral("RBUpdatePart"));
    RBIgnore = new QRadioButton(GetResString(8902), records);
    RBIgnore->setObjectName(QStringLiteral("RBIgnore"));
    SB_Work_RecordOptions = new QToolButton(records);
    SB_Work_RecordOptions->setObjectName(QStringLiteral("SB_Work_RecordOptions"));
    SB_Work_RecordOptions->setText(QStringLiteral("..."));
    SB_Work_RecordOptions->setToolTip(GetResString(3230));
    recordLayout->addWidget(CBAddRecords, 0, 0, 1, 2);
    recordLayout->addWidget(SB_Work_RecordOptions, 0, 2);
    recordLayout->addWidget(CBUpdateRecords, 1, 0, 1, 3);
    recordLayout->addWidget(LBSearchField, 2, 0);
    recordLayout->addWidget(CBSearchField, 2, 1, 1, 2);
    recordLayout->addWidget(RBUpdateFull, 3, 0, 1, 3);
    recordLayout->addWidget(RBUpdatePart, 4, 0, 1, 3);
    recordLayout->addWidget(RBIgnore, 5, 0, 1, 3);
    side->addWidget(records);
    auto* fields = new QGroupBox(GetResString(3675), APage);
    fields->setObjectName(QStringLiteral("GBFieldOptions"));
    auto* fieldLayout = new QVBoxLayout(fields);
    FOptionsValidationFrame = new TMesImportValidationFrame(fields);
    fieldLayout->addWidget(FOptionsValidationFrame);
    side->addWidget(fields);
    auto* summary = new QGroupBox(GetResString(4899) + QLatin1Char('/') + GetResString(5963), APage);
    auto* summaryLayout = new QVBoxLayout(summary);
    // The labels stay empty until a build has finished; BuildPreview then writes caption and
    // number into them.
    auto count = [&](const char* AName) {
        auto* l = new QLabel(summary);
        l->setObjectName(QString::fromLatin1(AName));
        summaryLayout->addWidget(l);
        return l;
    };
    LBCNew = count("LBCNew");
    LBCUpdate = count("LBCUpdate");
    LBCKeep = count("LBCKeep");
    LBCNoImport = count("LBCNoImport");
    CBOptionsDetailProtocol = new QCheckBox(GetResString(6196), summary);
    CBOptionsDetailProtocol->setObjectName(QStringLiteral("CBOptionsDetailProtocol"));
    summaryLayout->addWidget(CBOptionsDetailProtocol);
    BTProtokoll = new QPushButton(GetResString(8946), summary);
    BTProtokoll->setObjectName(QStringLiteral("BTProtokoll"));
    BTExecuteNow = new QPushButton(GetResString(8930), summary);
    BTExecuteNow->setObjectName(QStringLiteral("BTExecuteNow"));
    summaryLayout->addWidget(BTProtokoll);
    summaryLayout->addWidget(BTExecuteNow);
    side->addWidget(summary);
    side->addStretch(1);
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter pressed in
    // another control could press one of these, even the one that starts the import.
    for (QPushButton* b : {BTCancelPreview, BTSaveProtocol, BTProtokoll, BTExecuteNow})
        b->setAutoDefault(false);

    // The signals activated and clicked come from user actions, not from setCurrentIndex or
    // setChecked. Loading the controls from the options therefore starts no rebuild; with toggled
    // or currentIndexChanged each loaded value would call a handler.
    connect(CBPreviewFilter, &QComboBox::activated, this, [this] { Execute_CBPreviewFilterChange(); });
    connect(CBShowLegend, &QCheckBox::clicked, this, [this] { Execute_ShowLegendClick(); });
    connect(CBShowAllParams, &QCheckBox::clicked, this, [this] { Execute_ShowAllParamsClick(); });
    connect(CBAddRecords, &QCheckBox::clicked, this, [this] { Execute_AddRecordsClick(); });
    connect(CBUpdateRecords, &QCheckBox::clicked, this, [this] { Execute_UpdateRecordsClick(); });
    connect(CBSearchField, &QComboBox::activated, this, [this] { Execute_SearchFieldChange(); });
    for (QRadioButton* r : {RBUpdateFull, RBUpdatePart, RBIgnore})
        connect(r, &QRadioButton::clicked, this, [this] { Execute_UpdateTypeClick(); });
    connect(CBOptionsDetailProtocol, &QCheckBox::clicked, this, [this] { Execute_DetailProtocolClick(); });
    connect(SB_Work_RecordOptions, &QToolButton::clicked, this, [this] { SB_Work_RecordOptionsClick(); });
    connect(BTProtokoll, &QPushButton::clicked, this, [this] { Execute_ProtocolClick(); });
    connect(BTExecuteNow, &QPushButton::clicked, this, [this] { Execute_ExecuteNowClick(); });
    connect(BTSaveProtocol, &QPushButton::clicked, this, [this] { Execute_SaveProtocolClick(); });
    connect(BTCancelPreview, &QPushButton::clicked, this, [this] { BTCancelPreviewClick(); });
}

// Adapts the page to the import mode, forces the record options that the general-data modes
// require, and ends with a fresh preview. FMesImport must be set before this is called.
void TMeth_Import_MeasurementData::EnterExecutePage()
{
    const bool measurement = !GeneralDataMode();
    // The frame's parent is the field options group box, so the box disappears together with its
    // title instead of leaving an empty border.
    FOptionsValidationFrame->parentWidget()->setVisible(measurement);
    CBShowAllParams->setVisible(measurement);
    LBSearchField->setVisible(measurement);
    CBSearchField->setVisible(measurement);
    RBIgnore->setVisible(measurement);
    CBOptionsDetailProtocol->setVisible(FMesImport->ImportMode != YMesImportMesData_Samples);
    TYClass_YMesImportOptionsRecords* records = FMesImport->Options()->Records();
    // New objects can only be added and an object update can only update, so the pair is set on
    // each entry, whatever the options held before. UpdateExecuteControls keeps both check boxes
    // disabled in these modes, so the user cannot undo it there.
    if (FMesImport->ImportMode == YMesImportGenData_NewObjects) {
        records->SetAddRecords(true);
        records->SetUpdateRecords(false);
    } else if (FMesImport->ImportMode == YMesImportGenData_UpdateObjects) {
        records->SetAddRecords(false);
        records->SetUpdateRecords(true);
    }
    // Leaves the protocol of an earlier import before the rebuild. While the protocol page is
    // current, UpdateExecuteControls treats the page as closed and would keep the options
    // disabled.
    Execute_ShowProtocolPage(false);
    ReloadExecuteControls();
}

// Copies the job's options into the controls and then rebuilds the preview from them. It is called
// after the options were changed elsewhere, such as on entering the page or in the properties
// dialog.
void TMeth_Import_MeasurementData::ReloadExecuteControls()
{
    {
        // While FInSetup is true the option handlers return at once, so loading a control cannot
        // write back into the options or start a build. The inner block ends before BuildPreview,
        // which restores the earlier value by then, also when an exception leaves the block.
        QScopedValueRollback<bool> guard(FInSetup, true);
        const TYClass_YMesImportOptionsRecords* records = FMesImport->Options()->Records();
        CBAddRecords->setChecked(records->AddRecords());
        CBUpdateRecords->setChecked(records->UpdateRecords());
        // Any search mode other than ymirsb_SmpDate selects the second entry.
        CBSearchField->setCurrentIndex(records->SearchBy() != ymirsb_SmpDate ? 1 : 0);
        // Qt ignores setChecked(false) on the checked button of an exclusive group. Going from
        // replace to extend, the first call therefore changes nothing and the second one checks
        // RBUpdatePart, which clears RBUpdateFull.
        RBUpdateFull->setChecked(records->UpdateType() == ymirup_Replace);
        RBUpdatePart->setChecked(records->UpdateType() == ymirup_Extend);
        RBIgnore->setChecked(records->UpdateType() == ymirup_Ignore);
        FOptionsValidationFrame->SetupEdits();
    }
    BuildPreview();
    // BuildPreview returns at once when a build is already running, so the enabled states are
    // refreshed here as well.
    UpdateExecuteControls();
}

// Tells whether the protocol is the current page of the stack. isVisibleTo asks only about the
// area relative to its parent, so the answer is also right while the window itself is not shown.
// Before the page is built the result is false.
bool TMeth_Import_MeasurementData::ProtocolShown() const
{
    return FProtocolArea && FProtocolArea->isVisibleTo(FProtocolArea->parentWidget()) &&
           static_cast<QStackedLayout*>(FProtocolArea->parentWidget()->layout())->currentWidget() ==
               FProtocolArea;
}

// Derives the enabled states from the page, the mode and the options. It has to run after each
// change of one of these; BuildPreview calls it at its start, to lock the options, and again at
// its end.
void TMeth_Import_MeasurementData::UpdateExecuteControls()
{
    // With the protocol on screen or a build under way, the options and the execution are locked,
    // because they would act on a run that is finished or only half built.
    const bool open = !ProtocolShown() && !FPreviewBuilding;
    const bool measurement = !GeneralDataMode();
    const bool mode1 = FMesImport->ImportMode == YMesImportMesData_MesData;
    const bool update = FMesImport->Options()->Records()->UpdateRecords();
    CBAddRecords->setEnabled(open && measurement);
    CBUpdateRecords->setEnabled(open && mode1);
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type can be deduced. For an object update UpdateRecords is forced on, so
    // replace and extend can be chosen there although CBUpdateRecords itself is disabled.
    for (QWidget* w :
         std::initializer_list<QWidget*>{LBSearchField, CBSearchField, RBUpdateFull, RBUpdatePart, RBIgnore})
        w->setEnabled(update && open);
    // There may be no current data type; each of the three flags is then false.
    const TYClass_MeasurementDataType* type = CurrentDataType();
    FOptionsValidationFrame->SetState(!open, type && type->Option_WithDateTime(),
                                      type && type->Option_RecordChangeProtocol(),
                                      type && type->Option_WithName());
    SB_Work_RecordOptions->setEnabled(open && mode1);
    for (QWidget* w : std::initializer_list<QWidget*>{CBOptionsDetailProtocol, LBCNew, LBCUpdate, LBCKeep,
                                                      LBCNoImport, BTProtokoll, BTExecuteNow})
        w->setEnabled(open);
    UpdateLegend();
}

// Only extend has a caption of its own; replace and ignore share the other. Without updating of
// records the caption is greyed, since the preview then has no such rows to explain.
void TMeth_Import_MeasurementData::UpdateLegend()
{
    const TYClass_YMesImportOptionsRecords* records = FMesImport->Options()->Records();
    LBLegendUpdate->setText(GetResString(records->UpdateType() == ymirup_Extend ? 8914 : 8913));
    LBLegendUpdate->setEnabled(records->UpdateRecords());
}

QString TMeth_Import_MeasurementData::UpdateLegendText() const
{
    return LBLegendUpdate ? LBLegendUpdate->text() : QString();
}

// Runs the import as a trial: it drops the old grid, starts a new run, lets the job fill the run's
// ImportData, and shows that table with its counts. The import itself later relies on this run, so
// each change of a record option has to come back here.
void TMeth_Import_MeasurementData::BuildPreview()
{
    // processEvents below can deliver a click that leads back here. Such a second call is dropped,
    // not queued, because it would start a new run underneath the one being built.
    if (FPreviewBuilding) return;
    FPreviewBuilding = true;
    LBPreviewBuild->setText(GetResString(8919));
    LBPreviewBuild->show();
    BTCancelPreview->show();
    // The old grid shows the ImportData of the last run and its handlers read that run's record
    // infos, so it must be gone before NewRun. The pointer is cleared because other methods take
    // null to mean that there is no preview.
    if (FExecutePreview) {
        FExecutePreview->ReleaseViews();
        delete FExecutePreview;
        FExecutePreview = nullptr;
    }
    UpdateExecuteControls();
    // Lets the banner and the disabled controls be painted before the build occupies the thread.
    QCoreApplication::processEvents();
    // Shared by the normal and the failing way out. If FPreviewBuilding stayed true, later calls
    // would return at once and the options would stay locked.
    auto finish = [this] {
        LBPreviewBuild->setText(GetResString(8919));
        LBPreviewBuild->hide();
        BTCancelPreview->hide();
        FPreviewBuilding = false;
        UpdateExecuteControls();
    };
    try {
        // The shared progress window's cancel flag is the one the build
        // polls: its start clears what an earlier cancel left.
        TQuarvoActionScope progress(true, 8919, SourceTable() ? SourceTable()->GetRecordCount() : 0,
                                    ydaOpt_AllowCancel);
        // The order matters: CheckQueryContent reads the objects' general data once per run, so it
        // must follow NewRun and come before the build.
        FMesImport->NewRun();
        CheckQueryContent();
        if (!GeneralDataMode())
            FMesImport->BuildDataTypeImportData(FDatabase, SourceTable());
        else
            FMesImport->BuildObjectTypeImportData(FDatabase, SourceTable());
        BuildPreviewGrid();
        // These counts also decide whether Execute_ExecuteNowClick has anything to import.
        const TYMesImportRun& run = FMesImport->Run();
        LBCNew->setText(GetResString(8926) + QStringLiteral(": ") + QString::number(run.CountNewRecords));
        LBCUpdate->setText(GetResString(8927) + QStringLiteral(": ") +
                           QString::number(run.CountUpdateRecords));
        LBCKeep->setText(GetResString(8928) + QStringLiteral(": ") + QString::number(run.CountKeepRecords));
        LBCNoImport->setText(GetResString(8925) + QStringLiteral(": ") +
                             QString::number(run.CountNoImportRecords));
    } catch (...) {
        // Restores the page for any kind of exception and passes it on; the error is not handled
        // here.
        finish();
        throw;
    }
    finish();
}

// Creates the grid over the ImportData of the current run and chooses its columns. The caller must
// have deleted the previous grid, otherwise the pointer is overwritten and two grids sit in the
// host. Without ImportData no grid is made and FExecutePreview stays null.
void TMeth_Import_MeasurementData::BuildPreviewGrid()
{
    TYClass_Table* data = FMesImport->Run().ImportData.get();
    if (!data) return;
    FExecutePreview = new TQuarvoCxGrid(FPreviewGridHost);
    FExecutePreview->setObjectName(QStringLiteral("FExecutePreview"));
    FExecutePreview->WithoutCustomization();
    FExecutePreview->SetHandleExtMesValText(true);
    FPreviewGridHost->layout()->addWidget(FExecutePreview);
    // Both handlers pass on the index of the field in ImportData, not the position of the visible
    // column, so hidden or reordered columns do not shift colours and hints.
    FExecutePreview->Events.YGrid_OnCellDrawOptions =
        [this](TQuarvoCxTableView*, TYClass_Record* ARecord, TYClass_FieldDef*, int AFieldIndex, bool,
               QColor& ABackground, QColor& AText, QString&,
               QFont&) { Execute_OnCellDrawOptions(ARecord, AFieldIndex, ABackground, AText); };
    FExecutePreview->Events.YGrid_OnCellHint = [this](TQuarvoCxTableView*, TYClass_Record* ARecord,
                                                      int AFieldIndex, QString& AHint) {
        AHint = Execute_OnCellHint(ARecord, AFieldIndex);
    };
    const TYClass_FieldDefs* fields = data->FieldDefs();
    const TYClass_MeasurementDataType* type = CurrentDataType();
    // Without a data type the date column stays, while name and time are left out. A type with
    // Option_WithoutTime keeps SMPDATE and loses _SMPTIME; a type using a time stamp has no
    // separate time column either.
    const bool withName = type && !type->Option_WithoutName() && !type->INFO_IsGeotechnical();
    const bool withDate = !type || !type->Option_WithoutDateTime();
    const bool withTime =
        type && !type->Option_WithoutDateTime() && !type->Option_WithoutTime() && !type->INFO_UseTimeStamp();
    const TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    TQuarvoCxTableView* view = FExecutePreview->QuarvoRootLevelView();
    // The order of this list is the order of the columns, and it has to be complete before
    // Initialize.
    view->FieldList().clear();
    // Samples: the object and the sample's own fields first.
    if (FMesImport->ImportMode == YMesImportMesData_Samples && FMesImport->SampleTableStructure) {
        // The fields added here are not checked against HiddenPreviewField, so a supported sample
        // field is shown even if its name is in that list. The loop below passes over them, which
        // avoids a second column for the same field.
        const int object = fields->FindFieldIndex(QStringLiteral("INVID"));
        if (object >= 0) view->FieldList() << object;
        for (int i = 0; i < fields->Count(); ++i)
            if (FMesImport->SupportedSmpFields.contains(fields->GetFieldName(i), Qt::CaseInsensitive))
                view->FieldList() << i;
    }
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        if (view->FieldList().contains(i)) continue;
        // Fields whose name begins with # are left out, as are the hidden identifiers. The state
        // columns match neither rule and so reach the view, where the filter needs them.
        if (name.startsWith(QLatin1Char('#')) || HiddenPreviewField(name)) continue;
        if (name.compare(QLatin1String("SMPNAME"), Qt::CaseInsensitive) == 0 && !withName) continue;
        if (name.compare(QLatin1String("SMPDATE"), Qt::CaseInsensitive) == 0 && !withDate) continue;
        if (name.compare(QLatin1String("_SMPTIME"), Qt::CaseInsensitive) == 0 && !withTime) continue;
        // A parameter shows when a source column fills it, or when all are asked for.
        const bool parameter = type && type->MESPARAM_DATTYPE_HasField(name);
        if (parameter && !CBShowAllParams->isChecked() && !link->HasDatabaseParameter(name)) continue;
        view->FieldList() << i;
    }
    view->Initialize(data, false);
    // Hidden only after Initialize has taken over the field list. Leaving these fields out of the
    // list instead would leave the filter without a column to select on.
    for (const char* state : StateColumns)
        view->SetColumnVisible(QString::fromLatin1(state), false);
    view->SetHeaderUnits(true);
    // Fitting the widths measures the contents of column after column, which is slow for wide
    // tables. The limit counts the fields of the table, not the shown ones: with 120 fields, of
    // which 10 are visible, the default widths stay.
    if (fields->Count() < 100) view->TableView()->resizeColumnsToContents();
    // A new grid starts unfiltered, so the choice in the combo is applied again after each
    // rebuild.
    ApplyPreviewFilter();
}

// Replaces the current row filter with the one chosen in the combo; without a grid there is
// nothing to do, and BuildPreviewGrid applies the choice later.
void TMeth_Import_MeasurementData::ApplyPreviewFilter()
{
    if (!FExecutePreview) return;
    TQuarvoCxTableView* view = FExecutePreview->QuarvoRootLevelView();
    // A combo without a selection reports -1, which is taken as entry 0, the one that sets no
    // filter.
    const int entry = std::max(0, CBPreviewFilter->currentIndex());
    const TYMesImportRecStateFilter& filter = YMesImportRecStateFilters[entry];
    // The entries select on different state columns. Each column is cleared first, since otherwise
    // a condition from the previous entry could remain on another column and the two together
    // would hide rows that belong to the new choice.
    for (const char* state : StateColumns) {
        const int column =
            view->ColumnOfField(view->QuarvoTable()->FindFieldIndex(QString::fromLatin1(state)));
        if (column >= 0 && view->Proxy()) view->Proxy()->ClearColumn(column);
    }
    if (entry > 0)
        view->SetFilter(QString::fromLatin1(filter.FieldName), TQuarvoCxFilterOperator::Equal,
                        QString::number(filter.Code));
}

// Gives 0 without a grid, as during a build or after the import has dropped it.
int TMeth_Import_MeasurementData::PreviewRowCount() const
{
    if (!FExecutePreview) return 0;
    QTableView* table = FExecutePreview->QuarvoRootLevelView()->TableView();
    return table->model() ? table->model()->rowCount() : 0;
}

// Colours a cell in three steps: rows that are not plausible are red throughout, rows that will
// not be imported stay gray on white, and for the rest GetCellDrawInfo decides cell by cell.
void TMeth_Import_MeasurementData::Execute_OnCellDrawOptions(TYClass_Record* ARecord, int AFieldIndex,
                                                             QColor& ABackground, QColor& AText) const
{
    // Both colours are set before the first test, so that each early return leaves defined values.
    ABackground = Qt::white;
    AText = ColorOf(YMesImportSystemGrayText, palette());
    // The cast gives null for a record whose class data is missing or of another class; such a row
    // keeps the default colours.
    const auto* info =
        ARecord ? dynamic_cast<const TYClass_YMesImportRecordInfo*>(ARecord->RecordClassData()) : nullptr;
    if (!info) return;
    // This comes before the test of the import state, so that the whole row turns red without
    // looking at single cells or at the link of the field.
    if (info->RecordState() == ymirs_NotPlausible) {
        ABackground = QColor(192, 80, 77);
        AText = Qt::white;
        return;
    }
    if (!YMesImportStateImport(info->RecordState())) return;
    // Without data the name is empty.
    const TYClass_Table* data = FMesImport->Run().ImportData.get();
    const QString name = data ? data->FieldDefs()->GetFieldName(AFieldIndex) : QString();
    const bool linked = FMesImport->ParameterLink()->HasDatabaseParameter(name);
    TYMesImportColor background = 0xFFFFFF, text = YMesImportSystemGrayText;
    GetCellDrawInfo(info, AFieldIndex, linked, background, text);
    ABackground = ColorOf(background, palette());
    AText = ColorOf(text, palette());
}

// A row to be imported shows the hint of the cell and falls back to that of the row. A row in
// another state explains only why it is in that state, and its cells are not asked.
QString TMeth_Import_MeasurementData::Execute_OnCellHint(TYClass_Record* ARecord, int AFieldIndex) const
{
    const auto* info =
        ARecord ? dynamic_cast<const TYClass_YMesImportRecordInfo*>(ARecord->RecordClassData()) : nullptr;
    if (!info) return {};
    QString hint;
    // An update row has two texts: one when the record itself is marked trst_update, and another
    // when the row counts as an update but its record is not marked so.
    if (info->RecordState() == ymirs_NewImport)
        hint = GetResString(8949);
    else if (info->RecordState() == ymirs_UpdateImport)
        hint = GetResString(ARecord->GetRecordState() == trst_update ? 8950 : 8957);
    else
        return GetRecordStateText(*info, FMesImport->Options()->Records()->UpdateRecords(),
                                  GeneralDataMode());
    const QString cell = GetCellHint(info->FindValueInfo(AFieldIndex));
    return cell.isEmpty() ? hint : cell;
}

// ---- The option handlers ----------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::Execute_CBPreviewFilterChange()
{
    ApplyPreviewFilter();
}

void TMeth_Import_MeasurementData::Execute_ShowLegendClick()
{
    // The choice is stored as 1 or 0 with each click, not when the window closes.
    LegendPanel->setVisible(CBShowLegend->isChecked());
    RegWriteInteger(QStringLiteral("ChildWindows\\"), QStringLiteral("Import"), QStringLiteral("ShowLegend"),
                    CBShowLegend->isChecked() ? 1 : 0);
}

// Builds only the grid again, from the ImportData already there; the run and its counts stay as
// they are.
void TMeth_Import_MeasurementData::Execute_ShowAllParamsClick()
{
    // During a build the grid is null and the click is ignored here. The build reads the check box
    // itself when it reaches BuildPreviewGrid, so the new choice still counts.
    if (FInSetup || !FExecutePreview) return;
    FExecutePreview->ReleaseViews();
    delete FExecutePreview;
    FExecutePreview = nullptr;
    BuildPreviewGrid();
}

// The record option handlers share one path: do nothing while the controls are being loaded, write
// the value into the job's options, then build the preview again, because the option decides what
// becomes of each row.
void TMeth_Import_MeasurementData::Execute_AddRecordsClick()
{
    if (FInSetup) return;
    FMesImport->Options()->Records()->SetAddRecords(CBAddRecords->isChecked());
    BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_UpdateRecordsClick()
{
    if (FInSetup) return;
    FMesImport->Options()->Records()->SetUpdateRecords(CBUpdateRecords->isChecked());
    BuildPreview();
}

// Reverses the mapping in ReloadExecuteControls: index 1 is the name, and anything else, also -1,
// is the date.
void TMeth_Import_MeasurementData::Execute_SearchFieldChange()
{
    if (FInSetup) return;
    FMesImport->Options()->Records()->SetSearchBy(CBSearchField->currentIndex() == 1 ? ymirsb_SmpName
                                                                                     : ymirsb_SmpDate);
    BuildPreview();
}

// Serves all three radio buttons and reads their state instead of the sender. When neither replace
// nor extend is checked, ignore is meant.
void TMeth_Import_MeasurementData::Execute_UpdateTypeClick()
{
    if (FInSetup) return;
    FMesImport->Options()->Records()->SetUpdateType(RBUpdateFull->isChecked()   ? ymirup_Replace
                                                    : RBUpdatePart->isChecked() ? ymirup_Extend
                                                                                : ymirup_Ignore);
    BuildPreview();
}

// Stores the option without a new build, so the preview and its counts stay as they are.
void TMeth_Import_MeasurementData::Execute_DetailProtocolClick()
{
    if (FInSetup) return;
    FMesImport->Options()->Validation()->SetDetailProtocol(CBOptionsDetailProtocol->isChecked());
}

void TMeth_Import_MeasurementData::SB_Work_RecordOptionsClick()
{
    QGroupBox* group = findChild<QGroupBox*>(QStringLiteral("GBRecordOptions"));
    // The dialog's top left corner goes 250 pixels above the lower edge of the group. With a group
    // 300 high this is 50 below its top, with one 200 high it is 50 above. Without the group the
    // mouse position is used.
    const QPoint at = group ? group->mapToGlobal(QPoint(0, group->height() - 250)) : QCursor::pos();
    if (!ShowPropertiesDlg(FMesImport->Options()->Records(), GetResString(8903), nullptr, at, ewpt_TopLeft,
                           TPropertyEditOptions(0), -1, -1, -1, nullptr))
        return;
    // The dialog edits the options object and not the controls, so the controls are loaded from it
    // again, which also rebuilds the preview.
    ReloadExecuteControls();
}

// Only raises the flag. The running build notices it and returns, and BuildPreview then cleans up
// as usual; without an action window the click has no effect.
void TMeth_Import_MeasurementData::BTCancelPreviewClick()
{
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetCancelFlag();
}

// ---- Protocol and execution
// --------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::Execute_ProtocolClick()
{
    double date = 0, time = 0;
    // The time comes from the job and is cut to whole seconds, since the milliseconds are passed
    // as 0: 14:30:15.750 becomes 14:30:15.
    const QDateTime now = FMesImport->Now();
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    // Has to run before the loop, which reads the lines from the run's ImportProtocol.
    FMesImport->ProtocolPreview(SourceTable(), ComposeDateTime(date, time));
    TPTO_Protokoll protocol;
    for (const QString& line : FMesImport->Run().ImportProtocol)
        protocol.Add(line);
    protocol.Show(MethodCaption(), GetResString(6634));
}

// The controls are updated after the switch because their state depends on which page is current.
void TMeth_Import_MeasurementData::Execute_ShowProtocolPage(bool AShow)
{
    auto* stack = static_cast<QStackedLayout*>(FPreviewArea->parentWidget()->layout());
    stack->setCurrentWidget(AShow ? FProtocolArea : FPreviewArea);
    UpdateExecuteControls();
}

QString TMeth_Import_MeasurementData::ProtocolText() const
{
    return MemoProtocol ? MemoProtocol->toPlainText() : QString();
}

// Imports the run that the preview has built: it asks, drops the grid, executes, shows the
// protocol, and reports to the tree and the caller. It needs a finished preview, because the
// counts tested first come from there.
void TMeth_Import_MeasurementData::Execute_ExecuteNowClick()
{
    const QString caption = MethodCaption();
    const TYMesImportRun& built = FMesImport->Run();
    // Rows that are kept or not imported do not count: with 0 new, 0 updated and 40 kept rows the
    // message appears and nothing is executed.
    if (built.CountNewRecords + built.CountUpdateRecords == 0) {
        ShowMessageDlg(GetResString(8931), caption, mtInformation);
        return;
    }
    // Any answer except Yes, closing the dialog included, leaves the preview and the data as they
    // are.
    if (AskMessageDlg(GetResString(8932) + QStringLiteral("\n\n") + GetResString(5839), caption,
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) != mrYes)
        return;
    // The grid would otherwise go on drawing from the run's table and record infos while the
    // import works on them.
    if (FExecutePreview) {
        FExecutePreview->ReleaseViews();
        delete FExecutePreview;
        FExecutePreview = nullptr;
    }
    QCoreApplication::processEvents();
    bool done = false;
    // The wizard can be opened over a database without a tree node, so the node is tested for null
    // before each use.
    TYOM_Elementar* node = YOMClass();
    // New objects are gathered in a group the tree shows below the node.
    QuarvoPtr<TYClass_YQQuery> group;
    // In the other modes the group stays null, and the null pointer is what
    // ExecuteObjectTypeImportData receives for an object update.
    if (FMesImport->ImportMode == YMesImportGenData_NewObjects) {
        group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        group->SetQueryResultType(yqqrt_loc);
        group->SetQueryExecuteType(yqqet_group);
        group->SetQueryName(GetResString(1597) + QLatin1Char(' ') +
                            QLocale().toString(QuarvoNow(), QLocale::ShortFormat));
    }
    try {
        done = GeneralDataMode() ? FMesImport->ExecuteObjectTypeImportData(SourceTable(), group.get())
                                 : FMesImport->ExecuteDataTypeImportData(SourceTable());
    } catch (const std::exception& Error) {
        // What was done and why it stopped, before the error itself is shown.
        QStringList lines = FMesImport->Run().ImportProtocol;
        // The error text is added to a copy of the lines, so the run's own protocol is unchanged.
        // Exceptions not derived from std::exception pass by without this page.
        lines << QString::fromUtf8(Error.what());
        MemoProtocol->setPlainText(lines.join(QLatin1Char('\n')));
        Execute_ShowProtocolPage(true);
        throw;
    }
    // A cancelled import kept nothing: its group would name objects that do not exist.
    if (group && done && node && group->ObjectCount() > 0) {
        node->AddObjectsQuery(group.get());
        // The tree is told the type of the imported objects: through the project node if there is
        // one, otherwise through the node itself when it is a TYOMDB_Objects.
        const QString type = FMesImport->ParameterLink()->DataObjectTypeDesc();
        if (auto* project = dynamic_cast<TYOMDB_Project*>(node->GetProjektKnoten()))
            project->CheckForNewLTP(type);
        else if (auto* objects = dynamic_cast<TYOMDB_Objects*>(node))
            objects->CheckForNewLTP(type);
    }
    QString message = GetResString(done ? 8954 : 8955);
    MemoProtocol->setPlainText(FMesImport->Run().ImportProtocol.join(QLatin1Char('\n')));
    // Showing the protocol also disables BTExecuteNow, so the same run cannot be executed twice
    // from here. EnterExecutePage opens the page again with a new build.
    Execute_ShowProtocolPage(true);
    TQuarvoMethods* methods = QuarvoMethods();
    // The additional note appears only when a measurement editor is open and the wizard was
    // started without parameters from a caller.
    if (!FMesEditParameters && methods && methods->FindMethodForm(CWT_MESEditor))
        message += QStringLiteral("\n\n") + GetResStringFmt(8968, {GetResString(6200), GetResString(6210)});
    ShowMessageDlg(message, caption, mtInformation);
    // After a cancelled import neither the tree nor the caller is notified. EXECUTE is set to 1
    // only here, so a caller can tell a completed import by it.
    if (done) {
        ObjDataChanged();
        if (node && node->NodeKind() == yomk_MesPoint) node->Refresh(false, false);
        if (FMesEditParameters) FMesEditParameters->SetValue(QStringLiteral("EXECUTE"), QStringLiteral("1"));
    }
}

void TMeth_Import_MeasurementData::Execute_SaveProtocolClick()
{
    QString name;
    if (!ExecuteSaveDialog({GetResString(3736)}, name, QStringLiteral("ImportMeasurementData"), false))
        return;
    SaveProtocol(name);
}

// Saves what the memo shows and not the run's lines, so an error text added after a failed import
// is included. An empty memo still gives one empty line, because split returns a single empty
// part.
void TMeth_Import_MeasurementData::SaveProtocol(const QString& AFileName)
{
    TPTO_Protokoll protocol;
    for (const QString& line : MemoProtocol->toPlainText().split(QLatin1Char('\n')))
        protocol.Add(line);
    protocol.SetSaveName(AFileName);
    protocol.SaveToFile();
}

// A resize can arrive before the page is built, hence the test of both pointers. The integer
// division makes the button 200 wide for an even preview width and 201 for an odd one: 801 gives
// 801 - 2 * 300 = 201.
void TMeth_Import_MeasurementData::resizeEvent(QResizeEvent* AEvent)
{
    TQuarvoMethodForm::resizeEvent(AEvent);
    // The cancel button keeps equal margins of (preview width - 200) / 2.
    if (BTCancelPreview && FPreviewArea)
        BTCancelPreview->setFixedWidth(
            std::max(80, FPreviewArea->width() - 2 * ((FPreviewArea->width() - 200) / 2)));
}
