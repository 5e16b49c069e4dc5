// The developer documentation's classes: their IDs, the stream round trip and
// the names they show.
#include "help/TYClass_QuarvoDeveloperDocumentation.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

// Checks the table IDs by the address of each class object, then the identifier and the options of
// a newly made root.
TEST(DeveloperDocumentation, ClassIDsAndStreamIdentifier)
{
    // Declared first and so destroyed last: the objects made below are gone before the registry
    // scope ends.
    ScopedClassRegistry registry;
    RegisterQuarvoHelpClasses();
    // The IDs are not one run: five go from 1036 to 1040, the last two are 1121 and 1122.
    ExpectClassBindings({{1036, &TYClass_QuarvoPropertyDescription::QClass},
                         {1037, &TYClass_QuarvoPropertyDescriptions::QClass},
                         {1038, &TYClass_QuarvoClassDescription::QClass},
                         {1039, &TYClass_QuarvoClassDescriptions::QClass},
                         {1040, &TYClass_QuarvoClassDescriptionRef::QClass},
                         {1121, &TYClass_QuarvoSubClassDescriptions::QClass},
                         {1122, &TYClass_QuarvoDeveloperDocumentation::QClass}});
    auto doc = TY_Quarvo::CreateRoot<TYClass_QuarvoDeveloperDocumentation>();
    // Starts at -1, so that the 0 expected below can only have been written by GetStmIdf.
    qint16 old = -1;
    TSTMIdf idf;
    doc->GetStmIdf(old, idf);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(idf.STM_ID, QStringLiteral("Quarvo-QuarvoDeveloperDocumentation"));
    TCollectionOptions options;
    // The child list is used without being added first, which also shows that the root comes with
    // it.
    doc->QuarvoClassDescriptions()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.CollectionClass, &TYClass_QuarvoClassDescription::QClass);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(options.HintRes, 0);
}

// Stores a small tree, loads it and stores it again. Equal bytes cover the fields as a whole, and
// the single checks after that show that the loaded values are the right ones.
TEST(DeveloperDocumentation, SurvivesStoreAndLoad)
{
    ScopedClassRegistry registry;
    RegisterQuarvoHelpClasses();
    auto doc = TY_Quarvo::CreateRoot<TYClass_QuarvoDeveloperDocumentation>();
    auto* cls = doc->QuarvoClassDescriptions()->AddClassToCollection<TYClass_QuarvoClassDescription>();
    cls->SetClassID(441);
    cls->SetQuarvoClassName(QStringLiteral("TYClass_StringResources"));
    cls->SetClassDescription(QStringLiteral("The string table"));
    // Two entries whose values depend on i, so that swapped or repeated entries would show.
    for (int i = 1; i <= 2; ++i) {
        auto* p =
            cls->QuarvoPropertyDescriptions()->AddClassToCollection<TYClass_QuarvoPropertyDescription>();
        p->SetPropertyIndex(quint8(i));
        p->SetPropertyName(QStringLiteral("Name%1").arg(i));
        p->SetPropertyXMLID(QStringLiteral("x%1").arg(i));
        p->SetPropertyStreamType(QStringLiteral("String"));
        // The letter outside ASCII checks that texts keep their characters on the way through the
        // stream.
        p->SetPropertyDescription(QStringLiteral("Über %1").arg(i));
        p->SetPropertyDefaultValue(QString());
        // For i = 2 this gives -3.0 and the maximum 1000002. A double holds both exactly, so they
        // can be compared without a tolerance.
        p->SetPropertyMin(-1.5 * i);
        p->SetPropertyMax(1e6 + i);
    }
    auto* sub = cls->QuarvoSubClassDescriptions()->AddClassToCollection<TYClass_QuarvoClassDescriptionRef>();
    sub->SetClassIndex(4);
    sub->SetYClassName(QStringLiteral("TYClass_StringResourceEntry"));
    sub->SetDisplayName(QStringLiteral("Entries"));

    const QByteArray bytes = QuarvoStreamBytes(*doc);
    auto loaded = QuarvoLoadedFromBytes<TYClass_QuarvoDeveloperDocumentation>(bytes);
    // Also covers what is not read back one by one below, such as PropertyXMLID and the empty
    // default value.
    EXPECT_EQ(QuarvoStreamBytes(*loaded), bytes);
    // The counts are asserted, since the At calls that follow need the entry to exist.
    ASSERT_EQ(loaded->QuarvoClassDescriptions()->Count(), 1);
    auto* c = loaded->QuarvoClassDescriptions()->At<TYClass_QuarvoClassDescription>(0);
    EXPECT_EQ(c->ClassID(), 441);
    EXPECT_EQ(c->QuarvoClassName(), QStringLiteral("TYClass_StringResources"));
    ASSERT_EQ(c->QuarvoPropertyDescriptions()->Count(), 2);
    // At counts from 0 and PropertyIndex was given from 1, so position 1 holds index 2.
    auto* p2 = c->QuarvoPropertyDescriptions()->At<TYClass_QuarvoPropertyDescription>(1);
    EXPECT_EQ(p2->PropertyIndex(), 2);
    EXPECT_EQ(p2->PropertyDescription(), QStringLiteral("Über 2"));
    EXPECT_EQ(p2->PropertyMin(), -3.0);
    EXPECT_EQ(p2->PropertyMax(), 1e6 + 2);
    EXPECT_EQ(p2->GetUserClassName(), QStringLiteral("Name2"));
    ASSERT_EQ(c->QuarvoSubClassDescriptions()->Count(), 1);
    auto* s = c->QuarvoSubClassDescriptions()->At<TYClass_QuarvoClassDescriptionRef>(0);
    EXPECT_EQ(s->ClassIndex(), 4);
    EXPECT_EQ(s->DisplayName(), QStringLiteral("Entries"));
}
