// libFuzzer target of the ini files (`make fuzz`): the input is read as an
// ini file from disk (byte-order marks, UTF-8 or the ANSI code page) and as
// an in-memory ini text; every section and entry is read with each reader,
// an entry is written and must read back, and the in-memory text must give
// itself again. Failures may come as EPlatformError only.
#include "core/EQuarvoError.h"
#include "foundation/config/EXT_INIT.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void ReadAll(const TQuarvoCustomIniFile& ini)
{
    QStringList sections;
    ini.ReadSections(sections);
    for (const QString& section : sections) {
        QStringList names, values;
        ini.ReadSection(section, names);
        ini.ReadSectionValues(section, values);
        for (const QString& name : names) {
            ini.ReadString(section, name, QString());
            ini.ReadInteger(section, name, -1);
            ini.ReadFloat(section, name, -1);
            ini.ReadBool(section, name, false);
        }
    }
}

void WriteAndReadBack(TQuarvoCustomIniFile& ini, const QString& section, const QString& fileName)
{
    const QString value = QStringLiteral("42 written");
    try {
        ini.WriteString(section, QStringLiteral("FuzzWritten"), value);
    } catch (const EPlatformError&) {
        return;  // a section name that an ini line cannot hold
    }
    if (ini.ReadString(section, QStringLiteral("FuzzWritten"), QString()) != value) __builtin_trap();
    if (fileName.isEmpty()) return;
    TExtIniFile again(fileName);
    if (again.ReadString(section, QStringLiteral("FuzzWritten"), QString()) != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString fileName = QDir(dir.path()).filePath(QStringLiteral("FUZZ.INI"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    }
    try {
        TExtIniFile ini(fileName);
        ReadAll(ini);
        QStringList sections;
        ini.ReadSections(sections);
        ini.ReadSectionFirstLine(sections.value(0));
        WriteAndReadBack(ini, sections.value(0, QStringLiteral("Fuzz")), fileName);
    } catch (const EPlatformError&) {
    }

    const QString text = QString::fromUtf8(bytes);
    TExtMemIniFile mem;
    mem.SetStringsFromString(text);
    ReadAll(mem);
    const QString written = mem.GetText();
    TExtMemIniFile back;
    back.SetStringsFromString(written);
    if (back.GetText() != written) __builtin_trap();
    QStringList sections;
    mem.ReadSections(sections);
    try {
        WriteAndReadBack(mem, sections.value(0, QStringLiteral("Fuzz")), QString());
    } catch (const EPlatformError&) {
    }
    return 0;
}
