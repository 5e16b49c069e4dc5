// What an in-memory table asks of the loaded object (a location) that owns
// it. Tables inside an object keep no structure of their own: they share the
// object type's structures and find them through the nearest ancestor that
// implements this interface. The object data access implements it.
#pragma once

#include <QString>
#include <QtGlobal>

class TYClass_TableStructure;
class TY_Quarvo;

class IQuarvoObject {
public:
    static constexpr const char* IID = "IQuarvoObject";

    // The object type's table structure of that descriptor; null when the
    // object has no object type or the type has no such structure. The
    // object type owns the structure.
    virtual TYClass_TableStructure* FindStructure(const QString& Descriptor) const = 0;
    // Writes a grid's general-data record (with its table and the list of
    // field positions, which may be null) back into the object's general
    // data. Arguments are passed untyped as the grid holds them; an object
    // without general data ignores them.
    virtual void GENDATA_UpdateRecordFromGrid(TY_Quarvo* ARecord, TY_Quarvo* ATable, TY_Quarvo* AFieldList)
    {
        Q_UNUSED(ARecord);
        Q_UNUSED(ATable);
        Q_UNUSED(AFieldList);
    }

protected:
    ~IQuarvoObject() = default;
};
