// The dialogs of the commands of the data-sequence page: a new design
// profile (name and depth boundaries), the name and type of a sequence from
// the object type's data-sequence types, and the choice of a calculation;
// with the prompts the page asks through (the dialogs by default).
#pragma once

#include "model/objects/TY_QuarvoObject.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TYClass_DataSequenceType;
class TYClass_DataSequenceTypesHolder;
class TYClass_DataseqCalculation;

// The depth boundaries of a new design profile (TSVO_DesignProfilType).
enum TSVO_DesignProfilType : quint8 {
    dpt_user = 0,
    dpt_singleLayer = 1,
    dpt_doubleLayer = 2,
    dpt_rename = 3
};

// "Insert new design profile": a name (34 characters) offered from the
// dictionary "Y1SNDNAM" and its depth boundaries.
class TDlg_DesignProfile : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_DesignProfile(QWidget* Parent = nullptr);
    static constexpr int MaxNameLength = 34;
    QComboBox* CBParam = nullptr;
    QLineEdit* EDName = nullptr;
    QGroupBox* GBDepth = nullptr;
    QRadioButton* RBSingle = nullptr;
    QRadioButton* RBDouble = nullptr;
    QRadioButton* RBUser = nullptr;
    QStringList Existing;
    int ProfileType() const;
    // The trimmed name at OK: 1643 when empty, 1644 when in use (caption 1635).
    void Confirm();
};
bool InputDesignProfile(const QStringList& Existing, bool NoDepthChoice, QString& Name, int& Type);

// The name (144 characters) and, for design profiles, the depth boundaries
// of a sequence, chosen from the types of the list kind or typed freely.
class TDlg_BaseEdit_SndDSType : public QDialog {
    Q_OBJECT
public:
    TDlg_BaseEdit_SndDSType(QWidget* Parent, const TYClass_DataSequenceTypesHolder* Types,
                            TSVO_SndListType Kind, int ProfileType, const QString& Name);
    static constexpr int MaxNameLength = 144;
    QCheckBox* cbx_User = nullptr;
    QComboBox* EDF_Names = nullptr;
    QComboBox* dd_Names = nullptr;
    QLineEdit* EDName = nullptr;
    QGroupBox* GBDepthB = nullptr;
    QRadioButton* RBSingleLayer = nullptr;
    QRadioButton* RBDoubleLayer = nullptr;
    QRadioButton* RBUser = nullptr;
    QString OldName;
    QStringList Existing;
    int ProfileType = dpt_user;
    void FillNames();
    void ChooseType(int Index);
    void Confirm();

private:
    QList<TYClass_DataSequenceType*> FTypes;
};
bool EditSndDSTypeDlg(const QStringList& Existing, const QString& Caption,
                      const TYClass_DataSequenceTypesHolder* Types, int& ProfileType, TSVO_SndListType Kind,
                      QString& Name);

// "Calculating sequences": a formula template of the configuration, or the
// base line of a fluorescence sounding. The result: 0 nothing, 1 the
// template, 2 the new base line.
class TDlgDSCalc : public QDialog {
    Q_OBJECT
public:
    TDlgDSCalc(QWidget* Parent, bool Rost, double Baseline);
    QListWidget* TemplateLV = nullptr;
    QPushButton* BTDSCalc = nullptr;
    QDoubleSpinBox* BEd = nullptr;
    QPushButton* BTRost = nullptr;
    int Operation = 0;
    TYClass_DataseqCalculation* Template() const;

private:
    QList<TYClass_DataseqCalculation*> FTemplates;
};
int SelectDataSeqCalculation(double& Baseline, bool Rost, TYClass_DataseqCalculation*& Template);

// What the page asks the user; tests answer in their place.
struct TDataSeqPrompts {
    // A name in the plain name dialog (MaxLength characters, the names in use refused).
    std::function<bool(const QString& Caption, const QStringList& Existing, int MaxLength, QString& Name)>
        InputName;
    // A name offered from a dictionary's long texts.
    std::function<bool(const QString& Caption, const QStringList& DictionaryTexts,
                       const QStringList& Existing, QString& Name)>
        DictionaryName;
    std::function<bool(const QStringList& Existing, bool NoDepthChoice, QString& Name, int& Type)>
        DesignProfile;
    std::function<bool(const QStringList& Existing, const QString& Caption,
                       const TYClass_DataSequenceTypesHolder* Types, int& ProfileType, TSVO_SndListType Kind,
                       QString& Name)>
        SndDSType;
    // A file to open with the filter text; empty when cancelled.
    std::function<QString(const QString& Filter)> OpenFile;
    std::function<int(double& Baseline, bool Rost, TYClass_DataseqCalculation*& Template)> Calculation;
    std::function<bool(double& Baseline)> RostBaseline;
    // The import dialog: the filter's descriptor in and out.
    std::function<bool(QString& FilterDescriptor, const QString& CurrentName)> ImportSond;
};
TDataSeqPrompts& DataSeqPrompts();
// The dialogs again (after a test).
void ResetDataSeqPrompts();
// The default long texts of a dictionary (its file loaded when needed).
QStringList DataSeqDictionaryTexts(const QString& Dictionary);
