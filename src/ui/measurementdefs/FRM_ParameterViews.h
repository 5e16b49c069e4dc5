// The display units of a numeric field: a grid of display units (unit,
// decimals, and for measurement parameters a default value) and a grid that
// gives every unit system the database unit or one display unit. A
// sub-frame of the field frames, never registered for a class of its own;
// and the unit frame of a field outside the measurement description.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TYClass_FieldDef;
class TYClass_GUnitSystem;
class TYClass_ParameterViews;
class TYClass_UnitSystems;

class TYFRM_ParameterViews : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ParameterViews)
public:
    explicit TYFRM_ParameterViews(QWidget* Parent = nullptr);

    // The catalogue and unit systems shown (null: the program's).
    void SetSources(const TYClass_GUnitSystem* Catalogue, const TYClass_UnitSystems* UnitSystems);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Every display unit removed.
    void DeleteParameterRecords();
    void AddClick();
    void DeleteClick();
    // The unit system of the row takes the choice (0: the database unit).
    void ChooseUnitSystemUnit(int Row, int Choice);
    // The display unit of the row takes the unit of that symbol.
    void ChooseViewUnit(int Row, const QString& Symbol);

    QTableWidget* ViewsGrid() const { return FViews; }
    QTableWidget* UnitSystemsGrid() const { return FSystems; }
    // The choices of a display unit's unit: the units convertible from the
    // field's database unit that no other view uses, and its own. Each frame
    // has its own lists.
    QStringList UnitChoices(int Row) const;
    bool MeasurementParameter() const { return FMeasurementParameter; }

protected:
    void FillEdits() override;

private:
    TYClass_ParameterViews* Views() const;
    TYClass_FieldDef* Field() const;
    const TYClass_GUnitSystem* Catalogue() const;
    void BuildViews();
    void BuildUnitSystems();
    void DefaultEdited(int Row, int Column);
    void ApplyEditMode();

    const TYClass_GUnitSystem* FCatalogue = nullptr;
    const TYClass_UnitSystems* FUnitSystems = nullptr;
    bool FMeasurementParameter = false;
    bool FHelpMode = false;
    QTableWidget* FViews = nullptr;
    QTableWidget* FSystems = nullptr;
    QToolButton* FAdd = nullptr;
    QToolButton* FDel = nullptr;
};

class TYFRM_FieldDef_FieldUnit : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FieldDef_FieldUnit)
public:
    explicit TYFRM_FieldDef_FieldUnit(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYFRM_ParameterViews* ViewsFrame() const { return FViewsFrame; }
    // The unit picker (tests replace it); the program's by default.
    std::function<QString()> SelectUnit;

protected:
    void FillEdits() override;

private:
    TYClass_FieldDef* Field() const;
    void UnitChanged(const QString& Text);
    void ValidateUnit(const QString& Text, QString& Message, int& Image);

    QLineEdit* FUnit = nullptr;
    QSpinBox* FDecimals = nullptr;
    QSpinBox* FMaxDigits = nullptr;
    TYFRM_ParameterViews* FViewsFrame = nullptr;
    bool FHelpMode = false;
};

// The unit check of the unit boxes: no state for a field that is no
// Double; for a Double a warning 8372 for an unknown unit, 8379 for display
// units it does not convert to, else valid. Shows: whether the display
// units apply.
struct TUnitBoxCheck {
    int Image = -1;
    QString Message;
    bool ShowViews = false;
};
TUnitBoxCheck CheckFieldUnit(const TYClass_FieldDef& Field, const QString& Unit,
                             const TYClass_GUnitSystem* Catalogue);
