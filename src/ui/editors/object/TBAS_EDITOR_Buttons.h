// The tool buttons of the object data editor as data: one row per button
// (tag, name, toolbar, glyph), and the rules of its hint, visibility and
// enabled state over a plain state the window computes once per status pass,
// so that the rules are tested without widgets.
#pragma once

#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QList>
#include <QString>

#include <array>
#include <span>

// The kinds of node the editor accepts.
enum TValidYOMClass : quint8 {
    validgc_NoValidClass = 0,
    validgc_SingleObject = 1,
    validgc_ObjectQuery = 2,
};

// The toolbars: main (top), record (right), well, layer and pumping-test (top).
enum TBasToolbar : quint8 { btb_Main, btb_Edit, btb_Well, btb_Layer, btb_Pumping };

// The tags of the tool buttons (the names are the buttons' without "TB_"):
// the number is the button's command, what the window's commands, rules and
// hints switch on.
namespace BasTag {
enum TTag : qint32 {
    Layout = 101,
    Edit = 102,
    Save = 103,
    Undo = 104,
    Cut = 107,
    Copy = 108,
    Paste = 110,
    SelectTable = 116,
    SelectInputMask = 117,
    FullTextEditor = 118,
    StammDef = 119,
    NavigatePrev = 120,
    NavigateNext = 121,
    InsertRecord = 122,
    DuplicateRecord = 123,
    DeleteRecord = 124,
    CheckSyntax = 125,
    PrevGraph = 126,
    EditorGWSingle = 127,
    PrevSEP3 = 128,
    NewLoc = 135,
    NavigateFirst = 141,
    NavigateLast = 142,
    SVQuery = 143,
    ShortCuts = 144,
    Docs = 145,
    Help = 146,
    EditorGenData = 151,
    EditorOne2N = 152,
    EditorPumpingtest = 153,
    EditorObjectLink = 154,
    EditorLayer = 155,
    EditorSample = 156,
    EditorWell = 157,
    EditorDataSeq = 158,
    EditorDynMesData = 159,
    ASBStm = 160,
    ASBBl = 161,
    ASBSp = 162,
    ASBVf = 163,
    ASBRo = 164,
    ASBFi = 165,
    ASBSe = 166,
    ASBGet = 167,
    SVZTIT = 169,
    SVZDAT = 170,
    SVZMain = 171,
    SVZSub = 172,
    HNMTIT = 173,
    HNMSUB = 174,
    ZIRVCopyLayers = 179,
    SelectStyleSheet = 181,
    Export = 185,
    InputLanguage = 187,
    JumpToObject = 188,
    PrevMap = 189,
    NewBarCodeRecord = 190,
    CreateGroup = 191,
    EditorGenDataGrid = 192,
    CoordCalculator = 193,
};
}  // namespace BasTag

struct TBasButton {
    qint32 Tag;
    const char* Name;
    TBasToolbar Toolbar;
    qint32 Glyph;
    // A separator follows the button.
    bool SeparatorAfter;
    // 1 the pages (exclusive), 2 edit or main/sub layers, 5 title/layer data,
    // 6 pumping tests, 7 the well details; 0 a plain button.
    quint8 Group;
};

// The buttons in toolbar order (main, record, well, layer, pumping tests).
std::span<const TBasButton> BasEditorButtons();
const TBasButton* FindBasButton(qint32 Tag);
// The page a page button selects; NoEditor for another tag.
TObjectEditorType BasPageOfTag(qint32 Tag);
// The well detail table type of tags 160 to 166; -1 for any other tag.
int BasWellTableTypeOfTag(qint32 Tag);
qint32 BasTagOfPage(TObjectEditorType Page);

