/*
 * Window that creates a location of a chosen object type, either at the selected tree node or from
 * digitized coordinates handed over as a start parameter. InitMethodForm resets the state,
 * AssignStartParams may then switch to digitizing, and PrepareNode finds the database and the
 * query node and fills the type list. The OK button, a double click and ExecuteWithoutShow all end
 * in CreateLocation, which creates through NewLocation. The IDs kept there let ShowCreatedLocation
 * find the new tree node, and ExecuteModalOK acts on that node. RUZADigitize and CreateUnique
 * decide which way a creation takes.
 */
#include "commands/projects/Meth_LocationCreate.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text of the installation that has no such dialog yet.
constexpr quint32 kLocationNotAvailable = 20933;

// Two columns without a header: the text and, in the second, the descriptor, which ProjectClicked
// reads as the project ID. The parent owns the view.
TQuarvoListView* LocationListView(QWidget* Parent, const char* Name)
{
    auto* view = new TQuarvoListView(Parent);
    view->setObjectName(QLatin1String(Name));
    view->setColumnCount(2);
    view->header()->setVisible(false);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

// The selection is cleared before the null check, so null leaves nothing selected. Changes made
// here emit the usual signals unless the caller blocks them.
void LocationSelectItem(TQuarvoListView& View, QTreeWidgetItem* Item)
{
    View.clearSelection();
    if (!Item) return;
    View.setCurrentItem(Item);
    Item->setSelected(true);
}

}  // namespace

