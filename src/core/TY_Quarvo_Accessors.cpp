// Typed accessors of TY_Quarvo: the most called code of the system. Each has a
// fast path for the property class it is meant for and falls back to the
// variant conversions of the value classes for any other.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Quarvo.h"

// Reads and writes a single property by its ident, converting between the requested C++ type and
// the value class the property was declared with. The accessors find the property through
// GetProperty, directly or by way of another accessor; a missing ident gives a neutral result on
// reading and makes a write do nothing. When the tag fits, FNum is used directly, otherwise the
// value passes through AsInt64, AsDouble or a TY_Variant. Path texts, dates and option bits are
// layered on these accessors and keep no state of their own.
QString TY_Quarvo::GetPVString(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    // A missing property reads as the text "0", not as an empty text, so isEmpty() does not reveal
    // an unknown ident.
    if (!p) return QStringLiteral("0");
    return p->AsString();
}

void TY_Quarvo::SetPVString(quint8 Ident, const QString& Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    // The tag test is what makes the cast valid; a memo or a number takes the variant route
    // instead.
    if (p->Tag() == ptString)
        static_cast<TY_PropertyString*>(p)->SetValue(Value);
    else
        p->SetVariantValue(TY_Variant(Value));
}

QString TY_Quarvo::GetPVPathString(quint8 Ident) const
{
    const QString stored = GetPVString(Ident);
    const IQuarvoPathMacros* macros = QuarvoPathMacros();
    return macros ? macros->ExpandPath(stored) : stored;
}

// Mirror of GetPVPathString: the property holds the collapsed text and expansion happens on
// reading. With no macro object the text is stored and read unchanged.
void TY_Quarvo::SetPVPathString(quint8 Ident, const QString& Value)
{
    const IQuarvoPathMacros* macros = QuarvoPathMacros();
    SetPVString(Ident, macros ? macros->CollapsePath(Value) : Value);
}

quint8 TY_Quarvo::GetPVByte(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    if (p && p->Tag() == ptByte) return quint8(p->FNum.U);
    // Narrowing keeps the low eight bits: an Int32 property holding 300 reads as 44.
    return p ? quint8(p->AsInt64()) : 0;
}

void TY_Quarvo::SetPVByte(quint8 Ident, quint8 Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptByte)
        p->FNum.U = Value;
    else
        p->SetVariantValue(TY_Variant::Byte(Value));
}

bool TY_Quarvo::GetPVBoolean(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    if (!p) return false;
    switch (p->Tag()) {
    case ptByte: return quint8(p->FNum.U) != 0;
    case ptInt16:
    case ptInt32:
    case ptWord16:
    case ptWord32:
    case ptUInt64: return p->AsInt64() != 0;
    default: return p->GetVariantValue().ToBoolean();
    }
}

void TY_Quarvo::SetPVBoolean(quint8 Ident, bool Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    // A boolean is stored as the byte 1 or 0 (SetPropertyValue).
    if (p->Tag() == ptByte)
        p->FNum.U = Value ? 1 : 0;
    else
        p->SetVariantValue(TY_Variant::Byte(Value ? 1 : 0));
}

quint16 TY_Quarvo::GetPVWord16(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    if (p && p->Tag() == ptWord16) return quint16(p->FNum.U);
    return p ? quint16(p->AsInt64()) : 0;
}

void TY_Quarvo::SetPVWord16(quint8 Ident, quint16 Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptWord16)
        p->FNum.U = Value;
    else
        p->SetVariantValue(TY_Variant::Word16(Value));
}

quint32 TY_Quarvo::GetPVWord32(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    if (p && p->Tag() == ptWord32) return quint32(p->FNum.U);
    return p ? quint32(p->AsInt64()) : 0;
}

void TY_Quarvo::SetPVWord32(quint8 Ident, quint32 Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptWord32)
        p->FNum.U = Value;
    else
        p->SetVariantValue(TY_Variant::Word32(Value));
}

quint64 TY_Quarvo::GetPVUInt64(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    if (!p) return 0;
    // Returned without a detour through the signed AsInt64 that the narrower getters use, so
    // values above 9223372036854775807 keep their meaning.
    if (p->Tag() == ptUInt64) return p->FNum.U;
    return p->GetVariantValue().ToUInt64();
}

void TY_Quarvo::SetPVUInt64(quint8 Ident, quint64 Value)
{
    SetPropertyValue(Ident, TY_Variant::UInt64(Value));
}

// The cast keeps 16 bits, so a Word16 property holding 40000 reads as -25536.
qint16 TY_Quarvo::GetPVInt16(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    return p ? qint16(p->AsInt64()) : 0;
}

void TY_Quarvo::SetPVInt16(quint8 Ident, qint16 Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptInt16)
        p->FNum.I = Value;
    else
        p->SetVariantValue(TY_Variant::Int16(Value));
}

qint32 TY_Quarvo::GetPVInt32(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    return p ? qint32(p->AsInt64()) : 0;
}

void TY_Quarvo::SetPVInt32(quint8 Ident, qint32 Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptInt32)
        p->FNum.I = Value;
    else
        p->SetVariantValue(TY_Variant::Int32(Value));
}

