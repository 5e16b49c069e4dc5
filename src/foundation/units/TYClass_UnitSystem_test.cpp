/*
 * Tests, with Google Test, the unit systems and the parameter views that tie them to display
 * units. The base fixture points the settings store and the system folder at temporary
 * directories, installs three recording holders of settings and frees the global unit systems
 * after each test. The unit-system tests start the global holder with CreateQuarvoUnitSystems and
 * follow stored files, duplicates, deletions, exports and imports through it. The view tests reuse
 * that fixture but work on a root object of their own. Checks of written files load them into a
 * second object, so they see the stored content and not the objects in memory.
 */
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/units/UnitsTestSupport.h"

#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Patterns.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace UnitsTest;

namespace {

// A holder of unit-system settings: the set of GUIDs it has settings for.
class RecordingSettings : public IQuarvoUnitSystemSettings {
public:
    // The tests insert GUIDs here directly to make a system count as mapped.
    QSet<QString> guids;
    // The copy and remove requests in call order, as text. HasUnitSystem is const and leaves no
    // entry.
    QStringList calls;
    bool HasUnitSystem(const QString& AGUID) const override { return guids.contains(AGUID); }
    // Logs the request even when nothing changes. A source without settings gives the destination
    // none, so the copy of an unmapped system stays unmapped.
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) override
    {
        calls << QStringLiteral("copy %1 %2").arg(ASourceGUID, ADestGUID);
        if (guids.contains(ASourceGUID)) guids.insert(ADestGUID);
    }
    // Also logged for a GUID that is not in the set; QSet::remove does nothing then.
    void RemoveUnitSystem(const QString& AGUID) override
    {
        calls << QStringLiteral("remove ") + AGUID;
        guids.remove(AGUID);
    }
};

// Google Test builds a new fixture for each test, so the folders and the recorders start empty
// each time.
class UnitSystemsTest : public ::testing::Test {
protected:
    ResourcesTest::ScopedStringResources resources;
    QTemporaryDir home;
    // Must stay below home: members are initialised in declaration order, and this one reads
    // home's path.
    ConfigTest::ScopedSettingsStore store{home.path()};
    QTemporaryDir syslib;
    // SetUp hands out plain pointers to these three, so the registration has to be withdrawn
    // before they are destroyed, which TearDown does.
    RecordingSettings dataTypes, objectTypes, morvel;

    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        // The tests compare CurrentName with English texts such as "Metric", and that name follows
        // the interface language.
        SetCurrentResourceLanguage(ystr_english);
        // The order is that of the struct's fields. The last holder is asked to copy and remove,
        // but has no say in whether a system is mapped.
        SetQuarvoUnitSystemSettings({&dataTypes, &objectTypes, &morvel});
    }
    void TearDown() override
    {
        // The empty struct sets the three pointers to null. It comes first so that freeing the
        // unit systems, or a later test, cannot reach the recorders of a finished test.
        SetQuarvoUnitSystemSettings({});
        FreeQuarvoUnitSystems();
    }
    // Ends with a slash because folder and file name are joined by plain concatenation.
    QString Syslib() const { return syslib.path() + QLatin1Char('/'); }

    // Name and creator are filled in; the GUID is the new one that InitProperties gives. CreatedBy
    // is set because ClassIsValid refuses an empty one.
    static TYClass_UnitSystem* AddUserSystem(TYClass_UnitSystemsHolder& holder, const QString& englishName)
    {
        auto* s = holder.UnitSystems()->AddClassToCollection<TYClass_UnitSystem>();
        s->Name()->SetString(ystr_english, englishName);
        s->SetCreatedBy("tester");
        return s;
    }
};

}  // namespace

