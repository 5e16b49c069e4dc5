// The unit expression algebra: every unit of the catalogue is an expression
// over other units, numbers and operators (1000*m, m/s^2,
// MakeAffine(273.15,1)*K). A conversion parses both symbols into trees,
// expands them through the symbol source down to base units, divides them
// and simplifies the quotient; when it reduces to a number or to an affine
// map x -> (x + Offset) * Factor, that map is the conversion.
//
// Trees own their children (freeing a node frees its subtree); Normalize
// hands back the node that replaces the one it was given. Nothing here
// raises for bad input: syntax errors and quotients that do not reduce are
// reported through the protocol and a false or null result.
//
// The symbol source may be downloaded data, so every conversion runs in
// bounded time and stack: a unit whose definition leads back to itself, a
// conversion that needs more than UnitMaxSymbolLookups symbol lookups or
// nests expansions deeper than UnitMaxNormalizeDepth fails with
// FailedConverting, and a text longer than UnitMaxExpressionLength does not
// parse.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TNodeBase;
class TNodeMathEnv;
class TAffineConstant;
using TNodePtr = std::unique_ptr<TNodeBase>;

inline constexpr int UnitMaxExpressionLength = 1024;
inline constexpr int UnitMaxSymbolLookups = 10000;
inline constexpr int UnitMaxNormalizeDepth = 1000;

// The class record of a node class: its name (the text form of general
// nodes), its parent, and for factory functions the virtual constructor.
struct TNodeClass {
    const char* Name;
    const TNodeClass* Parent;
    TNodePtr (*Create)();

    bool InheritsFrom(const TNodeClass& Other) const
    {
        for (const TNodeClass* c = this; c; c = c->Parent)
            if (c == &Other) return true;
        return false;
    }
};

enum class TUnitConversionResult : quint8 { Success, FailedParsing, FailedConverting, InternalError };

struct TUnitConversionProtocol {
    QString Reason;  // a message describing the last failure
    TUnitConversionResult Code = TUnitConversionResult::Success;
    QString Term;                // the expression that failed to parse
    qint32 PositionHint = 0;     // 1-based character position where parsing failed
    qint32 SearchLoopCount = 0;  // symbol lookups of the current conversion
};

// The symbols of the parser; the unit catalogue implements it.
class SymbolSource {
public:
    virtual bool HasSymbol(const QString& Name) const = 0;
    // False for an unknown symbol; the expression of a base unit is empty.
    virtual bool GetExpression(const QString& Name, QString& Expression) const = 0;

protected:
    ~SymbolSource() = default;
};

class IFunctionSource {
public:
    // The node class of a function name, or null.
    virtual const TNodeClass* GetFunctionClass(const QString& Name) const = 0;

protected:
    ~IFunctionSource() = default;
};

// ---- Nodes ----------------------------------------------------------------------

class TNodeBase {
public:
    static const TNodeClass NodeClass;
    virtual const TNodeClass& ClassType() const { return NodeClass; }
    bool IsA(const TNodeClass& Class) const { return ClassType().InheritsFrom(Class); }

    TNodeBase() = default;
    TNodeBase(const TNodeBase&) = delete;
    TNodeBase& operator=(const TNodeBase&) = delete;
    // Frees the subtree without recursion, however deep it is.
    virtual ~TNodeBase();

    TNodeBase* Parent() const { return FParent; }
    int ChildCount() const { return int(FChildren.size()); }
    // Null outside 0..ChildCount-1.
    TNodeBase* Child(int Index) const;
    const std::vector<TNodePtr>& Children() const { return FChildren; }

    // Tree operations; the child's Parent follows.
    TNodeBase* AddChild(TNodePtr Child);
    TNodeBase* InsertChild(int Index, TNodePtr Child);
    // The child at the index, unfreed and without parent (null outside the list).
    TNodePtr ExtractChild(int Index);
    // Frees the child when it is one of this node's children.
    void RemoveChild(TNodeBase* Child);
    // Each child replaced by the result of its normalization.
    void NormalizeChildren(TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);

    // Virtual operations, in slot order.
    // Structural equality.
    virtual bool Compare(const TNodeBase& Other) const;
    // A deep copy.
    virtual TNodePtr Clone() const;
    // Simplifies: Self owns this node; the result replaces it (it may be
    // Self itself). Callers go through NormalizeNode, which guards the depth.
    virtual TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);
    // Merges nested operators of the same kind.
    virtual void Flatten() {}
    // The class name and the children's texts: TProduct(m, TPower(s, -1)).
    virtual QString ToString() const;

    // The tree of the whole text, or null (the protocol then holds the error;
    // an empty text gives null and no error).
    static TNodePtr Parse(const QString& Text, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);

protected:
    // Copies of the children appended to Target.
    void CloneChildrenTo(TNodeBase& Target) const;
    // Children that are of exactly this node's class are replaced by their
    // children, recursively.
    void FlattenSameClass();

private:
    TNodeBase* FParent = nullptr;
    std::vector<TNodePtr> FChildren;
};

// Normalizes Node (replacing it): the entry point of every normalization.
TNodePtr NormalizeNode(TNodePtr Node, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol);

class TFunction : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    TNodePtr Clone() const override;
};

class TOperatorFunction : public TFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    virtual int GetPrecedence() const = 0;
    int Precedence() const { return GetPrecedence(); }
};

class TProduct : public TOperatorFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    int GetPrecedence() const override { return 8; }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    void Flatten() override { FlattenSameClass(); }
    // Appends a factor.
    void Multiply(TNodePtr Factor) { AddChild(std::move(Factor)); }
};

