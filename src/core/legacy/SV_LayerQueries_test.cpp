/*
 * Feeds generated layer-query files of several versions to the stream and checks the resulting
 * tree, then alters or cuts the bytes and expects an error. The last two tests need no file: they
 * cover the error messages and the result holders that the legacy classes share with the current
 * engine.
 */
#include "core/legacy/SV_LayerQueries.h"

#include "core/TY_ObjectStream.h"
#include "core/testsupport/LegacyFileTest.h"
#include "core/testsupport/LegacyLayerQueryBytes.h"

namespace {

class LegacyLayerQueries : public TLegacyFileTest {
protected:
    LegacyLayerQueries() : TLegacyFileTest({u"Quarvo-YLQOBJECT"}) {}
    std::unique_ptr<TSVQ_Classification> Read(const QByteArray& Bytes)
    {
        TQuarvoStream s(Bytes);
        // Must be in place before Get, because the strings are decoded while the tree is read.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        std::unique_ptr<TSObject> o = s.Get();
        // Nothing may be left over; a field that Load forgot would show up here. These are EXPECT
        // checks because ASSERT cannot be used in a function that returns a value, so callers test
        // the result for null themselves.
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_TRUE(o && o->InheritsFrom(TSVQ_Classification::SClass));
        return std::unique_ptr<TSVQ_Classification>(static_cast<TSVQ_Classification*>(o.release()));
    }
};

TEST_F(LegacyLayerQueries, EveryVersionReadsItsFieldsAndLeavesLaterCollectionsEmpty)
{
    struct TCase {
        quint8 Hi;
        bool Expression;  // layer GUID and expression (Hi 2)
        bool Packets;     // packets and generalisations (Hi 3)
        bool Sequences;   // sequences, profile types, calculations (Hi 5)
        bool Storeys;     // storey list of sequences (Hi 6)
        bool GeneralID;   // generalisation of calculations (Hi 7)
    };
    // Hi 3 and 4 have the same flags but differ in storage: up to 3 the classifications and
    // generalisations are plain lists, from 4 on typed collections.
    const TCase cases[] = {
        {1, false, false, false, false, false}, {3, true, true, false, false, false},
        {4, true, true, false, false, false},   {6, true, true, true, true, false},
        {7, true, true, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Hi));
        auto root = Read(LegacyLayerQueryFixture::Root(c.Hi));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->Descriptor, QStringLiteral("BOHRUNG"));
        EXPECT_EQ(root->SignDesc, QStringLiteral("SIGNTAB"));
        // The dictionary descriptor and time stamp of the root also came with Hi 2, so they share
        // the Expression flag.
        EXPECT_EQ(root->GUDicDesc, c.Expression ? QStringLiteral("GUDIC") : QString());
        EXPECT_EQ(root->ModiTimeStamp, c.Expression ? 45000.5 : 0.0);
        ASSERT_EQ(root->CLClausels->Count(), 1);
        const auto* clause = root->CLClausels->Item<TSVQ_Clausel>(0);
        EXPECT_EQ(clause->ObjID, 4);
        EXPECT_EQ(clause->ClauselDef->SingleDef, QStringLiteral("mS,fS"));
        EXPECT_EQ(clause->ClauselMain, qcpm_must);
        EXPECT_TRUE(clause->ClauselMainUeb);
        EXPECT_EQ(clause->ClauselAttrMust->SingleDef, QStringLiteral("u"));
        const auto* layer = root->CLLayers->Item<TSVQ_Layer>(0);
        EXPECT_EQ(layer->LayerSignIdx, 12);
        EXPECT_EQ(layer->LayerExpr, c.Expression ? QStringLiteral("$%THICK$*2") : QString());
        EXPECT_EQ(layer->LayerGUID, c.Expression ? 77u : 0u);
        // Holds for all versions, whether the list was stored plain or typed.
        ASSERT_EQ(root->CLKlassen->Count(), 1);
        EXPECT_EQ(root->CLKlassen->Item<TSVQ_Klass>(0)->IDList, QStringLiteral("7"));
        EXPECT_EQ(root->CLPakete->Count(), c.Packets ? 1 : 0);
        EXPECT_EQ(root->CLGenerals->Count(), c.Packets ? 1 : 0);
        if (c.Packets) {
            const auto* p = root->CLPakete->Item<TSVQ_Paket>(0);
            EXPECT_DOUBLE_EQ(p->MaechtSumme, 1.5);
            EXPECT_EQ(p->AnzahlEinzel, 2);
            EXPECT_DOUBLE_EQ(p->MaxMaecht, 3);
            EXPECT_EQ(p->PaketGUID, 88u);
        }
        EXPECT_EQ(root->CLFolgen->Count(), c.Sequences ? 1 : 0);
        EXPECT_EQ(root->CLAbfolgen->Count(), c.Sequences ? 1 : 0);
        EXPECT_EQ(root->CLCalculations->Count(), c.Sequences ? 1 : 0);
        if (c.Sequences) {
            EXPECT_EQ(root->CLFolgen->Item<TSVQ_Folge>(0)->StockNrList,
                      c.Storeys ? QStringLiteral("2") : QString());
            // Hi 6 has calculations but no generalisation ID, so 0 is expected there and 6 from Hi
            // 7.
            EXPECT_EQ(root->CLCalculations->Item<TSVQ_Calculation>(0)->GeneralID, c.GeneralID ? 6 : 0);
        }
    }
}

