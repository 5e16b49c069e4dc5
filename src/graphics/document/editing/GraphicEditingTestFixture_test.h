// What the editing tests share: a window sink that records every call.
#pragma once

#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

using TWindowCalls = std::vector<std::pair<qint32, qint64>>;

struct TRecordingSink : IQuarvoGraphicWindowSink {
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    TWindowCalls Calls;
};

// A 210 x 297 pixel screen over the A4 page (10 world units per pixel) with
// rectangles a at (0, 0) and b at (300, 0), 100 x 100, on layer 1.
class GraphicMouse : public GraphicDocumentTest {
protected:
    GraphicMouse()
        : FSaved(GraphicEditorOptions()), View(0, 2970, 2100, 0, 0, 297, 210, 0, false, UnFit),
          Screen(210, 297, QImage::Format_ARGB32_Premultiplied)
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        A = AddRect(1, 0, 0);
        B = AddRect(1, 300, 0);
        Doc->CalcAllWorldCoord();
        GraphicEditorOptions().UndoStepCount = 6;
        // Called after the step count is set and both rectangles are in the document, so the undo
        // list is prepared with that setting and content.
        GraphicEditing(*Doc).PrepareBackFunction();
        Screen.fill(Qt::white);
        DC = std::make_unique<TQuarvoImageDC>(Screen);
        Doc->SetUIScreen(DC.get(), &View);
    }
    ~GraphicMouse() override
    {
        // DC and View are destroyed before the base class part, so the document must let go of
        // both here.
        Doc->SetUIScreen(nullptr, nullptr);
        GraphicEditorOptions() = FSaved;
    }
    TWindowCalls Calls()
    {
        // Delivers queued events first, so that notifications still waiting in the queue are
        // counted; the list is then emptied, and the next call returns later ones only.
        QCoreApplication::sendPostedEvents();
        auto calls = Sink.Calls;
        Sink.Calls.clear();
        return calls;
    }
    // The screen as drawn so far.
    QImage Shown()
    {
        // The context is released before the image is copied. The document still holds the old
        // context's address until SetUIScreen gives it the new one, so nothing may draw in
        // between.
        DC.reset();
        QImage copy = Screen.copy();
        DC = std::make_unique<TQuarvoImageDC>(Screen);
        Doc->SetUIScreen(DC.get(), &View);
        return copy;
    }
    qint32 X(const TYClass_GraphicElementar* E) const { return E->GetBasic()->XPos(); }

    TRecordingSink Sink;
    TYTestDoc_Rect* A = nullptr;
    TYTestDoc_Rect* B = nullptr;

private:
    // Copied before the constructor's body changes the options, which are shared by the whole
    // program.
    TGraphicEditorOptions FSaved;

protected:
    TWO_System View;
    QImage Screen;
    // Declared after Screen, so that it is destroyed before the image it paints on.
    std::unique_ptr<TQuarvoImageDC> DC;
};