qint64 TY_Quarvo::GetPVInt64(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    return p ? p->AsInt64() : 0;
}

void TY_Quarvo::SetPVInt64(quint8 Ident, qint64 Value)
{
    SetPropertyValue(Ident, TY_Variant::Int64(Value));
}

double TY_Quarvo::GetPVReal(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    return p ? p->AsDouble() : 0.0;
}

void TY_Quarvo::SetPVReal(quint8 Ident, double Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (p->Tag() == ptReal)
        p->FNum.D = Value;
    else
        p->SetVariantValue(TY_Variant::Double(Value));
}

double TY_Quarvo::GetPVTDateTime(quint8 Ident) const
{
    return GetPVReal(Ident);
}

void TY_Quarvo::SetPVTDateTime(quint8 Ident, double Value)
{
    // The Date kind travels with the number, so the receiving property can tell a date from a
    // plain real when it converts; SetPVTTime passes a plain Double.
    SetPropertyValue(Ident, TY_Variant::Date(Value));
}

double TY_Quarvo::GetPVTTime(quint8 Ident) const
{
    return GetPVReal(Ident);
}

void TY_Quarvo::SetPVTTime(quint8 Ident, double Value)
{
    SetPropertyValue(Ident, TY_Variant::Double(Value));
}

TY_Variant TY_Quarvo::GetPropertyValueEnum(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    // A missing property gives a Byte of 0 here, while GetPropertyValueVariant gives a
    // default-constructed variant.
    return p ? p->GetVariantValue() : TY_Variant::Byte(0);
}

TY_Variant TY_Quarvo::GetPropertyValueVariant(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    return p ? p->GetVariantValue() : TY_Variant();
}

void TY_Quarvo::SetPropertyValue(quint8 Ident, const TY_Variant& Value)
{
    TY_Property* p = GetProperty(Ident);
    if (!p) return;
    if (Value.Kind() == TVarKind::Boolean)
        p->SetVariantValue(TY_Variant::Byte(Value.RawUInt() ? 1 : 0));
    else
        p->SetVariantValue(Value);
}

bool TY_Quarvo::GetItemOption(quint8 APropId, int AOption) const
{
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined in C++, so such
    // options read as not set.
    if (AOption < 0 || AOption > 31) return false;
    return (quint32(GetPVInt32(APropId)) & (quint32(1) << AOption)) != 0;
}

void TY_Quarvo::SetItemOption(quint8 APropId, int AOption, bool Value)
{
    if (AOption < 0 || AOption > 31) return;
    // Unsigned bits let option 31, the sign bit of the stored Int32, behave like the others. The
    // remaining options are kept: 5 with option 1 set becomes 7, and clearing option 0 then gives
    // 6.
    quint32 bits = quint32(GetPVInt32(APropId));
    if (Value)
        bits |= quint32(1) << AOption;
    else
        bits &= ~(quint32(1) << AOption);
    SetPVInt32(APropId, qint32(bits));
}

QString TY_Quarvo::UserClassNameWithDesc(quint8 ADescIdent) const
{
    const TY_Property* p = GetProperty(ADescIdent);
    const bool isText = p && (p->Tag() == ptString || p->Tag() == ptMemo);
    // A missing property takes the number branch, where GetPVInt64 returns 0, so the name ends in
    // [0].
    const QString value = isText ? p->AsString() : QString::number(GetPVInt64(ADescIdent));
    return GetUserClassName() + QStringLiteral(" [") + value + QLatin1Char(']');
}

QString TY_Quarvo::GetTextOrResource(const QString& Text, quint32 ResID)
{
    return Text.isEmpty() ? GetResString(ResID) : Text;
}

void TY_Quarvo::PropertyValue2Cyrillic(quint8 Ident)
{
    TY_Property* p = GetProperty(Ident);
    if (!p || p->Tag() != ptString) return;
    auto* s = static_cast<TY_PropertyString*>(p);
    // Without 8-bit text from an old stream there is nothing to decode; the
    // value must not be replaced by an empty text.
    if (s->AnsiValue().isEmpty()) return;
    s->SetValue(AnsiCPToWide(s->AnsiValue(), 1251));
}

TQuarvoStream* TY_Quarvo::GetStreamProperty(quint8 Ident) const
{
    const TY_Property* p = GetProperty(Ident);
    // The pointer is borrowed, as the property owns the stream. Null means either no stream
    // property or one without data.
    return p && p->Tag() == ptStream ? static_cast<const TY_PropertyStream*>(p)->Data() : nullptr;
}

void TY_Quarvo::SetStreamProperty(quint8 Ident, std::unique_ptr<TQuarvoStream> Stream)
{
    TY_Property* p = GetProperty(Ident);
    // Without a stream property at this ident the stream passed in is destroyed with the
    // parameter, which still owns it.
    if (p && p->Tag() == ptStream) static_cast<TY_PropertyStream*>(p)->SetData(std::move(Stream));
}

TQuarvoStream* TY_Quarvo::PrepareStreamProperty(quint8 Ident)
{
    TY_Property* p = GetProperty(Ident);
    if (!p || p->Tag() != ptStream) return nullptr;
    return &static_cast<TY_PropertyStream*>(p)->Prepare();
}
