// The registration of the customer's dictionary and table commands: the
// dictionary comparisons, the address and staff editors and the DIRW
// project windows bound to their method idents. The program calls it at
// start-up.
#pragma once

void RegisterQuarvoCustomerTableCommands();
