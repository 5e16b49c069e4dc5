#include "foundation/helpers/Quarvo_Scrambler.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

// The fixed sequence is part of the stored form: changing it makes every
// text scrambled before unreadable.
void XorSequence(QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(uchar(bytes[i]) ^ uchar(0xA5 + 31 * i));
}

constexpr auto kBase64Options = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

}  // namespace

QString ScrambleText(const QString& Text)
{
    QByteArray bytes = Text.toUtf8();
    XorSequence(bytes);
    return QString::fromLatin1(bytes.toBase64(kBase64Options));
}

QString UnscrambleText(const QString& Scrambled)
{
    if (Scrambled.isEmpty()) return QString();
    for (QChar c : Scrambled)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return QString();
    const auto decoded = QByteArray::fromBase64Encoding(
        Scrambled.toLatin1(), kBase64Options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return QString();
    QByteArray bytes = *decoded;
    XorSequence(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString() : text;
}
