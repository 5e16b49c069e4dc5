/*
 * Carries out the commands of the object editor, from the shortcut list and the choice of language
 * and mask to coordinates, documents, previews and external programs. The commands act on the page
 * that is open (mask, grid or layer text editor) and on the current object, and most return early
 * while the editor is busy. Pending input is checked, posted or saved before a step that rebuilds
 * the page or hands the object over. The free functions turn plain values into texts and command
 * lines, and the members supply those values. The process starter, the layer query preview and the
 * map wait are replaceable callables held in function-local statics, so one setting applies to all
 * editors.
 */
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/legacy/SignRecords.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "gis/QuarvoCoordSystems.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/DLG_CoordCalculator.h"
#include "ui/editors/object/Dlg_Baseedit_CreateGroup.h"
#include "ui/editors/object/FRM_DLG_Language.h"
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QProcess>
#include <QThread>
#include <QToolBar>
#include <algorithm>

namespace {

// The main window's code that starts a method for the selected node.
constexpr int kBasCodeStartMethod = 2;

// Pads with tabs so that the descriptions line up: a key of up to 7 characters gets three tabs,
// one of 8 to 16 gets two, a longer one gets a single tab. "F2" is thus followed by a colon and
// three tabs.
QString ShortCutLine(const QString& AKey, const QString& ADescription)
{
    QString line = AKey + QStringLiteral(":\t");
    if (AKey.size() < 8) line += QLatin1Char('\t');
    if (AKey.size() <= 16) line += QLatin1Char('\t');
    return line + ADescription + QLatin1Char('\n');
}

// Returns a reference to the one stored starter, so an assignment through it replaces the starter
// for later calls. It is built on first use and starts the program detached, independent of this
// process.
TBAS_EDITOR::TBasProcessStarter& ProcessStarter()
{
    static TBAS_EDITOR::TBasProcessStarter starter = [](const QString& AProgram,
                                                        const QStringList& AArguments) {
        return QProcess::startDetached(AProgram, AArguments);
    };
    return starter;
}

// Takes the text by value because QString::replace changes its object in place; the caller's
// string stays as it was.
QString ReplaceIgnoringCase(QString AText, const QString& AFrom, const QString& ATo)
{
    return AText.replace(AFrom, ATo, Qt::CaseInsensitive);
}

}  // namespace

// Builds the list from the input and the resource strings alone, without touching an editor. Lines
// bound to a tag appear only when VisibleHint returns a text for it; the others depend on the page
// flags or are always there.
QString BasShortCutsText(const TBasShortCutInput& AInput)
{
    // An unset VisibleHint counts as an empty hint for every tag, so only the lines with fixed
    // descriptions remain.
    const auto hint = [&](int ATag) { return AInput.VisibleHint ? AInput.VisibleHint(ATag) : QString(); };
    const QString ctrl = GetResString(21140);
    const QString pgDn = GetResString(21141);
    const QString pgUp = GetResString(21142);
    const QString end = GetResString(2941);
    const QString home = GetResString(3198);
    QString text;
    const auto add = [&](const QString& AKey, const QString& ADescription) {
        text += ShortCutLine(AKey, ADescription);
    };
    const auto addVisible = [&](const QString& AKey, int ATag) {
        if (const QString h = hint(ATag); !h.isEmpty()) add(AKey, h);
    };
    if (AInput.MaskEditor) {
        add(pgDn, GetResString(21147));
        add(pgUp, GetResString(21148));
        addVisible(ctrl + pgDn, 121);
        addVisible(ctrl + pgUp, 120);
        addVisible(ctrl + end, 142);
        addVisible(ctrl + home, 141);
    }
    // Tags 121 and 120 also occur in the mask block, but under other keys. The two tests are
    // independent, so an input with both flags set lists both blocks.
    if (AInput.Grid) {
        addVisible(GetResString(21145), 121);
        addVisible(GetResString(21146), 120);
        add(pgDn, GetResString(1385));
        add(pgUp, GetResString(1386));
        addVisible(ctrl + end, 142);
        addVisible(ctrl + home, 141);
    }
    addVisible(GetResString(21143), 122);
    addVisible(ctrl + GetResString(21144), 124);
    addVisible(ctrl + QStringLiteral("D"), 123);
    if (AInput.LayerSubSwitch) add(ctrl + QStringLiteral("K"), GetResString(21150));
    // The stored key value is turned into the function key's number by subtracting 111: 112 gives
    // F1 and 123 gives F12.
    add(ctrl + QStringLiteral("F") + QString::number(AInput.LongHelpKey - 111), GetResString(20997));
    add(QStringLiteral("F2"), GetResString(1747) + QStringLiteral(" / ") + GetResString(21149));
    add(QStringLiteral("F3"), GetResString(2187));
    addVisible(QStringLiteral("F4"), 126);
    addVisible(QStringLiteral("F6"), 128);
    addVisible(QStringLiteral("F7"), 143);
    addVisible(QStringLiteral("F8"), 190);
    return text;
}