TEST_F(UnitSystemsTest, StartWithoutFileGivesThePredefinedSystems)
{
    // Written before the start, since the current unit system is read from the registry while the
    // unit systems are created.
    RegWriteString("UserSettings\\", "UnitConversion\\", "UnitSystem", MetricUnitSystemGUID);
    TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(Syslib());
    ASSERT_EQ(holder, QuarvoUnitSystems());
    const TYClass_UnitSystems* systems = holder->UnitSystems();
    // ASSERT instead of EXPECT: the loop below dereferences the systems at 0 to 2.
    ASSERT_EQ(systems->Count(), 3);
    const struct {
        QString guid;
        const char* name;
    } expected[] = {{QString(), "Database units"},
                    {MetricUnitSystemGUID, "Metric"},
                    {USCustomaryUnitSystemGUID, "US customary"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(systems->System(i)->GUID(), expected[i].guid) << i;
        EXPECT_EQ(systems->System(i)->CurrentName(), expected[i].name) << i;
        EXPECT_EQ(systems->System(i)->CreatedBy(), "Quarvo") << i;
        EXPECT_TRUE(systems->System(i)->IsPredefinedUnitSystem()) << i;
    }
    EXPECT_EQ(CurrentUserUnitSystem(), MetricUnitSystemGUID);
    EXPECT_TRUE(systems->IsPredefinedUnitSystem(QString())) << "the empty GUID counts";
    EXPECT_FALSE(systems->IsPredefinedUnitSystem("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(systems->GetIndex(USCustomaryUnitSystemGUID), 2);
    EXPECT_EQ(systems->GetIndex("x"), -1);
    EXPECT_EQ(systems->GetUnitGUID(1), MetricUnitSystemGUID);
    // 3 is the first index past the list. The empty result is the same text as the GUID of the
    // database units at index 0, so a caller cannot tell the two apart by the text alone.
    EXPECT_EQ(systems->GetUnitGUID(3), "");
    EXPECT_EQ(holder->GetUnitSystemName(MetricUnitSystemGUID), "Metric");
    EXPECT_EQ(holder->GetUnitSystemName("x"), "");
    TQuarvoTextList list;
    // Metric and US customary are not mapped by a recorder here, so CanSelect would refuse them;
    // the list still has all three, which shows that the flag does not filter.
    systems->GetAsList(list, true);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2].Text, "US customary");
    // The entry points to the system itself, not to a copy of it.
    EXPECT_EQ(list[2].Object, systems->System(2));
}

TEST_F(UnitSystemsTest, UserSystemsAreStoredWithoutThePredefinedOnes)
{
    {
        TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(Syslib());
        TYClass_UnitSystem* mine = AddUserSystem(*holder, "Site units");
        EXPECT_TRUE(IsGUIDText(mine->GUID())) << "a new system gets a GUID";
        EXPECT_TRUE(mine->GUID().startsWith('{'));
        // Three predefined systems and one of the user are in memory, and one goes to the file.
        // The two checks that follow see that the others return, and that they return to the
        // front.
        holder->SaveUserUnitSystems(Syslib() + UnitSystemsFileName);
        EXPECT_EQ(holder->UnitSystems()->Count(), 4) << "the predefined systems are back";
        EXPECT_EQ(holder->UnitSystems()->System(0)->GUID(), "");

        QuarvoPtr<TYClass_UnitSystemsHolder> stored = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
        stored->LoadQuarvoClassFromFile(Syslib() + UnitSystemsFileName, true);
        ASSERT_EQ(stored->UnitSystems()->Count(), 1);
        EXPECT_EQ(stored->UnitSystems()->System(0)->GUID(), mine->GUID());
    }
    // A second start in the same folder, now with a file. The pointers of the block above are out
    // of scope, because they belong to the previous global holder.
    TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(Syslib());
    ASSERT_EQ(holder->UnitSystems()->Count(), 4);
    // The loaded system ends up behind the predefined ones: index 3, although it was the single
    // item in the file.
    EXPECT_EQ(holder->UnitSystems()->System(3)->CurrentName(), "Site units");
    EXPECT_FALSE(holder->UnitSystems()->System(3)->IsPredefinedUnitSystem());

    // A file of another kind is refused with the header check.
    QFile other(Syslib() + UnitSystemsFileName);
    // WriteOnly truncates, so nothing of the valid file remains.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(ShippedCatalogueBytes());
    // Closing flushes the bytes before the loader opens the same path.
    other.close();
    EXPECT_THROW(CreateQuarvoUnitSystems(Syslib()), EQuarvoError);
}

TEST_F(UnitSystemsTest, DuplicatingNamesTheCopyAndGivesItANewGUID)
{
    TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(Syslib());
    TYClass_UnitSystems* systems = holder->UnitSystems();
    TYClass_UnitSystem* metric = systems->System(1);
    // A second language, so that the prefix can be checked per language and not just for the
    // interface language.
    metric->Name()->SetString(ystr_german, "Metrisch");
    // Only the first recorder knows metric. The other two will log the copy without gaining a
    // GUID, so IsMapped below rests on the measurement data types alone.
    dataTypes.guids.insert(MetricUnitSystemGUID);

    EXPECT_TRUE(systems->BeforeUserDuplicateCollectionItem(metric)) << "duplicating metric is allowed";
    EXPECT_FALSE(systems->BeforeUserDuplicateCollectionItem(systems->System(0))) << "not without GUID";

    // The two calls stand for a user's duplicate: the plain copy first, then the hook, which gets
    // the source so that it can copy the settings under the old GUID to the new one.
    auto* copy = static_cast<TYClass_UnitSystem*>(systems->AddClassCopyToCollection(metric));
    copy->AfterUserDuplicateCollectionItem(metric);
    EXPECT_EQ(copy->Name()->GetString(ystr_german), "Kopie von Metrisch");
    EXPECT_EQ(copy->Name()->GetString(ystr_english), "Copy of Metric");
    EXPECT_NE(copy->GUID(), MetricUnitSystemGUID);
    EXPECT_TRUE(IsGUIDText(copy->GUID()));
    EXPECT_EQ(metric->GUID(), MetricUnitSystemGUID);
    // The settings went to the new GUID in all three holders.
    for (const RecordingSettings* s : {&dataTypes, &objectTypes, &morvel})
        EXPECT_EQ(s->calls,
                  QStringList{QStringLiteral("copy %1 %2").arg(MetricUnitSystemGUID, copy->GUID())});
    EXPECT_TRUE(copy->IsMapped());
    EXPECT_TRUE(copy->CanSelect());
    EXPECT_FALSE(copy->IsPredefinedUnitSystem());

    // A user system may be deleted, its settings going first; a predefined one not.
    QString message;
    EXPECT_FALSE(systems->EnableDeleteCollectionItem(metric));
    EXPECT_FALSE(systems->CanDeleteCollectionItem(systems->System(0), message));
    EXPECT_TRUE(systems->CanDeleteCollectionItem(copy, message));
    bool removed = false;
    // Runs just the step before the deletion. The copy stays in the collection, which is why it
    // can still be asked below.
    systems->BeforeDeleteCollectionItem(copy, removed);
    EXPECT_EQ(morvel.calls.last(), QStringLiteral("remove ") + copy->GUID());
    // The data types lost the GUID and the object types never had it, so the system is no longer
    // mapped and, not being the database units, not selectable.
    EXPECT_FALSE(copy->IsMapped());
    EXPECT_FALSE(copy->CanSelect());
    EXPECT_TRUE(systems->System(0)->CanSelect()) << "the database units always";

    // Validation.
    TTY_ValidInfo info;
    EXPECT_TRUE(copy->ClassIsValid(nullptr, info));
    // The one change between the two validations, so the error 7993 must come from this field.
    copy->SetCreatedBy(QString());
    EXPECT_FALSE(copy->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 7993);
    EXPECT_EQ(info.ErrorMessage, "The entry may not be empty!");
    // A root object without a name falls back to the general text.
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_UnitSystem>()->GetUserClassName(), "Unit system");
}

