// Elements for the tests of the graphic document and the libraries after
// it, registered under the class IDs of the standard elements the
// document's builders create (rectangle 111, line 112, symbol 145, text
// 166) and of the two object frames (137, 321), so that the document
// reaches them through the class registry as it will reach the real ones;
// the group is the document's own (117). The text element measures 100
// tenths of a millimetre per character. A depth element stands for the
// logs, wells, samples and data sequences of a frame: its type, depth
// range and base point are the test's.
#pragma once

#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/element/IQuarvoGraphicTextElement.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

class TYTestDoc_Rect : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Rect, TYTest_RectElement)
};

class TYTestDoc_Line : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Line, TYTest_RectElement)
    void InitProperties() override;
};

// Its symbol lives for the run only: the builders copy theirs into it.
class TYTestDoc_Symbol : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_Symbol, TYTest_RectElement)
    void InitProperties() override;
    TYClass_GraphicSymbol* GetSymbol() const override { return Symbol.get(); }
    QuarvoPtr<TYClass_GraphicSymbol> Symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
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

// A depth-scaled element (type YLOT_DrawLog unless set otherwise).
class TYTestDoc_DepthElement : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_DepthElement, TYTest_RectElement)
    void InitProperties() override;
    double GetMinTiefe() const override { return MinDepth; }
    double GetMaxTiefe() const override { return MaxDepth; }
    bool HasPict() const override { return Pictures; }
    double GetPageBeg(qint32 OnPage) const override { return MinDepth + (OnPage - 1) * PageDepth; }
    double GetPageEnd(qint32 OnPage) const override { return MinDepth + OnPage * PageDepth; }
    void GetMinXY(qint32& MinX, qint32& MinY) const override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars) override;
    void ClearElementPictures() override { ++PictureClears; }
    // Reports UsedSource as the data source it uses.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;
    QString UsedSource;
    void CreateElementPictures() override { ++PictureCreations; }
    double MinDepth = 0;
    double MaxDepth = 10;
    double PageDepth = 10;
    bool Pictures = true;
    qint32 MinX = -1;
    qint32 MinY = -1;
    int PictureClears = 0;
    int PictureCreations = 0;
    // Raised by CalcDraw when set.
    bool FailCalculation = false;
};

// A group whose tests add children directly.
class TYTestDoc_Group : public TYClass_GraphicGroup {
    QUARVO_CLASS(TYTestDoc_Group, TYClass_GraphicGroup)
    template <class T>
    T* AddChild()
    {
        return GroupObjects()->template AddClassToCollection<T>();
    }
};

// The frames: a group with scale parameters, stored frame queries (ident
// 3) and the frame's type.
class TYTestDoc_SFrame : public TYTestDoc_Group {
    QUARVO_CLASS(TYTestDoc_SFrame, TYTestDoc_Group)
    void InitProperties() override;
    void InitRuntime() override;
    TYClass_ScaleParams* INFO_GetScaleParams() const override { return Scale.get(); }
    TYClass_YQSingleQueries* DATA_FrameQueries() const override;
    // With HasElevation: Elevation, and the frame's top as the paper start.
    bool DATA_GetElevationInfo(double& AElevation, qint32& PaperStartY) const override;
    QuarvoPtr<TYClass_ScaleParams> Scale;
    bool HasElevation = false;
    double Elevation = 0;
};

// An element whose save raises when asked to (BeforeTGStore).
class TYTestDoc_FailingSave : public TYTest_RectElement {
    QUARVO_CLASS(TYTestDoc_FailingSave, TYTest_RectElement)
    void BeforeTGStore() override;
    bool Fail = false;
};

class TYTestDoc_MFrame : public TYTestDoc_SFrame {
    QUARVO_CLASS(TYTestDoc_MFrame, TYTestDoc_SFrame)
    void InitProperties() override;
};

// RegisterGraphicElementTestClasses, then the classes above under their IDs.
void RegisterGraphicDocumentTestClasses();
