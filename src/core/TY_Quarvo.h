// TY_Quarvo, the base class of every persistent object: numbered, typed
// property values and owned child objects in one ordered item list, a parent
// link, and the layout declaration (InitProperties) from which storing,
// loading, copying, comparing and exporting are derived.
#pragma once

#include "core/TY_ClassInfo.h"
#include "core/TY_Object.h"
#include "core/TY_Property.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"

#include <QString>
#include <functional>
#include <vector>

class TY_QuarvoLoaded;
class TY_QuarvoCompare;
class TYE_CustomTreeViewHandler;
class TYE_CustomListViewHandler;

enum TMatchTrigger : quint8 { match_byName, match_byGUID };

class TY_Quarvo : public TY_Object {
public:
    static TY_ClassInfo QClass;
    virtual const TY_ClassInfo& ClassType() const { return QClass; }
    static TY_Quarvo* QNewInstance();
    QString ClassName() const { return ClassType().ClassName(); }

    // ---- Creation kinds ------------------------------------------------------
    // Create: InitProperties, InitRuntime, AfterCreateOrLoad.
    static QuarvoPtr<TY_Quarvo> Create(const TY_ClassInfo& Class);
    // CreateRoot (and its role names CreateLocal, CreateGlobal, CreateRuntime):
    // Create, then InitHelp.
    static QuarvoPtr<TY_Quarvo> CreateRoot(const TY_ClassInfo& Class);
    static QuarvoPtr<TY_Quarvo> CreateLocal(const TY_ClassInfo& Class) { return CreateRoot(Class); }
    static QuarvoPtr<TY_Quarvo> CreateGlobal(const TY_ClassInfo& Class) { return CreateRoot(Class); }
    static QuarvoPtr<TY_Quarvo> CreateRuntime(const TY_ClassInfo& Class) { return CreateRoot(Class); }
    // CreateRoot, then the parent link; the object is not in AParent's items.
    static QuarvoPtr<TY_Quarvo> CreateRuntime(const TY_ClassInfo& Class, TY_Quarvo* AParent);
    // Field set-up and the parent link only: the children of a deep copy and
    // of the comparison.
    static QuarvoPtr<TY_Quarvo> CreateBare(const TY_ClassInfo& Class, TY_Quarvo* AParent);
    // A child met in loaded data: InitProperties, InitRuntime, AfterTGLoad,
    // AfterCreateOrLoad, InitHelp with the node as loaded data.
    static QuarvoPtr<TY_Quarvo> CreateLoaded(const TY_ClassInfo& Class, const TY_QuarvoLoaded* ALoaded,
                                             TY_Quarvo* AParent);

    template <class T>
    static QuarvoPtr<T> Create()
    {
        return Downcast<T>(Create(T::QClass));
    }
    template <class T>
    static QuarvoPtr<T> CreateRoot()
    {
        return Downcast<T>(CreateRoot(T::QClass));
    }
    template <class T>
    static QuarvoPtr<T> CreateLocal()
    {
        return Downcast<T>(CreateRoot(T::QClass));
    }
    template <class T>
    static QuarvoPtr<T> CreateGlobal()
    {
        return Downcast<T>(CreateRoot(T::QClass));
    }
    template <class T>
    static QuarvoPtr<T> CreateRuntime(TY_Quarvo* AParent = nullptr)
    {
        return Downcast<T>(AParent ? CreateRuntime(T::QClass, AParent) : CreateRoot(T::QClass));
    }

    // Reload of this object from loaded data (FreeAll, InitProperties,
    // AfterTGLoad, AfterCreateOrLoad, InitHelp); runtime fields survive.
    void ReloadFrom(const TY_QuarvoLoaded* ALoaded);
    // Every property back to its declared default.
    void ResetProperties();

