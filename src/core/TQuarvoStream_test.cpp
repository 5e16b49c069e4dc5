#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray Le16(int v)
{
    return Bytes({v & 0xFF, (v >> 8) & 0xFF});
}

QByteArray Le32(qint64 v)
{
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int((v >> 24) & 0xFF)});
}

QByteArray Utf16(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

class StreamTest : public ::testing::Test {
protected:
    TestResourceTable texts;
};

// ---- Variable-length texts under each string-encoding setting ----------------

struct TextCase {
    const char* name;
    TStreamStringEncoding encoding;
    QByteArray stored;  // the bytes ReadString consumes
    QString expected;
    qint64 consumed;
};

TEST_F(StreamTest, ReadStringUnderEachEncoding)
{
    const QByteArray cyr = Bytes({0xC0, 0xE1, 0xE2});  // "Абв" in 1251, "Àáâ" in 1252
    const QByteArray rdc = QByteArray("(RDC)") + Bytes({0xC0});
    const QByteArray fourHigh = Bytes({200, 200, 200, 200}) + "abc";
    const QByteArray threeHigh = Bytes({200, 200, 200}) + "abc";
    const TextCase cases[] = {
        {"utf16", sse_UTF16, Le32(6) + Utf16(QStringLiteral("Zü€")), QStringLiteral("Zü€"), 10},
        {"utf16 zero count", sse_UTF16, Le32(0) + "XXXX", QString(), 4},
        {"utf16 negative count", sse_UTF16, Le32(-8) + "XXXXXXXX", QString(), 4},
        {"ansi", sse_SystemAnsi, Le16(3) + cyr, QStringLiteral("Àáâ"), 5},
        {"ansi 0x80 is the euro sign", sse_SystemAnsi, Le16(1) + Bytes({0x80}), QStringLiteral("€"), 3},
        {"cyrillic", sse_Cyrillic, Le16(3) + cyr, QStringLiteral("Абв"), 5},
        {"guess: (RDC) prefix", sse_Guess, Le16(int(rdc.size())) + rdc, QStringLiteral("(RDC)А"), 8},
        {"guess: 4 high bytes, 3 letters", sse_Guess, Le16(7) + fourHigh, QStringLiteral("ИИИИabc"), 9},
        {"guess: 3 high bytes, 3 letters is a tie", sse_Guess, Le16(6) + threeHigh, QStringLiteral("ÈÈÈabc"),
         8},
        {"guess: empty", sse_Guess, Le16(0), QString(), 2},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStreamStringEncodingGuard guard(c.encoding);
        TQuarvoStream s(c.stored + "tail");
        TSReader r(s);
        EXPECT_EQ(r.ReadString(), c.expected);
        EXPECT_EQ(s.Position(), c.consumed);
    }
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "every guard restored the start value";
}

TEST_F(StreamTest, ReadMemoTakesAFourByteLengthForEightBitTexts)
{
    {
        TStreamStringEncodingGuard guard(sse_Cyrillic);
        TQuarvoStream s(Le32(2) + Bytes({0xC0, 0xE1}));
        TSReader r(s);
        EXPECT_EQ(r.ReadMemo(), QStringLiteral("Аб"));
        EXPECT_EQ(s.Remaining(), 0);
    }
    TQuarvoStream s(Le32(4) + Utf16(QStringLiteral("ok")));
    TSReader r(s);
    EXPECT_EQ(r.ReadMemo(), QStringLiteral("ok"));
}

TEST_F(StreamTest, TextLengthsBeyondTheStreamRaiseBeforeAllocating)
{
    for (TStreamStringEncoding e : {sse_UTF16, sse_SystemAnsi}) {
        TStreamStringEncodingGuard guard(e);
        TQuarvoStream s(Le32(0x7FFFFFFF) + "ab");
        TSReader r(s);
        EXPECT_THROW(r.ReadMemo(), EReadError);
    }
    TQuarvoStream s(Le16(500) + "ab");
    TSReader r(s);
    EXPECT_THROW(r.ReadAnsiString(), EReadError);
}

TEST_F(StreamTest, TheSettingIsPerThread)
{
    TStreamStringEncodingGuard guard(sse_SystemAnsi);
    TStreamStringEncoding seen = sse_SystemAnsi;
    std::thread([&] { seen = StreamStringEncoding(); }).join();
    EXPECT_EQ(seen, sse_UTF16) << "another thread starts with the current format";
}

TEST_F(StreamTest, SystemAnsiPageIsASetting)
{
    EXPECT_EQ(SystemAnsiCodePage(), 1252);
    // windows-1252 maps every byte both ways, so binary data survives a text.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(EncodeSystemAnsi(DecodeSystemAnsi(all)), all);

    SetSystemAnsiCodePage(1251);
    EXPECT_EQ(DecodeSystemAnsi(Bytes({0xC0})), QStringLiteral("А"));
    SetSystemAnsiCodePage(1252);
}

// ---- Fixed-size forms of old streams ------------------------------------------------

TEST_F(StreamTest, FixedSizeTextsAlwaysUseTheSystemPage)
{
    TStreamStringEncodingGuard guard(sse_Cyrillic);  // not applied to fixed-size texts
    QByteArray field6 = Bytes({3}) + Bytes({0xC0}) + "bcXYZ";
    QByteArray field16 = Bytes({40}) + QByteArray(16, 'q');  // length above the field: the field
    QByteArray field20 = Bytes({0}) + QByteArray(20, 'z');
    QByteArray field40 = Bytes({2}) + "hi" + QByteArray(38, '\0');
    TQuarvoStream s(field6 + field16 + field20 + field40 + "AB" + Bytes({0}) + "C" + "ABCD" + "descr" +
                    Bytes({0, 'x', 'y', 'z'}));
    TSReader r(s);
    EXPECT_EQ(r.ReadString6(), QStringLiteral("Àbc"));
    EXPECT_EQ(s.Position(), 7);
    EXPECT_EQ(r.ReadString16(), QString(16, QLatin1Char('q')));
    EXPECT_EQ(r.ReadString20(), QString());
    EXPECT_EQ(r.ReadString40(), QStringLiteral("hi"));
    EXPECT_EQ(s.Position(), 7 + 17 + 21 + 41);
    EXPECT_EQ(r.ReadShortDescriptor(), QStringLiteral("AB"));
    EXPECT_EQ(r.ReadShortDescriptor(), QStringLiteral("ABCD"));
    EXPECT_EQ(r.ReadDescriptor(), QStringLiteral("descr"));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_THROW(r.ReadAnsiChar(), EReadError);
}

TEST_F(StreamTest, StringCollections)
{
    const QByteArray texts = Le32(3) + Le32(2) + Utf16("b") + Le32(2) + Utf16("a") + Le32(2) + Utf16("b");
    {
        TQuarvoStream s(Le16(69) + texts + Bytes({0x55}) + "next");
        TSReader r(s);
        EXPECT_EQ(r.ReadStrColl(), (QStringList{"a", "b"}));
        EXPECT_EQ(s.Remaining(), 4) << "the byte after the texts is consumed";
    }
    {
        TQuarvoStream s(Le16(70) + texts);
        TSReader r(s);
        EXPECT_EQ(r.ReadUSStrColl(), (QStringList{"b", "a", "b"}));
    }
    {
        TQuarvoStream s(Le16(69) + Le32(2) + Le32(2) + Utf16("B") + Le32(2) + Utf16("b") + Bytes({0}));
        TSReader r(s);
        EXPECT_EQ(r.ReadStrColl(), (QStringList{"B", "b"})) << "case-sensitive";
    }
    for (auto [reader, wrongID] : {std::pair{0, 70}, std::pair{1, 69}}) {
        TQuarvoStream s(Le16(wrongID) + texts);
        TSReader r(s);
        try {
            reader == 0 ? r.ReadStrColl() : r.ReadUSStrColl();
            ADD_FAILURE() << "a wrong collection ID must raise";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 3208);
            EXPECT_EQ(e.Errors().first(), QStringLiteral("Class %1 not found.").arg(wrongID));
        }
    }
    // A count the stream cannot hold is refused before the list is made.
    TQuarvoStream s(Le16(70) + Le32(0x40000000) + Le32(0));
    TSReader r(s);
    try {
        r.ReadUSStrColl();
        ADD_FAILURE() << "an impossible count must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }
}

TEST_F(StreamTest, SixteenBitPointsAndRectanglesAreSignExtended)
{
    TQuarvoStream s(Le16(0xFFFE) + Le16(0x8000) + Le16(7) + Le16(0xFFFF) + Le16(3) + Le16(0x7FFF) + Le32(-5) +
                    Le32(6) + Le32(70000) + Le32(-80000) + Le16(0xFFFD));
    TSReader r(s);
    EXPECT_EQ(r.Point16Read(), (TQuarvoPoint{-2, -32768}));
    EXPECT_EQ(r.Rect16Read(), (TQuarvoRect{7, -1, 3, 32767}));
    EXPECT_EQ(r.Rect32Read(), (TQuarvoRect{-5, 6, 70000, -80000}));
    EXPECT_EQ(r.IntB16To32Read(), -3);
}

// ---- The 6-byte real --------------------------------------------------------------

TEST_F(StreamTest, SixByteReal)
{
    struct Case {
        QByteArray bytes;
        double expected;
    };
    const Case cases[] = {
        {Bytes({0x81, 0, 0, 0, 0, 0}), 1.0},
        {Bytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0},  // exponent 0 is 0 whatever follows
        {Bytes({0x81, 0, 0, 0, 0, 0x80}), -1.0},
        {Bytes({0x82, 0, 0, 0, 0, 0x40}), 3.0},
        // 0.1 is not exact in 39 bits; the rounding gives the double nearest 0.1.
        {Bytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}), 0.1},
        {Bytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0xCC}), -0.1},
    };
    for (const Case& c : cases) {
        TQuarvoStream s(c.bytes);
        TSReader r(s);
        EXPECT_EQ(r.ReadReal(), c.expected) << c.bytes.toHex(' ').toStdString();
        EXPECT_EQ(s.Position(), 6);
    }
}

