/*
 * Works out from a tag and a const TBasEditorState whether an object editor's toolbar button is
 * visible, whether it is enabled and which hint text it shows. The three answers are computed
 * separately, so a visible button can still be disabled, and a change for one tag may have to be
 * made in several switches. Constant tables supply the buttons and pair the page buttons with
 * their editor pages. The functions keep no state between calls and need no call order, but an
 * answer holds only for the state passed in, so it has to be asked for again once that state
 * changes.
 */
#include "ui/editors/object/TBAS_EDITOR_Buttons.h"

#include "core/TY_Resources.h"

namespace {

// A row alone does not make a button usable. With no case of its own in BasButtonVisible a tag
// found here counts as visible, while BasButtonEnabled answers false for a tag it does not know. A
// new button therefore needs an enabling rule, and a hint case if it is to have a text.
constexpr TBasButton BasButtons[] = {
    // Main toolbar.
    {BasTag::Edit, "TB_Edit", btb_Main, 56, false, 2},
    {BasTag::Save, "TB_Save", btb_Main, 43, false, 0},
    {BasTag::Undo, "TB_Undo", btb_Main, 57, true, 0},
    {BasTag::NewLoc, "TB_NewLoc", btb_Main, 62, false, 0},
    {BasTag::JumpToObject, "TB_JumpToObject", btb_Main, 50, false, 0},
    {BasTag::CreateGroup, "TB_CreateGroup", btb_Main, 123, true, 0},
    {BasTag::Cut, "TB_Cut", btb_Main, 58, false, 0},
    {BasTag::Copy, "TB_Copy", btb_Main, 59, false, 0},
    {BasTag::Paste, "TB_Paste", btb_Main, 60, false, 0},
    {BasTag::InputLanguage, "TB_InputLanguage", btb_Main, 163, false, 0},
    {BasTag::ShortCuts, "TB_ShortCuts", btb_Main, 61, false, 0},
    {BasTag::Help, "TB_Help", btb_Main, 20, true, 0},
    {BasTag::Export, "TB_Export", btb_Main, 182, false, 0},
    {BasTag::Layout, "TB_Layout", btb_Main, 7, false, 0},
    {BasTag::Docs, "TB_Docs", btb_Main, 63, true, 0},
    {BasTag::EditorGenDataGrid, "TB_EditorGenDataGrid", btb_Main, 85, false, 1},
    {BasTag::EditorGenData, "TB_EditorGenData", btb_Main, 89, false, 1},
    {BasTag::EditorLayer, "TB_EditorLayer", btb_Main, 78, false, 1},
    {BasTag::EditorSample, "TB_EditorSample", btb_Main, 81, false, 1},
    {BasTag::EditorWell, "TB_EditorWell", btb_Main, 79, false, 1},
    {BasTag::EditorDataSeq, "TB_EditorDataSeq", btb_Main, 88, false, 1},
    {BasTag::EditorDynMesData, "TB_EditorDynMesData", btb_Main, 85, false, 1},
    {BasTag::EditorGWSingle, "TB_EditorGWSingle", btb_Main, 80, false, 1},
    {BasTag::EditorOne2N, "TB_EditorOne2N", btb_Main, 94, false, 1},
    {BasTag::EditorPumpingtest, "TB_EditorPumpingtest", btb_Main, 95, false, 1},
    {BasTag::EditorObjectLink, "TB_EditorObjectLink", btb_Main, 96, false, 1},
    // Record toolbar.
    {BasTag::SelectTable, "TB_SelectTable", btb_Edit, 85, false, 0},
    {BasTag::ZIRVCopyLayers, "TB_ZIRVCopyLayers", btb_Edit, 60, false, 0},
    {BasTag::SelectInputMask, "TB_SelectInputMask", btb_Edit, 97, false, 0},
    {BasTag::CoordCalculator, "TB_CoordCalculator", btb_Edit, 44, false, 0},
    {BasTag::FullTextEditor, "TB_FullTextEditor", btb_Edit, 115, false, 0},
    {BasTag::StammDef, "TB_StammDef", btb_Edit, 98, false, 0},
    {BasTag::NavigateFirst, "TB_NavigateFirst", btb_Edit, 53, false, 0},
    {BasTag::NavigatePrev, "TB_NavigatePrev", btb_Edit, 10, false, 0},
    {BasTag::NavigateNext, "TB_NavigateNext", btb_Edit, 11, false, 0},
    {BasTag::NavigateLast, "TB_NavigateLast", btb_Edit, 54, false, 0},
    {BasTag::InsertRecord, "TB_InsertRecord", btb_Edit, 33, false, 0},
    {BasTag::NewBarCodeRecord, "TB_NewBarCodeRecord", btb_Edit, 223, false, 0},
    {BasTag::DuplicateRecord, "TB_DuplicateRecord", btb_Edit, 18, false, 0},
    {BasTag::DeleteRecord, "TB_DeleteRecord", btb_Edit, 52, false, 0},
    {BasTag::CheckSyntax, "TB_CheckSyntax", btb_Edit, 51, false, 0},
    {BasTag::PrevGraph, "TB_PrevGraph", btb_Edit, 55, false, 0},
    {BasTag::PrevSEP3, "TB_PrevSEP3", btb_Edit, 99, false, 0},
    {BasTag::SVQuery, "TB_SVQuery", btb_Edit, 101, false, 0},
    {BasTag::SelectStyleSheet, "TB_SelectStyleSheet", btb_Edit, 163, false, 0},
    {BasTag::PrevMap, "TB_PrevMap", btb_Edit, 222, false, 0},
    // Well toolbar (the place of TB_ASBStm and TB_ASBGet follows the versions).
    {BasTag::ASBStm, "TB_ASBStm", btb_Well, 103, false, 7},
    {BasTag::ASBBl, "TB_ASBBl", btb_Well, 116, false, 7},
    {BasTag::ASBSp, "TB_ASBSp", btb_Well, 117, false, 7},
    {BasTag::ASBVf, "TB_ASBVf", btb_Well, 118, false, 7},
    {BasTag::ASBRo, "TB_ASBRo", btb_Well, 119, false, 7},
    {BasTag::ASBFi, "TB_ASBFi", btb_Well, 120, false, 7},
    {BasTag::ASBSe, "TB_ASBSe", btb_Well, 121, false, 7},
    {BasTag::ASBGet, "TB_ASBGet", btb_Well, 122, false, 0},
    // Layer toolbar.
    {BasTag::SVZTIT, "TB_SVZTIT", btb_Layer, 102, false, 5},
    {BasTag::SVZDAT, "TB_SVZDAT", btb_Layer, 78, false, 5},
    {BasTag::SVZMain, "TB_SVZMain", btb_Layer, 124, false, 2},
    {BasTag::SVZSub, "TB_SVZSub", btb_Layer, 125, false, 2},
    // Pumping-test toolbar.
    {BasTag::HNMTIT, "TB_HNMTIT", btb_Pumping, 104, false, 6},
    {BasTag::HNMSUB, "TB_HNMSUB", btb_Pumping, 126, false, 6},
};

// Read in both directions, by BasPageOfTag and BasTagOfPage, so each tag and each page may occur
// only once; of two equal entries the later would never be found. A tag listed here is handled by
// the page rules before the switches in BasButtonVisible and BasButtonEnabled are reached, so a
// case for it there would have no effect.
constexpr std::pair<qint32, TObjectEditorType> BasPageTags[] = {
    {BasTag::EditorGenDataGrid, GenDataGrid_Editor},
    {BasTag::EditorGenData, GenData_Editor},
    {BasTag::EditorLayer, Layer_Editor},
    {BasTag::EditorSample, Sample_Editor},
    {BasTag::EditorWell, Well_Editor},
    {BasTag::EditorDataSeq, DataSeq_Editor},
    {BasTag::EditorPumpingtest, Pumpingtest_Editor},
    {BasTag::EditorOne2N, One2N_Editor},
    {BasTag::EditorObjectLink, ObjectLink_Editor},
    {BasTag::EditorDynMesData, DynMesData_Editor},
    {BasTag::EditorGWSingle, GWSingle_Editor},
};

bool WellKindHasRecords(const TBasEditorState& S)
{
    return S.WellDetailKind == 3 || S.WellDetailKind == 8;
}

// The overview page and the object pages have separate grid flags; only the one belonging to the
// current page counts. An object grid that exists while GenDataGrid_Editor is the page does not
// enable the grid buttons.
bool HasCurrentGrid(const TBasEditorState& S)
{
    return S.Page == GenDataGrid_Editor ? S.HasOverviewGrid : S.HasObjectGrid;
}

// Edit kinds 0 and 3 have no record navigation unless the versions are shown, which allows it
// whatever the kind.
bool LayerNavigates(const TBasEditorState& S)
{
    return S.VersionsShown || S.LayerEditKind == 1 || S.LayerEditKind == 2;
}

// Decides visibility only; whether a move is possible at the moment is settled in
// BasButtonEnabled. A page without a case, such as GenData_Editor or NoEditor, has no navigation.
bool NavigationRule(const TBasEditorState& S)
{
    switch (S.Page) {
    case GenDataGrid_Editor: return S.HasOverviewGrid;
    case Layer_Editor: return LayerNavigates(S);
    case Sample_Editor:
    case DataSeq_Editor:
    case Pumpingtest_Editor:
    case One2N_Editor:
    case ObjectLink_Editor:
    case GWSingle_Editor: return true;
    case Well_Editor: return WellKindHasRecords(S);
    default: return false;
    }
}

// Follows the navigation rule except on the pages named here. On the well page the two differ:
// detail kind 8 without an object grid shows the navigation buttons but not insert, while kind 4
// with an object grid shows insert but no navigation. The delete button uses this rule too.
bool InsertRule(const TBasEditorState& S)
{
    switch (S.Page) {
    case Well_Editor: return S.WellDetailKind == 3 || S.HasObjectGrid;
    case GenData_Editor:
    case DynMesData_Editor:
    case NoEditor: return false;
    default: return NavigationRule(S);
    }
}

// Narrower than InsertRule: DataSeq_Editor, Pumpingtest_Editor and ObjectLink_Editor offer insert
// but no duplicate. On the listed pages duplicate appears exactly when insert does.
bool DuplicateRule(const TBasEditorState& S)
{
    switch (S.Page) {
    case Layer_Editor:
    case Sample_Editor:
    case One2N_Editor:
    case GWSingle_Editor:
    case Well_Editor:
    case GenDataGrid_Editor: return InsertRule(S);
    default: return false;
    }
}

// The versioned twin of a well table type (3 to 8: 26 to 31, 15: 32).
int WellTwin(int TableType)
{
    // Type 15 needs its own branch because the offset of 23 holds only for 3 to 8: 3 gives 26 and
    // 8 gives 31, but 15 would give 38 instead of 32.
    return TableType == 15 ? 32 : TableType + 23;
}

QString Res(quint32 ID)
{
    return GetResString(ID);
}

}  // namespace

