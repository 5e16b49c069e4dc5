#include "ui/editors/object/DlgSelectEPSGCode.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

TDlgSelectEPSGCode::TDlgSelectEPSGCode(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgSelectEPSGCode"));
    LB_Information = new QLabel(this);
    LB_Information->setWordWrap(true);
    Edit_Search = new QLineEdit(this);
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    Edit_Search->setClearButtonEnabled(true);
    Edit_Search->installEventFilter(this);
    ListView_AllSystems = new QListWidget(this);
    ListView_AllSystems->setObjectName(QStringLiteral("ListView_AllSystems"));
    ListView_AllSystems->setUniformItemSizes(true);
    Check_DoNotShowAgain = new QCheckBox(this);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check_DoNotShowAgain);
    bottom->addStretch();
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB_Information);
    layout->addWidget(Edit_Search);
    layout->addWidget(ListView_AllSystems, 1);
    layout->addLayout(bottom);
    resize(520, 480);
    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { Edit_SearchChange(); });
    connect(ListView_AllSystems, &QListWidget::currentRowChanged, this, [this] { UpdateOK(); });
    connect(ListView_AllSystems, &QListWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlText();
}

TDlgSelectEPSGCode::~TDlgSelectEPSGCode() = default;

void TDlgSelectEPSGCode::SetControlText()
{
    setWindowTitle(GetResString(8183) + QStringLiteral("..."));
    LB_Information->setText(GetResString(8184));
    Check_DoNotShowAgain->setText(GetResString(8185));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

void TDlgSelectEPSGCode::Prepare(const QList<QPair<int, QString>>& ASystems, int AStartCode)
{
    FEPSGCode = AStartCode;
    FAllSystems = ASystems;
    std::stable_sort(FAllSystems.begin(), FAllSystems.end(), [](const auto& A, const auto& B) {
        return QString::compare(A.second, B.second, Qt::CaseInsensitive) < 0;
    });
    Edit_SearchChange();
    for (int i = 0; i < ListView_AllSystems->count(); ++i)
        if (ListView_AllSystems->item(i)->data(Qt::UserRole).toInt() == AStartCode) {
            ListView_AllSystems->setCurrentRow(i);
            ListView_AllSystems->scrollToItem(ListView_AllSystems->item(i),
                                              QAbstractItemView::PositionAtCenter);
            break;
        }
    UpdateOK();
}

void TDlgSelectEPSGCode::Edit_SearchChange()
{
    const QString search = Edit_Search->text().trimmed();
    ListView_AllSystems->clear();
    for (const auto& [code, name] : FAllSystems) {
        const QString text = QStringLiteral("%1 (EPSG %2)").arg(name).arg(code);
        if (!search.isEmpty() && !text.contains(search, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(text, ListView_AllSystems);
        item->setData(Qt::UserRole, code);
    }
    UpdateOK();
}

void TDlgSelectEPSGCode::UpdateOK()
{
    ButtonOK->setEnabled(ListView_AllSystems->currentItem() != nullptr);
}

bool TDlgSelectEPSGCode::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Edit_Search && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Down) {
        ListView_AllSystems->setFocus();
        if (!ListView_AllSystems->currentItem() && ListView_AllSystems->count() > 0)
            ListView_AllSystems->setCurrentRow(0);
        return true;
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDlgSelectEPSGCode::ButtonOKClick()
{
    QListWidgetItem* item = ListView_AllSystems->currentItem();
    if (!item) return;
    FEPSGCode = item->data(Qt::UserRole).toInt();
    accept();
}

bool SelectEPSGCode(quint32 AInfoTextID, bool AForce, int& ACode)
{
    const int start = RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 31467);
    if (!AForce && !RegReadBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("ShowCSDialog"), true)) {
        ACode = start;
        return true;
    }
    auto dialog = std::make_unique<TDlgSelectEPSGCode>(QApplication::activeWindow());
    QList<QPair<int, QString>> systems;
    if (const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices())
        systems = services->GetCoordSystemCatalogue();
    dialog->Prepare(systems, start);
    if (const QString info = GetResString(AInfoTextID); !info.isEmpty())
        dialog->LB_Information->setText(info);
    dialog->Check_DoNotShowAgain->setVisible(!AForce);
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    // The closing dialog remembers its state either way.
    RegWriteBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("ShowCSDialog"),
                 !dialog->Check_DoNotShowAgain->isChecked());
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), dialog->EPSGCode());
    if (ok) ACode = dialog->EPSGCode();
    return ok;
}
