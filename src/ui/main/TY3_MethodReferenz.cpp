/*
 * Keeps the references in the order they were added, which Find and IndexOf follow.
 */
#include "ui/main/TY3_MethodReferenz.h"

TY3_MethodReferenz* TY3_MethodReferenzes::Add(std::unique_ptr<TY3_MethodReferenz> Item)
{
    FItems.push_back(std::move(Item));
    return FItems.back().get();
}

TY3_MethodReferenz* TY3_MethodReferenzes::Find(TMethodIdent Ident) const
{
    for (const auto& r : FItems)
        if (r->MethodIdent == Ident) return r.get();
    return nullptr;
}

// Compares addresses, because several plug-in references can share one ident.
int TY3_MethodReferenzes::IndexOf(const TY3_MethodReferenz* Item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item) return int(i);
    return -1;
}
