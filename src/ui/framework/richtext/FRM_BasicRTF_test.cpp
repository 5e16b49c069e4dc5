/*
 * Runs the rich-text frame against a small object tree: a text element that holds a note, with the
 * frame bound to the note. Edits are made through the box, the buttons and the colour popup, and
 * the tests then look at three traces: the note's stored RTF, the property codes recorded by the
 * host and the element's refresh counter. Dialog mode must leave all three unchanged. Texts are
 * compared by reading the RTF back through the codec, which leaves the exact markup open.
 */
#include "core/IQuarvoRTFTextElement.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/richtext/TQuarvoColorPopup.h"
#include "ui/framework/richtext/TRichEditWithButtons.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

// An object with a rich text in ident 1.
class TYTestRTF_Note : public TY_Quarvo {
    QUARVO_CLASS(TYTestRTF_Note, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
    QString GetRTFText() const override { return GetPVString(1); }
    void SetRTFText(const QString& Value) override { SetPVString(1, Value); }
};
QUARVO_CLASS_IMPL(TYTestRTF_Note)

// A drawing's text element holding a note (child 1); counts the refreshes
// of its tree node.
class TYTestRTF_Element : public TY_Quarvo, public IQuarvoRTFTextElement {
    QUARVO_CLASS(TYTestRTF_Element, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Puts the note into child 1, which is what makes the static_cast in Note() valid.
        InitQuarvoClass(TYTestRTF_Note::QClass, 1);
    }
    TYTestRTF_Note* Note() const { return static_cast<TYTestRTF_Note*>(GetChild(1)); }
    // Replaces the real refresh by a counter, so a test can tell one refresh from several.
    void TreeViewUI_RefreshNodeName() override { ++Refreshed; }
    QFont TextFont() const override { return Font; }
    Qt::Alignment TextAlignment() const override { return Align; }
    QColor FontColor() const override { return Qt::red; }
    QColor BackColor() const override { return Qt::yellow; }
    bool Transparent() const override { return IsTransparent; }

    int Refreshed = 0;
    QFont Font;
    Qt::Alignment Align = Qt::AlignLeft;
    bool IsTransparent = false;
};
QUARVO_CLASS_IMPL(TYTestRTF_Element)

const QString RTFHello = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 hello}");

class BasicRTFFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both classes are registered before the root is created, because creating the element
        // also brings its note into being.
        RegisterQuarvoClass<TYTestRTF_Note>(4101);
        RegisterQuarvoClass<TYTestRTF_Element>(4102);
        Root = TY_Quarvo::CreateRoot(TYTestRTF_Element::QClass);
        Element = static_cast<TYTestRTF_Element*>(Root.get());
        Element->Note()->SetRTFText(RTFHello);
        // The frame becomes a child of Window, which deletes it; Frame and Box are plain pointers
        // into that tree.
        Frame = static_cast<TYFRM_BasicRTF*>(TY3PropertyFrame::CreatePropertySubFrame(
            TYFRM_BasicRTF::QFrameClass, &Window, QStringLiteral("SubFrameRTF"), 0, 0));
        Box = Frame->RichEdit();
    }
    void Bind()
    {
        Frame->SetPropertyClassObject(Element->Note(), &Host);
        Frame->SetupEdits();
    }
    void SelectAll()
    {
        // A cursor made from the document is independent of the box; the selection becomes visible
        // to the buttons only through setTextCursor.
        QTextCursor c(Box->document());
        c.select(QTextCursor::Document);
        Box->setTextCursor(c);
    }
    // The object's RTF text as a plain text, read by the codec.
    QString StoredText() const
    {
        QTextEdit read;
        SetCxRichEditRTFString(Element->Note()->GetRTFText(), read);
        return read.toPlainText();
    }
    // Flush hands over what was recorded and empties the record, so each call reports only the
    // changes since the call before. That is why the tests can expect exactly one 202 after each
    // step.
    std::vector<quint16> PropertyCodes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }

    // Members are destroyed from the last to the first: Window goes with its frame while the host
    // and the objects the frame points to still exist, and the registry goes last.
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    TYTestRTF_Element* Element = nullptr;
    RecordingFrameHost Host;
    QWidget Window;
    TYFRM_BasicRTF* Frame = nullptr;
    QTextEdit* Box = nullptr;
};

