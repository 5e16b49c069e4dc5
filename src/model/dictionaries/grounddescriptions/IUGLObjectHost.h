// What a ground description asks of the object that holds it (the domain
// object comes later and implements this): its samples, the fields of its
// object type's structures and the marking of a table as updated.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TYClass_FieldDef;

// One prepared record of the object's sample table (table type 9).
struct TUGLSampleRecord {
    QString INVID;
    QString SampleType;  // field position 7
    QString SampleName;  // field position 5
    double Top = 0;      // field position 3
    double Bottom = 0;   // field position 4
};

class IUGLObjectHost {
public:
    // The records whose "TESTTYPE" is one of the kinds (every record for no
    // kinds), their INVIDs prepared, in the table's order.
    virtual QList<TUGLSampleRecord> PrepareSampleINVIDs(const QStringList& Kinds) = 0;
    // A field of the structure the object-type definitions hold under the
    // table's descriptor (FindDefinitionsCoreStructure); null when missing.
    virtual const TYClass_FieldDef* FindDefinitionsCoreField(const QString& TableDescriptor,
                                                             const QString& FieldName) const = 0;
    virtual void MarkTableUpdated(const QString& TableDescriptor) = 0;

protected:
    ~IUGLObjectHost() = default;
};
