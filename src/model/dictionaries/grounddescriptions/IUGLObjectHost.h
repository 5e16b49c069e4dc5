// What a ground description asks of the object that holds it (the domain
// object comes later and implements this): its samples, the fields of its
// object type's structures, the marking of a table as updated, the
// translation of text macros and the derived tables of a graphic.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TYClass_FieldDef;
class TYClass_Record;
class TYClass_Table;
class TYClass_TableStructure;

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

    // TRANSLATE_RecordData of the object: the text macro against a record of
    // the structure, in the translation language and unit system. Empty
    // without an object that can translate.
    virtual QString TranslateRecordData(const QString& Macro, const TYClass_Record& Record,
                                        const TYClass_TableStructure& Structure, qint32 Language,
                                        const QString& UnitSystem)
    {
        Q_UNUSED(Macro);
        Q_UNUSED(Record);
        Q_UNUSED(Structure);
        Q_UNUSED(Language);
        Q_UNUSED(UnitSystem);
        return QString();
    }
    // The structure the object's type holds under the descriptor (the
    // object's own definitions); null when it has none.
    virtual TYClass_TableStructure* ObjectStructure(const QString& Descriptor)
    {
        Q_UNUSED(Descriptor);
        return nullptr;
    }
    // OBJECTTYPECHANGE_AddStructure_PrepareForGraphic: a derived structure
    // added to the object's type for a graphic, with a copy of the fields of
    // the structure of FieldsFrom; null when it cannot be added.
    virtual TYClass_TableStructure* AddStructurePrepareForGraphic(const QString& Descriptor,
                                                                  const QString& DisplayName,
                                                                  const QString& FieldsFrom, quint32 TabOpt,
                                                                  quint16 Language, quint16 TableType)
    {
        Q_UNUSED(Descriptor);
        Q_UNUSED(DisplayName);
        Q_UNUSED(FieldsFrom);
        Q_UNUSED(TabOpt);
        Q_UNUSED(Language);
        Q_UNUSED(TableType);
        return nullptr;
    }
    // The object's table of the descriptor, created when missing; null when
    // the object cannot hold one.
    virtual TYClass_Table* TableNeeded(const QString& Descriptor)
    {
        Q_UNUSED(Descriptor);
        return nullptr;
    }
    // The object's sample table (table type 9); null when it has none.
    virtual TYClass_Table* SampleTable() { return nullptr; }
    // The description type the AGS export chose for its run; empty when none.
    virtual QString ExportDescriptionType() const { return QString(); }

protected:
    ~IUGLObjectHost() = default;
};
