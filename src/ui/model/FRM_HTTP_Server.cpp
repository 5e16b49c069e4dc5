/*
 * Builds the property frames for a web server's settings, its web apps, script settings and HTML
 * snippets, and sets up the items of the data classes behind them. In each frame the constructor
 * lays out the edits and connects them, FillEdits copies the bound object into them, and the
 * change handlers write back and report through PropertyChange. These handlers return early while
 * FInSetup or FHelpMode is set, so values put in by the program under those flags are not stored.
 * Several values are addressed by ident numbers, which must agree between a handler and its
 * FillEdits.
 */
#include "ui/model/FRM_HTTP_Server.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

QUARVO_CLASS_IMPL(TYClass_HTTP_ServerConfig)
QUARVO_ITEMS_IMPL(TYClass_HTTP_ServerConfig)
QUARVO_CLASS_IMPL(TYClass_HTTP_WebApp)
QUARVO_ITEMS_IMPL(TYClass_HTTP_WebApp)
QUARVO_CLASS_IMPL(TYClass_HTTP_JScriptSettings)
QUARVO_ITEMS_IMPL(TYClass_HTTP_JScriptSettings)
QUARVO_CLASS_IMPL(TYClass_HTTP_UserSnippet)
QUARVO_ITEMS_IMPL(TYClass_HTTP_UserSnippet)
QUARVO_FRAME_IMPL(TYFRM_HTTP_QVCs)
QUARVO_FRAME_IMPL(TYFRM_HTTP_ServerConfig)
QUARVO_FRAME_IMPL(TYFRM_HTTP_Snippet)
QUARVO_FRAME_IMPL(TYFRM_HTTP_WebApp)
QUARVO_FRAME_IMPL(TYFRM_HTTP_JScriptSettings)

namespace {

// A change of the port is reported under its own number; the other edits of these frames share the
// one below.
constexpr quint16 kPortChange = 330;
constexpr quint16 kSettingChange = 331;

TQuarvoLabel* Label(QWidget* Parent, const char* Name, int Top, const QString& Text)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(8, Top, 404, 16);
    l->setText(Text);
    return l;
}

TQuarvoEdit* Edit(QWidget* Parent, const char* Name, int Top, int Width = 380)
{
    auto* e = new TQuarvoEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(8, Top, Width, 22);
    return e;
}

// A path field with its chooser: a folder (titled by CaptionRes) or a web
// page. A confirmed choice goes into the field, whose change stores it.
TQuarvoButtonEdit* PathEdit(QWidget* Parent, const char* Name, int Top, quint32 FolderCaptionRes)
{
    auto* e = new TQuarvoButtonEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(8, Top, 380, 22);
    // The edit is also the context object of the connection, so the captured pointer cannot be
    // used after the edit is gone.
    QObject::connect(e, &TQuarvoButtonEdit::ButtonClick, e, [e, FolderCaptionRes] {
        QString value = e->text();
        // The functions are looked up at each click, so replacing them takes effect for edits that
        // already exist. A caption of 0 selects the web page dialog, and a function that is not
        // set counts as no choice.
        const THTTPPathDialogs& dialogs = HTTPPathDialogs();
        const bool chosen =
            FolderCaptionRes
                ? dialogs.SelectFolder && dialogs.SelectFolder(GetResStringColon(FolderCaptionRes), value)
                : dialogs.SelectWebPage && dialogs.SelectWebPage(value);
        // After a cancelled dialog the edit keeps its text, even if the dialog changed the local
        // copy.
        if (chosen) e->setText(value);
    });
    return e;
}

}  // namespace

// Returns one shared, changeable set that lasts for the whole program. It is built at the first
// call with the real dialogs, and a caller can put its own functions in their place.
THTTPPathDialogs& HTTPPathDialogs()
{
    static THTTPPathDialogs dialogs{
        [](const QString& Caption, QString& Folder) {
            return ExecuteSelectFolder(Caption, Folder, QStringLiteral("HTTPFolder"), 1);
        },
        [](QString& FileName) {
            return ExecuteOpenDialog(GetResString(8846), FileName, QStringLiteral("HTTPWebPage"));
        }};
    return dialogs;
}

