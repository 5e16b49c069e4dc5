// What the scenes of a cross section and of a site plan share, and what
// their scene sets share: one life cycle over a base each. A scene draws one
// element (its child ElementIdent); an object of exactly the element's class
// pasted onto the scene replaces the element's contents; the scene producer
// (the section, the site plan) is told of a scene the user added and asked
// first before one is deleted. A scene set is a scene file of its own,
// read through the one scene-set loader. The bases have no class
// information of their own: each scene and set stays a child of TY_Quarvo.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"

#include <QStringView>

#include <vector>

// The owner of a scene set (the section, the site plan): told of a scene
// the user added, and asked first before one is deleted.
class IQuarvoSceneProducer {
public:
    static constexpr const char* IID = "6B0E7C2A-3F51-4C8E-9A47-0D2B8E61C5F3";
    virtual void SceneAdded(TY_Quarvo& Scene) = 0;
    // ItemRemoved set: the owner removed the scene itself.
    virtual void BeforeDeleteScene(TY_Quarvo& Scene, bool& ItemRemoved) = 0;

protected:
    ~IQuarvoSceneProducer() = default;
};
// The nearest owner of Object that implements the interface, or null.
IQuarvoSceneProducer* FindSceneProducer(const TY_Quarvo& Object);

// Loads a scene set file of the identifier StmID (its header at the stream's
// position) into Target: 0.17 and up as object stream, 0.16 with 8-bit texts,
// 0.15 and below through the legacy converter. Another identifier raises
// 1633, a newer version 1634, malformed data 1631 with the cause; the set is
// read apart and replaces Target's contents only on success, and the string
// setting of the thread is the one found before, on every way out.
void LoadQuarvoSceneSet(TQuarvoStream& S, TY_Quarvo& Target, QStringView StmID);

// A scene: its element is child ElementIdent; a pasted element is offered
// as the scene kind ClipboardName (a resource text).
template <quint8 ElementIdent, quint32 ClipboardName>
class TQuarvoScene : public TY_Quarvo {
public:
    quint16 GetClassChangeMsg() const override { return GrfChange::RecalculatePictures; }
    // Only an object of exactly the element's class may be pasted; it
    // replaces the element's contents.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override
    {
        TY_Quarvo::GetClipboardInfo(ClipboardClass, ClipboardInfo);
        const TY_Quarvo* element = GetChild(ElementIdent);
        if (ClipboardClass && element && ClipboardClass == &element->ClassType()) {
            ClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
            ClipboardInfo.ClassChangeMsg = GrfChange::RecalculatePictures;
            ClipboardInfo.ItemClassName = GetResString(ClipboardName);
        }
    }
    // A whole scene is pasted as the base does; anything else but an object
    // of the element's class changes nothing.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override
    {
        if (!ClipClass || InsertOption != tclpo_PasteClass) return;
        if (TY_Quarvo* element = GetChild(ElementIdent);
            element && &ClipClass->ClassType() == &element->ClassType()) {
            element->AssignClass(ClipClass);
            return;
        }
        if (&ClipClass->ClassType() == &ClassType())
            TY_Quarvo::ExecutePasteFromClipboard(ClipClass, InsertOption);
    }
    // The owner that implements IQuarvoSceneProducer is told, after the
    // scene's own preparation.
    void AfterUserAddCollectionItem() override
    {
        TY_Quarvo::AfterUserAddCollectionItem();
        PrepareAddedScene();
        if (IQuarvoSceneProducer* producer = FindSceneProducer(*this)) producer->SceneAdded(*this);
    }

protected:
    virtual void PrepareAddedScene() {}
};

// A scene set of TScene: a scene file of its own ("StmID", old class ID
// OldClassID); the owner of class OwnerClassID is asked before a scene is
// deleted.
template <class TScene, quint16 OwnerClassID, qint16 OldClassID, const char16_t* StmID>
class TQuarvoSceneSet : public TY_Quarvo, public IQuarvoStream {
public:
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override
    {
        OldStreamClassID = OldClassID;
        Idf = QuarvoStmIdf(StmID);
    }
    // Through the one scene-set loader: the set changes only when the whole
    // file was read.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override { LoadQuarvoSceneSet(S, *this, StmID); }
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override
    {
        TY_Quarvo::BeforeDeleteCollectionItem(Item, ItemRemoved);
        if (!Item) return;
        if (auto* producer = dynamic_cast<IQuarvoSceneProducer*>(GetParentClass(OwnerClassID)))
            producer->BeforeDeleteScene(*Item, ItemRemoved);
    }
    // The scenes in their order.
    std::vector<TScene*> Scenes() const
    {
        std::vector<TScene*> scenes;
        for (TY_Object* item : Items())
            if (item->Ident == 0)
                if (auto* scene = QuarvoCast<TScene>(item)) scenes.push_back(scene);
        return scenes;
    }
};
