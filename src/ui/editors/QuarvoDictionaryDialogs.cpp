/*
 * Holds one program-wide set of dialog hooks and gives grids callbacks that look the hooks up when
 * they run. A set installed later therefore also reaches grids wired earlier. The syntax dialog is
 * the exception, since a grid gets that callback only if the hook exists at the time of wiring.
 */
#include "ui/editors/QuarvoDictionaryDialogs.h"

#include "ui/framework/grid/TQuarvoCxGrid.h"

namespace {

TQuarvoDictionaryDialogs& InstalledDictionaryDialogs()
{
    static TQuarvoDictionaryDialogs dialogs;
    return dialogs;
}

}  // namespace

const TQuarvoDictionaryDialogs& QuarvoDictionaryDialogs()
{
    return InstalledDictionaryDialogs();
}

void SetQuarvoDictionaryDialogs(const TQuarvoDictionaryDialogs& Dialogs)
{
    // The whole set is replaced, so a hook left empty in Dialogs is no longer installed.
    InstalledDictionaryDialogs() = Dialogs;
}

void AssignDictionaryDialogs(TQuarvoCxGrid& Grid)
{
    Grid.QueryDictionaryCode = [](IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query) {
        const auto& hook = QuarvoDictionaryDialogs().QueryDictionaryCode;
        // Calling an empty std::function would throw; without a hook the answer is false, no code
        // chosen.
        return hook ? hook(Dictionary, Query) : false;
    };
    Grid.ShowSep3CodeTreeDlg = [](IQuarvoDictionary* Dictionary, const QString& Text) {
        if (const auto& hook = QuarvoDictionaryDialogs().ShowSep3CodeTreeDlg) hook(Dictionary, Text);
    };
    // Without the syntax dialog the grid shows the plain message itself.
    if (QuarvoDictionaryDialogs().ShowSep3SyntaxDlg)
        Grid.ShowSep3SyntaxDlg = [](TTY_ValidInfo& ValidInfo) {
            if (const auto& hook = QuarvoDictionaryDialogs().ShowSep3SyntaxDlg) hook(ValidInfo);
        };
}
