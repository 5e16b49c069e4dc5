/*
 * Converts between the bytes of a list file and its lines. Reading goes from the file through the
 * choice of encoding to the splitting, writing from the lines through one byte array to the file.
 * Decoding and encoding work without a file, so they can be used on bytes alone.
 */
#include "model/conversion/Quarvo_ConversionTextLists.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// A UTF-16 or UTF-32 file may hold a surrogate without its partner; it
// becomes the replacement character, as a broken UTF-8 sequence does, so that
// what is read can be written as UTF-8 and read back the same.
QString WithoutLoneSurrogates(QString Text)
{
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        // A complete pair is stepped over as a whole: D83D DE00 stays, while D83D alone becomes
        // FFFD.
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            Text[i] = QChar::ReplacementCharacter;
    }
    return Text;
}

QString DecodeText(const QByteArray& Bytes)
{
    if (auto bom = QStringConverter::encodingForData(Bytes)) {
        QStringDecoder decoder(*bom, QStringDecoder::Flag::ConvertInitialBom);
        return WithoutLoneSurrogates(decoder.decode(Bytes));
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(Bytes);
    if (!utf8.hasError()) return text;
    return AnsiCPToWide(Bytes, 1252);
}

}  // namespace

QStringList DecodeConversionTextList(const QByteArray& Bytes)
{
    QString text = DecodeText(Bytes);
    // ConvertInitialBom keeps the mark as a character, so it is removed here.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    if (text.isEmpty()) return {};
    // CR LF must go first, or each would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one break is dropped: "a\n\n" gives "a" and an empty line.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QByteArray EncodeConversionTextList(const QStringList& Lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : Lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList ReadConversionTextList(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {FileName});
    return DecodeConversionTextList(file.readAll());
}

void WriteConversionTextList(const QString& FileName, const QStringList& Lines)
{
    QSaveFile file(FileName);
    const QByteArray bytes = EncodeConversionTextList(Lines);
    // Without a successful commit the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}
