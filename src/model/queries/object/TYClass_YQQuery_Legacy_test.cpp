/*
 * Writes queries byte by byte in the old stream layout, loads them through
 * LoadQuarvoClassFromStream and compares the result with the current object model. A case row
 * feeds the byte builder, the bytes go to the fixture's loader, and the same row then tells which
 * parts the loaded query must have. Filter conditions are translated with the help of a field
 * resolver that the fixture installs for the whole process, so it has to be in place before a load
 * and removed afterwards. One test compares the builder's output with a stored file, and another
 * damages a single byte to see that a failed load changes nothing.
 */
#include "model/queries/object/TYClass_YQQuery.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/queries/QueriesTestSupport.h"

#include <cstring>

namespace {

using namespace QueriesTest;

// Written as a text at the start of the stream and again in its root record; the fixture saves the
// registry entry of the same name.
const QByteArray YQLegacyID("Quarvo30-LOCMESQUERY");

// The measurement model as the conversion asks it: data type SMP with a date
// parameter SMPDATE and a text parameter SMPNAME.
class YQLegacyFields final : public IYQLegacySelectionFields {
public:
    bool DataTypeExists(const QString& DataTypeDesc) const override
    {
        return DataTypeDesc == QLatin1StringView("SMP");
    }
    QString FieldType(const QString& DataTypeDesc, const QString& FieldName) const override
    {
        // An empty type is the answer for an unknown data type or field. NOSUCH ends here, and the
        // table test expects its condition to disappear from the converted filter.
        if (DataTypeDesc != QLatin1StringView("SMP")) return QString();
        if (FieldName == QLatin1StringView("SMPDATE")) return QStringLiteral("D");
        if (FieldName == QLatin1StringView("SMPNAME")) return QStringLiteral("C");
        if (FieldName == QLatin1StringView("DEPTH")) return QStringLiteral("N");
        return QString();
    }
};

// Input for one old stream. Hi and QueryType decide which blocks are written at all, so a value
// such as PartSort has no effect in a row with Hi 1.
struct TYQLegacyCase {
    const char* Name;
    quint8 Hi;
    quint8 QueryType;  // TYQ_ObjQueryType
    QByteArray QType;
    quint8 VisualSort;
    quint8 PartSort;
    // Conditions and their connectors as separate texts in reading order: condition, " AND ",
    // condition. An empty list writes a selection count of 0 and none of the nested selection
    // records.
    QList<QByteArray> Filter;
};

// Appends one project record and returns the same builder for chaining. T1 and T3 are the two
// texts that compete for the database name: "LocDataBase1" gives way to the path in T3, while
// "MyDB" is kept.
TLegacyBytes& YQLegacyProject(TLegacyBytes& B, const QByteArray& PrjID, const QByteArray& T1,
                              const QByteArray& T3)
{
    double date = 45000.5;
    // The double goes into the stream as its eight raw memory bytes; memcpy copies them without
    // reading the value through a pointer of another type.
    QByteArray d(8, '\0');
    std::memcpy(d.data(), &date, 8);
    return B.id(2086)
        .u8(0)
        .text(T1)
        .text("")
        .text(T3)
        .u16(0)
        .strN(6, PrjID)
        .strN(40, "Projekt " + PrjID)
        .strN(40, "Alias")
        .u8('P')
        .i32(3)
        .strN(20, "Autor")
        .raw(d);
}

// Values follow each other by position, so a field added, dropped or moved here shifts everything
// behind it. The group row with Hi 2 must also stay equal to the stored hex file, which another
// test compares byte for byte.
QByteArray YQLegacyQuery(const TYQLegacyCase& C)
{
    TLegacyBytes b;
    b.i16(3606).text(YQLegacyID).u8(C.Hi).u8(0);
    b.root(3606, YQLegacyID, C.Hi, 0);
    b.text("Alte Abfrage").u8(0).u8(C.QueryType).u8(2).u8(1);
    b.coll(1).id(3605).text("Teil 1").text(C.QType);
    b.coll(1).id(3603).coll(1).id(3602).text("LOC.DEPTH").text("> 10");
    b.coll(1).id(3604).text("LOC.NAME").text(" m").u8(C.VisualSort);
    b.u8(0).text("");
    // Projects come before the objects that refer to them by their six-character ID. The other
    // query types go straight on to the part after this block.
    if (C.QueryType == 2) {
        b.coll(2);
        YQLegacyProject(b, "ABC123", "LocDataBase1", "C:\\Daten\\a.mdb");
        YQLegacyProject(b, "XYZ999", "MyDB", "C:\\Daten\\b.mdb");
        b.coll(2);
        // The first object is given in pieces, project ABC123 and number 17, and its ID has to be
        // composed on loading. The second one brings its complete 16-character ID.
        b.id(3600).i16(0).i16(0).strN(6, "ABC123").i16(17).text("B 17");
        b.id(3601).i16(0).i16(1).strN(16, "XYZ9990003BOH001").text("MP 1");
    }
    // A stream with Hi 1 ends before this block. The loaded query must then fall back to no part
    // sort and no preselection.
    if (C.Hi > 1) {
        b.u8(C.PartSort);
        b.id(2132).text("Quarvo30-Selection").u8(1).u8(0).i32(C.Filter.isEmpty() ? 0 : 1);
        if (!C.Filter.isEmpty()) {
            b.id(2131).descr4("SMP").text("Auswahl").i32(0).coll(1);
            b.id(2130).descr4("SMP").text("Datum").i32(0);
            // The number of texts precedes them: five for a filter of three conditions and two
            // connectors.
            b.id(70).i32(qint32(C.Filter.size()));
            for (const QByteArray& f : C.Filter)
                b.text(f);
            b.usStrColl({}).text("").text("").text("").text("").text("");
        }
    }
    return b.bytes();
}

class ObjectQueryLegacy : public TQueriesFixture {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        // Saved is a copy, so whatever happens to the registry entry during a test can be undone
        // in TearDown.
        Saved = QuarvoStmIdf(u"Quarvo30-LOCMESQUERY");
        SetYQLegacySelectionFields(&Fields);
    }
    // Takes the resolver out first, because it points to an object that does not outlive the test,
    // then empties the class registry and puts the saved identification back.
    void TearDown() override
    {
        SetYQLegacySelectionFields(nullptr);
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo30-LOCMESQUERY") = Saved;
    }
    // Loads into a fresh root object and hands its ownership to the caller. The stream exists just
    // for the duration of the call.
    static QuarvoPtr<TYClass_YQQuery> Load(const QByteArray& Bytes)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        TQuarvoStream s(Bytes);
        q->LoadQuarvoClassFromStream(s);
        return q;
    }
    TSTMIdf Saved;
    // The installed resolver is a pointer to this member, which therefore has to live as long as
    // the fixture.
    YQLegacyFields Fields;
};

