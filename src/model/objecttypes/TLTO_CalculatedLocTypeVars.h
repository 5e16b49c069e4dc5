// The calculated variables that text macros of an object can use: values by
// ID (0 to 80) that graphics, reports and logs compute for one text (page,
// scale, depths, dates ...) and the macro translation formats by ID. Plain
// objects: no class ID, never stored.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class TLTO_CalculatedLocTypeVar {
public:
    TLTO_CalculatedLocTypeVar(int ID, const QString& Value) : FID(ID), FValue(Value) {}
    int ID() const { return FID; }
    const QString& Value() const { return FValue; }
    void SetValue(const QString& Value) { FValue = Value; }

private:
    int FID;
    QString FValue;
};

// The depth interval of a layer, sample or well part. A struct, so that no
// caller can mix up the five numbers.
struct TLTO_DepthInfo {
    double Top = 0;
    double Bottom = 0;
    double Elevation = 0;  // of the object; the translation makes depths absolute with it
    double AngleFactor = 1;
    int Decimals = 2;
};

class TLTO_CalculatedLocTypeVars {
public:
    static constexpr int MaxID = 80;
    // The IDs the depth intervals set: the top and the bottom depth.
    static constexpr int TopDepthID = 4;
    static constexpr int BottomDepthID = 5;

    // Adds the variable, replacing one of the same ID; an ID outside 0 to 80
    // is dropped.
    void Insert(std::unique_ptr<TLTO_CalculatedLocTypeVar> Var);
    void Insert(int ID, const QString& Value)
    {
        Insert(std::make_unique<TLTO_CalculatedLocTypeVar>(ID, Value));
    }
    bool HasValue(int ID) const { return Find(ID) != nullptr; }
    // Empty for an ID without a variable and for every ID above 80.
    QString GetValue(int ID) const;
    int Count() const { return int(FVars.size()); }
    const TLTO_CalculatedLocTypeVar& At(int Index) const { return *FVars.at(size_t(Index)); }
    void Clear() { FVars.clear(); }

    // Set IDs 4 and 5: top and bottom depth times the angle factor, with that
    // many decimals (0 to 18) in the point form.
    void SetLAYERInfo(const TLTO_DepthInfo& Info) { SetDepthInfo(Info); }
    void SetPRBInfo(const TLTO_DepthInfo& Info) { SetDepthInfo(Info); }
    void SetFILInfo(const TLTO_DepthInfo& Info) { SetDepthInfo(Info); }

private:
    void SetDepthInfo(const TLTO_DepthInfo& Info);
    const TLTO_CalculatedLocTypeVar* Find(int ID) const;
    std::vector<std::unique_ptr<TLTO_CalculatedLocTypeVar>> FVars;
};
