// The frames of a database's settings in the property dialog: the
// connection, schema, login and tree options; the DDL words of its database
// system; the document settings and one registered document type.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>
#include <array>
#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQuarvoEdit;
class TQuarvoSpeedButton;
class TYClass_DatabaseSettings;
class TYClass_DatabaseSettingsDDL;
class TYClass_DatabaseSettingsDocType;
class TYClass_DatabaseSettingsDocuments;

// Why a connection string cannot be taken (an unclosed quote or brace, a
// keyword that would load program code); empty when it can.
QString ConnectionStringProblem(const QString& Text);
// A schema is empty or one plain identifier: a letter or "_", then letters,
// digits and "_". The name goes into every table name of the database.
bool IsValidSchemaName(const QString& Text);
// A DDL word is pasted into CREATE and ALTER statements: letters, digits,
// blanks, "_", "(", ")" and ","; the ALTER COLUMN phrase may hold "%s"
// exactly twice (column and type), the other words never.
bool IsValidDDLWord(const QString& Key, const QString& Text);
// The file extension of a document type: not empty, no "." and no "*".
bool IsValidDocExtension(const QString& Text);

class TYFRM_DatabaseSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DatabaseSettings)
public:
    explicit TYFRM_DatabaseSettings(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* BtnEdit_ConnectionString;
    QPushButton* Btn_ConnectionString;
    TQuarvoEdit* Edit_Schema;
    QCheckBox* Check_AutoOpen;
    QCheckBox* Check_HideLocationTypes;
    QCheckBox* Check_HideEmptyLocationTypes;
    QCheckBox* Check_HideMesPointTypes;
    QCheckBox* Check_HideEmptyMesPointTypes;
    QCheckBox* Check_HideDBSysQueries;
    QCheckBox* Check_UseStoredPassword;
    QLineEdit* Edit_UserName;
    QLineEdit* Edit_Password;
    TQuarvoSpeedButton* SBtn_ShowPassword;
    QPlainTextEdit* Memo_Compatibility;
    QComboBox* Cbx_DatabaseGroup;
    TQuarvoSpeedButton* SBtn_ClearGroup;

    void BtnEdit_ConnectionStringButtonClick();

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_DatabaseSettings* Settings() const;
    void UpdateStates();
    void StoreConnectionString();
    bool FHelpMode = false;
};

class TYFRM_DatabaseSettingsDDL : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DatabaseSettingsDDL)
public:
    explicit TYFRM_DatabaseSettingsDDL(QWidget* Parent = nullptr);

    // In the order of the eleven words (YDO_DDLWords).
    TQuarvoEdit* Edit(int Index) const { return FEdits[size_t(Index)]; }
    QCheckBox* CheckUserDefined;
    QPushButton* Btn_Autofill;

    void Btn_AutofillClick();

protected:
    void FillEdits() override;

private:
    TYClass_DatabaseSettingsDDL* DDL() const;
    void UpdateStates();
    std::array<TQuarvoEdit*, 11> FEdits{};
};

class TYFRM_DatabaseSettingsDocuments : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DatabaseSettingsDocuments)
public:
    explicit TYFRM_DatabaseSettingsDocuments(QWidget* Parent = nullptr);

    QCheckBox* Check_AllowDocuments;
    QCheckBox* Check_RegisteredDocTypesOnly;
    QCheckBox* Check_AllowURL;
    QCheckBox* Check_AllowLinks;
    QCheckBox* Check_NullDocs;
    QCheckBox* Check_DB;
    QCheckBox* Check_Project;
    QCheckBox* Check_Object;
    QCheckBox* Check_Measurement;

protected:
    void FillEdits() override;

private:
    TYClass_DatabaseSettingsDocuments* Documents() const;
};

class TYFRM_DatabaseSettingsDocType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DatabaseSettingsDocType)
public:
    explicit TYFRM_DatabaseSettingsDocType(QWidget* Parent = nullptr);

    TQuarvoEdit* Edit_DocExtension;
    QRadioButton* RB_Userdefined;
    QRadioButton* RB_CompressedOnly;
    QRadioButton* RB_UnCompressedOnly;
    QCheckBox* Check_AllowStoreDB;
    QCheckBox* Check_AllowLinks;
    QCheckBox* Check_AllowEdit;
    QSpinBox* SpinEdit_MaxDBSize;
    QLineEdit* Edit_DocDescriptors;

protected:
    void FillEdits() override;

private:
    TYClass_DatabaseSettingsDocType* DocType() const;
    void StoreExtension();
};

// The frames of this unit, of the user restrictions and of the proxy, as the
// registration adds them.
std::span<const TQuarvoFrameClass* const> DatabaseSettingsFrameClasses();
