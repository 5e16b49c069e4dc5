// Small types that the collection operations, the tree and list bridges, the
// comparison and the validity check of TY_Quarvo share with their callers.
// Kept apart from TY_Quarvo.h so that the header stays readable; it includes
// only light Qt headers.
#pragma once

#include "core/TY_Object.h"

#include <QFlags>
#include <QList>
#include <QPoint>
#include <QString>

struct TY_ClassInfo;
class TY_Quarvo;
class TTY_ValidInfo;
template <class T>
class TQuarvoObjectCollectionBase;

// ---- Collection options ---------------------------------------------------------

// Sets are bit sets with bit i for the member of ordinal i, in declared order.
enum TCollectionFrameOption : quint32 {
    tcfb_allbuttons = 1u << 0,
    tcfb_onlymovedeletebuttons = 1u << 1,
    tcfb_hidebuttons = 1u << 2,
    tcfb_hideworkbutton = 1u << 3,
    tcfb_selectnewclass = 1u << 4,
    tcfb_addnewclassinstance = 1u << 5,
    tcfb_SpecialButtonSet = 1u << 6,
    tcfb_DisableMultiSelect = 1u << 7,
    tcfb_HideNameInput = 1u << 8,
    tcfb_AddNewClassesUserDialog = 1u << 9,
    tcfb_SearchPanel = 1u << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameOptions, TCollectionFrameOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameOptions)

enum TCollectionFrameButton : quint32 {
    tcfbtn_Add = 1u << 0,
    tcfbtn_Insert = 1u << 1,
    tcfbtn_Duplicate = 1u << 2,
    tcfbtn_Delete = 1u << 3,
    tcfbtn_Up = 1u << 4,
    tcfbtn_Down = 1u << 5,
    tcfbtn_Work = 1u << 6,
    tcfbtn_Import = 1u << 7,
    tcfbtn_Export = 1u << 8,
    tcfbtn_ImportCol = 1u << 9,
    tcfbtn_ExportCol = 1u << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameButtons, TCollectionFrameButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameButtons)

// No value class: the PropertyClass of anything but a property collection.
inline constexpr TPropTag ptNone = TPropTag(0);

// What a collection class says about itself (TY_Quarvo::GetCollectionClassInfo).
struct TCollectionOptions {
    TCollectionFrameOptions CollectionFrameOption;
    TCollectionFrameButtons CollectionFrameButton;
    // The item class of an object collection; null for anything else.
    const TY_ClassInfo* CollectionClass = nullptr;
    // The value class of a property collection; ptNone for anything else.
    TPropTag PropertyClass = ptNone;
    quint16 PropsMsg = 0;  // change code posted after the items changed
    quint16 HintRes = 0;   // string resource of the frame's hint
    quint16 MinItemCount = 0;
    quint16 MaxItemCount = 0;  // 0: no limit
    bool NeedFullRefresh = false;
    quint8 CheckUniqueProperty = 0;  // ident whose values must be unique among the items
    bool OrderImportant = true;      // the deep comparison respects the item order
};

enum TStringSearchType : quint8 { stst_IgnoreCase, stst_CaseSensitive };

// ---- Text lists with attached objects ------------------------------------------------

// One line of a text list that carries an object (the names of a collection,
// the lines of a description list).
struct TQuarvoTextItem {
    QString Text;
    TY_Quarvo* Object = nullptr;
};
using TQuarvoTextList = QList<TQuarvoTextItem>;

// ---- Tree and list views -----------------------------------------------------------------

// A node of a tree view or an item of a list view: a handle owned by the
// control, opaque to the model.
using TQuarvoViewNode = void*;

// Where TreeViewUI_MoveTo puts a node relative to its destination: last or
// first sibling, in front of it, last or first child.
enum TQuarvoNodeAttachMode : quint8 { gnaAdd, gnaAddFirst, gnaInsert, gnaAddChild, gnaAddChildFirst };

enum TSelectTableOption : quint32 { tselt_ByName = 1u << 0 };
Q_DECLARE_FLAGS(TSelectTableOptions, TSelectTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectTableOptions)

// What DrawClassEditPreview draws for: the edit panel's preview, a graphic.
enum TTY_ClassPreviewOption : quint8 { tycpro_EditPreview = 1u << 0, tycpro_Graphic = 1u << 1 };
Q_DECLARE_FLAGS(TTY_ClassPreviewOptions, TTY_ClassPreviewOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTY_ClassPreviewOptions)

// ---- Comparison ------------------------------------------------------------------------------

enum TClassCompareState : quint8 {
    ccmpst_Unknown,  // no compare information
    ccmpst_SameClass,
    ccmpst_SameClassChildsDifferent,  // equal properties, different children
    ccmpst_SameClassPropsDifferent,
    ccmpst_NewClass,             // the object exists only on its own side
    ccmpst_NewChildClass,        // a descendant of such an object
    ccmpst_MissingClass,         // placeholder for an object only the other side has
    ccmpst_MissingChildClass,    // a descendant of such a placeholder
    ccmpst_DifferentItemsOrder,  // a collection of the same items in another order
};

// The display filter of the comparison views.
enum TClassCompareDisplay : quint8 { ccmpstd_All, ccmpstd_AllDiffs, ccmpstd_Diffs, ccmpstd_New };
