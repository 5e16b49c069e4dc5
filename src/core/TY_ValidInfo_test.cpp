/*
 * Tests the validity record, the walk that fills it and the drawing of spelling marks. For the
 * walk, a small tree of test objects logs each visit in a global list, so both the result and the
 * order of visits can be compared. For the marks, text is drawn onto an image and the coloured
 * columns are compared with positions computed from the same font. Those positions are measured
 * rather than written down, because glyph widths depend on the fonts installed.
 */
#include "core/TY_ValidInfo.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <ostream>

namespace {

// The names of the objects checked, in order of visit. It is global because the objects write to
// it themselves, so it has to be emptied before each run.
QStringList gChecked;

// An object that refuses itself while its `valid` switch is off.
class TYTest_Checked : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Checked, TY_Quarvo)
    void InitProperties() override
    {
        // The base class sets up its properties first; property 1 then holds the name.
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
    // Returning the name here lets Find look up a node by it and lets the tests name the invalid
    // object.
    QString GetUserClassName() const override { return GetPVString(1); }
    // Logs the visit before deciding, so a refusing object appears in the list as well.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override
    {
        // The walk is expected to pass each object to itself. Any other argument adds a suffix to
        // the entry, and the comparison of the lists then fails.
        gChecked << GetPVString(1) + (AClass == this ? QString() : QStringLiteral(" (as another)"));
        if (valid) return true;
        ValidInfo.IsValid = false;
        ValidInfo.ErrorNumber = 1036;
        return false;
    }
    // A plain member, not a property, so a test can switch it directly.
    bool valid = true;
};
QUARVO_CLASS_IMPL(TYTest_Checked)

class ValidInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global list outlives a fixture and may still hold entries of the previous test.
        gChecked.clear();
        RegisterQuarvoClass<TYTest_Checked>(500);
        root = TY_Quarvo::CreateRoot<TYTest_Checked>();
        root->SetPVString(1, QStringLiteral("root"));
        // Builds root with the children a, b and c, and a1 below a. The depth-first order is
        // therefore root, a, a1, b, c.
        TY_Quarvo* a = Node(root.get(), "a");
        Node(a, "a1");
        Node(root.get(), "b");
        Node(root.get(), "c");
    }
    // A named node appended to its parent.
    static TY_Quarvo* Node(TY_Quarvo* parent, const char* name)
    {
        TY_Quarvo* n = parent->AddClassToCollection(TYTest_Checked::QClass);
        n->SetPVString(1, QString::fromLatin1(name));
        return n;
    }
    // Searches all levels below root, as a1 needs. The root itself is not looked up this way; the
    // tests use the member.
    TYTest_Checked* Find(const char* name)
    {
        return static_cast<TYTest_Checked*>(
            root->FindChildClassByUserClassName(TYTest_Checked::QClass, QString::fromLatin1(name), true));
    }

    // Members are destroyed in reverse order, so root goes first, while the registry and the texts
    // still exist.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYTest_Checked> root;
};

TEST_F(ValidInfoTest, TheCheckStopsAtTheFirstInvalidObjectAndNamesIt)
{
    struct Case {
        const char* invalid;  // the node that refuses, or null
        bool recursive;
        bool result;
        QStringList checked;
        const char* invalidClass;
    };
    // In the first case nothing refuses and InvalidClass ends at c, the last object visited. In
    // the fourth b would refuse, but without recursion only root is asked, so the check succeeds.
    const std::vector<Case> cases = {
        {nullptr, true, true, {"root", "a", "a1", "b", "c"}, "c"},
        {"b", true, false, {"root", "a", "a1", "b"}, "b"},
        {"a1", true, false, {"root", "a", "a1"}, "a1"},
        {"b", false, true, {"root"}, "root"},
        {"root", false, false, {"root"}, "root"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message()
                     << (tc.invalid ? tc.invalid : "none") << " recursive " << tc.recursive);
        // The tree is shared by all cases, so the switch turned off by the previous one has to be
        // turned on again.
        for (const char* n : {"a", "a1", "b", "c"})
            Find(n)->valid = true;
        root->valid = true;
        if (tc.invalid) (QByteArray(tc.invalid) == "root" ? root.get() : Find(tc.invalid))->valid = false;
        gChecked.clear();
        TTY_ValidInfo info;
        // Stale values from an imagined earlier check. If they were not cleared, a successful case
        // would still show 77 and an invalid record.
        info.ErrorNumber = 77;
        info.IsValid = false;
        EXPECT_EQ(root->CheckClassValid(info, tc.recursive), tc.result);
        EXPECT_EQ(gChecked, tc.checked);
        ASSERT_NE(info.InvalidClass, nullptr);
        EXPECT_EQ(info.InvalidClass->GetUserClassName(), tc.invalidClass);
        EXPECT_EQ(info.IsValid, tc.result) << "the record is cleared before the check";
        EXPECT_EQ(info.ErrorNumber, tc.result ? 0 : 1036);
    }
}