int BasLayoutMethodIdent(bool AGraphicEditorOpen)
{
    return AGraphicEditorOpen ? CWT_SwitchToGll : CWT_GrfMain;
}

bool BasCardoCommand(const QString& ATemplate, const QString& ARoot, const QString& AProjectID,
                     qint32 AObjectID, QString& AProgram, QStringList& AArguments)
{
    // The split must come before the replacement: a folder or project ID containing spaces then
    // stays within its one argument instead of being torn apart.
    QStringList parts = QProcess::splitCommand(ATemplate);
    if (parts.isEmpty()) return false;
    for (QString& part : parts) {
        part = ReplaceIgnoringCase(part, QuarvoRootMacro, ARoot);
        part = ReplaceIgnoringCase(part, QStringLiteral("*PRJ_ID*"), AProjectID);
        part = ReplaceIgnoringCase(part, QStringLiteral("*LOC_ID*"), QString::number(AObjectID));
    }
    // The first part is taken out of the list, so the remainder holds the arguments alone. It can
    // be empty here if it consisted of a placeholder whose value is empty; the result is then
    // false although both outputs were written.
    AProgram = parts.takeFirst();
    AArguments = parts;
    return !AProgram.isEmpty();
}

// An empty Starter restores the detached start instead of being stored, so Event_CardoShowLocation
// can call the stored function without testing it first.
void TBAS_EDITOR::SetProcessStarter(TBasProcessStarter Starter)
{
    if (Starter)
        ProcessStarter() = std::move(Starter);
    else
        ProcessStarter() = [](const QString& AProgram, const QStringList& AArguments) {
            return QProcess::startDetached(AProgram, AArguments);
        };
}

void TBAS_EDITOR::Action_ShowLayout()
{
    // If saving fails or is declined so that SaveData returns false, the editor stays where it is
    // and no message is posted.
    if (IsBusy() || !SaveData(bso_AskFirst | bso_RereadGeneralData)) return;
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    // Without a method handler the graphic editor counts as not open, which leads to CWT_GrfMain
    // rather than CWT_SwitchToGll.
    const bool open = handler && handler->Methods().HasMethodForm(CWT_GrfMain);
    PostQuarvoMainMessage(kBasCodeStartMethod, BasLayoutMethodIdent(open));
}

QString TBAS_EDITOR::ShortCutsText() const
{
    TBasShortCutInput input;
    input.MaskEditor = FMaskEditor != nullptr;
    input.Grid = FObjectGrid != nullptr;
    const QAction* sub = Action(BasTag::SVZSub);
    // The layer switch is listed only on the layer page and only while its action is visible, so
    // the text doesn't offer a key for a hidden command.
    input.LayerSubSwitch = FCurrentEditorType == Layer_Editor && sub && sub->isVisible();
    // Without a configuration, LongHelpKey keeps the value the input structure starts with.
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        input.LongHelpKey = config->ConfigSystem()->LongHelpShortCut();
    const TBasEditorState state = EditorState();
    // The lambda refers to the local state, so it is valid only until this function returns. That
    // is enough because BasShortCutsText calls it directly and doesn't keep it.
    input.VisibleHint = [this, &state](int ATag) {
        const QAction* a = Action(ATag);
        return a && a->isVisible() ? BasButtonHint(ATag, state) : QString();
    };
    return BasShortCutsText(input);
}

