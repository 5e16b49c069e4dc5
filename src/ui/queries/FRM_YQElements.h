// The frames of the parts of a sub-query as the property tree shows them:
// one condition, a display field, a sort field, a result field, a table, the
// template's options, join text and destination fields, and the alternative
// SQL command. Every change goes straight into the object and reports 306
// unless a frame says otherwise.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TQuarvoValueListEditor;

class TYFRM_YQAnd : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQAnd)
public:
    explicit TYFRM_YQAnd(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The parameter controls only for a condition with ":?", the width only
    // with the interval; stored values stay as they are.
    void SetControlStatus();

    QLineEdit* EDFieldName = nullptr;
    QLineEdit* EDCondition = nullptr;
    QGroupBox* GBParam = nullptr;
    QCheckBox* CBParamRequired = nullptr;
    QLabel* LBDefault = nullptr;
    QLineEdit* EDDefaultValue = nullptr;
    QLabel* LBFormat = nullptr;
    QCheckBox* CBDistance = nullptr;
    QDoubleSpinBox* EDDistance = nullptr;
    // The validation images: a field name that is not a qualified field, a
    // condition the where clause's grammar does not read.
    QAction* FieldInvalid = nullptr;
    QAction* ConditionInvalid = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQVisual : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQVisual)
public:
    explicit TYFRM_YQVisual(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    QLineEdit* EDFieldName = nullptr;
    QLineEdit* EDExtendText = nullptr;
    QRadioButton* RBAsc = nullptr;
    QRadioButton* RBDesc = nullptr;
    QRadioButton* RBUn = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQOrder : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQOrder)
public:
    explicit TYFRM_YQOrder(QWidget* Parent = nullptr);
    QLineEdit* EDFieldName = nullptr;
    QRadioButton* RBAsc = nullptr;
    QRadioButton* RBDesc = nullptr;
    QCheckBox* CBGOM = nullptr;
    QCheckBox* CBDB = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQResultField : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQResultField)
public:
    explicit TYFRM_YQResultField(QWidget* Parent = nullptr);
    QLineEdit* EDFieldName = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQTable : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQTable)
public:
    explicit TYFRM_YQTable(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    // Shown while the name is no table name of identifier parts.
    QAction* NameInvalid = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQTemplateDef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQTemplateDef)
public:
    explicit TYFRM_YQTemplateDef(QWidget* Parent = nullptr);
    QCheckBox* CBDistinct = nullptr;
    QCheckBox* CBIgnoreSQLE = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQTemplateJoin : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQTemplateJoin)
public:
    explicit TYFRM_YQTemplateJoin(QWidget* Parent = nullptr);
    QPlainTextEdit* EDFrom = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQUserSQL : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQUserSQL)
public:
    explicit TYFRM_YQUserSQL(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    QPlainTextEdit* EDSQL = nullptr;

protected:
    void FillEdits() override;
};

// The eight destination fields of a template in a name/value list.
class TYFRM_YQTemplateDestFields : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQTemplateDestFields)
public:
    explicit TYFRM_YQTemplateDestFields(QWidget* Parent = nullptr);
    TQuarvoValueListEditor* Editor = nullptr;
    // The row keys in their order.
    static const QStringList& RowKeys();
    // The data row refused by the last change (-1 for none).
    int InvalidRow = -1;

protected:
    void FillEdits() override;

private:
    void StoreAll();
};

// Three field names (PRJ_ID, LOCID, INVID), each stored trimmed: the base of
// the destination fields of graphic frame queries and of the where fields.
class TYFRM_YQThreeFields : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_YQThreeFields(QWidget* Parent = nullptr);
    QLineEdit* EDPRJID = nullptr;
    QLineEdit* EDLOCID = nullptr;
    QLineEdit* EDINVID = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_GISQueryTemplateDestFields : public TYFRM_YQThreeFields {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GISQueryTemplateDestFields)
public:
    using TYFRM_YQThreeFields::TYFRM_YQThreeFields;
};

class TYFRM_YQTemplateWhereFields : public TYFRM_YQThreeFields {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQTemplateWhereFields)
public:
    using TYFRM_YQThreeFields::TYFRM_YQThreeFields;
};

// A destination field as the template's statement takes it: empty, a name
// of identifier parts, or an expression whose literals and brackets are
// closed and that holds no ";", "--", "/*" or "#" outside its literals.
bool DestinationFieldIsValid(const QString& Text);

// The frames of the query editors, handed to the frame registry.
std::span<const TQuarvoFrameClass* const> QueryEditorFrameClasses();
