/*
 * Cuts the text of a coded field into pieces, one per NextCut, by taking them off the front of
 * ActContent. CutOnePiece finds the kind, the text and the delimiter behind it; NextCut then
 * settles the section and its dictionary and splits off marks and a trailing digit. Each cut
 * overwrites the results of the one before, while VCutCode, FieldZAn and BracketOpen carry over. A
 * walk has to stop at dck_End or dck_OpenText, as both would repeat. AppendCode writes a piece
 * back with its extensions.
 */
#include "model/dictionaries/TDictionaryParseHelper.h"

#include "core/QuarvoAsciiText.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Indexed by the kind 4 to 12.
constexpr std::array<const char*, 9> CutterSectionNames = {
    "SGSTRAT", "SGPETRO", "SGGENES", "SGFARBE", "SGZUSA", "SGBSBG", "SGBSBV", "SGBOGRP", "SGKALK"};
// Runs parallel to the first five section names. CutOnePiece adds the index to dck_Stratigraphy
// and removes exactly two characters, so order and length both matter.
constexpr std::array<const char*, 5> CutterSectionCommands = {"S:", "P:", "G:", "F:", "Z:"};

struct TCutterFamily {
    const char* Prefix;
    std::array<const char*, 5> Names;
};
// The families that rename the first five sections; sections 6 to 9 keep
// their standard names.
constexpr std::array<TCutterFamily, 3> CutterLongFamilies = {{
    {"MEL", {"MELSTRA", "MELPETR", "MELGENE", "MELFARB", "MELZUSA"}},
    {"PRV", {"PRVSTRA", "PRVPETR", "PRVGENE", "PRVFARB", "PRVZUSA"}},
    {"HUMT", {"HUMTS", "HUMTP", "HUMTG", "HUMTF", "HUMTZ"}},
}};
// The families that put their two letters in place of "SG" in every section.
constexpr std::array<const char*, 5> CutterTwoLetterFamilies = {"WA", "MO", "S3", "QS", "JH"};

// The piece is one of the dictionary's codes that end in a digit, which
// keep that digit (only dictionaries with ext/int codes keep that list).
bool CutterKeepsDigit(const TYClass_Dictionary* Dic, const QString& Piece)
{
    const TYClass_DictionaryDescription* d = Dic ? Dic->Description() : nullptr;
    return d && d->UseExtIntCodes() && Dic->SEARCH_CodeInExtIntCodes(Piece);
}

}  // namespace

// The lookup is kept by reference and must outlive the cutter. Without a loaded field dictionary
// there are no delimiters, and the first NextCut reports the end.
TDictionaryParseHelper::TDictionaryParseHelper(const QString& AFieldContent,
                                               const QString& AFieldDictionaryDesc, bool AUseSEPSpecialCmd,
                                               int ASEPSpecialCmdIndex, const IDictionaryLookup& Lookup)
    : ActContent(AFieldContent), FieldDictionaryDesc(AFieldDictionaryDesc),
      UseSEPSpecialCmd(AUseSEPSpecialCmd), SEPSpecialCmdIndex(ASEPSpecialCmdIndex),
      ContentLen(int(AFieldContent.size())), FLookup(Lookup)
{
    FieldDictionary = Lookup.LoadedDictionary(AFieldDictionaryDesc);
    FinalDictionaryDesc = FieldDictionaryDesc;
    FinalDictionary = FieldDictionary;
    if (const TYClass_DictionaryDescription* d = FieldDictionary ? FieldDictionary->Description() : nullptr) {
        FCutChars = d->Dic_CutChar;
        FFieldAllowsTexts = d->AllowKlartext();
        FFieldUsesExtIntCodes = d->UseExtIntCodes();
    }
    // One bit per ASCII delimiter in two 64-bit words: a comma, 44, is bit 44 of word 0, an
    // underscore, 95, is bit 31 of word 1. Zero is left out, so the null CutChar of a last piece
    // does not count as a delimiter.
    for (const QChar c : std::as_const(FCutChars))
        if (c.unicode() != 0 && c.unicode() < 128)
            FCutAscii[c.unicode() >> 6] |= quint64(1) << (c.unicode() & 63);
}

