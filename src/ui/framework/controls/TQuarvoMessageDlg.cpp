#include "ui/framework/controls/TQuarvoMessageDlg.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <memory>

namespace {

constexpr int MessageWrapWidth = 60;

QStyle::StandardPixmap MessageIcon(TQuarvoMsgDlgType Type)
{
    switch (Type) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_CustomBase;
    }
}

}  // namespace

QString MsgDlgButtonCaption(TQuarvoMsgDlgBtn Kind)
{
    static constexpr quint32 ids[] = {1729, 1730, 1651, 1652, 3006, 3007, 3008, 1733, 3009, 3010, 2684, 0};
    if (Kind > mbClose) return QString();
    if (Kind == mbClose) return QApplication::translate("QPlatformTheme", "Close");
    return GetResString(ids[Kind]);
}

TQuarvoMessageDlg::TQuarvoMessageDlg(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                                     TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32 HelpContext,
                                     QWidget* Parent)
    : TQuarvoDlgForm(Parent), FHelpContext(HelpContext)
{
    setObjectName(QStringLiteral("QuarvoMessageDlg"));
    setWindowTitle(Caption);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    if (const QStyle::StandardPixmap icon = MessageIcon(DlgType); icon != QStyle::SP_CustomBase) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        image->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
        image->setAlignment(Qt::AlignTop);
        body->addWidget(image);
    }
    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("Message"));
    // Plain text and no word wrap of Qt's own: the lines break where the
    // 60-character wrap put them, and a text never renders as markup.
    FText->setTextFormat(Qt::PlainText);
    FText->setWordWrap(false);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FText->setText(WrapTextLines(Text, MessageWrapWidth));
    body->addWidget(FText, 1);
    outer->addLayout(body);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // Nothing to press would leave the user no way out.
    if ((Buttons & MsgDlgButtonsAll) == 0) Buttons = MsgDlgButton(mbOK);
    int position = 0;
    for (int k = mbYes; k <= mbClose; ++k) {
        const auto kind = TQuarvoMsgDlgBtn(k);
        if (!(Buttons & MsgDlgButton(kind))) continue;
        ++position;
        auto* b = new QPushButton(MsgDlgButtonCaption(kind), this);
        b->setObjectName(QStringLiteral("Button%1").arg(k));
        b->setAutoDefault(false);
        if (kind == mbHelp) {
            // Help shows the box's topic and leaves the question open.
            connect(b, &QPushButton::clicked, this, [this] {
                if (FHelpContext > 0) ShowHelpTopic(FHelpContext);
            });
        } else {
            const int result = MsgDlgButtonResult(kind);
            connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        }
        if (position == DefaultButtonPos) {
            b->setDefault(true);
            b->setFocus();
        }
        row->addWidget(b);
        FButtons << b;
    }
    row->addStretch(1);
    outer->addLayout(row);
    setFixedSize(sizeHint());
}

bool TQuarvoMessageDlg::Place(int X, int Y, TEW_PosType PosType)
{
    QPoint point(X, Y);
    if (X == -1) point = QuarvoUIBridge().UICurrentActiveCenter();
    if (point.x() == -1 || point.y() == -1) return false;
    int left = 0, top = 0;
    // The size the dialog will show with: polished and laid out.
    ensurePolished();
    if (layout()) layout()->activate();
    setFixedSize(sizeHint());
    const QSize size = frameGeometry().size();
    if (!CalcWindowPosition(point, PosType, size.width(), size.height(), left, top)) return false;
    move(left, top);
    return true;
}

int TQuarvoWidgetDialogs::ShowMessageDlgPos(const QString& Text, const QString& Caption,
                                            TQuarvoMsgDlgType DlgType, TQuarvoMsgDlgButtons Buttons,
                                            int DefaultButtonPos, qint32 HelpContext, int X, int Y,
                                            TEW_PosType PosType)
{
    auto dlg = std::make_unique<TQuarvoMessageDlg>(Text, Caption, DlgType, Buttons, DefaultButtonPos,
                                                   HelpContext, GetModalOrMainForm());
    // A negative point of a caller other than "the active window" centres on
    // that window too, rather than leaving the box wherever it lands.
    if (!dlg->Place(X, Y, PosType) && (X < 0 || Y < 0)) dlg->Place(-1, -1, ewpt_Center);
    return dlg->exec();
}

int TQuarvoWidgetDialogs::ChooseFromList(const QString& Text, const QString& Caption,
                                         const QStringList& Items)
{
    if (Items.isEmpty()) return -1;
    QDialog dlg(GetModalOrMainForm());
    dlg.setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(&dlg);
    auto* label = new QLabel(&dlg);
    label->setTextFormat(Qt::PlainText);
    label->setText(Text);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(&dlg);
    list->setObjectName(QStringLiteral("ChoiceList"));
    list->addItems(Items);
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(MsgDlgButtonCaption(mbOK), &dlg);
    ok->setDefault(true);
    auto* cancel = new QPushButton(MsgDlgButtonCaption(mbCancel), &dlg);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg, &QDialog::accept);
    if (dlg.exec() != QDialog::Accepted) return -1;
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}
