/*
 * Wraps a new, empty command in a QuarvoPtr; the constructor is protected.
 */
#include "data/tables/records/TYDO_DF_ExecuteCommand.h"

QuarvoPtr<TYDO_DF_ExecuteCommand> TYDO_DF_ExecuteCommand::Create()
{
    return QuarvoPtr<TYDO_DF_ExecuteCommand>(new TYDO_DF_ExecuteCommand());
}
