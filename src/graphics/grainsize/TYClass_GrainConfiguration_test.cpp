// The catalogue: the class IDs, the list rules, the reading times, the
// validations, and the file with its header, another identifier or version,
// the header-less legacy form with 8-bit strings, and the single load.
#include "graphics/grainsize/TYClass_GrainConfiguration.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/GrainTestSupport_test.h"

#include <QTemporaryDir>

namespace {

// Both helpers are static and work on a root catalogue of their own, so a test can hold several
// catalogues side by side, and filling one leaves the shared one behind QuarvoGrainConfiguration()
// alone.
class GrainConfiguration : public GrainTest {
protected:
    // A catalogue with one named sieve set 2, 1, 0.5 mm.
    static QuarvoPtr<TYClass_GrainConfiguration> Catalogue(const QString& AName)
    {
        auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
        auto* set = config->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>();
        set->SetFilterSetName(AName);
        // A new set already holds one default sieve. Without this step the set would have four
        // sieves, and the later check for a count of 3 would fail.
        set->Filters()->FreeAll();
        for (double d : {2.0, 1.0, 0.5})
            set->Filters()->AddFilter(d);
        return config;
    }
    static QString FirstSetName(const TYClass_GrainConfiguration& AConfig)
    {
        // An empty catalogue gives an empty string, so a load that lost its sets shows up as a
        // wrong name and SetAt(0) is not reached on an empty list.
        return AConfig.FilterSets()->Count() ? AConfig.FilterSets()->SetAt(0)->FilterSetName() : QString();
    }
};

TEST_F(GrainConfiguration, EveryClassIsBoundToItsID)
{
    // These numbers are part of the file format: LegacyCatalogue() writes 691, 692, 694, 696 and
    // 697 into its bytes as u16 values. Renumbering a class would cut it off from stored files.
    // The list has gaps, for example at 716 and 722, so a class must not be numbered by its
    // position here.
    ExpectClassBindings({{691, &TYClass_GrainConfiguration::QClass},
                         {692, &TYClass_GrainConfFilters::QClass},
                         {693, &TYClass_GrainConfAreometer::QClass},
                         {694, &TYClass_GrainConfFilter::QClass},
                         {695, &TYClass_GrainConfAreometers::QClass},
                         {696, &TYClass_GrainConfFilterSet::QClass},
                         {697, &TYClass_GrainConfFilterSets::QClass},
                         {698, &TYClass_GrainMain::QClass},
                         {699, &TYClass_GrainFilter::QClass},
                         {700, &TYClass_GrainFilters::QClass},
                         {701, &TYClass_GrainAreometer::QClass},
                         {702, &TYClass_GrainAreometers::QClass},
                         {703, &TYClass_GrainPortion::QClass},
                         {704, &TYClass_GrainFilterAnalysis::QClass},
                         {705, &TYClass_GrainFilterSet::QClass},
                         {706, &TYClass_GrainAreometerSet::QClass},
                         {707, &TYClass_GrainAlluviumAnalysis::QClass},
                         {708, &TYClass_GrainConfDispersion::QClass},
                         {709, &TYClass_GrainConfDispersions::QClass},
                         {710, &TYClass_GrainAlluviumConf::QClass},
                         {711, &TYClass_GrainCalculation::QClass},
                         {712, &TYClass_GrainConfIdentRange::QClass},
                         {713, &TYClass_GrainConfIdentRanges::QClass},
                         {714, &TYClass_GrainConfIdent::QClass},
                         {715, &TYClass_GrainConfIdents::QClass},
                         {717, &TYClass_GrainConfArea::QClass},
                         {718, &TYClass_GrainConfAreas::QClass},
                         {719, &TYClass_GrainConfCurveAreas::QClass},
                         {720, &TYClass_GrainConfCurvesAreas::QClass},
                         {721, &TYClass_GrainKoehnAnalysis::QClass},
                         {723, &TYClass_GrainCalcs::QClass},
                         {724, &TYClass_GrainChartSetup::QClass},
                         {872, &TYClass_GrainConfAreometerDefaultTime::QClass},
                         {873, &TYClass_GrainConfAreometerDefaultTimes::QClass},
                         {874, &TYClass_GrainConfAreometerDefaultTimesSet::QClass},
                         {875, &TYClass_GrainConfAreometerDefaultTimesSets::QClass},
                         {909, &TYClass_GrainAddon::QClass}});
}

TEST_F(GrainConfiguration, EveryClassIsDeclaredAndSurvivesEveryForm)
{
    const std::vector<TY_ClassInfo*> classes = ClassesOfRegistration(&RegisterQuarvoGrainsizeClasses);
    // The bound equals the 37 bindings listed in the test above. It is a minimum, so further
    // classes may be registered, while a registration that yields no classes cannot slip through
    // the two list checks below.
    EXPECT_GE(classes.size(), 37u);
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

TEST_F(GrainConfiguration, ListsAndTheirDefaults)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    EXPECT_EQ(config->FilterSets()->GetUserClassName(), GetResString(5776));
    EXPECT_EQ(config->KoehnSets()->GetUserClassName(), GetResString(5374));
    auto* set = config->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>();
    ASSERT_EQ(set->Filters()->Count(), 1);  // an empty list gets one sieve
    set->Filters()->FreeAll();
    // The doubled values stand next to each other and the order is coarse to fine: 2, 2, 1, 1, 0.5
    // must become 2, 1, 0.5. Checking index 1 and 2 afterwards shows that the survivors keep their
    // order.
    for (double d : {2.0, 2.0, 1.0, 1.0, 0.5})
        set->Filters()->AddFilter(d);
    set->Filters()->RemoveDuplicates();
    ASSERT_EQ(set->Filters()->Count(), 3);
    EXPECT_EQ(set->Filters()->FilterAt(1)->FilterDiameter(), 1);
    EXPECT_EQ(set->Filters()->FilterAt(2)->FilterDiameter(), 0.5);

    auto* hydrometer = config->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
    // ValidationInsideTheCatalogue builds on these defaults: it lowers Height8 to 0.99, which is
    // below this Height1 of 0.995, and expects a refusal.
    EXPECT_EQ(hydrometer->Height1(), 0.995);
    EXPECT_EQ(hydrometer->Height8(), 1.03);
    auto* rule = config->Idents()->AddClassToCollection<TYClass_GrainConfIdent>();
    // Like the sieve list, a new rule starts with one entry. Code that builds its own ranges has
    // to call FreeAll first, as the validation test does.
    ASSERT_EQ(rule->GrainConfIdentRanges()->Count(), 1);
    EXPECT_EQ(rule->GrainConfIdentRanges()->RangeAt(0)->NameShort(), QStringLiteral("T"));
    EXPECT_EQ(rule->GrainConfIdentRanges()->RangeAt(0)->ToV(), 0.002);
    auto* areas = config->CurvesAreas()->AddClassToCollection<TYClass_GrainConfCurveAreas>();
    ASSERT_EQ(areas->GrainConfAreas()->Count(), 1);
    EXPECT_EQ(areas->GrainConfAreas()->AreaAt(0)->Diameter(), 63);
}

TEST_F(GrainConfiguration, ReadingTimesAndTheDefaultSet)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    TYClass_GrainConfAreometerDefaultTimesSets* sets = config->AreometerDefaultTimesSets();
    // With no sets in the list the answer is a null pointer, so callers have to test it before
    // use.
    EXPECT_EQ(sets->GetDefaultSet(), nullptr);
    auto* first = sets->AddClassToCollection<TYClass_GrainConfAreometerDefaultTimesSet>();
    auto* second = sets->AddClassToCollection<TYClass_GrainConfAreometerDefaultTimesSet>();
    TTY_ValidInfo info;
    // The validation comes before the query on purpose: the test fixes which set is the default
    // once the list has been validated, not what holds right after the sets were added.
    EXPECT_TRUE(sets->ClassIsValid(nullptr, info));
    EXPECT_EQ(sets->GetDefaultSet(), first);
    // The argument is an index into the list, so 1 means the second set. The flag of the first set
    // must fall back to 0, otherwise two sets would claim to be the default.
    sets->SetDefaultSet(1);
    EXPECT_EQ(sets->GetDefaultSet(), second);
    EXPECT_EQ(first->IsDefault(), 0);

