// The settings of a web server and service mode, and their frames. No server
// reads them in this program: the frames illustrate the settings in the help
// pages, and the classes carry the property idents a server would read.
#pragma once

#include <functional>

#include "core/TY_Quarvo.h"
#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class QToolButton;

// Port (1), LogFiles (3, path), ErrorPage (4, path), BaseURL (5),
// BeforeQVC (7) and AfterQVC (8), MainPageTitle (9), AllowHTTPAdmin (11),
// JWTKey (14), LoginPage (15, path), UseAuthentication (16).
#define TYClass_HTTP_ServerConfig_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord32, Word32, Port, SetPort, "")                                                \
    X(VALUE, 3, TY_PropertyString, String, LogFiles, SetLogFiles, "")                                        \
    X(VALUE, 4, TY_PropertyString, String, ErrorPage, SetErrorPage, "")                                      \
    X(VALUE, 5, TY_PropertyString, String, BaseURL, SetBaseURL, "")                                          \
    X(VALUE, 7, TY_PropertyString, String, BeforeQVC, SetBeforeQVC, "")                                      \
    X(VALUE, 8, TY_PropertyString, String, AfterQVC, SetAfterQVC, "")                                        \
    X(VALUE, 9, TY_PropertyString, String, MainPageTitle, SetMainPageTitle, "")                              \
    X(VALUE, 11, TY_PropertyByte, Boolean, AllowHTTPAdmin, SetAllowHTTPAdmin, "")                            \
    X(VALUE, 14, TY_PropertyString, String, JWTKey, SetJWTKey, "")                                           \
    X(VALUE, 15, TY_PropertyString, String, LoginPage, SetLoginPage, "")                                     \
    X(VALUE, 16, TY_PropertyByte, Boolean, UseAuthentication, SetUseAuthentication, "")

class TYClass_HTTP_ServerConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HTTP_ServerConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HTTP_ServerConfig)
    void InitProperties() override;
};

#define TYClass_HTTP_WebApp_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 2, TY_PropertyString, String, IndexPageFile, SetIndexPageFile, "")

class TYClass_HTTP_WebApp : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HTTP_WebApp, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HTTP_WebApp)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
};

#define TYClass_HTTP_JScriptSettings_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, JScriptFolder, SetJScriptFolder, "")                              \
    X(VALUE, 2, TY_PropertyString, String, HTMLMasterTemplate, SetHTMLMasterTemplate, "")

class TYClass_HTTP_JScriptSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HTTP_JScriptSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HTTP_JScriptSettings)
    void InitProperties() override;
};

// EffectiveSection (3): 0 the whole HTML, 1 the quick settings.
#define TYClass_HTTP_UserSnippet_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 2, TY_PropertyString, String, Content, SetContent, "")                                          \
    X(VALUE, 3, TY_PropertyByte, Byte, EffectiveSection, SetEffectiveSection, "")

class TYClass_HTTP_UserSnippet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HTTP_UserSnippet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HTTP_UserSnippet)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
};

// The key the help picture shows: never accepted as a real key.
inline constexpr const char* kSampleJWTKey = "5a3e9c07-2b6f-4e18-9d20-c47b81f6e5a9";
// The web application's name as a URL component; valid (364) when it is not
// empty and its encoded form equals it without regard to case, else 420
// with the hint of 8430 and the encoded name.
void CheckWebAppName(const QString& Name, QString& Message, int& ImageIndex);

// The choosers behind the path fields' buttons: a folder (caption, folder
// in and out) and a web page (file in and out); true when confirmed. The
// program's folder and open dialogs unless a test installs others.
struct THTTPPathDialogs {
    std::function<bool(const QString& Caption, QString& Folder)> SelectFolder;
    std::function<bool(QString& FileName)> SelectWebPage;
};
THTTPPathDialogs& HTTPPathDialogs();

class TYFRM_HTTP_ServerConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_ServerConfig)
public:
    explicit TYFRM_HTTP_ServerConfig(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QSpinBox* Edit_Port;
    TQuarvoButtonEdit* BtnEdit_LogFiles;
    TQuarvoButtonEdit* BtnEdit_ErrorPage;
    TQuarvoEdit* Edit_BaseURL;
    TQuarvoEdit* Edit_MainPageTitle;
    QCheckBox* Check_AllowHTTPAdmin;
    QCheckBox* Check_UseAuthentication;
    TQuarvoButtonEdit* BtnEdit_LoginPage;
    TQuarvoEdit* Edit_JWTKey;
    QToolButton* Btn_NewJWTKey;

protected:
    void FillEdits() override;

private:
    TYClass_HTTP_ServerConfig* Config() const;
    void UpdateEnabling();
    bool FHelpMode = false;
};

class TYFRM_HTTP_WebApp : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_WebApp)
public:
    explicit TYFRM_HTTP_WebApp(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edit_Name;
    TQuarvoButtonEdit* BtnEdit_IndexPageFile;

protected:
    void FillEdits() override;

private:
    TYClass_HTTP_WebApp* App() const;
    bool FHelpMode = false;
};

class TYFRM_HTTP_JScriptSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_JScriptSettings)
public:
    explicit TYFRM_HTTP_JScriptSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoButtonEdit* BtnEdit_JScriptFolder;
    TQuarvoButtonEdit* BtnEdit_HTMLMasterTemplate;

protected:
    void FillEdits() override;

private:
    TYClass_HTTP_JScriptSettings* Settings() const;
    bool FHelpMode = false;
};

class TYFRM_HTTP_Snippet : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_Snippet)
public:
    explicit TYFRM_HTTP_Snippet(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edit_Name;
    QPlainTextEdit* Memo_Content;
    QRadioButton* RB_WholeHTML;
    QRadioButton* RB_QuickSettings;

protected:
    void FillEdits() override;

private:
    TYClass_HTTP_UserSnippet* Snippet() const;
    bool FHelpMode = false;
};

// The sections before and after the quick settings (idents 7 and 8 of the
// server configuration).
class TYFRM_HTTP_QVCs : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HTTP_QVCs)
public:
    explicit TYFRM_HTTP_QVCs(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QPlainTextEdit* Memo_BeforeQVC;
    QPlainTextEdit* Memo_AfterQVC;

protected:
    void FillEdits() override;

private:
    bool FHelpMode = false;
};
