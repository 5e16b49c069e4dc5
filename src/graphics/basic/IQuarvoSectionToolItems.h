// What the layer-joining dialog reads of a graphic's section tool: the
// chosen layers in their order, each with its layer sign, the sign library,
// the sign-merge norm and the break percentage. The graphic document
// implements it over its section tool; the dialog knows only this.
#pragma once

#include "core/legacy/SignRecords.h"

#include <QString>

struct TSectionToolItemSign {
    TLayerSign LayerSign;
    QString SignTab;
    TLayerSignType SignMerge = dlogst_auto;
    qint32 BreakProz = 0;
};

class IQuarvoSectionToolItems {
public:
    virtual int SectionToolItemCount() const = 0;
    // Index 0 .. count - 1.
    virtual TSectionToolItemSign SectionToolItem(int Index) const = 0;

protected:
    ~IQuarvoSectionToolItems() = default;
};
