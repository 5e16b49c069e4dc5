/*
 * Checks the built-in table structures made from the constant rows in SysTableDefs and SysFldDefs,
 * and the global access to them. The first tests compare fields, names and options with their rows
 * and put the fields through the checks for database columns. The later ones cover deferred
 * building: a maker is installed, the set is made on the first question, and single structures can
 * be had without it. That access is global state, so the tests that change it end with no
 * structures installed, before the fixture's set is destroyed.
 */
#include "data/tables/structures/TYClass_SystemStructures.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

using namespace TablesTest;

namespace {

// Gives each test a set of its own. The structures returned by GetSystemStructure belong to that
// set, so their raw pointers end with the fixture.
class SystemStructuresTest : public TablesFixture {
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        // Creating the root already fills the set through AfterCreateOrLoad; no further call is
        // needed before the structures can be looked up.
        FSystem = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    }
    QuarvoPtr<TYClass_SystemStructures> FSystem;
};

TEST_F(SystemStructuresTest, FieldDefinitionTableInAnyLetterCase)
{
    // The stored descriptor is upper case, and the look-up ignores case. The structure still
    // reports its own spelling, not the one asked for.
    const TYClass_TableStructure* s = FSystem->GetSystemStructure(QStringLiteral("locstrs"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetStructureDescriptor(), QStringLiteral("LOCSTRS"));
    const struct {
        const char* Name;
        const char* Type;
        int Length;
        quint32 Options;
        const char* Format;
    } expected[] = {
        {"TAB_DESC", "C", 8, 1, ""},      {"FIELD_NAME", "C", 10, 0, "7"},   {"FIELD_TYPE", "C", 1, 0, "7"},
        {"FIELD_LEN", "N", 4, 0, ""},     {"FIELD_DEC", "N", 1, 0, ""},      {"FIELD_CNT", "N", 4, 0, ""},
        {"FIELD_OPT", "N", 10, 0, ""},    {"FIELD_LONG", "C", 140, 0, "20"}, {"FIELD_DIC", "C", 8, 0, "10"},
        {"FIELD_GRP", "C", 3, 0, "10"},   {"FIELD_UNIT", "C", 40, 0, "10"},  {"FIELD_FMT", "C", 40, 0, "10"},
        {"FIELD_DEF", "C", 120, 0, "10"},
    };
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    // Must hold before the loop, which reads 13 fields by index.
    ASSERT_EQ(fields->Count(), 13);
    for (int i = 0; i < 13; ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(f->Field_Name(), QString::fromLatin1(expected[i].Name));
        EXPECT_EQ(f->Field_Type(), QString::fromLatin1(expected[i].Type));
        EXPECT_EQ(f->Field_Len(), expected[i].Length);
        EXPECT_EQ(f->Field_Dec(), 0);
        // In this table the counters run with the position, from 1 to 13. Other tables differ, as
        // the EXPY1GD checks show.
        EXPECT_EQ(f->Field_Cnt(), i + 1);
        EXPECT_EQ(f->Field_Opt(), expected[i].Options);
        EXPECT_EQ(f->Field_Fmt(), QString::fromLatin1(expected[i].Format));
    }
    EXPECT_EQ(fields->Field(0)->Field_Long(), QStringLiteral("Descriptor"));
    EXPECT_EQ(FSystem->GetSystemStructure(QStringLiteral("NOSUCHTABLE")), nullptr);
    // An empty descriptor is no wildcard: it finds nothing, just like an unknown one.
    EXPECT_EQ(FSystem->GetSystemStructure(QString()), nullptr);
}

// Ties the built set to the constant tables by number and order, so adding a table or field row
// means adjusting the counts 81 and 425 here.
TEST_F(SystemStructuresTest, EveryTableOnceWithItsFields)
{
    const TYClass_TableStructures* list = FSystem->GetTableStructures();
    ASSERT_EQ(list->Count(), int(SysTableDefs.size()));
    QSet<QString> descriptors;
    int fieldCount = 0;
    for (int i = 0; i < list->Count(); ++i) {
        const TYClass_TableStructure* s = list->Structure(i);
        EXPECT_EQ(s->GetStructureDescriptor(), QString::fromUtf16(SysTableDefs[size_t(i)].TAB_DESC));
        EXPECT_FALSE(s->DescriptorDuplicate()) << s->GetStructureDescriptor().toStdString();
        EXPECT_GT(s->GetFieldDefs()->Count(), 0) << s->GetStructureDescriptor().toStdString();
        // Put in upper case, two descriptors that differ only in case fall together and the set
        // comes out smaller than 81. The look-up returns the first match, so the second such table
        // could not be reached.
        descriptors.insert(s->GetStructureDescriptor().toUpper());
        fieldCount += s->GetFieldDefs()->Count();
    }
    EXPECT_EQ(descriptors.size(), 81);
    // A field row whose descriptor matches no table is skipped silently when the structures are
    // built. It shows only here, as a sum below 425.
    EXPECT_EQ(fieldCount, 425) << "every field row belongs to one table";

    // A stream brings nothing of its own: the tables are built once.
    TQuarvoStream stream;
    FSystem->SaveQuarvoClassToStream(stream);
    // Writing leaves the position at the end, so it has to go back to the start before loading.
    stream.SetPosition(0);
    FSystem->LoadQuarvoClassFromStream(stream);
    // Loading builds the structures again after emptying the list. Without the emptying, the 81
    // from the stream and the 81 new ones would make 162.
    EXPECT_EQ(FSystem->GetTableStructures()->Count(), 81);
}

TEST_F(SystemStructuresTest, NamesCountersAndOptionsFromTheRows)
{
    const TYClass_TableStructure* view = FSystem->GetSystemStructure(QStringLiteral("PARAMVIEW"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDescription()->DisplayNameCLDefault(), QStringLiteral("Display units"));
    const TYClass_FieldDef* unit = view->GetFieldDefs()->FindFieldDef(QStringLiteral("VUNIT"));
    ASSERT_NE(unit, nullptr);
    // 160 is 128 + 32, two option bits, and the two questions that follow both answer yes for it.
    EXPECT_EQ(unit->Field_Opt(), 160u);
    EXPECT_TRUE(unit->IsRequired());
    EXPECT_TRUE(unit->DictionaryOneCodeOnly());
    EXPECT_EQ(unit->Field_Dic(), QStringLiteral("%IMDUNS"));

    // A table without a display-name resource keeps its own name as the only text.
    const TYClass_TableStructure* depth = FSystem->GetSystemStructure(QStringLiteral("LOCDEPTH"));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->GetDescription()->DisplayNameCLDefault(),
              QString::fromUtf8("Aufschlußschichtentabelle"));

    // Counters other than the position, blobs without a length, format texts.
    const TYClass_FieldDefs* export1 = FSystem->GetSystemStructure(QStringLiteral("EXPY1GD"))->GetFieldDefs();
    // Position and counter are separate: index 3 has counter 5, and the fields at 6 and 7 carry 8
    // and 7, in reverse order. Code must not work out one from the other.
    EXPECT_EQ(export1->Field(3)->Field_Cnt(), 5);
    EXPECT_EQ(export1->Field(6)->Field_Cnt(), 8);
    EXPECT_EQ(export1->Field(7)->Field_Cnt(), 7);
    EXPECT_EQ(export1->Field(7)->Field_Type(), QStringLiteral("M"));
    const TYClass_FieldDef* blob =
        FSystem->GetSystemStructure(QStringLiteral("adcdata"))->GetFieldDefs()->Field(9);
    EXPECT_EQ(blob->Field_Type(), QStringLiteral("B"));
    EXPECT_EQ(blob->Field_Len(), 0);
    const TYClass_FieldDef* depthFmt = FSystem->GetSystemStructure(QStringLiteral("WASKGT"))
                                           ->GetFieldDefs()
                                           ->FindFieldDef(QStringLiteral("DEPTH"));
    // The format asks for two decimals while the field keeps four; neither value is adjusted to
    // the other.
    EXPECT_EQ(depthFmt->Field_Fmt(), QStringLiteral(".2"));
    EXPECT_EQ(depthFmt->Field_Dec(), 4);
    const TYClass_FieldDef* time =
        FSystem->GetSystemStructure(QStringLiteral("GRAINAREOMETER"))->GetFieldDefs()->Field(0);
    EXPECT_EQ(time->Field_Name(), QStringLiteral("GAr_Time"));
    EXPECT_EQ(time->FieldTypeType(), quarft_TimeStamp);
    // 1179712 is 1048576 + 131072 + 64, bits 20, 17 and 6. It does not fit into 16 bits, so the
    // options must keep their full width on the way from the row to the field.
    EXPECT_EQ(FSystem->GetSystemStructure(QStringLiteral("REGRPAIR"))->GetFieldDefs()->Field(3)->Field_Opt(),
              1179712u);
}

// The checks the database layer applies before it makes a table of a built-in
// structure: the basic properties, the database rule for the column names and
// a header for every column. Ten fields fail, all in structures that stay in
// memory as grids of other objects and never become database tables.
TEST_F(SystemStructuresTest, BuiltInFieldsPassTheDatabaseChecksButTheListedExceptions)
{
    const QString importGrid = QStringLiteral("name: a macro of the import's link grid, never a column");
    // The keys are descriptor, dot and field name. The texts are compared as well, so a listed
    // field that fails for another reason is reported.
    const std::map<QString, QString> exceptions = {
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKLONG"), importGrid},
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKSHORT"), importGrid},
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKSOURCE"), importGrid},
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKUNIT"), importGrid},
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKFACTOR"), importGrid},
        {QStringLiteral("MESIMPORTPARAMETERLINK.$%PARAMETERLINKSOURCEUNIT"), importGrid},
        {QStringLiteral("GROUPIMPORTOBJECTLINK.$%OBJECTLINKLONG"), importGrid},
        {QStringLiteral("GROUPIMPORTOBJECTLINK.$%OBJECTLINKSHORT"), importGrid},
        {QStringLiteral("GROUPIMPORTOBJECTLINK.$%OBJECTLINKSOURCE"), importGrid},
        {QStringLiteral("PARAMVIEW.DEC"),
         QStringLiteral(
             "name: the reserved word DEC, in the grid of a field's display units, never a column")},
    };
    std::map<QString, QString> failures;
    const TYClass_TableStructures* list = FSystem->GetTableStructures();
    ASSERT_EQ(list->Count(), 81);
    for (int i = 0; i < list->Count(); ++i) {
        const TYClass_TableStructure* s = list->Structure(i);
        const TYClass_FieldDefs* fields = s->GetFieldDefs();
        for (int k = 0; k < fields->Count(); ++k) {
            const TYClass_FieldDef* f = fields->Field(k);
            const QString key = s->GetStructureDescriptor() + QLatin1Char('.') + f->Field_Name();
            EXPECT_FALSE(f->Field_Long().isEmpty()) << key.toStdString();
            QString why;
            // CheckBasicProperties reports by throwing. The error is caught for each field, so
            // that one failure does not hide those after it.
            try {
                f->CheckBasicProperties();
            } catch (const EQuarvoError& e) {
                why = QStringLiteral("basic properties: ") + e.Errors().join(QLatin1Char(' '));
            }
            // The name is tested only when the basic properties passed, so a field has one reason
            // at most. A listed field takes its text from the exceptions; an unlisted one gets
            // "name" and so appears as a difference.
            if (why.isEmpty() && !f->IsValidDatabaseFieldName()) {
                const auto known = exceptions.find(key);
                why = known != exceptions.end() ? known->second : QStringLiteral("name");
            }
            if (!why.isEmpty()) failures[key] = why;
        }
    }
    // Turns a map into one line per field, so that a failed comparison prints the lines that
    // differ. The map is sorted by key, which makes both texts independent of the order of entry.
    auto lines = [](const std::map<QString, QString>& m) {
        QStringList l;
        for (const auto& [key, why] : m)
            l << key + QStringLiteral(": ") + why;
        return l.join(QLatin1Char('\n')).toStdString();
    };
    // Works in both directions: a new failure adds a line on the left, and an exception that now
    // passes is missing there and has to be taken off the list.
    EXPECT_EQ(lines(failures), lines(exceptions));
}

// One case per decision: the grain-size percentages of 20 digits and 15
// decimals pass, the built-in names pass the database rule though not the
// editors' rule for new names, and a long name whose resource has no text is
// the field name.
TEST_F(SystemStructuresTest, TheGroupsThatFailedTheChecksBefore)
{
    const TYClass_FieldDef* percent = FSystem->GetSystemStructure(QStringLiteral("GRAINFILTER"))
                                          ->GetFieldDefs()
                                          ->FindFieldDef(QStringLiteral("GFI_RemPer"));
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->Field_Len(), 20);
    EXPECT_EQ(percent->Field_Dec(), 15);
    EXPECT_TRUE(percent->CheckBasicPropertiesSilent());

    for (const char* name : {"GAr_Time", "GCADT_DateTimeValue"}) {
        // The two names are in different tables; the inner loop tries both and keeps the first
        // match. Null after the loop means that neither table has the field.
        const TYClass_FieldDef* f = nullptr;
        for (const char* table : {"GRAINAREOMETER", "GRAINCONFAREOMETERDEFAULTTIME"})
            if (!f)
                f = FSystem->GetSystemStructure(QLatin1String(table))
                        ->GetFieldDefs()
                        ->FindFieldDef(QLatin1String(name));
        ASSERT_NE(f, nullptr) << name;
        // The rule for new names refuses what the database rule accepts. Built-in fields must
        // therefore be checked with IsValidDatabaseFieldName, or these two would fail.
        EXPECT_FALSE(f->IsValidFieldName()) << name;
        EXPECT_TRUE(f->IsValidDatabaseFieldName()) << name;
        EXPECT_TRUE(f->CheckBasicPropertiesSilent()) << name;
    }

    // LOCID's resource 3798 has no text; GAr_TimeD's resource 4822 has one.
    ASSERT_TRUE(GetResString(3798).isEmpty());
    // The empty resource checked just before is the condition for this case: with no text from it,
    // the build falls back to the field name. Should the resource get a text, the test stops
    // there.
    const TYClass_FieldDefs* registry = FSystem->GetSystemStructure(QStringLiteral("LOCREG"))->GetFieldDefs();
    EXPECT_EQ(registry->FindFieldDef(QStringLiteral("LOCID"))->Field_Long(), QStringLiteral("LOCID"));
    const TYClass_FieldDef* runTime = FSystem->GetSystemStructure(QStringLiteral("GRAINAREOMETER"))
                                          ->GetFieldDefs()
                                          ->FindFieldDef(QStringLiteral("GAr_TimeD"));
    EXPECT_EQ(runTime->Field_Long(), GetResString(4822));
    EXPECT_FALSE(runTime->Field_Long().isEmpty());
    // A field without a resource at all is named by its field name too.
    EXPECT_EQ(FSystem->GetSystemStructure(QStringLiteral("GRAINCONFAREOMETERDEFAULTTIME"))
                  ->GetFieldDefs()
                  ->FindFieldDef(QStringLiteral("GCADT_DateTimeValue"))
                  ->Field_Long(),
              QStringLiteral("GCADT_DateTimeValue"));
}

}  // namespace

