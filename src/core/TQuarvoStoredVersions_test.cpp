/*
 * Runs LoadQuarvoStoredVersions on headers built in memory and checks which row is taken, which
 * versions and identifiers are refused, and what remains after a failure. No stream holds anything
 * after its header; the lambdas given as readers record what was called and under which string
 * setting.
 */
#include "core/TQuarvoStoredVersions.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds the 22 bytes that CheckStream expects: a 2-byte class ID of 0, the length 16 with its low
// byte first, the 16 identifier characters, then Hi and Lo.
QByteArray StoredVersionsHeader(int AHi, int ALo)
{
    const QByteArray id = "Quarvo20-TESTVER";
    QByteArray b;
    b.append(char(0)).append(char(0));
    b.append(char(id.size())).append(char(0));
    b.append(id);
    b.append(char(AHi)).append(char(ALo));
    return b;
}

class StoredVersionsTest : public ::testing::Test {
protected:
    TestResourceTable Texts;
    // The members run SVHi, LVHi, SVLo, LVLo, so the written version is 5.3 and not 5.5.
    const TSTMIdf Idf{QStringLiteral("Quarvo20-TESTVER"), 5, 5, 3, 3};
};

// Rows oldest first; the first row whose bound is not below the stored
// version decides, a version above every row is the current form. The row
// taken shows in the string setting the own reader sees.
TEST_F(StoredVersionsTest, TheFirstRowThatHoldsDecides)
{
    // A row without UpToLo reaches to 255, so 0.200 still falls in row 0. Version 1.1 is just
    // above the bound (1, 0) and goes to row 2, and 4.0 is just above (3, 255) and counts as the
    // current form.
    const struct {
        int Hi, Lo;
        int Row;
        TStreamStringEncoding Seen;
    } cases[] = {
        {0, 0, 0, sse_Cyrillic}, {0, 200, 0, sse_Cyrillic}, {1, 0, 1, sse_SystemAnsi}, {1, 1, 2, sse_Guess},
        {3, 255, 2, sse_Guess},  {4, 0, -1, sse_UTF16},     {5, 3, -1, sse_UTF16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Hi << "." << c.Lo);
        TQuarvoStream s(StoredVersionsHeader(c.Hi, c.Lo));
        TStreamStringEncoding seen = sse_UTF16;
        int calls = 0;
        const int row = LoadQuarvoStoredVersions(
            s, Idf,
            {{.UpToHi = 0, .Read = qsr_OwnItems, .Encoding = sse_Cyrillic},
             {.UpToHi = 1, .UpToLo = 0, .Read = qsr_OwnItems, .Encoding = sse_SystemAnsi},
             {.UpToHi = 3, .Read = qsr_OwnItems, .Encoding = sse_Guess}},
            {.LoadOwnItems =
                 [&] {
                     seen = StreamStringEncoding();
                     EXPECT_EQ(s.Position(), 0) << "the own reader starts at the header";
                     ++calls;
                 },
             .ConvertOlder = [](const TSObject&) { ADD_FAILURE() << "no older tree here"; }});
        EXPECT_EQ(row, c.Row);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen, c.Seen);
        // The row's setting must be gone once the load returns.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(StoredVersionsTest, AnotherKindOrANewerVersionIsRefusedBeforeAnyReader)
{
    // Against 5.3, version 5.4 is newer by Lo and 6.0 by Hi. The last stream has 10 bytes, fewer
    // than the 22 a matching header needs, so it fails on size alone; its length is given
    // explicitly because the data contains zero bytes.
    const struct {
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {
        {StoredVersionsHeader(5, 4), 1627},
        {StoredVersionsHeader(6, 0), 1627},
        {QByteArray("\0\0\4\0ABCD\1\0", 10), 1633},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        TQuarvoStream s(c.Bytes);
        bool touched = false;
        try {
            LoadQuarvoStoredVersions(s, Idf, {{.UpToHi = 1, .Read = qsr_OwnItems}},
                                     {.LoadOwnItems = [&] { touched = true; },
                                      .ConvertOlder = [&](const TSObject&) { touched = true; }});
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Error);
        }
        EXPECT_FALSE(touched);
    }
}

// A reader that fails leaves the string setting as it was, and an older tree
// that cannot be read raises without reaching the conversion.
TEST_F(StoredVersionsTest, FailuresRestoreTheSettingAndConvertNothing)
{
    {
        // The row leaves Encoding at sse_SystemAnsi, so the setting really differs from sse_UTF16
        // when the reader throws, and the check below shows that unwinding restored it.
        TQuarvoStream s(StoredVersionsHeader(1, 0));
        EXPECT_THROW(
            LoadQuarvoStoredVersions(s, Idf, {{.UpToHi = 1, .Read = qsr_OwnItems}},
                                     {.LoadOwnItems = [] { throw EReadError(QStringLiteral("cut")); }}),
            EReadError);
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
    for (TQuarvoStoredRead read : {qsr_OlderTree, qsr_OlderTreeAfterHeader}) {
        SCOPED_TRACE(int(read));
        // Nothing follows the header: no older object to read.
        TQuarvoStream s(StoredVersionsHeader(0, 0));
        bool converted = false;
        // The two reads fail differently. qsr_OlderTree takes the header's class ID 0 as the
        // stream ID, gets no object and raises 1631; qsr_OlderTreeAfterHeader passes the header
        // and finds no bytes left for an ID.
        EXPECT_ANY_THROW(LoadQuarvoStoredVersions(
            s, Idf, {{.UpToHi = 0, .Read = read}},
            {.LoadOwnItems = [] {}, .ConvertOlder = [&](const TSObject&) { converted = true; }}));
        EXPECT_FALSE(converted);
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

}  // namespace
