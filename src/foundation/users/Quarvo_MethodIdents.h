// The method idents: every command of the program has one, the method
// restrictions and rights name them, and the method framework of the main
// window registers and starts methods by them. Also the table of the methods
// a restriction can be set for and the alias pairs through which further
// methods share another's restriction. The values are stored (in
// "MethodRestrictions.set", in plug-in configurations) and never change;
// 62 to 65 are unused.
#pragma once

#include <QtGlobal>
#include <span>

enum TMethodIdent : qint32 {
    CWT_Unknown = 0,
    CWT_ExecutePIFunc = 1,
    CWT_Refresh = 2,
    CWT_OpenDatabase = 3,
    CWT_CloseDatabase = 4,
    CWT_DBPropertys = 5,
    CWT_DatabaseConfig = 6,
    CWT_ProjectCopyAll = 7,
    CWT_MOSNAdd = 8,
    CWT_MOSNIMPEXT = 9,
    CWT_RUZA = 10,
    CWT_DatabaseAddObjects = 11,
    CWT_ObjectTypeUpdatesDB = 12,
    CWT_ProjectOpen = 13,
    CWT_ProjectClose = 14,
    CWT_ProjectCreate = 15,
    CWT_ProjectCreateDIRW = 16,
    CWT_ProjectBuildDIRW = 17,
    CWT_ProjectDeleteDIRW = 18,
    CWT_ProjectDelete = 19,
    CWT_ProjectCopy = 20,
    CWT_ProjectAddObj = 21,
    CWT_ProjectAddObjF = 22,
    CWT_AddLocQuery = 23,
    CWT_FuncAddObjectGroup = 24,
    CWT_DelLocQuery = 25,
    CWT_DelLocGroup = 26,
    CWT_BuildLocQuery = 27,
    CWT_BuildLocGroup = 28,
    CWT_ImportObjectGroup = 29,
    CWT_AddToLocGroup = 30,
    CWT_NewQParams = 31,
    CWT_DuplQG = 32,
    CWT_DuplQGProjekt = 33,
    CWT_RefreshGONames = 34,
    CWT_CalcSyn = 35,
    CWT_Func_CloseQueryNode = 36,
    CWT_VEKT_ImportExtData = 37,
    CWT_VEKT_MoveToArchiv = 38,
    CWT_CreateLoc = 39,
    CWT_CreateLocFunc = 40,
    CWT_DeleteLoc = 41,
    CWT_DeleteAllLocs = 42,
    CWT_DuplicateLocDlg = 43,
    CWT_BASEditor = 44,
    CWT_GeneralDataGrid = 45,
    CWT_GPSLocation = 46,
    CWT_GrfMain = 47,
    CWT_SwitchToGll = 48,
    CWT_StartSchnitt = 49,
    CWT_StartLageplan = 50,
    CWT_ExportSEP = 51,
    CWT_ImportSEP = 52,
    CWT_ImportSondis = 53,
    CWT_ImportGeneralData = 54,
    CWT_SendData = 55,
    CWT_DocumentImport = 56,
    CWT_CreateDatabaseReport = 57,
    CWT_ExportDT = 58,
    CWT_ImportDT = 59,
    CWT_SelectLanguage = 60,
    CWT_SysPass = 61,
    CWT_Shutdown = 66,
    CWT_EditQuarvoClass = 67,
    CWT_EditUGLConfig = 68,
    CWT_mX_SystemConfig = 69,
    CWT_EditDic = 70,
    CWT_ExportDic = 71,
    CWT_ExportAllDictionaries = 72,
    CWT_ExtDicProp = 73,
    CWT_VEKTDict = 74,
    CWT_VEKTMitarb = 75,
    CWT_VEKTAdressen = 76,
    CWT_DeleteDictionary = 77,
    CWT_DRIL_Edit = 78,
    CWT_DRIL_EditSingle = 79,
    CWT_ManagLT = 80,
    CWT_LTProp = 81,
    CWT_DeleteLT = 82,
    CWT_ExportLT = 83,
    CWT_ObjectTypeUnits = 84,
    CWT_DataSequenceTypes = 85,
    CWT_EditSgn = 86,
    CWT_ImportSig = 87,
    CWT_ExportCGMSymbols = 88,
    CWT_NewSystemQuery = 89,
    CWT_EditSystemQuery = 90,
    CWT_CompareSystemQueries = 91,
    CWT_NewPublication = 92,
    CWT_EditPublication = 93,
    CWT_DeletePublication = 94,
    CWT_Publication = 95,
    CWT_YLQEdit = 96,
    CWT_YLQManager = 97,
    CWT_YLQPath = 98,
    CWT_YLQNew = 99,
    CWT_YLQDelete = 100,
    CWT_ADCManager = 101,
    CWT_ADCPreview = 102,
    CWT_ADCStartMethod = 103,
    CWT_ADCRTF = 104,
    CWT_FuncADCShowPDF = 105,
    CWT_FuncADCShowADCL = 106,
    CWT_StartADCManager = 107,
    CWT_ADCPrintGraphics = 108,
    CWT_ADCCamera = 109,
    CWT_QuarvoHelpMaker = 110,
    CWT_OnlineUpdate = 111,
    CWT_MESEditor = 112,
    CWT_MesDB_DTM = 113,
    CWT_EditSelection = 114,
    CWT_AddSelection = 115,
    CWT_DelSelection = 116,
    CWT_DuplSelection = 117,
    CWT_SurferIso = 118,
    CWT_MoveMP = 119,
    CWT_DBConnectionCreate = 120,
    CWT_DBConnectionEdit = 121,
    CWT_DBConnectionDelete = 122,
    CWT_SEP3Dict = 123,
    CWT_ImportQueries = 124,
    CWT_ProjectConvert = 125,
    CWT_MesDatTypDelete = 126,
    CWT_MeasurementDataType = 127,
    CWT_MesAutoImport = 128,
    CWT_MesvalExtension = 129,
    CWT_XMLConfig = 130,
    CWT_SHP_Export = 131,
    CWT_GrainConfiguration = 132,
    CWT_GrainConfigurationImport = 133,
    CWT_SampleMixer = 134,
    CWT_TIMRO_ImportExtData = 135,
    CWT_XR_ImportToArchive = 136,
    CWT_RebuildRUZA = 137,
    CWT_SystemConfig = 138,
    CWT_QuarvoUsersConfig = 139,
    CWT_SendSysData = 140,
    CWT_TIMRO_Sep3Convert = 141,
    CWT_MorvelConfig = 142,
    CWT_Sep3ConvertConfig = 143,
    CWT_SurferISOLine = 144,
    CWT_OvrelImportWst = 145,
    CWT_ObjConvertConfig = 146,
    CWT_SurferExport = 147,
    CWT_GTEditor = 148,
    CWT_WASK_Geothermie = 149,
    CWT_DatabaseTestYDO = 150,
    CWT_QuarvoMethodTemplate = 151,
    CWT_QuarvoMethodTemplateNoModal = 152,
    CWT_CheckImportValues = 153,
    CWT_ImportMeasurementData = 154,
    CWT_PaperSizes = 155,
    CWT_ModelViever = 156,
    CWT_RebuildModelViewer = 157,
    CWT_ObjectCompare = 158,
    CWT_CompareQuarvoObjects = 159,
    CWT_CompareDataTypesSys = 160,
    CWT_UnitSystemsConfig = 161,
    CWT_WebMap = 162,
    CWT_DeleteLTs = 163,
    CWT_DeleteDTs = 164,
    CWT_KEBZ_UpdateArchive = 165,
    CWT_MapsManager = 166,
    CWT_OnlineObjectTypeUpdateForce = 167,
    CWT_PrepareMobileSystem = 168,
    CWT_ObjectCalculateFormulas = 169,
    CWT_RUZAMapOptimize = 170,
    CWT_PluginConfig = 171,
    CWT_ExecuteNETPlugin = 172,
    CWT_DatabaseActions = 173,
    CWT_SystemDatabaseConfig = 174,
    CWT_AddSystemDatabaseConfig = 175,
    CWT_ImortSystemDatabaseConfigs = 176,
    CWT_DeleteConfigFile = 177,
    CWT_MethodRestrictionConfig = 178,
    CWT_ExecuteWPFPlugin = 179,
    CWT_ExecuteExePlugin = 180,
    CWT_ProjectCreateNew = 181,
};

