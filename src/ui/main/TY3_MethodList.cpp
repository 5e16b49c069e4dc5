/*
 * Owns the entries through unique pointers, so pointers handed out stay valid while the vector
 * grows.
 */
#include "ui/main/TY3_MethodList.h"

TY3_Method* TY3_MethodList::Add(std::unique_ptr<TY3_Method> Method)
{
    Methods.push_back(std::move(Method));
    return Methods.back().get();
}

TY3_Method* TY3_MethodList::FindMethod(TMethodIdent Ident) const
{
    for (const auto& m : Methods)
        if (m->MethodIdent == Ident) return m.get();
    return nullptr;
}
