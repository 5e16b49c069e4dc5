/*
 * Builds four property frames, for the connection and display settings of a database, its DDL
 * words, its document rules and a single document type, and lists these with related frames for
 * registration. Each constructor lays out the controls and connects them to setters of the
 * settings object, which the frame finds by casting FPropQuarvo; FillEdits() goes the other way
 * and copies stored values into the controls. Filling fires the same signals as typing, so the
 * handlers store nothing while FInSetup is set. Text with rules of its own passes a check function
 * first, and a refused text is marked while the last accepted one stays stored.
 */
#include "ui/model/FRM_DatabaseSettings.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/EditConnectionStringDlg.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"
#include "ui/model/FRM_HTTP_ProxyConfig.h"
#include "ui/model/FRM_HTTP_Server.h"
#include "ui/model/FRM_UnitSystems.h"
#include "ui/model/FRM_UserRestrictions.h"
#include "ui/model/FRM_VirtualProjects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The QFrameClass of each of these frames is also entered in DatabaseSettingsFrameClasses() at the
// end.
QUARVO_FRAME_IMPL(TYFRM_DatabaseSettings)
QUARVO_FRAME_IMPL(TYFRM_DatabaseSettingsDDL)
QUARVO_FRAME_IMPL(TYFRM_DatabaseSettingsDocuments)
QUARVO_FRAME_IMPL(TYFRM_DatabaseSettingsDocType)

namespace {

constexpr int kImageInvalid = 420;
constexpr int kImageValid = 364;

// Parent owns the label through Qt's parent link, as with the check boxes and edits made below, so
// nothing here deletes them. Positions count from the parent's own corner.
TQuarvoLabel* MakeLabel(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Left, Top, Width, 16);
    l->setText(Text);
    return l;
}

QCheckBox* MakeCheck(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    auto* c = new QCheckBox(Text, Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Left, Top, Width, 20);
    return c;
}

TQuarvoEdit* MakeEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new TQuarvoEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    return e;
}

// Shows whether Text passes Check on the edit's validation image (364 or
// 420 with Message as its hint).
void ShowValidity(TQuarvoEdit* Edit, bool Valid, const QString& Message)
{
    TQuarvoEditNotify* notify = Edit->Notify();
    // The callback outlives this call, so it holds Valid and Message by value. It repeats this one
    // result until the next ShowValidity() replaces it; it does not check the text again.
    notify->OnRefreshValidationImage = [Valid, Message](QWidget*, const QString&, QString& Msg, int& Image) {
        Image = Valid ? kImageValid : kImageInvalid;
        Msg = Valid ? QString() : Message;
    };
    // Comes after the callback is set, so that the new result and not the former one answers for
    // the current text.
    notify->DoChange(Edit->text());
}

}  // namespace

// ---- Rules -------------------------------------------------------------------

QString ConnectionStringProblem(const QString& Text)
{
    // The reader runs a value that begins with a quote or "{" to its closing
    // character; without one it would take every later pair into that value.
    const qsizetype n = Text.size();
    // One pass over the text. inValue tells whether i stands behind a "=" whose pair has not yet
    // ended with ";". An empty result means no problem was found.
    qsizetype i = 0;
    bool inValue = false;
    while (i < n) {
        const QChar c = Text[i];
        if (c == u';') {
            inValue = false;
            ++i;
            continue;
        }
        // Characters of a key are passed over until "=". Within a value a further "=" is plain
        // text, so "A=b=c" is one pair.
        if (inValue || c != u'=') {
            ++i;
            continue;
        }
        inValue = true;
        ++i;
        // Blanks before the value are skipped, so that in A= "x" the quote still counts as the
        // opening one.
        while (i < n && Text[i].isSpace())
            ++i;
        if (i >= n) break;
        const QChar open = Text[i];
        // An unquoted value needs no closing character. i is not moved on, so a ";" right here, as
        // in "A=;B=1", is still seen by the loop above and ends the value.
        if (open != u'{' && open != u'"' && open != u'\'') continue;
        const QChar close = open == u'{' ? u'}' : open;
        ++i;
        bool closed = false;
        while (i < n) {
            if (Text[i++] != close) continue;
            // A doubled closing character belongs to the value. In "a""b" the two quotes in the
            // middle are passed over together and only the last one closes.
            if (i < n && Text[i] == close) {
                ++i;
                continue;
            }
            closed = true;
            break;
        }
        // With A="x;B=1 the search runs to the end of the text without finding the second quote,
        // and the whole string is refused.
        if (!closed) return GetResString(22951);
    }
    // Asked only once the quoting is known to be complete, because the string is split into its
    // pairs here. The message names the keyword that was found.
    const QString keyword = YDO_CodeLoadingKeyword(TYDO_ConnectionString(Text));
    if (!keyword.isEmpty()) return GetResStringFmt(21562, {keyword});
    return QString();
}

