// The presentation options of a bar-code picture: the symbology, whether
// the text shows under the bars, the turn (stored in tenths of a degree)
// and the colour of the modules.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/Ext_bmp.h"

#define TYClass_PictureBarCodeOptions_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TBarCodeSymbology, BarCodeSymbology, SetBarCodeSymbology,                    \
      "BarCodeSymbology")                                                                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, ShowText, SetShowText, "ShowText")                                 \
    X(VALUE, 3, TY_PropertyInt16, Int16, RotationAngle, SetRotationAngle, "RotationAngle")                   \
    X(VALUE, 4, TY_PropertyInt32, Int32, Color, SetColor, "Color")

class TYClass_PictureBarCodeOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PictureBarCodeOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PictureBarCodeOptions)
    void InitProperties() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 531; }
    quint16 GetClassChangeMsg() const override { return 201; }
    qint32 GetHelpClassID(int ReferenzType) const override;

    // The stored turn as the bar code's: from 2700 on raMinus90, from 1800
    // ra180, from 900 raPlus90, below ra0; written as 900, 2700, 1800 or 0.
    TcxRotationAngle CXRotationAngle() const;
    void SetCXRotationAngle(TcxRotationAngle Angle);
};
