#include "ui/framework/frames/Y3SimpleFrames.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QLineEdit>

namespace {
QString FrameNameTrimmedRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}
}  // namespace

TQuarvoPanel* CreateFramePanel(TY3PropertyFrame* Frame, int Width, int Height)
{
    auto* panel = new TQuarvoPanel(Frame);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->setGeometry(0, 0, Width, Height);
    Frame->resize(Width, Height);
    return panel;
}

QUARVO_FRAME_IMPL(TYFRM_HintEigenschaften)

TYFRM_HintEigenschaften::TYFRM_HintEigenschaften(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 40);
    LBHint = new TQuarvoLabel(panel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 8, 304, 24);
    LBHint->setWordWrap(true);
    LBHint->setText(GetResString(3044));
}

QUARVO_FRAME_IMPL(TYFRM_UserClassName)

TYFRM_UserClassName::TYFRM_UserClassName(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 36);
    LBName = new TQuarvoLabel(panel);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 10, 60, 16);
    LBName->setText(GetResString(2051) + QLatin1Char(':'));
    EDName = new QLineEdit(panel);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(72, 7, 240, 22);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
}

void TYFRM_UserClassName::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { EDName->setText(HelpCtrlClassMode == 1 ? QStringLiteral("S3SCHDAT") : QString()); });
}

void TYFRM_UserClassName::FillEdits()
{
    if (FPropQuarvo) EDName->setText(FPropQuarvo->GetUserClassName());
}

void TYFRM_UserClassName::EDNameChange()
{
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetUserClassName(FrameNameTrimmedRight(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}
