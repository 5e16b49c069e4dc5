/*
 * Checks registered classes in two ways: whether a class's declared item list agrees with what a
 * new object of it holds and offers, and whether a filled object comes back unchanged from its
 * binary, XML and JSON forms. Both checks add a line of text per disagreement and go on, so an
 * empty list means agreement. For a round trip, an object is filled with test values, sent into a
 * new object and compared with an expected tree, from which the contents a form does not carry
 * have been removed. Items that a load changes by design are named in a rule table and taken out
 * of both trees before the comparison. The classes come from the shared registry, which one
 * function here empties and fills again.
 */
#include "core/testsupport/QuarvoClassChecks.h"

#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

namespace {

// Asks the registry for each non-zero 16-bit ID, so the result comes in ascending order of class
// ID. An ID without a class gives null and is left out.
std::vector<TY_ClassInfo*> RegisteredClasses()
{
    std::vector<TY_ClassInfo*> classes;
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    // The counter is an int because the end value 65536 does not fit a quint16: a 16-bit counter
    // would go from 65535 back to 0 and the loop would not end.
    for (int id = 1; id < 65536; ++id)
        if (TY_ClassInfo* c = registry.GetQuarvoClass(quint16(id))) classes.push_back(c);
    return classes;
}

// The item lines of the class and its ancestors, the root class's first.
std::vector<const TQuarvoItemDecl*> DeclaredItems(const TY_ClassInfo& Class)
{
    // Ancestors go in at the front while the walk climbs through Parent: for a class C under B
    // under A, the chain grows as C, then B C, then A B C.
    std::vector<const TY_ClassInfo*> chain;
    for (const TY_ClassInfo* c = &Class; c; c = c->Parent)
        chain.insert(chain.begin(), c);
    // The pointers lead into the classes' own item lists, nothing is copied. A class without a
    // list adds nothing, and an ident declared at two levels appears twice, the ancestor's line
    // first.
    std::vector<const TQuarvoItemDecl*> items;
    for (const TY_ClassInfo* c : chain)
        if (const TQuarvoItemList* list = QuarvoClassItemList(*c))
            for (const TQuarvoItemDecl& item : list->Items)
                items.push_back(&item);
    return items;
}

// Gives the class name as a QString, the form in which the messages use it and RulesOf compares it
// with the names of the rule table.
QString Name(const TY_ClassInfo& Class)
{
    return QString::fromLatin1(Class.Name);
}

// A value other than every default of the layouts, for each value class.
TY_Variant TestValue(TPropTag Tag, quint8 Ident)
{
    // The value depends on the value class, and for texts on the ident as well. CheckClass uses it
    // to try the typed accessors, Fill to give an object contents that a round trip has to carry.
    switch (Tag) {
    case ptString:
    // The ident becomes part of the text, so text items with different idents hold different
    // values: item 3 gets "v3" and item 12 gets "v12". A text that ends up under another ident
    // then shows as a difference.
    case ptMemo: return TY_Variant(QStringLiteral("v%1").arg(Ident));
    case ptByte: return TY_Variant::Byte(1);  // also a true Boolean and a valid enumeration
    // 2.5, like 45000.5 and 0.25 below, is a sum of powers of two and so is held exactly in a
    // double. SameValue can therefore compare with == and needs no tolerance.
    case ptReal: return TY_Variant::Double(2.5);
    case ptDateTime: return TY_Variant::Double(45000.5);
    case ptTime: return TY_Variant::Double(0.25);
    // All other value classes get the integer 7. Fill does not come here for ptStream, whose
    // contents it writes as bytes.
    default: return TY_Variant::Int32(7);
    }
}

// Decides by the value class of the item which comparison applies: text for strings and memos, a
// double for the rest.
bool SameValue(TPropTag Tag, const TY_Variant& a, const TY_Variant& b)
{
    if (Tag == ptString || Tag == ptMemo) return a.ToString() == b.ToString();
    return a.ToDouble() == b.ToDouble();
}

// Tells whether an item found in an object is the one a declaration line describes. CheckClass
// uses it in both directions: to find a line for an item, and to test the item found under a
// line's ident.
bool Matches(const TQuarvoItemDecl& item, const TY_Object& o)
{
    // The ident comes first for all kinds of lines, so an item of the right class under another
    // ident is no match.
    if (item.Ident != o.Ident) return false;
    if (item.IsValue()) return o.IsProperty() && o.Tag() == item.PropertyClass;
    // An item a new collection holds (a palette is never empty) is declared
    // by its collection line.
    if (item.Kind == TQuarvoItemKind::Collection)
        return o.IsQuarvo() && static_cast<const TY_Quarvo&>(o).ClassType().InheritsFrom(*item.Class);
    // From here on a line has to be a child line; one that is neither a value, a collection nor a
    // child matches no object.
    if (!item.IsChild()) return false;
    if (!o.IsQuarvo()) return false;
    // A child's class is compared by the address of its class info, so an object of a derived
    // class does not match a line that names the base class. The collection case above is wider
    // and accepts derived classes through InheritsFrom.
    return item.Kind == TQuarvoItemKind::AnyChild ||
           &static_cast<const TY_Quarvo&>(o).ClassType() == item.Class;
}

// Compares one class's declaration with a new, unfilled object, with its collection options, its
// JSON rows and its typed accessors. Findings go straight into Lines, so those made before an
// exception are kept; the exception itself is left to the caller.
void CheckClass(TY_ClassInfo& Class, QStringList& Lines)
{
    const QString name = Name(Class);
    const std::vector<const TQuarvoItemDecl*> declared = DeclaredItems(Class);
    QuarvoPtr<TY_Quarvo> o = TY_Quarvo::CreateRoot(Class);

    // The layout holds exactly the declared items.
    for (const TY_Object* item : *o) {
        // One matching line is enough, whichever class of the ancestor chain declares it. This
        // direction finds items the layout creates without a declaration; the loop after it finds
        // declarations without an item.
        bool found = false;
        for (const TQuarvoItemDecl* d : declared)
            found = found || Matches(*d, *item);
        if (!found)
            Lines << QStringLiteral("%1: item %2 of the layout is not declared").arg(name).arg(item->Ident);
    }
    // Both expectations start as "none", so a class without a collection line has to have
    // collection options that name nothing. The loop just records the collection lines, and they
    // are compared once it has ended.
    const TY_ClassInfo* declaredCollection = nullptr;
    TPropTag declaredValues = ptNone;
    for (const TQuarvoItemDecl* d : declared) {
        // Looked up by ident for each line, though the collection kinds below do not use it: what
        // they declare shows in the object's options.
        const TY_Object* item = o->GetObject(d->Ident);
        switch (d->Kind) {
        case TQuarvoItemKind::Value:
        case TQuarvoItemKind::Child:
        case TQuarvoItemKind::ChildNewOrStored:
        case TQuarvoItemKind::AnyChild:
            // Being present is not enough: the item also has to have the declared value class or
            // child class. A missing item and one of the wrong class give the same message.
            if (!item || !Matches(*d, *item))
                Lines << QStringLiteral("%1: declared item %2 is not in the layout").arg(name).arg(d->Ident);
            break;
        // Such a child may exist only after a load that found data for it, so for a newly created
        // object the test is turned round and its presence is the disagreement.
        case TQuarvoItemKind::ChildIfStored:
            if (item) Lines << QStringLiteral("%1: item %2 made without stored data").arg(name).arg(d->Ident);
            break;
        // A later line replaces an earlier one. As the declarations run from the root class down,
        // the line of the most derived class is the one compared.
        case TQuarvoItemKind::Collection: declaredCollection = d->Class; break;
        case TQuarvoItemKind::ValueCollection: declaredValues = d->PropertyClass; break;
        }
    }
    // The collection options name the declared item class.
    if (o->CollectionClassType() != declaredCollection)
        Lines << QStringLiteral("%1: collection options name %2, the items %3")
                     .arg(name,
                          o->CollectionClassType() ? Name(*o->CollectionClassType()) : QStringLiteral("none"),
                          declaredCollection ? Name(*declaredCollection) : QStringLiteral("none"));
    // The same for collections of plain values, where ptNone on both sides means that neither
    // names a value class.
    if (o->CollectionPropertyClass() != declaredValues)
        Lines << QStringLiteral("%1: collection options name value class %2, the items %3")
                     .arg(name)
                     .arg(int(o->CollectionPropertyClass()))
                     .arg(int(declaredValues));

    // Each JSON row is a declared item's, and each declared name has its row.
    const std::vector<const TQuarvoAttribute*> rows = QuarvoClassAttributes(Class);
    // Looks for a declaration for each JSON row. Ident, class name and property names all have to
    // agree, and the line has to say that it has a row, so a row for an item declared without one
    // is reported too.
    for (const TQuarvoAttribute* row : rows) {
        // The declared names are one text and the row's are a list, so both are brought to the
        // same form first: "Left, Top" loses its blank and becomes "Left,Top", which is what
        // joining the list Left, Top with a comma gives. The order of the names counts.
        bool found = false;
        for (const TQuarvoItemDecl* d : declared)
            found = found || (d->HasJSONRow() && d->Ident == row->StreamIdent &&
                              row->YClassName == QLatin1StringView(d->ClassName) &&
                              row->PropertyNames.join(QLatin1Char(',')) ==
                                  QString::fromLatin1(d->Names).remove(QLatin1Char(' ')));
        if (!found)
            Lines << QStringLiteral("%1: JSON row %2 %3 is no declared item")
                         .arg(name)
                         .arg(row->StreamIdent)
                         .arg(row->YClassName);
    }
    // The other direction, for declared items no row belongs to, which the loop above cannot see
    // because it starts from the rows. Ident and class name suffice here: a row that differs in
    // its property names has already been reported above.
    for (const TQuarvoItemDecl* d : declared) {
        if (!d->HasJSONRow()) continue;
        bool found = false;
        for (const TQuarvoAttribute* row : rows)
            found =
                found || (row->StreamIdent == d->Ident && row->YClassName == QLatin1StringView(d->ClassName));
        if (!found) Lines << QStringLiteral("%1: declared item %2 has no JSON row").arg(name).arg(d->Ident);
    }

    // The typed accessors reach the declared ident with its value class.
    for (const TQuarvoItemDecl* d : declared) {
        // Both accessors are needed for this test, the setter to write and the getter to read
        // back. Lines with just one of them are passed over.
        if (d->SetTyped && d->GetTyped) {
            // Every line gets a new object, so a value written for an earlier item cannot make a
            // wrong accessor look right.
            QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(Class);
            const TY_Variant v = TestValue(d->PropertyClass, d->Ident);
            d->SetTyped(*fresh, v);
            const TY_Property* p = fresh->GetProperty(d->Ident);
            // The value is read twice, by ident and through the typed getter. If setter and getter
            // both used ident 5 where 4 is declared, they would agree with each other; reading
            // item 4 directly shows the mistake. The tag is compared as well, since SameValue does
            // not look at the kind of number.
            if (!p || p->Tag() != d->PropertyClass || !SameValue(d->PropertyClass, p->GetVariantValue(), v) ||
                !SameValue(d->PropertyClass, d->GetTyped(*fresh), v))
                Lines << QStringLiteral("%1: %2 does not reach item %3")
                             .arg(name, QLatin1StringView(d->Getter))
                             .arg(d->Ident);
        }
        // Compares addresses within the same object, so the accessor has to give the child itself
        // and not an equal copy. Null from both sides is agreement, as for a child that a new
        // object does not have.
        if (d->GetChildTyped && d->GetChildTyped(*o) != o->GetChild(d->Ident))
            Lines << QStringLiteral("%1: %2 does not give child %3")
                         .arg(name, QLatin1StringView(d->Getter))
                         .arg(d->Ident);
    }
}

// ---- Round trip ----------------------------------------------------------------------------

constexpr int MaxFillDepth = 4;

// Gives the whole tree test values down to MaxFillDepth, the root being depth 0. The limit is what
// ends the recursion for classes whose collection holds their own class: each added item could
// otherwise get an item of its own without end.
void Fill(TY_Quarvo& o, int depth)
{
    // Objects at depths 0 to 3 get a collection item, those at depth 4 do not. A class that
    // collects itself thus becomes a chain of five objects, the last with its collection as it was
    // created.
    if (depth < MaxFillDepth) {
        // A collection gets one item of its class (not for a collection of any class).
        if (const TY_ClassInfo* c = o.CollectionClassType(); c && c != &TY_Quarvo::QClass)
            o.AddClassToCollection(*c);
        else if (const TPropTag tag = o.CollectionPropertyClass(); tag != ptNone)
            o.AddPropertyCollectionItem(tag, -1);
    }
    // Taken after the collection item was added, so that this item is filled as well. The loop
    // runs over a copy of the pointers and does not hold iterators of the object while its items
    // are being changed.
    const std::vector<TY_Object*> items(o.begin(), o.end());
    for (TY_Object* item : items) {
        if (item->IsQuarvo()) {
            // A child of an object at depth 4 is not entered and keeps the values it was created
            // with; the plain values of the depth 4 object itself are still set below.
            if (depth < MaxFillDepth) Fill(*static_cast<TY_Quarvo*>(item), depth + 1);
            continue;
        }
        // What is not a TY_Quarvo is taken to be a property; the cast relies on there being just
        // these two kinds of items.
        auto* p = static_cast<TY_Property*>(item);
        // A stream has no variant value here, so it gets two bytes of contents; the length 2
        // leaves out the literal's closing zero. The contents have to differ from a new object's
        // for a form that loses them to be noticed.
        if (p->Tag() == ptStream)
            static_cast<TY_PropertyStream*>(p)->Prepare().WriteBuffer("ab", 2);
        else
            p->SetVariantValue(TestValue(p->Tag(), p->Ident));
    }
}

// Searches the item lists from the class up through its ancestors for a line of this ident and
// kind. The order does not matter, since one such line is enough. ExpectAfterJSON asks it for
// children that a load leaves out.
bool IsChildNewOrStored(const TY_ClassInfo& Class, quint8 Ident)
{
    for (const TY_ClassInfo* c = &Class; c; c = c->Parent)
        if (const TQuarvoItemList* list = QuarvoClassItemList(*c))
            for (const TQuarvoItemDecl& item : list->Items)
                if (item.Ident == Ident && item.Kind == TQuarvoItemKind::ChildNewOrStored) return true;
    return false;
}

// What the JSON form brings back: values and children without a JSON row
// (and 64-bit values) come back as a new object has them, collection items
// without one not at all.
void ExpectAfterJSON(TY_Quarvo& o)
{
    // The rows belong to the object's own class, so in the recursion each child is judged by its
    // class's rows. The new object beside it supplies what an item looks like when the form did
    // not carry it.
    const std::vector<const TQuarvoAttribute*> rows = QuarvoClassAttributes(o.ClassType());
    QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(o.ClassType());
    // Runs from the last item to the first because items are removed and inserted on the way: a
    // change at place i moves only items after it, which are already done. A replacement goes in
    // at the same i, which keeps the order of the items.
    for (int i = o.Count() - 1; i >= 0; --i) {
        TY_Object* item = o.At(i);
        bool carried = false;
        for (const TQuarvoAttribute* row : rows) {
            if (row->StreamIdent != item->Ident) continue;
            // A property is carried when a row has its ident and its value class, and 64-bit
            // values are excepted. For a child object the row merely has to be a class row, its
            // class name is not compared.
            if (item->IsProperty() ? row->PropertyTag() == item->Tag() && item->Tag() != ptUInt64
                                   : row->IsClass())
                carried = true;
        }
        // A carried child may itself hold items that the form leaves out, so it is worked through
        // in the same way. A carried property stays as it was filled.
        if (carried) {
            if (item->IsQuarvo()) ExpectAfterJSON(*static_cast<TY_Quarvo*>(item));
            continue;
        }
        // Ident 0 is not looked up in the new object, so an item without an ident that is not
        // carried is removed without a replacement. The lookup can also give null for an item the
        // new object does not have, with the same result.
        TY_Object* made = item->Ident ? fresh->GetObject(item->Ident) : nullptr;
        o.AtFree(i);
        if (!made) continue;
        // A loaded object has such a child only when the form stored it.
        if (made->IsQuarvo() && IsChildNewOrStored(o.ClassType(), made->Ident)) continue;
        // The new object keeps its own item and the expected tree gets a copy, as each of the two
        // trees has to own its items.
        if (made->IsProperty()) {
            o.AtInsert(i, static_cast<TY_Property*>(made)->Clone());
        } else {
            // A child object is copied as a root of its own, with its contents as the new object
            // made them; nothing in it is filled.
            QuarvoPtr<TY_Quarvo> copy = static_cast<TY_Quarvo*>(made)->CreateRootClassCopy();
            // The ident is carried over by hand so that the copy stands in the expected tree under
            // the ident of the item it replaces.
            copy->Ident = made->Ident;
            // AtInsert takes the pointer type of the base class, so ownership is released from the
            // one pointer and handed to the other; after this the tree owns the copy.
            o.AtInsert(i, QuarvoPtr<TY_Object>(copy.release()));
        }
    }
}

// The class XML form carries no stream contents: a stream comes back as a new
// object has it.
void ExpectWithoutStreams(TY_Quarvo& o)
{
    // The stream items stay in their places and lose just their contents, so neither the number
    // nor the order of the items changes during the loop.
    for (TY_Object* item : o) {
        if (item->IsQuarvo())
            ExpectWithoutStreams(*static_cast<TY_Quarvo*>(item));
        else if (item->Tag() == ptStream)
            static_cast<TY_PropertyStream*>(item)->SetData(nullptr);
    }
}

// Gives the rules for one tested class and one form. ClassName is the class of the root object
// being sent, not that of the object that holds the changed item. For TYClass_DrawLine, "binary"
// gives two rules and "xml" one.
std::vector<const TQuarvoRoundTripRule*> RulesOf(const QString& ClassName, const char* Form)
{
    std::vector<const TQuarvoRoundTripRule*> rules;
    // The form is compared as text, not as a pointer. The addresses kept here lead into the static
    // rule table and so stay valid after the return.
    for (const TQuarvoRoundTripRule& r : QuarvoRoundTripRules())
        if (ClassName == QLatin1StringView(r.ClassName) && qstrcmp(Form, r.Form) == 0) rules.push_back(&r);
    return rules;
}

// An item a rule took out of an object, to be put back in its place.
struct TTakenItem {
    // The object the item came from, which is not owned here. It has to live until the item is put
    // back.
    TY_Quarvo* Owner;
    // The place at the moment of removal, counted after any earlier removals from the same owner.
    // It is therefore right again only when the later removals have been undone first.
    int Index;
    // Owns the item while it is out of the tree. For items that are not put back, it is destroyed
    // together with this record.
    QuarvoPtr<TY_Object> Item;
};

// Takes the item a rule names out of every object of its class in the tree.
void TakeRuleItem(TY_Quarvo& o, const TQuarvoRoundTripRule& Rule, std::vector<TTakenItem>& Taken)
{
    // The class has to have exactly the name in the rule; objects of derived classes are not met.
    // All items with the ident are taken, from the last to the first, so that the places still to
    // be visited do not move. With idents 12, 5, 12 and a rule for 12, places 2 and 0 are recorded
    // in this order.
    if (QLatin1StringView(o.ClassType().Name) == QLatin1StringView(Rule.ItemClass))
        for (int i = o.Count() - 1; i >= 0; --i)
            if (o.At(i)->Ident == Rule.Ident) Taken.push_back({&o, i, o.AtDelete(i)});
    // Goes on into the children that are left. What lies inside an item just taken out is not
    // visited, as it is already out of the comparison.
    for (TY_Object* item : o)
        if (item->IsQuarvo()) TakeRuleItem(*static_cast<TY_Quarvo*>(item), Rule, Taken);
}

// The items back in their places, the last taken first.
void PutBack(std::vector<TTakenItem>& Taken)
{
    // Undoes the removals in reverse over all rules together, since each place is counted in the
    // list as it was at that moment. For the recorded places 2 and 0, the item of place 0 goes in
    // first, and place 2 is then the end of a list of two items.
    for (auto it = Taken.rbegin(); it != Taken.rend(); ++it)
        it->Owner->AtInsert(it->Index, std::move(it->Item));
    // The records now hold pointers that have been moved from, so they are dropped and cannot be
    // put back a second time.
    Taken.clear();
}

}  // namespace

