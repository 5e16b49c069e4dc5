/*
 * Checks object queries on three sides: their stored bytes, the access to their result, and the
 * values and tree nodes derived from their settings. The stream tests build a query, save it, load
 * the bytes into a fresh query and compare a second save with the first, so that anything lost on
 * the way shows as a difference in the bytes. Other forms of the stream are made by patching saved
 * bytes at fixed offsets. The stream fixture touches settings shared by the whole process and puts
 * them back after each test. The result tests use no stream and work on objects added by their
 * IDs.
 */
#include "model/queries/object/TYClass_YQQuery.h"

#include "core/TQuarvoInstaller.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/legacy/YQ_ObjQueries.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/layer/LayerQueryTestSupport.h"

namespace {

using namespace QueriesTest;

QByteArray YQSaveBytes(TY_Quarvo& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// Returns a new root query filled from the bytes. An error raised by the load passes through to
// the test, and the half-built query goes with its owning pointer.
QuarvoPtr<TYClass_YQQuery> YQLoad(const QByteArray& Bytes)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TQuarvoStream s(Bytes);
    q->LoadQuarvoClassFromStream(s);
    return q;
}

// A stream of the current form rewritten with another version byte and its
// texts as 8-bit windows-1252, as the version-3 writer stored them.
QByteArray YQAsVersion3(const QByteArray& Current)
{
    // The class ID takes bytes 0 and 1, the length of the identifier bytes 2 and 3, and the
    // identifier follows. For the 20 characters of Quarvo30-LOCMESQUERY p becomes 24, the position
    // of the first version byte.
    quint16 len = 0;
    std::memcpy(&len, Current.constData() + 2, 2);
    qsizetype p = 4 + len;
    QByteArray out = Current.left(p);
    out += char(3);
    // The second version byte and the byte after it are carried over unchanged. For the
    // 20-character identifier the object record then starts at p = 27, and only there do texts
    // have to be rewritten.
    out += Current.at(p + 1);
    p += 2;
    out += Current.at(p++);
    LayerQueryTest::AnsiObjectRecord(Current, p, out);
    return out;
}

// A generic stored child of a class no library registers yet.
void YQAddKeptChild(TY_Quarvo& Parent, quint16 ClassID, quint8 Ident, const QString& Value, int At)
{
    // The generic class stands in for the missing one: it carries the foreign class ID and the
    // child's Ident itself, with one string property under ident 1 that the test can read back.
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    auto* node = static_cast<TY_QuarvoLoaded*>(p.get());
    node->LoadedQuarvoClassID = ClassID;
    node->Ident = Ident;
    auto value = TY_Property::CreateProperty(ptString, 1);
    value->SetVariantValue(TY_Variant(Value));
    node->Insert(std::move(value));
    // The parent is set by hand before the insert, which then takes over ownership; node is only a
    // borrowed pointer to the same object.
    node->ParentQuarvo = &Parent;
    Parent.AtInsert(At, std::move(p));
}

// Gives each stream test the legacy stream classes and a saved copy of the identifier entry, since
// both belong to the process and not to a single query.
class ObjectQueryStream : public TQueriesFixture {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        Saved = QuarvoStmIdf(u"Quarvo30-LOCMESQUERY");
    }
    // Runs after failed tests too. Without it the registered classes and a changed identifier
    // entry would reach whatever test runs next in the same process.
    void TearDown() override
    {
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo30-LOCMESQUERY") = Saved;
    }
    // Builds a query with one single query and a result of two locations of one project. The
    // umlauts make a wrong text encoding visible. The first ID is added with true and the second
    // with false, which keeps the first, so the result holds locations 17 and 18.
    static QuarvoPtr<TYClass_YQQuery> MakeQuery(TYQ_QueryExecuteType Type)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        q->SetQueryName(QStringLiteral("Brunnen Süd"));
        q->SetQueryExecuteType(Type);
        TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
        s->SetQueryName(QStringLiteral("Größe"));
        s->Tables()->AddTable(QStringLiteral("LOCREG"));
        s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.DEPTH"), QStringLiteral("> 10"), false);
        s->Visuals()->AddVisual(QStringLiteral("LOCREG.SHORTNAME"), QStringLiteral(" m"));
        q->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("ABC1230017???000"), true);
        q->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("ABC1230018???000"), false);
        return q;
    }
    TSTMIdf Saved;
};

