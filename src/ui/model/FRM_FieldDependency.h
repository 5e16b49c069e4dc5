// The frames of a table's field dependencies: the name of a group of
// dependent fields and the name of one field of a group.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class QLineEdit;

// The text as these frames store it: trailing blanks removed, leading ones kept.
QString TrimTrailingBlanks(const QString& Text);

// The name edit both frames share; the label's caption differs.
class TYFRM_FieldDependencyName : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_FieldDependencyName(quint32 LabelResID, QWidget* Parent);

    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_FieldDependencyDef : public TYFRM_FieldDependencyName {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FieldDependencyDef)
public:
    explicit TYFRM_FieldDependencyDef(QWidget* Parent = nullptr);
};

class TYFRM_FieldDependency : public TYFRM_FieldDependencyName {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FieldDependency)
public:
    explicit TYFRM_FieldDependency(QWidget* Parent = nullptr);
};
