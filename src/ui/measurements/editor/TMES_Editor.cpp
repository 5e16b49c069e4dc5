/*
 * Runs the measurement editor window, which has one tab page per data type of the bound node, or a
 * single page when it is opened by start parameters. CheckNode binds the node or database,
 * ShowNodeData builds the pages, ActivatePage loads a page's data into a grid or class panel, and
 * ReleasePage takes that down before a switch, reload or clearing. The pages share one grid
 * pointer, one class panel and one set of preview pages, so a page must be released before another
 * is activated. User actions that would drop pending input ask CanLeaveEdit first, which posts the
 * input or refuses. FInSettingsChange keeps handlers quiet while code sets controls, and tool
 * buttons run by tag through ExecuteToolButtonClick, after which SetControlStatus works out the
 * buttons again.
 */
#include "ui/measurements/editor/TMES_Editor.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/measurements/editor/FRM_MesValueExtension.h"
#include "ui/measurements/editor/TMES_PreviewPages.h"
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Root of the editor's stored settings. The values of a data type lie under it by descriptor,
// while the height of the graphic part is kept once for the whole editor.
const QString MesEditKey = QStringLiteral("ChildWindows\\MesEdit");

// Every editor keeps the texts of its measuring-point IDs in a dictionary of
// its own: two editors open at once (idents 112 and 148) never unload each
// other's.
QString NextInvidDictionary()
{
    // Counts on for the life of the process and is never set back, so the names run %IMDIID1,
    // %IMDIID2 and so on. An editor that is initialised a second time also gets a fresh name.
    static int counter = 0;
    return QStringLiteral("%IMDIID") + QString::number(++counter);
}

// Passes a null database through as a null description, so callers can test the result once for
// "no database" and "no description" alike.
TYClass_MeasurementDescription* DatabaseDescription(TYClass_Database* Database)
{
    return Database ? MeasurementDescriptionOf(*Database) : nullptr;
}

bool IsMeasuringPointKind(TYOMNodeKind Kind)
{
    return Kind == yomk_MesPoint;
}

}  // namespace

// ---- TMesVetoTabBar ----------------------------------------------------------------------------

bool TMesVetoTabBar::RequestIndex(int Index)
{
    // An index out of range or equal to the current one is refused before CanChange is asked. That
    // matters because the callback may have side effects: for the editor's page tabs it releases
    // the old page, which must not happen when no change follows.
    if (Index < 0 || Index >= count() || Index == currentIndex()) return false;
    // The question comes before setCurrentIndex, so the callback still finds the old tab current.
    // Without a callback the change is simply made.
    if (CanChange && !CanChange(currentIndex(), Index)) return false;
    setCurrentIndex(Index);
    return true;
}

// A left click on another tab is handled completely here, because the base class would switch
// without asking CanChange. Clicks on the current tab, beside the tabs (tabAt gives -1) or with
// another button go to the base class.
void TMesVetoTabBar::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        const int index = tabAt(Event->position().toPoint());
        if (index >= 0 && index != currentIndex()) {
            RequestIndex(index);
            Event->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(Event);
}

// Works out a target without checking it, since RequestIndex refuses bad ones. On the first of
// three tabs Left gives -1 and nothing happens, while End gives 2 and asks for the last tab.
void TMesVetoTabBar::keyPressEvent(QKeyEvent* Event)
{
    int target = -1;
    switch (Event->key()) {
    case Qt::Key_Left: target = currentIndex() - 1; break;
    case Qt::Key_Right: target = currentIndex() + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count() - 1; break;
    default: QTabBar::keyPressEvent(Event); return;
    }
    RequestIndex(target);
    // Accepted even when the change was refused, so the key does not travel on to a parent widget.
    Event->accept();
}

void TMesVetoTabBar::wheelEvent(QWheelEvent* Event)
{
    // A positive delta (wheel turned away from the user) goes to the previous tab, a negative one
    // to the next. One event moves by one tab whatever the size of delta, and at either end
    // RequestIndex refuses the step.
    const int delta = Event->angleDelta().y();
    if (delta != 0) RequestIndex(currentIndex() + (delta > 0 ? -1 : 1));
    Event->accept();
}

// ---- TMES_EditorPages --------------------------------------------------------------------------

TMES_EditorPages::TMES_EditorPages(QWidget* Parent) : QTabWidget(Parent), FTabBar(new TMesVetoTabBar(this))
{
    setObjectName(QStringLiteral("FEditorPages"));
    // Qt requires the tab bar to be set before the first tab is added, so this belongs in the
    // constructor.
    setTabBar(FTabBar);
    setDocumentMode(true);
}

// Gives null for an index outside the tabs, including the -1 of an empty tab widget, so callers
// can pass currentIndex() unchecked and test the result.
TMES_EditorPage* TMES_EditorPages::Page(int Index) const
{
    return qobject_cast<TMES_EditorPage*>(widget(Index));
}

// ---- TMES_EditorPage ---------------------------------------------------------------------------

TMES_EditorPage::TMES_EditorPage(TMES_Editor* Editor, QWidget* Parent) : QWidget(Parent), MesEditor(Editor) {}

// Counterpart of ShowHintState: it swaps the hint for the data and enables the three boxes again.
// The view settings stay hidden in start-parameter mode. ExtMesValPanel is not brought back here,
// because its visibility follows the ShowExtParams box.
void TMES_EditorPage::ShowDataState()
{
    HintPanel->hide();
    DataPanel->show();
    ViewSettings->setVisible(MesEditor->MesEditMode != tmemNoYOMSmpid);
    for (QCheckBox* box : {ShowStfGroups, ShowGraphics, ShowExtParams})
        box->setEnabled(true);
}

// Replaces the data by a text, for instance when a load failed or found no measuring points. The
// boxes are disabled but keep their check marks, so the user's choice is still there when data is
// shown again.
void TMES_EditorPage::ShowHintState(const QString& Hint)
{
    DataPanel->hide();
    if (ExtMesValPanel) ExtMesValPanel->hide();
    ViewSettings->hide();
    HintPanel->SetCaption(Hint);
    HintPanel->show();
    for (QCheckBox* box : {ShowStfGroups, ShowGraphics, ShowExtParams})
        box->setEnabled(false);
}

bool TMES_EditorPage::HintShown() const
{
    // Asks isHidden and not isVisible, because isVisible is also false when the page itself lies
    // on a tab that is not shown.
    return !HintPanel->isHidden();
}

// ---- TMES_Editor: creation ---------------------------------------------------------------------

TMES_Editor::TMES_Editor(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("MES_Editor"));
    // The value-extension frames send their change codes to this window.
    FFrameHandler = new TQuarvoFrameHandler(this);
    FFrameHandler->SetMsgHandler(this);
    BuildControls();
    // Created once for the life of the editor and lent to the page being shown. ReleasePage must
    // fetch it back before a page is deleted, since a child widget dies with its parent.
    FPreviewPages = new TMES_PreviewPages(this);
    connect(FPreviewPages, &QTabWidget::currentChanged, this, &TMES_Editor::PreviewPagesChange);
    // The activated and clicked signals come from the user alone, so setting these controls from
    // code runs no handler. The tab widget's currentChanged above also fires for changes made by
    // code, which is why PreviewPagesChange tests FInSettingsChange.
    connect(FPreviewPages->CBCompLists, &QComboBox::activated, this, &TMES_Editor::ListCompareChange);
    connect(FPreviewPages->CompListGrid, &QCheckBox::clicked, this, &TMES_Editor::CompListGridClick);
    connect(FPreviewPages->CompTreeList, &QTreeWidget::itemSelectionChanged, this,
            &TMES_Editor::ListValueSelectionChanged);
}

TMES_Editor::~TMES_Editor()
{
    // Taken off first, so no key event of the application enters eventFilter while the editor's
    // parts are being torn down.
    if (FKeyFilterInstalled) qApp->removeEventFilter(this);
    // The panel's frames go before the analysis they edit.
    ReleaseClassData();
}

// Stacks the caption, the row of tool bars, the body and the status bar. The body holds ScrollWin,
// into which ShowNodeData later puts the page control, and at its right the vertical tool bar.
// LabMessage shares ScrollWin and is what the user sees when there are no pages.
void TMES_Editor::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->setMinimumHeight(22);
    QFont bold = CaptionPanel->font();
    bold.setBold(true);
    CaptionPanel->setFont(bold);
    layout->addWidget(CaptionPanel);

    auto* bars = new QHBoxLayout();
    bars->setContentsMargins(0, 0, 0, 0);
    TBarEditor = new QToolBar(this);
    TBarEditor->setObjectName(QStringLiteral("TBarEditor"));
    TBarInvTyp = new QToolBar(this);
    TBarInvTyp->setObjectName(QStringLiteral("TBarInvTyp"));
    // The inventory type box has a tool bar of its own, so hiding that bar in CheckNode removes
    // the whole choice without touching the buttons beside it.
    CmBInvTypes = new TQuarvoCBDropDownList(TBarInvTyp);
    CmBInvTypes->setObjectName(QStringLiteral("CmBInvTypes"));
    CmBInvTypes->setFixedWidth(300);
    TBarInvTyp->addWidget(CmBInvTypes);
    TBarInvTyp->hide();
    bars->addWidget(TBarEditor);
    bars->addWidget(TBarInvTyp);
    bars->addStretch(1);
    layout->addLayout(bars);

    auto* body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    ScrollWin = new QWidget(this);
    ScrollWin->setObjectName(QStringLiteral("ScrollWin"));
    auto* scrollLayout = new QVBoxLayout(ScrollWin);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    LabMessage = new QLabel(ScrollWin);
    LabMessage->setObjectName(QStringLiteral("LabMessage"));
    LabMessage->setAlignment(Qt::AlignCenter);
    scrollLayout->addWidget(LabMessage);
    body->addWidget(ScrollWin, 1);
    TBarEditTools = new QToolBar(this);
    TBarEditTools->setObjectName(QStringLiteral("TBarEditTools"));
    TBarEditTools->setOrientation(Qt::Vertical);
    body->addWidget(TBarEditTools);
    layout->addLayout(body, 1);

    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    MethodStatusBar->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(MethodStatusBar);
    StatusPanel1 = new QLabel(MethodStatusBar);
    StatusPanel0->setMinimumWidth(300);
    StatusPanel1->setMinimumWidth(200);
    MethodStatusBar->addWidget(StatusPanel0, 2);
    MethodStatusBar->addWidget(StatusPanel1, 1);
    layout->addWidget(MethodStatusBar);

    // Builds the buttons from one table. The tag is the key in FButtons and FButtonActions and
    // also the command number, so a tag must occur once in the table or a later button would
    // displace an earlier one in both maps.
    for (const TMesEditorButton& b : MesEditorButtons()) {
        QToolBar* bar = b.RightBar ? TBarEditTools : TBarEditor;
        auto* button = new TQuarvoSpeedButton(bar);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setAutoRaise(true);
        // Copied so that the click handler, which outlives the loop, captures a plain number.
        const qint32 tag = b.Tag;
        button->QuarvoSetup(
            0, 0, [this, tag] { ExecuteToolButtonClick(tag); }, b.Glyph, b.Hint, tag, 0);
        // TB_Edit is a toggle: its state is the edit mode.
        if (tag == 102) button->setCheckable(true);
        // A bar shows or hides its widgets through their actions.
        FButtonActions.insert(tag, bar->addWidget(button));
        FButtons.insert(tag, button);
    }
    connect(CmBInvTypes, &QComboBox::activated, this, [this](int Index) { CmBInvTypesChange(Index); });
}

// Puts the editor into its unbound starting state. CheckNode and the pages rely on the objects
// created here: the node info, the options read from the registry and the dictionary name.
// DoneMethodForm is the counterpart that stores the options and drops the objects.
void TMES_Editor::InitMethodForm()
{
    FDatabase = nullptr;
    FEditorPages = nullptr;
    FDBData_Measurements.reset();
    FQuarvoObject.reset();
    FOriginalRecord.reset();
    FDataEditNodeInfo = TY_Quarvo::CreateRoot<TYClass_DataEditNodeInfo>();
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FInSettingsChange = false;
    FCurrentKnoten = nullptr;
    MesEditMode = tmemYOMInvid;
    FLaborSolution = false;
    FLaborSampleConfig = false;
    // -1 stands for no inventory type chosen yet. CmBInvTypesChange uses this value to put the box
    // back when a change is refused.
    FLastInvTypeIndex = -1;
    StartParams = TDataLoader();
    LabMessage->clear();
    FMesEdit_Options = TY_Quarvo::CreateRoot<TYClass_MesEdit_Options>();
    FMesEdit_Options->ReadFromRegistry();
    FObjectDetailsINVIDs.clear();
    FInvidDictionary = NextInvidDictionary();
}

