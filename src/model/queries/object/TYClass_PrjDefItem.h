// The stored queries and query groups of a database: one item per row of
// SYS_PRJDEFS (its header columns as properties, its object query owned), and
// the lists the database keeps of them (the database-wide definitions and a
// project's).
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/TYClass_YQQuery.h"

class TQuarvoStream;

inline constexpr const char* YQLayerQueryExecutionKind = "YLQEXEC";

#define TYClass_PrjDefItem_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyInt32, Int32, Obj_Ident, SetObj_Ident, "Obj_Ident")                               \
    X(VALUE, 2, TY_PropertyString, String, Obj_Desc, SetObj_Desc, "Obj_Desc")                                \
    X(VALUE, 3, TY_PropertyString, String, Obj_Name, SetObj_Name, "Obj_Name")                                \
    X(VALUE, 4, TY_PropertyInt32, Int32, Obj_Opt, SetObj_Opt, "Obj_Opt")                                     \
    X(VALUE, 5, TY_PropertyString, String, Obj_Owner, SetObj_Owner, "Obj_Owner")

class TYClass_PrjDefItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PrjDefItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PrjDefItem)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // The kinds, each ignoring case.
    bool IsLocQuery() const;
    bool IsLocGroup() const;
    bool IsMesQuery() const;
    bool IsMesGroup() const;
    bool IsDBLocQueryOrGroup() const;
    bool IsDBLocGroup() const;
    bool IsDBMesQueryOrGroup() const;
    bool IsDBMesGroup() const;
    bool IsLayerQueryExecution() const;
    bool IsDIRWProjektQuery() const;

    // The owned query, null until one is assigned or loaded.
    TYClass_YQQuery* Obj_Data() const { return FData.get(); }
    // Makes the owned query (once) a copy of AQuery.
    void InitializeQuery(const TYClass_YQQuery* AQuery);
    // Loads the owned query from the stream; on failure the item is left
    // without a query and the error propagates.
    void LoadQueryStream(TQuarvoStream& AObjStream);

    QString Obj_EnhDesc;
    bool Obj_Modifyed = false;
    bool Obj_System = false;
    bool Obj_Config = false;
    bool Obj_Free = false;

private:
    QuarvoPtr<TYClass_YQQuery> FData;
};

#define TYClass_PrjDefItems_ITEMS(X) X(COLLECTION, TYClass_PrjDefItem, "")

class TYClass_PrjDefItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PrjDefItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PrjDefItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_PrjDefItem* ItemAt(int Index) const { return At<TYClass_PrjDefItem>(Index); }
    TYClass_PrjDefItem* AddItem() { return AddClassToCollection<TYClass_PrjDefItem>(); }
    TYClass_PrjDefItem* FindItem(qint32 ObjIdent) const;
};
