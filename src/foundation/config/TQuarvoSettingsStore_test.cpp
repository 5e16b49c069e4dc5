/*
 * Exercises the settings store through real files: a test puts chosen bytes in place of
 * "settings.json", reads and writes through one store, then looks at the stored bytes, the copies
 * of damaged files and often a second store on the same folder. The second store starts without a
 * cached tree, so what it finds must have come from the file. The fixture fixes the clock that
 * names the copies and restores it afterwards, as that clock is shared by the process. The tests
 * of TSettingsKey need no file and work on the tree in memory, with sizes on both sides of its
 * hashing limit.
 */
#include "foundation/config/TQuarvoSettingsStore.h"

#include "core/EQuarvoError.h"
#include "foundation/config/ConfigTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ConfigTest;

namespace {

// The doubled backslash is one delimiter, so this names two keys, one inside the other; kSub is a
// direct child of the lower one.
const QString kKey = QStringLiteral("SOFTWARE\\Quarvo-System");
const QString kSub = QStringLiteral("SOFTWARE\\Quarvo-System\\Sub");

QByteArray Fixture(const QString& name)
{
    // The path relies on QUARVO_TESTDATA being a string literal, which the compiler joins to the
    // one after it.
    QFile f(QStringLiteral(QUARVO_TESTDATA "/settings/") + name);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one. If the file does not open, the test is marked failed and goes
    // on with empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One second for every copy: the names must differ all the same.
        SetSettingsStoreClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC); });
    }
    void TearDown() override { SetSettingsStoreClock(nullptr); }

    QString Folder() const { return tree.Path(QStringLiteral("quarvo")); }
    QString File() const { return Folder() + QStringLiteral("/settings.json"); }
    // Replaces the file behind the back of any open store, as another process would. The bytes
    // need not be damaged: tests also install well-formed files with it.
    void Damage(const QByteArray& bytes) const
    {
        tree.WriteFile(QStringLiteral("quarvo/settings.json"), bytes);
    }
    QByteArray Stored() const { return tree.ReadFile(QStringLiteral("quarvo/settings.json")); }
    // The copies of damaged files, oldest first, with their contents.
    QList<QByteArray> Copies() const
    {
        QList<QByteArray> result;
        // Name order is age order here because the time in a name runs from year to second, and a
        // name without a suffix sorts before the same name with one.
        const QStringList names =
            QDir(Folder()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            result.append(tree.ReadFile(QStringLiteral("quarvo/") + name));
        return result;
    }
    static QString Text(const TQuarvoSettingsStore& store, const QString& key, const char* name)
    {
        // The marker keeps a missing value apart from a stored empty text. A value of another kind
        // gives its Text field, not the marker.
        const auto v = store.ReadValue(key, QLatin1StringView(name));
        return v ? v->Text : QStringLiteral("<missing>");
    }

    TempTree tree;
    MessageTexts texts;
};