TEST_F(StreamTest, SixByteRealRoundingKeepsElevenDigitsAndEightDecimals)
{
    struct Case {
        double exact;
        double expected;
    };
    const Case cases[] = {
        {123.456789012345, 123.45678901},  // 11 significant digits
        {0.000123456789, 0.00012346},      // 8 decimals
        {0.000000004, 0.0},                // below the last decimal
        {0.000000006, 0.00000001},
        {99999999999.7, 100000000000.0},         // rounding carries into a new digit
        {123456789012345.0, 123456789010000.0},  // 11 significant digits of a large value
        {0.0123456749999, 0.01234567},           // one rounding: 11 digits first would round up twice
        {1.0 / 3.0, 0.33333333},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSReader::RoundReal48Value(c.exact), c.expected) << c.exact;
    EXPECT_TRUE(std::isnan(TSReader::RoundReal48Value(std::nan(""))));
}

// ---- Writer forms and single texts --------------------------------------------------

TEST_F(StreamTest, WriterForms)
{
    TQuarvoStream s;
    TSWriter w(s);
    w.WriteString(QString());
    w.WriteSTM_ID(QString());
    w.WriteString(QStringLiteral("Ä"));
    w.WriteSTM_ID(QStringLiteral("Q\u0141"));  // the low byte of each character
    EXPECT_EQ(s.Bytes(), Le32(0) + Le16(0) + Le32(2) + Bytes({0xC4, 0}) + Le16(2) + Bytes({'Q', 0x41}));
}

