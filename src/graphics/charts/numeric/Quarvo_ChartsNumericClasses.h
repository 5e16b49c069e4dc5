// The registration of the regression's persistent classes: bands and
// events, test settings and excluded time slots, warnings and protocol
// options, text results. Called by the charts' registration.
#pragma once

void RegisterQuarvoChartsNumericClasses();