// The inherited items are set up first, then those of this class from its own table. The three
// methods below follow the same order.
void TYClass_HTTP_ServerConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_HTTP_WebApp::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_HTTP_JScriptSettings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_HTTP_UserSnippet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// A name passes if percent-encoding leaves it as it is, so that it can stand in a web address
// unchanged. "MyCompanyApp" gives image 364 and no message; "My App" encodes to "My%20App" and
// gives image 420 with that form in the message. An empty name is refused explicitly, since its
// encoding would equal it.
void CheckWebAppName(const QString& Name, QString& Message, int& ImageIndex)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(Name));
    if (!Name.isEmpty() && encoded.compare(Name, Qt::CaseInsensitive) == 0) {
        ImageIndex = 364;
        Message.clear();
    } else {
        ImageIndex = 420;
        Message = GetResString(8430) + QStringLiteral(": ") + encoded;
    }
}

// ---- TYFRM_HTTP_ServerConfig ----------------------------------------------------------

TYFRM_HTTP_ServerConfig::TYFRM_HTTP_ServerConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 350);
    Label(panel, "LB_Port", 6, QStringLiteral("Port:"));
    Edit_Port = new QSpinBox(panel);
    Edit_Port->setObjectName(QStringLiteral("Edit_Port"));
    // A TCP port: 1..65535, whatever the stored word could hold.
    Edit_Port->setRange(1, 65535);
    Edit_Port->setGeometry(8, 24, 100, 22);
    Label(panel, "LB_LogFiles", 52, GetResStringColon(10046));
    BtnEdit_LogFiles = PathEdit(panel, "BtnEdit_LogFiles", 70, 10032);
    Label(panel, "LB_ErrorPageHTML", 98, GetResStringColon(10031));
    BtnEdit_ErrorPage = PathEdit(panel, "BtnEdit_ErrorPage", 116, 0);
    Label(panel, "LB_BaseURL", 144, GetResStringColon(10073));
    Edit_BaseURL = Edit(panel, "Edit_BaseURL", 162);
    Label(panel, "LB_MainPageTitle", 190, GetResStringColon(10107));
    Edit_MainPageTitle = Edit(panel, "Edit_MainPageTitle", 208);
    Check_AllowHTTPAdmin = new QCheckBox(GetResString(10243), panel);
    Check_AllowHTTPAdmin->setObjectName(QStringLiteral("Check_AllowHTTPAdmin"));
    Check_AllowHTTPAdmin->setGeometry(8, 236, 404, 20);
    Check_UseAuthentication = new QCheckBox(GetResStringColon(11114), panel);
    Check_UseAuthentication->setObjectName(QStringLiteral("Check_UseAuthentication"));
    Check_UseAuthentication->setGeometry(8, 258, 404, 20);
    Label(panel, "LB_LoninPageHTML", 280, GetResStringColon(11113));
    BtnEdit_LoginPage = PathEdit(panel, "BtnEdit_LoginPage", 298, 0);
    Label(panel, "LB_JWTKey", 324, GetResStringColon(11110));
    Edit_JWTKey = Edit(panel, "Edit_JWTKey", 342, 352);
    // The key signs the web logins: never shown in clear on the screen.
    Edit_JWTKey->setEchoMode(QLineEdit::Password);
    Btn_NewJWTKey = new QToolButton(panel);
    Btn_NewJWTKey->setObjectName(QStringLiteral("Btn_NewJWTKey"));
    Btn_NewJWTKey->setText(QStringLiteral("..."));
    Btn_NewJWTKey->setGeometry(364, 342, 24, 22);
    panel->resize(420, 372);

    connect(Edit_Port, &QSpinBox::valueChanged, this, [this](int Value) {
        // The same guard stands in the other change handlers: nothing is stored while the edits
        // are being filled, in help mode, or without a bound config.
        if (FInSetup || FHelpMode || !Config()) return;
        Config()->SetPort(quint32(Value));
        PropertyChange(kPortChange);
    });
    // Connects a path edit to the string with the given ident. The text goes in through the path
    // setter, and the tool tip is read back from the object, so it shows the value as stored and
    // not as typed.
    auto path = [this](TQuarvoButtonEdit* E, quint8 Ident) {
        connect(E, &QLineEdit::textChanged, this, [this, E, Ident](const QString& Text) {
            if (FInSetup || FHelpMode || !Config()) return;
            Config()->SetPVPathString(Ident, Text);
            E->setToolTip(Config()->GetPVString(Ident));
            PropertyChange(kSettingChange);
        });
    };
    // These idents are the ones FillEdits reads with GetPVPathString; change both places together.
    path(BtnEdit_LogFiles, 3);
    path(BtnEdit_ErrorPage, 4);
    path(BtnEdit_LoginPage, 15);
    // The plain text counterpart: no path conversion and no tool tip.
    auto text = [this](TQuarvoEdit* E, quint8 Ident) {
        connect(E, &QLineEdit::textChanged, this, [this, Ident](const QString& Text) {
            if (FInSetup || FHelpMode || !Config()) return;
            Config()->SetPVString(Ident, Text);
            PropertyChange(kSettingChange);
        });
    };
    text(Edit_BaseURL, 5);
    text(Edit_MainPageTitle, 9);
    connect(Edit_JWTKey, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !Config()) return;
        // The help picture's published key signs nothing.
        const bool sample = Text.trimmed().compare(QLatin1String(kSampleJWTKey), Qt::CaseInsensitive) == 0;
        TQuarvoEditNotify* notify = Edit_JWTKey->Notify();
        // Set before DoChange so that this text is judged by its own result. The flag is captured
        // by value because the function stays with the edit after this handler has returned.
        notify->OnRefreshValidationImage = [sample](QWidget*, const QString&, QString& Message, int& Image) {
            Image = sample ? 420 : 364;
            Message = sample ? GetResString(8715) : QString();
        };
        notify->DoChange(Text);
        // The sample key is marked with image 420 and its message but not stored, so the config
        // keeps the key it had.
        if (sample) return;
        Config()->SetJWTKey(Text);
        PropertyChange(kSettingChange);
    });
    connect(Btn_NewJWTKey, &QToolButton::clicked, this, [this] {
        if (FHelpMode || !Config() || !Edit_JWTKey->isEnabled()) return;
        // Nothing is stored here: the new text triggers the edit's change handler, which marks,
        // stores and reports it like a typed key.
        Edit_JWTKey->setText(CreateRandomKeyText(32));
    });
    // Connects a check box to a setter passed as a member pointer. It listens to clicked, which
    // setChecked does not emit, so filling the frame does not come through here.
    auto check = [this](QCheckBox* Box, void (TYClass_HTTP_ServerConfig::*Set)(bool)) {
        connect(Box, &QCheckBox::clicked, this, [this, Box, Set] {
            if (FInSetup || FHelpMode || !Config()) return;
            (Config()->*Set)(Box->isChecked());
            // Called for both boxes, though only the authentication box affects what is enabled;
            // for the other it changes nothing.
            UpdateEnabling();
            PropertyChange(kSettingChange);
        });
    };
    check(Check_AllowHTTPAdmin, &TYClass_HTTP_ServerConfig::SetAllowHTTPAdmin);
    check(Check_UseAuthentication, &TYClass_HTTP_ServerConfig::SetUseAuthentication);
}

