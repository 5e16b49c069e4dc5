// The variant through which property values travel (getters, setters, sort
// values, JSON texts). Its kinds are those the stored data and the sort and
// comparison rules distinguish; conversions that cannot be made raise
// EVariantConvertError instead of yielding a silent default.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

enum class TVarKind : quint8 {
    Null,
    Byte,    // unsigned 8-bit
    Int16,   // signed 16-bit
    Int32,   // signed 32-bit
    Word16,  // unsigned 16-bit
    Word32,  // unsigned 32-bit
    Int64,   // signed 64-bit
    UInt64,  // unsigned 64-bit
    Double,  // 64-bit float
    Date,    // 64-bit float, days since 30 December 1899
    String,  // text
    Boolean,
};

class TY_Variant {
public:
    TY_Variant() = default;  // Null
    TY_Variant(bool v) : FKind(TVarKind::Boolean) { FNum.u = v ? 1 : 0; }
    TY_Variant(qint32 v) : FKind(TVarKind::Int32) { FNum.i = v; }
    TY_Variant(double v) : FKind(TVarKind::Double) { FNum.d = v; }
    TY_Variant(const QString& v) : FKind(TVarKind::String), FString(v) {}
    TY_Variant(const char* v) : FKind(TVarKind::String), FString(QString::fromUtf8(v)) {}
    TY_Variant(QLatin1StringView v) : FKind(TVarKind::String), FString(v) {}

    static TY_Variant Byte(quint8 v) { return Make(TVarKind::Byte, v); }
    static TY_Variant Int16(qint16 v) { return MakeSigned(TVarKind::Int16, v); }
    static TY_Variant Int32(qint32 v) { return MakeSigned(TVarKind::Int32, v); }
    static TY_Variant Word16(quint16 v) { return Make(TVarKind::Word16, v); }
    static TY_Variant Word32(quint32 v) { return Make(TVarKind::Word32, v); }
    static TY_Variant Int64(qint64 v) { return MakeSigned(TVarKind::Int64, v); }
    static TY_Variant UInt64(quint64 v) { return Make(TVarKind::UInt64, v); }
    static TY_Variant Double(double v) { return TY_Variant(v); }
    static TY_Variant Date(double v)
    {
        TY_Variant r(v);
        r.FKind = TVarKind::Date;
        return r;
    }

    TVarKind Kind() const { return FKind; }
    bool IsNull() const { return FKind == TVarKind::Null; }
    bool IsNumeric() const;  // integer, float or date kinds
    bool IsIntegral() const;

    // Conversions. Integers of another width keep the low bits of the 64-bit
    // value; reals go to integers by rounding half to even; texts must be
    // numbers in point form. Anything else raises EVariantConvertError.
    qint64 ToInt64() const;
    quint64 ToUInt64() const;
    qint32 ToInt32() const { return static_cast<qint32>(static_cast<quint32>(ToUInt64Bits())); }
    double ToDouble() const;
    bool ToBoolean() const;
    QString ToString() const;

    // Raw access without conversion (valid for the matching kind).
    qint64 RawInt() const { return FNum.i; }
    quint64 RawUInt() const { return FNum.u; }
    double RawDouble() const { return FNum.d; }
    const QString& RawString() const { return FString; }

    // Equality: numbers numerically (exact), texts exactly, Null only to Null.
    bool operator==(const TY_Variant& other) const;
    bool operator!=(const TY_Variant& other) const { return !(*this == other); }

    static const char* KindName(TVarKind k);

private:
    static TY_Variant Make(TVarKind k, quint64 v)
    {
        TY_Variant r;
        r.FKind = k;
        r.FNum.u = v;
        return r;
    }
    static TY_Variant MakeSigned(TVarKind k, qint64 v)
    {
        TY_Variant r;
        r.FKind = k;
        r.FNum.i = v;
        return r;
    }
    quint64 ToUInt64Bits() const;

    TVarKind FKind = TVarKind::Null;
    union {
        qint64 i;
        quint64 u;
        double d;
    } FNum{0};
    QString FString;
};

using TY_VarArgs = QList<TY_Variant>;

// Point-form number texts of the variant conversions: an optional sign,
// digits with an optional "." fraction and an optional exponent. No blanks,
// no "inf" or "nan", no locale. Shared with the foundation's number helpers.
bool TryPointTextToDouble(QStringView text, double& value);
// The same with every "," read as ".", as the lenient readers take it.
bool TryPointOrCommaTextToDouble(QStringView text, double& value);
bool TryPointTextToInt64(QStringView text, qint64& value);
// A double in point form with 15 significant digits ("0.1", "1E20", "1.5E-7").
QString DoubleToPointText(double value);
