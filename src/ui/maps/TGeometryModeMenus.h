// The geometry-kind menu services of the object data editor's geometry
// panel and the digitising assistant: the four kinds as menu items enabled
// by what the object type supports, the kinds of the menu tags and the
// assistant's tags with their pictures, the delete question and the hint of
// the display-options button.
#pragma once

#include "data/tables/TYClass_TableDescription.h"

#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;
class TQuarvoImageList;

class ICreateMenuItems {
public:
    virtual ~ICreateMenuItems() = default;
    virtual void CreateShapePatternMenuItem(QMenu* aPopUpMenu, TSupportedGeometries aGeometryTypes,
                                            const std::function<void(QAction*)>& aOnClickEvent) = 0;
};

class TCreateMenuItems : public ICreateMenuItems {
public:
    // The captions (messages 3460, 1027, 1447, 3459) and the pictures
    // (232, 231, 233, 234) of the tags 0 to 3.
    TCreateMenuItems();
    // The menu's items replaced by the four kinds in tag order, each enabled
    // exactly when its kind is supported, its click going to aOnClickEvent;
    // the pictures from Images when the menu has a list (the index stays in
    // the item's "ImageIndex" property). Nothing without a menu.
    void CreateShapePatternMenuItem(QMenu* aPopUpMenu, TSupportedGeometries aGeometryTypes,
                                    const std::function<void(QAction*)>& aOnClickEvent) override;
    void SetImages(const TQuarvoImageList* Images) { FImages = Images; }

    std::array<QString, 4> FShapePatternMenuItemsTextArr;
    std::array<int, 4> FShapePatternMenuItemsImages{};

private:
    const TQuarvoImageList* FImages = nullptr;
};

class THandleGeometryMode {
public:
    // 232 point, 233 points, 231 line, 234 polygon; -1 for anything else.
    static int GetImageIndex(int AGeometryMode);
    // The assistant's geometry menu: 2008 line, 2009 polygon, 2010 points,
    // any other tag a point.
    static TGeometryMode GetGeometryModeByTagID(int ATagID);
    // A tag of the kinds' menu: its kind and picture (1 line, 2 points, 3
    // polygon, any other a point).
    static int GetGeometryMode(int aTag, TGeometryMode& aGeometryMode);
    // "Delete element(s)" with Yes and No, No the default; true for Yes.
    static bool QueryDeleteYes(const QString& aMessage);
    // Unchecks every item; nothing without a menu.
    static void SetMenuItemsUnchecked(QMenu* aPopUpMenu);
};

class THandleHints {
public:
    // "Display options".
    static QString GetHintBtnShapeProperties();
};
