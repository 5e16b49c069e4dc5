// The fill of an area: a graphic sign combines a merged sign (a brush style,
// or up to four main signs, a help sign and four additional signs of a
// vector sign library) with its colours. The stored model and its
// conversions to and from the draw-sign record the log code hands around;
// the graphic basics draw it and add it to the DXF export
// (graphics/basic/Quarvo_GraphicSignHatches.h).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "foundation/helpers/Ext_math.h"

enum TYLBT_FillType : quint8 { FTYL_Brush = 0, FTYL_Vector = 1 };

// UserDefined: the colours are the user's, not the dictionary's.
// BackColor: white; SignColor: black.
#define TYClass_SignColors_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, UserDefined, SetUserDefined, "UserDefined")                        \
    X(VALUE, 2, TY_PropertyWord32, Word32, BackColor, SetBackColor, "BackColor")                             \
    X(VALUE, 3, TY_PropertyWord32, Word32, SignColor, SetSignColor, "SignColor")                             \
    X(VALUE, 4, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")                        \
    X(VALUE, 5, TY_PropertyByte, Byte, PenWidth, SetPenWidth, "PenWidth")

class TYClass_SignColors : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SignColors, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SignColors)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 68; }
    quint16 GetClassChangeMsg() const override { return 201; }
};

// Index: the sign number in the library, 0 = none. Intensity: 1 to 5; a
// stored 0 or a value above 5 reads as 1.
#define TYClass_SingleSign_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyWord16, Word16, Index, SetIndex, "Index")                                         \
    X(VALUE, 2, TY_PropertyByte, Byte, Intensity, SetIntensity, "Intensity")

class TYClass_SingleSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SingleSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SingleSign)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    quint16 GetClassChangeMsg() const override { return 201; }
};

// With FTYL_Brush the number of main sign 1 is a brush style; with
// FTYL_Vector the signs are numbers of the library SignTab.
#define TYClass_MergedSign_ITEMS(X)                                                                          \
    X(ENUM, 1, TY_PropertyByte, TYLBT_FillType, SignType, SetSignType, "SignType")                           \
    X(VALUE, 2, TY_PropertyString, String, SignTab, SetSignTab, "SignTab")                                   \
    X(CHILD, 3, TYClass_SingleSign, MainSign1, "MainSign1")                                                  \
    X(CHILD, 4, TYClass_SingleSign, MainSign2, "MainSign2")                                                  \
    X(CHILD, 5, TYClass_SingleSign, MainSign3, "MainSign3")                                                  \
    X(CHILD, 6, TYClass_SingleSign, MainSign4, "MainSign4")                                                  \
    X(CHILD, 7, TYClass_SingleSign, HelpSign, "HelpSign")                                                    \
    X(VALUE, 8, TY_PropertyWord16, Word16, AddSign1, SetAddSign1, "AddSign1")                                \
    X(VALUE, 9, TY_PropertyWord16, Word16, AddSign2, SetAddSign2, "AddSign2")                                \
    X(VALUE, 10, TY_PropertyWord16, Word16, AddSign3, SetAddSign3, "AddSign3")                               \
    X(VALUE, 11, TY_PropertyWord16, Word16, AddSign4, SetAddSign4, "AddSign4")

class TYClass_MergedSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MergedSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MergedSign)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 69; }
    quint16 GetClassChangeMsg() const override { return 201; }

    // Every main sign and the help sign to number 0 with intensity 1, the
    // additional signs to 0; type and library stay.
    void Clear();
    // Main sign 1 to 4; any other index gives main sign 1.
    TYClass_SingleSign* MainSign(int Idx) const;
    int MainSignC() const;
    // Additional sign 1 to 4; any other index addresses additional sign 1.
    quint16 GetAddSign(int Idx) const;
    void SetAddSign(int Idx, quint16 ASign);
    int AddSignC() const;
};

#define TYClass_GraphicSign_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_MergedSign, 1, SignDefs, "SignDefs")                                              \
    X(CHILD_AT, 2, TYClass_SignColors, 2, Colors, "Colors")

class TYClass_GraphicSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicSign)
    void InitProperties() override;
    // The caption follows the owner: a report background, the fill of a
    // layer query's class, a grain-size column heading, else a fill.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 30; }
    quint16 GetClassChangeMsg() const override { return 201; }

    // A vector sign of the library: main sign 1 = SignIdx with intensity 1,
    // main sign 2 = SignIdx2; with a second sign both get intensity 3.
    void SetVectorSign(const QString& SignTab, quint16 SignIdx, quint32 SignCol, quint32 SignBCol,
                       quint16 SignIdx2);
    void BuildFromLegendSign(const QString& SignTab, const TLegendSign& LegendSign);
    // Type and library stay; the record fills signs, colours and
    // transparency, and the colours count as the user's.
    void BuildFromDrawSign(const TDrawSign& Sign);
    TDrawSign DrawSign() const;
    bool HasSolidHatch() const;
    bool IsEmptySign() const;
    bool HasVectorSign() const;
    quint32 GetMasterColor() const;
    quint16 MainSignIndex() const;

    // Below a layer query's class or a graphic symbol the sign is edited in
    // the simple vector-sign frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    bool EditedInSimpleVectorSignFrame() const;
    // Only a whole sign is pasted: its values replace this sign's (in the
    // simple vector-sign frame its two parts then lose their tree positions).
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
};

class TYFrame_SimpleVectorSign : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SimpleVectorSign, TY_Quarvo)
};