// One damaged value, or bytes after the end, cost that value only: every
// other one reads, the file stays as it was until the next write, and that
// write keeps every value read and a copy of the damaged file.
TEST_F(SettingsStoreTest, ADamagedFileGivesEveryValueThatCanBeRead)
{
    struct Case {
        const char* fixture;
        const char* lost;  // the value that cannot be read, or none
    };
    const Case cases[] = {
        {"one-integer-out-of-range.json", "N"},
        {"one-bad-base64.json", "B"},
        {"bytes-after-the-end.json", nullptr},
    };
    for (const Case& c : cases) {
        const QByteArray damaged = Fixture(QLatin1StringView(c.fixture));
        // Clears the copies left by the case before; otherwise the comparison with a single copy
        // further down would fail from the second case on.
        QDir(Folder()).removeRecursively();
        Damage(damaged);
        TQuarvoSettingsStore store(Folder());
        // Runs on the same store before and after the write, so it also shows that writing neither
        // drops a readable value nor brings back the lost one.
        const auto check = [&](const char* when) {
            EXPECT_EQ(Text(store, kKey, "A"), QStringLiteral("alpha")) << c.fixture << when;
            EXPECT_EQ(store.ReadValue(kKey, QStringLiteral("C"))->Integer, 7) << c.fixture << when;
            EXPECT_EQ(Text(store, kSub, "D"), QStringLiteral("delta")) << c.fixture << when;
            for (const char* name : {"N", "B"}) {
                // The QByteArray makes this a comparison of contents, not of pointers. With "B"
                // lost, N must be present and B absent; with a null c.lost the first operand
                // decides, and both must be present.
                const bool lost = c.lost && QByteArray(name) == c.lost;
                EXPECT_EQ(store.ReadValue(kKey, QLatin1StringView(name)).has_value(), !lost)
                    << c.fixture << when << " " << name;
            }
            const auto value = [&](const char* name) {
                // A missing value becomes a default one, whose 0 and empty bytes differ from the
                // expected -5 and three bytes, so the check fails without reading an empty
                // optional.
                return store.ReadValue(kKey, QLatin1StringView(name)).value_or(TSettingsValue());
            };
            if (!c.lost || QByteArray(c.lost) != "N") {
                EXPECT_EQ(value("N").Integer, -5) << c.fixture << when;
            }
            if (!c.lost || QByteArray(c.lost) != "B") {
                // The length is given because the first byte is zero; taken as a C string, the
                // literal would end there and give an empty array.
                EXPECT_EQ(value("B").Binary, QByteArray("\x00\x01\x02", 3)) << c.fixture << when;
            }
        };
        check(" before the write");
        EXPECT_EQ(Stored(), damaged) << c.fixture << ": reading changes nothing";

        store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("New"), QStringLiteral("value")));
        // Exactly one copy, byte for byte the file as it was before the write.
        EXPECT_EQ(Copies(), QList<QByteArray>{damaged}) << c.fixture;
        TQuarvoSettingsStore restarted(Folder());
        EXPECT_EQ(Text(restarted, kKey, "New"), QStringLiteral("value")) << c.fixture;
        check(" after the write");
        EXPECT_EQ(Text(restarted, kKey, "A"), QStringLiteral("alpha")) << c.fixture;
        EXPECT_EQ(Text(restarted, kSub, "D"), QStringLiteral("delta")) << c.fixture;
    }
}

TEST_F(SettingsStoreTest, AFileOfANewerFormatIsReadButNeverWritten)
{
    const QByteArray newer = Fixture(QStringLiteral("newer-format-version.json"));
    Damage(newer);
    TQuarvoSettingsStore store(Folder());
    EXPECT_EQ(Text(store, kKey, "A"), QStringLiteral("alpha"));
    EXPECT_EQ(Text(store, kSub, "D"), QStringLiteral("delta"));
    try {
        store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("New"), QStringLiteral("value")));
        // FAIL returns from the test, so nothing below runs once a write has been accepted.
        FAIL() << "an older program wrote a newer program's settings";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1627);
    }
    EXPECT_THROW(store.DeleteKey(kSub), EQuarvoError);
    EXPECT_EQ(Stored(), newer);
    // A refused write must stop before the step that copies a file aside; a newer format is not
    // damage.
    EXPECT_TRUE(Copies().isEmpty());
    // The refused value must not linger in the cached tree either, where reads would show it
    // although the file lacks it.
    EXPECT_FALSE(store.ReadValue(kKey, QStringLiteral("New")));
}

// A write that leaves the values as the file holds them leaves the file
// itself (no new file takes its place); a changed value, a value of another
// kind and a damaged file are written.
TEST_F(SettingsStoreTest, AValueWrittenAsItIsStoredLeavesTheFile)
{
    // A rewrite puts a new file in place of the old one, so the inode number shows a write even
    // when the contents are equal. Zero stands for a file that cannot be examined.
    const auto inode = [this] {
        struct stat st {};
        return ::stat(QFile::encodeName(File()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    TQuarvoSettingsStore store(Folder());
    store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("A"), QStringLiteral("alpha")));
    const ino_t first = inode();
    // Fatal, since two failed lookups would both give 0 and pass as an unchanged file.
    ASSERT_NE(first, ino_t(0));
    store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("A"), QStringLiteral("alpha")));
    EXPECT_EQ(inode(), first) << "the same value was written again";
    // Another store, as another instance of the program, alike.
    TQuarvoSettingsStore other(Folder());
    other.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("A"), QStringLiteral("alpha")));
    EXPECT_EQ(inode(), first);

    store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("A"), QStringLiteral("beta")));
    const ino_t second = inode();
    EXPECT_NE(second, first);
    // This store last used the file when it held "alpha"; it has to notice the replacement and
    // read again.
    EXPECT_EQ(Text(other, kKey, "A"), QStringLiteral("beta"));
    store.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("A"), 5));
    EXPECT_NE(inode(), second) << "a value of another kind";
    const ino_t third = inode();

    const QByteArray whole = Stored();
    Damage(whole + "garbage");
    TQuarvoSettingsStore repaired(Folder());
    // The value equals the one stored, which alone would leave the file untouched; the damage is
    // what forces the write.
    repaired.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("A"), 5));
    EXPECT_NE(inode(), third) << "a damaged file is written whole again";
    EXPECT_EQ(Stored(), whole);
}

