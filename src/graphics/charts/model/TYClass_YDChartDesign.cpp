/*
 * Classifies chart points by the user-drawn polyline areas they fall in and sets up the stored
 * items of polylines, texts and symbols. Both calculations of the design take one path: the
 * polyline collection builds its regions, FindArea looks up a series record's point, and the area
 * found supplies a colour or a formula. The regions and the null polyline are state of the
 * collection, so lookups give results only between PrepareRegions1000 and DeleteRegions1000. The
 * regions refer to the polylines by plain pointers, so the collection must stay unchanged between
 * those two calls.
 */
#include "graphics/charts/model/TYClass_YDChartDesign.h"

#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QHash>

#include <cmath>
#include <map>
#include <memory>

QUARVO_CLASS_IMPL(TYClass_UserPolyLines)
QUARVO_ITEMS_IMPL(TYClass_UserPolyLines)
QUARVO_CLASS_IMPL(TYClass_UserText)
QUARVO_ITEMS_IMPL(TYClass_UserText)
QUARVO_CLASS_IMPL(TYClass_UserTexts)
QUARVO_ITEMS_IMPL(TYClass_UserTexts)
QUARVO_CLASS_IMPL(TYClass_UserSymbol)
QUARVO_ITEMS_IMPL(TYClass_UserSymbol)
QUARVO_CLASS_IMPL(TYClass_UserSymbols)
QUARVO_ITEMS_IMPL(TYClass_UserSymbols)
QUARVO_CLASS_IMPL(TYClass_YDChartDesign)
QUARVO_ITEMS_IMPL(TYClass_YDChartDesign)

namespace {

// Shared by the three collections. Each override calls it after the inherited version, so these
// fields win over what the base class has put there.
void SetDesignCollectionOptions(TCollectionOptions& CollectionOptions)
{
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Design;
    CollectionOptions.HintRes = 3256;
}

}  // namespace

void TYClass_UserPolyLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserPolyLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_UserPolyLines::PrepareRegions1000()
{
    // Starting from nothing keeps a repeated call from appending each region twice or holding on
    // to an earlier null polyline.
    DeleteRegions1000();
    for (int i = 0; i < Count(); ++i) {
        TYClass_UserPolyLine* line = PolyLineAt(i);
        if (!line) continue;
        const TYClass_PolyPoints* points = line->PolyPoints();
        // A later polyline without points does not replace the first. One with one or two points
        // is neither an area nor the null polyline.
        if (points->Count() == 0 && !FNullPolyLine) FNullPolyLine = line;
        if (points->Count() <= 2) continue;
        QPolygon polygon;
        polygon.reserve(points->Count());
        for (int p = 0; p < points->Count(); ++p) {
            const TYClass_PolyPoint* point = points->PointAt(p);
            // Vertices go to the integer grid here and the looked-up point does in FindArea; the
            // two conversions must keep the same scale.
            polygon << QPoint(ChartAreaVertex(point->RX()), ChartAreaVertex(point->RY()));
        }
        // Appending in collection order is what lets the earlier of two overlapping areas win in
        // FindArea.
        FRegions.emplace_back(line, TChartAreaRegion(polygon));
    }
}

void TYClass_UserPolyLines::DeleteRegions1000()
{
    FRegions.clear();
    FNullPolyLine = nullptr;
}

TYClass_UserPolyLine* TYClass_UserPolyLines::FindArea(double X, double Y, bool UseNullArea) const
{
    qint64 x = 0;
    qint64 y = 0;
    // A coordinate that cannot be converted skips the search, so the point counts as lying outside
    // all regions.
    if (ChartAreaCoordinate(X, x) && ChartAreaCoordinate(Y, y))
        for (const auto& [line, region] : FRegions)
            if (region.Contains(x, y)) return line;
    return UseNullArea ? FNullPolyLine : nullptr;
}

void TYClass_UserText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // 1 and 4 are the idents of Name and Text in the item list; renumbering the items there means
    // changing them here.
    GetFont()->CheckCyrillicProperty(this, 1);
    GetFont()->CheckCyrillicProperty(this, 4);
}

