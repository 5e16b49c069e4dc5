/*
 * Creates property values from a tag, converts them to and from variants, and writes, reads or
 * skips their stored records. The tag fixed at construction selects the case: numbers, dates and
 * times share the 8-byte union FNum, while text and streams live in members of their own classes.
 * A record goes out as tag, ident and value; to load one, the caller reads the tag, passes it to
 * CreateProperty and calls TYLoad, which starts at the ident. TYStore, TYLoad and SkipStoredValue
 * have to agree on widths, since one wrong width misplaces the records that follow.
 */
#include "core/TY_Property.h"

#include "core/EQuarvoError.h"

#include <cmath>
#include <cstring>

namespace {

// The real, date-time and time classes count as empty within this tolerance.
constexpr double kEmptyTolerance = 1e-12;

// This cast and the ones below are static and check nothing at run time, so call them only after
// Tag() has shown that the object is of that class.
TY_PropertyString& AsStr(TY_Property& p)
{
    return static_cast<TY_PropertyString&>(p);
}
const TY_PropertyString& AsStr(const TY_Property& p)
{
    return static_cast<const TY_PropertyString&>(p);
}
TY_PropertyMemo& AsMemo(TY_Property& p)
{
    return static_cast<TY_PropertyMemo&>(p);
}
const TY_PropertyMemo& AsMemo(const TY_Property& p)
{
    return static_cast<const TY_PropertyMemo&>(p);
}
TY_PropertyStream& AsStream(TY_Property& p)
{
    return static_cast<TY_PropertyStream&>(p);
}
const TY_PropertyStream& AsStream(const TY_Property& p)
{
    return static_cast<const TY_PropertyStream&>(p);
}

}  // namespace

bool TY_Property::IsPropertyTag(quint8 tag)
{
    // The tag of the 64-bit value lies apart from the ptString to ptTime range and needs its own
    // test.
    return (tag >= ptString && tag <= ptTime) || tag == ptUInt64;
}

// A new value class needs a case here and in the other tag switches; where one is missing, the
// default branch takes over without an error.
QuarvoPtr<TY_Property> TY_Property::CreateProperty(TPropTag tag, quint8 ident)
{
    TY_Property* p = nullptr;
    switch (tag) {
    case ptString: p = new TY_PropertyString(); break;
    case ptByte: p = new TY_PropertyByte(); break;
    case ptInt16: p = new TY_PropertyInt16(); break;
    case ptInt32: p = new TY_PropertyInt32(); break;
    case ptWord16: p = new TY_PropertyWord16(); break;
    case ptWord32: p = new TY_PropertyWord32(); break;
    case ptReal: p = new TY_PropertyReal(); break;
    case ptDateTime: p = new TY_PropertyDateTime(); break;
    case ptStream: p = new TY_PropertyStream(); break;
    case ptMemo: p = new TY_PropertyMemo(); break;
    case ptTime: p = new TY_PropertyTime(); break;
    case ptUInt64: p = new TY_PropertyUInt64(); break;
    // Returns before the ident is set, because p is still null for such a tag.
    default: return nullptr;
    }
    p->Ident = ident;
    return QuarvoPtr<TY_Property>(p);
}

QuarvoPtr<TY_Property> TY_Property::Clone() const
{
    // The ident has to be passed here, since AssignProperty copies the value and leaves Ident
    // alone. The tags of the value classes all have a case in CreateProperty, so the copy is not
    // null for them.
    QuarvoPtr<TY_Property> copy = CreateProperty(Tag(), Ident);
    copy->AssignProperty(*this);
    return copy;
}

const char* TY_Property::PropertyClassName(TPropTag tag)
{
    switch (tag) {
    case ptString: return "TY_PropertyString";
    case ptByte: return "TY_PropertyByte";
    case ptInt16: return "TY_PropertyInt16";
    case ptInt32: return "TY_PropertyInt32";
    case ptWord16: return "TY_PropertyWord16";
    case ptWord32: return "TY_PropertyWord32";
    case ptReal: return "TY_PropertyReal";
    case ptDateTime: return "TY_PropertyDateTime";
    case ptStream: return "TY_PropertyStream";
    case ptMemo: return "TY_PropertyMemo";
    case ptTime: return "TY_PropertyTime";
    case ptUInt64: return "TY_PropertyUInt64";
    default: return "TY_Property";
    }
}

