#include "core/TQuarvoStream.h"

#include "core/EQuarvoError.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <mutex>

namespace {
thread_local TStreamStringEncoding gStreamStringEncoding = sse_UTF16;

std::mutex gAnsiMutex;
QByteArray gSystemAnsiCodePage = "windows-1252";
}  // namespace

TStreamStringEncoding StreamStringEncoding()
{
    return gStreamStringEncoding;
}

void SetStreamStringEncoding(TStreamStringEncoding value)
{
    gStreamStringEncoding = value;
}

QByteArray SystemAnsiCodePage()
{
    std::lock_guard lock(gAnsiMutex);
    return gSystemAnsiCodePage;
}

void SetSystemAnsiCodePage(const QByteArray& codecName)
{
    std::lock_guard lock(gAnsiMutex);
    gSystemAnsiCodePage = codecName;
}

QString DecodeCodePage(const QByteArray& bytes, const char* codecName)
{
    QStringDecoder decoder(codecName);
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray EncodeCodePage(const QString& text, const char* codecName)
{
    QStringEncoder encoder(codecName);
    if (!encoder.isValid()) return text.toLatin1();
    return encoder.encode(text);
}

QString DecodeSystemAnsi(const QByteArray& bytes)
{
    return DecodeCodePage(bytes, SystemAnsiCodePage().constData());
}

QByteArray EncodeSystemAnsi(const QString& text)
{
    return EncodeCodePage(text, SystemAnsiCodePage().constData());
}

// --- TQuarvoStream ---

void TQuarvoStream::SetPosition(qint64 pos)
{
    FPos = qBound<qint64>(0, pos, FData.size());
}

void TQuarvoStream::SetSize(qint64 size)
{
    FData.resize(size);
    if (FPos > size) FPos = size;
}

void TQuarvoStream::Need(qint64 n) const
{
    if (n < 0 || n > FData.size() - FPos)
        throw EReadError(QStringLiteral("Stream read error"));
}

void TQuarvoStream::ReadBuffer(void* target, qint64 n)
{
    Need(n);
    if (n > 0) std::memcpy(target, FData.constData() + FPos, size_t(n));
    FPos += n;
}

void TQuarvoStream::WriteBuffer(const void* source, qint64 n)
{
    if (n <= 0) return;
    if (FPos == FData.size()) {
        FData.append(static_cast<const char*>(source), n);
    } else {
        if (FPos + n > FData.size()) FData.resize(FPos + n);
        std::memcpy(FData.data() + FPos, source, size_t(n));
    }
    FPos += n;
}

void TQuarvoStream::WriteSingleAnsiString(const QString& text)
{
    const QByteArray bytes = EncodeSystemAnsi(text);
    WriteBuffer(bytes.constData(), bytes.size());
}

QString TQuarvoStream::ReadSingleAnsiString()
{
    const QByteArray bytes = FData.mid(FPos, FData.size() - FPos);
    FPos = FData.size();
    return DecodeSystemAnsi(bytes);
}

QString TQuarvoStream::ReadSingleUTF8String()
{
    const QByteArray bytes = FData.mid(FPos, FData.size() - FPos);
    FPos = FData.size();
    return QString::fromUtf8(bytes);
}

// --- TSReader ---

QString TSReader::ReadUTF16(qint64 byteCount)
{
    // The stored count is in bytes; an odd count leaves its last byte unread
    // as part of no character, but it is consumed.
    FStream.Need(byteCount);
    QString text(int(byteCount / 2), Qt::Uninitialized);
    std::memcpy(text.data(), FStream.Memory() + FStream.Position(), size_t(byteCount / 2) * 2);
    FStream.Skip(byteCount);
    return text;
}

QString TSReader::ReadZeichenkette(bool memo)
{
    if (StreamStringEncoding() == sse_UTF16) {
        const qint32 n = ReadInt32();
        if (n <= 0) return QString();
        return ReadUTF16(n);
    }
    return ConvertAnsiString(memo ? ReadAnsiMemo() : ReadAnsiString());
}

QByteArray TSReader::ReadAnsiString()
{
    const quint16 n = ReadWord16();
    FStream.Need(n);
    QByteArray bytes(FStream.Memory() + FStream.Position(), n);
    FStream.Skip(n);
    return bytes;
}

QByteArray TSReader::ReadAnsiMemo()
{
    const qint32 n = ReadInt32();
    if (n <= 0) return QByteArray();
    FStream.Need(n);
    QByteArray bytes(FStream.Memory() + FStream.Position(), n);
    FStream.Skip(n);
    return bytes;
}

bool TSReader::IsCyrillicAnsiString(const QByteArray& text)
{
    if (text.isEmpty()) return false;
    if (text.startsWith("(RDC)")) return true;
    int high = 0;
    int low = 0;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 192)
            ++high;
        else
            ++low;
    }
    return high > low;
}

QString TSReader::ConvertAnsiString(const QByteArray& text)
{
    switch (StreamStringEncoding()) {
    case sse_Cyrillic:
        return DecodeCodePage(text, "windows-1251");
    case sse_Guess:
        if (IsCyrillicAnsiString(text)) return DecodeCodePage(text, "windows-1251");
        return DecodeSystemAnsi(text);
    default:
        return DecodeSystemAnsi(text);
    }
}

// --- TSWriter ---

void TSWriter::WriteString(const QString& text)
{
    const qint32 n = qint32(text.size() * 2);
    WriteInt32(n);
    if (n > 0) FStream.WriteBuffer(text.constData(), n);
}

void TSWriter::WriteSTM_ID(const QString& text)
{
    const quint16 n = quint16(text.size());
    WriteWord16(n);
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i) bytes[i] = char(text.at(i).unicode() & 0xFF);
    FStream.WriteBuffer(bytes.constData(), n);
}
