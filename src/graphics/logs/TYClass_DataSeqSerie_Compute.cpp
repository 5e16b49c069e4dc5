// The computations of the data-sequence series: pictures from the value
// rows, rows from a sounding table, gaps, the master series, ranges,
// elevations, stacking, the colour legend and label widths.
#include "data/tables/records/TY_Record.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/Quarvo_LogNumbers.h"
#include "model/objects/TY_QuarvoObject.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A value text: a leading "<" or ">" is left out for the number only; an
// empty text is 0 and not valid, one that does not parse NaN and not valid.
double ReadValueText(const QString& Text, bool& Valid)
{
    Valid = false;
    if (Text.isEmpty()) return 0;
    QStringView number(Text);
    if (number.startsWith(QLatin1Char('<')) || number.startsWith(QLatin1Char('>'))) number = number.mid(1);
    bool ok = false;
    const double value = TryStrToFloatPoint(number, ok);
    Valid = ok;
    return ok ? value : InvalidValue;
}

bool ReadDepth(const TYClass_Record& Row, int Field, double& Depth)
{
    bool ok = false;
    Depth = TryStrToFloatPoint(Row.GetValue(Field), ok);
    return ok;
}

// The interval from Top to Bottom clipped to the range From .. To, with the
// tolerance of extended precision: ends that come from sums of many depths
// still meet.
bool IntervalOverlapExtended(double& ClipTop, double& ClipBottom, double Top, double Bottom, double From,
                             double To)
{
    const long double t = Top, b = Bottom, von = From, bis = To;
    if (CompareTolerantExtended(von, bis) == 0) return false;
    const bool overlap = (CompareTolerantExtended(von, t) <= 0 && CompareTolerantExtended(t, bis) < 0) ||
                         (CompareTolerantExtended(von, b) < 0 && CompareTolerantExtended(b, bis) <= 0) ||
                         (CompareTolerantExtended(t, von) <= 0 && CompareTolerantExtended(b, bis) >= 0);
    if (!overlap) return false;
    ClipTop = std::max(Top, From);
    ClipBottom = std::min(Bottom, To);
    return true;
}

// The linked rows walked beside the value rows: both ascend by depth, so
// the rows at a depth are found by moving one cursor forward instead of a
// search from the start for every row. A depth above the last one asked
// (rows out of order) starts the walk again.
class TLinkedRowCursor {
public:
    explicit TLinkedRowCursor(const TYClass_Table* Rows) : FRows(Rows) {}

    // The n-th row (n from 1) whose depth equals Depth; null when none.
    const TYClass_Record* RowAt(double Depth, int N)
    {
        if (!FRows) return nullptr;
        const int count = FRows->GetRecordCount();
        if (FHasLast && CompareTolerant(Depth, FLastDepth) < 0) FFirst = 0;
        FLastDepth = Depth;
        FHasLast = true;
        double d = 0;
        while (FFirst < count) {
            // A row whose depth does not parse is passed over, as a search
            // would never match it.
            if (ReadDepth(*FRows->GetRecord(FFirst), kDataSeqRowDepth, d) && CompareTolerant(d, Depth) >= 0)
                break;
            ++FFirst;
        }
        int seen = 0;
        for (int i = FFirst; i < count; ++i) {
            if (!ReadDepth(*FRows->GetRecord(i), kDataSeqRowDepth, d)) continue;
            if (CompareTolerant(d, Depth) != 0) break;
            if (++seen == N) return FRows->GetRecord(i);
        }
        return nullptr;
    }

private:
    const TYClass_Table* FRows;
    int FFirst = 0;
    double FLastDepth = 0;
    bool FHasLast = false;
};

// Pictures go to the end of a list filled from empty in ascending order:
// the sorted insert would put them there too, after a search that grows
// with the list. Out of order, or on a list not filled here, the sorted
// insert decides.
class TPictureAppender {
public:
    explicit TPictureAppender(TSVO_DataSeqPics& Pics) : FPics(Pics), FInOrder(Pics.IsEmpty()) {}

    TSVO_DataSeqPic* Insert(QuarvoPtr<TSVO_DataSeqPic> Pic)
    {
        if (FInOrder && (FPics.IsEmpty() || CompareDataSeqPics(FPics.Last(), Pic.get()) <= 0))
            return FPics.Add(std::move(Pic));
        return FPics.Insert(std::move(Pic));
    }

private:
    TSVO_DataSeqPics& FPics;
    bool FInOrder;
};

