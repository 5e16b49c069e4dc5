/*
 * Gives the web settings of a graphic their starting values, adapts the image width to page
 * changes, offers template files for selection and copies the settings into JSON records. Each
 * InitProperties runs the inherited part, then InitItems, and sets a default just for items
 * reported as created. The portal configuration holds the web configuration, which in turn holds
 * the cache configuration, and a request for the web record refreshes the cache record as well.
 * The records belong to the configuration objects and are handed out as plain pointers, so a
 * caller must not keep them longer than the configuration.
 */
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/element/IQuarvoGraphic.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_WebCacheConfig)
QUARVO_ITEMS_IMPL(TYClass_WebCacheConfig)
QUARVO_CLASS_IMPL(TYClass_YLGraphicWebConfig)
QUARVO_ITEMS_IMPL(TYClass_YLGraphicWebConfig)
QUARVO_CLASS_IMPL(TYClass_YLGraphicPortalConfig)
QUARVO_ITEMS_IMPL(TYClass_YLGraphicPortalConfig)

namespace {

// The masks are written in capitals, yet "b.php" and "a.HTML" are both found, so the search done
// with them ignores case.
const QString kTemplateMasks = QStringLiteral("*.HTM;*.HTML;*.ASP;*.ASPX;*.PHP;*.CSHTML;*.VBHTML");

}  // namespace

// ---- JSON records ---------------------------------------------------------------------------------

TQuarvoJSONValue TJSON_WebCacheConfig::ToJSON() const
{
    // Members are serialised in the order they are added, and the test compares the whole text, so
    // reordering these lines changes the result.
    TQuarvoJSONValue json(TQuarvoJSONValue::jvObject);
    json.AddMember(QStringLiteral("ExpirationTime"), TQuarvoJSONValue::Integer(FExpirationTime));
    json.AddMember(QStringLiteral("RenewExpirationTime"), TQuarvoJSONValue::Boolean(FRenewExpirationTime));
    return json;
}

TQuarvoJSONValue TJSON_YLGraphicWebConfig::ToJSON() const
{
    TQuarvoJSONValue json(TQuarvoJSONValue::jvObject);
    json.AddMember(QStringLiteral("Resolution"), TQuarvoJSONValue::Integer(FResolution));
    json.AddMember(QStringLiteral("RefreshIntervall"), TQuarvoJSONValue::Integer(FRefreshIntervall));
    json.AddMember(QStringLiteral("BKColor"), TQuarvoJSONValue::Integer(FBKColor));
    json.AddMember(QStringLiteral("UseWebCache"), TQuarvoJSONValue::Boolean(FUseWebCache));
    // A record without a cache part writes a default-constructed value under this key, so the key
    // is present either way and a null pointer is not followed.
    json.AddMember(QStringLiteral("JSON_WebCacheConfig"),
                   FJSON_WebCacheConfig ? FJSON_WebCacheConfig->ToJSON() : TQuarvoJSONValue());
    return json;
}

// ---- Cache settings ---------------------------------------------------------------------------------

void TYClass_WebCacheConfig::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The argument of Created is the item number from the ITEMS list in the header, here 1 for
    // ExpirationTime. Renumbering an item means changing this test too.
    if (created.Created(1)) SetExpirationTime(60);
}

QString TYClass_WebCacheConfig::GetUserClassName() const
{
    return QStringLiteral("Cache settings");
}

const TJSON_WebCacheConfig* TYClass_WebCacheConfig::JSON_WebCacheConfig()
{
    // The record is made at the first request and then overwritten in place, so a pointer from an
    // earlier call shows the new values as well.
    if (!FJSON) FJSON = std::make_unique<TJSON_WebCacheConfig>();
    FJSON->FExpirationTime = ExpirationTime();
    FJSON->FRenewExpirationTime = RenewExpirationTime();
    return FJSON.get();
}

// ---- Website properties -------------------------------------------------------------------------------

void TYClass_YLGraphicWebConfig::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetResolution(800);
    if (created.Created(3)) SetBKColor(0xFFFFFF);
    if (created.Created(5)) SetPortalImageType(ypimt_png);
    if (created.Created(6)) SetImageAlign(2);
}

QString TYClass_YLGraphicWebConfig::GetUserClassName() const
{
    return QStringLiteral("Website properties");
}

void TYClass_YLGraphicWebConfig::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    if (UseWebCache()) TreeViewUI_AddChildClass(WebCacheConfig());
}

void TYClass_YLGraphicWebConfig::PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX,
                                                 qint32 NewPageY)
{
    // A zero on either page means there is no ratio to follow, and it would also allow a division
    // by zero: 0 x 2970 to 2970 x 4200 keeps a width of 800.
    if (OldPageX == 0 || OldPageY == 0 || NewPageX == 0 || NewPageY == 0) return;
    const double oldSide = std::max(OldPageX, OldPageY);
    const double newSide = std::max(NewPageX, NewPageY);
    if (oldSide == 0) return;
    // Halves go to the even neighbour; the stored value is 16 bits.
    const double scaled = std::nearbyint(double(Resolution()) * newSide / oldSide);
    // Clamping has to come before the cast, because a double outside the qint16 range has no
    // defined conversion. 30000 scaled by 2000/1000 gives 60000 and is stored as 32767; 1 scaled
    // by 1000/4000 rounds to 0 and is stored as 1.
    SetResolution(qint16(std::clamp(scaled, 1.0, 32767.0)));
}

bool TYClass_YLGraphicWebConfig::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                    TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    InfoHint.clear();
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    // A graphic not saved yet has no folder to offer.
    if (!graphic || !Tree || graphic->GetFullFileName().isEmpty()) return true;
    const QString folder = QFileInfo(graphic->GetFullFileName()).absolutePath();
    QStringList files;
    // Files in subfolders are not listed, so each name found here stands directly beside the
    // graphic's file.
    GetFileList(folder, kTemplateMasks, files, false);
    files.removeDuplicates();
    // The root node is added even when no file matches, so the user sees which folder was
    // searched.
    TYClass_QuarvoTreeNode* root =
        Tree->AddNameDescriptorNode(nullptr, QStringLiteral("Available files"), folder, 129, nullptr);
    for (const QString& file : files) {
        // The nodes carry the bare file name without its folder; the folder appears just once, in
        // the root node.
        const QString name = QFileInfo(file).fileName();
        Tree->AddNameDescriptorNode(root, name, name, 263, nullptr);
    }
    return true;
}

const TJSON_YLGraphicWebConfig* TYClass_YLGraphicWebConfig::JSON_YLGraphicWebConfig()
{
    if (!FJSON) FJSON = std::make_unique<TJSON_YLGraphicWebConfig>();
    FJSON->FResolution = Resolution();
    FJSON->FRefreshIntervall = RefreshIntervall();
    FJSON->FBKColor = BKColor();
    FJSON->FUseWebCache = UseWebCache();
    // This call also refills the cache record. The stored pointer is borrowed from the cache
    // configuration and stays valid only as long as that object keeps its record.
    FJSON->FJSON_WebCacheConfig = WebCacheConfig()->JSON_WebCacheConfig();
    return FJSON.get();
}

// ---- Portal properties --------------------------------------------------------------------------------

void TYClass_YLGraphicPortalConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLGraphicPortalConfig::GetUserClassName() const
{
    return GetResString(5913);
}
