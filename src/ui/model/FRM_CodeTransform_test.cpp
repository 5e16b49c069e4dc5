/*
 * Drives the code-transform frames against live model objects. A test creates the object, opens
 * its frame through the fixture, then types into the widgets or calls the import and export
 * methods, and compares the model object, the file bytes or the posted change codes. Files lie in
 * a temporary directory, message boxes are answered by a recording object, and the file dialog is
 * replaced through the UI bridge. The ";" and "§" formats are both taken through export and import
 * again.
 */
#include "ui/model/FRM_CodeTransform.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "ui/model/InputDefinitionsTestSupport.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

using namespace ModelEditorsTest;

class CodeTransformFramesTest : public TModelEditorsFixture {
protected:
    // Runs before the test body, so the conversion classes are registered by the time a test
    // creates one.
    CodeTransformFramesTest() { AddQuarvoConversionClassRegistration(); }
    QString Path(const char* Name) const { return FDir.filePath(QString::fromLatin1(Name)); }
    // The bytes go out unchanged, without text mode, so a test decides itself between "\r\n" and
    // "\n". The file is closed when the function returns and can be imported at once. A failed
    // ASSERT leaves this helper, not the calling test.
    void Write(const char* Name, const QByteArray& Bytes) const
    {
        QFile f(Path(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    // A file that cannot be opened reads as empty, which makes the startsWith checks on an export
    // fail.
    QByteArray Read(const char* Name) const
    {
        QFile f(Path(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The frame gets raw pointers to the object and to Host. A test therefore declares the object
    // before the frame, so that the frame is destroyed first.
    template <class Frame>
    std::unique_ptr<Frame> Open(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // Lists the items through the model's own CSV output, so an import is checked without relying
    // on the frame's export. "B;N;ALT;1" is input, output, alternative field and description tag.
    static QStringList DictItems(const TYClass_DictCodeTransformDictionary& D)
    {
        QStringList out;
        D.GetDictCodeTransformItems()->SetToCsv(out);
        return out;
    }
    static QStringList SvzItems(const TYClass_SvzCodeTransformDictionary& D)
    {
        QStringList out;
        D.GetSvzCodeTransformItems()->SetToCsv(out);
        return out;
    }

    // GoogleTest builds a new fixture for each test, so the files of one test are not seen by the
    // next.
    QTemporaryDir FDir;
    TRecordingFrameHost Host;
    RecordingDialogs Dialogs;
};

TEST_F(CodeTransformFramesTest, CsvImportReplacesTheListAndReadsTheTagOnlyWithAnAlternativeField)
{
    auto dict = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformDictionary>();
    dict->AddSimpleTransformItem(QStringLiteral("OLD"), QStringLiteral("X"));
    auto frame = Open<TYFRM_DictCodeTransformDictionary>(dict.get());
    // The first line has blanks around the input and a "1" without an alternative field: it must
    // arrive as "A;M;;0". The mixed line ends must make no difference.
    Write("codes.csv", " A ;M;;1\r\nB;N;ALT;1\nC;O;ALT;0\n");
    frame->ImportFromFile(Path("codes.csv"));
    EXPECT_EQ(DictItems(*dict), (QStringList{QStringLiteral("A;M;;0"), QStringLiteral("B;N;ALT;1"),
                                             QStringLiteral("C;O;ALT;0")}));
    // Export and import again gives the same list; the file is UTF-8 with a mark.
    frame->ExportToFile(Path("out.csv"));
    // The literal is split after the mark because "A" is a hex digit: written in one piece,
    // "\xBFA" would be read as a single escape.
    EXPECT_TRUE(Read("out.csv").startsWith("\xEF\xBB\xBF"
                                           "A;M;;0\r\n"));
    frame->ImportFromFile(Path("out.csv"));
    EXPECT_EQ(DictItems(*dict).size(), 3);
    // value(1) yields an empty string on a list that is too short, so a wrong count fails the
    // check instead of ending the run.
    EXPECT_EQ(DictItems(*dict).value(1), QStringLiteral("B;N;ALT;1"));
    // An empty file empties the list.
    Write("empty.csv", "");
    frame->ImportFromFile(Path("empty.csv"));
    EXPECT_EQ(dict->GetDictCodeTransformItems()->Count(), 0);
}

TEST_F(CodeTransformFramesTest, CsvLineWithTooFewFieldsIsReportedByNumberAndNothingImported)
{
    auto dict = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformDictionary>();
    dict->AddSimpleTransformItem(QStringLiteral("OLD"), QStringLiteral("X"));
    auto frame = Open<TYFRM_DictCodeTransformDictionary>(dict.get());
    // The middle line has one field and is the second, counted from 1. The valid "A;M" before it
    // must not be kept either.
    Write("bad.csv", "A;M\nBROKEN\nC;O\n");
    try {
        frame->ImportFromFile(Path("bad.csv"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid parameter: BROKEN in line 2"));
    }
    EXPECT_THROW(frame->ImportFromFile(Path("missing.csv")), EQuarvoError);
    // Checked after both failures, so neither the bad line nor the missing file may have touched
    // the old item.
    EXPECT_EQ(DictItems(*dict), QStringList{QStringLiteral("OLD;X;;0")});
}

TEST_F(CodeTransformFramesTest, ImportAsksFirstAndNoOrCancelChangesNothing)
{
    auto dict = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformDictionary>();
    dict->AddSimpleTransformItem(QStringLiteral("OLD"), QStringLiteral("X"));
    auto frame = Open<TYFRM_DictCodeTransformDictionary>(dict.get());
    Write("codes.csv", "A;M;;0\n");
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Put back at the end, because the replacement holds references to locals of this test.
    const auto saved = bridge.UIOnGetOpenFileName;
    QString offered;
    bool chosen = true;
    // The file name is filled in even when the answer is false, so the cancelled click proves that
    // the return value decides.
    bridge.UIOnGetOpenFileName = [&](const QString& Filter, QString& File, const QString&) {
        offered = Filter;
        File = Path("codes.csv");
        return chosen;
    };
    chosen = false;
    frame->ImportClick();
    // A cancelled file dialog ends the click before the question is asked.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    chosen = true;
    Dialogs.Answer = mrNo;
    frame->ImportClick();
    EXPECT_EQ(offered, QStringLiteral("*.csv|*.csv"));
    // Two clicks but one question: the cancelled one added none.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Schlüsseltransformation|")));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2);  // No
    EXPECT_EQ(DictItems(*dict), QStringList{QStringLiteral("OLD;X;;0")});
    Dialogs.Answer = mrYes;
    frame->ImportClick();
    EXPECT_EQ(DictItems(*dict), QStringList{QStringLiteral("A;M;;0")});
    bridge.UIOnGetOpenFileName = saved;
}

TEST_F(CodeTransformFramesTest, DictionaryOfAFurtherTableHidesTableAndOptions)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformers>();
    auto* transformer = list->AddClassToCollection<TYClass_DictCodeTransformer>();
    // The same class is opened twice, once inside a transformer's list and once as a root; where
    // the dictionary sits decides what is hidden.
    auto* inList = transformer->GetDictCodeTransformDictionaries()
                       ->AddClassToCollection<TYClass_DictCodeTransformDictionary>();
    auto alone = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformDictionary>();
    for (const auto& [object, hidden] : {std::pair{inList, true}, std::pair{alone.get(), false}}) {
        auto frame = Open<TYFRM_DictCodeTransformDictionary>(object);
        // isHidden tells an explicit hide even though the frame is never shown; isVisible would be
        // false in both cases.
        EXPECT_EQ(frame->Edit_TableNameInput->isHidden(), hidden);
        EXPECT_EQ(frame->CB1->isHidden(), hidden);
        EXPECT_EQ(frame->CB2->isHidden(), hidden);
    }
    // The transformer's texts are stored as typed.
    auto tf = Open<TYFRM_DictCodeTransformer>(transformer);
    // Blanks stay here, unlike in the CSV import, and setText alone stores the value.
    tf->Edit_Name->setText(QStringLiteral(" Wells "));
    tf->Edit_SrcTabName->setText(QStringLiteral("T1 "));
    EXPECT_EQ(transformer->Name(), QStringLiteral(" Wells "));
    EXPECT_EQ(transformer->SrcTabName(), QStringLiteral("T1 "));
}

TEST_F(CodeTransformFramesTest, ItemFramesReport202AndTheTagFollowsTheAlternativeField)
{
    auto item = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItem>();
    auto frame = Open<TYFRM_DictCodeTransformItem>(item.get());
    EXPECT_FALSE(frame->CB1->isEnabled());
    frame->Edit_Alternativ->setText(QStringLiteral("R"));
    EXPECT_TRUE(frame->CB1->isEnabled());
    frame->CB1->setChecked(true);
    frame->Edit_InputCode->setText(QStringLiteral(" a "));
    frame->Edit_Alternativ->clear();
    EXPECT_FALSE(frame->CB1->isEnabled());
    EXPECT_EQ(item->InputCode(), QStringLiteral(" a "));
    // Clearing the alternative field disables the check box but leaves the stored tag set.
    EXPECT_TRUE(item->UseDescriptionTag());
    // Four changes give four codes: "R", the tag, " a " and the clearing. Opening the frame must
    // post none.
    EXPECT_EQ(Host.Posted(), (QList<int>{202, 202, 202, 202}));

    Host.Codes.clear();
    auto svz = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItem>();
    auto svzFrame = Open<TYFRM_SvzCodeTransformItem>(svz.get());
    svzFrame->Edit_InputCode->setText(QStringLiteral("sand "));
    svzFrame->Edit_OutputCode->setText(QStringLiteral("S"));
    svzFrame->Mem_Bemerkung->setPlainText(QStringLiteral("note"));
    EXPECT_EQ(svz->InputCode(), QStringLiteral("sand "));
    EXPECT_EQ(svz->Remarks(), QStringLiteral("note"));
    // Three fields are edited but two codes are expected, so one edit is stored without a report.
    EXPECT_EQ(Host.Posted(), (QList<int>{202, 202}));
}

TEST_F(CodeTransformFramesTest, ParagraphListRoundTripSortsDescendingAndDropsDuplicatesAndIdentities)
{
    auto dict = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformDictionary>();
    auto* items = dict->GetSvzCodeTransformItems();
    const auto add = [items](const char* In, const char* Out, const char* Remark) {
        auto* i = items->AddClassToCollection<TYClass_SvzCodeTransformItem>();
        i->SetInputCode(QString::fromUtf8(In));
        i->SetOutputCode(QString::fromUtf8(Out));
        i->SetRemarks(QString::fromUtf8(Remark));
    };
    add("Kies", "G", "");
    add("Sand", "S", "fein");
    add("Kies", "G", "");  // a duplicate line
    add("Ton", "", "");    // no output
    add("U", "U", "");     // turns into itself
    add("Größe", "X", "ä");
    auto frame = Open<TYFRM_SvzCodeTransformDictionary>(dict.get());
    frame->ExportToFile(Path("list.csv"));
    // An empty remark still leaves its "§" at the end of the line; in UTF-8 that sign is C2 A7.
    EXPECT_TRUE(Read("list.csv")
                    .startsWith("\xEF\xBB\xBF"
                                "Kies\xC2\xA7G\xC2\xA7\r\n"));
    frame->ImportFromFile(Path("list.csv"));
    // Six items become three: the second "Kies" line, "Ton" and "U" are gone after the round trip.
    // Descending by first letter gives S, K, G.
    EXPECT_EQ(SvzItems(*dict), (QStringList{QStringLiteral("Sand§S§fein"), QStringLiteral("Kies§G§"),
                                            QStringLiteral("Größe§X§ä")}));
}

TEST_F(CodeTransformFramesTest, ParagraphListReadsWindows1252AndQuotesClearTextPhrases)
{
    auto dict = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformDictionary>();
    // With this input field the phrases are put in quotes on import; the round trip above sets no
    // field name and gets none.
    dict->SetInputFieldName(QStringLiteral("KLAR"));
    auto frame = Open<TYFRM_SvzCodeTransformDictionary>(dict.get());
    // 8-bit lines of an older installation: "§" is 0xA7, "ü" 0xFC.
    Write("old.csv", "gr\xFCn\xA7GN\r\n'rot'\xA7RT\xA7x\r\nnothing here\r\n");
    frame->ImportFromFile(Path("old.csv"));
    // The line without "§" is dropped, and the quoted 'rot' gets no second pair. The order comes
    // from the lines as they stand in the file: "g" sorts above the quote sign, so grün leads,
    // although 'rot' would lead once both are quoted.
    EXPECT_EQ(SvzItems(*dict), (QStringList{QStringLiteral("'grün'§GN§"), QStringLiteral("'rot'§RT§x")}));
    // The edits store untrimmed text; the input name refreshes nothing else.
    frame->Edit_DictionaryName->setText(QStringLiteral(" S3 "));
    EXPECT_EQ(dict->DictionaryName(), QStringLiteral(" S3 "));
}

TEST_F(CodeTransformFramesTest, ImportOrderIsExactAndDescending)
{
    // The comparison goes by character code: b (0x62), a (0x61), B (0x42). "B§1" is thus no
    // duplicate of "b§1" and comes last, where an order ignoring case would put it beside "b".
    EXPECT_EQ(SvzImportOrder({QStringLiteral("b§1"), QStringLiteral("a§1"), QStringLiteral("b§1"),
                              QStringLiteral("B§1")}),
              (QStringList{QStringLiteral("b§1"), QStringLiteral("a§1"), QStringLiteral("B§1")}));
}

}  // namespace
