// The conversion lists' text files: the encodings read, the form written,
// and lists that survive the round trip (also through Python's csv module).
#include "model/conversion/Quarvo_ConversionTextLists.h"

#include "model/conversion/ConversionTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace ConversionTest;

namespace {

class ConversionTextLists : public ConversionFixture {};

// The encoder puts the byte order mark in front of the first text it encodes, so "a" comes out as
// FF FE 61 00. The flag is needed: the mark is what tells the decoder that two bytes make one
// character.
QByteArray Utf16LE(const QString& Text)
{
    QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return e.encode(Text);
}

}  // namespace

// The rows mix CR LF, LF and a lone CR as line ends. A line end at the very end adds no empty
// line, and a last line without one still counts, so the first four rows give the same two lines.
TEST_F(ConversionTextLists, TheEncodingComesFromTheMarkElseUTF8ElseWindows1252)
{
    const QStringList umlauts{QStringLiteral("Schlüssel;S"), QStringLiteral("Größe§G")};
    // The byte literals are broken after \x9F and \xDF because a hex escape takes in the hex
    // digits that follow it; the "e" of "Größe" would otherwise become part of the escape.
    const struct {
        const char* Name;
        // Built from a plain literal, the array ends at the first zero byte. UTF-16 input
        // therefore comes from Utf16LE, or is given with its length.
        QByteArray Bytes;
        QStringList Lines;
    } cases[] = {
        {"UTF-8 with a mark",
         "\xEF\xBB\xBFSchl\xC3\xBCssel;S\r\nGr\xC3\xB6\xC3\x9F"
         "e\xC2\xA7G\r\n",
         umlauts},
        {"UTF-8 without a mark",
         "Schl\xC3\xBCssel;S\nGr\xC3\xB6\xC3\x9F"
         "e\xC2\xA7G",
         umlauts},
        {"8-bit bytes",
         "Schl\xFCssel;S\rGr\xF6\xDF"
         "e\xA7G\r",
         umlauts},
        {"UTF-16 with a mark", Utf16LE(QStringLiteral("Schlüssel;S\r\nGröße§G\r\n")), umlauts},
        {"empty lines stay", "a\n\nb\n", {"a", "", "b"}},
        {"the euro sign of the 8-bit page", "\x80;E", {"€;E"}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList lines = DecodeConversionTextList(c.Bytes);
        EXPECT_EQ(lines, c.Lines);
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(QChar(0xFFFD))) << "no replacement characters";
    }

    // A UTF-16 surrogate without its partner is a broken character: it reads
    // as the replacement character and so writes and reads back the same.
    const QByteArray lone("\xFF\xFE\xA7\x00\xDD\xDD\x3D\xD8\x00\xDE", 10);
    // The ten bytes are the mark FF FE and four little-endian units: 00A7 for "§", DDDD as a low
    // surrogate on its own, and the pair D83D DE00 for U+1F600. Only the unit DDDD turns into
    // U+FFFD; the valid pair right behind it must survive.
    const QStringList read = DecodeConversionTextList(lone);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.front(), QStringLiteral("§\uFFFD\U0001F600"));
    EXPECT_EQ(DecodeConversionTextList(EncodeConversionTextList(read)), read);
}

TEST_F(ConversionTextLists, WrittenListsReadBackEqual)
{
    QTemporaryDir dir;
    auto items = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
    items->AddFromCsv({QStringLiteral("Kies;G"), QStringLiteral("Größe;GR;BEM;1"), QStringLiteral("un;UN;;0"),
                       QStringLiteral("\"q\";Q")});
    QStringList lines;
    items->SetToCsv(lines);
    const QString file = dir.filePath(QStringLiteral("codes.csv"));
    WriteConversionTextList(file, lines);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The row went in with two fields and is written with four, "Kies;G;;0", behind the UTF-8 mark
    // and with CR LF. Comparing raw bytes catches a missing mark that the reader would tolerate.
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBFKies;G;;0\r\n"));
    f.close();
    const QStringList read = ReadConversionTextList(file);
    EXPECT_EQ(read, lines);
    auto again = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
    again->AddFromCsv(read);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(items.get()));

    auto phrases = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    phrases->AddFromCsv({QStringLiteral("schluffig§u§"), QStringLiteral("'Größe'§G§Bemerkung")}, false);
    QStringList phraseLines;
    phrases->SetToCsv(phraseLines);
    WriteConversionTextList(dir.filePath(QStringLiteral("phrases.txt")), phraseLines);
    auto phrasesAgain = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    phrasesAgain->AddFromCsv(ReadConversionTextList(dir.filePath(QStringLiteral("phrases.txt"))), false);
    EXPECT_TRUE(phrasesAgain->Compare_ClassIdenticalWith(phrases.get()));

    // Reading a missing file must report exactly one line that names the full path. Writing into a
    // folder that does not exist is checked below by the number of lines only.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { ReadConversionTextList(dir.filePath(QStringLiteral("none.csv"))); }),
              QStringList{QStringLiteral("The file %1 could not be opened.")
                              .arg(dir.filePath(QStringLiteral("none.csv")))});
    EXPECT_EQ(QuarvoErrorLinesOf([&] {
                  WriteConversionTextList(dir.filePath(QStringLiteral("no/such/x.csv")), lines);
              }).size(),
              1);

    // Another program reads the same rows.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The skip leaves the test here, so the checks that need no other program have to stand above
    // it.
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    QProcess p;
    // "utf-8-sig" takes the mark off, so it does not stick to the first field. QUOTE_NONE keeps
    // the quotes of the row "q";Q as ordinary characters, which matches lines that are split at
    // ";" alone.
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv,sys\n"
                                    "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                    "    for row in csv.reader(f, delimiter=';', quoting=csv.QUOTE_NONE):\n"
                                    "        print('|'.join(row))\n"),
                     file});
    ASSERT_TRUE(p.waitForFinished(4000));
    const QStringList rows =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Replacing each ";" by "|" gives what the script prints, because no field of these rows holds
    // either character.
    QStringList expected;
    for (const QString& line : lines)
        expected << QString(line).replace(QLatin1Char(';'), QLatin1Char('|'));
    EXPECT_EQ(rows, expected);
}