// Empty is valid and means no schema is given. Otherwise ASCII letters, digits and "_" are
// allowed, with no digit in front: "DATA_1" passes, "1DATA" and "A.B" do not. Blanks fail as well,
// so the caller trims first.
bool IsValidSchemaName(const QString& Text)
{
    if (Text.isEmpty()) return true;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Accepts a word with no "%s" at all or, for DDL_ALTERCOLUMN alone, with exactly two. An empty
// text passes.
bool IsValidDDLWord(const QString& Key, const QString& Text)
{
    const bool alter = Key.compare(QLatin1String("DDL_ALTERCOLUMN"), Qt::CaseInsensitive) == 0;
    const qsizetype placeholders = Text.count(QLatin1String("%s"));
    if (placeholders != 0 && !(alter && placeholders == 2)) return false;
    // The placeholders are taken out because "%" is not among the allowed characters; one left
    // over is refused below. "VARCHAR(255)" passes, a text with ";" or a quote does not.
    QString rest = Text;
    rest.remove(QLatin1String("%s"));
    for (const QChar c : rest) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                        c == u' ' || c == u'_' || c == u'(' || c == u')' || c == u',';
        if (!ok) return false;
    }
    return true;
}

// The bare extension is wanted: "pdf" passes, while ".pdf", "*.pdf" and a text of blanks do not.
// Blanks around it are allowed here and trimmed when it is stored.
bool IsValidDocExtension(const QString& Text)
{
    return !Text.trimmed().isEmpty() && !Text.contains(u'.') && !Text.contains(u'*');
}

// ---- TYFRM_DatabaseSettings ------------------------------------------------------

