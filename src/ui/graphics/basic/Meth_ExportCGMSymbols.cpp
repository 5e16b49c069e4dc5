/*
 * Runs the export of one symbol library to CGM files from a small confirmation form. PrepareNode
 * takes the library name from the node the form is opened on, and ButtonOKClick loads that library
 * through the symbol registry and has it write to the configured folder. InitMethodForm empties
 * the name, so PrepareNode has to run after it, or OK does nothing.
 */
#include "ui/graphics/basic/Meth_ExportCGMSymbols.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "ui/graphics/basic/Meth_LibraryFormParts.h"
#include "ui/main/TYOMSY_System.h"

// ---- The CGM export ------------------------------------------------------------------------------

QString QuarvoCGMFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration object the result is an empty string, not a failure.
    return config ? config->ConfigSystem()->CGMLibFolder() : QString();
}

TMeth_ExportCGMSymbols::TMeth_ExportCGMSymbols(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("Meth_ExportCGMSymbols"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img, LBCaption, LBHelp);
    AddLibraryFormButtons(this, layout, ButtonOK, ButtonCancel);
    ConnectGuarded(ButtonOK, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMeth_ExportCGMSymbols::CreateHintsAndTags()
{
    setWindowTitle(GetResString(4182));
    LBCaption->setText(GetResString(4182));
    LBHelp->setText(GetResString(4183));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

void TMeth_ExportCGMSymbols::InitMethodForm()
{
    Img->setPixmap(LibraryMethodImage(125));
    SymbolTab.clear();
    resize(kLibraryFormWidth, 133);
}

bool TMeth_ExportCGMSymbols::PrepareNode()
{
    // The cast is also the type check: a node of another class gives null, and the name then stays
    // as InitMethodForm left it.
    const auto* node = dynamic_cast<TYOMSY_Symbol*>(YOMClass());
    if (!node) return false;
    SymbolTab = node->SymDesc;
    return true;
}

void TMeth_ExportCGMSymbols::ButtonOKClick()
{
    TSGN_SymReg* symbols = QuarvoSymReg();
    if (!symbols || SymbolTab.isEmpty()) return;
    symbols->LoadSymbolLib(SymbolTab, false);
    // The lookup follows the load request, and a null answer ends the click with the form still
    // open.
    const TYClass_SymbolLib* lib = symbols->FindSymbolLib(SymbolTab);
    if (!lib) return;
    const QString folder = QuarvoCGMFolder();
    lib->CreateCGM(folder);
    // Reached only when CreateCGM returns normally; an exception goes to the handler in
    // ConnectGuarded, which skips both the message and accept.
    ShowMessageDlg(GetResStringFmt(4184, {folder}), GetResString(4182), mtInformation);
    accept();
}
