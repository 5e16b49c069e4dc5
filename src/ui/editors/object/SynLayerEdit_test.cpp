/*
 * Drives a TSynLayerEdit with simulated key presses and caret moves, then checks the lines, the
 * records behind them, the messages shown, the painted colours and the font. The fixture makes a
 * new editor for each test and destroys it before the base fixture is torn down. Tests about
 * records bind the editor to a table with SetActSV, while tests about keys alone just put text in.
 * The layer font, the default locale and the format settings are shared by the whole program, so a
 * test that changes one of them resets it before it ends.
 */
#include "ui/editors/object/SynLayerEdit.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/object/LayerTextTestSupport.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace LayerTextTest;

namespace {

class SynLayerEditTest : public LayerTextFixture {
protected:
    void SetUp() override
    {
        LayerTextFixture::SetUp();
        // The syntax tests compare message titles and texts with these two strings, so the numbers
        // must match the ones the editor asks for.
        Texts.Set(1642, QStringLiteral("No syntax errors found."));
        Texts.Set(1635, QStringLiteral("Input control"));
        Editor = std::make_unique<TSynLayerEdit>(nullptr, true);
        // A fixed size gives the colour test a picture large enough to count pixels in, as it
        // renders exactly Editor->size().
        Editor->resize(400, 200);
    }
    void TearDown() override
    {
        // The editor goes first because SetActSV hands it the fixture's Object, which must outlive
        // it.
        Editor.reset();
        LayerTextFixture::TearDown();
    }
    // Replaces the whole text. An empty last entry counts as a line of its own: {"1", ""} becomes
    // "1" plus a line break and gives two lines.
    void SetText(const QStringList& Lines) { Editor->setPlainText(Lines.join(QLatin1Char('\n'))); }
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        QTest::keyClick(Editor.get(), Qt::Key(K), M);
    }
    // Two main layers at 2 and 4, the first with two components; each row
    // carries a remark that no line shows.
    void FillComponents()
    {
        QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QStringList none;
        QList<TYClass_Record*> records;
        bool components = false;
        // Of what this call is given only the two structures are used again, by the update below.
        // The records and the components flag are not read afterwards.
        Object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), none, records, QLatin1Char('.'),
                                            components, main.get(), sub.get());
        // Gives records 0 to 3: the main layers are rows 0 and 3, and the lines with leading
        // blanks and ">" are the components in rows 1 and 2. The tests rely on these row numbers.
        Object->LAYERS_UpdateFullTextComponents(QStringLiteral("S3SCHDAT"), *main, *sub,
                                                {"2/mS", "  >0-1/fS/B", "  >1-2/mS/B", "4/fS"}, {}, nullptr);
        TYClass_Table* t = Table("S3SCHDAT");
        for (int i = 0; i < t->GetRecordCount(); ++i)
            t->GetRecord(i)->SetValue(t->FindFieldIndex(QStringLiteral("BEMERK")),
                                      QStringLiteral("remark %1").arg(i));
    }
    // Reads the record by its row in the table and not by a text line, so a test sees which record
    // kept which remark after the text was edited.
    QString Remark(int Row)
    {
        const TYClass_Table* t = Table("S3SCHDAT");
        return LayersFixture::Value(t->GetRecord(Row), *t, "BEMERK");
    }

    // Collects the messages that would otherwise open a dialog. The tests read each one as a
    // single string with the title in front of a "|".
    RecordingDialogs Dialogs;
    std::unique_ptr<TSynLayerEdit> Editor;
};

TEST_F(SynLayerEditTest, BackspaceBelowAnEmptyLineRemovesThatLine)
{
    SetText({"1/mS", "", "3/S,g/braun", "4", "5"});
    // Caret positions are column first, then line, both counted from zero: (0, 2) is the start of
    // "3/S,g/braun", just below the empty line.
    Editor->MoveCaretTo(0, 2);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Editor->GetLineCount(), 4);
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(0, 1));
    EXPECT_EQ(Editor->Lines(), QStringList({"1/mS", "3/S,g/braun", "4", "5"}));
    // Below a line with text Backspace joins the lines as usual.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Editor->Lines(), QStringList({"1/mS3/S,g/braun", "4", "5"}));
}

