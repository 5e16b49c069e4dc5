// Texts of 8-bit code pages: a single-byte page reads each byte as the
// converter reads it alone (the undefined ones as their own codes), whether
// through its table or byte by byte, and windows-1252 keeps every byte
// through a round trip; a page of characters of several bytes reads the
// text whole.
#include "core/QuarvoCodePages.h"

#include <iconv.h>

#include <gtest/gtest.h>

namespace {

// The converter's reading of each byte on its own.
QString ByteByByte(const QByteArray& Text, const char* Page)
{
    iconv_t cv = iconv_open("UTF-16LE", Page);
    EXPECT_NE(cv, iconv_t(-1)) << Page;
    QString out;
    for (const char c : Text) {
        char in = c;
        char* inp = &in;
        size_t inLeft = 1;
        char buf[8];
        char* outp = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cv, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            out += QChar(char16_t(uchar(c)));
            iconv(cv, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        for (char* p = buf; p + 1 < outp; p += 2)
            out += QChar(char16_t(uchar(p[0]) | (uchar(p[1]) << 8)));
    }
    iconv_close(cv);
    return out;
}

TEST(CodePages, EveryByteOfASingleBytePageReadsAsTheConverterReadsItAlone)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QByteArray text = all + QByteArray("Tiefe 12,5 m \x80\xE4\xFC\x81", 18) + all;
    const struct {
        int Page;
        const char* Name;
    } pages[] = {{1252, "CP1252"},      {1250, "CP1250"}, {1251, "CP1251"},
                 {28591, "ISO-8859-1"}, {437, "CP437"},   {866, "CP866"}};
    for (const auto& page : pages)
        EXPECT_EQ(AnsiCPToWide(text, page.Page), ByteByByte(text, page.Name)) << page.Page;
    EXPECT_EQ(AnsiCPToWide(QByteArray("\x80\xE4", 2), 1252), QStringLiteral("€ä"));
    EXPECT_EQ(AnsiCPToWide(QByteArray(), 1252), QString());
    EXPECT_EQ(WideToAnsiCP(AnsiCPToWide(all, 1252), 1252), all) << "every byte survives";
}

// Pages on which a byte alone is not always a character: a pair of bytes
// (932, 936), a letter the converter holds back for a following mark (1258,
// 1255), UTF-8. The text reads as it was written, an unreadable byte (here
// a lead byte without its trail at the end) keeps its own code.
TEST(CodePages, APageOfCharactersOfSeveralBytesReadsTheTextWhole)
{
    const struct {
        int Page;
        QString Text;
    } cases[] = {
        {932, QStringLiteral("Bohrung 日本語 12,5 m ｱｲｳ")},
        {936, QStringLiteral("钻孔 深度 12,5 m")},
        {1258, QStringLiteral("Lỗ khoan sâu 12,5 m, Tiếng Việt")},
        {1255, QStringLiteral("קידוח עומק 12,5 m")},
        {65001, QStringLiteral("Tiefe 12,5 m ä € 日本")},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = WideToAnsiCP(c.Text, c.Page);
        ASSERT_FALSE(bytes.contains('?')) << c.Page << " writes every character";
        EXPECT_EQ(AnsiCPToWide(bytes, c.Page), c.Text) << c.Page;
        // Long enough for the converter to fill its buffer more than once.
        const QByteArray many = bytes.repeated(400);
        EXPECT_EQ(AnsiCPToWide(many, c.Page), c.Text.repeated(400)) << c.Page;
    }
    EXPECT_EQ(AnsiCPToWide(QByteArray("ab\x88", 3), 932), QStringLiteral("ab\u0088"));
    EXPECT_EQ(AnsiCPToWide(QByteArray("a\x88\x9F"
                                      "b",
                                      4),
                           932),
              QStringLiteral("a") + AnsiCPToWide(QByteArray("\x88\x9F", 2), 932) + QStringLiteral("b"));
    EXPECT_EQ(AnsiCPToWide(QByteArray(), 932), QString());
}

}  // namespace
