// Test helpers of the core: the system's message table installed as the
// string resources (English, else German), a registry scope that starts and
// ends with a fresh registry, and the check of a library's class bindings.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// An object's binary stream, and a new root object of class T loaded from one:
// the round trips of the class tests.
inline QByteArray QuarvoStreamBytes(TY_Quarvo& Object)
{
    TQuarvoStream stream;
    Object.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}
template <class T>
QuarvoPtr<T> QuarvoLoadedFromBytes(const QByteArray& Data)
{
    TQuarvoStream stream(Data);
    auto object = TY_Quarvo::CreateRoot<T>();
    object->LoadQuarvoClassFromStream(stream);
    return object;
}

// The lines of the error a call raises (empty when it raises none).
QStringList QuarvoErrorLinesOf(const std::function<void()>& Call);

// The lines the program log (category "quarvo") receives while it lives;
// other messages go on to the handler installed before.
class TCapturedQuarvoLog {
public:
    TCapturedQuarvoLog();
    ~TCapturedQuarvoLog();
    TCapturedQuarvoLog(const TCapturedQuarvoLog&) = delete;
    TCapturedQuarvoLog& operator=(const TCapturedQuarvoLog&) = delete;
    QStringList Lines() const;
    // Whether a line contains the text.
    bool Has(const QString& Text) const;
};

class TestResourceTable : public IQuarvoResourceLookup {
public:
    TestResourceTable();
    QString LookupResString(quint16 ID) const override { return FTexts.value(ID); }
    void Set(quint16 ID, const QString& text) { FTexts.insert(ID, text); }

private:
    QHash<quint16, QString> FTexts;
    TQuarvoInstaller<const IQuarvoResourceLookup*, const IQuarvoResourceLookup*> FInstalled{
        QuarvoResourceLookup, SetQuarvoResourceLookup, this};
};

// The installed texts with a few replaced, as another language gives them;
// the texts installed before come back when it ends.
class TReplacedResources : public IQuarvoResourceLookup {
public:
    explicit TReplacedResources(std::map<quint16, QString> Texts)
        : FBase(QuarvoResourceLookup()), FTexts(std::move(Texts))
    {
        SetQuarvoResourceLookup(this);
    }
    ~TReplacedResources() override { SetQuarvoResourceLookup(FBase); }
    QString LookupResString(quint16 ID) const override
    {
        const auto it = FTexts.find(ID);
        if (it != FTexts.end()) return it->second;
        return FBase ? FBase->LookupResString(ID) : QString();
    }

private:
    const IQuarvoResourceLookup* FBase;
    std::map<quint16, QString> FTexts;
};

struct ScopedClassRegistry {
    ScopedClassRegistry() { ReinitializeQuarvoClassRegistry(); }
    ~ScopedClassRegistry() { ReinitializeQuarvoClassRegistry(); }
};

// A class and the ID it must be registered under.
struct TClassBinding {
    quint16 ID;
    const TY_ClassInfo* Class;
};
// Expects each class registered under its ID and no registered class bound
// against the class ID table.
void ExpectClassBindings(std::initializer_list<TClassBinding> Bindings);