TYFRM_DatabaseSettings::TYFRM_DatabaseSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 476);
    MakeLabel(panel, "LB_ConnectionString", 8, 6, 400, GetResStringColon(7669));
    BtnEdit_ConnectionString = MakeEdit(panel, "BtnEdit_ConnectionString", 8, 24, 354);
    Btn_ConnectionString = new QPushButton(QStringLiteral("..."), panel);
    Btn_ConnectionString->setObjectName(QStringLiteral("Btn_ConnectionString"));
    Btn_ConnectionString->setGeometry(386, 24, 26, 22);
    MakeLabel(panel, "LB_Schema", 8, 52, 400, GetResStringColon(11071));
    Edit_Schema = MakeEdit(panel, "Edit_Schema", 8, 70, 200);
    // Running top edge of the next row. Seven boxes at 22 each take it from 100 to 254, where the
    // user name follows, so a further box moves down everything below it.
    int top = 100;
    // Captures by reference, which is fine only because it is used within this constructor. The
    // handlers connected below outlive it and capture by value.
    auto check = [&](const char* Name, quint32 Res) {
        QCheckBox* c = MakeCheck(panel, Name, 8, top, 404, GetResString(Res));
        top += 22;
        return c;
    };
    Check_AutoOpen = check("Check_AutoOpen", 11037);
    Check_HideLocationTypes = check("Check_HideLocationTypes", 11038);
    Check_HideEmptyLocationTypes = check("Check_HideEmptyLocationTypes", 11039);
    Check_HideMesPointTypes = check("Check_HideMesPointTypes", 11040);
    Check_HideEmptyMesPointTypes = check("Check_HideEmptyMesPointTypes", 11041);
    Check_HideDBSysQueries = check("Check_HideDBSysQueries", 11042);
    Check_UseStoredPassword = check("Check_UseStoredPassword", 11043);
    MakeLabel(panel, "LB_UserName", 8, top + 2, 100, GetResString(3001));
    Edit_UserName = new QLineEdit(panel);
    Edit_UserName->setObjectName(QStringLiteral("Edit_UserName"));
    Edit_UserName->setGeometry(112, top, 200, 22);
    top += 26;
    MakeLabel(panel, "LB_Password", 8, top + 2, 100, GetResString(2503));
    Edit_Password = new QLineEdit(panel);
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setGeometry(112, top, 174, 22);
    Edit_Password->setEchoMode(QLineEdit::Password);
    SBtn_ShowPassword = new TQuarvoSpeedButton(panel);
    SBtn_ShowPassword->setObjectName(QStringLiteral("SBtn_ShowPassword"));
    SBtn_ShowPassword->setGeometry(290, top, 22, 22);
    // Without the global image lists the button stays without an icon but works the same.
    if (GlobalImageListsCreated()) SBtn_ShowPassword->setIcon(QuarvoImages(qil_Properties).Icon(106));
    // The password shows only while the button is held, which needs the press and the release.
    // eventFilter() handles both.
    SBtn_ShowPassword->installEventFilter(this);
    top += 30;
    Memo_Compatibility = new QPlainTextEdit(panel);
    Memo_Compatibility->setObjectName(QStringLiteral("Memo_Compatibility"));
    Memo_Compatibility->setGeometry(8, top, 404, 70);
    top += 76;
    MakeLabel(panel, "LB_Group", 8, top + 2, 100, GetResStringColon(11056));
    Cbx_DatabaseGroup = new QComboBox(panel);
    Cbx_DatabaseGroup->setObjectName(QStringLiteral("Cbx_DatabaseGroup"));
    Cbx_DatabaseGroup->setGeometry(112, top, 200, 22);
    SBtn_ClearGroup = new TQuarvoSpeedButton(panel);
    SBtn_ClearGroup->setObjectName(QStringLiteral("SBtn_ClearGroup"));
    SBtn_ClearGroup->setGeometry(316, top, 22, 22);
    if (GlobalImageListsCreated()) SBtn_ClearGroup->setIcon(QuarvoImages(qil_Properties).Icon(93));

    connect(BtnEdit_ConnectionString, &QLineEdit::textChanged, this, [this] { StoreConnectionString(); });
    connect(Btn_ConnectionString, &QPushButton::clicked, this,
            [this] { BtnEdit_ConnectionStringButtonClick(); });
    connect(Edit_Schema, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || FHelpMode || !Settings()) return;
        // Stores the valid states on the way: typing "a.b" stores "a", then "a." and "a.b" are
        // marked and the schema stays "a".
        const bool valid = IsValidSchemaName(Text.trimmed());
        ShowValidity(Edit_Schema, valid, GetResString(22952));
        if (valid) Settings()->SetSchema(Text.trimmed());
    });
    // Ties one box to one setter. Box and Set are copied into the handler, since the arguments are
    // gone when it runs.
    auto bindCheck = [this](QCheckBox* Box, void (TYClass_DatabaseSettings::*Set)(bool)) {
        connect(Box, &QCheckBox::toggled, this, [this, Box, Set] {
            if (FInSetup || FHelpMode || !Settings()) return;
            (Settings()->*Set)(Box->isChecked());
            // Needed for Check_UseStoredPassword, which decides whether the user name and password
            // can be edited. For the other boxes it changes nothing.
            UpdateStates();
        });
    };
    bindCheck(Check_AutoOpen, &TYClass_DatabaseSettings::SetAutoOpen);
    bindCheck(Check_HideLocationTypes, &TYClass_DatabaseSettings::SetHideLocationTypes);
    bindCheck(Check_HideEmptyLocationTypes, &TYClass_DatabaseSettings::SetHideEmptyLocationTypes);
    bindCheck(Check_HideMesPointTypes, &TYClass_DatabaseSettings::SetHideMesPointTypes);
    bindCheck(Check_HideEmptyMesPointTypes, &TYClass_DatabaseSettings::SetHideEmptyMesPointTypes);
    bindCheck(Check_HideDBSysQueries, &TYClass_DatabaseSettings::SetHideDBSysQueries);
    bindCheck(Check_UseStoredPassword, &TYClass_DatabaseSettings::SetUseStoredPassword);
    connect(Edit_UserName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // A single blank stands for "none" in the stored settings.
        if (!FInSetup && !FHelpMode && Settings())
            Settings()->SetStoredUserName(Text.isEmpty() ? QStringLiteral(" ") : Text);
    });
    connect(Edit_Password, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && !FHelpMode && Settings()) Settings()->SetStoredPassword(Text);
    });
    connect(Memo_Compatibility, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || FHelpMode || !Settings()) return;
        Settings()->SetCompatibilityString(Memo_Compatibility->toPlainText());
        // A parameter there may stand for a child's setting, which the tree shows.
        Settings()->TreeViewUI_RefreshChildNodes(true);
    });
    // Clearing and filling the list also changes the current text. Without the FInSetup test a
    // refill would overwrite the stored group.
    connect(Cbx_DatabaseGroup, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FInSetup && !FHelpMode && Settings()) Settings()->SetYOMGroup(Text);
    });
    connect(SBtn_ClearGroup, &QToolButton::clicked, this, [this] {
        if (FHelpMode || !Settings()) return;
        // This signals a change only if an entry was selected. A stored group that is not in the
        // list already shows as index -1, so the group is also emptied directly below.
        Cbx_DatabaseGroup->setCurrentIndex(-1);
        Settings()->SetYOMGroup(QString());
    });
}

