// Translation of coded contents into texts, groundwater codes, recoding.
#include "model/dictionaries/TDictionaryCodedContents.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <array>
#include <utility>

namespace {

// A sign colour of pure white stands for "no colour" in groundwater signs.
constexpr quint32 GroundWaterNoColour = 0xFFFFFF;

// The first character, then the second, each when not #0; a "," is not
// doubled after a ",".
void AppendBySeparatorRule(QString& Result, QChar First, QChar Second = QChar())
{
    if (First == u',' && Result.endsWith(u',')) return;
    if (!First.isNull()) Result += First;
    if (!Second.isNull()) Result += Second;
}

// The parameter texts of one dictionary as one translation asks them again
// and again (number translations, minus and plus); a dictionary is not
// changed while a content is translated.
class TParamTexts {
public:
    // Has to run before the first question, as FDic starts as null. Setting the count to 0 is
    // enough to forget the numbers, since entries beyond it are not read.
    void Reset(const TYClass_Dictionary* ADic)
    {
        FDic = ADic;
        FNumbers = 0;
        FMinusMade = FPlusMade = false;
    }
    QString Number(int Zahl, quint16 Language, quint8 NumberType)
    {
        // The type fits in a byte, so number and type cannot collide: number 3 with type 2 gives
        // 770. The language is no part of the key, because one translation keeps a single language
        // throughout.
        const int key = Zahl * 256 + NumberType;
        for (int i = 0; i < FNumbers; ++i)
            if (FNumber[size_t(i)].Key == key) return FNumber[size_t(i)].Text;
        QString text = FDic->PARAMS_GetNumberTranslation(Zahl, Language, NumberType);
        // With six entries stored, further numbers are still answered correctly, only asked anew
        // each time.
        if (FNumbers < int(FNumber.size())) FNumber[size_t(FNumbers++)] = {key, text};
        return text;
    }
    QString Minus(quint16 Language, bool Content)
    {
        // A flag of its own marks the answer as fetched, since the text may be empty and would
        // otherwise be asked again. Language and Content count only at the first call after Reset.
        if (!FMinusMade) {
            FMinus = FDic->PARAMS_GetMinusTranslation(Language, Content);
            FMinusMade = true;
        }
        return FMinus;
    }
    QString Plus(quint16 Language, bool Content)
    {
        if (!FPlusMade) {
            FPlus = FDic->PARAMS_GetPlusTranslation(Language, Content);
            FPlusMade = true;
        }
        return FPlus;
    }

private:
    struct TNumber {
        int Key = 0;
        QString Text;
    };
    const TYClass_Dictionary* FDic = nullptr;
    // The first number translations asked (a content has a few codes).
    std::array<TNumber, 6> FNumber;
    int FNumbers = 0;
    QString FMinus, FPlus;
    bool FMinusMade = false, FPlusMade = false;
};

// Made anew for each piece, so NoSeparator starts as false every time, while Params is a reference
// and keeps its texts from piece to piece.
struct TTranslateWalk {
    const TYClass_Dictionary& Dic;
    quint16 Language;
    TWB_WhatText Kind;
    TSVO_TransOpts Options;
    TParamTexts& Params;
    bool NoSeparator = false;

