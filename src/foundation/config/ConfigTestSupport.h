// Helpers of the configuration tests: a temporary folder tree, the message
// texts the configuration raises, a settings store and command line of the
// test's own, and a stand-in for the secret protection.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/QuarvoCommandLine.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/QuarvoSecrets.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

namespace ConfigTest {

// A temporary folder; names below it are written with "/".
class TempTree {
public:
    QString Root() const { return FDir.path() + QLatin1Char('/'); }
    QString Path(const QString& Relative) const { return Root() + Relative; }
    void MakeFolder(const QString& Relative) const { QDir().mkpath(Path(Relative)); }
    void WriteFile(const QString& Relative, const QByteArray& Bytes) const
    {
        const QString name = Path(Relative);
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile f(name);
        if (f.open(QIODevice::WriteOnly)) f.write(Bytes);
    }
    QByteArray ReadFile(const QString& Relative) const
    {
        QFile f(Path(Relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir;
};

// The texts of the messages the configuration raises, installed for one test.
class MessageTexts : public IQuarvoResourceLookup {
public:
    MessageTexts()
    {
        FTexts.insert(1044, QStringLiteral("The file %s could not be opened."));
        FTexts.insert(1709, QStringLiteral("The file %s could not be created."));
        FTexts.insert(2819, QStringLiteral("The entry '%s' cannot be used here."));
    }
    QString LookupResString(quint16 ID) const override { return FTexts.value(ID); }

private:
    QHash<quint16, QString> FTexts;
    TQuarvoInstaller<const IQuarvoResourceLookup*, const IQuarvoResourceLookup*> FInstalled{
        QuarvoResourceLookup, SetQuarvoResourceLookup, this};
};

// A settings store in a folder of its own, installed for one test, with the
// registry root at the fixed root; both as they were afterwards.
class ScopedSettingsStore {
public:
    explicit ScopedSettingsStore(const QString& Folder)
        : FStore(std::make_unique<TQuarvoSettingsStore>(Folder)),
          FInstalled(SetQuarvoSettingsStore, FStore.get(), nullptr)
    {
    }
    TQuarvoSettingsStore& Store() { return *FStore; }
    // A new store object on the same folder, as after a restart of the program.
    void Restart()
    {
        const QString folder = FStore->Folder();
        SetQuarvoSettingsStore(nullptr);
        FStore = std::make_unique<TQuarvoSettingsStore>(folder);
        SetQuarvoSettingsStore(FStore.get());
    }

private:
    TQuarvoInstaller<QString> FRoot{QuarvoRegistryRoot, SetQuarvoRegistryRoot, QuarvoRegistryFixedRoot};
    std::unique_ptr<TQuarvoSettingsStore> FStore;
    // The store has no getter of what was installed: none was, in a test.
    TQuarvoInstaller<TQuarvoSettingsStore*, TQuarvoSettingsStore*> FInstalled;
};

// The configuration folder of the user ($XDG_CONFIG_HOME; null: not set),
// for installers of a folder of a test's own.
inline QByteArray XdgConfigHome()
{
    return qgetenv("XDG_CONFIG_HOME");
}
inline void SetXdgConfigHome(const QByteArray& Folder)
{
    if (Folder.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", Folder);
}

// $XDG_CONFIG_HOME set to Folder for one test (the download client reads
// its proxy settings there), back as it was at the end.
class ScopedConfigHome {
public:
    explicit ScopedConfigHome(const QString& Folder)
        : FInstalled(XdgConfigHome, SetXdgConfigHome, QFile::encodeName(Folder))
    {
    }

private:
    TQuarvoInstaller<QByteArray> FInstalled;
};

// The program-wide format settings, which the configuration sets from the
// locale, back as they were at the end of a test.
class ScopedFormatSettings {
private:
    TQuarvoInstaller<TQuarvoFormatSettings> FSaved{QuarvoFormatSettings, SetQuarvoFormatSettings};
};

// The program's arguments for one test.
struct ScopedArguments {
    explicit ScopedArguments(const QStringList& Arguments)
        : FInstalled(QuarvoCommandLineArguments, SetQuarvoCommandLineArguments, Arguments)
    {
    }

private:
    TQuarvoInstaller<QStringList> FInstalled;
};

// A stand-in for the secret protection with recognisable, but not clear, forms.
class TestSecretProtection : public IQuarvoSecretProtection {
public:
    TestSecretProtection() : FInstalled(QuarvoSecretProtection, SetQuarvoSecretProtection, this) {}

    QString ProtectSecret(const QString& Clear) const override
    {
        if (Clear.isEmpty()) return QString();
        QByteArray b = Clear.toUtf8();
        for (char& c : b)
            c = char(c ^ 0x5A);
        return QStringLiteral("TESTP:") + QString::fromLatin1(b.toBase64());
    }
    QString UnprotectSecret(const QString& Protected) const override
    {
        if (!Protected.startsWith(QLatin1String("TESTP:"))) return QString();
        QByteArray b = QByteArray::fromBase64(Protected.mid(6).toLatin1());
        for (char& c : b)
            c = char(c ^ 0x5A);
        return QString::fromUtf8(b);
    }
    QString MakeSecretVerifier(const QString& Clear) const override
    {
        const QString salt = QString::number(++FSalt);
        return QStringLiteral("TESTV:") + salt + QLatin1Char(':') + Digest(salt, Clear);
    }
    bool IsSecretVerifier(const QString& Stored) const override
    {
        return Stored.startsWith(QLatin1String("TESTV:")) && Stored.count(QLatin1Char(':')) == 2;
    }
    bool CheckSecretVerifier(const QString& Verifier, const QString& Clear) const override
    {
        if (!IsSecretVerifier(Verifier)) return false;
        const QStringList parts = Verifier.split(QLatin1Char(':'));
        return parts[2] == Digest(parts[1], Clear);
    }

private:
    static QString Digest(const QString& Salt, const QString& Clear)
    {
        return QString::fromLatin1(
            QCryptographicHash::hash((Salt + QLatin1Char('|') + Clear).toUtf8(), QCryptographicHash::Sha256)
                .toHex());
    }
    mutable int FSalt = 0;
    TQuarvoInstaller<const IQuarvoSecretProtection*, const IQuarvoSecretProtection*> FInstalled;
};

// The program configuration's classes under their IDs, for tests that
// create the configuration in a fresh class registry.
inline void RegisterConfigClasses()
{
    RegisterQuarvoClass<TYClass_QuarvoConfig>(731);
    RegisterQuarvoClass<TYClass_QuarvoConfigSystem>(732);
    RegisterQuarvoClass<TYClass_QuarvoConfigSpecialFunctions>(733);
    RegisterQuarvoClass<TYClass_QuarvoConfigDatabase>(734);
    RegisterQuarvoClass<TYClass_DataseqCalculation>(881);
    RegisterQuarvoClass<TYClass_DataseqCalculations>(882);
    RegisterQuarvoClass<TYClass_QuarvoConfigDictionaryEdit>(889);
    RegisterQuarvoClass<TYClass_QuarvoConfigInputCategories>(1318);
}

}  // namespace ConfigTest
