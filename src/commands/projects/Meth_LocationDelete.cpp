/*
 * Confirms and deletes a single location along two routes that share one window and the checks in
 * PrepareDialog. On the method route PrepareNode takes the keys from the form's node, and
 * ExecuteModalOK has the query node above it delete the location. On the other route
 * ShowLocationDeleteDialog sets the keys itself, shows the window through a replaceable runner and
 * deletes through a database object. InitMethodForm clears the keys, so they have to be set after
 * it and before PrepareDialog.
 */
#include "commands/projects/Meth_LocationDelete.h"

#include "commands/projects/Meth_LocationDeleteRules.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Present drives the bold font and the enabled state of both labels, so a line without data
// appears greyed and in normal weight. The font is copied, changed and set again because a label
// hands out its font only for reading.
void LocationDeleteShowLine(QLabel& Image, QLabel& Text, const TLocationDetailLine& Line)
{
    Image.setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(Line.Image));
    Text.setText(Line.Text);
    QFont font = Text.font();
    font.setBold(Line.Present);
    Text.setFont(font);
    Image.setEnabled(Line.Present);
    Text.setEnabled(Line.Present);
}

}  // namespace

TMethLocationDelete::TMethLocationDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethLocationDelete"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    const QFont bold = AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(9));
    LabQuestion = new QLabel(this);
    LabName = new QLabel(this);
    LabName->setFont(bold);
    LabNoUndo = new QLabel(this);
    LabSubObjects = new QLabel(this);
    // The wrap lets long texts grow downwards, as the window's width is fixed at the end of the
    // constructor.
    for (QLabel* label : {LabQuestion, LabName, LabNoUndo, LabSubObjects}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* lines = new QGridLayout;
    Img_Measurements = new QLabel(this);
    LabMeasurements = new QLabel(this);
    Img_Documents = new QLabel(this);
    LabDocuments = new QLabel(this);
    lines->addWidget(Img_Measurements, 0, 0);
    lines->addWidget(LabMeasurements, 0, 1);
    lines->addWidget(Img_Documents, 1, 0);
    lines->addWidget(LabDocuments, 1, 1);
    lines->setColumnStretch(1, 1);
    layout->addLayout(lines);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnYes = new QPushButton(this);
    BtnNo = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtnYes);
    buttons->addWidget(BtnNo);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LabQuestion, "LabQuestion");
    name(LabName, "LabName");
    name(LabNoUndo, "LabNoUndo");
    name(LabSubObjects, "LabSubObjects");
    name(Img_Measurements, "Img_Measurements");
    name(LabMeasurements, "LabMeasurements");
    name(Img_Documents, "Img_Documents");
    name(LabDocuments, "LabDocuments");
    name(BtnYes, "BtnYes");
    name(BtnNo, "BtnNo");
    name(ButtonHelp, "ButtonHelp");

    // The button only closes the window as accepted; the deletion follows in ExecuteModalOK or
    // ShowLocationDeleteDialog.
    connect(BtnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    BtnNo->setDefault(true);
    setFixedWidth(420);
}

void TMethLocationDelete::InitMethodForm()
{
    LocObj = nullptr;
    Database = nullptr;
    DProjectID.clear();
    DObjectID = 0;
    setWindowTitle(GetResString(2331));
    Lb_Caption->setText(GetResString(2331));
    LabQuestion->setText(GetResString(2333));
    LabNoUndo->setText(GetResString(2334));
    LabSubObjects->setText(GetResString(2982) + QLatin1Char(':'));
    BtnYes->setText(GetResString(1729));
    BtnNo->setText(GetResString(1730));
    ButtonHelp->setText(GetResString(2684));
}

// Drops only the borrowed pointers; DProjectID and DObjectID keep their values until the next
// InitMethodForm.
void TMethLocationDelete::DoneMethodForm()
{
    LocObj = nullptr;
    Database = nullptr;
}

// Returns false for a node that is not an object node. The keys are copied before PrepareDialog
// because its checks read them from the form.
bool TMethLocationDelete::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Object*>(YOMClass());
    if (!node) return false;
    LocObj = node;
    DProjectID = node->PRJ_ID();
    DObjectID = node->LOC_ID();
    Database = node->GetDatabase();
    return PrepareDialog(node->GetUserClassName());
}

// Needs Database, DProjectID and DObjectID to be set; a null Database gives false without a
// message.
bool TMethLocationDelete::PrepareDialog(const QString& DisplayName)
{
    if (!Database) return false;
    LabName->setText(DisplayName);
    if (LocationIsWriteProtected(*Database, DProjectID, DObjectID)) {
        ShowMessageDlgRes(2618, 2331, mtInformation);
        return false;
    }
    LocationDeleteShowLine(*Img_Measurements, *LabMeasurements,
                           MeasurementDetailLine(Database->INFO_LocationHasINV(DProjectID, DObjectID)));
    LocationDeleteShowLine(*Img_Documents, *LabDocuments,
                           DocumentDetailLine(Database->INFO_LocationHasADC(DProjectID, DObjectID)));
    return true;
}

// Goes on only while YOMClass() still returns the node that PrepareNode stored. The comparison is
// repeated after the main message and after the event loop, since both can run other code that
// takes the node away; the stored pointer is compared before it is used again.
void TMethLocationDelete::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOMDB_Object* node = LocObj;
    if (!node || YOMClass() != node) return;
    // The open methods let the object go before it goes.
    SendQuarvoMainMessage(QuarvoCodeRemoveSelectedObject, 0);
    if (YOMClass() != node) return;
    auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(node->GetLocQueryKnoten());
    // The selection moves to the query node first, so the tree does not stand on the node that is
    // about to go.
    node->TrySelectQueryNode();
    QCoreApplication::processEvents();
    if (!query || YOMClass() != node) return;
    // The scope has to live until the function ends, so that the progress window covers
    // DeleteLocation.
    const TQuarvoActionScope progress(true, 2331, 1, 0);
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionRes(2028);
    // Cleared before the call, so the form holds no pointer to a deleted node, even if the
    // deletion throws.
    LocObj = nullptr;
    query->DeleteLocation(*node);
}

// Needs neither node nor database: it shows one detail line in each state, measurements present
// and documents absent.
void TMethLocationDelete::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LabName->setText(QStringLiteral("B 01"));
    LocationDeleteShowLine(*Img_Measurements, *LabMeasurements, MeasurementDetailLine(true));
    LocationDeleteShowLine(*Img_Documents, *LabDocuments, DocumentDetailLine(false));
}

// The runner is a function-local static, so one that a caller assigns stays in force for later
// dialogs until it is replaced.
TLocationDeleteDialogRunner& LocationDeleteDialogRunner()
{
    static TLocationDeleteDialogRunner runner = [](TMethLocationDelete& Form) { return Form.exec(); };
    return runner;
}

bool ShowLocationDeleteDialog(TYClass_Database& Database, const QString& DisplayName,
                              const QString& ProjectID, qint32 LocationID)
{
    TMethLocationDelete form;
    form.Initialize();
    form.MoveToParentCenter();
    form.Database = &Database;
    form.DProjectID = ProjectID;
    form.DObjectID = LocationID;
    bool deleted = false;
    // PrepareDialog stands first in the condition, so a protected location does not reach the
    // runner. A refusal and a No both return false.
    if (form.PrepareDialog(DisplayName) && LocationDeleteDialogRunner()(form) == QDialog::Accepted) {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_Delete(Database, ProjectID, LocationID,
                              DeleteObjectOption(doopt_CheckRemoveObjectFromGroups));
        deleted = true;
    }
    form.Finalize();
    return deleted;
}
