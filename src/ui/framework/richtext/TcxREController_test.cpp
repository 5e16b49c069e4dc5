/*
 * Checks the rich-edit commands against real QTextEdit and QTextDocument objects, mostly by
 * reading back the formats they leave behind. The fixture tests share one prepared text, select a
 * range of it and then call the controller as a user interface would. The other tests build their
 * own objects and cover the null check, the size list, the RTF round trip and the document
 * commands of the manager. The print test goes furthest: it writes a PDF and has an external
 * program extract its text.
 */
#include "ui/framework/richtext/TcxREController.h"

#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/richtext/TdxRichEditManager.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// A box holding "plain bold plain" with "bold" bold, selected from From to To.
class RichEditBoxTest : public ::testing::Test {
protected:
    // Declared before the controller, which takes its address: members are initialised in order of
    // declaration, and destroyed in reverse, so the box outlives the controller.
    QTextEdit edit;
    TcxREController ctl{&edit};

    void SetUp() override
    {
        // Character positions used by the tests: "plain " takes 0 to 5, "bold" 6 to 9 and " plain"
        // 10 to 15, 16 characters in all.
        QTextCursor c(edit.document());
        c.insertText(QStringLiteral("plain "));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("bold"), bold);
        // The explicit empty format is needed, since text inserted without one would continue in
        // bold.
        c.insertText(QStringLiteral(" plain"), QTextCharFormat());
    }
    void Select(int From, int To)
    {
        QTextCursor c(edit.document());
        c.setPosition(From);
        c.setPosition(To, QTextCursor::KeepAnchor);
        // A QTextCursor on the document is independent of the box's own; the commands see the
        // selection only once it is handed to the box.
        edit.setTextCursor(c);
    }
    QTextCharFormat FormatAt(int Position) const
    {
        QTextCursor c(edit.document());
        // charFormat() describes the character before the cursor, so the cursor is placed one past
        // the wanted character: FormatAt(6) looks from position 7 at the "b" of "bold".
        c.setPosition(Position + 1);
        return c.charFormat();
    }
    bool BoldAt(int Position) const { return FormatAt(Position).fontWeight() >= QFont::DemiBold; }
};

TEST_F(RichEditBoxTest, ChangeStyleRemovesAStyleThatPartOfTheSelectionHas)
{
    Select(2, 8);  // "ain bo": partly bold
    // The bold fragment at 6 to 9 overlaps the selection 2 to 8, so bold is removed from the whole
    // range. Afterwards only positions 8 and 9 are still bold.
    ctl.ChangeStyle(fsBold);
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(BoldAt(p), p >= 8 && p < 10) << p;  // "ld" was outside
    ctl.ChangeStyle(fsBold);                          // nothing bold is selected any more: added
    for (int p = 2; p < 8; ++p)
        EXPECT_TRUE(BoldAt(p)) << p;

    Select(0, 3);
    // Neither style occurs in the range, so both are added in one call; position 4 lies outside it
    // and stays upright.
    ctl.ChangeStyle(fsItalic | fsUnderline);
    EXPECT_TRUE(FormatAt(1).fontItalic());
    EXPECT_TRUE(FormatAt(1).fontUnderline());
    EXPECT_FALSE(FormatAt(4).fontItalic());
}

TEST_F(RichEditBoxTest, ChangeStyleOnAnEmptySelectionChangesNothing)
{
    // The RTF of the whole text serves as a snapshot, so any change to text or formatting that RTF
    // records would show up.
    const QString before = GetCxRichEditRTFString(edit);
    Select(3, 3);
    ctl.ChangeStyle(fsBold | fsItalic);
    EXPECT_EQ(GetCxRichEditRTFString(edit), before);
    // The format for text typed next must stay untouched too, not just the existing text.
    EXPECT_FALSE(edit.currentCharFormat().fontItalic());
}

