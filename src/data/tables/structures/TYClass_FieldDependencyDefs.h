// The field dependencies of a table structure (its child 5): named chains of
// fields whose values depend on each other in the input masks. The structure
// creates, stores, shows and empties them; the object types and masks use them.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_FieldDependency : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependency, TY_Quarvo)
    void InitProperties() override;
    // The field name; "Data field" while it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
};

class TYClass_FieldDependencies : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencies, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_FieldDependency* Dependency(int Index) const;
};

class TYClass_FieldDependencyDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencyDef, TY_Quarvo)
    void InitProperties() override;
    // The name; "Dependency" while it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TYClass_FieldDependencies* FieldDependencies() const;
    // The field names of the chain, in order (List is emptied first).
    void GetFieldNames(QStringList& List) const;
};

class TYClass_FieldDependencyDefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FieldDependencyDefs, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 58; }

    TYClass_FieldDependencyDef* DependencyDef(int Index) const;
};
