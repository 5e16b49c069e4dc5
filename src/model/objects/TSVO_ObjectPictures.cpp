/*
 * Sorts, searches and converts the lists of pictures that make up a depth log. Depths grow
 * downwards from the reference level 0, with HG as the top and LG as the bottom of a picture. Two
 * conversions run through the lists: the borehole angle multiplies the depths by a factor, and the
 * elevation adds an offset to them. The elevation may cut or hide what comes to lie above 0, so
 * the opposite offset does not bring the old depths back. Several searches and AdjustHG go by list
 * order and therefore rely on the list being sorted beforehand.
 */
#include "model/objects/TSVO_ObjectPictures.h"

#include <algorithm>
#include <cmath>

// NaN depths go behind all numbers and are equal among themselves. With plain comparisons a NaN
// would tie with every number, which is no consistent order for a sort.
int CompareGWaterPics(const TSVO_GWaterPic* A, const TSVO_GWaterPic* B)
{
    const bool aNaN = std::isnan(A->LG);
    const bool bNaN = std::isnan(B->LG);
    if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    if (A->LG < B->LG) return -1;
    return A->LG > B->LG ? 1 : 0;
}

// Finds the picture that belongs to ForGW, first among those with the same SNumb. Types 2, 11 and
// 12 take the first in list order with a smaller LG, type 3 the first with a larger one, and types
// 7, 13 and 14 the first other picture whatever its type or depth. The remaining types have no
// partner. The result is a pointer to an item of the list, or null.
TSVO_GWaterPic* TSVO_GWaterPics::FindSecondGW(const TSVO_GWaterPic* ForGW) const
{
    if (!ForGW) return nullptr;
    const int type = ForGW->GWType;
    TSVO_GWaterPic* partner = nullptr;
    for (TSVO_GWaterPic* p : *this) {
        if (p == ForGW || p->SNumb != ForGW->SNumb) continue;
        if (type == 2 || type == 11 || type == 12) {
            if (p->LG < ForGW->LG) {
                partner = p;
                break;
            }
        } else if (type == 3) {
            if (p->LG > ForGW->LG) {
                partner = p;
                break;
            }
        } else if (type == 7 || type == 13 || type == 14) {
            return p;
        } else {
            return nullptr;
        }
    }
    // A partner found by depth counts only with type 1 or 4. If it has another type the answer is
    // null, and the neighbours below are not tried.
    if (partner) return (partner->GWType == 1 || partner->GWType == 4) ? partner : nullptr;
    const int at = IndexOf(ForGW);
    if (at < 0) return nullptr;
    // Without a match by SNumb, types 2 and 3 fall back on the direct neighbour of type 1, before
    // or behind them in the list, whatever its SNumb.
    if (type == 2 && at > 0 && At(at - 1)->GWType == 1) return At(at - 1);
    if (type == 3 && at + 1 < Count() && At(at + 1)->GWType == 1) return At(at + 1);
    return nullptr;
}

void TSVO_GWaterPics::RecalcBoreholeAngle(double AFactor)
{
    for (TSVO_GWaterPic* p : *this)
        p->RecalcBoreholeAngle(AFactor);
}

void TSVO_GWaterPics::RecalcElevation(double AOffset)
{
    for (TSVO_GWaterPic* p : *this)
        p->RecalcElevation(AOffset);
}

void TSVO_LayerTexts::SortUp()
{
    Sort([](const TSVO_LayerText* A, const TSVO_LayerText* B) {
        return A->LG < B->LG ? -1 : (A->LG > B->LG ? 1 : 0);
    });
}

// Also true for a list without any texts.
bool TSVO_LayerTexts::IsEmptyText() const
{
    return std::none_of(begin(), end(), [](const TSVO_LayerText* t) { return !t->TheText.isEmpty(); });
}

void TSVO_LayerPics::SortUp()
{
    Sort([](const TSVO_LayerPic* A, const TSVO_LayerPic* B) {
        return A->LG < B->LG ? -1 : (A->LG > B->LG ? 1 : 0);
    });
}