class TDivision : public TOperatorFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    int GetPrecedence() const override { return 8; }
    TNodeBase* Dividend() const { return Child(0); }
    TNodeBase* Divisor() const { return Child(1); }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
};

class TSum : public TOperatorFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    int GetPrecedence() const override { return 5; }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    void Flatten() override { FlattenSameClass(); }
    // Appends a term.
    void Add(TNodePtr Term) { AddChild(std::move(Term)); }
};

class TPower : public TOperatorFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    int GetPrecedence() const override { return 10; }
    TNodeBase* Base() const { return Child(0); }
    TNodeBase* Exponent() const { return Child(1); }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
};

// A function created by name; its arguments are its children.
class TFactoryFunction : public TFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    TNodePtr Clone() const override;
};

// "MakeAffine"(Offset, Factor).
class TAffineFunction : public TFactoryFunction {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    static TNodePtr Create();
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
};

class TConstant : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    explicit TConstant(double Value) : FValue(Value) {}
    double Value() const { return FValue; }
    void SetValue(double Value) { FValue = Value; }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv&, TUnitConversionProtocol&) override { return Self; }
    QString ToString() const override;

private:
    double FValue;
};

class TUnit : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    TUnit(const QString& Name, const QString& Expression) : FName(Name), FExpression(Expression) {}
    const QString& Name() const { return FName; }
    const QString& Expression() const { return FExpression; }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    // Expands the unit through its expression, down to base units.
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv& Env, TUnitConversionProtocol& Protocol) override;
    QString ToString() const override { return FName; }

private:
    QString FName;
    QString FExpression;
};

// Stands for another node, which it does not own.
class TAlias : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    explicit TAlias(const TNodeBase* Target) : FTarget(Target) {}
    const TNodeBase* Target() const { return FTarget; }
    bool Compare(const TNodeBase& Other) const override;
    // A copy of the target.
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv&, TUnitConversionProtocol&) override { return Self; }

private:
    const TNodeBase* FTarget;
};

// Matches any node of the classes it accepts (or of their subclasses).
class TWildcard : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    void AddSupport(const TNodeClass& Class) { FSupported.push_back(&Class); }
    // The node it matched last (not owned), or null.
    const TNodeBase* Match() const { return FMatch; }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv&, TUnitConversionProtocol&) override { return Self; }

private:
    std::vector<const TNodeClass*> FSupported;
    mutable const TNodeBase* FMatch = nullptr;
};

// The map x -> (x + Offset) * Factor.
class TAffineConstant : public TNodeBase {
public:
    static const TNodeClass NodeClass;
    const TNodeClass& ClassType() const override { return NodeClass; }
    TAffineConstant(double Offset, double Factor) : FOffset(Offset), FFactor(Factor) {}
    static std::unique_ptr<TAffineConstant> Create(double Offset, double Factor)
    {
        return std::make_unique<TAffineConstant>(Offset, Factor);
    }
    double Offset() const { return FOffset; }
    double Factor() const { return FFactor; }
    double Transform(double X) const { return (X + FOffset) * FFactor; }
    // This map first, then Other.
    void Multiply(const TAffineConstant& Other);
    // Both Offset and Factor multiplied by the constant's value. (A product of
    // units does not use it: see TProduct::Normalize.)
    void Multiply(const TConstant& Constant);
    void Invert();
    // Offset not 0 or Factor not 1, each within max(min(|a|, |b|) * 1e-12, 1e-12).
    bool HasTransformation() const;
    bool GetHasTransformation() const { return HasTransformation(); }
    bool Compare(const TNodeBase& Other) const override;
    TNodePtr Clone() const override;
    TNodePtr Normalize(TNodePtr Self, TNodeMathEnv&, TUnitConversionProtocol&) override { return Self; }
    // x->(x+273.15)*1000, x->x*0.001, x->x.
    QString ToString() const override;

private:
    double FOffset;
    double FFactor;
};

// ---- Environment -----------------------------------------------------------------

// The two lookups of the parser and the guards of one conversion. Not
// reference counted; it lives as long as the conversion.
class TNodeMathEnv : public IFunctionSource {
public:
    explicit TNodeMathEnv(const SymbolSource* Symbols) : FSymbols(Symbols) {}
    const SymbolSource* Symbols() const { return FSymbols; }
    const IFunctionSource* Functions() const { return this; }
    // TAffineFunction for "MakeAffine" (case-sensitive), else null.
    const TNodeClass* GetFunctionClass(const QString& Name) const override;

    // Set when a guard has stopped the conversion: no unit is expanded
    // afterwards, and the conversion reports the reason.
    bool Aborted() const { return FAborted; }
    const QString& AbortReason() const { return FAbortReason; }
    void Abort(const QString& Reason);

private:
    friend class TUnit;
    friend TNodePtr NormalizeNode(TNodePtr, TNodeMathEnv&, TUnitConversionProtocol&);
    const SymbolSource* FSymbols;
    QStringList FExpanding;  // the units being expanded, outermost first
    int FNormalizeDepth = 0;
    bool FAborted = false;
    QString FAbortReason;
};

// ---- Conversion -----------------------------------------------------------------

// The map from Source to Destination (Transform turns a value in the source
// unit into the destination unit), or false with the protocol's Code and
// Reason set and AffineConstant null.
bool ConvertUnits(const SymbolSource* Symbols, const QString& Source, const QString& Destination,
                  TUnitConversionProtocol& Protocol, std::unique_ptr<TAffineConstant>& AffineConstant);