TYClass_HTTP_ServerConfig* TYFRM_HTTP_ServerConfig::Config() const
{
    return QuarvoCast<TYClass_HTTP_ServerConfig>(FPropQuarvo);
}

void TYFRM_HTTP_ServerConfig::FillEdits()
{
    const TYClass_HTTP_ServerConfig* c = Config();
    if (!c) return;
    // Clamped while still unsigned and converted afterwards, so a very large stored number cannot
    // turn negative: 0 shows as 1 and 70000 as 65535.
    Edit_Port->setValue(int(qBound<quint32>(1, c->Port(), 65535)));
    BtnEdit_LogFiles->setText(c->GetPVPathString(3));
    // The edit shows the path form of the string and the tool tip the value from the plain getter,
    // the same pairing the change handler produces.
    BtnEdit_LogFiles->setToolTip(c->LogFiles());
    BtnEdit_ErrorPage->setText(c->GetPVPathString(4));
    BtnEdit_ErrorPage->setToolTip(c->ErrorPage());
    Edit_BaseURL->setText(c->BaseURL());
    Edit_MainPageTitle->setText(c->MainPageTitle());
    Check_AllowHTTPAdmin->setChecked(c->AllowHTTPAdmin());
    Check_UseAuthentication->setChecked(c->UseAuthentication());
    BtnEdit_LoginPage->setText(c->GetPVPathString(15));
    BtnEdit_LoginPage->setToolTip(c->LoginPage());
    Edit_JWTKey->setText(c->JWTKey());
    // Needed because setChecked does not run the click handler that otherwise updates the
    // enabling.
    UpdateEnabling();
}