TEST_F(ObjectQueryLegacy, OldQueriesConvertIntoTheCurrentForm)
{
    struct TExpect {
        TYQ_SingleQueryType JoinType;
        TYQ_VisualSort VisualSort;
        TYQ_SingleQueriesSort PartSort;
        int PreSelections;
        // Expected macro text of the converted filter, with field names between dollar signs and
        // values as literals; empty where the row has no preselection.
        QString Condition;
        int Objects;
    };
    // The two sort bytes count differently. For a visual, 0 is ascending, 1 descending and 7 falls
    // back to no sort; for the parts, 0 is no sort, 1 ascending and 2 descending. In the third row
    // NOSUCH goes together with the " AND " before it, so " OR " joins the two remaining
    // conditions. The date 01.02.2020 becomes '20200201', and A*b? becomes 'A%b_'.
    const std::pair<TYQLegacyCase, TExpect> cases[] = {
        {{"Hi 1", 1, 0, "LOC-SMP", 0, 0, {}}, {yqsqt_DefaultJoin, yqvs_AscSort, yqsqs_NoSort, 0, {}, 0}},
        {{"user join, sort byte 7", 2, 1, "$U-LOC-SMP", 7, 2, {"SMPDATE > 01.02.2020"}},
         {yqsqt_UserJoin, yqvs_NoSort, yqsqs_DescSort, 1, QStringLiteral("$SMPDATE$>'20200201'"), 0}},
        {{"unknown field dropped",
          2,
          1,
          "LOC-SMP",
          1,
          1,
          {"(SMPDATE > 01.02.2020)", " AND ", "NOSUCH = 5", " OR ", "SMPNAME LIKE A*b?"}},
         {yqsqt_DefaultJoin, yqvs_DescSort, yqsqs_AscSort, 1,
          QStringLiteral("($SMPDATE$>'20200201') OR ($SMPNAME$ LIKE 'A%b_')"), 0}},
        {{"group", 2, 2, "LOC", 0, 0, {}}, {yqsqt_DefaultJoin, yqvs_AscSort, yqsqs_NoSort, 0, {}, 2}},
    };
    for (const auto& [c, e] : cases) {
        SCOPED_TRACE(c.Name);
        auto q = Load(YQLegacyQuery(c));
        EXPECT_EQ(q->QueryName(), QStringLiteral("Alte Abfrage"));
        EXPECT_EQ(q->QueryType(), yqyqt_User);
        EXPECT_EQ(q->QueryExecuteType(), c.QueryType == 2 ? yqqet_group : yqqet_sqlselect);
        // Count checks that precede an indexed access use ASSERT, so a wrong count ends the test
        // instead of reading a missing element.
        ASSERT_EQ(q->SingleQueries()->Count(), 1);
        const TYClass_YQSingleQuery* s = q->SingleQueries()->QueryAt(0);
        EXPECT_EQ(s->QueryName(), QStringLiteral("Teil 1"));
        EXPECT_TRUE(s->PreviewTableValues());
        EXPECT_EQ(s->QueryType(), e.JoinType);
        EXPECT_EQ(s->Tables()->TableNames(),
                  c.QueryType == 2 ? QStringList{QStringLiteral("LOC")}
                                   : (QStringList{QStringLiteral("LOC"), QStringLiteral("SMP")}));
        ASSERT_EQ(s->Where()->Count(), 1);
        const TYClass_YQAnd* a = s->Where()->At<TYClass_YQOr>(0)->Ands()->At<TYClass_YQAnd>(0);
        EXPECT_EQ(a->FieldName(), QStringLiteral("LOC.DEPTH"));
        EXPECT_EQ(a->Condition(), QStringLiteral("> 10"));
        EXPECT_TRUE(a->ParamRequired());
        ASSERT_EQ(s->Visuals()->Count(), 1);
        EXPECT_EQ(s->Visuals()->VisualAt(0)->ExtendText(), QStringLiteral(" m"));
        EXPECT_EQ(s->Visuals()->VisualAt(0)->SortType(), e.VisualSort);
        EXPECT_EQ(q->Queries()->SortType(), e.PartSort);
        ASSERT_EQ(q->QuerySelections()->Count(), e.PreSelections);
        if (e.PreSelections) {
            const auto* pre = q->QuerySelections()->At<TYClass_PreSelection>(0);
            EXPECT_EQ(pre->SelectionName(), QStringLiteral("Auswahl"));
            ASSERT_EQ(pre->Selectors()->Count(), 1);
            const auto* sel = pre->Selectors()->At<TYClass_Selector>(0);
            EXPECT_EQ(sel->SelectorName(), QStringLiteral("Datum"));
            EXPECT_EQ(sel->SelectionObject(), QStringLiteral("SMP"));
            EXPECT_EQ(sel->ExpressionMacro(), e.Condition);
        }
        ASSERT_EQ(q->ObjectCount(), e.Objects);
        if (e.Objects) {
            EXPECT_EQ(q->ObjectAt(0)->ObjectIdent(), QStringLiteral("ABC1230017???000"));
            EXPECT_EQ(q->ObjectAt(0)->VisName(), QStringLiteral("B 17"));
            EXPECT_EQ(q->ObjectAt(1)->ObjectIdent(), QStringLiteral("XYZ9990003BOH001"));
            EXPECT_EQ(q->ObjectAt(1)->ObjectType(), tmofot_mespoint);
            const TYClass_ProjectList* projects = q->QueryResult()->Projects();
            ASSERT_EQ(projects->Count(), 2);
            EXPECT_EQ(projects->ProjectParams(0)->PrjDatabaseName(), QStringLiteral("C:\\Daten\\a.mdb"));
            EXPECT_EQ(projects->ProjectParams(1)->PrjDatabaseName(), QStringLiteral("MyDB"));
            EXPECT_EQ(projects->ProjectParams(1)->PrjName(), QStringLiteral("Projekt XYZ999"));
        }
        // Old texts are read in another encoding, and a load that left it switched would spoil the
        // next stream.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

// A file of the old form as a fixture (it also seeds the fuzz target).
TEST_F(ObjectQueryLegacy, AnOldGroupFileLoads)
{
    TYQLegacyCase c{"group", 2, 2, "LOC", 0, 0, {}};
    const QByteArray fixture =
        ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/legacy_object_query_group_hi2.hex"));
    // Ties the byte builder to a file on disk. A change to the layout written for this row fails
    // here before anything is loaded.
    ASSERT_EQ(fixture, YQLegacyQuery(c));
    auto q = Load(fixture);
    EXPECT_EQ(q->QueryExecuteType(), yqqet_group);
    ASSERT_EQ(q->ObjectCount(), 2);
    EXPECT_EQ(q->ObjectAt(0)->ObjectIdent(), QStringLiteral("ABC1230017???000"));
}

TEST_F(ObjectQueryLegacy, AGroupObjectWithABadIDLoadsNothing)
{
    TYQLegacyCase c{"group", 2, 2, "LOC", 0, 0, {}};
    QByteArray bytes = YQLegacyQuery(c);
    const qsizetype at = bytes.indexOf("XYZ9990003BOH001");
    ASSERT_GT(at, 0);
    // Replaces the first 9, giving XYZ'990003BOH001. The length stays 16, so the stream can still
    // be read up to this object and the ID itself is what gets rejected.
    bytes[at + 3] = '\'';
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // The stream carries its own name ahead of the objects, so the old name surviving shows that
    // values read before the error were not taken over.
    q->SetQueryName(QStringLiteral("Vorher"));
    const auto raised = RaisedBy([&] {
        TQuarvoStream s(bytes);
        q->LoadQuarvoClassFromStream(s);
    });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 5931);
    EXPECT_EQ(q->QueryName(), QStringLiteral("Vorher"));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

// The measurement model answers: a parameter of the data type, else a field
// of the system structure "DATTABS".
TEST_F(ObjectQueryLegacy, SelectionFieldsOfTheMeasurementModel)
{
    RegisterQuarvoMeasurementsModelClasses();
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    auto* dt = description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    dt->SetDescriptor(QStringLiteral("SMP"));
    auto* group = dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    group->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
    dt->MESPARAM_Changed();
    TYQMeasurementSelectionFields fields(description.get());
    EXPECT_TRUE(fields.DataTypeExists(QStringLiteral("SMP")));
    EXPECT_FALSE(fields.DataTypeExists(QStringLiteral("XYZ")));
    // Replaces the fixture's resolver with one backed by the description built above; TearDown
    // removes this one as well.
    SetYQLegacySelectionFields(&fields);

    // PH is the one parameter defined here, so SMPDATE has to come from the system structures. The
    // decimal comma in 7,5 turns into a point, a numeric value gets no quotes, and NOSUCH takes
    // its " OR " with it.
    TYQLegacyCase c{"measurement model",
                    2,
                    1,
                    "LOC",
                    0,
                    0,
                    {"SMPDATE > 01.02.2020", " AND ", "PH > 7,5", " OR ", "NOSUCH = 1"}};
    auto q = Load(YQLegacyQuery(c));
    // The global pointer refers to a local object and is cleared as soon as the load no longer
    // needs it.
    SetQuarvoSystemStructures(nullptr);
    ASSERT_EQ(q->QuerySelections()->Count(), 1);
    const auto* sel = q->QuerySelections()->At<TYClass_PreSelection>(0)->Selectors()->At<TYClass_Selector>(0);
    EXPECT_EQ(sel->ExpressionMacro(), QStringLiteral("($SMPDATE$>'20200201') AND ($PH$>7.5)"));

    // The registry of a result object's INV type comes from the same description.
    for (const auto& [desc, regType] : {std::pair{"BOH", 1u}, std::pair{"FIL", 2u}}) {
        auto* inv = description->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        inv->SetDescriptor(QString::fromLatin1(desc));
        inv->SetOptions(regType);
    }
    auto result = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // The INV type stands at characters 11 to 13 of the ID: AB0001, 0007, BOH, 001. BOH was given
    // option 1 and must answer false, FIL was given 2 and must answer true; a null description
    // answers false.
    result->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("AB00010007BOH001"), true);
    EXPECT_FALSE(result->ObjectsHasFILPRBRegType(description.get()));
    result->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("AB00010007FIL001"), false);
    EXPECT_TRUE(result->ObjectsHasFILPRBRegType(description.get()));
    EXPECT_FALSE(result->ObjectsHasFILPRBRegType(nullptr));
}

}  // namespace
