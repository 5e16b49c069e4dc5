// What the frames' tests share: a recording frame host, the frames bound to
// it, the posted codes and typing into the frames' edits as a user does;
// for the link, legend, picture and portal frames also a document of the
// editor fixture.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QLineEdit>

#include <memory>
#include <vector>

namespace GrfFramesTest {

class FrameHostFixture : public GraphicEditorTest::GraphicEditorFixture {
protected:
    // The frame bound to Object and filled; what filling posted is kept.
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    // The same with what filling posted forgotten.
    template <class F>
    std::unique_ptr<F> BindQuiet(TY_Quarvo* Object)
    {
        std::unique_ptr<F> frame = Bind<F>(Object);
        Host.Target.Flush();
        return frame;
    }
    // The codes posted since the last call.
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        Edit->findChild<QLineEdit*>()->setText(Text);
    }
    static QString Shown(const TQuarvoSpinEdit* Edit) { return Edit->text(); }

    RecordingFrameHost Host;
};

class FramesFixture : public FrameHostFixture {
protected:
    FramesFixture() : Doc(NewDocument()) {}

    template <class T>
    T* AddElement()
    {
        auto* e = Doc->GraphicObjects()->AddClassToCollection<T>();
        e->GetBasic()->SetLayer(1);
        return e;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    RecordingDialogs Dialogs;
};

using CodeList = std::vector<quint16>;

}  // namespace GrfFramesTest