// A select query can be run again, so its result stays out of the stream and the loaded query has
// no objects. A group query has nothing to run: its result is its content and must come back, here
// as 2 objects in 1 project because both IDs start with ABC123.
TEST_F(ObjectQueryStream, HeaderAndTheResultOfEachExecuteType)
{
    struct TCase {
        TYQ_QueryExecuteType Type;
        int Objects;
        int Projects;
    };
    for (const TCase& c : {TCase{yqqet_sqlselect, 0, 0}, TCase{yqqet_group, 2, 1}}) {
        SCOPED_TRACE(int(c.Type));
        auto q = MakeQuery(c.Type);
        const QByteArray bytes = YQSaveBytes(*q);
        // The class ID is stored with its low byte first: 0x16 + 0x0e * 256 = 22 + 3584 = 3606.
        EXPECT_EQ(bytes.mid(0, 2), QByteArray("\x16\x0e", 2));  // 3606
        EXPECT_EQ(bytes.mid(4, 20), QByteArray("Quarvo30-LOCMESQUERY"));
        EXPECT_EQ(bytes.mid(24, 2), QByteArray("\x05\x05", 2));
        // The store gave the result back: the query in memory keeps it.
        EXPECT_EQ(q->ObjectCount(), 2);
        // Comparing the place among the children, and not just the count, shows that the result
        // went back to where it was, directly before child 8. At any other place a later save
        // would write the children in another order.
        EXPECT_EQ(q->IndexOf(q->QueryResult()), q->IndexOf(q->GetObject(8)) - 1);
        auto loaded = YQLoad(bytes);
        EXPECT_EQ(loaded->ObjectCount(), c.Objects);
        EXPECT_EQ(loaded->QueryResult()->Projects()->Count(), c.Projects);
        EXPECT_EQ(loaded->QueryName(), QStringLiteral("Brunnen Süd"));
        EXPECT_EQ(loaded->SingleQueries()->QueryAt(0)->QueryName(), QStringLiteral("Größe"));
        EXPECT_EQ(loaded->IsExecuted(), c.Type == yqqet_group);
        // This holds for the select query as well, although only one of the two still has objects:
        // what the stream leaves out makes no difference to its bytes.
        EXPECT_EQ(YQSaveBytes(*loaded), YQSaveBytes(*q));
    }
}

// The stored form of a small group query, pinned by a fixture beside the tests.
TEST_F(ObjectQueryStream, AGroupQueryIsStoredAsTheFixtureHoldsIt)
{
    auto q = MakeQuery(yqqet_group);
    const QByteArray bytes = YQSaveBytes(*q);
    const QByteArray fixture =
        ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/object_query_group_v5.hex"));
    // An empty fixture ends the test here, before the last line tries to load a query from no
    // bytes.
    ASSERT_FALSE(fixture.isEmpty());
    EXPECT_EQ(bytes, fixture);
    EXPECT_EQ(YQSaveBytes(*YQLoad(fixture)), fixture);
}

// A child whose class is not registered must pass through load, save and copy without change, or
// opening and saving a query would drop what another library stored in it.
TEST_F(ObjectQueryStream, ChildrenOfLaterLibrariesComeBackByteForByte)
{
    auto q = MakeQuery(yqqet_group);
    EXPECT_EQ(q->FavouredQueryLayouts(), nullptr);
    EXPECT_EQ(q->RUZA_LayerConfig(), nullptr);
    // Each child is inserted directly before the one with the next higher ident, 9 before 10 and
    // 11 before 13, so the children stay in the order of their idents.
    YQAddKeptChild(*q, YQFavouredQueryLayoutsClassID, 9, QStringLiteral("Lageplan"),
                   q->IndexOf(q->GetObject(10)));
    YQAddKeptChild(*q, YQRUZALayerConfigClassID, 11, QStringLiteral("Layer"), q->IndexOf(q->GetObject(13)));
    const QByteArray written = YQSaveBytes(*q);

    auto loaded = YQLoad(written);
    ASSERT_NE(loaded->FavouredQueryLayouts(), nullptr);
    ASSERT_NE(loaded->RUZA_LayerConfig(), nullptr);
    EXPECT_EQ(loaded->FavouredQueryLayouts()->GetPVString(1), QStringLiteral("Lageplan"));
    // Kept whole, it is no set of favoured layouts the object manager could ask.
    EXPECT_EQ(loaded->GetFavouredQueryLayouts(), nullptr);
    EXPECT_EQ(loaded->FavouredLayoutsWithEntries(false), nullptr);
    EXPECT_EQ(loaded->RUZA_LayerConfig()->GetPVString(1), QStringLiteral("Layer"));
    EXPECT_EQ(YQSaveBytes(*loaded), written);
    // A copy keeps them too.
    auto copy = loaded->CreateRootClassCopy();
    EXPECT_EQ(YQSaveBytes(*copy), written);
}