// A second damage once removed the copy of the first; each keeps its own,
// up to the latest KeptDamagedCopies.
TEST_F(SettingsStoreTest, EveryDamageKeepsItsOwnCopyUpToTheBound)
{
    TQuarvoSettingsStore store(Folder());
    QList<QByteArray> damages;
    for (int i = 1; i <= 7; ++i) {
        damages.append("{ damage " + QByteArray::number(i));
        Damage(damages.last());
        // The bytes are no JSON, so the V written in the round before is gone; a value here would
        // mean the store answered from its old tree.
        EXPECT_FALSE(store.ReadValue(kKey, QStringLiteral("V"))) << i;
        store.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("V"), i));
        if (i == 2) {
            EXPECT_EQ(Copies(), damages) << "both damaged copies exist";
        }
    }
    // Of seven damages the first two have been dropped, leaving 3 to 7.
    EXPECT_EQ(Copies(), damages.mid(2)) << "the five latest";
    EXPECT_EQ(store.ReadValue(kKey, QStringLiteral("V"))->Integer, 7);

    // Copies of another second sort by their time.
    SetSettingsStoreClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6), Qt::UTC); });
    Damage("{ damage 8");
    // No read comes before this write, so the write itself has to discover the damage and keep the
    // copy.
    store.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("V"), 8));
    EXPECT_EQ(Copies().size(), 5);
    EXPECT_EQ(Copies().last(), QByteArray("{ damage 8"));
    // The first copy of a new second carries the bare time, without a suffix.
    EXPECT_TRUE(QFile::exists(File() + QStringLiteral(".damaged-20260102-030406")));
}

}  // namespace