// Gives the object being edited as this frame's class. The result can be null, so callers test it
// before use.
TYClass_DatabaseSettings* TYFRM_DatabaseSettings::Settings() const
{
    return QuarvoCast<TYClass_DatabaseSettings>(FPropQuarvo);
}

void TYFRM_DatabaseSettings::FillEdits()
{
    TYClass_DatabaseSettings* s = Settings();
    if (!s) return;
    BtnEdit_ConnectionString->setText(s->ConnectionString());
    // The change handler leaves during setup before it sets the image, so a mark from an earlier
    // refused text has to be cleared here. The same goes for the schema below.
    ShowValidity(BtnEdit_ConnectionString, true, QString());
    Edit_Schema->setText(s->Schema());
    ShowValidity(Edit_Schema, true, QString());
    Check_AutoOpen->setChecked(s->AutoOpen());
    Check_HideLocationTypes->setChecked(s->HideLocationTypes());
    Check_HideEmptyLocationTypes->setChecked(s->HideEmptyLocationTypes());
    Check_HideMesPointTypes->setChecked(s->HideMesPointTypes());
    Check_HideEmptyMesPointTypes->setChecked(s->HideEmptyMesPointTypes());
    Check_HideDBSysQueries->setChecked(s->HideDBSysQueries());
    Check_UseStoredPassword->setChecked(s->UseStoredPassword());
    // The name and password are shown only if they are in use. Trimming turns the single blank
    // that stands for no name back into an empty edit.
    const bool stored = s->UseStoredPassword();
    Edit_UserName->setText(stored ? s->StoredUserName().trimmed() : QString());
    Edit_Password->setText(stored ? s->StoredPassword() : QString());
    Memo_Compatibility->setPlainText(s->CompatibilityString());
    QStringList groups;
    s->GetDatabaseGroups(groups);
    // Emptied first, so that filling the frame again does not list the groups twice.
    Cbx_DatabaseGroup->clear();
    Cbx_DatabaseGroup->addItems(groups);
    // A stored group missing from the list gives -1 from findText(), so the box shows no
    // selection.
    Cbx_DatabaseGroup->setCurrentIndex(s->YOMGroup().isEmpty() ? -1
                                                               : Cbx_DatabaseGroup->findText(s->YOMGroup()));
    // Runs last because it reads the check box and the number of groups set above.
    UpdateStates();
}

// Works from the controls and not from the settings, so it needs no settings object. With no
// groups to choose from, the group box is disabled.
void TYFRM_DatabaseSettings::UpdateStates()
{
    const bool stored = Check_UseStoredPassword->isChecked();
    Edit_UserName->setEnabled(stored);
    Edit_Password->setEnabled(stored);
    SBtn_ShowPassword->setEnabled(stored);
    Cbx_DatabaseGroup->setEnabled(Cbx_DatabaseGroup->count() > 0);
}

// Runs on each change of the text, whether typed or set after the dialog. The image follows the
// result both ways, so correcting the string clears the mark.
void TYFRM_DatabaseSettings::StoreConnectionString()
{
    TYClass_DatabaseSettings* s = Settings();
    if (FInSetup || FHelpMode || !s) return;
    // A string the reader would take apart otherwise keeps the stored one;
    // the image's hint says why.
    const QString problem = ConnectionStringProblem(BtnEdit_ConnectionString->text());
    ShowValidity(BtnEdit_ConnectionString, problem.isEmpty(), problem);
    if (problem.isEmpty()) s->SetConnectionString(BtnEdit_ConnectionString->text());
}

void TYFRM_DatabaseSettings::BtnEdit_ConnectionStringButtonClick()
{
    if (FHelpMode || !Settings()) return;
    // The dialog's result goes into the edit and not straight to the settings. The edit's change
    // signal then checks and stores it as if it had been typed.
    const QString edited = EditConnectionStringDlg(BtnEdit_ConnectionString->text());
    if (edited != BtnEdit_ConnectionString->text()) BtnEdit_ConnectionString->setText(edited);
}