// The start-up installs a maker instead of the structures: the first to ask
// builds them, once, even when several threads ask at the same moment; a
// maker that asks for the structures itself meets none instead of waiting
// for itself; setting structures (or none) drops a maker not yet asked.
TEST_F(SystemStructuresTest, AMakerBuildsTheStructuresOnceForTheFirstToAsk)
{
    // Atomic because the maker runs on whichever of the threads asks first. The makers hold it by
    // reference, so none may stay installed after this test.
    std::atomic<int> made{0};
    SetQuarvoSystemStructuresMaker([&]() -> const TYClass_SystemStructures* {
        ++made;
        // A question from inside the maker gets null at once. Waiting for the structures here
        // would block the thread on its own work.
        EXPECT_EQ(QuarvoSystemStructures(), nullptr) << "asked while it makes them";
        return FSystem.get();
    });
    EXPECT_EQ(made, 0) << "nothing built before the first question";
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes to its own slot, without a lock and without
    // the vector moving.
    std::vector<const TYClass_SystemStructures*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = QuarvoSystemStructures(); });
    // All threads are joined before made and seen are read, so the checks see their final values.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(made, 1);
    for (const TYClass_SystemStructures* s : seen)
        EXPECT_EQ(s, FSystem.get());
    EXPECT_NE(QuarvoSystemStructures()->GetSystemStructure(QStringLiteral("LOCREG")), nullptr);

    SetQuarvoSystemStructuresMaker([&]() -> const TYClass_SystemStructures* {
        ++made;
        return FSystem.get();
    });
    // Installing null replaces the second maker unasked, so made stays at 1. It also leaves no
    // pointer to FSystem behind when the fixture is destroyed.
    SetQuarvoSystemStructures(nullptr);
    EXPECT_EQ(QuarvoSystemStructures(), nullptr);
    EXPECT_EQ(made, 1) << "a dropped maker is never asked";
}

