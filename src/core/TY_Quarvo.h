// TY_Quarvo, the base class of every persistent object: numbered, typed
// property values and owned child objects in one ordered item list, a parent
// link, and the layout declaration (InitProperties) from which storing,
// loading, copying, comparing and exporting are derived.
#pragma once

#include "core/TY_ClassInfo.h"
#include "core/TY_Object.h"
#include "core/TY_Property.h"
#include "core/TY_QuarvoItems.h"
#include "core/TY_QuarvoTypes.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"

#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QRect;
class TY_QuarvoLoaded;
class TY_QuarvoCompare;
class TYE_CustomTreeViewHandler;
class TYE_CustomListViewHandler;
class TYClass_QuarvoTree;
class IQuarvoGraphicElementar;
class QPainter;
class QRect;

enum TMatchTrigger : quint8 { match_byName, match_byGUID };

class TY_Quarvo;
template <class T>
T* QuarvoCast(TY_Object* Item);
template <class T>
const T* QuarvoCast(const TY_Object* Item);

class TY_Quarvo : public TY_Object {
public:
    static TY_ClassInfo QClass;
    virtual const TY_ClassInfo& ClassType() const { return QClass; }
    static TY_Quarvo* QNewInstance();
    QString ClassName() const { return ClassType().ClassName(); }
    // A number that no object made before this one in the process has (the
    // count wraps after 2^32 objects). With the address it tells this object
    // from one made later at the same address after this one was freed,
    // which the allocator does at once (a copy frees the old items first).
    quint32 CreationNumber() const { return FCreationNumber; }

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

    // Reload from loaded data (InitProperties, AfterTGLoad, AfterCreateOrLoad,
    // InitHelp); runtime fields survive; a failed load keeps the old items.
    void ReloadFrom(const TY_QuarvoLoaded* ALoaded);
    // Every property back to its declared default.
    void ResetProperties();
    // ResetProperties, then Fill, as one step: when either fails the object
    // gets its old items back, as after a failed ReloadFrom (a conversion
    // into the object leaves no half-filled object behind).
    void ResetPropertiesAndFill(const std::function<void()>& Fill);

    // ---- Item list ------------------------------------------------------------
    int Count() const { return int(FItems.size()); }
    // Raises EArgumentOutOfRange outside 0..Count-1.
    TY_Object* At(int Index) const;
    // The item as a child object, or null when it is a property value.
    TY_Quarvo* AtQuarvo(int Index) const;
    // The item as a T: EArgumentOutOfRange outside 0..Count-1, EInvalidCast
    // for an item that is no T (a property value, an object of another class).
    template <class T>
    T* At(int Index) const
    {
        TY_Object* item = At(Index);
        if (T* typed = QuarvoCast<T>(item)) return typed;
        RaiseItemClassError(item, T::QClass);
    }
    TY_Object* Insert(QuarvoPtr<TY_Object> Item);
    template <class T>
    T* Insert(QuarvoPtr<T> Item)
    {
        return static_cast<T*>(Insert(QuarvoPtr<TY_Object>(Item.release())));
    }
    // Index 0..Count; else EArgumentOutOfRange.
    TY_Object* AtInsert(int Index, QuarvoPtr<TY_Object> Item);
    // The items in their order at Index 0..Count (else EArgumentOutOfRange),
    // in one move of the list: the generators of the XML export insert
    // thousands of copies at one place. A child object gets this parent.
    void AtInsertMany(int Index, std::vector<QuarvoPtr<TY_Object>> Items);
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

