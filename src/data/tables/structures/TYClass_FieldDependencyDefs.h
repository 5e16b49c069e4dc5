// The field dependencies of a table structure (its child 5): named chains of
// fields whose values depend on each other in the input masks. The structure
// creates, stores, shows and empties them; the object types and masks use them.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

#define TYClass_FieldDependency_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")

class TYClass_FieldDependency : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependency, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDependency)
    void InitProperties() override;
    // The field name; "Data field" while it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
};

#define TYClass_FieldDependencies_ITEMS(X) X(COLLECTION, TYClass_FieldDependency, "")

class TYClass_FieldDependencies : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencies, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDependencies)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_FieldDependency* Dependency(int Index) const;
};

#define TYClass_FieldDependencyDef_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_FieldDependencies, FieldDependencies, "FieldDependencies")

class TYClass_FieldDependencyDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencyDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDependencyDef)
    void InitProperties() override;
    // The name; "Dependency" while it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }

    // The field names of the chain, in order (List is emptied first).
    void GetFieldNames(QStringList& List) const;
};

#define TYClass_FieldDependencyDefs_ITEMS(X) X(COLLECTION, TYClass_FieldDependencyDef, "")

class TYClass_FieldDependencyDefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencyDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FieldDependencyDefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 58; }

    TYClass_FieldDependencyDef* DependencyDef(int Index) const;
};
