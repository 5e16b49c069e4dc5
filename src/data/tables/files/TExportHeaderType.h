// The header line of a written table (delimited text, exports).
#pragma once

#include <QtGlobal>

// meh_ShortWithUnit and meh_LongWithUnit add the field's unit in the chosen
// unit system to the name; meh_UserDefined writes the long names.
enum TExportHeaderType : quint8 {
    meh_None,
    meh_Shortname,
    meh_ShortWithUnit,
    meh_Longname,
    meh_LongWithUnit,
    meh_UserDefined,
};
