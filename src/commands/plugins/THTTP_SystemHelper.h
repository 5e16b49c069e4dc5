// The answers to the system-data requests of plug-ins: a request is a list
// of name=value items, "RequestData" names the kind, and the answer is the
// JSON export form of the data asked for (empty for a kind that is not
// offered to plug-ins). The answer record of an action
// (TYClass_SystemDataActionResult) reports success or failure with a text.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "ui/main/TYOM_Elementar.h"

#include <QStringList>

#include <functional>
#include <vector>

#define TYClass_SystemDataActionResult_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyByte, Boolean, Success, SetSuccess, "Success")                                    \
    X(VALUE, 2, TY_PropertyString, String, ResultMessage, SetResultMessage, "ResultMessage")

class TYClass_SystemDataActionResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SystemDataActionResult, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SystemDataActionResult)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

// The JSON answer of an action result.
QString SystemDataActionResultJSON(bool Success, const QString& Message);

// A connection text without its login ("Password", "PWD", "User_Name" and
// the other user names): a plug-in learns which database it is, never how
// to log in to it.
QString ConnectionWithoutLogin(const QString& Text);

// Where a request kind may be asked for.
enum TExecPlatform : quint8 { ep_WEB, ep_Plugin };

class THTTP_SystemHelper {
public:
    using THandler = std::function<void(THTTP_SystemHelper&, const QStringList&, QString&)>;
    struct TRequestKind {
        QString Name;
        std::vector<TExecPlatform> Platforms;
        THandler Handler;
        bool OfferedOn(TExecPlatform Platform) const;
    };

    // Fills the table of the eight kinds, in their fixed order.
    THTTP_SystemHelper();

    // The node the answers refer to (not owned); none at first.
    TYOM_Elementar* YOMClass() const { return FYOMClass.Get(); }
    void SetYOMClass(TYOM_Elementar* Node) { FYOMClass = Node; }

    const std::vector<TRequestKind>& Requests() const { return FRequests; }

    // The answer to the request lines (name=value); Answer stays as passed
    // (empty) when no plug-in kind matches. Errors of the handlers (a
    // dictionary file that does not load: 1745) reach the caller.
    void PLUGIN_ProduceSystemDataResult(const QStringList& Request, QString& Answer);

    // A request text as its lines: "&" and line breaks separate the items.
    static QStringList RequestLines(const QString& Text);
    // The value of the item (name matched without case); empty when missing.
    static QString RequestValue(const QStringList& Request, const QString& Name, bool* Found = nullptr);
    // A dictionary descriptor that may name a file of the system library:
    // letters, digits, "_", "$" and "%" only.
    static bool SafeDictionaryDescriptor(const QString& Descriptor);

private:
    void ObjectTypeList(const QStringList& Request, QString& Answer);
    void ObjectTypeTables(const QStringList& Request, QString& Answer);
    void Dictionary(const QStringList& Request, QString& Answer);
    void Databases(const QStringList& Request, QString& Answer);
    void DatabaseActionAddObjectType(const QStringList& Request, QString& Answer);
    void StartupInformation(const QStringList& Request, QString& Answer);
    void UGLConfStandards(const QStringList& Request, QString& Answer);

    std::vector<TRequestKind> FRequests;
    TYOMRef FYOMClass;
};
