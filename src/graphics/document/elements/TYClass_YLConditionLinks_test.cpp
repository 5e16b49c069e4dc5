// Condition links: which link of the list an element takes for its cell
// text, record and object count, the go-to-page links that lead nowhere,
// and the parameters a value condition may use.
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"

namespace {

// An owner that stands for a map layout, a time-line axis or a picture
// element, registered under their IDs by the test that needs it.
#define TYTestLinkOwner_ITEMS(X) X(COLLECTION, TY_Quarvo, "")
// The collection takes any TY_Quarvo, so a list of condition links can be put below this owner and
// find it among its parents.
class TYTestLinkOwner : public TY_Quarvo {
    QUARVO_CLASS(TYTestLinkOwner, TY_Quarvo)
    QUARVO_ITEMS(TYTestLinkOwner)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
// The subclasses add nothing. They exist so that each can be registered under an ID of its own.
class TYTestMapLayout : public TYTestLinkOwner {
    QUARVO_CLASS(TYTestMapLayout, TYTestLinkOwner)
};
class TYTestTimeLineAxis : public TYTestLinkOwner {
    QUARVO_CLASS(TYTestTimeLineAxis, TYTestLinkOwner)
};
QUARVO_CLASS_IMPL(TYTestLinkOwner)
QUARVO_ITEMS_IMPL(TYTestLinkOwner)
QUARVO_CLASS_IMPL(TYTestMapLayout)
QUARVO_CLASS_IMPL(TYTestTimeLineAxis)

class ConditionLinks : public StandardElements {
protected:
    // The list under test is the one a text element carries, so the links have a real element
    // above them when the page check looks for one.
    ConditionLinks() : Text(Add<TYClass_DrawVarText>()) {}
    TYClass_YLConditionLinks* Links() const { return Text->ConditionLinks(); }
    // Links are appended, so the order of the calls in a test is the order in which
    // FindTrueCondition tries them.
    TYClass_YLConditionLink* AddLink(Tcltype Type, const QString& Condition, const QString& Name = QString())
    {
        auto* link = Links()->AddClassToCollection<TYClass_YLConditionLink>();
        link->SetConditionLinkType(Type);
        link->SetCondition(Condition);
        link->SetConditionLinkName(Name);
        return link;
    }
    // With the defaults there is no record and no structure, so record conditions are false and
    // only the cell text and the count matter.
    const TYClass_YLConditionLink* Find(const QString& Cell, qint32 Count = 0,
                                        const TYClass_Record* DS = nullptr,
                                        const TYClass_TableStructure* S = nullptr) const
    {
        return Links()->FindTrueCondition(Cell, DS, S, Count);
    }
    TYClass_DrawVarText* Text;
};

TEST_F(ConditionLinks, TheFirstLinkWhoseConditionHoldsIsTaken)
{
    EXPECT_EQ(Find(QStringLiteral("x")), nullptr) << "an empty list";

    // A result condition holds for the cell text, the object count in any letter case.
    TYClass_YLConditionLink* many = AddLink(tcl_resultcondition, QStringLiteral("$%objectcount$ > 3"));
    TYClass_YLConditionLink* big = AddLink(tcl_resultcondition, QStringLiteral("$%CELLTEXT$ > 1.2"));
    // This link accepts everything and stands last, so getting it means that both conditions
    // before it were false.
    TYClass_YLConditionLink* rest = AddLink(tcl_withoutcondition, QString());
    struct TCase {
        const char* Cell;
        qint32 Count;
        const TYClass_YLConditionLink* Expected;
    };
    // A count of 5 passes 5 > 3, and the first link wins whatever the cell holds. The other cases
    // use 3, which fails 3 > 3, so the cell text decides: "1,5" is read as 1.5 and exceeds 1.2,
    // while 1.0 does not.
    const TCase cases[] = {
        {"1", 5, many},   {"1,5", 3, big},  // a decimal comma is a number
        {"1.0", 3, rest}, {"", 3, rest},    // an empty value never holds
        {"abc", 3, rest},                   // a text where a number is compared fails, it does not raise
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Find(QString::fromUtf8(c.Cell), c.Count), c.Expected) << c.Cell << " with " << c.Count;

    // A link without condition wins whatever follows.
    Links()->FreeAll();
    // The links made above are gone after FreeAll, and their pointers are not used again.
    TYClass_YLConditionLink* first = AddLink(tcl_withoutcondition, QString());
    AddLink(tcl_resultcondition, QStringLiteral("$%CELLTEXT$ = 1"));
    EXPECT_EQ(Find(QStringLiteral("1")), first);
}

TEST_F(ConditionLinks, ConditionsThatCannotBeEvaluatedAreSkipped)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // SOIL is the first field, and the record's value at index 0 belongs to it.
    structure->GetFieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
    auto record = TY_Quarvo::CreateRoot<TYClass_Record>();
    record->SetValue(0, QStringLiteral("sand"));

