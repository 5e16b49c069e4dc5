// The one writer of DXF group codes and values: every pair as the code in
// decimal, CR LF, the value, CR LF. Numbers never depend on the process
// locale: reals in fixed notation with every integer digit and three
// decimals ("." as separator), so that a site-plan coordinate such as
// 351234567.891 keeps all its digits; texts in the code page 1252 of the
// file's header, every other character as \U+XXXX. The pairs are buffered;
// a failing write raises EQuarvoError 1709 naming the file.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <string>

#include <string_view>

class QIODevice;

// The editor options an export follows.
struct TDXFWriteOptions {
    // "DXFExportScale": 1, 10 or 100 (any other value counts as 1); the
    // scaled writers divide page coordinates by it.
    qint32 ExportScale = 1;
    // "DXFRemoveSolids": hatches are left out.
    bool RemoveSolids = false;
    // The options of the graphic editor (GraphicEditorOptions).
    static TDXFWriteOptions FromEditorOptions();
};

class TQuarvoDXFWriter {
public:
    TQuarvoDXFWriter(QIODevice& Output, const QString& FileName,
                     const TDXFWriteOptions& Options = TDXFWriteOptions::FromEditorOptions());
    // Writes what is buffered; a failure here is lost (call Flush first).
    ~TQuarvoDXFWriter();
    TQuarvoDXFWriter(const TQuarvoDXFWriter&) = delete;
    TQuarvoDXFWriter& operator=(const TQuarvoDXFWriter&) = delete;

    void WriteInt(int Code, qint64 Value);
    void WriteReal(int Code, double Value);
    // Control characters become blanks: a line break would end the value.
    void WriteString(int Code, QStringView Value);
    // A value already in the file's encoding (EncodedText).
    void WriteEncoded(int Code, std::string_view Value);
    // Upper-case hexadecimal digits without leading zeros.
    void WriteHex(int Code, quint64 Value);
    // Hands the buffer to the file; raises EQuarvoError 1709 with the file
    // name when the file takes less.
    void Flush();

    const TDXFWriteOptions& Options() const { return FOptions; }
    qint32 ExportScale() const { return FOptions.ExportScale; }
    // Bytes handed to the writer so far (written and buffered).
    qint64 Size() const { return FWritten + qint64(FBuffer.size()); }
    const QString& FileName() const { return FFileName; }
    // The handle of the block record that owns the entities written next
    // (group 330 of their header); 0 writes none.
    void SetOwnerHandle(quint64 Handle) { FOwnerHandle = Handle; }
    quint64 OwnerHandle() const { return FOwnerHandle; }

    // The number text of WriteReal.
    static std::string RealText(double Value);
    // The text of WriteString.
    static std::string EncodedText(QStringView Value);
    // A text as the content of a multi-line text: encoded as by
    // EncodedText, its backslashes and braces escaped (they would start a
    // format code) and its line breaks as paragraph breaks (\P).
    static std::string EncodedMText(QStringView Text);

private:
    void Code(int Code);
    void EndLine() { FBuffer.append("\r\n", 2); }
    void FlushIfFull()
    {
        if (FBuffer.size() >= kFlushSize) Flush();
    }
    static constexpr size_t kFlushSize = 256 * 1024;

    QIODevice& FOutput;
    QString FFileName;
    TDXFWriteOptions FOptions;
    std::string FBuffer;
    qint64 FWritten = 0;
    quint64 FOwnerHandle = 0;
};
