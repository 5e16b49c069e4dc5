// The choice of one of the object's own inventory entries for the field
// "INVIDT": lines of a name, a tab and the inventory ID in square brackets.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

class QLabel;
class QPushButton;
class TQuarvoListView;

// The list of descriptions and inventory IDs both inventory choosers show:
// two columns, no header, one row chosen, nothing edited in place.
void SetupInventoryView(TQuarvoListView* View);

class TDlgSelIInv : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgSelIInv(QWidget* Parent, const QStringList& InvIDList, const QString& SubjectName);
    // Only with a selected row: its first 16 characters of the ID and its text.
    void ButtonOKClick();
    QLabel* LBText() const { return FLBText; }
    TQuarvoListView* DescView() const { return FDescView; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QString SelInv, SelInvT;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QLabel* FLBText;
    TQuarvoListView* FDescView;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

bool SelectSourceInventory(const QStringList& AInvIDList, const QString& ASubjectName, QString& AInvID,
                           QString& AInvText);
