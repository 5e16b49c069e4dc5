// The variable text: a text element whose text is a template with macros,
// filled when the element is calculated or drawn from the object it is
// bound to (an object of the layout's frame or of the object manager), the
// first record of a query of that object, the measurements of the frame
// and the page and print state. Its condition links give it a portal link
// and the colour of its text. Titles, headers and labels of layouts are
// variable texts.
#pragma once

#include "graphics/document/element/TYClass_GraphicObjectLink.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"

class TYClass_MesdataInvidList;
class TYClass_QuarvoObject;
class TYClass_Table;

// The measurement macros of a text belong to the charts: they install this
// service. Without it the measurement macros stay as written.
class IQuarvoGrfTextService {
public:
    virtual ~IQuarvoGrfTextService() = default;
    // The text with the measurement macros filled for the object (against
    // ResultTable when given); what a macro needs is loaded into MesdataList.
    // What could not be done (a text that is no RTF) goes to Problems.
    virtual QString MakeGrfText(const QString& Text, TYClass_QuarvoObject* Object, qint32 Language,
                                bool AsRTF, const QString& INVID, const QString& DatabaseName,
                                const TYClass_Table* ResultTable, TYClass_MesdataInvidList& MesdataList,
                                QStringList& Problems) const = 0;
};
const IQuarvoGrfTextService* QuarvoGrfTextService();
void SetQuarvoGrfTextService(const IQuarvoGrfTextService* Service);

#define TYClass_DrawVarText_ITEMS(X)                                                                         \
    X(CHILD_AT, 3, TYClass_GraphicObjectLink, 0, GraphicObjectLink, "GraphicObjectLink")                     \
    X(CHILD_AT, 4, TYClass_YLConditionLinks, 0, ConditionLinks, "ConditionLinks")

class TYClass_DrawVarText : public TYClass_DrawText {
    QUARVO_CLASS(TYClass_DrawVarText, TYClass_DrawText)
    QUARVO_ITEMS(TYClass_DrawVarText)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    // Pasting properties takes text, render options, object link and links.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    void TreeViewUI_CreateChildNodes() override;
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    QString TabList_GetInfoHint(quint8 PropID) override;
    // The macros the current object offers: for the text parameters its
    // general-data tables, its page and print variables and the fields of
    // the element's query; for the links the query's fields (and, for a
    // condition link, the cell parameters). Nothing without an object.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_DrawText::GetMinElWide;
    void SetParams() override {}
    TYClass_GraphicObjectLink* GetGraphicObjectLink() const override { return GraphicObjectLink(); }
    TYClass_YLConditionLinks* GetConditionLinks() const override { return ConditionLinks(); }

    // ---- Quick view and portal ----
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    // References only for the text selection (the print-page start number
    // names no element).
    void QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes, TY_Quarvo* References) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Param) override;
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    // A frame query renamed from OldName to NewName; the query name in List.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;

    // ---- The output text ----
    void GetOutPutText(bool ForDrawToDevice) override;
    // The links' colour while a link is computed, else the font's.
    TWinColor GetConditionFontColor() override;
    // The start number of the print-page macro: read (GetIt; 1 when none)
    // or written into the template.
    void GetSetPrnActPage(qint32& APrnActPage, bool GetIt);
    // The markers of the output text converted: a backslash is a line
    // break, characters 16 and 17 a backslash.
    void FinalFormatOutPutText();
    // Whether a drawing must compute the text again: it holds a variable
    // of the object type that changes per page, print or clock.
    bool NeedsRecompute(const TYClass_LoadedQuarvoObject* Object) const;

    // ---- Run time ----
    // The computed portal link of the current text (owned), or null.
    TYClass_YLLinkParams* YLLinkParams() const { return FYLLinkParams.get(); }
    TWinColor ConditionFontColor = 0;

private:
    TYClass_TextParams* TextParams() const { return TextO()->TextParams(); }
    // Empty check: "?" on the screen only when the text holds nothing.
    bool CheckEmpty(const QString& Text);
    // The bound object of the frame, else the object manager's.
    TYClass_LoadedQuarvoObject* CurrentObject() const;
    // The field names of the element's query result for the frame object.
    void AddQueryParameters(TYClass_QuarvoTree& Tree);
    void CalculateLink();
    QuarvoPtr<TYClass_YLLinkParams> FYLLinkParams;
};
