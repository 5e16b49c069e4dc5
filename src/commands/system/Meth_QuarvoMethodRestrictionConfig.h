// The method restrictions (ident 178, on the system node): the program's
// restrictable methods with the user groups that may see each, a search
// over their names, the restriction of one method edited in the property
// dialog, and the configuration saved on OK only.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_MethodRestriction;

class TMeth_QuarvoMethodRestrictionConfig : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_QuarvoMethodRestrictionConfig(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // The system node only; fills the list with every method.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    qint32 GetHelpID() const override { return 2997; }

    // The list again, with the methods whose upper-case name holds Filter
    // (already upper case; empty: all); methods with image 0 never.
    void FillList(const QString& Filter);
    // The text of the groups column.
    static QString GroupText(const TYClass_MethodRestriction& Restriction);
    // The restriction of the selected row edited in the property dialog;
    // the row shows the new groups after OK.
    void EditSelected();
    // Saves the configuration and closes with OK.
    void ButtonOKClick();
    // The restriction a row stands for.
    static TYClass_MethodRestriction* RestrictionOf(const QTreeWidgetItem* Item);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LB_Search = nullptr;
    QLabel* Img_Search = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QTreeWidgetItem* FSelectedItem = nullptr;
};