TEST_F(ObjectQueryStream, Version3TextsAreEightBit)
{
    // The code page is fixed for this test only; otherwise the meaning of byte 0xFC would depend
    // on the machine the test runs on.
    const TQuarvoInstaller<int, int> codePage{SystemAnsiCodePage, SetSystemAnsiCodePage, 1252};
    auto q = MakeQuery(yqqet_group);
    q->SetQueryName(QStringLiteral("Brunnen ü"));
    const QByteArray v5 = YQSaveBytes(*q);
    const QByteArray v3 = YQAsVersion3(v5);
    // Proves that the rewriting worked before the load is judged: in windows-1252 the ü is the
    // single byte 0xFC, so the name takes 9 bytes.
    ASSERT_TRUE(v3.contains(QByteArray("Brunnen \xFC", 9)));
    auto fromV3 = YQLoad(v3);
    EXPECT_EQ(fromV3->QueryName(), QStringLiteral("Brunnen ü"));
    // Once loaded, nothing of the old form is left, and saving writes the current version with
    // 16-bit texts. The check after it makes sure that the 8-bit setting used while reading did
    // not stay on.
    EXPECT_EQ(YQSaveBytes(*fromV3), v5);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(ObjectQueryStream, AnotherIdentifierOrANewerVersionIsRefused)
{
    auto q = MakeQuery(yqqet_group);
    const QByteArray good = YQSaveBytes(*q);
    QByteArray newer = good;
    // Byte 25 is the second version byte, directly after the 24 bytes of class ID, length and
    // identifier. Raising it from 5 to 6 makes the stream newer than this reader.
    newer[25] = char(6);
    QByteArray other = good;
    // The identifier starts at byte 4, so this turns its eighth character, the 0 of Quarvo30, into
    // an X and leaves the length as it was.
    other[4 + 7] = 'X';
    struct TCase {
        QByteArray Bytes;
        quint16 Error;
    };
    for (const TCase& c : {TCase{newer, 1627}, TCase{other, 1633}}) {
        auto target = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        target->SetQueryName(QStringLiteral("Unverändert"));
        // The setting is put on something other than the usual UTF-16. A load that simply reset it
        // to the default after an error, and did not restore the caller's value, would otherwise
        // go unnoticed.
        const TStreamStringEncodingGuard guard(sse_Cyrillic);
        const auto raised = RaisedBy([&] {
            TQuarvoStream s(c.Bytes);
            target->LoadQuarvoClassFromStream(s);
        });
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->Ident, c.Error);
        EXPECT_EQ(target->QueryName(), QStringLiteral("Unverändert"));
        EXPECT_EQ(StreamStringEncoding(), sse_Cyrillic);
    }
    QByteArray oldVersion = good;
    oldVersion[24] = char(2);
    oldVersion[25] = char(0);
    // An old version whose body is no old query: refused, nothing changed.
    auto target = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    EXPECT_ANY_THROW({
        TQuarvoStream s(oldVersion);
        target->LoadQuarvoClassFromStream(s);
    });
    // The good stream holds one single query, so a count of 0 shows that nothing of the refused
    // body reached the target.
    EXPECT_EQ(target->SingleQueries()->Count(), 0);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

// ---- Result access -----------------------------------------------------------------------------

class ObjectQueryResult : public TQueriesFixture {};

// The first ID is one character short. The others have the right 16 characters but contain a
// dollar sign, a quote or a space. All four must raise the same error and leave the result empty.
TEST_F(ObjectQueryResult, ObjectIDsAreCheckedAtTheEntry)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    for (const char* bad : {"ABC1230017???00", "ABC1230017$??000", "ABC'230017???000", "ABC123 017???000"}) {
        SCOPED_TRACE(bad);
        const auto raised = RaisedBy(
            [&] { q->MakeResultFromObjectID(QStringLiteral("DB"), QString::fromLatin1(bad), false); });
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->Ident, 5931);
    }
    EXPECT_EQ(q->ObjectCount(), 0);

    q->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("ABC1230017???000"), true);
    EXPECT_EQ(q->ObjectAt(0)->ObjectType(), tmofot_location);
    EXPECT_EQ(q->QueryResultType(), yqqrt_loc);
    EXPECT_TRUE(q->Executed);
    EXPECT_EQ(q->QueryResult()->Projects()->ProjectParams(0)->PrjDatabaseName(), QStringLiteral("DB"));
    QStringList list;
    q->GetObjectList(yqqrt_loc, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("ABC123,17")});

    // The result type follows the last ID added.
    q->MakeResultFromObjectIDs(QStringLiteral("DB"),
                               {QStringLiteral("ABC1230017???000"), QStringLiteral("ABC1230017BOH001")});
    // There are two objects and not three, although the first ID was already in the result before
    // this call.
    EXPECT_EQ(q->ObjectCount(), 2);
    EXPECT_EQ(q->ObjectAt(1)->ObjectType(), tmofot_mespoint);
    EXPECT_EQ(q->QueryResultType(), yqqrt_mes);
    list.clear();
    q->GetObjectList(yqqrt_mes, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("ABC1230017???000"), QStringLiteral("ABC1230017BOH001")}));
}

