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

class TYClass_DatabaseSettingsDDL : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDDL, TY_Quarvo)
    void InitProperties() override;

    QString UserDDLSMALLINT() const { return GetPVString(1); }
    void SetUserDDLSMALLINT(const QString& Value) { SetPVString(1, Value); }
    QString UserDDLINTEGER() const { return GetPVString(2); }
    void SetUserDDLINTEGER(const QString& Value) { SetPVString(2, Value); }
    QString UserDDLFLOAT() const { return GetPVString(3); }
    void SetUserDDLFLOAT(const QString& Value) { SetPVString(3, Value); }
    QString UserDDLVARCHAR() const { return GetPVString(4); }
    void SetUserDDLVARCHAR(const QString& Value) { SetPVString(4, Value); }
    QString UserDDLBLOB() const { return GetPVString(5); }
    void SetUserDDLBLOB(const QString& Value) { SetPVString(5, Value); }
    QString UserDDLDATE() const { return GetPVString(6); }
    void SetUserDDLDATE(const QString& Value) { SetPVString(6, Value); }
    QString UserDDLTIMESTAMP() const { return GetPVString(7); }
    void SetUserDDLTIMESTAMP(const QString& Value) { SetPVString(7, Value); }
    QString UserDDLMEMO() const { return GetPVString(8); }
    void SetUserDDLMEMO(const QString& Value) { SetPVString(8, Value); }
    QString UserDDLADDCOLUMN() const { return GetPVString(9); }
    void SetUserDDLADDCOLUMN(const QString& Value) { SetPVString(9, Value); }
    QString UserDDLALTERCOLUMN() const { return GetPVString(10); }
    void SetUserDDLALTERCOLUMN(const QString& Value) { SetPVString(10, Value); }
    QString UserDDLDROPCOLUMN() const { return GetPVString(11); }
    void SetUserDDLDROPCOLUMN(const QString& Value) { SetPVString(11, Value); }
    bool UserDefined() const { return GetPVBoolean(12); }
    void SetUserDefined(bool Value) { SetPVBoolean(12, Value); }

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
