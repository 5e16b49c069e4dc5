#include "data/database/TYDOUnitOfWork.h"

#include "data/database/TYDOLogger.h"

TYDOUnitOfWork::TYDOUnitOfWork(TYDODatabase& Database) : FDatabase(Database)
{
    FDatabase.YDO_BeginTransaction();
}

TYDOUnitOfWork::~TYDOUnitOfWork()
{
    if (FFinished) return;
    try {
        FDatabase.YDO_RollbackTransaction();
    } catch (...) {
        TYDOLogger::AddLogException(std::current_exception());
    }
}

void TYDOUnitOfWork::Commit()
{
    // Finished first: a failing commit has ended the transaction already,
    // and the destructor must not roll back a level that is gone.
    FFinished = true;
    FDatabase.YDO_CommitTransaction();
}

void TYDOUnitOfWork::Rollback()
{
    FFinished = true;
    FDatabase.YDO_RollbackTransaction();
}