    // Besides returning the text it may set NoSeparator, which TRANSLATE_Content reads when it
    // writes the separator after the piece. In a joined piece one code with that option is enough.
    QString CodeText(const TYClass_DictionaryCode& Code, int Zahl)
    {
        QString text;
        if (Kind != TWB_WhatText::DIN)
            text = Code.TranslationLong(Language, HasTransOpt(Options, to_UseInputLanguage),
                                        HasTransOpt(Options, to_UseUILanguage));
        else
            text =
                AppendTextSuffix(Code.TranslationNorm(Language), Dic.PARAMS_GetNormExtension(Zahl, Language));
        if (Code.TranslateOptionRemoveSeparator()) NoSeparator = true;
        return text;
    }
    // Norm texts are returned unchanged, because CodeText has already put the number into them
    // through the norm extension.
    QString NumberPrefix(const TYClass_DictionaryCode& Code, int Zahl, const QString& Text)
    {
        if (Kind == TWB_WhatText::DIN) return Text;
        const QString number = Params.Number(Zahl, Language, quint8(Code.TranslateNumberType()));
        return number.isEmpty() ? Text : number + u' ' + Text;
    }
    QString SingleCode(const TDictionaryParseHelper& Cutter, QChar& Mark)
    {
        const TYClass_DictionaryCode* code = nullptr;
        if (Mark == u'?' || Mark == u'!') {
            QString marker(Mark);
            code = Dic.SEARCH_CODEExt(Cutter.CutTeil, marker, nullptr);
            // The search may change the marker. If it comes back empty, Mark becomes a blank,
            // which TRANSLATE_Content does not write; otherwise the mark handed back follows the
            // text.
            Mark = marker.isEmpty() ? QChar(u' ') : marker.at(0);
        } else {
            // Any other mark is no part of a code and stays as it is.
            QString none;
            code = Dic.SEARCH_CODEExt(Cutter.CutTeil, none, nullptr);
        }
        QString text = code ? CodeText(*code, Cutter.Zahl) : QString();
        // A piece without a code or without a text shows up as typed instead of vanishing. For an
        // unknown code the number is put back behind it: piece "abc" with number 3 gives "abc3".
        if (text.isEmpty()) text = Cutter.CutTeil;
        if (!code && Cutter.Zahl != 0) text += QString::number(Cutter.Zahl);
        if (code) text = NumberPrefix(*code, Cutter.Zahl, text);
        return text;
    }
    QString ConcatCode(const TDictionaryParseHelper& Cutter)
    {
        QList<TYClass_Dictionary::TConcatCode> items;
        if (Cutter.CutChar == u'=') items.append({QStringLiteral("="), nullptr});
        Dic.SEARCH_ConcatCodes(Cutter.CutTeil, nullptr, items);
        QString text;
        const TYClass_DictionaryCode* first = nullptr;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& item = items.at(i);
            if (!item.Code) {
                // Parts without a code are taken over as typed. The "=" is only a sign for the
                // code before it and is not written.
                if (item.Text != QLatin1String("=")) text += item.Text;
                continue;
            }
            if (!first) first = item.Code;
            const QString t = CodeText(*item.Code, Cutter.Zahl);
            // Looks one entry ahead: a code followed by "=" contributes the form that
            // SEARCH_ReplaceLich delivers, the others their full text.
            if (i + 1 < items.size() && items.at(i + 1).Text == QLatin1String("=")) {
                QString adjective;
                TYClass_Dictionary::SEARCH_ReplaceLich(t, Language, adjective);
                text += adjective;
            } else {
                // Two full texts A and B become "AB", but "A-B" in language 5. The hyphen also
                // follows an adjective, since only an empty text suppresses it.
                if (Language == 5 && !text.isEmpty()) text += u'-';
                text += t;
            }
        }
        // The number is written once before the joined text, and the first code found decides the
        // kind of number.
        if (first) text = NumberPrefix(*first, Cutter.Zahl, text);
        return text.isEmpty() ? Cutter.CutTeil : text;
    }
};

}  // namespace

