/*
 * Parses unit expressions into node trees and reduces the quotient of two trees to a number or an
 * affine map x -> (x + offset) * factor. ConvertUnits parses source and destination, normalizes a
 * clone of each, then normalizes source / destination. On the way units expand into their
 * definitions, divisions become powers with exponent -1, and equal bases merge so that matching
 * units cancel. Nodes own their children and point back to their parent. One environment, with the
 * nesting state and the reason for stopping, and one protocol, with the result code and the parse
 * error, serve the whole conversion.
 */
#include "foundation/units/UnitSystemNodes.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

// ---- Node classes -----------------------------------------------------------------

const TNodeClass TNodeBase::NodeClass{"TNodeBase", nullptr, nullptr};
// Name, parent entry and creator of a class. The entries are compared by address, so there must be
// one per class. They refer to each other by address only, so their order of initialisation does
// not matter.
const TNodeClass TFunction::NodeClass{"TFunction", &TNodeBase::NodeClass, nullptr};
const TNodeClass TOperatorFunction::NodeClass{"TOperatorFunction", &TFunction::NodeClass, nullptr};
const TNodeClass TProduct::NodeClass{"TProduct", &TOperatorFunction::NodeClass, nullptr};
const TNodeClass TDivision::NodeClass{"TDivision", &TOperatorFunction::NodeClass, nullptr};
const TNodeClass TSum::NodeClass{"TSum", &TOperatorFunction::NodeClass, nullptr};
const TNodeClass TPower::NodeClass{"TPower", &TOperatorFunction::NodeClass, nullptr};
const TNodeClass TFactoryFunction::NodeClass{"TFactoryFunction", &TFunction::NodeClass, nullptr};
// The one entry with a creator: ReadOperand makes a function node only from a class that has one.
const TNodeClass TAffineFunction::NodeClass{"TAffineFunction", &TFactoryFunction::NodeClass,
                                            &TAffineFunction::Create};
const TNodeClass TConstant::NodeClass{"TConstant", &TNodeBase::NodeClass, nullptr};
const TNodeClass TUnit::NodeClass{"TUnit", &TNodeBase::NodeClass, nullptr};
const TNodeClass TAlias::NodeClass{"TAlias", &TNodeBase::NodeClass, nullptr};
const TNodeClass TWildcard::NodeClass{"TWildcard", &TNodeBase::NodeClass, nullptr};
const TNodeClass TAffineConstant::NodeClass{"TAffineConstant", &TNodeBase::NodeClass, nullptr};

namespace {

// A checked downcast that accepts null, so callers can pass the result of Child() for an index
// that does not exist.
template <class T>
const T* As(const TNodeBase* Node)
{
    return Node && Node->IsA(T::NodeClass) ? static_cast<const T*>(Node) : nullptr;
}

bool IsConstantValue(const TNodeBase* Node, double Value)
{
    const TConstant* c = As<TConstant>(Node);
    // Compared exactly. The exponents tested this way, -1, 0 and 1, are whole numbers, which a
    // double holds without rounding.
    return c && c->Value() == Value;
}

// Each child of A matched with a not yet matched, equal child of B.
bool ChildrenMatchAsMultisets(const TNodeBase& A, const TNodeBase& B)
{
    if (A.ChildCount() != B.ChildCount()) return false;
    // Marks the children of B that are used up. Without it a*a would equal a*b, as both factors a
    // would find the same partner.
    std::vector<bool> matched(size_t(B.ChildCount()), false);
    for (const TNodePtr& child : A.Children()) {
        bool found = false;
        for (int j = 0; j < B.ChildCount() && !found; ++j) {
            if (matched[size_t(j)]) continue;
            if (child->Compare(*B.Child(j))) found = matched[size_t(j)] = true;
        }
        if (!found) return false;
    }
    return true;
}

// For operators whose operands cannot be swapped: a/b is not b/a.
bool ChildrenEqualInOrder(const TNodeBase& A, const TNodeBase& B)
{
    if (A.ChildCount() != B.ChildCount()) return false;
    for (int i = 0; i < A.ChildCount(); ++i)
        if (!A.Child(i)->Compare(*B.Child(i))) return false;
    return true;
}

}  // namespace

// ---- TNodeBase ---------------------------------------------------------------------

TNodeBase::~TNodeBase()
{
    // A chain of a thousand operators is a tree a thousand levels deep:
    // freeing it child by child would recurse that deep.
    std::vector<TNodePtr> pending = std::move(FChildren);
    while (!pending.empty()) {
        TNodePtr node = std::move(pending.back());
        pending.pop_back();
        // The node gives up its children before it goes out of scope, so its own destructor finds
        // an empty list and the call depth stays constant.
        for (TNodePtr& child : node->FChildren)
            pending.push_back(std::move(child));
        node->FChildren.clear();
    }
}

TNodeBase* TNodeBase::Child(int Index) const
{
    return Index >= 0 && Index < ChildCount() ? FChildren[size_t(Index)].get() : nullptr;
}

