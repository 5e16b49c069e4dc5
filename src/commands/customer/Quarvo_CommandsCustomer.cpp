#include "commands/customer/Quarvo_CommandsCustomer.h"

#include "commands/customer/Meth_CustomerForms.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

template <class TForm>
void RegisterCustomerCommand(TMethodIdent Ident)
{
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TForm>(Parent);
    });
}

}  // namespace

void RegisterQuarvoCustomerCommands()
{
    RegisterCustomerCommand<TMOSN_ImpExt>(CWT_MOSNIMPEXT);
    RegisterCustomerCommand<TMeth_OvrelImportWst>(CWT_OvrelImportWst);
    RegisterCustomerCommand<TMeth_WASK_Geothermie>(CWT_WASK_Geothermie);
}
