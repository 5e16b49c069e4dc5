// The geotechnical configuration the program ships: the SI unit system, the
// soil and foundation properties, drained and undrained ground behaviours,
// strip, rectangular and circular foundations, and the two analyses the
// program's own kernel computes (bearing resistance and settlement of
// shallow foundations), each with one model and two norms. A first start
// writes it as "MorvelConfig.set" into the CONFIG folder.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_Morvel_Config;

namespace MorvelDefault {
inline const QString BearingAnalysis = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C11}");
inline const QString SettlementAnalysis = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C12}");
inline const QString BearingModel = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C21}");
inline const QString SettlementModel = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C22}");
inline const QString BearingCharacteristic = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C31}");
inline const QString BearingDA2 = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C32}");
inline const QString SettlementCharacteristic = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C33}");
inline const QString SettlementDA2 = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C34}");
inline const QString ShallowFoundations = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C41}");
inline const QString Strip = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C51}");
inline const QString Rectangular = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C52}");
inline const QString Circular = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C53}");
// Properties.
inline const QString Phi = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D01}");
inline const QString Cohesion = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D02}");
inline const QString UndrainedStrength = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D03}");
inline const QString UnitWeight = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D04}");
inline const QString BuoyantUnitWeight = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D05}");
inline const QString ConstrainedModulus = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D06}");
inline const QString Width = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D07}");
inline const QString Length = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D08}");
inline const QString Depth = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D09}");
inline const QString Load = QStringLiteral("{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0D10}");
}  // namespace MorvelDefault

inline const QString MorvelConfigFileName = QStringLiteral("MorvelConfig.set");

// The shipped configuration, built in code.
QuarvoPtr<TYClass_Morvel_Config> BuildQuarvoDefaultMorvelConfig();
