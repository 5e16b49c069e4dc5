// What a text element needs around its font: the text and its options
// (TYClass_TextParams), the separator line, border and margins
// (TYClass_TextFrame), and one of each with the font (TYClass_TextOut).
#pragma once

#include "core/TSVO_TransOpt.h"
#include "core/TY_Quarvo.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"

// Text: the lines separated by a single CR; RTF when AsRTF is set.
// Translation: the language of the macro translation (0: the caller's).
// WordBreakBy: the width of the word wrap. Text_LocalizeStrings: the texts
// of other languages, only when stored.
#define TYClass_TextParams_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(VALUE, 2, TY_PropertyByte, Byte, Translation, SetTranslation, "Translation")                           \
    X(VALUE, 3, TY_PropertyByte, Boolean, WordBreak, SetWordBreak, "WordBreak")                              \
    X(VALUE, 4, TY_PropertyInt32, Int32, WordBreakBy, SetWordBreakBy, "WordBreakBy")                         \
    X(VALUE, 5, TY_PropertyByte, Boolean, IgnoreDBBackSlash, SetIgnoreDBBackSlash, "IgnoreDBBackSlash")      \
    X(VALUE, 6, TY_PropertyByte, Boolean, ReplaceDBBackSlash, SetReplaceDBBackSlash, "ReplaceDBBackSlash")   \
    X(VALUE, 7, TY_PropertyByte, Boolean, AllowQuickConfig, SetAllowQuickConfig, "AllowQuickConfig")         \
    X(VALUE, 8, TY_PropertyByte, Boolean, AsRTF, SetAsRTF, "AsRTF")                                          \
    X(VALUE, 9, TY_PropertyByte, Boolean, IgnoreUnknownFields, SetIgnoreUnknownFields,                       \
      "IgnoreUnknownFields")                                                                                 \
    X(CHILD_IF_STORED, 10, TYClass_LocalizeStrings, Text_LocalizeStrings, "Text_LocalizeStrings")

class TYClass_TextParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TextParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TextParams)
    void InitProperties() override;
    // "Text macro" below a variable text element, else "Text".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    QString GetRTFText() const override { return Text(); }
    void SetRTFText(const QString& Value) override { SetText(Value); }
    // The nearest graphic element above, else the nearest site plan.
    TY_Quarvo* GetFrameInfoHandler() override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The plain text of an RTF text (lines ended by CR LF), else the text.
    QString GetPlainText() const;
    // An RTF text keeps its formatting and gets Value as its only line.
    void SetPlainText(const QString& Value);
    // The lines separated by CR LF, for edit controls; the setter takes
    // trailing blanks off and makes every CR LF a CR.
    QString GetUIEditText() const;
    void SetUIEditText(const QString& Value);
    // The language (Translation, else DefaultTRC) and the options of the
    // macro translation: always to_UseChar13, and what the switches ask.
    void PrepareTranslationParams(qint32 DefaultTRC, qint32& ResultTranslateLanguage,
                                  TSVO_TransOpts& TransOptions) const;

    // True while InitProperties runs (not stored).
    bool FInInitStructure = false;
};

// TextLine: the separator between the lines of a multi-line text;
// TextBorder: the border. Both made without a line (Style 0). Margins in
// page units.
#define TYClass_TextFrame_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_Line, TextLine, "TextLine")                                                          \
    X(CHILD, 2, TYClass_Line, TextBorder, "TextBorder")                                                      \
    X(VALUE, 3, TY_PropertyWord16, Word16, TopMargin, SetTopMargin, "TopMargin")                             \
    X(VALUE, 4, TY_PropertyWord16, Word16, BottomMargin, SetBottomMargin, "BottomMargin")                    \
    X(VALUE, 5, TY_PropertyWord16, Word16, LeftMargin, SetLeftMargin, "LeftMargin")                          \
    X(VALUE, 6, TY_PropertyWord16, Word16, RightMargin, SetRightMargin, "RightMargin")

class TYClass_TextFrame : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TextFrame, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TextFrame)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 31; }
    quint16 GetClassChangeMsg() const override { return 201; }
    void SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom);
};

#define TYClass_TextOut_ITEMS(X)                                                                             \
    X(CHILD_AT, 1, TYClass_TextParams, 1, TextParams, "TextParams")                                          \
    X(CHILD_AT, 2, TYClass_Font, 2, Font, "Font")                                                            \
    X(CHILD_AT, 3, TYClass_TextFrame, 3, TextFrame, "TextFrame")

class TYClass_TextOut : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TextOut, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TextOut)
    void InitProperties() override;
    // The text of an older file in a Cyrillic font is read as code page 1251.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The clipboard works on the text element above (a text, else a
    // variable text), when there is one.
    void CopyToClipboard() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    // The text element above that the clipboard works on, or null.
    TY_Quarvo* ClipboardElement() const;
};

// The property frames of the text parameters, by their owner.
class TYFrame_VarTextMacro : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_VarTextMacro, TY_Quarvo)
};
class TYFrame_RTFVarTextMacro : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_RTFVarTextMacro, TY_Quarvo)
};
class TYFrame_RTFSimpleText : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_RTFSimpleText, TY_Quarvo)
};
