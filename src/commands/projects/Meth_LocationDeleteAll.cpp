/*
 * Deletes the objects of a query node after one or two questions, with the work done inside the
 * window's Yes handler and not after the window has closed. PrepareNode stores the query;
 * ButtonOKClick asks, expands the query, counts the objects that hold data, asks again if there
 * are such objects and calls DeleteAllObjects. Two scope guards bound this work, so the progress
 * window and the cursor are released on a No, a cancel or an exception alike. The handler accepts
 * the window as its last step, so a No or an error leaves it open.
 */
#include "commands/projects/Meth_LocationDeleteAll.h"

#include "commands/projects/Meth_LocationDeleteRules.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Starts the progress window and stops it on every way out, also early.
class TDeleteAllProgress {
public:
    TDeleteAllProgress()
    {
        // There may be no action window; FWindow is then null and the guard does nothing.
        if ((FWindow = QuarvoActionWindow())) FWindow->Start(2448, 100, ydaOpt_AllowCancel);
    }
    ~TDeleteAllProgress() { Stop(); }
    void Stop()
    {
        if (FWindow) FWindow->Stop();
        // Clearing the pointer makes a second call do nothing, so an explicit Stop() and the
        // destructor do not stop the window twice.
        FWindow = nullptr;
    }
    // A copy would stop the same window a second time.
    TDeleteAllProgress(const TDeleteAllProgress&) = delete;
    TDeleteAllProgress& operator=(const TDeleteAllProgress&) = delete;

private:
    IQuarvoActionWindow* FWindow = nullptr;
};

// The busy cursor while the objects go.
struct TDeleteAllBusyCursor {
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
    // destructor provides it even when the deletion throws.
    TDeleteAllBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TDeleteAllBusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TMethLocationDeleteAll::TMethLocationDeleteAll(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethLocationDeleteAll"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    const QFont bold = AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(9));
    LabQuestion = new QLabel(this);
    LabQueryName = new QLabel(this);
    LabQueryName->setFont(bold);
    LabNoUndo = new QLabel(this);
    LabNoUndo->setFont(bold);
    LabNote = new QLabel(this);
    for (QLabel* label : {LabQuestion, LabQueryName, LabNoUndo, LabNote}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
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
    name(LabQueryName, "LabQueryName");
    name(LabNoUndo, "LabNoUndo");
    name(LabNote, "LabNote");
    name(BtnYes, "BtnYes");
    name(BtnNo, "BtnNo");
    name(ButtonHelp, "ButtonHelp");

    // Exceptions must not travel through Qt's event loop, so they are passed on to HandleException
    // here. accept() has not run by then, and the window stays open.
    connect(BtnYes, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    BtnNo->setDefault(true);
    setFixedWidth(440);
}

void TMethLocationDeleteAll::InitMethodForm()
{
    LocQuery = nullptr;
    KeptObjects = 0;
    setWindowTitle(GetResString(2448));
    Lb_Caption->setText(GetResString(2448));
    LabQuestion->setText(GetResString(2449));
    LabNoUndo->setText(GetResString(2334));
    LabNote->setText(GetResString(2674));
    BtnYes->setText(GetResString(1729));
    BtnNo->setText(GetResString(1730));
    ButtonHelp->setText(GetResString(2684));
}

void TMethLocationDeleteAll::DoneMethodForm()
{
    LocQuery = nullptr;
}

// Accepts only a query node. The objects themselves are looked at after Yes, in ButtonOKClick.
bool TMethLocationDeleteAll::PrepareNode()
{
    auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    if (!query) return false;
    LocQuery = query;
    LabQueryName->setText(query->GetUserClassName());
    return true;
}

void TMethLocationDeleteAll::ButtonOKClick()
{
    TYOMDB_ObjectQuery* query = LocQuery;
    if (!query || YOMClass() != query) return;
    if (AskMessageDlg(DeleteAllConfirmationText(query->GetUserClassName()), GetResString(2448),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtWarning) != MsgDlgButtonResult(mbYes))
        return;
    KeptObjects = 0;
    {
        // The enclosing block ends the progress window before the message on the kept objects
        // appears.
        TDeleteAllProgress progress;
        query->TreeViewUI_ExpandNode(false);
        // Lets a press on Cancel arrive. Events can also change the form's node, so YOMClass() is
        // compared again before the query is used further.
        QCoreApplication::processEvents();
        const TYClass_YQQuery* objects = query->GetObjectQuery();
        // If one of these conditions fails, nothing is deleted, KeptObjects stays 0 and the window
        // closes through accept().
        if (YOMClass() == query && objects && objects->IsExecuted() && !QuarvoActionCancelled()) {
            int measurements = 0;
            int documents = 0;
            // An object with both kinds of data counts in both numbers: one object with
            // measurements only and one with both give measurements 2 and documents 1.
            for (int i = 0; i < query->Count(); ++i)
                if (const auto* node = dynamic_cast<const TYOMDB_Object*>(query->AtQuarvo(i))) {
                    if (node->ObjectDetailsMeasurements()) ++measurements;
                    if (node->ObjectDetailsDocuments()) ++documents;
                }
            const QString question = DeleteAllSubObjectsQuestion(measurements, documents);
            // The text is empty when both counts are 0, and the second question is skipped. On No
            // the return destroys progress, which stops its window.
            if (!question.isEmpty() &&
                AskMessageDlg(question, GetResString(2448), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                              mtConfirmation) != MsgDlgButtonResult(mbYes))
                return;
            // Set only after the last question, so the user does not answer under a wait cursor.
            const TDeleteAllBusyCursor busy;
            KeptObjects = query->DeleteAllObjects();
        }
    }
    if (KeptObjects > 0) ShowMessageDlgResFmt(2619, {TY_Variant(KeptObjects)}, mtInformation, 2448);
    accept();
}

void TMethLocationDeleteAll::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LabQueryName->setText(GetResString(2316));
}
