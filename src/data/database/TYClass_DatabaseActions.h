// The maintenance actions of a database: the list bound to one database and
// the actions it offers, each shown by its own frame of the user interface.
// The one action offered lists the stored queries and object groups of the
// database with the user groups allowed to see them, writes their changed
// permissions back and deletes them.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <vector>

class TYClass_Database;
class TYClass_Table;

// The base of an action; the action reaches its database through the list
// above it.
#define TYClass_DatabaseAction_ITEMS(X)

class TYClass_DatabaseAction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseAction, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseAction)
    void InitProperties() override;

    // The operations an action adds, in this order; the base answers 81,
    // 3526 "Execute", true, and does nothing before and after its frame.
    virtual qint32 GetActionImageIndex() const;
    virtual QString GetExecuteCaption() const;
    virtual bool GetExecuteEnabled() const;
    virtual void BeforeCreateUserUI();
    virtual void AfterDestroyUserUI();

    // The database of the list the action is in; null outside one.
    TYClass_Database* GetDatabase() const;
};

#define TYClass_DatabaseActions_ITEMS(X) X(COLLECTION, TYClass_DatabaseAction, "")

class TYClass_DatabaseActions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseActions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseActions)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // Binds the list to the database (not owned; it outlives the list) and
    // makes the actions offered anew: the permissions of stored queries and
    // object groups.
    void SetupActions(TYClass_Database* Database);
    TYClass_Database* GetDatabase() const { return FDatabase; }
    TYClass_DatabaseAction* ActionAt(int Index) const
    {
        return CollectionItemClass<TYClass_DatabaseAction>(Index);
    }

private:
    TYClass_Database* FDatabase = nullptr;
};

// One row of the permissions list: a stored query or object group with the
// query read from its stream (owned by the action; null when the stream
// could not be read).
struct TQueryGroupRestrictionRow {
    qint32 ObjectID = 0;
    QString ProjectID;
    QString Kind;
    QString Name;
    // 90 for "LOCQUERY" and "MESQUERY", 193 for "LOCGROUP" and "MESGROUP"
    // (case ignored), else -1.
    qint32 ImageIndex = -1;
    QString ProjectName;
    // The allowed user groups as comma text while the query's restriction is
    // on, else 11077 "visible for everybody".
    QString Groups;
    QuarvoPtr<TY_Quarvo> Query;
};

#define TYClass_DatabaseAction_QueryGroupRestrictionView_ITEMS(X)

class TYClass_DatabaseAction_QueryGroupRestrictionView : public TYClass_DatabaseAction {
    QUARVO_CLASS(TYClass_DatabaseAction_QueryGroupRestrictionView, TYClass_DatabaseAction)
    QUARVO_ITEMS(TYClass_DatabaseAction_QueryGroupRestrictionView)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // 11074 "Permissions for queries and object groups".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 8; }
    qint32 GetActionImageIndex() const override { return 90; }

    // When the database has the project manager table, reads the stored
    // queries of SYS_PRJDEFS with the names of their projects; the kinds of
    // layer-query runs ("YLQEXEC", and "GLQEXEC" of older databases) are
    // left out. Without that table the list stays empty.
    void BeforeCreateUserUI() override;
    // One row per row read, each with its query loaded through the query
    // services; a stream that cannot be read leaves its row without a query.
    const std::vector<TQueryGroupRestrictionRow>& BuildList();
    const std::vector<TQueryGroupRestrictionRow>& Rows() const { return FRows; }
    // The rows read by BeforeCreateUserUI.
    TYClass_Table* QueryTable() const { return FTable.get(); }

    // Writes the query's object stream into OBJ_DATA of the row of that pool
    // and ID, and the row's permissions text anew. Both keys are bound: an
    // older table without the unique index may hold the ID in other pools.
    void UpdateQuery(const QString& ProjectID, qint32 ObjectID, TY_Quarvo& Query);
    // Deletes the row of that pool and ID; its list row goes. A failing
    // write raises and leaves the list as it was.
    void DeleteQuery(const QString& ProjectID, qint32 ObjectID);

private:
    QuarvoPtr<TYClass_Table> FTable;
    std::vector<TQueryGroupRestrictionRow> FRows;
};