TEST_F(SynLayerEditTest, DeleteRemovesWholeSelectedLinesAndEmptyLines)
{
    SetText({"1", "2", "3", "4", "5", "6"});
    QTextCursor c(Editor->document()->findBlockByNumber(3));
    // The selection runs from the start of line index 3 to the start of line index 5, so it covers
    // "4" and "5" with their line breaks and nothing of "6".
    c.setPosition(Editor->document()->findBlockByNumber(5).position(), QTextCursor::KeepAnchor);
    Editor->setTextCursor(c);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Editor->Lines(), QStringList({"1", "2", "3", "6"}));
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(0, 3));

    SetText({"1", "", "3"});
    Editor->MoveCaretTo(0, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Editor->Lines(), QStringList({"1", "3"}));
    // The last line is not removed; read-only changes nothing.
    SetText({"1", ""});
    Editor->MoveCaretTo(0, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Editor->GetLineCount(), 2);
    SetText({"1", "", "3"});
    // The caret stands below an empty line again, where Backspace would remove that line in edit
    // mode. Here the count has to stay at 3.
    Editor->SetEditMode(false);
    Editor->MoveCaretTo(0, 2);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Editor->GetLineCount(), 3);
}

TEST_F(SynLayerEditTest, MainLayerReadOneBasedWrittenZeroBased)
{
    FillComponents();
    // The record number counts from one: 3 is the record at row 2, so the caret lands on line
    // index 2.
    Editor->SetActSV(Object.get(), QStringLiteral("S3SCHDAT"), 3);
    EXPECT_TRUE(Editor->HasComponents());
    ASSERT_EQ(Editor->GetLineCount(), 4);
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(0, 2));
    EXPECT_EQ(Editor->CurrentMainLayer(), 1);
    EXPECT_EQ(Editor->CurrentSubLayer(), 2);
    // With the caret on a component the editor answers with the structure of the components, not
    // with that of the main layers.
    EXPECT_EQ(Editor->CurrentTableStructure(), Editor->SubTabDef());
    // The record at the caret is the second component of the first layer.
    EXPECT_EQ(Editor->RecordAtCaret(), Table("S3SCHDAT")->GetRecord(2));
    // Shows the two ways of counting: 1 as read is the first main layer, but 1 as written is the
    // second one, which stands on line index 3.
    Editor->SetCurrentMainLayer(Editor->CurrentMainLayer());
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(0, 3));
    EXPECT_EQ(Editor->RecordAtCaret(), Table("S3SCHDAT")->GetRecord(3));
    // Beyond the main layers the caret stays.
    Editor->SetCurrentMainLayer(5);
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(0, 3));
}

TEST_F(SynLayerEditTest, EveryKeystrokePostsAndKeepsFieldsTheTextDoesNotShow)
{
    FillComponents();
    int previews = 0;
    TYClass_Record* reported = nullptr;
    Editor->OnLayerPreview = [&](QObject*, TYClass_Table*, int, TYClass_Record* R) {
        ++previews;
        reported = R;
    };
    Editor->SetActSV(Object.get(), QStringLiteral("S3SCHDAT"), 2);
    // Loading reports one preview. The caret already stands on line index 1, so the move within
    // that line adds none, and the three typed characters bring the count from 1 to 4.
    EXPECT_EQ(previews, 1);
    // The component's "fS" becomes "fS,mS".
    Editor->MoveCaretTo(int(Editor->Lines().at(1).indexOf(QStringLiteral("fS"))) + 2, 1);
    QTest::keyClicks(Editor.get(), QStringLiteral(",mS"));
    EXPECT_EQ(previews, 4);
    const TYClass_Table* t = Table("S3SCHDAT");
    ASSERT_EQ(t->GetRecordCount(), 4);
    // The typed text must have reached the record without an explicit post, since the test calls
    // none.
    EXPECT_EQ(LayersFixture::Value(t->GetRecord(1), *t, "PETRO"), "fS,mS");
    EXPECT_EQ(reported, t->GetRecord(1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Remark(i), QStringLiteral("remark %1").arg(i)) << i;
    // A line inserted in the middle takes no other layer's remark, and the
    // layers after it keep theirs.
    Editor->MoveCaretTo(0, 3);
    Key(Qt::Key_Return);
    Editor->MoveCaretTo(0, 3);
    QTest::keyClicks(Editor.get(), QStringLiteral("3"));
    ASSERT_EQ(t->GetRecordCount(), 5);
    EXPECT_EQ(LayersFixture::Value(t->GetRecord(3), *t, "DEPTHTO"), "3");
    // The new record at row 3 starts without a remark, and the former row 3 is now row 4 and still
    // carries "remark 3".
    EXPECT_EQ(Remark(3), QString());
    EXPECT_EQ(Remark(4), QStringLiteral("remark 3"));
    // Empty lines at the end are not posted.
    Editor->moveCursor(QTextCursor::End);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    // The text has seven lines by now, but the two empty ones at its end give no records.
    EXPECT_EQ(t->GetRecordCount(), 5);
}

TEST_F(SynLayerEditTest, TheCheckSelectsTheFaultyCodeAndReportsIt)
{
    Editor->SetActSV(Object.get(), QStringLiteral("LAY"), 1);
    SetText({"1/mS", "2/mS,zz/rot"});
    EXPECT_TRUE(Editor->HasSyntaxMsg());
    // Putting the text in is enough to run the check: the faulty code is already selected before
    // CheckSyntax is called.
    EXPECT_EQ(Editor->textCursor().selectedText(), QStringLiteral("zz"));
    EXPECT_EQ(Editor->GetCaretPosition().y(), 1);
    EXPECT_FALSE(Editor->CheckSyntax(true));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).startsWith(QStringLiteral("Input control|")))
        << Dialogs.Shown.at(0).toStdString();

    SetText({"1/mS", "2/mS,fS/rot"});
    // With true a text without errors is answered by a message as well.
    EXPECT_TRUE(Editor->CheckSyntax(true));
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(QStringLiteral("No syntax errors found.")));
    // Read-only: no check, no message.
    SetText({"1/mS", "1"});
    Editor->SetEditMode(false);
    EXPECT_TRUE(Editor->CheckSyntax(true));
    // The two messages are those of the calls above, so the read-only call has added none.
    EXPECT_EQ(Dialogs.Shown.size(), 2);
}

