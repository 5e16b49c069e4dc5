// What the legacy layer-query classes and the current layer-query engine
// share: the enumerations (their order is the stored byte value), the two
// result holders of an evaluation and the messages of an evaluation error.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"

enum TSVQ_CodePosTree : quint8 { qcpt_egal, qcpt_main, qcpt_attr };
enum TSVQ_CodePosMain : quint8 { qcpm_egal, qcpm_allein, qcpm_can, qcpm_must };
enum TSVQ_CodePosAttr : quint8 { qcpa_egal, qcpa_ohne, qcpa_can, qcpa_must };
enum TSVQ_CodePosOnlyExcl : quint8 { qcp_only, qcp_excl };
enum TSVQ_LayerSearch : quint8 { qls_egal, qls_subonly, qls_mainonly };
enum TSVQ_LayerSub : quint8 { qsu_egal, qsu_ohne, qsu_can, qsu_must };
enum TSVQ_LayerSubOnlyExcl : quint8 { qsu_only, qsu_excl };
enum TSVQ_GrundWasser : quint8 { qlw_egal, qlw_oben, qlw_unten, qlw_zwischen };
enum TSVQ_FolgenTiefe : quint8 { qlf_begin, qlf_full, qlf_end };
enum TSVQ_CalcBasis : quint8 { qlc_layer, qlc_paket, qlc_geothermic, qlc_MultiClassification };
enum TSVQ_Operation : quint8 { glqo_class, glqo_general, glqo_abfolge, glqo_calculation, glqo_geothermic };
enum TSVQ_ClassError : quint8 {
    glqce_OK,
    glqce_classfile,
    glqce_opid,
    glqce_loctype,
    glqce_tabs,
    glqce_calc,
    glqce_params,
};
enum TSVQ_CalculationBasis : quint8 { qlcb_all, qlcb_normal, qlcb_MultiClassifications };
enum TSVQ_CalculationOption : quint8 { qlcop_Memas, qlcop_WithoutSubLayers };
// A set of TSVQ_CalculationOption, bit i for the option of ordinal i.
using TSVQ_CalculationOptions = quint32;

// The evaluation of one layer definition for one layer.
class TSVQ_CalculatedSingleLayer : public TObject {
public:
    static QuarvoPtr<TSVQ_CalculatedSingleLayer> Create()
    {
        return QuarvoPtr<TSVQ_CalculatedSingleLayer>(new TSVQ_CalculatedSingleLayer);
    }
    quint16 LayerID = 0;
    bool LayerErr = false;
    bool LayerTrue = false;
    // Set while the result expression has no valid value.
    bool ExprErr = true;
    double ExprValue = 0;

protected:
    TSVQ_CalculatedSingleLayer() = default;
};

// The evaluations of one layer: the clauses that hold and one entry per
// layer definition. The first entry that holds gives the layer's result.
class TSVQ_CalculatedLayers : public TObject {
public:
    static QuarvoPtr<TSVQ_CalculatedLayers> Create()
    {
        return QuarvoPtr<TSVQ_CalculatedLayers>(new TSVQ_CalculatedLayers);
    }
    TQuarvoIntegerCollection TrueClausels;
    TQuarvoObjectCollectionBase<TSVQ_CalculatedSingleLayer> CalculatedLayers;

    int TrueCount() const;

protected:
    TSVQ_CalculatedLayers() = default;
};

// The problem and solution messages of an evaluation error; only the low 7
// bits of the code count. A code without messages leaves both unchanged;
// 0 stands for no message.
void GetLayerQueryErrorMessages(int Error, bool SingleQuery, quint16& Problem, quint16& Solution);