    // ---- Item list ------------------------------------------------------------
    int Count() const { return int(FItems.size()); }
    // Raises EArgumentOutOfRange outside 0..Count-1.
    TY_Object* At(int Index) const;
    // The item as a child object, or null when it is a property value.
    TY_Quarvo* AtQuarvo(int Index) const;
    TY_Object* Insert(QuarvoPtr<TY_Object> Item);
    template <class T>
    T* Insert(QuarvoPtr<T> Item)
    {
        return static_cast<T*>(Insert(QuarvoPtr<TY_Object>(Item.release())));
    }
    // Index 0..Count; else EArgumentOutOfRange.
    TY_Object* AtInsert(int Index, QuarvoPtr<TY_Object> Item);
    // Remove without freeing: the caller owns the item; its parent link stays.
    QuarvoPtr<TY_Object> AtDelete(int Index);
    QuarvoPtr<TY_Object> Delete(TY_Object* Item);
    // Removes every item without freeing: for lists that only borrow them.
    void DeleteAll();
    void AtFree(int Index);
    void FreeI(TY_Object* Item);
    void FreeAll();
    void Clear() { FreeAll(); }
    int IndexOf(const TY_Object* Item) const;
    void Exchange(int Index1, int Index2);
    void MoveItem(int CurIndex, int NewIndex);
    const std::vector<TY_Object*>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // First item with that ident, or null. Allocation-free linear scan: the
    // most called operation of the system.
    TY_Object* GetObject(quint8 Ident) const
    {
        for (TY_Object* item : FItems)
            if (item->Ident == Ident) return item;
        return nullptr;
    }
    TY_Property* GetProperty(quint8 Ident) const
    {
        TY_Object* item = GetObject(Ident);
        return item && item->IsProperty() ? static_cast<TY_Property*>(item) : nullptr;
    }
    TY_Quarvo* GetChild(quint8 Ident) const
    {
        TY_Object* item = GetObject(Ident);
        return item && item->IsQuarvo() ? static_cast<TY_Quarvo*>(item) : nullptr;
    }
    void FreeObject(quint8 Ident);
    void FreeObject(TY_Object* Object) { FreeI(Object); }
    QuarvoPtr<TY_Object> DeleteChildObject(quint8 Ident);
    QuarvoPtr<TY_Object> DeleteChildObject(TY_Object* Object) { return Delete(Object); }
    TY_Object* ReInsertObject(QuarvoPtr<TY_Object> Object) { return Insert(std::move(Object)); }
    // Frees the item with that ident, then appends NewObject under that ident
    // with this object as parent and calls its InitHelp. NewObject may be the
    // item already held: it is then kept, not freed.
    TY_Quarvo* SetObject(quint8 Ident, QuarvoPtr<TY_Quarvo> NewObject);
    TY_Quarvo* ResetQuarvoClass(const TY_ClassInfo& Class, quint8 Ident);
    // The parent frees this object; without a parent nothing happens.
    void FreeMySelf();
    // Appends every item to Destination (child objects get it as parent) and
    // empties this list without freeing.
    void MoveStructureTo(TY_Quarvo* Destination);

    // A list that only borrows its items (a collector, a search list) never
    // frees them: FreeAll and destruction only empty it.
    bool BorrowsItems() const { return FBorrowsItems; }
    void SetBorrowsItems(bool value) { FBorrowsItems = value; }

