// Working data of one schema conversion call of the object converter, and
// the small helpers its source files share.
#pragma once

#include "model/conversion/TY_QuarvoObjectConverter.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

class TLayerStatistic;
class TSVO_GWaterPics;
class TYClass_ObjectConvertOptions;
class TYClass_SvzCodeTransformer;

struct TYClass_QuarvoObjectConverter::TSEP3Call {
    TSepFamily Family = TSepFamily::None;
    bool MasterFlag = false;
    QStringList LayerErrors;
    QStringList InterpretationPhrases;
    TLayerStatistic* Statistic = nullptr;
    const TYClass_ObjectConvertOptions* Options = nullptr;
    const TYClass_SvzCodeTransformer* Transformer = nullptr;
    // The SH layer table being converted (1 to 5) and whether its first
    // report heading is still due.
    int SHTableNumber = 0;
    bool SHHeadingDue = false;
};

// Sets the converter's call data for one call and clears it on every exit.
class TSEP3CallScope {
public:
    TSEP3CallScope(TYClass_QuarvoObjectConverter::TSEP3Call*& ASlot,
                   TYClass_QuarvoObjectConverter::TSEP3Call& ACall)
        : FSlot(ASlot)
    {
        FSlot = &ACall;
    }
    ~TSEP3CallScope() { FSlot = nullptr; }
    TSEP3CallScope(const TSEP3CallScope&) = delete;
    TSEP3CallScope& operator=(const TSEP3CallScope&) = delete;

private:
    TYClass_QuarvoObjectConverter::TSEP3Call*& FSlot;
};

// Every value of the source's layer tables, put back on every exit, so that
// the conversion leaves the caller's object as it found it.
class TSourceLayerTextGuard {
public:
    explicit TSourceLayerTextGuard(TYClass_QuarvoObject& ASource);
    ~TSourceLayerTextGuard();
    // The source is the result (completion in place): nothing is put back.
    void Release() { FTables.clear(); }
    TSourceLayerTextGuard(const TSourceLayerTextGuard&) = delete;
    TSourceLayerTextGuard& operator=(const TSourceLayerTextGuard&) = delete;

private:
    struct TKeptTable {
        TYClass_Table* Table;
        std::vector<QStringList> Rows;
    };
    std::vector<TKeptTable> FTables;
};

// The SH trust level as the SEP3 code: 1 V, 2 N, 3 F, empty V, others kept.
QString ShTrustCode(const QString& AValue);
// "ERST" for version 0, else "SV0" and the version plus 1.
QString Sep3VersionCode(int AVersion);
// A depth as the user's plain number text.
QString Sep3PlainNumber(double AValue);
// The text's comma parts that the field lacks (compared without case) added
// to it after ","; an empty field takes the text.
QString Sep3MergedField(const QString& ACurrent, const QString& AText);
// "YYYYMMDD" as "DD.MM.YYYY" with the gaps filled (middle of the month, of
// the year); empty when the text is no date of 1800 to AMaxYear.
QString MosnDrillingDate(const QString& AText, int AMaxYear);
int QuarvoCurrentYear();
// A date text read in the user's date setting (one-digit day and month
// allowed); false for no date.
bool Sep3ReadDate(const QString& AText, double& ADate);

// The groundwater records of the pictures (one per layer number, in text
// order) into ADestination (emptied first); the notes leave the layers'
// "ZUSATZ" texts.
void Sep1GroundwaterFromPictures(TSVO_GWaterPics& APictures, TYClass_Table* ALayers,
                                 TYClass_Table& ADestination);
// The city's groundwater records: rises and falls with their partners, then
// the single levels; the pictures used leave the collection.
void CityGroundwaterFromPictures(TSVO_GWaterPics& APictures, TYClass_Table& ADestination);
// One "|" conversion-list line into a FELT layer row (position to text):
// every field finds its place, or the row stays as it was (false).
bool FeltPlaceLine(QMap<int, QString>& ARow, const QString& ALine);
