// The checks of coded contents before they are stored.
#include "model/dictionaries/TDictionaryCodedContents.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

namespace {

// A number with "." or "," as decimal separator.
bool ValidateIsNumber(const QString& Text)
{
    // Blanks around the number are accepted, and " 1,5 " is read as "1.5".
    QString t = Text.trimmed();
    t.replace(u',', u'.');
    double value = 0;
    return !t.isEmpty() && TryStrToFloatPointOut(t, value);
}

// Always returns false, so that a check can record its error and leave in one statement. Start
// counts from 0 in the content. No message is set here; ValidateDictionary derives it from the
// number afterwards.
bool ValidateFail(TTY_ValidInfo& VI, qint32 Number, qint32 Start, qint32 Length)
{
    VI.ErrorNumber = Number;
    VI.ErrorStart = Start;
    VI.ErrorLength = Length;
    VI.IsValid = false;
    return false;
}

// Map sheets get their own messages, 9317 and 9318, in place of the general ones.
bool IsRuntimeMapSheetDictionary(const QString& Descriptor)
{
    return SameTextAscii(Descriptor, u"WOBPKART");
}

}  // namespace

// ValidateCodeSpell reads this to decide whether the code still being typed at the end of the text
// is spared a mark.
bool SpellCheckerWordOption()
{
    return RegReadBool(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                       QStringLiteral("SpellCheckerWord"), false);
}

// Used wherever a check failed with EmptyClass set; that message takes precedence over the others.
QString TDictionaryCodedContents::ValidateMessage_EmptyClass(const TTY_ValidInfo& ValidInfo) const
{
    if (IsRuntimeMapSheetDictionary(ValidInfo.InFieldDictionary)) return GetResString(9317);
    return GetResStringFmt(2803, {TY_Variant(ValidInfo.InFieldDictionary)});
}

// Chooses the check by field type: long texts are converted back to codes, multi-code contents go
// to CheckSEP3 or CheckCodedText, and other types are looked up as one code. The caller sets the
// dictionary name, length limit and restriction in ValidInfo beforehand. The result is both
// returned and stored in IsValid, and on failure ErrorMessage is filled.
bool TDictionaryCodedContents::ValidateDictionary(TVAL_InpFldType InpFldType, const QString& FieldData,
                                                  TTY_ValidInfo& ValidInfo) const
{
    // Callers reuse one ValidInfo for several checks, so the message and the empty-class flag of
    // the previous call must go first.
    ValidInfo.ErrorMessage.clear();
    ValidInfo.InFieldDictionaryRestriction.EmptyClass = false;
    ValidInfo.InLayerValidType = rt_standard;
    ValidInfo.IsValid = true;
    // An empty field is valid even when the dictionary is not loaded. CheckCodedText relies on a
    // content with at least one character, as it reads the first and the last.
    if (FieldData.isEmpty()) return true;
    TYClass_Dictionary* dic = FLookup.LoadedDictionary(ValidInfo.InFieldDictionary);
    TDictionaryQueryRestriction& restriction = ValidInfo.InFieldDictionaryRestriction;
    bool valid = true;
    if (InpFldType == TVQK_Single || InpFldType == TVQK_SingleNorm) {
        bool emptyClass = false;
        QString codes;
        // Only the success of the conversion counts; the codes found are dropped. A dictionary
        // that is not loaded fails here, because nothing can convert the text.
        valid =
            dic && dic->SEARCH_CodeStringByInputLong(FieldData, restriction.ClassNodes, emptyClass, codes);
        restriction.EmptyClass = emptyClass;
        if (!valid)
            ValidInfo.ErrorMessage = emptyClass
                                         ? ValidateMessage_EmptyClass(ValidInfo)
                                         : GetResString(1636) + QStringLiteral("\r\n") + GetResString(2788);
    } else if (!dic || !dic->Description()) {
        // With no dictionary or description there is nothing to compare codes with, so even
        // "anything((" passes.
        valid = true;
    } else if (InpFldType == TVQC_Multi) {
        // Only SEP3 contents change InLayerFieldData and the layer type; for others the type stays
        // rt_standard.
        if (dic->Description()->IsSEP3()) {
            ValidInfo.InLayerFieldData = FieldData;
            ValidInfo.InLayerValidType = dic->Description()->IsKA4() ? rt_ka4 : rt_sep3;
            valid = CheckSEP3(*dic, FieldData, ValidInfo);
        } else {
            valid = CheckCodedText(*dic, FieldData, ValidInfo);
        }
        // A message already set by the check is kept, such as the one from ValidateCode that names
        // a repeated code. The text belonging to ErrorNumber is only the last resort.
        if (!valid) {
            if (restriction.EmptyClass)
                ValidInfo.ErrorMessage = ValidateMessage_EmptyClass(ValidInfo);
            else if (ValidInfo.ErrorMessage.isEmpty())
                ValidInfo.ErrorMessage = ValidInfo.ValidMessageByErrorNumber();
        }
    } else {
        // A closing "?" or "!" is split off as a marker, so "mS?" is looked up as mS with the
        // marker "?". The size test keeps a lone "?" whole, since cutting it would leave an empty
        // code.
        QString code = FieldData;
        QString marker = QStringLiteral(" ");
        if (code.size() > 1 && (code.back() == u'?' || code.back() == u'!')) {
            marker = code.back();
            code.chop(1);
        }
        // The second lookup takes the undivided text, for codes that themselves end in "?" or "!".
        // It runs only if a marker was cut off; otherwise it would repeat the first.
        valid = dic->SEARCH_CODEExt(code, marker, &restriction) != nullptr ||
                (marker != QLatin1String(" ") && dic->SEARCH_CODEExt(FieldData, marker, &restriction));
        if (!valid) {
            if (restriction.EmptyClass)
                ValidInfo.ErrorMessage = ValidateMessage_EmptyClass(ValidInfo);
            else if (IsRuntimeMapSheetDictionary(ValidInfo.InFieldDictionary))
                ValidInfo.ErrorMessage = GetResStringFmt(9318, {TY_Variant(ValidInfo.InFieldDictionary)});
            else
                ValidInfo.ErrorMessage = GetResStringFmt(1641, {TY_Variant(ValidInfo.InFieldDictionary)});
        }
    }
    ValidInfo.IsValid = valid;
    return valid;
}

