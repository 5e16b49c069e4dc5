/*
 * Holds the fixed tables that tell which methods can be restricted and which method's restriction
 * applies to another, plus one replaceable pointer to the method images. A caller first maps an ID
 * with RestrictionMethodOf and then looks the result up with FindRestrictableMethod. CWT_DeleteLT,
 * for instance, becomes CWT_ManagLT, which has a row of its own. Both lookups are linear scans
 * over constant data.
 */
#include "foundation/users/Quarvo_MethodIdents.h"

#include <array>

namespace {

// The size is written out, so it must change with the rows: too many rows do not compile, while
// too few leave default entries at the end that scans and spans would include. The second number
// is not unique, 2277 occurs twice, so it cannot serve as a key.
constexpr std::array<TRestrictableMethod, 74> kRestrictable = {{
    {CWT_DBPropertys, 11081},
    {CWT_DatabaseConfig, 3219},
    {CWT_ProjectCopyAll, 2558},
    {CWT_RUZA, 4846},
    {CWT_DatabaseAddObjects, 2393},
    {CWT_ProjectCreate, 2006},
    {CWT_ProjectDelete, 2321},
    {CWT_ProjectCopy, 2358},
    {CWT_AddLocQuery, 2341},
    {CWT_FuncAddObjectGroup, 2350},
    {CWT_DelLocQuery, 2342},
    {CWT_DelLocGroup, 2351},
    {CWT_BuildLocQuery, 2317},
    {CWT_BuildLocGroup, 2337},
    {CWT_ImportObjectGroup, 4484},
    {CWT_AddToLocGroup, 2340},
    {CWT_NewQParams, 2514},
    {CWT_DuplQG, 2538},
    {CWT_DuplQGProjekt, 2537},
    {CWT_CalcSyn, 2542},
    {CWT_CreateLoc, 2318},
    {CWT_DeleteLoc, 2331},
    {CWT_BASEditor, 2314},
    {CWT_GrfMain, 3606},
    {CWT_StartSchnitt, 2382},
    {CWT_StartLageplan, 2397},
    {CWT_ExportSEP, 2374},
    {CWT_ImportSEP, 2450},
    {CWT_ImportSondis, 2586},
    {CWT_ImportGeneralData, 4143},
    {CWT_SendData, 2277},
    {CWT_DocumentImport, 8324},
    {CWT_CreateDatabaseReport, 8386},
    {CWT_ExportDT, 8330},
    {CWT_ImportDT, 8332},
    {CWT_EditDic, 1870},
    {CWT_ExportDic, 2438},
    {CWT_DeleteDictionary, 4175},
    {CWT_ManagLT, 11083},
    {CWT_ObjectTypeUnits, 4583},
    {CWT_DataSequenceTypes, 8696},
    {CWT_EditSgn, 11084},
    {CWT_ImportSig, 11085},
    {CWT_ExportCGMSymbols, 4182},
    {CWT_EditSystemQuery, 4601},
    {CWT_Publication, 2277},
    {CWT_YLQEdit, 11086},
    {CWT_YLQManager, 1145},
    {CWT_ADCManager, 2843},
    {CWT_ADCPreview, 2280},
    {CWT_OnlineUpdate, 5643},
    {CWT_MESEditor, 6210},
    {CWT_MesDB_DTM, 6208},
    {CWT_EditSelection, 7228},
    {CWT_DBConnectionEdit, 7679},
    {CWT_MeasurementDataType, 11087},
    {CWT_MesvalExtension, 7887},
    {CWT_XMLConfig, 3981},
    {CWT_GrainConfiguration, 5775},
    {CWT_SendSysData, 10427},
    {CWT_MorvelConfig, 4972},
    {CWT_Sep3ConvertConfig, 6077},
    {CWT_SurferExport, 3757},
    {CWT_CheckImportValues, 8566},
    {CWT_ImportMeasurementData, 7125},
    {CWT_PaperSizes, 2427},
    {CWT_UnitSystemsConfig, 8385},
    {CWT_WebMap, 10124},
    {CWT_MapsManager, 10233},
    {CWT_ObjectCalculateFormulas, 10409},
    {CWT_RUZAMapOptimize, 10341},
    {CWT_PluginConfig, 5859},
    {CWT_DatabaseActions, 11029},
    {CWT_SystemDatabaseConfig, 11088},
}};

// The order is part of the rule: the first pair whose left side matches wins.
constexpr std::array<TMethodAlias, 34> kAliases = {{
    {CWT_ProjectCreateDIRW, CWT_ProjectCreate},
    {CWT_CreateLocFunc, CWT_CreateLoc},
    {CWT_DuplicateLocDlg, CWT_CreateLoc},
    {CWT_DeleteAllLocs, CWT_DeleteLoc},
    {CWT_GeneralDataGrid, CWT_BASEditor},
    {CWT_ProjectAddObjF, CWT_ProjectAddObj},
    {CWT_ExportAllDictionaries, CWT_ExportDic},
    {CWT_ExtDicProp, CWT_EditDic},
    {CWT_LTProp, CWT_ManagLT},
    {CWT_DeleteLT, CWT_ManagLT},
    {CWT_ExportLT, CWT_ManagLT},
    {CWT_NewSystemQuery, CWT_EditSystemQuery},
    {CWT_CompareSystemQueries, CWT_EditSystemQuery},
    {CWT_NewPublication, CWT_Publication},
    {CWT_EditPublication, CWT_Publication},
    {CWT_DeletePublication, CWT_Publication},
    {CWT_YLQPath, CWT_YLQEdit},
    {CWT_YLQNew, CWT_YLQEdit},
    {CWT_YLQDelete, CWT_YLQEdit},
    {CWT_AddSelection, CWT_EditSelection},
    {CWT_DelSelection, CWT_EditSelection},
    {CWT_DuplSelection, CWT_EditSelection},
    {CWT_DBConnectionCreate, CWT_DBConnectionEdit},
    {CWT_DBConnectionDelete, CWT_DBConnectionEdit},
    {CWT_MesDatTypDelete, CWT_MeasurementDataType},
    {CWT_GrainConfigurationImport, CWT_GrainConfiguration},
    {CWT_RebuildRUZA, CWT_RUZA},
    {CWT_GTEditor, CWT_MESEditor},
    {CWT_DeleteLTs, CWT_ManagLT},
    {CWT_DeleteDTs, CWT_MeasurementDataType},
    {CWT_AddSystemDatabaseConfig, CWT_SystemDatabaseConfig},
    {CWT_DeleteConfigFile, CWT_SystemDatabaseConfig},
    {CWT_ImortSystemDatabaseConfigs, CWT_SystemDatabaseConfig},
    {CWT_ProjectAddObj, CWT_DatabaseAddObjects},
}};

// Null until SetQuarvoMethodImages is called. The object is not owned here.
const IQuarvoMethodImages* gMethodImages = nullptr;

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const TRestrictableMethod> QuarvoRestrictableMethods()
{
    return kRestrictable;
}

// Returns null for an ID without a row. Aliases are not resolved here. The result points into the
// constant table and must not be freed.
const TRestrictableMethod* FindRestrictableMethod(qint32 MethodID)
{
    for (const TRestrictableMethod& m : kRestrictable)
        if (m.Method == MethodID) return &m;
    return nullptr;
}

std::span<const TMethodAlias> QuarvoMethodAliases()
{
    return kAliases;
}

// An ID without an alias is returned unchanged, so the result alone does not say whether the
// method can be restricted. Only one step is taken: CWT_ProjectAddObjF gives CWT_ProjectAddObj,
// although that one has an alias to CWT_DatabaseAddObjects.
qint32 RestrictionMethodOf(qint32 MethodID)
{
    for (const TMethodAlias& a : kAliases)
        if (a.Method == MethodID) return a.RestrictedBy;
    return MethodID;
}

// Replaces the earlier pointer without deleting it; null clears it. The caller keeps the object
// alive as long as it is set.
void SetQuarvoMethodImages(const IQuarvoMethodImages* Images)
{
    gMethodImages = Images;
}

// Callers have to expect null, as nothing is installed at program start.
const IQuarvoMethodImages* QuarvoMethodImages()
{
    return gMethodImages;
}
