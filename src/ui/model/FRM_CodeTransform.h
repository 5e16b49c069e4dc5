// The frames of the code transformers the object conversions use: a
// dictionary-code transformer of a further table (its name and tables), one
// of its transform dictionaries (fields, options, default and remark, with
// the import and export of its code pairs as ";" lines) and one code pair;
// and a transform dictionary of the layer-description transformer with its
// "§" list and one of its items.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TYClass_DictCodeTransformDictionary;
class TYClass_DictCodeTransformItem;
class TYClass_DictCodeTransformer;
class TYClass_SvzCodeTransformDictionary;
class TYClass_SvzCodeTransformItem;

// The change code the item frames report for each change.
constexpr quint16 kCodeTransformItemChange = 202;

class TYFRM_DictCodeTransformer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictCodeTransformer)
public:
    explicit TYFRM_DictCodeTransformer(QWidget* Parent = nullptr);
    TYClass_DictCodeTransformer* Transformer() const;

    QLineEdit* Edit_Name = nullptr;
    QLineEdit* Edit_DstTabName = nullptr;
    QLineEdit* Edit_SrcTabName = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_DictCodeTransformDictionary : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictCodeTransformDictionary)
public:
    explicit TYFRM_DictCodeTransformDictionary(QWidget* Parent = nullptr);
    TYClass_DictCodeTransformDictionary* Dictionary() const;

    // The items as ";" lines (input, output, alternative field, "1"/"0").
    void ExportToFile(const QString& FileName) const;
    // The file's lines replace the items; a line of fewer than two fields
    // raises 1618 with the line and its number and nothing changes (nor
    // when the file cannot be read). An empty file empties the list.
    void ImportFromFile(const QString& FileName);
    // The buttons: the file dialogs, and before an import question 9298.
    void ExportClick();
    void ImportClick();

    QLabel* LB_TableNameInput = nullptr;
    QLineEdit* Edit_FieldNameInput = nullptr;
    QLineEdit* Edit_FieldNameOutput = nullptr;
    QLineEdit* Edit_TableNameInput = nullptr;
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QLineEdit* Edit_DefaultValue = nullptr;
    QLineEdit* Edit_LinkedAction = nullptr;
    QPlainTextEdit* Mem_Bemerkung = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_DictCodeTransformItem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictCodeTransformItem)
public:
    explicit TYFRM_DictCodeTransformItem(QWidget* Parent = nullptr);
    TYClass_DictCodeTransformItem* Item() const;

    QLineEdit* Edit_InputCode = nullptr;
    QLineEdit* Edit_OutputCode = nullptr;
    QLineEdit* Edit_Alternativ = nullptr;
    QCheckBox* CB1 = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SvzCodeTransformDictionary : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SvzCodeTransformDictionary)
public:
    explicit TYFRM_SvzCodeTransformDictionary(QWidget* Parent = nullptr);
    TYClass_SvzCodeTransformDictionary* Dictionary() const;

    // The items as "§" lines in collection order.
    void ExportToFile(const QString& FileName) const;
    // The file's lines sorted, exact duplicates dropped, handed on in
    // descending order; they replace the items (read first, so that a file
    // that cannot be read leaves them).
    void ImportFromFile(const QString& FileName);
    void ExportClick();
    void ImportClick();

    QLineEdit* Edit_FieldNameInput = nullptr;
    QLineEdit* Edit_FieldNameOutput = nullptr;
    QLineEdit* Edit_DictionaryName = nullptr;
    QPlainTextEdit* Mem_Bemerkung = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SvzCodeTransformItem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SvzCodeTransformItem)
public:
    explicit TYFRM_SvzCodeTransformItem(QWidget* Parent = nullptr);
    TYClass_SvzCodeTransformItem* Item() const;

    QLineEdit* Edit_InputCode = nullptr;
    QLineEdit* Edit_OutputCode = nullptr;
    QPlainTextEdit* Mem_Bemerkung = nullptr;

protected:
    void FillEdits() override;
};

// The lines of a "§" import as the frame hands them on: sorted, exact
// duplicates dropped, in descending order.
QStringList SvzImportOrder(const QStringList& Lines);

std::span<const TQuarvoFrameClass* const> CodeTransformFrameClasses();
