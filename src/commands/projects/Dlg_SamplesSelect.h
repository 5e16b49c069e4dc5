// The choice of samples to add to a mixed sample: "only new" (STATUS "NEU")
// or all samples of the project, without those already in the mixed sample
// and without the mixed samples' own records; several may be chosen.
#pragma once

#include "commands/projects/Meth_DBSampleMixerRules.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>
#include <functional>
#include <utility>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TYClass_Record;
class TYClass_Table;

class TDlgSamplesSelect : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSamplesSelect(QWidget* Parent = nullptr);

    void SetControlText() override;
    // The list by the radio buttons, emptied first.
    void FillList();
    // The INVIDs of the selected entries, with their sample records.
    void TakeSelection();

    const TYClass_Table* m_LocReg = nullptr;  // the caller's
    const TYClass_Table* m_PrbReg = nullptr;  // the caller's
    QStringList m_Exclude;
    QList<std::pair<QString, const TYClass_Record*>> m_Include;
    QString m_ExcludeField;
    QString m_ExcludeContent;

    QLabel* Lb_Title = nullptr;
    QRadioButton* RB_OnlyNew = nullptr;
    QRadioButton* RB_All = nullptr;
    QListWidget* LB_Samples = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// How SelectSamples shows its dialog; the dialog's result. Its exec by
// default; tests play the user here.
using TSamplesSelectRunner = std::function<int(TDlgSamplesSelect& Dialog)>;
TSamplesSelectRunner& SamplesSelectRunner();

// The dialog with the title, placed centred at the point; on OK Include
// holds the chosen INVIDs in the list's order. True for OK.
bool SelectSamples(quint32 TitleResID, const QStringList& Exclude, QStringList& Include, QPoint At,
                   const QString& ExcludeContent, const QString& ExcludeField, const TYClass_Table& PrbReg,
                   const TYClass_Table& LocReg);