void TYFRM_HTTP_ServerConfig::UpdateEnabling()
{
    const bool on = Check_UseAuthentication->isChecked();
    BtnEdit_LoginPage->setEnabled(on);
    Edit_JWTKey->setEnabled(on);
    // The key button also stays off in help mode, where there is no config to receive a new key.
    Btn_NewJWTKey->setEnabled(on && !FHelpMode);
}

// Turns the frame into a help picture with sample values. The flag is set whatever the argument
// is, and nothing in this code clears it, so such a frame no longer writes to a config.
void TYFRM_HTTP_ServerConfig::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The picture's values reach no settings object.
    FHelpMode = true;
    InSetupGuard([this] {
        Edit_Port->setValue(8080);
        BtnEdit_LogFiles->setText(QStringLiteral("D:\\WebServer\\Quarvo\\Logfiles\\"));
        BtnEdit_ErrorPage->clear();
        Check_UseAuthentication->setChecked(false);
        BtnEdit_LoginPage->setText(QStringLiteral("D:\\WebServer\\Quarvo\\WWW\\login.html"));
        Edit_JWTKey->setText(QLatin1String(kSampleJWTKey));
    });
    // Comes after the samples, because it reads the authentication box: with the box off, the
    // login page and the key are shown disabled.
    UpdateEnabling();
}

// ---- TYFRM_HTTP_WebApp ---------------------------------------------------------------------

TYFRM_HTTP_WebApp::TYFRM_HTTP_WebApp(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 100);
    Label(panel, "LB_Name", 6, GetResStringColon(1087));
    Edit_Name = Edit(panel, "Edit_Name", 24, 356);
    Label(panel, "LB_IndexPage", 52, GetResStringColon(11019));
    BtnEdit_IndexPageFile = PathEdit(panel, "BtnEdit_IndexPageFile", 70, 0);
    Edit_Name->Notify()->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message,
                                                       int& Image) { CheckWebAppName(Text, Message, Image); };
    connect(Edit_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Stands before the guard on purpose: the mark beside the name follows the text during
        // filling and in help mode too, while storing does not.
        Edit_Name->Notify()->DoChange(Text);
        if (FInSetup || FHelpMode || !App()) return;
        // The name is stored as typed even when the check marks it; the mark informs the user and
        // does not block the edit.
        App()->SetName(Text);
        RefreshClassName();
        PropertyChange(kSettingChange);
    });
    connect(BtnEdit_IndexPageFile, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !App()) return;
        App()->SetPVPathString(2, Text);
        BtnEdit_IndexPageFile->setToolTip(App()->IndexPageFile());
        PropertyChange(kSettingChange);
    });
}

TYClass_HTTP_WebApp* TYFRM_HTTP_WebApp::App() const
{
    return QuarvoCast<TYClass_HTTP_WebApp>(FPropQuarvo);
}

void TYFRM_HTTP_WebApp::FillEdits()
{
    const TYClass_HTTP_WebApp* a = App();
    if (!a) return;
    Edit_Name->setText(a->Name());
    // QLineEdit sends no change signal when the new text equals the old one. An app with an empty
    // name in a fresh edit would then show no mark, so the check is started directly.
    Edit_Name->Notify()->DoChange(a->Name());
    BtnEdit_IndexPageFile->setText(a->GetPVPathString(2));
    BtnEdit_IndexPageFile->setToolTip(a->IndexPageFile());
}

void TYFRM_HTTP_WebApp::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FHelpMode = true;
    InSetupGuard([this] {
        Edit_Name->setText(QStringLiteral("MyCompanyApp"));
        BtnEdit_IndexPageFile->setText(QStringLiteral("D:\\wwwroot\\Quarvo\\CompanyApp\\welcome.html"));
    });
    // Run again for the sample name for the same reason as in FillEdits: the mark must be right
    // even if the text did not change.
    Edit_Name->Notify()->DoChange(Edit_Name->text());
}

// ---- TYFRM_HTTP_JScriptSettings --------------------------------------------------------------