TEST_F(StreamTest, SingleTexts)
{
    TQuarvoStream s;
    s.WriteSingleAnsiString(QStringLiteral("Größe €"));
    EXPECT_EQ(s.Size(), 7) << "one byte per character, no length, no terminator";
    s.SetPosition(0);
    EXPECT_EQ(s.ReadSingleAnsiString(), QStringLiteral("Größe €"));
    TQuarvoStream u(QStringLiteral("Größe").toUtf8());
    EXPECT_EQ(u.ReadSingleUTF8String(), QStringLiteral("Größe"));
    TQuarvoStream empty;
    empty.WriteSingleAnsiString(QString());
    EXPECT_EQ(empty.Size(), 0);
}

// ---- File header check --------------------------------------------------------------

QByteArray Header(const QByteArray& id, int hi, int lo)
{
    return Le16(0) + Le16(int(id.size())) + id + Bytes({hi, lo});
}

TEST_F(StreamTest, HeaderCheck)
{
    const TSTMIdf idf{QStringLiteral("Quarvo20-MASK"), 6, 6, 0, 0};
    const QByteArray id = "Quarvo20-MASK";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool correct;         // HasCorrectHeader
        quint16 checkError;   // 0: CheckStream passes
        quint16 version = 0;  // its result
    };
    const Case cases[] = {
        {"same version", Header(id, 6, 0), true, 0, 0x0006},
        {"older Hi, any Lo", Header(id, 5, 200), true, 0, 0xC805},
        {"newer Lo", Header(id, 6, 1), true, 1627},
        {"newer Hi", Header(id, 7, 0), true, 1627},
        {"other identifier", Header("Quarvo20-MASQ", 6, 0), false, 1633},
        {"other case", Header("quarvo20-mask", 6, 0), false, 1633},
        {"identifier that only begins with the expected one", Header(id + "X", 6, 0), false, 1633},
        {"stored length shorter", Le16(0) + Le16(12) + id + Bytes({6, 0}), false, 1633},
        {"exactly n + 6 bytes", Header(id, 6, 0), true, 0, 0x0006},
        {"n + 5 bytes", Header(id, 6, 0).left(int(id.size()) + 5), false, 1633},
        {"empty", QByteArray(), false, 1633},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuarvoStream s(c.bytes);
        s.SetPosition(3);
        EXPECT_EQ(s.HasCorrectHeader(idf), c.correct);
        EXPECT_EQ(s.Position(), 0);
        s.SetPosition(3);
        try {
            const quint16 v = s.CheckStream(idf);
            EXPECT_EQ(c.checkError, 0);
            EXPECT_EQ(v, c.version);
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.checkError);
            if (c.checkError == 1633) {
                EXPECT_EQ(e.Errors().first(), "The object type is not Quarvo20-MASK.");
            } else {
                EXPECT_TRUE(e.Errors().first().startsWith("The file version number is higher than 6.0 "));
            }
        }
        EXPECT_EQ(s.Position(), 0) << "both seek back to the start";
    }
}

}  // namespace