// The mapping is written out because it is not a plain offset: 162 stands for type 15, and 165 and
// 166 give 8 and 7 in reversed order. A result of -1 means the tag belongs to no well table, which
// callers test with a comparison against 0.
int BasWellTableTypeOfTag(qint32 Tag)
{
    switch (Tag) {
    case 160: return 3;
    case 161: return 4;
    case 162: return 15;
    case 163: return 5;
    case 164: return 6;
    case 165: return 8;
    case 166: return 7;
    default: return -1;
    }
}

// The span refers to the constant table, so it stays valid for the whole run and the caller has
// nothing to free.
std::span<const TBasButton> BasEditorButtons()
{
    return BasButtons;
}

// Returns a pointer into the constant table, which the caller must not delete, or nullptr for an
// unknown tag. BasButtonVisible relies on that nullptr to hide tags that have no row.
const TBasButton* FindBasButton(qint32 Tag)
{
    for (const TBasButton& b : BasButtons)
        if (b.Tag == Tag) return &b;
    return nullptr;
}

TObjectEditorType BasPageOfTag(qint32 Tag)
{
    for (const auto& [tag, page] : BasPageTags)
        if (tag == Tag) return page;
    return NoEditor;
}

// NoEditor has no entry in the table, so it yields 0, as does any other page without a button.
qint32 BasTagOfPage(TObjectEditorType Page)
{
    for (const auto& [tag, page] : BasPageTags)
        if (page == Page) return tag;
    return 0;
}

