// Depth curves of a log's data-sequence column from measurement values
// (samples, filters or the location itself, through the linked table) and
// from the rows of a frame query: the destination's rows (depth with four
// decimals, value, label, angle) ordered by depth. The program installs
// them as the column's value sources.
#pragma once

#include "graphics/logs/TYClass_DataSeq.h"

#include <QString>
#include <QStringList>

class TYClass_LegendMacros;
class TYClass_MesdataInvidList;
class TYClass_PreSelection;
class TYClass_QuarvoObject;
class TYClass_Table;
class TYClass_YQSingleQuery;

// The columns of a depth curve's rows.
inline constexpr int kDepthCurveDepth = 0;
inline constexpr int kDepthCurveValue = 1;
inline constexpr int kDepthCurveLabel = 2;
inline constexpr int kDepthCurveAngle = 3;

// A parameter name without its source prefix ("-}  D1:PH" is "D1:PH").
QString DepthCurveParamName(const QString& AParamName);

void MakeMesSondi(const TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject,
                  const QString& AParamName, const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                  const QString& AAngleParamName, const QString& ALabelMacro, TSV_DataSequenceSource ASource,
                  const QStringList& AINVIDList, const QStringList& ADataTypes,
                  const TYClass_PreSelection* APreSelection, quint8 APointMode, TYClass_Table& ADestTable,
                  QStringList* AProblems = nullptr);

void MakeQuerySondi(TYClass_QuarvoObject* AObject, const TYClass_YQSingleQuery& AQuery,
                    quint8 AFrameObjectType, const QString& AFrameObjectID, const QString& AParamName,
                    const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                    const QString& ALabelMacro, const TYClass_PreSelection* APreSelection,
                    TYClass_LegendMacros* ALegendMacros, TYClass_Table& ADestTable);