TEST_F(SynLayerEditTest, ASEPErrorGoesToTheSEP3DialogWhenInstalled)
{
    FillComponents();
    Editor->SetActSV(Object.get(), QStringLiteral("S3SCHDAT"), 1);
    SetText({"2/mS", "4/mS,xx"});
    int shown = 0;
    TQuarvoDictionaryDialogs hooks;
    hooks.ShowSep3SyntaxDlg = [&](TTY_ValidInfo& Info) {
        ++shown;
        EXPECT_EQ(Info.InLayerValidType, rt_sep3);
    };
    // The hook captures a local counter by reference and is installed outside the fixture, so it
    // is taken out again right after the call that needs it.
    SetQuarvoDictionaryDialogs(hooks);
    EXPECT_FALSE(Editor->CheckSyntax(false));
    SetQuarvoDictionaryDialogs({});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // Without the dialog the plain warning.
    EXPECT_FALSE(Editor->CheckSyntax(false));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.at(0).startsWith(QStringLiteral("Input control|")));
}

// Pixels within 8 per channel of the colour.
int Pixels(const QImage& Image, const QColor& C)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor p = Image.pixelColor(x, y);
            // Each channel is compared on its own. For blue (0, 0, 255) a pixel of (8, 0, 247)
            // counts and one of (9, 0, 255) does not, which leaves out most blended edge pixels.
            if (std::abs(p.red() - C.red()) <= 8 && std::abs(p.green() - C.green()) <= 8 &&
                std::abs(p.blue() - C.blue()) <= 8)
                ++n;
        }
    return n;
}

