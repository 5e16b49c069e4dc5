// The variables of an object type: an editable grid of all of them with
// delete and move buttons and the translations of the focused variable's
// name, its comparison variant that writes nothing back, and a display of one
// variable.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPointer>
#include <QStringList>

#include <span>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TQuarvoCxGrid;
class TYClass_ObjectTypeVar;
class TYClass_ObjectTypeVars;
class TYClass_Record;
class TYClass_Table;
class TYFRM_LocalizeStrings;

// The variable types the grid offers ("code<TAB>text", in the order shown),
// and the types whose rows take a language.
QStringList ObjectTypeVarTypeLines();
bool ObjectTypeVarTakesLanguage(int VarType);

class TYFRM_ObjectTypeVars : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectTypeVars)
public:
    explicit TYFRM_ObjectTypeVars(QWidget* Parent = nullptr);
    ~TYFRM_ObjectTypeVars() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Posts a pending row; always valid.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;

    TQuarvoCxGrid* Grid() const { return FGrid; }
    TYClass_Table* Table() const { return FTable.get(); }
    // The translations of the focused variable's name; null while none is shown.
    TYFRM_LocalizeStrings* LocalizeFrame() const { return FLocalize; }
    QToolButton* spd_Delete = nullptr;
    QToolButton* spd_MoveUp = nullptr;
    QToolButton* spd_MoveDown = nullptr;

    void DeleteFocused();
    void MoveFocused(int Delta);

protected:
    // The comparison variant shows the grid without handlers.
    explicit TYFRM_ObjectTypeVars(bool WithHandlers, QWidget* Parent);

private:
    TYClass_ObjectTypeVars* Vars() const;
    void Build();
    void InstallHandlers();
    void ShowLocalize(TYClass_Record* Record);
    void FreeLocalize();
    void WriteBack();

    bool FWithHandlers;
    QWidget* FClient = nullptr;
    QGroupBox* grp_Localize = nullptr;
    QWidget* pan_Localize = nullptr;
    TQuarvoCxGrid* FGrid = nullptr;
    QuarvoPtr<TYClass_Table> FTable;
    QPointer<TYFRM_LocalizeStrings> FLocalize;
};

class TYFRM_ObjectTypeVarsCompare : public TYFRM_ObjectTypeVars {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectTypeVarsCompare)
public:
    explicit TYFRM_ObjectTypeVarsCompare(QWidget* Parent = nullptr) : TYFRM_ObjectTypeVars(false, Parent) {}
};

class TYFRM_ObjectTypeVar : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectTypeVar)
public:
    explicit TYFRM_ObjectTypeVar(QWidget* Parent = nullptr);
    QLineEdit* tbx_TabName = nullptr;
    QLineEdit* tbx_Desc = nullptr;
    QLineEdit* tbx_Type = nullptr;
    QLineEdit* tbx_Language = nullptr;
    QPlainTextEdit* mem_Value = nullptr;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> ObjectTypeVarFrameClasses();
