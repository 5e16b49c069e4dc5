// The section tool of a graphic document: while it runs the user picks
// layers of logs, which are kept sorted from left to right; the outline that
// connects them, and the fill for it taken from the layers' signs, are then
// made from the picked layers.
#pragma once

#include "core/legacy/SignRecords.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QString>

#include <memory>
#include <vector>

class TYClass_GraphicElementar;
class TYClass_GraphicPage;
class TYClass_PolyPoints;
class TYClass_SignOutLine;

// One picked layer: the log element (not owned), its right-click
// information with the layer's rectangle in page units, the layer's sign,
// the sign library, how main and secondary signs are merged and the
// percentage up to which secondary signs are shown.
struct TYO_SectionToolItem {
    TYClass_GraphicElementar* GraphicElement = nullptr;
    TYL_RightInfo RightInfo;
    TLayerSign LayerSign;
    QString SignTab;
    TLayerSignType SignMergeTRC = dlogst_auto;
    qint32 BreakProz = 0;
};

// By the left edge of the rectangle, ascending; items with equal edges keep
// the order they were added in.
struct TYO_SectionToolItemComparer {
    bool operator()(const TYO_SectionToolItem& A, const TYO_SectionToolItem& B) const
    {
        return A.RightInfo.RightRect.Left < B.RightInfo.RightRect.Left;
    }
};

// The owning list of picked layers, always sorted.
class TYO_SectionToolItems {
public:
    int Count() const { return int(FItems.size()); }
    TYO_SectionToolItem& Item(int Index) const { return *FItems.at(size_t(Index)); }
    TYO_SectionToolItem& First() const { return *FItems.front(); }
    TYO_SectionToolItem& Last() const { return *FItems.back(); }
    // Sorted in after the items with the same left edge; the list's item.
    TYO_SectionToolItem& Add(std::unique_ptr<TYO_SectionToolItem> Item);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TYO_SectionToolItem>> FItems;
};

class TYO_SectionTool {
public:
    TYO_SectionTool() = default;
    TYO_SectionTool(const TYO_SectionTool&) = delete;
    TYO_SectionTool& operator=(const TYO_SectionTool&) = delete;

    TYO_SectionToolItems SectionToolItems;
    bool ToolStarted = false;
    // The two outer layers have one sign: the fill may be set without asking.
    bool AutoFillOK = false;

    // Frees the items; the tool no longer runs.
    void Reset();
    // The option "AutoConnect2" is on and exactly two layers are picked.
    bool CheckAutoConnect2() const;
    // The closed outline from the first picked layer to the last along the
    // tops and back along the bottoms, shaped by the option
    // "ConnectionBorder" (1 to 4, any other value counts as 1); each point
    // with the world position the page gives it.
    void FillPolyPoints(const TYClass_GraphicPage& GraphicPage, TYClass_PolyPoints& PolyPoints) const;
    // The fill of the connection in ResSign: a vector sign of the first
    // layer's library made from its sign, or, when the last layer uses the
    // same library with another single-sign fill, both signs merged. False
    // with fewer than two layers (ResSign untouched) or on any error.
    bool PrepareConnection(TYClass_SignOutLine& ResSign);

    // The option as the tool applies it.
    static qint32 ConnectionBorder();
};