// Makes the layers join without gaps: bottoms at 2, 5 and 9 get the tops 0, 2 and 5. The list must
// be ascending by LG, as SortUp leaves it, or a top could end up below its own bottom.
void TSVO_LayerPics::AdjustHG()
{
    double previous = 0;
    for (TSVO_LayerPic* p : *this) {
        p->HG = previous;
        previous = p->LG;
    }
}

// ---- Comparers ---------------------------------------------------------------------------------

int CompareSamplePics(const TSVO_SamplePic* A, const TSVO_SamplePic* B)
{
    return CompareExact(A->LG, B->LG);
}

int CompareSubLayerTexts(const TSVO_SubLayerText* A, const TSVO_SubLayerText* B)
{
    return CompareExact(A->SortTiefe, B->SortTiefe);
}

// Largest share first, with -1 (no share given) behind all others: 20, -1, 50 sorts to 50, 20, -1.
// Testing for equality first lets two entries of -1 tie.
int CompareComponentPicsWeight(const TSVO_ComponentPic* A, const TSVO_ComponentPic* B)
{
    if (A->Anteil == B->Anteil) return 0;
    if (A->Anteil == -1) return 1;
    if (B->Anteil == -1) return -1;
    return A->Anteil > B->Anteil ? -1 : 1;
}

int CompareComponentPicsOrder(const TSVO_ComponentPic* A, const TSVO_ComponentPic* B)
{
    return A->Folge < B->Folge ? -1 : (A->Folge > B->Folge ? 1 : 0);
}

int CompareDataSeqPics(const TSVO_DataSeqPic* A, const TSVO_DataSeqPic* B)
{
    return CompareExact(A->HG, B->HG);
}

int CompareSymbolLogPictures(const TYOG_SymbolLogPicture* A, const TYOG_SymbolLogPicture* B)
{
    return CompareExact(A->PictureBottom, B->PictureBottom);
}

int CompareBackFillPics(const TSVO_BackFillPic* A, const TSVO_BackFillPic* B)
{
    return CompareExact(A->DepthFrom, B->DepthFrom);
}

// The operands are swapped on purpose, so the largest diameter comes first.
int CompareBackFillPicsWide(const TSVO_BackFillPic* A, const TSVO_BackFillPic* B)
{
    return CompareExact(B->Diameter, A->Diameter);
}

// Folge decides first; the top depth orders only pictures of the same Folge.
int CompareWellPics(const TSVO_WellPic* A, const TSVO_WellPic* B)
{
    if (A->Folge != B->Folge) return A->Folge < B->Folge ? -1 : 1;
    return CompareExact(A->HG, B->HG);
}

int CompareWellTextPics(const TSVO_WellTextPic* A, const TSVO_WellTextPic* B)
{
    return CompareExact(A->Teufe, B->Teufe);
}

// ---- Item conversions --------------------------------------------------------------------------

namespace {

// Each collection converts its items in list order and never re-sorts.
template <class C>
void RecalcAngleAll(const C& List, double AFactor)
{
    for (auto* p : List)
        p->RecalcBoreholeAngle(AFactor);
}

template <class C>
void RecalcElevationAll(const C& List, double AOffset)
{
    for (auto* p : List)
        p->RecalcElevation(AOffset);
}

// What moves above the reference level is cut at it, or not drawn when it
// lies wholly above.
void ClipAtReference(double& Top, double& Bottom, TSVO_WellPicDrawType& DrawElType)
{
    if (Top >= 0) return;
    // A range from -1 to 3 becomes 0 to 3. One from -4 to -1 shrinks to 0 and is hidden, as is one
    // that ends exactly at 0.
    if (Bottom > 0) {
        Top = 0;
    } else {
        Top = 0;
        Bottom = 0;
        DrawElType = svowpdt_nodraw;
    }
}

}  // namespace

void TSVO_SamplePics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_SamplePics::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_SubLayerTexts::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_SubLayerTexts::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_ComponentPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_ComponentPics::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_ComponentPicsWeight::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_ComponentPicsWeight::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TYOG_SymbolLogPictures::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TYOG_SymbolLogPictures::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_BackFillPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_BackFillPics::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_BackFillPicsDepth::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_BackFillPicsDepth::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_WellPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_WellPics::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_WellTextPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}
void TSVO_WellTextPics::RecalcElevation(double AOffset)
{
    RecalcElevationAll(*this, AOffset);
}
void TSVO_DataSeqPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}

