/*
 * Builds, searches, parses and writes a tree of JSON values. When parsing, RapidJSON's reader
 * sends events to TBuilder, which hangs each value into the innermost open container and hands
 * over the finished root. When writing, WriteValue walks the tree and sends the matching events to
 * a compact or an indenting writer. Numbers stay text in both directions, so a number that was
 * read is written back character for character.
 */
#include "core/TQuarvoJSONValue.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>

TQuarvoJSONValue::TQuarvoJSONValue(TKind kind) : Kind(kind) {}

TQuarvoJSONValue TQuarvoJSONValue::Boolean(bool value)
{
    return TQuarvoJSONValue(value ? jvTrue : jvFalse);
}

TQuarvoJSONValue TQuarvoJSONValue::String(const QString& text)
{
    TQuarvoJSONValue v(jvString);
    v.Text = text;
    return v;
}

// Nothing checks the text here, and WriteValue later emits it without quotes. Keeping it means
// 1.50 is not shortened to 1.5 and long integers lose no digits.
TQuarvoJSONValue TQuarvoJSONValue::NumberText(const QString& text)
{
    TQuarvoJSONValue v(jvNumber);
    v.Text = text;
    return v;
}

TQuarvoJSONValue TQuarvoJSONValue::Integer(qint64 value)
{
    return NumberText(QString::number(value));
}

TQuarvoJSONValue TQuarvoJSONValue::Unsigned(quint64 value)
{
    return NumberText(QString::number(value));
}

TQuarvoJSONValue TQuarvoJSONValue::Real(double value)
{
    if (!std::isfinite(value)) return TQuarvoJSONValue(jvNull);
    char buf[64];
    // The shortest form of a double needs about 24 characters at most, so the buffer always has
    // room. No terminating zero is written; res.ptr marks the end.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return NumberText(QString::fromLatin1(buf, int(res.ptr - buf)));
}

QString TQuarvoJSONValue::ValueText() const
{
    switch (Kind) {
    case jvString:
    case jvNumber: return Text;
    case jvTrue: return QStringLiteral("true");
    case jvFalse: return QStringLiteral("false");
    default: return QString();
    }
}

// A repeated name adds a second member and replaces nothing. The returned reference holds only
// until Members grows again, since growth can move the elements.
TQuarvoJSONMember& TQuarvoJSONValue::AddMember(const QString& name, TQuarvoJSONValue value)
{
    Members.push_back({name, std::move(value)});
    return Members.back();
}

// Searches from the front, so for {"a":1,"a":2} the name "a" gives 1.
const TQuarvoJSONValue* TQuarvoJSONValue::FindMember(const QString& name) const
{
    for (const TQuarvoJSONMember& m : Members)
        if (m.Name == name) return &m.Value;
    return nullptr;
}

TQuarvoJSONValue& TQuarvoJSONValue::Append(TQuarvoJSONValue value)
{
    Elements.push_back(std::move(value));
    return Elements.back();
}

// ---- Parsing -----------------------------------------------------------------------------

namespace {

// Takes the length from the reader, so a zero character inside a string does not cut it short.
QString Utf8(const char* s, rapidjson::SizeType len)
{
    return QString::fromUtf8(s, qsizetype(len));
}

// Builds the value tree from the reader's events. The stack holds the open
// containers from the root down; only the innermost one grows, so the
// pointers to its ancestors stay valid.
class TBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TBuilder> {
public:
    TQuarvoJSONValue Root;
    bool TooDeep = false;

