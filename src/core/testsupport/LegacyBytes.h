// Test fixtures of legacy streams: an append-only byte builder written from
// the stored layouts alone (never from the loaders it tests), and the reader
// of hex fixture files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstring>
#include <initializer_list>

class TLegacyBytes {
public:
    TLegacyBytes& u8(quint8 v) { return append(&v, 1); }
    TLegacyBytes& i16(qint16 v) { return append(&v, 2); }
    TLegacyBytes& u16(quint16 v) { return append(&v, 2); }
    TLegacyBytes& i32(qint32 v) { return append(&v, 4); }
    TLegacyBytes& u32(quint32 v) { return append(&v, 4); }
    TLegacyBytes& f64(double v) { return append(&v, 8); }
    // A 2-byte stream ID.
    TLegacyBytes& id(quint16 v) { return u16(v); }
    TLegacyBytes& raw(const QByteArray& b)
    {
        FBytes += b;
        return *this;
    }
    // A 2-byte length and the 8-bit text (ReadAnsiString; ReadString under
    // the 8-bit settings).
    TLegacyBytes& text(const QByteArray& b)
    {
        u16(quint16(b.size()));
        return raw(b);
    }
    // A sorted string collection: ID 69, the count, the texts and the
    // trailing byte.
    TLegacyBytes& strColl(std::initializer_list<QByteArray> texts)
    {
        id(69).i32(qint32(texts.size()));
        for (const QByteArray& t : texts)
            text(t);
        return u8(0);
    }
    // An unsorted string collection: ID 70, the count and the texts.
    TLegacyBytes& usStrColl(std::initializer_list<QByteArray> texts)
    {
        id(70).i32(qint32(texts.size()));
        for (const QByteArray& t : texts)
            text(t);
        return *this;
    }
    // A fixed string field: the length byte, the text, zero-filled to n.
    TLegacyBytes& strN(int n, const QByteArray& b)
    {
        u8(quint8(b.size()));
        return field(b, n);
    }
    // A 9-byte descriptor field: the text, zero-filled.
    TLegacyBytes& descr9(const QByteArray& b) { return field(b, 9); }
    TLegacyBytes& descr4(const QByteArray& b) { return field(b, 4); }
    // A root's stream ID, identifier and version bytes.
    TLegacyBytes& root(quint16 streamID, const QByteArray& identifier, quint8 hi, quint8 lo)
    {
        id(streamID);
        text(identifier);
        u8(hi);
        return u8(lo);
    }
    // A plain collection's stream ID (50) and count; the items follow.
    TLegacyBytes& coll(qint32 count) { return id(50).i32(count); }
    // The 6-byte real: exponent byte biased by 129, a 39-bit fraction, the sign
    // in the top bit.
    TLegacyBytes& real48(double v)
    {
        quint8 b[6] = {};
        if (v != 0.0) {
            int e = 0;
            const double m = std::frexp(std::fabs(v), &e);  // m in [0.5, 1)
            quint64 f = quint64(std::llround(std::ldexp(2 * m - 1, 39)));
            if (f >> 39) {
                f = 0;
                ++e;
            }
            b[0] = quint8(e + 128);
            if (v < 0) f |= quint64(1) << 39;
            for (int i = 1; i <= 5; ++i)
                b[i] = quint8(f >> (8 * (i - 1)));
        }
        return append(b, 6);
    }
    // The 80-bit extended number: a 64-bit mantissa with its integer bit, then
    // sign and 15-bit exponent biased by 16383.
    TLegacyBytes& ext80(double v)
    {
        quint64 mantissa = 0;
        quint16 top = 0;
        if (v != 0.0) {
            int e = 0;
            const double m = std::frexp(std::fabs(v), &e);
            mantissa = quint64(std::ldexp(m, 64));
            top = quint16(e - 1 + 16383) | (v < 0 ? 0x8000 : 0);
        }
        append(&mantissa, 8);
        return append(&top, 2);
    }

    const QByteArray& bytes() const { return FBytes; }
    qsizetype size() const { return FBytes.size(); }

private:
    TLegacyBytes& append(const void* p, int n)
    {
        FBytes.append(static_cast<const char*>(p), n);
        return *this;
    }
    TLegacyBytes& field(const QByteArray& b, int n)
    {
        QByteArray f = b.left(n);
        f.append(QByteArray(n - f.size(), '\0'));
        return raw(f);
    }

    QByteArray FBytes;
};

// The bytes of a hex fixture file: pairs of hex digits, "#" to the end of a
// line a comment. Empty when the file cannot be read.
inline QByteArray ReadLegacyHexFixture(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray hex;
    for (QByteArray line : f.readAll().split('\n')) {
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0) line.truncate(hash);
        hex += line.simplified().replace(' ', "");
    }
    return QByteArray::fromHex(hex);
}