// Base condition for most enabling rules. Entering default data makes it false even though a page
// is on screen, so a button that must work during default entry has to test PageShown directly.
bool BasShown(const TBasEditorState& S)
{
    return S.HasDatabase && S.PageShown && !S.DefaultEntry;
}

bool BasEditing(const TBasEditorState& S)
{
    return BasShown(S) && S.InEditMode;
}

bool BasObjectShown(const TBasEditorState& S)
{
    return BasShown(S) && S.Page != GenDataGrid_Editor;
}

bool BasObjectEditing(const TBasEditorState& S)
{
    return BasEditing(S) && S.Page != GenDataGrid_Editor;
}

// Besides a shown object page, this accepts the overview page when an object has the focus there,
// so the page buttons can lead from the overview to that object. The second branch does not ask
// for PageShown or for the end of default entry.
bool BasObjectReachable(const TBasEditorState& S)
{
    return BasObjectShown(S) || (S.HasDatabase && S.Page == GenDataGrid_Editor && S.OverviewFocusedObject);
}

bool BasToolbarVisible(TBasToolbar Toolbar, const TBasEditorState& S)
{
    switch (Toolbar) {
    case btb_Well: return S.PageShown && S.Page == Well_Editor;
    case btb_Layer:
        // Edit kinds 2 and 3 never show this toolbar. Kind 0 needs layer versions, whereas kind 1
        // is also satisfied by components: without versions but with components, kind 1 shows the
        // toolbar and kind 0 hides it.
        return S.PageShown && S.Page == Layer_Editor && (S.LayerEditKind == 1 || S.LayerEditKind == 0) &&
               (S.HasLayerVersions || (S.LayerHasComponents && S.LayerEditKind == 1));
    case btb_Pumping: return S.PageShown && S.Page == Pumpingtest_Editor;
    // Toolbars without a case, such as btb_Main and btb_Edit, stay visible even when no page is
    // shown; their buttons are then governed one by one.
    default: return true;
    }
}

