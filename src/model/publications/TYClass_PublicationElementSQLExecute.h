// The SQL step and the close-database step of a publication. A collecting
// step reads inside a read-only unit, so its statement can change nothing;
// an executing step runs its statements in one unit of work, committed when
// the step succeeds, and a statement whose error is to be ignored runs in a
// savepoint of it (a failed statement aborts a PostgreSQL transaction).
#pragma once

#include "model/publications/TYClass_Publication.h"

class TYClass_SQLExecute;
class TYClass_UserRestrictions;
class TYClass_PublicationWebConfig;

#define TYClass_PublicationElementSQLExecute_ITEMS(X)                                                        \
    X(CHILD, 6, TYClass_SQLExecute, SQLExecute, "SQLExecute")                                                \
    X(VALUE, 7, TY_PropertyByte, Boolean, ProceedChilds, SetProceedChilds, "ProceedChilds")                  \
    X(VALUE, 8, TY_PropertyByte, Boolean, SelectData, SetSelectData, "SelectData")                           \
    X(CHILD, 9, TYClass_UserRestrictions, UserRestrictions, "UserRestrictions")                              \
    X(CHILD, 10, TYClass_PublicationWebConfig, WebConfig, "WebConfig")

class TYClass_PublicationElementSQLExecute : public TYClass_PublicationElement {
    QUARVO_CLASS(TYClass_PublicationElementSQLExecute, TYClass_PublicationElement)
    QUARVO_ITEMS(TYClass_PublicationElementSQLExecute)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 163; }
    const TY_ClassInfo* GetExecuteOptionsClass() const override;
    // The statement of the database's system for the node, or for each of
    // its children; false only when cancelled between children. A user the
    // step's restrictions leave out stops the run with 8320.
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override;

    TYClass_SQLExecute* GetSQLExecute() const;
    TYClass_UserRestrictions* GetUserRestrictions() const;
    TYClass_PublicationWebConfig* GetWebConfig() const;
    // The statement of the database's system with the owner before the owner
    // tables; raises 10335 when there is none.
    QString PrepareForWebExecute(TYClass_Database* Database) const;

private:
    void ExecuteForNode(TYClass_Database* Database, IQuarvoPublicationNode* Node, const QString& SQL);
};

// Makes the main window close the database once the publication window has
// closed.
class TYClass_PublicationElementCloseDatabase : public TYClass_PublicationElement {
    QUARVO_CLASS(TYClass_PublicationElementCloseDatabase, TYClass_PublicationElement)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override;
};

// The key of the run-time settings of an SQL step with parameters.
class TYFrame_PublicationElementSQLExecute_Options : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_PublicationElementSQLExecute_Options, TY_Quarvo)
};

// The main window's code that closes the database of the selected node.
inline constexpr int QuarvoStartupCloseDatabase = 81;
