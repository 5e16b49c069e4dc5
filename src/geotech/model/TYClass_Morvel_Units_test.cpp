/*
 * Checks the unit configuration through the fixture's Config, which holds the system "SI" at index
 * 0 and "MPa system" at index 1. The tests cover the shown names, the lookup by GUID, the choice
 * of systems by kind of object, the conversion between GUID lists and collections, and the state
 * of a newly added system. Several expectations rest on the order of those two systems and on the
 * English resource texts.
 */
#include "geotech/model/TYClass_Morvel_Units.h"

#include "geotech/model/GeotechTestSupport.h"

namespace {

using namespace GeotechTest;

class MorvelUnits : public GeotechFixture {
protected:
    TYClass_Morvel_UnitConfig* Units() const { return Config->UnitConfig(); }
    // Takes the texts of all entries, including any that stood in the list before the call under
    // test.
    static QStringList Names(const TQuarvoTextList& List)
    {
        QStringList names;
        for (const TQuarvoTextItem& item : List)
            names.append(item.Text);
        return names;
    }
};

TEST_F(MorvelUnits, NamesShowTheAbbreviationOrMarksItsAbsence)
{
    struct Case {
        const char* Long;
        const char* Short;
        const char* Name;
    };
    // The four cases cover each combination of a present and an empty long and short name, so each
    // fallback is seen both alone and together with the other.
    for (const Case& c : {Case{"Kilopascal", "kPa", "Kilopascal [kPa]"}, Case{"Ratio", "", "Ratio [???]"},
                          Case{"", "", "not defined [???]"}, Case{"", "m", "not defined [m]"}}) {
        auto unit = TY_Quarvo::CreateRoot<TYClass_Morvel_Unit>();
        unit->SetLongName(QString::fromUtf8(c.Long));
        unit->SetShortName(QString::fromUtf8(c.Short));
        EXPECT_EQ(unit->GetUserClassName(), QString::fromUtf8(c.Name)) << c.Long << "/" << c.Short;
    }
    EXPECT_EQ(Units()->GetUserClassName(), QStringLiteral("Configuration of measurement units"));
    EXPECT_EQ(Units()->MorvelUnits()->GetUserClassName(), QStringLiteral("Measurement units"));
    EXPECT_EQ(Units()->MorvelUnitSystems()->GetUserClassName(), QStringLiteral("Measurement unit systems"));
    // A unit system shows its bare name, without the bracket that a unit adds.
    EXPECT_EQ(Units()->MorvelUnitSystems()->UnitSystemAt(0)->GetUserClassName(), QStringLiteral("SI"));
}

TEST_F(MorvelUnits, SymbolsAreFoundByGUIDInAnyCase)
{
    const TYClass_Morvel_Units* units = Units()->MorvelUnits();
    EXPECT_EQ(units->GetUnitSymbol(MPa), QStringLiteral("MPa"));
    // Must find the same unit as the line above, because GUIDs may arrive in either letter case.
    EXPECT_EQ(units->GetUnitSymbol(MPa.toLower()), QStringLiteral("MPa"));
    // A well-formed GUID that no unit has and an empty GUID both give an empty symbol, though they
    // leave FindUnit at different points.
    EXPECT_EQ(units->GetUnitSymbol(QStringLiteral("{99999999-0000-0000-0000-000000000000}")), QString());
    EXPECT_EQ(units->GetUnitSymbol(QString()), QString());
}

// Codes 1 to 3 ask for ground masses, foundations and analyses; a system
// valid for all three is offered for each; any other code offers nothing.
TEST_F(MorvelUnits, ValidUnitSystemsByKindOfObject)
{
    TYClass_Morvel_UnitSystems* systems = Units()->MorvelUnitSystems();
    systems->UnitSystemAt(0)->SetValidForGroundmass(true);
    systems->UnitSystemAt(0)->SetValidForFoundation(true);
    systems->UnitSystemAt(0)->SetValidForAnalysis(true);
    // The second system is made valid for foundations alone, so the foundation code is the one
    // that yields two names and the other valid codes show that it is left out.
    systems->UnitSystemAt(1)->SetValidForFoundation(true);
    struct Case {
        int Code;
        QStringList Names;
    };
    for (const Case& c : {Case{0, {}}, Case{muvf_Groundmass, {QStringLiteral("SI")}},
                          Case{muvf_Foundation, {QStringLiteral("SI"), QStringLiteral("MPa system")}},
                          Case{muvf_Analysis, {QStringLiteral("SI")}}, Case{4, {}}}) {
        // Starts with one entry so that the test also proves that the call appends and does not
        // clear the list.
        TQuarvoTextList list{{QStringLiteral("kept"), nullptr}};
        systems->GetValidUnitSystems(list, c.Code);
        // An ASSERT, because the loop below indexes the expected names by the size of the list.
        // For the foundation code the size is 3: the kept entry and two systems.
        ASSERT_EQ(list.size(), c.Names.size() + 1) << c.Code;
        EXPECT_EQ(Names(list).mid(1), c.Names) << c.Code;
        // Starts at 1 because the kept entry has a null object, which must not be dereferenced.
        for (qsizetype i = 1; i < list.size(); ++i)
            EXPECT_EQ(static_cast<TYClass_Morvel_UnitSystem*>(list[i].Object)->Name(), c.Names[i - 1]);
    }
}

// A GUID list with blanks, unknown GUIDs and another letter case yields the
// known systems, in the order of the list, as copies that keep their GUIDs.
TEST_F(MorvelUnits, GUIDListsGiveTheKnownSystemsInListOrder)
{
    // Splits into four parts: the MPa system with blanks around it, a blank part, a GUID without a
    // system, and SI in lower case. Two of them name a system.
    const QString list =
        QStringLiteral(" %1 , ,{00000000-0000-0000-0000-0000000000FF},%2").arg(SystemMPa, SystemSI.toLower());
    auto items = TY_Quarvo::CreateRoot<TYClass_Morvel_UnitSystems>();
    Units()->GetMorvelUnitSystems(list, items.get());
    ASSERT_EQ(items->Count(), 2);
    // MPa comes first here although SI stands first in the configuration, so the order can only
    // come from the text.
    EXPECT_EQ(items->UnitSystemAt(0)->GUID(), SystemMPa);
    // The copy carries the GUID as the system stores it, not the lower-case spelling used in the
    // list.
    EXPECT_EQ(items->UnitSystemAt(1)->GUID(), SystemSI);
    // Different addresses show that the collection received a copy and not the configured system
    // itself.
    EXPECT_NE(items->UnitSystemAt(1), Units()->MorvelUnitSystems()->UnitSystemAt(0));
    EXPECT_EQ(Units()->GetMorvelUnitSystemsNames(list), QStringLiteral("MPa system,SI"));
    EXPECT_EQ(TYClass_Morvel_UnitConfig::GetMorvelUnitSystemsGUIDs(items.get()),
              SystemMPa + QLatin1Char(',') + SystemSI);
    EXPECT_EQ(Units()->GetMorvelUnitSystemsNames(QString()), QString());

    // Without a GUID list the systems come in collection order, the reverse of the result above.
    auto all = TY_Quarvo::CreateRoot<TYClass_Morvel_UnitSystems>();
    Units()->GetMorvelUnitSystems(all.get());
    EXPECT_EQ(TYClass_Morvel_UnitConfig::GetMorvelUnitSystemsGUIDs(all.get()),
              SystemSI + QLatin1Char(',') + SystemMPa);
}

TEST_F(MorvelUnits, ANewUnitSystemHasItsOwnGUIDAndIsValidForNothing)
{
    TYClass_Morvel_UnitSystem* added = Units()->MorvelUnitSystems()->AddUnitSystem();
    EXPECT_FALSE(added->GUID().isEmpty());
    EXPECT_NE(added->GUID(), SystemSI);
    // Adds a second system to compare with, since two new systems must not share a GUID either.
    EXPECT_NE(added->GUID(), Units()->MorvelUnitSystems()->AddUnitSystem()->GUID());
    for (int code : {1, 2, 3})
        EXPECT_FALSE(added->IsValidFor(code));
    EXPECT_EQ(added->GetUserClassName(), QStringLiteral("not defined"));
    TCollectionOptions options;
    Units()->MorvelUnitSystems()->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_allbuttons));
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_hideworkbutton));
    EXPECT_NE(options.CheckUniqueProperty, 0);
    TY_Quarvo::TTY_ClipboardInfo clip;
    // Sets a flag first, so that the zero below proves that the call clears the flags and does not
    // merely leave an empty set alone.
    clip.ClipboardInfo.Include(TY_Quarvo::tclpo_CopyClass);
    added->GetClipboardInfo(nullptr, clip);
    EXPECT_EQ(clip.ClipboardInfo.Bits(), 0);
}

}  // namespace
