// The walks over coded contents: translation into long or norm texts,
// groundwater codes, recoding into database codes, and the checks of
// contents before they are stored. Each walk cuts the content with its own
// cutter and finds dictionaries through the lookup (loaded ones only).
#pragma once

#include "core/TVAL_Types.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"

#include <QString>

class IDictionaryLookup;
class TDictionaryParseHelper;
class TQuarvoEditSpellChecker;
class TTY_ValidInfo;
class TYClass_Dictionary;

// The object editor's option: the code being typed at the end of the text
// is not marked as wrong.
bool SpellCheckerWordOption();

class TDictionaryCodedContents {
public:
    explicit TDictionaryCodedContents(const IDictionaryLookup& Lookup) : FLookup(Lookup) {}

    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                              quint16 ATranslateLanguage, TWB_WhatText ATranslateType,
                              TSVO_TransOpts ATranslateOptions, bool AUseTheSEP, int ASEPDefWB) const;
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                              quint16 ATranslateLanguage, TWB_WhatText ATranslateType,
                              TSVO_TransOpts ATranslateOptions) const
    {
        return TRANSLATE_Content(AContent, ADictionaryDesc, ATranslateLanguage, ATranslateType,
                                 ATranslateOptions, false, 0);
    }
    // The cutter stands on a groundwater code; DrawColor -1 means none.
    bool TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter, double& ALG, int& DrawType,
                               qint64& DrawColor, QString& KlarText, QString& ZusText,
                               QString& Gesamtangabe) const;
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, bool AUseTheSEP,
                             int ASEPDefWB) const;

    bool ValidateDictionary(TVAL_InpFldType InpFldType, const QString& FieldData,
                            TTY_ValidInfo& ValidInfo) const;
    bool ValidateCode(TDictionaryParseHelper& Cutter, TTY_ValidInfo& ValidInfo) const;
    bool ValidateMultiCode(const QString& FieldData, const QString& Dictionary, QString& ErrorMsg) const;
    void ValidateCodeSpell(TQuarvoEditSpellChecker& EditSpellChecker, const TTY_ValidInfo& ValidInfo) const;
    QString ValidateMessage_EmptyClass(const TTY_ValidInfo& ValidInfo) const;

    const IDictionaryLookup& Lookup() const { return FLookup; }

private:
    bool CheckCodedText(TYClass_Dictionary& Dic, const QString& Content, TTY_ValidInfo& ValidInfo) const;
    bool CheckSEP3(TYClass_Dictionary& Dic, const QString& Content, TTY_ValidInfo& ValidInfo) const;
    const IDictionaryLookup& FLookup;
};
