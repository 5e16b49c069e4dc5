// The frames of selectors and pre-selections: a selector's name, data object
// and condition; inside a graphic element also its parameter's default, the
// quick setting and the dictionary of a text parameter; a pre-selection's
// hint, and the name of a query's pre-selection. The choosers and editors
// they open are members, so that tests can script them.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TQuarvoButtonEdit;
class TYClass_Selector;

class TYFRM_Selector : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Selector)
public:
    explicit TYFRM_Selector(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The table chooser for the data object (ShowSelectTableDialog when
    // unassigned); true and the chosen descriptor on OK.
    std::function<bool(QString& Descriptor, const QString& ListLabel, const QString& Caption)> ChooseObject;
    // The macro editor of the condition (EditMacroTextDlg when unassigned).
    std::function<bool(TYClass_Selector& Selector, const QString& Caption, QString& Macro)> EditCondition;
    // The button of the data object and entering the condition.
    bool ChooseDataObject();
    bool EditConditionText();

    QLabel* LBSelObject = nullptr;
    QLineEdit* EDName = nullptr;
    TQuarvoButtonEdit* EDObject = nullptr;
    QLabel* Leg1 = nullptr;
    QLabel* LBExpression = nullptr;
    QPlainTextEdit* TextMemo = nullptr;

protected:
    TYClass_Selector* Selector() const;
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // What the condition's change reports, and what else follows it.
    virtual quint16 ConditionChangeCode() const { return 203; }
    virtual void ConditionChanged() {}
    QString FObjectLabel, FChooserCaption, FChooserListLabel;
    QFormLayout* FForm = nullptr;  // on the frame panel
};

class TYFRM_GraphicSelector : public TYFRM_Selector {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicSelector)
public:
    explicit TYFRM_GraphicSelector(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The parameter input at a point (the installed EditSelectorParam when
    // unassigned; without one the default stays read-only).
    std::function<bool(TYClass_Selector& Selector, const QString& Caption, QPoint At)> EditParam;
    // The dictionary choice (SelectDescriptorDlg over the registered
    // dictionaries when unassigned): true and the descriptor on OK.
    std::function<bool(QString& Descriptor)> ChooseDictionary;
    bool EditDefault();
    void SetControlStatus();

    QLineEdit* EDDefault = nullptr;
    QCheckBox* CBAllowQV = nullptr;
    QCheckBox* CBUseDict = nullptr;
    QLabel* LBDict = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    quint16 ConditionChangeCode() const override { return 204; }
    void ConditionChanged() override { SetControlStatus(); }

private:
    void ShowDictionaryName();
    void UseDictionaryToggled(bool On);
};

class TYFRM_PreSelection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PreSelection)
public:
    explicit TYFRM_PreSelection(QWidget* Parent = nullptr);
    QLabel* LBHint = nullptr;
};

class TYFRM_NamedPreSelection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_NamedPreSelection)
public:
    explicit TYFRM_NamedPreSelection(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;

protected:
    void FillEdits() override;
};

class QRadioButton;
class TYClass_TableSelection;
class TYClass_YLConditionLink;

// A report's or chart's table selection: its name, condition, the parameter's
// default (through the selection's run-time selector) and the quick setting.
class TYFRM_TableSelection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TableSelection)
public:
    explicit TYFRM_TableSelection(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    std::function<bool(TYClass_TableSelection& Selection, const QString& Caption, QString& Macro)>
        EditCondition;
    std::function<bool(TYClass_Selector& Selector, const QString& Caption, QPoint At)> EditParam;
    bool EditConditionText();
    bool EditDefault();
    void SetControlStatus();

    QLineEdit* EDName = nullptr;
    QPlainTextEdit* TextMemo = nullptr;
    QLineEdit* EDDefault = nullptr;
    QCheckBox* CBAllowQV = nullptr;

protected:
    TYClass_TableSelection* Selection() const;
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// A condition link of a map layout: its name, without or with a data-set
// condition, and that condition.
class TYFRM_YLConditionLink_Simple : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YLConditionLink_Simple)
public:
    explicit TYFRM_YLConditionLink_Simple(QWidget* Parent = nullptr);
    std::function<bool(TYClass_YLConditionLink& Link, const QString& Caption, QString& Macro)> EditCondition;
    bool EditConditionText();
    void SetControlStatus();

    QLineEdit* EDName = nullptr;
    QRadioButton* RBNo = nullptr;
    QRadioButton* RBConditionRecord = nullptr;
    QPlainTextEdit* TextMemo = nullptr;

protected:
    TYClass_YLConditionLink* Link() const;
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The text between the first "[" and the following "]", or the whole text
// without brackets.
QString SelectorObjectFromEntry(const QString& Entry);
// Whether the selector's data object is shown: not for a selector of a
// report data source without a measurement report description.
bool SelectorShowsDataObject(const TYClass_Selector& Selector);
