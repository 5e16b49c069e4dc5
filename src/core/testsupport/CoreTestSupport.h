// Test helpers of the core: the system's message table installed as the
// string resources (English, else German), and a registry scope that starts
// and ends with a fresh registry.
#pragma once

#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"

#include <QHash>
#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

class TestResourceTable : public IQuarvoResourceLookup {
public:
    TestResourceTable();
    ~TestResourceTable() override;
    QString LookupResString(quint16 ID) const override { return FTexts.value(ID); }
    void Set(quint16 ID, const QString& text) { FTexts.insert(ID, text); }

private:
    QHash<quint16, QString> FTexts;
    const IQuarvoResourceLookup* FPrevious;
};

struct ScopedClassRegistry {
    ScopedClassRegistry() { ReinitializeQuarvoClassRegistry(); }
    ~ScopedClassRegistry() { ReinitializeQuarvoClassRegistry(); }
};