    TYClass_YLConditionLink* onRecord = AddLink(tcl_recordcondition, QStringLiteral("$SOIL$ LIKE 's%'"));
    // This malformed condition stands between the other two, so reaching the fallback shows that
    // the search went past it without raising.
    AddLink(tcl_resultcondition, QStringLiteral("$%CELLTEXT$ >>> ("));
    TYClass_YLConditionLink* fallback = AddLink(tcl_withoutcondition, QString());
    EXPECT_EQ(Find(QStringLiteral("x"), 0, record.get(), structure.get()), onRecord) << "wildcard %";
    // A record condition needs both the structure and the record. This call and the next take away
    // one at a time.
    EXPECT_EQ(Find(QStringLiteral("x"), 0, record.get(), nullptr), fallback) << "no structure: skipped";
    EXPECT_EQ(Find(QStringLiteral("x"), 0, nullptr, structure.get()), fallback) << "no record: false";
    // The pattern asks for s, one character and n. In "sand" the d is left over, so there is no
    // match.
    onRecord->SetCondition(QStringLiteral("$SOIL$ LIKE 's_n'"));
    EXPECT_EQ(Find(QStringLiteral("x"), 0, record.get(), structure.get()), fallback) << "_ is one character";
    onRecord->SetCondition(QStringLiteral("$SOIL$ = ((("));
    EXPECT_EQ(Find(QStringLiteral("x"), 0, record.get(), structure.get()), fallback) << "unparsable";
}

TEST_F(ConditionLinks, AGoToPageLinkThatLeadsNowhereIsSkipped)
{
    // Both links are unconditional, so only the page check can tell them apart.
    TYClass_YLConditionLink* back = AddLink(tcl_withoutcondition, QString());
    back->YLLink()->SetLinkType(ylinkt_GoToPage);
    back->YLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_prev);
    TYClass_YLConditionLink* forward = AddLink(tcl_withoutcondition, QString());
    forward->YLLink()->SetLinkType(ylinkt_GoToPage);
    forward->YLLink()->LinkGoToPage()->SetGoToPageAction(gotopa_next);
    // A reference to the page's own information: changing a field here changes what the next
    // search sees.
    TPageInformation& info = Graphic->GraphicPage()->PageInformation;
    info.CurrentPage = 1;
    info.PageCount = 3;
    EXPECT_EQ(Find(QString()), forward) << "no page before the first";
    info.CurrentPage = 3;
    // On the last page only the backward link has a target.
    EXPECT_EQ(Find(QString()), back);
    info.CurrentPage = 2;
    // On page 2 of 3 both links lead somewhere, and the backward one is taken because it stands
    // first.
    EXPECT_EQ(Find(QString()), back);

    // Tiled: by the object window.
    info.IsTiledQuickLayout = true;
    info.Tiled_ObjectStartIndex = 0;
    info.Tiled_SingleFrameCount = 4;
    info.Tiled_YOMObjectCount = 10;
    // CurrentPage is still 2, where the page rule would allow both directions, so the refusal
    // comes from the object window. Forwards is allowed because 0 + 4 is less than 10.
    EXPECT_FALSE(back->CheckCanGoToPage());
    EXPECT_TRUE(forward->CheckCanGoToPage());
    info.Tiled_ObjectStartIndex = 6;
    EXPECT_TRUE(back->CheckCanGoToPage());
    // The window from 6 holds the last four objects: 6 + 4 = 10 is not less than 10.
    EXPECT_FALSE(forward->CheckCanGoToPage());
}