bool TYFRM_DatabaseSettings::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == SBtn_ShowPassword) {
        if (Event->type() == QEvent::MouseButtonPress)
            Edit_Password->setEchoMode(QLineEdit::Normal);
        else if (Event->type() == QEvent::MouseButtonRelease)
            Edit_Password->setEchoMode(QLineEdit::Password);
    }
    // The event is passed on in either case, so the button still reacts to the mouse as usual.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// FHelpMode is set before the sample text goes in, so the change handler leaves before it reaches
// the settings. From then on the buttons that would edit the connection or the group do nothing
// either.
void TYFRM_DatabaseSettings::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The picture's sample reaches no settings object.
    FHelpMode = true;
    InSetupGuard([this] {
        BtnEdit_ConnectionString->setText(QStringLiteral("DriverID=MSACC;Database=C:\\Data\\Demo.mdb"));
    });
}

// ---- TYFRM_DatabaseSettingsDDL -----------------------------------------------------

TYFRM_DatabaseSettingsDDL::TYFRM_DatabaseSettingsDDL(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 380);
    CheckUserDefined = MakeCheck(panel, "CheckUserDefined", 8, 6, 404, GetResString(4721));
    // Object names by position, so they must stand in the order of YDO_DDLWords(). There are 11,
    // and FEdits must not have more slots than that.
    static const char* const names[11] = {
        "Edit_SmallInt",  "Edit_Integer",     "Edit_Float",      "Edit_Varchar",
        "Edit_Blob",      "Edit_Date",        "Edit_TimeStamp",  "Edit_Memo",
        "Edit_AddColumn", "Edit_AlterColumn", "Edit_DropColumn",
    };
    const auto words = YDO_DDLWords();
    int top = 32;
    // Eleven rows of 28 take top from 32 to 340. The button below then ends at 370, inside the
    // panel's 380.
    for (size_t i = 0; i < words.size() && i < FEdits.size(); ++i) {
        MakeLabel(panel, "LB_DDL", 8, top + 3, 120, QString::fromLatin1(words[i].Fallback));
        FEdits[i] = MakeEdit(panel, names[i], 132, top, 256);
        const QString key = QString::fromLatin1(words[i].Key);
        // Holds the index and a copy of the key, because words ends with the constructor. The key,
        // not the position, decides which word is stored.
        connect(FEdits[i], &QLineEdit::textChanged, this, [this, i, key](const QString& Text) {
            if (FInSetup || !DDL()) return;
            const bool valid = IsValidDDLWord(key, Text);
            ShowValidity(FEdits[i], valid, GetResString(22953));
            if (valid) DDL()->SetUserWord(key, Text);
        });
        top += 28;
    }
    Btn_Autofill = new QPushButton(GetResString(11073), panel);
    Btn_Autofill->setObjectName(QStringLiteral("Btn_Autofill"));
    Btn_Autofill->setGeometry(8, top + 4, 380, 26);
    connect(Btn_Autofill, &QPushButton::clicked, this, [this] { Btn_AutofillClick(); });
    // Uses clicked and not toggled: setChecked() in FillEdits() emits only toggled, so the warning
    // comes from a user's click and not from showing the frame.
    connect(CheckUserDefined, &QCheckBox::clicked, this, [this] {
        if (FInSetup || !DDL()) return;
        DDL()->SetUserDefined(CheckUserDefined->isChecked());
        UpdateStates();
        if (CheckUserDefined->isChecked()) ShowMessageDlg(GetResString(11045), GetResString(5950), mtWarning);
    });
}

TYClass_DatabaseSettingsDDL* TYFRM_DatabaseSettingsDDL::DDL() const
{
    return QuarvoCast<TYClass_DatabaseSettingsDDL>(FPropQuarvo);
}

void TYFRM_DatabaseSettingsDDL::FillEdits()
{
    TYClass_DatabaseSettingsDDL* ddl = DDL();
    if (!ddl) return;
    const auto words = YDO_DDLWords();
    for (size_t i = 0; i < words.size() && i < FEdits.size(); ++i) {
        const QString key = QString::fromLatin1(words[i].Key);
        // The tool tip shows what the provider would use, or the general fallback, next to the
        // user's own word, which may be empty.
        FEdits[i]->setToolTip(QStringLiteral("Default: ") +
                              ddl->GetProviderSecificDDL(key, QString::fromLatin1(words[i].Fallback)));
        FEdits[i]->setText(ddl->UserWord(key));
    }
    // Set before UpdateStates(), which reads this box to enable the edits.
    CheckUserDefined->setChecked(ddl->UserDefined());
    UpdateStates();
}

