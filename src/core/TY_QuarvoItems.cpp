#include "core/TY_QuarvoItems.h"

#include "core/TQuarvoAttribute.h"
#include "core/TY_Quarvo.h"

#include <mutex>
#include <unordered_map>

namespace {

// The lists are registered by static objects of the classes' source files,
// possibly before main; the map is made on first use for that reason.
struct TItemListRegistry {
    std::mutex Lock;
    std::unordered_map<const TY_ClassInfo*, const TQuarvoItemList*> ByClass;
};

TItemListRegistry& ItemLists()
{
    static TItemListRegistry registry;
    return registry;
}

}  // namespace

TQuarvoItemList::TQuarvoItemList(const TY_ClassInfo& AClass, std::initializer_list<TQuarvoItemDecl> AItems)
    : Class(AClass), Items(AItems)
{
    {
        auto& r = ItemLists();
        std::lock_guard guard(r.Lock);
        if (!r.ByClass.emplace(&Class, this).second) qFatal("Item list declared twice for %s", Class.Name);
    }
    // The JSON rows in list order: the writer of a collection takes the item
    // class from the last row, so a collection line stays last.
    std::vector<TQuarvoAttribute> rows;
    for (const TQuarvoItemDecl& item : Items)
        if (item.HasJSONRow()) rows.emplace_back(item.Ident, item.ClassName, item.Names);
    if (!rows.empty()) FAttributes = new TQuarvoAttributeTable(Class, std::move(rows));
}

TQuarvoItemList::~TQuarvoItemList()
{
    delete FAttributes;
    auto& r = ItemLists();
    std::lock_guard guard(r.Lock);
    auto it = r.ByClass.find(&Class);
    if (it != r.ByClass.end() && it->second == this) r.ByClass.erase(it);
}

const TY_ClassInfo* TQuarvoItemList::CollectionClass() const
{
    for (const TQuarvoItemDecl& item : Items)
        if (item.Kind == TQuarvoItemKind::Collection) return item.Class;
    return nullptr;
}

TPropTag TQuarvoItemList::ValueCollectionClass() const
{
    for (const TQuarvoItemDecl& item : Items)
        if (item.Kind == TQuarvoItemKind::ValueCollection) return item.PropertyClass;
    return TPropTag(0);
}

const TQuarvoItemList* QuarvoClassItemList(const TY_ClassInfo& Class)
{
    auto& r = ItemLists();
    std::lock_guard guard(r.Lock);
    auto it = r.ByClass.find(&Class);
    return it == r.ByClass.end() ? nullptr : it->second;
}

TQuarvoItemsCreated TY_Quarvo::InitItems(const TQuarvoItemList& List)
{
    TQuarvoItemsCreated created;
    // Room for the layout's items at once: grown item by item, the list of
    // every new object was reallocated several times while it was made.
    FItems.reserve(FItems.size() + List.Items.size());
    for (const TQuarvoItemDecl& item : List.Items) {
        switch (item.Kind) {
        case TQuarvoItemKind::Value:
            if (!FLoadedQuarvo) {
                // A new object takes every value at its zero value, as
                // InitProperty does without loaded data. An element makes
                // some fifty values; the way through InitProperty and Insert
                // was 8 % of converting a document.
                if (QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(item.PropertyClass, item.Ident)) {
                    FItems.push_back(p.get());
                    p.release();
                    created.Set(item.Ident);
                    break;
                }
            }
            // Adopts a loaded value, or raises for a tag without a value class.
            if (InitProperty(item.PropertyClass, item.Ident)) created.Set(item.Ident);
            break;
        case TQuarvoItemKind::Child:
            if (InitQuarvoClass(*item.Class, item.Ident, item.SortID)) created.Set(item.Ident);
            break;
        case TQuarvoItemKind::ChildIfStored:
            // Made on demand by the class; a loaded one is adopted.
            if (LoaderHasClass(item.Ident)) InitQuarvoClass(*item.Class, item.Ident, item.SortID);
            break;
        case TQuarvoItemKind::ChildNewOrStored:
            if (!LoadedQuarvo())
                if (const TY_Quarvo* source = NewChildCopySource(item.Ident)) {
                    // Made as a deep copy makes each child: a child made
                    // with its defaults was freed again by the copy at once.
                    TY_Quarvo* child = Insert(CreateBare(*item.Class, this));
                    child->FCollectionClass = source->FCollectionClass;
                    child->InitRuntime();
                    child->Ident = item.Ident;
                    if (item.SortID != -1) child->SortID = item.SortID;
                    child->CopyItemsFrom(*source);
                    created.Set(item.Ident);
                    break;
                }
            if (!LoadedQuarvo() || LoaderHasClass(item.Ident))
                if (InitQuarvoClass(*item.Class, item.Ident, item.SortID)) created.Set(item.Ident);
            break;
        case TQuarvoItemKind::AnyChild: InitVariantQuarvoClass(item.Ident); break;
        case TQuarvoItemKind::Collection: LoadClassCollection(*item.Class); break;
        case TQuarvoItemKind::ValueCollection: InitPropertyCollection(item.PropertyClass); break;
        }
    }
    return created;
}