// The pictures of one series by exact bottom depth: positions in the list
// ordered by bottom and then by list position, so that the pictures at a
// depth are handed out in list order. Bottoms that are not numbers are left
// out, as no depth ever equals them. The depths asked mostly ascend, so the
// search starts at the last depth found.
class TPicturesByBottom {
public:
    explicit TPicturesByBottom(const TSVO_DataSeqPics& Pics)
    {
        FByLG.reserve(std::size_t(Pics.Count()));
        int index = 0;
        for (const TSVO_DataSeqPic* pic : Pics) {
            if (pic->LG == pic->LG) FByLG.emplace_back(pic->LG, index);
            ++index;
        }
        // Equal bottoms (0 and -0 as well) keep their list order.
        auto before = [](const std::pair<double, int>& A, const std::pair<double, int>& B) {
            return A.first < B.first || (!(B.first < A.first) && A.second < B.second);
        };
        if (!std::is_sorted(FByLG.begin(), FByLG.end(), before))
            std::sort(FByLG.begin(), FByLG.end(), before);
        FTaken.assign(FByLG.size(), 0);
    }

    // The list position of the next picture at the bottom LG not handed out
    // yet, -1 when none; Take hands it out.
    int Peek(double LG)
    {
        FGroup = LowerBound(LG);
        if (FGroup >= FByLG.size() || FByLG[FGroup].first != LG) return -1;
        const std::size_t at = FGroup + FTaken[FGroup];
        return at < FByLG.size() && FByLG[at].first == LG ? FByLG[at].second : -1;
    }
    // Only after a Peek that found a picture.
    void Take() { ++FTaken[FGroup]; }

private:
    std::size_t LowerBound(double LG)
    {
        auto less = [](const std::pair<double, int>& A, double B) { return A.first < B; };
        std::size_t pos = FCursor;
        if (pos > 0 && !(FByLG[pos - 1].first < LG)) {
            pos = std::size_t(std::lower_bound(FByLG.begin(), FByLG.begin() + std::ptrdiff_t(pos), LG, less) -
                              FByLG.begin());
        } else {
            int steps = 0;
            while (pos < FByLG.size() && FByLG[pos].first < LG) {
                if (++steps > 8) {
                    pos = std::size_t(
                        std::lower_bound(FByLG.begin() + std::ptrdiff_t(pos), FByLG.end(), LG, less) -
                        FByLG.begin());
                    break;
                }
                ++pos;
            }
        }
        FCursor = pos;
        return pos;
    }

    std::vector<std::pair<double, int>> FByLG;
    std::vector<std::size_t> FTaken;  // at the first position of each bottom
    std::size_t FCursor = 0;
    std::size_t FGroup = 0;
};

}  // namespace

// ---- One series ---------------------------------------------------------------------------------------

