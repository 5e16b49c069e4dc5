// Ini files: TExtIniFile on a file on disk (QUARVO.INI is read through it)
// and TExtMemIniFile on an ini text held in memory (parameter blocks passed as
// one text, such as the "[Params]" text of a plug-in).
//
// Both keep the rules of the Windows private-profile functions that stored
// ini files were written for:
//   - a section starts with a line [name]; its entries are name=value lines;
//     lines before the first section belong to none;
//   - section and entry names compare without regard to case, and the first
//     match wins (the first section of a name, the first entry in it);
//   - blanks around names and values are dropped; lines starting with ";"
//     are comments;
//   - values are taken as they stand: no escapes, no lists ("C:\Data,x" is
//     one value); a line without "=" is a name with an empty value;
//   - TExtIniFile drops one pair of quotation marks ('...' or "...") that
//     encloses a whole value, as the private-profile reading does;
//   - a missing file reads as empty; writes keep every other line, comment
//     and blank line in its place.
// A file is read as UTF-8 or UTF-16 when it says so by its byte-order mark,
// as UTF-8 when it is valid UTF-8, else in the system ANSI code page; a line
// of a UTF-8 file with byte-order mark that is no UTF-8 (a line typed in an
// editor of the code page) is read in the code page. A write changes only the
// lines it writes: every other line is written back with the bytes and the
// line end it was read with. New lines take the form the file was read in and
// its line end (CR LF for a new file); when the code page cannot hold a new
// text, the whole file becomes UTF-8 with byte-order mark, every text kept.
#pragma once

#include "foundation/config/ConfigLocal.h"

#include <QString>
#include <QStringList>

// The common ground of both ini classes: the lines of the ini text and the
// reading and writing of sections and entries on them.
class TQuarvoCustomIniFile {
public:
    explicit TQuarvoCustomIniFile(const QString& AFileName) : FFileName(AFileName) {}
    virtual ~TQuarvoCustomIniFile() = default;
    TQuarvoCustomIniFile(const TQuarvoCustomIniFile&) = delete;
    TQuarvoCustomIniFile& operator=(const TQuarvoCustomIniFile&) = delete;

    QString FileName() const { return FFileName; }

    // The value, or the default when the section or the name is missing (an
    // entry with an empty value gives the empty text).
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    // The value as an integer text (optional leading blanks, sign, decimal
    // digits, or hexadecimal after "$" or "0x"), else the default.
    qint32 ReadInteger(const QString& Section, const QString& Ident, qint32 Default) const;
    // The value as a number in point form, else the default.
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;
    // The platform's reading: the value as an integer, true when it is not 0;
    // the default when it is no integer.
    virtual bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;

    // Writes the entry in place when it exists, else at the end of its
    // section, else in a new section at the end. A section name holding "]" or
    // a line break, a name that is empty or holds "=" or a line break or
    // starts with "[" or ";", and a value holding a line break cannot be kept
    // in an ini line: they raise EQuarvoError 2819 and nothing is written.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Ident, qint32 Value);
    void WriteFloat(const QString& Section, const QString& Ident, double Value);
    // "1" or "0".
    void WriteBool(const QString& Section, const QString& Ident, bool Value);

    // The entry names of the section, in file order.
    void ReadSection(const QString& Section, QStringList& Strings) const;
    // The names of all sections, in file order, each once.
    void ReadSections(QStringList& Strings) const;
    // The section's entries as name=value lines, in file order.
    void ReadSectionValues(const QString& Section, QStringList& Strings) const;
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    // Removes every section of that name with its lines.
    void EraseSection(const QString& Section);
    // Removes the entries of that name from the section.
    void DeleteKey(const QString& Section, const QString& Ident);
    // Writes the content to the file (the file class writes every change at once).
    virtual void UpdateFile() = 0;

protected:
    struct TSectionRange {
        qsizetype Header = -1;  // the index of the [name] line, -1 when missing
        qsizetype End = -1;     // one past its last line
    };
    struct TEntry {
        QString Name;
        QString Value;
    };

    // The file class reads the file again when it was changed since.
    virtual void BeforeRead() const {}
    // The file class writes the changed lines at once.
    virtual void AfterChange() {}
    // The file class drops enclosing quotation marks.
    virtual QString ValueFromStored(const QString& Value) const { return Value; }