TNodeBase* TNodeBase::AddChild(TNodePtr Child)
{
    return InsertChild(ChildCount(), std::move(Child));
}

// Takes ownership. Null is refused without a change, and an index outside the list is moved to its
// nearest end. The returned pointer stays valid while the child remains in the tree.
TNodeBase* TNodeBase::InsertChild(int Index, TNodePtr Child)
{
    if (!Child) return nullptr;
    Index = std::clamp(Index, 0, ChildCount());
    Child->FParent = this;
    TNodeBase* raw = Child.get();
    FChildren.insert(FChildren.begin() + Index, std::move(Child));
    return raw;
}

// Hands the child to the caller with its parent cleared; a bad index gives null. Later siblings
// move down by one, which is why callers empty a node by extracting index 0 again and again.
TNodePtr TNodeBase::ExtractChild(int Index)
{
    if (Index < 0 || Index >= ChildCount()) return nullptr;
    TNodePtr child = std::move(FChildren[size_t(Index)]);
    FChildren.erase(FChildren.begin() + Index);
    child->FParent = nullptr;
    return child;
}

// Frees the child, because the pointer returned by ExtractChild is dropped; the argument must not
// be used afterwards. A pointer that is not a child changes nothing.
void TNodeBase::RemoveChild(TNodeBase* Child)
{
    for (int i = 0; i < ChildCount(); ++i)
        if (FChildren[size_t(i)].get() == Child) {
            ExtractChild(i);
            return;
        }
}

void TNodeBase::NormalizeChildren(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    for (TNodePtr& child : FChildren) {
        // Normalizing may return another node than it was given. The slot is null during the call,
        // so nothing below may look at this list.
        child = NormalizeNode(std::move(child), Env, Protocol);
        // A replacement comes back with no parent or with that of its former place, so the link is
        // set again.
        if (child) child->FParent = this;
    }
}

// Demands the identical class, not a derived one, and the same order of children.
bool TNodeBase::Compare(const TNodeBase& Other) const
{
    return &Other.ClassType() == &ClassType() && ChildrenEqualInOrder(*this, Other);
}

TNodePtr TNodeBase::Clone() const
{
    auto copy = std::make_unique<TNodeBase>();
    CloneChildrenTo(*copy);
    return copy;
}

// Self owns this node. An override may return it or something else; in the latter case the node is
// freed when the call ends, so anything still needed must be extracted first.
TNodePtr TNodeBase::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    return Self;
}

