#include "ui/framework/frames/testsupport/FrameHandlerTestModel.h"

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QLineEdit>
#include <QListWidget>

qint32 TYTestFrame_ItemFrame::NextExecAsDialogMsg = 0;
bool TYTestFrame_ItemFrame::NextAlignClient = false;

QUARVO_FRAME_IMPL(TYTestFrame_ItemFrame)

TYTestFrame_ItemFrame::TYTestFrame_ItemFrame(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* panel = new TQuarvoPanel(this);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->setGeometry(0, 0, 320, 40);
    // Highlighting walks only into containers that carry a listed ident.
    panel->setProperty("quarvoIdent", 1);
    FEDName = new QLineEdit(panel);
    FEDName->setObjectName(QStringLiteral("EDName"));
    FEDName->setProperty("quarvoIdent", 1);
    FEDName->setGeometry(8, 8, 200, 24);
    resize(320, 40);
    SetAutoClassValid(true);
    SetExecAsDialogMsg(NextExecAsDialogMsg);
    SetAlignClient(NextAlignClient);
    connect(FEDName, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (FInSetup || !FPropQuarvo) return;
        FPropQuarvo->SetUserClassName(Text);
        PropertyChange(5);
    });
}

void TYTestFrame_ItemFrame::FillEdits()
{
    FEDName->setText(FPropQuarvo ? FPropQuarvo->GetUserClassName() : QString());
}

QUARVO_FRAME_IMPL(TYTestFrame_ListFrame)

TYTestFrame_ListFrame::TYTestFrame_ListFrame(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* panel = new TQuarvoPanel(this);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->setGeometry(0, 0, 320, 90);
    auto* list = new QListWidget(panel);
    list->setObjectName(QStringLiteral("LBItems"));
    list->setGeometry(8, 8, 200, 74);
    resize(320, 90);
}

void TYTestFrame_ListFrame::FillEdits()
{
    auto* list = findChild<QListWidget*>(QStringLiteral("LBItems"));
    list->clear();
    for (int i = 0; i < 5; ++i)
        list->addItem(QStringLiteral("Entry %1").arg(i + 1));
}

namespace {

constexpr TQuarvoFrameTableRow TestFrameTable[] = {
    {"TYTestFrame_Item", "TYTestFrame_ItemFrame"},
    {"TYTestFrame_Items", "TYFRM_Collection"},
};

}  // namespace

TQuarvoFrameClasses& TestFrameRegistry(bool WithCollection)
{
    static TQuarvoFrameClasses registry(TestFrameTable);
    registry.Clear();
    (void)registry.RegisterClass(&TYTestFrame_Item::QClass, &TYTestFrame_ItemFrame::QFrameClass);
    if (WithCollection)
        (void)registry.RegisterClass(&TYTestFrame_Items::QClass, &TYFRM_Collection::QFrameClass);
    return registry;
}