    // ---- Typed accessors ------------------------------------------------------
    // An ident without an item reads as the unsigned byte 0 ("0", false, 0);
    // setters do nothing for it. A text that is no number raises
    // EVariantConvertError in the numeric getters.
    QString GetPVString(quint8 Ident) const;
    void SetPVString(quint8 Ident, const QString& Value);
    QString GetPVPathString(quint8 Ident) const;
    void SetPVPathString(quint8 Ident, const QString& Value);
    quint8 GetPVByte(quint8 Ident) const;
    void SetPVByte(quint8 Ident, quint8 Value);
    bool GetPVBoolean(quint8 Ident) const;
    void SetPVBoolean(quint8 Ident, bool Value);
    quint16 GetPVWord16(quint8 Ident) const;
    void SetPVWord16(quint8 Ident, quint16 Value);
    quint32 GetPVWord32(quint8 Ident) const;
    void SetPVWord32(quint8 Ident, quint32 Value);
    quint64 GetPVUInt64(quint8 Ident) const;
    void SetPVUInt64(quint8 Ident, quint64 Value);
    qint16 GetPVInt16(quint8 Ident) const;
    void SetPVInt16(quint8 Ident, qint16 Value);
    qint32 GetPVInt32(quint8 Ident) const;
    void SetPVInt32(quint8 Ident, qint32 Value);
    qint64 GetPVInt64(quint8 Ident) const;
    void SetPVInt64(quint8 Ident, qint64 Value);
    double GetPVReal(quint8 Ident) const;
    void SetPVReal(quint8 Ident, double Value);
    double GetPVTDateTime(quint8 Ident) const;
    void SetPVTDateTime(quint8 Ident, double Value);
    double GetPVTTime(quint8 Ident) const;
    void SetPVTTime(quint8 Ident, double Value);
    TY_Variant GetPropertyValueEnum(quint8 Ident) const;
    void SetPropertyValueEnum(quint8 Ident, const TY_Variant& Value) { SetPropertyValue(Ident, Value); }
    // Null for an ident without an item (the only getter that gives Null).
    TY_Variant GetPropertyValueVariant(quint8 Ident) const;
    // A Boolean becomes the byte 1 or 0 first; then the property converts.
    void SetPropertyValue(quint8 Ident, const TY_Variant& Value);
    bool GetItemOption(quint8 APropId, int AOption) const;
    void SetItemOption(quint8 APropId, int AOption, bool Value);
    // "<user class name> [<value>]".
    QString UserClassNameWithDesc(quint8 ADescIdent) const;
    static QString GetTextOrResource(const QString& Text, quint32 ResID);
    // Decodes the 8-bit text kept from an 8-bit stream again as code page 1251.
    void PropertyValue2Cyrillic(quint8 Ident);
    TQuarvoStream* GetStreamProperty(quint8 Ident) const;
    void SetStreamProperty(quint8 Ident, std::unique_ptr<TQuarvoStream> Stream);
    TQuarvoStream* PrepareStreamProperty(quint8 Ident);

    // ---- Layout declaration (only inside InitProperties) -------------------------
    // True when the value was created with its zero value, false when a loaded
    // value of exactly that class was adopted.
    bool InitProperty(TPropTag PropertyClass, quint8 Ident);
    template <class P>
    bool InitProperty(quint8 Ident)
    {
        return InitProperty(P::PropTag, Ident);
    }
    // True when a new child was created, false when a loaded child was adopted
    // (as the declared class, whatever class ID was stored).
    bool InitQuarvoClass(const TY_ClassInfo& Class, quint8 Ident, qint32 ASortID = -1);
    template <class T>
    bool InitQuarvoClass(quint8 Ident, qint32 ASortID = -1)
    {
        return InitQuarvoClass(T::QClass, Ident, ASortID);
    }
    TY_Quarvo* InitVariantQuarvoClass(quint8 Ident);
    void LoadClassCollection(const TY_ClassInfo& Class);
    void InitPropertyCollection(TPropTag PropertyClass);
    bool LoaderHasClass(quint8 Ident) const;
    // The loaded data while the object is being filled from it, else null.
    const TY_QuarvoLoaded* LoadedQuarvo() const { return FLoadedQuarvo; }

    // ---- Copy ---------------------------------------------------------------------
    void AssignClass(const TY_Quarvo* Source);
    void AssignProperties(const TY_Quarvo* Source);
    QuarvoPtr<TY_Quarvo> CreateCopy() const;
    QuarvoPtr<TY_Quarvo> CreateRootClassCopy() const;
    QuarvoPtr<TY_Quarvo> CreateRuntimeClass(const TY_ClassInfo& Class);
    void CheckAssignRuntimeClass(const TY_Quarvo* SourceClass, QuarvoPtr<TY_Quarvo>& DestinationClass);

