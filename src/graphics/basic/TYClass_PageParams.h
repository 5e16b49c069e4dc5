// The stored parts of a graphic page: its page parameters (the paper size
// and the graphic's own sizes), the projection of page coordinates onto
// world (map) coordinates, the units coordinates are shown in, and the
// page views (zoom positions) of the view history.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"

// OldPageFormat, OldPageLandscape, PrevPageSizeX, PrevPageSizeY: the format
// and size as last stored (tenths of a millimetre, A4 when new);
// PaperSize: the page's size (21 x 29.7 cm when new); PaperSizes: the
// graphic's own sizes.
#define TYClass_PageParams_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Byte, OldPageFormat, SetOldPageFormat, "OldPageFormat")                     \
    X(VALUE, 2, TY_PropertyByte, Boolean, OldPageLandscape, SetOldPageLandscape, "OldPageLandscape")         \
    X(VALUE, 3, TY_PropertyInt32, Int32, PrevPageSizeX, SetPrevPageSizeX, "PrevPageSizeX")                   \
    X(VALUE, 4, TY_PropertyInt32, Int32, PrevPageSizeY, SetPrevPageSizeY, "PrevPageSizeY")                   \
    X(CHILD, 5, TYClass_PaperSize, PaperSize, "PaperSize")                                                   \
    X(VALUE, 6, TY_PropertyByte, Boolean, AllowQuickConfig, SetAllowQuickConfig, "AllowQuickConfig")         \
    X(CHILD_AT, 7, TYClass_PaperSizes, 1, PaperSizes, "PaperSizes")                                          \
    X(VALUE, 8, TY_PropertyByte, Boolean, QVC_AllowOrientationChange, SetQVC_AllowOrientationChange,         \
      "QVC_AllowOrientationChange")

class TYClass_PageParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PageParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PageParams)
    void InitProperties() override;
    void InitRuntime() override;
    // "Page layout" (1045).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 60; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Not copied to the clipboard.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The tree shows the paper-size list only when AllowQuickConfig is set.
    void TreeViewUI_CreateChildNodes() override;

    // The paper size in tenths of a millimetre: read round(cm x 100), written / 100.
    qint32 PageSizeX() const;
    qint32 PageSizeY() const;
    void SetPageSizeX(qint32 Value);
    void SetPageSizeY(qint32 Value);
    // OldPaperSize becomes a copy of PaperSize.
    void SetOldPaperSize();
    // The printer paper code of the page size (-1 when it has none).
    qint32 DefaultPageFormat() const;
    // A format index 0 to 5 (A5 to A0) sets the page size from the format
    // table, turned when Landscape; larger indexes change nothing.
    void SetDefaultPageSizes(qint32 AFormatIndex, bool Landscape);
    // Before every store: OldPageFormat the low byte of the paper code (255
    // without one), OldPageLandscape, PrevPageSizeX and Y the page as it is,
    // for readers that know the page by these values only.
    void BeforeTGStore() override;

    // Run time, not stored: the paper size and the page size before a
    // change, for callers that compare (a copy of the page has one too).
    TYClass_PaperSize* OldPaperSize() const;
    qint32 OldPageSizeX = 0;
    qint32 OldPageSizeY = 0;

private:
    mutable QuarvoPtr<TYClass_PaperSize> FOldPaperSize;
};

// PaperPosX, PaperPosY (page coordinates) and WorldPosX, WorldPosY (world
// coordinates) of the reference point; ScaleX, ScaleY: world units per page
// unit (0.01 when new); the axis directions; UseProjection.
#define TYClass_ProjectionParams_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyInt32, Int32, PaperPosX, SetPaperPosX, "PaperPosX")                               \
    X(VALUE, 2, TY_PropertyInt32, Int32, PaperPosY, SetPaperPosY, "PaperPosY")                               \
    X(VALUE, 3, TY_PropertyReal, Real, WorldPosX, SetWorldPosX, "WorldPosX")                                 \
    X(VALUE, 4, TY_PropertyReal, Real, WorldPosY, SetWorldPosY, "WorldPosY")                                 \
    X(VALUE, 5, TY_PropertyReal, Real, ScaleX, SetScaleX, "ScaleX")                                          \
    X(VALUE, 6, TY_PropertyReal, Real, ScaleY, SetScaleY, "ScaleY")                                          \
    X(VALUE, 7, TY_PropertyByte, Boolean, XDirectionRight, SetXDirectionRight, "XDirectionRight")            \
    X(VALUE, 8, TY_PropertyByte, Boolean, YDirectionDown, SetYDirectionDown, "YDirectionDown")               \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseProjection, SetUseProjection, "UseProjection")

class TYClass_ProjectionParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ProjectionParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ProjectionParams)
    void InitProperties() override;
};

#define TYClass_ProjectionUnit_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyReal, Real, ProjectionUnitFactor, SetProjectionUnitFactor,                        \
      "ProjectionUnitFactor")                                                                                \
    X(VALUE, 2, TY_PropertyString, String, ProjectionUnitName, SetProjectionUnitName, "ProjectionUnitName")

class TYClass_ProjectionUnit : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ProjectionUnit, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ProjectionUnit)
    void InitProperties() override;
    // The factor.
    TY_Variant GetSortValue() const override;
};

// Kept sorted by factor, largest first, after every creation, load and AddUnit.
#define TYClass_ProjectionUnits_ITEMS(X) X(COLLECTION, TYClass_ProjectionUnit, "")

class TYClass_ProjectionUnits : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ProjectionUnits, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ProjectionUnits)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_ProjectionUnit* UnitAt(int Index) const
    {
        return CollectionItemClass<TYClass_ProjectionUnit>(Index);
    }
    TYClass_ProjectionUnit* AddUnit(const QString& AUnitName, double AUnitFactor);
    void SortByFactor();
};

#define TYClass_PageView_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyInt32, Int32, CenterX, SetCenterX, "CenterX")                                     \
    X(VALUE, 2, TY_PropertyInt32, Int32, CenterY, SetCenterY, "CenterY")                                     \
    X(VALUE, 3, TY_PropertyReal, Real, Zoom, SetZoom, "Zoom")

class TYClass_PageView : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PageView, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PageView)
    void InitProperties() override;
};

// The views, oldest first; at most 16.
#define TYClass_PageViews_ITEMS(X) X(COLLECTION, TYClass_PageView, "")

class TYClass_PageViews : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PageViews, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PageViews)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_PageView* ViewAt(int Index) const { return CollectionItemClass<TYClass_PageView>(Index); }
    // Appends the view unless the newest has the same centre and zoom
    // (false); with 16 views or more the oldest goes first.
    bool AddView(qint32 CenterX, qint32 CenterY, double Zoom);
};
