// Start-up: the customer commands' method windows registered with the
// method handler.
#pragma once

void RegisterQuarvoCustomerCommands();