// Has the SEP3 tree check the syntax and copies the outcome into ValidInfo. The dictionary must
// have a description, which ValidateDictionary has tested before the call.
bool TDictionaryCodedContents::CheckSEP3(TYClass_Dictionary& Dic, const QString& Content,
                                         TTY_ValidInfo& ValidInfo) const
{
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    if (Content.isEmpty()) return true;
    // A limit of 0 or less means no limit. The test comes first, so an overlong content is never
    // parsed.
    if (ValidInfo.InFieldMaxLen > 0 && Content.size() > ValidInfo.InFieldMaxLen)
        return ValidateFail(ValidInfo, 8894, 0, int(Content.size()));
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&FLookup);
    // CheckSyntax returns true when it has found an error, hence the negation.
    if (!tree->CheckSyntax(ValidInfo.InFieldDictionary, Dic.Description()->IsKA4(), Content, ValidInfo))
        return true;
    // The tree is freed here: the related node must not outlive it.
    ValidInfo.ErrorMessage = TQuarvoTreeSEP3::GetErrorMsg(ValidInfo);
    ValidInfo.ErrorRelNode = nullptr;
    ValidInfo.IsValid = false;
    return false;
}

// Runs from cheap tests to the full walk: length, first and last character, main delimiter, then
// piece by piece with the cutter. It stops at the first error, so ValidInfo describes exactly one
// place. Content must not be empty and the dictionary needs a description.
bool TDictionaryCodedContents::CheckCodedText(TYClass_Dictionary& Dic, const QString& Content,
                                              TTY_ValidInfo& VI) const
{
    VI.ErrorStart = 0;
    VI.ErrorLength = 0;
    VI.InFieldDictionaryRestriction.EmptyClass = false;
    const int length = int(Content.size());
    if (VI.InFieldMaxLen > 0 && length > VI.InFieldMaxLen) return ValidateFail(VI, 8894, 0, length);
    const TYClass_DictionaryDescription& d = *Dic.Description();
    if (d.IsSEP3()) return true;
    const QString& cut = d.Dic_CutChar;
    // A content may open with "(", "-" or "[", so "(mS)" and "-mS" pass while ",mS" fails at 0. It
    // may close with ")", "=", "]" or the main delimiter; "mS,fs," fails at 5.
    const QChar first = Content.front(), last = Content.back();
    if (cut.contains(first) && first != u'(' && first != u'-' && first != u'[')
        return ValidateFail(VI, 1853, 0, 1);
    // The null character stands for a dictionary without a main delimiter and switches off both
    // tests on it.
    const QChar main = d.TwoDelimiters() ? d.Dic_CutMain : QChar();
    if (cut.contains(last) && last != u')' && last != u'=' && last != u']' && (main.isNull() || last != main))
        return ValidateFail(VI, 1853, length - 1, 1);
    // The main delimiter may occur once. In "a;b;" the error points at the last one, position 3.
    if (!main.isNull() && Content.count(main) > 1) {
        VI.ErrorChar = main;
        return ValidateFail(VI, 1855, int(Content.lastIndexOf(main)), 1);
    }
    TDictionaryParseHelper cutter(Content, VI.InFieldDictionary, VI.InFieldLayerSEP1, VI.InFieldLayerSEP1Dict,
                                  FLookup);
    // Carries the demand of a code such as "d:" over to the next round, where the value arrives as
    // a piece of its own.
    bool colonPending = false;
    // depth counts the open brackets and never drops below 0; firstOpen remembers the outermost
    // one, for the message about a missing ")".
    int depth = 0, firstOpen = -1;
    for (;;) {
        cutter.NextCut();
        if (cutter.CutCode == dck_End) break;
        const int at = cutter.ActCutPos;
        const int pieceLength = int(cutter.CutTeil.size());
        bool skipBrackets = false;
        // This piece is a value and must not be looked up as a code. In "d:2.5" the number passes;
        // in "d:x" the error is 1849 at position 2.
        if (colonPending) {
            if (!ValidateIsNumber(cutter.CutTeil)) return ValidateFail(VI, 1849, at, pieceLength);
            colonPending = false;
        } else if (!cutter.CutTeil.isEmpty() && cutter.CutCode != dck_Text &&
                   cutter.CutCode != dck_OpenText) {
            // Set before the call, because ValidateCode records the number and length of an error
            // but not where it starts.
            VI.ErrorStart = at;
            if (!ValidateCode(cutter, VI)) return false;
            // ValidateCode has just set both syntax options on the cutter from the code it found.
            // A code that demands a colon fails on any other follower, as in "d,mS".
            if (cutter.SyntaxOptionColon) {
                if (cutter.CutChar != u':') return ValidateFail(VI, 1849, at, pieceLength);
                colonPending = true;
            }
            // A code directly followed by ")" is exempt from the bracketed number.
            if (cutter.SyntaxOptionParenthesis && cutter.CutChar != u')') {
                // ActContent is the text behind the current delimiter. For "t(1.5 m),mS" it is
                // "1.5 m),mS", so the ")" is found at 5, inner becomes "1.5 m" and ",mS" is left
                // for the next cut.
                const qsizetype close = cutter.ActContent.indexOf(u')');
                if (cutter.CutChar == u'(' && close >= 0) {
                    const QString inner = cutter.ActContent.left(close);
                    cutter.ActContent.remove(0, close + 1);
                    // Only the part before the first ";", blank, "-" or "=" has to be a number,
                    // which lets a remark follow: "1.5 m" is tested as "1.5".
                    qsizetype end = inner.size();
                    for (qsizetype i = 0; i < inner.size(); ++i)
                        if (QStringView(u"; -=").contains(inner.at(i))) {
                            end = i;
                            break;
                        }
                    if (!ValidateIsNumber(inner.left(end))) return ValidateFail(VI, 1856, at, pieceLength);
                    // Both brackets have been consumed here. Counting the "(" below would leave
                    // depth at 1 and report a bracket that is in fact closed.
                    skipBrackets = true;
                } else if (cutter.CutChar == u'(') {
                    // Points at the bracket, not at the code: in "t(1.5" the piece starts at 0 and
                    // is 1 long, so the error is at 1.
                    return ValidateFail(VI, 1851, at + pieceLength, 1);
                } else {
                    return ValidateFail(VI, 1856, at, pieceLength);
                }
            }
        }
        if (!skipBrackets) {
            if (cutter.CutChar == u'(') {
                // The delimiter's index is the full length less the remaining text less 1. In
                // "mS(fs(x)" 5 characters remain after the first "(", giving 8 - 5 - 1 = 2. The
                // inner bracket finds depth at 1 and leaves this position alone.
                if (depth == 0) firstOpen = cutter.ContentLen - int(cutter.ActContent.size()) - 1;
                ++depth;
            } else if (cutter.CutChar == u')') {
                if (depth == 0)
                    return ValidateFail(VI, 1850, cutter.ContentLen - int(cutter.ActContent.size()) - 1, 1);
                --depth;
            }
        }
        // For "'text" the piece includes its quote, so the error covers 5 characters from 0.
        if (cutter.CutCode == dck_OpenText) return ValidateFail(VI, 1847, at, pieceLength);
        // A closed text must be followed by a delimiter or the end. In "'a'b" one character
        // remains, so the error is at 4 - 1 = 3.
        if (cutter.CutCode == dck_Text && cutter.CutChar.isNull() && !cutter.ActContent.isEmpty())
            return ValidateFail(VI, 1848, cutter.ContentLen - int(cutter.ActContent.size()), 1);
        // In a SEP1 layer a ";" may not stand inside brackets; the error points at the ";".
        if (VI.InFieldLayerSEP1 && cutter.CutChar == u';' && depth > 0)
            return ValidateFail(VI, 1854, cutter.ContentLen - int(cutter.ActContent.size()) - 1, 1);
    }
    if (depth > 0) return ValidateFail(VI, 1851, firstOpen, 1);
    // The walk left the start of the last checked code here, which must not remain after a
    // success.
    VI.ErrorStart = 0;
    VI.ErrorLength = 0;
    return true;
}

