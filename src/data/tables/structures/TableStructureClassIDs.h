// The class IDs of the owners whose presence above a table structure or a
// list of them changes behaviour. Those classes belong to the object types
// and the comparison, which this library comes before, so they are asked by
// ID.
#pragma once

#include <QtGlobal>

inline constexpr quint16 kObjectTypeClassID = 818;
inline constexpr quint16 kObjectTypeDefinitionsClassID = 951;
inline constexpr quint16 kObjectTypeDefinitionsHolderClassID = 1256;
inline constexpr quint16 kCompareObjectTypeClassID = 1532;