// Finds out which classes a registration function brings by running it on a reinitialized
// registry, then restores the core registration. The registry is changed for the duration of the
// call, so nothing else may rely on its contents meanwhile. The class infos returned have to
// outlive their registry entries, since the registry is set up anew before the caller sees them.
std::vector<TY_ClassInfo*> ClassesOfRegistration(void (*Registration)())
{
    // Taken before the registry is emptied, to be compared at the end with the count after the
    // restoration.
    const int before = QuarvoClassRegistry().Count();
    ReinitializeQuarvoClassRegistry();
    Registration();
    // Has to be read before the next line empties the registry again. It holds whatever is
    // registered at this point, including anything the reinitialization itself may leave there.
    std::vector<TY_ClassInfo*> own = RegisteredClasses();
    // Emptied once more so that the classes of Registration do not stay behind next to the core
    // classes.
    ReinitializeQuarvoClassRegistry();
    RegisterQuarvoCoreClasses();
    // Just the number of classes is compared, not which ones they are. A difference means that the
    // registry held something that RegisterQuarvoCoreClasses does not bring back. The expectation
    // does not end the function, so the list is still returned.
    EXPECT_EQ(QuarvoClassRegistry().Count(), before)
        << "the fixture registered classes beyond its added registrations";
    return own;
}

