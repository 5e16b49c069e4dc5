#include "core/TQuarvoStream.h"

#include "core/EQuarvoError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

namespace {
thread_local TStreamStringEncoding gStreamStringEncoding = sse_UTF16;

}  // namespace

TStreamStringEncoding StreamStringEncoding()
{
    return gStreamStringEncoding;
}

void SetStreamStringEncoding(TStreamStringEncoding value)
{
    gStreamStringEncoding = value;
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

void TQuarvoStream::RaiseReadError()
{
    throw EReadError(QStringLiteral("Stream read error"));
}

void TQuarvoStream::WriteBuffer(const void* source, qint64 n)
{
    if (n <= 0) return;
    const qint64 end = FPos + n;
    if (end > FData.size()) {
        // Grow geometrically: a tree is written in many small pieces.
        if (end > FData.capacity()) FData.reserve(std::max<qint64>(end, 2 * FData.capacity()));
        FData.resize(end);
    }
    std::memcpy(FData.data() + FPos, source, size_t(n));
    FPos = end;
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

namespace {

// Where the stored header fails the expected identifier: null when it matches.
// Reads the identifier only; the caller seeks back.
bool HeaderIdentifierMatches(TQuarvoStream& S, const TSTMIdf& Idf)
{
    const qint64 n = quint16(Idf.STM_ID.size());
    if (S.Size() < n + 6) return false;
    S.SetPosition(0);
    TSReader R(S);
    R.ReadWord16();  // the old class ID
    // The stored length belongs to the identifier: a longer stored identifier
    // that begins with the expected one is another file kind.
    if (R.ReadWord16() != n) return false;
    const char* p = S.Memory() + S.Position();
    for (qint64 i = 0; i < n; ++i)
        if (char16_t(quint8(p[i])) != Idf.STM_ID.at(i).unicode()) return false;
    S.Skip(n);
    return true;
}

struct SeekBackToStart {
    TQuarvoStream& S;
    ~SeekBackToStart() { S.SetPosition(0); }
};

}  // namespace

bool TQuarvoStream::HasCorrectHeader(const TSTMIdf& Idf)
{
    SeekBackToStart back{*this};
    try {
        return HeaderIdentifierMatches(*this, Idf);
    } catch (const EPlatformError&) {
        return false;
    }
}

quint16 TQuarvoStream::CheckStream(const TSTMIdf& Idf)
{
    SeekBackToStart back{*this};
    if (!HeaderIdentifierMatches(*this, Idf)) throw EQuarvoError::CreateResFmt(1633, {Idf.STM_ID});
    TSReader R(*this);
    const quint8 hi = R.ReadByte();
    const quint8 lo = R.ReadByte();
    // The version is the pair (Hi, Lo): 2.0 is newer than 1.5.
    if (hi > Idf.STM_SVHi || (hi == Idf.STM_SVHi && lo > Idf.STM_SVLo))
        throw EQuarvoError::CreateResFmt(1627, {qint32(Idf.STM_SVHi), qint32(Idf.STM_SVLo)});
    return quint16(hi | (quint16(lo) << 8));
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
    case sse_Cyrillic: return AnsiCPToWide(text, 1251);
    case sse_Guess:
        if (IsCyrillicAnsiString(text)) return AnsiCPToWide(text, 1251);
        return DecodeSystemAnsi(text);
    default: return DecodeSystemAnsi(text);
    }
}

QString TSReader::ReadFixedString(int fieldSize)
{
    FStream.Need(1 + fieldSize);
    const quint8 length = ReadByte();
    const QByteArray bytes(FStream.Memory() + FStream.Position(), std::min<int>(length, fieldSize));
    FStream.Skip(fieldSize);
    return DecodeSystemAnsi(bytes);
}

QString TSReader::ReadDescriptorField(int fieldSize)
{
    FStream.Need(fieldSize);
    const char* p = FStream.Memory() + FStream.Position();
    const int length = int(std::find(p, p + fieldSize, '\0') - p);
    const QByteArray bytes(p, length);
    FStream.Skip(fieldSize);
    return DecodeSystemAnsi(bytes);
}

QStringList TSReader::ReadStringCollection(quint16 expectedID)
{
    const quint16 id = ReadWord16();
    if (id != expectedID) throw EQuarvoError::CreateResFmt(3208, {QString::number(id)});
    const quint32 count = ReadWord32();
    // The count comes from the file: every text takes at least its length
    // field, so a count the rest of the stream cannot hold is a bad block and
    // nothing is allocated for it.
    const qint64 minText = StreamStringEncoding() == sse_UTF16 ? 4 : 2;
    if (qint64(count) > Remaining() / minText) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    QStringList list;
    list.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i)
        list.append(ReadString());
    return list;
}

QStringList TSReader::ReadStrColl()
{
    QStringList list = ReadStringCollection(69);
    ReadByte();  // stored after the texts, without meaning
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

QStringList TSReader::ReadUSStrColl()
{
    return ReadStringCollection(70);
}

TQuarvoPoint TSReader::Point16Read()
{
    TQuarvoPoint p;
    p.X = ReadInt16();
    p.Y = ReadInt16();
    return p;
}

TQuarvoRect TSReader::Rect16Read()
{
    TQuarvoRect r;
    r.Left = ReadInt16();
    r.Top = ReadInt16();
    r.Right = ReadInt16();
    r.Bottom = ReadInt16();
    return r;
}

TQuarvoRect TSReader::Rect32Read()
{
    TQuarvoRect r;
    r.Left = ReadInt32();
    r.Top = ReadInt32();
    r.Right = ReadInt32();
    r.Bottom = ReadInt32();
    return r;
}

double TSReader::Real48ToDouble(const quint8 b[6])
{
    // Byte 0 the exponent biased by 129 (0: the value 0), bytes 1 to 5 a 39-bit
    // fraction, least significant byte first, bit 7 of byte 5 the sign.
    if (b[0] == 0) return 0.0;
    quint64 fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | b[i];
    const bool negative = (fraction >> 39) & 1;
    fraction &= (quint64(1) << 39) - 1;
    const double value = std::ldexp(1.0 + std::ldexp(double(fraction), -39), int(b[0]) - 129);
    return negative ? -value : value;
}

double TSReader::RoundReal48Value(double value)
{
    // At most 11 significant digits and at most 8 decimals, as one rounding of
    // the exact binary value to the decimal place that both limits allow.
    if (value == 0.0 || !std::isfinite(value)) return value;
    char buf[64];
    // The decimal exponent after rounding to 11 significant digits.
    auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 10);
    const char* e = std::find(buf, sci.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), sci.ptr, exponent);
    const int decimals = std::min(8, 10 - exponent);
    std::to_chars_result r;
    if (decimals >= 0)
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    else
        r = sci;  // 1E11 and above: the 11 significant digits alone
    double result = 0.0;
    std::from_chars(buf, r.ptr, result);
    return result;
}

double TSReader::ReadReal()
{
    quint8 bytes[6];
    ReadRaw(bytes, 6);
    return RoundReal48Value(Real48ToDouble(bytes));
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
    for (int i = 0; i < n; ++i)
        bytes[i] = char(text.at(i).unicode() & 0xFF);
    FStream.WriteBuffer(bytes.constData(), n);
}