bool TDictionaryParseHelper::IsDelimiter(QChar C) const
{
    const char16_t u = C.unicode();
    if (u < 128) return (FCutAscii[u >> 6] >> (u & 63)) & 1;
    return FCutChars.contains(C);
}

QString TDictionaryParseHelper::SectionCommand(int Kind)
{
    if (Kind < dck_Stratigraphy || Kind > dck_Additions) return QString();
    return QString::fromLatin1(CutterSectionCommands[size_t(Kind - dck_Stratigraphy)]);
}

// For the second section, a field starting with "WA" gives "WAPETRO", one starting with "MEL"
// gives "MELPETR", and one of no family gives "SGPETRO". For the sixth, the "MEL" field falls back
// to "SGBSBG".
QString TDictionaryParseHelper::SectionDictionaryName(int Kind, const QString& FieldDescriptor)
{
    if (Kind < dck_Stratigraphy || Kind > dck_LastSection) return QString();
    const size_t index = size_t(Kind - dck_Stratigraphy);
    QString name = QString::fromLatin1(CutterSectionNames[index]);
    // The families are told apart with regard to case.
    for (const char* prefix : CutterTwoLetterFamilies)
        if (FieldDescriptor.startsWith(QLatin1String(prefix))) return QLatin1String(prefix) + name.mid(2);
    if (index < 5)
        for (const TCutterFamily& family : CutterLongFamilies)
            if (FieldDescriptor.startsWith(QLatin1String(family.Prefix)))
                return QString::fromLatin1(family.Names[index]);
    return name;
}

void TDictionaryParseHelper::SetCutTeil(QStringView Piece)
{
    // The piece text's own buffer is filled again when no one shares it:
    // one allocation per cut, not per piece.
    if (CutTeil.isDetached() && CutTeil.capacity() >= Piece.size()) {
        CutTeil.resize(Piece.size());
        std::copy(Piece.begin(), Piece.end(), CutTeil.data());
    } else {
        // Room for the codes of a field as they come, so that a longer
        // piece later seldom needs another buffer.
        QString fresh;
        fresh.reserve(std::max<qsizetype>(Piece.size(), 15));
        fresh.append(Piece);
        CutTeil = std::move(fresh);
    }
}

void TDictionaryParseHelper::TrimCutTeil()
{
    // Read through a const reference, so that looking at the first and last character does not
    // detach a shared buffer.
    const QString& piece = CutTeil;
    if (!piece.isEmpty() && (piece.front().isSpace() || piece.back().isSpace())) CutTeil = CutTeil.trimmed();
}

