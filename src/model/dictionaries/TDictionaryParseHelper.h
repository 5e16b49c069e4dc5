// The cutter of coded contents: takes a field's text of codes, plain texts,
// delimiters, numbers and certainty marks apart, one piece per NextCut, from
// left to right. In section mode the two-character commands "S:" to "Z:" of
// the old single-field layer form send codes to their section dictionaries.
// One cutter per walk; it raises nothing.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <set>

class IDictionaryLookup;
class TYClass_Dictionary;

// The kinds of piece (CutCode).
enum TDictionaryCutKind : quint8 {
    dck_End = 0,           // nothing more, or the field's dictionary is not loaded
    dck_OpenText = 1,      // a plain text without its closing apostrophe: the rest
    dck_Text = 2,          // a plain text, without its apostrophes
    dck_Code = 3,          // a code of the field's dictionary
    dck_Stratigraphy = 4,  // 4 to 12: a code of a section dictionary
    dck_Additions = 8,
    dck_LastSection = 12,
    dck_Delimiter = 13,  // a delimiter at the start of the rest
};

class TDictionaryParseHelper {
public:
    TDictionaryParseHelper(const QString& AFieldContent, const QString& AFieldDictionaryDesc,
                           bool AUseSEPSpecialCmd, int ASEPSpecialCmdIndex, const IDictionaryLookup& Lookup);

    void NextCut();
    bool SkipExcluseCodes();
    // Both take the text by value: a caller that hands over its own text
    // (std::move) has it extended in place, so that a walk over a long
    // content stays linear instead of copying everything before each code.
    QString AppendCodeExtensions(QString Woran) const;
    QString AppendCode(QString Woran, const QString& DicChars, const QString& AlternateCode) const;

    // The section dictionary of a kind 4 to 12 for a field of that
    // descriptor, by the field's dictionary family; empty for other kinds.
    static QString SectionDictionaryName(int Kind, const QString& FieldDescriptor);
    // The command "S:" to "Z:" of a kind 4 to 8, else empty.
    static QString SectionCommand(int Kind);
    // Whether the piece is a code kind (3 to 12).
    bool IsCodePiece() const { return CutCode >= dck_Code && CutCode <= dck_LastSection; }
    bool IsDelimiter(QChar C) const;

    QString ActContent;
    QString FieldDictionaryDesc;
    TYClass_Dictionary* FieldDictionary = nullptr;
    bool UseSEPSpecialCmd = false;
    int SEPSpecialCmdIndex = 0;
    QString FinalDictionaryDesc;
    TYClass_Dictionary* FinalDictionary = nullptr;
    int ContentLen = 0;
    QString CutTeil;
    QChar CutChar;
    QChar FZ{u' '};
    quint8 CutCode = dck_End;
    quint8 VCutCode = dck_End;
    quint8 SatzCode = 0;
    quint8 LenKorr = 0;
    int Zahl = 0;
    int ActCutPos = 0;
    bool FieldZAn = false;
    bool SyntaxOptionColon = false;
    bool SyntaxOptionParenthesis = false;
    bool BracketOpen = false;
    std::set<QString> CodeList;

private:
    void CutOnePiece();
    void SetCutTeil(QStringView Piece);
    // CutTeil without blanks at its ends, copied only when it has some.
    void TrimCutTeil();
    void SplitTrailingDigit(int Low, int High);
    const IDictionaryLookup& FLookup;
    QString FCutChars;
    // The cut characters below 128 as bits: every character of a content
    // is tested.
    quint64 FCutAscii[2] = {0, 0};
    // The field dictionary's options as the cut began (read for every piece).
    bool FFieldAllowsTexts = true;
    bool FFieldUsesExtIntCodes = false;
};
