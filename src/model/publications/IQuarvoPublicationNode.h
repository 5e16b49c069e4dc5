// The tree node a publication runs on, as the publications see it: its
// class, identifiers, children, database and the questions that decide which
// built-in methods it offers. The object manager's nodes implement it (the
// publication window's library); tests implement it in memory.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class IQuarvoLayerPreSelection;
class TY_Quarvo;
class TYClass_Database;
class TYClass_YQQuery;

// The node classes a publication can be bound to.
enum : quint16 {
    QuarvoPublicationNode_Database = 1108,
    QuarvoPublicationNode_Project = 1109,
    QuarvoPublicationNode_ObjectQuery = 1112,
    QuarvoPublicationNode_Object = 1113,
    QuarvoPublicationNode_MesQuery = 1114,
    QuarvoPublicationNode_MesPoint = 1115,
    QuarvoPublicationNode_Documents = 1117,
    QuarvoPublicationNode_DocumentElement = 1118,
};

// The questions of the built-in methods, in the order of the method list.
enum TQuarvoPublicationQuestion : quint8 {
    pubq_CanSendData,
    pubq_CanMesExport,
    pubq_CanSEPExport,
    pubq_CanSHPExport,
    pubq_CanCreateDatabaseReport,
    pubq_CanXMLExport,
    pubq_CanAGSExport,
    pubq_CanUnzipDataSequences,
    pubq_CanGroundDescriptionsExport,
};

class IQuarvoPublicationNode {
public:
    virtual ~IQuarvoPublicationNode() = default;
    // The class ID of the node's class (1108 database, 1109 project, ...).
    virtual quint16 PublicationNodeClassID() const = 0;
    virtual QString PRJ_ID() const = 0;
    virtual qint32 LOC_ID() const = 0;
    virtual QString INV_ID() const = 0;
    // The name the tree shows for the node (a result object's display
    // name, a query's name); empty by default.
    virtual QString PublicationCaption() const { return QString(); }
    // The children in order (for a query node its result objects, once the
    // query has run); not owned.
    virtual int PublicationChildCount() = 0;
    virtual IQuarvoPublicationNode* PublicationChild(int Index) = 0;
    // The node's database, or null.
    virtual TYClass_Database* PublicationDatabase() const = 0;
    virtual bool PublicationCan(TQuarvoPublicationQuestion Question) = 0;
    // Runs the query of a query node (expands it, not recursively) so that
    // its result objects are its children.
    virtual void ExecutedObjectQueryNeeded() {}
    // The query of an object-query or measuring-point-query node (read when
    // needed, with its template object ID), which a map layer of its
    // results takes; none by default.
    virtual TYClass_YQQuery* PublicationQuery() { return nullptr; }
    // Lets the node make the object query of its objects (a database's,
    // a project's or one object's); false when it makes none.
    virtual bool PrepareObjectQuery(TY_Quarvo* Query)
    {
        Q_UNUSED(Query);
        return false;
    }
    // The pre-selection of a measurement selection node, whose selectors
    // narrow the measurement records loaded for its points; none by default.
    virtual const IQuarvoLayerPreSelection* PublicationPreSelection() const { return nullptr; }
    // The IDs of the graphic documents of a documents node or of a document
    // folder node (its folder's, recursively); none by default.
    virtual QList<qint32> PublicationGraphicDocumentIDs() const { return {}; }
    // Whether the node hides the method of that rights ID.
    virtual bool IsHiddenQueryMethod(qint32 MethodVUID) const
    {
        Q_UNUSED(MethodVUID);
        return false;
    }
};
