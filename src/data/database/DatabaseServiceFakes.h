// Test fakes of the services the subsystems on top of the database layer
// register (IQuarvoDatabaseServices.h). Each fake registers itself while it
// lives, records every call with the database and its arguments as texts,
// and answers the value set in Results for the operation (else the type's
// empty value: false, 0, null). Operations named in Raise raise instead.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_Quarvo.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <type_traits>

namespace DatabaseTest {

// The SeamArgText overloads turn one argument into the text a test compares in TSeamCall::Args.
// The static type picks the form, and an exact non-template match goes before the templates.
inline QString SeamArgText(const QString& Value)
{
    return Value;
}
inline QString SeamArgText(const QStringList& Value)
{
    return Value.join(QLatin1Char('|'));
}
// Hex keeps zero and unprintable bytes comparable: the bytes 01 FF become "01ff".
inline QString SeamArgText(const QByteArray& Value)
{
    return QString::fromLatin1(Value.toHex());
}
// The list 3, -1 becomes "3|-1"; an empty list gives an empty text.
inline QString SeamArgText(const QList<qint32>& Value)
{
    QStringList texts;
    for (qint32 v : Value)
        texts.append(QString::number(v));
    return texts.join(QLatin1Char('|'));
}
// bool is arithmetic too, but this non-template overload wins over the number template.
inline QString SeamArgText(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString SeamArgText(const TYClass_Database& Database)
{
    return Database.DatabaseName();
}
// Floating-point values keep QString's default six significant digits: 0.1234567 becomes
// "0.123457".
template <class T>
requires std::is_arithmetic_v<T> QString SeamArgText(T Value)
{
    return QString::number(Value);
}
// Objects by their address, so that a test can tell which one arrived.
inline QString SeamObjectText(const void* Object)
{
    return Object ? QStringLiteral("@") + QString::number(quintptr(Object), 16) : QStringLiteral("null");
}
// Takes pointers to databases as well, so a database shows its name only when it is passed by
// reference.
template <class T>
QString SeamArgText(const T* Object)
{
    return SeamObjectText(Object);
}
// Fallback for class types without an overload of their own. The reference leads to the caller's
// object, not to a copy, so the address can be compared with SeamObjectText of the object in the
// test. A class derived from TYClass_Database also lands here, because the template matches it
// exactly.
template <class T>
requires std::is_class_v<T> QString SeamArgText(const T& Object)
{
    return SeamObjectText(&Object);
}
// Keeps the order of the arguments: a QString "K", 5 and true give "K", "5", "true"; no arguments
// give an empty list. Overloads for Qt or built-in types must stand above this template, since
// lookup at instantiation adds only the namespaces of the argument types.
template <class... T>
QStringList SeamArgTexts(const T&... Values)
{
    return QStringList{SeamArgText(Values)...};
}

struct TSeamCall {
    QString Operation;
    // Not owned: it tells which database was passed, and may be dereferenced only while that
    // database lives.
    const TYClass_Database* Database = nullptr;
    QStringList Args;
};

// Results and Raise are keyed by the bare method name, the same text that Calls stores as
// Operation. A key that matches no operation has no effect.
class TSeamRecorder {
public:
    QList<TSeamCall> Calls;
    QHash<QString, QVariant> Results;
    QSet<QString> Raise;

protected:
    // The call is recorded before Raise is looked up, so a refused call still appears in Calls.
    // The constexpr branches keep QVariant::value from being instantiated for void and pointer
    // results; those two never look into Results.
    template <class R>
    R Answer(const char* Operation, const TYClass_Database& Database, QStringList Args)
    {
        const QString name = QString::fromLatin1(Operation);
        Calls.append({name, &Database, std::move(Args)});
        if (Raise.contains(name)) throw EQuarvoError::CreateStr(name + QStringLiteral(" refused"));
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_pointer_v<R>) {
            return nullptr;
        } else {
            // A missing entry gives an invalid QVariant and so R(). An entry that cannot be
            // converted to R also ends as a default value.
            const QVariant value = Results.value(name);
            return value.isValid() ? value.value<R>() : R();
        }
    }
};

// Params and Args arrive with their parentheses: Args written as (Key, Value) turns SeamArgTexts
// Args into a call with both. The body needs a parameter named Database, and #Name makes the key
// for Results and Raise. With override, a signature that no longer fits the interface fails to
// compile.
#define QUARVO_SEAM_FAKE(Result, Name, Params, Args)                                                         \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override                                                    \
    {                                                                                                        \
        return Answer<Result>(#Name, Database, SeamArgTexts Args);                                           \
    }

// A fake of one service interface, registered while it lives.
template <class I>
class TRegisteredFake : public I, public TSeamRecorder {
protected:
    // Registers this while the derived fake is still being constructed, so nothing may call the
    // service before the constructor has finished.
    TRegisteredFake() : FInstalled(QuarvoDatabaseServices<I>, RegisterQuarvoDatabaseServices<I>, this) {}

private:
    // As a member it is destroyed before the base classes, so Calls and Results still exist when
    // the registration ends.
    TQuarvoInstaller<I*, I*> FInstalled;
};

class FakeObjectTypeServices : public TRegisteredFake<IQuarvoObjectTypeServices> {
public:
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database& Database) override
    {
        // Answer<void> does the recording and raising; the new root is made only when it returns
        // normally.
        Answer<void>("CreateObjectTypeDefinitions", Database, {});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database& Database) override
    {
        Answer<void>("CreateObjectTypeUpdates", Database, {});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    void CheckObjectTypeVersions(TYClass_Database& Database) override
    {
        Answer<void>("CheckObjectTypeVersions", Database, {});
    }
    bool CheckConfigCondition(const TYClass_Database& Database, const QString& Key,
                              const QString& Value) override
    {
        return Answer<bool>("CheckConfigCondition", Database, {Key, Value});
    }
    // The list macro receives QUARVO_SEAM_FAKE, so the operations it lists follow the rules of
    // Answer without code of their own.
    QUARVO_OBJECTTYPE_SEAMS(QUARVO_SEAM_FAKE)
};

// Object-type services whose database definitions are a copy of the
// fixture's (its TYClass_ObjectTypeDefinitions).
class CopiedDefinitionsObjectTypes : public FakeObjectTypeServices {
public:
    explicit CopiedDefinitionsObjectTypes(const TY_Quarvo& ADefinitions) : Definitions(ADefinitions) {}
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        // Makes a new copy for each call and bypasses Answer: the call is not in Calls, and naming
        // it in Raise has no effect.
        return Definitions.CreateRootClassCopy();
    }
    // Only a reference, so the fixture's definitions must outlive this fake.
    const TY_Quarvo& Definitions;
};

class FakeConfigEditorServices : public TRegisteredFake<IQuarvoConfigEditorServices> {
public:
    QUARVO_CONFIGEDITOR_SEAMS(QUARVO_SEAM_FAKE)
};

class FakeDictionaryServices : public TRegisteredFake<IQuarvoDictionaryServices> {
public:
    QUARVO_DICTIONARY_SEAMS(QUARVO_SEAM_FAKE)
};

class FakeObjectServices : public TRegisteredFake<IQuarvoObjectServices> {
public:
    QuarvoPtr<TY_Quarvo> CreateObjectRegistry(TYClass_Database& Database) override
    {
        Answer<void>("CreateObjectRegistry", Database, {});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    // True unless Results says otherwise.
    bool CheckDataSequences(TYClass_Database& Database) override
    {
        // The default goes in before Answer reads it. With Results empty the call gives true; a
        // false set by the test is found and stays.
        if (!Results.contains(QStringLiteral("CheckDataSequences")))
            Results.insert(QStringLiteral("CheckDataSequences"), true);
        return Answer<bool>("CheckDataSequences", Database, {});
    }
    void RegisterProjectObjects(TYClass_Database& Database, TYClass_DatabaseProject& Project) override
    {
        // The project is recorded by address as the only entry of Args.
        Answer<void>("RegisterProjectObjects", Database, {SeamObjectText(&Project)});
    }
    QUARVO_OBJECT_SEAMS(QUARVO_SEAM_FAKE)
};

class FakeQueryServices : public TRegisteredFake<IQuarvoQueryServices> {
public:
    QuarvoPtr<TY_Quarvo> CreateQueryPool(TYClass_Database& Database) override
    {
        Answer<void>("CreateQueryPool", Database, {});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    // A plain object for every stream.
    QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database& Database, const QByteArray& Stream) override
    {
        // The stream is recorded as hex, so a test compares with toHex() of its bytes: "AB" is
        // stored as "4142".
        Answer<void>("LoadObjectQuery", Database, {SeamArgText(Stream)});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    QuarvoPtr<TY_Quarvo> CreateProjectQueries(TYClass_Database& Database,
                                              TYClass_DatabaseProject& Project) override
    {
        Answer<void>("CreateProjectQueries", Database, {SeamObjectText(&Project)});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    QUARVO_QUERY_SEAMS(QUARVO_SEAM_FAKE)
};

class FakeMeasurementServices : public TRegisteredFake<IQuarvoMeasurementServices> {
public:
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database& Database) override
    {
        Answer<void>("CreateMeasurementDescription", Database, {});
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    QUARVO_MEASUREMENT_SEAMS(QUARVO_SEAM_FAKE)
};

class FakeDocumentServices : public TRegisteredFake<IQuarvoDocumentServices> {
public:
    QUARVO_DOCUMENT_SEAMS(QUARVO_SEAM_FAKE)
};

}  // namespace DatabaseTest
