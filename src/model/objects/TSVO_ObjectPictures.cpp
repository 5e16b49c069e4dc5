#include "model/objects/TSVO_ObjectPictures.h"

#include <algorithm>
#include <cmath>

int CompareGWaterPics(const TSVO_GWaterPic* A, const TSVO_GWaterPic* B)
{
    const bool aNaN = std::isnan(A->LG);
    const bool bNaN = std::isnan(B->LG);
    if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    if (A->LG < B->LG) return -1;
    return A->LG > B->LG ? 1 : 0;
}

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
    if (partner) return (partner->GWType == 1 || partner->GWType == 4) ? partner : nullptr;
    const int at = IndexOf(ForGW);
    if (at < 0) return nullptr;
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

void TSVO_LayerPics::AdjustHG()
{
    double previous = 0;
    for (TSVO_LayerPic* p : *this) {
        p->HG = previous;
        previous = p->LG;
    }
}
