// The frames of a table structure in the system configuration: its
// description (descriptor, names, type, options, language, investigation
// type), the structure with the object types using it, the main-table
// options, and the check list of an object type's core tables.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>

#include <memory>
#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class CheckListBinding;
class TQuarvoCxTreeList;
class TYClass_TableDescription;
class TYClass_TranslationTypes;
class TYFRM_TableDescription;

class TYFRM_TableDescription : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TableDescription)
public:
    explicit TYFRM_TableDescription(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // A descriptor another structure of the parent uses blocks (5532); a
    // changed one is renamed in every object type that lists it.
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The table types offered, in ascending order.
    static std::span<const quint16> OfferedTableTypes();

    // The translation types the language list offers (the program's
    // catalogue unless set; tests give their own).
    const TYClass_TranslationTypes* TranslationTypes = nullptr;

    QLineEdit* tbx_TabName = nullptr;
    QLineEdit* tbx_Desc = nullptr;
    QComboBox* ddl_Type = nullptr;
    TQuarvoCxTreeList* Options = nullptr;
    QComboBox* ddl_LanguageType = nullptr;
    QLineEdit* tbx_InvestigationType = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_TableDescription* Description() const;
    void BuildOptions();
    void ApplyInvestigationTypeRule();
    void OptionChanged(QTreeWidgetItem* Node);
    QString FOldDesc;
};

class TYFRM_TableStructure : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TableStructure)
public:
    explicit TYFRM_TableStructure(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;

    TYFRM_TableDescription* TableDescriptionFrame = nullptr;
    QListWidget* lbx_ObjectTypes = nullptr;

protected:
    void FillEdits() override;
};

class TYfrm_TableExtOption_MainTab : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_TableExtOption_MainTab)
public:
    explicit TYfrm_TableExtOption_MainTab(QWidget* Parent = nullptr);
    QCheckBox* cbx_ShowProjects = nullptr;
    QLineEdit* tbx_ProjectNameField = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_TableStructuresRef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TableStructuresRef)
public:
    explicit TYFRM_TableStructuresRef(QWidget* Parent = nullptr);
    ~TYFRM_TableStructuresRef() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TQuarvoCxTreeList* Tables = nullptr;

private:
    std::unique_ptr<CheckListBinding> FTables;
};

std::span<const TQuarvoFrameClass* const> TableStructureFrameClasses();
