// The property frames of a map document's own settings and of its layers:
// the layer's stored settings, the map's settings with the load report, its
// web map, start view and preview image, a query layer's configuration text,
// export system and object methods, and the quick search of a vector layer.
// Each writes a change at once and reports what the map window redraws.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCxTreeList;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TYClass_RUZA_LayerBasic;
class TYClass_RUZA_LayerConfig;
class TYClass_RUZA_LayerExportOptions;
class TYClass_RUZA_Map;
class TYClass_RUZA_MapSettings;
class TYClass_RUZA_MapStartView;
class TYClass_RUZA_MapThumb;
class TYClass_RUZA_ObjectMethod;
class TYClass_RUZA_QuickSearchParams;
class TYClass_RUZA_WebMapSettings;

// A layer's selectability (vector layers only), overview-map use (shape
// files only) and style text. Bound to the layer element or to its settings.
class TYFRM_RUZA_LayerBasic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_LayerBasic)
public:
    explicit TYFRM_RUZA_LayerBasic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_LayerBasic* LayerBasic() const;
    // The layer types whose objects can be selected on the map.
    static bool SelectableLayerType(quint8 LayerType);

    QCheckBox* CB_Selectable;
    QCheckBox* CB_UseForMiniMap;
    QPlainTextEdit* Memo_ConfigString;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_MapSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapSettings)
public:
    explicit TYFRM_RUZA_MapSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // False while the EPSG edit shows a text that is no known code.
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_RUZA_MapSettings* Settings() const;
    TYClass_RUZA_Map* Map() const;
    // The EPSG button: the coordinate-system dialog preset with the viewer's
    // system (else the stored one); OK stores the code.
    void EPSGButtonClick();

    QCheckBox* Cbx_HideYOMOnMapLoad;
    QCheckBox* Cbx_AutoShowPortal;
    TQuarvoLabel* LB_AutoShowPortal;
    QSpinBox* SpinEdit_Decimals;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    QCheckBox* Cbx_UseMapInPortalServer;
    QCheckBox* Cbx_UseLayerCache;
    TQuarvoLabel* LB_Status;
    TQuarvoCxTreeList* TreeList_LoadInfos;
    TQuarvoLabel* LB_TotalTime;

protected:
    void FillEdits() override;

private:
    void FillLoadInfos();
};

class TYFRM_RUZA_WebMapSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_WebMapSettings)
public:
    explicit TYFRM_RUZA_WebMapSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_WebMapSettings* Settings() const;

    TQuarvoGroupBox* Goup_BaseMapType;
    QRadioButton* CB_Streets;
    QRadioButton* CB_Sat;
    QCheckBox* Check_UseCache;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_MapStartView : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapStartView)
public:
    explicit TYFRM_RUZA_MapStartView(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapStartView* StartView() const;
    // The viewer's centre and scale into the edits (and so into the view).
    void TakeFromMapClick();

    QRadioButton* CB_FullScreen;
    QRadioButton* CB_UserDefined;
    TQuarvoGroupBox* Group_Custom;
    QDoubleSpinBox* Spin_X;
    QDoubleSpinBox* Spin_Y;
    QSpinBox* Spin_Scale;
    TQuarvoButton* Btn_TakeFromMap;

protected:
    void FillEdits() override;

private:
    void States();
};

class TYFRM_RUZA_MapThumb : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapThumb)
public:
    explicit TYFRM_RUZA_MapThumb(QWidget* Parent = nullptr);
    TYClass_RUZA_MapThumb* Thumb() const;
    // A new preview of the map's current view.
    void CreateThumbClick();

    TQuarvoLabel* LBThumb;
    TQuarvoImage* ThumbImage;
    TQuarvoButton* BTThumb;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_LayerConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_LayerConfig)
public:
    explicit TYFRM_RUZA_LayerConfig(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_LayerConfig* Config() const;
    // Outside a query layer of a map: message 4887.
    void BuildClick();

    TQuarvoLabel* LB_Config;
    QPlainTextEdit* Memo1;
    TQuarvoButton* Btn_Build;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_LayerExportOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_LayerExportOptions)
public:
    explicit TYFRM_RUZA_LayerExportOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // False while the defined system's edit shows a text that is no known code.
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_RUZA_LayerExportOptions* Options() const;
    void EPSGButtonClick();

    QRadioButton* RB_UseMapSystem;
    QRadioButton* RB_AskUser;
    QRadioButton* RB_UseDefault;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoLabel* LB_EPSGState;

protected:
    void FillEdits() override;

private:
    void States();
};

class TYFRM_RUZA_ObjectMethod : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_ObjectMethod)
public:
    explicit TYFRM_RUZA_ObjectMethod(QWidget* Parent = nullptr);
    TYClass_RUZA_ObjectMethod* Method() const;
    // The methods in the list's order: portal links first.
    static const quint8 Methods[5];

    QComboBox* CB_Method;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_QuickSearchParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_QuickSearchParams)
public:
    explicit TYFRM_RUZA_QuickSearchParams(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_QuickSearchParams* Params() const;

    QCheckBox* Check1;
    QComboBox* CB_SearchField;

protected:
    void FillEdits() override;
};