void TBAS_EDITOR::Action_ShowShortCuts()
{
    if (IsBusy()) return;
    ShowMessageDlg(ShortCutsText(), GetResString(2947), mtInformation);
}

// Finishes and posts the current input before the dialog opens, then compares the settings before
// and after it. A new input category or preview language needs the editors rebuilt; otherwise
// refreshing the language and the spell check is enough.
void TBAS_EDITOR::Action_InputLanguage()
{
    if (IsBusy()) return;
    if (FDefaultQuarvoObject) EndDefaultGeneralData();
    if (!CheckInputValid()) return;
    YOMEvent_PostDataEdit();
    TYClass_ObjectTypeDefinitions* defs = FQuarvoObject ? FQuarvoObject->QuarvoObjectDefinitions() : nullptr;
    TYClass_ObjectType* type = defs ? defs->FindObjectType(ObjectTypeDescriptor()) : nullptr;
    // The category is copied, not referenced, because the comparison after the dialog reads the
    // same field of the type again. Without a type, only the preview language decides about the
    // rebuild.
    const QString category = type ? type->CurrentInputCategory : QString();
    const qint32 preview = CurrentDataPreviewLanguage();
    if (!SelectInputLanguage(ButtonBottomRight(187), true, ObjectTypeDescriptor())) return;
    if ((type && type->CurrentInputCategory != category) || preview != CurrentDataPreviewLanguage()) {
        RebuildEditors();
        return;
    }
    LanguageChanged();
    SpellCheckChanged();
}

// Gives the screen position at which a dialog opens for the button of this tag. If there is no
// such action, or no visible button for it on a toolbar, it is the centre of the editor.
QPoint TBAS_EDITOR::ButtonBottomRight(qint32 Tag) const
{
    QPoint at = mapToGlobal(rect().center());
    if (const QAction* a = Action(Tag))
        for (QToolBar* bar : findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(const_cast<QAction*>(a));
                button && button->isVisible())
                at = button->mapToGlobal(button->rect().bottomRight());
    return at;
}

// Prefers the mask the user picked in Action_SelectInputMask for this mask type. If there is none,
// if it isn't selectable for this table and input category, or if it fails to load, the
// registration chooses the mask from the options.
TYClass_Mask* TBAS_EDITOR::LoadPageMask(const QString& Descriptor, TQuarvoMaskType Type,
                                        TMaskSelectionOptions Options)
{
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    if (!masks) return nullptr;
    // An object created just now starts on the primary mask, whatever was chosen.
    const auto chosen = FChosenMasks.find(int(Type));
    if (chosen != FChosenMasks.end() && !(Options & MaskSelection(mslop_AutoSelectPrimaryMask))) {
        QString name, code;
        // Without the callback the code stays empty and the selectable masks are asked for with
        // that empty code.
        if (masks->OnGetInputCategory) masks->OnGetInputCategory(name, code);
        // The choice is stored per mask type, not per table, so it may belong to a different table
        // of the same type. This test keeps such a mask from being used here.
        if (masks->SelectableMasks(Descriptor, Type, code).contains(chosen->second, Qt::CaseInsensitive))
            if (TYClass_Mask* mask = masks->LoadQuarvoMask(chosen->second)) {
                // This path doesn't go through LoadQuarvoEditMask, so the last used mask is
                // recorded here. Action_SelectInputMask compares against that entry to tell
                // whether the user really changed the mask.
                TYClass_InputMaskRegistration::LastUsedMasks[size_t(Type)] = chosen->second;
                return mask;
            }
    }
    return masks->LoadQuarvoEditMask(Descriptor, Type, Options);
}

