// The frames of the input-mask registration: one registered mask (its
// descriptor, display name, type and flags) and the check list with which the
// registered masks are assigned to a table structure or an object type.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <memory>

class CheckListBinding;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TQuarvoCxTreeList;
class TYClass_InputMaskRegistration;
class TYClass_InputMaskRegistrationItem;
class TYClass_ObjectType;
class TYClass_TableStructure;

class TYFRM_InputMaskRegistrationItem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputMaskRegistrationItem)
public:
    explicit TYFRM_InputMaskRegistrationItem(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    QLineEdit* tbx_DisplayName = nullptr;
    QLineEdit* tbx_Desc = nullptr;
    QComboBox* ddl_MaskType = nullptr;
    QCheckBox* cbx_IsPrimary = nullptr;
    QCheckBox* cbx_IsMapsModuleMask = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InputMaskRegistrationItem* Item() const;
    void UpdatePrimary();
};

class TYFRM_InputMasksRef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InputMasksRef)
public:
    explicit TYFRM_InputMasksRef(QWidget* Parent = nullptr);
    ~TYFRM_InputMasksRef() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCxTreeList* Masks = nullptr;
    // The owner the masks are assigned to: the table structure's descriptor,
    // else the object type's, else empty.
    QString OwnerDescriptor() const;

private:
    std::unique_ptr<CheckListBinding> FMasks;
    TYClass_InputMaskRegistration* FRegistration = nullptr;  // not owned
    TYClass_TableStructure* FStructure = nullptr;            // not owned
    TYClass_ObjectType* FObjectType = nullptr;               // not owned
};