    // ---- Class and parent lookups ---------------------------------------------------
    bool IsClassType(quint16 ID) const;
    bool IsClassType(const TY_ClassInfo& Class) const { return ClassType().InheritsFrom(Class); }
    TY_Quarvo* GetParentClass(const TY_ClassInfo& Class) const;
    TY_Quarvo* GetParentClass(quint16 ID) const;
    bool GetParentClass(quint16 ID, TY_Quarvo*& AParentClass) const;
    bool HasParent() const { return ParentQuarvo != nullptr; }
    bool HasAsParent(const TY_ClassInfo& Class) const { return GetParentClass(Class) != nullptr; }
    bool HasAsParent(quint16 ID) const { return GetParentClass(ID) != nullptr; }
    bool HasAsDirectParent(quint16 ID) const;
    bool HasClassAsParent(const TY_Quarvo* AParent) const;
    TY_Quarvo* GetParentClassSelf(const TY_ClassInfo& Class);
    TY_Quarvo* FindClass(const TY_ClassInfo& Class);
    TY_Quarvo* FindClass(quint16 ID);
    TY_Quarvo* FindChildClass(const TY_ClassInfo& Class) const;
    TY_Quarvo* FindChildClass(quint16 ID) const;
    int CountChildClasses(const TY_ClassInfo& Class) const;
    TY_Quarvo* FindChildClassByStringMatch(const TY_ClassInfo& Class, const QString& AMatch, bool Recurse,
                                           TMatchTrigger AMatchTrigger) const;
    TY_Quarvo* FindChildClassByUserClassName(const TY_ClassInfo& Class, const QString& AName,
                                             bool Recurse) const
    {
        return FindChildClassByStringMatch(Class, AName, Recurse, match_byName);
    }
    TY_Quarvo* FindChildClassByGUIDProperty(const TY_ClassInfo& Class, const QString& AGUID,
                                            bool Recurse) const
    {
        return FindChildClassByStringMatch(Class, AGUID, Recurse, match_byGUID);
    }
    TY_Quarvo* FindParentClassChild(const TY_ClassInfo& Class) const;
    TY_Quarvo* FindParentClassChild(quint16 ID) const;
    void ProcessClass(const TY_ClassInfo& Class, const std::function<void(TY_Quarvo*)>& ClassProc);
    // The first ancestor (or, for NeedSupports, this object) that implements
    // the interface I. Interfaces declare a static IID text.
    template <class I>
    I* ParentSupports() const
    {
        for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
            if (auto* intf = dynamic_cast<I*>(p)) return intf;
        return nullptr;
    }
    template <class I>
    I* NeedSupports()
    {
        if (auto* intf = dynamic_cast<I*>(this)) return intf;
        RaiseInterfaceError(I::IID);
    }
    TResourceLanguage GetResourceLanguage() const;
    TResourceLanguage ResourceLanguage() const { return GetResourceLanguage(); }
    // The class ID of the object's class; raises 3208 when not registered.
    quint16 GetQuarvoClassRegGUID() const;
    quint16 QuarvoClassRegGUID() const { return GetQuarvoClassRegGUID(); }