    TYClass_GrainConfAreometerDefaultTime* time = second->GrainConfAreometerDefaultTimes()->TimeAt(0);
    time->SetDays(1);
    time->SetHours(2);
    time->SetMinutes(3);
    time->SetSeconds(4);
    // The parts add up to 93784 seconds, and divided by the 86400 seconds of a day that is about
    // 1.08546 days.
    EXPECT_EQ(time->MakeSeconds(), 86400 + 7200 + 180 + 4);
    EXPECT_DOUBLE_EQ(time->ToDateTime(), (86400 + 7200 + 180 + 4) / 86400.0);

    // The grid row: 1 day, 25 hours, 70 minutes become 1 day, 23 hours, 59.
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The order of the columns matters, because the row is addressed by index below: 1 is the
    // hours, 2 the minutes and 4 the total in days.
    for (const char* name : {"D", "H", "M", "S", "T"})
        table->FieldDefs()->AddField(QLatin1String(name), QStringLiteral("N"), 20, 8);
    TYClass_Record* row = table->AppendRecord();
    // The row is filled from the object first, so the day and the 4 seconds are in place and the
    // two edits below are the sole differences when it is read back.
    time->CollectionItemToRecord(*row);
    row->SetValueInt(1, 25);
    row->SetValueInt(2, 70);
    // Values that are too large are cut to the highest permitted one and not carried over: 25
    // hours do not add a day, and 70 minutes do not add an hour.
    time->UpdateFromRecord(*row);
    EXPECT_EQ(time->Days(), 1);
    EXPECT_EQ(time->Hours(), 23);
    EXPECT_EQ(time->Minutes(), 59);
    // The row itself is corrected too, so a grid shows the 23 that was stored and not the 25 that
    // was typed.
    EXPECT_EQ(row->GetValueReal(1), 23);
    // The total is now 1 day 23:59:04, which is 172744 seconds or about 1.99935185 days. The table
    // column is compared with a tolerance, while the object's own DateTimeValue has to match
    // closely.
    EXPECT_NEAR(row->GetValueReal(4), time->ToDateTime(), 1e-8);
    EXPECT_DOUBLE_EQ(time->DateTimeValue, time->ToDateTime());

