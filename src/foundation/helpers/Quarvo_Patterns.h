// Pattern matching (wildcards, SQL-like patterns, regular expressions), text
// similarity, identifiers (GUIDs, object IDs, time-based codes) and the code
// formats of the domain (Munsell colours, eight-character dictionary codes,
// version texts).
//
// Stored forms: an object ID (INVID) is 6 characters of project prefix, 4
// digits of location number, 3 characters of object-type code and 3 digits of
// sequence number. A base-35 code writes an unsigned number with the digits
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" in base 35 ("Z" never occurs), least
// significant digit first; stored project IDs and stamps use it.
#pragma once

#include <QString>
#include <QStringList>

// ---- Patterns and similarity -----------------------------------------------

// "*" any sequence, "?" one character.
bool MatchesWildcard(const QString& Text, const QString& Mask, bool CaseSensitive);
// Without case-sensitivity both texts are upper-cased by the locale first. A
// text that ends while two any-sequence characters remain does not match.
bool MatchesWildcardEx(const QString& Text, const QString& Mask, QChar AnySequence, bool CaseSensitive,
                       QChar AnyCharacter);
// Whether any of the values (Values split at ",", trimmed, empty items
// skipped) matches any pattern line, with "%" for any sequence and "_" for one
// character, case-sensitive.
bool MatchLikePatterns(const QString& Values, const QStringList& Patterns);
// Regular expressions in the common Perl-compatible syntax, case-sensitive;
// an invalid expression matches nothing.
// The text of the first match, empty when none.
QString RegExMatch(const QString& Text, const QString& RegEx);
// Appends the text of every match (List cleared first when Clear is set);
// whether there was a match.
bool RegExMatches(const QString& Text, const QString& RegEx, QStringList& List, bool Clear);
// The match whose last character is at the 1-based Position, scanning all
// matches from the start; empty when none ends there.
QString RegExMatchEndingAt(const QString& Text, const QString& RegEx, int Position);
// True for an empty (trimmed) filter; else whether Text1 or Text2 contains the
// trimmed filter, ignoring case by the locale.
bool MatchesFilterText(const QString& Filter, const QString& Text1, const QString& Text2);
// Negative, 0 or positive: the first Count characters compared ignoring ASCII
// case.
int CompareTextPrefix(const QString& Text1, const QString& Text2, int Count);
// The least number of single-character insertions, deletions and
// substitutions turning Text1 into Text2 (case-sensitive).
int LevenshteinDistance(const QString& Text1, const QString& Text2);
// From 0, for each character h = (h rotated left by 5 bits) XOR its code.
quint32 TextHash(const QString& Text);

// ---- Identifiers and codes -------------------------------------------------

// A new GUID in braces with upper-case hexadecimal digits.
QString CreateGUIDString();
// A GUID with or without the pair of braces.
bool IsGUIDText(const QString& Text);
QString BuildInvID(const QString& ProjectPrefix, int LocationNumber, const QString& ObjectTypeCode,
                   int SequenceNumber);
// The prefix is characters 1-6 and must be 6 long; the number is read from
// characters 7-10. True when both succeed.
bool SplitInvIDPrefix(const QString& ObjectID, QString& Prefix, int& Number);
// The number of characters 7-10, -1 when invalid.
int GetInvIDNumber(const QString& ObjectID);
// Characters 11-13, the object-type code.
QString GetInvTypeOfID(const QString& ObjectID);
// Exactly 8 characters, each 0-9 or A-Z (dictionary names).
bool IsValidEightCharCode(const QString& Text);
// When the code has at least 2 characters, its last one is a digit within the
// range and the one before it is none of . : 0-9: Digit is that digit and
// Rest the code without it (true). Otherwise Digit is 0 and Rest the code.
bool SplitTrailingLevelDigit(const QString& Code, int LowestDigit, int HighestDigit, QString& Rest,
                             int& Digit);
// Whether the code is written in Munsell notation ("." standing for "/"), and
// through Complete whether the whole code is a valid Munsell colour.
bool IsMunsellColorCode(const QString& Code, bool& Complete);
// The base-35 code of the number; empty for 0.
QString IntToBase36(quint64 Value);
// The milliseconds from 1 January 2000 to now as base-35 code, cut or filled
// with "0" at the end to 10 characters.
QString NewTimeStampCode();
// Waits (letting pending events run) for a code that differs from LastStamp;
// LastStamp and NewStamp both become it.
void NextUniqueStamp(QString& LastStamp, QString& NewStamp);
// "#RRGGBB" of a colour value with red in the low byte.
QString ColorToHTML(quint32 Color);

// ---- Version texts: major[.minor[.build]] with integer parts ---------------

bool ParseVersionText(const QString& Text, int& Major, int& Minor, int& Build);
bool IsValidVersionText(const QString& Text);
// 3 when either is invalid; else 0 when Version1 is lower, 2 when higher, 1
// when equal, by major only or, with Full, by major, minor and build.
int CompareObjectTypeVersions(const QString& Version1, const QString& Version2, bool Full);
// -1, 0 or 1 over the parts of Version1 (integers, 0 when invalid) against the
// same parts of Version2 (0 when missing); parts only Version2 has are not
// compared.
int CompareVersionStrings(const QString& Version1, const QString& Version2);
