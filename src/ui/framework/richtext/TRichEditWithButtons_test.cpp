#include "ui/framework/richtext/TRichEditWithButtons.h"

#include "core/TY_Resources.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/richtext/TQuarvoCharPicker.h"
#include "ui/framework/richtext/TQuarvoColorPopup.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace {

// Two colours suffice to check the order, names and numbering of the menu items.
class FakeNamedColors : public IQuarvoNamedColors {
public:
    int NamedColorCount() const override { return 2; }
    QString NamedColorName(int Index) const override
    {
        return Index == 0 ? QStringLiteral("Ochre") : QStringLiteral("Clay");
    }
    QColor NamedColor(int Index) const override
    {
        return Index == 0 ? QColor(204, 119, 34) : QColor(182, 106, 80);
    }
};

// The editor with the buttons a test supplies; "hello world" in the box.
class RichToolbarTest : public ::testing::Test {
protected:
    // Declared first because the widgets below are created as its children. Members die in reverse
    // order, so bar goes before the window and can still remove its filters from a living box.
    QWidget window;
    QTextEdit* edit = new QTextEdit(&window);
    QFontComboBox* fonts = new QFontComboBox(&window);
    QComboBox* sizes = new QComboBox(&window);
    QToolButton* bold = Button();
    QToolButton* sub = Button();
    QToolButton* super = Button();
    QToolButton* centre = Button();
    QToolButton* numbers = Button();
    QToolButton* bullets = Button();
    QToolButton* fontColor = Button();
    std::unique_ptr<TRichEditWithButtons> bar;
    int changes = 0;

