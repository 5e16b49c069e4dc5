/*
 * Lets the user pick one of the given inventory entries and returns its ID and name. The
 * constructor splits the lines into the two columns of the list, and showEvent makes a row current
 * so that OK works at once. OK and a double click both end in ButtonOKClick, which stores the row
 * for SelectSourceInventory to copy out after an accepted dialog.
 */
#include "ui/editors/object/DLG_BaseEdit_SourceInvId.h"

#include "core/TY_Resources.h"
#include "ui/framework/controls/TQuarvoListView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void SetupInventoryView(TQuarvoListView* View)
{
    View->setObjectName(QStringLiteral("DescView"));
    View->setColumnCount(2);
    // The widths come after the column count, since a column must exist to be sized. Together they
    // take 380 of the 420 pixels both dialogs start with.
    View->setColumnWidth(0, 260);
    View->setColumnWidth(1, 120);
    View->setRootIsDecorated(false);
    View->setHeaderHidden(true);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
}

TDlgSelIInv::TDlgSelIInv(QWidget* Parent, const QStringList& InvIDList, const QString& SubjectName)
    : TQuarvoDlgForm(Parent),
      FLBText(new QLabel(QStringLiteral("Which %1 do you want to assign ?").arg(SubjectName), this)),
      FDescView(new TQuarvoListView(this)), FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this))
{
    setObjectName(QStringLiteral("DLG_BaseEdit_SourceInvId"));
    setWindowTitle(QStringLiteral("%1 assign").arg(SubjectName));
    FLBText->setObjectName(QStringLiteral("LBText"));
    SetupInventoryView(FDescView);
    for (const QString& line : InvIDList) {
        // "name<Tab>[ID]"
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // The first tab splits the line: "Well 1", a tab and "[0000000001GWM001]" give the name
        // "Well 1" and the ID 0000000001GWM001. A line without a tab is all name and has an empty
        // ID.
        QString id = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        // The brackets go only as a pair; an ID with just one of them stays as it is.
        if (id.startsWith(QLatin1Char('[')) && id.endsWith(QLatin1Char(']'))) id = id.mid(1, id.size() - 2);
        FDescView->AddDescItem(tab < 0 ? line : line.left(tab), id, nullptr);
    }
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setDefault(true);
    connect(FButtonOK, &QPushButton::clicked, this, &TDlgSelIInv::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBText);
    layout->addWidget(FDescView, 1);
    layout->addLayout(buttons);
    resize(420, 320);
}

void TDlgSelIInv::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // A row that is already current is kept.
    if (FDescView->Count() > 0 && !FDescView->currentItem()) FDescView->setCurrentItem(FDescView->Item(0));
}

void TDlgSelIInv::ButtonOKClick()
{
    QString descriptor;
    if (!FDescView->currentItem() || !FDescView->SelectedDesc(descriptor)) return;
    // A shorter ID is taken whole.
    SelInv = descriptor.left(16);
    SelInvT = FDescView->SelectedName();
    accept();
}

bool SelectSourceInventory(const QStringList& AInvIDList, const QString& ASubjectName, QString& AInvID,
                           QString& AInvText)
{
    auto dialog = std::make_unique<TDlgSelIInv>(QApplication::activeWindow(), AInvIDList, ASubjectName);
    dialog->MoveToParentCenter();
    // Cancel leaves both output texts unchanged.
    if (dialog->exec() != QDialog::Accepted) return false;
    AInvID = dialog->SelInv;
    AInvText = dialog->SelInvT;
    return true;
}
