// One SQL command of the database layer with its parameter rows: the command
// text with named parameters, the physical columns and the rows whose
// columns bind ":P1", ":P2" ... column by column, plus parameters whose one
// value holds for every row. The database layer runs it; the code that builds
// it runs nothing.
#pragma once

#include "data/tables/TYDO_DF_TabDef.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <QList>
#include <QString>

// A named parameter (":Name" in the command text) with one value for every row.
struct TYDO_DF_CommandParam {
    QString Name;
    QString Value;
};

class TYDO_DF_ExecuteCommand : public TObject {
public:
    // An empty command: no text, no columns, no rows.
    static QuarvoPtr<TYDO_DF_ExecuteCommand> Create()
    {
        return QuarvoPtr<TYDO_DF_ExecuteCommand>(new TYDO_DF_ExecuteCommand);
    }

    QString SQLCmd;
    TYDO_DF_TabDef TabDef;
    TYDO_DF_DataRecords DataRecords;
    QList<TYDO_DF_CommandParam> ConstParams;

    // The value of the named parameter; empty when there is none.
    QString ConstParamValue(const QString& Name) const
    {
        for (const TYDO_DF_CommandParam& p : ConstParams)
            if (p.Name == Name) return p.Value;
        return QString();
    }

protected:
    TYDO_DF_ExecuteCommand() = default;
    ~TYDO_DF_ExecuteCommand() override = default;
};
