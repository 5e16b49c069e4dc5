// One unit of work on a connection: the save of one object, one document,
// one import batch or one structure update. It begins a transaction (a
// savepoint when one is open already) and rolls it back on every way out
// that did not commit, an exception included.
//
//     TYDOUnitOfWork work(*db);
//     db->ExecuteSQL(...);
//     work.Commit();
//
// DDL belongs before the unit, not inside it (see TYDODatabase).
#pragma once

#include "data/database/TYDODatabase.h"

class TYDOUnitOfWork {
public:
    explicit TYDOUnitOfWork(TYDODatabase& Database);
    // Rolls back when neither Commit nor Rollback ran; never raises (a
    // failing rollback goes to the SQL log).
    ~TYDOUnitOfWork();
    TYDOUnitOfWork(const TYDOUnitOfWork&) = delete;
    TYDOUnitOfWork& operator=(const TYDOUnitOfWork&) = delete;

    void Commit();
    void Rollback();
    bool Finished() const { return FFinished; }

private:
    TYDODatabase& FDatabase;
    bool FFinished = false;
};