void TYFRM_DatabaseSettingsDDL::UpdateStates()
{
    const bool on = CheckUserDefined->isChecked();
    Btn_Autofill->setEnabled(on);
    // Uses the slots without a null test, so YDO_DDLWords() must give at least as many words as
    // FEdits has slots.
    for (TQuarvoEdit* e : FEdits)
        e->setEnabled(on);
}

// Replaces the words in the edits with the provider's defaults. Storing is left to the change
// handler of each edit, so a default that fails IsValidDDLWord() is marked and not stored, and an
// edit that already holds its default signals nothing.
void TYFRM_DatabaseSettingsDDL::Btn_AutofillClick()
{
    TYClass_DatabaseSettingsDDL* ddl = DDL();
    if (!ddl) return;
    const auto words = YDO_DDLWords();
    for (size_t i = 0; i < words.size() && i < FEdits.size(); ++i)
        FEdits[i]->setText(ddl->GetProviderSecificDDL(QString::fromLatin1(words[i].Key),
                                                      QString::fromLatin1(words[i].Fallback)));
}

// ---- TYFRM_DatabaseSettingsDocuments ----------------------------------------------

TYFRM_DatabaseSettingsDocuments::TYFRM_DatabaseSettingsDocuments(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 300);
    Check_AllowDocuments = MakeCheck(panel, "Check_AllowDocuments", 8, 6, 404, GetResString(11060));
    Check_RegisteredDocTypesOnly =
        MakeCheck(panel, "Check_RegisteredDocTypesOnly", 8, 30, 404, GetResString(11062));
    // The boxes inside the two groups have the group as parent, so their positions count from its
    // corner and not from the panel's.
    auto* insert = new QGroupBox(GetResStringColon(11063), panel);
    insert->setObjectName(QStringLiteral("Group_AllowInsert"));
    insert->setGeometry(8, 56, 404, 96);
    Check_AllowURL = MakeCheck(insert, "Check_AllowURL", 10, 20, 380, GetResString(11064));
    Check_AllowLinks = MakeCheck(insert, "Check_AllowLinks", 10, 44, 380, GetResString(2223));
    Check_NullDocs = MakeCheck(insert, "Check_NullDocs", 10, 68, 380, GetResString(11065));
    auto* nodes = new QGroupBox(GetResStringColon(11061), panel);
    nodes->setObjectName(QStringLiteral("Group_DocOnNodes"));
    nodes->setGeometry(8, 160, 404, 120);
    Check_DB = MakeCheck(nodes, "Check_DB", 10, 20, 380, GetResString(2324));
    Check_Project = MakeCheck(nodes, "Check_Project", 10, 44, 380, GetResString(2084));
    Check_Object = MakeCheck(nodes, "Check_Object", 10, 68, 380, GetResString(2385));
    Check_Measurement = MakeCheck(nodes, "Check_Measurement", 10, 92, 380, GetResString(6211));
    // Same pattern as the boxes of the database settings, but no box enables or disables another
    // here: each one only stores its own value.
    auto bind = [this](QCheckBox* Box, void (TYClass_DatabaseSettingsDocuments::*Set)(bool)) {
        connect(Box, &QCheckBox::toggled, this, [this, Box, Set] {
            if (!FInSetup && Documents()) (Documents()->*Set)(Box->isChecked());
        });
    };
    bind(Check_AllowDocuments, &TYClass_DatabaseSettingsDocuments::SetEnabled);
    bind(Check_RegisteredDocTypesOnly, &TYClass_DatabaseSettingsDocuments::SetRegisteredDocTypesOnly);
    bind(Check_AllowURL, &TYClass_DatabaseSettingsDocuments::SetAllowURL);
    bind(Check_AllowLinks, &TYClass_DatabaseSettingsDocuments::SetAllowLinks);
    bind(Check_NullDocs, &TYClass_DatabaseSettingsDocuments::SetAllowNULL);
    bind(Check_DB, &TYClass_DatabaseSettingsDocuments::SetAllowOnDatabase);
    bind(Check_Project, &TYClass_DatabaseSettingsDocuments::SetAllowOnProject);
    bind(Check_Object, &TYClass_DatabaseSettingsDocuments::SetAllowOnLocation);
    bind(Check_Measurement, &TYClass_DatabaseSettingsDocuments::SetAllowOnMeasurementpoint);
}