bool TYClass_DataSeqSerie::CalcSONPic(TDataSequenceObjectData& ObjectData, bool Auto, double Von,
                                      double Bis) const
{
    const bool useMacro = ShouldUseOptionalMacro();
    const bool symbols = DrawType() == dsqdt_symbols;
    ObjectData.MinValue = QuarvoMaxDepth;
    ObjectData.MaxValue = -QuarvoMaxDepth;
    double lastDepth = QuarvoMaxDepth;
    int duplicate = 1;
    TSVO_DataSeqPics& pics = *ObjectData.SONPics;
    TSVO_DataSeqRangeInfo& range = pics.RangeInfo;
    pics.ResetRange();
    range.AutoRange = Auto;

    const TYClass_Table& rows = ObjectData.Loaded();
    if (rows.GetRecordCount() == 0) return false;
    TLinkedRowCursor linked(ObjectData.Linked().GetRecordCount() > 0 ? &ObjectData.Linked() : nullptr);
    double previous = 0;
    bool found = false;
    TPictureAppender append(pics);

    for (int r = 0; r < rows.GetRecordCount(); ++r) {
        const TYClass_Record& row = *rows.GetRecord(r);
        double p = 0;
        // A row without a readable depth makes no picture and moves nothing.
        if (!ReadDepth(row, kDataSeqRowDepth, p)) continue;
        double top = previous, bottom = p;
        bool inRange = false;
        if (Auto) {
            inRange = true;
        } else {
            if (CompareTolerant(p, Von) == 0) {
                top = bottom = p;
                inRange = true;
            } else {
                inRange = IntervalOverlapExtended(top, bottom, previous, p, Von, Bis);
            }
            if (CompareTolerant(p, Von) < 0 && CompareTolerant(p, range.BeforeRangeDepth) >= 0) {
                range.BeforeRangeDepth = p;
                range.BeforeRangeValue = ReadValueText(row.GetValue(kDataSeqRowValue), range.BeforeRangeFnd);
                if (const TYClass_Record* link = linked.RowAt(p, 1))
                    range.BeforeRangeSecValue =
                        ReadValueText(link->GetValue(kDataSeqRowValue), range.BeforeRangeSecFnd);
            }
            if (CompareTolerant(p, Bis) > 0 && CompareTolerant(p, range.AfterRangeDepth) < 0) {
                range.AfterRangeDepth = p;
                range.AfterRangeValue = ReadValueText(row.GetValue(kDataSeqRowValue), range.AfterRangeFnd);
                if (const TYClass_Record* link = linked.RowAt(p, 1))
                    range.AfterRangeSecValue =
                        ReadValueText(link->GetValue(kDataSeqRowValue), range.AfterRangeSecFnd);
            }
        }
        if (inRange) {
            const QString valueText = row.GetValue(kDataSeqRowValue);
            bool valid = false;
            const double value = ReadValueText(valueText, valid);
            const QString text = useMacro ? row.GetValue(kDataSeqRowMacro) : valueText;
            if (valid) {
                ObjectData.MinValue = std::min(ObjectData.MinValue, value);
                ObjectData.MaxValue = std::max(ObjectData.MaxValue, value);
                found = true;
            }
            TSVO_DataSeqPic* pic = append.Insert(TSVO_DataSeqPic::Create(top, bottom, value, valid, text, 0));
            pic->HGCalculated = CompareTolerant(top, previous) != 0;
            pic->LGCalculated = CompareTolerant(bottom, p) != 0;
            if (symbols) {
                // An angle that does not parse draws the symbol unturned.
                bool ok = false;
                const double angle = TryStrToFloatPoint(row.GetValue(kDataSeqRowAngle), ok);
                pic->Angle = ok ? angle : 0;
            }
            if (CompareTolerant(p, lastDepth) == 0) {
                ++duplicate;
            } else {
                lastDepth = p;
                duplicate = 1;
            }
            if (const TYClass_Record* link = linked.RowAt(p, duplicate))
                pic->SecWert = ReadValueText(link->GetValue(kDataSeqRowValue), pic->SecWertOK);
        }
        previous = p;
    }
    if (!found) ObjectData.MinValue = ObjectData.MaxValue = 0;
    return !pics.IsEmpty();
}

void TYClass_DataSeqSerie::AddValuesFromSndTable(TYClass_Table& DestTable,
                                                 const TYClass_QuarvoObject* AQuarvoObject,
                                                 const IQuarvoLayerPreSelection* PreSelection,
                                                 const TYClass_Table& SourceTable)
{
    // Without an object there is no layer selection to ask: every depth counts.
    AddValuesFromSndTable(
        DestTable,
        [&](double Depth) {
            return !AQuarvoObject || AQuarvoObject->LAYERS_CheckDepthSelection(PreSelection, Depth);
        },
        SourceTable);
}

void TYClass_DataSeqSerie::AddValuesFromSndTable(TYClass_Table& DestTable,
                                                 const std::function<bool(double)>& Accepts,
                                                 const TYClass_Table& SourceTable)
{
    const int valueField = SourceTable.FindFieldIndex(QStringLiteral("SNDVALUE"));
    bool gap = false;
    for (int r = 0; r < SourceTable.GetRecordCount(); ++r) {
        const TYClass_Record& source = *SourceTable.GetRecord(r);
        double depth = 0;
        if (!ReadDepth(source, 3, depth)) continue;
        if (!Accepts(depth)) {
            gap = true;
            continue;
        }
        if (gap) {
            const int count = DestTable.GetRecordCount();
            TYClass_Record* gapRow =
                count > 0 && DestTable.GetRecord(count - 1)->GetValue(kDataSeqRowValue).isEmpty()
                    ? DestTable.GetRecord(count - 1)
                    : DestTable.AppendRecord();
            gapRow->SetValue(kDataSeqRowDepth, FloatToStrFixedPoint(4, depth - 0.001));
            gap = false;
        }
        TYClass_Record* row = DestTable.AppendRecord();
        row->SetValue(kDataSeqRowDepth,
                      CompareTolerant(depth, 0) == 0 ? QStringLiteral("0.0001") : FloatToStrPoint(depth));
        row->SetValue(kDataSeqRowValue, valueField >= 0 ? source.GetValue(valueField) : QString());
    }
}

