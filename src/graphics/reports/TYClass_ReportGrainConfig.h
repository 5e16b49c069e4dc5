// The layout settings of the grain-size report tables: the sedimentation
// table, the sieve table (also used for the pre-sieving table, as the
// report's ident 18) and the text of the grain-size parameters. The caption
// defaults are the texts of the user's language when the object is made;
// they are stored, so a later change of language keeps them.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"

#define TYClass_ReportGrainConfigA_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_Font, 1, Font, "Font")                                                            \
    X(VALUE, 2, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 3, TY_PropertyWord16, Word16, BasicCellWide, SetBasicCellWide, "BasicCellWide")                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawHeader, SetDrawHeader, "DrawHeader")                           \
    X(VALUE, 5, TY_PropertyString, String, Row1, SetRow1, "Row1")                                            \
    X(VALUE, 6, TY_PropertyString, String, Row2, SetRow2, "Row2")                                            \
    X(VALUE, 7, TY_PropertyString, String, Row3, SetRow3, "Row3")                                            \
    X(VALUE, 8, TY_PropertyString, String, Row4, SetRow4, "Row4")                                            \
    X(VALUE, 9, TY_PropertyString, String, Row5, SetRow5, "Row5")                                            \
    X(VALUE, 10, TY_PropertyString, String, Row6, SetRow6, "Row6")                                           \
    X(VALUE, 11, TY_PropertyString, String, Row7, SetRow7, "Row7")                                           \
    X(VALUE, 12, TY_PropertyString, String, Row8, SetRow8, "Row8")                                           \
    X(CHILD_AT, 13, TYClass_GraphicSign, 2, BackGround, "BackGround")                                        \
    X(CHILD_AT, 14, TYClass_Font, 3, FontHeader, "FontHeader")

// The sedimentation (hydrometer) table.
class TYClass_ReportGrainConfigA : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportGrainConfigA, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportGrainConfigA)
    void InitProperties() override;
    // "Hydrometer analysis" (5795).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
};

#define TYClass_ReportGrainConfigF_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_Font, 1, Font, "Font")                                                            \
    X(VALUE, 2, TY_PropertyWord16, Word16, BasicCellWide, SetBasicCellWide, "BasicCellWide")                 \
    X(VALUE, 3, TY_PropertyByte, Boolean, DrawHeader, SetDrawHeader, "DrawHeader")                           \
    X(VALUE, 4, TY_PropertyString, String, Row1, SetRow1, "Row1")                                            \
    X(VALUE, 5, TY_PropertyString, String, Row2, SetRow2, "Row2")                                            \
    X(VALUE, 6, TY_PropertyString, String, Row3, SetRow3, "Row3")                                            \
    X(VALUE, 7, TY_PropertyString, String, Row4, SetRow4, "Row4")                                            \
    X(CHILD_AT, 8, TYClass_GraphicSign, 2, BackGround, "BackGround")                                         \
    X(CHILD_AT, 9, TYClass_Font, 3, FontHeader, "FontHeader")                                                \
    X(VALUE, 10, TY_PropertyString, String, Row5, SetRow5, "Row5")

// The ident of the sieve table in the report definition; the pre-sieving
// table is the same class as ident 18.
constexpr quint8 kReportGrainConfigFIdent = 14;
constexpr quint8 kReportGrainConfigFPreIdent = 18;

// The sieve table, and as the report's ident 18 the pre-sieving table.
class TYClass_ReportGrainConfigF : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportGrainConfigF, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportGrainConfigF)
    void InitProperties() override;
    // "Sieve analysis" (5794) as the report's ident 14, else "Presieve" (5695).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
};

#define TYClass_ReportGrainConfigMain_ITEMS(X)                                                               \
    X(CHILD_AT, 1, TYClass_Font, 1, Font, "Font")                                                            \
    X(VALUE, 2, TY_PropertyString, String, Params, SetParams, "Params")                                      \
    X(VALUE, 3, TY_PropertyWord32, Word32, Wide, SetWide, "Wide")

// The text of the grain-size parameters: "$"-enclosed grain macros that the
// grain-size analysis replaces.
class TYClass_ReportGrainConfigMain : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportGrainConfigMain, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportGrainConfigMain)
    void InitProperties() override;
    // "Particle size parameter" (5389).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    // Its frame edits in the context of the graphic element that owns the
    // report.
    TY_Quarvo* GetFrameInfoHandler() override;
};