TYFRM_HTTP_JScriptSettings::TYFRM_HTTP_JScriptSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 100);
    Label(panel, "LB_JScriptFolder", 6, GetResStringColon(10101));
    BtnEdit_JScriptFolder = PathEdit(panel, "BtnEdit_JScriptFolder", 24, 10101);
    Label(panel, "LB_HTMLMasterTemplate", 52, GetResStringColon(10102));
    BtnEdit_HTMLMasterTemplate = PathEdit(panel, "BtnEdit_HTMLMasterTemplate", 70, 0);
    connect(BtnEdit_JScriptFolder, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !Settings()) return;
        // A folder is kept with its closing delimiter.
        QString folder = Text;
        // "D:\js" becomes "D:\js\" in the edit and in the object. The text is put back under the
        // setup guard, so the change signal it causes ends at the check above and the folder is
        // stored and reported once.
        if (!folder.endsWith(u'\\')) {
            folder += u'\\';
            InSetupGuard([&] { BtnEdit_JScriptFolder->setText(folder); });
        }
        Settings()->SetPVPathString(1, folder);
        // Read after storing, so the tool tip shows what the object now holds.
        BtnEdit_JScriptFolder->setToolTip(Settings()->JScriptFolder());
        PropertyChange(kSettingChange);
    });
    connect(BtnEdit_HTMLMasterTemplate, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !Settings()) return;
        Settings()->SetPVPathString(2, Text);
        BtnEdit_HTMLMasterTemplate->setToolTip(Settings()->HTMLMasterTemplate());
        PropertyChange(kSettingChange);
    });
}

TYClass_HTTP_JScriptSettings* TYFRM_HTTP_JScriptSettings::Settings() const
{
    return QuarvoCast<TYClass_HTTP_JScriptSettings>(FPropQuarvo);
}

void TYFRM_HTTP_JScriptSettings::FillEdits()
{
    const TYClass_HTTP_JScriptSettings* s = Settings();
    if (!s) return;
    // Idents 1 and 2 are the ones the two change handlers write. The folder is shown as stored;
    // the closing delimiter is added on a change, not here.
    BtnEdit_JScriptFolder->setText(s->GetPVPathString(1));
    BtnEdit_JScriptFolder->setToolTip(s->JScriptFolder());
    BtnEdit_HTMLMasterTemplate->setText(s->GetPVPathString(2));
    BtnEdit_HTMLMasterTemplate->setToolTip(s->HTMLMasterTemplate());
}

void TYFRM_HTTP_JScriptSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FHelpMode = true;
    // Both texts belong inside the guard; the folder handler would otherwise try to complete and
    // store them.
    InSetupGuard([this] {
        BtnEdit_JScriptFolder->setText(QStringLiteral("D:\\Quarvo\\wwwroot\\jquery.mobile-1.4.5\\"));
        BtnEdit_HTMLMasterTemplate->setText(
            QStringLiteral("D:\\Quarvo\\wwwroot\\templates\\masterpage.html"));
    });
}

// ---- TYFRM_HTTP_Snippet ------------------------------------------------------------------------

TYFRM_HTTP_Snippet::TYFRM_HTTP_Snippet(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 260);
    Label(panel, "LB_Name", 6, GetResStringColon(2051));
    Edit_Name = Edit(panel, "Edit_Name", 24);
    auto* group = new QGroupBox(GetResStringColon(10115), panel);
    group->setObjectName(QStringLiteral("Group1"));
    group->setGeometry(8, 52, 380, 64);
    // Both buttons have the group box as parent, which makes them exclusive: checking one unchecks
    // the other.
    RB_WholeHTML = new QRadioButton(GetResString(10116), group);
    RB_WholeHTML->setObjectName(QStringLiteral("RB_WholeHTML"));
    RB_WholeHTML->setGeometry(10, 18, 360, 20);
    RB_QuickSettings = new QRadioButton(GetResString(10118), group);
    RB_QuickSettings->setObjectName(QStringLiteral("RB_QuickSettings"));
    RB_QuickSettings->setGeometry(10, 40, 360, 20);
    Label(panel, "LB_Content", 122, GetResStringColon(4716));
    Memo_Content = new QPlainTextEdit(panel);
    Memo_Content->setObjectName(QStringLiteral("Memo_Content"));
    Memo_Content->setGeometry(8, 140, 380, 110);
    connect(Edit_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !Snippet()) return;
        Snippet()->SetName(Text);
        RefreshClassName();
        PropertyChange(kSettingChange);
    });
    connect(Memo_Content, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || FHelpMode || !Snippet()) return;
        // The signal of a plain text edit carries no text, so the whole content is read again at
        // each change.
        Snippet()->SetContent(Memo_Content->toPlainText());
        PropertyChange(kSettingChange);
    });
    for (QRadioButton* rb : {RB_WholeHTML, RB_QuickSettings})
        connect(rb, &QRadioButton::toggled, this, [this](bool On) {
            // One choice toggles both buttons. Picking RB_QuickSettings sends "on" from it and
            // "off" from RB_WholeHTML; dropping the "off" stores and reports the section once.
            if (FInSetup || FHelpMode || !On || !Snippet()) return;
            // Section 1 stands for RB_QuickSettings and 0 for RB_WholeHTML, the same pairing
            // FillEdits uses.
            Snippet()->SetEffectiveSection(RB_QuickSettings->isChecked() ? 1 : 0);
            PropertyChange(kSettingChange);
        });
}

