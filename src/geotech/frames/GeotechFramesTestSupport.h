// Test helpers of the geotechnical frames: the shipped configuration with a
// second unit system, the program's number format and a frame host that
// records the change codes (those of the input-property frames), and a
// folder for the screenshots.
#pragma once

#include "geotech/frames/GeotechFramesDialogs.h"
#include "ui/model/InputPropertyFramesTestSupport.h"

namespace GeotechFramesTest {

using TGeotechFramesFixture = InputPropertyTest::TInputPropertyFixture;

// The same with the scripted message box, installed by the test itself.
class TGeotechFramesPlainFixture : public TGeotechFramesFixture {
protected:
    ~TGeotechFramesPlainFixture() override { SetQuarvoDialogs(nullptr); }
    TScriptedDialogs Dialogs;
};

}  // namespace GeotechFramesTest