    // The added time is shorter than the nearly two days of the entry before it, and the set is
    // refused with 5446.
    second->GrainConfAreometerDefaultTimes()->AddTime(0, 1, 0, 0);
    EXPECT_FALSE(second->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5446);
}

TEST_F(GrainConfiguration, ValidationInsideTheCatalogue)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    auto* rule = config->Idents()->AddClassToCollection<TYClass_GrainConfIdent>();
    rule->SetName(QStringLiteral("DIN 4022"));
    TYClass_GrainConfIdentRanges* ranges = rule->GrainConfIdentRanges();
    ranges->FreeAll();
    ranges->AddRange(0, 0.002, QStringLiteral("T"));
    ranges->AddRange(0.002, 0.063, QStringLiteral("U"));
    // This range starts at 0.06 although the one before ends at 0.063, an overlap of 0.003 that
    // gives 5341. Moving the start to 0.063 makes the ranges meet exactly, which is valid.
    ranges->AddRange(0.06, 2, QStringLiteral("S"));
    TTY_ValidInfo info;
    EXPECT_FALSE(rule->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5341);
    ranges->RangeAt(2)->SetFromV(0.063);
    EXPECT_TRUE(rule->ClassIsValid(nullptr, info));
    // The range now runs from 0.063 down to 0.01, so its end lies below its start.
    ranges->RangeAt(2)->SetToV(0.01);
    EXPECT_FALSE(rule->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5339);
    // The end is repaired before the short name is cleared, so that a single fault is left and the
    // error number is unambiguous.
    ranges->RangeAt(2)->SetToV(2);
    ranges->RangeAt(1)->SetNameShort(QString());
    EXPECT_FALSE(rule->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5340);

    auto* hydrometer = config->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
    // The new hydrometer has neither dimensions nor a name, yet 5791 is reported. The missing
    // name, 1643, appears once the four dimensions are set, so the order of the checks is part of
    // what is tested.
    EXPECT_FALSE(hydrometer->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5791);
    hydrometer->SetHeightScale(15);
    hydrometer->SetVolume(40);
    hydrometer->SetCrossSectionSurface(30);
    hydrometer->SetHeightBody(14);
    EXPECT_FALSE(hydrometer->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 1643);
    hydrometer->SetName(QStringLiteral("H"));
    hydrometer->SetHeight8(0.99);
    EXPECT_FALSE(hydrometer->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5692);
    // The copy in an analysis is not the catalogue's business.
    auto copy = TY_Quarvo::CreateRoot<TYClass_GrainConfAreometer>();
    // The copy is created as a root, without a catalogue above it, and passes with the same unset
    // name and dimensions that were refused inside the catalogue.
    EXPECT_TRUE(copy->ClassIsValid(nullptr, info));

    auto* set = config->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>();
    EXPECT_FALSE(set->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 1643);

    // A curve-area set of one point is valid; more are sorted and named.
    auto* areas = config->CurvesAreas()->AddClassToCollection<TYClass_GrainConfCurveAreas>();
    EXPECT_TRUE(areas->ClassIsValid(nullptr, info));
    auto* fine = areas->GrainConfAreas()->AddClassToCollection<TYClass_GrainConfArea>();
    // The new point of 0.063 is added behind the default point of 63, so the list is out of order
    // until it is validated.
    fine->SetDiameter(0.063);
    EXPECT_FALSE(areas->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 1643);
    // Validation changes the list: the finer point has moved to the front although the call
    // returned false. Indexes or positions taken before ClassIsValid may be stale after it.
    EXPECT_EQ(areas->GrainConfAreas()->AreaAt(0)->Diameter(), 0.063);
    areas->SetName(QStringLiteral("Filter gravel"));
    EXPECT_TRUE(areas->ClassIsValid(nullptr, info));
}

