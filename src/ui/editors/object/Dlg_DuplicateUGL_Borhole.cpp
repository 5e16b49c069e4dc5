/*
 * Lets the user pick one entry from a list of descriptor lines and returns its descriptor.
 * SelectDuplicateTarget runs the dialog; the constructor turns the strings into rows, the
 * selection switches OK, and ButtonOKClick stores the result in Descriptor before accepting. The
 * caller's string is written after acceptance, so Cancel leaves it unchanged.
 */
#include "ui/editors/object/Dlg_DuplicateUGL_Borhole.h"

#include "core/TY_QuarvoTypes.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/TQuarvoListView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TDlgDuplicateUGL_Borhole::TDlgDuplicateUGL_Borhole(QWidget* Parent, const QString& Name,
                                                   const QStringList& DescriptorList)
    : TQuarvoDlgForm(Parent), FLB1(new QLabel(this)), FDescView(new TQuarvoListView(this)),
      FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this))
{
    setObjectName(QStringLiteral("Dlg_DuplicateUGL_Borhole"));
    setWindowTitle(QStringLiteral("Duplicate ground description"));
    FLB1->setObjectName(QStringLiteral("LB1"));
    FLB1->setWordWrap(true);
    FLB1->setText(QStringLiteral("The ground description '%1' can be duplicated in the following available "
                                 "ground descriptions:")
                      .arg(Name));
    FDescView->setObjectName(QStringLiteral("DescView"));
    FDescView->setColumnCount(2);
    FDescView->setColumnWidth(0, 330);
    FDescView->setColumnWidth(1, 85);
    FDescView->setRootIsDecorated(false);
    FDescView->setHeaderHidden(true);
    FDescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDescView->setSelectionMode(QAbstractItemView::SingleSelection);
    TQuarvoTextList lines;
    for (const QString& line : DescriptorList)
        lines.append({line, nullptr});
    FDescView->AddDescItems(lines);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setDefault(true);
    FButtonOK->setEnabled(false);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // OK follows the selection: the copy needs a target.
    connect(FDescView, &QTreeWidget::itemSelectionChanged, this,
            [this] { FButtonOK->setEnabled(!FDescView->selectedItems().isEmpty()); });
    // A double click takes the same way as OK, including its check for a selection.
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    connect(FButtonOK, &QPushButton::clicked, this, &TDlgDuplicateUGL_Borhole::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first row is selected after the connections are made, so that itemSelectionChanged can
    // enable OK, which starts disabled. With an empty list there is no row to select and OK stays
    // disabled.
    if (FDescView->Count() > 0) {
        FDescView->setCurrentItem(FDescView->Item(0));
        FDescView->Item(0)->setSelected(true);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLB1);
    layout->addWidget(FDescView, 1);
    layout->addLayout(buttons);
    resize(460, 320);
}

// The body runs before the base destructors free the child widgets, so the list still exists and
// can be disconnected. The null signal and slot cut all its connections to this dialog, the double
// click included.
TDlgDuplicateUGL_Borhole::~TDlgDuplicateUGL_Borhole()
{
    // The list clears its selection while the base class frees it; the OK
    // button may be gone by then.
    disconnect(FDescView, nullptr, this, nullptr);
}

// The descriptor is read into a local first: if SelectedDesc fails, Descriptor keeps its value and
// the dialog stays open.
void TDlgDuplicateUGL_Borhole::ButtonOKClick()
{
    if (FDescView->selectedItems().isEmpty()) return;
    QString descriptor;
    if (!FDescView->SelectedDesc(descriptor)) return;
    Descriptor = descriptor;
    accept();
}

bool SelectDuplicateTarget(const QString& AName, const QStringList& ADescriptorList, QString& ADescriptor)
{
    auto dialog =
        std::make_unique<TDlgDuplicateUGL_Borhole>(QApplication::activeWindow(), AName, ADescriptorList);
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted) return false;
    // Copied while the dialog still exists; the unique_ptr frees it on return.
    ADescriptor = dialog->Descriptor;
    return true;
}