namespace {

// Keys and values found by name in keys of every size (below and above the
// size at which a key starts hashing its names): case ignored, the stored
// spelling and the order kept, the first of names repeated in a file kept,
// removals leaving the others found.
TEST(SettingsKeyTest, NamesAreFoundInKeysOfEverySize)
{
    // Up to 8 names are searched one by one, so 3 and 8 take that way and 9 is the smallest size
    // that uses the hash.
    for (const int n : {3, 8, 9, 200, 5000}) {
        SCOPED_TRACE(n);
        TSettingsKey key;
        for (int i = 0; i < n; ++i) {
            key.ForceKey(QStringLiteral("Key%1").arg(i));
            key.SetValue(TSettingsValue::MakeInteger(QStringLiteral("Val%1").arg(i), i));
        }
        auto again = std::make_unique<TSettingsKey>();
        again->Name = QStringLiteral("KEY0");
        EXPECT_FALSE(key.AddKey(std::move(again)));
        EXPECT_FALSE(key.AddValue(TSettingsValue::MakeInteger(QStringLiteral("VAL1"), -1)));
        key.SetValue(TSettingsValue::MakeInteger(QStringLiteral("vAL2"), 22));
        // Fatal, because the loop below indexes Keys() up to n - 1.
        ASSERT_EQ(key.Keys().size(), size_t(n));
        ASSERT_EQ(key.Values().size(), size_t(n));
        // Counted and checked once, so that a broken index gives one failure and not thousands.
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
            const TSettingsKey* k = key.FindKey(QStringLiteral("kEy%1").arg(i));
            const TSettingsValue* v = key.FindValue(QStringLiteral("VAL%1").arg(i));
            // Each test adds 0 or 1, and the null check comes first so a missing key is counted
            // without being followed. The last part also ties the key found to its position, which
            // proves that the order was kept.
            wrong += !k || k->Name != QStringLiteral("Key%1").arg(i) || key.Keys()[size_t(i)].get() != k;
            wrong += !v || v->Name != QStringLiteral("Val%1").arg(i) || v->Integer != (i == 2 ? 22 : i);
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(&key.ForceKey(QStringLiteral("KEY1")), key.FindKey(QStringLiteral("Key1")));
        EXPECT_EQ(key.FindKey(QStringLiteral("Key%1").arg(n)), nullptr);

        // Removing the first key moves each later one down a place, so remembered positions must
        // follow. With n = 9 this also takes the key from hashing back to searching, at 8 names.
        EXPECT_TRUE(key.RemoveKey(QStringLiteral("KEY0")));
        EXPECT_TRUE(key.RemoveValue(QStringLiteral("val1")));
        EXPECT_FALSE(key.RemoveValue(QStringLiteral("val1")));
        EXPECT_EQ(key.FindKey(QStringLiteral("Key0")), nullptr);
        EXPECT_EQ(key.FindValue(QStringLiteral("Val1")), nullptr);
        // The key once at n - 1 now sits at n - 2; a stale position would point past the end.
        EXPECT_EQ(key.FindKey(QStringLiteral("Key%1").arg(n - 1)), key.Keys().back().get());
        EXPECT_EQ(key.FindValue(QStringLiteral("Val%1").arg(n - 1)), &key.Values().back());
        key.Clear();
        EXPECT_EQ(key.FindKey(QStringLiteral("Key2")), nullptr);
        EXPECT_EQ(key.FindValue(QStringLiteral("Val2")), nullptr);
    }

    // Names beyond ASCII are found without case as well.
    TSettingsKey key;
    // Twenty keys put the lookup on the hashed way, where case folding has to work for letters
    // beyond ASCII too.
    for (int i = 0; i < 20; ++i)
        key.ForceKey(QStringLiteral("Stra\u00DFe %1").arg(i));
    key.ForceKey(QStringLiteral("\u00C4rger"));
    EXPECT_EQ(key.FindKey(QStringLiteral("\u00E4RGER")), key.Keys().back().get());
}

// A file of many sibling keys and values, and names repeated in it, loads
// whole: every name found, the first of a repeated name kept.
TEST_F(SettingsStoreTest, ManySiblingsLoadWhole)
{
    constexpr int n = 5000;
    QByteArray keys, values;
    for (int i = 0; i < n; ++i) {
        keys += (i ? "," : "") + QByteArray("{\"name\":\"K") + QByteArray::number(i) + "\"}";
        values += (i ? "," : "") + QByteArray("{\"name\":\"V") + QByteArray::number(i) +
                  "\",\"integer\":" + QByteArray::number(i) + "}";
    }
    // Differs from "K7" only in case and holds a value the first one lacks, so a merge of the two
    // would show as well as a replacement.
    keys += ",{\"name\":\"k7\",\"values\":[{\"name\":\"late\",\"text\":\"x\"}]}";
    values += ",{\"name\":\"v7\",\"integer\":-1}";
    Damage("{\"quarvo-settings\":1,\"top\":{\"name\":\"\",\"keys\":[{\"name\":\"Wide\",\"keys\":[" + keys +
           "],\"values\":[" + values + "]}]}}");
    TQuarvoSettingsStore store(Folder());
    const QStringList subKeys = store.ReadSubKeyNames(QStringLiteral("WIDE"));
    ASSERT_EQ(subKeys.size(), n);
    // The repeated "k7" came last in the file, yet the last name is K4999: the repeat was neither
    // appended nor did it move the first one.
    EXPECT_EQ(subKeys.back(), QStringLiteral("K%1").arg(n - 1));
    EXPECT_EQ(store.ReadValues(QStringLiteral("wide")).size(), size_t(n));
    EXPECT_EQ(store.ReadValue(QStringLiteral("Wide"), QStringLiteral("V7"))->Integer, 7);
    EXPECT_FALSE(store.ReadValue(QStringLiteral("Wide\\K7"), QStringLiteral("late")))
        << "the first key of a repeated name is kept";
    EXPECT_EQ(store.ReadValue(QStringLiteral("Wide"), QStringLiteral("v4999"))->Integer, 4999);
    EXPECT_TRUE(store.KeyExists(QStringLiteral("Wide\\k1234")));

    // Deleting the first sibling shifts all the others. The write must then still find K4999; had
    // it created a second one, the count below would be n and not n - 1.
    store.DeleteKey(QStringLiteral("Wide\\K0"));
    store.WriteValue(QStringLiteral("Wide\\K4999"),
                     TSettingsValue::MakeText(QStringLiteral("A"), QStringLiteral("a")));
    TQuarvoSettingsStore restarted(Folder());
    EXPECT_EQ(restarted.ReadSubKeyNames(QStringLiteral("Wide")).size(), n - 1);
    EXPECT_FALSE(restarted.KeyExists(QStringLiteral("Wide\\K0")));
    EXPECT_EQ(Text(restarted, QStringLiteral("Wide\\k4999"), "a"), QStringLiteral("a"));
}

}  // namespace