TEST_F(GrainConfiguration, TheFileHasItsHeaderAndRefusesOthers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GrainConf.yxc"));
    Catalogue(QStringLiteral("Standard"))->SaveQuarvoClassToFile(file);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    // The search is for single-byte text, so the identifier has to be stored with one byte per
    // character. As UTF-16 it would have zero bytes between the letters and would not be found.
    EXPECT_TRUE(read.readAll().contains("QUARVO-GRAINCONFIG"));

    TYClass_GrainConfiguration* global = QuarvoGrainConfiguration();
    global->LoadConfigFile(file);
    EXPECT_TRUE(global->LoadedFromFile);
    EXPECT_EQ(FirstSetName(*global), QStringLiteral("Standard"));
    // A second load does nothing.
    Catalogue(QStringLiteral("Other"))->SaveQuarvoClassToFile(file);
    global->LoadConfigFile(file);
    // The file now holds "Other", so the old name proves that the second call did not read it
    // again.
    EXPECT_EQ(FirstSetName(*global), QStringLiteral("Standard"));

    // No file: the catalogue stays empty and nothing is raised.
    auto empty = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    EXPECT_NO_THROW(empty->LoadConfigFile(dir.filePath(QStringLiteral("missing.yxc"))));
    EXPECT_FALSE(empty->LoadedFromFile);
    EXPECT_EQ(empty->FilterSets()->Count(), 0);

    // Another identifier and a newer version are refused, the catalogue unchanged.
    TQuarvoStream good;
    Catalogue(QStringLiteral("New"))->SaveQuarvoClassToStream(good);
    QByteArray other = good.Bytes();
    // The replacement has the same length and differs in the last letter, so the bytes behind it
    // keep their places and the identifier is the one thing wrong.
    other.replace("QUARVO-GRAINCONFIG", "QUARVO-GRAINCONFIX");
    QByteArray newer = good.Bytes();
    // The 18 is the length of the identifier, which puts the patched byte at offset 22. If the
    // identifier or the layout before the version changes, this offset has to follow.
    newer[2 + 2 + 18] = char(2);
    for (const QByteArray& bytes : {other, newer}) {
        // Each stream gets a fresh catalogue, so damage done by the first refused load cannot be
        // mistaken for an effect of the second.
        auto config = Catalogue(QStringLiteral("Kept"));
        TQuarvoStream stream(bytes);
        EXPECT_THROW(config->LoadQuarvoClassFromStream(stream), std::exception);
        EXPECT_EQ(FirstSetName(*config), QStringLiteral("Kept"));
        // The name alone would not reveal a load that kept the set but emptied or replaced its
        // sieves, so the count of three is checked as well.
        EXPECT_EQ(config->FilterSets()->SetAt(0)->Filters()->Count(), 3);
    }
}

