// The frames of web-portal links: the link of an element with its kind
// (portal page, page change, web address, report, document, data
// download) and HREF macro, its condition links, the object number of a
// link inside a multi-object frame, the inputs of each kind (layouts,
// object IDs, queries and their parameters, layout-interface settings),
// and how a graphic is delivered to the portal (web configuration, web
// cache, text rendering).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_ObjectFrameLinkFrames.h"

#include <vector>

class QLabel;
class TQuarvoGDIComboBox;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_WebCacheConfig;
class TYClass_YLConditionLink;
class TYClass_YLGraphicWebConfig;
class TYClass_YLLink;
class TYClass_YLPortalLink;
class TYClass_YLQLSetting;
class TYClass_YLTextRenderOptions;

// "Available data fields / Available layouts:" and the like.
QString GrfFieldListTitle(const QString& What);

// One macro edit of a link input: a label above a button edit whose button
// (or, where told, entering it) opens the macro editor on the property; the
// edit's change writes the property.
struct TGrfLinkEditDef {
    const char* Name;
    quint8 PropID;
    QString Label;        // with its colon; empty: none
    bool Trimmed;         // else written as typed
    QString Caption;      // the editor's caption; empty: the object's user class name
    QString FieldsTitle;  // the editor's field-list title, or empty
    bool OpensOnEnter;
    bool RefreshName;  // the tree node shows the value
};

// The base of the frames made of such edits.
class TYFRM_GrfLinkEdits : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_GrfLinkEdits(QWidget* Parent, int Height);
    void EditButtonClick(int Index);
    void EditChange(int Index);

    TGrfEditMacro EditMacro;
    std::vector<TQuarvoButtonEdit*> Edits;

protected:
    // A label and edit at Top; returns the top below them.
    int AddEdit(const TGrfLinkEditDef& Def, int Top);
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    TQuarvoPanel* Panel;

private:
    std::vector<TGrfLinkEditDef> FEditDefs;
};

class TYFRM_YLLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLLink)
public:
    explicit TYFRM_YLLink(QWidget* Parent = nullptr);
    void RBClick();
    void HREFChange();
    void BTCreateClick();
    TYClass_YLLink* Link() const;

    TGrfEditMacro EditMacro;
    // In the order of the link kinds.
    TQuarvoRadioButton* RB[7];
    TQuarvoRadioButton *RBNone, *RBGetPortalPage, *RBGoToPage, *RBGoToURL, *RBGetPortalReport,
        *RBShowDocument, *RBGetPortalData;
    TQuarvoLabel* LBHREF;
    TQuarvoMemo* HREF;
    TQuarvoButton* BTCreate;

protected:
    void FillEdits() override;
};

class TYFRM_YLConditionLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLConditionLink)
public:
    explicit TYFRM_YLConditionLink(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EDNameChange();
    void RBTypeClick();
    void TextMemoEnter();
    void RBCellClick();
    void CBFontColorChange();
    void SetEnabling();
    TYClass_YLConditionLink* ConditionLink() const;

    TGrfEditMacro EditMacro;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoRadioButton *RBNo, *RBConditionRecord, *RBCondResult;
    TQuarvoLabel* LBCondition;
    TQuarvoEdit* TextMemo;
    TQuarvoGroupBox* GBCell;
    TQuarvoRadioButton *RBNum, *RBAlpha, *RBDate, *RBTimeStamp;
    TQuarvoLabel* LBFontColor;
    TQuarvoGDIComboBox* CBFontColor;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_YLConditionLink_NameOnly : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLConditionLink_NameOnly)
public:
    explicit TYFRM_YLConditionLink_NameOnly(QWidget* Parent = nullptr);
    void EDNameChange();
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;

protected:
    void FillEdits() override;
};

class TYFRM_YLPortalLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLPortalLink)
public:
    explicit TYFRM_YLPortalLink(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EDIndexChange();
    TYClass_YLPortalLink* PortalLink() const;
    TGrfObjectNumberGroup Number;

protected:
    void FillEdits() override;
};

class TYFRM_YLGetPortalPage : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGetPortalPage)
public:
    explicit TYFRM_YLGetPortalPage(QWidget* Parent = nullptr);
    void RBOptionClick();
    TQuarvoGroupBox* GBOutput;
    TQuarvoRadioButton *RB_CreateHTMLPage, *RB_CreateImageOnly, *RB_CreatePDF;