QString TNodeBase::ToString() const
{
    QStringList parts;
    for (const TNodePtr& child : FChildren)
        parts.append(child->ToString());
    return QLatin1StringView(ClassType().Name) + QLatin1Char('(') + parts.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

void TNodeBase::CloneChildrenTo(TNodeBase& Target) const
{
    for (const TNodePtr& child : FChildren)
        Target.AddChild(child->Clone());
}

// Lifts the children of nested nodes of the same class into this one: a*(b*c) becomes a*b*c. The
// index does not advance after a replacement, so deeper nesting is lifted as well.
void TNodeBase::FlattenSameClass()
{
    int i = 0;
    while (i < ChildCount()) {
        if (&FChildren[size_t(i)]->ClassType() != &ClassType()) {
            ++i;
            continue;
        }
        // Its children take its place and are looked at in turn.
        TNodePtr nested = ExtractChild(i);
        // Taken from last to first and inserted at the same index, which keeps their order: for
        // (b, c), c goes in first and b is then put before it.
        for (int k = nested->ChildCount() - 1; k >= 0; --k)
            InsertChild(i, nested->ExtractChild(k));
    }
}

// The entry point for normalizing a node, which counts the nesting. At the limit it stops the
// conversion and returns the node unchanged; callers carry on with that node, and ConvertUnits
// discards the result because Aborted() is set.
TNodePtr NormalizeNode(TNodePtr Node, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    if (!Node) return Node;
    if (Env.FNormalizeDepth >= UnitMaxNormalizeDepth) {
        Env.Abort(QStringLiteral("Die Einheiten sind tiefer als %1 Stufen verschachtelt.")
                      .arg(UnitMaxNormalizeDepth));
        return Node;
    }
    ++Env.FNormalizeDepth;
    // Fetched first, because the move in the call below empties Node.
    TNodeBase* node = Node.get();
    TNodePtr result = node->Normalize(std::move(Node), Env, Protocol);
    --Env.FNormalizeDepth;
    return result;
}

// ---- Functions and operators ------------------------------------------------------------

TNodePtr TFunction::Clone() const
{
    auto copy = std::make_unique<TFunction>();
    CloneChildrenTo(*copy);
    return copy;
}

TNodePtr TFactoryFunction::Clone() const
{
    auto copy = std::make_unique<TFactoryFunction>();
    CloneChildrenTo(*copy);
    return copy;
}

// Factors may stand in any order: m*s equals s*m.
bool TProduct::Compare(const TNodeBase& Other) const
{
    return Other.IsA(NodeClass) && ChildrenMatchAsMultisets(*this, Other);
}

TNodePtr TProduct::Clone() const
{
    auto copy = std::make_unique<TProduct>();
    CloneChildrenTo(*copy);
    return copy;
}

// Brings a product to one number or affine map in front, followed by powers of distinct bases.
// Children are normalized first so that units are expanded and equal factors can be recognised,
// and a second time to work out the collected exponents.
TNodePtr TProduct::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    Flatten();

    // Equal bases become one power with the sum of their exponents, in the
    // order of their first factor.
    std::vector<TNodePtr> factors;
    // Moved to a separate list, where a factor that has been merged can leave an empty slot.
    while (ChildCount() > 0)
        factors.push_back(ExtractChild(0));
    std::vector<TNodePtr> groups;
    for (size_t first = 0; first < factors.size(); ++first) {
        if (!factors[first]) continue;
        TNodePtr f = std::move(factors[first]);
        // Collects the exponents of one base. m*m gives the sum 1 + 1 and so m^2; m*m^-1 gives 1 -
        // 1, so m^0, which TPower::Normalize turns into 1.
        auto exponents = std::make_unique<TSum>();
        TNodePtr base;
        // A power takes part with its base, so that m^2 and m fall into one group. The exponent is
        // cloned before the base is taken out, and the emptied power is freed at the end of the
        // round.
        if (f->IsA(TPower::NodeClass) && f->ChildCount() == 2) {
            exponents->Add(f->Child(1)->Clone());
            base = f->ExtractChild(0);
        } else {
            exponents->Add(std::make_unique<TConstant>(1));
            base = std::move(f);
        }
        for (size_t later = first + 1; later < factors.size(); ++later) {
            TNodePtr& g = factors[later];
            if (!g) continue;
            if (base->Compare(*g)) {
                exponents->Add(std::make_unique<TConstant>(1));
                g.reset();
            } else if (g->IsA(TPower::NodeClass) && g->ChildCount() == 2 && base->Compare(*g->Child(0))) {
                exponents->Add(g->ExtractChild(1));
                g.reset();
            }
        }
        auto group = std::make_unique<TPower>();
        group->AddChild(std::move(base));
        group->AddChild(std::move(exponents));
        groups.push_back(std::move(group));
    }
    for (TNodePtr& group : groups)
        AddChild(std::move(group));
    // The powers built above are reduced here: a base that occurs once has the exponent 1 and
    // becomes the bare base again, and m^0 becomes the number 1, which the loop below absorbs.
    NormalizeChildren(Env, Protocol);

    // Mended: the numbers and affine maps are composed in child order, each
    // number scaling what the maps before it give. Multiplying the composed
    // map by the product of all numbers afterwards would scale the offset
    // too: 0 degrees Celsius would become 2.7315e8 mK instead of 273,150 mK,
    // and mK to degrees Celsius would subtract 0.27315 instead of 273,150.
    bool hasConstant = false;
    bool hasAffine = false;
    double product = 1;
    // Starts as the identity x -> (x + 0) * 1.
    TAffineConstant map(0, 1);
    int i = 0;
    while (i < ChildCount()) {
        const TNodeBase* child = Child(i);
        if (const TConstant* c = As<TConstant>(child)) {
            hasConstant = true;
            product *= c->Value();
            // Wrapped as a map with offset 0, the number goes through the composing Multiply,
            // which leaves the offset gathered so far as it is.
            map.Multiply(TAffineConstant(0, c->Value()));
        } else if (const TAffineConstant* a = As<TAffineConstant>(child)) {
            hasAffine = true;
            map.Multiply(*a);
        } else {
            ++i;
            continue;
        }
        // Frees the child that child, c and a point to, so its values had to be read before. The
        // index stays, since the next child has moved into this place.
        ExtractChild(i);
    }
    // The map already contains the numbers, so product is used only when there was no map. Maps of
    // both kinds go to the front, ahead of the remaining units.
    if (hasAffine)
        InsertChild(0, map.Clone());
    else if (hasConstant)
        InsertChild(0, std::make_unique<TConstant>(product));

    // A product of one child is that child. With km defined as 1000*m, km/m leaves 1000 * m^0, the
    // two numbers multiply to 1000, and this constant is returned.
    if (ChildCount() == 1) return ExtractChild(0);
    return Self;
}

bool TDivision::Compare(const TNodeBase& Other) const
{
    return Other.IsA(NodeClass) && ChildrenEqualInOrder(*this, Other);
}

TNodePtr TDivision::Clone() const
{
    auto copy = std::make_unique<TDivision>();
    CloneChildrenTo(*copy);
    return copy;
}

// Rewrites a/b as a * b^-1, so that TProduct::Normalize is the single place where units cancel.
// Anything but two operands is left as it is.
TNodePtr TDivision::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    if (ChildCount() != 2) return Self;
    auto inverse = std::make_unique<TPower>();
    auto product = std::make_unique<TProduct>();
    product->AddChild(ExtractChild(0));
    // Index 0 again: taking out the numerator moved the denominator there.
    inverse->AddChild(ExtractChild(0));
    inverse->AddChild(std::make_unique<TConstant>(-1));
    product->AddChild(std::move(inverse));
    return NormalizeNode(std::move(product), Env, Protocol);
}

