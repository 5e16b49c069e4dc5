// The time-line series as the regressions, generators and checked fixed
// lines see them: a collection of series, each with its value table, time
// range, fixed value and data source, and the derived series' objects as
// its children. They stand in for the persistent series classes.
#pragma once

#include "core/TY_ClassRegistry.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/Quarvo_TimeLineSerieAccess.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"

#include <QDate>
#include <vector>

// The three CHILD items exist side by side in each series, whatever its SerieType says;
// SerieRegression() below decides by the type whether the regression is handed out.
#define TimeLineSerieStandIn_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, UserCaption, SetUserCaption, "UserCaption")                       \
    X(ENUM, 2, TY_PropertyByte, TYDTimeLineSerieType, SerieType, SetSerieType, "SerieType")                  \
    X(CHILD, 12, TYClass_YDTimeLineRegression, Regression, "Regression")                                     \
    X(CHILD, 13, TYClass_YDTimeLineGenerator, Generator, "Generator")                                        \
    X(CHILD, 14, TYClass_YDTimeLineCheckedFixedLine, CheckedFixedLine, "CheckedFixedLine")

// The interface's getters answer from the public fields at the end of the class, which a test sets
// directly, and its two setters only record what they were told. So a test arranges a series
// without a database and reads back afterwards what the calculation under test passed in.
class TimeLineSerieStandIn : public TY_Quarvo, public IQuarvoTimeLineSerie {
    QUARVO_CLASS(TimeLineSerieStandIn, TY_Quarvo)
    QUARVO_ITEMS(TimeLineSerieStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    // The value table is a root of its own, held by the smart pointer and not by an item. The
    // order of the names fixes the column indexes: Add() writes TIME as 0, VALUE as 1 and SMPID as
    // 5, so a name inserted before SMPID would shift its values into the wrong column.
    void InitRuntime() override
    {
        inherited::InitRuntime();
        Pictures = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const char* name : {"TIME", "VALUE", "LABEL", "X3", "BREAK", "SMPID"})
            Pictures->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20, 0);
    }
    QString SerieUserCaption() const override { return UserCaption(); }
    TYDTimeLineSerieType SerieKind() const override { return SerieType(); }
    TYClass_Table* SeriePictures() override { return Pictures.get(); }
    TTimeLineSerieTimeRange SerieTimeRange() const override { return Range; }
    // Only records the call. SerieTimeRange() goes on returning Range, so a test can tell the
    // series' own range from the one set for the regression.
    void SetRegressionTimeRange(bool AUse, const TTimeLineSerieTimeRange& ARange) override
    {
        UseRegressionRange = AUse;
        RegressionRange = ARange;
    }
    double SerieFixedValue() const override { return FixedValue; }
    qint32 SerieDataSourceType() const override { return DataSourceType; }
    qint32 SerieMFrameObjIndex() const override { return MFrameObjIndex; }
    QString SerieDataSourceFormula() const override { return Formula; }
    // Null for every type but gdtlsRegression, although the child exists. A test must set the type
    // before the regression can be found through the interface.
    TYClass_YDTimeLineRegression* SerieRegression() override
    {
        return SerieType() == gdtlsRegression ? Regression() : nullptr;
    }
    // Keeps just the caption of the source, enough for a test to see which series the calculation
    // was taken from.
    void AssignSerieCalculation(const IQuarvoTimeLineSerie& ASource) override
    {
        CalculationFrom = ASource.SerieUserCaption();
    }

    // A value record: time (days), value text, SMPID (none for 0).
    void Add(double ATime, const QString& AValue, qint32 ASMPID = 0)
    {
        TYClass_Record* r = Pictures->AppendRecord();
        r->SetValue(0, TimeLineExactText(ATime));
        // The value goes in as the caller's text, unconverted, so a test can also store an entry
        // that is not a plain number.
        r->SetValue(1, AValue);
        if (ASMPID) r->SetValueInt(5, ASMPID);
    }
    // Turns the number into text the same way as the time and hands it to the overload above, so
    // both fill the record alike.
    void Add(double ATime, double AValue, qint32 ASMPID = 0)
    {
        Add(ATime, TimeLineExactText(AValue), ASMPID);
    }

    QuarvoPtr<TYClass_Table> Pictures;
    TTimeLineSerieTimeRange Range;
    bool UseRegressionRange = false;
    TTimeLineSerieTimeRange RegressionRange;
    // A plain constant for SerieFixedValue(); it is not written into the value table.
    double FixedValue = 0;
    qint32 DataSourceType = 1;
    qint32 MFrameObjIndex = 1;
    QString Formula;
    // Empty until AssignSerieCalculation() has been called.
    QString CalculationFrom;
};

#define TimeLineSeriesStandIn_ITEMS(X) X(COLLECTION, TimeLineSerieStandIn, "Series")

