// The definition of a laboratory report: its lines, each a measurement
// parameter, a text, a page break, all parameters of a measurement
// programme or a line of captions (one per report column), and whether
// several analyses of a parameter share one line. The grid is built from it
// by the laboratory report's computation.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/IQuarvoReportTextParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"

#include <QStringList>
#include <vector>

enum TYReportLaborLine : quint8 {
    rplb_MesParam = 0,
    rplb_Text = 1,
    rplb_NewPage = 2,
    rplb_MesProg = 3,
    rplb_DynamicCaptions = 4,
};

#define TYClass_ReportLaborLineParam_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, ParameterName, SetParameterName, "ParameterName")

class TYClass_ReportLaborLineParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLineParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineParam)
    void InitProperties() override;
    // "Parameter" (6157).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
    // The parameter name before ":"; empty without ":".
    QString GetDatType() const;
    QString GetUIMesParamName() const;
};

#define TYClass_ReportLaborLineText_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_TextParams, TextParams, "TextParams")                                                \
    X(CHILD, 2, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 3, TYClass_SignOutLine, BackGround, "BackGround")

class TYClass_ReportLaborLineText : public TY_Quarvo, public IQuarvoReportTextParams {
    QUARVO_CLASS(TYClass_ReportLaborLineText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineText)
    void InitProperties() override;
    // The font checks the text for the Cyrillic character set.
    void AfterCreateOrLoad() override;
    // The text on one line (backslashes, line breaks and tabs as blanks),
    // at most 30 characters, the last three "..." when it is longer.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    TYClass_TextParams* ReportTextParams() override { return TextParams(); }
    // What the tree shows below a text: its font, fill sign and outline.
    std::vector<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_ReportLaborLineMesProg_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, DatType, SetDatType, "DatType")                                   \
    X(VALUE, 2, TY_PropertyString, String, MesProgName, SetMesProgName, "MesProgName")                       \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseSignifikant, SetUseSignifikant, "UseSignifikant")               \
    X(VALUE, 4, TY_PropertyByte, Byte, SignifikantAnzahl, SetSignifikantAnzahl, "SignifikantAnzahl")

class TYClass_ReportLaborLineMesProg : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLineMesProg, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineMesProg)
    void InitProperties() override;
    // "XYZ:Programme", "XYZ:All parameters" (6367) without programme,
    // "Measurement program" (3331) without data type.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 205; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
};

#define TYClass_ReportLaborDynamicCaptions_ITEMS(X) X(COLLECTION, TYClass_ReportLaborLineText, "")

class TYClass_ReportLaborDynamicCaptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborDynamicCaptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborDynamicCaptions)
    void InitProperties() override;
    // "Dynamic captions" (4067).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportLaborLineText* CaptionAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportLaborLineText>(Index);
    }
};

#define TYClass_ReportLaborLine_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, LineName, SetLineName, "LineName")                                \
    X(ENUM, 2, TY_PropertyByte, TYReportLaborLine, LineType, SetLineType, "LineType")                        \
    X(CHILD, 3, TYClass_ReportLaborLineParam, LineParam, "LineParam")                                        \
    X(CHILD, 4, TYClass_ReportLaborLineText, LineText, "LineText")                                           \
    X(CHILD, 5, TYClass_ReportLaborLineMesProg, LineMesProg, "LineMesProg")                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, RemoveHeaders, SetRemoveHeaders, "RemoveHeaders")                  \
    X(CHILD, 7, TYClass_ReportLaborDynamicCaptions, DynamicCaptions, "DynamicCaptions")                      \
    X(VALUE, 8, TY_PropertyByte, Boolean, RepeatDynamicCaptions, SetRepeatDynamicCaptions,                   \
      "RepeatDynamicCaptions")

// Every line holds all kinds of content; its type says which one is used.
class TYClass_ReportLaborLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLine)
    void InitProperties() override;
    // "n: " and the name; without a name the content of its type.
    QString GetCollectionItemListBoxText() const override;
    QString GetUserClassName() const override { return GetCollectionItemListBoxText(); }
    qint32 GetImageIndex() const override { return 206; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !TreeChildren().empty(); }
    // The content of its type; nothing for a page break (or a stored type
    // outside the enumeration).
    std::vector<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_ReportLaborLines_ITEMS(X) X(COLLECTION, TYClass_ReportLaborLine, "")

class TYClass_ReportLaborLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLines)
    void InitProperties() override;
    // "Row definition" (3684).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportLaborLine* LineAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportLaborLine>(Index);
    }
    // Each line text's fill: a descriptor that is not empty becomes its sign
    // library, then that library is loaded.
    void LoadSgnSymTabs(const QString& ADescriptor);
};

class TYClass_GraphicSign;
// A fill's sign library: set to ADescriptor when that is not empty, then
// loaded through the program's sign registry (which loads a library once).
void LoadReportSignLibrary(TYClass_GraphicSign& ASign, const QString& ADescriptor);

#define TYClass_ReportLabor_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_ReportLaborLines, 1, LaborLines, "LaborLines")                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, ShowMultiAnalyses, SetShowMultiAnalyses, "ShowMultiAnalyses")      \
    X(VALUE, 3, TY_PropertyWord16, Word16, MultiAnalysesCount, SetMultiAnalysesCount, "MultiAnalysesCount")

class TYClass_ReportLabor : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLabor, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLabor)
    void InitProperties() override;
    // "Laboratory control report" (3681).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    bool UseMultiAnalyses() const { return ShowMultiAnalyses() && MultiAnalysesCount() > 1; }
    // The data types of the parameter and programme lines and those of the
    // text lines' macros, each once.
    void GetUsedDatTypes(QStringList& AList) const;
    // Those of the first programme line; false without one.
    bool GetMesProgram(QString& ADatType, QString& AMesProgName) const;
    bool SetMesProgram(const QString& ADatType, const QString& AMesProgName);

private:
    TYClass_ReportLaborLineMesProg* FirstProgramme() const;
};
