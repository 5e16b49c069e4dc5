// The angle of a value (a circle chart's sector, a data-sequence symbol's
// direction) and the division of the full circle into segments, as stored.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

class TYClass_ColorPalette;

enum TRotationDir : quint8 { rot_positiv = 0, rot_negativ = 1 };

#define TYClass_SimpleSegmentDef_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Byte, SegmentCount, SetSegmentCount, "SegmentCount")

class TYClass_SimpleSegmentDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SimpleSegmentDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SimpleSegmentDef)
public:
    void InitProperties() override;
    // "Circle segments" (8206).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 261; }
};

#define TYClass_ColoredSegmentDef_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyInt32, Int32, SegmentCount, SetSegmentCount, "SegmentCount")                      \
    X(CHILD_AT, 2, TYClass_ColorPalette, 1, GetSourceColors, "SourceColors")

class TYClass_ColoredSegmentDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ColoredSegmentDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ColoredSegmentDef)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Segment display" (8205).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 387; }

    // Refills GradienColors with SegmentCount colours graded through the
    // source colours in their order.
    void CalculateGradient();
    // Run-time, created with the object and freed with it.
    TYClass_ColorPalette* GradienColors() const;

private:
    QuarvoPtr<TY_Quarvo> FGradienColors;
};

#define TYClass_SegmentDef_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_SimpleSegmentDef, SimpleSegmentDef, "SimpleSegmentDef")                              \
    X(CHILD, 2, TYClass_ColoredSegmentDef, ColoredSegmentDef, "ColoredSegmentDef")

class TYClass_SegmentDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SegmentDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SegmentDef)
public:
    void InitProperties() override;
};

#define TYClass_AngleParam_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyString, String, Title, SetTitle, "Title")                                         \
    X(CHILD_AT, 3, TYClass_SegmentDef, 0, GetSegmentDef, "SegmentDef")                                       \
    X(VALUE, 4, TY_PropertyWord16, Word16, ZeroPosition, SetZeroPosition, "ZeroPosition")                    \
    X(ENUM, 5, TY_PropertyByte, TRotationDir, GetDirection, SetDirection, "Direction")

// The frame of an angle parameter under a data-sequence series. Never stored.
class TYFrame_DataSeqAngleParam : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_DataSeqAngleParam, TY_Quarvo)
};

class TYClass_AngleParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_AngleParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_AngleParam)
public:
    void InitProperties() override;
    // "Angle" (1202).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 388; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 8647;
    }
    // Under a data-sequence series (class 131) its own frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // Inside a circle chart (class 1152), whose point of an angle a is
    // (sin a, cos a): the meaning of the direction is mirrored there.
    bool IsCircleChart() const;
    qint32 GetZeroAngle() const;
    // The drawn angle of a value V in degrees.
    double Angle(double V) const;
};
