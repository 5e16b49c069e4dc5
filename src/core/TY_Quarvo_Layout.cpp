// The layout declaration (which also adopts loaded data) and deep copying.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

namespace {

const TY_QuarvoLoaded* AsLoadedNode(const TY_Object* item)
{
    if (!item || !item->IsQuarvo()) return nullptr;
    const auto* q = static_cast<const TY_Quarvo*>(item);
    return &q->ClassType() == &TY_QuarvoLoaded::QClass ? static_cast<const TY_QuarvoLoaded*>(q) : nullptr;
}

}  // namespace

// ---- Layout declaration ----------------------------------------------------------

bool TY_Quarvo::InitProperty(TPropTag PropertyClass, quint8 Ident)
{
    if (FLoadedQuarvo) {
        // The first stored item with the ident; only a value of exactly the
        // declared class is adopted, another class is dropped and the default
        // takes its place.
        const std::vector<TY_Object*>& stored = FLoadedQuarvo->Items();
        for (size_t i = 0; i < stored.size(); ++i) {
            if (stored[i]->Ident != Ident) continue;
            if (stored[i]->Tag() != PropertyClass) break;
            AdoptStoredValue(i);
            return false;
        }
    }
    QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(PropertyClass, Ident);
    if (!p)
        throw EPlatformError(
            QStringLiteral("InitProperty: no value class for tag %1").arg(int(PropertyClass)));
    Insert(std::move(p));
    return true;
}

bool TY_Quarvo::InitQuarvoClass(const TY_ClassInfo& Class, quint8 Ident, qint32 ASortID)
{
    const TY_QuarvoLoaded* node = FLoadedQuarvo ? AsLoadedNode(FLoadedQuarvo->GetObject(Ident)) : nullptr;
    TY_Quarvo* child;
    bool created;
    if (node) {
        // The declared class is used, whatever class ID was stored.
        QuarvoPtr<TY_Quarvo> p = CreateLoaded(Class, node, this);
        p->Ident = Ident;
        child = Insert(std::move(p));
        created = false;
    } else {
        QuarvoPtr<TY_Quarvo> p = NewOf(Class);
        p->ParentQuarvo = this;
        p->InitProperties();
        p->InitRuntime();
        p->AfterCreateOrLoad();
        p->Ident = Ident;
        child = Insert(std::move(p));
        child->InitHelp();
        created = true;
    }
    // SortID is not stored, so a declared position applies to adopted children too.
    if (ASortID != -1) child->SortID = ASortID;
    return created;
}

TY_Quarvo* TY_Quarvo::InitVariantQuarvoClass(quint8 Ident)
{
    const TY_QuarvoLoaded* node = FLoadedQuarvo ? AsLoadedNode(FLoadedQuarvo->GetObject(Ident)) : nullptr;
    if (node) {
        if (TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(node->LoadedQuarvoClassID)) {
            QuarvoPtr<TY_Quarvo> p = CreateLoaded(*cls, node, this);
            p->Ident = Ident;
            return Insert(std::move(p));
        }
    }
    QuarvoPtr<TY_Quarvo> p = NewOf(TY_Quarvo::QClass);
    p->ParentQuarvo = this;
    p->InitProperties();
    p->InitRuntime();
    p->AfterCreateOrLoad();
    p->Ident = Ident;
    TY_Quarvo* child = Insert(std::move(p));
    child->InitHelp();
    return child;
}

TY_Quarvo* TY_Quarvo::InitKeptQuarvoClass(quint16 ClassID, quint8 Ident, qint32 ASortID)
{
    if (TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(ClassID)) {
        InitQuarvoClass(*cls, Ident, ASortID);
        return GetChild(Ident);
    }
    const TY_QuarvoLoaded* node = FLoadedQuarvo ? AsLoadedNode(FLoadedQuarvo->GetObject(Ident)) : nullptr;
    if (!node) return nullptr;
    // The stored data stays whole until its class can read it.
    QuarvoPtr<TY_Quarvo> p = node->CreateCopy();
    p->ParentQuarvo = this;
    p->Ident = Ident;
    if (ASortID != -1) p->SortID = ASortID;
    return static_cast<TY_Quarvo*>(Insert(std::move(p)));
}