bool BasButtonVisible(qint32 Tag, const TBasEditorState& S)
{
    // Page buttons are settled first and always return here. The overview button depends on the
    // node being an object query, the general data button is always there, and the others follow
    // PageAllowed, which is indexed by the page value.
    if (const TObjectEditorType page = BasPageOfTag(Tag); page != NoEditor) {
        if (page == GenDataGrid_Editor) return S.NodeKind == validgc_ObjectQuery;
        if (page == GenData_Editor) return true;
        return S.PageAllowed[page];
    }
    // A well button appears when either the plain table type or its versioned twin is present. Tag
    // 162, for example, gives type 15 and is shown if the set contains 15 or 32.
    if (const int type = BasWellTableTypeOfTag(Tag); type > 0)
        return S.WellTableTypes.contains(type) || S.WellTableTypes.contains(WellTwin(type));
    const bool layerPage = S.Page == Layer_Editor;
    switch (Tag) {
    case 135: return S.NodeKind == validgc_SingleObject;
    case 188:
    case 191: return S.NodeKind == validgc_ObjectQuery;
    case 107:
    case 108:
    case 110:
    case 118: return false;
    case 145: return S.HasDocumentTables;
    case 116:
        // A choice of table makes sense only with at least two tables, so a single one hides the
        // button. BasButtonEnabled then needs no further test for this tag beyond the database.
        if (S.PageShown && layerPage) return S.LayerTableCount > 1;
        if (S.PageShown && S.Page == One2N_Editor) return S.One2NTableCount > 1;
        return false;
    case 179:
        return S.PageShown && layerPage &&
               S.LayerTable.compare(QLatin1String("KAVULAB"), Qt::CaseInsensitive) == 0;
    // Visibility and enabling differ by page for this tag: on the pumping-test page the button is
    // always visible but enabled only while HNMTitleDown is set, and on the general data page it
    // is hidden for class data.
    case 117:
        switch (S.Page) {
        case GenDataGrid_Editor:
        case Pumpingtest_Editor: return true;
        case GenData_Editor: return !S.GeneralDataIsClass;
        case Layer_Editor: return S.LayerEditKind == 1 || S.LayerEditKind == 0;
        case Well_Editor: return WellKindHasRecords(S);
        default: return false;
        }
    case 193: return S.ObjectLoaded;
    case 119: return S.Page == GenData_Editor && S.ObjectLoaded && !S.GeneralDataIsClass;
    case 141:
    case 120:
    case 121:
    case 142: return NavigationRule(S);
    case 122:
    case 124: return InsertRule(S);
    case 123: return DuplicateRule(S);
    case 190: return (S.HasMaskEditor || HasCurrentGrid(S)) && S.CodeScanOffered;
    case 126: return layerPage && !S.VersionsShown;
    case 128: return S.UsesSEP3Dictionary;
    case 143: return layerPage && !S.VersionsShown && S.LegacyLayerQueryType;
    case 181: return layerPage && S.LayerEditKind == 3 && S.StyleSheetRule;
    case 189: return S.Page == GenData_Editor && S.PageShown;
    case 167: return !S.WellsHaveVersions;
    case 169: return S.HasLayerTitleStructure;
    case 170: return S.HasLayerDataStructure;
    case 171:
    case 172: return S.LayerHasComponents && S.LayerEditKind == 1 && S.HasLayerTable;
    // A tag without a rule above is visible if it has a row in the button table; an unknown tag is
    // hidden.
    default: return FindBasButton(Tag) != nullptr;
    }
}