// Works in three steps: find the table and mask type of the open page, let the user choose, then
// rebuild what depends on the mask. Input is posted first because the rebuild replaces the editors
// that hold it.
void TBAS_EDITOR::Action_SelectInputMask()
{
    if (IsBusy()) return;
    if (FDefaultQuarvoObject) EndDefaultGeneralData();
    if (!CheckInputValid()) return;
    YOMEvent_PostDataEdit();
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    if (!masks) return;
    // The record to come back to on the layer page.
    const int position = FMaskEditor        ? FMaskEditor->CurrentRecordIndex()
                         : FLayerTextEditor ? FLayerTextEditor->CurrentMainLayer() - 1
                                            : -1;
    // Descriptor and type must fit together, since they select the masks on offer and the type is
    // also the key under which the choice is kept. Pages without a case here, and an empty
    // descriptor, end the command before the dialog.
    QString descriptor;
    TQuarvoMaskType type = ymaskt_GeneralData;
    switch (FCurrentEditorType) {
    case GenDataGrid_Editor:
    case ::GenData_Editor: descriptor = ObjectTypeDescriptor(); break;
    case Layer_Editor:
        if (!FQuarvoObject) return;
        if (LayerVersionsShown()) {
            descriptor = FQuarvoObject->CATTABS_GetMasterTableDescriptor(CatT_LayerDescription);
            type = ymaskt_GeneralDataLayerData;
        } else {
            descriptor = TYClass_InputMaskRegistration::LastUsedLayerTable;
            // A current layer ID of -1 stands for the main layers; any other value means that the
            // sublayers of that layer are shown, which have a mask type of their own.
            type = FLayers_CurrentLayerID == -1 ? ymaskt_LayerData : ymaskt_SubLayerData;
        }
        break;
    case Well_Editor:
        if (!FQuarvoObject) return;
        // The table whose masks the page loads (with well versions the version table's).
        if (FWell_DetailEditorType == 8) {
            descriptor = FQuarvoObject->WELL_GetFILTabDesc();
            type = ymaskt_FilterData;
        } else {
            descriptor = FQuarvoObject->WELL_GetStmTabDesc();
            type = ymaskt_GeneralDataWellDesign;
        }
        break;
    case Pumpingtest_Editor:
        if (!FQuarvoObject) return;
        descriptor = FQuarvoObject->CATTABS_GetMasterTableDescriptor(CatT_Pumpingtest);
        type = ymaskt_GeneralDataPumpTest;
        break;
    default: return;
    }
    if (descriptor.isEmpty()) return;
    // Read before the dialog call, so that the comparison below uses the mask from before the
    // choice. The comparison ignores case: "Mask_A" and "MASK_A" count as the same mask.
    const QString before = TYClass_InputMaskRegistration::LastUsedMasks[size_t(type)];
    TYClass_Mask* mask = masks->LoadQuarvoEditMask(descriptor, type, MaskSelection(mslop_ShowDialog));
    if (!mask) return;
    const bool changed = mask->Descriptor().compare(before, Qt::CaseInsensitive) != 0;
    // Stored even if the mask is the same as before, so that LoadPageMask keeps to it from now on
    // for this type.
    FChosenMasks[int(type)] = mask->Descriptor();
    switch (FCurrentEditorType) {
    case GenDataGrid_Editor:
    case ::GenData_Editor:
        if (!changed) return;
        // The overview's columns are the mask's: its grid is made anew.
        FSummaryGenDataMask = mask;
        // The overview grid is freed only when it is the open page; on the general data page the
        // rebuild alone follows.
        if (FCurrentEditorType == GenDataGrid_Editor) FreeGenDataGrid();
        RebuildEditors();
        break;
    case Layer_Editor:
        // With the layer text editor open, picking the same mask still has an effect: the page
        // leaves the text editor for the mask.
        if (!changed && !FLayerTextEditor) return;
        ReleaseEditors();
        FLayers_TextEdit = false;
        ShowObjectData();
        if (FMaskEditor && position >= 0 && FMaskEditor->RecordCount() > 0) {
            // The new mask may show fewer records than before, so the old position is limited to
            // the last one: position 7 with 5 records becomes 4.
            FMaskEditor->SetCurrentRecordIndex(std::min(position, FMaskEditor->RecordCount() - 1));
            FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
        }
        break;
    default: RebuildEditors(); break;
    }
}

