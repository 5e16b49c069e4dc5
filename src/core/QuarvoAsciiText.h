// Comparison of texts with the letters a-z compared as capitals and every
// other character exactly: the rule of stored identifiers, class names and
// keywords, which must not depend on the user's locale.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

inline bool SameTextAscii(QStringView A, QStringView B)
{
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t x = A[i].unicode(), y = B[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

inline bool SameTextAscii(QStringView A, QLatin1StringView B)
{
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t x = A[i].unicode(), y = char16_t(uchar(B[i].toLatin1()));
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

// The letters a-z as capitals, every other character as it is, one for one,
// so that positions in the result are positions in the text.
inline QString AsciiUpper(QStringView Text)
{
    QString out = Text.toString();
    for (QChar& c : out)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return out;
}
