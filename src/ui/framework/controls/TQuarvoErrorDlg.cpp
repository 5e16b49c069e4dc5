#include "ui/framework/controls/TQuarvoErrorDlg.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/helpers/Quarvo_VersionInfo.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QUrlQuery>

namespace {

// "The action was stopped by the user.": shown as it is, without paging.
constexpr quint16 UserStoppedError = 3014;
constexpr char BuildTag[] = "Q1";

std::function<void(std::exception_ptr)>& ErrorLogHook()
{
    static std::function<void(std::exception_ptr)> hook;
    return hook;
}

const EQuarvoError* AsQuarvoError(std::exception_ptr E)
{
    if (!E) return nullptr;
    try {
        std::rethrow_exception(E);
    } catch (const EQuarvoError& e) {
        // The exception object lives as long as the exception_ptr.
        return &e;
    } catch (...) {
        // Only a probe of the kind: any other exception is no EQuarvoError.
    }
    return nullptr;
}

QString WithCRLF(QString Text)
{
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return Text;
}

// The memo shows paragraphs; CR LF is for the saved text and the mail.
QString AsParagraphs(QString Text)
{
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return Text;
}

QPushButton* GlyphButton(QWidget* Parent, const QString& Name, int Glyph)
{
    auto* b = new QPushButton(Parent);
    b->setObjectName(Name);
    b->setIcon(QuarvoGlyphPairIcon(Glyph));
    b->setFixedSize(120, 25);
    return b;
}

}  // namespace

void SetQuarvoErrorLogHook(std::function<void(std::exception_ptr)> Hook)
{
    ErrorLogHook() = std::move(Hook);
}

QString QuarvoSupportMailAddress()
{
    return RegReadString(QStringLiteral("System"), QString(), QStringLiteral("SupportMailAddress"), QString())
        .trimmed();
}

QUrl BuildSupportMailURL(const QString& Address, const QString& Subject, const QStringList& Lines)
{
    QStringList clean;
    for (const QString& line : Lines)
        clean << RemoveURLSecrets(line);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Address);
    QUrlQuery query;
    // Fully encoded: "&", "#", "+" and line breaks in a message would cut or
    // corrupt the mail otherwise.
    const auto encode = [](const QString& Text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(Text));
    };
    query.setQueryItems({{QStringLiteral("Subject"), encode(Subject)},
                         {QStringLiteral("Body"), encode(clean.join(QLatin1String("\r\n")))}});
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

TQuarvoErrorDlg::TQuarvoErrorDlg(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("QuarvoErrorDlg"));
    setModal(true);
    resize(381, 264);
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(Label1);
    QuarvoMsgMemo = new QPlainTextEdit(this);
    QuarvoMsgMemo->setObjectName(QStringLiteral("QuarvoMsgMemo"));
    QuarvoMsgMemo->setReadOnly(true);
    QuarvoMsgMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(QuarvoMsgMemo, 1);
    lbl_Details = new QLabel(this);
    lbl_Details->setObjectName(QStringLiteral("lbl_Details"));
    lbl_Details->setWordWrap(true);
    lbl_Details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_Details->hide();
    outer->addWidget(lbl_Details);
    auto* paging = new QHBoxLayout;
    Prev = GlyphButton(this, QStringLiteral("Prev"), 48);
    Next = GlyphButton(this, QStringLiteral("Next"), 49);
    paging->addWidget(Prev);
    paging->addWidget(Next);
    paging->addStretch(1);
    outer->addLayout(paging);
    auto* support = new QHBoxLayout;
    btn_SendSupport = new QPushButton(this);
    btn_SendSupport->setObjectName(QStringLiteral("btn_SendSupport"));
    btn_SendSupport->setIcon(QuarvoGlyphPairIcon(160));
    lbl_SendSupport = new QLabel(this);
    lbl_SendSupport->setObjectName(QStringLiteral("lbl_SendSupport"));
    support->addWidget(btn_SendSupport);
    support->addWidget(lbl_SendSupport);
    support->addStretch(1);
    outer->addLayout(support);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    BTSave = new QPushButton(this);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BtnHelp = new QPushButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(BTSave);
    buttons->addWidget(BtnHelp);
    outer->addLayout(buttons);
    OKBtn->setDefault(true);

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(2); });
    connect(Prev, &QPushButton::clicked, this, [this] { PrevClick(); });
    connect(Next, &QPushButton::clicked, this, [this] { NextClick(); });
    connect(BTSave, &QPushButton::clicked, this, [this] { BTSaveClick(); });
    connect(btn_SendSupport, &QPushButton::clicked, this, [this] { btn_SendSupportClick(); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });

    SetResources();
    FPrevOnException =
        QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) { ShowException(std::move(E)); });
}

TQuarvoErrorDlg::~TQuarvoErrorDlg()
{
    QuarvoApplication::SetExceptionHandler(std::move(FPrevOnException));
}