void TY_Quarvo::LoadClassCollection(const TY_ClassInfo& Class)
{
    // The one place a collection names its item class: adding, the editors
    // and the typed access all ask the object for it.
    FCollectionClass = &Class;
    if (!FLoadedQuarvo) return;
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    qint32 adopted = 0;
    for (const TY_Object* item : FLoadedQuarvo->Items()) {
        const TY_QuarvoLoaded* node = AsLoadedNode(item);
        if (!node) continue;
        TY_ClassInfo* cls = registry.GetQuarvoClass(node->LoadedQuarvoClassID);
        if (!cls) continue;
        // An item of a descendant class is an item too (adding takes one),
        // so a load keeps it as it was stored.
        if (!cls->InheritsFrom(Class)) continue;
        QuarvoPtr<TY_Quarvo> p = CreateLoaded(*cls, node, this);
        p->Ident = 0;
        p->SortID = ++adopted;
        Insert(std::move(p));
    }
}

void TY_Quarvo::InitPropertyCollection(TPropTag PropertyClass)
{
    if (!FLoadedQuarvo) return;
    const std::vector<TY_Object*>& stored = FLoadedQuarvo->Items();
    for (size_t i = 0; i < stored.size(); ++i)
        if (stored[i]->Tag() == PropertyClass) AdoptStoredValue(i);
}

void TY_Quarvo::AdoptStoredValue(size_t Index)
{
    if (TY_Property* own = FLoadedQuarvo->HandOver(Index)) {
        Insert(QuarvoPtr<TY_Object>(own));
        return;
    }
    Insert(static_cast<const TY_Property*>(FLoadedQuarvo->Items()[Index])->Clone());
}

bool TY_Quarvo::LoaderHasClass(quint8 Ident) const
{
    return FLoadedQuarvo && FLoadedQuarvo->GetObject(Ident) != nullptr;
}

// ---- Copy -------------------------------------------------------------------------

void TY_Quarvo::CopyItemsFrom(const TY_Quarvo& Source)
{
    FreeAll();
    // A copy holds as many items as its source: grown one at a time, every
    // copied object's list was reallocated several times.
    FItems.reserve(Source.FItems.size());
    for (const TY_Object* item : Source.FItems) {
        if (item->IsProperty()) {
            Insert(static_cast<const TY_Property*>(item)->Clone());
            continue;
        }
        const auto* src = static_cast<const TY_Quarvo*>(item);
        TY_Quarvo* child = Insert(CreateBare(src->ClassType(), this));
        // A bare child runs no layout: it takes the item class from its source.
        child->FCollectionClass = src->FCollectionClass;
        child->InitRuntime();
        child->Ident = src->Ident;
        child->SortID = src->SortID;
        child->SetClassFileName(src->GetClassFileName());
        child->CopyItemsFrom(*src);
    }
    AssignRuntime(&Source);
    AfterCreateOrLoad();
    InitHelp();
    SetClassFileName(Source.GetClassFileName());
}

void TY_Quarvo::AssignClass(const TY_Quarvo* Source)
{
    if (!Source || Source == this) return;
    if (Source->HasClassAsParent(this)) {
        // Freeing this object's items would free Source itself: copy it first.
        QuarvoPtr<TY_Quarvo> copy = Source->CreateRootClassCopy();
        CopyItemsFrom(*copy);
        return;
    }
    CopyItemsFrom(*Source);
}

void TY_Quarvo::AssignProperties(const TY_Quarvo* Source)
{
    if (!Source || Source == this) return;
    const size_t n = std::min(FItems.size(), Source->FItems.size());
    for (size_t i = 0; i < n; ++i) {
        TY_Object* mine = FItems[i];
        const TY_Object* theirs = Source->FItems[i];
        if (mine->IsProperty() && theirs->IsProperty()) {
            try {
                static_cast<TY_Property*>(mine)->AssignProperty(*static_cast<const TY_Property*>(theirs));
            } catch (const EVariantConvertError&) {
                // A value that cannot take the other's value keeps its own.
            }
        } else if (mine->IsQuarvo() && theirs->IsQuarvo()) {
            static_cast<TY_Quarvo*>(mine)->AssignProperties(static_cast<const TY_Quarvo*>(theirs));
        }
    }
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateCopy() const
{
    QuarvoPtr<TY_Quarvo> copy = CreateRuntime(ClassType(), ParentQuarvo);
    copy->AssignClass(this);
    return copy;
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::CreateRootClassCopy() const
{
    QuarvoPtr<TY_Quarvo> copy = CreateRoot(ClassType());
    copy->AssignClass(this);
    return copy;
}

void TY_Quarvo::CheckAssignRuntimeClass(const TY_Quarvo* SourceClass, QuarvoPtr<TY_Quarvo>& DestinationClass)
{
    if (!SourceClass) {
        DestinationClass.reset();
    } else if (DestinationClass) {
        DestinationClass->AssignClass(SourceClass);
    } else {
        DestinationClass = SourceClass->CreateRootClassCopy();
        DestinationClass->ParentQuarvo = this;
    }
}
