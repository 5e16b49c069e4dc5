// The names and styles of the layers of a cross section: when layer
// polygons are loaded into a section from a layer file, the n-th polygon
// takes the name and style of the n-th layer info.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#include <vector>

#define TYClass_SectionLayerInfo_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, SectionLayername, SetSectionLayername, "SectionLayername")        \
    X(CHILD_AT, 2, TYClass_SignOutLine, 1, SignOutLine, "SignOutLine")

class TYClass_SectionLayerInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionLayerInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionLayerInfo)
    void InitProperties() override;
    QString GetUserClassName() const override { return SectionLayername(); }
    // An empty name stores "untitled" (1042).
    void SetUserClassName(const QString& AName) override;
};

#define TYClass_SectionLayerInfos_ITEMS(X) X(COLLECTION, TYClass_SectionLayerInfo, "LayerInfos")

class TYClass_SectionLayerInfos : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionLayerInfos, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionLayerInfos)
    void InitProperties() override;
    // "Grid layer" (3908).
    QString GetUserClassName() const override;
    // All buttons, hint 3256, no items required.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    std::vector<TYClass_SectionLayerInfo*> LayerInfos() const;
};
