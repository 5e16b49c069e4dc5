#include "foundation/config/TQuarvoSettingsStore.h"

#include "core/EQuarvoError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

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
[[noreturn]] void RaiseWriteError(const QString& fileName) {
    throw EQuarvoError::CreateResFmt(1709, {TY_Variant(fileName)});
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QJsonObject KeyToJson(const TSettingsKey& key) {
    QJsonObject o;
    o.insert(kName, key.Name);
    if (!key.Values.empty()) {
        QJsonArray values;
        for (const TSettingsValue& v : key.Values) {
            QJsonObject jv;
            jv.insert(kName, v.Name);
            switch (v.Kind) {
            case TSettingsValueKind::Text:
                jv.insert(kText, v.Text);
                break;
            case TSettingsValueKind::Integer:
                jv.insert(kInteger, v.Integer);
                break;
            case TSettingsValueKind::Binary:
                jv.insert(kBinary, QString::fromLatin1(v.Binary.toBase64()));
                break;
            }
            values.append(jv);
        }
        o.insert(kValues, values);
    }
    if (!key.Keys.empty()) {
        QJsonArray keys;
        for (const auto& k : key.Keys)
            keys.append(KeyToJson(*k));
        o.insert(kKeys, keys);
    }
    return o;
}

// False for anything that is not the form KeyToJson writes. Names repeated
// in one key (a file edited by hand) keep their first entry.
bool KeyFromJson(const QJsonObject& o, TSettingsKey& key) {
    if (!o.value(kName).isString()) return false;
    key.Name = o.value(kName).toString();
    const QJsonValue values = o.value(kValues);
    if (!values.isUndefined()) {
        if (!values.isArray()) return false;
        for (const QJsonValue& jv : values.toArray()) {
            if (!jv.isObject()) return false;
            const QJsonObject vo = jv.toObject();
            if (!vo.value(kName).isString()) return false;
            TSettingsValue v;
            v.Name = vo.value(kName).toString();
            if (vo.value(kText).isString()) {
                v.Kind = TSettingsValueKind::Text;
                v.Text = vo.value(kText).toString();
            } else if (vo.value(kInteger).isDouble()) {
                const double d = vo.value(kInteger).toDouble();
                if (d < -2147483648.0 || d > 2147483647.0 || d != qint64(d)) return false;
                v.Kind = TSettingsValueKind::Integer;
                v.Integer = qint32(d);
            } else if (vo.value(kBinary).isString()) {
                auto decoded = QByteArray::fromBase64Encoding(vo.value(kBinary).toString().toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded) return false;
                v.Kind = TSettingsValueKind::Binary;
                v.Binary = *decoded;
            } else {
                return false;
            }
            if (!key.FindValue(v.Name)) key.Values.push_back(std::move(v));
        }
    }
    const QJsonValue keys = o.value(kKeys);
    if (!keys.isUndefined()) {
        if (!keys.isArray()) return false;
        for (const QJsonValue& jk : keys.toArray()) {
            if (!jk.isObject()) return false;
            auto child = std::make_unique<TSettingsKey>();
            if (!KeyFromJson(jk.toObject(), *child)) return false;
            if (!key.FindKey(child->Name)) key.Keys.push_back(std::move(child));
        }
    }
    return true;
}

} // namespace

TSettingsValue TSettingsValue::MakeText(const QString& Name, const QString& Text) {
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Text;
    v.Text = Text;
    return v;
}

TSettingsValue TSettingsValue::MakeInteger(const QString& Name, qint32 Value) {
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Integer;
    v.Integer = Value;
    return v;
}

TSettingsValue TSettingsValue::MakeBinary(const QString& Name, const QByteArray& Bytes) {
    TSettingsValue v;
    v.Name = Name;
    v.Kind = TSettingsValueKind::Binary;
    v.Binary = Bytes;
    return v;
}

// ---- TSettingsKey ---------------------------------------------------------------

TSettingsKey* TSettingsKey::FindKey(QStringView AName) const {
    for (const auto& k : Keys)
        if (SameName(k->Name, AName)) return k.get();
    return nullptr;
}

TSettingsKey& TSettingsKey::ForceKey(const QString& AName) {
    if (TSettingsKey* k = FindKey(AName)) return *k;
    auto k = std::make_unique<TSettingsKey>();
    k->Name = AName;
    Keys.push_back(std::move(k));
    return *Keys.back();
}

bool TSettingsKey::RemoveKey(QStringView AName) {
    for (auto it = Keys.begin(); it != Keys.end(); ++it)
        if (SameName((*it)->Name, AName)) {
            Keys.erase(it);
            return true;
        }
    return false;
}

const TSettingsValue* TSettingsKey::FindValue(QStringView AName) const {
    for (const TSettingsValue& v : Values)
        if (SameName(v.Name, AName)) return &v;
    return nullptr;
}

void TSettingsKey::SetValue(const TSettingsValue& Value) {
    for (TSettingsValue& v : Values)
        if (SameName(v.Name, Value.Name)) {
            const QString stored = v.Name;
            v = Value;
            v.Name = stored;
            return;
        }
    Values.push_back(Value);
}

bool TSettingsKey::RemoveValue(QStringView AName) {
    for (auto it = Values.begin(); it != Values.end(); ++it)
        if (SameName(it->Name, AName)) {
            Values.erase(it);
            return true;
        }
    return false;
}