// Opening a database builds the few system structures it reads by themselves
// while the set waits for its maker: each must be the set's own, field for
// field, with the same look-up of the descriptor.
TEST_F(SystemStructuresTest, OneStructureBuiltByItselfIsTheSetsOwn)
{
    for (const TSysTableDef& table : SysTableDefs) {
        const QString descriptor = QString::fromUtf16(table.TAB_DESC);
        SCOPED_TRACE(descriptor.toStdString());
        TYClass_TableStructure* own = FSystem->GetSystemStructure(descriptor);
        // Asked in lower case, so that the single build is shown to ignore case just as the set's
        // look-up does. The caller owns the result.
        QuarvoPtr<TYClass_TableStructure> alone = BuildQuarvoSystemStructure(descriptor.toLower());
        ASSERT_NE(alone, nullptr);
        EXPECT_TRUE(alone->Compare_ClassIdenticalWith(own));
        EXPECT_EQ(alone->GetFieldDefs()->Count(), own->GetFieldDefs()->Count());
        EXPECT_FALSE(alone->HasParent()) << "a structure of its own";
    }
    // Without this counter-check, a comparison that always answered yes would let the whole loop
    // pass.
    EXPECT_FALSE(BuildQuarvoSystemStructure(QStringLiteral("LOCREG"))
                     ->Compare_ClassIdenticalWith(FSystem->GetSystemStructure(QStringLiteral("LOCSTRS"))))
        << "the comparison tells structures apart";
    EXPECT_EQ(BuildQuarvoSystemStructure(QStringLiteral("NOSUCHTABLE")), nullptr);
    EXPECT_EQ(BuildQuarvoSystemStructure(QString()), nullptr);
}