TEST_F(UnitSystemsTest, ExportAndImport)
{
    TYClass_UnitSystemsHolder* holder = CreateQuarvoUnitSystems(Syslib());
    TYClass_UnitSystem* used = AddUserSystem(*holder, "Used");
    AddUserSystem(*holder, "Unused");
    const QString exportFile = syslib.path() + "/export.sys";

    // Nothing used and no file: nothing written.
    RecordingSettings users;
    // The result says whether the file holds a system afterwards; false goes with no file being
    // created.
    EXPECT_FALSE(holder->ExportUsedUnitSystems(users, exportFile));
    EXPECT_FALSE(QFile::exists(exportFile));
    users.guids.insert(MetricUnitSystemGUID);  // predefined systems are never exported
    EXPECT_FALSE(holder->ExportUsedUnitSystems(users, exportFile));

    users.guids.insert(used->GUID());
    EXPECT_TRUE(holder->ExportUsedUnitSystems(users, exportFile));
    QuarvoPtr<TYClass_UnitSystemsHolder> exported = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    exported->LoadQuarvoClassFromFile(exportFile, true);
    ASSERT_EQ(exported->UnitSystems()->Count(), 1);
    EXPECT_EQ(exported->UnitSystems()->System(0)->GUID(), used->GUID());
    // An existing file with systems is written again with its own systems.
    users.guids.clear();
    EXPECT_TRUE(holder->ExportUsedUnitSystems(users, exportFile));
    // Loads into the object already filled above. The count stays 1, so loading replaces the items
    // and does not add to them.
    exported->LoadQuarvoClassFromFile(exportFile, true);
    EXPECT_EQ(exported->UnitSystems()->Count(), 1);

    // Importing systems that are all known writes nothing.
    const QString target = Syslib() + UnitSystemsFileName;
    holder->ImportUnitSystems(exportFile, target);
    EXPECT_FALSE(QFile::exists(target));
    // A missing source is no error: the call neither throws nor creates the target.
    holder->ImportUnitSystems(syslib.path() + "/missing.sys", target);
    EXPECT_FALSE(QFile::exists(target));

    // A new system is added and the user systems saved.
    QuarvoPtr<TYClass_UnitSystemsHolder> other = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    TYClass_UnitSystem* foreign = AddUserSystem(*other, "Foreign");
    // Same GUID as "Used" under another name. Systems are matched by GUID, so the import must skip
    // this one.
    AddUserSystem(*other, "Known")->SetGUID(used->GUID());
    other->SaveQuarvoClassToFile(syslib.path() + "/other.sys");
    holder->ImportUnitSystems(syslib.path() + "/other.sys", target);
    // Three predefined systems, "Used", "Unused" and the imported "Foreign" make 6, the new one
    // last at index 5.
    ASSERT_EQ(holder->UnitSystems()->Count(), 6);
    EXPECT_EQ(holder->UnitSystems()->System(5)->GUID(), foreign->GUID());
    QuarvoPtr<TYClass_UnitSystemsHolder> saved = TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>();
    saved->LoadQuarvoClassFromFile(target, true);
    EXPECT_EQ(saved->UnitSystems()->Count(), 3) << "only the user systems";
}

