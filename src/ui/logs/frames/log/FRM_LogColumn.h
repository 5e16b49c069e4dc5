// The property frames of a borehole log's main column: how it is drawn
// (graphic or table, the table's face, the main-layer, line and filter
// switches), the layer column's standard and width, and the kind and
// geothermal options of the layer query shown instead of the data.
#pragma once

class QComboBox;

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_LogFilters;
class TYClass_LogGraphic;
class TYClass_LogLayerQuery;
class TYClass_LogLayerQueryGeothermic;
class TYClass_LogLayerQueryOperation;
class TSVQ_LayerQueries;
class TYClass_LogLayers;
class TYClass_LogLines;
class TYClass_LogTable;
class TYClass_MainLayers;
class TYFRM_BasicLineHorz;

class TYFRM_LogDrawType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogDrawType)
public:
    explicit TYFRM_LogDrawType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    TQuarvoRadioButton *RBGraphic, *RBTable;

protected:
    void FillEdits() override;

private:
    TYClass_LogGraphic* Graphic() const;
};

class TYFRM_LogTableType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogTableType)
public:
    explicit TYFRM_LogTableType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    QLabel* LB1;
    TQuarvoRadioButton *RBTable, *RBRectangle, *RBRoundRectangle, *RBCircle;

protected:
    void FillEdits() override;

private:
    TYClass_LogTable* Table() const;
};

class TYFRM_LogMainLayers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogMainLayers)
public:
    explicit TYFRM_LogMainLayers(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawMainLayersClick();
    void CBDrawColorsClick();
    void CBTransparentClick();
    void EdWidthChange();
    TQuarvoCheckBox *CBDrawMainLayers, *CBDrawColors, *CBTransparent;
    TQuarvoSpinEdit* EdWidth;

protected:
    void FillEdits() override;

private:
    TYClass_MainLayers* Layers() const;
};

class TYFRM_LogLines : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLines)
public:
    explicit TYFRM_LogLines(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void CBDrawLinesClick();
    TQuarvoCheckBox* CBDrawLines;
    TYFRM_BasicLineHorz* CenterFrame = nullptr;  // owned through the frame
    TYFRM_BasicLineHorz* BottomFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_LogLines* Lines() const;
};

class TYFRM_LogFilters : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogFilters)
public:
    explicit TYFRM_LogFilters(QWidget* Parent = nullptr);
    void CBDrawFiltersClick();
    TQuarvoCheckBox* CBDrawFilters;

protected:
    void FillEdits() override;

private:
    TYClass_LogFilters* Filters() const;
};

// Loads the sign and symbol libraries of a translation type; raises when
// one cannot be loaded. The frames hold one so that tests can make it fail.
using TLogLoadStandardLibraries = std::function<void(quint8 TranslationType)>;
TLogLoadStandardLibraries LogStandardLibraryLoader();

// The standard in use when the stored one is automatic (0): "current:" and
// the list's entry of the shown object's standard; empty otherwise.
QString LogStandardInUseText(const QComboBox& Standards, quint8 StoredTRC, quint8 ObjectTRC);

class TYFRM_LogLayers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLayers)
public:
    explicit TYFRM_LogLayers(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawLayersClick();
    void CBL_TRCChange();
    void EdWidthChange();
    void RBWidthClick();

    TQuarvoCheckBox* CBDrawLayers;
    TQuarvoCBDropDown* CBL_TRC;
    QLabel *LBSelNorm, *LBWidth;
    TQuarvoRadioButton *RBAutoWidth, *RBUserWidth;
    TQuarvoSpinEdit* EdWidth;
    TLogLoadStandardLibraries LoadLibraries;

protected:
    void FillEdits() override;

private:
    TYClass_LogLayers* Layers() const;
    // The translation type of the object the log shows; 0 when none is known.
    quint8 ShownObjectTRC() const;
    void RefreshStandardLabel();
    void ApplyWidthRule();
    void RefreshWidth();
};

class TYFRM_LogLayerQuery : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLayerQuery)
public:
    explicit TYFRM_LogLayerQuery(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    TQuarvoRadioButton *RBFile, *RBQuery;

protected:
    void FillEdits() override;

private:
    TYClass_LogLayerQuery* Query() const;
};

class TYFRM_LogLayerQueryOperation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLayerQueryOperation)
public:
    explicit TYFRM_LogLayerQueryOperation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBFilesChange();
    void RBKindClick();
    void CBOpsChange();

    TQuarvoCBDropDown *CBFiles, *CBOps;
    TQuarvoRadioButton *RBClass, *RBGen, *RBProf, *RBGeothermic;
    // The layer queries offered; the program's cache unless replaced (tests).
    std::function<TSVQ_LayerQueries*()> Queries;

protected:
    void FillEdits() override;

private:
    TYClass_LogLayerQueryOperation* Operation() const;
    void FillOperations();
    void OperationChosen();
};

class TYFRM_LogLayerQueryGeothermic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogLayerQueryGeothermic)
public:
    explicit TYFRM_LogLayerQueryGeothermic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBDisplayClick();
    void EDIChange();
    void EDIEnter();
    void EDMaxDepthChange();
    void RBTextClick();

    TQuarvoRadioButton *RB_Layers, *RB_Intervalls, *RB_Single, *RBSpec, *RBSum;
    QLabel *LBI, *LBT;
    TQuarvoButtonEdit* EDI;
    TQuarvoSpinEdit* EDMaxDepth;
    // The intervals' input dialog (title, text in and out); true on OK.
    std::function<bool(const QString& Caption, QString& Text)> AskIntervals;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_LogLayerQueryGeothermic* Options() const;
    void Enabling();
    bool FAsking = false;
};
