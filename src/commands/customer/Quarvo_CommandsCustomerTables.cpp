/*
 * Registers a window factory for each of the customer's dictionary, address, staff and project
 * method idents.
 */
#include "commands/customer/Quarvo_CommandsCustomerTables.h"

#include "commands/customer/Meth_CustomerTableEditors.h"
#include "commands/customer/Meth_ProjectDIRW.h"
#include "commands/customer/Meth_SEP3_Dictionary.h"
#include "commands/customer/Meth_VEKT_Dictionary.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

template <class Form>
void RegisterCustomerTableForm(TMethodIdent Ident)
{
    // The form type lives in the template argument, so the factory needs no captured state and one
    // lambda serves every row below. It returns the derived form as a unique_ptr to
    // TQuarvoMethodForm, the common base that each registered type must therefore have.
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<Form>(Parent);
    });
}

}  // namespace

void RegisterQuarvoCustomerTableCommands()
{
    RegisterCustomerTableForm<TVEKTDictDlg>(CWT_VEKTDict);
    RegisterCustomerTableForm<TSEP3DictDlg>(CWT_SEP3Dict);
    RegisterCustomerTableForm<TMeth_MOSN_Adressen>(CWT_MOSNAdd);
    RegisterCustomerTableForm<TMeth_VEKT_Adressen>(CWT_VEKTAdressen);
    RegisterCustomerTableForm<TMeth_VEKT_Mitarbeiter>(CWT_VEKTMitarb);
    RegisterCustomerTableForm<TMethProjectCreateDIRW>(CWT_ProjectCreateDIRW);
    RegisterCustomerTableForm<TMethProjectBuildDIRW>(CWT_ProjectBuildDIRW);
    RegisterCustomerTableForm<TMethProjectDeleteDIRW>(CWT_ProjectDeleteDIRW);
}