bool TSum::Compare(const TNodeBase& Other) const
{
    return Other.IsA(NodeClass) && ChildrenMatchAsMultisets(*this, Other);
}

TNodePtr TSum::Clone() const
{
    auto copy = std::make_unique<TSum>();
    CloneChildrenTo(*copy);
    return copy;
}

// Adds up the numbers and puts their sum in front; other operands stay in their order. TProduct
// relies on this to turn collected exponents into one constant.
TNodePtr TSum::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    Flatten();
    bool any = false;
    double sum = 0;
    int i = 0;
    while (i < ChildCount()) {
        if (const TConstant* c = As<TConstant>(Child(i))) {
            any = true;
            sum += c->Value();
            ExtractChild(i);
        } else {
            ++i;
        }
    }
    if (any) InsertChild(0, std::make_unique<TConstant>(sum));
    // A single remaining child replaces the sum, so an exponent 1 + 1 arrives in TPower::Normalize
    // as the constant 2 and not as a sum.
    if (ChildCount() == 1) return ExtractChild(0);
    return Self;
}

bool TPower::Compare(const TNodeBase& Other) const
{
    return Other.IsA(NodeClass) && ChildrenEqualInOrder(*this, Other);
}

TNodePtr TPower::Clone() const
{
    auto copy = std::make_unique<TPower>();
    CloneChildrenTo(*copy);
    return copy;
}

// Reduces a power step by step: number to number, inverse of an affine map, the exponents 0 and 1,
// a power of a power, a power of a product. Base and exponent are normalized beforehand, so
// exponents written as sums are constants here.
TNodePtr TPower::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    if (ChildCount() != 2) return Self;
    const TNodeBase* base = Base();
    const TNodeBase* exponent = Exponent();
    const TConstant* constantBase = As<TConstant>(base);
    const TConstant* constantExponent = As<TConstant>(exponent);
    if (constantBase && constantExponent)
        return std::make_unique<TConstant>(std::pow(constantBase->Value(), constantExponent->Value()));
    // A map to the power -1 is its inverse function. This is how a destination with an offset,
    // such as degrees Celsius, is undone after the division was rewritten as a product.
    if (IsConstantValue(exponent, -1)) {
        if (const TAffineConstant* affine = As<TAffineConstant>(base)) {
            auto inverse = TAffineConstant::Create(affine->Offset(), affine->Factor());
            // Works on a new node, leaving the base untouched until it is freed with this power.
            inverse->Invert();
            return inverse;
        }
    }
    // This is where units cancel: m^0 is 1, whatever the base.
    if (IsConstantValue(exponent, 0)) return std::make_unique<TConstant>(1);
    if (IsConstantValue(exponent, 1)) return ExtractChild(0);
    if (base->IsA(TPower::NodeClass) && base->ChildCount() == 2) {
        // (b^e1)^e2 = b^(e1*e2)
        TNodePtr inner = ExtractChild(0);
        // The exponent has moved to index 0 after the base was taken out.
        TNodePtr outerExponent = ExtractChild(0);
        auto exponents = std::make_unique<TProduct>();
        exponents->AddChild(inner->ExtractChild(1));
        exponents->AddChild(std::move(outerExponent));
        // The inner power is reused with the product as its new exponent: (m^2)^3 becomes m^(2*3),
        // and normalizing it again gives m^6.
        inner->AddChild(std::move(exponents));
        return NormalizeNode(std::move(inner), Env, Protocol);
    }
    if (base->IsA(TProduct::NodeClass)) {
        // (f1*f2*...)^e = f1^e * f2^e * ...
        TNodePtr product = ExtractChild(0);
        TNodePtr e = ExtractChild(0);
        std::vector<TNodePtr> factors;
        while (product->ChildCount() > 0)
            factors.push_back(product->ExtractChild(0));
        for (size_t k = 0; k < factors.size(); ++k) {
            auto power = std::make_unique<TPower>();
            power->AddChild(std::move(factors[k]));
            // The last factor takes the exponent itself, the others a clone, as a node can have
            // one owner only.
            power->AddChild(k + 1 < factors.size() ? e->Clone() : std::move(e));
            factors[k] = std::move(power);
        }
        for (TNodePtr& power : factors)
            product->AddChild(std::move(power));
        // Only the new powers are normalized, not the product as a whole. An enclosing TProduct
        // flattens it and merges its factors with the others.
        product->NormalizeChildren(Env, Protocol);
        return product;
    }
    return Self;
}

TNodePtr TAffineFunction::Create()
{
    return std::make_unique<TAffineFunction>();
}

bool TAffineFunction::Compare(const TNodeBase& Other) const
{
    return Other.IsA(NodeClass);
}