// Checks the cutter's current piece for both CheckCodedText and ValidateCodeSpell. Pieces that are
// no codes, or have no dictionary to be checked against, count as valid. The dictionary is the one
// the cutter settled on for this piece, which need not be the field's own.
bool TDictionaryCodedContents::ValidateCode(TDictionaryParseHelper& Cutter, TTY_ValidInfo& ValidInfo) const
{
    if (!Cutter.IsCodePiece()) return true;
    TYClass_Dictionary* dic = Cutter.FinalDictionary;
    if (!dic || !dic->Description()) return true;
    TDictionaryQueryRestriction& restriction = ValidInfo.InFieldDictionaryRestriction;
    // Cleared before the lookup, so that the demands of the previous code do not pass to this one.
    Cutter.SyntaxOptionColon = false;
    Cutter.SyntaxOptionParenthesis = false;
    bool passed = false;
    if (!dic->Description()->AllowConcatCode()) {
        QString marker(Cutter.FZ);
        if (const TYClass_DictionaryCode* code = dic->SEARCH_CODEExt(Cutter.CutTeil, marker, &restriction)) {
            passed = true;
            Cutter.SyntaxOptionColon = code->SyntaxOptionColon();
            Cutter.SyntaxOptionParenthesis = code->SyntaxOptionParenthesis();
            // A code outside the wanted category remains valid; the flag only lets
            // ValidateCodeSpell add a warning. An empty InputCategory switches this off.
            restriction.InputCategoryWarning = !restriction.InputCategory.isEmpty() &&
                                               !code->CodeHasInputCategory(restriction.InputCategory);
        } else {
            // A plain number such as "1.5" is accepted in place of a code.
            passed = ValidateIsNumber(Cutter.CutTeil);
            restriction.InputCategoryWarning = false;
        }
    } else {
        restriction.InputCategoryWarning = false;
        bool complete = false;
        // A complete Munsell colour is accepted without a lookup; an incomplete one still has to
        // pass as concatenated codes or as a number.
        if ((Cutter.CutCode == 7 || Cutter.FinalDictionaryDesc == QLatin1String("S3FARBE")) &&
            IsMunsellColorCode(Cutter.CutTeil, complete) && complete) {
            passed = true;
        } else {
            QList<TYClass_Dictionary::TConcatCode> parts;
            dic->SEARCH_ConcatCodes(Cutter.CutTeil, &restriction, parts);
            // An empty list fails, and so does one part without a code, unless that part is "=",
            // which modifies the code before it.
            passed = !parts.isEmpty();
            for (const auto& p : parts)
                passed = passed && (p.Code || p.Text == QLatin1String("="));
            if (!passed) passed = ValidateIsNumber(Cutter.CutTeil);
        }
    }
    if (!passed) ValidInfo.ErrorNumber = 1857;
    // CodeList belongs to the cutter, so repeats are counted within one walk over one content. In
    // "mS,fs,mS" the second mS fails with 3492, which replaces the number of an unknown code.
    if (passed && dic->Description()->UniqueCodeInput()) {
        if (Cutter.CodeList.count(Cutter.CutTeil)) {
            ValidInfo.ErrorNumber = 3492;
            ValidInfo.ErrorMessage = GetResStringFmt(3492, {TY_Variant(Cutter.CutTeil)});
            passed = false;
        } else {
            Cutter.CodeList.insert(Cutter.CutTeil);
        }
    }
    if (!passed) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorLength = int(Cutter.CutTeil.size()) + Cutter.LenKorr;
    }
    return passed;
}

