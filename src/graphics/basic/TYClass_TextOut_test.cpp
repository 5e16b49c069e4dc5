// The text parameters, frame and output around a text's font.
#include "graphics/basic/TYClass_TextOut.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Text elements of a later library, standing in under their table names.
class TYClass_DrawText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DrawText, TY_Quarvo)
};
class TYClass_DrawVarText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DrawVarText, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_DrawText)
QUARVO_CLASS_IMPL(TYClass_DrawVarText)

class TextOutput : public ::testing::Test {
protected:
    TextOutput()
    {
        // The owner look-up goes through the class table, so the classes are registered before a
        // test makes its objects.
        RegisterQuarvoTableClass<TYClass_DrawText>();
        RegisterQuarvoTableClass<TYClass_DrawVarText>();
        RegisterQuarvoTableClass<TYClass_TextOut>();
    }
    // Members are constructed before the constructor body runs, so the registry scope is already
    // in place when the classes above are registered.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(TextOutput, NewPartsHaveTheirDefaults)
{
    auto out = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    const TYClass_TextParams* p = out->TextParams();
    // The default text comes from resource 1008, which is also the caption of the parameters.
    EXPECT_EQ(p->Text(), QStringLiteral("Text"));
    EXPECT_EQ(p->WordBreakBy(), 500);
    EXPECT_FALSE(p->AsRTF());
    // This child is made only when stored, so a new object has none and readers must allow for
    // null.
    EXPECT_EQ(p->Text_LocalizeStrings(), nullptr);
    // The positions come from the CHILD_AT entries of the item list: 1 for the parameters, 2 for
    // the font.
    EXPECT_EQ(p->SortID, 1);
    EXPECT_EQ(out->Font()->SortID, 2);
    EXPECT_EQ(out->TextFrame()->TextLine()->Style(), 0);
    EXPECT_EQ(out->TextFrame()->TextBorder()->Style(), 0);
    // Four different values, so that a mix-up of sides shows: left is the first argument, bottom
    // the last.
    out->TextFrame()->SetMargins(1, 2, 3, 4);
    EXPECT_EQ(out->TextFrame()->LeftMargin(), 1);
    EXPECT_EQ(out->TextFrame()->BottomMargin(), 4);
    EXPECT_EQ(out->GetUserClassName(), QStringLiteral("Properties"));
    EXPECT_EQ(out->TextFrame()->GetUserClassName(), QStringLiteral("Outline"));
}

TEST_F(TextOutput, EditTextsAndTranslationOptions)
{
    auto p = TY_Quarvo::CreateRoot<TYClass_TextParams>();
    p->SetText(QStringLiteral("a\rb"));
    EXPECT_EQ(p->GetUIEditText(), QStringLiteral("a\r\nb"));
    // The trailing run of two blanks, CR LF and two more blanks goes as a whole, while the CR LF
    // between x and y becomes a CR.
    p->SetUIEditText(QStringLiteral("x\r\ny  \r\n  "));
    EXPECT_EQ(p->Text(), QStringLiteral("x\ry"));
    EXPECT_EQ(p->GetPlainText(), QStringLiteral("x\ry"));
    // Neither language used below is -1, so an output left unwritten would show.
    qint32 language = -1;
    TSVO_TransOpts options = 0;
    p->PrepareTranslationParams(3, language, options);
    // Translation is still 0 here, so the caller's 3 is used; after SetTranslation(5) the object's
    // own language wins over the same 3.
    EXPECT_EQ(language, 3);
    EXPECT_EQ(options, TransOpt(to_UseChar13));
    p->SetTranslation(5);
    p->SetIgnoreDBBackSlash(true);
    p->SetReplaceDBBackSlash(true);
    p->SetIgnoreUnknownFields(true);
    p->PrepareTranslationParams(3, language, options);
    EXPECT_EQ(language, 5);
    EXPECT_EQ(options, TransOpt(to_UseChar13) | TransOpt(to_DBBackSlashTag) | TransOpt(to_DBFieldCharSpace) |
                           TransOpt(to_IgnoreUnknownFields));
}

TEST_F(TextOutput, AnRTFTextKeepsItsFormattingWhenItsPlainTextChanges)
{
    auto p = TY_Quarvo::CreateRoot<TYClass_TextParams>();
    p->SetAsRTF(true);
    // SetText takes the raw RTF; only the plain text accessors look at AsRTF.
    p->SetText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Old\\par line}"));
    // The \par comes out as CR LF, and the font table adds nothing to the plain text.
    EXPECT_EQ(p->GetPlainText(), QStringLiteral("Old\r\nline"));
    // The CR in the new value becomes a line break in the RTF, which reads back as CR LF.
    p->SetPlainText(QStringLiteral("New\rtext"));
    EXPECT_TRUE(p->Text().startsWith(QLatin1String("{\\rtf1")));
    // The bold switch of the replaced text must survive, since the old RTF serves as the pattern
    // for the new one.
    EXPECT_TRUE(p->Text().contains(QLatin1String("\\b"))) << p->Text().toStdString();
    EXPECT_EQ(p->GetPlainText(), QStringLiteral("New\r\ntext"));
}

