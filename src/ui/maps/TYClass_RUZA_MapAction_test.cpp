// The map start page's actions on the database "Geo" of the map view's
// fixture: the maps listed by name with their owners, a project the rights
// hide left out, and a new map's name found again whatever quotes it holds.
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/users/TYClass_UserRights.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "ui/maps/WebMapTestSupport.h"

#include <gtest/gtest.h>

using namespace WebMapTest;

namespace {

class MapStartPage : public WebMapFixture {
protected:
    void SetUp() override
    {
        WebMapFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterQuarvoMapActionClasses();
        Data = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"));
        Links = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK"));
        if (!Link().TableInDBExists(Data))
            Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1 (ADC_ID INTEGER, ADC_NAME VARCHAR(100), "
                                             "ADC_TYPE VARCHAR(10))")
                                  .arg(Data));
        if (!Link().TableInDBExists(Links))
            Link().ExecuteSQL(
                QStringLiteral("CREATE TABLE %1 (ADC_ID INTEGER, PRJ_ID VARCHAR(10), INVID VARCHAR(40))")
                    .arg(Links));
    }
    void AddDocument(qint32 ID, const QString& Name, const QString& Type, const QString& PrjID,
                     const QString& InvID)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (ADC_ID, ADC_NAME, ADC_TYPE) VALUES (:I, :N, :T)").arg(Data),
            {{QStringLiteral("I"), ID}, {QStringLiteral("N"), Name}, {QStringLiteral("T"), Type}});
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (:I, :P, :V)").arg(Links),
            {{QStringLiteral("I"), ID}, {QStringLiteral("P"), PrjID}, {QStringLiteral("V"), InvID}});
    }
    static QStringList Names(const std::vector<TRUZAMapListRow>& Rows)
    {
        QStringList names;
        for (const TRUZAMapListRow& row : Rows)
            names << row.ADC_NAME;
        return names;
    }
    QString Data;
    QString Links;
};

TEST_F(MapStartPage, TheListHoldsTheDatabasesMapsByNameWithoutTheHiddenProjects)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    EXPECT_TRUE(list->GetInfoTable().empty());  // no node: no database
    list->SetGOMClass(DatabaseNode);
    EXPECT_TRUE(list->GetInfoTable().empty());

    AddDocument(1, QStringLiteral("Site map"), QStringLiteral("YGM"), PrjID, QStringLiteral("Project"));
    AddDocument(2, QStringLiteral("Report"), QStringLiteral("PDF"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"));
    AddDocument(3, QStringLiteral("Area map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"));
    AddDocument(4, QStringLiteral("Hidden map"), QStringLiteral("YGM"), QStringLiteral("HID003"),
                QStringLiteral("Project"));
    // Read once: the rows added since come with the next read.
    EXPECT_TRUE(list->GetInfoTable().empty());
    list->ClearInfoTable();
    EXPECT_EQ(
        Names(list->GetInfoTable()),
        (QStringList{QStringLiteral("Area map"), QStringLiteral("Hidden map"), QStringLiteral("Site map")}));
    const std::optional<TRUZAMapListRow> area = list->FindRow(3);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->PRJ_ID, QStringLiteral("DBDEF"));
    EXPECT_EQ(area->INVID, QStringLiteral("DATABASE"));
    EXPECT_FALSE(list->FindRow(2));  // not a map

    Db().UserRights()->CheckProjectHidden(QStringLiteral("HID003"), 32);
    list->ClearInfoTable();
    EXPECT_EQ(Names(list->GetInfoTable()),
              (QStringList{QStringLiteral("Area map"), QStringLiteral("Site map")}));
    // A hidden project's map is not offered by its ID either.
    EXPECT_FALSE(list->FindRow(4));
}

TEST_F(MapStartPage, ANewMapsNameIsFoundExactlyAsWrittenQuotesAndAll)
{
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    EXPECT_FALSE(action->CheckNameExisting(QStringLiteral("Demo map")));  // no database
    action->SetGOMClass(DatabaseNode);
    AddDocument(7, QStringLiteral("O'Brien's map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"));
    AddDocument(8, QStringLiteral("Report"), QStringLiteral("PDF"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"));
    const std::pair<const char*, bool> cases[] = {
        {"O'Brien's map", true}, {"O''Brien''s map", false}, {"Report", false},  // a document, but no map
        {"x' OR '1'='1", false}, {"Demo map", false},
    };
    for (const auto& [name, exists] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(action->CheckNameExisting(QString::fromLatin1(name)), exists);
    }
}

TEST_F(MapStartPage, TheCacheActionOpensTheCacheOfTheNodesDatabaseAndClearsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_HandleCache>();
    action->SetCacheFolder(folder.path());
    action->SetGOMClass(nullptr);
    EXPECT_EQ(action->CacheDatabase(), nullptr);
    action->SetGOMClass(DatabaseNode);
    TMapCacheDatabase* cache = action->CacheDatabase();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->StorageFileName(),
              GetMapCacheFileName(Db().Settings()->ConnectionString(), folder.path()));

    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("l"));
    layer->SetEPSG(25832);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    layer->AddPoint(500000, 5700000);
    const TMapCacheKey key{QStringLiteral("SELECT 1"), QStringLiteral("Geo"), QString()};
    ASSERT_TRUE(cache->Layer_ToCache(*layer, key, QStringLiteral("map"), 0));
    EXPECT_EQ(cache->LayerStatistics().size(), 1u);
    EXPECT_GT(cache->StorageSize(), 0);
    cache->ClearAll();
    cache->ReloadLayerStatistics();
    EXPECT_TRUE(cache->LayerStatistics().empty());
    EXPECT_FALSE(cache->Layer_Get(key));
}

}  // namespace
