// The property frames of the publications: the publication itself (name,
// 48 x 48 symbol, hint) and where it is offered; the SQL step, the
// close-database step, a statement and a parameter with its entries; and
// the run-time frames the publication window shows (the method list's
// prompt, a configured publication's hint with its parameter inputs, one
// input per parameter). Every change goes straight into the bound object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class IQuarvoDictionary;
class TDictionaryQueryHelper;
class TQuarvoButtonEdit;
class TYClass_LocalizeStrings;
class TYClass_SQLParamsDef;

// The translations editor of a text's languages (the program's dialog;
// tests answer for it): true after OK.
using TQuarvoEditTranslations =
    std::function<bool(const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint Position)>;

class TYFRM_PublicationMethods : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethods)
public:
    explicit TYFRM_PublicationMethods(QWidget* Parent = nullptr);
    QLabel* PNHint = nullptr;

protected:
    void FillEdits() override;
};

// The inputs of one parameter set, one value frame per parameter; bound to
// the set or to an SQL step (whose set it shows).
class TYFRM_SQLParamsDefValues : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SQLParamsDefValues)
public:
    explicit TYFRM_SQLParamsDefValues(QWidget* Parent = nullptr);
    QGroupBox* GroupBox = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_SQLParamsDef* ParamsDef() const;
    QVBoxLayout* FBox = nullptr;
};

// One parameter's prompt and exactly one input: a date edit for dates, a
// drop-down for possible entries or a choice dictionary, an edit with the
// code search for the other dictionaries, else a plain edit.
class TYFRM_SQLParamValue : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SQLParamValue)
public:
    explicit TYFRM_SQLParamValue(QWidget* Parent = nullptr);
    // The dictionary button: the code search for the field's dictionary
    // with the edit's text and selection; the chosen code is written back.
    void ED_DictEditButtonClick();

    QLabel* LBHint = nullptr;
    QLineEdit* ED_TextEdit = nullptr;
    QDateTimeEdit* ED_DateEdit = nullptr;
    QComboBox* ED_DropDown = nullptr;
    TQuarvoButtonEdit* ED_DictEdit = nullptr;
    // The code search (the program's dialog unless replaced; tests answer).
    std::function<bool(IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query)> QueryDictionaryCode;

protected:
    void FillEdits() override;

private:
    // The drop-down lists the field's dictionary long texts (stored through
    // the field's translation), not the parameter's possible entries.
    bool FDropDownOfDictionary = false;
};

// A configured publication at run time: its hint above the parameter
// inputs; connects the run to the progress window and reports its end.
class TYFRM_PublicationMethodUserConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodUserConfig)
public:
    explicit TYFRM_PublicationMethodUserConfig(QWidget* Parent = nullptr);
    QLabel* PNHint = nullptr;

protected:
    void FillEdits() override;

private:
    QVBoxLayout* FLayout = nullptr;
    QList<TY3PropertyFrame*> FSubFrames;
};

class TYFRM_Publication : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Publication)
public:
    explicit TYFRM_Publication(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QLabel* MethodImage = nullptr;
    QPushButton* BTLoadSymbol = nullptr;
    QPushButton* BTRemSymbol = nullptr;
    QPlainTextEdit* MemoHint = nullptr;
    // Replaces the symbol by the PNG when it is 48 x 48 (else message 2271
    // and nothing changes); the load button's file goes here.
    bool LoadSymbol(const QString& FileName);

protected:
    void FillEdits() override;

private:
    void ShowSymbol();
};

class TYFRM_PublicationConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationConfig)
public:
    explicit TYFRM_PublicationConfig(QWidget* Parent = nullptr);
    QCheckBox* CBDatabase = nullptr;
    QCheckBox* CBProject = nullptr;
    QCheckBox* CBObjectQuery = nullptr;
    QCheckBox* CBObject = nullptr;
    QCheckBox* CBMespointQuery = nullptr;
    QCheckBox* CBMesPoint = nullptr;
    QPlainTextEdit* MemoConditions = nullptr;

protected:
    void FillEdits() override;

private:
    QList<QPair<QCheckBox*, quint16>> FBoxes;
};

class TYFRM_PublicationElementSQLExecute : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementSQLExecute)
public:
    explicit TYFRM_PublicationElementSQLExecute(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    QCheckBox* CBActive = nullptr;
    QCheckBox* CBIgnoreSQLE = nullptr;
    QCheckBox* CBChilds = nullptr;
    QCheckBox* CBSelectData = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_PublicationElementCloseDatabase : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementCloseDatabase)
public:
    explicit TYFRM_PublicationElementCloseDatabase(QWidget* Parent = nullptr);
    QLabel* PNHint = nullptr;
};

class TYFRM_SQLCommand : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SQLCommand)
public:
    explicit TYFRM_SQLCommand(QWidget* Parent = nullptr);
    QComboBox* CBProvider = nullptr;
    QPlainTextEdit* MemoSQL = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SQLParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SQLParam)
public:
    explicit TYFRM_SQLParam(QWidget* Parent = nullptr);
    QComboBox* CBNamePrefix = nullptr;
    QLineEdit* EDName = nullptr;
    QLineEdit* EDField = nullptr;
    TQuarvoButtonEdit* EDHint = nullptr;  // its button: the hint's translations
    QLineEdit* EDDefault = nullptr;
    TQuarvoEditTranslations EditTranslations;

protected:
    void FillEdits() override;
};

class TYFRM_SQLParamEnumerationValue : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SQLParamEnumerationValue)
public:
    explicit TYFRM_SQLParamEnumerationValue(QWidget* Parent = nullptr);
    QLineEdit* EDValue = nullptr;
    TQuarvoButtonEdit* EDText = nullptr;  // its button: the display text's translations
    TQuarvoEditTranslations EditTranslations;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> PublicationsFrameClasses();
