#include "data/tables/structures/TYClass_SystemStructures.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

class SystemStructuresTest : public TablesFixture {
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        FSystem = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    }
    QuarvoPtr<TYClass_SystemStructures> FSystem;
};

TEST_F(SystemStructuresTest, FieldDefinitionTableInAnyLetterCase)
{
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
    ASSERT_EQ(fields->Count(), 13);
    for (int i = 0; i < 13; ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(f->Field_Name(), QString::fromLatin1(expected[i].Name));
        EXPECT_EQ(f->Field_Type(), QString::fromLatin1(expected[i].Type));
        EXPECT_EQ(f->Field_Len(), expected[i].Length);
        EXPECT_EQ(f->Field_Dec(), 0);
        EXPECT_EQ(f->Field_Cnt(), i + 1);
        EXPECT_EQ(f->Field_Opt(), expected[i].Options);
        EXPECT_EQ(f->Field_Fmt(), QString::fromLatin1(expected[i].Format));
    }
    EXPECT_EQ(fields->Field(0)->Field_Long(), QStringLiteral("Descriptor"));
    EXPECT_EQ(FSystem->GetSystemStructure(QStringLiteral("NOSUCHTABLE")), nullptr);
    EXPECT_EQ(FSystem->GetSystemStructure(QString()), nullptr);
}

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
        descriptors.insert(s->GetStructureDescriptor().toUpper());
        fieldCount += s->GetFieldDefs()->Count();
    }
    EXPECT_EQ(descriptors.size(), 81);
    EXPECT_EQ(fieldCount, 423) << "every field row belongs to one table";

    // A stream brings nothing of its own: the tables are built once.
    TQuarvoStream stream;
    FSystem->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    FSystem->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(FSystem->GetTableStructures()->Count(), 81);
}

TEST_F(SystemStructuresTest, NamesCountersAndOptionsFromTheRows)
{
    const TYClass_TableStructure* view = FSystem->GetSystemStructure(QStringLiteral("PARAMVIEW"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDescription()->DisplayNameCLDefault(), QStringLiteral("Display units"));
    const TYClass_FieldDef* unit = view->GetFieldDefs()->FindFieldDef(QStringLiteral("VUNIT"));
    ASSERT_NE(unit, nullptr);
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
    EXPECT_EQ(depthFmt->Field_Fmt(), QStringLiteral(".2"));
    EXPECT_EQ(depthFmt->Field_Dec(), 4);
    const TYClass_FieldDef* time =
        FSystem->GetSystemStructure(QStringLiteral("GRAINAREOMETER"))->GetFieldDefs()->Field(0);
    EXPECT_EQ(time->Field_Name(), QStringLiteral("GAr_Time"));
    EXPECT_EQ(time->FieldTypeType(), quarft_TimeStamp);
    EXPECT_EQ(FSystem->GetSystemStructure(QStringLiteral("REGRPAIR"))->GetFieldDefs()->Field(3)->Field_Opt(),
              1179712u);
}

}  // namespace
