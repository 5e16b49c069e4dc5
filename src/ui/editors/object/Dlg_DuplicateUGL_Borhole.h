// The ground description a duplicated one is copied into: lines of a name
// and the descriptor in square brackets.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

class QLabel;
class QPushButton;
class TQuarvoListView;

class TDlgDuplicateUGL_Borhole : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgDuplicateUGL_Borhole(QWidget* Parent, const QString& Name, const QStringList& DescriptorList);
    ~TDlgDuplicateUGL_Borhole() override;
    // Only with a selected row: its descriptor.
    void ButtonOKClick();
    QLabel* LB1() const { return FLB1; }
    TQuarvoListView* DescView() const { return FDescView; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QString Descriptor;

private:
    QLabel* FLB1;
    TQuarvoListView* FDescView;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

bool SelectDuplicateTarget(const QString& AName, const QStringList& ADescriptorList, QString& ADescriptor);