void TYClass_UserText::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(1682);
    GetFont()->SetHelpClassID(4143);
}

QString TYClass_UserText::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1118) : Name();
}

void TYClass_UserTexts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserTexts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_UserSymbol::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Idents 2 to 5 are the position and the two widths. Only items reported as created get 0.5,
    // so other values are left as they are.
    for (quint8 ident = 2; ident <= 5; ++ident)
        if (created.Created(ident)) SetPVReal(ident, 0.5);
}

void TYClass_UserSymbol::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(5782);
    GetSymbol()->SymbolDefs()->SetHelpClassID(5784);
    GetSymbol()->SignOutLine()->SetHelpClassID(5786);
}

QString TYClass_UserSymbol::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1061) : Name();
}

TLogTreeChildren TYClass_UserSymbol::TreeChildren() const
{
    return {{GetSymbol()->SymbolDefs(), false}, {GetSymbol()->SignOutLine(), false}};
}

void TYClass_UserSymbols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserSymbols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_YDChartDesign::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The drawing switches start as on, but only where the item was created just now; setting them
    // regardless would overwrite an existing choice.
    if (created.Created(1)) SetDrawPolys(true);
    if (created.Created(3)) SetDrawTexts(true);
    if (created.Created(5)) SetDrawSymbols(true);
}

namespace {

// The regions of the design's polylines for the length of one calculation,
// freed on every way out.
class TPreparedRegions {
public:
    explicit TPreparedRegions(TYClass_UserPolyLines& Lines) : FLines(Lines) { FLines.PrepareRegions1000(); }
    ~TPreparedRegions() { FLines.DeleteRegions1000(); }
    // A copy would free the regions while the first object still relies on them.
    TPreparedRegions(const TPreparedRegions&) = delete;
    TPreparedRegions& operator=(const TPreparedRegions&) = delete;

private:
    TYClass_UserPolyLines& FLines;
};

// The legend and the formula placeholder both take the colour from here, so they agree for an
// area.
quint32 MasterColor(const TYClass_UserPolyLine& Area)
{
    return Area.SignOutLine()->GetSign()->GetMasterColor();
}

// The formula of an area: the part after its first "=", trimmed, with the
// three values as placeholders, prepared once per area.
std::unique_ptr<TQuarvo_PreparedFormula> AreaFormula(const TYClass_UserPolyLine& Area)
{
    const QString formula = Area.Formula();
    // Only the first "=" separates, and later ones stay in the formula. "Value = $XVALUE$ * 2"
    // leaves "$XVALUE$ * 2", while "no result" gives nullptr, which the caller takes as no value.
    const qsizetype equals = formula.indexOf(QLatin1Char('='));
    if (equals < 0) return nullptr;
    QString text = formula.mid(equals + 1).trimmed();
    if (text.isEmpty()) return nullptr;
    // Mended: the values were put into the text as the fields' texts, so
    // that a decimal comma or a text of operators changed the formula; they
    // reach it as bound values now.
    text = ReplaceAllIgnoreCase(text, QStringLiteral("$XVALUE$"), FormulaPlaceholderText(0));
    text = ReplaceAllIgnoreCase(text, QStringLiteral("$YVALUE$"), FormulaPlaceholderText(1));
    // The placeholder numbers 0, 1 and 2 must match the indexes bound in CalculateDataSequence.
    text = ReplaceAllIgnoreCase(text, QStringLiteral("$RGBCOLOR$"), FormulaPlaceholderText(2));
    auto prepared = std::make_unique<TQuarvo_PreparedFormula>();
    prepared->SetFormula(text);
    return prepared;
}

// Either branch binds the index, so a formula reused for the next record does not keep the
// previous record's value.
void SetNumberOrEmpty(TQuarvo_PreparedFormula& Formula, int Index, double Value)
{
    if (std::isfinite(Value))
        Formula.SetNumber(Index, Value);
    else
        Formula.SetEmpty(Index, FormulaType::NumType);
}

}  // namespace

