// The SQL commands of a publication step, one statement per database
// system, and the typed parameters a user fills in before a run. Typed
// values never become statement text: each occurrence of a parameter's name
// turns into a named marker of its own with the value bound to it; only a
// replace parameter, whose value must be one of its possible entries, is
// written into the text.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYDO_Types.h"
#include "data/tables/TYClass_FieldDef.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class TYClass_FieldDef;
class TYClass_LocalizeStrings;
class TYClass_YQTables;
class TYClass_SQLParamEnumerationValues;
class TYClass_SQLParams;
class TYClass_SQLCommands;
class TYClass_SQLParamsDef;

// The stored ordinals.
enum TSQLParamType : quint8 {
    SQLParamType_Numeric = 0,
    SQLParamType_String = 1,
    SQLParamType_Date = 2,
    SQLParamType_DateTime = 3,
    SQLParamType_Replace = 4,
};
inline constexpr int SQLParamTypeCount = 5;
// "%NUMERICPARAM" ... "%REPLACEPARAM".
QString SQLParamTypePrefix(TSQLParamType Type);
// The display names of the provider types 0 to 7; 0 is message 2381
// "All databases".
QString SQLProviderTypeDisplayName(TYDO_ProviderType Type);

// A statement with its bound values: the markers ":QSP1" ... in the text,
// their values in text order.
struct TQuarvoBoundSQL {
    QString Text;
    QList<QPair<QString, QVariant>> Binds;
    QVariantMap Params() const;
};

#define TYClass_SQLCommand_ITEMS(X)                                                                          \
    X(ENUM, 1, TY_PropertyByte, TYDO_ProviderType, ProviderType, SetProviderType, "ProviderType")            \
    X(VALUE, 2, TY_PropertyString, String, SQL, SetSQL, "SQL")

class TYClass_SQLCommand : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLCommand, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLCommand)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 163; }
    // Two commands of one set for the same system: 2654.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_SQLCommands_ITEMS(X) X(COLLECTION, TYClass_SQLCommand, "Items")

class TYClass_SQLCommands : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLCommands, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLCommands)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 163; }

    TYClass_SQLCommand* Command(int Index) const { return At<TYClass_SQLCommand>(Index); }
    TYClass_SQLCommand* AddCommand(TYDO_ProviderType Type, const QString& SQL);
    // The command of the system, else the first for all databases, else null.
    TYClass_SQLCommand* FindCommand(TYDO_ProviderType Type) const;
};

#define TYClass_SQLParamEnumerationValue_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, Value, SetValue, "Value")                                         \
    X(CHILD, 2, TYClass_LocalizeStrings, DisplayLocalizeStrings, "DisplayLocalizeStrings")

class TYClass_SQLParamEnumerationValue : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLParamEnumerationValue, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLParamEnumerationValue)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 265; }
    QString DisplayText() const;
};

#define TYClass_SQLParamEnumerationValues_ITEMS(X) X(COLLECTION, TYClass_SQLParamEnumerationValue, "Items")

class TYClass_SQLParamEnumerationValues : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLParamEnumerationValues, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLParamEnumerationValues)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }

    TYClass_SQLParamEnumerationValue* Entry(int Index) const
    {
        return At<TYClass_SQLParamEnumerationValue>(Index);
    }
    TYClass_SQLParamEnumerationValue* AddEntry(const QString& Value, const QString& DisplayText);
    bool HasValue(const QString& Value) const;
};

#define TYClass_SQLParam_ITEMS(X)                                                                            \
    X(ENUM, 1, TY_PropertyByte, TSQLParamType, ParamType, SetParamType, "ParamType")                         \
    X(VALUE, 2, TY_PropertyString, String, ParamExt, SetParamExt, "ParamExt")                                \
    X(VALUE, 3, TY_PropertyString, String, QuarvoFieldName, SetQuarvoFieldName, "QuarvoFieldName")           \
    X(CHILD, 4, TYClass_LocalizeStrings, HintTextLocalizeStrings, "HintTextLocalizeStrings")                 \
    X(VALUE, 5, TY_PropertyString, String, DefaultValue, SetDefaultValue, "DefaultValue")                    \
    X(CHILD_AT, 6, TYClass_SQLParamEnumerationValues, 1, EnumerationValues, "EnumerationValues")

