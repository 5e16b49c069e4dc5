// The window that copies existing locations of other databases into a
// database numbered as a whole, without projects (ident 11, embedded and
// bound to the database node). It is the face of one object transfer: the
// transfer holds the list, the options, the run (each object whole or not
// at all) and its protocol; the new objects are collected under the day's
// query "New objects created / imported at".
#pragma once

#include "ui/conversion/Meth_AddObjectsWindow.h"

class TYOMDB_Database;
class TYOMDB_ObjectQuery;

class TMethDatabaseAddObjects : public TMethAddObjectsWindow {
    Q_OBJECT
public:
    explicit TMethDatabaseAddObjects(QWidget* Parent = nullptr);

    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 93; }
    // An object or object-query node of another database.
    bool CanAddNode(TYOM_Elementar* Node) const;

    TYOMDB_Database* YOMDB_Database = nullptr;  // not owned

protected:
    bool AcceptsNode(TYOM_Elementar* Node) override { return CanAddNode(Node); }
    bool HasDestination() const override { return YOMDB_Database != nullptr; }
    void ClearDestination() override { YOMDB_Database = nullptr; }
    QString DestinationName() const override;
    void BeforeTransfer() override;
    void AfterTransfer() override;

private:
    TYOMDB_ObjectQuery* FToday = nullptr;  // not owned; during a run
};
