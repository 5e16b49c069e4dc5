// The commands of the system tree's publications: a new publication file
// (92), editing one in the property dialog (93; a file that failed to load
// shows only its error), and deleting one (94).
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TYClass_Publication;
class TYOM_Elementar;

class TMeth_NewPublication : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_NewPublication(QWidget* Parent = nullptr);
    // Only on the System > Publications node.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The new file in the configuration folder: asks before replacing one
    // (anything but Yes keeps it and creates nothing); the name must stay
    // inside the folder. The new publication, or null.
    TYClass_Publication* CreatePublication();

    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    TYOM_Elementar* FCreatedNode = nullptr;  // not owned
};

class TFunc_EditPublication : public TQuarvoMethodForm {
    Q_OBJECT
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The editor of the copy (the property dialog unless a test sets it);
    // true when it ended with OK.
    std::function<bool(TYClass_Publication* Copy, const QString& Caption, bool Editable)> EditConfig;
};

class TMeth_DeletePublication : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_DeletePublication(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    // Deletes the file (2030 when it cannot), then the publication and its
    // node.
    void ExecuteModalOK(bool& TreeFocus) override;

    QLabel* LBName = nullptr;
};

void RegisterQuarvoPublicationCommands();
