/*
 * Builds the tree of help topics from the compiled topic table and keeps the history of the topics
 * visited. An index made once from the table maps each ID to its row and to its child rows.
 * Constructing a topic copies its row's fields and then constructs its children the same way, so
 * creating the root creates everything below it. Parents own their children, while a raw pointer
 * back to the parent serves the upward visibility check. The history is separate from the tree: it
 * holds IDs and names, with a cursor that going back and forward moves.
 */
#include "help/QuarvoHelp.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// The rows of each topic's children, in their order, and the row of each ID.
struct TTopicIndex {
    QHash<qint32, QList<int>> Children;
    QHash<qint32, int> RowOf;
    TTopicIndex()
    {
        // Children keep the table's row order. A row with Parent 0 is nobody's child and is found
        // through RowOf only; for a repeated ID the later row replaces the earlier one there.
        for (int i = 0; i < QuarvoHelpTopicRowCount; ++i) {
            const TQuarvoHelpTopicRow& row = QuarvoHelpTopicRows[i];
            RowOf.insert(row.ID, i);
            if (row.Parent != 0) Children[row.Parent].append(i);
        }
    }
};

const TTopicIndex& TopicIndex()
{
    // Built on the first call, which C++ makes thread-safe, and only read afterwards.
    static const TTopicIndex index;
    return index;
}

// MulDiv: the product divided with rounding half away from zero.
int MulDiv(int Number, int Numerator, int Denominator)
{
    // 64 bits keep the product from overflowing. The sign is taken off first because integer
    // division truncates towards zero: 500 * 100 / 800 gives (100000 + 800) / 1600 = 63 for 62.5.
    // The denominator has to be positive.
    const qint64 p = qint64(Number) * Numerator;
    const qint64 q = (2 * (p < 0 ? -p : p) + Denominator) / (2 * qint64(Denominator));
    return int(p < 0 ? -q : q);
}

}  // namespace

TY_QuarvoHelpClass QuarvoHelpClassOfID(qint32 ID)
{
    const auto it = TopicIndex().RowOf.constFind(ID);
    return it == TopicIndex().RowOf.cend() ? nullptr : &QuarvoHelpTopicRows[*it];
}

TY_QuarvoHelp::TY_QuarvoHelp(TY_QuarvoHelpClass HelpClass) : FHelpClass(HelpClass)
{
    // During construction the virtual call runs this class's version, so an override in a derived
    // class has no effect here.
    InitHelpClass();
}

TY_QuarvoHelp::~TY_QuarvoHelp() = default;

void TY_QuarvoHelp::InitHelpClass()
{
    // Without a row the topic keeps its defaults: ID 0, invisible, no children.
    if (!FHelpClass) return;
    HelpClassID = FHelpClass->ID;
    HelpClassNameID = FHelpClass->Title;
    ParentNameProducer = FHelpClass->Qualifier1;
    ParentNameProducer2 = FHelpClass->Qualifier2;
    ImageIndex = FHelpClass->Image;
    Visible = FHelpClass->Visible;
    HelpCtrlClass = QString::fromLatin1(FHelpClass->Window);
    HelpCtrlClassMode = HelpCtrlClass.isEmpty() ? 0 : FHelpClass->Mode;
    // Each child's constructor comes back here for its own children; a leaf gets an empty list,
    // which ends the recursion.
    for (int row : TopicIndex().Children.value(FHelpClass->ID))
        AddQuarvoHelpClass(&QuarvoHelpTopicRows[row]);
}

QString TY_QuarvoHelp::GetHelpClassName() const
{
    return HelpClassNameID == 0 ? QString() : GetResString(quint32(HelpClassNameID));
}

QString TY_QuarvoHelp::GetExtendedHelpClassName() const
{
    QString s = GetHelpClassName();
    // The second qualifier counts only when the first is set.
    if (ParentNameProducer == 0) return s;
    s += QStringLiteral(" (") + GetResString(quint32(ParentNameProducer));
    if (ParentNameProducer2 != 0) s += QStringLiteral(" - ") + GetResString(quint32(ParentNameProducer2));
    return s + QLatin1Char(')');
}

void TY_QuarvoHelp::Insert(std::unique_ptr<TY_QuarvoHelp> Item)
{
    AtInsert(Count(), std::move(Item));
}

void TY_QuarvoHelp::FreeItem(std::unique_ptr<TY_QuarvoHelp> Item)
{
    Item.reset();
}

TY_QuarvoHelp* TY_QuarvoHelp::At(int Index) const
{
    if (Index < 0 || Index >= Count()) throw std::out_of_range("help topic index out of range");
    return FItems[size_t(Index)].get();
}

void TY_QuarvoHelp::AtInsert(int Index, std::unique_ptr<TY_QuarvoHelp> Item)
{
    // Index may equal Count(), which appends. ParentQuarvo is not set here; AddQuarvoHelpClass
    // does that.
    if (Index < 0 || Index > Count()) throw std::out_of_range("help topic index out of range");
    FItems.insert(FItems.begin() + Index, std::move(Item));
}

void TY_QuarvoHelp::FreeAll()
{
    for (auto& item : FItems)
        FreeItem(std::move(item));
    FItems.clear();
}