    TSectionRange FindSection(const QString& Section) const;
    // The entries of the first section of that name.
    QList<TEntry> Entries(const QString& Section) const;
    static bool ParseEntry(const QString& Line, TEntry& Entry);
    static bool ParseHeader(const QString& Line, QString& Name);
    // Raise 2819 for what cannot be kept in an ini line.
    static void CheckSectionName(const QString& Section);
    static void CheckEntry(const QString& Ident, const QString& Value);
    void DoWriteString(const QString& Section, const QString& Ident, const QString& Value);
    void DoEraseSection(const QString& Section);

    // Every change of the lines goes through these, so that a written line
    // loses the bytes it was read with and every other line keeps them.
    void SetLine(qsizetype Index, const QString& Line);
    void InsertLine(qsizetype Index, const QString& Line);
    void RemoveLines(qsizetype Index, qsizetype Count);
    void ReplaceLines(const QStringList& Lines);

    enum class TIniEncoding : quint8 { Utf8, Utf8Bom, Utf16LE, Utf16BE, SystemAnsi };
    // A line as the file held it: its bytes without and with the line end.
    struct TStoredLine {
        QByteArray Text;
        QByteArray End;     // empty for a last line without line end
        bool Kept = false;  // false for a line written since it was read
    };

    QString FFileName;
    mutable QStringList FLines;
    // One entry per line of FLines while the lines came from a file.
    mutable QList<TStoredLine> FStored;
    mutable TIniEncoding FEncoding = TIniEncoding::Utf8;
    mutable QString FLineEnd = QStringLiteral("\r\n");
};

class TExtIniFile : public TQuarvoCustomIniFile {
public:
    // Reads the file when it exists; an existing file that cannot be read
    // raises EQuarvoError 1044 with its name. Writes go to the file at once
    // and raise 1709 with its name when it cannot be written.
    explicit TExtIniFile(const QString& AFileName);

    // Erases the section, then writes each line: the text before the first
    // "=" as name and the text after it as value, a line without "=" as a name
    // with an empty value (name= in the file). Blank lines are skipped. All
    // lines are checked before anything is written.
    void WriteSectionValues(const QString& Section, const QStringList& Lines);
    void WriteSectionValues(const QString& Section, const QString& Line);
    // The section's values, each line replaced by its value.
    void ReadSectionValuesReduced(const QString& Section, QStringList& Strings) const;
    // The first name=value line of the section; empty when it is empty or missing.
    QString ReadSectionFirstLine(const QString& Section) const;
    // "true" or "1" gives true, "false" or "0" false (ignoring ASCII case);
    // anything else, also an empty or missing value, the default.
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const override;
    void UpdateFile() override;

protected:
    void BeforeRead() const override;
    void AfterChange() override;
    QString ValueFromStored(const QString& Value) const override;

private:
    void Load() const;
    void Save();
    QByteArray Encode(const QString& Text) const;

    mutable ConfigLocal::TFileStamp FStamp;

    friend class TExtMemIniFile;
};

class TExtMemIniFile : public TQuarvoCustomIniFile {
public:
    // Empty; with a file name that names an existing file, its content.
    explicit TExtMemIniFile(const QString& AFileName = QString());

    // Replaces the whole content by the text, split into lines.
    void SetStringsFromString(const QString& Text);
    void SetStrings(const QStringList& Lines) { ReplaceLines(Lines); }
    void GetStrings(QStringList& Lines) const { Lines = FLines; }
    // The whole content, each line followed by CR LF.
    QString GetText() const;
    // "[" + section + "]" + CR LF + the section's name=value lines, each
    // followed by CR LF.
    QString GetSectionString(const QString& Section) const;
    // The section's name=value lines whose text begins with the parameter name
    // (both upper-cased by the locale), each replaced by its value.
    void CheckSectionParams(const QString& Section, const QString& ParamName, QStringList& List) const;
    // For i from 0 to Count - 1 the value Prefix + i, appended when not empty;
    // empty or missing entries are skipped and the reading goes on.
    void ReadListOfStrings(const QString& Section, const QString& Prefix, int Count, QStringList& List) const;
    // Writes the content to the file named at creation (nothing without a name).
    void UpdateFile() override;
};