// Walks the content piece by piece and appends for each the text, then its mark, then its
// separator. A blank content gives an empty text; without a loaded and described dictionary the
// content comes back unchanged. The language is settled once from the starting dictionary and
// holds even when later pieces belong to another one.
QString TDictionaryCodedContents::TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                                                    quint16 ATranslateLanguage, TWB_WhatText ATranslateType,
                                                    TSVO_TransOpts ATranslateOptions, bool AUseTheSEP,
                                                    int ASEPDefWB) const
{
    if (QStringView(AContent).trimmed().isEmpty()) return QString();
    TYClass_Dictionary* dic = FLookup.LoadedDictionary(ADictionaryDesc);
    if (!dic || !dic->Description()) return AContent;
    const quint16 language = dic->EffectiveLanguage(ATranslateLanguage);
    const bool onlyTexts = HasTransOpt(ATranslateOptions, to_OnlyKlarTexte);
    // SEP3 contents have a translator of their own and never reach the cutter below; when only the
    // plain texts are wanted they yield nothing.
    if (dic->Description()->IsSEP3()) {
        if (onlyTexts) return QString();
        return SEP3_Translate(FLookup, ADictionaryDesc, dic->Description()->IsKA4(),
                              TrimRightChar(AContent, u' '), language, ATranslateType, false,
                              HasTransOpt(ATranslateOptions, to_AppendBlanks));
    }
    QString result;
    TDictionaryParseHelper cutter(AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB, FLookup);
    // Whether the piece's dictionary joins codes, read again when it changes.
    const TYClass_Dictionary* concatOf = nullptr;
    bool concat = false;
    TParamTexts params;
    for (;;) {
        cutter.NextCut();
        // An unclosed text ends the walk just as the end of the content does, and is not taken
        // into the result.
        if (cutter.CutCode <= dck_OpenText) break;
        TYClass_Dictionary* current = cutter.FinalDictionary;
        if (!current) break;
        // The first piece always gets in here, as concatOf starts as null; that gives params its
        // dictionary before the walk uses it.
        if (current != concatOf) {
            concatOf = current;
            const TYClass_DictionaryDescription* d = current->Description();
            concat = d && d->AllowConcatCode();
            params.Reset(current);
        }
        TTranslateWalk walk{*current, language, ATranslateType, ATranslateOptions, params};
        // A copy, because SingleCode may replace the mark while the cutter keeps its own.
        QChar mark = cutter.FZ;
        if (cutter.CutCode == dck_Text) {
            result += cutter.CutTeil;
        } else if (cutter.IsCodePiece() && !onlyTexts) {
            result += concat ? walk.ConcatCode(cutter) : walk.SingleCode(cutter, mark);
        }
        const QChar cut = cutter.CutChar;
        // Separators count only once a text is there: "a,'t',b" skips the "," after a, gives "t,"
        // and loses the last "," after the loop, leaving "t".
        if (onlyTexts) {
            if (!result.isEmpty()) AppendBySeparatorRule(result, cut);
            continue;
        }
        if (mark != u' ') AppendBySeparatorRule(result, mark);
        const bool content = ATranslateType != TWB_WhatText::DIN;
        // The branch is empty but has to stay: without it the "=" would reach the branches below
        // and be written as a character or a blank.
        if (cut == u'=') {
        } else if (cut == u'-') {
            const QString minus = params.Minus(language, content);
            result += minus.isEmpty() ? QStringLiteral("-") : minus;
        } else if (cut == u'+') {
            const QString plus = params.Plus(language, content);
            result += plus.isEmpty() ? QStringLiteral("+") : plus;
        } else if (cutter.CutCode == dck_Delimiter) {
            AppendBySeparatorRule(result, cut);
        } else if (walk.NoSeparator) {
            // A code with this option gets a blank in place of its separator, so "x" before a ","
            // gives "x " and not "x,". Brackets are kept, and at the end of the content nothing is
            // added.
            if (cut == u'(')
                result += QStringLiteral(" (");
            else if (cut == u')')
                result += u')';
            else if (!cut.isNull())
                result += u' ';
        } else if (cut == u'(') {
            result += QStringLiteral(" (");
        } else {
            AppendBySeparatorRule(result, cut);
        }
    }
    // The separator of the last text has nothing behind it any more. A closing bracket stays, as
    // it belongs to what precedes it.
    if (onlyTexts && !result.isEmpty()) {
        const QChar last = result.back();
        if (last != u')' && cutter.IsDelimiter(last)) result.chop(1);
    }
    if (HasTransOpt(ATranslateOptions, to_AppendBlanks)) result = InsertBlankAfterPunctuation(result);
    return result;
}