    // ---- Virtual operations of the base class ------------------------------------------
    void TYStore(TSWriter& Writer) override;
    void TYLoad(TSReader& Reader) override;
    virtual void InitProperties() {}
    virtual void InitRuntime() {}
    virtual void DoneRuntime() {}
    virtual void AfterCreateOrLoad() {}
    virtual void AssignRuntime(const TY_Quarvo* Source) { Q_UNUSED(Source); }
    virtual void InitHelp() {}
    virtual void BeforeTGStore() {}
    virtual void AfterTGStore() {}
    virtual void AfterTGLoad() {}
    virtual QString GetClassFileName() const { return QString(); }
    virtual void SetClassFileName(const QString& Value) { Q_UNUSED(Value); }
    virtual QString GetUserClassName() const { return QString(); }
    virtual void SetUserClassName(const QString& AName) { Q_UNUSED(AName); }
    virtual QString GetGUIDPropertyText() const { return QString(); }
    virtual QString GetDetails() const { return QString(); }
    virtual QString GetClipboardName() const { return GetUserClassName(); }
    virtual qint32 GetImageIndex() const { return -1; }
    virtual qint32 GetLanguageID() const;
    virtual QString GetUniqueCollectionItemName() const { return QString(); }
    virtual void SetUniqueCollectionItemName(const QString& AName) { Q_UNUSED(AName); }
    virtual QString GetFrameMainCaption() const { return GetUserClassName(); }
    virtual QString GetFrameMainHint() const { return QString(); }
    virtual QString GetCollectionItemListBoxText() const { return GetUserClassName(); }
    virtual bool GetTreeViewUI_NodeHasChildren() const { return false; }
    virtual QString Compare_GetDescriptor() const { return QString(); }
    virtual bool GetCompareFlag() const { return false; }
    virtual quint16 GetClassChangeMsg() const { return 0; }
    virtual QString GetRTFText() const { return QString(); }
    virtual void SetRTFText(const QString& Value) { Q_UNUSED(Value); }
    virtual bool GetDisplayCompareFrame() const { return false; }
    virtual bool ImportQuarvoClass() { return false; }
    virtual bool ExportQuarvoClass() { return false; }
    virtual void BeforeExportQuarvoClass() {}
    virtual void AfterExportQuarvoClass() {}
    virtual QString GetDocumentType() const { return QString(); }
    virtual TY_Variant GetSortValue() const { return TY_Variant::Int32(SortID); }
    virtual TY_Quarvo* NamedCollectionItems() const { return GetChild(2); }
    virtual qint32 GetChildClassLanguageID(const TY_Quarvo* AClass) const
    {
        Q_UNUSED(AClass);
        return GetLanguageID();
    }
    virtual qint32 GetHelpClassID(int ReferenzType) const
    {
        Q_UNUSED(ReferenzType);
        return FHelpClassID;
    }
    virtual QString ClassBaseEditTitle() const { return QString(); }
    virtual bool CheckClassWarning(QString& ACaption, QString& AMessage)
    {
        Q_UNUSED(ACaption);
        Q_UNUSED(AMessage);
        return true;
    }
    virtual TY_Quarvo* GetFrameInfoHandler() { return this; }
    virtual void GUID_GenerateNew() {}

    // ==== Object stream: saving and loading the binary form ====================
    // (TY_ObjectStream.h has the interfaces, the identifier table and the reader.)

