// The window of the import wizard: its start on a node, the four page
// buttons, the data-source page and the stored configurations.
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/measurements/import/TFunc_MesAutoImport.h"
#include "ui/measurements/import/TMesImportValidationFrame.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Runs the import wizard window: a node of the object tree fixes the import mode, and the mode
// decides which controls, texts, combo entries and checks the four pages use. PrepareNode or
// PrepareDatabase fills the job object FMesImport and the combos, then enters the first page
// through TB_ClassClick, which handles the later page changes too. User choices go into the job's
// data source, point link, parameter link and options, and stored configurations are read back
// into the same parts. InitMethodForm has to run first because it creates the job and the
// controls, and DoneMethodForm takes them down again. FInSetup marks changes made by code, so that
// change handlers which test it return early.
TYMesImportMode MesImportModeOfNode(const TYOM_Elementar* ANode, TMethodIdent AIdent)
{
    if (!ANode) return YMesImport_Undefined;
    switch (ANode->NodeKind()) {
    case yomk_MesPoint:
    case yomk_MesQuery: return YMesImportMesData_MesData;
    case yomk_ObjectQuery:
        return AIdent == CWT_ImportGeneralData ? YMesImportGenData_UpdateObjects : YMesImportMesData_Samples;
    case yomk_Database: return YMesImportGenData_NewObjects;
    default: break;
    }
    if (dynamic_cast<const TYOMDB_Objects*>(ANode)) return YMesImportGenData_NewObjects;
    return YMesImport_Undefined;
}

namespace {

// The load-configuration dialog: which parts of a stored job are taken.
class TDLG_YMesImport_LoadConfig : public QDialog {
public:
    explicit TDLG_YMesImport_LoadConfig(QWidget* AParent) : QDialog(AParent)
    {
        setObjectName(QStringLiteral("TDLG_YMesImport_LoadConfig"));
        setWindowTitle(GetResString(8943));
        auto* layout = new QVBoxLayout(this);
        auto* group = new QGroupBox(GetResString(8945), this);
        auto* inner = new QVBoxLayout(group);
        // The order of these captions has to match the parts array in Configs(), since a box is
        // tied to its part by its position alone.
        for (quint16 id : {quint16(3141), quint16(6509), quint16(8888), quint16(4468)}) {
            auto* box = new QCheckBox(GetResString(id), group);
            box->setChecked(true);
            inner->addWidget(box);
            FBoxes << box;
        }
        layout->addWidget(group);
        auto* buttons = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
    // Box i stands for parts[i]. With only the first and third boxes checked, the result is the
    // data-source bit combined with the parameter-links bit; with no box checked it is 0, and
    // LoadConfiguration then takes over none of the four parts.
    TYMesImportLoadConfigs Configs() const
    {
        TYMesImportLoadConfigs result = 0;
        const TYMesImportLoadConfig parts[] = {ymilcfg_DataSource, ymilcfg_MesPointLinks,
                                               ymilcfg_ParameterLinks, ymilcfg_Options};
        for (int i = 0; i < FBoxes.size(); ++i)
            if (FBoxes[i]->isChecked()) result |= YMesImportLoadConfig(parts[i]);
        return result;
    }

private:
    QList<QCheckBox*> FBoxes;
};

// One registry key serves the source panel and the open and save dialogs for configurations, so
// all three work under the same entry.
const QString RegistryKeyName = QStringLiteral("ImportMeasurementData");

}  // namespace

// ---- Creation and the framework's steps ----------------------------------------------------------

TMeth_Import_MeasurementData::TMeth_Import_MeasurementData(QWidget* AParent) : TQuarvoMethodForm(AParent)
{
    setObjectName(QStringLiteral("TMeth_Import_MeasurementData"));
}

// DoneMethodForm normally has freed the grids already; FreeGrids sets each pointer to null, so
// this second call finds nothing left to delete.
TMeth_Import_MeasurementData::~TMeth_Import_MeasurementData()
{
    FreeGrids();
}

// The order matters: the job exists before the window, because SetMethodImage asks it for its
// mode, and the controls exist before the lines below that hand them options, callbacks and stored
// settings.
void TMeth_Import_MeasurementData::InitMethodForm()
{
    FDataEditNodeInfo = TY_Quarvo::CreateRoot<TYClass_DataEditNodeInfo>();
    FMesImport = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    BuildWindow();
    SetMethodImage();
    setMinimumSize(640, 480);
    // The label and the pending events at most every 20 ms: a step costs
    // little against a repaint.
    FMesImport->OnPreviewProgress = [this, clock = std::make_shared<QElapsedTimer>()](int ADone, int ACount) {
        if (!LBPreviewBuild) return;
        if (clock->isValid() && clock->elapsed() < 20 && ADone != ACount) return;
        clock->start();
        LBPreviewBuild->setText(GetResString(8919) + QLatin1Char('\n') +
                                GetResStringFmt(3293, {ADone, ACount}));
        // Pending events are delivered here, so other handlers of the window can run while the
        // preview build is still on the call stack.
        QCoreApplication::processEvents();
    };
    // The frame edits the job's own validation options, not a copy kept by the window, which is
    // why LoadConfiguration only has to call SetupEdits after changing them.
    FOptionsValidationFrame->SetOptions(FMesImport->Options()->Validation());
    FOptionsValidationFrame->OnOptionsValidationChanged = [this] {
        // Only the execute page shows a preview that depends on these options; on another page the
        // change is simply kept in the job, and a change made by code during setup builds nothing.
        if (!FInSetup && FCurrentPage == pgExecute) BuildPreview();
    };
    QScopedValueRollback<bool> guard(FInSetup, true);
    // With no stored entry the default 1 applies and the legend is shown. The panel's visibility
    // is set directly below, so it doesn't depend on a handler reacting to the check box.
    CBShowLegend->setChecked(RegReadInteger(QStringLiteral("ChildWindows\\"), QStringLiteral("Import"),
                                            QStringLiteral("ShowLegend"), 1) == 1);
    LegendPanel->setVisible(CBShowLegend->isChecked());
}

// Takes things down in order of dependence: the grids first, then the source panel, whose
// OnGetOptionsClass callback reads FMesImport, and the job itself near the end. The job must still
// be there for NewRun, and FDatabase for removing the temporary data type.
void TMeth_Import_MeasurementData::DoneMethodForm()
{
    FreeGrids();
    FImportFilePreview.reset();
    if (FMesImport) FMesImport->NewRun();
    // The data type is deleted only if PrepareSampleMode found none before adding its own; one
    // that the description already had stays. Clearing the flag afterwards keeps a second call
    // from deleting again.
    if (FAddedSampleImportType && FDatabase)
        if (TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase))
            description->DATATYPE_COMPLEX_DeleteDataType(kSampleImportDataType);
    FAddedSampleImportType = false;
    // The job's dictionary of points goes with its link object.
    FMesImport.reset();
    FDataEditNodeInfo.reset();
}

