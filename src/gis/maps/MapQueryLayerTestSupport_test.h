// The query-layer tests' database: the table LOC_PTS of four points (two
// projects, systems 31467, 0, 1 and 25832, dates and WKT squares) on a
// prepared database, the points' user-template query, and a map in 25832
// with one query layer over them.
#pragma once

#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QTemporaryDir>

#include <ogr_feature.h>
#include <ogr_geometry.h>

namespace MapsTest {

class QueryLayerBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoQueriesClasses();
        MapsTest::RegisterMapClasses();
    }
    void InstallService() override { RegisterQuarvoQueryDatabaseServices(); }
    void RemoveService() override { UnregisterQuarvoQueryDatabaseServices(); }
    void DropTables() override
    {
        DatabaseTest::DropExistingTables(Link(), {Table(QStringLiteral("LOC_PTS"))});
        DropTablesAndSystemTables({});
    }

    // Four points of project AAA001: P1 in 31467 (Gauss-Krüger), P2 with
    // system 0, P3 with system 1, P4 of project BBB002 in 25832; P1 and P4
    // with a date, P1 and P2 with a square as WKT.
    void CreatePoints()
    {
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
        fields->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        fields->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 20, 4);
        fields->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 20, 4);
        fields->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 5, 0);
        fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        fields->AddField(QStringLiteral("MEASDATE"), QStringLiteral("D"), 0, 0);
        fields->AddField(QStringLiteral("GEOWKT"), QStringLiteral("M"), 0, 0);
        CreateLocTable(QStringLiteral("PTS"), *fields);
        const struct {
            const char* Prj;
            int Loc;
            double X, Y;
            int EPSG;
            const char* Date;
            const char* WKT;
        } rows[] = {
            {"AAA001", 1, 3500000, 5700000, 31467, "2024-05-17",
             "POLYGON((3500000 5700000,3500010 5700000,3500010 5700010,3500000 5700010,3500000 5700000))"},
            {"AAA001", 2, 500100, 5700100, 0, nullptr,
             "POLYGON((500100 5700100,500110 5700100,500110 5700110,500100 5700110,500100 5700100))"},
            {"AAA001", 3, 500200, 5700200, 1, nullptr, nullptr},
            {"BBB002", 1, 500300, 5700300, 25832, "2025-01-02", nullptr},
        };
        for (const auto& r : rows) {
            const QString invid =
                QString::fromLatin1(r.Prj) + QStringLiteral("%1???000").arg(r.Loc, 4, 10, QLatin1Char('0'));
            QVariantMap values{
                {QStringLiteral("P"), QLatin1String(r.Prj)},
                {QStringLiteral("L"), r.Loc},
                {QStringLiteral("I"), invid},
                {QStringLiteral("X"), r.X},
                {QStringLiteral("Y"), r.Y},
                {QStringLiteral("E"), r.EPSG},
                {QStringLiteral("N"), QStringLiteral("Point %1").arg(r.Loc)},
                {QStringLiteral("D"), r.Date ? QVariant(QDate::fromString(QLatin1String(r.Date), Qt::ISODate))
                                             : QVariant(QMetaType(QMetaType::QDate))},
                {QStringLiteral("W"),
                 r.WKT ? QVariant(QLatin1String(r.WKT)) : QVariant(QMetaType(QMetaType::QString))}};
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, EPSG, NAME, "
                               "MEASDATE, GEOWKT) VALUES (:P, :L, :I, :X, :Y, :E, :N, :D, :W)")
                    .arg(Table(QStringLiteral("LOC_PTS"))),
                values);
        }
    }

    // The query of the points: a user template over LOC_PTS with the
    // project's filter, coordinates, systems and, with WithWKT, the records'
    // WKT; NAME and MEASDATE as result fields.
    void FillPointsQuery(TYClass_YQQuery& query, bool WithWKT)
    {
        query.SetQueryName(QStringLiteral("Points"));
        TYClass_YQSingleQuery* s = query.SingleQueries()->AddQuery();
        s->SetQueryType(yqsqt_UserTemplate);
        // SQLite keeps dates as text.
        s->SetDetectDateTimeFields(true);
        // The template names the table without its owner, as the query
        // editors store it; the statement puts the owner before it.
        QString physical = Table(QStringLiteral("LOC_PTS"));
        if (const QString owner = Link().GetDBOwner(); !owner.isEmpty() && physical.startsWith(owner))
            physical = physical.mid(owner.size());
        s->Tables()->AddTable(physical);
        s->TemplateDef()->TemplateJoin()->SetFrom(physical);
        const QString p = physical + QLatin1Char('.');
        TYClass_YQTemplateDestFields* dest = s->TemplateDef()->TemplateDestFields();
        dest->SetDestPRJIDField(p + QStringLiteral("PRJ_ID"));
        dest->SetDestLOCIDField(p + QStringLiteral("LOCID"));
        dest->SetDestOIDField(p + QStringLiteral("INVID"));
        dest->SetDestINVIDField(p + QStringLiteral("INVID"));
        dest->SetDestXCOORDField(p + QStringLiteral("XCOORD"));
        dest->SetDestYCOORDField(p + QStringLiteral("YCOORD"));
        dest->SetDestEPSGField(p + QStringLiteral("EPSG"));
        if (WithWKT) dest->SetDestWKTField(p + QStringLiteral("GEOWKT"));
        s->TemplateDef()->TemplateWhereFields()->SetWherePRJIDField(p + QStringLiteral("PRJ_ID"));
        s->ResultFields()->AddResultField(p + QStringLiteral("NAME"));
        s->ResultFields()->AddResultField(p + QStringLiteral("MEASDATE"));
    }

    // A map in 25832 over the database with one query layer of a user
    // template over the points.
    TYClass_RUZA_LayerQuery* AddLayer(bool WithWKT, const QString& TemplateObjID = QString())
    {
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Map->SetCurrentDB(db.get());
        Map->SetCacheFolder(cacheFolder.path());
        Map->MapSettings()->SetEPSGCode(25832);
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Points"));
        layer->SetTemplateObjID(TemplateObjID);
        FillPointsQuery(*layer->YQQuery(), WithWKT);
        layer->AfterCreateOrLoad();
        return layer;
    }
    void Build() { Map->RenderMap(&viewer, nullptr, UseCompleteLoading); }
    static QMap<QString, qint64> ByInvid(const TGisVectorLayer& Layer)
    {
        QMap<QString, qint64> result;
        const int field = Layer.FindField(QStringLiteral("INVID"));
        for (qint64 uid : Layer.UIDs())
            result.insert(QString::fromUtf8(Layer.Feature(uid)->GetFieldAsString(field)), uid);
        return result;
    }
    static QPointF PointOf(const TGisVectorLayer& Layer, qint64 UID)
    {
        const auto* point = Layer.Feature(UID)->GetGeometryRef()->toPoint();
        return {point->getX(), point->getY()};
    }

    QTemporaryDir cacheFolder;
    MapsTest::TViewer viewer;
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

}  // namespace MapsTest
