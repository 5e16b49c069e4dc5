// Text helpers: free functions on UTF-16 texts that hold no state and never
// change their arguments. Their edge behaviour (empty texts, missing
// characters, first or last occurrence) is part of their contract, since
// nearly all code of the system calls them.
//
// Words used below:
// - trimmed: characters with a code of 32 or less removed at both ends
//   (left-trimmed and right-trimmed: at one end);
// - ignoring ASCII case: only A-Z and a-z folded together;
// - ignoring case by the locale: both texts upper-cased by the locale of the
//   format settings first (one character for one, as the stored texts were
//   compared, so that positions stay valid);
// - a set of characters is a QStringView of them.
#pragma once

#include "core/QuarvoAsciiText.h"
#include "core/QuarvoCodePages.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <span>

// ---- Trimming and case ---------------------------------------------------------
QString Trim(QStringView Text);
QString TrimLeft(QStringView Text);
QString TrimRight(QStringView Text);
QStringView TrimmedView(QStringView Text);

// Upper-cased by the settings' locale, one UTF-16 unit for one.
QString LocaleUpperCase(const QString& Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
bool SameTextIgnoreCase(const QString& A, const QString& B,
                        const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
bool StartsWithAscii(QStringView Text, QStringView Prefix);

// ---- Characters ----------------------------------------------------------------
// The character with code 0 stands for "none" (empty text).
QChar FirstChar(const QString& Text);
QChar FirstCharUpper(const QString& Text);
QChar LastChar(const QString& Text);
QString UpperFirstChar(const QString& Text);
QString LowerFirstChar(const QString& Text);
QString EnsureTrailingChar(const QString& Text, QChar Ch);
int CountChar(const QString& Text, QChar Ch);
bool CharInArray(QChar Ch, QStringView Chars);
bool IntInArray(qint32 Value, std::span<const qint32> Values);
QString AppendCharTimes(QChar Ch, int Count);

// ---- Finding and cutting out ---------------------------------------------------
QString TextBefore(const QString& Text, QChar Ch, bool WholeIfMissing);
QString TextAfter(const QString& Text, QChar Ch, bool WholeIfMissing);
// Right-trimmed text before the first occurrence of Part; empty when missing.
QString TextBeforeSubStr(const QString& Text, const QString& Part, bool CaseSensitive);
// Text after the first occurrence of Part; the whole text when missing.
QString TextAfterSubStr(const QString& Text, const QString& Part, bool CaseSensitive);
// Right-trimmed text before the first (or last) occurrence of Ch, else
// before the first (or last) tab, else the whole right-trimmed text.
QString TextBeforeChar(const QString& Text, QChar Ch, bool FirstOccurrence);
QString TextBeforeBracketComment(const QString& Text);
QString TextAfterLastPoint(const QString& Text);
// The part closed by the last closing character, scanned back with nesting;
// empty without a closing character, the whole text before it without a
// matching opening character. One character may open and close.
QString ExtractEnclosed(const QString& Text, QChar Opening, QChar Closing);
// The integer of ExtractEnclosed; -1 when it is empty or no integer text.
qint32 ExtractEnclosedInt(const QString& Text, QChar Opening, QChar Closing);
// The 1-based position of the first opening character with its balanced
// inner text; -1 (Inner untouched) when there is none or it never closes.
int ExtractFirstBalanced(const QString& Text, QString& Inner, QChar Opening, QChar Closing);
QString ExtractBetween(const QString& Text, const QString& StartMark, const QString& EndMark, bool WithMarks,
                       bool WholeIfNoStart);
// Splits at the last occurrence of Ch.
void SplitAtChar(const QString& Text, QChar Ch, QString& Before, bool KeepChar, QString& After);
bool SplitLeadingDigits(const QString& Text, qint32& Number, QString& Rest);
int IndexOfCharAfterBlanks(const QString& Text, int StartIndex, QChar Ch);
bool ContainsTextIgnoreCase(const QString& Part, const QString& Text);
// Occurrences counted by deleting each found one, so that deleting can join
// a new one (aabb holds ab twice). An empty part counts 0.
int CountSubStr(const QString& Text, const QString& Part, bool IgnoreCase);
QString CopyLeft(const QString& Text, int Count);
QString RemovePrefixIgnoreCase(const QString& Prefix, const QString& Text);
QString ShortenWithEllipsis(const QString& Text, int MaxLength);

// ---- Enclosing, quoting and joining --------------------------------------------
QString EncloseInChars(const QString& Text, QChar Opening, QChar Closing, bool OnlyIfMissing);
QString EncloseInParentheses(const QString& Text, bool OnlyIfMissing);
QString EncloseInBrackets(const QString& Text, bool OnlyIfMissing);
QString EncloseInDollars(const QString& Text, bool OnlyIfMissing);
QString QuoteWithChar(const QString& Text, QChar Ch);
QString DoubleQuoted(const QString& Text);
QString StripChar(const QString& Text, QChar Ch);
QString StripQuotes(const QString& Text);
bool IsDollarEnclosed(const QString& Text);
QString AppendColonBlank(const QString& Text);
QString AddBracketedSuffix(const QString& Name, const QString& Description);
QString AddBracketedSuffixSpaced(const QString& Name, const QString& Description);
QString AppendIfNotEmpty(const QString& Text, const QString& Suffix);
QString AddToSeparatedText(const QString& Text, const QString& Separator, const QString& Item);
QString AppendPositiveInt(const QString& Text, qint64 Value);
// "%MACRON" (ASCII case ignored) puts combining macrons over the text.
QString AppendTextSuffix(const QString& Text, const QString& Suffix);

// ---- Replacing, cleaning and padding -------------------------------------------
QString ReplaceChar(const QString& Text, QChar OldChar, QChar NewChar);
QString ReplaceChars(const QString& Text, QStringView Chars, QChar NewChar);
// An empty pattern leaves the text unchanged.
QString ReplaceAll(const QString& Text, const QString& Pattern, const QString& Replacement);
QString ReplaceFirst(const QString& Text, const QString& Pattern, const QString& Replacement);
QString ReplaceAllIgnoreCase(const QString& Text, const QString& Pattern, const QString& Replacement);
// Removes those characters of Chars that are one of , ; - + ( ) :
QString RemoveSeparatorChars(const QString& Text, QStringView Chars);
QString RemoveControlChars(const QString& Text);
QString InsertBlankAfterPunctuation(const QString& Text);
QString TrimRightChars(const QString& Text, QStringView Chars);
QString TrimLeftChars(const QString& Text, QStringView Chars);
QString TrimRightChar(const QString& Text, QChar Ch);
QString TrimLeftChar(const QString& Text, QChar Ch);
QString PadLeft(const QString& Text, QChar Ch, int Width);
// Each line word-wrapped at MaxLineLength, breaking after blanks, hyphens and
// tabs (a word longer than a line stays whole); lines joined with CR LF.
QString WrapTextLines(const QString& Text, int MaxLineLength);
QString EscapeHTMLText(const QString& Text);
// The text EscapeHTMLText made of Text, back (only its own entities).
QString UnescapeHTMLText(const QString& Text);
QString MakeDXFName(const QString& Text);
QString MakeDownloadFileName(const QString& Text);

// ---- Text files and code pages -------------------------------------------------
// Whole files go through a line list: a read text has CR LF after each line,
// a written file has CR LF after each line of the text. A file that cannot be
// opened raises EQuarvoError 1044; one that cannot be written, 1709.
QString LoadTextFromFile(const QString& FileName);                     // BOM, else the ANSI code page
QString LoadTextFromFileEnc(const QString& FileName);                  // BOM, else UTF-8
void SaveTextToFileEnc(const QString& FileName, const QString& Text);  // UTF-8 with BOM
// The bytes of a text file decoded by their byte-order mark (UTF-8, UTF-16
// LE or BE), else as UTF-8 or the ANSI code page; the line breaks stay as
// they are, for readers whose values may hold their own breaks.
QString DecodeTextFileBytes(const QByteArray& Bytes, bool Utf8Default);
QString LoadTextFileAsIs(const QString& FileName, bool Utf8Default);

// The code page that stands for "the system's ANSI code page" (1252 unless set).
// Characters without a mapping become "?". An unknown code page raises
// EPlatformError.
QString LegacyAnsiToWide(const QByteArray& Text, bool Cyrillic);