TYClass_DatabaseSettingsDocuments* TYFRM_DatabaseSettingsDocuments::Documents() const
{
    return QuarvoCast<TYClass_DatabaseSettingsDocuments>(FPropQuarvo);
}

// Must pair boxes and values just as the bind() calls do. A box added to one and not the other
// would either show a wrong state or lose the user's change.
void TYFRM_DatabaseSettingsDocuments::FillEdits()
{
    TYClass_DatabaseSettingsDocuments* d = Documents();
    if (!d) return;
    Check_AllowDocuments->setChecked(d->Enabled());
    Check_RegisteredDocTypesOnly->setChecked(d->RegisteredDocTypesOnly());
    Check_AllowURL->setChecked(d->AllowURL());
    Check_AllowLinks->setChecked(d->AllowLinks());
    Check_NullDocs->setChecked(d->AllowNULL());
    Check_DB->setChecked(d->AllowOnDatabase());
    Check_Project->setChecked(d->AllowOnProject());
    Check_Object->setChecked(d->AllowOnLocation());
    Check_Measurement->setChecked(d->AllowOnMeasurementpoint());
}

// ---- TYFRM_DatabaseSettingsDocType -------------------------------------------------

TYFRM_DatabaseSettingsDocType::TYFRM_DatabaseSettingsDocType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 300);
    MakeLabel(panel, "LB_DocExtension", 8, 6, 404, GetResStringColon(11057));
    Edit_DocExtension = MakeEdit(panel, "Edit_DocExtension", 8, 24, 120);
    MakeLabel(panel, "LB_Compression", 8, 54, 404, GetResString(11031));
    RB_Userdefined = new QRadioButton(GetResString(1219), panel);
    RB_CompressedOnly = new QRadioButton(GetResString(11032), panel);
    RB_UnCompressedOnly = new QRadioButton(GetResString(11033), panel);
    int top = 72;
    // The index is cast to TADCZipOption when stored, so this order has to match the values of
    // that enumeration. FillEdits() compares with the named values instead.
    QRadioButton* radios[3] = {RB_Userdefined, RB_CompressedOnly, RB_UnCompressedOnly};
    static const char* const radioNames[3] = {"RB_Userdefined", "RB_CompressedOnly", "RB_UnCompressedOnly"};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setObjectName(QLatin1String(radioNames[i]));
        radios[i]->setGeometry(16, top, 396, 20);
        top += 22;
        connect(radios[i], &QRadioButton::toggled, this, [this, i](bool On) {
            // Choosing another button fires toggled twice, off for the old one and on for the new.
            // Only the one switched on is stored.
            if (!FInSetup && On && DocType()) DocType()->SetZipType(TADCZipOption(i));
        });
    }
    Check_AllowStoreDB = MakeCheck(panel, "Check_AllowStoreDB", 8, top + 6, 404, GetResString(11067));
    Check_AllowLinks = MakeCheck(panel, "Check_AllowLinks", 8, top + 30, 404, GetResString(11068));
    Check_AllowEdit = MakeCheck(panel, "Check_AllowEdit", 8, top + 54, 404, GetResString(11069));
    MakeLabel(panel, "LB_MaxDBSize", 8, top + 84, 180, GetResString(11070));
    SpinEdit_MaxDBSize = new QSpinBox(panel);
    SpinEdit_MaxDBSize->setObjectName(QStringLiteral("SpinEdit_MaxDBSize"));
    // The spin box works with int, so 2147483647 is the highest size it can show although the
    // setting is a quint32. As the range starts at 0, the cast back loses nothing.
    SpinEdit_MaxDBSize->setRange(0, 2147483647);
    SpinEdit_MaxDBSize->setGeometry(192, top + 82, 120, 22);
    MakeLabel(panel, "LB_PossibleDescriptors", 8, top + 112, 404, GetResStringColon(11066));
    Edit_DocDescriptors = new QLineEdit(panel);
    Edit_DocDescriptors->setObjectName(QStringLiteral("Edit_DocDescriptors"));
    Edit_DocDescriptors->setGeometry(8, top + 130, 404, 22);

    connect(Edit_DocExtension, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The image is set even during setup; only storing waits until setup is over.
        ShowValidity(Edit_DocExtension, IsValidDocExtension(Text), GetResString(11059));
        if (!FInSetup) StoreExtension();
    });
    connect(Check_AllowStoreDB, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !DocType()) return;
        DocType()->SetAllowStoreDB(On);
        // The size limit concerns documents stored in the database, so it can be edited only while
        // that is allowed.
        SpinEdit_MaxDBSize->setEnabled(On);
    });
    connect(Check_AllowLinks, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && DocType()) DocType()->SetAllowStoreLink(On);
    });
    connect(Check_AllowEdit, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && DocType()) DocType()->SetAllowEdit(On);
    });
    connect(SpinEdit_MaxDBSize, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!FInSetup && DocType()) DocType()->SetMaxDBSize(quint32(Value));
    });
    connect(Edit_DocDescriptors, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && DocType()) DocType()->SetPossibleDescriptors(Text);
    });
}

