// The elevation generator's frame: the SRTM cache folder in use (the stored
// folder as its hint), chosen by the folder selection; a change ends the
// folder with a delimiter and posts change code 315.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class TQuarvoButtonEdit;
class TQuarvoLabel;
class TYClass_RUZA_Elevation;

class TYFRM_RUZA_Elevation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Elevation)
public:
    explicit TYFRM_RUZA_Elevation(QWidget* Parent = nullptr);

    TQuarvoLabel* LB_SRTMChacheFolder;
    TQuarvoButtonEdit* BtnEdit_SRTMCache;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_Elevation* Elevation() const;
    void ShowHint();
};

// The key-date and elevation frames, for the frame registration.
std::span<const TQuarvoFrameClass* const> MeasurementGeneratorFrameClasses();
