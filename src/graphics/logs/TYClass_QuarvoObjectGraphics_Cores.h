// The parts of the object-graphics service that need no database: the sign
// arrangement of one layer, the split of a symbol picture around component
// pictures, and the index of a layer table's components. The service's
// operations read the object's tables and hand what they found to these.
#pragma once

#include "core/legacy/SignRecords.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <QHash>
#include <QList>

#include <functional>

class TWBO_GAnteile;
class TYOG_SymbolLogPicture;
class TYOG_SymbolLogPictures;

namespace QuarvoObjectGraphics {

// The components of a layer table by layer ID, in stored order, found in
// one pass: looking them up by walking every record for every layer made
// a long borehole's column quadratic.
class TLayerComponents {
public:
    explicit TLayerComponents(const TYClass_Table& Table)
    {
        const TYClass_TableStructure* s = Table.GetTableStructure();
        const TYClass_TableDescription* d = s ? s->GetDescription() : nullptr;
        HasComponents = d && d->LayerHasComponents();
        IDField = s ? s->GetDepthLayerIDFld() : -1;
        CountField = s ? s->GetDepthLayerCntFld() : -1;
        if (!HasComponents || IDField < 0 || CountField < 0) return;
        for (int i = 0; i < Table.GetRecordCount(); ++i) {
            const TYClass_Record* r = Table.GetRecord(i);
            if (r->GetValueInt(CountField) != 0) FComponents[r->GetValueInt(IDField)].append(r);
        }
    }
    bool IsMainLayer(const TYClass_Record& R) const
    {
        return !HasComponents || CountField < 0 || R.GetValueInt(CountField) == 0;
    }
    QList<const TYClass_Record*> Of(const TYClass_Record& Layer) const
    {
        if (IDField < 0 || CountField < 0) return {};
        return FComponents.value(Layer.GetValueInt(IDField));
    }
    QList<const TYClass_Record*> OfID(qint32 LayerID) const { return FComponents.value(LayerID); }

    bool HasComponents = false;
    int IDField = -1;
    int CountField = -1;

private:
    QHash<qint32, QList<const TYClass_Record*>> FComponents;
};

// Layer tables of these types keep their record order and stored tops;
// every other one is sorted by bottom and made contiguous.
inline bool KeepsRecordOrder(const TYClass_TableStructure& Structure)
{
    const quint16 type = Structure.GetDescription()->Tab_Type();
    return type == 2 || type == 19 || type == 40;
}

// The signs of one layer from its constituents (ordered by rank, highest
// first): main signs with their arrangement, sub signs, add signs and the
// legend signs. IsSpecial tells a sign number that is never drawn as a
// main sign. ASign is emptied first.
void ArrangeLayerSign(const TWBO_GAnteile& Parts, TLayerSignType SignType,
                      const std::function<bool(qint32)>& IsSpecial, TLayerSign& ASign);

// Copies of P for the parts of Top..Bottom that the components (top,
// bottom, in the order they were made) leave free, inserted into Result.
struct TDepthSpan {
    double Top;
    double Bottom;
};
void SplitAroundComponents(const TYOG_SymbolLogPicture& P, const QList<TDepthSpan>& Components, double Top,
                           double Bottom, TYOG_SymbolLogPictures& Result);

}  // namespace QuarvoObjectGraphics
