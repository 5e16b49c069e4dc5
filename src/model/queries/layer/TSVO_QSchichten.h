// The state of one layer-query run over a borehole's layer table: the main
// layers with their sub-layers, each with its evaluation per layer
// classification, the packet, sequence and values the later steps assign,
// and the object information the run starts from. Every layer is owned by
// its list, so a merge or a rebuild moves owners and never frees twice.
#pragma once

#include "core/legacy/SV_QTC.h"
#include "core/legacy/SignRecords.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/helpers/Quarvo_FieldType.h"
#include "model/objects/TQuarvoObjectLayerQueryInfo.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TYClass_Record;
class TYClass_TableStructure;
class TYClass_IDList;
class TYClass_SVQ_LayerQuery;
class TYClass_SVQ_Layer;
class TLTO_CalculatedLocTypeVars;
class TYClass_SVQ_Geothermic;

// The result of one layer as result rows and packet details take it.
struct TSVO_YLQExecuteResult {
    const TYClass_Record* PLayerRecord = nullptr;
    double SHG = 0;
    double SLG = 0;
    quint16 MainID = 0;
    bool Unique = true;
    double ExprValue = 0;
    bool ExprError = true;
};

class TSVO_YLQExeResult {
public:
    TSVO_YLQExecuteResult Result;
};

// One layer or sub-layer during a run.
class TSVO_QSSchicht {
public:
    TSVO_QSSchicht();

    const TYClass_Record* PLayerRecord = nullptr;  // not owned
    qint32 RECID = 0;
    double HG = 0;
    double LG = 0;
    double RangeHG = 0;
    double RangeLG = 0;
    bool IsSub = false;
    bool HGTCalc = false;
    bool LGTCalc = false;
    QuarvoPtr<TSVQ_CalculatedLayers> CalcLay;
    quint16 PaketID = 0;
    std::vector<std::unique_ptr<TSVO_YLQExeResult>> GenDetails;
    int StockNr = 0;
    double PaketExprValue = 0;
    bool PaketExprError = true;
    quint16 FolgeID = 0;
    double GeothermicValue = 0;
    double GeothermicValueText = 0;
    bool GeothermicValueError = true;

    TSVO_YLQExecuteResult GetExecuteResult() const;
    TSVO_YLQExecuteResult GetGeneralResult() const;
    // One value per detail whose class or packet the packet lists: the
    // record's field (FieldIndex >= 0) or the value of the kind.
    void GetGenDetailValues(const TYClass_IDList* LayerList, int Kind, int FieldIndex,
                            double BoreholeElevation, TQuarvoRealCollection& Values) const;
    // MEAN, MIN, MAX, SUM, else the first value; 0 for an empty list.
    static double CalcGenDetailValue(const TQuarvoRealCollection& Values, const QString& Aggregate);
    TSVO_YLQExecuteResult GetFolgeResult() const;
    void AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source);
    // The signs of the true classes (up to four) and, written behind the
    // record's fields, their IDs, their names and the value of a single class.
    void GetClassSign(const TYClass_SVQ_LayerQuery& Query, const TYClass_TableStructure& Structure,
                      TLayerSign& Sign) const;
    // The sign of the item's packet (sequence) with its result parameters:
    // 0 the ID, 1 the name, for packets 2 the value (empty when it is not
    // valid), 3 and 4 top and bottom, 5 and 6 their elevations, 7 the
    // thickness. Without a packet (sequence) definition no sign and only
    // positions 3 to 7.
    void GetGeneralSign(const TYClass_SVQ_LayerQuery& Query, TLayerSign& Sign, double BoreholeElevation,
                        TYClass_Record& Params) const;
    void GetFolgeSign(const TYClass_SVQ_LayerQuery& Query, TLayerSign& Sign, double BoreholeElevation,
                      TYClass_Record& Params) const;
    // The legend's sign of a valid geothermal value; position 2 the value
    // shown, 1 empty, 3 to 7 as for packets.
    void GetGeothermicSign(const TYClass_SVQ_Geothermic* Geothermic, TLayerSign& Sign,
                           double BoreholeElevation, TYClass_Record& Params) const;
    // The next free main sign entry (code 1); nothing when four are used.
    static void AddOneStyle(TLayerSign& Sign, qint32 SignNr, quint32 BackColor, quint32 SignColor);
    // The codes by the number of entries: 1; 3,3; 3,4,4; 4,4,4,4.
    static void MakeResultSign(TLayerSign& Sign);
    bool IsOneTrueLayerIDInList(const TYClass_IDList* IDs) const;
    bool AllTrueLayerIDsInList(const TYClass_IDList* IDs) const;
    TYClass_SVQ_Layer* FirstTrueLayer(const TYClass_SVQ_LayerQuery& Query) const;
    double Thickness() const { return LG - HG; }
    void AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source);
    void MoveGenDetails(TSVO_QSSchicht& Source);
};

// A main layer with its sub-layers.
class TSVO_QMSchicht {
public:
    TSVO_QMSchicht() : MSchicht(std::make_unique<TSVO_QSSchicht>()) {}
    std::unique_ptr<TSVO_QSSchicht> MSchicht;
    std::vector<std::unique_ptr<TSVO_QSSchicht>> SubSchichten;

    double RangeMaecht() const { return MSchicht->RangeLG - MSchicht->RangeHG; }
    void SetHGLG(double Top, double Bottom);
};

class TSVO_QSchichten {
public:
    std::vector<std::unique_ptr<TSVO_QMSchicht>> Schichten;
    int Count() const { return int(Schichten.size()); }
    TSVO_QMSchicht& At(int Index) const { return *Schichten.at(size_t(Index)); }
    // Moves every layer of Other to the end of this list.
    void AddFrom(TSVO_QSchichten& Other);
};