bool BasButtonEnabled(qint32 Tag, const TBasEditorState& S)
{
    // Without a database nothing is enabled, so the cases below that return true outright still
    // depend on one.
    if (!S.HasDatabase) return false;
    // The overview button must be tested before the general page rule, since it leads away from an
    // object and so needs no reachable one, only a query node.
    if (BasPageOfTag(Tag) == GenDataGrid_Editor) return S.NodeKind == validgc_ObjectQuery;
    if (BasPageOfTag(Tag) != NoEditor) return BasObjectReachable(S);
    const bool shown = BasShown(S);
    const bool editing = BasEditing(S);
    const bool objectShown = BasObjectShown(S);
    const bool objectEditing = BasObjectEditing(S);
    const bool overview = S.Page == GenDataGrid_Editor;
    const bool layerPage = S.Page == Layer_Editor;
    switch (Tag) {
    // On the overview page the read-only and editable flags of the object play no part; on an
    // object page both must permit editing.
    case 102: return (shown && overview) || (shown && !S.ObjectReadOnly && S.Editable);
    case 103:
    case 104: return editing && S.Editable;
    case 135: return S.NewObjectAllowed && objectShown;
    case 188: return shown && overview && S.OverviewFocusedObject;
    case 191: return shown && overview;
    case 107:
    case 108:
    case 110: return S.PageShown && S.InEditMode && S.Editable;
    case 187:
    case 146:
    case 116: return true;
    case 144: return shown;
    case 185: return HasCurrentGrid(S);
    case 101: return shown && !S.GraphicEditorHidden;
    case 145: return S.DocumentsAllowed && BasObjectReachable(S);
    case 179: return objectShown && S.InEditMode;
    case 117:
        switch (S.Page) {
        case GenDataGrid_Editor:
        case GenData_Editor:
        case Layer_Editor: return true;
        case Well_Editor: return WellKindHasRecords(S);
        case Pumpingtest_Editor: return S.HNMTitleDown;
        default: return false;
        }
    case 193: return objectShown && S.InEditMode && S.Editable && S.CoordinateSystemKnown;
    case 118: return layerPage && objectShown;
    // The shown and editing flags are both false during default entry, because BasShown excludes
    // it, so this case reads PageShown and InEditMode directly.
    case 119:
        // Also while the default general data are entered: the same button ends it.
        return S.Page == GenData_Editor && S.PageShown && S.InEditMode && !S.GeneralDataIsClass && S.Editable;
    // From here to the delete button a mask editor takes precedence over the grid: if there is
    // one, only its own flag counts, even when a grid exists as well. With a grid alone, the four
    // navigation buttons need just its edit mode and do not depend on the row position.
    case 141: return S.HasMaskEditor ? S.MaskCanFirst : (HasCurrentGrid(S) && S.GridInEditMode);
    case 120: return S.HasMaskEditor ? S.MaskCanPrev : (HasCurrentGrid(S) && S.GridInEditMode);
    case 121: return S.HasMaskEditor ? S.MaskCanNext : (HasCurrentGrid(S) && S.GridInEditMode);
    case 142: return S.HasMaskEditor ? S.MaskCanLast : (HasCurrentGrid(S) && S.GridInEditMode);
    case 122: return S.HasMaskEditor ? S.MaskCanAdd : (HasCurrentGrid(S) && S.GridCanAdd);
    case 190:
        return !S.DefaultEntry && (S.HasMaskEditor ? S.MaskCanAdd : (HasCurrentGrid(S) && S.GridCanAdd));
    case 123: return S.HasMaskEditor ? S.MaskCanDuplicate : (HasCurrentGrid(S) && S.GridCanAdd);
    case 124: return S.HasMaskEditor ? S.MaskCanDelete : (HasCurrentGrid(S) && S.GridCanDelete);
    case 125:
        // The overview needs only a shown page in edit mode; on object pages the object must also
        // be editable and must not be a geotechnical result object.
        if (overview) return S.PageShown && S.InEditMode;
        return S.PageShown && S.InEditMode && S.Editable && !S.GeotechResultObject;
    case 126:
    case 143:
    case 189: return objectShown;
    case 128: return objectShown && S.InEditMode;
    case 181: return objectEditing && S.StyleSheetRule;
    case 160:
    case 161:
    case 162:
    case 163:
    case 164:
    case 166: return shown && S.Page == Well_Editor;
    case 167: return objectEditing;
    case 169:
    case 170: return objectShown && layerPage && S.HasLayerVersions;
    case 171:
    case 172:
        // The title and mask conditions apply only where such a thing exists. Without layer
        // versions SVZTitleDown is ignored; with them the buttons are disabled while the title is
        // down. Without a mask editor MaskOffersSubLayers is ignored in the same way.
        return objectShown && layerPage && S.LayerHasComponents && (!S.HasLayerVersions || !S.SVZTitleDown) &&
               (!S.HasMaskEditor || S.MaskOffersSubLayers);
    case 173:
    case 174: return objectShown && S.Page == Pumpingtest_Editor;
    default: return false;
    }
}

