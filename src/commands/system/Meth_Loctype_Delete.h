// Uninstalling object types: TLTDelete (ident 82) removes the one of its
// node, TLTsDelete (ident 163) the ones checked in the list of all installed
// types. Both remove through the uninstaller, which keeps a type another
// staying type links to (a type linked only by types removed with it may
// go), saves the definitions and restores the folder on a failure; the
// result names what was removed and what was kept.
#pragma once

#include "core/TY_QuarvoTree.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TLTDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTDelete(QWidget* Parent = nullptr);

    void CreateHintsAndTags() override;
    // An installed type that the definitions let go; else 8728 with the
    // reason and the window does not open.
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 2203; }
    // The help pictures show a sample type's name.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // With system editing: removes the type (files too with CB1) and closes
    // with OK; without, nothing is removed and the window closes as cancelled.
    void ButtonOKClick();

    QString FObjectTypeDesc;

    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TLTsDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTsDelete(QWidget* Parent = nullptr);
    ~TLTsDelete() override;

    void SetupMethod();
    void CleanupMethod();
    void DoneMethodForm() override { CleanupMethod(); }
    void CreateHintsAndTags() override;
    bool PrepareNode() override;
    // The installed types, nothing checked.
    void InitAfterShow() override;
    void TVClick();
    // Removes the checked types; 8754 when all went, 41009 naming the kept
    // ones (with their reasons) otherwise.
    void ButtonOKClick();

    TObjectTypeEntries m_SourceColl;
    QuarvoPtr<TYClass_QuarvoTree> QuarvoTree;

    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QTreeWidget* TV = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