const char* TY_Property::ClassXMLIdent(TPropTag tag)
{
    switch (tag) {
    case ptString: return "ST";
    case ptByte: return "BY";
    case ptInt16: return "IS";
    case ptInt32: return "IL";
    case ptWord16: return "WS";
    case ptWord32: return "WL";
    case ptReal: return "FL";
    case ptDateTime: return "DT";
    case ptStream: return "BS";
    case ptMemo: return "ME";
    case ptTime: return "TI";
    case ptUInt64: return "W6";
    default: return "";
    }
}

const char* TY_Property::GetClassXMLIdent() const
{
    return ClassXMLIdent(Tag());
}

// Ident is not touched. Between different classes the value passes through a variant, so it may be
// narrowed or raise a conversion error; if either side is a stream, the target stays as it was.
void TY_Property::AssignProperty(const TY_Property& Source)
{
    // Without this test, assigning a stream property to itself would release its data before
    // copying it.
    if (&Source == this) return;
    if (Source.Tag() != Tag()) {
        // Not a case of the stored forms; keep the value meaningful rather
        // than copying bits of another width.
        if (Tag() != ptStream && Source.Tag() != ptStream) SetVariantValue(Source.GetVariantValue());
        return;
    }
    switch (Tag()) {
    case ptString:
        AsStr(*this).FValue = AsStr(Source).FValue;
        AsStr(*this).FAnsiValue = AsStr(Source).FAnsiValue;
        break;
    case ptMemo: AsMemo(*this).FValue = AsMemo(Source).FValue; break;
    case ptStream: {
        auto& self = AsStream(*this);
        self.FData.reset();
        const TQuarvoStream* src = AsStream(Source).FData.get();
        // The bytes go into a new stream, so the two properties share no TQuarvoStream. A source
        // with no stream or one of size 0 leaves the target with none.
        if (src && src->Size() > 0) self.FData = std::make_unique<TQuarvoStream>(src->Bytes());
        break;
    }
    // Copies the whole union, whichever of its members is in use.
    default: FNum = Source.FNum; break;
    }
}

TY_Variant TY_Property::GetVariantValue() const
{
    switch (Tag()) {
    case ptString: return TY_Variant(AsStr(*this).FValue);
    case ptMemo: return TY_Variant(AsMemo(*this).FValue);
    // The casts cut FNum to the width of the class and set its sign before the variant is built.
    case ptByte: return TY_Variant::Byte(quint8(FNum.U));
    case ptInt16: return TY_Variant::Int16(qint16(FNum.I));
    case ptInt32: return TY_Variant::Int32(qint32(FNum.I));
    case ptWord16: return TY_Variant::Word16(quint16(FNum.U));
    case ptWord32: return TY_Variant::Word32(quint32(FNum.U));
    case ptReal: return TY_Variant::Double(FNum.D);
    case ptDateTime: return TY_Variant::Date(FNum.D);
    // A time leaves as kind Double, whereas a date-time leaves as kind Date.
    case ptTime: return TY_Variant::Double(FNum.D);
    case ptUInt64: return TY_Variant::UInt64(FNum.U);
    case ptStream: return TY_Variant::Byte(0);  // a stream never travels through a variant
    default: return TY_Variant();
    }
}

// Integers are cut to the low bits of their width instead of being range-checked: 300 in a byte
// property becomes 300 - 256 = 44. A conversion that raises does so before the assignment.
void TY_Property::SetVariantValue(const TY_Variant& Value)
{
    // Convert first, so that a failing conversion leaves the value unchanged.
    switch (Tag()) {
    case ptString: AsStr(*this).FValue = Value.ToString(); break;
    case ptMemo: AsMemo(*this).FValue = Value.ToString(); break;
    case ptByte: FNum.U = quint8(Value.ToInt32()); break;
    // Stored through the signed member, so -1 fills all 64 bits of FNum; code that reads it has to
    // narrow it again.
    case ptInt16: FNum.I = qint16(Value.ToInt32()); break;
    case ptWord16: FNum.U = quint16(Value.ToInt32()); break;
    case ptInt32: FNum.I = Value.ToInt32(); break;
    // Converted through 64 bits because values above 2147483647 do not fit a signed 32-bit
    // integer; the cast then keeps the low 32 bits, so 0x100000005 becomes 5.
    case ptWord32: FNum.U = quint32(Value.ToInt64()); break;
    case ptUInt64: FNum.U = Value.ToUInt64(); break;
    case ptReal:
    case ptDateTime:
    case ptTime: FNum.D = Value.ToDouble(); break;
    default: break;  // the stream property ignores variants
    }
}

