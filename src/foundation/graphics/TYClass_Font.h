// The stored form of the font of texts (class ID 107): face, size, style,
// colour, direction, alignment and background. The graphic basics add the
// drawing, measuring and export operations to it; labels of input masks and
// other owners only store and read it.
#pragma once

#include "core/TY_Quarvo.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>

// FontName: Face name (at most 31 characters reach the drawing platform); "Arial".
// FontSize: Size in typographic points; 8.
// FontColor: Windows colour, red in the low byte; black.
// FontAngle: Text direction in tenths of a degree, counter-clockwise.
// TextAlign: Alignment flags: left 0, right 2, centre 6, top 0, bottom 8,
//   baseline 24; some owners keep two values of their own in its bytes.
// Transparent: No background behind the text; true.
// BackColor: Background when not transparent; white.
// FontCharSet: Character set (204 Cyrillic); the default set 1.
#define TYClass_Font_ITEMS(X)                                                                                \
    X(VALUE, 1, TY_PropertyString, String, FontName, SetFontName, "FontName")                                \
    X(VALUE, 2, TY_PropertyWord16, Word16, FontSize, SetFontSize, "FontSize")                                \
    X(VALUE, 3, TY_PropertyByte, Boolean, FontBold, SetFontBold, "FontBold")                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, FontItalic, SetFontItalic, "FontItalic")                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, FontUnderline, SetFontUnderline, "FontUnderline")                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, FontStrikeOut, SetFontStrikeOut, "FontStrikeOut")                  \
    X(VALUE, 7, TY_PropertyWord32, Word32, FontColor, SetFontColor, "FontColor")                             \
    X(VALUE, 8, TY_PropertyWord16, Word16, FontAngle, SetFontAngle, "FontAngle")                             \
    X(VALUE, 9, TY_PropertyWord16, Word16, TextAlign, SetTextAlign, "TextAlign")                             \
    X(VALUE, 10, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")                       \
    X(VALUE, 11, TY_PropertyWord32, Word32, BackColor, SetBackColor, "BackColor")                            \
    X(VALUE, 12, TY_PropertyByte, Byte, FontCharSet, SetFontCharSet, "FontCharSet")

// The alignment flags of TextAlign.
inline constexpr quint16 kTextAlignLeft = 0;
inline constexpr quint16 kTextAlignRight = 2;
inline constexpr quint16 kTextAlignCenter = 6;
inline constexpr quint16 kTextAlignBottom = 8;

// The style bits of FontStyle.
enum TFontStyleBit : quint8 { fsb_Bold = 0, fsb_Italic = 1, fsb_Underline = 2, fsb_StrikeOut = 3 };

// One character set a face offers: its script name and the character set
// number the fonts store (204 Cyrillic, 161 Greek, 238 Central European ...).
struct TFontCharSetEntry {
    QString ScriptName;
    quint8 CharSet = 0;
    bool operator==(const TFontCharSetEntry&) const = default;
};
using TFontCharSetList = QList<TFontCharSetEntry>;

// What SelectFont replaced on the device context, kept until ReleaseFont.
struct TFontDCSelection {
    QFont OldDCFont;
    qint32 OldDCEscapement = 0;
    quint32 OldDCTextColor = 0;
    qint32 OldDCBKMode = 0;
    quint32 OldDCBKColor = 0;
    bool UseBKColor = false;
    bool Selected = false;
};

class TYClass_Font : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Font, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Font)
    void InitProperties() override;
    // A stored character set that no font of the face offers is corrected.
    void AfterCreateOrLoad() override;
    // "Font"; "Options" below a text whose text is RTF; "Column heading"
    // as the column heading font of a grain-size report.
    QString GetUserClassName() const override;
    // The property frame by the owner (the font frame variants).
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    qint32 GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return 202; }

    bool TextAlignBottom() const { return TextAlign() & kTextAlignBottom; }
    bool TextAlignTop() const { return !TextAlignBottom(); }
    bool TextAlignLeft() const { return (TextAlign() & 6) == 0; }
    bool TextAlignRight() const { return (TextAlign() & 6) == 2; }
    bool TextAlignCenter() const { return (TextAlign() & 6) == 6; }
    // The low and high byte of TextAlign, for owners that keep two values of
    // their own there; each setter keeps the other byte.
    quint8 SpecialHorAlign() const { return quint8(TextAlign() & 0xFF); }
    void SetSpecialHorAlign(quint8 Value) { SetTextAlign(quint16((TextAlign() & 0xFF00) | Value)); }
    quint8 SpecialVerAlign() const { return quint8(TextAlign() >> 8); }
    void SetSpecialVerAlign(quint8 Value) { SetTextAlign(quint16((TextAlign() & 0x00FF) | (Value << 8))); }
    // Bold, italic, underline and strike-out as the bits of TFontStyleBit.
    quint8 FontStyle() const;
    void SetFontStyle(quint8 Value);
    // The attachment point of a multi-line text in DXF: 1 left, 2 centred,
    // 3 right, each plus 6 when aligned at the bottom.
    int DXFAttachmentpoint() const;
    // Angle 0, alignment 0, transparent, white background.
    void ResetSimpleFontParams();

    // The text runs obliquely: not along one of the four axes.
    bool IstSchraeg() const;
    // The text runs upwards or downwards.
    bool IstSenkrecht() const;
    // "<b>", "<i>", "<u>", "<s>" in this order for the styles set, and the
    // closing tags in the reverse order.
    void GetHTMLFontStyle(QString& StartTag, QString& EndTag) const;
    // Face, point size and styles into a Qt font.
    void GetFontParams(QFont& AFont) const;
    // The character sets the fonts of the face FontName offer, each once,
    // sorted by their script names (without regard to case, as the locale
    // compares); empty for an empty name and without a GUI application,
    // whose font database is the only one there is.
    void GetFontCharSets(TFontCharSetList& List) const;
    // A FontCharSet that the face does not offer becomes the first one of
    // GetFontCharSets, or the default set 1 when it offers none. Without a
    // GUI application (no font database) the stored set stays.
    void CheckFontCharSet();
    // While an older stream with 8-bit texts is read, a Cyrillic font (204)
    // decodes string property PropertyIdent of CheckClass as code page 1251.
    void CheckCyrillicProperty(TY_Quarvo* CheckClass, quint8 PropertyIdent) const;

    // What the drawing's SelectFont replaced (not stored, not copied): one
    // font object is selected into one device context at a time.
    TFontDCSelection DCSelection;
};

// The character set numbers of Qt's writing systems: a writing system may
// stand for several sets (Latin for the Western, Central European, Turkish
// and Baltic ones). The Macintosh set 77 is never one of them.
TFontCharSetList FontCharSetsOfWritingSystem(QFontDatabase::WritingSystem WritingSystem);

// The property frames of a font, by its owner.
class TYFrame_Font : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_Font, TY_Quarvo)
};
class TYFrame_FontBasicOpaque : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_FontBasicOpaque, TY_Quarvo)
};
class TYFrame_FontBasicAngleHorAlign : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_FontBasicAngleHorAlign, TY_Quarvo)
};
class TYFrame_FontBasicSpecialAlign : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_FontBasicSpecialAlign, TY_Quarvo)
};
class TYFrame_FontRTFOptions : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_FontRTFOptions, TY_Quarvo)
};