// How a method is shown: embedded in the main window's method area and
// following the selected node, embedded and bound to the node it was started
// on, as a modal dialog, or run at once without a window.
enum TMethodShowType : quint8 { CWS_Unknown, CWS_NoModal, CWS_NoModalObj, CWS_Modal, CWS_Function };
// The tree whose selected node a method gets: the active page's, the
// database tree or the system tree.
enum TY3MethodTree : quint8 { MTT_Act, MTT_DB, MTT_SYS };
// Whether a dialog's position and size are remembered (embedded windows with
// MPS_All fill the method area).
enum TMethodPosSaveType : quint8 { MPS_None, MPS_All };
// Offered in the method list, or in the tree's popup menu only.
enum TMethodCallType : quint8 { MCT_Icon, MCT_Popup };

// A method a restriction can be set for, with the message that names it.
struct TRestrictableMethod {
    TMethodIdent Method;
    quint16 NameResID;
};
// The 74 restrictable methods in their fixed order: "MethodRestrictions.set"
// gets a restriction for each of them in this order.
std::span<const TRestrictableMethod> QuarvoRestrictableMethods();
// The entry of a restrictable method, or null.
const TRestrictableMethod* FindRestrictableMethod(qint32 MethodID);

// A method governed by the restriction of another.
struct TMethodAlias {
    TMethodIdent Method;
    TMethodIdent RestrictedBy;
};
// The 34 alias pairs, searched in this order.
std::span<const TMethodAlias> QuarvoMethodAliases();
// The method whose restriction governs MethodID: the right side of the first
// pair whose left side is MethodID, else MethodID itself. One step only: the
// result is not looked up again.
qint32 RestrictionMethodOf(qint32 MethodID);

// The method registration of the main window as the restrictions see it.
// The framework installs it once it has registered its methods; without it
// every method counts as not registered.
class IQuarvoMethodImages {
public:
    virtual ~IQuarvoMethodImages() = default;
    // The image of the method in its registration and its popup image; -1
    // for a method that is not registered.
    virtual qint32 MethodImageIndex(qint32 MethodID) const = 0;
    virtual qint32 MethodPopupImageIndex(qint32 MethodID) const = 0;
};
// Non-owning; null uninstalls.
void SetQuarvoMethodImages(const IQuarvoMethodImages* Images);
const IQuarvoMethodImages* QuarvoMethodImages();
