// The objects folder below a project or a database (TYOMDB_Objects): its
// expansion lists the generated, the system and the stored object queries
// that apply there, in that order.
#pragma once

#include "ui/main/TYOM_Elementar.h"

class TYClass_PrjDefItem;

class TYOMDB_Objects : public TYOM_Elementar {
    QUARVO_CLASS(TYOMDB_Objects, TYOM_Elementar)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 126; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override { AddObjectsQueries(); }
    void GetMethodList() override;
    QString GetQueryTemplateObjectID() const override;
    QString PRJ_ID() const override;

    // The first child query node of the object type (case ignored), or of
    // all objects for an empty descriptor.
    TYOMDB_ObjectQuery* GetDescLocQuery(const QString& LocDesc) const;
    // A newly installed object type gets its query node directly after the
    // all-objects node.
    void CheckForNewLTP(const QString& TheLTPDesc);
    // Replaces the all-objects query by the installation's replacement.
    void CheckAllObjectsReplace();
};

// The generated query items of a project's definitions (no stored row):
// "All objects" and one per object type of the database, made once, in front
// of the stored ones.
void CheckGeneratedLocationQueries(TYClass_Database& Database, TY_Quarvo* PrjDefItems);
// The generated item of the object type (empty: all objects), or null.
TYClass_PrjDefItem* QUERREL_HasObjectTypeQuery(TY_Quarvo* PrjDefItems, const QString& ObjectTypeDesc);

// A measuring-point query node for a system query of measuring points; the
// measuring-point nodes install it. Null: such system queries get no node.
using TYOMMesQueryNodeMaker = TYOM_Elementar* (*)(TYOM_Elementar& Parent, QuarvoPtr<TYClass_PrjDefItem> Item,
                                                  qint32 Image);
void SetYOMMesQueryNodeMaker(TYOMMesQueryNodeMaker Maker);
