// The DDL words of a database (child 13 of its settings): user-defined
// replacements for the column types and column-change phrases, and the
// provider defaults that apply when none are set.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYDO_Types.h"

#include <QAnyStringView>
#include <QString>
#include <span>

class TYClass_DatabaseSettings;

// One of the eleven words: its key ("DDL_SMALLINT" ...), its fallback and
// the ident of its user property.
struct TYDO_DDLWord {
    const char* Key;
    const char* Fallback;
    quint8 Ident;
};
std::span<const TYDO_DDLWord> YDO_DDLWords();
// The word of that key (case ignored), or null.
const TYDO_DDLWord* YDO_FindDDLWord(QAnyStringView Key);

// The provider default of a key (case ignored) for a provider and kind, or
// Fallback when the provider table has no row for it. An empty value of a
// row is a result too.
QString YDO_ProviderDDL(TYDO_ProviderType Provider, TYDO_DataBaseType Kind, QAnyStringView Key,
                        const QString& Fallback);

// The user words of the eleven keys (each key names its ident), and whether
// they apply.
#define TYClass_DatabaseSettingsDDL_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, UserDDLSMALLINT, SetUserDDLSMALLINT, "UserDDLSMALLINT")           \
    X(VALUE, 2, TY_PropertyString, String, UserDDLINTEGER, SetUserDDLINTEGER, "UserDDLINTEGER")              \
    X(VALUE, 3, TY_PropertyString, String, UserDDLFLOAT, SetUserDDLFLOAT, "UserDDLFLOAT")                    \
    X(VALUE, 4, TY_PropertyString, String, UserDDLVARCHAR, SetUserDDLVARCHAR, "UserDDLVARCHAR")              \
    X(VALUE, 5, TY_PropertyString, String, UserDDLBLOB, SetUserDDLBLOB, "UserDDLBLOB")                       \
    X(VALUE, 6, TY_PropertyString, String, UserDDLDATE, SetUserDDLDATE, "UserDDLDATE")                       \
    X(VALUE, 7, TY_PropertyString, String, UserDDLTIMESTAMP, SetUserDDLTIMESTAMP, "UserDDLTIMESTAMP")        \
    X(VALUE, 8, TY_PropertyString, String, UserDDLMEMO, SetUserDDLMEMO, "UserDDLMEMO")                       \
    X(VALUE, 9, TY_PropertyString, String, UserDDLADDCOLUMN, SetUserDDLADDCOLUMN, "UserDDLADDCOLUMN")        \
    X(VALUE, 10, TY_PropertyString, String, UserDDLALTERCOLUMN, SetUserDDLALTERCOLUMN, "UserDDLALTERCOLUMN") \
    X(VALUE, 11, TY_PropertyString, String, UserDDLDROPCOLUMN, SetUserDDLDROPCOLUMN, "UserDDLDROPCOLUMN")    \
    X(VALUE, 12, TY_PropertyByte, Boolean, UserDefined, SetUserDefined, "UserDefined")

class TYClass_DatabaseSettingsDDL : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDDL, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseSettingsDDL)
    void InitProperties() override;

    // The user word of a key (case ignored); empty for an unknown key.
    QString UserWord(QAnyStringView Key) const;
    void SetUserWord(QAnyStringView Key, const QString& Value);

    // The settings above, or null.
    TYClass_DatabaseSettings* DatabaseSettings() const;
    // The provider default of the key: the fallback without settings above
    // or while they are not linked to a connection, else the provider table
    // for the connection's system and kind.
    QString GetProviderSecificDDL(const QString& Key, const QString& Fallback) const;
    // The word DDL is written with: the user word while UserDefined is set
    // and the word is not empty, else GetProviderSecificDDL with the key's
    // fallback; empty for an unknown key.
    QString GetDDLWord(QAnyStringView Key) const;
};
