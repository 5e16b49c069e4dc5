// What an in-memory table asks of the loaded object (a location) that owns
// it. Tables inside an object keep no structure of their own: they share the
// object type's structures and find them through the nearest ancestor that
// implements this interface. The object data access implements it.
#pragma once

#include <QString>

class TYClass_TableStructure;

class IQuarvoObject {
public:
    static constexpr const char* IID = "IQuarvoObject";

    // The object type's table structure of that descriptor; null when the
    // object has no object type or the type has no such structure. The
    // object type owns the structure.
    virtual TYClass_TableStructure* FindStructure(const QString& Descriptor) const = 0;

protected:
    ~IQuarvoObject() = default;
};