// First the start values of a new record, then the same values after each chosen field was changed
// and Clear was called. IsWarning alone must keep what the caller set.
TEST_F(ValidInfoTest, ClearKeepsTheWarningRequestAndRestoresTheStartValues)
{
    TTY_ValidInfo info;
    EXPECT_EQ(info.InFieldIndex, -1);
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 2);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_FALSE(info.IsWarning);
    info.IsWarning = true;
    info.InFieldIndex = 4;
    info.InFieldLayerSEP1Dict = 0;
    info.InLayerValidType = rt_ka4;
    info.WithShowMessage = false;
    info.IsValid = false;
    info.ErrorChar = QLatin1Char(';');
    info.InvalidClass = root.get();
    // The nested restriction is part of the record, so clearing the record must reach into it,
    // including the warning flag that Assign leaves alone.
    info.InFieldDictionaryRestriction.CodeStartsWith = QStringLiteral("G");
    info.InFieldDictionaryRestriction.InputCategoryWarning = true;
    info.Clear();
    EXPECT_TRUE(info.IsWarning);
    EXPECT_EQ(info.InFieldIndex, -1);
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 2);
    EXPECT_EQ(info.InLayerValidType, rt_standard);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(info.ErrorChar, QChar(0));
    EXPECT_EQ(info.InvalidClass, nullptr);
    EXPECT_EQ(info.InFieldDictionaryRestriction.CodeStartsWith, "");
    EXPECT_FALSE(info.InFieldDictionaryRestriction.InputCategoryWarning);

    TDictionaryQueryRestriction source;
    source.ClassNodes = QStringLiteral("1,2");
    source.InputCategory = QStringLiteral("soil");
    source.EmptyClass = true;
    // Set to true in the source while the target starts with false, so a copied flag would show.
    source.InputCategoryWarning = true;
    TDictionaryQueryRestriction target;
    target.Assign(source);
    EXPECT_EQ(target.ClassNodes, "1,2");
    EXPECT_EQ(target.InputCategory, "soil");
    EXPECT_TRUE(target.EmptyClass);
    EXPECT_FALSE(target.InputCategoryWarning) << "the warning flag keeps its own value";
}

// Uses one record throughout and changes just the number, so the divider and the length are
// present in each call.
TEST_F(ValidInfoTest, OnlyTheDividerAndLengthMessagesAreFormatted)
{
    TTY_ValidInfo info;
    info.ErrorChar = QLatin1Char(';');
    info.InFieldMaxLen = 40;
    info.ErrorNumber = 1855;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), "The divider ; may only be used once in this field!");
    info.ErrorNumber = 8894;
    EXPECT_EQ(info.ValidMessageByErrorNumber(),
              "The length of the data field exceeds the maximum length of 40 characters.");
    // This text has a placeholder too, but it is not one of the two formatted numbers, so "%s"
    // must stay in the result.
    info.ErrorNumber = 1036;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), "The name '%s' is already in use.");
    info.ErrorNumber = 0;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), "");
}

TEST_F(ValidInfoTest, TheVisibleInvalidObjectIsTheNearestShownInTheTree)
{
    RecordingTreeHandler tree;
    root->TreeViewUI_AddRootClassNode(&tree);  // only the root has a node
    TTY_ValidInfo info;
    // Without an invalid object the search returns null and does not touch the tree.
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
    // Neither a1 nor its parent a has a node, so the search has to climb two levels to root.
    info.InvalidClass = Find("a1");
    EXPECT_EQ(info.FindVisibleInvalidClass(), root.get());
}