void TQuarvoErrorDlg::SetResources()
{
    setWindowTitle(GetResString(1653));
    Label1->setText(GetResString(1654));
    OKBtn->setText(GetResString(1651));
    BTSave->setText(GetResString(2428));
    Prev->setText(GetResString(1655));
    Next->setText(GetResString(1656));
    BtnHelp->setText(GetResString(3005));
    lbl_SendSupport->setText(GetResString(5358));
}

void TQuarvoErrorDlg::ShowException(std::exception_ptr E)
{
    if (!AsQuarvoError(E) && FPrevOnException) {
        FPrevOnException(E);
        return;
    }
    Prepare(E);
    exec();
    FException = nullptr;
}

void TQuarvoErrorDlg::Prepare(std::exception_ptr E)
{
    FException = std::move(E);
    MoveToParentCenter();
    // The program log keeps every error shown, with the error it began with.
    QuarvoLogException(u"Error shown", FException);
    const EQuarvoError* shown = AsQuarvoError(FException);
    const QString cause = QuarvoErrorCauseText(FException);
    if (shown && shown->Errors().size() > 1 && !cause.isEmpty()) {
        lbl_Details->setText(GetResString(1201) + QStringLiteral(": ") + cause);
        lbl_Details->show();
    } else {
        lbl_Details->clear();
        lbl_Details->hide();
    }
    if (ErrorLogHook()) {
        try {
            ErrorLogHook()(FException);
        } catch (...) {
            QuarvoLogCaught(u"TQuarvoErrorDlg: the error log hook");
            // The log must not stop the user from seeing the error.
        }
    }
    const bool support = !QuarvoSupportMailAddress().isEmpty();
    btn_SendSupport->setVisible(support);
    lbl_SendSupport->setVisible(support);
    ShowMessage(0);
    // The operation that failed has ended; the progress window lets go.
    SetYActionActive(false);
}

void TQuarvoErrorDlg::ShowMessage(int Index)
{
    FCurItem = Index;
    BtnHelp->hide();
    const EQuarvoError* e = AsQuarvoError(FException);
    if (!e || e->GDError() == UserStoppedError || e->Errors().isEmpty()) {
        QuarvoMsgMemo->setPlainText(AsParagraphs(ForeignExceptionMessage(FException)));
        Prev->setEnabled(false);
        Next->setEnabled(false);
    } else {
        const QStringList& errors = e->Errors();
        const int n = int(errors.size());
        FCurItem = qBound(0, Index, n - 1);
        QuarvoMsgMemo->setPlainText(AsParagraphs(errors[n - 1 - FCurItem]));
        Prev->setEnabled(FCurItem > 0);
        Next->setEnabled(FCurItem < n - 1);
    }
    if (e && e->ErrorHelpClassID() > 0) BtnHelp->show();
}

void TQuarvoErrorDlg::PrevClick()
{
    ShowMessage(FCurItem - 1);
}

void TQuarvoErrorDlg::NextClick()
{
    ShowMessage(FCurItem + 1);
}

QStringList TQuarvoErrorDlg::ShownLines() const
{
    QStringList lines;
    GetQuarvoErrorLinesReversed(FException, lines);
    for (QString& line : lines)
        line = WithCRLF(line);
    return lines;
}

bool TQuarvoErrorDlg::SaveMessageLines(const QString& FileName) const
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray text;
    for (const QString& line : ShownLines())
        text += line.toUtf8() + "\r\n";
    file.write(text);
    return file.commit();
}

void TQuarvoErrorDlg::BTSaveClick()
{
    QFileDialog dlg(this);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilter(QStringLiteral("*.TXT"));
    dlg.setDefaultSuffix(QStringLiteral("txt"));
    dlg.setOption(QFileDialog::ReadOnly, false);
    if (const QString folder = DialogStartFolder(QString()); !folder.isEmpty()) dlg.setDirectory(folder);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    if (!SaveMessageLines(dlg.selectedFiles().first()))
        ShowMessageDlgResFmt(1044, {dlg.selectedFiles().first()}, mtError, 1653);
}

QUrl TQuarvoErrorDlg::SupportMailURL() const
{
    const QString subject = GetResStringFmt(5632, {GetProgramFileDescription(), QString::fromLatin1(BuildTag),
                                                   QStringLiteral(__DATE__ " " __TIME__)});
    return BuildSupportMailURL(QuarvoSupportMailAddress(), subject, ShownLines());
}

void TQuarvoErrorDlg::btn_SendSupportClick()
{
    if (QuarvoSupportMailAddress().isEmpty()) return;
    QDesktopServices::openUrl(SupportMailURL());
}

void TQuarvoErrorDlg::BtnHelpClick()
{
    if (const EQuarvoError* e = AsQuarvoError(FException)) ShowHelpTopic(e->ErrorHelpClassID());
}
