// The rights of one connected database: the rows of its table SYS_RIGHTS for
// all users ("ALLUSERS") and for the database user the connection logs in as
// (the object owner). They decide which projects are hidden or get other
// options, which methods are hidden or offered, and whether the measurement
// data editor runs in laboratory mode. Held in memory by the database
// object only; never stored by the program.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <QString>
#include <QStringList>

// One row of SYS_RIGHTS, its first seven columns in order.
#define TYClass_UserRight_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyInt32, Int32, Id, SetId, "")                                                      \
    X(VALUE, 2, TY_PropertyString, String, User, SetUser, "")                                                \
    X(VALUE, 3, TY_PropertyInt32, Int32, Typ, SetTyp, "")                                                    \
    X(VALUE, 4, TY_PropertyInt32, Int32, Opt, SetOpt, "")                                                    \
    X(VALUE, 5, TY_PropertyString, String, Val, SetVal, "")                                                  \
    X(VALUE, 6, TY_PropertyString, String, Des, SetDes, "")                                                  \
    X(VALUE, 7, TY_PropertyString, String, Sel, SetSel, "")

class TYClass_UserRight : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserRight, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserRight)
    void InitProperties() override;

    // Columns 0 to 6 of the row into properties 1 to 7 (integer columns
    // read as integer texts, 0 when they are none).
    void AssignFromDFRecord(const TYDO_DF_DataRecord& ARecord);
};

// The kinds of right (Typ).
enum TUserRightKind : qint32 {
    urk_ConnectionStatusFlag = 5,  // a whole number handed to the connection
    urk_ProjectListSource = 6,     // the data source of the project list
    urk_ProjectOptions = 7,        // project ID "=" options
    urk_HiddenMethod = 8,          // a method VUID not offered
    urk_UserMethod = 9,            // a customer-specific method VUID offered
    urk_LabParams = 10,            // laboratory parameters of the measurement editor
};

#define TYClass_UserRights_ITEMS(X) X(COLLECTION, TYClass_UserRight, "")

class TYClass_UserRights : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserRights, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserRights)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_UserRight* RightAt(int Index) const { return At<TYClass_UserRight>(Index); }
    TYClass_UserRight* AddRight() { return AddClassToCollection<TYClass_UserRight>(); }

    // The rights read anew: all items freed, then one item per row of
    // AllUsersRows (the ALLUSERS rows ordered by RIGHT_ID), then, when the
    // connection names an object owner, per row of OwnerRows;
    // DatabaseHasUserConfigEntries then tells whether there was an owner row.
    // Null AllUsersRows: the table was not read (skipped or missing). Null
    // OwnerRows: no object owner; the flag stays as it is, and so do the
    // hidden projects.
    void ReadRights(const TYDO_DF_DataRecords* AllUsersRows, const TYDO_DF_DataRecords* OwnerRows);

    // Some item's Val is the decimal text of ARightVal, whatever its kind.
    bool HasRightVal(qint32 ARightVal) const;
    // The Val of the first item of that kind; empty when there is none.
    QString GetValByTyp(qint32 ARightTyp) const;
    QString GetLabParams() const { return GetValByTyp(urk_LabParams); }
    // The options of the project after the first kind-7 item that names it
    // exactly (case counts); ALoadedOptions without one.
    qint32 CheckProjectOptions(const QString& AProjectID, qint32 ALoadedOptions) const;
    // With bit 5 (32) of the options set: the project joins HiddenProjects
    // and the result is true.
    bool CheckProjectHidden(const QString& AProjectID, qint32 AProjectOptions);
    // Whether HiddenProjects holds the ID (case ignored).
    bool IsHiddenProject(const QString& AProjectID) const;
    // Whether a kind-9 (kind-8) item names the VUID; a Val that is no
    // integer text names VUID 0. Always false for -1.
    bool IsUserMethod(qint32 MethodVUID) const { return NamesMethod(urk_UserMethod, MethodVUID); }
    bool IsHiddenMethod(qint32 MethodVUID) const { return NamesMethod(urk_HiddenMethod, MethodVUID); }

    // Run-time, not stored. Sorted; it only grows while the object lives.
    const QStringList& HiddenProjects() const { return FHiddenProjects; }
    bool DatabaseHasUserConfigEntries() const { return FDatabaseHasUserConfigEntries; }
    void SetDatabaseHasUserConfigEntries(bool Value) { FDatabaseHasUserConfigEntries = Value; }

private:
    bool NamesMethod(qint32 AKind, qint32 MethodVUID) const;
    // The position of the ID in the sorted HiddenProjects (found: true), or
    // where it would go.
    bool FindHiddenProject(const QString& AProjectID, qsizetype& Index) const;

    QStringList FHiddenProjects;
    bool FDatabaseHasUserConfigEntries = false;
};

// The options text of a kind-7 right as a number: the value of an integer
// text; otherwise the value of the leading digits (decimal, or hexadecimal
// after "$", "x" or "0x", a sign skipped but not applied) up to the first
// character that does not fit; 0 when there are none.
qint32 ProjectOptionsValue(const QString& Text);