// ---- Parameter views --------------------------------------------------------------------------

namespace {

class ParameterViewsTest : public UnitSystemsTest {
protected:
    QuarvoPtr<TYClass_ParameterViews> views = TY_Quarvo::CreateRoot<TYClass_ParameterViews>();

    // The views keep the order of these calls, and the symbol list is checked in that order.
    TYClass_ParameterView* Add(const QString& symbol, std::initializer_list<const char*> guids)
    {
        auto* v = views->AddClassToCollection<TYClass_ParameterView>();
        v->SetUnitSymbol(symbol);
        for (const char* g : guids)
            v->UnitSystems()->AddString(QString::fromLatin1(g));
        return v;
    }
};

}  // namespace

TEST_F(ParameterViewsTest, FormatDecimals)
{
    TYClass_ParameterView* v = Add("ft", {});
    const std::pair<const char*, int> cases[] = {{"20.2", 2},   {"20", 4}, {"20.x", 4},  {"", 4},
                                                 {"10.12", 12}, {".3", 3}, {"20.5.1", 5}};
    // The cases fix the rule: the number after the first "." up to a further one counts, as in
    // "20.5.1" giving 5. Without a "." or without a number behind it, the result is 4.
    for (const auto& [format, decimals] : cases) {
        v->SetFormat(QString::fromLatin1(format));
        EXPECT_EQ(v->ViewDecimals(), decimals) << format;
    }
    // The format is still "20.5.1" from the last case, so the new value replaces everything behind
    // the first ".".
    v->SetViewDecimals(3);
    EXPECT_EQ(v->Format(), "20.3");
    EXPECT_EQ(v->GetUserClassName(), "ft");
    // An empty symbol has two effects: the class name falls back to "Display unit", and validation
    // fails with 8400.
    v->SetUnitSymbol(QString());
    EXPECT_EQ(v->GetUserClassName(), "Display unit");
    TTY_ValidInfo info;
    EXPECT_FALSE(v->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 8400);
    QStringList names;
    v->GetJSONExportPropertyNames(names);
    EXPECT_EQ(names, QStringList({"UnitSymbol", "Format", "DefaultValue", "UnitSystems"}));
}

