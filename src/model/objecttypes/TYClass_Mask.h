// An input mask: a designed form for one table or object, made of pages of
// positioned items. Masks are stored one per file (SYSLIB + descriptor +
// ".YSM", "Quarvo20-MASK" 6.0); masks of older versions (up to 4.x) are read
// by the legacy reader and converted. The registration loads them when
// needed and keeps them.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <functional>

class TYClass_FieldDef;
class TYClass_LocalizeStrings;
class TYClass_MaskItem_Edit;
class TYClass_MaskItem_Radio;
class TYClass_MaskItems;
class TYClass_MaskPages;
class TYClass_TableStructure;

// ---- Page ---------------------------------------------------------------------------

#define TYClass_MaskPage_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_LocalizeStrings, CaptionLocalizeStrings, "CaptionLocalizeStrings")                   \
    X(CHILD, 2, TYClass_MaskItems, MaskItems, "MaskItems")

class TYClass_MaskPage : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskPage, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskPage)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // The heading in the user-interface language, else the class's name.
    QString GetUserClassName() const override;
    // The items are the page's nodes, in drawing order.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override;

    TYClass_LocalizeStrings* GetCaptionLocalizeStrings() const;
    TYClass_MaskItems* GetMaskItems() const;

    // The edit items of the page, in item order.
    class TMaskItem_Edit_Enumerator {
    public:
        explicit TMaskItem_Edit_Enumerator(const TYClass_MaskPage& Page) : FItems(Page.GetMaskItems()) {}
        bool MoveNext();
        TYClass_MaskItem_Edit* GetCurrent() const { return FCurrent; }

    private:
        const TYClass_MaskItems* FItems;
        int FIndex = -1;
        TYClass_MaskItem_Edit* FCurrent = nullptr;
    };
    TMaskItem_Edit_Enumerator GetEnumerator() const { return TMaskItem_Edit_Enumerator(*this); }

    // Each edit item's EditFieldDef: the structure's field of its name, or none.
    void CreateEditInfo(const TYClass_TableStructure* AStructure);
    // The run-time validation options of the item's field: those its
    // definition gives, then what the item sets (its validator, character
    // case, read-only when disabled, joined input). The stored field
    // definition is not changed.
    void PrepareValidationOptions(const TYClass_TableStructure* AStructure, TYClass_MaskItem_Edit* AItem);
    // The page has an edit item of exactly that field, ignoring case.
    bool HasEditField(const QString& AFieldName) const;

    // ---- Run time ----
    bool FMaskPageAvail = false;
    int EditCount = 0;
    int MemoCount = 0;
};

#define TYClass_MaskPages_ITEMS(X) X(COLLECTION, TYClass_MaskPage, "")

class TYClass_MaskPages : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MaskPages, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MaskPages)
    void InitProperties() override;

    TYClass_MaskPage* Page(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_MaskPage>(At(Index)) : nullptr;
    }
};

// ---- Mask ---------------------------------------------------------------------------

// Width, Height: In pixels at normal size.
// MaskCategories: The input categories the mask serves, as codes separated
//   by commas; empty serves all.
#define TYClass_Mask_ITEMS(X)                                                                                \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 3, TYClass_LocalizeStrings, CaptionLocalizeStrings, "CaptionLocalizeStrings")                   \
    X(VALUE, 4, TY_PropertyInt16, Int16, Width, SetWidth, "Width")                                           \
    X(VALUE, 5, TY_PropertyInt16, Int16, Height, SetHeight, "Height")                                        \
    X(CHILD, 6, TYClass_MaskPages, MaskPages, "MaskPages")                                                   \
    X(VALUE, 7, TY_PropertyString, String, MaskCategories, SetMaskCategories, "MaskCategories")

class TYClass_Mask : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_Mask, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Mask)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // The caption in the user-interface language, else the descriptor.
    QString GetUserClassName() const override;
    // The pages are the mask's nodes.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override;
    // "Quarvo20-MASK" 6.0 under the older format's root ID 2022.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Reads the version first: up to 4.x the older format, read by the legacy
    // reader (Cyrillic texts when the mask's language is 22) and converted;
    // later versions are the current stream. A mask read so can scale.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The registration's answer for this mask's descriptor; the inherited
    // answer without one.
    qint32 GetLanguageID() const override;

    TYClass_LocalizeStrings* GetCaptionLocalizeStrings() const;
    TYClass_MaskPages* GetMaskPages() const;

    // A stored mask can scale; one built at run time (the search mask) cannot.
    bool CanScale() const { return FCanScale; }
    void SetCanScale(bool Value) { FCanScale = Value; }
    // The mask can scale and masks are shown enlarged.
    bool GetShouldScale() const;
    int GetDisplayWidth() const;
    int GetDisplayHeight() const;
    // 10 when scaled, else 8.
    int GetMaskFontSize() const;

    // The first edit item of that field (ignoring case), or none.
    TYClass_MaskItem_Edit* FindItem_Edit(const QString& AFieldName) const;
    TYClass_MaskItem_Radio* FindItem_Radio(quint8 ARadioID) const;
    // The fields of the structure that no edit item of the mask shows become
    // read-only in their run-time validation options; the shown ones are not.
    void PrepareGeneralDataGrid(TYClass_TableStructure* AStructure) const;

    // The preview below the tree of a class edit panel: the mask as its user
    // sees it, drawn by the painter the editors install at start-up; none
    // without one. User-interface thread only.
    using TPreviewPainter =
        std::function<void(const TYClass_Mask& Mask, QPainter* Painter, const QRect& Rect)>;
    static void SetPreviewPainter(TPreviewPainter Painter);
    bool HasClassEditPreview() const override;
    void DrawClassEditPreview(QPainter* DrawDC, const QRect& DestinationRectangle,
                              TTY_ClassPreviewOptions ClassPreviewOptions) override;

    // Whether masks are shown enlarged: one value for the whole program,
    // read at start-up from "EditDimension" and changed by the mask dialog.
    // User-interface thread only.
    static bool DisplayEnlarged();
    static void SetDisplayEnlarged(bool Value);

private:
    bool FCanScale = false;
};
