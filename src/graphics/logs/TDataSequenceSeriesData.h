// The run-time data of the series of a data-sequence diagram, never
// stored: per object its value rows, the linked rows and the computed
// pictures, and per series the stacked pictures and the value range.
#pragma once

#include "core/TY_Object.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QString>
#include <memory>
#include <vector>

// The fields of the value rows (LoadedData and LinkedData).
inline constexpr int kDataSeqRowDepth = 0;
inline constexpr int kDataSeqRowValue = 1;
inline constexpr int kDataSeqRowMacro = 2;
inline constexpr int kDataSeqRowAngle = 3;

class TDataSequenceObjectData {
public:
    TDataSequenceObjectData(const QString& AINVID, double AElevation);
    TDataSequenceObjectData(const TDataSequenceObjectData&) = delete;
    TDataSequenceObjectData& operator=(const TDataSequenceObjectData&) = delete;

    // Null without pictures.
    TSVO_DataSeqPic* GetLastPic() const;
    // A copy of the first value row at MaxDepth, when there is a row.
    void SetGeneralDataMaxDepth(double MaxDepth);
    // The values of the last picture above PageStart into PageRangeInfo.
    void GetBeforePageRangeInfo(TSVO_DataSeqRangeInfo& PageRangeInfo, double PageStart) const;
    // False without pictures or for an index outside them.
    bool GetSonYWert(int Index, double& LG, quint32& Color, QString& Text, bool& LGCalculated, double& Wert,
                     bool& WertOK, double& SecWert, bool& SecWertOK) const;
    bool GetSonAngle(int Index, double& AAngle) const;

    TYClass_Table& Loaded() const { return *LoadedData; }
    TYClass_Table& Linked() const { return *LinkedData; }

    QString INVID;
    QuarvoPtr<TYClass_Table> LoadedData;
    QuarvoPtr<TYClass_Table> LinkedData;
    std::unique_ptr<TSVO_DataSeqPics> SONPics;
    double MinValue = 0;
    double MaxValue = 0;
    double Elevation = 0;
};

// The index of the first picture whose bottom lies below Depth (the first
// one a page starting at Depth shows), by binary search over the pictures
// sorted by bottom depth; the count when there is none.
int FirstDataSeqPicBelow(const TSVO_DataSeqPics& Pictures, double Depth);

// A table in the layout of the value rows: depth, value, macro text, angle.
QuarvoPtr<TYClass_Table> CreateDataSeqRowTable();

class TDataSequenceSeriesData {
public:
    TDataSequenceSeriesData();
    TDataSequenceSeriesData(const TDataSequenceSeriesData&) = delete;
    TDataSequenceSeriesData& operator=(const TDataSequenceSeriesData&) = delete;

    TDataSequenceObjectData& AddObjectData(const QString& INVID, double ObjectElevation);
    int ObjectDataCount() const { return int(ObjectData.size()); }
    // Null beyond the last.
    TDataSequenceObjectData* ObjectDataAt(int Index) const;
    TDataSequenceObjectData* GetMasterObjectData() const { return ObjectDataAt(0); }
    // The first object's pictures when it has at least one; else null.
    TSVO_DataSeqPics* GetMasterSONPics() const;
    // Null beyond the last.
    TYClass_Table* GetParamValueTab(int Index) const;
    void ClearPictures();
    // Widens MinData and MaxData (and the own range, reset first) by every
    // object that has pictures; false when none has.
    bool GetMinMaxData(double& MinData, double& MaxData);
    // The stacked pictures become the first object's pictures.
    void StapelToSONPics();

    std::vector<std::unique_ptr<TDataSequenceObjectData>> ObjectData;
    std::unique_ptr<TSVO_DataSeqPics> StapelPics;
    double MinValue = 0;
    double MaxValue = 0;
};
