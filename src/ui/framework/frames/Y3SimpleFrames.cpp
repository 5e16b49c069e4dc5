#include "ui/framework/frames/Y3SimpleFrames.h"

#include "core/IQuarvoGraphicElementar.h"
#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3CollectionFrame.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
QString FrameNameTrimmedRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

TQuarvoLabel* HintFrameLabel(QWidget* Parent, const char* Name, const QRect& Geometry, const QString& Text)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setGeometry(Geometry);
    label->setText(Text);
    return label;
}

QPlainTextEdit* HintFrameMemo(QWidget* Parent, const char* Name, const QRect& Geometry)
{
    auto* memo = new QPlainTextEdit(Parent);
    memo->setObjectName(QLatin1String(Name));
    memo->setGeometry(Geometry);
    memo->setReadOnly(true);
    return memo;
}

// A report's text: the text itself when there is one, else its resource.
QString ProblemText(const QString& Text, quint16 ResID)
{
    if (!Text.isEmpty()) return Text;
    return ResID ? GetResString(ResID) : QString();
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

QUARVO_FRAME_IMPL(TYFRM_HintDblClickSelect)

TYFRM_HintDblClickSelect::TYFRM_HintDblClickSelect(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 96);
    LBHint = HintFrameLabel(panel, "LBHint", QRect(8, 8, 304, 24), GetResString(3095));
    LBHint->setWordWrap(true);
    Leg1 = new TQuarvoImage(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 38, 16, 16);
    // The property images stand in for the legend images.
    if (GlobalImageListsCreated()) Leg1->SetImageFromImageList(QuarvoImages(qil_Properties), 11);
    LBAuf = HintFrameLabel(panel, "LBAuf", QRect(30, 38, 282, 16), QString());
    BtZoom = new TQuarvoButton(panel);
    BtZoom->setObjectName(QStringLiteral("BtZoom"));
    BtZoom->setGeometry(8, 62, 150, 25);
    BtZoom->setText(GetResString(3099));
    connect(BtZoom, &QPushButton::clicked, this, [this] { PropertyChange(GrfChange::ZoomToElement); });
}

void TYFRM_HintDblClickSelect::FillEdits()
{
    // Only the object itself: a part of an element names no layer here.
    auto* element = dynamic_cast<IQuarvoGraphicElementar*>(FPropQuarvo);
    if (!element) {
        LBAuf->clear();
        return;
    }
    qint32 number = 0;
    QString name;
    element->GetLayerName(number, name);
    LBAuf->setText(name);
}

QUARVO_FRAME_IMPL(TYFRM_HintElementInfo)

TYFRM_HintElementInfo::TYFRM_HintElementInfo(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 220);
    LBHint = HintFrameLabel(panel, "LBHint", QRect(8, 8, 304, 24), GetResString(3044));
    LBHint->setWordWrap(true);
    LBPro = HintFrameLabel(panel, "LBPro", QRect(8, 38, 304, 16), GetResString(1182));
    ProMemo = HintFrameMemo(panel, "ProMemo", QRect(8, 56, 304, 66));
    LBSol = HintFrameLabel(panel, "LBSol", QRect(8, 128, 304, 16), GetResString(1183));
    SolMemo = HintFrameMemo(panel, "SolMemo", QRect(8, 146, 304, 66));
}

void TYFRM_HintElementInfo::ShowProblem(const TYL_ProblemInfo& Info)
{
    ProMemo->setPlainText(ProblemText(Info.TheProblemStr, Info.TheProblem));
    SolMemo->setPlainText(ProblemText(Info.TheLoesungStr, Info.TheLoesung));
    if (Info.TheProblem == TYL_NoProblem) {
        LBPro->setText(GetResString(1181) + QLatin1Char(':'));
        LBSol->clear();
    } else {
        LBPro->setText(GetResString(1182));
        LBSol->setText(GetResString(1183));
    }
}

void TYFRM_HintElementInfo::FillEdits()
{
    TYL_ProblemInfo info;
    IQuarvoGraphicElementar* element = FPropQuarvo ? FPropQuarvo->GetParentGraphicElementar() : nullptr;
    if (!element) {
        // Nothing to report on: empty texts under the usual headings.
        ShowProblem(info);
        return;
    }
    element->HandleProblemInfo(info);
    ShowProblem(info);
}

void TYFRM_HintElementInfo::RefreshPropertyFrameData(int Param)
{
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 1) SetupEdits();
}

void TYFRM_HintElementInfo::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    InSetupGuard([&] {
        TYL_ProblemInfo sample;
        sample.TheProblem = TYL_NoProblem;
        ShowProblem(sample);
    });
}

QUARVO_FRAME_IMPL(TYFRM_HintProtokoll)

TYFRM_HintProtokoll::TYFRM_HintProtokoll(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 200);
    LBHint = HintFrameLabel(panel, "LBHint", QRect(8, 8, 304, 24), GetResString(3044));
    LBHint->setWordWrap(true);
    LBPro = HintFrameLabel(panel, "LBPro", QRect(8, 38, 304, 16), GetResString(6634) + QLatin1Char(':'));
    ProMemo = HintFrameMemo(panel, "ProMemo", QRect(8, 56, 304, 104));
    ProMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    BtSave = new TQuarvoButton(panel);
    BtSave->setObjectName(QStringLiteral("BtSave"));
    BtSave->setGeometry(8, 168, 100, 25);
    BtSave->setText(GetResString(2428) + QStringLiteral("..."));
    connect(BtSave, &QPushButton::clicked, this, &TYFRM_HintProtokoll::BtSaveClick);
}

void TYFRM_HintProtokoll::FillEdits()
{
    QString text;
    if (IQuarvoGraphicElementar* element = FPropQuarvo ? FPropQuarvo->GetParentGraphicElementar() : nullptr)
        element->GetProtokoll(text);
    ProMemo->setPlainText(text);
}

void TYFRM_HintProtokoll::SaveProtokoll(const QString& FileName) const
{
    SaveTextToFileEnc(FileName, ProMemo->toPlainText());
}

void TYFRM_HintProtokoll::BtSaveClick()
{
    QString fileName;
    if (ExecuteSaveDialogFilter(GetResString(3736), fileName, QStringLiteral("HintProtokoll"), false))
        SaveProtokoll(fileName);
    SetFocusToTreeView();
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
    PropertyChange(GrfChange::Name);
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
        PropertyChange(GrfChange::Name);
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