TNodePtr TAffineFunction::Clone() const
{
    auto copy = std::make_unique<TAffineFunction>();
    CloneChildrenTo(*copy);
    return copy;
}

// Becomes an affine constant once it has exactly two arguments and both are numbers: offset first,
// then factor. Otherwise the function stays in the tree, and the conversion cannot reduce to a
// number or map.
TNodePtr TAffineFunction::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    NormalizeChildren(Env, Protocol);
    const TConstant* offset = As<TConstant>(Child(0));
    const TConstant* factor = As<TConstant>(Child(1));
    if (ChildCount() == 2 && offset && factor)
        return TAffineConstant::Create(offset->Value(), factor->Value());
    return Self;
}

// ---- Leaves ------------------------------------------------------------------------------

bool TConstant::Compare(const TNodeBase& Other) const
{
    const TConstant* c = As<TConstant>(&Other);
    return c && c->FValue == FValue;
}

TNodePtr TConstant::Clone() const
{
    return std::make_unique<TConstant>(FValue);
}

QString TConstant::ToString() const
{
    return FloatToStrPoint(FValue);
}

// The name decides, with upper and lower case distinct; the expression is not compared.
bool TUnit::Compare(const TNodeBase& Other) const
{
    const TUnit* u = As<TUnit>(&Other);
    return u && u->FName == FName;
}

TNodePtr TUnit::Clone() const
{
    return std::make_unique<TUnit>(FName, FExpression);
}

// Replaces the unit by its normalized definition, down to base units. The definition is parsed at
// each occurrence, which counts towards the limit on symbol lookups.
TNodePtr TUnit::Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    // Ends further expansion soon after a stop, wherever in the tree it happened.
    if (Env.Aborted()) return Self;
    // Mended: a definition that leads back to a unit being expanded would be
    // expanded without end.
    if (Env.FExpanding.contains(FName)) {
        Env.Abort(QStringLiteral("Die Definition der Einheit '%1' verweist auf sich selbst.").arg(FName));
        return Self;
    }
    TNodePtr tree = Parse(FExpression, Env, Protocol);
    if (!tree) return Self;  // a base unit (or a definition that does not parse)
    // A unit defined as itself is a base unit: "m" with the expression "m" parses to the unit m
    // again. This must come before the name is noted as being expanded; otherwise normalizing that
    // inner unit would count as a reference back to itself.
    if (tree->Compare(*this)) return tree;
    Env.FExpanding.append(FName);
    tree = NormalizeNode(std::move(tree), Env, Protocol);
    // The list holds just the chain of units now open. Taking the name off allows the same unit to
    // occur again beside this one, as in m*m.
    Env.FExpanding.removeLast();
    return tree;
}

// Stands for its target, and without one equals nothing. It works in this direction only: a unit
// compared with an alias looks at the alias's own class and answers false.
bool TAlias::Compare(const TNodeBase& Other) const
{
    return FTarget && FTarget->Compare(Other);
}

// The copy is one of the target, so the alias disappears from a cloned tree.
TNodePtr TAlias::Clone() const
{
    return FTarget ? FTarget->Clone() : std::make_unique<TAlias>(nullptr);
}

bool TWildcard::Compare(const TNodeBase& Other) const
{
    for (const TNodeClass* cls : FSupported)
        if (Other.IsA(*cls)) {
            // Remembers the node without owning it, so the match is valid only as long as the
            // compared tree. A comparison that fails leaves an earlier match in place.
            FMatch = &Other;
            return true;
        }
    return false;
}

TNodePtr TWildcard::Clone() const
{
    auto copy = std::make_unique<TWildcard>();
    copy->FSupported = FSupported;
    return copy;
}

// This map first, then the other: ((x + o1) * f1 + o2) * f2 = (x + o1 + o2 / f1) * (f1 * f2).
// Degrees Fahrenheit to Celsius: (459.67, 5/9) followed by (-273.15, 1) gives the offset 459.67 -
// 491.67 = -32 and the factor 5/9.
void TAffineConstant::Multiply(const TAffineConstant& Other)
{
    // Must come before the factor changes, since it needs f1, which must not be 0.
    FOffset = FOffset + Other.FOffset / FFactor;
    FFactor = FFactor * Other.FFactor;
}

void TAffineConstant::Multiply(const TConstant& Constant)
{
    FOffset *= Constant.Value();
    FFactor *= Constant.Value();
}

// Solves y = (x + o) * f for x: x = (y - f * o) * (1 / f). The offset is computed first because it
// needs the old factor. The map (273.15, 1) becomes (-273.15, 1).
void TAffineConstant::Invert()
{
    FOffset = -FFactor * FOffset;
    FFactor = 1 / FFactor;
}

bool TAffineConstant::HasTransformation() const
{
    // Uses SameFloatValue and not the exact comparison of Compare, because composed factors carry
    // rounding errors.
    return !SameFloatValue(FOffset, 0) || !SameFloatValue(FFactor, 1);
}