// Start parameters of another class are ignored. The list is remembered even when there is no job
// yet; from then on FillDataTypeCombo offers only the data type named in it, instead of those
// possible for the node.
void TMeth_Import_MeasurementData::AssignStartParams(TY_Quarvo* AParams)
{
    auto* params = dynamic_cast<TYClass_StringList*>(AParams);
    if (!params) return;
    FMesEditParameters = params;
    if (!FMesImport) return;
    const QString dataType = params->GetValue(QStringLiteral("DATATYPE"));
    if (!dataType.isEmpty()) FMesImport->ParameterLink()->SetDataObjectTypeDesc(dataType);
    bool ok = false;
    const qint32 parent = params->GetValue(QStringLiteral("PARSMPID")).toInt(&ok);
    // The parent number is taken over only if the text is a whole number: "12" sets 12, while a
    // missing or non-numeric value leaves PARSMPID as it was.
    if (ok) FMesImport->PARSMPID = parent;
    const QString name = params->GetValue(QStringLiteral("Name"));
    // A caller that names the data type has fixed the choice, so a plain label takes the place of
    // the combo. The label is null until the window has been built.
    if (LBDataTypeName) {
        LBDataTypeName->setText(name);
        LBDataTypeName->setVisible(true);
        CBDataType->setVisible(false);
    }
}

// Returns false when the import can't start, either silently for an unsuitable node or after a
// message that tells the user why. The checks on the database come before anything is prepared on
// the node.
bool TMeth_Import_MeasurementData::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    FDatabase = node ? node->GetDatabase() : nullptr;
    const TYMesImportMode mode = MesImportModeOfNode(node, MIdent);
    if (!FDatabase || mode == YMesImport_Undefined) return false;
    // Set before the caption is asked for and before GeneralDataMode() is used, since both are
    // answered by the job.
    FMesImport->ImportMode = mode;
    const QString caption = MethodCaption();
    // Nothing is written into a database that may not change.
    if (FDatabase->INFO_StateIsReadOnly() || FDatabase->INFO_StateQueriesOnly()) {
        ShowMessageDlg(GetResString(2624), caption, mtInformation);
        return false;
    }
    // New objects without a project node get the database-wide free ID,
    // which a database numbering its locations per project does not have:
    // the user is told before he links anything.
    if (mode == YMesImportGenData_NewObjects && !node->GetProjekt() &&
        TYClass_YMesImport::NewObjectsNeedAProject(*FDatabase)) {
        ShowMessageDlg(GetResString(3378), caption, mtInformation);
        return false;
    }
    node->DataEdit_Prepare();
    if (GeneralDataMode()) {
        if (!PrepareGeneralData(*node)) return false;
    } else {
        TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
        // Measurement data needs at least one data type to go into. Sample mode is left out of
        // this test because PrepareSampleMode adds a data type of its own.
        if (mode == YMesImportMesData_MesData && (!description || description->DataTypes()->Count() == 0)) {
            ShowMessageDlg(GetResString(5160), caption, mtInformation);
            return false;
        }
        // Has to come before PrepareSampleMode and PrepareMesPoints, which both read the object
        // types collected here.
        node->DataEdit_GetNodeInfo(FDataEditNodeInfo.get(), 1);
        QStringList points;
        if (mode == YMesImportMesData_MesData) {
            node->MESImport_GetInvIDList(points);
        } else {
            // This creates SampleTableStructure, which the next line passes on to collect the
            // points.
            if (!PrepareSampleMode(*node)) return false;
            node->MESImportSamples_GetInvIDList(FMesImport->SampleTableStructure.get(), points);
        }
        // Started on a single measuring point, the import has its destination already. On any
        // other node the empty string leaves the linking to the user.
        if (!PrepareMesPoints(points, node->NodeKind() == yomk_MesPoint ? node->INV_ID() : QString()))
            return false;
    }
    if (TYClass_DatabaseProject* project = node->GetProjekt())
        FMesImport->CurrentProjectID = project->GetProjectID();
    setWindowTitle(caption);
    // The page is entered last, when mode, points and combos are in place, because entering it
    // sets the caption, image and help text from them.
    TB_ClassClick(pgDataSource);
    return true;
}

