// The frames of the user's web map servers: one server (its display name,
// address, type and comment) and the settings root with the button that
// writes the list as a "wms.lst" file.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <span>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TYClass_RUZA_WebServerConfig;
class TYClass_RUZA_WebServerSettings;

class TYFRM_RUZA_WebServerConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_WebServerConfig)
public:
    explicit TYFRM_RUZA_WebServerConfig(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_WebServerConfig* Config() const;
    void TypeChanged();

    TQuarvoLabel* LB_DisplayName;
    QLineEdit* Edit_DisplayName;
    TQuarvoLabel* LB_URL;
    QLineEdit* Edit_URL;
    TQuarvoGroupBox* Group;
    QRadioButton* RB_WMS;
    QRadioButton* RB_TMS;
    QRadioButton* RB_WMTS;
    QPlainTextEdit* Memo_Comment;
};

class TYFRM_RUZA_WebServerSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_WebServerSettings)
public:
    explicit TYFRM_RUZA_WebServerSettings(QWidget* Parent = nullptr);
    // Asks for a "*.lst" file and writes the list into it.
    void SaveAsDefaultsClick();

private:
    TYClass_RUZA_WebServerSettings* Settings() const;
    TQuarvoLabel* LB_Hint;
    TQuarvoButton* Btn_SaveAsDefaults;
};

// The frames of this library, for the frame registry.
std::span<const TQuarvoFrameClass* const> MapFrameClasses();
// Adds them to the registry's lists (the start-up calls it once).
void RegisterQuarvoMapFrames();