void TYClass_DataSeqSerie::SchneideLeerStellen(TSVO_DataSeqPics& Pictures, bool CutAll,
                                               double CutAllDistance) const
{
    if (Pictures.IsEmpty()) return;
    const TDataSeqDrawType type = DrawType();
    if (type != dsqdt_Curve && type != dsqdt_bar && type != dsqdt_CurveSymbols) return;
    double distance = CutAllDistance;
    if (!CutAll) {
        if (!Graphic()->Curve()->CutCurve()) return;
        distance = Graphic()->Curve()->CutCurveDistance();
    }
    // Each picture as long as the distance or longer gets an empty picture
    // before it down to 1 mm above its bottom and starts there. The list is
    // built again once instead of moving its tail for every gap; the empty
    // pictures are made first, so that a failure leaves the list as it was.
    std::vector<QuarvoPtr<TSVO_DataSeqPic>> gaps;
    for (const TSVO_DataSeqPic* pic : Pictures)
        if (pic->LG - pic->HG >= distance)
            gaps.push_back(TSVO_DataSeqPic::Create(pic->HG, pic->LG - 0.001, 0, false, QString(), 0));
    if (gaps.empty()) return;
    const std::vector<TSVO_DataSeqPic*> old(Pictures.begin(), Pictures.end());
    Pictures.DeleteAll();
    std::size_t next = 0;
    for (TSVO_DataSeqPic* pic : old) {
        if (pic->LG - pic->HG >= distance) {
            pic->HG = gaps[next]->LG;
            Pictures.Add(std::move(gaps[next++]));
        }
        Pictures.AddRef(pic);
    }
}

void TYClass_DataSeqSerie::CalculateSeriesLegend(const TYClass_QuarvoObject* AQuarvoObject)
{
    if (!AQuarvoObject) return;
    const TYClass_Table* table =
        AQuarvoObject->DATASEQ_FindTableByName(Graphic()->Curve()->CurveLegend()->DataSequenceParam());
    TSVO_DataSeqPics* pics = SeriesData().GetMasterSONPics();
    if (!table || !pics) return;

    // The sequence's rows at a depth, the first with a value winning, as the
    // object's own lookup answers; found by one walk when the rows ascend.
    constexpr int depthField = 3;
    constexpr int colourField = 4;
    const int count = table->GetRecordCount();
    std::vector<double> depths(std::size_t(count), 0);
    bool ascending = true;
    for (int i = 0; i < count; ++i) {
        depths[std::size_t(i)] = table->GetRecord(i)->GetValueReal(depthField);
        if (i > 0 && !(depths[std::size_t(i)] >= depths[std::size_t(i - 1)])) ascending = false;
    }
    int cursor = 0;
    double lastDepth = -QuarvoMaxDepth;
    auto recordAt = [&](double Depth) -> const TYClass_Record* {
        if (!ascending) return TYClass_QuarvoObject::DATASEQ_GetRecordByLG(*table, Depth);
        if (Depth < lastDepth) cursor = 0;
        lastDepth = Depth;
        while (cursor < count && CompareTolerant(depths[std::size_t(cursor)], Depth) < 0)
            ++cursor;
        const TYClass_Record* found = nullptr;
        for (int i = cursor; i < count && CompareTolerant(depths[std::size_t(i)], Depth) == 0; ++i) {
            found = table->GetRecord(i);
            if (!found->GetValue(colourField).isEmpty()) break;
        }
        return found;
    };

    for (int i = 0; i < pics->Count(); ++i) {
        // No window message runs here: nothing can free the series while the
        // walk goes on, and the user's cancel is seen through the flag.
        if (QuarvoActionCancelled()) return;
        TSVO_DataSeqPic* pic = pics->At(i);
        pic->PicColor = 0xFFFFFF;
        if (const TYClass_Record* record = recordAt(pic->LG)) {
            bool ok = false;
            const double colour = TryStrToFloatPoint(record->GetValue(colourField), ok);
            // A number no colour value can hold (beyond 32 bits; system
            // colours are negative) is no colour either: the picture stays white.
            const double rounded = RoundHalfEven(colour);
            if (ok && rounded >= -2147483648.0 && rounded <= 4294967295.0)
                pic->PicColor = quint32(qint64(rounded));
        }
    }
}