// While deferred, a single structure is built once and kept; the set is
// not made for it; installed structures are asked directly.
TEST_F(SystemStructuresTest, WhileDeferredASingleStructureIsBuiltOnceWithoutTheSet)
{
    // Starts from a known state, since the installed structures are global. Having none is not the
    // same as deferred: no maker is waiting, and a single structure is not built either.
    SetQuarvoSystemStructures(nullptr);
    EXPECT_FALSE(QuarvoSystemStructuresDeferred()) << "none installed";
    EXPECT_EQ(QuarvoSystemStructure(QStringLiteral("LOCREG")), nullptr);
    int made = 0;
    SetQuarvoSystemStructuresMaker([&]() -> const TYClass_SystemStructures* {
        ++made;
        return FSystem.get();
    });
    EXPECT_TRUE(QuarvoSystemStructuresDeferred());
    const TYClass_TableStructure* alone = QuarvoSystemStructure(QStringLiteral("locreg"));
    ASSERT_NE(alone, nullptr);
    // The same address for another letter case shows that the structure was kept under a
    // case-blind look-up and not built a second time.
    EXPECT_EQ(QuarvoSystemStructure(QStringLiteral("LOCREG")), alone) << "built once";
    // The cast only serves the comparison, which is not a const method.
    EXPECT_TRUE(const_cast<TYClass_TableStructure*>(alone)->Compare_ClassIdenticalWith(
        FSystem->GetSystemStructure(QStringLiteral("LOCREG"))));
    EXPECT_EQ(QuarvoSystemStructure(QStringLiteral("NOSUCHTABLE")), nullptr);
    EXPECT_EQ(made, 0) << "the set is not made for single structures";

    // Asking for the whole set does run the maker, and this ends the deferred state.
    EXPECT_EQ(QuarvoSystemStructures(), FSystem.get());
    EXPECT_FALSE(QuarvoSystemStructuresDeferred()) << "made";
    // From here on the answer is the set's own object and no longer the one built alone. The two
    // are equal in content but not in address, so pointers from before and after must not be
    // compared.
    EXPECT_EQ(QuarvoSystemStructure(QStringLiteral("locreg")),
              FSystem->GetSystemStructure(QStringLiteral("LOCREG")));
    SetQuarvoSystemStructuresMaker([&]() -> const TYClass_SystemStructures* { return FSystem.get(); });
    SetQuarvoSystemStructures(FSystem.get());
    EXPECT_FALSE(QuarvoSystemStructuresDeferred()) << "installed instead";
    // Takes FSystem out of the global access before the fixture destroys it.
    SetQuarvoSystemStructures(nullptr);
}
