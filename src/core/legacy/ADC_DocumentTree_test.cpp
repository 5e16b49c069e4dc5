// The old document-archive tree as the legacy loader reads it: entries by
// ID, children by sort ID, the walk from the root.
#include "core/legacy/ADC_DocumentTree.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyDocumentTreeBytes.h"
#include "core/testsupport/LegacyFileTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LegacyDocumentTree : public TLegacyFileTest {
protected:
    LegacyDocumentTree() : TLegacyFileTest({u"Quarvo-ADCSTRUC"}) {}
    static std::unique_ptr<TADCDocumentTree> Read(const QByteArray& Bytes)
    {
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        TQuarvoStream s(Bytes);
        TSReader r(s);
        return GetTyped<TADCDocumentTree>(r, TSNeed::Required);
    }
    // The walk as "name<parent name" lines, and the count left out.
    static QStringList Walk(const TADCDocumentTree& Tree, int& Dropped)
    {
        QStringList lines;
        const std::function<QString(const TADCTreeEntry&, QString)> visit = [&](const TADCTreeEntry& E,
                                                                                QString Parent) {
            lines << E.EntryName + QLatin1Char('<') + Parent;
            return E.EntryName;
        };
        Dropped = Tree.WalkFromRoot<QString>(QStringLiteral("-"), visit);
        return lines;
    }
};

TEST_F(LegacyDocumentTree, EntriesAreFoundByIDAndWalkedByTheirSortIDs)
{
    const auto tree = Read(LegacyDocumentTreeBytes(LegacyDocumentTreeFixture()));
    ASSERT_TRUE(tree && tree->TreeEntries);
    ASSERT_EQ(tree->TreeEntries->Count(), 7);
    const TADCTreeEntry* photos = tree->GetEntryByID(2);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->ParentID, 1u);
    EXPECT_EQ(photos->SortID, 2u);
    EXPECT_EQ(photos->EntryType(), AdcTet_Folder);
    EXPECT_EQ(photos->EntryName, QStringLiteral("Photos"));
    EXPECT_EQ(tree->GetRootEntry()->EntryName, QStringLiteral("Root"));
    EXPECT_EQ(tree->GetEntryByID(8), nullptr);
    int dropped = 0;
    EXPECT_EQ(Walk(*tree, dropped),
              (QStringList{"Root<-", "Reports<Root", "13<Reports", "Photos<Root", "11<Photos", "12<Photos"}));
    EXPECT_EQ(dropped, 1) << "the entry whose parent is missing";
}

TEST_F(LegacyDocumentTree, TheCasesAnOldTreeCanHold)
{
    struct TCase {
        const char* Name;
        std::vector<TLegacyTreeEntryBytes> Entries;
        quint32 NextID;
        QStringList Walked;
        int Dropped;
    };
    const TCase cases[] = {
        {"empty", {}, 1, {}, -1},
        {"highest ID 7", {{1, 0, 0, 1, "R"}, {7, 1, 1, 1, "F"}}, 8, {"R<-", "F<R"}, 0},
        {"no root entry", {{2, 0, 0, 1, "A"}, {3, 2, 1, 1, "B"}}, 4, {}, -1},
        // Equal sort IDs: both children, in the order of the tree.
        {"equal sort IDs",
         {{1, 0, 0, 1, "R"}, {2, 1, 5, 1, "A"}, {3, 1, 5, 1, "B"}},
         4,
         {"R<-", "A<R", "B<R"},
         0},
        // A second entry of ID 2 whose parent is below it (a loop), and an
        // entry that is its own parent: each visited once, or not at all.
        {"loops",
         {{1, 0, 0, 1, "R"},
          {2, 1, 1, 1, "A"},
          {3, 2, 1, 1, "B"},
          {2, 3, 1, 1, "A again"},
          {4, 4, 1, 1, "Self"}},
         5,
         {"R<-", "A<R", "B<A"},
         2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto tree = Read(LegacyDocumentTreeBytes(c.Entries));
        ASSERT_TRUE(tree && tree->TreeEntries);
        EXPECT_EQ(tree->TreeEntries->GetNextID(), c.NextID);
        int dropped = 0;
        EXPECT_EQ(Walk(*tree, dropped), c.Walked);
        EXPECT_EQ(dropped, c.Dropped);
    }
    EXPECT_EQ(TADCDocumentTree::CreateEmpty()->TreeEntries->GetNextID(), 1u);
}

TEST_F(LegacyDocumentTree, AStreamCutInsideAnEntryFailsWithTheLoadersLine)
{
    QByteArray bytes = LegacyDocumentTreeBytes(LegacyDocumentTreeFixture());
    bytes.chop(9);
    EXPECT_THROW(Read(bytes), EQuarvoError);
    // A type byte beyond the entry types reads as unknown.
    const auto tree = Read(LegacyDocumentTreeBytes({{1, 0, 0, 200, "R"}}));
    EXPECT_EQ(tree->GetRootEntry()->EntryTypeByte, 200);
    EXPECT_EQ(tree->GetRootEntry()->EntryType(), AdcTet_Unknown);
}

}  // namespace