    // An item belongs to the list that holds it unless the list borrowed it
    // (AddToCollector, InsertCollectionClassItems): then another list owns it.
    // A list never frees what it borrowed (FreeAll, AtFree and destruction only
    // drop it; AtDelete hands out no owner), and when the owner frees the item
    // every list that borrowed it drops it at once, so that no list ever
    // holds freed memory.
    bool Borrows(const TY_Object* Item) const;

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
    // A declared child whose class (ClassID) comes with a later library: once
    // that class is registered, as InitQuarvoClass; until then a stored child
    // is kept as its generic node (written back with its stored class ID) and
    // a new object gets none (null).
    TY_Quarvo* InitKeptQuarvoClass(quint16 ClassID, quint8 Ident, qint32 ASortID = -1);
    void LoadClassCollection(const TY_ClassInfo& Class);
    void InitPropertyCollection(TPropTag PropertyClass);
    bool LoaderHasClass(quint8 Ident) const;
    // The layout of a class's item list (TY_QuarvoItems.h), line by line in
    // its order; tells which values and children were made new.
    TQuarvoItemsCreated InitItems(const TQuarvoItemList& Items);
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
    // The nearest object at or above this one that is a graphic element, or
    // whose frame-info handler is one (a scene answers for its element).
    IQuarvoGraphicElementar* GetParentGraphicElementar();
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
    // The object a new-or-stored child (CHILD_NEW_OR_STORED) of a new object
    // is copied from instead of being made with its own defaults; null (the
    // default) makes it with its layout.
    virtual const TY_Quarvo* NewChildCopySource(quint8 Ident) const
    {
        (void)Ident;
        return nullptr;
    }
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
    // The hooks of a class that is an object's class data (kept by one of
    // the object's tables): after the object's data is loaded, after it is
    // made (or copied), renamed, versioned before it is stored, prepared for
    // a graphic and deleted. The database is the object's, passed untyped
    // because the core knows no database.
    virtual void GObjectClassData_AfterLoad() {}
    virtual void GObjectClassData_AfterCreate(bool CreateCopy) { Q_UNUSED(CreateCopy); }
    virtual void GObjectClassData_SetName(const QString& NewName) { Q_UNUSED(NewName); }
    virtual QString GObjectClassData_GetVersion() const { return QString(); }
    virtual void GObjectClassData_SetVersion() {}
    virtual void GObjectClassData_PrepareForGraphic(TY_Quarvo* ADatabase, const QString& AUnitSystem)
    {
        Q_UNUSED(ADatabase);
        Q_UNUSED(AUnitSystem);
    }
    virtual void GObjectClassData_ObjectDeleted() {}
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
    // The fields offered for property PropID of PropQuarvo (the macro dialog's
    // tree) and an info text; whether a tree was built. The base offers none.
    virtual bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                    TYClass_QuarvoTree* Tree)
    {
        Q_UNUSED(PropQuarvo);
        Q_UNUSED(PropID);
        Q_UNUSED(Tree);
        InfoHint.clear();
        return false;
    }
    // Whether the nodes of that tree carry CAS numbers.
    virtual bool ParameterTreeWithCAS() const { return false; }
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
    void LoadAbstractQuarvoClassFromStream(TQuarvoStream& S, qint16 StreamClassID, quint8 MinVLo,
                                           quint8 MinVHi);
    void LoadAbstractQuarvoClassFromFile(const QString& FileName, qint16 StreamClassID, quint8 MinVLo,
                                         quint8 MinVHi);
    // The stream reader fills the item lists of the nodes it builds.
    friend QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& Reader);
    friend QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& Reader, bool HandsOverValues);

    // (end of object stream section)

    // ==== Collection operations ===================================================

    // What the class says about its items; the base clears CollectionFrameOption,
    // CollectionClass, PropsMsg, HintRes and the item count limits.
    virtual void GetCollectionClassInfo(TCollectionOptions& CollectionOptions);
    // The item class, or null: the object counts as a collection when it is set.
    const TY_ClassInfo* CollectionClassType();
    TPropTag CollectionPropertyClass();
    bool CollectionOrderImportant();
    // The clipboard name of a temporary item; empty for a non-collection.
    QString CollectionClassUserClassName();

    // Adding and removing items. New items get ident 0 and the next SortID.
    // A collection takes only items of the class its layout names
    // (LoadClassCollection) or of a descendant; an item of another class
    // raises EPlatformError and nothing is added.
    TY_Quarvo* AddClassToCollection(const TY_ClassInfo& Class);
    // Null for an ID that is not registered.
    TY_Quarvo* AddClassToCollection(quint16 ID);
    // InsertIndex 0..Count, else EArgumentOutOfRange and nothing added.
    TY_Quarvo* InsertClassToCollection(int InsertIndex, const TY_ClassInfo& Class);
    TY_Quarvo* AddClassCopyToCollection(const TY_Quarvo* SourceClass);
    TY_Quarvo* InsertClassCopyToCollection(int InsertIndex, const TY_Quarvo* SourceClass);
    // The copy made as a deep copy makes each of its children: bare, filled
    // from SourceClass, the add hook run on the copy. AddClassCopyToCollection
    // makes the item with its layout and runs the hook first, then frees
    // every default again for the copy; this skips that work, for item
    // classes whose add hook leaves the copied values alone (a hook that
    // gives the item a new identity would change the copy here).
    TY_Quarvo* AddDeepCopyToCollection(const TY_Quarvo* SourceClass);
    // The typed forms: the new item is exactly a T (a copy of Source's class).
    template <class T>
    T* AddClassToCollection()
    {
        return static_cast<T*>(AddClassToCollection(T::QClass));
    }
    template <class T>
    T* InsertClassToCollection(int InsertIndex)
    {
        return static_cast<T*>(InsertClassToCollection(InsertIndex, T::QClass));
    }
    template <class T>
    T* AddClassCopyToCollection(const T* SourceClass)
    {
        return static_cast<T*>(AddClassCopyToCollection(static_cast<const TY_Quarvo*>(SourceClass)));
    }
    template <class T>
    T* AddDeepCopyToCollection(const T* SourceClass)
    {
        return static_cast<T*>(AddDeepCopyToCollection(static_cast<const TY_Quarvo*>(SourceClass)));
    }
    template <class T>
    T* InsertClassCopyToCollection(int InsertIndex, const T* SourceClass)
    {
        return static_cast<T*>(
            InsertClassCopyToCollection(InsertIndex, static_cast<const TY_Quarvo*>(SourceClass)));
    }
    // The item class the layout names, or null for an object that is no collection.
    const TY_ClassInfo* DeclaredCollectionClass() const { return FCollectionClass; }
    // Whether an item of Class may go into this collection.
    bool AcceptsCollectionItem(const TY_ClassInfo& Class) const;
    bool AddImportClassToCollection() { return ImportQuarvoClass(); }
    void AddCollectionClassItems(const TY_Quarvo* FromCollection);
    void AddCollectionClassItemsNoDuplicateByProperty(const TY_Quarvo* FromCollection, quint8 PropertyIndex);
    // Appends FromCollection's items themselves, borrowed: FromCollection keeps them.
    void InsertCollectionClassItems(const TY_Quarvo* FromCollection);
    // Replaces this collection's items by FromCollection's, which empties
    // without freeing; the items this list owned are freed. Every item keeps
    // its owner. An item of a class this collection takes not raises
    // EPlatformError, nothing changed (so do the two moves below).
    void MoveCollectionClassItems(TY_Quarvo* FromCollection);
    // Frees all items, then takes over SourceClass's items, as their parent
    // where SourceClass owned them.
    void MoveCollectionItems(TY_Quarvo* SourceClass);
    // Moves all of SourceClass's items, in their order, behind this
    // collection's own (as their parent where SourceClass owned them), with
    // SortIDs by position as copies would get; SourceClass ends empty. For
    // a SourceClass that is neither this collection's descendant nor
    // borrows from it.
    void AppendCollectionItemsFrom(TY_Quarvo* SourceClass);
    // Moves one item of SourceClass to the end (as its parent where
    // SourceClass owned it); an item that is not in SourceClass: nothing.
    void MoveCollectionItemFrom(TY_Quarvo* SourceClass, TY_Quarvo* SourceItem);
    void MoveCollectionItemFrom(TY_Quarvo* SourceClass, int Index);
    // Empties this collection in one pass: each item, in order, goes to the
    // end of the collection Destination names for it (as its parent where
    // this collection owned it), or is freed when Destination gives null.
    // Linear, where moving the first item again and again is quadratic.
    void DistributeCollectionItems(const std::function<TY_Quarvo*(TY_Object*)>& Destination);
    // The parent frees this object and renumbers its items.
    void RemoveFromCollection();
    void FreeCollectionItem(TY_Quarvo* Item);
    // Appends Item unchanged and borrowed: its owner keeps it.
    void AddToCollector(TY_Object* Item);
    TY_Property* AddPropertyCollectionItem(TPropTag PropertyClass, int Index);
    // SortID of every child object := its 1-based position in the list.
    void SetSortIDsByOrder();
    // AfterUserAddCollectionItem of this object and every descendant, pre-order.
    void AfterNewUserCollectionItem();

    // Reading items; a bad index gives null or an empty text.
    TY_Quarvo* CollectionItemClass(int Index) const;
    // The item as a T; null for a bad index and for an item that is no T.
    template <class T>
    T* CollectionItemClass(int Index) const
    {
        return QuarvoCast<T>(CollectionItemClass(Index));
    }
    TY_Quarvo* GetLastCollectionItem() const;
    int CollectionIndex() const;
    bool IsLastCollectionItem() const;
    TY_Quarvo* NextElement() const;
    QString CollectionItemName(int Index) const;
    void GetCollectionItemNames(TQuarvoTextList& List) const;
    // With ADescIdent >= 0 the name carries the description value in
    // brackets; with ACheckIdent >= 0 only items whose option bit ACheckBit of
    // property ACheckIdent is set.
    void GetCollectionItemNamesAndObjects(TQuarvoTextList& List, int ADescIdent = -1, int ACheckBit = 0,
                                          int ACheckIdent = -1) const;
    void GetCollectionPropertyNames(quint8 PropertyIdent, TQuarvoTextList& List, bool WithObjects) const;
    // "<name> [<value as 64-bit integer>]" per item.
    void GetCollectionItemIDList(quint8 PropertyIdent, QStringList& List) const;
    int CollectionItemCountByName(const QString& AName, bool IgnoreCase) const;
    int CollectionItemIndexByName(const QString& AName, bool IgnoreCase) const;
    TY_Quarvo* CollectionClassItemByName(const QString& AName, bool IgnoreCase) const;
    int CollectionClassItemIndexByValue(quint8 PropertyIdent, const TY_Variant& AValue) const;
    TY_Quarvo* CollectionClassItemByValue(quint8 PropertyIdent, const TY_Variant& AValue) const;
    void RemoveCollectionClassItemByValue(quint8 PropertyIdent, const TY_Variant& AValue);
    QString CollectionClassItemUserClassnameByValue(quint8 PropertyIdent, const TY_Variant& AValue) const;
    // Empties ACollection, which must not own its items, and adds the matching items themselves.
    void CollectionGetCollectionByValue(quint8 PropertyIdent, const TY_Variant& AValue,
                                        TQuarvoObjectCollectionBase<TY_Quarvo>& ACollection) const;
    // Frees ACollectionClass's items and adds a copy of every matching item.
    void CollectionGetCollectionByValue(quint8 PropertyIdent, const TY_Variant& AValue,
                                        TY_Quarvo* ACollectionClass) const;
    int CollectionClassItemIndexByStringValue(quint8 PropertyIdent, const QString& AValue,
                                              TStringSearchType StringSearchType) const;
    TY_Quarvo* CollectionClassItemByStringValue(quint8 PropertyIdent, const QString& AValue,
                                                TStringSearchType StringSearchType) const;
    TY_Quarvo* CollectionClassItemByClassType(const TY_ClassInfo& Class) const;
    TY_Quarvo* CollectionClassItemByClassGUID(quint16 ID) const;
    // The item whose user class name matches the search text best: the first
    // that contains it, else the least Levenshtein distance per name length.
    // Items with an empty name are not rated.
    virtual TY_Quarvo* CollectionClassItemBestMatch(const QString& ASearchString, bool IgnoreCase);

    // Uniqueness.
    bool CollectionItemNameDuplicate(quint8 PropertyIdent, QString& DuplicateName, bool IgnoreCase) const;
    bool CollectionItemNameDuplicate(quint8 PropertyIdent, bool IgnoreCase) const;
    bool CollectionItemsHasDuplicateName(quint8 PropertyIdent, QString& DuplicateName, bool IgnoreCase) const;
    // Repeated unique names (ignoring case) get " (1)", " (2)" ...
    void NeedUniqueCollectionItemNames();
    // The smallest positive value no item has.
    qint64 NeedUniqueCollectionItemID(quint8 PropertyIdent) const;
    // The highest value plus 1; 1 for an empty collection.
    qint64 NeedNextFreeCollectionItemID(quint8 PropertyIdent) const;
    // True when every entry of the comma-separated list (no integer: -1) is
    // some item's value; an empty list gives true.
    bool CheckCollectionItemIDs(quint8 PropertyIdent, const QString& IDs) const;
    // One line "<name>: <value>" per repeated value (and its first holder); empty when all are unique.
    QString CheckUniqueStringProperty(quint8 PropertyIdent) const;
    virtual void BuildClassStringPropertyList(quint8 PropertyIdent, QStringList& AStringPropertyList)
    {
        Q_UNUSED(PropertyIdent);
        Q_UNUSED(AStringPropertyList);
    }
    bool CheckUniqueClassStringProperty(quint8 PropertyIdent, const QString& ACheckString);
    bool IsDuplicateCollectionItem();
    bool IsDuplicateCollectionItemByProperty(quint8 ObjectIdent) const;
    void RemoveDuplicateCollectionItems();

    // Sorting and searching by the value comparison: integers, reals and
    // unsigned values numerically, texts ordinally; any other kind raises
    // EPlatformError "TY_OBJ: Variant Sort VarType undefined" with the items
    // unchanged. The items must be child objects (else EPlatformError).
    void SortUp(bool IgnoreCase);
    void SortDown(bool IgnoreCase);
    void SortUpByValue(quint8 PropertyID, bool IgnoreCase);
    void SortDownByValue(quint8 PropertyID, bool IgnoreCase);
    // Binary search among items sorted ascending; Index is the first equal
    // item, or where Key would go.
    bool Search(const TY_Variant& Key, int& Index, bool IgnoreCase) const;
    // Moves the items at the indexes of MoveList, in that order, in front of
    // the item at DestIndex (after the last one when DestIndex lies beyond);
    // MovedIdx is the new index of the first moved item. False and nothing
    // changed for an empty or invalid move.
    bool ExchangeList(int DestIndex, const QList<int>& MoveList, int& MovedIdx);

    // Needs a parent: true sets this object true and every other child object
    // of the parent false; false sets only this object. Refreshes their tree images.
    void SetPVBoolean_ExclusiveInCollection(quint8 Ident, bool Value);

    // Hooks of the collection and of its items.
    virtual bool ImportCollectionClass() { return false; }
    virtual bool BeforeUserAddCollectionItem() { return true; }
    virtual bool BeforeUserDuplicateCollectionItem(TY_Quarvo* AItem)
    {
        Q_UNUSED(AItem);
        return true;
    }
    virtual void AfterAddCollectionItem() {}
    virtual void AfterUserAddCollectionItem() {}
    virtual void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) { Q_UNUSED(ASourceClass); }
    virtual bool EnableDeleteCollectionItem(TY_Quarvo* Item)
    {
        Q_UNUSED(Item);
        return true;
    }
    virtual bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
    {
        Q_UNUSED(Item);
        MessageText.clear();
        return true;
    }
    virtual void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
    {
        Q_UNUSED(Item);
        Q_UNUSED(ItemRemoved);
    }
    virtual void AfterDeleteCollectionItem(quint16 ItemClassGUID) { Q_UNUSED(ItemClassGUID); }
    virtual bool DoUserDlgNewCollectionItems(const QPoint& LeftTopPos)
    {
        Q_UNUSED(LeftTopPos);
        return false;
    }

    // (end of collection operations section)

    // ==== Tree-view and list-view bridges ==========================================

    // Every tree operation does nothing (or answers false, 0, null) while the
    // object has no handler and node; every list operation likewise without a
    // list handler. Update brackets are always closed, also when a step fails.
    TYE_CustomTreeViewHandler* TreeViewUI_Handler() const { return FTreeViewHandler; }
    TQuarvoViewNode TreeViewUI_TreeNode() const { return FTreeNodeUI; }
    TYE_CustomListViewHandler* ListViewUI_Handler() const { return FListViewHandler; }
    TQuarvoViewNode ListViewUI_ListItem() const { return FListItemUI; }
    bool TreeViewUI_NodeHasChildren() const { return GetTreeViewUI_NodeHasChildren(); }
    bool TreeViewUI_HasConnection() const { return FTreeViewHandler && FTreeNodeUI; }

    // Stores the handler and adds this object's node (connected or not).
    TQuarvoViewNode TreeViewUI_AddClass(TYE_CustomTreeViewHandler* TreeViewHandler,
                                        TQuarvoViewNode ParentNode, TQuarvoViewNode SiblingNode);
    void TreeViewUI_AddRootClassNode(TYE_CustomTreeViewHandler* TreeViewHandler);
    // The root node and its subtree; the object the editor selects first.
    TY_Quarvo* TreeViewUI_AddRootClassTree(TYE_CustomTreeViewHandler* TreeViewHandler);
    // Base: the child objects with a SortID above 0, by SortID ascending.
    virtual void TreeViewUI_CreateChildNodes();
    void TreeViewUI_AddChildClass(TY_Quarvo* ChildClass);
    void TreeViewUI_AddChildNode(TY_Quarvo* ChildClass, TY_Quarvo* ViewParent);
    void TreeViewUI_InsertChildNode(TY_Quarvo* SiblingObject, TY_Quarvo* ChildClass);
    void TreeViewUI_AddChildNodes(TY_Quarvo* ViewParent);
    virtual void TreeViewUI_RefreshChildNodes(bool WithExpand);
    void TreeViewUI_RebuildParentClass(quint16 ID);
    // Deletes the child's node when connected, then frees the child.
    void TreeViewUI_RemoveChildNode(TY_Quarvo* ChildClass);
    // Deletes the child nodes (when connected), then frees all items.
    void TreeViewUI_RemoveChildNodes();
    // Deletes the child nodes; the objects and their connection fields stay.
    void TreeViewUI_DeleteChildNodes();
    void TreeViewUI_RemoveClass();
    void TreeViewUI_ClearConnection();
    void TreeViewUI_ClearChildsConnection();
    virtual void TreeViewUI_RefreshNodeName();
    void TreeViewUI_RefreshImage();
    void TreeViewUI_RefreshDetailText();
    void TreeViewUI_RefreshNodeNames();
    void TreeViewUI_RefreshDetailTexts();
    void TreeViewUI_BeginUpdate();
    void TreeViewUI_EndUpdate();
    void TreeViewUI_SelectNode();
    void TreeViewUI_ReSelectNode();
    bool TreeViewUI_NodeIsSelected() const;
    bool TreeViewUI_NodeIsExpanded() const;
    void TreeViewUI_ExpandNode(bool Recurse);
    void TreeViewUI_CollapseNode(bool Recurse);
    void TreeViewUI_AsTopItem();
    void TreeViewUI_SetStateIndex(qint32 Idx);
    void TreeViewUI_SetHasChildren(bool Value);
    // Reads back the state image of every connected object (and descendant)
    // whose StateIndex is not -1.
    void TreeViewUI_GetStateIndexes();
    int TreeViewUI_ChildCount() const;
    TY_Quarvo* TreeViewUI_FindVisibleClass();
    bool TreeViewUI_SelectedObjectClass(const TY_ClassInfo& ObjectClass) const;
    void TreeViewUI_MoveTo(TY_Quarvo* Destination, TQuarvoNodeAttachMode Mode);
    QPoint TreeViewUI_ScreenPosition() const;

    // Tree hooks, called by the handlers.
    virtual bool TreeViewUI_CanAddChildClass(TY_Quarvo* ChildClass)
    {
        Q_UNUSED(ChildClass);
        return true;
    }
    virtual void TreeViewUI_AddChildsOnExpand() {}
    virtual bool TreeViewUI_CanAddChildsOnExpand() { return true; }
    virtual void TreeViewUI_ToggleNodeState(TY_Quarvo* NodeClass, int Idx)
    {
        Q_UNUSED(NodeClass);
        Q_UNUSED(Idx);
    }
    virtual TY_Quarvo* TreeViewUI_DefaultClass() { return nullptr; }
    virtual void TreeViewUI_HandleOnDblClick() {}
    virtual void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) { AllowExpansion = true; }

    // List operations of the collection object.
    bool ListViewUI_HasConnection() const { return FListViewHandler && FListItemUI; }
    void ListViewUI_ClearConnection();
    TQuarvoViewNode ListViewUI_AddListItem(TYE_CustomListViewHandler* ListViewHandler, int InsertIndex);
    void ListViewUI_Build(TYE_CustomListViewHandler* ListViewHandler);
    // Every child object whose value of PropID contains SearchString (case
    // ignored; all for an empty text), with the value as a second column.
    void ListViewUI_BuildDesc(TYE_CustomListViewHandler* ListViewHandler, quint8 PropID,
                              const QString& SearchString);
    // Base: appends every child object with a SortID above 0 to the collector.
    virtual void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses);
    virtual void ListViewUI_AddClassesByIDs(TY_Quarvo* ListViewClasses, const QList<qint32>& IDList)
    {
        Q_UNUSED(ListViewClasses);
        Q_UNUSED(IDList);
    }
    virtual bool ListViewUI_AddFirst() { return false; }
    // The caption of the add command (resource 1084); classes may offer candidates.
    virtual QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses);
    void ListViewUI_SetImageIndex(qint32 Idx);
    qint32 ListViewUI_GetImageIndex() const;
    bool ListViewUI_ItemIsSelected() const;
    void ListViewUI_SelectItem(bool Value = true);
    bool ListViewUI_ItemIsVisible() const;
    void ListViewUI_AsTopItem();
    bool ListViewUI_MoveItems(int DestinationIdx);
    bool ListViewUI_UpItems(int FirstSelectedIndex);
    bool ListViewUI_DownItems(int FirstUnselectedIndex);
    bool ListViewUI_DragItems(int DragDropDestinationIndex);
    TY_Quarvo* ListViewUI_AddItem(const TY_ClassInfo& Class, int InsertIndex,
                                  const TY_Quarvo* SourceInstance);
    TY_Quarvo* ListViewUI_DuplicateItem(const TY_Quarvo* SourceClass, bool SelectDuplicatedItem);
    bool ListViewUI_EnableDeleteItems();
    bool ListViewUI_DeleteItems();
    void ListViewUI_ExportItems();

    // Tab lists: lines "<image index>\t<caption>".
    static void TabList_AddListItem(QStringList& List, const QString& ACaption, qint32 AImageIndex);
    virtual void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
    {
        Q_UNUSED(PropQuarvo);
        Q_UNUSED(PropID);
        Q_UNUSED(List);
    }
    virtual QString TabList_GetInfoHint(quint8 PropID)
    {
        Q_UNUSED(PropID);
        return QString();
    }
    // Builds the choice list (into List, or a temporary one when null) and
    // returns the index of the current choice DataSource, Value its line.
    int TabList_BuildList(TY_Quarvo* PropQuarvo, quint8 PropID, QString& Value, const QString& DataSource,
                          QStringList* List, TSelectTableOptions SelectTableOptions,
                          qint32 DefaultImageIndex);

    // The editor frame.
    virtual const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType)
    {
        Q_UNUSED(ReferenzType);
        return ClassType();
    }
    // The preview below the tree of a class edit panel: an object that has one
    // draws itself into the painter's rectangle (options: TTY_ClassPreviewOption bits).
    virtual bool HasClassEditPreview() const { return false; }
    virtual void DrawClassEditPreview(QPainter* DrawDC, const QRect& DestinationRectangle,
                                      TTY_ClassPreviewOptions ClassPreviewOptions)
    {
        Q_UNUSED(DrawDC);
        Q_UNUSED(DestinationRectangle);
        Q_UNUSED(ClassPreviewOptions);
    }
    virtual void BeforeConnectFrame() {}
    virtual void AfterInitEditor() { TreeViewUI_ExpandNode(false); }
    virtual void BeforeLeaveNode() {}

    // (end of tree and list view section)

    // ==== Object comparison ========================================================

    // Identical both ways: the same item count, values equal index by index,
    // child objects of exactly the same class identical in turn.
    bool Compare_ClassIdenticalWith(TY_Quarvo* ACheckClass);
    // Adds the idents of differing properties (this side first, then the
    // other's); true when AProperties is not empty.
    bool Compare_ClassPropertiesDifferent(const TY_Quarvo* ACheckClass, QStringList& AProperties) const;
    // The partner of this item in SourceCollection among the items without compare information.
    TY_Quarvo* FindCollectionCompareItem(TY_Quarvo* SourceCollection, bool& ItemsEqual);
    // An identifying text for pairing collection items; false: pair by identity.
    virtual bool CollectionCompareItemID(QString& ID)
    {
        Q_UNUSED(ID);
        return false;
    }
    // Around each identity test, on both objects.
    virtual void Compare_BeforeCompare() {}
    virtual void Compare_AfterCompare() {}
    // Builds the result trees of this object and CompareClass under the two
    // roots; the sources carry no compare information afterwards.
    void Compare_CompareClasses(TY_Quarvo* CompareClass, TY_Quarvo* LeftResult, TY_Quarvo* RightResult);
    TY_QuarvoCompare* Compare_CompareInfo() const { return FQuarvoCompare; }
    TY_QuarvoCompare* Compare_QuarvoCompareNeeded();
    // Frees the compare information of this object and all descendants.
    void Compare_QuarvoCompareClear();
    bool Compare_HasCompareInfo() const { return FQuarvoCompare != nullptr; }
    bool Compare_HasCompareClassCompareInfo() const;
    TClassCompareState Compare_GetCompareState() const;
    TClassCompareState Compare_GetCompareClassCompareState() const;
    bool Compare_CanShowDifferenceDetails();
    TY_Quarvo* Compare_FindParentClass(TClassCompareState CompareState) const;
    // Copies the object this node is compared with over its partner's and compares them anew.
    void Compare_AssignCompareRightClass(TY_Quarvo* RightCompareClass);
    // Settles the difference of this node and its partner node.
    void Compare_SynchronizeRightClass(TY_Quarvo* RightCompareClass);

    // (end of comparison section)

    // ==== Validity information and spelling marks ==================================

    // True when the object is acceptable; a class that refuses fills the
    // outcome fields of ValidInfo and returns false.
    virtual bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
    {
        Q_UNUSED(AClass);
        Q_UNUSED(ValidInfo);
        return true;
    }
    // Clears ValidInfo and checks this object (and, when Recursive, its child
    // objects depth first) until the first refusal; InvalidClass is the object
    // checked last.
    bool CheckClassValid(TTY_ValidInfo& ValidInfo, bool Recursive);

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
    virtual void AssignPropertiesFromJSON(const class TQuarvoJSONValue& AJSONSource)
    {
        Q_UNUSED(AJSONSource);
    }
    virtual bool AddCollectionClassItemFromJSON(const QString& AJSONString, TQuarvoStream* AStream)
    {
        Q_UNUSED(AJSONString);
        Q_UNUSED(AStream);
        return false;
    }

    // (end of text forms section)

    // ==== Registry and clipboard forms ============================================
    // (TY_Quarvo_Registry.cpp, TY_Quarvo_Clipboard.cpp; the registry is reached
    // through TY_RegistryValues.h, the clipboard through TQuarvoStream.)

    // What an editor may do with the clipboard, in the order of the bits of
    // the stored set.
    enum TClipInsertOption : quint8 {
        tclpo_CopyClass,
        tclpo_PasteClass,
        tclpo_ReplaceItems,
        tclpo_AddItems,
        tclpo_AddNewElement,
        tclpo_InsertNewElement,
        tclpo_DeleteElement,
        tclpo_ExpandElement,
        tclpo_CollapseElement,
    };
    // A set of TClipInsertOption in 2 bytes, bit i for the option of ordinal i.
    class TClipInsertOptions {
    public:
        constexpr TClipInsertOptions() = default;
        constexpr TClipInsertOptions(std::initializer_list<TClipInsertOption> Options)
        {
            for (TClipInsertOption o : Options)
                Include(o);
        }
        constexpr bool Contains(TClipInsertOption o) const { return FBits & (1u << o); }
        constexpr void Include(TClipInsertOption o) { FBits = quint16(FBits | (1u << o)); }
        constexpr quint16 Bits() const { return FBits; }
        constexpr bool operator==(const TClipInsertOptions&) const = default;

    private:
        quint16 FBits = 0;
    };
    // The answer of an object to the editor's question what the clipboard allows.
    struct TTY_ClipboardInfo {
        TClipInsertOptions ClipboardInfo;
        quint16 ClassChangeMsg = 0;  // to post after the object itself was pasted over
        quint16 ItemsChangeMsg = 0;  // to post after items were added
        QString ItemClassName;       // the user name of what a paste adds
    };

    // The private clipboard format "CFQuarvoClass" as a MIME type.
    static QString QuarvoClassClipboardFormat();

    // The object stream (header included when the class has one) as the
    // binary value Ident of the section under the program's key and Path.
    void SaveQuarvoClassToStreamRegistry(const QString& Path, const QString& Section, const QString& Ident);
    // False, and nothing loaded, when the value has no bytes; otherwise the
    // object is loaded from it (the load errors of the stream pass on).
    bool LoadQuarvoClassFromStreamRegistry(const QString& Path, const QString& Section, const QString& Ident);
    // The class XML text as the string value AIdent of section ASectionName.
    void SaveToUserRegistry(const QString& ASectionName, const QString& AIdent);
    // False for an empty or missing value and for a text that does not load;
    // the object is then left exactly as it was.
    bool LoadFromUserRegistry(const QString& ASectionName, const QString& AIdent);

    // The object record (no file header) as the clipboard's only content.
    virtual void CopyToClipboard();
    virtual void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo);
    // The simpler answer of classes that override GetClipboardInfo.
    void CheckBasicClipboardInfo(const TY_ClassInfo* ClipboardClass, quint16 PastePropertiesMsg,
                                 TTY_ClipboardInfo& ClipboardInfo);
    // The answer of a collection of CollectionClass items.
    void CheckCollectionClipboardInfo(const TY_ClassInfo* ClipboardClass, const TY_ClassInfo* CollectionClass,
                                      TTY_ClipboardInfo& ClipboardInfo, quint16 PropsMsg,
                                      const QString& ItemClassName);
    // Pastes ClipClass, an object taken from the clipboard: over this object
    // (tclpo_PasteClass, tclpo_ReplaceItems) or as new items (tclpo_AddItems).
    virtual void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption);
    // The registered class of the object on the clipboard; null for none, for
    // other data and on any failure. Creates nothing, never raises.
    static const TY_ClassInfo* GetClipboardClass();
    // A new root object read from the clipboard; null without the format or
    // for an unregistered class. Data that is no object record raises 1631;
    // a load error passes on, the half-made object freed.
    static QuarvoPtr<TY_Quarvo> PasteClipboardObject();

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
    TY_Quarvo() : TY_Object(ptObject) { FCreationNumber = NextCreationNumber(); }
    ~TY_Quarvo() override;
    void BeforeDestruction() noexcept override;
    static quint32 NextCreationNumber() noexcept;
    [[noreturn]] static void RaiseInterfaceError(const char* iid);
    [[noreturn]] static void RaiseItemClassError(const TY_Object* Item, const TY_ClassInfo& Class);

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
    // The item class named once by LoadClassCollection; null for an object
    // that is no collection.
    const TY_ClassInfo* FCollectionClass = nullptr;

    // Items already taken out of FItems: frees those this list owns and drops
    // those it borrowed.
    void ReleaseTakenItems(std::vector<TY_Object*>& Taken) noexcept;
    // Appends an item another list owns.
    void BorrowItem(TY_Object* Item);
    // This list gives up one hold on Item (taken out of FItems); true when
    // it had borrowed it, false when it owned it.
    bool ReleaseBorrowed(TY_Object* Item) noexcept;
    // ReleaseBorrowed with the lock of the borrowing records held.
    bool ReleaseBorrowedLocked(TY_Object* Item) noexcept;
    // Item, borrowed by From, is now held by To instead.
    static void TransferBorrowed(TY_Object* Item, TY_Quarvo* From, TY_Quarvo* To) noexcept;
    // Raises EPlatformError when an item of Class cannot go into this collection.
    void NeedCollectionItemClass(const TY_ClassInfo& Class, const char* Operation) const;
    void NeedCollectionItemsOf(const TY_Quarvo& Source, const char* Operation) const;
    // Frees this list's items and takes over Source's (as their parent when
    // AsParent and Source owned them), Source emptied.
    void TakeOverItemsOf(TY_Quarvo* Source, bool AsParent);

