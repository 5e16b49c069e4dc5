// The property frames of the user's map behaviour: the scale bar and
// drawing switches, the selection's target and colour, the search marker,
// the folder and grid of the per-object maps, the quick search's reaction
// and the unit system of distances.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

// Forward declarations suffice because the classes below hold only pointers. Code that calls into
// a control must include that control's own header.
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;
class TQuarvoButtonEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TYClass_RUZA_Behavior;
class TYClass_RUZA_BehaviorOvrelSubMap;
class TYClass_RUZA_BehaviorQuickSearch;
class TYClass_RUZA_BehaviorScaleOptions;
class TYClass_RUZA_BehaviorSearchMarker;
class TYClass_RUZA_BehaviorSelection;

// The control pointers have no initial value here, nor in the frames below; the constructors
// assign them.
class TYFRM_RUZA_Behavior : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Behavior)
public:
    explicit TYFRM_RUZA_Behavior(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // Returns the bound object cast to its settings type. It may be null, so test the result at
    // each use; the same holds for the accessors of the other frames.
    TYClass_RUZA_Behavior* Behavior() const;

    QCheckBox* CB_ShowScalebar;
    QCheckBox* CB_AntiAlias;
    QCheckBox* CB_FlashOnYOMHit;

protected:
    // Reads from the settings into the controls and changes nothing when no object is bound.
    void FillEdits() override;
};

class TYFRM_RUZA_BehaviorSelection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_BehaviorSelection)
public:
    explicit TYFRM_RUZA_BehaviorSelection(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_BehaviorSelection* Selection() const;

    // Assigned through an output argument while the combo box beside it is created.
    TQuarvoLabel* LB_SelectIn;
    // Its entries must keep the order that the settings class uses for its target mode index.
    QComboBox* CB_SelectableLayers;
    TQuarvoGDIComboBox* ColorBox;
    QCheckBox* Check_SelectionOutlineOnly;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_BehaviorSearchMarker : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_BehaviorSearchMarker)
public:
    explicit TYFRM_RUZA_BehaviorSearchMarker(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_BehaviorSearchMarker* Marker() const;

    TQuarvoGDIComboBox* ColorBox;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_BehaviorOvrelSubMap : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_BehaviorOvrelSubMap)
public:
    explicit TYFRM_RUZA_BehaviorOvrelSubMap(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_BehaviorOvrelSubMap* SubMap() const;
    // The field list of the named shape file; empty and disabled when the
    // file is missing or does not open.
    void FillMappingFields();

    TQuarvoButtonEdit* BtnEdit_SourceFolder;
    TQuarvoButtonEdit* BtnEdit_MappingFile;
    // Enabled only while the mapping file is open to a field list; an entry that matches the
    // stored field is selected.
    QComboBox* CB_MappingField;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_BehaviorQuickSearch : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_BehaviorQuickSearch)
public:
    explicit TYFRM_RUZA_BehaviorQuickSearch(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_BehaviorQuickSearch* QuickSearch() const;

    QCheckBox* CB_UseFlash;
    QCheckBox* CB_UseSelect;
    QCheckBox* CB_UseZoom;
    // Holds 0 to 255, so that the value fits the quint8 it is stored as. It is enabled only while
    // CB_UseZoom is checked.
    QSpinBox* Spin_ZoomLevel;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_BehaviorScaleOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_BehaviorScaleOptions)
public:
    explicit TYFRM_RUZA_BehaviorScaleOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_BehaviorScaleOptions* ScaleOptions() const;

    TQuarvoLabel* LB_UnitSystem;
    // These three buttons exclude one another, and each stands for one scale unit option.
    QRadioButton* RB_UseMapSystem;
    QRadioButton* RB_UseMetric;
    QRadioButton* RB_UseImperial;

protected:
    void FillEdits() override;
};