TEST_F(ConditionLinks, NamesFieldsAndCellParameters)
{
    // The field names are in mixed case on purpose, as the collected list further down expects
    // them in upper case.
    TYClass_YLConditionLink* named = AddLink(
        tcl_recordcondition, QStringLiteral("$soil$ = 'clay' and $Depth$ > 2"), QStringLiteral("Clay"));
    TYClass_YLConditionLink* unnamed = AddLink(tcl_resultcondition, QStringLiteral("$%CELLTEXT$ > 1"));
    named->YLLink()->SetLinkType(ylinkt_GoToURL);
    named->YLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://x/$URL$"));
    // The condition now has 20 characters, so the name expected below is cut after 15.
    unnamed->SetCondition(QStringLiteral("$%CELLTEXT$ > 100000"));
    // A name takes precedence over the condition text, which is not shown at all here.
    EXPECT_EQ(named->GetUserClassName(), QStringLiteral("1.) Clay"));
    EXPECT_EQ(unnamed->GetUserClassName(), QStringLiteral("2.) $%CELLTEXT$ > 1..."));
    EXPECT_EQ(AddLink(tcl_withoutcondition, QString())->GetUserClassName(), QStringLiteral("3.) "));

    QStringList fields;
    Links()->AddQueryFieldNames(fields);
    // The order is that of the list: first the fields of a link's condition, then those of the
    // link itself, here the URL macro.
    EXPECT_EQ(fields, QStringList({"SOIL", "DEPTH", "URL"})) << "result conditions add no fields";

    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    named->BuildCellTextParameters(tree.get());
    // ASSERT stops the test if the count is wrong, so Node(0) is not read from an empty list. The
    // same holds for the two child nodes below.
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
    EXPECT_EQ(root->Text(), QStringLiteral("Calculated parameters   [CALCPARS]"));
    EXPECT_EQ(root->GetImageIndex(), 46);
    ASSERT_EQ(root->GetItems()->NodeCount(), 2);
    EXPECT_EQ(root->GetItems()->Node(0)->Text(), QStringLiteral("Cell contents   [%CELLTEXT]"));
    EXPECT_EQ(root->GetItems()->Node(1)->Text(), QStringLiteral("Object count   [%ObjectCount]"));
}

TEST_F(ConditionLinks, OwnersChooseTheReducedFramesAndTheItemLimit)
{
    // The registration comes before any owner is created. The IDs have to agree with those
    // GetFrameClass and GetCollectionClassInfo look for.
    RegisterQuarvoClass<TYTestMapLayout>(884);
    RegisterQuarvoClass<TYTestTimeLineAxis>(384);
    struct TCase {
        // The case owns its owner object, which keeps the parent of the list and link alive while
        // they are checked.
        QuarvoPtr<TY_Quarvo> Owner;
        const TY_ClassInfo* Frame;
        quint16 MaxItems;
    };
    TCase cases[] = {
        {TY_Quarvo::CreateRoot<TYTestMapLayout>(), &TYFrame_YLConditionLink_Simple::QClass, 0},
        {TY_Quarvo::CreateRoot<TYTestTimeLineAxis>(), &TYFrame_YLConditionLink_NameOnly::QClass, 1},
        {TY_Quarvo::CreateRoot<TYClass_DrawPicture>(), &TYFrame_YLConditionLink_NameOnly::QClass, 0},
    };
    for (TCase& c : cases) {
        // The picture element keeps its links in its picture's portal link.
        auto* picture = QuarvoCast<TYClass_DrawPicture>(c.Owner.get());
        auto* list = picture ? picture->Picture()->YLPortalLink()->YLConditionLinks()
                             : c.Owner->AddClassToCollection<TYClass_YLConditionLinks>();
        auto* link = list->AddClassToCollection<TYClass_YLConditionLink>();
        // Class information is compared by address, since each class has its own QClass object.
        EXPECT_EQ(&link->GetFrameClass(nullptr), c.Frame) << c.Owner->ClassName().toStdString();
        TCollectionOptions options;
        // The options start fresh for each owner, so a limit of 1 cannot carry over from the
        // time-line axis to the picture.
        list->GetCollectionClassInfo(options);
        EXPECT_EQ(options.MaxItemCount, c.MaxItems) << c.Owner->ClassName().toStdString();
        EXPECT_EQ(options.HintRes, 3256);
    }
    // Elsewhere the condition link edits itself.
    EXPECT_EQ(&AddLink(tcl_withoutcondition, QString())->GetFrameClass(nullptr),
              &TYClass_YLConditionLink::QClass);
}

}  // namespace
