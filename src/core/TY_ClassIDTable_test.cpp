#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A stand-in under a name that has a row (the real class lives in another library).
class TYClass_SingleSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SingleSign, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_SingleSign)

class TYTest_NoRow : public TY_Quarvo {
    QUARVO_CLASS(TYTest_NoRow, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTest_NoRow)

int gCoreRuns = 0;
void RegisterTestCoreClasses()
{
    ++gCoreRuns;
    RegisterQuarvoTableClass<TYClass_SingleSign>();
}

TEST(ClassIDTable, IDsAndNamesAreUniqueAndSorted)
{
    const auto main = QuarvoClassIDTable();
    const auto maps = QuarvoMapClassIDTable();
    EXPECT_EQ(main.size(), 1219u);
    EXPECT_EQ(maps.size(), 87u);
    QSet<quint16> ids;
    QSet<QString> names;
    for (auto table : {main, maps}) {
        for (size_t i = 0; i < table.size(); ++i) {
            const TY_ClassIDRow& row = table[i];
            EXPECT_FALSE(ids.contains(row.ID)) << "ID " << row.ID << " given twice";
            EXPECT_FALSE(names.contains(QLatin1StringView(row.ClassName))) << row.ClassName << " has two IDs";
            ids.insert(row.ID);
            names.insert(QString::fromLatin1(row.ClassName));
            if (i > 0) {
                EXPECT_LT(table[i - 1].ID, row.ID) << "sorted by ID";
            }
            EXPECT_TRUE(row.ID == 1 || (row.ID >= 100 && row.ID <= 1706))
                << "no ID between 2 and 99: " << row.ID;
        }
    }
    EXPECT_EQ(ids.size(), 1306);
}

TEST(ClassIDTable, Lookups)
{
    struct Case {
        quint16 id;
        const char* name;
    };
    const Case cases[] = {
        {1, "TY_Quarvo"},
        {100, "TYClass_SingleSign"},
        {335, "TYClass_Table"},
        {682, "TYClass_RUZA_LayerADC"},  // the first map class
        {731, "TYClass_QuarvoConfig"},
        {810, "TYClass_MorvelO_Foundation"},
        {1044, "TYCLASS_QuarvoOpenDocumentText"},
        {1535, "TYClass_UsersAndGroups"},
        {1684, "TYClass_RUZA_Polygonizer"},
        {1706, "TYClass_QuarvoDataContainer"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(QuarvoTableClassName(c.id), c.name);
        EXPECT_EQ(QuarvoTableClassID(QString::fromLatin1(c.name)), c.id);
    }
    EXPECT_EQ(QuarvoTableClassName(2), nullptr);
    EXPECT_EQ(QuarvoTableClassName(1707), nullptr);
    EXPECT_EQ(QuarvoTableClassID("tyclass_table"), 0) << "exact spelling only";
    EXPECT_EQ(QuarvoTableClassID("TYClass_MorvelO_Action"), 0) << "old names belong to the registry";
}

TEST(ClassIDTable, ClassesAreBoundToTheirIDsByTheRegistrationRoutines)
{
    ScopedClassRegistry registry;
    TestResourceTable texts;
    AddQuarvoClassRegistration(qcg_Core, &RegisterTestCoreClasses);
    AddQuarvoClassRegistration(qcg_Core, &RegisterTestCoreClasses);  // once only
    gCoreRuns = 0;
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    RegisterQuarvoMapClasses();
    EXPECT_EQ(gCoreRuns, 1);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(100), &TYClass_SingleSign::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1), &TY_Quarvo::QClass);
    for (quint16 id = 2; id < 100; ++id)
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(id), nullptr);
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty());

    try {
        RegisterQuarvoCoreClasses();
        ADD_FAILURE() << "a second registration must raise";
    } catch (const EPlatformError& e) {
        EXPECT_EQ(e.Message(), "Duplicate Class Registration: TYClass_SingleSign");
    }
    EXPECT_THROW(RegisterQuarvoTableClass<TYTest_NoRow>(), EPlatformError);
    EXPECT_EQ(QuarvoClassRegistry().FindQuarvoClassGUID("TYTest_NoRow"), 0);

    RegisterQuarvoClass<TYTest_NoRow>(1700);
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList{"TYTest_NoRow: 1700, table none"});
}

}  // namespace