void TDictionaryParseHelper::CutOnePiece()
{
    CutChar = QChar();
    if (ActContent.isEmpty()) {
        CutCode = dck_End;
        CutTeil.clear();
        return;
    }
    // A delimiter at the front is a piece of its own with empty text, whereas one behind a code is
    // taken along with that code. With a comma as delimiter, "a,,b" gives "a" with its comma, then
    // a lone comma, then "b".
    if (IsDelimiter(ActContent.at(0))) {
        CutCode = dck_Delimiter;
        CutChar = ActContent.at(0);
        CutTeil.clear();
        ActContent.remove(0, 1);
        return;
    }
    CutCode = dck_OpenText;
    if (FFieldAllowsTexts && ActContent.at(0) == u'\'') {
        const qsizetype close = ActContent.indexOf(u'\'', 1);
        if (close < 0) {
            CutTeil = ActContent;
            return;  // kind 1: the whole rest, which stays
        }
        // Delimiters inside the quotes do not cut. Characters directly behind the closing quote
        // that are no delimiter stay for the next piece.
        CutCode = dck_Text;
        SetCutTeil(QStringView(ActContent).mid(1, close - 1));
        ActContent.remove(0, close + 1);
        if (!ActContent.isEmpty() && IsDelimiter(ActContent.at(0))) {
            CutChar = ActContent.at(0);
            ActContent.remove(0, 1);
        }
        TrimCutTeil();
        return;
    }
    CutCode = dck_Code;
    qsizetype end = -1;
    for (qsizetype i = 1; i < ActContent.size(); ++i)
        if (IsDelimiter(ActContent.at(i))) {
            end = i;
            break;
        }
    if (end >= 0) {
        // The view points into ActContent, so the copy has to be made before the remove shifts
        // that text.
        SetCutTeil(QStringView(ActContent).left(end));
        CutChar = ActContent.at(end);
        ActContent.remove(0, end + 1);
    } else {
        CutTeil = ActContent;
        ActContent.clear();
    }
    // The command is looked for in the piece already cut, so it is found only where the colon is
    // not itself a delimiter. This has to come before the colon split below, which would otherwise
    // take "P:" apart.
    if (UseSEPSpecialCmd)
        for (int k = 0; k < int(CutterSectionCommands.size()); ++k)
            if (CutTeil.startsWith(QLatin1String(CutterSectionCommands[size_t(k)]))) {
                CutTeil.remove(0, 2);
                CutCode = quint8(dck_Stratigraphy + k);
                // A stratigraphy code keeps its bracket up to the closing one.
                if (CutCode == dck_Stratigraphy && CutChar == u'(') {
                    const qsizetype close = ActContent.indexOf(u')');
                    if (close >= 0) {
                        CutTeil += u'(' + ActContent.left(close + 1);
                        ActContent.remove(0, close + 1);
                        CutChar = QChar();
                        if (!ActContent.isEmpty()) {
                            CutChar = ActContent.at(0);
                            ActContent.remove(0, 1);
                        }
                    } else {
                        CutTeil += u'(' + ActContent;
                        ActContent.clear();
                        CutChar = QChar();
                    }
                }
                break;
            }
    const qsizetype colon = CutTeil.indexOf(u':');
    if (colon >= 0) {
        // «code:number»: the number is the next piece.
        QString back = CutTeil.mid(colon + 1);
        // The delimiter goes back too, so that it ends the number: "a:5,b" gives "a" with a colon
        // and leaves "5,b". The colon itself is not put back, so the text shrinks with every split
        // and the walk still ends.
        if (!CutChar.isNull()) back += CutChar;
        ActContent.prepend(back);
        CutTeil.truncate(colon);
        CutChar = u':';
    }
    TrimCutTeil();
}

// Moves one last digit from the piece into Zahl if it lies within Low to High. With 1 to 5, "mS3"
// becomes "mS" and 3, while "mS7", "mS12", "a.3" and a lone "3" stay whole.
void TDictionaryParseHelper::SplitTrailingDigit(int Low, int High)
{
    const qsizetype n = CutTeil.size();
    if (n < 2) return;
    const QChar last = CutTeil.at(n - 1), before = CutTeil.at(n - 2);
    if (last < u'0' || last > u'9') return;
    const int digit = last.unicode() - u'0';
    if (digit < Low || digit > High) return;
    if ((before >= u'0' && before <= u'9') || before == u'.' || before == u':') return;
    Zahl = digit;
    CutTeil.chop(1);
}

