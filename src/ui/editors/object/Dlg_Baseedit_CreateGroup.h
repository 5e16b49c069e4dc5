// A new object group of the objects shown: its name asked, the group made as
// an object query under the objects node.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;
class TYClass_Record;
class TYOM_Elementar;

class TDlgBaseEdit_CreateGroup : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Records whose tag is an object (TYClass_QuarvoObject) join the group;
    // others are passed over.
    TDlgBaseEdit_CreateGroup(QWidget* Parent, TYOM_Elementar* ObjectsNode, QList<TYClass_Record*> Records,
                             const QString& Name);
    qint32 GetHelpID() const override { return 144; }
    QLineEdit* EDName() const { return FEDName; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    QPushButton* ButtonHelp() const { return FButtonHelp; }
    // The group is made only under a database; else OK does nothing.
    void ButtonOKClick();

private:
    TYOM_Elementar* FGOMDB_Objects;
    QList<TYClass_Record*> FFilteredRecords;
    QLabel* FMethodIcon;
    QLabel* FLBHelp;
    QLabel* FLB2;
    QLineEdit* FEDName;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
    QPushButton* FButtonHelp;
};

// True after the group was made. Enter cancels as Esc does: the default
// button is Cancel.
bool CreateObjectGroupDlg(TYOM_Elementar* AObjectsNode, const QList<TYClass_Record*>& ARecords,
                          const QString& AName, QPoint APoint);