QString BasButtonHint(qint32 Tag, const TBasEditorState& S)
{
    const bool layerPage = S.Page == Layer_Editor;
    const bool pumpingTitle = S.Page == Pumpingtest_Editor && S.HNMTitleDown;
    // The navigation hints by context: previous, next, first, last, insert,
    // duplicate, delete.
    auto navigation = [&](int Slot) -> QString {
        static constexpr quint32 versions[] = {2304, 2305, 2665, 2666, 2306, 2741, 2307};
        static constexpr quint32 layers[] = {2156, 2157, 2661, 2662, 2158, 2667, 2144};
        // The 0 in slot 5 marks a missing text and is not a resource number; duplicate then falls
        // through to 2668 in the common list.
        static constexpr quint32 pumping[] = {2769, 2770, 2767, 2768, 2771, 0, 2766};
        static constexpr quint32 other[] = {5622, 5621, 5155, 5156, 5157, 2668, 5623};
        if (layerPage && S.VersionsShown) {
            QString text = Res(versions[Slot]);
            // For this table, insert and duplicate get the text of resource 4456 and a dash in
            // front; the other slots keep the plain version text.
            if ((Slot == 4 || Slot == 5) &&
                S.LayerTable.compare(QLatin1String("S3SCHTIT"), Qt::CaseInsensitive) == 0)
                text = Res(4456) + QStringLiteral(" - ") + text;
            return text;
        }
        if (layerPage) return Res(layers[Slot]);
        if (pumpingTitle && pumping[Slot]) return Res(pumping[Slot]);
        if (Slot == 4 && S.Page == Well_Editor && S.WellsHaveVersions) return Res(4737);
        return Res(other[Slot]);
    };
    switch (Tag) {
    // Default entry is tested before edit mode, so its text wins when both flags are set.
    case 102: return Res(S.DefaultEntry ? 2446 : S.InEditMode ? 2445 : 2138);
    case 103: return Res(2274);
    case 104: return Res(2136);
    case 135: return Res(2318);
    case 188:
        if (S.Page != GenDataGrid_Editor) return QString();
        return GetResStringFmt(3333, {QStringLiteral("'") + S.FocusedObjectName + QStringLiteral("'")});
    case 191: return Res(6099);
    case 107: return Res(1726);
    case 108: return Res(1727);
    case 110: return Res(1728);
    case 187: return Res(1988) + QLatin1Char('\n') + Res(2995);
    case 144: return Res(2947);
    case 146: return Res(3005);
    case 185: return Res(2438);
    case 101: return Res(2234);
    case 145: return Res(2843);
    case 192: return Res(6135);
    case 151: return Res(2142);
    case 155: return Res(S.SEP3Type ? 2656 : 2155);
    case 156: return Res(2165);
    case 157: return Res(2164);
    case 158: return Res(2171);
    case 159: return Res(8875);
    case 127: return Res(1068);
    // A hint supplied with the state replaces the general text, but only for a loaded object and
    // only if it is not empty.
    case 152: return S.ObjectLoaded && !S.One2NHint.isEmpty() ? S.One2NHint : Res(2299);
    case 153: return Res(2762);
    case 154: return Res(2223);
    case 116: return Res(layerPage ? 2139 : 2300);
    case 179: return Res(4148);
    case 117: return Res(2279);
    case 193: return Res(10133);
    case 118: return Res(2233);
    case 119: return Res(S.DefaultEntry ? 2446 : 2210);
    // The slots follow the order of the text arrays and not that of the tags: first and last, tags
    // 141 and 142, take slots 2 and 3, after previous and next.
    case 120: return navigation(0);
    case 121: return navigation(1);
    case 141: return navigation(2);
    case 142: return navigation(3);
    case 122: return navigation(4);
    case 123: return navigation(5);
    case 124: return navigation(6);
    case 190: return Res(4620);
    case 125: return Res(1635);
    case 126: return Res(2657);
    case 128: return Res(4048);
    case 143: return Res(2789);
    case 181: return Res(4672);
    case 189: return Res(10209);
    case 160: return Res(S.WellsHaveVersions ? 2308 : 2598);
    case 161: return Res(2166);
    case 162: return Res(2261);
    case 163: return Res(2167);
    case 164: return Res(2168);
    case 165: return Res(2169);
    case 166: return Res(2170);
    case 167: return Res(3282);
    case 169: return Res(2308);
    case 170: return Res(2155);
    case 171: return Res(S.SEP3Type ? 2659 : 2297);
    case 172: return Res(S.SEP3Type ? 2660 : 2298);
    case 173: return Res(2763);
    case 174: return Res(2764);
    default: return QString();
    }
}

// Keeps the plain well table types 3 to 8 and 15 and replaces everything else by a default. A twin
// type is not mapped back to its plain type: 27 becomes 3 with versions and 4 without. Type 3 is
// accepted even when the wells have no versions.
qint32 BasNormalWellDetailKind(qint32 Kind, bool WellsHaveVersions)
{
    switch (Kind) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15: return Kind;
    default: return WellsHaveVersions ? 3 : 4;
    }
}

// The order of the tests sets the precedence: class data always gives 3, and the table ORTKERN, in
// any letter case, gives 2 even if TextEdit is set. Only for the remaining tables does TextEdit
// choose between 0 and 1. The visibility rules compare LayerEditKind with these same numbers, so
// they must not be renumbered on one side only.
quint8 BasLayerEditKind(bool ClassData, const QString& LayerTable, bool TextEdit)
{
    if (ClassData) return 3;
    if (LayerTable.compare(QLatin1String("ORTKERN"), Qt::CaseInsensitive) == 0) return 2;
    return TextEdit ? 0 : 1;
}
