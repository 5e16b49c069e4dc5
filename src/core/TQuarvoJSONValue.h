// A parsed JSON text as the JSON forms need it: object members keep their
// order and repeated names, and numbers keep the text they were written
// with (a value's text is handed to the property's variant setter). Parsed
// and written with RapidJSON, which only the source file includes.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct TQuarvoJSONMember;

class TQuarvoJSONValue {
public:
    enum TKind : quint8 { jvNull, jvFalse, jvTrue, jvNumber, jvString, jvArray, jvObject };

    TQuarvoJSONValue() = default;
    explicit TQuarvoJSONValue(TKind kind);
    static TQuarvoJSONValue String(const QString& text);
    // Text must be a JSON number.
    static TQuarvoJSONValue NumberText(const QString& text);
    static TQuarvoJSONValue Integer(qint64 value);
    static TQuarvoJSONValue Unsigned(quint64 value);
    // The shortest text that reads back as the same double; null for a
    // value that is not a number or infinite (JSON has no such number).
    static TQuarvoJSONValue Real(double value);
    static TQuarvoJSONValue Boolean(bool value);

    bool IsNull() const { return Kind == jvNull; }
    bool IsObject() const { return Kind == jvObject; }
    bool IsArray() const { return Kind == jvArray; }
    // A string, number, true or false.
    bool IsScalar() const { return Kind >= jvFalse && Kind <= jvString; }

    // The value's text: a string's characters, a number as written, "true"
    // or "false"; empty for null, arrays and objects.
    QString ValueText() const;

    // Object members in order (names may repeat).
    TQuarvoJSONMember& AddMember(const QString& name, TQuarvoJSONValue value);
    // The first member of that name (exact), or null.
    const TQuarvoJSONValue* FindMember(const QString& name) const;
    // Array elements.
    TQuarvoJSONValue& Append(TQuarvoJSONValue value);

    // Parses UTF-8 JSON text. Nesting deeper than MaxDepth counts as a text
    // that does not parse. False (with the reason in Error) on any fault.
    static bool Parse(const QByteArray& utf8, TQuarvoJSONValue& Result, QString* Error = nullptr);
    // The value as JSON text, indented by Indent blanks per level (0: on one line).
    QString Serialize(int Indent = 4) const;

    static constexpr int MaxDepth = 256;

    TKind Kind = jvNull;
    QString Text;  // strings and numbers
    std::vector<TQuarvoJSONValue> Elements;
    std::vector<TQuarvoJSONMember> Members;
};

struct TQuarvoJSONMember {
    QString Name;
    TQuarvoJSONValue Value;
};
