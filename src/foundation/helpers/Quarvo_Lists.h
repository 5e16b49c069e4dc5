// Lists and separated values: cutting texts into line lists, joining them,
// looking lines up, and small name=value settings kept in a list or inside
// one text whose pairs are separated by one character. Like the text helpers
// they keep no state.
//
// A line "name=value" has the name before its first "=". Names are compared
// ignoring case by the locale; the first matching line counts, and a missing
// name has an empty value.
#pragma once

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>

// ---- Line lists as one text ----------------------------------------------------
// The lines of a text broken at CR LF, LF or CR (a final line break makes no
// empty line), and the lines as one text with CR LF after each.
QStringList TextToLines(const QString& Text);
QString LinesToText(const QStringList& Lines);

// ---- Splitting and joining -----------------------------------------------------
// Clears the list; cuts at every separator (n separators give n + 1 pieces,
// leading and trailing empty pieces included), trims and skips empty pieces
// on request; returns the number of lines.
int SplitTextByChars(const QString& Text, QStringView Separators, bool Trim, bool SkipEmpty,
                     QStringList& List);
int SplitText(const QString& Text, QChar Separator, QStringList& List, bool Trim, bool SkipEmpty);
void AddSplitText(QStringList& List, const QString& Text, QChar Separator, bool Trim, bool SkipEmpty);
// a.b.c gives a, a.b, a.b.c.
void SplitTextCumulative(const QString& Text, QChar Separator, QStringList& List);
QString JoinNonEmptyLines(const QStringList& List, const QString& Separator);
// Splits at CR and LF (trimmed, empty lines skipped) into List when given.
bool HasTextLines(const QString& Text, QStringList* List = nullptr);
void TrimTrailingEmptyLines(QStringList& List);
void ReverseList(QStringList& List);
// The 0-based piece; a trailing empty piece after a final separator is dropped.
QString GetSplitPart(const QString& Text, QChar Separator, int Index);
// a;b;c with X at 1 gives a;X;c; a with X at 2 gives a;;X.
QString InsertAtPartIndex(const QString& Text, const QString& Item, QChar Separator, int Index);

using TSplitFields = std::array<QString, 160>;
// List-separator mode: the line cut at the settings' list separator (trimmed,
// empty items kept), the first 160 items. Number mode: runs of - + D E 0-9 and
// the decimal separator, each started by - 0-9 or the separator; the character
// behind each run is dropped.
void SplitFieldsToArray(const QString& Line, QChar DecimalSeparator, TSplitFields& Fields,
                        bool ListSeparatorMode,
                        const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// "number TAB text": Number -1 without a tab or integer.
void SplitTabNumberedText(const QString& Line, qint32& Number, QString& Text);
void AddQuotedValues(const QString& Text, QStringList& List);

// A line list kept sorted by character codes, case-sensitive, that ignores
// duplicates.
class TSortedStringList {
public:
    // The index of the line, the present one for a duplicate.
    int Add(const QString& Line);
    // True when present; Index is where it is or would be.
    bool Find(const QString& Line, int& Index) const;
    int IndexOf(const QString& Line) const;
    int Count() const { return int(FLines.size()); }
    const QString& At(int Index) const { return FLines.at(Index); }
    void Delete(int Index) { FLines.removeAt(Index); }
    void Clear() { FLines.clear(); }
    const QStringList& Lines() const { return FLines; }

private:
    QStringList FLines;
};
std::unique_ptr<TSortedStringList> CreateSortedStringList();

// ---- Name=value lists ----------------------------------------------------------
QString ListNameOf(const QString& Line);
int IndexOfListName(const QStringList& List, const QString& Name);
QString GetListValue(const QStringList& List, const QString& Name);
// Appends "name=value" for a missing name (also with an empty value); an empty
// value for a present name deletes its line.
void SetListValue(QStringList& List, const QString& Name, const QString& Value);
void DeleteListNames(QStringList& List, const QString& Name);
void ListKeepValuesOnly(QStringList& List);
// "true" or "1" (ASCII case ignored) give true; an empty or missing value the
// default; anything else false.
bool GetListBool(const QStringList& List, const QString& Name, bool Default);
// "false" or "0" give false; empty or missing the default; anything else true.
bool GetListBoolDefTrue(const QStringList& List, const QString& Name, bool Default);
bool IsListValueFalse(const QStringList& List, const QString& Name);
void AddDistinctColonToPoint(const QStringList& Source, QStringList& Target);

// ---- Separated name=value texts ------------------------------------------------
QString GetDelimitedValue(const QString& Text, const QString& Name, QChar Separator);
QString GetSeparatedValue(const QString& Text, const QString& Name, QChar Separator);
QString SetDelimitedValue(const QString& Text, const QString& Name, const QString& Value, QChar Separator);

// ---- Searching lists (0-based index or -1) -------------------------------------
int IndexOfStrCaseSensitive(const QStringList& List, const QString& Text);
int IndexOfTextBeforeBracket(const QStringList& List, const QString& Text, bool CaseSensitive);
int IndexOfBracketedText(const QStringList& List, const QString& Text);
int IndexOfBracketedInt(const QStringList& List, qint32 Value);
int IndexOfTabNumberedText(const QStringList& List, const QString& Text);