TEST_F(BasicRTFFrameTest, InFrameModeEachChangeWritesTheTextAndPostsOne202)
{
    ASSERT_EQ(Window.findChild<TYFRM_BasicRTF*>(QStringLiteral("SubFrameRTF")), Frame);
    Bind();
    EXPECT_EQ(Box->toPlainText(), QStringLiteral("hello"));
    EXPECT_TRUE(PropertyCodes().empty()) << "loading writes nothing back";
    // Compares the raw string: had loading written the text back, the codec could have stored it
    // with other markup.
    EXPECT_EQ(Element->Note()->GetRTFText(), RTFHello);

    QTextCursor end(Box->document());
    end.movePosition(QTextCursor::End);
    Box->setTextCursor(end);
    Frame->InsertText(QStringLiteral(" world"));
    EXPECT_EQ(PropertyCodes(), std::vector<quint16>{202});
    EXPECT_EQ(StoredText(), QStringLiteral("hello world"));
    EXPECT_EQ(Element->Refreshed, 1) << "the enclosing text element's node follows";

    SelectAll();
    Frame->findChild<QToolButton*>(QStringLiteral("BTBold"))->click();
    EXPECT_EQ(PropertyCodes(), std::vector<quint16>{202});
    EXPECT_TRUE(Element->Note()->GetRTFText().contains(QLatin1String("\\b"))) << "bold is stored";
    EXPECT_EQ(Element->Refreshed, 2);

    // The stored text reads back into a fresh frame as it was edited.
    TYFRM_BasicRTF again;
    again.SetPropertyClassObject(Element->Note(), &Host);
    again.SetupEdits();
    EXPECT_EQ(again.RichEdit()->toPlainText(), QStringLiteral("hello world"));
    QTextCursor first(again.RichEdit()->document());
    first.setPosition(1);
    // With the caret at position 1 charFormat describes the character before it, the "h".
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(BasicRTFFrameTest, InDialogModeNoObjectChangesAndTheButtonsFormOneRow)
{
    Bind();
    auto* tools = Frame->findChild<QWidget*>(QStringLiteral("PNTools"));
    auto* bt1 = Frame->findChild<QWidget*>(QStringLiteral("PNBt1"));
    auto* bt2 = Frame->findChild<QWidget*>(QStringLiteral("PNBt2"));
    // Taken before the dialog call, which lowers the panel for good.
    const int toolsHeight = tools->height();
    ASSERT_GT(bt2->y(), bt1->y());

    Frame->SetContentFromDialog(QStringLiteral("{\\rtf1 dialog text}"));
    EXPECT_TRUE(Frame->UseInDialog());
    EXPECT_EQ(Box->toPlainText(), QStringLiteral("dialog text"));
    EXPECT_EQ(bt2->y(), bt1->y());
    EXPECT_EQ(bt2->x(), bt1->x() + bt1->width() + 5);
    EXPECT_EQ(tools->height(), toolsHeight - 25);

    Frame->InsertText(QStringLiteral("more "));  // at the end, where loading left the caret
    SelectAll();
    Frame->findChild<QToolButton*>(QStringLiteral("BTItalic"))->click();
    // The note is still bound here, so it is the dialog flag alone that keeps the typed text and
    // the italic button from reaching it.
    EXPECT_TRUE(PropertyCodes().empty());
    EXPECT_EQ(Element->Note()->GetRTFText(), RTFHello);
    EXPECT_EQ(Element->Refreshed, 0);
    QTextEdit read;
    SetCxRichEditRTFString(Frame->GetContentFromDialog(), read);
    // The inserted text follows directly, without a space between, because it went in at the end
    // of "dialog text".
    EXPECT_EQ(read.toPlainText(), QStringLiteral("dialog textmore "));

    // Filling again binds the frame to its object once more.
    Frame->SetupEdits();
    EXPECT_FALSE(Frame->UseInDialog());
    EXPECT_EQ(Box->toPlainText(), QStringLiteral("hello"));
}

TEST_F(BasicRTFFrameTest, ACancelledUserDefinedColourWritesNothing)
{
    Bind();
    SelectAll();
    Frame->findChild<QToolButton*>(QStringLiteral("BTBkColor"))->click();
    TQuarvoColorPopup* popup = Frame->ColorPopup();
    // The popup is closed since the test calls ItemClick itself. The click on the button has
    // already recorded which colour is meant, and that choice outlasts the closing.
    popup->close();
    EXPECT_EQ(Frame->RichEditWithButtons().ColorDest(), 2);
    QAction* custom = popup->findChild<QAction*>(QStringLiteral("PMCust"));
    ASSERT_NE(custom, nullptr);
    // Has to be set up before ItemClick: the modal dialog keeps that call from returning until
    // somebody closes it.
    WidgetTest::WhenModal([](QWidget* dlg) { static_cast<QDialog*>(dlg)->reject(); });
    popup->ItemClick(custom);
    EXPECT_TRUE(PropertyCodes().empty());
    EXPECT_EQ(Element->Note()->GetRTFText(), RTFHello);

    WidgetTest::WhenModal([](QWidget* dlg) {
        auto* cd = static_cast<QColorDialog*>(dlg);
        cd->setCurrentColor(QColor(10, 200, 30));
        cd->accept();
    });
    // The background button is not clicked again; the choice made at the start still holds after
    // the cancelled dialog.
    popup->ItemClick(custom);
    EXPECT_EQ(PropertyCodes(), std::vector<quint16>{202});
    EXPECT_TRUE(Element->Note()->GetRTFText().contains(QLatin1String("\\red10\\green200\\blue30")))
        << Element->Note()->GetRTFText().toStdString();
}

TEST_F(BasicRTFFrameTest, CtrlASelectsAllButCtrlShiftADoesNot)
{
    Bind();
    Box->setFocus();
    QTextCursor c(Box->document());
    // Puts the caret between "he" and "llo" without a selection, so a selection found afterwards
    // can only come from the key.
    c.setPosition(2);
    Box->setTextCursor(c);
    QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Box->textCursor().hasSelection());
    EXPECT_EQ(Box->toPlainText(), QStringLiteral("hello")) << "nor does it type";
    QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Box->textCursor().selectedText(), QStringLiteral("hello"));
}