void TYClass_DataSeqSerie::GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte,
                                        qint32& Ausreisser) const
{
    Einzelwerte = 0;
    Ausreisser = 0;
    const TSVO_DataSeqPics* pics = SeriesData().GetMasterSONPics();
    if (!pics) return;
    qsizetype longest = 0;
    for (const TSVO_DataSeqPic* pic : *pics)
        longest = std::max(longest, pic->TheText.size());
    if (longest == 0) return;
    const QString sample(longest, QLatin1Char('8'));
    qint32 height = 0;
    GetTextExtend(*Graphic()->Tabelle()->Schriftart(), World, sample, Einzelwerte, height);
    if (DrawType() != dsqdt_table)
        GetTextExtend(*Graphic()->Ausreisser()->Schriftart(), World, sample, Ausreisser, height);
}

bool TYClass_DataSeqSerie::IsEmptySerie() const
{
    for (const auto& data : SeriesData().ObjectData)
        if (!data->SONPics->IsEmpty()) return false;
    return true;
}

void TYClass_DataSeqSerie::ClearPictures()
{
    SeriesData().ClearPictures();
}

// ---- The series set -----------------------------------------------------------------------------------

TYClass_DataSeqSerie* TYClass_DataSeqSeries::GetMasterSerie(TSVO_DataSeqPics*& MasterPics) const
{
    TYClass_DataSeqSerie* master = nullptr;
    TSVO_DataSeqPics* masterPics = nullptr;
    double deepest = 0;  // bottoms of 0 or less never win
    for (int s = 0; s < Count(); ++s) {
        TYClass_DataSeqSerie* serie = Serie(s);
        if (!serie) continue;
        for (const auto& data : serie->SeriesData().ObjectData) {
            const TSVO_DataSeqPic* last = data->GetLastPic();
            if (last && last->LG > deepest) {
                deepest = last->LG;
                master = serie;
                masterPics = data->SONPics.get();
            }
        }
    }
    if (master) MasterPics = masterPics;
    return master;
}

TYClass_DataSeqSerie* TYClass_DataSeqSeries::GetMasterSerie() const
{
    TSVO_DataSeqPics* pics = nullptr;
    return GetMasterSerie(pics);
}

void TYClass_DataSeqSeries::CalcMinMaxValues(double& MinValue, double& MaxValue) const
{
    MinValue = QuarvoMaxDepth;
    MaxValue = -QuarvoMaxDepth;
    bool any = false;
    for (int s = 0; s < Count(); ++s)
        if (TYClass_DataSeqSerie* serie = Serie(s))
            any = serie->SeriesData().GetMinMaxData(MinValue, MaxValue) || any;
    if (!any) MinValue = MaxValue = 0;
}

void TYClass_DataSeqSeries::CalculateMinMaxDepth(double& MinDepth, double& MaxDepth) const
{
    MinDepth = QuarvoMaxDepth;
    MaxDepth = -QuarvoMaxDepth;
    for (int s = 0; s < Count(); ++s) {
        const TYClass_DataSeqSerie* serie = Serie(s);
        const TDataSequenceObjectData* first = serie ? serie->SeriesData().GetMasterObjectData() : nullptr;
        if (!first) continue;
        for (int r = 0; r < first->Loaded().GetRecordCount(); ++r) {
            double depth = 0;
            if (!ReadDepth(*first->Loaded().GetRecord(r), kDataSeqRowDepth, depth)) continue;
            MinDepth = std::min(MinDepth, depth);
            MaxDepth = std::max(MaxDepth, depth);
        }
    }
}

double TYClass_DataSeqSeries::FirstSeriesElevation() const
{
    for (int s = 0; s < Count(); ++s)
        if (const TYClass_DataSeqSerie* serie = Serie(s))
            if (const TDataSequenceObjectData* first = serie->SeriesData().GetMasterObjectData())
                return first->Elevation;
    return 0;
}

void TYClass_DataSeqSeries::CalcElevations(double MaxElevation)
{
    for (int s = 0; s < Count(); ++s)
        if (TYClass_DataSeqSerie* serie = Serie(s))
            for (const auto& data : serie->SeriesData().ObjectData)
                if (!data->SONPics->IsEmpty()) data->SONPics->RecalcElevation(MaxElevation - data->Elevation);
}

