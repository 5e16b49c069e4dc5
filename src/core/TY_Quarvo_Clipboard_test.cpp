/*
 * Drives the clipboard code of TY_Quarvo through a process-local clipboard: small test classes are
 * copied, pasted back and compared by the bytes of their stored records. The fixture registers the
 * classes and builds a collection of two items for each test, and the clipboard is cleared first
 * because it is shared by the whole process. The tests go from raw streams to whole objects, then
 * to the options offered for a class on the clipboard, and last to carrying out a paste. Two
 * global counters, raised by hooks of the test classes, show which hooks a paste ran.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Opt = TY_Quarvo::TClipInsertOption;
using Options = TY_Quarvo::TClipInsertOptions;

// Both counters are global because the hooks run on objects the paste creates, which a test has no
// earlier hold of. A test zeroes them right before the step it measures, after its own Add calls.
int gUserAdds = 0;
int gAdds = 0;

class TYClass_ClipLeaf : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ClipLeaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    // The leaf counts into the same counter as the item, so one item treated as added by the user
    // gives 2: itself and its leaf.
    void AfterUserAddCollectionItem() override { ++gUserAdds; }
};
QUARVO_CLASS_IMPL(TYClass_ClipLeaf)

// An item of the collection below; a text 1 of "refuse" makes its load hook raise.
class TYClass_ClipItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ClipItem, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
        // The child object makes an item's record nested, so comparing records also covers the
        // objects below the items.
        InitQuarvoClass<TYClass_ClipLeaf>(3);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    QString GetClipboardName() const override { return QStringLiteral("Item"); }
    // Differs from the collection's 77, so a test can tell which of the two messages ended up in
    // which field.
    quint16 GetClassChangeMsg() const override { return 41; }
    void AfterTGLoad() override
    {
        if (GetPVString(1) == QLatin1StringView("refuse"))
            throw EQuarvoError::CreateStr(QStringLiteral("refused"));
    }
    void AfterAddCollectionItem() override { ++gAdds; }
    void AfterUserAddCollectionItem() override { ++gUserAdds; }
};
QUARVO_CLASS_IMPL(TYClass_ClipItem)

// A descendant of the item class with one more value.
class TYClass_ClipItemPlus : public TYClass_ClipItem {
    QUARVO_CLASS(TYClass_ClipItemPlus, TYClass_ClipItem)
    void InitProperties() override
    {
        inherited::InitProperties();
        // This value exists only in the descendant. A copy made as a plain TYClass_ClipItem would
        // have no place for it, which is how the paste test sees that the class was kept.
        InitProperty<TY_PropertyString>(9);
    }
};
QUARVO_CLASS_IMPL(TYClass_ClipItemPlus)

// A collection of items with limits the test sets; a header on its files,
// which the clipboard never carries.
class TYClass_ClipItems : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_ClipItems, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TY_Quarvo::QClass);
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        // The clipboard decisions compare the class on the clipboard with this pointer for
        // identity, so a descendant such as TYClass_ClipItemPlus is not offered as an item by
        // GetClipboardInfo.
        Options.CollectionClass = &TYClass_ClipItem::QClass;
        Options.PropsMsg = 77;
        // The limits are read from the fields at each call, so a test can change them between two
        // questions to the same collection.
        Options.MinItemCount = minItems;
        Options.MaxItemCount = maxItems;
    }
    // Asked once for each tclpo_AddItems paste, before anything is added. The duplicate hook below
    // is asked after it, and only when the clipboard object is not of the collection's own class.
    bool BeforeUserAddCollectionItem() override { return allowAdd; }
    bool BeforeUserDuplicateCollectionItem(TY_Quarvo*) override { return allowDuplicate; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override
    {
        OldStreamClassID = 0;
        Idf = QuarvoStmIdf(u"Quarvo20-LTPDEF");
    }
    TYClass_ClipItem* Add(const QString& Name, qint32 N)
    {
        auto* item = AddClassToCollection<TYClass_ClipItem>();
        item->SetPVString(1, Name);
        item->SetPVInt32(2, N);
        static_cast<TYClass_ClipLeaf*>(item->GetChild(3))->SetPVString(1, Name + QStringLiteral(" leaf"));
        return item;
    }
    quint16 minItems = 0;
    // 0 means no maximum, not a collection that must stay empty.
    quint16 maxItems = 0;
    bool allowAdd = true;
    bool allowDuplicate = true;
};
QUARVO_CLASS_IMPL(TYClass_ClipItems)

QByteArray RecordBytes(TY_Quarvo& Object)
{
    // CopyToClipboard stores through the same TYStore call, so these bytes can be compared
    // directly with what lies on the clipboard.
    TQuarvoStream S;
    TSWriter W(S);
    Object.TYStore(W);
    return S.Bytes();
}

QClipboard* Clipboard()
{
    return QGuiApplication::clipboard();
}

void PutOnClipboard(const QString& Format, const QByteArray& Bytes)
{
    auto* data = new QMimeData;
    data->setData(Format, Bytes);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    Clipboard()->setMimeData(data);
}

QByteArray OnClipboard(const QString& Format)
{
    const QMimeData* data = Clipboard()->mimeData();
    // An empty result can mean no data at all, no data of this format, or empty data of this
    // format.
    return data ? data->data(Format) : QByteArray();
}

class ClipboardForms : public ::testing::Test {
protected:
    // The clipboard needs the application object; one for the whole suite.
    static void SetUpTestSuite()
    {
        // When another suite has already made the application, app stays null and the teardown
        // deletes nothing, leaving that instance to its owner.
        if (QCoreApplication::instance()) return;
        // Never a real display: the offscreen clipboard lives in the process.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so these must
        // outlast this function.
        static int argc = 1;
        static char name[] = "quarvo_core_test";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete app;
        app = nullptr;
    }

    void SetUp() override
    {
        // PasteClipboardObject finds a class by the number in the record, so the classes must be
        // registered before any test pastes. The hand-made records below rely on which numbers are
        // taken here.
        RegisterQuarvoClass<TYClass_ClipLeaf>(2011);
        RegisterQuarvoClass<TYClass_ClipItem>(2012);
        RegisterQuarvoClass<TYClass_ClipItems>(2013);
        RegisterQuarvoClass<TYClass_ClipItemPlus>(2014);
        RegisterQuarvoClass<TYClass_IDList>(207);
        Clipboard()->clear();
        gUserAdds = 0;
        gAdds = 0;
        items = TY_Quarvo::CreateRoot<TYClass_ClipItems>();
        items->Add(QStringLiteral("first"), 1);
        items->Add(QStringLiteral("second"), 2);
        // Zeroed again after the two Add calls, so each test starts from 0 whatever building the
        // fixture counted.
        gAdds = 0;
    }

    static inline QGuiApplication* app = nullptr;
    // Declared before items and so destroyed after it: the objects go while the registry is still
    // there.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_ClipItems> items;
    const QString format = TY_Quarvo::QuarvoClassClipboardFormat();
};

// ---- The stream on the clipboard -----------------------------------------------------------

TEST_F(ClipboardForms, AStreamGoesToTheClipboardAloneOrWithTheFormatsOfItsCaller)
{
    const QString mine = QStringLiteral("application/x-quarvo-test");
    PutOnClipboard(QStringLiteral("text/plain"), "earlier");
    // The length is given because the bytes hold a zero; taken as a plain C string they would end
    // after 2 of the 4.
    TQuarvoStream S(QByteArray("\x01\x02\x00\x03", 4));
    S.CopyToClipboardFormat(mine);
    EXPECT_EQ(Clipboard()->mimeData()->formats(), QStringList{mine}) << "the only content";
    EXPECT_EQ(OnClipboard(mine), QByteArray("\x01\x02\x00\x03", 4));

    // Without single copy the caller collects its formats and sets them once.
    auto* collected = new QMimeData;
    collected->setText(QStringLiteral("as text"));
    S.CopyToClipboardFormat(mine, *collected);
    Clipboard()->setMimeData(collected);
    EXPECT_EQ(Clipboard()->text(), QStringLiteral("as text"));
    EXPECT_EQ(OnClipboard(mine), QByteArray("\x01\x02\x00\x03", 4));

    TQuarvoStream back(QByteArray("old contents"));
    // Starting away from 0 makes the later check on Position() show that a paste rewinds the
    // stream as well as replacing its bytes.
    back.SetPosition(3);
    back.PasteFromClipboardFormat(mine);
    EXPECT_EQ(back.Bytes(), QByteArray("\x01\x02\x00\x03", 4));
    EXPECT_EQ(back.Position(), 0);

    // Without data of the format the stream stays as it is.
    back.SetPosition(2);
    back.PasteFromClipboardFormat(QStringLiteral("application/x-quarvo-other"));
    EXPECT_EQ(back.Bytes(), QByteArray("\x01\x02\x00\x03", 4));
    EXPECT_EQ(back.Position(), 2);
}

// ---- Copy and paste --------------------------------------------------------------------------

TEST_F(ClipboardForms, CopyThenPasteGivesAnIdenticalObject)
{
    items->CopyToClipboard();
    const QByteArray record = RecordBytes(*items);
    EXPECT_EQ(OnClipboard(format), record) << "one object record, no file header";
    // This first byte is the ptObject mark that both GetClipboardClass and PasteClipboardObject
    // demand before they read on.
    EXPECT_EQ(record.at(0), '\x01');
    EXPECT_EQ(Clipboard()->mimeData()->formats(), QStringList{format});

    EXPECT_EQ(TY_Quarvo::GetClipboardClass(), &TYClass_ClipItems::QClass);
    QuarvoPtr<TY_Quarvo> pasted = TY_Quarvo::PasteClipboardObject();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(&pasted->ClassType(), &TYClass_ClipItems::QClass);
    EXPECT_EQ(RecordBytes(*pasted), record);
    EXPECT_EQ(pasted->ParentQuarvo, nullptr);

    QuarvoPtr<TYClass_ClipItems> other = TY_Quarvo::CreateRoot<TYClass_ClipItems>();
    // This item must be gone after the paste: tclpo_PasteClass assigns the whole object and does
    // not append.
    other->Add(QStringLiteral("replaced"), 9);
    gUserAdds = 0;
    other->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(RecordBytes(*other), record);
    EXPECT_EQ(gUserAdds, 4) << "the after-user-add treatment of both items and their leaves";
    EXPECT_EQ(OnClipboard(format), record) << "the clipboard stays as it was";
}

TEST_F(ClipboardForms, ForeignOrBrokenClipboardDataGivesNoClass)
{
    Clipboard()->setText(QStringLiteral("another program's text"));
    EXPECT_EQ(TY_Quarvo::GetClipboardClass(), nullptr);
    EXPECT_EQ(TY_Quarvo::PasteClipboardObject(), nullptr);

    Clipboard()->clear();
    EXPECT_EQ(TY_Quarvo::GetClipboardClass(), nullptr);
    EXPECT_EQ(TY_Quarvo::PasteClipboardObject(), nullptr);

    // An unregistered class.
    PutOnClipboard(format, QByteArray("\x01\x00\xD0\x07\x00\x00\x00\x00", 8));
    // The class number follows the mark and the ident. D0 07 is 2000 read low byte first and 53255
    // read high byte first, and neither is registered. An unknown class gives null from both
    // calls, unlike malformed data, which makes the paste raise.
    EXPECT_EQ(TY_Quarvo::GetClipboardClass(), nullptr);
    EXPECT_EQ(TY_Quarvo::PasteClipboardObject(), nullptr);

    // Data under the format that is no object record.
    for (const QByteArray& bytes : {QByteArray("\x02\x00\xDD\x07", 4), QByteArray()}) {
        PutOnClipboard(format, bytes);
        // The two calls differ on purpose: asking for the class turns an EPlatformError into null,
        // while pasting lets it reach the caller.
        EXPECT_EQ(TY_Quarvo::GetClipboardClass(), nullptr);
        EXPECT_THROW(TY_Quarvo::PasteClipboardObject(), EPlatformError);
    }
    PutOnClipboard(format, QByteArray("\x02\x00\xDD\x07", 4));
    try {
        TY_Quarvo::PasteClipboardObject();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }

    // A record cut short names its class but does not paste.
    QByteArray cut = RecordBytes(*items);
    // The cut takes the tail only. The class is known from the first 4 bytes (mark, ident and a
    // 2-byte number), so GetClipboardClass still answers, and the paste fails later, when it needs
    // the rest.
    cut.chop(5);
    PutOnClipboard(format, cut);
    EXPECT_EQ(TY_Quarvo::GetClipboardClass(), &TYClass_ClipItems::QClass);
    EXPECT_THROW(TY_Quarvo::PasteClipboardObject(), EPlatformError);
}

TEST_F(ClipboardForms, ALoadErrorOfThePastedObjectPassesOn)
{
    // Copying only stores the item and so succeeds; the hook raises when the paste loads the
    // record.
    items->Add(QStringLiteral("refuse"), 3);
    items->CopyToClipboard();
    try {
        TY_Quarvo::PasteClipboardObject();
        ADD_FAILURE() << "the load hook must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().contains(QStringLiteral("refused")));
    }
}

// ---- What the clipboard allows --------------------------------------------------------------

QString OptionText(Options o)
{
    // Indexed by the value of the option, so the names must stay in the order of the enum, and the
    // loop bound must match their number.
    static const char* names[] = {"Copy", "Paste", "Replace", "AddItems", "AddNew", "Insert", "Delete"};
    QStringList parts;
    for (int i = 0; i < 7; ++i)
        if (o.Contains(Opt(i))) parts << QLatin1StringView(names[i]);
    return parts.join(QLatin1Char(' '));
}

TEST_F(ClipboardForms, ACollectionAnswersByItsLimitsAndTheClassOnTheClipboard)
{
    struct Case {
        const char* what;
        quint16 max;
        const TY_ClassInfo* clip;
        const char* options;
        const char* itemName;
    };
    // The collection holds 2 items. With a maximum of 3 there is room, so AddNew is offered, but
    // replacing or adding a whole collection is offered only without a maximum. With a maximum of
    // 2 the answer returns early with Copy alone, before the item name and message are filled in.
    const Case cases[] = {
        {"itself, no maximum", 0, &TYClass_ClipItems::QClass, "Copy Replace AddItems AddNew", "Item"},
        {"its item class", 0, &TYClass_ClipItem::QClass, "Copy AddItems AddNew", "Item"},
        {"another class", 0, &TYClass_ClipLeaf::QClass, "Copy AddNew", "Item"},
        {"itself, below a maximum", 3, &TYClass_ClipItems::QClass, "Copy AddNew", "Item"},
        {"an item, maximum reached", 2, &TYClass_ClipItem::QClass, "Copy", ""},
        {"nothing, maximum reached", 2, nullptr, "Copy", ""},
    };
    for (const Case& c : cases) {
        items->maxItems = c.max;
        TY_Quarvo::TTY_ClipboardInfo info;
        // A leftover value from the caller; it must come back as 0, since the answer starts from a
        // fresh structure.
        info.ClassChangeMsg = 99;
        items->GetClipboardInfo(c.clip, info);
        EXPECT_EQ(OptionText(info.ClipboardInfo), QLatin1StringView(c.options)) << c.what;
        EXPECT_EQ(info.ItemClassName, QLatin1StringView(c.itemName)) << c.what;
        // The empty item name marks the cases that return early, where the message stays 0 too.
        EXPECT_EQ(info.ItemsChangeMsg, *c.itemName ? 77 : 0) << c.what;
        EXPECT_EQ(info.ClassChangeMsg, 0) << c.what;
    }
    // Each option is the bit of its enum value: Copy is bit 0 and AddItems bit 3, so 1 + 8 = 9.
    EXPECT_EQ(Options({TY_Quarvo::tclpo_CopyClass, TY_Quarvo::tclpo_AddItems}).Bits(), 0x0009);
}

TEST_F(ClipboardForms, AnItemAnswersByItsParentsView)
{
    TYClass_ClipItem* first = items->At<TYClass_ClipItem>(0);
    TY_Quarvo::TTY_ClipboardInfo info;

    // Not shown in a view: only its own class matters.
    first->GetClipboardInfo(&TYClass_ClipItem::QClass, info);
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy Paste"));
    EXPECT_EQ(info.ClassChangeMsg, 41);
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    EXPECT_EQ(info.ItemClassName, QStringLiteral("first"));
    first->GetClipboardInfo(&TYClass_ClipItems::QClass, info);
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy"));

    RecordingTreeHandler view;
    // Connecting a tree view to the parent is what turns on the sibling options: without a
    // connection ParentShowsItemsOf answers false.
    items->TreeViewUI_AddRootClassTree(&view);
    struct Case {
        quint16 min, max;
        const char* options;
    };
    // There are 2 siblings throughout. Adding and inserting need fewer than the maximum, deleting
    // needs more than the minimum: for {1, 2}, 2 < 2 fails and 2 > 1 holds, which leaves Delete.
    const Case cases[] = {
        {0, 0, "Copy Paste AddNew Insert Delete"},
        {2, 0, "Copy Paste AddNew Insert"},  // the minimum of 2 items is held
        {1, 2, "Copy Paste Delete"},         // the maximum of 2 items is held
        {1, 3, "Copy Paste AddNew Insert Delete"},
    };
    for (const Case& c : cases) {
        items->minItems = c.min;
        items->maxItems = c.max;
        first->GetClipboardInfo(&TYClass_ClipItem::QClass, info);
        EXPECT_EQ(OptionText(info.ClipboardInfo), QLatin1StringView(c.options)) << c.min << " " << c.max;
        // The parent's message is given whenever the parent shows the item, even when a limit
        // withholds some of the options.
        EXPECT_EQ(info.ItemsChangeMsg, 77);
    }

    // The simpler answer adds and inserts without looking at a maximum.
    items->minItems = 2;
    first->CheckBasicClipboardInfo(&TYClass_ClipItem::QClass, 55, info);
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy Paste AddNew Insert"));
    // The message passed in is used here, not the 41 of the item's own GetClassChangeMsg.
    EXPECT_EQ(info.ClassChangeMsg, 55);
    EXPECT_EQ(info.ItemsChangeMsg, 0);
    items->minItems = 1;
    first->CheckBasicClipboardInfo(&TYClass_ClipLeaf::QClass, 55, info);
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy AddNew Insert Delete"));

    // A collection's own answer.
    items->CheckCollectionClipboardInfo(&TYClass_ClipItems::QClass, &TYClass_ClipItem::QClass, info, 12,
                                        QStringLiteral("Entry"));
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy Replace AddItems AddNew"));
    EXPECT_EQ(info.ItemsChangeMsg, 12);
    EXPECT_EQ(info.ItemClassName, QStringLiteral("Entry"));
    // An item asked as if it were a collection: its own class on the clipboard still gives Replace
    // and AddItems, but AddNew depends on CollectionClassType(), which is null for it.
    first->CheckCollectionClipboardInfo(&TYClass_ClipItem::QClass, &TYClass_ClipItem::QClass, info, 12,
                                        QString());
    EXPECT_EQ(OptionText(info.ClipboardInfo), QStringLiteral("Copy Replace AddItems")) << "no collection";
}

TEST_F(ClipboardForms, AnIDListOffersNoClipboardOperations)
{
    QuarvoPtr<TYClass_IDList> ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
    TY_Quarvo::TTY_ClipboardInfo info;
    info.ItemClassName = QStringLiteral("x");
    ids->GetClipboardInfo(&TYClass_IDList::QClass, info);
    // Not even Copy is offered, which the general GetClipboardInfo always includes.
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
    EXPECT_TRUE(info.ItemClassName.isEmpty());
}

// ---- Pasting as items -----------------------------------------------------------------------

QStringList Names(const TY_Quarvo& Collection)
{
    QStringList names;
    for (int i = 0; i < Collection.Count(); ++i) {
        const TY_Quarvo* item = Collection.AtQuarvo(i);
        // The sort number is shown with the name because a pasted item is created with Count() +
        // 1: after "own" at 1, the copies get 2 and 3.
        names << QStringLiteral("%1#%2").arg(item->GetPVString(1)).arg(item->SortID);
    }
    return names;
}

TEST_F(ClipboardForms, PastingAsItemsAddsCopiesWithTheirHooks)
{
    QuarvoPtr<TYClass_ClipItems> target = TY_Quarvo::CreateRoot<TYClass_ClipItems>();
    target->Add(QStringLiteral("own"), 0);
    gAdds = gUserAdds = 0;

    // A whole collection adds each of its items.
    target->ExecutePasteFromClipboard(items.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(Names(*target), (QStringList{"own#1", "first#2", "second#3"}));
    EXPECT_EQ(RecordBytes(*target->AtQuarvo(1)), RecordBytes(*items->AtQuarvo(0)));
    EXPECT_NE(target->AtQuarvo(1), items->AtQuarvo(0));
    EXPECT_EQ(target->AtQuarvo(1)->ParentQuarvo, target.get());
    EXPECT_EQ(gAdds, 2);
    // Two items and their two leaves, while gAdds above counts the items alone.
    EXPECT_EQ(gUserAdds, 4);

    // One item of another class is one more item.
    QuarvoPtr<TYClass_ClipItemPlus> plus = TY_Quarvo::CreateRoot<TYClass_ClipItemPlus>();
    plus->SetPVString(1, QStringLiteral("plus"));
    plus->SetPVString(9, QStringLiteral("extra"));
    // The class differs from the target's, so the object is taken as a single item and not as a
    // collection of items.
    target->ExecutePasteFromClipboard(plus.get(), TY_Quarvo::tclpo_AddItems);
    ASSERT_EQ(target->Count(), 4);
    EXPECT_EQ(&target->AtQuarvo(3)->ClassType(), &TYClass_ClipItemPlus::QClass) << "the copy keeps its class";
    EXPECT_EQ(target->AtQuarvo(3)->GetPVString(9), QStringLiteral("extra"));
    EXPECT_EQ(target->AtQuarvo(3)->SortID, 4);

    // A collection pasted into itself doubles once.
    target->ExecutePasteFromClipboard(target.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(target->Count(), 8);

    // The collection's hooks can refuse.
    target->allowDuplicate = false;
    target->ExecutePasteFromClipboard(plus.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(target->Count(), 8);
    target->ExecutePasteFromClipboard(items.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(target->Count(), 10) << "a whole collection asks only BeforeUserAddCollectionItem";
    // This hook is asked before the two kinds of paste part, so refusing here stops a whole
    // collection too.
    target->allowAdd = false;
    target->ExecutePasteFromClipboard(items.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_EQ(target->Count(), 10);
}

TEST_F(ClipboardForms, ReplacingItemsCopiesWithoutTheUserHooks)
{
    QuarvoPtr<TYClass_ClipItems> target = TY_Quarvo::CreateRoot<TYClass_ClipItems>();
    target->Add(QStringLiteral("own"), 0);
    gUserAdds = 0;
    // Replacing is the same assignment as tclpo_PasteClass without the user-add step after it,
    // hence the 0 below.
    target->ExecutePasteFromClipboard(items.get(), TY_Quarvo::tclpo_ReplaceItems);
    EXPECT_EQ(RecordBytes(*target), RecordBytes(*items));
    EXPECT_EQ(gUserAdds, 0);

    const QByteArray before = RecordBytes(*target);
    // These options are offered to an editor but are not pastes, so ExecutePasteFromClipboard
    // leaves the target alone. A null object is likewise ignored, before the option is looked at.
    for (Opt o : {TY_Quarvo::tclpo_CopyClass, TY_Quarvo::tclpo_DeleteElement, TY_Quarvo::tclpo_AddNewElement})
        target->ExecutePasteFromClipboard(items.get(), o);
    target->ExecutePasteFromClipboard(nullptr, TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(RecordBytes(*target), before);
}

}  // namespace