// Works only if the current node is an object query and a row of the overview has the focus. If
// the query has no node for that object, the selection in the tree stays as it is.
void TBAS_EDITOR::Action_JumpToObject()
{
    if (IsBusy() || !CheckInputValid()) return;
    auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(FCurrentYOMClass.Get());
    const TYClass_QuarvoEditObject* object = FocusedOverviewObject();
    if (!query || !object) return;
    query->TreeViewUI_ExpandNode(false);
    if (TYOMDB_Object* node = query->GetLocationNode(object->ProjectID(), object->ObjectID()))
        node->TreeViewUI_SelectNode();
}

// Group index -1 takes all rows that pass the filter and names the group after the filter caption,
// ignoring GroupName. Any other index takes the rows of that grid group and keeps the given name.
void TBAS_EDITOR::Action_CreateObjectGroup(int GroupIndex, const QString& GroupName)
{
    if (IsBusy() || !FGenDataGrid || !CheckInputValid()) return;
    auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(FCurrentYOMClass.Get());
    if (!query) return;
    // The group goes below the objects node the query lies under.
    TYOMDB_Objects* objects = nullptr;
    // Climbs from the query's parent and stops at the nearest objects node; if there is none up to
    // the root, no group is created.
    for (TY_Quarvo* up = query->ParentQuarvo; up && !objects; up = up->ParentQuarvo)
        objects = dynamic_cast<TYOMDB_Objects*>(up);
    if (!objects) return;
    TQuarvoCxTableView* view = FGenDataGrid->QuarvoRootLevelView();
    if (!view) return;
    QList<TYClass_Record*> records;
    QString name = GroupName;
    if (GroupIndex == -1) {
        view->GetFilteredRecords(records);
        name = view->ActiveFilterCaption();
    } else {
        view->GetGroupRecords(GroupIndex, records);
    }
    const QPoint at = ButtonBottomRight(191);
    // A set ObjectGroupDialog takes the place of the built-in dialog and gets the same arguments.
    if (ObjectGroupDialog)
        ObjectGroupDialog(objects, records, name, at);
    else
        CreateObjectGroupDlg(objects, records, name, at);
}

// True only if the coordinate services exist and the object's EPSG code leads to a system that
// isn't marked as unknown. A code that isn't found gives an empty optional and thus false.
bool TBAS_EDITOR::ObjectCoordinateSystemKnown() const
{
    if (!FQuarvoObject || !QuarvoEditCoordinateServices()) return false;
    const std::optional<TQuarvoCoordSystem> system = FindCoordSystemByEPSG(FQuarvoObject->GENDATA_GetEPSG());
    return system && !system->Unknown;
}