// Finds the sample table belonging to the node's object type and makes the job ready to import
// samples without measurements. Returns false after a message if there is no object type, no such
// table, no measurement description, or no investigation type entered at the table.
bool TMeth_Import_MeasurementData::PrepareSampleMode(TYOM_Elementar& ANode)
{
    const QString caption = GetResString(6125);
    const QString noSamples = GetResString(8979) + QLatin1Char('\n') + GetResString(8980);
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*FDatabase);
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    // The sample table of the first object's type.
    const TYClass_TableStructure* samples =
        definitions && FDataEditNodeInfo->NodeInvTypes()->Count() > 0
            ? definitions->FindObjectTypeCoreStructure(FDataEditNodeInfo->ObjectTypeDesc(), 9)
            : nullptr;
    if (!samples || !description || samples->GetDescription()->Tab_InvestigationType().isEmpty()) {
        ShowMessageDlg(noSamples, caption, mtInformation);
        return false;
    }
    // The job gets its own copy of the structure, so changes to it don't reach the database's
    // definitions. release() gives up the first owner and the new QuarvoPtr takes over, which
    // leaves exactly one; the cast relies on the copy having the class of its source.
    FMesImport->SampleTableStructure = QuarvoPtr<TYClass_TableStructure>(
        static_cast<TYClass_TableStructure*>(samples->CreateRootClassCopy().release()));
    FSampleINVTypeDesc = samples->GetDescription()->Tab_InvestigationType();
    FSampleTableDesc = samples->GetDescription()->Tab_Desc();
    FMesImport->PrepareSampleDataStructure(*FDatabase, FDataEditNodeInfo->ObjectTypeDesc());
    // Samples alone, without measurements, through a data type of the
    // window's run only: it is taken out of the description at close.
    FAddedSampleImportType = !description->DATATYPE_COMPLEX_FindDataType(kSampleImportDataType);
    description->DATATYPE_AddEmptyDataTypeSampleImport(FSampleINVTypeDesc);
    Q_UNUSED(ANode);
    return true;
}

// Turns the measurement wizard into the one for general data by relabelling the shared controls,
// showing the field combo and hiding the buttons for point links. Nothing here switches back, so
// it suits a window that keeps its mode once prepared.
void TMeth_Import_MeasurementData::SetupGeneralDataControls()
{
    for (TQuarvoCxTreeList* list : {FMesPointListDB, FMesPointListData})
        list->setDragEnabled(false);
    FImportFilePreview->SetFormatOptionsVisible(false);
    TB_MesPointLink->setText(GetResString(4140));
    LBMesPointListDB->setText(GetResString(1408) + QLatin1Char(':'));
    FMesPointListDB->setHeaderLabel(GetResString(1408));
    LBDataTypeCaption->setText(GetResString(2516) + QLatin1Char(':'));
    LBObjectLinkHint->setText(GetResStringFmt(6032, {20}));
    LBObjectLinkHint->show();
    CBGenDataField->show();
    for (QWidget* w : std::initializer_list<QWidget*>{BTMesPointAuto, BTMesPointDelete, BTMesPointDeleteAll,
                                                      BTMesPointDeleteInvalid, BTMesPointImport})
        w->hide();
}

bool TMeth_Import_MeasurementData::PrepareGeneralData(TYOM_Elementar& ANode)
{
    SetupGeneralDataControls();
    // New objects have no existing counterpart to be linked to, so the link page is taken away and
    // the user picks the object type instead.
    if (FMesImport->ImportMode == YMesImportGenData_NewObjects) {
        TB_MesPointLink->hide();
        FillObjectTypeCombo();
        return true;
    }
    // The objects to update are those of the query: their type is the target.
    ANode.DataEdit_GetNodeInfo(FDataEditNodeInfo.get(), 0);
    QString type = FDataEditNodeInfo->ObjectTypeDesc();
    // The node info may come back without an object type, in which case the query's own descriptor
    // is used. With neither there is no target, and the import is refused.
    if (type.isEmpty()) type = ANode.GetQueryObjectDescriptor();
    if (type.isEmpty()) {
        ShowMessageDlg(GetResString(6026) + QLatin1Char('\n') + GetResString(6027), MethodCaption(),
                       mtInformation);
        return false;
    }
    // Must precede FillGenDataFieldCombo, which builds its field list for the type set here.
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(type);
    FillGenDataFieldCombo();
    CBDataType->hide();
    const TYClass_ObjectTypeDefinitions* definitions = GeneralDataDefinitions();
    const TYClass_ObjectType* objectType = definitions ? definitions->FindObjectType(type) : nullptr;
    // If the definitions don't know the type, its raw descriptor is shown instead of a display
    // name.
    LBDataTypeName->setText(objectType ? definitions->ObjectTypeDisplayNameUILocalized(*objectType) : type);
    LBDataTypeName->show();
    return true;
}

// New objects are chosen from the program-wide definitions, while an update uses those of the
// database in which the objects lie. The result may be null, so callers test it.
const TYClass_ObjectTypeDefinitions* TMeth_Import_MeasurementData::GeneralDataDefinitions() const
{
    if (FMesImport->ImportMode == YMesImportGenData_NewObjects) return QuarvoObjectTypeDefinitions();
    return FDatabase ? ObjectTypeDefinitionsOf(*FDatabase) : nullptr;
}