TYClass_DatabaseSettingsDocType* TYFRM_DatabaseSettingsDocType::DocType() const
{
    return QuarvoCast<TYClass_DatabaseSettingsDocType>(FPropQuarvo);
}

void TYFRM_DatabaseSettingsDocType::FillEdits()
{
    TYClass_DatabaseSettingsDocType* t = DocType();
    if (!t) return;
    Edit_DocExtension->setText(t->DocExtension());
    // Called here too, because setText() signals nothing when the new type has the same extension
    // as the one shown before.
    ShowValidity(Edit_DocExtension, IsValidDocExtension(t->DocExtension()), GetResString(11059));
    // The buttons share a parent and so exclude each other: Qt ignores unchecking the checked one,
    // and the call that passes true switches the others off.
    RB_Userdefined->setChecked(t->ZipType() == zo_Userdefined);
    RB_CompressedOnly->setChecked(t->ZipType() == zo_compressedOnly);
    RB_UnCompressedOnly->setChecked(t->ZipType() == zo_uncompressedOnly);
    Check_AllowStoreDB->setChecked(t->AllowStoreDB());
    Check_AllowLinks->setChecked(t->AllowStoreLink());
    Check_AllowEdit->setChecked(t->AllowEdit());
    // A stored 3000000000 would turn negative as int and be shown as 0. Limited first, it shows as
    // 2147483647.
    SpinEdit_MaxDBSize->setValue(int(qMin<quint32>(t->MaxDBSize(), 2147483647u)));
    // Set directly, since the handler of Check_AllowStoreDB leaves during setup before it would do
    // this.
    SpinEdit_MaxDBSize->setEnabled(t->AllowStoreDB());
    Edit_DocDescriptors->setText(t->PossibleDescriptors());
}

void TYFRM_DatabaseSettingsDocType::StoreExtension()
{
    TYClass_DatabaseSettingsDocType* t = DocType();
    // An extension the archive cannot match ("*.pdf") is not stored.
    if (!t || !IsValidDocExtension(Edit_DocExtension->text())) return;
    const QString upper = Edit_DocExtension->text().trimmed().toUpper();
    // Read before the name check, which may already store the new text; afterwards the comparison
    // below would no longer see the old value.
    const QString before = t->DocExtension();
    // A refused name ends here, before the upper-case form is stored.
    if (!CheckDuplicateName(Edit_DocExtension, 1, false)) return;
    // The name check stores the text as typed; the type keeps upper case.
    t->SetDocExtension(upper);
    // Typing "pdf" over a stored "PDF" gives the same upper-case text, so the shown name is not
    // refreshed.
    if (before != upper) RefreshClassName();
}

// The span points into a static array, so it stays valid after the return and the caller frees
// nothing. A frame missing from the array is not part of what callers get.
std::span<const TQuarvoFrameClass* const> DatabaseSettingsFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_DatabaseAction_QueryGroupRestrictionView::QFrameClass,
        &TYFRM_DatabaseSettings::QFrameClass,
        &TYFRM_DatabaseSettingsDDL::QFrameClass,
        &TYFRM_DatabaseSettingsDocType::QFrameClass,
        &TYFRM_DatabaseSettingsDocuments::QFrameClass,
        &TYFRM_HTTP_ProxyConfig::QFrameClass,
        &TYFRM_HTTP_JScriptSettings::QFrameClass,
        &TYFRM_HTTP_QVCs::QFrameClass,
        &TYFRM_HTTP_ServerConfig::QFrameClass,
        &TYFRM_HTTP_Snippet::QFrameClass,
        &TYFRM_HTTP_WebApp::QFrameClass,
        &TYFRM_Unitsystems::QFrameClass,
        &TYFRM_UserRestrictions::QFrameClass,
        &TYfrm_UnitSystem::QFrameClass,
        &TYFRM_VirtualProjectManagement::QFrameClass,
        &TYFRM_VirtualProjectSetting::QFrameClass,
    };
    return frames;
}