// The object is changed only after the dialog was accepted and the question answered with yes. The
// values then go to the object first, and after that to the mask and the map preview, so that they
// agree.
void TBAS_EDITOR::Action_CoordCalculator()
{
    if (IsBusy() || !FQuarvoObject) return;
    auto dialog = std::make_unique<TDLG_CoordCalculator>(this);
    dialog->SetupEdits(*FQuarvoObject);
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted) return;
    if (AskMessageDlg(GetResString(20995), GetResString(20996), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                      mbYes, mtConfirmation) != mrYes)
        return;
    const double x = dialog->XCOORD();
    const double y = dialog->YCOORD();
    const int epsg = dialog->EPSGCode();
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, x);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, y);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), epsg, true);
    // The general-data mask shows the adopted values as a map move does.
    if (FMaskEditor && FMaskEditor->EdType() == MSKEdGeneralData) {
        // The mask gets its values as "NAME=value" texts with a decimal point, so a comma from the
        // number formatting is replaced: "12,5" becomes "12.5".
        const auto text = [](double v) {
            return FloatToStrGeneralPoint(v).replace(QLatin1Char(','), QLatin1Char('.'));
        };
        FMaskEditor->UpdateFieldContents({QStringLiteral("XCOORD=") + text(x),
                                          QStringLiteral("YCOORD=") + text(y),
                                          QStringLiteral("EPSG=") + QString::number(epsg)});
        FMaskEditor->GeometryContentChanged();
    }
    if (MapPreviewShown()) FMapPreview->UpdateCoordinatesByQuarvoObject();
    SetControlStatus();
}

void TBAS_EDITOR::Event_CardoShowLocation(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (!FQuarvoObject) return;
    QString commandLine;
    // There is no break, so the last matching entry wins. Only the first equals sign separates
    // name and command: "CardoShowLocation = app.exe /x=1" gives "app.exe /x=1".
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        for (const QString& line : config->CardoCommands)
            if (line.section(QLatin1Char('='), 0, 0)
                    .trimmed()
                    .compare(QLatin1String("CardoShowLocation"), Qt::CaseInsensitive) == 0)
                commandLine = line.section(QLatin1Char('='), 1).trimmed();
    QString program;
    QStringList arguments;
    const QString root = QuarvoConfig() ? QuarvoConfig()->ConfigSystem()->ProgramDataFolder() : QString();
    // The command is built before saving, so a missing or empty entry is reported without first
    // asking the user to save.
    if (!BasCardoCommand(commandLine, root, FQuarvoObject->ProjectID(), FQuarvoObject->ObjectID(), program,
                         arguments)) {
        ShowMessageDlg(GetResString(21151), GetResString(21152), mtInformation);
        return;
    }
    // Saving comes before the start, and a cancelled save also cancels the start.
    if (!SaveData(bso_AskFirst | bso_RereadGeneralData)) return;
    if (!ProcessStarter()(program, arguments))
        ShowMessageDlg(GetResStringFmt(21153, {program}), GetResString(21152), mtError);
}

// ---- The windows of other subsystems ----

namespace {

TBasLayerQueryPreview& LayerQueryPreviewSlot()
{
    static TBasLayerQueryPreview preview;
    return preview;
}

}  // namespace

// Passing an empty function turns the layer query preview off: Action_Preview tests it and
// returns.
void SetBasLayerQueryPreview(TBasLayerQueryPreview APreview)
{
    LayerQueryPreviewSlot() = std::move(APreview);
}

const TBasLayerQueryPreview& BasLayerQueryPreview()
{
    return LayerQueryPreviewSlot();
}

// Needs a database with document tables and the document service. The sample page and the filter
// detail of the well page ask for the right on measuring points, all other pages for the right on
// locations.
bool TBAS_EDITOR::DocumentsAllowedHere() const
{
    if (!FDatabase || !FDatabase->FHasDocumentTables || !QuarvoDatabaseServices<IQuarvoDocumentServices>())
        return false;
    const bool entry = FCurrentEditorType == Sample_Editor ||
                       (FCurrentEditorType == Well_Editor && FWell_DetailEditorType == 8);
    return FDatabase->DOCUMENTS_AllowOnNode(entry ? adcn_Measurementpoint : adcn_Location);
}

