/*
 * Checks the option word of an object type and the timeline variables it holds only at run time.
 * The option tests set single bits through the accessors and compare the whole word, then test
 * which masks those bits permit. The last test adds the variables twice and sends the type through
 * a stream, to show that they are replaced on each call and stay out of the stored form.
 */
#include "model/objecttypes/TYClass_ObjectType.h"

#include "core/TQuarvoStream.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A text's index is the number of its bit: the third text, index 2, belongs to the bit that
// CanCreate uses. Changing the order would put texts beside the wrong bits. The old list content
// has to disappear.
TEST(ObjectTypeOptions, OptionListIsTheNineFixedTextsInBitOrder)
{
    QStringList list{"left over"};
    TYClass_ObjectType::GetOptionList(list);
    const QStringList expected = {
        QStringLiteral("Veraltet-ignorieren: Quarvo-Systemobjektart (kann nicht verändert werden)"),
        QStringLiteral("SEP1-kompatible Objektart (unterstützt SEP1-Text Import"),
        QStringLiteral("Objektart wird beim 'Anlegen' angezeigt"),
        QStringLiteral("Objektart verlangt Verknüpfung zu anderen Objekten"),
        QStringLiteral("Objektart erlaubt Erstellung von Standardmessprogrammen"),
        QStringLiteral("Objektart für Attributierung von Grafikelementen"),
        QStringLiteral("Objektart enthält Dynamische Einheiten"),
        QStringLiteral("Objektart für Dokumentbeschreibung"),
        QStringLiteral("Objektart für mobile Endgeräte verfügbar"),
    };
    EXPECT_EQ(list, expected);
}

TEST(ObjectTypeOptions, BitAccessorsUseTheirOwnBitOfTheOptionWord)
{
    // Pointers to the setter and getter let one loop run the same check for every accessor pair.
    // Bits 0, 1 and 3 have no case here.
    struct Case {
        const char* name;
        void (TYClass_ObjectType::*set)(bool);
        bool (TYClass_ObjectType::*get)() const;
        int bit;
    };
    const Case cases[] = {
        {"CanCreate", &TYClass_ObjectType::SetCanCreate, &TYClass_ObjectType::CanCreate, 2},
        {"CanCreateMesProgramms", &TYClass_ObjectType::SetCanCreateMesProgramms,
         &TYClass_ObjectType::CanCreateMesProgramms, 4},
        {"IsGraphicAttribute", &TYClass_ObjectType::SetIsGraphicAttribute,
         &TYClass_ObjectType::IsGraphicAttribute, 5},
        {"HasDynamicUnits", &TYClass_ObjectType::SetHasDynamicUnits, &TYClass_ObjectType::HasDynamicUnits, 6},
        {"IsDocumentDescription", &TYClass_ObjectType::SetIsDocumentDescription,
         &TYClass_ObjectType::IsDocumentDescription, 7},
        {"AllowOnMobileDevices", &TYClass_ObjectType::SetAllowOnMobileDevices,
         &TYClass_ObjectType::AllowOnMobileDevices, 8},
    };
    for (const Case& c : cases) {
        const QuarvoPtr<TYClass_ObjectType> type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
        // With bit 0 already set, a setter that overwrites the word instead of changing its own
        // bit is caught. For CanCreate the word goes from 0x1 to 0x5 and back to 0x1.
        type->SetOptions(0x1u);  // bit 0 stays as it is
        (type.get()->*c.set)(true);
        EXPECT_EQ(type->Options(), 0x1u | (1u << c.bit)) << c.name;
        EXPECT_TRUE((type.get()->*c.get)()) << c.name;
        (type.get()->*c.set)(false);
        EXPECT_EQ(type->Options(), 0x1u) << c.name;
    }
}

// A graphic type can use none of the masks tried, a document type only mask 10 and a plain type
// only mask 0.
TEST(ObjectTypeOptions, MasksAGraphicDocumentOrPlainTypeCanUse)
{
    const auto graphic = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    const auto document = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    const auto plain = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    graphic->SetIsGraphicAttribute(true);
    graphic->SetIsDocumentDescription(true);  // the graphic bit decides
    document->SetIsDocumentDescription(true);
    // The range takes in both permitted masks and runs one past 10, so a comparison such as "10 or
    // higher" would fail.
    for (int mask = 0; mask <= 11; ++mask) {
        EXPECT_FALSE(graphic->CanUseMask(mask)) << mask;
        EXPECT_EQ(document->CanUseMask(mask), mask == 10) << mask;
        EXPECT_EQ(plain->CanUseMask(mask), mask == 0) << mask;
    }
}

}  // namespace

namespace {

TEST(ObjectTypeRuntimeVars, TimelineVariablesReplacedPerCallAndNeverStored)
{
    // Declared first, so it is destroyed last and outlives the types and the stream created below.
    ScopedClassRegistry registry;
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    const QuarvoPtr<TYClass_ObjectType> type = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    // Null, not an empty list, until the variables are first added.
    EXPECT_EQ(type->RuntimeObjectTypeVars(), nullptr);
    // Taken as a baseline: the count of stored variables must be the same after the calls and
    // after loading.
    const int stored = type->ObjectTypeVars()->Count();
    type->AddRuntimeObjectTypeVars();
    // The second call must replace the first set, leaving 8 variables and not 16.
    type->AddRuntimeObjectTypeVars();
    const TYClass_ObjectTypeVars* vars = type->RuntimeObjectTypeVars();
    ASSERT_NE(vars, nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"QS_TIMELINE_START", "55"},     {"QS_TIMELINE_END", "56"},       {"QS_TIMELINE_STARTMONTH", "57"},
        {"QS_TIMELINE_ENDMONTH", "58"},  {"QS_TIMELINE_STARTYEAR", "59"}, {"QS_TIMELINE_ENDYEAR", "60"},
        {"QS_TIMELINE_STARTWEEK", "65"}, {"QS_TIMELINE_ENDWEEK", "66"},
    };
    // Stops the test on a wrong count, before the loop indexes the list. Names, values and order
    // are all fixed; the values jump from 60 to 65.
    ASSERT_EQ(vars->Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vars->Var(i)->Name(), QString::fromLatin1(expected[i].first));
        EXPECT_EQ(vars->Var(i)->ObjectTypeVarValue(), QString::fromLatin1(expected[i].second));
        EXPECT_EQ(vars->Var(i)->VarType(), 22);
    }
    EXPECT_EQ(type->ObjectTypeVars()->Count(), stored);
    TQuarvoStream s;
    type->SaveQuarvoClassToStream(s);
    // Saving leaves the position behind the written data, so it is set back for the load to read
    // from the start.
    s.SetPosition(0);
    const QuarvoPtr<TYClass_ObjectType> loaded = TY_Quarvo::CreateRoot<TYClass_ObjectType>();
    loaded->LoadQuarvoClassFromStream(s);
    // Still null after loading, so the runtime variables were not written with the type.
    EXPECT_EQ(loaded->RuntimeObjectTypeVars(), nullptr);
    EXPECT_EQ(loaded->ObjectTypeVars()->Count(), stored);
}

}  // namespace