// Fills the combo with display names, sorted without regard to case, and keeps the descriptor as
// item data. The type stored in the job is selected again if it is among them, otherwise the first
// entry.
void TMeth_Import_MeasurementData::FillObjectTypeCombo()
{
    QScopedValueRollback<bool> guard(FInSetup, true);
    CBDataType->clear();
    const TYClass_ObjectTypeDefinitions* definitions = GeneralDataDefinitions();
    if (!definitions) return;
    std::vector<TYClass_ObjectType*> types;
    definitions->GetObjectTypes(types);
    QList<std::pair<QString, QString>> items;
    for (const TYClass_ObjectType* type : types)
        items.append({definitions->ObjectTypeDisplayNameUILocalized(*type), type->Descriptor()});
    std::sort(items.begin(), items.end(),
              [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [text, desc] : items)
        CBDataType->addItem(text, desc);
    if (CBDataType->count() == 0) return;
    const QString stored = FMesImport->ParameterLink()->DataObjectTypeDesc();
    int index = 0;
    for (int i = 0; i < CBDataType->count(); ++i)
        if (CBDataType->itemData(i).toString().compare(stored, Qt::CaseInsensitive) == 0) index = i;
    CBDataType->setCurrentIndex(index);
    // Written back because the stored type may not be in the list; the job would then hold a type
    // other than the one shown. The parameter fields are set up afterwards, from the type now in
    // force.
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(CBDataType->itemData(index).toString());
    SetupParameterFields();
}

// Offers the fields of the chosen object type by which source values can be matched to objects.
// The table structure is a temporary one: the combo takes over only strings from it, so nothing
// refers to it after the return.
void TMeth_Import_MeasurementData::FillGenDataFieldCombo()
{
    QScopedValueRollback<bool> guard(FInSetup, true);
    CBGenDataField->clear();
    const TYClass_ObjectTypeDefinitions* definitions = GeneralDataDefinitions();
    if (!definitions) return;
    QuarvoPtr<TYClass_TableStructure> general = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    definitions->GeneralDataBuildTableStructure(FMesImport->ParameterLink()->DataObjectTypeDesc(), *general);
    const TYClass_FieldDefs* fields = general->FieldDefs();
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        const QString name = f->Field_Name();
        static const QStringList keys{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                      QStringLiteral("RECID"), QStringLiteral("QUARVOGUID")};
        // These four fields are left out in whatever case they are written, so "RecID" is skipped
        // just like "RECID".
        if (keys.contains(name, Qt::CaseInsensitive)) continue;
        // The user reads the long name with the field name in brackets, for example "Depth
        // [DEPTH]", while the item data holds the bare "DEPTH" that goes into the link.
        CBGenDataField->addItem(f->Field_Long() + QStringLiteral(" [") + name + QLatin1Char(']'), name);
    }
    // The stored field is searched without regard to case, then LONGNAME, then the first entry is
    // taken: if both searches give -1, std::max turns that into 0.
    int index = CBGenDataField->findData(link->GenDataField(), Qt::UserRole, Qt::MatchFixedString);
    if (index < 0) index = std::max(0, CBGenDataField->findData(QStringLiteral("LONGNAME")));
    if (CBGenDataField->count() == 0) return;
    CBGenDataField->setCurrentIndex(index);
    link->SetGenDataField(CBGenDataField->itemData(index).toString());
}

// Runs when the link page is entered, ahead of its refresh, so the page is built after the query's
// content has been checked. It does nothing for other modes, without a database, or if the node
// yields no executed query.
void TMeth_Import_MeasurementData::CheckQueryContent()
{
    if (FMesImport->ImportMode != YMesImportGenData_UpdateObjects || !FDatabase) return;
    TYOM_Elementar* node = YOMClass();
    TYClass_YQQuery* query = node ? node->ExecutedObjectQueryNeeded() : nullptr;
    if (query) FMesImport->CheckBuildQueryContent(*FDatabase, *query);
}

// Hands the points to the job and fills the data-type combo. Refuses with a message if there are
// no object types, no points or no data type that can be imported. FDatabase and the import mode
// have to be set before, as the combo depends on them.
bool TMeth_Import_MeasurementData::PrepareMesPoints(const QStringList& AMesPoints,
                                                    const QString& ADestination)
{
    const QString caption = MethodCaption();
    const QString noPoints = GetResString(8889) + QLatin1Char('\n') + GetResString(8890);
    if (FDataEditNodeInfo->NodeInvTypes()->Count() == 0 || AMesPoints.isEmpty()) {
        ShowMessageDlg(noPoints, caption, mtInformation);
        return false;
    }
    // The unchanged lines are kept because PrepareFromParams has to offer them to the job again
    // after reading a parameter text.
    FMesPointLines = AMesPoints;
    FMesImport->MesPointLink()->SetupMesPoints(AMesPoints);
    // Each line is an ID, a tab and the rest. "P1<tab>North<tab>3" gives the key "P1" and the
    // value "North<tab>3", since the second call takes everything after the first tab.
    for (const QString& line : AMesPoints)
        FMesPointNames.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    FillDataTypeCombo();
    if (CBDataType->count() == 0) {
        ShowMessageDlg(GetResString(6137), caption, mtInformation);
        return false;
    }
    if (!ADestination.isEmpty()) {
        // With a fixed destination there is nothing to link, so the button of that page goes.
        FMesImport->SetDestinationMesPoint(ADestination);
        TB_MesPointLink->hide();
    }
    return true;
}

// The start without a tree node: the caller supplies the database, object types and points that
// PrepareNode would get from the node. The import mode is always measurement data, and no
// destination is preset.
bool TMeth_Import_MeasurementData::PrepareDatabase(TYClass_Database* ADatabase, const QStringList& AInvTypes,
                                                   const QStringList& AMesPoints)
{
    FDatabase = ADatabase;
    if (!FDatabase) return false;
    FMesImport->ImportMode = YMesImportMesData_MesData;
    // The entries are needed before PrepareMesPoints, which refuses an empty list and uses them to
    // find the possible data types. The descriptor also serves as the name, since the caller
    // passes nothing else.
    for (const QString& invType : AInvTypes) {
        auto* entry = FDataEditNodeInfo->NodeInvTypes()->AddClassToCollection<TYClass_MESEditInvType>();
        entry->SetInvTypeDesc(invType);
        entry->SetInvTypeName(invType);
    }
    if (!PrepareMesPoints(AMesPoints, QString())) return false;
    setWindowTitle(MethodCaption());
    TB_ClassClick(pgDataSource);
    return true;
}