bool TAffineConstant::Compare(const TNodeBase& Other) const
{
    const TAffineConstant* a = As<TAffineConstant>(&Other);
    return a && a->FOffset == FOffset && a->FFactor == FFactor;
}

TNodePtr TAffineConstant::Clone() const
{
    return Create(FOffset, FFactor);
}

QString TAffineConstant::ToString() const
{
    QString s = QStringLiteral("x->");
    if (FOffset != 0) s += QLatin1Char('(');
    s += QLatin1Char('x');
    // A negative offset brings its own minus sign: -32 with the factor 1 gives "x->(x-32)". The
    // identity is "x->x".
    if (FOffset > 0) s += QLatin1Char('+');
    if (FOffset != 0) s += FloatToStrPoint(FOffset) + QLatin1Char(')');
    if (FFactor != 1) s += QLatin1Char('*') + FloatToStrPoint(FFactor);
    return s;
}

// ---- Environment ----------------------------------------------------------------------------

const TNodeClass* TNodeMathEnv::GetFunctionClass(const QString& Name) const
{
    return Name == QLatin1StringView("MakeAffine") ? &TAffineFunction::NodeClass : nullptr;
}

void TNodeMathEnv::Abort(const QString& Reason)
{
    // The first reason is kept; what follows from it must not hide the cause.
    if (FAborted) return;
    FAborted = true;
    FAbortReason = Reason;
}

// ---- Parser ----------------------------------------------------------------------------------

