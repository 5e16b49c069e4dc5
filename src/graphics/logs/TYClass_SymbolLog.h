// The stored settings of a symbol log: the column that shows, at the depth
// of each layer, the symbols of one symbol group chosen from the layer's
// coded description, drawn with one line style.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_Line;

// GroupCode: a code's symbol-log group plus 15 (16 selects group 1).
// SymbolLogTRC: 0 takes the translation type of the layer table.
#define TYClass_SymbolLogDataSource_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")                          \
    X(VALUE, 2, TY_PropertyInt16, Int16, GroupCode, SetGroupCode, "GroupCode")                               \
    X(VALUE, 3, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 4, TY_PropertyByte, Boolean, UseComponentData, SetUseComponentData, "UseComponentData")         \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")                     \
    X(VALUE, 6, TY_PropertyInt32, Int32, SymbolLogTRC, SetSymbolLogTRC, "SymbolLogTRC")

class TYClass_SymbolLogDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SymbolLogDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SymbolLogDataSource)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3141, 25, 203)
    QUARVO_LOG_PARAM_HELP(1312)
};

#define TYClass_SymbolLog_ITEMS(X)                                                                           \
    X(CHILD_AT, 1, TYClass_SymbolLogDataSource, 1, SymbolLogDataSource, "SymbolLogDataSource")               \
    X(CHILD_AT, 2, TYClass_Line, 2, LineType, "LineType")

class TYClass_SymbolLog : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SymbolLog, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SymbolLog)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(1317)
};