    QToolButton* Button()
    {
        auto* b = new QToolButton(&window);
        b->setCheckable(true);
        return b;
    }
    void SetUp() override
    {
        TSchriftArtBtn s;
        s.FbtnBold = bold;
        s.FbtnSubScript = sub;
        s.FbtnSuperScript = super;
        TPositionColorBtn p;
        p.FbtnAlignCenter = centre;
        p.FbtnFontColor = fontColor;
        TFuncBtn f;
        f.FbtnParaNumb = numbers;
        f.FbtnParaDot = bullets;
        bar = std::make_unique<TRichEditWithButtons>(s, p, f, edit, fonts, sizes);
        bar->OnRichEditChange = [this] { ++changes; };
        edit->setPlainText(QStringLiteral("hello world"));
        // Setting the text has already raised OnRichEditChange, so the count starts again here.
        changes = 0;
    }
    void Select(int From, int To)
    {
        // The cursor ends at To with the anchor at From; equal values, as in Select(5, 5), only
        // place the cursor.
        QTextCursor c(edit->document());
        c.setPosition(From);
        c.setPosition(To, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
    QTextCharFormat FormatAt(int Position) const
    {
        QTextCursor c(edit->document());
        // A cursor reports the format of the character before it, so the position is moved one on:
        // FormatAt(2) reads the third character, the first "l" of "hello".
        c.setPosition(Position + 1);
        return c.charFormat();
    }
};

// Only some buttons given: the rest are the stand-in, and everything works.
TEST_F(RichToolbarTest, ToolbarWithoutSomeButtonsWorks)
{
    // The constructor has filled the size combo, which was empty before.
    EXPECT_EQ(sizes->count(), 23);
    Select(0, 5);
    bold->click();
    EXPECT_EQ(FormatAt(2).fontWeight(), QFont::Bold);
    EXPECT_TRUE(bold->isChecked());
    sub->click();
    EXPECT_TRUE(sub->isChecked());
    super->click();  // superscript on subscript text: only superscript
    EXPECT_EQ(FormatAt(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(super->isChecked());
    EXPECT_FALSE(sub->isChecked());
    // A second click on the script already in force takes it back to normal.
    super->click();
    EXPECT_EQ(FormatAt(2).verticalAlignment(), QTextCharFormat::AlignNormal);
    centre->click();
    EXPECT_EQ(edit->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(centre->isChecked());
    numbers->click();
    ASSERT_NE(edit->document()->begin().textList(), nullptr);
    EXPECT_TRUE(numbers->isChecked());
    EXPECT_FALSE(bullets->isChecked());
    bullets->click();  // bullets in place of numbers
    EXPECT_TRUE(bullets->isChecked());
    EXPECT_FALSE(numbers->isChecked());
    // The paragraph is a bullet list now, so the same button removes the list instead of creating
    // one.
    bullets->click();
    EXPECT_EQ(edit->document()->begin().textList(), nullptr);
    EXPECT_FALSE(bullets->isChecked());
    bar->RefreshButtons();  // the stand-in takes the missing buttons' states silently
    EXPECT_GT(changes, 0);
}

TEST_F(RichToolbarTest, FontSizeEntryThatIsNoNumberApplies8)
{
    // A combo that is not editable has no line edit to type into.
    sizes->setEditable(true);
    Select(0, 5);
    QTest::keyClicks(sizes->lineEdit(), QStringLiteral("abc"));
    // Return activates the typed text; the letters keep it from being a number, so 8 is applied.
    QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(FormatAt(1).fontPointSize(), 8);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
    // setCurrentIndex does not raise textActivated, so the user's choice is imitated by hand.
    emit sizes->textActivated(QStringLiteral("24"));
    EXPECT_DOUBLE_EQ(FormatAt(1).fontPointSize(), 24);
    // 0 means that no size is set: position 7 lies in "world", outside the selection.
    EXPECT_DOUBLE_EQ(FormatAt(7).fontPointSize(), 0);
}

TEST_F(RichToolbarTest, OnlyControlASelectsAll)
{
    // Starts without a selection, so one found later can only come from the key.
    Select(2, 2);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(edit->textCursor().hasSelection());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("hello world"));
}

TEST_F(RichToolbarTest, ColourPopupColoursTheSelectionAndACancelledDialogChangesNothing)
{
    FakeNamedColors palette;
    // Must be in place before the toolbar is built, as the menu reads the palette only in its
    // constructor. It can be removed straight after, and has to be, since the registered pointer
    // does not own this local object.
    SetQuarvoNamedColors(&palette);
    TSchriftArtBtn s;
    TPositionColorBtn p;
    TFuncBtn f;
    TRichEditWithButtons withPalette(s, p, f, edit, fonts, sizes);
    SetQuarvoNamedColors(nullptr);
    TQuarvoColorPopup* popup = withPalette.ColorPopup();
    const QList<QAction*> items = popup->actions();
    // Two named colours and the user-defined item.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->objectName(), QStringLiteral("PMC0"));
    // Each caption ends in seven blanks.
    EXPECT_EQ(items[0]->text(), QStringLiteral("Ochre       "));
    EXPECT_EQ(items[2]->objectName(), QStringLiteral("PMCust"));
    EXPECT_EQ(items[2]->text(), GetResString(1219) + QStringLiteral("...       "));

    Select(0, 5);
    fontColor->click();  // the fixture's editor: text colour
    // The open menu is not needed further: the click has stored the destination, and ItemClick is
    // called directly below.
    bar->ColorPopup()->close();
    EXPECT_EQ(bar->ColorDest(), 1);
    const QList<QAction*> plain = bar->ColorPopup()->actions();
    // The fixture's toolbar was built in SetUp, before the palette was installed.
    ASSERT_EQ(plain.size(), 1);  // without a palette: only "User-defined"
    const QString before = GetCxRichEditRTFString(*edit);
    // Registered first because ItemClick does not return until the dialog is closed.
    WidgetTest::WhenModal([](QWidget* dlg) {
        EXPECT_NE(qobject_cast<QColorDialog*>(dlg), nullptr);
        static_cast<QDialog*>(dlg)->reject();
    });
    bar->ColorPopup()->ItemClick(plain[0]);
    // Comparing the whole RTF shows that neither text nor any format written to it has changed.
    EXPECT_EQ(GetCxRichEditRTFString(*edit), before);

    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* cd = static_cast<QColorDialog*>(dlg);
        cd->setCurrentColor(QColor(1, 2, 3));
        cd->accept();
    });
    bar->ColorPopup()->ItemClick(plain[0]);
    // The chosen colour went through OnColorChange to the text, as destination 1 was stored by the
    // click above.
    EXPECT_EQ(FormatAt(1).foreground().color(), QColor(1, 2, 3));
    EXPECT_EQ(bar->ColorPopup()->Color(), QColor(1, 2, 3));
}

TEST_F(RichToolbarTest, CharacterPickerInsertsTheChosenCharacter)
{
    TQuarvoCharPicker picker;
    picker.SelectChar(U'Ω');
    EXPECT_EQ(picker.SelectedChar(), QString::fromUtf8("Ω"));
    // U+0001 lies below the first range, which starts at U+0021.
    picker.SelectChar(0x1);  // not offered: the choice stays
    EXPECT_EQ(picker.SelectedChar(), QString::fromUtf8("Ω"));

    TSchriftArtBtn s;
    TPositionColorBtn p;
    TFuncBtn f;
    QToolButton charmap;
    f.FbtnCharmap = &charmap;
    TRichEditWithButtons withMap(s, p, f, edit, fonts, sizes);
    // Only a cursor between "hello" and the blank, so the character is inserted and replaces
    // nothing.
    Select(5, 5);
    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* pk = qobject_cast<TQuarvoCharPicker*>(dlg);
        ASSERT_NE(pk, nullptr);
        // U+00B0 lies in the range from U+00A1 to U+017F, so the grid has a cell for it.
        pk->SelectChar(U'°');
        pk->accept();
    });
    charmap.click();
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("hello° world"));
}

// The box may be destroyed before the binder (a frame's children go first).
TEST(RichToolbarLifetime, BoxDestroyedBeforeTheBinder)
{
    auto* edit = new QTextEdit;
    QFontComboBox fonts;
    QComboBox sizes;
    TRichEditWithButtons bar({}, {}, {}, edit, &fonts, &sizes);
    // bar is destroyed at the end of the scope, before the combos; its destructor then finds FBox
    // null and leaves the box alone.
    delete edit;
}

TEST(RichToolbarLifetime, WithoutBoxOrCombosRaisesFehlermeldung)
{
    QTextEdit edit;
    QComboBox sizes;
    EXPECT_THROW(TRichEditWithButtons({}, {}, {}, nullptr, nullptr, &sizes), std::exception);
    // With a box and a size combo given, the missing font combo alone is enough to raise the
    // error.
    EXPECT_THROW(TRichEditWithButtons({}, {}, {}, &edit, nullptr, &sizes), std::exception);
}

}  // namespace
