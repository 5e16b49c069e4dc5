#include "foundation/config/TQuarvoSettingsStore.h"

#include "core/EQuarvoError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String kFormatKey("quarvo-settings");
constexpr int kFormatVersion = 1;
const QLatin1String kName("name");
const QLatin1String kValues("values");
const QLatin1String kKeys("keys");
const QLatin1String kText("text");
const QLatin1String kInteger("integer");
const QLatin1String kBinary("binary");

// Message 1709: "The file %s could not be created."
[[noreturn]] void RaiseWriteError(const QString& fileName)
{
    throw EQuarvoError::CreateResFmt(1709, {TY_Variant(fileName)});
}

bool SameKeyName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QJsonObject KeyToJson(const TSettingsKey& key)
{
    QJsonObject o;
    o.insert(kName, key.Name);
    if (!key.Values().empty()) {
        QJsonArray values;
        for (const TSettingsValue& v : key.Values()) {
            QJsonObject jv;
            jv.insert(kName, v.Name);
            switch (v.Kind) {
            case TSettingsValueKind::Text: jv.insert(kText, v.Text); break;
            case TSettingsValueKind::Integer: jv.insert(kInteger, v.Integer); break;
            case TSettingsValueKind::Binary:
                jv.insert(kBinary, QString::fromLatin1(v.Binary.toBase64()));
                break;
            }
            values.append(jv);
        }
        o.insert(kValues, values);
    }
    if (!key.Keys().empty()) {
        QJsonArray keys;
        for (const auto& k : key.Keys())
            keys.append(KeyToJson(*k));
        o.insert(kKeys, keys);
    }
    return o;
}

// Reads what can be read of the form KeyToJson writes: a value or key that
// is not in that form (a number out of range, a binary value that is no
// base64, a key without a name) is left out on its own, and the result says
// whether anything was. Names repeated in one key (a file edited by hand)
// keep their first entry.
bool KeyFromJson(const QJsonObject& o, TSettingsKey& key)
{
    bool whole = true;
    key.Name = o.value(kName).toString();
    const QJsonValue values = o.value(kValues);
    if (!values.isUndefined() && !values.isArray()) whole = false;
    for (const QJsonValue& jv : values.toArray()) {
        const QJsonObject vo = jv.toObject();
        TSettingsValue v;
        v.Name = vo.value(kName).toString();
        bool read = false;
        if (!vo.value(kName).isString()) {
            // no value without a name
        } else if (vo.value(kText).isString()) {
            v.Kind = TSettingsValueKind::Text;
            v.Text = vo.value(kText).toString();
            read = true;
        } else if (vo.value(kInteger).isDouble()) {
            const double d = vo.value(kInteger).toDouble();
            read = d >= -2147483648.0 && d <= 2147483647.0 && d == std::trunc(d);
            v.Kind = TSettingsValueKind::Integer;
            v.Integer = read ? qint32(d) : 0;
        } else if (vo.value(kBinary).isString()) {
            auto decoded = QByteArray::fromBase64Encoding(vo.value(kBinary).toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            read = bool(decoded);
            v.Kind = TSettingsValueKind::Binary;
            if (read) v.Binary = *decoded;
        }
        if (!read) {
            whole = false;
            continue;
        }
        key.AddValue(std::move(v));
    }
    const QJsonValue keys = o.value(kKeys);
    if (!keys.isUndefined() && !keys.isArray()) whole = false;
    for (const QJsonValue& jk : keys.toArray()) {
        const QJsonObject ko = jk.toObject();
        if (!jk.isObject() || !ko.value(kName).isString()) {
            whole = false;
            continue;
        }
        auto child = std::make_unique<TSettingsKey>();
        if (!KeyFromJson(ko, *child)) whole = false;
        key.AddKey(std::move(child));
    }
    return whole;
}

// The copies of damaged files: "settings.json.damaged-" + the time of the
// write that found the damage (UTC, "yyyyMMdd-HHmmss"), "-n" added when that
// name is taken. Ordered by time, then by n.
const QLatin1String kDamagedInfix(".damaged-");
constexpr int kStampLength = 15;

struct TDamagedCopy {
    QString FileName;
    QString Stamp;
    int Number = 0;
};

std::vector<TDamagedCopy> DamagedCopies(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString prefix = info.fileName() + kDamagedInfix;
    std::vector<TDamagedCopy> copies;
    for (const QString& name :
         info.dir().entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString rest = name.mid(prefix.size());
        TDamagedCopy copy{info.dir().filePath(name), rest.left(kStampLength), 0};
        if (rest.size() > kStampLength) {
            bool ok = false;
            copy.Number = rest.mid(kStampLength + 1).toInt(&ok);
            if (rest[kStampLength] != QLatin1Char('-') || !ok) continue;
        }
        copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end(), [](const TDamagedCopy& a, const TDamagedCopy& b) {
        return a.Stamp != b.Stamp ? a.Stamp < b.Stamp : a.Number < b.Number;
    });
    return copies;
}

std::function<QDateTime()>& DamagedCopyClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

}  // namespace