// Null in general-data mode, because the parameter link's type descriptor then names an object
// type and not a measurement data type. It is looked up afresh on each call, so it follows the
// combo.
TYClass_MeasurementDataType* TMeth_Import_MeasurementData::CurrentDataType() const
{
    if (!FDatabase || GeneralDataMode()) return nullptr;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    return description
               ? description->DATATYPE_ROOT_FindDataType(FMesImport->ParameterLink()->DataObjectTypeDesc())
               : nullptr;
}

bool TMeth_Import_MeasurementData::GeneralDataMode() const
{
    return FMesImport->ImportMode == YMesImportGenData_NewObjects ||
           FMesImport->ImportMode == YMesImportGenData_UpdateObjects;
}

QString TMeth_Import_MeasurementData::MethodCaption() const
{
    return GetResString(FMesImport->MethodCaptionID());
}

// Fills the combo with the data types that can be imported here. When objects are updated it
// leaves the combo alone, as their type is given by the query. Afterwards the job holds the type
// that the combo shows, unless the list is empty.
void TMeth_Import_MeasurementData::FillDataTypeCombo()
{
    if (GeneralDataMode()) {
        if (FMesImport->ImportMode == YMesImportGenData_NewObjects) FillObjectTypeCombo();
        return;
    }
    QScopedValueRollback<bool> guard(FInSetup, true);
    CBDataType->clear();
    TYClass_MeasurementDescription* description = FDatabase ? MeasurementDescriptionOf(*FDatabase) : nullptr;
    if (!description) return;
    QStringList possible;
    // The candidates come from one of three places: the single type given by the caller, those
    // possible for the sample table, or those possible for the node's object types.
    if (FMesEditParameters) {
        possible << FMesEditParameters->GetValue(QStringLiteral("DATATYPE"));
    } else if (FMesImport->ImportMode == YMesImportMesData_Samples) {
        description->INVTYPES_AddPossibleDataTypes(FSampleINVTypeDesc, possible);
    } else {
        description->INVTYPES_AddPossibleDataTypes(FDataEditNodeInfo->NodeInvTypes(), possible);
    }
    QList<std::pair<QString, QString>> items;
    for (const QString& desc : possible) {
        TYClass_MeasurementDataType* type = description->DATATYPE_ROOT_FindDataType(desc);
        if (!type || !type->INFO_CanImportData()) continue;
        bool known = false;
        // Several candidates may resolve to the same type, so duplicates are recognised by the
        // descriptor of the type found and not by the candidate's own text.
        for (const auto& item : items)
            known = known || item.second == type->Descriptor();
        if (!known) items.append({type->DisplayNameIPLocalized(), type->Descriptor()});
    }
    std::sort(items.begin(), items.end(),
              [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [text, desc] : items)
        CBDataType->addItem(text, desc);
    if (CBDataType->count() == 0) return;
    const QString stored = FMesImport->ParameterLink()->DataObjectTypeDesc();
    int index = 0;
    // A stored type that isn't offered leaves the index at 0, and the line after the selection
    // then replaces it in the job. After loading a configuration this can change the type that was
    // just read.
    for (int i = 0; i < CBDataType->count(); ++i)
        if (CBDataType->itemData(i).toString().compare(stored, Qt::CaseInsensitive) == 0) index = i;
    CBDataType->setCurrentIndex(index);
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(CBDataType->itemData(index).toString());
    SetupParameterFields();
}

// ---- The window ------------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    LBMethodImage = new QLabel(this);
    LBMethodImage->setObjectName(QStringLiteral("Img_Method"));
    LBMethodImage->setFixedSize(48, 48);
    top->addWidget(LBMethodImage);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    top->addWidget(LBHelp, 1);
    FPageButtons = new QButtonGroup(this);
    FPageButtons->setExclusive(true);
    auto pageButton = [&](const char* AName, quint16 AText, TPage APage) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(AName));
        b->setText(GetResString(AText));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        FPageButtons->addButton(b, APage);
        top->addWidget(b);
        // Connected to clicked, which setChecked() doesn't emit. TB_ClassClick can therefore set
        // the check mark itself without being called again.
        connect(b, &QToolButton::clicked, this, [this, APage] { TB_ClassClick(APage); });
        return b;
    };
    TB_DataSource = pageButton("TB_DataSource", 3141, pgDataSource);
    TB_MesPointLink = pageButton("TB_MesPointLink", 6509, pgMesPointLink);
    TB_ParameterLink = pageButton("TB_ParameterLink", 8888, pgParameterLink);
    TB_Execute = pageButton("TB_Execute", 2303, pgExecute);

    // The pages have to be added in the order of the TPage values, because TB_ClassClick uses a
    // page's value directly as the stack index.
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);
    auto* sourcePage = new QWidget(FPages);
    sourcePage->setObjectName(QStringLiteral("PN_DataSource"));
    auto* sourceLayout = new QVBoxLayout(sourcePage);
    FImportFilePreview = CreateQuarvoImportSourcePanel(sourcePage, RegistryKeyName);
    sourceLayout->addWidget(FImportFilePreview->Widget());
    FImportFilePreview->OnDataSourceChange = [this] { DataSource_OnDataSourceChange(); };
    FImportFilePreview->OnDateFormatChange = [this] { DataSource_OnDateFormatChange(); };
    FImportFilePreview->OnAfterDeleteRecords = [this] { DataSource_OnAfterDeleteRecords(); };
    FImportFilePreview->OnGetOptionsClass = [this] { return FMesImport->DataSource(); };
    // While a workbook loads nothing else may change the job.
    FImportFilePreview->OnBusyChange = [this](bool ABusy) {
        // Only direct children are searched, which covers the page buttons and the bottom row,
        // Cancel included. Buttons inside the pages follow the stack, which is disabled as a
        // whole.
        for (QWidget* w : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            w->setEnabled(!ABusy);
        FPages->setEnabled(!ABusy);
    };
    FPages->addWidget(sourcePage);
    auto* mesPointPage = new QWidget(FPages);
    mesPointPage->setObjectName(QStringLiteral("PN_MesPointLink"));
    BuildMesPointPage(mesPointPage);
    FPages->addWidget(mesPointPage);
    auto* parameterPage = new QWidget(FPages);
    parameterPage->setObjectName(QStringLiteral("PN_ParameterLink"));
    BuildParameterPage(parameterPage);
    FPages->addWidget(parameterPage);
    auto* executePage = new QWidget(FPages);
    executePage->setObjectName(QStringLiteral("PN_Execute"));
    BuildExecutePage(executePage);
    FPages->addWidget(executePage);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    auto button = [&](const char* AName, quint16 AText) {
        auto* b = new QPushButton(GetResString(AText), this);
        b->setObjectName(QString::fromLatin1(AName));
        // In a dialog a push button is auto-default unless told otherwise, so Return typed in an
        // edit field could trigger it.
        b->setAutoDefault(false);
        bottom->addWidget(b);
        return b;
    };
    BTLoadConfig = button("BTLoadConfig", 8943);
    BTSaveConfig = button("BTSaveConfig", 8944);
    bottom->addStretch(1);
    ButtonHelp = button("ButtonHelp", 2684);
    ButtonCancel = button("ButtonCancel", 1659);
    connect(BTLoadConfig, &QPushButton::clicked, this, [this] { BTLoadConfigClick(); });
    connect(BTSaveConfig, &QPushButton::clicked, this, [this] { BTSaveConfigClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

void TMeth_Import_MeasurementData::SetMethodImage()
{
    // The general data's image, else the measurement import's.
    LBMethodImage->setPixmap(QuarvoImages(qil_Methods).Pixmap(GeneralDataMode() ? 121 : 50));
}

// The first four topics belong to measurement data and samples, the last four to general data,
// each in page order. The second page has index 1 and gives 8819; in general-data mode it is 1 + 4
// = 5 and gives 10898.
qint32 TMeth_Import_MeasurementData::GetHelpID() const
{
    static constexpr qint32 Topics[] = {8818, 8819, 8820, 8821, 10893, 10898, 10903, 10908};
    return Topics[int(FCurrentPage) + (GeneralDataMode() ? 4 : 0)];
}

void TMeth_Import_MeasurementData::ButtonCancelClick()
{
    reject();
}

// Called on every page change, at close and from the destructor. The loop goes over the addresses
// of the members so that each can be set to null, and the views are released while the grid still
// exists.
void TMeth_Import_MeasurementData::FreeGrids()
{
    for (TQuarvoCxGrid** grid : {&FMesPointLinks, &FParameterLinks, &FExecutePreview}) {
        if (!*grid) continue;
        (*grid)->ReleaseViews();
        delete *grid;
        *grid = nullptr;
    }
}

void TMeth_Import_MeasurementData::SetHelpText(TPage APage)
{
    const TYMesImportMode mode = FMesImport->ImportMode;
    QStringList parts;
    const auto add = [&](std::initializer_list<quint16> AIds) {
        for (quint16 id : AIds)
            parts << GetResString(id);
    };
    switch (APage) {
    case pgDataSource:
        if (mode == YMesImportGenData_NewObjects)
            add({4161, 4151, 4152});
        else if (mode == YMesImportGenData_UpdateObjects)
            add({4150, 4151, 4152});
        else
            add({8935, 8938, 8936, 8937});
        break;
    case pgMesPointLink:
        if (GeneralDataMode())
            add({6033, 6034});
        else
            parts << GetResString(8886) << GetResStringFmt(8885, {GetResString(2379), GetResString(3141)});
        break;
    case pgParameterLink:
        if (mode == YMesImportGenData_NewObjects)
            parts << GetResString(4153) << GetResStringFmt(8892, {GetResString(2516), GetResString(3141)});
        else if (mode == YMesImportGenData_UpdateObjects)
            parts << GetResStringFmt(8892, {GetResString(1982), GetResString(3141)});
        else
            parts << GetResString(8891) << GetResStringFmt(8892, {GetResString(6420), GetResString(3141)});
        break;
    case pgExecute:
        add({8971, 8972, 8975});
        parts << GetResStringFmt(8973, {GetResString(8930)});
        break;
    }
    // Sentences joined: a text without its full stop gets one.
    for (QString& part : parts)
        if (!part.isEmpty() && !QStringLiteral(".!?:").contains(part.back())) part += QLatin1Char('.');
    LBHelp->setText(parts.join(QLatin1Char(' ')));
}

// The one way to change pages. The target page is rebuilt on each entry, even if it is the current
// one, and LoadConfiguration relies on this to show newly loaded links.
void TMeth_Import_MeasurementData::TB_ClassClick(TPage APage)
{
    // A second click on the data-source button before anything is read opens the file.
    if (APage == pgDataSource && FCurrentPage == pgDataSource && FPages->currentIndex() == pgDataSource &&
        !SourceTable() && isVisible()) {
        FImportFilePreview->OpenFile();
        return;
    }
    // An update needs one object per link value: a value twice would write
    // two rows into one object.
    if (APage == pgExecute && FMesImport->ImportMode == YMesImportGenData_UpdateObjects &&
        FMesImport->HasDuplicateObjectTypeLinkItems(SourceTable())) {
        ShowMessageDlg(GetResStringFmt(4632, {FMesImport->MesPointLink()->LinkField()}) + QLatin1Char('\n') +
                           GetResString(4633),
                       MethodCaption(), mtInformation);
        // The exclusive button group has already moved the check mark to the clicked button, so it
        // is put back on the page that stays.
        if (QAbstractButton* b = FPageButtons->button(FCurrentPage)) b->setChecked(true);
        return;
    }
    // From here on the change goes ahead. The grids of the page being left are freed before the
    // new page creates its own.
    FreeGrids();
    QString caption = MethodCaption();
    if (!FImportFilePreview->ImportFile().isEmpty())
        caption += QStringLiteral(": ") + QFileInfo(FImportFilePreview->ImportFile()).fileName();
    setWindowTitle(caption);
    SetMethodImage();
    FCurrentPage = APage;
    if (QAbstractButton* b = FPageButtons->button(APage)) b->setChecked(true);
    FPages->setCurrentIndex(APage);
    SetHelpText(APage);
    if (APage == pgMesPointLink) CheckQueryContent();
    switch (APage) {
    case pgDataSource: break;
    case pgMesPointLink: RefreshMesPointPage(); break;
    case pgParameterLink: RefreshParameterPage(); break;
    case pgExecute: EnterExecutePage(); break;
    }
}

// ---- The data source ---------------------------------------------------------------------------------

TYClass_Table* TMeth_Import_MeasurementData::SourceTable() const
{
    return FImportFilePreview ? FImportFilePreview->SourceTable() : nullptr;
}

// Carries a new file, table or header setting from the source panel into the job. Without a table
// both item lists are emptied; otherwise the link field is checked and the point values and
// columns are read anew.
void TMeth_Import_MeasurementData::DataSource_OnDataSourceChange()
{
    if (FInSetup) return;
    TYClass_YMesImportDataSource* source = FMesImport->DataSource();
    source->SetFirstLineHeader(FImportFilePreview->FirstLineHeader());
    source->SetTableName(FImportFilePreview->ImportTable());
    const QStringList fields = FImportFilePreview->GetSourceFieldNames();
    TYClass_YMesImportMesPointLink* points = FMesImport->MesPointLink();
    if (!SourceTable()) {
        points->DataSourceItems.clear();
        FMesImport->ParameterLink()->DataSourceItems.clear();
    } else {
        bool known = false;
        for (const QString& f : fields)
            known = known || f.compare(points->LinkField(), Qt::CaseInsensitive) == 0;
        // A link field kept from an earlier source is replaced only if the new one lacks it. With
        // the columns "Station" and "Value", a stored "POINT" becomes "Station", while "station"
        // is kept. An empty list gives an empty name.
        if (!known) points->SetLinkField(fields.value(0));
        points->SetupDataSourceItems(SourceTable());
        TQuarvoTextList& columns = FMesImport->ParameterLink()->DataSourceItems;
        columns.clear();
        const TYClass_FieldDefs* defs = SourceTable()->FieldDefs();
        for (int i = 0; i < defs->Count(); ++i)
            columns.append(TQuarvoTextItem{defs->GetFieldName(i), defs->Field(i)});
        FMesImport->ParameterLink()->CheckDataSourceUnits();
    }
    {
        // Refilling the combo changes its selection; the guard lets handlers that test FInSetup
        // ignore this.
        QScopedValueRollback<bool> guard(FInSetup, true);
        CBMesPointLinkField->clear();
        CBMesPointLinkField->addItems(fields);
        CBMesPointLinkField->setCurrentIndex(std::max(0, int(fields.indexOf(points->LinkField()))));
    }
    QString caption = MethodCaption();
    if (!FImportFilePreview->ImportFile().isEmpty())
        caption += QStringLiteral(": ") + QFileInfo(FImportFilePreview->ImportFile()).fileName();
    setWindowTitle(caption);
}

void TMeth_Import_MeasurementData::DataSource_OnDateFormatChange()
{
    if (FInSetup) return;
    FMesImport->DataSource()->SetDateFormat(FImportFilePreview->DateFormat());
}

// The deleted rows may have held the last occurrence of a link value, so the values are collected
// again from the remaining rows.
void TMeth_Import_MeasurementData::DataSource_OnAfterDeleteRecords()
{
    if (FInSetup) return;
    FMesImport->MesPointLink()->SetupDataSourceItems(SourceTable());
}

// ---- Configurations ------------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::BTSaveConfigClick()
{
    QString name;
    if (!ExecuteSaveDialog({GetResString(8893)}, name, RegistryKeyName, false)) return;
    SaveConfiguration(name);
}

// The whole job is written; which parts are wanted is decided when the file is loaded.
void TMeth_Import_MeasurementData::SaveConfiguration(const QString& AFileName)
{
    FMesImport->SaveQuarvoClassToFile(AFileName);
}

void TMeth_Import_MeasurementData::BTLoadConfigClick()
{
    QString name;
    if (!ExecuteOpenDialog(GetResString(8893), name, RegistryKeyName)) return;
    // An ini file holds parameter text and not a stored job, so there are no parts to choose and
    // the dialog is skipped.
    if (QFileInfo(name).suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0) {
        PrepareFromParams(name);
        return;
    }
    TDLG_YMesImport_LoadConfig dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    LoadConfiguration(name, dialog.Configs());
}

// Sets the job up from a parameter text read as UTF-8, then opens the source named there. A file
// that can't be opened raises an error before the job is touched. If the text reports errors they
// are shown together, and no source is opened.
void TMeth_Import_MeasurementData::PrepareFromParams(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    const QString text = QString::fromUtf8(file.readAll());
    QStringList errors;
    qint32 code = 0;
    TY_Quarvo* database = FDatabase;
    FMesImport->InitializeFromParams(database, text, errors, code);
    // The text's links name their points; those offered stay the node's.
    FMesImport->MesPointLink()->SetupMesPoints(FMesPointLines);
    if (!errors.isEmpty()) {
        ShowMessageDlg(errors.join(QLatin1Char('\n')), MethodCaption(), mtError);
        return;
    }
    FImportFilePreview->OpenSource(FMesImport->ParamsImportFile, FMesImport->ParamsImportTable,
                                   FMesImport->ParamsFirstLineHeader);
    FillDataTypeCombo();
}

void TMeth_Import_MeasurementData::LoadConfiguration(const QString& AFileName,
                                                     TYMesImportLoadConfigs ALoadConfigs)
{
    if (QFileInfo(AFileName).suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0) {
        PrepareFromParams(AFileName);
        return;
    }
    // Read into an object of its own: a file that fails leaves the job as it was.
    QuarvoPtr<TYClass_YMesImport> loaded = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    {
        QScopedValueRollback<bool> guard(FInSetup, true);
        // The options go into the job first and from there to the panel. With FInSetup set, the
        // panel's change callbacks return without writing half-updated settings back.
        if (ALoadConfigs & YMesImportLoadConfig(ymilcfg_DataSource)) {
            FMesImport->DataSource()->AssignClass(loaded->DataSource());
            FImportFilePreview->SetFirstLineHeader(FMesImport->DataSource()->FirstLineHeader());
            FImportFilePreview->SetDateFormat(FMesImport->DataSource()->DateFormat());
            FImportFilePreview->SelectTable(FMesImport->DataSource()->TableName());
        }
        if (ALoadConfigs & YMesImportLoadConfig(ymilcfg_MesPointLinks)) {
            TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
            link->SetLinkField(loaded->MesPointLink()->LinkField());
            link->SetGenDataField(loaded->MesPointLink()->GenDataField());
            // Loaded links replace the present ones and are not merged with them. Deleting record
            // 0 until none is left avoids indexes that shift during the loop.
            while (link->LinkCount() > 0)
                link->LinkItems()->DeleteRecord(0);
            for (int i = 0; i < loaded->MesPointLink()->LinkCount(); ++i)
                link->AddLink(loaded->MesPointLink()->LinkINVID(i), loaded->MesPointLink()->LinkSource(i));
            link->SetupColumnWidths();
            // The source values have to be set up again for the new link field; without an open
            // table this is done later, by DataSource_OnDataSourceChange.
            if (SourceTable()) link->SetupDataSourceItems(SourceTable());
        }
        if (ALoadConfigs & YMesImportLoadConfig(ymilcfg_ParameterLinks)) {
            TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
            // An update's objects are those of the node: their type stays.
            if (FMesImport->ImportMode != YMesImportGenData_UpdateObjects)
                link->SetDataObjectTypeDesc(loaded->ParameterLink()->DataObjectTypeDesc());
            while (link->LinkCount() > 0)
                link->LinkItems()->DeleteRecord(0);
            for (int i = 0; i < loaded->ParameterLink()->LinkCount(); ++i) {
                auto* row = link->LinkItems()->AppendRecord();
                // Rows are copied value by value over six columns, so a column added to the
                // parameter link table needs this bound raised too.
                for (int c = 0; c < 6; ++c)
                    row->SetValue(c, loaded->ParameterLink()->LinkValue(i, c));
            }
            // The units are checked once all rows are in, against the columns of the source that
            // is open now.
            link->CheckDataSourceUnits();
            FillDataTypeCombo();
        }
        if (ALoadConfigs & YMesImportLoadConfig(ymilcfg_Options)) {
            FMesImport->Options()->Validation()->AssignClass(loaded->Options()->Validation());
            FMesImport->Options()->Records()->AssignClass(loaded->Options()->Records());
            // Samples are only added, never updated, whatever the file says. This has to follow
            // the AssignClass calls, which overwrite both settings, and precede SetupEdits, which
            // brings the frame up to date.
            if (FMesImport->ImportMode == YMesImportMesData_Samples) {
                FMesImport->Options()->Records()->SetAddRecords(true);
                FMesImport->Options()->Records()->SetUpdateRecords(false);
            }
            FOptionsValidationFrame->SetupEdits();
        }
    }
    // Done after the guard has ended, so that a source change reported during the refresh is
    // handled and not ignored.
    if (ALoadConfigs & YMesImportLoadConfig(ymilcfg_DataSource)) FImportFilePreview->RefreshPreview();
    // The visible page is entered again if its part was loaded, as its grid still shows the old
    // links. The execute page is entered again for any part, since its preview depends on the
    // whole job.
    if (FCurrentPage == pgMesPointLink && (ALoadConfigs & YMesImportLoadConfig(ymilcfg_MesPointLinks)))
        TB_ClassClick(pgMesPointLink);
    else if (FCurrentPage == pgParameterLink && (ALoadConfigs & YMesImportLoadConfig(ymilcfg_ParameterLinks)))
        TB_ClassClick(pgParameterLink);
    else if (FCurrentPage == pgExecute)
        TB_ClassClick(pgExecute);
}

// ---- Registration ----------------------------------------------------------------------------------------

void RegisterQuarvoMeasurementImport()
{
    // Both commands share one window class. MesImportModeOfNode tells them apart by the command
    // identifier, which decides on an object query between updating objects and importing samples.
    for (TMethodIdent ident : {CWT_ImportMeasurementData, CWT_ImportGeneralData})
        RegisterQuarvoMethodForm(ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<TMeth_Import_MeasurementData>(Parent);
        });
    RegisterQuarvoMesAutoImport();
}

// Mirrors the registration: the same two identifiers get a null factory, so a command added to one
// list has to be added to the other.
void UnregisterQuarvoMeasurementImport()
{
    for (TMethodIdent ident : {CWT_ImportMeasurementData, CWT_ImportGeneralData})
        RegisterQuarvoMethodForm(ident, nullptr);
    UnregisterQuarvoMesAutoImport();
}