// Describes what the documents belong to. It starts with the location and, on the sample page or
// the well page's filter detail, replaces ID, type and name with those of the current entry.
std::optional<TBasDocumentLink> TBAS_EDITOR::DocumentLink() const
{
    // On the overview the focused row's object: the window edits none there.
    TYClass_QuarvoEditObject* object =
        FCurrentEditorType == GenDataGrid_Editor ? FocusedOverviewObject() : FQuarvoObject.get();
    if (!object || !FDatabase) return std::nullopt;
    TBasDocumentLink link;
    link.ProjectID = object->ProjectID();
    link.InvID = object->INVID_GetLocationINVID();
    link.LinkType = AdcTet_Location;
    link.LinkName = object->GENDATA_GetLongName();
    link.ReadOnly = FDatabase->INFO_DocumentsReadOnly() || IsObjectReadOnly(object);
    link.Database = FDatabase;
    // The search begins at the current node itself and takes the nearest database node above it;
    // if there is none, the link's DatabaseNode stays unset.
    for (TYOM_Elementar* node = FCurrentYOMClass.Get(); node; node = node->ParentKnoten())
        if (node->YOMDATA_IsDatabaseNode()) {
            link.DatabaseNode = node;
            break;
        }
    // An inventory entry's documents: the focused sample, or the current
    // filter of the well page.
    const bool samples = FCurrentEditorType == Sample_Editor;
    const bool filters = FCurrentEditorType == Well_Editor && FWell_DetailEditorType == 8;
    if (samples || filters) {
        TYClass_Record* record = samples ? (FObjectGrid ? FObjectGrid->FocusedQuarvoRecord() : nullptr)
                                         : (FMaskEditor ? FMaskEditor->CurrentRecord() : nullptr);
        const TYClass_Table* table = samples ? ((FObjectGrid && FObjectGrid->FocusedQuarvoTableView()
                                                     ? FObjectGrid->FocusedQuarvoTableView()->QuarvoTable()
                                                     : nullptr))
                                             : (FMaskEditor ? FMaskEditor->DataTable() : nullptr);
        // Without a current entry there is no link at all, rather than one to the location, so
        // documents can't end up at the wrong level.
        if (!record || !table) return std::nullopt;
        const int invid = table->FindFieldIndex(QStringLiteral("INVID"));
        const int invname = table->FindFieldIndex(QStringLiteral("INVNAME"));
        // A missing INVID column is treated like an empty value and gives no link, while a missing
        // INVNAME column only leaves the name empty.
        const QString value = invid >= 0 ? record->GetValue(invid) : QString();
        if (value.isEmpty()) return std::nullopt;
        link.InvID = value;
        link.LinkType = AdcTet_InvId;
        link.LinkName = invname >= 0 ? record->GetValue(invname) : QString();
    }
    return link;
}

void TBAS_EDITOR::Action_Documents()
{
    if (IsBusy() || ValidEditorType() == NoEditor || !FDatabase || !CanChangeNode(true)) return;
    // The link is taken before saving, so it describes the entry that was current when the command
    // was called, even if saving rereads the data.
    const std::optional<TBasDocumentLink> link = DocumentLink();
    if (!link || !SaveData(bso_AskFirst | bso_RereadGeneralData)) return;
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    if (!handler) return;
    // A copy goes into the callback, which therefore needs neither this editor nor the local
    // optional when it runs.
    const TBasDocumentLink given = *link;
    handler->ShowQuarvoMethod(CWT_ADCManager, -1, mapToGlobal(rect().center()), ewpt_Center,
                              FCurrentYOMClass.Get(), [given](TQuarvoMethodForm* Form) {
                                  // Only a form that implements the interface gets the link; for
                                  // other forms the cast gives null and nothing is passed.
                                  if (auto* target = dynamic_cast<IBasDocumentLinkTarget*>(Form))
                                      target->SetDocumentLink(given);
                              });
}

void TBAS_EDITOR::Action_CallMOSN2Addressen()
{
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    if (IsBusy() || !handler) return;
    // Copied to a local variable so that the callback captures the pointer alone and not the
    // editor.
    TYClass_Database* database = FDatabase;
    handler->ShowQuarvoMethod(CWT_MOSNAdd, -1, mapToGlobal(rect().center()), ewpt_Center,
                              FCurrentYOMClass.Get(), [database](TQuarvoMethodForm* Form) {
                                  if (auto* target = dynamic_cast<IBasDatabaseTarget*>(Form))
                                      target->SetDatabase(database);
                              });
}