void TSVO_DataSeqPics::RecalcElevation(double AOffset)
{
    if (AOffset == 0) return;
    RecalcElevationAll(*this, AOffset);
}

// Compares without tolerance, so ALG has to be the very value stored in a picture; one computed by
// another route may miss it. Of several equal depths the first in the list is returned.
TSVO_DataSeqPic* TSVO_DataSeqPics::GetByLG(double ALG) const
{
    for (TSVO_DataSeqPic* p : *this)
        if (p->LG == ALG) return p;
    return nullptr;
}

// The depth behind the range starts at QuarvoMaxDepth, as an open end, while the one before it
// starts at 0.
void TSVO_DataSeqRangeInfo::Reset()
{
    AutoRange = true;
    BeforeRangeDepth = 0;
    BeforeRangeValue = 0;
    BeforeRangeFnd = false;
    BeforeRangeSecValue = 0;
    BeforeRangeSecFnd = false;
    BeforeBegPicture = -1;
    AfterRangeDepth = QuarvoMaxDepth;
    AfterRangeValue = 0;
    AfterRangeFnd = false;
    AfterRangeSecValue = 0;
    AfterRangeSecFnd = false;
}

// ---- Components --------------------------------------------------------------------------------

void TSVO_ComponentPic::BuildLegendTextFromFillSign()
{
    // Only the first main sign supplies the text; without one LegendText keeps its value.
    if (FillSign.MainLegendSignsC > 0) LegendText = FillSign.MainLegendSigns[0].LegendText;
}

// Removes the shares below MinProzent and returns how many components are left. Entries of -1
// stay: with a minimum of 5, the list 3, 5, -1 keeps 5 and -1 and returns 2.
int TSVO_ComponentPicsWeight::EntferneAnteile(quint8 MinProzent)
{
    // The index advances only when nothing was removed, because the next item moves up into the
    // freed place.
    for (int i = 0; i < Count();) {
        const qint32 share = At(i)->Anteil;
        if (share != -1 && share < qint32(MinProzent))
            AtFree(i);
        else
            ++i;
    }
    return Count();
}

// Scales the shares to percentages, with each -1 first counted as an equal part of 100. For 60, 20
// and -1 that part is 33.33 and the sum 113.33, which gives 53, 18 and 29. Each share is rounded
// on its own, so the total can miss 100: three equal shares become 33 each.
void TSVO_ComponentPicsWeight::NormiereZu100()
{
    const int n = Count();
    if (n == 0) return;
    const double equalPart = 100.0 / n;
    auto shareOf = [equalPart](const TSVO_ComponentPic* p) {
        return p->Anteil == -1 ? equalPart : double(p->Anteil);
    };
    double sum = 0;
    for (const TSVO_ComponentPic* p : *this)
        sum += shareOf(p);
    // If all shares are 0 there is nothing to scale by; they stay as they are and the division by
    // zero is avoided.
    if (!(sum > 0)) return;
    for (TSVO_ComponentPic* p : *this)
        p->Anteil = qint32(RoundHalfEven(shareOf(p) * 100.0 / sum));
}

// ---- Layers ------------------------------------------------------------------------------------

TSVO_ComponentPicsWeight& TSVO_LayerPic::GetSubPics()
{
    // Created on first request, so a layer without components has a null SubPics, which the
    // conversions below test for.
    if (!SubPics) SubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *SubPics;
}

void TSVO_LayerPic::RecalcBoreholeAngle(double AFactor)
{
    HG *= AFactor;
    LG *= AFactor;
    if (SubPics) SubPics->RecalcBoreholeAngle(AFactor);
}

// Only shifts, together with the components; cutting at level 0 is left to the list in
// TSVO_LayerPics::RecalcElevation.
void TSVO_LayerPic::RecalcElevation(double AOffset)
{
    HG += AOffset;
    LG += AOffset;
    if (SubPics) SubPics->RecalcElevation(AOffset);
}

