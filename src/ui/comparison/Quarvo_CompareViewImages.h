// The property images of the compare views' states and display buttons
// that the model's elements never name, behind the model's own. Apart from
// the views' header, whose includers may know other image names.
#pragma once

#include "core/TY_PropertyImages.h"

enum TCompareViewImages : qint32 {
    PR_RectangleBlue = PR_Locations + 1,
    PR_CompareDiffOrder,
    PR_CompareAllElements,
    PR_CompareAllDiffs,
};
