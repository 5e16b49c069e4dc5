// The zip archive of one XML export run. Every entry is first written to a
// temporary file and handed to libzip as a file source, so the archive
// reads and deflates the entries only when it is closed and the memory of a
// run does not grow with the number of objects.
#pragma once

#include <QString>
#include <QTemporaryDir>

struct zip;

class TQuarvoXmlExportZip {
public:
    TQuarvoXmlExportZip() = default;
    // An archive that was not closed is discarded: no half-written file
    // stays.
    ~TQuarvoXmlExportZip();
    TQuarvoXmlExportZip(const TQuarvoXmlExportZip&) = delete;
    TQuarvoXmlExportZip& operator=(const TQuarvoXmlExportZip&) = delete;

    // Creates the archive (an existing file is replaced when it is closed);
    // 1709 when it cannot be made.
    void Open(const QString& AZipFileName);
    bool IsOpen() const { return FArchive != nullptr; }
    // A deflated entry of that name; 1709 with the archive's name when the
    // entry cannot be added.
    void AddEntry(const QString& AEntryName, const QByteArray& ABytes);
    // Writes the archive; 1709 when it cannot be written.
    void Close();

private:
    zip* FArchive = nullptr;
    QString FFileName;
    QTemporaryDir FEntries;
    int FEntryCount = 0;
};
