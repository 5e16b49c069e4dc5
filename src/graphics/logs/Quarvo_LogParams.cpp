/*
 * Collects what the log columns' property tree shows below a node, loads the sign and symbol
 * libraries a column draws with, and keeps the one installed preparer of operation parameters. The
 * tree functions work in two steps: a rule builds a TLogTreeChildren list, and AddLogTreeChildren
 * turns that list into nodes. Both loading functions go through the global registries and pass a
 * failed load to ReportLibraryError instead of letting the EPlatformError out.
 */
#include "graphics/logs/Quarvo_LogParams.h"

#include "core/EQuarvoError.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include <algorithm>
#include <atomic>

void AddLogTreeChildren(TY_Quarvo& Parent, const TLogTreeChildren& Children)
{
    if (!Parent.TreeViewUI_HasConnection()) return;
    for (const TLogTreeChild& c : Children) {
        if (!c.Child) continue;
        if (c.Leaf)
            Parent.TreeViewUI_AddChildNode(c.Child, nullptr);
        else
            Parent.TreeViewUI_AddChildClass(c.Child);
    }
}

TLogTreeChildren SortedLogTreeChildren(const TY_Quarvo& Parent)
{
    TLogTreeChildren shown;
    for (TY_Object* o : Parent.Items())
        if (TY_Quarvo* child = AsQuarvo(o); child && child->SortID > 0) shown.push_back({child, false});
    // The sort is stable, so children with equal SortID keep their order in Items(): IDs 2, 1, 2
    // give 1, then the first 2, then the second.
    std::stable_sort(shown.begin(), shown.end(), [](const TLogTreeChild& a, const TLogTreeChild& b) {
        return a.Child->SortID < b.Child->SortID;
    });
    return shown;
}

TYClass_ScaleParams* LogScaleParamsNode(const TY_Quarvo& Column)
{
    if (!Column.HasAsParent(kGraphicDocumentClassID)) return nullptr;
    return QuarvoCast<TYClass_ScaleParams>(Column.FindParentClassChild(TYClass_ScaleParams::QClass));
}

TY_Quarvo* LogFrameInfoHandler(TY_Quarvo& Object)
{
    TY_Quarvo* element = Object.GetParentClass(TYClass_GraphicElementar::QClass);
    return element ? element : &Object;
}

namespace {

// The error goes where the document collects the problems of a calculation.
void ReportLibraryError(TY_Quarvo& Column, const EPlatformError& E)
{
    auto* element =
        QuarvoCast<TYClass_GraphicElementar>(Column.GetParentClass(TYClass_GraphicElementar::QClass));
    if (!element) return;
    // One line per library that failed: the error's lines joined.
    const auto* quarvoError = dynamic_cast<const EQuarvoError*>(&E);
    // An EQuarvoError without lines falls back to its message, so the joined entry still carries
    // the error's own text.
    const QStringList lines =
        quarvoError && !quarvoError->Errors().isEmpty() ? quarvoError->Errors() : QStringList{E.Message()};
    element->INFO_AddGraphicException(EPlatformError(lines.join(QLatin1Char(' '))));
}

}  // namespace

void LoadLogSgnSymTabs(TY_Quarvo& Column, qint32 TRC)
{
    // Both table names are looked up before either load. If a lookup throws, neither library is
    // loaded and the outer handler reports it once; the inner handlers cover a single library
    // each.
    try {
        const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
        const QString signTable = types.GetSignTable(TRC);
        const QString symbTable = types.GetSymbTable(TRC);
        // Each library on its own: a missing sign library does not keep the
        // symbol library from loading.
        if (TSGN_SgnReg* signs = QuarvoSgnReg()) {
            try {
                signs->LoadSignLib(signTable, false);
            } catch (const EPlatformError& e) {
                ReportLibraryError(Column, e);
            }
        }
        if (TSGN_SymReg* symbols = QuarvoSymReg()) {
            try {
                symbols->LoadSymbolLib(symbTable, false);
            } catch (const EPlatformError& e) {
                ReportLibraryError(Column, e);
            }
        }
    } catch (const EPlatformError& e) {
        ReportLibraryError(Column, e);
    }
}

void LoadLogSignAndSymbolLibraries(TY_Quarvo& Column, const QString& SignTable, const QString& SymbTable)
{
    // Each library has its own check and handler, so an absent registry, an empty name or a failed
    // load on the sign side still lets the symbol library load.
    if (TSGN_SgnReg* signs = QuarvoSgnReg(); signs && !SignTable.isEmpty()) {
        try {
            signs->LoadSignLib(SignTable, false);
        } catch (const EPlatformError& e) {
            ReportLibraryError(Column, e);
        }
    }
    if (TSGN_SymReg* symbols = QuarvoSymReg(); symbols && !SymbTable.isEmpty()) {
        try {
            symbols->LoadSymbolLib(SymbTable, false);
        } catch (const EPlatformError& e) {
            ReportLibraryError(Column, e);
        }
    }
}

namespace {
// Null until a preparer is installed. The atomic covers the exchange of the pointer, not the
// object behind it, which must outlive every use made through the getter.
std::atomic<IQuarvoOperationParamsPreparer*> gOperationParamsPreparer{nullptr};
}

IQuarvoOperationParamsPreparer* QuarvoOperationParamsPreparer()
{
    return gOperationParamsPreparer.load();
}

void InstallQuarvoOperationParamsPreparer(IQuarvoOperationParamsPreparer* Preparer)
{
    gOperationParamsPreparer.store(Preparer);
}
