/*
 * Keeps the cutting characters in step with the stored delimiters and option bits, and answers
 * questions about the descriptor. PrepareDelimiters derives the characters after creating or
 * loading and again when SetDelimiters, SetOption or SetSystemOptions changes what they may depend
 * on.
 */
#include "model/dictionaries/TYClass_DictionaryDescription.h"

#include "core/QuarvoAsciiText.h"

QUARVO_CLASS_IMPL(TYClass_DictionaryDescription)
QUARVO_ITEMS_IMPL(TYClass_DictionaryDescription)

void TYClass_DictionaryDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryDescription::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    PrepareDelimiters();
}

void TYClass_DictionaryDescription::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Descriptor"), QStringLiteral("DisplayName"), QStringLiteral("Options"),
             QStringLiteral("ClassLanguage"), QStringLiteral("Delimiters")};
}

void TYClass_DictionaryDescription::SetDelimiters(const QString& Value)
{
    SetDelimitersValue(Value);
    PrepareDelimiters();
}

void TYClass_DictionaryDescription::PrepareDelimiters()
{
    Dic_CutChar = Delimiters();
    Dic_CutMain = QChar();
    Dic_CutDef = QChar();
    // Delimiters ";," with the two-delimiter bit set give ';' as the main and ',' as the code
    // separator. With the bit clear, ';' becomes the code separator and the main one stays null.
    if (TwoDelimiters()) {
        if (Dic_CutChar.size() > 0) Dic_CutMain = Dic_CutChar[0];
        if (Dic_CutChar.size() > 1) Dic_CutDef = Dic_CutChar[1];
    } else if (!Dic_CutChar.isEmpty()) {
        Dic_CutDef = Dic_CutChar[0];
    }
}

void TYClass_DictionaryDescription::SetOption(TDictionaryOption Bit, bool Value)
{
    const quint32 mask = 1u << Bit;
    SetOptions(Value ? (Options() | mask) : (Options() & ~mask));
    // The other bits play no part in the cutting characters.
    if (Bit == dico_TwoDelimiters) PrepareDelimiters();
}

bool TYClass_DictionaryDescription::IsInMem() const
{
    const QString d = Descriptor();
    return SameTextAscii(QStringView(d).left(4), QLatin1StringView("%IMD")) ||
           SameTextAscii(d, QLatin1StringView("$GEGTYPE")) || SameTextAscii(d, QLatin1StringView("$GEGBEHA"));
}

bool TYClass_DictionaryDescription::WOLT_IsDGK5() const
{
    return SameTextAscii(Descriptor(), QLatin1StringView("WODGK5"));
}

bool TYClass_DictionaryDescription::CheckSpaces(const QString& Text) const
{
    // "A B" passes here but fails below; an empty text passes both tests.
    if (WOLT_IsDGK5()) return !Text.startsWith(QLatin1Char(' ')) && !Text.endsWith(QLatin1Char(' '));
    return !Text.contains(QLatin1Char(' '));
}

void TYClass_DictionaryDescription::SetSystemOptions(quint32 SystemOptions)
{
    constexpr quint32 mask = (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12);
    // Options 0x108 and the word 0x410 give 0x510: bit 3 is cleared, bits 4 and 10 are taken over
    // and bit 8 stays.
    SetOptions((Options() & ~mask) | (SystemOptions & mask));
    PrepareDelimiters();
}
