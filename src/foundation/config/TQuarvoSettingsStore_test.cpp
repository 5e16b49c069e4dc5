#include "foundation/config/TQuarvoSettingsStore.h"

#include "core/EQuarvoError.h"
#include "foundation/config/ConfigTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Quarvo-System");
const QString kSub = QStringLiteral("SOFTWARE\\Quarvo-System\\Sub");

QByteArray Fixture(const QString& name)
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/settings/") + name);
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
    void Damage(const QByteArray& bytes) const
    {
        tree.WriteFile(QStringLiteral("quarvo/settings.json"), bytes);
    }
    QByteArray Stored() const { return tree.ReadFile(QStringLiteral("quarvo/settings.json")); }
    // The copies of damaged files, oldest first, with their contents.
    QList<QByteArray> Copies() const
    {
        QList<QByteArray> result;
        const QStringList names =
            QDir(Folder()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            result.append(tree.ReadFile(QStringLiteral("quarvo/") + name));
        return result;
    }
    static QString Text(const TQuarvoSettingsStore& store, const QString& key, const char* name)
    {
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
        QDir(Folder()).removeRecursively();
        Damage(damaged);
        TQuarvoSettingsStore store(Folder());
        const auto check = [&](const char* when) {
            EXPECT_EQ(Text(store, kKey, "A"), QStringLiteral("alpha")) << c.fixture << when;
            EXPECT_EQ(store.ReadValue(kKey, QStringLiteral("C"))->Integer, 7) << c.fixture << when;
            EXPECT_EQ(Text(store, kSub, "D"), QStringLiteral("delta")) << c.fixture << when;
            for (const char* name : {"N", "B"}) {
                const bool lost = c.lost && QByteArray(name) == c.lost;
                EXPECT_EQ(store.ReadValue(kKey, QLatin1StringView(name)).has_value(), !lost)
                    << c.fixture << when << " " << name;
            }
            const auto value = [&](const char* name) {
                return store.ReadValue(kKey, QLatin1StringView(name)).value_or(TSettingsValue());
            };
            if (!c.lost || QByteArray(c.lost) != "N") {
                EXPECT_EQ(value("N").Integer, -5) << c.fixture << when;
            }
            if (!c.lost || QByteArray(c.lost) != "B") {
                EXPECT_EQ(value("B").Binary, QByteArray("\x00\x01\x02", 3)) << c.fixture << when;
            }
        };
        check(" before the write");
        EXPECT_EQ(Stored(), damaged) << c.fixture << ": reading changes nothing";

        store.WriteValue(kKey, TSettingsValue::MakeText(QStringLiteral("New"), QStringLiteral("value")));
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
        FAIL() << "an older program wrote a newer program's settings";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1627);
    }
    EXPECT_THROW(store.DeleteKey(kSub), EQuarvoError);
    EXPECT_EQ(Stored(), newer);
    EXPECT_TRUE(Copies().isEmpty());
    EXPECT_FALSE(store.ReadValue(kKey, QStringLiteral("New")));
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
        EXPECT_FALSE(store.ReadValue(kKey, QStringLiteral("V"))) << i;
        store.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("V"), i));
        if (i == 2) {
            EXPECT_EQ(Copies(), damages) << "both damaged copies exist";
        }
    }
    EXPECT_EQ(Copies(), damages.mid(2)) << "the five latest";
    EXPECT_EQ(store.ReadValue(kKey, QStringLiteral("V"))->Integer, 7);

    // Copies of another second sort by their time.
    SetSettingsStoreClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6), Qt::UTC); });
    Damage("{ damage 8");
    store.WriteValue(kKey, TSettingsValue::MakeInteger(QStringLiteral("V"), 8));
    EXPECT_EQ(Copies().size(), 5);
    EXPECT_EQ(Copies().last(), QByteArray("{ damage 8"));
    EXPECT_TRUE(QFile::exists(File() + QStringLiteral(".damaged-20260102-030406")));
}

}  // namespace
