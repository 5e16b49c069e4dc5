/*
 * Holds the run-time rows and pictures of a data-sequence series and answers depth questions about
 * them. The series owns one data object per AddObjectData call, and the first one added acts as
 * the master. Each data object owns two row tables and a picture list sorted by bottom depth; the
 * page lookup relies on that order. Stacked pictures are collected in the series first and handed
 * to the master by StapelToSONPics. ClearPictures ends the life of the data objects and of the
 * pointers taken from them.
 */
#include "graphics/logs/TDataSequenceSeriesData.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/Quarvo_LogNumbers.h"

#include <limits>

// Finds an upper bound: a bottom that compares equal to Depth counts as above, so a picture ending
// exactly at the page start is skipped. With bottoms 1, 3, 3, 7 and Depth 3 the search tests index
// 2, then 3, and returns 3. An empty list gives 0.
int FirstDataSeqPicBelow(const TSVO_DataSeqPics& Pictures, double Depth)
{
    int low = 0, high = Pictures.Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareTolerant(Pictures.At(middle)->LG, Depth) > 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The order of the AddField calls must match the kDataSeqRow constants 0 to 3, because rows are
// written by index, as in SetGeneralDataMaxDepth. A field inserted in between would shift the
// later ones.
QuarvoPtr<TYClass_Table> CreateDataSeqRowTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("C"), 30, 0);
    fields->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 255, 0);
    fields->AddField(QStringLiteral("MACRO"), QStringLiteral("C"), 255, 0);
    fields->AddField(QStringLiteral("ANGLE"), QStringLiteral("C"), 30, 0);
    return table;
}

// ---- TDataSequenceObjectData --------------------------------------------------------------------------

TDataSequenceObjectData::TDataSequenceObjectData(const QString& AINVID, double AElevation)
    : INVID(AINVID), LoadedData(CreateDataSeqRowTable()), LinkedData(CreateDataSeqRowTable()),
      SONPics(std::make_unique<TSVO_DataSeqPics>()), Elevation(AElevation)
{
}

TSVO_DataSeqPic* TDataSequenceObjectData::GetLastPic() const
{
    return SONPics->IsEmpty() ? nullptr : SONPics->Last();
}

// The added row keeps the first row's value, macro and angle and differs only in depth. A second
// call adds another row rather than moving the earlier one.
void TDataSequenceObjectData::SetGeneralDataMaxDepth(double MaxDepth)
{
    if (LoadedData->GetRecordCount() == 0) return;
    const TYClass_Record* first = LoadedData->GetRecord(0);
    TYClass_Record* copy = LoadedData->AddRecord(first);
    if (copy) copy->SetValue(kDataSeqRowDepth, FloatToStrPoint(MaxDepth));
}

void TDataSequenceObjectData::GetBeforePageRangeInfo(TSVO_DataSeqRangeInfo& PageRangeInfo,
                                                     double PageStart) const
{
    // The pictures are sorted by bottom depth: the last one at or above the
    // page start is the one just before the first picture of the page.
    const int i = FirstDataSeqPicBelow(*SONPics, PageStart);
    if (i > 0) {
        const TSVO_DataSeqPic* pic = SONPics->At(i - 1);
        // A deeper depth already in PageRangeInfo wins, so a caller can pass the same structure
        // through several lookups. On equal depth the picture replaces what was there.
        if (CompareTolerant(pic->LG, PageRangeInfo.BeforeRangeDepth) >= 0) {
            PageRangeInfo.BeforeRangeDepth = pic->LG;
            PageRangeInfo.BeforeRangeValue = pic->Wert;
            PageRangeInfo.BeforeRangeFnd = pic->WertOK;
            PageRangeInfo.BeforeRangeSecValue = pic->SecWert;
            PageRangeInfo.BeforeRangeSecFnd = pic->SecWertOK;
            PageRangeInfo.BeforeBegPicture = i - 1;
        }
    }
    // Not even the first picture lies at or above the page: what the
    // pictures' own range saw above the drawn range stands for it.
    if (i == 0 && !SONPics->RangeInfo.AutoRange) {
        // This case also covers an empty picture list, since the search then returns 0 too. The -1
        // below says that the values belong to no picture index.
        const TSVO_DataSeqRangeInfo& own = SONPics->RangeInfo;
        PageRangeInfo.BeforeRangeDepth = own.BeforeRangeDepth;
        PageRangeInfo.BeforeRangeValue = own.BeforeRangeValue;
        PageRangeInfo.BeforeRangeFnd = own.BeforeRangeFnd;
        PageRangeInfo.BeforeRangeSecValue = own.BeforeRangeSecValue;
        PageRangeInfo.BeforeRangeSecFnd = own.BeforeRangeSecFnd;
        PageRangeInfo.BeforeBegPicture = -1;
    }
}