// The spelling marks are measured with fonts: they need the application's font database.
QGuiApplication& GuiApp()
{
    // A static initialised on first use: however many tests call this, one application is created.
    // It is not deleted and lives until the process ends.
    static QGuiApplication* app = [] {
        // Must be set before the application is constructed, which picks its platform plugin then.
        // A value already given in the environment is respected.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv later, so both have to outlive
        // the constructor call; static storage ensures that.
        static int argc = 1;
        static char name[] = "quarvo_core_test";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// The columns of row y that have the colour.
QList<int> ColumnsOf(const QImage& image, int y, QRgb colour)
{
    // The comparison masks out the top byte, the alpha part, so that only red, green and blue
    // decide.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) columns << x;
    return columns;
}

QList<int> Range(int from, int to)  // from .. to-1
{
    QList<int> r;
    for (int x = from; x < to; ++x)
        r << x;
    return r;
}

TEST(SpellMarksTest, EachFaultIsUnderlinedUpToTheRightEdge)
{
    // Has to come before the first font is used.
    GuiApp();
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(75, 172, 198);
    TQuarvoEditSpellChecker checker;
    checker.Content = QStringLiteral("abc def ghi");
    // The marks start at 4 and 8, where "def" and "ghi" begin in the content. One is an error and
    // one a warning, so the colours tell them apart.
    checker.SpellElements.Insert(TSpellElement::Create(4, QStringLiteral("def"), mispct_Error));
    checker.SpellElements.Insert(
        TSpellElement::Create(8, QStringLiteral("ghi"), mispct_InputCategoryWarning));

    struct Case {
        const char* name;
        int width;  // of the text line; 0: wide
        QList<int> red, blue;
    };
    // A tiny image whose painter is used just for measuring, so that the font metrics belong to
    // the same kind of device as the images drawn later.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measure(&probe);
    measure.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QFontMetrics fm(measure.font());
    measure.end();
    const int left = 10;
    const int x1 = left + fm.horizontalAdvance(QStringLiteral("abc "));
    const int e1 = x1 + fm.horizontalAdvance(QStringLiteral("def"));
    const int x2 = left + fm.horizontalAdvance(QStringLiteral("abc def "));
    const int e2 = x2 + fm.horizontalAdvance(QStringLiteral("ghi"));
    // The blank between the words must leave a gap, or the cut in the second case could not be
    // told from the start of the second mark.
    ASSERT_LT(e1, x2);
    // In the second case the right edge lies two pixels before the end of "def", so the red mark
    // loses two columns and the blue one starts beyond the edge. In the third the edge is exactly
    // where "def" starts; as the edge is exclusive, nothing is drawn.
    const std::vector<Case> cases = {
        {"wide line", 300, Range(x1, e1), Range(x2, e2)},
        {"cut at the edge", e1 - 2 - left, Range(x1, e1 - 2), {}},
        {"a prefix that reaches the edge", x1 - left, {}, {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        QImage image(400, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        // Unlike either mark colour and wider than one pixel, so a pen left behind by the drawing
        // would be noticed.
        const QPen pen(Qt::green, 3);
        painter.setPen(pen);
        checker.DrawSpellElements(painter, QRect(left, 5, tc.width, 12));
        EXPECT_EQ(painter.pen(), pen) << "the painter's pen is restored";
        painter.end();
        // The rectangle starts at row 5 and the line is drawn one row lower, in row 6.
        EXPECT_EQ(ColumnsOf(image, 6, red), tc.red) << "one pixel below the top edge";
        EXPECT_EQ(ColumnsOf(image, 6, blue), tc.blue);
        // The rows above and below must be wholly white, which proves that the mark is one pixel
        // high and not blended.
        for (int y : {5, 7})
            EXPECT_EQ(ColumnsOf(image, y, qRgb(255, 255, 255)).size(), image.width());
    }

    // Positions outside the text are held to it: a negative one starts at the left edge.
    TQuarvoEditSpellChecker odd;
    odd.Content = QStringLiteral("abc");
    odd.SpellElements.Insert(TSpellElement::Create(-3, QStringLiteral("ab"), mispct_Error));
    // 99 is held to the text length 3, so this mark starts right after "abc". Its width comes from
    // its own string "c", although no such character stands there.
    odd.SpellElements.Insert(TSpellElement::Create(99, QStringLiteral("c"), mispct_InputCategoryWarning));
    QImage image(400, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    odd.DrawSpellElements(painter, QRect(left, 5, 300, 12));
    painter.end();
    EXPECT_EQ(ColumnsOf(image, 6, red), Range(left, left + fm.horizontalAdvance(QStringLiteral("ab"))));
    const int afterText = left + fm.horizontalAdvance(QStringLiteral("abc"));
    EXPECT_EQ(ColumnsOf(image, 6, blue),
              Range(afterText, afterText + fm.horizontalAdvance(QStringLiteral("c"))));
}

}  // namespace
