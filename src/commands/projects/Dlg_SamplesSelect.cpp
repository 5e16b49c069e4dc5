#include "commands/projects/Dlg_SamplesSelect.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgSamplesSelect::TDlgSamplesSelect(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("TDlgSamplesSelect"));
    auto* layout = new QVBoxLayout(this);
    Lb_Title = new QLabel(this);
    Lb_Title->setWordWrap(true);
    layout->addWidget(Lb_Title);
    auto* radios = new QHBoxLayout;
    RB_OnlyNew = new QRadioButton(this);
    RB_All = new QRadioButton(this);
    radios->addWidget(RB_OnlyNew);
    radios->addWidget(RB_All);
    radios->addStretch();
    layout->addLayout(radios);
    LB_Samples = new QListWidget(this);
    LB_Samples->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(LB_Samples, 1);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    Lb_Title->setObjectName(QStringLiteral("Lb_Title"));
    RB_OnlyNew->setObjectName(QStringLiteral("RB_OnlyNew"));
    RB_All->setObjectName(QStringLiteral("RB_All"));
    LB_Samples->setObjectName(QStringLiteral("LB_Samples"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    RB_OnlyNew->setChecked(true);
    connect(RB_OnlyNew, &QRadioButton::toggled, this, [this] { FillList(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        TakeSelection();
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    BtnOK->setDefault(true);
    resize(420, 360);
    SetControlText();
}

void TDlgSamplesSelect::SetControlText()
{
    setWindowTitle(GetResString(7949));
    RB_OnlyNew->setText(GetResString(7950));
    RB_All->setText(GetResString(7951));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
}

void TDlgSamplesSelect::FillList()
{
    LB_Samples->clear();
    if (!m_PrbReg || !m_LocReg) return;
    for (const TSampleEntry& entry : OfferedSamples(*m_PrbReg, *m_LocReg, m_Exclude, RB_OnlyNew->isChecked(),
                                                    m_ExcludeField, m_ExcludeContent)) {
        auto* item = new QListWidgetItem(entry.Text, LB_Samples);
        item->setData(Qt::UserRole, entry.INVID);
    }
}

void TDlgSamplesSelect::TakeSelection()
{
    m_Include.clear();
    if (!m_PrbReg) return;
    const int id = m_PrbReg->FindFieldIndex(QStringLiteral("INVID"));
    for (int i = 0; i < LB_Samples->count(); ++i) {
        const QListWidgetItem* item = LB_Samples->item(i);
        if (!item->isSelected()) continue;
        const QString invid = item->data(Qt::UserRole).toString();
        const TYClass_Record* sample = nullptr;
        for (int r = 0; id >= 0 && r < m_PrbReg->GetRecordCount() && !sample; ++r)
            if (m_PrbReg->GetRecord(r)->GetValue(id) == invid) sample = m_PrbReg->GetRecord(r);
        m_Include.append({invid, sample});
    }
}

TSamplesSelectRunner& SamplesSelectRunner()
{
    static TSamplesSelectRunner runner = [](TDlgSamplesSelect& Dialog) { return Dialog.exec(); };
    return runner;
}

bool SelectSamples(quint32 TitleResID, const QStringList& Exclude, QStringList& Include, QPoint At,
                   const QString& ExcludeContent, const QString& ExcludeField, const TYClass_Table& PrbReg,
                   const TYClass_Table& LocReg)
{
    TDlgSamplesSelect dialog;
    dialog.MoveToPosition(At, ewpt_Center);
    dialog.Lb_Title->setText(GetResString(TitleResID));
    dialog.m_PrbReg = &PrbReg;
    dialog.m_LocReg = &LocReg;
    dialog.m_Exclude = Exclude;
    dialog.m_ExcludeField = ExcludeField;
    dialog.m_ExcludeContent = ExcludeContent;
    dialog.FillList();
    if (SamplesSelectRunner()(dialog) != QDialog::Accepted) return false;
    Include.clear();
    for (const auto& [invid, sample] : std::as_const(dialog.m_Include))
        Include << invid;
    return true;
}