class TimeLineSeriesStandIn : public TY_Quarvo, public IQuarvoTimeLineSeries {
    QUARVO_CLASS(TimeLineSeriesStandIn, TY_Quarvo)
    QUARVO_ITEMS(TimeLineSeriesStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    int TimeLineSerieCount() const override { return Count(); }
    IQuarvoTimeLineSerie* TimeLineSerieAt(int AIndex) const override
    {
        return CollectionItemClass<TimeLineSerieStandIn>(AIndex);
    }
    // The new series lives in the collection, and the caller gets the pointer only to fill it.
    // Captions are not checked for duplicates, although links refer to a series by its caption.
    TimeLineSerieStandIn* Add(const QString& ACaption, TYDTimeLineSerieType AType)
    {
        auto* s = AddClassToCollection<TimeLineSerieStandIn>();
        s->SetUserCaption(ACaption);
        s->SetSerieType(AType);
        return s;
    }
};

// A frame of two locations around a chart's series: its database and,
// for each object, a measuring point "MP<index + 1>" and a name.
#define TimeLineFrameStandIn_ITEMS(X) X(CHILD, 1, TimeLineSeriesStandIn, Series, "Series")
// Answers the frame's questions with constants. Lookups that would need a loaded object or a query
// return null, so code under test gets by on the names, the measuring points and the database
// pointer.
class TimeLineFrameStandIn : public TY_Quarvo, public IQuarvoObjectFrame {
    QUARVO_CLASS(TimeLineFrameStandIn, TY_Quarvo)
    QUARVO_ITEMS(TimeLineFrameStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    TYClass_Database* DATA_GetDatabase() const override { return Database; }
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const override { return nullptr; }
    QString DATA_GetProjectID() const override { return QStringLiteral("PRJ-7"); }
    QString DATA_GetFirstObjectIdent() const override { return QString(); }
    void DATA_AddObjectIDs(QStringList&) const override {}
    QString DATA_GetSelectedObjectINVID() const override { return QString(); }
    // Two objects, with indexes 0 and 1. The methods below do not check the index; they compute a
    // name for whatever number comes in.
    qint32 DATA_GetObjectCount() const override { return 2; }
    void DATA_GetFrameObjectInfo(qint32 AIndex, quint8& AKind, QString& AMesPoint,
                                 QString& AObject) const override
    {
        // Index 1 gives measuring point "MP2" and object "2", and DATA_GetObjectName() gives "Well
        // 2" for it: indexes count from 0, names from 1.
        AKind = 1;
        AMesPoint = QStringLiteral("MP%1").arg(AIndex + 1);
        AObject = QString::number(AIndex + 1);
    }
    QString DATA_GetObjectName(qint32 AIndex) const override
    {
        return QStringLiteral("Well %1").arg(AIndex + 1);
    }
    QString DATA_GetMessPointNameHint(qint32, qint32, qint32) const override { return QString(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return nullptr; }
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override { return nullptr; }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32) const override { return nullptr; }
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString&, const QString&) override
    {
        return nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override { return nullptr; }
    void DATA_AddQueryDataSources(QStringList&) const override {}
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString&) const override { return nullptr; }
    // False means no elevation; the caller's variable is left untouched.
    bool DATA_GetStartElevation(double&) const override { return false; }
    // Null unless a test sets it. The frame does not delete it.
    TYClass_Database* Database = nullptr;
};

// The fixture: a chart's series with the stand-ins registered, and the
// 1 March 2024 as day 0 of the tests' time lines.
class TimeLineSeriesTest : public ChartsTest {
protected:
    // The classes are registered before CreateRoot makes an instance of one of them. Each needs an
    // id of its own.
    TimeLineSeriesTest()
    {
        RegisterQuarvoClass<TimeLineSerieStandIn>(60420);
        RegisterQuarvoClass<TimeLineSeriesStandIn>(60421);
        RegisterQuarvoClass<TimeLineFrameStandIn>(60422);
        Series = TY_Quarvo::CreateRoot<TimeLineSeriesStandIn>();
    }
    static double Day(double AOffset)
    {
        // Days are counted from 30 December 1899, so Day(0) is 45352 and Day(0.5) is 45352.5, noon
        // of 1 March 2024.
        return double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 1))) + AOffset;
    }
    // A factor of a regression: linked to ACaption.
    static TYClass_TimeLineSourceLink* AddLink(TYClass_TimeLineSourceLinks* ALinks, const QString& ACaption)
    {
        auto* link = ALinks->AddClassToCollection<TYClass_TimeLineSourceLink>();
        // The link holds the caption alone, not a pointer to the series.
        link->SetSourceSeriesName(ACaption);
        return link;
    }

    // GoogleTest constructs a fixture object for each test, so every test starts with an empty
    // collection.
    QuarvoPtr<TimeLineSeriesStandIn> Series;
};