    bool Null() { return Add(TQuarvoJSONValue(TQuarvoJSONValue::jvNull)) != nullptr; }
    bool Bool(bool b) { return Add(TQuarvoJSONValue::Boolean(b)) != nullptr; }
    // The reader calls this for every number because Parse sets kParseNumbersAsStringsFlag.
    bool RawNumber(const char* s, rapidjson::SizeType len, bool)
    {
        return Add(TQuarvoJSONValue::NumberText(Utf8(s, len))) != nullptr;
    }
    bool String(const char* s, rapidjson::SizeType len, bool)
    {
        return Add(TQuarvoJSONValue::String(Utf8(s, len))) != nullptr;
    }
    bool StartObject() { return Open(TQuarvoJSONValue::jvObject); }
    // One key is enough to remember: Add uses it as soon as the member's value starts. In
    // {"a":{"b":1}} the inner object is already stored under "a" when "b" overwrites FKey.
    bool Key(const char* s, rapidjson::SizeType len, bool)
    {
        FKey = Utf8(s, len);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(TQuarvoJSONValue::jvArray); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its place in the tree. Open keeps that pointer, so the value must be in its final
    // place before it is filled.
    TQuarvoJSONValue* Add(TQuarvoJSONValue v)
    {
        if (FStack.empty()) {
            Root = std::move(v);
            return &Root;
        }
        TQuarvoJSONValue* top = FStack.back();
        if (top->Kind == TQuarvoJSONValue::jvArray) return &top->Append(std::move(v));
        return &top->AddMember(FKey, std::move(v)).Value;
    }
    bool Open(TQuarvoJSONValue::TKind kind)
    {
        // The root container counts as level 1: 256 open containers are accepted, and the next one
        // returns false, which stops the reader. TooDeep lets Parse tell this from a syntax error.
        if (FStack.size() >= size_t(TQuarvoJSONValue::MaxDepth)) {
            TooDeep = true;
            return false;
        }
        FStack.push_back(Add(TQuarvoJSONValue(kind)));
        return true;
    }
    // The container already sits in its parent, so closing it only makes the parent the innermost
    // one again.
    bool Close()
    {
        FStack.pop_back();
        return true;
    }

    std::vector<TQuarvoJSONValue*> FStack;
    QString FKey;
};

}  // namespace

bool TQuarvoJSONValue::Parse(const QByteArray& utf8, TQuarvoJSONValue& Result, QString* Error)
{
    // Skips a UTF-8 byte order mark, which is not part of the JSON grammar. Error offsets count
    // from behind it.
    qsizetype start = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    rapidjson::MemoryStream stream(utf8.constData() + start, size_t(utf8.size() - start));
    TBuilder builder;
    rapidjson::Reader reader;
    // Iterative: a deeply nested text cannot exhaust the stack. Numbers come
    // as their text.
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                               rapidjson::kParseValidateEncodingFlag;
    // Without kParseStopWhenDoneFlag the reader also refuses anything but white space after the
    // root value; empty input fails as well.
    const rapidjson::ParseResult ok = reader.Parse<flags>(stream, builder);
    if (!ok) {
        if (Error) {
            *Error = builder.TooDeep ? QStringLiteral("JSON nested deeper than %1 levels").arg(MaxDepth)
                                     : QStringLiteral("%1 (offset %2)")
                                           .arg(QString::fromUtf8(rapidjson::GetParseError_En(ok.Code())))
                                           .arg(ok.Offset());
        }
        return false;
    }
    // Reached only on success, so a failed parse leaves Result as it was.
    Result = std::move(builder.Root);
    return true;
}

// ---- Writing --------------------------------------------------------------------------------

namespace {

// Calls itself once per nesting level; for a parsed tree MaxDepth bounds that recursion.
template <class W>
void WriteValue(W& w, const TQuarvoJSONValue& v)
{
    switch (v.Kind) {
    case TQuarvoJSONValue::jvNull: w.Null(); break;
    case TQuarvoJSONValue::jvFalse: w.Bool(false); break;
    case TQuarvoJSONValue::jvTrue: w.Bool(true); break;
    case TQuarvoJSONValue::jvNumber: {
        const QByteArray t = v.Text.toLatin1();
        // RawValue copies the text to the output as it stands, without quotes or escaping.
        w.RawValue(t.constData(), size_t(t.size()), rapidjson::kNumberType);
        break;
    }
    case TQuarvoJSONValue::jvString: {
        const QByteArray t = v.Text.toUtf8();
        w.String(t.constData(), rapidjson::SizeType(t.size()), true);
        break;
    }
    case TQuarvoJSONValue::jvArray:
        w.StartArray();
        for (const TQuarvoJSONValue& e : v.Elements)
            WriteValue(w, e);
        w.EndArray();
        break;
    case TQuarvoJSONValue::jvObject:
        w.StartObject();
        for (const TQuarvoJSONMember& m : v.Members) {
            const QByteArray k = m.Name.toUtf8();
            w.Key(k.constData(), rapidjson::SizeType(k.size()), true);
            WriteValue(w, m.Value);
        }
        w.EndObject();
        break;
    }
}

}  // namespace

QString TQuarvoJSONValue::Serialize(int Indent) const
{
    rapidjson::StringBuffer buffer;
    // Zero and negative values both give the one-line form.
    if (Indent > 0) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', unsigned(Indent));
        WriteValue(writer, *this);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        WriteValue(writer, *this);
    }
    return QString::fromUtf8(buffer.GetString(), qsizetype(buffer.GetSize()));
}
