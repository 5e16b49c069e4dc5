// One SQL command handed to the database layer with its parameter rows: the
// command text, whose named parameters ":P1", ":P2" ... the layer binds from
// the rows column by column, the columns' physical definition and the rows.
// The records append their rows (TYClass_Record::AddDFRecord); the creator
// owns and frees the command.
#pragma once

#include "data/tables/TYDO_DF_TabDef.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <QString>

class TYDO_DF_ExecuteCommand : public TObject {
public:
    // A command with no text, no columns and no rows.
    static QuarvoPtr<TYDO_DF_ExecuteCommand> Create();

    QString SQLCmd;
    // Both owning.
    TYDO_DF_TabDef TabDef;
    TYDO_DF_DataRecords DataRecords;

protected:
    TYDO_DF_ExecuteCommand() = default;
    ~TYDO_DF_ExecuteCommand() override = default;
};
