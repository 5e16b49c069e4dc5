/*
 * Runs the confirmation window for deleting a project. PrepareNode takes the project and its
 * database node from the chosen node, showEvent puts FormActivate off until the event loop runs
 * again, and BtnDeleteClick asks once more before the database node deletes. YOMProject and
 * YOMDatabase are set together in PrepareNode and cleared in InitMethodForm and DoneMethodForm, so
 * the handlers test them for null. FirstActivate limits the document check to one run per
 * InitMethodForm.
 */
#include "commands/projects/Meth_ProjectDelete.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/YOM_DocumentArchive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TMethProjectDelete::TMethProjectDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethProjectDelete"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    const QFont bold = AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(4));
    LabWarning = new QLabel(this);
    LabQuestion1 = new QLabel(this);
    LabProjectName = new QLabel(this);
    LabProjectName->setFont(bold);
    LabQuestion2 = new QLabel(this);
    LabDeleted = new QLabel(this);
    LabNoUndo = new QLabel(this);
    LabNoUndo->setFont(bold);
    LabDocuments = new QLabel(this);
    LabDocuments->setVisible(false);
    // The order of this list is the order on the window from top to bottom. LabDocuments is hidden
    // and takes no room in the layout until FormActivate shows it.
    for (QLabel* label :
         {LabWarning, LabQuestion1, LabProjectName, LabQuestion2, LabDeleted, LabNoUndo, LabDocuments}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnDelete = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtnDelete);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LabWarning, "LabWarning");
    name(LabQuestion1, "LabQuestion1");
    name(LabProjectName, "LabProjectName");
    name(LabQuestion2, "LabQuestion2");
    name(LabDeleted, "LabDeleted");
    name(LabNoUndo, "LabNoUndo");
    name(LabDocuments, "LabDocuments");
    name(BtnDelete, "BtnDelete");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");

    connect(BtnDelete, &QPushButton::clicked, this, [this] {
        // An exception must not travel out of a slot into Qt's event loop, so it is handed to the
        // application's handler. The window then stays open, as accept() was not reached.
        try {
            BtnDeleteClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    setFixedWidth(460);
}

void TMethProjectDelete::InitMethodForm()
{
    YOMProject = nullptr;
    YOMDatabase = nullptr;
    FirstActivate = true;
    setWindowTitle(GetResString(2321));
    Lb_Caption->setText(GetResString(2322));
    LabWarning->setText(GetResString(2323));
    LabQuestion1->setText(GetResString(2056));
    LabQuestion2->setText(GetResString(2057));
    BtnDelete->setText(GetResString(2064));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
}

void TMethProjectDelete::DoneMethodForm()
{
    YOMProject = nullptr;
    YOMDatabase = nullptr;
}

// Returns false for a node that is not a project under a database node with a database. The
// members are assigned after all the tests, so a refused node leaves them as they were.
bool TMethProjectDelete::PrepareNode()
{
    auto* project = dynamic_cast<TYOMDB_Project*>(YOMClass());
    if (!project) return false;
    auto* database = dynamic_cast<TYOMDB_Database*>(project->GetDataBaseKnoten());
    if (!database || !database->FDatabase) return false;
    YOMProject = project;
    YOMDatabase = database;
    LabProjectName->setText(project->FProjectParams ? project->FProjectParams->PrjName() : QString());
    LabDeleted->setText(GetResString(2122));
    LabNoUndo->setText(GetResString(2102));
    return true;
}

void TMethProjectDelete::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    // After the window is on the screen, as the progress window runs over it.
    if (FirstActivate)
        QTimer::singleShot(0, this, [this] {
            try {
                FormActivate();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        });
}

void TMethProjectDelete::FormActivate()
{
    // Each showing before the first timer fires queues a call of its own; the first call clears
    // the flag and the others end here.
    if (!FirstActivate) return;
    // Cleared before the query, so a query that throws is not repeated until InitMethodForm sets
    // the flag again.
    FirstActivate = false;
    TYClass_Database* db = YOMDatabase ? YOMDatabase->FDatabase : nullptr;
    // Without an archive installed the documents are nobody's to warn of.
    if (!db || !YOMProject || !db->FHasDocumentTables || !QuarvoDocumentArchive()) return;
    bool documents = false;
    {
        // The block ends the progress scope once the query has answered, before the label is
        // changed.
        const TQuarvoActionScope progress(true, 2321, 1, 0);
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionRes(2124);
        documents = db->INFO_ProjektHasADC(YOMProject->PrjID());
    }
    if (!documents) return;
    LabDocuments->setText(GetResStringFmt(2950, {TY_Variant(GetResString(2843))}));
    LabDocuments->setVisible(true);
}

QString TMethProjectDelete::ConfirmationText() const
{
    const QString name =
        YOMProject && YOMProject->FProjectParams ? YOMProject->FProjectParams->PrjName() : QString();
    return GetResString(2323) + QStringLiteral("\r\n\r\n") + name + QStringLiteral("\r\n\r\n") +
           GetResString(2122) + QStringLiteral("\r\n") + GetResString(2102);
}

void TMethProjectDelete::BtnDeleteClick()
{
    if (!YOMDatabase || !YOMProject) return;
    // No is the default button, so Enter alone deletes nothing. Any answer but Yes returns with
    // the window still open.
    if (AskMessageDlg(ConfirmationText(), GetResString(2321), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtWarning) != MsgDlgButtonResult(mbYes))
        return;
    // A local copy, so that the catch block can put the pointer back. After a successful deletion
    // it must not be used again.
    TYOMDB_Project* project = YOMProject;
    // The node goes with the project; the window lets it go first.
    YOMProject = nullptr;
    try {
        YOMDatabase->DeleteProject(*project);
    } catch (...) {
        // A failed deletion leaves the project and its node in place.
        YOMProject = project;
        throw;
    }
    accept();
}

// Puts a resource text where the project's name would stand, whatever the mode; a later
// PrepareNode writes the real name over it.
void TMethProjectDelete::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LabProjectName->setText(GetResString(2313));
}
