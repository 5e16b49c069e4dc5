// The fixture of the quick view's tests: the registry with the libraries'
// classes, the document's test elements and the quick-view classes, the
// string table, and a new document with its quick-view configuration.
#pragma once

#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"

#include <functional>

// A rectangle that handles the quick-view classes a test names.
class TYTestQV_Handler : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestQV_Handler, TYTestDoc_Rect)
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override
    {
        // Compares the class name only, so one entry in Handles covers all settings of that class.
        // The element returns itself as the handler and null for a setting it does not handle, or
        // for none.
        return Config && Handles.contains(Config->ClassName()) ? this : nullptr;
    }
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override
    {
        // Counted before the hook runs, so OnPrepare already sees the current call in the number.
        // PrepareAnswer is read after the hook, which can therefore still change the answer.
        ++Prepared;
        if (OnPrepare) OnPrepare(Config);
        return PrepareAnswer;
    }
    void QView_DoPropChange(TY_Quarvo* Config) override
    {
        Q_UNUSED(Config);
        // Counts the calls without noting which setting changed.
        ++Changes;
    }
    bool QView_AddQVSelectors(TQuarvoTextList& List) const override
    {
        // Pairs the text of the selector's property 1 with the selector itself; with no selectors
        // the list stays untouched and the answer is false.
        for (TY_Quarvo* selector : Selectors)
            List.append({selector->GetPVString(1), selector});
        return !Selectors.isEmpty();
    }
    void QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes, TY_Quarvo* References) override
    {
        // ElementTypes is a set of bits indexed by element type, and the shift binds tighter than
        // the &. With ElementType() 3, the set 8 (binary 1000) shifts to 1 and passes, while 4
        // (binary 100) shifts to 0 and the element adds nothing.
        if (!Config || !Handles.contains(Config->ClassName()) || !(ElementTypes >> ElementType() & 1u))
            return;
        // The cast is unchecked, so References must be a TYClass_QVC_ElementReferences whenever
        // the test above passes.
        static_cast<TYClass_QVC_ElementReferences*>(References)->AddReference(ReferenceName, this, nullptr);
    }
    QString ReferenceName;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Param) override
    {
        // Logs Name=Param in call order, so a test can compare both the values and their sequence;
        // the answer is false for each call.
        SelectorChanges << SelectorName + QLatin1Char('=') + Param;
        return false;
    }
    QStringList Handles;
    bool PrepareAnswer = true;
    std::function<void(TY_Quarvo*)> OnPrepare;
    int Prepared = 0;
    int Changes = 0;
    QList<TY_Quarvo*> Selectors;
    QStringList SelectorChanges;
};

class QuickViewTest : public GraphicDocumentTest {
protected:
    QuickViewTest()
    {
        // Has to precede RegisterQuarvoClasses, so that the quick view's classes are among those
        // it registers.
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        // The stored thumbnail's picture model (the standard elements' own
        // registration would replace the document's test elements).
        EnsureQuarvoTableClass<TYClass_PictureEffectShadow>();
        EnsureQuarvoTableClass<TYClass_PictureEffectColoring>();
        EnsureQuarvoTableClass<TYClass_PictureEffectVignette>();
        EnsureQuarvoTableClass<TYClass_PictureEffectTransparency>();
        EnsureQuarvoTableClass<TYClass_PictureEffects>();
        EnsureQuarvoTableClass<TYClass_PictureCreateFromURL>();
        EnsureQuarvoTableClass<TYClass_PictureDataSource>();
        EnsureQuarvoTableClass<TYClass_PictureDrawOptions>();
        EnsureQuarvoTableClass<TYClass_Picture>();
        EnsureQuarvoTableClass<TYClass_YLLinkParams>();
        EnsureQuarvoTableClass<TYClass_YLLink>();
        EnsureQuarvoTableClass<TYClass_YLConditionLink>();
        EnsureQuarvoTableClass<TYClass_YLConditionLinks>();
        EnsureQuarvoTableClass<TYClass_YLPortalLink>();
        // A free ID, so that layouts with the handler save and load.
        RegisterQuarvoClass<TYTestQV_Handler>(64001);
        // Made again: the configuration's class is registered now.
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    // Dereferenced without a check: this relies on the document made at the end of the
    // constructor, when the configuration's class is known. Classes and Configs build on it.
    TYClass_GraphicQVConfig& Config() const { return *QViewConfig(*Doc); }
    TYClass_GraphicQVClasses& Classes() const { return *Config().GraphicQVClasses(); }
    TYClass_QVConfigs& Configs() const { return *Config().QVConfigs(); }
    void Offer(quint16 ClassID) const
    {
        // Extends the offered classes only; the instances that ConfigNames reads are kept in
        // another collection.
        Classes().AddClassToCollection<TYClass_GraphicQVClass>()->SetQVClassID(ClassID);
    }
    TYTestQV_Handler* AddHandler(const QStringList& Handles) const
    {
        // The document's collection holds the element; the test gets a plain pointer that is good
        // only as long as the document keeps it.
        auto* element = Doc->GraphicObjects()->AddClassToCollection<TYTestQV_Handler>();
        element->Handles = Handles;
        element->GetBasic()->SetLayer(1);
        return element;
    }
    QStringList ConfigNames() const
    {
        // Keeps the collection's order, so a comparison checks the sequence of the instances as
        // well as their classes.
        QStringList names;
        for (int i = 0; i < Configs().Count(); ++i)
            names << Configs().AtQuarvo(i)->ClassName();
        return names;
    }
};
