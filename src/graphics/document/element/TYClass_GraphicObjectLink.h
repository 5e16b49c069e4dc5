// The data-source link of an element bound to frame data: which object of
// its frame it shows and which query it reads. Beside the element base, so
// that the elements that carry one (variable texts, pictures, charts) can
// declare it as a child.
#pragma once

#include "core/TY_Quarvo.h"

// MFrameObjIndex: which object of a multi-object frame the element shows
// (1 when new). QueryName: "->UTQREP" (the frame's own query) when new.
#define TYClass_GraphicObjectLink_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 2, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")

class TYClass_GraphicObjectLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicObjectLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicObjectLink)
    void InitProperties() override;
    // "Data source" (3141).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest graphic element above.
    TY_Quarvo* GetFrameInfoHandler() override;
};