// Takes the classes that are registered at the moment of the call, so the registrations have to be
// done before it.
QStringList QuarvoItemListDisagreements()
{
    return QuarvoItemListDisagreements(RegisteredClasses());
}

// Checks the given classes in their order and gathers the lines of all of them, so one run shows
// all disagreements and not just the first.
QStringList QuarvoItemListDisagreements(const std::vector<TY_ClassInfo*>& Classes)
{
    QStringList lines;
    for (TY_ClassInfo* c : Classes) {
        // The try block is inside the loop: a class that throws costs just the rest of its own
        // check, and the next class is still looked at.
        try {
            CheckClass(*c, lines);
        } catch (const std::exception& e) {
            // The exception becomes a line with the class name, after any lines CheckClass had
            // already written for the class.
            lines << QStringLiteral("%1: %2").arg(Name(*c), QString::fromUtf8(e.what()));
        }
    }
    return lines;
}

// Each rule names the root class tested, the form, the class of the object holding the item, the
// item's ident and the reason. A rule holds for one root class and one form: the font rule for
// ident 12, for example, is listed again under every tested class whose tree needs it.
const std::vector<TQuarvoRoundTripRule>& QuarvoRoundTripRules()
{
    // The check's texts are no protected form, and its collections deeper
    // than it fills are empty: both meet the rules below.
    static constexpr const char* kPortalPassword =
        "a web-portal password not in the protected form is removed on load: it may be clear text";
    static constexpr const char* kInGraphic = "IsInGraphic is set back after every load";
    static constexpr const char* kProxy =
        "the proxy values live in the settings store: they are taken out before the file is written";
    static constexpr const char* kNoGUIDInJSON =
        "the JSON form carries no GUID: a loaded object keeps its new one";
    static constexpr const char* kFieldCaption =
        "an empty list of localized long names gets the stored long name as that of language 0";
    static constexpr const char* kTableCaption =
        "an empty list of localized display names gets the stored display name as that of language 0";
    static constexpr const char* kSystemStructures =
        "the built-in structures are built anew after a load; what the stream held is dropped";
    static constexpr const char* kGroundTypeCount =
        "an interbedded description gets a second ground type on load, another keeps exactly one";
    static constexpr const char* kUGLName =
        "an empty list of localized names gets the plain name as that of language 0";
    static constexpr const char* kLinkStructure =
        "the structure of the link rows of an import job or object-group import is built anew on every load";
    static constexpr const char* kCalcAll = "CalcAll of the list-compare options is false after every load";
    static constexpr const char* kActivePageView =
        "an active page view beyond the page's views is lowered to the last one after every load";
    static constexpr const char* kDefaultReportColumn =
        "a report without columns gets the column \"$DEPTH$\" after every load";
    static constexpr const char* kPaletteEntry =
        "a palette without entries gets one entry \"untitled\" after every load";
    static constexpr const char* kAxisTextAlign =
        "the axis label fonts of a data-sequence diagram get their fixed alignments after every load";
    static constexpr const char* kMasterScale =
        "with the master scale every series of a data-sequence diagram gets a copy of it after every load";
    static constexpr const char* kCommandSets =
        "each command set of a basic sign gets three command lists after every load";
    static constexpr const char* kSectionSymbolScale =
        "a section scales its symbols itself: ScaleRotatedSymbol is switched off after every load";
    // Whether the correction takes place depends on the face and on the fonts present, so a load
    // may also leave the value as it was. The rows with this reason therefore end in true, which
    // allows them to change nothing.
    static constexpr const char* kFontCharSet = "a character set the face does not offer is corrected after "
                                                "every load (where a font database exists)";
    static constexpr const char* kScaleUnitFactor =
        "an old scale unit factor becomes the factor, the paper unit and its symbol after every load";
    static constexpr const char* kElementKind = "a standard element carries its kind after every load";
    static constexpr const char* kReportElementColumns =
        "the JSON form of a report element brings the report's added column back as the default column";
    static constexpr const char* kSectionDefaultScenes =
        "a cross section without scenes gets the default scenes after every load";
    static constexpr const char* kSitePlanDefaultScenes =
        "an empty site-plan scene set gets the default scenes after every load";
    static constexpr const char* kEmptyAttributes =
        "an attribute record without values is not written: a loaded line gets a new one";
    static constexpr const char* kTextStyle =
        "a text's scaling bits follow its word wrap and angle after every load";
    static constexpr const char* kGrainAxes =
        "the axes of a grain-size chart get their fixed settings after every load";
    static constexpr const char* kHydrometerRange =
        "a hydrometer copy without a scale range gets 0.995 to 1.03 after every load of its analysis";
    static constexpr const char* kInputPropertyDictionary =
        "the dictionary of an input property's text definition is named after the property after every load";
    static constexpr const char* kMorvelCodeLists = "the geotechnical configuration's code lists (and its "
                                                    "input properties' ones) are named after every load";
    static constexpr const char* kDiagParamList =
        "the hydrochemical parameter list gets every parameter number no item carries after every load";
    // Built on the first call and kept, so RulesOf can hand out pointers to its rows. The test for
    // outdated rules looks at all rows of a class and form together, and one row with true at its
    // end switches it off for the whole group: the three binary rows of TYClass_DrawText are such
    // a group because of their font row.
    static const std::vector<TQuarvoRoundTripRule> rules = {
        // Geotechnical input properties
        {"TYClass_InputProperty", "binary", "TYClass_DictionaryDescription", 1, kInputPropertyDictionary},
        {"TYClass_InputProperty", "binary", "TYClass_DictionaryDescription", 2, kInputPropertyDictionary},
        {"TYClass_InputProperty", "json", "TYClass_DictionaryDescription", 1, kInputPropertyDictionary},
        {"TYClass_InputProperty", "json", "TYClass_DictionaryDescription", 2, kInputPropertyDictionary},
        {"TYClass_InputProperties", "binary", "TYClass_DictionaryDescription", 1, kInputPropertyDictionary},
        {"TYClass_InputProperties", "binary", "TYClass_DictionaryDescription", 2, kInputPropertyDictionary},
        {"TYClass_InputProperties", "json", "TYClass_DictionaryDescription", 1, kInputPropertyDictionary},
        {"TYClass_InputProperties", "json", "TYClass_DictionaryDescription", 2, kInputPropertyDictionary},
        {"TYClass_InputProperty", "json", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_InputProperties", "json", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_Morvel_Config", "binary", "TYClass_DictionaryDescription", 1, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "binary", "TYClass_DictionaryDescription", 2, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "binary", "TYClass_DictionaryDescription", 4, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_Morvel_Config", "json", "TYClass_DictionaryDescription", 1, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "json", "TYClass_DictionaryDescription", 2, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "json", "TYClass_DictionaryDescription", 4, kMorvelCodeLists},
        {"TYClass_Morvel_Config", "json", "TYClass_FieldDef", 19, kFieldCaption},
        // Graphics
        {"TYClass_DrawRectangle", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawText", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawLine", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawLine", "binary", "TYClass_Record", 2, kEmptyAttributes},
        {"TYClass_DrawLine", "xml", "TYClass_Record", 2, kEmptyAttributes},
        {"TYClass_DrawCircle", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawEllipse", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawSymbol", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawGDChart", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawReport", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawReport", "json", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawReport", "json", "TYClass_Report", 2, kReportElementColumns},
        {"TYClass_DrawText", "binary", "TYClass_GraphicBasic", 4, kTextStyle},
        {"TYClass_DrawText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_ScaleParams", "binary", "TYClass_ScaleParams", 16, kScaleUnitFactor},
        {"TYClass_SectionParams", "binary", "TYClass_ScaleParams", 16, kScaleUnitFactor},
        {"TYClass_SectionParams", "binary", "TYClass_ScaleParams", 17, kScaleUnitFactor},
        {"TYClass_SectionParams", "binary", "TYClass_ScaleParams", 18, kScaleUnitFactor},
        {"TYClass_SectionParams", "binary", "TYClass_ScaleParams", 19, kScaleUnitFactor},
        {"TYClass_Section", "binary", "TYClass_ScaleParams", 16, kScaleUnitFactor},
        {"TYClass_Section", "binary", "TYClass_ScaleParams", 17, kScaleUnitFactor},
        {"TYClass_Section", "binary", "TYClass_ScaleParams", 18, kScaleUnitFactor},
        {"TYClass_Section", "binary", "TYClass_ScaleParams", 19, kScaleUnitFactor},
        {"TYClass_Sections", "binary", "TYClass_ScaleParams", 16, kScaleUnitFactor},
        {"TYClass_Sections", "binary", "TYClass_ScaleParams", 17, kScaleUnitFactor},
        {"TYClass_Sections", "binary", "TYClass_ScaleParams", 18, kScaleUnitFactor},
        {"TYClass_Sections", "binary", "TYClass_ScaleParams", 19, kScaleUnitFactor},
        {"TYClass_Section", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_Sections", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_Section", "json", "TYClass_SectionScenes", 0, kSectionDefaultScenes},
        {"TYClass_Sections", "json", "TYClass_SectionScenes", 0, kSectionDefaultScenes},
        {"TYClass_ScaleParams", "binary", "TYClass_ScaleParams", 17, kScaleUnitFactor},
        {"TYClass_ScaleParams", "binary", "TYClass_ScaleParams", 18, kScaleUnitFactor},
        {"TYClass_ScaleParams", "binary", "TYClass_ScaleParams", 19, kScaleUnitFactor},
        {"TYClass_PageParams", "binary", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_RUZA_LayerCrossSection", "binary", "TYClass_RUZA_LayerBasic", 2,
         "a cross-section layer is of the graphics type again after every load"},
        {"TYClass_RUZA_LayerQuery", "binary", "TYClass_RUZA_LayerBasic", 2,
         "a query layer is of the query type again after every load"},
        {"TYClass_PageParams", "xml", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_GraphicPage", "binary", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_GraphicPage", "xml", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_GraphicPage", "binary", "TYClass_GraphicPage", 8, kActivePageView},
        {"TYClass_GraphicPage", "xml", "TYClass_GraphicPage", 8, kActivePageView},
        {"TYClass_GraphicPage", "json", "TYClass_GraphicPage", 8, kActivePageView},
        {"TYClass_GraphicSignPalette", "json", "TYClass_GraphicSignPalette", 0, kPaletteEntry},
        {"TYClass_LinePalette", "json", "TYClass_LinePalette", 0, kPaletteEntry},
        {"TYClass_FontPalette", "json", "TYClass_FontPalette", 0, kPaletteEntry},
        {"TYClass_SymbolPalette", "json", "TYClass_SymbolPalette", 0, kPaletteEntry},
        {"TYClass_ReportCols", "json", "TYClass_ReportCols", 0, kDefaultReportColumn},
        {"TYClass_Report", "json", "TYClass_ReportCols", 0, kDefaultReportColumn},
        {"TYClass_ReportParams", "json", "TYClass_ReportCols", 0, kDefaultReportColumn},
        {"TYClass_UserPalette", "json", "TYClass_ColorPalette", 0, kPaletteEntry},
        {"TYClass_UserPalette", "json", "TYClass_GraphicSignPalette", 0, kPaletteEntry},
        {"TYClass_UserPalette", "json", "TYClass_LinePalette", 0, kPaletteEntry},
        {"TYClass_UserPalette", "json", "TYClass_FontPalette", 0, kPaletteEntry},
        {"TYClass_UserPalette", "json", "TYClass_SymbolPalette", 0, kPaletteEntry},
        {"TYClass_NamedFont", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_FontPalette", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_UserPalette", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_BasicSign", "json", "TYClass_BasicDrawCommandsSet", 0, kCommandSets},
        {"TYClass_Font", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_GrfExpText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RUZA_MapLayout", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RUZA_MapLegend", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RUZA_MapLegend_LayerOptions", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RUZA_MapLegend_ItemOptions", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RUZA_MapScaleBar", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_ScaleBarParams", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_ScaleBarText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_TextOut", "binary", "TYClass_Font", 12, kFontCharSet, true},
        // Log columns (their fonts meet the font's rule)
        {"TYClass_Log", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_LogText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_Samples", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SampleText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_GWater", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_GWaterTextOptions", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_Well", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_WellText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        // Data-sequence diagrams and depth scales
        {"TYClass_DataSeq", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeq", "binary", "TYClass_Font", 9, kAxisTextAlign},
        {"TYClass_DataSeq", "binary", "TYClass_ValueAxisParams", 15, kMasterScale},
        {"TYClass_DataSeqSeries", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqSerie", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqGraphic", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqTable", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqPeakValues", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqLink", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqLayout", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DataSeqCaption", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_ValueAxis", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_ValueAxisText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DepthAxis", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DepthAxisText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DepthScale", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DepthScaleText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SectionObjectInfo", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlanGridText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlanFrame", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SectionHorScale", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlanFrames", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlanScenes", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlan", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SitePlanScenes", "json", "TYClass_SitePlanScenes", 0, kSitePlanDefaultScenes},
        {"TYClass_SitePlan", "json", "TYClass_SitePlanScenes", 0, kSitePlanDefaultScenes},
        {"TYClass_Siteplans", "json", "TYClass_SitePlanScenes", 0, kSitePlanDefaultScenes},
        {"TYClass_SectionHorScaleGraphic", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DrawSectionObjectInfo", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawSectionObjectInfo", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DrawSectionHorScale", "binary", "TYClass_GraphicBasic", 1, kElementKind},
        {"TYClass_DrawSectionHorScale", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_SectionSymbol", "binary", "TYClass_SingleSymbol", 4, kSectionSymbolScale},
        // Charts (their fonts meet the font's rule)
        {"TYClass_YDChartParams", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChart", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartDrawSeries", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartSeries", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartSerie", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartPointLabel", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartTemplate", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_TextDrawOption", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineChart", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineAxis", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeAxisText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartDesign", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_UserTexts", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_UserText", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_Chart_ValueLegend", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartRose", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RegressionTextResults", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineRegression", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_RegressionTextResult", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineSeries", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineSerie", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineGraphic", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineSpecials", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDTimeLineSpecial", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 2, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_YDChart", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_YDChartPiper", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_YDChartDurov", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_YDChartGenese", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_DiagParams", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 3, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 4, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 5, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 7, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 10, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 11, kGrainAxes},
        {"TYClass_YDChartParams", "binary", "TYClass_ValueAxisParams", 14, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 2, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 3, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 4, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 5, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 7, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 10, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 11, kGrainAxes},
        {"TYClass_YDChart", "binary", "TYClass_ValueAxisParams", 14, kGrainAxes},
        // The chart element holds the chart parameters.
        {"TYClass_DrawGDChart", "binary", "TYClass_Font", 12, kFontCharSet, true},
        {"TYClass_DrawGDChart", "binary", "TYClass_DiagParams", 0, kDiagParamList},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 2, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 3, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 4, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 5, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 7, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 10, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 11, kGrainAxes},
        {"TYClass_DrawGDChart", "binary", "TYClass_ValueAxisParams", 14, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 2, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 3, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 4, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 5, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 7, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 10, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 11, kGrainAxes},
        {"TYClass_YDChartGrain", "binary", "TYClass_ValueAxisParams", 14, kGrainAxes},
        // Grain-size analyses
        {"TYClass_GrainMain", "binary", "TYClass_GrainConfAreometer", 10, kHydrometerRange},
        {"TYClass_GrainMain", "binary", "TYClass_GrainConfAreometer", 17, kHydrometerRange},
        {"TYClass_GrainAlluviumAnalysis", "binary", "TYClass_GrainConfAreometer", 10, kHydrometerRange},
        {"TYClass_GrainAlluviumAnalysis", "binary", "TYClass_GrainConfAreometer", 17, kHydrometerRange},
        // Measurements
        {"TYClass_ListCompareOptions", "binary", "TYClass_ListCompareOptions", 5, kCalcAll},
        {"TYClass_YMesImport", "binary", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImport", "json", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImport", "xml", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImportMesPointLink", "binary", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImportMesPointLink", "json", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImportMesPointLink", "xml", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImportParameterLink", "binary", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_YMesImportParameterLink", "json", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_ImportObjectGroup", "binary", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_ImportObjectGroup", "json", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_ImportObjectGroupObjectLink", "binary", "TYClass_Table", 1, kLinkStructure},
        {"TYClass_ImportObjectGroupObjectLink", "json", "TYClass_Table", 1, kLinkStructure},
        // Foundation
        {"TYClass_QuarvoUser", "binary", "TYClass_QuarvoUserWGISConfig", 1, kPortalPassword},
        {"TYClass_QuarvoUser", "xml", "TYClass_QuarvoUserWGISConfig", 1, kPortalPassword},
        {"TYClass_PaperSize", "binary", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_PaperSize", "xml", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_PaperSizes", "binary", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_PaperSizes", "xml", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_SystemPaperSizes", "binary", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_SystemPaperSizes", "xml", "TYClass_PaperSize", 6, kInGraphic},
        {"TYClass_SystemConfig", "binary", "TYClass_User_Config", 1, kProxy},
        {"TYClass_SystemConfig", "xml", "TYClass_User_Config", 1, kProxy},
        {"TYClass_UnitSystem", "json", "TYClass_UnitSystem", 1, kNoGUIDInJSON},
        {"TYClass_User", "json", "TYClass_User", 1, kNoGUIDInJSON},
        {"TYClass_UserGroup", "json", "TYClass_UserGroup", 1, kNoGUIDInJSON},
        // Tables
        {"TYClass_FieldDef", "json", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_TableDescription", "json", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_TableStructure", "json", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_Table", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_Tables", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_Tables", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_TableStructures", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_SystemStructures", "binary", "TYClass_SystemStructures", 1, kSystemStructures},
        {"TYClass_SystemStructures", "json", "TYClass_SystemStructures", 1, kSystemStructures},
        // Object types (their table structures meet the tables' rules)
        {"TYClass_ObjectType", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_ObjectType", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_ObjectTypes", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_ObjectTypes", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_ObjectTypeDefinitions", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_ObjectTypeDefinitions", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_OnlineObjectTypeVersion", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_OnlineObjectTypeVersion", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_ObjectTypeDefinitionsHolder", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_ObjectTypeDefinitionsHolder", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_ObjectTypeDefinitionsCacheItem", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_ObjectTypeDefinitionsCacheItem", "binary", "TYClass_TableDescription", 7, kTableCaption},
        {"TYClass_DataSequenceType", "json", "TYClass_FieldDef", 19, kFieldCaption},
        {"TYClass_DataSequenceTypesHolder", "binary", "TYClass_FieldDef", 19, kFieldCaption},
        // Dictionaries
        {"TYClass_DictionaryRegistrationItem", "json", "TYClass_DictionaryRegistrationItem", 11,
         kTableCaption},
        // Ground descriptions
        {"TYClass_UGL_Layer", "binary", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Layer", "xml", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Layers", "binary", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Layers", "xml", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_LayerData", "binary", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_LayerData", "xml", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Sample", "binary", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Sample", "xml", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Borehole", "binary", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Borehole", "xml", "TYClass_UGL_Description", 2, kGroundTypeCount},
        {"TYClass_UGL_Conf_Standards", "binary", "TYClass_UGL_Conf_Property", 5, kUGLName},
        {"TYClass_UGL_Conf_Standards", "binary", "TYClass_UGL_Conf_GroundType", 6, kUGLName},
        {"TYClass_UGL_Conf", "binary", "TYClass_UGL_Conf_Property", 5, kUGLName},
        {"TYClass_UGL_Conf", "binary", "TYClass_UGL_Conf_GroundType", 6, kUGLName},
        {"TYClass_UGL_Property", "json", "TYClass_UGL_Property", 3, kNoGUIDInJSON},
        {"TYClass_UGL_GroundType", "json", "TYClass_UGL_GroundType", 3, kNoGUIDInJSON},
        {"TYClass_UGL_GroundType", "json", "TYClass_UGL_Property", 3, kNoGUIDInJSON},
        {"TYClass_UGL_Description", "json", "TYClass_UGL_GroundType", 3, kNoGUIDInJSON},
        {"TYClass_UGL_SubLayer", "json", "TYClass_UGL_SubLayer", 11, kNoGUIDInJSON},
        {"TYClass_UGL_SubLayer", "json", "TYClass_UGL_GroundType", 3, kNoGUIDInJSON},
        {"TYClass_UGL_Layer", "json", "TYClass_UGL_Layer", 8, kNoGUIDInJSON},
        {"TYClass_UGL_Layer", "json", "TYClass_UGL_GroundType", 3, kNoGUIDInJSON},
    };
    return rules;
}

// Runs the round trips for the classes registered at the moment of the call.
QStringList QuarvoRoundTripFailures()
{
    return QuarvoRoundTripFailures(RegisteredClasses());
}

// Fills one object per class and sends it through the binary, XML and JSON forms in turn. The same
// original is saved each time, so it has to be whole again after each comparison.
QStringList QuarvoRoundTripFailures(const std::vector<TY_ClassInfo*>& Classes)
{
    QStringList lines;
    for (TY_ClassInfo* c : Classes) {
        const QString name = Name(*c);
        // Declared outside the try block because the three checks below go on using the object.
        QuarvoPtr<TY_Quarvo> original;
        try {
            original = TY_Quarvo::CreateRoot(*c);
            // Starts at depth 0, from which the limits in Fill are counted.
            Fill(*original, 0);
        } catch (const std::exception& e) {
            lines << QStringLiteral("%1: cannot be filled: %2").arg(name, QString::fromUtf8(e.what()));
            // Without a filled object there is nothing to send, so the class is left out of all
            // three forms and the next one follows.
            continue;
        }
        // Does one form: send loads the saved original into a new object, and expected is what
        // should have arrived. Expected is changed during the comparison and restored after it. An
        // exception becomes a line for this form, and the forms after it are still tried.
        auto check = [&](const char* form, auto&& send, TY_Quarvo& expected) {
            try {
                // The target is created anew and not copied from the original. Whatever the form
                // or the load leaves out keeps its initial value and shows up as a difference.
                QuarvoPtr<TY_Quarvo> copy = TY_Quarvo::CreateRoot(*c);
                send(*copy);
                const auto rules = RulesOf(name, form);
                // One rule that may change nothing is enough to make the test for outdated rules
                // pointless for this class and form, since the objects can then be equal with the
                // rules still needed.
                const bool mayChangeNothing =
                    std::any_of(rules.begin(), rules.end(),
                                [](const TQuarvoRoundTripRule* r) { return r->MayChangeNothing; });
                // Done while both objects are still whole: once the items of the rules are out,
                // equality no longer tells whether the rules were needed.
                if (!rules.empty() && !mayChangeNothing) {
                    // A rule that no longer changes anything is stale.
                    if (expected.Compare_ClassIdenticalWith(copy.get())) {
                        lines << QStringLiteral("%1 %2: comes back whole without its rules")
                                     .arg(name, QLatin1StringView(form));
                        // Leaves just the lambda, so the remaining forms of the class are still
                        // checked. Nothing has been taken out of expected yet, so nothing has to
                        // be put back.
                        return;
                    }
                }
                // The items of the rules are taken out of both objects (and
                // put back into the expected one, which later forms use).
                std::vector<TTakenItem> taken, dropped;
                // Every rule is applied to both objects, because an item missing from just one
                // side would itself be a difference. The items of the copy are not needed again
                // and end with their vector.
                for (const TQuarvoRoundTripRule* r : rules) {
                    TakeRuleItem(expected, *r, taken);
                    TakeRuleItem(*copy, *r, dropped);
                }
                // Compares everything the rules do not name. The result is kept in a variable so
                // that expected can be restored before anything is reported.
                const bool same = expected.Compare_ClassIdenticalWith(copy.get());
                // For the binary form, expected is the original itself, from which the XML and
                // JSON forms are made next. Without this step they would be saved without the
                // items of the binary rules.
                PutBack(taken);
                if (!same)
                    lines << QStringLiteral("%1 %2: the copy differs").arg(name, QLatin1StringView(form));
            } catch (const std::exception& e) {
                lines << QStringLiteral("%1 %2: %3")
                             .arg(name, QLatin1StringView(form), QString::fromUtf8(e.what()));
            }
        };
        // The binary form is compared with the original directly, so apart from the rules
        // everything has to come back, stream contents included.
        check(
            "binary",
            [&](TY_Quarvo& copy) {
                TQuarvoStream s;
                original->SaveQuarvoClassToStream(s);
                // After saving, the position is at the end of what was written; loading has to
                // start at the beginning.
                s.SetPosition(0);
                copy.LoadQuarvoClassFromStream(s);
            },
            *original);
        // A copy loses its stream contents, so the original keeps its own. It is made after the
        // binary check, when the items taken out there are back in place.
        QuarvoPtr<TY_Quarvo> withoutStreams = original->CreateRootClassCopy();
        ExpectWithoutStreams(*withoutStreams);
        check(
            "xml", [&](TY_Quarvo& copy) { copy.LoadFromClassXMLString(original->SaveToClassXMLString()); },
            *withoutStreams);
        // Copied from the original again and not from the XML expectation, because the two forms
        // leave out different things.
        QuarvoPtr<TY_Quarvo> expected = original->CreateRootClassCopy();
        // Brings the copy to what the JSON rows can carry. What still differs after that has to be
        // named by a "json" rule or is reported.
        ExpectAfterJSON(*expected);
        check(
            "json", [&](TY_Quarvo& copy) { copy.LoadFromClassJSONString(original->SaveToClassJSONString()); },
            *expected);
    }
    return lines;
}