// The kind of value a parameter's input holds, from its input field.
enum TSQLParamInputKind : quint8 {
    sqlpik_Text,
    sqlpik_Number,
    sqlpik_Date,
    sqlpik_DateTime,
    sqlpik_Statement
};

class TYClass_SQLParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLParam)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }

    // The prefix of the type and the extension: "%STRINGPARAMNAME".
    QString ParamName() const;
    bool IsDefined() const { return !ParamExt().isEmpty(); }
    QString LocalizeHintText() const;
    QString InputRuntimeDictionaryName() const { return QStringLiteral("%IMD") + ParamName(); }
    // The field type of the input: the database field's when the input was
    // prepared from one, else the start type of ParamType.
    TSQLParamInputKind InputKind() const;

    // Run time: the input's field definition (absent until prepared) and the
    // value of this run.
    TYClass_FieldDef* InputFieldDef() const { return FInputFieldDef.get(); }
    void SetInputFieldDef(QuarvoPtr<TYClass_FieldDef> Def);
    void ReleaseInput() { FInputFieldDef.reset(); }
    QString InputValue;

    // The value of this run against the input type; the message is the hint
    // text, two line breaks and the reason (4579, 5109, 1645, or the
    // dictionary check's). A parameter with possible entries takes exactly
    // one of their values (5109 otherwise).
    bool ValidInputValue(TTY_ValidInfo& ValidInfo);

private:
    QuarvoPtr<TYClass_FieldDef> FInputFieldDef;
};

#define TYClass_SQLParams_ITEMS(X) X(COLLECTION, TYClass_SQLParam, "Items")

class TYClass_SQLParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLParams)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_SQLParam* Param(int Index) const { return At<TYClass_SQLParam>(Index); }
    TYClass_SQLParam* AddParam(TSQLParamType Type, const QString& Ext, const QString& Default = QString());
};

#define TYClass_SQLParamsDef_ITEMS(X) X(CHILD, 1, TYClass_SQLParams, SQLParams, "SQLParams")

class TYClass_SQLParamsDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLParamsDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLParamsDef)
    void InitProperties() override;
    TYClass_SQLParams* GetSQLParams() const { return SQLParams(); }
    // Every defined parameter in order; the first failure ends the check.
    bool ValidateSQLParams(TTY_ValidInfo& ValidInfo);
    // Judged by the run method above it (only a run's values are checked);
    // a stored configuration is valid.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_SQLExecute_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Description, SetDescription, "Description")                       \
    X(CHILD, 2, TYClass_YQTables, TableNames, "TableNames")                                                  \
    X(CHILD, 3, TYClass_SQLCommands, SQLCommands, "SQLCommands")                                             \
    X(VALUE, 4, TY_PropertyByte, Boolean, IgnoreSQLError, SetIgnoreSQLError, "IgnoreSQLError")               \
    X(CHILD, 5, TYClass_SQLParamsDef, SQLParamsDef, "SQLParamsDef")

class TYClass_SQLExecute : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SQLExecute, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SQLExecute)
    void InitProperties() override;
    TYClass_YQTables* GetTableNames() const;
    TYClass_SQLCommands* GetSQLCommands() const { return SQLCommands(); }
    TYClass_SQLParamsDef* GetSQLParamsDef() const { return SQLParamsDef(); }
};

// The key under which the run-time value frame of one parameter is
// registered.
class TYFrame_SQLParamValue : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SQLParamValue, TY_Quarvo)
};

// Fills the values of the sets' defined parameters into the statement, set
// after set and parameter after parameter on the text as changed so far (so
// a name that begins with an earlier parameter's full name is hit by the
// earlier one). A typed parameter's every occurrence (case ignored) becomes
// a marker of its own bound to the value; a replace parameter's value is
// written in, and must be one of its possible entries (else 5109). Raises
// 5109 / 1645 for a value that is no number / date.
TQuarvoBoundSQL QuarvoAssignSQLParams(const QString& Text, const QList<TYClass_SQLParamsDef*>& Sets);