bool TY_Property::GetIsEmptyValue() const
{
    switch (Tag()) {
    case ptString: return AsStr(*this).FValue.isEmpty();
    case ptMemo: return AsMemo(*this).FValue.isEmpty();
    case ptStream: return AsStream(*this).Size() == 0;
    case ptReal:
    case ptDateTime:
    // The sign plays no part: 1e-13 and -1e-13 are both empty, 1e-11 is not. NaN fails the
    // comparison and so counts as not empty.
    case ptTime: return std::fabs(FNum.D) <= kEmptyTolerance;
    case ptByte: return quint8(FNum.U) == 0;
    case ptInt16:
    // Zero looks the same signed or unsigned, so both 16-bit classes share one test on the low
    // bits.
    case ptWord16: return quint16(FNum.U) == 0;
    case ptInt32:
    case ptWord32: return quint32(FNum.U) == 0;
    default: return FNum.U == 0;
    }
}

QString TY_Property::AsString() const
{
    switch (Tag()) {
    case ptString: return AsStr(*this).FValue;
    case ptMemo: return AsMemo(*this).FValue;
    default: return GetVariantValue().ToString();
    }
}

// Integer classes are read straight from FNum at their own width; text, real, date and time go
// through the variant, which raises EVariantConvertError for text such as "abc".
qint64 TY_Property::AsInt64() const
{
    switch (Tag()) {
    case ptByte: return quint8(FNum.U);
    case ptInt16: return qint16(FNum.I);
    case ptInt32: return qint32(FNum.I);
    case ptWord16: return quint16(FNum.U);
    case ptWord32: return quint32(FNum.U);
    case ptUInt64: return qint64(FNum.U);
    default: return GetVariantValue().ToInt64();
    }
}

double TY_Property::AsDouble() const
{
    switch (Tag()) {
    case ptReal:
    case ptDateTime:
    case ptTime: return FNum.D;
    default: return GetVariantValue().ToDouble();
    }
}

// Text goes out as a 32-bit byte count followed by UTF-16 units, without consulting
// StreamStringEncoding(), so TYLoad reads a string record back under sse_UTF16.
void TY_Property::TYStore(TSWriter& W)
{
    // Tag, ident and the value (or the length of a text or stream) go out in
    // one piece: a tree writes a million of these records.
    quint8 record[10];
    record[0] = Tag();
    record[1] = Ident;
    auto put = [&](const void* value, size_t width) {
        std::memcpy(record + 2, value, width);
        W.WriteRaw(record, qint64(2 + width));
    };
    switch (Tag()) {
    case ptString:
    case ptMemo: {
        const QString& text = Tag() == ptString ? AsStr(*this).FValue : AsMemo(*this).FValue;
        // The count is in bytes, two for each UTF-16 unit: "x" gives n = 2, and its record takes 2
        // + 4 + 2 = 8 bytes.
        const qint32 n = qint32(text.size() * 2);
        put(&n, 4);
        if (n > 0) W.WriteRaw(text.constData(), n);
        break;
    }
    // Copies the first bytes of FNum in memory, which are the low-order ones on a little-endian
    // host; the narrow integer cases below depend on this as well.
    case ptByte: put(&FNum.U, 1); break;
    case ptInt16:
    case ptWord16: put(&FNum.U, 2); break;
    case ptInt32:
    case ptWord32: put(&FNum.U, 4); break;
    case ptReal:
    case ptDateTime:
    case ptTime:
    // Reals, dates and times are written as the raw 8 bytes of the double, so no digits are lost.
    case ptUInt64: put(&FNum.U, 8); break;
    case ptStream: {
        const TQuarvoStream* data = AsStream(*this).FData.get();
        // A property without a stream is stored like an empty one, with length 0, and loads back
        // without a stream.
        const qint32 size = data ? qint32(data->Size()) : 0;
        put(&size, 4);
        if (size > 0) W.WriteRaw(data->Memory(), size);
        break;
    }
    default: W.WriteRaw(record, 2); break;
    }
}

