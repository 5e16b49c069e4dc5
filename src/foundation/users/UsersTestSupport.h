// Helpers of the users tests: the foundation's classes registered in a fresh
// registry with the message table, an installation in a temporary folder
// (configuration, settings store and the user's key folder of its own), the
// bytes of a stored file, and a writer of object records by hand for files
// as older versions wrote them.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_Property.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace UsersTest {

// The registry and the texts of a test.
class UsersTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// A program in <tree>/Q/BIN with its data, CONFIG and SYSLIB in <tree>/Q/,
// the settings store and the user's key file below <tree>/home/.config.
class ScopedInstallation {
public:
    ScopedInstallation()
    {
        FTree.MakeFolder(QStringLiteral("Q/BIN"));
        FTree.MakeFolder(QStringLiteral("Q/CONFIG"));
        FTree.MakeFolder(QStringLiteral("Q/SYSLIB"));
        ConfigTest::ScopedArguments arguments(QStringList{FTree.Path(QStringLiteral("Q/BIN/quarvo"))});
        CreateQuarvoConfig(QString());
    }

    // A path below <tree>/Q/.
    QString Q(const QString& Relative) const { return FTree.Path(QStringLiteral("Q/") + Relative); }
    QByteArray Read(const QString& Relative) const { return FTree.ReadFile(QStringLiteral("Q/") + Relative); }
    void Write(const QString& Relative, const QByteArray& Bytes) const
    {
        FTree.WriteFile(QStringLiteral("Q/") + Relative, Bytes);
    }
    ConfigTest::ScopedSettingsStore& Store() { return FStore; }

private:
    ConfigTest::TempTree FTree;
    TQuarvoInstaller<QByteArray> FConfigHome{ConfigTest::XdgConfigHome, ConfigTest::SetXdgConfigHome,
                                             QFile::encodeName(FTree.Path(QStringLiteral("home/.config")))};
    ConfigTest::ScopedFormatSettings FFormat;
    ConfigTest::ScopedSettingsStore FStore{FTree.Path(QStringLiteral("home/.config/quarvo"))};
    // Freed first, while the folders and the settings are still in place.
    TQuarvoCreated FConfig{FreeQuarvoConfig};
};

// Whether the bytes hold the text in either stored text form (UTF-16 or
// single bytes).
inline bool BytesHoldText(const QByteArray& Bytes, const QString& Text)
{
    const QByteArray wide(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
    return Bytes.contains(wide) || Bytes.contains(Text.toLatin1());
}

// The file header of a stored file: old class ID, identifier, version.
struct StoredHeader {
    qint16 OldClassID = -1;
    QString Identifier;
    quint8 VersionHi = 0, VersionLo = 0;
};
inline StoredHeader ReadStoredHeader(const QByteArray& Bytes)
{
    StoredHeader h;
    if (Bytes.size() < 4) return h;
    const auto* b = reinterpret_cast<const quint8*>(Bytes.constData());
    h.OldClassID = qint16(b[0] | (b[1] << 8));
    const int n = b[2] | (b[3] << 8);
    if (Bytes.size() < 4 + n + 2) return h;
    h.Identifier = QString::fromLatin1(Bytes.mid(4, n));
    h.VersionHi = b[4 + n];
    h.VersionLo = b[5 + n];
    return h;
}

// Object records written by hand, as a file of an older version holds them.
class RecordWriter {
public:
    void Header(const QString& Identifier, quint8 Hi, quint8 Lo)
    {
        FWriter.WriteInt16(0);
        FWriter.WriteSTM_ID(Identifier);
        FWriter.WriteByte(Hi);
        FWriter.WriteByte(Lo);
    }
    void Object(quint8 Ident, quint16 ClassID, quint32 ItemCount)
    {
        FWriter.WriteByte(ptObject);
        FWriter.WriteByte(Ident);
        FWriter.WriteWord16(ClassID);
        FWriter.WriteWord32(ItemCount);
    }
    void Text(quint8 Ident, const QString& Value) { Property(ptString, Ident, TY_Variant(Value)); }
    void Flag(quint8 Ident, bool Value) { Property(ptByte, Ident, TY_Variant::Byte(Value ? 1 : 0)); }
    void Word32(quint8 Ident, quint32 Value) { Property(ptWord32, Ident, TY_Variant::Word32(Value)); }
    QByteArray Bytes() const { return FStream.Bytes(); }

private:
    void Property(TPropTag Tag, quint8 Ident, const TY_Variant& Value)
    {
        QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(Tag, Ident);
        p->SetVariantValue(Value);
        p->TYStore(FWriter);
    }

    TQuarvoStream FStream;
    TSWriter FWriter{FStream};
};

}  // namespace UsersTest
