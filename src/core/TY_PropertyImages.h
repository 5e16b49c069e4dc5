// The indexes of the property image list (16 x 16; the user interface's
// global image list qil_Properties) that model classes name as their node
// and choice-list pictures. Model code only passes these numbers on; the
// user interface draws them.
//
// The program's artwork is drawn anew. Where other windows already rely on
// an index (the query picture 90, the clock 139 of the progress window, the
// validation marks 364 and 420) it is kept; the other pictures of this list
// take indexes of their own from 900 on, behind every index in use, so
// that the new artwork can add them without moving any.
#pragma once

#include <QtGlobal>

enum CPR_PropertiesImages : qint32 {
    PR_Query = 90,
    PR_QueryMissing = 900,
    PR_Plus,
    PR_Minus,
    PR_SortASC,
    PR_SortDESC,
    PR_Brille,
    PR_Order,
    PR_Parameter,
    PR_Parameters,
    PR_Report,
    PR_Configure,
    PR_YDChartSerie,
    PR_SQL,
    PR_Databases,
    PR_Selector,
    PR_Selectors,
    PR_SingleLoc,
    PR_SingleInv,
    PR_Objects,
    PR_TreeView,
    PR_DataSource,
    // The object comparison's elements.
    PR_Boreholes,
    PR_Borehole,
    PR_TreeLine,
    PR_LogBorhole,
    PR_Eye,
    PR_InputMask,
    PR_Record,
    PR_Equal,
    PR_NotEqualRed,
    PR_Close,
    PR_PlusBlue,
    PR_Attribute,
    PR_Locations,
};
