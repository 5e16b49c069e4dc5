// The user-interface handler: the model layer asks the user through the
// bridge's events (foundation/helpers/Quarvo_UIBridge.h), and this handler
// answers them with the program's dialogs and the object-manager tree. One
// handler exists for the whole run; the main window binds it at the end of
// its first activation (Init_UIEvents).
//
// The dialogs of later subsystems (object-type installation, graphic link
// database, query parameters and order, data-type model change, object-type
// versions, documents, analysis templates, description types, link objects,
// data-sequence errors) come as slots those subsystems fill; an event whose
// dialog is missing stays unbound, so the model layer takes its fallback.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

#include <exception>
#include <functional>

class QCheckBox;
class QDialog;
class QLineEdit;
class QObject;
class QWidget;
class TQuarvoUIBridge;
class TY_Quarvo;
class TYOMDB_Databases;

// The error dialog of the data sequences of a database: true when the user
// confirms the repair.
class IQuarvoDataSequenceErrorDialog {
public:
    virtual ~IQuarvoDataSequenceErrorDialog() = default;
    virtual bool Execute(const QStringList& ErrorList, bool IsMSAccess) = 0;
};

// The login of a database: name (read-only), user (editable or not), password.
class TQuarvoDatabaseLoginDlg : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQuarvoDatabaseLoginDlg(QWidget* Parent = nullptr);
    void Prepare(const QString& DatabaseName, const QString& UserName, bool UserEnabled);
    QString UserName() const;
    QString Password() const;

    QLineEdit* ED_Database = nullptr;
    QLineEdit* ED_User = nullptr;
    QLineEdit* ED_Password = nullptr;
};

class TQuarvoUIHandler {
public:
    TQuarvoUIHandler() = default;
    TQuarvoUIHandler(const TQuarvoUIHandler&) = delete;
    TQuarvoUIHandler& operator=(const TQuarvoUIHandler&) = delete;

    // What the handler works with (not owned): the database root, the main
    // window and how a dialog runs modally (exec unless set).
    TYOMDB_Databases* Databases = nullptr;
    QWidget* MainWindow = nullptr;
    std::function<int(QDialog& Dialog)> ModalRunner;
    // The error dialog's own window, which never counts as the current form.
    std::function<QWidget*()> ErrorDialog;
    // The window shown in the method area, or null.
    std::function<QWidget*()> ShownMethodWindow;
    // Shows the exception in the error dialog.
    std::function<void(std::exception_ptr E)> ShowExceptionDialog;

    // The slots of the later subsystems' dialogs.
    std::function<bool(const QString&, const QString&)> InstallObjectTypeDialog;
    std::function<bool(const QString&, QString&)> ChooseGraphicLinkDatabaseDialog;
    std::function<bool(TY_Quarvo*, TY_Quarvo*)> InputQueryParamsDialog;
    std::function<bool(TY_Quarvo*, TY_Quarvo*)> QuerySequenceDialog;
    std::function<bool(qint32, TY_Quarvo*)> AskDatatypeModelChangeDialog;
    std::function<void(TY_Quarvo*)> ShowObjectTypeVersionDialog;
    std::function<bool(const QString&, TY_Quarvo*)> DisplayDocumentDialog;
    std::function<bool(TY_Quarvo*, const QString&, const QString&)> SelectMorvelTemplateDialog;
    std::function<bool(const QString&, const QStringList&, QString&)> DuplicateUGLBoreholeDialog;
    std::function<bool(TY_Quarvo*, TY_Quarvo*, qint32, const QString&, QString&, QString&)>
        SelectLinkObjectDialog;
    IQuarvoDataSequenceErrorDialog* DataSequenceErrorDialog = nullptr;

    // ---- The 21 events ----
    QObject* UIOnGetCurrentActiveForm() const;
    QPoint UIOnGetCurrentActiveCenter() const;
    bool UIOnInstallObjectType(const QString& ObjectTypeDesc, const QString& ObjectTypeName);
    bool UIOnGetSaveFileName(const QString& AFilter, QString& FileName, const QString& QuarvoRegKey,
                             bool ExtensionDifferent);
    bool UIOnGetOpenFileName(const QString& AFilters, QString& FileName, const QString& QuarvoRegKey);
    bool UIOnCompareClasses(TY_Quarvo* LeftQuarvoClass, TY_Quarvo* RightQuarvoClass, const QString& Caption,
                            const QString& MainTitle, const QString& HintTitle,
                            const QString& LeftColumnCaption, const QString& RightColumnCaption,
                            qint32 HelpClassID);
    bool UIOnChooseGraphicLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName);
    bool UIOnInputQueryParams(TY_Quarvo* Database, TY_Quarvo* Query);
    bool UIOnQuerySequence(TY_Quarvo* Database, TY_Quarvo* Query);
    void UIOnDatabaseOpen(const QString& DatabaseName);
    void UIOnProjectOpen(const QString& ProjectID);
    void UIOnShowProtokoll(const QStringList& ALines, const QString& ACaption, const QString& AComment);
    void UIOnShowException(std::exception_ptr E);
    bool UIOnAskDatatypeModelChange(qint32 AAction, TY_Quarvo* ADataType);
    void UIOnShowObjectTypeVersion(TY_Quarvo* AObjectTypeVersionOptionSets);
    bool UIOnDisplayDocument(const QString& AFileName, TY_Quarvo* ADocumentItem);
    bool UIOnSelectMorvelTemplate(TY_Quarvo* ADatabase, const QString& AProjectID,
                                  const QString& ADescriptor);
    bool UIOnDuplicateUGL_Borhole(const QString& ASourceDescriptionName,
                                  const QStringList& APossibleDescriptionTypes,
                                  QString& ADestinationDescriptionTypeMacro);
    bool UIOnSelectLinkObject(TY_Quarvo* ADatabase, TY_Quarvo* ALnkTabStr, qint32 AObjectID,
                              const QString& AObjectInvT, QString& AInv, QString& AInvT);
    bool UIOnDatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                           bool UserEnabled);
    void UIOnShowDBDataSequenceError(TY_Quarvo* ADatabase, const QStringList& AErrorList);

    // Binds the events this handler can answer to the bridge.
    void Init_UIEvents(TQuarvoUIBridge& Bridge);

private:
    int RunModal(QDialog& Dialog) const;
};

// The program's handler, alive for the whole run.
TQuarvoUIHandler& QuarvoUIHandler();
