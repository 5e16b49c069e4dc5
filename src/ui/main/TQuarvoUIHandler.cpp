/*
 * Answers the model layer's questions to the user: it opens dialogs, forwards open events to the
 * database root, or calls a slot that another subsystem has filled. Init_UIEvents connects the
 * bridge to these methods through lambdas that hold the handler's address, so a bound handler must
 * live as long as its events, and a slot has to be filled before that call for its event to be
 * bound. The search for the current form feeds both the login dialog's parent and the centre point
 * for placing windows. RunModal is the one place where the login is executed, so a test can take
 * it over there.
 */
#include "ui/main/TQuarvoUIHandler.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

// ---- The login dialog ---------------------------------------------------------------------------

TQuarvoDatabaseLoginDlg::TQuarvoDatabaseLoginDlg(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    // The edits, the button box and the layouts all end up owned by the dialog, which deletes
    // them; the ED_ pointers are plain references into that tree.
    setObjectName(QStringLiteral("DatabaseLoginDlg"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ED_Database = new QLineEdit(this);
    ED_Database->setObjectName(QStringLiteral("ED_Database"));
    // Set by Prepare for display only; nothing reads the database name back from this field.
    ED_Database->setReadOnly(true);
    ED_User = new QLineEdit(this);
    ED_User->setObjectName(QStringLiteral("ED_User"));
    ED_Password = new QLineEdit(this);
    ED_Password->setObjectName(QStringLiteral("ED_Password"));
    ED_Password->setEchoMode(QLineEdit::Password);
    form->addRow(GetResStringColon(2324), ED_Database);
    form->addRow(GetResStringColon(1163), ED_User);
    form->addRow(GetResStringColon(2503), ED_Password);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons only set the dialog's result code. No input is checked on OK, so an empty user
    // or password is also accepted and reaches the caller.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Must run before the dialog is shown, since it fills the fields. The focus goes to the first
// field still to be typed: with an empty, editable user name that is ED_User; with the name
// "given", or a locked user, it is ED_Password.
void TQuarvoDatabaseLoginDlg::Prepare(const QString& DatabaseName, const QString& UserName, bool UserEnabled)
{
    setWindowTitle(DatabaseName);
    ED_Database->setText(DatabaseName);
    ED_User->setText(UserName);
    ED_User->setEnabled(UserEnabled);
    // A password is never prefilled, not even when the caller passes in an old one.
    ED_Password->clear();
    (UserEnabled && UserName.isEmpty() ? ED_User : ED_Password)->setFocus();
}

// Returns the field's text even when the field is disabled; UIOnDatabaseLogin decides whether it
// may replace the caller's name.
QString TQuarvoDatabaseLoginDlg::UserName() const
{
    return ED_User->text();
}

QString TQuarvoDatabaseLoginDlg::Password() const
{
    return ED_Password->text();
}

// ---- The handler --------------------------------------------------------------------------------

int TQuarvoUIHandler::RunModal(QDialog& Dialog) const
{
    // A set ModalRunner replaces the event loop of exec, so the dialog can be filled in without a
    // user. It has to return a QDialog result code, because the login compares the value with
    // QDialog::Accepted.
    return ModalRunner ? ModalRunner(Dialog) : Dialog.exec();
}

// Each of the first three checks skips the main window; otherwise an active main window would win
// over the window of the method area. The result is null when neither MainWindow nor MainForm
// gives a window.
QObject* TQuarvoUIHandler::UIOnGetCurrentActiveForm() const
{
    QWidget* main = MainWindow ? MainWindow : QuarvoApplication::MainForm();
    // A modal window first, then another active one, then the window of the
    // method area, then the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && w->isModal()) return w;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != main) return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active != main) return active;
    // The slot is tested before the call because an empty std::function throws
    // std::bad_function_call. A null answer means no method window and falls through to the main
    // window.
    if (ShownMethodWindow)
        if (QWidget* shown = ShownMethodWindow()) return shown;
    return main;
}

// Works from the most general place to the most precise one: screen, then window, then the frame
// around the focused control.
QPoint TQuarvoUIHandler::UIOnGetCurrentActiveCenter() const
{
    QPoint centre;
    // Starting value for the case that no window is found: a screen of 1920 x 1080 gives (960,
    // 540).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centre = QPoint(screen->geometry().width() / 2, screen->geometry().height() / 2);
    auto* form = qobject_cast<QWidget*>(UIOnGetCurrentActiveForm());
    // Without an ErrorDialog slot this is null, which equals no existing form, so no form is
    // excluded below.
    const QWidget* error = ErrorDialog ? ErrorDialog() : nullptr;
    QWidget* main = MainWindow ? MainWindow : QuarvoApplication::MainForm();
    // A sub form knows its own centre, so it is asked first; other widgets are measured by their
    // frame in the next branch.
    if (auto* sub = qobject_cast<TQuarvoSubForm*>(form); sub && sub != error) {
        centre = sub->GetCenterPos();
        // With the focus inside a frame, the centre moves to that frame. Its x and y are relative
        // to its parent, so the parent does the mapping: a frame at (20, 30) sized 200 x 100 gives
        // (120, 80) there, which is then turned into screen coordinates.
        if (QWidget* focus = sub->focusWidget())
            if (QFrame* frame = GetParentFrame(focus); frame && frame->parentWidget())
                centre = frame->parentWidget()->mapToGlobal(
                    QPoint(frame->x() + frame->width() / 2, frame->y() + frame->height() / 2));
    } else if (form && form != error) {
        // frameGeometry includes the title bar and borders, so this is the centre of the window as
        // the user sees it.
        const QRect r = form->frameGeometry();
        centre = QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    } else if (main) {
        // Reached when the current form is missing or is the error dialog: new windows are then
        // placed by the main window.
        const QRect r = main->frameGeometry();
        centre = QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    }
    return centre;
}

// An empty slot gives false, the same answer as a dialog that returns false. The test is repeated
// on each call, so a slot emptied after binding is not called.
bool TQuarvoUIHandler::UIOnInstallObjectType(const QString& ObjectTypeDesc, const QString& ObjectTypeName)
{
    return InstallObjectTypeDialog && InstallObjectTypeDialog(ObjectTypeDesc, ObjectTypeName);
}

// FileName is handed on by reference, so a name set by the dialog function arrives directly in the
// caller's string.
bool TQuarvoUIHandler::UIOnGetSaveFileName(const QString& AFilter, QString& FileName,
                                           const QString& QuarvoRegKey, bool ExtensionDifferent)
{
    return ExecuteSaveDialogFilter(AFilter, FileName, QuarvoRegKey, ExtensionDifferent);
}

bool TQuarvoUIHandler::UIOnGetOpenFileName(const QString& AFilters, QString& FileName,
                                           const QString& QuarvoRegKey)
{
    return ExecuteOpenDialog(AFilters, FileName, QuarvoRegKey);
}

// The last two arguments are fixed here, so a caller of the event cannot choose another comparison
// mode.
bool TQuarvoUIHandler::UIOnCompareClasses(TY_Quarvo* LeftQuarvoClass, TY_Quarvo* RightQuarvoClass,
                                          const QString& Caption, const QString& MainTitle,
                                          const QString& HintTitle, const QString& LeftColumnCaption,
                                          const QString& RightColumnCaption, qint32 HelpClassID)
{
    return ShowCompareClassesDlg(LeftQuarvoClass, RightQuarvoClass, Caption, MainTitle, HintTitle,
                                 LeftColumnCaption, RightColumnCaption, HelpClassID, ccmpstd_All, false);
}

// With an empty slot NewDatabaseName keeps the caller's value.
bool TQuarvoUIHandler::UIOnChooseGraphicLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName)
{
    return ChooseGraphicLinkDatabaseDialog && ChooseGraphicLinkDatabaseDialog(DatabaseName, NewDatabaseName);
}

bool TQuarvoUIHandler::UIOnInputQueryParams(TY_Quarvo* Database, TY_Quarvo* Query)
{
    return InputQueryParamsDialog && InputQueryParamsDialog(Database, Query);
}

bool TQuarvoUIHandler::UIOnQuerySequence(TY_Quarvo* Database, TY_Quarvo* Query)
{
    return QuerySequenceDialog && QuerySequenceDialog(Database, Query);
}

// Without a database root the notification is dropped silently, and the same holds for
// UIOnProjectOpen.
void TQuarvoUIHandler::UIOnDatabaseOpen(const QString& DatabaseName)
{
    if (Databases) Databases->DatabaseOpenEvent(DatabaseName);
}

void TQuarvoUIHandler::UIOnProjectOpen(const QString& ProjectID)
{
    if (Databases) Databases->ProjectOpenEvent(ProjectID);
}

void TQuarvoUIHandler::UIOnShowProtokoll(const QStringList& ALines, const QString& ACaption,
                                         const QString& AComment)
{
    ShowProtokollDlg(ALines, ACaption, AComment);
}

// Unlike the other slots this one has a fallback, so its event can be bound at all times and an
// exception still reaches a handler before the error dialog exists.
void TQuarvoUIHandler::UIOnShowException(std::exception_ptr E)
{
    if (ShowExceptionDialog)
        ShowExceptionDialog(E);
    else
        QuarvoApplication::HandleException(E);
}

// The only question here whose empty slot gives true, hence the negation with || in place of the
// usual &&.
bool TQuarvoUIHandler::UIOnAskDatatypeModelChange(qint32 AAction, TY_Quarvo* ADataType)
{
    return !AskDatatypeModelChangeDialog || AskDatatypeModelChangeDialog(AAction, ADataType);
}

void TQuarvoUIHandler::UIOnShowObjectTypeVersion(TY_Quarvo* AObjectTypeVersionOptionSets)
{
    if (ShowObjectTypeVersionDialog) ShowObjectTypeVersionDialog(AObjectTypeVersionOptionSets);
}

bool TQuarvoUIHandler::UIOnDisplayDocument(const QString& AFileName, TY_Quarvo* ADocumentItem)
{
    return DisplayDocumentDialog && DisplayDocumentDialog(AFileName, ADocumentItem);
}

bool TQuarvoUIHandler::UIOnSelectMorvelTemplate(TY_Quarvo* ADatabase, const QString& AProjectID,
                                                const QString& ADescriptor)
{
    return SelectMorvelTemplateDialog && SelectMorvelTemplateDialog(ADatabase, AProjectID, ADescriptor);
}

bool TQuarvoUIHandler::UIOnDuplicateUGL_Borhole(const QString& ASourceDescriptionName,
                                                const QStringList& APossibleDescriptionTypes,
                                                QString& ADestinationDescriptionTypeMacro)
{
    return DuplicateUGLBoreholeDialog &&
           DuplicateUGLBoreholeDialog(ASourceDescriptionName, APossibleDescriptionTypes,
                                      ADestinationDescriptionTypeMacro);
}

// AInv and AInvT carry the choice back; both stay untouched when the slot is empty.
bool TQuarvoUIHandler::UIOnSelectLinkObject(TY_Quarvo* ADatabase, TY_Quarvo* ALnkTabStr, qint32 AObjectID,
                                            const QString& AObjectInvT, QString& AInv, QString& AInvT)
{
    return SelectLinkObjectDialog &&
           SelectLinkObjectDialog(ADatabase, ALnkTabStr, AObjectID, AObjectInvT, AInv, AInvT);
}

// On cancel both strings keep their values. On OK the password is always replaced, the user name
// only when it was editable: with "given" and a locked user the name stays "given".
bool TQuarvoUIHandler::UIOnDatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                                         bool UserEnabled)
{
    TQuarvoDatabaseLoginDlg dialog(qobject_cast<QWidget*>(UIOnGetCurrentActiveForm()));
    dialog.Prepare(ADatabaseName, AUserName, UserEnabled);
    // The dialog lives on the stack and is only hidden when it ends, so its fields can still be
    // read after the modal run.
    if (RunModal(dialog) != QDialog::Accepted) return false;
    if (UserEnabled) AUserName = dialog.UserName();
    APassword = dialog.Password();
    return true;
}

// Does nothing for an object that is not a TYClass_Database or when no error dialog is set.
void TQuarvoUIHandler::UIOnShowDBDataSequenceError(TY_Quarvo* ADatabase, const QStringList& AErrorList)
{
    auto* database = dynamic_cast<TYClass_Database*>(ADatabase);
    if (!database || !DataSequenceErrorDialog) return;
    // A database without a YDODatabase counts as not being MS Access; the null test must precede
    // the query of the provider type.
    const bool access =
        database->YDODatabase() && database->YDODatabase()->GetProviderType() == ProviderType_MSAccess;
    if (!DataSequenceErrorDialog->Execute(AErrorList, access)) return;
    // The repair comes before the message, so an exception thrown by it prevents the report of
    // success.
    database->OBJECT_RepairDataSequences();
    ShowMessageDlg(GetResString(1043), GetResString(10564), mtInformation);
}

// May be called again after more slots have been filled: the fixed events are bound anew and the
// new ones added. An event whose slot has since been emptied is not unbound here.
void TQuarvoUIHandler::Init_UIEvents(TQuarvoUIBridge& Bridge)
{
    Bridge.UIOnGetCurrentActiveForm = [this] { return UIOnGetCurrentActiveForm(); };
    Bridge.UIOnGetCurrentActiveCenter = [this] { return UIOnGetCurrentActiveCenter(); };
    // Non-const reference parameters, such as N here and U and P in the login, pass the caller's
    // strings through to the dialog.
    Bridge.UIOnGetSaveFileName = [this](const QString& F, QString& N, const QString& K, bool D) {
        return UIOnGetSaveFileName(F, N, K, D);
    };
    Bridge.UIOnGetOpenFileName = [this](const QString& F, QString& N, const QString& K) {
        return UIOnGetOpenFileName(F, N, K);
    };
    Bridge.UIOnCompareClasses = [this](TY_Quarvo* L, TY_Quarvo* R, const QString& C, const QString& M,
                                       const QString& H, const QString& LC, const QString& RC,
                                       qint32 ID) { return UIOnCompareClasses(L, R, C, M, H, LC, RC, ID); };
    Bridge.UIOnDatabaseOpen = [this](const QString& N) { UIOnDatabaseOpen(N); };
    Bridge.UIOnProjectOpen = [this](const QString& P) { UIOnProjectOpen(P); };
    Bridge.UIOnShowProtokoll = [this](const QStringList& L, const QString& C, const QString& A) {
        UIOnShowProtokoll(L, C, A);
    };
    Bridge.UIOnShowException = [this](std::exception_ptr E) { UIOnShowException(E); };
    Bridge.UIOnDatabaseLogin = [this](const QString& D, QString& U, QString& P, bool E) {
        return UIOnDatabaseLogin(D, U, P, E);
    };

    // The events whose dialogs other subsystems supply: bound only when the
    // dialog is there, so that the model layer's fallback holds otherwise.
    if (InstallObjectTypeDialog)
        Bridge.UIOnInstallObjectType = [this](const QString& D, const QString& N) {
            // The lambda calls the method and not a copy of the slot, so a slot replaced later
            // takes effect without binding again.
            return UIOnInstallObjectType(D, N);
        };
    if (ChooseGraphicLinkDatabaseDialog)
        Bridge.UIOnChooseGraphicLinkDatabase = [this](const QString& D, QString& N) {
            return UIOnChooseGraphicLinkDatabase(D, N);
        };
    if (InputQueryParamsDialog)
        Bridge.UIOnInputQueryParams = [this](TY_Quarvo* D, TY_Quarvo* Q) {
            return UIOnInputQueryParams(D, Q);
        };
    if (QuerySequenceDialog)
        Bridge.UIOnQuerySequence = [this](TY_Quarvo* D, TY_Quarvo* Q) { return UIOnQuerySequence(D, Q); };
    if (AskDatatypeModelChangeDialog)
        Bridge.UIOnAskDatatypeModelChange = [this](qint32 A, TY_Quarvo* T) {
            return UIOnAskDatatypeModelChange(A, T);
        };
    if (ShowObjectTypeVersionDialog)
        Bridge.UIOnShowObjectTypeVersion = [this](TY_Quarvo* S) { UIOnShowObjectTypeVersion(S); };
    if (DisplayDocumentDialog)
        Bridge.UIOnDisplayDocument = [this](const QString& F, TY_Quarvo* D) {
            return UIOnDisplayDocument(F, D);
        };
    if (SelectMorvelTemplateDialog)
        Bridge.UIOnSelectMorvelTemplate = [this](TY_Quarvo* D, const QString& P, const QString& T) {
            return UIOnSelectMorvelTemplate(D, P, T);
        };
    if (DuplicateUGLBoreholeDialog)
        Bridge.UIOnDuplicateUGL_Borhole = [this](const QString& S, const QStringList& T, QString& M) {
            return UIOnDuplicateUGL_Borhole(S, T, M);
        };
    if (SelectLinkObjectDialog)
        Bridge.UIOnSelectLinkObject = [this](TY_Quarvo* D, TY_Quarvo* L, qint32 O, const QString& T,
                                             QString& I,
                                             QString& IT) { return UIOnSelectLinkObject(D, L, O, T, I, IT); };
    // This slot is a plain pointer to a dialog the handler does not own: the object must stay
    // alive while it is set here.
    if (DataSequenceErrorDialog)
        Bridge.UIOnShowDBDataSequenceError = [this](TY_Quarvo* D, const QStringList& E) {
            UIOnShowDBDataSequenceError(D, E);
        };
}

// Created on the first call and shared by all callers, so slots must be filled on this instance to
// affect the events bound from it.
TQuarvoUIHandler& QuarvoUIHandler()
{
    static TQuarvoUIHandler handler;
    return handler;
}
