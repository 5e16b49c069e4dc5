/*
 * Fills the menu that offers four geometry kinds and translates menu tags, tag IDs and kinds into
 * one another and into image numbers. The tags 0 to 3 tie this together: captions, images and
 * modes are looked up by the same tag, and each item carries its tag as data for the click
 * handler.
 */
#include "ui/maps/TGeometryModeMenus.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QAction>
#include <QMenu>

namespace {

// The position is the tag. The order has to match the captions and images below and the cases of
// GetGeometryMode.
constexpr TGeometryMode kTagModes[4] = {gmPoint, gmLine, gmMultipoint, gmPolygon};

}  // namespace

TCreateMenuItems::TCreateMenuItems()
{
    FShapePatternMenuItemsTextArr = {GetResString(3460), GetResString(1027), GetResString(1447),
                                     GetResString(3459)};
    FShapePatternMenuItemsImages = {232, 231, 233, 234};
}

void TCreateMenuItems::CreateShapePatternMenuItem(QMenu* aPopUpMenu, TSupportedGeometries aGeometryTypes,
                                                  const std::function<void(QAction*)>& aOnClickEvent)
{
    if (!aPopUpMenu) return;
    aPopUpMenu->clear();
    for (int tag = 0; tag < 4; ++tag) {
        QAction* item = aPopUpMenu->addAction(FShapePatternMenuItemsTextArr[size_t(tag)]);
        item->setData(tag);
        if (FImages) {
            item->setIcon(FImages->Icon(FShapePatternMenuItemsImages[size_t(tag)]));
            item->setProperty("ImageIndex", FShapePatternMenuItemsImages[size_t(tag)]);
        }
        // Unsupported kinds stay in the menu, greyed out: with line and polygon supported, tags 1
        // and 3 are enabled.
        item->setEnabled((aGeometryTypes & GeometryModeBit(kTagModes[tag])) != 0);
        if (aOnClickEvent)
            QObject::connect(item, &QAction::triggered, item, [item, aOnClickEvent] { aOnClickEvent(item); });
    }
}

int THandleGeometryMode::GetImageIndex(int AGeometryMode)
{
    switch (AGeometryMode) {
    case gmPoint: return 232;
    case gmMultipoint: return 233;
    case gmLine: return 231;
    case gmPolygon: return 234;
    default: return -1;
    }
}

TGeometryMode THandleGeometryMode::GetGeometryModeByTagID(int ATagID)
{
    // These IDs are a separate numbering from the tags 0 to 3; an unknown one gives the point.
    switch (ATagID) {
    case 2008: return gmLine;
    case 2009: return gmPolygon;
    case 2010: return gmMultipoint;
    default: return gmPoint;
    }
}

int THandleGeometryMode::GetGeometryMode(int aTag, TGeometryMode& aGeometryMode)
{
    switch (aTag) {
    case 1: aGeometryMode = gmLine; break;
    case 2: aGeometryMode = gmMultipoint; break;
    case 3: aGeometryMode = gmPolygon; break;
    default: aGeometryMode = gmPoint; break;
    }
    // An unknown tag has become gmPoint by now, so the result is 232 and not -1.
    return GetImageIndex(aGeometryMode);
}

bool THandleGeometryMode::QueryDeleteYes(const QString& aMessage)
{
    // No is the default button, and an answer other than Yes counts as a refusal.
    return AskMessageDlg(aMessage, GetResString(1519), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                         mtConfirmation) == mrYes;
}

void THandleGeometryMode::SetMenuItemsUnchecked(QMenu* aPopUpMenu)
{
    if (!aPopUpMenu) return;
    for (QAction* item : aPopUpMenu->actions())
        item->setChecked(false);
}

QString THandleHints::GetHintBtnShapeProperties()
{
    return GetResString(2416);
}