namespace {

bool IsDelimiter(QChar c)
{
    switch (c.unicode()) {
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case '^': return true;
    default: return false;
    }
}

// Tokens are trimmed of control characters and blanks.
QString TrimToken(QStringView s)
{
    // Cuts characters up to the code of the blank at both ends and leaves those inside, so a name
    // of two words stays one token. Text of nothing but blanks gives an empty string.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    return s.mid(b, e - b).toString();
}

// The ")" where the depth counted from the "(" at Open returns to 0, or -1.
qsizetype MatchingParenthesis(const QString& Text, qsizetype Open)
{
    // For "(a*(b+c))" from 0 the depth goes 1, 2, 1, 0, and the result is 8. An unclosed
    // parenthesis gives -1.
    int depth = 0;
    for (qsizetype i = Open; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('('))
            ++depth;
        else if (Text[i] == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

// Null for the other delimiters. In "2-1" the "-" ends the first token but has no operator, so
// ReadTerm reports the text as not parsed.
std::unique_ptr<TOperatorFunction> CreateOperator(QChar c)
{
    switch (c.unicode()) {
    case '*': return std::make_unique<TProduct>();
    case '/': return std::make_unique<TDivision>();
    case '+': return std::make_unique<TSum>();
    case '^': return std::make_unique<TPower>();
    default: return nullptr;
    }
}

// Parses one text from left to right. Parse builds the tree by precedence, ReadTerm takes an
// operand with the operator behind it, and parentheses and arguments go to a nested parser that
// shares the environment and the protocol.
class TExpressionParser {
public:
    TExpressionParser(const QString& Text, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
        : FText(Text), FEnv(Env), FProtocol(Protocol)
    {
    }

    // Null and Failed() when the text does not parse (the protocol holds the
    // error); null alone for an empty text.
    TNodePtr Parse();
    bool Failed() const { return FFailed; }

private:
    enum TTermResult { trError, trContinue, trLast };
    TTermResult ReadTerm(TNodePtr& Operand, std::unique_ptr<TOperatorFunction>& Operator);
    bool ReadOperand(TNodePtr& Operand);
    // A nested text parsed on its own; FFailed follows its failure.
    TNodePtr ParseNested(const QString& Text);
    bool CountLookup();
    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos] == QLatin1Char(' '))
            ++FPos;
    }
    // The token from the position to the next delimiter; End is where it stops.
    QString ReadToken(qsizetype& End) const
    {
        End = FPos;
        while (End < FText.size() && !IsDelimiter(FText[End]))
            ++End;
        return TrimToken(QStringView(FText).mid(FPos, End - FPos));
    }

    // Only a reference: the text must outlive the parser. Nested texts do, as the temporary lives
    // until the end of the ParseNested call.
    const QString& FText;
    TNodeMathEnv& FEnv;
    TUnitConversionProtocol& FProtocol;
    qsizetype FPos = 0;
    bool FFailed = false;
};

bool TExpressionParser::CountLookup()
{
    // The counter is in the protocol, so it runs on through nested texts and definitions;
    // ConvertUnits sets it to 0. It bounds definitions that grow on expansion without referring
    // back to themselves.
    if (++FProtocol.SearchLoopCount <= UnitMaxSymbolLookups) return true;
    FEnv.Abort(QStringLiteral("Die Auflösung der Einheiten wurde nach %1 Symbolsuchen abgebrochen.")
                   .arg(UnitMaxSymbolLookups));
    FFailed = true;
    return false;
}

TNodePtr TExpressionParser::ParseNested(const QString& Text)
{
    TExpressionParser nested(Text, FEnv, FProtocol);
    // Term and position of an error refer to the nested text: for "2*(m*)" they are "m*" and 1.
    TNodePtr node = nested.Parse();
    if (nested.Failed()) FFailed = true;
    return node;
}

bool TExpressionParser::ReadOperand(TNodePtr& Operand)
{
    SkipBlanks();
    if (FPos >= FText.size()) return false;
    const SymbolSource* symbols = FEnv.Symbols();
    QString expression;

    // Null from the nested text also covers "()", which is empty and no failure in itself but is
    // not a usable operand.
    if (FText[FPos] == QLatin1Char('(')) {
        const qsizetype close = MatchingParenthesis(FText, FPos);
        if (close < 0) return false;
        Operand = ParseNested(FText.mid(FPos + 1, close - FPos - 1));
        if (!Operand) return false;
        FPos = close + 1;
    } else {
        // The whole text first: a symbol may hold delimiters (mg/l).
        if (!CountLookup()) return false;
        // A symbol whose expression is its own text, ignoring case, is not taken whole here but
        // read token by token. "mg/l" defined as "mg/l" thus becomes mg divided by l.
        if (symbols && symbols->GetExpression(FText, expression) &&
            expression.compare(FText, Qt::CaseInsensitive) != 0) {
            Operand = std::make_unique<TUnit>(FText, expression);
            FPos = FText.size();
        } else {
            qsizetype end = 0;
            const QString token = ReadToken(end);
            // Normally an operand costs two lookups, the whole text and its token, so parsing
            // "m*s" counts 4.
            if (!CountLookup()) return false;
            double value = 0;
            const TNodeClass* function = nullptr;
            if (token.isEmpty()) return false;
            // Symbols come before numbers, and both before functions. A function name must also be
            // followed by "(".
            if (symbols && symbols->GetExpression(token, expression)) {
                Operand = std::make_unique<TUnit>(token, expression);
                FPos = end;
            } else if (TryStrToFloatPointOut(token, value)) {
                Operand = std::make_unique<TConstant>(value);
                FPos = end;
            } else if ((function = FEnv.Functions()->GetFunctionClass(token)) && function->Create &&
                       end < FText.size() && FText[end] == QLatin1Char('(')) {
                const qsizetype close = MatchingParenthesis(FText, end);
                if (close < 0) return false;
                TNodePtr node = function->Create();
                // The arguments are split at every "," whatever their nesting.
                const QStringList argumentTexts = FText.mid(end + 1, close - end - 1).split(QLatin1Char(','));
                for (const QString& text : argumentTexts) {
                    TNodePtr argument = ParseNested(text);
                    if (FFailed) return false;
                    // An empty argument is null without a failure, and AddChild ignores it:
                    // "MakeAffine(1,)" has one child and stays a function in
                    // TAffineFunction::Normalize.
                    node->AddChild(std::move(argument));
                }
                Operand = std::move(node);
                FPos = close + 1;
            } else {
                return false;
            }
        }
    }
    SkipBlanks();
    return true;
}

TExpressionParser::TTermResult TExpressionParser::ReadTerm(TNodePtr& Operand,
                                                           std::unique_ptr<TOperatorFunction>& Operator)
{
    const qsizetype start = FPos;
    bool ok = ReadOperand(Operand);
    // The operand reached the end of the text, so there is no operator to read.
    if (ok && FPos >= FText.size()) return trLast;
    if (ok) {
        Operator = CreateOperator(FText[FPos]);
        if (Operator) {
            ++FPos;
            SkipBlanks();
            // An operator needs something behind it, so "m*" falls through to the error.
            if (FPos < FText.size()) return trContinue;
        }
        ok = false;
    }
    Operand.reset();
    Operator.reset();
    if (!FFailed) {
        // A nested failure or a stopped conversion keeps its own message.
        FProtocol.Reason = QStringLiteral("Literal oder Literal und Operator erwartet, '") +
                           FText.mid(start) + QStringLiteral("' erhalten.");
        FProtocol.Term = FText;
        // Counted from 1 and pointing to the start of the term, not to the offending character:
        // for "m*s)" it is 3, with "s)" quoted in the reason.
        FProtocol.PositionHint = qint32(start + 1);
        FFailed = true;
    }
    FProtocol.Code = TUnitConversionResult::FailedParsing;
    return trError;
}

TNodePtr TExpressionParser::Parse()
{
    // Applies to definitions and nested texts too, since they come through here. The position
    // given is the first character beyond the limit.
    if (FText.size() > UnitMaxExpressionLength) {
        FProtocol.Reason =
            QStringLiteral("Der Ausdruck ist länger als %1 Zeichen.").arg(UnitMaxExpressionLength);
        FProtocol.Term = FText;
        FProtocol.PositionHint = UnitMaxExpressionLength + 1;
        FProtocol.Code = TUnitConversionResult::FailedParsing;
        FFailed = true;
        return nullptr;
    }
    TNodePtr root;
    // The operator read last, still waiting for its right operand. It is owned through root,
    // directly or further down.
    TOperatorFunction* current = nullptr;
    while (FPos < FText.size()) {
        TNodePtr operand;
        std::unique_ptr<TOperatorFunction> op;
        const TTermResult result = ReadTerm(operand, op);
        if (result == trError) return nullptr;
        if (result == trLast) {
            if (current)
                current->AddChild(std::move(operand));
            else if (!root)
                root = std::move(operand);
            continue;
        }
        // A tighter operator takes the operand for itself and becomes the right operand of the
        // current one. With * above +, "a+b*c" gives + the children a and b*c.
        if (!current || op->Precedence() > current->Precedence()) {
            TOperatorFunction* next = op.get();
            next->AddChild(std::move(operand));
            if (current)
                current->AddChild(std::move(op));
            else
                root = std::move(op);
            current = next;
            continue;
        }
        // Equal or lower precedence: the operator takes the place of the
        // highest node whose parent binds at least as strongly, so that
        // equal operators group from the left.
        current->AddChild(std::move(operand));
        // Climbing stays among operators, so the cast holds: nested trees and function nodes are
        // added as finished operands and are not on this path.
        TNodeBase* node = current;
        while (node->Parent() &&
               static_cast<const TOperatorFunction*>(node->Parent())->Precedence() >= op->Precedence())
            node = node->Parent();
        TOperatorFunction* next = op.get();
        if (TNodeBase* parent = node->Parent()) {
            int index = 0;
            // The place is found before the node is taken out, so that the new operator goes
            // exactly there. With * above +, the second * in "a+b*c*d" replaces b*c under the +
            // and takes it as its left operand.
            while (parent->Child(index) != node)
                ++index;
            TNodePtr moved = parent->ExtractChild(index);
            next->AddChild(std::move(moved));
            parent->InsertChild(index, std::move(op));
        } else {
            // The climb ended at the root, so the whole tree becomes the left operand: "a/b/c" is
            // (a/b)/c.
            next->AddChild(std::move(root));
            root = std::move(op);
        }
        current = next;
    }
    return root;
}

}  // namespace