protected:
    void FillEdits() override;
};

class TYFRM_YLGetPortalData : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGetPortalData)
public:
    explicit TYFRM_YLGetPortalData(QWidget* Parent = nullptr);
};

class TYFRM_YLGetPortalReport : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGetPortalReport)
public:
    explicit TYFRM_YLGetPortalReport(QWidget* Parent = nullptr);
};

class TYFRM_YLGoToPage : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGoToPage)
public:
    explicit TYFRM_YLGoToPage(QWidget* Parent = nullptr);
    void RBClick();
    void CBImageClick();
    TQuarvoRadioButton *RBFirst, *RBPrev, *RBNext, *RBLast;
    TQuarvoCheckBox* CBImage;

protected:
    void FillEdits() override;
};

class TYFRM_YLGoToURL : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGoToURL)
public:
    explicit TYFRM_YLGoToURL(QWidget* Parent = nullptr);
};

class TYFRM_YLShowDocument : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLShowDocument)
public:
    explicit TYFRM_YLShowDocument(QWidget* Parent = nullptr);
};

class TYFRM_YLObjectID : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLObjectID)
public:
    explicit TYFRM_YLObjectID(QWidget* Parent = nullptr);
};

class TYFRM_YLQuery : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLQuery)
public:
    explicit TYFRM_YLQuery(QWidget* Parent = nullptr);
    void ExtParamsChange();
    TQuarvoLabel* LBExtParams;
    TQuarvoMemo* ExtParams;

protected:
    void FillEdits() override;
};

class TYFRM_YLQueryParam : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLQueryParam)
public:
    explicit TYFRM_YLQueryParam(QWidget* Parent = nullptr);
};

class TYFRM_YLQLSettingParam : public TYFRM_GrfLinkEdits {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLQLSettingParam)
public:
    explicit TYFRM_YLQLSettingParam(QWidget* Parent = nullptr);
};

class TYFRM_YLQLSetting : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLQLSetting)
public:
    explicit TYFRM_YLQLSetting(QWidget* Parent = nullptr);
    void EDQVCChange();
    void EDQVCButtonClick();
    TYClass_YLQLSetting* Setting() const;
    TGrfChooseTable ChooseInterface;
    QLabel* Leg1;
    TQuarvoButtonEdit* EDQVC;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_YLGraphicWebConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGraphicWebConfig)
public:
    explicit TYFRM_YLGraphicWebConfig(QWidget* Parent = nullptr);
    void EDResolutionChange();
    void EDRefreshChange();
    void BKColorBoxChange();
    void Edit_TemplateChange();
    void Edit_TemplateButtonClick();
    void Check_UseWebCacheClick();
    TYClass_YLGraphicWebConfig* WebConfig() const;

    TGrfEditMacro EditMacro;
    TQuarvoSpinEdit *EDResolution, *EDRefresh;
    TQuarvoGDIComboBox* BKColorBox;
    TQuarvoButtonEdit* Edit_Template;
    TQuarvoCheckBox* Check_UseWebCache;

protected:
    void FillEdits() override;
};

class TYFRM_WebCacheConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WebCacheConfig)
public:
    explicit TYFRM_WebCacheConfig(QWidget* Parent = nullptr);
    void Edit_ExpirationTimeChange();
    void Check_RenewExpirationClick();
    TYClass_WebCacheConfig* CacheConfig() const;

    TQuarvoLabel *LBExpiration, *LBRenew;
    TQuarvoSpinEdit* Edit_ExpirationTime;
    TQuarvoCheckBox* Check_RenewExpiration;

protected:
    void FillEdits() override;

private:
    void ShowSentence();
};

class TYFRM_YLTextRenderOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLTextRenderOptions)
public:
    explicit TYFRM_YLTextRenderOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    TYClass_YLTextRenderOptions* Options() const;
    TQuarvoLabel* LBOutput;
    TQuarvoRadioButton *RBImage, *RBHTML;

protected:
    void FillEdits() override;
};

// The portal configuration of a graphic: its check command is not yet
// defined, so the frame shows no button for it.
class TYFRM_YLGraphicPortalConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLGraphicPortalConfig)
public:
    explicit TYFRM_YLGraphicPortalConfig(QWidget* Parent = nullptr);
    TQuarvoButton* BTCheckPortal;
};
