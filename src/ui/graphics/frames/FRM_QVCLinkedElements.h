// The quick settings linked to one element of the layout: the axis range
// of a data sequence and the text of a text element. The link drop-down
// offers the elements on visible layers that handle the setting; each
// frame keeps that list of references while it lives.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QPlainTextEdit;
class QTextEdit;
class TQuarvoComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TYClass_Graphic;
class TYClass_QVC_ElementReference;
class TYClass_QVC_ElementReferences;

class TYFRM_QVC_LinkedElementBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_QVC_LinkedElementBase(quint64 ElementTypes, int Height, QWidget* Parent);
    ~TYFRM_QVC_LinkedElementBase() override;

    // Collects the references of the elements that handle the class (the
    // owning graphic's QView_GetQVClassHandlerReferences by default; tests
    // replace it).
    std::function<void(TY_Quarvo& Config, TYClass_QVC_ElementReferences& References)> CollectReferences;
    TYClass_QVC_ElementReferences* References() const { return FReferences.get(); }

    TQuarvoLabel* LBLink;
    TQuarvoComboBox* CBLink;

protected:
    void FillEdits() override;
    // The name of the linked element (ident 1 of both classes) and the
    // class's own reference.
    QString ElementName() const;
    virtual TYClass_QVC_ElementReference* OwnReference() const = 0;
    // After the link is filled and chosen: show the values and the enabling.
    virtual void AfterFill() = 0;
    virtual void ShowValues() = 0;
    virtual void SetStatus() = 0;
    void LinkChanged();
    TYClass_Graphic* Graphic() const;
    TQuarvoPanel* FPanel;

private:
    quint64 FElementTypes;
    QuarvoPtr<TYClass_QVC_ElementReferences> FReferences;
};

class TYFRM_QVC_DataSeqRangeSelElement : public TYFRM_QVC_LinkedElementBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_DataSeqRangeSelElement)
public:
    explicit TYFRM_QVC_DataSeqRangeSelElement(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The range dialog for from (false) or to (true).
    void RangeEnter(bool FocusTo);

    // EditRangeDlg by default; tests replace it.
    std::function<bool(double& From, double& To, bool FocusTo, QPoint At)> EditRange;

    TQuarvoLabel *LBFrom, *LBTo;
    TQuarvoSpinEdit *SEFrom, *SETo;

protected:
    TYClass_QVC_ElementReference* OwnReference() const override;
    void AfterFill() override;
    void ShowValues() override;
    void SetStatus() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_QVC_TextSelElement : public TYFRM_QVC_LinkedElementBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_TextSelElement)
public:
    explicit TYFRM_QVC_TextSelElement(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QPlainTextEdit* METext;
    QTextEdit* cxRichEdit;

protected:
    TYClass_QVC_ElementReference* OwnReference() const override;
    void AfterFill() override;
    void ShowValues() override;
    void SetStatus() override;

private:
    void TextChanged();
};
