// Class and parent lookups of TY_Quarvo.
#include "core/IQuarvoGraphicElementar.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

namespace {

// A number without a registered class gives null, and the forms that take an ID turn that into
// false or nullptr, so an unknown number reads as not found.
const TY_ClassInfo* RegisteredClass(quint16 ID)
{
    return QuarvoClassRegistry().GetQuarvoClass(ID);
}

// Tests the node before its items and goes on with the siblings after a match. With matching items
// A and B, where A holds a matching A1, the result ends as B and A1 is never visited.
void FindClassWalk(TY_Quarvo* node, const TY_ClassInfo& Class, TY_Quarvo*& result)
{
    if (node->IsClassType(Class)) {
        result = node;  // a later match replaces an earlier one
        return;         // its own children are not searched
    }
    for (TY_Object* item : node->Items())
        if (item->IsQuarvo()) FindClassWalk(static_cast<TY_Quarvo*>(item), Class, result);
}

// The start node itself is not tested. The return on a match leaves only the current call, so an
// outer level goes on: if X does not match but holds a matching X1, and a later sibling Y matches,
// Y replaces X1.
void MatchWalk(const TY_Quarvo* node, const TY_ClassInfo& Class, const QString& AMatch, bool Recurse,
               TMatchTrigger trigger, TY_Quarvo*& result)
{
    for (TY_Object* item : node->Items()) {
        if (!item->IsQuarvo()) continue;
        auto* child = static_cast<TY_Quarvo*>(item);
        if (child->IsClassType(Class)) {
            const QString text =
                trigger == match_byName ? child->GetUserClassName() : child->GetGUIDPropertyText();
            if (SameTextAscii(text, AMatch)) {
                result = child;
                return;  // a match ends the walk of its own level
            }
        }
        if (Recurse) MatchWalk(child, Class, AMatch, Recurse, trigger, result);
    }
}

}  // namespace

// Derived classes count as well, since the test is InheritsFrom and not equality.
bool TY_Quarvo::IsClassType(quint16 ID) const
{
    const TY_ClassInfo* cls = RegisteredClass(ID);
    return cls && ClassType().InheritsFrom(*cls);
}

// Starts above this object, so it never answers itself; the nearest matching ancestor wins.
TY_Quarvo* TY_Quarvo::GetParentClass(const TY_ClassInfo& Class) const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (p->IsClassType(Class)) return p;
    return nullptr;
}

TY_Quarvo* TY_Quarvo::GetParentClass(quint16 ID) const
{
    const TY_ClassInfo* cls = RegisteredClass(ID);
    return cls ? GetParentClass(*cls) : nullptr;
}

// AParentClass is written on failure too, where it becomes null.
bool TY_Quarvo::GetParentClass(quint16 ID, TY_Quarvo*& AParentClass) const
{
    AParentClass = GetParentClass(ID);
    return AParentClass != nullptr;
}

bool TY_Quarvo::HasAsDirectParent(quint16 ID) const
{
    return ParentQuarvo && ParentQuarvo->IsClassType(ID);
}

// Compares object identity, not class. An object does not count as its own parent.
bool TY_Quarvo::HasClassAsParent(const TY_Quarvo* AParent) const
{
    if (!AParent) return false;
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (p == AParent) return true;
    return false;
}

IQuarvoGraphicElementar* TY_Quarvo::GetParentGraphicElementar()
{
    // Begins with this object. At each level the object is asked before its frame info handler,
    // and a handler that is the object itself is not cast a second time.
    for (TY_Quarvo* p = this; p; p = p->ParentQuarvo) {
        if (auto* element = dynamic_cast<IQuarvoGraphicElementar*>(p)) return element;
        if (TY_Quarvo* handler = p->GetFrameInfoHandler(); handler && handler != p)
            if (auto* element = dynamic_cast<IQuarvoGraphicElementar*>(handler)) return element;
    }
    return nullptr;
}

TY_Quarvo* TY_Quarvo::GetParentClassSelf(const TY_ClassInfo& Class)
{
    return IsClassType(Class) ? this : GetParentClass(Class);
}

TY_Quarvo* TY_Quarvo::FindClass(const TY_ClassInfo& Class)
{
    TY_Quarvo* result = nullptr;
    FindClassWalk(this, Class, result);
    return result;
}

TY_Quarvo* TY_Quarvo::FindClass(quint16 ID)
{
    const TY_ClassInfo* cls = RegisteredClass(ID);
    return cls ? FindClass(*cls) : nullptr;
}

// Looks at direct items only and takes the first match, whereas FindClass searches the whole
// branch and keeps the last.
TY_Quarvo* TY_Quarvo::FindChildClass(const TY_ClassInfo& Class) const
{
    for (TY_Object* item : FItems)
        if (item->IsQuarvo() && static_cast<TY_Quarvo*>(item)->IsClassType(Class))
            return static_cast<TY_Quarvo*>(item);
    return nullptr;
}

TY_Quarvo* TY_Quarvo::FindChildClass(quint16 ID) const
{
    const TY_ClassInfo* cls = RegisteredClass(ID);
    return cls ? FindChildClass(*cls) : nullptr;
}

int TY_Quarvo::CountChildClasses(const TY_ClassInfo& Class) const
{
    int n = 0;
    for (TY_Object* item : FItems)
        if (item->IsQuarvo() && static_cast<TY_Quarvo*>(item)->IsClassType(Class)) ++n;
    return n;
}

TY_Quarvo* TY_Quarvo::FindChildClassByStringMatch(const TY_ClassInfo& Class, const QString& AMatch,
                                                  bool Recurse, TMatchTrigger AMatchTrigger) const
{
    TY_Quarvo* result = nullptr;
    MatchWalk(this, Class, AMatch, Recurse, AMatchTrigger, result);
    return result;
}

TY_Quarvo* TY_Quarvo::FindParentClassChild(const TY_ClassInfo& Class) const
{
    // FindClass tests p itself first, so an ancestor of the class is returned directly. Its walk
    // also comes down through the branch of this object, so the answer can be this object or one
    // of its descendants.
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (TY_Quarvo* found = p->FindClass(Class)) return found;
    return nullptr;
}

TY_Quarvo* TY_Quarvo::FindParentClassChild(quint16 ID) const
{
    const TY_ClassInfo* cls = RegisteredClass(ID);
    return cls ? FindParentClassChild(*cls) : nullptr;
}

void TY_Quarvo::ProcessClass(const TY_ClassInfo& Class, const std::function<void(TY_Quarvo*)>& ClassProc)
{
    // This object is handled before its items, which are read afterwards, so ClassProc must not
    // free the object it is given.
    if (IsClassType(Class)) ClassProc(this);
    // By index: the procedure may change the list it walks.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->IsQuarvo()) static_cast<TY_Quarvo*>(FItems[i])->ProcessClass(Class, ClassProc);
}

qint32 TY_Quarvo::GetLanguageID() const
{
    // The question climbs from parent to parent; an object without a parent answers -1.
    return ParentQuarvo ? ParentQuarvo->GetLanguageID() : -1;
}

TResourceLanguage TY_Quarvo::GetResourceLanguage() const
{
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    // Without translation types the answer is ystr_german, whatever the language number.
    return types ? types->GetTranslationTypeResourceLanguage(GetLanguageID()) : ystr_german;
}
