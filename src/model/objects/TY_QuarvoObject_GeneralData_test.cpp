#include "model/objects/ObjectsTestSupport.h"

#include <cmath>

namespace {

using namespace ObjectsTest;

class ObjectGeneralData : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
    }
};

TEST_F(ObjectGeneralData, ReadsTheFirstFilledStructureAndWritesAll)
{
    auto object = NewObject("BOH");
    // NAME2 is in LOC (empty) and in LOC2 (filled).
    object->GENDATA_FindRecord(QStringLiteral("LOC2"))->SetValue(2, QStringLiteral("second"));
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("name2")), QStringLiteral("second"));

    object->GENDATA_SetFieldContent(QStringLiteral("NAME2"), QStringLiteral("both"), false, true);
    EXPECT_EQ(object->GENDATA_FindRecord(QStringLiteral("LOC"))->GetValue(QStringLiteral("NAME2")),
              QStringLiteral("both"));
    EXPECT_EQ(object->GENDATA_FindRecord(QStringLiteral("LOC2"))->GetValue(QStringLiteral("NAME2")),
              QStringLiteral("both"));
    // Without override a value stays.
    object->GENDATA_SetFieldContent(QStringLiteral("NAME2"), QStringLiteral("other"), false, false);
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("NAME2")), QStringLiteral("both"));
    EXPECT_TRUE(object->GENDATA_WasChanged());
}

TEST_F(ObjectGeneralData, TheObjectGUIDComesOnlyFromTheMainTable)
{
    auto object = NewObject("BOH");
    object->GENDATA_FindRecord(QStringLiteral("LOC2"))->SetValue(3, QStringLiteral("{GUID-2}"));
    EXPECT_TRUE(object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")).isEmpty());
    object->GENDATA_FindRecord(QStringLiteral("LOC"))->SetValue(6, QStringLiteral("{GUID-1}"));
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), QStringLiteral("{GUID-1}"));
}

TEST_F(ObjectGeneralData, NumbersCoordinatesAndDates)
{
    auto object = NewObject("BOH");
    EXPECT_TRUE(std::isnan(object->GENDATA_GetX()));
    // Empty coordinates are no numbers and count as set.
    EXPECT_TRUE(object->GENDATA_HasCoordinates());
    object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, 3500123.25);
    object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, 0);
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("XCOORD")), QStringLiteral("3500123.25"));
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 3500123.25);
    object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("0"), false, true);
    EXPECT_FALSE(object->GENDATA_HasCoordinates());
    object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("no date"), false, true);
    EXPECT_EQ(object->GENDATA_GetFieldContentDateTime(QStringLiteral("TK25")), 0);
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(QStringLiteral("TK25")), 0);
}

TEST_F(ObjectGeneralData, MapSheetOfAProjectID)
{
    const struct {
        const char* Project;
        qint32 Sheet;
    } cases[] = {{"A12345", 1234}, {"ABCDEF", 0}, {"000123", 1}, {"AB0123", 123}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_QuarvoObject::GENDATA_CHECK_GETTK25PRJID(QString::fromLatin1(c.Project)), c.Sheet)
            << c.Project;
    auto object = NewObject("BOH");
    object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("0123"), false, true);
    EXPECT_FALSE(object->GENDATA_CHECK_TK25PRJID(QStringLiteral("AB0123")));
    object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("123"), false, true);
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(QStringLiteral("AB0123")));
    // Without a database every archive number is free.
    EXPECT_TRUE(object->GENDATA_CHECK_VEKTARNUM(QStringLiteral("LOCREG"), true));
}

TEST_F(ObjectGeneralData, ReadOnlyRules)
{
    auto object = NewObject("BOH");
    EXPECT_FALSE(object->GENDATA_ReadOnly());
    Defs->FindDefinitionsCoreStructure(QStringLiteral("LOC"))->GetDescription()->SetAllowEdit(false);
    EXPECT_TRUE(NewObject("BOH")->GENDATA_ReadOnly());
    // Without general data only the object's own flag counts.
    Type("BARE", {"LAY"});
    auto bare = NewObject("BARE");
    EXPECT_FALSE(bare->GENDATA_ReadOnly());
    EXPECT_TRUE(bare->GENDATA_MainTableAllowInsertRecord());
    bare->Runtime.LocRegOptions = 1;
    EXPECT_TRUE(bare->GENDATA_ReadOnly());
}

}  // namespace