// Copies the settings of the list only; the layers in it remain untouched.
void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& Source)
{
    ATRCDrv = Source.ATRCDrv;
    TextTrc = Source.TextTrc;
    MergeLevel = Source.MergeLevel;
    BackColorLevel = Source.BackColorLevel;
    SignLevel = Source.SignLevel;
    BSDrawTrc = Source.BSDrawTrc;
    DoMerge = Source.DoMerge;
    Von = Source.Von;
    Bis = Source.Bis;
    AutoRange = Source.AutoRange;
    BreakProz = Source.BreakProz;
    MaxInterCount = Source.MaxInterCount;
    MinInterPercent = Source.MinInterPercent;
}

void TSVO_LayerPics::RecalcBoreholeAngle(double AFactor)
{
    RecalcAngleAll(*this, AFactor);
}

// With an offset of -3, layers 0 to 2, 2 to 5 and 5 to 9 become a hidden one at 0, then 0 to 2 and
// 2 to 6. Hidden layers stay in the list, so a negative offset changes neither count nor indices.
void TSVO_LayerPics::RecalcElevation(double AOffset)
{
    if (AOffset == 0) return;
    for (TSVO_LayerPic* p : *this) {
        p->RecalcElevation(AOffset);
        if (p->HG < 0) {
            if (p->LG > 0) {
                p->HG = 0;
            } else {
                p->DrawType = svoldt_nodraw;
                p->HG = 0;
                p->LG = 0;
            }
        }
    }
    // A positive offset leaves a gap below the reference level, which a new first layer fills. It
    // is inserted after the loop because it must not be shifted itself.
    if (AOffset > 0) AtInsert(0, TSVO_LayerPic::Create(0, AOffset));
}

// ---- Well construction -------------------------------------------------------------------------

void TSVO_BackFillPic::RecalcElevation(double AOffset)
{
    // Also runs for an offset of 0, so a top that is already negative is still cut.
    DepthFrom += AOffset;
    DepthTo += AOffset;
    ClipAtReference(DepthFrom, DepthTo, DrawElType);
}

void TSVO_WellPic::RecalcElevation(double AOffset)
{
    HG += AOffset;
    LG += AOffset;
    ClipAtReference(HG, LG, DrawElType);
}

// Measures from the highest top to the lowest bottom of one Folge, gaps included: pieces from 0 to
// 10 and 15 to 30 give 30. A Folge that does not occur gives 0.
double TSVO_WellPics::GetRohrFolgenLen(quint8 FolgeNr) const
{
    // The limits start at the opposite extremes, so the first matching piece replaces both.
    double top = QuarvoMaxDepth;
    double bottom = -QuarvoMaxDepth;
    bool found = false;
    for (const TSVO_WellPic* p : *this) {
        if (p->Folge != FolgeNr) continue;
        found = true;
        top = std::min(top, p->HG);
        bottom = std::max(bottom, p->LG);
    }
    if (!found) return 0;
    const double length = bottom - top;
    // A piece with an open end at QuarvoMaxDepth has no usable length and gives 0 instead of a
    // huge number.
    return length > 1.7e37 ? 0 : length;
}

template <class F>
void TSVO_WellDepthPics::Convert(F f)
{
    // The values are rebuilt rather than changed in place; duplicates are let
    // through meanwhile, so two labels that both become the marker stay two.
    const std::vector<double> values = Items();
    // The setting is put back only after the last Add, when equal values are already in the list.
    const bool duplicates = Duplicates;
    Duplicates = true;
    // Empties the list being converted, which is why the loop below runs over the copy.
    Clear();
    for (double v : values)
        Add(f(v));
    Duplicates = duplicates;
}

void TSVO_WellDepthPics::RecalcBoreholeAngle(double AFactor)
{
    Convert([AFactor](double v) { return v * AFactor; });
}

void TSVO_WellDepthPics::RecalcElevation(double AOffset)
{
    // With an offset of -2, labels at 1, 2 and 5 become the marker, 0 and 3. A label above the
    // reference level is marked, not removed, so the number of labels stays the same.
    Convert([AOffset](double v) {
        const double shifted = v + AOffset;
        return shifted < 0 ? AboveReference : shifted;
    });
}
