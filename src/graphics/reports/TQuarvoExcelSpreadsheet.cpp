/*
 * Gives each seam its own factory; each call makes a new adapter that the returned unique_ptr
 * owns.
 */
#include "graphics/reports/TQuarvoExcelSpreadsheet.h"

void InstallQuarvoSpreadsheetFactories()
{
    SetQuarvoSpreadsheetFactory(
        [] { return std::unique_ptr<IQuarvoSpreadsheet>(new TQuarvoExcelSpreadsheet); });
    SetQuarvoSpreadsheetAdapterFactory(
        [] { return std::unique_ptr<IQuarvoSpreadsheetAdapter>(new TQuarvoExcelSpreadsheet); });
}
