// The options of the macro translation of texts: a dictionary translation,
// the texts of field macros and the text parameters of drawings pass them.
// Bit n of the word stands for the member of ordinal n.
#pragma once

#include <QtGlobal>

enum TSVO_TransOpt : quint8 {
    to_UseChar13 = 0,
    to_DBBackSlashTag = 1,
    to_DBFieldCharSpace = 2,
    to_WithOutReformat = 3,
    to_AsRTF = 4,
    to_StringInApostroph = 5,
    to_DateToFloat = 6,
    to_WithOutCalc = 7,
    to_IgnoreUnknownFields = 8,
    to_WithOutOr = 9,
    to_KeepEmptyFieldMacro = 10,
    to_AppendBlanks = 11,
    to_OnlyKlarTexte = 12,
    to_UseInputLanguage = 13,
    to_UseUILanguage = 14,
    to_GKtoSymbol = 15,
    to_SymboltoGK = 16,
};
using TSVO_TransOpts = quint32;
constexpr TSVO_TransOpts TransOpt(TSVO_TransOpt o)
{
    return TSVO_TransOpts(1) << o;
}
constexpr bool HasTransOpt(TSVO_TransOpts Options, TSVO_TransOpt o)
{
    return (Options & TransOpt(o)) != 0;
}