int TY_QuarvoHelp::SummaryCount() const
{
    int n = 1;
    for (const auto& item : FItems)
        n += item->SummaryCount();
    return n;
}

TY_QuarvoHelp* TY_QuarvoHelp::AddQuarvoHelpClass(TY_QuarvoHelpClass HelpClass)
{
    auto item = std::make_unique<TY_QuarvoHelp>(HelpClass);
    TY_QuarvoHelp* p = item.get();
    // The child's constructor has already built its subtree by now, so ParentQuarvo is still null
    // while InitHelpClass runs.
    p->ParentQuarvo = this;
    Insert(std::move(item));
    return p;
}

TY_QuarvoHelp* TY_QuarvoHelp::FindHelpClassByID(qint32 AHelpClassID)
{
    if (HelpClassID == AHelpClassID) return this;
    for (const auto& item : FItems)
        if (TY_QuarvoHelp* found = item->FindHelpClassByID(AHelpClassID)) return found;
    return nullptr;
}

bool TY_QuarvoHelp::Reachable() const
{
    for (const TY_QuarvoHelp* t = this; t; t = t->ParentQuarvo)
        if (!t->Visible) return false;
    return true;
}

void TY_QuarvoHelp::GetChapterHelpClassIds(QList<qint32>& IDList) const
{
    IDList.append(HelpClassID);
    for (const auto& item : FItems)
        item->GetChapterHelpClassIds(IDList);
}

void TY_QuarvoHelp::GetChapterHelpClassIds(TYClass_IDList& IDList) const
{
    QList<qint32> ids;
    GetChapterHelpClassIds(ids);
    IDList.AddIDs(ids);
}

void TY_QuarvoHelp::ListViewFill(QList<TQuarvoHelpListItem>& Items, const QString& SearchBy)
{
    Items.clear();
    const QString wanted = SearchBy.toUpper();
    const std::function<void(TY_QuarvoHelp*)> visit = [&](TY_QuarvoHelp* t) {
        // An invisible topic hides its whole subtree, but one that merely fails the match is still
        // descended into. The ancestors of the starting topic are not looked at.
        if (!t->Visible) return;
        if (wanted.isEmpty() || t->GetHelpClassName().toUpper().contains(wanted))
            Items.append({t->GetExtendedHelpClassName(), t, t->ImageIndex});
        for (const auto& item : t->FItems)
            visit(item.get());
    };
    visit(this);
    // Stable, so topics with equal captions stay in tree order.
    std::stable_sort(Items.begin(), Items.end(),
                     [](const TQuarvoHelpListItem& a, const TQuarvoHelpListItem& b) {
                         return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
                     });
}

int TY_QuarvoHelp::GetScaleFactor(int AWidth, int AHeight)
{
    // The smaller percentage wins: 1000 x 400 gives 50 by width and 75 by height, so 50. The
    // limits also keep zero sizes away from the division.
    const int a = AWidth <= 500 ? 100 : MulDiv(500, 100, AWidth);
    if (AHeight <= 300) return a;
    return std::min(a, MulDiv(300, 100, AHeight));
}

TY_QuarvoHelpRoot::TY_QuarvoHelpRoot() : TY_QuarvoHelp(QuarvoHelpClassOfID(RootID)) {}

void TY_QuarvoHelpHistory::AddEntry(qint32 HelpID, const QString& HelpName)
{
    FLastHelpClass = HelpID;
    // With entries A, B, C and the cursor on A, adding D leaves A, D. Adding A again drops B and C
    // too, then stops at the duplicate check.
    while (FActEntry < Count() - 1)
        FEntries.pop_back();
    if (!FEntries.empty() && FEntries.back().HelpID == HelpID) return;
    FEntries.push_back({HelpID, HelpName});
    FActEntry = Count() - 1;
    // Trimmed to 10 before the append, hence at most 11. A topic viewed again later is listed
    // again.
    while (FLinearHistory.size() > 10)
        FLinearHistory.erase(FLinearHistory.begin());
    FLinearHistory.push_back({HelpID, HelpName});
}

bool TY_QuarvoHelpHistory::CanGoPrev(QString& TBHint) const
{
    // The hint gets its basic text even when there is nowhere to go.
    TBHint = GetResString(3335);
    if (FActEntry < 1 || FActEntry >= Count()) return false;
    TBHint += QStringLiteral(": ") + FEntries[size_t(FActEntry - 1)].HelpName;
    return true;
}

qint32 TY_QuarvoHelpHistory::GoPrev()
{
    QString hint;
    if (!CanGoPrev(hint)) return -1;
    // Only the cursor moves, so the forward entries stay for GoNext until AddEntry drops them.
    return FEntries[size_t(--FActEntry)].HelpID;
}

bool TY_QuarvoHelpHistory::CanGoNext(QString& TBHint) const
{
    TBHint = GetResString(3336);
    if (FActEntry < 0 || FActEntry >= Count() - 1) return false;
    TBHint += QStringLiteral(": ") + FEntries[size_t(FActEntry + 1)].HelpName;
    return true;
}

qint32 TY_QuarvoHelpHistory::GoNext()
{
    QString hint;
    if (!CanGoNext(hint)) return -1;
    return FEntries[size_t(++FActEntry)].HelpID;
}