// A header-less legacy catalogue: one sieve set "Grobsieb ü" (cp1252) of
// the sieves 2 and 1 mm, with 8-bit strings.
QByteArray LegacyCatalogue()
{
    TLegacyBytes b;
    // The eight bytes of the double are copied as they lie in memory, so the result depends on the
    // byte order of the machine.
    auto real = [&](double v) { b.raw(QByteArray(reinterpret_cast<const char*>(&v), 8)); };
    b.u8(1).u8(0).u16(691).i32(1);                    // the catalogue
    b.u8(1).u8(1).u16(697).i32(1);                    // FilterSets
    b.u8(1).u8(0).u16(696).i32(2);                    // a set
    // The escape must stay at the end of the literal: a hexadecimal digit directly behind \xfc
    // would be read as part of it.
    b.u8(2).u8(1).text(QByteArray("Grobsieb \xfc"));  // FilterSetName
    b.u8(1).u8(2).u16(692).i32(2);                    // Filters
    b.u8(1).u8(0).u16(694).i32(1).u8(8).u8(2);
    real(2);
    b.u8(1).u8(0).u16(694).i32(1).u8(8).u8(2);
    real(1);
    return b.bytes();
}

TEST_F(GrainConfiguration, AHeaderlessLegacyFileIsReadAndRewrittenOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GrainConf.yxc"));
    {
        // The inner block closes the file when it ends, so its bytes are written out before
        // LoadConfigFile opens the same path.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LegacyCatalogue());
    }
    // The fixture file holds the same bytes (a seed of the file's fuzz target).
    QFile fixture(QStringLiteral(QUARVO_TESTDATA "/legacy_GrainConf.yxc"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // This ties the fixture to LegacyCatalogue(): whoever changes one has to change the other, or
    // the comparison fails.
    EXPECT_EQ(fixture.readAll(), LegacyCatalogue());
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    config->LoadConfigFile(file);
    ASSERT_EQ(config->FilterSets()->Count(), 1);
    EXPECT_EQ(FirstSetName(*config), QStringLiteral("Grobsieb ü"));
    EXPECT_EQ(config->FilterSets()->SetAt(0)->Filters()->FilterAt(1)->FilterDiameter(), 1);
    // The load records here that no header was found, and the saves below depend on it. The fuzz
    // target clears this flag before it saves.
    EXPECT_TRUE(config->WithOutStreamVersion);
    // The wide mode is back after the load.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // The first save keeps the header-less form; the next ones have a header.
    TQuarvoStream first;
    // The two saves cannot be swapped or cut to one, because they differ although the catalogue is
    // not edited between them.
    config->SaveQuarvoClassToStream(first);
    EXPECT_FALSE(first.Bytes().contains("QUARVO-GRAINCONFIG"));
    TQuarvoStream second;
    config->SaveQuarvoClassToStream(second);
    EXPECT_TRUE(second.Bytes().contains("QUARVO-GRAINCONFIG"));
    // The header-less file this program wrote reads back whole.
    auto reread = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    TQuarvoStream again(first.Bytes());
    reread->LoadQuarvoClassFromStream(again);
    EXPECT_EQ(FirstSetName(*reread), QStringLiteral("Grobsieb ü"));
    EXPECT_EQ(reread->FilterSets()->SetAt(0)->Filters()->Count(), 2);
}

}  // namespace