void SetSettingsStoreClock(std::function<QDateTime()> Clock)
{
    DamagedCopyClock() = std::move(Clock);
}

TSettingsValue TSettingsValue::MakeText(const QString& Name, const QString& Text)
{
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Text;
    v.Text = Text;
    return v;
}

TSettingsValue TSettingsValue::MakeInteger(const QString& Name, qint32 Value)
{
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Integer;
    v.Integer = Value;
    return v;
}

TSettingsValue TSettingsValue::MakeBinary(const QString& Name, const QByteArray& Bytes)
{
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Binary;
    v.Binary = Bytes;
    return v;
}

// ---- TSettingsKey ---------------------------------------------------------------

namespace {

// The form in which names are hashed: equal for names that compare equal
// without case.
QString FoldedName(QStringView AName)
{
    return AName.toString().toCaseFolded();
}

}  // namespace

void TSettingsKey::IndexValues()
{
    FValueAt.clear();
    if (FValues.size() <= kScanLimit) return;
    FValueAt.reserve(qsizetype(FValues.size()));
    for (size_t i = 0; i < FValues.size(); ++i)
        FValueAt.insert(FoldedName(FValues[i].Name), i);
}

void TSettingsKey::IndexKeys()
{
    FKeyAt.clear();
    if (FKeys.size() <= kScanLimit) return;
    FKeyAt.reserve(qsizetype(FKeys.size()));
    for (size_t i = 0; i < FKeys.size(); ++i)
        FKeyAt.insert(FoldedName(FKeys[i]->Name), i);
}

TSettingsKey* TSettingsKey::FindKey(QStringView AName) const
{
    if (!FKeyAt.isEmpty()) {
        const auto at = FKeyAt.constFind(FoldedName(AName));
        return at == FKeyAt.cend() ? nullptr : FKeys[*at].get();
    }
    for (const auto& k : FKeys)
        if (SameKeyName(k->Name, AName)) return k.get();
    return nullptr;
}

bool TSettingsKey::AddKey(std::unique_ptr<TSettingsKey> AKey)
{
    if (FindKey(AKey->Name)) return false;
    FKeys.push_back(std::move(AKey));
    if (!FKeyAt.isEmpty())
        FKeyAt.insert(FoldedName(FKeys.back()->Name), FKeys.size() - 1);
    else if (FKeys.size() > kScanLimit)
        IndexKeys();
    return true;
}

TSettingsKey& TSettingsKey::ForceKey(const QString& AName)
{
    if (TSettingsKey* k = FindKey(AName)) return *k;
    auto k = std::make_unique<TSettingsKey>();
    k->Name = AName;
    TSettingsKey* added = k.get();
    AddKey(std::move(k));
    return *added;
}

bool TSettingsKey::RemoveKey(QStringView AName)
{
    for (auto it = FKeys.begin(); it != FKeys.end(); ++it)
        if (SameKeyName((*it)->Name, AName)) {
            FKeys.erase(it);
            IndexKeys();
            return true;
        }
    return false;
}

const TSettingsValue* TSettingsKey::FindValue(QStringView AName) const
{
    if (!FValueAt.isEmpty()) {
        const auto at = FValueAt.constFind(FoldedName(AName));
        return at == FValueAt.cend() ? nullptr : &FValues[*at];
    }
    for (const TSettingsValue& v : FValues)
        if (SameKeyName(v.Name, AName)) return &v;
    return nullptr;
}

bool TSettingsKey::AddValue(TSettingsValue Value)
{
    if (FindValue(Value.Name)) return false;
    FValues.push_back(std::move(Value));
    if (!FValueAt.isEmpty())
        FValueAt.insert(FoldedName(FValues.back().Name), FValues.size() - 1);
    else if (FValues.size() > kScanLimit)
        IndexValues();
    return true;
}

void TSettingsKey::SetValue(const TSettingsValue& Value)
{
    if (auto* v = const_cast<TSettingsValue*>(FindValue(Value.Name))) {
        const QString stored = v->Name;
        *v = Value;
        v->Name = stored;
        return;
    }
    AddValue(Value);
}

bool TSettingsKey::RemoveValue(QStringView AName)
{
    for (auto it = FValues.begin(); it != FValues.end(); ++it)
        if (SameKeyName(it->Name, AName)) {
            FValues.erase(it);
            IndexValues();
            return true;
        }
    return false;
}