// Takes the next piece and resolves it fully. Without a field dictionary it reports the end even
// if text is left.
void TDictionaryParseHelper::NextCut()
{
    FinalDictionaryDesc = FieldDictionaryDesc;
    FinalDictionary = FieldDictionary;
    if (!FieldDictionary) {
        CutCode = dck_End;
        CutTeil.clear();
        CutChar = QChar();
        return;
    }
    // Measured from what is left, so text put back by the colon split still counts: after "a" from
    // "a:5,b" the next piece starts at 5 - 3 = 2.
    ActCutPos = ContentLen - int(ActContent.size());
    FZ = u' ';
    Zahl = 0;
    SatzCode = 0;
    CutOnePiece();
    LenKorr = 0;
    if (UseSEPSpecialCmd) {
        if (CutCode >= dck_Stratigraphy && CutCode <= dck_Additions) {
            SatzCode = CutCode;
            if (CutChar == u'-' || (CutChar == u'=' && CutCode == 7)) FieldZAn = true;
            // The two command characters that CutOnePiece took off the piece.
            LenKorr = 2;
        }
        // A hyphen behind a command piece hands its section on to the next plain code. This lasts
        // for one piece, since a piece without a command clears FieldZAn below: in "P:a-b-c", "b"
        // takes the section of "a" and "c" does not.
        if (CutCode == dck_Code && FieldZAn && VCutCode >= dck_Stratigraphy && VCutCode <= dck_Additions)
            CutCode = VCutCode;
        // A code without a section of its own moves up by the caller's index, held within 0 to 9;
        // with 0 it stays a plain code.
        if (CutCode == dck_Code) CutCode = quint8(CutCode + qBound(0, SEPSpecialCmdIndex, 9));
        if (CutCode >= dck_Stratigraphy && CutCode <= dck_LastSection) {
            const QString name = SectionDictionaryName(CutCode, FieldDictionaryDesc);
            if (!SameTextAscii(name, FieldDictionaryDesc))
                if (TYClass_Dictionary* section = FLookup.LoadedDictionary(name)) {
                    FinalDictionary = section;
                    FinalDictionaryDesc = name;
                }
        }
        VCutCode = CutCode;
        if (LenKorr == 0) FieldZAn = false;
    } else {
        VCutCode = CutCode;
    }
    if (CutCode > dck_Text && CutCode != dck_Delimiter && !CutTeil.isEmpty()) {
        const QChar last = std::as_const(CutTeil).back();
        if (last == u'?' || last == u'!') {
            // Only the last sign is kept, though the whole run is removed: "u?!" becomes "u" with
            // the mark "!". The marks go first so that a digit before them becomes the last
            // character and can be split off.
            FZ = last;
            while (!CutTeil.isEmpty() &&
                   (std::as_const(CutTeil).back() == u'?' || std::as_const(CutTeil).back() == u'!'))
                CutTeil.chop(1);
        }
        if (UseSEPSpecialCmd && CutCode >= dck_Stratigraphy && CutCode <= dck_LastSection) {
            // Section pieces use the fixed range 1 to 5 and ask the section's dictionary whether
            // the digit belongs to the code. Plain codes use the range of the field's dictionary,
            // where a minimum of 0 means no split.
            if (!CutterKeepsDigit(FinalDictionary, CutTeil)) SplitTrailingDigit(1, 5);
        } else if (CutCode == dck_Code) {
            const bool keepsDigit =
                FFieldUsesExtIntCodes && FieldDictionary->SEARCH_CodeInExtIntCodes(CutTeil);
            if (!keepsDigit && FieldDictionary->Dic_MinZahl() != 0)
                SplitTrailingDigit(FieldDictionary->Dic_MinZahl(), FieldDictionary->Dic_MaxZahl());
        }
    }
}

// Looks at the current piece and, if its code carries the remove sign, passes over what belongs to
// it. At least one further piece is skipped. With brackets and comma as delimiters, "x(a,b),c"
// stops on "b", so the next cut starts at the comma behind the bracket. False leaves the cutter
// where it was.
bool TDictionaryParseHelper::SkipExcluseCodes()
{
    if (!FieldDictionary || !FinalDictionary) return false;
    QString marker(FZ);
    const TYClass_DictionaryCode* code = FinalDictionary->SEARCH_CODEExt(CutTeil, marker, nullptr);
    if (!code || !code->GraphicOptionRemoveSign()) return false;
    if (CutChar == u'(') BracketOpen = true;
    for (;;) {
        NextCut();
        if (CutChar == u'(')
            BracketOpen = true;
        else if (CutChar == u')')
            BracketOpen = false;
        if (CutCode <= dck_OpenText) break;
        // A hyphen joins pieces, and delimiters inside an open bracket do not end the group.
        if (IsDelimiter(CutChar) && CutChar != u'-' && !BracketOpen) break;
    }
    return true;
}

// Puts back number, mark and delimiter in the order they had in the text, the reverse of how
// NextCut took them off. A Zahl of 0 and a blank FZ mean there was none.
QString TDictionaryParseHelper::AppendCodeExtensions(QString Woran) const
{
    if (Zahl != 0) Woran += QString::number(Zahl);
    if (FZ != u' ') Woran += FZ;
    if (!CutChar.isNull()) Woran += CutChar;
    return Woran;
}

QString TDictionaryParseHelper::AppendCode(QString Woran, const QString& DicChars,
                                           const QString& AlternateCode) const
{
    // A comma is added only if the text so far does not end in one of DicChars: "fS" and "mS" give
    // "fS,mS", while "fS-" gives "fS-mS" if the hyphen is among them.
    if (!Woran.isEmpty() && !DicChars.contains(Woran.back())) Woran += u',';
    Woran += AlternateCode.isEmpty() ? CutTeil : AlternateCode;
    return AppendCodeExtensions(std::move(Woran));
}
