// The byte layer under every object stream: a memory stream, a reader and a
// writer of little-endian typed values, and the string-encoding setting that
// tells the reader how variable-length texts are stored.
#pragma once

#include "core/QuarvoCodePages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <memory>

class QMimeData;
class TSObject;

// How variable-length texts are stored in the stream being read.
enum TStreamStringEncoding : quint8 {
    sse_SystemAnsi = 0,  // 8-bit text in the system ANSI code page
    sse_Cyrillic = 1,    // 8-bit text in code page 1251
    sse_Guess = 2,       // 8-bit text, 1251 when it looks Cyrillic, else system ANSI
    sse_UTF16 = 3,       // UTF-16 text of the current format (the start value)
};

// The setting is per thread: quick views are loaded in threads while the user
// interface thread may be reading an old file with another setting.
TStreamStringEncoding StreamStringEncoding();
void SetStreamStringEncoding(TStreamStringEncoding value);

// Switches the setting for one scope and restores the value it found on every
// exit path, exceptions included.
class TStreamStringEncodingGuard {
public:
    explicit TStreamStringEncodingGuard(TStreamStringEncoding value) : FSaved(StreamStringEncoding())
    {
        SetStreamStringEncoding(value);
    }
    ~TStreamStringEncodingGuard() { SetStreamStringEncoding(FSaved); }
    TStreamStringEncodingGuard(const TStreamStringEncodingGuard&) = delete;
    TStreamStringEncodingGuard& operator=(const TStreamStringEncodingGuard&) = delete;

private:
    TStreamStringEncoding FSaved;
};

// The stream identifier of one file kind: the identifier text of its file
// header, the version this program writes (STM_SVHi.STM_SVLo) and the version
// found in the last file of that kind that was read (STM_LVHi.STM_LVLo, which
// the loaders of old objects consult).
struct TSTMIdf {
    QString STM_ID;
    quint8 STM_SVHi = 0;
    quint8 STM_LVHi = 0;
    quint8 STM_SVLo = 0;
    quint8 STM_LVLo = 0;
};

// The 16-bit point and rectangle forms of old streams, widened to 32 bits.
struct TQuarvoPoint {
    qint32 X = 0;
    qint32 Y = 0;
    bool operator==(const TQuarvoPoint&) const = default;
};
struct TQuarvoRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    bool operator==(const TQuarvoRect&) const = default;
};

// A whole stream in memory with a position. Reads past the end raise EReadError.
class TQuarvoStream {
public:
    TQuarvoStream() = default;
    explicit TQuarvoStream(const QByteArray& data) : FData(data) {}

    qint64 Size() const { return FData.size(); }
    qint64 Position() const { return FPos; }
    void SetPosition(qint64 pos);
    qint64 Remaining() const { return FData.size() - FPos; }
    void SetSize(qint64 size);
    void Clear()
    {
        FData.clear();
        FPos = 0;
    }

    const QByteArray& Bytes() const { return FData; }
    void SetBytes(const QByteArray& data)
    {
        FData = data;
        FPos = 0;
    }
    const char* Memory() const { return FData.constData(); }

    // Copies n bytes from the position on; fewer than n left raises EReadError
    // and leaves the position unchanged.
    void ReadBuffer(void* target, qint64 n)
    {
        Need(n);
        if (n > 0) std::memcpy(target, FData.constData() + FPos, size_t(n));
        FPos += n;
    }
    // Raises EReadError unless n bytes are left.
    void Need(qint64 n) const
    {
        if (n < 0 || n > FData.size() - FPos) [[unlikely]]
            RaiseReadError();
    }
    void Skip(qint64 n)
    {
        Need(n);
        FPos += n;
    }
    // Writes at the position, growing the stream.
    void WriteBuffer(const void* source, qint64 n);

    // The stream's bytes as one text.
    void WriteSingleAnsiString(const QString& text);
    QString ReadSingleAnsiString();
    QString ReadSingleUTF8String();

    // File header tests against an expected identifier. The stored identifier
    // must have exactly the expected length and characters (case included);
    // both seek back to position 0 before they return or raise.
    // True when the header matches; never raises.
    bool HasCorrectHeader(const TSTMIdf& Idf);
    // The file's version, Hi in the low byte and Lo in the high byte. Raises
    // 1633 with the identifier for a short stream or another identifier, 1627
    // with the written version for a newer file version.
    quint16 CheckStream(const TSTMIdf& Idf);

    // The clipboard transfer of the whole stream under a format (a MIME
    // type). Without a clipboard (no QGuiApplication) nothing happens, and
    // every failure is swallowed.
    // As the clipboard's only content (one new data object, set once).
    void CopyToClipboardFormat(const QString& Format) const;
    // Into a data object that the caller fills with all its formats and puts
    // on the clipboard once itself.
    void CopyToClipboardFormat(const QString& Format, QMimeData& Collected) const;
    // Replaces the stream by the clipboard's data of the format, position 0;
    // without such data the stream is left unchanged.
    void PasteFromClipboardFormat(const QString& Format);

    // One legacy object at the position, read by the Get of a new reader
    // (core/legacy/TSObject.h); none for the stream ID 0.
    std::unique_ptr<TSObject> Get();

private:
    [[noreturn]] static void RaiseReadError();

    QByteArray FData;
    qint64 FPos = 0;
};

// Reads typed little-endian values from a memory stream.
class TSReader {
public:
    explicit TSReader(TQuarvoStream& stream) : FStream(stream) {}