// Runs again on a language change, so it builds each hint from its resource number and does not
// add to the text already on the button.
void TMES_Editor::CreateHintsAndTags()
{
    for (const TMesEditorButton& b : MesEditorButtons())
        if (TQuarvoSpeedButton* button = FButtons.value(b.Tag)) {
            button->Tag = b.Tag;
            QString hint = GetResString(b.Hint);
            // A command of a later part of the program says so.
            if (!CommandBuilt(b.Tag)) hint += QStringLiteral("\n(") + GetResString(20933) + QLatin1Char(')');
            button->setToolTip(hint);
        }
    if (QAction* help = FButtonActions.value(146)) help->setVisible(true);
}

void TMES_Editor::DoneMethodForm()
{
    // Must come first: ClearMethod reads the node info and writes the last inventory type into the
    // options. Only then can the options be written to the registry and both objects dropped.
    ClearMethod();
    FDataEditNodeInfo.reset();
    FDBData_Object.reset();
    FCurrentKnoten = nullptr;
    FQuarvoObject.reset();
    FOriginalRecord.reset();
    // Start-parameter mode leaves the user's settings as they were.
    if (FMesEdit_Options && MesEditMode != tmemNoYOMSmpid) FMesEdit_Options->WriteToRegistry();
    FMesEdit_Options.reset();
    FObjectDetailsINVIDs.clear();
    StartParams.ClearLogin();
}

// ---- Binding to a node -------------------------------------------------------------------------

bool TMES_Editor::CheckNode()
{
    // Binds the editor to the tree node or to the start parameters and returns false when there is
    // nothing to edit. ClearMethod has to run before the box and the node's inventory types are
    // emptied, because it reads both to note the last inventory type.
    ClearMethod();
    CmBInvTypes->clear();
    if (FDataEditNodeInfo) FDataEditNodeInfo->NodeInvTypes()->FreeAll();
    TBarInvTyp->hide();
    FCurrentKnoten = nullptr;
    FDatabase = nullptr;
    FLaborSolution = false;
    FLaborSampleConfig = false;
    if (TYClass_MeasurementDescription* system = QuarvoMeasurementDescription()) {
        // -1 means no interval. The range kept in the system's description thus carries over
        // between the data types of one node but not to the next node. The range kept on a data
        // type itself is not touched here.
        system->LastUserRulerMinDate = -1;
        system->LastUserRulerMaxDate = -1;
    }
    // Set in advance as the message for the false returns below. The case of a database without
    // data types puts a more exact text in its place.
    LabMessage->setText(GetResStringInAngles(4717));
    if (MesEditMode == tmemYOMInvid) {
        TYOM_Elementar* node = YOMClass();
        if (!node) return false;
        const TYOMNodeKind kind = node->NodeKind();
        if (kind != yomk_Object && kind != yomk_MesPoint && kind != yomk_MesQuery &&
            kind != yomk_MesSelection)
            return false;
        FCurrentKnoten = node;
        FDatabase = node->GetDatabase();
        if (!FDatabase) return false;
        TYClass_MeasurementDescription* description = DatabaseDescription(FDatabase);
        if (!description || description->DataTypes()->Count() == 0) {
            LabMessage->setText(GetResString(FDatabase->INFO_StateAllowDataTypeManager() ? 5160 : 7533));
            return false;
        }
        node->DataEdit_Prepare();
        node->DataEdit_GetNodeInfo(FDataEditNodeInfo.get(), 1);
        TMesTextObjectList items;
        // BuildList fills the texts and returns the entry to select. A negative result means no
        // preference and becomes 0 through std::max below, so the first entry is chosen.
        const int preselected = FDataEditNodeInfo->NodeInvTypes()->BuildList(items);
        if (items.isEmpty()) return false;
        {
            QScopedValueRollback<bool> guard(FInSettingsChange, true);
            for (const auto& [text, entry] : items)
                CmBInvTypes->addItem(text);
            CmBInvTypes->setCurrentIndex(std::max(0, preselected));
        }
        // Remembered so that a later change of the box can be undone when the pending edits cannot
        // be left.
        FLastInvTypeIndex = CmBInvTypes->currentIndex();
        // For the other node kinds the bar stays hidden, yet the box is filled and its selected
        // entry is still the inventory type LoadPageData works with.
        TBarInvTyp->setVisible(kind == yomk_Object);
    } else {
        if (StartParams.ObjIDs().isEmpty() && StartParams.InvalidObject().isEmpty())
            throw EQuarvoError::CreateRes(7880);
        // A line that is neither a sample ID nor an INVID is refused, never
        // put into a load.
        if (!StartParams.InvalidObject().isEmpty())
            throw EQuarvoError::CreateResFmt(5931, {StartParams.InvalidObject().left(40)});
        // An incomplete call ends quietly with the message in the window, whereas the two checks
        // above raise an error to the caller.
        if (StartParams.InvTyp().isEmpty() || StartParams.DatTyp().isEmpty()) return false;
        auto* databases = dynamic_cast<TYOMDB_Databases*>(YOMDB_Databases);
        try {
            FDatabase = databases ? databases->OpenDataBaseCOMEditMesData(
                                        StartParams.DBName(), StartParams.UserName(), StartParams.Password())
                                  : nullptr;
        } catch (...) {
            // A failure to open ends as a null database and not as an exception, so the login
            // below is cleared in this case too and CheckNode returns false.
            FDatabase = nullptr;
        }
        // The login is used once.
        StartParams.ClearLogin();
        if (!FDatabase) return false;
        TYClass_MeasurementDescription* description = DatabaseDescription(FDatabase);
        const TYClass_MeasurementInvType* invType =
            description ? description->InvTypes()->FindInvType(StartParams.InvTyp()) : nullptr;
        // The opened database must know the inventory type with a known registration type and must
        // have the data type. If not, FDatabase goes back to null, so no later call finds a
        // half-bound editor.
        if (!invType || invType->GetRegTyp() == mprt_Unknown ||
            !description->DATATYPE_ROOT_FindDataType(StartParams.DatTyp())) {
            FDatabase = nullptr;
            return false;
        }
        // Start parameters come without a node that could say whether editing is allowed, so the
        // state of the database decides. IsReadOnly reads this flag before it looks at anything in
        // the data type.
        FDataEditNodeInfo->SetNodeReadOnly(FDatabase->INFO_StateIsReadOnly() ||
                                           FDatabase->INFO_StateQueriesOnly());
        // A single entry is made by hand, so code that reads the selected inventory type through
        // the box finds the same structure as for a tree node. The descriptor serves as the
        // display name too.
        auto* entry = FDataEditNodeInfo->NodeInvTypes()->AddClassToCollection<TYClass_MESEditInvType>();
        entry->SetInvTypeDesc(StartParams.InvTyp());
        entry->SetInvTypeName(StartParams.InvTyp());
        entry->SetInvTypeRegType(invType->GetRegTyp());
        TMesTextObjectList items;
        FDataEditNodeInfo->NodeInvTypes()->BuildList(items);
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        for (const auto& [text, e] : items)
            CmBInvTypes->addItem(text);
        CmBInvTypes->setCurrentIndex(0);
        FLastInvTypeIndex = 0;
    }
    if (QuarvoDatabaseServices<IQuarvoDictionaryServices>())
        FDatabase->DICTIONARY_RefreshExternalDictionaries();
    // Both flags were set to false at the start, so a database without user rights leaves them
    // off.
    if (const TYClass_UserRights* rights = FDatabase->UserRights()) {
        FLaborSolution = !rights->GetLabParams().isEmpty();
        FLaborSampleConfig = rights->HasRightVal(34);
    }
    return true;
}

void TMES_Editor::PrepareAdHocProgram()
{
    // The programme of the start parameters lives in this editor's memory
    // only: neither the user's settings nor the shared description change.
    const QString desc = StartParams.DatTyp();
    // The key is the descriptor, a bar and the value's name, for example "L21|MesProg".
    // ReadDataTypeValue and ReadDataTypeBool build the same key and look here before the registry,
    // so these entries win over stored settings.
    FMemoryValues.insert(desc + QStringLiteral("|MesProg"), MesProgAdHoc);
    FMemoryValues.insert(desc + QStringLiteral("|ShowStfGrp"),
                         StartParams.GrpVisible() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Collects the descriptors of the pages in display order. An object node offers the data types of
// the selected inventory type, while other nodes offer those of all their inventory types
// together. The configured order is then applied, and PassesPageFilter drops what must not become
// a page.
QStringList TMES_Editor::BuildDataTypeList()
{
    TYClass_MeasurementDescription* description = DatabaseDescription(FDatabase);
    TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!description || !node) return {};
    QStringList possible;
    const int index = CmBInvTypes->currentIndex();
    TYClass_MESEditInvTypes* invTypes = FDataEditNodeInfo->NodeInvTypes();
    // The box's index is used directly as an index into the node's inventory types, so both lists
    // must keep the same order.
    const TYClass_MESEditInvType* selected = index >= 0 ? invTypes->Entry(index) : nullptr;
    if (node->NodeKind() == yomk_Object) {
        if (selected) description->INVTYPES_AddPossibleDataTypes(selected->InvTypeDesc(), possible);
    } else {
        description->INVTYPES_AddPossibleDataTypes(invTypes, possible);
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QStringList order = config ? config->DatTypesOrder : QStringList();
    return MesOrderDataTypes(
        possible, order, selected ? selected->InvTypeDesc() : QString(), [&](const QString& Descriptor) {
            return PassesPageFilter(description->DATATYPE_ROOT_FindDataType(Descriptor), possible);
        });
}

// An unknown descriptor arrives here as null and is refused. A data type with Option_QuarvoClass
// is shown in the class panel and not in a grid, and it gets a page only when the node is a
// measuring point.
bool TMES_Editor::PassesPageFilter(TYClass_MeasurementDataType* DataType, const QStringList& Possible) const
{
    if (!DataType || !Possible.contains(DataType->Descriptor()) || DataType->Option_Hidden()) return false;
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    return !DataType->Option_QuarvoClass() || (node && IsMeasuringPointKind(node->NodeKind()));
}

// Builds the pages and activates one of them. CheckNode must have succeeded before. With no data
// type left after filtering, no page control is made and LabMessage keeps its text.
void TMES_Editor::ShowNodeData()
{
    QStringList dataTypes;
    TYClass_MeasurementDescription* description = DatabaseDescription(FDatabase);
    if (MesEditMode == tmemNoYOMSmpid) {
        if (description && description->DATATYPE_ROOT_FindDataType(StartParams.DatTyp())) {
            PrepareAdHocProgram();
            dataTypes << description->DATATYPE_ROOT_FindDataType(StartParams.DatTyp())->Descriptor();
        }
    } else {
        dataTypes = BuildDataTypeList();
    }
    if (!dataTypes.isEmpty() && description) {
        // Hidden while the pages are put together and shown again on both ways out, success and
        // exception.
        ScrollWin->hide();
        try {
            FEditorPages = new TMES_EditorPages(ScrollWin);
            static_cast<QVBoxLayout*>(ScrollWin->layout())->addWidget(FEditorPages, 1);
            LabMessage->hide();
            // A tab change runs in two halves. This callback asks for permission and releases the
            // old page while it is still current. Then currentChanged fires and EditorPagesChange
            // activates the new one.
            FEditorPages->VetoTabBar()->CanChange = [this](int From, int To) {
                bool allow = true;
                EditorPagesChanging(From, To, allow);
                return allow;
            };
            connect(FEditorPages, &QTabWidget::currentChanged, this, [this](int Index) {
                if (!FInSettingsChange) EditorPagesChange(Index);
            });
            // Holds the loaded records of the pages. Its four callbacks lead the lookups of
            // formulas back to this editor, and they are set before the first page loads, since a
            // load may already need them.
            FDBData_Measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
            FDBData_Measurements->OnGetQuarvoObjectDescriptor = [this](TYClass_MacroParser&,
                                                                       const QString& ID) {
                return MacroParser_OnGetQuarvoObjectDescriptor(ID);
            };
            FDBData_Measurements->OnGetQuarvoObject = [this](TYClass_MacroParser&, const QString& ID) {
                return MacroParser_OnGetQuarvoObject(ID);
            };
            FDBData_Measurements->OnGetOriginalRecord = [this](TYClass_MacroParser&,
                                                               const TYClass_Record& R) {
                return MacroParser_OnGetOriginalRecord(R);
            };
            FDBData_Measurements->OnGetDataTypeData = [this](TYClass_MacroParser&, const QString& Own,
                                                             const QString& Related) {
                return MacroParser_OnGetDataTypeData(Own, Related);
            };
            int active = 0;
            {
                // Adding the first tab makes it current and fires currentChanged. The guard keeps
                // that from activating a page before the others exist, so the one activation is
                // the explicit call further down.
                QScopedValueRollback<bool> guard(FInSettingsChange, true);
                for (const QString& descriptor : dataTypes)
                    if (TYClass_MeasurementDataType* dt =
                            description->DATATYPE_ROOT_FindDataType(descriptor)) {
                        // The rules must be in place before the page is made and its data is
                        // loaded, because calculation and checks read them from this data type.
                        TakeSystemRules(*dt);
                        CreateEditorPage(*dt);
                    }
                if (MesEditMode != tmemNoYOMSmpid) {
                    // Returns to the data type shown last. When this node has no such page the
                    // result is -1 and the first page stays the choice.
                    const int last = PageOfDataType(FMesEdit_Options->LastDataType());
                    if (last >= 0) active = last;
                }
                FEditorPages->setCurrentIndex(active);
            }
            // Shown before the page is activated, because a widget under a hidden parent does not
            // count as visible and RefreshPreview does nothing while the preview pages are not
            // visible.
            ScrollWin->show();
            ActivatePage(active);
            ReapplyEditMode();
        } catch (...) {
            // The area must not stay hidden after an error. The pages made so far remain in
            // FEditorPages, where the next ClearMethod takes them down.
            ScrollWin->show();
            SetControlStatus();
            SetControlText();
            throw;
        }
    }
    SetControlStatus();
    SetControlText();
}

// Copies formulas, plausibility rules and the code scan configuration from the system's
// description to the database's data type and its sub data types, matched by descriptor. A part
// the system does not have leaves the data type's own part as it is.
void TMES_Editor::TakeSystemRules(TYClass_MeasurementDataType& Root)
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!system) return;
    for (TYClass_MeasurementDataType* dt : Root.COMPLEX_GetPointer()) {
        const TYClass_MeasurementDataType* source = system->DATATYPE_COMPLEX_FindDataType(dt->Descriptor());
        // When the database uses the system's own description, both pointers are the same object,
        // and assigning it to itself is skipped.
        if (!source || source == dt) continue;
        if (source->CalcFormulas()) dt->CalcFormulas()->AssignClass(source->CalcFormulas());
        if (source->Plausibilities()) dt->Plausibilities()->AssignClass(source->Plausibilities());
        // A scanned code fills the record by the system's configuration.
        if (source->CodeScanConfig()) dt->CodeScanConfig()->AssignClass(source->CodeScanConfig());
    }
}

