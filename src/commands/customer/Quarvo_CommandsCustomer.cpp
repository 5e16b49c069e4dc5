/*
 * Binds each customer method ident to a factory that can build its window, so the windows can be
 * opened from their ident alone.
 */
#include "commands/customer/Quarvo_CommandsCustomer.h"

#include "commands/customer/Meth_ArchiveForms.h"
#include "commands/customer/Meth_CustomerForms.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

template <class TForm>
void RegisterCustomerCommand(TMethodIdent Ident)
{
    // The lambda captures nothing, because TForm is fixed by the template argument. Each call
    // makes a new window under the Parent passed in and gives its ownership to the caller.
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
    RegisterCustomerCommand<TMeth_VEKT_ImportExtData>(CWT_VEKT_ImportExtData);
    RegisterCustomerCommand<TMeth_VEKT_MoveToArchive>(CWT_VEKT_MoveToArchiv);
    RegisterCustomerCommand<TMeth_TIMRO_ImportExtData>(CWT_TIMRO_ImportExtData);
    RegisterCustomerCommand<TMeth_XR_ImportToArchive>(CWT_XR_ImportToArchive);
    RegisterCustomerCommand<TMeth_KEBZ_UpdateArchive>(CWT_KEBZ_UpdateArchive);
}