    // The file header of the class: true, with the old stream class ID and the
    // identifier, when the class implements IQuarvoStream and its GetStmIdf
    // gives a non-empty identifier.
    bool GetStreamHeader(qint16& OldStreamClassID, TSTMIdf& Idf) const;
    // The header (when the class has one) and the object record, written at
    // the stream's position.
    virtual void SaveQuarvoClassToStream(TQuarvoStream& S);
    // Writes a temporary file beside AFileName and renames it over the old
    // file, so that a failure leaves the old file whole; raises 1709.
    void SaveQuarvoClassToFile(const QString& AFileName);
    // Replaces the object's contents from the stream's position on: consumes
    // the header when the class has one (without checking it), reads the tree
    // and reloads the object from it through the layout. Malformed data raises
    // 1631; a stream that ends inside a record raises EReadError.
    virtual void LoadQuarvoClassFromStream(TQuarvoStream& S);
    // Loads a whole file; with CheckHeader the header is checked first. The
    // error lines are those of the stored format (3692, 1633/1627 with 1629,
    // 1631, each time followed by 1686 with the file name).
    virtual void LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader);
    // The text's characters as system ANSI bytes form the stream; false (and
    // nothing loaded) for an empty text.
    bool LoadQuarvoClassFromString(const QString& AString);
    // The stream as a generic copy: the object becomes a deep copy of the
    // stored tree (TY_QuarvoLoaded children, every stored value), no layout
    // applied. With StreamClassID other than 0 the header's old class ID must
    // be it and its version at least MinVHi.MinVLo (as a pair), else 1631.
    void LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, qint16 StreamClassID, quint8 MinVLo, quint8 MinVHi);
    void LoadAbstractQuarvoClassFromFile(const QString& FileName, qint16 StreamClassID, quint8 MinVLo,
                                         quint8 MinVHi);
    // The stream reader fills the item lists of the nodes it builds.
    friend QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& Reader);

    // (end of object stream section)

    // ==== Collection operations ===================================================

    // (end of collection operations section)

    // ==== Tree-view and list-view bridges ==========================================

    // (end of tree and list view section)

    // ==== Object comparison ========================================================

    // (end of comparison section)

    // ==== Validity information and spelling marks ==================================

    // (end of validity section)

    // ==== Class XML and JSON forms ================================================
    // (TY_Quarvo_ClassXML.cpp, TY_Quarvo_JSON.cpp; the XML wrapper is
    // QuarvoXml.h, the JSON attributes and export tables TQuarvoAttribute.h.)

    enum TTY_ClassXMLOption : quint8 { tyxmlco_AddObjectPathInfo };
    // A set of TTY_ClassXMLOption (bit i stands for the option of ordinal i).
    // Handed down to every element; it changes nothing in the form written.
    using TTY_ClassXMLOptions = quint32;

    // The class XML form: the object and its children, property by property.
    void SaveToClassXMLStream(TQuarvoStream& S, TTY_ClassXMLOptions ClassXMLOptions = 0);
    // Replaces the file only once it is written completely.
    void SaveToClassXMLFile(const QString& FileName, TTY_ClassXMLOptions ClassXMLOptions = 0);
    QString SaveToClassXMLString(TTY_ClassXMLOptions ClassXMLOptions = 0);
    // Parse, find the object's element (EQuarvoError 1631 when there is
    // none) and reload the object from it. A document that does not parse
    // raises EXmlError and leaves the object as it was. The stream is read
    // from its position to its end.
    virtual void LoadFromClassXMLStream(TQuarvoStream& S);
    void LoadFromClassXMLFile(const QString& FileName);
    void LoadFromClassXMLString(const QString& AXML);
    // The bytes of a class XML document.
    void LoadFromClassXMLVariant(const QByteArray& V);
    // Writes the class XML to the temporary folder as class name + ASuffix + ".XML".
    void DebugXML(const QString& ASuffix);
    // A class with an XML form of its own writes it below ParentNode and
    // gives back the element it made; nothing in the base.
    virtual void TYStoreXML(class TQuarvoXmlNode& ParentNode, class TQuarvoXmlNode& Node);
    void TYStoreXMLCollection(class TQuarvoXmlNode& ParentNode);
    // A new document holding the object's own XML form (TYStoreXML), encoding
    // "UTF-8" for the file and the stream; the text form names no encoding.
    void SaveToXMLFile(const QString& FileName);
    void SaveToXMLStream(TQuarvoStream& AStream);
    QString SaveToXMLString();
    // The text form whose declaration names AEncodingName.
    QString SaveToXMLString(const QString& AEncodingName);

    // The class JSON form: members named by the classes' JSON attributes.
    QString SaveToClassJSONString();
    // UTF-8 with a byte-order mark; replaces the file only once written.
    void SaveToClassJSONFile(const QString& FileName);
    // A text that does not parse or holds no object loads nothing and raises
    // nothing; a value that does not convert raises and leaves the object as
    // it was.
    void LoadFromClassJSONString(const QString& AClassJSON);
    // UTF-8, or the encoding of the file's byte-order mark.
    void LoadFromClassJSONFile(const QString& FileName);
    // The JSON export form: the public properties named by
    // GetJSONExportPropertyNames, for readers outside the program.
    QString SaveToJSONExportString();
    // The names of the public properties to export; none in the base.
    virtual void GetJSONExportPropertyNames(QStringList& AList) const { AList.clear(); }
    virtual void AssignPropertiesFromJSON(const class TQuarvoJSONValue& AJSONSource) { Q_UNUSED(AJSONSource); }
    virtual bool AddCollectionClassItemFromJSON(const QString& AJSONString, TQuarvoStream* AStream)
    {
        Q_UNUSED(AJSONString);
        Q_UNUSED(AStream);
        return false;
    }

    // (end of text forms section)

    // ==== Registry and clipboard forms ============================================

    // (end of registry and clipboard section)

    // Read-only views of the fields above.
    QString ClassFileName() const { return GetClassFileName(); }
    QString UserClassName() const { return GetUserClassName(); }
    QString Details() const { return GetDetails(); }
    qint32 ClassImageIndex() const { return GetImageIndex(); }
    qint32 GetClassImageIndex() const { return GetImageIndex(); }
    qint32 LanguageID() const { return GetLanguageID(); }
    qint32 HelpClassID() const { return FHelpClassID; }
    void SetHelpClassID(qint32 id) { FHelpClassID = id; }

    // ---- Fields ----------------------------------------------------------------------------
    // Position of a child in a collection (1..n); 0 marks one the views do not show.
    qint32 SortID = 0;
    // State image of the tree node; -1 for none.
    qint32 StateIndex = -1;
    // Non-owning: the object whose item list holds this one.
    TY_Quarvo* ParentQuarvo = nullptr;