TEST_F(TextOutput, AnOlderFilesTextInACyrillicFontIsReadAsCodePage1251)
{
    auto out = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    // Item 1 is Text; the property object itself is needed because the raw bytes are set on it and
    // not through SetText.
    auto* text = static_cast<TY_PropertyString*>(out->TextParams()->GetProperty(1));
    // The bytes are kept beside the current value: the first check below still finds the default
    // text, and only the second takes the bytes over.
    text->SetAnsiValue(QByteArray("\xC3\xEB\xE8\xED\xE0"));
    out->Font()->SetFontCharSet(204);
    out->AfterCreateOrLoad();
    EXPECT_EQ(out->TextParams()->Text(), QStringLiteral("Text")) << "a current stream's text stays";
    {
        // The guard gives this block the single-byte encoding of an older stream. Font and bytes
        // are as before, so the encoding alone makes the difference.
        const TStreamStringEncodingGuard older(sse_SystemAnsi);
        out->AfterCreateOrLoad();
    }
    EXPECT_EQ(out->TextParams()->Text(), QStringLiteral("Глина"));
    // A font of another character set leaves the text alone.
    text->SetValue(QStringLiteral("kept"));
    out->Font()->SetFontCharSet(0);
    // The encoding is again that of an older file, but the character set is now 0 instead of 204.
    const TStreamStringEncodingGuard older(sse_SystemAnsi);
    out->AfterCreateOrLoad();
    EXPECT_EQ(out->TextParams()->Text(), QStringLiteral("kept"));
}

TEST_F(TextOutput, CaptionsFramesAndTheClipboardByTheElementAbove)
{
    auto varText = TY_Quarvo::CreateRoot<TYClass_DrawVarText>();
    // The output becomes a child of the variable text, so its parameters sit two levels below and
    // the owner look-up has to climb past the output.
    auto* varOut = static_cast<TYClass_TextOut*>(varText->SetObject(2, TY_Quarvo::Create<TYClass_TextOut>()));
    EXPECT_EQ(varOut->TextParams()->GetUserClassName(), QStringLiteral("Text macro"));
    EXPECT_EQ(varOut->TextParams()->GetImageIndex(), 50);
    EXPECT_EQ(&varOut->TextParams()->GetFrameClass(nullptr), &TYFrame_RTFVarTextMacro::QClass);
    EXPECT_EQ(varOut->ClipboardElement(), varText.get());

    auto text = TY_Quarvo::CreateRoot<TYClass_DrawText>();
    auto* out = static_cast<TYClass_TextOut*>(text->SetObject(2, TY_Quarvo::Create<TYClass_TextOut>()));
    EXPECT_EQ(out->TextParams()->GetUserClassName(), QStringLiteral("Text"));
    EXPECT_EQ(out->TextParams()->GetImageIndex(), 34);
    EXPECT_EQ(&out->TextParams()->GetFrameClass(nullptr), &TYFrame_RTFSimpleText::QClass);
    EXPECT_EQ(out->ClipboardElement(), text.get());
    // The font: "Options" and their frame for an RTF text.
    EXPECT_EQ(out->Font()->GetUserClassName(), QStringLiteral("Font"));
    EXPECT_EQ(&out->Font()->GetFrameClass(nullptr), &TYFrame_Font::QClass);
    // Only the text parameters are changed here, yet the font beside them answers with another
    // caption and frame.
    out->TextParams()->SetAsRTF(true);
    EXPECT_EQ(out->Font()->GetUserClassName(), QStringLiteral("Options"));
    EXPECT_EQ(&out->Font()->GetFrameClass(nullptr), &TYFrame_FontRTFOptions::QClass);
    // The clipboard may paste a text element over the text's element.
    TY_Quarvo::TTY_ClipboardInfo info;
    out->GetClipboardInfo(&TYClass_DrawText::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));
    // The same info is used again, so this also shows that the option left by the call before is
    // cleared.
    out->GetClipboardInfo(&TYClass_DrawVarText::QClass, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_PasteClass));

    // Without an owner the look-ups end in null, and the frame class falls back to that of the
    // parameters themselves.
    auto alone = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    EXPECT_EQ(alone->ClipboardElement(), nullptr);
    EXPECT_EQ(&alone->TextParams()->GetFrameClass(nullptr), &TYClass_TextParams::QClass);
    EXPECT_EQ(alone->TextParams()->GetFrameInfoHandler(), nullptr);
}

}  // namespace
