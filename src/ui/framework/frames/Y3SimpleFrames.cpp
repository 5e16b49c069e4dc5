#include "ui/framework/frames/Y3SimpleFrames.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3CollectionFrame.h"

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

QUARVO_FRAME_IMPL(TYFRM_NamedCollection)

TYFRM_NamedCollection::TYFRM_NamedCollection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 300);
    pan_Top = new TQuarvoPanel(panel);
    pan_Top->setObjectName(QStringLiteral("pan_Top"));
    LBName = new TQuarvoLabel(pan_Top);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 10, 60, 16);
    LBName->setText(GetResString(2051) + QLatin1Char(':'));
    EDName = new QLineEdit(pan_Top);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(72, 7, 240, 22);
    pan_Bottom = new TQuarvoPanel(panel);
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    pan_Bottom->setGeometry(0, 36, 320, 264);
    FCollectionFrame = static_cast<TYFRM_Collection*>(CreatePropertySubFrame(
        TYFRM_Collection::QFrameClass, pan_Bottom, this, QStringLiteral("CollectionFrame"), 0, 0));
    FCollectionFrame->ClientAlignFramePanel();
    PlacePanels();
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropQuarvo) return;
        FPropQuarvo->SetUserClassName(FrameNameTrimmedRight(EDName->text()));
        RefreshClassName();
        PropertyChange(208);
    });
}

void TYFRM_NamedCollection::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TY_Quarvo* items = AProperty ? AProperty->NamedCollectionItems() : nullptr;
    FCollectionFrame->SetPropertyClassObject(items, AParentFrameHandler);
    pan_Top->setVisible(
        !(items && FCollectionFrame->CollectionOptions().CollectionFrameOption.testFlag(tcfb_HideNameInput)));
    PlacePanels();
}

void TYFRM_NamedCollection::FillEdits()
{
    if (FPropQuarvo) EDName->setText(FPropQuarvo->GetUserClassName());
    FCollectionFrame->SetupEdits();
}

void TYFRM_NamedCollection::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    if (TQuarvoPanel* panel = FindFramePanel()) panel->setGeometry(rect());
    PlacePanels();
}

void TYFRM_NamedCollection::PlacePanels()
{
    TQuarvoPanel* panel = FindFramePanel();
    if (!panel || !FCollectionFrame) return;
    const int top = pan_Top->isHidden() ? 0 : 36;
    pan_Top->setGeometry(0, 0, panel->width(), 36);
    pan_Bottom->setGeometry(0, top, panel->width(), panel->height() - top);
    FCollectionFrame->setGeometry(pan_Bottom->rect());
    if (TQuarvoPanel* inner = FCollectionFrame->FindFramePanel())
        inner->setGeometry(FCollectionFrame->rect());
}