void TSettingsKey::Clear()
{
    FValues.clear();
    FKeys.clear();
    FValueAt.clear();
    FKeyAt.clear();
}

// ---- TQuarvoSettingsStore ---------------------------------------------------------

TQuarvoSettingsStore::TQuarvoSettingsStore(const QString& AFolder)
    : FFolder(QDir::cleanPath(AFolder)), FFileName(FFolder + QStringLiteral("/settings.json")),
      FTop(std::make_unique<TSettingsKey>())
{
}

TQuarvoSettingsStore::~TQuarvoSettingsStore() = default;

QString TQuarvoSettingsStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quarvo");
}

QStringList TQuarvoSettingsStore::SplitKeyPath(const QString& KeyPath)
{
    return KeyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

TSettingsKey* TQuarvoSettingsStore::FindPath(const TSettingsKey& Top, const QStringList& Names)
{
    const TSettingsKey* k = &Top;
    for (const QString& n : Names) {
        k = k->FindKey(n);
        if (!k) return nullptr;
    }
    return const_cast<TSettingsKey*>(k);
}

TSettingsKey& TQuarvoSettingsStore::ForcePath(TSettingsKey& Top, const QStringList& Names)
{
    TSettingsKey* k = &Top;
    for (const QString& n : Names)
        k = &k->ForceKey(n);
    return *k;
}

void TQuarvoSettingsStore::Refresh() const
{
    // Every change replaces the file by a new one, so a changed inode, size or
    // time tells that another store object or process has written it.
    const ConfigLocal::TFileStamp stamp = ConfigLocal::ReadFileStamp(FFileName);
    if (FLoaded && stamp == FStamp) return;
    FStamp = stamp;
    LoadFile();
}

void TQuarvoSettingsStore::LoadFile() const
{
    FTop = std::make_unique<TSettingsKey>();
    FDamaged = false;
    FNewerFormat = false;
    FLoaded = true;
    if (!FStamp.Exists) return;
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FDamaged = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    QJsonParseError err;
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error == QJsonParseError::GarbageAtEnd) {
        // Bytes after the closing brace (an editor's or a disk's leftovers)
        // do not take the settings before them with them.
        FDamaged = true;
        doc = QJsonDocument::fromJson(bytes.left(err.offset), &err);
    }
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        FDamaged = true;
        return;
    }
    const QJsonObject o = doc.object();
    const QJsonValue version = o.value(kFormatKey);
    if (version.isDouble() && version.toDouble() > kFormatVersion) {
        // A newer program's file: read what this program knows of it, and
        // never write it, or the newer program would lose what it stored.
        FNewerFormat = true;
    } else if (version.toInt(-1) != kFormatVersion) {
        FDamaged = true;
    }
    const QJsonValue top = o.value(QLatin1String("top"));
    if (!top.isObject()) {
        FDamaged = FDamaged || !FNewerFormat;
        return;
    }
    if (!KeyFromJson(top.toObject(), *FTop) && !FNewerFormat) FDamaged = true;
}

void TQuarvoSettingsStore::KeepDamagedCopy() const
{
    const QDateTime now = DamagedCopyClock() ? DamagedCopyClock()() : QDateTime::currentDateTimeUtc();
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // After the copies of the same second, so that the newest sorts last even
    // when older ones of that second were removed.
    int number = -1;
    for (const TDamagedCopy& copy : DamagedCopies(FFileName))
        if (copy.Stamp == stamp) number = std::max(number, copy.Number);
    const QString base = FFileName + kDamagedInfix + stamp;
    QString kept = number < 0 ? base : base + QLatin1Char('-') + QString::number(number + 1);
    for (int n = number + 2; QFileInfo::exists(kept); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    // A copy, not a move: until the new file is in place the old one stays.
    if (!QFile::copy(FFileName, kept)) RaiseWriteError(kept);
    QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::vector<TDamagedCopy> copies = DamagedCopies(FFileName);
    for (size_t i = 0; i + KeptDamagedCopies < copies.size(); ++i)
        QFile::remove(copies[i].FileName);
}

void TQuarvoSettingsStore::SaveFile()
{
    QJsonObject o;
    o.insert(kFormatKey, kFormatVersion);
    o.insert(QLatin1String("top"), KeyToJson(*FTop));
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly)) RaiseWriteError(FFileName);
    // Only the user reads the settings: they may hold protected secrets.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(o).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size() || !file.commit()) RaiseWriteError(FFileName);
    FStamp = ConfigLocal::ReadFileStamp(FFileName);
}