// For callers without a ValidInfo of their own: the limit is 254 characters and no restriction is
// set. ErrorMsg is emptied on success, so an old message does not linger.
bool TDictionaryCodedContents::ValidateMultiCode(const QString& FieldData, const QString& Dictionary,
                                                 QString& ErrorMsg) const
{
    TTY_ValidInfo info;
    info.InFieldMaxLen = 254;
    info.InFieldDictionary = Dictionary;
    const bool valid = ValidateDictionary(TVQC_Multi, FieldData, info);
    ErrorMsg = valid ? QString()
                     : (info.ErrorMessage.isEmpty() ? info.ValidMessageByErrorNumber() : info.ErrorMessage);
    return valid;
}

// Marks every wrong code instead of stopping at the first, and adds warnings for codes outside the
// input category.
void TDictionaryCodedContents::ValidateCodeSpell(TQuarvoEditSpellChecker& EditSpellChecker,
                                                 const TTY_ValidInfo& ValidInfo) const
{
    const QString text = EditSpellChecker.Content;
    if (text.isEmpty()) return;
    // ValidateCode writes into the record it is given, so it works on a copy and the caller's
    // stays unchanged.
    TTY_ValidInfo info = ValidInfo;
    // With the option on and the cursor at the end of the text, the last code may be unfinished.
    // In "mS,y" with the cursor at 4, y starts at 3 with length 1, ends at the cursor and gets no
    // mark.
    const bool typing = SpellCheckerWordOption() && EditSpellChecker.CursorPos == text.size();
    TDictionaryParseHelper cutter(text, ValidInfo.InFieldDictionary, ValidInfo.InFieldLayerSEP1,
                                  ValidInfo.InFieldLayerSEP1Dict, FLookup);
    for (;;) {
        cutter.NextCut();
        // Ends at the end of the content and also at a text whose quote is not closed.
        if (cutter.CutCode <= dck_OpenText) break;
        if (cutter.CutTeil.isEmpty() || cutter.CutCode == dck_Text) continue;
        const int at = cutter.ActCutPos;
        const int length = int(cutter.CutTeil.size()) + cutter.LenKorr;
        if (ValidateCode(cutter, info)) {
            if (info.InFieldDictionaryRestriction.InputCategoryWarning)
                EditSpellChecker.SpellElements.Add(
                    TSpellElement::Create(at, cutter.CutTeil, mispct_InputCategoryWarning));
            // The bracketed value is skipped, otherwise a piece like "1.5 m" would be looked up as
            // a code. With no ")" ahead the marking ends here.
            if (cutter.SyntaxOptionParenthesis) {
                const qsizetype close = cutter.ActContent.indexOf(u')');
                if (close < 0) break;
                cutter.ActContent.remove(0, close + 1);
            }
        } else if (!(typing && at + length == EditSpellChecker.CursorPos)) {
            EditSpellChecker.SpellElements.Add(TSpellElement::Create(at, cutter.CutTeil, mispct_Error));
        }
    }
}
