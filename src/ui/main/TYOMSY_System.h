// The system branch of the object-manager tree: the system configuration
// with its database connections, object types, dictionaries, fill patterns,
// symbols, layer queries, publications and single configuration entries.
// The nodes hold only a descriptor, a file name or a reference; what they
// show belongs to the program's global system objects.
#pragma once

#include "ui/main/TYOM_Elementar.h"

class TYClass_Database;
class TYClass_DictionaryRegistrationItem;

// The publications of the configuration, as the system tree needs them;
// none installed: the publications node has no children.
class IQuarvoPublicationList {
public:
    virtual ~IQuarvoPublicationList() = default;
    virtual int Count() const = 0;
    virtual TY_Quarvo* Publication(int Index) const = 0;
    // The file name of the publication.
    virtual QString FileName(const TY_Quarvo* Publication) const = 0;
    // Empties the list and reads it again from the configuration.
    virtual void ReadFromConfig() = 0;
};
void SetQuarvoPublicationList(IQuarvoPublicationList* List);
IQuarvoPublicationList* QuarvoPublicationList();

// System edit mode of the system configuration.
bool QuarvoSystemEditMode();

class TYOMSY_System : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_System, TYOM_Elementar)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 95; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // The node itself when it is of the class, else its first child of it.
    TYOM_Elementar* GetSystemClass(const TY_ClassInfo& Class);
};

// A list node of the branch: a fixed caption and image, always children.
class TYOMSY_ListNode : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_ListNode, TYOM_Elementar)
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
};

class TYOMSY_DatabaseConfigs : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_DatabaseConfigs, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 564; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_DatabaseConfig : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_DatabaseConfig, TYOM_Elementar)
    void InitRuntime() override;
    TYClass_Database* FDatabaseRef = nullptr;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 563; }
    void GetMethodList() override;
};

class TYOMSY_ObjectTypes : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_ObjectTypes, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 170; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_ObjectType : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_ObjectType, TYOM_Elementar)
    void InitRuntime() override;
    QString ObjectTypeDesc;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 171; }
    void GetMethodList() override;
};

class TYOMSY_DataTypes : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_DataTypes, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 122; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_DataType : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_DataType, TYOM_Elementar)
    void InitRuntime() override;
    QString DataTypeDesc;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 111; }
    void GetMethodList() override;
};

class TYOMSY_Dictionaries : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_Dictionaries, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 168; }
    // "Internal Error: 4A44/091109" for a name without a registration item.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_Dictionary : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_Dictionary, TYOM_Elementar)
    void InitRuntime() override;
    // A copy of the dictionary's registration item, owned by the node.
    QuarvoPtr<TYClass_DictionaryRegistrationItem> RegistrationItem;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 169; }
    // Also sets the default method to the first entry's.
    void GetMethodList() override;
};

// Fill patterns ("*.SGA", names of up to eight characters) and symbols
// ("*.SYA") of the source folder.
class TYOMSY_Signs : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_Signs, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 30; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_Sign : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_Sign, TYOM_Elementar)
    void InitRuntime() override;
    QString SgnDesc;
    QString PhysFileName;
    QString GetUserClassName() const override { return SgnDesc; }
    qint32 GetImageIndex() const override { return 172; }
    void GetMethodList() override;
};

class TYOMSY_Symbols : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_Symbols, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 32; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TYOMSY_Symbol : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_Symbol, TYOM_Elementar)
    void InitRuntime() override;
    QString SymDesc;
    QString PhysFileName;
    QString GetUserClassName() const override { return SymDesc; }
    qint32 GetImageIndex() const override { return 173; }
    void GetMethodList() override;
};

// The folders of the query-definition folder and, under the folder of its
// file, one node per executable or template system query.
class TYOMSY_SystemQueries : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_SystemQueries, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 192; }
    QString GetFolderName() const override;
    // Reloads the system queries from their files.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // The first direct child of that file (case ignored), or null.
    TYOM_Elementar* FindQueryByFileName(const QString& FileName) const;
};

class TYOMSY_SystemQuery : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_SystemQuery, TYOM_Elementar)
    void InitRuntime() override;
    QString FileName;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 90; }
    void GetMethodList() override;
};

// The layer-query files of the global layer-query list's search folders.
class TYOMSY_LayerQueries : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_LayerQueries, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 22; }
    void TreeViewUI_AddChildsOnExpand() override;
    // The list searches its folders again.
    void BeforeRefresh() override;
    void GetMethodList() override;
    // The first child of that file (case ignored), or null.
    TYOM_Elementar* GetSVQueryByFileName(const QString& FileName) const;
};

class TYOMSY_LayerQuery : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_LayerQuery, TYOM_Elementar)
    void InitRuntime() override;
    QString PhysFileName;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 22; }
    void GetMethodList() override;
    // In system edit mode, else only for a query outside the system folder.
    bool AllowEdit() const;
};

class TYOMSY_Publications : public TYOMSY_ListNode {
    QUARVO_CLASS(TYOMSY_Publications, TYOMSY_ListNode)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 492; }
    void TreeViewUI_AddChildsOnExpand() override;
    void BeforeRefresh() override;
    void GetMethodList() override;
    TYOM_Elementar* AddPublication(TY_Quarvo* Publication);
};

class TYOMSY_Publication : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_Publication, TYOM_Elementar)
    void InitRuntime() override;
    TY_Quarvo* PPublication = nullptr;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 492; }
    void GetMethodList() override;
};

// The single configuration entries: a caption, an image and one method.
class TYOMSY_XMLConfiguration : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_XMLConfiguration, TYOM_Elementar)
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 263; }
    void GetMethodList() override;
};

class TYOMSY_GrainConfiguration : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_GrainConfiguration, TYOM_Elementar)
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 323; }
    void GetMethodList() override;
};

class TYOMSY_PluginConfig : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_PluginConfig, TYOM_Elementar)
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 341; }
    void GetMethodList() override;
};

class TYOMSY_PaperSizes : public TYOM_Elementar {
    QUARVO_CLASS(TYOMSY_PaperSizes, TYOM_Elementar)
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 443; }
    void GetMethodList() override;
};
