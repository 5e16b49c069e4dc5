/*
 * Shows and edits the user's HTTP proxy settings. The constructor lays out the controls and
 * connects them, FillEdits copies the settings object into them, and each handler writes its own
 * value straight back as the user changes it. Handlers do nothing while FInSetup is set or when no
 * proxy object is bound. The check box also governs whether the other controls can be used.
 */
#include "ui/model/FRM_HTTP_ProxyConfig.h"

#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

QUARVO_FRAME_IMPL(TYFRM_HTTP_ProxyConfig)

TYFRM_HTTP_ProxyConfig::TYFRM_HTTP_ProxyConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 150);
    CBUseProxy = new QCheckBox(GetResString(1711), panel);
    CBUseProxy->setObjectName(QStringLiteral("CBUseProxy"));
    CBUseProxy->setGeometry(8, 6, 344, 20);
    // Places one labelled line. The label sits 3 pixels lower than the edit so that their texts
    // line up: at Top 32 the label starts at 35.
    auto row = [panel](const char* Label, quint32 Res, int Top, QWidget* Edit, int Width) {
        auto* l = new TQuarvoLabel(panel);
        l->setObjectName(QLatin1String(Label));
        l->setGeometry(8, Top + 3, 110, 16);
        l->setText(GetResStringColon(Res));
        Edit->setGeometry(122, Top, Width, 22);
    };
    EDServer = new QLineEdit(panel);
    EDServer->setObjectName(QStringLiteral("EDServer"));
    row("LBServer", 1716, 32, EDServer, 230);
    EDPort = new QSpinBox(panel);
    EDPort->setObjectName(QStringLiteral("EDPort"));
    // Every TCP port; the old limit of 65000 shut out valid ones.
    EDPort->setRange(1, 65535);
    row("LBPort", 5952, 60, EDPort, 90);
    EDUserID = new QLineEdit(panel);
    EDUserID->setObjectName(QStringLiteral("EDUserID"));
    row("LBUserID", 3001, 88, EDUserID, 230);
    EDPassword = new QLineEdit(panel);
    EDPassword->setObjectName(QStringLiteral("EDPassword"));
    EDPassword->setEchoMode(QLineEdit::Password);
    row("LBPassword", 2503, 116, EDPassword, 230);

    // Uses clicked, which a setChecked from code does not emit, so this runs for the user's clicks
    // alone.
    connect(CBUseProxy, &QCheckBox::clicked, this, [this](bool On) {
        if (FInSetup || !Proxy()) return;
        Proxy()->SetUseProxy(On);
        UpdateEnabling();
    });
    connect(EDServer, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Proxy()) Proxy()->SetProxyServer(Text.trimmed());
    });
    connect(EDPort, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && Proxy()) Proxy()->SetProxyPort(quint16(qBound(1, Value, 65535)));
    });
    connect(EDUserID, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Proxy()) Proxy()->SetProxyUserName(Text.trimmed());
    });
    // Stored only in its protected form.
    connect(EDPassword, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The setter takes the clear text and does the protecting itself, so no clear copy is kept
        // here.
        if (!FInSetup && Proxy()) Proxy()->SetDecodedProxyPassword(Text.trimmed());
    });
}

TYClass_HTTP_ProxyConfig* TYFRM_HTTP_ProxyConfig::Proxy() const
{
    return QuarvoCast<TYClass_HTTP_ProxyConfig>(FPropQuarvo);
}

void TYFRM_HTTP_ProxyConfig::FillEdits()
{
    TYClass_HTTP_ProxyConfig* p = Proxy();
    if (!p) return;
    CBUseProxy->setChecked(p->UseProxy());
    EDServer->setText(p->ProxyServer());
    EDPort->setValue(p->ProxyPort());
    EDUserID->setText(p->ProxyUserName());
    // The edit receives the decoded password, because its handler hands the text on as clear text;
    // the echo mode hides it on screen.
    EDPassword->setText(p->DecodedProxyPassword());
    // Has to be called here, since setChecked above does not run the click handler.
    UpdateEnabling();
}

void TYFRM_HTTP_ProxyConfig::UpdateEnabling()
{
    // Disabling leaves the texts and the stored values alone, so switching the proxy on again
    // brings the old entries back.
    const bool on = CBUseProxy->isChecked();
    EDServer->setEnabled(on);
    EDPort->setEnabled(on);
    EDUserID->setEnabled(on);
    EDPassword->setEnabled(on);
}
