// The property frames of an object type in the system configuration: the
// system frame the configuration tree shows (creation options and the
// dependency tree), the full object-type editor (options, tables, input
// forms, linked types, system data types, languages) and the input category.
// Every change goes straight into the object; saving is the editor's.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <memory>
#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class CheckListBinding;
class TQuarvoCxTreeList;
class TYClass_ObjectType;

class TYfrm_ObjectTypeSystem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_ObjectTypeSystem)
public:
    explicit TYfrm_ObjectTypeSystem(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetFrameEditMode(bool EditMode) override;

    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QLabel* LTName = nullptr;
    QLabel* lbl_Version = nullptr;
    TQuarvoCxTreeList* Dependencies = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_ObjectType* ObjectType() const;
    void SetBit(int Bit, bool On);
};

class TYFRM_ObjectType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectType)
public:
    explicit TYFRM_ObjectType(QWidget* Parent = nullptr);
    ~TYFRM_ObjectType() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // The version string must be a valid version text (8751 otherwise).
    bool FrameIsValid(bool ShowErrorMessage) override;

    QLineEdit* tbx_Desc = nullptr;
    QLineEdit* tbx_DisplayName = nullptr;
    QLineEdit* tbx_Version = nullptr;
    QCheckBox* cbx_CanInstall = nullptr;
    QPushButton* btn_ObjectTypeDictionaries = nullptr;
    TQuarvoCxTreeList* Options = nullptr;
    TQuarvoCxTreeList* Tables = nullptr;
    TQuarvoCxTreeList* InputMasks = nullptr;
    TQuarvoCxTreeList* LinkedObjectTypes = nullptr;
    TQuarvoCxTreeList* SystemDataTypes = nullptr;
    QListWidget* Languages = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_ObjectType* ObjectType() const;
    void BuildOptions();
    void BuildTables();
    void BuildInputMasks();
    void BuildLinkedTypes();
    void BuildSystemDataTypes();
    void BuildLanguages();
    void NodeDoubleClicked(TQuarvoCxTreeList* List);

    std::unique_ptr<CheckListBinding> FLinked;
    std::unique_ptr<CheckListBinding> FSystemDataTypes;
    std::unique_ptr<CheckListBinding> FMasks;
};

class TYFRM_ObjectTypeInputCategory : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectTypeInputCategory)
public:
    explicit TYFRM_ObjectTypeInputCategory(QWidget* Parent = nullptr);
    QLineEdit* EDCode = nullptr;
    QLineEdit* EDName = nullptr;

protected:
    void FillEdits() override;
};

// The version text rule of an object type's version: one to three integers
// separated by "." (8751 with the caption 1635 when ShowMessage and invalid).
bool CheckObjectTypeVersionText(const QString& Version, bool ShowMessage);

std::span<const TQuarvoFrameClass* const> ObjectTypeEditorFrameClasses();
