// The favoured layouts of an object query: layouts, layouts of a layout
// list or reports of a layout list that suit the query itself or its
// results best. The quick-view tree shows only them while the selected
// object-manager node has some (TYClass_QVLayouts::HandleFavouredLayouts).
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/IQuarvoFavouredQueryLayouts.h"

class TYE_CustomTreeViewHandler;

// FavLayoutFile: a layout file, layout list or collection, may begin with
// "$%QUARVOROOT$"; FavLayoutName: empty for a file, "LAYOUT:" or "REPORT:"
// + name for an entry of a list.
#define TYClass_FavouredLayout_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FavLayoutFile, SetFavLayoutFile, "FavLayoutFile")                 \
    X(VALUE, 2, TY_PropertyString, String, FavLayoutName, SetFavLayoutName, "FavLayoutName")                 \
    X(VALUE, 3, TY_PropertyByte, Boolean, IsStartLayout, SetIsStartLayout, "IsStartLayout")

class TYClass_FavouredLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FavouredLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FavouredLayout)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7816); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;

    // FavLayoutFile with every "$%QUARVOROOT$" (any case) replaced by the
    // program data folder, as a local path.
    QString GetFavLayoutFileName() const;
    QString FavLayoutFileName() const { return GetFavLayoutFileName(); }
    // The expanded file's name without folder and extension.
    QString Layout() const;
    QString GetCOMParameter() const;
    // The choice of FavLayoutName: a node "Layout list" with its layouts
    // ("LAYOUT:" + name) and reports ("REPORT:" + name) as descriptors.
    // Each entry: the text, its descriptor and its image; a list that
    // cannot be loaded raises its load error.
    struct TChoice {
        QString Text;
        QString Descriptor;
        qint32 ImageIndex = -1;
        int Level = 0;
    };
    QList<TChoice> BuildParameterChoices() const;
};

#define TYClass_FavouredLayouts_ITEMS(X) X(COLLECTION, TYClass_FavouredLayout, "")

class TYClass_FavouredLayouts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FavouredLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FavouredLayouts)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7816); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_FavouredLayout* EntryAt(int Index) const
    {
        return CollectionItemClass<TYClass_FavouredLayout>(Index);
    }
    QString GetFullIdent() const;
    TYClass_FavouredLayout* FindStartLayout() const;
    TYClass_FavouredLayout* HasLayout(const QString& COMParameter) const;
};

#define TYClass_FavouredQueryLayouts_ITEMS(X)                                                                \
    X(CHILD_AT, 1, TYClass_FavouredLayouts, 1, QueryLayouts, "QueryLayouts")                                 \
    X(CHILD_AT, 2, TYClass_FavouredLayouts, 2, ResultLayouts, "ResultLayouts")

// The child 9 of an object query (which makes it once this class is
// registered and answers the object manager through the interface).
class TYClass_FavouredQueryLayouts : public TY_Quarvo, public IQuarvoFavouredQueryLayouts {
    QUARVO_CLASS(TYClass_FavouredQueryLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FavouredQueryLayouts)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7816); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 291; }

    TY_Quarvo* GetQueryLayouts() const override { return QueryLayouts(); }
    TY_Quarvo* GetResultLayouts() const override { return ResultLayouts(); }
};
