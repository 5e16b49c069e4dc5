// The description of a dictionary: its descriptor, name, option bits,
// default language and delimiters, with the delimiters prepared for the
// cutting of coded contents.
#pragma once

#include "core/TY_Quarvo.h"

// Options: the bits of TDictionaryOption. ClassLanguage: the default
// language (a translation-type ID). Delimiters: setting them through
// SetDelimiters prepares them again.
#define TYClass_DictionaryDescription_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 4, TY_PropertyWord16, Word16, ClassLanguage, SetClassLanguage, "ClassLanguage")                 \
    X(VALUE, 5, TY_PropertyString, String, Delimiters, SetDelimitersValue, "Delimiters")

// Bit n of Options. Bits 0-2 mean nothing here and are kept as stored.
enum TDictionaryOption : quint8 {
    dico_NoCodeChange = 3,
    dico_IsSEP3 = 4,
    dico_UseExtIntCodes = 5,
    dico_AllowConcatCode = 6,
    dico_UseRecode = 7,
    dico_TwoDelimiters = 8,
    dico_NoKlartext = 9,
    dico_IsKA4 = 10,
    dico_ClassXMLFormat = 11,
    dico_UniqueCodeInput = 12,
};

class TYClass_DictionaryDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryDescription)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    void SetDelimiters(const QString& Value);
    void PrepareDelimiters();

    bool Option(TDictionaryOption Bit) const { return (Options() >> Bit) & 1u; }
    void SetOption(TDictionaryOption Bit, bool Value);
    bool AllowCodeChange() const { return !Option(dico_NoCodeChange); }
    bool IsSEP3() const { return Option(dico_IsSEP3); }
    bool UseExtIntCodes() const { return Option(dico_UseExtIntCodes); }
    bool AllowConcatCode() const { return Option(dico_AllowConcatCode); }
    bool UseRecode() const { return Option(dico_UseRecode); }
    bool TwoDelimiters() const { return Option(dico_TwoDelimiters); }
    bool AllowKlartext() const { return !Option(dico_NoKlartext); }
    bool IsKA4() const { return Option(dico_IsKA4); }
    bool ClassXMLFormat() const { return Option(dico_ClassXMLFormat); }
    bool UniqueCodeInput() const { return Option(dico_UniqueCodeInput); }

    // Built in memory at run time, never read from or written to a file.
    bool IsInMem() const;
    // The customer's map-sheet dictionary "WODGK5".
    bool WOLT_IsDGK5() const;
    // The map-sheet dictionary: no leading or trailing blank; any other: no blank.
    bool CheckSpaces(const QString& Text) const;
    // Copies bits 3, 4, 10, 11 and 12 of the word; the others stay.
    void SetSystemOptions(quint32 SystemOptions);

    // The delimiters as characters, and the main and code separators (#0 unset).
    QString Dic_CutChar;
    QChar Dic_CutMain;
    QChar Dic_CutDef;
};
