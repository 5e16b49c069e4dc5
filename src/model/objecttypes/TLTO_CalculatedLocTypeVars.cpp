/*
 * Keeps at most one variable per ID in an unsorted vector searched from the front, and writes the
 * top and bottom depths into it as formatted text.
 */
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <algorithm>

void TLTO_CalculatedLocTypeVars::Insert(std::unique_ptr<TLTO_CalculatedLocTypeVar> Var)
{
    if (!Var || Var->ID() < 0 || Var->ID() > MaxID) return;
    for (auto& own : FVars)
        if (own->ID() == Var->ID()) {
            // Replacing in place keeps the variable's position for At(), but destroys the old
            // object and with it references to it.
            own = std::move(Var);
            return;
        }
    FVars.push_back(std::move(Var));
}

const TLTO_CalculatedLocTypeVar* TLTO_CalculatedLocTypeVars::Find(int ID) const
{
    if (ID < 0 || ID > MaxID) return nullptr;
    for (const auto& own : FVars)
        if (own->ID() == ID) return own.get();
    return nullptr;
}

QString TLTO_CalculatedLocTypeVars::GetValue(int ID) const
{
    const TLTO_CalculatedLocTypeVar* var = Find(ID);
    return var ? var->Value() : QString();
}

void TLTO_CalculatedLocTypeVars::SetDepthInfo(const TLTO_DepthInfo& Info)
{
    // Clamping turns -2 decimals into 0 and 25 into 18. The elevation is not applied here.
    const int decimals = std::clamp(Info.Decimals, 0, 18);
    Insert(TopDepthID, FloatToStrFixedPoint(decimals, Info.Top * Info.AngleFactor));
    Insert(BottomDepthID, FloatToStrFixedPoint(decimals, Info.Bottom * Info.AngleFactor));
}