// What the rules look at, computed by the window once per pass. Every
// condition of the rules is false without a database.
struct TBasEditorState {
    bool HasDatabase = false;
    TValidYOMClass NodeKind = validgc_NoValidClass;
    TObjectEditorType Page = GenData_Editor;  // the current page
    bool PageShown = false;                   // the page's editor exists
    bool DefaultEntry = false;                // default general data are being entered
    bool InEditMode = false;
    bool ObjectLoaded = false;
    bool ObjectReadOnly = false;
    bool Editable = true;  // the current page's structure is editable (option bit 4 clear)
    bool OverviewFocusedObject = false;
    QString FocusedObjectName;
    QString One2NHint;                   // the object type's own hint of its 1:n page
    std::array<bool, 12> PageAllowed{};  // by TObjectEditorType
    bool SEP3Type = false;               // the built-in type of SEP 3 layer descriptions
    bool GeneralDataIsClass = false;
    bool HasMaskEditor = false;
    bool HasObjectGrid = false;
    bool HasOverviewGrid = false;
    bool HasClassEditor = false;
    bool HasTextEditor = false;
    // The mask editor's answers.
    bool MaskCanFirst = false, MaskCanPrev = false, MaskCanNext = false, MaskCanLast = false;
    bool MaskCanAdd = false, MaskCanDuplicate = false, MaskCanDelete = false;
    bool MaskOffersSubLayers = false;
    // The current grid's answers.
    bool GridInEditMode = false, GridCanAdd = false, GridCanDelete = false;
    // Layers.
    quint8 LayerEditKind = 1;  // 0 full text, 1 mask, 2 grid, 3 class data
    bool VersionsShown = false;
    bool HasLayerVersions = false;
    bool HasLayerTitleStructure = false;  // a structure of type 18
    bool HasLayerDataStructure = false;   // of type 19
    bool HasLayerTable = false;           // of type 2 or 19
    bool LayerHasComponents = false;
    bool SVZTitleDown = true;
    QString LayerTable;
    int LayerTableCount = 0;  // structures of types 2 and 19
    int One2NTableCount = 0;  // of type 16
    // Wells.
    qint32 WellDetailKind = 4;
    bool WellsHaveVersions = false;
    QList<int> WellTableTypes;  // the table types of the object type's well tables
    // Pumping tests.
    bool HNMTitleDown = true;
    // Documents, new objects, the graphic editor.
    bool HasDocumentTables = false;
    bool DocumentsAllowed = false;
    bool NewObjectAllowed = false;
    bool GraphicEditorHidden = false;
    // Further switches of the record toolbar.
    bool UsesSEP3Dictionary = false;
    bool LegacyLayerQueryType = false;
    bool StyleSheetRule = false;
    bool CodeScanOffered = false;
    bool GeotechResultObject = false;
    bool CoordinateSystemKnown = false;
};

// The state's derived conditions.
bool BasShown(const TBasEditorState& S);
bool BasEditing(const TBasEditorState& S);
bool BasObjectShown(const TBasEditorState& S);
bool BasObjectEditing(const TBasEditorState& S);
bool BasObjectReachable(const TBasEditorState& S);

// SetControlVisibility's rule of the button.
bool BasButtonVisible(qint32 Tag, const TBasEditorState& S);
// GetControlStatus: the enabled rule; any other tag false.
bool BasButtonEnabled(qint32 Tag, const TBasEditorState& S);
// SetButtonHints' text of the button.
QString BasButtonHint(qint32 Tag, const TBasEditorState& S);
// Whether the toolbar shows (the main and record toolbars always).
bool BasToolbarVisible(TBasToolbar Toolbar, const TBasEditorState& S);
// The well detail kind made valid: 3, 4, 5, 6, 7, 8 or 15 stay, any other
// becomes 3 with well versions, else 4.
qint32 BasNormalWellDetailKind(qint32 Kind, bool WellsHaveVersions);
// The layer edit kind: 3 class data, 2 the table "ORTKERN" (any case), 1
// the mask, 0 the full text.
quint8 BasLayerEditKind(bool ClassData, const QString& LayerTable, bool TextEdit);
