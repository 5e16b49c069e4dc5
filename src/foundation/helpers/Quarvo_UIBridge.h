// The events through which model code reaches the user: questions, file
// choices, logins, exceptions and protocols to show, notifications. Model code
// calls an event only after checking that it is assigned; an empty event means
// that no user interface is present, and every caller has a fallback for it
// (a refusal, or the exception raised again). The main window fills the
// events at the end of its first activation.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QObject;
class TY_Quarvo;

class TQuarvoUIBridge {
public:
    // The window the user works in (a widget; the caller casts it).
    std::function<QObject*()> UIOnGetCurrentActiveForm;
    // A screen point: the centre of that window or of the frame in it that
    // has the focus.
    std::function<QPoint()> UIOnGetCurrentActiveCenter;
    // Whether a missing object type was installed; the type's display name,
    // or "???" when no object type has the descriptor.
    std::function<bool(const QString& ObjectTypeDesc, const QString& ObjectTypeName)> UIOnInstallObjectType;
    // True: save under FileName.
    std::function<bool(const QString& AFilter, QString& FileName, const QString& QuarvoRegKey,
                       bool ExtensionDifferent)>
        UIOnGetSaveFileName;
    std::function<bool(const QString& AFilters, QString& FileName, const QString& QuarvoRegKey)>
        UIOnGetOpenFileName;
    // Shows the loaded and the present collection side by side; true accepts.
    std::function<bool(TY_Quarvo* LeftQuarvoClass, TY_Quarvo* RightQuarvoClass, const QString& Caption,
                       const QString& MainTitle, const QString& HintTitle, const QString& LeftColumnCaption,
                       const QString& RightColumnCaption, qint32 HelpClassID)>
        UIOnCompareClasses;
    std::function<bool(const QString& DatabaseName, QString& NewDatabaseName)> UIOnChooseGraphicLinkDatabase;
    // True runs the query with the values entered.
    std::function<bool(TY_Quarvo* Database, TY_Quarvo* YQSingleQuery)> UIOnInputQueryParams;
    std::function<bool(TY_Quarvo* Database, TY_Quarvo* YQQuery)> UIOnQuerySequence;
    std::function<void(const QString& DatabaseName)> UIOnDatabaseOpen;
    std::function<void(const QString& ProjectID)> UIOnProjectOpen;
    std::function<void(const QStringList& ALines, const QString& ACaption, const QString& AComment)>
        UIOnShowProtokoll;
    // A step that reports an error and goes on; unassigned, the caller raises
    // the exception again.
    std::function<void(std::exception_ptr E)> UIOnShowException;
    // True (or unassigned) switches the data type to the other table model.
    std::function<bool(qint32 AAction, TY_Quarvo* ADataType)> UIOnAskDatatypeModelChange;
    std::function<void(TY_Quarvo* AObjectTypeVersionOptionSets)> UIOnShowObjectTypeVersion;
    std::function<bool(const QString& AFileName, TY_Quarvo* ADocumentItem)> UIOnDisplayDocument;
    std::function<bool(TY_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor)>
        UIOnSelectMorvelTemplate;
    std::function<bool(const QString& ASourceDescriptionName, const QStringList& APossibleDescriptionTypes,
                       QString& ADestinationDescriptionTypeMacro)>
        UIOnDuplicateUGL_Borhole;
    std::function<bool(TY_Quarvo* ADatabase, TY_Quarvo* ALnkTabStr, qint32 AObjectID,
                       const QString& AObjectInvT, QString& AInv, QString& AInvT)>
        UIOnSelectLinkObject;
    // The user edits the user name (when enabled) and the password; false
    // cancels.
    std::function<bool(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                       bool UserEnabled)>
        UIOnDatabaseLogin;
    std::function<void(TY_Quarvo* ADatabase, const QStringList& AErrorList)> UIOnShowDBDataSequenceError;

    // Not an event: the screen rectangle of the application's main form, an
    // empty rectangle while there is none. The widget side installs it.
    std::function<QRect()> UIMainFormGeometry;

    // The result of UIOnGetCurrentActiveForm, else null.
    QObject* UICurrentActiveForm() const;
    // The result of UIOnGetCurrentActiveCenter; else the centre of the main
    // form; else the centre of the primary screen ((0, 0) without one).
    QPoint UICurrentActiveCenter() const;

    // Empties every event (tests, and the end of the main window).
    void ClearEvents();
};

// The one bridge of the program, alive for the whole run.
TQuarvoUIBridge& QuarvoUIBridge();