    TQuarvoStream& Stream() { return FStream; }
    qint64 Remaining() const { return FStream.Remaining(); }

    quint8 ReadByte() { return Raw<quint8>(); }
    qint8 ReadInt8() { return Raw<qint8>(); }
    qint16 ReadInt16() { return Raw<qint16>(); }
    quint16 ReadWord16() { return Raw<quint16>(); }
    qint32 ReadInt32() { return Raw<qint32>(); }
    quint32 ReadWord32() { return Raw<quint32>(); }
    qint64 ReadInt64() { return Raw<qint64>(); }
    quint64 ReadUInt64() { return Raw<quint64>(); }
    double ReadDouble() { return Raw<double>(); }
    bool ReadBoolean() { return Raw<quint8>() != 0; }
    void ReadRaw(void* target, qint64 n) { FStream.ReadBuffer(target, n); }

    // Variable-length texts by the string-encoding setting: under sse_UTF16 a
    // 4-byte signed byte count and UTF-16LE, else a 2-byte (memo: 4-byte)
    // length and 8-bit text converted by ConvertAnsiString.
    QString ReadString() { return ReadZeichenkette(false); }
    QString ReadMemo() { return ReadZeichenkette(true); }
    QString ReadZeichenkette(bool memo);
    // 2-byte unsigned length, then the 8-bit text as stored.
    QByteArray ReadAnsiString();
    // 4-byte length, then the 8-bit text as stored.
    QByteArray ReadAnsiMemo();
    static QString ConvertAnsiString(const QByteArray& text);
    static bool IsCyrillicAnsiString(const QByteArray& text);

    // ---- Forms of old streams ---------------------------------------------------
    // One byte as a character code 0 to 255.
    QChar ReadAnsiChar() { return QChar(char16_t(ReadByte())); }
    // A length byte and a field of 6, 16, 20 or 40 bytes of which the first
    // `length` count; always the system ANSI page, whatever the setting.
    QString ReadString6() { return ReadFixedString(6); }
    QString ReadString16() { return ReadFixedString(16); }
    QString ReadString20() { return ReadFixedString(20); }
    QString ReadString40() { return ReadFixedString(40); }
    QString ReadFixedString(int fieldSize);
    // 4 (9) bytes, the text up to the first zero byte, system ANSI page.
    QString ReadShortDescriptor() { return ReadDescriptorField(4); }
    QString ReadDescriptor() { return ReadDescriptorField(9); }
    QString ReadDescriptorField(int fieldSize);
    // Collection ID 69, a 4-byte count, the texts by ReadString and one byte
    // that is ignored: sorted (by character codes), duplicates dropped.
    QStringList ReadStrColl();
    // Collection ID 70, a 4-byte count, the texts by ReadString, in stream
    // order with duplicates. Another collection ID raises 3208 with the ID.
    QStringList ReadUSStrColl();
    qint32 IntB16To32Read() { return ReadInt16(); }
    TQuarvoPoint Point16Read();
    TQuarvoRect Rect16Read();
    TQuarvoRect Rect32Read();
    // The 6-byte real, as the nearest double with at most 11 significant
    // digits and 8 decimals.
    double ReadReal();

    // A 2-byte stream ID, then what the class's Load reads (core/legacy/
    // TSObject.h): none for the ID 0; 3208 for an ID nobody registered; a
    // failure inside Load frees the half-built object and leaves as one
    // EQuarvoError with the added line 1631; a read past the end, of the ID
    // or inside Load, becomes that line itself; nesting deeper than
    // LegacyStreamMaxDepth is 1631.
    std::unique_ptr<TSObject> Get();
    // The exact value of a 6-byte real (the rounding of ReadReal aside).
    static double Real48ToDouble(const quint8 bytes[6]);
    // The decimal rounding of ReadReal, without any locale.
    static double RoundReal48Value(double value);

private:
    template <class T>
    T Raw()
    {
        T v;
        FStream.ReadBuffer(&v, sizeof(T));
        return v;  // the stored form is little-endian, as is every target of this system
    }
    QString ReadUTF16(qint64 byteCount);
    QStringList ReadStringCollection(quint16 expectedID);

    TQuarvoStream& FStream;
};

// Writes typed little-endian values at the stream's position.
class TSWriter {
public:
    explicit TSWriter(TQuarvoStream& stream) : FStream(stream) {}

    TQuarvoStream& Stream() { return FStream; }

    void WriteByte(quint8 v) { Raw(v); }
    void WriteInt16(qint16 v) { Raw(v); }
    void WriteWord16(quint16 v) { Raw(v); }
    void WriteInt32(qint32 v) { Raw(v); }
    void WriteWord32(quint32 v) { Raw(v); }
    void WriteInt64(qint64 v) { Raw(v); }
    void WriteUInt64(quint64 v) { Raw(v); }
    void WriteDouble(double v) { Raw(v); }
    void WriteRaw(const void* source, qint64 n) { FStream.WriteBuffer(source, n); }

    // A 4-byte byte count (twice the number of UTF-16 units), then UTF-16LE.
    void WriteString(const QString& text);
    void WriteMemo(const QString& text) { WriteString(text); }
    // A 2-byte character count, then the low byte of each character.
    void WriteSTM_ID(const QString& text);

private:
    template <class T>
    void Raw(T v)
    {
        FStream.WriteBuffer(&v, sizeof(T));
    }

    TQuarvoStream& FStream;
};