protected:
    TY_Quarvo() : TY_Object(ptObject) {}
    ~TY_Quarvo() override;
    void BeforeDestruction() noexcept override;
    [[noreturn]] static void RaiseInterfaceError(const char* iid);

    // Construction with the field set-up, the first step of every creation kind.
    static QuarvoPtr<TY_Quarvo> NewOf(const TY_ClassInfo& Class);

    template <class T>
    static QuarvoPtr<T> Downcast(QuarvoPtr<TY_Quarvo> p)
    {
        return QuarvoPtr<T>(static_cast<T*>(p.release()));
    }

    std::vector<TY_Object*> FItems;
    const TY_QuarvoLoaded* FLoadedQuarvo = nullptr;
    qint32 FHelpClassID = -1;
    TYE_CustomTreeViewHandler* FTreeViewHandler = nullptr;
    void* FTreeNodeUI = nullptr;
    TYE_CustomListViewHandler* FListViewHandler = nullptr;
    void* FListItemUI = nullptr;
    TY_QuarvoCompare* FQuarvoCompare = nullptr;  // owned
    bool FBorrowsItems = false;

private:
    friend class TY_QuarvoLoaded;
    void RunLoadedHooks(const TY_QuarvoLoaded* ALoaded, bool withInitRuntime);
    void CopyItemsFrom(const TY_Quarvo& Source);
    static void FreeCompareInfo(TY_QuarvoCompare* info) noexcept;
};

// The generic node that the readers build from stored data before it is
// adopted: stored property values and further loaded nodes, plus the class ID
// that was stored for it. It has no layout.
class TY_QuarvoLoaded : public TY_Quarvo {
    QUARVO_CLASS(TY_QuarvoLoaded, TY_Quarvo)
    quint16 LoadedQuarvoClassID = 0;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The first property or object node with that ident.
    TY_Object* FindLoadedItem(quint8 Ident) const { return GetObject(Ident); }
};

// Marker classes under which hint frames are registered.
class TYHint_Eigenschaften : public TY_Quarvo {
    QUARVO_CLASS(TYHint_Eigenschaften, TY_Quarvo)
};
class TYHint_ElementInfo : public TY_Quarvo {
    QUARVO_CLASS(TYHint_ElementInfo, TY_Quarvo)
};
class TYHint_Protokoll : public TY_Quarvo {
    QUARVO_CLASS(TYHint_Protokoll, TY_Quarvo)
};
class TYHint_DblClickSelect : public TY_Quarvo {
    QUARVO_CLASS(TYHint_DblClickSelect, TY_Quarvo)
};