// ALG and DrawType are set only when the result is true. On false the texts may already be filled:
// a groundwater code without a usable bracket still leaves its code in Gesamtangabe and its long
// text in KlarText.
bool TDictionaryCodedContents::TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter,
                                                     double& ALG, int& DrawType, qint64& DrawColor,
                                                     QString& KlarText, QString& ZusText,
                                                     QString& Gesamtangabe) const
{
    KlarText.clear();
    ZusText.clear();
    Gesamtangabe.clear();
    DrawColor = -1;
    const TYClass_Dictionary* dic = FLookup.LoadedDictionary(Cutter.FinalDictionaryDesc);
    if (!dic) return false;
    QString marker(Cutter.FZ);
    const TYClass_DictionaryCode* code = dic->SEARCH_CODEExt(Cutter.CutTeil, marker, nullptr);
    // Code kind 2: a groundwater code.
    if (!code || code->SymbolLogGroup() != 2 || !code->CodeDefs()) return false;
    const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(TrcDrv);
    if (!def) return false;
    Gesamtangabe = code->Code();
    KlarText = code->DefaultLong();
    if (Cutter.CutChar != u'(') return false;
    // The bracket runs to the first ")" and is taken out of the cutter's content, so the next cut
    // begins behind it, even if the number in it then turns out unreadable.
    const qsizetype close = Cutter.ActContent.indexOf(u')');
    if (close < 0) return false;
    const QString bracket = Cutter.ActContent.left(close);
    Cutter.ActContent.remove(0, close + 1);
    Gesamtangabe = code->Code() + u'(' + bracket + u')';
    QString value = bracket;
    // Starts at 1 so that a leading minus is not taken for a separator. The comma is none either,
    // being the decimal sign: "2,35;a/b" gives the value "2,35", read as 2.35, and the addition
    // "a" and "b" on two lines.
    for (qsizetype i = 1; i < bracket.size(); ++i) {
        const QChar c = bracket.at(i);
        if (c == u';' || c == u'-' || c == u' ' || c == u'=') {
            value = bracket.left(i);
            ZusText = bracket.mid(i + 1).trimmed();
            ZusText.replace(u'/', u'\r');
            break;
        }
    }
    QString number = value.trimmed();
    number.replace(u',', u'.');
    double level = 0;
    if (!TryStrToFloatPointOut(number, level)) return false;
    // A leading "+" is a level above the reference point.
    ALG = number.startsWith(u'+') ? -level : level;
    DrawType = def->Graphic() ? def->Graphic()->GraphicType() : 0;
    if (def->Sign() && def->Sign()->SignColor() != GroundWaterNoColour) DrawColor = def->Sign()->SignColor();
    return true;
}

// Takes the content apart and writes it again with the codes replaced, so whatever the cutter
// removed has to be put back here. A piece without a dictionary ends the walk, and the result then
// holds only the pieces before it.
QString TDictionaryCodedContents::EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc,
                                                   bool AUseTheSEP, int ASEPDefWB) const
{
    QString result;
    if (AContent.isEmpty()) return result;
    TDictionaryParseHelper cutter(AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB, FLookup);
    for (;;) {
        cutter.NextCut();
        if (cutter.CutCode == dck_End || !cutter.FinalDictionary) break;
        if (cutter.CutCode >= dck_Code) {
            result += TDictionaryParseHelper::SectionCommand(cutter.SatzCode);
            // A piece may consist of its section command and extensions alone; then there is no
            // code to look up.
            if (!cutter.CutTeil.isEmpty())
                result += cutter.FinalDictionary->SEARCH_GetRecodeDB(cutter.CutTeil, QString(cutter.FZ));
            result = cutter.AppendCodeExtensions(std::move(result));
        } else if (cutter.CutCode == dck_Text) {
            // The cutter delivers the text without its apostrophes, so both are added again: the
            // piece abc with the separator "," is written as 'abc',.
            result += u'\'' + cutter.CutTeil + u'\'';
            if (!cutter.CutChar.isNull()) result += cutter.CutChar;
        } else {
            // The unclosed text already begins with its apostrophe; another
            // one would read back as an empty text before it.
            result += cutter.CutTeil;
            break;
        }
    }
    return result;
}