TEST_F(ParameterViewsTest, UnitSystemsOfTheViews)
{
    QStringList symbols;
    views->GetSymbolList(symbols);
    // The database unit heads the list even when there are no views.
    EXPECT_EQ(symbols, QStringList{"Database unit"});
    // Without views there is nothing to convert to, so a missing catalogue does not matter; with
    // views the same call is false, as checked below.
    EXPECT_TRUE(views->IsConvertable("m", nullptr)) << "no views";

    TYClass_ParameterView* ft = Add("ft", {"{us}"});
    TYClass_ParameterView* mm = Add("mm", {"{metric}", "{site}"});
    // Emptied so that the check does not depend on whether the list is replaced or appended to.
    symbols.clear();
    views->GetSymbolList(symbols);
    EXPECT_EQ(symbols, QStringList({"Database unit", "ft", "mm"}));
    EXPECT_EQ(views->GetByUnitSystemGUID("{site}"), mm);
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("{us}"), "ft");
    EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("{other}"), "Database unit");
    EXPECT_EQ(views->GetByUnitSystemGUID("{US}"), nullptr) << "GUIDs compared exactly";
    // Available means that no view has the system yet: "{metric}" belongs to mm and is taken, an
    // unknown GUID is free.
    EXPECT_FALSE(views->IsUnitSystemAvailable("{metric}"));
    EXPECT_TRUE(views->IsUnitSystemAvailable("{other}"));

    // Moving a system to another view, and to a symbol no view has.
    views->SetUnitSystem("ft", "{site}");
    EXPECT_EQ(views->GetByUnitSystemGUID("{site}"), ft);
    EXPECT_EQ(mm->UnitSystems()->Count(), 1);
    // No view shows "km", so the system is taken from ft and given to none, which makes it
    // available again. ft keeps "{site}".
    views->SetUnitSystem("km", "{us}");
    EXPECT_TRUE(views->IsUnitSystemAvailable("{us}"));
    EXPECT_EQ(ft->UnitSystems()->Count(), 1) << "only its former view lost it";
    views->DeleteUnitSystem("{site}");
    EXPECT_EQ(ft->UnitSystems()->Count(), 0);

    QuarvoPtr<TYClass_GUnitSystem> catalogue = SmallCatalogue();
    EXPECT_TRUE(views->IsConvertable("m", catalogue.get()));
    // The views are ft and mm, both lengths, so a time has no conversion to them.
    EXPECT_FALSE(views->IsConvertable("s", catalogue.get()));
    EXPECT_FALSE(views->IsConvertable("m", nullptr)) << "no catalogue converts nothing";

    // The views and their systems survive a stream.
    TQuarvoStream s;
    views->SaveQuarvoClassToStream(s);
    // Saving leaves the position at the end of the data; loading has to start from the beginning.
    s.SetPosition(0);
    QuarvoPtr<TYClass_ParameterViews> loaded = TY_Quarvo::CreateRoot<TYClass_ParameterViews>();
    loaded->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->GetUnitSymbolByUnitSystemGUID("{metric}"), "mm");
}
