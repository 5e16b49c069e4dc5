#pragma once
// The geothermic operations of the log's layer queries keep their parameter
// values as the geotechnical analyses' value sets; the graphics library
// below the analyses reaches them through its preparer service, which the
// program installs here.
void InstallQuarvoGeotechOperationParams();
