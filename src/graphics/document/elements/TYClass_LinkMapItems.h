// The link map of a page rendered for the web portal: one item per
// clickable area (a rectangle in image pixels with its computed link),
// written as an HTML image map beside the page's image. For a static
// export of a portal the map also keeps the pages the links lead to, named
// after their parameters.
//
// Dynamic references are scrambled with the program's own scrambler: that
// hides the parameters from a casual reader, it does not protect them (the
// form is public to anyone with the program). Targets are HTML-escaped
// before they enter the map; the HREF template is the layout author's.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include <QPoint>
#include <QRect>

enum TLinkMapItemType : quint8 { lmitype_rectangle = 0 };
enum TLinkMapItemStaticCall : quint8 { lmisc_unknown = 0, lmisc_html = 1, lmisc_image = 2, lmisc_report = 3 };

#define TYClass_LinkMapItem_ITEMS(X)                                                                         \
    X(ENUM, 1, TY_PropertyByte, TLinkMapItemType, ItemType, SetItemType, "ItemType")                         \
    X(CHILD, 2, TYClass_PolyPoints, PolyPoints, "PolyPoints")                                                \
    X(VALUE, 3, TY_PropertyString, String, QuarvoServiceAction, SetQuarvoServiceAction,                      \
      "QuarvoServiceAction")                                                                                 \
    X(VALUE, 4, TY_PropertyString, String, URLParams, SetURLParams, "URLParams")                             \
    X(VALUE, 5, TY_PropertyString, String, HintText, SetHintText, "HintText")                                \
    X(VALUE, 6, TY_PropertyString, String, HREFMacro, SetHREFMacro, "HREFMacro")                             \
    X(VALUE, 7, TY_PropertyWord16, Word16, ClientJumpPageNumber, SetClientJumpPageNumber,                    \
      "ClientJumpPageNumber")                                                                                \
    X(VALUE, 8, TY_PropertyString, String, DynamicREF, SetDynamicREF, "DynamicREF")                          \
    X(ENUM, 9, TY_PropertyByte, TLinkMapItemStaticCall, StaticCall, SetStaticCall, "StaticCall")             \
    X(VALUE, 10, TY_PropertyString, String, StaticREF, SetStaticREF, "StaticREF")                            \
    X(VALUE, 11, TY_PropertyByte, Boolean, StaticREFProduced, SetStaticREFProduced, "StaticREFProduced")

class TYClass_LinkMapItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LinkMapItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LinkMapItem)
    void InitProperties() override;

    // A rectangle from (Left, Top) to (Right, Bottom).
    void SetRectangle(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom);
    // Left and top from the first point, right and bottom from the second;
    // false (and an empty rectangle) without two points.
    bool GetRectangle(qint32& Left, qint32& Top, qint32& Right, qint32& Bottom) const;
    // The service action followed by the parameters.
    QString FullURL() const { return QuarvoServiceAction() + URLParams(); }
    // The full URL with a line break before every "&" and "|" as a blank.
    QString HintURL() const;
    // StaticREF with the extension of its kind; empty outside a list.
    QString StaticRefWithExtension() const;
};

#define TYClass_LinkMapItems_ITEMS(X) X(COLLECTION, TYClass_LinkMapItem, "")

class TYClass_LinkMapItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LinkMapItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LinkMapItems)
    void InitProperties() override;
    void InitRuntime() override;
    TYClass_LinkMapItem* Item(int Index) const { return At<TYClass_LinkMapItem>(Index); }

    // The first rectangle that holds the point (left and top edges inside,
    // right and bottom outside), remembered in FoundedItem; null for none.
    TYClass_LinkMapItem* FindItem(QPoint Point);
    // The static reference of a link, adding the page to this list of
    // static pages when it is new.
    QString CheckAddStaticRef(TYClass_LinkMapItem& Item);
    // The HTML map; empty for an empty list unless CreateNULLMap.
    QString GetHTML(TYClass_LinkMapItems* StaticPages, bool CreateNULLMap);
    // The first item whose static page is not written yet, or null.
    TYClass_LinkMapItem* GetNotExecuted() const;
    // PageNumber back to 1 when outside 1..AGraphicPageCount.
    void CheckPageNumber(qint32 AGraphicPageCount);

    // ---- Run time ----
    TYClass_LinkMapItem* FoundedItem = nullptr;
    qint32 PageNumber = 1;
    qint32 Resolution = 800;
    qint32 Portal = 0;
    QString Service;
    QString ServiceQuery;
    QString ImageURL;
    QString TmpImageFileName;
    TQuarvoPortalImageType ImageType = ypimt_png;
    bool EncodeURL = true;
    bool CreateImageOnly = false;
};
