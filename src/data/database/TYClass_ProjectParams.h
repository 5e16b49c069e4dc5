// The parameters of one project as the project manager table "LOCPRMGR"
// holds them, and lists of them (a database's projects, the projects a query
// result or a section draws from).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

#include <QString>
#include <QStringList>

// The option bits of a project (PrjOptions, column PRJ_OPT); kind-7 rights
// replace the stored value.
enum TQuarvoProjectOptionFlag : qint32 {
    prjo_ReadOnly = 1 << 0,         // nothing of the project is changed, and it is not deleted
    prjo_NoNewObjects = 1 << 1,     //
    prjo_NoDeleteObjects = 1 << 2,  //
    prjo_QueriesReadOnly = 1 << 3,  //
    prjo_NoExport = 1 << 4,         //
    prjo_Hidden = 1 << 5,           // left out of the project list
};

// The extended values (the extended layout's extra "LOCPRMGR" columns) are
// kept in this order in EnhancedProjectParams.
enum TQuarvoEnhancedProjectParam : int {
    epp_Report = 0,
    epp_Title = 1,
    epp_Client = 2,
    epp_GeoPosition = 3,
    epp_ClientCode = 4,
    epp_ContractorCode = 5,
    epp_LTPCode = 6,
};

#define TYClass_ProjectParams_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, PrjID, SetPrjID, "PrjID")                                         \
    X(VALUE, 2, TY_PropertyString, String, PrjName, SetPrjName, "PrjName")                                   \
    X(VALUE, 3, TY_PropertyString, String, PrjAlias, SetPrjAlias, "PrjAlias")                                \
    X(VALUE, 4, TY_PropertyInt32, Int32, PrjOptions, SetPrjOptions, "PrjOptions")                            \
    X(VALUE, 5, TY_PropertyString, String, PrjAuthor, SetPrjAuthor, "PrjAuthor")                             \
    X(VALUE, 6, TY_PropertyDateTime, TDateTime, PrjCreateDate, SetPrjCreateDate, "PrjCreateDate")            \
    X(VALUE, 7, TY_PropertyString, String, PrjDatabaseName, SetPrjDatabaseName, "PrjDatabaseName")           \
    X(CHILD, 8, TYClass_StringList, EnhancedProjectParams, "")                                               \
    X(VALUE, 9, TY_PropertyString, String, PrjGUID, SetPrjGUID, "PrjGUID")

class TYClass_ProjectParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ProjectParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ProjectParams)
    void InitProperties() override;
    QString GetUserClassName() const override { return PrjName(); }

    bool HasProjectOption(TQuarvoProjectOptionFlag Flag) const { return (PrjOptions() & Flag) != 0; }
    // The extended values as texts, in the order of TQuarvoEnhancedProjectParam.
    QStringList GetEnhancedProjectParams() const;
    // A read-only project is never deleted.
    bool CanDelete() const { return !HasProjectOption(prjo_ReadOnly); }
    // The project's database was found under another name than the one
    // stored (run-time only).
    bool DatabaseNameChanged = false;
};

#define TYClass_ProjectList_ITEMS(X) X(COLLECTION, TYClass_ProjectParams, "")

class TYClass_ProjectList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ProjectList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ProjectList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // Null outside 0..Count-1.
    TYClass_ProjectParams* ProjectParams(int Index) const;
    // The position of the project of that ID (case ignored), -1 without one.
    using TY_Quarvo::IndexOf;
    int IndexOf(const QString& ProjectID) const;
    // The entry of that ID (case ignored), or null.
    TYClass_ProjectParams* FindProjectParams(const QString& ProjectID) const;
    // Appends a copy of Params (the list owns it) and answers it.
    TYClass_ProjectParams* AddProjectParams(const TYClass_ProjectParams& Params);
    // The entry of Params' ID; a copy is appended when there is none.
    TYClass_ProjectParams* CheckAddProjectParams(const TYClass_ProjectParams& Params);
    // Frees the entry of that ID (case ignored); false when there is none.
    bool RemoveProjectParams(const QString& ProjectID);
};

// A project ID as a new project may have it: exactly six of "A"-"Z" and
// "0"-"9" (the list's "?"-padded IDs are not).
bool IsValidQuarvoProjectID(const QString& ID);

// The column of the project table that holds each extended value, by the
// value's place in EnhancedProjectParams: first the extended layout's
// columns by name (an empty name where the table has none), then any other
// column after PRJ_PATH in table order (the GUID column left out). Columns,
// the table's column names in their order; trailing empty places dropped.
QStringList QuarvoEnhancedProjectColumns(const QStringList& Columns);

// The text of a project's node: a definition with each of the words "ID",
// "Name", "Alias", "Date" and "Author" (whole words, as spelt) replaced by
// the project's value, in one pass, so that a value put in is never
// replaced again; an empty or blank definition gives the field of the list
// code (0 ID, 2 alias, 5 author, 6 date, any other the name). A date of 0
// is no text.
QString QuarvoProjectNodeText(const TYClass_ProjectParams& Params, const QString& Definition,
                              qint32 CaptionCode);
