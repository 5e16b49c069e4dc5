// The controls of the window, its pages with their builders, and the caption
// line and status bar that describe what is shown.
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/QuarvoCustomerMaskRules.h"
#include "ui/editors/object/QuarvoDataSeqPanel.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/main/TYOMDB_Object.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

// ---- Controls -----------------------------------------------------------------------------------

void TBAS_EDITOR::BuildControls()
{
    // The nesting is form, embedded main window, central widget, and in that the caption label
    // above the splitter. The splitter stacks the editor area, the layer preview and the map
    // preview from top to bottom.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The docks of the toolbars come from an embedded main window.
    FToolHost = new QMainWindow(this);
    FToolHost->setObjectName(QStringLiteral("BASDockHost"));
    // QMainWindow makes itself a top-level window by default. Plain Qt::Widget flags turn it back
    // into a child that can sit in the layout; without them it would open as a window of its own.
    FToolHost->setWindowFlags(Qt::Widget);
    outer->addWidget(FToolHost);
    auto* central = new QWidget(FToolHost);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CaptionPanel = new QLabel(central);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->setFixedHeight(24);
    CaptionPanel->setFrameShape(QFrame::StyledPanel);
    QFont bold = CaptionPanel->font();
    bold.setBold(true);
    CaptionPanel->setFont(bold);
    layout->addWidget(CaptionPanel);
    BottomPreviewSplitter = new QSplitter(Qt::Vertical, central);
    BottomPreviewSplitter->setObjectName(QStringLiteral("BottomPreviewSplitter"));
    BottomPreviewSplitter->setHandleWidth(3);
    // Together with the minimum height of 100 this keeps the user from dragging a preview down to
    // nothing. A preview disappears by being hidden, not by the splitter handle.
    BottomPreviewSplitter->setChildrenCollapsible(false);
    layout->addWidget(BottomPreviewSplitter, 1);
    ScrollWinComponentBorder = new QWidget(BottomPreviewSplitter);
    ScrollWinComponentBorder->setObjectName(QStringLiteral("ScrollWinComponentBorder"));
    auto* borderLayout = new QVBoxLayout(ScrollWinComponentBorder);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    SingleObjectEditArea = new QScrollArea(ScrollWinComponentBorder);
    SingleObjectEditArea->setObjectName(QStringLiteral("SingleObjectEditArea"));
    // The scroll area leaves the size of its content alone. Event_SingleObjectEditAreaResize sizes
    // FEditContent and the editors in it, so code that puts a new editor there has to call it
    // afterwards.
    SingleObjectEditArea->setWidgetResizable(false);
    // No parent is needed here, because setWidget hands the content to the scroll area, which then
    // owns it.
    FEditContent = new QWidget;
    FEditContent->setObjectName(QStringLiteral("SingleObjectEditContent"));
    SingleObjectEditArea->setWidget(FEditContent);
    // This filter is separate from the application-wide one that showEvent installs, so viewport
    // resizes are followed while the window is hidden as well.
    SingleObjectEditArea->viewport()->installEventFilter(this);
    borderLayout->addWidget(SingleObjectEditArea);
    // The label lies in no layout; the resize handler centres it. Its fixed width gives word wrap
    // a line length, so adjustSize can work out the height.
    LabMessage = new QLabel(FEditContent);
    LabMessage->setObjectName(QStringLiteral("LabMessage"));
    LabMessage->setWordWrap(true);
    LabMessage->setAlignment(Qt::AlignCenter);
    LabMessage->setFixedWidth(270);
    PNLayerPreview = new QWidget(BottomPreviewSplitter);
    PNLayerPreview->setObjectName(QStringLiteral("PNLayerPreview"));
    PNLayerPreview->setMinimumHeight(100);
    {
        auto* previewLayout = new QVBoxLayout(PNLayerPreview);
        previewLayout->setContentsMargins(0, 0, 0, 0);
        FLayerPreview = new TLayerPreviewCxGrid(PNLayerPreview);
        previewLayout->addWidget(FLayerPreview);
        FLayerPreview->OnFocusedClassChanged = [this](QObject* Grid, TY_Quarvo* Item) {
            Event_PreviewFocusedClassChanged(Grid, Item);
        };
        FLayerPreview->OnCanFocusClass = [this](QObject* Grid, TY_Quarvo* Item, bool& Allow) {
            Event_PreviewCanFocusClass(Grid, Item, Allow);
        };
    }
    // Both previews start hidden. UpdatePreviewPanels shows the layer preview once its switch is
    // on and the page has an editor that can feed it.
    PNLayerPreview->hide();
    PNMapPreview = new QWidget(BottomPreviewSplitter);
    PNMapPreview->setObjectName(QStringLiteral("PNMapPreview"));
    PNMapPreview->setMinimumHeight(100);
    PNMapPreview->hide();
    FToolHost->setCentralWidget(central);
    auto* status = new QStatusBar(FToolHost);
    status->setObjectName(QStringLiteral("MethodStatusBar"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(status);
        FStatusPanels[i]->setObjectName(QStringLiteral("MethodStatusPanel%1").arg(i));
        if (i == 0) FStatusPanels[i]->setMinimumWidth(80);
        // The index doubles as the stretch factor: panel 0 gets 0 and stays as narrow as its text
        // and its minimum of 80 allow, panel 1 gets 1 and takes the remaining width.
        status->addWidget(FStatusPanels[i], i);
    }
    FToolHost->setStatusBar(status);
    BuildToolbars();
    BuildOverviewControls();
}

// The buttons come from the table BasEditorButtons: each entry names its toolbar, its group and
// its tag. The tag is the key under which the action is stored in FActions, so two entries with
// the same tag would replace each other there.
void TBAS_EDITOR::BuildToolbars()
{
    // The loop index is compared with the TBasToolbar values and used to fill FToolbars, so the
    // order of these names has to match that enumeration.
    static constexpr const char* names[] = {"BASTBMain", "BASTBEDIT", "BASTBASB", "BASTBSV", "BASTBHNM"};
    for (int t = 0; t < 5; ++t) {
        auto* bar = new QToolBar(FToolHost);
        bar->setObjectName(QString::fromLatin1(names[t]));
        bar->setFloatable(false);
        bar->setIconSize(QSize(18, 18));
        FToolbars[t] = bar;
        if (t == btb_Edit) {
            bar->setOrientation(Qt::Vertical);
            FToolHost->addToolBar(Qt::RightToolBarArea, bar);
        } else {
            FToolHost->addToolBar(Qt::TopToolBarArea, bar);
        }
        if (t == btb_Main || t == btb_Edit) bar->addSeparator();
        // The toolbars from btb_Well on belong to single pages. They start hidden here, and
        // ReleaseEditors hides them again whenever a page is taken down.
        if (t >= btb_Well) bar->hide();
    }
    BASTBGRID = new QToolBar(FToolHost);
    BASTBGRID->setObjectName(QStringLiteral("BASTBGRID"));
    BASTBGRID->setFloatable(false);
    FToolHost->addToolBar(Qt::TopToolBarArea, BASTBGRID);
    // The object grid's stored views.
    FObjectGridViewSettings = new TQuarvoCxViewSettingsController(BASTBGRID);
    FObjectGridViewSettings->setObjectName(QStringLiteral("ObjectGridViewSettings"));
    BASTBGRID->addWidget(FObjectGridViewSettings);
    BASTBGRID->hide();
    FPageGroup = new QActionGroup(this);
    FPageGroup->setExclusive(true);
    QHash<int, QActionGroup*> groups;
    for (const TBasButton& b : BasEditorButtons()) {
        auto* action = new QAction(QuarvoGlyphPairIcon(b.Glyph), QString(), this);
        action->setObjectName(QString::fromLatin1(b.Name));
        action->setData(b.Tag);
        // Group 1 holds the page buttons. They share one exclusive group, so checking the button
        // of one page unchecks the others; RestoreEditorButton relies on this to take back a
        // refused choice.
        if (b.Group == 1) {
            action->setCheckable(true);
            FPageGroup->addAction(action);
        } else if (b.Tag == BasTag::Edit || b.Tag == BasTag::StammDef || b.Tag == BasTag::PrevGraph ||
                   b.Tag == BasTag::PrevMap) {
            // These are independent switches. They join no group, so each can be on or off
            // whatever the others show.
            action->setCheckable(true);
        } else if (b.Group != 0) {
            action->setCheckable(true);
            // The pairs of the layer and pumping-test toolbars and the well details.
            const int key = b.Group * 1000 + b.Toolbar;
            // The key keeps equal group numbers on different toolbars apart: group 2 on toolbar 3
            // gives 2003, group 2 on toolbar 4 gives 2004, and each gets an exclusive group of its
            // own.
            if (!groups.contains(key)) {
                groups.insert(key, new QActionGroup(this));
                groups[key]->setExclusive(true);
            }
            groups[key]->addAction(action);
        }
        FToolbars[b.Toolbar]->addAction(action);
        if (b.SeparatorAfter) FToolbars[b.Toolbar]->addSeparator();
        // The signal triggered comes from a user's click but not from setChecked. Code can
        // therefore set a button's state, as RestoreEditorButton does, without running the click
        // handler again.
        connect(action, &QAction::triggered, this, [this, action] { Event_ToolButtonClick(action); });
        // The previews' switches are kept as soon as the user toggles them.
        if (b.Tag == BasTag::PrevGraph || b.Tag == BasTag::PrevMap) {
            const QString ident =
                b.Tag == BasTag::PrevGraph ? QStringLiteral("GraphicPreview") : QStringLiteral("MapPreview");
            // Unlike triggered, toggled also fires when code changes the state with setChecked, so
            // such a change is written too. The name is captured by value because the local
            // variable is gone when the signal arrives.
            connect(action, &QAction::toggled, this, [ident](bool Down) { WriteBasEditorBool(ident, Down); });
        }
        FActions.insert(b.Tag, action);
    }
    // The options of the syntax check open from its button's right mouse
    // button, at the button's lower right corner.
    PUM_Syntax = new QMenu(this);
    PUM_Syntax->setObjectName(QStringLiteral("PUM_Syntax"));
    CmdErrorUnderline = PUM_Syntax->addAction(GetResString(2999));
    CmdErrorUnderline->setObjectName(QStringLiteral("CmdErrorUnderline"));
    CmdErrorChar = PUM_Syntax->addAction(GetResString(3004));
    CmdErrorChar->setObjectName(QStringLiteral("CmdErrorChar"));
    for (QAction* a : {CmdErrorUnderline, CmdErrorChar})
        a->setCheckable(true);
    connect(PUM_Syntax, &QMenu::aboutToShow, this, &TBAS_EDITOR::Event_SyntaxPopup);
    connect(CmdErrorUnderline, &QAction::triggered, this, &TBAS_EDITOR::CmdErrorUnderlineClick);
    connect(CmdErrorChar, &QAction::triggered, this, &TBAS_EDITOR::CmdErrorCharClick);
    // A context menu needs the button widget, not the action. widgetForAction gives null for a
    // toolbar that does not hold the action, so the loop connects just the bars that show it.
    if (QAction* check = FActions.value(125))
        for (QToolBar* bar : FToolbars)
            if (QWidget* button = bar ? bar->widgetForAction(check) : nullptr) {
                // With this policy Qt sends customContextMenuRequested for a right click instead
                // of running the widget's own context menu handling.
                button->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(button, &QWidget::customContextMenuRequested, this, [this, button] {
                    PUM_Syntax->popup(button->mapToGlobal(button->rect().bottomRight()));
                });
            }
}

QToolBar* TBAS_EDITOR::Toolbar(TBasToolbar Which) const
{
    return FToolbars[Which];
}

QString TBAS_EDITOR::MessageText() const
{
    return LabMessage->text();
}

QString TBAS_EDITOR::CaptionText() const
{
    return CaptionPanel->text();
}

QString TBAS_EDITOR::StatusText(int Panel) const
{
    // A panel number outside 0 and 1 gives an empty text instead of reading past the array.
    return Panel >= 0 && Panel < 2 ? FStatusPanels[Panel]->text() : QString();
}

bool TBAS_EDITOR::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning false lets the viewport go on handling its own resize after the contents have been
    // fitted.
    if (Watched == SingleObjectEditArea->viewport() && Event->type() == QEvent::Resize) {
        Event_SingleObjectEditAreaResize();
        return false;
    }
    // The flag stops a key press that arrives while KeyDown is still running from being previewed
    // a second time; it goes straight to the base class.
    if (Event->type() == QEvent::KeyPress && !FInKeyDown) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        // The window sees the keys before its controls (the key preview).
        if (widget && (widget == this || isAncestorOf(widget)) && isVisible()) {
            // isAncestorOf stops at window borders, so keys typed in a separate dialog pass by
            // even though the filter sits on the whole application.
            auto* key = static_cast<QKeyEvent*>(Event);
            int code = key->key();
            QScopedValueRollback<bool> guard(FInKeyDown, true);
            // KeyDown gets the key code by reference and reports a used key by setting it to 0.
            // Returning true then keeps the key from the focused control; with any other code the
            // key travels on as usual.
            KeyDown(code, key->modifiers());
            if (code == 0) return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TBAS_EDITOR::closeEvent(QCloseEvent* Event)
{
    // The base asks only a modal window; this one keeps its page with input
    // errors or a refused last layer however it is shown.
    if (!CanDestroyMethod()) {
        // An ignored close event leaves the window open with its page and input untouched.
        Event->ignore();
        return;
    }
    // Past the base's own question, which would ask the same once more.
    TQuarvoSubForm::closeEvent(Event);
}

void TBAS_EDITOR::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    // The flag pairs each installation with one removal in hideEvent, so a hidden window does not
    // go on looking at the keys of the whole application.
    if (!FKeyFilterInstalled) {
        qApp->installEventFilter(this);
        FKeyFilterInstalled = true;
    }
}

void TBAS_EDITOR::hideEvent(QHideEvent* Event)
{
    if (FKeyFilterInstalled) {
        qApp->removeEventFilter(this);
        FKeyFilterInstalled = false;
    }
    TQuarvoMethodForm::hideEvent(Event);
}

// ---- Pages --------------------------------------------------------------------------------------

TObjectEditorType TBAS_EDITOR::ValidEditorType() const
{
    // Tells which page really has something to show, which can differ from the chosen one. If the
    // layer page finds no mask, FCurrentEditorType is still Layer_Editor but all four editor
    // pointers are null, so the result is NoEditor. The overview is tested before FQuarvoObject
    // because it does not depend on a loaded object.
    if (FValidYOMClass == validgc_NoValidClass) return NoEditor;
    if (FCurrentEditorType == GenDataGrid_Editor) return FGenDataGrid ? GenDataGrid_Editor : NoEditor;
    if (!FQuarvoObject) return NoEditor;
    return FMaskEditor || FObjectGrid || FClassEditor || FLayerTextEditor ? FCurrentEditorType : NoEditor;
}

void TBAS_EDITOR::Editor_SetExternal(TObjectEditorType Page)
{
    // This is the way to change the page from code. The button is checked first because setChecked
    // does not run the click handler; if ChangeEditorType then refuses after its checks, it puts
    // the old button back. A page without a button is not opened.
    if (Page == NoEditor) return;
    QAction* button = Action(BasTagOfPage(Page));
    if (!button) return;
    button->setChecked(true);
    ChangeEditorType(Page);
}

void TBAS_EDITOR::RestoreEditorButton()
{
    // FCurrentEditorType still names the page on show, and the exclusive group releases the button
    // that was clicked in vain.
    if (QAction* button = Action(BasTagOfPage(FCurrentEditorType))) button->setChecked(true);
}

// Changes the page in a fixed order: ask, save, take down the old editors, switch the type, build
// the new page. FCurrentEditorType must keep its old value until ReleaseEditors has run, because
// that method uses it to decide which version number or page index to remember.
void TBAS_EDITOR::ChangeEditorType(TObjectEditorType NewPage)
{
    if (NewPage == FCurrentEditorType || YActionActive() || FInChangeEditorType) return;
    {
        // Saving and asking can run other code that tries to change the page. The flag turns such
        // a nested call away, and the rollback object clears it on return and on an exception
        // alike.
        QScopedValueRollback<bool> guard(FInChangeEditorType, true);
        if (!CanChangeNode(true)) {
            RestoreEditorButton();
            return;
        }
        if (FInEditMode) {
            // Both answers count: the page is left when SaveData returns true and FLastSaveFailed
            // is not set.
            if (!SaveData(bso_RereadGeneralData) || FLastSaveFailed) {
                // A failed save keeps the page and its edits.
                RestoreEditorButton();
                return;
            }
        } else if (FMaskEditor) {
            FMaskEditor->ReleaseData();
        }
        // Both entering and leaving the overview go through ChangeOverviewPage. If it returns
        // false or throws, the button of the page that is current at that moment is checked again,
        // and an exception still reaches the caller.
        if (FCurrentEditorType == GenDataGrid_Editor || NewPage == GenDataGrid_Editor) {
            bool changed = false;
            try {
                changed = ChangeOverviewPage(NewPage);
            } catch (...) {
                RestoreEditorButton();
                throw;
            }
            if (!changed) RestoreEditorButton();
        } else {
            ReleaseEditors();
            ResetLayerButtons(true);
            FCurrentEditorType = NewPage;
            // Without a loaded object just the page type changes; a later ShowObjectData then
            // builds that page.
            if (FQuarvoObject) ShowObjectData();
        }
    }
    // This runs after the guard has been released, and also when the overview change was turned
    // down. The early returns above skip it, since they leave the page as it was.
    SetControlStatus();
    RefreshTexts();
}

// Builds the editor of the current page. It does not remove an old one, so ReleaseEditors has to
// come first, as in RebuildEditors. A builder that finds no table or mask simply returns and
// leaves the page without an editor. If a builder throws, the buttons, previews and texts are
// still brought into line with what exists before the exception goes on.
void TBAS_EDITOR::ShowObjectData()
{
    try {
        switch (FCurrentEditorType) {
        case ::GenData_Editor: ShowGeneralDataPage(); break;
        case Layer_Editor: ShowLayerPage(); break;
        case Sample_Editor:
        case One2N_Editor:
        case ObjectLink_Editor:
        case GWSingle_Editor: ShowTablePage(FCurrentEditorType); break;
        case Pumpingtest_Editor: ShowPumpingTestPage(); break;
        case DynMesData_Editor: ShowResultTablesPage(); break;
        case DataSeq_Editor: ShowDataSeqPage(); break;
        case Well_Editor: ShowWellPage(); break;
        case GenDataGrid_Editor: ShowGenDataGridPage(); break;
        default: break;
        }
        // Grids are switched into editing here, after they have been built, while mask and class
        // editors get the edit mode from their own builders. The data sequence page needs the
        // consent of CanEditDataSeq as well.
        if (FObjectGrid && isVisible() && FInEditMode &&
            (FCurrentEditorType != DataSeq_Editor || CanEditDataSeq()))
            FObjectGrid->BeginDataEdit();
        BASTBGRID->setVisible(FObjectGrid != nullptr);
    } catch (...) {
        SetControlVisibility();
        SetButtonHints();
        UpdatePreviewPanels();
        SetControlStatus();
        RefreshTexts();
        throw;
    }
    SetControlVisibility();
    SetButtonHints();
    UpdatePreviewPanels();
    SetControlStatus();
    RefreshTexts();
}

// Shows the general data in one of two editors: the class panel if the object type keeps them as a
// class, otherwise the mask chosen for the type.
void TBAS_EDITOR::ShowGeneralDataPage()
{
    if (!FQuarvoObject) return;
    // General data that are a class are edited in the class edit panel.
    if (QString classTable; FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_GeneralDataQuarvoClass(
            ObjectTypeDescriptor(), &classTable)) {
        // The table has to be requested first, because ShowClassEditor merely looks it up and
        // shows nothing if it is not there.
        FQuarvoObject->TABLES_TableNeeded(classTable);
        ShowClassEditor(classTable);
        LabMessage->clear();
        return;
    }
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    // The cast gives null for nodes of another kind, which then count as not just created. A new
    // object gets its primary mask selected automatically and opens on page 0, while others open
    // on the page last used.
    auto* node = dynamic_cast<TYOMDB_Object*>(FCurrentYOMClass.Get());
    const bool justCreated = node && node->JustCreatedLoc;
    TMaskSelectionOptions options = MaskSelection(mslop_AllowDialog);
    if (justCreated) options |= MaskSelection(mslop_AutoSelectPrimaryMask);
    FSummaryGenDataMask = masks ? LoadPageMask(ObjectTypeDescriptor(), ymaskt_GeneralData, options) : nullptr;
    // Without a mask the page stays empty.
    if (!FSummaryGenDataMask) return;
    // While the default general data are entered the mask edits their object.
    ShowMaskEditor(MSKEdGeneralData, ObjectTypeDescriptor(), FSummaryGenDataMask, FDefaultQuarvoObject.get());
    FMaskEditor->SetEditGeneralDefaults(FDefaultQuarvoObject != nullptr);
    // General data are handled as a single record, so the index is 0 and RefreshTexts shows no
    // record position for this page.
    FMaskEditor->SetCurrentRecordIndex(0);
    FMaskEditor->ShowData(isActiveWindow());
    // LastGeneralDataPage is written by ReleaseEditors, so moving from one object to the next
    // keeps the user on the same tab.
    FMaskEditor->SwitchToMask(justCreated ? 0 : TYClass_InputMaskRegistration::LastGeneralDataPage, false);
    LabMessage->clear();
}

bool TBAS_EDITOR::LayerVersionsShown() const
{
    // True when the layer page shows the title data of its versions instead of the layers. A
    // missing button counts as off here, whereas ShowPumpingTestPage shows the titles when its
    // button is missing.
    QAction* title = Action(BasTag::SVZTIT);
    return FQuarvoObject && FCurrentEditorType == Layer_Editor && title && title->isChecked() &&
           FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_HasLayerVersions(ObjectTypeDescriptor());
}

// Finds the layer table, then its version if it has versions, and then picks the editor. With the
// title button on, a mask shows the version records. Otherwise the value from BasLayerEditKind
// decides: 0 is the text editor, 1 the mask, 2 the grid and 3 the class panel.
void TBAS_EDITOR::ShowLayerPage()
{
    if (!FQuarvoObject) return;
    // The last used name goes in and the table found for this object is written back. Caption and
    // preview read the same static name, so they describe the table the page shows; it becomes
    // empty when nothing was found.
    const QString table =
        FQuarvoObject->LAYERS_FindTableDesc(TYClass_InputMaskRegistration::LastUsedLayerTable);
    TYClass_InputMaskRegistration::LastUsedLayerTable = table;
    if (table.isEmpty()) return;
    const quint16 type = FQuarvoObject->TABLES_FindDataStructureType(table);
    // A versioned layer table (type 19) shows the layers of the current
    // version, kept in a table of their own.
    TYClass_Table* versionTable = nullptr;
    // -1 stands for no version record. It is raised to 0 before it serves as a record index in the
    // title mask.
    int versionRecord = -1;
    if (type == 19) {
        // The current version is passed by reference, so the call may replace it with the version
        // it actually prepared.
        versionTable = PrepareShownVersion(CatT_LayerDescription, FLayers_CurrentVersion, versionRecord);
        if (!versionTable) return;
    } else if (type != 2) {
        return;
    }
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    if (LayerVersionsShown()) {
        // The title data of the versions, one record each.
        const QString titles = FQuarvoObject->TABLES_FindDataStructureDesc(18);
        TYClass_Mask* mask = masks && !titles.isEmpty() ? LoadPageMask(titles, ymaskt_GeneralDataLayerData,
                                                                       MaskSelection(mslop_AllowDialog))
                                                        : nullptr;
        if (!mask) return;
        ShowMaskEditor(MSKEdLayerGeneralData, titles, mask);
        FMaskEditor->SetCurrentRecordIndex(std::max(0, versionRecord));
        FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
        return;
    }
    // The editors work on the version's own table if there is one. The choice of the editor and
    // the lookup of the mask still go by the name of the layer table itself.
    const QString descriptor = versionTable ? versionTable->TableDescriptor() : table;
    const quint8 kind =
        BasLayerEditKind(FQuarvoObject->TABLES_TableIsClassData(table), table, FLayers_TextEdit);
    if (kind == 2) {
        if (TYClass_Table* t = versionTable ? versionTable : FQuarvoObject->TABLES_TableNeeded(table))
            CreateObjectGrid(t);
        return;
    }
    if (kind == 3) {
        // The description's configuration must be there: its lookup names
        // the missing file.
        const TUGLConfigs* configs = QuarvoUGLConfigs();
        if (!configs || !configs->FindUGLErrorMessage(table)) return;
        if (!versionTable) FQuarvoObject->TABLES_TableNeeded(table);
        ShowClassEditor(descriptor);
        return;
    }
    if (kind == 0) {
        // An unversioned table is requested before the text editor opens; a version's table is
        // already there from PrepareShownVersion.
        if (!versionTable) FQuarvoObject->TABLES_TableNeeded(table);
        ShowLayerTextEditor(descriptor);
        return;
    }
    if (kind != 1) return;
    // A current layer ID of -1 means the main layers; any other value selects the mask for the
    // sublayers of that layer.
    TYClass_Mask* mask =
        masks ? LoadPageMask(table, FLayers_CurrentLayerID == -1 ? ymaskt_LayerData : ymaskt_SubLayerData,
                             MaskSelection(mslop_AllowDialog))
              : nullptr;
    if (!mask) return;
    ShowMaskEditor(MSKEdLayers, descriptor, mask);
    FMaskEditor->ActLayerID = FLayers_CurrentLayerID;
    FMaskEditor->SetLayerRecord(0, false, isActiveWindow() && FInEditMode);
}

// Shows either the title record of the current version in a mask or its steps in a grid. The
// version is prepared in both cases, because it yields the steps table as well as the index of the
// title record.
void TBAS_EDITOR::ShowPumpingTestPage()
{
    if (!FQuarvoObject) return;
    const QString descriptor = FQuarvoObject->TABLES_FindDataStructureDesc(22);
    if (descriptor.isEmpty()) return;
    int versionRecord = -1;
    TYClass_Table* steps = PrepareShownVersion(CatT_Pumpingtest, FPumping_CurrentVersion, versionRecord);
    if (!steps) return;
    if (QAction* title = Action(BasTag::HNMTIT); !title || title->isChecked()) {
        TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
        TYClass_Mask* mask =
            masks ? LoadPageMask(descriptor, ymaskt_GeneralDataPumpTest, MaskSelection(mslop_AllowDialog))
                  : nullptr;
        // Without a mask the page stays empty.
        if (!mask) return;
        ShowMaskEditor(MSKEdPumpingtest, descriptor, mask);
        FMaskEditor->SetCurrentRecordIndex(std::max(0, versionRecord));
        FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
        return;
    }
    CreateObjectGrid(steps);
}

// Wraps EDIT_PrepareVersion to find out whether it had to add a version. The number of master
// records is compared before and after: 0 before and 1 after, outside edit mode, means a version
// was made just for showing, and it is noted for DropBrowseVersion. In edit mode nothing is noted
// and the new version stays.
TYClass_Table* TBAS_EDITOR::PrepareShownVersion(TCategorieTableType Category, qint32& Version,
                                                int& VersionRecord)
{
    const TYClass_Table* master = FQuarvoObject->CATTABS_FindMasterTable(Category);
    const int before = master ? master->GetRecordCount() : 0;
    TYClass_Table* table = FQuarvoObject->EDIT_PrepareVersion(Category, Version, VersionRecord);
    // The master table is looked up again because there may have been none before the call; a
    // missing one was counted as 0 records.
    master = FQuarvoObject->CATTABS_FindMasterTable(Category);
    // Showing the page is no edit: a version it had to make while browsing
    // is not stored unless the user edits it.
    if (!FInEditMode && master && master->GetRecordCount() > before) {
        // There is room for one noted version. ReleaseEditors settles it through DropBrowseVersion
        // before the next page can note another.
        FBrowseVersionCategory = Category;
        FBrowseVersion = Version;
    }
    return table;
}

// Takes back the version that PrepareShownVersion noted while browsing. It stays if the window has
// since gone into edit mode, if the table does not count the record as newly inserted, or if its
// own table has rows.
void TBAS_EDITOR::DropBrowseVersion()
{
    // The note is cleared before any test, so each noted version is judged once and a second call
    // does nothing.
    const qint32 version = FBrowseVersion;
    FBrowseVersion = -1;
    if (version == -1 || FInEditMode || !FQuarvoObject) return;
    TYClass_Table* master = FQuarvoObject->CATTABS_FindMasterTable(FBrowseVersionCategory);
    int index = -1;
    const TYClass_Record* record =
        FQuarvoObject->CATTABS_GetMasterRecordByVersion(FBrowseVersionCategory, version, index);
    if (!master || !record || index < 0 || !master->TableData()->RecordIDs_RecordWasInserted(record)) return;
    // Rows in its own table (a paste, a command) keep it.
    if (const TYClass_Table* rows = FQuarvoObject->TTABS_FindTempTable(FBrowseVersionCategory, version);
        rows && rows->GetRecordCount() > 0)
        return;
    master->DeleteRecord(index);
    // A current version that still names the deleted record goes back to -1, so the next page does
    // not ask for a version that is gone.
    if (FBrowseVersionCategory == CatT_Pumpingtest && FPumping_CurrentVersion == version)
        FPumping_CurrentVersion = -1;
    if (FBrowseVersionCategory == CatT_LayerDescription && FLayers_CurrentVersion == version)
        FLayers_CurrentVersion = -1;
}

void TBAS_EDITOR::ShowResultTablesPage()
{
    if (!FQuarvoObject) return;
    const QString descriptor = FQuarvoObject->TABLES_FindDataStructureDesc(37);
    // The table is looked up but not requested, so an object without result tables shows an empty
    // page.
    if (!descriptor.isEmpty() && FQuarvoObject->TABLES_FindTable(descriptor)) ShowClassEditor(descriptor);
}

// Finds the table behind a grid page, or null if the object has none or the page is not one of the
// four handled here.
TYClass_Table* TBAS_EDITOR::PageTable(TObjectEditorType Page)
{
    if (!FQuarvoObject) return nullptr;
    // The table last used wins if this object has it and its type fits; otherwise the types are
    // tried in the given order and the first hit is remembered. For links with types 12 and 14, a
    // remembered type 14 table is kept even if there is one of type 12, while with nothing
    // remembered 12 is tried first. Without a hit the remembered name stays as it was.
    auto resolve = [this](QString& LastUsed, std::initializer_list<int> Types) -> QString {
        if (!LastUsed.isEmpty() && FQuarvoObject->TABLES_HasDataStructure(LastUsed)) {
            const quint16 type = FQuarvoObject->TABLES_FindDataStructureType(LastUsed);
            for (int t : Types)
                if (t == type) return LastUsed;
        }
        for (int t : Types) {
            const QString found = FQuarvoObject->TABLES_FindDataStructureDesc(t);
            if (!found.isEmpty()) {
                LastUsed = found;
                return found;
            }
        }
        return QString();
    };
    QString descriptor;
    switch (Page) {
    case Sample_Editor: descriptor = resolve(TYClass_InputMaskRegistration::LastUsedSampleTable, {9}); break;
    case One2N_Editor: descriptor = resolve(TYClass_InputMaskRegistration::LastUsed1ToManyTable, {16}); break;
    case ObjectLink_Editor:
        descriptor = resolve(TYClass_InputMaskRegistration::LastUsedLinkTable, {12, 14});
        break;
    case GWSingle_Editor:
        // This table is named by the object type's definitions, so there is no last used choice to
        // keep.
        descriptor =
            FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_GetGWSingleTableDesc(ObjectTypeDescriptor());
        break;
    default: break;
    }
    return descriptor.isEmpty() ? nullptr : FQuarvoObject->TABLES_TableNeeded(descriptor);
}

void TBAS_EDITOR::ShowTablePage(TObjectEditorType Page)
{
    // Without a table no grid is created and the page stays empty.
    if (TYClass_Table* table = PageTable(Page)) CreateObjectGrid(table);
}

// Builds the grid for a page and makes it the current one. FObjectGrid is overwritten without
// deleting a former grid, so that must have been freed before. The caller passes a table that is
// not null.
void TBAS_EDITOR::CreateObjectGrid(TYClass_Table* Table)
{
    // The area is hidden while the grid is put together, so no half-built state is painted; it is
    // shown again at the end.
    ScrollWinComponentBorder->hide();
    auto* grid = new TQuarvoCxGrid(FEditContent);
    grid->setObjectName(QStringLiteral("ObjectGrid"));
    if (BasEditorGridsEnlarged()) {
        QFont f = grid->font();
        f.setPointSize(9);
        grid->setFont(f);
    }
    // A table without a structure counts as type 0, which none of the special cases below match.
    const int type = Table->TableStructure() ? Table->TableStructure()->Description()->Tab_Type() : 0;
    grid->AlignClientMargins(3, 3, type == 6 ? 1 : 3, 3);
    grid->SetUseLocalizeStrings(true);
    grid->SetShowQuarvoMenus(true);
    grid->SetAllowUserEditUnit(FCurrentEditorType != DataSeq_Editor);
    FObjectGrid = grid;
    ConnectObjectGrid(*grid);
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    QString descriptor = Table->TableDescriptor();
    // For these types the stored view is named after the descriptor the object gives for the type,
    // not after the table's own. The tables of different versions thus share one set of view
    // settings.
    if ((type == 6 || type == 19 || type == 23) && FQuarvoObject)
        descriptor = FQuarvoObject->TABLES_FindDataStructureDesc(type);
    view->SetViewSettingsName(BasEditorRegistryKey + QStringLiteral("|ViewSettings|ObjectTable:") +
                              descriptor);
    if (FQuarvoObject && Table->TableStructure())
        FQuarvoObject->TABLES_SetGridFldIndexes(*Table->TableStructure(), view->FieldList());
    view->Initialize(Table, true);
    view->SetHeaderUnits(true);
    view->SetMultiSelect(true);
    // The settings controller is given the new grid before the stored view is set up.
    // FreeObjectGrid undoes this link before the grid is deleted.
    FObjectGridViewSettings->SetQuarvoCxGrid(grid);
    grid->InitializeViewSettings();
    grid->show();
    ScrollWinComponentBorder->show();
    // The grid lies in no layout, so it gets its place and size from this call.
    Event_SingleObjectEditAreaResize();
}

// Creates the mask editor without filling it: the caller has to set the record and show the data
// afterwards. Without an explicit object it edits the loaded one; the general data page passes
// another one while defaults are being entered.
void TBAS_EDITOR::ShowMaskEditor(TTITEdType Kind, const QString& TableDescriptor, TYClass_Mask* Mask,
                                 TYClass_QuarvoEditObject* Object)
{
    ScrollWinComponentBorder->hide();
    auto* editor = new TQuarvoMaskEditor(FEditContent);
    editor->setObjectName(QStringLiteral("MaskEditor"));
    // The mask buttons' fixed meanings and the customers' rules.
    editor->SetRules(std::make_unique<TQuarvoCustomerMaskRules>());
    editor->Initalize(Object ? Object : FQuarvoObject.get(), Kind, FInEditMode, Mask, TableDescriptor);
    // The pointer is set before the resize call below, because the resize handler asks FMaskEditor
    // how much room the mask needs.
    FMaskEditor = editor;
    ConnectMaskEditor(*editor);
    Event_SingleObjectEditAreaResize();
    editor->show();
    ScrollWinComponentBorder->show();
}

// Opens the class panel for the class data kept in a table. The table must already exist, and
// without class data the method returns before it changes anything on the page.
void TBAS_EDITOR::ShowClassEditor(const QString& TableDescriptor)
{
    TYClass_Table* table = FQuarvoObject ? FQuarvoObject->TABLES_FindTable(TableDescriptor) : nullptr;
    // A class this program does not carry keeps no class data: no page.
    TY_Quarvo* property = table ? table->GetTableClassData() : nullptr;
    if (!property) return;
    // For a ground description the panel edits its boreholes, not the description object itself.
    // The samples are prepared before the boreholes are handed out.
    auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(property);
    if (ground) {
        ground->UGL_PrepareSamples();
        property = ground->UGL_Boreholes();
    }
    // The panel takes the place of the whole scroll area and sits in the border's layout, so it
    // needs no manual resizing. ReleaseEditors brings the scroll area back.
    ScrollWinComponentBorder->hide();
    SingleObjectEditArea->hide();
    auto* panel = new TQuarvoClassEditPanel(ScrollWinComponentBorder);
    panel->setObjectName(QStringLiteral("ClassEditor"));
    ScrollWinComponentBorder->layout()->addWidget(panel);
    FClassEditor = panel;
    // The descriptor is kept so that ClassEditorShowsGroundDescription can look the table up again
    // later.
    FClassEditorTable = TableDescriptor;
    // Outside edit mode, and for an object of a newer configuration, the
    // tree shows the disabled states.
    const bool disabled = !FInEditMode || FInvalidMorvelConfigFile || FInvalidUGLConfigFile;
    panel->PrepareEditOptions(disabled ? TPropertyEditOptions(tprop_ShowDisabled) : TPropertyEditOptions());
    panel->InitLink(this, false);
    panel->InitClassConnection(property);
    property->AfterInitEditor();
    // An invalid configuration of either kind keeps the panel read-only even if the window is in
    // edit mode.
    panel->SetEditMode(FInEditMode && !FInvalidMorvelConfigFile && !FInvalidUGLConfigFile);
    panel->CheckExpandNode(nullptr);
    panel->SetPropertyPanelWidth(340);
    panel->show();
    ScrollWinComponentBorder->show();
    if (ground) {
        // The preview follows the class chosen in the panel's tree.
        FLayerPreview->InitializeGraphic(FQuarvoObject.get(),
                                         TYClass_InputMaskRegistration::LastUsedLayerTable);
        // The connection ends when the tree is destroyed, so nothing has to be disconnected. If
        // the selection changes while ReleaseEditors empties the panel, FClassEditor is already
        // null and RefreshClassLayerPreview returns at once.
        connect(panel->PropertyTV(), &QTreeWidget::currentItemChanged, this, [this] {
            RefreshClassLayerPreview();
            // The description style follows the chosen borehole.
            SetControlStatus();
            SetControlVisibility();
        });
    }
    // The notices come last, so they appear over a finished page. Both can follow one another; the
    // first uses the collected text if there is one and a general text otherwise.
    if (FInvalidMorvelConfigFile)
        ShowMessageDlg(FIncompleteMorvelConfig.isEmpty() ? GetResString(4356) : FIncompleteMorvelConfig,
                       GetResString(2138), mtInformation);
    if (FInvalidUGLConfigFile) ShowMessageDlg(GetResString(5645), GetResString(2138), mtInformation);
}

bool TBAS_EDITOR::ClassEditorShowsGroundDescription() const
{
    // The table's class data are tested, not the object in the panel, because for a ground
    // description the panel holds just the boreholes.
    const TYClass_Table* table =
        FClassEditor && FQuarvoObject ? FQuarvoObject->TABLES_FindTable(FClassEditorTable) : nullptr;
    return table && QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
}

void TBAS_EDITOR::RefreshClassLayerPreview()
{
    // A hidden preview is not drawn, which is why UpdatePreviewPanels makes the panel visible
    // before it calls this method. The flag also turns away a call that comes back while the
    // preview is being set.
    if (!FClassEditor || FInSetPreviewRecord || !FQuarvoObject || !PNLayerPreview->isVisible()) return;
    QScopedValueRollback<bool> guard(FInSetPreviewRecord, true);
    const QTreeWidgetItem* item = FClassEditor->PropertyTV()->currentItem();
    auto* selected = item ? QuarvoCast<TY_Quarvo>(QuarvoItemObject(item)) : nullptr;
    const QString table = TYClass_InputMaskRegistration::LastUsedLayerTable;
    // The name handed on for drawing is the table name, extended by the borehole if one is
    // selected: table A and borehole B give "A:B". With another item or none selected it is the
    // plain table name.
    QString draw = table;
    if (const auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(selected))
        draw += QLatin1Char(':') + borehole->GetUserClassName();
    FLayerPreview->ShowGroundDescription(FQuarvoObject.get(), table, selected, draw);
}

void TBAS_EDITOR::FreeObjectGrid()
{
    if (!FObjectGrid) return;
    // The settings controller lets go of the grid first, so it keeps no pointer to a deleted
    // object. The views are released before the grid itself is deleted.
    FObjectGridViewSettings->SetQuarvoCxGrid(nullptr);
    FObjectGrid->ReleaseViews();
    delete FObjectGrid;
    FObjectGrid = nullptr;
}

// Takes down whatever editor is open and puts the area back into its neutral state. Each part is
// tested first, so the call also works with no page open. It saves nothing: unsaved input has to
// be dealt with before.
void TBAS_EDITOR::ReleaseEditors()
{
    if (FMaskEditor) {
        // The member is cleared before the editor is deleted, so code that runs during the
        // deletion finds no editor instead of one half destroyed. The text editor and the class
        // panel are treated the same way.
        TQuarvoMaskEditor* editor = FMaskEditor;
        FMaskEditor = nullptr;
        if (FCurrentEditorType == Layer_Editor) FLayers_CurrentVersion = editor->CurrentCategorieVersion();
        if (FCurrentEditorType == Pumpingtest_Editor)
            FPumping_CurrentVersion = editor->CurrentCategorieVersion();
        // The tab is remembered for general data that were really shown; an editor without data
        // would store a meaningless index.
        if (FCurrentEditorType == ::GenData_Editor && editor->HasData())
            TYClass_InputMaskRegistration::LastGeneralDataPage = editor->currentIndex();
        delete editor;
    }
    FreeObjectGrid();
    if (FLayerTextEditor) {
        TSynLayerEdit* editor = FLayerTextEditor;
        FLayerTextEditor = nullptr;
        delete editor;
    }
    if (FLayerPreview) FLayerPreview->DeInitialize();
    FreeDataSeqPanel();
    if (FPiezometerTabSet) FPiezometerTabSet->hide();
    if (FClassEditor) {
        TQuarvoClassEditPanel* panel = FClassEditor;
        FClassEditor = nullptr;
        // The panel is separated from the edited class before it is deleted.
        panel->ClearClassConnection();
        delete panel;
    }
    // This has to follow the steps above: the mask editor has just written its version into the
    // current version, which is reset here if that version goes, and the editors and the preview
    // that could show its record are closed.
    DropBrowseVersion();
    PNLayerPreview->hide();
    PNMapPreview->hide();
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        if (FToolbars[t]) FToolbars[t]->hide();
    if (BASTBGRID) BASTBGRID->hide();
    // ShowClassEditor hides the scroll area, and a mask or grid shown next would stay invisible
    // without these two calls.
    ScrollWinComponentBorder->show();
    SingleObjectEditArea->show();
}

// Builds the same page afresh, for example after a change of state that editors take over when
// they are created. There is no question and no saving here, so that is up to the caller.
void TBAS_EDITOR::RebuildEditors()
{
    ReleaseEditors();
    ShowObjectData();
}

void TBAS_EDITOR::UpdatePreviewPanels()
{
    const QAction* graph = Action(BasTag::PrevGraph);
    // The layer preview needs an object, the layer page, its switch turned on, layers instead of
    // version titles, and an editor that can name a current layer. The grid is not among these
    // editors, so the layer page shows no preview with it.
    const bool layers = FQuarvoObject && FCurrentEditorType == Layer_Editor && graph && graph->isChecked() &&
                        !LayerVersionsShown() &&
                        (FMaskEditor || FLayerTextEditor || ClassEditorShowsGroundDescription());
    UpdateMapPreview();
    PNLayerPreview->setVisible(layers);
    BottomPreviewSplitter->setVisible(true);
    if (!layers) {
        // A hidden preview also lets go of its data, so it does not hold on to records that may be
        // deleted later.
        FLayerPreview->DeInitialize();
        return;
    }
    const QString table = TYClass_InputMaskRegistration::LastUsedLayerTable;
    FLayerPreview->InitializeGraphic(FQuarvoObject.get(), table);
    // With a class panel the item chosen in the tree decides what is drawn; the other editors
    // supply a table record instead.
    if (FClassEditor) {
        RefreshClassLayerPreview();
        return;
    }
    TYClass_Record* record = FLayerTextEditor ? FLayerTextEditor->RecordAtCaret()
                                              : (FMaskEditor ? FMaskEditor->CurrentRecord() : nullptr);
    // The flag marks that this window is setting the preview's record itself, as opposed to the
    // user choosing a layer in the preview.
    QScopedValueRollback<bool> guard(FInSetPreviewRecord, true);
    FLayerPreview->ShowTableData(FQuarvoObject.get(), table, record);
}

// Fits the content and the editors in it to the visible area. The content is at least as large as
// the viewport and grows when a mask needs more: in an area of 800 by 600, a mask that needs 500
// by 900 gives a content of 800 by 900, so there is something to scroll vertically.
void TBAS_EDITOR::Event_SingleObjectEditAreaResize()
{
    const QSize area = SingleObjectEditArea->viewport()->size();
    int width = area.width();
    int height = area.height();
    if (FMaskEditor) {
        // Scrolling goes back to the top left before the mask is measured and laid out again.
        SingleObjectEditArea->horizontalScrollBar()->setValue(0);
        SingleObjectEditArea->verticalScrollBar()->setValue(0);
        int vRange = 0, hRange = 0;
        FMaskEditor->DoResize(area.width(), area.height(), vRange, hRange);
        width = std::max(width, hRange);
        height = std::max(height, vRange);
    }
    FEditContent->resize(width, height);
    // The data-sequence list takes the left of the area, its grid the rest.
    const int panel = SNDPanel ? 240 : 0;
    // With the list shown in an area 800 wide, the list takes 0 to 240 and the grid starts at 240
    // with a width of 560. Without the list the grid gets the full width.
    if (SNDPanel) SNDPanel->setGeometry(0, 0, panel, area.height());
    if (FObjectGrid) FObjectGrid->setGeometry(panel, 0, area.width() - panel, area.height());
    // The label is resized to its text before it is centred, because the position depends on its
    // size: in a width of 800 the label of 270 starts at 265. A label without text is hidden.
    LabMessage->adjustSize();
    LabMessage->move((width - LabMessage->width()) / 2, (height - LabMessage->height()) / 2);
    LabMessage->setVisible(!LabMessage->text().isEmpty());
    PlaceStartQueryLabel();
}

// ---- Caption and status --------------------------------------------------------------------------

QString TBAS_EDITOR::BuildObjectCaption(TYClass_QuarvoEditObject* Object) const
{
    // Builds the object's part of the caption: the long name, a note in brackets if it is
    // read-only, then the project's name and ID if a project is set. Without an object the text is
    // empty.
    if (!Object) return QString();
    QString caption = QStringLiteral("  ") + Object->GENDATA_GetLongName();
    if (IsObjectReadOnly(Object)) caption += QStringLiteral("  (") + GetResString(2612) + QLatin1Char(')');
    if (FDatabaseProject)
        caption += QStringLiteral("     (") + FDatabaseProject->GetProjectName() + QStringLiteral(" - ") +
                   FDatabaseProject->GetProjectID() + QLatin1Char(')');
    return caption;
}

void TBAS_EDITOR::ShowRecordPosition(int Position, int Count)
{
    // The position is shown as passed in. RefreshTexts adds 1 to the mask's zero-based index, so
    // the first of five records reads " 1 / 5".
    FStatusPanels[0]->setText(QStringLiteral(" %1 / %2").arg(Position).arg(Count));
}

void TBAS_EDITOR::SetControlText()
{
    RefreshTexts();
}

// Writes the caption, both status panels and the edit button's hint anew from the current state.
// Nothing is carried over from the previous texts, so it can be called after any change.
void TBAS_EDITOR::RefreshTexts()
{
    // Before BuildControls has created the label there is nothing to write to; the status panels
    // are created after it in the same method.
    if (!CaptionPanel) return;
    FStatusPanels[0]->clear();
    FStatusPanels[1]->clear();
    QString caption;
    if (ValidEditorType() == GenDataGrid_Editor) {
        // The overview: the query and how many of its objects it shows.
        const TYOM_Elementar* node = FCurrentYOMClass.Get();
        caption = QStringLiteral("  ") + (node ? node->GetUserClassName() : QString()) +
                  QStringLiteral("    ") + GetResString(6135) +
                  QStringLiteral(" (%1 / %2)").arg(FQueryCountLoaded).arg(FQueryCount);
        if (FGenDataGrid) FStatusPanels[1]->setText(FGenDataGrid->GetEditShortHelp());
    } else if (ValidEditorType() != NoEditor) {
        // FQuarvoObject can be used without a test from here on: ValidEditorType returns a page
        // other than the overview only if an object is loaded.
        const QString objectCaption = BuildObjectCaption(FQuarvoObject.get());
        if (FObjectGrid) {
            TYClass_Table* table = FObjectGrid->QuarvoRootLevelView()->QuarvoTable();
            caption =
                table ? FQuarvoObject->TABLES_GetLongTabNameIPLocalized(table->TableDescriptor()) : QString();
            FStatusPanels[1]->setText(FObjectGrid->GetEditShortHelp());
        } else if (FMaskEditor) {
            if (FCurrentEditorType == ::GenData_Editor)
                caption =
                    FDefaultQuarvoObject ? GetResString(2210) : FQuarvoObject->ObjectTypeNameUILocalized();
            else
                caption =
                    FQuarvoObject->TABLES_GetLongTabNameIPLocalized(FMaskEditor->CurrentTableDescriptor());
            // General data have no record count to show, so panel 0 stays empty for them.
            if (FCurrentEditorType != ::GenData_Editor)
                ShowRecordPosition(FMaskEditor->CurrentRecordIndex() + 1, FMaskEditor->RecordCount());
            FStatusPanels[1]->setText(FMaskEditor->GetShortHelp());
        } else if (FLayerTextEditor) {
            caption = FQuarvoObject->TABLES_GetLongTabNameIPLocalized(
                TYClass_InputMaskRegistration::LastUsedLayerTable);
            ShowRecordPosition(FLayerTextEditor->CurrentMainLayer(), FLayerTextEditor->GetLineCount());
            FStatusPanels[1]->setText(FLayerTextEditor->GetActFieldName());
        } else if (FClassEditor) {
            if (FCurrentEditorType == Layer_Editor) {
                caption = FQuarvoObject->TABLES_GetLongTabNameIPLocalized(
                    TYClass_InputMaskRegistration::LastUsedLayerTable);
            } else {
                // A class may have no title of its own; the caption then falls back to the name of
                // the object type.
                const TY_Quarvo* edited = FClassEditor->FrameHandler()->PropertyObject();
                caption = edited ? edited->ClassBaseEditTitle() : QString();
                if (caption.isEmpty()) caption = FQuarvoObject->ObjectTypeNameUILocalized();
            }
        }
        caption = objectCaption + QStringLiteral("    ") + caption;
        // The values are shown in the user's unit system.
        const QString unitSystem = CurrentUserUnitSystem();
        // If no unit system is set, or the list of systems is not there, the name stays empty and
        // the caption ends without this addition.
        const QString unitName = unitSystem.isEmpty() || !QuarvoUnitSystems()
                                     ? QString()
                                     : QuarvoUnitSystems()->GetUnitSystemName(unitSystem);
        if (!unitName.isEmpty())
            caption += QStringLiteral("  -  ") + GetResString(8621) + QStringLiteral(": ") + unitName;
    }
    CaptionPanel->setText(caption);
    // The hint depends on the state: outside edit mode it is text 2138, while default general data
    // are entered 2446, and during any other editing 2445.
    if (QAction* edit = Action(BasTag::Edit))
        edit->setToolTip(GetResString(!FInEditMode ? 2138 : FDefaultQuarvoObject ? 2446 : 2445));
}
