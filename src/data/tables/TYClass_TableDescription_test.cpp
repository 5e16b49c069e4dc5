#include "data/tables/TYClass_TableDescription.h"

#include "data/tables/IQuarvoTableStructure.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

// An owner that answers the descriptor question as told.
class TYTest_Structure : public TY_Quarvo, public IQuarvoTableStructure {
    QUARVO_CLASS(TYTest_Structure, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYClass_TableDescription>(1);
    }
    bool DescriptorDuplicate() const override { return Duplicate; }
    bool Duplicate = false;
};
QUARVO_CLASS_IMPL(TYTest_Structure)

using TableDescriptionTest = TablesFixture;

TEST_F(TableDescriptionTest, GeometryDefaultsOnlyWhenCreated)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    TYClass_TableExtOption_Geometry* g = d->Tab_ExtOptions()->GetTableExtOption_Geometry();
    EXPECT_TRUE(g->SupportsPolygon());
    EXPECT_FALSE(g->SupportsPoint());
    EXPECT_EQ(d->Tab_ExtOptions()->GetSupportedGeometries(), GeometryModeBit(gmPolygon));
    g->SetSupportsPolygon(false);
    auto loaded = StreamCopy(*d);
    EXPECT_EQ(loaded->Tab_ExtOptions()->GetSupportedGeometries(), 0);
    g->SetSupportsPoint(true);
    g->SetSupportsPolygon(true);
    EXPECT_EQ(d->Tab_ExtOptions()->GetSupportedGeometries(),
              GeometryModeBit(gmPoint) | GeometryModeBit(gmPolygon));
    EXPECT_EQ(d->Tab_ExtOptions()->GetTableExtOption_MainTab()->GetUserClassName(),
              QStringLiteral("Project options"));
}

TEST_F(TableDescriptionTest, OptionBitsSomeReadInverted)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    EXPECT_TRUE(d->AllowEdit());
    EXPECT_TRUE(d->AllowDeleteRecord());
    EXPECT_TRUE(d->AllowInsertRecord());
    d->SetTab_Opt(16);
    EXPECT_FALSE(d->AllowEdit());
    d->SetTab_Opt(0);
    d->SetAllowInsertRecord(false);
    EXPECT_EQ(d->Tab_Opt(), 1u << 7);
    d->SetAllowDeleteRecord(false);
    EXPECT_EQ(d->Tab_Opt(), (1u << 7) | (1u << 6));
    d->SetIsMainTab(true);
    d->SetCalcLayerFromDepth(true);
    EXPECT_EQ(d->Tab_Opt(), (1u << 13) | (1u << 7) | (1u << 6) | 1u);
}

TEST_F(TableDescriptionTest, TableTypes)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    const struct {
        int type;
        bool units;
    } cases[] = {{0, false}, {1, true},   {9, true},  {10, false}, {11, true},  {12, false},
                 {19, true}, {24, false}, {26, true}, {33, true},  {34, false}, {40, false}};
    for (const auto& c : cases) {
        d->SetTab_Type(quint16(c.type));
        EXPECT_EQ(d->CanHaveUnits(), c.units) << c.type;
    }
    d->SetTab_Type(19);
    EXPECT_TRUE(d->IsLayerDataTable());
    EXPECT_FALSE(d->IsLayerDataTableWithComponents());
    d->SetLayerHasComponents(true);
    EXPECT_FALSE(d->CalculateLayerFromDepth());
    d->SetCalcLayerFromDepth(true);
    EXPECT_TRUE(d->CalculateLayerFromDepth());
    EXPECT_FALSE(d->IsObjectGroundDescription());
    d->SetTab_Type(2);
    d->SetIsClassData(true);
    EXPECT_TRUE(d->IsObjectGroundDescription());
    for (auto [type, reg] : {std::pair{1, 1}, {8, 2}, {9, 3}, {2, 0}}) {
        d->SetTab_Type(quint16(type));
        EXPECT_EQ(d->GetInvTypeRegType(), reg) << type;
    }
    QString text = QStringLiteral("unchanged");
    EXPECT_FALSE(TYClass_TableDescription::GetTabTypeAsString(17, text));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_TRUE(TYClass_TableDescription::GetTabTypeAsString(15, text));
    EXPECT_EQ(text, QString::fromUtf8("Ausbau Spülung"));
}

TEST_F(TableDescriptionTest, NamesAndInvestigationType)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    d->SetTab_Desc(QStringLiteral("LOCDEPTH"));
    d->SetStoredDisplayName(QStringLiteral("Layers"));
    EXPECT_EQ(d->DisplayNameCLDefault(), QStringLiteral("Layers"));
    // A definition of the old form gets its name as the text of language 0.
    auto loaded = StreamCopy(*d);
    EXPECT_EQ(loaded->DisplayName_LocalizeStrings()->GetString(ystr_automatic), QStringLiteral("Layers"));
    loaded->DisplayName_LocalizeStrings()->SetString(ystr_automatic, QStringLiteral("Layer data"));
    EXPECT_EQ(loaded->DisplayNameDesc(), QStringLiteral("Layer data [LOCDEPTH]"));
    EXPECT_EQ(loaded->DisplayNameIPLocalized(), QStringLiteral("Layer data"));
    for (auto [stored, desc, corrected] : {std::tuple{"AB", "???", "AB?"},
                                           {"ABCD", "ABC", "ABCD"},
                                           {"", "???", "???"},
                                           {"XYZ", "XYZ", "XYZ"}}) {
        d->SetTab_InvestigationType(QString::fromLatin1(stored));
        EXPECT_EQ(d->GetInvTypeDesc(), QString::fromLatin1(desc));
        EXPECT_EQ(d->CorrectInvType(), QString::fromLatin1(corrected));
        EXPECT_EQ(d->Tab_InvestigationType(), QString::fromLatin1(stored));
    }
    d->SetAllwaysShowContentDecimals(true);
    QuarvoPtr<TY_Quarvo> copy = d->CreateRootClassCopy();
    EXPECT_TRUE(static_cast<TYClass_TableDescription*>(copy.get())->AllwaysShowContentDecimals());
}

TEST_F(TableDescriptionTest, DescriptorDuplicateAsksTheOwner)
{
    auto free = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    EXPECT_FALSE(free->DescriptorDuplicate());
    auto owner = TY_Quarvo::CreateRoot<TYTest_Structure>();
    auto* d = static_cast<TYClass_TableDescription*>(owner->GetChild(1));
    EXPECT_FALSE(d->DescriptorDuplicate());
    owner->Duplicate = true;
    EXPECT_TRUE(d->DescriptorDuplicate());
}

TEST_F(TableDescriptionTest, JSONExportNamesInTheirOrder)
{
    auto d = TY_Quarvo::CreateRoot<TYClass_TableDescription>();
    d->SetTab_Desc(QStringLiteral("NOTEXPORTED"));
    const QString json = d->SaveToJSONExportString();
    qsizetype last = -1;
    for (const char* name :
         {"DisplayNameCLDefault", "Tab_Opt", "Tab_Type", "Tab_Language", "Tab_InvestigationType",
          "DisplayName_LocalizeStrings", "Tab_ExtOptions", "TableExtOption_Geometry", "SupportsPoint",
          "SupportsLine", "SupportsMultiPoint", "SupportsPolygon"}) {
        const qsizetype at = json.indexOf(QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"'));
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_FALSE(json.contains(QStringLiteral("NOTEXPORTED")));
    EXPECT_FALSE(json.contains(QStringLiteral("TableExtOption_MainTab")));
}

}  // namespace