bool TYClass_YDChartDesign::CalculateLegend(const TYClass_YDChartSerie& ASerie, TSVO_DataSeqPics& APictures)
{
    TYClass_UserPolyLines* lines = GetUserPolyLines();
    // True says that the run was not cancelled, not that a picture was changed.
    if (lines->Count() == 0) return true;
    TPreparedRegions regions(*lines);
    // The records by their key; of equal keys the first counts.
    QHash<double, const TYClass_Record*> byKey;
    const TYClass_Table* pictures = ASerie.Pictures();
    for (int i = 0; i < pictures->GetRecordCount(); ++i) {
        const TYClass_Record* record = pictures->GetRecord(i);
        const double key = record->GetValueReal(3);
        // NaN equals nothing and could not be found again, so it is left out. Negative zero is
        // stored as plain zero, as in the lookup below, so both zeros meet under one key.
        if (!std::isnan(key) && !byKey.contains(key)) byKey.insert(key == 0 ? 0.0 : key, record);
    }
    for (int i = 0; i < APictures.Count(); ++i) {
        // Messages run before the check so that a cancel among them takes effect at once. Whatever
        // they trigger must leave the polylines and the series records alone, because the regions
        // and byKey point to them.
        ProcessAppMessages();
        if (QuarvoActionCancelled()) return false;
        TSVO_DataSeqPic* picture = APictures.At(i);
        // The match is exact: a key of 3.0001 does not serve a picture at 3. A picture without a
        // match keeps its colour.
        const auto found = byKey.constFind(picture->LG == 0 ? 0.0 : picture->LG);
        if (found == byKey.constEnd()) continue;
        const TYClass_Record* record = found.value();
        if (const TYClass_UserPolyLine* area =
                lines->FindArea(record->GetValueReal(0), record->GetValueReal(1), true))
            picture->PicColor = MasterColor(*area);
    }
    return true;
}

void TYClass_YDChartDesign::CalculateDataSequence(const TYClass_YDChartSerie& ASerie,
                                                  TYClass_Table& ADataTable)
{
    TYClass_UserPolyLines* lines = GetUserPolyLines();
    // There is no early return for an empty collection here, since each series record must still
    // produce its key in the table.
    TPreparedRegions regions(*lines);
    std::map<const TYClass_UserPolyLine*, std::unique_ptr<TQuarvo_PreparedFormula>> formulas;
    const TYClass_Table* pictures = ASerie.Pictures();
    for (int i = 0; i < pictures->GetRecordCount(); ++i) {
        const TYClass_Record* record = pictures->GetRecord(i);
        TYClass_Record* added = ADataTable.AppendObjectRecord(true);
        added->SetValue(3, record->GetValue(3));
        const TYClass_UserPolyLine* area =
            lines->FindArea(record->GetValueReal(0), record->GetValueReal(1), true);
        if (!area) continue;
        auto it = formulas.find(area);
        // A nullptr is stored as well, so an area without a usable formula is parsed only once.
        if (it == formulas.end()) it = formulas.emplace(area, AreaFormula(*area)).first;
        TQuarvo_PreparedFormula* formula = it->second.get();
        if (!formula) continue;
        SetNumberOrEmpty(*formula, 0, record->GetValueReal(4));
        SetNumberOrEmpty(*formula, 1, record->GetValueReal(5));
        formula->SetNumber(2, double(MasterColor(*area)));
        double value = 0;
        // A failed or non-finite result leaves field 4 unset, but the record with its key remains.
        if (formula->CalculateValue(value) && std::isfinite(value))
            added->SetValueReal(4, value, area->Decimals());
    }
    // Sorting waits until the loop is done, as records arrive in series order: keys 3, 1, 2 end as
    // 1, 2, 3.
    ADataTable.SortBySingleField(3, QStringLiteral("N"));
}

void TYClass_YDChartDesign::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(1673);
    GetUserPolyLines()->SetHelpClassID(1678);
    GetUserTexts()->SetHelpClassID(1679);
    GetUserSymbols()->SetHelpClassID(5780);
}