private:
    friend class TY_Object;
    friend class TY_QuarvoLoaded;
    void RunLoadedHooks(const TY_QuarvoLoaded* ALoaded, bool withInitRuntime);
    // Appends the stored value at Index of the loaded data: handed over when
    // the node allows it, else a copy.
    void AdoptStoredValue(size_t Index);
    void CopyItemsFrom(const TY_Quarvo& Source);
    static void FreeCompareInfo(TY_QuarvoCompare* info) noexcept;
};

// The checked downcast of the object model: Item as a T when it is an object
// of class T or a descendant, else null. It walks the class records, so it
// costs a few pointer steps and no RTTI.
template <class T>
T* QuarvoCast(TY_Object* Item)
{
    if (!Item || !Item->IsQuarvo()) return nullptr;
    auto* q = static_cast<TY_Quarvo*>(Item);
    return q->ClassType().InheritsFrom(T::QClass) ? static_cast<T*>(q) : nullptr;
}
template <class T>
const T* QuarvoCast(const TY_Object* Item)
{
    return QuarvoCast<T>(const_cast<TY_Object*>(Item));
}

// The generic node that the readers build from stored data before it is
// adopted: stored property values and further loaded nodes, plus the class ID
// that was stored for it. It has no layout.
class TY_QuarvoLoaded : public TY_Quarvo {
    QUARVO_CLASS(TY_QuarvoLoaded, TY_Quarvo)
    quint16 LoadedQuarvoClassID = 0;
    // Set by the stream loader on the nodes of its own load, which no one else
    // holds: a stored value then goes over to the object that adopts it
    // instead of being copied. The node still lists it, so the layout and the
    // hooks find the stored values as before; it no longer frees it.
    bool HandsOverValues = false;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The first property or object node with that ident.
    TY_Object* FindLoadedItem(quint8 Ident) const { return GetObject(Ident); }

protected:
    void BeforeDestruction() noexcept override;

private:
    friend class TY_Quarvo;
    // The stored value at Index for its adopter: null when the node does not
    // hand over or has handed this one over already (the adopter then copies).
    TY_Property* HandOver(size_t Index) const;
    bool IsHandedOver(size_t Index) const;
    mutable quint64 FHandedOver = 0;              // items 0 to 63
    mutable std::vector<bool> FHandedOverBeyond;  // items from 64 on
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

// The object as a persistent class, or null for a property or none.
inline TY_Quarvo* AsQuarvo(TY_Object* Item)
{
    return Item && Item->IsQuarvo() ? static_cast<TY_Quarvo*>(Item) : nullptr;
}
