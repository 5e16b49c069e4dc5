// The stored settings of a map document (TYClass_RUZA_MapSettings, child 2
// of the map) with its web-map settings, start view and preview image, and
// the configuration of one tile map service (TYClass_RUZA_TMSConfig).
//
// A map published in the web portal draws over OpenStreetMap tiles and so
// must be in Web Mercator: 3857, or 3785, the older code of the same system
// that new maps still store (10147 otherwise).
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QImage>
#include <QSize>

#include <optional>

class IGisMapViewer;
class TYClass_UserRestrictions;
class TYClass_WebCacheConfig;

enum TBaseMapType : quint8 { bmt_Street = 0, bmt_Sat = 1 };
enum TStartViewType : quint8 { svt_FullExtent = 0, svt_Userdefined = 1 };

#define TYClass_RUZA_WebMapSettings_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TBaseMapType, BaseMapType, SetBaseMapType, "BaseMapType")                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseWebCache, SetUseWebCache, "UseWebCache")                        \
    X(CHILD, 3, TYClass_WebCacheConfig, WebCacheConfig, "WebCacheConfig")

class TYClass_RUZA_WebMapSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_WebMapSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_WebMapSettings)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 297; }
    // The cache configuration only while the cache is used.
    void TreeViewUI_CreateChildNodes() override;
};

#define TYClass_RUZA_MapStartView_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TStartViewType, StartViewType, SetStartViewType, "StartViewType")            \
    X(VALUE, 2, TY_PropertyReal, Real, CenterX, SetCenterX, "CenterX")                                       \
    X(VALUE, 3, TY_PropertyReal, Real, CenterY, SetCenterY, "CenterY")                                       \
    X(VALUE, 4, TY_PropertyInt32, Int32, ScaleValue, SetScaleValue, "ScaleValue")

class TYClass_RUZA_MapStartView : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapStartView, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapStartView)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10778); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 522; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

#define TYClass_RUZA_MapThumb_ITEMS(X)                                                                       \
    X(STREAM, 1, TY_PropertyStream, ThumbImage, SetThumbImage, "ThumbImage")

class TYClass_RUZA_MapThumb : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapThumb, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapThumb)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 47; }

    // The stored picture; none for an empty stream or one that holds no
    // readable PNG, for which the image control shows the common picture
    // PlaceholderImageIndex. Clears Modified.
    std::optional<QImage> GetPreviewImage();
    static constexpr qint32 PlaceholderImageIndex = 55;
    // Draws the viewer's visible extent into an image of the size (the
    // resolution scaled to it) and stores it as PNG; false without a viewer
    // of the map or for an empty size.
    bool GetCurrentMapSnapshot(QSize Size, IGisMapViewer* Viewer = nullptr);
    void PreviewImageClear();
    // The stream, made when missing, standing at its start.
    TQuarvoStream& PreviewImageNeeded();
    bool Modified() const { return FModified; }
    void ResetModified() { FModified = false; }

private:
    bool FModified = false;
};

#define TYClass_RUZA_MapSettings_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, HideYOMOnMapLoad, SetHideYOMOnMapLoad, "HideYOMOnMapLoad")         \
    X(VALUE, 2, TY_PropertyByte, Boolean, AutoShowPortalDisplay, SetAutoShowPortalDisplay,                   \
      "AutoShowPortalDisplay")                                                                               \
    X(VALUE, 4, TY_PropertyByte, Byte, CoordDisplayDecimals, SetCoordDisplayDecimals,                        \
      "CoordDisplayDecimals")                                                                                \
    X(VALUE, 5, TY_PropertyWord32, Word32, EPSGCode, SetEPSGCode, "EPSGCode")                                \
    X(VALUE, 6, TY_PropertyString, String, Hierarchy, SetHierarchy, "Hierarchy")                             \
    X(VALUE, 8, TY_PropertyByte, Boolean, UseMapInPortalServer, SetUseMapInPortalServer,                     \
      "UseMapInPortalServer")                                                                                \
    X(CHILD, 9, TYClass_RUZA_WebMapSettings, WebMapSettings, "WebMapSettings")                               \
    X(CHILD, 10, TYClass_RUZA_MapStartView, MapStartView, "MapStartView")                                    \
    X(VALUE, 11, TY_PropertyByte, Boolean, UseLayerCache, SetUseLayerCache, "UseLayerCache")                 \
    X(CHILD, 12, TYClass_RUZA_MapThumb, MapThumb, "MapThumb")                                                \
    X(CHILD, 13, TYClass_UserRestrictions, UserRestrictions, "UserRestrictions")

class TYClass_RUZA_MapSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapSettings)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10550); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    void TreeViewUI_CreateChildNodes() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    // 10147 while the map is published and its system is no Web Mercator.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// Whether the code names Web Mercator (3857, or its older code 3785).
bool IsWebMercatorEPSG(quint32 Code);

#define TYClass_RUZA_TMSConfig_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, ServiceName, SetServiceName, "ServiceName")                       \
    X(VALUE, 2, TY_PropertyString, String, ServiceDescription, SetServiceDescription, "ServiceDescription")  \
    X(VALUE, 3, TY_PropertyString, String, ServiceConfigString, SetServiceConfigString, "ServiceConfigString")

class TYClass_RUZA_TMSConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_TMSConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_TMSConfig)
    void InitProperties() override;
    QString GetUserClassName() const override { return ServiceName(); }
    void SetUserClassName(const QString& AName) override { SetServiceName(AName); }
    // The OpenStreetMap tile service, its address from the program's
    // setting of the tile server.
    void InitOSMDefaults();
};