// Builds the widgets and connects them; most texts come later from InitMethodForm. Both layouts,
// for the plain creation and for digitizing, are built at once, and later code merely shows or
// hides their panels.
TMethLocationCreate::TMethLocationCreate(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethLocationCreate"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    // AddMethodHead fills image, Lb_Caption and LBHelp through its arguments; image has to be set
    // before the next line uses it.
    const QFont bold = AddMethodHead(this, layout, image, Lb_Caption, LBHelp);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(7));

    Panel_Types = new QWidget(this);
    auto* types = new QVBoxLayout(Panel_Types);
    types->setContentsMargins(0, 0, 0, 0);
    GB_Types = new QGroupBox(Panel_Types);
    auto* typeBox = new QVBoxLayout(GB_Types);
    LV_ObjectTypes = LocationListView(GB_Types, "LV_ObjectTypes");
    LV_ObjectTypes->setColumnWidth(0, 360);
    typeBox->addWidget(LV_ObjectTypes);
    types->addWidget(GB_Types);
    layout->addWidget(Panel_Types, 1);

    Panel_MesProgram = new QWidget(this);
    auto* mes = new QGridLayout(Panel_MesProgram);
    mes->setContentsMargins(0, 0, 0, 0);
    auto* mesImage = new QLabel(Panel_MesProgram);
    mesImage->setPixmap(QuarvoImages(qil_Methods).Pixmap(110));
    Lb_MesProgramCaption = new QLabel(Panel_MesProgram);
    Lb_MesProgramCaption->setFont(bold);
    Lb_MesProgramHelp = new QLabel(Panel_MesProgram);
    Lb_MesProgramHelp->setWordWrap(true);
    CB_MesProgram = new QCheckBox(Panel_MesProgram);
    Lb_MesProgramInfo = new QLabel(Panel_MesProgram);
    Lb_MesProgramInfo->setWordWrap(true);
    mes->addWidget(mesImage, 0, 0, 2, 1, Qt::AlignTop);
    mes->addWidget(Lb_MesProgramCaption, 0, 1);
    mes->addWidget(Lb_MesProgramHelp, 1, 1);
    mes->addWidget(CB_MesProgram, 2, 1);
    mes->addWidget(Lb_MesProgramInfo, 3, 1);
    mes->setColumnStretch(1, 1);
    layout->addWidget(Panel_MesProgram);

    Panel_Digitize = new QWidget(this);
    auto* digitize = new QVBoxLayout(Panel_Digitize);
    digitize->setContentsMargins(0, 0, 0, 0);
    GB_Project = new QGroupBox(Panel_Digitize);
    auto* projectBox = new QVBoxLayout(GB_Project);
    LV_Projects = LocationListView(GB_Project, "LV_Projects");
    projectBox->addWidget(LV_Projects);
    GB_Info = new QGroupBox(Panel_Digitize);
    auto* infoBox = new QVBoxLayout(GB_Info);
    Lb_Info = new QLabel(GB_Info);
    Lb_Info->setWordWrap(true);
    infoBox->addWidget(Lb_Info);
    GB_ObjectData = new QGroupBox(Panel_Digitize);
    auto* data = new QGridLayout(GB_ObjectData);
    Lab_X = new QLabel(GB_ObjectData);
    Edit_X = new TQuarvoCxNumericEdit(GB_ObjectData);
    Lab_Y = new QLabel(GB_ObjectData);
    Edit_Y = new TQuarvoCxNumericEdit(GB_ObjectData);
    Lab_Name = new QLabel(GB_ObjectData);
    Edit_Name = new QLineEdit(GB_ObjectData);
    CB_Year = new QComboBox(GB_ObjectData);
    // The coordinates are for display: they come from DigitizeData and cannot be typed in. They
    // may be negative, hence the sign.
    for (TQuarvoCxNumericEdit* e : {Edit_X, Edit_Y}) {
        e->setReadOnly(true);
        e->SetSigned(true);
    }
    data->addWidget(Lab_X, 0, 0);
    data->addWidget(Edit_X, 0, 1);
    data->addWidget(Lab_Y, 1, 0);
    data->addWidget(Edit_Y, 1, 1);
    data->addWidget(Lab_Name, 2, 0);
    data->addWidget(Edit_Name, 2, 1);
    data->addWidget(CB_Year, 3, 1);
    data->setColumnStretch(1, 1);
    digitize->addWidget(GB_Project, 1);
    digitize->addWidget(GB_Info);
    digitize->addWidget(GB_ObjectData);
    layout->addWidget(Panel_Digitize);
    // Hidden until ShowDigitizePanel needs it; the plain creation does without it.
    Panel_Digitize->setVisible(false);

    layout->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // The object names equal the member names, so a widget can be found by name, for instance with
    // findChild. The two list views got theirs in LocationListView.
    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(Panel_Types, "Panel_Types");
    name(GB_Types, "GB_Types");
    name(Panel_MesProgram, "Panel_MesProgram");
    name(Lb_MesProgramCaption, "Lb_MesProgramCaption");
    name(Lb_MesProgramHelp, "Lb_MesProgramHelp");
    name(CB_MesProgram, "CB_MesProgram");
    name(Lb_MesProgramInfo, "Lb_MesProgramInfo");
    name(Panel_Digitize, "Panel_Digitize");
    name(GB_Project, "GB_Project");
    name(GB_Info, "GB_Info");
    name(Lb_Info, "Lb_Info");
    name(GB_ObjectData, "GB_ObjectData");
    name(Edit_X, "Edit_X");
    name(Edit_Y, "Edit_Y");
    name(Edit_Name, "Edit_Name");
    name(CB_Year, "CB_Year");
    name(BtnOK, "BtnOK");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");

    connect(LV_ObjectTypes, &QTreeWidget::itemSelectionChanged, this, [this] { ObjectTypeChanged(); });
    // Creates directly, without the OK button and its locking. An exception must not pass through
    // Qt's signal handling, so it is handed to the application here, as in the connections below.
    connect(LV_ObjectTypes, &QTreeWidget::itemDoubleClicked, this, [this] {
        try {
            if (CreateLocation()) accept();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(LV_Projects, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* Item) { ProjectClicked(Item); });
    // The year counts for an information request alone; in the other modes a change has no effect.
    connect(CB_Year, &QComboBox::currentIndexChanged, this, [this] {
        try {
            if (InformationRequestMode()) RefreshInformationRequest();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethLocationCreate::~TMethLocationCreate()
{
    // The lists clear their selection while the base class deletes them,
    // when this window's part is gone already.
    for (QObject* child : {static_cast<QObject*>(LV_ObjectTypes), static_cast<QObject*>(LV_Projects),
                           static_cast<QObject*>(CB_Year)})
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Puts the window back to the plain creation without a target. It has to run before
// AssignStartParams, whose RUZADigitize it would otherwise clear, and before any creation, which
// needs the FDBData_Object made here.
void TMethLocationCreate::InitMethodForm()
{
    DBNode = nullptr;
    Database = nullptr;
    PrjObj = nullptr;
    FQueryNode = nullptr;
    NewObjectNode = nullptr;
    // -1 stands for no location created; FillDigitizedLocation goes back to it after a failure.
    CreatedLocID = -1;
    UsedPrjID.clear();
    CreateUnique = false;
    RUZADigitize = false;
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    setWindowTitle(GetResString(2318));
    Lb_Caption->setText(GetResString(2327));
    LBHelp->setText(GetResString(2328));
    GB_Types->setTitle(GetResString(2329));
    Lb_MesProgramCaption->setText(GetResString(2686));
    Lb_MesProgramHelp->setText(GetResString(2687));
    CB_MesProgram->setText(GetResString(2688));
    GB_Project->setTitle(GetResString(3345));
    GB_ObjectData->setTitle(GetResString(3346));
    Lab_X->setText(QStringLiteral("X: "));
    Lab_Y->setText(QStringLiteral("Y: "));
    Lab_Name->setText(GetResString(2046));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    // Shown again by ShowDigitizePanel for an information request.
    CB_Year->setVisible(false);
    // The size for the plain creation; ShowDigitizePanel replaces it by one that fits its panels.
    setFixedSize(kFormWidth, kFormHeight);
}

// Creates DigitizeData on the first call and keeps existing data on later ones.
void TMethLocationCreate::CreateHintsAndTags()
{
    if (!DigitizeData) DigitizeData = std::make_unique<TDigitizeData>();
}

// Gives up the digitizing data and the access object and forgets the tree nodes, which belong to
// the tree. ExecuteModalOK depends on NewObjectNode and so has to come before this.
void TMethLocationCreate::DoneMethodForm()
{
    DigitizeData.reset();
    FDBData_Object.reset();
    DBNode = nullptr;
    FQueryNode = nullptr;
    NewObjectNode = nullptr;
}

// A parameter that is no text leaves the plain creation in force. DigitizeData exists even when
// the text cannot be read, so RUZADigitize, not the pointer, tells whether the window digitizes.
void TMethLocationCreate::AssignStartParams(TY_Quarvo* Params)
{
    const auto* text = QuarvoCast<TYClass_String>(Params);
    if (!text) return;
    CreateHintsAndTags();
    if (ReadDigitizeParams(text->GetStringValue(), *DigitizeData)) RUZADigitize = true;
}

// The mode is marked by a special value in the field that otherwise holds the object type.
bool TMethLocationCreate::InformationRequestMode() const
{
    return RUZADigitize && DigitizeData &&
           DigitizeData->ObjectTypeDescriptor == DigitizeInformationRequestMode;
}

// Without definitions the list stays empty and the method ends early. Otherwise the last created
// type, if it is in the list, is selected.
void TMethLocationCreate::FillObjectTypes()
{
    LV_ObjectTypes->clear();
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) return;
    {
        // Keeps the filling and the preselection from calling ObjectTypeChanged; the one call
        // after this block covers the result, also when nothing is selected.
        const QSignalBlocker quiet(LV_ObjectTypes);
        for (const TLocationTypeEntry& entry : CreatableObjectTypes(*definitions))
            LV_ObjectTypes->AddDescItem(entry.Text, entry.Descriptor, nullptr);
        // The type created last in the program comes preselected: the
        // creation records it in the definitions of its database.
        QString last = definitions->LastCreatedObjectType;
        // The definitions of the database win over the general ones, provided that they name a
        // type.
        if (const TYClass_ObjectTypeDefinitions* own =
                Database ? ObjectTypeDefinitionsOf(*Database) : nullptr;
            own && !own->LastCreatedObjectType.isEmpty())
            last = own->LastCreatedObjectType;
        if (QTreeWidgetItem* item = last.isEmpty() ? nullptr : LV_ObjectTypes->FindItemByDesc(last))
            LocationSelectItem(*LV_ObjectTypes, item);
    }
    ObjectTypeChanged();
}

QString TMethLocationCreate::SelectedObjectType() const
{
    return LV_ObjectTypes->SelectedDesc();
}

// When the type is not in the list the selection stays as it was, and false tells
// ShowDigitizePanel to keep the list visible.
bool TMethLocationCreate::SelectObjectType(const QString& Descriptor)
{
    QTreeWidgetItem* item = LV_ObjectTypes->FindItemByDesc(Descriptor);
    if (!item) return false;
    LocationSelectItem(*LV_ObjectTypes, item);
    return true;
}

// Brings the fields that depend on the type in line with the selection: the number format of the
// coordinates when digitizing, the measurement programme box otherwise.
void TMethLocationCreate::ObjectTypeChanged()
{
    const QString type = SelectedObjectType();
    if (RUZADigitize) {
        TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
        const auto decimals = [&](TQuarvoCxNumericEdit& Edit, const QString& Field, double Value) {
            // -1 stands for no fixed number of decimals, because there are no masks, no type or no
            // entry. The field then shows the general format; with 2 it shows two decimals.
            const int d = masks && !type.isEmpty() ? masks->PrimaryMaskFieldDecimals(type, Field) : -1;
            Edit.SetGeneral(d < 0);
            Edit.SetDecimals(qMax(d, 0));
            Edit.SetValue(Value);
        };
        // Set afresh from DigitizeData on each change of type. Rounding in the fields does not
        // reach the stored location, as FillDigitizedLocation takes DigXM and DigYM themselves.
        decimals(*Edit_X, QStringLiteral("XCOORD"), DigitizeData->DigXM);
        decimals(*Edit_Y, QStringLiteral("YCOORD"), DigitizeData->DigYM);
        return;
    }
    // Cleared before the facts are asked for, so the choice made for the previous type does not
    // stay if that call throws.
    CB_MesProgram->setChecked(false);
    CB_MesProgram->setEnabled(false);
    // Without a MesProgramFacts function the panel is worked out from default facts.
    const TMesProgramPanel panel =
        MesProgramPanelOf(MesProgramFacts ? MesProgramFacts(Database, type) : TMesProgramFacts{});
    Lb_MesProgramInfo->setText(panel.Text);
    CB_MesProgram->setEnabled(panel.Enabled);
    CB_MesProgram->setChecked(panel.Checked);
}

// The project ID takes the place of the name when the list does not have the project.
QString TMethLocationCreate::ProjectInfoText(quint32 CaptionResID, const QString& ProjectID) const
{
    const QTreeWidgetItem* item = LV_Projects->FindItemByDesc(ProjectID);
    return GetResString(CaptionResID) + QStringLiteral(": ") + (item ? item->text(0) : ProjectID);
}

// Finds out where the location goes; false means that the current node is no place for one.
// Databases with unique location IDs need no project, so there the database node or an objects
// node is enough. The others need a project and a query node that will show the new location.
bool TMethLocationCreate::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    auto* dbNode = dynamic_cast<TYOMDB_Database*>(node ? node->GetDataBaseKnoten() : nullptr);
    if (!dbNode || !dbNode->FDatabase) return false;
    Database = dbNode->FDatabase;
    TYDOBASDatabase* link = Database->YDODatabase();
    const bool unique = link && link->GetUniqueLocationID();
    // Digitizing needs no particular node below the database: the project comes from the data or
    // from the list in the window. FQueryNode stays null here.
    if (RUZADigitize) {
        DBNode = dbNode;
        ShowDigitizePanel();
        return true;
    }
    Panel_MesProgram->setVisible(true);
    Panel_Digitize->setVisible(false);
    if (unique) {
        if (node != dbNode && !dynamic_cast<TYOMDB_Objects*>(node)) return false;
        DBNode = dbNode;
        // CreateLocation goes by this flag and then fetches the query node from DBNode, after the
        // creation.
        CreateUnique = true;
    } else {
        PrjObj = node->GetProjekt();
        if (!PrjObj) return false;
        DBNode = dbNode;
        if (auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(node)) {
            FQueryNode = query;
        } else if (auto* objects = dynamic_cast<TYOMDB_Objects*>(node)) {
            // An objects node that has no children yet is expanded first, so that its queries are
            // there when the next line asks for one.
            if (objects->Count() == 0) objects->TreeViewUI_ExpandNode(false);
            FQueryNode = objects->GetDescLocQuery(QString());
        }
        if (!FQueryNode) return false;
    }
    FillObjectTypes();
    return true;
}

// Lays out the window for the digitizing data and adds up its height: the base height, less the
// type list when it is hidden, plus the project list when it is shown.
void TMethLocationCreate::ShowDigitizePanel()
{
    TDigitizeData& d = *DigitizeData;
    Panel_MesProgram->setVisible(false);
    Panel_Digitize->setVisible(true);
    int height = kDigitizeFormHeight;
    FillObjectTypes();
    Edit_Name->setText(d.DigName);
    // FillObjectTypes has to run before, since the type is looked up in the list. A given type
    // that is found leaves nothing to choose, so the list is hidden.
    if (!d.ObjectTypeDescriptor.isEmpty() && SelectObjectType(d.ObjectTypeDescriptor)) {
        Panel_Types->setVisible(false);
        height -= DigitizeTypePanelHeight;
    }
    TYDOBASDatabase* link = Database->YDODatabase();
    if (link && link->GetUniqueLocationID()) {
        GB_Project->setVisible(false);
        GB_Info->setVisible(true);
        Lb_Info->setText(GetResString(2361) + QStringLiteral(": ") + Database->DatabaseName());
    } else {
        LV_Projects->clear();
        // Filled even when the group stays hidden, because ProjectInfoText takes the project name
        // from this list.
        Database->PRJMAN_FillProjectListView(*LV_Projects->ListViewHandler());
        // Six characters are taken as one complete project ID, which settles the project. An
        // information request keeps the list, as its project may still be changed.
        if (d.DigPRJID.size() == 6 && !InformationRequestMode()) {
            GB_Project->setVisible(false);
            GB_Info->setVisible(true);
            Lb_Info->setText(ProjectInfoText(3345, d.DigPRJID));
        } else {
            height += DigitizeProjectListHeight;
            GB_Project->setVisible(true);
            GB_Info->setVisible(true);
            const QString candidate = DigitizeProjectCandidate(d.DigPRJID);
            if (QTreeWidgetItem* item =
                    candidate.isEmpty() ? nullptr : LV_Projects->FindItemByDesc(candidate)) {
                LocationSelectItem(*LV_Projects, item);
                Lb_Info->setText(ProjectInfoText(3345, candidate));
            } else {
                // No project is preselected, so there is none to report; the user has to pick one
                // from the list.
                GB_Info->setVisible(false);
            }
        }
        if (InformationRequestMode()) {
            const int year = QDate::currentDate().year();
            // Adding the years and choosing the current one would each set off the handler of
            // CB_Year; the single refresh at the end of this block does the work instead.
            const QSignalBlocker quiet(CB_Year);
            CB_Year->clear();
            for (int y : InformationRequestYears(year))
                CB_Year->addItem(QString::number(y), y);
            CB_Year->setCurrentIndex(CB_Year->findData(year));
            CB_Year->setVisible(true);
            // The name is computed from project and year, so it is not open to typing.
            Edit_Name->setReadOnly(true);
            RefreshInformationRequest();
        }
    }
    ObjectTypeChanged();
    setFixedSize(kFormWidth, height);
}

QString TMethLocationCreate::SelectedProject() const
{
    return LV_Projects->SelectedDesc();
}

void TMethLocationCreate::ProjectClicked(QTreeWidgetItem* Item)
{
    if (!Item || !InformationRequestMode()) return;
    try {
        // The second column holds the project ID. In the other modes the click stores nothing,
        // since CreateDigitizedLocation reads the selection itself.
        DigitizeData->DigPRJID = Item->text(1);
        RefreshInformationRequest();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

// The project selected in the list goes before the one from the data, and the current year stands
// in as long as CB_Year has no entry. The result appears as the name, and CreateDigitizedLocation
// reads the project from the same data afterwards.
void TMethLocationCreate::RefreshInformationRequest()
{
    if (!Database || !DigitizeData) return;
    QString project = SelectedProject();
    if (project.isEmpty()) project = DigitizeData->DigPRJID;
    const int year =
        CB_Year->currentData().isValid() ? CB_Year->currentData().toInt() : QDate::currentDate().year();
    Edit_Name->setText(ComputeInformationRequest(*Database, project, year, *DigitizeData));
}

// Creates without showing the window when nothing is left to ask; false means that the window is
// needed. Expects the type list to be filled already.
bool TMethLocationCreate::ExecuteWithoutShow()
{
    // With a single type the choice is made. If the creation does not come about, the plain mode
    // goes on to show the window.
    if (LV_ObjectTypes->Count() == 1) {
        LocationSelectItem(*LV_ObjectTypes, LV_ObjectTypes->Item(0));
        if (CreateLocation()) return true;
    }
    if (!RUZADigitize) return false;
    const TDigitizeData& d = *DigitizeData;
    // A digitized location goes through unasked only with a given type that is also the selected
    // one and with one project. A text with a comma, such as two project IDs, leaves a choice
    // open.
    if (InformationRequestMode() || d.ObjectTypeDescriptor.isEmpty() ||
        SelectedObjectType() != d.ObjectTypeDescriptor || d.DigPRJID.isEmpty() ||
        d.DigPRJID.contains(QLatin1Char(',')))
        return false;
    return CreateLocation();
}

// The button is disabled while the creation runs, so a second click cannot start another one. It
// is enabled again after an error and after a creation that did not come about; on success the
// window closes.
void TMethLocationCreate::ButtonOKClick()
{
    BtnOK->setEnabled(false);
    bool created = false;
    try {
        created = CreateLocation();
    } catch (...) {
        BtnOK->setEnabled(true);
        throw;
    }
    if (created)
        accept();
    else
        BtnOK->setEnabled(true);
}

// Every creation passes through here, because ShowCreatedLocation needs both IDs. UsedPrjID is
// taken after the call, so a project ID that OBJECT_New writes into ProjectID is the one kept.
qint32 TMethLocationCreate::NewLocation(const QString& ObjectType, QString& ProjectID, bool WithLink,
                                        const QString& Inv, const QString& InvT)
{
    CreatedLocID = FDBData_Object->OBJECT_New(*Database, ObjectType, ProjectID, WithLink, Inv, InvT, true);
    UsedPrjID = ProjectID;
    return CreatedLocID;
}

// Writes name, coordinates and the further field values into a location that already exists. If
// that fails the location is deleted again and the error goes on to the caller.
void TMethLocationCreate::FillDigitizedLocation(const QString& ProjectID, qint32 LocationID)
{
    const TDigitizeData& d = *DigitizeData;
    const QStringList values = DigitizedValues(Edit_Name->text(), d.DigXM, d.DigYM, d.FieldValues);
    try {
        FDBData_Object->OBJECT_ReplaceObjectGeneralData(*Database, ProjectID, LocationID, values);
    } catch (...) {
        // No half-filled location stays behind: it goes, and the error shows.
        try {
            FDBData_Object->OBJECT_Delete(*Database, ProjectID, LocationID,
                                          DeleteObjectOption(doopt_WithoutMeasurements));
        } catch (...) {
            // A failed deletion is only logged, so that it does not hide the error that led here.
            QuarvoLogCaught(u"deleting the location whose digitized values failed");
        }
        CreatedLocID = -1;
        // The inner handler has ended, so this passes on the first error, from writing the values.
        throw;
    }
}

// Three ways: a database with unique IDs needs no project, an information request computes its
// own, and the rest take it from the data or the list. False comes back only before anything has
// been created.
bool TMethLocationCreate::CreateDigitizedLocation(const QString& ObjectType)
{
    TDigitizeData& d = *DigitizeData;
    TYDOBASDatabase* link = Database->YDODatabase();
    QString project;
    if (link && link->GetUniqueLocationID()) {
        const qint32 id = NewLocation(ObjectType, project, false, QString(), QString());
        if (DBNode) FQueryNode = DBNode->PrepareUniqueAddLocation();
        FillDigitizedLocation(project, id);
        return true;
    }
    if (ObjectType.compare(InformationRequestObjectType, Qt::CaseInsensitive) == 0) {
        // Computed once more right before the creation, so that name and field values match the
        // project and year now chosen; PRJ_ID is read from the result.
        RefreshInformationRequest();
        project = d.FieldValue(QStringLiteral("PRJ_ID"));
        const qint32 id = NewLocation(ObjectType, project, false, QString(), QString());
        FillDigitizedLocation(project, id);
        // Set before OnDigitizeReady is called, so the receiver finds it in the data.
        d.Invid = InformationRequestInvid(project, id);
        if (d.OnDigitizeReady) d.OnDigitizeReady(*this);
        return true;
    }
    // isVisibleTo asks whether the list would show if the window did. That also works under
    // ExecuteWithoutShow, where the window is not on screen and isVisible would be false.
    if (d.DigPRJID.isEmpty() || GB_Project->isVisibleTo(this)) {
        project = SelectedProject();
        if (project.isEmpty()) {
            ShowMessageDlgRes(3378, 2318, mtError);
            return false;
        }
    } else {
        project = d.DigPRJID;
    }
    const qint32 id = NewLocation(ObjectType, project, false, QString(), QString());
    FillDigitizedLocation(project, id);
    return true;
}

// All questions to the user come before NewLocation, so a cancelled choice returns false with
// nothing created. True means that the location exists, even if it cannot be shown in the tree.
bool TMethLocationCreate::CreateLocation()
{
    const QString type = SelectedObjectType();
    if (type.isEmpty() || !Database) return false;
    if (RUZADigitize) {
        if (!CreateDigitizedLocation(type)) return false;
    } else if (CreateUnique) {
        QString project;
        // The project is passed in empty, and the query node is fetched after the creation.
        NewLocation(type, project, false, QString(), QString());
        FQueryNode = DBNode ? DBNode->PrepareUniqueAddLocation() : nullptr;
    } else {
        if (!PrjObj) return false;
        QString project = PrjObj->GetProjectID();
        bool withLink = false;
        QString inv, invType;
        if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions()) {
            TYClass_TableStructure* linkStructure = nullptr;
            QString linkInvType;
            // When the type needs a link, this also fills the structure and the type that the
            // selection below is given.
            withLink = types->ObjectTypeNeedLink(type, linkStructure, linkInvType);
            if (withLink) {
                const auto& choose = QuarvoUIBridge().UIOnSelectLinkObject;
                if (!choose) {
                    ShowMessageDlgRes(kLocationNotAvailable, 2318, mtInformation);
                    return false;
                }
                // False from the selection ends the creation; otherwise inv and invType go on to
                // NewLocation.
                if (!choose(Database, linkStructure, 0, linkInvType, inv, invType)) return false;
            }
        }
        // This one type asks for a template first; without a function for the choice the user gets
        // a message and no location is made.
        if (type.compare(QLatin1String("Y1GRACTN"), Qt::CaseInsensitive) == 0) {
            const auto& choose = QuarvoUIBridge().UIOnSelectMorvelTemplate;
            if (!choose) {
                ShowMessageDlgRes(kLocationNotAvailable, 2318, mtInformation);
                return false;
            }
            if (!choose(Database, project, QStringLiteral("Y1GRACTN"))) return false;
        }
        NewLocation(type, project, withLink, inv, invType);
        if (auto* projectNode =
                dynamic_cast<TYOMDB_Project*>(YOMClass() ? YOMClass()->GetProjektKnoten() : nullptr))
            projectNode->CheckForNewLTP(type);
        if (CB_MesProgram->isChecked()) {
            // The location is made; a programme that cannot be added is not
            // worth taking it back.
            try {
                Database->MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(type);
                Database->DICTIONARY_LoadDataTypesDictionaries();
            } catch (...) {
                QuarvoLogCaught(u"the standard measurement programmes of a new location");
            }
        }
    }
    ShowCreatedLocation();
    return true;
}

// Without a query node, as after digitizing into a project, there is nothing to refresh and
// NewObjectNode stays null.
void TMethLocationCreate::ShowCreatedLocation()
{
    if (!FQueryNode || !FQueryNode->GetObjectQuery()) return;
    // Cleared before the refresh so that the query no longer counts as done and its result can
    // take in the new location. The node is looked up after that, by the IDs that NewLocation
    // kept.
    FQueryNode->GetObjectQuery()->Executed = false;
    FQueryNode->Refresh(true, false);
    NewObjectNode = FQueryNode->GetLocationNode(UsedPrjID, CreatedLocID);
    // The location may be missing from the query; it exists all the same, but nothing is selected.
    if (!NewObjectNode) return;
    NewObjectNode->JustCreatedLoc = true;
    NewObjectNode->TreeViewUI_SelectNode();
}

// With a new node in the tree the message to edit the selected object is posted and the tree does
// not take the focus. Without one the focus goes to the tree.
void TMethLocationCreate::ExecuteModalOK(bool& TreeFocus)
{
    if (NewObjectNode) {
        PostQuarvoMainMessage(QuarvoCodeEditSelectedObject, 0);
        TreeFocus = false;
        return;
    }
    TreeFocus = true;
}

// Shows the plain layout whatever value is passed. It works without PrepareNode: while Database is
// null, FillObjectTypes takes the last type from the general definitions.
void TMethLocationCreate::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    Panel_MesProgram->setVisible(true);
    Panel_Digitize->setVisible(false);
    FillObjectTypes();
}
