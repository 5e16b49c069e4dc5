// The frame of the user's HTTP proxy: on or off, server, port and login.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TYClass_HTTP_ProxyConfig;

class TYFRM_HTTP_ProxyConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_ProxyConfig)
public:
    explicit TYFRM_HTTP_ProxyConfig(QWidget* Parent = nullptr);

    QCheckBox* CBUseProxy;
    QLineEdit* EDServer;
    QSpinBox* EDPort;
    QLineEdit* EDUserID;
    QLineEdit* EDPassword;

protected:
    void FillEdits() override;

private:
    TYClass_HTTP_ProxyConfig* Proxy() const;
    void UpdateEnabling();
};