void TY_Property::TYLoad(TSReader& R)
{
    // The tag was read by the loader that created the property.
    const quint8 ident = R.ReadByte();
    switch (Tag()) {
    case ptString: {
        auto& self = AsStr(*this);
        if (StreamStringEncoding() == sse_UTF16) {
            self.FValue = R.ReadString();
            // Drops 8-bit text left from an earlier load, which would no longer belong to FValue.
            self.FAnsiValue.clear();
        } else {
            self.FAnsiValue = R.ReadAnsiString();
            // FValue is filled in this branch too, so the other methods need not know which
            // encoding was read.
            self.FValue = TSReader::ConvertAnsiString(self.FAnsiValue);
        }
        break;
    }
    case ptMemo: AsMemo(*this).FValue = R.ReadMemo(); break;
    case ptByte: FNum.U = R.ReadByte(); break;
    case ptInt16: FNum.I = R.ReadInt16(); break;
    case ptWord16: FNum.U = R.ReadWord16(); break;
    case ptInt32: FNum.I = R.ReadInt32(); break;
    case ptWord32: FNum.U = R.ReadWord32(); break;
    case ptReal:
    case ptDateTime:
    case ptTime: FNum.D = R.ReadDouble(); break;
    case ptUInt64: FNum.U = R.ReadUInt64(); break;
    case ptStream: {
        auto& self = AsStream(*this);
        const qint32 size = R.ReadInt32();
        self.FData.reset();
        if (size > 0) {
            // The size comes from the file: check it before allocating.
            R.Stream().Need(size);
            // QByteArray copies the bytes, so the property does not depend on the reader's memory
            // afterwards.
            self.FData = std::make_unique<TQuarvoStream>(
                QByteArray(R.Stream().Memory() + R.Stream().Position(), size));
            // The copy above reads the memory directly and does not move the position; without
            // this step the next record would be read from inside this data.
            R.Stream().Skip(size);
        }
        break;
    }
    default: break;
    }
    // Set last, so a read that raises leaves the old ident in place.
    Ident = ident;
}

// Expects the reader to stand just behind the ident. A change to a width in TYLoad has to be made
// here too.
void TY_Property::SkipStoredValue(TSReader& R, TPropTag Tag)
{
    TQuarvoStream& stream = R.Stream();
    // The bytes TYLoad would read for the tag, under the same encoding.
    const auto skipCounted = [&stream](qint64 n) {
        // A count of zero or less moves nothing, matching TYLoad, which takes no stream data for
        // such a size.
        if (n > 0) stream.Skip(n);
    };
    switch (Tag) {
    case ptString:
        // The length field depends on the encoding: a 32-bit byte count under sse_UTF16, otherwise
        // an unsigned 16-bit count, which cannot be negative and needs no guard.
        if (StreamStringEncoding() == sse_UTF16)
            skipCounted(R.ReadInt32());
        else
            stream.Skip(R.ReadWord16());
        break;
    case ptMemo:
    case ptStream: skipCounted(R.ReadInt32()); break;
    case ptByte: stream.Skip(1); break;
    case ptInt16:
    case ptWord16: stream.Skip(2); break;
    case ptInt32:
    case ptWord32: stream.Skip(4); break;
    case ptReal:
    case ptDateTime:
    case ptTime:
    case ptUInt64: stream.Skip(8); break;
    default: break;
    }
}

QString TY_PropertyString::ParamName() const
{
    // The first "=" splits the text, so "Name=a=b" gives the name "Name" and the value "a=b".
    const qsizetype eq = FValue.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : FValue.left(eq);
}

QString TY_PropertyString::ParamValue() const
{
    const qsizetype eq = FValue.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : FValue.mid(eq + 1);
}

// An existing stream object is reused, so pointers from Data() stay valid here. The property keeps
// ownership; SetData, TYLoad or an assignment from another stream property ends the life of the
// returned stream.
TQuarvoStream& TY_PropertyStream::Prepare()
{
    if (FData)
        FData->Clear();
    else
        FData = std::make_unique<TQuarvoStream>();
    return *FData;
}