TNodePtr TNodeBase::Parse(const QString& Text, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol)
{
    TExpressionParser parser(Text, Env, Protocol);
    return parser.Parse();
}

// ---- Conversion ---------------------------------------------------------------------------

bool ConvertUnits(const SymbolSource* Symbols, const QString& Source, const QString& Destination,
                  TUnitConversionProtocol& Protocol, std::unique_ptr<TAffineConstant>& AffineConstant)
{
    // Null on every false return. Term, position and reason are not reset here, so the code has to
    // be looked at first.
    AffineConstant.reset();
    Protocol.SearchLoopCount = 0;
    Protocol.Code = TUnitConversionResult::Success;
    TNodeMathEnv env(Symbols);
    TNodePtr source = TNodeBase::Parse(Source, env, Protocol);
    // Parsed only when the source was, so an error in the source is not overwritten. An empty text
    // gives null as well and counts as failed parsing.
    TNodePtr destination = source ? TNodeBase::Parse(Destination, env, Protocol) : nullptr;
    if (!source || !destination) {
        Protocol.Code = TUnitConversionResult::FailedParsing;
        return false;
    }
    auto division = std::make_unique<TDivision>();
    // Clones are normalized because the trees as parsed are needed for the message below.
    division->AddChild(NormalizeNode(source->Clone(), env, Protocol));
    division->AddChild(NormalizeNode(destination->Clone(), env, Protocol));
    TNodePtr quotient = NormalizeNode(std::move(division), env, Protocol);

    // Checked before the quotient, which may be only partly reduced after a stop.
    if (env.Aborted()) {
        Protocol.Reason = env.AbortReason();
        Protocol.Code = TUnitConversionResult::FailedConverting;
        return false;
    }
    // A plain number is a map without offset. With ft defined as 0.3048*m, ft to m gives the
    // offset 0 and the factor 0.3048.
    if (const TConstant* c = As<TConstant>(quotient.get())) {
        AffineConstant = TAffineConstant::Create(0, c->Value());
    } else if (const TAffineConstant* a = As<TAffineConstant>(quotient.get())) {
        AffineConstant = TAffineConstant::Create(a->Offset(), a->Factor());
    } else {
        // Units were left over: m to s keeps m and s^-1, so the two are of different kinds.
        Protocol.Reason = QStringLiteral("Es konnte keine Konvertierung von '") + source->ToString() +
                          QStringLiteral("' nach '") + destination->ToString() +
                          QStringLiteral("' gefunden werden. Rest: '") + quotient->ToString() +
                          QLatin1Char('\'');
        Protocol.Code = TUnitConversionResult::FailedConverting;
        return false;
    }
    // Set again because the definition of a base unit may not parse; TUnit::Normalize accepts
    // that, but the parser has then left FailedParsing in the code.
    Protocol.Code = TUnitConversionResult::Success;
    return true;
}
