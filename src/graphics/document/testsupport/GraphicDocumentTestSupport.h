// Elements for the tests of the graphic document and the libraries after
// it, registered under the class IDs of the standard elements the
// document's builders create (rectangle 111, line 112, symbol 145, text
// 166) and of the group (117) and the two object frames (137, 321), so
// that the document reaches them through the class registry as it will
// reach the real ones. The text element measures 100 tenths of a
// millimetre per character.
#pragma once

#include "graphics/document/element/IQuarvoGraphicTextElement.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

class TYTestDoc_Rect : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Rect, TYTest_RectElement)
};

class TYTestDoc_Line : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Line, TYTest_RectElement)
    void InitProperties() override;
};

class TYTestDoc_Symbol : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Symbol, TYTest_RectElement)
    void InitProperties() override;
};

class TYTestDoc_Text : public TYTest_RectElement, public IQuarvoGraphicTextElement {
    QUARVO_CLASS(TYTestDoc_Text, TYTest_RectElement)
    void InitProperties() override;
    void SetProperties(qint32 AXPos, qint32 AYPos, quint8 ALayer, const QString& AText, quint16 AAlign,
                       const TYClass_Font* AFont, TQuarvoDC& CalcDC) override;
    QString Text;
    quint16 Align = 0;
    QString FontName;
};

class TYTestDoc_Group : public TYTest_Group {
    QUARVO_CLASS(TYTestDoc_Group, TYTest_Group)
};

class TYTestDoc_SFrame : public TYTestDoc_Group {
    QUARVO_CLASS(TYTestDoc_SFrame, TYTestDoc_Group)
    void InitProperties() override;
};

class TYTestDoc_MFrame : public TYTestDoc_Group {
    QUARVO_CLASS(TYTestDoc_MFrame, TYTestDoc_Group)
    void InitProperties() override;
};

// RegisterGraphicElementTestClasses, then the classes above under their IDs.
void RegisterGraphicDocumentTestClasses();