void TYClass_DataSeqSeries::CalcStapel(bool Stapel100)
{
    if (Count() < 2) return;
    for (int s = 0; s < Count(); ++s)
        if (TYClass_DataSeqSerie* serie = Serie(s)) serie->SeriesData().StapelPics->FreeAll();

    // The series with pictures, the master first; each other one with its
    // pictures by exact bottom depth. Each depth keeps its pictures in list
    // order and hands out the next one that has not moved yet.
    struct TStacked {
        TDataSequenceSeriesData* Data;
        TSVO_DataSeqPics* Pics;
        std::vector<TSVO_DataSeqPic*> List;
        std::vector<char> Moved;
        std::optional<TPicturesByBottom> ByLG;  // none for the master
    };
    std::vector<TStacked> stacked;
    for (int s = 0; s < Count(); ++s) {
        TYClass_DataSeqSerie* serie = Serie(s);
        TSVO_DataSeqPics* pics = serie ? serie->SeriesData().GetMasterSONPics() : nullptr;
        if (!pics) continue;
        TStacked entry{&serie->SeriesData(), pics, {pics->begin(), pics->end()}, {}, {}};
        entry.Moved.assign(entry.List.size(), 0);
        if (!stacked.empty()) entry.ByLG.emplace(*pics);
        stacked.push_back(std::move(entry));
    }
    if (stacked.empty()) return;

    std::vector<TPictureAppender> appenders;
    appenders.reserve(stacked.size());
    for (const TStacked& entry : stacked)
        appenders.emplace_back(*entry.Data->StapelPics);
    std::vector<int> others(stacked.size(), -1);
    TStacked& master = stacked.front();
    for (std::size_t m = 0; m < master.List.size(); ++m) {
        TSVO_DataSeqPic* p = master.List[m];
        bool valid = false;
        double total = p->GetCalulationValue(valid);
        bool complete = true;
        for (std::size_t k = 1; k < stacked.size(); ++k) {
            others[k] = stacked[k].ByLG->Peek(p->LG);
            if (others[k] < 0) {
                complete = false;
                break;
            }
            const TSVO_DataSeqPic* q = stacked[k].List[std::size_t(others[k])];
            if (q->WertOK && q->Wert > 0) total += q->Wert;
        }
        // A depth another series lacks stays out of the stack of all.
        if (!complete) continue;
        const double target = Stapel100 ? 100 : total;
        double running = 0;
        if (p->WertOK) {
            if (total == 0) {
                p->SetNewValue(0);
            } else {
                running = p->Wert * target / total;
                p->SetNewValue(target);
            }
        }
        appenders.front().Insert(QuarvoPtr<TSVO_DataSeqPic>(p));
        master.Moved[m] = 1;
        for (std::size_t k = 1; k < stacked.size(); ++k) {
            stacked[k].ByLG->Take();
            TSVO_DataSeqPic* q = stacked[k].List[std::size_t(others[k])];
            if (q->WertOK) {
                if (total == 0) {
                    q->SetNewValue(0);
                } else if (q->Wert > 0) {
                    const double share = q->Wert * target / total;
                    q->SetNewValue(target - running);
                    running += share;
                }
            }
            appenders[k].Insert(QuarvoPtr<TSVO_DataSeqPic>(q));
            stacked[k].Moved[std::size_t(others[k])] = 1;
        }
    }
    // The moved pictures now belong to the stacked lists; the old lists free
    // only the others.
    for (TStacked& entry : stacked) {
        for (std::size_t i = 0; i < entry.List.size(); ++i)
            if (!entry.Moved[i]) TObject::Free(entry.List[i]);
        entry.Pics->DeleteAll();
    }
    for (int s = 0; s < Count(); ++s)
        if (TYClass_DataSeqSerie* serie = Serie(s)) serie->SeriesData().StapelToSONPics();
}

void TYClass_DataSeqSeries::GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte,
                                         qint32& Ausreisser) const
{
    Einzelwerte = 0;
    Ausreisser = 0;
    for (int s = 0; s < Count(); ++s) {
        const TYClass_DataSeqSerie* serie = Serie(s);
        if (!serie) continue;
        qint32 single = 0, peak = 0;
        serie->GetMaxTxtLen(World, single, peak);
        Einzelwerte = std::max(Einzelwerte, single);
        Ausreisser = std::max(Ausreisser, peak);
    }
}

void TYClass_DataSeqSeries::ClearSeriesPictures()
{
    for (int s = 0; s < Count(); ++s)
        if (TYClass_DataSeqSerie* serie = Serie(s)) serie->ClearPictures();
}
