// The stand-ins' class descriptions, once for the test binary.
#include "graphics/charts/model/TimeLineSeriesStandIn_test.h"

QUARVO_CLASS_IMPL(TimeLineSerieStandIn)
QUARVO_ITEMS_IMPL(TimeLineSerieStandIn)
QUARVO_CLASS_IMPL(TimeLineSeriesStandIn)
QUARVO_ITEMS_IMPL(TimeLineSeriesStandIn)
QUARVO_CLASS_IMPL(TimeLineFrameStandIn)
QUARVO_ITEMS_IMPL(TimeLineFrameStandIn)
