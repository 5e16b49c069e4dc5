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

#include <cmath>
#include <functional>
#include <vector>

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

// The range of the main layer number N of a layer table (Top holds the
// running top on entry): CheckLayerRecordRange's answer, and both depths
// numbers. An empty depth or one that is no number gives no layer, and the
// next layer starts at the last good bottom.
inline bool UsableLayerRange(const TYClass_Table& Table, const TYClass_Record& Record, int N, bool NullBased,
                             bool HasComponents, int DepthFrom, int DepthTo, double& Top, double& Bottom)
{
    return Table.CheckLayerRecordRange(&Record, N, NullBased, HasComponents, DepthFrom, DepthTo, Top,
                                       Bottom) &&
           std::isfinite(Top) && std::isfinite(Bottom);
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

// ---- Well construction ----

// A borehole section of the well version.
struct TBoreholeSection {
    double Top;
    double Bottom;
    double Diameter;
};
// A backfill record: its depths and, when it has one, its own diameter.
struct TBackfillRecord {
    double Top;
    double Bottom;
    bool OwnDiameter = false;
    double Diameter = 0;
};
// One backfill picture: the record it belongs to, the span of the walked
// piece (where its label would stand) and the drawn span and diameter.
struct TBackfillPiece {
    int Record;
    double PieceTop;
    double PieceBottom;
    double Top;
    double Bottom;
    double Diameter;
};
// Splits each backfill record without its own diameter at the borehole
// sections it crosses, each part taking that section's diameter; the rest
// that no section covers takes DefaultDiameter. Depths are compared as
// the overlap compares them, so no piece shorter than that tolerance is
// made, and each section splits a record once: one record gives at most
// one piece per section plus the rests between them (one more).
std::vector<TBackfillPiece> SplitBackfill(const std::vector<TBackfillRecord>& Records,
                                          const std::vector<TBoreholeSection>& Sections,
                                          bool HasBoreholeTable, double DefaultDiameter);

// The horizontal layout of n pipe strings of the widest casing C in the
// borehole, the well widened by BoreHolePercent.
struct TPipeLayout {
    double CasingDistance;
    double CasingLeftStart;
};
TPipeLayout PipeStringLayout(double MaxWellDiameter, double MaxBoreholeDiameter, double MaxCasingDiameter,
                             int Strings, qint32 BoreHolePercent);

// The depth of a well text by DepthAlign (1 top, 2 middle, 3 bottom; 0
// the middle, moved halfway down when a text already stands within 0.5).
double WellTextDepth(quint8 DepthAlign, double Top, double Bottom, const QList<double>& Existing);

// ---- Data sequences ----

// The mean bar width of the codes of a text cut at "," and "-" (trimmed,
// empty parts dropped); NaN for a text of separators only, which names no
// code and so has no value.
double MeanBarWidth(const QString& Text, const std::function<double(const QString&)>& BarWidth);

}  // namespace QuarvoObjectGraphics