// Builds the widgets of one page without any data. The parts that depend on data start hidden and
// are shown once the page is activated. The page keeps plain pointers to its data types, so it
// must be deleted before the descriptions they belong to.
TMES_EditorPage* TMES_Editor::CreateEditorPage(TYClass_MeasurementDataType& DataType)
{
    QuarvoPtr<TYClass_MesEdit_DatTypOptions> options = TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
    ReadDataTypeOptions(*options, DataType);
    auto* page = new TMES_EditorPage(this, FEditorPages);
    page->setObjectName(QStringLiteral("Page_") + DataType.Descriptor());
    page->DataType = &DataType;
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    // May be null, either without a system description or when it does not know the descriptor.
    // Users of SysDataType have to test it.
    page->SysDataType = system ? system->DATATYPE_COMPLEX_FindDataType(DataType.Descriptor()) : nullptr;
    // The options object lives for this call only, so the two ruler settings that LoadPageData
    // needs later are copied to the page.
    page->CurrentUserUseRuler = options->CurrentUserUseRuler();
    page->SaveRulerRangeBetweenMesPoints = options->SaveRulerRangeBetweenMesPoints();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The ruler's margins are its holder's; both show only with a ruler.
    auto* rulerHolder = new QWidget(page);
    rulerHolder->setObjectName(QStringLiteral("TimeLineRulerPanel"));
    auto* rulerLayout = new QVBoxLayout(rulerHolder);
    rulerLayout->setContentsMargins(3, 0, 5, 3);
    page->TimeLineRuler = new TQuarvoMesdataTimeLineRuler(rulerHolder);
    page->TimeLineRuler->setObjectName(QStringLiteral("TimeLineRuler"));
    page->TimeLineRuler->setFrameShape(QFrame::NoFrame);
    page->TimeLineRuler->setAutoFillBackground(true);
    rulerLayout->addWidget(page->TimeLineRuler);
    rulerHolder->hide();
    layout->addWidget(rulerHolder);
    page->TopPanel = new QFrame(page);
    page->TopPanel->setObjectName(QStringLiteral("TopPanel"));
    page->TopPanel->setFixedHeight(33);
    page->TopPanel->setFrameShape(QFrame::StyledPanel);
    auto* top = new QHBoxLayout(page->TopPanel);
    top->setContentsMargins(3, 0, 5, 0);
    page->MesProgPanel = new QWidget(page->TopPanel);
    page->MesProgPanel->setObjectName(QStringLiteral("MesProgPanel"));
    auto* prog = new QHBoxLayout(page->MesProgPanel);
    prog->setContentsMargins(10, 0, 10, 0);
    page->LabelMesProg = new QLabel(GetResStringColon(3331), page->MesProgPanel);
    page->LabelMesProg->setObjectName(QStringLiteral("LabelMesProg"));
    page->CBMesProgram = new TQuarvoCBDropDownList(page->MesProgPanel);
    page->CBMesProgram->setObjectName(QStringLiteral("CBMesProgram"));
    page->CBMesProgram->setFixedWidth(300);
    prog->addWidget(page->LabelMesProg);
    prog->addSpacing(5);
    prog->addWidget(page->CBMesProgram);
    top->addWidget(page->MesProgPanel);
    page->ViewSettings = new TQuarvoCxViewSettingsController(page->TopPanel);
    page->ViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    top->addWidget(page->ViewSettings, 1);
    page->TopPanel->hide();
    layout->addWidget(page->TopPanel);

    page->DataPanel = new QWidget(page);
    page->DataPanel->setObjectName(QStringLiteral("DataPanel"));
    auto* data = new QVBoxLayout(page->DataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    page->GraphicSplitter = new QSplitter(Qt::Vertical, page->DataPanel);
    page->GraphicSplitter->setObjectName(QStringLiteral("GraphicSplitter"));
    // Neither part can be dragged shut, so the height the splitter reports for the graphic is one
    // worth storing.
    page->GraphicSplitter->setChildrenCollapsible(false);
    page->MesValuePanel = new QWidget(page->GraphicSplitter);
    page->MesValuePanel->setObjectName(QStringLiteral("MesValuePanel"));
    auto* values = new QVBoxLayout(page->MesValuePanel);
    values->setContentsMargins(3, 0, 1, 0);
    values->setSpacing(0);
    page->StfGroups = new TMesVetoTabBar(page->MesValuePanel);
    page->StfGroups->setObjectName(QStringLiteral("StfGroups"));
    page->StfGroups->setShape(QTabBar::RoundedSouth);
    page->StfGroups->setExpanding(false);
    page->StfGroups->hide();
    values->addWidget(page->StfGroups);
    // The values are part 0 of the splitter. The preview pages are added behind them by
    // ShowGraphicsClick and become part 1, and the code that reads or sets sizes depends on this
    // order.
    page->GraphicSplitter->addWidget(page->MesValuePanel);
    data->addWidget(page->GraphicSplitter);
    layout->addWidget(page->DataPanel, 1);

    page->HintPanel = new TQuarvoCaptionPanel(page);
    page->HintPanel->setObjectName(QStringLiteral("HintPanel"));
    page->HintPanel->SetHAlignment(Qt::AlignLeft);
    page->HintPanel->SetVAlignment(Qt::AlignTop);
    page->HintPanel->SetTextOffsets(10, 10);
    page->HintPanel->SetWordWrap(true);
    QFont bold = page->HintPanel->font();
    bold.setBold(true);
    page->HintPanel->SetCaptionFont(bold);
    page->HintPanel->SetCaption(GetResString(5274) + QStringLiteral("\r\n") + GetResString(4123));
    page->HintPanel->hide();
    layout->addWidget(page->HintPanel, 1);

    page->ExtMesValPanel = new QWidget(page);
    page->ExtMesValPanel->setObjectName(QStringLiteral("ExtMesValPanel"));
    // Without this flag Qt does not paint a child's own background, and the white set in the
    // palette below would have no effect.
    page->ExtMesValPanel->setAutoFillBackground(true);
    {
        QPalette white = page->ExtMesValPanel->palette();
        white.setColor(QPalette::Window, Qt::white);
        page->ExtMesValPanel->setPalette(white);
    }
    auto* extLayout = new QVBoxLayout(page->ExtMesValPanel);
    extLayout->setContentsMargins(3, 0, 3, 3);
    // The cast holds because the frame is requested by the class name of TYFRM_MesValueExtension
    // itself.
    page->ExtMesValFrame = static_cast<TYFRM_MesValueExtension*>(
        TY3PropertyFrame::CreatePropertySubFrame(TYFRM_MesValueExtension::QFrameClass, page->ExtMesValPanel,
                                                 QStringLiteral("MesValueExtension"), 0, 0));
    // The frame starts without an object. Its changes are reported through FFrameHandler to this
    // window and arrive in customEvent.
    page->ExtMesValFrame->SetPropertyClassObject(nullptr, FFrameHandler);
    page->ExtMesValFrame->SetDataType(&DataType);
    extLayout->addWidget(page->ExtMesValFrame);
    // Leaves 30 pixels around the frame's own height: a hint of 90 gives a panel of 120. The hint
    // is taken after SetDataType, when the frame knows its data type.
    page->ExtMesValPanel->setFixedHeight(30 + page->ExtMesValFrame->sizeHint().height());
    page->ExtMesValPanel->hide();
    layout->addWidget(page->ExtMesValPanel);

    page->OptionPanel = new QWidget(page);
    page->OptionPanel->setObjectName(QStringLiteral("OptionPanel"));
    page->OptionPanel->setFixedHeight(25);
    auto* optionLayout = new QHBoxLayout(page->OptionPanel);
    optionLayout->setContentsMargins(3, 0, 3, 0);
    page->ShowStfGroups = new QCheckBox(GetResString(7821), page->OptionPanel);
    page->ShowStfGroups->setObjectName(QStringLiteral("ShowStfGroups"));
    page->ShowGraphics = new QCheckBox(GetResString(5285), page->OptionPanel);
    page->ShowGraphics->setObjectName(QStringLiteral("ShowGraphics"));
    page->ShowExtParams = new QCheckBox(GetResString(7865), page->OptionPanel);
    page->ShowExtParams->setObjectName(QStringLiteral("ShowExtParams"));
    for (QCheckBox* box : {page->ShowStfGroups, page->ShowGraphics, page->ShowExtParams})
        optionLayout->addWidget(box);
    optionLayout->addStretch(1);

    page->OptionPanel->hide();
    layout->addWidget(page->OptionPanel);

    page->ShowStfGroups->setChecked(options->ShowParameterGroups());
    page->ShowGraphics->setChecked(options->ShowGraphics());
    page->ShowExtParams->setChecked(options->ShowExtMesValues());
    // Assigned after the boxes are set: setting them runs no handler.
    connect(page->ShowStfGroups, &QCheckBox::clicked, this, [this, page] { ShowStfGroupsClick(*page); });
    connect(page->ShowExtParams, &QCheckBox::clicked, this, [this, page] { ShowExtParamsClick(*page); });
    connect(page->ShowGraphics, &QCheckBox::clicked, this, [this, page] { ShowGraphicsClick(*page); });
    // Qt sends this signal when the handle is dragged, not when setSizes is called. Part 1 exists
    // only once the preview pages were added, and the visibility test keeps the 0 of a hidden part
    // from being stored as the height.
    connect(page->GraphicSplitter, &QSplitter::splitterMoved, this, [this, page] {
        const QList<int> sizes = page->GraphicSplitter->sizes();
        if (sizes.size() > 1 && FPreviewPages->isVisible()) {
            FMesEdit_Options->SetGraphicHeight(qint16(sizes.at(1)));
            if (MesEditMode != tmemNoYOMSmpid)
                RegWriteInteger(MesEditKey, QString(), QStringLiteral("GraphicHeight"), sizes.at(1));
        }
    });
    // The page pointer captured by these handlers stays valid, because the senders are children of
    // the page and their connections end with it.
    connect(page->CBMesProgram, &QComboBox::activated, this,
            [this, page](int Index) { MesProgChange(*page, Index); });
    page->StfGroups->CanChange = [this, page](int, int) { return StfGroupsChanging(*page); };
    // A tab bar also reports a change when tabs are filled in by code, so the guard lets only a
    // change of group made outside such filling through.
    connect(page->StfGroups, &QTabBar::currentChanged, this, [this, page] {
        if (!FInSettingsChange) StfGroupsChange(*page);
    });
    // Done last, when the page is complete. For the first page this fires currentChanged, so the
    // caller must hold FInSettingsChange.
    FEditorPages->addTab(page, DataType.DisplayNameIPLocalized());
    return page;
}

// Compares without regard to case, since the descriptor may come from stored settings. Gives -1
// when there are no pages, the descriptor is empty or no page matches.
int TMES_Editor::PageOfDataType(const QString& Descriptor) const
{
    if (!FEditorPages || Descriptor.isEmpty()) return -1;
    for (int i = 0; i < FEditorPages->PageCount(); ++i)
        if (TMES_EditorPage* page = FEditorPages->Page(i);
            page && page->DataType &&
            page->DataType->Descriptor().compare(Descriptor, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Looks up what is already there and loads nothing. Null means that no data object exists or that
// the data type has no entry in it.
TYClass_DBData_DataType* TMES_Editor::LoadedDataType(const QString& Descriptor) const
{
    return FDBData_Measurements ? FDBData_Measurements->DBData_DataTypes()->FindMesdataDataType(Descriptor)
                                : nullptr;
}

TMES_EditorPage* TMES_Editor::ActivePage() const
{
    return FEditorPages ? FEditorPages->Page(FEditorPages->currentIndex()) : nullptr;
}

TYClass_MeasurementDataType* TMES_Editor::ActiveDataType() const
{
    TMES_EditorPage* page = ActivePage();
    return page ? page->DataType : nullptr;
}

// ---- Loading and activating pages --------------------------------------------------------------

int TMES_Editor::LoadPageData(TMES_EditorPage& Page)
{
    // Makes sure the page's records are in memory. The result is 0 when they are, 1 when the load
    // failed or the user declined it, and 2 when there are no measuring points to load.
    // ActivatePage picks the hint by this number.
    TYClass_MeasurementDataType& dt = *Page.DataType;
    TYClass_DBData_DataType* loaded = FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(dt, true);
    // The ruler interval to start from: none, the last one of any data type
    // or the one kept on this data type.
    double rulerMin = -1;
    double rulerMax = -1;
    bool rulerMaxSet = false;
    // All three conditions must hold: a tree node, a data type that supports the ruler and the
    // user's own setting. Otherwise both limits stay -1 and the data is loaded without a range.
    const bool useRuler =
        MesEditMode != tmemNoYOMSmpid && dt.INFO_SupportsTimeLineRuler() && Page.CurrentUserUseRuler;
    if (useRuler) {
        const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
        // The range shared by the data types goes before the one kept on this data type. It counts
        // only when both limits are set, that is, neither is -1.
        if (FMesEdit_Options->SaveRulerRangeBetweenDataType() && system &&
            system->LastUserRulerMinDate != -1 && system->LastUserRulerMaxDate != -1) {
            rulerMin = system->LastUserRulerMinDate;
            rulerMax = system->LastUserRulerMaxDate;
            rulerMaxSet = system->LastUserRulerMaxDateSet;
            if (loaded->StateLoaded && loaded->DataTypeInfoLoader() &&
                !loaded->DataTypeInfoLoader()->GetDataTypeInfo()->SameLoadInterval(rulerMax, rulerMin)) {
                // Data loaded for another interval is of no use here. The entry is fetched again
                // after the unloading, because the old pointer may no longer be valid.
                FDBData_Measurements->COMPLEX_UnloadComplexDataType(dt, true);
                loaded = FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(dt, true);
            }
        } else if (Page.SaveRulerRangeBetweenMesPoints) {
            rulerMin = dt.LastUserRulerMinDate;
            rulerMax = dt.LastUserRulerMaxDate;
            rulerMaxSet = dt.LastUserRulerMaxDateSet;
        }
    }
    // Releasing a page leaves its records loaded, so coming back to a tab ends here without a
    // query. ReloadPage unloads first in order to get past this line.
    if (loaded->StateLoaded && FDBData_Measurements->COMPLEX_DataTypeLoaded(dt)) return 0;
    const int n = dt.INFO_COMPLEX_DataTypeCount();
    // The progress window appears for a data type with sub data types only. A count of 3 gives 4
    // steps.
    TQuarvoActionScope progress(n > 1, 6573, n + 1, ydaOpt_AllowCancel);
    if (n > 1)
        if (IQuarvoActionWindow* window = QuarvoActionWindow())
            window->SetActionTxt(dt.DisplayNameIPLocalized());
    QStringList ids;
    const TMESLoadOptions options = MESLoadOption(mlopt_LoadExtMesVal) | MESLoadOption(mlopt_SortByDepth);
    bool ok = false;
    if (MesEditMode == tmemNoYOMSmpid) {
        const bool bySample = StartParams.ObjectKind() == TDataLoader::dlok_SMPIDs;
        ok = loaded->LoadDataType(*FDatabase, dt, CurrentUserUnitSystem(), nullptr, nullptr,
                                  options | (bySample ? MESLoadOption(mlopt_LoadSMPIds) : TMESLoadOptions(0)),
                                  StartParams.ObjIDs());
        // The start parameters may name samples and not measuring points, so the point IDs are
        // taken back from the records that were loaded.
        loaded->GetLoadedInvidList(ids);
        QStringList items;
        BuildInvidDictionary(ids, items);
        if (TYClass_Table* table = loaded->LoadedDataTypeTable())
            if (TYClass_TableDescription* d =
                    table->TableStructure() ? table->TableStructure()->Description() : nullptr) {
                // In start-parameter mode existing records can be edited, but none can be added or
                // removed.
                d->SetAllowInsertRecord(false);
                d->SetAllowDeleteRecord(false);
            }
    } else {
        TYOM_Elementar* node = FCurrentKnoten.Get();
        const int index = CmBInvTypes->currentIndex();
        const TYClass_MESEditInvType* invType =
            index >= 0 ? FDataEditNodeInfo->NodeInvTypes()->Entry(index) : nullptr;
        if (!node || !invType) return 2;
        QStringList names;
        TY_Quarvo* selectors = nullptr;
        node->MESEdit_GetInvIDList(invType->InvTypeDesc(), ids, names, selectors);
        if (!ids.isEmpty()) {
            const TYClass_QuarvoConfig* config = QuarvoConfig();
            const qint32 limit = config ? config->ConfigDatabase()->QueryMesEditCount() : 0;
            // Asks before a large query. With a limit of 500 the question comes at 500 points but
            // not at 499, and a limit of 0 or no configuration turns it off. Declining returns 1,
            // so the page shows the same hint as a failed load.
            if (limit > 0 && ids.size() >= limit) {
                const QString text = GetResStringFmt(7220, {qint32(ids.size())}) +
                                     QStringLiteral("\r\n\r\n") + GetResString(1003);
                if (AskMessageDlg(text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                  mtConfirmation) != mrYes)
                    return 1;
            }
            TMesLoadSelectors loadSelectors;
            if (auto* list = QuarvoCast<TYClass_Selectors>(selectors))
                for (int i = 0; i < list->Count(); ++i)
                    if (const auto* s = list->At<TYClass_Selector>(i))
                        loadSelectors.append({s->SelectionObject(), s->Expression()});
            // With no selector a null pointer is passed in place of an empty list. The list itself
            // is a local that lives until the load calls below are done.
            const TMesLoadSelectors* selectorsOfLoad = loadSelectors.isEmpty() ? nullptr : &loadSelectors;
            QString refreshHint = GetResString(6200);
            if (useRuler) {
                // The loader counts the records of the points and decides the
                // range loaded first; the load then reads only that range.
                loaded->InitDataTypeInfoLoader(*FDatabase, dt, ids);
                TYClass_MesdataDataTypeInfoLoader* loader = loaded->DataTypeInfoLoader();
                loader->Initalize();
                // Tells whether the earlier range was taken over. It must be known before the
                // load, which reads only the range the loader has settled on.
                const bool userInterval =
                    loader->CheckAssignLastUserRulerInterval(rulerMaxSet, rulerMax, rulerMin);
                ok = loaded->LoadDataType(*FDatabase, dt, CurrentUserUnitSystem(), selectorsOfLoad, nullptr,
                                          options, ids);
                TYClass_MesdataDataTypeInfo* info = loader->GetDataTypeInfo();
                if (ok && loaded->LoadedDataTypeTable()) {
                    // Without a range of the user's, the info takes its limits from the records
                    // just loaded. With one, the loaded data describes the ruler's range only, and
                    // that path is left out when the frequency is built, because ReadInfos then
                    // gathers the figures.
                    if (!userInterval)
                        info->AssignLoadedDataInfo(*loaded->LoadedDataTypeTable());
                    else if (!info->BuildMesFrequency)
                        info->AssignRulerRangeLoadedDataInfo(*loaded->LoadedDataTypeTable());
                    if (info->BuildMesFrequency) loader->ReadInfos();
                }
                refreshHint += QLatin1Char('\n') + GetResString(4411);
            } else {
                ok = loaded->LoadDataType(*FDatabase, dt, CurrentUserUnitSystem(), selectorsOfLoad, nullptr,
                                          options, ids);
            }
            if (TQuarvoSpeedButton* refresh = Button(1076)) refresh->setToolTip(refreshHint);
            // The node's texts of its points, ID, tab, name, tab, name.
            FNodeINVIDs = ids;
            FNodeINVIDItems.clear();
            for (int i = 0; i < ids.size(); ++i) {
                // The node may give fewer names than IDs, and then the ID stands in for the name.
                QString name = i < names.size() ? names.at(i) : ids.at(i);
                // Takes the second part of a text that already has tabs: "12, tab, North, tab,
                // North" yields "North". The line below rebuilds the full form, so names with and
                // without tabs end up alike.
                if (name.contains(QLatin1Char('\t'))) name = name.section(QLatin1Char('\t'), 1, 1);
                if (name.isEmpty()) name = ids.at(i);
                FNodeINVIDItems << ids.at(i) + QLatin1Char('\t') + name + QLatin1Char('\t') + name;
            }
            // A copy is passed, so FNodeINVIDItems keeps the node's own texts whatever the call
            // does to its argument.
            QStringList items = FNodeINVIDItems;
            BuildInvidDictionary(ids, items);
            if (!ids.isEmpty()) PresetMesProgram(dt, ids.first());
        }
    }
    // Ends as the length of the longest text in field 3: lengths of 4, 9 and 7 give 9. It stays 0
    // when there is no table or no record.
    FLongestSmpName = 0;
    if (TYClass_Table* table = loaded->LoadedDataTypeTable())
        for (int r = 0; r < table->GetRecordCount(); ++r)
            FLongestSmpName =
                std::max<qint32>(FLongestSmpName, qint32(table->GetRecord(r)->GetValue(3).size()));
    // Sub data types need their parent's records, so they are loaded last. If one of them fails,
    // the whole complex is unloaded and 1 is returned, so no page works on a half-loaded data
    // type.
    if (ok && !ids.isEmpty() && dt.INFO_HasSubDataTypes()) {
        if (FDBData_Measurements->COMPLEX_LoadSubDataTypes(*FDatabase, dt, ids, options)) {
            FDBData_Measurements->COMPLEX_UnloadComplexDataType(dt, true);
            ok = false;
        }
    }
    // Tested before the result of the load, because with an empty list no load was attempted and
    // the hint must speak of missing points and not of an error.
    if (ids.isEmpty()) return 2;
    return ok ? 0 : 1;
}

// Loads the page and shows the outcome: a hint, the class panel or the grid. The page that was
// active before must already have been released, because FEditGrid and FEditClass exist once for
// the whole editor.
void TMES_Editor::ActivatePage(int PageIndex)
{
    TMES_EditorPage* page = FEditorPages ? FEditorPages->Page(PageIndex) : nullptr;
    if (!page || !page->DataType) return;
    try {
        const int state = LoadPageData(*page);
        if (state == 1) {
            page->ShowHintState(GetResString(7317));
        } else if (state == 2) {
            page->ShowHintState(GetResStringFmt(8835, {CmBInvTypes->currentText()}) + QStringLiteral("\r\n") +
                                GetResString(8836));
        } else {
            TYClass_DBData_DataType* loaded = LoadedDataType(page->DataType->Descriptor());
            if (page->DataType->Option_QuarvoClass()) {
                if (loaded) ShowClassData(*page, *loaded);
            } else {
                // The programme is chosen before the grid is built, so the grid starts with the
                // right selection of fields.
                SelectMesProgramFromRegistry(*page);
                if (loaded) BuildPageGrid(*page, *loaded);
            }
            if (MesEditMode != tmemNoYOMSmpid)
                FMesEdit_Options->SetLastDataType(page->DataType->Descriptor());
        }
    } catch (...) {
        // The buttons must match what is left on the page even when the load threw. The error
        // itself goes on to the caller.
        SetControlStatus();
        SetControlText();
        throw;
    }
    SetControlStatus();
    SetControlText();
}

// Undoes ActivatePage: the grid or class panel goes, and the shared preview pages return to the
// editor. The loaded records stay in FDBData_Measurements. It posts nothing, so callers that want
// to keep pending edits ask CanLeaveEdit beforehand.
void TMES_Editor::ReleasePage(int PageIndex)
{
    TMES_EditorPage* page = FEditorPages ? FEditorPages->Page(PageIndex) : nullptr;
    if (!page) return;
    if (FEditGrid) {
        TQuarvoCxGrid* grid = FEditGrid;
        page->ViewSettings->SetQuarvoCxGrid(nullptr);
        // The options are found by view pointer, so the entries must go before the views do.
        FViewOptions.clear();
        FColorRules.clear();
        grid->ReleaseViews();
        // Cleared before the delete, so code that runs while the grid is being destroyed sees no
        // grid and does not use a dying one.
        FEditGrid = nullptr;
        delete grid;
        FOriginalRecord.reset();
        // Used here for its side effects: it hides the data parts and disables the boxes. The
        // caption is handed back unchanged and the hint is hidden right after, which leaves the
        // page blank.
        page->ShowHintState(page->HintPanel->Caption());
        page->TopPanel->hide();
        page->OptionPanel->hide();
        page->HintPanel->hide();
    }
    ReleaseClassData();
    // The analysis pages go back to the editor, hidden, bound to no grid.
    if (FPreviewPages->parentWidget() != this) {
        FPreviewPages->SetGrid(nullptr);
        FPreviewPages->ClearPreview();
        FPreviewPages->InvalidateMarks();
        FPreviewPages->hide();
        // Without the change of parent the preview pages would be deleted together with this
        // page's splitter.
        FPreviewPages->setParent(this);
    }
    // The frame must not keep a record of the released grid.
    page->ExtMesValFrame->SetupFrame(nullptr, nullptr, -1);
    page->ExtMesValPanel->hide();
    // A reload may free the loader the ruler reads.
    page->TimeLineRuler->DisConnect();
    page->TimeLineRuler->parentWidget()->hide();
}

// The edit button stays pressed across page changes and reloads, and this brings the newly shown
// page into line with it. A page that is read-only or shows neither grid nor class panel switches
// the mode off.
void TMES_Editor::ReapplyEditMode()
{
    TQuarvoSpeedButton* edit = Button(102);
    if (!edit || !edit->isChecked()) return;
    if (IsReadOnly() || (!FEditGrid && !FEditClass))
        SwitchEditMode(false);
    else
        SwitchEditMode(true);
}

// First half of a tab change, called while the page From is still current. It refuses when the
// pending edits cannot be posted, and otherwise releases the old page at once. FInPageChange stays
// set until EditorPagesChange runs.
void TMES_Editor::EditorPagesChanging(int From, int To, bool& Allow)
{
    Q_UNUSED(To);
    Allow = CanLeaveEdit(true, true);
    if (!Allow) return;
    FInPageChange = true;
    ReleasePage(From);
}

void TMES_Editor::EditorPagesChange(int Index)
{
    FInPageChange = false;
    ActivatePage(Index);
    ReapplyEditMode();
}

// By the time this runs the box already shows the new entry, so a refusal means putting the old
// index back.
void TMES_Editor::CmBInvTypesChange(int Index)
{
    if (FInSettingsChange) return;
    if (!CanLeaveEdit(true, true)) {
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        CmBInvTypes->setCurrentIndex(FLastInvTypeIndex);
        return;
    }
    // ClearMethod reads the box, so it is the newly chosen inventory type that is noted as the
    // last one used.
    FLastInvTypeIndex = Index;
    // The choice survives the clearing.
    ClearMethod();
    {
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        CmBInvTypes->setCurrentIndex(Index);
    }
    ShowNodeData();
}

// ---- Edit mode ---------------------------------------------------------------------------------

bool TMES_Editor::IsReadOnly() const
{
    // With no active data type there is nothing to edit, which counts as read-only. The node's
    // flag comes before the start-parameter test, so a read-only database blocks that mode too,
    // while the data type's own option and the grain size check apply to tree nodes only.
    TYClass_MeasurementDataType* dt = ActiveDataType();
    if (!dt) return true;
    if (FDataEditNodeInfo && FDataEditNodeInfo->NodeReadOnly()) return true;
    if (MesEditMode == tmemNoYOMSmpid) return false;
    if (dt->Option_ReadOnly()) return true;
    // Grain size data needs its configuration file. Without a configured path, or when the file
    // does not exist, the page can be viewed but not edited.
    if (dt->INFO_IsGrainSize()) {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        const QString file = config ? config->ConfigSystem()->GrainConfFile() : QString();
        if (file.isEmpty() || !QFileInfo::exists(file)) return true;
    }
    return false;
}

// The pressed button alone is not enough, since it stays down while pages change: a grid or class
// panel must be there as well.
bool TMES_Editor::IsInEditMode()
{
    const TQuarvoSpeedButton* edit = Button(102);
    return edit && edit->isChecked() && FEditorPages && (FEditGrid || FEditClass);
}

void TMES_Editor::StartEdit()
{
    TQuarvoSpeedButton* edit = Button(102);
    // The click has already pressed the button when this method runs. Each refusal must lift it
    // again, with signals blocked so that no further action follows.
    const auto raise = [edit] {
        QSignalBlocker block(edit);
        edit->setChecked(false);
    };
    if (YActionActive() || !FEditorPages || (!FEditGrid && !FEditClass) || IsReadOnly()) {
        raise();
        return;
    }
    // The object editor may hold unsaved changes to the same object. Without automatic saving the
    // user is told and editing does not start. With it the other editor is asked to finish, and if
    // it is still editing afterwards it is brought to the front.
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    if (node && (node->NodeKind() == yomk_Object || node->NodeKind() == yomk_MesPoint))
        if (TQuarvoMethods* keeper = QuarvoMethods())
            if (TQuarvoMethodForm* objectEditor = keeper->FindMethodForm(CWT_BASEditor);
                objectEditor && objectEditor->IsInEditMode()) {
                const TYClass_QuarvoConfig* config = QuarvoConfig();
                if (!config || !config->ConfigDatabase()->AutoSave()) {
                    ShowMessageDlgRes(2722, 6188, mtInformation);
                    raise();
                    return;
                }
                objectEditor->Action_EditEnd(false);
                if (objectEditor->IsInEditMode()) {
                    objectEditor->BringMeToFront();
                    raise();
                    return;
                }
            }
    // A failed start lifts the button and passes the error on with an added line of text. The
    // program's own error type is caught first, so its message is taken directly and not through
    // what().
    try {
        SwitchEditMode(true);
    } catch (const EQuarvoError& E) {
        raise();
        SetControlStatus();
        throw EQuarvoError::CreateStr(E.Message() + QStringLiteral("\r\n") + GetResString(2140));
    } catch (const std::exception& E) {
        raise();
        SetControlStatus();
        throw EQuarvoError::CreateStr(QString::fromUtf8(E.what()) + QStringLiteral("\r\n") +
                                      GetResString(2140));
    }
}

// Brings the grid, the class panel, the edit button and the extension frame to the same state. It
// neither checks nor posts pending input, so callers turning the mode off use CanLeaveEdit or
// cancel beforehand.
void TMES_Editor::SwitchEditMode(bool On)
{
    if (!IsReadOnly() && FEditGrid) {
        if (On) {
            FEditGrid->BeginDataEdit();
            if (MethodVisible()) FEditGrid->setFocus();
        } else {
            FEditGrid->EndDataEdit();
        }
    }
    if (FEditClass) FEditClass->SetEditMode(On && !IsReadOnly());
    if (TQuarvoSpeedButton* edit = Button(102)) {
        QSignalBlocker block(edit);
        // Set to what really holds: on a read-only page, or one without grid and class panel, the
        // button comes up even if On was asked for.
        edit->setChecked(On && !IsReadOnly() && (FEditGrid || FEditClass));
    }
    if (TMES_EditorPage* page = ActivePage(); page && page->ExtMesValFrame && FEditGrid) {
        TYFRM_MesValueExtension* frame = page->ExtMesValFrame;
        // Sets up the frame again for the same record and field, so that its fields become
        // editable or locked. This must follow the button above, because ShowValueExtension asks
        // IsInEditMode, which reads the button.
        ShowValueExtension(FEditGrid->QuarvoRootLevelView(), frame->Record(), frame->FieldIndex());
    }
    SetControlStatus();
    SetControlText();
}

// Ends editing, or takes it up again when the input cannot be posted. After a click the button is
// already up and IsInEditMode answers false. ButtonUpEvent therefore turns off the OnlyIfEditing
// shortcut, which would otherwise let CanLeaveEdit return true without posting anything.
void TMES_Editor::Action_EditEnd(bool ButtonUpEvent)
{
    if (YActionActive() || (!FEditGrid && !FEditClass)) return;
    try {
        if (CanLeaveEdit(true, !ButtonUpEvent)) {
            SwitchEditMode(false);
            NotifyChangedObjects();
        } else {
            // Presses the button again after a refusal, so the user stays on the input that needs
            // correcting.
            SwitchEditMode(true);
        }
    } catch (...) {
        SwitchEditMode(true);
        SetControlStatus();
        SetControlText();
        throw;
    }
    SetControlStatus();
    SetControlText();
}

// Checks and posts pending input and returns true when the page may be left. Errors raised while
// doing so do not leave this method: they become false and are shown if ShowMessage is set. With
// OnlyIfEditing, a page that is not being edited passes at once.
bool TMES_Editor::CanLeaveEdit(bool ShowMessage, bool OnlyIfEditing)
{
    if (OnlyIfEditing && !IsInEditMode()) return true;
    if (FEditClass) {
        try {
            // The shown frame is checked first, so that a grid row still
            // being typed is written into the analysis.
            TQuarvoFrameHandler* handler = FEditClass->FrameHandler();
            if (!handler->CheckValid()) {
                if (ShowMessage) handler->ShowValidMsg(true);
                return false;
            }
            SaveClassData();
            return true;
        } catch (...) {
            if (ShowMessage) QuarvoApplication::HandleException(std::current_exception());
            return false;
        }
    }
    if (!FEditGrid) return true;
    try {
        // Three steps in order: a validation message stops the attempt, then the record is posted,
        // then the grid is asked whether something is still modified.
        if (FEditGrid->HasValidMessage(0)) {
            if (ShowMessage) FEditGrid->ShowValidMessage();
            return false;
        }
        if (!FEditGrid->PostDataEdit()) return false;
        // A post the database refused keeps its record being edited.
        if (FEditGrid->State_EditModified()) return false;
        return true;
    } catch (...) {
        if (ShowMessage) QuarvoApplication::HandleException(std::current_exception());
        return false;
    }
}

// Posts without ending edit mode, unlike Action_EditEnd, and reports the changed objects only when
// the posting worked.
void TMES_Editor::SaveEdits()
{
    if (YActionActive() || !IsInEditMode()) return;
    if (CanLeaveEdit(true, true)) NotifyChangedObjects();
    SetControlStatus();
}

// Drops the pending input and leaves edit mode. The question appears only when something was
// changed, with No as the default answer, and anything but Yes leaves the editor as it was.
void TMES_Editor::CancelEdits()
{
    if (YActionActive()) return;
    if (FEditClass) {
        if (ClassDataChanged()) {
            if (AskMessageDlg(GetResString(2137), GetResString(2136),
                              MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
                return;
            ResetClassData();
        }
        SwitchEditMode(false);
        return;
    }
    if (!FEditGrid) return;
    if (FEditGrid->State_EditModified() &&
        AskMessageDlg(GetResString(7839), GetResString(2136), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    FEditGrid->CancelDataEdit(false);
    // After the grid's own undo: the frame puts back every extension of the
    // shown cell, those of its other pages too.
    if (TMES_EditorPage* page = ActivePage(); page && page->ExtMesValFrame)
        page->ExtMesValFrame->CancelEdit();
    SwitchEditMode(false);
}

// Reads the page from the database again. With AskFirst the pending edits are posted first or stop
// the reload.
void TMES_Editor::ReloadPage(bool AskFirst)
{
    if (YActionActive() || !FEditorPages) return;
    if (AskFirst && !CanLeaveEdit(true, true)) return;
    const int index = FEditorPages->currentIndex();
    TMES_EditorPage* page = FEditorPages->Page(index);
    if (!page || !page->DataType) return;
    // The grid shows the records that are unloaded next, so it has to go before them. Once they
    // are unloaded, ActivatePage finds nothing loaded and runs the query again.
    ReleasePage(index);
    FDBData_Measurements->COMPLEX_UnloadComplexDataType(*page->DataType, true);
    // The ruler state of this data type is reset before ActivatePage, which reads the kept ranges
    // when it loads.
    if (TYClass_MeasurementDescription* system = QuarvoMeasurementDescription())
        system->GUI_FullTimeRulerReset(page->DataType);
    ActivatePage(index);
    ReapplyEditMode();
}

void TMES_Editor::TimeLineRuler_OnRangeChangeAllowed(QObject* Sender, bool& Allow)
{
    Q_UNUSED(Sender);
    // A new range replaces the records in the table, so pending input has to be posted first. A
    // refusal keeps the old range.
    Allow = CanLeaveEdit(true, true);
}

void TMES_Editor::TimeLineRuler_OnRangeChanged(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (TMES_EditorPage* page = ActivePage()) ApplyRulerRange(*page);
}

// Loads the records of the range chosen on the ruler into the table the grid already shows, so
// views and columns survive. The caller must have made sure that no input is pending, because the
// records are thrown away.
void TMES_Editor::ApplyRulerRange(TMES_EditorPage& Page)
{
    TYClass_MeasurementDataType& dt = *Page.DataType;
    TYClass_DBData_DataType* loaded = LoadedDataType(dt.Descriptor());
    TYClass_MesdataDataTypeInfoLoader* loader = loaded ? loaded->DataTypeInfoLoader() : nullptr;
    TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!loader || !table) return;
    TYClass_MesdataDataTypeInfo& info = *loader->GetDataTypeInfo();
    // The copy of the original record, the extension frame and the preview marks may refer to
    // records that are about to be cleared, so they let go first.
    FOriginalRecord.reset();
    Page.ExtMesValFrame->SetupFrame(nullptr, nullptr, -1);
    FPreviewPages->InvalidateMarks();
    table->ClearRecords();
    // The grid is told about the empty table at once, so it does not paint rows whose records are
    // gone while the load runs.
    if (FEditGrid) FEditGrid->DataChanged();
    info.AdjustLoadMode();
    const TMESLoadOptions options = MESLoadOption(mlopt_LoadExtMesVal) | MESLoadOption(mlopt_SortByDepth) |
                                    MESLoadOption(mlopt_IntervalChanged);
    // Held in a list of its own, so a change to the info during the load does not alter the IDs
    // being read.
    const QStringList ids = info.IDs;
    loaded->LoadDataType(*FDatabase, dt, CurrentUserUnitSystem(), nullptr, nullptr, options, ids);
    loaded->ReduceToRange(info.RulerRangeMinDate, info.RulerRangeMaxDate, info.UseTimeStamp);
    // The range is kept in two places: on the data type when its option asks for that, and in the
    // system's description, from where LoadPageData may hand it to other data types.
    if (Page.SaveRulerRangeBetweenMesPoints) {
        dt.LastUserRulerMinDate = info.RulerRangeMinDate;
        dt.LastUserRulerMaxDate = info.RulerRangeMaxDate;
        dt.LastUserRulerMaxDateSet = info.RulerRangeMaxDateSet;
    }
    if (TYClass_MeasurementDescription* system = QuarvoMeasurementDescription()) {
        system->LastUserRulerMinDate = info.RulerRangeMinDate;
        system->LastUserRulerMaxDate = info.RulerRangeMaxDate;
        system->LastUserRulerMaxDateSet = info.RulerRangeMaxDateSet;
    }
    if (FEditGrid) FEditGrid->DataChanged();
    Page.TimeLineRuler->SetLoadedRecordCount(table->GetRecordCount());
    if (!info.BuildMesFrequency) info.AssignRulerRangeLoadedDataInfo(*table);
    SetControlStatus();
}

// Shows or hides the analysis pages below the grid. They are moved into this page's splitter the
// first time only; after that they are just shown and hidden until ReleasePage takes them back.
void TMES_Editor::ShowGraphicsClick(TMES_EditorPage& Page)
{
    if (FInSettingsChange) return;
    const bool show = Page.ShowGraphics->isChecked() && FEditGrid;
    if (show) {
        if (FPreviewPages->parentWidget() != Page.GraphicSplitter) {
            Page.GraphicSplitter->addWidget(FPreviewPages);
            // A stored height below 120 is raised to it, so 80 gives 120. With a splitter 500 high
            // and a stored height of 300 the parts become 200 and 300, and std::max below keeps
            // the grid's part at 1 or more in a small window.
            const int height = std::max<int>(FMesEdit_Options->GraphicHeight(), 120);
            FPreviewPages->setMinimumHeight(120);
            // A resize of the window goes to the grid: the pages keep their height.
            Page.GraphicSplitter->setStretchFactor(0, 1);
            Page.GraphicSplitter->setStretchFactor(1, 0);
            Page.GraphicSplitter->setSizes({std::max(1, Page.GraphicSplitter->height() - height), height});
        }
        // Must come before RefreshPreview, which returns at once while the pages are not visible.
        FPreviewPages->show();
        RefreshPreview();
    } else {
        FPreviewPages->ClearPreview();
        FPreviewPages->hide();
    }
    // Stores the state of the box and not whether the graphic could be shown, so the user's wish
    // is kept when there is no grid at the moment.
    WriteDataTypeBool(Page.DataType->Descriptor(), QStringLiteral("ShowGraphics"),
                      Page.ShowGraphics->isChecked());
}

// Rebuilds the preview page in front and leaves the others alone; PreviewPagesChange calls it
// again when another one comes forward. Without a grid or with the preview hidden there is nothing
// to do.
void TMES_Editor::RefreshPreview()
{
    TMES_EditorPage* page = ActivePage();
    if (!page || !FEditGrid || !FPreviewPages->isVisible()) return;
    TQuarvoCxTableView* view = FEditGrid->QuarvoRootLevelView();
    TYClass_Record* record = FEditGrid->FocusedQuarvoRecord();
    const TYClass_Table* table = view ? view->QuarvoTable() : nullptr;
    const TYClass_FieldDefs* fields = table ? table->FieldDefs() : nullptr;
    switch (FPreviewPages->currentIndex()) {
    case mpp_ColumnChart:
    case mpp_RowChart: {
        TQuarvoCxChart* chart = FPreviewPages->currentIndex() == mpp_ColumnChart
                                    ? FPreviewPages->ColumnValuesChart
                                    : FPreviewPages->RowValuesChart;
        chart->ChartView()->SetActive(true);
        chart->ChartView()->BuildGraph();
        break;
    }
    case mpp_Plausibilities: {
        TYClass_MeasurementDataType* sys = page->SysDataType;
        // The list of rules comes from the system's data type. Without it the tree is emptied, so
        // no results of an earlier record remain.
        if (!sys) {
            FPreviewPages->PlausiTreeList->clear();
            break;
        }
        QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
        PrepareMacroParser(*parser, *page->DataType);
        FPreviewPages->ShowPlausibilities(*parser, page->DataType->Descriptor(), sys->Plausibilities(),
                                          record);
        break;
    }
    case mpp_ListCompare: {
        QStringList names;
        // Limits the comparison to the fields the grid shows, in the grid's order. Numbers that do
        // not fit the table's field definitions are left out.
        for (int field : view ? view->FieldList() : QList<int>())
            if (fields && field >= 0 && field < fields->Count()) names << fields->GetFieldName(field);
        FPreviewPages->ShowListCompare(record, fields, names);
        break;
    }
    case mpp_IonBalance: FPreviewPages->ShowIonBalance(record, fields); break;
    default: break;
    }
}

void TMES_Editor::PreviewPagesChange(int Index)
{
    TMES_EditorPage* page = ActivePage();
    if (FInSettingsChange || !page || !FEditGrid || Index < 0) return;
    FPreviewPages->ClearPreview();
    RefreshPreview();
    // The choice goes to the options in memory and also to the stored settings, where it is
    // written by page name and not by number.
    if (TYClass_MesEdit_DatTypOptions* options = FocusedDataTypeOptions())
        options->SetGraphicPageIndex(Index);
    WriteDataTypeValue(page->DataType->Descriptor(), QStringLiteral("GraphicPage"),
                       MesPreviewPageName(Index));
}

void TMES_Editor::ListCompareChange()
{
    TMES_EditorPage* page = ActivePage();
    if (!page) return;
    FPreviewPages->ChooseCompList(page->SysDataType ? page->SysDataType->CompareLists() : nullptr);
    WriteDataTypeValue(page->DataType->Descriptor(), QStringLiteral("CompareList"),
                       FPreviewPages->CBCompLists->currentText());
    if (!FEditGrid) return;
    RefreshPreview();
    // The grid needs repainting only when the box is checked, because then its colours depend on
    // the chosen list.
    if (FPreviewPages->CompListGrid->isChecked()) FEditGrid->DataChanged();
}

void TMES_Editor::CompListGridClick()
{
    TMES_EditorPage* page = ActivePage();
    if (!page) return;
    WriteDataTypeBool(page->DataType->Descriptor(), QStringLiteral("BelowLimitColor"),
                      FPreviewPages->CompListGrid->isChecked());
    if (TYClass_MesEdit_DatTypOptions* options = FocusedDataTypeOptions())
        options->SetBelowLimitColor(FPreviewPages->CompListGrid->isChecked());
    if (FEditGrid) FEditGrid->DataChanged();
}

// Selecting a single value in the comparison list moves the grid to its column. The field number
// sits in the item's user data, and a field without a column in the view is ignored.
void TMES_Editor::ListValueSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = FPreviewPages->CompTreeList->selectedItems();
    if (selected.size() != 1 || !FEditGrid) return;
    TQuarvoCxTableView* view = FEditGrid->QuarvoRootLevelView();
    const int field = selected.first()->data(0, Qt::UserRole).toInt();
    const int column = view ? view->ColumnOfField(field) : -1;
    if (column < 0) return;
    // Fixed columns are drawn by a separate table, so the current cell has to be set in the one
    // that holds the column. The row stays the same, or becomes 0 when there was no current cell.
    QTableView* table = view->IsFixedColumn(column) ? view->FixedView() : view->TableView();
    const QModelIndex current = table->currentIndex();
    table->setCurrentIndex(table->model()->index(std::max(0, current.row()), column));
}

void TMES_Editor::ShowExtParamsClick(TMES_EditorPage& Page)
{
    if (FInSettingsChange) return;
    Page.ExtMesValPanel->setVisible(Page.ShowExtParams->isChecked() && FEditGrid);
    WriteDataTypeBool(Page.DataType->Descriptor(), QStringLiteral("ShowExtMesValues"),
                      Page.ShowExtParams->isChecked());
}

// Points the extension frame at a cell and settles whether it may be edited. A null record is
// allowed and gives a locked frame.
void TMES_Editor::ShowValueExtension(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex)
{
    TMES_EditorPage* page = ActivePage();
    TYClass_MeasurementDataType* dt = View ? DataTypeOfView(View) : nullptr;
    if (!page || !page->ExtMesValFrame || !FEditGrid || !dt) return;
    TYFRM_MesValueExtension* frame = page->ExtMesValFrame;
    // The grid can show sub data types in further views, so the frame changes its data type when
    // the cell's view belongs to another one.
    if (frame->DataType() != dt) frame->SetDataType(dt);
    frame->SetupFrame(FDatabase, Record, FieldIndex);
    // Edit mode, a record and the grid's consent are all needed. GGrid_OnCanEditCell is then asked
    // as well and can still withdraw the permission through its last argument.
    bool allow = IsInEditMode() && Record && FEditGrid->State_CanEditCell(Record, FieldIndex);
    if (allow) GGrid_OnCanEditCell(View, Record, FieldIndex, allow);
    frame->SetupEditMode(allow);
}

// Carries a change made in the extension frame over to the grid's record. The value lies outside
// the grid's cells, so without this the grid would not know that the record has to be posted.
void TMES_Editor::ValueExtensionChanged(quint16 Code)
{
    TQuarvoSpeedButton* edit = Button(102);
    TMES_EditorPage* page = ActivePage();
    if (!edit || !edit->isChecked() || !FEditGrid || !page || !page->ExtMesValFrame) return;
    TYClass_Record* record = page->ExtMesValFrame->Record();
    if (!record) return;
    TQuarvoCxTableView* view = FEditGrid->QuarvoRootLevelView();
    record->SetRecordState(trst_update);
    // Code 303 also recalculates the record's formulas for the changed field, while code 302 only
    // marks the record as changed.
    if (Code == 303)
        if (TYClass_MeasurementDataType* dt = page->ExtMesValFrame->DataType())
            RecalcRecord(*dt, *record, true, page->ExtMesValFrame->FieldIndex(), true);
    if (view) {
        // The record is first put into editing and then noted as modified, so the next
        // CanLeaveEdit finds it and posts it.
        view->BeginRecordEdit(record);
        view->NoteRecordModified(record);
    }
    SetControlStatus();
}

void TMES_Editor::customEvent(QEvent* Event)
{
    TQuarvoMethodForm::customEvent(Event);
    // Events of other types end here after the base class has seen them. Of the frame events only
    // property changes with code 302 or 303 are of interest.
    if (Event->type() != TQuarvoFrameEvent::EventType()) return;
    const auto* change = static_cast<TQuarvoFrameEvent*>(Event);
    if (change->Kind() == yfn_PropertyChange && (change->Code() == 302 || change->Code() == 303))
        ValueExtensionChanged(change->Code());
}

// Tells the other parts of the program about saved changes and gives the node the IDs collected
// since the last call. The list is emptied afterwards, so an ID is not reported twice for one
// change.
void TMES_Editor::NotifyChangedObjects()
{
    ObjDataChanged();
    if (TYOM_Elementar* node = FCurrentKnoten.Get(); node && !FObjectDetailsINVIDs.isEmpty())
        node->DBMesEditChange(&FObjectDetailsINVIDs);
    FObjectDetailsINVIDs.clear();
}

// ---- Framework events --------------------------------------------------------------------------

bool TMES_Editor::CanChangeNode(bool ShowMessage)
{
    return CanLeaveEdit(ShowMessage, true);
}

void TMES_Editor::YOMEvent_PostDataEdit()
{
    CanLeaveEdit(true, true);
}

void TMES_Editor::YOMEvent_RemoveObject()
{
    // The pages go while the node is still set; after that the pointer is dropped, so nothing
    // reaches for the removed object.
    if (FEditorPages) ClearMethod();
    FCurrentKnoten = nullptr;
    TQuarvoMethodForm::YOMEvent_RemoveObject();
}

// Reacts to changes made in the object editor, since they may alter what this node's pages show.
// Other senders, other node kinds and changes that arrive while the node is being switched are
// ignored.
void TMES_Editor::HandleObjDataChange(TMethodIdent SenderType)
{
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    if (SenderType != CWT_BASEditor || !FEditorPages || IsNodeChanging || !node ||
        (node->NodeKind() != yomk_Object && node->NodeKind() != yomk_MesPoint))
        return;
    ClearMethod();
    FQuarvoObject.reset();
    ShowNodeData();
}

// Takes down the pages, the data and the dictionary and lifts the edit button. It does not ask
// about pending input, and it may be called when there are no pages, so the binding methods can
// start with it.
void TMES_Editor::ClearMethod()
{
    if (FEditorPages) {
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        // The page must be released before the tab widget is deleted, because otherwise the
        // preview pages would be deleted along with it.
        ReleasePage(FEditorPages->currentIndex());
        delete FEditorPages;
        FEditorPages = nullptr;
        const int index = CmBInvTypes->currentIndex();
        if (const TYClass_MESEditInvType* invType =
                index >= 0 && FDataEditNodeInfo ? FDataEditNodeInfo->NodeInvTypes()->Entry(index) : nullptr;
            invType && MesEditMode != tmemNoYOMSmpid) {
            FMesEdit_Options->SetLastInvType(invType->InvTypeDesc());
            FMesEdit_Options->SetLastSampleType(qint16(invType->SampleTypeNumber()));
        }
    }
    // The grid read its records from here, so this goes after the pages.
    FDBData_Measurements.reset();
    FEditGrid = nullptr;
    FViewOptions.clear();
    FColorRules.clear();
    if (FInvidDictionaryLoaded) {
        // Unloads by this editor's own dictionary name, so another open editor keeps its texts.
        if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
            reg->UnLoadDictionary(FInvidDictionary);
        FInvidDictionaryLoaded = false;
    }
    LabMessage->show();
    if (TQuarvoSpeedButton* edit = Button(102)) {
        QSignalBlocker block(edit);
        edit->setChecked(false);
    }
    TQuarvoMethodForm::ClearMethod();
}

// ---- Control status and texts ------------------------------------------------------------------

TYClass_MeasurementDataType* TMES_Editor::FocusedDataType() const
{
    // The focused view may show a sub data type, so the result can differ from ActiveDataType,
    // which belongs to the page.
    if (!FEditGrid) return nullptr;
    return DataTypeOfView(FEditGrid->FocusedQuarvoTableView());
}

TYClass_MesEdit_DatTypOptions* TMES_Editor::FocusedDataTypeOptions() const
{
    return FEditGrid ? OptionsOfView(FEditGrid->FocusedQuarvoTableView()) : nullptr;
}

// Finds the data type through the descriptor of the table the view shows. Gives null without a
// view, table or database description.
TYClass_MeasurementDataType* TMES_Editor::DataTypeOfView(const TQuarvoCxTableView* View) const
{
    const TYClass_Table* table = View ? View->QuarvoTable() : nullptr;
    TYClass_MeasurementDescription* description = DatabaseDescription(FDatabase);
    return table && description ? description->DATATYPE_COMPLEX_FindDataType(table->TableDescriptor())
                                : nullptr;
}

TYClass_MesEdit_DatTypOptions* TMES_Editor::OptionsOfView(const TQuarvoCxTableView* View) const
{
    const auto it = FViewOptions.find(View);
    return it == FViewOptions.end() ? nullptr : it->second.get();
}

// The system's data type of the focused one, when it enters records by a
// scanned code into a field the focused data type has.
static const TYClass_MeasurementDataType* CodeScanSystemType(const TYClass_MeasurementDataType* Focused)
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const TYClass_MeasurementDataType* type =
        Focused && system ? system->DATATYPE_COMPLEX_FindDataType(Focused->Descriptor()) : nullptr;
    // A null Focused has left type null as well, so this return also protects the use of Focused
    // below.
    if (!type || !type->INFO_HasCodeScanSupport()) return nullptr;
    return Focused->FIELDDEFS_DATTYPE_FindFieldIndex(type->CodeScanConfig()->NewRecordCodeField()) >= 0
               ? type
               : nullptr;
}

// Takes one snapshot of the editor's state and applies the rules for visibility and enabling to
// each button. Call it after changes to pages, edit mode or focus, since the buttons do not follow
// by themselves.
void TMES_Editor::SetControlStatus()
{
    // The button map is filled in BuildControls, and a call before that has nothing to set.
    if (FButtons.isEmpty()) return;
    TMesEditorState s;
    const TQuarvoSpeedButton* edit = Button(102);
    s.HasPages = FEditorPages != nullptr;
    s.E = s.HasPages && (FEditGrid || FEditClass);
    s.D = edit && edit->isChecked();
    s.R = IsReadOnly();
    s.C = FEditClass != nullptr;
    s.L = FLaborSolution;
    s.S = MesEditMode == tmemNoYOMSmpid;
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    s.M = node && node->NodeKind() == yomk_MesPoint;
    s.GridWithFocusedView = FEditGrid && FEditGrid->FocusedQuarvoTableView();
    if (TYClass_MeasurementDataType* focused = FocusedDataType()) {
        s.ComplexDataType = focused->INFO_HasSubDataTypes() || focused->INFO_IsSubDatType();
        s.DescriptorL21 = focused->Descriptor() == QLatin1String("L21");
        s.LabCondition = focused->Option_LabCondition();
        s.CodeScanRecord = CodeScanSystemType(focused) != nullptr;
    }
    for (auto it = FButtons.cbegin(); it != FButtons.cend(); ++it) {
        if (QAction* action = FButtonActions.value(it.key()))
            action->setVisible(MesButtonVisible(it.key(), s));
        // Visibility is set on the tool bar's action but enabling on the button itself. A command
        // that is not built stays disabled whatever the rules say.
        it.value()->setEnabled(CommandBuilt(it.key()) && MesButtonEnabled(it.key(), s));
    }
}

void TMES_Editor::SetControlText()
{
    setWindowTitle(GetResString(6210));
    if (TQuarvoSpeedButton* edit = Button(102)) {
        // The hint names what the next click does, so it changes with the button's state.
        QString hint = GetResString(edit->isChecked() ? 2445 : 6188);
        edit->setToolTip(hint);
    }
    StatusPanel0->clear();
    StatusPanel1->clear();
    QString caption = QStringLiteral("  ") + GetResString(6210);
    // The caption names the unit system only when the user has one set and the list of unit
    // systems is available.
    if (const QString system = CurrentUserUnitSystem(); !system.isEmpty())
        if (const TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems())
            caption +=
                QStringLiteral("  -  ") + GetResStringColonBlank(8621) + holder->GetUnitSystemName(system);
    CaptionPanel->setText(caption);
}

// Asks the action and not the button, because a tool bar hides its widgets through their actions.
// An unknown tag counts as not shown.
bool TMES_Editor::ButtonShown(qint32 Tag) const
{
    const QAction* action = FButtonActions.value(Tag);
    return action && action->isVisible();
}

QString TMES_Editor::CaptionText() const
{
    return CaptionPanel->text();
}

QString TMES_Editor::StatusText(int Panel) const
{
    return (Panel == 0 ? StatusPanel0 : StatusPanel1)->text();
}

qint32 TMES_Editor::GetHelpID() const
{
    // A frame of the class panel may bring its own help page, and a number of 0 or less falls back
    // to the editor's page.
    if (FEditClass)
        if (const int frame = FEditClass->FrameHandler()->GetHelpID(); frame > 0) return frame;
    return 3791;
}

// Two commands depend on a dialog callback that is set from outside. Until it is set, the button
// stays disabled and ExecuteToolButtonClick ignores the tag.
bool TMES_Editor::CommandBuilt(qint32 Tag)
{
    if (Tag == 187) return bool(InputLanguageDialog);
    if (Tag == 190) return bool(CodeScanDialog);
    return MesCommandBuilt(Tag);
}

void TMES_Editor::SelectEditorInputLanguage()
{
    TQuarvoSpeedButton* button = Button(187);
    if (!button || !InputLanguageDialog) return;
    // The dialog opens at the lower right corner of the button, and the texts are built again only
    // if it reports a change.
    if (InputLanguageDialog(button->mapToGlobal(button->rect().bottomRight()))) LanguageChanged();
}

void TMES_Editor::NewBarCodeRecord()
{
    // Pending input is posted before anything else, because both the change of group tab and the
    // new record would take the grid away from it.
    if (!FEditGrid || !CodeScanDialog || !CanLeaveEdit(true, true)) return;
    TYClass_MeasurementDataType* dt = FocusedDataType();
    const TYClass_MeasurementDataType* system = CodeScanSystemType(dt);
    if (!system) return;
    // The code's field must be shown: its parameter group's tab is selected,
    // and without such a group no record is made.
    TMES_EditorPage* page = ActivePage();
    if (page && page->ShowStfGroups->isChecked()) {
        const QString field = system->CodeScanConfig()->NewRecordCodeField();
        const TYClass_MeasurementParameterGroups* groups = dt->MeasurementParameterGroups();
        int tab = -1;
        // Compares the tabs' descriptors with the data type's parameter groups and stops at the
        // first tab whose group contains the code's field. Names are compared without regard to
        // case.
        for (int t = 0; t < page->GroupTabs.size() && tab < 0; ++t)
            for (int g = 0; groups && g < groups->Count() && tab < 0; ++g) {
                const TYClass_MeasurementParameterGroup* pg = groups->Group(g);
                if (!pg || pg->Descriptor().compare(page->GroupTabs.at(t), Qt::CaseInsensitive) != 0)
                    continue;
                for (int f = 0; f < pg->ParamDefs()->Count(); ++f)
                    if (pg->ParamDefs()->Field(f)->Field_Name().compare(field, Qt::CaseInsensitive) == 0)
                        tab = t;
            }
        if (tab < 0) return;
        // Set directly and not through RequestIndex, so StfGroupsChanging is not asked again;
        // CanLeaveEdit at the start has already settled that question.
        page->StfGroups->setCurrentIndex(tab);
    }
    QString code;
    if (!CodeScanDialog(code)) return;
    FEditGrid->AppendBarCodeRecord(code);
}

void TMES_Editor::ExecuteToolButtonClick(qint32 Tag)
{
    // Central entry for the tool buttons and for F8. Errors of a command are shown here and go no
    // further, and the status is worked out again whether the command succeeded or not.
    if (!CommandBuilt(Tag)) return;
    try {
        switch (Tag) {
        case 102:
            // The click has already toggled the button, so its state is the wanted mode: pressed
            // starts editing, raised ends it.
            if (Button(102)->isChecked())
                StartEdit();
            else
                Action_EditEnd(true);
            break;
        case 103: SaveEdits(); break;
        case 104: CancelEdits(); break;
        case 1076: ReloadPage(true); break;
        case 185:
            // Pending input is posted first, so the export contains what the user sees.
            if (FEditGrid && CanLeaveEdit(true, true))
                if (TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView())
                    view->ExecuteExportView(QStringLiteral("ExportMeasurementView"));
            break;
        case 107:
            if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand(0));
            break;
        case 108:
            if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand(1));
            break;
        case 110:
            if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand(2));
            break;
        case 146: CallHelp(); break;
        case 141:
            if (FEditGrid) FEditGrid->Navigate(TEditorNavigation(0));
            break;
        case 142:
            if (FEditGrid) FEditGrid->Navigate(TEditorNavigation(1));
            break;
        case 120:
            if (FEditGrid) FEditGrid->Navigate(TEditorNavigation(2));
            break;
        case 121:
            if (FEditGrid) FEditGrid->Navigate(TEditorNavigation(3));
            break;
        case 122:
            if (FEditGrid) FEditGrid->InsertRecord();
            break;
        case 123:
            if (FEditGrid) FEditGrid->DuplicateRecord();
            break;
        case 124:
            if (FEditGrid)
                FEditGrid->DeleteRecord();
            else if (FEditClass)
                DeleteClassRecord();
            break;
        case 1077: InputOptions(); break;
        case 187: SelectEditorInputLanguage(); break;
        case 190: NewBarCodeRecord(); break;
        case 186: ImportIntoDataType(); break;
        case 147: AddSeveralRecords(); break;
        case 138: CompactRecords(); break;
        case 137: CalculateRecords(); break;
        case 177: SetWorkStatus(); break;
        case 140: AssignToMeasuringPoint(); break;
        case 148: GenerateLayerDescription(); break;
        case 149: DeleteLayerDescription(); break;
        default: break;
        }
    } catch (...) {
        // Done before the error is shown, so the buttons are right while the message stands open.
        SetControlStatus();
        SetControlText();
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    SetControlStatus();
    SetControlText();
}

// ---- Keys --------------------------------------------------------------------------------------

void TMES_Editor::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    // The filter sits on the whole application and is therefore installed only while the window is
    // shown. The flag keeps showEvent, hideEvent and the destructor from adding or removing it
    // twice.
    if (!FKeyFilterInstalled) {
        qApp->installEventFilter(this);
        FKeyFilterInstalled = true;
    }
}

void TMES_Editor::hideEvent(QHideEvent* Event)
{
    if (FKeyFilterInstalled) {
        qApp->removeEventFilter(this);
        FKeyFilterInstalled = false;
    }
    TQuarvoMethodForm::hideEvent(Event);
}

void TMES_Editor::resizeEvent(QResizeEvent* Event)
{
    TQuarvoMethodForm::resizeEvent(Event);
    ScrollWinResize();
}

void TMES_Editor::ScrollWinResize()
{
    // Gives the first panel two thirds of the bar but at least 100 pixels: a width of 900 gives
    // 600, and a width of 120 gives 100 in place of 80.
    if (MethodStatusBar) StatusPanel0->setMinimumWidth(std::max(100, MethodStatusBar->width() * 2 / 3));
}

bool TMES_Editor::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    // FInKeyDown keeps keys pressed while a command is still running, for example in a dialog it
    // opened, from being taken as editor keys. They go their normal way.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && !FInKeyDown) {
        // The application also delivers events to objects that are not widgets, and for those the
        // cast gives null.
        auto* widget = qobject_cast<QWidget*>(Watched);
        // Only keys meant for this window: the window's key preview.
        if (widget && (widget == this || isAncestorOf(widget)) && isVisible()) {
            auto* key = static_cast<QKeyEvent*>(Event);
            QScopedValueRollback<bool> guard(FInKeyDown, true);
            if (type == QEvent::ShortcutOverride) {
                // A letter short cut of a page goes before the control's own
                // use of the keys (a line edit's select-all).
                const Qt::KeyboardModifiers mods = key->modifiers();
                if ((mods & (Qt::ControlModifier | Qt::AltModifier)) && key->key() >= Qt::Key_A &&
                    key->key() <= Qt::Key_Z && FEditorPages) {
                    for (int i = 0; i < FEditorPages->PageCount(); ++i) {
                        const TMES_EditorPage* page = FEditorPages->Page(i);
                        const TYClass_ShortCut* cut = page ? PageShortCut(*page) : nullptr;
                        if (cut && MesShortCutMatches(cut->Shift(), cut->Ctrl(), cut->Alt(), cut->Letter(),
                                                      key->key(), mods)) {
                            // Accepting this event tells Qt to deliver the combination as an
                            // ordinary key press. That press comes back through this filter and
                            // FormKeyDown carries it out, so nothing is switched here.
                            key->accept();
                            return true;
                        }
                    }
                }
                return TQuarvoMethodForm::eventFilter(Watched, Event);
            }
            if (FormKeyDown(key->key(), key->modifiers())) return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// Gives the short cut of the page's own data type, or else that of the system's. One with a blank
// letter counts as none, and null means the page cannot be reached by key.
const TYClass_ShortCut* TMES_Editor::PageShortCut(const TMES_EditorPage& Page) const
{
    // The database keeps no short cuts: the system's data type carries it.
    for (const TYClass_MeasurementDataType* dt : {Page.DataType, Page.SysDataType})
        if (dt && dt->ShortCut() && !dt->ShortCut()->Letter().trimmed().isEmpty()) return dt->ShortCut();
    return nullptr;
}

// Handles the window's own keys and returns true when the key is used up. Without a grid it takes
// none, so the keys go on to the control that has the focus.
bool TMES_Editor::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    if (!FEditorPages || !FEditGrid) return false;
    const bool ctrl = Modifiers & Qt::ControlModifier;
    const bool alt = Modifiers & Qt::AltModifier;
    if ((Key == Qt::Key_F4 || Key == Qt::Key_F5) && !ctrl && !alt) {
        // As a click on the page's box: its handler shows or hides the part.
        if (TMES_EditorPage* page = FEditorPages->Page(FEditorPages->currentIndex())) {
            QCheckBox* box = Key == Qt::Key_F4 ? page->ShowExtParams : page->ShowGraphics;
            // A real click is sent because the handlers listen to clicked, which setChecked does
            // not send. With the box disabled nothing happens, but the key still counts as used.
            if (box && box->isEnabled()) box->click();
        }
        return true;
    }
    if (Key == Qt::Key_F8 && !ctrl && !alt) {
        const QAction* action = FButtonActions.value(190);
        const TQuarvoSpeedButton* button = Button(190);
        // F8 obeys the same state as its button. When that is hidden or disabled the key is passed
        // on.
        if (!action || !action->isVisible() || !button || !button->isEnabled()) return false;
        ExecuteToolButtonClick(190);
        return true;
    }
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z && (ctrl || alt)) {
        for (int i = 0; i < FEditorPages->PageCount(); ++i) {
            const TMES_EditorPage* page = FEditorPages->Page(i);
            const TYClass_ShortCut* cut = page ? PageShortCut(*page) : nullptr;
            if (!cut ||
                !MesShortCutMatches(cut->Shift(), cut->Ctrl(), cut->Alt(), cut->Letter(), Key, Modifiers))
                continue;
            // The first page whose short cut matches wins. If it is already shown, or the pending
            // input cannot be posted, the page stays but the key still counts as used.
            if (i != FEditorPages->currentIndex() && CanLeaveEdit(true, true)) {
                // Goes through the same steps as a click on the tab: release, set the index,
                // activate. The guard stops currentChanged from activating the page, since
                // EditorPagesChange is called directly afterwards.
                ReleasePage(FEditorPages->currentIndex());
                {
                    QScopedValueRollback<bool> guard(FInSettingsChange, true);
                    FEditorPages->setCurrentIndex(i);
                }
                EditorPagesChange(i);
            }
            return true;
        }
    }
    return false;
}

// ---- Language and units ------------------------------------------------------------------------

void TMES_Editor::BeforeLanguageChanged()
{
    // Holds back the grid's updates during the change of language. AfterLanguageChanged must
    // follow to release them.
    if (FEditGrid) FEditGrid->BeginUpdate();
}

void TMES_Editor::AfterLanguageChanged()
{
    if (FEditGrid) FEditGrid->EndUpdate();
}

// Renews the texts made by code: hints, tab titles, labels, boxes and the parts of each page. The
// shown page is then released and activated again, because its programme list and grid are built
// with texts in them.
void TMES_Editor::LanguageChanged()
{
    TQuarvoMethodForm::LanguageChanged();
    LabMessage->clear();
    if (FPreviewPages) {
        FPreviewPages->LanguageChanged();
        if (FPreviewPages->currentIndex() == mpp_IonBalance) RefreshPreview();
    }
    CreateHintsAndTags();
    if (FEditorPages) {
        for (int i = 0; i < FEditorPages->PageCount(); ++i) {
            TMES_EditorPage* page = FEditorPages->Page(i);
            if (!page || !page->DataType) continue;
            FEditorPages->setTabText(i, page->DataType->DisplayNameIPLocalized());
            page->LabelMesProg->setText(GetResStringColon(3331));
            page->ShowStfGroups->setText(GetResString(7821));
            page->ShowGraphics->setText(GetResString(5285));
            page->ShowExtParams->setText(GetResString(7865));
            page->ViewSettings->LanguageChanged();
            page->TimeLineRuler->LanguageChanged();
            page->ExtMesValFrame->PrepareInputFields();
        }
        if (TMES_EditorPage* page = ActivePage()) {
            // The programme list in the new language, its choice again from the settings.
            if (TYClass_DBData_DataType* loaded =
                    page->DataType ? LoadedDataType(page->DataType->Descriptor()) : nullptr;
                loaded && FEditGrid) {
                const int index = FEditorPages->currentIndex();
                // The records stay in memory, so the activation can use them again and builds only
                // the display anew.
                ReleasePage(index);
                ActivatePage(index);
                ReapplyEditMode();
            }
        }
    }
    SetControlText();
}

void TMES_Editor::UnitSystemChanged()
{
    if (FEditGrid) FEditGrid->UnitSystemChanged();
    SetControlText();
}

// ---- Settings ----------------------------------------------------------------------------------

void TMES_Editor::WriteDataTypeValue(const QString& Descriptor, const QString& Name, const QString& Value)
{
    // In start-parameter mode the value goes into this editor's memory and the user's stored
    // settings stay as they were. ReadDataTypeValue finds it there again under the same key.
    if (MesEditMode == tmemNoYOMSmpid) {
        FMemoryValues.insert(Descriptor + QLatin1Char('|') + Name, Value);
        return;
    }
    RegWriteString(MesEditKey, Descriptor, Name, Value);
}

void TMES_Editor::WriteDataTypeBool(const QString& Descriptor, const QString& Name, bool Value)
{
    if (MesEditMode == tmemNoYOMSmpid) {
        // Truth values are kept as "1" and "0", the form that ReadDataTypeBool expects.
        FMemoryValues.insert(Descriptor + QLatin1Char('|') + Name,
                             Value ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    RegWriteBool(MesEditKey, Descriptor, Name, Value);
}

QString TMES_Editor::ReadDataTypeValue(const QString& Descriptor, const QString& Name,
                                       const QString& Default) const
{
    // Memory is asked first, so a value set in this editor hides the stored one. The default
    // applies only when the registry is read.
    const auto it = FMemoryValues.constFind(Descriptor + QLatin1Char('|') + Name);
    if (it != FMemoryValues.constEnd()) return *it;
    return RegReadString(MesEditKey, Descriptor, Name, Default);
}

bool TMES_Editor::ReadDataTypeBool(const QString& Descriptor, const QString& Name, bool Default) const
{
    const auto it = FMemoryValues.constFind(Descriptor + QLatin1Char('|') + Name);
    // Only the text "1" counts as true.
    if (it != FMemoryValues.constEnd()) return *it == QLatin1String("1");
    return RegReadBool(MesEditKey, Descriptor, Name, Default);
}

// Fills the options from the registry and then lays this editor's values over them. Three values
// are treated this way: programme, visible parameter groups and selected group.
void TMES_Editor::ReadDataTypeOptions(TYClass_MesEdit_DatTypOptions& Options,
                                      const TYClass_MeasurementDataType& DataType) const
{
    Options.ReadFromRegistry(&DataType);
    // What this editor keeps in memory goes over the stored values.
    const QString desc = DataType.Descriptor();
    // Tested for presence first, so a value that is not in memory keeps what ReadFromRegistry has
    // set.
    if (FMemoryValues.contains(desc + QStringLiteral("|MesProg")))
        Options.SetMesProgram(ReadDataTypeValue(desc, QStringLiteral("MesProg"), MesProgAll));
    if (FMemoryValues.contains(desc + QStringLiteral("|ShowStfGrp")))
        Options.SetShowParameterGroups(ReadDataTypeBool(desc, QStringLiteral("ShowStfGrp"), true));
    if (FMemoryValues.contains(desc + QStringLiteral("|ParameterGroup")))
        Options.SetParameterGroup(ReadDataTypeValue(desc, QStringLiteral("ParameterGroup"), QString()));
}