namespace {

// Empty until one is set; Action_Preview then sleeps instead.
TBAS_EDITOR::TBasPreviewWait& MapPreviewWait()
{
    static TBAS_EDITOR::TBasPreviewWait Wait;
    return Wait;
}

}  // namespace

void TBAS_EDITOR::SetMapPreviewWait(TBasPreviewWait Wait)
{
    MapPreviewWait() = std::move(Wait);
}

// Kind 0 refreshes the preview panels, 1 opens the layer query preview, 2 shows the SEP3 tree of
// the open editor, and 3 refreshes the panels and sets up the map again after a wait. Other values
// do nothing.
void TBAS_EDITOR::Action_Preview(int Kind)
{
    switch (Kind) {
    case 0: UpdatePreviewPanels(); return;
    case 3:
        UpdatePreviewPanels();
        if (MapPreviewShown() && FQuarvoObject) {
            BeginWaitCursor();
            // Pending messages are handled before the wait because sleeping blocks this thread,
            // and nothing would be painted during that second.
            ProcessAppMessages();
            if (MapPreviewWait())
                MapPreviewWait()(1000);
            else
                QThread::msleep(1000);
            EndWaitCursor();
            ProcessAppMessages();
            // The object may have gone while the messages ran.
            if (MapPreviewShown() && FQuarvoObject) {
                FMapPreview->SetupEdits(FQuarvoObject.get());
                // Must follow SetupEdits with the same object, so that the remembered pointer
                // matches what the map shows.
                FMapPreviewObject = FQuarvoObject.get();
            }
        }
        return;
    case 2:
        if (IsBusy()) return;
        if (FMaskEditor)
            FMaskEditor->SEP3Tree(true);
        else if (FObjectGrid)
            FObjectGrid->SEP3Tree();
        else if (FLayerTextEditor)
            FLayerTextEditor->SEP3Tree();
        return;
    case 1: break;
    default: return;
    }
    const TBasLayerQueryPreview& preview = BasLayerQueryPreview();
    if (IsBusy() || !preview || !FQuarvoObject || LayerVersionsShown() || !CheckInputValid()) return;
    if (FInEditMode) YOMEvent_PostDataEdit();
    // Positions count from 0, while the text editor counts main layers from 1: layer 3 is position
    // 2. -1 means that no record is current, and the command then ends.
    int position = -1;
    if (FLayerTextEditor)
        position = FLayerTextEditor->CurrentMainLayer() - 1;
    else if (FMaskEditor)
        position = FMaskEditor->CurrentRecordIndex();
    else if (FObjectGrid)
        position = FObjectGrid->FocusedQuarvoRecordIndex();
    if (position < 0) return;
    QString table = TYClass_InputMaskRegistration::LastUsedLayerTable;
    // An open mask editor names its own table, which takes precedence over the last used layer
    // table.
    if (FMaskEditor) table = FMaskEditor->CurrentTableDescriptor();
    if (!preview(*FQuarvoObject, table, position, FLayers_CurrentLayerID)) return;
    if (FLayerTextEditor)
        FLayerTextEditor->SetCurrentMainLayer(position);
    else if (FMaskEditor && FMaskEditor->RecordCount() > 0)
        FMaskEditor->SetLayerRecord(std::clamp(position, 0, FMaskEditor->RecordCount() - 1), false,
                                    isActiveWindow() && FInEditMode);
    else if (FObjectGrid)
        FObjectGrid->SetFocusedQuarvoRecordIndex(position);
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Action_ExportView()
{
    // The overview grid belongs to the overview page: here the page's grid.
    if (IsBusy() || !FObjectGrid || !CheckInputValid()) return;
    // Without a focused table view in the grid, nothing is exported.
    if (TQuarvoCxTableView* view = FObjectGrid->FocusedQuarvoTableView())
        view->ExecuteExportView(QStringLiteral("ExportGeneralDataView"));
}
