/*
 * Counts the layer definitions that hold and turns evaluation error codes into message numbers.
 */
#include "core/legacy/SV_QTC.h"

int TSVQ_CalculatedLayers::TrueCount() const
{
    int n = 0;
    for (int i = 0; i < CalculatedLayers.Count(); ++i)
        if (CalculatedLayers.At(i)->LayerTrue) ++n;
    return n;
}

void GetLayerQueryErrorMessages(int Error, bool SingleQuery, quint16& Problem, quint16& Solution)
{
    // The mask drops bit 7 and above: 133 & 0x7F is 5, which is glqce_calc.
    switch (TSVQ_ClassError(Error & 0x7F)) {
    case glqce_classfile:
        Problem = 4402;
        Solution = 4403;
        break;
    case glqce_opid:
        Problem = 4404;
        Solution = 4405;
        break;
    case glqce_loctype:
        Problem = 4450;
        Solution = 0;
        break;
    // Solution keeps the caller's value here, unlike the cases that set it to 0.
    case glqce_tabs: Problem = 1186; break;
    case glqce_calc:
        Problem = 4406;
        Solution = SingleQuery ? 4451 : 4407;
        break;
    case glqce_params:
        Problem = 2282;
        Solution = 0;
        break;
    default: break;
    }
}