TEST_F(ObjectQueryResult, DeletingAndCopyingResultObjects)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    q->MakeResultFromObjectIDs(QStringLiteral("DB"),
                               {QStringLiteral("ABC1230017???000"), QStringLiteral("ABC1230018???000"),
                                QStringLiteral("XYZ9990001???000")});
    // The project ID compares exactly.
    EXPECT_FALSE(q->DeleteResultObj(QStringLiteral("abc123"), -1));
    // The number limits the deletion to location 18. Location 17 still needs ABC123, so both
    // projects stay in the list; the call with -1 further down takes every location of the
    // project.
    EXPECT_TRUE(q->DeleteResultObj(QStringLiteral("ABC123"), 18));
    EXPECT_EQ(q->ObjectCount(), 2);
    EXPECT_EQ(q->QueryResult()->Projects()->Count(), 2);

    auto other = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    EXPECT_NE(q->AddResultObject(q->ObjectAt(0), other->QueryResult()), nullptr);
    // The second call finds the object in the target already and answers null, and the counts
    // after it show that neither the object nor its project was entered twice.
    EXPECT_EQ(q->AddResultObject(q->ObjectAt(0), other->QueryResult()), nullptr);
    EXPECT_EQ(other->ObjectCount(), 1);
    EXPECT_EQ(other->QueryResult()->Projects()->Count(), 1);

    q->MakeResultFromObjectID(QStringLiteral("DB"), QStringLiteral("ABC1230019???000"), false);
    // The objects are now location 17, the one of XYZ999 and location 19, named b, C and a. The
    // capital C tells a sort that ignores case from one by character codes, which would put it
    // first.
    q->ObjectAt(0)->SetVisName(QStringLiteral("b"));
    q->ObjectAt(1)->SetVisName(QStringLiteral("C"));
    q->ObjectAt(2)->SetVisName(QStringLiteral("a"));
    q->ReSortResultObjects();
    EXPECT_EQ(q->ObjectAt(0)->VisName(), QStringLiteral("b")) << "unsorted queries keep the found order";
    q->Queries()->SetSortType(yqsqs_AscSort);
    q->ReSortResultObjects();
    EXPECT_EQ(q->ObjectAt(0)->VisName() + q->ObjectAt(1)->VisName() + q->ObjectAt(2)->VisName(),
              QStringLiteral("abC"));
    q->Queries()->SetSortType(yqsqs_DescSort);
    q->ReSortResultObjects();
    EXPECT_EQ(q->ObjectAt(0)->VisName() + q->ObjectAt(1)->VisName() + q->ObjectAt(2)->VisName(),
              QStringLiteral("Cba"));
    // Location 19, named a, has moved to the end. Finding it there shows that the look-up by
    // location was brought up to date after the sort.
    EXPECT_EQ(q->QueryResult()->Objects()->FindLocationObject(QStringLiteral("ABC123"), 19), q->ObjectAt(2));

    EXPECT_TRUE(q->DeleteResultObj(QStringLiteral("ABC123"), -1));
    EXPECT_EQ(q->ObjectCount(), 1);
    ASSERT_EQ(q->QueryResult()->Projects()->Count(), 1);
    EXPECT_EQ(q->QueryResult()->Projects()->ProjectParams(0)->PrjID(), QStringLiteral("XYZ999"));
}