// ---- TQuarvoSettingsStore ---------------------------------------------------------

TQuarvoSettingsStore::TQuarvoSettingsStore(const QString& AFolder)
    : FFolder(QDir::cleanPath(AFolder)), FFileName(FFolder + QStringLiteral("/settings.json")),
      FTop(std::make_unique<TSettingsKey>()) {}

TQuarvoSettingsStore::~TQuarvoSettingsStore() = default;

QString TQuarvoSettingsStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quarvo");
}

QStringList TQuarvoSettingsStore::SplitKeyPath(const QString& KeyPath) {
    return KeyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

TSettingsKey* TQuarvoSettingsStore::FindPath(const TSettingsKey& Top, const QStringList& Names) {
    const TSettingsKey* k = &Top;
    for (const QString& n : Names) {
        k = k->FindKey(n);
        if (!k) return nullptr;
    }
    return const_cast<TSettingsKey*>(k);
}

TSettingsKey& TQuarvoSettingsStore::ForcePath(TSettingsKey& Top, const QStringList& Names) {
    TSettingsKey* k = &Top;
    for (const QString& n : Names)
        k = &k->ForceKey(n);
    return *k;
}

void TQuarvoSettingsStore::Refresh() const {
    // Every change replaces the file by a new one, so a changed inode, size or
    // time tells that another store object or process has written it.
    const ConfigLocal::TFileStamp stamp = ConfigLocal::ReadFileStamp(FFileName);
    if (FLoaded && stamp == FStamp) return;
    FStamp = stamp;
    LoadFile();
}

void TQuarvoSettingsStore::LoadFile() const {
    FTop = std::make_unique<TSettingsKey>();
    FDamaged = false;
    FLoaded = true;
    if (!FStamp.Exists) return;
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FDamaged = true;
        return;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    auto top = std::make_unique<TSettingsKey>();
    const QJsonObject o = doc.object();
    if (err.error != QJsonParseError::NoError || !doc.isObject() ||
        o.value(kFormatKey).toInt(-1) != kFormatVersion || !o.value(QLatin1String("top")).isObject() ||
        !KeyFromJson(o.value(QLatin1String("top")).toObject(), *top)) {
        FDamaged = true;
        return;
    }
    FTop = std::move(top);
}

void TQuarvoSettingsStore::SaveFile() {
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
R TQuarvoSettingsStore::Inspect(const std::function<R(const TSettingsKey& Top)>& Read) const {
    QMutexLocker lock(&FMutex);
    Refresh();
    return Read(*FTop);
}

bool TQuarvoSettingsStore::KeyExists(const QString& KeyPath) const {
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<bool>([&](const TSettingsKey& top) { return FindPath(top, names) != nullptr; });
}

std::optional<TSettingsValue> TQuarvoSettingsStore::ReadValue(const QString& KeyPath,
                                                              const QString& Name) const {
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<std::optional<TSettingsValue>>(
        [&](const TSettingsKey& top) -> std::optional<TSettingsValue> {
            const TSettingsKey* k = FindPath(top, names);
            const TSettingsValue* v = k ? k->FindValue(Name) : nullptr;
            if (!v) return std::nullopt;
            return *v;
        });
}

std::vector<TSettingsValue> TQuarvoSettingsStore::ReadValues(const QString& KeyPath) const {
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<std::vector<TSettingsValue>>([&](const TSettingsKey& top) {
        const TSettingsKey* k = FindPath(top, names);
        return k ? k->Values : std::vector<TSettingsValue>();
    });
}

QStringList TQuarvoSettingsStore::ReadValueNames(const QString& KeyPath) const {
    QStringList result;
    for (const TSettingsValue& v : ReadValues(KeyPath))
        result.append(v.Name);
    return result;
}

QStringList TQuarvoSettingsStore::ReadSubKeyNames(const QString& KeyPath) const {
    const QStringList names = SplitKeyPath(KeyPath);
    return Inspect<QStringList>([&](const TSettingsKey& top) {
        QStringList result;
        if (const TSettingsKey* k = FindPath(top, names))
            for (const auto& sub : k->Keys)
                result.append(sub->Name);
        return result;
    });
}

void TQuarvoSettingsStore::WriteValue(const QString& KeyPath, const TSettingsValue& Value) {
    const QStringList names = SplitKeyPath(KeyPath);
    Update([&](TSettingsKey& top) { ForcePath(top, names).SetValue(Value); });
}

void TQuarvoSettingsStore::DeleteKey(const QString& KeyPath) {
    const QStringList names = SplitKeyPath(KeyPath);
    Update([&](TSettingsKey& top) {
        if (names.isEmpty()) {
            top.Values.clear();
            top.Keys.clear();
            return;
        }
        if (TSettingsKey* parent = FindPath(top, names.mid(0, names.size() - 1)))
            parent->RemoveKey(names.last());
    });
}

void TQuarvoSettingsStore::Update(const std::function<void(TSettingsKey& Top)>& Change) {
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
        if (FDamaged) {
            // Kept for whoever wants to look at it; the new file starts empty.
            const QString kept = FFileName + QStringLiteral(".damaged");
            QFile::remove(kept);
            QFile::rename(FFileName, kept);
        }
        Change(*FTop);
        SaveFile();
        FDamaged = false;
    } catch (...) {
        // The tree may hold a change that is not in the file: read it again.
        FLoaded = false;
        throw;
    }
}
