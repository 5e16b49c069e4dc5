// The frames of a picture element's picture: its data source (a fixed
// picture's file or layout-list image, a variable picture's source with its
// macro, query and standard), how it is drawn, and its bar-code options.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <functional>

class QLabel;
class TQuarvoGDIComboBox;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TYClass_Picture;
class TYClass_PictureBarCodeOptions;
class TYClass_PictureDataSource;
class TYClass_PictureDrawOptions;

// The bar-code types in list order (index = stored symbology).
QStringList GrfBarCodeTypeNames();
// The open-file filter of pictures: the description, "|" and the patterns.
QString GrfPictureOpenFilter();

// A fixed picture's data source: a file or a layout-list image.
class TYFRM_PictureDataSource : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureDataSource)
public:
    explicit TYFRM_PictureDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RBClick();
    void BtLoadClick();
    void BtDeleteClick();
    void BTSaveClick();
    void CBLLImagesChange();
    void SetEnabling();
    TYClass_PictureDataSource* Source() const;

    // The file dialogs (filter, registry key name, file in and out); true on
    // OK. Replaced in tests.
    std::function<bool(const QString& Filter, const QString& Key, QString& FileName)> ChooseOpenFile;
    std::function<bool(const QString& Filter, const QString& Key, QString& FileName)> ChooseSaveFile;

    TQuarvoRadioButton *RBFile, *RBLayoutList;
    TQuarvoComboBox* CBLLImages;
    TQuarvoLabel* LBLLHint;
    TQuarvoButton *BtLoad, *BtDelete, *BTSave;

protected:
    void FillEdits() override;

private:
    bool Removable() const;
    bool FInRBClick = false;
};

// A variable picture's data source (frame key TYFrame_VarPictureDataSource).
class TYFRM_VarPicture : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_VarPicture)
public:
    explicit TYFRM_VarPicture(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RBSourceClick();
    void EDQueryChange();
    void EDQueryButtonClick();
    void EDMacroEnter();
    void CBL_TRCChange();
    void BTADCClick();
    void CBPrintIconClick();
    void CBRepeatClick();
    void SetEnabling();
    TYClass_PictureDataSource* Source() const;

    TGrfEditMacro EditMacro;
    TGrfChooseTable ChooseQuery;
    // The document-archive picture dialog (the data source, with the link
    // choice shown); true on OK. Replaced in tests; without one the button
    // is disabled.
    std::function<bool(TYClass_PictureDataSource* Source)> SearchDocument;

    TQuarvoRadioButton *RBFile, *RBLayoutList, *RBADC, *RBClass, *RBBarCode;
    TQuarvoLabel *LBDS, *LBMacro, *LBNorm;
    QLabel* Leg1;
    TQuarvoButtonEdit *EDQuery, *EDMacro;
    TQuarvoCBDropDown* CBL_TRC;
    TQuarvoButton* BTADC;
    TQuarvoCheckBox *CBPrintIcon, *CBRepeat;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The element's nodes again, so that the stacked frames follow the
    // source; after the pending messages, then this object's node selected.
    void RebuildElementNode();
};

class TYFRM_PictureDrawOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureDrawOptions)
public:
    explicit TYFRM_PictureDrawOptions(QWidget* Parent = nullptr);
    void RBClick();
    void ColorBoxChange();
    void CBKeepClick();
    void BTPageClick();
    TYClass_PictureDrawOptions* Options() const;

    TQuarvoGroupBox* GBBitmap;
    TQuarvoRadioButton *RBOpaque, *RBTransp, *RBTC;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoCheckBox* CBKeep;
    TQuarvoButton *BTPage, *BTPortal;

protected:
    void FillEdits() override;
};

class TYFRM_PictureBarCodeOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureBarCodeOptions)
public:
    explicit TYFRM_PictureBarCodeOptions(QWidget* Parent = nullptr);
    void DRTypeChange();
    void CBShowTextClick();
    void RBRotationClick();
    void ColorBoxChange();
    TYClass_PictureBarCodeOptions* Options() const;

    TQuarvoLabel* LBType;
    TQuarvoCBDropDown* DRType;
    TQuarvoCheckBox* CBShowText;
    TQuarvoGroupBox* GBRotation;
    TQuarvoRadioButton *RB0, *RBP90, *RBM90, *RB180;
    TQuarvoLabel* LBColor;
    TQuarvoGDIComboBox* ColorBox;

protected:
    void FillEdits() override;
};