bool TDataSequenceObjectData::GetSonYWert(int Index, double& LG, quint32& Color, QString& Text,
                                          bool& LGCalculated, double& Wert, bool& WertOK, double& SecWert,
                                          bool& SecWertOK) const
{
    // On false the output arguments keep whatever the caller had in them.
    if (Index < 0 || Index >= SONPics->Count()) return false;
    const TSVO_DataSeqPic* pic = SONPics->At(Index);
    LG = pic->LG;
    Color = pic->PicColor;
    Text = pic->TheText;
    LGCalculated = pic->LGCalculated;
    Wert = pic->Wert;
    WertOK = pic->WertOK;
    SecWert = pic->SecWert;
    SecWertOK = pic->SecWertOK;
    return true;
}

bool TDataSequenceObjectData::GetSonAngle(int Index, double& AAngle) const
{
    if (Index < 0 || Index >= SONPics->Count()) return false;
    AAngle = SONPics->At(Index)->Angle;
    return true;
}

// ---- TDataSequenceSeriesData --------------------------------------------------------------------------

TDataSequenceSeriesData::TDataSequenceSeriesData() : StapelPics(std::make_unique<TSVO_DataSeqPics>()) {}

// The reference stays valid while further objects are added, because the vector moves only the
// owning pointers. INVID is not checked for duplicates.
TDataSequenceObjectData& TDataSequenceSeriesData::AddObjectData(const QString& INVID, double ObjectElevation)
{
    ObjectData.push_back(std::make_unique<TDataSequenceObjectData>(INVID, ObjectElevation));
    return *ObjectData.back();
}

TDataSequenceObjectData* TDataSequenceSeriesData::ObjectDataAt(int Index) const
{
    return Index >= 0 && Index < ObjectDataCount() ? ObjectData[std::size_t(Index)].get() : nullptr;
}

TSVO_DataSeqPics* TDataSequenceSeriesData::GetMasterSONPics() const
{
    const TDataSequenceObjectData* master = GetMasterObjectData();
    return master && !master->SONPics->IsEmpty() ? master->SONPics.get() : nullptr;
}

TYClass_Table* TDataSequenceSeriesData::GetParamValueTab(int Index) const
{
    const TDataSequenceObjectData* data = ObjectDataAt(Index);
    return data ? data->LoadedData.get() : nullptr;
}

// Drops the value rows together with the pictures. The StapelPics list itself survives empty, and
// the series' MinValue and MaxValue keep their last result.
void TDataSequenceSeriesData::ClearPictures()
{
    ObjectData.clear();
    StapelPics->FreeAll();
}

bool TDataSequenceSeriesData::GetMinMaxData(double& MinData, double& MaxData)
{
    // Starting from an inverted infinite range lets the first object set both ends. MinData and
    // MaxData are not reset, so the caller must initialise them: 2 to 5 coming in and an object
    // with 3 to 9 give 2 to 9, while the own range becomes 3 to 9. Without pictures the own range
    // stays inverted.
    MinValue = std::numeric_limits<double>::infinity();
    MaxValue = -std::numeric_limits<double>::infinity();
    bool found = false;
    for (const auto& data : ObjectData) {
        if (data->SONPics->IsEmpty()) continue;
        found = true;
        MinValue = std::min(MinValue, data->MinValue);
        MaxValue = std::max(MaxValue, data->MaxValue);
        MinData = std::min(MinData, data->MinValue);
        MaxData = std::max(MaxData, data->MaxValue);
    }
    return found;
}

void TDataSequenceSeriesData::StapelToSONPics()
{
    if (TDataSequenceObjectData* first = GetMasterObjectData()) first->SONPics = std::move(StapelPics);
    // The move leaves StapelPics null, and ClearPictures dereferences it, so a new list is needed
    // at once. Without a master this assignment frees the stacked pictures.
    StapelPics = std::make_unique<TSVO_DataSeqPics>();
}