TEST_F(RichEditBoxTest, ScriptStylesExcludeEachOther)
{
    // The selection stays in place for the whole test, so each call replaces the style set by the
    // one before.
    Select(0, 5);
    ctl.SetSubScript();
    EXPECT_EQ(ctl.GetScriptStyle(), cfSubscript);
    ctl.SetSuperScript();
    EXPECT_EQ(ctl.GetScriptStyle(), cfSuperscript);
    EXPECT_EQ(FormatAt(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    ctl.SetNormalScript();
    EXPECT_EQ(ctl.GetScriptStyle(), cfNormal);
    EXPECT_EQ(FormatAt(2).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST_F(RichEditBoxTest, ParagraphCommandsWorkOnEverySelectedParagraph)
{
    QTextCursor c(edit.document());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(QStringLiteral("second"));
    c.insertBlock();
    c.insertText(QStringLiteral("third"));
    // The first paragraph holds positions 0 to 15 and its separator is at 16, so "second" starts
    // at 17. Position 20 lies inside it, and "third" is not touched.
    Select(1, 20);  // the first two paragraphs
    ctl.SetNumbering();
    EXPECT_TRUE(ctl.GetNumbering());
    const QTextBlock first = edit.document()->begin(), second = first.next(), third = second.next();
    ASSERT_NE(first.textList(), nullptr);
    // The same list object for both blocks means that they are numbered on as one list, not as two
    // lists that each start at 1.
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(third.textList(), nullptr);

    ctl.Indent();
    ctl.Indent();
    ctl.UnIndent();
    // Two indents and one un-indent give 0 - 10 - 10 + 10 = -10 for both selected paragraphs,
    // while the last one keeps 0.
    EXPECT_DOUBLE_EQ(edit.document()->begin().blockFormat().textIndent(), -10);
    EXPECT_DOUBLE_EQ(edit.document()->begin().next().blockFormat().textIndent(), -10);
    EXPECT_DOUBLE_EQ(edit.document()->lastBlock().blockFormat().textIndent(), 0);

    ctl.SetAlignment(Qt::AlignRight);
    EXPECT_EQ(edit.document()->begin().blockFormat().alignment(), Qt::AlignRight);
    EXPECT_NE(edit.document()->lastBlock().blockFormat().alignment(), Qt::AlignRight);
}

TEST_F(RichEditBoxTest, FontNameSizeAndBackColourOfTheSelection)
{
    Select(0, 5);
    ctl.SetFontName(QStringLiteral("DejaVu Sans"));
    ctl.SetFontSize(14);
    ctl.SetBackColor(QColor(255, 255, 0));
    EXPECT_EQ(ctl.FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(ctl.FontSize(), 14);
    EXPECT_EQ(ctl.BackColor(), QColor(255, 255, 0));
    // A size of 0 is what Qt returns for a format without a point size, so this shows that the
    // text at 7 never received one.
    EXPECT_DOUBLE_EQ(FormatAt(7).fontPointSize(), 0);  // outside the selection
    ctl.SetFontSize(0);                                // not a size: nothing changes
    EXPECT_DOUBLE_EQ(ctl.FontSize(), 14);
    edit.document()->setModified(false);
    // The format changes above have left undo steps behind, which this call must drop.
    ctl.ClearUndo();
    EXPECT_FALSE(edit.document()->isUndoAvailable());
}

TEST(RichEditCommands, WithoutABoxRaiseFehlermeldung)
{
    try {
        TcxREController ctl(nullptr);
        // Reached only if the constructor did not throw; FAIL then ends the test.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Fehlermeldung");
    }
    // A command object made directly, without the controller, makes the same check through TBase.
    EXPECT_THROW(TIndent(nullptr), std::exception);
}

TEST(RichEditCommands, FontSizeListHas23EntriesFrom8To72)
{
    QComboBox combo;
    // The old entry must disappear: if the list were only appended, the count would be 24.
    combo.addItem(QStringLiteral("old"));
    TCBController(combo).FillCBWitValues();
    ASSERT_EQ(combo.count(), 23);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("8"));
    EXPECT_EQ(combo.itemText(4), QStringLiteral("12"));
    EXPECT_EQ(combo.itemText(5), QStringLiteral("14"));
    EXPECT_EQ(combo.itemText(19), QStringLiteral("28"));
    EXPECT_EQ(combo.itemText(20), QStringLiteral("36"));
    EXPECT_EQ(combo.itemText(22), QStringLiteral("72"));
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(RichEditCommands, RTFOfTheBoxRoundTripsAndEmptyClears)
{
    QTextEdit edit;
    QTextCursor c(edit.document());
    QTextCharFormat f;
    f.setFontItalic(true);
    f.setForeground(QColor(10, 20, 30));
    // The arrow lies outside ASCII and the comma is a decimal one, so the round trip also covers
    // characters that plain 7-bit RTF text cannot hold directly.
    c.insertText(QString::fromUtf8("Grundwasser ↓ 3,5 m"), f);
    const QString rtf = GetCxRichEditRTFString(edit);
    QTextEdit other;
    SetCxRichEditRTFString(rtf, other);
    EXPECT_EQ(other.toPlainText(), edit.toPlainText());
    QTextCursor oc(other.document());
    oc.setPosition(3);
    // The whole format is compared, so the reader must restore italic and the colour and may not
    // add further properties.
    EXPECT_EQ(oc.charFormat(), f);
    // Loading a text must not leave a step with which the user could undo back to the state before
    // it.
    EXPECT_FALSE(other.document()->isUndoAvailable());
    SetCxRichEditRTFString(QString(), other);
    EXPECT_TRUE(other.document()->isEmpty());
}

TEST(RichEditDocumentCommands, AppendFormatedTextKeepsTheDefaultFamilyForAFontNotInstalled)
{
    QTextDocument doc;
    TdxRichEditManager m;
    TdxAppendText cmd(doc);
    // A new command starts with the document's default family as its font name.
    EXPECT_EQ(cmd.fAppendData.FontName.value_or(QString()), doc.defaultFont().family());
    m.AppendText(cmd, QStringLiteral("first"));
    TAppendData d;
    d.AppendString = QStringLiteral("styled");
    d.FontName = QStringLiteral("No Such Font Quarvo");
    d.FontSize = 18;
    d.ForeColor = m.GetColorFromRGB(TdxColorFromRGB(doc), 0, 128, 0);
    // The test rests on this font being absent, so it stops here if a machine does have it.
    ASSERT_FALSE(QFontDatabase::hasFamily(*d.FontName));
    m.AppendFormatedText(cmd, d, true, true, QTextCharFormat::DashUnderline);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("first\nstyled"));  // no line break added
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    const QTextCharFormat f = c.charFormat();
    // The unknown family is replaced by the default one, while size, colour, weight and underline
    // of the same call still apply.
    EXPECT_EQ(f.font().family(), doc.defaultFont().family());
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 18);
    EXPECT_EQ(f.foreground().color(), QColor(0, 128, 0, 255));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.underlineStyle(), QTextCharFormat::DashUnderline);

    d.FontName = QStringLiteral("DejaVu Sans");
    // The trailing line break ends the paragraph, so the inserted text becomes a first block of
    // its own, and the centring is checked on that block.
    d.AppendString = QStringLiteral("inserted\r\n");
    m.AppendTextAtPos(cmd, 0, d, false, false, Qt::AlignHCenter, QTextCharFormat::NoUnderline);
    EXPECT_EQ(doc.begin().text(), QStringLiteral("inserted"));
    EXPECT_EQ(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
    QTextCursor at(&doc);
    at.setPosition(2);
    // An installed family is taken over as given, in contrast to the missing one above.
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Sans")});

    TdxClearDocument clear(doc);
    m.ClearDokument(clear);
    EXPECT_TRUE(doc.isEmpty());
}

TEST(RichEditDocumentCommands, ImagesMarginsAndFloats)
{
    QTextDocument doc;
    TdxRichEditManager m;
    QTextCursor(&doc).insertText(QStringLiteral("ab"));
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    TdxInsertImage img(doc);
    // Position 1 lies between "a" and "b"; in the plain text an inline image shows up as one
    // object replacement character.
    m.InsertImage(img, 1, image);
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b"));
    m.InsertFloatingImage(img, 0, image, 0x0203);  // right; the vertical byte is ignored
    QTextFrame* floating = nullptr;
    // The floating image sits in a child frame of the root frame, so it is looked up there and not
    // in the text.
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        floating = f;
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->frameFormat().position(), QTextFrameFormat::FloatRight);

    TdxSetMargin margin(doc);
    // Four different values, in the order left, top, right, bottom, so that two swapped sides
    // would be noticed.
    m.SetMargin(margin, QMarginsF(10, 20, 30, 40));
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    EXPECT_DOUBLE_EQ(root.leftMargin(), 10);
    EXPECT_DOUBLE_EQ(root.topMargin(), 20);
    EXPECT_DOUBLE_EQ(root.rightMargin(), 30);
    EXPECT_DOUBLE_EQ(root.bottomMargin(), 40);
}

// The printed page, read back from the PDF by an independent tool.
TEST(RichEditDocumentCommands, PrintStringPrintsTheRTFText)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // With PDF output no real printer is needed, and the file lands in the temporary directory,
    // which is removed at the end of the test.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QTextDocument doc;
    TdxPrint print(doc);
    // The bold group closes before " B-17", so finding "Borehole B-17" in one piece shows that the
    // space after the group is kept. \par puts the second sentence in its own paragraph.
    TdxRichEditManager().PrintRichEdit(
        print, QStringLiteral("{\\rtf1 {\\b Borehole} B-17\\par Groundwater 3.5 m}"), printer);
    QProcess p;
    // The dash makes pdftotext write to standard output, from where the text is read once the
    // process has finished.
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Borehole B-17"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Groundwater 3.5 m"))) << text.toStdString();
}

}  // namespace
