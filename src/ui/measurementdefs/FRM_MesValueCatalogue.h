// The entries of the measurement-value catalogue: an investigation method
// (name, number, the three norms, remarks), a matrix and a laboratory (name
// and remark each); and the read-only view of one import parameter of a
// measurement import configuration.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class QPlainTextEdit;
class TQuarvoEditNotify;

class TYFRM_MesvalMethod : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesvalMethod)
public:
    explicit TYFRM_MesvalMethod(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TQuarvoEditNotify* NumberNotify() const { return FNumberNotify; }

protected:
    void FillEdits() override;

private:
    QLineEdit* FName = nullptr;
    QLineEdit* FNumber = nullptr;
    QLineEdit* FDIN = nullptr;
    QLineEdit* FEU = nullptr;
    QLineEdit* FISO = nullptr;
    QPlainTextEdit* FComment = nullptr;
    TQuarvoEditNotify* FNumberNotify = nullptr;
};

// The matrix and the laboratory frames differ in their names only.
class TYFRM_MesvalNamed : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_MesvalNamed(QWidget* Parent, const char* NameEdit, quint32 HelpName);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;

private:
    QLineEdit* FName = nullptr;
    QPlainTextEdit* FComment = nullptr;
    quint32 FHelpName;
};

class TYFRM_MesvalMatrix : public TYFRM_MesvalNamed {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesvalMatrix)
public:
    explicit TYFRM_MesvalMatrix(QWidget* Parent = nullptr);
};

class TYFRM_MesvalLabor : public TYFRM_MesvalNamed {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesvalLabor)
public:
    explicit TYFRM_MesvalLabor(QWidget* Parent = nullptr);
};

// Shows the source field only; what is typed into the box is not stored.
class TYFRM_MesImportParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesImportParam)
public:
    explicit TYFRM_MesImportParam(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    QLineEdit* FDisplayName = nullptr;
};
