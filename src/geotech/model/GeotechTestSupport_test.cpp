// The classes of GeotechTestSupport.h.
#include "geotech/model/GeotechTestSupport.h"

namespace GeotechTest {

QUARVO_CLASS_IMPL(TestConfig)

}  // namespace GeotechTest