TEST_F(BasicRTFFrameTest, ContentFromATextElementTakesItsFontAndIsWrittenOnce)
{
    Bind();
    // Uses whatever font the machine lists first, so the test depends on no particular one.
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    struct Case {
        const char* What;
        QString Family;
        QString ExpectedFamily;
        Qt::Alignment Align;
        bool Transparent;
    };
    const Case cases[] = {
        {"installed font, centred, with background", family, family, Qt::AlignHCenter, false},
        {"right, transparent", family, family, Qt::AlignRight, true},
        {"font not installed keeps the family", QStringLiteral("No Such Font 123"), QString(), Qt::AlignLeft,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QFont font(c.Family);
        font.setPointSize(14);
        font.setBold(true);
        font.setItalic(true);
        Element->Font = font;
        Element->Align = c.Align;
        Element->IsTransparent = c.Transparent;
        Frame->SetContentFromFrame(QStringLiteral("line one\nline two"), Element);
        // Text, character format and alignment are separate steps on the document; a single code
        // shows that they were written together.
        EXPECT_EQ(PropertyCodes(), std::vector<quint16>{202}) << "one write for the whole conversion";
        EXPECT_EQ(Box->toPlainText(), QStringLiteral("line one\nline two"));
        EXPECT_FALSE(Box->textCursor().hasSelection());
        for (QTextBlock b = Box->document()->begin(); b.isValid(); b = b.next()) {
            EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.Align);
            QTextCursor at(b);
            // The cursor starts at the beginning of the block. One step to the right makes
            // charFormat describe the block's first character.
            at.movePosition(QTextCursor::Right);
            const QTextCharFormat f = at.charFormat();
            EXPECT_EQ(f.fontPointSize(), 14);
            EXPECT_EQ(f.fontWeight(), QFont::Bold);
            EXPECT_TRUE(f.fontItalic());
            EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
            EXPECT_EQ(f.hasProperty(QTextFormat::BackgroundBrush), !c.Transparent);
            // The cases before set an installed family in the same box, so this also shows that an
            // earlier conversion leaves nothing behind.
            if (c.ExpectedFamily.isEmpty())
                EXPECT_FALSE(f.hasProperty(QTextFormat::FontFamilies)) << "the box's family stays";
            else
                EXPECT_EQ(f.fontFamilies().toStringList().value(0), c.ExpectedFamily);
        }
    }
    // Kept for comparison, as a call without an element must change neither the box nor the stored
    // text.
    const QString stored = Element->Note()->GetRTFText();
    Frame->SetContentFromFrame(QStringLiteral("ignored"), nullptr);
    EXPECT_EQ(Box->toPlainText(), QStringLiteral("line one\nline two"))
        << "without an element nothing happens";
    EXPECT_TRUE(PropertyCodes().empty());
    EXPECT_EQ(Element->Note()->GetRTFText(), stored);
}

}  // namespace