TEST_F(ObjectQueryResult, DerivedValuesOfGroupsAndSQLQueries)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    EXPECT_EQ(q->QueryName(), GetResString(1955));
    EXPECT_EQ(q->QueryType(), yqyqt_User);
    TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
    s->Visuals()->AddVisual(QStringLiteral("LOCREG.SHORTNAME"), QStringLiteral(" ("));
    s->Visuals()->AddVisual(QStringLiteral("LOCREG.DEPTH"), QStringLiteral(" m)"));
    // Each visual gives its field in braces followed by its own text: {SHORTNAME} and " (", then
    // {DEPTH} and " m)". With true the table name stays in front of the field.
    EXPECT_EQ(q->GetQueryLabelMacro(false), QStringLiteral("{SHORTNAME} ({DEPTH} m)"));
    EXPECT_EQ(q->GetQueryLabelMacro(true), QStringLiteral("{LOCREG.SHORTNAME} ({LOCREG.DEPTH} m)"));
    EXPECT_FALSE(q->IsExecuted());
    EXPECT_TRUE(q->CanDuplicateLoc());
    EXPECT_EQ(&q->GetFrameClass(nullptr), &TYClass_YQQuery::QClass);
    q->QueryWizzardActive = true;
    EXPECT_EQ(&q->GetFrameClass(nullptr), &TYFrame_QuerySimple::QClass);
    q->QueryWizzardActive = false;
    // The value :? is what makes the condition a parameter. The condition stays in the single
    // query, yet HasParams answers false further down once the query is a group.
    s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.DEPTH"), QStringLiteral(":?"), true);
    EXPECT_TRUE(q->HasParams());

    EXPECT_TRUE(q->CanSEPExport(nullptr));
    EXPECT_FALSE(q->CanLocTypeExport(QStringLiteral("BOHRUNG")));
    s->TemplateDef()->TemplateDestFields()->SetDestEPSGField(QString());
    EXPECT_FALSE(q->HasEPSGField());
    s->TemplateDef()->TemplateDestFields()->SetDestEPSGField(QStringLiteral("LOCREG.EPSG"));
    EXPECT_TRUE(q->HasEPSGField());
    EXPECT_TRUE(q->LastSQuerySysTemplate());
    q->SetQueryType(yqyqt_LocTypes);
    q->ObjectDescriptor = QStringLiteral("Bohrung");
    EXPECT_TRUE(q->CanLocTypeExport(QStringLiteral("BOHRUNG")));
    // An object-type query exports SEP only with a filter of its type, and
    // never the built-in SEP3 type, filter or not.
    EXPECT_FALSE(q->CanSEPExport(nullptr));
    TSVO_SEPFltrs filters;
    for (const char* head : {"BOHRUNG", "KELDSEP3"}) {
        auto f = std::make_unique<TSVO_SEPFltr>();
        f->HeadDesc = QLatin1String(head);
        filters.Insert(std::move(f));
    }
    EXPECT_TRUE(q->CanSEPExport(&filters));
    q->ObjectDescriptor = QStringLiteral("KeldSEP3");
    EXPECT_FALSE(q->CanSEPExport(&filters));
    q->ObjectDescriptor = QStringLiteral("Bohrung");
    q->SetQueryType(yqyqt_User);

    q->SetQueryExecuteType(yqqet_group);
    // A group has no select of its own to take fields from, so its label is the fixed {SHORTNAME},
    // even though the two visuals are still there.
    EXPECT_EQ(q->GetQueryLabelMacro(false), QStringLiteral("{SHORTNAME}"));
    EXPECT_TRUE(q->IsExecuted());
    EXPECT_FALSE(q->HasParams());
    EXPECT_FALSE(q->CanDuplicateLoc());
}