TEST_F(SynLayerEditTest, NumbersPurpleSymbolsBlueAndAllGreyWhenReadOnly)
{
    const QColor purple(128, 0, 128), blue(0, 0, 255), grey(128, 128, 128);
    // Large enough for the thin "/" to have pixels of its full colour.
    BasLayerTextFont() = TBasLayerTextFont{QStringLiteral("Courier New"), 28, true};
    Editor->ApplyFont();
    const auto picture = [&](const QString& Text) {
        Editor->setPlainText(Text);
        QImage image(Editor->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels. White matches none of the three colours looked for,
        // so only painted text is counted.
        image.fill(Qt::white);
        Editor->render(&image);
        return image;
    };
    const QImage digits = picture(QStringLiteral("2.5"));
    EXPECT_GT(Pixels(digits, purple), 10);
    EXPECT_EQ(Pixels(digits, blue), 0);
    const QImage slash = picture(QStringLiteral("/"));
    EXPECT_GT(Pixels(slash, blue), 5);
    EXPECT_EQ(Pixels(slash, purple), 0);
    const QImage both = picture(QStringLiteral("2.5/S"));
    EXPECT_GT(Pixels(both, purple), 10);
    EXPECT_GT(Pixels(both, blue), 5);
    Editor->SetEditMode(false);
    const QImage grey25 = picture(QStringLiteral("2.5/S"));
    EXPECT_EQ(Pixels(grey25, purple), 0);
    EXPECT_EQ(Pixels(grey25, blue), 0);
    EXPECT_GT(Pixels(grey25, grey), 10);
    // The font is shared, so the large one must not reach the tests that follow.
    BasLayerTextFont() = TBasLayerTextFont();
}

TEST_F(SynLayerEditTest, ALocaleChangeRewritesTheNumbersWithItsSeparator)
{
    // The locale change also alters the program's format settings, so they are kept here and put
    // back below.
    const TQuarvoFormatSettings before = QuarvoFormatSettings();
    Field(*Structure("LAY"), "DEPTH")->SetField_Dec(2);
    // Two decimals turn the stored 1.5 into "1.50". The second record has no PETRO value and
    // therefore shows no "/".
    Field(*Structure("LAY"), "DEPTH")->SetField_Fmt(QStringLiteral("10.2"));
    Row(*Table("LAY"), {{"DEPTH", "1.5"}, {"PETRO", "mS"}});
    Row(*Table("LAY"), {{"DEPTH", "3"}});
    Editor->SetActSV(Object.get(), QStringLiteral("LAY"), 2);
    EXPECT_EQ(Editor->Lines(), QStringList({"1.50/mS", "3.00"}));
    // Column 2 of "3.00" is just behind the separator. "3,00" has the same length, so the caret
    // must still be there after the rewrite.
    Editor->MoveCaretTo(2, 1);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    // The event is sent while the German locale is the default, and the default is reset straight
    // afterwards, before anything can fail.
    QApplication::sendEvent(Editor.get(), &change);
    QLocale::setDefault(QLocale::c());
    const QStringList lines = Editor->Lines();
    SetQuarvoFormatSettings(before);
    EXPECT_EQ(lines, QStringList({"1,50/mS", "3,00"}));
    EXPECT_EQ(Editor->GetCaretPosition(), QPoint(2, 1));
    // The format settings are back to their old state here, so the comma comes from the editor's
    // own separator.
    EXPECT_EQ(Editor->DecimalSeparator(), QLatin1Char(','));
}

TEST_F(SynLayerEditTest, FontDialogOffersTwoFontsAndStoresTheChoice)
{
    BasLayerTextFont() = TBasLayerTextFont{QStringLiteral("Arial"), 14, false};
    TDLG_BaseEdit_LayerEditFont dialog;
    // Values not in the lists select the first entry.
    EXPECT_EQ(dialog.BFont()->currentText(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.BSize()->currentText(), QStringLiteral("8"));
    EXPECT_EQ(dialog.BSize()->count(), 5);
    EXPECT_TRUE(dialog.BSize()->isEnabled());
    dialog.BFont()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.BSize()->isEnabled());
    dialog.BFont()->setCurrentIndex(0);
    // The fourth size in the list is 11, which the stored value must show after OK.
    dialog.BSize()->setCurrentIndex(3);
    dialog.CBBold()->setChecked(true);
    dialog.ButtonOK()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(BasLayerTextFont().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(BasLayerTextFont().Size, 11);
    EXPECT_TRUE(BasLayerTextFont().Bold);
    // The dialog only fills the shared font value, and ApplyFont makes the editor take it over.
    Editor->ApplyFont();
    EXPECT_EQ(Editor->font().pointSize(), 11);
    EXPECT_TRUE(Editor->font().bold());
    // Which font stands in for a missing "Courier New" is the machine's
    // affair (fontconfig gives Nimbus Mono PS or Noto Sans Mono, and marks
    // the latter proportional): the editor asks for a fixed-pitch typewriter
    // face under the stored name.
    EXPECT_EQ(Editor->font().families().value(0), QStringLiteral("Courier New"));
    EXPECT_TRUE(Editor->font().fixedPitch());
    EXPECT_EQ(Editor->font().styleHint(), QFont::TypeWriter);
    // A font that is there is the one shown: the test brings Fixedsys of
    // fonts-wine itself.
    static const int fixedsys =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/fixedsys.ttf"));
    // addApplicationFont returns -1 when the file cannot be loaded, so a machine without that font
    // fails here and not at the family check.
    EXPECT_GE(fixedsys, 0);
    BasLayerTextFont() = TBasLayerTextFont{QStringLiteral("FixedSys"), 10, false};
    Editor->ApplyFont();
    // Font names are matched without regard to case: the stored "FixedSys" finds the family whose
    // own name is "Fixedsys".
    EXPECT_EQ(QFontInfo(Editor->font()).family(), QStringLiteral("Fixedsys"));
    EXPECT_TRUE(QFontInfo(Editor->font()).fixedPitch());
    BasLayerTextFont() = TBasLayerTextFont();
}

}  // namespace