// Before Hi 4 the classifications (and generalisations) were a plain list;
// a list of another class is not taken for one.
TEST_F(LegacyLayerQueries, PlainCollectionMustBeAPlainListOfTheItemClass)
{
    QByteArray bytes = LegacyLayerQueryFixture::Root(3);
    auto root = Read(bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(&root->CLKlassen->StreamClass(), &TSVQ_Klassen::SClass);
    EXPECT_EQ(&root->CLGenerals->StreamClass(), &TSVQ_Generals::SClass);
    EXPECT_EQ(root->CLGenerals->Item<TSVQ_General>(0)->ObjID, 6);

    // The classifications' plain list (ID 50) replaced by a sorted one (51).
    TLegacyBytes head;
    // The ID of the first item is part of the pattern, so the search finds the classifications and
    // not the plain list of generalisations, which Hi 3 also has.
    head.id(50).i32(1).id(3612);
    const qsizetype at = bytes.indexOf(head.bytes());
    // indexOf gives -1 when the pattern is missing, and 0 is ruled out because the root's header
    // precedes the list.
    ASSERT_GT(at, 0);
    QByteArray sorted = bytes;
    // One byte is enough to turn ID 50 into 51, as the low byte is stored first.
    sorted[at] = char(51);
    TQuarvoStream s(sorted);
    const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { s.Get(); }).isEmpty());

    // A plain list holding a clause instead of a classification.
    QByteArray foreign = bytes;
    // Only the item's ID changes; the bytes behind it are still those of a classification. The
    // error may therefore come from reading the clause or from the item class check, and the test
    // accepts either.
    foreign.replace(at, head.size(), TLegacyBytes().id(50).i32(1).id(3626).bytes());
    TQuarvoStream f(foreign);
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { f.Get(); }).isEmpty());
}

TEST_F(LegacyLayerQueries, TruncatedFileRaisesWithoutLeak)
{
    const QByteArray bytes = LegacyLayerQueryFixture::Root(7);
    const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
    // Cuts at 0, 7, 14 and so on, all shorter than the whole file, so each one has to raise.
    for (qsizetype n = 0; n < bytes.size(); n += 7) {
        TQuarvoStream s(bytes.left(n));
        EXPECT_FALSE(QuarvoErrorLinesOf([&] { s.Get(); }).isEmpty()) << n;
    }
}

TEST(LayerQueryResultHolders, ErrorMessagesUseTheLowSevenBits)
{
    struct TCase {
        int Error;
        bool Single;
        quint16 Problem, Solution;
    };
    // 133 is 128 + 5, so with the high bit dropped it must give the same messages as 5. Codes 0
    // and 7 have none and keep the start values.
    const TCase cases[] = {
        {0, false, 11, 22},       {1, false, 4402, 4403}, {2, true, 4404, 4405},  {3, false, 4450, 0},
        {4, false, 1186, 22},     {5, true, 4406, 4451},  {5, false, 4406, 4407}, {133, true, 4406, 4451},
        {133, false, 4406, 4407}, {6, false, 2282, 0},    {7, false, 11, 22},
    };
    for (const TCase& c : cases) {
        // No case assigns 11 or 22, so finding them afterwards proves that the value was left
        // alone.
        quint16 problem = 11, solution = 22;
        GetLayerQueryErrorMessages(c.Error, c.Single, problem, solution);
        EXPECT_EQ(problem, c.Problem) << c.Error;
        EXPECT_EQ(solution, c.Solution) << c.Error;
    }
}

TEST(LayerQueryResultHolders, StartValuesAndTrueCount)
{
    auto single = TSVQ_CalculatedSingleLayer::Create();
    EXPECT_TRUE(single->ExprErr);
    EXPECT_FALSE(single->LayerTrue);
    EXPECT_EQ(single->LayerID, 0);
    auto layers = TSVQ_CalculatedLayers::Create();
    EXPECT_EQ(layers->TrueCount(), 0);
    // Two of the three entries hold, so a count of 2 shows that the false one is skipped and
    // counting goes on behind it.
    for (bool t : {true, false, true})
        layers->CalculatedLayers.Add(TSVQ_CalculatedSingleLayer::Create())->LayerTrue = t;
    EXPECT_EQ(layers->TrueCount(), 2);
}

}  // namespace