// The property tree: the first single query alone at sort position 0, else
// the configuration and the single queries, and in a comparison nothing
// after them.
TEST_F(ObjectQueryResult, PropertyTreeChildrenAlsoInAComparison)
{
    auto children = [](TYClass_YQQuery& Q) {
        RecordingTreeHandler tree;
        Q.TreeViewUI_AddRootClassTree(&tree);
        std::vector<TY_Quarvo*> out;
        for (RecordingTreeHandler::Node* n : tree.N(Q.TreeViewUI_TreeNode())->Children)
            out.push_back(n->Object);
        // The tree handler lives only as long as this call. The query must let go of it here, or
        // it would keep a connection to a destroyed handler when the lambda is called again.
        Q.TreeViewUI_ClearConnection();
        return out;
    };
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_YQSingleQuery* first = q->SingleQueries()->AddQuery();
    q->QueryConfig()->SortID = 0;
    std::vector<TY_Quarvo*> expected{first};
    // Both children are optional and null unless something created them, so they count only when
    // present, in this order and before the user restrictions.
    if (q->FavouredQueryLayouts()) expected.push_back(q->FavouredQueryLayouts());
    if (q->RUZA_LayerConfig()) expected.push_back(q->RUZA_LayerConfig());
    expected.push_back(q->UserRestrictions());
    EXPECT_EQ(children(*q), expected);

    q->QueryConfig()->SortID = 3;
    // At another sort position the first single query no longer stands for the whole: it makes
    // room for the configuration and the collection, and the rest of the list stays.
    expected.erase(expected.begin());
    expected.insert(expected.begin(), {q->QueryConfig(), q->SingleQueries()});
    EXPECT_EQ(children(*q), expected);

    q->Compare_QuarvoCompareNeeded();
    EXPECT_EQ(children(*q), (std::vector<TY_Quarvo*>{q->QueryConfig(), q->SingleQueries()}));
    q->Compare_QuarvoCompareClear();
}

TEST_F(ObjectQueryResult, SingleQueryCollectionsAndFrameDataSources)
{
    auto frame = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
    TYClass_YQSingleQueries* list = frame->Queries();
    list->AddQuery()->SetQueryName(QStringLiteral("Wells"));
    list->AddQuery()->SetQueryName(QStringLiteral("Layers"));
    list->QueryAt(1)->EmbeddedLayoutLayer = 3;
    list->AddQuery()->SetQueryName(QStringLiteral("Samples"));
    list->QueryAt(2)->EmbeddedLayoutLayer = 4;
    QList<TYQFrameDataSource> sources;
    list->GetFrameQueryDataSources(sources);
    ASSERT_EQ(sources.size(), 3);
    EXPECT_EQ(sources[0].Text, GetResString(5883) + QStringLiteral(" [-> Wells]"));
    EXPECT_EQ(sources[0].ImageIndex, 90);
    EXPECT_EQ(list->FindByGraphicDataSourceName(sources[1].Text), list->QueryAt(1));
    // The name is taken from behind the arrow and compared ignoring case, with or without the
    // brackets and the text in front. A name without an arrow finds nothing, even if a query is
    // called that.
    EXPECT_EQ(list->FindByGraphicDataSourceName(QStringLiteral("-> wells")), list->QueryAt(0));
    EXPECT_EQ(list->FindByGraphicDataSourceName(QStringLiteral("x -> samples")), list->QueryAt(2));
    EXPECT_EQ(list->FindByGraphicDataSourceName(QStringLiteral("Wells")), nullptr);
    EXPECT_EQ(list->FindQuery(QStringLiteral("SAMPLES")), list->QueryAt(2));
    // Only Layers lies on layer 3. Wells, which has no layer set, and Samples on layer 4 must
    // stay, and Samples moves up to position 1.
    list->RemoveEmbeddedLayoutQueries(3);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->QueryAt(1)->QueryName(), QStringLiteral("Samples"));
    EXPECT_EQ(frame->GetUserClassName(), GetResString(2991));
    // Inside a system-execute query the single queries are sub-queries, in
    // any other object query templates.
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    EXPECT_EQ(q->SingleQueries()->GetUserClassName(), GetResString(3489));
    q->SetQueryType(yqyqt_SysExecute);
    EXPECT_EQ(q->SingleQueries()->GetUserClassName(), GetResString(2398));
}

}  // namespace