TYClass_HTTP_UserSnippet* TYFRM_HTTP_Snippet::Snippet() const
{
    return QuarvoCast<TYClass_HTTP_UserSnippet>(FPropQuarvo);
}

void TYFRM_HTTP_Snippet::FillEdits()
{
    const TYClass_HTTP_UserSnippet* s = Snippet();
    if (!s) return;
    Edit_Name->setText(s->Name());
    Memo_Content->setPlainText(s->Content());
    RB_WholeHTML->setChecked(s->EffectiveSection() == 0);
    // A checked button of an exclusive pair cannot be unchecked by setChecked(false). When the
    // section changes from 0 to 1, it is this call that switches the first button off, by checking
    // the second.
    RB_QuickSettings->setChecked(s->EffectiveSection() == 1);
}

void TYFRM_HTTP_Snippet::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FHelpMode = true;
    // Empties the two texts and leaves the radio buttons as they are.
    InSetupGuard([this] {
        Edit_Name->clear();
        Memo_Content->clear();
    });
}

// ---- TYFRM_HTTP_QVCs ---------------------------------------------------------------------------

TYFRM_HTTP_QVCs::TYFRM_HTTP_QVCs(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 250);
    Label(panel, "LB_BeforeQVC", 6, GetResStringColon(10122));
    Memo_BeforeQVC = new QPlainTextEdit(panel);
    Memo_BeforeQVC->setObjectName(QStringLiteral("Memo_BeforeQVC"));
    Memo_BeforeQVC->setGeometry(8, 24, 380, 96);
    Label(panel, "LB_AfterQVC", 126, GetResStringColon(10123));
    Memo_AfterQVC = new QPlainTextEdit(panel);
    Memo_AfterQVC->setObjectName(QStringLiteral("Memo_AfterQVC"));
    Memo_AfterQVC->setGeometry(8, 144, 380, 96);
    // Any object with the two texts at 7 and 8 will do.
    auto memo = [this](QPlainTextEdit* M, quint8 Ident) {
        connect(M, &QPlainTextEdit::textChanged, this, [this, M, Ident] {
            // No cast to a certain class here: the write goes by ident through the common base, so
            // a bound object is all it needs.
            if (FInSetup || FHelpMode || !FPropQuarvo) return;
            FPropQuarvo->SetPVString(Ident, M->toPlainText());
            PropertyChange(kSettingChange);
        });
    };
    // Idents 7 and 8 must stay those behind BeforeQVC and AfterQVC, through which FillEdits reads
    // the texts.
    memo(Memo_BeforeQVC, 7);
    memo(Memo_AfterQVC, 8);
}

void TYFRM_HTTP_QVCs::FillEdits()
{
    auto* config = QuarvoCast<TYClass_HTTP_ServerConfig>(FPropQuarvo);
    // Filling goes through the getters of the server config, so without one the memos keep their
    // contents.
    if (!config) return;
    Memo_BeforeQVC->setPlainText(config->BeforeQVC());
    Memo_AfterQVC->setPlainText(config->AfterQVC());
}

void TYFRM_HTTP_QVCs::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // No sample texts are put in; the flag just keeps typing in the memos from reaching an object.
    FHelpMode = true;
}
