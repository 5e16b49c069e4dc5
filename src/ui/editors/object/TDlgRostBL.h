// The base line of a ROST sounding asked before its import or recalculation.
#pragma once

#include <QDialog>
#include <QPoint>

class QDoubleSpinBox;

class TDlgRostBL : public QDialog {
    Q_OBJECT
public:
    explicit TDlgRostBL(QWidget* Parent = nullptr);
    QDoubleSpinBox* BEd = nullptr;
};

// The dialog centred on Centre (on the active window when null) with the
// base line; true after OK with the value in BaseLine.
bool InputRostBaseline(double& BaseLine, QPoint Centre = {});