template <class R>
R TQuarvoSettingsStore::Inspect(const std::function<R(const TSettingsKey& Top)>& Read) const
{
    QMutexLocker lock(&FMutex);
    Refresh();
    return Read(*FTop);
}

bool TQuarvoSettingsStore::KeyExists(const QString& KeyPath) const
{
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<bool>([&](const TSettingsKey& top) { return FindPath(top, names) != nullptr; });
}

std::optional<TSettingsValue> TQuarvoSettingsStore::ReadValue(const QString& KeyPath,
                                                              const QString& Name) const
{
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<std::optional<TSettingsValue>>(
        [&](const TSettingsKey& top) -> std::optional<TSettingsValue> {
            const TSettingsKey* k = FindPath(top, names);
            const TSettingsValue* v = k ? k->FindValue(Name) : nullptr;
            if (!v) return std::nullopt;
            return *v;
        });
}

std::vector<TSettingsValue> TQuarvoSettingsStore::ReadValues(const QString& KeyPath) const
{
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<std::vector<TSettingsValue>>([&](const TSettingsKey& top) {
        const TSettingsKey* k = FindPath(top, names);
        return k ? k->Values() : std::vector<TSettingsValue>();
    });
}

QStringList TQuarvoSettingsStore::ReadValueNames(const QString& KeyPath) const
{
    QStringList result;
    for (const TSettingsValue& v : ReadValues(KeyPath))
        result.append(v.Name);
    return result;
}

QStringList TQuarvoSettingsStore::ReadSubKeyNames(const QString& KeyPath) const
{
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<QStringList>([&](const TSettingsKey& top) {
        QStringList result;
        if (const TSettingsKey* k = FindPath(top, names))
            for (const auto& sub : k->Keys())
                result.append(sub->Name);
        return result;
    });
}

void TQuarvoSettingsStore::WriteValue(const QString& KeyPath, const TSettingsValue& Value)
{
    const QStringList names = SplitKeyPath(KeyPath);
    {
        // A value the file holds already needs neither the file's lock nor
        // a write; another instance's later write comes after this one as
        // it would have anyway.
        QMutexLocker lock(&FMutex);
        Refresh();
        const TSettingsKey* key =
            FStamp.Exists && !FDamaged && !FNewerFormat ? FindPath(*FTop, names) : nullptr;
        if (const TSettingsValue* stored = key ? key->FindValue(Value.Name) : nullptr;
            stored && stored->Kind == Value.Kind && stored->Text == Value.Text &&
            stored->Integer == Value.Integer && stored->Binary == Value.Binary)
            return;
    }
    Update([&](TSettingsKey& top) { ForcePath(top, names).SetValue(Value); });
}

void TQuarvoSettingsStore::DeleteKey(const QString& KeyPath)
{
    const QStringList names = SplitKeyPath(KeyPath);
    Update([&](TSettingsKey& top) {
        if (names.isEmpty()) {
            top.Clear();
            return;
        }
        if (TSettingsKey* parent = FindPath(top, names.mid(0, names.size() - 1)))
            parent->RemoveKey(names.last());
    });
}

void TQuarvoSettingsStore::Update(const std::function<void(TSettingsKey& Top)>& Change)
{
    QMutexLocker lock(&FMutex);
    QDir dir(FFolder);
    if (!dir.exists()) {
        if (!QDir().mkpath(FFolder)) RaiseWriteError(FFileName);
        QFile::setPermissions(FFolder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Two instances of the program may write at the same time; the lock makes
    // each read-change-write one step, so neither loses the other's values.
    QLockFile fileLock(FFileName + QStringLiteral(".lock"));
    fileLock.setStaleLockTime(30000);
    if (!fileLock.tryLock(10000)) RaiseWriteError(FFileName);
    try {
        Refresh();
        // Message 1627: "The file version number is higher than %d.%d ..."
        if (FNewerFormat) throw EQuarvoError::CreateResFmt(1627, {qint32(kFormatVersion), qint32(0)});
        // The new file keeps every value that could be read; the damaged one
        // is kept for whoever wants to look at what could not.
        if (FDamaged && FStamp.Exists) KeepDamagedCopy();
        // A change that leaves every value as the file holds it writes
        // nothing: the start-up writes several values it read, and each
        // save waits for the disk.
        const bool sound = FStamp.Exists && !FDamaged;
        const QJsonObject before = sound ? KeyToJson(*FTop) : QJsonObject();
        Change(*FTop);
        if (!sound || KeyToJson(*FTop) != before) SaveFile();
        FDamaged = false;
    } catch (...) {
        // The tree may hold a change that is not in the file: read it again.
        FLoaded = false;
        throw;
    }
}
