// The documents of a database, project, location or measuring point in the
// object manager: the "Documents" node of an owner (TYOMDB_Documents) with
// its folder tree (TYOMDB_DocumentElement, one per folder and document), and
// the nodes of the run-time object choice of a database (TYOMDB_Objects-
// Selection...), where other parts of the program put objects, measuring
// points and documents the user is to see.
#pragma once

#include "ui/main/TYOM_Elementar.h"
#include "ui/main/YOM_DocumentArchive.h"

#include <memory>

class TYOMDB_Documents : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Documents, TYOM_Elementar)
    void DoneRuntime() override;
    qint32 GetImageIndex() const override { return 157; }
    QString GetUserClassName() const override;
    QString GetDetails() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    // The children are built with the node.
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    bool Publication_CanSHPExport() override;
    void GetMethodList() override;
    qint32 PluginNodeID() const override { return 8; }
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override
    {
        return PluginNodeDescMatches(Plugin, NodeDesc);
    }
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;
    IADCDocumentsOfObject* GetADCObjects() const override { return ADCObjects.get(); }
    bool GetADCIds(QStringList* List, bool YGFOnly) override;

    // The owner's documents and their structure.
    std::unique_ptr<IADCDocumentsOfObject> ADCObjects;
};

class TYOMDB_DocumentElement : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_DocumentElement, TYOM_Elementar)
    void InitRuntime() override;
    qint32 GetImageIndex() const override;
    QString GetUserClassName() const override;
    QString GetHint() const override;
    QString GetDetails() const override { return GetHint(); }
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    bool Publication_CanSHPExport() override;
    void GetMethodList() override;
    // 9 for a document, 8 for a folder.
    qint32 PluginNodeID() const override { return IsDocument() ? 9 : 8; }
    // For a document, also the document type the description names.
    bool PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc) override;
    void BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line) override;
    QString GetPluginObjects() override;
    bool IsDocument() const override;
    bool IsDocumentFolder() const override;
    qint32 ADC_ID() const override;
    void CloseADCData() override;
    IADCDocumentItem* GetADCObject() const override;
    bool GetADCIds(QStringList* List, bool YGFOnly) override;
    void RefreshDocuments() override;

    // True without a structure node.
    bool IsReadOnly() const;
    // The node itself when it is a folder, else its parent element when that
    // is one, else null.
    TYOMDB_DocumentElement* GetDocumentFolder();

    // Not owned: it belongs to the documents node's documents.
    IADCStructureNode* DocumentStructureNode = nullptr;
};

class TYOMDB_ObjectsSelection : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectsSelection, TYOM_Elementar)
    qint32 GetImageIndex() const override { return 238; }
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
};

class TYOMDB_ObjectsSelectionSingle : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectsSelectionSingle, TYOM_Elementar)
    qint32 GetImageIndex() const override { return 240; }
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
};

class TYOMDB_ObjectsSelectionGroup : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectsSelectionGroup, TYOM_Elementar)
    qint32 GetImageIndex() const override { return 241; }
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
};

class TYOMDB_ObjectsSelectionDocElement;

class TYOMDB_ObjectsSelectionDoc : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectsSelectionDoc, TYOM_Elementar)
    qint32 GetImageIndex() const override { return 129; }
    QString GetUserClassName() const override { return YOMName; }
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    void ExpandingEvent(bool& AllowExpansion) override { AllowExpansion = true; }
    // The first child element of that document; null when none.
    TYOMDB_ObjectsSelectionDocElement* HasADCID(qint32 AADC_ID) const;

    QString YOMName;
};

class TYOMDB_ObjectsSelectionDocElement : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_ObjectsSelectionDocElement, TYOM_Elementar)
    void DoneRuntime() override;
    qint32 GetImageIndex() const override;
    QString GetUserClassName() const override;
    QString GetHint() const override;
    QString GetDetails() const override { return GetHint(); }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
    bool IsDocument() const override { return ADCObject != nullptr; }
    qint32 ADC_ID() const override { return ADCObject ? ADCObject->ADC_ID() : 0; }
    void CloseADCData() override;
    IADCDocumentItem* GetADCObject() const override { return ADCObject.get(); }

    std::unique_ptr<IADCDocumentItem> ADCObject;
};
