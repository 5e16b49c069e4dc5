// The portal settings of a graphic: the pixel width of the rendered image,
// the refresh interval, the background colour, the HTML template the page
// is embedded in, image format and alignment, and the page cache. The
// portal reads them as small JSON records, refreshed from the properties
// on every request (the same record objects each time), so it never sees
// stale values.
#pragma once

#include "core/TQuarvoJSONValue.h"
#include "core/TY_Quarvo.h"

#include <memory>

class TYClass_QuarvoTree;

enum TQuarvoPortalImageType : quint8 { ypimt_png = 0, ypimt_jpg = 1 };

// The class-change message of the configuration classes: the graphic is
// marked changed and due for recalculation.
inline constexpr quint16 kWebConfigClassChangeMsg = 293;

struct TJSON_WebCacheConfig {
    qint64 FExpirationTime = 0;
    bool FRenewExpirationTime = false;
    // Keys are the field names without "F".
    TQuarvoJSONValue ToJSON() const;
};

struct TJSON_YLGraphicWebConfig {
    qint32 FResolution = 0;
    qint32 FRefreshIntervall = 0;
    qint64 FBKColor = 0;
    bool FUseWebCache = false;
    // The cache configuration's own record (not owned).
    const TJSON_WebCacheConfig* FJSON_WebCacheConfig = nullptr;
    TQuarvoJSONValue ToJSON() const;
};

#define TYClass_WebCacheConfig_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyWord32, Word32, ExpirationTime, SetExpirationTime, "ExpirationTime")              \
    X(VALUE, 2, TY_PropertyByte, Boolean, RenewExpirationTime, SetRenewExpirationTime, "RenewExpirationTime")

class TYClass_WebCacheConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_WebCacheConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_WebCacheConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 512; }
    quint16 GetClassChangeMsg() const override { return kWebConfigClassChangeMsg; }
    // The record, filled from the current properties.
    const TJSON_WebCacheConfig* JSON_WebCacheConfig();

private:
    std::unique_ptr<TJSON_WebCacheConfig> FJSON;
};

#define TYClass_YLGraphicWebConfig_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyInt16, Int16, Resolution, SetResolution, "Resolution")                            \
    X(VALUE, 2, TY_PropertyInt16, Int16, RefreshIntervall, SetRefreshIntervall, "RefreshIntervall")          \
    X(VALUE, 3, TY_PropertyInt32, Int32, BKColor, SetBKColor, "BKColor")                                     \
    X(VALUE, 4, TY_PropertyString, String, HTMLTemplateFile, SetHTMLTemplateFile, "HTMLTemplateFile")        \
    X(ENUM, 5, TY_PropertyByte, TQuarvoPortalImageType, PortalImageType, SetPortalImageType,                 \
      "PortalImageType")                                                                                     \
    X(VALUE, 6, TY_PropertyByte, Byte, ImageAlign, SetImageAlign, "ImageAlign")                              \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseWebCache, SetUseWebCache, "UseWebCache")                        \
    X(CHILD, 8, TYClass_WebCacheConfig, WebCacheConfig, "WebCacheConfig")

class TYClass_YLGraphicWebConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YLGraphicWebConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YLGraphicWebConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }
    quint16 GetClassChangeMsg() const override { return kWebConfigClassChangeMsg; }
    // The cache settings only while the cache is used.
    void TreeViewUI_CreateChildNodes() override;

    // Page sizes in tenths of a millimetre: Resolution follows the longer
    // side of the page (halves to even), within 1..32767; a size 0 changes
    // nothing.
    void PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY);
    // The template files in the folder of the graphic's file under
    // "Available files"; always true with an empty hint.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    const TJSON_WebCacheConfig* JSON_WebCacheConfig() { return WebCacheConfig()->JSON_WebCacheConfig(); }
    const TJSON_YLGraphicWebConfig* JSON_YLGraphicWebConfig();

private:
    std::unique_ptr<TJSON_YLGraphicWebConfig> FJSON;
};

#define TYClass_YLGraphicPortalConfig_ITEMS(X)                                                               \
    X(CHILD_AT, 1, TYClass_YLGraphicWebConfig, 1, WebConfig, "WebConfig")

class TYClass_YLGraphicPortalConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YLGraphicPortalConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YLGraphicPortalConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 269; }
};
