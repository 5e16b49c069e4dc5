// The twelve typed property values of a TY_Quarvo object. The set of value
// classes is closed (it is fixed by the stored formats), so their behaviour is
// written once in TY_Property and switched on the tag; the value classes only
// fix the tag and add their own members.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_Object.h"
#include "core/TY_Variant.h"

#include <QByteArray>
#include <QString>

class TY_Property : public TY_Object {
public:
    // A new property of the class with that tag, zero value; null for a tag
    // that names no value class.
    static QuarvoPtr<TY_Property> CreateProperty(TPropTag tag, quint8 ident = 0);
    static bool IsPropertyTag(quint8 tag);
    // The copy constructor of the value classes: same class, same ident, value
    // copied with AssignProperty.
    QuarvoPtr<TY_Property> Clone() const;

    // Copies the value of another property of the same class; a property of
    // another class is converted through its variant (stream properties excepted).
    void AssignProperty(const TY_Property& Source);
    TY_Variant GetVariantValue() const;
    void SetVariantValue(const TY_Variant& Value);
    TY_Variant VariantValue() const { return GetVariantValue(); }
    const char* GetClassXMLIdent() const;
    bool GetIsEmptyValue() const;
    bool IsEmptyValue() const { return GetIsEmptyValue(); }
    // The value class name ("TY_PropertyString", ...).
    const char* PropertyClassName() const { return PropertyClassName(Tag()); }
    static const char* PropertyClassName(TPropTag tag);
    static const char* ClassXMLIdent(TPropTag tag);

    // Fast paths of the accessors: the value without a variant.
    QString AsString() const;
    qint64 AsInt64() const;  // raises EVariantConvertError like the variant path
    double AsDouble() const;

    void TYStore(TSWriter& Writer) override;
    void TYLoad(TSReader& Reader) override;
    // Passes over the value bytes of a stored property of the tag (its ident
    // read), checking them as TYLoad reads them; nothing is made.
    static void SkipStoredValue(TSReader& Reader, TPropTag Tag);

protected:
    friend class TY_Quarvo;  // the accessors' fast paths
    explicit TY_Property(TPropTag tag) : TY_Object(tag) {}

    union {
        quint64 U;
        qint64 I;
        double D;
    } FNum{0};
};

class TY_PropertyString final : public TY_Property {
public:
    static constexpr TPropTag PropTag = ptString;
    TY_PropertyString() : TY_Property(PropTag) {}
    const QString& Value() const { return FValue; }
    void SetValue(const QString& v) { FValue = v; }
    // The 8-bit text exactly as read from an older stream; empty otherwise.
    const QByteArray& AnsiValue() const { return FAnsiValue; }
    void SetAnsiValue(const QByteArray& v) { FAnsiValue = v; }
    // Text before and after the first "="; both empty without "=".
    QString ParamName() const;
    QString ParamValue() const;

private:
    friend class TY_Property;
    QString FValue;
    QByteArray FAnsiValue;
};

class TY_PropertyMemo final : public TY_Property {
public:
    static constexpr TPropTag PropTag = ptMemo;
    TY_PropertyMemo() : TY_Property(PropTag) {}
    const QString& Value() const { return FValue; }
    void SetValue(const QString& v) { FValue = v; }

private:
    friend class TY_Property;
    QString FValue;
};

class TY_PropertyStream final : public TY_Property {
public:
    static constexpr TPropTag PropTag = ptStream;
    TY_PropertyStream() : TY_Property(PropTag) {}
    // The held stream, or null.
    TQuarvoStream* Data() const { return FData.get(); }
    // Takes the stream over; a stream held before is released.
    void SetData(std::unique_ptr<TQuarvoStream> stream) { FData = std::move(stream); }
    // Empties the held stream, or gives the property a new empty one.
    TQuarvoStream& Prepare();
    qint64 Size() const { return FData ? FData->Size() : 0; }

private:
    friend class TY_Property;
    std::unique_ptr<TQuarvoStream> FData;
};

// The fixed-width value classes differ only in their tag.
#define QUARVO_FIXED_PROPERTY(Name, TagValue)                                                                \
    class Name final : public TY_Property {                                                                  \
    public:                                                                                                  \
        static constexpr TPropTag PropTag = TagValue;                                                        \
        Name() : TY_Property(PropTag) {}                                                                     \
    };

QUARVO_FIXED_PROPERTY(TY_PropertyInt16, ptInt16)
QUARVO_FIXED_PROPERTY(TY_PropertyInt32, ptInt32)
QUARVO_FIXED_PROPERTY(TY_PropertyWord16, ptWord16)
QUARVO_FIXED_PROPERTY(TY_PropertyWord32, ptWord32)
QUARVO_FIXED_PROPERTY(TY_PropertyReal, ptReal)
QUARVO_FIXED_PROPERTY(TY_PropertyDateTime, ptDateTime)
QUARVO_FIXED_PROPERTY(TY_PropertyTime, ptTime)
QUARVO_FIXED_PROPERTY(TY_PropertyUInt64, ptUInt64)
#undef QUARVO_FIXED_PROPERTY

class TY_PropertyByte final : public TY_Property {
public:
    static constexpr TPropTag PropTag = ptByte;
    TY_PropertyByte() : TY_Property(PropTag) {}
    bool AsBoolean() const { return (FNum.U & 0xFF) != 0; }
    void SetAsBoolean(bool v) { FNum.U = v ? 1 : 0; }
};
