#include "ui/framework/frames/QuarvoClassEditPanel.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

// ---- Preview -------------------------------------------------------------------------------

TQuarvoClassEditPreviewBox::TQuarvoClassEditPreviewBox(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("PreviewBox"));
}

void TQuarvoClassEditPreviewBox::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (TY_Quarvo* object = Object ? Object() : nullptr)
        object->DrawClassEditPreview(&painter, rect(), tycpro_EditPreview);
}

// ---- Class edit panel ------------------------------------------------------------------------

TQuarvoClassEditPanel::TQuarvoClassEditPanel(QWidget* Parent)
    : TQuarvoPanel(Parent), FFrameHandler(std::make_unique<TQuarvoFrameHandler>())
{
    setObjectName(QStringLiteral("ClassEditPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setHandleWidth(3);
    FSplitter->setOpaqueResize(true);
    FSplitter->setChildrenCollapsible(false);
    layout->addWidget(FSplitter);

    FPropertyPanel = new TQuarvoPanel(FSplitter);
    FPropertyPanel->setObjectName(QStringLiteral("PropertyPanel"));
    FPropertyPanel->setMinimumWidth(100);
    auto* left = new QVBoxLayout(FPropertyPanel);
    left->setContentsMargins(0, 0, 5, 0);
    left->setSpacing(0);
    FPropertyTV = new TQuarvoTreeView(FPropertyPanel);
    FPropertyTV->setObjectName(QStringLiteral("PropertyTV"));
    FPropertyTV->setFrameShape(QFrame::NoFrame);
    FPropertyTV->setHeaderHidden(true);
    FPropertyTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPropertyTV->setIconSize(QSize(16, 16));
    left->addWidget(FPropertyTV, 1);
    FPreviewPanel = new TQuarvoPanel(FPropertyPanel);
    FPreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    FPreviewPanel->SetPanelStyle(yps_Frame);
    auto* preview = new QVBoxLayout(FPreviewPanel);
    preview->setContentsMargins(1, 1, 1, 1);
    FPreviewBox = new TQuarvoClassEditPreviewBox(FPreviewPanel);
    FPreviewBox->Object = [this] { return FFrameHandler ? FFrameHandler->PropertyObject() : nullptr; };
    preview->addWidget(FPreviewBox);
    left->addWidget(FPreviewPanel);
    FPreviewPanel->hide();

    FFramePanel = new TQuarvoPanel(FSplitter);
    FFramePanel->setObjectName(QStringLiteral("FramePanel"));
    auto* right = new QVBoxLayout(FFramePanel);
    right->setContentsMargins(0, 0, 0, 0);
    FFrameBox = new TQuarvoScrollBox(FFramePanel);
    FFrameBox->setObjectName(QStringLiteral("FrameBox"));
    FFrameBox->setFrameShape(QFrame::NoFrame);
    right->addWidget(FFrameBox);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    SetPropertyPanelWidth(290);
}

TQuarvoClassEditPanel::~TQuarvoClassEditPanel()
{
    FFrameHandler->SetPropertyObject(nullptr);
    FFrameHandler->DoneTreeViewLink();
    FFrameHandler.reset();
}

void TQuarvoClassEditPanel::SetClassTreeVisible(bool Value)
{
    FPropertyPanel->setVisible(Value);
    FPropertyTV->setVisible(Value);
    FSplitter->handle(1)->setVisible(Value);
}

void TQuarvoClassEditPanel::SetPropertyPanelHeight(int Value)
{
    FPropertyPanel->resize(FPropertyPanel->width(), Value);
    if (FSplitter->orientation() == Qt::Vertical) {
        QList<int> sizes = FSplitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        FSplitter->setSizes({Value, qMax(0, total - Value)});
    }
}

bool TQuarvoClassEditPanel::PreviewVisible() const
{
    return FPreviewPanel->isVisibleTo(FPropertyPanel);
}

void TQuarvoClassEditPanel::SetPreviewVisible(bool Value)
{
    FPreviewPanel->setVisible(Value);
    if (Value) FPreviewPanel->setFixedHeight(qMax(1, FPropertyPanel->height() / 2));
}

QRect TQuarvoClassEditPanel::FrameBoxScreenRectangle() const
{
    const QRect r = FFrameBox->viewport()->rect();
    return QRect(FFrameBox->viewport()->mapToGlobal(r.topLeft()), r.size());
}

void TQuarvoClassEditPanel::InitLink(QObject* MsgHandler, bool AutoExpand)
{
    FFrameHandler->InitTreeViewLink(FPropertyTV, FPropertyTV->TreeViewHandler(), FFramePanel, FFrameBox);
    FFrameHandler->SetAutoExpand(AutoExpand);
    FFrameHandler->SetMsgHandler(MsgHandler);
}

void TQuarvoClassEditPanel::PrepareEditOptions(TPropertyEditOptions EditOptions)
{
    FShowStateImages = EditOptions.testFlag(tprop_ShowStateImages);
    FPropertyTV->SetStateImages(FShowStateImages);
    if (FShowStateImages) {
        FPropertyTV->AllowUncheckDisabled = EditOptions.testFlag(tprop_AllowUncheckDisabled);
        FPropertyTV->OnToggleNodeState = [this](QTreeWidgetItem* Node) {
            TY_Quarvo* object = FFrameHandler->PropertyObject();
            TY_Quarvo* nodeObject = TQuarvoFrameHandler::GetNodeQuarvoClass(Node);
            if (object && nodeObject)
                object->TreeViewUI_ToggleNodeState(nodeObject, TQuarvoTreeView::StateIndex(Node));
        };
    } else {
        FPropertyTV->OnToggleNodeState = nullptr;
    }
    FFrameHandler->SetShowDisabled(EditOptions.testFlag(tprop_ShowDisabled));
    FFrameHandler->SetChangingValidate(!EditOptions.testFlag(trpop_CheckValidOKOnly));
}

void TQuarvoClassEditPanel::InitClassConnection(TY_Quarvo* PropertyObject)
{
    FFrameHandler->SetPropertyObject(PropertyObject);
    if (PropertyObject && PropertyObject->HasClassEditPreview()) {
        SetPreviewVisible(true);
        FFrameHandler->SetClassEditPreview(FPreviewBox);
        FPreviewBox->update();
    }
}

void TQuarvoClassEditPanel::ClearClassConnection()
{
    FFrameHandler->SetPropertyObject(nullptr);
}

void TQuarvoClassEditPanel::SetEditMode(bool EditMode)
{
    FFrameHandler->SetFrameEditMode(EditMode);
}

void TQuarvoClassEditPanel::CheckExpandNode(TY_Quarvo* AClass)
{
    if (AClass && AClass->TreeViewUI_HasConnection()) {
        AClass->TreeViewUI_ExpandNode(false);
        FFrameHandler->SelectObjectNode(AClass);
        return;
    }
    if (QTreeWidgetItem* first = FPropertyTV->topLevelItem(0)) {
        first->setExpanded(true);
        if (FPropertyTV->currentItem() != first) SelectCurrentItem(FPropertyTV, first);
    }
}

void TQuarvoClassEditPanel::SetPropertyPanelWidth(int Value)
{
    FPropertyPanel->resize(Value, FPropertyPanel->height());
    const int total = qMax(width(), Value + 200);
    FSplitter->setSizes({Value, total - Value});
}

void TQuarvoClassEditPanel::GetStateIndexes()
{
    if (!FShowStateImages) return;
    if (TY_Quarvo* object = FFrameHandler->PropertyObject()) object->TreeViewUI_GetStateIndexes();
}

void TQuarvoClassEditPanel::AlignVertical()
{
    FSplitter->setOrientation(Qt::Vertical);
    if (auto* left = qobject_cast<QVBoxLayout*>(FPropertyPanel->layout()))
        left->setContentsMargins(0, 0, 0, 5);
}

void TQuarvoClassEditPanel::CheckSyntax()
{
    if (FFrameHandler->CheckValid())
        ShowMessageDlg(GetResString(1642), GetResString(1635), mtInformation);
    else
        FFrameHandler->ShowValidMsg(true);
}

void TQuarvoClassEditPanel::ScrollFrameBox(int Y)
{
    QScrollBar* bar = FFrameBox->verticalScrollBar();
    bar->setValue(bar->value() + Y);
}

// ---- Property dialog -------------------------------------------------------------------------

TDlg_TGProp::TDlg_TGProp(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_TGProp"));
    setMinimumSize(300, 300);
    setSizeGripEnabled(true);
    resize(553, 436);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTopPanel = new TQuarvoPanel(this);
    FTopPanel->setObjectName(QStringLiteral("TopPanel"));
    FTopPanel->setFixedHeight(27);
    FLBProps = new QLabel(FTopPanel);
    FLBProps->setObjectName(QStringLiteral("LBProps"));
    FLBProps->setGeometry(8, 6, 400, 16);
    FLBProps->setText(GetResString(2494) + QLatin1Char(':'));
    layout->addWidget(FTopPanel);
    FClassEditPanel = new TQuarvoClassEditPanel(this);
    layout->addWidget(FClassEditPanel, 1);
    auto* bottom = new TQuarvoPanel(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    bottom->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->addStretch(1);
    auto makeButton = [&](const char* Name, quint32 TextResID) {
        auto* b = new QPushButton(GetResString(TextResID), bottom);
        b->setObjectName(QString::fromLatin1(Name));
        b->setFixedSize(90, 24);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    FButtonHelp = makeButton("ButtonHelp", 2684);
    FButtonOK = makeButton("ButtonOK", 1651);
    FButtonCancel = makeButton("ButtonCancel", 1652);
    FButtonOK->setDefault(true);
    layout->addWidget(bottom);
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(FButtonCancel, &QPushButton::clicked, this, &TDlg_TGProp::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TDlg_TGProp::~TDlg_TGProp() = default;

qint32 TDlg_TGProp::GetHelpID() const
{
    return FClassEditPanel->FrameHandler()->GetHelpID();
}

void TDlg_TGProp::Prepare(TY_Quarvo* AObject, TY_Quarvo* Backup, const QString& Caption,
                          TY_Quarvo* SelectItem, TPropertyEditOptions EditOptions, QObject* MsgHandler)
{
    FClassEditPanel->InitLink(MsgHandler, false);
    if (EditOptions.testFlag(trpop_EffectDesign)) AddModalTransition();
    FClassEditPanel->PrepareEditOptions(EditOptions);
    FTopPanel->setVisible(!EditOptions.testFlag(trpop_RemoveTopPanel));
    if (EditOptions.testFlag(tprop_ShowSaveButton)) FButtonOK->setText(GetResString(1374));
    if ((EditOptions.testFlag(tprop_ShowDisabled) && !EditOptions.testFlag(trpop_QuickSettings)) ||
        EditOptions.testFlag(trpop_EditWithoutBackup)) {
        FButtonOK->hide();
        FButtonCancel->setText(GetResString(2730));
    }
    FButtonCancel->setVisible(!EditOptions.testFlag(trpop_NoCancelButton));
    FWorkParams = AObject;
    FSavedParams = Backup;
    FConfirmAbort = EditOptions.testFlag(trpop_ConfirmAbort);
    setWindowTitle(Caption.isEmpty() && AObject ? AObject->GetUserClassName() : Caption);
    FDoSelectItem = SelectItem;
    FButtonHelp->setVisible(AObject && AObject->HelpClassID() != -1);
}

void TDlg_TGProp::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (FConnected || !FWorkParams) return;
    FConnected = true;
    FClassEditPanel->InitClassConnection(FWorkParams);
    FClassEditPanel->CheckExpandNode(FDoSelectItem);
    FClassEditPanel->PropertyTV()->setFocus();
}

bool TDlg_TGProp::TryAccept()
{
    TQuarvoFrameHandler* handler = FClassEditPanel->FrameHandler();
    if (!handler->CheckValid()) {
        handler->ShowValidMsg(true);
        return false;
    }
    if (FWorkParams) {
        QString caption, message;
        if (!FWorkParams->CheckClassWarning(caption, message) &&
            AskMessageDlg(message, caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtWarning) !=
                mrYes)
            return false;
    }
    FClassEditPanel->GetStateIndexes();
    return true;
}

void TDlg_TGProp::reject()
{
    if (FConfirmAbort && FWorkParams && FSavedParams &&
        !FWorkParams->Compare_ClassIdenticalWith(FSavedParams) &&
        AskMessageDlgRes(8318, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    TQuarvoDlgForm::reject();
}

bool ShowPropertiesDlg(TY_Quarvo* AObject, const QString& Caption, TY_Quarvo* SelectItem, QPoint At,
                       TEW_PosType PosType, TPropertyEditOptions EditOptions, int Width, int Height,
                       int PanelWidth, QObject* MsgHandler)
{
    if (!AObject) return false;
    QuarvoPtr<TY_Quarvo> backup = TY_Quarvo::CreateRoot(AObject->ClassType());
    backup->AssignClass(AObject);
    int result = QDialog::Rejected;
    {
        TDlg_TGProp dialog;
        dialog.Prepare(AObject, backup.get(), Caption, SelectItem, EditOptions, MsgHandler);
        if (Width != -1) {
            dialog.resize(Width, Height);
            dialog.ClassEditPanel()->SetPropertyPanelWidth(PanelWidth);
        }
        dialog.MoveToPosition(At, PosType);
        result = dialog.exec();
        // The tree and the frames let go of the object before it may be restored.
        dialog.ClassEditPanel()->ClearClassConnection();
    }
    if (result != QDialog::Accepted && !EditOptions.testFlag(trpop_EditWithoutBackup))
        AObject->AssignClass(backup.get());
    return result == QDialog::Accepted;
}
